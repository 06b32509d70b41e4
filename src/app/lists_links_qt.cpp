/*
 * Fills the main menu's target table with the entries of the lists subsystem. Targets that share
 * the batch-tool window first set its mode and then show it modally; the others are plain function
 * pointers.
 */
#include "app/lists_links_qt.h"

#include "lists/batch_conversions.h"
#include "lists/batch_tools.h"
#include "lists/case_statistics_window.h"
#include "lists/rename_anonymise.h"
#include "lists/task_planner.h"
#include "shell/main_menu_targets.h"

void LinkBatchTools()
{
    TMainMenuTargets& t = MainMenuTargets();
    t.ResetBatchToolLayout = &ResetBatchToolLayout;
    // The set-up has to come before the showing, because ShowBatchToolModal takes no mode and
    // returns only when the window has ended.
    t.ShowCompletenessCheck = [] {
        SetupCompletenessMode();
        ShowBatchToolModal();
    };
    t.ShowCaseAssignmentCheck = [] {
        SetupCaseAssignmentMode();
        ShowBatchToolModal();
    };
    t.ShowFollowUpList = [] {
        SetupFollowUpListMode();
        ShowBatchToolModal();
    };
    t.OpenAnonymiseTool = &OpenAnonymiseTool;
    t.OpenRenameTool = &OpenRenameTool;
    t.RunAddFactCheck = &RunAddFactCheck;
    t.RunGeneralConversion = &RunGeneralConversion;
    t.RunTransferKvQuestionnaires = &RunTransferKvQuestionnaires;
    t.ShowCaseStatistics = &ShowCaseStatistics;
    t.OpenTaskPlanner = &OpenTaskPlanner;
    t.OpenClientOverview = &OpenClientOverview;
    t.OpenRiskLoadList = &OpenRiskLoadList;
}
