// The itm file: the writer against a golden file in code-page bytes and read
// back, the header and recognition rules, the answers that go only into
// open cells, and the numbered and questionnaire lines with the numbers
// that store nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "exchange/dorak_itm.h"
#include "zvtest/temp_start_folder.h"

namespace dorak_itm_test {

const std::string S = "\xF5";   // the separator as stored

// The first situation line of a test with these dimensions, every answer 1.
std::string SituationLine(int situation, int scales, int items)
{
    std::string line = "$" + std::to_string(situation) + " ";
    for (int d = 1; d <= scales; ++d)
        for (int i = 1; i <= items; ++i) line += (i == 1 ? S : " ") + "1";
    // The closing separator makes one more separator than there are scales: 10 scales give 11.
    return line + S;
}

// Two heading lines come first, so the situation lines start at index 2. With no situations only
// the heading is left.
std::vector<std::string> FileOf(int situations, int scales, int items)
{
    std::vector<std::string> lines = {S + "1" + S + "a.itm" + S + "A, B" + S + S + S, "Alter: 30;0"};
    for (int s = 1; s <= situations; ++s) lines.push_back(SituationLine(s, scales, items));
    return lines;
}

// The readers store into case data shared by the whole process, so it is cleared before and after
// each test. Clearing also leaves the answer cells at 9, the open state that an import may fill.
class DorakItmTest : public ::testing::Test {
protected:
    DorakItmTest()
    {
        InitCatalogue();
        ClearCurrentCaseData();
    }
    ~DorakItmTest() override { ClearCurrentCaseData(); }
};

TEST_F(DorakItmTest, HeaderFields)
{
    struct Case {
        std::string line1, line2;
        std::string surname, firstName, birth, test, age;
        int birthYear, testYear, testMonth;
    };
    // A year or month that can't be read comes back as this value, not as 0.
    const int M = MissingValue;
    // In the first three rows the name follows the third separator, in the fourth row the fourth,
    // yet in all four exactly three separators come after it. The blank after the comma is
    // optional, and a name without a comma is all surname. The two-digit year of "1.2.80" counts
    // as missing although the date text itself is kept. With too few separators no field is
    // filled, not even the name that is present.
    const Case cases[] = {
        {S + "1" + S + "012m0ebp.itm" + S + "Meier, Anna" + S + "01.02.1980" + S + "03.04.2020" + S, "Alter: 40;2",
         "Meier", "Anna", "01.02.1980", "03.04.2020", "40;2", 1980, 2020, 4},
        {S + "1" + S + "x.itm" + S + "Meier,Anna" + S + "01.02.1980" + S + "03.11.2020" + S, "", "Meier", "Anna",
         "01.02.1980", "03.11.2020", "", 1980, 2020, 11},
        {S + "1" + S + "x.itm" + S + "M\xFCller" + S + "1.2.80" + S + "" + S, "Alter: 41;11 Jahre", "Müller", "",
         "1.2.80", "", "41;11 ", M, M, M},
        // Without the leading separator the fields are counted all the same.
        {"1" + S + "x.itm" + S + "a" + S + "b" + S + "Zorn, Eva" + S + "02.02.1990" + S + "01.06.2021" + S, "",
         "Zorn", "Eva", "02.02.1990", "01.06.2021", "", 1990, 2021, 6},
        {S + "1" + S + "x.itm" + S + "Meier, Anna", "", "", "", "", "", "", M, M, M},   // too few separators
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line1);
        const TItmHeader h = ReadItmHeader({c.line1, c.line2});
        EXPECT_EQ(h.Surname, c.surname);
        EXPECT_EQ(h.FirstName, c.firstName);
        EXPECT_EQ(h.BirthDate, c.birth);
        EXPECT_EQ(h.TestDate, c.test);
        EXPECT_EQ(h.AgeText, c.age);
        EXPECT_EQ(h.BirthYear, c.birthYear);
        EXPECT_EQ(h.TestYear, c.testYear);
        EXPECT_EQ(h.TestMonth, c.testMonth);
    }
    // A file without lines must give an empty header too.
    EXPECT_EQ(ReadItmHeader({}).Surname, "");
}

