#include "research/paired_matching.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <set>
#include <vector>

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/casefile_lines.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/casefile/casefile_partial_readers.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/model/clearing.h"
#include "casedata/model/evaluation_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "platform/atomic_file.h"
#include "platform/ui_services.h"
#include "research/groupstat_window.h"
#include "research/run_walk.h"
#include "research/statistics_files.h"
#include "scoring/anamnesis_evaluation.h"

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

struct TItemRef {
    int Topic, Item;
};

// One row of the criterion table: the items read, whether all working items
// are evaluated after them, and the value the key takes.
struct TCriterionRow {
    std::vector<TItemRef> Items;
    bool EvaluateAll;
    TItemRef Value;
    int Component;
    bool OffenceSeverity;   // the rounded value instead of the class
};

const std::vector<TCriterionRow>& CriterionTable()
{
    static const std::vector<TCriterionRow> table = {
        {{{TopicH, 2}}, false, {TopicH, 2}, 0, false},
        {{{TopicB, 8}}, false, {TopicB, 8}, 0, false},
        {{{TopicB, 9}}, false, {TopicB, 9}, 0, false},
        {{{TopicF, 18}}, false, {TopicF, 18}, 0, false},
        {{{TopicE, 1}}, false, {TopicE, 1}, 0, false},
        {{{TopicS, 1}, {TopicS, 2}, {TopicS, 3}, {TopicS, 4}, {TopicS, 5}, {TopicS, 6}, {TopicS, 7}},
         true,
         {TopicS, 8},
         1,
         false},
        {{{TopicY, 1}, {TopicY, 2}, {TopicY, 3}, {TopicY, 4}}, true, {TopicY, 5}, 1, false},
        {{{TopicY, 7}}, false, {TopicY, 7}, 0, false},
        {{{TopicKV, 8}}, false, {TopicKV, 8}, 0, false},
        {{{TopicKA, 2}}, false, {TopicKA, 2}, 5, true},
    };
    return table;
}

std::int32_t ClassOf(const TItemRef& item, int component)
{
    const std::int32_t checked = WorkingItemClassesFacts[item.Topic][item.Item][component];
    return checked != MissingValue ? checked : WorkingItemClasses[item.Topic][item.Item][component];
}

std::int32_t OffenceSeverityOf(const TItemRef& item, int component)
{
    double v = WorkingItemValuesFB[item.Topic][item.Item][component];
    if (IsMissing(v)) v = WorkingItemValuesSB[item.Topic][item.Item][component];
    if (IsMissing(v)) return MissingValue;
    return static_cast<std::int32_t>(std::nearbyint(v));
}

bool AnyCriterionTicked()
{
    for (int k = 1; k <= 10; ++k)
        if (PairedMatchingCriterionFlags[k]) return true;
    return false;
}

} // namespace

void PairingKeyOf(const std::string& fileName, TPairingKey& key)
{
    for (int k = 0; k <= 10; ++k) key[k] = MissingValue;
    // The header and every item from one reading of the file.
    CaseTextFile file;
    const bool opened = OpenCaseFile(fileName, file);
    if (opened) {
        ReadCaseHeaderFromText(fileName, file);   // clears the current case first
    } else {
        ClearCurrentCaseData();
        NotACaseFileFlag = true;
    }
    SplitCurrentSurname();
    key[0] = CurrentAgeYears + (CurrentClientSex == "w" ? 1000 : 0);
    if (!AnyCriterionTicked()) return;
    InitCatalogue();
    const std::vector<TCriterionRow>& table = CriterionTable();
    for (int k = 1; k <= 10; ++k) {
        if (!PairedMatchingCriterionFlags[k]) continue;
        const TCriterionRow& row = table[static_cast<std::size_t>(k - 1)];
        if (!opened) continue;   // an unreadable file has no value
        for (const TItemRef& item : row.Items) ReadItemFromText(file, item.Topic, item.Item);
        if (row.EvaluateAll) EvaluateAllWorkingItems();
        key[k] = row.OffenceSeverity ? OffenceSeverityOf(row.Value, row.Component) : ClassOf(row.Value, row.Component);
    }
}

bool KeysMatch(TPairingKey a, TPairingKey b)
{
    if (std::abs(a[0] - b[0]) > 15) return false;
    for (int k = 1; k <= 10; ++k) {
        if (!PairedMatchingCriterionFlags[k]) continue;
        if (a[k] != b[k] || a[k] == MissingValue || b[k] == MissingValue) return false;
    }
    return true;
}

// --- the pairing ----------------------------------------------------------------

namespace {

// A case file of the folder as its name gives it, parsed once per pairing.
struct TPairingFile {
    std::string Name;
    std::string Prefix;        // client number and sex letter
    bool Starts = false;       // interview 0 of a treatment client
    bool Control = false;      // therapy form "k"
    std::optional<TPairingKey> Key;
};

std::string CriteriaLine()
{
    std::string line = "Kriterien: " + PairedMatchingCriteria[1];
    for (int k = 1; k <= 10; ++k)
        if (PairedMatchingCriterionFlags[k]) line += " / " + PairedMatchingCriteria[k + 1];
    return line;
}

const TPairingKey& KeyOf(TPairingFile& file)
{
    if (!file.Key) {
        file.Key.emplace();
        PairingKeyOf(file.Name, *file.Key);
    }
    return *file.Key;
}

// The name, the age and " m" or " w" as the key gives them: the 1000 of a
// woman taken off again; every other sex (also "d") shows as " m", as the
// pairing does not tell it from "m".
std::string PairSide(TPairingFile& file)
{
    const std::int32_t key = KeyOf(file)[0];
    const bool woman = key >= 1000;
    return file.Name + ": " + std::to_string(woman ? key - 1000 : key) + (woman ? " w" : " m");
}

} // namespace

bool RunPairedMatching(std::int32_t fileCount)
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
        f.Name = path.filename().string();
        ParseCaseFileName(f.Name);
        f.Prefix = CurrentClientNumber + CurrentClientSex;
        f.Control = CurrentTherapyForm == "k";
        f.Starts = CurrentInterviewNumber == 0 && !f.Control;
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

    std::int32_t n = 0;
    std::int32_t next = 1;
    for (TPairingFile& a : files) {
        ++n;
        ShowWalkProgress({TRunBar::MEA, false, true}, n, fileCount);
        if (!a.Starts) continue;
        // No unused control client left: the pairing ends.
        if (candidates.empty()) break;
        const TPairingKey& keyA = KeyOf(a);
        for (std::size_t i : candidates) {
            TPairingFile& b = files[i];
            if (!KeysMatch(keyA, KeyOf(b))) continue;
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

    // 5.
    AppendLine(document, "");
    AppendLine(document, FormatNumber(0, (next - 1) / 2.0) + " Paare gefunden.");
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

bool PreparePairs(std::int32_t fileCount)
{
    if (!PairedMatchingFlag) return true;
    return UsePairedMatchingListFlag ? ReadPairedMatchingList() : RunPairedMatching(fileCount);
}
