/*
 * Turns the indicators of one prognosis scale into a count, share, completeness, class and class
 * word for each side. The entry function clears the counts, tallies one side and passes references
 * to that side's fields to a shared helper, then does the same for the other side. The helper
 * needs finished counts and looks up the T-value through the record, so the share must be stored
 * there first.
 */
#include "scoring/prognosis_evaluation.h"

#include <algorithm>

#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/model/interview_slots.h"
#include "groupstats/t_values.h"
#include "scoring/t_value_classes.h"

namespace {

constexpr double kMostMissing = 0.75;   // share of missing indicators that still gives a result

struct SideFields {
    std::int32_t& present;
    double& share;
    std::int32_t& missing;
    std::int32_t& completeness;
    std::int32_t& klass;
    std::string& word;
};

// Completeness, share and class of one side whose counts are done.
void EvaluateSide(std::int32_t k, std::int32_t n, Befragung& record, SideFields f, bool therapistView)
{
    // Whole-number division truncates: 4 of 15 answered gives 400 / 15 = 26. The caller ensures n
    // > 0.
    f.completeness = (n - f.missing) * 100 / n;
    // Strictly greater, so 6 of 8 missing (exactly 0.75) still gives a result. A side with
    // everything missing ends here, which keeps n - missing above zero in the share below.
    if (static_cast<double>(f.missing) / n > kMostMissing) {
        f.present = MissingValue;
        f.share = MissingValueD;
    }
    if (IsMissing(f.present)) return;
    f.share = static_cast<double>(f.present) / (n - f.missing) * 100.0;
    const double t = PrognosisShareTValue(AutomaticComparisonGroup(record.Delict, record.ClientSex),
                                          AutomaticReferenceTimePoint(record.Setting, record.InterviewNumberText),
                                          record, k, therapistView);
    f.klass = TValueClassOf(t);
    // Only the self-report side can go negative, since it sums raw values while the therapist side
    // counts ones. The word is set afterwards so that it matches the final class.
    if (f.share < 0) f.klass = 0;
    f.word = TClassWord(f.klass);
}

} // namespace

void EvaluatePrognosisScale(std::int32_t k, Befragung& record)
{
    if (k < 1 || k > 11 || PrognosisScaleNames[k].empty()) return;
    // A scale without indicators has no share to form; it keeps what the
    // recompute's reset left.
    const std::int32_t n = std::min<std::int32_t>(PrognosisIndicatorCounts[k], 60);
    if (n <= 0) return;
    TPrognosisResults& p = record.PrognosisResults;
    // Class and word are not cleared here; a side with too much missing keeps its old ones.
    p.PrognosisPresentSB[k] = p.PrognosisPresentFB[k] = 0;
    p.PrognosisShareSB[k] = p.PrognosisShareFB[k] = 0.0;
    p.PrognosisMissingSB[k] = p.PrognosisMissingFB[k] = 0;
    p.PrognosisFlaggedCount[k] = 0;
    p.PrognosisCompletenessSB[k] = p.PrognosisCompletenessFB[k] = 0;

    for (int i = 1; i <= n; ++i) {
        const std::int32_t v = p.PrognosisIndicatorsSB[k][i];
        if (IsMissing(v)) ++p.PrognosisMissingSB[k];
        else p.PrognosisPresentSB[k] += v;
    }
    EvaluateSide(k, n, record,
                 {p.PrognosisPresentSB[k], p.PrognosisShareSB[k], p.PrognosisMissingSB[k],
                  p.PrognosisCompletenessSB[k], p.PrognosisClassSB[k], p.PrognosisClassWordSB[k]},
                 false);

    for (int i = 1; i <= n; ++i) {
        const bool rated = p.PrognosisIndicatorFlags[k][i] != 0;
        std::int32_t& v = p.PrognosisIndicatorsFB[k][i];
        // v is a reference, so the record itself changes, and the indicator then counts as missing
        // below. On scales 1 and 2 an unrated indicator keeps its value and counts.
        if (k > 2 && !rated) v = MissingValue;
        if (v == 1) ++p.PrognosisPresentFB[k];
        else if (IsMissing(v)) ++p.PrognosisMissingFB[k];
        if (rated) ++p.PrognosisFlaggedCount[k];
    }
    EvaluateSide(k, n, record,
                 {p.PrognosisPresentFB[k], p.PrognosisShareFB[k], p.PrognosisMissingFB[k],
                  p.PrognosisCompletenessFB[k], p.PrognosisClassFB[k], p.PrognosisClassWordFB[k]},
                 true);
}
