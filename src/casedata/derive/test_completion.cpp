/*
 * Measures how far the tests of an interview are filled in and turns this into percentages, group
 * means and captions. Cells are counted in an answer cube, either that of a record or that of the
 * working tables, and both go through the same counting and the same choice of tests by delict. A
 * per-test percentage may be lifted to 100 for later interviews before it enters a mean. The means
 * are stored in the record or the working globals, and the captions are built from a record after
 * its means are fresh.
 */
#include "casedata/derive/test_completion.h"

#include <algorithm>
#include <cmath>

#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/types.h"

namespace {

// Index 0 is unused. A number outside 1 to 20 is treated as a test without cells, not as an error.
bool IsTestIndex(std::int32_t test) { return test >= 1 && test <= 20; }

// Used cells of the test and the answered ones among them.
void CountCells(const TTestAnswerCube& cube, std::int32_t test, long& total, long& answered)
{
    // Zeroed before the range check, so an unknown test gives 0 of 0 and neither the catalogue nor
    // the cube is indexed with it.
    total = 0;
    answered = 0;
    if (!IsTestIndex(test)) return;
    // The catalogue's sizes are capped at 20 before they serve as loop bounds and cube indices.
    const int situations = std::min(TestSituationCounts[test], 20);
    const int scales = std::min(TestScaleCounts[test], 20);
    const int items = std::min(TestItemCounts[test], 20);
    for (int s = 1; s <= situations; ++s)
        for (int c = 1; c <= scales; ++c)
            for (int i = 1; i <= items; ++i) {
                ++total;
                if (IsAnsweredTestCell(cube[test][s][c][i])) ++answered;
            }
}

std::int32_t Percent(const TTestAnswerCube& cube, std::int32_t test)
{
    long total = 0, answered = 0;
    CountCells(cube, test, total, answered);
    // Multiplied before dividing, since integer division would otherwise give 0 for every
    // unfinished test. The remainder is cut, so 100 appears only when all cells are answered.
    return total == 0 ? 0 : static_cast<std::int32_t>(answered * 100 / total);
}

struct Means {
    std::int32_t all = 0;
    std::int32_t self = 0;
    std::int32_t other = 0;
};

// The percentage comes from the caller, so records and working tables share one rule for which
// tests count.
template <class PercentOf>
Means ComputeMeans(const std::string& delict, PercentOf percentOf)
{
    long sumAll = 0, nAll = 0, sumSelf = 0, nSelf = 0, sumOther = 0, nOther = 0;
    const bool s = delict == "s";
    for (int t = 1; t <= 14; ++t) {
        // Starting point before the exceptions: every test in the overall mean, 1 to 11 as self
        // rating, 12 to 14 as rating by others. Tests above 14 enter no mean.
        bool inAll = true, inSelf = t <= 11, inOther = t >= 12;
        switch (t) {
        // The two conditions differ: delict "n" keeps test 1 in the overall mean but not in the
        // self rating.
        case 1: inAll = !s; inSelf = delict == "g" || delict == "o"; break;
        case 2: case 4: inAll = s; inSelf = s; break;
        // Only the mean of the others' ratings drops test 12; it stays in the overall mean for
        // every delict.
        case 12: inOther = s; break;
        default: break;
        }
        const std::int32_t p = percentOf(t);
        // A test that counts but is unanswered adds 0 and still raises the divisor. For delict "g"
        // that makes 12 tests overall, 9 self and 2 other.
        if (inAll) { sumAll += p; ++nAll; }
        if (inSelf) { sumSelf += p; ++nSelf; }
        if (inOther) { sumOther += p; ++nOther; }
    }
    const auto mean = [](long sum, long n) {
        // The percentages were cut, but the means are rounded, by default with halves going to the
        // even number: 12.5 gives 12.
        return n == 0 ? 0 : static_cast<std::int32_t>(std::nearbyint(static_cast<double>(sum) / n));
    };
    return {mean(sumAll, nAll), mean(sumSelf, nSelf), mean(sumOther, nOther)};
}

} // namespace

bool CubeHasTestAnswers(const TTestAnswerCube& cube, std::int32_t test)
{
    long total = 0, answered = 0;
    CountCells(cube, test, total, answered);
    return answered > 0;
}

bool RecordHasTestAnswers(std::int32_t test, const Befragung& record)
{
    return CubeHasTestAnswers(record.TestAnswers, test);
}

