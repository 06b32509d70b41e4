/*
 * Checks the T-values of an interview against a reference cell and the choice of the reference
 * time point. The T-value tests put chosen numbers into Interviews[2] and the global tables T_MEA
 * and T_DEV, run the computation and compare with values worked out by hand or with a second
 * computation through the statistics record. The time point tests set the current-case globals
 * directly, or let a file name set them, and expect a number from 0 to 7. Since this state is
 * global, a test has to set what it relies on before the call.
 */
#include "groupstats/t_values.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "zvtest/scripted_ui.h"
#include "groupstats/stat_arithmetic.h"
#include "groupstats/stat_record.h"

namespace t_values_test {

constexpr double M = MissingValueD;

// Reference cell [1][4] and interview slot 2 with chosen values; the rest of
// the reference tables is reset.
struct TValueTest : ::testing::Test {
    Befragung& r = Interviews[2];
    std::unique_ptr<TNormRecord> result = std::make_unique<TNormRecord>();

    void SetUp() override
    {
        MinCompletenessForStatistics = 10;
        // The tables are reset before the test and again in TearDown, so a cell that a test does
        // not fill counts as having no reference values, and later tests find none left over.
        ResetNormTables();
        FillAll(r.TopicCompleteness, 100);
        FillAll(r.ItemClassesSB, MissingValue);
        FillAll(r.ItemValuesSB, M);
        FillAll(r.TestScores, M);
        FillAll(r.SynopsisValues, M);
    }
    void TearDown() override { ResetNormTables(); }

