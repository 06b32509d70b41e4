// Passes over many case files of one folder that change none of them: a
// search, a case list, statistics over the folder, an export.  Each file is
// read from disk once, however many readers look at it.
//
//     CaseFilePass pass;                                     // CurrentFolder
//     for (const std::filesystem::path& file : pass.Files("*.ani")) {
//         pass.BeginFile();
//         const std::string name = file.filename().string();
//         if (!ReadCaseHeader(name) || NotACaseFileFlag) continue;   // the header globals only
//         ReadItemFromFile(name, 29, 10);                    // from the same reading
//         ...
//     }
//
// HACKING.md ("Passes over the case folder") gives the rules for readers.
//
// While a pass lives:
//  - listings of its folder come from one snapshot of the folder
//    (CaseFolderSnapshot), so FindCaseFiles, the client scan and the name
//    checks of the readers cost a look-up instead of a pass over the folder;
//  - whatever opens a case file of the folder through CaseFileLease (the
//    header reader, the partial readers, the test-answer reader, the risk
//    load, the consistency check) takes the text of a file the pass read
//    lately from memory, with its key index: the last few files stay, so the
//    header, the items, the completeness and the risk load of a case (which
//    reads its first and its latest interview) come from one reading of each
//    file;
//  - the catalogue is set up once, before the first reader that needs it,
//    and again only after something declared a catalogue change
//    (PrepareCatalogueForReading);
//  - BeginFile clears the items that readers took into the working tables
//    since the last BeginFile (answers, supplements, fact check, values and
//    classes of those items), so that every file's items are read as into a
//    cleared case without clearing the whole case for every file.
//
// The readers show the same messages and give the same values as without a
// pass, except that a file that cannot be read is reported once per pass,
// however many readers try it.  Passes do not nest (a second one while one lives does nothing), and
// the files of the folder must not change while the pass lives.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/casefile_lines.h"

class CaseFilePass {
public:
    explicit CaseFilePass(const std::filesystem::path& folder);
    CaseFilePass();   // CurrentFolder
    ~CaseFilePass();
    CaseFilePass(const CaseFilePass&) = delete;
    CaseFilePass& operator=(const CaseFilePass&) = delete;

    // The files of the folder matching the mask (as FindCaseFiles), by name.
    std::vector<std::filesystem::path> Files(const std::string& mask) const;
    // Begins the next file of the loop (see above).
    void BeginFile();
    // False for the second of two nested passes, which does nothing.
    bool Active() const { return active; }

private:
    std::optional<CaseFolderSnapshot> snapshot;
    bool active = false;
};

// True while a pass lives.
bool CaseFilePassRunning();

// Whether the failure to read this file (named as its box names it) is to
// be reported now: outside a pass always, within a pass the first time only.
bool FirstFailureOfFileInPass(const std::string& file);

// A case file opened for one reader: from the memory of the running pass
// when the pass holds it, else read from disk (and kept by a running pass
// for the next reader).  Without a pass it is a CaseTextFile of its own.
class CaseFileLease {
public:
    CaseFileLease() = default;
    ~CaseFileLease();
    CaseFileLease(const CaseFileLease&) = delete;
    CaseFileLease& operator=(const CaseFileLease&) = delete;

    // A case file of the case folder by its bare name, as OpenCaseFile: an
    // invalid name or a file that cannot be read is reported and gives false.
    bool Open(const std::string& name);
    // A file that a listing found: no name check and no message.
    bool OpenFound(const std::filesystem::path& path);

    // The file, at its first line as if just opened.
    CaseTextFile& File() { return *file; }

private:
    CaseTextFile* file = nullptr;
    int lent = -1;   // the pass's entry, or -1
    std::optional<CaseTextFile> own;

    bool Read(const std::filesystem::path& path);
};

// InitCatalogue, as every partial reader runs it; within a pass only when
// the pass has not set the catalogue up yet or a change was declared since.
void PrepareCatalogueForReading();

// Called by the item readers for every item they take into the working
// tables, so that the running pass clears it at the next BeginFile.
void NoteWorkingItemRead(std::int32_t topic, std::int32_t item);
