/*
 * Moves the therapy plan between the plan table, the rows being edited and the case file, and
 * writes it out as a text document. The plan table counts from 1 and is indexed by column, then
 * row, with its date and row count in row 0; the grids count from 0 and are indexed by row. A save
 * checks the edited rows, copies them into the table and writes the first interview, and puts the
 * old table back if the write fails. The edited rows live in one shared model, so leaving, saving
 * and resetting work on the same state.
 */
#include "casewindow/therapy_plan.h"

#include <filesystem>
#include <system_error>

#include "casedata/casefile/casefile_writer.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "casewindow/first_interview.h"
#include "casewindow/therapy_suggestions.h"
#include "platform/atomic_file.h"
#include "platform/ui_services.h"

namespace {

// Count and topic share column 2: its row 0 holds the number of rows, its rows from 1 on hold the
// topics.
constexpr int ColumnDate = 1, ColumnCount = 2, ColumnTopic = 2;

// Line breaks (CR LF, CR or LF) become one blank each, so that a cell stays
// on its one line of the case file.
std::string OneLine(const std::string& cell)
{
    std::string out;
    out.reserve(cell.size());
    for (std::size_t i = 0; i < cell.size(); ++i) {
        const char ch = cell[i];
        if (ch == '\r') {
            // Skips the LF of a CR LF pair, so "a", CR, LF, "b" becomes "a b" with one blank and
            // not two.
            if (i + 1 < cell.size() && cell[i + 1] == '\n') ++i;
            out += ' ';
        } else if (ch == '\n') {
            out += ' ';
        } else {
            out += ch;
        }
    }
    return out;
}

// A count outside 0..200 is replaced by the one worked out from the plan table, so the loops that
// use the result stay within its rows.
std::int32_t RowsInUse(std::int32_t count)
{
    return count >= 0 && count <= MaxTherapyPlanRows ? count : PlanRowCountOf(TherapyPlan);
}

} // namespace

std::int32_t PlanRowCountOf(const TTherapyPlan& plan)
{
    const std::string& cell = plan[ColumnCount][0];
    if (cell.empty()) return 0;
    const std::int32_t n = ParseIntOrMissing(cell);
    // A number out of range, such as "250", is treated like a text and falls through to the scan
    // below.
    if (n >= 0 && n <= MaxTherapyPlanRows) return n;
    std::int32_t last = 0;
    // The scan does not stop at a gap: topics in rows 1 and 4 alone give 4, so that the row behind
    // the gap is not lost.
    for (std::int32_t r = 1; r <= MaxTherapyPlanRows; ++r)
        if (!plan[ColumnTopic][r].empty()) last = r;
    return last;
}

bool IsWholeNumberIn(const std::string& text, std::int32_t low, std::int32_t high)
{
    const std::int32_t n = ParseIntOrMissing(text);
    // The test for a missing number stands apart, so the result does not depend on which value
    // marks it.
    return !IsMissing(n) && n >= low && n <= high;
}

std::vector<TPlanRefusal> PlanGridRefusals(const TPlanGrid& grid)
{
    std::vector<TPlanRefusal> refusals;
    for (std::size_t k = 0; k < grid.size(); ++k) {
        const TPlanGridRow& row = grid[k];
        if (row[PlanTopic].empty()) continue;
        // Messages count rows from 1 as the user sees them, while the refusal keeps the index from
        // 0 for setting the focus.
        const std::string i = std::to_string(k + 1);
        // Weight 0 is let through because it marks a finished topic; 5 or 100 is refused. Both
        // checks run, so one row can give two refusals.
        if (!IsWholeNumberIn(row[PlanWeight], 10, 99) && ParseIntOrMissing(row[PlanWeight]) != 0)
            refusals.push_back({k, PlanWeight, "Gewicht in Zeile " + i + " zwischen 10 und 99 oder 0!"});
        if (!IsWholeNumberIn(row[PlanProgress], 10, 99))
            refusals.push_back({k, PlanProgress, "Bearbeitungsstand in Zeile " + i + " zwischen 10 und 99"});
    }
    return refusals;
}

bool ValidateTherapyPlanGrid(const TPlanGrid& grid)
{
    const std::vector<TPlanRefusal> refusals = PlanGridRefusals(grid);
    for (const TPlanRefusal& refusal : refusals) zv::ShowMessage(refusal.Message);
    return refusals.empty();
}

