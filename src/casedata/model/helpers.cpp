/*
 * Converts between text and numbers for the case data, pads and splits text, and computes dates
 * and ages. The parsers report unreadable input as a missing value or an empty optional instead of
 * throwing. Number output has a quick way, PutFormattedNumber, and a general one, FormatNumber,
 * which must give the same digits because AppendFormattedNumber switches between them. Date texts
 * pass through ParseDateText into TDateNumbers, on which the calendar check, the day count and the
 * ages are built. The place lookups read the shared table Places.
 */
#include "casedata/model/helpers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <ostream>
#include <utility>

#include "casedata/model/options_data.h"
#include "platform/codepage.h"

namespace {

// Line ends do not count as blank, so a number with a stray carriage return behind it is read as
// missing.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Rounds half to even (the default rounding mode, never changed here).
double RoundHalfEven(double x) { return std::nearbyint(x); }

// The text of printf's "%.*f" (decimals digits after the point, the exact
// value rounded half to even) into buf, terminated, without the cost of
// printf: whole numbers by their integer digits, the rest by to_chars, which
// gives the same digits.
void FixedText(char* buf, std::size_t size, int decimals, double value)
{
    // Below 9.0e15 every whole double fits an int64 exactly. The sign is written separately so
    // that negative zero gives "-0" as printf does; FormatNumber turns that into "0".
    if (decimals == 0 && value == std::trunc(value) && std::fabs(value) < 9.0e15) {
        char* at = buf;
        if (std::signbit(value)) *at++ = '-';
        // The last byte of the buffer is held back for the terminator.
        const auto [end, ec] = std::to_chars(at, buf + size - 1, static_cast<std::int64_t>(std::fabs(value)));
        if (ec == std::errc()) {
            *end = '\0';
            return;
        }
    }
    const auto [end, ec] = std::to_chars(buf, buf + size - 1, value, std::chars_format::fixed, decimals);
    if (ec == std::errc()) {
        *end = '\0';
        return;
    }
    // Reached only when to_chars reports an error, such as too little room; snprintf then cuts the
    // text but still terminates it.
    std::snprintf(buf, size, "%.*f", decimals, value);
}

// The same for a value that lies within a few units of its last place of a
// number with `decimals` (at most 4) places below 1e7: the digits are those
// of value * 10^decimals rounded to a whole number, which no rounding error
// can move across a half.
void NearDecimalText(char* buf, int decimals, double scale, double value)
{
    // The digits are collected from the right and written out backwards. With -2.35, 2 decimals
    // and scale 100, units is 235, digits holds "53.2" and the text becomes "-2.35".
    auto units = static_cast<std::uint64_t>(std::nearbyint(std::fabs(value) * scale));
    char digits[32];
    int n = 0;
    for (int k = 0; k < decimals; ++k, units /= 10) digits[n++] = static_cast<char>('0' + units % 10);
    digits[n++] = '.';
    // Runs at least once, so 0.05 keeps the zero before its point.
    do {
        digits[n++] = static_cast<char>('0' + units % 10);
        units /= 10;
    } while (units != 0);
    char* at = buf;
    if (std::signbit(value)) *at++ = '-';
    while (n > 0) *at++ = digits[--n];
    *at = '\0';
}

} // namespace

std::string LowerAscii(std::string text)
{
    for (char& c : text) c = LowerAscii(c);
    return text;
}

