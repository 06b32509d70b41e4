/*
 * Keeps the report window's state in one form model and runs the window's commands on it by
 * control name, without touching a widget. The opening command adapts the model, builds the text
 * and then shows the window modally. While it is open, a click on an addressee or block box builds
 * the text again from the open interview. The build call is passed only the interview, so the
 * model has to hold the new choice before a click is handed on.
 */
#include "documentation/report_window.h"

#include <system_error>

#include "casedata/catalogue/label_tables.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "casewindow/case_window.h"
#include "documentation/report_saving.h"
#include "forms/window_registry.h"
#include "help/help_table.h"
#include "platform/ui_services.h"
#include "shell/access_control.h"

namespace {

using K = TControlKind;

constexpr const char* kAddresseeGroup = "Adressat";
constexpr int kAddresseeTops[5] = {40, 64, 88, 112, 136};
// The rows are 25 apart, and SetupReportAddressees closes the gap by that same step; change both
// together.
constexpr int kBlockTops[ReportBlockCount] = {200, 225, 250, 275, 300, 325, 350, 375};
// One index picks the caption, the top and the name in ReportBlockBoxes, so all three lists must
// keep the same order.
constexpr const char* kBlockCaptions[ReportBlockCount] = {
    "Setting", "Anamnese", "Tests und Checks", "Delinquenz", "Prognose", "Verlauf", "Therapieplan", "Beendigung"};
// The four boxes below "Delinquenz", which close up when it is hidden.
constexpr int kFirstMovedBlock = BlockPrognosis;

std::string AddresseeName(int k) { return "RB_" + std::to_string(k); }

TFormModel BuildModel()
{
    TFormModel m;
    auto add = [&m](const std::string& name, K kind, const std::string& text, int top, const std::string& group = {}) {
        m.Add(name, kind, text, group);
        m[name].Top = top;
    };
    add("Bericht_Anzeige", K::Edit, "", 33);
    add("L_Adressat", K::Label, "Adressat", 16);
    m["L_Adressat"].TextColor = ReportWindowLabelColour;
    for (int k = 1; k <= 5; ++k) add(AddresseeName(k), K::RadioButton, "", kAddresseeTops[k - 1], kAddresseeGroup);
    add("L_Bausteine", K::Label, "Textbausteine", 176);
    m["L_Bausteine"].TextColor = ReportWindowLabelColour;
    for (int b = 0; b < ReportBlockCount; ++b) add(ReportBlockBoxes[b], K::CheckBox, kBlockCaptions[b], kBlockTops[b]);
    add("B_Hilfe", K::Button, "Hilfe", 424);
    add("Speichern", K::Button, "Speichern", 464);
    add("Beenden", K::Button, "Beenden", 501);
    return m;
}

// Built on first use. A reset assigns into this same object, so references handed out by
// BerichtModel stay valid.
TFormModel& Model()
{
    static TFormModel model = BuildModel();
    return model;
}

bool IsBlockBox(const std::string& control)
{
    for (const char* box : ReportBlockBoxes)
        if (control == box) return true;
    return false;
}

} // namespace

TFormModel& BerichtModel() { return Model(); }

// The addressee captions are empty again afterwards, until SetupReportAddressees fills them in.
void ResetReportWindowModel()
{
    Model() = BuildModel();
    ReportWindowCaption = ReportWindowDesignCaption;
}

// Addressee stays 0 when no radio is ticked; otherwise the loop ends at the first ticked one.
TReportSelection ReportSelectionOfWindow()
{
    const TFormModel& m = Model();
    TReportSelection selection;
    for (int k = 1; k <= 5 && selection.Addressee == 0; ++k)
        if (m[AddresseeName(k)].Checked) selection.Addressee = k;
    for (int b = 0; b < ReportBlockCount; ++b) selection.Blocks[static_cast<std::size_t>(b)] = m[ReportBlockBoxes[b]].Checked;
    return selection;
}

