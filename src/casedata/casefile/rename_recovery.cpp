// The start's look at a rename journal: setting an interrupted run right and
// telling the user what a journal left in the case folder holds.
#include <algorithm>
#include <set>
#include <system_error>

#include "casedata/casefile/rename_journal.h"
#include "platform/atomic_file.h"
#include "platform/file_moves.h"
#include "platform/ui_services.h"

namespace fs = std::filesystem;

namespace {

// The clients of a group's renames, each once ("0012m, 0012w").
std::vector<std::string> ClientsOf(const TJournalGroup& group)
{
    std::vector<std::string> clients;
    for (const TJournalRename* r : group.Renames) {
        const std::string client = JournalClientOf(r->From);
        if (std::find(clients.begin(), clients.end(), client) == clients.end()) clients.push_back(client);
    }
    return clients;
}

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

void Append(std::vector<std::string>& to, const std::vector<std::string>& items)
{
    for (const std::string& item : items)
        if (std::find(to.begin(), to.end(), item) == to.end()) to.push_back(item);
}

// What the start did with an interrupted run.
struct TSetRight {
    std::vector<std::string> RenamedBack;   // clients
    std::vector<std::string> NotBack;       // "x" -> "y" (reason)
    std::vector<std::string> Unclear;       // files that are not the ones the run moved
};

std::string KindWord(const TRenameJournal& journal)
{
    return journal.Kind == TRenameJournalKind::Renaming ? "eine Umbenennung" : "eine Konvertierung";
}

std::string SetRightText(const fs::path& folder, const TRenameJournal& journal, const TSetRight& done)
{
    std::string text = "Beim letzten Programmlauf wurde " + KindWord(journal) + " im Verzeichnis " +
                       Quoted(folder.string()) + " unterbrochen.";
    if (!done.RenamedBack.empty())
        text += " Damit kein Klient halb umbenannt bleibt, stehen die Dateien der Klienten " +
                ShortListText(done.RenamedBack) + " wieder unter ihren alten Namen.";
    if (!done.NotBack.empty())
        text += " Nicht zurückbenannt werden konnten: " + ShortListText(done.NotBack) + ". Bitte prüfen Sie diese Dateien.";
    if (!done.Unclear.empty())
        text += " Nicht angerührt wurden die Dateien " + ShortListText(done.Unclear) +
                ", weil sie nicht mehr die Dateien der unterbrochenen Umbenennung sind. Bitte prüfen Sie diese Dateien.";
    return text;
}

// What a left journal still holds.
std::string LeftText(const fs::path& folder, const TRenameJournal& journal)
{
    std::vector<std::string> pending, left;
    std::int32_t pendingRenames = 0;
    for (const TJournalGroup& group : JournalGroups(journal)) {
        const auto end = journal.Ends.find(group.Group);
        if (end != journal.Ends.end() && end->second == TGroupEnd::Done) continue;
        if (end != journal.Ends.end() && end->second == TGroupEnd::Left) {
            Append(left, ClientsOf(group));
            continue;
        }
        Append(pending, ClientsOf(group));
        pendingRenames += static_cast<std::int32_t>(group.Renames.size());
    }
    std::string text = "Im Verzeichnis " + Quoted(folder.string()) + " liegt die Datei " + Quoted(RenameJournalName) +
                       " zu einer " + (journal.Kind == TRenameJournalKind::Renaming ? "Umbenennung" : "Konvertierung") +
                       ", die nicht zu Ende geführt wurde.";
    if (journal.Kind == TRenameJournalKind::Renaming) {
        if (!pending.empty())
            text += " Ausstehend sind " + std::to_string(pendingRenames) + " Umbenennungen der Klienten " +
                    ShortListText(pending) +
                    ". Das Werkzeug \"Umbenennen\" setzt sie mit den damals geplanten Nummern fort.";
        else
            text += " Alle ihre Umbenennungen sind ausgeführt; das Werkzeug \"Umbenennen\" schließt sie ab.";
        if (!left.empty())
            text += " Nicht vollständig zurückgenommen wurden die Umbenennungen der Klienten " + ShortListText(left) +
                    "; bitte prüfen Sie deren Dateien.";
    } else {
        if (!left.empty())
            text += " Womöglich nicht vollständig konvertiert sind die Klienten " + ShortListText(left) +
                    "; ihre Dateien tragen zum Teil oder ganz die neuen Namen.";
        if (!pending.empty())
            text += " Nicht umbenannt und nicht konvertiert wurden die Klienten " + ShortListText(pending) + ".";
        text += " Bitte führen Sie die Konvertierung erneut aus; danach wird die Datei entfernt.";
    }
    return text + " Beim Programmstart wird nichts mehr umbenannt.";
}

} // namespace

std::vector<TJournalGroup> JournalGroups(const TRenameJournal& journal)
{
    std::vector<TJournalGroup> groups;
    std::map<std::int32_t, std::size_t> at;
    for (const TJournalRename& r : journal.Renames) {
        const auto [it, added] = at.try_emplace(r.Group, groups.size());
        if (added) groups.push_back({r.Group, {}});
        groups[it->second].Renames.push_back(&r);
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
    if (!journal.Ended) {
        // The run stopped in the middle: only a group that has no mark can be
        // half done, and only the files the run moved are moved back.
        TListedFolder disk(folder);
        TSetRight done;
        const auto mark = [&](std::int32_t group, TGroupEnd end) { journal.Ends[group] = end; };
        for (const TJournalGroup& group : JournalGroups(journal)) {
            if (journal.Ends.count(group.Group)) continue;
            std::vector<TRenameState> states;
            for (const TJournalRename* r : group.Renames) states.push_back(RenameStateOnDisk(disk, *r));
            const auto count = [&](TRenameState s) { return std::count(states.begin(), states.end(), s); };
            const auto doneCount = count(TRenameState::Done);
            const auto unclearCount = count(TRenameState::Unclear);
            if (doneCount == 0 && unclearCount == 0) continue;   // not begun
            if (unclearCount > 0) {
                for (std::size_t k = 0; k < states.size(); ++k)
                    if (states[k] == TRenameState::Unclear)
                        done.Unclear.push_back(Quoted(group.Renames[k]->From) + " / " + Quoted(group.Renames[k]->To));
                mark(group.Group, TGroupEnd::Left);
                ok = false;
                continue;
            }
            if (doneCount == static_cast<std::ptrdiff_t>(states.size())) {
                // Wholly renamed: the client stands under its new names.  A
                // conversion may have stopped before the client's files were
                // rewritten; its names stay as they are, as a new run of the
                // conversion plans from them.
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
                done.NotBack.push_back(Quoted(now.filename().string()) + " in " + Quoted(r.From) + " (" + reason + ")");
                if (failed) failed->push_back(now.filename().string());
            }
            if (whole) Append(done.RenamedBack, ClientsOf(group));
            mark(group.Group, whole ? TGroupEnd::Undone : TGroupEnd::Left);
            ok = ok && whole;
        }
        std::error_code ec;
        zv::SyncFolder(folder, ec);
        // Written anew rather than appended to: a mark the crash cut off
        // is gone then.  When it cannot be written, the next start looks
        // again and finds nothing more to move.
        journal.Ended = true;
        zv::WriteFileAtomically(folder / RenameJournalName, RenameJournalText(journal));
        message = SetRightText(folder, journal, done) + " ";
    }
    zv::ShowMessage(message + LeftText(folder, journal));
    return ok;
}
