// The column groups: their names in both tables, their conditions and how a
// missing value is written.
#include <gtest/gtest.h>

#include <algorithm>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "exchange/export_columns.h"
#include "exchange/export_dialog.h"

namespace export_columns_test {

// The source is checked as well as B, because other sources keep a topic or scale number in B.
std::vector<std::string> RowNamesOfTest(const std::vector<TExportColumn>& columns, int test)
{
    std::vector<std::string> names;
    for (const TExportColumn& c : columns)
        if (c.Source == TExportSource::TestScore && c.B == test) names.push_back(c.RowName);
    return names;
}

// The topic choice is a global that outlives a test, so it is cleared before and after each one;
// otherwise marks left by one test could add item columns in the next.
class ExportColumnsTest : public ::testing::Test {
protected:
    ExportColumnsTest()
    {
        InitCatalogue();
        FillAll(ExportTopicChoice, Byte{0});
    }
    ~ExportColumnsTest() override { FillAll(ExportTopicChoice, Byte{0}); }
};

// Pins the column count and order at both ends of the situation rules. Six situations give 1
// whole-test, 6 situation, 4 + 2 summary and 9 domain columns, 22 in all; one situation drops the
// 6 and the 2, which leaves 14.
TEST_F(ExportColumnsTest, TestRdqOfASixSituationTestAndOfAOneSituationTest)
{
    TExportData data;
    data.TestRdq = true;
    const std::vector<TExportColumn> columns = ExportColumnGroups(data);
    EXPECT_EQ(RowNamesOfTest(columns, 1),
              (std::vector<std::string>{"RDQ KV-S",    "RDQ KV-S A",    "RDQ KV-S B",  "RDQ KV-S C",   "RDQ KV-S D",
                                        "RDQ KV-S E",  "RDQ KV-S F",    "KV-S_AN",     "KV-S_AD",      "KV-S_REA",
                                        "KV-S_DEA",    "KV-S_PK",       "KV-S_SIT",    "KV-S_ICD-11",  "KV-S_NEG",
                                        "KV-S_DIS",    "KV-S_ANT",      "KV-S_ENT",    "KV-S_ANA",     "KV-S_PSY",
                                        "KV-S_BOR",    "KV-S_Grad"}));
    EXPECT_EQ(RowNamesOfTest(columns, 2),
              (std::vector<std::string>{"RDQ KV-Kind", "KV-Kind_AN", "KV-Kind_AD", "KV-Kind_REA", "KV-Kind_DEA",
                                        "KV-Kind_ICD-11", "KV-Kind_NEG", "KV-Kind_DIS", "KV-Kind_ANT",
                                        "KV-Kind_ENT", "KV-Kind_ANA", "KV-Kind_PSY", "KV-Kind_BOR",
                                        "KV-Kind_Grad"}));
    // Test 9 is not scored in the standard way: no ICD-11 columns.
    EXPECT_EQ(RowNamesOfTest(columns, 9).size(), 5u);
    // The situation columns join with an underscore in the column table.
    EXPECT_EQ(columns[1].ColumnBase, "RDQ KV-S_A");
    // Table 1 tells this column apart from the SBW column of the same test and situation, which
    // reads table 0.
    EXPECT_EQ(columns[1].A, 1);   // the RDQ table
}

// Row names may hold a blank where the column table has an underscore, as in "R_SB LSI-R" and
// "R_SB_LSI-R". The FB indicators use the underscore form in both tables.
TEST_F(ExportColumnsTest, ColumnTableNamesJoinWithUnderscores)
{
    TExportData data;
    data.PrognosisSB = data.IndicatorsSB = data.IndicatorsFB = true;
    const std::vector<TExportColumn> columns = ExportColumnGroups(data);
    ASSERT_GE(columns.size(), 3u);
    EXPECT_EQ(columns[0].RowName, "R_SB LSI-R");
    EXPECT_EQ(columns[0].ColumnBase, "R_SB_LSI-R");
    EXPECT_EQ(columns[1].RowName, "RK_SB_LSI-R");
    // The 11 prognosis scales give a share and a class each, so positions 0 to 21 are taken and
    // the first indicator stands at 22.
    const TExportColumn& indicator = columns[22];
    EXPECT_EQ(indicator.RowName, "SB_LSI-R " + PrognosisIndicatorLabels[1][1]);
    EXPECT_EQ(indicator.ColumnBase, "SB_LSI-R_" + PrognosisIndicatorLabels[1][1]);
    // Searched by source rather than by position, since the number of SB indicators before it
    // depends on the catalogue.
    const auto fb = std::find_if(columns.begin(), columns.end(),
                                 [](const TExportColumn& c) { return c.Source == TExportSource::IndicatorFB; });
    ASSERT_NE(fb, columns.end());
    EXPECT_EQ(fb->RowName, "FB_LSI-R_" + PrognosisIndicatorLabels[1][1]);
}

// Calls AppendItemColumns directly, so no topic has to be marked in ExportTopicChoice.
TEST_F(ExportColumnsTest, ItemColumnsLeaveOutOpenItemsWithoutWeightsAndTwinFactCheckableOnes)
{
    TExportData data;
    data.ItemValues = data.ItemClasses = true;
    std::vector<TExportColumn> columns;
    AppendItemColumns(columns, data, 9, 1);   // KV01: open, no weights, fact-checkable, two components
    std::vector<std::string> names;
    for (const TExportColumn& c : columns) names.push_back(c.RowName);
    const std::string a = "KV01_1 Alter Beginn Delinquenzphase", b = "KV01_2 Dauer der delinquenten Lebensphase";
    // The item's own column is absent, as it is open and has no weights. Its two components give 2
    // x 2 self-report columns and then the same four with "F_", eight in all.
    EXPECT_EQ(names, (std::vector<std::string>{a, a + "_RD", b, b + "_RD", "F_" + a, "F_" + a + "_RD", "F_" + b,
                                               "F_" + b + "_RD"}));
    EXPECT_EQ(columns[4].Source, TExportSource::ItemValueFB);
    EXPECT_EQ(columns[5].Source, TExportSource::ItemClassFacts);

    // Only the values: one column per item or component.
    data.ItemClasses = false;
    // AppendItemColumns adds to what is there, so the eight columns from above must go first.
    columns.clear();
    AppendItemColumns(columns, data, 1, 1);   // H01: single choice, fact-checkable
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[0].RowName, DerivedVariableLabels[1][1][0]);
    EXPECT_EQ(columns[1].RowName, "F_" + DerivedVariableLabels[1][1][0]);
}