std::filesystem::path ReportTemporaryPath() { return CurrentFolder / ReportTemporaryFileName; }

// --- opening ---------------------------------------------------------------------------------

void SetupReportAddressees()
{
    TFormModel& m = Model();
    for (int k = 1; k <= 5; ++k) m[AddresseeName(k)].Text = ReportAddressees[k];
    TControlState& offence = m[ReportBlockBoxes[BlockOffence]];
    offence.Visible = CriminalityOptionFlag;
    // Hiding alone is not enough: ReportSelectionOfWindow reads the tick and not the visibility,
    // so a hidden ticked box would still select its block.
    if (!CriminalityOptionFlag) offence.Checked = false;
    // Without the offence box the boxes below it move up into its place.
    const int shift = CriminalityOptionFlag ? 0 : 25;
    // Counts from the design tops and not the current ones, so repeated openings do not add up:
    // "Prognose" goes from 300 to 275 each time.
    for (int b = kFirstMovedBlock; b < ReportBlockCount; ++b) m[ReportBlockBoxes[b]].Top = kBlockTops[b] - shift;
}

// The order matters: the open client is checked before the interview is indexed, and the setup may
// untick "Delinquenz", so it comes before the build.
void RunReportsCommand()
{
    LeaveClientMode();
    FactCheckModeFlag = false;
    if (ClientModeFlag || !ClientIsOpen()) return;
    SetupReportAddressees();
    BuildReportText(Interviews[CurrentInterviewIndex]);
    Windows().ShowModal(TWindowId::Report);
    // The text holds the client's personal data: it goes when the window
    // has closed, whichever way it was closed.
    if (!Windows().IsShown(TWindowId::Report)) {
        std::error_code ignored;
        std::filesystem::remove(ReportTemporaryPath(), ignored);
    }
}

void InstallReportsCommand() { CaseWindowLinks().BerichteClick = &RunReportsCommand; }

// --- handlers -----------------------------------------------------------------------------

namespace bericht {

void CB_SettingChange()
{
    if (ClientIsOpen()) BuildReportText(Interviews[CurrentInterviewIndex]);
}

void SpeichernClick() { SaveReport(); }

void BeendenClick()
{
    // The error code keeps a failed removal from throwing, so the window closes anyway.
    // RunReportsCommand removes the file again later, which does no harm when it is gone.
    std::error_code ignored;
    std::filesystem::remove(ReportTemporaryPath(), ignored);
    Windows().Close(TWindowId::Report);
}

void B_HilfeClick()
{
    // The help window is reached through the case window, which opens this one.
    if (CaseWindowLinks().OpenHelpTopic) CaseWindowLinks().OpenHelpTopic(ReportHelpTopic);
}

void Bericht_AnzeigeContextPopup() { zv::ShowMessage(HelpTable[ReportHelpTopic][1]); }
void L_AdressatContextPopup() { zv::ShowMessage(HelpTable[ReportHelpTopic][2]); }
void L_BausteineContextPopup() { zv::ShowMessage(HelpTable[ReportHelpTopic][3]); }

} // namespace bericht

void ReportWindowClick(const std::string& control)
{
    using namespace bericht;
    // The prefix must stand at the start and the model must know the name, so "RB_9" matches no
    // branch and does nothing.
    if ((control.rfind("RB_", 0) == 0 && Model().Has(control)) || IsBlockBox(control)) CB_SettingChange();
    else if (control == "Speichern") SpeichernClick();
    else if (control == "Beenden") BeendenClick();
    else if (control == "B_Hilfe") B_HilfeClick();
}

void ReportWindowContextPopup(const std::string& control)
{
    using namespace bericht;
    if (control == "Bericht_Anzeige") Bericht_AnzeigeContextPopup();
    else if (control == "L_Adressat") L_AdressatContextPopup();
    else if (control == "L_Bausteine") L_BausteineContextPopup();
}
