/*
 * Plans small batches against a scratch case folder, applies them, and compares what is left: the
 * names in the folder, the bytes in the files, the marked plan lines and the message boxes. An
 * apply test builds a plan, usually passes it through the check, disturbs the folder after the
 * check or from the after-change hook, and then looks at what was made and what was taken back.
 * The recovery tests start from the other end: they lay a journal into the folder and let the
 * start-up code deal with it. The hook is state shared by the whole process, so a test that sets
 * it has to clear it again before its locals go.
 */
#include "lists/batch_changes.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <unistd.h>

#include "casedata/casefile/rename_journal.h"
#include "casedata/model/run_state.h"
#include "lists/lists_test_fixture.h"
#include "shell/startup.h"

namespace batch_changes_test {

namespace fs = std::filesystem;
using liststest::ListsTest;

// The bytes of a starting file are its own name, so the content tells where a file came from: when
// "0012m1gbp.ani" holds "0012m1ebp.ani" it was moved there and not written, and when a file holds
// its own name again its rewrite has been undone. A new starting file should follow the same rule,
// since several checks compare a file's bytes with its name.
class BatchChangesTest : public ListsTest {
protected:
    BatchChangesTest()
    {
        // ApplyBatchPlan takes no folder; it works in the one CurrentFolder names. Without this
        // line the plans would run against whatever folder was set before.
        CurrentFolder = Folder();
        for (const char* name : {"0012m0ebp.ani", "0012m1ebp.ani", "0020w0ebp.ani"}) Put(name, name);
    }
    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // next step sees the whole file. An existing file is emptied first, which is how the tests let
    // "another program" save over a file. Binary mode keeps line ends as given.
    void Put(const std::string& name, const std::string& bytes) { std::ofstream(Folder() / name, std::ios::binary) << bytes; }
    // The folder as the fixture made it, kept for Restore.
    void KeepStart() { fs::copy(Folder(), folder.Path() / "Kopie"); }
    // The folder as kept, and no messages: before each case of a table.
    void Restore()
    {
        // The folder has to go first: fs::copy without an overwrite option throws on a file that
        // already exists, and files an earlier case added would otherwise stay. The copy lies
        // outside Folder(), so removing the folder does not touch it. KeepStart must have run
        // before, and files put into the folder after it are lost here.
        fs::remove_all(Folder());
        fs::copy(folder.Path() / "Kopie", Folder());
        ui.Clear();
    }
    // A renaming run that stopped after the first of client 0012m's two
    // renames.
    void HalfRenameClient0012m()
    {
        // Both renames belong to group 1 but only the first is carried out, and no mark for the
        // group is written. That is what makes the client half renamed in the eyes of the
        // recovery.
        TRenameJournal journal;
        journal.Renames = {{1, "0012m0ebp.ani", "k10m0ebp.ani", {}}, {1, "0012m1ebp.ani", "k10m1ebp.ani", {}}};
        std::string error;
        // The journal is written while both files still have their old names, the same order as in
        // a real run. ASSERT_TRUE returns from this helper only, not from the test that called it;
        // a fatal assertion also needs the helper to return void.
        ASSERT_TRUE(WriteRenameJournal(Folder(), journal, error)) << error;
        fs::rename(Folder() / "0012m0ebp.ani", Folder() / "k10m0ebp.ani");
    }
};

// The last change planned fails when it is to be made.
void FailLastChange(TBatchPlan& plan)
{
    // A change with a Build takes its bytes from there when its turn comes, so the text planned
    // for it is not used and the changes before it are made first. The last change must therefore
    // be one that writes bytes, not a rename, and the plan must not be empty, since back() needs
    // an element.
    plan.Changes().back().Build = [](std::string&, std::string& reason) {
        reason = "Text nicht erzeugt";
        return false;
    };
}

// Applies a plan whose last change fails; after the change numbered
// `at`, another program does `meanwhile`.
TApplyResult ApplyFailingLast(TBatchPlan& plan, std::int32_t at, const std::function<void()>& meanwhile)
{
    FailLastChange(plan);
    // The check passes although the last change is bound to fail: it looks at names and refusals,
    // not at whether the bytes can be built. The failure thus falls into the middle of the apply,
    // where the undo has work to do.
    EXPECT_TRUE(CheckBatchPlan(plan));
    // The count starts at 1 and runs over the whole plan. With four good changes before the
    // failing one, `at` = 4 puts `meanwhile` after the last good change and before the undo; a
    // number higher than the good changes would mean it does not run at all.
    BatchChangeHooks().AfterChange = [&](std::int32_t done) {
        if (done == at) meanwhile();
    };
    const TApplyResult result = ApplyBatchPlan(plan, TRenameJournalKind::Conversion);
    // The hook holds references to this call's parameters. Left set, it would be called by the
    // next apply in the process after they are gone.
    BatchChangeHooks() = {};
    return result;
}

// Leaves the marks at their defaults, so a journal made here has no group marked as ended until
// the test marks one.
TRenameJournal Journal(TRenameJournalKind kind, std::vector<TJournalRename> renames)
{
    TRenameJournal journal;
    journal.Kind = kind;
    journal.Renames = std::move(renames);
    return journal;
}

// The check is tried without an apply. Names that differ only in case count as the same, even
// where the file system would keep them apart, because the folder may also be used on a system
// that does not.
TEST_F(BatchChangesTest, TheCheckRefusesEveryPlanThatWouldReplaceAFile)
{
    struct TCase {
        const char* What;
        // A plain function pointer is enough because the lambdas capture nothing; a case that
        // needs a local variable would need std::function, as in the tables further down.
        void (*Plan)(TBatchPlan&);
        const char* Message;   // the start of the one message; nullptr: the plan may be applied
    };
    // The messages quote the name as planned, not as it stands on disk: planning "0012M1ebp.ani"
    // over the existing "0012m1ebp.ani" is reported with the capital M. In the refused plan the
    // second reason must not appear, since Refuse keeps the first one.
    const TCase cases[] = {
        {"rename onto a file of other case", [](TBatchPlan& p) { p.Rename("0012m0ebp.ani", "0020W0EBP.ANI"); },
         "Die Datei \"0020W0EBP.ANI\" ist im Verzeichnis schon vorhanden"},
        {"new file where one is", [](TBatchPlan& p) { p.NewFile("0012M1ebp.ani", "x"); },
         "Die Datei \"0012M1ebp.ani\" ist im Verzeichnis schon vorhanden"},
        {"two renames to one name",
         [](TBatchPlan& p) {
             // Neither target exists in the folder, so the collision can be found only by
             // comparing the planned names with each other. The message names the later of the
             // two, "K10m0ebp.ani".
             p.Rename("0012m0ebp.ani", "k10m0ebp.ani");
             p.Rename("0012m1ebp.ani", "K10m0ebp.ani");
         },
         "Zwei geplante Dateien hätten denselben Namen \"K10m0ebp.ani\""},
        {"a refused plan", [](TBatchPlan& p) { p.Refuse("nicht lesbar"); p.Refuse("zweiter Grund"); }, "nicht lesbar"},
        {"rewrites, a copy over an older copy, free names",
         [](TBatchPlan& p) {
             // Rewrites and copies may name a file that exists; the rule of the free name holds
             // for rename targets and new files. The copy's name is taken by the file put below,
             // so this case would fail if copies were checked like new files.
             p.Rewrite("0012m0ebp.ani", "neu");
             p.Copy("0012m0ebp.ani.XY", "kopie");
             p.Rename("0012m1ebp.ani", "k10m1ebp.ani");
         },
         nullptr},
    };
    Put("0012m0ebp.ani.XY", "alt");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        ui.Clear();
        TBatchPlan plan;
        c.Plan(plan);
        EXPECT_EQ(CheckBatchPlan(plan), c.Message == nullptr);
        if (c.Message) {
            ASSERT_EQ(ui.messages.size(), 1u);
            // rfind with position 0 can match only at the start, so the result is 0 exactly when
            // the message begins with the expected text. What follows it may change without
            // breaking the test.
            EXPECT_EQ(ui.messages[0].rfind(c.Message, 0), 0u) << ui.messages[0];
        } else {
            EXPECT_TRUE(ui.messages.empty());
        }
    }
}

