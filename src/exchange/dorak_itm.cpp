/*
 * Builds the text of an interview file and takes such a file apart again. WriteDorakItm collects
 * the personal values, has DorakItmText build the bytes and writes them to the folder. Reading
 * starts with SplitItmLines, whose lines go to the separate readers. ItmRecognitionFigures and
 * RecogniseItmTest yield the test number that ReadItmAnswers needs to know its line layout.
 * Header, answers, extras and personal values go into objects the caller holds, while
 * questionnaire values go straight into the shared working answers. There the first value found
 * stays, whereas for extra and personal values the last line of a number wins.
 */
#include "exchange/dorak_itm.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "exchange/export_tables.h"
#include "platform/atomic_file.h"
#include "platform/codepage.h"
#include "platform/ui_services.h"

namespace fs = std::filesystem;

namespace {

// The separator as UTF-8, for lines that are built before their conversion.
constexpr const char* Separator = "\xC3\xB5";

void AppendLine(std::string& out, const std::string& utf8)
{
    // Most lines (the value lines among them) are plain ASCII, which code
    // page 1252 holds as it is.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        out += utf8;
    else
        out += zv::Utf8ToCp1252(utf8);
    out += "\r\n";
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The characters from index `from` up to the next blank; none when no
// blank follows.
std::optional<std::string_view> UpToBlank(std::string_view line, std::size_t from)
{
    // A blank standing right at `from` gives an empty text, not nullopt, so the callers tell "no
    // value" from "no bounding blank".
    if (from >= line.size()) return std::nullopt;
    const std::size_t blank = line.find(' ', from);
    if (blank == std::string_view::npos) return std::nullopt;
    return line.substr(from, blank - from);
}

std::string_view From(std::string_view line, std::size_t from)
{
    return from >= line.size() ? std::string_view() : line.substr(from);
}

bool IsSituationLine(std::string_view line)
{
    // The digit test keeps "$$" and longer prefixes out, which mark personal and questionnaire
    // lines.
    return line.size() >= 2 && line[0] == '$' && line[1] >= '1' && line[1] <= '6';
}

// Pads to two digits: 7 gives "X07", 12 gives "X12".
std::string XKey(std::int32_t n) { return std::string(n < 10 ? "X0" : "X") + std::to_string(n); }

// The value into the empty answer X<n>; true when it was stored.
bool StoreX(std::int32_t n, const std::string& value)
{
    if (value.empty()) return false;
    // WorkingAnswer hands out a reference, so the assignment below changes the shared answer
    // itself. An answer already filled, by the user or by an earlier line, is not overwritten.
    std::string& target = WorkingAnswer(XKey(n));
    if (!target.empty()) return false;
    target = value;
    return true;
}

std::string Utf8(std::string_view bytes) { return zv::Cp1252ToUtf8(bytes); }

// The number and value of one questionnaire line of a kind.
struct TXLine {
    std::int32_t Target = 0;   // the X item; 0 for a line not of the kind, -1 for one whose number names none
    std::string Value;         // as stored (a STAXI value converted)
    std::string Raw;           // as the file wrote it
    std::size_t LabelEnd = std::string::npos;   // the line's label ends before the value
    // A line of the kind whose value no blank bounds: the reader takes no
    // value of it, and Raw is the text that stands where its value would.
    bool Unbounded = false;
};

// With an empty `value` the raw text is stored as it is; only StaxiLine passes a converted one.
// Raw keeps the file's text in both cases, so that the caller can see a conversion by comparing
// the two.
TXLine XLine(std::int32_t target, std::string_view raw, std::size_t valueStart, std::string value = {})
{
    TXLine x{target, value.empty() ? Utf8(raw) : std::move(value), Utf8(raw), valueStart};
    return x;
}

// A line of a kind whose value, from `from` on, no blank bounds; nothing
// when no text stands there.
TXLine UnboundedLine(std::string_view line, std::size_t from, std::size_t labelEnd)
{
    const std::string_view rest = From(line, from);
    if (rest.empty()) return {};
    // Target 0 keeps the text from being stored, while the non-empty Value lets the caller get as
    // far as reporting it.
    TXLine x = XLine(0, rest, labelEnd);
    x.Unbounded = true;
    return x;
}

// Takes "$$$$", a scale digit, one character and the value up to the next blank. The raw score is
// converted before it is stored: "$$$$1 20 " gives (20 - 10) * 0.5 = 5 for X01, "$$$$2 24 " gives
// (24 - 8) / 1.6 = 10 for X02.
TXLine StaxiLine(std::string_view line)
{
    if (line.size() < 5 || line.substr(0, 4) != "$$$$") return {};
    const auto text = UpToBlank(line, 6);
    if (!text) return UnboundedLine(line, 6, 6);
    if (line[4] < '1' || line[4] > '4') return XLine(-1, *text, 6);
    const std::int32_t n = line[4] - '0';
    const double v = DecimalNumberOr0(*text);
    return XLine(n, *text, 6, GeneralNumberText(n == 1 ? (v - 10) * 0.5 : (v - 8) / 1.6));
}

TXLine PssiLine(std::string_view line)
{
    // A fourth "$" makes it a line for StaxiLine, so it must be refused here, or one line would
    // count for two kinds.
    if (line.size() < 4 || line.substr(0, 3) != "$$$" || line[3] == '$') return {};
    std::int32_t n = 0;
    if (line.size() >= 5 && IsDigit(line[3]) && IsDigit(line[4])) n = (line[3] - '0') * 10 + (line[4] - '0');
    else if (IsDigit(line[3])) n = line[3] - '0';
    // A two-digit number moves the value one byte to the right. "$$$7 12 " has it at index 5 and
    // fills X11, "$$$12 30 " at index 6 and fills X16.
    const std::size_t start = n < 10 ? 5 : 6;
    const auto text = UpToBlank(line, start);
    if (!text) return UnboundedLine(line, start, start);
    return XLine(n < 1 || n > 14 ? -1 : n + 4, *text, start);
}

// The value runs to the end of the line and needs no bounding blank, so this kind never yields an
// unbounded line. "F3 5" puts "5" into X21. The digit after the "F" keeps "FKK" lines out.
TXLine IpdeLine(std::string_view line)
{
    if (line.size() < 2 || line[0] != 'F' || !IsDigit(line[1])) return {};
    return XLine(line[1] == '0' ? -1 : line[1] - '0' + 18, From(line, 3), 3);
}

TXLine LieScaleLine(std::string_view line)
{
    if (line.size() < 2 || line[0] != 'L' || !IsDigit(line[1])) return {};
    const auto text = UpToBlank(line, 3);
    if (!text) return UnboundedLine(line, 3, 3);
    return XLine(line[1] != '1' && line[1] != '2' ? -1 : line[1] - '0' + 27, *text, 3);
}

TXLine FkkLine(std::string_view line)
{
    if (line.size() < 4 || line.substr(0, 3) != "FKK") return {};
    // -1 stands for a number outside 0 .. 7; it has to differ from 0, which the form "FKK:" uses.
    std::int32_t n = -1;
    if (line[3] == ':') n = 0;
    else if (line[3] >= '0' && line[3] <= '7') n = line[3] - '0';
    const auto text = UpToBlank(line, 5);
    if (!text) return UnboundedLine(line, 5, 5);
    return XLine(n < 0 ? -1 : n + 29, *text, 5);
}

TXLine IqLine(std::string_view line)
{
    if (line.size() < 3 || line.substr(0, 2) != "IQ" || !IsDigit(line[2])) return {};
    // The value follows a blank at or after position 6; without one, what
    // follows the label's blank is the text the reader does not take.
    const std::size_t blank = line.find(' ', 5);
    if (blank == std::string_view::npos) {
        const std::size_t first = line.find(' ');
        return first == std::string_view::npos ? TXLine{} : UnboundedLine(line, first + 1, 3);
    }
    // Everything after that blank is the value, later blanks included: in "IQ1 ab 100" the search
    // from index 5 finds the blank at index 6, and "100" goes to X37.
    return XLine(line[2] < '1' || line[2] > '3' ? -1 : line[2] - '0' + 36, line.substr(blank + 1), 3);
}

// The topic of the questionnaire answers X01 .. X39.
std::int32_t XTopic()
{
    for (std::int32_t t = 1; t <= 30; ++t)
        if (TopicCodes[t] == "X") return t;
    // 0 means that no topic has the code; topics count from 1.
    return 0;
}

// The number before the first blank, from character `from` on, and the
// value after it; no blank gives nothing.
struct TNumberedLine {
    bool Valid = false;
    std::int32_t Number = 0;
    std::string_view Value;
};

// Value is a view into `line` and is valid only as long as the line is. Only the first blank
// divides, so "Z12 a b" gives 12 and "a b".
TNumberedLine Numbered(std::string_view line, std::size_t from)
{
    const std::size_t blank = line.find(' ');
    // Without the check on `from`, the length `blank - from` below would wrap around, as it is
    // unsigned.
    if (blank == std::string_view::npos || blank < from) return {};
    return {true, WholeNumberOr0(line.substr(from, blank - from)), line.substr(blank + 1)};
}

} // namespace

bool TItmQuestionnaireFlags::Any() const
{
    for (bool stored : Stored)
        if (stored) return true;
    return false;
}

// `test` indexes the test tables unchecked, so the caller must pass a valid number. The extra
// lines are written as given and must bring their own label, such as "Z5 ", to be found again by
// ReadItmExtras.
std::string DorakItmText(const Befragung& r, const std::string& fileName, std::int32_t test,
                         const TDorakPersonal& personal, const std::vector<std::string>& extraLines)
{
    std::string out;
    const std::string sep = Separator;
    // ReadItmHeader finds name, birth date and interview date by counting these separators, so
    // their number and order, the leading and the closing one included, must stay.
    AppendLine(out, sep + "1" + sep + fileName + sep + r.Surname + ", " + r.FirstName + sep + r.BirthDate + sep +
                        r.InterviewDate + sep);
    AppendLine(out, "Alter: " + r.AgeText);
    // The situation lines hold digits, blanks and separators only: they are
    // written in code page 1252 directly.
    const auto appendNumber = [&out](std::int32_t n) {
        // Twelve characters hold any 32-bit number; the longest, -2147483648, has eleven.
        char digits[12];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
    };
    for (std::int32_t s = 1; s <= TestSituationCounts[test]; ++s) {
        out += '$';
        appendNumber(s);
        out += ' ';
        for (std::int32_t d = 1; d <= TestScaleCounts[test]; ++d)
            for (std::int32_t i = 1; i <= TestItemCounts[test]; ++i) {
                // Each answer takes two bytes, a separator or blank and then its digit, after the
                // three bytes of "$1 ". ReadItmAnswers relies on this fixed step, which holds only
                // for one-digit answers.
                out += i == 1 ? ItmSeparator : ' ';
                appendNumber(r.TestAnswers[test][s][d][i]);
            }
        // The closing separator makes one more separator than scales, which ItmRecognitionFigures
        // subtracts again.
        out += ItmSeparator;
        out += "\r\n";
    }
    // The character U+201D becomes the byte 0x94 in code page 1252, the byte for "ö" in the DOS
    // code pages 437 and 850. A real "ö" here would be written as 0xF6 and change the file.
    AppendLine(out, "Pers\xE2\x80\x9Dnliche Angaben:");
    for (int k = 1; k <= 30; ++k)
        if (!personal[k].empty()) AppendLine(out, "$$" + std::to_string(k) + " " + personal[k]);
    AppendLine(out, "");
    AppendLine(out, "Zusatzkriterien:");
    for (const std::string& line : extraLines)
        if (!line.empty()) AppendLine(out, line);
    return out;
}

fs::path DorakFolder(std::int32_t test) { return CurrentFolder / ("Dorak_" + TestFileCodes[test]); }

bool WriteDorakItm(const fs::path& folder, const std::string& fileName, std::int32_t test,
                   const std::vector<std::string>& extraLines)
{
    const fs::path file = folder / fileName;
    const TDorakPersonal personal = FillDorakPersonalData();
    // The folder has to exist before the file is written; when it cannot be provided, nothing is
    // written.
    if (!EnsureExportFolder(file)) return false;
    return WriteExportFile(file, DorakItmText(Interviews[CurrentInterviewIndex], fileName, test, personal, extraLines));
}

// Empty lines are kept, because the header and the situation lines are looked for by line index.
// "a", CR LF, CR LF, "b" gives "a", "" and "b"; a line end at the very end of the file adds no
// further line.
std::vector<std::string> SplitItmLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        lines.emplace_back(bytes.substr(start, i - start));
        // Skips the LF of a CR LF pair, which would otherwise count as an empty line of its own.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes.size()) lines.emplace_back(bytes.substr(start));
    return lines;
}

