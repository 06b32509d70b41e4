/*
 * Fills interview slots or the current-case globals, has one of the two writers save them to the
 * case folder, and judges the result by golden files, by single expected lines or by what the
 * reader brings back. Records, plan, protocols and the current case are global tables, so the
 * tests that loop over many cases clear them between two cases where leftovers would count. The
 * user messages collect in ui.messages, which is cleared before a step whose messages are counted.
 * Header lines are built from the fields before a save, so a test that changes a name or a birth
 * date builds them again.
 */
#include "casedata/casefile/casefile_writer.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <sys/stat.h>
#include <vector>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/casefile/casefile_test_fixture.h"
#include "casedata/casefile/header_lines.h"
#include "casedata/casefile/scrambler.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"

namespace {

// The scrambled values differ on every write; the golden files hold them
// unscrambled as "S[plain]".
std::string Normalized(const std::string& text)
{
    // The same keys as ScrambledLineKeys of the header. A key added there is needed here too, or
    // its value would stay scrambled in the text and differ from the golden file at every run.
    static const char* const scrambledKeys[] = {"Geburtsort: ", "Verstorben: ", "Anschrift: ",
                                                "Tel.: ",       "eMail: ",      "Delikt: "};
    // Splitting is at LF only, so the CR of each line is still at its end and can be checked
    // below.
    std::istringstream in(text);
    std::string line, out;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // A line ended by a bare LF fails the test but is normalized all the same, so one run
        // reports all such lines.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        else ADD_FAILURE() << "line " << number << " does not end with CR LF";
        // The first two lines have no key and are scrambled whole. Once they begin with "S[" none
        // of the keys below can match them.
        if (number <= 2) line = "S[" + UnscramblePersonalText(line) + "]";
        for (const char* key : scrambledKeys)
            if (line.rfind(key, 0) == 0) {
                const std::string value = line.substr(std::string(key).size());
                // The argument is a set of characters: a scrambled value may hold no "$", no colon
                // and no space.
                EXPECT_EQ(value.find_first_of("$: "), std::string::npos) << line;
                // The rebuilt line keeps its key, and no key is the beginning of another, so at
                // most one pass of the loop changes a line. The phone line of Record becomes
                // "Tel.: S[0221 123456]".
                line = key + ("S[" + UnscramblePersonalText(value) + "]");
            }
        out += line + "\n";
    }
    return out;
}

