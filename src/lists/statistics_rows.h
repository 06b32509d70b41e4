// The case rows of the case and year statistics and their counting rules,
// per interview of a case: the first interview F (rows 3, 12, 15..19), the
// first termination interview Z (rows 9, 10) and the last interview L
// (rows 4..8, 11, 13, 14, 20..29, 31..75), with the client-list cells they
// fill and the hints they write into the error protocol.
//
// Item values are read from the interview in question into the working
// tables: the therapist's fact-checked value first, the client's own value
// when it is missing, and then the missing fact check is recorded (not for
// follow-up interviews, where the rows say so).  "Missing" is 56789 for
// numbers and the empty text for answers.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>

#include "casedata/model/types.h"
#include "lists/statistics_reading.h"

// The header fields of one interview that the rows and lists read, taken
// from the current-case globals after its header was read.
struct TInterviewHeader {
    std::string FileName;        // lower case
    std::string NameField;       // "Name, Vorname"
    std::string DeathText, Address, Phone, EMail, Therapist;
    std::string ClientSex, TherapyForm, Setting, Delict, PlaceName, InterviewDate;
    std::int32_t InterviewNumber = -1;
    std::int32_t InterviewYear = MissingValue;
    std::int32_t PreliminaryTalks = MissingValue;
    bool InYearStatistics = false;
};
TInterviewHeader CurrentInterviewHeader();

// Which counter a hint of the error protocol raises.
enum class THintKind { Data, Check, Plain };

// What one interview of one case adds to the rows: a row counts at most
// once and is missing at most once per case.
struct TCaseRows {
    std::int32_t Column = 1;                  // 1 all, 2 active, 3 year
    std::int32_t Case = 0;                    // row of the case table
    std::string Key;
    std::int32_t FirstYear = MissingValue;    // year of the first interview's date
    std::bitset<118> Counted, Missing;

    void Count(std::int32_t row) { Counted.set(static_cast<std::size_t>(row)); }
    void Miss(std::int32_t row) { Missing.set(static_cast<std::size_t>(row)); }
    // The error-protocol line key + hint + file name + "$$ ", and its counter.
    void Hint(const std::string& hint, const std::string& fileName, THintKind kind) const;
    // The data hint about a file that could not be read, once per file.
    void HintUnreadable(TStatisticsFile& file) const;
    // Adds the rows to CaseStatisticsCounts and CaseStatisticsMissing and
    // starts afresh.
    void Apply();
};

// F: rows 3 and 12, client-list columns 2 and 6, and with the criminality
// option rows 15..19 and columns 7 and 8 (KA02 read from `file` when the
// header has no offence letter; the case's risk load computed).
void CountFirstInterviewRows(TCaseRows& rows, const TInterviewHeader& f, TStatisticsFile& file);
// Z (its header read): rows 9 and 10 when it is a termination that counts
// for the column.
void CountTerminationRows(TCaseRows& rows, const TInterviewHeader& z, TStatisticsFile& file);
// L (its header read): client-list row of the case and rows 4..75 from its
// items.  A file whose items cannot be read gets a data hint and its item
// rows count as missing.
void CountLastInterviewRows(TCaseRows& rows, const TInterviewHeader& l, TStatisticsFile& file);

// The text of a result count of `row` for N included cases: the count,
// " (?)" when 10 percent of N or more were missing, "%" for the contact
// shares; "k.A." for a share when no contact lies in the period.
std::string StatisticsResultText(std::int32_t row, std::int32_t n);
// Rows that take the missing count of another row (7 and 8 that of 6, 10
// that of 9).
void ShareMissingCounts();
