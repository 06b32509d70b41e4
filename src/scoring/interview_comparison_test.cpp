/*
 * Drives the comparisons with interviews built in memory or read from small case files, and checks
 * the cells they fill, the messages they show and how often each interview was recomputed. The
 * real scoring steps are switched off and replaced by one hook, ApplyPlan, which writes the values
 * stored in Plans for the record's interview number. A value meant to survive a recompute or a
 * read must therefore be in the plan; one set only on the record shows whether a recompute took
 * place. Slots, plans, counts, hooks and the client prefix are global, so the fixture sets them up
 * anew for each test.
 */
#include "scoring/interview_comparison.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "casedata/casefile/casefile_names.h"
#include "casedata/casefile/casefile_test_fixture.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/derive/scoring_hooks.h"
#include "casedata/model/interview_slots.h"
#include "scoring/numeric_routines.h"

namespace {

using Values = std::function<void(Befragung&)>;

// What the scoring steps give each interview number: the test puts the
// values of an interview here, and every recompute of a record (a read
// included) puts them back after the pipeline cleared them.
std::array<Values, 31>& Plans()
{
    // One place for each interview number from 0 to 30. An empty function means that a recompute
    // brings no values for that interview.
    static std::array<Values, 31> plans;
    return plans;
}
// Counts how often ApplyPlan ran for each interview number. A file read counts as well as a
// recompute, so 0 means that neither happened.
std::array<int, 31>& Recomputes()
{
    static std::array<int, 31> counts;
    return counts;
}

void ApplyPlan(Befragung& record)
{
    const int n = record.InterviewNumber;
    if (n < 0 || n > 30) return;
    // Counted before the plan is looked up, so interviews without a plan are counted too.
    ++Recomputes()[static_cast<std::size_t>(n)];
    // Calling an empty std::function throws, hence the test before the call.
    if (Plans()[static_cast<std::size_t>(n)]) Plans()[static_cast<std::size_t>(n)](record);
}

// Test 1 (KV-S) has six situations, test 2 one.
Values TestCell(int block, int test, int row, int column, double value)
{
    // Captures by value, because the function is kept in Plans and runs long after the arguments
    // are gone.
    return [=](Befragung& r) { r.TestScores[block][test][row][column] = value; };
}

// Runs the parts in the given order, so a later part wins where two write the same cell.
Values All(std::vector<Values> parts)
{
    return [parts](Befragung& r) {
        for (const auto& part : parts) part(r);
    };
}

// Swaps the program's scoring hooks for the plan mechanism while a test runs and offers helpers to
// fill slots and case files.
class InterviewComparison : public CaseFileTest {
protected:
    InterviewComparison()
    {
        savedHooks = ScoringServices();
        // All hooks are emptied first and one is set afterwards, so ApplyPlan is the only step
        // from this set that writes values. The old set has to be saved before this line.
        ScoringServices() = ScoringHooks{};
        ScoringServices().BuildCaseSummaryTexts = &ApplyPlan;
        Plans().fill(nullptr);
        Recomputes().fill(0);
        ClientFilePrefix = "0011w";
        BaselineDiffsValidFlag = false;
    }
    ~InterviewComparison() override
    {
        ScoringServices() = savedHooks;
        // The plans are static and would otherwise keep their captured values after the test has
        // ended.
        Plans().fill(nullptr);
    }

    // Slot k as interview k of the client, its values set (and set again by
    // every recompute).
    Befragung& Interview(int k, Values values = nullptr, bool loaded = true, const std::string& form = "e")
    {
        Befragung& r = Interviews[k];
        r.Loaded = loaded;
        // Number and sex must fit the prefix "0011w", since slot 0 is accepted as a baseline only
        // if it belongs to the record's client.
        r.ClientNumber = "0011";
        r.ClientSex = "w";
        r.InterviewNumber = k;
        r.InterviewNumberText = InterviewCodeFromNumber(k);
        r.TherapyForm = form;
        // The values are stored and also written at once. The direct write serves slots that are
        // used without a recompute; the plan restores the values when a recompute has cleared
        // them.
        Plans()[static_cast<std::size_t>(k)] = values;
        if (values) values(r);
        return r;
    }
    // A case file of the client that the reader accepts.
    void PutInterviewFile(const std::string& name)
    {
        PutCaseFile(name, "$Anamnese$" + name + "$Muster, Maria$01.03.1980$01.06.2024$\r\nAlter: 44;3\r\n");
    }

