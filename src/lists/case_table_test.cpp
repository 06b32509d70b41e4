/*
 * Runs the index, the header scans and the case checks against small sets of files written into
 * the fixture's folder and compares the resulting rows. Build puts the three table operations in
 * the order they need, and Rows copies the outcome into plain values that can be kept while the
 * table is cleared and filled again. The later tests add the conflict, interview number and task
 * checks, which work on the table that Build left behind.
 */
#include "lists/case_table.h"

#include <gtest/gtest.h>

#include "casedata/casefile/case_folder.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "lists/case_checks.h"
#include "lists/case_headers.h"
#include "lists/lists_test_fixture.h"

namespace case_table_test {

namespace fs = std::filesystem;
using liststest::ListsTest;

// The defaulted comparison lets whole vectors be compared, so an extra, absent or misplaced row
// fails the test as well as a wrong column.
struct TRow {
    std::string Key;
    std::int32_t Files;
    std::int32_t Last;
    bool Active;
    bool operator==(const TRow&) const = default;
};

// GoogleTest prints this form when a comparison fails, for instance 0012m 2 1 aktiv.
std::ostream& operator<<(std::ostream& out, const TRow& r)
{
    return out << r.Key << " " << r.Files << " " << r.Last << (r.Active ? " aktiv" : "");
}

class CaseTableTest : public ListsTest {
protected:
    // The index looks in CurrentFolder, so it has to point to the fixture's folder before a test
    // builds anything.
    CaseTableTest() { CurrentFolder = Folder(); }
    static std::vector<TRow> Rows()
    {
        std::vector<TRow> rows;
        for (std::int32_t k = 1; k <= CaseCount; ++k)
            rows.push_back({CaseKeys[k], CaseFileCounts[k], LastInterviewNumbers[k], CaseActiveFlags[k]});
        return rows;
    }
    static void Build()
    {
        BuildCaseIndex();
        FindLastInterviewPerCase();
        MarkActiveCases();
    }
    // A folder with the odd names the index meets ("readme.ani" is read as
    // the case "read").
    void OddFolder()
    {
        WriteFiles({{.Name = "0012m0egb.ani", .Active = true},
                    {.Name = "0012m1egb.ani"},
                    {.Name = "0013w0abh.ani"},
                    {.Name = "012m0ebp.ani"},
                    {.Name = "0009m1ebp.ani"},   // no first interview: not active
                    {.Name = "0014m0egb.ani", .Active = true},
                    {.Name = "0014m1egb.ani"},
                    {.Name = "0015w0ebp.ani"},
                    {.Name = "0015w1ebp.ani"},
                    {.Name = "0015w3ebp.ani"}});
        // The upper-case name has to land in the same row as 0014m1egb.ani, and the active flag of
        // that row can come only from finding this file again by its lower-case key.
        fs::rename(Folder() / "0014m0egb.ani", Folder() / "0014M0EGB.ani");
        std::ofstream(Folder() / "readme.ani") << "Hinweise\r\n";
        std::ofstream(Folder() / "notes.ani") << "Notizen\r\n";
        std::ofstream(Folder() / "0016w0ebp.txt") << "kein Fall\r\n";
    }
};

TEST_F(CaseTableTest, TheIndexHasOneSortedRowPerCaseWithItsFilesLastInterviewAndState)
{
    OddFolder();
    Build();
    // Sorting is byte-wise, so 012m follows 0015w and read comes last. The last interview of 0015w
    // is 3 although number 2 is absent, since the highest number is taken and not the count of
    // files.
    EXPECT_EQ(Rows(), (std::vector<TRow>{{"0009m", 1, 1, false},
                                         {"0012m", 2, 1, true},
                                         {"0013w", 1, 0, false},
                                         {"0014m", 2, 1, true},
                                         {"0015w", 3, 3, false},
                                         {"012m", 1, 0, false},
                                         {"read", 1, 0, false}}));
    EXPECT_EQ(ActiveCaseCount, 2);
    EXPECT_EQ(CaseRowOfKey("0014m"), 4);
    EXPECT_EQ(CaseRowOfKey("0099m"), 0);
    EXPECT_EQ(CaseKeys[8], "");
}

TEST_F(CaseTableTest, OneRunReadsEachHeaderOnceAndFindsWhatSeparateReadsFind)
{
    OddFolder();
    Build();
    // Rows returns copies, so this result outlives the ClearCaseTable below.
    const auto separate = Rows();
    ClearCaseTable();
    {
        const TCaseListRun run;
        EXPECT_TRUE(CaseHeaderCacheActive());
        // The runs opened inside Build nest in this one, and the rows must not differ from those
        // of separate runs.
        Build();
        EXPECT_EQ(Rows(), separate);
        // A header read again inside the run comes back as read first.
        ASSERT_TRUE(ReadCaseHeaderOnce("0015w3ebp.ani"));
        const std::string number = CurrentInterviewNumberText;
        // Wiping the globals proves that the second call fills them again and does not just leave
        // the old values.
        ClearCurrentCaseData();
        ASSERT_TRUE(ReadCaseHeaderOnce("0015w3ebp.ani"));
        EXPECT_EQ(CurrentInterviewNumberText, number);
        EXPECT_EQ(CurrentSurname, "Muster, Erika");
        ReadCaseHeaderOnce("notes.ani");
        EXPECT_TRUE(NotACaseFileFlag);
        EXPECT_FALSE(ReadCaseHeaderOnce("fehlt.ani"));
        EXPECT_TRUE(NotACaseFileFlag);
    }
    EXPECT_FALSE(CaseHeaderCacheActive());
}

TEST_F(CaseTableTest, AFolderWithoutCasesGivesTheMessageAndNoRow)
{
    std::ofstream(Folder() / "notes.ani") << "Notizen\r\n";
    Build();
    EXPECT_EQ(CaseCount, 0);
    // Exactly one message is expected: the two header scans have no rows to visit and add none.
    EXPECT_EQ(ui.messages, std::vector<std::string>{NoCasesMessage});
}

TEST_F(CaseTableTest, KeysAreMatchedLiterally)
{
    // A key with a wildcard character matches only its own files.
    Write({.Name = "0012m0ebp.ani"});
    // Read as a pattern, 0?12m would also cover 0012m. It becomes row 2 because ? sorts after 0.
    std::ofstream(Folder() / "0?12m0ebp.ani") << "Notizen\r\n";
    BuildCaseIndex();
    ASSERT_EQ(CaseCount, 2);
    EXPECT_EQ(CaseKeys[1], "0012m");
    EXPECT_EQ(CaseKeys[2], "0?12m");
    EXPECT_EQ(CaseFileCounts[1], 1);
    EXPECT_EQ(CaseFileCounts[2], 1);
    EXPECT_EQ(CaseInterviewMask("0012m", 11).substr(0, 6), "0012mb");
}

TEST_F(CaseTableTest, ClientsUnderTwoNumbersAndDoubledOrMissingInterviews)
{
    WriteFiles({
        {.Name = "0012m0ebp.ani"},
        {.Name = "0012m1ebp.ani", .Date = "10.12.2020"},
        {.Name = "0012m1gbp.ani", .Date = "11.12.2020"},   // number 1 twice
        {.Name = "0012m3ebp.ani", .Date = "10.06.2021"},   // number 2 missing
        {.Name = "0020w0ebp.ani", .Surname = "Beispiel, Anna"},
        {.Name = "0020w1zbp.ani", .Surname = "Beispiel, Anna"},
        {.Name = "0020w2zbp.ani", .Surname = "Beispiel, Anna"},   // two terminations
        {.Name = "0031m0ebp.ani"},                                 // the client of 0012m again
        {.Name = "0040m0ebp.ani", .BirthDate = "16.03.1980"},     // same name, other birth date
    });
    Build();
    CheckClientNumberConflicts();
    CheckInterviewNumbers();
    const auto row = [](const char* key) { return CaseRowOfKey(key); };
    EXPECT_EQ(ClientNumberConflicts[row("0012m")], "0031m");
    EXPECT_EQ(ClientNumberConflicts[row("0031m")], "0012m");
    EXPECT_EQ(ClientNumberConflicts[row("0040m")], "");
    // Two rows carry a conflict, yet the pair adds up to one in the summary element.
    EXPECT_EQ(ClientNumberConflicts[0], "1");
    EXPECT_EQ(DuplicateInterviewCodes[row("0012m")], "1");
    EXPECT_EQ(MissingInterviewCodes[row("0012m")], "2");
    EXPECT_EQ(MultipleTerminationTexts[row("0020w")], "2x");
    EXPECT_EQ(MultipleTerminationTexts[row("0012m")], "");
    EXPECT_EQ(DuplicateInterviewCodes[0], "1");
    EXPECT_EQ(MissingInterviewCodes[0], "1");
    EXPECT_EQ(MultipleTerminationTexts[0], "1");
}

TEST_F(CaseTableTest, EachCaseGetsItsBeginningEndTherapistAndFollowUps)
{
    WriteFiles({
        {.Name = "0012m0ebp.ani", .Date = "10.06.2020", .Therapist = "Dr. Brenner"},
        {.Name = "0012m1zbp.ani", .Date = "15.03.2022", .Therapist = "Frau Lind"},
        {.Name = "0012m2nbp.ani", .Date = "20.03.2023", .Therapist = "Frau Lind"},
        {.Name = "0020w1ebp.ani", .Date = "10.12.2020"},   // no first interview
        {.Name = "0031m0ebp.ani", .Date = "01.02.2021"},
        {.Name = "0031m1nbp.ani", .Date = "05.04.2023"},   // follow-up without termination
    });
    Build();
    CheckCaseTasks();
    const std::int32_t a = CaseRowOfKey("0012m"), b = CaseRowOfKey("0020w"), c = CaseRowOfKey("0031m");
    EXPECT_EQ(CaseFirstInterviewTexts[a], "0ebp vom 10.06.2020 (zuständig: Dr. Brenner)");
    EXPECT_EQ(CaseLastInterviewTexts[a], "2nbp vom 20.03.2023");
    EXPECT_EQ(CaseLastTherapists[a], "Frau Lind");
    EXPECT_EQ(CaseTerminationTexts[a], "2022-03");
    EXPECT_EQ(CaseFollowUpCounts[a], 1);
    // An empty text is right here because the replacement for cases without tasks belongs to
    // planner mode.
    EXPECT_EQ(CaseTaskTexts[a], "");

    EXPECT_EQ(CaseFirstInterviewTexts[b], "10.12.2020 ??");
    EXPECT_EQ(CaseTaskTexts[b], "Erstbefragung fehlt!");
    EXPECT_EQ(CaseFollowUpCounts[b], 0);

    EXPECT_EQ(CaseLastInterviewTexts[c], "1nbp vom 05.04.2023");
    EXPECT_EQ(CaseTerminationTexts[c], "2022-04 ??");
    EXPECT_EQ(CaseTaskTexts[c], "Beendigung fehlt");
    // The case check empties the current case at its end but must leave the table standing.
    EXPECT_EQ(CaseCount, 3);
}

} // namespace case_table_test
