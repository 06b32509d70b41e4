// Readers that pick only a few values out of a case file, for scans over
// many files: the case header, completeness percents, single items, the synopsis and risk-load
// items, the appointment protocols, and the plan and protocol counts.  They
// fill the working tables of the current case or the second table set, and
// each clears only what it writes.  Within a CaseFilePass
// (case_file_pass.h) they share one reading of each file and one set-up of
// the catalogue, and the items they take are cleared at the next BeginFile.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "casedata/model/bounded.h"
#include "casedata/model/types.h"

class CaseTextFile;

// ClearCurrentCaseData (header and working tables), ReadCaseHeader, then
// "Name, Vorname" split into CurrentSurname and CurrentFirstName.  A scan
// that needs only the header calls ReadCaseHeader, which clears only it.
void LoadCaseHeader(const std::string& path);

bool ReadCompletenessFromFile(const std::string& path);
bool ReadItemFromFile(const std::string& path, std::int32_t topic, std::int32_t item);
// The same two readers on a file already read (OpenCaseFile), for a check
// that takes many items of one file: no catalogue set-up and no new reading
// per item.  The caller runs InitCatalogue (or PrepareCatalogueForReading)
// once before.
void ReadCompletenessFromText(CaseTextFile& file);
bool ReadItemFromText(CaseTextFile& file, std::int32_t topic, std::int32_t item);
bool LoadFlaggedItemsOfInterview(const std::string& path, std::int32_t slot);
// The items marked in FlaggedItemsA (first interview) or FlaggedItemsB
// (latest interview) of a case file, read into the working tables and
// evaluated one after the other, from one reading of the file.  The working
// values are those of ReadItemFromFile item by item.  A file that cannot be
// read leaves the marked items' answers and fact-check data empty.
bool ReadFlaggedItemsA(const std::string& path);
bool ReadFlaggedItemsB(const std::string& path);
// The same on a file already read (OpenCaseFile), for a reader that takes
// the items of one file more than once; the caller runs InitCatalogue once
// before.  ClearMarkedItems empties the answers and fact-check data of the
// marked items, as a file that cannot be read leaves them.
void ReadMarkedItemsFromText(CaseTextFile& file, const Bounded<Bounded<Byte, 1, 60>, 1, 30>& marks);
void ClearMarkedItems(const Bounded<Bounded<Byte, 1, 60>, 1, 30>& marks);
// Calls f(topic, item) for each marked item in the order of topics and
// items; the few marks among the 1,800 are found eight at a time.
template <class F>
void ForEachMarkedItem(const Bounded<Bounded<Byte, 1, 60>, 1, 30>& marks, F&& f)
{
    static_assert(sizeof(Byte) == 1);
    for (int t = 1; t <= 30; ++t) {
        const Byte* const row = marks[t].begin();
        for (int at = 0; at < 60; at += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, row + at, at + 8 <= 60 ? 8 : 60 - at);
            if (word == 0) continue;
            for (int k = at; k < at + 8 && k < 60; ++k)
                if (row[k]) f(t, k + 1);
        }
    }
}
// The lines of the marked items collected in one scan of a file not indexed
// yet, as ReadMarkedItemsFromText does before it reads them: a reader that
// takes two sets of items from one file collects both at once.
void CollectMarkedItemLines(CaseTextFile& file, const Bounded<Bounded<Byte, 1, 60>, 1, 30>& marks);
bool ReadAppointmentLines(const std::string& path);
// The same on a file already read (OpenCaseFile); the caller runs
// InitCatalogue once before.
void ReadAppointmentLinesFromText(CaseTextFile& file);
// A mask without a matching file leaves both counts 0 and is no error.
void ReadPlanAndAppointmentCounts(const std::string& fileMask);
// The same on a file already read (OpenCaseFile); the caller runs
// InitCatalogue once before.
void ReadPlanAndAppointmentCountsFromText(CaseTextFile& file);