TEST_F(DorakItmTest, RecognitionFiguresAndTests)
{
    const TItmFigures sas = ItmRecognitionFigures(FileOf(1, 10, 6));
    EXPECT_EQ(sas.Separators, 11);
    EXPECT_EQ(sas.Scales, 10);
    // The search starts at index 4, just past the first separator, and the 1 added turns the index
    // into a position counted from 1. Two characters per item put the second separator at 4 + 2 *
    // 6 = 16.
    EXPECT_EQ(SituationLine(1, 10, 6).find(S, 4) + 1, 16u);   // the second separator
    EXPECT_EQ(sas.ItemsPerScale, 6);

    struct Case {
        int situations, scales, items, test;
    };
    // The number of situations decides as well as the grid: 17 scales of 4 items are test 1 with
    // six lines but test 3 with one, and 4 scales of 6 items are test 6 with one line but nothing
    // with two. A result of 0 means no test fits.
    const Case cases[] = {
        {6, 17, 4, 1}, {1, 17, 4, 3}, {2, 10, 6, 4}, {5, 10, 4, 5}, {1, 4, 6, 6}, {1, 7, 2, 7},
        {1, 3, 4, 8},  {1, 3, 8, 8},  {1, 4, 8, 9},  {1, 4, 5, 11}, {1, 4, 7, 0}, {2, 4, 6, 0},
        {7, 17, 4, 1}, {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.situations << " x " << c.scales << " x " << c.items);
        const TItmFigures f = ItmRecognitionFigures(FileOf(c.situations, c.scales, c.items));
        // Situation lines are counted up to six, so a seventh still leaves the file recognised as
        // test 1.
        EXPECT_EQ(f.SituationLines, std::min(c.situations, 6));
        EXPECT_EQ(RecogniseItmTest(f), c.test);
    }
    // Halves go to the even neighbour: a second separator at 9 gives 2 items, at 11 four.
    EXPECT_EQ(ItmRecognitionFigures({"", "", "$1 " + S + "1 2 " + S}).ItemsPerScale, 2);
    EXPECT_EQ(ItmRecognitionFigures({"", "", "$1 " + S + "1 2 3 " + S}).ItemsPerScale, 4);
}

TEST_F(DorakItmTest, AnswersGoOnlyIntoOpenOrExcludedCells)
{
    // KV-S: scale 2, item 1 is running number 5 at position 13.
    std::string line = SituationLine(1, 17, 4);
    line[12] = '3';   // scale 2, item 1
    line[14] = '0';   // scale 2, item 2
    line[16] = '5';   // scale 2, item 3: no answer code
    // Index 19 is the separator that opens scale 3, so the line stops right before the first
    // answer of that scale.
    line.resize(20);  // scale 3 and later: the line ends
    auto& cube = WorkingTestAnswers;
    // The cells are set to the cases to tell apart: 2 is an answer already given, 8 an excluded
    // cell, 9 an open one. Indices are test, situation, scale and item, each from 1.
    cube[1][1][2][1] = 2;
    cube[1][1][2][2] = 8;
    cube[1][1][2][3] = 9;
    cube[1][1][1][1] = 9;
    const std::vector<std::string> lines = {"", "", line, "$2 " + S + "2 2 2 2" + S};
    EXPECT_TRUE(ReadItmAnswers(lines, 1, cube));
    EXPECT_EQ(cube[1][1][2][1], 2);   // an answer stays
    EXPECT_EQ(cube[1][1][2][2], 0);   // excluded takes the file's code
    EXPECT_EQ(cube[1][1][2][3], 9);
    EXPECT_EQ(cube[1][1][1][1], 1);
    EXPECT_EQ(cube[1][1][3][1], 9);   // past the end of the line
    EXPECT_EQ(cube[1][2][1][1], 2);   // the second line is situation 2
    EXPECT_FALSE(ReadItmAnswers({"Alter: 1"}, 1, cube));
}

