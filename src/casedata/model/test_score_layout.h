// Layout of an interview's eight test score arrays (Befragung::TestScores).
//
// Each array is [test 1..20][row 0..20][column 0..20].  For a test with S
// situations and D scales, row 0 is the whole test, rows 1..S the
// situations, and three rows follow: the summary row S+1, the ICD-11 domain
// row S+2 and the per-scale deficit shares in row S+3.  Column 0 is the whole
// row, columns 1..D the scales.  Cells without a value hold 56789.
#pragma once

#include <cstdint>

// TestScores[k]: which array holds what.
enum TestScoreArray : int {
    TestTableau = 0,           // tableau sums, scale values, deficit shares, summary and ICD-11 rows
    TestRdq = 1,               // resource-deficit quotients of the test, scales and situations
    TestSsvDeviation = 2,      // deviations from the mean, two decimals
    TestSsvClass = 3,          // signed whole standard deviations of those deviations
    TestBde = 4,               // floor and ceiling classes -3..3
    TestSgb = 5,               // situation-boundness levels -4..4
    TestScaleCorrelation = 6,  // test statistics of the scale intercorrelations
    TestKom = 7,               // significance levels -4..4 of the intercorrelations
};

// The three rows after the situations of a test with `situations` rows.
constexpr int SummaryRow(std::int32_t situations) { return situations + 1; }
constexpr int Icd11Row(std::int32_t situations) { return situations + 2; }
constexpr int ScaleDeficitRow(std::int32_t situations) { return situations + 3; }

// Columns of the summary row (labels "RDQ", "AN", "AD", ...).
enum SummaryColumn : int {
    SummaryRdq = 0,                 // RDQ of the whole test
    SummaryAN = 1,                  // answer level: mean answer code
    SummaryAD = 2,                  // answer differentiation: deviation of the codes
    SummaryResourceItems = 3,       // answered resource items
    SummaryDeficitItems = 4,        // answered deficit items
    SummaryREA = 5,                 // resource share, percent
    SummaryDEA = 6,                 // deficit share, percent
    SummaryDeficitItemsPerSituation = 7,
    SummaryPK = 8,                  // personality share, percent
    SummarySIT = 9,                 // situation share, percent
};
inline constexpr int SummaryColumnCount = 10;

// Columns of the ICD-11 domain row: 0 the deficit share of the whole test,
// 1..7 the domain deficit shares, 8 unused (56789).
enum Icd11Column : int {
    Icd11DEA = 0,
    Icd11NEG = 1,
    Icd11DIS = 2,
    Icd11ANT = 3,
    Icd11ENT = 4,
    Icd11ANA = 5,
    Icd11PSY = 6,
    Icd11BOR = 7,
    Icd11Unused = 8,
};
inline constexpr int Icd11DomainCount = 7;
