/*
 * Runs the renaming and the anonymising against real case files in a temporary folder, with a
 * scripted user interface answering the questions. Most renaming tests go through Rename, which
 * opens the tool, types the inputs and starts the run, and then compare the folder, the messages
 * and the journal. Interrupted runs are made with the AfterChange hook, which throws or plants a
 * file after a chosen change; RunStartChecks then plays the next program start. The hooks are
 * shared state and have to be reset before the next run. The anonymising tests read a copy back as
 * a case file and check the switch between the two modes.
 */
#include "lists/rename_anonymise.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>

#include "casedata/casefile/casefile_partial_readers.h"
#include "casedata/casefile/rename_journal.h"
#include "casedata/model/helpers.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "lists/batch_changes.h"
#include "lists/lists_test_fixture.h"
#include "shell/startup.h"

namespace rename_anonymise_test {

namespace fs = std::filesystem;
using liststest::ListsTest;

// Holds three client numbers: 0012 with "m" and "w" files, 0020 with a "d" file that is never
// renamed, and 0031. The bytes of each file are kept from the start, so a test can tell a renamed
// file from a replaced one.
class RenameTest : public ListsTest {
protected:
    RenameTest()
    {
        WriteFiles({{.Name = "0012m0ebp.ani"},
                    {.Name = "0012m1ebp.ani", .Date = "10.12.2020"},
                    {.Name = "0012w0ebp.ani", .Surname = "Beispiel, Anna"},
                    {.Name = "0020d0ebp.ani", .Surname = "Probe, Kim"},
                    {.Name = "0031m0ebp.ani", .Surname = "Test, Max"}});
        for (const std::string& name : Names()) original[name] = CaseBytes(name);
    }
    // Goes the way of the user: set-up, inputs, start. An answer to the question has to be queued
    // before the call, since the run asks within it.
    void Rename(const std::string& startCharacter, const std::string& startNumber)
    {
        OpenRenameTool();
        Control("Startzeichen").Text = startCharacter;
        Control("Startzahl").Text = startNumber;
        RenameCaseFiles(FolderCaseFileCount);
    }
    // Every file's bytes are still there, under its old or its new name.
    void ExpectNoFileLost(const std::map<std::string, std::string>& renamed)
    {
        // A multiset, so that two files with equal bytes count twice and the loss of one shows.
        // Only names ending in ".ani" are counted on the later side, which leaves out the journal.
        std::multiset<std::string> before, after;
        for (const auto& [name, bytes] : original) before.insert(bytes);
        for (const std::string& name : Names())
            if (name.size() > 4 && name.substr(name.size() - 4) == ".ani") after.insert(CaseBytes(name));
        EXPECT_EQ(before, after);
        // Exactly one of the two names may exist: both would mean a doubled file, neither a lost
        // one.
        for (const auto& [from, to] : renamed) EXPECT_NE(fs::exists(Folder() / from), fs::exists(Folder() / to)) << from;
    }
    std::map<std::string, std::string> original;
    // The result of "k" and "10". The "m" and "w" files of 0012 share k10; 0020 uses up 11 without
    // being renamed, so 0031 gets k12.
    const std::map<std::string, std::string> planned = {{"0012m0ebp.ani", "k10m0ebp.ani"},
                                                        {"0012m1ebp.ani", "k10m1ebp.ani"},
                                                        {"0012w0ebp.ani", "k10w0ebp.ani"},
                                                        {"0031m0ebp.ani", "k12m0ebp.ani"}};
};

// Covers a full renaming from the typed "K" to the removed journal.
TEST_F(RenameTest, EveryFileOfAClientGetsTheNextNumberAndNonBinaryClientsUseOneUp)
{
    ui.QueueYesNo(true);
    // The capital is typed on purpose: the new names below are in lower case.
    Rename("K", "10");
    EXPECT_EQ(Names(), (std::vector<std::string>{"0020d0ebp.ani", "k10m0ebp.ani", "k10m1ebp.ani", "k10w0ebp.ani",
                                                 "k12m0ebp.ani"}));
    EXPECT_EQ(CaseBytes("k10m1ebp.ani"), original["0012m1ebp.ani"]);
    // Four files and not five, because the question counts the planned renames and 0020d0ebp.ani
    // is not among them.
    EXPECT_EQ(ui.questions, std::vector<std::string>{
                                "ZELVARION Umbenennen|Sollen die 4 Dateien wie aufgelistet umbenannt werden?"});
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Dateien umbenannt!"});
    // The outcome stands behind the rename only because the plan is listed again after the run.
    EXPECT_NE(Model().Results.find("0031m0ebp.ani -> k12m0ebp.ani - erledigt"), std::string::npos);
    // A journal still in the folder would turn the next renaming into a resumed one.
    EXPECT_FALSE(RenameJournalExists(Folder()));
    EXPECT_FALSE(Control("Startzeichen").Visible);
    EXPECT_EQ(Control("L_Info_1").Text, "Anamnese");
}

// Each case must leave the folder exactly as it was and write no journal, whichever step stops the
// run: the inputs, the running numbers, the check of the targets or the question.
TEST_F(RenameTest, NothingIsRenamedOnNoOnBadInputsOrWhenATargetExists)
{
    struct TCase {
        const char* StartCharacter;
        const char* StartNumber;
        const char* Blocker;   // a file that is there before the run
        const char* Message;   // the start of the one message; nullptr: none
    };
    // The inputs fail for different reasons: "-5" has the right width but a sign, "1" is too
    // short, "a/" holds a character other than a letter or digit, "kk" with "100" makes five
    // places, and "998" would give the third client 1000. The blocker comes last because its files
    // stay in the folder.
    const TCase cases[] = {
        {"k", "10", nullptr, nullptr},   // the question answered "no"
        {"k", "-5", nullptr, "Startzahl zwischen 001 und 10000"},
        {"k", "1", nullptr, "Startzahl zwischen 001 und 10000"},
        {"a/", "10", nullptr, "Als Startzeichen sind"},
        {"kk", "100", nullptr, "Als Startzeichen sind"},
        {"k", "998", nullptr, "Mehr als 999 Fälle"},
        {"k", "10", "K12m5ebp.ani", "Die Datei \"k12m5ebp.ani\" ist im Verzeichnis schon vorhanden"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.StartCharacter) + "/" + c.StartNumber);
        // The client 0031m has a later interview only when a target must collide.
        if (c.Blocker) {
            // The second interview of 0031m is planned as k12m5ebp.ani. The blocker is spelled
            // with a capital K, so the check has to find it without regard to case.
            fs::copy_file(Folder() / "0031m0ebp.ani", Folder() / "0031m5ebp.ani");
            std::ofstream(Folder() / c.Blocker) << "fremd";
        }
        ui.Clear();
        // Taken after the blocker is in place, so the comparison covers only what the run does.
        const auto before = Names();
        Rename(c.StartCharacter, c.StartNumber);
        EXPECT_EQ(Names(), before);
        if (c.Message) {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].rfind(c.Message, 0), 0u) << ui.messages[0];
        } else {
            // The case without a message is the only one that gets as far as the question, where
            // no "yes" is queued.
            EXPECT_TRUE(ui.messages.empty());
            EXPECT_EQ(ui.questions.size(), 1u);
        }
        EXPECT_FALSE(RenameJournalExists(Folder()));
    }
}

