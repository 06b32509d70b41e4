// Clearing of interview records and of the current case, and the copies
// between a record and the current case.  Nothing is freed: fields go back to their cleared values.
#pragma once

#include <cstdint>
#include <string>

struct Befragung;

void ClearCaseRecordHeader(Befragung& record);
void ClearRecordAnswers(Befragung& record);
void ClearRecordTests(Befragung& record);
void ClearRecordNumericData(Befragung& record);
void ClearCaseRecord(Befragung& record);
void ClearAllCaseRecords();

void ClearCurrentCaseData();
void ClearCurrentCase();
void ClearCurrentAnswers();
void ClearAllCaseData();
// ClearAllCaseData for a run that reads one case after another from a
// cleared start: only the records that were read (Loaded) and the slot
// given (a read that failed half way) are cleared, the others are clear.
void ClearLoadedCaseData(std::int32_t slot);

// Every cell of the test (all 20 x 20 x 20) to open.
void ResetRecordAnswers(std::int32_t test, Befragung& record);
void ResetWorkingAnswers(std::int32_t test);

// Splits CurrentSurname "Name, Vorname" into surname and first name.
void SplitCurrentSurname();

void CopyAnswersToWorkingTable(const Befragung& record);
void CopyAnswersFromWorkingTable(Befragung& record);

void LoadRecordIntoCurrentCase(const Befragung& record);
void StoreCurrentClientIntoRecord(Befragung& record);