    ScoringHooks savedHooks;
};

// Every difference field that the single comparisons reset holds its reset
// value (the checked counts are kept and not looked at).
void ExpectReset(const Befragung& r)
{
    // A freshly reset record is the yardstick, built once on the heap because its tables are
    // large. The helper thus shows that a comparison left the reset state, not which values the
    // reset chooses.
    static const std::unique_ptr<Befragung> fresh = [] {
        auto record = std::make_unique<Befragung>();
        ResetDifferenceArrays(*record);
        return record;
    }();
    const Befragung& reference = *fresh;
    // Blocks 4 to 6, the trend classes, are not compared here; the tests that care about them look
    // at their cells directly.
    for (int m = 0; m <= 3; ++m) EXPECT_TRUE(r.TestScoreDifferences[m] == reference.TestScoreDifferences[m]) << m;
    EXPECT_TRUE(r.ItemValueDiffs == reference.ItemValueDiffs);
    EXPECT_TRUE(r.ItemClassDiffs == reference.ItemClassDiffs);
    EXPECT_TRUE(r.ItemClassDiffsChecked == reference.ItemClassDiffsChecked);
    EXPECT_TRUE(r.ComparisonInfo.TestTrendFlags == reference.ComparisonInfo.TestTrendFlags);
    EXPECT_TRUE(r.ComparisonInfo.ComparedTopicCompleteness == reference.ComparisonInfo.ComparedTopicCompleteness);
    const auto& p = r.PrognosisDiffs;
    const auto& q = reference.PrognosisDiffs;
    EXPECT_TRUE(p.PrognosisDiffsSB == q.PrognosisDiffsSB && p.PrognosisDiffsFB == q.PrognosisDiffsFB);
    EXPECT_TRUE(p.PrognosisComparedCompletenessSB == q.PrognosisComparedCompletenessSB &&
                p.PrognosisComparedCompletenessFB == q.PrognosisComparedCompletenessFB);
    const auto& a = r.PrognosisResults;
    const auto& b = reference.PrognosisResults;
    EXPECT_TRUE(a.PrognosisClassDiffSB == b.PrognosisClassDiffSB && a.PrognosisClassDiffFB == b.PrognosisClassDiffFB);
    EXPECT_TRUE(a.PrognosisDiffShareSB == b.PrognosisDiffShareSB && a.PrognosisDiffShareFB == b.PrognosisDiffShareFB);
    EXPECT_TRUE(r.SynopsisDiffs == reference.SynopsisDiffs);
    EXPECT_TRUE(r.SynopsisCodesCompared == reference.SynopsisCodesCompared);
}

// Differences left over from an earlier comparison.
void Scribble(Befragung& r)
{
    // One leftover in each of five tables, all of which ExpectReset compares, so a comparison that
    // returned before its reset would be noticed.
    r.TestScoreDifferences[0][1][0][0] = 7;
    r.ItemClassDiffs[3][0][3] = 1;
    r.ComparisonInfo.ComparedTopicCompleteness[4] = 50;
    r.PrognosisDiffs.PrognosisDiffsSB[2][0] = 3;
    r.SynopsisDiffs[14][1] = 2;
}

// Gives data for which a comparison that went ahead would store differences: class 1 against 0,
// and synopsis 4 against 1. A reset result then cannot come from an empty record.
Values Comparable(double rdq)
{
    return All({TestCell(1, 1, 0, 0, rdq), [](Befragung& r) {
                    r.ItemClassesSB[3][0][3] = 1;
                    r.ItemClassesFB[3][0][3] = 0;
                    r.TopicCompleteness[4] = 90;
                    r.SynopsisValues[14][1] = 4;
                    r.SynopsisValues[14][8] = 1;
                }});
}

// Runs each comparison without a base interview or with a number it refuses, and expects the same
// end state with or without a message.
TEST_F(InterviewComparison, MissingInterviewsAreReportedAndLeaveEveryDifferenceReset)
{
    using Compare = void (*)(Befragung&);
    const struct {
        const char* name;
        Compare compare;
        int interview;
        const char* message;  // nullptr: none
    } cases[] = {
        {"first", &CompareWithFirstInterview, 2, "0011w: Erstbefragung fehlt - keine Baseline vorhanden!"},
        {"previous", &CompareWithPreviousInterview, 3, "0011w3: vorangegangene Befragung fehlt - kein Vergleich möglich!"},
        {"first", &CompareWithFirstInterview, 0, nullptr},
        {"previous", &CompareWithPreviousInterview, 0, nullptr},
        // Interview codes "q" to "u" are no interview of a case file.
        {"first", &CompareWithFirstInterview, 26, nullptr},
        {"previous", &CompareWithPreviousInterview, 26,
         "0011w26: vorangegangene Befragung fehlt - kein Vergleich möglich!"},
        {"self", &CompareSelfWithOtherRating, 26, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.interview));
        // Every slot has to be unloaded at the start of a case, or an interview from the case
        // before could serve as the base.
        ClearAllCaseRecords();
        ui.Clear();
        Befragung& r = Interview(c.interview, Comparable(80));
        // Has to follow Interview, so that the leftovers are in place when the comparison starts.
        Scribble(r);
        c.compare(r);
        ExpectReset(r);
        EXPECT_EQ(ui.messages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        // A failed search must not mark another slot as loaded, slot 26 included.
        for (int k = 0; k <= 26; ++k)
            if (k != c.interview) {
                EXPECT_FALSE(Interviews[k].Loaded) << k;
            }
    }

    // The first interview is compared with its own therapist view.
    ClearAllCaseRecords();
    Befragung& first = Interview(0, Comparable(80));
    // Interview 0 is compared although the two other functions return for it: 1 - 0 gives 1 and 4
    // - 1 gives 3.
    CompareSelfWithOtherRating(first);
    EXPECT_EQ(first.ItemClassDiffs[3][0][3], 1.0);
    EXPECT_EQ(first.SynopsisDiffs[14][1], 3.0);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(InterviewComparison, ClientPrefixIsMatchedLiterally)
{
    PutInterviewFile("0011w0ebp.ani");
    // Taken as a wildcard, the question mark would match the file just written and a baseline
    // would be found.
    ClientFilePrefix = "00?1w";
    Befragung& r = Interview(1, Comparable(80));
    CompareWithFirstInterview(r);
    EXPECT_FALSE(Interviews[0].Loaded);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"00?1w: Erstbefragung fehlt - keine Baseline vorhanden!"});
    // The same check for the star and for the other comparison, which looks for interview 0 as the
    // one before interview 1.
    ClientFilePrefix = "*";
    CompareWithPreviousInterview(r);
    EXPECT_FALSE(Interviews[0].Loaded);
    ExpectReset(r);
}

