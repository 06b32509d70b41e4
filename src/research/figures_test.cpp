// The figures the runs form in their cells: a sum, a mean or a deviation
// that comes to 56789 is a figure like any other.  One folder, every run
// that sums, through the functions the window's start buttons call.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "casedata/casefile/case_service.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/model/helpers.h"
#include "groupstats/stat_record.h"
#include "research/correlation_run.h"
#include "research/effect_reports.h"
#include "research/effect_run.h"
#include "research/evaluation_run.h"
#include "research/groupstat_window.h"
#include "research/means_run.h"
#include "research/norm_source.h"
#include "research/research_test_fixture.h"
#include "research/stat_variables.h"

namespace figures_test {

using recordsearchtest::TCaseSpec;
using recordsearchtest::TItemAnswer;

constexpr int TopicG = 6;

// The synopsis facet that carries the income as it is.
TStatVariable IncomeFacet()
{
    for (int r = 1; r <= 20; ++r)
        for (int c = 1; c <= 30; ++c)
            if (SynopsisLabels[r][c] == "Einkommen") return SynopsisVariable(&TStatRecord::Syn_Var, r, c);
    ADD_FAILURE() << "no synopsis facet of the income";
    return SynopsisVariable(&TStatRecord::Syn_Var, 1, 1);
}

TStatVariable IncomeItem() { return ItemVariable(&TStatRecord::Anam_Items, TopicG, 2, 0); }

struct TCell {
    double N, Mean, Deviation;
};
TCell CellOf(int g, int t, TStatVariable v)
{
    return {ValueOf(StatCounts[g][t], v), ValueOf(StatMeans[g][t], v), ValueOf(StatDeviations[g][t], v)};
}

class FiguresTest : public researchtest::ResearchTest {
protected:
    // Outpatient first interviews of therapy clients, one client each, in
    // the order of their numbers (the order of the walks).
    void Clients(const std::vector<int>& incomes, const std::string& delict, int firstNumber)
    {
        for (std::size_t k = 0; k < incomes.size(); ++k) {
            const int number = firstNumber + static_cast<int>(k);
            TCaseSpec written;
            written.FileName = std::string(number < 10 ? "000" : "00") + std::to_string(number) + "m0ebp.ani";
            written.Delict = delict;
            if (incomes[k] >= 0) written.Items = {TItemAnswer{TopicG, 2, std::to_string(incomes[k])}};
            WriteCase(written);
        }
    }
};

// Three incomes whose running sum comes to 56789 after the second (56000,
// 789, 11), of clients with the offence "g", and seven clients with the
// offence "s" and the income 0, so that the cell of all ten (the means
// run's group 4) is printed by the reference-value source.  Each run that
// sums: the cell of the three holds N 3 and the mean 18933.333.
TEST_F(FiguresTest, ASumThatComesTo56789GoesOnInEveryRun)
{
    Edition(true);
    Clients({56000, 789, 11}, "g", 1);
    Clients({0, 0, 0, 0, 0, 0, 0}, "s", 4);
    const double mean3 = 56800.0 / 3.0;
    const double deviation3 = std::sqrt((std::pow(56000 - mean3, 2) + std::pow(789 - mean3, 2) +
                                         std::pow(11 - mean3, 2)) / 2.0);
    FolderCaseFileCount = CountInterviewFiles();
    ASSERT_EQ(FolderCaseFileCount, 10);

    struct TRun {
        const char* Name;
        void (*Start)();
        int Group, TimePoint;   // the cell of the three incomes
    };
    const TRun runs[] = {
        // Effect run: "TG G" at EZ 3 (outpatient first interviews).
        {"effect", [] { ASSERT_TRUE(RunEffectStatistics(FolderCaseFileCount)); }, 7, 3},
        // Means run and its reference-value source: group 5 ("g") at
        // reference time point 4.
        {"means",
         [] {
             GroupstatModel()["ZV_Code"].Checked = true;
             RunNormStatistics(FolderCaseFileCount);
         },
         5, 4},
        // Correlation run: group 5 at time point 4.
        {"correlations",
         [] {
             GroupstatModel()["Krit_5"].Checked = true;
             GroupstatModel()["Krit_10"].Checked = true;
             ASSERT_EQ(RunCorrelations(FolderCaseFileCount), TCorrelationOutcome::Saved);
         },
         5, 4},
    };
    for (const TRun& run : runs) {
        ReloadClientFlag = true;
        run.Start();
        for (const TStatVariable v : {IncomeItem(), IncomeFacet()}) {
            const TCell cell = CellOf(run.Group, run.TimePoint, v);
            EXPECT_EQ(cell.N, 3) << run.Name;
            EXPECT_NEAR(cell.Mean, mean3, 1e-9) << run.Name;
            EXPECT_NEAR(cell.Deviation, deviation3, 1e-9) << run.Name;
        }
        if (std::string(run.Name) == "means") {
            // The cell of all ten in the reference-value source: N 10, the
            // mean 5680.
            const TCell all = CellOf(4, 4, IncomeFacet());
            EXPECT_EQ(all.N, 10);
            EXPECT_EQ(all.Mean, 5680);
            const std::string source = folder.ReadFile("Aktuell/" + NormSourceFileName(4));
            EXPECT_NE(source.find("= 5680    ; T_DEV[4][4]"), std::string::npos);
        }
    }

    // The evaluation counts interviews, not values: the three incomes are
    // judged (criterion 8, "Einkommen >1000 Euro"), one of them fulfils it.
    ReloadClientFlag = true;
    ASSERT_TRUE(RunEvaluation(FolderCaseFileCount));
    EXPECT_EQ(CriterionApplicableCounts[7][8][3], 3);
    EXPECT_EQ(CriterionFulfilledCounts[7][8][3], 1);
    EXPECT_EQ(CriterionApplicableCounts[2][8][3], 10);
    EXPECT_EQ(CriterionFulfilledCounts[2][8][3], 1);
}

// A mean or a deviation of exactly 56789 is a figure: the mean 56789 of
// 56788 and 56790 has the deviation 1.414; 1 and 113579 have the mean 56790
// and the deviation 80311.774, each difference from the mean being 56789.
// The effect documents and the means table print them as numbers.
TEST_F(FiguresTest, AMeanOrADeviationOf56789IsPrinted)
{
    struct TCase {
        std::vector<int> Incomes;
        double Mean, Deviation;
        const char *MeanText, *DeviationText;
    };
    const TCase cases[] = {
        {{56788, 56790}, 56789, std::sqrt(2.0), "56789", "1.414"},
        {{1, 113579}, 56790, 56789 * std::sqrt(2.0), "56790", "80311.774"},
    };
    for (const TCase& c : cases) {
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "Aktuell"))
            std::filesystem::remove(entry.path());
        Edition(false);
        Clients(c.Incomes, "g", 1);
        FolderCaseFileCount = CountInterviewFiles();
        ReloadClientFlag = true;
        ASSERT_TRUE(RunEffectStatistics(FolderCaseFileCount));
        const TCell cell = CellOf(2, 3, IncomeItem());
        EXPECT_EQ(cell.N, 2);
        EXPECT_NEAR(cell.Mean, c.Mean, 1e-9);
        EXPECT_NEAR(cell.Deviation, c.Deviation, 1e-9);
        ASSERT_TRUE(WriteEffectReports());
        const std::string label = " 3 $ Anam VAR " + DerivedVariableLabels[TopicG][2][0] + " $ ";
        const auto lineOf = [&](const std::string& base) {
            const std::string text = folder.ReadFile("Statistiken/" + EffectDocumentName(base));
            const std::size_t at = text.find(label);
            return at == std::string::npos ? std::string() : text.substr(at, text.find('\r', at) - at);
        };
        // The columns "all" and "TG all" hold the two interviews.
        EXPECT_EQ(lineOf("ZV_Effekte_Mittelwerte").rfind(label + c.MeanText + " $ " + c.MeanText + " $ ", 0), 0u)
            << lineOf("ZV_Effekte_Mittelwerte");
        EXPECT_EQ(lineOf("ZV_Effekte_Streuungen").rfind(label + c.DeviationText + " $ " + c.DeviationText + " $ ", 0),
                  0u)
            << lineOf("ZV_Effekte_Streuungen");
    }
}

