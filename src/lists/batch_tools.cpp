/*
 * Owns the batch-tool window's control table and its one model, sets the model up for the modes,
 * and wraps the runs behind the start buttons. ResetBatchToolLayout restores visibility and width,
 * a set-up then fills in texts and the start button, and the window is shown. A click enters a
 * batchtool handler, whose TBatchRun holds the wait cursor while the work runs. SetBatchInfo and
 * SetBatchResults change the model alone; the window follows when ShowBatchToolState syncs it.
 */
#include "lists/batch_tools.h"

#include <array>
#include <cmath>

#include "casedata/casefile/case_folder.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "forms/window_registry.h"
#include "lists/case_assignment.h"
#include "lists/case_contacts.h"
#include "lists/case_table.h"
#include "lists/completeness_protocol.h"
#include "lists/rename_anonymise.h"
#include "shell/form_links.h"

namespace {

constexpr std::array<const char*, 8> InitialInfoCaptions = {
    "Anamnese",        "Tests",      "Fallstatistiken",  "Therapieverläufe",
    "Fehlercheck",     "Fremdbilder", "Terminprotokolle", "Therapiepläne"};
constexpr std::array<std::int32_t, 8> RowTops = {91, 116, 140, 164, 188, 212, 236, 260};
constexpr std::array<const char*, 5> StartButtons = {"Start_vollstaendig", "Start_Fallzuordnung", "Start_Katamliste",
                                                      "Start_Umbenennen", "Start_Anonymisieren"};

std::string RowName(const char* stem, int row) { return std::string(stem) + std::to_string(row); }

std::vector<TBatchToolControl> MakeControls()
{
    std::vector<TBatchToolControl> controls = {
        {"Fortschritt_Anzeige", TControlKind::Label, 32, 24, 61, 20, "Fortschritt"},
        {"ProgressBar", TControlKind::Panel, 159, 24, 193, 20, ""},
        {"Info_Anzeige", TControlKind::Label, 32, 60, 24, 20, "Info"},
    };
    // Static, so the c_str() pointers handed to the table stay valid after the return. All sixteen
    // names are set before the first pointer is taken: r = 1 fills slots 0 and 8, r = 8 fills 7
    // and 15.
    static std::array<std::string, 16> rowNames;
    for (int r = 1; r <= 8; ++r) {
        rowNames[r - 1] = RowName("L_Info_", r);
        rowNames[r + 7] = RowName("L_Erg_", r);
    }
    // The captions go in before the first result: the form finds the widest caption and moves the
    // results in a single pass over this order. Width 0 sizes a label to its text.
    for (int r = 1; r <= 8; ++r)
        controls.push_back({rowNames[r - 1].c_str(), TControlKind::Label, 44, RowTops[r - 1], 0, 20,
                            InitialInfoCaptions[r - 1]});
    for (int r = 1; r <= 8; ++r)
        controls.push_back({rowNames[r + 7].c_str(), TControlKind::Label, 340, RowTops[r - 1], 0, 20, "--"});
    controls.push_back({"Ergebnisse", TControlKind::Edit, 397, 24, 307, 306, "Ergebnisse"});
    controls.push_back({"Startzeichen", TControlKind::Edit, 248, 88, 80, 23, ""});
    controls.push_back({"Startzahl", TControlKind::Edit, 248, 113, 80, 23, ""});
    // Same order as StartButtons. The buttons lie over one another, so at most one should be shown
    // at a time.
    constexpr std::array<std::int32_t, 5> lefts = {240, 238, 232, 230, 232};
    for (std::size_t b = 0; b < StartButtons.size(); ++b)
        controls.push_back({StartButtons[b], TControlKind::Button, lefts[b], 304, 112, 26, "Start"});
    controls.push_back({"Abbrechen", TControlKind::Button, 32, 304, 80, 26, "Abbrechen"});
    controls.push_back({"B_Hilfe", TControlKind::Button, 144, 304, 0, 26, "Hilfe"});
    return controls;
}

// Works on the model passed in and must not call VollstaendigkeitpruefenModel(): it also runs
// inside that function's static initialiser, where a second entry is undefined behaviour.
void InitialState(TBatchToolModel& m)
{
    m = TBatchToolModel{};
    m.Caption = BatchToolInitialCaption;
    for (const TBatchToolControl& c : BatchToolControls()) m.Controls.Add(c.Name, c.Kind, c.Caption);
    for (const char* edit : {"Startzeichen", "Startzahl"}) m.Controls[edit].Visible = false;
    // Each mode shows its own start button.
    for (const char* button : StartButtons) m.Controls[button].Visible = false;
    m.Results = "Ergebnisse";
}

// The set-ups of the three modes that the main menu opens modally; applied
// by one routine (ApplyModeSetup) on the start every mode shares
// (StartBatchToolMode).
struct TModeSetup {
    const char* Caption;
    const char* StartButton;
    // Null entries are skipped. Start_Anonymisieren is in none of the set-ups' lists, so hiding it
    // is left to ResetBatchToolLayout.
    std::array<const char*, 3> HiddenStartButtons;
    // The last character decides the display: after a percent sign SetBatchProgress writes the
    // number, so "%" can turn into "37%", while "0 Fälle" stays until it is set elsewhere.
    const char* ProgressText;
    const char* InfoText;
    std::array<const char*, 5> InfoCaptions;
    bool RowsSixToEight;      // L_Info_6..8 and L_Erg_6..8 shown; else hidden
    bool ResultRowsOneToFive; // L_Erg_1..5 shown; else hidden
    bool SetsStatisticsYear;
    bool NarrowWithoutMemo;   // width 396; Ergebnisse, Startzeichen, Startzahl hidden
};

const TModeSetup CompletenessSetup = {
    "Vollständigkeit der Befragungen prüfen", "Start_vollstaendig",
    {"Start_Katamliste", "Start_Fallzuordnung", "Start_Umbenennen"}, "0%", " Zelvarion-Befragungen zu prüfen!",
    {"Anamnese", "Tests", "Angaben zum Fall", "Therapieverläufe", "Fehlerchecks"}, true, true, false, false};
const TModeSetup CaseAssignmentSetup = {
    "Fallzuordnung prüfen", "Start_Fallzuordnung",
    {"Start_vollstaendig", "Start_Umbenennen", "Start_Katamliste"}, "0 Fälle", " Zelvarion-Befragungen zu prüfen!",
    {"Mehrere ZELVARION-Nr. für einen Klient", "Mehrere Klienten mit einer ZELVARION-Nr.",
     "Mehrfach dieselbe Befragungs-Nummer", "Mehrfache Beendigungen", "Fehlende Befragungen"},
    false, true, true, false};
// Names no buttons to hide, so it counts on ResetBatchToolLayout having hidden those of an earlier
// mode.
const TModeSetup FollowUpListSetup = {
    "Katamneseliste erstellen", "Start_Katamliste", {nullptr, nullptr, nullptr}, "%",
    " Zelvarion-Befragungen zu lesen!",
    {"- ZV-Nr.", "- Name, Adressen", "- Geburtsdatum, -ort", "- Beginn, Beendigung", "- Nachbefragungen"},
    false, false, false, true};

void ApplyModeSetup(const TModeSetup& setup)
{
    FolderCaseFileCount = CountInterviewFiles();
    // Has to come before the texts below, which it would overwrite with the initial captions and
    // "0%". Rows 6 to 8 keep those captions, since a set-up brings only five.
    StartBatchToolMode();
    TBatchToolModel& m = VollstaendigkeitpruefenModel();
    m.Caption = setup.Caption;
    if (setup.SetsStatisticsYear) StatisticsYear = TodayYear;
    if (setup.NarrowWithoutMemo) {
        m.Width = 396;
        for (const char* name : {"Ergebnisse", "Startzeichen", "Startzahl"}) m.Controls[name].Visible = false;
    }
    TControlState& start = m.Controls[setup.StartButton];
    start.Visible = true;
    start.Enabled = FolderCaseFileCount > 0;
    for (const char* hidden : setup.HiddenStartButtons)
        if (hidden) m.Controls[hidden].Visible = false;
    m.Controls["Fortschritt_Anzeige"].Text = setup.ProgressText;
    m.Controls["Info_Anzeige"].Text = std::to_string(FolderCaseFileCount) + setup.InfoText;
    for (int r = 1; r <= 5; ++r) {
        m.Controls[RowName("L_Info_", r)].Text = setup.InfoCaptions[r - 1];
        m.Controls[RowName("L_Erg_", r)].Visible = setup.ResultRowsOneToFive;
    }
    for (int r = 6; r <= 8; ++r)
        m.Controls[RowName("L_Info_", r)].Visible = m.Controls[RowName("L_Erg_", r)].Visible = setup.RowsSixToEight;
}

} // namespace

