/*
 * Keeps one control model and one state record for the window and drives four research runs from
 * them. A set-up picks the mode's entry in a constant table, arranges the controls by it and shows
 * the window when case files were counted. The visible start button then holds a busy object for
 * the length of its handler, copies the paired-matching choices into the shared flags where the
 * run takes them, and calls the run. The runs report back by changing the model and the state,
 * which reach the window only with the next Sync. Since a run may let pending events in, the
 * handlers that start a run or close the window, and the set-ups, test Busy first.
 */
#include "research/groupstat_window.h"

#include <array>

#include "casedata/casefile/case_folder.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/model/run_state.h"
#include "forms/window_registry.h"
#include "platform/ui_services.h"
#include "research/correlation_run.h"
#include "research/effect_reports.h"
#include "research/effect_run.h"
#include "research/evaluation_run.h"
#include "research/means_run.h"
#include "shell/form_links.h"
#include "shell/shell_state.h"

namespace {

constexpr std::int32_t CutHeight = 214;    // the criteria row lies below the window
constexpr std::int32_t FullHeight = 300;   // the criteria row can be seen

constexpr const char* PairedMatchingHeading =
    "Kriterien für paired matching (Alter und Geschlecht werden immer geprüft)";

// The names must match the StartButton entries of the mode table letter for letter: a mode whose
// button is not listed here would show no start button at all.
const std::array<const char*, 4> StartButtons = {"Start", "Start_Summen", "Start_Effekte", "Start_Korrelationen"};

std::string CriterionBox(int k) { return "Krit_" + std::to_string(k); }

// One column of the mode table.
struct TModeColumn {
    TGroupstatMode Mode;
    const char* Caption;
    const char* StartButton;
    enum class Criteria : std::uint8_t { Hidden, PairedMatching, Correlation } CriteriaRow;
    bool ZvCode;
    bool Kurzform;           // shown
    // Ticks outlive a use of the window, so hiding the box alone would leave an earlier tick in
    // the model.
    bool UntickKurzform;
    bool Pairedmatch;
    bool Lbz;
    bool Hilfe;
    bool DevBar;             // Fortschritt_DEV and ProgressBar_DEV shown (and the bar set to 0)
    const char* MeaCaption;
    const char* DevCaption;  // nullptr: left as it is
};

using enum TGroupstatMode;
using Criteria = TModeColumn::Criteria;

// The entries are filled by position, and seven flags stand side by side, so a flag added or moved
// in TModeColumn must be moved in all four rows too; the compiler accepts a swap without a word.
constexpr TModeColumn ModeTable[] = {
    {Means, "ZELVARION Gruppenauswertung: Mittelwerte und Standardabweichungen", "Start", Criteria::Hidden,
     true, false, true, false, false, true, true, "Mittelwerte:", "Streuungen:"},
    {Evaluation, "ZELVARION Evaluation: Kriterienerfüllung, Verteilung und Signifikanz", "Start_Summen",
     Criteria::PairedMatching, false, false, false, true, false, false, false, "Summen:", nullptr},
    {EffectSizes, "ZELVARION Evaluation: Differenzen und Effektstärken", "Start_Effekte", Criteria::PairedMatching,
     false, true, false, true, false, false, true, "Mittelwerte:", "Streuungen:"},
    {Correlations, "ZELVARION Zusammenhänge: Korrelationen zwischen Anamnese, Tests und Prognosen",
     "Start_Korrelationen", Criteria::Correlation, false, true, false, false, true, false, true, "Mittelwerte:",
     "Kovariationen:"},
};

// The row is found by its Mode, not by its place in the table, so rows may be reordered, except
// that the first one also serves as the fallback.
const TModeColumn& ColumnOf(TGroupstatMode mode)
{
    for (const TModeColumn& column : ModeTable)
        if (column.Mode == mode) return column;
    return ModeTable[0];
}

// The correlation captions of boxes 1..10 (box 4 is hidden in that mode).
constexpr const char* CorrelationCaptions[] = {"Anamnese SB", "Anamnese FB", "Tests und Checks", "",
                                               "Prognose SB", "Prognose FB", "Beginn", "Ende", "Katam", "alle"};

// The names given here are the keys by which the handlers and the runs reach the controls. The
// captions are only the starting state; the set-ups overwrite many of them.
TFormModel BuildModel()
{
    TFormModel m;
    using K = TControlKind;
    m.Add("Fortschritt_MEA", K::Label, "Mittelwerte");
    m.Add("ProgressBar_MEA", K::Panel);
    m.Add("Fortschritt_DEV", K::Label, "Standardabweichungen");
    m.Add("ProgressBar_DEV", K::Panel);
    m.Add("Info", K::Label, "Info");
    m.Add("Pairedmatch", K::CheckBox, "Paired Matching");
    m.Add("Kurzform", K::CheckBox, "Kurzform (RDQ, Prog)");
    m.Add("pm_list", K::CheckBox, "Vorhandene PM-Liste nutzen");
    m.Add("ZV_Code", K::CheckBox, "auch als ZV Code speichern");
    m.Add("Abbrechen", K::Button, "Abbrechen");
    m.Add("Hilfe", K::Button, "Hilfe");
    for (const char* start : StartButtons) m.Add(start, K::Button, "Start");
    m.Add("Ergebnisse", K::Panel, "Ergebnisse");
    m.Add("L_BK", K::Label, "Bezugskriterien");
    m.Add("L_BZ", K::Label, "Befragungszeitpunkte");
    constexpr const char* design[] = {"Anam SB",          "Anam FB",     "Tests und Checks", "Tests und Checks",
                                      "Prognose SB",      "Prognose FB", "Beginn",           "Ende",
                                      "Katamnese",        "alle"};
    // Boxes count from 1 and the array from 0, so Krit_7 gets design[6], "Beginn".
    for (int k = 1; k <= 10; ++k) m.Add(CriterionBox(k), K::CheckBox, design[k - 1]);
    return m;
}

TFormModel& Model()
{
    // Built on first use, so callers need not care about the order in which global objects are set
    // up.
    static TFormModel model = BuildModel();
    return model;
}

TGroupstatWindowState& State()
{
    static TGroupstatWindowState state;
    return state;
}

bool PairedMatchingListExists() { return !FindCaseFiles(LiteralMask("pm_list.txt")).empty(); }

// Changes visibility only. Ticks stay, and the height is left to the caller, who must set it to
// match.
void HideCriteriaRow()
{
    TFormModel& m = Model();
    m["pm_list"].Visible = false;
    m["L_BK"].Visible = false;
    for (int k = 1; k <= 10; ++k) m[CriterionBox(k)].Visible = false;
}

// Steps 1 to 3 of the paired-matching rule: the heading, the boxes of the
// criteria that have a name, and "pm_list" where a stored list exists.
// Without a list "pm_list" is also unticked and the row stays in sight, so
// that nothing asks for a list that is not there.
void ShowPairedMatchingCriteria()
{
    TFormModel& m = Model();
    m["L_BK"].Visible = true;
    m["L_BK"].Text = PairedMatchingHeading;
    for (int k = 1; k <= 10; ++k) {
        TControlState& box = m[CriterionBox(k)];
        // The names lie one place further on than the boxes: box 1 shows entry 2 and box 10 shows
        // entry 11. TakePairedMatchingChoices uses the same shift, so the two must change
        // together.
        box.Text = PairedMatchingCriteria[k + 1];
        box.Visible = !box.Text.empty();
    }
    // With a list the height stays as the caller set it; only the branch without one forces the
    // full height.
    if (PairedMatchingListExists()) {
        m["pm_list"].Visible = true;
    } else {
        m["pm_list"].Visible = false;
        m["pm_list"].Checked = false;
        State().Height = FullHeight;
    }
}

// Starts from the hidden row and the cut height, so an unticked "Pairedmatch" needs nothing more.
// The tick may stem from an earlier use of the window, which is why a set-up has to look at it.
void ApplyPairedMatchingRule()
{
    TFormModel& m = Model();
    HideCriteriaRow();
    m["L_BZ"].Visible = false;
    State().Height = CutHeight;
    if (!m["Pairedmatch"].Checked) return;
    State().Height = FullHeight;
    ShowPairedMatchingCriteria();
}

void ShowCorrelationCriteria()
{
    TFormModel& m = Model();
    m["pm_list"].Visible = false;
    m["L_BK"].Visible = true;
    m["L_BK"].Text = "Bezugskriterien";
    for (int k = 1; k <= 10; ++k) {
        TControlState& box = m[CriterionBox(k)];
        // All ten boxes are set, shown ones included, because a paired-matching set-up may have
        // hidden those without a name.
        box.Visible = k != 4;
        if (k != 4) box.Text = CorrelationCaptions[k - 1];
    }
    State().Height = FullHeight;
}

// Step 3 of the set-up frame: height, visibility and the criteria row.
void ArrangeControls(const TModeColumn& column)
{
    TFormModel& m = Model();
    m["ZV_Code"].Visible = column.ZvCode;
    m["Kurzform"].Visible = column.Kurzform;
    if (column.UntickKurzform) m["Kurzform"].Checked = false;
    m["Pairedmatch"].Visible = column.Pairedmatch;
    m["L_BZ"].Visible = column.Lbz;
    m["Hilfe"].Visible = column.Hilfe;
    // Compared as strings, since two equal literals need not share an address.
    for (const char* start : StartButtons) m[start].Visible = std::string(start) == column.StartButton;
    m["Fortschritt_DEV"].Visible = column.DevBar;
    m["ProgressBar_DEV"].Visible = column.DevBar;
    // Each case also settles the height: 214 for a hidden row, 300 for correlations, and one of
    // the two by the tick for paired matching.
    switch (column.CriteriaRow) {
    case Criteria::Hidden:
        HideCriteriaRow();
        State().Height = CutHeight;
        break;
    case Criteria::PairedMatching: ApplyPairedMatchingRule(); break;
    case Criteria::Correlation: ShowCorrelationCriteria(); break;
    }
}

void EnableRunButtons(bool enabled)
{
    TFormModel& m = Model();
    for (const char* start : StartButtons) m[start].Enabled = enabled;
    m["Abbrechen"].Enabled = enabled;
}

// The shared set-up frame, by the mode's column of the mode table.
void SetUpWindow(TGroupstatMode mode)
{
    // A menu command can arrive while a run handles pending events; going on would rebuild the
    // catalogue and change the file count under that run.
    if (State().Busy) return;
    InitCatalogue();
    // The start handlers pass this count on as the run's total, so it is as old as the last
    // set-up.
    FolderCaseFileCount = CountInterviewFiles();
    const TModeColumn& column = ColumnOf(mode);
    State().Mode = mode;
    ArrangeControls(column);
    EnableRunButtons(true);
    // With an empty folder the mode and the arrangement have already changed, but captions, bars
    // and "Info" keep their old values and the window is not brought up.
    if (FolderCaseFileCount > 0) {
        TFormModel& m = Model();
        State().Caption = column.Caption;
        m["Abbrechen"].Text = "Abbrechen";
        m["Ergebnisse"].Text = "Ergebnisse";
        State().ProgressMEA = 0;
        if (column.DevBar) State().ProgressDEV = 0;
        m["Fortschritt_MEA"].Text = column.MeaCaption;
        if (column.DevCaption != nullptr) m["Fortschritt_DEV"].Text = column.DevCaption;
        m["Info"].Text = std::to_string(FolderCaseFileCount) + " Befragungen auszuwerten...";
        Windows().Show(TWindowId::Groupstat);
    }
    Windows().Sync(TWindowId::Groupstat);
}

// Marks the window busy for the life of a run: the start buttons and
// "Abbrechen" are disabled and the window does not close.  The case in hand
// is closed for the run first (shell/form_links.h): when a window keeps what
// it holds of that case, Granted() is false and the run must not start.
class TBusyRun : private TCaseInHandClosedForRun {
public:
    // The base class is constructed first, so the answer of Granted() is known here. When it is
    // refused, neither this body nor the destructor touches Busy or the buttons.
    TBusyRun()
    {
        if (!Granted()) return;
        State().Busy = true;
        EnableRunButtons(false);
        Windows().Sync(TWindowId::Groupstat);
    }
    // Runs on every way out of a start handler, early returns included, so no handler has to
    // enable the buttons itself.
    ~TBusyRun()
    {
        if (!Granted()) return;
        State().Busy = false;
        EnableRunButtons(true);
        Windows().Sync(TWindowId::Groupstat);
    }
    using TCaseInHandClosedForRun::Granted;
    // A copy would clear Busy on its own destruction while the run is still going on.
    TBusyRun(const TBusyRun&) = delete;
    TBusyRun& operator=(const TBusyRun&) = delete;
};

} // namespace

