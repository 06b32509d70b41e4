/*
 * Runs the single-interview evaluation window on its model: opening it, answering clicks, and
 * keeping the grids, the protocol memo and the temporary protocol file in step. Handlers that
 * depend on interview data fetch the open record first and leave without one; they then bring the
 * comparison data and DifferenceDisplayFlag into line with the boxes before refilling grids or
 * rebuilding the protocol. The comparisons share one set of difference arrays, and
 * BaselineDiffsValidFlag tells whether these still hold the differences to the first interview.
 * Case T-values go to the shared CaseTValueRecord and must be computed before anything is redrawn.
 * Since setting a box in the model runs no handler, code that changes one must also settle what
 * depends on it.
 */
#include "evaluation/evaluation_window.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/catalogue/norm_tables.h"
#include "casedata/derive/recompute.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "evaluation/anamnesis_table.h"
#include "evaluation/evaluation_protocol.h"
#include "evaluation/prognosis_table.h"
#include "evaluation/tests_table.h"
#include "forms/window_registry.h"
#include "groupstats/t_values.h"
#include "platform/ui_services.h"
#include "scoring/interview_comparison.h"

namespace fs = std::filesystem;

namespace {

// Index k stands for reference time point k + 1. The captions repeat ("Anfang" is both 1 and 4),
// so a button must be identified by its name or index.
const char* const TimePointButtons[7] = {"BZ_1", "BZ_2", "BZ_3", "BZ_4", "BZ_5", "BZ_6", "BZ_7"};
const char* const TimePointCaptions[7] = {"Anfang", "Mitte", "Ende", "Anfang", "Mitte", "Ende", "Katamnese"};
// The controls shown only while T-values are on.
const char* const ComparisonControls[4] = {"Tabelle_Vergleichsgruppen", "L_VG_Legende", "L_BZ_Legende", "P_BZ"};

void Call(const std::function<void(Befragung&)>& f, Befragung& r)
{
    // Calling an empty std::function throws std::bad_function_call, so an unfilled hook is skipped
    // here.
    if (f) f(r);
}

void SyncForm()
{
    Windows().Sync(TWindowId::Evaluation);
}

bool GroupAndTimePointSet(const TEvaluationWindow& w)
{
    // Zero means "not chosen" for both values; T-values and the legend count need the pair.
    return w.SelectedComparisonGroup > 0 && w.SelectedReferenceTimePoint > 0;
}

void ComputeCaseTValues(const TEvaluationWindow& w, const Befragung& r)
{
    // The result lands in the shared CaseTValueRecord, not in the window. Callers run this after
    // the selection has changed and before they refill or rebuild the protocol.
    ComputeTValueRecord(w.SelectedComparisonGroup, w.SelectedReferenceTimePoint, r, CaseTValueRecord);
}

std::string GroupName(int g) { return ComparisonGroupName(g); }

// "DIFFBase" alone ticked shows the differences to the first interview, with
// or without T-values in between: the arrays are brought back to them when
// another comparison ran since, and the flag follows the T-value box.
void SettleBaselineView(TEvaluationWindow& w, Befragung& r)
{
    const TEvalOptions o = w.Options();
    // With another difference box ticked, the arrays and the flag belong to that comparison and
    // stay untouched.
    if (!o.Diff || o.DiffLast || o.DiffSbFb) return;
    // Example: CB_Diff is ticked, then CB_Diff_SBFB is ticked and unticked. Both of the latter
    // clicks overwrite the arrays and clear the flag, so the first-interview comparison is run
    // again here.
    if (!BaselineDiffsValidFlag) {
        Call(EvaluationWindowHooks().CompareWithFirst, r);
        BaselineDiffsValidFlag = true;
    }
    w.DifferenceDisplayFlag = o.TValues ? 0 : 1;
}

void RefillAndRefresh(TEvaluationWindow& w)
{
    evaluation_window::RefillGrids(w);
    evaluation_window::RefreshProtocol(w);
}

} // namespace

TEvaluationWindowView& EvaluationWindowView()
{
    // One instance for the whole process, built on first use; every TEvaluationWindow shares its
    // list and memo.
    static TEvaluationWindowView view;
    return view;
}

