// The journal of a batch run that renames case files.
//
// Renames of one client (a group) belong together: a client must never end
// with some files under the old and some under the new name.  Before its
// first rename a run writes every planned rename into the journal
// "ZV_Umbenennung.txt" of the case folder (atomically); it removes the
// journal when all are done.  When the program stopped in the middle (a
// crash, a power cut), the next start finds the journal and renames the
// files of a half-renamed group back, so that every client is wholly under
// its old or wholly under its new names.  A renaming run's journal stays
// after that, so that the renaming tool can finish the remaining clients
// with the numbers it had planned; a conversion's journal is removed.
//
// Renames never replace a file (zv::MoveFileNoReplace); nothing here
// deletes a case file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

inline constexpr const char* RenameJournalName = "ZV_Umbenennung.txt";

enum class TRenameJournalKind { Renaming, Conversion };

struct TJournalRename {
    std::int32_t Group = 0;
    std::string From;   // bare file names in the case folder
    std::string To;
};

struct TRenameJournal {
    TRenameJournalKind Kind = TRenameJournalKind::Renaming;
    std::vector<TJournalRename> Renames;
};

bool WriteRenameJournal(const std::filesystem::path& folder, const TRenameJournal& journal, std::string& error);
// False when there is no journal or it cannot be read.
bool ReadRenameJournal(const std::filesystem::path& folder, TRenameJournal& journal);
void RemoveRenameJournal(const std::filesystem::path& folder);
bool RenameJournalExists(const std::filesystem::path& folder);

// Whether a rename of the journal is done on disk: the new name exists and
// the old one does not (names compared without regard to case).
enum class TRenameState { NotDone, Done, Unclear };
TRenameState RenameStateOnDisk(const std::filesystem::path& folder, const TJournalRename& rename);

// After an interrupted run: every group with some renames done and others
// not is renamed back.  A conversion's journal is removed afterwards, a
// renaming journal stays for the renaming tool.  False (and the names in
// `failed`) when a file could not be renamed back.
bool RecoverInterruptedRenames(const std::filesystem::path& folder, std::vector<std::string>* failed = nullptr);
