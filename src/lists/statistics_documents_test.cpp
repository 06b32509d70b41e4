// The four documents of a statistics run: whole documents against golden
// files, the parts of several column runs, the criminality option, single
// cells of the appointment list, and a document that cannot be written.
// Set ZV_UPDATE_GOLDEN=1 to write the golden files anew after a deliberate
// change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "lists/statistics_test_fixture.h"
#include "zvtest/temp_start_folder.h"

namespace statistics_documents_test {

using namespace statisticstest;

// Supplies the case files and two ways to check a written document: as a whole against a golden
// file, or line by line.
class StatisticsDocuments : public StatisticsTest {
protected:
    // Four cases: an ambulant one with two appointments, a stationary one
    // with a case conference and an entry without setting, one that ended
    // and one without first interview.
    void WriteFourCases()
    {
        // The first session fills the optional parts of an appointment line: a companion in cell
        // 7, two functions in 9, both topic groups in 11..15, and impression codes 1, -1 and 0 for
        // the three ways a pair is worded. Cell 43 holds the last pair. The second session has
        // participation "0", which brings in the case's own therapist.
        auto first = Interview("0101m0ebp.ani", "10.01.2025", {{FS, 10, "2"}},
                               {Session("12.02.2026", {{7, "Partnerin"},
                                                       {9, "03"},
                                                       {10, "Frau Kern"},
                                                       {11, "Arbeit"},
                                                       {12, "Wohnung"},
                                                       {14, "Bewerbung"},
                                                       {15, "Besichtigung"},
                                                       {18, "1"},
                                                       {19, "-1"},
                                                       {20, "0"},
                                                       {25, " 2 a f"},
                                                       {27, "Umzug"},
                                                       {28, "1"},
                                                       {29, "-1"},
                                                       {43, "1"}}),
                                Session("19.02.2026", {{6, "0"}, {26, "3"}})});
        first.Surname = "Berger, Anton";
        // The one case marked active, which gives N=1 in the active column.
        first.Active = true;
        auto stationary =
            Interview("0102w0ehs.ani", "03.03.2026", {{FS, 3, "2"}},
                      {Session("04.03.2026", {{2, "h"}, {3, "Klinik Nord"}, {4, "i"}, {5, "0"}, {8, "2"},
                                              {9, "01"}, {26, "4"}}),
                       Session("05.03.2026", {{2, ""}, {26, "5"}})},
                      "s");
        stationary.Surname = "Adler, Berta";
        auto ended = Interview("0103d0ebp.ani", "01.04.2024");
        ended.Surname = "Claus, Dana";
        auto end = Interview("0103d1zbp.ani", "01.10.2025", {{T, 8, "2"}});
        end.Surname = "Claus, Dana";
        // The original Fill is kept and run first, so the contact data is added to the interview
        // rather than replacing its content.
        auto inner = end.Fill;
        end.Fill = [inner](Befragung& r) {
            inner(r);
            r.Address = "Lindenweg 4, 12345 Nordstadt";
            r.Phone = "0123 45678";
            r.EMail = "dana@example.org";
        };
        auto later = Interview("0101m1ebp.ani", "15.02.2026", {{FS, 10, "1"}, {KE, 4, "1", "1"}});
        later.Surname = "Berger, Anton";
        // No file with 0 after the sex letter exists for 0104, which makes it the case without a
        // first interview.
        auto withoutFirst = Interview("0104m1ebp.ani", "20.01.2026");
        withoutFirst.Surname = "Dorn, Emil";
        // Six files but four cases: 0101 and 0103 have two interviews each.
        WriteFiles({first, later, stationary, ended, end, withoutFirst});
    }

    static void ExpectGolden(TStatisticsDocument document, const std::string& goldenName)
    {
        const std::string text = zvtest::ReadWholeFile(StatisticsDocumentPath(document));
        const fs::path golden = zvtest::SourceDir() / "src/lists/testdata" / goldenName;
        // With the variable set, the golden file is overwritten before it is read back, so the
        // comparison below then holds for whatever was written. The new files have to be read by a
        // person before they are kept.
        if (std::getenv("ZV_UPDATE_GOLDEN") != nullptr) std::ofstream(golden, std::ios::binary) << text;
        EXPECT_EQ(text, zvtest::ReadWholeFile(golden)) << "golden file: " << golden;
    }