// A refused input stays in the tool, named for the keys to go back to, and
// "Start" takes the correction without the tool being opened again.
TEST_F(RenameTest, RefusedInputsStayForTheirCorrectionAndStartTakesIt)
{
    // Names the input each refusal points to. "abc" has an allowed width but no digits; "998" is a
    // valid start number, yet the start character is named, because a new one is what gives room
    // for more clients.
    const struct {
        const char* StartCharacter;
        const char* StartNumber;
        const char* Refused;
    } cases[] = {
        {"k", "1", "Startzahl"},
        {"k", "abc", "Startzahl"},
        {"a/", "10", "Startzeichen"},
        {"", "10", "Startzeichen"},
        {"k", "998", "Startzeichen"},   // more than 999 clients
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.StartCharacter) + "/" + c.StartNumber);
        ui.Clear();
        Rename(c.StartCharacter, c.StartNumber);
        EXPECT_EQ(Model().RefusedInput, c.Refused);
        // After a refusal the tool must look as it did when opened: inputs visible, their labels
        // unchanged and the start button there.
        for (const char* input : {"Startzeichen", "Startzahl"}) EXPECT_TRUE(Control(input).Visible) << input;
        EXPECT_EQ(Control("L_Info_1").Text, "Startzeichen:");
        EXPECT_EQ(Control("L_Info_2").Text, "Startzahl:");
        EXPECT_TRUE(Control("Start_Umbenennen").Visible);
        // Cleared by hand, so that the next case cannot pass on the value left by this one.
        VollstaendigkeitpruefenModel().RefusedInput.clear();
    }
    // The correction, started again in the same tool.
    ui.Clear();
    ui.QueueYesNo(true);
    Control("Startzeichen").Text = "k";
    Control("Startzahl").Text = "10";
    // Called directly and not through Rename, which would open the tool again and hide whether the
    // refused run left it usable.
    RenameCaseFiles(FolderCaseFileCount);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Dateien umbenannt!"});
    for (const auto& [from, to] : planned) EXPECT_TRUE(fs::exists(Folder() / to)) << to;
    EXPECT_EQ(Model().RefusedInput, "");
    // The inputs disappear only now, after a run that was not refused.
    EXPECT_FALSE(Control("Startzahl").Visible);
}