TItmHeader ReadItmHeader(const std::vector<std::string>& lines)
{
    TItmHeader h;
    if (!lines.empty()) {
        const std::string& line = lines[0];
        std::string fields[3];   // ended by separator count 5, 6 and 7
        std::int32_t count = 0;
        std::size_t fieldStart = 0;
        const auto examine = [&](std::size_t i) {
            if (line[i] != ItmSeparator) return;
            ++count;
            if (count >= 5 && count <= 7 && i >= fieldStart)
                fields[count - 5] = Utf8(std::string_view(line).substr(fieldStart, i - fieldStart));
            fieldStart = i + 1;
        };
        // The leading separator thereby counts as 1 and 2. In a header from DorakItmText the one
        // after the file name is then number 4, and numbers 5, 6 and 7 end the name, the birth
        // date and the interview date. Without this call the fields would be taken one place too
        // late.
        if (!line.empty()) examine(0);   // the first character is looked at twice
        for (std::size_t i = 0; i < line.size() && count < 7; ++i) examine(i);
        const std::string& name = fields[0];
        const std::size_t comma = name.find(',');
        // "A, B" gives "A" and "B", with one blank after the comma dropped; without a comma the
        // whole field is the surname.
        if (comma == std::string::npos) {
            h.Surname = name;
        } else {
            h.Surname = name.substr(0, comma);
            std::size_t first = comma + 1;
            if (first < name.size() && name[first] == ' ') ++first;
            h.FirstName = name.substr(first);
        }
        h.BirthDate = fields[1];
        h.TestDate = fields[2];
    }
    const auto part = [](const std::string& text, std::size_t from, std::size_t length) {
        return from < text.size() ? std::string_view(text).substr(from, length) : std::string_view();
    };
    // Dates are cut by position, as in "01.02.1990": index 6 starts the year "1990", index 3 the
    // month "02".
    h.BirthYear = ParseIntOrMissing(part(h.BirthDate, 6, 4));
    h.TestYear = ParseIntOrMissing(part(h.TestDate, 6, 4));
    h.TestMonth = ParseIntOrMissing(part(h.TestDate, 3, 2));
    // "Alter: " takes seven bytes, so the age starts at index 7; at most six bytes of it are read.
    if (lines.size() >= 2) h.AgeText = Utf8(part(lines[1], 7, 6));
    return h;
}