const std::vector<TBatchToolControl>& BatchToolControls()
{
    static const std::vector<TBatchToolControl> controls = MakeControls();
    return controls;
}

TBatchToolModel& VollstaendigkeitpruefenModel()
{
    // Never deleted, so the reference stays valid even for destructors that run at program exit.
    static TBatchToolModel* model = [] {
        auto* m = new TBatchToolModel();
        InitialState(*m);
        return m;
    }();
    return *model;
}

void ResetVollstaendigkeitpruefenModel() { InitialState(VollstaendigkeitpruefenModel()); }

TBatchRun::TBatchRun() : followUpList(FollowUpListModeFlag), anonymise(AnonymiseModeFlag)
{
    if (!Granted()) return;
    VollstaendigkeitpruefenModel().BusyCursor = true;
    ShowBatchToolState();
}

// Undoes changes made to the mode flags during the run, granted or not, then takes a granted run's
// wait cursor away. As a destructor it does so on an early return or an exception too.
TBatchRun::~TBatchRun()
{
    FollowUpListModeFlag = followUpList;
    AnonymiseModeFlag = anonymise;
    if (!Granted()) return;
    VollstaendigkeitpruefenModel().BusyCursor = false;
    ShowBatchToolState();
}

TControlState& BatchControl(const std::string& name) { return VollstaendigkeitpruefenModel().Controls[name]; }