// Ten values around 56789 (five of 56788, five of 56790): the mean 56789
// with N 10 is written as a number in the means table and in the
// reference-value source.
TEST_F(FiguresTest, AMeanOf56789IsWrittenInTheMeansTableAndTheSource)
{
    Edition(false);
    Clients({56788, 56790, 56788, 56790, 56788, 56790, 56788, 56790, 56788, 56790}, "n", 1);
    FolderCaseFileCount = CountInterviewFiles();
    GroupstatModel()["ZV_Code"].Checked = true;
    RunNormStatistics(FolderCaseFileCount);
    const TStatVariable facet = IncomeFacet();
    const TCell cell = CellOf(1, 4, facet);
    EXPECT_EQ(cell.N, 10);
    EXPECT_EQ(cell.Mean, 56789);
    const std::string deviation = FormatNumber(3, std::sqrt(10.0 / 9.0));
    EXPECT_EQ(deviation, "1.054");
    const std::string table = folder.ReadFile("Statistiken/ZV_Mittelwerte.csv");
    std::string label;
    for (int r = 1; r <= 20; ++r)
        for (int c = 1; c <= 30; ++c)
            if (SynopsisLabels[r][c] == "Einkommen") label = " 4 ; SYN Einkommen ; ";
    EXPECT_NE(table.find(label + "56789 ; 1.054 ; 10 ; "), std::string::npos);
    const std::string source = folder.ReadFile("Aktuell/" + NormSourceFileName(1));
    EXPECT_NE(source.find("= 56789   ; T_DEV[1][4]"), std::string::npos);
    EXPECT_NE(source.find("= 1.054   ; T_NNN[1][4]"), std::string::npos);
}

} // namespace figures_test
