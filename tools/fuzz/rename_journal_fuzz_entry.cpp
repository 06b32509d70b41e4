#include "rename_journal_fuzz_entry.h"

#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

#include "casedata/casefile/rename_journal.h"
#include "casedata/model/helpers.h"
#include "platform/atomic_file.h"
#include "process_folder.h"

namespace {

namespace fs = std::filesystem;

bool Same(const TRenameJournal& a, const TRenameJournal& b)
{
    if (a.Kind != b.Kind || a.Renames.size() != b.Renames.size() || a.Ends != b.Ends || a.Ended != b.Ended)
        return false;
    for (std::size_t k = 0; k < a.Renames.size(); ++k) {
        const TJournalRename& x = a.Renames[k];
        const TJournalRename& y = b.Renames[k];
        if (x.Group != y.Group || x.From != y.From || x.To != y.To || x.Moved != y.Moved) return false;
    }
    return true;
}

// The parser: a journal it takes names only case files of its own folder
// and reads back from its text as itself.
void CheckParser(std::string_view text)
{
    TRenameJournal journal;
    const TRenameJournalRead read = ParseRenameJournal(text, journal);
    if (read != TRenameJournalRead::Read) {
        if (!journal.Renames.empty()) std::abort();
        return;
    }
    for (const TJournalRename& r : journal.Renames) {
        if (r.Group < 0 || !IsJournalCaseFileName(r.From) || !IsJournalCaseFileName(r.To)) std::abort();
        for (const std::string* name : {&r.From, &r.To})
            if (name->find_first_of("/\\:") != std::string::npos || name->find("..") != std::string::npos)
                std::abort();
    }
    TRenameJournal again;
    if (ParseRenameJournal(RenameJournalText(journal), again) != TRenameJournalRead::Read || !Same(journal, again))
        std::abort();
}

// --- the start's recovery over a small fixed folder ---------------------------

// Every regular file of the folder carries this time of last change, so that
// a journal can name the stamps of the folder's files (the seeds of
// rename_journal_corpus/ do): 14.11.2023, in nanoseconds of the file clock.
std::chrono::file_clock::time_point FixedTime()
{
    return std::chrono::file_clock::from_sys(std::chrono::sys_seconds{std::chrono::seconds{1700000000}});
}

// The case folder before each input: files of a client renamed in part, a
// stranger under a name a journal may give, two files of one size (one
// stamp), a folder and a link under case file names; beside it a folder
// with a file the journal must never reach.
constexpr std::array<std::pair<const char*, const char*>, 5> FixedFiles = {{
    {"0012m0ebp.ani", "Fall 0012m0"},
    {"k10m1ebp.ani", "Fall 0012m1"},
    {"0020W0EBP.ANI", "Fall 0020w0, groß geschrieben"},
    {"0002w0ebp.ani", "Fremder Fall 0002w0"},
    {"0050m0ebp.ani", "Fall 0050m0 ohne Umbenennung"},
}};
constexpr const char* FolderName = "0031m0ebp.ani";   // a folder under a case file name
constexpr const char* LinkName = "0040m0ebp.ani";     // a link to the file outside
constexpr const char* OutsideFile = "9999m0ebp.ani";

std::string Bytes(const fs::path& file) { return zv::ReadFileBytes(file).value_or(std::string()); }

// What the folder holds: each regular file's name (lower case) by its
// bytes, the other entries by name.
struct TFolderState {
    std::map<std::string, std::string> FileByBytes;   // bytes -> name
    std::map<std::string, std::string> Others;        // name -> "folder" / link target
    std::string Journal;
    bool operator==(const TFolderState&) const = default;
};

TFolderState StateOf(const fs::path& folder)
{
    TFolderState state;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name == RenameJournalName) {
            state.Journal = Bytes(entry.path());
        } else if (entry.is_symlink()) {
            state.Others[name] = fs::read_symlink(entry.path()).string();
        } else if (entry.is_directory()) {
            state.Others[name] = "folder";
        } else {
            // Every fixed file has bytes of its own; a second file with the
            // same bytes would be a copy.
            if (!state.FileByBytes.emplace(Bytes(entry.path()), name).second) std::abort();
        }
    }
    return state;
}

