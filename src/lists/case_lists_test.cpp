// The runs behind the list buttons: the contacts of the cases, the
// follow-up list, the case assignment check, and the task rules of the
// planner's mode.
#include <gtest/gtest.h>

#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "lists/case_assignment.h"
#include "lists/case_checks.h"
#include "lists/case_contacts.h"
#include "lists/case_table.h"
#include "lists/lists_test_fixture.h"

namespace case_lists_test {

namespace fs = std::filesystem;
using liststest::ListsTest;

constexpr int TopicH = 1, TopicFS = 29;

// Shared base of the list and planner tests, with a folder of two cases that covers the merging
// rules for clients, birth places and contacts.
class CaseListsTest : public ListsTest {
protected:
    // Set before a test body runs, because a list run takes its folder snapshot from
    // CurrentFolder.
    CaseListsTest() { CurrentFolder = Folder(); }
    static fs::path List(const std::string& name) { return StartFolder / "Listen" / name; }
    // Two clients under one number, contacts over several files, a client
    // who died.
    void ContactsFolder()
    {
        // Case 0012m gets five files and 0020w two. Fields not given here take the defaults of the
        // fixture, such as the client "Muster, Erika" born 15.03.1980.
        WriteFiles({
            {.Name = "0012m0ebp.ani",
             .Date = "10.06.2020",
             .Active = true,
             .Fill =
                 [](Befragung& r) {
                     r.Address = "Lindenweg 4, Nordheim";
                     r.Phone = "0123 456789";
                     r.EMail = "erika@example.org";
                     r.BirthPlace = "Nordheim";
                     r.ExtraFields[TopicFS][8][3] = "Frau Kern";
                 }},
            {.Name = "0012m1ebp.ani",
             .Date = "10.12.2020",
             .Fill =
                 [](Befragung& r) {
                     // The same address as in the first file, which must not appear a second time,
                     // while the new phone number below must be added.
                     r.Address = "Lindenweg 4, Nordheim";
                     r.Phone = "0987 654321";
                     r.BirthPlace = "Südfeld";
                 }},
            // Another client under the same number, in two files; then the
            // first client with a mistyped birth date.
            {.Name = "0012m2ebp.ani", .Surname = "Probe, Kim", .BirthDate = "01.01.1990", .Date = "10.06.2021"},
            {.Name = "0012m3ebp.ani", .Surname = "Probe, Kim", .BirthDate = "01.01.1990", .Date = "10.12.2021"},
            {.Name = "0012m4ebp.ani", .BirthDate = "16.03.1980", .Date = "10.06.2022"},
            {.Name = "0020w0ebp.ani",
             .Surname = "Beispiel, Anna",
             .Fill = [](Befragung& r) { r.DeathText = "2022"; }},
            {.Name = "0020w1ebp.ani",
             .Surname = "Beispiel, Anna",
             .Date = "10.12.2020",
             .Fill = [](Befragung& r) { r.Phone = "0555 123456"; }},
        });
    }
};

// Calls the collector directly, without the checks and the document, and compares whole strings so
// that order and separators count as well.
TEST_F(CaseListsTest, ContactsGatherEveryFurtherClientPlaceAndContactOnce)
{
    ContactsFolder();
    BuildCaseIndex();
    std::vector<std::int32_t> progress;
    // With two cases the callback yields 100 * 1 / 2 = 50 and 100 * 2 / 2 = 100.
    CollectCaseContacts([&](std::int32_t k, std::int32_t total) { progress.push_back(100 * k / total); });
    EXPECT_EQ(progress, (std::vector<std::int32_t>{50, 100}));
    // File 2 differs from the first file in name and birth date and is added. File 3 is already
    // contained in the text, and file 4 has the same name, so its other birth date is not enough.
    EXPECT_EQ(CaseClientNames[1], "Muster, Erika, 15.03.1980 !! Probe, Kim, 01.01.1990");
    // Counts further clients and not their files: Probe, Kim has two files but counts once.
    EXPECT_EQ(CaseClientNames[0], "1");
    EXPECT_EQ(CaseBirthDates[1], "15.03.1980");
    EXPECT_EQ(CaseBirthPlaces[1], "Nordheim; Südfeld");
    // The parts of the first file come first, in fixed order; the second file's phone follows at
    // the end, not beside the first phone.
    EXPECT_EQ(CaseContacts[1],
              "Lindenweg 4, Nordheim; Tel.: 0123 456789; eMail: erika@example.org; SozDienst, BWH: Frau Kern; "
              "Tel.: 0987 654321");
    EXPECT_EQ(CaseClientNames[2], "Beispiel, Anna");
    // The death text replaces the contacts of the first file only. The second file has no death
    // text, so its phone is still appended.
    EXPECT_EQ(CaseContacts[2], "Verstorben 2022; Tel.: 0555 123456");
}

// Runs the whole chain, which builds the index itself, and reads the written document back.
TEST_F(CaseListsTest, TheFollowUpListHasOneRowPerCase)
{
    ContactsFolder();
    RunFollowUpList();
    const auto lines = Lines(List("ZV_Katamneseliste.doc"));
    // Five lines of title, blanks, count and column names, then one row for each of the two cases.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "ZELVARION Katamneseliste vom " + TodayText);
    EXPECT_EQ(lines[2], "Im Verzeichnis insgesamt: 2 Fälle");
    EXPECT_EQ(lines[4],
              "ZV-Nr.$Beginn$letzte Befragung$beendet$Katamnesen$zuständig$Klient$Geburtsdatum$Geburtsort$Kontakt");
    // The empty fields show a case without a termination and without a birth place; the follow-up
    // count is 0 and so is printed.
    EXPECT_EQ(lines[6], "0020w$0ebp vom 10.06.2020 (zuständig: Dr. Brenner)$1ebp vom 10.12.2020$$0$Dr. Brenner$"
                        "Beispiel, Anna$15.03.1980$$Verstorben 2022; Tel.: 0555 123456");
    // Only the key is compared here, which is enough to show that 0012m comes before 0020w.
    EXPECT_EQ(lines[5].substr(0, 6), "0012m$");
    EXPECT_EQ(Control("Info_Anzeige").Text, "Ergebnisse im Ordner \"Listen\" gespeichert:");
    EXPECT_EQ(Control("Fortschritt_Anzeige").Text, "2 Fälle");
    EXPECT_EQ(Control("Abbrechen").Text, "Beenden");
    // Compares only the start of the result text, so the test does not depend on how the lines
    // after the title are joined.
    EXPECT_EQ(Model().Results.substr(0, lines[0].size()), lines[0]);

    // The flag changes both the title and the file name, so the archive list goes to a document of
    // its own.
    ArchiveModeFlag = true;
    RunFollowUpList();
    EXPECT_EQ(Lines(List("ZV_Katamneseliste_Archiv.doc"))[0],
              "ZELVARION Katamneseliste (Archiv) vom " + TodayText);
}

// Two clean runs over a growing folder: first nothing is missing, then one interview number is.
TEST_F(CaseListsTest, TheAssignmentListShowsTheColumnsOfTheChecksThatFoundSomething)
{
    WriteFiles({{.Name = "0012m0ebp.ani", .Active = true}, {.Name = "0020w0ebp.ani", .Surname = "Beispiel, Anna"}});
    RunCaseAssignmentCheck();
    auto lines = Lines(List("ZV_Fallzuordnung.doc"));
    // Twelve lines stand before the rows, with the column names at index 11, so the two cases are
    // at 12 and 13.
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], "ZELVARION Fallzuordnung vom " + TodayText);
    EXPECT_EQ(lines[2], "(*) davon aktive Fälle: 1");
    EXPECT_EQ(lines[9], "- Fehlende Befragungen: 0");
    // No column for missing interviews appears, as that check found nothing.
    EXPECT_EQ(lines[11], "ZV-Nr.$Befragungen$Beginn$letzte Befragung$beendet$Katamnesen$zuständig$Klient$"
                         "Geburtsdatum$Geburtsort");
    // The "(*)" marks the active case. With a single interview, the last interview reads
    // "Erstbefragung".
    EXPECT_EQ(lines[12], "0012m(*)$1$0ebp vom 10.06.2020 (zuständig: Dr. Brenner)$Erstbefragung$$0$Dr. Brenner$"
                         "Muster, Erika$15.03.1980$");
    EXPECT_EQ(lines[13].substr(0, 8), "0020w$1$");
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(Control("L_Erg_" + std::to_string(k)).Text, "0") << k;
    EXPECT_EQ(Control("Fortschritt_Anzeige").Text, "2 Fälle");

    // A missing interview brings its column.
    Write({.Name = "0020w2ebp.ani", .Surname = "Beispiel, Anna", .Date = "10.12.2021"});
    // Files 0 and 2 leave interview 1 without a file, so the column now appears between the count
    // and the beginning.
    RunCaseAssignmentCheck();
    lines = Lines(List("ZV_Fallzuordnung.doc"));
    EXPECT_EQ(lines[11], "ZV-Nr.$Befragungen$fehlende Befragungen$Beginn$letzte Befragung$beendet$Katamnesen$"
                         "zuständig$Klient$Geburtsdatum$Geburtsort");
    // The case without a gap keeps an empty field, which holds the later columns in place.
    EXPECT_EQ(lines[12].substr(0, 12), "0012m(*)$1$$");
    // Two files, and a missing code that starts with 1.
    EXPECT_EQ(lines[13].substr(0, 9), "0020w$2$1");
    EXPECT_EQ(Control("L_Erg_5").Text, "1");
}