TEST_F(InterviewComparison, DifferencesToTheFirstInterviewByNumberForm)
{
    // The baseline lacks the FB indicator count of scale 3 but has its FB share, which separates
    // the two conditions for the share difference.
    Interview(0, All({TestCell(0, 1, 1, 1, 10.0), TestCell(1, 1, 0, 0, 40.0), TestCell(2, 1, 2, 1, 1.0),
                      [](Befragung& r) {
                          r.ItemValuesSB[4][2][0] = 3.0;
                          r.ItemClassesSB[4][2][0] = -1;
                          r.ItemClassesFB[4][2][0] = 1;
                          r.TopicCompleteness[4] = 70;
                          r.FactCheckStats.FactCheckedCount[4] = 6;
                          auto& p = r.PrognosisResults;
                          p.PrognosisPresentSB[3] = 10, p.PrognosisShareSB[3] = 40.0, p.PrognosisClassSB[3] = 2;
                          p.PrognosisPresentFB[3] = MissingValue, p.PrognosisShareFB[3] = 30.0;
                          p.PrognosisIndicatorsSB[3][2] = 0;
                          p.PrognosisCompletenessSB[3] = 60;
                          r.SynopsisValues[5][6] = 2.5;
                          r.SynopsisCodes[5][6] = 100;
                      }}));
    Befragung& r = Interview(1, All({TestCell(0, 1, 1, 1, 10.125), TestCell(1, 1, 0, 0, 40.375),
                                     TestCell(2, 1, 2, 1, 1.125), [](Befragung& x) {
                                         x.ItemValuesSB[4][2][0] = 3.125;
                                         x.ItemClassesSB[4][2][0] = 1;
                                         x.ItemClassesFB[4][2][0] = 1;
                                         x.TopicCompleteness[4] = 90;
                                         x.FactCheckStats.FactCheckedCount[4] = 2;
                                         auto& p = x.PrognosisResults;
                                         p.PrognosisPresentSB[3] = 12, p.PrognosisShareSB[3] = 47.9;
                                         p.PrognosisClassSB[3] = 3;
                                         p.PrognosisPresentFB[3] = 12, p.PrognosisShareFB[3] = 35.0;
                                         p.PrognosisIndicatorsSB[3][2] = 1;
                                         p.PrognosisCompletenessSB[3] = 80;
                                         x.SynopsisValues[5][6] = 1.0;
                                         x.SynopsisCodes[5][6] = 50;
                                     }}));
    CompareWithFirstInterview(r);
    // 0.125 and 0.375 lie halfway between two hundredths and go to the even one, 0.12 and 0.38.
    // Block 2 keeps 0.125 unrounded.
    EXPECT_EQ(r.TestScoreDifferences[0][1][1][1], 0.12);
    EXPECT_EQ(r.TestScoreDifferences[1][1][0][0], 0.38);
    EXPECT_EQ(r.TestScoreDifferences[2][1][2][1], 0.125);
    // Neither interview has this cell, so no zero may appear in it.
    EXPECT_EQ(r.TestScoreDifferences[0][1][0][0], MissingValueD);
    EXPECT_EQ(r.ItemValueDiffs[4][2][0], 0.12);
    // 1 - (-1) gives 2, a change of two classes.
    EXPECT_EQ(r.ItemClassDiffs[4][2][0], 2.0);
    EXPECT_EQ(r.ItemClassDiffsChecked[4][2][0], 0.0);
    EXPECT_EQ(r.ComparisonInfo.ComparedTopicCompleteness[4], 70);
    EXPECT_EQ(r.ComparisonInfo.ComparedCheckedCounts[4], 2);
    const auto& d = r.PrognosisDiffs;
    // 47.9 - 40.0 is 7.9, cut to 7. Rounding would give 8.
    EXPECT_EQ(d.PrognosisDiffsSB[3][0], 7);
    EXPECT_EQ(d.PrognosisDiffsFB[3][0], MissingValue);  // no FB count in the first interview
    EXPECT_EQ(d.PrognosisDiffsSB[3][2], 1);
    EXPECT_EQ(d.PrognosisComparedCompletenessSB[3], 60);
    EXPECT_EQ(r.PrognosisResults.PrognosisClassDiffSB[3], 1);
    // The second share field keeps the fraction that the integer cell drops.
    EXPECT_DOUBLE_EQ(r.PrognosisResults.PrognosisDiffShareSB[3], 47.9 - 40.0);
    EXPECT_EQ(r.SynopsisDiffs[5][6], -1.5);
    EXPECT_EQ(r.SynopsisDiffs[5][7], MissingValueD);
    EXPECT_EQ(r.SynopsisCodesCompared[5][6], 50);

    // The other way round the share difference is truncated toward zero too.
    Befragung& earlier = Interview(2, [](Befragung& x) {
        x.PrognosisResults.PrognosisPresentSB[3] = 12;
        x.PrognosisResults.PrognosisShareSB[3] = 40.0;
    });
    // Replaces the plan of interview 1 and writes the new share directly. The direct write is what
    // counts, because a loaded previous interview is not recomputed.
    Interview(1, [](Befragung& x) {
        x.PrognosisResults.PrognosisPresentSB[3] = 12;
        x.PrognosisResults.PrognosisShareSB[3] = 47.9;
    });
    CompareWithPreviousInterview(earlier);
    // 40.0 - 47.9 is -7.9. Rounding down instead of toward zero would give -8.
    EXPECT_EQ(earlier.PrognosisDiffs.PrognosisDiffsSB[3][0], -7);
}

