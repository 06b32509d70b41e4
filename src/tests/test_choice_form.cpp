/*
 * Builds the Qt dialog for the test choice and keeps it a mirror of the shared TFormModel. The
 * constructor creates a widget for each control name it lists and gives it that name, which links
 * widget and model from then on. A click goes to Clicked, which changes the model through the
 * rules and then copies the whole state back with SyncFromModel, because one click may have moved
 * many other boxes. BeforeShow does the same copy before the dialog appears, so the preparation of
 * the choice must be finished by then.
 */
#include "tests/test_choice_form.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "forms/form_model_qt.h"
#include "help/help_form.h"
#include "platform/qt_services_qt.h"
#include "platform/ui_services.h"
#include "tests/test_choice.h"

namespace {

QWidget* MakeWidget(const std::string& name, QWidget* parent)
{
    // Kind and caption come from the model, so the name has to be one that BuildModel added.
    const TControlState& state = TestauswahlModel()[name];
    QWidget* widget = nullptr;
    switch (state.Kind) {
    case TControlKind::Label: widget = new QLabel(zv::ToQt(state.Text), parent); break;
    case TControlKind::CheckBox: widget = new QCheckBox(zv::ToQt(state.Text), parent); break;
    case TControlKind::RadioButton: widget = new QRadioButton(zv::ToQt(state.Text), parent); break;
    case TControlKind::Button: widget = new QPushButton(zv::ToQt(state.Text), parent); break;
    // Panels end up here and become group boxes without a title.
    default: widget = new QGroupBox(parent); break;
    }
    // The object name is the key by which the constructor finds the widget again to connect it; a
    // widget without it would get neither clicks nor context help.
    widget->setObjectName(zv::ToQt(name));
    return widget;
}

QWidget* Row(QWidget* parent, std::initializer_list<const char*> names)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // The widgets belong to the row and the row to its parent, so Qt deletes them along with the
    // dialog.
    for (const char* name : names) layout->addWidget(MakeWidget(name, row));
    layout->addStretch();
    return row;
}

} // namespace

Ttestauswahl* TestauswahlWindow() { return WindowAs<Ttestauswahl>(TWindowId::TestChoice); }

