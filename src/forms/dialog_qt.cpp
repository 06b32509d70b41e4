#include "forms/dialog_qt.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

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
    BeforeShow();
    if (shownMaximised) setWindowState(windowState() | Qt::WindowMaximized);
    return zv::ExecModal(*this);
}

void TZvDialog::Show()
{
    SyncFromModel();
    BeforeShow();
    if (shownMaximised) setWindowState(windowState() | Qt::WindowMaximized);
    show();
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
    for (QLineEdit* field : findChildren<QLineEdit*>())
        if (IsPlainField(*field)) field->installEventFilter(this);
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
    if (taken || prompts > 0 || field.property("zvKeepsEnter").toBool()) return true;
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
