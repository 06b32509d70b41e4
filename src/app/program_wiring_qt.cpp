#include "app/program_wiring_qt.h"

#include "app/case_window_links_qt.h"
#include "app/interview_links_qt.h"
#include "app/lists_links_qt.h"
#include "app/program_windows_qt.h"
#include "casedata/derive/test_completion.h"
#include "casedata/model/evaluation_tables.h"
#include "interview/interview_form.h"
#include "interview/interview_services.h"
#include "reference/t_msn.h"
#include "scoring/anamnesis_evaluation.h"
#include "scoring/appointment_protocol_figures.h"
#include "scoring/case_risk_load.h"
#include "scoring/item_hints.h"
#include "scoring/scoring_engine.h"
#include "shell/main_program_qt.h"
#include "shell/master_data_form.h"
#include "shell/record_search.h"
#include "shell/record_search_form.h"
#include "tests/test_choice.h"
#include "tests/test_run_form.h"

void WireProgram()
{
    InstallReferenceValues();   // the built-in reference values, loaded by every catalogue initialisation
    InstallInterviewForm();     // the interview form, opened by the topic choice and the case window
    LinkInterviewToShell();     // the interview's help in the help window
    InstallScoringEngine();     // the anamnesis evaluation, the test scoring and the case summary of the recompute, single items
    InterviewServices().EvaluateWorkingItem = &EvaluateWorkingItem;
    InterviewServices().BuildItemHints = &BuildItemHints;
    InterviewServices().CollectRelapseHints = &CollectRelapseHints;   // the protocol hints of VF16 and T07
    RegisterNewClientForms();
    AddStartupFormFactory(&CreateProgramWindows);   // the windows of the registry
    RegisterRecordSearchForm();   // the record search behind "Befragungen öffnen"
    // The risk filters of the search: the classes of the whole case.
    RecordSearchServices().ComputeCaseRiskLoad = [](const std::string& key, std::int32_t& sb, std::int32_t& fb) {
        ComputeCaseRiskLoad(key);
        sb = RiskLoadSB[0];
        fb = RiskLoadFB[0];
    };
    LinkCaseWindow();             // the case window behind the search's "Öffnen", the master data and the menu
    LinkBatchTools();             // the batch-tool window behind the menu's lists, checks and conversions
    RegisterTestForms();          // the test choice and the test run, opened by the topic choice
    InterviewServices().ComputeTestCompletionMeans = &ComputeTestCompletionMeans;
    InterviewServices().ShowTestCompletionLabels = &ShowTestChoiceCompletionLabels;
}
