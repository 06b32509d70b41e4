/*
 * Checks the number, date and text helpers against tables of hand-worked cases and, for number
 * formatting, against a slower printf routine and seeded random values. Most tests loop over a
 * local table of input and expected result and stream the input into the failure message, so a new
 * rule usually needs just one more row. Both random runs start from a fixed seed and therefore
 * repeat the same values each time. The place tests are the exception to this independence: they
 * write the shared Places table, which their fixture fills before and empties after each test.
 */
#include "casedata/model/helpers.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

#include <sstream>
#include <string>
#include <vector>

#include "casedata/model/options_data.h"

namespace {

struct FormatCase { double value; int n; const char* text; };

TEST(FormatNumber, KeepsNDecimalsWithTiesToEvenAndNoLeadingZero)
{
    // The halves here (0.25, 0.75, 1.25, 0.125) are exact in binary, so they are true ties: 0.25
    // goes down to .2 and 0.75 up to .8, both to the even digit. 0.96 shows a carry into the whole
    // part, and -0.001 a result that loses its sign along with its digits.
    const FormatCase cases[] = {
        {0.25, 1, ".2"},   {0.75, 1, ".8"},   {1.25, 1, "1.2"},  {-0.5, 1, "-.5"},
        {12.5, 2, "12.5"}, {12.0, 2, "12"},   {0.125, 2, ".12"}, {0.96, 1, "1"},
        {0.001, 2, "0"},   {2.5, 0, "2"},     {3.5, 0, "4"},     {-2.5, 0, "-2"},
        {56789, 2, "56789"}, {-0.001, 2, "0"}, {146.716, 3, "146.716"}, {-1.96, 1, "-2"},
        {0.0, 3, "0"},     {-3.0, 1, "-3"},   {1234.5678, 2, "1234.57"}, {0.5, 0, "0"},
    };
    for (const auto& c : cases) {
        std::string out;
        // The text comes back both as the return value and through the string argument; callers
        // may use either, so both are compared.
        EXPECT_EQ(FormatNumber(c.n, out, c.value), c.text) << c.value << " with " << c.n;
        EXPECT_EQ(out, c.text);
    }
}

// FormatNumber by printf, step by step, to check the faster digits against.
std::string FormatNumberByPrintf(int n, double value)
{
    // The longest text is the largest double written with "%.0f", 309 digits and a sign, which
    // fits.
    char buf[512];
    // Without decimals, nearbyint takes halves to the even number in the default rounding mode
    // (2.5 to 2, 3.5 to 4). Values such as -0.4 print as "-0", which has to become "0".
    if (n <= 0) {
        std::snprintf(buf, sizeof buf, "%.0f", std::nearbyint(value));
        return std::string(buf) == "-0" ? "0" : buf;
    }
    // Whole numbers leave here, so the zero stripping below sees texts with a fraction only and
    // large values are not multiplied by the scale.
    if (value == std::trunc(value)) {
        std::snprintf(buf, sizeof buf, "%.0f", value);
        return std::string(buf) == "-0" ? "0" : buf;
    }
    double scale = 1.0;
    for (int k = 0; k < n; ++k) scale *= 10.0;
    const double whole = std::trunc(value);
    // The fraction is first cut one digit behind the last kept one and only then rounded, so later
    // digits cannot break a tie. With n = 1, 0.2549 becomes 25.49, is cut to 25, gives 2.5 and
    // rounds to the even 2: the result is .2, where rounding the full value would give .3.
    const double t = std::nearbyint(std::trunc((value - whole) * scale * 10.0) / 10.0);
    // t can reach the scale itself, which carries into the whole part: 0.96 with one decimal gives
    // t = 10, and 0 + 10 / 10 prints as "1.0".
    std::snprintf(buf, sizeof buf, "%.*f", n, whole + t / scale);
    std::string digits = buf, sign;
    // The sign is set aside so that a leading "0." is found at position 0 for negative values too:
    // "-0.5" becomes "0.5", then ".5", and gets its sign back at the end.
    if (digits[0] == '-') {
        sign = "-";
        digits.erase(0, 1);
    }
    if (value > -1.0 && value < 1.0 && digits.rfind("0.", 0) == 0) digits.erase(0, 1);
    // Zeros may go only behind a point, otherwise 10 would turn into 1. The point itself follows
    // when nothing is left behind it: "1.0" becomes "1.", then "1".
    if (digits.find('.') != std::string::npos) {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        if (!digits.empty() && digits.back() == '.') digits.pop_back();
    }
    const std::string result = sign + digits;
    // A value that rounds to nothing has lost every character by now: -0.001 with two decimals
    // goes from "0.00" to ".00", "." and an empty text, leaving just the sign. Both remains stand
    // for "0".
    return result.empty() || result == "-" ? "0" : result;
}

TEST(FormatNumber, GivesTheDigitsOfPrintf)
{
    // Correlations, levels, counts and means as the statistics documents
    // print them, with halves and values near the rounding edges.
    std::uint64_t state = 88172645463325252u;
    // A xorshift generator: each call changes the captured state and returns it. The state must
    // not start at 0, because shifts and exclusive-ors of 0 stay 0 for good.
    const auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (int k = 0; k < 200000; ++k) {
        const int n = static_cast<int>(next() % 7);
        // The remainder lies in 0..2000000, so unit runs from -1 to 1, both ends included, in
        // steps of a millionth.
        const double unit = static_cast<double>(next() % 2000001) / 1000000.0 - 1.0;
        double value = unit;
        // The four kinds of value take turns; k % 4 == 0 keeps unit as it is. In case 1, k % 8 is
        // either 1 or 5, which alternates between the range up to 1000 and the range up to 2e7.
        switch (k % 4) {
        case 1: value = unit * (k % 8 == 1 ? 1000.0 : 2.0e7); break;
        // Multiples of 0.0005; the odd ones, such as 0.0015, lie on the half of the third decimal.
        case 2: value = std::nearbyint(unit * 2000.0) / 2000.0; break;   // halves at 3 decimals
        // Multiples of 0.005 moved by the smallest possible step, upwards when k % 8 is 3 and
        // downwards when it is 7. These values sit just beside a tie, where a wrong cut or
        // rounding shows first.
        case 3: value = std::nextafter(std::nearbyint(unit * 200.0) / 200.0, k % 8 < 4 ? 2.0 : -2.0); break;
        default: break;
        }
        std::string out;
        // ASSERT ends the test at the first difference instead of reporting up to 200000 of them.
        ASSERT_EQ(FormatNumber(n, out, value), FormatNumberByPrintf(n, value)) << value << " with " << n;
    }
}

// The short way to FormatNumber's text, which the DORAK value lines and the
// correlation documents write with, appended behind what the line holds:
// signs, values between -1 and 1, correlations, the next decimal cut off and
// the last rounded half to even, carries into the whole part, whole numbers,
// and the values that go through FormatNumber itself.
TEST(AppendFormattedNumber, GivesTheTextOfFormatNumber)
{
    // 999999999.9999 is below the 10^9 limit of the short way, yet carries to 1000000000 at three
    // decimals, one digit more than its whole part has. The values from 1e9 on, the infinities and
    // the value that is not a number have to take the long way.
    std::vector<double> values = {0.0, -0.0, 1.0, -1.0, 0.5, -0.5, 0.25, -0.25, 0.005, -0.005, 0.015, -0.015,
                                  0.0004, -0.0004, 0.0005, 0.0015, 0.0025, 0.995, -0.995, 0.9996, -0.9996,
                                  1.9999, -1.9999, 2.0005, -2.0005, 1.23471, 12.3456789, 999999999.9999,
                                  -999999999.9994, 1e9, -1e9, 1e15 + 0.5, 2147483647.0, 1e-12, 56789.0, 0.1, 0.2,
                                  0.3, 0.7, 1.1, 100.001, -100.001, 3.14159, 2.5, 3.5, -2.5, std::nan(""),
                                  HUGE_VAL, -HUGE_VAL};
    // Seeded values of every size from 10^-4 to 10^10, both signs.
    std::uint64_t state = 88172645463325252ull;
    for (int k = 0; k < 20000; ++k) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        // The shift keeps 53 bits, as many as a double holds exactly, and the divisor is 2^53, so
        // the mantissa lies in 0..1 without ever reaching 1.
        const double mantissa = static_cast<double>(state >> 11) / 9007199254740992.0;
        // The exponent runs from -4 to 10.
        const double v = mantissa * std::pow(10.0, static_cast<int>(state % 15) - 4);
        values.push_back(state & 1 ? -v : v);
        values.push_back(state & 2 ? -mantissa : mantissa);   // correlations
        values.push_back(std::round(v * 100.0) / 100.0);      // two decimals exactly, nearly
        values.push_back(std::round(v * 200.0) / 200.0);      // halves of the second place
        values.push_back(std::round(v * 1000.0) / 1000.0);    // three decimals exactly, nearly
        values.push_back(std::round(v * 2000.0) / 2000.0);    // halves of the third place
    }
    for (const double v : values)
        for (const int decimals : {0, 2, 3}) {
            // Text already in the string proves that the number is appended and that nothing
            // before it is overwritten.
            std::string text = "Z7 ";
            AppendFormattedNumber(text, decimals, v);
            // Hexadecimal output shows the exact value, which decimal digits could round away just
            // where two neighbouring doubles behave differently.
            EXPECT_EQ(text, "Z7 " + FormatNumber(decimals, v)) << std::hexfloat << v << " with " << decimals;
        }
}

