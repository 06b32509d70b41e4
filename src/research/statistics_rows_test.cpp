// The rows of the effect documents' tables: labels, cells, the lines left
// out, the short form and the longitudinal mode.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/helpers.h"
#include "groupstats/stat_record.h"
#include "research/groupstat_window.h"
#include "research/statistics_rows.h"

namespace statistics_rows_test {

// Splits at LF and checks that a CR stood before it, then removes the CR so that the tests compare
// bare lines. The check is an EXPECT because gtest's ASSERT macros cannot be used in a function
// that returns a value.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        EXPECT_FALSE(line.empty() || line.back() != '\r') << "a line without CR LF: " << line;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The label cell of a line.
std::string LabelOf(const std::string& line)
{
    // The label starts behind the first separator, also in the longitudinal mode, where that
    // separator opens the line. Its end is sought as " $" without the blank, since one block
    // writes its label cell that way.
    const auto start = line.find(" $ ") + 3;
    return line.substr(start, line.find(" $", start) - start);
}

// The rows depend on global state: the catalogue, the window model, the longitudinal flag and
// StatDerived. The fixture puts all of it into a known state before each test.
class StatisticsRowsTest : public ::testing::Test {
protected:
    StatisticsRowsTest()
    {
        InitCatalogue();
        ResetGroupstatModel();
        LongitudinalModeFlag = false;
        // With every element missing, a line can come only from a cell the test itself has filled.
        for (int k = 1; k <= StatisticsGroupCount; ++k)
            for (int ez = 0; ez <= 8; ++ez) SetStatRecordMissing(StatDerived[k][ez]);
    }
    // Tests change labels, the tick and the flag, so these are set back for whatever runs next.
    // StatDerived is left as it is, because the constructor marks it missing again.
    ~StatisticsRowsTest() override
    {
        LongitudinalModeFlag = false;
        ResetGroupstatModel();
        InitCatalogue();
    }

