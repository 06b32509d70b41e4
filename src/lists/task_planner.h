// The task planner TTerminplaner as a plain model, its three lists and the
// opening of a case from its grid.
//
// One window serves three lists over the cases of the working folder; the
// main menu sets one of the mode flags (PlannerTasksModeFlag,
// PlannerClientListModeFlag, PlannerRiskListModeFlag, run_state.h) and
// opens the window through OpenTaskPlanner, OpenClientOverview or
// OpenRiskLoadList.  "Starten" builds the list of the mode into the grid
// Termine and writes it into "Listen":
//   due tasks        the open documentation tasks per case (case_checks.h),
//                    "ZV_Terminplaner.doc"
//   client overview  the client list of the year statistics' collector over
//                    all cases, "ZV_Klientenliste.doc"
//   risk load        the risk classes of every case's latest interview with
//                    their figures, "ZV_Risikobelastung.doc"
// A click on a case key in column 0 opens that case in the case window.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "forms/form_model.h"
#include "forms/grid_model.h"
#include "lists/list_documents.h"

struct TTaskPlannerModel {
    TFormModel Controls;                  // Info, B_Hilfe, Starten, Beenden
    TGridModel Grid;                      // Termine: [column][row], row 0 the titles
    std::int32_t ListRows = 0;            // rows 1..ListRows hold the list (the risk load's figures below)
    std::int32_t SortedColumn = -1;       // the column the list was last sorted by, none for a new list
    bool SortedDescending = false;
    std::string Caption;
    std::int32_t Progress = 0;            // ProgressBar, 0..100
    bool ProgressVisible = true;
    bool BusyCursor = false;              // a run is going on
};

inline constexpr const char* TaskPlannerInitialCaption = "ZELVARION Terminplaner";
inline constexpr std::int32_t TaskPlannerClientWidth = 936, TaskPlannerClientHeight = 538;
inline constexpr std::int32_t TaskPlannerColumnWidth = 200, TaskPlannerRowHeight = 26;
inline constexpr std::int32_t TaskPlannerHelpTopic = 13;

// The model of the one window (created with its state at creation).
TTaskPlannerModel& TerminplanerModel();
void ResetTerminplanerModel();

// The planner's bar, kept within 0..100, painted at once.
void SetPlannerProgress(std::int32_t percent);

// The window made ready for its mode and shown without waiting.
void OpenTaskPlanner();
void OpenClientOverview();
void OpenRiskLoadList();

// The grid titles of the due tasks and of the risk load.
const std::vector<std::string>& DueTaskTitles();
std::vector<std::string> RiskLoadTitles();

namespace terminplaner {
// "Starten": the list of the active mode built (each list sizes its columns
// before it shows its message), the bar and "Starten" hidden, "Beenden"
// shown.
void StartenClick();
// A click on a grid cell: a case key of the case table in column 0 opens
// that case in the case window.
void TermineSelection(std::int32_t column, std::int32_t row);
void BeendenClick();
// A click on the title of a column: the rows of the list sorted by that
// column (SortListRows, task_planner_sort.h), ascending or descending; the
// risk load's figures stay below them.
void SortByColumn(std::int32_t column, bool descending);
// A click on the title of a column: ascending, a further click on the
// same title reverses the order; a new list starts ascending again.
void TitleClick(std::int32_t column);
// The help entry of "Hilfe" in the active mode, and of a right click on
// Info.
std::pair<std::int32_t, std::int32_t> HelpEntry();
inline constexpr std::pair<std::int32_t, std::int32_t> InfoHelpEntry{13, 1};
} // namespace terminplaner

// The lists behind "Starten" of each mode (the grid and the documents).
void BuildDueTaskList();
void BuildClientOverview();
void BuildRiskLoadList();
// The risk-load list clears after every case only the slots written since
// the last clearing; with this set it sweeps every slot besides (the tests
// compare the two).
inline bool RiskLoadClearsEverySlot = false;

// Opens the case of the key in the case window, through the door of the
// case in hand (shell/form_links.h); false, with a message, when none of its
// interviews could be read, and without one when a window keeps the case in
// hand.
bool OpenPlannerCase(const std::string& key);

// The two documents of the planner, from the case table and from the grid;
// false when the document could not be written (a message names it).
TListLines TaskPlannerListLines();
bool WriteTaskPlannerList();
TListLines RiskLoadListLines();
bool WriteRiskLoadList();
