/*
 * Checks the class words, the class bounds and the choice of the reference cell with tables of
 * cases, then runs ComputeTValues once with a filled norm cell and once with an empty one. The
 * norm tables are global, so the last test resets them before and after its use.
 */
#include "scoring/t_value_classes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "casedata/catalogue/norm_tables.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"

namespace t_value_classes_test {

constexpr double M = MissingValueD;

TEST(TValueClasses, WordsOfTheSixClassesAndNoneForOtherValues)
{
    const char* words[] = {"marginal",           "unterdurchschnittlich", "unterer Durchschnitt",
                           "oberer Durchschnitt", "überdurchschnittlich",  "extrem hoch"};
    for (int k = 0; k <= 5; ++k) EXPECT_EQ(TClassWord(k), words[k]) << k;
    for (int k : {MissingValue, 6, -1}) EXPECT_EQ(TClassWord(k), "") << k;
}

TEST(TValueClasses, EachBoundBelongsToTheUpperClass)
{
    struct Case {
        double t;
        TTValueClass klass;
    };
    // Each bound appears together with the whole number just below it, where the class has to drop
    // by one.
    const Case cases[] = {{120, 5}, {70, 5}, {69, 4}, {60, 4}, {59, 3}, {50, 3}, {49, 2},
                          {40, 2},  {39, 1}, {30, 1}, {29, 0}, {-8, 0}, {M, MissingValue}};
    for (const Case& c : cases) EXPECT_EQ(TValueClassOf(c.t), c.klass) << c.t;
}

TEST(TValueClasses, TheOffenceLetterChoosesTheGroupBeforeTheSex)
{
    struct Case {
        const char* delict;
        const char* sex;
        int group;
    };
    // For "g" and "s" both sexes give the same group; the sex decides under "n" alone, and an
    // empty or unknown letter ends in group 4.
    const Case cases[] = {
        {"g", "w", 5}, {"g", "m", 5}, {"s", "w", 6}, {"s", "m", 6}, {"o", "d", 7}, {"n", "m", 2},
        {"n", "w", 3}, {"n", "d", 3}, {"n", "", 1},  {"n", "x", 1}, {"", "m", 4},  {"x", "w", 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutomaticComparisonGroup(c.delict, c.sex), c.group) << c.delict << " " << c.sex;
}

TEST(TValueClasses, FirstInterviewsMeetTheBeginningLaterOnesTheEndOfTheirSetting)
{
    struct Case {
        const char* setting;
        const char* number;
        int timePoint;
    };
    const Case cases[] = {{"h", "0", 1}, {"h", "1", 3}, {"h", "12", 3}, {"b", "0", 4},
                          {"b", "2", 6}, {"", "0", 4},  {"", "3", 6}};
    for (const Case& c : cases)
        EXPECT_EQ(AutomaticReferenceTimePoint(c.setting, c.number), c.timePoint) << c.setting << " " << c.number;
}

TEST(TValueClasses, TheTValuesOfAnInterviewAreTakenAgainstItsOwnCell)
{
    ResetNormTables();
    auto record = std::make_unique<Befragung>();
    ClearCaseRecord(*record);
    record->Delict = "s";
    record->Setting = "b";
    record->InterviewNumberText = "2";
    record->SynopsisValues[1][1] = 60;
    // Offence "s" gives group 6, and setting "b" with a later interview gives time point 6, hence
    // the cell [6][6]. With mean 50 and deviation 10, the value 60 lies one deviation up: 50 + 10
    // * 1 = 60.
    NormElement(T_MEA[6][6], NormField::Syn_Var, 1, 1) = 50;
    NormElement(T_DEV[6][6], NormField::Syn_Var, 1, 1) = 10;
    NormElement(T_NNN[6][6], NormField::Syn_Var, 1, 1) = 100;
    EXPECT_EQ(ComputeTValues(*record).Syn_Var[1][1], 60);

    // The result record is reused, so this also shows that the 60 of the first call does not
    // survive in it.
    record->InterviewNumberText = "0";   // group 6, time point 4: no values
    EXPECT_EQ(ComputeTValues(*record).Syn_Var[1][1], M);
    ResetNormTables();
}

} // namespace t_value_classes_test
