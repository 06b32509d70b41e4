#include "groupstats/t_values.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "casedata/catalogue.h"

namespace {

constexpr double M = MissingValueD;

// Reference cell [1][4] and interview slot 2 with chosen values; the rest of
// the reference tables is reset.
struct TValueTest : ::testing::Test {
    Befragung& r = Interviews[2];
    std::unique_ptr<TNormRecord> result = std::make_unique<TNormRecord>();

    void SetUp() override
    {
        MinCompletenessForStatistics = 10;
        ResetNormTables();
        FillAll(r.TopicCompleteness, 100);
        FillAll(r.ItemClassesSB, MissingValue);
        FillAll(r.ItemValuesSB, M);
        FillAll(r.TestScores, M);
        FillAll(r.SynopsisValues, M);
    }
    void TearDown() override { ResetNormTables(); }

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
    const Case cases[] = {
        {60, 50, 10, 60}, {45, 50, 10, 45}, {52.5, 50, 10, 52}, {53.5, 50, 10, 54},
        {44.5, 50, 10, 44}, {45.5, 50, 10, 46},   // 44.5 and 45.5 before rounding
        {200, 50, 10, 200},                       // not limited to a range
        {60, 50, 0, M}, {60, M, 10, M}, {60, 50, M, M}, {M, 50, 10, M},
    };
    int row = 1;
    for (const Case& c : cases) {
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
    Reference(NormField::Test_RDQ, 1, 10, 0, 50, 10);
    result->Test_RDQ[1][10][0] = 1;

    ComputeTValueRecord(1, 4, r, *result);
    EXPECT_EQ(result->Anam_RDQ[3], M);
    EXPECT_EQ(result->Anam_RDQ[4], 70);
    EXPECT_EQ(result->MSI[2][5], 70);
    EXPECT_EQ(result->Test_RDQ[1][9][20], 60);
    EXPECT_EQ(result->Test_RDQ[1][10][0], M);
    EXPECT_EQ(result->Test_Res[20][20][20], M);

    // Against a cell without reference values every element is missing.
    SetNormRecordMissing(*result);
    auto t = std::make_unique<TNormRecord>();
    ComputeTValueRecord(2, 4, r, *t);
    EXPECT_EQ(std::memcmp(t.get(), result.get(), sizeof(TNormRecord)), 0);
}

TEST_F(TValueTest, RiskLoadAgainstTheRiskLoadIndex)
{
    T_MEA[5][3].prognose_vergleich_s[10] = 20;
    T_DEV[5][3].prognose_vergleich_s[10] = 8;
    T_MEA[5][3].prognose_vergleich_f[10] = 20;
    T_DEV[5][3].prognose_vergleich_f[10] = 0;
    EXPECT_EQ(RiskLoadTValueSB(5, 3, 40), 75);
    EXPECT_EQ(RiskLoadTValueSB(5, 3, 20), 50);
    EXPECT_EQ(RiskLoadTValueSB(5, 3, 21), 51);   // 51.25
    EXPECT_EQ(RiskLoadTValueSB(5, 3, M), MissingValue);
    // A deviation of 0 and an empty reference cell give no T-value.
    EXPECT_EQ(RiskLoadTValueFB(5, 3, 40), MissingValue);
    EXPECT_EQ(RiskLoadTValueSB(5, 4, 40), MissingValue);
    EXPECT_EQ(RiskLoadTValueFB(1, 1, 40), MissingValue);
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

} // namespace
