// The journal of a batch run that renames case files.
//
// Renames of one client (a group) belong together: a client must never end
// with some files under the old and some under the new name.  Before its
// first rename a run writes every planned rename into the journal
// "ZV_Umbenennung.txt" of the case folder (atomically), each with the size
// and the time of last change of the file it will move (a rename keeps
// both), a conversion also every case file it rewrites under its own name,
// and it marks every group in the journal as the group ends: done,
// taken back, or left with changes that could not be taken back.  A run that
// ends (finished or stopped by a failure) marks the journal as ended; a
// finished run removes it.
//
// When the program stopped in the middle of a run (a crash, a power cut),
// the journal is not marked as ended.  The next start then looks at the
// groups that have no mark and renames the files of a half-renamed group
// back, so that every client is wholly under its old or wholly under its new
// names, and marks the journal as ended.  A file is moved only when it is
// the file the run moved (its size and time as the journal holds them); a
// group with a file that is not is left as it is and named to the user.  An
// ended journal drives nothing: every start tells the user in German that it
// is there and what it holds, and only the renaming tool acts on a renaming
// journal (it resumes the groups not done, by the same rules); a
// conversion's journal goes once a new run of the conversion has set right
// every client in it (JudgeLeftConversion).
//
// A group that ends with some files under their old and some under their
// new names (a file changed since the run moved it, so it is not moved
// back) leaves its client split across two numbers.  The journal then stays
// the record of that client: every message names it with both numbers, the
// renaming tool renames nothing and no run replaces or removes the journal
// until the user has given the client's files one number.  A journal written
// by an older version has no stamps; its renames are judged by the names,
// spelled exactly as the journal spells them.
//
// Renames never replace a file (zv::MoveFileNoReplace); nothing here
// deletes a case file.  The journal is a file anyone may edit, so its names
// are taken only as bare case file names of its own folder: one line with
// anything else (a folder, a separator, "..", an absolute name) and the
// whole journal is refused, nothing is renamed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

inline constexpr const char* RenameJournalName = "ZV_Umbenennung.txt";

enum class TRenameJournalKind { Renaming, Conversion };

// The size and the time of last change of a file: what tells a later look
// whether a name still holds the file a run renamed.
struct TFileStamp {
    bool Known = false;
    std::uint64_t Size = 0;
    std::int64_t Modified = 0;   // nanoseconds of the file clock
    bool operator==(const TFileStamp&) const = default;
};

struct TJournalRename {
    std::int32_t Group = 0;
    std::string From;   // bare file names in the case folder
    std::string To;
    TFileStamp Moved;   // the file under From when the journal was written
};

// How a group ended, as its mark in the journal says.
enum class TGroupEnd {
    Done,       // every change of the group made
    Undone,     // taken back (by the run, or by the start after a crash)
    Left,       // ended with changes that are still there and need a look
};

struct TRenameJournal {
    TRenameJournalKind Kind = TRenameJournalKind::Renaming;
    std::vector<TJournalRename> Renames;
    std::map<std::int32_t, TGroupEnd> Ends;   // the groups marked as ended
    bool Ended = false;                        // the run ended, or the start set it right
    bool CutOff = false;                       // read: its last line had no line end
};

// A name a journal line may carry: the bare name of a case file in the
// shape of the name scheme, a client number of 3 or 4 letters or digits,
// the sex letter ("m", "w", "d"), four letters or digits and ".ani" (in any
// case).  Such a name has no folder, separator, drive or "..".
bool IsJournalCaseFileName(std::string_view name);

// The text of the journal: a title line, the kind, one line
// "group$old name$new name$size$time" per rename (the last two left out
// when the stamp is not known), then the marks "=group$erledigt",
// "=group$zurückgenommen", "=group$nicht zurückgenommen" and "=Ende"; CRLF
// line ends.
std::string RenameJournalText(const TRenameJournal& journal);
// The line of a group's mark, and of the journal's end.
std::string RenameJournalMark(std::int32_t group, TGroupEnd end);
std::string RenameJournalEndMark();

enum class TRenameJournalRead {
    Read,         // the journal, every line of it
    Missing,      // no journal in the folder
    Unreadable,   // not a journal of this program (title, kind) or not readable
    Refused,      // a line that is not a group number and two journal names
};
// The journal from its text; only Read leaves renames in `journal`.  A last
// line without its line end that begins with "=" is a mark whose writing
// was cut off and is passed over.
TRenameJournalRead ParseRenameJournal(std::string_view text, TRenameJournal& journal);

// False (and the German message in `error`) when the journal could not be
// written, one of its names is no journal name, or the folder holds the
// journal of a renaming that left a client split (SplitClientsOf), which is
// never replaced; nothing is written then.
// A rename without a stamp gets the stamp of the file under its old name, if
// there is one: as `disk` lists it, or a listing of the folder made now.
class TListedFolder;
bool WriteRenameJournal(const std::filesystem::path& folder, const TRenameJournal& journal, std::string& error,
                        const TListedFolder* disk = nullptr);
TRenameJournalRead ReadRenameJournal(const std::filesystem::path& folder, TRenameJournal& journal);
// The German message for a journal that is there but is not read (the
// Unreadable and Refused results).
std::string UnusableRenameJournalMessage(const std::filesystem::path& folder, TRenameJournalRead why);
// Appends marks to the journal (their lines); a mark that does not reach the
// disk is lost without harm, since a group without a mark is judged by the
// files on disk.  A mark never joins a line: a journal whose last line has
// no line end is written anew, whole, with the marks.
void MarkRenameJournal(const std::filesystem::path& folder, const std::string& marks);
// Removes the journal (a missing one is no error); false with the German
// message in `error` when it stays on the disk.
bool RemoveRenameJournal(const std::filesystem::path& folder, std::string& error);
bool RenameJournalExists(const std::filesystem::path& folder);