TEvaluationWindowHooks& EvaluationWindowHooks()
{
    // The initialiser runs only on the first call, so hooks replaced later keep their value until
    // ResetEvaluationWindowHooks. AcuteModeChanged starts empty.
    static TEvaluationWindowHooks hooks = [] {
        TEvaluationWindowHooks h;
        h.CompareWithFirst = &CompareWithFirstInterview;
        h.CompareWithPrevious = &CompareWithPreviousInterview;
        h.CompareSelfWithOther = &CompareSelfWithOtherRating;
        h.CompareAllWithBaseline = &CompareAllInterviewsWithBaseline;
        return h;
    }();
    return hooks;
}

void ResetEvaluationWindowHooks()
{
    TEvaluationWindowHooks& h = EvaluationWindowHooks();
    // Clears AcuteModeChanged too. The comparisons must be assigned again because the static
    // initialiser does not run a second time.
    h = {};
    h.CompareWithFirst = &CompareWithFirstInterview;
    h.CompareWithPrevious = &CompareWithPreviousInterview;
    h.CompareSelfWithOther = &CompareSelfWithOtherRating;
    h.CompareAllWithBaseline = &CompareAllInterviewsWithBaseline;
}

void AddEvaluationWindowControls(TEvaluationWindow& w)
{
    TFormModel& m = w.Controls;
    // The first control added stands for the whole set. Returning here also keeps texts and
    // visibility set since then, which lets other functions call this freely as a precondition.
    if (m.Has("L_Tests")) return;
    m.Add("L_Tests", TControlKind::Label, "Tests und Checks");
    m.Add("P_Tests", TControlKind::Panel);
    m.Add("L_Anam", TControlKind::Label, "Anamnese");
    m.Add("P_Anam", TControlKind::Panel);
    m.Add("Label_Prognose", TControlKind::Label, "Prognose");
    m.Add("P_Prognose", TControlKind::Panel);
    m.Add("P_Testoptionen", TControlKind::Panel);
    m.Add("L_BZ_Legende", TControlKind::Label, "Bezugszeitpunkt:");
    m.Add("P_BZ", TControlKind::Panel);
    for (int k = 0; k < 7; ++k) m.Add(TimePointButtons[k], TControlKind::RadioButton, TimePointCaptions[k], "P_BZ");
    m.Add("L_VG_Legende", TControlKind::Label, "Vergleichsgruppe: ");
    m.Add("Tabelle_Vergleichsgruppen", TControlKind::Panel);
    // The captions of the radio buttons that the grid model leaves open.
    const char* const testCaptions[8] = {"RDQ", "DEA", "DIM", "Tab", "SSV", "SGB", "BDE", "KOM"};
    // Only empty captions are filled; a text the grid model already set wins.
    for (int k = 0; k < 8; ++k)
        if (m[TestsModeButtons[k]].Text.empty()) m[TestsModeButtons[k]].Text = testCaptions[k];
    const char* const anamCaptions[6] = {"RDQ SB", "RDQ FB", "GLM SB", "GLM FB", "MSI", "SPO"};
    for (int k = 0; k < 6; ++k)
        if (m[AnamViewButtons[k]].Text.empty()) m[AnamViewButtons[k]].Text = anamCaptions[k];
    m["RB_Prognose_SB"].Text = "Prognose SB";
    m["RB_Prognose_FB"].Text = "Prognose FB";
    m["L_Anamhilfe"].Visible = false;
    m["L_Prognosehilfe"].Visible = false;
    for (const char* name : ComparisonControls) m[name].Visible = false;
    TGridModel& list = EvaluationWindowView().Tabelle_Vergleichsgruppen;
    list.Name = "Tabelle_Vergleichsgruppen";
    list.VerticalScrollBar = true;
}

Befragung* OpenEvaluationRecord()
{
    // The index is used only with a client open, because without one it may hold MissingValue. The
    // pointer refers to the slot itself, so changes made through it reach the stored interview.
    return ClientIsOpen() ? &Interviews[CurrentInterviewIndex] : nullptr;
}

