// The means run over small case folders: group membership, counting, means
// and deviations, the skipped files, the cache against the walks over the
// files, and its closing texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numeric>

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/case_service.h"
#include "casedata/catalogue/label_tables.h"
#include "casegen/case_generator.h"
#include "groupstats/stat_record.h"
#include "research/means_run.h"
#include "research/research_test_fixture.h"
#include "research/stat_variables.h"

namespace means_run_test {

namespace fs = std::filesystem;
using researchtest::ResearchTest;
using recordsearchtest::TItemAnswer;

constexpr int TopicVF = 21;

std::vector<int> GroupsOfMask(std::uint32_t mask)
{
    std::vector<int> groups;
    for (int g = 1; g <= 9; ++g)
        if (InGroup(mask, g)) groups.push_back(g);
    return groups;
}

class MeansRunTest : public ResearchTest {
protected:
    static TStatVariable IncomeVariable() { return ItemVariable(&TStatRecord::Anam_Items, TopicG, 2, 0); }
    static double Count(int g, int t) { return ValueOf(StatCounts[g][t], IncomeVariable()); }
    static double Mean(int g, int t) { return ValueOf(StatMeans[g][t], IncomeVariable()); }
    static double Deviation(int g, int t) { return ValueOf(StatDeviations[g][t], IncomeVariable()); }
    // The number of interviews counted in a cell.
    static double Records(int g, int t) { return StatCounts[g][t].Anam_Items[0][0][0]; }

    void Run()
    {
        FolderCaseFileCount = CountInterviewFiles();
        RunNormStatistics(FolderCaseFileCount);
    }
};

// The groups of an interview by its first interview's offence letter and
// sex, its own detention answers and the client's relapse criteria 2 to 4.
// A walk clears at each new client what the files of the client before
// filled, and on its first clearing also what was there before the walk:
// no slot carries data over from another client.
TEST_F(MeansRunTest, ANewClientFindsEverySlotClear)
{
    Edition(false);
    WriteInterview("0031m0ebp.ani", "n", {Income(2)});
    WriteInterview("0031m1zbp.ani", "n", {Income(3)});
    WriteInterview("0032w0ebp.ani", "n", {Income(4)});
    Interviews[5].FileName = "left from before";
    ReloadClientFlag = true;
    std::vector<std::string> seen;
    WalkCaseFiles(3, {}, [&](const TWalkFile& file) {
        EXPECT_TRUE(Interviews[5].FileName.empty()) << file.Name;
        if (file.Name == "0032w0ebp.ani") {
            EXPECT_FALSE(Interviews[0].Loaded);
            EXPECT_FALSE(Interviews[1].Loaded);
            EXPECT_TRUE(Interviews[1].FileName.empty());
        }
        const std::int32_t k = TakeInterviewSlot();
        ASSERT_GE(k, 0);
        ASSERT_TRUE(ReadInterviewFile(file.Name, file.Text, Interviews[k]));
        seen.push_back(file.Name);
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"0031m0ebp.ani", "0031m1zbp.ani", "0032w0ebp.ani"}));
}

TEST_F(MeansRunTest, AnInterviewEntersEveryGroupWhoseRuleItMeets)
{
    struct Case {
        const char* delict;
        const char* sex;
        TItemAnswer detention;
        std::array<std::int32_t, 3> relapse;   // criteria 2, 3, 4
        std::vector<int> groups;
    };
    const std::int32_t M = MissingValue;
    const Case cases[] = {
        {"g", "m", {8, 4, "5"}, {0, 0, 0}, {4, 5, 7, 8}},
        {"g", "m", {8, 4, "5"}, {M, M, M}, {4, 5, 7}},
        {"g", "m", {8, 4, "5"}, {0, 2, 0}, {4, 5, 7, 9}},
        {"s", "w", {11, 4, "4"}, {M, 0, M}, {4, 6, 7, 8}},
        {"o", "m", {29, 3, "3"}, {1, M, M}, {4, 7, 9}},
        {"", "m", {8, 4, "4"}, {0, 0, 0}, {4, 8}},
        {"n", "m", {29, 3, "5"}, {2, 2, 2}, {1, 2, 7}},
        {"n", "w", {11, 4, "6"}, {0, 0, 0}, {1, 3}},
        {"n", "d", {8, 4, "6"}, {0, 0, 0}, {1, 7}},
    };
    for (const Case& c : cases) {
        ClearAllCaseData();
        Befragung& first = Interviews[0];
        first.Loaded = true;
        first.Delict = c.delict;
        first.ClientSex = c.sex;
        Befragung& later = Interviews[2];
        later.Delict = "n";
        later.ClientSex = "w";
        later.Answers[c.detention.Topic][c.detention.Item] = c.detention.Answer;
        CurrentRelapseCriteria[2] = c.relapse[0];
        CurrentRelapseCriteria[3] = c.relapse[1];
        CurrentRelapseCriteria[4] = c.relapse[2];
        EXPECT_EQ(GroupsOfMask(ComparisonGroupsOf(later)), c.groups) << c.delict << c.sex << " " << c.detention.Answer;
    }
}

