/*
 * Checks the follow-up carry, the old KV-SAS cell map and the order of the recompute steps. The
 * carry tests write marked values into an interview slot and look where they come out; the map
 * test also walks the whole old layout. The pipeline test swaps the shared scoring hooks for
 * recording ones and puts the former ones back before it asserts anything.
 */
#include "casedata/derive/recompute.h"

#include "casedata/casefile/casefile_test_fixture.h"
#include "casedata/derive/scoring_hooks.h"
#include "casedata/model/interview_slots.h"

namespace recompute_test {

constexpr int KA = 8, N = 25, VF = 21, F = 2, Y = 7, M = 13;

using DerivedDefaults = CaseFileTest;

TEST_F(DerivedDefaults, FollowUpQuestionnaireFillsTheOffenceItems)
{
    // One row per path through the code of item 2: the inputs first, then the three answers
    // expected. "old" as an expected value means that the path must leave that answer alone.
    const struct {
        const char* n02;
        const char* n03;
        const char* n03Supplement;
        const char* delict;
        const char* ka01;
        const char* ka02;
        const char* ka04;
    } cases[] = {
        {"0", "", "", "s", "0", "", "0"},      {"2", "1", "", "g", "5", "23", "old"},
        {"2", "0", "", "g", "1", "23", "old"}, {"3", "", "0", "s", "1", "678", "old"},
        {"3", "", "1", "g", "5", "45", "old"}, {"4", "", "", "n", "5", "23", "3"},
        {"4", "", "", "o", "5", "old", "3"},   {"", "", "", "s", "old", "old", "old"},
    };
    Befragung& r = Interviews[5];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n02);
        // Without this the answers and ratings of the previous row would leak into the next one.
        ClearCaseRecord(r);
        r.TherapyForm = "n";
        r.Delict = c.delict;
        r.Answers[N][2] = c.n02;
        r.Answers[N][3] = c.n03;
        r.ExtraFields[N][3][1] = c.n03Supplement;
        // A marker that no rule produces, so an untouched answer can be told from one that was set
        // or, as in the row for "0", emptied.
        r.Answers[KA][1] = r.Answers[KA][2] = r.Answers[KA][4] = "old";
        DeriveDefaultAnswers(r);
        EXPECT_EQ(r.Answers[KA][1], c.ka01);
        EXPECT_EQ(r.Answers[KA][2], c.ka02);
        EXPECT_EQ(r.Answers[KA][4], c.ka04);
        // Holds for the last row too, where no code matches and the answers stay "old".
        EXPECT_EQ(r.FactRatings[KA][1], 1);
        EXPECT_EQ(r.FactRatings[KA][2], 1);
        EXPECT_EQ(r.FactRatings[KA][4], 1);
        EXPECT_EQ(r.Answers[VF][16], c.n02);
    }
}

TEST_F(DerivedDefaults, FollowUpQuestionnaireIsMirroredIntoTheRegularItems)
{
    Befragung& r = Interviews[5];
    r.TherapyForm = "n";
    for (int i = 4; i <= 19; ++i) {
        // Each text names its source item, and each supplement its item and number, so a shifted
        // copy shows up as the wrong text.
        r.Answers[N][i] = "a" + std::to_string(i);
        for (int k = 1; k <= 3; ++k) r.ExtraFields[N][i][k] = "s" + std::to_string(i) + "." + std::to_string(k);
    }
    r.Answers[F][6] = "stale";
    DeriveDefaultAnswers(r);
    EXPECT_EQ(r.Answers[F][18], "a4");
    EXPECT_EQ(r.Answers[3][9], "a5");
    EXPECT_EQ(r.ExtraFields[3][9][2], "s5.2");
    // The source holds "s5.3", but this item carries only two supplements.
    EXPECT_EQ(r.ExtraFields[3][9][3], "");
    EXPECT_EQ(r.Answers[F][4], "a6");
    EXPECT_EQ(r.Answers[F][10], "a12");
    EXPECT_EQ(r.ExtraFields[F][10][1], "s12.1");
    EXPECT_EQ(r.Answers[6][2], "a13");
    EXPECT_EQ(r.Answers[6][3], "a14");
    EXPECT_EQ(r.Answers[Y][4], "a18");
    EXPECT_EQ(r.ExtraFields[Y][4][3], "s18.3");
    EXPECT_EQ(r.Answers[M][1], "a19");
    EXPECT_EQ(r.ExtraFields[M][1][2], "s19.2");
    for (auto [t, i] : {std::pair{F, 18}, {3, 9}, {F, 4}, {F, 10}, {6, 2}, {6, 3}, {Y, 1}, {M, 1}})
        EXPECT_EQ(r.FactRatings[t][i], 1) << t << "/" << i;

    // Any other therapy form is left alone.
    ClearCaseRecord(r);
    r.TherapyForm = "e";
    r.Answers[N][2] = "0";
    DeriveDefaultAnswers(r);
    EXPECT_EQ(r.Answers[KA][1], "");
    EXPECT_EQ(r.FactRatings[KA][1], 0);
}