// Covers the four kinds of change in one run over two groups, with the copy's bytes coming from a
// Build that succeeds.
TEST_F(BatchChangesTest, ApplyMakesEveryKindOfChangeAndMarksTheList)
{
    Put("0012m0ebp.ani.XY", "alt");
    TBatchPlan plan;
    plan.BeginGroup();
    plan.Rewrite("0012m0ebp.ani", "neu 0", "2 Bewertungen bestätigt");
    plan.Rename("0012m1ebp.ani", "0012m1gbp.ani");
    plan.NewFile("0012m2zbp.ani", "neu 2");
    plan.BeginGroup();
    plan.Copy("0012m0ebp.ani.XY", [](std::string& content, std::string&) {
        content = "kopie";
        return true;
    });
    plan.Remark("0020w: keine Beendigung");
    ASSERT_TRUE(CheckBatchPlan(plan));
    std::vector<std::int32_t> progress;
    const TApplyResult result = ApplyBatchPlan(plan, TRenameJournalKind::Conversion,
                                               [&](std::int32_t done, std::int32_t) { progress.push_back(done); });
    EXPECT_TRUE(result.Ok);
    EXPECT_EQ(result.Done, 4);
    // Progress runs on across the groups instead of starting again with the second one: three
    // changes in the first group, then the copy as number 4.
    EXPECT_EQ(progress, (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"0012m0ebp.ani", "0012m0ebp.ani.XY", "0012m1gbp.ani", "0012m2zbp.ani",
                                                 "0020w0ebp.ani"}));
    EXPECT_EQ(CaseBytes("0012m0ebp.ani"), "neu 0");
    // The renamed file still holds its old name as bytes, so it was moved and its content was left
    // alone.
    EXPECT_EQ(CaseBytes("0012m1gbp.ani"), "0012m1ebp.ani");
    EXPECT_EQ(CaseBytes("0012m2zbp.ani"), "neu 2");
    EXPECT_EQ(CaseBytes("0012m0ebp.ani.XY"), "kopie");
    // Lines keep the order of the plan. The note stands before the mark, and a remark comes after
    // the changes and gets no mark, as nothing was done for it.
    EXPECT_EQ(BatchPlanLines(plan),
              (std::vector<std::string>{"0012m0ebp.ani: überschrieben, 2 Bewertungen bestätigt - erledigt",
                                        "0012m1ebp.ani -> 0012m1gbp.ani - erledigt", "0012m2zbp.ani: neu - erledigt",
                                        "0012m0ebp.ani.XY: Kopie - erledigt", "0020w: keine Beendigung"}));
    // A plan with a rename writes a journal first; once every change is made the journal is
    // settled, and as no earlier groups are kept it disappears.
    EXPECT_FALSE(RenameJournalExists(Folder()));
}

