/*
 * Tests the evaluation of single prognosis scales: the limit for missing indicators, a share of
 * zero, unrated therapist indicators, absent reference values, and agreement with the T-values
 * computed for the whole record. The fixture fills one cell of the global norm tables and builds a
 * record that falls into that cell. Each test then sets indicators, runs the evaluation and reads
 * the results back from the record. Tables and completeness minimum are global, so they are put
 * back after each test.
 */
#include "scoring/prognosis_evaluation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/norm_tables.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "groupstats/t_values.h"
#include "scoring/t_value_classes.h"

namespace prognosis_evaluation_test {

constexpr double M = MissingValueD;

// A later outpatient interview of a sexual offender (group 6, time point 6)
// with reference values for every prognosis scale of that cell.
class PrognosisScale : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Starts from reset tables, so that only the cell filled below holds reference values of
        // this fixture.
        ResetNormTables();
        record = std::make_unique<Befragung>();
        ClearCaseRecord(*record);
        record->Delict = "s";
        record->Setting = "b";
        record->InterviewNumberText = "2";
        for (int k = 1; k <= 11; ++k) {
            // Means and deviations differ between scales or sides, so a lookup with the wrong
            // scale or side gives another T-value.
            Reference(k, false, 20 + k, 10);
            Reference(k, true, 30 + k, 5 + k);
        }
    }
    void TearDown() override
    {
        ResetNormTables();
        // One test changes this global minimum; without the restore it would carry over into later
        // tests.
        MinCompletenessForStatistics = 10;
    }

    static void Reference(int k, bool fb, double mean, double sd)
    {
        (fb ? T_MEA[6][6].prognose_vergleich_f : T_MEA[6][6].prognose_vergleich_s)[k] = mean;
        (fb ? T_DEV[6][6].prognose_vergleich_f : T_DEV[6][6].prognose_vergleich_s)[k] = sd;
        (fb ? T_NNN[6][6].prognose_vergleich_f : T_NNN[6][6].prognose_vergleich_s)[k] = 100;
    }
    // Self-report indicators: the first `missing` missing, the rest `value`.
    void SelfReport(int k, int missing, int value)
    {
        for (int i = 1; i <= PrognosisIndicatorCounts[k]; ++i)
            P().PrognosisIndicatorsSB[k][i] = i <= missing ? MissingValue : value;
    }
    TPrognosisResults& P() { return record->PrognosisResults; }

    std::unique_ptr<Befragung> record;
};

TEST_F(PrognosisScale, AtMostThreeQuartersMissingStillGiveAResult)
{
    struct Case {
        int k, missing;
        bool evaluated;
        int completeness;
    };
    const Case cases[] = {{10, 11, true, 26}, {10, 12, false, 20}, {5, 6, true, 25}, {3, 5, true, 70}, {1, 0, true, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.k) + " " + std::to_string(c.missing));
        SelfReport(c.k, c.missing, 1);
        // The evaluation leaves class and word alone when too much is missing, so both need a
        // known value beforehand.
        P().PrognosisClassSB[c.k] = MissingValue;
        P().PrognosisClassWordSB[c.k].clear();
        EvaluatePrognosisScale(c.k, *record);
        EXPECT_EQ(P().PrognosisMissingSB[c.k], c.missing);
        EXPECT_EQ(P().PrognosisCompletenessSB[c.k], c.completeness);
        if (c.evaluated) {
            EXPECT_EQ(P().PrognosisPresentSB[c.k], PrognosisIndicatorCounts[c.k] - c.missing);
            EXPECT_EQ(P().PrognosisShareSB[c.k], 100.0);
            // T is 50 plus ten times the distance from the mean in deviations. For scale 10 with
            // mean 30 and deviation 10, a share of 100 gives 70 / 10 * 10 + 50 = 120.
            const int t = static_cast<int>(std::nearbyint((100.0 - (20 + c.k)) / 10 * 10 + 50));
            EXPECT_EQ(P().PrognosisClassSB[c.k], TValueClassOf(t));
            EXPECT_EQ(P().PrognosisClassWordSB[c.k], TClassWord(TValueClassOf(t)));
        } else {
            EXPECT_EQ(P().PrognosisPresentSB[c.k], MissingValue);
            EXPECT_EQ(P().PrognosisShareSB[c.k], M);
            EXPECT_EQ(P().PrognosisClassSB[c.k], MissingValue);   // kept as it was
            EXPECT_EQ(P().PrognosisClassWordSB[c.k], "");
        }
    }
}

// With mean 20 and deviation 10, a share of 0 gives (0 - 20) / 10 * 10 + 50 = 30. Zero is a valid
// share and gets a class; only a negative share is forced to class 0.
TEST_F(PrognosisScale, AShareOfZeroIsClassedByItsTValue)
{
    SelfReport(2, 0, 0);   // 14 indicators, all absent
    Reference(2, false, 20, 10);
    EvaluatePrognosisScale(2, *record);
    EXPECT_EQ(P().PrognosisShareSB[2], 0.0);
    EXPECT_EQ(P().PrognosisClassSB[2], 1);   // T = 30
    EXPECT_EQ(P().PrognosisClassWordSB[2], "unterdurchschnittlich");
}

