/*
 * Builds the master-data dialog out of the form model and passes the user's actions back to the
 * rules that work on that model. Each widget is created from its control's state and carries the
 * control's name as object name, by which it is found again later. An event arrives as a control
 * name, is handed to the matching rule, and SyncFromModel then brings the model's new state onto
 * the screen. Closing after a save goes through the shared MasterDataCloseRequested flag. The rest
 * decides where the focus goes and how typed input outlasts client mode or a change of case.
 */
#include "shell/master_data_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "forms/form_model_qt.h"
#include "help/help_form.h"
#include "platform/qt_services_qt.h"
#include "platform/ui_services.h"
#include "shell/master_data.h"

namespace {

QString Q(const std::string& text) { return zv::ToQt(text); }

// Creates the widget that fits the control's kind, owned by parent. A further control kind needs
// its own case in the switch, because the code after it uses the widget without a test.
QWidget* MakeWidget(const std::string& name, QWidget* parent)
{
    const TControlState& state = StammDataModel()[name];
    QWidget* widget = nullptr;
    switch (state.Kind) {
    case TControlKind::Edit: {
        auto* edit = new QLineEdit(parent);
        // A placeholder is no part of the edit's text, so the field still counts as empty while
        // the hint shows.
        if (name == "Geburtstag" || name == "Datum") edit->setPlaceholderText(QStringLiteral("TT.MM.JJJJ"));
        if (name == "Todesjahr") edit->setPlaceholderText(QStringLiteral("JJJJ"));
        widget = edit;
        break;
    }
    case TControlKind::Label: widget = new QLabel(Q(state.Text), parent); break;
    case TControlKind::RadioButton: widget = new QRadioButton(Q(state.Text), parent); break;
    case TControlKind::CheckBox: widget = new QCheckBox(Q(state.Text), parent); break;
    case TControlKind::Button: widget = new QPushButton(Q(state.Text), parent); break;
    // The group box gets no title; where a panel has a heading, that is a label among its
    // children, such as L_Setting in P_Setting.
    case TControlKind::Panel: widget = new QGroupBox(parent); break;
    }
    widget->setObjectName(Q(name));
    return widget;
}

// A panel holding the controls in one row or column.
QWidget* MakePanel(const std::string& name, QWidget* parent, std::initializer_list<const char*> children,
                   bool vertical)
{
    QWidget* panel = MakeWidget(name, parent);
    // The casts give both branches of the conditional one common type; without them the two layout
    // classes would not fit together in it.
    QBoxLayout* layout = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(panel))
                                  : static_cast<QBoxLayout*>(new QHBoxLayout(panel));
    layout->setContentsMargins(4, 2, 4, 2);
    // The children belong to the panel, so disabling or hiding it takes them along, which the
    // tests in FocusRefusal then see.
    for (const char* child : children) layout->addWidget(MakeWidget(child, panel));
    layout->addStretch();
    return panel;
}

} // namespace

TStammData* StammDataWindow() { return WindowAs<TStammData>(TWindowId::MasterData); }