// Tries a stop after each of the four planned renames. After the next start no client may be left
// between two numbers, and the following run must reach the names first planned.
TEST_F(RenameTest, AStopAtAnyRenameLeavesEveryClientWhollyOldOrNewAndTheNextRunFinishes)
{
    struct TStop {};
    fs::create_directories(StartFolder / "Essential");
    const fs::path start = folder.Path() / "Kopie";
    // The untouched folder is kept beside "Aktuell" and copied back before each stop, so the
    // passes do not build on each other.
    fs::copy(Folder(), start);
    for (std::int32_t stopAt = 1; stopAt <= 4; ++stopAt) {
        SCOPED_TRACE(stopAt);
        fs::remove_all(Folder());
        fs::copy(start, Folder());
        // The exception leaves the run in the middle, as a program that ends there would: the
        // renames made so far stand and the journal has no proper end.
        BatchChangeHooks().AfterChange = [stopAt](std::int32_t done) {
            if (done == stopAt) throw TStop{};
        };
        ui.QueueYesNo(true);
        EXPECT_THROW(Rename("k", "10"), TStop);
        // Reset before the start checks and the second run, whose own changes must not be stopped
        // by the hook.
        BatchChangeHooks() = {};

        // The next start.
        ASSERT_TRUE(RunStartChecks());
        ExpectNoFileLost(planned);
        const bool firstClientNew = fs::exists(Folder() / "k10m0ebp.ani");
        // The three files of 0012 are one group, so whatever the first of them shows must hold for
        // the other two.
        EXPECT_EQ(fs::exists(Folder() / "k10m1ebp.ani"), firstClientNew);
        EXPECT_EQ(fs::exists(Folder() / "k10w0ebp.ani"), firstClientNew);
        // The first group has three renames. Stops after 1 or 2 fall inside it and the start takes
        // it back; stops after 3 or 4 find it complete and it stays renamed.
        EXPECT_EQ(firstClientNew, stopAt >= 3);

        // The renaming tool finishes with the numbers planned, whatever is
        // typed now.
        ui.Clear();
        ui.QueueYesNo(true);
        // "x" and "50" would give names from x50 on, so the planned names found below prove that
        // the numbers came from the journal.
        Rename("x", "50");
        ExpectNoFileLost(planned);
        for (const auto& [from, to] : planned) EXPECT_TRUE(fs::exists(Folder() / to)) << to;
        EXPECT_FALSE(RenameJournalExists(Folder()));
    }
}