// The record has a value in test 2 only, so each difference seen in test 1 must have been carried
// over from interview 1.
TEST_F(InterviewComparison, MissingTestsCarryTheChangeOfThePreviousInterview)
{
    const struct {
        int interview;
        const char* form;
        double expected;
    } cases[] = {
        {2, "e", 5.0},
        {2, "z", MissingValueD},  // a termination interview carries nothing over
        {1, "e", MissingValueD},  // interview 1 has no interview in between
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.interview) + c.form);
        ClearAllCaseRecords();
        Interview(0, All({TestCell(0, 1, 0, 0, 90), TestCell(1, 1, 0, 0, 90), TestCell(3, 1, 2, 3, 1)}));
        // Filled only for interview 2; in the last case slot 1 is the record itself. The carried
        // changes are 95 - 90 = 5 in blocks 0 and 1 and 2 - 1 = 1 in block 3.
        if (c.interview == 2) Interview(1, All({TestCell(0, 1, 0, 0, 95), TestCell(1, 1, 0, 0, 95), TestCell(3, 1, 2, 3, 2)}));
        Befragung& r = Interview(c.interview, TestCell(1, 2, 0, 0, 50), true, c.form);
        CompareWithFirstInterview(r);
        EXPECT_EQ(r.TestScoreDifferences[0][1][0][0], c.expected);
        EXPECT_EQ(r.TestScoreDifferences[1][1][0][0], c.expected);
        // Block 3 has its own cell and its own change, so the carry-over is shown to go beyond the
        // first two blocks.
        EXPECT_EQ(r.TestScoreDifferences[3][1][2][3], c.expected == 5.0 ? 1.0 : MissingValueD);
        EXPECT_TRUE(ui.messages.empty());
    }
}

TEST_F(InterviewComparison, LoadedFirstInterviewIsUsedAsItIsAndTheRecordReadFromItsFile)
{
    Befragung& first = Interview(0);
    first.TestScores[1][1][0][0] = 90;  // set here only: a recompute would clear it
    PutInterviewFile("0011w2ebp.ani");
    Befragung& r = Interview(2, TestCell(1, 1, 0, 0, 92.5), false);
    // Removes the value that Interview has just written. The expected 92.5 - 90 = 2.5 can then
    // come only from reading the file, which runs the plan.
    r.TestScores[1][1][0][0] = MissingValueD;
    CompareWithFirstInterview(r);
    // Confirms that a loaded baseline is not recomputed; its directly set 90 would be lost
    // otherwise.
    EXPECT_EQ(Recomputes()[0], 0);
    EXPECT_EQ(first.TestScores[1][1][0][0], 90.0);
    EXPECT_TRUE(r.Loaded);
    EXPECT_EQ(r.FileName, "0011w2ebp.ani");
    EXPECT_EQ(r.TestScoreDifferences[1][1][0][0], 2.5);
    EXPECT_TRUE(ui.messages.empty());

    // A record without a file stays as it is.
    Befragung& other = Interview(3, TestCell(1, 1, 0, 0, 99), false, "z");
    CompareWithFirstInterview(other);
    EXPECT_FALSE(other.Loaded);
    EXPECT_EQ(other.TestScoreDifferences[1][1][0][0], 9.0);
}

// Slot 0 counts as the first interview only when it holds the same
// client's: another client's interview there is no baseline, and it stays
// as it is.
TEST_F(InterviewComparison, FirstInterviewOfAnotherClientIsNoBaseline)
{
    // The right client's file lies in the folder, yet it must not be read, because slot 0 is
    // already loaded.
    PutInterviewFile("0011w0ebp.ani");
    Befragung& stranger = Interview(0, TestCell(1, 1, 0, 0, 50));
    stranger.ClientNumber = "0012";
    Befragung& r = Interview(2, TestCell(1, 1, 0, 0, 92.5));
    CompareWithFirstInterview(r);
    ExpectReset(r);
    EXPECT_EQ(Interviews[0].ClientNumber, "0012");
    ASSERT_EQ(ui.messages.size(), 1U);
    EXPECT_EQ(ui.messages[0], "0011w: Erstbefragung fehlt - keine Baseline vorhanden!");

    // Emptied so that the count below shows the message of the history comparison alone.
    ui.messages.clear();
    CompareAllInterviewsWithBaseline(r);
    ExpectReset(r);
    EXPECT_EQ(ui.messages.size(), 1U);
}

