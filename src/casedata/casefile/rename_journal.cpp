#include "casedata/casefile/rename_journal.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <optional>
#include <sys/stat.h>
#include <system_error>

#include "casedata/model/helpers.h"
#include "platform/atomic_file.h"
#include "platform/file_moves.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Title = "ZELVARION Umbenennung";
constexpr std::string_view EndLine = "=Ende";
constexpr std::string_view DoneWord = "erledigt";
constexpr std::string_view UndoneWord = "zurückgenommen";
constexpr std::string_view LeftWord = "nicht zurückgenommen";

bool IsAsciiLetterOrDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A whole number in decimal digits that fits (a leading "-" only when
// `negative` may be).
bool ParseNumber(std::string_view text, bool negative, std::int64_t& value)
{
    const std::string_view digits = negative && text.starts_with('-') ? text.substr(1) : text;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// The fields of a line between "$" signs, at most `Max` of them; the count
// is Max + 1 when there are more.
struct TFields {
    static constexpr std::size_t Max = 5;
    std::array<std::string_view, Max> Field;
    std::size_t Count = 0;
};

TFields Fields(std::string_view line)
{
    TFields fields;
    for (;;) {
        if (fields.Count == TFields::Max) {
            ++fields.Count;
            return fields;
        }
        const std::size_t at = line.find('$');
        fields.Field[fields.Count++] = line.substr(0, at);
        if (at == std::string_view::npos) return fields;
        line.remove_prefix(at + 1);
    }
}

// A mark line ("=3$erledigt", "=Ende") into the journal; false when the
// line is no mark.
bool ParseMark(std::string_view line, TRenameJournal& journal)
{
    if (line == EndLine) {
        journal.Ended = true;
        return true;
    }
    const TFields fields = Fields(line.substr(1));
    const std::string_view word = fields.Field[1];
    std::int64_t group = 0;
    if (fields.Count != 2 || fields.Field[0].size() > 9 || !ParseNumber(fields.Field[0], false, group)) return false;
    TGroupEnd end;
    if (word == DoneWord) end = TGroupEnd::Done;
    else if (word == UndoneWord) end = TGroupEnd::Undone;
    else if (word == LeftWord) end = TGroupEnd::Left;
    else return false;
    journal.Ends[static_cast<std::int32_t>(group)] = end;
    return true;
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

std::string JournalClientOf(const std::string& name)
{
    // Number and sex letter stand before the four letters of the interview
    // and ".ani".
    return name.size() > 8 ? LowerAscii(name.substr(0, name.size() - 8)) : LowerAscii(name);
}

std::string RenameJournalMark(std::int32_t group, TGroupEnd end)
{
    const std::string_view word = end == TGroupEnd::Done ? DoneWord : end == TGroupEnd::Undone ? UndoneWord : LeftWord;
    return "=" + std::to_string(group) + "$" + std::string(word) + "\r\n";
}

std::string RenameJournalEndMark() { return std::string(EndLine) + "\r\n"; }

std::string RenameJournalText(const TRenameJournal& journal)
{
    std::string text = std::string(Title) + "\r\n";
    text += journal.Kind == TRenameJournalKind::Renaming ? "Umbenennen\r\n" : "Konvertierung\r\n";
    for (const TJournalRename& r : journal.Renames) {
        text += std::to_string(r.Group) + "$" + r.From + "$" + r.To;
        if (r.Moved.Known) text += "$" + std::to_string(r.Moved.Size) + "$" + std::to_string(r.Moved.Modified);
        text += "\r\n";
    }
    for (const auto& [group, end] : journal.Ends) text += RenameJournalMark(group, end);
    if (journal.Ended) text += RenameJournalEndMark();
    return text;
}

TRenameJournalRead ParseRenameJournal(std::string_view text, TRenameJournal& journal)
{
    journal = {};
    TRenameJournal read;
    // Cut off when the last line of the whole text has no line end, be it
    // a mark, a rename or the kind line itself.
    read.CutOff = !text.empty() && text.back() != '\n';
    std::string_view line;
    const auto next = [&] { return TakeTextLine(text, line); };
    if (!next() || line != Title) return TRenameJournalRead::Unreadable;
    if (!next()) return TRenameJournalRead::Unreadable;
    if (line == "Umbenennen") read.Kind = TRenameJournalKind::Renaming;
    else if (line == "Konvertierung") read.Kind = TRenameJournalKind::Conversion;
    else return TRenameJournalRead::Unreadable;
    read.Renames.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    while (!text.empty()) {
        next();
        const bool ended = !(read.CutOff && text.empty());   // the line had its line end
        if (!line.empty() && line.front() == '=') {
            if (ParseMark(line, read)) continue;
            if (!ended) break;   // a mark cut off while it was written
            return TRenameJournalRead::Refused;
        }
        const TFields fields = Fields(line);
        const auto& field = fields.Field;
        if (fields.Count != 3 && fields.Count != 5) return TRenameJournalRead::Refused;
        std::int64_t group = 0;
        if (field[0].size() > 9 || !ParseNumber(field[0], false, group)) return TRenameJournalRead::Refused;
        if (!IsJournalCaseFileName(field[1]) || !IsJournalCaseFileName(field[2])) return TRenameJournalRead::Refused;
        TJournalRename& r = read.Renames.emplace_back();
        r.Group = static_cast<std::int32_t>(group);
        r.From = field[1];
        r.To = field[2];
        if (fields.Count == 5) {
            std::int64_t size = 0;
            if (!ParseNumber(field[3], false, size) || !ParseNumber(field[4], true, r.Moved.Modified))
                return TRenameJournalRead::Refused;
            r.Moved.Size = static_cast<std::uint64_t>(size);
            r.Moved.Known = true;
        }
    }
    journal = std::move(read);
    return TRenameJournalRead::Read;
}

TFileStamp FileStampOf(const fs::path& file)
{
    using namespace std::chrono;
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    // The time as the file clock counts it (what std::filesystem's
    // last_write_time gives); a time the system clock cannot hold in
    // nanoseconds is not known.
    const seconds whole{st.st_mtim.tv_sec};
    if (whole >= floor<seconds>(system_clock::duration::max()) || whole <= ceil<seconds>(system_clock::duration::min()))
        return {};
    const auto modified = file_clock::from_sys(sys_seconds{whole} + nanoseconds{st.st_mtim.tv_nsec});
    TFileStamp stamp;
    stamp.Size = static_cast<std::uint64_t>(st.st_size);
    stamp.Modified = duration_cast<nanoseconds>(modified.time_since_epoch()).count();
    stamp.Known = true;
    return stamp;
}

std::string NoFileReason(const fs::path& file)
{
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(file, ec);
    if (fs::is_directory(status)) return "unter dem Namen steht ein Ordner";
    if (fs::exists(status)) return "unter dem Namen steht keine gewöhnliche Datei";
    return "die Datei ist nicht mehr vorhanden";
}

bool WriteRenameJournal(const fs::path& folder, const TRenameJournal& journal, std::string& error,
                        const TListedFolder* disk)
{
    for (const TJournalRename& r : journal.Renames) {
        for (const std::string* name : {&r.From, &r.To}) {
            if (IsJournalCaseFileName(*name)) continue;
            error = "Die Datei \"" + *name +
                    "\" trägt keinen Namen nach dem Schema der Fallakten und kann nicht sicher umbenannt werden.";
            return false;
        }
    }
    std::optional<TListedFolder> listed;
    // The journal of a renaming that left clients split stays the record of
    // them: it is never replaced.
    TRenameJournal there;
    if (ReadRenameJournal(folder, there) == TRenameJournalRead::Read && there.Kind == TRenameJournalKind::Renaming) {
        if (!disk) disk = &listed.emplace(folder);
        const std::vector<std::string> split = SplitClientsOf(*disk, there);
        if (!split.empty()) {
            error = SplitClientsMessage(split);
            return false;
        }
    }
    TRenameJournal stamped = journal;
    for (TJournalRename& r : stamped.Renames) {
        if (r.Moved.Known) continue;
        if (!disk) disk = &listed.emplace(folder);
        disk->File(r.From, &r.Moved);
    }
    const zv::WriteResult result = zv::WriteFileAtomically(folder / RenameJournalName, RenameJournalText(stamped));
    if (result) return true;
    error = zv::WriteFailureMessage(result);
    return false;
}

TRenameJournalRead ReadRenameJournal(const fs::path& folder, TRenameJournal& journal)
{
    journal = {};
    std::error_code ec;
    const bool there = fs::exists(folder / RenameJournalName, ec);
    // A journal that cannot even be looked for is not taken as missing.
    if (ec) return TRenameJournalRead::Unreadable;
    if (!there) return TRenameJournalRead::Missing;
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

void MarkRenameJournal(const fs::path& folder, const std::string& marks)
{
    if (marks.empty()) return;
    const fs::path file = folder / RenameJournalName;
    // Its last byte tells (a run marks each of its groups, so the journal is
    // not read whole for that).
    const std::optional<bool> endsLine = zv::EndsWithLineEnd(file);
    if (!endsLine) return;
    if (*endsLine) {
        zv::AppendToFile(file, marks);
        return;
    }
    // The last line lost its line end (a write cut off): a mark appended
    // now would join that line.  The journal is written anew as read (a
    // mark cut off while it was written passed over) with the marks after
    // it; one that cannot be read is left as it is.
    const std::optional<std::string> text = zv::ReadFileBytes(file);
    TRenameJournal journal;
    if (!text || ParseRenameJournal(*text, journal) != TRenameJournalRead::Read) return;
    zv::WriteFileAtomically(file, RenameJournalText(journal) + marks);
}

bool RemoveRenameJournal(const fs::path& folder, std::string& error)
{
    const fs::path file = folder / RenameJournalName;
    std::error_code ec;
    fs::remove(file, ec);
    if (ec) {
        error = file.string() + ": Die Datei konnte nicht gelöscht werden (Fehlernummer " + std::to_string(ec.value()) +
                "). Sie verzeichnet eine Umbenennung, die abgeschlossen ist; bitte entfernen Sie die Datei von Hand.";
        return false;
    }
    std::error_code syncError;
    zv::SyncFolder(folder, syncError);
    return true;
}

bool RenameJournalExists(const fs::path& folder)
{
    std::error_code ec;
    return fs::exists(folder / RenameJournalName, ec);
}

TListedFolder::TListedFolder(const fs::path& caseFolder) : folder(caseFolder)
{
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // A folder is passed over by its listed type, a link to a file by
        // its stamp (which does not follow the link).
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        Listed(it->path().filename().string());
    }
}

void TListedFolder::Listed(const std::string& name)
{
    const TFileStamp stamp = FileStampOf(folder / name);
    if (stamp.Known) entries[LowerAscii(name)].push_back(TEntry{name, stamp});
}

void TListedFolder::Written(const std::string& name)
{
    Removed(name);
    Listed(name);
}

void TListedFolder::Removed(const std::string& name)
{
    const auto it = entries.find(LowerAscii(name));
    if (it == entries.end()) return;
    std::erase_if(it->second, [&](const TEntry& e) { return e.Name == name; });
}

const TListedFolder::TEntry* TListedFolder::Find(const std::string& name) const
{
    const auto it = entries.find(LowerAscii(name));
    if (it == entries.end()) return nullptr;
    const TEntry* found = nullptr;
    for (const TEntry& entry : it->second) {
        if (entry.Name == name) return &entry;
        if (!found) found = &entry;
    }
    return found;
}

fs::path TListedFolder::File(const std::string& name, TFileStamp* stamp) const
{
    const TEntry* entry = Find(name);
    if (stamp) *stamp = entry ? entry->Stamp : TFileStamp{};
    return entry ? folder / entry->Name : fs::path();
}

bool TListedFolder::Move(const std::string& from, const std::string& to, std::string& reason)
{
    const TEntry* source = Find(from);
    if (!source) {
        reason = NoFileReason(folder / from);
        return false;
    }
    std::error_code ec;
    if (!zv::MoveFileNoReplace(folder / source->Name, folder / to, ec)) {
        const int error = ec.value();
        if (error == EEXIST || error == ENOTEMPTY || error == EISDIR)
            reason = "unter dem Namen \"" + to + "\" steht schon eine Datei oder ein Ordner";
        else if (error == EACCES || error == EPERM || error == EROFS)
            reason = "es fehlt das Recht, Dateien im Verzeichnis umzubenennen";
        else
            reason = "Fehlernummer " + std::to_string(error);
        return false;
    }
    TEntry moved = *source;
    moved.Name = to;
    auto& old = entries[LowerAscii(from)];
    for (auto it = old.begin(); it != old.end(); ++it)
        if (&*it == source) {
            old.erase(it);
            break;
        }
    entries[LowerAscii(to)].push_back(std::move(moved));
    return true;
}

bool IsRewriteLine(const TJournalRename& line) { return LowerAscii(line.From) == LowerAscii(line.To); }

bool RewrittenSince(const TListedFolder& disk, const TJournalRename& line)
{
    TFileStamp now;
    disk.File(line.From, &now);
    return !line.Moved.Known || now != line.Moved;
}

TRenameState RenameStateOnDisk(const TListedFolder& disk, const TJournalRename& rename)
{
    TFileStamp fromStamp, toStamp;
    const fs::path from = disk.File(rename.From, &fromStamp);
    const fs::path to = disk.File(rename.To, &toStamp);
    if (from.empty() && to.empty()) return TRenameState::Missing;
    if (!from.empty() && !to.empty()) return TRenameState::Unclear;
    // A rename without a stamp (a journal of an older version) is judged
    // by the name alone: the file must be spelled as the journal spells it.
    const auto moved = [&](const fs::path& file, const std::string& name, const TFileStamp& stamp) {
        return rename.Moved.Known ? stamp == rename.Moved : file.filename().string() == name;
    };
    if (!from.empty()) return moved(from, rename.From, fromStamp) ? TRenameState::NotDone : TRenameState::Unclear;
    return moved(to, rename.To, toStamp) ? TRenameState::Done : TRenameState::Unclear;
}

std::vector<std::string> SplitClientsOf(const TListedFolder& disk, const TRenameJournal& journal,
                                        const TJournalGroup& group)
{
    std::vector<std::string> clients;
    const auto mark = journal.Ends.find(group.Group);
    if (mark == journal.Ends.end() || mark->second != TGroupEnd::Left) return clients;
    // Where each rename stands by its names: under the old one, the new one.
    std::vector<std::pair<bool, bool>> at;
    bool atOld = false, atNew = false;
    for (const TJournalRename* r : group.Renames) {
        const bool from = !disk.File(r->From).empty();
        const bool to = !disk.File(r->To).empty();
        at.emplace_back(from && !to, to && !from);
        atOld = atOld || at.back().first;
        atNew = atNew || at.back().second;
    }
    if (!atOld || !atNew) return clients;
    // The clients with files on both sides; when the split runs between the
    // clients of one number, every client of the group.
    const auto add = [&](bool bothSidesOnly) {
        for (std::size_t k = 0; k < group.Renames.size(); ++k) {
            const std::string from = JournalClientOf(group.Renames[k]->From);
            bool old = false, moved = false;
            for (std::size_t j = 0; j < group.Renames.size(); ++j) {
                if (JournalClientOf(group.Renames[j]->From) != from) continue;
                old = old || at[j].first;
                moved = moved || at[j].second;
            }
            if (bothSidesOnly && !(old && moved)) continue;
            std::string both = from + "/" + JournalClientOf(group.Renames[k]->To);
            if (std::find(clients.begin(), clients.end(), both) == clients.end()) clients.push_back(std::move(both));
        }
    };
    add(true);
    if (clients.empty()) add(false);
    return clients;
}

std::vector<std::string> SplitClientsOf(const TListedFolder& disk, const TRenameJournal& journal)
{
    std::vector<std::string> clients;
    for (const TJournalGroup& group : JournalGroups(journal))
        for (std::string& client : SplitClientsOf(disk, journal, group)) clients.push_back(std::move(client));
    return clients;
}

std::string SplitClientsMessage(const std::vector<std::string>& clients)
{
    return "Die unterbrochene Umbenennung hat Klienten auf ihre alte und ihre neue Nummer geteilt: " +
           ShortListText(clients) +
           ". Bitte geben Sie zuerst allen Dateien eines jeden dieser Klienten von Hand dieselbe Nummer; bis dahin "
           "bleibt die Datei \"" + std::string(RenameJournalName) + "\" erhalten.";
}

TLeftConversion JudgeLeftConversion(const TListedFolder& disk, const TJournalGroup& group)
{
    bool atOld = false, atNew = false, movedIntact = true;
    for (const TJournalRename* r : group.Renames) {
        if (IsRewriteLine(*r)) continue;   // a file that keeps its name
        const bool from = !disk.File(r->From).empty(), to = !disk.File(r->To).empty();
        if (from && to) return TLeftConversion::Held;
        atOld = atOld || from;
        atNew = atNew || to;
        // Only a file the run moved is moved back; a file still under its
        // old name stays where it is, whatever it holds now.
        if (to) movedIntact = movedIntact && RenameStateOnDisk(disk, *r) == TRenameState::Done;
    }
    if (!atNew) return TLeftConversion::AsItIs;
    if (movedIntact) return TLeftConversion::SetBack;
    return atOld ? TLeftConversion::Held : TLeftConversion::FromNewNames;
}