class TRecoveryFolder {
public:
    TRecoveryFolder()
    {
        fs::create_directory(Outside());
        std::ofstream(Outside() / OutsideFile, std::ios::binary) << "draussen";
        fixedOutside = Bytes(Outside() / OutsideFile);
    }

    fs::path Cases() const { return root.Path() / "Aktuell"; }
    fs::path Outside() const { return root.Path() / "draussen"; }

    // The folder as it is before every input, the input as its journal.
    void Restore(std::string_view journal) const
    {
        std::error_code ec;
        fs::remove_all(Cases(), ec);
        fs::create_directory(Cases());
        for (const auto& [name, bytes] : FixedFiles) {
            std::ofstream(Cases() / name, std::ios::binary) << bytes;
            fs::last_write_time(Cases() / name, FixedTime());
        }
        fs::create_directory(Cases() / FolderName);
        fs::create_symlink(Outside() / OutsideFile, Cases() / LinkName);
        std::ofstream(Cases() / RenameJournalName, std::ios::binary)
            .write(journal.data(), static_cast<std::streamsize>(journal.size()));
    }

    bool OutsideUntouched() const
    {
        std::size_t entries = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(Outside())) ++entries;
        return entries == 1 && Bytes(Outside() / OutsideFile) == fixedOutside;
    }

private:
    fuzztest::TProcessFolder root{"zv-fuzz-journal"};
    std::string fixedOutside;
};

// Whether `journal` holds a rename from `to` back to `from` of a file with
// this stamp, or without a stamp of the file spelled as its new name: the
// only way the recovery may move a file.
bool RenameBackAllowed(const TRenameJournal& journal, const std::string& before, const std::string& after,
                       const TFileStamp& stamp)
{
    for (const TJournalRename& r : journal.Renames) {
        if (LowerAscii(r.To) != LowerAscii(before) || r.From != after) continue;
        if (r.Moved.Known ? r.Moved == stamp : r.To == before) return true;
    }
    return false;
}

void CheckRecovery(std::string_view text)
{
    static const TRecoveryFolder folder;
    folder.Restore(text);
    const TFolderState before = StateOf(folder.Cases());
    std::map<std::string, TFileStamp> stamps;
    for (const auto& [bytes, name] : before.FileByBytes) stamps[name] = FileStampOf(folder.Cases() / name);
    TRenameJournal journal;
    const bool read = ParseRenameJournal(text, journal) == TRenameJournalRead::Read;

    RecoverInterruptedRenames(folder.Cases());
    const TFolderState after = StateOf(folder.Cases());
    // Nothing outside the folder, no folder or link, no file lost, copied
    // or changed.
    if (!folder.OutsideUntouched() || after.Others != before.Others) std::abort();
    if (after.FileByBytes.size() != before.FileByBytes.size()) std::abort();
    for (const auto& [bytes, name] : before.FileByBytes) {
        const auto moved = after.FileByBytes.find(bytes);
        if (moved == after.FileByBytes.end()) std::abort();
        if (moved->second != name && (!read || !RenameBackAllowed(journal, name, moved->second, stamps[name])))
            std::abort();
    }
    // A journal not read stays as it was; one read stays the same journal,
    // its marks kept, and is marked as ended.
    TRenameJournal marked;
    if (!read) {
        if (after.Journal != before.Journal) std::abort();
    } else if (ParseRenameJournal(after.Journal, marked) != TRenameJournalRead::Read || !marked.Ended ||
               marked.Renames.size() != journal.Renames.size()) {
        std::abort();
    } else {
        for (const auto& [group, end] : journal.Ends)
            if (marked.Ends.count(group) == 0 || marked.Ends.at(group) != end) std::abort();
        journal.Ends = marked.Ends;
        journal.Ended = true;
        if (!Same(journal, marked)) std::abort();
    }
    // Once looked at, the journal drives nothing more.
    RecoverInterruptedRenames(folder.Cases());
    if (StateOf(folder.Cases()) != after) std::abort();
}

} // namespace

void ExerciseRenameJournal(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckParser(text);
    CheckRecovery(text);
}