// Takes blanks around the number, a sign, a point or comma and an exponent; whatever else stands
// in the text makes the whole of it missing. "-1,5e2" becomes "1.5e2" in norm and comes back as
// -150.
double ParseFloatOrMissing(std::string_view text)
{
    std::size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;
    if (b == e) return MissingValueD;

    // Normalise to the C locale's form: sign, digits, one decimal mark
    // (a point or a comma in the text), optional exponent.
    std::string norm;
    norm.reserve(e - b);
    std::size_t i = b;
    bool negative = false;
    // The sign is kept out of norm, since from_chars accepts no leading plus. A second sign is no
    // digit and ends in the missing value.
    if (text[i] == '+' || text[i] == '-') { negative = text[i] == '-'; ++i; }
    // Most answers are whole numbers; up to 15 digits they are exact in a
    // double, as the conversion below would give them.
    {
        std::size_t j = i;
        std::int64_t whole = 0;
        while (j < e && j - i < 16 && IsDigit(text[j])) whole = whole * 10 + (text[j++] - '0');
        // The loop reads up to 16 digits so that a longer number is recognised as too long here
        // and goes on to the general conversion.
        if (j == e && j > i && j - i <= 15) return negative ? -static_cast<double>(whole) : static_cast<double>(whole);
    }
    bool digits = false, separator = false;
    for (; i < e; ++i) {
        const char c = text[i];
        if (IsDigit(c)) { norm += c; digits = true; }
        else if (c == '.' || c == ',') {
            // A second mark is refused, so "1.234,5" with a thousands point is missing and not
            // 1234.5.
            if (separator) return MissingValueD;
            separator = true;
            norm += '.';
        } else break;
    }
    // Catches a lone sign or mark and an exponent with no number before it.
    if (!digits) return MissingValueD;
    if (i < e) {
        if (text[i] != 'e' && text[i] != 'E') return MissingValueD;
        norm += 'e';
        ++i;
        if (i < e && (text[i] == '+' || text[i] == '-')) norm += text[i++];
        bool expDigits = false;
        for (; i < e && IsDigit(text[i]); ++i) { norm += text[i]; expDigits = true; }
        // An exponent needs at least one digit and must end the text: "1e" and "1e5x" are both
        // missing.
        if (!expDigits || i != e) return MissingValueD;
    }
    if (norm.front() == '.') norm.insert(norm.begin(), '0');
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(norm.data(), norm.data() + norm.size(), value);
    // A number too large for a double, such as "1e999", is reported as missing too.
    if (ec != std::errc() || ptr != norm.data() + norm.size() || !std::isfinite(value)) return MissingValueD;
    return negative ? -value : value;
}

// Blanks are skipped in front only: " 12" is 12, while "12 " is missing, as is any text with a
// decimal mark.
std::int32_t ParseIntOrMissing(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i == text.size()) return MissingValue;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') { negative = text[i] == '-'; ++i; }
    if (i == text.size()) return MissingValue;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i])) return MissingValue;
        value = value * 10 + (text[i] - '0');
        // Stops long digit strings before the int64 can overflow. The limit is one above the
        // largest int32 so that -2147483648 still gets through; the range check after the loop
        // then refuses the same digits without the minus.
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return MissingValue;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return MissingValue;
    return static_cast<std::int32_t>(value);
}

namespace {

// Writes no terminator. The caller must have 24 bytes free from `at`, more than the 20 characters
// a long long can need.
char* PutWholeNumber(char* at, long long n) { return std::to_chars(at, at + 24, n).ptr; }

} // namespace

// Writes the text without a terminator and returns its end, or returns nullptr with nothing
// written when the value or the decimals are out of its range. The room must cover a sign and the
// 24 bytes of PutWholeNumber after it.
char* PutFormattedNumber(char* at, int decimals, double value)
{
    // The comparison is negated so that NaN, for which it is false, is turned away as well.
    if (!(std::fabs(value) < 1e9) || decimals < 0 || decimals > 3) return nullptr;
    // Whole numbers: the rounded value (0 decimals) or the value itself,
    // "-0" written "0".
    if (decimals == 0 || value == std::trunc(value))
        return PutWholeNumber(at, static_cast<long long>(decimals == 0 ? std::nearbyint(value) : value));
    // The last places as FormatNumber computes them (the next decimal cut
    // off, then rounded half to even); the number they make has at most
    // `decimals` places, and below 10^9 printing it with that many places
    // gives these digits exactly.
    double scale = 1.0;
    for (int k = 0; k < decimals; ++k) scale *= 10.0;
    const double whole = std::trunc(value);
    // 2.0625 to 3 places: 0.0625 * 1000 * 10 is 625, a tenth of it 62.5, and half to even makes
    // 62, so the text is "2.062". FormatNumber takes the same steps; a change here has to be made
    // there too.
    double t = std::trunc((value - whole) * scale * 10.0);
    t = std::nearbyint(t / 10.0);
    const auto unit = static_cast<long long>(scale);
    // Whole part and places are joined into one count so that a carry moves over: 1.96875 to 1
    // place gives 1 * 10 + 10 = 20, which splits into 2 and no fraction.
    const long long units = static_cast<long long>(std::fabs(whole)) * unit + static_cast<long long>(std::fabs(t));
    const long long integral = units / unit;
    int fraction = static_cast<int>(units % unit);
    char* const start = at;
    // The sign comes from the value itself, as units is built from absolute amounts.
    if (value < 0) *at++ = '-';
    // No zero before the point for values between -1 and 1.
    if (integral != 0 || std::fabs(value) >= 1.0) at = PutWholeNumber(at, integral);
    if (fraction != 0) {
        int places = decimals;
        // Drops trailing zeros: 2.5 to 3 places has fraction 500, which shrinks to 5 with one
        // place left. The loop ends because the fraction is not 0.
        while (fraction % 10 == 0) {
            fraction /= 10;
            --places;
        }
        *at = '.';
        // Filled from the right, so the zeros after the point appear by themselves: fraction 62
        // with 3 places gives ".062".
        for (int k = places; k >= 1; --k, fraction /= 10) at[k] = static_cast<char>('0' + fraction % 10);
        at += places + 1;
    }
    // Nothing but a sign, or nothing at all: zero.
    if (at == start || (at == start + 1 && *start == '-')) {
        *start = '0';
        // -0.0001 to 3 places has only its sign written by now; that is replaced, so no "-" or
        // "-0" comes out.
        at = start + 1;
    }
    return at;
}

