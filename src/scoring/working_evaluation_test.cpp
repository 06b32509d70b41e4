/*
 * Checks the evaluation that reads the global Working tables against the evaluation of the case
 * record, and pins down where the two part. The fixture declares items and keys, sets the case
 * header and empties the working tables. Answer and Fact then store the same input on both sides,
 * so a difference in the results comes from the evaluations. The tests run the whole evaluation,
 * all items without the tallies, or one item, and look at values, classes and aggregates. Input
 * has to be in place before an evaluation runs, and results left in the working tables feed later
 * single evaluations.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/evaluation_tables.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/types.h"
#include "scoring/anamnesis_evaluation.h"
#include "scoring/anamnesis_helpers.h"
#include "scoring/anamnesis_test_fixture.h"

namespace working_evaluation_test {

constexpr double M = MissingValueD;
// The numbers are the first index into the answer, value and class tables. The enum is unscoped so
// that its names convert to int in subscripts and in the {topic, item} pairs.
enum Topic { H = 1, F = 2, B = 3, Z = 4, S = 5, Y = 7, KA = 8, KV = 9, KL = 10, KE = 12, E = 16, W = 19,
             VF = 21, FS = 29 };

class WorkingEvaluationTest : public zvtest::AnamnesisFixture {
public:
    void SetUp() override
    {
        AnamnesisFixture::SetUp();
        // The braces list supplement numbers that match the fields the tests fill: Z has {3}, and
        // Answer(Z, 1, "2", {"", "", "3"}) puts its "3" into field 3.
        Item(H, 2, ItemTypeMultipleChoice, {}, GmScalingCount);
        Item(H, 5, ItemTypeNumber);
        Item(B, 9, ItemTypeSingleChoice, {1});
        for (int i = 4; i <= 10; ++i) Item(F, i, ItemTypeSingleChoice, {1});
        for (int i = 1; i <= 10; ++i) Item(Z, i, ItemTypeChoiceNumber, {3});
        for (int i = 1; i <= 5; ++i) Item(S, i, ItemTypeSingleChoice, {1, 2, 3});
        for (int i = 6; i <= 7; ++i) Item(S, i, ItemTypeSingleChoice, {2, 3, 4});
        for (int i = 1; i <= 4; ++i) Item(Y, i, ItemTypeSingleChoice, {1, 2});
        Item(KA, 1, ItemTypeSingleChoice);
        Item(KA, 2, ItemTypeMultipleChoice, {}, GmScalingCount);
        for (int i = 3; i <= 4; ++i) Item(KA, i, ItemTypeSingleChoice, {1});
        Item(KA, 7, ItemTypeNumber, {1, 2});
        Item(KL, 1, ItemTypeNumber, {1});
        Item(KV, 2, ItemTypeSingleChoice, {1});
        Item(KV, 6, ItemTypeOpen, {1, 2});
        Item(KV, 8, ItemTypeNumber);
        Item(KV, 9, ItemTypeMultipleChoice, {1}, GmScalingCount);
        Item(KE, 1, ItemTypeOpen, {1, 2, 3});
        for (int i = 44; i <= 45; ++i) Item(E, i, ItemTypeMultipleChoice, {}, GmScalingCount);
        Item(W, 1, ItemTypeSingleChoice);
        Item(VF, 17, ItemTypeSingleChoice);
        Item(FS, 6, ItemTypeMultipleChoice, {}, GmScalingCount);
        // All components 0 to 5 of these items get the same key, so a class can be told from the
        // value alone: 0 is below 1 and gives -1, 3 is above 2 and gives 1.
        Edit([] {
            for (auto [t, i] : std::vector<std::pair<int, int>>{
                     {H, 2}, {H, 5}, {B, 9}, {F, 4}, {F, 5}, {Z, 1}, {Z, 3}, {Z, 11}, {S, 1}, {S, 7}, {Y, 1},
                     {Y, 5}, {KA, 2}, {KA, 3}, {KA, 4}, {KA, 7}, {KL, 1}, {KV, 2}, {KV, 6}, {KV, 8}, {KV, 9},
                     {KE, 1}, {E, 44}, {W, 1}, {FS, 6}})
                for (int c = 0; c <= 5; ++c) zvtest::SetKeys(t, i, c, "D1<1 R>2");
        });
        CurrentTherapyForm = "e";
        CurrentSetting = "b";
        CurrentAgeYears = 30;
        // The interview date enters the expected time since release in the KE 1 test, so changing
        // it changes that number.
        CurrentInterviewYear = 2024;
        CurrentInterviewMonth = 3;
        CurrentInterviewDay = 15;
        CurrentInterviewNumberText = "1";
        CurrentPreliminaryTalks = 0;
        ClearWorking();
    }

    // The working tables outlive a test, so what an earlier one left must go before new input is
    // stored. Values and classes have different missing markers, MissingValueD and MissingValue.
    // The record is not touched.
    static void ClearWorking()
    {
        FillAll(WorkingAnswers, std::string());
        FillAll(WorkingExtraFields, std::string());
        FillAll(WorkingFactRatings, 0);
        FillAll(WorkingFactValues, std::string());
        FillAll(WorkingFactExtraFields, std::string());
        FillAll(WorkingItemValuesSB, MissingValueD);
        FillAll(WorkingItemValuesFB, MissingValueD);
        FillAll(WorkingItemClasses, MissingValue);
        FillAll(WorkingItemClassesFacts, MissingValue);
        FillAll(WorkingItemClassesChecked, MissingValue);
    }

    // Supplements are stored from field 1 on, so the first entry lands in field 1 and an empty
    // string holds the place of a field before the one wanted. Fields beyond the list keep their
    // content.
    void Answer(int t, int i, const char* answer, std::vector<const char*> supplements = {})
    {
        record->Answers[t][i] = WorkingAnswers[t][i] = answer;
        for (std::size_t k = 0; k < supplements.size(); ++k)
            record->ExtraFields[t][i][k + 1] = WorkingExtraFields[t][i][k + 1] = supplements[k];
    }
    // With the default rating of -1 the fact's own value counts. A rating of 1 with an empty value
    // makes the evaluation take over the answer, as the F 4 case below shows.
    void Fact(int t, int i, const char* value, std::int32_t rating = -1)
    {
        record->FactValues[t][i] = WorkingFactValues[t][i] = value;
        record->FactRatings[t][i] = WorkingFactRatings[t][i] = rating;
    }

    // A case with answers that reach most rules.
    void FillCase()
    {
        Answer(H, 2, "23");
        Answer(H, 5, "3");
        Fact(H, 5, "0");
        Answer(B, 9, "1", {"3"});
        Answer(F, 4, "3", {"2"});
        Fact(F, 5, "", 1);
        Answer(F, 5, "2", {"1"});
        Answer(Z, 1, "2", {"", "", "3"});
        Answer(Z, 3, "3", {"", "", "1"});
        Answer(S, 1, "2", {"4", "16"});
        Answer(S, 7, "3", {"", "1", "20"});
        Answer(Y, 1, "4", {"1", "2"});
        Answer(KA, 1, "1");
        Answer(KA, 2, "47");
        Answer(KA, 3, "4", {"2"});
        Answer(KA, 4, "3", {"1"});
        Fact(KA, 4, "5");
        Answer(KA, 7, "12");
        Answer(KL, 1, "1", {"4"});
        Answer(KV, 2, "3", {"2"});
        Answer(KV, 6, "", {"4"});
        Answer(KV, 8, "2");
        Answer(KV, 9, "9", {"17"});
        Answer(KE, 1, "", {"1", "7", "2020"});
        Answer(E, 44, "17");
        Answer(W, 1, "3");
        Answer(VF, 17, "2");
        Answer(FS, 6, "12");
    }
};

// The components in which the working evaluations differ from the record
// evaluation by design.
const std::set<std::tuple<int, int, int>> kKnownDifferences = {
    {Z, 11, 2},   // the hours as entered
    {KE, 1, 0},   // years since the release in c0 ...
    {KE, 1, 5},   // ... instead of c5
};

// Starts at item 1 because row 0 of a topic holds its tallies, which the caller compares
// separately. EXPECT_EQ lets the loop run on, so one run lists every differing component with its
// place.
void ExpectSameItemClasses(const TItemClassTable& working, const TItemClassTable& record, const char* what)
{
    for (int t = 1; t <= 30; ++t)
        for (int i = 1; i <= TopicItemCounts[t]; ++i)
            for (int c = 0; c <= 8; ++c) {
                if (kKnownDifferences.count({t, i, c})) continue;
                EXPECT_EQ(working[t][i][c], record[t][i][c]) << what << " " << t << "/" << i << ".c" << c;
            }
}

// The record results of the first pass also serve as the reference for the second, which evaluates
// all items without tallies.
TEST_F(WorkingEvaluationTest, GivesTheClassesOfTheRecordEvaluation)
{
    FillCase();
    EvaluateAnamnesisItems(*record);
    EvaluateWorkingAnamnesis();
    ExpectSameItemClasses(WorkingItemClasses, record->ItemClassesSB, "SB");
    ExpectSameItemClasses(WorkingItemClassesFacts, record->ItemClassesFacts, "facts");
    ExpectSameItemClasses(WorkingItemClassesChecked, record->ItemClassesFB, "FB");
    // Component 3 of row 0 is compared for the keyed topics only. Z and KE are left out because
    // they have entries in kKnownDifferences, and VF has no keys.
    for (int t : {H, F, B, S, Y, KA, KV, KL, E, W, FS}) {
        EXPECT_EQ(WorkingItemClasses[t][0][3], record->ItemClassesSB[t][0][3]) << t;
        EXPECT_EQ(WorkingItemClassesChecked[t][0][3], record->ItemClassesFB[t][0][3]) << t;
    }
    EXPECT_EQ(record->ItemClassesSB[H][5][0], 1);
    EXPECT_EQ(record->ItemClassesFB[H][5][0], -1);   // the therapist's value

    // Without this the classes and tallies of the first pass would still stand, and the two checks
    // for MissingValue at the end would fail.
    ClearWorking();
    FillCase();
    EvaluateAllWorkingItems();
    ExpectSameItemClasses(WorkingItemClasses, record->ItemClassesSB, "SB, all items");
    ExpectSameItemClasses(WorkingItemClassesFacts, record->ItemClassesFacts, "facts, all items");
    EXPECT_EQ(WorkingItemClasses[H][0][0], MissingValue);   // no tallies
    EXPECT_EQ(WorkingItemClassesChecked[H][5][0], MissingValue);
}

TEST_F(WorkingEvaluationTest, DiffersWhereTheWorkingTablesAreRead)
{
    Answer(KE, 1, "", {"1", "7", "2020"});
    Answer(Z, 1, "2", {"", "", "3"});
    // FillCase answers this item with "1", so the difference tested here does not show in the
    // comparison above.
    Answer(KA, 1, "0");
    Answer(KA, 2, "47");
    Answer(KL, 1, "1", {"4"});
    EvaluateWorkingAnamnesis();
    // 1 July 2020 as a decimal year: six full months make 0.5, and the day adds 1/365. The
    // interview date of 15 March 2024 is built the same way, with two full months, so the result
    // is about 3.705 years.
    const double released = 2020.5 + 1.0 / 365;
    EXPECT_DOUBLE_EQ(WorkingItemValuesSB[KE][1][0], (2024 + 2.0 / 12 + 15.0 / 365) - released);
    EXPECT_EQ(WorkingItemValuesSB[KE][1][5], M);
    // Choice "2" multiplies the entry by 4: 3 becomes 12. The total in Z 11.c2 stays at the 3
    // entered here, while the record evaluation further down puts 12 there.
    EXPECT_EQ(WorkingItemValuesSB[Z][1][0], 12);
    EXPECT_EQ(WorkingItemValuesSB[Z][11][2], 3);
    // No charge: the components of the offence items go, their values stay.
    EXPECT_EQ(WorkingItemValuesSB[KA][2][0], 2);
    EXPECT_EQ(WorkingItemValuesSB[KA][2][5], M);
    EXPECT_EQ(WorkingItemValuesSB[KL][1][0], 4);
    EXPECT_EQ(WorkingItemValuesSB[KL][1][1], M);

    // The same input on the record side: here the value of KA 2 goes as well, not just its
    // component 5.
    EvaluateAnamnesisItems(*record);
    EXPECT_EQ(record->ItemValuesSB[Z][11][2], 12);
    EXPECT_EQ(record->ItemValuesSB[KA][2][0], M);
}

TEST_F(WorkingEvaluationTest, ReportsNoAnswerButAPlanCellThatIsNoNumber)
{
    // Text in a number item just gives a missing value; the single message expected below belongs
    // to the plan.
    Answer(H, 5, "abc");
    CurrentInterviewNumberText = "0";
    ClientFilePrefix = "0042m";
    ScannedTherapyPlan[2][0] = "4";
    // The first index is the column, the second the row. Column 3 feeds the weights and column 5
    // the progress, so this cell is the weight of row 4.
    ScannedTherapyPlan[3][4] = "viel";
    ScannedTherapyPlan[5][4] = "20";
    ScannedTherapyPlan[3][5] = "30";
    EvaluateWorkingAnamnesis();
    EXPECT_EQ(WorkingItemValuesSB[H][5][0], M);
    EXPECT_EQ(ScannedPlanRowCount, 4);
    EXPECT_EQ(ScannedPlanWeights[4], MissingValue);
    EXPECT_EQ(ScannedPlanProgress[4], 20);
    // Row 5 lies past the row count of 4, yet its weight is read.
    EXPECT_EQ(ScannedPlanWeights[5], 30);
    EXPECT_EQ(ScannedPlanWeights[6], MissingValue);
    // ASSERT stops the test here if there is no message, so that messages[0] is not read from an
    // empty list. The count of one also shows that empty cells are not reported.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0],
              "0042m: GewichtungTherapieplanthema 4 ist keine Zahl (\"viel\") - bitte korrigieren Sie die Eingabe!");
    // ClearWorking does not cover the plan, so the cells set above are emptied here.
    for (int c : {2, 3, 5})
        for (int r = 0; r <= 5; ++r) ScannedTherapyPlan[c][r].clear();
}

TEST_F(WorkingEvaluationTest, SingleItemLeavesTheAggregatesOfOtherItems)
{
    Answer(S, 1, "2", {"4", "16"});
    Answer(Y, 1, "4", {"1", "2"});
    Answer(Y, 3, "1");
    Answer(Y, 4, "1", {"", "2"});
    // Planted numbers that no answer here would give: if one changes, the evaluation has rewritten
    // that aggregate.
    WorkingItemValuesSB[S][8][1] = 5;
    WorkingItemValuesSB[S][8][2] = 6;
    WorkingItemValuesSB[Y][5][1] = 7;
    WorkingItemValuesSB[Y][3][0] = 100;   // as an earlier evaluation left it

    EvaluateWorkingItem(S, 1);
    // 48 is 4 times 12 for choice "2", and 14 equals the age of 30 from SetUp less the 16 entered.
    // As 48 is above 2, the class is 1.
    EXPECT_EQ(WorkingItemValuesSB[S][1][0], 48);
    EXPECT_EQ(WorkingItemValuesSB[S][1][1], 14);
    EXPECT_EQ(WorkingItemValuesSB[S][8][1], 5);
    EXPECT_EQ(WorkingItemValuesSB[S][8][2], 6);
    EXPECT_EQ(WorkingItemClasses[S][1][0], 1);

    EvaluateWorkingItem(Y, 1);
    EXPECT_EQ(WorkingItemValuesSB[Y][1][0], 24);
    EXPECT_EQ(WorkingItemValuesSB[Y][5][1], 7);
    // Unlike Y 1, this item renews the sum in Y 5.c1. It adds the values that stand, so Y 3 counts
    // with the planted 100 although its answer was not evaluated: 24 + 100 + 730 = 854.
    EvaluateWorkingItem(Y, 4);
    EXPECT_EQ(WorkingItemValuesSB[Y][4][0], 730);
    EXPECT_EQ(WorkingItemValuesSB[Y][5][1], 24 + 100 + 730);
}

TEST_F(WorkingEvaluationTest, SingleItemRunsTheRulesItsItemStarts)
{
    Answer(E, 44, "17");
    Answer(E, 45, "27");
    EvaluateWorkingItem(E, 45);
    // E 44 was still missing before the call, so its 0 comes from evaluating E 45.
    EXPECT_EQ(WorkingItemValuesSB[E][44][0], 0);
    EXPECT_EQ(WorkingItemValuesSB[E][45][0], 0);

    // Every single evaluation recomputes the leisure sums from what stands.
    Answer(Z, 3, "2", {"", "", "5"});
    EvaluateWorkingItem(Z, 3);
    EXPECT_EQ(WorkingItemValuesSB[Z][3][0], 20);
    EXPECT_EQ(WorkingItemValuesSB[Z][11][2], 5);
    // H 5 has no answer and nothing to do with Z; the call shows that the sums are rebuilt from
    // the standing values without being added twice.
    EvaluateWorkingItem(H, 5);
    EXPECT_EQ(WorkingItemValuesSB[Z][3][0], 20);
    EXPECT_EQ(WorkingItemValuesSB[Z][11][1], 1);

    Answer(KE, 1, "", {"1", "7", "2020"});
    EvaluateWorkingItem(KE, 1);
    EXPECT_GT(WorkingItemValuesSB[KE][1][0], 3);

    // Out of range: nothing happens.
    EvaluateWorkingItem(31, 1);
    EvaluateWorkingItem(1, 0);
}

TEST_F(WorkingEvaluationTest, FactClassesOfCheckedItemsAndWishes)
{
    // W 1 and H 5 are both marked as not checkable and get the same answer and fact. Only W 1
    // still receives a class from its fact; H 5 stays missing.
    Edit([] { FactCheckable[W][1] = 0; FactCheckable[H][5] = 0; FactCheckable[F][4] = 1; });
    Answer(W, 1, "3");
    Fact(W, 1, "0");
    Answer(H, 5, "3");
    Fact(H, 5, "0");
    Answer(F, 4, "3", {"2"});
    Fact(F, 4, "", 1);   // consistent: the answer is taken over first
    for (auto [t, i] : std::vector<std::pair<int, int>>{{W, 1}, {H, 5}, {F, 4}}) EvaluateWorkingItem(t, i);
    EXPECT_EQ(WorkingItemClasses[W][1][0], 1);
    EXPECT_EQ(WorkingItemClassesFacts[W][1][0], -1);
    EXPECT_EQ(WorkingItemClasses[H][5][0], 1);
    EXPECT_EQ(WorkingItemClassesFacts[H][5][0], MissingValue);
    EXPECT_EQ(WorkingFactValues[F][4], "3");
    EXPECT_EQ(WorkingFactExtraFields[F][4][1], "2");
    // The supplement taken over is 2, and choice "3" multiplies it by 52, which makes 104.
    EXPECT_EQ(WorkingItemValuesFB[F][4][0], 104);
    EXPECT_EQ(WorkingItemClassesFacts[F][4][0], WorkingItemClasses[F][4][0]);
}

TEST_F(WorkingEvaluationTest, SubstanceCategoryFromTheWorkingClasses)
{
    // S01..S07 keyed as a deficit from a yearly amount above 100.
    Edit([] {
        for (int i = 1; i <= 7; ++i) zvtest::SetKeys(S, i, 0, "R<100 D2>100");
    });
    // A "0" everywhere first gives each of the seven items a class, since items without one can
    // make the category missing.
    for (int i = 1; i <= 7; ++i) Answer(S, i, "0");
    Answer(S, 1, "4", {"1"});   // beer daily: alcohol
    Answer(S, 7, "3", {"", "3"});   // drugs weekly: 156
    Fact(S, 7, "1");
    // No evaluation has run since the tables were cleared, so the function has to work out the
    // item classes from the answers itself.
    EXPECT_EQ(WorkingSubstanceUseClassSB(), 12);
    EXPECT_EQ(WorkingSubstanceUseClassFB(), 0);
    for (int i = 4; i <= 6; ++i) Answer(S, i, "");   // three items without a class
    // Three of seven items without a class are enough to leave both categories missing, although S
    // 1 and S 7 are unchanged.
    EXPECT_EQ(WorkingSubstanceUseClassSB(), MissingValue);
    EXPECT_EQ(WorkingSubstanceUseClassFB(), MissingValue);

    EvaluateAllWorkingItems();
    EXPECT_EQ(WorkingItemValuesSB[S][8][2], M);
    for (int i = 4; i <= 6; ++i) Answer(S, i, "0");
    // The full evaluation stores in S 8.c2 the same 12 and 0 that the direct calls returned.
    EvaluateWorkingAnamnesis();
    EXPECT_EQ(WorkingItemValuesSB[S][8][2], 12);
    EXPECT_EQ(WorkingItemValuesFB[S][8][2], 0);
}

} // namespace working_evaluation_test