TEST_F(RenameTest, AJournalLeftByAFailedRunMovesNothingLaterAndItsResumeLeavesAChangedClient)
{
    // Client 0031m has two files: its group is half renamed by names alone
    // once one of them is gone.
    fs::copy_file(Folder() / "0031m0ebp.ani", Folder() / "0031m1ebp.ani");
    fs::create_directories(StartFolder / "Essential");
    // The first client's group fails: another program takes one of its new
    // names after the first rename; the group is taken back and the run
    // ends, the journal kept for the renaming tool.
    BatchChangeHooks().AfterChange = [this](std::int32_t done) {
        // The foreign file takes the target of the second rename just after the first one is made,
        // so the group fails halfway.
        if (done == 1) std::ofstream(Folder() / "k10m1ebp.ani", std::ios::binary) << "fremd";
    };
    ui.QueueYesNo(true);
    Rename("k", "10");
    BatchChangeHooks() = {};
    ASSERT_TRUE(RenameJournalExists(Folder()));
    // With the foreign file gone, all targets of the first client are free again and its group can
    // be resumed later.
    fs::remove(Folder() / "k10m1ebp.ani");

    // Weeks later one of 0031m's interviews is deleted and a new client
    // gets the free number k12m.
    fs::remove(Folder() / "0031m0ebp.ani");
    // By names alone the rename of 0031m0ebp.ani now looks done: the old name is missing and the
    // new one exists. The bytes written here show later whether the new client's file was left
    // alone.
    std::ofstream(Folder() / "k12m0ebp.ani", std::ios::binary) << "neuer Klient";
    const auto before = Names();
    ui.Clear();
    ASSERT_TRUE(RunStartChecks());
    // The failed run had ended and taken its group back, so the start has nothing to set right and
    // only reports.
    EXPECT_EQ(Names(), before);
    EXPECT_EQ(CaseBytes("k12m0ebp.ani"), "neuer Klient");
    ASSERT_EQ(ui.messages.size(), 1u);
    // Five pending renames: three files of number 0012 and two of 0031. The message names 0012m
    // and 0012w as two clients although they form one group.
    EXPECT_EQ(ui.messages[0], "Im Verzeichnis \"" + Folder().string() +
                                  "\" liegt die Datei \"ZV_Umbenennung.txt\" zu einer Umbenennung, die nicht zu "
                                  "Ende geführt wurde. Ausstehend sind 5 Umbenennungen der Klienten 0012m, 0012w, "
                                  "0031m. Das Werkzeug \"Umbenennen\" setzt sie mit den damals geplanten Nummern "
                                  "fort. Beim Programmstart wird nichts mehr umbenannt.");

    // The renaming tool resumes the first client and leaves 0031m.
    ui.Clear();
    ui.QueueYesNo(true);
    Rename("x", "50");
    // The first group has its planned names; 0031m1ebp.ani keeps its old one, although
    // k12m1ebp.ani was free, because its group is not renamed in part.
    EXPECT_EQ(Names(), (std::vector<std::string>{"0020d0ebp.ani", "0031m1ebp.ani", "k10m0ebp.ani", "k10m1ebp.ani",
                                                 "k10w0ebp.ani", "k12m0ebp.ani"}));
    EXPECT_EQ(CaseBytes("k12m0ebp.ani"), "neuer Klient");
    // First the list of what is not carried out, then the success of the rest.
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0], "Diese Umbenennungen der unterbrochenen Umbenennung werden nicht ausgeführt, weil die "
                              "Dateien nicht mehr die damals geplanten sind oder ihre neuen Namen vergeben sind: "
                              "\"0031m0ebp.ani\" -> \"k12m0ebp.ani\", \"0031m1ebp.ani\" -> \"k12m1ebp.ani\". Die "
                              "Dateien dieser Klienten behalten ihre Namen.");
    EXPECT_EQ(ui.messages[1], "Dateien umbenannt!");
    // The journal goes although one group was never renamed; otherwise each later run would come
    // back to it.
    EXPECT_FALSE(RenameJournalExists(Folder()));
}

TEST_F(RenameTest, OnePendingRenameIsCountedAsOneAtTheStartAndInTheResumesQuestion)
{
    fs::create_directories(StartFolder / "Essential");
    // A journal written by hand: the title, the kind, one rename of group 1 with its old and new
    // name, and the end line. With that end line the start leaves the files alone and only
    // reports.
    std::ofstream(Folder() / RenameJournalName, std::ios::binary)
        << "ZELVARION Umbenennung\r\nUmbenennen\r\n1$0031m0ebp.ani$k12m0ebp.ani\r\n=Ende\r\n";
    ASSERT_TRUE(RunStartChecks());
    ASSERT_EQ(ui.messages.size(), 1u);
    // The singular has a verb and noun of its own here, and the question below likewise leaves out
    // the number.
    EXPECT_NE(ui.messages[0].find(" Ausstehend ist 1 Umbenennung der Klienten 0031m. "), std::string::npos)
        << ui.messages[0];
    ui.Clear();
    ui.QueueYesNo(true);
    Rename("x", "50");
    EXPECT_EQ(ui.questions, std::vector<std::string>{"ZELVARION Umbenennen|Eine frühere Umbenennung wurde unterbrochen. "
                                                     "Soll die noch ausstehende Umbenennung wie aufgelistet ausgeführt "
                                                     "werden? Startzeichen und Startzahl bleiben dabei "
                                                     "unberücksichtigt."});
    EXPECT_TRUE(fs::exists(Folder() / "k12m0ebp.ani"));
}

