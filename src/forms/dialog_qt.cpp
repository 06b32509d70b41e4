#include "forms/dialog_qt.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QScreen>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QStyle>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "forms/caption_fit_qt.h"
#include "forms/click_guard_qt.h"
#include "forms/dialog_size_qt.h"
#include "forms/event_watch_qt.h"
#include "platform/qt_services_qt.h"
#include "platform/ui_services.h"

namespace {

bool IsEnter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier;
}

// Counts what the user is shown or asked while it is installed.
class PromptCounter final : public zv::ForwardingUiServices {
public:
    void ShowMessage(const std::string& text) override
    {
        ++count;
        ++messages;
        Outer().ShowMessage(text);
    }
    bool AskYesNo(const std::string& caption, const std::string& text, zv::TAnswer safe) override
    {
        ++count;
        return Outer().AskYesNo(caption, text, safe);
    }
    zv::TAnswer AskYesNoCancel(const std::string& caption, const std::string& text, zv::TAnswer safe) override
    {
        ++count;
        return Outer().AskYesNoCancel(caption, text, safe);
    }
    std::string AskPassword(const std::string& caption, const std::string& prompt) override
    {
        ++count;
        return Outer().AskPassword(caption, prompt);
    }
    std::string AskText(const std::string& caption, const std::string& prompt,
                        const std::string& defaultText) override
    {
        ++count;
        return Outer().AskText(caption, prompt, defaultText);
    }
    int count = 0;
    int messages = 0;   // of them, the messages (no questions)
};

bool IsSpaceRelease(const QEvent* event)
{
    return event->type() == QEvent::KeyRelease && static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Space &&
           !static_cast<const QKeyEvent*>(event)->isAutoRepeat();
}

// A plain field; the fields inside spin boxes and combo boxes leave Enter
// to their owner.
bool IsPlainField(const QLineEdit& edit)
{
    return qobject_cast<QAbstractSpinBox*>(edit.parent()) == nullptr &&
           qobject_cast<QComboBox*>(edit.parent()) == nullptr;
}

// Two neighbours may share this many pixels and still stand apart.
constexpr int SharedPixels = 2;

// A control that takes the focus, or a panel with the stops inside it in
// their order, at its place in its parent.
struct TPiece {
    QRect Place;
    std::vector<QWidget*> Stops;
};

// Splits the pieces into bands along one axis at every gap that no piece
// crosses (at the widest gap alone: into two bands, each of which may part
// the other way then); false when they form one band.
bool SplitIntoBands(std::vector<TPiece> pieces, int (*begin)(const QRect&), int (*end)(const QRect&),
                    std::vector<std::vector<TPiece>>& bands, bool atWidestGapOnly = false)
{
    std::stable_sort(pieces.begin(), pieces.end(),
                     [begin](const TPiece& a, const TPiece& b) { return begin(a.Place) < begin(b.Place); });
    bands.clear();
    std::vector<int> gaps;   // before each band but the first
    int reach = 0;
    for (TPiece& piece : pieces) {
        if (bands.empty() || begin(piece.Place) > reach - SharedPixels) {
            if (!bands.empty()) gaps.push_back(begin(piece.Place) - reach);
            bands.emplace_back();
        }
        reach = bands.back().empty() ? end(piece.Place) : std::max(reach, end(piece.Place));
        bands.back().push_back(std::move(piece));
    }
    if (atWidestGapOnly && bands.size() > 2) {
        const std::size_t cut = static_cast<std::size_t>(std::max_element(gaps.begin(), gaps.end()) - gaps.begin()) + 1;
        std::vector<std::vector<TPiece>> two(2);
        for (std::size_t k = 0; k < bands.size(); ++k)
            for (TPiece& piece : bands[k]) two[k < cut ? 0 : 1].push_back(std::move(piece));
        bands = std::move(two);
    }
    return bands.size() > 1;
}

// The pieces as a reader meets them: the rows from the top, the columns of
// a row from the left, and so on inside each; pieces that interlock by
// their top, then their left.
void AppendInReadingOrder(std::vector<TPiece> pieces, std::vector<QWidget*>& chain)
{
    std::vector<std::vector<TPiece>> bands;
    if (pieces.size() > 1 &&
        (SplitIntoBands(pieces, [](const QRect& r) { return r.top(); }, [](const QRect& r) { return r.bottom() + 1; },
                        bands) ||
         SplitIntoBands(pieces, [](const QRect& r) { return r.left(); }, [](const QRect& r) { return r.right() + 1; },
                        bands, true))) {
        for (std::vector<TPiece>& band : bands) AppendInReadingOrder(std::move(band), chain);
        return;
    }
    std::stable_sort(pieces.begin(), pieces.end(), [](const TPiece& a, const TPiece& b) {
        return std::pair(a.Place.top(), a.Place.left()) < std::pair(b.Place.top(), b.Place.left());
    });
    for (const TPiece& piece : pieces) chain.insert(chain.end(), piece.Stops.begin(), piece.Stops.end());
}