TEST_F(InterviewComparison, PreviousInterviewIsReadOnceAndClearsTheBaselineFlag)
{
    PutInterviewFile("0011w1ebp.ani");
    // Only the plan is set and slot 1 stays unloaded. The 60 therefore arrives with the file read,
    // and 64 - 60 gives the expected 4.
    Plans()[1] = TestCell(1, 1, 0, 0, 60);
    Befragung& r = Interview(2, TestCell(1, 1, 0, 0, 64));
    BaselineDiffsValidFlag = true;
    CompareWithPreviousInterview(r);
    EXPECT_FALSE(BaselineDiffsValidFlag);
    EXPECT_TRUE(Interviews[1].Loaded);
    EXPECT_EQ(r.TestScoreDifferences[1][1][0][0], 4.0);
    // With the file gone, the second comparison can succeed only from the slot that the first one
    // filled. The count of 1 shows that the slot was not recomputed either.
    std::filesystem::remove(CurrentFolder / "0011w1ebp.ani");
    CompareWithPreviousInterview(r);
    EXPECT_EQ(Recomputes()[1], 1);
    EXPECT_EQ(r.TestScoreDifferences[1][1][0][0], 4.0);
    EXPECT_TRUE(ui.messages.empty());

    // The checked counts stay from the last comparison with another interview.
    r.ComparisonInfo.ComparedCheckedCounts[5] = 4;
    BaselineDiffsValidFlag = true;
    CompareSelfWithOtherRating(r);
    EXPECT_FALSE(BaselineDiffsValidFlag);
    EXPECT_EQ(r.ComparisonInfo.ComparedCheckedCounts[5], 4);
}

// Answers every item of a test, with all indices starting at 1, so that its completion percentage
// is above 0 and the pair is not skipped.
void AnswerTest(Befragung& r, int test)
{
    for (int s = 1; s <= TestSituationCounts[test]; ++s)
        for (int c = 1; c <= TestScaleCounts[test]; ++c)
            for (int i = 1; i <= TestItemCounts[test]; ++i) r.TestAnswers[test][s][c][i] = 1;
}