void AppendFormattedNumber(std::string& out, int decimals, double value)
{
    char buf[32];
    // NaN, infinities, amounts from 1e9 on and more than 3 decimals come back as nullptr and take
    // the slower way below.
    if (char* end = PutFormattedNumber(buf, decimals, value)) {
        out.append(buf, end);
        return;
    }
    std::string text;
    out += FormatNumber(decimals, text, value);
}

// n is the largest number of places, not a fixed one: trailing zeros and the zero before the point
// are left out, so 0.5 with n = 3 is ".5". The result is both stored in text and returned.
std::string FormatNumber(std::int32_t n, std::string& text, double value)
{
    char buf[512];
    if (!std::isfinite(value)) {
        text = std::isnan(value) ? "Nan" : (value < 0 ? "-Inf" : "+Inf");
        return text;
    }
    if (n <= 0) {
        // Without decimals, amounts from 2147483647 on are written with an exponent. With decimals
        // asked for, a whole number of that size takes the branch further down and keeps its plain
        // digits.
        if (std::fabs(value) < 2147483647.0) {
            FixedText(buf, sizeof buf, 0, RoundHalfEven(value));
            text = buf;
            if (text == "-0") text = "0";
        } else {
            std::snprintf(buf, sizeof buf, "%.14E", value);
            text = buf;
        }
        return text;
    }
    if (value == std::trunc(value)) {
        FixedText(buf, sizeof buf, 0, value);
        text = buf;
        if (text == "-0") text = "0";
        return text;
    }
    double scale = 1.0;
    for (std::int32_t k = 0; k < n; ++k) scale *= 10.0;
    const double whole = std::trunc(value);
    // The digits after the next decimal are dropped before the rounding. 0.1259 to 2 places goes
    // 125, 12.5, 12 and ends as ".12".
    double t = std::trunc((value - whole) * scale * 10.0);
    t = RoundHalfEven(t / 10.0);
    const double f = whole + t / scale;
    // NearDecimalText is exact only within these limits; other values go through FixedText, whose
    // places are capped at 300 so that the text fits into buf.
    if (n <= 4 && std::fabs(f) < 1.0e7) {
        NearDecimalText(buf, n, scale, f);   // f is whole + t / scale up to its rounding
    } else {
        FixedText(buf, sizeof buf, static_cast<int>(n > 300 ? 300 : n), f);
    }
    std::string_view digits(buf);
    std::string_view sign;
    if (digits.front() == '-') {
        sign = "-";
        digits.remove_prefix(1);
    }
    // No zero before the point for values between -1 and 1.
    if (value > -1.0 && value < 1.0 && digits.starts_with("0.")) digits.remove_prefix(1);
    // 1.96875 to 1 place arrives as "2.0"; the zero goes first, then the bare point.
    if (digits.find('.') != std::string_view::npos) {
        while (!digits.empty() && digits.back() == '0') digits.remove_suffix(1);
        if (!digits.empty() && digits.back() == '.') digits.remove_suffix(1);
    }
    std::string result(sign);
    result.append(digits);
    // A small negative value such as -0.0001 to 3 places has lost all its digits here and must
    // read "0".
    if (result.empty() || result == "-") result.assign(1, '0');
    text = std::move(result);
    return text;
}

