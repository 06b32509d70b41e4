#include "casedata/casefile/casefile_reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <iterator>
#include <span>
#include <string_view>
#include <vector>

#include "casedata/casefile/case_file_pass.h"
#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/casefile_lines.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/clearing.h"
#include "casedata/model/helpers.h"
#include "casedata/derive/recompute.h"
#include "casedata/casefile/scrambler.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "casedata/model/types.h"
#include "platform/atomic_file.h"
#include "platform/clock.h"
#include "platform/ui_services.h"

namespace {

constexpr int TopicF = 2, TopicKA = 8, TopicKH = 11, TopicVF = 21, TopicT = 24;

Word ToWord(std::int32_t value)
{
    return (value >= 0 && value <= 65535) ? static_cast<Word>(value) : static_cast<Word>(MissingValue);
}

// The text between the first and the second "$", empty without them.
std::string SecondDollarField(std::string_view line)
{
    const std::size_t first = line.find('$');
    if (first == std::string_view::npos) return {};
    const std::size_t second = line.find('$', first + 1);
    if (second == std::string_view::npos) return {};
    return std::string(line.substr(first + 1, second - first - 1));
}

// Value of a key searched with its colon only: the rest after ": ".
std::string_view Value(CaseTextFile& file, std::string_view key)
{
    return ValueViewAfterKey(file.FindLineWithPrefix(key), key.size());
}

// The same value put straight into its cell.
void ReadValue(CaseTextFile& file, std::string_view key, std::string& cell)
{
    const std::string_view value = Value(file, key);
    if (!value.empty()) cell.assign(value);
    else if (!cell.empty()) cell.clear();
}

// The header keys, with their blank, each searched from the top.
constexpr std::string_view kHeaderKeys[] = {
    "Geburtsort: ", "Verstorben: ", "Anschrift: ", "Tel.: ",  "eMail: ",  "Delikt: ",
    "Vortermine: ", "Bearbeiter: ", "Gender: ",    "G_Ther:",  "G_Prob:",  "Fallstatistik: ",
    "Fallbesprechungen: "};
constexpr std::size_t kHeaderKeyCount = std::size(kHeaderKeys);

// The first line of each header key, found in one pass over the file; a
// key of an older version (read only where the file lacks the key of
// today) is searched when it is asked for.
class HeaderLines {
public:
    explicit HeaderLines(const CaseTextFile& text) : file(text) { text.FindFromTop(kHeaderKeys, lines); }
    // The rest of the key's line after the key; `found` tells whether the
    // line exists.
    std::string Value(std::string_view key, bool& found) const
    {
        std::string_view line;
        const auto known = std::find(std::begin(kHeaderKeys), std::end(kHeaderKeys), key);
        if (known != std::end(kHeaderKeys)) line = lines[known - std::begin(kHeaderKeys)];
        else line = file.FindFromTop(key);
        found = !line.empty();
        return found ? std::string(line.substr(key.size())) : std::string();
    }

private:
    const CaseTextFile& file;
    std::string_view lines[kHeaderKeyCount];
};

// A gender qualifier line's value, written with or without the blank after
// its key: the letter when it is one the master data offers ("n" nonbinär,
// "t" trans), else none.
std::string GenderQualifierOf(std::string_view value)
{
    if (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    const std::string letter(value.substr(0, 1));
    return letter == "n" || letter == "t" ? letter : std::string();
}

// The running number of the interview among the client's interviews of the
// same setting (0 for the first): of each interview up to this one, the
// first file by name carrying its code is counted when it has the setting.
void CountRunningNumber()
{
    const std::string setting = CurrentSetting;
    if (setting != "h" && setting != "b") return;
    const std::string prefix = CurrentClientNumber + CurrentClientSex;
    const std::int32_t last = std::min(CurrentInterviewNumber, HighestValidInterviewNumber);
    if (last < 0) return;
    // One listing of the client's files gives the first file of every code:
    // a file's code is the letter after the client's key, in either case.
    const std::vector<std::string> names = ClientFileNames(prefix);
    std::array<const std::string*, HighestValidInterviewNumber + 1> firstOfCode{};
    for (const std::string& name : names) {
        if (name.size() <= prefix.size()) continue;
        const std::int32_t k = InterviewNumberFromCode(std::string(1, LowerAscii(name[prefix.size()])));
        if (k < 0 || k > last || firstOfCode[static_cast<std::size_t>(k)] != nullptr) continue;
        firstOfCode[static_cast<std::size_t>(k)] = &name;
    }
    int count = 0;
    for (const std::string* name : firstOfCode) {
        if (name == nullptr) continue;
        ParseCaseFileName(*name);
        if (CurrentSetting == setting) ++count;
    }
    if (count == 0) return;
    if (setting == "h") {
        CurrentStationaryNumber = count - 1;
        CurrentStationaryNumberText = std::to_string(count - 1);
    } else {
        CurrentAmbulantNumber = count - 1;
        CurrentAmbulantNumberText = std::to_string(count - 1);
    }
}

void ReadPlan(CaseTextFile& file, TTherapyPlan& plan)
{
    ReadValue(file, "ZV_Datum:", plan[1][0]);
    ReadValue(file, "ZV_Zahl:", plan[2][0]);
    // "ZV<column>_<row>:", the column digit at index 2.
    char key[16] = {'Z', 'V', '2', '_'};
    for (int r = 1; r <= 200; ++r) {
        char* end = std::to_chars(key + 4, key + 8, r).ptr;
        *end++ = ':';
        const std::string_view rowKey(key, static_cast<std::size_t>(end - key));
        key[2] = '2';
        ReadValue(file, rowKey, plan[2][r]);
        if (plan[2][r].empty()) continue;
        for (char c : {'1', '3', '4', '5', '6'}) {
            key[2] = c;
            ReadValue(file, rowKey, plan[c - '0'][r]);
        }
    }
}

void ReadReports(CaseTextFile& file, TReportCounters& reports)
{
    for (int i = 0; i <= 5; ++i) {
        const std::string_view v = Value(file, "Bericht_" + std::to_string(i) + ":");
        if (!v.empty()) reports[i] = ParseIntOrMissing(v);
    }
}

void ReadAllItems(CaseTextFile& file, TItemTexts& answers, TItemExtraTexts& extras, TFactRating& ratings,
                  TItemTexts& factValues, TItemExtraTexts& factExtras)
{
    for (int t = 1; t <= 30; ++t) {
        if (TopicCodes[t].empty()) continue;
        const int count = std::min<std::int32_t>(TopicItemCounts[t], 60);
        for (int i = 1; i <= count; ++i) ReadItemLines(file, t, i, answers, extras, ratings, factValues, factExtras);
    }
}

void SetIfEmpty(std::string& answer, const char* value)
{
    if (answer.empty()) answer = value;
}

// True when the whole text is a number: digits with an optional sign,
// decimal point and exponent.
bool IsPlainNumber(const std::string& text)
{
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i - from;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == text.size();
}

// The age at the offence (third supplement of KA02) must be a number; words
// beside it move to the motives (second supplement).
void MoveWordsOutOfOffenceAge(Bounded<std::string, 1, 8>& supplements)
{
    std::string& age = supplements[3];
    if (age.empty() || IsPlainNumber(age)) return;
    supplements[2] = supplements[2] + " - " + age;
    age.clear();
}

} // namespace

void ApplyImportDefaults()
{
    auto& a = WorkingAnswers;
    const std::string& form = CurrentTherapyForm;
    if (CurrentSetting == "h") {
        SetIfEmpty(a[TopicF][18], "2");
        SetIfEmpty(a[TopicKA][1], "5");
        SetIfEmpty(a[TopicKH][3], "1");
        SetIfEmpty(a[TopicVF][3], "0");
        if (form == "z") SetIfEmpty(a[TopicT][4], "0");
    }
    if (CurrentSetting == "b") {
        SetIfEmpty(a[TopicF][18], "7");
        SetIfEmpty(a[TopicKH][3], "0");
        SetIfEmpty(a[TopicVF][3], "2");
        if (form == "z") SetIfEmpty(a[TopicT][4], "2");
    }
    const char* method = form == "z" || form == "k" ? "0"
                         : form == "e"              ? "1"
                         : form == "g"              ? "2"
                         : form == "a"              ? "3"
                         : form == "f"              ? "4"
                                                    : nullptr;
    if (CurrentInterviewNumberText != "0" && method) SetIfEmpty(a[TopicVF][2], method);
    const char* methods = form == "z" || form == "k" || form == "e" ? "1"
                          : form == "g"                             ? "2"
                          : form == "a"                             ? "3"
                          : form == "f"                             ? "4"
                                                                    : nullptr;
    if (methods) SetIfEmpty(a[TopicT][3], methods);
    if (form == "t") {
        SetIfEmpty(a[TopicVF][5], "1");
        SetIfEmpty(a[TopicT][6], "1");
    }
}

namespace {

// Where the lines of the protocol keys "TERM<field>_<entry>:" (fields 0 to
// 43, entries 1 to 1000) stand, from one pass over the file: for each key
// its only line, none, or a mark that several lines have it.  Such a key is
// the whole head of its lines, so a line has it exactly when its text up to
// the first colon is the key with the numbers written as the writer writes
// them; "TERM01_1:" or "TERM1_1 :" is no line of any key.
class ProtocolLineTable {
public:
    static constexpr std::uint32_t NoLine = 0xFFFFFFFFu;
    static constexpr std::uint32_t SeveralLines = 0xFFFFFFFEu;
    static constexpr std::size_t KeyCapacity = 16;

