/*
 * Clears statistics records, fills them from an interview and converts between the full layout and
 * the smaller norm layout. A record built here is first set to missing and then overwritten where
 * a value is available, so whatever is skipped stays missing. Both layouts take their common
 * interview values through one template, which keeps the completeness gates the same for each. The
 * eight MSI values are handled apart, since the full layout keeps them among the items of topic
 * 22.
 */
#include "groupstats/stat_record.h"

#include <algorithm>
#include <cmath>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/interview_slots.h"

namespace {

// Runs that lie next to each other in the record are filled as one.
void FillActive(TStatRecord& record, double value)
{
    // The run collected so far but not yet written. Runs of 3 and 5 elements that touch become one
    // fill of 8.
    double* start = nullptr;
    std::size_t length = 0;
    ForEachActiveRun(
        [&](int n, double* p) {
            if (start != nullptr && p == start + length) {
                length += static_cast<std::size_t>(n);
                return;
            }
            // A gap was met: the pending run has to be written before its start and length are
            // replaced.
            if (start != nullptr) std::fill_n(start, length, value);
            start = p;
            length = static_cast<std::size_t>(n);
        },
        record);
    // The callback writes only when it meets a gap, so the last run is still pending here.
    if (start != nullptr) std::fill_n(start, length, value);
}

// The fields both layouts share, the test fields in their active rows.
template <class To, class From>
void CopySharedFields(To& to, const From& from)
{
    // Test fields are left out of the whole-field copy and follow row by row, so the target's rows
    // outside the active part are not overwritten.
    ForEachSharedNormField(
        [](auto& t, const auto& f) {
            if constexpr (!IsTestRowsField<decltype(t)>) t = f;
        },
        to, from);
    ForEachSharedTestRow([](auto& t, const auto& f) { t = f; }, to, from);
}

std::int32_t RoundedPercent(double part, double whole)
{
    // Under the default rounding mode halves go to the even number: 1 of 8 is 12.5 and gives 12.
    // The caller must rule out a whole of 0.
    return static_cast<std::int32_t>(std::nearbyint(part * 100.0 / whole));
}

// The interview's values of the fields both layouts share, with their gates.
template <class Record>
void FillInterviewValues(const Befragung& r, Record& x)
{
    // A value whose gate fails is not written at all, so the record must have been set to missing
    // beforehand.
    const std::int32_t minimum = MinCompletenessForStatistics;
    const Befragung& first = Interviews[0];
    for (int t = 0; t <= 25; ++t) {
        if (r.TopicCompleteness[t] >= minimum) x.Anam_RDQ[t] = r.ItemClassesSB[t][0][3];
        if (r.TopicFactCheckedPercent[t] >= minimum) x.Anam_RDQ_korr[t] = r.ItemClassesFB[t][0][3];
        // A difference needs both interviews, so the less complete of the two decides.
        if (std::min(r.TopicCompleteness[t], first.TopicCompleteness[t]) >= minimum)
            x.Anam_Diff_RDQ[t] = r.ItemClassDiffs[t][0][3];

        std::int32_t checkedPercent = 0;
        // With checkable facts the gate is the share compared, so 3 of 4 gives 75. Without them,
        // topics above 20 fall back on the compared completeness and the others stay at 0 percent.
        const std::int32_t checkable = r.FactCheckStats.FactCheckableCount[t];
        if (checkable > 0)
            checkedPercent = RoundedPercent(r.ComparisonInfo.ComparedCheckedCounts[t], checkable);
        else if (t > 20)
            checkedPercent = r.ComparisonInfo.ComparedTopicCompleteness[t];
        if (checkedPercent >= minimum) x.Anam_Diff_RDQ_korr[t] = r.ItemClassDiffsChecked[t][0][3];
    }

    for (int t = 1; t <= 20; ++t) {
        // The last row is inclusive and depends on the test. Scores are copied without a
        // completeness gate.
        const int last = ActiveTestRowLast(t);
        for (int s = 0; s <= last; ++s) {
            x.Test_Res[t][s] = r.TestScores[0][t][s];
            x.Test_RDQ[t][s] = r.TestScores[1][t][s];
            x.Test_SSW[t][s] = r.TestScores[2][t][s];
            x.Diff_Res[t][s] = r.TestScoreDifferences[0][t][s];
            x.Diff_RDQ[t][s] = r.TestScoreDifferences[1][t][s];
            x.Diff_SSW[t][s] = r.TestScoreDifferences[2][t][s];
        }
    }

    const TPrognosisResults& p = r.PrognosisResults;
    for (int k = 1; k <= 11; ++k) {
        x.prognose_vergleich_s[k] = PrognosisShareForStatistics(r, k, false);
        x.prognose_vergleich_f[k] = PrognosisShareForStatistics(r, k, true);
        // The completeness must exceed the minimum here; a value equal to it leaves the difference
        // missing, whereas the shares above accept equality.
        if (r.PrognosisDiffs.PrognosisComparedCompletenessSB[k] > minimum)
            x.diff_prognose_vergleich_s[k] = p.PrognosisDiffShareSB[k];
        if (r.PrognosisDiffs.PrognosisComparedCompletenessFB[k] > minimum)
            x.diff_prognose_vergleich_f[k] = p.PrognosisDiffShareFB[k];
    }

    x.Syn_Var = r.SynopsisValues;
    x.Syn_Diff = r.SynopsisDiffs;
}

} // namespace

