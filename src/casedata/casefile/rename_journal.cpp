#include "casedata/casefile/rename_journal.h"

#include <map>
#include <system_error>

#include "casedata/model/helpers.h"
#include "platform/atomic_file.h"
#include "platform/file_moves.h"
#include "platform/ui_services.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Title = "ZELVARION Umbenennung";

bool IsAsciiLetterOrDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The file of that name as it is spelled on disk (names compared without
// regard to case), or the empty path.  Looks at the disk itself, never at a
// folder snapshot.
fs::path OnDisk(const fs::path& folder, const std::string& name)
{
    std::error_code ec;
    if (fs::is_regular_file(folder / name, ec)) return folder / name;
    const std::string wanted = LowerAscii(name);
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError) && LowerAscii(it->path().filename().string()) == wanted) return it->path();
    }
    return {};
}

} // namespace

bool IsJournalCaseFileName(std::string_view name)
{
    constexpr std::string_view extension = ".ani";
    if (name.size() != 12 && name.size() != 13) return false;
    const std::size_t stem = name.size() - extension.size();
    for (std::size_t k = 0; k < extension.size(); ++k)
        if (LowerAscii(name[stem + k]) != extension[k]) return false;
    for (std::size_t k = 0; k < stem; ++k)
        if (!IsAsciiLetterOrDigit(name[k])) return false;
    const char sex = LowerAscii(name[stem - 5]);   // after the number, before the four letters of the interview
    return sex == 'm' || sex == 'w' || sex == 'd';
}

std::string RenameJournalText(const TRenameJournal& journal)
{
    std::string text = std::string(Title) + "\r\n";
    text += journal.Kind == TRenameJournalKind::Renaming ? "Umbenennen\r\n" : "Konvertierung\r\n";
    for (const TJournalRename& r : journal.Renames)
        text += std::to_string(r.Group) + "$" + r.From + "$" + r.To + "\r\n";
    return text;
}

TRenameJournalRead ParseRenameJournal(std::string_view text, TRenameJournal& journal)
{
    journal = {};
    TRenameJournal read;
    std::string_view line;
    const auto next = [&] { return TakeTextLine(text, line); };
    if (!next() || line != Title) return TRenameJournalRead::Unreadable;
    if (!next()) return TRenameJournalRead::Unreadable;
    if (line == "Umbenennen") read.Kind = TRenameJournalKind::Renaming;
    else if (line == "Konvertierung") read.Kind = TRenameJournalKind::Conversion;
    else return TRenameJournalRead::Unreadable;
    while (next()) {
        const std::size_t first = line.find('$');
        const std::size_t second = first == std::string_view::npos ? first : line.find('$', first + 1);
        if (second == std::string_view::npos) return TRenameJournalRead::Refused;
        const std::string_view group = line.substr(0, first);
        if (group.empty() || group.size() > 9) return TRenameJournalRead::Refused;
        std::int32_t number = 0;
        for (const char c : group) {
            if (c < '0' || c > '9') return TRenameJournalRead::Refused;
            number = number * 10 + (c - '0');
        }
        TJournalRename r{number, std::string(line.substr(first + 1, second - first - 1)),
                         std::string(line.substr(second + 1))};
        if (!IsJournalCaseFileName(r.From) || !IsJournalCaseFileName(r.To)) return TRenameJournalRead::Refused;
        read.Renames.push_back(std::move(r));
    }
    journal = std::move(read);
    return TRenameJournalRead::Read;
}

bool WriteRenameJournal(const fs::path& folder, const TRenameJournal& journal, std::string& error)
{
    for (const TJournalRename& r : journal.Renames) {
        for (const std::string* name : {&r.From, &r.To}) {
            if (IsJournalCaseFileName(*name)) continue;
            error = "Die Datei \"" + *name +
                    "\" trägt keinen Namen nach dem Schema der Fallakten und kann nicht sicher umbenannt werden.";
            return false;
        }
    }
    const zv::WriteResult result = zv::WriteFileAtomically(folder / RenameJournalName, RenameJournalText(journal));
    if (result) return true;
    error = zv::WriteFailureMessage(result);
    return false;
}

TRenameJournalRead ReadRenameJournal(const fs::path& folder, TRenameJournal& journal)
{
    journal = {};
    std::error_code ec;
    if (!fs::exists(folder / RenameJournalName, ec)) return TRenameJournalRead::Missing;
    const std::optional<std::string> text = zv::ReadFileBytes(folder / RenameJournalName);
    if (!text) return TRenameJournalRead::Unreadable;
    return ParseRenameJournal(*text, journal);
}

std::string UnusableRenameJournalMessage(const fs::path& folder, TRenameJournalRead why)
{
    const std::string problem = why == TRenameJournalRead::Refused
                                    ? "enthält aber Zeilen, die keine Namen von Fallakten dieses Verzeichnisses "
                                      "nennen. Es wurde nichts umbenannt."
                                    : "kann aber nicht gelesen werden.";
    return "Die Datei \"" + std::string(RenameJournalName) + "\" im Verzeichnis \"" + folder.string() +
           "\" beschreibt eine unterbrochene Umbenennung, " + problem +
           " Bitte prüfen Sie die Dateinamen der Fälle und entfernen Sie die Datei danach.";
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
    const TRenameJournalRead read = ReadRenameJournal(folder, journal);
    if (read == TRenameJournalRead::Missing) return true;
    if (read != TRenameJournalRead::Read) {
        zv::ShowMessage(UnusableRenameJournalMessage(folder, read));
        return false;
    }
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