Ttestauswahl::Ttestauswahl(QWidget* parent) : TZvDialog(parent)
{
    setObjectName(QStringLiteral("testauswahl"));
    setWindowTitle(zv::ToQt(TestChoiceCaption));
    auto* top = new QVBoxLayout(this);
    // The choices scroll where the screen is too small for them; the
    // buttons stay below them.
    QWidget& choices = AddScrolledPart(*top, QStringLiteral("Auswahl"));
    auto* choiceLayout = new QVBoxLayout(&choices);
    choiceLayout->setContentsMargins(0, 0, 0, 0);

    QWidget* batteries = MakeWidget("Box_Testauswahl", &choices);
    auto* batteryLayout = new QVBoxLayout(batteries);
    batteryLayout->addWidget(MakeWidget("Label2", batteries));
    for (const char* name : {"Bat_A_O", "Bat_A_M", "Bat_S_O", "Bat_S_M", "Bat_Fremd", "Bat_zurueck"})
        batteryLayout->addWidget(MakeWidget(name, batteries));
    choiceLayout->addWidget(batteries);

    QWidget* client = MakeWidget("P_Klient", &choices);
    auto* clientLayout = new QVBoxLayout(client);
    clientLayout->addWidget(MakeWidget("L_SB_Klient_1", client));
    // The subset names are written out here and must match those KvS and KvFam produce for the
    // model, including the mixed case of KV_Fam_1.
    clientLayout->addWidget(Row(client, {"KV_S", "KV_S_1", "KV_S_2", "KV_S_3", "KV_S_4", "KV_S_5", "KV_S_6"}));
    clientLayout->addWidget(MakeWidget("KV_S_Kind", client));
    clientLayout->addWidget(MakeWidget("KV_S_Tat", client));
    clientLayout->addWidget(Row(client, {"KV_SAS", "KV_SAS_1", "KV_SAS_2"}));
    clientLayout->addWidget(Row(client, {"KV_FAM", "KV_Fam_1", "KV_Fam_2", "KV_Fam_3", "KV_Fam_4", "KV_Fam_5"}));
    clientLayout->addWidget(MakeWidget("L_SB_Klient_2", client));
    for (const char* name : {"EFA", "PSY", "SOC", "SUCHT", "SEM", "STAXI", "PID"})
        clientLayout->addWidget(MakeWidget(name, client));
    choiceLayout->addWidget(client);

    QWidget* therapist = MakeWidget("P_Therapeut", &choices);
    auto* therapistLayout = new QVBoxLayout(therapist);
    therapistLayout->addWidget(MakeWidget("L_FB_Therapeut", therapist));
    therapistLayout->addWidget(Row(therapist, {"KV_SAS_F", "KV_SAS_F_1", "KV_SAS_F_2"}));
    therapistLayout->addWidget(MakeWidget("PSY_F", therapist));
    therapistLayout->addWidget(MakeWidget("EFA_F", therapist));
    choiceLayout->addWidget(therapist);

    choiceLayout->addWidget(MakeWidget("L_all", &choices));
    choiceLayout->addWidget(Row(&choices, {"Einstellung_Klientenmodus", "Screening"}));
    top->addWidget(Row(this, {"Abbruch", "Helfen", "Anzeigen", "Fortsetzen", "Neu_Anlegen"}));

    // Clicks go through the rules, so that a radio button losing its tick
    // reports before the one that gains it.
    GroupModelRadioButtons(*this, TestauswahlModel());
    for (const std::string& name : TestauswahlModel().Names()) {
        QWidget* widget = findChild<QWidget*>(zv::ToQt(name));
        // A control that has no widget in this dialog is passed over.
        if (widget == nullptr) continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // Uses clicked and not toggled: Qt does not emit clicked when code sets a button's
            // state, so copying the model to the widgets does not look like user input. The name
            // is captured by value because the handler outlives the loop.
            connect(button, &QAbstractButton::clicked, this, [this, name](bool checked) { Clicked(name, checked); });
        }
        // Applies to labels and panels as well as buttons, since several help texts belong to
        // labels.
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(widget, &QWidget::customContextMenuRequested, this, [this, name](const QPoint&) { ContextHelp(name); });
    }
    SyncFromModel();
}

Ttestauswahl::~Ttestauswahl() = default;

void Ttestauswahl::SyncFromModel()
{
    // While the flag is set, Clicked returns at once, so the copying cannot feed back into the
    // model.
    syncing = true;
    SyncWidgetsFromModel(*this, TestauswahlModel());
    syncing = false;
}

void Ttestauswahl::BeforeShow(bool)
{
    // Drops a request left from an earlier run, which would otherwise close the dialog at the
    // first click.
    TestChoiceCloseRequested = false;
    ApplyTestCompletionCaptions();   // also after a caller counted on its own
    SyncFromModel();
}

void Ttestauswahl::Clicked(const std::string& control, bool checked)
{
    if (syncing) return;
    const TControlState& state = TestauswahlModel()[control];
    if (control == "Abbruch") {
        Close();
        return;
    }
    if (control == "Helfen") {
        ShowHelpTopic(4);
        return;
    }
    // A radio button is passed as ticked whatever Qt reports. Clicking the one already ticked is
    // then no change, and its preset does not run again.
    if (state.Kind == TControlKind::RadioButton) SetTestChoiceBox(control, true);
    else if (state.Kind == TControlKind::CheckBox) SetTestChoiceBox(control, checked);
    // Follows the box change, because TestChoiceClick reads the new tick from the model to decide,
    // for example, whether client mode is entered or left.
    TestChoiceClick(control);
    if (TestChoiceCloseRequested) {
        // The request is cleared before closing so that it works once; the visibility check skips
        // done when the dialog is already hidden.
        TestChoiceCloseRequested = false;
        if (isVisible()) done(QDialog::Accepted);
    }
    SyncFromModel();
}

void Ttestauswahl::ContextHelp(const std::string& control)
{
    const std::string text = TestChoiceContextHelp(control);
    // Controls without a help text show nothing on a right click.
    if (!text.empty()) zv::ShowMessage(text);
}
