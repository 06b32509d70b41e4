// A client without its first interview in the folder, in every run that
// groups by the first interview: its slot 0 stays empty, so the means and
// correlation runs see no offence letter and no sex, the effect run no
// delict, no sex and the age 0, and the evaluation the age 0.  One folder,
// the groups of each client's interviews as the run functions that the
// window's start buttons call leave them in their tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "casedata/catalogue/label_tables.h"
#include "groupstats/stat_record.h"
#include "research/correlation_run.h"
#include "research/effect_run.h"
#include "research/evaluation_run.h"
#include "research/groupstat_window.h"
#include "research/means_run.h"
#include "research/research_test_fixture.h"
#include "research/stat_variables.h"

namespace first_interview_groups_test {

using recordsearchtest::TItemAnswer;

constexpr int TopicVF = 21;

struct TFile {
    std::string Name;
    int Income;   // a different one in every file
};

// A client's files and the groups of its interviews in each run.
struct TClient {
    const char* Who;
    std::string Delict;
    std::string Relapse;   // the VF16 answer of its interviews
    std::vector<TFile> Files;
    std::vector<int> Means, Correlations, Effects, Evaluation;
};

// Every client is 40 years old at its interviews.
const std::vector<TClient>& Clients()
{
    static const std::vector<TClient> clients = {
        {"a woman without offence, a therapy client without interview 0",
         "n", "3", {{"0010w1ebp.ani", 1101}},
         {4, 9}, {4}, {1, 2, 6, 10}, {1, 2, 4, 6, 10}},
        {"a violent offender, a control client without interview 0",
         "g", "0", {{"0011m1kbp.ani", 1202}},
         {4, 8}, {4}, {1, 15, 16, 19, 20}, {1, 15, 16, 19, 20}},
        {"a woman without offence with her first interview",
         "n", "0", {{"0012w0ebp.ani", 1303}, {"0012w1ebp.ani", 1404}},
         {1, 3}, {1, 3}, {2, 4, 5, 10}, {1, 2, 4, 5, 10}},
        {"another offender with his first interview",
         "o", "0", {{"0013m0ebp.ani", 1505}, {"0013m1ebp.ani", 1606}},
         {4, 8}, {4, 7}, {1, 2, 3, 5, 9, 10}, {1, 2, 3, 5, 9, 10}},
        {"a sexual offender with his first interview",
         "s", "0", {{"0014m0ebp.ani", 1707}, {"0014m1ebp.ani", 1808}},
         {4, 6, 8}, {4, 6}, {1, 2, 3, 5, 8, 10}, {1, 2, 3, 5, 8, 10}},
        {"a control client without offence with her first interview",
         "n", "0", {{"0015w0kbp.ani", 1909}, {"0015w1kbp.ani", 2010}},
         {1, 3}, {1, 3}, {15, 17, 18}, {1, 15, 17, 18}},
    };
    return clients;
}

class FirstInterviewGroupsTest : public researchtest::ResearchTest {
protected:
    FirstInterviewGroupsTest()
    {
        Edition(true);
        for (const TClient& c : Clients())
            for (const TFile& f : c.Files) WriteInterview(f.Name, c.Delict, {Income(f.Income), {TopicVF, 16, c.Relapse}});
        FolderCaseFileCount = CountInterviewFiles();
    }

    // Per group, the number of incomes and their sum that the clients'
    // groups give.
    template <class GroupsOf>
    static void Expected(int groupCount, GroupsOf groupsOf, std::vector<double>& counts, std::vector<double>& sums)
    {
        counts.assign(static_cast<std::size_t>(groupCount + 1), 0.0);
        sums = counts;
        for (const TClient& c : Clients())
            for (int g : groupsOf(c))
                for (const TFile& f : c.Files) {
                    counts[static_cast<std::size_t>(g)] += 1;
                    sums[static_cast<std::size_t>(g)] += f.Income;
                }
    }

    // The count and the sum of the incomes in a group's cells of the time
    // points first to last, against the clients' groups.
    template <class GroupsOf>
    static void ExpectTables(const char* run, int groupCount, int first, int last, GroupsOf groupsOf)
    {
        std::vector<double> counts, sums;
        Expected(groupCount, groupsOf, counts, sums);
        const TStatVariable income = ItemVariable(&TStatRecord::Anam_Items, TopicG, 2, 0);
        for (int g = 1; g <= groupCount; ++g) {
            double n = 0, sum = 0;
            for (int t = first; t <= last; ++t) {
                const double cell = ValueOf(StatCounts[g][t], income);
                n += cell;
                if (cell > 0) sum += cell * ValueOf(StatMeans[g][t], income);
            }
            EXPECT_EQ(n, counts[static_cast<std::size_t>(g)]) << run << " group " << g;
            EXPECT_NEAR(sum, sums[static_cast<std::size_t>(g)], 1e-6) << run << " group " << g;
        }
    }
};

TEST_F(FirstInterviewGroupsTest, AClientWithoutInterviewZeroIsGroupedByTheEmptySlotInEveryRun)
{
    ASSERT_EQ(FolderCaseFileCount, 10);

    ReloadClientFlag = true;
    RunNormStatistics(FolderCaseFileCount);
    ExpectTables("means", 9, 1, 7, [](const TClient& c) { return c.Means; });

    GroupstatModel()["Krit_1"].Checked = true;
    GroupstatModel()["Krit_10"].Checked = true;
    ReloadClientFlag = true;
    ASSERT_EQ(RunCorrelations(FolderCaseFileCount), TCorrelationOutcome::Saved);
    ExpectTables("correlations", 9, 1, 7, [](const TClient& c) { return c.Correlations; });

    ReloadClientFlag = true;
    ASSERT_TRUE(RunEffectStatistics(FolderCaseFileCount));
    ExpectTables("effect", StatisticsGroupCount, 0, 8, [](const TClient& c) { return c.Effects; });

    // The evaluation counts interviews: every income is judged by criterion
    // 8 ("Einkommen >1000 Euro") and fulfils it.
    ReloadClientFlag = true;
    ASSERT_TRUE(RunEvaluation(FolderCaseFileCount));
    std::vector<double> counts, sums;
    Expected(EvaluationGroupCount, [](const TClient& c) { return c.Evaluation; }, counts, sums);
    for (int g = 1; g <= EvaluationGroupCount; ++g) {
        std::int32_t judged = 0;
        double fulfilled = 0;
        for (int ez = 0; ez <= EvaluationTimePointCount; ++ez) {
            judged += CriterionApplicableCounts[g][8][ez];
            fulfilled += CriterionFulfilledCounts[g][8][ez];
        }
        EXPECT_EQ(judged, counts[static_cast<std::size_t>(g)]) << "evaluation group " << g;
        EXPECT_EQ(fulfilled, counts[static_cast<std::size_t>(g)]) << "evaluation group " << g;
    }
}

} // namespace first_interview_groups_test
