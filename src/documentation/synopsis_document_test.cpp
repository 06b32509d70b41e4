/*
 * Checks the plain-text document made from the synopsis view: its lines, its file name and the
 * saving. The fixture sets the global values the document is made from to a known client and day,
 * and points StartFolder at a temporary folder, so that saving works on real files. The tests of
 * the lines and of saving fill the record with Client(), get a grid by showing a view or by
 * setting cells by hand, and then look at the returned lines or the saved file. The order matters,
 * because the document takes what the window, the record and the globals hold at the moment of the
 * call.
 */
#include "documentation/synopsis_document.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>

#include "casedata/catalogue/label_tables.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/open_case.h"
#include "documentation/synopsis_test_fixture.h"
#include "zvtest/temp_start_folder.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

class SynopsisDocument : public synopsistest::SynopsisFixture {
protected:
    void SetUp() override
    {
        SynopsisFixture::SetUp();
        // Saving writes below StartFolder; with the temporary folder set here, Saved() finds the
        // document and nothing lands in a real program folder.
        StartFolder = folder.Path();
        // The day stands in the first line of the document, so a fixed one keeps the expected
        // lines and the golden file valid on each run.
        TodayText = "16.12.2026";
        ArchiveModeFlag = false;
        AppointmentProtocolCount = 0;
        SessionsMissed = SessionsUnexcused = 0;
        ClientFilePrefix = "0042w";
        DelictGroupNames[1] = "Gewaltstraftäter";
        DelictGroupNames[2] = "Sexualstraftäter";
        TherapyFormNames[1] = "Einzeltherapie";
    }
    void TearDown() override
    {
        // These globals outlive the fixture, so they are put back for whatever test runs next in
        // the same program. The base class follows last, the reverse of SetUp.
        AppointmentProtocolCount = 0;
        SessionsMissed = SessionsUnexcused = 0;
        ArchiveModeFlag = false;
        SynopsisFixture::TearDown();
    }

