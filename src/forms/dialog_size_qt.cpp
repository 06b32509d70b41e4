// The size and the place of the dialog base's windows: a window as large as
// its content up to the free area of its screen, kept on that screen, and
// placed once as it opens.
#include "forms/dialog_size_qt.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>
#include <algorithm>

#include "forms/caption_fit_qt.h"
#include "forms/dialog_qt.h"
#include "forms/event_watch_qt.h"

namespace {

// The size a window that wants `wanted` gets on a free area of `free`: as
// large as it wants, never larger than the area.  A scroll bar that shows
// because one side is cut takes room from the other side.
QSize FittedSize(QSize wanted, QSize free, int bar)
{
    int w = wanted.width(), h = wanted.height();
    if (w > free.width()) h += bar;
    if (h > free.height() && w <= free.width()) w += bar;
    return {std::min(w, free.width()), std::min(h, free.height())};
}

// The frame the desktop last gave a window that fits itself to its screen
// (neither maximised nor full screen): the frame the next such window will
// most likely get.
QMargins& LastDesktopFrame()
{
    static QMargins frame;
    return frame;
}

int ScrollBarExtent(const QWidget& window)
{
    return window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window);
}

QMargins ExpectedFrame(const QWidget& window);

// Marks a window that may grow while it shows (KeepRoomToGrow): the size
// it may reach.
const char* const RoomToGrow = "zvRoomToGrow";

// The size of the window's client area or, for a window that may grow while
// it shows, the size it may reach, as far as a free area of `free` holds it.
QSize Reach(const QWidget& window, QSize free)
{
    const QSize widest = window.property(RoomToGrow).toSize();
    return widest.isValid() ? window.size().expandedTo(widest.boundedTo(free)) : window.size();
}

// A shown window's frame stays inside the free area of its screen: a window
// that reaches past an edge moves back onto it, left or up; with
// `withRoomToGrow`, also where the size it may reach would (the desktop has
// just framed it, and its frame is not the one it was placed with).  It is
// moved by its client area, with the frame it has or, until the desktop has
// told it, the frame it will most likely get: a move by the frame's corner
// while the frame is not known yet would put that corner where the client
// area was meant to be.
void KeepOnScreen(QWidget& window, bool withRoomToGrow = false)
{
    if (!window.isVisible() || window.screen() == nullptr) return;
    const QRect area = window.screen()->availableGeometry();
    const QRect client = window.geometry();
    const QMargins frame = ExpectedFrame(window);
    QRect reach = client;
    if (withRoomToGrow) reach.setSize(Reach(window, area.size().shrunkBy(frame)));
    const QRect outer = reach.marginsAdded(frame);
    const int dx = std::max(area.left() - outer.left(), std::min(0, area.right() - outer.right()));
    const int dy = std::max(area.top() - outer.top(), std::min(0, area.bottom() - outer.bottom()));
    if (dx != 0 || dy != 0) window.setGeometry(client.translated(dx, dy));
}

// Puts the window around its design-size content: as large as the content,
// never larger than the free area of its screen (the scroll bars show the
// rest), and a shown window that grows past the area's edge moves back onto
// it, left or up (once the desktop has framed it, also where it would grow
// past it).  A window shown maximised keeps its size.  A window of a fixed
// size keeps a fixed size.
void FitWindowToContent(QWidget& window, const QWidget& content, bool framedNow = false)
{
    if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const bool fixed = window.minimumSize() == window.maximumSize();
    const QSize free = FreeClientSize(window);
    const QSize size = free.isValid() ? FittedSize(content.size(), free, ScrollBarExtent(window)) : content.size();
    if (fixed) window.setFixedSize(size);
    else window.resize(size);
    KeepOnScreen(window, framedNow);
}