TEST(FormatNumber, NeverFailsOnExtremeValues)
{
    // A number this large is expected in the form with an exponent. The printf routine above
    // writes all digits instead, so its comparison stays at values up to 2e7.
    EXPECT_EQ(FormatNumber(0, 5e12).find('E') != std::string::npos, true);
    // For the extreme values only some text is required; its wording is left open.
    EXPECT_FALSE(FormatNumber(2, std::nan("")).empty());
    EXPECT_FALSE(FormatNumber(2, 1e300).empty());
    EXPECT_FALSE(FormatNumber(2, -1e300).empty());
}

TEST(FormatNumberAligned, PutsZeroBeforePointAndPadsRight)
{
    std::string t;
    EXPECT_EQ(FormatNumberAligned(8, t, -0.5), "-0.5    ");
    EXPECT_EQ(FormatNumberAligned(6, t, 0.25), "0.25  ");
    // The width is a minimum: the seven characters stay whole in a width of 2.
    EXPECT_EQ(FormatNumberAligned(2, t, 146.7164), "146.716");
}

TEST(ParseFloatOrMissing, AcceptsCommaOrPointAndRejectsTheRest)
{
    // "1.000,5" has two separators and is refused, so grouped thousands are not read as a number.
    // "1e999" is too large for a double and gives the missing value rather than infinity.
    const std::pair<const char*, double> cases[] = {
        {"7,5", 7.5}, {"7.5", 7.5}, {" 7,5 ", 7.5}, {"-3", -3.0}, {"+2,25", 2.25}, {"1e3", 1000.0},
        {"1,5E-1", 0.15}, {",5", 0.5}, {"12", 12.0}, {"007", 7.0}, {"-0", -0.0}, {"999999999999999", 999999999999999.0},
        {"12345678901234567", 12345678901234567.0}, {"2 ", 2.0},
        {"", MissingValueD}, {"  ", MissingValueD}, {"1.000,5", MissingValueD}, {"abc", MissingValueD},
        {"12a", MissingValueD}, {"1,2,3", MissingValueD}, {"-", MissingValueD}, {"1e", MissingValueD},
        {"inf", MissingValueD}, {"nan", MissingValueD}, {"1e999", MissingValueD}, {"5 5", MissingValueD},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_DOUBLE_EQ(ParseFloatOrMissing(text), expected) << '"' << text << '"';
    // EXPECT_DOUBLE_EQ takes -0.0 and 0.0 as equal, so the sign needs a check of its own.
    EXPECT_TRUE(std::signbit(ParseFloatOrMissing("-0")));
}

TEST(ParseIntOrMissing, DecimalIntegersWithLeadingBlanksOnly)
{
    // Unlike ParseFloatOrMissing, which reads "2 " as 2, a trailing blank is refused here. The
    // lowest int32 is written as -2147483647 - 1 because 2147483648 alone does not fit an int.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"0", 0}, {"42", 42}, {" 42", 42}, {"-7", -7}, {"+7", 7}, {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"", MissingValue}, {"42 ", MissingValue}, {"4 2", MissingValue}, {"2147483648", MissingValue},
        {"99999999999999999999", MissingValue}, {"7,5", MissingValue}, {"0x1A", MissingValue},
        {"-", MissingValue}, {"abc", MissingValue},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ParseIntOrMissing(text), expected) << '"' << text << '"';
}

