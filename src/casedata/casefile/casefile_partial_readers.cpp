/*
 * Reads selected parts of a case file into the working and scanned globals: header, completeness
 * percentages, single or marked items, and plan and appointment data. The functions taking a path
 * set up the catalogue, open the file through a CaseFileLease and pass it to the code that works
 * on an open CaseTextFile. Functions that take a CaseTextFile directly leave the catalogue setup
 * to their caller. Targets are mostly cleared before the file is opened, so a failed open does not
 * leave another case's values there.
 */
#include "casedata/casefile/casefile_partial_readers.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "casedata/casefile/case_file_pass.h"
#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/casefile_lines.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/clearing.h"
#include "casedata/model/helpers.h"
#include "casedata/derive/scoring_hooks.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"

namespace {

// Characters `from`..`to` (1-based, UTF-8 characters) of the text, as far as
// it goes.
std::string Characters(const std::string& text, std::size_t from, std::size_t to)
{
    std::string out;
    std::size_t index = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // UTF-8 continuation bytes have the form 10xxxxxx and do not advance the index, so a
        // multi-byte character is copied or skipped as a whole. Characters 1 to 2 of "Ärger" are
        // "Är", which is three bytes.
        if ((c & 0xC0) != 0x80) ++index;
        if (index >= from && index <= to) out += text[i];
    }
    return out;
}

std::int32_t RoundedMean(long sum, long count)
{
    // A count of zero gives 0 instead of a division by zero. In the default rounding mode
    // nearbyint takes halves to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    return count == 0 ? 0 : static_cast<std::int32_t>(std::nearbyint(static_cast<double>(sum) / count));
}

// The percent in a summary or topic line: the number between the nearest
// `opener` before the first "%" and the "%"; 0 when the line does not have
// that shape.
std::int32_t PercentInLine(const std::string& line, char opener)
{
    const std::size_t percent = line.find('%');
    if (percent == std::string::npos || percent == 0) return 0;
    // Searching backwards from the "%" picks the nearest opener, so an earlier bracket in the line
    // does no harm: "A (b) (75%)" yields 75.
    const std::size_t open = line.rfind(opener, percent - 1);
    if (open == std::string::npos) return 0;
    return ParseIntOrMissing(std::string_view(line).substr(open + 1, percent - open - 1));
}

} // namespace

void LoadCaseHeader(const std::string& path)
{
    ClearCurrentCaseData();
    ReadCaseHeader(path);
    SplitCurrentSurname();
}

bool ReadCompletenessFromFile(const std::string& path)
{
    PrepareCatalogueForReading();
    // Done before opening, so the topic percentages are 0 when the file cannot be opened.
    FillAll(WorkingTopicCompleteness, 0);
    CaseFileLease file;
    if (!file.Open(path)) return false;
    ReadCompletenessFromText(file.File());
    return true;
}

// Finds one line per topic and takes its percent, then averages the topics into a client and a
// therapist figure. CurrentInterviewNumberText, CurrentDelict and CurrentTherapyForm decide which
// topics count for the therapist, so they must already belong to this case.
void ReadCompletenessFromText(CaseTextFile& file)
{
    FillAll(WorkingTopicCompleteness, 0);
    for (int t = 0; t <= 30; ++t) {
        std::string part;
        std::size_t column = 1;
        const std::string& name = TopicNames[t];
        // The default looks for the first ten characters of the topic name at column 1. Where a
        // case takes a later stretch of the name, column is the position at which that stretch
        // starts, so part and column have to be changed together.
        switch (t) {
        case 0: part = "ndigkeit Anamnese insgesamt"; column = 8; break;
        case 5: part = Characters(name, 8, 17); column = 8; break;
        case 8: part = Characters(name, 7, 12); column = 7; break;
        case 15: part = Characters(name, 1, 7); break;
        case 19: part = Characters(name, 4, 13); column = 4; break;
        case 20: case 21: part = Characters(name, 1, 30); break;
        case 23: part = Characters(name, 2, 11); column = 2; break;
        default: part = Characters(name, 1, 10); break;
        }
        // A name that is empty or ends before the stretch leaves nothing to search for; the topic
        // stays at 0.
        if (part.empty()) continue;
        std::string line(file.FindLineWithPrefixAt(part, column));
        if (line.empty() && t == 29) line = std::string(file.FindLineWithPrefixAt("Angaben zur Fallstatistik", 1));
        if (line.empty()) continue;
        // The total in topic 0 follows a space, while the other topics have their percent after an
        // opening bracket.
        WorkingTopicCompleteness[t] = PercentInLine(line, t == 0 ? ' ' : '(');
    }
    long client = 0;
    // The list holds 22 topics (1 to 20, 23 and 26), matching the fixed divisor below; the two
    // must change together. A topic whose line was not found lowers the mean as a 0.
    for (int t : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 23, 26})
        client += WorkingTopicCompleteness[t];
    WorkingClientCompleteness = RoundedMean(client, 22);
    long therapist = 0, count = 0;
    // Sum and count grow together, so the divisor fits the topics that apply. Interview "3" with
    // an empty offence group and form "n" averages topics 21, 22, 25 and 29. Topic 29 is added
    // unconditionally, so the count is at least 1.
    const auto add = [&](int t) { therapist += WorkingTopicCompleteness[t]; ++count; };
    if (CurrentInterviewNumberText != "0") add(21);
    if (CurrentDelict == "s" || CurrentDelict.empty()) add(22);
    if (CurrentTherapyForm == "z") add(24);
    if (CurrentTherapyForm == "n") add(25);
    add(29);
    WorkingTherapistCompleteness = RoundedMean(therapist, count);
}

