// The steps of ScoreTests (test_scoring.h) and what they hand each other
// while one test is scored.  Everything here lives for one call only.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "casedata/model/interview_slots.h"
#include "casedata/model/test_score_layout.h"
#include "casedata/model/types.h"

namespace zv::scoring {

// Halves to the even neighbour (the default rounding mode).
inline double RoundHalfEven(double x) { return std::nearbyint(x) + 0.0; }   // + 0.0: no negative zero
inline double TwoDecimals(double x) { return RoundHalfEven(x * 100.0) / 100.0; }

// 100 + round(100 (mR - mD) / (mR + mD)); 100 when both means are 0.
inline double Rdq(double meanResource, double meanDeficit)
{
    const double sum = meanResource + meanDeficit;
    if (sum == 0.0) return 100.0;
    return 100.0 + RoundHalfEven(100.0 * (meanResource - meanDeficit) / sum);
}

// Sums and counts of one scale over all situations of a test.
struct ScaleTotals {
    double countedSum = 0;     // counted answers w (the sign of a negated deficit item included)
    std::int32_t answered = 0;
    double codeSum = 0;        // codes v of every answered item
    double deficitSum = 0;
    std::int32_t deficitCount = 0;
    double resourceSum = 0;
    std::int32_t resourceCount = 0;
};

// One test while it is scored.
struct TestPass {
    Befragung& record;
    std::int32_t test = 0;
    std::int32_t S = 0, D = 0, I = 0;   // situations, scales, items of a scale
    bool negatesDeficits = false;
    bool scored = false;
    std::array<ScaleTotals, 21> scales{};   // [scale 1..D]
    std::int32_t situationsWithDeficitShare = 0;

    double& At(TestScoreArray array, int row, int column) { return record.TestScores[array][test][row][column]; }
    double& Tableau(int row, int column) { return At(TestTableau, row, column); }
};

// The part of the scoring that needs only the test's own answers: steps
// from the counting pass to the ICD-11 domain row.
void ScoreOneTest(TestPass& pass);
// The profile of one test: SSV, personality share, floor and ceiling,
// situation-boundness, situation share and intercorrelations.
void ProfileOneTest(TestPass& pass);
// After every test: the offender-only test blanked without the option, and
// the summary values of all tests compared with each other.
void CompareAcrossTests(Befragung& record);

} // namespace zv::scoring
