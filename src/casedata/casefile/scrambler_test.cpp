/*
 * Checks the scrambler in both directions, then the header lines that carry names. Round trips
 * cover what the encoder writes, fixed literals pin the stored format, and a seeded random run
 * compares the decoder with a slower second reading of the same text. The header test works
 * through shared state: it fills globals or an interview record, calls the builder, then reads the
 * finished lines back.
 */
#include "casedata/casefile/scrambler.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <string_view>

#include "casedata/casefile/casefile_test_fixture.h"
#include "casedata/casefile/header_lines.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"

namespace {

TEST(Scrambler, RoundTripsEveryTextByteForByte)
{
    // The explicit length 8 keeps the text whose first byte is zero from ending there. With 300
    // letters the numbers reach four digits: the last is 300 * 7 + 122 + r.
    const std::string texts[] = {"", "Müller, Jürgen", "Иванов, Пётр", "$Anamnese$0012m0ebp.ani$X, Y$01.02.1980$",
                                 std::string("\x00\x01\xff tab\t", 8), std::string(300, 'z')};
    for (const std::string& text : texts) {
        const std::string scrambled = ScramblePersonalText(text);
        EXPECT_EQ(UnscramblePersonalText(scrambled), text) << scrambled;
        // The dollar sign separates the fields of a header line and the colon ends a key, so a
        // scrambled value must contain neither.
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
    // Only the decoy and the offset vary, which gives 10 * 26 = 260 forms, so one draw may well
    // repeat the first; twenty in a row practically cannot.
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

// Any text reads as the numbers its decoded digits give between the points:
// the same bytes as reading the decoded text piece by piece.
TEST(Scrambler, ReadsAnyTextAsTheNumbersOfItsDecodedPieces)
{
    // Decodes the whole tail before splitting and sends each piece through ParseIntOrMissing,
    // without the decoder's short path for up to nine digits.
    const auto byPieces = [](const std::string& text) {
        if (text.size() <= 3) return std::string();
        const std::int64_t r = static_cast<unsigned char>(text[1]) - ScrambleOffsetBase;
        const std::string digits = DecodeScrambleDigits(text.substr(3));
        std::string out;
        std::int64_t k = 1;
        std::size_t from = 0;
        for (std::size_t dot = digits.find('.'); dot != std::string::npos; dot = digits.find('.', from)) {
            const std::int64_t n = ParseIntOrMissing(std::string_view(digits).substr(from, dot - from));
            // The second modulo lifts negative remainders into 0..255: "KF.K." has n = 0, k = 1, r
            // = 6, so -13 becomes 243.
            out += static_cast<char>(((n - k * ScramblePositionStep - r) % 256 + 256) % 256);
            ++k;
            from = dot + 1;
        }
        return out;
    };
    // Nine letters are the longest piece the short path takes, ten the first beyond it; signs,
    // blanks and plain digits probe the fallback.
    const std::string pieces[] = {"", "K", "qRv", "mbX", "tttttttt", "ttttttttt", "qKKKKKKKKK", "ZZZZZZZZZZZZ",
                                  " qR", "-mb", "+Zb", "q R", "7", "q7", "\xc3\xbc", "Fq-", "KKKKKKKKKKKKKKKKKKKKK"};
    std::mt19937 random(5);
    for (int n = 0; n < 400; ++n) {
        std::string text = n % 3 == 0 ? "tC." : "KF.";
        const int count = std::uniform_int_distribution<int>(0, 8)(random);
        for (int p = 0; p < count; ++p) {
            text += pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) - 1)(random)];
            // Odd rounds leave the last piece unclosed, and both readings must drop it.
            if (p + 1 < count || n % 2 == 0) text += '.';
        }
        EXPECT_EQ(UnscramblePersonalText(text), byPieces(text)) << text;
    }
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
    // Unlike the case header above, a record header keeps the comma and blank when no first name
    // is set.
    EXPECT_EQ(r.HeaderLines[1], "$Anamnese$0012m3ebp.ani$Müller, $01.02.1980$15.05.2024$");
}

} // namespace