// The widgets must all exist before the calls at the end, which look them up by object name;
// findChild gives null for a name not built yet.
TStammData::TStammData(QWidget* parent) : TZvDialog(parent)
{
    setObjectName(QStringLiteral("StammData"));
    setWindowTitle(zv::ToQt(MasterDataDesignCaption));
    auto* top = new QVBoxLayout(this);
    // The two columns scroll where the screen is too small for them; the
    // file name and the buttons stay below them.
    QWidget& fields = AddScrolledPart(*top, QStringLiteral("Angaben"));
    auto* columns = new QHBoxLayout(&fields);
    columns->setContentsMargins(0, 0, 0, 0);

    // Left column: the person, the interview and the therapist.
    auto* left = new QVBoxLayout();
    columns->addLayout(left);
    // The dialog is the parent for the moment only: left already hangs in the layout of fields, so
    // adding core to it below moves core under fields, and it scrolls with the columns.
    QWidget* core = MakeWidget("P_Kerndaten", this);
    auto* coreGrid = new QGridLayout(core);
    int row = 0;
    // Puts label, field and optional hint into columns 0, 1 and 2 and steps row on. The row
    // counter is shared by reference between both grids, and the labels take the widget the grid
    // was installed on as parent.
    const auto addRow = [&](QGridLayout* grid, const char* label, QWidget* field, const char* hint = nullptr) {
        grid->addWidget(MakeWidget(label, grid->parentWidget()), row, 0);
        grid->addWidget(field, row, 1);
        if (hint) grid->addWidget(MakeWidget(hint, grid->parentWidget()), row, 2);
        ++row;
    };
    addRow(coreGrid, "Label_Name", MakeWidget("Name_Proband", core));
    addRow(coreGrid, "Label_Vorname", MakeWidget("Vorname", core));
    addRow(coreGrid, "Label_Geb", MakeWidget("Geburtstag", core));
    addRow(coreGrid, "Label_Gebort", MakeWidget("Geburtsort", core));
    addRow(coreGrid, "Label_Geschlecht",
           MakePanel("Panel_Geschlecht", core, {"Prob_m", "Prob_w", "Prob_d", "Prob_non", "Prob_trans"}, false));
    addRow(coreGrid, "Label_Probandnr", MakeWidget("Proband_nr", core), "Label_Probandnr_Hinweis");
    left->addWidget(core);

    auto* more = new QWidget(this);
    auto* grid = new QGridLayout(more);
    // The second grid counts from its own top; without the reset its first row would be 6, after
    // the six rows of the first grid.
    row = 0;
    addRow(grid, "Label_Adresse", MakeWidget("Adresse_Proband", more));
    addRow(grid, "Label_Telefon", MakeWidget("Tel_Proband", more));
    addRow(grid, "Label_eMail", MakeWidget("eMail_Proband", more));
    addRow(grid, "Label_Gestorben", MakeWidget("Todesjahr", more));
    // This panel brings its own label, so it spans all three columns instead of going through
    // addRow. It must step row itself, or the next field would land in the same cells: here it
    // takes row 4 and Num_Befr follows in row 5.
    grid->addWidget(MakePanel("P_Vorgespraeche", more, {"L_Vorgespraeche", "Num_Vorgespraeche"}, false), row++, 0, 1, 3);
    addRow(grid, "Label_Anamnum", MakeWidget("Num_Befr", more), "Label_Anamnum_Hinweis");
    addRow(grid, "Label_Datum", MakeWidget("Datum", more));
    addRow(grid, "Label_Bearbeiter", MakeWidget("Bearbeiter", more));
    // Starts in column 1, so the choices stand below the Bearbeiter edit and the label column
    // stays empty.
    grid->addWidget(MakePanel("P_Geschlecht_Therapeut", more, {"Ther_m", "Ther_w", "Ther_d", "Ther_n", "Ther_t"}, false),
                    row++, 1, 1, 2);
    grid->addWidget(MakePanel("Panel_Fallstatistik", more, {"Label_Fallstatistik", "Fallstat_ja", "Fallstat_nein"}, false),
                    row++, 0, 1, 3);
    left->addWidget(more);
    left->addStretch();

    // Right column: setting, place, offence, therapy form.
    auto* right = new QVBoxLayout();
    columns->addLayout(right);
    right->addWidget(MakePanel("P_Setting", this, {"L_Setting", "RB_ambulant", "RB_stationaer"}, true));
    right->addWidget(MakePanel("P_Ort", this,
                               {"L_Ort", "RB_Ort_1", "RB_Ort_2", "RB_Ort_3", "RB_Ort_4", "RB_Ort_5", "RB_Ort_6",
                                "RB_Ort_7", "RB_Ort_8", "RB_Ort_9", "RB_Ort_10", "RB_Ort_11", "RB_Ort_12", "RB_Ort_13",
                                "RB_Ort_14", "RB_Ort_15"},
                               true));
    right->addWidget(MakePanel("P_Delikt", this, {"L_Delikt", "RB_Gewalt", "RB_Sex", "RB_sonstige", "RB_non"}, true));
    right->addWidget(MakePanel("P_Form", this,
                               {"L_Form", "RB_Einzel", "RB_Grundstufe", "RB_Aufbaustufe", "RB_Angehoerige", "RB_Sonst",
                                "RB_Ende", "RB_Katamnese", "RB_KG"},
                               true));
    right->addStretch();

    // Bottom: the file name and the buttons.
    auto* bottom = new QHBoxLayout();
    top->addLayout(bottom);
    bottom->addWidget(MakeWidget("Label17", this));
    bottom->addWidget(MakeWidget("L_Dateiname", this));
    bottom->addStretch();
    bottom->addWidget(MakeWidget("FS_Oeffnen", this));
    bottom->addWidget(MakeWidget("Stammdaten_OK", this));
    bottom->addWidget(MakeWidget("Abbrechen", this));
    bottom->addWidget(MakeWidget("B_Hilfe", this));

    TFormModelHandlers handlers;
    handlers.EditingDone = [this](const std::string& c) { EditingDone(c); };
    handlers.Entered = [this](const std::string& c) { Entered(c); };
    handlers.Clicked = [this](const std::string& c) { Clicked(c); };
    handlers.ContextHelp = [this](const std::string& c) { ContextHelp(c); };
    ConnectModelWidgets(*this, StammDataModel(), handlers);
    // Enter presses "Übernehmen " once the field's own check has run; a
    // button that has the focus takes Enter itself.
    SetEnterButton(findChild<QPushButton*>(QStringLiteral("Stammdaten_OK")));
    // Neither cancelling nor help needs a field's value (saving reads every
    // field again).
    NeedNoFieldValue({findChild<QPushButton*>(QStringLiteral("Abbrechen")),
                      findChild<QPushButton*>(QStringLiteral("B_Hilfe"))});
    // The number must not stay empty: its check runs whenever the keys
    // leave it.
    CheckOnEveryLeave(findChild<QLineEdit*>(QStringLiteral("Proband_nr")));
    // Tab goes through the person, the interview and the treatment as the
    // dialog's table lists them, whatever column a control stands in; a
    // radio button stands for its group.
    SetTabOrder({"Name_Proband", "Vorname", "Geburtstag", "Geburtsort", "Prob_m", "Proband_nr", "Prob_non",
                 "Prob_trans", "Adresse_Proband", "Tel_Proband", "eMail_Proband", "Todesjahr", "Num_Vorgespraeche",
                 "Num_Befr", "Datum", "P_Setting", "P_Ort", "P_Delikt", "P_Form", "Bearbeiter", "Ther_m", "Ther_n",
                 "Ther_t", "Panel_Fallstatistik", "FS_Oeffnen", "Stammdaten_OK", "Abbrechen", "B_Hilfe"});
    // The widgets were made with captions at most; this brings in the rest of the model's state
    // and the caption for the present purpose.
    SyncFromModel();
}

