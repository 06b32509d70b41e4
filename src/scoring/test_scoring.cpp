/*
 * Turns the answer cells of one interview into score arrays, test by test. ScoreTests first sets
 * the arrays to 56789, then gives each test a fresh TestPass that carries its sizes and running
 * scale totals from step to step. ScoreOneTest zeroes the block, counts the answers once and
 * derives the shares, quotients and domain values from those counts; ProfileOneTest then works on
 * the finished test. CompareAcrossTests must come last, because it sets the summary values of the
 * tests against each other.
 */
#include "scoring/test_scoring.h"

#include <cmath>

#include "casedata/catalogue/test_catalogue.h"
#include "casedata/derive/scoring_hooks.h"
#include "casedata/derive/test_completion.h"
#include "casedata/model/options_data.h"
#include "scoring/icd11_domain_weights.h"
#include "scoring/test_scoring_steps.h"

namespace zv::scoring {
namespace {

constexpr std::int32_t kStaxi = 11;
constexpr std::int32_t kPersonalityInventory = 15;
constexpr int kTopicX = 27;                  // anamnesis topic with the STAXI scale values
constexpr double kScoringThreshold = 0.15;   // share of answered cells a whole-test RDQ needs

// Sums and counts of one situation or of the whole test.
struct Tally {
    double deficitSum = 0;
    std::int32_t deficitCount = 0;
    double resourceSum = 0;
    std::int32_t resourceCount = 0;

