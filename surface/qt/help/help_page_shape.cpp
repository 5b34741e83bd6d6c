#include "help_page_shape.h"

#include <QByteArray>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace surface::qt {

namespace {

using namespace std::string_view_literals;

bool among(std::string_view name, std::initializer_list<std::string_view> names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The page view's elements that take no others inside them.
bool takesNoChildren(std::string_view name)
{
    return among(name, {"br"sv, "hr"sv, "img"sv, "meta"sv});
}

// The page view's block elements: a paragraph goes beside an open paragraph
// only when no other block is open inside that one.
bool isBlock(std::string_view name)
{
    return among(name, {"address"sv, "blockquote"sv, "body"sv,  "caption"sv, "center"sv, "dd"sv,  "div"sv,
                        "dl"sv,      "dt"sv,         "h1"sv,    "h2"sv,      "h3"sv,     "h4"sv,  "h5"sv,
                        "h6"sv,      "html"sv,       "li"sv,    "ol"sv,      "p"sv,      "pre"sv, "table"sv,
                        "tbody"sv,   "td"sv,         "tfoot"sv, "th"sv,      "thead"sv,  "tr"sv,  "ul"sv});
}

// Elements inside which a blank is no place to break a line.
bool keepsBlanks(std::string_view name)
{
    return among(name, {"nobr"sv, "pre"sv});
}

bool isBreakSpace(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Scripts written without spaces, whose lines break between any two characters.
bool breaksAnywhere(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// The character that starts at `at` and how many bytes it takes; a byte
// that starts no valid UTF-8 sequence is a character of its own.
std::pair<char32_t, std::size_t> decode(QByteArrayView text, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || at + qsizetype(length) > text.size()) return {0xFFFD, 1};
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(at + qsizetype(i));
        if ((next & 0xC0) != 0x80) return {0xFFFD, 1};
        c = (c << 6) | (next & 0x3F);
    }
    return {c, length};
}

class Scan {
public:
    explicit Scan(QByteArrayView html) : html_(html)
    {
        // A style may keep blanks from breaking lines anywhere in the page.
        blanksStyled_ = html.toByteArray().toLower().contains("white-space");
    }

    HelpPageShape run()
    {
        while (at_ < html_.size() && shape_.ordinary()) {
            if (html_[at_] == '<') {
                ++at_;
                markup();
            } else {
                text();
            }
        }
        return shape_;
    }

private:
    bool more() const { return at_ < html_.size(); }
    char peek(qsizetype ahead = 0) const { return at_ + ahead < html_.size() ? html_[at_ + ahead] : '\0'; }
    bool blankAt() const { return more() && isBreakSpace(static_cast<unsigned char>(peek())); }
    void skipBlanks()
    {
        while (blankAt()) ++at_;
    }

    void text()
    {
        const unsigned char c = static_cast<unsigned char>(html_[at_]);
        if (isBreakSpace(c)) {
            ++at_;
            const bool keep = blanksStyled_ || kept_ > 0;
            if (!keep || (c == '\n' && nobr_ == 0))
                run_ = 0;
            else
                grow();
            return;
        }
        if (c == '&') {
            // An entity, of up to nine characters and a ";", is one character.
            qsizetype end = at_ + 1;
            while (end < html_.size() && end - at_ <= 9 && html_[end] != ';' &&
                   !isBreakSpace(static_cast<unsigned char>(html_[end])))
                ++end;
            at_ = end < html_.size() && html_[end] == ';' ? end + 1 : at_ + 1;
            grow();
            return;
        }
        const auto [character, length] = decode(html_, at_);
        at_ += qsizetype(length);
        if (breaksAnywhere(character))
            run_ = 0;
        else
            grow();
    }

    void grow() { shape_.longestRun = std::max(shape_.longestRun, ++run_); }

    void skipPast(QByteArrayView end)
    {
        const qsizetype found = html_.sliced(at_).indexOf(end);
        at_ = found < 0 ? html_.size() : at_ + found + end.size();
    }

    // A word as the page view reads it in a tag: quoted, or up to a blank,
    // "<", ">", "/>" or "=". Names are compared in lower case.
    std::string word()
    {
        std::string read;
        const auto keep = [&read](char c) {
            if (read.size() < 64) read += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        };
        const char quote = peek();
        if (quote == '"' || quote == '\'') {
            ++at_;
            while (more()) {
                const char c = html_[at_++];
                if (c == quote && (quote == '"' || html_[at_ - 2] != '\\')) break;
                keep(c);
            }
            return read;
        }
        while (more()) {
            const char c = peek();
            if (c == '>' || c == '<' || c == '=' || (c == '/' && peek(1) == '>') || blankAt()) break;
            keep(c);
            ++at_;
        }
        return read;
    }

    void attributes()
    {
        for (;;) {
            skipBlanks();
            if (!more() || peek() == '>' || (peek() == '/' && peek(1) == '>')) return;
            const qsizetype before = at_;
            word();
            skipBlanks();
            if (peek() == '=') {
                ++at_;
                skipBlanks();
                word();
            }
            if (at_ == before) ++at_;  // a "<" or a stray "=": no word
        }
    }

    // Past the end of a tag; true when a "/" before it closed the element.
    bool finishTag()
    {
        bool closed = false;
        while (more() && peek() != '>') closed |= html_[at_++] == '/';
        if (more()) ++at_;
        return closed;
    }

    void markup()
    {
        skipBlanks();
        if (peek() == '!') {
            ++at_;
            if (peek() == '-' && peek(1) == '-') {
                at_ += 2;
                return skipPast("-->");
            }
            return skipPast(">");
        }
        if (peek() == '/') {
            ++at_;
            const std::string tag = word();
            skipPast(">");
            return close(tag);
        }
        const std::string tag = word();
        if (blankAt()) attributes();
        const bool closed = finishTag();
        if (tag == "br" || isBlock(tag)) run_ = 0;
        if (tag.empty()) return;
        place(tag);
        if (!closed && !takesNoChildren(tag)) push(tag);
    }

    int innermost(std::initializer_list<std::string_view> tags) const
    {
        for (int i = int(open_.size()) - 1; i >= 0; --i)
            if (among(open_[i], tags)) return i;
        return -1;
    }

    // Ends the open elements a start tag of `tag` ends and opens those it
    // implies, as the page view places a new element.
    void place(const std::string& tag)
    {
        if ((tag == "td" || tag == "th") && innermost({"tr"}) < 0) {
            push("table");
            push("tr");
        }
        if (tag == "tr" && innermost({"table"}) < 0) push("table");
        if (tag == "p") {
            // Beside the open paragraph when no other block is open inside it.
            for (int i = int(open_.size()) - 1; i >= 0; --i) {
                if (!isBlock(open_[i])) continue;
                if (open_[i] == "p") popTo(i);
                break;
            }
        }
        if (tag == "li" && !open_.empty() && open_.back() == "li") popTo(int(open_.size()) - 1);
        const auto within = [this](std::initializer_list<std::string_view> parents) { popTo(innermost(parents) + 1); };
        if (tag == "dd" || tag == "dt") within({"dl"});
        if (tag == "tr") within({"table", "thead", "tbody", "tfoot"});
        if (tag == "td" || tag == "th") within({"tr"});
        if (tag == "thead" || tag == "tbody" || tag == "tfoot" || tag == "caption") within({"table"});
    }

    void close(const std::string& tag)
    {
        const int i = innermost({tag});
        if (i >= 0) popTo(i);
    }

    void push(const std::string& tag)
    {
        open_.push_back(tag);
        if (tag == "table") shape_.tableDepth = std::max(shape_.tableDepth, ++tables_);
        if (keepsBlanks(tag)) ++kept_;
        if (tag == "nobr") ++nobr_;
        shape_.depth = std::max(shape_.depth, int(open_.size()));
    }

    // Ends the element at `index` and every one inside it.
    void popTo(int index)
    {
        while (int(open_.size()) > std::max(index, 0)) {
            const std::string& tag = open_.back();
            if (tag == "table") --tables_;
            if (keepsBlanks(tag)) --kept_;
            if (tag == "nobr") --nobr_;
            open_.pop_back();
        }
    }

    QByteArrayView html_;
    qsizetype at_ = 0;
    int run_ = 0;
    int tables_ = 0;
    int kept_ = 0;  // open elements that keep blanks from breaking lines
    int nobr_ = 0;  // of them, those that keep line ends from breaking too
    bool blanksStyled_ = false;
    std::vector<std::string> open_;  // never more than a few past the deepest limit
    HelpPageShape shape_;
};

}  // namespace

HelpPageShape measureHelpPage(QByteArrayView html)
{
    return Scan(html).run();
}

}  // namespace surface::qt
