// Saving a report: the text last built ("Bericht.tmp") is moved into the
// folder "Berichte" of the start folder under a name made of the case file
// name and the new number of reports, and the case's report counters (kept
// with the first interview) are raised, once in all and once for the
// addressee.
#pragma once

#include <cstdint>
#include <string>

struct Befragung;

// The name of report number n of the record's client: the client number
// and sex letter + "_" (or "ZV_" + three digits and the letter + "_" for a
// three-digit number), then "Bericht_" + n with at least two digits, ".doc".
std::string ReportFileName(const Befragung& record, std::int32_t n);

// Writes the first interview (slot 0) with the counters; without it in its
// slot a message says that the counters cannot be stored.  True when the
// file was written.
bool SaveReportCounters();

// "Speichern" of the report window: checks addressee and text, brings the
// counters up to date from the first interview, moves the text into
// "Berichte" without replacing any file and, only when it got there, raises
// and stores the counters and names the file.  True when the report was
// filed.
bool SaveReport();
