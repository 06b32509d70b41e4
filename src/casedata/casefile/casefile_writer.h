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
#include <string_view>

#include "platform/atomic_file.h"

struct Befragung;

// Writes the record to the file its FileName names (a bare "*.ani" name in
// CurrentFolder).  Makes the record the current case's header, runs
// InitCatalogue and recomputes the record's completeness, fact-check and
// test-completion statistics.  False, with a message, when nothing was
// written: a record without a file name or with a name that is no bare case
// file name, a value that cannot be written (a line break in a value, a "$"
// in a field of header line 1), a write-protected file, or a failed write
// (the previous file is intact).
//
// A save never writes over a file that changed since it was read: when the
// file the record was read from (or last written to, FileReading) holds
// other bytes now, or is gone, the user is asked first, the file named;
// "Nein" writes nothing and keeps the record as it is (false, no further
// message).  What a save writes becomes the record's reading, so saves in a
// row ask nothing.
bool WriteInterviewFile(Befragung& record);

// Writes the current case (header globals, working tables and, for the first
// interview, the second table set) to the bare case file name in
// CurrentFolder.  Fails as WriteInterviewFile.  With `failedWrite` a write
// that fails is reported there and not shown (the caller tells the user, for
// a run over many files in its own words); every other failure is shown.
bool WriteCaseFile(const std::string& path, zv::WriteResult* failedWrite = nullptr);
// The same, but a file whose text as read before the case was changed,
// `held`, already holds what the write would put there is left as it is,
// its bytes and its time stamp: true then, and `unchanged` says so.  A file
// that no longer holds `held` is written over only after the question of
// WriteInterviewFile (Step::ChangedSinceRead when refused).
bool WriteCaseFileUnlessHeld(const std::string& path, std::string_view held, bool& unchanged,
                             zv::WriteResult* failedWrite = nullptr);

// The lines whose values the writer scrambles: the first two whole, and
// the lines of these keys after the key.
inline constexpr const char* ScrambledLineKeys[] = {"Geburtsort: ", "Verstorben: ", "Anschrift: ",
                                                    "Tel.: ",       "eMail: ",      "Delikt: "};
// Whether two texts of a case file hold the same, line by line: the same
// bytes, but the scrambled values the same once unscrambled (the writer
// scrambles them with a key of its own at every write).
bool SameCaseFileText(std::string_view a, std::string_view b);

// The file contents WriteInterviewFile would write, without writing them
// (the statistics are recomputed all the same).  When a value cannot be
// written the text is empty and `fault` (when given) tells why.
std::string BuildInterviewFileText(Befragung& record, std::string* fault = nullptr);
std::string BuildCaseFileText(std::string* fault = nullptr);