void SetBatchInfo(const std::string& text) { BatchControl("Info_Anzeige").Text = text; }

// Carriage returns and one final line break are dropped: "A\r\nB\r\n" becomes "A\nB". The form
// compares this text with toPlainText(), which uses bare \n, so a leftover \r would make the two
// differ at each sync.
void SetBatchResults(const std::string& documentText)
{
    std::string text;
    text.reserve(documentText.size());
    for (char c : documentText)
        if (c != '\r') text += c;
    if (!text.empty() && text.back() == '\n') text.pop_back();
    VollstaendigkeitpruefenModel().Results = text;
}

void ShowListRunResult(const std::vector<std::string>& documentLines, bool written, std::int32_t cases)
{
    if (written) {
        SetBatchInfo("Ergebnisse im Ordner \"Listen\" gespeichert:");
        std::string text;
        for (const std::string& line : documentLines) text += line + "\n";
        SetBatchResults(text);
    } else {
        SetBatchInfo("Die Liste konnte nicht gespeichert werden!");
        // An earlier list must not stand under the failure message.
        VollstaendigkeitpruefenModel().Results.clear();
    }
    BatchControl("Fortschritt_Anzeige").Text = std::to_string(cases) + " Fälle";
    BatchControl("Abbrechen").Text = "Beenden";
    ShowBatchToolState();
}

void ShowOnlyStartButton(const std::string& name)
{
    for (const char* button : StartButtons) BatchControl(button).Visible = name == button;
}

// Writes the share done and syncs only on a change. 100.0 keeps the division from truncating: 1 of
// 3 gives 33, 2 of 3 gives 67, and 1 of 8, at 12.5, gives the even 12 in the default rounding
// mode. A total of 0 gives 0 instead of a division by zero.
void SetBatchProgress(std::int32_t done, std::int32_t total)
{
    const std::int32_t percent =
        total > 0 ? static_cast<std::int32_t>(std::nearbyint(100.0 * done / total)) : 0;
    TBatchToolModel& m = VollstaendigkeitpruefenModel();
    TControlState& progressText = m.Controls["Fortschritt_Anzeige"];
    const bool showsPercent = !progressText.Text.empty() && progressText.Text.back() == '%';
    const std::string text = showsPercent ? std::to_string(percent) + "%" : progressText.Text;
    // A sync repaints parts of the window, so calls that change nothing end here: counting one by
    // one through 1000 files, about ten calls share a percentage.
    if (percent == m.Progress && progressText.Text == text) return;
    m.Progress = percent;
    progressText.Text = text;
    ShowBatchToolState();
}