// Without a first interview slot 0 stays empty: its empty offence letter
// files the interview with the offenders (group 4, and 8 or 9 by the relapse
// criteria), in no group of a sex, whatever the interview's own letter and
// sex.
TEST_F(MeansRunTest, WithoutAFirstInterviewTheEmptySlotDecides)
{
    Befragung& later = Interviews[3];
    later.Delict = "n";
    later.ClientSex = "w";
    FillAll(CurrentRelapseCriteria, MissingValue);
    EXPECT_EQ(GroupsOfMask(ComparisonGroupsOf(later)), (std::vector<int>{4}));
    CurrentRelapseCriteria[3] = 1;
    EXPECT_EQ(GroupsOfMask(ComparisonGroupsOf(later)), (std::vector<int>{4, 9}));
}

TEST_F(MeansRunTest, CountsMeansAndSampleDeviationsTakeOnlyThePresentValues)
{
    std::vector<double> values;
    for (int c = 1; c <= 15; ++c) {
        const std::string name = "00" + std::to_string(10 + c) + "m0ebp.ani";
        if (c <= 12) {
            values.push_back(100.0 * c + 7);
            WriteInterview(name, "n", {Income(100 * c + 7)});
        } else {
            WriteInterview(name, "n");
        }
    }
    Run();
    // Outpatient first interviews: reference time point 4; groups 1 and 2.
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / 12.0;
    double squares = 0;
    for (double v : values) squares += (v - mean) * (v - mean);
    for (int g : {1, 2}) {
        EXPECT_EQ(Count(g, 4), 12);
        EXPECT_DOUBLE_EQ(Mean(g, 4), mean);
        EXPECT_DOUBLE_EQ(Deviation(g, 4), std::sqrt(squares / 11.0));
        EXPECT_EQ(Records(g, 4), 15);
    }
    EXPECT_EQ(Count(3, 4), 0);
    EXPECT_EQ(Count(1, 1), 0);
    EXPECT_TRUE(IsMissing(Mean(3, 4)));
    EXPECT_EQ(GroupstatModel()["Info"].Text, "Ergebnisse im Ordner \"Statistiken\" gespeichert.");
    EXPECT_EQ(GroupstatModel()["Ergebnisse"].Text, "ZV Mittelwerte und Streuungen");
    EXPECT_EQ(GroupstatModel()["Abbrechen"].Text, "Beenden");
    EXPECT_EQ(GroupstatState().ProgressMEA, 100);
    EXPECT_EQ(GroupstatState().ProgressDEV, 100);
    EXPECT_TRUE(fs::exists(folder / "Statistiken/ZV_Mittelwerte.csv"));
    EXPECT_FALSE(fs::exists(folder / "Aktuell/t_msn.cpp"));
}

TEST_F(MeansRunTest, OneInpatientFirstInterviewGivesItsValueWithoutADeviation)
{
    WriteInterview("0012m0ehp.ani", "n", {Income(1234)});
    Run();
    for (int g : {1, 2}) {
        EXPECT_EQ(Count(g, 1), 1);
        EXPECT_EQ(Mean(g, 1), 1234);
        EXPECT_TRUE(IsMissing(Deviation(g, 1)));
    }
    for (int g = 3; g <= 9; ++g) EXPECT_EQ(Records(g, 1), 0) << g;
}

// An interview without a reference time point and a file whose name gives
// no interview number 0..25 move the progress and count nowhere.
TEST_F(MeansRunTest, FilesWithoutTimePointOrSlotCountNowhere)
{
    WriteInterview("0012m0ebp.ani", "n", {Income(10)});
    WriteInterview("0013m0ebp.ani", "n", {Income(20)});
    WriteInterview("0014m0ebp.ani", "n", {Income(30)});
    fs::rename(folder / "Aktuell/0013m0ebp.ani", folder / "Aktuell/0013m0esp.ani");   // no setting h or b
    fs::rename(folder / "Aktuell/0014m0ebp.ani", folder / "Aktuell/0014mqebp.ani");   // interview 26
    Run();
    double records = 0;
    for (int g = 1; g <= 9; ++g)
        for (int t = 0; t <= 8; ++t) records += Records(g, t);
    EXPECT_EQ(records, 2);   // the one counted interview in groups 1 and 2
    EXPECT_EQ(Mean(1, 4), 10);
    EXPECT_EQ(GroupstatState().ProgressMEA, 100);
    EXPECT_EQ(GroupstatModel()["Abbrechen"].Text, "Beenden");
}

