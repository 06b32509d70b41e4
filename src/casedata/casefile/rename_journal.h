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
// deletes a case file.  The journal is a file anyone may edit, so its names
// are taken only as bare case file names of its own folder: one line with
// anything else (a folder, a separator, "..", an absolute name) and the
// whole journal is refused, nothing is renamed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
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

// A name a journal line may carry: the bare name of a case file in the
// shape of the name scheme, a client number of 3 or 4 letters or digits,
// the sex letter ("m", "w", "d"), four letters or digits and ".ani" (in any
// case).  Such a name has no folder, separator, drive or "..".
bool IsJournalCaseFileName(std::string_view name);

// The text of the journal: a title line, the kind, one line
// "group$old name$new name" per rename, CRLF line ends.
std::string RenameJournalText(const TRenameJournal& journal);

enum class TRenameJournalRead {
    Read,         // the journal, every line of it
    Missing,      // no journal in the folder
    Unreadable,   // not a journal of this program (title, kind) or not readable
    Refused,      // a line that is not a group number and two journal names
};
// The journal from its text; only Read leaves renames in `journal`.
TRenameJournalRead ParseRenameJournal(std::string_view text, TRenameJournal& journal);

// False (and the German message in `error`) when the journal could not be
// written or one of its names is no journal name; nothing is written then.
bool WriteRenameJournal(const std::filesystem::path& folder, const TRenameJournal& journal, std::string& error);
TRenameJournalRead ReadRenameJournal(const std::filesystem::path& folder, TRenameJournal& journal);
// The German message for a journal that is there but is not read (the
// Unreadable and Refused results).
std::string UnusableRenameJournalMessage(const std::filesystem::path& folder, TRenameJournalRead why);
void RemoveRenameJournal(const std::filesystem::path& folder);
bool RenameJournalExists(const std::filesystem::path& folder);

// Whether a rename of the journal is done on disk: the new name exists and
// the old one does not (names compared without regard to case).
enum class TRenameState { NotDone, Done, Unclear };
TRenameState RenameStateOnDisk(const std::filesystem::path& folder, const TJournalRename& rename);

// After an interrupted run: every group with some renames done and others
// not is renamed back.  A conversion's journal is removed afterwards, a
// renaming journal stays for the renaming tool.  False (and the names in
// `failed`) when a file could not be renamed back; false and the German
// message shown, nothing renamed and the journal kept, when the journal is
// there but is not read.
bool RecoverInterruptedRenames(const std::filesystem::path& folder, std::vector<std::string>* failed = nullptr);