// The widgets of a layout in its own order: the rows of a grid from the
// top, each from the left; a box from its start; a layout inside another
// at its place, whole.
void AppendLayoutWidgets(QLayout& layout, std::vector<QWidget*>& widgets)
{
    std::vector<std::pair<std::pair<int, int>, QLayoutItem*>> items;
    auto* grid = qobject_cast<QGridLayout*>(&layout);
    auto* form = qobject_cast<QFormLayout*>(&layout);
    for (int k = 0; k < layout.count(); ++k) {
        int row = k, column = 0, rowSpan = 0, columnSpan = 0;
        QFormLayout::ItemRole role = QFormLayout::LabelRole;
        if (grid) grid->getItemPosition(k, &row, &column, &rowSpan, &columnSpan);
        if (form) {
            form->getItemPosition(k, &row, &role);
            column = static_cast<int>(role);
        }
        items.push_back({{row, column}, layout.itemAt(k)});
    }
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    if (auto* box = qobject_cast<QBoxLayout*>(&layout);
        box && (box->direction() == QBoxLayout::RightToLeft || box->direction() == QBoxLayout::BottomToTop))
        std::reverse(items.begin(), items.end());
    for (const auto& [at, item] : items) {
        if (item == nullptr) continue;
        if (QWidget* widget = item->widget()) widgets.push_back(widget);
        else if (QLayout* inner = item->layout()) AppendLayoutWidgets(*inner, widgets);
    }
}

// The stops inside the widget in reading order: the children its layout
// manages in the layout's order, then the children it places itself as a
// reader meets them; a child that holds stops gives its own in its place.
std::vector<QWidget*> ReadingOrder(QWidget& parent, const std::set<QWidget*>& stops)
{
    std::vector<QWidget*> children;
    for (QObject* object : parent.children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child == nullptr || child->isWindow()) continue;
        const bool holdsStops = std::any_of(stops.begin(), stops.end(), [child](QWidget* stop) {
            return stop == child || child->isAncestorOf(stop);
        });
        if (holdsStops) children.push_back(child);
    }
    const auto stopsOf = [&stops](QWidget* child) {
        return stops.count(child) ? std::vector<QWidget*>{child} : ReadingOrder(*child, stops);
    };
    std::vector<QWidget*> chain;
    std::vector<QWidget*> managed;
    if (QLayout* layout = parent.layout()) AppendLayoutWidgets(*layout, managed);
    for (QWidget* widget : managed)
        if (std::find(children.begin(), children.end(), widget) != children.end()) {
            const std::vector<QWidget*> inner = stopsOf(widget);
            chain.insert(chain.end(), inner.begin(), inner.end());
        }
    std::vector<TPiece> placed;
    for (QWidget* child : children)
        if (std::find(managed.begin(), managed.end(), child) == managed.end())
            placed.push_back({child->geometry(), stopsOf(child)});
    AppendInReadingOrder(std::move(placed), chain);
    return chain;
}

// Every control of the window that can take the focus.  (A radio button
// that is not its group's stop takes the focus on a click only; it keeps
// its place for when it is ticked.)
std::vector<QWidget*> FocusableControls(const QWidget& window)
{
    std::vector<QWidget*> controls;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() != &window || widget->focusProxy() != nullptr || widget->focusPolicy() == Qt::NoFocus ||
            widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // The inner area of a grid or a scroll area is part of it.
        if (auto* outer = qobject_cast<QAbstractScrollArea*>(widget->parentWidget()); outer && outer->viewport() == widget)
            continue;
        controls.push_back(widget);
    }
    return controls;
}

// The controls that hold no other control: a scroll area around controls
// is no stop of its own.
std::set<QWidget*> StopsAmong(const std::vector<QWidget*>& controls)
{
    // Every widget that holds a control, up to the window (a panel seen
    // before has its own holders in already).
    std::set<const QWidget*> holders;
    for (const QWidget* control : controls)
        for (const QWidget* up = control->parentWidget(); up != nullptr;
             up = up->isWindow() ? nullptr : up->parentWidget())
            if (!holders.insert(up).second) break;
    std::set<QWidget*> stops;
    for (QWidget* control : controls)
        if (holders.count(control) == 0) stops.insert(control);
    return stops;
}

// The content of a scroll area, which scrolls to show a control in it.
bool IsScrolledContent(const QWidget& widget)
{
    const QWidget* viewport = widget.parentWidget();
    const auto* area = viewport ? qobject_cast<const QScrollArea*>(viewport->parentWidget()) : nullptr;
    return area != nullptr && area->viewport() == viewport && area->widget() == &widget;
}

// A control or panel that hides what lies below it.
bool PaintsItsGround(const QWidget& widget)
{
    return widget.autoFillBackground() || widget.testAttribute(Qt::WA_OpaquePaintEvent) ||
           qobject_cast<const QPushButton*>(&widget) != nullptr || qobject_cast<const QLineEdit*>(&widget) != nullptr ||
           qobject_cast<const QAbstractScrollArea*>(&widget) != nullptr;
}