// Puts back the zero that FormatNumber leaves out (".5" becomes "0.5", "-.5" becomes "-0.5") and
// fills with blanks on the right. A text longer than width is not cut.
std::string FormatNumberAligned(int width, std::string& text, double value)
{
    FormatNumber(3, text, value);
    if (text.rfind(".", 0) == 0) text.insert(text.begin(), '0');
    else if (text.rfind("-.", 0) == 0) text = "-0" + text.substr(1);
    if (width > 0 && text.size() < static_cast<std::size_t>(width)) text.append(width - text.size(), ' ');
    return text;
}

// Up to 15 significant digits and a decimal comma, unlike FormatNumber, which writes a point.
// 1234.5 gives "1234,5", 1e20 gives "1E20" and 0.00001 gives "1E-5".
std::string GeneralNumberText(double value)
{
    if (!std::isfinite(value)) return std::isnan(value) ? "Nan" : (value < 0 ? "-Inf" : "+Inf");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15G", value);
    std::string s = buf;
    // Exponent as "E20" / "E-5": no plus sign, no leading zeros.
    if (const auto pos = s.find('E'); pos != std::string::npos) {
        std::string mantissa = s.substr(0, pos);
        std::string exponent = s.substr(pos + 1);
        bool negative = !exponent.empty() && exponent[0] == '-';
        if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) exponent.erase(0, 1);
        while (exponent.size() > 1 && exponent[0] == '0') exponent.erase(0, 1);
        s = mantissa + "E" + (negative ? "-" : "") + exponent;
    }
    for (char& c : s)
        if (c == '.') c = ',';
    if (s == "-0") s = "0";
    return s;
}

namespace {
// Widths of 0 or less and texts that are long enough leave the text as it is.
std::string PadFront(std::string s, std::int32_t width, char fill)
{
    if (width > 0 && s.size() < static_cast<std::size_t>(width)) s.insert(0, width - s.size(), fill);
    return s;
}
} // namespace

std::string NumberToStrSpacePad(std::int32_t width, std::string& text, double value)
{
    text = PadFront(GeneralNumberText(value), width, ' ');
    return text;
}

std::string NumberToStrZeroPad(std::int32_t width, std::string& text, double value)
{
    text = PadFront(GeneralNumberText(value), width, '0');
    return text;
}

