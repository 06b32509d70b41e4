/*
 * Runs the requested columns one after another over a single case table. Each block sets
 * StatisticsYear, empties the client list and the included flags, marks its cases and passes their
 * number to RunColumn. The columns share these globals, so the client list left at the end comes
 * from the last column run.
 */
#include "lists/statistics_run.h"

#include <string>

#include "casedata/catalogue/label_tables.h"
#include "casedata/model/open_case.h"
#include "lists/case_headers.h"
#include "lists/case_table.h"
#include "lists/statistics_documents.h"
#include "lists/statistics_state.h"
#include "lists/year_tests.h"
#include "platform/ui_services.h"

namespace {

// One column: its included cases counted into row 1, its document lines,
// and the collector when there is a case.
void RunColumn(std::int32_t column, std::int32_t count, const TStatisticsProgress& progress)
{
    CaseStatisticsResults[column][1] = std::to_string(count);
    StartColumnRunDocuments(column, count);
    // With no cases the collector is skipped, so row 1 reads "0" while the column's other rows
    // keep "k.A.".
    if (count > 0) CollectCaseStatistics(column, progress);
}

} // namespace

void RunStatisticsColumns(const TStatisticsColumns& columns, const TStatisticsProgress& progress)
{
    const TCaseListRun run;
    // The index comes first: the blocks below read CaseCount, CaseKeys and CaseActiveFlags.
    BuildCaseIndex();
    FindLastInterviewPerCase();
    MarkActiveCases();
    MissingCheckCount = 0;
    MissingDataCount = 0;
    if (progress.HintCounters) progress.HintCounters();
    // A column that is not requested keeps "k.A." in every row, row 1 included.
    ResetCaseStatisticsResults();
    StartStatisticsDocuments();

    if (columns.All) {
        StatisticsYear = TodayYear;
        ClearCaseIncludedFlags();
        ClearClientListTable();
        for (std::int32_t k = 1; k <= CaseCount; ++k) CaseIncludedFlags[k] = true;
        RunColumn(1, CaseCount, progress);
    }
    if (columns.Active) {
        StatisticsYear = TodayYear;
        ClearClientListTable();
        ClearCaseIncludedFlags();
        std::int32_t count = 0;
        for (std::int32_t k = 1; k <= MaxCases; ++k) {
            CaseIncludedFlags[k] = CaseActiveFlags[k];
            if (CaseActiveFlags[k]) ++count;
        }
        RunColumn(2, count, progress);
    }
    if (columns.Year) {
        StatisticsYear = columns.ReferenceYear;
        ClearClientListTable();
        ClearCaseIncludedFlags();
        std::int32_t count = 0;
        for (std::int32_t k = 1; k <= CaseCount; ++k) {
            const std::string& key = CaseKeys[k];
            // An interview or a protocol in the year is enough; a case with both still counts
            // once.
            CaseIncludedFlags[k] =
                CaseHasInterviewInYear(StatisticsYear, key) || CaseHasProtocolInYear(StatisticsYear, key);
            if (CaseIncludedFlags[k]) ++count;
        }
        RunColumn(3, count, progress);
        if (count == 0) zv::ShowMessage("Keine Fälle im Jahr " + std::to_string(StatisticsYear));
    }
}
