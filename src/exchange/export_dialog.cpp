/*
 * Keeps the state of the export dialog in one static model and answers the questions an export run
 * has about it. BuildModel lays the controls down once, PrepareExportDialog refreshes captions and
 * progress before each showing, and ApplyExportLayout opens or closes the two extra boxes to match
 * the ticks. ReadExportTopicChoices then carries the topic ticks into the globals
 * ExportTopicChoice and ExportRelapseFlag, which has to happen before the item columns are built
 * from them.
 */
#include "exchange/export_dialog.h"

#include "casedata/casefile/case_folder.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "exchange/designed_controls.h"
#include "forms/window_registry.h"

namespace {

constexpr std::int32_t ClosedHeight = 244;
constexpr std::int32_t ReferenceBoxTop = 244;
// With both boxes open the topic box starts 2 units below the 330 at which the reference box alone
// ends.
constexpr std::int32_t TopicBoxTopBelowReference = 332;
constexpr std::int32_t TopicBoxTopAlone = 244;

// The controls as designed, in the order of the form.
constexpr TDesignedControl DesignControls[] = {
    {"P_Exportdaten", TControlKind::Panel, "Exportdaten", ""},
    {"L_Tests", TControlKind::Label, "Tests", ""},
    {"CB_RDQ_Tests", TControlKind::CheckBox, "RDQ", ""},
    {"CB_SBW", TControlKind::CheckBox, "DEA, SBW", ""},
    {"CB_DIM", TControlKind::CheckBox, "DIM", ""},
    {"CB_SSW", TControlKind::CheckBox, "SSW", ""},
    {"L_Anam", TControlKind::Label, "Anamnese", ""},
    {"CB_RDQ_Anam_SB", TControlKind::CheckBox, "RDQ SB", ""},
    {"CB_RDQ_Anam_FB", TControlKind::CheckBox, "RDQ FB", ""},
    {"CB_Item", TControlKind::CheckBox, "Item-Rohwerte", ""},
    {"CB_Item_RD", TControlKind::CheckBox, "Item-RD-Werte", ""},
    {"CB_SYN", TControlKind::CheckBox, "Syn kompakt", ""},
    {"L_Prognose", TControlKind::Label, "Prognose", ""},
    {"CB_Risiko_SB", TControlKind::CheckBox, "Risiko SB", ""},
    {"CB_Risiko_FB", TControlKind::CheckBox, "Risiko FB", ""},
    {"CB_Risikoitems_SB", TControlKind::CheckBox, "Risiko-Items SB", ""},
    {"CB_Risikoitems_FB", TControlKind::CheckBox, "Risiko-Items FB", ""},
    {"P_Exportformat", TControlKind::Panel, "Exportformat", ""},
    {"RB_Dorak", TControlKind::RadioButton, "itm (DORAK)", "Exportformat"},
    {"RB_Zeilen", TControlKind::RadioButton, "csv (Zeilen, Excel)", "Exportformat"},
    {"RB_Spalten", TControlKind::RadioButton, "csv (Spalten, SPSS)", "Exportformat"},
    {"P_Befrnum", TControlKind::Panel, "Befragungsnummern", ""},
    {"L_Befr_min", TControlKind::Label, "von", ""},
    {"Befr_min_str", TControlKind::Edit, "", ""},
    {"L_Befr_max", TControlKind::Label, "bis", ""},
    {"Befr_max_str", TControlKind::Edit, "", ""},
    {ReferenceTestBoxName, TControlKind::Panel,
     "Spezifikation: Wählen Sie einen Test als Referenz für den DORAK-Export aus:", ""},
    {ExportTopicsBoxName, TControlKind::Panel, "Spezifikation: Wählen Sie Anamnese-Themen für den Export aus:", ""},
    {"Abbrechen", TControlKind::Button, "Abbrechen", ""},
    {"Hilfe", TControlKind::Button, "Hilfe", ""},
    {"OK", TControlKind::Button, "Start", ""},
    {"Info", TControlKind::Label, "", ""},
};

// The repeated buttons are added right after their box, which keeps the order of the form. The
// reference tests have a radio group of their own, so choosing a test does not compete with the
// choice of the export format.
TExportDialogModel BuildModel()
{
    TExportDialogModel model;
    TFormModel& m = model.Controls;
    for (const TDesignedControl& c : DesignControls) {
        AddDesignedControl(m, c);
        // The reference tests and the topics follow their boxes.
        if (std::string(c.Name) == ReferenceTestBoxName)
            for (int k = 1; k <= ExportReferenceTestCount; ++k)
                m.Add(ReferenceTestButton(k), TControlKind::RadioButton, "", "Referenztest");
        if (std::string(c.Name) == ExportTopicsBoxName)
            for (int k = 1; k <= ExportTopicBoxCount; ++k) m.Add(TopicBox(k), TControlKind::CheckBox);
    }
    m[ReferenceTestBoxName].Visible = false;
    m[ReferenceTestBoxName].Top = ReferenceBoxTop;
    m[ExportTopicsBoxName].Visible = false;
    m[ExportTopicsBoxName].Top = TopicBoxTopBelowReference;
    return model;
}

} // namespace

