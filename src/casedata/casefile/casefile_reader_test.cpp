/*
 * Exercises the case file readers against files that are either written by the program's own
 * writer or put together as plain text in the layout of older versions. A test first places a file
 * in the case folder, then runs one reader and compares the record slots, the globals of the
 * current case and the messages that reached the user interface. Slots, working tables and header
 * globals are shared between the calls of a test, so several tests plant stale values beforehand
 * to see them cleared. Expected values are fixed by hand, taken from the record that was written,
 * or produced by a slower reference search.
 */
#include "casedata/casefile/casefile_reader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <random>
#include <vector>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_lines.h"
#include "casedata/casefile/casefile_partial_readers.h"
#include "casedata/casefile/casefile_test_fixture.h"
#include "casedata/casefile/casefile_writer.h"
#include "casedata/casefile/header_lines.h"
#include "casedata/catalogue/catalogue_hooks.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/casefile/scrambler.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "casedata/model/types.h"

namespace {

// The stored age in these files is 1;1 whatever the two dates say, so a test that expects another
// age shows that it is derived from the dates. Surname and first name share one header field,
// separated by a comma. Lines of the body must bring their own line ends.
class CaseFileReader : public CaseFileTest {
protected:
    // A plain (unscrambled) file of an older version with the given header
    // lines and body.
    void PutPlainFile(const std::string& name, const std::string& birth, const std::string& date,
                      const std::string& body = "")
    {
        PutCaseFile(name, "$Anamnese$" + name + "$Muster, Max$" + birth + "$" + date + "$\r\nAlter: 1;1\r\n" + body);
    }
};

// Every answer of every item, supplements, fact check and a test cube
// pattern, written and read back.
TEST_F(CaseFileReader, AWrittenRecordReadsBackCompletely)
{
    // Cyrillic names, umlauts and a birthplace with a colon and a dollar sign go in on purpose:
    // the dollar sign separates the header fields and the colon ends a key, so neither may cut a
    // value short.
    Befragung& r = Interviews[0];
    r.FileName = "0012m0ebp.ani";
    r.InterviewNumberText = "0";
    r.TherapyForm = "e";
    r.Setting = "b";
    r.Surname = "Иванов";
    r.FirstName = "Пётр";
    r.BirthDate = "03.02.1980";
    r.InterviewDate = "15.05.2024";
    r.BirthPlace = "Köln: Süd $1";
    r.Delict = "s";
    r.Therapist = "Dr. Weber";
    r.InYearStatistics = true;
    // The header lines are built from the fields set above, so this comes after them; the
    // comparison of HeaderLines[1] further down relies on it.
    BuildRecordHeaderLines(r);
    for (int t = 1; t <= 30; ++t)
        for (int i = 1; i <= TopicItemCounts[t]; ++i) {
            // Each answer contains the key of its own item, so a value that lands in a
            // neighbouring item counts as a difference.
            r.Answers[t][i] = "A" + ItemKey(t, i) + " äöü";
            for (int k = 1; k <= ExtraFieldCounts[t][i]; ++k) r.ExtraFields[t][i][k] = "Z" + std::to_string(k);
            if (FactCheckable[t][i]) {
                // Ratings cycle with the item number: item 1 gets 1, item 2 gets 2, item 3 gets
                // -1. All three occur, but only -1 has its corrected values compared below.
                r.FactRatings[t][i] = (i % 3 == 0) ? -1 : (i % 3 == 1 ? 1 : 2);
                r.FactValues[t][i] = "F" + ItemKey(t, i);
                for (int k = 1; k <= ExtraFieldCounts[t][i]; ++k) r.FactExtraFields[t][i][k] = "FZ" + std::to_string(k);
            }
        }
    // The cells run through the codes 0 to 3 and open. In test 1, situation 1, scale 1 the sum for
    // item 1 is 4, which becomes 9 (open); item 2 gives 5 and so code 0.
    for (int test = 1; test <= 15; ++test)
        for (int s = 1; s <= TestSituationCounts[test]; ++s)
            for (int c = 1; c <= TestScaleCounts[test]; ++c)
                for (int i = 1; i <= TestItemCounts[test]; ++i)
                    r.TestAnswers[test][s][c][i] = (test + s + c + i) % 5 == 4 ? 9 : (test + s + c + i) % 5;
    ASSERT_TRUE(WriteInterviewFile(r));

    // Another slot than the written one, so that values still standing in slot 0 cannot pass for
    // values read from the file.
    Befragung& back = Interviews[5];
    ASSERT_TRUE(ReadInterviewFile("0012m0ebp.ani", back));
    EXPECT_TRUE(back.Loaded);
    EXPECT_EQ(back.Surname, "Иванов");
    EXPECT_EQ(back.FirstName, "Пётр");
    EXPECT_EQ(back.BirthPlace, "Köln: Süd $1");
    EXPECT_EQ(back.Delict, "s");
    EXPECT_TRUE(back.InYearStatistics);
    EXPECT_EQ(back.HeaderLines[1], r.HeaderLines[1]);
    int differences = 0;
    for (int t = 1; t <= 30; ++t)
        for (int i = 1; i <= TopicItemCounts[t]; ++i) {
            // For these two items the reader changes what it read: a word such as "Z3" in the
            // third supplement of topic 8, item 2 is no age and moves to the motives, and topic
            // 21, item 2 has a supplement the reader sets itself. They are left out of the
            // comparison of answers and supplements, not of the ratings.
            const bool corrected = (t == 8 && i == 2) || (t == 21 && i == 2);   // defaults of the reader
            if (!corrected && back.Answers[t][i] != r.Answers[t][i]) ++differences;
            if (!corrected && back.ExtraFields[t][i] != r.ExtraFields[t][i]) ++differences;
            // An item that cannot be fact-checked must come back with rating 0.
            const int rating = FactCheckable[t][i] ? r.FactRatings[t][i] : 0;
            if (back.FactRatings[t][i] != rating) ++differences;
            if (rating == -1 && back.FactValues[t][i] != r.FactValues[t][i]) ++differences;
            if (rating == -1 && !corrected && back.FactExtraFields[t][i] != r.FactExtraFields[t][i]) ++differences;
        }
    EXPECT_EQ(differences, 0);
    // Compares the whole cube, so the tests above 15, which were never filled here, must also
    // match in both slots.
    EXPECT_EQ(back.TestAnswers, r.TestAnswers);
}

// Each row writes a file, reads its header and compares the full list of messages, so a surplus
// message or another order fails as well. A birth year of 1915 is reported while 1925 passes, and
// 1900 draws the complaint about the age before the one about the year. A missing birth date gets
// the same message as one that does not fit the interview date. Faulty dates do not stop the
// reading: name and therapist are still filled.
TEST_F(CaseFileReader, ChecksTheHeaderAndReportsEachFault)
{
    const struct {
        const char* birth;
        const char* date;
        std::vector<std::string> messages;
    } cases[] = {
        {"01.03.1915", "01.06.2024",
         {"0012m0ebp.ani: fehlerhaftes Geburtsjahr! (01.03.1915)"}},
        {"01.03.1900", "01.06.2024",
         {"0012m0ebp.ani: fehlerhafte Altersangabe! (124;4)", "0012m0ebp.ani: fehlerhaftes Geburtsjahr! (01.03.1900)"}},
        {"01.03.1925", "01.06.2024", {}},
        {"01.03.2020", "01.06.2024", {"0012m0ebp.ani: Geburtsdatum und Erhebungsdatum passen nicht zusammen!"}},
        {"", "01.06.2024", {"0012m0ebp.ani: Geburtsdatum und Erhebungsdatum passen nicht zusammen!"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.birth);
        PutPlainFile("0012m0ebp.ani", c.birth, c.date, "Bearbeiter: Dr. Weber\r\n");
        // Messages pile up in the fixture, so those of the row before must go before the next
        // reading.
        ui.Clear();
        ReadCaseHeader("0012m0ebp.ani");
        EXPECT_EQ(ui.messages, c.messages);
        EXPECT_FALSE(NotACaseFileFlag);
        // ReadCaseHeader leaves the name field in one piece; after LoadCaseHeader, used in later
        // tests, surname and first name are apart.
        EXPECT_EQ(CurrentSurname, "Muster, Max");
        EXPECT_EQ(CurrentTherapist, "Dr. Weber");
    }
    // Today stays the 15.05.2024 although the files carry 01.06.2024 as interview date: reading a
    // header must not touch it.
    EXPECT_EQ(TodayText, "15.05.2024");
    EXPECT_EQ(TodayYear, 2024);
    EXPECT_EQ(TodayMonth, 5);

    // A file without the header line. The flag was false after every row above, so its being true
    // can only come from this reading.
    PutCaseFile("0012m1ebp.ani", "Kein Fall\r\n");
    ui.Clear();
    ReadCaseHeader("0012m1ebp.ani");
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back(), "0012m1ebp.ani ist keine Zelvarion-Befragung!");
    EXPECT_TRUE(NotACaseFileFlag);
}

// The two dates are judged apart: with "heute" as interview date the birth year 1980 is still
// taken, while day, month and year of the interview are all missing. A short form such as "1.6.24"
// gives no partial result either; its day and month are dropped with the year.
TEST_F(CaseFileReader, DatesOfTheHeaderGiveTheirNumbersOrMissingValues)
{
    const struct {
        const char* birth;
        const char* date;
        Word birthYear, day, month, year;
    } cases[] = {
        // Numbers are taken as they stand, a calendar day or not.
        {"31.02.1980", "00.13.2024", 1980, 0, 13, 2024},
        {"7.3", "1.6.24", MissingValue, MissingValue, MissingValue, MissingValue},
        {"15.03.1980", "heute", 1980, MissingValue, MissingValue, MissingValue},
        {"", "", MissingValue, MissingValue, MissingValue, MissingValue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.birth) + " " + c.date);
        PutPlainFile("0012m0ebp.ani", c.birth, c.date, "Bearbeiter: Dr. Weber\r\n");
        // Empty or short text must end in MissingValue, not in an exception of a number conversion
        // that would break off a scan of the folder.
        ASSERT_NO_THROW(ReadCaseHeader("0012m0ebp.ani"));
        EXPECT_EQ(CurrentBirthYear, c.birthYear);
        EXPECT_EQ(CurrentInterviewDay, c.day);
        EXPECT_EQ(CurrentInterviewMonth, c.month);
        EXPECT_EQ(CurrentInterviewYear, c.year);
        EXPECT_EQ(CurrentTherapist, "Dr. Weber");   // the rest of the header is read on
    }
}

