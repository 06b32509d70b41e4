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

// The header globals of the current case alone (what the header reader
// fills), to their cleared values.
void ClearCurrentCaseHeader();
// The header globals, the working answers and tests and the working
// evaluation arrays.
void ClearCurrentCaseData();
void ClearCurrentCase();
void ClearCurrentAnswers();
// The working answer of one item, its supplements and its fact check.
void ClearWorkingItemAnswers(std::int32_t topic, std::int32_t item);
void ClearAllCaseData();

// Every cell of the test (all 20 x 20 x 20) to open.
void ResetRecordAnswers(std::int32_t test, Befragung& record);
void ResetWorkingAnswers(std::int32_t test);

// Splits CurrentSurname "Name, Vorname" into surname and first name.
void SplitCurrentSurname();

void CopyAnswersToWorkingTable(const Befragung& record);
void CopyAnswersFromWorkingTable(Befragung& record);

void LoadRecordIntoCurrentCase(const Befragung& record);
void StoreCurrentClientIntoRecord(Befragung& record);