void StoreTherapyPlanGrid(const TPlanGrid& grid)
{
    // All rows are emptied first, so a plan that became shorter leaves no old topics behind its
    // new end.
    for (int r = 1; r <= MaxTherapyPlanRows; ++r)
        for (int c = 1; c <= 6; ++c) TherapyPlan[c][r].clear();
    std::int32_t n = 0;
    bool dropped = false;
    for (const TPlanGridRow& row : grid) {
        // Rows without a topic close up: topics in grid rows 1 and 3 land in plan rows 1 and 2.
        if (row[PlanTopic].empty()) continue;
        // Tested only once a further topic has turned up, so exactly 200 topics followed by empty
        // rows give no message.
        if (n == MaxTherapyPlanRows) {
            dropped = true;
            break;
        }
        ++n;
        for (int c = 1; c <= 6; ++c) TherapyPlan[c][n] = OneLine(row[static_cast<std::size_t>(c - 1)]);
    }
    // The count is kept twice, as text in the table and as a number beside it; both must change
    // together.
    TherapyPlan[ColumnCount][0] = std::to_string(n);
    TherapyPlanRowCount = n;
    if (dropped)
        zv::ShowMessage("Der Therapieplan fasst höchstens 200 Themen: die Themen ab der 201. Zeile mit einem Thema "
                        "wurden nicht gespeichert!");
}

bool SaveTherapyPlan(const TPlanGrid& grid)
{
    // Every save ends quiet or not as the next one asks.
    struct QuietReset {
        // A destructor clears the flag on every way out, the early returns included. It runs after
        // the confirmation below has read the flag.
        ~QuietReset() { PlanSaveQuietFlag = false; }
    } quietReset;

    // 1. The check.
    if (!ValidateTherapyPlanGrid(grid)) return false;

    // 2. The first interview in slot 0, keeping the protocols made meanwhile.
    if (!FirstInterviewReadyForSave("Therapieplan")) return false;
    Befragung& first = Interviews[0];

    // 3.-5.  The writer takes the plan from the plan table; when the file
    // is not written, the table goes back to the plan last stored.
    const TTherapyPlan stored = TherapyPlan;
    // The number is kept beside the copy of the table, because storing the grid overwrites both.
    const std::int32_t storedRows = TherapyPlanRowCount;
    StoreTherapyPlanGrid(grid);
    // Storing the grid leaves the date cell alone, so it is set here, before the write. It belongs
    // to the copied table and goes back with it on failure.
    TherapyPlan[ColumnDate][0] = TodayText;
    const bool written = WriteInterviewFile(first);
    if (!written) {
        TherapyPlan = stored;
        TherapyPlanRowCount = storedRows;
    }

    // 6. The writer has told what failed.
    if (written && !PlanSaveQuietFlag) zv::ShowMessage("Therapieplan gespeichert!");
    return written;
}

TTherapyPlanEdit& TherapyPlanModel()
{
    static TTherapyPlanEdit model;
    return model;
}

void LoadTherapyPlanModel()
{
    TTherapyPlanEdit& m = TherapyPlanModel();
    // The count comes from the table's own cell and not from TherapyPlanRowCount, which the panel
    // also sets to the number of rows on screen.
    m.Rows = TherapyPlanGridRows(PlanRowCountOf(TherapyPlan));
    m.Modified = false;
}

void ResetTherapyPlanModel()
{
    TTherapyPlanEdit& m = TherapyPlanModel();
    m.Rows.clear();
    m.Modified = false;
    // A counter instead of a flag: the panel compares it with the value it last saw and so needs
    // to clear nothing here.
    ++m.Resets;
}

bool SaveTherapyPlanModel()
{
    TTherapyPlanEdit& m = TherapyPlanModel();
    if (!SaveTherapyPlan(m.Rows)) return false;
    m.Modified = false;
    return true;
}

bool MayLeaveTherapyPlan()
{
    if (!TherapyPlanModel().Modified) return true;
    switch (zv::Ui().AskYesNoCancel("ZELVARION Therapieplan",
                                    "Der Therapieplan wurde geändert. Änderungen speichern?", zv::TAnswer::Yes)) {
    case zv::TAnswer::Yes: return SaveTherapyPlanModel();
    // Loading also clears Modified, so the same question does not come again for the discarded
    // rows.
    case zv::TAnswer::No: LoadTherapyPlanModel(); return true;
    case zv::TAnswer::Cancel: break;
    }
    return false;
}

TPlanGrid TherapyPlanGridRows(std::int32_t count)
{
    const std::int32_t rows = RowsInUse(count);
    TPlanGrid grid(static_cast<std::size_t>(rows));
    for (std::int32_t r = 1; r <= rows; ++r) {
        // The row is left empty but keeps its place, so grid row 0 still stands for plan row 1,
        // grid row 1 for plan row 2.
        if (TherapyPlan[ColumnTopic][r].empty()) continue;
        for (int c = 1; c <= 6; ++c) grid[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] = TherapyPlan[c][r];
    }
    return grid;
}