// On POSIX systems renaming a new file over an old one asks for rights on the folder, not on the
// old file, so write protection has an effect only when it is looked for. The protected file comes
// second in the group, so that the first rewrite has been made and has to be undone.
TEST_F(BatchChangesTest, AWriteProtectedCaseFileIsNotReplacedAndItsGroupIsTakenBack)
{
    fs::permissions(Folder() / "0012m1ebp.ani", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    TBatchPlan plan;
    plan.BeginGroup();
    plan.Rewrite("0012m0ebp.ani", "neu 0");
    plan.Rewrite("0012m1ebp.ani", "neu 1");
    ASSERT_TRUE(CheckBatchPlan(plan));
    const TApplyResult result = ApplyBatchPlan(plan, TRenameJournalKind::Conversion);
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(CaseBytes("0012m0ebp.ani"), "0012m0ebp.ani");
    EXPECT_EQ(CaseBytes("0012m1ebp.ani"), "0012m1ebp.ani");
    const std::vector<std::string> lines = BatchPlanLines(plan);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "0012m0ebp.ani: überschrieben - zurückgenommen");
    EXPECT_NE(lines[1].find("fehlgeschlagen"), std::string::npos) << lines[1];
    // The search goes over all messages and wants only the word for write-protected, so neither
    // the number of boxes nor their wording is fixed here.
    bool named = false;
    for (const std::string& m : ui.messages) named = named || m.find("schreibgeschützt") != std::string::npos;
    EXPECT_TRUE(named) << "the reason is told";
    fs::permissions(Folder() / "0012m1ebp.ani", fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(BatchChangesTest, AFailedRenameUndoesItsClientAndLeavesTheRestAsItWas)
{
    TBatchPlan plan;
    plan.BeginGroup();
    plan.Rename("0012m0ebp.ani", "k10m0ebp.ani");
    plan.Rename("0012m1ebp.ani", "k10m1ebp.ani");
    plan.BeginGroup();
    plan.Rename("0020w0ebp.ani", "k11w0ebp.ani");
    ASSERT_TRUE(CheckBatchPlan(plan));
    // Between the check and the run another program puts a file in the way.
    Put("k10m1ebp.ani", "fremd");
    const TApplyResult result = ApplyBatchPlan(plan, TRenameJournalKind::Renaming);
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Done, 0);
    // The expected order is plain byte order: the journal's name begins with a capital letter,
    // which sorts after the digits and before the lower-case "k10m1ebp.ani". The journal is still
    // there although the group was wholly taken back; a renaming keeps it after a failure, whereas
    // a conversion removes it in that case.
    EXPECT_EQ(Names(), (std::vector<std::string>{"0012m0ebp.ani", "0012m1ebp.ani", "0020w0ebp.ani", RenameJournalName,
                                                 "k10m1ebp.ani"}));
    EXPECT_EQ(CaseBytes("k10m1ebp.ani"), "fremd");
    ASSERT_EQ(ui.messages.size(), 1u);
    // The message names the old name of the failed rename. All three planned files count in the
    // total, including the one of the group that was not reached, and none of them counts as
    // changed.
    EXPECT_EQ(ui.messages[0].rfind("0012m1ebp.ani: Die Änderung ist nicht möglich", 0), 0u) << ui.messages[0];
    EXPECT_NE(ui.messages[0].find("geändert wurden 0 von 3 Dateien"), std::string::npos);
    EXPECT_EQ(BatchPlanLines(plan), (std::vector<std::string>{"0012m0ebp.ani -> k10m0ebp.ani - zurückgenommen",
                                                              "0012m1ebp.ani -> k10m1ebp.ani - fehlgeschlagen",
                                                              "0020w0ebp.ani -> k11w0ebp.ani - nicht ausgeführt"}));
}

// The order of a control client's conversion: renames, rewrites of the
// renamed files, then a new file.
void PlanControlClient(TBatchPlan& p)
{
    // The rewrites name the files as the renames before them leave them, so the order within the
    // group matters: a rewrite placed before its rename would look for a file that is not there
    // yet. On failure the undo has to go the other way round, content first and then the name.
    p.BeginGroup();
    p.Rename("0012m0ebp.ani", "0012m0gbp.ani");
    p.Rename("0012m1ebp.ani", "0012m1gbp.ani");
    p.Rewrite("0012m0gbp.ani", "neu 0");
    p.Rewrite("0012m1gbp.ani", "neu 1");
    p.NewFile("0012m2zbp.ani", "neu 2");
}

// Lets the failure fall on a rewrite, a new file and a rename in turn, so that the undo meets
// different mixtures of changes already made. The groups before and after the failing one show how
// far the undo reaches: an earlier group stays done and a later one is not begun.
TEST_F(BatchChangesTest, AFailureTakesBackEveryChangeOfItsGroupAndOnlyOfItsGroup)
{
    struct TCase {
        const char* What;
        void (*Plan)(TBatchPlan&);
        const char* Intruder;   // a file another program puts in the way after the check
        std::vector<std::string> Lines;
    };
    const TCase cases[] = {
        {"the second rewrite fails after two renames",
         [](TBatchPlan& p) {
             PlanControlClient(p);
             // Index 3 is the rewrite of "0012m1gbp.ani": the renames are 0 and 1, the first
             // rewrite is 2 and the new file is 4. So three changes are undone and one is not
             // reached. The index has to follow if the order in PlanControlClient changes.
             p.Changes()[3].Build = [](std::string&, std::string& reason) {
                 reason = "Text nicht erzeugt";
                 return false;
             };
             p.BeginGroup();
             p.Rewrite("0020w0ebp.ani", "neu w");
         },
         nullptr,
         {"0012m0ebp.ani -> 0012m0gbp.ani - zurückgenommen", "0012m1ebp.ani -> 0012m1gbp.ani - zurückgenommen",
          "0012m0gbp.ani: überschrieben - zurückgenommen", "0012m1gbp.ani: überschrieben - fehlgeschlagen",
          "0012m2zbp.ani: neu - nicht ausgeführt", "0020w0ebp.ani: überschrieben - nicht ausgeführt"}},
        {"the new file's name taken between the check and the run", PlanControlClient, "0012m2zbp.ani",
         {"0012m0ebp.ani -> 0012m0gbp.ani - zurückgenommen", "0012m1ebp.ani -> 0012m1gbp.ani - zurückgenommen",
          "0012m0gbp.ani: überschrieben - zurückgenommen", "0012m1gbp.ani: überschrieben - zurückgenommen",
          "0012m2zbp.ani: neu - fehlgeschlagen"}},
        {"a new file and a rewrite before a failing rename; the group before stays done",
         [](TBatchPlan& p) {
             // This first group is complete before the second one fails, so its rewrite stays and
             // the result counts one change as done.
             p.BeginGroup();
             p.Rewrite("0020w0ebp.ani", "neu w");
             p.BeginGroup();
             p.NewFile("0012m2zbp.ani", "neu 2");
             p.Rewrite("0012m0ebp.ani", "neu 0");
             p.Rename("0012m1ebp.ani", "0012m1gbp.ani");
         },
         "0012m1gbp.ani",
         {"0020w0ebp.ani: überschrieben - erledigt", "0012m2zbp.ani: neu - zurückgenommen",
          "0012m0ebp.ani: überschrieben - zurückgenommen", "0012m1ebp.ani -> 0012m1gbp.ani - fehlgeschlagen"}},
    };
    const fs::path start = folder.Path() / "Kopie";
    fs::copy(Folder(), start);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        fs::remove_all(Folder());
        fs::copy(start, Folder());
        ui.Clear();
        TBatchPlan plan;
        c.Plan(plan);
        ASSERT_TRUE(CheckBatchPlan(plan));
        // The file in the way must come after the check, which would otherwise refuse the plan and
        // leave nothing to apply.
        if (c.Intruder) Put(c.Intruder, "fremd");
        const TApplyResult result = ApplyBatchPlan(plan, TRenameJournalKind::Conversion);
        EXPECT_FALSE(result.Ok);
        // Whether a group was finished before the failure is read from the first expected line.
        // The mark for a change that could not be undone continues after "erledigt" and so does
        // not match here.
        const bool firstGroupDone = c.Lines.front().ends_with(" - erledigt");
        EXPECT_EQ(result.Done, firstGroupDone ? 1 : 0);
        std::vector<std::string> names = {"0012m0ebp.ani", "0012m1ebp.ani", "0020w0ebp.ani"};
        if (c.Intruder) names.push_back(c.Intruder);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(Names(), names);   // no journal, no temporary file left
        // Each file holding its own name shows two things at once: the rename was reversed and the
        // earlier bytes are back.
        for (const char* name : {"0012m0ebp.ani", "0012m1ebp.ani"}) EXPECT_EQ(CaseBytes(name), name);
        EXPECT_EQ(CaseBytes("0020w0ebp.ani"), firstGroupDone ? "neu w" : "0020w0ebp.ani");
        if (c.Intruder) {
            EXPECT_EQ(CaseBytes(c.Intruder), "fremd");
        }
        EXPECT_EQ(BatchPlanLines(plan), c.Lines);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_NE(ui.messages[0].find("Die schon ausgeführten Änderungen derselben Gruppe wurden zurückgenommen."),
                  std::string::npos)
            << ui.messages[0];
    }
}

// Trace: change 1 moves the first file away, then a foreign file takes its old name; change 2
// moves the second file; change 3 fails. The undo brings the second file back but may not replace
// the foreign one, so the first file stays under its new name and Done is 1. The group is not
// wholly taken back, so even a conversion keeps its journal.
TEST_F(BatchChangesTest, AChangeThatCannotBeTakenBackStaysListedAndTheConversionKeepsItsJournal)
{
    TBatchPlan plan;
    plan.BeginGroup();
    plan.Rename("0012m0ebp.ani", "0012m0gbp.ani");
    plan.Rename("0012m1ebp.ani", "0012m1gbp.ani");
    plan.Rewrite("0012m1gbp.ani", "");
    FailLastChange(plan);
    ASSERT_TRUE(CheckBatchPlan(plan));
    // After the first rename another program takes its old name.
    BatchChangeHooks().AfterChange = [this](std::int32_t done) {
        if (done == 1) Put("0012m0ebp.ani", "fremd");
    };
    const TApplyResult result = ApplyBatchPlan(plan, TRenameJournalKind::Conversion);
    // The hook captured the test object, which is destroyed when the test ends, so it is cleared
    // right after the apply and before an assertion could leave the test early.
    BatchChangeHooks() = {};
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Done, 1);
    EXPECT_EQ(BatchPlanLines(plan), (std::vector<std::string>{"0012m0ebp.ani -> 0012m0gbp.ani - erledigt, nicht "
                                                              "zurückgenommen",
                                                              "0012m1ebp.ani -> 0012m1gbp.ani - zurückgenommen",
                                                              "0012m1gbp.ani: überschrieben - fehlgeschlagen"}));
    EXPECT_EQ(CaseBytes("0012m0gbp.ani"), "0012m0ebp.ani");
    EXPECT_EQ(CaseBytes("0012m1ebp.ani"), "0012m1ebp.ani");
    EXPECT_TRUE(RenameJournalExists(Folder()));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("Nicht zurückgenommen werden konnten die Änderungen an \"0012m0gbp.ani\""),
              std::string::npos)
        << ui.messages[0];
}