    // Interview 3 of client 0042w with its master data and figures.
    static Befragung& Client()
    {
        // Open(3) runs on each call and the fields are then set again, so calling Client() once
        // more undoes a test's change to any field set below.
        Befragung& r = Open(3);
        r.FileName = "0042w3ebp.ani";
        // Counts the digits "0042" of the file name. With the letter after them they form the
        // client prefix "0042w"; "3ebp" is the interview number followed by therapy form, setting
        // and place code.
        r.ClientNumberLength = 4;
        r.Surname = "Muster";
        r.FirstName = "Erika";
        r.BirthDate = "15.03.1980";
        r.BirthPlace = "Hamm";
        r.Address = "Lindenweg 4, 59063 Hamm";
        r.Phone = "02381 123456";
        r.EMail = "erika@example.org";
        r.Therapist = "Dr. Brenner";
        r.InYearStatistics = true;
        r.Delict = "g";
        r.TherapyForm = "e";
        r.Setting = "b";
        r.PreliminaryTalks = 2;
        r.InterviewDate = "05.06.2024";
        r.TopicCompleteness[0] = 78;
        r.TestCompletionMean = 55;
        r.ClientCompleteness = 81;
        r.SelfRatingCompleteness = 60;
        r.TherapistCompleteness = 70;
        r.OtherRatingCompleteness = 40;
        TFactCheckStats& f = r.FactCheckStats;
        f.FactCheckableCount[0] = 40;
        // The three results below add up to this count, 9 + 2 + 1 = 12 of the 40 facts that can be
        // checked.
        f.FactCheckedCount[0] = 12;
        f.FactConsistentCount[0] = 9;
        f.FactInconsistentCount[0] = 2;
        f.FactWithoutEvidenceCount[0] = 1;
        f.FactCheckedPercentCriminality = 50;
        f.FactCheckedPercentOther = 25;
        r.SynopsisCodes[0][0] = 42;
        r.SynopsisTexts[1][1] = "seit Januar 2024";
        r.SynopsisTexts[1][2] = "3 Termine";
        r.SynopsisFlags[2][1][2] = 1;
        r.SynopsisDiffCodes[1][2] = 1;
        return r;
    }
    // Builds the lines anew on each call, so a change to the record or a global shows only in a
    // Doc() made after it.
    static Lines Doc() { return SynopsisDocumentLines(Window(), Record()); }
    // Looks at the beginning of each line only. An expectation can therefore stop early in a long
    // line, and an absent text may still occur in the middle of one.
    static bool Has(const Lines& doc, const std::string& prefix)
    {
        return std::any_of(doc.begin(), doc.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    }
    std::string Saved(const std::string& name) const { return folder.ReadFile("Synopsen/" + name); }

    zvtest::TempStartFolder folder;
};

TEST_F(SynopsisDocument, CompactViewOfAFollowUpAsTheGoldenFile)
{
    Client();
    AppointmentProtocolCount = 12;
    SessionsMissed = 2;
    SessionsUnexcused = 1;
    Show("RB_Zusammenfassung");
    // Drops whatever showing the view reported, so that the exact comparison below sees the
    // messages of the save alone.
    ui.Clear();

    const fs::path path = SaveSynopsisDocument(Window(), Record());

    EXPECT_EQ(path.filename(), "ZV_0042w3ebp_Synopse_kompakt.doc");
    EXPECT_EQ(ui.messages, (Lines{"Im Ordner \"Synopsen\" unter \"ZV_0042w3ebp_Synopse_kompakt.doc\" gespeichert!"}));
    const std::string golden =
        zvtest::ReadWholeFile(zvtest::SourceDir() / "src/documentation/testdata/synopsis_kompakt_0042w3ebp.doc");
    // An empty golden text would equal an empty document, and the comparison below would then pass
    // without having compared anything.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(Saved("ZV_0042w3ebp_Synopse_kompakt.doc"), golden);
}

TEST_F(SynopsisDocument, LongitudinalViewKeepsOnlyTheMasterDataAndTheOffenceGroup)
{
    Client();
    // The complete view prints the line "Angebotene Termine" once there are protocols. The
    // expected lines below have none in spite of these 12, so it is the view that leaves them out.
    AppointmentProtocolCount = 12;
    Window().Controls.SetChecked("RB_Katamnese", true);
    SynopsisViewName = "Vergleich_Katamnese";
    TGridModel& grid = Window().Syn_Tabelle;
    StartSynopsisGrid(grid, 3);
    // Three rows of which two get cells: the last one comes out as " $  $ ", two separators
    // between three empty cells. Row 1 has no third cell and so ends in a separator.
    grid.SetRowCount(3);
    grid.SetCell(0, 0, "Kriterium");
    grid.SetCell(1, 0, "Erstbefragung: ebp vom 10.01.2024");
    grid.SetCell(2, 0, "1. Nachbefragung fehlt");
    grid.SetCell(0, 1, "Kontakt zu Eltern");
    grid.SetCell(1, 1, "im Monat: 3x");

    EXPECT_EQ(Doc(), (Lines{"ZELVARION Synopse Vergleich_Katamnese vom 16.12.2026",
                            "",
                            "Name: Muster",
                            "Vorname: Erika",
                            "geb. am: 15.03.1980 in Hamm",
                            "Anschrift: Lindenweg 4, 59063 Hamm",
                            "Tel.: 02381 123456",
                            "eMail: erika@example.org",
                            "",
                            "Zelvarion-Nr.: 0042w",
                            "Bearbeiter: Dr. Brenner",
                            "Aufnahme in Fallstatistik: ja",
                            "Gewaltstraftäter",
                            "",
                            "",
                            "Kriterium $ Erstbefragung: ebp vom 10.01.2024 $ 1. Nachbefragung fehlt",
                            "Kontakt zu Eltern $ im Monat: 3x $ ",
                            " $  $ ",
                            ""}));
    // The open file is "0042w3ebp.ani", yet the name holds the prefix "0042w" alone, since the
    // view compares all interviews of the client.
    EXPECT_EQ(SynopsisDocumentName(Window(), Record()), "ZV_0042w_Synopse_Vergleich_Katamnese.doc");
}

TEST_F(SynopsisDocument, LinesThatDependOnTheCase)
{
    // The cases below change the record through this reference while the loop calls Client()
    // again, which needs Open(3) to hand out the same record each time.
    Befragung& r = Client();
    Show("RB_Gesamtschau");
    struct Case {
        const char* Name;
        std::function<void()> Change;
        const char* Present;   // a line that must be there (prefix), or null
        const char* Absent;    // a line that must not be there (prefix), or null
    };
    // Two figures to follow: with 3 protocols and the 2 preliminary talks of Client() the document
    // counts 3 + 2 = 5 appointments offered, and with none missed 5 attended. With no fact checked
    // the line "- 9 Fakten" goes although the record still holds 9 consistent facts, while the
    // stored 50% and 25% are printed all the same.
    const Case cases[] = {
        {"no appointment protocols", [] {}, nullptr, "Angebotene Termine"},
        {"appointment protocols", [] { AppointmentProtocolCount = 3; },
         "Angebotene Termine: 5, wahrgenommen: 5, unentschuldigt gefehlt: 0", nullptr},
        {"no fact checked", [&r] { r.FactCheckStats.FactCheckedCount[0] = 0; },
         "Fehlercheck: 0 von 40 Fakten geprüft (Fakten zur Kriminalität: 50%, sonstige Fakten:25%)", "- 9 Fakten"},
        {"facts checked", [] {}, "- 2 Fakten inkonsistent", nullptr},
        {"the general edition", [] { CriminalityOptionFlag = false; }, nullptr, "Gewaltstraftäter"},
        {"an unknown offence letter", [&r] { r.Delict = "x"; }, nullptr, "Gewaltstraftäter"},
        {"the first interview", [&r] { r.InterviewNumber = 0; }, "Befragung vom 05.06.2024 - Erstbefragung", nullptr},
        {"a termination in hospital", [&r] { r.TherapyForm = "z"; r.Setting = "h"; }, "Betreuung: stationär",
         "Einzeltherapie"},
        {"the complete view's legend", [] {},
         "Mit === gekennzeichnete Angaben stimmen mit der Sicht des Therapeuten (Fehlercheck) überein.", "Mit *"},
    };
    // Client() sets the record only, so the two globals that cases change are put back by hand
    // before each change. The view is not shown again; the grid stays the one built before the
    // loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Client();
        CriminalityOptionFlag = true;
        AppointmentProtocolCount = 0;
        c.Change();
        const Lines doc = Doc();
        if (c.Present) {
            EXPECT_TRUE(Has(doc, c.Present));
        }
        if (c.Absent) {
            EXPECT_FALSE(Has(doc, c.Absent));
        }
    }
    // Without checked facts the empty line after line 25 goes too.
    Client();
    r.FactCheckStats.FactCheckedCount[0] = 0;
    const Lines doc = Doc();
    const auto at = std::find_if(doc.begin(), doc.end(), [](const std::string& l) { return l.rfind("Fehlercheck", 0) == 0; });
    ASSERT_NE(at, doc.end());
    // A single empty line stands between the fact-check line and the heading row of the table; a
    // result line in between would shift both positions.
    EXPECT_EQ(*(at + 1), "");
    EXPECT_EQ(*(at + 2), "Thema $ Frage $ Selbstbild $ R/D $ Fremdbild $ R/D");
    // The therapy form letters name their lines.
    for (const auto& [letter, line] : std::vector<std::pair<std::string, std::string>>{
             {"e", "Einzeltherapie"}, {"k", "Kontrollgruppe"}, {"z", "Beendigung"}, {"n", "Katamnese"}}) {
        r.TherapyForm = letter;
        EXPECT_TRUE(Has(Doc(), line)) << letter;
    }
}