TEST_F(DorakItmTest, ExtraAndPersonalLines)
{
    TDorakExtras z{};
    // A line counts only with a number from 1 to 200 and a value after it. None of these
    // qualifies, so the result is false and every entry stays empty.
    EXPECT_FALSE(ReadItmExtras({"Zusatzkriterien:", "Z201 x", "Z0 y", "Z3", "Zx 4"}, z));
    for (int k = 1; k <= 200; ++k) EXPECT_EQ(z[k], "") << k;
    EXPECT_TRUE(ReadItmExtras({"Z1 4.5", "Z2 a b", "Z1 5", "Z7 \xE4"}, z));
    EXPECT_EQ(z[1], "5");   // a later line replaces an earlier one
    EXPECT_EQ(z[2], "a b");
    EXPECT_EQ(z[7], "ä");

    TDorakPersonal pa{};
    // Numbers run from 1 to 32. A line with three dollar signs belongs to a questionnaire and must
    // not replace the "2" of "$$1".
    EXPECT_TRUE(ReadItmPersonal({"Pers\x94nliche Angaben:", "$$1 2", "$$33 x", "$$0 y", "$$5  ", "$$$1 x", "$$7",
                                 "$$12 0,5", "$$32 z"},
                                pa));
    EXPECT_EQ(pa[1], "2");
    EXPECT_EQ(pa[5], "");   // a single blank is empty
    EXPECT_EQ(pa[7], "");
    EXPECT_EQ(pa[12], "0,5");
    EXPECT_EQ(pa[32], "z");
    TDorakPersonal blank{};
    // An empty value is no find, so a file with nothing else returns false.
    EXPECT_FALSE(ReadItmPersonal({"$$5  "}, blank));
}