// One journal holds a finished, a half-done and an untouched client, and the recovery must treat
// each differently: leave the first, rename the second back, and just report the third. Both kinds
// of journal go through the same steps and differ in the wording.
TEST_F(BatchChangesTest, TheStartAfterAnInterruptedRunRenamesHalfDoneClientsBackAndSaysSo)
{
    Put("0031m0ebp.ani", "0031m0ebp.ani");
    Put("0020w1ebp.ani", "0020w1ebp.ani");
    KeepStart();
    for (const TRenameJournalKind kind : {TRenameJournalKind::Renaming, TRenameJournalKind::Conversion}) {
        SCOPED_TRACE(kind == TRenameJournalKind::Renaming ? "Umbenennen" : "Konvertierung");
        Restore();
        // The run writes its journal, then client 1 is done, client 2 half
        // done and client 3 not begun when the program stops.
        const TRenameJournal journal = Journal(kind, {{1, "0012m0ebp.ani", "k10m0ebp.ani", {}},
                                                      {1, "0012m1ebp.ani", "k10m1ebp.ani", {}},
                                                      {2, "0020w0ebp.ani", "k11w0ebp.ani", {}},
                                                      {2, "0020w1ebp.ani", "k11w1ebp.ani", {}},
                                                      {3, "0031m0ebp.ani", "k12m0ebp.ani", {}}});
        std::string error;
        ASSERT_TRUE(WriteRenameJournal(Folder(), journal, error)) << error;
        // The mark is what tells a finished group apart for the recovery. Group 2 gets none and
        // has one of its two renames made; group 3 gets none and has no rename made.
        MarkRenameJournal(Folder(), RenameJournalMark(1, TGroupEnd::Done));
        for (const auto& [from, to] : {std::pair{"0012m0ebp.ani", "k10m0ebp.ani"}, {"0012m1ebp.ani", "k10m1ebp.ani"},
                                       {"0020w0ebp.ani", "k11w0ebp.ani"}})
            fs::rename(Folder() / from, Folder() / to);

        // Returns true because everything that had to be set right could be. "k10m0ebp.ani" and
        // "k10m1ebp.ani" remain, while "k11w0ebp.ani" is "0020w0ebp.ani" again with its own bytes.
        EXPECT_TRUE(RecoverInterruptedRenames(Folder()));
        EXPECT_EQ(Names(), (std::vector<std::string>{"0020w0ebp.ani", "0020w1ebp.ani", "0031m0ebp.ani",
                                                     RenameJournalName, "k10m0ebp.ani", "k10m1ebp.ani"}));
        EXPECT_EQ(CaseBytes("0020w0ebp.ani"), "0020w0ebp.ani");
        ASSERT_EQ(ui.messages.size(), 1u);
        const std::string& message = ui.messages[0];
        EXPECT_EQ(message.rfind("Beim letzten Programmlauf wurde " +
                                    std::string(kind == TRenameJournalKind::Renaming ? "eine Umbenennung"
                                                                                     : "eine Konvertierung") +
                                    " im Verzeichnis \"" + Folder().string() +
                                    "\" unterbrochen. Damit kein Klient halb umbenannt bleibt, stehen die Dateien der "
                                    "Klienten 0020w wieder unter ihren alten Namen.",
                                0),
                  0u)
            << message;
        // The renaming counts what is outstanding: two renames of 0020w, including the one just
        // reversed, and one of 0031m make 3. The conversion names the clients without a count.
        if (kind == TRenameJournalKind::Renaming)
            EXPECT_NE(message.find("Ausstehend sind 3 Umbenennungen der Klienten 0020w, 0031m."), std::string::npos)
                << message;
        else
            EXPECT_NE(message.find("Nicht umbenannt und nicht konvertiert wurden die Klienten 0020w, 0031m."),
                      std::string::npos)
                << message;

        // The journal stays, marked as ended: the next start moves nothing
        // and tells again what it holds.
        TRenameJournal left;
        ASSERT_EQ(ReadRenameJournal(Folder(), left), TRenameJournalRead::Read);
        EXPECT_TRUE(left.Ended);
        // Group 3 has no entry, as nothing of it was made or undone.
        EXPECT_EQ(left.Ends, (std::map<std::int32_t, TGroupEnd>{{1, TGroupEnd::Done}, {2, TGroupEnd::Undone}}));
        const auto names = Names();
        ui.Clear();
        // A second start must find nothing to move: the journal is marked as ended, so the folder
        // stays the same and the message opens with different words.
        EXPECT_TRUE(RecoverInterruptedRenames(Folder()));
        EXPECT_EQ(Names(), names);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].rfind("Im Verzeichnis \"" + Folder().string() +
                                           "\" liegt die Datei \"ZV_Umbenennung.txt\" zu einer ",
                                       0),
                  0u)
            << ui.messages[0];
    }
}

// Each case changes the folder between the stop and the start. A file is moved back only if it is
// still the one the run moved and its old name is free; otherwise it stays and the message says
// which and why.
TEST_F(BatchChangesTest, TheStartMovesOnlyTheFilesTheRunMovedAndNamesWhatItCannotSetRight)
{
    // Client 1 half renamed by a run that stopped; what happened in the
    // folder since decides what the start may do.
    struct TCase {
        const char* What;
        std::function<void(const fs::path&)> Since;
        std::vector<std::string> Names;   // the folder after the start
        const char* Said;                 // part of the message
    };
    // The file saved anew grows from 13 bytes ("0012m0ebp.ani") to 18 ("anders gespeichert"), so
    // the difference shows in the size alone and does not hang on how finely the file system keeps
    // times. In the folder case the old name is listed too, because the folder itself bears it.
    const TCase cases[] = {
        {"nothing: renamed back", [](const fs::path&) {},
         {"0012m0ebp.ani", "0012m1ebp.ani", "0020w0ebp.ani"}, "stehen die Dateien der Klienten 0012m wieder"},
        {"the renamed file saved anew by another program",
         [](const fs::path& f) { std::ofstream(f / "k10m0ebp.ani", std::ios::binary) << "anders gespeichert"; },
         {"0012m1ebp.ani", "0020w0ebp.ani", "k10m0ebp.ani"},
         "Nicht angerührt wurden die Dateien \"0012m0ebp.ani\" / \"k10m0ebp.ani\", weil sie nicht mehr die "
         "Dateien der unterbrochenen Umbenennung sind."},
        {"the old name taken by a folder", [](const fs::path& f) { fs::create_directory(f / "0012m0ebp.ani"); },
         {"0012m0ebp.ani", "0012m1ebp.ani", "0020w0ebp.ani", "k10m0ebp.ani"},
         "Nicht zurückbenannt werden konnten: \"k10m0ebp.ani\" in \"0012m0ebp.ani\" (unter dem Namen "
         "\"0012m0ebp.ani\" steht schon eine Datei oder ein Ordner). Bitte prüfen Sie diese Dateien."},
    };
    fs::create_directories(StartFolder / "Essential");
    KeepStart();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        Restore();
        HalfRenameClient0012m();
        c.Since(Folder());
        // Goes through the program's start checks instead of calling the recovery, which shows
        // that the start includes it. The start has to succeed in the cases where a file stays
        // behind as well: the user is told and the program goes on.
        ASSERT_TRUE(RunStartChecks());
        std::vector<std::string> names = c.Names;
        // The journal stays in each case, even after the client was renamed back, because its
        // renames are still outstanding.
        names.push_back(RenameJournalName);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(Names(), names);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_NE(ui.messages[0].find(c.Said), std::string::npos) << ui.messages[0];
    }
}

