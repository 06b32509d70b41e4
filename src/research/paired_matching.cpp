#include "research/paired_matching.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_lines.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/model/clearing.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "platform/atomic_file.h"
#include "platform/ui_services.h"
#include "research/groupstat_window.h"
#include "research/run_walk.h"
#include "research/statistics_files.h"
#include "scoring/first_interview.h"

namespace {

// A byte that begins a UTF-8 character (or stands for itself).
bool BeginsCharacter(unsigned char c) { return (c & 0xC0) != 0x80; }

// The first five characters of the text.
std::string FirstFiveCharacters(const std::string& text)
{
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at)
        if (BeginsCharacter(static_cast<unsigned char>(text[at])) && ++characters > 5) return text.substr(0, at);
    return text;
}

} // namespace

// --- the list -------------------------------------------------------------------

void TPairingList::Set(std::int32_t k, const std::string& text)
{
    std::string& entry = entries[k];
    if (!entry.empty()) {
        const auto found = counts.find(entry);
        if (--found->second == 0) counts.erase(found);
        --used;
    }
    entry = FirstFiveCharacters(text);
    if (!entry.empty()) {
        ++counts[entry];
        ++used;
    }
}

void TPairingList::Clear()
{
    for (std::int32_t k = 1; k <= Size; ++k) entries[k].clear();
    counts.clear();
    used = 0;
}

bool TPairingList::Contains(const std::string& text) const
{
    if (text.empty()) return used < Size;
    return counts.find(text) != counts.end();
}

bool PairIdUsed(const std::string& prefix) { return PairingList.Contains(prefix); }

// --- the keys -------------------------------------------------------------------

namespace {

constexpr int TopicF = 2, TopicH = 1, TopicB = 3, TopicS = 5, TopicY = 7, TopicKA = 8, TopicKV = 9, TopicE = 16;

// One row of the criterion table: the item component whose class (or, for
// the offence severity, whose rounded value) the key takes.
struct TCriterionRow {
    int Topic, Item, Component;
    bool OffenceSeverity;   // the rounded value instead of the class
};

constexpr TCriterionRow CriterionTable[] = {
    {TopicH, 2, 0, false},  {TopicB, 8, 0, false},  {TopicB, 9, 0, false},  {TopicF, 18, 0, false},
    {TopicE, 1, 0, false},  {TopicS, 8, 1, false},  {TopicY, 5, 1, false},  {TopicY, 7, 0, false},
    {TopicKV, 8, 0, false}, {TopicKA, 2, 5, true},
};
static_assert(std::size(CriterionTable) == 10);

bool AnyCriterionTicked()
{
    for (int k = 1; k <= 10; ++k)
        if (PairedMatchingCriterionFlags[k]) return true;
    return false;
}

// The class after the fact check when there is one, else the self-report
// class.
std::int32_t ClassOf(const Befragung& r, const TCriterionRow& row)
{
    const std::int32_t checked = r.ItemClassesFacts[row.Topic][row.Item][row.Component];
    return checked != MissingValue ? checked : r.ItemClassesSB[row.Topic][row.Item][row.Component];
}

std::int32_t OffenceSeverityOf(const Befragung& r, const TCriterionRow& row)
{
    double v = r.ItemValuesFB[row.Topic][row.Item][row.Component];
    if (IsMissing(v)) v = r.ItemValuesSB[row.Topic][row.Item][row.Component];
    if (IsMissing(v)) return MissingValue;
    return static_cast<std::int32_t>(std::nearbyint(v));
}

// Entry 0 of the key, from the file's header: from its text when given,
// else from the file read here.
std::int32_t PairingAgeAndSexOf(const std::string& fileName, CaseTextFile* text = nullptr)
{
    std::optional<CaseTextFile> own;
    if (text == nullptr && OpenCaseFile(fileName, own.emplace())) text = &*own;
    if (text != nullptr) {
        ReadCaseHeaderFromText(fileName, *text);   // clears the current case first
    } else {
        ClearCurrentCaseData();
        NotACaseFileFlag = true;
    }
    SplitCurrentSurname();
    return CurrentAgeYears + (CurrentClientSex == "w" ? 1000 : 0);
}

bool AgesAndSexesMatch(std::int32_t a, std::int32_t b) { return std::abs(a - b) <= 15; }

bool CriteriaMatch(const TPairingKey& a, const TPairingKey& b)
{
    for (int k = 1; k <= 10; ++k) {
        if (!PairedMatchingCriterionFlags[k]) continue;
        if (a[k] != b[k] || a[k] == MissingValue || b[k] == MissingValue) return false;
    }
    return true;
}

} // namespace

