/*
 * Builds the topic choice dialog from its form model and keeps the widgets in step with it. Each
 * widget carries its control's name as object name, which links clicks, focus and updates to the
 * model. A click is passed by name to the matching rule function, and afterwards the widgets are
 * refreshed from the model, so the form decides nothing about ticks itself.
 */
#include "shell/topic_choice_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "forms/form_model_qt.h"
#include "help/help_form.h"
#include "platform/qt_services_qt.h"
#include "platform/ui_services.h"
#include "shell/access_control.h"
#include "shell/topic_choice.h"

namespace {

// The control must already be in the model, as its kind picks the widget class. The parent given
// here owns the widget.
QWidget* MakeWidget(const std::string& name, QWidget* parent)
{
    const TControlState& state = ThemenauswahlModel()[name];
    QWidget* widget = nullptr;
    switch (state.Kind) {
    case TControlKind::Label: widget = new QLabel(zv::ToQt(state.Text), parent); break;
    case TControlKind::CheckBox: widget = new QCheckBox(zv::ToQt(state.Text), parent); break;
    case TControlKind::Button: widget = new QPushButton(zv::ToQt(state.Text), parent); break;
    // Kinds without a case of their own become a group box; in this dialog that is Panel1.
    default: widget = new QGroupBox(parent); break;
    }
    // The constructor and the focus search find widgets by this name, so it must equal the control
    // name exactly.
    widget->setObjectName(zv::ToQt(name));
    return widget;
}

} // namespace

TThemenauswahl* ThemenauswahlWindow() { return WindowAs<TThemenauswahl>(TWindowId::TopicChoice); }

// Creates all widgets first, then connects them, then copies the state. The connection covers
// children that exist at that moment, so a control added later would not react.
TThemenauswahl::TThemenauswahl(QWidget* parent) : TZvDialog(parent)
{
    setObjectName(QStringLiteral("Themenauswahl"));
    setWindowTitle(zv::ToQt(TopicChoiceCaption));
    auto* top = new QVBoxLayout(this);
    top->addWidget(MakeWidget("Label_Themenwahl", this));
    auto* topics = new QVBoxLayout();
    top->addLayout(topics);
    // Places the boxes in topic order, independent of the order in the table. Topics without a
    // box, such as 21, are passed over.
    for (int t = 1; t <= 30; ++t) {
        const std::string box = TopicBoxOfTopic(t);
        if (!box.empty()) topics->addWidget(MakeWidget(box, this));
    }
    top->addWidget(MakeWidget("Kurzfassung_aktivieren", this));
    top->addWidget(MakeWidget("Einstellung_Klientenmodus", this));
    QWidget* panel = MakeWidget("Panel1", this);
    auto* panelLayout = new QHBoxLayout(panel);
    // Parented to the panel so that it lies inside the group box; findChild still reaches it, as
    // it searches nested children too.
    panelLayout->addWidget(MakeWidget("Tests_und_Checks", panel));
    panelLayout->addWidget(MakeWidget("Eingabe_Check", panel));
    top->addWidget(panel);
    auto* buttons = new QHBoxLayout();
    top->addLayout(buttons);
    for (const char* name : {"Button_OK", "Button_Abbruch", "Zuruecksetzen", "B_Hilfe"})
        buttons->addWidget(MakeWidget(name, this));

    TFormModelHandlers handlers;
    handlers.Clicked = [this](const std::string& c) { Clicked(c); };
    handlers.ContextHelp = [this](const std::string& c) { ContextHelp(c); };
    ConnectModelWidgets(*this, ThemenauswahlModel(), handlers);
    // Return presses "OK", or the button that has the focus.
    SetEnterButton(findChild<QPushButton*>(QStringLiteral("Button_OK")));
    SyncFromModel();
}

TThemenauswahl::~TThemenauswahl() = default;

void TThemenauswahl::SyncFromModel() { SyncWidgetsFromModel(*this, ThemenauswahlModel()); }

void TThemenauswahl::BeforeShow(bool) { FocusFirstTopic(); }

// The first topic that can be ticked takes the focus; without one, "OK".
void TThemenauswahl::FocusFirstTopic()
{
    // Serves as the fallback when the loop finds no usable topic box.
    QWidget* first = findChild<QPushButton*>(QStringLiteral("Button_OK"));
    for (int t = 1; t <= 30; ++t) {
        const std::string box = TopicBoxOfTopic(t);
        if (box.empty()) continue;
        auto* check = findChild<QCheckBox*>(zv::ToQt(box));
        // Asks isVisibleTo and not isVisible, because the dialog itself is not on screen yet when
        // BeforeShow runs and isVisible would be false for every box.
        if (check && check->isEnabled() && check->isVisibleTo(this)) {
            first = check;
            break;
        }
    }
    if (first) first->setFocus(Qt::OtherFocusReason);
}

// The model already holds the new tick when this runs. A topic box matches no branch and needs
// only the refresh at the end. After OK that refresh brings in the percentages updated by the
// interview.
void TThemenauswahl::Clicked(const std::string& control)
{
    if (control == "Button_OK") {
        Button_OKClick();
    } else if (control == "Button_Abbruch") {
        // Closing undoes nothing: short form and client mode took effect when their boxes were
        // clicked.
        Close();
        return;
    } else if (control == "Zuruecksetzen") {
        ZuruecksetzenClick();
    } else if (control == "B_Hilfe") {
        ShowHelpTopic(3);
    } else if (control == "Einstellung_Klientenmodus") {
        Einstellung_KlientenmodusClick();
    } else if (control == "Kurzfassung_aktivieren") {
        Kurzfassung_aktivierenChange();
    }
    SyncFromModel();
}

void TThemenauswahl::ContextHelp(const std::string& control)
{
    const std::string text = TopicChoiceContextHelp(control);
    if (!text.empty()) zv::ShowMessage(text);
}