bool WorkingHasTestAnswers(std::int32_t test) { return CubeHasTestAnswers(WorkingTestAnswers, test); }

namespace {

// The percent as an interview counts it: a later interview but the
// termination asks only one of the two situations of KV-SAS.
std::int32_t InterviewPercent(const TTestAnswerCube& cube, std::int32_t test, const std::string& interviewCode,
                              const std::string& therapyForm)
{
    std::int32_t p = Percent(cube, test);
    // One full situation out of two equal ones gives 50; the limit of 49 forgives a small gap. Of
    // 120 cells, 59 give 49 and become 100, while 58 give 48 and stay. Only the total is looked
    // at, not which situation the answers belong to.
    if ((test == 4 || test == 12) && p >= 49 && interviewCode != "0" && therapyForm != "z") p = 100;
    return p;
}

} // namespace

std::int32_t TestCompletionPercent(std::int32_t test, const Befragung& record)
{
    return InterviewPercent(record.TestAnswers, test, record.InterviewNumberText, record.TherapyForm);
}

// The plain share without the lift for later interviews, unlike the function for records.
std::int32_t WorkingTestCompletionPercent(std::int32_t test) { return Percent(WorkingTestAnswers, test); }

void ComputeTestCompletionMeans(Befragung& record)
{
    const Means m = ComputeMeans(record.Delict, [&](int t) { return TestCompletionPercent(t, record); });
    record.TestCompletionMean = m.all;
    record.SelfRatingCompleteness = m.self;
    record.OtherRatingCompleteness = m.other;
}

namespace {

template <class PercentOf>
void StoreWorkingMeans(PercentOf percentOf)
{
    // The delict comes from the open case, since the working tables do not belong to a record
    // passed in.
    const Means m = ComputeMeans(CurrentDelict, percentOf);
    WorkingTestCompletionMean = m.all;
    WorkingSelfRatingCompleteness = m.self;
    WorkingOtherRatingCompleteness = m.other;
}

} // namespace

void WorkingTestCompletionMeans()
{
    StoreWorkingMeans([](int t) { return WorkingTestCompletionPercent(t); });
}

void WorkingTestCompletionMeansOfInterview()
{
    // Uses the number and form of the open interview, so the working means follow the same rule as
    // those of a record. The variant above leaves the lift out.
    StoreWorkingMeans([](int t) {
        return InterviewPercent(WorkingTestAnswers, t, CurrentInterviewNumberText, CurrentTherapyForm);
    });
}

void ShowTestCompletionLabels(Befragung& record)
{
    // Run first because the captions below read the means from the record; otherwise they could
    // show those of an earlier state.
    ComputeTestCompletionMeans(record);
    const auto p = [&](int test) { return std::to_string(TestCompletionPercent(test, record)); };
    const auto titled = [&](int test) { return TestTitles[test] + " (" + p(test) + "%)"; };
    const std::string other = std::to_string(record.OtherRatingCompleteness);
    // Replaces the whole list, so no caption of a previously shown record remains. Test 15 gets a
    // caption although it enters no mean.
    TestCompletionCaptions = {
        {"L_all", "Bearbeitete Tests und Checklisten (" + std::to_string(record.TestCompletionMean) + "%):"},
        {"L_FB_Therapeut", "- Fremdbeurteilung (durch Therapeuten oder Angehörige) (" + other + "%):"},
        {"L_Therapeutensicht2", "Fremdbilder - Tests und Checks (" + other + "%):"},
        {"KV_S", "Konfliktverhalten im Alltag (" + p(1) + "%)"},
        {"KV_S_Kind", "Umgang mit Kindern (" + p(2) + "%)"},
        {"KV_S_Tat", titled(3)},
        {"KV_SAS", "Soziales Sexualverhalten (" + p(4) + "%)"},
        {"KV_FAM", titled(5)},
        {"EFA", titled(6)},
        {"PSY", titled(7)},
        {"SOC", titled(8)},
        {"SUCHT", titled(9)},
        {"SEM", titled(10)},
        {"STAXI", titled(11)},
        {"PID", titled(15)},
        {"KV_SAS_F", "Sexualverhalten Fremdbild (" + p(12) + "%)"},
        {"EFA_F", titled(13)},
        {"PSY_F", titled(14)},
    };
}
