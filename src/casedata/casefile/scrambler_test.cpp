#include "casedata/casefile/scrambler.h"

#include <gtest/gtest.h>

#include "casedata/casefile/casefile_test_fixture.h"
#include "casedata/casefile/header_lines.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"

namespace {

TEST(Scrambler, RoundTripsEveryTextByteForByte)
{
    const std::string texts[] = {"", "Müller, Jürgen", "Иванов, Пётр", "$Anamnese$0012m0ebp.ani$X, Y$01.02.1980$",
                                 std::string("\x00\x01\xff tab\t", 8), std::string(300, 'z')};
    for (const std::string& text : texts) {
        const std::string scrambled = ScramblePersonalText(text);
        EXPECT_EQ(UnscramblePersonalText(scrambled), text) << scrambled;
        EXPECT_EQ(scrambled.find_first_of("$: "), std::string::npos) << scrambled;
        for (unsigned char c : scrambled) EXPECT_TRUE(c >= 33 && c <= 126) << scrambled;
    }
}

TEST(Scrambler, EmptyTextTakesThreeCharacters)
{
    EXPECT_EQ(ScramblePersonalText("").size(), 3u);
    EXPECT_EQ(UnscramblePersonalText("abc"), "");
    EXPECT_EQ(UnscramblePersonalText(""), "");
}

TEST(Scrambler, TheSameTextScramblesDifferentlyEachTime)
{
    const std::string a = ScramblePersonalText("Müller, Jürgen");
    bool differs = false;
    for (int k = 0; k < 20 && !differs; ++k) differs = ScramblePersonalText("Müller, Jürgen") != a;
    EXPECT_TRUE(differs);
}

// The format is frozen: a value written by an earlier build still reads.
TEST(Scrambler, ReadsValuesWrittenWithTheFrozenConstants)
{
    // Decoy "K", offset 'C' (r = 3), bytes 'A' (7 + 65 + 3 = 75: "mb") and 'b' (14 + 98 + 3 = 115).
    EXPECT_EQ(UnscramblePersonalText("KC.mb.qqb."), "Ab");
    EXPECT_EQ(EncodeScrambleDigits("0123456789.-"), "KqRvZbXmFt.-");
    EXPECT_EQ(DecodeScrambleDigits("KqRvZbXmFt.-"), "0123456789.-");
    // A group without its closing separator is ignored; garbage never fails.
    EXPECT_EQ(UnscramblePersonalText("KC.mb.qq"), "A");
    EXPECT_NO_THROW(UnscramblePersonalText("Müller: plain text . 99999999999999999999."));
}

using HeaderLines = CaseFileTest;

TEST_F(HeaderLines, CaseHeaderWritesTheCommaOnlyWithAFirstName)
{
    CurrentFileName = "0012m0ebp.ani";
    CurrentBirthDate = "01.02.1980";
    CurrentInterviewDate = "15.05.2024";
    CurrentAgeText = "44;4";
    BuildCaseHeaderLines();
    EXPECT_EQ(CurrentHeaderLines[1], "$Anamnese$0012m0ebp.ani$XX, YY$01.02.1980$15.05.2024$");
    EXPECT_EQ(CurrentSurname, "XX");
    EXPECT_EQ(CurrentFirstName, "YY");
    EXPECT_EQ(CurrentHeaderLines[2], "Alter: 44;4");

    CurrentSurname = "Müller";
    CurrentFirstName.clear();
    BuildCaseHeaderLines();
    EXPECT_EQ(CurrentHeaderLines[1], "$Anamnese$0012m0ebp.ani$Müller$01.02.1980$15.05.2024$");

    Befragung& r = Interviews[3];
    r.FileName = "0012m3ebp.ani";
    r.Surname = "Müller";
    r.BirthDate = "01.02.1980";
    r.InterviewDate = "15.05.2024";
    BuildRecordHeaderLines(r);
    EXPECT_EQ(r.HeaderLines[1], "$Anamnese$0012m3ebp.ani$Müller, $01.02.1980$15.05.2024$");
}

} // namespace
