// The export run: its checks and range, the walk over the folder client by
// client, and what the two CSV tables hold.
#include <gtest/gtest.h>

#include <algorithm>

#include "casedata/catalogue/label_tables.h"
#include "exchange/exchange_test_fixture.h"
#include "exchange/export_run.h"
#include "exchange/export_tables.h"

namespace export_run_test {

namespace fs = std::filesystem;
using exchangetest::ExchangeTest;
using exchangetest::LinesOf;
using exchangetest::SplitCsv;

constexpr const char* Saved = "Ausgewählte Daten im Ordner \"Export\" gespeichert!";

// Gives fields.size() for a name that is not there, so callers check the result against the size
// before using it.
std::size_t IndexOf(const std::vector<std::string>& fields, const std::string& name)
{
    return static_cast<std::size_t>(std::find(fields.begin(), fields.end(), name) - fields.begin());
}

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class ExportRunTest : public ExchangeTest {};

// Covers the checks in two rounds, since an empty folder and a folder with files fail in different
// ways. The last two expectations show that the run stopped before its first step: no folder
// "Export" and the button still reads "Abbrechen".
TEST_F(ExportRunTest, EveryFailingCheckShowsItsMessageInOrderAndNothingIsWritten)
{
    // Nothing ticked, no format, an empty folder.
    RunExport();
    // Three messages and no more: the reference test is asked for only with DORAK, topics only
    // with an item box, and the empty edits become the valid range 0 to 0.
    EXPECT_EQ(ui.messages,
              (std::vector<std::string>{
                  "Wählen Sie Daten für den Export aus!", "Wählen Sie mindestens ein Exportformat aus!",
                  "Im aktuellen Verzeichnis sind keine Zelvarion-Befragungen. Bitte wechseln Sie das Verzeichnis!"}));

    // DORAK without a reference test, items without a topic, a bad range.
    Client(12, 2);
    ui.Clear();
    Tick({"CB_Item", "RB_Dorak"});
    // The folder holds interviews 0 and 1, so the upper number is first cut from 3 to 1; 5 is
    // above either.
    Range("5", "3");
    RunExport();
    EXPECT_EQ(ui.messages, (std::vector<std::string>{
                               "Wählen Sie einen Referenz-Test für DORAK aus!",
                               "Wählen Sie mindestens ein Anamnese-Thema für den Export aus!",
                               "Untere Befragungsnummer ist größer als obere Befragungsnummer - bitte geben Sie "
                               "korrekte Befragungsnummern ein!"}));
    EXPECT_FALSE(fs::exists(folder / "Export"));
    EXPECT_EQ(Dialog()["Abbrechen"].Text, "Abbrechen");
}

// Client 12 has the interviews 0, 1 and 2, so the highest number is 2. Each case is a complete
// run, which also shows that one export leaves the next one able to start.
TEST_F(ExportRunTest, TheRangeIsNormalisedAndWrittenBackIntoTheEdits)
{
    Client(12, 3);
    Tick({"CB_SYN", "RB_Zeilen"});
    struct Case {
        const char* low;
        const char* high;
        const char* shownLow;
        const char* shownHigh;
    };
    // In turn: both edits empty, an unreadable lower and a too high upper number, a negative lower
    // number, and only the upper edit empty.
    for (const Case& c : {Case{"", "", "0", "2"}, Case{"x", "99", "0", "2"}, Case{"-3", "1", "0", "1"},
                          Case{"1", "", "1", "2"}}) {
        SCOPED_TRACE(std::string(c.low) + ".." + c.high);
        ui.Clear();
        Range(c.low, c.high);
        RunExport();
        EXPECT_EQ(Dialog()["Befr_min_str"].Text, c.shownLow);
        EXPECT_EQ(Dialog()["Befr_max_str"].Text, c.shownHigh);
        EXPECT_EQ(ui.messages, std::vector<std::string>{Saved});
    }
}

// Calls the checks directly instead of the whole run, because the second file is empty and only
// its name matters here. The limit has to show both in the run state and in the edit written back.
TEST_F(ExportRunTest, InterviewCodesAbovePGiveTheHighestNumber25)
{
    Client(12, 1);
    folder.WriteFile("Aktuell/0013mqebp.ani", "");
    Tick({"CB_SYN", "RB_Zeilen"});
    TExportRunState run;
    CheckExportChoices(run);
    EXPECT_EQ(run.Highest, 25);
    EXPECT_EQ(Dialog()["Befr_max_str"].Text, "25");
}

// Three interviews give four lines with the header. The 25 fixed fields take the indexes 0 to 24,
// so the synopsis begins at 25.
TEST_F(ExportRunTest, OnlyTheCompactSynopsisGivesTheMasterFieldsAndOneFieldPerLabelledFacet)
{
    Client(12, 2);
    Client(40, 1);
    Tick({"CB_SYN", "RB_Zeilen"});
    RunExport();
    ASSERT_EQ(ui.messages, std::vector<std::string>{Saved});
    const std::vector<std::string> lines = LinesOf(Export("ZV_Export_Z.csv"));
    ASSERT_EQ(lines.size(), 4u);
    const std::vector<std::string> header = SplitCsv(lines[0]);
    ASSERT_GT(header.size(), 25u);
    EXPECT_EQ(lines[0].rfind("Befragung;Name;Geb;Gest;Alter;m_w_Kl;Gen_Kl;m_w_Th;Gen_Th;Datum;Nr_Befr;Nr_amb;Delikt;"
                             "Kontext;Methode;KG_WG_TG;Meth_Sum;Einzeltherapie;Gruppe G;Gruppe A;Familientherapie;"
                             "Sonstige;Termine;Therapiedauer;Gesamtbetreuungszeit;",
                             0),
              0u);
    EXPECT_EQ(header[24], "Gesamtbetreuungszeit");
    EXPECT_EQ(header[25], SynopsisLabels[1][1].empty() ? header[25] : SynopsisLabels[1][1]);
    // A row with a field too many or too few would shift its values under the wrong names, so each
    // row is measured against the header.
    for (std::size_t k = 1; k < lines.size(); ++k) EXPECT_EQ(SplitCsv(lines[k]).size(), header.size()) << k;
    // Compares just the first four characters, the client number; the rest of the file name is
    // taken over from the field itself.
    EXPECT_EQ(SplitCsv(lines[1])[0], "0012" + SplitCsv(lines[1])[0].substr(4));
    // Field 10 is Nr_Befr: the two rows of client 12 come in the order of their interview numbers.
    EXPECT_EQ(SplitCsv(lines[1])[10], "0");
    EXPECT_EQ(SplitCsv(lines[2])[10], "1");
    EXPECT_EQ(SplitCsv(lines[3])[0].substr(0, 4), "0040");
}

TEST_F(ExportRunTest, TheRelapseBlockStandsWithoutAnItemBoxAndTheMasterVariablesGetNoFactColumns)
{
    Client(12, 2);
    Tick({"CB_SYN", "RB_Zeilen", "CB_27"});
    RunExport();
    std::vector<std::string> header = SplitCsv(LinesOf(Export("ZV_Export_Z.csv"))[0]);
    ASSERT_GT(header.size(), 34u);
    // The nine relapse criteria follow directly on the fixed fields, at the indexes 25 to 33.
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(header[24 + static_cast<std::size_t>(k)], RelapseCriteriaLabels[k]);

    ui.Clear();
    // Ticks stay in the dialog model from one run to the next, so the choices of the first half
    // have to be taken back by hand.
    Dialog().SetChecked("CB_27", false);
    Dialog().SetChecked("CB_SYN", false);
    Tick({"CB_Item", "CB_Item_RD", "CB_28"});
    RunExport();
    ASSERT_EQ(ui.messages, std::vector<std::string>{Saved});
    const std::vector<std::string> lines = LinesOf(Export("ZV_Export_Z.csv"));
    header = SplitCsv(lines[0]);
    // The fixed fields already hold a "Termine", so the master variable of the same name gets the
    // suffix _2. A missing column would give header.size(), which the next line catches.
    const std::size_t termine = IndexOf(header, "Termine_2");   // the master variable "Termine" after the master field
    ASSERT_LT(termine, header.size());
    EXPECT_EQ(header[termine + 1], "Termine_RD");
    EXPECT_EQ(std::count_if(header.begin(), header.end(), [](const std::string& n) { return n.rfind("F_", 0) == 0; }),
              0);
    EXPECT_EQ(SplitCsv(lines[1]).size(), header.size());
}

// Leaves gaps in the interviews on purpose: the columns depend on the range 0 to 2 alone, and a
// client without one of these interviews gets empty fields in its group.
TEST_F(ExportRunTest, TheColumnTableGivesOneGroupPerNumberOfTheRangeAndOneLinePerClient)
{
    // Client 12 with interviews 0 and 2, client 40 with 1 and 2, client
    // 7 of three digits with interview 0.
    const std::vector<std::string> twelve = Client(12, 3);
    fs::remove(CurrentFolder / twelve[1]);
    const std::vector<std::string> forty = Client(40, 3);
    fs::remove(CurrentFolder / forty[0]);
    // Shortens the number to three digits in the record and in the file name alike; substr(4)
    // drops the four digits the fixture wrote.
    Client(7, 1, 5, [](Befragung& r) {
        r.ClientNumber = "007";
        r.FileName = "007" + r.FileName.substr(4);
    });
    Tick({"CB_Risiko_SB", "RB_Spalten"});
    Range("0", "2");
    RunExport();
    ASSERT_EQ(ui.messages, std::vector<std::string>{Saved});
    const std::vector<std::string> lines = LinesOf(Export("ZV_Export_S.csv"));
    // Four lines of heading, the column names and one line for each of the three clients.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "ZELVARION Datenexport vom 15.05.2024");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "Im Verzeichnis vorhandene Zelvarion-Befragungen: 5");
    EXPECT_EQ(lines[3], "");
    const std::vector<std::string> header = SplitCsv(lines[4]);
    // Makes 30 fields per interview number. With the nine client fields in front, the header has 9
    // + 3 * 30 = 99, and the groups begin at 9, 39 and 69.
    const std::size_t group = 8 + 2 * 11;   // eight interview fields, share and class of 11 scales
    ASSERT_EQ(header.size(), 9 + 3 * group);
    EXPECT_EQ(header[9], "Nr_amb_0");
    EXPECT_EQ(header[17], "R_SB_LSI-R_0");
    EXPECT_EQ(header[18], "RK_SB_LSI-R_0");
    EXPECT_EQ(header[9 + group], "Nr_amb_1");
    EXPECT_EQ(header[9 + 2 * group + 1], "Datum_2");

    // Lines in the order of the folder: 0012, 0040 and 007 ("007m" sorts last).
    const std::vector<std::string> one = SplitCsv(lines[5]);
    const std::vector<std::string> two = SplitCsv(lines[6]);
    const std::vector<std::string> three = SplitCsv(lines[7]);
    for (const auto* fields : {&one, &two, &three}) EXPECT_EQ(fields->size(), header.size());
    // Number and sex without the interview: four characters here, where a four-digit number gives
    // five.
    EXPECT_EQ(three[0], "007" + three[0].substr(3, 1));
    EXPECT_EQ(three[0].size(), 4u);
    EXPECT_EQ(one[0], twelve[0].substr(0, 5));
    EXPECT_FALSE(one[9 + 1].empty());                  // interview 0: its date
    // Interview 1 of client 12 was deleted, so the 30 fields of the middle group are empty but
    // still present.
    for (std::size_t k = 9 + group; k < 9 + 2 * group; ++k) EXPECT_EQ(one[k], "") << header[k];
    EXPECT_FALSE(one[9 + 2 * group + 1].empty());      // interview 2: its date
    // Client 40 has no interview 0: an empty master part, durations all the same.
    for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(two[k], "") << header[k];
    // The durations are taken when the client is loaded and not from slot 0, so they are filled
    // although the master fields are empty.
    EXPECT_FALSE(two[7].empty());
    EXPECT_FALSE(two[9 + group + 1].empty());
}

// Range 1 to 1 leaves out files before and after it. The row table then has a single data row,
// while the column table still gives each client a line.
TEST_F(ExportRunTest, AClientWhoseRangeEndsEarlyIsReadOnlyInRangeAndEndsAtItsLastFile)
{
    const std::vector<std::string> twelve = Client(12, 3);
    Client(40, 1);
    Tick({"CB_SYN", "RB_Zeilen"});
    Range("1", "1");
    RunExport();
    const std::vector<std::string> rows = LinesOf(Export("ZV_Export_Z.csv"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(SplitCsv(rows[1])[0], twelve[1]);

    // The case line of client 12 is written at its file 2, outside the range.
    ui.Clear();
    // The run looks at RB_Zeilen before RB_Spalten, so this tick has to release the other radio
    // for the column table to be written.
    Dialog().SetChecked("RB_Spalten", true);
    RunExport();
    const std::vector<std::string> lines = LinesOf(Export("ZV_Export_S.csv"));
    ASSERT_EQ(lines.size(), 7u);
    const std::vector<std::string> first = SplitCsv(lines[5]);
    EXPECT_EQ(first[0], twelve[1].substr(0, 5));   // the master part comes from slot 1
    EXPECT_FALSE(first[10].empty());                // Datum_1
    const std::vector<std::string> forty = SplitCsv(lines[6]);
    // Client 40 has interview 0 only, outside the range: its line is there, but the name of the
    // client and the date are empty.
    EXPECT_EQ(forty[0], "");                         // client 40 has no interview 1
    EXPECT_EQ(forty[10], "");
    // The end of the run clears every slot; a second run writes the same table.
    EXPECT_FALSE(Interviews[1].Loaded);
    const std::string table = zvtest::ReadWholeFile(Export("ZV_Export_S.csv"));
    // Left-over slots or a stale client prefix from the run before would show up as a difference
    // between the two tables.
    RunExport();
    EXPECT_EQ(zvtest::ReadWholeFile(Export("ZV_Export_S.csv")), table);
    EXPECT_EQ(Dialog()["Abbrechen"].Text, "Beenden");
    EXPECT_EQ(DatenexportModel().Progress, 100);
    // Files out of range count as well: three of client 12 and one of client 40.
    EXPECT_EQ(Dialog()["Info"].Text, "4 von 4");
}

// A name with a character the code page of the tables does not hold reads
// "?" there; the end message names its client, once, in both tables.
TEST_F(ExportRunTest, TheEndMessageNamesTheClientsWhoseNamesLostCharacters)
{
    // The letters ı and ş are missing from code page 1252, while the ü and ö of the second client
    // are in it. Client 12 has two interviews, so a notice per file instead of per client would
    // name it twice.
    const std::vector<std::string> twelve = Client(12, 2, 5, [](Befragung& r) {
        r.Surname = "Yılmaz";
        r.FirstName = "Ayşe";
    });
    Client(40, 1, 5, [](Befragung& r) {
        r.Surname = "Müller";
        r.FirstName = "Jörg";
    });
    const std::string notice = std::string(Saved) +
                               "\n\nIn den Namen folgender Klienten stehen Zeichen, die der Zeichensatz der Exportdatei "
                               "nicht kennt; in der Datei steht an ihrer Stelle ein \"?\":\n   - " +
                               twelve[0].substr(0, 5) + ": Yılmaz, Ayşe";
    for (const char* format : {"RB_Zeilen", "RB_Spalten"}) {
        SCOPED_TRACE(format);
        ui.Clear();
        // Ticking one format after the other switches the radio, so the second pass writes the
        // column table.
        Tick({"CB_SYN", format});
        RunExport();
        EXPECT_EQ(ui.messages, std::vector<std::string>{notice});
    }
    const std::vector<std::string> rows = LinesOf(Export("ZV_Export_Z.csv"));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(SplitCsv(rows[1])[1], "Y?lmaz, Ay?e");
    EXPECT_EQ(SplitCsv(rows[3])[1], "Müller, Jörg");

    // Names the code page holds: the message alone.
    fs::remove_all(CurrentFolder);
    fs::create_directories(CurrentFolder);
    Client(40, 1);
    ui.Clear();
    RunExport();
    EXPECT_EQ(ui.messages, std::vector<std::string>{Saved});
}

// Two ways for the write to fail: the target folder cannot be created, or the finished table
// cannot take its name. In both the failure must be the single message, and what stood in the way
// must be left as it was.
TEST_F(ExportRunTest, AFailedWriteIsReportedAndNeverAsSuccess)
{
    Client(12, 1);
    Tick({"CB_SYN", "RB_Zeilen"});
    // A file where the folder "Export" should be.
    folder.WriteFile("Export", "kein Ordner");
    RunExport();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("ZV_Export_Z.csv"), std::string::npos);
    EXPECT_NE(ui.messages[0].find("konnte nicht angelegt werden"), std::string::npos);
    EXPECT_EQ(folder.ReadFile("Export"), "kein Ordner");

    // A folder where the table should be: the rename fails.
    fs::remove(folder / "Export");
    // The subfolder keeps the blocking folder from being empty, so it cannot simply be replaced,
    // and its survival can be checked afterwards.
    fs::create_directories(Export("ZV_Export_Z.csv") / "belegt");
    ui.Clear();
    RunExport();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("ZV_Export_Z.csv: Die Datei konnte nicht gespeichert werden"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(Export("ZV_Export_Z.csv") / "belegt"));
}

TEST_F(ExportRunTest, InArchiveModeTheTablesCarryArchivInTheirNames)
{
    fs::create_directories(folder / "Archiv");
    // Set before Client writes its file, so that the interview lands in the archive folder.
    CurrentFolder = folder / "Archiv";
    ArchiveModeFlag = true;
    Client(12, 1);
    Tick({"CB_SYN", "RB_Spalten"});
    RunExport();
    EXPECT_TRUE(fs::exists(Export("ZV_Export_S_Archiv.csv")));
}

// The separator is the semicolon, so "1,5" stays bare. A quote inside a field is doubled and the
// field quoted, and a lone blank or an empty field is left as it is.
TEST(CsvField, OnlyFieldsWithSeparatorQuoteOrLineBreakAreQuoted)
{
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c : {Case{"Meier", "Meier"}, Case{"Meier; Schulz", "\"Meier; Schulz\""},
                          Case{"Der \"Kleine\"", "\"Der \"\"Kleine\"\"\""}, Case{"a\r\nb", "\"a\r\nb\""},
                          Case{"", ""}, Case{" ", " "}, Case{"1,5", "1,5"}}) {
        // A fresh line for each case, because AppendCsvField adds to what the string already
        // holds.
        std::string line;
        AppendCsvField(line, c.in);
        EXPECT_EQ(line, c.out) << c.in;
    }
}

// A suffix must not collide with a name that occurs later in the list: the second "Termine" skips
// _2, which the fourth entry already has, and becomes _3, and the next one _4. "Alter" has no such
// clash and gets _2.
TEST(CsvField, RepeatedNamesBecomeUnique)
{
    std::vector<std::string> names = {"Termine", "Alter", "Termine", "Termine_2", "Termine", "Alter"};
    MakeColumnNamesUnique(names);
    EXPECT_EQ(names, (std::vector<std::string>{"Termine", "Alter", "Termine_3", "Termine_2", "Termine_4", "Alter_2"}));
}

} // namespace export_run_test