// Each view has its own gate. One uses the stored completeness; the other works out a percentage,
// so 9 flagged of 12 indicators counts as 75. A scale without indicators counts as 0 percent,
// which avoids a division by zero.
double PrognosisShareForStatistics(const Befragung& r, std::int32_t k, bool therapistView)
{
    const std::int32_t minimum = MinCompletenessForStatistics;
    const TPrognosisResults& p = r.PrognosisResults;
    if (!therapistView) return p.PrognosisCompletenessSB[k] >= minimum ? p.PrognosisShareSB[k] : MissingValueD;
    const std::int32_t indicators = PrognosisIndicatorCounts[k];
    // The indicators the therapist could rate, as a percent of the scale.
    const std::int32_t rated = indicators == 0 ? 0 : RoundedPercent(p.PrognosisFlaggedCount[k], indicators);
    return rated >= minimum ? p.PrognosisShareFB[k] : MissingValueD;
}

void ClearStatRecord(TStatRecord& record) { FillActive(record, 0.0); }

void SetStatRecordMissing(TStatRecord& record) { FillActive(record, MissingValueD); }

void ClearGroupStatistics()
{
    // Results that a run left elsewhere (and would fill in at the next
    // reading) are not wanted any more.
    StatMeans.DropFill();
    // The pending fills are dropped before the loop touches the tables, so old results cannot come
    // back over the zeros.
    StatDeviations.DropFill();
    StatCounts.DropFill();
    for (int g = 1; g <= StatisticsGroupCount; ++g)
        for (int k = 0; k <= 8; ++k) {
            ClearStatRecord(StatMeans[g][k]);
            ClearStatRecord(StatDeviations[g][k]);
            ClearStatRecord(StatCounts[g][k]);
        }
}

void StatRecordFromInterview(const Befragung& r, TStatRecord& x)
{
    // This has to come first, because the gated fill below leaves out what is not complete enough.
    // The two item arrays are taken whole.
    SetStatRecordMissing(x);
    x.Anam_Items = r.ItemValuesSB;
    x.Anam_Diff_Items = r.ItemValueDiffs;
    FillInterviewValues(r, x);
}

void NormRecordFromInterview(const Befragung& r, TNormRecord& x)
{
    SetNormRecordMissing(x);
    // Only these eight items of topic 22 have a place in the norm layout.
    for (int i = 1; i <= 8; ++i) x.MSI[i] = r.ItemValuesSB[22][i];
    FillInterviewValues(r, x);
}

void NormRecordToStatRecord(const TNormRecord& norm, TStatRecord& result)
{
    // Fields that the norm layout lacks, such as the items of other topics, remain missing in the
    // result.
    SetStatRecordMissing(result);
    CopySharedFields(result, norm);
    for (int i = 1; i <= 8; ++i) result.Anam_Items[22][i] = norm.MSI[i];
}

void StatRecordToNormRecord(const TStatRecord& stat, TNormRecord& result)
{
    SetNormRecordMissing(result);
    CopySharedFields(result, stat);
    // The reverse of the mapping above, so the eight values survive a conversion there and back;
    // the remaining items are dropped.
    for (int i = 1; i <= 8; ++i) result.MSI[i] = stat.Anam_Items[22][i];
}
