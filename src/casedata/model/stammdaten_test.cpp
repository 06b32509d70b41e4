/*
 * Checks the start state of the shared tables and the indexing and filling of Bounded tables. The
 * first two tests read process-wide globals without preparing them, so they hold only if nothing
 * earlier in the test program opened a client or wrote to the slot they read. The Bounded tests
 * use tables of their own.
 */
#include "casedata/model/stammdaten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

TEST(Befragung, AFreshSlotHoldsTheClearedValues)
{
    // Interviews is not const, so this calls the marking operator[] although the result is bound
    // to a const reference. The slot's mark is already true at start.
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
    EXPECT_EQ(r.TestAnswers[1][1][1][1], 9);
    EXPECT_EQ(r.TestAnswers[20][20][20][20], 9);
    EXPECT_EQ(r.ItemClassesSB[30][60][8], MissingValue);
    EXPECT_DOUBLE_EQ(r.TestScores[7][20][20][20], MissingValueD);
    EXPECT_EQ(r.Answers[30][60], "");
    EXPECT_EQ(r.FactRatings[1][1], 0);
    // The constructor leaves completeness at 0, while the presence table checked next starts as
    // missing.
    EXPECT_EQ(r.PrognosisResults.PrognosisCompletenessSB[11], 0);
    EXPECT_EQ(r.PrognosisResults.PrognosisPresentFB[1], MissingValue);
}

TEST(Befragung, NoClientIsOpenAtStart)
{
    EXPECT_EQ(CurrentInterviewIndex, MissingValue);
    EXPECT_EQ(InterviewCount, 0);
    // 56789 lies outside 0..26, so the range check alone reports that no client is open.
    EXPECT_FALSE(ClientIsOpen());
    EXPECT_EQ(WorkingTestAnswers[3][2][1][20], 9);
    EXPECT_EQ(WorkingItemClassesChecked[0][0][0], MissingValue);
}

TEST(Bounded, IndexesWithTheDomainRange)
{
    Bounded<int, 1, 30> topics{};
    topics[1] = 11;
    topics[30] = 330;
    // Index 1 maps to the first stored element and index 30 to the last, so no element is wasted
    // on index 0.
    EXPECT_EQ(topics.items.front(), 11);
    EXPECT_EQ(topics.items.back(), 330);
    EXPECT_TRUE((Bounded<int, 0, 26>::InRange(26)));
    EXPECT_FALSE((Bounded<int, 0, 26>::InRange(27)));
    EXPECT_FALSE((Bounded<int, 0, 26>::InRange(-1)));
}

// FillAll and FillRange write only what differs; the result is the same as
// setting every element: a single cell that differs is set in a table that
// is otherwise clear, -0.0 is not 0.0, texts are set or cleared, and a
// range leaves the entries outside it alone.
TEST(Bounded, FillsSetEveryElementOfTheTableOrRange)
{
    // 31 * 61 * 9 doubles take about 136 KB, so the table is kept on the heap.
    auto numbers = std::make_unique<Bounded<Bounded<Bounded<double, 0, 8>, 0, 60>, 0, 30>>();
    FillAll(*numbers, MissingValueD);
    (*numbers)[17][33][5] = 1.5;
    (*numbers)[30][60][8] = -0.0;
    FillAll(*numbers, MissingValueD);
    for (const auto& topic : *numbers)
        for (const auto& item : topic)
            for (double v : item) ASSERT_EQ(v, MissingValueD);
    FillAll(*numbers, 0.0);
    (*numbers)[3][4][0] = -0.0;
    FillAll(*numbers, 0.0);
    // -0.0 == 0.0 is true, so only the sign bit shows whether the cell was rewritten.
    EXPECT_FALSE(std::signbit((*numbers)[3][4][0]));

    // Starting at 1 skips the summary row 0, which must keep its 0.0.
    for (int t = 0; t <= 30; ++t) FillRange((*numbers)[t], 1, 60, 2.0);
    EXPECT_EQ((*numbers)[5][0][3], 0.0);
    EXPECT_EQ((*numbers)[5][1][3], 2.0);
    EXPECT_EQ((*numbers)[30][60][8], 2.0);
    FillRange((*numbers)[1], 59, 99, 3.0);   // clipped to the table's range
    EXPECT_EQ((*numbers)[1][58][0], 2.0);
    EXPECT_EQ((*numbers)[1][59][0], 3.0);
    EXPECT_EQ((*numbers)[1][60][8], 3.0);

    Bounded<Bounded<std::string, 1, 8>, 1, 3> texts{};
    texts[2][8] = "eine Antwort, länger als der Puffer im Objekt";
    FillAll(texts, std::string("x"));
    for (const auto& row : texts)
        for (const std::string& text : row) EXPECT_EQ(text, "x");
    texts[1][1] = "y";
    FillAll(texts, std::string());
    for (const auto& row : texts)
        for (const std::string& text : row) EXPECT_TRUE(text.empty());
    texts[3][3] = "z";
    // The source cell lies between the two cells checked below, so the value must survive while
    // cells before and after it are written.
    FillAll(texts, texts[3][3]);   // the value may be one of the texts
    EXPECT_EQ(texts[1][1], "z");
    EXPECT_EQ(texts[3][8], "z");
}

#if defined(ZV_BOUNDS_CHECK)
TEST(BoundedDeathTest, AnIndexOutsideTheRangeAborts)
{
    Bounded<int, 1, 30> topics{};
    // volatile keeps the compiler from treating the index as a known constant.
    volatile long index = 31;
    // The statement runs in a child process, so the abort does not end the test run; the brackets
    // are escaped because the message is matched as a regular expression.
    EXPECT_DEATH(topics[index] = 1, "index 31 outside \\[1, 30\\]");
}
#endif

} // namespace