TPairingName ParsedPairingName(const std::string& fileName)
{
    ParseCaseFileName(fileName);
    return {fileName, CurrentClientNumber, CurrentClientSex, CurrentInterviewNumber, CurrentTherapyForm};
}

// The weighing of the help sought with the psychological problems keys
// the items Y01 to Y06 anew and classes the topic again with them; an item
// of the topic after them (Y07, the therapy motivation) keeps its keys, and
// so the class the item values give.
constexpr int LastWeighedHelpSoughtItem = 6;

TReadingEnd KeyReadingEnd()
{
    for (int k = 1; k <= 10; ++k) {
        const TCriterionRow& row = CriterionTable[k - 1];
        if (PairedMatchingCriterionFlags[k] && row.Topic == TopicY && row.Item <= LastWeighedHelpSoughtItem)
            return TReadingEnd::ItemClasses;
    }
    return TReadingEnd::ItemValues;
}

bool KeyCriteriaOf(const Befragung* record, TPairingKey& key)
{
    bool complete = record != nullptr;
    for (int k = 1; k <= 10; ++k) {
        key[k] = MissingValue;
        if (!PairedMatchingCriterionFlags[k] || record == nullptr) continue;
        const TCriterionRow& row = CriterionTable[k - 1];
        key[k] = row.OffenceSeverity ? OffenceSeverityOf(*record, row) : ClassOf(*record, row);
        complete = complete && key[k] != MissingValue;
    }
    return complete;
}

TPairingReadings::~TPairingReadings() = default;

std::int32_t TPairingReadings::ReadAgeAndSex(const TPairingName& file) { return PairingAgeAndSexOf(file.File); }

TPairingOwnReadings::TPairingOwnReadings() = default;
TPairingOwnReadings::~TPairingOwnReadings() = default;

const Befragung* TPairingOwnReadings::ReadForKey(const TPairingName& name)
{
    // The first reading makes the scratch record and empties slot 0, so that
    // every first interview found there is one the pairing read.
    if (!scratch) {
        scratch = std::make_unique<Befragung>();
        ClearCaseRecord(Interviews[0]);
    }
    const std::string& fileName = name.File;
    Befragung& first = Interviews[0];
    if (first.Loaded && !zv::scoring::FirstInterviewSlotHolds(name.ClientNumber, name.ClientSex))
        ClearCaseRecord(first);
    Befragung& record = name.InterviewNumber == 0 ? first : *scratch;
    // A first interview read already (for its key, or whole for a later
    // interview's prognosis) stays as it is.
    if (&record == &first && first.Loaded && first.FileName == fileName) return &first;
    record.Loaded = false;
    if (!ReadInterviewFile(fileName, TextOf(name), record, KeyReadingEnd())) return nullptr;
    lastRead = &record;
    lastName = LowerAscii(fileName);
    return &record;
}

std::int32_t TPairingOwnReadings::ReadAgeAndSex(const TPairingName& file)
{
    return PairingAgeAndSexOf(file.File, TextOf(file));
}

bool TPairingOwnReadings::ReadCriteria(const TPairingName& name, TPairingKey& key)
{
    const Befragung* record = ReadForKey(name);
    if (record != nullptr) Read(name, *record);
    return KeyCriteriaOf(record, key);
}

void TPairingOwnReadings::Finished(std::int32_t pairs)
{
    if (pairs > 0 || lastRead == nullptr || !lastRead->Loaded || lastRead->FileName != lastName) return;
    const TClearingAsUsual asUsual;
    RecomputeInterviewScores(*lastRead, TReadingEnd::Whole);
}

void PairingKeyOf(const std::string& fileName, TPairingKey& key)
{
    const TPairingName name = ParsedPairingName(fileName);
    key[0] = PairingAgeAndSexOf(fileName);
    for (int k = 1; k <= 10; ++k) key[k] = MissingValue;
    if (!AnyCriterionTicked()) return;
    TPairingOwnReadings readings;
    readings.ReadCriteria(name, key);
}