    void Scan(const CaseTextFile& file)
    {
        seen.clear();
        lastEntry = 0;
        const std::size_t count = std::min<std::size_t>(file.LineCount(), SeveralLines);
        for (std::size_t i = 0; i < count; ++i) {
            int field = 0, entry = 0;
            if (!ParseKey(file.Line(i), field, entry)) continue;
            seen.push_back({static_cast<std::uint32_t>(i), static_cast<std::uint16_t>(field),
                            static_cast<std::uint16_t>(entry)});
            lastEntry = std::max(lastEntry, entry);
        }
        cells.assign(static_cast<std::size_t>(lastEntry + 1) * 44, NoLine);
        for (const Seen& s : seen) {
            std::uint32_t& cell = cells[Cell(s.field, s.entry)];
            cell = cell == NoLine ? s.line : SeveralLines;
        }
    }

    // The cells of an entry's 44 fields; nullptr when no line has a key of
    // the entry.
    const std::uint32_t* Row(int entry) const
    {
        return entry >= 1 && entry <= lastEntry ? &cells[Cell(0, entry)] : nullptr;
    }

    // Lengths of the two parts of a key, "TERM<field>" and "_<entry>:".
    static std::size_t FieldPartLength(int field) { return field < 10 ? 5 : 6; }
    static std::size_t EntryPartLength(int entry) { return (entry < 10 ? 1 : entry < 100 ? 2 : entry < 1000 ? 3 : 4) + 2; }

