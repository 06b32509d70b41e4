#include "lists/batch_changes.h"

#include <gtest/gtest.h>

#include "casedata/casefile/rename_journal.h"
#include "casedata/model/run_state.h"
#include "lists/lists_test_fixture.h"

namespace batch_changes_test {

namespace fs = std::filesystem;
using liststest::ListsTest;

class BatchChangesTest : public ListsTest {
protected:
    BatchChangesTest()
    {
        CurrentFolder = Folder();
        for (const char* name : {"0012m0ebp.ani", "0012m1ebp.ani", "0020w0ebp.ani"}) Put(name, name);
    }
    void Put(const std::string& name, const std::string& bytes) { std::ofstream(Folder() / name, std::ios::binary) << bytes; }
};

TEST_F(BatchChangesTest, TheCheckRefusesEveryPlanThatWouldReplaceAFile)
{
    struct TCase {
        const char* What;
        void (*Plan)(TBatchPlan&);
        const char* Message;   // the start of the one message; nullptr: the plan may be applied
    };
    const TCase cases[] = {
        {"rename onto a file of other case", [](TBatchPlan& p) { p.Rename("0012m0ebp.ani", "0020W0EBP.ANI"); },
         "Die Datei \"0020W0EBP.ANI\" ist im Verzeichnis schon vorhanden"},
        {"new file where one is", [](TBatchPlan& p) { p.NewFile("0012M1ebp.ani", "x"); },
         "Die Datei \"0012M1ebp.ani\" ist im Verzeichnis schon vorhanden"},
        {"two renames to one name",
         [](TBatchPlan& p) {
             p.Rename("0012m0ebp.ani", "k10m0ebp.ani");
             p.Rename("0012m1ebp.ani", "K10m0ebp.ani");
         },
         "Zwei geplante Dateien hätten denselben Namen \"K10m0ebp.ani\""},
        {"a refused plan", [](TBatchPlan& p) { p.Refuse("nicht lesbar"); p.Refuse("zweiter Grund"); }, "nicht lesbar"},
        {"rewrites, a copy over an older copy, free names",
         [](TBatchPlan& p) {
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
            EXPECT_EQ(ui.messages[0].rfind(c.Message, 0), 0u) << ui.messages[0];
        } else {
            EXPECT_TRUE(ui.messages.empty());
        }
    }
}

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
    EXPECT_EQ(progress, (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"0012m0ebp.ani", "0012m0ebp.ani.XY", "0012m1gbp.ani", "0012m2zbp.ani",
                                                 "0020w0ebp.ani"}));
    EXPECT_EQ(CaseBytes("0012m0ebp.ani"), "neu 0");
    EXPECT_EQ(CaseBytes("0012m1gbp.ani"), "0012m1ebp.ani");
    EXPECT_EQ(CaseBytes("0012m2zbp.ani"), "neu 2");
    EXPECT_EQ(CaseBytes("0012m0ebp.ani.XY"), "kopie");
    EXPECT_EQ(BatchPlanLines(plan),
              (std::vector<std::string>{"0012m0ebp.ani: überschrieben, 2 Bewertungen bestätigt - erledigt",
                                        "0012m1ebp.ani -> 0012m1gbp.ani - erledigt", "0012m2zbp.ani: neu - erledigt",
                                        "0012m0ebp.ani.XY: Kopie - erledigt", "0020w: keine Beendigung"}));
    EXPECT_FALSE(RenameJournalExists(Folder()));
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
    EXPECT_EQ(Names(), (std::vector<std::string>{"0012m0ebp.ani", "0012m1ebp.ani", "0020w0ebp.ani", RenameJournalName,
                                                 "k10m1ebp.ani"}));
    EXPECT_EQ(CaseBytes("k10m1ebp.ani"), "fremd");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].rfind("0012m1ebp.ani: Die Änderung ist nicht möglich", 0), 0u) << ui.messages[0];
    EXPECT_NE(ui.messages[0].find("ausgeführt wurden 0 von 3 Änderungen"), std::string::npos);
    EXPECT_EQ(BatchPlanLines(plan), (std::vector<std::string>{"0012m0ebp.ani -> k10m0ebp.ani - zurückgenommen",
                                                              "0012m1ebp.ani -> k10m1ebp.ani - fehlgeschlagen",
                                                              "0020w0ebp.ani -> k11w0ebp.ani - nicht ausgeführt"}));
}

// The order of a control client's conversion: renames, rewrites of the
// renamed files, then a new file.
void PlanControlClient(TBatchPlan& p)
{
    p.BeginGroup();
    p.Rename("0012m0ebp.ani", "0012m0gbp.ani");
    p.Rename("0012m1ebp.ani", "0012m1gbp.ani");
    p.Rewrite("0012m0gbp.ani", "neu 0");
    p.Rewrite("0012m1gbp.ani", "neu 1");
    p.NewFile("0012m2zbp.ani", "neu 2");
}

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
        if (c.Intruder) Put(c.Intruder, "fremd");
        const TApplyResult result = ApplyBatchPlan(plan, TRenameJournalKind::Conversion);
        EXPECT_FALSE(result.Ok);
        const bool firstGroupDone = c.Lines.front().ends_with(" - erledigt");
        EXPECT_EQ(result.Done, firstGroupDone ? 1 : 0);
        std::vector<std::string> names = {"0012m0ebp.ani", "0012m1ebp.ani", "0020w0ebp.ani"};
        if (c.Intruder) names.push_back(c.Intruder);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(Names(), names);   // no journal, no temporary file left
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