namespace evaluation_window {

void OpenWindow(TEvaluationWindow& w)
{
    AddEvaluationWindowControls(w);
    TFormModel& m = w.Controls;
    // 1.
    InitCatalogue();
    // 2.
    for (const char* name : {"L_Tests", "P_Tests", "L_Anam", "P_Anam"}) m[name].Visible = true;
    // 3.
    w.SetChecked("RB_RDQ", true);
    w.SetChecked("RB_Anam_SB", true);
    m["RB_MSI"].Visible = CriminalityOptionFlag;
    m["CB_T_Werte"].Enabled = true;
    w.SetChecked("RB_Prognose_SB", true);
    // 4.
    for (const char* name : {"CB_Diff", "CB_Diff_last", "CB_Diff_SBFB", "CB_T_Werte"}) w.SetChecked(name, false);
    // Unticking the boxes above runs no handler, so the display flag has to be reset by hand.
    w.DifferenceDisplayFlag = 0;
    w.SelectedEvaluationTest = 0;
    // 5.
    const bool later = OpenInterviewNumberText != "0";
    // Interview number "0" is the first one and has no earlier interview to be compared with.
    m["CB_Diff"].Enabled = later;
    m["CB_Diff_last"].Enabled = later;
    // 6.
    w.SetChecked("CB_AKUT", false);
    m["L_Testlegende"].Visible = true;
    m["L_Anamlegende"].Visible = true;
    // Called directly because SetChecked on CB_AKUT does not reach CB_AKUTChange.
    if (EvaluationWindowHooks().AcuteModeChanged) EvaluationWindowHooks().AcuteModeChanged(false);

    // Without an open client the steps on the record are skipped, but the window is still shown.
    Befragung* r = OpenEvaluationRecord();
    if (r != nullptr) {
        // 7.
        RecomputeInterviewScores(*r);
        // 8.
        if (later) {
            // A flag left true by a previously opened interview would make CB_DiffClick skip the
            // comparison for this one.
            BaselineDiffsValidFlag = false;
            Call(EvaluationWindowHooks().CompareAllWithBaseline, *r);
        }
        // 9., 10.
        PresetComparisonGroup(w, r->FileName);
        // CB_T_Werte was unticked above, so this fills the list while its controls stay hidden.
        FillComparisonGroupList(w);
        // 11., 12.
        RefreshProtocol(w);
        RefillGrids(w);
    }
    // 13.
    SyncForm();
    Windows().ShowModal(TWindowId::Evaluation);
    // The temporary protocol holds the client's personal data: it goes
    // when the window has closed, whichever way it was closed.
    if (!Windows().IsShown(TWindowId::Evaluation)) {
        std::error_code ec;
        // BeendenClick may have removed the file already; removing a missing file is no error, and
        // the error code keeps other failures from throwing.
        fs::remove(CurrentFolder / EvaluationTempFileName, ec);
    }
}

void RefreshProtocol(TEvaluationWindow& w)
{
    const Befragung* r = OpenEvaluationRecord();
    if (r == nullptr) return;
    std::string text;
    // Written as a new file, owner-only (0600) whatever a file left under
    // the name allowed.
    const fs::path file = CurrentFolder / EvaluationTempFileName;
    std::error_code ec;
    if (fs::is_regular_file(fs::symlink_status(file, ec))) fs::remove(file, ec);
    WriteEvaluationProtocol(w, *r, file, &text);
    EvaluationWindowView().Memo = std::move(text);
}

void RefillGrids(TEvaluationWindow& w)
{
    const Befragung* r = OpenEvaluationRecord();
    if (r == nullptr) return;
    FillTestsTable(w, *r);
    FillAnamnesisTable(w, *r);
    FillPrognosisTable(w, *r);
}

void PresetComparisonGroup(TEvaluationWindow& w, const std::string& fileName)
{
    AddEvaluationWindowControls(w);
    // Time points below 4 preset group 4, the others group 1: z = 2 gives group 4 and BZ_2, z = 5
    // gives group 1 and BZ_5. With z = 0 no button is ticked and GroupAndTimePointSet stays false
    // until a time point is chosen.
    const Byte z = ReferenceTimePointOf(fileName);
    w.SelectedReferenceTimePoint = z;
    w.SelectedComparisonGroup = z < 4 ? 4 : 1;
    if (z >= 1 && z <= 7) w.SetChecked(TimePointButtons[z - 1], true);
}

void FillComparisonGroupList(TEvaluationWindow& w)
{
    AddEvaluationWindowControls(w);
    ShowComparisonControls(w);
    TGridModel& list = EvaluationWindowView().Tabelle_Vergleichsgruppen;
    list.SetColCount(1);
    // Emptied first, since the list outlives the window's opening and would otherwise collect the
    // groups twice.
    list.SetRowCount(0);
    for (int k = 1; k <= 9; ++k) {
        // The selection handler reads row + 1 as the group number, so skipping keeps rows and
        // groups aligned only while empty names come after all filled ones.
        if (ComparisonGroupNames[k].empty()) continue;
        const int row = list.RowCount();
        list.SetCell(0, row, ComparisonGroupNames[k]);
        list.SetRowHeight(row, WrittenRowHeight());
    }
}

void ShowComparisonControls(TEvaluationWindow& w)
{
    AddEvaluationWindowControls(w);
    TFormModel& m = w.Controls;
    if (w.Checked("CB_T_Werte")) {
        // T-values and differences are not displayed together. The other branch leaves the flag
        // alone, so callers that switch T-values off set it themselves.
        w.DifferenceDisplayFlag = 0;
        for (const char* name : ComparisonControls) m[name].Visible = true;
        if (GroupAndTimePointSet(w)) {
            m["L_VG_Legende"].Text = ComparisonGroupLegend(w);
            // This refill is why CB_T_WerteChange computes the T-values before calling here.
            RefillGrids(w);
        }
    } else {
        for (const char* name : ComparisonControls) m[name].Visible = false;
    }
}

std::string ComparisonGroupLegend(const TEvaluationWindow& w)
{
    double n = 0;
    if (const TNormRecord* counts = ReferenceCounts(w)) n = counts->Anam_RDQ[0];
    // No reference record, a missing count or a non-finite one is shown as N=0; converting NaN or
    // infinity to an integer would be undefined.
    if (IsMissing(n) || !std::isfinite(n)) n = 0;
    // Rounded before the cast, which would otherwise cut 41.9999 down to 41.
    return "Vergleichsgruppe: " + GroupName(w.SelectedComparisonGroup) + " (N=" +
           std::to_string(static_cast<long long>(std::nearbyint(n))) + ")";
}

int ComparisonGroupRow(const TEvaluationWindow& w)
{
    // Group 0 gives row -1 and group 4 in a list of three rows gives row 3; both fail the range
    // check and return -1.
    const int row = w.SelectedComparisonGroup - 1;
    return row >= 0 && row < EvaluationWindowView().Tabelle_Vergleichsgruppen.RowCount() ? row : -1;
}

void CB_T_WerteChange(TEvaluationWindow& w)
{
    Befragung* r = OpenEvaluationRecord();
    if (r == nullptr) return;
    const bool on = w.Checked("CB_T_Werte");
    // 1.
    if (on && GroupAndTimePointSet(w)) ComputeCaseTValues(w, *r);
    // 2.
    ShowComparisonControls(w);
    // 3.
    if (on && (w.Checked("CB_Diff_last") || w.Checked("CB_Diff_SBFB"))) {
        // T-values cannot be combined with these two comparisons, so their boxes are unticked
        // after the message. CB_Diff may stay ticked.
        zv::ShowMessage(NoNormValuesMessage);
        w.SetChecked("CB_Diff_last", false);
        w.SetChecked("CB_Diff_SBFB", false);
        w.DifferenceDisplayFlag = 0;
    }
    // Needed after the unticking above: if CB_Diff is now the only difference box left, the arrays
    // may still hold another comparison. Switching T-values off with CB_Diff ticked turns the
    // difference display back on here.
    SettleBaselineView(w, *r);
    // 4.
    RefillAndRefresh(w);
}

void BZ_1Click(TEvaluationWindow& w)
{
    // Serves all seven time-point buttons, finding the ticked one in the model: BZ_5 is k = 4 and
    // selects time point 5. With T-values off the selected time point is left unchanged.
    Befragung* r = OpenEvaluationRecord();
    // 1.
    if (r == nullptr || !w.Checked("CB_T_Werte")) return;
    // 2.
    for (int k = 0; k < 7; ++k)
        if (w.Checked(TimePointButtons[k])) w.SelectedReferenceTimePoint = static_cast<Byte>(k + 1);
    // 3.
    if (!GroupAndTimePointSet(w)) return;
    w.DifferenceDisplayFlag = 0;
    ComputeCaseTValues(w, *r);
    RefreshProtocol(w);
    RefillGrids(w);
    // Built after the selection has changed, because the count comes from the reference record for
    // the current group and time point.
    w.Controls["L_VG_Legende"].Text = ComparisonGroupLegend(w);
}

void Tabelle_VergleichsgruppenSelection(TEvaluationWindow& w, int /*col*/, int row)
{
    Befragung* r = OpenEvaluationRecord();
    // 1.
    if (r == nullptr || !w.Checked("CB_T_Werte") || row < 0) return;
    // 2.
    const int g = row + 1;
    // Shown first without a count; it stays this way if no time point is set, otherwise the full
    // legend replaces it below.
    w.Controls["L_VG_Legende"].Text = "Vergleichsgruppe: " + GroupName(g);
    // A row beyond group 9 keeps the group selected before.
    if (g >= 1 && g <= 9) w.SelectedComparisonGroup = static_cast<Byte>(g);
    // 3.
    if (!GroupAndTimePointSet(w)) return;
    w.Controls["L_VG_Legende"].Text = ComparisonGroupLegend(w);
    ComputeCaseTValues(w, *r);
    RefreshProtocol(w);
    RefillGrids(w);
}

void CB_DiffClick(TEvaluationWindow& w)
{
    Befragung* r = OpenEvaluationRecord();
    if (r == nullptr) return;
    // Runs whether the box was ticked or unticked, but only if another comparison has overwritten
    // the arrays or none was made yet.
    if (!BaselineDiffsValidFlag) {
        Call(EvaluationWindowHooks().CompareWithFirst, *r);
        BaselineDiffsValidFlag = true;
    }
    w.DifferenceDisplayFlag = 0;
    w.SetChecked("CB_Diff_last", false);
    w.SetChecked("CB_Diff_SBFB", false);
    // With T-values on, a ticked CB_Diff leaves the flag at 0; SettleBaselineView raises it once
    // T-values are switched off.
    if (!w.Checked("CB_T_Werte") && w.Checked("CB_Diff")) w.DifferenceDisplayFlag = 1;
    RefillAndRefresh(w);
}

void CB_Diff_lastClick(TEvaluationWindow& w)
{
    Befragung* r = OpenEvaluationRecord();
    if (r == nullptr) return;
    Call(EvaluationWindowHooks().CompareWithPrevious, *r);
    // The arrays now hold differences to the previous interview, so the next use of CB_Diff must
    // compare with the first one again.
    BaselineDiffsValidFlag = false;
    w.DifferenceDisplayFlag = 0;
    w.SetChecked("CB_Diff", false);
    w.SetChecked("CB_Diff_SBFB", false);
    // Unticked before ShowComparisonControls, which then hides the comparison controls instead of
    // refilling for T-values.
    w.SetChecked("CB_T_Werte", false);
    ShowComparisonControls(w);
    if (w.Checked("CB_Diff_last")) w.DifferenceDisplayFlag = 1;
    RefillAndRefresh(w);
}

void CB_Diff_SBFBClick(TEvaluationWindow& w)
{
    Befragung* r = OpenEvaluationRecord();
    if (r == nullptr) return;
    Call(EvaluationWindowHooks().CompareSelfWithOther, *r);
    BaselineDiffsValidFlag = false;
    w.DifferenceDisplayFlag = 0;
    if (w.Checked("CB_Diff_SBFB")) w.DifferenceDisplayFlag = 1;
    // CB_Diff is not unticked by this handler. When CB_Diff_SBFB goes off and CB_Diff remains,
    // this restores the differences to the first interview.
    SettleBaselineView(w, *r);
    RefillAndRefresh(w);
}

void RB_RDQClick(TEvaluationWindow& w)
{
    const Befragung* r = OpenEvaluationRecord();
    if (r == nullptr) return;
    w.Controls["L_Testhilfe"].Visible = false;
    // Shared by all the buttons in TestsModeButtons; the clicked name is not passed on, so the
    // model must already hold the new choice.
    FillTestsTable(w, *r);
    RefreshProtocol(w);
}

void RB_Anam_SBClick(TEvaluationWindow& w)
{
    const Befragung* r = OpenEvaluationRecord();
    if (r == nullptr) return;
    FillAnamnesisTable(w, *r);
    RefreshProtocol(w);
}

void RB_Prognose_SBClick(TEvaluationWindow& w)
{
    const Befragung* r = OpenEvaluationRecord();
    if (r == nullptr) return;
    // Only the prognosis grid is refilled; the memo and the temporary file keep the protocol last
    // built.
    FillPrognosisTable(w, *r);
}

void RB_BDEClick(TEvaluationWindow& /*w*/) {}

void CB_AKUTChange(TEvaluationWindow& w)
{
    AddEvaluationWindowControls(w);
    const bool on = w.Checked("CB_AKUT");
    // The areas beneath the panel follow it, so that a later mirror of the
    // model does not bring them back over the chart.
    for (const char* name : {"L_Tests", "P_Tests", "L_Anam", "P_Anam", "L_Testlegende", "L_Anamlegende"})
        w.Controls[name].Visible = !on;
    // The form takes over the changed visibility before the hook switches the acute panel.
    SyncForm();
    if (EvaluationWindowHooks().AcuteModeChanged) EvaluationWindowHooks().AcuteModeChanged(on);
}

void BeendenClick(TEvaluationWindow& /*w*/)
{
    std::error_code ec;
    // Errors are ignored so that the window closes in any case.
    fs::remove(CurrentFolder / EvaluationTempFileName, ec);
    Windows().Close(TWindowId::Evaluation);
}

fs::path SpeichernClick(TEvaluationWindow& w)
{
    const Befragung* r = OpenEvaluationRecord();
    if (r == nullptr) return {};
    // 1.
    const fs::path folder = StartFolder / EvaluationDocumentFolder;
    std::error_code ec;
    // A failure here is not reported on its own; the write below then fails and an empty path is
    // returned.
    fs::create_directories(folder, ec);
    // 2.-4.
    const std::string base = EvaluationDocumentBaseName(*r);
    std::string suffix;
    // Also fills suffix, which the closing message needs to name the document.
    const fs::path path = NextEvaluationDocumentPath(folder, base, suffix);
    // 5.
    if (!WriteEvaluationProtocol(w, *r, path, nullptr)) return {};
    // 6.
    zv::ShowMessage("Im Ordner \"Auswertungen\" unter \"" + base + suffix + ".doc\" gespeichert!");
    return path;
}

bool Click(TEvaluationWindow& w, const std::string& control)
{
    using Handler = void (*)(TEvaluationWindow&);
    struct TBinding {
        const char* Control;
        Handler Run;
    };
    // Controls with their own handler are listed here; the button families below are matched by
    // name, and each family shares one handler.
    static const TBinding bindings[] = {
        {"CB_Diff", &CB_DiffClick},         {"CB_Diff_last", &CB_Diff_lastClick},
        {"CB_Diff_SBFB", &CB_Diff_SBFBClick}, {"CB_T_Werte", &CB_T_WerteChange},
        {"CB_AKUT", &CB_AKUTChange},        {"RB_Prognose_SB", &RB_Prognose_SBClick},
        {"RB_Prognose_FB", &RB_Prognose_SBClick},
    };
    for (const TBinding& b : bindings)
        if (control == b.Control) {
            b.Run(w);
            return true;
        }
    for (const char* name : TestsModeButtons)
        if (control == name) {
            RB_RDQClick(w);
            return true;
        }
    for (const char* name : AnamViewButtons)
        if (control == name) {
            RB_Anam_SBClick(w);
            return true;
        }
    for (const char* name : TimePointButtons)
        if (control == name) {
            BZ_1Click(w);
            return true;
        }
    return false;
}

} // namespace evaluation_window