// Tells a window that fits itself to its screen when the desktop has framed
// it after it showed: its title bar and borders became known, or other, so
// it fits its size again, its whole frame inside the free area, and where
// the frame it was placed with (a guess until then) pushed it past an edge,
// it moves back onto the area.  The frame is looked at when the window
// shows, when the desktop places it, paints it or makes it the active
// window; a window the user moves keeps its frame and is left as it is.
class TFrameWatch {
public:
    bool FrameChanged(const QWidget& window, const QEvent& event)
    {
        const QEvent::Type type = event.type();
        if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Paint && type != QEvent::WindowActivate)
            return false;
        if (!window.isVisible() || window.windowHandle() == nullptr) return false;
        const QMargins now = window.windowHandle()->frameMargins();
        if (!now.isNull() && !(window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            LastDesktopFrame() = now;
        const bool changed = type != QEvent::Show && now != seen;
        seen = now;
        return changed;
    }

private:
    QMargins seen;
};

// Marks a part of a window that scrolls where the window would not fit its
// screen (AddScrolledPart).
const char* const ScrolledPart = "zvScrolledPart";

// Marks a window whose size follows what its layout wants.
const char* const FollowsItsLayout = "zvFollowsItsLayout";

// The size of a window that its layout places: what the layout wants, up
// to the free area of its screen, with the room of a scroll bar where that
// cuts it.  It depends on the window's controls and its screen alone, so
// that every opening gets the same.
QSize LayoutWindowSize(const QWidget& window)
{
    const QSize wanted = window.sizeHint();
    const QSize free = FreeClientSize(window);
    return free.isValid() ? FittedSize(wanted, free, ScrollBarExtent(window)) : wanted;
}

// Puts a window that its layout places at that size when it opens; while
// it shows, its layout may ask for more (a panel that shows), never for
// less than the window is (no jump when the panel hides again, and the
// size the user gave it stays), and never past the free area of its
// screen.  It stays on the screen (once it has its place: a dialog that
// shows is placed over its parent after its size is set).  A window shown
// maximised keeps its size.
void FitLayoutWindow(QWidget& window, bool opening, bool placed)
{
    if (window.layout() == nullptr || (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return;
    QSize size = LayoutWindowSize(window);
    if (!opening) {
        const QSize free = FreeClientSize(window);
        size = size.expandedTo(free.isValid() ? window.size().boundedTo(free) : window.size());
    }
    if (size != window.size()) window.resize(size);
    if (placed) KeepOnScreen(window);
}

// Keeps a window that its layout places on its screen: when it is shown and
// when its layout wants more room (a panel that shows in it; the layout
// gives its new wish before it lays the controls out anew).
class TLayoutFollower final : public QObject {
public:
    explicit TLayoutFollower(QWidget& followingWindow) : QObject(&followingWindow), window(followingWindow)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &window) return QObject::eventFilter(watched, event);
        if (frame.FrameChanged(window, *event)) {
            // After the event (it may be a painting).
            QMetaObject::invokeMethod(
                this, [this] { if (window.isVisible()) FitLayoutWindow(window, false, true); }, Qt::QueuedConnection);
        } else if (event->type() == QEvent::LayoutRequest && window.isVisible()) {
            FitLayoutWindow(window, false, true);
        } else if (event->type() == QEvent::Show) {
            // Its size now (with what the parts that scroll hold now, also
            // what changed in them while the window was hidden); its place
            // once the dialog is placed over its parent.
            for (QScrollArea* part : window.findChildren<QScrollArea*>())
                if (part->property(ScrolledPart).toBool()) part->updateGeometry();
            FitLayoutWindow(window, true, false);
            QMetaObject::invokeMethod(
                this, [this] { if (window.isVisible()) FitLayoutWindow(window, true, true); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window;
    TFrameWatch frame;
};

// A scroll area that asks for the whole size of what it shows and gives it
// up where its window has no more room.
class TScrolledPart final : public QScrollArea {
public:
    explicit TScrolledPart(QWidget* parent) : QScrollArea(parent)
    {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setProperty(ScrolledPart, true);
    }
    QSize sizeHint() const override { return widget() != nullptr ? widget()->sizeHint() : QScrollArea::sizeHint(); }
    QSize minimumSizeHint() const override
    {
        const QSize least(100, 100);
        return widget() != nullptr ? widget()->minimumSizeHint().boundedTo(least) : least;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // What it shows wants another size: so does the part, in its
        // window's layout.
        if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }
};

// Keeps a window around its design-size content: whenever the content gets
// another size, and whenever the window is shown (then it knows its screen
// and its frame).
class TContentFollower final : public QObject {
public:
    TContentFollower(QWidget& followingWindow, QWidget& followedContent)
        : QObject(&followedContent), window(followingWindow), content(followedContent)
    {
        window.installEventFilter(this);
        content.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window && frame.FrameChanged(window, *event)) {
            // After the event (it may be a painting).
            QMetaObject::invokeMethod(
                this, [this] { if (window.isVisible()) FitWindowToContent(window, content, true); },
                Qt::QueuedConnection);
        } else if ((watched == &content && event->type() == QEvent::Resize) ||
                   (watched == &window && event->type() == QEvent::Show)) {
            FitWindowToContent(window, content);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window;
    QWidget& content;
    TFrameWatch frame;
};

// The frame (title bar and borders) around the window's client area: its
// own once the desktop has framed it, none for a window without a frame.
QMargins ExpectedFrame(const QWidget& window)
{
    const auto frameOf = [](const QWidget& shown) {
        return shown.windowHandle() != nullptr ? shown.windowHandle()->frameMargins() : QMargins();
    };
    const QMargins own = frameOf(window);
    if (!own.isNull() || (window.windowFlags() & Qt::FramelessWindowHint)) return own;
    // The desktop frames a window only once it shows, some events later.
    // Until then it will most likely get the frame the desktop gave the
    // last window that fitted itself, else one like its parent's; the
    // window fits itself again once its own is known (TFrameWatch).
    if (!LastDesktopFrame().isNull()) return LastDesktopFrame();
    const QWidget* parent = window.parentWidget() != nullptr ? window.parentWidget()->window() : nullptr;
    return parent != nullptr ? frameOf(*parent) : QMargins();
}

} // namespace

// A window opens at one place every time: its client area centred over its
// parent window's (over the free area of its screen without a parent on
// screen), its frame as it expects it inside that free area.  A window that
// may grow while it shows opens as near that place as leaves it the room to
// grow right and down inside the area, at the size it may reach there.  It
// is placed as it shows, at the size it opens with, before the desktop maps
// it, and by its client area, so that where it opens depends neither on the
// frame the desktop has given it yet nor on the other windows shown.
void PlaceForOpening(QWidget& window)
{
    if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const QScreen* screen = window.screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QWidget* parent = window.parentWidget() != nullptr ? window.parentWidget()->window() : nullptr;
    const QPoint middle = parent != nullptr && parent->isVisible() ? parent->geometry().center() : area.center();
    const QMargins frame = ExpectedFrame(window);
    QRect place(QPoint(0, 0), window.size());
    place.moveCenter(middle);
    const QRect outer = QRect(place.topLeft(), Reach(window, area.size().shrunkBy(frame))).marginsAdded(frame);
    const int dx = std::max(area.left() - outer.left(), std::min(0, area.right() - outer.right()));
    const int dy = std::max(area.top() - outer.top(), std::min(0, area.bottom() - outer.bottom()));
    place.translate(dx, dy);
    window.setGeometry(place);
}

void FitToFreeArea(QWidget& window)
{
    if (!window.isVisible() || (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return;
    const QSize free = FreeClientSize(window);
    if (free.isValid() && window.size().boundedTo(free) != window.size()) window.resize(window.size().boundedTo(free));
    KeepOnScreen(window);
}

void KeepRoomToGrow(QWidget& window, QSize widest) { window.setProperty(RoomToGrow, widest); }

QSize FreeClientSize(const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr) return {};
    return screen->availableGeometry().size().shrunkBy(ExpectedFrame(window));
}

QWidget& AddDesignSizeContent(QWidget& window, int width, int height, const QString& name)
{
    auto* outer = new QVBoxLayout(&window);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(&window);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(false);
    outer->addWidget(scroll);
    auto* content = new QWidget();
    content->setObjectName(name);
    content->setFixedSize(width, height);
    // Followed before the scroll area watches the content, so that the
    // scroll area has taken a new size of the content in when the window
    // follows it.
    new TContentFollower(window, *content);
    zv::GrowWithCaptions(*content);
    scroll->setWidget(content);
    window.resize(width, height);
    return *content;
}

void FitDesignSizeContent(QWidget& window, QWidget& content, int width, int height)
{
    content.setFixedSize(width, height);
    // From now on the window has a fixed size (the user does not resize it),
    // the one its content needs.
    window.setFixedSize(window.size());
    FitWindowToContent(window, content);
}

QWidget& AddScrolledPart(QBoxLayout& layout, const QString& name)
{
    // From now on the window fits its screen whenever it shows or its layout
    // grows: the part gives up the room the screen does not have.
    QWidget* window = layout.parentWidget()->window();
    if (!window->property(FollowsItsLayout).toBool()) {
        window->setProperty(FollowsItsLayout, true);
        new TLayoutFollower(*window);
    }
    auto* scroll = new TScrolledPart(layout.parentWidget());
    auto* part = new QWidget();
    part->setObjectName(name);
    scroll->setWidget(part);
    layout.addWidget(scroll, 1);
    return *part;
}

QWidget& LetPanelScroll(QWidget& panel, const QString& panelName)
{
    QWidget* content = panel.parentWidget();
    auto* area = new QScrollArea(content);
    area->setObjectName(panel.objectName());
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(false);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // In the panel's place among the controls of the content, also above
    // or below the others.
    const QObjectList& siblings = content->children();
    const qsizetype at = siblings.indexOf(&panel);
    for (qsizetype k = at + 1; k < siblings.size(); ++k)
        if (auto* above = qobject_cast<QWidget*>(siblings[k]); above != nullptr && above != area) {
            area->stackUnder(above);
            break;
        }
    area->setGeometry(panel.geometry());
    area->setVisible(!panel.isHidden());
    panel.setObjectName(panelName);
    area->setWidget(&panel);
    panel.show();
    // The control that gets the keys scrolls into view, by Tab or when a
    // check hands the keys to it.
    QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget*, QWidget* now) {
        if (now != nullptr && area->widget() != nullptr && area->widget()->isAncestorOf(now))
            area->ensureWidgetVisible(now, 0, 0);
    });
    return *area;
}

void PlaceScrolledPanel(QWidget& window, QWidget& area, const QRect& place, int after)
{
    auto* scroll = qobject_cast<QScrollArea*>(&area);
    if (scroll == nullptr || scroll->widget() == nullptr) return;
    scroll->widget()->resize(place.size());
    int width = place.width();
    if (const QSize free = FreeClientSize(window); free.isValid() && after >= 0)
        width = std::max(0, std::min(width, free.width() - place.left() - after));
    const int bar = width < place.width() ? ScrollBarExtent(window) : 0;
    area.setGeometry(place.left(), place.top(), width, place.height() + bar);
}