    static TStatRecord& Cell(int k, int ez) { return StatDerived[k][ez]; }
    // Passes no states, so each value is judged by itself under the default kind.
    static std::string Rows(const std::vector<int>& columns)
    {
        std::string text;
        AppendStatisticsRows(text, StatDerived.get(), columns);
        return text;
    }
    // Keeps one entry per line, so a variable with figures at several time points appears several
    // times.
    static std::vector<std::string> Labels(const std::vector<int>& columns)
    {
        std::vector<std::string> labels;
        for (const std::string& line : Lines(Rows(columns))) labels.push_back(LabelOf(line));
        return labels;
    }
    // Looks the test up by its properties instead of a fixed number. Standard scoring is required
    // so that the domain row can be expected too.
    static int TestWithSituations(int s)
    {
        for (int t = 1; t <= 20; ++t)
            if (!TestDisplayCodes[t].empty() && TestSituationCounts[t] == s && TestStandardScoringFlags[t] != 0)
                return t;
        // ADD_FAILURE does not stop the test, so a usable index is still returned.
        ADD_FAILURE() << "no test with " << s << " situations";
        return 1;
    }
    static int TestWithMoreSituationsThan(int s)
    {
        for (int t = 1; t <= 20; ++t)
            if (!TestDisplayCodes[t].empty() && TestSituationCounts[t] > s && TestStandardScoringFlags[t] != 0)
                return t;
        ADD_FAILURE() << "no test with more than " << s << " situations";
        return 1;
    }
    static int TopicWithCode(const std::string& code)
    {
        for (int t = 1; t <= 25; ++t)
            if (TopicCodes[t] == code) return t;
        ADD_FAILURE() << "no topic " << code;
        return 1;
    }
};

TEST_F(StatisticsRowsTest, ALineHasItsTimePointLabelAndOneCellPerColumn)
{
    const int h = TopicWithCode("H");
    // Figures at time points 0, 4 and 8 give three lines; the other six time points have none. The
    // columns without a figure in those lines must still show an empty cell.
    Cell(1, 0).Anam_RDQ[h] = 12.5;
    Cell(3, 0).Anam_RDQ[h] = 3;
    // Four decimals, so this value needs rounding; the expectation takes the rounded text from
    // FormatNumber itself.
    Cell(3, 8).Anam_RDQ[h] = 1.0625;
    Cell(2, 4).Anam_RDQ[h] = 7;
    EXPECT_EQ(Rows({1, 2, 3}), " 0 $ Anam RDQ SB H $ 12.5 $  $ 3 $ \r\n"
                               " 4 $ Anam RDQ SB H $  $ 7 $  $ \r\n"
                               " 8 $ Anam RDQ SB H $  $  $ " + FormatNumber(3, 1.0625) + " $ \r\n");
    // A column list without column 2: no line where only it has a value.
    EXPECT_EQ(Rows({3}), " 0 $ Anam RDQ SB H $ 3 $ \r\n 8 $ Anam RDQ SB H $ " + FormatNumber(3, 1.0625) + " $ \r\n");
    EXPECT_EQ(Rows({}), "");
}

// The row after the situations: AN, AD, REA, DEA for every test, PK and SIT
// for tests with more than two situations (the catalogue has none with
// three); the domain row only for tests
// with standard scoring, so never for tests 9 and 10.
TEST_F(StatisticsRowsTest, ScoreTypeAndDomainRowsFollowTheTest)
{
    const int two = TestWithSituations(2);
    const int three = TestWithMoreSituationsThan(2);
    ASSERT_EQ(TestStandardScoringFlags[9], 0);
    ASSERT_EQ(TestStandardScoringFlags[10], 0);
    for (int t : {two, three, 9, 10}) {
        const int s = TestSituationCounts[t];
        // Every column of both rows is filled, so a label that is absent was left out by the
        // writer and not for want of a value.
        for (int c = 0; c <= 20; ++c) {
            Cell(1, 0).Test_Res[t][s + 1][c] = 1;
            Cell(1, 0).Test_Res[t][s + 2][c] = 2;
        }
    }
    const std::vector<std::string> labels = Labels({1});
    // Collects what stands before the test's code: a label "AN" plus blank and code yields "AN".
    // Labels that begin with "Test" belong to other blocks and are passed over.
    const auto typesOf = [&](int t) {
        std::set<std::string> types;
        for (const std::string& l : labels) {
            const std::string suffix = " " + TestDisplayCodes[t];
            // The length is compared first, because the unsigned subtraction after it would wrap
            // for a label shorter than the suffix.
            if (l.size() > suffix.size() && l.compare(l.size() - suffix.size(), suffix.size(), suffix) == 0 &&
                l.rfind("Test", 0) != 0)
                types.insert(l.substr(0, l.size() - suffix.size()));
        }
        return types;
    };
    // Nine names, one for each of the columns 0 to 8 of the domain row.
    const std::set<std::string> domains = {"ICD-11", "NEG", "DIS", "ANT", "ENT", "ANA", "PSY", "BOR", "Grad"};
    std::set<std::string> twoTypes = {"AN", "AD", "REA", "DEA"};
    std::set<std::string> threeTypes = {"AN", "AD", "REA", "DEA", "PK", "SIT"};
    for (const auto& d : domains) {
        twoTypes.insert(d);
        threeTypes.insert(d);
    }
    EXPECT_EQ(typesOf(two), twoTypes);
    EXPECT_EQ(typesOf(three), threeTypes);
    // Checks only that no domain name appears for these two tests, not which other types they
    // have.
    for (int t : {9, 10})
        for (const std::string& type : typesOf(t)) EXPECT_EQ(domains.count(type), 0u) << type << " of test " << t;
}

TEST_F(StatisticsRowsTest, TopicsTwentySixAndTwentyEightNeverEnterTheItemBlocks)
{
    MarkCatalogueChanged();
    DerivedVariableLabels[26][1][0] = "Sechsundzwanzig";
    DerivedVariableLabels[28][1][0] = "Achtundzwanzig";
    DerivedVariableLabels[27][1][0] = "Siebenundzwanzig";
    // All three topics get a label and a value, so only the rule of the item walk can keep 26 and
    // 28 out. Topic 27 between them shows that the setup does produce lines.
    for (int t : {26, 27, 28}) {
        Cell(1, 2).Anam_Items[t][1][0] = 4;
        Cell(1, 2).Anam_Diff_Items[t][1][0] = 4;
    }
    EXPECT_EQ(Rows({1}), " 2 $ Anam VAR Siebenundzwanzig $ 4 $ \r\n"
                         " 2 $ DIFF Anam VAR Siebenundzwanzig $ 4 $ \r\n");
}

// Every element present: a counts table has a line for every variable at
// every time point; the longitudinal mode drops the EZ cell and every
// difference block.
TEST_F(StatisticsRowsTest, ACountsTableHasEveryLineAndTheLongitudinalModeNoDifference)
{
    // The cleared record reads as zeros that count as present, unlike the missing records of the
    // fixture.
    for (int ez = 0; ez <= 8; ++ez) ClearStatRecord(Cell(1, ez));
    // The lines of each variable follow each other, EZ 0 to 8.
    const std::vector<std::string> lines = Lines(Rows({1}));
    EXPECT_GT(lines.size(), 9000u);
    EXPECT_EQ(lines.size() % 9, 0u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].substr(lines[i].size() - 4), "0 $ ") << lines[i];
        ASSERT_EQ(lines[i].substr(0, 2), " " + std::to_string(i % 9)) << lines[i];
        ASSERT_EQ(LabelOf(lines[i]), LabelOf(lines[i - i % 9])) << lines[i];
    }

    // Takes effect at once, since each call of Rows builds a new writer that reads the flag.
    LongitudinalModeFlag = true;
    const std::vector<std::string> longitudinal = Lines(Rows({1}));
    EXPECT_FALSE(longitudinal.empty());
    for (const std::string& line : longitudinal) {
        EXPECT_EQ(line.rfind(" $ ", 0), 0u) << line;
        EXPECT_NE(LabelOf(line).rfind("DIFF", 0), 0u) << line;
    }
}