TFormModel& GroupstatModel() { return Model(); }
TGroupstatWindowState& GroupstatState() { return State(); }

void ResetGroupstatModel()
{
    // Assigned in place, so a reference from GroupstatModel() or GroupstatState() still names the
    // live object afterwards.
    Model() = BuildModel();
    State() = {};
}

void OpenNormStatisticsDialog() { SetUpWindow(Means); }
void OpenEvaluationDialog() { SetUpWindow(Evaluation); }
void OpenEffectSizeDialog() { SetUpWindow(EffectSizes); }
void OpenCorrelationDialog() { SetUpWindow(Correlations); }

// Names without a branch, such as "Kurzform", "ZV_Code" or "Krit_3", need no action here, as a
// click leaves just a tick in the model.
void GroupstatClick(const std::string& control)
{
    if (control == "Abbrechen") GroupstatAbbrechenClick();
    else if (control == "Hilfe") GroupstatHilfeClick();
    else if (control == "Start") GroupstatStartClick();
    else if (control == "Start_Summen") GroupstatStart_SummenClick();
    else if (control == "Start_Effekte") GroupstatStart_EffekteClick();
    else if (control == "Start_Korrelationen") GroupstatStart_KorrelationenClick();
    else if (control == "Pairedmatch") GroupstatPairedmatchChange();
    else if (control == "pm_list") Groupstatpm_listChange();
}