    void Add(bool resource, double code)
    {
        if (resource) {
            resourceSum += code;
            ++resourceCount;
        } else {
            deficitSum += code;
            ++deficitCount;
        }
    }
};

// Mean code as a percentage of the highest code, 3: a sum of 2 over 1 answer gives 66.67, rounded
// to 67. The count must not be 0, so callers check it first.
double Percent(double sum, std::int32_t count) { return RoundHalfEven(sum / count * 100.0 / 3.0); }

// The RDQ of a tally, or 56789 without a resource or without a deficit answer.
double RdqOf(const Tally& tally)
{
    if (tally.resourceCount == 0 || tally.deficitCount == 0) return MissingValueD;
    return Rdq(tally.resourceSum / tally.resourceCount, tally.deficitSum / tally.deficitCount);
}

// Rows 0..S+3, columns 0..D of the tableau and the RDQ array to 0.
void ZeroBlock(TestPass& p)
{
    // The cells hold 56789 at this point and the counting pass adds to them, so they have to start
    // from 0.
    for (int row = 0; row <= ScaleDeficitRow(p.S); ++row)
        for (int col = 0; col <= p.D; ++col) {
            p.At(TestTableau, row, col) = 0.0;
            p.At(TestRdq, row, col) = 0.0;
        }
}

// The counting pass over every situation, scale and item; per situation its
// deficit share and RDQ.  Returns the tally of the whole test, with the
// number of answered cells and the sums of their codes and squared codes.
struct WholeTest {
    Tally tally;
    std::int64_t answered = 0;
    std::int64_t codeSum = 0;
    std::int64_t codeSquares = 0;
};

WholeTest CountAnswers(TestPass& p)
{
    WholeTest whole;
    const auto& cube = p.record.TestAnswers[p.test];
    for (int s = 1; s <= p.S; ++s) {
        Tally situation;
        for (int d = 1; d <= p.D; ++d) {
            ScaleTotals& scale = p.scales[static_cast<std::size_t>(d)];
            bool anyAnswered = false;
            for (int i = 1; i <= p.I; ++i) {
                const std::int32_t code = cube[s][d][i];
                if (!IsAnsweredTestCell(code)) continue;
                anyAnswered = true;
                // Kind 1 marks a resource item; any other kind counts as deficit.
                const bool resource = TestItemKinds[p.test][d][i] == 1;
                const double v = code;
                // Only the tableau sum and countedSum take the sign. Three resource answers of 0
                // and three deficit answers of 3 add up to -9 here, while the deficit sum stays 9
                // and its share 100.
                const double w = (p.negatesDeficits && !resource) ? -v : v;
                p.Tableau(s, d) += w;
                scale.countedSum += w;
                ++scale.answered;
                scale.codeSum += v;
                if (resource) {
                    scale.resourceSum += v;
                    ++scale.resourceCount;
                } else {
                    scale.deficitSum += v;
                    ++scale.deficitCount;
                }
                situation.Add(resource, v);
                whole.tally.Add(resource, v);
                ++whole.answered;
                // Kept as integers so that the variance formed from them later has no rounding
                // error in its numerator.
                whole.codeSum += code;
                whole.codeSquares += static_cast<std::int64_t>(code) * code;
            }
            // Keeps a scale nobody answered apart from one answered with 0 throughout, whose sum
            // really is 0.
            if (!anyAnswered) p.Tableau(s, d) = MissingValueD;
        }
        // Each situation overwrites this one cell, so the count of situation S is what remains.
        p.Tableau(SummaryRow(p.S), SummaryDeficitItemsPerSituation) = situation.deficitCount;
        p.Tableau(s, 0) = situation.deficitCount > 0 ? Percent(situation.deficitSum, situation.deficitCount)
                                                     : MissingValueD;
        p.At(TestRdq, s, 0) = RdqOf(situation);
    }
    return whole;
}

void ScaleValues(TestPass& p)
{
    // With as many resource as deficit answers, the signed mean runs from -1.5 to 1.5, and 200 / 3
    // stretches that to -100..100. If only deficit items are answered, all with 3, the value
    // reaches -200.
    const double factor = p.negatesDeficits ? 200.0 / 3.0 : 100.0 / 3.0;
    for (int d = 1; d <= p.D; ++d) {
        const ScaleTotals& scale = p.scales[static_cast<std::size_t>(d)];
        p.Tableau(0, d) = scale.answered > 0 ? RoundHalfEven(scale.countedSum / scale.answered * factor)
                                             : MissingValueD;
        p.Tableau(ScaleDeficitRow(p.S), d) =
            scale.deficitCount > 0 ? Percent(scale.deficitSum, scale.deficitCount) : MissingValueD;
        // Filled by position, so the order must match the fields of Tally.
        Tally tally{scale.deficitSum, scale.deficitCount, scale.resourceSum, scale.resourceCount};
        p.At(TestRdq, 0, d) = p.test == kStaxi ? MissingValueD : RdqOf(tally);
    }
}

void WholeTestValues(TestPass& p, const WholeTest& whole)
{
    const int sum = SummaryRow(p.S);
    const Tally& t = whole.tally;
    const double threshold = kScoringThreshold * p.I * p.D * p.S;
    // For 6 situations, 17 scales and 4 items the threshold is 61.2, so 62 answers are needed.
    // Below it the four summary cells keep the 0 from ZeroBlock, unless a kind of answer is absent
    // altogether.
    if (static_cast<double>(whole.answered) < threshold) {
        p.Tableau(0, 0) = MissingValueD;
    } else {
        p.Tableau(sum, SummaryResourceItems) = t.resourceCount;
        p.Tableau(sum, SummaryDeficitItems) = t.deficitCount;
        if (t.resourceCount > 0) p.Tableau(sum, SummaryREA) = Percent(t.resourceSum, t.resourceCount);
        if (t.deficitCount > 0) p.Tableau(sum, SummaryDEA) = Percent(t.deficitSum, t.deficitCount);
        if (t.resourceCount > 0 && t.deficitCount > 0) p.Tableau(0, 0) = RdqOf(t);
    }
    // These apply on both sides of the threshold. An RDQ or share of 0 is a genuine result, so the
    // zero left by ZeroBlock must not stand for a value that could not be formed.
    if (t.resourceCount == 0 || t.deficitCount == 0) p.Tableau(0, 0) = MissingValueD;
    if (t.resourceCount == 0) p.Tableau(sum, SummaryREA) = MissingValueD;
    if (t.deficitCount == 0) p.Tableau(sum, SummaryDEA) = MissingValueD;
    p.At(TestRdq, 0, 0) = p.Tableau(0, 0);

    // Answer level and differentiation; the variance from exact integer sums.
    const std::int64_t n = whole.answered;
    p.Tableau(sum, SummaryAN) = n > 0 ? TwoDecimals(static_cast<double>(whole.codeSum) / static_cast<double>(n))
                                      : MissingValueD;
    if (n < 2) {
        p.Tableau(sum, SummaryAD) = MissingValueD;
    } else {
        // Equal answers give exactly 0, so the root never sees a small negative number: 50 answers
        // of 2 give 50 * 200 - 100 * 100 = 0.
        const std::int64_t spread = n * whole.codeSquares - whole.codeSum * whole.codeSum;
        const double variance = static_cast<double>(spread) / static_cast<double>(n * (n - 1));
        p.Tableau(sum, SummaryAD) = TwoDecimals(std::sqrt(variance));
    }
}

// STAXI without answers of its own takes its values from the four STAXI
// scale values of anamnesis topic X (state anger, anger in, anger out, anger
// control).  The deviation below is kept in the form the reference values
// were computed with.
void StaxiFromAnamnesis(TestPass& p)
{
    // The condition is the missing RDQ, so a STAXI with too few answers, or with only one kind,
    // also comes here and has its values replaced.
    if (p.test != kStaxi || !IsMissing(p.Tableau(0, 0))) return;
    double x[5] = {};
    for (int d = 1; d <= 4; ++d) {
        x[d] = p.record.ItemValuesSB[kTopicX][d][0];
        // Leaves before the first write, so one missing value keeps the cells as the earlier steps
        // left them.
        if (IsMissing(x[d])) return;
    }
    const double all = x[1] + x[2] + x[3] + x[4];
    // Four zeros would otherwise divide 0 by 0; this way the RDQ becomes 100.
    const double divisor = all == 0.0 ? 1.0 : all;
    // For 5, 6, 7 and 12 the first three average 6, the difference is 6 and the total 30, which
    // gives 100 + 20 = 120.
    const double rdq = 100.0 + RoundHalfEven(100.0 * (x[4] - (x[1] + x[2] + x[3]) / 3.0) / divisor);
    p.Tableau(0, 0) = rdq;
    p.At(TestRdq, 0, 0) = rdq;
    p.At(TestRdq, 1, 0) = rdq;

    for (int d = 1; d <= 4; ++d) p.Tableau(0, d) = RoundHalfEven(x[d] * 100.0 / 15.0);
    for (int d = 1; d <= 3; ++d) {
        ScaleTotals& scale = p.scales[static_cast<std::size_t>(d)];
        // DomainRow reads these totals afterwards. A scale value of 33 becomes trunc(6.6) = 6 over
        // 5 answers.
        scale.deficitSum = std::trunc(p.Tableau(0, d) / 5.0);
        scale.deficitCount = 5;
    }

    const int sum = SummaryRow(p.S);
    p.Tableau(sum, SummaryREA) = p.Tableau(0, 4);
    const double dea = RoundHalfEven((p.Tableau(0, 1) + p.Tableau(0, 2) + p.Tableau(0, 3)) / 3.0);
    p.Tableau(1, 0) = dea;
    p.Tableau(sum, SummaryDEA) = dea;
    for (int d = 1; d <= 4; ++d) p.Tableau(1, d) = x[d];

    double squares = 0;
    // With 5, 6, 7 and 12 the level is 30 / 20 = 1.5, the squares add up to 173, and sqrt(173 /
    // 19) gives 3.02.
    for (int d = 1; d <= 4; ++d) squares += (x[d] - all / 20.0) * (x[d] - all / 20.0);
    p.Tableau(sum, SummaryAN) = TwoDecimals(all / 20.0);
    p.Tableau(sum, SummaryAD) = TwoDecimals(std::sqrt(squares / 19.0));
}

void DomainRow(TestPass& p)
{
    const int icd = Icd11Row(p.S);
    p.Tableau(icd, Icd11DEA) = p.Tableau(SummaryRow(p.S), SummaryDEA);
    p.Tableau(icd, Icd11Unused) = MissingValueD;
    // Where the test also has domain weights, the loop below overwrites these copies in the
    // columns it covers.
    if (p.test == kPersonalityInventory)
        for (int d = 1; d <= 6 && d <= p.D; ++d) p.Tableau(icd, d) = p.Tableau(ScaleDeficitRow(p.S), d);

    const Icd11TestWeights* weights = Icd11WeightsOf(p.test);
    if (!weights) return;
    for (int c = 1; c <= Icd11DomainCount; ++c) {
        double sum = 0, count = 0;
        for (const Icd11Term& term : (*weights)[static_cast<std::size_t>(c - 1)]) {
            // Scale 0 ends the term list, whereas a scale beyond this test's own is merely
            // skipped.
            if (term.scale == 0) break;
            if (term.scale > p.D) continue;
            const ScaleTotals& scale = p.scales[static_cast<std::size_t>(term.scale)];
            sum += term.weight * scale.deficitSum;
            count += term.weight * scale.deficitCount;
        }
        // Weights can be negative, so the weighted count can be too: -0.093 over 20 answers gives
        // -1.86 and the domain is missing. Adding 0.202 over 12 answers lifts it to 0.564, and
        // with all codes 3 the result is 100.
        p.Tableau(icd, c) = count <= 0 ? MissingValueD : RoundHalfEven(sum * 100.0 / count / 3.0);
    }
}

} // namespace

// The order matters: StaxiFromAnamnesis looks at the RDQ that WholeTestValues leaves, and
// DomainRow needs the deficit totals and DEA that StaxiFromAnamnesis may have replaced.
void ScoreOneTest(TestPass& p)
{
    ZeroBlock(p);
    const WholeTest whole = CountAnswers(p);
    ScaleValues(p);
    WholeTestValues(p, whole);
    StaxiFromAnamnesis(p);
    DomainRow(p);
}

} // namespace zv::scoring

