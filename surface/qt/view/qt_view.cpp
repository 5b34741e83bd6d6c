#include "qt_view.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QApplication>
#include <QCoreApplication>
#include <QPixmapCache>
#include <QTimer>
#include <memory>

#include "form_accessible.h"
#include "form_canvas.h"

namespace surface::qt {

namespace {
// The style keeps pictures of what it draws (text box frames, buttons) in
// Qt's shared pixmap cache, under keys that include each widget's colours:
// a face whose text box changes colour every second adds an entry a second
// that is never looked up again, and every window opened leaves entries
// behind. Any room given to the cache fills with them (a million-second
// soak grew by the cache's whole limit), and the clock gains nothing from it.
constexpr int PixmapCacheLimitKiB = 0;
}  // namespace

QtView::QtView(Runtime& runtime) : runtime_(runtime)
{
    QPixmapCache::setCacheLimit(PixmapCacheLimitKiB);
    installFormAccessibility();
    runtime_.addListener(this);
}

QtView::~QtView()
{
    runtime_.removeListener(this);
    for (auto& [form, window] : windows_) {
        if (!window) continue;
        if (window->form()) window->form()->setObserver(nullptr);
        delete window.data();
    }
}

FormWindow* QtView::windowOf(const Form& form) const
{
    const auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second.data();
}

void QtView::formLoaded(Form& form)
{
    auto* window = new FormWindow(form, runtime_);
    window->canvas()->setListener(std::make_unique<CanvasAccessibility>(*window->canvas()));
    windows_[&form] = window;
    form.setObserver(window);
}

void QtView::formShown(Form& form)
{
    FormWindow* window = windowOf(form);
    if (!window || !showWindows_) return;
    // Shown once the event is over: a window opened and closed again within
    // one switch never flashes on screen.
    QTimer::singleShot(0, window, [this, window] {
        // The face the user works in, if it stays open (a switch that keeps
        // it), is where the new window goes.
        if (auto* active = qobject_cast<FormWindow*>(QApplication::activeWindow()); active && active != window)
            active->noteWhereItStands(places_);
        window->showAndRaise(places_);
    });
}

namespace {
void releaseFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
}  // namespace

void QtView::formClosing(Form& form)
{
    const auto it = windows_.find(&form);
    if (it == windows_.end()) return;
    QPointer<FormWindow> window = it->second;
    windows_.erase(it);
    form.setObserver(nullptr);
    if (!window) return;
    window->noteWhereItStands(places_);
    window->detach();
    window->hide();
    // Not now: the close may run inside a handler of this very window.
    window->deleteLater();
    // A clock runs for weeks and switches faces now and then: once a closed
    // window is gone, hand the memory it freed back to the system.
    QObject::connect(window, &QObject::destroyed, [] { releaseFreedMemory(); });
}

void QtView::programEnded()
{
    // Queued, so it also ends a program whose last window closed before the loop ran.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

}  // namespace surface::qt