// --- rules of the plan panel ----------------------------------------------------------------

TPlanGridRow NewPlanRow(const std::string& topic, const std::string& weight, const std::string& method)
{
    // The order follows TPlanGridColumn. Progress "10" is the lowest value the check accepts, and
    // the end date starts empty.
    return {TodayText, topic, weight, method, "10", ""};
}

bool PlanHasTopic(const TPlanGrid& plan, const std::string& topic)
{
    for (const TPlanGridRow& row : plan)
        if (row[PlanTopic] == topic) return true;
    return false;
}

bool TakeSuggestion(TPlanGrid& plan, const std::string& text, const std::string& weight)
{
    if (PlanHasTopic(plan, text)) return false;
    plan.push_back(NewPlanRow(text, weight, MethodHintForSuggestion(text)));
    return true;
}

std::vector<std::size_t> TakeOwnSuggestions(const TOwnSuggestionGrid& own, TPlanGrid& plan)
{
    std::vector<std::size_t> refused;
    for (std::size_t k = 0; k < own.size(); ++k) {
        const std::string& topic = own[k][0];
        const std::string& weight = own[k][1];
        // The plan grows during the loop and is searched anew each time, so a topic entered twice
        // among the own suggestions is taken once.
        if (topic.empty() || PlanHasTopic(plan, topic)) continue;
        // Unlike in the plan check, 0 is refused here: a new topic cannot start out finished.
        if (!IsWholeNumberIn(weight, 10, 99)) {
            zv::ShowMessage("Gewicht in Zeile " + std::to_string(k + 1) + " zwischen 10 und 99");
            refused.push_back(k);
            continue;
        }
        plan.push_back(NewPlanRow(topic, weight, ""));
    }
    return refused;
}

void ApplyOwnSuggestionEdit(TOwnSuggestionRow& row)
{
    if (row[1] == "0") row = {};
}

void ApplyPlanRowEdit(TPlanGridRow& row)
{
    // Runs for an edit of any cell, so the end date follows the weight: changing "0" back to "50"
    // empties it again.
    row[PlanEnded] = row[PlanWeight] == "0" ? TodayText : std::string();
}

// --- the plan document -------------------------------------------------------------------------

std::string TherapyPlanExportFileName() { return "ZV_" + ClientFilePrefix + "_Zelvarion.doc"; }

std::string TherapyPlanExportText()
{
    std::string text;
    auto line = [&text](const std::string& content) { text += content + "\r\n"; };
    line("ZELVARION Therapieplan für " + CurrentSurname + ", " + CurrentFirstName + " vom " + TherapyPlan[ColumnDate][0]);
    line("");
    line("geb.: " + CurrentBirthDate + " in " + CurrentBirthPlace);
    line("ZELVARION-Nr.: " + ClientFilePrefix);
    line("");
    line(TherapyPlan[ColumnCount][0] + " Therapiethemen:");
    line("");
    std::string header;
    for (int c = 1; c <= 6; ++c) header += TherapyPlanColumnTitles[c] + " $ ";
    line(header);
    // The count may include rows on screen that were never stored; they have no topic in the table
    // and are passed over below.
    const std::int32_t rows = RowsInUse(TherapyPlanRowCount);
    for (std::int32_t r = 1; r <= rows; ++r) {
        if (TherapyPlan[ColumnTopic][r].empty()) continue;
        std::string row;
        // The separator follows each cell, the last one too, just as in the header line.
        for (int c = 1; c <= 6; ++c) row += TherapyPlan[c][r] + " $ ";
        line(row);
    }
    line("");
    line("Abkürzungen: " + TherapyMethodLegend);
    line("");
    return text;
}

bool ExportTherapyPlan()
{
    const std::filesystem::path folder = StartFolder / "Plaene";
    const std::string name = TherapyPlanExportFileName();
    std::error_code error;
    // With an error code the call reports failure without throwing, and a folder that already
    // exists is no error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        zv::ShowMessage((folder / name).string() + ": Die Datei konnte nicht gespeichert werden (der Ordner \"Plaene\" "
                        "lässt sich nicht anlegen).");
        return false;
    }
    const zv::WriteResult result = zv::WriteFileAtomically(folder / name, TherapyPlanExportText());
    if (!result) {
        zv::ShowMessage(zv::WriteFailureMessage(result));
        return false;
    }
    zv::ShowMessage("Im Ordner \"Plaene\" unter \"" + name + "\" exportiert!");
    return true;
}