// Covers three reasons for an empty field: a value that is missing, completeness below the
// minimum, and a class whose share is missing. Indicators are checked apart, as their missing
// value leaves a blank.
TEST_F(ExportColumnsTest, MissingValuesAndFailedGatesGiveEmptyFieldsAndIndicatorsOneBlank)
{
    // This is a shared global slot, so it is cleared here and again at the end.
    Befragung& r = Interviews[3];
    ClearCaseRecord(r);
    TExportData data;
    data.PrognosisSB = data.IndicatorsSB = data.AnamnesisRdqSB = true;
    const std::vector<TExportColumn> columns = ExportColumnGroups(data);
    // Joins a run of fields with ";" as a table line would, so an empty field shows up as two
    // separators in a row or one at the end.
    const auto fields = [&](std::size_t from, std::size_t count) {
        std::string out;
        for (std::size_t k = from; k < from + count; ++k) {
            if (k > from) out += ';';
            AppendCsvValue(out, columns[k], r);
        }
        return out;
    };
    // Topic RDQ: 100 at 50 % completeness, 120 below the minimum.
    r.ItemClassesSB[0][0][3] = 100;
    r.TopicCompleteness[0] = 50;
    r.ItemClassesSB[1][0][3] = 120;
    r.TopicCompleteness[1] = 9;
    // Topic 0 passes at 50 percent, topic 1 has a value but only 9 percent, and topic 2 was not
    // filled after the clearing.
    EXPECT_EQ(fields(0, 3), "100;;");

    // Topics 0 to 20 each have a code, which makes 21 columns.
    const std::size_t share = 21;   // after the 21 topic RDQ columns
    ASSERT_EQ(columns[share].RowName, "R_SB LSI-R");
    auto& p = r.PrognosisResults;
    p.PrognosisShareSB[1] = MissingValueD;
    p.PrognosisClassSB[1] = 3;
    p.PrognosisCompletenessSB[1] = 100;
    p.PrognosisShareSB[2] = 1.0 / 3.0;
    p.PrognosisClassSB[2] = 2;
    p.PrognosisCompletenessSB[2] = 10;
    // Scale 1 is empty twice because its missing share also blocks class 3, despite full
    // completeness. Scale 2 sits exactly on the minimum of 10 and is written.
    EXPECT_EQ(fields(share, 4), ";;0,333;2");
    p.PrognosisCompletenessSB[2] = 9;
    // One percent less and both fields of scale 2 disappear, with the stored values unchanged.
    EXPECT_EQ(fields(share, 4), ";;;");

    const std::size_t indicator = share + 22;
    ASSERT_EQ(columns[indicator].Source, TExportSource::IndicatorSB);
    p.PrognosisIndicatorsSB[1][1] = 1;
    p.PrognosisIndicatorsSB[1][2] = MissingValue;
    p.PrognosisIndicatorsSB[1][3] = 0;
    // A rating of 0 is a real answer and is written as such; only the missing one becomes a blank.
    EXPECT_EQ(fields(indicator, 3), "1; ;0");
    ClearCaseRecord(r);
}

} // namespace export_columns_test