TItmFigures ItmRecognitionFigures(const std::vector<std::string>& lines)
{
    TItmFigures f;
    for (std::size_t k = 2; k < lines.size() && f.SituationLines < 6; ++k) {
        const std::string& line = lines[k];
        if (!IsSituationLine(line)) continue;
        // Later situation lines are only counted; the figures come from the first alone.
        if (++f.SituationLines > 1) continue;
        std::size_t second = 0;
        for (std::size_t i = 0; i < line.size(); ++i)
            if (line[i] == ItmSeparator && ++f.Separators == 2) second = i + 1;
        f.Scales = f.Separators - 1;
        // `second` is the index just after the second separator. With six items the first
        // separator stands at 3 and the second at 15, so `second` is 16 and (16 - 4) / 2 = 6.
        if (second != 0) f.ItemsPerScale = static_cast<std::int32_t>(std::nearbyint((static_cast<double>(second) - 4) / 2));
    }
    return f;
}

std::int32_t RecogniseItmTest(const TItmFigures& f)
{
    // The order of the tests matters, since a later match replaces an earlier one: five situation
    // lines with 10 or 17 scales end as test 5, not 4 or 1. The item count decides only among
    // tests 6, 9 and 11, which share one situation and four scales.
    std::int32_t test = 0;
    const std::int32_t n = f.SituationLines, d = f.Scales, i = f.ItemsPerScale;
    if (n > 1 && d == 17) test = 1;
    if (n == 1 && d == 17) test = 3;
    if (d == 10) test = 4;
    if (n == 5) test = 5;
    if (n == 1 && d == 4 && i == 6) test = 6;
    if (n == 1 && d == 7) test = 7;
    if (n == 1 && d == 3) test = 8;
    if (n == 1 && d == 4 && i == 8) test = 9;
    if (n == 1 && d == 4 && i == 5) test = 11;
    return test;
}

