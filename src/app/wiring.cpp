/*
 * Checks the finished wiring by reading each required hook slot and each window id and collecting
 * the names of those that are empty. A macro turns a table and a slot into a readable name and a
 * filled flag, and the window registry is checked against a parallel list of names. One function
 * returns the names so that tests can compare them; the other prints them and stops the program.
 * Both look at the state at the moment of the call, so they belong after the wiring and the
 * creation of the start-up forms.
 */
#include "app/wiring.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "casedata/casefile/casefile_reader.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/catalogue/catalogue_hooks.h"
#include "casedata/derive/scoring_hooks.h"
#include "casewindow/case_protocol.h"
#include "casewindow/case_window.h"
#include "documentation/protocol_services.h"
#include "evaluation/evaluation_protocol.h"
#include "evaluation/evaluation_window.h"
#include "forms/window_registry.h"
#include "help/help_table.h"
#include "interview/interview_form_links.h"
#include "interview/interview_input.h"
#include "interview/interview_services.h"
#include "shell/form_links.h"
#include "shell/main_menu_targets.h"
#include "shell/master_data.h"
#include "shell/record_search.h"

namespace {

// A finding, not a reference: Filled is worked out when the list is built and does not follow
// later changes to the table. Name points to a string literal and needs no owner.
struct Slot {
    const char* Name;
    bool Filled;
};

// The name is joined from the macro's own arguments, so it cannot drift from the slot that is
// tested: InterviewServices with ApplyLanguageItemTexts[5] gives
// "InterviewServices().ApplyLanguageItemTexts[5]". The explicit cast to bool works for plain
// function pointers and for std::function alike.
#define ZV_SLOT(table, slot) Slot{#table "()." #slot, static_cast<bool>(table().slot)}

// Every slot the program fills today.  The slots below stay empty on
// purpose and are not checked:
//  - InterviewServices(): WriteInterviewFile, ComputeRecordCompleteness,
//    ComputeFactCheckStats, DeriveDefaultAnswers, CopyAnswersToWorkingTable,
//    ClientGenderLetter and ApplyShortFormSelection fall back to the case
//    data's own routine or the built-in rule; tests install stand-ins there.
//  - MainMenuTargets(): every target but StartNewClient, ShowExportDialog,
//    OpenImportDialog, the batch tools' targets, the four set-ups of the
//    group statistics (OpenNormStatisticsDialog, OpenEvaluationDialog,
//    OpenEffectSizeDialog, OpenCorrelationDialog), the case statistics and
//    the three lists of the task planner leads to a form that is not built
//    yet; its command ends after its entry steps.  WriteItemList has the
//    item-list writer as its default.
//  - EvaluationWindowHooks(): the comparisons default to the scoring
//    engine's; EvaluationProtocolServices().ImpressionIndex too.
std::vector<Slot> RequiredSlots()
{
    // Built anew on each call, so that every flag reflects the current tables. The order here is
    // the order of the report, and a test matches two reported lines in this order. A new slot
    // that the program depends on has to be entered here, or its absence goes unnoticed. The
    // entries of an array slot are listed one by one, since each can be empty on its own.
    return {
        ZV_SLOT(ScoringServices, LoadFirstInterview),
        ZV_SLOT(ScoringServices, CompleteDerivedAnswers),
        ZV_SLOT(ScoringServices, EvaluateAnamnesisItems),
        ZV_SLOT(ScoringServices, ScoreTests),
        ZV_SLOT(ScoringServices, EvaluatePrognosisScales),
        ZV_SLOT(ScoringServices, EvaluateItemsWithProblemCount),
        ZV_SLOT(ScoringServices, CountAppointmentAttendance),
        ZV_SLOT(ScoringServices, BuildCaseSummaryTexts),
        ZV_SLOT(ScoringServices, EvaluateWorkingItem),
        ZV_SLOT(CatalogueServices, ApplyFactoryAccessCodes),
        ZV_SLOT(CatalogueServices, FillHelpTexts),
        ZV_SLOT(CatalogueServices, LoadUserOptions),
        ZV_SLOT(CatalogueServices, LoadReferenceValues),
        ZV_SLOT(CatalogueServices, UpdateMainMenu),
        ZV_SLOT(CaseReaderServices, ShowMasterDataOfRecord),
        ZV_SLOT(HelpServices, SupportContact),
        ZV_SLOT(InterviewServices, BuildItemHints),
        ZV_SLOT(InterviewServices, CollectRelapseHints),
        ZV_SLOT(InterviewServices, ApplyLanguageItemTexts[0]),
        ZV_SLOT(InterviewServices, ApplyLanguageItemTexts[1]),
        ZV_SLOT(InterviewServices, ApplyLanguageItemTexts[2]),
        ZV_SLOT(InterviewServices, ApplyLanguageItemTexts[3]),
        ZV_SLOT(InterviewServices, ApplyLanguageItemTexts[4]),
        ZV_SLOT(InterviewServices, ApplyLanguageItemTexts[5]),
        ZV_SLOT(InterviewServices, ApplyLanguageItemTexts[6]),
        ZV_SLOT(InterviewServices, ShowHelpEntry),
        ZV_SLOT(InterviewServices, RefreshCaseStatus),
        ZV_SLOT(InterviewServices, SelectFactCheckItems),
        ZV_SLOT(InterviewServices, FactCheckCriminalityTicked),
        ZV_SLOT(CaseWindowServices, PrepareCaseWindow),
        ZV_SLOT(CaseWindowServices, RefreshCaseStatusOfSlot),
        ZV_SLOT(CaseWindowServices, SetCaseWindowCaption),
        ZV_SLOT(CaseWindowLinks, OpenHelpTopic),
        ZV_SLOT(CaseWindowLinks, OpenHelpEntry),
        ZV_SLOT(CaseWindowLinks, OpenEvaluationWindow),
        ZV_SLOT(CaseWindowLinks, CompareAllInterviewsWithBaseline),
        ZV_SLOT(CaseWindowLinks, Therapeutensicht_bearbeitenClick),
        ZV_SLOT(CaseWindowLinks, Protokoll_anlegenClick),
        ZV_SLOT(CaseWindowLinks, BerichteClick),
        ZV_SLOT(CaseWindowLinks, HinweiseClick),
        ZV_SLOT(CaseProtocolServices, ComputeTValues),
        ZV_SLOT(EvaluationWindowHooks, AcuteModeChanged),
        ZV_SLOT(EvaluationProtocolServices, OwnTValues),
        ZV_SLOT(CaseWindowLinks, Terminprotokoll_anlegenClick),
        ZV_SLOT(ProtocolServices, SetupTherapyPlanGrids),
        ZV_SLOT(InterviewServices, AdaptGermanItemTexts),
        ZV_SLOT(InterviewServices, FactCheckItemTexts),
        ZV_SLOT(InterviewFormServices, BuildGermanItemTexts),
        ZV_SLOT(InterviewFormServices, BuildGermanItemTextsFactCheck),
        ZV_SLOT(InterviewFormServices, ShowInterviewItem),
        ZV_SLOT(InterviewServices, ComputeTestCompletionMeans),
        ZV_SLOT(InterviewServices, ShowTestCompletionLabels),
        ZV_SLOT(TestChoiceServices, PrepareTestChoice),
        ZV_SLOT(TestChoiceServices, PrepareTestSelection),
        ZV_SLOT(TestChoiceServices, UpdateTestChoiceButtons),
        ZV_SLOT(TestChoiceServices, SetScreeningTicked),
        ZV_SLOT(TestChoiceServices, SetClientModeTicked),
        ZV_SLOT(TestChoiceServices, TherapistViewBoxTicked),
        ZV_SLOT(MainMenuTargets, StartNewClient),
        ZV_SLOT(MainMenuTargets, OpenNormStatisticsDialog),
        ZV_SLOT(MainMenuTargets, OpenEvaluationDialog),
        ZV_SLOT(MainMenuTargets, OpenEffectSizeDialog),
        ZV_SLOT(MainMenuTargets, OpenCorrelationDialog),
        ZV_SLOT(MainMenuTargets, ShowExportDialog),
        ZV_SLOT(MainMenuTargets, OpenImportDialog),
        ZV_SLOT(RecordSearchServices, CheckCaseConsistency),
        ZV_SLOT(RecordSearchServices, CheckFollowUpTotals),
        ZV_SLOT(MainMenuTargets, ResetBatchToolLayout),
        ZV_SLOT(MainMenuTargets, ShowCompletenessCheck),
        ZV_SLOT(MainMenuTargets, ShowCaseAssignmentCheck),
        ZV_SLOT(MainMenuTargets, ShowFollowUpList),
        ZV_SLOT(MainMenuTargets, OpenAnonymiseTool),
        ZV_SLOT(MainMenuTargets, OpenRenameTool),
        ZV_SLOT(MainMenuTargets, RunAddFactCheck),
        ZV_SLOT(MainMenuTargets, RunGeneralConversion),
        ZV_SLOT(MainMenuTargets, RunTransferKvQuestionnaires),
        ZV_SLOT(MainMenuTargets, ShowCaseStatistics),
        ZV_SLOT(MainMenuTargets, OpenTaskPlanner),
        ZV_SLOT(MainMenuTargets, OpenClientOverview),
        ZV_SLOT(MainMenuTargets, OpenRiskLoadList),
        ZV_SLOT(RecordSearchServices, ComputeCaseRiskLoad),
        ZV_SLOT(CaseWindowLinks, SynopseClick),
    };
}

#undef ZV_SLOT

// The ids of the registry in their order; every one has its window.
constexpr const char* WindowNames[] = {
    "MainWindow", "MasterData",    "TopicChoice", "RecordSearch", "Options",
    "Interview",  "TestChoice",    "TestRun",     "CaseWindow",   "TherapistView",
    "Evaluation", "Report",        "AppointmentProtocolWindow",   "Synopsis",
    "BatchTool",  "Groupstat",     "DataExport",  "DorakImport",
    "CaseStatistics", "TaskPlanner",
};
// The names are looked up by the numeric id, so the list must be as long as the enumeration; a
// shorter one would leave the last windows unchecked. The assertion compares only the lengths: two
// swapped names would still compile and report the wrong window.
static_assert(std::size(WindowNames) == static_cast<std::size_t>(TWindowId::Count));

} // namespace

// Returns the empty hook slots in list order, followed by the unregistered windows in id order. An
// empty result means that the wiring is complete as far as the two lists go. Nothing is changed or
// printed, so it can be called repeatedly.
std::vector<std::string> MissingWiring()
{
    std::vector<std::string> missing;
    for (const Slot& slot : RequiredSlots())
        if (!slot.Filled) missing.emplace_back(slot.Name);
    // The index serves both as the id to look up and as the position of the name: if id 7 is not
    // registered, "Windows().TestRun" is added.
    for (std::size_t id = 0; id < std::size(WindowNames); ++id)
        if (!Windows().Has(static_cast<TWindowId>(id))) missing.push_back(std::string("Windows().") + WindowNames[id]);
    return missing;
}

// Returns without output when nothing is missing and does not return otherwise.
void VerifyWiring()
{
    const std::vector<std::string> missing = MissingWiring();
    if (missing.empty()) return;
    // Each missing name is printed before the program stops, so that one start shows the complete
    // list and not just the first gap.
    for (const std::string& name : missing) std::fprintf(stderr, "wiring: %s is empty\n", name.c_str());
    // Ends the process without unwinding or running destructors. The lines above are already out
    // by then, because stderr is not fully buffered.
    std::abort();
}
