// A change of the client's key in the master data: the client number and
// the sex letter that begin every file name of a client.
//
// The key belongs to the first interview.  When its correction changes the
// key, every interview file of the client in the case folder moves to the
// new key as one change: the renames are written into the rename journal
// of the case folder first (casefile/rename_journal.h, the journal the
// batch tools keep), then made one by one without ever replacing a file.
// A crash in the middle leaves the journal unfinished, and the next start
// renames the half-renamed client back (RecoverInterruptedRenames), so that
// every interview of the client stands under one key.  A rename that fails
// takes the ones made back at once.
//
// The save of a later interview or of a next interview keeps the key of
// the client; a different number or sex letter there is refused with a
// message that points to the first interview.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct TClientFileMove {
    std::string From;   // bare names in the case folder
    std::string To;
};

// The key of a case file name of the name scheme ("0002w" of
// "0002w0abp.ani"), in lower case; empty for any other name.
std::string ClientKeyOfFileName(const std::string& name);

// The moves that give every file of the client `oldKey` in the folder the
// key `newKey`: the file `own` (the interview being saved) to `ownNewName`,
// every other file of the old key to the new key with the rest of its name.
std::vector<TClientFileMove> ClientKeyMoves(const std::filesystem::path& folder, const std::string& oldKey,
                                            const std::string& newKey, const std::string& own,
                                            const std::string& ownNewName);

// Makes the moves as one journalled change.  True when every file was
// moved (the journal is gone again); false with the German reason in
// `error` when nothing was moved (a journal of another run lies in the
// folder, a target is taken, the journal could not be written) or a move
// failed and the ones made were taken back.  `error` then also says when
// taking back failed.
bool MoveClientFiles(const std::filesystem::path& folder, const std::vector<TClientFileMove>& moves,
                     std::string& error);

// The same moves the other way round (a save whose write failed after its
// files had moved).
std::vector<TClientFileMove> ReversedMoves(const std::vector<TClientFileMove>& moves);

// The key of the client whose interview a save goes on from: the file the
// dialog holds (`source`) for a correction, the reference interview's for a
// next interview; empty for a new client.
std::string KeyTheSaveGoesOnFrom(const std::string& source);
// Why a later interview keeps the key.
extern const char* const KeyOfFirstInterviewMessage;
// The loaded interviews follow their files: name, number and sex letter.
void RenameLoadedSlots(const std::vector<TClientFileMove>& moves);

// A test seam: called after every step of MoveClientFiles on the disk (the
// journal written, each move, the journal settled), counted from 1.
struct TClientKeyHooks {
    std::function<void(int)> AfterStep;
};
TClientKeyHooks& ClientKeyHooks();