// Repeats the folder setup of the base class with the planner's mode switched on, without which
// the task rules would not run.
class PlannerTasksTest : public CaseListsTest {
protected:
    PlannerTasksTest() { PlannerTasksModeFlag = true; }
    // Looks the row up by key, so the tests do not depend on the order of the cases.
    static std::string Tasks(const char* key) { return CaseTaskTexts[CaseRowOfKey(key)]; }
    static void Run(std::vector<std::int32_t>* progress = nullptr)
    {
        // The task check needs the index and the last interviews, in this order.
        BuildCaseIndex();
        FindLastInterviewPerCase();
        CheckCaseTasks([progress](std::int32_t percent) {
            if (progress) progress->push_back(percent);
        });
    }
};

TEST_F(PlannerTasksTest, AnOldOpenCaseGetsItsTasksInOrderWithTheirJoiners)
{
    Write({.Name = "0012m0ebp.ani", .Date = "10.06.2020"});
    std::vector<std::int32_t> progress;
    Run(&progress);
    const std::string tasks = Tasks("0012m");
    // Searching backwards from position 0 can match only at the start, so this tests a prefix and
    // leaves the tasks behind it open.
    EXPECT_EQ(tasks.rfind("Befragung für 2026 fehlt = 1. Zwischenbilanz oder Beenden & Kontrollgruppe zuordnen?, "
                          "Aufnahmebogen fehlt, Therapievereinbarung, Unterlagen anfordern, Therapieplan erstellen, "
                          "Terminprotokolle fehlen, Anamnese Erstbefragung",
                          0),
              0u)
        << tasks;
    // Checked by presence only; its place in the list is not fixed here.
    EXPECT_NE(tasks.find("Fallbesprechung 2026"), std::string::npos);
    // The case has many tasks but element 0 is 1, so it does not count single tasks.
    EXPECT_EQ(CaseTaskTexts[0], "1");
    EXPECT_EQ(progress.back(), 100);
    EXPECT_EQ(StatisticsYear, 2026);
}