// The relapse criteria are those of the client being read, also when its
// first interview is not in the folder; without one the empty slot 0 counts
// it with the offenders, whatever its own letter.
TEST_F(MeansRunTest, AClientWithoutFirstInterviewKeepsItsOwnRelapseStatus)
{
    Edition(true);
    WriteInterview("0010m0ebp.ani", "g");
    WriteInterview("0010m1ebp.ani", "g", {{TopicVF, 16, "3"}, Income(500)});   // relevant relapse
    WriteInterview("0011m1ebp.ani", "g", {{TopicVF, 16, "0"}, Income(700)});   // no sign of relapse
    WriteInterview("0012w1ebp.ani", "n", {Income(900)});
    Run();
    // Client 0010: the relapse puts both interviews into group 9; only the
    // later one (time point 6) has an income.
    EXPECT_EQ(Mean(9, 6), 500);
    EXPECT_EQ(Count(9, 4), 0);
    EXPECT_EQ(Mean(5, 6), 500);
    // Client 0011 without a first interview (time point 4): its own criteria
    // say no relapse; as the offence letter of its empty slot 0 is empty, it
    // is no violent offender.
    EXPECT_EQ(Mean(8, 4), 700);
    EXPECT_EQ(Count(8, 4), 1);
    EXPECT_EQ(Count(9, 4), 0);
    EXPECT_EQ(Count(5, 4), 0);
    // Client 0012: a woman without offence, but without a first interview
    // an offender's interview of neither sex.
    EXPECT_EQ(Count(1, 4), 0);
    EXPECT_EQ(Count(3, 4), 0);
    EXPECT_EQ(Count(4, 4), 2);
    EXPECT_EQ(Mean(4, 4), 800);
    // The missing baseline is reported once per client, not once per walk.
    const auto reported = std::count_if(ui.messages.begin(), ui.messages.end(), [](const std::string& m) {
        return m.find("Erstbefragung fehlt") != std::string::npos;
    });
    EXPECT_EQ(reported, 2);
}

TEST_F(MeansRunTest, WithoutTheOffenderOptionOnlyGroupsOneToThreeAreFinished)
{
    Edition(false);
    for (int c = 0; c < 3; ++c) WriteInterview("002" + std::to_string(c) + "m0ebp.ani", "g", {Income(40 + c)});
    Run();
    // Accumulated like the others, but left as sums and never written.
    EXPECT_EQ(Count(4, 4), 3);
    EXPECT_EQ(Mean(4, 4), 40 + 41 + 42);
    const std::string table = zvtest::ReadWholeFile(folder / "Statistiken/ZV_Mittelwerte.csv");
    EXPECT_NE(table.find(" BZ ; Variable ; M1 ; S1 ; N1 ; M2 ; S2 ; N2 ; M3 ; S3 ; N3 ; \r\n"), std::string::npos);
    EXPECT_EQ(table.find("M4"), std::string::npos);
}

// Every walk after the first replays the kept records; with the cache off
// every walk walks the files.  Both leave the tables alike, bit for bit,
// also when the records go into the temporary file.
class MeansCacheTest : public MeansRunTest {
protected:
    static std::vector<std::uint64_t> Tables()
    {
        return researchtest::TableBits({&StatMeans.get(), &StatDeviations.get(), &StatCounts.get()}, 9, 0, 8);
    }
};

TEST_F(MeansCacheTest, TheCacheGivesTheTablesOfTheWalksOverTheFiles)
{
    Edition(true);
    casegen::Options options;
    options.Interviews = 3;
    options.ProtocolEntries = 2;
    casegen::WriteClients(5, options);
    ui.Clear();

    RunCacheEnabled = false;
    Run();
    const std::vector<std::uint64_t> walked = Tables();
    const auto walkedMessages = ui.messages.size();
    ASSERT_GT(Records(4, 4) + Records(1, 4) + Records(4, 1) + Records(1, 1), 0);

    for (std::size_t bound : {std::size_t{256} << 20, std::size_t{0}}) {
        RunCacheEnabled = true;
        RunCacheMemoryBound = bound;
        ui.Clear();
        Run();
        EXPECT_TRUE(Tables() == walked) << "bound " << bound;
        EXPECT_LE(ui.messages.size(), walkedMessages);
    }
}

TEST_F(MeansRunTest, AFailedWriteShowsItsMessageAndNoClosingText)
{
    WriteInterview("0012m0ebp.ani", "n", {Income(10)});
    fs::create_directories(folder / "Statistiken/ZV_Mittelwerte.csv");   // a folder where the table goes
    Run();
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_NE(ui.messages.back().find("ZV_Mittelwerte.csv"), std::string::npos);
    EXPECT_EQ(GroupstatModel()["Info"].Text, "1 von 1");
    EXPECT_EQ(GroupstatModel()["Ergebnisse"].Text, "Ergebnisse");
    EXPECT_EQ(GroupstatModel()["Abbrechen"].Text, "Beenden");
}

TEST_F(MeansRunTest, NoFileToCountClearsTheTablesAndEnds)
{
    StatMeans[1][4].Anam_RDQ[0] = 7;
    RunNormStatistics(0);
    EXPECT_EQ(StatMeans[1][4].Anam_RDQ[0], 0);
    EXPECT_EQ(GroupstatModel()["Abbrechen"].Text, "Beenden");
    EXPECT_FALSE(fs::exists(folder / "Statistiken"));
}

} // namespace means_run_test