// Whether the user sees the control: its middle lies inside every panel
// that holds it and inside the window (in a scroll area's content, which
// scrolls to show it, anywhere), and no control or panel that hides what
// lies below it covers that point.
bool InView(const QWidget& control, const QWidget& window)
{
    QPoint middle = control.rect().center();
    for (const QWidget* child = &control; child != &window; child = child->parentWidget()) {
        const QWidget* parent = child->parentWidget();
        if (parent == nullptr) return false;
        middle += child->pos();
        const QObjectList& siblings = parent->children();
        for (qsizetype k = siblings.indexOf(const_cast<QWidget*>(child)) + 1; k < siblings.size(); ++k) {
            const auto* above = qobject_cast<const QWidget*>(siblings[k]);
            if (above != nullptr && !above->isWindow() && !above->isHidden() && PaintsItsGround(*above) &&
                above->geometry().contains(middle))
                return false;
        }
        // Scrolled into sight, the control stands for the area's view.
        if (IsScrolledContent(*child)) middle = parent->rect().center();
        else if (!parent->rect().contains(middle)) return false;
    }
    return true;
}

// Tab leaves a text of many lines, rather than typing a tab.  A text that is
// only read shows no text cursor, since it takes no typing: the frame of the
// focus shows that it has the keys, and they scroll it.
template <class Memo>
void MakeTextOneStop(QWidget& widget)
{
    auto* memo = qobject_cast<Memo*>(&widget);
    if (memo == nullptr) return;
    memo->setTabChangesFocus(true);
}

// The scroll areas around the control scroll the whole of it into sight
// (the area's own way would show only the cursor of a field, and leave the
// field's edge cut); the top left corner first where it is larger.
void ShowInScrollAreas(QWidget& control)
{
    for (QWidget* holder = control.parentWidget(); holder != nullptr && !holder->isWindow();
         holder = holder->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(holder);
        if (area == nullptr || area->widget() == nullptr || !area->widget()->isAncestorOf(&control)) continue;
        const QRect place(control.mapTo(area->widget(), QPoint(0, 0)), control.size());
        const QSize view = area->viewport()->size();
        const int xMargin = std::min(place.width(), view.width()) / 2;
        const int yMargin = std::min(place.height(), view.height()) / 2;
        area->ensureVisible(place.left() + xMargin, place.top() + yMargin, xMargin, yMargin);
    }
}

// The width of the frame that marks the control with the focus.
constexpr int FocusMarkWidth = 2;

// The stop that has the keys when this widget has them: a spin box or a
// combo box for the field inside it.
QWidget* StopWithFocus(QWidget* focus)
{
    QWidget* parent = focus != nullptr ? focus->parentWidget() : nullptr;
    if (qobject_cast<QAbstractSpinBox*>(parent) != nullptr || qobject_cast<QComboBox*>(parent) != nullptr) return parent;
    return focus;
}

} // namespace

// A frame in the colour of the selection along the inner edge of the
// control that has the keys, laid over it: a grid, a list, a text or a
// default button shows it as well as a field does.  It takes no click and
// covers nothing inside the frame.
class TFocusMark final : public QWidget {
public:
    TFocusMark()
    {
        setObjectName(QStringLiteral("qt_zv_focus_mark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    // Frames the control (nullptr: none).
    void Follow(QWidget* control)
    {
        if (control == target) {
            Place();
            return;
        }
        if (target) target->removeEventFilter(this);
        target = control;
        if (control == nullptr || control->parentWidget() == nullptr) {
            hide();
            return;
        }
        if (parentWidget() != control->parentWidget()) setParent(control->parentWidget());
        control->installEventFilter(this);
        Place();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Active, QPalette::Highlight));
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == target) switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::ZOrderChange: Place(); break;
            default: break;
            }
        return QWidget::eventFilter(watched, event);
    }

private:
    void Place()
    {
        if (!target || !target->isVisible() || !target->hasFocus()) {
            hide();
            return;
        }
        const QRect place = target->geometry();
        if (geometry() != place) {
            setGeometry(place);
            const QRect inner = rect().adjusted(FocusMarkWidth, FocusMarkWidth, -FocusMarkWidth, -FocusMarkWidth);
            setMask(QRegion(rect()).subtracted(QRegion(inner)));
        }
        show();
        raise();
    }

    QPointer<QWidget> target;
};

TZvDialog::TZvDialog(QWidget* parent) : QDialog(parent)
{
    // The second click of a double click that closes a window never reaches
    // the window beneath it.
    zv::InstallClickGuard();
    // The control with the keys shows it, whatever its own look does.
    focusFollower =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { MarkFocus(now); });
}

void TZvDialog::MarkFocus(QWidget* focus)
{
    QWidget* stop = focus != nullptr && focus != this && focus->window() == this ? StopWithFocus(focus) : nullptr;
    if (stop == nullptr && !focusMark) return;
    if (!focusMark) focusMark = new TFocusMark();
    focusMark->Follow(stop);
}

TZvDialog::~TZvDialog()
{
    // The controls that go after this part of the window move the focus.
    disconnect(focusFollower);
    Windows().Unregister(*this);
}


