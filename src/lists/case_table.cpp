/*
 * Keeps one program-wide table of cases and fills its basic columns from the file names and
 * headers of the working folder. BuildCaseIndex has to run first, because it sets the sorted keys
 * and the count that the other scans loop over and the row search relies on. Those scans turn each
 * key back into a file mask and take what they need from the current-case header globals after
 * each read. The column names are references into the same table, so a write through either is
 * seen by both.
 */
#include "lists/case_table.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/model/open_case.h"
#include "lists/case_headers.h"
#include "platform/ui_services.h"

namespace {

// Changes only the letters A to Z, whatever the locale, and leaves other bytes as they are.
// BuildCaseIndex depends on it so that 0014M0EGB.ani and 0014m1egb.ani share the key 0014m.
std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

} // namespace

// The object is made on the first call, so the references below can bind to it during start-up,
// and it is never deleted, so they stay valid until the program ends.
TCaseTable& CaseTable()
{
    static TCaseTable* table = new TCaseTable();
    return *table;
}

std::int32_t& CaseCount = CaseTable().CaseCount;
TCaseTexts& CaseKeys = CaseTable().CaseKeys;
TCaseNumbers& CaseFileCounts = CaseTable().CaseFileCounts;
TCaseNumbers& LastInterviewNumbers = CaseTable().LastInterviewNumbers;
Bounded<bool, 0, MaxCases>& CaseActiveFlags = CaseTable().CaseActiveFlags;
std::int32_t& ActiveCaseCount = CaseTable().ActiveCaseCount;
TCaseTexts& ClientNumberConflicts = CaseTable().ClientNumberConflicts;
TCaseTexts& DuplicateInterviewCodes = CaseTable().DuplicateInterviewCodes;
TCaseTexts& MultipleTerminationTexts = CaseTable().MultipleTerminationTexts;
TCaseTexts& MissingInterviewCodes = CaseTable().MissingInterviewCodes;
TCaseTexts& CaseFirstInterviewTexts = CaseTable().CaseFirstInterviewTexts;
TCaseTexts& CaseLastInterviewTexts = CaseTable().CaseLastInterviewTexts;
TCaseTexts& CaseLastTherapists = CaseTable().CaseLastTherapists;
TCaseTexts& CaseTerminationTexts = CaseTable().CaseTerminationTexts;
TCaseNumbers& CaseFollowUpCounts = CaseTable().CaseFollowUpCounts;
TCaseTexts& CaseTaskTexts = CaseTable().CaseTaskTexts;
TCaseTexts& CaseClientNames = CaseTable().CaseClientNames;
TCaseTexts& CaseBirthDates = CaseTable().CaseBirthDates;
TCaseTexts& CaseBirthPlaces = CaseTable().CaseBirthPlaces;
TCaseTexts& CaseContacts = CaseTable().CaseContacts;

std::string CaseFilesMask(const std::string& key) { return LiteralMask(key) + "*.ani"; }

// The interview code goes through LiteralMask together with the key, and only the tail added
// afterwards works as a wildcard.
std::string CaseInterviewMask(const std::string& key, std::int32_t interviewNumber)
{
    return LiteralMask(key + InterviewCodeFromNumber(interviewNumber)) + "*.ani";
}

void ClearCaseTable()
{
    TCaseTable& t = CaseTable();
    t.CaseCount = 0;
    t.ActiveCaseCount = 0;
    for (TCaseTexts* column :
         {&t.CaseKeys, &t.ClientNumberConflicts, &t.DuplicateInterviewCodes, &t.MultipleTerminationTexts,
          &t.MissingInterviewCodes, &t.CaseFirstInterviewTexts, &t.CaseLastInterviewTexts, &t.CaseLastTherapists,
          &t.CaseTerminationTexts, &t.CaseTaskTexts, &t.CaseClientNames, &t.CaseBirthDates, &t.CaseBirthPlaces,
          &t.CaseContacts})
        for (std::string& cell : *column) cell.clear();
    t.CaseFileCounts.Fill(0);
    t.LastInterviewNumbers.Fill(0);
    t.CaseActiveFlags.Fill(false);
    // Here 0 would be a real result, a case without follow-ups, so -1 marks a row not yet checked.
    t.CaseFollowUpCounts.Fill(-1);
}