TEST(Padding, FillsToWidthAndLeavesLongerTexts)
{
    std::string t;
    EXPECT_EQ(NumberToStrZeroPad(2, t, 1), "01");
    EXPECT_EQ(NumberToStrZeroPad(3, t, 7), "007");
    EXPECT_EQ(NumberToStrZeroPad(2, t, 123), "123");
    // The general format writes a decimal comma, where FormatNumber writes a point.
    EXPECT_EQ(NumberToStrSpacePad(5, t, 2.5), "  2,5");
    EXPECT_EQ(PadRightText("ab", 4, t), "ab  ");
    EXPECT_EQ(PadLeftText("ab", 4, t), "  ab");
    EXPECT_EQ(PadRightText("abcdef", 4, t), "abcdef");
    // Widths count characters, so texts with umlauts line up with the rest.
    EXPECT_EQ(PadRightText("ä", 3, t), "ä  ");
    EXPECT_EQ(PadLeftText("Maß", 5, t), "  Maß");
    // "Größe:" has 6 characters in 8 bytes and gets two blanks, 10 bytes in all; "Grosse:" has 7
    // in 7 and gets one, 8 bytes. Equal columns thus differ by the two extra bytes of ö and ß.
    EXPECT_EQ(PadRightText("Größe:", 8, t).size(), PadRightText("Grosse:", 8, t).size() + 2);
    EXPECT_EQ(PadRightText("äöü", 2, t), "äöü");
}