std::string EvaluationDocumentBaseName(const Befragung& record)
{
    // Keeps nine characters for a four-digit client number, otherwise eight: "12345678.ani" with a
    // three-digit number gives "ZV_12345678_Auswertung". A shorter name is used whole.
    const std::size_t keep = record.ClientNumberLength == 4 ? 9 : 8;
    return "ZV_" + record.FileName.substr(0, std::min(keep, record.FileName.size())) + "_Auswertung";
}

fs::path NextEvaluationDocumentPath(const fs::path& folder, const std::string& baseName, std::string& suffix)
{
    suffix.clear();
    double n = 1;
    auto taken = [&folder, &baseName, &suffix] {
        std::error_code ec;
        // symlink_status does not follow links, so even a dangling link counts as taken. A status
        // that cannot be read counts as free, which ends the search.
        return fs::exists(fs::symlink_status(folder / (baseName + suffix + ".doc"), ec));
    };
    while (taken()) {
        // Counting starts at 1 for the name without suffix, so the first suffix is "_002". With
        // the plain name and "_002" taken, n reaches 3 and "_003" is returned. The lambda sees
        // each new suffix by reference.
        n += 1;
        std::string digits;
        suffix = "_" + NumberToStrZeroPad(3, digits, n);
    }
    return folder / (baseName + suffix + ".doc");
}

std::array<std::string, 3> EvaluationPrintHeader(const Befragung& record)
{
    const std::string& name = record.FileName;
    // Drops the four characters of the extension: "12345678.ani" becomes "12345678". The length
    // check matters because size() - 4 is unsigned and would wrap for a shorter name, which gives
    // an empty text instead.
    const std::string bare = name.size() >= 4 ? name.substr(0, name.size() - 4) : std::string();
    return {"ZELVARION Auswertung vom " + TodayText,
            record.FirstName + " " + record.Surname + ", geb. am " + record.BirthDate,
            "Befragung: " + bare + " vom " + record.InterviewDate};
}