namespace {

void ClearWorkingItem(std::int32_t t, std::int32_t i)
{
    WorkingAnswers[t][i].clear();
    WorkingFactValues[t][i].clear();
    WorkingFactRatings[t][i] = 0;
    for (int k = 1; k <= SupplementSlots; ++k) WorkingExtraFields[t][i][k].clear();
}

void ReadAndEvaluateItem(CaseTextFile& file, std::int32_t t, std::int32_t i)
{
    NoteWorkingItemRead(t, i);
    ReadItemLines(file, t, i, WorkingAnswers, WorkingExtraFields, WorkingFactRatings, WorkingFactValues,
                  WorkingFactExtraFields);
    // The hook is optional and runs last, because it evaluates the working values that were just
    // read.
    if (auto evaluate = ScoringServices().EvaluateWorkingItem) evaluate(t, i);
}

} // namespace

// Indices are checked before the arrays are touched, and the item is emptied before the file is
// opened. True means the file could be opened, not that it contained the item.
bool ReadItemFromFile(const std::string& path, std::int32_t t, std::int32_t i)
{
    PrepareCatalogueForReading();
    if (t < 1 || t > 30 || i < 1 || i > 60) return false;
    ClearWorkingItem(t, i);
    CaseFileLease file;
    if (!file.Open(path)) return false;
    ReadAndEvaluateItem(file.File(), t, i);
    return true;
}

bool ReadItemFromText(CaseTextFile& file, std::int32_t t, std::int32_t i)
{
    if (t < 1 || t > 30 || i < 1 || i > 60) return false;
    ClearWorkingItem(t, i);
    ReadAndEvaluateItem(file, t, i);
    return true;
}

// Fills the working values of the items flagged in SynopsisItem, from the interview slot if it is
// loaded and otherwise from the file. Parsing the path first replaces the current-case fields and
// supplies the therapy form that sets the last topic. Items that are not flagged keep their
// working values.
bool LoadFlaggedItemsOfInterview(const std::string& path, std::int32_t slot)
{
    ParseCaseFileName(path);
    const int lastTopic = CurrentTherapyForm == "z" ? 24 : 21;
    if (TInterviewSlots::InRange(slot) && std::as_const(Interviews)[slot].Loaded) {
        const Befragung& r = std::as_const(Interviews)[slot];
        for (int t = 1; t <= lastTopic; ++t)
            for (int i = 1; i <= 60; ++i) {
                if (!SynopsisItem[t][i]) continue;
                // Copied items are noted as read just like those from a file, but the scoring hook
                // is not called for them.
                NoteWorkingItemRead(t, i);
                WorkingAnswers[t][i] = r.Answers[t][i];
                WorkingFactValues[t][i] = r.FactValues[t][i];
                WorkingFactRatings[t][i] = r.FactRatings[t][i];
                WorkingExtraFields[t][i] = r.ExtraFields[t][i];
                WorkingFactExtraFields[t][i] = r.FactExtraFields[t][i];
            }
        return true;
    }
    bool ok = true;
    for (int t = 1; t <= lastTopic; ++t)
        for (int i = 1; i <= 60; ++i)
            if (SynopsisItem[t][i] && !ReadItemFromFile(path, t, i)) ok = false;
    return ok;
}

void ClearMarkedItems(const TItemBytes& marks)
{
    ForEachMarkedItem(marks, [](int t, int i) { ClearWorkingItem(t, i); });
}

void CollectMarkedItemLines(CaseTextFile& file, const TItemBytes& marks)
{
    // The first key of each item, one after the other in one buffer.
    constexpr std::string_view suffix = "_Variable:";
    // The three buffers keep their capacity between calls, and being thread_local they are not
    // shared between threads.
    thread_local std::string keys;
    thread_local std::vector<std::size_t> ends;
    thread_local std::vector<std::string_view> views;
    keys.clear();
    ends.clear();
    char buffer[ItemKeyCapacity];
    ForEachMarkedItem(marks, [&](int t, int i) {
        keys.append(buffer, WriteItemKey(t, i, buffer));
        keys += suffix;
        // Only end offsets are stored here, because appending may move the buffer and leave
        // earlier views dangling. The views are built once keys is complete: ends 14 and 29 give
        // the ranges 0 to 14 and 14 to 29.
        ends.push_back(keys.size());
    });
    views.clear();
    std::size_t begin = 0;
    for (const std::size_t end : ends) {
        views.emplace_back(keys.data() + begin, end - begin);
        begin = end;
    }
    file.CollectItemLines(views);
}