TEST_F(InterviewComparison, SelfReportAgainstTherapistView)
{
    Befragung& r = Interview(3);
    // The answers are put on the record and not in the plan; the recompute has to leave them alone
    // for the pairs to be compared.
    for (int test : {4, 12, 6, 13, 7}) AnswerTest(r, test);  // "PSY (F)", test 14, unanswered
    // Assigned without being applied, so these values reach the record only through the recompute
    // inside the comparison.
    Plans()[3] = [](Befragung& x) {
        for (int test : {4, 12, 6, 13, 7, 14}) {
            // The score equals the test number, so a difference tells which two tests were paired:
            // -8 stands for 4 and 12, -7 for 6 and 13.
            x.TestScores[0][test][1][1] = test;
            x.TestScores[2][test][1][1] = test + 0.125;
        }
        // Topic 20 is the last one compared and topic 25 lies beyond the limit, so both sides of
        // the bound are covered.
        for (int t : {2, 20, 25}) {
            x.ItemClassesSB[t][1][0] = 1;
            x.ItemClassesFB[t][1][0] = -1;
        }
        x.TopicCompleteness[2] = 80;
        x.FactCheckStats.FactCheckableCount[2] = 7;
        x.FactCheckStats.FactCheckedCount[2] = 3;
        // All 4 items are checked, which is 100 percent, so the topic completeness of 40 is the
        // smaller value here.
        x.TopicCompleteness[3] = 40;
        x.FactCheckStats.FactCheckableCount[3] = 4;
        x.FactCheckStats.FactCheckedCount[3] = 4;
        x.TopicCompleteness[5] = 90;  // no checkable items
        x.TopicCompleteness[25] = 90;
        auto& p = x.PrognosisResults;
        p.PrognosisPresentSB[1] = 10, p.PrognosisPresentFB[1] = 12;
        p.PrognosisShareSB[1] = 47.9, p.PrognosisShareFB[1] = 40.0;
        p.PrognosisClassSB[1] = 3, p.PrognosisClassFB[1] = 1;
        p.PrognosisIndicatorsSB[1][4] = 1, p.PrognosisIndicatorsFB[1][4] = 0;
        p.PrognosisCompletenessSB[1] = 70, p.PrognosisCompletenessFB[1] = 50;
        for (int j = 1; j <= 14; ++j) {
            x.SynopsisValues[14][j] = j <= 7 ? 4.0 : 1.5;
            x.SynopsisCodes[14][j] = j <= 7 ? 100 : 60;
        }
    };
    Scribble(r);
    CompareSelfWithOtherRating(r);
    // The record is recomputed once, not once for each view.
    EXPECT_EQ(Recomputes()[3], 1);

    EXPECT_EQ(r.TestScoreDifferences[0][4][1][1], -8.0);  // 4 - 12
    EXPECT_EQ(r.TestScoreDifferences[0][6][1][1], -7.0);
    // Both scores carry the same added 0.125, so 6.125 - 13.125 is again -7.
    EXPECT_EQ(r.TestScoreDifferences[2][6][1][1], -7.0);
    // Test 7 is answered but its counterpart 14 is not, which is enough to leave the pair out.
    EXPECT_EQ(r.TestScoreDifferences[0][7][1][1], MissingValueD);
    for (int test : {12, 13, 14}) EXPECT_EQ(r.TestScoreDifferences[0][test][1][1], MissingValueD) << test;

    EXPECT_EQ(r.ItemClassDiffs[2][1][0], 2.0);
    EXPECT_EQ(r.ItemClassDiffs[20][1][0], 2.0);
    EXPECT_EQ(r.ItemClassDiffs[25][1][0], MissingValueD);
    EXPECT_EQ(r.ItemClassDiffs[3][0][3], MissingValueD);  // the earlier difference is gone
    // The self comparison writes item differences to ItemClassDiffs only, so the two neighbouring
    // tables stay reset.
    EXPECT_EQ(r.ItemValueDiffs[2][1][0], MissingValueD);
    EXPECT_EQ(r.ItemClassDiffsChecked[2][1][0], MissingValueD);

    const struct {
        int topic;
        int compared;
    } completeness[] = {{2, 43}, {3, 40}, {5, 0}, {25, 0}};
    for (const auto& c : completeness)
        EXPECT_EQ(r.ComparisonInfo.ComparedTopicCompleteness[c.topic], c.compared) << c.topic;

    const auto& d = r.PrognosisDiffs;
    // 47.9 - 40.0 is cut to 7, as in a comparison between interviews.
    EXPECT_EQ(d.PrognosisDiffsSB[1][0], 7);
    EXPECT_EQ(d.PrognosisDiffsSB[1][4], 1);
    EXPECT_EQ(d.PrognosisComparedCompletenessSB[1], 50);
    EXPECT_EQ(r.PrognosisResults.PrognosisClassDiffSB[1], 2);
    // Both views are present, yet the FB half must stay reset, because the result belongs to the
    // SB half.
    EXPECT_EQ(d.PrognosisDiffsFB[1][0], MissingValue);
    EXPECT_EQ(d.PrognosisDiffsFB[1][4], MissingValue);
    EXPECT_EQ(d.PrognosisComparedCompletenessFB[1], 0);
    EXPECT_EQ(r.PrognosisResults.PrognosisClassDiffFB[1], MissingValue);
    EXPECT_EQ(r.PrognosisResults.PrognosisDiffShareFB[1], MissingValueD);

    for (int j = 1; j <= 7; ++j) {
        EXPECT_EQ(r.SynopsisDiffs[14][j], 2.5) << j;
        EXPECT_EQ(r.SynopsisCodesCompared[14][j], 60) << j;
    }
    // Column 8 is the therapist's side of the first scale and gets no difference of its own.
    EXPECT_EQ(r.SynopsisDiffs[14][8], MissingValueD);
}

TEST(TrendClass, ByTheDifferencesOfTheInterviewsInBetween)
{
    const double m = MissingValueD;
    // Each case lists the differences in between first and the open interview's difference second.
    // For 5, missing, -1 and a current 4 the class starts at 5, drops to 4, skips the gap and ends
    // at 3. For 1, -2 and a current -4 it goes from -5 to -3 and stays there.
    const struct {
        std::vector<double> between;
        double current;
        std::int32_t cls;
    } cases[] = {
        {{3}, 1, 4},       {{-1}, 1, 3},        {{0}, 0, 0},         {{}, 2, 5},         {{}, -0.5, -5},
        {{2, 1}, 4, 5},    {{5, 1}, 4, 4},      {{-1, 2}, 4, 3},     {{0, 0}, 0, 0},     {{1, -1}, 0, -2},
        {{-1, 1}, 0, 2},   {{0, 2}, 0, 1},      {{-2, -1}, -4, -5},  {{-6, -1}, -4, -4}, {{1, -2}, -4, -3},
        {{m, 3}, 1, 4},    {{5, m, -1}, 4, 3},  {{3, 2}, m, MissingValue},
        {{-1, 5}, 4, 3},   // a class of 3 stays
    };
    for (const auto& c : cases) {
        std::string trace;
        for (double d : c.between) trace += std::to_string(d) + " ";
        EXPECT_EQ(TrendClass(c.current, c.between), c.cls) << trace << "| " << c.current;
    }
}

