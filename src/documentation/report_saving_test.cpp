/*
 * Runs the saving of reports against a temporary start folder and compares the files, the counters
 * in memory, the stored first interview and the messages shown. A case makes up interviews in
 * their slots, sets the counters, picks an addressee so that the text is built, and then saves.
 * Messages are cleared after the preparation, so that the later comparisons see only what saving
 * itself reported.
 */
#include "documentation/report_saving.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "casedata/casefile/casefile_writer.h"
#include "casedata/model/run_state.h"
#include "documentation/report_test_fixture.h"
#include "zvtest/temp_start_folder.h"

namespace {

namespace fs = std::filesystem;
using reporttest::ReportTest;

constexpr const char* kSaved = "gespeichert!";
// Compared as a whole, so the wording has to match the program's message exactly, including the
// word "Berichtzahl" that the saving code passes in.
constexpr const char* kNoFirst =
    "Erstbefragung fehlt: Berichtzahl kann nicht gespeichert werden -> Kopieren Sie zunächst die Erstbefragung ins "
    "Verzeichnis oder legen Sie die Erstbefragung neu an!";

class ReportSavingTest : public ReportTest {
protected:
    // Fills the table from entry 0 on: the total first, then addressees 1 to 5. Entries beyond the
    // list keep their values.
    static void Counters(std::initializer_list<std::int32_t> values)
    {
        int i = 0;
        for (std::int32_t v : values) ReportCounters[i++] = v;
    }
    // Chooses the addressee and builds the text as a click on it does.
    static void Choose(int addressee)
    {
        // The click alone does not check the button here, so the model is set first and the click
        // handler then finds the choice in place.
        BerichtModel().SetChecked("RB_" + std::to_string(addressee), true);
        ReportWindowClick("RB_" + std::to_string(addressee));
    }
    std::string FirstFile() const { return folder.ReadFile("Aktuell/0042w0ebp.ani"); }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
    bool AnySaved() const
    {
        for (const std::string& m : ui.messages)
            if (Has(m, kSaved)) return true;
        return false;
    }
};

TEST_F(ReportSavingTest, NoAddresseeAndNothingNewAreRefused)
{
    MakeInterview(0, "0042w0ebp.ani");
    // A text is built without an addressee, so the refusal below can only come from the missing
    // addressee and not from a missing text.
    BerichtModel().SetChecked("CB_Setting", true);
    ReportWindowClick("CB_Setting");
    ASSERT_TRUE(fs::exists(CurrentFolder / "Bericht.tmp"));
    EXPECT_FALSE(SaveReport());
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Bitte wählen Sie einen Adressaten aus!"});

    Choose(1);
    ASSERT_TRUE(SaveReport());
    ui.Clear();
    // The first save moved the text away. The second one, this time through the button's handler,
    // finds none and must leave the total at 1.
    bericht::SpeichernClick();
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Im Bericht wurde kein Textbaustein hinzugefügt oder herausgenommen!"});
    EXPECT_EQ(ReportCounters[0], 1);
}

TEST_F(ReportSavingTest, ThirdReportIsFiledUnchangedAndCounted)
{
    MakeInterview(0, "0042w0ebp.ani");
    // Two reports so far, one each for addressees 2 and 5, so the next one is number 3.
    Counters({2, 0, 1, 0, 0, 1});
    Choose(2);
    EXPECT_EQ(ReportWindowCaption, "ZELVARION Bericht 3");
    // Read before saving, because the move takes the file out of the current folder.
    const std::string built = folder.ReadFile("Aktuell/Bericht.tmp");
    ASSERT_FALSE(built.empty());
    ui.Clear();

    ASSERT_TRUE(SaveReport());
    EXPECT_EQ(folder.ReadFile("Berichte/0042w_Bericht_03.doc"), built);
    EXPECT_FALSE(fs::exists(CurrentFolder / "Bericht.tmp"));
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Im Ordner \"Berichte\" unter \"0042w_Bericht_03.doc\" gespeichert!"});
    const std::string stored = FirstFile();
    EXPECT_TRUE(Has(stored, "Bericht_0: 3\r\n")) << stored.substr(stored.find("Berichte:"));
    EXPECT_TRUE(Has(stored, "Bericht_2: 2\r\n"));
    EXPECT_TRUE(Has(stored, "Bericht_5: 1\r\n"));
    EXPECT_EQ(ReportCounters[4], 0);

    // A second save in the same session must go on from the raised counters: the total goes from 3
    // to 4 and addressee 4 from 0 to 1, while addressee 2 stays at 2.
    Choose(4);
    EXPECT_EQ(ReportWindowCaption, "ZELVARION Bericht 4");
    ASSERT_TRUE(SaveReport());
    EXPECT_EQ(ReportCounters[0], 4);
    EXPECT_EQ(ReportCounters[2], 2);
    EXPECT_EQ(ReportCounters[4], 1);
    EXPECT_TRUE(fs::exists(folder / "Berichte/0042w_Bericht_04.doc"));
}

