/*
 * Checks that a text box in the model and the line edit standing for it on the canvas stay in
 * step. The fixture opens a form with one box and looks up its widget; each test then changes one
 * side and reads the other.
 */
#include <QLineEdit>

#include "view_fixture.h"

namespace view_tests {
namespace {

using namespace surface;

class TextBoxTest : public ViewFixture {
protected:
    void SetUp() override
    {
        Form& form = open("frmText", [this](Form& f) {
            box = &f.add<TextBox>("txtTime");
            box->setBounds({px(10), px(10), px(120), px(24)});
            box->designText("10:30:00");
        });
        // The cast gives null if the canvas holds no line edit for the box.
        edit = qobject_cast<QLineEdit*>(canvasOf(form).widgetFor(*box));
    }

    TextBox* box = nullptr;
    QLineEdit* edit = nullptr;
};

TEST_F(TextBoxTest, TheWidgetStartsWithTheDesignedTextAndFollowsTheModel)
{
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "10:30:00");
    box->setText("10:30:01");
    EXPECT_EQ(edit->text(), "10:30:01");
    // The lowest byte of a Colour is red, so 0x0000FF is expected as QColor(255, 0, 0).
    box->setBackColor(Colour(0x0000FF));
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(255, 0, 0));
    box->setEnabled(false);
    EXPECT_FALSE(edit->isEnabled());
}

TEST_F(TextBoxTest, WhatTheUserTypesReachesTheModel)
{
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    edit->insert("123456");  // as typed or pasted: raises textEdited
    EXPECT_EQ(box->text(), "123456");

    // A pasted megabyte is cut to what the widget holds, and the model holds the same.
    const QString big(1 << 20, QLatin1Char('7'));
    // With everything selected, the insertion replaces the old text instead of adding to it.
    edit->selectAll();
    edit->insert(big);
    EXPECT_EQ(static_cast<int>(box->text().size()), edit->maxLength());
    edit->insert("");
    // The cursor stands after the inserted text, so this removes its last character.
    edit->backspace();
    EXPECT_EQ(static_cast<int>(box->text().size()), edit->maxLength() - 1);
}

TEST_F(TextBoxTest, TextSetByTheModelIsNotEchoedBackAsTyping)
{
    int edits = 0;
    // Qt raises textEdited for edits made in the widget but not for setText.
    QObject::connect(edit, &QLineEdit::textEdited, [&] { ++edits; });
    box->setText("11:00:00");
    EXPECT_EQ(edits, 0);
    EXPECT_EQ(box->text(), "11:00:00");
}

}  // namespace
}  // namespace view_tests