// Interviews 0, 1 and 2 (open), with values in test 1 (row 0), test 2 (only
// in the row after its one situation), one item class, a prognosis share and
// a synopsis value.
Values HistoryValues(double tableau, double rdq, double above, std::int32_t itemClass, double share, double synopsis,
                     std::int32_t completeness20, std::int32_t completeness4)
{
    // The item class also serves as the prognosis indicator, and completeness4 feeds the topic,
    // prognosis and synopsis completeness, so one argument covers several tables.
    return [=](Befragung& r) {
        r.TestScores[0][1][0][0] = tableau;
        r.TestScores[1][1][0][0] = rdq;
        r.TestScores[0][2][2][1] = above;
        r.ItemClassesSB[6][3][0] = itemClass;
        r.ItemClassesFB[6][3][0] = itemClass;
        r.PrognosisResults.PrognosisPresentSB[2] = 10;
        r.PrognosisResults.PrognosisShareSB[2] = share;
        r.PrognosisResults.PrognosisIndicatorsSB[2][1] = itemClass;
        r.PrognosisResults.PrognosisCompletenessSB[2] = completeness4;
        r.SynopsisValues[3][4] = synopsis;
        r.SynopsisCodes[3][4] = completeness4;
        r.TopicCompleteness[20] = r.TopicCompleteness[21] = completeness20;
        r.TopicCompleteness[4] = completeness4;
        // Integer division turns 90, 70 and 80 into 9, 7 and 8 checked items.
        r.FactCheckStats.FactCheckedCount[4] = completeness4 / 10;
    };
}

// Follows three interviews through both stages of the history comparison: first the differences of
// every slot, then the classes and completeness of the open one.
TEST_F(InterviewComparison, HistoryGivesDifferencesToTheFirstInterviewAndTrendClasses)
{
    Interview(0, HistoryValues(10, 50, 1, 0, 47.9, 2.0, 0, 90));
    Interview(1, HistoryValues(13, 40, 2, 1, 50.0, 3.0, 60, 70));
    Befragung& r = Interview(2, HistoryValues(11, 45, 3, 0, 55.5, 2.0, 80, 80));
    r.TestScores[1][1][0][0] = MissingValueD;  // the open interview lacks the RDQ: carried from interview 1
    // The plan has to hold the missing value too, or the recompute would put 45 back and nothing
    // would be carried over.
    Plans()[2] = All({HistoryValues(11, MissingValueD, 3, 0, 55.5, 2.0, 80, 80)});
    BaselineDiffsValidFlag = true;
    CompareAllInterviewsWithBaseline(r);
    EXPECT_TRUE(BaselineDiffsValidFlag);
    EXPECT_TRUE(ui.messages.empty());
    // Finding the baseline and preparing the history must not recompute an interview twice.
    for (int k = 0; k <= 2; ++k) EXPECT_EQ(Recomputes()[static_cast<std::size_t>(k)], 1) << k;

    // Slot 0 holds its own values, the others their differences to slot 0.
    const Befragung& first = Interviews[0];
    EXPECT_EQ(first.TestScoreDifferences[0][1][0][0], 10.0);
    EXPECT_EQ(first.ItemClassDiffs[6][3][0], 0.0);
    EXPECT_EQ(first.ItemClassDiffs[6][4][0], MissingValueD);
    // Slot 0 shows its own share cut to 47, the base of the differences 3 and 8 below, while
    // PrognosisDiffShareSB keeps 47.9.
    EXPECT_EQ(first.PrognosisDiffs.PrognosisDiffsSB[2][0], 47);
    EXPECT_DOUBLE_EQ(first.PrognosisResults.PrognosisDiffShareSB[2], 47.9);
    EXPECT_EQ(first.SynopsisDiffs[3][4], 2.0);
    const Befragung& second = Interviews[1];
    EXPECT_EQ(second.TestScoreDifferences[0][1][0][0], 3.0);
    EXPECT_EQ(second.TestScoreDifferences[1][1][0][0], -10.0);
    EXPECT_EQ(second.PrognosisDiffs.PrognosisDiffsSB[2][0], 3);  // 50 - 47
    EXPECT_EQ(r.TestScoreDifferences[0][1][0][0], 1.0);
    // Carried over from interview 1 as 40 - 50, since the open interview has no value in this
    // cell.
    EXPECT_EQ(r.TestScoreDifferences[1][1][0][0], -10.0);
    EXPECT_EQ(r.PrognosisDiffs.PrognosisDiffsSB[2][0], 8);  // 55.5 - 47
    EXPECT_EQ(r.SynopsisDiffs[3][4], 0.0);

    // Trend classes of the open interview.
    EXPECT_EQ(r.TestScoreDifferences[4][1][0][0], 4.0);   // +3, then +1
    EXPECT_EQ(r.TestScoreDifferences[5][1][0][0], -5.0);  // -10, -10
    EXPECT_EQ(r.TestScoreDifferences[4][1][1][0], MissingValueD);
    // The differences are 1 and then 2. Interview 1 does not exceed the open one, so the starting
    // class 5 stays.
    EXPECT_EQ(r.TestScoreDifferences[4][2][2][1], 5.0);
    EXPECT_TRUE(r.ComparisonInfo.TestTrendFlags[1]);
    EXPECT_FALSE(r.ComparisonInfo.TestTrendFlags[2]);  // classes only above its situation rows
    EXPECT_EQ(r.ItemDiffCodesA[6][3][0], 1);             // +1, then 0
    EXPECT_EQ(r.ItemDiffCodesB[6][3][0], 1);
    EXPECT_EQ(r.ItemDiffCodesA[6][4][0], MissingValue);
    // The share differences are 3 and then 8, a rise that interview 1 does not exceed.
    EXPECT_EQ(r.PrognosisDiffs.PrognosisTrendSB[2][0], 5);
    EXPECT_EQ(r.PrognosisDiffs.PrognosisTrendSB[2][1], 1);
    EXPECT_EQ(r.PrognosisDiffs.PrognosisTrendFB[2][0], MissingValue);
    // Up by 1 in interview 1 and back to 0 in the open one, which gives class 1.
    EXPECT_EQ(r.SynopsisDiffCodes[3][4], 1);

    // Completeness against the first interview, topics 20 and 21 against interview 1.
    EXPECT_EQ(r.ComparisonInfo.ComparedTopicCompleteness[4], 80);
    EXPECT_EQ(r.ComparisonInfo.ComparedCheckedCounts[4], 8);
    // The smaller of 80 and 60. Measured against the first interview, whose value is 0, it would
    // be 0.
    EXPECT_EQ(r.ComparisonInfo.ComparedTopicCompleteness[20], 60);
    EXPECT_EQ(r.ComparisonInfo.ComparedTopicCompleteness[21], 60);
    EXPECT_EQ(r.PrognosisDiffs.PrognosisComparedCompletenessSB[2], 80);
    EXPECT_EQ(r.SynopsisCodesCompared[3][4], 80);

    // A single comparison afterwards resets the differences but keeps the classes.
    CompareSelfWithOtherRating(r);
    EXPECT_EQ(r.TestScoreDifferences[0][1][0][0], MissingValueD);
    EXPECT_FALSE(r.ComparisonInfo.TestTrendFlags[1]);
    EXPECT_EQ(r.TestScoreDifferences[4][1][0][0], 4.0);
    EXPECT_EQ(r.ItemDiffCodesA[6][3][0], 1);
}