// Resets texts and progress only; visibility and width are ResetBatchToolLayout's part, and the
// window is not synced here.
void StartBatchToolMode()
{
    TBatchToolModel& m = VollstaendigkeitpruefenModel();
    for (int r = 1; r <= 8; ++r) {
        m.Controls[RowName("L_Info_", r)].Text = InitialInfoCaptions[r - 1];
        m.Controls[RowName("L_Erg_", r)].Text = "--";
    }
    m.Progress = 0;
    m.Controls["Fortschritt_Anzeige"].Text = "0%";
    m.Results.clear();
    m.Controls["Abbrechen"].Text = "Abbrechen";
}

std::string FilesText(std::int32_t n) { return std::to_string(n) + (n == 1 ? " Datei" : " Dateien"); }

void ShowBatchFilesDone(std::int32_t done, const char* what) { SetBatchInfo(FilesText(done) + " " + what + "!"); }

void ShowBatchToolState() { Windows().Sync(TWindowId::BatchTool); }

void ShowBatchToolModal() { Windows().ShowModal(TWindowId::BatchTool); }

void ShowBatchTool() { Windows().Show(TWindowId::BatchTool); }

// Leaves every start button hidden, so a set-up or ShowOnlyStartButton has to follow before a run
// can be started from the window. Texts and the Enabled state stay as they were.
void ResetBatchToolLayout()
{
    TBatchToolModel& m = VollstaendigkeitpruefenModel();
    m.Width = 740;
    m.Controls["Ergebnisse"].Visible = true;
    m.Controls["Startzeichen"].Visible = false;
    m.Controls["Startzahl"].Visible = false;
    for (int r = 1; r <= 8; ++r) {
        m.Controls[RowName("L_Info_", r)].Visible = true;
        m.Controls[RowName("L_Erg_", r)].Visible = true;
    }
    for (const char* button : StartButtons) m.Controls[button].Visible = false;
}

void SetupCompletenessMode() { ApplyModeSetup(CompletenessSetup); }
void SetupCaseAssignmentMode() { ApplyModeSetup(CaseAssignmentSetup); }
void SetupFollowUpListMode() { ApplyModeSetup(FollowUpListSetup); }

// The follow-up flag is asked first and wins if both are set; with neither, the help button does
// nothing.
std::optional<std::pair<std::int32_t, std::int32_t>> BatchToolHelpEntry()
{
    if (FollowUpListModeFlag) return std::pair<std::int32_t, std::int32_t>{13, 3};
    if (AnonymiseModeFlag) return std::pair<std::int32_t, std::int32_t>{15, 4};
    return std::nullopt;
}

namespace batchtool {

void AbbrechenClick()
{
    // State is cleared before the close, since a caller waiting in ShowBatchToolModal goes on once
    // the window has closed.
    CurrentFileName.clear();
    FollowUpListModeFlag = false;
    AnonymiseModeFlag = false;
    Windows().Close(TWindowId::BatchTool);
}

void Start_vollstaendigClick()
{
    // Named, so that it lives to the end of the function; an unnamed object would end the busy
    // state before the work began. The handlers below follow the same pattern.
    const TBatchRun run;
    if (!run.Granted()) return;
    if (FolderCaseFileCount > 0) WriteCompletenessProtocol(FolderCaseFileCount);
    else zv::ShowMessage("Keine Zelvarion Befragungen im Verzeichnis!");
}

void Start_FallzuordnungClick()
{
    const TBatchRun run;
    if (!run.Granted()) return;
    RunCaseAssignmentCheck();
}

void Start_KatamlisteClick()
{
    const TBatchRun run;
    if (!run.Granted()) return;
    RunFollowUpList();
}

void Start_UmbenennenClick()
{
    const TBatchRun run;
    if (!run.Granted()) return;
    // Uses the count stored earlier; nothing is counted anew here.
    RenameCaseFiles(FolderCaseFileCount);
}

void Start_AnonymisierenClick()
{
    const TBatchRun run;
    if (!run.Granted()) return;
    AnonymiseCaseFiles(FolderCaseFileCount);
}

} // namespace batchtool
