// A client's interviews, found by the names of the case files in
// CurrentFolder, and the case facts derived from them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "casedata/model/bounded.h"
#include "casedata/model/types.h"

struct Befragung;

// Results of the client scan (InterviewCount and the first and last
// interview per setting are declared with the slot bookkeeping).
inline std::int32_t LastControlInterview = 0;
inline std::int32_t TerminationInterview = MissingValue;
inline std::int32_t TerminationInterviewCount = 0;
inline std::int32_t FollowUpInterviewCount = 0;
inline Bounded<Byte, 1, 5> TherapyFormsPresent{};   // "e", "g", "a", "f", "t"
inline std::int32_t TherapyFormsPresentCount = 0;
inline Byte TherapyControlCode = 0;                 // 0 none, 2 therapy only, 1 therapy and control

void BuildClientFilePrefix();
// Files whose interview number is not 0..25 are reported by the name parser
// and left out, so every result stays a valid slot index.
void ScanClientInterviews(const std::string& prefix);
bool InterviewExists(std::int32_t number);
// The file of interview `number` of the client with this file prefix (the
// first match in CurrentFolder), or the empty path.
std::filesystem::path FileOfInterview(const std::string& prefix, std::int32_t number);
std::int32_t CountInterviewsUpTo(const std::string& therapyForm, const std::string& setting, std::int32_t number);
// The same count read from the file names alone: it leaves every
// current-case field and the scan results as they were and shows no message
// (a name whose interview code is invalid is not counted).
std::int32_t CountClientInterviewsUpTo(const std::string& therapyForm, const std::string& setting,
                                       std::int32_t number);
// The same for the client of the file prefix (number and sex letter).  With
// `besides`, the file of that name counts as one of them whether it exists
// or not, and no file of that name is counted from the folder: the count an
// interview written under that name will read.
std::int32_t CountInterviewsOfClientUpTo(const std::string& prefix, const std::string& therapyForm,
                                         const std::string& setting, std::int32_t number,
                                         const std::string& besides = {});
double TherapyYearsToLastInterview();
double TherapyYearsToInterview();
void CollectRelapseCriteria(const std::string& prefix, const std::string& fileName);
void ClientGenderLetter(std::int32_t slot, std::string& letter);
void TherapistGenderLetter(std::int32_t slot, std::string& letter);