// File names and codes are compared in lower case: only A to Z change, so a
// UTF-8 name keeps every byte of its umlauts.
TEST(LowerAscii, ChangesOnlyTheLettersAToZ)
{
    // The counter is an int, since a char could not count to 256 and the loop would not end.
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        const char expected = b >= 'A' && b <= 'Z' ? static_cast<char>(b + 32) : c;
        EXPECT_EQ(LowerAscii(c), expected) << b;
    }
    EXPECT_EQ(LowerAscii("0012W0EBP.ANI"), "0012w0ebp.ani");
    // The bytes C3 84 are a capital Ä, which stays a capital while the letters around it change.
    EXPECT_EQ(LowerAscii("\xC3\x84RGER-\xC3\x9F.doc"), "\xC3\x84rger-\xC3\x9F.doc");
}

TEST(AnswerHasOption, TestsSingleCharactersAndSkipsTheMissingText)
{
    EXPECT_TRUE(AnswerHasOption("135", "3"));
    EXPECT_FALSE(AnswerHasOption("135", "2"));
    EXPECT_FALSE(AnswerHasOption("56789", "5"));
    EXPECT_FALSE(AnswerHasOption("", "1"));
    EXPECT_FALSE(AnswerHasOption("135", ""));
    // An option is a single character, so "13" is not found although the answer contains these two
    // in a row.
    EXPECT_FALSE(AnswerHasOption("135", "13"));
}

TEST(AnswerOptionDigits, HoldsTheDigitsAnswerHasOptionFinds)
{
    // "567890" merely begins with the missing-value text and still counts as an answer with
    // options; only the exact "56789" holds none.
    for (const char* answer : {"", " ", "135", "0", "9 8x", "56789", "567890", "a1b2", "99"})
        for (char d = '0'; d <= '9'; ++d)
            EXPECT_EQ((AnswerOptionDigits(answer) >> (d - '0') & 1u) != 0, AnswerHasOption(answer, d))
                << '"' << answer << "\" " << d;
    // Bits 1, 3 and 5 are set for the digits 1, 3 and 5.
    EXPECT_EQ(AnswerOptionDigits("135"), 0b101010u);
}

// The lookup functions read the shared Places table, so each test gets known names and leaves the
// table empty for the tests after it.
class PlaceLookup : public ::testing::Test {
protected:
    void SetUp() override
    {
        FillAll(Places, std::string());
        Places[1] = "meine Praxis";
        Places[2] = "meine Station";
        // The same name as place 1, to show which of two equal names is found.
        Places[7] = "meine Praxis";
    }
    void TearDown() override { FillAll(Places, std::string()); }
};