bool Says(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The files of a folder copied with their times, so that their stamps stay.
void CopyWithTimes(const fs::path& from, const fs::path& to)
{
    // The target is emptied first, so that files made by an earlier case do not stay in it.
    fs::remove_all(to);
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
        const fs::path copy = to / entry.path().filename();
        fs::copy_file(entry.path(), copy);
        // Copying gives the new file a time of its own, which would make it differ from the stamp
        // in the journal.
        fs::last_write_time(copy, fs::last_write_time(entry.path()));
    }
}

// A renaming run stopped inside the group of client 0012m: 0012m0ebp.ani is
// already k10m0ebp.ani, 0012m1ebp.ani is not yet renamed.
class SplitClientTest : public RenameTest {
protected:
    // Brings the folder into the split state through a real run, so the journal and its stamps are
    // those the code writes itself.
    SplitClientTest()
    {
        fs::create_directories(StartFolder / "Essential");
        struct TStop {};
        BatchChangeHooks().AfterChange = [](std::int32_t done) {
            if (done == 1) throw TStop{};
        };
        ui.QueueYesNo(true);
        EXPECT_THROW(Rename("k", "10"), TStop);
        BatchChangeHooks() = {};
        // Drops the answer and question of the stopped run, so that a test counts only what comes
        // after it.
        ui.Clear();
    }
    // The hooks outlive the fixture; one left set would throw in a later test.
    ~SplitClientTest() override { BatchChangeHooks() = {}; }

    // The journal as the previous version wrote it: no stamps.
    void DropStamps()
    {
        // Reads the journal, empties the stamp of each rename and writes the rest back unchanged.
        // The ASSERT leaves only this method, not the test that called it.
        TRenameJournal journal;
        ASSERT_EQ(ReadRenameJournal(Folder(), journal), TRenameJournalRead::Read);
        for (TJournalRename& r : journal.Renames) r.Moved = {};
        std::ofstream(Folder() / RenameJournalName, std::ios::binary) << RenameJournalText(journal);
    }
    // In the order Names gives: sorted by bytes, the capital Z of the journal's name comes after
    // the digits and before the small k.
    const std::vector<std::string> stopped = {"0012m1ebp.ani", "0012w0ebp.ani", "0020d0ebp.ani", "0031m0ebp.ani",
                                            RenameJournalName, "k10m0ebp.ani"};
};