    static std::vector<std::string> DocumentLines(TStatisticsDocument document)
    {
        return Lines(StatisticsDocumentPath(document));
    }
};

TEST_F(StatisticsDocuments, OneColumnOverFourCasesGivesTheFourDocuments)
{
    WriteFourCases();
    Run(true);
    ASSERT_TRUE(WriteCaseStatistics());
    ExpectGolden(TStatisticsDocument::ClientList, "statistics_client_list.golden");
    ExpectGolden(TStatisticsDocument::AppointmentList, "statistics_appointment_list.golden");
    ExpectGolden(TStatisticsDocument::ErrorProtocol, "statistics_error_protocol.golden");
    ExpectGolden(TStatisticsDocument::Statistics, "statistics_result.golden");
    // The success message comes after all four documents were written, so it is the last one.
    EXPECT_EQ(ui.messages.back(), "Die Fallstatistik wurde im Ordner \"Statistiken\", die Klientenliste und die "
                                  "Terminliste im Ordner \"Listen\" gespeichert!");
}

TEST_F(StatisticsDocuments, AppointmentLinesLeaveOutAMissingSettingAndNameTheTherapistOfAnExcusedAbsence)
{
    WriteFourCases();
    Run(true);
    const auto& lines = Appointments();
    // Finds the first line that starts with the date, and gives an empty string if there is none,
    // so a missing entry fails the checks below instead of reading past the end.
    const auto line = [&](const std::string& date) {
        const auto found = std::find_if(lines.begin(), lines.end(),
                                        [&](const std::string& l) { return l.rfind(date, 0) == 0; });
        return found == lines.end() ? std::string() : *found;
    };
    const auto cells = [](const std::string& l) { return std::count(l.begin(), l.end(), '$'); };
    // A missing setting adds no cell at all, so this line has one separator fewer than a line with
    // a setting.
    EXPECT_EQ(cells(line("05.03.2026")) + 1, cells(line("19.02.2026")));
    // The clinic belongs to the conference of the day before and must not carry over; the place
    // follows the date directly because the setting cell is absent.
    EXPECT_EQ(line("05.03.2026").rfind("05.03.2026$Klinik Nord$", 0), std::string::npos);
    EXPECT_EQ(line("05.03.2026").rfind("05.03.2026$Praxis Mitte$", 0), 0u);
    // Participation "0" puts the therapist of the first interview after the function, and contact
    // type 3 gives the words that follow.
    EXPECT_NE(line("19.02.2026").find("$Bezugstherapeut$Dr. Brenner$Telefonat, Video$"), std::string::npos);
    // Functions "03" print as labels 1 and 4, and since the client attended, the name from cell 10
    // stands.
    EXPECT_NE(line("12.02.2026").find("$Bezugstherapeut, FA$Frau Kern$"), std::string::npos);
    // The last of the 22 impression pairs is listed too.
    EXPECT_NE(line("12.02.2026").find(", " + ImpressionLabels[43] + " $"), std::string::npos);
}

TEST_F(StatisticsDocuments, ThreeColumnsWriteThreeClientListsOneAfterAnother)
{
    WriteFourCases();
    Run(true, true, true, 2025);
    ASSERT_TRUE(WriteCaseStatistics());
    const std::vector<std::string> lines = DocumentLines(TStatisticsDocument::ClientList);
    std::vector<std::string> titles;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("ZELVARION Klientenliste", 0) != 0) continue;
        titles.push_back(lines[i]);
        // Must stop the test here: with i below 2 the unsigned indices i - 1 and i - 2 would wrap
        // around.
        ASSERT_GE(i, 2u);
        EXPECT_EQ(lines[i - 1], "");
        EXPECT_EQ(lines[i - 2], "");
        EXPECT_EQ(lines[i + 1], "");
        // Each part has a fixed shape: two empty lines, title, empty line, header, then the first
        // case. Numbering starts again at 1 in each part.
        EXPECT_EQ(lines[i + 2].rfind("lfd. Nr.$ZV-Nr.$", 0), 0u);
        EXPECT_EQ(lines[i + 3].rfind("1.$", 0), 0u);
    }
    // The counts follow the selection: all four cases, the one active case, and for 2025 the one
    // that began in January and the one that ended in October.
    EXPECT_EQ(titles, (std::vector<std::string>{
                          "ZELVARION Klientenliste vom 07.03.2026 (N=4)",
                          "ZELVARION Klientenliste (aktive Klienten) vom 07.03.2026 (N=1)",
                          "ZELVARION Klientenliste (für das Jahr 2025) vom 07.03.2026 (N=2)",
                      }));
    const std::vector<std::string> statistics = DocumentLines(TStatisticsDocument::Statistics);
    EXPECT_EQ(statistics[2], "$ Alle Fälle$Aktive Fälle$Jahr 2025");
    // The first result row must repeat the three N values of the client list titles.
    EXPECT_EQ(statistics[3], "Fälle insgesamt (N)$4$1$2");
}

