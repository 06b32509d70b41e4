/*
 * Runs WriteCompletenessProtocol on small folders of case files and checks the saved document, the
 * controls of the batch window and the messages shown. Expected averages are mostly worked out
 * from the cells of the written rows, so the tests depend on column positions and not on how many
 * items the catalogue holds. The cases are a stale file count, archive mode, a failed write and an
 * empty folder.
 */
#include "lists/completeness_protocol.h"

#include <gtest/gtest.h>

#include "casedata/model/case_tables.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "lists/batch_tools.h"
#include "lists/lists_test_fixture.h"

namespace completeness_protocol_test {

namespace fs = std::filesystem;
using liststest::ListsTest;

// The cells of a "$" row, without the blanks around them.
std::vector<std::string> Cells(const std::string& row)
{
    // Empty pieces are kept, so "a $$ b" gives three cells and the column numbers used below stay
    // true to the row.
    std::vector<std::string> cells;
    std::size_t from = 0;
    while (true) {
        const std::size_t end = row.find('$', from);
        std::string cell = row.substr(from, end == std::string::npos ? std::string::npos : end - from);
        while (!cell.empty() && cell.front() == ' ') cell.erase(0, 1);
        while (!cell.empty() && cell.back() == ' ') cell.pop_back();
        cells.push_back(cell);
        // Tested after the push, so the text behind the last "$" is a cell too.
        if (end == std::string::npos) return cells;
        from = end + 1;
    }
}

class CompletenessTest : public ListsTest {
protected:
    // A first interview with three appointment protocols and two plan rows,
    // a later interview with part of the course topic, a second client's
    // first interview with nothing.
    void ThreeFiles(const std::string& sub = "Aktuell")
    {
        Write({.Name = "0012m0ebp.ani",
               .Fill =
                   [](Befragung& r) {
                       for (int i = 1; i <= 14; ++i) r.Answers[1][i] = "1";
                       // Equals the number of plan rows filled below; the document is expected to
                       // report it as "02".
                       TherapyPlan[2][0] = "2";
                       for (int row = 1; row <= 2; ++row)
                           for (int c = 1; c <= 6; ++c) TherapyPlan[c][row] = "Ziel " + std::to_string(row);
                       AppointmentProtocolCount = 3;
                       for (int n = 1; n <= 3; ++n) {
                           AppointmentProtocols[0][n] = "0" + std::to_string(n) + ".02.2021";
                           AppointmentProtocols[1][n] = "1";
                       }
                   }},
              sub);
        Write({.Name = "0012m1ebp.ani",
               .Date = "10.12.2020",
               .Fill = [](Befragung& r) {
                   // Topic 21 is the course topic, so this interview alone supplies the course
                   // average.
                   for (int i = 1; i <= 20; ++i) r.Answers[21][i] = "1";
               }},
              sub);
        // Without a Fill this file is the baseline that the first file's anamnesis cell is
        // compared with.
        Write({.Name = "0020w0ebp.ani", .Surname = "Beispiel, Anna"}, sub);
    }
    static fs::path Document(const std::string& name) { return StartFolder / "Statistiken" / name; }
};

TEST_F(CompletenessTest, OneRowPerFileAndTheAveragesOfTheFilesRead)
{
    ThreeFiles();
    // The count of the set-up is stale (two files went since): the
    // averages still divide by the files read.
    WriteCompletenessProtocol(5);
    const auto lines = Lines(Document("ZV_Vollstaendigkeit.doc"));
    // Five lines up to the header row, three data rows, a blank line, two lines of text and eight
    // averages make 19.
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines[0], "ZELVARION Vollständigkeitsprüfung - Protokoll vom " + TodayText);
    EXPECT_EQ(lines[2], "Im Verzeichnis vorhandene Zelvarion-Befragungen: 5");
    EXPECT_EQ(lines[4], CompletenessHeaderRow());

    const auto first = Cells(lines[5]);
    const auto later = Cells(lines[6]);
    const auto other = Cells(lines[7]);
    EXPECT_EQ(first[0], "0012m0ebp.ani");
    EXPECT_EQ(first[1], "Muster, Erika");
    EXPECT_EQ(first[2], "Dr. Brenner");
    EXPECT_EQ(first[3], "03");   // protocols
    EXPECT_EQ(first[6], "02");   // plan rows
    EXPECT_EQ(later[0], "0012m1ebp.ani");
    EXPECT_EQ(later[3], "00");
    EXPECT_EQ(other[0], "0020w0ebp.ani");
    EXPECT_EQ(other[1], "Beispiel, Anna");
    EXPECT_NE(first[4], other[4]);   // the answered topic counts