// Built on the first call and then shared, so ticks set through the returned reference are seen by
// the other functions here.
TExportDialogModel& DatenexportModel()
{
    static TExportDialogModel model = BuildModel();
    return model;
}

// Assigns into the same static object, so a reference to the model taken earlier stays valid,
// while all ticks and texts return to the design.
void ResetExportDialogModel() { DatenexportModel() = BuildModel(); }

std::string ReferenceTestButton(int k) { return "RB_" + std::to_string(k); }
std::string TopicBox(int k) { return "CB_" + std::to_string(k); }

// Refreshes captions, progress and the closed layout but leaves the Checked states as they are.
// The captions come from the catalogue, so it must be loaded by then.
void PrepareExportDialog()
{
    TExportDialogModel& model = DatenexportModel();
    TFormModel& m = model.Controls;
    m[ReferenceTestBoxName].Visible = false;
    m[ExportTopicsBoxName].Visible = false;
    model.Height = ClosedHeight;
    m["Info"].Text = "0 von " + std::to_string(CountInterviewFiles());
    model.Progress = 0;
    for (int k = 1; k <= ExportReferenceTestCount; ++k) m[ReferenceTestButton(k)].Text = TestDisplayCodes[k];
    for (int k = 1; k <= 25; ++k) m[TopicBox(k)].Text = TopicCodes[k];
    // From here box number and topic number part: box 26 stands for topic 29, box 27 for no topic
    // at all and box 28 for topic 0. ReadExportTopicChoices has to use the same mapping, or a
    // caption would select the wrong data.
    m[TopicBox(26)].Text = TopicCodes[29];
    m[TopicBox(27)].Text = "Rückfall";
    m[TopicBox(28)].Text = "Stamm";
}

void ShowExportDialog()
{
    PrepareExportDialog();
    Windows().ShowModal(TWindowId::DataExport);
}

bool ItemBoxTicked()
{
    const TFormModel& m = DatenexportModel().Controls;
    return m["CB_Item"].Checked || m["CB_Item_RD"].Checked;
}

// Tests are numbered from 1, so 0 is free to mean that none is chosen.
std::int32_t ChosenReferenceTest()
{
    const TFormModel& m = DatenexportModel().Controls;
    for (int k = 1; k <= ExportReferenceTestCount; ++k)
        if (m[ReferenceTestButton(k)].Checked) return k;
    return 0;
}

// Works from the current ticks alone, so it can be called after any change. The topic box always
// takes 136 units: 332 + 136 = 468 below the reference box, 244 + 136 = 380 on its own.
void ApplyExportLayout()
{
    TExportDialogModel& model = DatenexportModel();
    TFormModel& m = model.Controls;
    const bool dorak = m["RB_Dorak"].Checked;
    const bool items = ItemBoxTicked();
    m[ReferenceTestBoxName].Visible = dorak;
    m[ExportTopicsBoxName].Visible = items;
    if (dorak && items) {
        m[ExportTopicsBoxName].Top = TopicBoxTopBelowReference;
        model.Height = 468;
    } else if (dorak) {
        // The topic box is hidden in this case; its position is set all the same, ready for an
        // item box being ticked.
        m[ExportTopicsBoxName].Top = TopicBoxTopBelowReference;
        model.Height = 330;
    } else if (items) {
        m[ExportTopicsBoxName].Top = TopicBoxTopAlone;
        model.Height = 380;
    } else {
        model.Height = ClosedHeight;
    }
}

// The ticks count even while the topic box is hidden, as the item boxes are not consulted here.
void ReadExportTopicChoices()
{
    const TFormModel& m = DatenexportModel().Controls;
    // Clearing first removes the marks of an earlier run, since the lines below only ever set
    // marks.
    FillAll(ExportTopicChoice, Byte{0});
    for (int k = 1; k <= 25; ++k)
        if (m[TopicBox(k)].Checked) ExportTopicChoice[k] = 1;
    if (m[TopicBox(26)].Checked) ExportTopicChoice[29] = 1;
    // Relapse is a flag of its own and is assigned either way, so an unticked box also resets it.
    ExportRelapseFlag = m[TopicBox(27)].Checked;
    if (m[TopicBox(28)].Checked) ExportTopicChoice[0] = 1;
}