// Follows a split client through two starts, a refused renaming and a refused new journal, until
// its files have one number again and the rest can be finished.
TEST_F(SplitClientTest, AClientLeftSplitStaysInTheJournalAndEveryMessageNamesItWithBothNumbers)
{
    struct TCase {
        const char* What;
        std::function<void()> Since;      // what happened before the next start
        std::string Files;                              // how the start names the files it left
        std::vector<std::string> Finished;              // the folder once the client is whole again
        bool Kept;                                      // the client kept its old number then
    };
    // In the first case the stamp no longer fits, so the file is not taken for the one that was
    // moved. In the second there is no stamp to compare and the name differs in its spelling. That
    // also decides the end: the touched file keeps its client out of the resumed run, while
    // without stamps the client is renamed after all.
    const TCase cases[] = {
        {"the moved file touched, its bytes the same",
         [this] {
             const fs::path file = Folder() / "k10m0ebp.ani";
             fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(5));
         },
         "weil sie nicht mehr die Dateien der unterbrochenen Umbenennung sind",
         {"0012m0ebp.ani", "0012m1ebp.ani", "0012w0ebp.ani", "0020d0ebp.ani", "k12m0ebp.ani"}, true},
        {"a journal without stamps whose new name is spelled otherwise",
         [this] {
             DropStamps();
             fs::rename(Folder() / "k10m0ebp.ani", Folder() / "K10M0EBP.ani");
         },
         "stammt von einer älteren Version des Programms",
         {"0020d0ebp.ani", "k10m0ebp.ani", "k10m1ebp.ani", "k10w0ebp.ani", "k12m0ebp.ani"}, false},
    };
    // Guards the starting point; without the split the cases below would prove nothing.
    ASSERT_EQ(Names(), stopped);
    const fs::path start = folder.Path() / "Kopie";
    CopyWithTimes(Folder(), start);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        CopyWithTimes(start, Folder());
        c.Since();
        const std::vector<std::string> names = Names();
        const std::string both = "Die unterbrochene Umbenennung hat Klienten auf ihre alte und ihre neue Nummer "
                                 "geteilt: 0012m/k10m.";

        // Two starts: nothing moved, the client named as split each time.
        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE(run);
            ui.Clear();
            ASSERT_TRUE(RunStartChecks());
            EXPECT_EQ(Names(), names);
            ASSERT_EQ(ui.messages.size(), 1u);
            const std::string& said = ui.messages[0];
            EXPECT_TRUE(Says(said, both)) << said;
            EXPECT_FALSE(Says(said, "Alle ihre Umbenennungen sind ausgeführt")) << said;
            // The reason why the files were left is asked for at the first start only; the second
            // need only name the split.
            EXPECT_TRUE(run == 2 || Says(said, c.Files)) << said;
        }

        // The renaming tool renames nothing and keeps the journal.
        ui.Clear();
        ui.QueueYesNo(true);
        Rename("x", "50");
        EXPECT_EQ(Names(), names);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0], "Die unterbrochene Umbenennung hat Klienten auf ihre alte und ihre neue Nummer "
                                  "geteilt: 0012m/k10m. Bitte geben Sie zuerst allen Dateien eines jeden dieser "
                                  "Klienten von Hand dieselbe Nummer; bis dahin bleibt die Datei "
                                  "\"ZV_Umbenennung.txt\" erhalten. Es wurde nichts umbenannt.");
        // The refusal comes before any plan, so the queued "yes" is not used.
        EXPECT_TRUE(ui.questions.empty());

        // Nor does any other run replace that journal.
        const std::string journal = CaseBytes(RenameJournalName);
        TRenameJournal other;
        other.Kind = TRenameJournalKind::Conversion;
        // A harmless conversion of another client is enough: what stands in the way is the journal
        // in the folder, not the new renames.
        other.Renames = {{1, "0031m0ebp.ani", "0031m0kbp.ani", {}}};
        std::string error;
        EXPECT_FALSE(WriteRenameJournal(Folder(), other, error));
        EXPECT_EQ(error.rfind("Die unterbrochene Umbenennung hat Klienten auf ihre alte und ihre neue Nummer "
                              "geteilt: 0012m/k10m.", 0), 0u) << error;
        // Compared byte by byte, since a refused write must not have cut or emptied the journal
        // either.
        EXPECT_EQ(CaseBytes(RenameJournalName), journal);

        // Once its files have one number again, the tool finishes the rest.
        for (const std::string& name : Names())
            if (LowerAscii(name) == "k10m0ebp.ani") fs::rename(Folder() / name, Folder() / "0012m0ebp.ani");
        ui.Clear();
        ui.QueueYesNo(true);
        Rename("x", "50");
        EXPECT_EQ(Names(), c.Finished);
        // With the client kept, its renames are listed as not carried out before the success
        // message; otherwise the success message stands alone.
        ASSERT_EQ(ui.messages.size(), c.Kept ? 2u : 1u);
        EXPECT_EQ(Says(ui.messages[0], "Die Dateien dieser Klienten behalten ihre Namen."), c.Kept) << ui.messages[0];
        EXPECT_EQ(ui.messages.back(), "Dateien umbenannt!");
        EXPECT_FALSE(RenameJournalExists(Folder()));
    }
}