int TZvDialog::ShowModal()
{
    // On screen without waiting (another mode of the window, a tool left
    // open): that showing ends, so that the caller waits for this one as it
    // always does.  Only a window that is waited for already (the caller
    // runs inside that wait) shows its model again and is not waited for a
    // second time.
    if (isVisible() && !waitedFor) Close();
    SyncFromModel();
    if (isVisible()) {
        raise();
        activateWindow();
        return 0;
    }
    ForgetLeftFocus();
    BeforeShow(true);
    if (shownMaximised) setWindowState(windowState() | Qt::WindowMaximized);
    const QPointer<TZvDialog> alive(this);
    waitedFor = true;
    const int result = zv::ExecModal(*this);
    if (alive) waitedFor = false;
    return result;
}

void TZvDialog::Show()
{
    SyncFromModel();
    QWidget* modal = QApplication::activeModalWidget();
    const bool underModal = modal != nullptr && modal != this && windowModality() == Qt::NonModal;
    // Shown before that modal window opened, it takes no input now: it is
    // shown afresh above it.
    if (isVisible() && underModal && !waitedFor && !isAncestorOf(modal)) hide();
    if (!isVisible()) {
        ForgetLeftFocus();
        BeforeShow(false);
        if (shownMaximised) setWindowState(windowState() | Qt::WindowMaximized);
        // Above an open modal window this one would take no input; it is
        // modal itself for as long as it is shown.
        if (underModal) {
            setWindowModality(Qt::ApplicationModal);
            connect(this, &QDialog::finished, this, [this] { setWindowModality(Qt::NonModal); },
                    Qt::SingleShotConnection);
        }
        show();
    }
    raise();
    activateWindow();
}

void TZvDialog::Close()
{
    if (isVisible()) done(QDialog::Rejected);
}

void TZvDialog::SetCaption(const std::string& caption) { setWindowTitle(zv::ToQt(caption)); }

std::string TZvDialog::ShownCaption() const { return zv::FromQt(windowTitle()); }

void TZvDialog::reject()
{
    // The cancel rule may itself end in a reject (a nested Escape while its
    // message box is open); it runs once.
    if (cancelling) return;
    cancelling = true;
    const QPointer<TZvDialog> alive(this);
    // Typed input goes only when the user says so; the question starts on
    // the answer that keeps it.  The field that has the keys goes on editing
    // beneath the question: its check would show its box on top of it, and
    // input that goes needs no check.  Kept, the keys are back in the field,
    // its text selected, and its check runs as they leave it.
    QPointer<QLineEdit> field = qobject_cast<QLineEdit*>(focusWidget());
    if (field && !IsPlainField(*field)) field = nullptr;
    std::optional<bool> fieldWasQuiet;
    if (HoldsTypedInput()) {
        bool drop = false;
        {
            const QScopedValueRollback<QPointer<QLineEdit>> editing(editingBeneathQuestion, field);
            drop = zv::Ui().AskYesNo("ZELVARION", "Eingaben verwerfen?", zv::TAnswer::No);
        }
        if (!alive) return;
        if (!drop) {
            cancelling = false;
            if (field && isVisible() && InSight(*field)) FocusRefusedField(*field);
            return;
        }
        // Dropped: it ends its editing unchecked as the window closes.
        if (field) fieldWasQuiet = field->blockSignals(true);
    }
    int messages = 0;
    {
        PromptCounter counter;
        CancelClick();
        messages = counter.messages;
    }
    if (field && fieldWasQuiet) field->blockSignals(*fieldWasQuiet);
    if (!alive) return;
    cancelling = false;
    // A cancel rule that refused to leave (a save it could not make) leaves
    // the keys at what it refused.
    if (messages > 0) KeysToRefusal();
}

bool TZvDialog::LetGoOfCase(TCaseBond bond)
{
    if (bond != TCaseBond::ShowsTheCase || !isVisible()) return true;
    reject();
    return !isVisible();
}

void TZvDialog::SetEnterButton(QPushButton* button)
{
    enterButton = button;
    ApplyEnterPolicy();
}

void TZvDialog::KeepEnterInField(QLineEdit* field)
{
    if (field) field->setProperty("zvKeepsEnter", true);
}

void TZvDialog::CheckOnEveryLeave(QLineEdit* field)
{
    if (field) field->setProperty("zvChecksEveryLeave", true);
}

void TZvDialog::ApplyEnterPolicy()
{
    // The dialog presses buttons on Enter itself (below); no button does it
    // on its own, so a focused button and the Enter button are the only two
    // ways.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(button == enterButton);
    }
}

void TZvDialog::SetTabOrder(const std::vector<std::string>& names)
{
    tabOrder.clear();
    for (const std::string& name : names) tabOrder.push_back(QString::fromStdString(name));
}

void TZvDialog::NeedNoFieldValue(const QList<QAbstractButton*>& buttons)
{
    for (QAbstractButton* button : buttons) button->setProperty("zvNeedsNoFieldValue", true);
}

bool TZvDialog::FocusOnButtonWithoutFieldValue()
{
    if (keysReturning) return true;
    const QWidget* next = QApplication::focusWidget();
    return next != nullptr && next->property("zvNeedsNoFieldValue").toBool();
}

void TZvDialog::KeepEnterInTexts(QWidget* startText)
{
    textWindow = true;
    mainText = startText;
    SetEnterButton(nullptr);
}

void TZvDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // After the size it opens with (the followers of its content and of its
    // layout have set it on this event).
    if (!event->spontaneous()) PlaceForOpening(*this);
    ApplyEnterPolicy();
    const std::vector<QWidget*> chain = OrderTabChain();
    for (QLineEdit* field : findChildren<QLineEdit*>()) {
        if (IsPlainField(*field)) field->installEventFilter(this);
        // Each showing checks its fields afresh.
        if (!event->spontaneous()) field->setProperty("zvRefusedOnLeave", QVariant());
    }
    if (focusWatch == nullptr)
        focusWatch =
            std::make_unique<zv::TEventWatch>([this](QObject* watched, QEvent* e) { return WatchFocus(watched, e); });
    installEventFilter(focusWatch.get());
    for (QWidget* widget : findChildren<QWidget*>())
        if (widget->window() == this) widget->installEventFilter(focusWatch.get());
    // A button's rule that refuses with a message leaves the keys at what
    // it refused (PressButton).
    for (QPushButton* button : findChildren<QPushButton*>())
        if (button->window() == this) button->installEventFilter(this);
    if (textWindow) {
        // Every showing starts in the text, not on the button the last one
        // left the focus on.
        tabbedTo = nullptr;
        if (!event->spontaneous() && mainText && mainText->isVisibleTo(this) && mainText->isEnabled())
            mainText->setFocus(Qt::OtherFocusReason);
    }
    if (event->spontaneous()) return;
    // The window that had the keyboard gets it back when this one closes.
    QWidget* active = QApplication::activeWindow();
    opener = active != nullptr && active != this ? active : (parentWidget() ? parentWidget()->window() : nullptr);
    // Where the form put the focus, else the first stop (the focus the
    // last showing left is forgotten); the frame shows where the keys go.
    QWidget* focus = focusWidget();
    if (focus == nullptr || focus == this || !InSight(*focus)) FocusFirstStopIn(chain);
    else setAttribute(Qt::WA_KeyboardFocusChange);
    // A part that scrolls shows the control the keys are at, once the
    // window has laid it out at its size.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (QWidget* at = focusWidget(); isVisible() && at != nullptr && at != this) ShowInScrollAreas(*at);
        },
        Qt::QueuedConnection);
    QueueFollowFocus();
}

void TZvDialog::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (event->spontaneous()) return;
    zv::WindowHidden(*this);
    // The keyboard goes back to the window this one came from, unless
    // another window has taken it (a window that has just closed still may
    // hold it, or a request for it may be on its way).
    QWidget* back = opener && opener->isVisible() ? opener.data() : nullptr;
    if (back == nullptr && parentWidget() != nullptr && parentWidget()->window()->isVisible())
        back = parentWidget()->window();
    QWidget* active = QApplication::activeWindow();
    if (back != nullptr && back != this && (active == nullptr || active == this || !active->isVisible()))
        back->activateWindow();
    // The next showing starts in its first field, not where this one left
    // the focus: forgotten once the window no longer has the keyboard, so
    // that no field ends its editing (or by the next showing, if that comes
    // first).
    focusAtHide = focusWidget();
    QMetaObject::invokeMethod(this, [this] { if (!isVisible()) ForgetLeftFocus(); }, Qt::QueuedConnection);
}

void TZvDialog::ForgetLeftFocus()
{
    // Unless the form has put the focus elsewhere since.
    QWidget* left = focusAtHide;
    focusAtHide = nullptr;
    if (left != nullptr && focusWidget() == left && !left->hasFocus()) left->clearFocus();
}

std::vector<QWidget*> TZvDialog::OrderTabChain()
{
    const std::vector<QWidget*> controls = FocusableControls(*this);
    const std::set<QWidget*> stops = StopsAmong(controls);
    for (QWidget* widget : controls) {
        if (stops.count(widget) == 0) {
            widget->setFocusPolicy(Qt::FocusPolicy(widget->focusPolicy() & ~Qt::TabFocus));
            continue;
        }
        // A grid is one stop: Tab leaves it, the arrow keys move inside it.
        if (auto* grid = qobject_cast<QAbstractItemView*>(widget)) grid->setTabKeyNavigation(false);
        MakeTextOneStop<QPlainTextEdit>(*widget);
        MakeTextOneStop<QTextEdit>(*widget);
    }
    std::vector<QWidget*> chain = TabChain(stops);
    for (std::size_t k = 1; k < chain.size(); ++k) setTabOrder(chain[k - 1], chain[k]);
    return chain;
}

std::vector<QWidget*> TZvDialog::TabChain() const { return TabChain(StopsAmong(FocusableControls(*this))); }

std::vector<QWidget*> TZvDialog::TabChain(const std::set<QWidget*>& stops) const
{
    const std::vector<QWidget*> byPlace = ReadingOrder(const_cast<TZvDialog&>(*this), stops);
    std::vector<QWidget*> chain = DeclaredOrder(byPlace);
    // The panels that come last, in the order given.
    const auto panelOf = [this](const QWidget* widget) {
        for (std::size_t k = 0; k < tabLast.size(); ++k)
            if (tabLast[k] && tabLast[k]->isAncestorOf(widget)) return static_cast<int>(k) + 1;
        return 0;
    };
    std::stable_sort(chain.begin(), chain.end(),
                     [&panelOf](QWidget* a, QWidget* b) { return panelOf(a) < panelOf(b); });
    return chain;
}