    // Puts one mean and one deviation into cell [1][4]. What a, b and c index depends on the
    // field, and an index the field does not use is passed as 0. The T-value itself is computed
    // from T_MEA and T_DEV alone.
    void Reference(NormField f, int a, int b, int c, double mean, double sd)
    {
        NormElement(T_MEA[1][4], f, a, b, c) = mean;
        NormElement(T_DEV[1][4], f, a, b, c) = sd;
        NormElement(T_NNN[1][4], f, a, b, c) = 100;
    }
};

TEST_F(TValueTest, StandardScoresRoundHalvesToEvenAndMissOnMissingParts)
{
    struct Case {
        double x, mean, sd, t;
    };
    // With mean 50 and deviation 10 the T-value before rounding equals x, so the halves are easy
    // to follow: 52.5 gives 52 and 53.5 gives 54. A missing deviation has to be caught explicitly,
    // because dividing 10 by 56789 would yield a believable T-value of 50.
    const Case cases[] = {
        {60, 50, 10, 60}, {45, 50, 10, 45}, {52.5, 50, 10, 52}, {53.5, 50, 10, 54},
        {44.5, 50, 10, 44}, {45.5, 50, 10, 46},   // 44.5 and 45.5 before rounding
        {200, 50, 10, 200},                       // not limited to a range
        {60, 50, 0, M}, {60, M, 10, M}, {60, 50, M, M}, {M, 50, 10, M},
    };
    int row = 1;
    for (const Case& c : cases) {
        // Each case takes its own synopsis row, so a single call computes all of them. Synopsis
        // values pass no completeness gate, so x arrives unchanged.
        r.SynopsisValues[row][1] = c.x;
        Reference(NormField::Syn_Var, row, 1, 0, c.mean, c.sd);
        ++row;
    }
    ComputeTValueRecord(1, 4, r, *result);
    row = 1;
    for (const Case& c : cases) {
        EXPECT_EQ(result->Syn_Var[row][1], c.t) << c.x << " " << c.mean << " " << c.sd;
        ++row;
    }
}

TEST_F(TValueTest, EveryFieldTakesPartAndTheInactiveRowsAreMissing)
{
    r.ItemClassesSB[3][0][3] = 140;    // topic 3 RDQ, but too little of it answered
    r.TopicCompleteness[3] = 9;
    r.ItemClassesSB[4][0][3] = 140;
    r.ItemValuesSB[22][2][5] = 3;      // MSI item 2, component 5
    r.TestScores[1][1][9][20] = 60;    // last active row of test 1
    r.TestScores[1][1][10][0] = 60;    // past it
    Reference(NormField::Anam_RDQ, 3, 0, 0, 120, 10);
    Reference(NormField::Anam_RDQ, 4, 0, 0, 120, 10);
    Reference(NormField::MSI, 2, 5, 0, 2, 0.5);
    Reference(NormField::Test_RDQ, 1, 9, 20, 50, 10);
    // The inactive row gets both a value and a usable reference, so a missing result there can
    // come only from the row limit. The 1 stored in the result beforehand shows that old content
    // is overwritten as well.
    Reference(NormField::Test_RDQ, 1, 10, 0, 50, 10);
    result->Test_RDQ[1][10][0] = 1;

    ComputeTValueRecord(1, 4, r, *result);
    EXPECT_EQ(result->Anam_RDQ[3], M);
    // (140 - 120) / 10 * 10 + 50 gives 70. Topic 3 has the same value and reference and differs
    // only in its completeness of 9, one below the minimum.
    EXPECT_EQ(result->Anam_RDQ[4], 70);
    // The MSI value is read from item table 22, row 2, component 5: (3 - 2) / 0.5 * 10 + 50 gives
    // 70.
    EXPECT_EQ(result->MSI[2][5], 70);
    EXPECT_EQ(result->Test_RDQ[1][9][20], 60);
    EXPECT_EQ(result->Test_RDQ[1][10][0], M);
    EXPECT_EQ(result->Test_Res[20][20][20], M);

    // Against a cell without reference values every element is missing.
    SetNormRecordMissing(*result);
    auto t = std::make_unique<TNormRecord>();
    ComputeTValueRecord(2, 4, r, *t);
    // Comparing bytes covers the whole record, including the rows past the active ones, which must
    // also hold the missing value.
    EXPECT_EQ(std::memcmp(t.get(), result.get(), sizeof(TNormRecord)), 0);
}

TEST_F(TValueTest, RiskLoadAgainstTheRiskLoadIndex)
{
    T_MEA[5][3].prognose_vergleich_s[10] = 20;
    T_DEV[5][3].prognose_vergleich_s[10] = 8;
    T_MEA[5][3].prognose_vergleich_f[10] = 20;
    T_DEV[5][3].prognose_vergleich_f[10] = 0;
    // (40 - 20) / 8 * 10 + 50 gives 75. The risk-load functions take the share directly, so no
    // interview and no completeness gate is involved.
    EXPECT_EQ(RiskLoadTValueSB(5, 3, 40), 75);
    EXPECT_EQ(RiskLoadTValueSB(5, 3, 20), 50);
    EXPECT_EQ(RiskLoadTValueSB(5, 3, 21), 51);   // 51.25
    EXPECT_EQ(RiskLoadTValueSB(5, 3, M), MissingValue);
    // A deviation of 0 and an empty reference cell give no T-value.
    EXPECT_EQ(RiskLoadTValueFB(5, 3, 40), MissingValue);
    EXPECT_EQ(RiskLoadTValueSB(5, 4, 40), MissingValue);
    EXPECT_EQ(RiskLoadTValueFB(1, 1, 40), MissingValue);
}

// The T-values by the statistics-record steps, one whole record at a time.
void TValuesByRecordSteps(int g, int k, const Befragung& interview, TNormRecord& result)
{
    auto x = std::make_unique<TStatRecord>();
    auto reference = std::make_unique<TStatRecord>();
    StatRecordFromInterview(interview, *x);
    NormRecordToStatRecord(T_MEA[g][k], *reference);
    // The mean must be subtracted before the next conversion, because the same reference record is
    // then overwritten with the deviations. Source and target are the same record here, and the
    // division works in place too.
    SubtractStatRecords(*x, *reference, *x);
    NormRecordToStatRecord(T_DEV[g][k], *reference);
    DivideStatRecords(*x, *reference, *x);
    MultiplyConstantStatRecord(*x, 10, *x);
    AddConstantStatRecord(*x, 50, *x);
    RoundStatRecord(*x);
    StatRecordToNormRecord(*x, result);
}

// Values in a small range with missing values, zeros and halves among them.
struct Values {
    // The fixed start value makes each run draw the same sequence. Adding, removing or reordering
    // calls of Next changes which later elements are missing, and the checks for present values at
    // the end of the comparison test depend on that.
    unsigned state = 12345;
    double Next()
    {
        state = state * 1103515245u + 12345u;
        // The shift drops the lowest bits, which repeat after short periods in a generator of this
        // kind. Of the 1000 remainders, 80 give the missing value and 30 give 0; the rest give
        // quarter steps from -97.5 to 124.75.
        const unsigned v = (state >> 8) % 1000;
        if (v < 80) return M;
        if (v < 110) return 0;
        return (static_cast<double>(v) - 500) / 4;
    }
};

TEST_F(TValueTest, TheElementPassGivesTheResultOfTheRecordSteps)
{
    Values values;
    FillAll(r.TopicCompleteness, 0);
    for (int t = 0; t <= 30; ++t) {
        // Every third topic stays below the minimum of 10 and the others pass. The checked
        // percentage in the next line fails for every fourth topic, so the two gates close for
        // different topics.
        r.TopicCompleteness[t] = t % 3 == 0 ? 5 : 60;
        r.TopicFactCheckedPercent[t] = t % 4 == 0 ? 9 : 10;
        Interviews[0].TopicCompleteness[t] = 50;
        r.ItemClassesSB[t][0][3] = 80 + 3 * t;
        r.ItemClassesFB[t][0][3] = 90 + 2 * t;
        r.ItemClassDiffs[t][0][3] = values.Next();
        r.ItemClassDiffsChecked[t][0][3] = values.Next();
        r.ComparisonInfo.ComparedTopicCompleteness[t] = 20;
        for (int i = 0; i <= 60; ++i)
            for (int j = 0; j <= 8; ++j) r.ItemValuesSB[t][i][j] = values.Next();
    }
    for (int b = 0; b <= 2; ++b)
        for (int t = 1; t <= 20; ++t)
            for (int row = 0; row <= 20; ++row)
                for (int c = 0; c <= 20; ++c) {
                    r.TestScores[b][t][row][c] = values.Next();
                    r.TestScoreDifferences[b][t][row][c] = values.Next();
                }
    for (int k = 1; k <= 11; ++k) {
        // Scale 1 has completeness 5 and fails, and scale 2 reaches 10 and enters. The compared
        // completeness has to exceed 10, so the self-report differences start at scale 4 with 12
        // and the therapist differences at scale 3 with 12.
        r.PrognosisResults.PrognosisCompletenessSB[k] = 5 * k;
        r.PrognosisResults.PrognosisFlaggedCount[k] = k;
        r.PrognosisResults.PrognosisShareSB[k] = values.Next();
        r.PrognosisResults.PrognosisShareFB[k] = values.Next();
        r.PrognosisResults.PrognosisDiffShareSB[k] = values.Next();
        r.PrognosisResults.PrognosisDiffShareFB[k] = values.Next();
        r.PrognosisDiffs.PrognosisComparedCompletenessSB[k] = 3 * k;
        r.PrognosisDiffs.PrognosisComparedCompletenessFB[k] = 4 * k;
    }
    for (int row = 1; row <= 20; ++row)
        for (int c = 1; c <= 30; ++c) r.SynopsisValues[row][c] = values.Next(), r.SynopsisDiffs[row][c] = values.Next();

    // Reference values for every element, the deviations partly 0 or missing.
    for (TNormRecord* cell : {&T_MEA[6][2], &T_DEV[6][2]}) {
        const bool deviation = cell == &T_DEV[6][2];
        // The topic means are a fixed 100, so a topic value that is present can lose its T-value
        // only through its deviation.
        for (NormField f : {NormField::Anam_RDQ, NormField::Anam_RDQ_korr, NormField::Anam_Diff_RDQ,
                            NormField::Anam_Diff_RDQ_korr})
            for (int t = 0; t <= 25; ++t) NormElement(*cell, f, t) = deviation ? values.Next() / 10 : 100;
        for (int i = 1; i <= 8; ++i)
            for (int j = 0; j <= 8; ++j) cell->MSI[i][j] = values.Next();
        for (NormField f : {NormField::Test_Res, NormField::Test_RDQ, NormField::Test_SSW, NormField::Diff_Res,
                            NormField::Diff_RDQ, NormField::Diff_SSW})
            for (int t = 1; t <= 20; ++t)
                for (int row = 0; row <= 20; ++row)
                    for (int c = 0; c <= 20; ++c) NormElement(*cell, f, t, row, c) = values.Next();
        for (NormField f : {NormField::prognose_vergleich_s, NormField::prognose_vergleich_f,
                            NormField::diff_prognose_vergleich_s, NormField::diff_prognose_vergleich_f})
            for (int k = 1; k <= 11; ++k) NormElement(*cell, f, k) = values.Next();
        for (NormField f : {NormField::Syn_Var, NormField::Syn_Diff})
            for (int row = 1; row <= 20; ++row)
                for (int c = 1; c <= 30; ++c) NormElement(*cell, f, row, c) = values.Next();
    }

    auto bySteps = std::make_unique<TNormRecord>();
    TValuesByRecordSteps(6, 2, r, *bySteps);
    ComputeTValueRecord(6, 2, r, *result);
    // A byte comparison is stricter than comparing numbers, since it also tells 0 from negative
    // zero. The element pass must therefore keep the order of the record steps: subtract, divide,
    // multiply, add, round.
    EXPECT_EQ(std::memcmp(bySteps.get(), result.get(), sizeof(TNormRecord)), 0);
    // The fixture reaches both outcomes in every kind of field.
    EXPECT_NE(result->Anam_RDQ[1], M);
    EXPECT_EQ(result->Anam_RDQ[0], M);
    EXPECT_NE(result->prognose_vergleich_s[5], M);
    EXPECT_EQ(result->prognose_vergleich_s[1], M);
    int present = 0, missing = 0;
    // Row 4 of test 1 is active, so a missing element here stems from the drawn values and not
    // from the row limit. The conditional picks the counter that is incremented.
    for (int c = 0; c <= 20; ++c) (result->Diff_SSW[1][4][c] == M ? missing : present)++;
    EXPECT_GT(present, 0);
    EXPECT_GT(missing, 0);
}

TEST(ReferenceTimePoint, FollowsSettingPlaceAndTherapyForm)
{
    struct Case {
        const char* what;
        int number;
        const char* setting;
        const char* form;
        int firstH, lastH, firstB, lastB;
        int expected;
    };
    // The pair 56789 and 0 describes a setting without interviews, because no number lies between
    // such a first and last. In the single-interview cases the number is both first and last, and
    // the first wins: 1 or 4. The inpatient termination numbered 5 gives 6 because the outpatient
    // phase began earlier, at 2.
    const Case cases[] = {
        {"first interview, outpatient", 0, "b", "e", 56789, 0, 0, 2, 4},
        {"first interview, inpatient", 0, "h", "e", 0, 3, 56789, 0, 1},
        {"inpatient between first and last", 3, "h", "g", 1, 5, 56789, 0, 2},
        {"highest inpatient", 5, "h", "g", 1, 5, 56789, 0, 3},
        {"lowest inpatient", 1, "h", "g", 1, 5, 56789, 0, 1},
        {"single inpatient", 2, "h", "g", 2, 2, 56789, 0, 1},
        {"single outpatient", 4, "b", "e", 56789, 0, 4, 4, 4},
        {"outpatient middle", 2, "b", "e", 56789, 0, 1, 3, 5},
        {"outpatient termination", 2, "b", "z", 56789, 0, 1, 3, 6},
        {"inpatient termination", 2, "h", "z", 1, 4, 56789, 0, 3},
        {"inpatient termination after outpatient", 5, "h", "z", 5, 5, 2, 2, 6},
        {"follow-up, outpatient", 6, "b", "n", 56789, 0, 0, 5, 7},
        {"follow-up, other setting", 6, "x", "n", 56789, 0, 0, 5, 7},
        {"other setting", 1, "x", "e", 56789, 0, 0, 5, 0},
    };
    for (const Case& c : cases) {
        CurrentInterviewNumber = c.number;
        // The text is set along with the number because the rule for a first interview tests the
        // text for "0", not the number.
        CurrentInterviewNumberText = std::to_string(c.number);
        CurrentSetting = c.setting;
        CurrentTherapyForm = c.form;
        FirstStationaryInterview = c.firstH;
        LastStationaryInterview = c.lastH;
        FirstAmbulantInterview = c.firstB;
        LastAmbulantInterview = c.lastB;
        EXPECT_EQ(ReferenceTimePointOfCurrentCase(), c.expected) << c.what;
    }
}

TEST(ReferenceTimePoint, OfAFileNameAfterTheClientScan)
{
    zvtest::ScriptedUi ui;
    FirstStationaryInterview = 1;
    LastStationaryInterview = 5;
    FirstAmbulantInterview = 0;
    LastAmbulantInterview = 0;
    // The name carries number 0, form e and setting b. Since 0 is both the first and the last
    // outpatient interview, the result is 4.
    EXPECT_EQ(ReferenceTimePointOf("0012m0ebp.ani"), 4);
    EXPECT_EQ(ReferenceTimePointOf("/some/folder/0012m3ghp.ani"), 2);
    EXPECT_EQ(CurrentInterviewNumber, 3);   // the parsed header stays in the globals
    EXPECT_EQ(CurrentSetting, "h");
    // The setting is compared with a lower-case h, so an upper-case name reaches 3 only if the
    // parser converts its letters.
    EXPECT_EQ(ReferenceTimePointOf("0012M5GHP.ANI"), 3);
    EXPECT_EQ(ReferenceTimePointOf("0012m6nbp.ani"), 7);
    EXPECT_TRUE(ui.messages.empty());
}

} // namespace t_values_test