bool ReadItmAnswers(const std::vector<std::string>& lines, std::int32_t test, TTestAnswerCube& cube)
{
    if (test < 1 || test > 20) return false;
    // The limit of 20 holds the cube indexes in range whatever the tables say.
    const std::int32_t situations = std::min(TestSituationCounts[test], 20);
    const std::int32_t scales = std::min(TestScaleCounts[test], 20);
    const std::int32_t items = std::min(TestItemCounts[test], 20);
    std::int32_t n = 0;
    for (const std::string& line : lines) {
        if (n >= situations) break;
        if (!IsSituationLine(line)) continue;
        // Situations are numbered by the order of their lines; the digit after the "$" is not
        // used.
        ++n;
        std::size_t k = 0;
        for (std::int32_t d = 1; d <= scales; ++d)
            for (std::int32_t i = 1; i <= items; ++i) {
                ++k;
                // `k` runs on across the scales, as a separator and a blank are equally wide. With
                // six items per scale, the first item of scale 2 has k = 7 and stands at index 16.
                // Answers beyond the end of a short line leave their cells alone.
                const std::size_t at = 2 * k + 2;   // position 2k + 3
                if (at >= line.size()) continue;
                const char c = line[at];
                const bool code = (c >= '0' && c <= '3') || c == '8' || c == '9';
                std::int32_t& cell = cube[test][n][d][i];
                // A cell above 3 counts as unanswered, so an answer 0 .. 3 stays whatever the file
                // holds, while 8 may still become 9 or the reverse.
                if (code && cell > 3) cell = c - '0';
            }
    }
    return n > 0;
}