bool KeysMatch(TPairingKey a, TPairingKey b) { return AgesAndSexesMatch(a[0], b[0]) && CriteriaMatch(a, b); }

// --- the pairing ----------------------------------------------------------------

namespace {

// A case file of the folder as its name gives it, parsed once per pairing.
// Its key is read in two steps, each once and only when a comparison needs
// it: the age and sex from the header, the criteria from the file read
// whole.
struct TPairingFile {
    TPairingName Name;
    std::string Prefix;        // client number and sex letter
    bool Starts = false;       // interview 0 of a treatment client
    bool Control = false;      // therapy form "k"
    std::optional<std::int32_t> AgeAndSex;
    std::optional<TPairingKey> Key;   // entries 1 to 10
    bool Complete = false;            // every ticked criterion has a value
};

std::string CriteriaLine()
{
    std::string line = "Kriterien: " + PairedMatchingCriteria[1];
    for (int k = 1; k <= 10; ++k)
        if (PairedMatchingCriterionFlags[k]) line += " / " + PairedMatchingCriteria[k + 1];
    return line;
}

// The pairing's readings of the files' keys, and how many files it read
// whole that lack a value for a ticked criterion.
class TKeyReadings {
public:
    std::int32_t AgeAndSex(TPairingFile& file)
    {
        if (!file.AgeAndSex) file.AgeAndSex = readings.ReadAgeAndSex(file.Name);
        return *file.AgeAndSex;
    }
    // The criteria of the file; false when one of them has no value.
    bool Criteria(TPairingFile& file)
    {
        if (!file.Key) {
            file.Key.emplace();
            // Without a ticked criterion no file is read.
            file.Complete = true;
            for (int k = 1; k <= 10; ++k) (*file.Key)[k] = MissingValue;
            if (AnyCriterionTicked()) file.Complete = readings.ReadCriteria(file.Name, *file.Key);
            if (!file.Complete) ++withoutValue;
        }
        return file.Complete;
    }
    std::int32_t FilesWithoutValue() const { return withoutValue; }

    explicit TKeyReadings(TPairingReadings& fileReadings) : readings(fileReadings) {}

private:
    TPairingReadings& readings;
    std::int32_t withoutValue = 0;
};

// The name, the age and " m" or " w" as the key gives them: the 1000 of a
// woman taken off again; every other sex (also "d") shows as " m", as the
// pairing does not tell it from "m".
std::string PairSide(const TPairingFile& file)
{
    const std::int32_t key = *file.AgeAndSex;
    const bool woman = key >= 1000;
    return file.Name.File + ": " + std::to_string(woman ? key - 1000 : key) + (woman ? " w" : " m");
}

// The line of the document that tells how many of the files compared could
// not be paired for want of a value in a ticked criterion.
std::string WithoutValueLine(std::int32_t files)
{
    return files == 1 ? "1 verglichene Datei ohne Wert in einem gewählten Kriterium konnte nicht gepaart werden."
                      : FormatNumber(0, files) +
                            " verglichene Dateien ohne Wert in einem gewählten Kriterium konnten nicht gepaart werden.";
}

} // namespace

