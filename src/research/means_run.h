// The means run: per comparison group (1..9) and reference time point
// (1..7), over every case file of the working folder, the count, the mean
// and the sample standard deviation of every element of the statistics
// record, left in StatCounts, StatMeans and StatDeviations and written as
// the means table and, on request, as reference-value source.
#pragma once

#include <cstdint>

struct Befragung;

// True when the interview's answers say preventive detention or a
// hospital order: KA04 "5" or "6", KH04 "4" or "5", FS03 "3", "4" or "5".
bool IsDetentionCase(const Befragung& interview);

// The relapse status of the current client from its relapse criteria 2 to
// 4: 56789 when all three are missing, 1 when one of them is above 0, else 0.
std::int32_t CaseRelapseStatus();

// The groups 1 to 6 of the interviews of the client being read by offence
// letter and sex (bit g for group g): 1 non-offenders, 2 and 3 their men and
// women, 4 offenders, 5 and 6 violent and sexual offenders.  The letter and
// the sex are those of the client's first interview in slot 0
// (first_interview_groups.h); without it in the folder both are empty, and
// the interview is an offender's of neither sex (group 4 only).
std::uint32_t OffenceAndSexGroupsOf();

// The comparison groups of an interview (bit g for group g = 1..9): those
// above, 7 by the interview's own detention answers, and 8 or 9 for an
// offender by the relapse criteria of the client being read.
std::uint32_t ComparisonGroupsOf(const Befragung& interview);

// The whole run; total is the file count of the set-up, for the progress.
void RunNormStatistics(std::int32_t total);