void ReadMarkedItemsFromText(CaseTextFile& file, const TItemBytes& marks)
{
    // Many items: the lines of all of them are collected in one scan of a
    // file not indexed yet (an indexed one finds them in its index).
    CollectMarkedItemLines(file, marks);
    ForEachMarkedItem(marks, [&](int t, int i) {
        // Every item is looked up from the top, as on a file just opened.
        file.Rewind();
        ClearWorkingItem(t, i);
        ReadAndEvaluateItem(file, t, i);
    });
}

namespace {

// One opening of the file for all marked items; the catalogue is set up once
// (InitCatalogue restores nothing when nothing wrote it since).
bool ReadMarkedItemsOfFile(const std::string& path, const TItemBytes& marks)
{
    PrepareCatalogueForReading();
    CaseFileLease file;
    if (!file.Open(path)) {
        // Without this the marked items would still show the values of whichever case was read
        // before.
        ClearMarkedItems(marks);
        return false;
    }
    ReadMarkedItemsFromText(file.File(), marks);
    return true;
}

} // namespace

bool ReadFlaggedItemsA(const std::string& path) { return ReadMarkedItemsOfFile(path, FlaggedItemsA); }

bool ReadFlaggedItemsB(const std::string& path) { return ReadMarkedItemsOfFile(path, FlaggedItemsB); }

namespace {

void ReadScannedProtocolEntries(CaseTextFile& file)
{
    ScannedProtocolCount = ReadProtocolEntries(file, ScannedAppointmentProtocols);
    for (int e = 1; e <= ScannedProtocolCount; ++e) {
        const std::int32_t sessions = ParseIntOrMissing(ScannedAppointmentProtocols[9][e]);
        // An entry with more than one session gets "I" in row 4, replacing what the file had
        // there; "1" or a missing number leaves the row as read.
        if (!IsMissing(sessions) && sessions > 1) ScannedAppointmentProtocols[4][e] = "I";
    }
}

} // namespace

bool ReadAppointmentLines(const std::string& path)
{
    PrepareCatalogueForReading();
    // Clearing before the open means a failure leaves no entries from an earlier scan.
    ClearScannedProtocolEntriesForReading();
    CaseFileLease lease;
    if (!lease.Open(path)) return false;
    ReadScannedProtocolEntries(lease.File());
    return true;
}

void ReadAppointmentLinesFromText(CaseTextFile& file)
{
    ClearScannedProtocolEntriesForReading();
    ReadScannedProtocolEntries(file);
}

// Both counts are zeroed first, so they stay 0 when no file matches the mask or the match cannot
// be opened. No match ends silently; a file that cannot be opened is reported by name.
void ReadPlanAndAppointmentCounts(const std::string& fileMask)
{
    ScannedPlanRowCount = 0;
    ScannedProtocolCount = 0;
    const auto found = FindFirstCaseFile(fileMask);
    if (found.empty()) return;
    PrepareCatalogueForReading();
    CaseFileLease lease;
    if (!lease.OpenFound(found)) {
        ReportUnreadableFile(found.filename().string());
        return;
    }
    ReadPlanAndAppointmentCountsFromText(lease.File());
}

void ReadPlanAndAppointmentCountsFromText(CaseTextFile& file)
{
    ScannedTherapyPlan[2][0] = ValueAfterKey(file.FindLineWithPrefix("ZV_Zahl:"), "ZV_Zahl:");
    const std::int32_t rows = ParseIntOrMissing(ScannedTherapyPlan[2][0]);
    // The text stays in the table as read, while the count turns a missing number into 0.
    ScannedPlanRowCount = IsMissing(rows) ? 0 : rows;
    std::int32_t count = 0;
    for (int n = 1; n <= 1000; ++n) {
        const std::string key = "TERM0_" + std::to_string(n) + ":";
        ScannedAppointmentProtocols[0][n] = ValueAfterKey(file.FindLineWithPrefix(key), key);
        // Counting stops at the first entry without a value, so entries 1, 2 and 4 give a count of
        // 2. The empty value has then already been stored after the last counted entry.
        if (ScannedAppointmentProtocols[0][n].empty()) break;
        ++count;
    }
    ScannedProtocolCount = count;
    if (count > 0) {
        // Only the last counted entry gets its TERM1 value; with a count of 2 that is the line
        // "TERM1_2:".
        const std::string key = "TERM1_" + std::to_string(count) + ":";
        ScannedAppointmentProtocols[1][count] = ValueAfterKey(file.FindLineWithPrefix(key), key);
    }
}