// Here the moved file still has exactly the name planned for it, which is enough without a stamp
// for the start to take it back.
TEST_F(SplitClientTest, AJournalWithoutStampsIsSetRightByNameAndTheToolFinishesIt)
{
    DropStamps();
    ASSERT_TRUE(RunStartChecks());
    EXPECT_EQ(Names(), (std::vector<std::string>{"0012m0ebp.ani", "0012m1ebp.ani", "0012w0ebp.ani", "0020d0ebp.ani",
                                                 "0031m0ebp.ani", RenameJournalName}));
    EXPECT_EQ(CaseBytes("0012m0ebp.ani"), original["0012m0ebp.ani"]);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(Says(ui.messages[0], "stehen die Dateien der Klienten 0012m, 0012w wieder unter ihren alten Namen"))
        << ui.messages[0];
    // The one rename taken back counts as pending again: three for 0012 and one for 0031.
    EXPECT_TRUE(Says(ui.messages[0], "Ausstehend sind 4 Umbenennungen der Klienten 0012m, 0012w, 0031m."))
        << ui.messages[0];

    ui.Clear();
    ui.QueueYesNo(true);
    Rename("x", "50");
    ExpectNoFileLost(planned);
    for (const auto& [from, to] : planned) EXPECT_TRUE(fs::exists(Folder() / to)) << to;
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Dateien umbenannt!"});
    EXPECT_FALSE(RenameJournalExists(Folder()));
}

// A journal whose last line lost its line end (a torn write): the start
// marks it without joining that line, so it reads at every later start and
// the renaming tool takes it.
TEST_F(RenameTest, ACutJournalStaysReadableAfterTwoStarts)
{
    fs::create_directories(StartFolder / "Essential");
    const std::string head = "ZELVARION Umbenennung\r\nUmbenennen";
    const std::string rename = "\r\n1$0031m0ebp.ani$k12m0ebp.ani";
    // The cuts go from the kind line to the mark of a group, so the first two journals hold no
    // rename at all.
    const std::string cases[] = {
        "ZELVARION Umbenennung\nUmbenennen",   // the kind line without its line end
        head + "\r",                           // a lone carriage return
        head + rename,                         // a rename without its line end
        head + rename + "\r\n=1$erledigt",     // a whole mark without its line end
        head + rename + "\r\n=1$erl",          // a mark cut off
    };
    const auto names = Names();
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        std::ofstream(Folder() / RenameJournalName, std::ios::binary) << text;
        // The first start adds the end to the cut text; the second shows that what it wrote can be
        // read again.
        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE(run);
            ui.Clear();
            ASSERT_TRUE(RunStartChecks());
            TRenameJournal journal;
            ASSERT_EQ(ReadRenameJournal(Folder(), journal), TRenameJournalRead::Read);
            // Ended and no longer cut off: the start has closed the journal, although the text
            // given to it had no end line.
            EXPECT_TRUE(journal.Ended);
            EXPECT_FALSE(journal.CutOff);
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_FALSE(Says(ui.messages[0], "kann aber nicht gelesen werden")) << ui.messages[0];
        }
        // One name more than before is the journal itself.
        EXPECT_EQ(Names().size(), names.size() + 1);

        // The renaming tool finishes what the journal still holds.
        ui.Clear();
        ui.QueueYesNo(true);
        // Where the journal holds no rename, the run must close it and not start a new renaming
        // with x50; the names compared at the end would show that.
        Rename("x", "50");
        ASSERT_FALSE(ui.messages.empty());
        EXPECT_FALSE(Says(ui.messages[0], "kann aber nicht gelesen werden")) << ui.messages[0];
        EXPECT_FALSE(RenameJournalExists(Folder()));
        // Puts the file back for the next case. Not every journal leads to the rename, so the new
        // name may be missing.
        if (fs::exists(Folder() / "k12m0ebp.ani")) fs::rename(Folder() / "k12m0ebp.ani", Folder() / "0031m0ebp.ani");
        EXPECT_EQ(Names(), names);
    }
}

class AnonymiseTest : public ListsTest {};