bool TZvDialog::InSight(const QWidget& control) const
{
    return control.isVisibleTo(this) && control.isEnabled() && InView(control, *this);
}

bool TZvDialog::IsTabStop(const QWidget& control) const
{
    return (control.focusPolicy() & Qt::TabFocus) == Qt::TabFocus && InSight(control);
}

bool TZvDialog::focusNextPrevChild(bool next)
{
    // The chain as the window stands now: its controls may have moved,
    // gone or come since it showed.
    const std::vector<QWidget*> chain = TabChain();
    const auto count = static_cast<std::ptrdiff_t>(chain.size());
    if (count == 0) return false;
    const auto indexOf = [&chain](const QWidget* widget) -> std::ptrdiff_t {
        const auto it = std::find(chain.begin(), chain.end(), widget);
        return it == chain.end() ? -1 : it - chain.begin();
    };
    const std::ptrdiff_t step = next ? 1 : -1;
    QWidget* from = focusWidget();
    // The stop the focus is on or in; else the first stop after the focus
    // in the window's own chain.
    std::ptrdiff_t start = next ? 0 : count - 1;
    std::ptrdiff_t at = from != nullptr ? indexOf(from) : -1;
    for (std::ptrdiff_t k = 0; at < 0 && from != nullptr && k < count; ++k)
        if (chain[static_cast<std::size_t>(k)]->isAncestorOf(from)) at = k;
    if (at >= 0) {
        start = at + step;
    } else if (from != nullptr) {
        for (QWidget* w = from->nextInFocusChain(); w != nullptr && w != from; w = w->nextInFocusChain())
            if (const std::ptrdiff_t k = indexOf(w); k >= 0) {
                start = next ? k : k - 1;
                break;
            }
    }
    for (std::ptrdiff_t k = 0; k < count; ++k) {
        QWidget* stop = chain[static_cast<std::size_t>(((start + step * k) % count + count) % count)];
        if (stop == from || !IsTabStop(*stop)) continue;
        stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        ShowInScrollAreas(*stop);
        return true;
    }
    return false;
}

void TZvDialog::FocusFirstStop() { FocusFirstStopIn(TabChain()); }

void TZvDialog::FocusFirstStopIn(const std::vector<QWidget*>& chain)
{
    for (QWidget* stop : chain)
        if (IsTabStop(*stop)) {
            PutFocusOn(*stop);
            return;
        }
}

void TZvDialog::PutFocusOn(QWidget& control)
{
    control.setFocus(Qt::OtherFocusReason);
    ShowInScrollAreas(control);
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (textWindow && qobject_cast<QPushButton*>(&control)) tabbedTo = &control;
}

QAbstractButton* TZvDialog::QuestionAsked() const
{
    if (windowQuestion.No == nullptr) return nullptr;
    auto* no = findChild<QAbstractButton*>(QString::fromLatin1(windowQuestion.No));
    return no != nullptr && no->isVisibleTo(this) && no->isEnabled() ? no : nullptr;
}

void TZvDialog::KeysFollowQuestion(const std::string& clicked)
{
    // A click that closed the window leaves the keys alone.
    if (!isVisible() || windowQuestion.No == nullptr) return;
    const auto button = [this](const char* name) { return findChild<QWidget*>(QString::fromLatin1(name)); };
    const bool asking = QuestionAsked() != nullptr;
    QWidget* target = nullptr;
    if (clicked == windowQuestion.Ask && asking) target = button(windowQuestion.No);
    else if (clicked == windowQuestion.No) target = button(windowQuestion.Ask);
    else if (clicked == windowQuestion.Yes && !asking) FocusFirstStop();
    if (target != nullptr) PutFocusOn(*target);
}

void TZvDialog::QueueFollowFocus()
{
    if (followQueued) return;
    followQueued = true;
    QMetaObject::invokeMethod(this, [this] { FollowFocus(); }, Qt::QueuedConnection);
}

void TZvDialog::FollowFocus()
{
    followQueued = false;
    if (!isVisible()) return;
    QWidget* focus = focusWidget();
    if (focus == nullptr || focus == this) {
        if (isActiveWindow()) FocusFirstStop();
    } else if (!InSight(*focus)) {
        focusNextPrevChild(true);
    }
}

bool TZvDialog::WatchFocus(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::FocusIn:
    case QEvent::WindowActivate:
        // The window's state has changed: a panel slid, the window grew or
        // shrank, a control came or went, the focus came back.
        if (isVisible()) QueueFollowFocus();
        break;
    case QEvent::KeyPress: {
        // A key never acts on a control the user does not see: the focus
        // goes on to one first, and the key is gone.  Tab and Escape go on
        // as ever.
        auto* control = qobject_cast<QWidget*>(watched);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (control == nullptr || control == this || control != focusWidget() || key == Qt::Key_Tab ||
            key == Qt::Key_Backtab || key == Qt::Key_Escape)
            break;
        if (!InSight(*control)) {
            FollowFocus();
            event->accept();
            return true;
        }
        if (auto* radio = qobject_cast<QAbstractButton*>(control)) return ArrowInRadioGroup(*radio, *event);
        break;
    }
    default: break;
    }
    return false;
}