TEST_F(BatchChangesTest, AStartWithoutTheRightToRenameSaysSoNamingTheFile)
{
    // Root is not bound by the folder's permission bits, so the rename would succeed and the test
    // would say nothing.
    if (::geteuid() == 0) GTEST_SKIP() << "root may rename in a read-only folder";
    HalfRenameClient0012m();
    // Renaming changes the entries of the folder, so it is the folder's write right that counts
    // and not the file's. The right goes away only after the half renaming, which needs it itself.
    fs::permissions(Folder(), fs::perms::owner_write, fs::perm_options::remove);
    std::vector<std::string> failed;
    const bool ok = RecoverInterruptedRenames(Folder(), &failed);
    // The right is given back before the first check, so that a failing assertion cannot leave a
    // folder whose files cannot be removed.
    fs::permissions(Folder(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_FALSE(ok);
    // The failed file is listed under the name it has now, which is where the user will find it.
    EXPECT_EQ(failed, std::vector<std::string>{"k10m0ebp.ani"});
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("\"k10m0ebp.ani\" in \"0012m0ebp.ani\" (es fehlt das Recht, Dateien im "
                                  "Verzeichnis umzubenennen)"),
              std::string::npos)
        << ui.messages[0];
    EXPECT_TRUE(fs::exists(Folder() / "k10m0ebp.ani"));
}

// Four changes of different kinds succeed, another program saves one of the four files, and the
// fifth change fails. The undo must pass over that one file and still take back the other three.
TEST_F(BatchChangesTest, AnUndoLeavesAFileAnotherProgramChangedMeanwhile)
{
    struct TCase {
        const char* What;
        const char* Changed;   // the file another program saves after the changes
        const char* Bytes;     // what it saves
        std::vector<std::string> Lines;
    };
    // The first case writes "neu 9" over "neu 0", five bytes each, so comparing sizes alone would
    // miss it and the undo would overwrite the other program's work.
    const TCase cases[] = {
        {"the rewritten file, as many bytes", "0012m0ebp.ani", "neu 9",
         {"0012m0ebp.ani: überschrieben - erledigt, nicht zurückgenommen", "0012m2zbp.ani: neu - zurückgenommen",
          "0012m0ebp.ani.XY: Kopie - zurückgenommen", "0012m1ebp.ani -> 0012m1gbp.ani - zurückgenommen",
          "0020w0ebp.ani: überschrieben - fehlgeschlagen"}},
        {"the new file", "0012m2zbp.ani", "anders gespeichert",
         {"0012m0ebp.ani: überschrieben - zurückgenommen", "0012m2zbp.ani: neu - erledigt, nicht zurückgenommen",
          "0012m0ebp.ani.XY: Kopie - zurückgenommen", "0012m1ebp.ani -> 0012m1gbp.ani - zurückgenommen",
          "0020w0ebp.ani: überschrieben - fehlgeschlagen"}},
        {"the copy", "0012m0ebp.ani.XY", "anders gespeichert",
         {"0012m0ebp.ani: überschrieben - zurückgenommen", "0012m2zbp.ani: neu - zurückgenommen",
          "0012m0ebp.ani.XY: Kopie - erledigt, nicht zurückgenommen",
          "0012m1ebp.ani -> 0012m1gbp.ani - zurückgenommen", "0020w0ebp.ani: überschrieben - fehlgeschlagen"}},
        {"the renamed file", "0012m1gbp.ani", "anders gespeichert",
         {"0012m0ebp.ani: überschrieben - zurückgenommen", "0012m2zbp.ani: neu - zurückgenommen",
          "0012m0ebp.ani.XY: Kopie - zurückgenommen",
          "0012m1ebp.ani -> 0012m1gbp.ani - erledigt, nicht zurückgenommen",
          "0020w0ebp.ani: überschrieben - fehlgeschlagen"}},
    };
    KeepStart();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        Restore();
        TBatchPlan plan;
        plan.BeginGroup();
        plan.Rewrite("0012m0ebp.ani", "neu 0");
        plan.NewFile("0012m2zbp.ani", "neu 2");
        plan.Copy("0012m0ebp.ani.XY", "kopie");
        plan.Rename("0012m1ebp.ani", "0012m1gbp.ani");
        // The empty text does not reach the file, since ApplyFailingLast gives this change a Build
        // that fails. It stands last so that four changes are there to undo.
        plan.Rewrite("0020w0ebp.ani", "");
        // Before the last change fails another program saves one of the
        // files.
        EXPECT_FALSE(ApplyFailingLast(plan, 4, [&] { Put(c.Changed, c.Bytes); }).Ok);
        EXPECT_EQ(BatchPlanLines(plan), c.Lines);
        // The other program's file is as it saved it; every other change is
        // taken back.
        EXPECT_EQ(CaseBytes(c.Changed), c.Bytes);
        for (const char* name : {"0012m0ebp.ani", "0020w0ebp.ani"}) {
            // The conversion to std::string makes this a comparison of the text; two const char
            // pointers would be compared by address. The checks on the new file and the renamed
            // file below rely on the same.
            if (name != std::string(c.Changed)) {
                EXPECT_EQ(CaseBytes(name), name);
            }
        }
        // The two names created by the run may remain only in the case where the other program
        // saved that very file; in the others the new file is removed and the renamed one is back
        // under its old name.
        EXPECT_EQ(fs::exists(Folder() / "0012m2zbp.ani"), c.Changed == std::string("0012m2zbp.ani"));
        EXPECT_EQ(fs::exists(Folder() / "0012m1gbp.ani"), c.Changed == std::string("0012m1gbp.ani"));
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_NE(ui.messages[0].find("Nicht zurückgenommen werden konnten die Änderungen an \"" +
                                      std::string(c.Changed) + "\" (die Datei wurde seitdem geändert)"),
                  std::string::npos)
            << ui.messages[0];
    }
}