TStammData::~TStammData() = default;

void TStammData::FocusFirstEditableField()
{
    // In the order of the form; the interview date never comes first, since
    // entering it while it is empty puts today's date in.
    for (const char* name : {"Name_Proband", "Vorname", "Geburtstag", "Geburtsort", "Proband_nr", "Adresse_Proband"}) {
        auto* edit = findChild<QLineEdit*>(QString::fromUtf8(name));
        // Both tests are relative to the dialog, so they give the right answer even while the
        // dialog itself is not yet on screen, when isVisible would be false for every field.
        if (edit && edit->isEnabledTo(this) && edit->isVisibleTo(this)) {
            edit->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void TStammData::SyncFromModel()
{
    SyncWidgetsFromModel(*this, StammDataModel());
    setWindowTitle(zv::ToQt(MasterDataCaption()));
}

int TStammData::ShowModal()
{
    // Must come before the base call, which returns only after the modal dialog has ended.
    NoteMasterDataOpening();
    return TZvDialog::ShowModal();
}

// Notes the purpose anew at each call. ShowAgainAfterClientMode therefore calls the base class's
// Show directly, so that the purpose taken back is not overwritten.
void TStammData::Show()
{
    NoteMasterDataOpening();
    TZvDialog::Show();
}

bool TStammData::PutAsideForClientMode()
{
    // Comes before Close, so that the typed input is already kept elsewhere when the dialog leaves
    // the screen.
    PutMasterDataAside();
    Close();
    return true;
}

void TStammData::ShowAgainAfterClientMode()
{
    // Shown for what it was shown for before, not for the flags of now.
    if (TakeBackMasterDataPutAside()) TZvDialog::Show();
}

bool TStammData::HoldsTypedInput() const { return MasterDataHoldsTypedInput(); }

// Tells whether the case in hand may be replaced: true at once when no typed input depends on it,
// which includes a new client's input.
bool TStammData::LetGoOfCase(TCaseBond)
{
    if (!MasterDataInputOfCaseInHand()) return true;
    // Put aside for client mode, its question waits for the usage code, and
    // so does the change.
    if (!isVisible()) return false;
    reject();
    // Whether the cancel went through is read from the input itself: if it is still held, the
    // dialog was kept and the case must stay.
    return !MasterDataHoldsTypedInput();
}

void TStammData::BeforeShow(bool)
{
    // A request left over from an earlier showing would make AfterClick close the dialog at the
    // first click.
    MasterDataCloseRequested = false;
    FocusFirstEditableField();
}

void TStammData::CancelClick()
{
    stammdata::AbbrechenClick();
    AfterClick();
}

namespace {

// The inputs each label of a required field stands for, in the order of Tab.
struct TLabelledInputs {
    const char* Label;
    // The list does not own its elements. They stay valid here because the table is initialised at
    // namespace scope; a row filled from a function's local list would be left dangling.
    std::initializer_list<const char*> Inputs;
};

// The order of the rows decides which of several refused fields gets the focus. The therapist's
// sex has no label of its own, so the colour of its panel is tested instead. Prob_non, Prob_trans,
// Ther_n and Ther_t are not listed and so are not chosen for the focus.
const TLabelledInputs kRequiredInputs[] = {
    {"Label_Name", {"Name_Proband"}},
    {"Label_Vorname", {"Vorname"}},
    {"Label_Geb", {"Geburtstag"}},
    {"Label_Gebort", {"Geburtsort"}},
    {"Label_Geschlecht", {"Prob_m", "Prob_w", "Prob_d"}},
    {"Label_Probandnr", {"Proband_nr"}},
    {"Label_Adresse", {"Adresse_Proband"}},
    {"Label_Telefon", {"Tel_Proband"}},
    {"Label_eMail", {"eMail_Proband"}},
    {"L_Vorgespraeche", {"Num_Vorgespraeche"}},
    {"Label_Anamnum", {"Num_Befr"}},
    {"Label_Datum", {"Datum"}},
    {"L_Setting", {"RB_ambulant", "RB_stationaer"}},
    {"L_Ort", {"RB_Ort_1", "RB_Ort_2", "RB_Ort_3", "RB_Ort_4", "RB_Ort_5", "RB_Ort_6", "RB_Ort_7", "RB_Ort_8",
               "RB_Ort_9", "RB_Ort_10", "RB_Ort_11", "RB_Ort_12", "RB_Ort_13", "RB_Ort_14", "RB_Ort_15"}},
    {"L_Delikt", {"RB_Gewalt", "RB_Sex", "RB_sonstige", "RB_non"}},
    {"L_Form", {"RB_Einzel", "RB_Grundstufe", "RB_Aufbaustufe", "RB_Angehoerige", "RB_Sonst", "RB_Ende",
                "RB_Katamnese", "RB_KG"}},
    {"Label_Bearbeiter", {"Bearbeiter"}},
    {"P_Geschlecht_Therapeut", {"Ther_m", "Ther_w", "Ther_d"}},
    {"Label_Fallstatistik", {"Fallstat_ja", "Fallstat_nein"}},
};

} // namespace

// Finds the refused field by the red colour in the model, taking the first red row that has a
// usable input. Returns false, with the focus unchanged, when there is none.
bool TStammData::FocusRefusal()
{
    const TFormModel& m = StammDataModel();
    for (const TLabelledInputs& row : kRequiredInputs) {
        if (!m.Has(row.Label) || m[row.Label].Color != FormColorRed) continue;
        QWidget* first = nullptr;
        for (const char* name : row.Inputs) {
            auto* input = findChild<QWidget*>(QString::fromLatin1(name));
            if (input == nullptr || !input->isVisibleTo(this) || !input->isEnabled()) continue;
            // The first usable input is the fallback and a ticked one replaces it. With L_Setting
            // red and nothing ticked the focus goes to RB_ambulant; with RB_stationaer ticked it
            // goes there.
            if (first == nullptr || (m.Has(name) && m[name].Checked)) first = input;
        }
        // A red label whose inputs are all hidden or locked cannot take the focus, so the search
        // goes on to the next red row.
        if (first == nullptr) continue;
        FocusRefusedControl(*first);
        return true;
    }
    return false;
}

void TStammData::EditingDone(const std::string& control)
{
    // On the way to "Abbrechen" or help the field's check is skipped, so a half-typed value does
    // not get in the way of leaving.
    if (FocusOnButtonWithoutFieldValue()) return;
    if (control == "Geburtstag") GeburtstagEditingDone();
    else if (control == "Datum") DatumEditingDone();
    else if (control == "Todesjahr") TodesjahrEditingDone();
    else if (control == "Proband_nr") Proband_nrEditingDone();
    else if (control == "Num_Befr") Num_BefrEditingDone();
    else CopyEditIntoCurrentCase(control);
    // Needed after each check, since a handler works on the model and its changes would otherwise
    // not show.
    SyncFromModel();
}

void TStammData::Entered(const std::string& control)
{
    if (control != "Datum") return;
    DatumEnter();
    SyncFromModel();
}

void TStammData::Clicked(const std::string& control)
{
    if (control == "Stammdaten_OK") {
        // The result is not needed here: a finished save asks for closing through
        // MasterDataCloseRequested, and the red labels of a refused one reach the screen with the
        // sync in AfterClick.
        Stammdaten_OKClick();
    } else if (control == "Abbrechen") {
        // The user's cancel, as Escape and the close box.
        reject();
        // Leaves out AfterClick, since reject settles by itself whether the dialog closes.
        return;
    } else if (control == "B_Hilfe") {
        ShowHelpTopic(1);
    } else {
        MasterDataClick(control);
    }
    AfterClick();
}

void TStammData::AfterClick()
{
    if (MasterDataCloseRequested) {
        // Cleared before closing, so that one request closes the dialog once.
        MasterDataCloseRequested = false;
        Close();
    }
    SyncFromModel();
}

void TStammData::ContextHelp(const std::string& control)
{
    const std::string text = MasterDataContextHelp(control);
    // A control without a help text gives an empty string, and no empty message box appears.
    if (!text.empty()) zv::ShowMessage(text);
}