namespace {

// Whether the button is one of a group of which one button is ticked at a
// time.
bool TicksInAGroup(const QAbstractButton& button)
{
    if (!button.isCheckable()) return false;
    if (const QButtonGroup* group = button.group()) return group->exclusive();
    return qobject_cast<const QRadioButton*>(&button) != nullptr && button.autoExclusive();
}

bool SameGroup(const QAbstractButton& a, const QAbstractButton& b)
{
    return a.group() != nullptr ? a.group() == b.group() : b.group() == nullptr && a.parentWidget() == b.parentWidget();
}

} // namespace

bool TZvDialog::ArrowInRadioGroup(QAbstractButton& button, QEvent& event)
{
    // An arrow key in a radio group moves the tick with the focus, in every
    // group alike (on its own, the toolkit moves the tick only when the
    // button left had it).
    const int key = static_cast<QKeyEvent&>(event).key();
    if ((key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down) ||
        !TicksInAGroup(button))
        return false;
    const QPointer<TZvDialog> alive(this);
    static_cast<QObject&>(button).event(&event);
    if (!alive) return true;
    auto* now = qobject_cast<QAbstractButton*>(focusWidget());
    if (now != nullptr && now != &button && SameGroup(button, *now) && TicksInAGroup(*now) && !now->isChecked())
        now->click();
    // A key the button did not take goes on to its parents.
    return event.isAccepted();
}

std::vector<QWidget*> TZvDialog::DeclaredOrder(const std::vector<QWidget*>& byPlace) const
{
    if (tabOrder.empty()) return byPlace;
    // A named control, the stops inside a named panel or the buttons of a
    // named radio button's group, each at the place of its name; what is
    // named alone keeps its own place, whatever panel it is in.
    std::vector<QWidget*> named;
    for (const QString& name : tabOrder)
        if (QWidget* widget = findChild<QWidget*>(name)) named.push_back(widget);
    const auto isNamed = [&named](QWidget* w) { return std::find(named.begin(), named.end(), w) != named.end(); };
    std::vector<QWidget*> chain;
    std::set<QWidget*> placed;
    const auto place = [&](QWidget* stop) {
        if (placed.insert(stop).second) chain.push_back(stop);
    };
    for (QWidget* widget : named) {
        const auto* radio = qobject_cast<QAbstractButton*>(widget);
        QButtonGroup* group = radio ? radio->group() : nullptr;
        for (QWidget* stop : byPlace) {
            const bool belongs = stop == widget || (widget->isAncestorOf(stop) && !isNamed(stop)) ||
                                 (group && qobject_cast<QAbstractButton*>(stop) &&
                                  static_cast<QAbstractButton*>(stop)->group() == group && !isNamed(stop));
            if (belongs) place(stop);
        }
    }
    for (QWidget* stop : byPlace) place(stop);
    return chain;
}

void TZvDialog::PressEnterButton()
{
    if (enterButton && enterButton->isVisible() && enterButton->isEnabled()) enterButton->click();
}

bool TZvDialog::EnterInField(QLineEdit& field, QEvent* event)
{
    // The field ends its editing first (its check may show a message); the
    // key goes no further when it did, or when the field keeps its Enter.
    const QPointer<TZvDialog> alive(this);
    const QPointer<QLineEdit> fieldAlive(&field);
    int prompts = 0;
    enterRefused = false;
    event->accept();
    {
        PromptCounter counter;
        static_cast<QObject&>(field).event(event);
        prompts = counter.count;
    }
    const bool taken = event->isAccepted();
    // Accepted, or the key would go on to the parents of the field.
    event->accept();
    if (!alive || !fieldAlive) return true;
    int buttonPrompts = 0, buttonMessages = 0;
    if (!taken && prompts == 0 && !enterRefused && !field.property("zvKeepsEnter").toBool()) {
        PromptCounter counter;
        PressEnterButton();
        buttonPrompts = counter.count;
        buttonMessages = counter.messages;
    }
    if (!alive || !fieldAlive) return true;
    // A message of the button's rule: the keys go to what it refused, which
    // need not be this field.
    if (buttonMessages > 0 && KeysToRefusal()) return true;
    // A message of this Enter refused what the field holds, and the keys
    // are back in it: the correction replaces the refused text.
    if (prompts + buttonPrompts > 0 && focusWidget() == &field) FocusRefusedField(field);
    return true;
}

