/*
 * Checks the rounding, the comma format, the two resets and the year count. The reset tests first
 * fill sample elements with values that no reset writes, then look at which ones changed and which
 * survived. They work on the global Interviews slots, so the fixture clears all case records after
 * each test.
 */
#include "scoring/numeric_routines.h"

#include <gtest/gtest.h>

#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"

namespace {

// 0.0625 and 0.1875 are exact in binary, so 62.5 and 187.5 are true halves and go to the even 62
// and 188. The float 34.1f widens to slightly less than 34.1, and rounding brings it back.
TEST(RoundTo3Decimals, HalvesGoToEven)
{
    EXPECT_DOUBLE_EQ(RoundTo3Decimals(0.0625), 0.062);
    EXPECT_DOUBLE_EQ(RoundTo3Decimals(0.1875), 0.188);
    EXPECT_DOUBLE_EQ(RoundTo3Decimals(1.23456), 1.235);
    EXPECT_DOUBLE_EQ(RoundTo3Decimals(34.25f), 34.25);
    EXPECT_DOUBLE_EQ(RoundTo3Decimals(34.1f), 34.1);
}

TEST(FormatRealWithComma, DecimalCommaWithoutTrailingZeros)
{
    const struct {
        double x;
        const char* text;
    } cases[] = {
        {12.3456, "12,346"}, {2.5, "2,5"}, {7.0, "7"}, {0.0004, "0"}, {-0.0004, "0"},
        {-3.25, "-3,25"}, {56789.0, "56789"}, {1234567.5, "1234567,5"}, {0.0625, "0,062"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatRealWithComma(c.x), c.text) << c.x;
}

class DifferenceFieldsTest : public ::testing::Test {
protected:
    void TearDown() override { ClearAllCaseRecords(); }

    // Each value differs from what the resets write (false, 0 and 56789), so a surviving element
    // can be told from a cleared one. A difference field newly added to a reset needs a line here
    // to be covered.
    static void Dirty(Befragung& r)
    {
        r.ComparisonInfo.TestTrendFlags[3] = true;
        r.ComparisonInfo.ComparedTopicCompleteness[0] = 80;
        for (int block = 0; block <= 6; ++block) r.TestScoreDifferences[block][2][1][1] = 4.0;
        r.ItemValueDiffs[5][1][0] = 1.0;
        r.ItemClassDiffsChecked[30][60][8] = 2.0;
        r.ItemDiffCodesA[5][1][0] = 3;
        r.ItemDiffCodesB[5][1][0] = 3;
        r.PrognosisDiffs.PrognosisComparedCompletenessFB[11] = 70;
        r.PrognosisDiffs.PrognosisDiffsSB[1][0] = 2;
        r.PrognosisDiffs.PrognosisTrendFB[4][7] = 1;
        r.PrognosisResults.PrognosisClassDiffSB[10] = 1;
        r.PrognosisResults.PrognosisDiffShareFB[8] = 0.5;
        r.SynopsisCodesCompared[0][0] = 9;
        r.SynopsisDiffs[20][30] = 1.5;
        r.SynopsisDiffCodes[1][1] = 2;
    }
};

TEST_F(DifferenceFieldsTest, OneRecordResetKeepsTheHistoryBlocks)
{
    Befragung& r = Interviews[3];
    Dirty(r);
    ResetDifferenceArrays(r);
    EXPECT_FALSE(r.ComparisonInfo.TestTrendFlags[3]);
    EXPECT_EQ(r.ComparisonInfo.ComparedTopicCompleteness[0], 0);
    // Blocks 0 to 3 must be cleared and 4 to 6 kept; this is the boundary between the two resets.
    for (int block = 0; block <= 3; ++block) EXPECT_EQ(r.TestScoreDifferences[block][2][1][1], 56789.0) << block;
    for (int block = 4; block <= 6; ++block) EXPECT_EQ(r.TestScoreDifferences[block][2][1][1], 4.0) << block;
    EXPECT_EQ(r.ItemValueDiffs[5][1][0], 56789.0);
    EXPECT_EQ(r.ItemClassDiffsChecked[30][60][8], 56789.0);
    EXPECT_EQ(r.ItemDiffCodesA[5][1][0], 3);
    EXPECT_EQ(r.PrognosisDiffs.PrognosisComparedCompletenessFB[11], 0);
    EXPECT_EQ(r.PrognosisDiffs.PrognosisDiffsSB[1][0], 56789);
    EXPECT_EQ(r.PrognosisDiffs.PrognosisTrendFB[4][7], 1);
    EXPECT_EQ(r.PrognosisResults.PrognosisClassDiffSB[10], 56789);
    EXPECT_EQ(r.PrognosisResults.PrognosisDiffShareFB[8], 56789.0);
    EXPECT_EQ(r.SynopsisCodesCompared[0][0], 0);
    EXPECT_EQ(r.SynopsisDiffs[20][30], 56789.0);
    EXPECT_EQ(r.SynopsisDiffCodes[1][1], 2);
}

TEST_F(DifferenceFieldsTest, AllSlotsResetLeavesTheWorkSlot)
{
    // Slots 0 and 25 are the two ends of the reset range and 26 is the first one beyond it, so a
    // loop bound that is off by one fails here.
    for (int slot : {0, 25, 26}) Dirty(Interviews[slot]);
    ResetAllDifferenceArrays();
    for (int slot : {0, 25}) {
        const Befragung& r = Interviews[slot];
        for (int block = 0; block <= 6; ++block) EXPECT_EQ(r.TestScoreDifferences[block][2][1][1], 56789.0);
        EXPECT_EQ(r.ItemDiffCodesB[5][1][0], 56789);
        EXPECT_EQ(r.PrognosisDiffs.PrognosisTrendFB[4][7], 56789);
        EXPECT_EQ(r.SynopsisDiffCodes[1][1], 56789);
        EXPECT_EQ(r.ItemValueDiffs[5][1][0], 56789.0);
    }
    const Befragung& work = Interviews[26];
    EXPECT_EQ(work.TestScoreDifferences[6][2][1][1], 4.0);
    EXPECT_EQ(work.ItemValueDiffs[5][1][0], 1.0);
    EXPECT_TRUE(work.ComparisonInfo.TestTrendFlags[3]);
}

TEST_F(DifferenceFieldsTest, YearsBetweenCountsMonthsFromTheFirstInterview)
{
    Befragung& first = Interviews[0];
    first.InterviewNumber = 0;
    first.InterviewYear = 2020;
    first.InterviewMonth = 1;   // 15.01.2020
    Befragung& later = Interviews[2];
    later.InterviewNumber = 2;
    later.InterviewYear = 2021;
    later.InterviewMonth = 2;   // 28.02.2021
    // One year and one month make 13 months. The days in the dates above play no part.
    EXPECT_DOUBLE_EQ(YearsBetween(later), 13.0 / 12.0);
    EXPECT_EQ(YearsBetween(first), 0.0);
    // July 2019 lies six months before January 2020, hence -6 / 12 = -0.5.
    later.InterviewYear = 2019;
    later.InterviewMonth = 7;
    EXPECT_DOUBLE_EQ(YearsBetween(later), -0.5);
    later.InterviewMonth = MissingValue;
    EXPECT_EQ(YearsBetween(later), 0.0);
    // The month is valid again, so the 0 expected below can come only from the missing year of the
    // first interview.
    later.InterviewMonth = 7;
    first.InterviewYear = MissingValue;
    EXPECT_EQ(YearsBetween(later), 0.0);
}

}  // namespace
