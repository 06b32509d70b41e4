/*
 * Checks the start values of the global interview slots and working tables, and how Bounded maps
 * its index range. The first two tests read the globals without preparing them, so they hold only
 * while no earlier test in the same process has written there.
 */
#include "casedata/stammdaten.h"

#include <gtest/gtest.h>

namespace {

TEST(Befragung, AFreshSlotHoldsTheClearedValues)
{
    const Befragung& r = Interviews[26];
    EXPECT_FALSE(r.Loaded);
    EXPECT_EQ(r.InterviewNumber, -1);
    EXPECT_EQ(r.AmbulantNumber, -1);
    EXPECT_EQ(r.InterviewYear, MissingValue);
    EXPECT_EQ(r.InterviewMonth, MissingValue);
    EXPECT_EQ(r.InterviewDay, MissingValue);
    EXPECT_EQ(r.DeathYear, MissingValue);
    EXPECT_TRUE(IsMissing(r.DeathYear));
    EXPECT_EQ(r.CaseConferences, MissingValue);
    EXPECT_EQ(r.PreliminaryTalks, 0);
    EXPECT_EQ(r.BirthYear, 0);
    EXPECT_EQ(r.AgeYears, 0);
    EXPECT_EQ(r.AgeMonths, 0);
    // 9 is OpenTestCell. The first and last cell are both sampled, so a fill that stops short of
    // either end shows up.
    EXPECT_EQ(r.TestAnswers[1][1][1][1], 9);
    EXPECT_EQ(r.TestAnswers[20][20][20][20], 9);
    EXPECT_EQ(r.ItemClassesSB[30][60][8], MissingValue);
    EXPECT_DOUBLE_EQ(r.TestScores[7][20][20][20], MissingValueD);
    EXPECT_EQ(r.Answers[30][60], "");
    EXPECT_EQ(r.FactRatings[1][1], 0);
    EXPECT_EQ(r.PrognosisResults.PrognosisCompletenessSB[11], 0);
    EXPECT_EQ(r.PrognosisResults.PrognosisPresentFB[1], MissingValue);
}

TEST(Befragung, NoClientIsOpenAtStart)
{
    EXPECT_EQ(CurrentInterviewIndex, MissingValue);
    EXPECT_EQ(InterviewCount, 0);
    EXPECT_FALSE(ClientIsOpen());
    EXPECT_EQ(WorkingTestAnswers[3][2][1][20], 9);
    EXPECT_EQ(WorkingItemClassesChecked[0][0][0], MissingValue);
}

// Index 1 lands in the first stored element and index 30 in the last.
TEST(Bounded, IndexesWithTheDomainRange)
{
    Bounded<int, 1, 30> topics{};
    topics[1] = 11;
    topics[30] = 330;
    EXPECT_EQ(topics.items.front(), 11);
    EXPECT_EQ(topics.items.back(), 330);
    // The extra parentheses keep the macro from splitting its argument at the template commas.
    EXPECT_TRUE((Bounded<int, 0, 26>::InRange(26)));
    EXPECT_FALSE((Bounded<int, 0, 26>::InRange(27)));
    EXPECT_FALSE((Bounded<int, 0, 26>::InRange(-1)));
}

#if defined(ZV_BOUNDS_CHECK)
TEST(BoundedDeathTest, AnIndexOutsideTheRangeAborts)
{
    Bounded<int, 1, 30> topics{};
    // volatile keeps the compiler from evaluating the bad index at compile time.
    volatile long index = 31;
    EXPECT_DEATH(topics[index] = 1, "index 31 outside \\[1, 30\\]");
}
#endif

} // namespace