TEST_F(PlaceLookup, NumberOrNameGivesTheIndex)
{
    EXPECT_EQ(PlaceNameToIndex("3"), 3);
    EXPECT_EQ(PlaceNameToIndex("0"), 0);
    // A number is returned as parsed even outside 1..15, so callers have to check the range before
    // using it as an index.
    EXPECT_EQ(PlaceNameToIndex("22"), 22);
    EXPECT_EQ(PlaceNameToIndex("(Region) meine Station"), 2);
    EXPECT_EQ(PlaceNameToIndex("meine Praxis"), 7);  // the last equal name wins
    EXPECT_EQ(PlaceNameToIndex("Bahnhof"), MissingValue);
    EXPECT_EQ(PlaceNameToIndex(""), MissingValue);   // empty place names match nothing
    std::string out;
    EXPECT_EQ(PlaceIndexToName("2", out), "meine Station");
    EXPECT_EQ(PlaceIndexToName("Bahnhof", out), "Bahnhof");
    // 16 lies past the last place, so the text comes back unchanged.
    EXPECT_EQ(PlaceIndexToName("16", out), "16");
}

TEST(Dates, DayCountsMonthsAndAge)
{
    EXPECT_EQ(DaysBetweenDateTexts("01.03.2020", "28.02.2020"), 2);
    EXPECT_EQ(DaysBetweenDateTexts("", "28.02.2020"), 0);
    EXPECT_EQ(DaysBetweenDateTexts("01.03.2021", "01.03.2020"), 365);
    // Short or garbled dates count with the missing value, after every date, without failing.
    EXPECT_GT(DaysBetweenDateTexts("1.3", "31.12.9999"), 0);
    // Both texts count as the same missing date, hence no days between them.
    EXPECT_EQ(DaysBetweenDateTexts("1.3", "xx.yy.zzzz"), 0);
    // One year less nine months: 12 + (3 - 12) = 3.
    EXPECT_EQ(MonthsBetween(2020, 3, 2019, 12), 3);

    struct AgeCase { Word bm, by, m, y; int months, years; };
    // The begun month counts: January to December of one year is 11 months apart and gives 12, and
    // the birth month itself gives 1. May 2000 to March 2010 is 9 years and 10 months, so 9 and
    // 11.
    const AgeCase cases[] = {
        {3, 2000, 3, 2010, 1, 10}, {1, 2000, 12, 2000, 12, 0}, {5, 2000, 3, 2010, 11, 9}, {6, 2020, 6, 2020, 1, 0},
    };
    for (const auto& c : cases) {
        // No case expects -1, so a result that is not written shows up.
        std::int32_t months = -1, years = -1;
        AgeYearsMonths(c.bm, c.by, c.m, c.y, months, years);
        EXPECT_EQ(months, c.months);
        EXPECT_EQ(years, c.years);
    }
    EXPECT_EQ(DateText(5, 3, 2026), "05.03.2026");
}

