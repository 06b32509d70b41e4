/*
 * Runs the export chosen in the dialog. CheckExportChoices validates the model and fills a
 * TExportRunState, StepOf picks the format step, and RunExport then walks the case files in one
 * pass, handing the state to the step for each. The interviews travel through the global case
 * data: the slots of one client fill up file by file and are cleared when the next client begins.
 * ClientFilePrefix and ReloadClientFlag decide when that happens, so both must be reset around a
 * run.
 */
#include "exchange/export_run.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/casefile/casefile_partial_readers.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/model/clearing.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "exchange/export_dialog.h"
#include "platform/ui_services.h"
#include "shell/form_links.h"

namespace {

enum class TFormatChoice { None, Dorak, Rows, Columns };

TFormatChoice FormatOfDialog()
{
    const TFormModel& m = DatenexportModel().Controls;
    if (m["RB_Dorak"].Checked) return TFormatChoice::Dorak;
    if (m["RB_Zeilen"].Checked) return TFormatChoice::Rows;
    if (m["RB_Spalten"].Checked) return TFormatChoice::Columns;
    return TFormatChoice::None;
}

// Counts all 28 boxes, so "Rückfall" or the master data alone is enough to pass the check for item
// columns.
bool AnyTopicBoxTicked()
{
    const TFormModel& m = DatenexportModel().Controls;
    for (int k = 1; k <= ExportTopicBoxCount; ++k)
        if (m[TopicBox(k)].Checked) return true;
    return false;
}

// Takes the numbers from the file names alone, without opening a file. ParseCaseFileName leaves
// its result in the global CurrentInterviewNumber, which is overwritten here. An empty folder
// gives 0.
std::int32_t HighestInterviewNumberOfFolder()
{
    std::int32_t highest = 0;
    for (const std::filesystem::path& file : FindCaseFiles("*.ani")) {
        ParseCaseFileName(file.filename().string());
        highest = std::max(highest, CurrentInterviewNumber);
    }
    return std::min(highest, HighestValidInterviewNumber);
}

// Rounds to whole percent: file 1 of 3 gives 33, file 2 gives 67. With a total of 0 the bar keeps
// its value, which avoids the division.
void ShowProgress(const TExportRunState& run, const std::function<void()>& repaint)
{
    TExportDialogModel& model = DatenexportModel();
    if (run.Total > 0)
        model.Progress = static_cast<std::int32_t>(std::nearbyint(run.Counter * 100.0 / run.Total));
    model.Controls["Info"].Text = std::to_string(run.Counter) + " von " + std::to_string(run.Total);
    if (repaint) repaint();
}

std::unique_ptr<TExportFormatStep> StepOf(TFormatChoice format)
{
    switch (format) {
    case TFormatChoice::Rows: return MakeRowTableStep();
    case TFormatChoice::Columns: return MakeColumnTableStep();
    case TFormatChoice::Dorak: return MakeDorakStep();
    // Without a format there is no step; RunExport returns on the null pointer.
    case TFormatChoice::None: break;
    }
    return nullptr;
}

// Loads the client of the file afresh: its slots cleared, its header, its
// prefix and interview scan, the relapse criteria when they are exported,
// and the durations when the format asks for them.
void ReloadClient(const std::string& name, TExportRunState& run, const TExportFormatStep& step)
{
    // The slots of the client before must go first, or interviews this client lacks would show the
    // other's data.
    ClearAllCaseData();
    LoadCaseHeader(name);
    // The loop in RunExport compares this prefix with the next file's header to notice a change of
    // client.
    BuildClientFilePrefix();
    run.LastOfClient = false;
    if (ExportRelapseFlag) CollectRelapseCriteria(ClientFilePrefix, name);
    if (step.NeedsClientDurations()) {
        // Taken here once per client and kept in the run state, so a step can use them whether or
        // not interview 0 is in its slot.
        run.YearsToLastInterview = TherapyYearsToLastInterview();
        run.YearsToInterview = TherapyYearsToInterview();
    }
    ReloadClientFlag = false;
}

} // namespace

TExportData ExportDataOfDialog()
{
    const TFormModel& m = DatenexportModel().Controls;
    TExportData d;
    d.TestRdq = m["CB_RDQ_Tests"].Checked;
    d.SituationLoad = m["CB_SBW"].Checked;
    d.Dimensions = m["CB_DIM"].Checked;
    d.StrengthsWeaknesses = m["CB_SSW"].Checked;
    d.AnamnesisRdqSB = m["CB_RDQ_Anam_SB"].Checked;
    d.AnamnesisRdqFB = m["CB_RDQ_Anam_FB"].Checked;
    d.ItemValues = m["CB_Item"].Checked;
    d.ItemClasses = m["CB_Item_RD"].Checked;
    d.Synopsis = m["CB_SYN"].Checked;
    d.PrognosisSB = m["CB_Risiko_SB"].Checked;
    d.PrognosisFB = m["CB_Risiko_FB"].Checked;
    d.IndicatorsSB = m["CB_Risikoitems_SB"].Checked;
    d.IndicatorsFB = m["CB_Risikoitems_FB"].Checked;
    return d;
}