// Checks the copy by reading it as a case file and not by searching its text, so it also has to be
// a valid case file.
TEST_F(AnonymiseTest, EachCaseFileGetsACopyWithoutNameDayOrContactsAndStaysAsItWas)
{
    // The contacts are filled in so that their absence from the copy means something; the birth
    // place is set as a field that has to survive.
    Write({.Name = "0031w0ebp.ani", .Surname = "Muster, Erika", .BirthDate = "11.03.1975", .Fill = [](Befragung& r) {
               r.Address = "Lindenweg 4, Nordheim";
               r.Phone = "0123 456789";
               r.EMail = "erika@example.org";
               r.BirthPlace = "Nordheim";
           }});
    const std::string before = CaseBytes("0031w0ebp.ani");
    OpenAnonymiseTool();
    EXPECT_TRUE(AnonymiseModeFlag);
    EXPECT_EQ(Control("Info_Anzeige").Text, "1 Datei zu anonymisieren!");
    EXPECT_TRUE(Control("Start_Anonymisieren").Visible);
    ui.QueueYesNo(true);
    AnonymiseCaseFiles(FolderCaseFileCount);
    EXPECT_EQ(CaseBytes("0031w0ebp.ani"), before);
    ASSERT_TRUE(fs::exists(Folder() / "0031w0ebp.ani.XY"));

    // The copy read as a case file.
    fs::create_directories(Folder("Lesen"));
    // The copy gets a plain ".ani" name in a folder of its own, where the original cannot be read
    // in its place.
    fs::copy_file(Folder() / "0031w0ebp.ani.XY", Folder("Lesen") / "0031w0ebp.ani");
    CurrentFolder = Folder("Lesen");
    LoadCaseHeader("0031w0ebp.ani");
    ASSERT_FALSE(NotACaseFileFlag);
    EXPECT_EQ(CurrentSurname, "XY");
    EXPECT_EQ(CurrentFirstName, "XY");
    // Only the day is replaced; month and year stay.
    EXPECT_EQ(CurrentBirthDate, "00.03.1975");
    EXPECT_EQ(CurrentAddress, "");
    EXPECT_EQ(CurrentPhone, "");
    EXPECT_EQ(CurrentEMail, "");
    EXPECT_EQ(CurrentBirthPlace, "Nordheim");
    EXPECT_EQ(Control("Abbrechen").Text, "Beenden");
}

// Both modes use one window model, so the narrow layout without a memo must not carry over into
// the renaming.
TEST_F(AnonymiseTest, AfterAnonymisingTheRenamingShowsTheListItAsksAboutAndCountsOneFileAsOne)
{
    Write({.Name = "0031w0ebp.ani"});
    struct TCase {
        const char* What;
        std::function<void()> Open;
        const char* Info;
    };
    // The order matters: the anonymising hides the memo, and the renaming opened last is the mode
    // the run below uses.
    const TCase cases[] = {
        {"anonymising", [] { OpenAnonymiseTool(); }, "1 Datei zu anonymisieren!"},
        {"renaming", [] { OpenRenameTool(); }, "1 Datei umzubenennen!"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        c.Open();
        EXPECT_EQ(Control("Info_Anzeige").Text, c.Info);
    }
    // The renaming opened right after the anonymising, without the layout
    // of the developer menu: its list stands in the memo, at full width.
    Control("Startzeichen").Text = "k";
    Control("Startzahl").Text = "10";
    ui.QueueYesNo(true);
    RenameCaseFiles(FolderCaseFileCount);
    EXPECT_EQ(ui.questions,
              std::vector<std::string>{"ZELVARION Umbenennen|Soll die 1 Datei wie aufgelistet umbenannt werden?"});
    EXPECT_TRUE(Control("Ergebnisse").Visible);
    // The anonymising had set the width to 396, so this value shows that the layout was reset.
    EXPECT_EQ(Model().Width, 740);
    EXPECT_NE(Model().Results.find("0031w0ebp.ani -> k10w0ebp.ani"), std::string::npos) << Model().Results;
    EXPECT_EQ(Control("Info_Anzeige").Text, "1 Datei umbenannt!");
}

// The readable file comes first by name, yet it gets no copy either: the plan is refused as a
// whole before anything is written.
TEST_F(AnonymiseTest, AFileThatIsNoCaseFileStopsTheRunBeforeAnyCopy)
{
    Write({.Name = "0031w0ebp.ani"});
    std::ofstream(Folder() / "0040m0ebp.ani") << "kein Fall\r\n";
    OpenAnonymiseTool();
    ui.QueueYesNo(true);
    AnonymiseCaseFiles(FolderCaseFileCount);
    EXPECT_FALSE(fs::exists(Folder() / "0031w0ebp.ani.XY"));
    EXPECT_FALSE(fs::exists(Folder() / "0040m0ebp.ani.XY"));
    ASSERT_FALSE(ui.messages.empty());
    // The message has to name the file at fault, so that the user can find it.
    EXPECT_NE(ui.messages.back().find("0040m0ebp.ani"), std::string::npos);
}

} // namespace rename_anonymise_test