TEST_F(SynopsisDocument, EmptyRowsOfTheGrid)
{
    Client();
    Window().Controls.SetChecked("RB_Lebenslauf", true);
    SynopsisViewName = "Lebenslauf";
    TGridModel& grid = Window().Syn_Tabelle;
    StartSynopsisGrid(grid, 1);
    grid.SetRowCount(3);
    grid.SetCell(0, 0, "A");
    grid.SetCell(0, 2, "B");
    Lines doc = Doc();
    // Without a row "A" the search ends at doc.size(), and the assertion below then fails before
    // any line is read by its index.
    const std::size_t tableStart = std::find(doc.begin(), doc.end(), "A") - doc.begin();
    ASSERT_LT(tableStart + 2, doc.size());
    EXPECT_EQ(doc[tableStart + 1], "B");   // the empty one-cell row is left out
    EXPECT_EQ(doc.back(), "");             // no legend in this view

    StartSynopsisGrid(grid, 3);
    grid.SetRowCount(2);
    grid.SetCell(0, 0, "A");
    doc = Doc();
    // Counted from the end, where the last line is the empty one that closes the document, so the
    // length of the part before the table does not matter.
    EXPECT_EQ(doc[doc.size() - 2], " $  $ ");   // several empty cells keep their separators
    EXPECT_EQ(doc[doc.size() - 3], "A $  $ ");
}

