// The therapy plan of the open case: the check of the plan grid, storing the
// grid into the plan table TherapyPlan, saving it with the first interview,
// the rules of the plan panel on its grids and the plan document.
//
// The grids are plain rows of texts here, so the rules run without widgets:
// element k of a grid is its data row k + 1 (row 0 holds the captions).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "casedata/model/types.h"

inline constexpr std::int32_t MaxTherapyPlanRows = 200;

// Grid columns of the plan grid (plan columns 1..6 less one).
enum TPlanGridColumn { PlanSince = 0, PlanTopic = 1, PlanWeight = 2, PlanMethod = 3, PlanProgress = 4, PlanEnded = 5 };

using TPlanGridRow = std::array<std::string, 6>;
using TPlanGrid = std::vector<TPlanGridRow>;
// The own suggestions: topic and weight.
using TOwnSuggestionRow = std::array<std::string, 2>;
using TOwnSuggestionGrid = std::vector<TOwnSuggestionRow>;

// Set by the export so that its save confirms nothing; every save clears it
// at its end, the opening of the plan panel too.
inline bool PlanSaveQuietFlag = false;

// The number of plan rows in use, from cell (2, 0) of the plan: 0 when the
// cell is empty, the number when it is one in 0..200, and otherwise (a text
// from a damaged file) the last row 1..200 that has a topic.
std::int32_t PlanRowCountOf(const TTherapyPlan& plan);

// True when the text is a whole number within low..high.
bool IsWholeNumberIn(const std::string& text, std::int32_t low, std::int32_t high);

// A check of the plan grid that failed: the grid row (from 0), the column
// it refused and its message.
struct TPlanRefusal {
    std::size_t Row = 0;
    std::size_t Column = 0;
    std::string Message;
};
// The checks of every row of the grid that has a topic (weight 10..99 or 0,
// progress 10..99) that fail, in the order of the rows (weight before
// progress within a row).
std::vector<TPlanRefusal> PlanGridRefusals(const TPlanGrid& grid);
// Shows the message of each of those refusals.  True when there is none.
bool ValidateTherapyPlanGrid(const TPlanGrid& grid);
// Replaces the plan rows 1..200 with the grid rows that have a topic, in
// grid order (line breaks in a cell become one blank); sets the row count.
// Rows beyond the 200th with a topic are dropped with a message.
void StoreTherapyPlanGrid(const TPlanGrid& grid);
// Checks the grid and writes it with the first interview of the client
// (read into slot 0 first when it is not there).  Only when the file was
// written do the plan table and its date hold the grid; a refused check or a
// failed write leaves them as they were, so the plan table is always the
// plan last stored.  True when the plan reached the file.
bool SaveTherapyPlan(const TPlanGrid& grid);

// --- the plan being edited ----------------------------------------------------------------

// The rows of the plan panel's grid while the user edits them, apart from
// the plan table until a save succeeds.
struct TTherapyPlanEdit {
    TPlanGrid Rows;
    // The rows differ from the plan last stored (an edit, a suggestion
    // taken); a successful save and every load clear it.
    bool Modified = false;
    // Counts the resets: the panel empties all its grids on a new one.
    std::uint32_t Resets = 0;
};
TTherapyPlanEdit& TherapyPlanModel();
// The rows of the plan table (the plan last stored), unmodified.
void LoadTherapyPlanModel();
// No rows, unmodified, and a new reset: the case window opens for a client.
void ResetTherapyPlanModel();
// Saves the rows being edited (SaveTherapyPlan); when they reached the file
// they are unmodified.  A refused save keeps them as they are.
bool SaveTherapyPlanModel();
// The question before the rows being edited go: true when they may go.
// Unmodified rows go without one; changed rows ask "Der Therapieplan wurde
// geändert. Änderungen speichern?": "Ja" saves them (false when the save is
// refused), "Nein" discards them (the plan last stored is loaded),
// "Abbrechen" keeps them (false).
bool MayLeaveTherapyPlan();

// The plan rows 1..count that have a topic, as the plan grid shows them;
// rows without a topic stay as empty grid rows.
TPlanGrid TherapyPlanGridRows(std::int32_t count);

// --- rules of the plan panel --------------------------------------------------------------

// A plan grid row taken into the plan today, with progress "10".
TPlanGridRow NewPlanRow(const std::string& topic, const std::string& weight, const std::string& method);
// True when a row of the plan grid has exactly this topic.
bool PlanHasTopic(const TPlanGrid& plan, const std::string& topic);
// Takes one suggestion with its weight text into the plan grid unless its
// text already stands there.  True when a row was added.
bool TakeSuggestion(TPlanGrid& plan, const std::string& text, const std::string& weight);
// Takes the own suggestions with a topic into the plan grid: a topic already
// in the plan is skipped silently, a weight that is no whole number 10..99
// gets a message and the row is skipped.  Returns the rows skipped so (from
// 0), in order.
std::vector<std::size_t> TakeOwnSuggestions(const TOwnSuggestionGrid& own, TPlanGrid& plan);
// After an edit of an own suggestion: weight "0" empties the row.
void ApplyOwnSuggestionEdit(TOwnSuggestionRow& row);
// After an edit of any cell of a plan row: weight "0" marks the row as
// finished today, any other weight empties the end date.
void ApplyPlanRowEdit(TPlanGridRow& row);

// --- the plan document --------------------------------------------------------------------

// "ZV_" + ClientFilePrefix + "_Zelvarion.doc".
std::string TherapyPlanExportFileName();
// The lines of the document (UTF-8, CR LF) from the plan table.
std::string TherapyPlanExportText();
// Writes the document into the folder "Plaene" of the start folder and tells
// where; on failure a message names the file and the previous one stays.
bool ExportTherapyPlan();