// Two cells differ: block 13's label cell ends in " $" and block 17's empty
// cell is " $".
TEST_F(StatisticsRowsTest, TwoBlocksHaveTheirOwnCells)
{
    const int t = TestWithSituations(2);
    const std::string& code = TestDisplayCodes[t];
    // Element [0][1] is read by the dimension block alone; the situation block starts at row 1.
    Cell(1, 1).Diff_RDQ[t][0][1] = 0.5;
    int p = 1;
    while (PrognosisScaleCodes[p].empty()) ++p;
    // Only column 2 has the figure, so column 1 must show the shortened empty cell directly before
    // the 2.
    Cell(2, 1).prognose_vergleich_f[p] = 2;
    EXPECT_EQ(Rows({1, 2}), " 1 $ DIFF Test RDQ DIM " + code + " " + TestScaleCodes[t][1] + " $.5 $  $ \r\n" +
                                " 1 $ PROG FB " + PrognosisScaleCodes[p] + " $  $2 $ \r\n");
}

// The short form keeps the topic RDQs, the test totals, dimensions and
// situations, the RDQ per situation, the prognoses and the synopsis but its
// row 15 beyond the first facet.
TEST_F(StatisticsRowsTest, TheShortFormKeepsTheSummaries)
{
    // Everything is present, so a label can be absent only because of the short form.
    for (int ez = 0; ez <= 8; ++ez) ClearStatRecord(Cell(1, ez));
    GroupstatModel()["Kurzform"].Checked = true;
    // The set folds the nine time points of a label into one entry, so the counts below are 1 or
    // 0.
    std::set<std::string> labels;
    for (const std::string& l : Labels({1})) labels.insert(l);
    const int t = TestWithSituations(2);
    const std::string& code = TestDisplayCodes[t];
    const std::string& letter = TestSituationLetters[t][1];
    const std::string& scale = TestScaleCodes[t][1];
    for (const std::string& kept : std::vector<std::string>{"Anam RDQ SB H", "DIFF Anam RDQ FB H", "Test " + code + " RDQ", "Test " + code + " DIM " + scale,
          "Test " + code + " SBW " + letter, "Test RDQ SIT " + code + " " + letter, "DIFF Test SSW " + code + " SBW " + letter,
          "SYN " + SynopsisLabels[15][1]})
        EXPECT_EQ(labels.count(kept), 1u) << kept;
    // One example for each thing dropped: a crossing of situation and scale, the score types, the
    // domain codes, both dimension blocks and the second facet of synopsis row 15.
    for (const std::string& dropped : std::vector<std::string>{"Test " + code + " " + letter + " " + scale, "AN " + code, "ICD-11 " + code, "Test RDQ DIM " + code + " " + scale,
          "DIFF Test RDQ DIM " + code + " " + scale, "SYN " + SynopsisLabels[15][2]})
        EXPECT_EQ(labels.count(dropped), 0u) << dropped;
    // Searches the whole label, so the difference block "DIFF Anam VAR" is covered as well.
    for (const std::string& l : labels) EXPECT_EQ(l.find("Anam VAR"), std::string::npos) << l;
}

} // namespace statistics_rows_test
