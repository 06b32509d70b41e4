#include "lists/batch_changes.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <optional>
#include <set>
#include <system_error>

#include "casedata/casefile/case_folder.h"
#include "casedata/model/helpers.h"
#include "casedata/model/run_state.h"
#include "lists/batch_tools.h"
#include "platform/atomic_file.h"
#include "platform/file_moves.h"
#include "platform/ui_services.h"

namespace fs = std::filesystem;

fs::path BatchCaseFolder() { return CurrentFolder.empty() ? fs::path(".") : CurrentFolder; }

namespace {

fs::path InFolder(const std::string& name) { return BatchCaseFolder() / name; }

std::string ReasonOf(const std::error_code& error)
{
    if (error.value() == EEXIST) return "eine Datei dieses Namens ist bereits vorhanden";
    return "Fehlernummer " + std::to_string(error.value());
}

// Why a file cannot be placed under a name that is taken: by a folder, or
// by a file.
bool IsFolder(const fs::path& file)
{
    std::error_code ec;
    return fs::is_directory(fs::symlink_status(file, ec));
}

std::string TakenReason(const fs::path& file)
{
    return IsFolder(file) ? "unter dem Namen steht ein Ordner" : "eine Datei dieses Namens ist bereits vorhanden";
}

// What a file held before a change replaced it, so that the change can be
// taken back: no bytes when there was no file.
using TEarlierBytes = std::optional<std::string>;

// Makes one change; false and the reason when it could not be made.  With
// `earlier`, a change that replaces a file keeps the file's bytes there
// first (and is not made when they cannot be read).
bool Make(TPlannedChange& change, TListedFolder& disk, TEarlierBytes* earlier, std::string& reason)
{
    if (change.Build && !change.Build(change.Content, reason)) return false;
    const auto keepEarlier = [&](const fs::path& file) {
        if (!earlier) return true;
        std::error_code ec;
        const bool there = fs::exists(file, ec);
        // A file that cannot be looked at is never taken for no file: the
        // undo would remove it.
        if (ec) {
            reason = "es lässt sich nicht prüfen, ob die Datei vorhanden ist (" + ReasonOf(ec) + ")";
            return false;
        }
        if (!there) return true;
        *earlier = zv::ReadFileBytes(file);
        if (!*earlier) reason = "die bisherige Datei kann nicht gelesen werden";
        return earlier->has_value();
    };
    switch (change.Kind) {
    case TChangeKind::Rewrite: {
        const fs::path target = disk.File(change.Name);
        std::error_code ec;
        const fs::file_status status = target.empty() ? fs::file_status() : fs::status(target, ec);
        const bool there = fs::is_regular_file(status);
        if (ec && status.type() != fs::file_type::not_found) {
            reason = "es lässt sich nicht prüfen, ob die Datei vorhanden ist (" + ReasonOf(ec) + ")";
            return false;
        }
        if (!there) {
            reason = NoFileReason(InFolder(change.Name));
            return false;
        }
        if (earlier) {
            *earlier = zv::ReadFileBytes(target);
            if (!*earlier) {
                reason = "die bisherige Datei kann nicht gelesen werden";
                return false;
            }
        }
        // A file the user made read-only is not replaced.
        const zv::WriteResult result = zv::WriteFileAtomicallyUnlessProtected(target, change.Content);
        reason = zv::WriteFailureReason(result);
        disk.Written(target.filename().string());
        return result.Ok();
    }
    case TChangeKind::Copy: {
        if (!keepEarlier(InFolder(change.Name))) return false;
        const zv::WriteResult result = zv::WriteFileAtomicallyUnlessProtected(InFolder(change.Name), change.Content);
        reason = zv::WriteFailureReason(result);
        disk.Written(change.Name);
        return result.Ok();
    }
    case TChangeKind::NewFile: {
        if (!disk.File(change.Name).empty()) {
            reason = TakenReason(InFolder(change.Name));
            return false;
        }
        // Written in full under a temporary name, then moved into place
        // without ever replacing a file; a crash leaves only the temporary
        // file, which the next start removes.
        const fs::path target = InFolder(change.Name);
        const fs::path temporary = zv::TemporaryPathFor(target);
        const zv::WriteResult result = zv::WriteFileAtomically(temporary, change.Content);
        if (!result) {
            reason = zv::WriteFailureReason(result);
            return false;
        }
        std::error_code ec;
        if (zv::MoveFileNoReplace(temporary, target, ec)) {
            disk.Written(change.Name);
            return true;
        }
        reason = ec.value() == EEXIST ? TakenReason(target) : ReasonOf(ec);
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    case TChangeKind::Rename: {
        if (disk.File(change.Name).empty()) {
            reason = NoFileReason(InFolder(change.Name));
            return false;
        }
        if (!disk.File(change.NewName).empty()) {
            reason = "eine Datei namens \"" + change.NewName + "\" ist bereits vorhanden";
            return false;
        }
        return disk.Move(change.Name, change.NewName, reason);
    }
    }
    return false;
}

// Whether a file still holds what a change wrote; false and the reason when
// it does not or cannot be read.
bool StillAsWritten(const fs::path& file, const std::string& written, std::string& reason)
{
    const std::optional<std::string> now = zv::ReadFileBytes(file);
    if (!now) reason = "die Datei kann nicht gelesen werden";
    else if (*now != written) reason = "die Datei wurde seitdem geändert";
    return now && *now == written;
}

// Takes one change back: a rename renamed back, a replaced file given its
// earlier bytes again, a file the change made removed.  Only a file that
// still holds what the change left there is touched (a rename's file its
// stamp, a written file its bytes): a file another program saved since is
// left as it is.  False and the reason when the change stays.
bool Undo(const TPlannedChange& change, const TEarlierBytes& earlier, TListedFolder& disk, std::string& reason)
{
    switch (change.Kind) {
    case TChangeKind::Rename: {
        TFileStamp listed;
        const fs::path now = disk.File(change.NewName, &listed);
        if (now.empty()) {
            reason = NoFileReason(InFolder(change.NewName));
            return false;
        }
        if (FileStampOf(now) != listed) {
            reason = "die Datei wurde seitdem geändert";
            return false;
        }
        return disk.Move(change.NewName, change.Name, reason);
    }
    case TChangeKind::Rewrite:
    case TChangeKind::Copy: {
        const fs::path target = change.Kind == TChangeKind::Rewrite ? disk.File(change.Name) : InFolder(change.Name);
        if (target.empty()) {
            reason = NoFileReason(InFolder(change.Name));
            return false;
        }
        if (!StillAsWritten(target, change.Content, reason)) return false;
        if (!earlier && change.Kind == TChangeKind::Rewrite) {
            reason = "ihr bisheriger Inhalt ist nicht bekannt";   // a case file is never removed
            return false;
        }
        if (!earlier) break;   // a copy where there was none: removed below
        const zv::WriteResult result = zv::WriteFileAtomically(target, *earlier);
        disk.Written(target.filename().string());
        reason = zv::WriteFailureReason(result);
        return result.Ok();
    }
    case TChangeKind::NewFile:
        if (!StillAsWritten(InFolder(change.Name), change.Content, reason)) return false;
        break;
    }
    std::error_code ec;
    if (!fs::remove(InFolder(change.Name), ec)) {
        reason = ec ? ReasonOf(ec) : NoFileReason(InFolder(change.Name));
        return false;
    }
    disk.Removed(change.Name);
    return true;
}

// The file each change of a group works on, as a number: a rename and the
// changes of its file before and after it work on one file.
std::vector<std::size_t> FilesOfChanges(const std::vector<TPlannedChange>& changes, std::size_t groupStart,
                                        std::size_t end)
{
    std::map<std::string, std::size_t> byName;   // the name in lower case a file has at that point
    std::vector<std::size_t> files;
    for (std::size_t k = groupStart; k < end; ++k) {
        const TPlannedChange& c = changes[k];
        const auto [at, added] = byName.try_emplace(LowerAscii(c.Name), k);
        files.push_back(at->second);
        if (c.Kind == TChangeKind::Rename) {
            const std::size_t file = at->second;
            byName.erase(at);
            byName[LowerAscii(c.NewName)] = file;
        }
    }
    return files;
}

// Takes the changes of the failed change's group made so far back, the last
// first.  A file is taken back whole or left whole: when one of its changes
// stays, its earlier changes stay too, so that its name and its content
// belong together (a rewritten file is never renamed back, nor a renamed
// file given back its earlier content under the new name); a file whose old
// name is taken is left before anything of it is taken back.  False when a
// file stays (its changes marked done, its name as it stands now and why in
// `left`).
bool UndoGroup(std::vector<TPlannedChange>& changes, std::size_t failed,
               const std::vector<TEarlierBytes>& earlier, std::size_t groupStart, TListedFolder& disk,
               std::int32_t& done, std::vector<std::string>& left)
{
    const std::vector<std::size_t> fileOf = FilesOfChanges(changes, groupStart, failed);
    std::map<std::size_t, std::string> stays;   // file -> why
    for (std::size_t k = groupStart; k < failed; ++k) {
        const TPlannedChange& c = changes[k];
        if (c.Kind != TChangeKind::Rename || c.State != TChangeState::Done) continue;
        std::error_code ec;
        const fs::path old = InFolder(c.Name);
        if (fs::exists(fs::symlink_status(old, ec)))
            stays.try_emplace(fileOf[k - groupStart], "unter dem alten Namen \"" + c.Name + "\" steht jetzt " +
                                                          (IsFolder(old) ? "ein Ordner" : "eine andere Datei"));
    }
    std::set<std::size_t> named;
    bool whole = true;
    for (std::size_t k = failed; k-- > groupStart;) {
        TPlannedChange& c = changes[k];
        if (c.State != TChangeState::Done) continue;
        const std::size_t file = fileOf[k - groupStart];
        std::string reason;
        const auto stay = stays.find(file);
        if (stay == stays.end() && Undo(c, earlier[k - groupStart], disk, reason)) {
            c.State = TChangeState::Undone;
            --done;
            continue;
        }
        if (stay != stays.end()) reason = stay->second;
        else stays.emplace(file, reason);
        c.State = TChangeState::UndoFailed;
        whole = false;
        // Named once, as it stands now: its latest change made.
        if (named.insert(file).second)
            left.push_back("\"" + (c.Kind == TChangeKind::Rename ? c.NewName : c.Name) + "\" (" + reason + ")");
    }
    return whole;
}

std::string FailureMessage(const TPlannedChange& change, const std::string& reason, std::int32_t files,
                           std::int32_t total, bool undone, const std::vector<std::string>& left)
{
    std::string message = change.Name + ": Die Änderung ist nicht möglich (" + reason +
                          "). Der Lauf wurde abgebrochen; geändert wurden " + std::to_string(files) + " von " +
                          std::to_string(total) + " Dateien, die übrigen Dateien sind unverändert.";
    if (undone) message += " Die schon ausgeführten Änderungen derselben Gruppe wurden zurückgenommen.";
    if (!left.empty()) {
        message += " Nicht zurückgenommen werden konnten die Änderungen an";
        for (std::size_t k = 0; k < left.size(); ++k) message += (k == 0 ? " " : ", ") + left[k];
        message += "; bitte prüfen Sie diese Dateien.";
    }
    return message;
}

} // namespace

TPlannedChange& TBatchPlan::Add(TChangeKind kind, const std::string& name)
{
    TPlannedChange& c = changes.emplace_back();
    c.Kind = kind;
    c.Name = name;
    c.Group = group;
    return c;
}

void TBatchPlan::Rewrite(const std::string& name, std::string content, const std::string& note)
{
    TPlannedChange& c = Add(TChangeKind::Rewrite, name);
    c.Content = std::move(content);
    c.Note = note;
}

void TBatchPlan::NewFile(const std::string& name, std::string content, const std::string& note)
{
    TPlannedChange& c = Add(TChangeKind::NewFile, name);
    c.Content = std::move(content);
    c.Note = note;
}

void TBatchPlan::Rename(const std::string& from, const std::string& to) { Add(TChangeKind::Rename, from).NewName = to; }

void TBatchPlan::Copy(const std::string& name, std::string content)
{
    Add(TChangeKind::Copy, name).Content = std::move(content);
}

void TBatchPlan::Copy(const std::string& name, std::function<bool(std::string&, std::string&)> build)
{
    Add(TChangeKind::Copy, name).Build = std::move(build);
}

namespace {

// While a group's bytes are built again: the readers' messages were shown
// when the run planned, and the bar is the run's.
class TRebuildUi final : public zv::ForwardingUiServices {
public:
    void ShowMessage(const std::string&) override {}
    void SetProgress(int, int) override {}
    void ProcessPendingEvents() override {}
};

bool SameChange(const TPlannedChange& a, const TPlannedChange& b)
{
    return a.Kind == b.Kind && a.Name == b.Name && a.NewName == b.NewName;
}

} // namespace

void TBatchPlan::BuildWhenApplied(std::size_t first, std::function<void(TBatchPlan&)> rebuild)
{
    if (first >= changes.size()) return;
    for (std::size_t k = first; k < changes.size(); ++k) std::string().swap(changes[k].Content);
    const std::size_t count = changes.size() - first;
    changes[first].Build = [this, first, count, rebuild = std::move(rebuild)](std::string& content,
                                                                            std::string& reason) {
        TBatchPlan again;
        {
            const TRebuildUi quiet;
            rebuild(again);
        }
        std::vector<TPlannedChange>& made = again.Changes();
        bool same = !again.Refused() && made.size() == count;
        for (std::size_t k = 0; same && k < count; ++k) same = SameChange(made[k], changes[first + k]);
        if (!same) {
            reason = again.Refused() ? "die Dateien des Klienten lassen sich nicht mehr lesen"
                                     : "die Dateien des Klienten wurden seit der Planung geändert";
            return false;
        }
        for (std::size_t k = 1; k < count; ++k) changes[first + k].Content = std::move(made[k].Content);
        content = std::move(made[0].Content);
        return true;
    };
}

std::int32_t TBatchPlan::RenameCount() const
{
    return static_cast<std::int32_t>(std::count_if(changes.begin(), changes.end(),
                                                   [](const TPlannedChange& c) { return c.Kind == TChangeKind::Rename; }));
}

TPlannedFolder::TPlannedFolder(const std::string& mask)
{
    for (const auto& path : FindCaseFiles(mask)) names.push_back(path.filename().string());
}

void TPlannedFolder::Renamed(const std::string& from, const std::string& to)
{
    for (std::string& name : names)
        if (LowerAscii(name) == LowerAscii(from)) name = to;
}

void TPlannedFolder::Added(const std::string& name) { names.push_back(name); }

std::vector<std::string> TPlannedFolder::Matching(const std::string& mask) const
{
    std::vector<std::string> found;
    for (const std::string& name : names)
        if (MatchesMask(name, mask)) found.push_back(name);
    std::sort(found.begin(), found.end());
    return found;
}

bool CheckBatchPlan(const TBatchPlan& plan)
{
    if (plan.Refused()) {
        zv::ShowMessage(plan.Refusal());
        return false;
    }
    std::set<std::string> existing;
    for (const auto& path : FindMatchingFiles(CurrentFolder, "*")) existing.insert(LowerAscii(path.filename().string()));
    std::set<std::string> planned;
    for (const TPlannedChange& change : plan.Changes()) {
        if (change.Kind == TChangeKind::Rewrite) continue;
        const std::string& target = change.Kind == TChangeKind::Rename ? change.NewName : change.Name;
        const std::string key = LowerAscii(target);
        if (change.Kind != TChangeKind::Copy && existing.count(key)) {
            zv::ShowMessage("Die Datei \"" + target +
                            "\" ist im Verzeichnis schon vorhanden. Damit keine Datei ersetzt wird, wurde nichts "
                            "geändert!");
            return false;
        }
        if (!planned.insert(key).second) {
            zv::ShowMessage("Zwei geplante Dateien hätten denselben Namen \"" + target +
                            "\". Es wurde nichts geändert!");
            return false;
        }
    }
    return true;
}

std::vector<std::string> BatchPlanLines(const TBatchPlan& plan)
{
    const bool applied = std::any_of(plan.Changes().begin(), plan.Changes().end(),
                                     [](const TPlannedChange& c) { return c.State != TChangeState::Planned; });
    std::vector<std::string> lines;
    for (const TPlannedChange& c : plan.Changes()) {
        std::string line;
        switch (c.Kind) {
        case TChangeKind::Rename: line = c.Name + " -> " + c.NewName; break;
        case TChangeKind::Rewrite: line = c.Name + ": überschrieben"; break;
        case TChangeKind::NewFile: line = c.Name + ": neu"; break;
        case TChangeKind::Copy: line = c.Name + ": Kopie"; break;
        }
        if (!c.Note.empty()) line += ", " + c.Note;
        if (applied) {
            switch (c.State) {
            case TChangeState::Done: line += " - erledigt"; break;
            case TChangeState::Failed: line += " - fehlgeschlagen"; break;
            case TChangeState::Undone: line += " - zurückgenommen"; break;
            case TChangeState::UndoFailed: line += " - erledigt, nicht zurückgenommen"; break;
            case TChangeState::Planned: line += " - nicht ausgeführt"; break;
            }
        }
        lines.push_back(line);
    }
    for (const std::string& remark : plan.Remarks()) lines.push_back(remark);
    return lines;
}

void ShowBatchPlan(const TBatchPlan& plan, const std::string& heading)
{
    std::string text = heading;
    for (const std::string& line : BatchPlanLines(plan)) text += "\n" + line;
    SetBatchResults(text);
    ShowBatchToolState();
}

TBatchChangeHooks& BatchChangeHooks()
{
    static TBatchChangeHooks hooks;
    return hooks;
}

namespace {

// The journal's mark of a group that ended, made once its renames are on
// the disk (a mark never stands for renames a crash may still lose), with
// the marks that follow it (`more`) in the same append.
void MarkGroupEnd(const fs::path& folder, std::int32_t group, TGroupEnd end, const std::string& more = {})
{
    std::error_code ec;
    zv::SyncFolder(folder, ec);
    MarkRenameJournal(folder, RenameJournalMark(group, end) + more);
}

// The files the changes made (and not taken back) leave changed, each once:
// a file renamed and rewritten is one file.  With `planned`, the files
// every change of the plan would change.
std::int32_t FilesChanged(const std::vector<TPlannedChange>& changes, bool planned = false)
{
    std::set<std::string> files;
    for (const TPlannedChange& c : changes) {
        if (!planned && c.State != TChangeState::Done && c.State != TChangeState::UndoFailed) continue;
        if (c.Kind == TChangeKind::Rename) files.erase(LowerAscii(c.Name));
        files.insert(LowerAscii(c.Kind == TChangeKind::Rename ? c.NewName : c.Name));
    }
    return static_cast<std::int32_t>(files.size());
}

// The journal of a run that renames: every group of the run, its renames
// and the case files it rewrites under their own names (a line naming the
// file twice), so that after a crash the start can tell every client the
// run may have left half done.
TRenameJournal JournalOfPlan(const std::vector<TPlannedChange>& changes, TRenameJournalKind kind)
{
    TRenameJournal journal;
    journal.Kind = kind;
    std::set<std::string> named;   // group and file, in lower case
    for (const TPlannedChange& c : changes) {
        const std::string key = std::to_string(c.Group) + "$" + LowerAscii(c.Name);
        if (c.Kind == TChangeKind::Rename) {
            journal.Renames.push_back(TJournalRename{c.Group, c.Name, c.NewName, {}});
            named.insert(key);
            named.insert(std::to_string(c.Group) + "$" + LowerAscii(c.NewName));
        } else if (c.Kind == TChangeKind::Rewrite && named.insert(key).second) {
            journal.Renames.push_back(TJournalRename{c.Group, c.Name, c.Name, {}});
        }
    }
    return journal;
}

// The groups an earlier run left to set right, numbered on from `after`
// (their old numbers may be the plan's), each marked as left.
void AddKeptGroups(TRenameJournal& journal, const TBatchPlan& plan, std::int32_t after)
{
    std::map<std::int32_t, std::int32_t> number;   // old group -> new
    for (const TJournalRename& kept : plan.Earlier.Kept) {
        const auto [at, added] = number.try_emplace(kept.Group, after + 1);
        if (added) ++after;
        TJournalRename line = kept;
        line.Group = at->second;
        journal.Renames.push_back(std::move(line));
        journal.Ends[at->second] = TGroupEnd::Left;
    }
}

} // namespace

void SettleJournal(const TBatchPlan& plan, TRenameJournalKind kind)
{
    const fs::path folder = BatchCaseFolder();
    if (plan.Earlier.Kept.empty()) {
        std::string error;
        if (!RemoveRenameJournal(folder, error)) zv::ShowMessage(error);
        return;
    }
    TRenameJournal kept;
    kept.Kind = kind;
    AddKeptGroups(kept, plan, 0);
    kept.Ended = true;
    std::string error;
    if (!WriteRenameJournal(folder, kept, error)) zv::ShowMessage(error);
}

TApplyResult ApplyBatchPlan(TBatchPlan& plan, TRenameJournalKind journalKind,
                            const std::function<void(std::int32_t, std::int32_t)>& progress)
{
    TApplyResult result;
    std::vector<TPlannedChange>& changes = plan.Changes();
    const fs::path folder = BatchCaseFolder();
    TListedFolder disk(folder);
    const bool journalled = plan.RenameCount() > 0;
    std::set<std::int32_t> journalledGroups;
    if (journalled) {
        TRenameJournal journal = JournalOfPlan(changes, journalKind);
        for (const TJournalRename& r : journal.Renames) journalledGroups.insert(r.Group);
        AddKeptGroups(journal, plan, plan.CurrentGroup());
        std::string error;
        if (!WriteRenameJournal(folder, journal, error, &disk)) {
            zv::ShowMessage(error + " Es wurde nichts geändert!");
            result.Ok = false;
            return result;
        }
    }
    const auto total = static_cast<std::int32_t>(changes.size());
    // The listings that the groups' builds make come from one snapshot of
    // the folder as the run found it: a group's build reads only the
    // group's own files, which no earlier group has touched.
    const CaseFolderSnapshot snapshot(folder);
    // The bytes that the group's changes replaced, while its later changes
    // may still fail; a change that ends its group needs none.
    std::vector<TEarlierBytes> earlier;
    std::size_t groupStart = 0;
    bool undoneWhole = true;
    for (std::size_t k = 0; k < changes.size(); ++k) {
        TPlannedChange& change = changes[k];
        if (k == 0 || change.Group != changes[k - 1].Group) {
            groupStart = k;
            earlier.clear();
        }
        const bool groupGoesOn = k + 1 < changes.size() && changes[k + 1].Group == change.Group;
        TEarlierBytes& before = earlier.emplace_back();
        std::string reason;
        if (!Make(change, disk, groupGoesOn ? &before : nullptr, reason)) {
            change.State = TChangeState::Failed;
            const std::int32_t madeInGroup = static_cast<std::int32_t>(k - groupStart);
            std::vector<std::string> left;
            undoneWhole = UndoGroup(changes, k, earlier, groupStart, disk, result.Done, left);
            result.Ok = false;
            if (journalledGroups.count(change.Group))
                MarkGroupEnd(folder, change.Group, undoneWhole ? TGroupEnd::Undone : TGroupEnd::Left,
                             RenameJournalEndMark());
            else if (journalled)
                MarkRenameJournal(folder, RenameJournalEndMark());
            zv::ShowMessage(FailureMessage(change, reason, FilesChanged(changes), FilesChanged(changes, true),
                                           undoneWhole && madeInGroup > 0, left));
            break;
        }
        change.State = TChangeState::Done;
        ++result.Done;
        if (!groupGoesOn) {
            // The group is done: what its changes wrote is no longer needed
            // for taking them back, so a run holds the bytes of one group.
            for (std::size_t g = groupStart; g <= k; ++g) std::string().swap(changes[g].Content);
            earlier.clear();
            if (journalledGroups.count(change.Group)) MarkGroupEnd(folder, change.Group, TGroupEnd::Done);
        }
        if (BatchChangeHooks().AfterChange) BatchChangeHooks().AfterChange(result.Done);
        if (progress) progress(static_cast<std::int32_t>(k + 1), total);
    }
    std::error_code ec;
    zv::SyncFolder(folder, ec);
    result.Files = FilesChanged(changes);
    // A finished run needs no journal, nor a conversion whose failed group
    // was wholly taken back.  After any other failure the journal stays,
    // marked as ended, so that the next starts tell the user and drive
    // nothing: the renaming tool resumes from it, and a conversion that
    // could not take its group back shows which client needs a look.
    const bool setRight = result.Ok || (journalKind == TRenameJournalKind::Conversion && undoneWhole);
    if (journalled && setRight) SettleJournal(plan, journalKind);
    return result;
}
