/*
 * Checks the statistics record at its gates and edges: which interview values enter it, what a
 * trip through the norm layout keeps, and which elements the whole-record operations touch. The
 * interview tests write into the global slots Interviews[1] and Interviews[0], call
 * StatRecordFromInterview and read the record back. The other tests need no interview; they fill
 * records or cells of the statistics tables with marker values and look for those markers
 * afterwards. Elements past the active test rows get markers too, because an operation that wrote
 * there would otherwise go unnoticed.
 */
#include "groupstats/stat_record.h"

#include <gtest/gtest.h>

#include <memory>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/interview_slots.h"
#include "groupstats/stat_test_support.h"

namespace stat_record_test {

constexpr double M = MissingValueD;

// Interview slot 1 compared with the first interview in slot 0, with topic
// and prognosis values that sit just at and just below the gates.
struct StatRecordFromInterviewTest : ::testing::Test {
    // Both references point into global slots, so what a test writes there outlives the fixture.
    // The record x is new for each test and starts at zero, hence a 56789 found in it was written
    // by the code under test.
    Befragung& r = Interviews[1];
    Befragung& first = Interviews[0];
    std::unique_ptr<TStatRecord> x = std::make_unique<TStatRecord>();

    void SetUp() override
    {
        // With the minimum at 10, completeness 50 opens a gate and 0 closes it. The self-report
        // topic and share gates start open, while the therapist shares and the prognosis
        // differences start closed, so a test changes just the scales or topics it examines.
        MinCompletenessForStatistics = 10;
        for (int t = 0; t <= 30; ++t) {
            r.TopicCompleteness[t] = first.TopicCompleteness[t] = 50;
            r.TopicFactCheckedPercent[t] = 50;
            r.FactCheckStats.FactCheckableCount[t] = 0;
            r.ComparisonInfo.ComparedCheckedCounts[t] = 0;
            r.ComparisonInfo.ComparedTopicCompleteness[t] = 0;
            // The hundreds name the source table and the rest is the topic, so an expected 305 can
            // come only from ItemClassDiffs of topic 5. A mixed-up table or a shifted index shows
            // in the number itself.
            r.ItemClassesSB[t][0][3] = 100 + t;
            r.ItemClassesFB[t][0][3] = 200 + t;
            r.ItemClassDiffs[t][0][3] = 300 + t;
            r.ItemClassDiffsChecked[t][0][3] = 400 + t;
        }
        for (int k = 1; k <= 11; ++k) {
            r.PrognosisResults.PrognosisCompletenessSB[k] = 50;
            r.PrognosisResults.PrognosisFlaggedCount[k] = 0;
            r.PrognosisResults.PrognosisShareSB[k] = 10 + k;
            r.PrognosisResults.PrognosisShareFB[k] = 20 + k;
            r.PrognosisResults.PrognosisDiffShareSB[k] = 30 + k;
            r.PrognosisResults.PrognosisDiffShareFB[k] = 40 + k;
            r.PrognosisDiffs.PrognosisComparedCompletenessSB[k] = 0;
            r.PrognosisDiffs.PrognosisComparedCompletenessFB[k] = 0;
        }
    }
};

TEST_F(StatRecordFromInterviewTest, TopicValuesEnterFromTheMinimumCompletenessOn)
{
    r.TopicCompleteness[5] = 10;
    r.TopicCompleteness[6] = 9;
    r.TopicFactCheckedPercent[7] = 9;
    first.TopicCompleteness[8] = 9;              // the smaller of the two compared interviews counts
    r.FactCheckStats.FactCheckableCount[9] = 8;  // 1 of 8 checked: 12 %
    r.ComparisonInfo.ComparedCheckedCounts[9] = 1;
    r.FactCheckStats.FactCheckableCount[10] = 16;  // 1 of 16 checked: 6 %
    r.ComparisonInfo.ComparedCheckedCounts[10] = 1;
    // Above topic 20 the compared topic completeness decides instead of the checked share. Topic
    // 22 has 10 here and enters, although its checkable count is still 0.
    r.ComparisonInfo.ComparedTopicCompleteness[22] = 10;  // no checkable items above topic 20
    // The integer missing value in the class table has to arrive as the double 56789, even though
    // topic 11 passes its gate with completeness 50.
    r.ItemClassesSB[11][0][3] = MissingValue;
    r.TopicCompleteness[26] = 0;                 // beyond the topic fields

    StatRecordFromInterview(r, *x);
    EXPECT_EQ(x->Anam_RDQ[5], 105);
    EXPECT_EQ(x->Anam_RDQ[6], M);
    EXPECT_EQ(x->Anam_RDQ[11], M);
    // The corrected RDQ depends on the fact-checked percentage, not on the topic completeness:
    // topic 6 has completeness 9 but 50 percent checked, so 206 enters while its plain RDQ is
    // missing.
    EXPECT_EQ(x->Anam_RDQ_korr[6], 206);
    EXPECT_EQ(x->Anam_RDQ_korr[7], M);
    EXPECT_EQ(x->Anam_Diff_RDQ[6], M);
    EXPECT_EQ(x->Anam_Diff_RDQ[8], M);
    EXPECT_EQ(x->Anam_Diff_RDQ[5], 305);
    EXPECT_EQ(x->Anam_Diff_RDQ_korr[9], 409);
    EXPECT_EQ(x->Anam_Diff_RDQ_korr[10], M);
    EXPECT_EQ(x->Anam_Diff_RDQ_korr[22], 422);
    EXPECT_EQ(x->Anam_Diff_RDQ_korr[5], M);      // no checkable items below topic 21
}

TEST_F(StatRecordFromInterviewTest, PrognosisSharesAndDifferencesHaveTheirOwnGates)
{
    auto& p = r.PrognosisResults;
    p.PrognosisCompletenessSB[1] = 10;
    p.PrognosisCompletenessSB[2] = 9;
    p.PrognosisFlaggedCount[1] = 6;   // 6 of 54 indicators: 11 %
    p.PrognosisFlaggedCount[2] = 1;   // 1 of 14: 7 %
    r.PrognosisDiffs.PrognosisComparedCompletenessSB[1] = 11;
    r.PrognosisDiffs.PrognosisComparedCompletenessSB[2] = 10;   // needs more than the minimum
    r.PrognosisDiffs.PrognosisComparedCompletenessFB[3] = 11;

    StatRecordFromInterview(r, *x);
    EXPECT_EQ(x->prognose_vergleich_s[1], 11);
    EXPECT_EQ(x->prognose_vergleich_s[2], M);
    EXPECT_EQ(x->prognose_vergleich_f[1], 21);
    EXPECT_EQ(x->prognose_vergleich_f[2], M);
    EXPECT_EQ(x->diff_prognose_vergleich_s[1], 31);
    EXPECT_EQ(x->diff_prognose_vergleich_s[2], M);
    // The difference gate is separate from the share gate: scale 3 has no flagged indicator, so
    // its therapist share is missing, yet its difference 43 enters with a compared completeness of
    // 11.
    EXPECT_EQ(x->diff_prognose_vergleich_f[3], 43);
    EXPECT_EQ(x->diff_prognose_vergleich_f[1], M);
}

TEST_F(StatRecordFromInterviewTest, ItemTestAndSynopsisValuesEnterWithoutGate)
{
    r.TopicCompleteness[22] = 0;
    r.ItemValuesSB[22][3][4] = 2.5;
    r.ItemValueDiffs[30][60][8] = -1;
    // The first index of TestScores selects the field: 0 goes to Test_Res and 2 to Test_SSW.
    // TestScoreDifferences is split the same way, with 1 going to Diff_RDQ.
    r.TestScores[0][1][9][20] = 7;
    r.TestScores[0][1][10][0] = 8;   // past the active rows of test 1
    r.TestScores[2][16][3][1] = 9;
    r.TestScoreDifferences[1][12][5][0] = -3;
    r.SynopsisValues[14][7] = 4;
    r.SynopsisDiffs[20][30] = -4;
    // This marker differs from the 8 in the interview, from 0 and from 56789, so a copy, a clear
    // or a missing fill of the inactive row would each be noticed.
    x->Test_Res[1][10][0] = 123;

    StatRecordFromInterview(r, *x);
    EXPECT_EQ(x->Anam_Items[22][3][4], 2.5);
    EXPECT_EQ(x->Anam_Diff_Items[30][60][8], -1);
    EXPECT_EQ(x->Test_Res[1][9][20], 7);
    EXPECT_EQ(x->Test_Res[1][10][0], 123);   // rows past the active ones are not touched
    EXPECT_EQ(x->Test_SSW[16][3][1], 9);
    EXPECT_EQ(x->Diff_RDQ[12][5][0], -3);
    EXPECT_EQ(x->Syn_Var[14][7], 4);
    EXPECT_EQ(x->Syn_Diff[20][30], -4);
    // SetUp does not reset the test scores, so the entry past the active rows is set back to
    // missing here, before another test uses the slot.
    r.TestScores[0][1][10][0] = M;
}

TEST(StatRecordConversion, NormToStatAndBackKeepsTheActiveRows)
{
    auto norm = std::make_unique<TNormRecord>();
    auto stat = std::make_unique<TStatRecord>();
    auto back = std::make_unique<TNormRecord>();
    // A distinct value in every element.
    double v = 1;
    // The counter fills 104 topic, 72 MSI, 52920 test, 44 prognosis and 1200 synopsis elements, so
    // it ends at 54340. That stays below 56789, and no filled element can be mistaken for a
    // missing one.
    for (NormField f : {NormField::Anam_RDQ, NormField::Anam_RDQ_korr, NormField::Anam_Diff_RDQ,
                        NormField::Anam_Diff_RDQ_korr})
        for (int t = 0; t <= 25; ++t) NormElement(*norm, f, t) = v++;
    for (int i = 1; i <= 8; ++i)
        for (int j = 0; j <= 8; ++j) norm->MSI[i][j] = v++;
    for (NormField f : {NormField::Test_Res, NormField::Test_RDQ, NormField::Test_SSW, NormField::Diff_Res,
                        NormField::Diff_RDQ, NormField::Diff_SSW})
        for (int t = 1; t <= 20; ++t)
            for (int s = 0; s <= 20; ++s)
                for (int c = 0; c <= 20; ++c) NormElement(*norm, f, t, s, c) = v++;
    for (NormField f : {NormField::prognose_vergleich_s, NormField::prognose_vergleich_f,
                        NormField::diff_prognose_vergleich_s, NormField::diff_prognose_vergleich_f})
        for (int k = 1; k <= 11; ++k) NormElement(*norm, f, k) = v++;
    for (NormField f : {NormField::Syn_Var, NormField::Syn_Diff})
        for (int row = 1; row <= 20; ++row)
            for (int c = 1; c <= 30; ++c) NormElement(*norm, f, row, c) = v++;

    NormRecordToStatRecord(*norm, *stat);
    EXPECT_EQ(stat->Anam_Items[22][8][8], norm->MSI[8][8]);
    EXPECT_EQ(stat->Anam_Items[22][0][0], M);
    EXPECT_EQ(stat->Anam_Items[21][1][0], M);
    EXPECT_EQ(stat->Anam_Diff_Items[22][1][0], M);

    StatRecordToNormRecord(*stat, *back);
    for (int i = 1; i <= 8; ++i)
        for (int j = 0; j <= 8; ++j) ASSERT_EQ(back->MSI[i][j], norm->MSI[i][j]);
    for (int t = 0; t <= 25; ++t) ASSERT_EQ(back->Anam_Diff_RDQ_korr[t], norm->Anam_Diff_RDQ_korr[t]);
    for (int k = 1; k <= 11; ++k) ASSERT_EQ(back->diff_prognose_vergleich_f[k], norm->diff_prognose_vergleich_f[k]);
    EXPECT_EQ(back->Syn_Diff[20][30], norm->Syn_Diff[20][30]);
    for (int t = 1; t <= 20; ++t)
        for (int s = 0; s <= 20; ++s)
            for (int c = 0; c <= 20; ++c) {
                // The statistics layout carries the active rows only. The rows after them must
                // come back as 56789, although the source record held ordinary numbers there.
                const bool active = s <= ActiveTestRowLast(t);
                ASSERT_EQ(back->Test_RDQ[t][s][c], active ? norm->Test_RDQ[t][s][c] : M) << t << "," << s;
                ASSERT_EQ(back->Diff_SSW[t][s][c], active ? norm->Diff_SSW[t][s][c] : M) << t << "," << s;
            }
}

TEST(StatRecord, ActiveRunsVisitTheActivePartOnce)
{
    auto r = std::make_unique<TStatRecord>();
    ForEachActiveRun(
        [](int n, double* p) {
            // Adding 1 instead of storing 1 makes a repeated visit visible, because an element
            // reached twice would hold 2 and fail the check below.
            for (int i = 0; i < n; ++i) p[i] += 1;
        },
        *r);

    std::size_t activeTestRows = 0;
    for (int t = 1; t <= 20; ++t) activeTestRows += ActiveTestRowLast(t) + 1;
    // The terms are two item tables, four topic fields, four prognosis fields, two synopsis fields
    // of 20 by 30, and six test fields of 21 columns per active row. With all 21 rows of the 20
    // tests active, the sum would be 88306, the size of the whole record.
    const std::size_t active = 2 * 31 * 61 * 9 + 4 * 26 + 4 * 11 + 2 * 600 + 6 * 21 * activeTestRows;
    const double* flat = reinterpret_cast<const double*>(r.get());
    std::size_t ones = 0;
    for (std::size_t i = 0; i < sizeof(TStatRecord) / sizeof(double); ++i) {
        ASSERT_TRUE(flat[i] == 0.0 || flat[i] == 1.0) << i;
        ones += flat[i] == 1.0;
    }
    EXPECT_EQ(ones, active);
    // The total alone would also be right if one test had a row too many and another a row too
    // few, so the rows are compared one by one.
    for (const TTestScoreArray* b : {&r->Test_Res, &r->Test_RDQ, &r->Test_SSW, &r->Diff_Res, &r->Diff_RDQ, &r->Diff_SSW})
        for (int t = 1; t <= 20; ++t)
            for (int s = 0; s <= 20; ++s)
                for (int c = 0; c <= 20; ++c)
                    ASSERT_EQ((*b)[t][s][c], s <= ActiveTestRowLast(t) ? 1.0 : 0.0) << t << "," << s << "," << c;
}

TEST(StatTables, ClearGroupStatisticsLeavesTheWorkingTablesAlone)
{
    StatDerived[22][8].Syn_Diff[20][30] = 5;
    StatMeans[22][8].Syn_Diff[20][30] = 5;
    StatCounts[1][0].Anam_Items[0][0][0] = 3;
    StatDeviations[10][4].Test_Res[1][9][20] = -1;
    StatDeviations[10][4].Test_Res[1][10][0] = 6;   // past the active rows
    ClearGroupStatistics();
    EXPECT_EQ(StatDerived[22][8].Syn_Diff[20][30], 5);
    EXPECT_EQ(StatMeans[22][8].Syn_Diff[20][30], 0);
    EXPECT_EQ(StatCounts[1][0].Anam_Items[0][0][0], 0);
    EXPECT_EQ(StatDeviations[10][4].Test_Res[1][9][20], 0);
    EXPECT_EQ(StatDeviations[10][4].Test_Res[1][10][0], 6);
    EXPECT_FALSE(StatScratch.Allocated());
}

TEST(StatRecord, SetMissingAndClearTouchOnlyTheActivePart)
{
    auto r = zvtest::StatRecordFilled(3);
    // Each marker lies past the last active row of its test, for example row 10 of test 1, whose
    // active rows end at 9. The value -7 differs from the fill 3, from 56789 and from 0.
    r->Test_Res[1][10][0] = r->Diff_SSW[16][4][20] = r->Test_RDQ[4][6][3] = r->Diff_RDQ[20][20][20] = -7;
    SetStatRecordMissing(*r);
    EXPECT_TRUE(zvtest::ActivePartHolds(*r, M));
    EXPECT_TRUE(zvtest::InactiveRowsHold(*r, -7));
    ClearStatRecord(*r);
    EXPECT_TRUE(zvtest::ActivePartHolds(*r, 0));
    EXPECT_TRUE(zvtest::InactiveRowsHold(*r, -7));
    EXPECT_EQ(sizeof(TStatRecord), 88306 * sizeof(double));
}

} // namespace stat_record_test