bool ReadItmExtras(const std::vector<std::string>& lines, TDorakExtras& extras,
                   std::vector<TItmValueNotKept>* notKept)
{
    bool stored = false;
    std::vector<TItmValueNotKept> replaced;
    for (const std::string& line : lines) {
        if (line.empty() || line[0] != 'Z') continue;
        const TNumberedLine z = Numbered(line, 1);
        if (!z.Valid || z.Number < 1 || z.Number > 200) continue;
        const std::string value = Utf8(z.Value);
        // Values held in `extras` before the call count as replaced too, not only those of earlier
        // lines.
        if (notKept && !extras[z.Number].empty() && extras[z.Number] != value)
            replaced.push_back({"Z" + std::to_string(z.Number), extras[z.Number], TItmValueNotKept::TWhy::Repeated});
        // An empty value also replaces, and so clears, what an earlier line gave; `stored` stays
        // true in that case.
        extras[z.Number] = value;
        if (!extras[z.Number].empty()) stored = true;
    }
    // Replaced values can be judged only after the last line. With the values A, B, A for one
    // number, both A and B were noted, but A is the final one, so only B is reported. The search
    // in `notKept` keeps a value replaced twice from being listed twice.
    if (notKept)
        for (const TItmValueNotKept& r : replaced)
            if (extras[std::stoi(r.Label.substr(1))] != r.Value &&
                std::none_of(notKept->begin(), notKept->end(),
                             [&](const TItmValueNotKept& n) { return n.Label == r.Label && n.Value == r.Value; }))
                notKept->push_back(r);
    return stored;
}