TEST_F(ReportSavingTest, ExistingReportIsNeverReplacedAndNothingIsCounted)
{
    MakeInterview(0, "0042w0ebp.ani");
    Counters({2, 0, 1, 0, 0, 1});
    // With a total of 2 the next name is number 03, so this file occupies exactly the target of
    // the move.
    folder.WriteFile("Berichte/0042w_Bericht_03.doc", "der alte Bericht");
    Choose(2);
    ui.Clear();

    EXPECT_FALSE(SaveReport());
    EXPECT_EQ(folder.ReadFile("Berichte/0042w_Bericht_03.doc"), "der alte Bericht");
    EXPECT_TRUE(fs::exists(CurrentFolder / "Bericht.tmp"));
    EXPECT_FALSE(AnySaved());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(Has(ui.messages[0], "\"0042w_Bericht_03.doc\"")) << ui.messages[0];
    // Raising comes after the move, so a refused move leaves both the total and the addressee's
    // counter untouched.
    EXPECT_EQ(ReportCounters[0], 2);
    EXPECT_EQ(ReportCounters[2], 1);
    EXPECT_FALSE(fs::exists(CurrentFolder / "0042w0ebp.ani"));   // nothing written
}

TEST_F(ReportSavingTest, CountersComeFromTheFirstInterviewFile)
{
    // The first interview on disk with 5 reports, not in its slot.
    Befragung& first = MakeInterview(0, "0042w0ebp.ani");
    Counters({5, 1, 1, 1, 1, 1});
    // The file is written while the counters hold 5; then slot and counters are emptied. A report
    // number 6 can therefore only come from the file on disk.
    ASSERT_TRUE(WriteInterviewFile(first));
    ClearCaseRecord(first);
    Counters({0, 0, 0, 0, 0, 0});
    MakeInterview(1, "0042w1ebp.ani");
    Choose(3);
    ui.Clear();

    ASSERT_TRUE(SaveReport());
    EXPECT_TRUE(Interviews[0].Loaded);
    EXPECT_TRUE(fs::exists(folder / "Berichte/0042w_Bericht_06.doc"));
    EXPECT_TRUE(Has(FirstFile(), "Bericht_0: 6\r\n"));
    EXPECT_TRUE(Has(FirstFile(), "Bericht_3: 2\r\n"));
}

TEST_F(ReportSavingTest, WithoutFirstInterviewTheReportIsFiledButNotCounted)
{
    MakeInterview(1, "0042w1ebp.ani");
    Choose(5);
    ui.Clear();

    EXPECT_TRUE(SaveReport());
    EXPECT_TRUE(fs::exists(folder / "Berichte/0042w_Bericht_01.doc"));
    // The order matters: the counters are stored before the success message is shown, so the
    // complaint about the first interview comes first.
    EXPECT_EQ(ui.messages,
              (std::vector<std::string>{kNoFirst, "Im Ordner \"Berichte\" unter \"0042w_Bericht_01.doc\" gespeichert!"}));
    EXPECT_EQ(ReportCounters[0], 1);   // raised in memory only
    EXPECT_FALSE(fs::exists(CurrentFolder / "0042w0ebp.ani"));
}

TEST_F(ReportSavingTest, CounterWithoutNumberCountsFromZero)
{
    MakeInterview(0, "0042w0ebp.ani");
    // Both entries that the save raises hold no number: each is set to 0 and then raised, which
    // gives 1 and report number 01.
    Counters({MissingValue, MissingValue, 0, 0, 0, 0});
    Choose(1);
    EXPECT_EQ(ReportWindowCaption, "ZELVARION Bericht 1");
    ASSERT_TRUE(SaveReport());
    EXPECT_TRUE(fs::exists(folder / "Berichte/0042w_Bericht_01.doc"));
    EXPECT_EQ(ReportCounters[0], 1);
    EXPECT_EQ(ReportCounters[1], 1);
}

TEST_F(ReportSavingTest, FileNames)
{
    Befragung& four = MakeInterview(0, "0123m0ebp.ani");
    EXPECT_EQ(ReportFileName(four, 1), "0123m_Bericht_01.doc");
    EXPECT_EQ(ReportFileName(four, 9), "0123m_Bericht_09.doc");
    // The leading zero is added only below 10, so 10 and 100 keep their own digits.
    EXPECT_EQ(ReportFileName(four, 10), "0123m_Bericht_10.doc");
    EXPECT_EQ(ReportFileName(four, 100), "0123m_Bericht_100.doc");
    Befragung& three = MakeInterview(1, "123m1ebp.ani");
    // The prefix "ZV_" depends on this length, so the precondition is checked before the name.
    ASSERT_EQ(three.ClientNumberLength, 3);
    EXPECT_EQ(ReportFileName(three, 1), "ZV_123m_Bericht_01.doc");
}

} // namespace
