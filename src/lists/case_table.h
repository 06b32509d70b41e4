// The case table: one row per case (client) of the working folder, with the
// columns that the case checks, the contact collector, the lists, the year
// statistics and the task planner fill and read.
//
// A case key is the client number from the start of a file name (3 or 4
// characters) followed by the sex letter, for example "0012m"; every file of
// a case begins with its key.  Keys are always matched as literal prefixes
// (LiteralMask), so a key made of odd characters never matches other cases'
// files.
//
// Rows run 1..CaseCount (at most MaxCases); rows above CaseCount are empty.
// Element 0 of the columns marked "count" holds a summary number as decimal
// text.  The table is allocated once on the heap and rebuilt by every run
// that needs it:
//
//   BuildCaseIndex            CaseCount, CaseKeys, CaseFileCounts (sorted)
//   FindLastInterviewPerCase  LastInterviewNumbers
//   MarkActiveCases           CaseActiveFlags, ActiveCaseCount
//   CheckClientNumberConflicts, CheckInterviewNumbers, CheckCaseTasks
//                             (lists/case_checks.h)
//   CollectCaseContacts       (lists/case_contacts.h)
//
// The three operations here read file headers and so overwrite the
// current-case header globals as a side effect.  Inside a TCaseListRun
// (lists/case_headers.h) every header is read from disk once per run.
#pragma once

#include <cstdint>
#include <string>

#include "casedata/model/bounded.h"

inline constexpr std::int32_t MaxCases = 12000;

using TCaseTexts = Bounded<std::string, 0, MaxCases>;
using TCaseNumbers = Bounded<std::int32_t, 0, MaxCases>;

struct TCaseTable {
    std::int32_t CaseCount = 0;
    TCaseTexts CaseKeys{};                  // [1..CaseCount], ascending byte-wise
    TCaseNumbers CaseFileCounts{};          // files matching key + "*.ani" (at most MaxCases)
    TCaseNumbers LastInterviewNumbers{};    // highest valid interview number (0..25) of the case's files
    Bounded<bool, 0, MaxCases> CaseActiveFlags{};   // first interview says "Fallstatistik: ja"
    std::int32_t ActiveCaseCount = 0;
    TCaseTexts ClientNumberConflicts{};     // count: files of other cases with the same name and birth date
    TCaseTexts DuplicateInterviewCodes{};   // count: codes with two or more files
    TCaseTexts MultipleTerminationTexts{};  // count: cases with more than one termination
    TCaseTexts MissingInterviewCodes{};     // count: missing interviews
    TCaseTexts CaseFirstInterviewTexts{};
    TCaseTexts CaseLastInterviewTexts{};
    TCaseTexts CaseLastTherapists{};
    TCaseTexts CaseTerminationTexts{};
    TCaseNumbers CaseFollowUpCounts{};      // -1 until the case checks ran
    TCaseTexts CaseTaskTexts{};             // count in planner mode: CaseCount
    TCaseTexts CaseClientNames{};           // count: further clients found
    TCaseTexts CaseBirthDates{};
    TCaseTexts CaseBirthPlaces{};
    TCaseTexts CaseContacts{};
};

// The one table of the program, allocated on first use.
TCaseTable& CaseTable();

// The columns by their own names (references into CaseTable()).
extern std::int32_t& CaseCount;
extern TCaseTexts& CaseKeys;
extern TCaseNumbers& CaseFileCounts;
extern TCaseNumbers& LastInterviewNumbers;
extern Bounded<bool, 0, MaxCases>& CaseActiveFlags;
extern std::int32_t& ActiveCaseCount;
extern TCaseTexts& ClientNumberConflicts;
extern TCaseTexts& DuplicateInterviewCodes;
extern TCaseTexts& MultipleTerminationTexts;
extern TCaseTexts& MissingInterviewCodes;
extern TCaseTexts& CaseFirstInterviewTexts;
extern TCaseTexts& CaseLastInterviewTexts;
extern TCaseTexts& CaseLastTherapists;
extern TCaseTexts& CaseTerminationTexts;
extern TCaseNumbers& CaseFollowUpCounts;
extern TCaseTexts& CaseTaskTexts;
extern TCaseTexts& CaseClientNames;
extern TCaseTexts& CaseBirthDates;
extern TCaseTexts& CaseBirthPlaces;
extern TCaseTexts& CaseContacts;

// The reference year of the year statistics and of the case tasks.
inline std::int32_t StatisticsYear = 0;

// The message of an index without any case.
inline constexpr const char* NoCasesMessage = "Keine ZELVARION Befragungen im Verzeichnis!";

// The mask of every file of a case ("0012m*.ani", the key taken literally),
// and of the files of one interview of it.
std::string CaseFilesMask(const std::string& key);
std::string CaseInterviewMask(const std::string& key, std::int32_t interviewNumber);

// Empties every column (CaseCount 0, follow-up counts -1).
void ClearCaseTable();

// Fills CaseKeys, CaseFileCounts and CaseCount from the "*.ani" files of the
// working folder, sorted by key.  Entries whose name (lower-cased) gives no
// client number are skipped.  No case: the message NoCasesMessage.  More
// than MaxCases cases: the first MaxCases keys met are taken and a message
// says that the others are left out.
void BuildCaseIndex();

// LastInterviewNumbers[k]: the highest interview number among the case's
// files whose number is a valid one (0..25); files with another code still
// count in CaseFileCounts.  0 when there is none.
void FindLastInterviewPerCase();

// CaseActiveFlags[k]: the first file of the case's first interview (key +
// "0*.ani") has the header flag "Fallstatistik: ja"; ActiveCaseCount counts
// them.
void MarkActiveCases();

// The row of a key (1..CaseCount), or 0 when the table does not hold it.
std::int32_t CaseRowOfKey(const std::string& key);