TEST_F(PlannerTasksTest, ALaterInterviewIsComparedWithTheOneBeforeAndJudgedByItsOwnTests)
{
    // Fills both interviews with identical answers in topics FS and H, so their agreement is
    // complete and the update tasks must appear.
    const auto caseData = [](Befragung& r) {
        for (int i = 1; i <= TopicItemCounts[TopicFS]; ++i) r.Answers[TopicFS][i] = "1";
        for (int i = 1; i <= TopicItemCounts[TopicH]; ++i) r.Answers[TopicH][i] = "2";
    };
    Write({.Name = "0012m0ebp.ani", .Date = "10.06.2025", .Fill = caseData});
    Write({.Name = "0012m1ebp.ani", .Date = "10.02.2026", .Fill = [&](Befragung& r) {
               caseData(r);
               // Answers each item of test 14 in the later interview only, leaving it open in the
               // first one.
               for (int sit = 1; sit <= TestSituationCounts[14]; ++sit)
                   for (int scale = 1; scale <= TestScaleCounts[14]; ++scale)
                       for (int item = 1; item <= TestItemCounts[14]; ++item) r.TestAnswers[14][sit][scale][item] = 1;
           }});
    Run();
    const std::string tasks = Tasks("0012m");
    EXPECT_NE(tasks.find("Angaben zum Fall aktualisieren"), std::string::npos) << tasks;
    EXPECT_NE(tasks.find("Folgende Themen in der Anamnese aktualisieren: H"), std::string::npos) << tasks;
    EXPECT_NE(tasks.find("FB PSY Erstbefragung"), std::string::npos) << tasks;
    // The answered test must not be asked for again, while the line above still expects it for the
    // first interview.
    EXPECT_EQ(tasks.find("FB PSY 1"), std::string::npos) << tasks;
    // The second interview is dated in 2026, so the task for a missing interview in that year must
    // be absent.
    EXPECT_EQ(tasks.find("Befragung für 2026 fehlt"), std::string::npos) << tasks;
}

} // namespace case_lists_test