TEST(LegacySasCells, MapTheOlderLayoutOntoTenScalesOfSix)
{
    // Starting values that no lookup returns for a missing cell, so they would show an output that
    // was not written.
    std::int32_t scale = -1, item = -1;
    bool reversed = true;
    MapLegacySasCell(11, 1, scale, item, reversed);
    EXPECT_EQ(scale, 1);
    EXPECT_EQ(item, 3);
    EXPECT_TRUE(reversed);
    // The same variables are reused from call to call, so each result also shows that the previous
    // one was replaced.
    MapLegacySasCell(9, 3, scale, item, reversed);
    EXPECT_EQ(std::pair(scale, item), std::pair(7, 1));
    EXPECT_TRUE(reversed);
    MapLegacySasCell(8, 2, scale, item, reversed);
    EXPECT_EQ(std::pair(scale, item), std::pair(8, 6));
    EXPECT_FALSE(reversed);
    MapLegacySasCell(13, 8, scale, item, reversed);
    EXPECT_EQ(std::pair(scale, item), std::pair(10, 6));
    // Old scale 14 has no counterpart at all, and the reversal must fall back to false as well.
    for (int i = 1; i <= 8; ++i) {
        MapLegacySasCell(14, i, scale, item, reversed);
        EXPECT_EQ(std::pair(scale, item), std::pair(0, 0));
        EXPECT_FALSE(reversed);
    }
    // Every new cell is filled exactly once.
    int filled = 0;
    for (int s = 1; s <= 14; ++s)
        for (int i = 1; i <= 8; ++i) {
            MapLegacySasCell(s, i, scale, item, reversed);
            if (scale) ++filled;
        }
    // The old layout has 14 x 8 = 112 cells and the new one 10 x 6 = 60. A duplicate in the table
    // would hide one entry behind another and bring the count below 60.
    EXPECT_EQ(filled, 60);
}

using Pipeline = CaseFileTest;

// The hooks are plain function pointers, so their lambdas cannot capture the local list and reach
// it through this pointer.
std::vector<std::string>* g_steps = nullptr;

TEST_F(Pipeline, RunsTheScoringStepsInOrderAndSkipsMissingOnes)
{
    std::vector<std::string> steps;
    g_steps = &steps;
    ScoringHooks& hooks = ScoringServices();
    // The hook table lives as long as the process, so what is installed here would otherwise reach
    // later tests.
    const ScoringHooks saved = hooks;
    hooks.EvaluateAnamnesisItems = [](Befragung& r) {
        // Notes the answered count as it stands when the hook runs, which shows whether
        // completeness came first.
        g_steps->push_back("items:" + std::to_string(r.TopicAnswered[0]));
        r.ItemValuesSB[1][1][0] = 2.0;
    };
    // Empty on purpose: the chain must go on to the prognosis without it.
    hooks.ScoreTests = nullptr;
    hooks.EvaluatePrognosisScales = [](Befragung&) { g_steps->push_back("prognosis"); };
    hooks.CountAppointmentAttendance = [] { g_steps->push_back("attendance"); };
    hooks.BuildCaseSummaryTexts = [](Befragung&) { g_steps->push_back("summary"); };

    Befragung& r = Interviews[0];
    // "0" marks the first interview, for which nothing is loaded into slot 0.
    r.InterviewNumberText = "0";
    r.TestScores[1][1][1][1] = 5.0;
    r.Answers[1][1] = "1";
    RecomputeInterviewScores(r);
    // Restored before the checks, because a failing ASSERT leaves the test at once.
    hooks = saved;
    g_steps = nullptr;

    // Items, prognosis, attendance and summary; a second prognosis run would make it five.
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].rfind("items:", 0), 0u);
    EXPECT_NE(steps[0], "items:0");                        // completeness ran before
    EXPECT_EQ(steps[1], "prognosis");
    EXPECT_EQ(steps[3], "summary");
    // The value written by the items hook must outlive the clearing, which therefore has to come
    // earlier.
    EXPECT_EQ(r.ItemValuesSB[1][1][0], 2.0);
    EXPECT_EQ(r.TestScores[1][1][1][1], MissingValueD);   // no test scoring installed: stays cleared
}

} // namespace recompute_test
