// The two writers of the case file ("*.ani", one interview per file).
//
// The file is always written whole and atomically.  Master data (personal
// fields scrambled), the completeness and fact-check summary, the answers of
// topics 1..30, the tests, and in the first interview (number text "0") the
// therapy plan, the appointment protocols and the report counters, in the
// order in which the readers look for them.  Derived values are never
// stored.
#pragma once

#include <filesystem>
#include <string>

struct Befragung;

// Writes the record to the file its FileName names (relative to
// CurrentFolder).  A record without a file name is skipped (true).  Makes the
// record the current case's header, runs InitCatalogue and recomputes the
// record's completeness, fact-check and test-completion statistics.  False
// when the file could not be written (a message was shown; the previous file
// is intact).
bool WriteInterviewFile(Befragung& record);

// Writes the current case (header globals, working tables and, for the first
// interview, the second table set) to the path.
bool WriteCaseFile(const std::string& path);

// The file contents WriteInterviewFile would write, without writing them
// (the statistics are recomputed all the same).
std::string BuildInterviewFileText(Befragung& record);
std::string BuildCaseFileText();
