// The start's look at a rename journal: setting an interrupted run right and
// telling the user what a journal left in the case folder holds.
#include <algorithm>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "casedata/casefile/rename_journal.h"
#include "platform/file_moves.h"
#include "platform/ui_services.h"

namespace fs = std::filesystem;

namespace {

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// Items for a message, each once, in the order added.
class TItems {
public:
    void Add(const std::string& item)
    {
        if (seen.insert(item).second) items.push_back(item);
    }
    // The clients of a group's renames ("0012m").
    void AddClientsOf(const TJournalGroup& group)
    {
        std::string last;
        for (const TJournalRename* r : group.Renames) {
            std::string client = JournalClientOf(r->From);
            if (client != last) Add(client);
            last = std::move(client);
        }
    }
    void Add(const std::vector<std::string>& more)
    {
        for (const std::string& item : more) Add(item);
    }
    bool Empty() const { return items.empty(); }
    const std::vector<std::string>& Items() const { return items; }
    std::string Text() const { return ShortListText(items); }

private:
    std::vector<std::string> items;
    std::unordered_set<std::string> seen{64};
};

// What the start did with an interrupted run.
struct TSetRight {
    TItems RenamedBack;   // clients
    TItems NotBack;       // "x" in "y" (reason)
    TItems Unclear;       // files that are not the ones the run moved
    TItems UnclearByName; // files of renames without a stamp whose names do not fit
};

std::string KindWord(const TRenameJournal& journal)
{
    return journal.Kind == TRenameJournalKind::Renaming ? "eine Umbenennung" : "eine Konvertierung";
}

std::string SetRightText(const fs::path& folder, const TRenameJournal& journal, const TSetRight& done)
{
    std::string text = "Beim letzten Programmlauf wurde " + KindWord(journal) + " im Verzeichnis " +
                       Quoted(folder.string()) + " unterbrochen.";
    if (!done.RenamedBack.Empty())
        text += " Damit kein Klient halb umbenannt bleibt, stehen die Dateien der Klienten " + done.RenamedBack.Text() +
                " wieder unter ihren alten Namen.";
    if (!done.NotBack.Empty())
        text += " Nicht zurückbenannt werden konnten: " + done.NotBack.Text() + ". Bitte prüfen Sie diese Dateien.";
    if (!done.Unclear.Empty())
        text += " Nicht angerührt wurden die Dateien " + done.Unclear.Text() +
                ", weil sie nicht mehr die Dateien der unterbrochenen Umbenennung sind. Bitte prüfen Sie diese Dateien.";
    if (!done.UnclearByName.Empty())
        text += " Nicht angerührt wurden die Dateien " + done.UnclearByName.Text() + ": die Datei " +
                Quoted(RenameJournalName) +
                " stammt von einer älteren Version des Programms, die nur die Namen der Dateien festhielt, und "
                "diese Namen passen nicht genau zu den Dateien im Verzeichnis. Bitte prüfen Sie diese Dateien.";
    return text;
}

// The renames of a group without the lines of the files it rewrites under
// their own names; `rewritten` tells whether one of those was changed.
TJournalGroup RenamesOfGroup(const TListedFolder& disk, const TJournalGroup& group, bool& rewritten)
{
    TJournalGroup renames{group.Group, {}};
    for (const TJournalRename* r : group.Renames) {
        if (!IsRewriteLine(*r)) renames.Renames.push_back(r);
        else rewritten = rewritten || RewrittenSince(disk, *r);
    }
    return renames;
}

// What a conversion's left journal says of its clients: those that may be
// half converted (under new names in part or whole, or with files rewritten
// under their names), those not begun, and those a new run leaves out until
// the user has put their files under one set of names.
std::string ConversionLeftText(const TRenameJournal& journal, const std::vector<TJournalGroup>& groups,
                               const TListedFolder& disk)
{
    TItems renamed, rewritten, pending, held;
    for (const TJournalGroup& group : groups) {
        const auto end = journal.Ends.find(group.Group);
        if (end != journal.Ends.end() && end->second == TGroupEnd::Done) continue;
        const bool left = end != journal.Ends.end() && end->second == TGroupEnd::Left;
        const bool renames = std::any_of(group.Renames.begin(), group.Renames.end(),
                                         [](const TJournalRename* r) { return !IsRewriteLine(*r); });
        if (left && renames && JudgeLeftConversion(disk, group) == TLeftConversion::Held) held.AddClientsOf(group);
        else (!left ? pending : renames ? renamed : rewritten).AddClientsOf(group);
    }
    std::string text;
    if (!renamed.Empty())
        text += " Womöglich nicht vollständig konvertiert sind die Klienten " + renamed.Text() +
                "; ihre Dateien tragen zum Teil oder ganz die neuen Namen.";
    if (!rewritten.Empty())
        text += " Womöglich nur zum Teil umgeschrieben sind die Dateien der Klienten " + rewritten.Text() + ".";
    if (!pending.Empty()) text += " Nicht umbenannt und nicht konvertiert wurden die Klienten " + pending.Text() + ".";
    if (held.Empty()) return text + " Bitte führen Sie die Konvertierung erneut aus; danach wird die Datei entfernt.";
    return text + " Die Dateien der Klienten " + held.Text() +
           " stehen zum Teil unter den alten und zum Teil unter den neuen Namen und lassen sich nicht sicher "
           "zurückstellen; die Konvertierung lässt sie aus. Bitte stellen Sie die Dateien dieser Klienten von Hand "
           "wieder unter ihre alten Namen und führen Sie danach die Konvertierung erneut aus. Die Datei bleibt, "
           "solange ein Klient darin noch richtigzustellen ist.";
}

// What a left journal still holds.
std::string LeftText(const fs::path& folder, const TRenameJournal& journal, const std::vector<TJournalGroup>& groups,
                     const TListedFolder& disk)
{
    const bool renaming = journal.Kind == TRenameJournalKind::Renaming;
    TItems pending, left, split;
    std::int32_t pendingRenames = 0;
    for (const TJournalGroup& group : groups) {
        const auto end = journal.Ends.find(group.Group);
        if (end != journal.Ends.end() && end->second == TGroupEnd::Done) continue;
        if (end != journal.Ends.end() && end->second == TGroupEnd::Left) {
            const std::vector<std::string> clients =
                renaming ? SplitClientsOf(disk, journal, group) : std::vector<std::string>();
            if (clients.empty()) left.AddClientsOf(group);
            else split.Add(clients);
            continue;
        }
        pending.AddClientsOf(group);
        pendingRenames += static_cast<std::int32_t>(group.Renames.size());
    }
    std::string text = "Im Verzeichnis " + Quoted(folder.string()) + " liegt die Datei " + Quoted(RenameJournalName) +
                       " zu einer " + (journal.Kind == TRenameJournalKind::Renaming ? "Umbenennung" : "Konvertierung") +
                       ", die nicht zu Ende geführt wurde.";
    if (renaming) {
        if (!pending.Empty())
            text += (pendingRenames == 1 ? std::string(" Ausstehend ist 1 Umbenennung")
                                         : " Ausstehend sind " + std::to_string(pendingRenames) + " Umbenennungen") +
                    " der Klienten " +
                    pending.Text() + ". Das Werkzeug \"Umbenennen\" setzt sie mit den damals geplanten Nummern fort" +
                    (split.Empty() ? "." : ", sobald kein Klient mehr geteilt ist.");
        else if (left.Empty() && split.Empty())
            text += " Alle ihre Umbenennungen sind ausgeführt; das Werkzeug \"Umbenennen\" schließt sie ab.";
        if (!left.Empty())
            text += " Nicht vollständig zurückgenommen wurden die Umbenennungen der Klienten " + left.Text() +
                    "; bitte prüfen Sie deren Dateien.";
        if (!split.Empty())
            text += " " + SplitClientsMessage(split.Items()) +
                    " Bis dahin benennt das Werkzeug \"Umbenennen\" nichts um.";
    } else {
        text += ConversionLeftText(journal, groups, disk);
    }
    return text + " Beim Programmstart wird nichts mehr umbenannt.";
}

} // namespace