// A year of death ends the ageing: born 1950 and dead in 2000 gives 50, where the interview date
// of 2024 would give 74. The words in "Vortermine" read as 0 here.
TEST_F(CaseFileReader, ReadsOlderKeysAndCapsTheAgeAtDeath)
{
    PutPlainFile("0012m0ebp.ani", "01.03.1950", "01.06.2024",
                 "Verstorben: 2000\r\nAufnahme in Fallstatistik: ja\r\nG_Prob: t\r\nGender: weiblich\r\n"
                 "Vortermine: drei\r\n");
    LoadCaseHeader("0012m0ebp.ani");
    EXPECT_EQ(CurrentAgeYears, 50);
    EXPECT_EQ(CurrentDeathYear, 2000);
    EXPECT_TRUE(CurrentInYearStatistics);
    EXPECT_EQ(CurrentClientGenderQualifier, "t");
    EXPECT_EQ(CurrentTherapistSex, "w");
    EXPECT_EQ(CurrentPreliminaryTalks, 0);
    EXPECT_EQ(CurrentSurname, "Muster");
    EXPECT_EQ(CurrentFirstName, "Max");
}

// The gender qualifier lines, with or without the blank after the key: the
// letters the master data offers are taken, any other value is none.
TEST_F(CaseFileReader, TakesTheGenderQualifiersTheMasterDataOffers)
{
    struct Case {
        const char* lines;
        const char* therapist;
        const char* client;
    };
    // Only the small letters n and t count, so "N" gives none, just like a digit, an empty value
    // or a missing line.
    const Case cases[] = {
        {"G_Ther: n\r\nG_Prob: t\r\n", "n", "t"},
        {"G_Ther:n\r\nG_Prob:t\r\n", "n", "t"},
        {"G_Ther:t\r\nG_Prob: n\r\n", "t", "n"},
        {"G_Ther: 7\r\nG_Prob: 7\r\n", "", ""},
        {"G_Ther:x\r\nG_Prob: N\r\n", "", ""},
        {"G_Ther:\r\nG_Prob: \r\n", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        PutPlainFile("0012m0ebp.ani", "01.03.1980", "01.06.2024", c.lines);
        // Both globals start with a valid letter, so the rows that expect an empty text prove that
        // the reader clears them, even when the file has no such line.
        CurrentTherapistGenderQualifier = "t";
        CurrentClientGenderQualifier = "n";
        ASSERT_TRUE(ReadCaseHeader("0012m0ebp.ani"));
        EXPECT_EQ(CurrentTherapistGenderQualifier, c.therapist);
        EXPECT_EQ(CurrentClientGenderQualifier, c.client);
    }
}

// The running numbers count from 0 among the files of one setting. The b files are m0, m1 and m3,
// so m3 is number 2 there although its interview number is 3; the h file m2 is the first of its
// setting and gets 0. The setting the file does not belong to shows -1.
TEST_F(CaseFileReader, CountsTheRunningNumberWithinTheSetting)
{
    for (const char* name : {"0012m0ebp.ani", "0012m1ebp.ani", "0012m2ehs.ani", "0012m3ebp.ani"})
        PutPlainFile(name, "01.03.1980", "01.06.2024");
    LoadCaseHeader("0012m3ebp.ani");
    EXPECT_EQ(CurrentAmbulantNumber, 2);
    EXPECT_EQ(CurrentAmbulantNumberText, "2");
    EXPECT_EQ(CurrentStationaryNumber, -1);
    EXPECT_EQ(CurrentInterviewNumber, 3);
    LoadCaseHeader("0012m2ehs.ani");
    EXPECT_EQ(CurrentStationaryNumber, 0);
}

TEST_F(CaseFileReader, OlderTestKeysAndTheOlderKvSasLayout)
{
    // Test 4 in 14 scales of 8 items: old cell 11.1 (reversed) lands in new
    // scale 1, item 3; old cell 2.1 in 2.1; old scale 14 is dropped.
    std::string old = ".";
    // Codes are separated by blanks and scales by full stops. All cells are 1 except the two
    // traced below, which get values that tell them apart.
    for (int s = 1; s <= 14; ++s)
        for (int i = 1; i <= 8; ++i) {
            const int code = (s == 11 && i == 1) ? 0 : (s == 2 && i == 1) ? 2 : 1;
            old += std::to_string(code) + (i == 8 ? "." : " ");
        }
    // The number in an old key is not always the situation it fills: "KV-S (A)_3" goes to
    // situation 3 of test 1, but "KV-S (S)_6" to situation 1 of test 2.
    PutPlainFile("0012m0ebp.ani", "01.03.1980", "01.06.2024",
                 "KV-S (A)_3: .1 2.\r\nKV-S (S)_6: .3\r\nKV-S (TAT)_1: .0 x\r\nKV-SAS (S)_2: " + old + "\r\n");
    ReadTestAnswersFromFile("0012m0ebp.ani");
    // A reference to the global cube, so the checks after the second reading see its new content.
    const auto& cube = WorkingTestAnswers;
    EXPECT_EQ(cube[1][3][1][1], 1);
    EXPECT_EQ(cube[1][3][1][2], 2);
    EXPECT_EQ(cube[1][3][1][3], 9);    // short line: the rest stays open
    EXPECT_EQ(cube[2][1][1][1], 3);
    EXPECT_EQ(cube[3][1][1][1], 0);
    EXPECT_EQ(cube[3][1][1][2], 9);    // a garbled code stays open
    // The old code 0 is turned round on the scale 0 to 3 and arrives as 3.
    EXPECT_EQ(cube[4][2][1][3], 3);    // reversed
    EXPECT_EQ(cube[4][2][2][1], 2);
    EXPECT_EQ(cube[4][2][10][6], 1);
    // The old line carried only situation 2, so situation 1 stays open.
    EXPECT_EQ(cube[4][1][1][1], 9);
    // Converting the old layout must leave the catalogue at its current 10 scales of 6 items.
    EXPECT_EQ(TestScaleCounts[4], 10);
    EXPECT_EQ(TestItemCounts[4], 6);

    // The import reader does not know the two oldest keys.
    ReadInterviewFileForImport("0012m0ebp.ani");
    EXPECT_EQ(cube[2][1][1][1], 3);
    // This cell held 0 after the first reading; 9 shows that the second one reset it before
    // finding no key it knows.
    EXPECT_EQ(cube[3][1][1][1], 9);
}

// The entries end at the first one without a date; its date cell is cleared.
TEST_F(CaseFileReader, ProtocolEntriesEndAtTheFirstWithoutDate)
{
    // Entry 3 has a time but no date, so it ends the list and is not counted. Entry 2 lacks its
    // time, which is no reason to stop.
    const std::string body = "TERM0_1: 01.02.2024\r\nTERM1_1: 10:00\r\nTERM43_1: zuletzt\r\n"
                             "TERM0_2: 08.02.2024\r\nTERM4_2: AB\r\nTERM1_3: 11:00\r\n";
    PutPlainFile("0012m0ehs.ani", "01.03.1980", "01.06.2024", body);
    // A leftover of an earlier case in the date cell of the entry where reading stops; it must be
    // gone afterwards.
    AppointmentProtocols[0][3] = "alt";
    ASSERT_TRUE(ReadInterviewFile("0012m0ehs.ani", Interviews[0]));
    EXPECT_EQ(AppointmentProtocolCount, 2);
    EXPECT_EQ(AppointmentProtocols[0][1], "01.02.2024");
    EXPECT_EQ(AppointmentProtocols[1][1], "10:00");
    EXPECT_EQ(AppointmentProtocols[43][1], "zuletzt");
    EXPECT_EQ(AppointmentProtocols[4][2], "ab");
    EXPECT_EQ(AppointmentProtocols[1][2], "");
    EXPECT_EQ(AppointmentProtocols[0][3], "");
}

// The protocol reader gives the cells, the count and the read position that
// a key search for every field of every entry gives, on files with missing
// fields, repeated keys, lines out of order and keys written otherwise.
TEST_F(CaseFileReader, ProtocolEntriesAreReadAsTheKeySearchReadsThem)
{
    // The plain reference: one key search per field, 44 for each entry. An entry without a date
    // returns only after its date was searched for, so whatever that search does to the read
    // position belongs to the expected result. The colon in the key keeps TERM1_1 from matching
    // TERM1_10.
    const auto bySearch = [](CaseTextFile& file, std::vector<std::array<std::string, 44>>& cells) {
        for (int n = 1; n <= 1000; ++n) {
            std::array<std::string, 44> entry;
            for (int f = 0; f <= 43; ++f) {
                const std::string key = "TERM" + std::to_string(f) + "_" + std::to_string(n) + ":";
                entry[static_cast<std::size_t>(f)] = ValueAfterKey(file.FindLineWithPrefix(key), key);
                if (f == 0 && entry[0].empty()) return;
            }
            // The number is passed as a copy because the same cell receives the name.
            if (!entry[3].empty()) PlaceIndexToName(std::string(entry[3]), entry[3]);
            // The cast to unsigned char is needed: std::tolower is undefined for negative values,
            // which the bytes of umlauts have where char is signed.
            for (char& c : entry[4]) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            cells.push_back(entry);
        }
    };
    // Lines that look like protocol keys but must not fill a cell: leading zeros, field 44, entry
    // 0, entry 1001, a blank before the colon, no colon, no field number, a line of another
    // section and an empty one.
    const std::vector<std::string> odd = {"TERM01_1: x", "TERM1_01: x", "TERM44_1: x", "TERM1_1001: x", "TERM1_1 : x",
                                          "TERM1_1", "TERM_1: x", "TERM3_0: x", "Bericht_0: 2", ""};
    // One table serves all seeds without being cleared, so cells left from an earlier file must be
    // overwritten by the reader wherever the new file has no value.
    const auto table = std::make_unique<TAppointmentProtocolTable>();
    for (std::uint32_t seed = 1; seed <= 150; ++seed) {
        std::mt19937 random(seed);
        const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        std::vector<std::string> lines;
        // Seed 1 gives every one of 1001 entries a date and so runs into the limit of 1000; the
        // other seeds have 0 to 11 entries.
        const int entries = seed == 1 ? 1001 : below(12);
        // A date is left out in one of twelve entries on average, which ends the list early; other
        // fields are present in about a third. Field 3 gets a small number because it is looked up
        // as a place.
        for (int n = 1; n <= entries; ++n)
            for (int f = 0; f <= 43; ++f)
                if (f == 0 ? below(12) != 0 || seed == 1 : below(3) == 0)
                    lines.push_back("TERM" + std::to_string(f) + "_" + std::to_string(n) + ": " +
                                    (f == 3 ? std::to_string(below(4)) : "W" + std::to_string(below(50))));
        const int extra = below(8);
        // The test for an empty list protects the draw below: below(0) would ask for a number
        // between 0 and -1.
        for (int k = 0; k < extra && !lines.empty(); ++k) {
            // Either repeats an existing line with a "b" at its end, so that the same key occurs
            // with two values and the choice between them is tested, or adds one of the odd lines.
            if (below(2) == 0) lines.push_back(lines[static_cast<std::size_t>(below(static_cast<int>(lines.size())))] + "b");
            else lines.push_back(odd[static_cast<std::size_t>(below(static_cast<int>(odd.size())))]);
        }
        if (below(3) == 0) std::shuffle(lines.begin(), lines.end(), random);
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";

        // Two files on the same text, since each keeps its own read position.
        CaseTextFile searched, read;
        searched.OpenText(text);
        read.OpenText(text);
        std::vector<std::array<std::string, 44>> expected;
        bySearch(searched, expected);
        const std::int32_t count = ReadProtocolEntries(read, *table);
        ASSERT_EQ(count, static_cast<std::int32_t>(expected.size())) << "seed " << seed;
        for (int n = 1; n <= count; ++n)
            for (int f = 0; f <= 43; ++f)
                ASSERT_EQ((*table)[f][n], expected[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(f)])
                    << "seed " << seed << " entry " << n << " field " << f;
        // The position counts as a result: the sections read afterwards search on from it. The
        // search for another key below checks the same from the caller's side.
        EXPECT_EQ(read.Position(), searched.Position()) << "seed " << seed;
        EXPECT_EQ(read.FindLineWithPrefix("Bericht_0:"), searched.FindLineWithPrefix("Bericht_0:")) << "seed " << seed;
    }
}

TEST_F(CaseFileReader, FirstInterviewSectionsAndReaderDefaults)
{
    std::string body = "KA02_Variable: 45\r\nKA02_Fakt_Bewertung: -1\r\n"
                       "ZV_Datum: 01.06.2024\r\nZV_Zahl: 1\r\nZV2_1: Thema\r\nZV5_1: 50\r\n"
                       "Bericht_0: 4\r\nBericht_2: x\r\n";
    // All 1000 entries have a date, and a date for entry 1001 follows that must be ignored. The
    // place and letter lines come after all the dates, out of the usual order.
    for (int n = 1; n <= 1000; ++n) body += "TERM0_" + std::to_string(n) + ": 01.01.2024\r\n";
    body += "TERM3_7: 2\r\nTERM4_7: E\r\nTERM3_8: 99\r\nTERM0_1001: 01.01.2025\r\n";
    PutPlainFile("0012m0ehs.ani", "01.03.1980", "01.06.2024", body);
    Befragung& r = Interviews[0];
    ASSERT_TRUE(ReadInterviewFile("0012m0ehs.ani", r));
    EXPECT_EQ(AppointmentProtocolCount, 1000);
    EXPECT_EQ(AppointmentProtocols[0][1000], "01.01.2024");
    EXPECT_EQ(AppointmentProtocols[3][7], "meine Station");
    EXPECT_EQ(AppointmentProtocols[4][7], "e");
    // A number without a place stays as it was written.
    EXPECT_EQ(AppointmentProtocols[3][8], "99");
    EXPECT_EQ(TherapyPlan[1][0], "01.06.2024");
    EXPECT_EQ(TherapyPlan[2][1], "Thema");
    EXPECT_EQ(TherapyPlan[5][1], "50");
    EXPECT_EQ(ReportCounters[0], 4);
    // Text in a report counter gives MissingValue rather than 0.
    EXPECT_EQ(ReportCounters[2], MissingValue);
    EXPECT_EQ(r.FactRatings[8][2], -1);
    EXPECT_EQ(r.Answers[2][18], "2");     // stationary defaults
    EXPECT_EQ(r.Answers[8][1], "5");
    EXPECT_EQ(r.Answers[11][3], "1");
    EXPECT_EQ(r.Answers[21][3], "0");
    EXPECT_EQ(r.ExtraFields[21][2][1], "0");

    // A loaded slot is not read again, but the defaults and the correction
    // of the age at the offence apply again: words move to the motives.
    PutCaseFile("0012m0ehs.ani", "");
    r.Answers[2][18].clear();
    r.ExtraFields[8][2][2] = "Streit";
    r.ExtraFields[8][2][3] = "19 Jahre";
    r.FactExtraFields[8][2][3] = "20";
    ASSERT_TRUE(ReadInterviewFile("0012m0ehs.ani", r));
    EXPECT_EQ(r.Answers[2][18], "2");
    // The words are added behind the existing motive with " - " and the age becomes empty. The
    // corrected age "20" is a number and stays.
    EXPECT_EQ(r.ExtraFields[8][2][2], "Streit - 19 Jahre");
    EXPECT_EQ(r.ExtraFields[8][2][3], "");
    EXPECT_EQ(r.FactExtraFields[8][2][3], "20");
    // Sign, decimal point and exponent are accepted as a number, so nothing moves.
    r.ExtraFields[8][2][3] = "-1.5e1";
    ASSERT_TRUE(ReadInterviewFile("0012m0ehs.ani", r));
    EXPECT_EQ(r.ExtraFields[8][2][3], "-1.5e1");
    r.ExtraFields[8][2][3] = "19,5";   // a decimal comma is no number here
    ASSERT_TRUE(ReadInterviewFile("0012m0ehs.ani", r));
    EXPECT_EQ(r.ExtraFields[8][2][2], "Streit - 19 Jahre - 19,5");
}

// The supplement lines of a case file ("H01_Zusatz_3: ...", the corrected
// ones included), without the one the reader counts anew (VF02's first).
std::vector<std::string> SupplementLines(const std::string& text)
{
    std::vector<std::string> lines;
    // Searching for "_Zusatz_" anywhere in the line takes in client and corrected supplements;
    // rfind with position 0 tests whether the line begins with the key.
    for (std::string& line : zvtest::LinesOf(text))
        if (line.find("_Zusatz_") != std::string::npos && line.rfind("VF02_Zusatz_1:", 0) != 0)
            lines.push_back(std::move(line));
    return lines;
}

// Every item's eight supplements and eight corrected ones are kept by every
// reading and saving, whatever number of fields the wording in force shows:
// the general wording shows one note of FS06 where the offender version
// shows three, and a file of another installation may hold more notes than
// the catalogue shows for any item.
TEST_F(CaseFileReader, EverySupplementOfAFileSurvivesEverySaveWhateverTheWording)
{
    const TCriminalityOptionLoader loader(true);
    const struct {
        // All four pairs of wording, so both a narrower and a wider reader meet each kind of file.
        bool writtenWith, readWith;   // the criminality option
    } rows[] = {{true, false}, {false, false}, {false, true}, {true, true}};
    const std::string name = "0012m0ebp.ani";
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "written " << row.writtenWith << ", read " << row.readWith);
        TCriminalityOptionLoader::OffenderVersion = row.writtenWith;
        InitCatalogue();
        // Makes sure the option took effect in the catalogue; with equal field counts the test
        // would prove nothing.
        ASSERT_EQ(ExtraFieldCounts[29][6], row.writtenWith ? 3 : 1);   // FS06
        std::size_t expected = 0;
        ASSERT_TRUE(WriteMadeUpInterview(name, [&](Befragung& r) {
            r.Surname = "Muster";
            r.FirstName = "Max";
            r.BirthDate = "03.02.1980";
            r.InterviewDate = "15.05.2024";
            for (int t = 1; t <= 30; ++t)
                for (int i = 1; i <= TopicItemCounts[t]; ++i) {
                    r.Answers[t][i] = "1";
                    // Slot k holds 11 times k (11, 22, 33) and its corrected twin one more (12,
                    // 23, 34), so a swapped slot or table shows. They must be numbers, as words in
                    // the third supplement of KA02 would be moved.
                    for (int k = 1; k <= SupplementSlots; ++k) r.ExtraFields[t][i][k] = std::to_string(11 * k);
                    expected += SupplementSlots;
                    if (!FactCheckable[t][i]) continue;
                    r.FactRatings[t][i] = -1;
                    for (int k = 1; k <= SupplementSlots; ++k) r.FactExtraFields[t][i][k] = std::to_string(11 * k + 1);
                    expected += SupplementSlots;
                }
        }));
        const std::vector<std::string> written = SupplementLines(CaseFileText(name));
        EXPECT_EQ(written.size() + 1, expected);   // VF02's first is left out
        // The third note is in the file even where the wording shows only one.
        EXPECT_NE(std::find(written.begin(), written.end(), "FS06_Zusatz_3: 33"), written.end());

        TCriminalityOptionLoader::OffenderVersion = row.readWith;
        // Opened and saved unchanged ("Stammdaten", "Übernehmen").
        ClearAllCaseData();
        // The clearing before it matters: a slot that is already loaded is not read again, and old
        // values would pass for those of the file.
        ASSERT_TRUE(ReadInterviewFile(name, Interviews[0]));
        ASSERT_TRUE(WriteInterviewFile(Interviews[0]));
        EXPECT_EQ(SupplementLines(CaseFileText(name)), written);
        // Read and written as the current case (the batch changes, the import).
        ClearAllCaseData();
        // The header goes first because the import reader takes its defaults from the setting,
        // therapy form and interview number of the current case.
        LoadCaseHeader(name);
        ASSERT_TRUE(ReadInterviewFileForImport(name));
        ASSERT_TRUE(WriteCaseFile(name));
        EXPECT_EQ(SupplementLines(CaseFileText(name)), written);
        // One item read alone.
        ClearAllCaseData();
        ASSERT_TRUE(ReadItemFromFile(name, 29, 6));
        // Checks every slot, not just the one or three that the wording shows for this item.
        for (int k = 1; k <= SupplementSlots; ++k) {
            EXPECT_EQ(WorkingExtraFields[29][6][k], std::to_string(11 * k)) << k;
            if (FactCheckable[29][6]) {
                EXPECT_EQ(WorkingFactExtraFields[29][6][k], std::to_string(11 * k + 1)) << k;
            }
        }
        ClearAllCaseData();
    }
}

// No file is placed, so the reader must return false, leave the slot marked as not loaded and give
// exactly one message with the bare file name.
TEST_F(CaseFileReader, AMissingFileIsReported)
{
    Befragung& r = Interviews[2];
    EXPECT_FALSE(ReadInterviewFile("0012m2ebp.ani", r));
    EXPECT_FALSE(r.Loaded);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "0012m2ebp.ani: Die Datei kann nicht gelesen werden!");
}

} // namespace