TEST_F(BatchChangesTest, AFileTheUndoLeavesStaysWholeUnderItsNameWithItsContent)
{
    // The group renames a file and rewrites it under its new name; its last
    // change fails.  What happened to the file meanwhile decides whether it
    // is taken back whole or left whole.
    struct TCase {
        const char* What;
        std::function<void(const fs::path&)> Since;
        std::vector<std::string> Names;   // the client's files afterwards
        const char* File;                 // the renamed file as it stands afterwards
        std::string Bytes;                // and its bytes
        const char* Left;                 // the message's part naming the file left; nullptr: all taken back
    };
    // With a foreign file or folder under the old name, the rewrite alone could still be undone,
    // but then the old content would stand under the new name. So the content stays "neu 0" as
    // well. The appended line is the reverse: the name is free, but the content is no longer what
    // the run wrote.
    const TCase cases[] = {
        {"nothing: taken back", [](const fs::path&) {}, {"0012m0ebp.ani", "0012m1ebp.ani"}, "0012m0ebp.ani", "0012m0ebp.ani", nullptr},
        {"another program appended a line to the rewritten file",
         [](const fs::path& f) { std::ofstream(f / "0012m0gbp.ani", std::ios::binary | std::ios::app) << "Zeile"; },
         {"0012m0gbp.ani", "0012m1ebp.ani"}, "0012m0gbp.ani", "neu 0Zeile",
         "Nicht zurückgenommen werden konnten die Änderungen an \"0012m0gbp.ani\" (die Datei wurde seitdem "
         "geändert); bitte"},
        {"another file under the old name",
         [](const fs::path& f) { std::ofstream(f / "0012m0ebp.ani", std::ios::binary) << "fremd"; },
         {"0012m0ebp.ani", "0012m0gbp.ani", "0012m1ebp.ani"}, "0012m0gbp.ani", "neu 0",
         "Nicht zurückgenommen werden konnten die Änderungen an \"0012m0gbp.ani\" (unter dem alten Namen "
         "\"0012m0ebp.ani\" steht jetzt eine andere Datei); bitte"},
        {"a folder under the old name", [](const fs::path& f) { fs::create_directory(f / "0012m0ebp.ani"); },
         {"0012m0ebp.ani", "0012m0gbp.ani", "0012m1ebp.ani"}, "0012m0gbp.ani", "neu 0",
         "(unter dem alten Namen \"0012m0ebp.ani\" steht jetzt ein Ordner)"},
    };
    KeepStart();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        Restore();
        TBatchPlan plan;
        plan.BeginGroup();
        plan.Rename("0012m0ebp.ani", "0012m0gbp.ani");
        plan.Rewrite("0012m0gbp.ani", "neu 0");
        plan.Rewrite("0012m1ebp.ani", "");
        // Runs `Since` after change 2, when the file has both its new name and its new content.
        EXPECT_FALSE(ApplyFailingLast(plan, 2, [&] { c.Since(Folder()); }).Ok);
        std::vector<std::string> names = c.Names;
        names.push_back("0020w0ebp.ani");
        // The journal remains when the renamed file could not be brought back, and is gone when
        // the group was wholly undone.
        if (c.Left) names.push_back(RenameJournalName);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(Names(), names);
        EXPECT_EQ(CaseBytes(c.File), c.Bytes);
        // One mark serves both lines of the file, because its rename and its rewrite are taken
        // back together or left together.
        const std::string state = c.Left ? " - erledigt, nicht zurückgenommen" : " - zurückgenommen";
        EXPECT_EQ(BatchPlanLines(plan), (std::vector<std::string>{"0012m0ebp.ani -> 0012m0gbp.ani" + state,
                                                                  "0012m0gbp.ani: überschrieben" + state,
                                                                  "0012m1ebp.ani: überschrieben - fehlgeschlagen"}));
        ASSERT_EQ(ui.messages.size(), 1u);
        if (c.Left) {
            EXPECT_NE(ui.messages[0].find(c.Left), std::string::npos) << ui.messages[0];
            // Three changes but two files: "0012m0ebp.ani" is renamed and rewritten and counts
            // once, "0012m1ebp.ani" is the other. Counting changes would give 2 of 3 here.
            EXPECT_NE(ui.messages[0].find("geändert wurden 1 von 2 Dateien"), std::string::npos) << ui.messages[0];
        } else {
            EXPECT_NE(ui.messages[0].find("geändert wurden 0 von 2 Dateien"), std::string::npos) << ui.messages[0];
        }
    }
}

// A folder may take a file's name between the check and the run. The rename case matters because
// the system would rename a folder as readily as a file, so the source has to be looked at before
// it is moved.
TEST_F(BatchChangesTest, AFolderWhereAFileGoesIsNamedAsSuch)
{
    struct TCase {
        const char* What;
        void (*Plan)(TBatchPlan&);
        const char* Folder;   // made after the check
        const char* Reason;
    };
    const TCase cases[] = {
        {"rewrite", [](TBatchPlan& p) { p.Rewrite("0031m0ebp.ani", "neu"); }, "0031m0ebp.ani",
         "(unter dem Namen steht ein Ordner)"},
        {"rename", [](TBatchPlan& p) { p.Rename("0031m0ebp.ani", "0031m0gbp.ani"); }, "0031m0ebp.ani",
         "(unter dem Namen steht ein Ordner)"},
        {"new file", [](TBatchPlan& p) { p.NewFile("0012m2zbp.ani", "neu"); }, "0012m2zbp.ani",
         "(unter dem Namen steht ein Ordner)"},
        {"a file gone", [](TBatchPlan& p) { p.Rewrite("0031m0ebp.ani", "neu"); }, nullptr,
         "(die Datei ist nicht mehr vorhanden)"},
    };
    Put("0031m0ebp.ani", "0031m0ebp.ani");
    KeepStart();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        Restore();
        TBatchPlan plan;
        plan.BeginGroup();
        // A group that succeeds first gives the count something to show: this file is changed, the
        // failing one is not, so 1 of 2.
        plan.Rewrite("0020w0ebp.ani", "neu w");
        plan.BeginGroup();
        c.Plan(plan);
        ASSERT_TRUE(CheckBatchPlan(plan));
        // Done in each case to free the name for the folder made next. Where no folder is given,
        // the missing file is itself the case.
        fs::remove(Folder() / "0031m0ebp.ani");
        if (c.Folder) fs::create_directory(Folder() / c.Folder);
        EXPECT_FALSE(ApplyBatchPlan(plan, TRenameJournalKind::Conversion).Ok);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_NE(ui.messages[0].find(c.Reason), std::string::npos) << ui.messages[0];
        // Counted in files, as the end box counts.
        EXPECT_NE(ui.messages[0].find("geändert wurden 1 von 2 Dateien"), std::string::npos) << ui.messages[0];
    }
}

// The texts are 5 bytes each. After the first change all 15 are still held, because its group is
// running; after the second the first group has let go of its 10 and 5 remain; after the third
// nothing does. The figures also fix that a group's bytes are dropped before the hook is called
// for its last change.
TEST_F(BatchChangesTest, ARunHoldsTheNewBytesOfOneGroupAtATime)
{
    TBatchPlan plan;
    plan.BeginGroup();
    plan.Rewrite("0012m0ebp.ani", "neu 0");
    plan.Rewrite("0012m1ebp.ani", "neu 1");
    plan.BeginGroup();
    plan.Rewrite("0020w0ebp.ani", "neu w");
    std::vector<std::size_t> held;   // after each change: the bytes the plan still holds
    BatchChangeHooks().AfterChange = [&](std::int32_t) {
        std::size_t bytes = 0;
        for (const TPlannedChange& c : plan.Changes()) bytes += c.Content.size();
        held.push_back(bytes);
    };
    EXPECT_TRUE(ApplyBatchPlan(plan, TRenameJournalKind::Conversion).Ok);
    BatchChangeHooks() = {};
    EXPECT_EQ(held, (std::vector<std::size_t>{15, 5, 0}));
    EXPECT_EQ(CaseBytes("0012m1ebp.ani"), "neu 1");
}

