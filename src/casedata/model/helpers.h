// Number, date and text helpers used all over the system.  Their results are
// written into case files, documents and tables, so each follows one fixed
// rule; none of them throws or fails on any text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "casedata/model/types.h"

// The word the documents and hints print for a value that is not known
// ("keine Angabe"); it never carries a unit.
inline constexpr const char* UnknownValueText = "k.A.";

// Letters A to Z in lower case; every other byte (umlauts and the rest of
// UTF-8 included) stays, whatever the locale.
inline char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
std::string LowerAscii(std::string text);

// Text to number: a point is read as the decimal comma; blanks around the
// number are ignored; an optional sign and exponent are accepted; anything
// else (empty text, letters, a second separator) gives 56789.0.
double ParseFloatOrMissing(std::string_view text);
// Decimal integer with optional leading blanks and sign, within int32;
// anything else (empty text, trailing blank, letters) gives 56789.
std::int32_t ParseIntOrMissing(std::string_view text);

// At most n decimals, trailing zeros removed, a point as separator and no
// zero before the point for values between -1 and 1 (0.25, 1 -> ".2").
// The digit after the last kept one decides; an exact 5 goes to even.
std::string FormatNumber(std::int32_t n, std::string& text, double value);
inline std::string FormatNumber(std::int32_t n, double value) { std::string t; return FormatNumber(n, t, value); }
// The text of FormatNumber(decimals, value) written at `at` (room for 32
// bytes) without formatted printing, and its end; nullptr for the values
// this short way does not take (more than 3 decimals, values of 10^9 and
// more, not a number).
char* PutFormattedNumber(char* at, int decimals, double value);
// FormatNumber(decimals, value) appended to `out`, the short way where it can.
void AppendFormattedNumber(std::string& out, int decimals, double value);
// FormatNumber with 3 decimals, a zero before the point, blanks appended up
// to the width.
std::string FormatNumberAligned(int width, std::string& text, double value);
// The value in the general format (15 significant digits, decimal comma),
// blanks or zeros put in front up to the width.
std::string NumberToStrSpacePad(std::int32_t width, std::string& text, double value);
std::string NumberToStrZeroPad(std::int32_t width, std::string& text, double value);
// The general number format with the decimal comma (no padding).
std::string GeneralNumberText(double value);

// The number of characters (code points) of a UTF-8 text.
std::size_t CharacterCount(std::string_view text);
// Takes the next line off the front of a text: up to its "\n", one "\r"
// before that dropped.  False when the text is used up; a text that ends in
// "\n" has no empty line after it (as std::getline reads a file).
bool TakeTextLine(std::string_view& text, std::string_view& line);
// Blanks appended (right) or put in front (left) until the text has as many
// characters as the width, so that columns of texts with umlauts line up;
// longer texts stay as they are.
std::string PadRightText(const std::string& text, std::int32_t width, std::string& out);
std::string PadLeftText(const std::string& text, std::int32_t width, std::string& out);

// Converts a UTF-8 line to the DOS code page 850 and writes it with CR LF.
// Returns false when the stream failed.
bool WriteConvertedLine(std::ostream& file, const std::string& text);

// True when the answer holds the option character; always false for "56789".
bool AnswerHasOption(const std::string& answer, const std::string& option);
bool AnswerHasOption(const std::string& answer, char option);
// The digits '0'..'9' the answer holds as options, bit d for digit d (none
// for the missing-value text): AnswerHasOption(answer, '0' + d) for every d
// at once.
std::uint32_t AnswerOptionDigits(const std::string& answer);

// The index 1..15 of a place of treatment given by number or by name (a
// "(Region) " prefix is ignored; the last equal name wins); the parsed number
// when no name matches, 56789 for other texts.
std::int32_t PlaceNameToIndex(const std::string& text);
// The name of the place whose number the text holds, otherwise the text.
std::string PlaceIndexToName(const std::string& text, std::string& out);

// The day, month and year of a date text.  The numbers need not name a day
// of the calendar ("00.00.0000" and "31.02.2020" have numbers too); places
// that need a real day ask IsCalendarDate.
struct TDateNumbers {
    std::int32_t Day = 0;
    std::int32_t Month = 0;
    std::int32_t Year = 0;
    // A day of the Gregorian calendar from the year 1 on.
    bool IsCalendarDate() const;
};
// The one reading of a date text: exactly "dd.mm.yyyy", two, two and four
// digits with a point after the day and after the month.  Any other text
// (empty, short, longer, letters, blanks or signs in place of a digit) is no
// date and gives nothing.
std::optional<TDateNumbers> ParseDateText(std::string_view text);
// ParseDateText, with day, month and year the missing value 56789 for a text
// that is no date.
TDateNumbers DateNumbersOrMissing(std::string_view text);
// ParseDateText of a day of the calendar in the given year or later;
// nothing for any other text.
std::optional<TDateNumbers> CalendarDateFromYear(std::string_view text, std::int32_t firstYear);
bool IsLeapYear(std::int32_t year);

std::int32_t MonthsBetween(std::int32_t year1, std::int32_t month1, std::int32_t year2, std::int32_t month2);
// The days of the Gregorian calendar from 01.01.1970 to the date (negative
// before it), leap days counted, so that a later day always has the higher
// number, also across a year's end.  Numbers that name no day of the
// calendar count on from the first of their month (day 31 of February is a
// day of March, day 0 the last day of the month before, month 13 January of
// the next year): every date numbers has a count.
std::int64_t DayNumber(const TDateNumbers& date);
// The real days from date2 to date1, two texts "dd.mm.yyyy" (DayNumber of
// date1 less that of date2); 0 when either text is empty.  A text that is no
// date counts with day, month and year missing (56789), after every date.
std::int32_t DaysBetweenDateTexts(const std::string& date1, const std::string& date2);
// Age in years and months at a reference month; the reference month counts
// as begun, so months lies in 0..12.
void AgeYearsMonths(Word birthMonth, Word birthYear, Word month, Word year, std::int32_t& months,
                    std::int32_t& years);
// That age as a decimal number of years, the month begun counted to its
// middle: years + (months - 0.5) / 12.  Every interview's age is this
// number, whether the interview was just saved or read from its file.
Single DecimalAge(std::int32_t years, std::int32_t months);
// Age at the interview date, or at the year of death when the client died
// in an earlier year than the interview: AgeYearsMonths of the two dates'
// months and years (the day is not looked at).  Birth and interview dates
// are "dd.mm.yyyy"; a death year of 56789 means alive.  Years is -1 when
// either text is no such date (a month outside 1..12 or the year 0).
struct TAgeResult {
    std::int32_t Years = 0;
    std::int32_t Months = 0;
    bool CountedToDeath = false;
};
TAgeResult RealAge(const std::string& birthDate, const std::string& interviewDate, Word deathYear);
// The age text of the case header, "years;months".
std::string AgeText(std::int32_t years, std::int32_t months);

// "dd.mm.yyyy".
std::string DateText(int day, int month, int year);

// The appointment entries 1..count dated in the year whose method is "i"
// (case conferences), and those of them the client took part in
// (participation "1").  A year that is the missing value counts none.
struct TCaseConferenceCount {
    std::int32_t Held = 0;
    std::int32_t Attended = 0;
};
TCaseConferenceCount CountCaseConferences(const TAppointmentProtocolTable& protocols, std::int32_t count,
                                          std::int32_t year);
