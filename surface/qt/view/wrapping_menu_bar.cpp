#include "wrapping_menu_bar.h"

#include <QActionEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>

namespace surface::qt {
namespace {

// The rows are always drawn inside the window, since a bar handed to a
// desktop's global menu could not wrap. Telling the toolkit so before the
// first bar is made also spares the global-menu look-up, which asks the
// session bus and, with no bus running yet, waits for one to start before
// the window can appear.
QMenuBar* inWindowMenuBar(QWidget* parent)
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    return new QMenuBar(parent);
}

}  // namespace

WrappingMenuBar::WrappingMenuBar(QWidget* parent) : QWidget(parent), measure_(inWindowMenuBar(this))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    measure_->hide();
    // Where the keyboard goes back to when it leaves the menus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        const auto isRow = [this](QWidget* w) { return std::find(rows_.begin(), rows_.end(), w) != rows_.end(); };
        if (old && isRow(now) && !isRow(old)) returnFocus_ = old;
    });
}

std::vector<QMenuBar*> WrappingMenuBar::rows() const
{
    return {rows_.begin(), rows_.end()};
}

const WrappingMenuBar::Split& WrappingMenuBar::split(int width) const
{
    if (width == measured_.width) return measured_;
    measured_ = Split{width, {}, 0};
    // Each row takes entries while the toolkit's own bar still shows them all.
    QMenuBar& bar = *measure_;
    const auto closeRow = [&] {
        measured_.lengths.push_back(static_cast<int>(bar.actions().size()));
        measured_.height += bar.sizeHint().height();
        for (QAction* entry : bar.actions()) bar.removeAction(entry);
    };
    for (QAction* entry : actions()) {
        const bool rowHadEntries = !bar.actions().isEmpty();
        bar.addAction(entry);
        if (rowHadEntries && bar.sizeHint().width() > width) {
            bar.removeAction(entry);
            closeRow();
            bar.addAction(entry);
        }
    }
    if (!bar.actions().isEmpty()) closeRow();
    return measured_;
}

int WrappingMenuBar::heightForWidth(int width) const
{
    return split(width).height;
}

QSize WrappingMenuBar::sizeHint() const
{
    QMenuBar& bar = *measure_;
    bar.addActions(actions());
    const QSize oneRow = bar.sizeHint();
    for (QAction* entry : bar.actions()) bar.removeAction(entry);
    return oneRow;
}

QSize WrappingMenuBar::minimumSizeHint() const
{
    return {0, 0};  // any width will do: the rows only grow in number
}

void WrappingMenuBar::actionEvent(QActionEvent* event)
{
    QWidget::actionEvent(event);
    const int before = measured_.height;
    measured_ = Split{};
    // While the window is being built, entries arrive one by one: they are
    // measured and placed once, when the bar is first shown.
    if (!isVisible()) {
        updateGeometry();
        return;
    }
    // A caption that grows or shrinks may change the number of rows.
    if (split(width()).height != before) updateGeometry();
    arrange();
}

void WrappingMenuBar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::FontChange && event->type() != QEvent::StyleChange) return;
    measured_ = Split{};
    updateGeometry();
    arrange();
}

void WrappingMenuBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void WrappingMenuBar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    arrange();
}

void WrappingMenuBar::arrange()
{
    if (width() <= 0) return;  // not laid out yet
    const std::vector<int>& lengths = split(width()).lengths;
    while (rows_.size() < lengths.size()) {
        auto* row = new MenuBarRow(*this, rows_.empty());
        row->show();
        rows_.push_back(row);
    }
    while (rows_.size() > lengths.size()) {
        MenuBarRow* row = rows_.back();
        rows_.pop_back();
        row->hide();
        for (QAction* entry : row->actions()) row->removeAction(entry);
        row->deleteLater();  // it may be the row whose entry is running now
    }
    const QList<QAction*> entries = actions();
    qsizetype next = 0;
    int top = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        MenuBarRow& row = *rows_[i];
        const QList<QAction*> wanted = entries.mid(next, lengths[i]);
        next += lengths[i];
        if (row.actions() != wanted) {
            for (QAction* entry : row.actions()) row.removeAction(entry);
            row.addActions(wanted);
        }
        const int height = row.sizeHint().height();
        row.setGeometry(0, top, width(), height);
        top += height;
    }
}

void WrappingMenuBar::moveAcross(MenuBarRow& from, bool forward)
{
    const auto at = std::find(rows_.begin(), rows_.end(), &from);
    if (at == rows_.end() || rows_.size() < 2) return;
    const auto count = static_cast<std::ptrdiff_t>(rows_.size());
    const std::ptrdiff_t index = ((at - rows_.begin()) + (forward ? 1 : count - 1)) % count;
    MenuBarRow& to = *rows_[static_cast<std::size_t>(index)];
    QAction* entry = forward ? to.actions().first() : to.actions().last();

    QAction* leaving = from.activeAction();
    const bool menuWasOpen = leaving && leaving->menu() && leaving->menu()->isVisible();
    if (menuWasOpen) leaving->menu()->hide();
    from.stopKeyboard();
    if (returnFocus_) returnFocus_->setFocus(Qt::MenuBarFocusReason);
    to.startKeyboardAt(entry, menuWasOpen);
}

MenuBarRow::MenuBarRow(WrappingMenuBar& owner, bool first) : QMenuBar(&owner), owner_(owner), first_(first) {}

bool MenuBarRow::eventFilter(QObject* watched, QEvent* event)
{
    // Every row watches the window for a lone Alt; only the first one answers,
    // so the keyboard starts at the first entry as on a single bar.
    if (!first_) return false;
    return QMenuBar::eventFilter(watched, event);
}

void MenuBarRow::startKeyboardAt(QAction* entry, bool openMenu)
{
    // The toolkit's keyboard mode starts at the release of a lone Alt, on this
    // row's first entry; from there the row's own keys reach `entry`. (A key
    // event for Alt reports the modifiers as they are after it.)
    QKeyEvent altPress(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QKeyEvent altRelease(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QMenuBar::eventFilter(window(), &altPress);
    QMenuBar::eventFilter(window(), &altRelease);
    for (qsizetype steps = 0; activeAction() && activeAction() != entry && steps < actions().size(); ++steps) {
        QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        QMenuBar::keyPressEvent(&left);
    }
    if (openMenu && entry->menu()) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QMenuBar::keyPressEvent(&down);
    }
}

void MenuBarRow::stopKeyboard()
{
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QMenuBar::keyPressEvent(&escape);
}

void MenuBarRow::keyPressEvent(QKeyEvent* event)
{
    const bool left = event->key() == Qt::Key_Left, right = event->key() == Qt::Key_Right;
    QAction* active = activeAction();
    if ((left || right) && event->modifiers() == Qt::NoModifier && active && !actions().isEmpty()) {
        const bool leavesRow = right ? active == actions().last() : active == actions().first();
        if (leavesRow && owner_.rows().size() > 1) {
            owner_.moveAcross(*this, right);
            event->accept();
            return;
        }
    }
    QMenuBar::keyPressEvent(event);
}

}  // namespace surface::qt