    // Writes the key of a field and an entry; returns its length.
    static std::size_t MakeKey(int field, int entry, char (&key)[KeyCapacity])
    {
        std::memcpy(key, "TERM", 4);
        char* end = std::to_chars(key + 4, key + 6, field).ptr;
        *end++ = '_';
        end = std::to_chars(end, end + 4, entry).ptr;
        *end++ = ':';
        return static_cast<std::size_t>(end - key);
    }

private:
    struct Seen {
        std::uint32_t line;
        std::uint16_t field, entry;
    };
    std::vector<Seen> seen;
    std::vector<std::uint32_t> cells;   // entries 0..lastEntry, 44 fields each
    int lastEntry = 0;

    static std::size_t Cell(int field, int entry) { return static_cast<std::size_t>(entry) * 44 + field; }
    static bool Digit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

    // "TERM", a field of one or two digits, "_", an entry of one to four
    // digits, ":"; no number has a leading zero.
    static bool ParseKey(std::string_view line, int& field, int& entry)
    {
        if (line.size() < 8 || std::memcmp(line.data(), "TERM", 4) != 0) return false;
        // The line has at least 8 characters: the field, the "_" and the
        // first digit of the entry lie within them.
        const char* p = line.data() + 4;
        const char* const end = line.data() + line.size();
        if (!Digit(*p)) return false;
        field = *p++ - '0';
        if (Digit(*p)) {
            if (field == 0) return false;
            field = field * 10 + (*p++ - '0');
        }
        if (field > 43 || *p++ != '_') return false;
        if (!Digit(*p) || *p == '0') return false;
        entry = *p++ - '0';
        for (int more = 0; more < 3 && p < end && Digit(*p); ++more) entry = entry * 10 + (*p++ - '0');
        return entry <= 1000 && p < end && *p == ':';
    }
};

} // namespace

void ApplyRecordDefaults(Befragung& r) { ApplyRecordDefaults(r.Setting, r.TherapyForm, r.InterviewNumberText, r.Answers); }

void ApplyRecordDefaults(const std::string& setting, const std::string& form, const std::string& interviewCode,
                         TItemTexts& a)
{
    if (setting == "h") {
        SetIfEmpty(a[TopicF][18], "2");
        SetIfEmpty(a[TopicKA][1], "5");
        SetIfEmpty(a[TopicKH][3], "1");
        SetIfEmpty(a[TopicVF][3], "0");
    }
    if (setting == "b") {
        SetIfEmpty(a[TopicF][18], "7");
        SetIfEmpty(a[TopicKH][3], "0");
        if (interviewCode != "0") SetIfEmpty(a[TopicVF][3], "2");
    }
    if (interviewCode != "0") {
        if (form == "e") SetIfEmpty(a[TopicVF][2], "1");
        if (form == "g") SetIfEmpty(a[TopicVF][2], "2");
        if (form == "a") SetIfEmpty(a[TopicVF][2], "3");
        if (form == "f") SetIfEmpty(a[TopicVF][2], "4");
    }
    if (form == "t") SetIfEmpty(a[TopicVF][5], "1");
}

void MoveWordsOutOfOffenceAge(TItemExtraTexts& extras, TItemExtraTexts& factExtras)
{
    MoveWordsOutOfOffenceAge(extras[TopicKA][2]);
    MoveWordsOutOfOffenceAge(factExtras[TopicKA][2]);
}

bool OpenCaseFile(const std::string& path, CaseTextFile& file)
{
    const std::filesystem::path resolved = ResolveCaseFilePath(path);
    if (resolved.empty()) {
        ReportInvalidCaseFileName(path);
        return false;
    }
    if (file.Open(resolved)) return true;
    ReportUnreadableFile(path);
    return false;
}

CaseReaderHooks& CaseReaderServices()
{
    static CaseReaderHooks hooks;
    return hooks;
}

void ReportUnreadableFile(const std::string& path)
{
    // The readers of a pass over the folder may each try the file; the
    // user is told once.
    if (!FirstFailureOfFileInPass(path)) return;
    zv::ShowMessage(path + ": Die Datei kann nicht gelesen werden!");
}

void ReadItemLines(CaseTextFile& file, int t, int i, TItemTexts& answers, TItemExtraTexts& extras,
                   TFactRating& ratings, TItemTexts& factValues, TItemExtraTexts& factExtras)
{
    // The keys are the item key with a suffix, put together one after the
    // other in one buffer and searched in one call, in the order of their
    // searches; a value goes straight into its cell.  Every supplement the
    // file holds is read, not only those the wording shows.
    constexpr int supplements = SupplementSlots;
    constexpr std::size_t kKeys = supplements + 2;   // the answer, its supplements and the rating
    char item[ItemKeyCapacity];
    const std::size_t itemLength = WriteItemKey(t, i, item);
    char buffer[kKeys * (ItemKeyCapacity + 24)];   // the longest suffix has 22 characters
    std::size_t used = 0;
    std::string_view keys[kKeys];
    std::size_t keyCount = 0;
    const auto add = [&](std::string_view suffix, int k = 0, std::string_view tail = {}) {
        char* const begin = buffer + used;
        std::size_t length = itemLength;
        std::memcpy(begin, item, itemLength);
        std::memcpy(begin + length, suffix.data(), suffix.size());
        length += suffix.size();
        if (k > 0) begin[length++] = static_cast<char>('0' + k);
        // An empty tail may have no data pointer at all; memcpy must not see it.
        if (!tail.empty()) std::memcpy(begin + length, tail.data(), tail.size());
        length += tail.size();
        keys[keyCount++] = std::string_view(begin, length);
        used += length;
    };
    const auto put = [](std::string_view line, std::size_t keyLength, std::string& cell) {
        const std::string_view value = ValueViewAfterKey(line, keyLength);
        if (!value.empty()) cell.assign(value);
        else if (!cell.empty()) cell.clear();
    };
    std::string_view found[kKeys];
    add("_Variable:");
    for (int k = 1; k <= supplements; ++k) add("_Zusatz_", k, ":");
    add("_Fakt_Bewertung:");
    file.FindLinesWithPrefixes(std::span(keys, keyCount), std::span(found, keyCount));
    put(found[0], keys[0].size(), answers[t][i]);
    for (int k = 1; k <= supplements; ++k) put(found[k], keys[k].size(), extras[t][i][k]);
    const std::string_view ratingLine = found[supplements + 1];
    if (!ratingLine.empty())
        ratings[t][i] = ParseIntOrMissing(ValueViewAfterKey(ratingLine, keys[supplements + 1].size()));
    if (ratings[t][i] != -1) return;
    used = keyCount = 0;
    add("_Variable_Fakt:");
    for (int k = 1; k <= supplements; ++k) add("_Zusatz_", k, "_Fakt:");
    file.FindLinesWithPrefixes(std::span(keys, keyCount), std::span(found, keyCount));
    put(found[0], keys[0].size(), factValues[t][i]);
    for (int k = 1; k <= supplements; ++k) put(found[k], keys[k].size(), factExtras[t][i][k]);
}

std::int32_t ReadProtocolEntries(CaseTextFile& file, TAppointmentProtocolTable& protocols)
{
    // The entries are read entry by entry, field by field, as a search for
    // each key "TERM<field>_<entry>:" would read them; where a key has one
    // line or none, the line table tells it without a search.  The read
    // position such a search leaves (after the line found, or at the end) is
    // handed to the file before a real search and at the end.  The cells are
    // filled afterwards column by column, which is the order the table lies
    // in.
    thread_local ProtocolLineTable where;
    where.Scan(file);
    thread_local std::vector<std::array<std::string_view, 44>> found;
    found.clear();
    constexpr std::uint32_t kNoneTaken = ProtocolLineTable::NoLine;
    std::uint32_t lastTaken = kNoneTaken;   // the last line found since the file was told
    bool lastMissed = false;                // the last key since then had no line
    const auto tellFile = [&] {
        if (lastTaken != kNoneTaken) file.TakeLine(lastTaken);
        if (lastMissed) file.MoveToEnd();
        lastTaken = kNoneTaken;
        lastMissed = false;
    };
    std::int32_t count = 0;
    for (int n = 1; n <= 1000; ++n) {
        std::array<std::string_view, 44>& values = found.emplace_back();
        const std::uint32_t* const row = where.Row(n);
        if (row == nullptr) {   // no date: the end of the entries
            lastMissed = true;
            break;
        }
        const std::size_t entryLength = ProtocolLineTable::EntryPartLength(n);
        for (int f = 0; f <= 43; ++f) {
            const std::uint32_t at = row[f];
            if (at == ProtocolLineTable::NoLine) {
                lastMissed = true;
                if (f == 0) break;   // the end of the entries
                continue;
            }
            std::string_view line;
            if (at == ProtocolLineTable::SeveralLines) {
                tellFile();
                char key[ProtocolLineTable::KeyCapacity];
                line = file.FindLineWithPrefix(std::string_view(key, ProtocolLineTable::MakeKey(f, n, key)));
            } else {
                line = file.Line(at);
                lastTaken = at;
                lastMissed = false;
            }
            const std::size_t keyLength = ProtocolLineTable::FieldPartLength(f) + entryLength;
            values[static_cast<std::size_t>(f)] = ValueViewAfterKey(line, keyLength);
            if (f == 0 && values[0].empty()) break;   // the end of the entries
        }
        if (values[0].empty()) break;
        ++count;
    }
    tellFile();
    // The entry after the last one has only its date cell cleared.
    protocols[0][static_cast<int>(found.size())].clear();
    for (int f = 0; f <= 43; ++f) {
        for (int n = 1; n <= count; ++n) {
            std::string& cell = protocols[f][n];
            const std::string_view value = found[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(f)];
            if (value.empty()) {
                if (!cell.empty()) cell.clear();
                continue;
            }
            cell.assign(value);
            if (f == 3) PlaceIndexToName(std::string(cell), cell);
            if (f == 4)
                for (char& c : cell) c = LowerAscii(c);
        }
    }
    return count;
}

void ReadTestBlock(CaseTextFile& file, TTestAnswerCube& cube, LegacyTestKeys legacy)
{
    for (int test = 1; test <= 20; ++test) {
        ResetTestAnswersForReading(test, cube);
        const std::string& code = TestDisplayCodes[test];
        if (code.empty()) continue;
        const int situations = std::clamp(TestSituationCounts[test], 0, 20);
        for (int s = 1; s <= situations; ++s) {
            std::vector<std::string> keys{code + "_" + std::to_string(s) + ": "};
            if (test == 1) {
                keys.push_back("KV-S (A)_" + std::to_string(s) + ": ");
                if (s <= 5) keys.push_back("KV-S (S)_" + std::to_string(s) + ": ");
            } else if (test == 2 && s == 1) {
                keys.push_back("KV-S (S)_6: ");
                if (legacy == LegacyTestKeys::AllReaders) keys.push_back("KV-S (Kind)_1: ");
            } else if (test == 3 && s == 1 && legacy == LegacyTestKeys::AllReaders) {
                keys.push_back("KV-S (TAT)_1: ");
            }
            std::string_view found;
            std::size_t length = 0;
            for (const std::string& key : keys) {
                found = file.FindLineWithPrefix(key);
                if (!found.empty()) {
                    length = key.size();
                    break;
                }
            }
            if (found.empty()) continue;
            const std::string_view* line = &found;

            // The older KV-SAS layout held 14 scales of 8 items.
            const bool olderLayout =
                (test == 4 || test == 12) && line->size() > length + 16 && (*line)[length + 16] == '.';
            const int scales = olderLayout ? 14 : std::clamp(TestScaleCounts[test], 0, 20);
            const int items = olderLayout ? 8 : std::clamp(TestItemCounts[test], 0, 20);
            std::size_t n = 0;
            for (int c = 1; c <= scales; ++c) {
                for (int i = 1; i <= items; ++i) {
                    ++n;
                    const std::size_t at = length + 2 * n - 1;
                    std::int32_t cell = at < line->size() ? ParseIntOrMissing(line->substr(at, 1)) : MissingValue;
                    // A cell without a readable code stays open.
                    if (IsMissing(cell)) cell = OpenTestCell;
                    if (!olderLayout) {
                        cube[test][s][c][i] = cell;
                        continue;
                    }
                    std::int32_t newScale = 0, newItem = 0;
                    bool reversed = false;
                    MapLegacySasCell(c, i, newScale, newItem, reversed);
                    if (newScale == 0) continue;
                    if (reversed && cell >= 0 && cell <= 3) cell = 3 - cell;
                    cube[test][s][newScale][newItem] = cell;
                }
            }
        }
    }
}

void ReadCaseHeaderFromText(const std::string& path, CaseTextFile& file)
{
    // Only what this reader fills; the readers that load a whole case clear
    // the working tables themselves.
    ClearCurrentCaseHeader();
    const bool scrambled = SecondDollarField(file.Line(0)) != "Anamnese";
    const auto personal = [&](const std::string& value) { return scrambled ? UnscramblePersonalText(value) : value; };

    ParseCaseFileName(path);
    CurrentFileName = LowerAscii(path);
    CountRunningNumber();
    ParseCaseFileName(path);

    CurrentHeaderLines[1] = personal(std::string(file.Line(0)));
    CurrentHeaderLines[2] = personal(std::string(file.Line(1)));
    // Fields between the "$": 1 empty, 2 the marker, 3 the file name at
    // writing time, 4 the name, 5 the birth date, 6 the interview date.
    std::vector<std::string> fields;
    {
        const std::string& line = CurrentHeaderLines[1];
        std::size_t from = 0;
        for (;;) {
            const std::size_t end = line.find('$', from);
            fields.push_back(line.substr(from, end == std::string::npos ? std::string::npos : end - from));
            if (end == std::string::npos) break;
            from = end + 1;
        }
    }
    const auto field = [&](std::size_t k) { return k >= 1 && k <= fields.size() ? fields[k - 1] : std::string(); };
    CurrentSurname = field(4);
    CurrentBirthDate = field(5);
    CurrentInterviewDate = field(6);
    if (CurrentSurname.empty()) CurrentSurname = "XX, YY";

    const TDateNumbers birth = DateNumbersOrMissing(CurrentBirthDate);
    CurrentBirthYear = ToWord(birth.Year);

    const HeaderLines header(file);
    bool found = false;
    std::string value = header.Value("Geburtsort: ", found);
    if (found) CurrentBirthPlace = personal(value);
    value = header.Value("Verstorben: ", found);
    if (found) CurrentDeathText = (scrambled && !value.empty()) ? UnscramblePersonalText(value) : value;
    CurrentDeathYear = ToWord(ParseIntOrMissing(CurrentDeathText));

    const Word birthMonth = ToWord(birth.Month);
    const TDateNumbers interview = DateNumbersOrMissing(CurrentInterviewDate);
    CurrentInterviewDay = ToWord(interview.Day);
    CurrentInterviewMonth = ToWord(interview.Month);
    CurrentInterviewYear = ToWord(interview.Year);
    CurrentInterviewDateDecimal = static_cast<Single>(CurrentInterviewYear + (CurrentInterviewMonth - 1) / 12.0 +
                                                      CurrentInterviewDay / 365.0);

    Word referenceYear = CurrentInterviewYear;
    if (!IsMissing(CurrentDeathYear) && CurrentDeathYear < CurrentInterviewYear) referenceYear = CurrentDeathYear;
    std::int32_t months = 0, years = 0;
    AgeYearsMonths(birthMonth, CurrentBirthYear, CurrentInterviewMonth, referenceYear, months, years);
    if (years < 10) {
        zv::ShowMessage(CurrentFileName + ": Geburtsdatum und Erhebungsdatum passen nicht zusammen!");
    } else {
        CurrentAgeText = AgeText(years, months);
        CurrentAgeYears = ToWord(years);
        CurrentAgeMonths = ToWord(months);
        CurrentAgeDecimal = DecimalAge(years, months);
        if (CurrentAgeDecimal < 13 || CurrentAgeDecimal > 120)
            zv::ShowMessage(CurrentFileName + ": fehlerhafte Altersangabe! (" + CurrentAgeText + ")");
    }
    if (CurrentBirthYear < 1920)
        zv::ShowMessage(CurrentFileName + ": fehlerhaftes Geburtsjahr! (" + CurrentBirthDate + ")");

    value = header.Value("Anschrift: ", found);
    if (found) CurrentAddress = personal(value);
    value = header.Value("Tel.: ", found);
    if (found) CurrentPhone = personal(value);
    value = header.Value("eMail: ", found);
    if (found) CurrentEMail = personal(value);
    value = header.Value("Delikt: ", found);
    if (found) CurrentDelict = personal(value);
    value = header.Value("Vortermine: ", found);
    if (found) CurrentPreliminaryTalksText = value;
    value = header.Value("Bearbeiter: ", found);
    if (found) CurrentTherapist = value;
    value = header.Value("Gender: ", found);
    if (found) CurrentTherapistSex = value.substr(0, 1);
    value = header.Value("G_Ther:", found);
    if (found) CurrentTherapistGenderQualifier = GenderQualifierOf(value);
    value = header.Value("G_Prob:", found);
    if (found) CurrentClientGenderQualifier = GenderQualifierOf(value);
    value = header.Value("Fallstatistik: ", found);
    if (!found) value = header.Value("Aufnahme in Fallstatistik: ", found);
    if (found) CurrentInYearStatistics = value.compare(0, 2, "ja") == 0;
    value = header.Value("Fallbesprechungen: ", found);
    if (found) CurrentCaseConferences = ParseIntOrMissing(value);

    if (SecondDollarField(CurrentHeaderLines[1]) != "Anamnese") {
        zv::ShowMessage(path + " ist keine Zelvarion-Befragung!");
        NotACaseFileFlag = true;
        return;
    }
    NotACaseFileFlag = false;
    const zv::CalendarDate today = zv::Today();
    TodayText = DateText(today.Day, today.Month, today.Year);
    const TDateNumbers todayNumbers = DateNumbersOrMissing(TodayText);
    TodayYear = ToWord(todayNumbers.Year);
    TodayMonth = ToWord(todayNumbers.Month);
    const std::int32_t talks = ParseIntOrMissing(CurrentPreliminaryTalksText);
    CurrentPreliminaryTalks = IsMissing(talks) ? 0 : talks;
}

bool ReadCaseHeader(const std::string& path)
{
    CaseFileLease file;
    if (!file.Open(path)) {
        ClearCurrentCaseHeader();
        NotACaseFileFlag = true;
        return false;
    }
    ReadCaseHeaderFromText(path, file.File());
    return true;
}

void ReadInterviewFromText(const std::string& path, CaseTextFile& file, Befragung& r)
{
    // The derived values are cleared by the recompute that follows every
    // read, the test answers by the test block's reader, which sets every
    // cell of every test.
    ClearCaseRecordHeader(r);
    ClearRecordAnswersForReading(r);
    file.PrepareKeyIndex();
    ClearCurrentCaseHeader();
    ClearWorkingTablesForReading();
    ReadCaseHeaderFromText(path, file);
    SplitCurrentSurname();
    StoreCurrentClientIntoRecord(r);
    InitCatalogue();
    file.Rewind();
    ReadAllItems(file, r.Answers, r.ExtraFields, r.FactRatings, r.FactValues, r.FactExtraFields);
    if (r.TherapyForm == "n") DeriveDefaultAnswers(r);
    ReadTestBlock(file, r.TestAnswers, LegacyTestKeys::AllReaders);
    zv::Ui().SetProgress(100, 100);
    if (r.InterviewNumberText == "0") {
        ReadPlan(file, TherapyPlan);
        AppointmentProtocolCount = ReadProtocolEntries(file, AppointmentProtocols);
        ReadReports(file, ReportCounters);
    }
    // What the record was read from, for the save that writes it back.
    r.FileReading = {CaseFileReadingKey(r.FileName), zv::ContentDigest(file.Text())};
    r.Loaded = true;
}

namespace {

void FinishRecordRead(Befragung& r)
{
    ApplyRecordDefaults(r);
    MoveWordsOutOfOffenceAge(r.ExtraFields, r.FactExtraFields);
}

} // namespace

bool ReadInterviewRecord(const std::string& path, Befragung& r)
{
    zv::Ui().SetProgress(10, 100);
    if (r.Loaded) {
        if (auto show = CaseReaderServices().ShowMasterDataOfRecord) show(r);
        InitCatalogue();
    } else {
        CaseFileLease file;
        if (!file.Open(path)) {
            ClearCaseRecord(r);
            return false;
        }
        ReadInterviewFromText(path, file.File(), r);
    }
    FinishRecordRead(r);
    return true;
}

void ReadInterviewRecordFromText(const std::string& path, CaseTextFile& file, Befragung& r)
{
    zv::Ui().SetProgress(10, 100);
    ReadInterviewFromText(path, file, r);
    FinishRecordRead(r);
}

namespace {

// What the import reader takes from the file, into the tables it cleared.
void ReadImportRecordBody(CaseTextFile& file)
{
    ReadAllItems(file, WorkingAnswers, WorkingExtraFields, WorkingFactRatings, WorkingFactValues,
                 WorkingFactExtraFields);
    ReadTestBlock(file, WorkingTestAnswers, LegacyTestKeys::ImportReader);
    if (CurrentInterviewNumberText == "0") {
        ReadPlan(file, ScannedTherapyPlan);
        ScannedProtocolCount = ReadProtocolEntries(file, ScannedAppointmentProtocols);
        ReadReports(file, ScannedReportCounters);
    }
    ApplyImportDefaults();
}

} // namespace

bool ReadImportRecord(const std::string& path)
{
    InitCatalogue();
    ClearImportTablesForReading();

    CaseFileLease lease;
    if (!lease.Open(path)) return false;
    ReadImportRecordBody(lease.File());
    return true;
}

void ReadImportRecordFromText(CaseTextFile& file)
{
    InitCatalogue();
    ClearImportTablesForReading();
    file.Rewind();
    ReadImportRecordBody(file);
}

bool ReadTestAnswersFromFile(const std::string& path)
{
    PrepareCatalogueForReading();
    CaseFileLease file;
    if (!file.Open(path)) return false;
    ReadTestBlock(file.File(), WorkingTestAnswers, LegacyTestKeys::AllReaders);
    return true;
}
