#pragma once

#include <QByteArrayView>

namespace surface::qt {

// How deep a help page nests its elements and how long its longest run of
// text without a break is, read in one pass over its bytes before the page
// view parses it. The page view's parser and layout take time that grows
// steeply with both: 16 tables one inside the other took half a second to
// lay out, 22 took half a minute, and a word of two megabytes more than two
// minutes; a help page of ordinary shape needs a fraction of these limits.
// The count follows the rules by which an element ends without an end tag
// (an open paragraph ends where a block starts, a list item at the next
// item, a table cell at the next cell or row), so that pages written with
// those ends left out count as they are shown.
struct HelpPageShape {
    int depth = 0;       // the most elements open at once
    int tableDepth = 0;  // the most tables open at once
    int longestRun = 0;  // characters of text with no place to break the line between them

    // A table nests three elements (table, row, cell): 6 tables one inside
    // the other are 18 levels, and took 2 ms; elements other than tables
    // cost little more at 1,000 levels, their limit is for the parser.
    static constexpr int MaxDepth = 32;
    static constexpr int MaxTableDepth = 6;
    static constexpr int MaxRun = 4000;

    // Within every limit: the page view lays it out in a moment.
    bool ordinary() const { return depth <= MaxDepth && tableDepth <= MaxTableDepth && longestRun <= MaxRun; }
};

// The shape of `html`; the count stops at the first limit it passes.
HelpPageShape measureHelpPage(QByteArrayView html);

}  // namespace surface::qt