bool CheckExportChoices(TExportRunState& run)
{
    TFormModel& m = DatenexportModel().Controls;
    bool failed = false;
    // Notes the failure without leaving the function, so the user sees every problem in one go.
    const auto fail = [&failed](const char* message) {
        zv::ShowMessage(message);
        failed = true;
    };
    run.Data = ExportDataOfDialog();
    const TFormatChoice format = FormatOfDialog();
    if (!run.Data.Any()) fail("Wählen Sie Daten für den Export aus!");
    if (format == TFormatChoice::None) fail("Wählen Sie mindestens ein Exportformat aus!");
    if (format == TFormatChoice::Dorak && ChosenReferenceTest() == 0)
        fail("Wählen Sie einen Referenz-Test für DORAK aus!");
    if (ItemBoxTicked() && !AnyTopicBoxTicked()) fail("Wählen Sie mindestens ein Anamnese-Thema für den Export aus!");
    run.Total = CountInterviewFiles();
    if (run.Total == 0)
        fail("Im aktuellen Verzeichnis sind keine Zelvarion-Befragungen. Bitte wechseln Sie das Verzeichnis!");
    run.Highest = HighestInterviewNumberOfFolder();

    std::int32_t low = ParseIntOrMissing(m["Befr_min_str"].Text);
    std::int32_t high = ParseIntOrMissing(m["Befr_max_str"].Text);
    // A blank or unreadable lower number becomes 0, and an upper one becomes the folder's highest.
    // With a highest of 2, "x" and "99" turn into 0 and 2.
    if (IsMissing(low) || low < 0) low = 0;
    if (IsMissing(high) || high > run.Highest) high = run.Highest;
    m["Befr_min_str"].Text = std::to_string(low);
    m["Befr_max_str"].Text = std::to_string(high);
    run.Min = low;
    run.Max = high;
    // The upper number has already been cut to the folder's highest, so a lower number above that
    // fails here even if the upper edit was left empty.
    if (low > high)
        fail("Untere Befragungsnummer ist größer als obere Befragungsnummer - bitte geben Sie korrekte "
             "Befragungsnummern ein!");
    return !failed;
}

void RunExport(const std::function<void()>& repaint)
{
    TExportRunState run;
    if (!CheckExportChoices(run)) return;
    std::unique_ptr<TExportFormatStep> step = StepOf(FormatOfDialog());
    if (!step) return;
    // The export reads every client into the open case.
    const TCaseInHandClosedForRun closed;
    if (!closed.Granted()) return;

    TExportDialogModel& model = DatenexportModel();
    model.Progress = 0;
    run.Counter = 0;
    // An empty prefix matches no client, which makes the first file load its client.
    ClientFilePrefix.clear();
    bool stop = false;
    run.LastOfClient = false;
    // Must come before the loop, because ReloadClient looks at ExportRelapseFlag.
    ReadExportTopicChoices();

    {
        // The export changes no file of the case folder: every listing of
        // the run comes from one snapshot.
        const CaseFolderSnapshot snapshot(CurrentFolder);
        const std::vector<std::filesystem::path> files = FindCaseFiles("*.ani");
        if (files.empty()) {
            zv::ShowMessage(ArchiveModeFlag ? "Keine ZELVARION-Befragungen im Archiv!"
                                            : "Keine ZELVARION-Befragungen im aktuellen Verzeichnis!");
            return;
        }
        for (const std::filesystem::path& file : files) {
            const std::string name = file.filename().string();
            ++run.Counter;
            if (!ClientFilePrefix.empty()) ReloadClientFlag = false;
            ShowProgress(run, repaint);
            LoadCaseHeader(name);
            run.OutOfRange = false;
            // Once the step reports its limit, the remaining files are still counted and shown as
            // progress, but no longer read or handed to the step.
            if (step->LimitHit()) stop = true;
            if (stop) continue;

            // Number and sex together identify the client, as in "0012m".
            if (CurrentClientNumber + CurrentClientSex != ClientFilePrefix) ReloadClientFlag = true;
            if (ReloadClientFlag) ReloadClient(name, run, *step);
            OpenInterviewNumberText = CurrentInterviewNumberText;
            CurrentInterviewIndex = CurrentInterviewNumber;
            run.Index = CurrentInterviewNumber;
            // A file out of range is not read, yet the step still gets it: it may be the client's
            // last file, at which a step can finish that client.
            if (run.Index >= run.Min && run.Index <= run.Max) ReadInterviewFile(name, Interviews[run.Index]);
            else run.OutOfRange = true;
            // Stays true until ReloadClient resets it for the next client.
            if (run.Index >= run.Highest || run.Index >= InterviewCount) run.LastOfClient = true;

            // Comes after the client is loaded, so the step can already use the case data here.
            if (run.Counter == 1) step->FirstFile(run);
            step->File(run);
        }
    }

    // Runs after the snapshot has ended but before the slots are cleared, so the last client's
    // data are still there.
    step->Finish(run);
    if (step->LimitHit()) {
        model.Progress = 0;
        model.Controls["Info"].Text = "0 von " + std::to_string(run.Total);
    }
    model.Controls["Abbrechen"].Text = "Beenden";
    ClearCurrentCaseData();
    ClearAllCaseData();
    // Makes the next file loaded count as a new client, since the slots are now empty.
    ReloadClientFlag = true;
    if (repaint) repaint();
}