bool TZvDialog::LeaveField(QLineEdit& field, QEvent* event)
{
    const QPointer<TZvDialog> alive(this);
    const QPointer<QLineEdit> fieldAlive(&field);
    int prompts = 0;
    {
        PromptCounter counter;
        // A field that checks every leave ends its editing also when the
        // toolkit would not report it (nothing typed since the last check).
        bool finished = false;
        const QMetaObject::Connection seen =
            connect(&field, &QLineEdit::editingFinished, this, [&finished] { finished = true; });
        static_cast<QObject&>(field).event(event);
        disconnect(seen);
        // Once refused so, the same text passes the next leave, as a typed
        // text does that its check refused.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool checksEveryLeave = alive && fieldAlive && field.property("zvChecksEveryLeave").toBool();
        if (checksEveryLeave && !finished && field.isEnabled() && !field.isReadOnly() &&
            (!field.property("zvRefusedOnLeave").isValid() ||
             field.property("zvRefusedOnLeave").toString() != field.text()) &&
            (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason)) {
            emit field.editingFinished();
            finished = true;
        }
        if (checksEveryLeave && finished && fieldAlive)
            field.setProperty("zvRefusedOnLeave", counter.count > 0 ? QVariant(field.text()) : QVariant());
        prompts = counter.count;
    }
    // The check refused what the field holds while the keys went on to
    // another control of the window (the window losing the keys keeps them
    // in the field anyway).
    if (alive && fieldAlive && prompts > 0 && isVisible() && focusWidget() != &field && InSight(field))
        FocusRefusedField(field);
    return true;
}

void TZvDialog::FocusRefusedField(QLineEdit& field)
{
    if (focusWidget() != &field) {
        const QScopedValueRollback<bool> returning(keysReturning, true);
        PutFocusOn(field);
    }
    field.selectAll();
    // The window taking the keys back from a closed message box may move
    // them out and in again, which drops the selection: the refused text
    // stays selected while nothing was typed since.
    const QPointer<QLineEdit> refused(&field);
    const QString text = field.text();
    QMetaObject::invokeMethod(
        &field,
        [refused, text] {
            if (refused && refused->hasFocus() && refused->text() == text && !refused->hasSelectedText())
                refused->selectAll();
        },
        Qt::QueuedConnection);
}

void TZvDialog::FocusRefusedControl(QWidget& control)
{
    if (auto* field = qobject_cast<QLineEdit*>(&control)) {
        FocusRefusedField(*field);
        return;
    }
    if (focusWidget() == &control) return;
    const QScopedValueRollback<bool> returning(keysReturning, true);
    PutFocusOn(control);
}

bool TZvDialog::PressButton(QAbstractButton& button, QEvent* event)
{
    const QPointer<TZvDialog> alive(this);
    int messages = 0;
    {
        PromptCounter counter;
        static_cast<QObject&>(button).event(event);
        messages = counter.messages;
    }
    if (alive && messages > 0) KeysToRefusal();
    return true;
}

bool TZvDialog::KeysToRefusal()
{
    // A rule that closed the window, or opened another over it, leaves the
    // keys alone.
    if (!isVisible() || (QApplication::activeModalWidget() != nullptr && QApplication::activeModalWidget() != this))
        return false;
    return FocusRefusal();
}

void TZvDialog::FocusRefusedCell(QTableWidget& grid, int row, int column)
{
    if (row < 0 || row >= grid.rowCount() || column < 0 || column >= grid.columnCount()) return;
    {
        const QScopedValueRollback<bool> returning(keysReturning, true);
        PutFocusOn(grid);
    }
    grid.setCurrentCell(row, column);
    const QModelIndex cell = grid.model()->index(row, column);
    grid.scrollTo(cell);
    grid.edit(cell);
    for (QLineEdit* editor : grid.viewport()->findChildren<QLineEdit*>())
        if (editor->isVisibleTo(&grid)) editor->selectAll();
}

bool TZvDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && textWindow && qobject_cast<QPushButton*>(watched)) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        tabbedTo = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ? static_cast<QWidget*>(watched)
                                                                                      : nullptr;
    }
    if (IsEnter(event)) {
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (field && field->window() == this) return EnterInField(*field, event);
    }
    // The question before typed input goes leaves the field with the keys
    // in its editing.
    if (event->type() == QEvent::FocusOut && editingBeneathQuestion && watched == editingBeneathQuestion.data())
        return true;
    if (event->type() == QEvent::FocusOut && !keysReturning) {
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (field && field->window() == this && IsPlainField(*field)) return LeaveField(*field, event);
    }
    if (event->type() == QEvent::MouseButtonRelease || IsSpaceRelease(event)) {
        auto* button = qobject_cast<QPushButton*>(watched);
        if (button && button->window() == this && button->isEnabled()) return PressButton(*button, event);
    }
    return QDialog::eventFilter(watched, event);
}

void TZvDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape at a question of the window answers it "Nein": the window stays
    // as it was before the question.
    if (event->matches(QKeySequence::Cancel)) {
        if (QAbstractButton* no = QuestionAsked()) {
            event->accept();
            no->click();
            return;
        }
    }
    if (IsEnter(event)) {
        event->accept();
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        const QPointer<TZvDialog> alive(this);
        int messages = 0;
        {
            PromptCounter counter;
            // A window of texts presses a button only when the user went to
            // it with Tab, not one a click or an earlier showing left the
            // focus on.
            if (focused && focused->isVisible() && focused->isEnabled()) {
                if (!textWindow || tabbedTo == focused) focused->click();
            } else {
                PressEnterButton();
            }
            messages = counter.messages;
        }
        if (alive && messages > 0) KeysToRefusal();
        return;
    }
    QDialog::keyPressEvent(event);
}