// Real days between dates: across the end of a year and of a month, over
// leap days (also of the years 2000 and 1900) and backwards.
TEST(Dates, DaysBetweenDatesAreDaysOfTheCalendar)
{
    struct Case {
        const char* Later;
        const char* Earlier;
        std::int32_t Days;
    };
    // The 2922 days are 8 * 365 plus the leap days of 2016 and 2020. 1900 has no 29 February,
    // being divisible by 100 but not by 400, while 2000 has one. Day 31 of February 2021 is 30
    // days after the first, which is 3 March.
    const Case cases[] = {
        {"01.01.2016", "31.12.2015", 1},   {"01.01.2016", "28.12.2015", 4},  {"05.01.2016", "31.12.2015", 5},
        {"31.12.2015", "01.01.2016", -1},  {"01.12.2015", "30.11.2015", 1},  {"01.02.2021", "31.01.2021", 1},
        {"29.02.2020", "28.02.2020", 1},   {"01.03.2020", "29.02.2020", 1},  {"01.03.2021", "28.02.2021", 1},
        {"01.03.2000", "28.02.2000", 2},   {"01.03.1900", "28.02.1900", 1},  {"01.03.2020", "01.03.2019", 366},
        {"01.01.2024", "01.01.2016", 2922}, {"10.06.2020", "10.06.2020", 0},
        // Numbers that name no day count on from the first of their month.
        {"31.02.2021", "03.03.2021", 0},   {"00.01.2020", "31.12.2019", 0},  {"01.13.2020", "01.01.2021", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DaysBetweenDateTexts(c.Later, c.Earlier), c.Days) << c.Later << " - " << c.Earlier;
    EXPECT_EQ(DayNumber({1, 1, 1970}), 0);
    // 30 * 365 days plus the seven leap days from 1972 to 1996.
    EXPECT_EQ(DayNumber({1, 1, 2000}), 10957);
    EXPECT_EQ(DayNumber({31, 12, 1969}), -1);

    // Every day of the calendar from 1999 to 2004 is one more than the day before.
    std::int64_t before = DayNumber({31, 12, 1998});
    for (std::int32_t year = 1999; year <= 2004; ++year)
        for (std::int32_t month = 1; month <= 12; ++month)
            for (std::int32_t day = 1; day <= 31; ++day) {
                const TDateNumbers date{day, month, year};
                // The loops offer 31 days for every month; skipping those that do not exist leaves
                // the real days in order, so each must follow the one before without a gap.
                if (!date.IsCalendarDate()) continue;
                ASSERT_EQ(DayNumber(date), before + 1) << DateText(day, month, year);
                before = DayNumber(date);
            }
}

TEST(RealAge, AgeAtTheInterviewOrAnEarlierDeath)
{
    struct Case {
        const char* birth;
        const char* interview;
        Word death;
        std::int32_t years, months;
        bool toDeath;
    };
    // With a death in 2010 only the year is replaced; the interview's month stays, so March 1980
    // to June 2010 gives 30 years and 4 months. A death in the interview year itself does not
    // count as earlier.
    const Case cases[] = {
        {"15.03.1980", "10.06.2020", MissingValue, 40, 4, false},
        {"15.03.1980", "10.06.2020", 2025, 40, 4, false},   // a later death changes nothing
        {"15.03.1980", "10.06.2020", 2020, 40, 4, false},
        {"15.03.1980", "10.06.2020", 2010, 30, 4, true},
        {"15.05.2000", "01.03.2010", MissingValue, 9, 11, false},
    };
    for (const Case& c : cases) {
        const TAgeResult age = RealAge(c.birth, c.interview, c.death);
        EXPECT_EQ(age.Years, c.years) << c.birth << " " << c.interview << " " << c.death;
        EXPECT_EQ(age.Months, c.months) << c.birth << " " << c.interview << " " << c.death;
        EXPECT_EQ(age.CountedToDeath, c.toDeath);
    }
    EXPECT_LT(RealAge("", "10.06.2020", MissingValue).Years, 0);
}

TEST(RealAge, OnlyMonthAndYearOfTwoDateTextsCount)
{
    // The day is not looked at, so a day past the month's end still gives an age.
    const TAgeResult age = RealAge("31.02.1980", "10.06.2020", MissingValue);
    // February 1980 to June 2020 is 40 years and 4 months, and the begun month makes it 5.
    EXPECT_EQ(age.Years, 40);
    EXPECT_EQ(age.Months, 5);
    const std::pair<const char*, const char*> noAge[] = {
        {"7.3", "10.06.2020"},        {"15.03.1980", "1.6"},        {"15.03.1980", "heute"},
        {"15.3.1980", "10.06.2020"},  {"15.13.1980", "10.06.2020"}, {"15.03.0000", "10.06.2020"},
    };
    for (const auto& [birth, interview] : noAge)
        EXPECT_LT(RealAge(birth, interview, MissingValue).Years, 0) << birth << " " << interview;
}

TEST(ParseDateText, ReadsOnlyTwoTwoAndFourDigitsWithPoints)
{
    struct Case {
        const char* text;
        bool parsed;
        std::int32_t day, month, year;
        bool calendar;
    };
    const Case cases[] = {
        {"15.03.1980", true, 15, 3, 1980, true},
        {"01.01.0001", true, 1, 1, 1, true},
        {"31.12.9999", true, 31, 12, 9999, true},
        // Numbers without a calendar day: read, but no calendar date.
        {"00.00.0000", true, 0, 0, 0, false},
        {"31.02.2020", true, 31, 2, 2020, false},
        {"31.04.2021", true, 31, 4, 2021, false},
        {"01.13.2020", true, 1, 13, 2020, false},
        {"01.01.0000", true, 1, 1, 0, false},
        // The 29th of February in leap and common years.
        {"29.02.2024", true, 29, 2, 2024, true},
        {"29.02.2023", true, 29, 2, 2023, false},
        {"29.02.2000", true, 29, 2, 2000, true},
        {"29.02.1900", true, 29, 2, 1900, false},
        // No date text at all.
        {"", false, 0, 0, 0, false},
        {"7.3", false, 0, 0, 0, false},
        {"15.03.", false, 0, 0, 0, false},
        {"15.03.198", false, 0, 0, 0, false},
        {"1.3.1980", false, 0, 0, 0, false},
        {"15.03.1980 ", false, 0, 0, 0, false},
        {" 5.03.1980", false, 0, 0, 0, false},
        {"+5.03.1980", false, 0, 0, 0, false},
        {"15.-3.1980", false, 0, 0, 0, false},
        {"heute abend", false, 0, 0, 0, false},
        {"1a.03.1980", false, 0, 0, 0, false},
        {"15/03/1980", false, 0, 0, 0, false},
        {"15.03,1980", false, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        // Adds the quoted text to every failure in this round, so that leading and trailing blanks
        // can be seen.
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        const std::optional<TDateNumbers> date = ParseDateText(c.text);
        // Has to be an ASSERT: the lines below read the optional, which is allowed only when it
        // holds a date.
        ASSERT_EQ(date.has_value(), c.parsed);
        const TDateNumbers numbers = DateNumbersOrMissing(c.text);
        // For a refused text the second function must give the missing value in all three numbers,
        // and these must not pass as a calendar date.
        if (!c.parsed) {
            EXPECT_EQ(numbers.Day, MissingValue);
            EXPECT_EQ(numbers.Month, MissingValue);
            EXPECT_EQ(numbers.Year, MissingValue);
            EXPECT_FALSE(numbers.IsCalendarDate());
            continue;
        }
        EXPECT_EQ(date->Day, c.day);
        EXPECT_EQ(date->Month, c.month);
        EXPECT_EQ(date->Year, c.year);
        EXPECT_EQ(date->IsCalendarDate(), c.calendar);
        EXPECT_EQ(numbers.Year, c.year);
    }
}

TEST(ParseDateText, ReadsBackWhatDateTextWrites)
{
    // One-digit days and months matter here: DateText has to write them with a leading zero, or
    // ParseDateText would refuse the text.
    for (const auto& [day, month, year] : {std::array{1, 1, 1990}, std::array{29, 2, 2024}, std::array{31, 12, 2099}}) {
        const std::optional<TDateNumbers> date = ParseDateText(DateText(day, month, year));
        ASSERT_TRUE(date.has_value()) << DateText(day, month, year);
        EXPECT_EQ(date->Day, day);
        EXPECT_EQ(date->Month, month);
        EXPECT_EQ(date->Year, year);
    }
}

TEST(CalendarDateFromYear, TakesOnlyCalendarDaysFromTheFirstYearOn)
{
    // The first year itself is included (15.03.1900 from 1900 on). "TT.MM.JJJJ" has its points in
    // the right places but letters for digits.
    const struct {
        const char* Text;
        std::int32_t FirstYear;
        bool Taken;
    } cases[] = {
        {"01.01.2000", 2000, true},  {"31.12.1999", 2000, false}, {"29.02.2024", 2000, true},
        {"29.02.2023", 2000, false}, {"1.1.2021", 2000, false},   {"15.03.1900", 1900, true},
        {"31.12.1899", 1900, false}, {"", 1900, false},           {"TT.MM.JJJJ", 1900, false},
    };
    for (const auto& c : cases) EXPECT_EQ(CalendarDateFromYear(c.Text, c.FirstYear).has_value(), c.Taken) << c.Text;
}

TEST(WriteConvertedLine, WritesCodePage850WithCrLf)
{
    std::ostringstream out;
    EXPECT_TRUE(WriteConvertedLine(out, "Größe"));
    // 94 and E1 are ö and ß in code page 850. The literal is split before the "e", which would
    // otherwise be read as another digit of the hexadecimal escape.
    EXPECT_EQ(out.str(), std::string("Gr\x94\xE1" "e\r\n"));
}

} // namespace