void BuildCaseIndex()
{
    const TCaseListRun run;
    ClearCaseTable();

    // Keys never are prefixes of one another (a key ends in the first sex
    // letter at place 4 or 5), so the files matching key + "*.ani" are
    // exactly the files whose own key it is: one pass counts them all.
    std::vector<std::string> keys;
    std::unordered_map<std::string, std::int32_t> counts;
    bool more = false;
    for (const auto& path : FindCaseFiles("*.ani")) {
        ParseClientNumberAndGender(Lower(path.filename().string()));
        if (CurrentClientNumber.empty()) continue;
        const std::string key = CurrentClientNumber + CurrentClientSex;
        auto [entry, isNew] = counts.try_emplace(key, 0);
        if (isNew) {
            if (static_cast<std::int32_t>(keys.size()) == MaxCases) {
                // Taking the entry out again keeps counts in step with keys. Further files of
                // accepted cases are still counted, while each file of a left-out case ends up
                // here again.
                counts.erase(entry);
                more = true;
                continue;
            }
            keys.push_back(key);
        }
        if (entry->second < MaxCases) ++entry->second;
    }
    std::sort(keys.begin(), keys.end());
    CaseCount = static_cast<std::int32_t>(keys.size());
    for (std::int32_t k = 1; k <= CaseCount; ++k) {
        CaseKeys[k] = keys[static_cast<std::size_t>(k - 1)];
        CaseFileCounts[k] = counts[CaseKeys[k]];
    }
    if (more)
        zv::ShowMessage("Im Verzeichnis sind mehr als " + std::to_string(MaxCases) +
                        " Fälle gespeichert. Aufgelistet werden nur die ersten " + std::to_string(MaxCases) +
                        " Fälle; die übrigen fehlen in den Listen und Statistiken!");
    if (CaseCount == 0) zv::ShowMessage(NoCasesMessage);
}

void FindLastInterviewPerCase()
{
    const TCaseListRun run;
    LastInterviewNumbers.Fill(0);
    for (std::int32_t k = 1; k <= CaseCount; ++k) {
        // A case without a valid number keeps this 0, the same value as a case that has only its
        // first interview.
        std::int32_t last = 0;
        for (const auto& path : FindCaseFiles(CaseFilesMask(CaseKeys[k]))) {
            LoadCaseHeaderOnce(path.filename().string());
            const std::int32_t n = CurrentInterviewNumber;
            if (n >= 0 && n <= HighestValidInterviewNumber) last = std::max(last, n);
        }
        LastInterviewNumbers[k] = last;
    }
}

void MarkActiveCases()
{
    const TCaseListRun run;
    CaseActiveFlags.Fill(false);
    std::int32_t count = 0;
    for (std::int32_t k = 1; k <= CaseCount; ++k) {
        const auto first = FindFirstCaseFile(CaseInterviewMask(CaseKeys[k], 0));
        // Without a first interview the flag stays false, even when later interviews exist.
        if (first.empty()) continue;
        ReadCaseHeaderOnce(first.filename().string());
        if (!CurrentInYearStatistics) continue;
        CaseActiveFlags[k] = true;
        ++count;
    }
    ActiveCaseCount = count;
}

// Binary search, correct only while the rows are in the byte order that BuildCaseIndex sorted them
// into. With seven rows, looking for row 4 probes 1 + (7 - 1) / 2 = 4 and ends at once; with an
// empty table the loop does not run and 0 comes back.
std::int32_t CaseRowOfKey(const std::string& key)
{
    std::int32_t lo = 1, hi = CaseCount;
    while (lo <= hi) {
        const std::int32_t mid = lo + (hi - lo) / 2;
        const int c = CaseKeys[mid].compare(key);
        if (c == 0) return mid;
        if (c < 0) lo = mid + 1;
        else hi = mid - 1;
    }
    return 0;
}
