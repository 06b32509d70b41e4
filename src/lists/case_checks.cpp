/*
 * Compares the case files with one another: which cases share a client, which interview numbers
 * are doubled or missing, and how far the answers of two successive interviews agree. The first
 * two checks walk the rows 1 to CaseCount of the case table, write their findings into its text
 * columns and put the total into element 0, where the lists read it. They clear their columns
 * first, so they can be run again. The agreement is worked out from the loaded interviews alone,
 * and a small guard class keeps the planner mode off while it lives.
 */
#include "lists/case_checks.h"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "lists/case_headers.h"
#include "lists/case_table.h"

namespace {

// Puts the blank before the new entry only when the row has one already, so rows neither start nor
// end with a blank.
void Append(std::string& row, const std::string& text)
{
    if (!row.empty()) row += ' ';
    row += text;
}

} // namespace

// Pairs each case's first file with the files of later cases that have the same name and birth
// date. Grouping the files by identity first means that each is read once, not once per pair.
void CheckClientNumberConflicts()
{
    const TCaseListRun run;
    for (std::string& row : ClientNumberConflicts) row.clear();

    // Every file's name field and birth date, read once; per identity the
    // case rows of its files, in the order of the pairs the check visits
    // (cases ascending, files in folder order).
    using TIdentity = std::pair<std::string, std::string>;
    // One element more than there are cases, so that k can be the index. A case without files
    // keeps the default false and starts no pair.
    std::vector<std::pair<bool, TIdentity>> firstFile(static_cast<std::size_t>(CaseCount) + 1);
    std::map<TIdentity, std::vector<std::int32_t>> casesOfIdentity;
    for (std::int32_t k = 1; k <= CaseCount; ++k) {
        bool first = true;
        for (const auto& path : FindCaseFiles(CaseFilesMask(CaseKeys[k]))) {
            const bool readable = ReadCaseHeaderOnce(path.filename().string());
            const TIdentity identity{CurrentSurname, CurrentBirthDate};
            // Stored even when unreadable, so that a later file does not take the first one's
            // place. The case's readable files still enter the map and can be found from an
            // earlier case.
            if (first) firstFile[static_cast<std::size_t>(k)] = {readable, identity};
            first = false;
            if (readable) casesOfIdentity[identity].push_back(k);
        }
    }
    std::int32_t matches = 0;
    for (std::int32_t i = 1; i <= CaseCount; ++i) {
        const auto& [readable, identity] = firstFile[static_cast<std::size_t>(i)];
        if (!readable) continue;
        const auto found = casesOfIdentity.find(identity);
        if (found == casesOfIdentity.end()) continue;
        for (const std::int32_t j : found->second) {
            // Skips the case's own files and pairs already visited from the other side. Matches
            // count per file: if case 1 fits two files of case 3, both rows get the other's key
            // twice and the total rises by 2.
            if (j <= i) continue;
            Append(ClientNumberConflicts[i], CaseKeys[j]);
            Append(ClientNumberConflicts[j], CaseKeys[i]);
            ++matches;
        }
    }
    ClientNumberConflicts[0] = std::to_string(matches);
}

// Needs LastInterviewNumbers, as it tries every number from 0 up to it. With files for 0, 1 and 3
// and a last number of 3, the code of 2 is entered as missing.
void CheckInterviewNumbers()
{
    const TCaseListRun run;
    for (TCaseTexts* column : {&DuplicateInterviewCodes, &MultipleTerminationTexts, &MissingInterviewCodes})
        for (std::string& row : *column) row.clear();
    std::int32_t duplicates = 0, terminations = 0, missing = 0;
    for (std::int32_t k = 1; k <= CaseCount; ++k) {
        const std::string& key = CaseKeys[k];
        for (std::int32_t n = 0; n <= LastInterviewNumbers[k]; ++n) {
            const std::string code = InterviewCodeFromNumber(n);
            const auto files = FindCaseFiles(CaseInterviewMask(key, n));
            if (files.empty()) {
                Append(MissingInterviewCodes[k], code);
                ++missing;
                continue;
            }
            // The scan covers the whole case, so it is tied to number 0 to run at most once per
            // case. The total counts cases, not terminations: a case with "3x" adds 1.
            if (n == 0) {
                ScanClientInterviews(key);
                if (TerminationInterviewCount > 1) {
                    MultipleTerminationTexts[k] = std::to_string(TerminationInterviewCount) + "x";
                    ++terminations;
                }
            }
            if (files.size() >= 2) {
                Append(DuplicateInterviewCodes[k], code);
                ++duplicates;
            }
        }
    }
    DuplicateInterviewCodes[0] = std::to_string(duplicates);
    MultipleTerminationTexts[0] = std::to_string(terminations);
    MissingInterviewCodes[0] = std::to_string(missing);
}

// Gives the share of equal fields between interview n and the one before it, for topic t. It
// returns 0 for arguments out of range, for n = 0, which has no predecessor, and for a topic
// without items.
std::int32_t AnswerAgreementPercent(std::int32_t n, std::int32_t t)
{
    if (n <= 0 || !TInterviewSlots::InRange(n) || t < 1 || t > 30) return 0;
    const std::int32_t items = std::min<std::int32_t>(TopicItemCounts[t], 60);
    if (items <= 0) return 0;
    const Befragung& before = Interviews[n - 1];
    const Befragung& now = Interviews[n];
    long equal = 0, compared = 0;
    for (std::int32_t i = 1; i <= items; ++i) {
        ++compared;
        if (before.Answers[t][i] == now.Answers[t][i]) ++equal;
        // Each item makes nine comparisons, the answer and eight extra fields, and fields empty in
        // both count as equal. With 2 items and 17 of 18 equal, 94.4 becomes 94.
        for (int s = 1; s <= 8; ++s) {
            ++compared;
            if (before.ExtraFields[t][i][s] == now.ExtraFields[t][i][s]) ++equal;
        }
    }
    return static_cast<std::int32_t>(std::nearbyint(100.0 * equal / compared));
}

// The old value is saved before the body clears the flag, and the destructor puts back that value
// and not simply true, so these guards can be nested.
TOutsidePlannerMode::TOutsidePlannerMode() : planner(PlannerTasksModeFlag) { PlannerTasksModeFlag = false; }

TOutsidePlannerMode::~TOutsidePlannerMode() { PlannerTasksModeFlag = planner; }
