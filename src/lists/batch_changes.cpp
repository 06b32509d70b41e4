#include "lists/batch_changes.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <set>
#include <system_error>

#include "casedata/casefile/case_folder.h"
#include "casedata/model/run_state.h"
#include "lists/batch_tools.h"
#include "platform/atomic_file.h"
#include "platform/file_moves.h"
#include "platform/ui_services.h"

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The names of the case folder while a plan is applied, looked up on the
// disk itself (the apply runs without a folder snapshot) and kept in step
// with the changes made, so that a name that differs only in case is found
// without a pass over the folder per change.
class TDiskNames {
public:
    explicit TDiskNames(const fs::path& caseFolder) : folder(caseFolder)
    {
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code typeError;
            if (it->is_regular_file(typeError)) lower.insert(Lower(it->path().filename().string()));
        }
    }
    // The file as spelled on disk, or the empty path.
    fs::path Find(const std::string& name) const
    {
        std::error_code ec;
        if (fs::is_regular_file(folder / name, ec)) return folder / name;
        if (!lower.count(Lower(name))) return {};
        const std::string wanted = Lower(name);
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code typeError;
            if (it->is_regular_file(typeError) && Lower(it->path().filename().string()) == wanted) return it->path();
        }
        return {};
    }
    void Added(const std::string& name) { lower.insert(Lower(name)); }
    void Removed(const std::string& name) { lower.erase(Lower(name)); }

private:
    fs::path folder;
    std::set<std::string> lower;
};

fs::path CaseFolder() { return CurrentFolder.empty() ? fs::path(".") : CurrentFolder; }
fs::path InFolder(const std::string& name) { return CaseFolder() / name; }

std::string ReasonOf(const std::error_code& error)
{
    if (error.value() == EEXIST) return "eine Datei dieses Namens ist bereits vorhanden";
    return "Fehlernummer " + std::to_string(error.value());
}

// What a file held before a change replaced it, so that the change can be
// taken back: no bytes when there was no file.
using TEarlierBytes = std::optional<std::string>;

