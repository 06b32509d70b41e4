// One read-only run over the case folder: a snapshot of the folder and a
// cache of every case-file header read during the run.
//
// The case checks, the lists and the statistics look at the same headers
// many times (once per case pair, per interview and per column).  While a
// TCaseListRun lives, every listing of the working folder comes from one
// snapshot (casedata/casefile/case_folder.h) and every header is read from
// disk once: later reads of the same file put the remembered header fields
// back into the current-case globals, exactly as a fresh ReadCaseHeader
// leaves them (working tables cleared, NotACaseFileFlag as read).  Messages
// of the header reader (age plausibility, "keine Zelvarion-Befragung") come
// once per file and run.
//
// Only runs that change no file may hold one: the snapshot does not see
// renames or new files.  Runs do not nest; an inner run does nothing.
// Outside a run the two readers below read the file each time.
#pragma once

#include <memory>
#include <string>

class TCaseListRun {
public:
    TCaseListRun();
    ~TCaseListRun();
    TCaseListRun(const TCaseListRun&) = delete;
    TCaseListRun& operator=(const TCaseListRun&) = delete;

private:
    struct State;
    std::unique_ptr<State> state;
};

// True while a run holds the header cache.
bool CaseHeaderCacheActive();

// ReadCaseHeader of a bare case-file name, from the cache inside a run.
// False when the file could not be read (the current case is then cleared
// and NotACaseFileFlag set, as ReadCaseHeader leaves it).
bool ReadCaseHeaderOnce(const std::string& name);
// LoadCaseHeader the same way: the header, then "Name, Vorname" split into
// CurrentSurname and CurrentFirstName.
bool LoadCaseHeaderOnce(const std::string& name);
