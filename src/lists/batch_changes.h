// Safe batch changes of case files: one design for the conversions, the
// renaming and the anonymising.
//
// 1. Plan: the run works out every change from the folder as it is, reading
//    each file once, before it changes anything: which case file is
//    rewritten (with its new contents), which new case file or copy is
//    written, which file is renamed to what.  The changes of one client
//    form a group.
// 2. Check: every rename target and new case file does not exist yet
//    (names compared without regard to case), no two planned names collide,
//    and the planner refused nothing (a file it could not read as a case
//    file is never written).  A failed check names the file and changes
//    nothing.
// 3. Dry list: the planned changes, one line each, in the memo; the run
//    asks before it changes anything.
// 4. Apply: contents only through the atomic writer, renames only through
//    zv::MoveFileNoReplace (never replacing, never deleting a file); a new
//    case file is written under a temporary name and moved into place the
//    same way.  Renames are journalled first (casefile/rename_journal.h).
//    The first failure stops the run: every change of its group made so far
//    is taken back, the last first (renames renamed back, rewritten files
//    and replaced copies given their earlier bytes, new files removed), the
//    files not reached stay as they were, a German message names the file,
//    the number of changes made and what could not be taken back, and the
//    memo marks each change.  A change is taken back only while its file
//    holds what the change left there (a file another program saved since
//    stays, listed as done and not taken back), and a file is taken back
//    whole or left whole: its name stays with its content.  The earlier
//    bytes of a group's files are kept in memory only while a later change
//    of the group may still fail, its new bytes only while the group runs.
//    The boxes count files, as the end box does.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "casedata/casefile/rename_journal.h"

enum class TChangeKind {
    Rewrite,   // an existing case file replaced by new contents
    NewFile,   // a new case file; never replaces a file
    Rename,    // a case file under a new name; never replaces a file
    Copy,      // a file beside the case files ("*.ani.XY"), replacing an older copy
};

// UndoFailed: made, and still made after its group failed, since it could
// not be taken back.
enum class TChangeState { Planned, Done, Failed, Undone, UndoFailed };

struct TPlannedChange {
    TChangeKind Kind = TChangeKind::Rewrite;
    std::string Name;      // the file written, or the old name of a rename (as on disk)
    std::string NewName;   // the new name of a rename
    std::string Content;   // the bytes written (not for renames)
    // When set, the bytes are built only when the change is made (a run
    // that would otherwise hold every file's new contents at once); false
    // and the reason when they cannot be built.
    std::function<bool(std::string& content, std::string& reason)> Build;
    std::string Note;      // shown behind the change in the dry list
    std::int32_t Group = 0;
    TChangeState State = TChangeState::Planned;
};

// What a run takes over from an earlier run of its kind that its journal
// shows unfinished (rename_journal.h, TLeftConversion).
struct TEarlierRun {
    std::set<std::string> LeftOut;     // clients ("0031m") the run leaves out
    std::set<std::string> RenamedTo;   // new names (lower case) it gave files that are planned from them
    std::vector<TJournalRename> Kept;  // its groups left to set right, kept in the journal
};

class TBatchPlan {
public:
    TEarlierRun Earlier;

    // The changes after this call form a group of their own (one client).
    void BeginGroup() { ++group; }
    void Rewrite(const std::string& name, std::string content, const std::string& note = {});
    void NewFile(const std::string& name, std::string content, const std::string& note = {});
    void Rename(const std::string& from, const std::string& to);
    void Copy(const std::string& name, std::string content);
    void Copy(const std::string& name, std::function<bool(std::string&, std::string&)> build);
    // Drops the bytes of the changes from `first` on (the current group):
    // `rebuild` plans the group again, into a plan of its own, when the
    // group's first change is made, from the files as they are then (the
    // run has touched none of them before), and its changes must be these
    // ones, or the group fails.  A run then holds the new bytes of one group
    // at a time.  The plan must stay where it is until it is applied.
    void BuildWhenApplied(std::size_t first, std::function<void(TBatchPlan&)> rebuild);
    // A line of the dry list that changes nothing.
    void Remark(const std::string& text) { remarks.push_back(text); }
    // The first reason not to change anything (a file that cannot be
    // read); later ones are ignored.
    void Refuse(const std::string& message)
    {
        if (refusal.empty()) refusal = message;
    }

    bool Refused() const { return !refusal.empty(); }
    const std::string& Refusal() const { return refusal; }
    bool Empty() const { return changes.empty(); }
    std::vector<TPlannedChange>& Changes() { return changes; }
    const std::vector<TPlannedChange>& Changes() const { return changes; }
    const std::vector<std::string>& Remarks() const { return remarks; }
    std::int32_t RenameCount() const;
    std::int32_t CurrentGroup() const { return group; }

private:
    TPlannedChange& Add(TChangeKind kind, const std::string& name);

    std::vector<TPlannedChange> changes;
    std::vector<std::string> remarks;
    std::string refusal;
    std::int32_t group = 0;
};

// The planned names and file counts of the folder as the plan leaves it:
// the run's own listing, kept in step with the renames and new files it
// plans, so that every later look-up of the run sees the folder as it will
// be.
class TPlannedFolder {
public:
    // The case files of CurrentFolder as they are now (those that match a
    // mask).
    explicit TPlannedFolder(const std::string& mask = "*.ani");
    void Renamed(const std::string& from, const std::string& to);
    void Added(const std::string& name);
    // The names of the folder (as on disk or as planned) that match a mask.
    std::vector<std::string> Matching(const std::string& mask) const;

private:
    std::vector<std::string> names;
};

// Step 2.  Shows the German message and gives false when the plan must not
// be applied.
bool CheckBatchPlan(const TBatchPlan& plan);

// Step 3: one line per change ("alt -> neu", "name: neu", "name:
// überschrieben" with its note) and the remarks; after an apply each change
// is marked with what became of it.
std::vector<std::string> BatchPlanLines(const TBatchPlan& plan);
// The lines into the memo of the batch-tool window.
void ShowBatchPlan(const TBatchPlan& plan, const std::string& heading);

// The case folder the batch changes work in (CurrentFolder, the working
// folder while none is set).
std::filesystem::path BatchCaseFolder();

struct TApplyResult {
    bool Ok = true;
    std::int32_t Done = 0;    // changes made (and not undone)
    std::int32_t Files = 0;   // files they changed, each once (a file renamed and rewritten is one)
};

// Step 4.  progress(done, total) after every change.  A plan with renames
// writes its journal of that kind first (with the groups of an earlier run
// it keeps, marked as left), marks each of its groups there as the group
// ends, and settles the journal (SettleJournal) once every change is made;
// a conversion's journal also when its failed group was wholly taken back.
// Otherwise the journal stays, marked as ended (rename_journal.h).
TApplyResult ApplyBatchPlan(TBatchPlan& plan, TRenameJournalKind journalKind,
                            const std::function<void(std::int32_t, std::int32_t)>& progress = {});

// The journal of the case folder once a plan's run has set right what it
// could: it stays only while something in it is left to set right, that is
// while the plan keeps groups of an earlier run (then it holds just those,
// marked as left and ended); otherwise it is removed.
void SettleJournal(const TBatchPlan& plan, TRenameJournalKind kind);

// A test seam: called after every change made (the argument counts them
// from 1).
struct TBatchChangeHooks {
    std::function<void(std::int32_t)> AfterChange;
};
TBatchChangeHooks& BatchChangeHooks();