// Makes one change; false and the reason when it could not be made.  With
// `earlier`, a change that replaces a file keeps the file's bytes there
// first (and is not made when they cannot be read).
bool Make(TPlannedChange& change, TDiskNames& disk, TEarlierBytes* earlier, std::string& reason)
{
    if (change.Build && !change.Build(change.Content, reason)) return false;
    const auto keepEarlier = [&](const fs::path& file) {
        if (!earlier) return true;
        std::error_code ec;
        if (!fs::exists(file, ec)) return true;
        *earlier = zv::ReadFileBytes(file);
        if (!*earlier) reason = "die bisherige Datei kann nicht gelesen werden";
        return earlier->has_value();
    };
    switch (change.Kind) {
    case TChangeKind::Rewrite: {
        const fs::path target = disk.Find(change.Name);
        if (target.empty()) {
            reason = "die Datei ist nicht mehr vorhanden";
            return false;
        }
        if (!keepEarlier(target)) return false;
        const zv::WriteResult result = zv::WriteFileAtomically(target, change.Content);
        reason = zv::WriteFailureReason(result);
        return result.Ok();
    }
    case TChangeKind::Copy: {
        if (!keepEarlier(InFolder(change.Name))) return false;
        const zv::WriteResult result = zv::WriteFileAtomically(InFolder(change.Name), change.Content);
        reason = zv::WriteFailureReason(result);
        if (result) disk.Added(change.Name);
        return result.Ok();
    }
    case TChangeKind::NewFile: {
        if (!disk.Find(change.Name).empty()) {
            reason = "eine Datei dieses Namens ist bereits vorhanden";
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
            disk.Added(change.Name);
            return true;
        }
        reason = ReasonOf(ec);
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    case TChangeKind::Rename: {
        const fs::path from = disk.Find(change.Name);
        if (from.empty()) {
            reason = "die Datei ist nicht mehr vorhanden";
            return false;
        }
        if (!disk.Find(change.NewName).empty()) {
            reason = "eine Datei namens \"" + change.NewName + "\" ist bereits vorhanden";
            return false;
        }
        std::error_code ec;
        if (zv::MoveFileNoReplace(from, InFolder(change.NewName), ec)) {
            disk.Removed(from.filename().string());
            disk.Added(change.NewName);
            return true;
        }
        reason = ReasonOf(ec);
        return false;
    }
    }
    return false;
}

// Takes one change back: a rename renamed back, a replaced file given its
// earlier bytes again, a file the change made removed.
bool Undo(const TPlannedChange& change, const TEarlierBytes& earlier, TDiskNames& disk)
{
    std::error_code ec;
    switch (change.Kind) {
    case TChangeKind::Rename: {
        const fs::path now = disk.Find(change.NewName);
        if (now.empty() || !zv::MoveFileNoReplace(now, InFolder(change.Name), ec)) return false;
        disk.Removed(change.NewName);
        disk.Added(change.Name);
        return true;
    }
    case TChangeKind::Rewrite:
    case TChangeKind::Copy: {
        if (!earlier) break;   // a copy where there was none: removed below
        const fs::path target = change.Kind == TChangeKind::Rewrite ? disk.Find(change.Name) : InFolder(change.Name);
        return !target.empty() && zv::WriteFileAtomically(target, *earlier).Ok();
    }
    case TChangeKind::NewFile: break;
    }
    if (!fs::remove(InFolder(change.Name), ec)) return false;
    disk.Removed(change.Name);
    return true;
}

// Takes the changes of the failed change's group made so far back, the last
// first.  False when one of them could not be taken back (it stays marked
// done, its name in `left`).
bool UndoGroup(std::vector<TPlannedChange>& changes, std::size_t failed,
               const std::vector<TEarlierBytes>& earlier, std::size_t groupStart, TDiskNames& disk,
               std::int32_t& done, std::vector<std::string>& left)
{
    bool whole = true;
    for (std::size_t k = failed; k-- > groupStart;) {
        TPlannedChange& c = changes[k];
        if (c.State != TChangeState::Done) continue;
        if (Undo(c, earlier[k - groupStart], disk)) {
            c.State = TChangeState::Undone;
            --done;
        } else {
            c.State = TChangeState::UndoFailed;
            left.push_back(c.Kind == TChangeKind::Rename ? c.NewName : c.Name);
            whole = false;
        }
    }
    return whole;
}

std::string FailureMessage(const TPlannedChange& change, const std::string& reason, std::int32_t done,
                           std::int32_t total, bool undone, const std::vector<std::string>& left)
{
    std::string message = change.Name + ": Die Änderung ist nicht möglich (" + reason +
                          "). Der Lauf wurde abgebrochen; ausgeführt wurden " + std::to_string(done) + " von " +
                          std::to_string(total) + " Änderungen, die übrigen Dateien sind unverändert.";
    if (undone) message += " Die schon ausgeführten Änderungen derselben Gruppe wurden zurückgenommen.";
    if (!left.empty()) {
        message += " Nicht zurückgenommen werden konnten die Änderungen an";
        for (std::size_t k = 0; k < left.size(); ++k) message += (k == 0 ? " \"" : ", \"") + left[k] + "\"";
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

std::int32_t TBatchPlan::RenameCount() const
{
    return static_cast<std::int32_t>(std::count_if(changes.begin(), changes.end(),
                                                   [](const TPlannedChange& c) { return c.Kind == TChangeKind::Rename; }));
}

TPlannedFolder::TPlannedFolder()
{
    for (const auto& path : FindCaseFiles("*.ani")) names.push_back(path.filename().string());
}

void TPlannedFolder::Renamed(const std::string& from, const std::string& to)
{
    for (std::string& name : names)
        if (Lower(name) == Lower(from)) name = to;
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
    for (const auto& path : FindMatchingFiles(CurrentFolder, "*")) existing.insert(Lower(path.filename().string()));
    std::set<std::string> planned;
    for (const TPlannedChange& change : plan.Changes()) {
        if (change.Kind == TChangeKind::Rewrite) continue;
        const std::string& target = change.Kind == TChangeKind::Rename ? change.NewName : change.Name;
        const std::string key = Lower(target);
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

TApplyResult ApplyBatchPlan(TBatchPlan& plan, TRenameJournalKind journalKind,
                            const std::function<void(std::int32_t, std::int32_t)>& progress)
{
    TApplyResult result;
    std::vector<TPlannedChange>& changes = plan.Changes();
    const fs::path folder = CaseFolder();
    TDiskNames disk(folder);
    const bool journalled = plan.RenameCount() > 0;
    if (journalled) {
        TRenameJournal journal;
        journal.Kind = journalKind;
        for (const TPlannedChange& c : changes)
            if (c.Kind == TChangeKind::Rename) journal.Renames.push_back({c.Group, c.Name, c.NewName});
        std::string error;
        if (!WriteRenameJournal(folder, journal, error)) {
            zv::ShowMessage(error + " Es wurde nichts geändert!");
            result.Ok = false;
            return result;
        }
    }
    const auto total = static_cast<std::int32_t>(changes.size());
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
            zv::ShowMessage(FailureMessage(change, reason, result.Done, total, undoneWhole && madeInGroup > 0, left));
            break;
        }
        change.State = TChangeState::Done;
        if (change.Build) std::string().swap(change.Content);
        ++result.Done;
        if (BatchChangeHooks().AfterChange) BatchChangeHooks().AfterChange(result.Done);
        if (progress) progress(static_cast<std::int32_t>(k + 1), total);
    }
    std::error_code ec;
    zv::SyncFolder(folder, ec);
    // A finished run needs no journal, nor a conversion whose failed group
    // was wholly taken back; otherwise the next start sets the group's
    // names right.  After a failure the renaming tool's journal stays, so
    // that the remaining clients get the numbers planned.
    const bool setRight = result.Ok || (journalKind == TRenameJournalKind::Conversion && undoneWhole);
    if (journalled && setRight) RemoveRenameJournal(folder);
    return result;
}
