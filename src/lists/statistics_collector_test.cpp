// The collector over whole folders: the one reading per file against the
// item-by-item reading, a file that cannot be read during the run, the last
// interview of the year column, and the progress.
#include <gtest/gtest.h>

#include <algorithm>

#include "casegen/case_generator.h"
#include "lists/statistics_test_fixture.h"

namespace statistics_collector_test {

using namespace statisticstest;

// Copies of what a run leaves in the globals, because the next run overwrites them.
struct TRunOutput {
    std::vector<std::string> Results;
    TListLines ClientList, Appointments, Errors;
    std::int32_t DataHints = 0, CheckHints = 0;
    std::vector<std::string> Messages;
    friend bool operator==(const TRunOutput&, const TRunOutput&) = default;
};

class StatisticsCollector : public StatisticsTest {
protected:
    // Clears the messages first so that they belong to this run alone. Results is flat, column
    // after column, so Results[0] is row 1 of column 1.
    TRunOutput RunAllColumns(std::int32_t year)
    {
        ui.Clear();
        Run(true, true, true, year);
        TRunOutput out;
        for (int c = 1; c <= 3; ++c)
            for (int r = 1; r <= StatisticsRowCount; ++r) out.Results.push_back(CaseStatisticsResults[c][r]);
        out.ClientList = ClientList();
        out.Appointments = Appointments();
        out.Errors = Errors();
        out.DataHints = MissingDataCount;
        out.CheckHints = MissingCheckCount;
        out.Messages = ui.messages;
        return out;
    }
};

// Runs twice over the same generated folder and changes only the way of reading, so a difference
// in any output comes from the reading. The fixed seed keeps the folder the same from one test run
// to the next.
TEST_F(StatisticsCollector, OneReadingPerFileGivesWhatTheItemByItemReadingGives)
{
    CurrentFolder = Folder();
    casegen::Options options;
    options.Seed = 3;
    options.Interviews = 3;
    options.ProtocolEntries = 12;
    casegen::WriteClients(12, options);
    ui.Clear();

    const TRunOutput fast = RunAllColumns(2025);
    StatisticsItemByItemReading = true;
    const TRunOutput slow = RunAllColumns(2025);
    // Compared part by part, so that a failure names the output that differs.
    EXPECT_EQ(fast.Results, slow.Results);
    EXPECT_EQ(fast.ClientList, slow.ClientList);
    EXPECT_EQ(fast.Appointments, slow.Appointments);
    EXPECT_EQ(fast.Errors, slow.Errors);
    EXPECT_EQ(fast.DataHints, slow.DataHints);
    EXPECT_EQ(fast.CheckHints, slow.CheckHints);
    EXPECT_EQ(fast.Messages, slow.Messages);
    // The folder gives something to compare.
    EXPECT_EQ(fast.Results[0], "12");
    EXPECT_GT(fast.Appointments.size(), 100u);
    EXPECT_GT(fast.CheckHints, 0);
}

// Breaks the last interview of 0201m between the first and the last pass, in both ways of reading.
// What was counted before must stay, and the loss must show up once as a message and once as a
// hint.
TEST_F(StatisticsCollector, AFileThatCannotBeReadDuringTheRunGivesOneMessageAndAHint)
{
    for (const bool itemByItem : {false, true}) {
        StatisticsItemByItemReading = itemByItem;
        // Both rounds write the same file names, so the second one starts from an emptied folder.
        for (const auto& entry : fs::directory_iterator(Folder())) fs::remove_all(entry.path());
        WriteFiles({Interview("0201m0ebp.ani", "10.01.2025", {}, {Session("11.01.2026")}),
                    Interview("0201m1ebp.ani", "10.01.2026", {{FS, 10, "3"}}),
                    Interview("0202w0ebp.ani", "10.02.2026", {{FS, 10, "2"}})});
        const fs::path broken = Folder() / "0201m1ebp.ani";
        TStatisticsProgress progress;
        progress.Window = [&](std::int32_t step, std::int32_t maximum) {
            // Two cases give a maximum of 4, so step 2 is the last one of the first pass.
            if (step != maximum / 2) return;   // the end of the first pass
            fs::remove(broken);
            // A folder of the same name keeps the name present while reading it as a file fails.
            fs::create_directory(broken);
        };
        ui.Clear();
        RunStatisticsColumns({true, false, false, 2026}, progress);

        const auto& messages = ui.messages;
        EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                                [](const std::string& m) { return m.find("0201m1ebp.ani") != std::string::npos; }),
                  1)
            << itemByItem;
        EXPECT_EQ(ErrorsOf("0201m$Angaben"),
                  std::vector<std::string>{"0201m$Angaben nicht lesbar in Befragung 0201m1ebp.ani$$ "});
        // None of the items in the broken file may have led to a line of its own.
        EXPECT_TRUE(ErrorsOf("0201m$FS").empty());
        EXPECT_EQ(CaseStatisticsResults[1][1], "2");
        EXPECT_EQ(CaseStatisticsResults[1][13], "1");       // from the header read before
        // The interview was written with the value 3, which counts in row 20 when it can be read.
        // The mark shows that a case is missing from the row.
        EXPECT_EQ(CaseStatisticsResults[1][20], "0 (?)");   // its danger row is missing
        EXPECT_EQ(CaseStatisticsResults[1][21], "1 (?)");   // the other case counted
        EXPECT_EQ(ClientListTable[9][2], "orange");
        // The protocols belong to the first interview and were read before the file broke, so
        // their line is still there.
        EXPECT_EQ(Appointments().back().rfind("11.01.2026$", 0), 0u);
        fs::remove(broken);
    }
}

