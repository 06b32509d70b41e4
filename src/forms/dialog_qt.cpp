#include "forms/dialog_qt.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <tuple>
#include <vector>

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
        Outer().ShowMessage(text);
    }
    bool AskYesNo(const std::string& caption, const std::string& text) override
    {
        ++count;
        return Outer().AskYesNo(caption, text);
    }
    zv::TAnswer AskYesNoCancel(const std::string& caption, const std::string& text) override
    {
        ++count;
        return Outer().AskYesNoCancel(caption, text);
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
};

// A plain field; the fields inside spin boxes and combo boxes leave Enter
// to their owner.
bool IsPlainField(const QLineEdit& edit)
{
    return qobject_cast<QAbstractSpinBox*>(edit.parent()) == nullptr &&
           qobject_cast<QComboBox*>(edit.parent()) == nullptr;
}

} // namespace

TZvDialog::TZvDialog(QWidget* parent) : QDialog(parent) {}

TZvDialog::~TZvDialog() { Windows().Unregister(*this); }

int TZvDialog::ShowModal()
{
    SyncFromModel();
    if (isVisible()) return 0;
    BeforeShow(true);
    if (shownMaximised) setWindowState(windowState() | Qt::WindowMaximized);
    return zv::ExecModal(*this);
}

void TZvDialog::Show()
{
    SyncFromModel();
    if (!isVisible()) {
        BeforeShow(false);
        if (shownMaximised) setWindowState(windowState() | Qt::WindowMaximized);
        // Above an open modal window this one would take no input; it is
        // modal itself for as long as it is shown.
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal != this && windowModality() == Qt::NonModal) {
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

void TZvDialog::reject()
{
    // The cancel rule may itself end in a reject (a nested Escape while its
    // message box is open); it runs once.
    if (cancelling) return;
    cancelling = true;
    const QPointer<TZvDialog> alive(this);
    CancelClick();
    if (alive) cancelling = false;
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

void TZvDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ApplyEnterPolicy();
    OrderTabChain();
    for (QLineEdit* field : findChildren<QLineEdit*>())
        if (IsPlainField(*field)) field->installEventFilter(this);
}

void TZvDialog::OrderTabChain()
{
    // Every control that can take the focus, by its place in the window: rows
    // of 10 pixels from the top, left to right within a row.  (A radio button
    // that is not its group's stop takes the focus on a click only; it keeps
    // its place for when it is ticked.)
    std::vector<QWidget*> controls;
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (widget->isWindow() || widget->focusProxy() != nullptr || widget->focusPolicy() == Qt::NoFocus ||
            widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // The inner area of a grid or a scroll area is part of it.
        if (auto* outer = qobject_cast<QAbstractScrollArea*>(widget->parentWidget()); outer && outer->viewport() == widget)
            continue;
        controls.push_back(widget);
    }
    struct TStop {
        QWidget* Widget;
        int Panel, Row, Left;
    };
    const auto panelOf = [this](const QWidget* widget) {
        for (std::size_t k = 0; k < tabLast.size(); ++k)
            if (tabLast[k] && tabLast[k]->isAncestorOf(widget)) return static_cast<int>(k) + 1;
        return 0;
    };
    std::vector<TStop> stops;
    for (QWidget* widget : controls) {
        // A scroll area around controls is no stop of its own.
        const bool holdsControls = std::any_of(controls.begin(), controls.end(), [widget](QWidget* other) {
            return other != widget && widget->isAncestorOf(other);
        });
        if (holdsControls) {
            widget->setFocusPolicy(Qt::FocusPolicy(widget->focusPolicy() & ~Qt::TabFocus));
            continue;
        }
        // A grid is one stop: Tab leaves it, the arrow keys move inside it.
        if (auto* grid = qobject_cast<QAbstractItemView*>(widget)) grid->setTabKeyNavigation(false);
        const QPoint at = widget->mapTo(this, QPoint(0, 0));
        stops.push_back({widget, panelOf(widget), at.y() / 10, at.x()});
    }
    std::stable_sort(stops.begin(), stops.end(), [](const TStop& a, const TStop& b) {
        return std::tie(a.Panel, a.Row, a.Left) < std::tie(b.Panel, b.Row, b.Left);
    });
    for (std::size_t k = 1; k < stops.size(); ++k) setTabOrder(stops[k - 1].Widget, stops[k].Widget);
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
    if (taken || prompts > 0 || enterRefused || field.property("zvKeepsEnter").toBool()) return true;
    PressEnterButton();
    return true;
}

bool TZvDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (IsEnter(event)) {
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (field && field->window() == this) return EnterInField(*field, event);
    }
    return QDialog::eventFilter(watched, event);
}

void TZvDialog::keyPressEvent(QKeyEvent* event)
{
    if (IsEnter(event)) {
        event->accept();
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        if (focused && focused->isVisible() && focused->isEnabled()) focused->click();
        else PressEnterButton();
        return;
    }
    QDialog::keyPressEvent(event);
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
    scroll->setWidget(content);
    return *content;
}

void FitDesignSizeContent(QWidget& window, QWidget& content, int width, int height)
{
    content.setFixedSize(width, height);
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        window.setFixedSize(width, height);
        return;
    }
    const QRect area = screen->availableGeometry();
    const QMargins frame = window.windowHandle() != nullptr ? window.windowHandle()->frameMargins() : QMargins();
    const int widest = area.width() - frame.left() - frame.right();
    const int highest = area.height() - frame.top() - frame.bottom();
    // A scroll bar takes room from the other side.
    const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window);
    int w = width, h = height;
    if (w > widest) h += bar;
    if (h > highest && w <= widest) w += bar;
    w = std::min(w, widest);
    h = std::min(h, highest);
    window.setFixedSize(w, h);
    if (!window.isVisible()) return;
    // The frame's outer edges stay inside the area.
    const QRect outer = window.frameGeometry();
    const int x = std::max(area.left(), std::min(outer.x(), area.right() + 1 - outer.width()));
    const int y = std::max(area.top(), std::min(outer.y(), area.bottom() + 1 - outer.height()));
    if (x != outer.x() || y != outer.y()) window.move(x, y);
}
