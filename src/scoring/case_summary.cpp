/*
 * Rebuilds a record's synopsis grid in place: old cells are cleared, the row builders fill values
 * and texts through one shared `Facets` object, and a closing pass derives missing marks and
 * completeness from the result. That pass has to come last, since it judges the finished values
 * and labels. The two source accessors each hold one program-wide callback that other code can set
 * through the returned reference.
 */
#include "scoring/case_summary.h"

#include "casedata/catalogue/label_tables.h"
#include "casedata/derive/scoring_hooks.h"
#include "casedata/model/interview_slots.h"
#include "scoring/case_summary_rules.h"

namespace zv::summary {
namespace {

constexpr int kGlmRow = 14;

void ResetGrid(Befragung& rec)
{
    for (int r = 1; r <= 20; ++r) {
        if (r == kGlmRow) continue;
        for (int c = 1; c <= 30; ++c) {
            rec.SynopsisValues[r][c] = MissingValueD;
            rec.SynopsisTexts[r][c].clear();
            // Every cell starts as missing; ClosingPass lifts the mark only where a value has
            // arrived.
            rec.SynopsisFlags[1][r][c] = 1;
            rec.SynopsisFlags[2][r][c] = 0;
            rec.SynopsisCodes[r][c] = 0;
        }
        rec.SynopsisCodes[r][0] = 0;
    }
    rec.SynopsisCodes[0][0] = 0;
}

// Counts the labelled facets, gives every missing one "k.A." and writes the
// completeness of each labelled row and of the whole grid.
void ClosingPass(Befragung& rec)
{
    int topicRows = 0;
    std::int32_t total = 0;
    for (int r = 1; r <= 20; ++r) {
        if (SynopsisLabels[r][0].empty()) continue;
        ++topicRows;
        if (r != kGlmRow) {
            int labelled = 0;
            std::int32_t present = 0;
            for (int c = 1; c <= 30; ++c) {
                if (SynopsisLabels[r][c].empty()) continue;
                ++labelled;
                if (Present(rec.SynopsisValues[r][c])) {
                    rec.SynopsisFlags[1][r][c] = 0;
                    ++present;
                    rec.SynopsisCodes[r][c] = 100;
                } else {
                    rec.SynopsisTexts[r][c] = "k.A.";
                }
            }
            // With 3 of 8 labelled facets present this is 37.5, stored as 38; a row with no
            // labelled facet gets 0 instead of dividing by zero.
            rec.SynopsisCodes[r][0] = labelled == 0 ? 0 : RoundEven(present * 100.0 / labelled);
        }
        // Row 14 adds the percentage already stored in the record, so that figure must be current
        // before this runs.
        total += rec.SynopsisCodes[r][0];
    }
    // Averages the rounded row percentages, so a short row weighs as much as a long one.
    if (topicRows > 0) rec.SynopsisCodes[0][0] = RoundEven(static_cast<double>(total) / topicRows);
}

} // namespace
} // namespace zv::summary

void BuildCaseSummaryTexts(Befragung& record)
{
    using namespace zv::summary;
    ResetGrid(record);
    if (OpenInterviewNumberText != "0") SetFacetLabel(11, 1, "Neues Delikt");
    Facets f(record);
    BuildRowsOneToNine(f);
    BuildPersonalityRow(f);
    BuildDelinquencyRows(f);
    BuildTherapyCourseRows(f);
    ClosingPass(record);
}

TRelapseHintSource& RelapseHintSource()
{
    static TRelapseHintSource source;
    return source;
}

TProtocolFigures::TProtocolFigures()
{
    // Zero would read as a real count, so missing has to be set explicitly.
    for (int k = 0; k <= 5; ++k) CountsInPeriod[k] = MissingValue;
    for (int k = 0; k <= 17; ++k) AcuteValues[k] = MissingValueD;
    for (int k = 1; k <= 44; ++k) PairShares[k] = MissingValueD;
    for (int k = 0; k <= 23; ++k) LifeEvents[k] = MissingValueD;
}

TProtocolFigureSource& ProtocolFigureSource()
{
    static TProtocolFigureSource source;
    return source;
}

void InstallCaseSummaryTexts()
{
    ScoringServices().BuildCaseSummaryTexts = &BuildCaseSummaryTexts;
}