// Compares the normalized text with the golden file. When ZV_UPDATE_GOLDEN is set, to whatever
// value, the golden file is overwritten instead and nothing is compared, so such a run says
// nothing about the writer.
void ExpectGolden(const std::string& written, const std::string& goldenName)
{
    const auto path = zvtest::SourceDir() / "src/casedata/casefile/testdata/casefiles" / goldenName;
    const std::string actual = Normalized(written);
    if (std::getenv("ZV_UPDATE_GOLDEN")) {
        // Binary mode keeps the line ends as they are; the golden files hold LF alone, since
        // Normalized has taken the CR away.
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    // The topic percents follow the catalogue; after a deliberate change of
    // the catalogue, rewrite the files with ZV_UPDATE_GOLDEN=1 and review the
    // difference.
    EXPECT_EQ(actual, zvtest::ReadWholeFile(path)) << "compare with " << path;
}

class CaseFileWriter : public CaseFileTest {
protected:
    // Master data of a client in slot k, interview code as given.
    Befragung& Record(int k, const std::string& name)
    {
        // Only the fields named here are set. What a test put into others of the same slot, such
        // as DeathText or an answer, stays until the tables are cleared.
        Befragung& r = Interviews[k];
        r.FileName = name;
        // The code is cut out by position, so the name needs four digits and one letter before it:
        // "0012m1ebp.ani" gives number "1", form "e" and setting "b".
        r.InterviewNumberText = name.substr(5, 1);
        r.TherapyForm = name.substr(6, 1);
        r.Setting = name.substr(7, 1);
        r.Surname = "Müller";
        r.FirstName = "Jürgen";
        r.BirthDate = "03.02.1980";
        r.InterviewDate = "15.05.2024";
        r.AgeText = "44;4";
        r.BirthPlace = "Köln";
        r.Address = "Hauptstraße 1, 50667 Köln";
        r.Phone = "0221 123456";
        r.EMail = "j.mueller@example.org";
        r.Delict = "g";
        r.PreliminaryTalksText = "2";
        r.Therapist = "Dr. Weber";
        r.TherapistSex = "w";
        r.InYearStatistics = true;
        // The header lines are put together from the fields as they are now. A test that changes
        // the surname or the birth date afterwards has to call this again before it saves.
        BuildRecordHeaderLines(r);
        return r;
    }
};

// Two writes of the same case differ only in the scrambling of the personal
// values, which SameCaseFileText sees through; any other change, of a
// personal value too, and other line ends make another text.
TEST_F(CaseFileWriter, TheSameCaseWrittenAgainIsTheSameTextAndAChangedOneIsNot)
{
    // Each call starts from the same record: Record sets the master data again, and the two lines
    // after it undo the answer and the extra field an earlier change may have left.
    const auto write = [this](const std::function<void(Befragung&)>& change) {
        Befragung& r = Record(1, "0012m1ebp.ani");
        r.Answers[1][1] = "2";
        r.ExtraFields[1][1][1] = "Eltern";
        change(r);
        BuildRecordHeaderLines(r);
        EXPECT_TRUE(WriteInterviewFile(r));
        return CaseFileText("0012m1ebp.ani");
    };
    const std::string written = write([](Befragung&) {});
    const std::string again = write([](Befragung&) {});
    ASSERT_NE(written, again);   // scrambled with another key
    EXPECT_TRUE(SameCaseFileText(written, again));

    // The year of death has to stay last. Record does not reset DeathText, so a case after it
    // would differ from the first text by that line even if its own change went unnoticed.
    const struct {
        const char* what;
        std::function<void(Befragung&)> change;
    } changes[] = {
        {"an answer", [](Befragung& r) { r.Answers[1][1] = "3"; }},
        {"an extra field", [](Befragung& r) { r.ExtraFields[1][1][1] = "Mutter"; }},
        {"the surname (header line 1)", [](Befragung& r) { r.Surname = "Meier"; }},
        {"the address", [](Befragung& r) { r.Address = "Nebenstraße 2, 50667 Köln"; }},
        {"a line more (the year of death)", [](Befragung& r) { r.DeathText = "2023"; }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        const std::string changed = write(c.change);
        // Both orders are asked, since one text may have a line more than the other, and the
        // longer one can be either argument.
        EXPECT_FALSE(SameCaseFileText(written, changed));
        EXPECT_FALSE(SameCaseFileText(changed, written));
    }
    std::string lineFeeds = again;
    // After the CR is erased the position points at its LF, and the next search goes on from there
    // until no CR LF is left.
    for (std::size_t at = 0; (at = lineFeeds.find("\r\n", at)) != std::string::npos;) lineFeeds.erase(at, 1);
    EXPECT_FALSE(SameCaseFileText(written, lineFeeds));
    // Cuts off the last CR LF only: every value is still the same, but an unfinished last line
    // makes another text.
    EXPECT_FALSE(SameCaseFileText(written, again.substr(0, again.size() - 2)));
}

// A record with nothing but a file name and a number can be saved: all blocks are written, and a
// save that succeeds shows no message.
TEST_F(CaseFileWriter, AnEmptyInterviewHasEveryBlockAndNoTest)
{
    Befragung& r = Interviews[1];
    r.FileName = "0012m1ebp.ani";
    r.InterviewNumberText = "1";
    ASSERT_TRUE(WriteInterviewFile(r));
    ExpectGolden(CaseFileText("0012m1ebp.ani"), "empty_interview.txt");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CaseFileWriter, AFullFirstInterviewWithPlanAndProtocols)
{
    Befragung& r = Record(0, "0012m0ebp.ani");
    r.CaseConferences = 3;
    r.Answers[1][1] = "2";
    r.Answers[1][9] = "1";
    r.Answers[1][10] = "56789";                 // not written
    r.ExtraFields[1][9][1] = "Großmutter";
    // Rating -1 goes with a corrected answer in FactValues, which has its own line,
    // H01_Variable_Fakt. Rating 2 on the next item stands without such a value.
    r.FactRatings[1][1] = -1;
    r.FactValues[1][1] = "3";
    r.FactExtraFields[1][1][1] = "laut Akte";
    r.FactRatings[1][2] = 2;
    r.FactRatings[1][3] = 1;                    // H03 is no fact-check item: no line
    r.Answers[8][1] = "5";
    r.Answers[8][2] = "45";
    r.FactRatings[8][1] = 1;
    r.Answers[16][1] = "2";
    r.TestAnswers[7][1][1][1] = 2;
    // Gives the values 0 to 3 in turn, so neighbouring cells differ (c = 1: 2, 3, 0, 1) and an
    // answer written one cell too far shows in the golden text.
    for (int c = 1; c <= 17; ++c)
        for (int i = 1; i <= 4; ++i) r.TestAnswers[1][3][c][i] = (c + i) % 4;
    r.TestAnswers[1][4][1][1] = 8;

    TherapyPlan[1][0] = "01.06.2024";
    TherapyPlan[2][0] = "2";
    for (int c = 1; c <= 6; ++c) TherapyPlan[c][1] = "Zeile 1 Spalte " + std::to_string(c);
    // The second index is the row. Row 2 has a text but nothing in column 2, which holds the
    // topic; row 3 has only the topic. The row left out therefore lies between two rows that
    // count.
    TherapyPlan[3][2] = "ohne Thema: nicht geschrieben";
    TherapyPlan[2][3] = "8";
    // Protocol entries are counted from 1 in the second index, up to this count; the first index
    // is the field, with the date in field 0.
    AppointmentProtocolCount = 2;
    AppointmentProtocols[0][1] = "03.06.2024";
    AppointmentProtocols[3][1] = "meine Station";
    AppointmentProtocols[4][1] = "e";
    AppointmentProtocols[6][1] = "1";
    AppointmentProtocols[0][2] = "10.06.2024";
    AppointmentProtocols[3][2] = "Ambulanz Nord";   // no place of the options: kept
    AppointmentProtocols[43][2] = "Ende";
    ReportCounters[0] = 2;
    ReportCounters[3] = MissingValue;

    ASSERT_TRUE(WriteInterviewFile(r));
    ExpectGolden(CaseFileText("0012m0ebp.ani"), "first_interview.txt");
    EXPECT_EQ(CurrentFileName, "0012m0ebp.ani");   // the record became the current case
}

// Plan and protocol tables are filled on purpose: the sections must be missing because the number
// text is "2" and not "0", not because there was nothing to write.
TEST_F(CaseFileWriter, ALaterInterviewHasNoPlanProtocolOrReportSection)
{
    Befragung& r = Record(2, "0012m2ehs.ani");
    r.DeathText = "2024";
    r.Answers[21][2] = "1";
    r.Answers[21][3] = "0";
    r.TestAnswers[12][2][10][6] = 3;
    TherapyPlan[2][1] = "in memory only";
    AppointmentProtocolCount = 1;
    AppointmentProtocols[0][1] = "03.06.2024";
    ASSERT_TRUE(WriteInterviewFile(r));
    ExpectGolden(CaseFileText("0012m2ehs.ani"), "later_interview.txt");
}

TEST_F(CaseFileWriter, TheTestBlockHoldsOnlyAnsweredTests)
{
    Befragung& r = Interviews[1];
    r.FileName = "0012m1ebp.ani";
    r.TestAnswers[7][1][1][1] = 2;
    for (int c = 1; c <= 4; ++c) r.TestAnswers[6][1][c][1] = 8;   // excluded cells only: not written
    const std::string text = BuildInterviewFileText(r);
    // The block is taken up to the end of the text, so the comparison also shows that no further
    // section follows it. A text without the heading fails too, as substr throws for a position
    // past the end.
    const std::string block = text.substr(text.find("Tests und Checks:"));
    // One answer brings in the whole test: the 2 stands in the first place and the 13 places left
    // unanswered are written as 9. Test 6, with excluded cells only, gets neither a heading nor a
    // line.
    EXPECT_EQ(block,
              "Tests und Checks:\r\n\r\nPsychische Stabilität (Selbstbild): \r\n"
              "PSY (S)_1: .2 9.9 9.9 9.9 9.9 9.9 9.9 9.\r\n");
}

// Works on the globals and not on a slot: BuildCaseHeaderLines does for the current case what
// BuildRecordHeaderLines does for a record, and WriteCaseFile then takes the answers from
// WorkingAnswers.
TEST_F(CaseFileWriter, TheCurrentCaseWriterWritesTheSummaryWordsOfTheRecordWriter)
{
    CurrentFileName = "0012m1ebp.ani";
    CurrentInterviewNumberText = "1";
    BuildCaseHeaderLines();
    WorkingAnswers[1][1] = "1";
    ASSERT_TRUE(WriteCaseFile("0012m1ebp.ani"));
    const std::string text = CaseFileText("0012m1ebp.ani");
    EXPECT_NE(text.find("\r\n- Klient: "), std::string::npos);
    EXPECT_NE(text.find("\r\n- Therapeut: "), std::string::npos);
    // Searched without the line break in front, unlike the words expected above, so the short
    // forms may not turn up anywhere in the text.
    EXPECT_EQ(text.find("- SB: "), std::string::npos);
    EXPECT_EQ(text.find("- FB: "), std::string::npos);
    EXPECT_NE(text.find("\r\nH01_Variable: 1\r\n"), std::string::npos);
    EXPECT_EQ(text.find("Therapieplan:"), std::string::npos);
}

// The gender qualifiers of the client and the therapist are written and
// read back, each writer writing them; an interview without one has no line
// for it, so its file keeps the lines it always had.
TEST_F(CaseFileWriter, GenderQualifiersAreWrittenAndReadBack)
{
    struct Row {
        const char* client;
        const char* therapist;
        std::vector<std::string> lines;   // the header lines after "Gender: w"
    };
    // The last two rows set both qualifiers to different letters, so exchanged values would show,
    // and they fix the order: the therapist's line comes first. Each list ends with the line that
    // follows the qualifiers, so a line too many breaks the match as well.
    const Row rows[] = {
        {"", "", {"Fallstatistik: ja"}},
        {"n", "", {"G_Prob: n", "Fallstatistik: ja"}},
        {"t", "", {"G_Prob: t", "Fallstatistik: ja"}},
        {"", "n", {"G_Ther: n", "Fallstatistik: ja"}},
        {"", "t", {"G_Ther: t", "Fallstatistik: ja"}},
        {"t", "n", {"G_Ther: n", "G_Prob: t", "Fallstatistik: ja"}},
        {"n", "t", {"G_Ther: t", "G_Prob: n", "Fallstatistik: ja"}},
    };
    for (const Row& row : rows) {
        for (const bool currentCase : {false, true}) {
            SCOPED_TRACE(std::string("client \"") + row.client + "\", therapist \"" + row.therapist + "\"" +
                         (currentCase ? ", current-case writer" : ", record writer"));
            // Both writers share the slot and the globals, so without clearing a qualifier of the
            // pass before could reach the file of this one.
            ClearAllCaseData();
            Befragung& r = Record(0, "0012m0ebp.ani");
            r.ClientGenderQualifier = row.client;
            r.TherapistGenderQualifier = row.therapist;
            if (currentCase) {
                // WriteCaseFile knows nothing of the slot; the record has to be brought into the
                // current-case globals first.
                LoadRecordIntoCurrentCase(r);
                ASSERT_TRUE(WriteCaseFile("0012m0ebp.ani"));
            } else {
                ASSERT_TRUE(WriteInterviewFile(r));
            }
            const std::string text = CaseFileText("0012m0ebp.ani");
            // One continuous piece of text is searched for, which checks the order of the lines
            // and that nothing stands between them.
            std::string expected = "\r\nGender: w\r\n";
            for (const std::string& line : row.lines) expected += line + "\r\n";
            EXPECT_NE(text.find(expected), std::string::npos) << text.substr(0, 400);

            // Cleared once more, so that what is found in the slot and in the globals can only
            // come from the file.
            ClearAllCaseData();
            Befragung& back = Interviews[0];
            ASSERT_TRUE(ReadInterviewFile("0012m0ebp.ani", back));
            EXPECT_EQ(back.ClientGenderQualifier, row.client);
            EXPECT_EQ(back.TherapistGenderQualifier, row.therapist);
            // Reading into a slot also sets the fields of the current case, which is why the
            // globals are checked without loading the record into them.
            EXPECT_EQ(CurrentClientGenderQualifier, row.client);
            EXPECT_EQ(CurrentTherapistGenderQualifier, row.therapist);
            // Written again unchanged, the file is the same.
            ASSERT_TRUE(WriteInterviewFile(back));
            EXPECT_NE(CaseFileText("0012m0ebp.ani").find(expected), std::string::npos);
        }
    }
}

// Covers two kinds of failure: the file system refuses the write, and the message names the path;
// or the record has no name, and no write is tried at all.
TEST_F(CaseFileWriter, AFailedWriteIsReportedAndKeepsTheOldFile)
{
    Befragung& r = Interviews[1];
    r.FileName = "0012m1ebp.ani";
    PutCaseFile("0012m1ebp.ani", "alter Stand\r\n");
    CurrentFolder = folder / "Archiv";   // missing folder
    EXPECT_FALSE(WriteInterviewFile(r));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("Archiv/0012m1ebp.ani: Die Datei konnte nicht gespeichert werden"),
              std::string::npos);
    EXPECT_EQ(CaseFileText("0012m1ebp.ani"), "alter Stand\r\n");

    // A record without a file name has nowhere to go: that is a failure too.
    ui.Clear();
    Befragung& unnamed = Interviews[3];
    EXPECT_FALSE(WriteInterviewFile(unnamed));
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Die Befragung hat keinen Dateinamen und wurde nicht gespeichert!"});
}

// Only a bare case file name is written, in the case folder; any other name
// writes nothing anywhere.
TEST_F(CaseFileWriter, ANameWithFoldersOrWithoutTheExtensionIsRefused)
{
    // The place that "../0012m1ebp.ani" leads to from the case folder, written as an absolute
    // path.
    const std::string outside = (folder / "0012m1ebp.ani").string();
    // Backslash and "c:" are refused on every platform, also where they would be ordinary
    // characters of a file name. ".ani" is an extension with no name before it.
    for (const std::string& name : {outside, std::string("../0012m1ebp.ani"), std::string("..\\0012m1ebp.ani"),
                                    std::string("Aktuell/0012m1ebp.ani"), std::string("0012m1ebp.txt"),
                                    std::string("c:0012m1ebp.ani"), std::string(".ani")}) {
        SCOPED_TRACE(name);
        ui.Clear();
        Befragung& r = Record(1, "0012m1ebp.ani");
        // Set after Record, which cuts number, form and setting out of a regular name and would
        // get wrong letters from these.
        r.FileName = name;
        EXPECT_FALSE(WriteInterviewFile(r));
        // The second writer makes the same check by itself, so each name brings two messages.
        EXPECT_FALSE(WriteCaseFile(name));
        ASSERT_EQ(ui.messages.size(), 2u);
        EXPECT_EQ(ui.messages[0], name + ": Unzulässiger Dateiname! Erwartet wird der Name einer Befragungsdatei "
                                         "(\"*.ani\") ohne Verzeichnisangabe.");
    }
    EXPECT_FALSE(std::filesystem::exists(outside));
    EXPECT_FALSE(std::filesystem::exists(CurrentFolder / "0012m1ebp.ani"));
    // Counts whatever lies anywhere below the test folder, so a file created under an odd name,
    // say one with a backslash in it, is found too.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::recursive_directory_iterator(folder.Path())) ++entries;
    EXPECT_EQ(entries, 2u);   // "Essential" and "Aktuell", both empty
}

// A value runs to the end of its line and header line 1 is split at "$":
// values that would break either fail the whole save and leave the previous
// file; everything else, "$" in plain values and line breaks in scrambled
// ones included, comes back as it was written.
TEST_F(CaseFileWriter, ValuesEitherRoundTripOrFailTheSave)
{
    using Set = void (*)(Befragung&, const std::string&);
    using Get = std::string (*)(const Befragung&);
    const struct {
        const char* what;
        std::string value;
        Set set;
        Get get;          // the value read back
        const char* key;  // the entry the refusal names; nullptr when it is written
    } cases[] = {
        {"surname with $", "Mül$ler", [](Befragung& r, const std::string& v) { r.Surname = v; },
         [](const Befragung& r) { return r.Surname; }, "\"$\""},
        {"first name with $", "Jür$gen", [](Befragung& r, const std::string& v) { r.FirstName = v; },
         [](const Befragung& r) { return r.FirstName; }, "\"$\""},
        {"birth date with $", "03.02$1980", [](Befragung& r, const std::string& v) { r.BirthDate = v; },
         [](const Befragung& r) { return r.BirthDate; }, "\"$\""},
        {"surname with a line break", "Mül\r\nler", [](Befragung& r, const std::string& v) { r.Surname = v; },
         [](const Befragung& r) { return r.Surname; }, nullptr},
        {"address with $ and a line break", "Weg 1 $\nKöln",
         [](Befragung& r, const std::string& v) { r.Address = v; }, [](const Befragung& r) { return r.Address; },
         nullptr},
        {"answer with $", "12 $ Rest", [](Befragung& r, const std::string& v) { r.Answers[1][2] = v; },
         [](const Befragung& r) { return r.Answers[1][2]; }, nullptr},
        {"answer with LF", "zwei\nZeilen", [](Befragung& r, const std::string& v) { r.Answers[1][2] = v; },
         [](const Befragung& r) { return r.Answers[1][2]; }, "H02_Variable"},
        {"supplement with CR", "a\rb", [](Befragung& r, const std::string& v) { r.ExtraFields[1][9][1] = v; },
         [](const Befragung& r) { return r.ExtraFields[1][9][1]; }, "H09_Zusatz_1"},
        {"corrected answer with LF", "3\n",
         [](Befragung& r, const std::string& v) {
             r.FactRatings[1][1] = -1;
             r.FactValues[1][1] = v;
         },
         [](const Befragung& r) { return r.FactValues[1][1]; }, "H01_Variable_Fakt"},
        {"therapist with $", "Dr. $ Weber", [](Befragung& r, const std::string& v) { r.Therapist = v; },
         [](const Befragung& r) { return r.Therapist; }, nullptr},
        {"therapist with LF", "Dr.\nWeber", [](Befragung& r, const std::string& v) { r.Therapist = v; },
         [](const Befragung& r) { return r.Therapist; }, "Bearbeiter"},
        {"preliminary talks with CR LF", "2\r\n", [](Befragung& r, const std::string& v) { r.PreliminaryTalksText = v; },
         [](const Befragung& r) { return r.PreliminaryTalksText; }, "Vortermine"},
        {"plan cell with $", "Ziel $1", [](Befragung&, const std::string& v) { TherapyPlan[3][1] = v; },
         [](const Befragung&) { return TherapyPlan[3][1]; }, nullptr},
        {"plan cell with LF", "Ziel\n1", [](Befragung&, const std::string& v) { TherapyPlan[3][1] = v; },
         [](const Befragung&) { return TherapyPlan[3][1]; }, "ZV3_1"},
        {"protocol cell with LF", "Notiz\nZeile", [](Befragung&, const std::string& v) { AppointmentProtocols[7][1] = v; },
         [](const Befragung&) { return AppointmentProtocols[7][1]; }, "TERM7_1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearAllCaseData();
        Befragung& r = Record(0, "0012m0ebp.ani");
        // The cases for plan and protocol cells use row 1 and entry 1. The topic in column 2, the
        // count and the date make both exist, so that the writer gets as far as the changed cell.
        TherapyPlan[2][0] = "1";
        TherapyPlan[2][1] = "Thema";
        AppointmentProtocolCount = 1;
        AppointmentProtocols[0][1] = "03.06.2024";
        ASSERT_TRUE(WriteInterviewFile(r));
        // Every write scrambles with another key, so equal bytes later on prove that nothing was
        // written, not even the same values again.
        const std::string before = CaseFileText("0012m0ebp.ani");

        c.set(r, c.value);
        BuildRecordHeaderLines(r);
        ui.Clear();
        if (c.key) {
            EXPECT_FALSE(WriteInterviewFile(r));
            EXPECT_EQ(CaseFileText("0012m0ebp.ani"), before);
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].rfind("0012m0ebp.ani: ", 0), 0u) << ui.messages[0];
            EXPECT_NE(ui.messages[0].find(c.key), std::string::npos) << ui.messages[0];
            EXPECT_NE(ui.messages[0].find(" - die Befragung wurde nicht gespeichert!"), std::string::npos);
            continue;
        }
        // Writes over the file of the first save without a question, as that save became the
        // record's reading; the empty message list confirms it.
        ASSERT_TRUE(WriteInterviewFile(r));
        EXPECT_TRUE(ui.messages.empty());
        // Copied before the clearing, because r and back are the same slot. These neighbours of
        // the changed value show that a "$" or a line break has not shifted the fields around it.
        const std::string birthDate = r.BirthDate, interviewDate = r.InterviewDate, firstName = r.FirstName;
        ClearAllCaseData();
        Befragung& back = Interviews[0];
        ASSERT_TRUE(ReadInterviewFile("0012m0ebp.ani", back));
        EXPECT_EQ(c.get(back), c.value);
        EXPECT_EQ(back.FirstName, firstName);
        EXPECT_EQ(back.BirthDate, birthDate);
        EXPECT_EQ(back.InterviewDate, interviewDate);
    }
}

