// The golden modules of the reference-value source, compiled as the program
// would compile them in place of the built-in reference values: loaded
// after a reset, they give back in T_MEA, T_DEV and T_NNN the values of the
// statistics tables they were written from, to their three decimals.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "casedata/casefile/case_folder.h"
#include "casedata/catalogue/norm_tables.h"
#include "casedata/model/helpers.h"
#include "groupstats/stat_record.h"
#include "reference/t_msn.h"
#include "research/means_run.h"
#include "research/research_test_fixture.h"

namespace {

class GeneratedModulesTest : public researchtest::ResearchTest {};

TEST_F(GeneratedModulesTest, TheModulesLoadTheTablesTheyCameFrom)
{
    WriteSmallFolder();
    FolderCaseFileCount = CountInterviewFiles();
    RunNormStatistics(FolderCaseFileCount);
    ResetNormTables();
    T_Werte_laden();

    const auto meansRecord = std::make_unique<TNormRecord>();
    const auto deviationsRecord = std::make_unique<TNormRecord>();
    const auto countsRecord = std::make_unique<TNormRecord>();
    TNormRecord& means = *meansRecord;
    TNormRecord& deviations = *deviationsRecord;
    TNormRecord& counts = *countsRecord;
    int loaded = 0;
    for (int g = 1; g <= 9; ++g)
        for (int k = 1; k <= 7; ++k) {
            StatRecordToNormRecord(StatMeans[g][k], means);
            StatRecordToNormRecord(StatDeviations[g][k], deviations);
            StatRecordToNormRecord(StatCounts[g][k], counts);
            ForEachActiveNormRun(
                [&](int n, const double* mea, const double* dev, const double* nnn, const double* m,
                    const double* d, const double* c) {
                    for (int i = 0; i < n; ++i) {
                        if (nnn[i] == 0) {
                            EXPECT_TRUE(IsMissing(mea[i]) && IsMissing(dev[i]));
                            continue;
                        }
                        ++loaded;
                        ASSERT_LE(g, 3);
                        EXPECT_EQ(nnn[i], c[i]);
                        EXPECT_GT(nnn[i], 9);
                        EXPECT_EQ(FormatNumber(3, mea[i]), FormatNumber(3, m[i]));
                        EXPECT_EQ(FormatNumber(3, dev[i]), FormatNumber(3, d[i]));
                    }
                },
                std::as_const(T_MEA[g][k]), std::as_const(T_DEV[g][k]), std::as_const(T_NNN[g][k]),
                std::as_const(means), std::as_const(deviations), std::as_const(counts));
        }
    // Among them the ten values of MSI item 1 at the outpatient begin.
    EXPECT_EQ(T_NNN[1][4].MSI[1][0], 10);
    EXPECT_EQ(T_MEA[1][4].MSI[1][0], 2);
    EXPECT_GT(loaded, 10);
}

} // namespace