void GroupstatAbbrechenClick()
{
    if (State().Busy) return;
    // No case stays open, unless one of its windows keeps it.
    CloseOpenClient(TWindowId::Groupstat);
    Windows().Close(TWindowId::Groupstat);
}

void GroupstatHilfeClick() { zv::ShowMessage(GroupstatHelpText); }

void GroupstatStartClick()
{
    if (State().Busy) return;
    // Must be a named object: an unnamed one would be destroyed at the end of this statement and
    // the run would go on unguarded.
    const TBusyRun busy;
    if (!busy.Granted()) return;
    RunNormStatistics(FolderCaseFileCount);
}

namespace {

// The paired-matching choices of the evaluation and effect-size starts.  A
// criterion box without a name (9 and 10 without the offender option) is
// hidden and counts as unticked, whatever tick another mode left on it.
void TakePairedMatchingChoices()
{
    const TFormModel& m = Model();
    // When "Pairedmatch" is unticked only this flag is renewed; the list flag and the criterion
    // flags keep the values of an earlier start and mean nothing until it is true.
    PairedMatchingFlag = false;
    if (!m["Pairedmatch"].Checked) return;
    PairedMatchingFlag = true;
    for (int k = 1; k <= 10; ++k) PairedMatchingCriterionFlags[k] = false;
    UsePairedMatchingListFlag = false;
    // A stored list takes the place of the criteria, so all ten flags stay false and the ticks on
    // the boxes are passed over.
    if (m["pm_list"].Checked) {
        UsePairedMatchingListFlag = true;
        return;
    }
    for (int k = 1; k <= 10; ++k)
        PairedMatchingCriterionFlags[k] = m[CriterionBox(k)].Checked && !PairedMatchingCriteria[k + 1].empty();
}

constexpr const char* SavedText = "Ergebnisse im Ordner \"Statistiken\" gespeichert";

} // namespace

