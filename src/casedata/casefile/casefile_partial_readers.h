// Readers that pick only a few values out of a case file, for scans over
// many files: the case header, completeness percents, single items, the synopsis and risk-load
// items, the appointment protocols, and the plan and protocol counts.  They
// fill the working tables of the current case or the second table set.
#pragma once

#include <cstdint>
#include <string>

class CaseTextFile;

// ClearCurrentCaseData, ReadCaseHeader, then "Name, Vorname" split into
// CurrentSurname and CurrentFirstName.
void LoadCaseHeader(const std::string& path);

bool ReadCompletenessFromFile(const std::string& path);
bool ReadItemFromFile(const std::string& path, std::int32_t topic, std::int32_t item);
// The same two readers on a file already read (OpenCaseFile), for a check
// that takes many items of one file: no catalogue set-up and no new reading
// per item.  The caller runs InitCatalogue once before.
void ReadCompletenessFromText(CaseTextFile& file);
bool ReadItemFromText(CaseTextFile& file, std::int32_t topic, std::int32_t item);
bool LoadFlaggedItemsOfInterview(const std::string& path, std::int32_t slot);
bool ReadFlaggedItemsA(const std::string& path);
bool ReadFlaggedItemsB(const std::string& path);
bool ReadAppointmentLines(const std::string& path);
// A mask without a matching file leaves both counts 0 and is no error.
void ReadPlanAndAppointmentCounts(const std::string& fileMask);
