/*
 * Checks that reading the first interview late keeps the protocols and plan rows made in memory,
 * using case files written to the fixture's folder. Each test writes a first and a later
 * interview, opens only the later one so that slot 0 stays unloaded, fills the tables in memory
 * and then loads or saves. "Datei" and "Plan" mark rows from the file and "Neu" those from memory,
 * so the resulting order shows where each row came from.
 */
#include "casewindow/first_interview.h"

#include <filesystem>

#include "casedata/model/case_tables.h"
#include "casewindow/case_window_test_fixture.h"
#include "casewindow/therapy_plan.h"

namespace {

namespace fs = std::filesystem;

class FirstInterviewTest : public casewindowtest::CaseWindowTest {
protected:
    // The first interview with `entries` protocols (themes "Datei k") and
    // `rows` plan rows (topics "Plan k"), and a later interview; then a
    // fresh start on the later one.
    void WriteClient(int entries, int rows)
    {
        ClearAllCaseData();
        for (int e = 1; e <= entries; ++e) {
            AppointmentProtocols[0][e] = std::to_string(e);
            AppointmentProtocols[11][e] = "Datei " + std::to_string(e);
        }
        AppointmentProtocolCount = entries;
        for (int r = 1; r <= rows; ++r) TherapyPlan[2][r] = "Plan " + std::to_string(r);
        TherapyPlan[2][0] = std::to_string(rows);
        WriteCase(kFirst);
        // Cleared between the two writes so that the first interview's tables do not carry over
        // into the later file, and once more below so that the tables start empty before the later
        // interview is opened.
        ClearAllCaseData();
        WriteCase(kLater);
        ClearAllCaseData();
        OpenInterview(kLater);
    }
    // Entries and plan rows made in memory while slot 0 is not loaded.
    static void MakeInMemory(int entries, int rows)
    {
        // Numbering starts at 1 again, so these entries occupy the same places as the file's and
        // would be overwritten by a plain read.
        for (int e = 1; e <= entries; ++e) {
            AppointmentProtocols[0][e] = std::to_string(e);
            AppointmentProtocols[11][e] = "Neu " + std::to_string(e);
        }
        AppointmentProtocolCount = entries;
        for (int r = 1; r <= rows; ++r) TherapyPlan[2][r] = "Neu " + std::to_string(r);
        TherapyPlan[2][0] = std::to_string(rows);
    }
    // Goes by the count, so a draft behind the last entry does not appear in the result.
    static std::vector<std::string> Themes()
    {
        std::vector<std::string> themes;
        for (int e = 1; e <= AppointmentProtocolCount; ++e) themes.push_back(AppointmentProtocols[11][e]);
        return themes;
    }
    static std::vector<std::string> Topics()
    {
        std::vector<std::string> topics;
        for (int r = 1; r <= PlanRowCountOf(TherapyPlan); ++r) topics.push_back(TherapyPlan[2][r]);
        return topics;
    }
    static constexpr const char* kFirst = "0123m0ebp.ani";
    static constexpr const char* kLater = "0123m1ebp.ani";
};

TEST_F(FirstInterviewTest, TheFileComesFirstAndTheEntriesMadeMeanwhileFollow)
{
    WriteClient(2, 1);
    MakeInMemory(2, 1);
    // The form shows the new, not yet counted entry 3 with its draft.
    CurrentProtocolEntry = 3;
    AppointmentProtocols[11][3] = "Entwurf";
    // A leftover well behind the draft, which the load has to clear because the reader leaves such
    // cells alone.
    AppointmentProtocols[11][9] = "alt";
    EXPECT_TRUE(LoadFirstInterviewKeepingCaseTables());
    EXPECT_TRUE(Interviews[0].Loaded);
    EXPECT_EQ(Themes(), (std::vector<std::string>{"Datei 1", "Datei 2", "Neu 1", "Neu 2"}));
    // Entry 3 moves behind the file's 2 entries, 3 + 2 = 5, and its draft text moves with it.
    EXPECT_EQ(CurrentProtocolEntry, 5);
    EXPECT_EQ(AppointmentProtocols[11][5], "Entwurf");
    EXPECT_EQ(AppointmentProtocols[11][9], "");
    EXPECT_EQ(Topics(), (std::vector<std::string>{"Plan 1", "Neu 1"}));
    EXPECT_EQ(TherapyPlanRowCount, 2);
    EXPECT_TRUE(ui.messages.empty());

    // Loaded now: nothing is read again.
    AppointmentProtocols[11][1] = "geändert";
    // A second read would bring "Datei 1" back into the changed cell.
    EXPECT_TRUE(FirstInterviewReadyForSave("Terminprotokolle"));
    EXPECT_EQ(AppointmentProtocols[11][1], "geändert");
}

TEST_F(FirstInterviewTest, WhatDoesNotFitIsRefusedWithAMessage)
{
    // One place is left in each table, so of three new rows the first fits and two are refused.
    WriteClient(999, 199);
    MakeInMemory(3, 3);
    CurrentProtocolEntry = 2;
    EXPECT_TRUE(LoadFirstInterviewKeepingCaseTables());
    EXPECT_EQ(AppointmentProtocolCount, 1000);
    EXPECT_EQ(AppointmentProtocols[11][1000], "Neu 1");
    // Entry 2 would become 2 + 999 = 1001, which has no place, so the last entry is shown instead.
    EXPECT_EQ(CurrentProtocolEntry, 1000);
    EXPECT_EQ(PlanRowCountOf(TherapyPlan), 200);
    EXPECT_EQ(TherapyPlan[2][200], "Neu 1");
    ASSERT_EQ(ui.messages.size(), 2u);
    // Protocols are appended before plan rows, which fixes the order of the two messages.
    EXPECT_NE(ui.messages[0].find("2 noch nicht gespeicherte Terminprotokolle"), std::string::npos);
    EXPECT_NE(ui.messages[1].find("2 noch nicht gespeicherte Themen"), std::string::npos);
}

TEST_F(FirstInterviewTest, WithoutTheFileOnlyTheSaveSpeaks)
{
    WriteClient(1, 0);
    fs::remove(folder / "Aktuell" / kFirst);
    MakeInMemory(1, 0);
    EXPECT_FALSE(LoadFirstInterviewKeepingCaseTables());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(FirstInterviewReadyForSave("Berichtzahl"));
    EXPECT_EQ(ui.messages, std::vector<std::string>{
                               "Erstbefragung fehlt: Berichtzahl kann nicht gespeichert werden -> Kopieren Sie "
                               "zunächst die Erstbefragung ins Verzeichnis oder legen Sie die Erstbefragung neu an!"});
    // The entry survives both failed calls because the file is looked up before anything is moved
    // out of the table.
    EXPECT_EQ(Themes(), std::vector<std::string>{"Neu 1"});
}

TEST_F(FirstInterviewTest, APlanSaveKeepsTheProtocolsMadeMeanwhile)
{
    WriteClient(1, 0);
    MakeInMemory(1, 0);
    CurrentProtocolEntry = 1;
    // Only the plan is saved here, yet the protocols from file and memory must both reach the
    // written file.
    EXPECT_TRUE(SaveTherapyPlan({{"01.02.2026", "Arbeit", "40", "", "10", ""}}));
    const std::string file = folder.ReadFile(std::string("Aktuell/") + kFirst);
    EXPECT_NE(file.find("TERM11_1: Datei 1\r\n"), std::string::npos);
    // Column 11 of entry 2: the new entry 1 has moved behind the file's single entry.
    EXPECT_NE(file.find("TERM11_2: Neu 1\r\n"), std::string::npos);
    EXPECT_NE(file.find("ZV2_1: Arbeit\r\n"), std::string::npos);
}

} // namespace