void GroupstatStart_SummenClick()
{
    if (State().Busy) return;
    const TBusyRun busy;
    if (!busy.Granted()) return;
    TakePairedMatchingChoices();
    if (!RunEvaluation(FolderCaseFileCount)) return;
    // No Sync is needed after the closing texts: the destructor of busy does it when the handler
    // returns.
    SetRunText("Info", SavedText);
    SetRunText("Abbrechen", "Beenden");
}

void GroupstatStart_EffekteClick()
{
    if (State().Busy) return;
    const TBusyRun busy;
    if (!busy.Granted()) return;
    TakePairedMatchingChoices();
    if (!RunEffectStatistics(FolderCaseFileCount)) return;
    SetRunText("Info", "Ergebnisse speichern ...");
    // Repaints before the reports are written, so that the text is seen meanwhile, and lets no
    // input in.
    ShowRunProgress(false);
    if (!WriteEffectReports()) return;
    SetRunText("Info", SavedText);
    SetRunText("Abbrechen", "Beenden");
}

void GroupstatStart_KorrelationenClick()
{
    if (State().Busy) return;
    const TBusyRun busy;
    if (!busy.Granted()) return;
    // Any outcome but Saved ends here without the closing texts.
    if (RunCorrelations(FolderCaseFileCount) != TCorrelationOutcome::Saved) return;
    SetRunText("Info", SavedText);
    SetRunText("Abbrechen", "Beenden");
}

void GroupstatPairedmatchChange()
{
    TFormModel& m = Model();
    if (m["Pairedmatch"].Checked) {
        // The height must be chosen before the call below, which may correct it. If "pm_list" is
        // ticked but the list is gone, 214 is set first, then the call unticks the box and sets
        // 300.
        State().Height = m["pm_list"].Checked ? CutHeight : FullHeight;
        ShowPairedMatchingCriteria();
    } else {
        State().Height = CutHeight;
        HideCriteriaRow();
    }
    Windows().Sync(TWindowId::Groupstat);
}

void Groupstatpm_listChange()
{
    const TFormModel& m = Model();
    // The row is cut off only when both boxes are ticked, because the criteria are not read when a
    // stored list is used. The boxes keep Visible; the height alone hides them.
    State().Height = m["pm_list"].Checked && m["Pairedmatch"].Checked ? CutHeight : FullHeight;
    Windows().Sync(TWindowId::Groupstat);
}

bool GroupstatMayClose() { return !State().Busy; }

// Stores the position as given, without limiting it to 0..100, and does not repaint.
void SetRunBar(TRunBar bar, std::int32_t position)
{
    (bar == TRunBar::MEA ? State().ProgressMEA : State().ProgressDEV) = position;
}

void SetRunText(const std::string& control, const std::string& text) { Model()[control].Text = text; }

void ShowRunProgress(bool letInput)
{
    Windows().Sync(TWindowId::Groupstat);
    // Handlers may run inside this call, in the middle of a run; Busy is what keeps them from
    // starting another or closing the window.
    if (letInput) zv::Ui().ProcessPendingEvents();
}
