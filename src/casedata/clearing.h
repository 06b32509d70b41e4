// Clearing of interview records and of the current case, loading a file
// header into the current case, and the copies between a record and the
// current case.  Nothing is freed: fields go back to their cleared values.
#pragma once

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

// ClearCurrentCaseData, ReadCaseHeader, then "Name, Vorname" split into
// CurrentSurname and CurrentFirstName.
void LoadCaseHeader(const std::string& path);
// Splits CurrentSurname "Name, Vorname" into surname and first name.
void SplitCurrentSurname();

void CopyAnswersToWorkingTable(const Befragung& record);
void CopyAnswersFromWorkingTable(Befragung& record);

void LoadRecordIntoCurrentCase(const Befragung& record);
void StoreCurrentClientIntoRecord(Befragung& record);
