// The case service: reading a case file with the steps that follow it, and
// carrying the master data into every interview file of the client.
//
// The reader only reads; the interview count of the client folder and the
// recompute of the derived values run here, so that the reader needs neither
// the client scan nor the recompute pipeline.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "casedata/derive/recompute.h"
#include "casedata/model/types.h"

struct Befragung;
class CaseTextFile;

// Reads the case file into the record (a record already loaded is shown and
// kept), applies the defaults of older files, counts the client's interviews
// of the same therapy form and setting up to this one, and recomputes its
// derived values up to the end given (casedata/derive/recompute.h: every
// one for the whole reading).  False, with a message, when the file cannot
// be opened.
bool ReadInterviewFile(const std::string& path, Befragung& record, TReadingEnd end = TReadingEnd::Whole);
// The same on the file's text already read (when given and the record is
// not loaded; else as above): for passes over many files that read each
// file once.
bool ReadInterviewFile(const std::string& path, CaseTextFile* text, Befragung& record,
                       TReadingEnd end = TReadingEnd::Whole);

// Reads the case file into the working tables of the current case and the
// second table set (the import), then the interview count as above.
bool ReadInterviewFileForImport(const std::string& path);
// The same on the case file's text already read (its header read from it):
// the file is read from disk once.
void ReadInterviewFileForImport(CaseTextFile& file);

// What reading the current case's file back and saving it unchanged would
// add to it: the defaults of the master data, the offence age as a number,
// the answers carried from the follow-up questionnaire over them, the
// consistent facts taken over as corrected values (the fact check counts
// them), the interview count of VF02 (the file `target` counted as one of
// the client's interviews) and the case conferences of the interview's year
// in the protocols of the client's first interview.  A writer of the current
// case (the import) runs it first, so that its file is the file the program
// writes when it opens that file and saves it unchanged.  Gives the first
// interview it counted in, for the writer's further steps on the same
// entries.
struct TFirstInterviewProtocols {
    // The first interview's file; empty when the current case is the first
    // interview (its own entries) or when the folder holds none.
    std::filesystem::path File;
    // Its appointment entries 1..Count; nullptr when its file is not at hand.
    const TAppointmentProtocolTable* Protocols;
    std::int32_t Count;
};
// What a completion read of the first interview's appointment entries, for
// a writer that completes one case several times before it writes it (the
// import): the later completions given it take the same entries without
// reading the file again.  One a case, while no file of the folder changes.
struct TFirstInterviewEntriesRead {
    std::filesystem::path File;
    bool Opened = false;
    std::int32_t Count = 0;
    std::uint64_t Reading = 0;   // the reading of the entries it took; 0: none yet
};
TFirstInterviewProtocols CompleteCurrentCaseForWriting(const std::string& target,
                                                       TFirstInterviewEntriesRead* read = nullptr);

// Carries the master data of the first interview (slot 0) into every later
// interview file of the open client.  False when a file could not be read or
// written; the names of those files are added to failedFiles when given.
bool PropagateMasterData(std::vector<std::string>* failedFiles = nullptr);