// Counts the bytes that do not continue a UTF-8 character (those are 10xxxxxx in binary): "Müller"
// has 7 bytes and counts 6.
std::size_t CharacterCount(std::string_view text)
{
    std::size_t n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// Cuts the first line off text and hands it out without its line end. "a\r\nb\n" gives "a", then
// "b", then false: a line break at the end makes no extra empty line, while empty lines in between
// are returned. Both views point into the caller's characters, which must outlive them.
bool TakeTextLine(std::string_view& text, std::string_view& line)
{
    if (text.empty()) return false;
    const std::size_t end = text.find('\n');
    line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
}

// The width counts characters and not bytes, so columns with umlauts stay aligned. Longer texts
// are not cut.
std::string PadRightText(const std::string& text, std::int32_t width, std::string& out)
{
    out = text;
    const std::size_t length = CharacterCount(text);
    if (width > 0 && length < static_cast<std::size_t>(width)) out.append(width - length, ' ');
    return out;
}

std::string PadLeftText(const std::string& text, std::int32_t width, std::string& out)
{
    const std::size_t length = CharacterCount(text);
    out = width > 0 && length < static_cast<std::size_t>(width) ? std::string(width - length, ' ') + text : text;
    return out;
}

// The line end is written as two characters, so the stream should be open in binary mode: on
// Windows a text stream would expand the "\n" once more. The result is false as well when the
// stream had already failed before.
bool WriteConvertedLine(std::ostream& file, const std::string& text)
{
    file << zv::Utf8ToCp850(text) << "\r\n";
    return static_cast<bool>(file);
}

// An option that is empty or longer than one byte, an umlaut in UTF-8 included, is never found.
bool AnswerHasOption(const std::string& answer, const std::string& option)
{
    return option.size() == 1 && AnswerHasOption(answer, option[0]);
}

bool AnswerHasOption(const std::string& answer, char option)
{
    // The missing mark is compared first, so that its own characters are not taken for chosen
    // options.
    return answer != MissingValueText && answer.find(option) != std::string::npos;
}

// Bit k stands for digit k: "135" gives 2 + 8 + 32 = 42. Other characters are skipped and a
// repeated digit changes nothing.
std::uint32_t AnswerOptionDigits(const std::string& answer)
{
    if (answer == MissingValueText) return 0;
    std::uint32_t digits = 0;
    for (const char c : answer)
        if (c >= '0' && c <= '9') digits |= 1u << (c - '0');
    return digits;
}

// Accepts a number from 1 to 15 or a place name. A text that matches no place returns what the
// number parser made of it: MissingValue for words, but 20 for "20", so the caller has to check
// the range.
std::int32_t PlaceNameToIndex(const std::string& text)
{
    std::int32_t n = ParseIntOrMissing(text);
    if (n >= 1 && n <= 15) return n;
    std::string name = text;
    if (name.rfind("(Region) ", 0) == 0) name.erase(0, 9);
    // An empty text names no place, even while some place names are empty.
    if (name.empty()) return n;
    // The loop runs to the end, so of two places with the same name the later one counts.
    for (int k = 1; k <= 15; ++k)
        if (Places[k] == name) n = k;
    return n;
}

std::string PlaceIndexToName(const std::string& text, std::string& out)
{
    // A text that is no number from 1 to 15 is handed back unchanged, so a name already in place
    // survives.
    const std::int32_t n = ParseIntOrMissing(text);
    out = (n >= 1 && n <= 15) ? Places[n] : text;
    return out;
}

bool IsLeapYear(std::int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

bool TDateNumbers::IsCalendarDate() const
{
    // The month must be checked before it is used as an index into monthDays.
    if (Year < 1 || Month < 1 || Month > 12 || Day < 1) return false;
    static constexpr std::int32_t monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return Day <= monthDays[Month - 1] + (Month == 2 && IsLeapYear(Year) ? 1 : 0);
}

// Checks the form dd.mm.yyyy alone, with exactly ten bytes: "31.02.2020" passes and "1.2.2020"
// does not. Whether the day exists is for IsCalendarDate to say.
std::optional<TDateNumbers> ParseDateText(std::string_view text)
{
    if (text.size() != 10 || text[2] != '.' || text[5] != '.') return std::nullopt;
    const auto number = [&](std::size_t from, std::size_t length, std::int32_t& out) {
        out = 0;
        for (std::size_t i = from; i < from + length; ++i) {
            if (!IsDigit(text[i])) return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    TDateNumbers date;
    if (!number(0, 2, date.Day) || !number(3, 2, date.Month) || !number(6, 4, date.Year)) return std::nullopt;
    return date;
}

// For an unreadable text day, month and year are all missing, so testing one of them is enough.
TDateNumbers DateNumbersOrMissing(std::string_view text)
{
    return ParseDateText(text).value_or(TDateNumbers{MissingValue, MissingValue, MissingValue});
}

// The first year itself is still accepted.
std::optional<TDateNumbers> CalendarDateFromYear(std::string_view text, std::int32_t firstYear)
{
    const std::optional<TDateNumbers> date = ParseDateText(text);
    if (!date || !date->IsCalendarDate() || date->Year < firstYear) return std::nullopt;
    return date;
}

// Positive when the first month is the later one: March 2024 against November 2023 gives 4.
std::int32_t MonthsBetween(std::int32_t year1, std::int32_t month1, std::int32_t year2, std::int32_t month2)
{
    return (year1 * 12 + month1) - (year2 * 12 + month2);
}

// Counts from 01.01.1970 as day 0. The day is not checked but simply added, so 31.02.2023 gets the
// number of 03.03.2023.
std::int64_t DayNumber(const TDateNumbers& date)
{
    // The month brought into 1..12, its surplus into the year; then the days
    // from the civil calendar's formula over years that begin in March, so
    // that the leap day is the last day of its year.
    const std::int64_t months = std::int64_t{date.Month} - 1;
    // Plain division would round toward zero; month 0 has to become December of the year before.
    const std::int64_t years = months >= 0 ? months / 12 : (months - 11) / 12;   // rounded down
    const std::int64_t month = months - 12 * years + 1;
    std::int64_t year = date.Year + years;
    // January and February belong to the year that began in the March before.
    if (month <= 2) --year;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // Gives the days before the month, counted from March: 31 for April, 61 for May.
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 400 years have 146097 days, and 719468 days lie between 1 March of year 0 and 01.01.1970.
    return era * 146097 + dayOfEra - 719468 + (date.Day - 1);
}

// Positive when date1 is the later one; an empty text on either side gives 0.
std::int32_t DaysBetweenDateTexts(const std::string& date1, const std::string& date2)
{
    if (date1.empty() || date2.empty()) return 0;
    return static_cast<std::int32_t>(DayNumber(DateNumbersOrMissing(date1)) - DayNumber(DateNumbersOrMissing(date2)));
}

void AgeYearsMonths(Word birthMonth, Word birthYear, Word month, Word year, std::int32_t& months,
                    std::int32_t& years)
{
    years = static_cast<std::int32_t>(year) - static_cast<std::int32_t>(birthYear);
    // The running month counts as begun. Born in November 1980 and seen in March 2020: 3 - 11 + 1
    // = -7, which becomes 5 months, and the 40 years become 39.
    months = static_cast<std::int32_t>(month) - static_cast<std::int32_t>(birthMonth) + 1;
    if (months < 0) {
        years -= 1;
        months += 12;
    }
}

Single DecimalAge(std::int32_t years, std::int32_t months)
{
    // Takes the middle of the running month: 40 years and 5 months give 40 + 4.5 / 12 = 40.375.
    return static_cast<Single>(years + (months - 0.5) / 12.0);
}

TAgeResult RealAge(const std::string& birthDate, const std::string& interviewDate, Word deathYear)
{
    TAgeResult result;
    // Only month and year count: the day is not looked at.
    const std::optional<TDateNumbers> birth = ParseDateText(birthDate);
    const std::optional<TDateNumbers> interview = ParseDateText(interviewDate);
    // ParseDateText lets "00.00.0000" through, so months and years are checked here before they
    // are narrowed to Word.
    const bool valid = birth && interview && birth->Month >= 1 && birth->Month <= 12 && interview->Month >= 1 &&
                       interview->Month <= 12 && birth->Year > 0 && interview->Year > 0;
    if (!valid) {
        // Years of -1 marks an age that cannot be formed; callers must test for it before they use
        // the result.
        result.Years = -1;
        return result;
    }
    std::int32_t year = interview->Year;
    // A death year before the interview year ends the count: with an interview in 2020 and a death
    // in 2018 the age is taken for 2018, still with the month of the interview.
    if (!IsMissing(deathYear) && deathYear < year) {
        year = deathYear;
        result.CountedToDeath = true;
    }
    AgeYearsMonths(static_cast<Word>(birth->Month), static_cast<Word>(birth->Year), static_cast<Word>(interview->Month),
                   static_cast<Word>(year), result.Months, result.Years);
    return result;
}

std::string AgeText(std::int32_t years, std::int32_t months)
{
    return std::to_string(years) + ";" + std::to_string(months);
}

std::string DateText(int day, int month, int year)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", day, month, year);
    return buf;
}

TCaseConferenceCount CountCaseConferences(const TAppointmentProtocolTable& protocols, std::int32_t count,
                                          std::int32_t year)
{
    constexpr int kDate = 1, kMethod = 4, kParticipation = 6, kLastEntry = 1000;
    TCaseConferenceCount result;
    // Unreadable dates carry MissingValue as their year, so a missing year would otherwise match
    // and count them.
    if (IsMissing(year)) return result;
    // A count above the table's last entry must not lead the loop past its end.
    const int last = std::min<int>(count, kLastEntry);
    for (int n = 1; n <= last; ++n) {
        // Entries need not be sorted by date, so the loop passes over other years instead of
        // stopping at them.
        if (protocols[kMethod][n] != "i" || DateNumbersOrMissing(protocols[kDate][n]).Year != year) continue;
        ++result.Held;
        // Attended is counted only among the conferences held, so it cannot exceed Held.
        if (protocols[kParticipation][n] == "1") ++result.Attended;
    }
    return result;
}
