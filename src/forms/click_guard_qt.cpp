/*
 * An event filter on the application notes the window of a mouse release before the widget handles
 * it. When that window reports that it has hidden, with no press or key in between, the guard arms
 * and keeps the window's place; the next press is either swallowed or disarms it. The filter has
 * to be in place before the click, since a hide without a noted release does nothing.
 */
#include "forms/click_guard_qt.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <QWindow>

namespace {

class TClickGuard final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            releasedIn.clear();
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // By the events' own times, as the desktop tells a double click.
            if (guarding && mouse->timestamp() >= releasedAt &&
                mouse->timestamp() - releasedAt <= static_cast<quint64>(QApplication::doubleClickInterval()) &&
                place.contains(mouse->globalPosition().toPoint()) && !InClosedWindow(watched)) {
                // The guard stays armed, so a further press within the interval of the same
                // release is swallowed too. With an interval of 400 ms and a release at 1000, a
                // press at 1400 is kept back and one at 1401 passes.
                eatRelease = true;
                return true;
            }
            guarding = false;
            break;
        }
        case QEvent::MouseButtonRelease:
            if (eatRelease) {
                eatRelease = false;
                return true;
            }
            if (auto* widget = qobject_cast<QWidget*>(watched)) {
                releasedIn = widget->window();
                releasedAt = static_cast<QMouseEvent*>(event)->timestamp();
                guarding = false;
            }
            break;
        case QEvent::KeyPress:
            releasedIn.clear();
            break;
        default:
            break;
        }
        return false;
    }

    // Whether the event goes to the window that closed (shown again meanwhile).
    bool InClosedWindow(QObject* watched) const
    {
        if (!closed) return false;
        if (auto* widget = qobject_cast<QWidget*>(watched)) return widget->window() == closed;
        // Qt sends a mouse event to the native window object before the widget, so both have to be
        // recognised.
        return watched == static_cast<QObject*>(closed->windowHandle());
    }

    void Hidden(QWidget& window)
    {
        if (releasedIn != &window) return;
        releasedIn.clear();
        guarding = true;
        closed = &window;
        place = window.frameGeometry();
    }

private:
    QPointer<QWidget> releasedIn;   // the window of the last mouse release, while it is the last input
    quint64 releasedAt = 0;          // its time
    bool guarding = false;
    bool eatRelease = false;
    QPointer<QWidget> closed;       // the window closed by it
    QRect place;                    // where it was
};

TClickGuard* Guard(bool create)
{
    // The application owns the filter and deletes it with itself; the QPointer then reads null
    // instead of dangling.
    static QPointer<TClickGuard> guard;
    if (!guard && create && qApp != nullptr) {
        guard = new TClickGuard();
        guard->setParent(qApp);
        qApp->installEventFilter(guard);
    }
    return guard;
}

} // namespace

namespace zv {

void InstallClickGuard() { Guard(true); }

void WindowHidden(QWidget& window)
{
    if (TClickGuard* guard = Guard(false)) guard->Hidden(window);
}

} // namespace zv