// The copy stands between two rewrites, so the first must be undone and the third must not be
// reached. Taking the link for a missing file would let the undo delete it, and taking the folder
// for an empty file would let the undo write an empty one.
TEST_F(BatchChangesTest, AFileThatCannotBeLookedAtOrReadIsNeverTakenForNoFile)
{
    // A copy's name that cannot be looked at (a link to itself) and an
    // earlier copy that cannot be read (a folder): the change is not made,
    // so its undo can never remove or empty anything.
    struct TCase {
        const char* What;
        // The link's target is its own bare file name, which is resolved from the folder it lies
        // in. Following it goes round in a circle, and the system reports an error instead of
        // saying that the file exists or not.
        std::function<void(const fs::path&)> Make;
        const char* Reason;
    };
    const TCase cases[] = {
        {"a link to itself", [](const fs::path& p) { fs::create_symlink(p.filename(), p); },
         "es lässt sich nicht prüfen, ob die Datei vorhanden ist"},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "die bisherige Datei kann nicht gelesen werden"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        ui.Clear();
        const fs::path copy = Folder() / "0012m0ebp.ani.XY";
        fs::remove_all(copy);
        c.Make(copy);
        TBatchPlan plan;
        plan.BeginGroup();
        plan.Rewrite("0012m1ebp.ani", "neu 1");
        plan.Copy("0012m0ebp.ani.XY", "kopie");
        plan.Rewrite("0020w0ebp.ani", "neu w");
        const TApplyResult result = ApplyBatchPlan(plan, TRenameJournalKind::Conversion);
        EXPECT_FALSE(result.Ok);
        EXPECT_EQ(CaseBytes("0012m1ebp.ani"), "0012m1ebp.ani");
        EXPECT_EQ(CaseBytes("0020w0ebp.ani"), "0020w0ebp.ani");
        // is_symlink looks at the link itself, so it holds even though the link leads nowhere.
        EXPECT_TRUE(fs::is_symlink(copy) || fs::is_directory(copy));
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_NE(ui.messages[0].find(c.Reason), std::string::npos) << ui.messages[0];
        fs::remove_all(copy);
    }
}

// Feeds journal texts to the parser and writes back what was accepted. A journal steers renames at
// the next start, so a single bad line refuses the whole text. A wrong title line gives Unreadable
// instead: the text is not taken for a journal at all.
TEST_F(BatchChangesTest, TheJournalTakesOnlyCaseFileNamesOfItsFolder)
{
    const std::string head = std::string("ZELVARION Umbenennung\r\n") + "Konvertierung\r\n";
    struct TCase {
        std::string Text;
        TRenameJournalRead Result;
        // Needed where the text read ends in a mark that was cut off: the part passed over is
        // missing from what is written back.
        std::string WrittenBack = {};   // the text written of what was read, when not the text itself
    };
    // The fields are group, old name, new name, size and time. Size and time come together or not
    // at all: a line with the size alone is refused. The time may be below zero, the size may not,
    // and a time too large for 64 bits is refused and not cut down.
    const std::string stamped = "1$0012m0ebp.ani$k10m0ebp.ani$13$-4737664000000000000\r\n";
    // The line end decides about an incomplete mark. "=2$zur" without one is a write that was
    // interrupted and is passed over, while "=1$zur" with one is a finished line with an unknown
    // word and is refused. The title and kind without any rename are a valid, empty journal.
    const TCase cases[] = {
        {head + "1$0012m0ebp.ani$K10M0EBP.ANI\r\n2$012w1ebp.ani$k11w1ebp.ani\r\n", TRenameJournalRead::Read},
        // Stamps and marks; a mark cut off at the end is passed over.
        {head + stamped + "=1$erledigt\r\n=2$zurückgenommen\r\n=3$nicht zurückgenommen\r\n=Ende\r\n",
         TRenameJournalRead::Read},
        {head + stamped + "=1$erledigt\r\n=2$zur", TRenameJournalRead::Read, head + stamped + "=1$erledigt\r\n"},
        {head + stamped + "=1$zur\r\n", TRenameJournalRead::Refused},
        {head + stamped + "=Schluss\r\n", TRenameJournalRead::Refused},
        {head + "1$0012m0ebp.ani$k10m0ebp.ani$13\r\n", TRenameJournalRead::Refused},
        {head + "1$0012m0ebp.ani$k10m0ebp.ani$13$x\r\n", TRenameJournalRead::Refused},
        {head + "1$0012m0ebp.ani$k10m0ebp.ani$-13$0\r\n", TRenameJournalRead::Refused},
        {head + "1$0012m0ebp.ani$k10m0ebp.ani$13$99999999999999999999\r\n", TRenameJournalRead::Refused},
        {head, TRenameJournalRead::Read},
        {"ZELVARION\r\nKonvertierung\r\n", TRenameJournalRead::Unreadable},
        {head + "1$../0012m0ebp.ani$k10m0ebp.ani\r\n", TRenameJournalRead::Refused},
        {head + "1$0012m0ebp.ani$/tmp/k10m0ebp.ani\r\n", TRenameJournalRead::Refused},
        {head + "1$0012m0ebp.ani$..\\k10m.ani\r\n", TRenameJournalRead::Refused},
        {head + "1$0012m0ebp.ani$k10m0ebp.ani$\r\n", TRenameJournalRead::Refused},
        {head + "1$0012m0ebp.ani\r\n", TRenameJournalRead::Refused},
        {head + "-1$0012m0ebp.ani$k10m0ebp.ani\r\n", TRenameJournalRead::Refused},
        {head + "1$0012x0ebp.ani$k10m0ebp.ani\r\n", TRenameJournalRead::Refused},   // no sex letter
        {head + "1$0012m0ebp.txt$k10m0ebp.ani\r\n", TRenameJournalRead::Refused},
        {head + "1$0012m0ebp.ani$k10m0ebp.ani\r\n\r\n", TRenameJournalRead::Refused},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        TRenameJournal journal;
        EXPECT_EQ(ParseRenameJournal(c.Text, journal), c.Result);
        if (c.Result != TRenameJournalRead::Read) {
            // A refused text hands over nothing, not even the good lines before the bad one: the
            // text ending in "=Schluss" has a proper rename line in front of it.
            EXPECT_TRUE(journal.Renames.empty());
            continue;
        }
        // Reading and writing must be exact opposites, so stamps, marks and the upper or lower
        // case of names come back byte for byte.
        EXPECT_EQ(RenameJournalText(journal), c.WrittenBack.empty() ? c.Text : c.WrittenBack);
    }

    // What the reader refuses is never written.
    std::string error;
    // The writer applies the reader's rule and names the offending file. Otherwise a run could
    // leave a journal that the next start refuses, and its renames could not be reversed.
    EXPECT_FALSE(WriteRenameJournal(
        Folder(), Journal(TRenameJournalKind::Renaming, {{1, "0012m0ebp.ani", "../k10m0ebp.ani", {}}}),
        error));
    EXPECT_EQ(error.rfind("Die Datei \"../k10m0ebp.ani\" trägt keinen Namen nach dem Schema", 0), 0u) << error;
    EXPECT_FALSE(RenameJournalExists(Folder()));
}