    EXPECT_EQ(lines[9], "Im Verzeichnis geprüfte Zelvarion-Befragungen: 3");
    EXPECT_EQ(lines[10], "Vollständigkeit:");
    // Repeats the rounding of the program on the printed cells; dividing by 3 and not by the 5
    // passed in is the point of the check.
    const auto average = [&](int column) {
        const double sum = std::stod(first[column]) + std::stod(later[column]) + std::stod(other[column]);
        return std::to_string(static_cast<int>(std::nearbyint(sum / 3))) + "%";
    };
    EXPECT_EQ(lines[11], "- Anamnese:         " + average(4));
    // One of three files has protocols, and one has a plan: 100 / 3 rounds to 33.
    EXPECT_EQ(lines[17], "- Terminprotokolle: 33%");
    EXPECT_EQ(lines[18], "- Therapiepläne:    33%");
    // The course topic counts only in later interviews.
    EXPECT_NE(later[8], "000");
    // With a single later interview the average is that cell itself; stoi drops the padding, which
    // the average lines do not have.
    EXPECT_EQ(lines[14], "- Therapieverläufe: " + std::to_string(std::stoi(later[8])) + "%");

    EXPECT_EQ(Control("L_Erg_1").Text, average(4));
    EXPECT_EQ(Control("L_Erg_4").Text, std::to_string(std::stoi(later[8])) + "%");
    EXPECT_EQ(Control("L_Erg_7").Text, "33%");
    EXPECT_EQ(Control("Info_Anzeige").Text, "Ergebnisse im Ordner \"Statistiken\" gespeichert:");
    EXPECT_EQ(Control("Abbrechen").Text, "Beenden");
    // Progress goes by the three files found; measured against the count of 5 it would end at 60.
    EXPECT_EQ(Model().Progress, 100);
    // The document is built with CR LF, but the memo is expected to hold bare line feeds.
    EXPECT_EQ(Model().Results.substr(0, lines[0].size() + 1), lines[0] + "\n");
    EXPECT_EQ(Model().Results.find('\r'), std::string::npos);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CompletenessTest, TheArchiveHasItsOwnDocumentAndAFailedWriteIsReported)
{
    ThreeFiles("Archiv");
    // The flag decides the "_Archiv" in the document's name, while the document still goes below
    // StartFolder and not into the archive folder.
    ArchiveModeFlag = true;
    CurrentFolder = Folder("Archiv");
    WriteCompletenessProtocol(3);
    EXPECT_EQ(Lines(Document("ZV_Vollstaendigkeit_Archiv.doc")).size(), 19u);
    EXPECT_FALSE(fs::exists(Document("ZV_Vollstaendigkeit.doc")));

    // A file where the folder "Statistiken" belongs: nothing is written, the
    // window says so and shows no document.
    fs::remove_all(StartFolder / "Statistiken");
    // The temporary stream is closed at the end of this statement, so the file is in place before
    // the protocol runs again.
    std::ofstream(StartFolder / "Statistiken") << "kein Ordner";
    WriteCompletenessProtocol(3);
    // Messages add up over the whole test, so exactly one also shows that the first, successful
    // run gave none.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("Statistiken"), std::string::npos);
    EXPECT_EQ(Control("Info_Anzeige").Text, "Das Protokoll konnte nicht gespeichert werden!");
    // The first run had filled the memo, so an empty one proves that the failure cleared it.
    EXPECT_EQ(Model().Results, "");
}

TEST_F(CompletenessTest, AFolderEmptiedSinceTheSetUpGivesTheMessageAndNoDocument)
{
    WriteCompletenessProtocol(2);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Keine Zelvarion Befragungen im Verzeichnis!"});
    // The early return comes before the folder would be created, so not even an empty
    // "Statistiken" is left behind.
    EXPECT_FALSE(fs::exists(StartFolder / "Statistiken"));
}

} // namespace completeness_protocol_test