// 0301m has both interviews in 2024 and only a session in 2025, so its last interview comes from
// the fallback and gives the hint. 0302w has interviews in 2025 and 2026, and the one of 2025 must
// be taken.
TEST_F(StatisticsCollector, TheYearColumnReadsTheLastInterviewOfTheYearOrSaysThatThereIsNone)
{
    WriteFiles({Interview("0301m0ebp.ani", "10.01.2024", {}, {Session("11.05.2025")}),
                Interview("0301m1ebp.ani", "10.06.2024", {{FS, 10, "3"}}),
                Interview("0302w0ebp.ani", "10.01.2025", {{FS, 10, "0"}}),
                Interview("0302w1ebp.ani", "10.06.2025", {{FS, 10, "2"}}),
                Interview("0302w2ebp.ani", "10.06.2026", {{FS, 10, "1"}})});
    Run(false, false, true, 2025);
    EXPECT_EQ(CaseStatisticsResults[3][1], "2");
    EXPECT_EQ(ErrorsOf("0301m$letzte"), (std::vector<std::string>{"0301m$letzte Befragung nicht im Jahr 2025$$ "}));
    EXPECT_TRUE(ErrorsOf("0302w$letzte").empty());
    EXPECT_EQ(CaseStatisticsResults[3][20], "1");   // 0301m's interview of 2024
    EXPECT_EQ(CaseStatisticsResults[3][21], "1");   // 0302w's interview 1, not 2 of 2026
    // Of the two first interviews only the one of 0302w is dated 2025.
    EXPECT_EQ(CaseStatisticsResults[3][3], "1");
}

// Three cases move the window's bar six times, since the termination pass takes no steps.
TEST_F(StatisticsCollector, ProgressRunsTwicePerCaseAndThePlannersBarStaysWithinItsRange)
{
    WriteFiles({Interview("0401m0ebp.ani", "10.01.2025"), Interview("0402m0ebp.ani", "10.01.2025"),
                Interview("0403m0ebp.ani", "10.01.2025")});
    std::vector<std::pair<std::int32_t, std::int32_t>> steps;
    TStatisticsProgress progress;
    progress.Window = [&](std::int32_t step, std::int32_t maximum) { steps.emplace_back(step, maximum); };
    RunStatisticsColumns({true, false, false, 0}, progress);
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(steps.front(), std::make_pair(1, 6));
    EXPECT_EQ(steps.back(), std::make_pair(6, 6));

    // The client overview: no protocols, the planner's bar from 15 to 100.
    std::vector<std::int32_t> planner;
    // Drops the window callback, so that only the planner's bar reports from here on.
    progress = {};
    progress.Planner = [&](std::int32_t percent) { planner.push_back(percent); };
    PlannerClientListModeFlag = true;
    StartClientOverviewDocuments();
    // Called directly, without the run that prepares a column: the case table, the included flags
    // and row 1 are those left by the run above.
    CollectCaseStatistics(1, progress);
    ASSERT_FALSE(planner.empty());
    EXPECT_EQ(planner.front(), 15);
    // The last step works out at 200 - 85 = 115 and is cut to 100.
    EXPECT_EQ(planner.back(), 100);
    EXPECT_TRUE(std::all_of(planner.begin(), planner.end(), [](std::int32_t p) { return p >= 0 && p <= 100; }));
    // No file here has a session, so reading the protocols would have left this hint.
    EXPECT_TRUE(ErrorsOf("0401m$keine Termin").empty());
}

} // namespace statistics_collector_test
