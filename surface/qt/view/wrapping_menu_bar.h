#pragma once

#include <QMenuBar>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace surface::qt {

class MenuBarRow;

// A window's menu bar that never hides an entry behind an overflow button:
// its entries (the widget's own actions, in order) fill as many rows of menu
// bar as the window's width needs, each row taking as many as fit. The window
// keeps its width and grows taller instead. Alt+letter opens an entry on any
// row, and the arrow keys run across the rows as if they were one bar.
class WrappingMenuBar : public QWidget {
public:
    explicit WrappingMenuBar(QWidget* parent = nullptr);

    // The rows on screen, top first.
    std::vector<QMenuBar*> rows() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Moves the keyboard's highlight from `from` to the first (forward) or
    // last entry of the next or previous row.
    void moveAcross(MenuBarRow& from, bool forward);

protected:
    void actionEvent(QActionEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // How the entries split into rows at one width.
    struct Split {
        int width = -1;
        std::vector<int> lengths;  // entries on each row
        int height = 0;            // of all the rows
    };
    const Split& split(int width) const;
    void arrange();

    std::vector<MenuBarRow*> rows_;
    // An unseen bar that measures candidate rows with the toolkit's own sizes.
    QMenuBar* measure_;
    mutable Split measured_;
    QPointer<QWidget> returnFocus_;
};

// One row of a WrappingMenuBar. Only the first row answers a lone Alt press;
// Left on a row's first entry and Right on its last go on to the next row.
class MenuBarRow : public QMenuBar {
public:
    MenuBarRow(WrappingMenuBar& owner, bool first);

    // Highlights `entry` for the keyboard, as a lone Alt press does for the
    // first entry, and opens its menu if `openMenu`.
    void startKeyboardAt(QAction* entry, bool openMenu);
    // Leaves the keyboard mode, as Escape does.
    void stopKeyboard();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    WrappingMenuBar& owner_;
    bool first_;
};

}  // namespace surface::qt