TEST_F(BatchChangesTest, AChangeThatCannotBeTakenBackStaysListedAndTheConversionKeepsItsJournal)
{
    TBatchPlan plan;
    plan.BeginGroup();
    plan.Rename("0012m0ebp.ani", "0012m0gbp.ani");
    plan.Rename("0012m1ebp.ani", "0012m1gbp.ani");
    plan.Rewrite("0012m1gbp.ani", "");
    plan.Changes().back().Build = [](std::string&, std::string& reason) {
        reason = "Text nicht erzeugt";
        return false;
    };
    ASSERT_TRUE(CheckBatchPlan(plan));
    // After the first rename another program takes its old name.
    BatchChangeHooks().AfterChange = [this](std::int32_t done) {
        if (done == 1) Put("0012m0ebp.ani", "fremd");
    };
    const TApplyResult result = ApplyBatchPlan(plan, TRenameJournalKind::Conversion);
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

TEST_F(BatchChangesTest, TheStartAfterAnInterruptedRunRenamesHalfDoneClientsBack)
{
    // Client 1 done, client 2 half done, client 3 not begun.
    Put("0031m0ebp.ani", "0031m0ebp.ani");
    fs::rename(Folder() / "0012m0ebp.ani", Folder() / "k10m0ebp.ani");
    fs::rename(Folder() / "0012m1ebp.ani", Folder() / "k10m1ebp.ani");
    fs::rename(Folder() / "0020w0ebp.ani", Folder() / "k11w0ebp.ani");
    Put("0020w1ebp.ani", "0020w1ebp.ani");
    for (const TRenameJournalKind kind : {TRenameJournalKind::Renaming, TRenameJournalKind::Conversion}) {
        TRenameJournal journal{kind,
                               {{1, "0012m0ebp.ani", "k10m0ebp.ani"},
                                {1, "0012m1ebp.ani", "k10m1ebp.ani"},
                                {2, "0020w0ebp.ani", "k11w0ebp.ani"},
                                {2, "0020w1ebp.ani", "k11w1ebp.ani"},
                                {3, "0031m0ebp.ani", "k12m0ebp.ani"}}};
        std::string error;
        ASSERT_TRUE(WriteRenameJournal(Folder(), journal, error)) << error;
        EXPECT_TRUE(RecoverInterruptedRenames(Folder()));
        EXPECT_TRUE(fs::exists(Folder() / "k10m0ebp.ani"));
        EXPECT_TRUE(fs::exists(Folder() / "k10m1ebp.ani"));
        EXPECT_EQ(CaseBytes("0020w0ebp.ani"), "0020w0ebp.ani");
        EXPECT_TRUE(fs::exists(Folder() / "0020w1ebp.ani"));
        EXPECT_TRUE(fs::exists(Folder() / "0031m0ebp.ani"));
        // The renaming tool needs its journal to finish; a conversion's goes.
        EXPECT_EQ(RenameJournalExists(Folder()), kind == TRenameJournalKind::Renaming);
        RemoveRenameJournal(Folder());
    }
}

TEST_F(BatchChangesTest, TheJournalTakesOnlyCaseFileNamesOfItsFolder)
{
    const std::string head = std::string("ZELVARION Umbenennung\r\n") + "Konvertierung\r\n";
    struct TCase {
        std::string Text;
        TRenameJournalRead Result;
    };
    const TCase cases[] = {
        {head + "1$0012m0ebp.ani$K10M0EBP.ANI\r\n2$012w1ebp.ani$k11w1ebp.ani\r\n", TRenameJournalRead::Read},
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
            EXPECT_TRUE(journal.Renames.empty());
            continue;
        }
        EXPECT_EQ(RenameJournalText(journal), c.Text);
    }

    // What the reader refuses is never written.
    std::string error;
    EXPECT_FALSE(WriteRenameJournal(Folder(), {TRenameJournalKind::Renaming, {{1, "0012m0ebp.ani", "../k10m0ebp.ani"}}},
                                    error));
    EXPECT_EQ(error.rfind("Die Datei \"../k10m0ebp.ani\" trägt keinen Namen nach dem Schema", 0), 0u) << error;
    EXPECT_FALSE(RenameJournalExists(Folder()));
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
        EXPECT_TRUE(RenameJournalExists(Folder()));
        RemoveRenameJournal(Folder());
        EXPECT_EQ(Names(), inside);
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

} // namespace batch_changes_test