bool RunPairedMatching(std::int32_t fileCount, TPairingReadings* runReadings)
{
    // 1. and 2.
    PairingList.Clear();
    SetRunText("Fortschritt_MEA", "Pairing:");

    // 3.
    const std::string criteria = CriteriaLine();
    std::string document;
    AppendLine(document, "ZELVARION Paired Matching vom " + TodayText + ":");
    AppendLine(document, "");
    AppendLine(document, criteria);
    AppendLine(document, "");
    AppendLine(document, "TG - KG");

    // 4. Every name is parsed once, with its messages once.
    const CaseFolderSnapshot snapshot(CurrentFolder);
    std::vector<TPairingFile> files;
    for (const std::filesystem::path& path : FindCaseFiles("*.ani")) {
        TPairingFile f;
        f.Name = ParsedPairingName(path.filename().string());
        f.Prefix = f.Name.ClientNumber + f.Name.ClientSex;
        f.Control = f.Name.TherapyForm == "k";
        f.Starts = f.Name.InterviewNumber == 0 && !f.Control;
        files.push_back(std::move(f));
    }
    // The control files whose client is not yet taken, in folder order, and
    // the control files of each client.
    std::set<std::size_t> candidates;
    std::unordered_map<std::string, std::vector<std::size_t>> controlFilesOf;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!files[i].Control) continue;
        candidates.insert(i);
        controlFilesOf[files[i].Prefix].push_back(i);
    }
    const auto take = [&](const std::string& prefix) {
        const auto found = controlFilesOf.find(prefix);
        if (found == controlFilesOf.end()) return;
        for (std::size_t i : found->second) candidates.erase(i);
    };

    // The first candidate whose key matches, as KeysMatch tells: the age
    // and sex first, and only where they fit both files' criteria.  A
    // treatment client without a value for a ticked criterion matches no
    // one.
    // Without a run's readings the pairing reads the files by itself.
    TPairingOwnReadings ownReadings;
    TPairingReadings& readings = runReadings != nullptr ? *runReadings : ownReadings;
    TKeyReadings keys(readings);
    std::int32_t n = 0;
    std::int32_t next = 1;
    for (TPairingFile& a : files) {
        ++n;
        ShowWalkProgress({TRunBar::MEA, false, true}, n, fileCount);
        if (!a.Starts) continue;
        // No unused control client left: the pairing ends.
        if (candidates.empty()) break;
        const std::int32_t ageA = keys.AgeAndSex(a);
        for (std::size_t i : candidates) {
            TPairingFile& b = files[i];
            if (!AgesAndSexesMatch(ageA, keys.AgeAndSex(b))) continue;
            if (!keys.Criteria(a)) break;
            if (!keys.Criteria(b) || !CriteriaMatch(*a.Key, *b.Key)) continue;
            PairingList.Set(next++, a.Prefix);
            PairingList.Set(next++, b.Prefix);
            AppendLine(document, PairSide(a) + " - " + PairSide(b) + " / ");
            take(a.Prefix);
            take(b.Prefix);
            break;
        }
        // A full list takes no further pair.
        if (next + 1 > TPairingList::Size) break;
    }
    readings.Finished((next - 1) / 2);
    // The runs after the pairing load their first client afresh: its
    // readings changed the interview slots and the client in hand.
    ReloadClientFlag = true;

    // 5.
    AppendLine(document, "");
    AppendLine(document, FormatNumber(0, (next - 1) / 2.0) + " Paare gefunden.");
    if (keys.FilesWithoutValue() > 0) AppendLine(document, WithoutValueLine(keys.FilesWithoutValue()));
    if (!WriteStatisticsDocument(StatisticsFileName("ZV_Paired_Matching", ".doc"), document)) return false;

    // 6.
    std::string list;
    AppendLine(list, "ZELVARION Paired-Matching-Liste vom " + TodayText + ":");
    AppendLine(list, "");
    AppendLine(list, criteria);
    AppendLine(list, "");
    for (std::int32_t k = 1; k <= TPairingList::Size; ++k)
        if (!PairingList[k].empty()) AppendLine(list, PairingList[k]);
    return WriteResultFile(CurrentFolder / PairedMatchingListName, list);
}

void ReadPairedMatchingListText(std::string_view text)
{
    PairingList.Clear();
    std::int32_t next = 1;
    std::string_view line;
    while (next <= TPairingList::Size && TakeTextLine(text, line)) {
        const std::size_t length = CharacterCount(line);
        if (length >= 1 && length <= 5) PairingList.Set(next++, std::string(line));
    }
}

bool ReadPairedMatchingList()
{
    const std::filesystem::path path = CurrentFolder / PairedMatchingListName;
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    const bool there = std::filesystem::is_regular_file(status);
    // No file (or a folder) of that name is no list; a name that cannot be
    // looked at is a failed read.
    if (!there && (!ec || status.type() == std::filesystem::file_type::not_found)) {
        zv::ShowMessage(PairedMatchingListMissingText);
        return true;
    }
    const std::optional<std::string> text = there ? zv::ReadFileBytes(path) : std::nullopt;
    if (!text) {
        zv::ShowMessage("Die Paired-Matching-Liste \"" + path.string() +
                        "\" kann nicht gelesen werden. Die Auswertung wurde nicht ausgeführt.");
        return false;
    }
    ReadPairedMatchingListText(*text);
    return true;
}

bool PreparePairs(std::int32_t fileCount, TPairingReadings* readings)
{
    if (!PairedMatchingFlag) return true;
    return UsePairedMatchingListFlag ? ReadPairedMatchingList() : RunPairedMatching(fileCount, readings);
}
