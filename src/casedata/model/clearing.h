// Clearing of interview records and of the current case, and the copies
// between a record and the current case.  Nothing is freed: fields go back to their cleared values.
#pragma once

#include <cstdint>
#include <string>

#include "casedata/model/types.h"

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
// The same and the item's working values and classes.
void ClearWorkingItemAndValues(std::int32_t topic, std::int32_t item);
void ClearAllCaseData();

// Within its scope the readings of case files take the working tables of the
// open case and the answers and derived values of the record they read into
// as cleared already: the reader and the recompute leave out clearing them
// again (the header globals and the record's header they clear as always),
// and ClearAllCaseData leaves out the working tables and the second table
// set (of the import), which such readings neither write nor read.  For a
// loop that runs ClearAllCaseData before each case and reads each file into a
// slot that nothing wrote since, or (the import) ClearImportedCase before each
// case it reads into the working tables.  The checked build clears them all
// the same and stops when that changed anything.  Scopes do not nest.
class TReadingsIntoClearedData {
public:
    TReadingsIntoClearedData();
    ~TReadingsIntoClearedData();
    TReadingsIntoClearedData(const TReadingsIntoClearedData&) = delete;
    TReadingsIntoClearedData& operator=(const TReadingsIntoClearedData&) = delete;

    static bool Active();
};

// Within a TReadingsIntoClearedData scope, a stretch that clears as outside
// it, for a step that writes what the scope takes as cleared (a record read
// already and recomputed again, a partial reader's working items); the scope
// holds again at its end.  Outside a scope it does nothing.
class TClearingAsUsual {
public:
    TClearingAsUsual();
    ~TClearingAsUsual();
    TClearingAsUsual(const TClearingAsUsual&) = delete;
    TClearingAsUsual& operator=(const TClearingAsUsual&) = delete;

private:
    bool suspended;
};

// What a reading clears before it reads: the working tables (as
// ClearCurrentCaseData) and the record's answers (ClearRecordAnswers), or
// within a TReadingsIntoClearedData scope nothing of them.
void ClearWorkingTablesForReading();
void ClearRecordAnswersForReading(Befragung& record);
// The same for the recompute's ClearRecordNumericData.  A table that a
// later step of the same reading sets whole, clearing it first, is cleared
// there alone: each table is cleared once a reading.
struct TSetWholeLater {
    bool ItemValuesAndClasses = false;   // the item evaluation
    bool TestScores = false;             // the test scoring
};
void ClearRecordNumericDataForReading(Befragung& record, TSetWholeLater later = {});
// The appointment entries of the second table set (every field of entries 1
// to 1000), as the appointment readers clear them before they read, or
// within a TReadingsIntoClearedData scope nothing of them.
void ClearScannedProtocolEntriesForReading();

// Every field of the appointment entries 1 to `entries` of the second table
// set.
void ClearScannedProtocolEntries(std::int32_t entries);

// What the import's case reader clears before it reads (the working answers;
// the plan, the appointment entries and the report counters of the second
// table set), or within a TReadingsIntoClearedData scope nothing of them.
void ClearImportTablesForReading();

// The current case as ClearCurrentCase clears it, for a loop that builds one
// case after another in the current case with the import's steps alone (the
// import reader, the itm values, the header, the case-file writer), after a
// full ClearCurrentCase before its first case.  Such steps write of the
// appointment entries only those up to ScannedProtocolCount and the date of
// the entry after them, none of the working values and classes, and of the
// test answers only the tests the caller names (bit k of writtenTests for
// test k); so only those entries and tests are cleared, and the values and
// classes not at all.  The checked build clears everything all the same and
// stops when that changed anything.
void ClearImportedCase(std::uint32_t writtenTests);

// Every cell of the test (all 20 x 20 x 20) to open.
void ResetRecordAnswers(std::int32_t test, Befragung& record);
void ResetWorkingAnswers(std::int32_t test);
// The same on a cube the test block's reader fills, or within a
// TReadingsIntoClearedData scope nothing (the cube is open already).
void ResetTestAnswersForReading(std::int32_t test, TTestAnswerCube& cube);

// Splits CurrentSurname "Name, Vorname" into surname and first name.
void SplitCurrentSurname();

void CopyAnswersToWorkingTable(const Befragung& record);
void CopyAnswersFromWorkingTable(Befragung& record);

// The header of a record into the current case and back.  The gender
// qualifiers go with it: they are the interview's own, read from and written
// into its case file like the sex letters.
void LoadRecordIntoCurrentCase(const Befragung& record);
// Every header global of the current case into the record (the gender
// qualifiers and Loaded left), the case's own master data alone.
void StoreCurrentCaseHeaderIntoRecord(Befragung& record);
// The same, then the master data of the first interview (slot 0 of
// Interviews) over the record's, where slot 0 holds them.
void StoreCurrentClientIntoRecord(Befragung& record);
