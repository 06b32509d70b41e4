#include "app/program_wiring_qt.h"

#include "app/case_window_links_qt.h"
#include "app/exchange_links_qt.h"
#include "app/interview_links_qt.h"
#include "app/lists_links_qt.h"
#include "app/program_windows_qt.h"
#include "casedata/derive/test_completion.h"
#include "casedata/model/evaluation_tables.h"
#include "casedata/model/interview_slots.h"
#include "forms/window_registry.h"
#include "interview/fact_check_wording.h"
#include "interview/german_wording.h"
#include "interview/interview_form.h"
#include "interview/interview_form_links.h"
#include "interview/item_texts.h"
#include "interview/interview_services.h"
#include "reference/t_msn.h"
#include "research/groupstat_window.h"
#include "scoring/anamnesis_evaluation.h"
#include "scoring/appointment_protocol_figures.h"
#include "scoring/case_risk_load.h"
#include "scoring/item_hints.h"
#include "scoring/scoring_engine.h"
#include "shell/main_program_qt.h"
#include "shell/access_control.h"
#include "shell/form_links.h"
#include "shell/main_menu_targets.h"
#include "shell/master_data.h"
#include "shell/record_search.h"
#include "shell/record_search_form.h"
#include "tests/test_choice.h"

void WireProgram()
{
    InstallReferenceValues();   // the built-in reference values, loaded by every catalogue initialisation
    // The interview's wording: the German item texts adapted to the client,
    // the fact-check wording and the other languages' tables.
    InstallInterviewTextServices();
    InstallGermanWording();
    InstallFactCheckWording();
    TInterviewFormHooks& interviewForm = InterviewFormServices();
    interviewForm.BuildGermanItemTexts = &BuildGermanItemTexts;
    interviewForm.BuildGermanItemTextsFactCheck = &BuildGermanItemTextsFactCheck;
    interviewForm.ShowInterviewItem = &ShowInterviewItemForCaller;
    LinkInterviewToShell();     // the interview's help in the help window
    InstallScoringEngine();     // the anamnesis evaluation, the test scoring and the case summary of the recompute, single items
    InterviewServices().BuildItemHints = &BuildItemHints;
    InterviewServices().CollectRelapseHints = &CollectRelapseHints;   // the protocol hints of VF16 and T07
    InstallMasterDataServices();  // the case-file readers fill the master-data dialog
    MainMenuTargets().StartNewClient = &OpenMasterDataForNewClient;
    AddStartupFormFactory(&CreateProgramWindows);   // the windows of the registry
    // The risk filters of the search: the classes of the whole case.
    RecordSearchServices().ComputeCaseRiskLoad = [](const std::string& key, std::int32_t& sb, std::int32_t& fb) {
        ComputeCaseRiskLoad(key);
        sb = RiskLoadSB[0];
        fb = RiskLoadFB[0];
    };
    LinkCaseWindow();             // the case window behind the search's "Öffnen", the master data and the menu
    // The test choice as the topic choice, the case window and the therapist
    // view prepare it; its part of the client-mode lock.
    TTestChoiceHooks& choice = TestChoiceServices();
    choice.PrepareTestChoice = &PrepareTestChoice;
    choice.PrepareTestSelection = [](std::int32_t slot) {
        if (TInterviewSlots::InRange(slot)) PrepareTestSelection(Interviews[slot]);
    };
    choice.UpdateTestChoiceButtons = [](std::int32_t slot) {
        if (TInterviewSlots::InRange(slot)) UpdateTestChoiceButtons(Interviews[slot]);
    };
    choice.SetScreeningTicked = [](bool ticked) { ShowTestChoiceBox("Screening", ticked); };
    choice.SetClientModeTicked = [](bool ticked) { ShowTestChoiceBox("Einstellung_Klientenmodus", ticked); };
    static const int lockTarget = AddClientModeLockTarget(&ApplyTestChoiceClientModeLock);
    (void)lockTarget;
    // Client mode closes every window the client does not need, or puts it
    // aside with the therapist's input; a locked window opens again only
    // after the usage code, and what was put aside shows again then.
    Windows().SetClientModeGate(&OutsideClientMode);
    static const int toolsLock = AddClientModeLockTarget([](bool clientMode) {
        if (clientMode) Windows().CloseLockedWindows();
        else Windows().ShowWindowsPutAside();
    });
    (void)toolsLock;
    LinkBatchTools();             // the batch-tool window behind the menu's lists, checks and conversions
    LinkExchange();               // the export and import dialogs behind the menu's "Export" and "Import"
    InterviewServices().ComputeTestCompletionMeans = &ComputeTestCompletionMeans;
    InterviewServices().ShowTestCompletionLabels = &ShowTestChoiceCompletionLabels;
    // The group statistics in their four modes, each shown without waiting.
    MainMenuTargets().OpenNormStatisticsDialog = &OpenNormStatisticsDialog;
    MainMenuTargets().OpenEvaluationDialog = &OpenEvaluationDialog;
    MainMenuTargets().OpenEffectSizeDialog = &OpenEffectSizeDialog;
    MainMenuTargets().OpenCorrelationDialog = &OpenCorrelationDialog;
}
