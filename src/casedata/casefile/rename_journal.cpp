#include "casedata/casefile/rename_journal.h"

#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "platform/atomic_file.h"
#include "platform/file_moves.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Title = "ZELVARION Umbenennung";

std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The file of that name as it is spelled on disk (names compared without
// regard to case), or the empty path.  Looks at the disk itself, never at a
// folder snapshot.
fs::path OnDisk(const fs::path& folder, const std::string& name)
{
    std::error_code ec;
    if (fs::is_regular_file(folder / name, ec)) return folder / name;
    const std::string wanted = Lower(name);
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError) && Lower(it->path().filename().string()) == wanted) return it->path();
    }
    return {};
}

} // namespace

bool WriteRenameJournal(const fs::path& folder, const TRenameJournal& journal, std::string& error)
{
    std::string text = std::string(Title) + "\r\n";
    text += journal.Kind == TRenameJournalKind::Renaming ? "Umbenennen\r\n" : "Konvertierung\r\n";
    for (const TJournalRename& r : journal.Renames)
        text += std::to_string(r.Group) + "$" + r.From + "$" + r.To + "\r\n";
    const zv::WriteResult result = zv::WriteFileAtomically(folder / RenameJournalName, text);
    if (result) return true;
    error = zv::WriteFailureMessage(result);
    return false;
}

bool ReadRenameJournal(const fs::path& folder, TRenameJournal& journal)
{
    journal = {};
    std::ifstream in(folder / RenameJournalName, std::ios::binary);
    if (!in) return false;
    std::string line;
    const auto next = [&] {
        if (!std::getline(in, line)) return false;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
    };
    if (!next() || line != Title) return false;
    if (!next()) return false;
    if (line == "Umbenennen") journal.Kind = TRenameJournalKind::Renaming;
    else if (line == "Konvertierung") journal.Kind = TRenameJournalKind::Conversion;
    else return false;
    while (next()) {
        const std::size_t first = line.find('$');
        const std::size_t second = first == std::string::npos ? first : line.find('$', first + 1);
        if (second == std::string::npos) continue;
        TJournalRename r;
        try {
            r.Group = std::stoi(line.substr(0, first));
        } catch (...) {
            continue;
        }
        r.From = line.substr(first + 1, second - first - 1);
        r.To = line.substr(second + 1);
        if (!r.From.empty() && !r.To.empty()) journal.Renames.push_back(r);
    }
    return true;
}

void RemoveRenameJournal(const fs::path& folder)
{
    std::error_code ec;
    fs::remove(folder / RenameJournalName, ec);
    zv::SyncFolder(folder, ec);
}

bool RenameJournalExists(const fs::path& folder)
{
    std::error_code ec;
    return fs::exists(folder / RenameJournalName, ec);
}

TRenameState RenameStateOnDisk(const fs::path& folder, const TJournalRename& rename)
{
    const bool from = !OnDisk(folder, rename.From).empty();
    const bool to = !OnDisk(folder, rename.To).empty();
    if (from && !to) return TRenameState::NotDone;
    if (to && !from) return TRenameState::Done;
    return TRenameState::Unclear;
}

bool RecoverInterruptedRenames(const fs::path& folder, std::vector<std::string>* failed)
{
    TRenameJournal journal;
    if (!ReadRenameJournal(folder, journal)) return true;
    std::map<std::int32_t, std::vector<const TJournalRename*>> groups;
    for (const TJournalRename& r : journal.Renames) groups[r.Group].push_back(&r);
    bool ok = true;
    for (const auto& [group, renames] : groups) {
        bool anyDone = false, anyOpen = false;
        for (const TJournalRename* r : renames) {
            const TRenameState state = RenameStateOnDisk(folder, *r);
            anyDone = anyDone || state == TRenameState::Done;
            anyOpen = anyOpen || state == TRenameState::NotDone;
        }
        if (!anyDone || !anyOpen) continue;
        for (const TJournalRename* r : renames) {
            if (RenameStateOnDisk(folder, *r) != TRenameState::Done) continue;
            std::error_code ec;
            if (!zv::MoveFileNoReplace(OnDisk(folder, r->To), folder / r->From, ec)) {
                ok = false;
                if (failed) failed->push_back(r->To);
            }
        }
    }
    std::error_code ec;
    zv::SyncFolder(folder, ec);
    if (journal.Kind == TRenameJournalKind::Conversion && ok) RemoveRenameJournal(folder);
    return ok;
}