// Covers the early returns of the history comparison. The case with interview 26 shows that the
// baseline is still fetched before the number is refused.
TEST_F(InterviewComparison, HistoryWithoutFirstInterviewOrBeyondTheNumbers)
{
    const struct {
        int interview;
        bool firstFile;
        std::vector<std::string> messages;
    } cases[] = {
        {2, false, {"0011w: Erstbefragung fehlt - keine Baseline vorhanden!"}},
        {0, false, {"0011w: Erstbefragung fehlt - keine Baseline vorhanden!"}},
        {0, true, {}},
        {26, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interview);
        ClearAllCaseRecords();
        ui.Clear();
        // The folder is kept from case to case, so a file from an earlier one has to go first.
        std::filesystem::remove(CurrentFolder / "0011w0ebp.ani");
        if (c.firstFile) PutInterviewFile("0011w0ebp.ani");
        Interview(1, HistoryValues(13, 40, 2, 1, 50.0, 3.0, 60, 70));
        // The first interview open and not yet loaded is fetched like any other.
        Befragung& r = Interview(c.interview, HistoryValues(11, 45, 3, 0, 55.5, 2.0, 80, 80), c.interview != 0);
        Scribble(r);
        // A stale trend class, which ExpectReset does not look at and which is checked separately
        // below.
        r.TestScoreDifferences[4][1][0][0] = 5;
        CompareAllInterviewsWithBaseline(r);
        EXPECT_EQ(ui.messages, c.messages);
        EXPECT_EQ(Interviews[0].Loaded, c.firstFile);
        ExpectReset(r);
        // Slots 0 to 25 get the common reset, which clears trend classes too. Slot 26 gets only
        // the single reset, so its 5 remains.
        EXPECT_EQ(r.TestScoreDifferences[4][1][0][0], c.interview == 26 ? 5.0 : MissingValueD);
        // Interview 1 is loaded throughout, so a 0 shows that each case ended before the history
        // was brought up to date.
        EXPECT_EQ(Recomputes()[1], 0);
        Recomputes().fill(0);
    }
}

// An interview that cannot be read keeps its place in the history, and the values in its slot
// still take part in the trend.
TEST_F(InterviewComparison, HistorySkipsAnInterviewWithoutFile)
{
    Interview(0, TestCell(0, 1, 0, 0, 10));
    Interview(1, TestCell(0, 1, 0, 0, 13));
    Interview(2, TestCell(0, 1, 0, 0, 0), false, "z");  // neither loaded nor on disk
    Befragung& r = Interview(3, TestCell(0, 1, 0, 0, 11));
    CompareAllInterviewsWithBaseline(r);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(Interviews[2].Loaded);
    EXPECT_EQ(Recomputes()[2], 0);
    // 0 - 10 gives -10.
    EXPECT_EQ(Interviews[2].TestScoreDifferences[0][1][0][0], -10.0);  // its old values, against the first
    // The open difference 1 starts at class 5, the 3 above it lowers it to 4, and -10 falls below
    // the baseline and gives 3.
    EXPECT_EQ(r.TestScoreDifferences[4][1][0][0], 3.0);                 // +3, -10, +1
    // Form "z" matters here: for any other form the emptied cell would take interview 1's change
    // of 3 instead of staying missing.
    Interviews[2].TestScores[0][1][0][0] = MissingValueD;
    CompareAllInterviewsWithBaseline(r);
    EXPECT_EQ(Interviews[2].TestScoreDifferences[0][1][0][0], MissingValueD);
    EXPECT_EQ(r.TestScoreDifferences[4][1][0][0], 4.0);  // +3, skipped, +1
}

} // namespace