std::vector<TJournalGroup> JournalGroups(const TRenameJournal& journal)
{
    std::vector<TJournalGroup> groups;
    std::unordered_map<std::int32_t, std::size_t> at;
    std::size_t last = 0;
    for (const TJournalRename& r : journal.Renames) {
        // A run writes the renames of a group one after the other.
        if (groups.empty() || groups[last].Group != r.Group) {
            const auto [it, added] = at.try_emplace(r.Group, groups.size());
            if (added) groups.push_back({r.Group, {}});
            last = it->second;
        }
        groups[last].Renames.push_back(&r);
    }
    return groups;
}

std::string ShortListText(const std::vector<std::string>& items)
{
    constexpr std::size_t shown = 10;
    std::string text;
    for (std::size_t k = 0; k < items.size() && k < shown; ++k) text += (k == 0 ? "" : ", ") + items[k];
    if (items.size() > shown) text += " und " + std::to_string(items.size() - shown) + " weitere";
    return text;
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
    bool ok = true;
    std::string message;
    const std::vector<TJournalGroup> groups = JournalGroups(journal);
    TListedFolder disk(folder);
    if (!journal.Ended) {
        // The run stopped in the middle: only a group that has no mark can be
        // half done, and only the files the run moved are moved back.
        TSetRight done;
        std::string marks;
        const auto mark = [&](std::int32_t group, TGroupEnd end) {
            journal.Ends[group] = end;
            marks += RenameJournalMark(group, end);
        };
        std::vector<TRenameState> states;
        for (const TJournalGroup& lines : groups) {
            if (journal.Ends.count(lines.Group)) continue;
            bool rewritten = false;
            const TJournalGroup group = RenamesOfGroup(disk, lines, rewritten);
            states.clear();
            for (const TJournalRename* r : group.Renames) states.push_back(RenameStateOnDisk(disk, *r));
            const auto count = [&](TRenameState s) { return std::count(states.begin(), states.end(), s); };
            const auto doneCount = count(TRenameState::Done);
            const auto unclearCount = count(TRenameState::Unclear);
            // Not begun (a name without any file has nothing to set right),
            // unless a file it rewrites under its name was changed: then it
            // may be half done.
            if (doneCount == 0 && unclearCount == 0) {
                if (rewritten) mark(group.Group, TGroupEnd::Left);
                continue;
            }
            if (unclearCount > 0) {
                for (std::size_t k = 0; k < states.size(); ++k) {
                    if (states[k] != TRenameState::Unclear) continue;
                    const TJournalRename& r = *group.Renames[k];
                    (r.Moved.Known ? done.Unclear : done.UnclearByName).Add(Quoted(r.From) + " / " + Quoted(r.To));
                }
                mark(group.Group, TGroupEnd::Left);
                ok = false;
                continue;
            }
            if (doneCount + count(TRenameState::Missing) == static_cast<std::ptrdiff_t>(states.size())) {
                // Wholly renamed: the client stands under its new names.  A
                // conversion may have stopped before the client's files were
                // rewritten; its names stay as they are, and a new run of the
                // conversion sets the client right (JudgeLeftConversion).
                mark(group.Group, journal.Kind == TRenameJournalKind::Renaming ? TGroupEnd::Done : TGroupEnd::Left);
                continue;
            }
            bool whole = true;
            for (std::size_t k = states.size(); k-- > 0;) {
                if (states[k] != TRenameState::Done) continue;
                const TJournalRename& r = *group.Renames[k];
                std::string reason;
                const fs::path now = disk.File(r.To);
                if (disk.Move(r.To, r.From, reason)) continue;
                whole = false;
                done.NotBack.Add(Quoted(now.filename().string()) + " in " + Quoted(r.From) + " (" + reason + ")");
                if (failed) failed->push_back(now.filename().string());
            }
            if (whole) done.RenamedBack.AddClientsOf(group);
            mark(group.Group, whole ? TGroupEnd::Undone : TGroupEnd::Left);
            ok = ok && whole;
        }
        if (!done.RenamedBack.Empty() || !done.NotBack.Empty()) {
            std::error_code ec;
            zv::SyncFolder(folder, ec);
        }
        // The marks go into the journal (written anew when the crash cut its
        // last line).  When they cannot be written, the next start looks
        // again and finds nothing more to move.
        journal.Ended = true;
        MarkRenameJournal(folder, marks + RenameJournalEndMark());
        message = SetRightText(folder, journal, done) + " ";
    }
    zv::ShowMessage(message + LeftText(folder, journal, groups, disk));
    return ok;
}
