// Which cases belong to a reference year, and which interview file of a
// case the statistics read.  Keys and interview codes are matched
// literally; the header tests read through the run's header cache
// (lists/case_headers.h) and leave the current-case header globals holding
// the last file read.
//
// Years are compared as whole numbers; an interview year that cannot be
// read (56789) is in no year and before none.
#pragma once

#include <cstdint>
#include <string>

// The year of a date text "dd.mm.yyyy": the number in characters 7..10;
// 56789 when it is none.
std::int32_t DateTextYear(const std::string& date);

// Some file of prefix + "*.ani" has an interview dated before `year`
// (headers read in turn, stopping at the first hit).
bool CaseHasInterviewBeforeYear(std::int32_t year, const std::string& prefix);
// Some file of prefix + "*.ani" has an interview dated in `year`.
bool CaseHasInterviewInYear(std::int32_t year, const std::string& prefix);
// The case's first interview (the first file of key + "0*.ani") holds an
// appointment protocol entry dated in `year`.  Reads the protocols into
// ScannedAppointmentProtocols.  False without a first interview.
bool CaseHasProtocolInYear(std::int32_t year, const std::string& key);
// The mask key + code(m) + "*.ani" of the first m, counting down from n to
// 0, whose files have an interview dated in `year`; empty when none.
std::string LastInterviewFileInYear(std::int32_t year, std::int32_t n, const std::string& key);
// The lower-case name of the first file of key + code(n) + "*.ani"; empty
// when there is none or n is no interview number.
std::string InterviewFileOfNumber(std::int32_t n, const std::string& key);