TEST_F(CaseFileWriter, ANewCaseFileIsOwnerOnlyAReplacedOneKeepsItsModeAndAFailureSaysWhy)
{
    // With this mask a file created the plain way would get 0644, so the 0600 expected below can
    // only be the writer's own doing, whatever mask the test was started with.
    const mode_t previousMask = ::umask(022);
    auto modeOf = [](const std::filesystem::path& file) {
        struct stat st {};
        EXPECT_EQ(::stat(file.c_str(), &st), 0) << file;
        // Drops the file type bits and keeps the nine permission bits that the numbers below are
        // compared with.
        return st.st_mode & 0777;
    };
    Befragung& r = Interviews[1];
    r.FileName = "0012m1ebp.ani";
    ASSERT_TRUE(WriteInterviewFile(r));
    EXPECT_EQ(modeOf(CurrentFolder / "0012m1ebp.ani"), 0600u);   // names, addresses, offences

    PutCaseFile("0013m1ebp.ani", "alter Stand\r\n");
    // 0640 is neither the 0600 of a new case file nor the 0644 that the mask would give, so
    // finding it again means the mode was taken over from the replaced file.
    ASSERT_EQ(::chmod((CurrentFolder / "0013m1ebp.ani").c_str(), 0640), 0);
    r.FileName = "0013m1ebp.ani";
    ASSERT_TRUE(WriteInterviewFile(r));
    EXPECT_EQ(modeOf(CurrentFolder / "0013m1ebp.ani"), 0640u);
    EXPECT_NE(CaseFileText("0013m1ebp.ani"), "alter Stand\r\n");
    ::umask(previousMask);

    // A folder in the file's place: the message names the file and the reason.
    std::filesystem::create_directories(CurrentFolder / "0014m1ebp.ani" / "inhalt");
    // A file cannot be renamed onto a folder; the system answers with EISDIR, the number 21 in the
    // message.
    r.FileName = "0014m1ebp.ani";
    ui.Clear();
    EXPECT_FALSE(WriteInterviewFile(r));
    EXPECT_EQ(ui.messages, std::vector<std::string>{
                               (CurrentFolder / "0014m1ebp.ani").string() +
                               ": Die Datei konnte nicht gespeichert werden (unter dem Namen steht ein Ordner oder "
                               "eine andere Datei beim Ersetzen der bisherigen Datei, Fehlernummer 21). Der bisherige "
                               "Stand der Datei bleibt erhalten."});
}

} // namespace