void ScoreTests(Befragung& record)
{
    using namespace zv::scoring;
    // Clears earlier results as well, so scoring a record again leaves nothing stale behind.
    for (int a = TestTableau; a <= TestKom; ++a) FillAll(record.TestScores[a], MissingValueD);
    for (std::int32_t t = 1; t <= 20; ++t) {
        TestPass pass{record};
        pass.test = t;
        pass.S = TestSituationCounts[t];
        pass.D = TestScaleCounts[t];
        pass.I = TestItemCounts[t];
        pass.negatesDeficits = TestNegateDeficitFlags[t] != 0;
        // A test needs a place for its three extra rows; the catalogue's
        // tests all have it, and a test without situations, scales or items
        // has nothing to score.
        const bool shaped = pass.S >= 1 && pass.D >= 1 && pass.I >= 1 && ScaleDeficitRow(pass.S) <= 20 &&
                            pass.D <= 20 && pass.I <= 20;
        // STAXI is let through at 0 percent because its values may come from the anamnesis
        // instead. For the other tests a few answers can still count as 0: 4 of 408 cells do.
        pass.scored = shaped && (TestCompletionPercent(t, record) > 0 || t == kStaxi);
        if (!pass.scored) continue;   // an unscored test keeps 56789 everywhere
        ScoreOneTest(pass);
        ProfileOneTest(pass);
    }
    CompareAcrossTests(record);
}

void InstallTestScoring() { ScoringServices().ScoreTests = &ScoreTests; }