TEST_F(SynopsisDocument, FileNames)
{
    struct Case {
        const char* FileName;
        int Digits;
        const char* Button;
        const char* Prefix;
        bool Archive;
        std::optional<std::string> Expected;
    };
    // Digits says where the client number ends: 4 gives the prefix "0123m", 3 gives "123m".
    // Refused are a path separator before or inside the name, a name without its three letters
    // after the interview number, and an empty name. The longitudinal rows keep a valid file name
    // throughout, so their two refusals come from the prefix, once for the "*" and once for being
    // empty.
    const Case cases[] = {
        {"0123m0ebx.ani", 4, "RB_Zusammenfassung", "0123m", false, "ZV_0123m0ebx_Synopse_kompakt.doc"},
        {"0123m0ebx.ani", 4, "RB_Zusammenfassung", "0123m", true, "ZV_0123m0ebx_Synopse_Archiv_kompakt.doc"},
        {"123m0ebx.ani", 3, "RB_Zusammenfassung", "123m", false, "ZV_123m0ebx_Synopse_kompakt.doc"},
        {"0123m0ebx.ani", 4, "RB_Katamnese", "0123m", false, "ZV_0123m_Synopse_Vergleich_Katamnese.doc"},
        {"0123m0ebx.ani", 4, "RB_Katamnese", "0123m", true, "ZV_0123m_Synopse_Archiv_Vergleich_Katamnese.doc"},
        {"../../0123m0ebx.ani", 4, "RB_Zusammenfassung", "0123m", false, std::nullopt},
        {"0123m0e/x.ani", 4, "RB_Zusammenfassung", "0123m", false, std::nullopt},
        {"0123m0.ani", 4, "RB_Zusammenfassung", "0123m", false, std::nullopt},
        {"", 0, "RB_Zusammenfassung", "0123m", false, std::nullopt},
        {"0123m0ebx.ani", 4, "RB_Katamnese", "01*3m", false, std::nullopt},
        {"0123m0ebx.ani", 4, "RB_Katamnese", "", false, std::nullopt},
    };
    for (const Case& c : cases) {
        Befragung& r = Record();
        r.FileName = c.FileName;
        r.ClientNumberLength = static_cast<Byte>(c.Digits);
        ClientFilePrefix = c.Prefix;
        ArchiveModeFlag = c.Archive;
        Window().Controls.SetChecked(c.Button, true);
        // The button decides what the name is based on, while SynopsisViewName supplies its last
        // part, so both have to fit together.
        SynopsisViewName = std::string(c.Button) == "RB_Katamnese" ? "Vergleich_Katamnese" : "kompakt";
        EXPECT_EQ(SynopsisDocumentName(Window(), r), c.Expected) << c.FileName << " " << c.Button;
    }
}

TEST_F(SynopsisDocument, SavingReplacesTheFileAndReportsFailures)
{
    Client();
    Show("RB_Zusammenfassung");
    const std::string name = "ZV_0042w3ebp_Synopse_kompakt.doc";
    ui.Clear();
    synopse::SpeichernClick();
    synopse::SpeichernClick();   // the same view on the same day: overwritten
    EXPECT_EQ(ui.messages.size(), 2u);
    const std::string text = Saved(name);
    EXPECT_EQ(text.rfind("ZELVARION Synopse kompakt vom 16.12.2026\r\n", 0), 0u);
    // Each line feed needs its carriage return; equal counts show that no line was written with
    // only one of them.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), std::count(text.begin(), text.end(), '\r'));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "Synopsen"), fs::directory_iterator()), 1);

    // A folder in the way of the document: the write fails and says so.
    fs::remove(folder / "Synopsen" / name);
    // The entry "x" makes the folder non-empty, so it cannot be removed like a file or an empty
    // folder to make room for the document. The saved file had to go first, because no folder can
    // be created under a name a file holds.
    fs::create_directories(folder / "Synopsen" / name / "x");
    ui.Clear();
    EXPECT_TRUE(SaveSynopsisDocument(Window(), Record()).empty());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find(name), std::string::npos);
    // The failure message names the document but must not contain the word that ends the success
    // message.
    EXPECT_EQ(ui.messages[0].find("gespeichert!"), std::string::npos);

    // A case without a valid file name writes nothing.
    Record().FileName = "../0042w3ebp.ani";
    ui.Clear();
    EXPECT_TRUE(SaveSynopsisDocument(Window(), Record()).empty());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].find("gespeichert!"), std::string::npos);
}

} // namespace