// Stamps are kept in journals written by earlier runs: a file's stamp is
// its size and the time std::filesystem gives, to the nanosecond; a link
// or a folder has none and is not listed.
TEST_F(BatchChangesTest, AStampIsTheSizeAndTimeOfTheFileItselfAndOnlyFilesAreListed)
{
    using namespace std::chrono;
    const fs::path file = Folder() / "0012m0ebp.ani";
    // A whole second, one with a fraction, and one before 1970, where -86399 s plus 999999999 ns
    // is -86398.000000001 s. There the seconds are negative and the fraction is positive, so
    // joining them with the wrong sign or rounding toward zero would show.
    const file_clock::time_point times[] = {
        file_clock::from_sys(sys_seconds{seconds{1700000000}}),
        file_clock::from_sys(sys_seconds{seconds{1700000000}} + nanoseconds{123456789}),
        file_clock::from_sys(sys_seconds{seconds{-86399}} + nanoseconds{999999999}),   // before 1970
    };
    for (const file_clock::time_point time : times) {
        SCOPED_TRACE(time.time_since_epoch().count());
        fs::last_write_time(file, time);
        const TFileStamp stamp = FileStampOf(file);
        ASSERT_TRUE(stamp.Known);
        EXPECT_EQ(stamp.Size, fs::file_size(file));
        // Compared with the time read back from the file and not with the one set, since a file
        // system may store times more coarsely than nanoseconds.
        EXPECT_EQ(stamp.Modified, duration_cast<nanoseconds>(fs::last_write_time(file).time_since_epoch()).count());
    }

    // The link points to a real case file, so following it would yield a stamp. That none comes
    // back shows that the link itself is looked at. The third name in the loop below does not
    // exist.
    fs::create_symlink("0012m0ebp.ani", Folder() / "0031m0ebp.ani");
    fs::create_directory(Folder() / "0032m0ebp.ani");
    for (const char* name : {"0031m0ebp.ani", "0032m0ebp.ani", "0033m0ebp.ani"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(FileStampOf(Folder() / name).Known);
    }
    TListedFolder disk(Folder());
    TFileStamp stamp;
    // The look-up ignores case but returns the path as the file is spelled on disk.
    EXPECT_EQ(disk.File("0012M0EBP.ANI", &stamp), file);
    EXPECT_EQ(stamp, FileStampOf(file));
    for (const char* name : {"0031m0ebp.ani", "0032m0ebp.ani"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(disk.File(name, &stamp).empty());
        // The variable still holds the stamp of the file found before, so a look-up that finds
        // nothing has to clear it, or the caller would go on with another file's stamp.
        EXPECT_FALSE(stamp.Known);
        // Reporting the name as written makes the listing look at it again; a link or folder must
        // not get in that way either.
        disk.Written(name);
        EXPECT_TRUE(disk.File(name).empty());
    }
}

TEST_F(BatchChangesTest, AJournalNamingAFileOutsideItsFolderMovesNothing)
{
    const fs::path outside = folder.Path() / "draussen";
    fs::create_directories(outside);
    std::ofstream(outside / "9999m0ebp.ani", std::ios::binary) << "draussen";
    // Each journal has one group whose second rename looks done and whose
    // first does not, so that the start would rename the second back.
    const std::string head = std::string("ZELVARION Umbenennung\r\n") + "Konvertierung\r\n" +
                             "1$0012m1ebp.ani$k10m1ebp.ani\r\n";
    // In the first journal the old name lies outside and the new one inside, so undoing it would
    // carry "0012m0ebp.ani" out of the folder; in the others it would fetch the outside file in.
    // On POSIX a backslash is an ordinary character in a name, yet the last form is refused too.
    const std::string journals[] = {
        head + "1$" + (outside / "0012m0ebp.ani").string() + "$0012m0ebp.ani\r\n",   // a case file taken out
        head + "1$0031m0ebp.ani$../draussen/9999m0ebp.ani\r\n",                      // a file brought in
        head + "1$0031m0ebp.ani$" + (outside / "9999m0ebp.ani").string() + "\r\n",
        head + "1$0031m0ebp.ani$..\\draussen\\9999m0ebp.ani\r\n",
    };
    const std::vector<std::string> inside = Names();
    for (const std::string& text : journals) {
        SCOPED_TRACE(text);
        ui.Clear();
        Put(RenameJournalName, text);
        EXPECT_FALSE(RecoverInterruptedRenames(Folder()));
        // A refused journal is kept and not deleted, so the user can look into it. It is removed
        // here so that the names can be compared with those from before it was put there.
        EXPECT_TRUE(RenameJournalExists(Folder()));
        std::string error;
        EXPECT_TRUE(RemoveRenameJournal(Folder(), error));
        EXPECT_EQ(Names(), inside);
        // Both sides are checked: the file outside must still be there, and nothing may have been
        // added beside it.
        EXPECT_EQ(Names("draussen"), std::vector<std::string>{"9999m0ebp.ani"});
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].rfind("Die Datei \"ZV_Umbenennung.txt\" im Verzeichnis \"" + Folder().string() +
                                           "\" beschreibt eine unterbrochene Umbenennung, enthält aber Zeilen, die "
                                           "keine Namen von Fallakten",
                                       0),
                  0u)
            << ui.messages[0];
    }
}

// Removing the journal: a missing one and a file are gone without a word;
// one that stays (here a folder of its name that holds a file) is told, with
// its path, and is still there.
TEST_F(BatchChangesTest, AJournalThatCannotBeRemovedIsTold)
{
    struct Case {
        const char* what;
        bool file, folder, removed;
    };
    // The folder in the third case is given a file because a plain remove would delete an empty
    // folder, and the call would then succeed.
    const Case cases[] = {
        {"no journal", false, false, true},
        {"a journal", true, false, true},
        {"a folder in its place", false, true, false},
    };
    const fs::path journal = Folder() / RenameJournalName;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.file) Put(RenameJournalName, "x");
        if (c.folder) {
            fs::create_directory(journal);
            std::ofstream(journal / "darin.txt") << "x";
        }
        std::string error;
        EXPECT_EQ(RemoveRenameJournal(Folder(), error), c.removed);
        EXPECT_EQ(fs::exists(journal), !c.removed);
        if (c.removed) {
            // A missing journal counts as removed, with no error text, so a caller need not ask
            // first whether there is one.
            EXPECT_EQ(error, "");
        } else {
            // The comparison ends before the error number, which depends on the system.
            EXPECT_EQ(error.rfind(journal.string() + ": Die Datei konnte nicht gelöscht werden (Fehlernummer ", 0), 0u)
                << error;
        }
        // Clears the folder that could not be removed, so that a case added after it starts
        // without a journal.
        fs::remove_all(journal);
    }
}

} // namespace batch_changes_test