TEST_F(StatisticsDocuments, WithoutTheCriminalityOptionTheOffenceColumnsAndRowsAreLeftOut)
{
    UseOptions(false);
    WriteFourCases();
    Run(true);
    ASSERT_TRUE(WriteCaseStatistics());
    const std::vector<std::string> list = DocumentLines(TStatisticsDocument::ClientList);
    ASSERT_GE(list.size(), 5u);
    // The header is at index 4, after two empty lines, the title and another empty line. Columns 7
    // and 8 are absent from it.
    EXPECT_EQ(list[4], "lfd. Nr.$ZV-Nr.$aktiv$Klient$Adresse, Tel., eMail$Bezugstherapeut$Beginn$subj "
                       "Gefährlichkeit$zuständige stat. Einrichtung$letzter Aufenthalt$zuständige amb. Einrichtung "
                       "$juristischer Status$Beendigung");
    const std::vector<std::string> statistics = DocumentLines(TStatisticsDocument::Statistics);
    for (const std::string& line : statistics) {
        // Looks for the label followed by the separator at the start of the line, so the same
        // words elsewhere in a row do not count.
        EXPECT_EQ(line.rfind("Risikobelastung$", 0), std::string::npos);
        EXPECT_EQ(line.rfind(DelictGroupNames[1] + "$", 0), std::string::npos);
    }
    // Two of the four cases, 0101 and 0104, are male. The columns that were not run show "k.A.".
    EXPECT_NE(std::find(statistics.begin(), statistics.end(), "Männlich$2$k.A.$k.A."), statistics.end());
}

TEST_F(StatisticsDocuments, ADocumentThatCannotBeWrittenIsNamedAndTheOthersAreWritten)
{
    WriteFourCases();
    // A folder with the document's name stands in its place, so writing the appointment list fails
    // while the folder "Listen" itself stays usable for the client list.
    fs::create_directories(folder.Path() / "Listen" / "ZV_Terminliste.doc");
    Run(true);
    // Drops messages shown during the run, so the count below covers the writing alone.
    ui.Clear();
    EXPECT_FALSE(WriteCaseStatistics());
    // Exactly one message also proves that the success message was withheld.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("ZV_Terminliste.doc"), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(StatisticsDocumentPath(TStatisticsDocument::ClientList)));
    EXPECT_TRUE(fs::is_regular_file(StatisticsDocumentPath(TStatisticsDocument::ErrorProtocol)));
    EXPECT_TRUE(fs::is_regular_file(StatisticsDocumentPath(TStatisticsDocument::Statistics)));
}

TEST_F(StatisticsDocuments, ArchiveModeWritesTheArchiveNames)
{
    // The names are worked out from the flag at each call, so no run is needed to check them.
    ArchiveModeFlag = true;
    EXPECT_EQ(StatisticsDocumentPath(TStatisticsDocument::ErrorProtocol),
              folder.Path() / "Statistiken" / "ZV_Fehlerprotokoll_Archiv.doc");
    EXPECT_EQ(StatisticsDocumentPath(TStatisticsDocument::AppointmentList),
              folder.Path() / "Listen" / "ZV_Terminliste_Archiv.doc");
    // The flag is global and would otherwise change the document names in tests that run later.
    ArchiveModeFlag = false;
}

} // namespace statistics_documents_test