bool ReadItmPersonal(const std::vector<std::string>& lines, TDorakPersonal& personal,
                     std::vector<TItmValueNotKept>* notKept)
{
    bool stored = false;
    // The values of 1 .. 30 that a later line of their index replaced.
    std::vector<TItmValueNotKept> replaced;
    for (const std::string& line : lines) {
        // A third "$" marks a questionnaire line, which ReadItmQuestionnaires takes.
        if (line.size() < 2 || line[0] != '$' || line[1] != '$' || (line.size() >= 3 && line[2] == '$')) continue;
        const TNumberedLine p = Numbered(line, 2);
        if (!p.Valid) continue;
        // A value of a single blank counts as empty.
        const std::string value = p.Value == " " ? std::string() : Utf8(p.Value);
        const bool known = p.Number >= 1 && p.Number <= 30;
        if (notKept && !known && !value.empty())
            notKept->push_back({Utf8(line.substr(0, line.find(' '))), value, TItmValueNotKept::TWhy::Unknown});
        // 31 and 32 are stored although they were just reported as Unknown, so `personal` must
        // have room up to index 32.
        if (p.Number < 1 || p.Number > 32) continue;
        if (notKept && known && !personal[p.Number].empty() && personal[p.Number] != value)
            replaced.push_back({"$$" + std::to_string(p.Number), personal[p.Number], TItmValueNotKept::TWhy::Repeated});
        personal[p.Number] = value;
        if (!personal[p.Number].empty()) stored = true;
    }
    if (notKept)
        for (const TItmValueNotKept& r : replaced) {
            // The label was built above as "$$" and a number, so std::stoi always finds digits to
            // read.
            const bool final = personal[std::stoi(r.Label.substr(2))] == r.Value;
            const bool named = std::any_of(notKept->begin(), notKept->end(), [&](const TItmValueNotKept& n) {
                return n.Label == r.Label && n.Value == r.Value;
            });
            if (!final && !named) notKept->push_back(r);
        }
    return stored;
}

TItmQuestionnaireFlags ReadItmQuestionnaires(const std::vector<std::string>& lines, TItmConversionNotes* notes,
                                             std::vector<TItmValueNotKept>* notKept)
{
    using TReader = TXLine (*)(std::string_view);
    // The order must match TItmQuestionnaire, whose values index Stored. The prefixes exclude one
    // another, so a line belongs to at most one kind.
    constexpr TReader readers[6] = {StaxiLine, PssiLine, IpdeLine, LieScaleLine, FkkLine, IqLine};
    TItmQuestionnaireFlags flags;
    for (int kind = 0; kind < 6; ++kind)
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const std::string& line = lines[n];
            const TXLine x = readers[kind](line);
            if (x.Target > 0 && StoreX(x.Target, x.Value)) flags.Stored[kind] = true;
            // Ends the work for lines of another kind, which come back as an empty TXLine, and for
            // lines without a value.
            if (x.Value.empty()) continue;
            // The label stops at the first blank or where the value starts, whichever comes first;
            // "$$$$1 20 " is named "$$$$1".
            std::string label = Utf8(line.substr(0, std::min(line.find(' '), x.LabelEnd)));
            if (label.ends_with(':')) label.pop_back();   // "FKK:" is named "FKK"
            using TWhy = TItmValueNotKept::TWhy;
            if (x.Unbounded) {
                if (notKept) notKept->push_back({label, x.Raw, TWhy::NoBlank});
                continue;
            }
            // A line of the kind whose number names no answer.
            if (x.Target < 0 && notKept) notKept->push_back({label, x.Value, TWhy::Unknown});
            if (x.Target <= 0 || notes == nullptr) continue;
            const TItmValueId id = QuestionnaireValue(kind, static_cast<std::int32_t>(n));
            notes->Lines.push_back({id, label, x.Raw});
            // Runs even when StoreX kept an older answer. The last argument tells whether the
            // value was converted: raw "20" stored as "5" gives true, a value taken over unchanged
            // gives false.
            notes->Intend({id, XTopic(), x.Target, 0, x.Value, false, x.Value != x.Raw});
        }
    return flags;
}
