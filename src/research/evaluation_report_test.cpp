// The evaluation report: the golden document of a small folder, the cells
// of shares, sums and counts, the headers and row ends of both editions,
// and the signed significance levels.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "casedata/casefile/case_folder.h"
#include "casedata/catalogue/label_tables.h"
#include "research/evaluation_report.h"
#include "research/evaluation_run.h"
#include "research/research_test_fixture.h"

namespace evaluation_report_test {

using recordsearchtest::TCaseSpec;
using recordsearchtest::TItemAnswer;

constexpr int TopicF = 2, TopicG = 6, TopicVF = 21, TopicKA = 8;

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

class EvaluationReportTest : public researchtest::ResearchTest {
protected:
    EvaluationReportTest() { ClearEvaluationCounts(); }
    ~EvaluationReportTest() override { ClearEvaluationCounts(); }

    // The lines of the section whose title begins with `title`: the title,
    // the header and the rows up to the empty line.
    static std::vector<std::string> Section(const std::string& title)
    {
        const std::vector<std::string> lines = Lines(EvaluationReportText());
        std::vector<std::string> section;
        bool in = false;
        for (const std::string& line : lines) {
            if (!in && line.rfind(title, 0) == 0) in = true;
            if (!in) continue;
            if (line.empty()) break;
            section.push_back(line);
        }
        return section;
    }
    // The row of criterion c at time point t in a section of 135 rows.
    static std::string Row(const std::vector<std::string>& section, int c, int t)
    {
        return section.at(2 + static_cast<std::size_t>((c - 1) * 9 + t));
    }
    static void Set(int g, int c, int t, std::int32_t n, double f)
    {
        CriterionApplicableCounts[g][c][t] = n;
        CriterionFulfilledCounts[g][c][t] = f;
    }
};

TEST_F(EvaluationReportTest, TheSmallFolderGivesTheGoldenDocument)
{
    Edition(false);
    for (int c = 1; c <= 6; ++c) {
        const std::string number = "000" + std::to_string(c);
        TCaseSpec first;
        first.FileName = number + (c % 2 ? "m" : "w") + (c <= 4 ? "0ebp.ani" : "0kbp.ani");
        first.Items = {{TopicF, 18, c <= 5 ? "7" : "3"}, {TopicG, 2, std::to_string(c * 400)}};
        WriteCase(first);
        TCaseSpec last;
        last.FileName = number + (c % 2 ? "m" : "w") + "1zbp.ani";
        last.Items = {{TopicF, 18, "7"}, {TopicG, 2, "1500"}, {TopicKA, 1, "5"}, {TopicVF, 16, "0"}};
        WriteCase(last);
    }
    ASSERT_TRUE(RunEvaluation(CountInterviewFiles()));
    const std::string document = folder.ReadFile("Statistiken/ZV_Evaluation.doc");
    ExpectGolden(document, "evaluation/ZV_Evaluation.doc");
    EXPECT_EQ(document, EvaluationReportText());
    // Five of six first interviews with an own flat: 83.3 % of "all".
    EXPECT_EQ(Row(Section("Prozentuale Verteilung:"), 6, 3).rfind(" $ 3 $ 83.3 $ ", 0), 0u);
}

TEST_F(EvaluationReportTest, SharesSumsAndCountsNeedFiveJudged)
{
    Edition(true);
    Set(1, 6, 0, 4, 2);
    Set(1, 6, 1, 6, 1);
    Set(1, 6, 2, 5, 5);
    Set(22, 6, 0, 5, 5);
    const auto shares = Section("Prozentuale Verteilung:");
    const auto sums = Section("Summenwerte:");
    const auto counts = Section("Stichprobenumfang (N):");
    EXPECT_EQ(Row(shares, 6, 0).rfind("eigener Wohnraum $ 0 $  $ ", 0), 0u);
    EXPECT_EQ(Row(sums, 6, 0).rfind("eigener Wohnraum $ 0 $  $ ", 0), 0u);
    EXPECT_EQ(Row(counts, 6, 0).rfind("eigener Wohnraum $ 0 $ 4 $ 0 $ ", 0), 0u);
    EXPECT_EQ(Row(shares, 6, 1).rfind(" $ 1 $ 16.7 $ ", 0), 0u);
    EXPECT_EQ(Row(shares, 6, 2).rfind(" $ 2 $ 100 $ ", 0), 0u);
    EXPECT_EQ(Row(sums, 6, 2).rfind(" $ 2 $ 5 $ ", 0), 0u);
    // The last column, group 22: no separator after it, a blank when empty.
    const std::string last = Row(shares, 6, 0);
    EXPECT_EQ(last.substr(last.size() - 6), " $ 100");
    const std::string empty = Row(shares, 6, 1);
    EXPECT_EQ(empty.substr(empty.size() - 4), " $  ");
    EXPECT_EQ(Row(counts, 6, 1).substr(Row(counts, 6, 1).size() - 4), " $ 0");
}

// Every row has one cell per column of its header, in both editions, and
// the TG-KG rows end as the named groups give.
TEST_F(EvaluationReportTest, HeadersAndRowsFitTheEdition)
{
    struct TEditionCase {
        bool forensic;
        std::size_t groups, crossPairs, treatmentPairs;
        const char* treatmentRowEnd;
    };
    struct TGroupSection {
        const char* title;
        std::size_t rows;
        bool lastWithoutSeparator;   // group 22, when named
    };
    const TGroupSection groupSections[] = {{"Prozentuale Verteilung:", 135, true},
                                           {"Summenwerte:", 135, true},
                                           {"Stichprobenumfang (N):", 135, true},
                                           {"Signifikanz Längsschnittvergleiche", 15 * 17, false}};
    for (const TEditionCase& e : {TEditionCase{false, 16, 14, 5, " $ "}, TEditionCase{true, 22, 20, 8, " $  "}}) {
        Edition(e.forensic);
        Set(6, 2, 4, 10, 5);
        Set(19, 2, 4, 10, 5);
        const std::string text = EvaluationReportText();
        EXPECT_EQ(Count(text, " = "), e.groups) << e.forensic;
        for (const TGroupSection& g : groupSections) {
            const auto section = Section(g.title);
            ASSERT_EQ(section.size(), 2 + g.rows) << g.title;
            EXPECT_EQ(Count(section[1], " $ "), e.groups + 2) << g.title;
            const bool openEnd = e.forensic && g.lastWithoutSeparator;
            for (std::size_t k = 2; k < section.size(); ++k)
                ASSERT_EQ(Count(section[k], " $ ") + (openEnd ? 1 : 0), e.groups + 2)
                    << g.title << " row " << k << ": " << section[k];
        }
        const auto cross = Section("Signifikanz Querschnittvergleiche");
        EXPECT_EQ(Count(cross[1], " vs. "), e.crossPairs);
        const auto treatment = Section("Signifikanz TG vs. KG");
        EXPECT_EQ(Count(treatment[1], " vs. "), e.treatmentPairs);
        const std::string bemerkung = " $ Bemerkung";
        EXPECT_EQ(treatment[1].substr(treatment[1].size() - bemerkung.size()), bemerkung);
        // Criterion 2 at EZ 4: "TG <22 J." vs "KG <22 J." equal shares, level 0.
        const std::string row = Row(treatment, 2, 4);
        EXPECT_EQ(row.substr(row.size() - std::string(e.treatmentRowEnd).size()), e.treatmentRowEnd) << row;
        EXPECT_NE(row.find(" $ 0 $ "), std::string::npos) << row;
        ClearEvaluationCounts();
    }
}

TEST_F(EvaluationReportTest, TheLevelIsSignedByTheSampleNamedFirst)
{
    // 60 % at EZ 0, 20 % at EZ 2.
    Set(1, 1, 0, 50, 30);
    Set(1, 1, 2, 50, 10);
    Edition(true);
    const auto longitudinal = Section("Signifikanz Längsschnittvergleiche");
    // Rows of criterion 1: 8 consecutive pairs, then "2 vs. 0".
    EXPECT_EQ(longitudinal[2 + 8].rfind(" $ 2 vs. 0 $ -4 $ ", 0), 0u) << longitudinal[2 + 8];
    // 1 vs. 0 has no sample at EZ 1: a blank.
    EXPECT_EQ(longitudinal[2].rfind("allgemeine Rückfälligkeit $ 1 vs. 0 $   $ ", 0), 0u) << longitudinal[2];

    const struct {
        double fp;
        int np;
        double fq;
        int nq;
        TComparisonKind kind;
        const char* cell;
    } cases[] = {
        {30, 50, 10, 50, TComparisonKind::Longitudinal, "-4"},   // the later share is lower
        {10, 50, 30, 50, TComparisonKind::Longitudinal, "4"},
        {30, 50, 10, 50, TComparisonKind::Groups, "4"},          // the first group's share is higher
        {10, 50, 30, 50, TComparisonKind::Groups, "-4"},
        {2, 4, 10, 50, TComparisonKind::Groups, " "},            // fewer than 5 judged
        {26, 50, 24, 50, TComparisonKind::Groups, "0"},          // a chi-square below every level
        {25.4, 50, 24.6, 50, TComparisonKind::Groups, " "},      // rounded to 25 and 25: no difference at all
    };
    for (const auto& c : cases)
        EXPECT_EQ(SignificanceCell(c.fp, c.np, c.fq, c.nq, c.kind), c.cell) << c.fp << " " << c.fq;
}

TEST_F(EvaluationReportTest, TheHeadNamesTheGroupsAndTimePoints)
{
    Edition(false);
    const std::vector<std::string> lines = Lines(EvaluationReportText());
    EXPECT_EQ(lines[0], "ZELVARION Evaluation vom 07.03.2026:");
    EXPECT_EQ(lines[2], "Evaluationszeitpunkte (EZ):");
    EXPECT_EQ(lines[5], "Vergleichsgruppen:");
    EXPECT_EQ(lines[6], StatisticsGroupCodes[1] + " = " + StatisticsGroupNames[1]);
    EXPECT_EQ(lines[6 + 16], "");
    EXPECT_EQ(lines[6 + 17], "Prozentuale Verteilung:");
    EXPECT_EQ(lines.back(), "");
}

} // namespace evaluation_report_test