// One listing of a case folder: its regular files (not links) by their
// names without regard to case, with their stamps.  Moves and writes made
// through it, or told to it, keep it in step with the disk, so that it
// holds the stamp each file had when this process last changed it.
class TListedFolder {
public:
    explicit TListedFolder(const std::filesystem::path& folder);

    const std::filesystem::path& Path() const { return folder; }
    // The regular file of that name (any case, the exact spelling first) as
    // spelled on disk, or the empty path; its stamp as listed in `stamp`.
    std::filesystem::path File(const std::string& name, TFileStamp* stamp = nullptr) const;
    // Renames the file under `from` to `to` without replacing anything;
    // false and the German reason when it could not.
    bool Move(const std::string& from, const std::string& to, std::string& reason);
    // A file of that name was written (listed anew, with its stamp now) or
    // removed.
    void Written(const std::string& name);
    void Removed(const std::string& name);

    struct TEntry {
        std::string Name;   // as on disk
        TFileStamp Stamp;
    };

private:
    const TEntry* Find(const std::string& name) const;
    // Lists the file of that name when it is a regular file.
    void Listed(const std::string& name);

    std::filesystem::path folder;
    std::unordered_map<std::string, std::vector<TEntry>> entries;   // by the name in lower case
};

// The stamp of a file (not through a link), or an unknown stamp.
TFileStamp FileStampOf(const std::filesystem::path& file);

// The German reason why no regular file stands under a name: a folder or
// something else stands there, or nothing ("die Datei ist nicht mehr
// vorhanden").
std::string NoFileReason(const std::filesystem::path& file);

// Whether a rename of the journal is done on disk: NotDone when its old name
// holds the file it moves and its new name no file, Done the other way
// round, Missing when neither name holds a file; Unclear for anything else
// (both names holding a file, or a file that is not the one the run moved).
// The file a rename moves is the one with its stamp; for a rename without a
// stamp (written by an older version) the one spelled exactly as the
// journal names it.
enum class TRenameState { NotDone, Done, Missing, Unclear };
TRenameState RenameStateOnDisk(const TListedFolder& disk, const TJournalRename& rename);

// A conversion's journal also names every case file a group rewrites under
// its own name, in a line whose two names are that name (its stamp the
// file's before the run): no rename, but a file whose stamp differs shows
// that the group was begun.
bool IsRewriteLine(const TJournalRename& line);
// Whether the file of such a line was changed (or is gone) since the
// journal was written.
bool RewrittenSince(const TListedFolder& disk, const TJournalRename& line);

// The client a journal name belongs to: its number and sex letter ("0012m").
std::string JournalClientOf(const std::string& name);

// The renames of one group, in the order of the journal.
struct TJournalGroup {
    std::int32_t Group = 0;
    std::vector<const TJournalRename*> Renames;
};
// The groups in the order in which they first appear (pointing into the
// journal).
std::vector<TJournalGroup> JournalGroups(const TRenameJournal& journal);

// The clients a group leaves split across two numbers, as "old/new"
// ("0012m/k10m"): a group that ended with changes left (marked so by the
// run or by the start) of which some files stand under their old names and
// some under their new ones, by the names alone.  Named are the clients
// with files under both; when the split runs between the clients of one
// number, every client of the group.  Empty when the group is not split.
// Such a client stays in the journal until its files are under one number
// again.
std::vector<std::string> SplitClientsOf(const TListedFolder& disk, const TRenameJournal& journal,
                                        const TJournalGroup& group);
// Those of every group of the journal.
std::vector<std::string> SplitClientsOf(const TListedFolder& disk, const TRenameJournal& journal);
// The German message that such clients are set right first.
std::string SplitClientsMessage(const std::vector<std::string>& clients);

// What a new run of a conversion does with a client that an earlier run of
// it left unfinished (its group neither done nor taken back).  The rule: the
// new run leaves every client as a run without a stop would have left it; a
// client that cannot be set right safely is left out and named, and the
// others go on; the journal keeps a group only while something in it is
// left to set right.
enum class TLeftConversion {
    AsItIs,         // wholly under its old names: converted like any client
    SetBack,        // every file under a new name is still the file the run
                    // moved: the moved files go back under their old names,
                    // then the client is converted
    FromNewNames,   // wholly under its new names, files changed since: it
                    // is converted from them, each file the run renamed
                    // given the header lines of its new name
    Held,           // partly under the old and partly under the new names
                    // (or a file under both) and not safely set back: left
                    // out, named, and kept in the journal
};
TLeftConversion JudgeLeftConversion(const TListedFolder& disk, const TJournalGroup& group);

// Items for a message, "a, b, c und 4 weitere": at most ten named.
std::string ShortListText(const std::vector<std::string>& items);

// The start's look at the journal of a case folder.  After an interrupted
// run: every group without a mark that is half renamed is renamed back
// (only files that are the ones the run moved, never replacing a file); a
// group with a file that is not is left as it is; a conversion's wholly
// renamed group keeps its new names (a new run of the conversion sets it
// right, JudgeLeftConversion); and the journal is marked as ended.  An ended journal drives
// nothing.  Either way one German message says what was set right, what
// could not be (naming the files) and what the journal still holds; the
// journal stays.  False when a file could not be renamed back (its name in
// `failed`) or a group could not be judged; false and the German message
// shown, nothing renamed and the journal kept, when the journal is there
// but is not read.
bool RecoverInterruptedRenames(const std::filesystem::path& folder, std::vector<std::string>* failed = nullptr);
