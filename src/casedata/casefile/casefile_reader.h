// The readers of the case file: the header reader that every folder scan
// runs first, the reader into an interview record, the reader into the
// current case for conversions and the import, and the test-answer reader.
// The steps after reading (the interview count, the recompute) belong to the
// case service (casedata/casefile/case_service.h), which runs these readers.
//
// Readers never fail on content: a missing or garbled line leaves the
// cleared value, text in a numeric field becomes 56789, a test cell without
// a readable code stays open (9).  A file that cannot be opened shows a
// German message and the reader returns false.
#pragma once

#include <cstdint>
#include <string>

#include "casedata/model/types.h"

struct Befragung;

class CaseTextFile;

// Services of higher layers that the full reader and the master-data
// propagation (PropagateMasterData, in the case service) run; empty hooks
// are skipped.
struct CaseReaderHooks {
    // Fills the master-data dialog from a record that is already loaded.
    void (*ShowMasterDataOfRecord)(Befragung& record) = nullptr;
};
CaseReaderHooks& CaseReaderServices();

// The header and master data of the file into the header globals of the
// current case.  It clears only those (ClearCurrentCaseHeader), not the
// working tables: a scan that reads many headers pays for a header each.
// Within a CaseFilePass the file comes from the pass's reading.
bool ReadCaseHeader(const std::string& path);
// ReadInterviewFile up to the defaults of older files, without the interview
// count and the recompute.
bool ReadInterviewRecord(const std::string& path, Befragung& record);
// ReadInterviewFileForImport without the interview count.
bool ReadImportRecord(const std::string& path);
// The same on a file already open (read from its first line on), so that a
// caller that read the header from it reads the file once.
void ReadImportRecordFromText(CaseTextFile& file);
bool ReadTestAnswersFromFile(const std::string& path);

// The same readers on a file already held in memory (used by the fuzz
// target and by the readers above).  The header reader still looks at the
// case folder for the running numbers.
void ReadCaseHeaderFromText(const std::string& path, CaseTextFile& file);
void ReadInterviewFromText(const std::string& path, CaseTextFile& file, Befragung& record);
// ReadInterviewRecord of a record that is not loaded, on the file's text.
void ReadInterviewRecordFromText(const std::string& path, CaseTextFile& file, Befragung& record);

// The answers that follow from the record's master data (setting, therapy
// form, interview number), each filled only while it is empty; the reader
// gives them to every record it reads.
void ApplyRecordDefaults(Befragung& record);
// The same on the answers of an interview of that setting, therapy form and
// interview code.
void ApplyRecordDefaults(const std::string& setting, const std::string& therapyForm,
                         const std::string& interviewCode, TItemTexts& answers);
// The answers the import reader gives the current case from its master data
// (CurrentSetting, CurrentTherapyForm, CurrentInterviewNumberText), each
// filled only while it is empty: the reader of a found interview applies
// them, and the import applies them to a new case as well, so that a file
// imported again reads back as it was written.
void ApplyImportDefaults();
// The age at the offence (third supplement of KA02) must be a number: the
// reader moves words beside it to the motives (second supplement), in the
// client's supplements and in the corrected ones.
void MoveWordsOutOfOffenceAge(TItemExtraTexts& extras, TItemExtraTexts& factExtras);

// The answers, supplements, fact ratings and corrected values of one item.
void ReadItemLines(CaseTextFile& file, int topic, int item, TItemTexts& answers, TItemExtraTexts& extras,
                   TFactRating& ratings, TItemTexts& factValues, TItemExtraTexts& factExtras);
// Appointment protocol entries 1..1000 up to the first with an empty column
// 0; returns how many were read.  Column 3 turns from a place number into its
// name, column 4 is lower-cased.
std::int32_t ReadProtocolEntries(CaseTextFile& file, TAppointmentProtocolTable& protocols);
// Message for a case file that cannot be opened (once per file within a
// pass over the folder, case_file_pass.h).
void ReportUnreadableFile(const std::string& path);
// Opens a case file of the case folder by its bare name; an invalid name or
// a file that cannot be read is reported and gives false.
bool OpenCaseFile(const std::string& path, CaseTextFile& file);

// Which older test keys a reader tries.
enum class LegacyTestKeys { ImportReader, AllReaders };
// Reads the situations of every test 1..20 into the cube (after resetting
// each test to open).
void ReadTestBlock(CaseTextFile& file, TTestAnswerCube& cube, LegacyTestKeys legacy);