TEST_F(PrognosisScale, UnratedTherapistIndicatorsCountOnlyOnTheFirstTwoScales)
{
    struct Case {
        int k;
        int present, missing, rated;
        std::int32_t first;   // indicator 1 afterwards
    };
    const Case cases[] = {{4, 0, 1, 11, MissingValue}, {2, 1, 0, 13, 1}, {1, 1, 0, 53, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        for (int i = 1; i <= PrognosisIndicatorCounts[c.k]; ++i) {
            // Indicator 1 is present but unrated, the others are absent but rated. Scale 4
            // therefore loses its only present indicator to the missing count, while scales 1 and
            // 2 still count it.
            P().PrognosisIndicatorsFB[c.k][i] = i == 1 ? 1 : 0;
            P().PrognosisIndicatorFlags[c.k][i] = i == 1 ? 0 : 1;
        }
        EvaluatePrognosisScale(c.k, *record);
        EXPECT_EQ(P().PrognosisPresentFB[c.k], c.present);
        EXPECT_EQ(P().PrognosisMissingFB[c.k], c.missing);
        EXPECT_EQ(P().PrognosisFlaggedCount[c.k], c.rated);
        EXPECT_EQ(P().PrognosisIndicatorsFB[c.k][1], c.first);
    }
}

// Unlike the case with too much missing, the shares exist here, so the class is computed and not
// kept; a missing T-value must lead to a missing class and an empty word.
TEST_F(PrognosisScale, WithoutReferenceValuesTheSharesStandButNoClass)
{
    record->Delict = "n";
    record->Setting = "h";
    record->InterviewNumberText = "0";   // group 1, time point 1: no reference values
    for (int k = 1; k <= 11; ++k) {
        SelfReport(k, 0, k % 2);
        for (int i = 1; i <= PrognosisIndicatorCounts[k]; ++i) {
            P().PrognosisIndicatorsFB[k][i] = 1;
            P().PrognosisIndicatorFlags[k][i] = 1;
        }
        P().PrognosisClassSB[k] = P().PrognosisClassFB[k] = MissingValue;
        EvaluatePrognosisScale(k, *record);
        SCOPED_TRACE(k);
        EXPECT_EQ(P().PrognosisShareSB[k], (k % 2) * 100.0);
        EXPECT_EQ(P().PrognosisShareFB[k], 100.0);
        EXPECT_EQ(P().PrognosisClassSB[k], MissingValue);
        EXPECT_EQ(P().PrognosisClassFB[k], MissingValue);
        EXPECT_EQ(P().PrognosisClassWordSB[k], "");
        EXPECT_EQ(P().PrognosisClassWordFB[k], "");
    }
}

// The class of a share comes from its T-value alone; it must be the element
// that the whole T-value record of the interview holds, gates included.
TEST_F(PrognosisScale, TheTValueOfAShareIsThatOfTheWholeRecord)
{
    for (int minimum : {10, 60}) {
        MinCompletenessForStatistics = minimum;
        for (int k = 1; k <= 11; ++k) {
            const int n = PrognosisIndicatorCounts[k];
            // Every indicator is set again for each minimum, because the evaluation overwrites
            // unrated therapist indicators from scale 3 on.
            for (int i = 1; i <= n; ++i) {
                // The divisor runs through 1, 2 and 3, so all, half or a third of the self-report
                // indicators are missing. Scales 3, 6 and 9 lose their whole self-report side.
                P().PrognosisIndicatorsSB[k][i] = i <= n / (1 + k % 3) ? MissingValue : (i + k) % 2;
                P().PrognosisIndicatorsFB[k][i] = (i * k) % 3 == 0 ? 1 : 0;
                P().PrognosisIndicatorFlags[k][i] = i <= n * k / 11 ? 1 : 0;   // few rated on the first scales
            }
            EvaluatePrognosisScale(k, *record);
        }
        const TNormRecord& whole = ComputeTValues(*record);
        int gated = 0, present = 0;
        for (int k = 1; k <= 11; ++k)
            for (bool fb : {false, true}) {
                SCOPED_TRACE(std::to_string(minimum) + " " + std::to_string(k) + (fb ? " FB" : " SB"));
                // Group 6 and time point 6 are passed directly; they are the cell that the
                // fixture's record belongs to.
                const double one = PrognosisShareTValue(6, 6, *record, k, fb);
                EXPECT_EQ(one, fb ? whole.prognose_vergleich_f[k] : whole.prognose_vergleich_s[k]);
                (IsMissing(one) ? gated : present)++;
                const std::int32_t klass = fb ? P().PrognosisClassFB[k] : P().PrognosisClassSB[k];
                const double share = fb ? P().PrognosisShareFB[k] : P().PrognosisShareSB[k];
                // With a missing share the evaluation returned before setting the class, so there
                // is nothing to compare with the T-value.
                if (!IsMissing(share)) {
                    EXPECT_EQ(klass, TValueClassOf(one));
                }
            }
        // Both outcomes must occur for each minimum; otherwise the comparison above could pass on
        // missing values alone.
        EXPECT_GT(gated, 0);
        EXPECT_GT(present, 0);
    }
}

} // namespace prognosis_evaluation_test
