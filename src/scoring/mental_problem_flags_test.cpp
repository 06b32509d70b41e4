/*
 * Checks the merging of the flags, the derivation of the working indicators and the flag words
 * against tables set by hand. The fixture blanks the record's indicators and the working tables
 * first, so a test only enters the inputs it is about and the rest counts as unknown. The tests
 * then run a count or the derivation and compare the return value and the globals written on the
 * way.
 */
#include "scoring/mental_problem_flags.h"

#include <gtest/gtest.h>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/clearing.h"
#include "casedata/model/evaluation_tables.h"
#include "casedata/model/open_case.h"
#include "scoring/anamnesis_test_fixture.h"

namespace mental_problem_flags_test {

constexpr std::int32_t X = MissingValue;
enum Topic { B = 3, VS = 20, VF = 21, MSI = 22 };

class MentalProblemsTest : public zvtest::AnamnesisFixture {
public:
    // The base SetUp has to run first, because the record filled here is inherited from it. The
    // age is fixed since the derivation subtracts an item value from it.
    void SetUp() override
    {
        AnamnesisFixture::SetUp();
        for (auto p : {&record->PrognosisResults.PrognosisIndicatorsSB, &record->PrognosisResults.PrognosisIndicatorsFB})
            FillAll(*p, MissingValue);
        FillAll(WorkingAnswers, std::string());
        FillAll(WorkingFactValues, std::string());
        FillAll(WorkingFactRatings, 0);
        FillAll(WorkingItemValuesSB, MissingValueD);
        FillAll(WorkingItemValuesFB, MissingValueD);
        for (int test = 1; test <= 20; ++test) ResetWorkingAnswers(test);
        CurrentAgeYears = 30;
    }
    void TearDown() override
    {
        // The working answers are global, so codes entered by one test are cleared before the next
        // one can see them.
        for (int test = 1; test <= 20; ++test) ResetWorkingAnswers(test);
        AnamnesisFixture::TearDown();
    }
    void Pp(int k, std::int32_t sb, std::int32_t fb)
    {
        record->PrognosisResults.PrognosisIndicatorsSB[2][k] = sb;
        record->PrognosisResults.PrognosisIndicatorsFB[2][k] = fb;
    }
    static void ExpectFlags(std::initializer_list<std::int32_t> expected)
    {
        int k = 1;
        // The message prints k - 1 because k has already moved on when a failure is reported.
        for (std::int32_t e : expected) EXPECT_EQ(MentalProblemFlags[k++], e) << "flag " << k - 1;
    }
};

TEST_F(MentalProblemsTest, NothingKnownGivesNoCount)
{
    // Stale ones in every flag show that a count replaces the whole array even when nothing is
    // known.
    MentalProblemFlags.Fill(1);
    EXPECT_EQ(CountMentalProblems(*record), MissingValue);
    ExpectFlags({X, X, X, X, X, X, X, X, X, X, X, X, X, X, X});
}

TEST_F(MentalProblemsTest, FlagsFromTheScreeningTestAndTheIndicators)
{
    record->TestAnswers[7][1][2][1] = 3;   // "(fast) immer"; the therapist's version not taken
    Pp(4, X, 1);                           // depressiveness in the therapist's view only
    EXPECT_EQ(CountMentalProblems(*record), 2);
    ExpectFlags({1, X, X, X, 1, X, X, X, X, X, X, X, X, X, X});
    EXPECT_EQ(MentalProblemWord(1), "Suizidneigung");
    EXPECT_EQ(MentalProblemWord(5), "Depressivität");

    const struct {
        std::int32_t self, other;   // scale 2, item 1 of the test and of the therapist's version
        std::int32_t flag;
    } cases[] = {{1, 9, 0}, {9, 2, 1}, {0, 3, 1}, {8, 9, X}, {9, 9, X}, {0, 1, 0}};
    // In row 1/9 a single low answer is enough to know that the flag is absent; in row 8/9 both
    // codes lie above 3, so it stays missing.
    for (const auto& c : cases) {
        record->TestAnswers[7][1][2][1] = c.self;
        record->TestAnswers[14][1][2][1] = c.other;
        CountMentalProblems(*record);
        EXPECT_EQ(MentalProblemFlags[1], c.flag) << c.self << "/" << c.other;
    }

    // An indicator is absent when one side knows it is.
    Pp(7, 0, X);
    // Present on one side outweighs absent on the other, so flag 15 is expected to be 1.
    Pp(14, 1, 0);
    CountMentalProblems(*record);
    EXPECT_EQ(MentalProblemFlags[8], 0);
    EXPECT_EQ(MentalProblemFlags[15], 1);
}

TEST_F(MentalProblemsTest, Words)
{
    const struct {
        std::int32_t k;
        const char* word;
    } cases[] = {
        {0, "unbedenklich"},     {1, "Suizidneigung"},      {2, "Intrusionen"},
        {3, "Selbstverletzung"}, {4, "Ängste & Unsicherheiten"},
        {15, "Selbstdramatisierung (Histrionie)"},             {16, ""},
        {-1, ""},                {MissingValue, "k.A."},
    };
    for (const auto& c : cases) EXPECT_EQ(MentalProblemWord(c.k), c.word) << c.k;
}

TEST_F(MentalProblemsTest, WorkingIndicatorsWithoutAnswers)
{
    // The 7 is a leftover that must vanish, which proves that the derivation resets its array
    // before setting single indicators.
    WorkingPsychIndicatorsSB.Fill(7);
    DeriveWorkingPsychIndicators();
    const std::int32_t sb[14] = {X, X, 0, 0, 0, 0, 0, 0, X, 0, 0, 0, 0, 0};
    const std::int32_t fb[14] = {X, X, X, X, X, 0, 0, 0, X, X, 0, X, X, X};
    for (int k = 1; k <= 14; ++k) {
        EXPECT_EQ(WorkingPsychIndicatorsSB[k], sb[k - 1]) << "SB " << k;
        EXPECT_EQ(WorkingPsychIndicatorsFB[k], fb[k - 1]) << "FB " << k;
    }
    // The count is 0 and not MissingValue, because self-report zeros such as indicator 3 make
    // their flags known.
    EXPECT_EQ(WorkingCountMentalProblems(), 0);
}

TEST_F(MentalProblemsTest, WorkingIndicatorsFromTestsAndClasses)
{
    for (auto [t, i] : {std::pair{B, 1}, {B, 3}, {B, 4}, {B, 8}, {VS, 21}, {VF, 15}}) {
        Item(t, i, ItemTypeNumber, {}, 0, t == B ? 1 : 0);
        // Under this key "0" gives a deficit, while "1" and "2" do not. Items 3 and 4 of B get no
        // answer, so indicator 1 rests on item 1.
        Keys(t, i, 0, "D1<1");
    }
    WorkingAnswers[B][1] = "0";          // deficit on the self-report side only
    WorkingFactValues[B][1] = "2";
    WorkingFactRatings[B][1] = -1;
    WorkingAnswers[B][8] = "1";          // no deficit, but unemployed since 26
    // The difference to the age of 30 is 4, which sets indicator 2 without any deficit in item 8.
    WorkingItemValuesSB[B][10][0] = 26;
    WorkingAnswers[VS][21] = "0";
    WorkingAnswers[VF][15] = "0";
    WorkingTestAnswers[7][1][1][1] = 2;   // emotional lability
    WorkingTestAnswers[14][1][1][1] = 0;
    // The low code 1 sets indicator 9 for the therapist, while the self-report side has no input
    // for it and stays missing.
    WorkingTestAnswers[12][2][1][6] = 1;  // sadism on the therapist's side
    DeriveWorkingPsychIndicators();
    EXPECT_EQ(WorkingPsychIndicatorsSB[1], 1);
    EXPECT_EQ(WorkingPsychIndicatorsFB[1], 0);
    EXPECT_EQ(WorkingPsychIndicatorsSB[2], 1);
    EXPECT_EQ(WorkingPsychIndicatorsSB[8], 1);
    EXPECT_EQ(WorkingPsychIndicatorsFB[8], 1);
    EXPECT_EQ(WorkingPsychIndicatorsSB[13], 1);
    EXPECT_EQ(WorkingPsychIndicatorsFB[13], 0);
    EXPECT_EQ(WorkingPsychIndicatorsSB[9], X);
    EXPECT_EQ(WorkingPsychIndicatorsFB[9], 1);
    // Flags 9 (empathy), 10 (sadism) and 14 (lability).
    EXPECT_EQ(WorkingCountMentalProblems(), 3);
    // Self-report indicators 1 and 2 are present too but stay out of the three, because Count
    // starts at indicator 3.
    EXPECT_EQ(MentalProblemFlags[9], 1);
    EXPECT_EQ(MentalProblemFlags[10], 1);
    EXPECT_EQ(MentalProblemFlags[14], 1);
}

} // namespace mental_problem_flags_test
