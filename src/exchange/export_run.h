// The export run behind "Start" of the export dialog: the checks of the
// choices, the range of interview numbers, one visit of every case file of
// the working folder in name order with the client loaded afresh whenever
// the client changes, every interview in range read into its slot, and the
// step of the chosen format for each file.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "exchange/export_columns.h"

// What the format steps see of the run.
struct TExportRunState {
    std::int32_t Total = 0;          // case files of the folder when the run began
    std::int32_t Highest = 0;        // highest interview number of the folder's names, at most 25
    std::int32_t Min = 0, Max = 0;   // the range of interview numbers
    std::int32_t Counter = 0;        // files visited so far (1 for the first)
    std::int32_t Index = 0;          // the interview number of the file (its slot)
    bool OutOfRange = false;
    bool LastOfClient = false;
    TExportData Data;
    // The client's therapy durations, taken once when the client was loaded
    // (only for a format that asks for them).
    double YearsToLastInterview = 0.0;
    double YearsToInterview = 0.0;
};

// The step of one format.  The run calls FirstFile at the first file, then
// File for every file (the first included), and Finish at the end.
class TExportFormatStep {
public:
    virtual ~TExportFormatStep() = default;
    // Whether the run takes the client's therapy durations.
    virtual bool NeedsClientDurations() const { return false; }
    virtual void FirstFile(const TExportRunState& run) = 0;
    virtual void File(const TExportRunState& run) = 0;
    // True once the step has hit a limit that ends the export.
    virtual bool LimitHit() const { return false; }
    // Writes what the run collected and tells the user how it went.
    virtual void Finish(const TExportRunState& run) = 0;
};

// The steps of the two tables (export_tables.h) and of DORAK (dorak_export.h).
std::unique_ptr<TExportFormatStep> MakeRowTableStep();
std::unique_ptr<TExportFormatStep> MakeColumnTableStep();
std::unique_ptr<TExportFormatStep> MakeDorakStep();

// The data boxes as the dialog holds them.
TExportData ExportDataOfDialog();

// The checks of "Start" in their order; every failing one shows its
// message.  Fills the range (written back into the number edits) and
// returns false when any check failed.
bool CheckExportChoices(TExportRunState& run);

// The whole run.  `repaint` shows the dialog's progress after every change
// of the bar and of Info without letting user input through.
void RunExport(const std::function<void()>& repaint = {});