TEST_F(DorakItmTest, QuestionnaireLines)
{
    struct Case {
        std::string line;
        const char* key;   // nullptr: nothing stored in X01 .. X39
        std::string value;
    };
    // Each kind of line has its own offset into the X answers: "$$$" number n goes to X(n + 4), F
    // to X(n + 18), L to X(n + 27), FKK to X(n + 29) and IQ to X(n + 36). "$$$$" values are
    // converted first, so 25 is stored as 7,5, while "$$$" values go in as they stand. An IQ value
    // starts after the second blank.
    const Case cases[] = {
        {"$$$$1 25 ", "X01", "7,5"},
        {"$$$$2 24 x", "X02", "10"},
        {"$$$$3 8,5 ", "X03", "-5"},   // a decimal comma counts as 0
        {"$$$$4 24", nullptr, ""},      // no blank after the value
        {"$$$$5 24 ", nullptr, ""},
        {"$$$3 7 ", "X07", "7"},
        {"$$$12 9 ", "X16", "9"},
        {"$$$1 9 ", "X05", "9"},       // positions 4-5 no number: position 4 alone
        {"$$$15 9 ", nullptr, ""},
        {"$$$0 9 ", nullptr, ""},
        {"F3 Wert mit Blanks", "X21", "Wert mit Blanks"},
        {"F1 \xE4rger", "X19", "ärger"},
        {"F0 x", nullptr, ""},
        {"L1 8 ", "X28", "8"},
        {"L3 8 ", nullptr, ""},
        {"FKK: 5 ", "X29", "5"},
        {"FKK1 6 ", "X30", "6"},
        {"FKK7 6 ", "X36", "6"},
        {"FKK8 6 ", nullptr, ""},
        {"FKKx 6 ", nullptr, ""},
        {"IQ2 abcdef xyz", "X38", "xyz"},
        {"IQ1 ab cdefg hij", "X37", "cdefg hij"},
        {"IQ4 abcdef xyz", nullptr, ""},
        {"IQ3 abc", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Filled answers are never replaced, so without this an earlier row could block a later
        // one.
        ClearCurrentCaseData();
        const TItmQuestionnaireFlags flags = ReadItmQuestionnaires({c.line});
        EXPECT_EQ(flags.Any(), c.key != nullptr);
        // All 39 answers are checked, so a value stored under a wrong key shows up as well.
        for (int n = 1; n <= 39; ++n) {
            const std::string key = std::string(n < 10 ? "X0" : "X") + std::to_string(n);
            EXPECT_EQ(WorkingAnswer(key), c.key != nullptr && key == c.key ? c.value : "") << key;
        }
    }

    // A filled answer stays; the lie scales come before the FKK scales.
    ClearCurrentCaseData();
    WorkingAnswer("X01") = "1";
    // "L2" and "FKK:" both aim at X29. The L line stands last here and still wins, so the order of
    // the kinds decides and not the order of the lines. A kind that stored nothing leaves its flag
    // false.
    const TItmQuestionnaireFlags flags = ReadItmQuestionnaires({"FKK: 5 ", "$$$$1 25 ", "L2 3 "});
    EXPECT_EQ(WorkingAnswer("X01"), "1");
    EXPECT_EQ(WorkingAnswer("X29"), "3");
    EXPECT_FALSE(flags[TItmQuestionnaire::Staxi]);
    EXPECT_TRUE(flags[TItmQuestionnaire::LieScales]);
    EXPECT_FALSE(flags[TItmQuestionnaire::Fkk]);
}

TEST_F(DorakItmTest, LineEnds)
{
    // CR LF is one line end, and a lone CR or LF ends a line too. A line end at the very end opens
    // no further empty line.
    EXPECT_EQ(SplitItmLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(SplitItmLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(SplitItmLines(""), std::vector<std::string>{});
}

TEST_F(DorakItmTest, WrittenFileAgainstGoldenCopyAndReadBack)
{
    Befragung& r = Interviews[0];
    ClearCaseRecord(r);
    r.Surname = "Müller";
    r.FirstName = "Jörg";
    r.BirthDate = "03.07.1981";
    r.InterviewDate = "14.05.2024";
    r.AgeText = "42;10";
    // Neighbouring cells get different values from 0 to 3, so an answer shifted by one place is
    // noticed.
    for (int s = 1; s <= 6; ++s)
        for (int d = 1; d <= 17; ++d)
            for (int i = 1; i <= 4; ++i) r.TestAnswers[1][s][d][i] = (s + d + i) % 4;
    // An open cell has to pass through the file and come back as 9; the formula would have given
    // 1.
    r.TestAnswers[1][2][3][4] = 9;
    TDorakPersonal pa{};
    pa[1] = "1";
    pa[12] = "0,5";
    pa[30] = "Grün";
    // Position k - 1 holds the value of Zk, so the empty second entry must leave Z2 empty when
    // read back.
    const std::vector<std::string> extras = {"Z1 .5", "", "Z3 12.125"};
    const std::string bytes = DorakItmText(r, "0012m0ebp.itm", 1, pa, extras);

    const auto golden = zvtest::SourceDir() / "src/exchange/testdata/dorak_kv_s.itm";
    // Setting the variable renews the golden file. The temporary stream closes at the end of this
    // statement, so the comparison below already reads the new bytes; binary mode keeps CR LF as
    // written.
    if (std::getenv("ZV_UPDATE_GOLDEN") != nullptr) std::ofstream(golden, std::ios::binary) << bytes;
    EXPECT_EQ(bytes, zvtest::ReadWholeFile(golden)) << "golden file: " << golden;
    // The heading carries ö as 0x94, its byte in the DOS code pages, while the names carry it as
    // 0xF6 from code page 1252.
    EXPECT_NE(bytes.find("Pers\x94nliche Angaben:\r\n"), std::string::npos);
    EXPECT_NE(bytes.find(S + "M\xFCller, J\xF6rg" + S), std::string::npos);

    const std::vector<std::string> lines = SplitItmLines(bytes);
    ASSERT_GE(lines.size(), 3u);
    // 17 scales and the closing separator.
    EXPECT_EQ(std::count(lines[2].begin(), lines[2].end(), '\xF5'), 18);
    // The answers follow from (1 + 1 + i) % 4 for items 1 to 4.
    EXPECT_EQ(lines[2].substr(0, 12), "$1 " + S + "3 0 1 2" + S);

    const TItmHeader h = ReadItmHeader(lines);
    EXPECT_EQ(h.Surname, "Müller");
    EXPECT_EQ(h.FirstName, "Jörg");
    EXPECT_EQ(h.AgeText, "42;10");
    EXPECT_EQ(RecogniseItmTest(ItmRecognitionFigures(lines)), 1);
    // The written answers must come from the file alone, so the working cells are opened again
    // first.
    ClearCurrentCaseData();
    ASSERT_TRUE(ReadItmAnswers(lines, 1, WorkingTestAnswers));
    for (int s = 1; s <= 6; ++s)
        for (int d = 1; d <= 17; ++d)
            for (int i = 1; i <= 4; ++i) EXPECT_EQ(WorkingTestAnswers[1][s][d][i], r.TestAnswers[1][s][d][i]);
    TDorakPersonal back{};
    ReadItmPersonal(lines, back);
    EXPECT_EQ(back[1], "1");
    EXPECT_EQ(back[12], "0,5");
    EXPECT_EQ(back[30], "Grün");
    TDorakExtras z{};
    ReadItmExtras(lines, z);
    EXPECT_EQ(z[1], ".5");
    EXPECT_EQ(z[2], "");
    EXPECT_EQ(z[3], "12.125");
    ClearCaseRecord(r);
}

} // namespace dorak_itm_test
