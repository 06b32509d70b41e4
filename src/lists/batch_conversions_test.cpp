/*
 * Runs the three case file conversions against a temporary folder and compares what they leave:
 * file names, bytes, messages, questions and the result text. A test writes its case files, queues
 * the answer to "Start!", calls a run with the number of case files and reads the outcome back
 * through the shared record Interviews[0]. The hook AfterChange, called with the number of changes
 * made so far, lets a test stop a run or get in its way at an exact point. The later fixtures
 * build on the earlier ones, up to one that leaves a client half converted and starts the program
 * anew. CurrentFolder, Interviews[0] and the hooks are global, so each has to be set or reset
 * around its use.
 */
#include "lists/batch_conversions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/derive/test_completion.h"
#include "casedata/casefile/rename_journal.h"
#include "casedata/casefile/scrambler.h"
#include "casedata/model/run_state.h"
#include "lists/batch_changes.h"
#include "lists/lists_test_fixture.h"
#include "shell/startup.h"
#include "shell/installation_settings.h"

namespace batch_conversions_test {

namespace fs = std::filesystem;
using liststest::ListsTest;

// Topic indices as they are used here with FactCheckable, Answers and ExtraFields; items below a
// topic count from 1.
constexpr int TopicH = 1, TopicVF = 21, TopicT = 24;

class ConversionTest : public ListsTest {
protected:
    // The runs are given a file count and no folder, so CurrentFolder has to point to the test
    // folder before any of them starts.
    ConversionTest() { CurrentFolder = Folder(); }
    // The interview of a file as the case window would read it.
    Befragung& Read(const std::string& name, const std::string& sub = "Aktuell")
    {
        // ReadInterviewFile gets a bare file name, so the folder is switched for the read and put
        // back afterwards; a run called later would otherwise work in the sub-folder.
        CurrentFolder = Folder(sub);
        // Every call fills the same record, and the reference returned refers to it. A second Read
        // therefore changes what an earlier reference shows: check all of one interview before
        // reading the next.
        Befragung& r = Interviews[0];
        // Emptied first, so that a value left by the previous Read cannot pass for one that this
        // file holds.
        ClearCaseRecord(r);
        // EXPECT and not ASSERT, because ASSERT needs a function returning void. On a failed read
        // the test is marked failed but goes on with the record as it is.
        EXPECT_TRUE(ReadInterviewFile(name, r)) << name;
        CurrentFolder = Folder();
        return r;
    }
    // Returns (topic, item) pairs for the items the catalogue marks as checkable. The tests take
    // them from the catalogue, so they name no item numbers of their own.
    static std::vector<std::pair<int, int>> CheckableItems(int topic)
    {
        std::vector<std::pair<int, int>> items;
        // Items are numbered from 1, so the loop includes TopicItemCounts[topic] itself.
        for (int i = 1; i <= TopicItemCounts[topic]; ++i)
            if (FactCheckable[topic][i]) items.emplace_back(topic, i);
        return items;
    }
    // Gives the first `items` items of every scale the same value. The count is capped at
    // TestItemCounts[test], so a generous 20 fills a shorter test completely without writing past
    // its last item.
    static void AnswerTest(Befragung& r, int test, int value, int items)
    {
        for (int scale = 1; scale <= TestScaleCounts[test]; ++scale)
            for (int item = 1; item <= std::min(items, TestItemCounts[test]); ++item)
                r.TestAnswers[test][1][scale][item] = static_cast<Byte>(value);
    }
};

// One item is rated beforehand and the others are only answered, so a single run shows both sides:
// the given rating survives, the open ones become 1.
TEST_F(ConversionTest, OpenFactChecksAreConfirmedAndRatedOnesStay)
{
    const auto items = CheckableItems(TopicH);
    // Two items are the least that works: items[0] is the rated one and at least one more has to
    // be open, or the loop over the open items would check nothing.
    ASSERT_GE(items.size(), 2u);
    const auto [t0, i0] = items[0];
    Write({.Name = "0012m0ebp.ani", .Fill = [&](Befragung& r) {
               for (const auto& [t, i] : items) r.Answers[t][i] = "1";
               r.FactRatings[t0][i0] = -1;
               r.FactValues[t0][i0] = "2";
           }});
    // The answer has to be queued before the run, since the question is asked and answered inside
    // the call.
    ui.QueueYesNo(true);
    AddFactCheckToCaseFiles(1);
    EXPECT_EQ(ui.questions, std::vector<std::string>{Model().Caption + "|Start!"});
    Befragung& r = Read("0012m0ebp.ani");
    EXPECT_EQ(r.FactRatings[t0][i0], -1);
    EXPECT_EQ(r.FactValues[t0][i0], "2");
    // Starts at 1 because items[0] carries the rating set above and was checked on its own.
    for (std::size_t k = 1; k < items.size(); ++k)
        EXPECT_EQ(r.FactRatings[items[k].first][items[k].second], 1) << items[k].second;
    // Only the text on both sides of the count is compared, so the number of confirmed ratings is
    // not tied to the catalogue. The second run below does fix it, at 0.
    EXPECT_NE(Model().Results.find("0012m0ebp.ani: überschrieben, "), std::string::npos) << Model().Results;
    EXPECT_NE(Model().Results.find(" Bewertungen bestätigt - erledigt"), std::string::npos);
    EXPECT_EQ(Control("Abbrechen").Text, "Beenden");

    // A second run finds nothing open and still writes the file.
    ui.QueueYesNo(true);
    AddFactCheckToCaseFiles(1);
    EXPECT_NE(Model().Results.find("0012m0ebp.ani: überschrieben, 0 Bewertungen bestätigt - erledigt"),
              std::string::npos);
}

// Two ways to end without a change: the user says no, or one file of the folder cannot be read.
// One bad file stops the whole run, including the good files before and after it in name order.
TEST_F(ConversionTest, NoFileChangesOnNoOrWhenOneCannotBeRead)
{
    WriteFiles({{.Name = "0012m0ebp.ani"}, {.Name = "0020w0ebp.ani"}});
    // The raw bytes are kept. The scrambled lines come out anew at every write, so equal bytes
    // later mean that the file was not written at all.
    const std::string first = CaseBytes("0012m0ebp.ani"), second = CaseBytes("0020w0ebp.ani");
    ui.QueueYesNo(false);
    AddFactCheckToCaseFiles(2);
    EXPECT_EQ(CaseBytes("0012m0ebp.ani"), first);

    std::ofstream(Folder() / "0015m0ebp.ani") << "kein Fall\r\n";
    // Drops the question of the first run, so that the empty list checked below speaks for the
    // second run alone.
    ui.Clear();
    ui.QueueYesNo(true);
    AddFactCheckToCaseFiles(3);
    // A yes is waiting in the queue, yet no question comes: an unreadable file ends the run before
    // "Start!".
    EXPECT_TRUE(ui.questions.empty());
    // The header reader's own messages come first.
    ASSERT_FALSE(ui.messages.empty());
    // rfind with position 0 can match only at the start of the text, so this tests for a prefix.
    // The same form is used for messages throughout the tests.
    EXPECT_EQ(ui.messages.back().rfind("0015m0ebp.ani: Die Datei kann nicht als Zelvarion-Befragung gelesen werden", 0),
              0u)
        << ui.messages.back();
    EXPECT_EQ(CaseBytes("0012m0ebp.ani"), first);
    EXPECT_EQ(CaseBytes("0020w0ebp.ani"), second);
    EXPECT_EQ(CaseBytes("0015m0ebp.ani"), "kein Fall\r\n");
}

// The value tells the source: 1 is written to the current file and 2 to the older copy, so a
// single answer shows which of the two a questionnaire came from.
TEST_F(ConversionTest, AMoreCompleteOlderCopyGivesBackItsQuestionnaire)
{
    // Test 2 half answered here and whole in the copy; test 3 whole in
    // both: only test 2 comes from the copy.
    Write({.Name = "0012m0ebp.ani", .Fill = [](Befragung& r) {
               // Integer division: with an odd item count the smaller half is answered. Either way
               // test 2 stays incomplete here and is whole in the copy.
               AnswerTest(r, 2, 1, TestItemCounts[2] / 2);
               AnswerTest(r, 3, 1, 20);
           }});
    // The copy has the same file name as the current file and differs only in its folder; the name
    // is what links the two.
    Write({.Name = "0012m0ebp.ani", .Fill = [](Befragung& r) {
               AnswerTest(r, 2, 2, 20);
               AnswerTest(r, 3, 2, 20);
           }},
          "Aktuell/alt");
    Write({.Name = "0020w0ebp.ani"});   // no copy: stays as it is
    const std::string untouched = CaseBytes("0020w0ebp.ani");
    ui.QueueYesNo(true);
    TransferKvQuestionnairesToCaseFiles(2);
    Befragung& r = Read("0012m0ebp.ani");
    EXPECT_EQ(TestCompletionPercent(2, r), 100);
    // Test 2 now has the copy's 2, while test 3, complete in both files, keeps its own 1: a whole
    // questionnaire is not replaced by an older one.
    EXPECT_EQ(r.TestAnswers[2][1][1][1], 2);
    EXPECT_EQ(r.TestAnswers[3][1][1][1], 1);
    // Compared as raw bytes, so the file without a copy was not even rewritten with the same
    // content.
    EXPECT_EQ(CaseBytes("0020w0ebp.ani"), untouched);
    EXPECT_NE(Model().Results.find(TestDisplayCodes[2] + " aus \"alt\" übernommen - erledigt"), std::string::npos)
        << Model().Results;
}

class TerminationTest : public ConversionTest {
protected:
    // Sets the site data that the conversion puts into empty fields. They need values that no case
    // file here has, so that a filled field can be told from one that was already there.
    TerminationTest()
    {
        InstallationSettings().SiteBirthPlaces[0] = "Nordheim";
        InstallationSettings().SiteTherapist = "NN";
    }
};

// One folder holds a client for each outcome: converted with a new termination, ended by a
// follow-up, ended by a termination, a control client with a single interview, and a client with
// no interview number left.
TEST_F(TerminationTest, FinishedCasesGetATerminationInterviewAndControlClientsBecomeSingleTherapy)
{
    // Built from the highest valid number, so client 0050m is full whatever that limit is: the
    // interview after this one would have no code.
    const std::string lastCode = InterviewCodeFromNumber(HighestValidInterviewNumber);
    WriteFiles({
        {.Name = "0012m0kbp.ani", .Date = "10.01.2020"},   // control group, two interviews
        {.Name = "0012m1kbp.ani", .Date = "10.01.2021"},
        {.Name = "0020w0ebp.ani", .Date = "10.01.2020"},   // ends with a follow-up
        {.Name = "0020w1nbp.ani", .Date = "10.01.2022"},
        {.Name = "0031m0ebb.ani",
         .Date = "10.01.2020",
         .Therapist = "",
         .Fill = [](Befragung& r) { r.BirthPlace.clear(); }},   // ends with a termination
        {.Name = "0031m1zbb.ani", .Date = "10.07.2021", .Fill = [](Befragung& r) { r.Answers[TopicT][8] = "2"; }},
        {.Name = "0040m0kbp.ani"},   // a control client's only interview
        {.Name = "0050m0ebp.ani", .Date = "10.01.2010"},   // no number left for a termination
        {.Name = "0050m" + lastCode + "ebp.ani", .Date = "10.01.2020"},
    });
    ui.QueueYesNo(true);
    ConvertTerminations(9);
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
    // Ten names from nine files. Client 0012m changes from k to e in both names and gets number 2
    // with form z, the number after its last interview. The single control interview 0040m0 keeps
    // its k, and 0050m gets no file.
    EXPECT_EQ(Names(), (std::vector<std::string>{"0012m0ebp.ani", "0012m1ebp.ani", "0012m2zbp.ani", "0020w0ebp.ani",
                                                 "0020w1nbp.ani", "0031m0ebb.ani", "0031m1zbb.ani", "0040m0kbp.ani",
                                                 "0050m0ebp.ani", "0050m" + lastCode + "ebp.ani"}));

    // The new termination after a control client turned single therapy.
    Befragung& term = Read("0012m2zbp.ani");
    EXPECT_EQ(term.TherapyForm, "z");
    // A reference into Interviews[0]. It has to be used up before the next Read below, which puts
    // another interview in its place.
    const auto& t = term.Answers[TopicT];
    // From 10.01.2020 to 10.01.2021 is 12 months, and the next line expects the same span as 1
    // year.
    EXPECT_EQ(t[1], "12");     // therapy months
    EXPECT_EQ(t[2], "1");      // years
    EXPECT_EQ(t[5], "3");
    EXPECT_EQ(t[8], "1");
    EXPECT_EQ(t[9], "3");
    EXPECT_EQ(t[10], "2");
    EXPECT_EQ(Read("0012m1ebp.ani").TherapyForm, "e");
    EXPECT_EQ(Read("0012m1ebp.ani").ExtraFields[TopicVF][2][1], "1");

    // The existing termination keeps the therapist's answers and gets the
    // empty ones; the site data fill the empty fields.
    Befragung& done = Read("0031m1zbb.ani");
    // The case file was written with "2" here, where the new termination of 0012m got "1". The
    // given answer stays, and only the empty one after it is filled.
    EXPECT_EQ(done.Answers[TopicT][8], "2");
    EXPECT_EQ(done.Answers[TopicT][9], "3");
    Befragung& first = Read("0031m0ebb.ani");
    // This file was written with an empty birth place and therapist, so both values can only come
    // from the settings made in the fixture.
    EXPECT_EQ(first.BirthPlace, "Nordheim");
    EXPECT_EQ(first.Therapist, "NN");

    EXPECT_NE(Model().Results.find("0050m: keine Beendigung angelegt"), std::string::npos) << Model().Results;
    // Two files renamed and rewritten, seven rewritten, one new: each file
    // counts once.
    EXPECT_EQ(Control("Info_Anzeige").Text, "10 Dateien geändert!");
}

// Covers the whole way after a stop: what is left in the folder, what two program starts say about
// it, and how a rerun finishes the work. The starts only report; the files are moved by the
// conversion alone.
TEST_F(TerminationTest, AConversionStoppedAfterAClientsRenamesIsNamedAtTheStartAndFinishedByARerun)
{
    // A type of its own, so that EXPECT_THROW cannot take some other exception for the planned
    // stop.
    struct TStop {};
    fs::create_directories(StartFolder / "Essential");
    WriteFiles({{.Name = "0012m0kbp.ani", .Date = "10.01.2020"},
                {.Name = "0012m1kbp.ani", .Date = "10.01.2021"},
                {.Name = "0020w0ebp.ani", .Date = "10.01.2020"}});
    // The program stops once the control client's files are renamed, before
    // they are rewritten.
    BatchChangeHooks().AfterChange = [](std::int32_t done) {
        // A client's renames come first, then its rewrites, then its new file. After change 2 both
        // files of 0012m therefore have their new names and their old content, and 0020w has not
        // been reached.
        if (done == 2) throw TStop{};
    };
    ui.QueueYesNo(true);
    EXPECT_THROW(ConvertTerminations(3), TStop);
    // The hooks outlive the run. Left in place, this one would throw again in the rerun below.
    BatchChangeHooks() = {};

    const std::string left = "Im Verzeichnis \"" + Folder().string() +
                             "\" liegt die Datei \"ZV_Umbenennung.txt\" zu einer Konvertierung, die nicht zu Ende "
                             "geführt wurde. Womöglich nicht vollständig konvertiert sind die Klienten 0012m; ihre "
                             "Dateien tragen zum Teil oder ganz die neuen Namen. Nicht umbenannt und nicht konvertiert "
                             "wurden die Klienten 0020w. Bitte führen Sie die Konvertierung "
                             "erneut aus; danach wird die Datei entfernt. Beim Programmstart wird nichts mehr "
                             "umbenannt.";
    // What the stop leaves: two renamed files, no termination 0012m2 yet, 0020w as it was, and the
    // journal that records the renames.
    const std::vector<std::string> names = {"0012m0ebp.ani", "0012m1ebp.ani", "0020w0ebp.ani", RenameJournalName};
    // The first start also says that the last program run was interrupted, the second no longer
    // does. The notice about the unfinished conversion and the folder's content are the same both
    // times.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        ui.Clear();
        ASSERT_TRUE(RunStartChecks());
        EXPECT_EQ(Names(), names);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0], (start == 1 ? "Beim letzten Programmlauf wurde eine Konvertierung im Verzeichnis \"" +
                                                    Folder().string() + "\" unterbrochen. "
                                              : std::string()) +
                                      left);
    }

    // The conversion run again puts the client back under its old names,
    // says so before "Start!", converts it as a run without a stop would,
    // and the journal goes.
    CurrentFolder = Folder();
    // Removes the message of the start checks, so that the count of one below covers only what the
    // rerun says.
    ui.Clear();
    ui.QueueYesNo(true);
    // Still 3: the journal lies in the folder too, but the count is of case files.
    ConvertTerminations(3);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].rfind("Eine frühere Konvertierung wurde nicht zu Ende geführt. Die Dateien der Klienten "
                                   "0012m, die sie schon umbenannt hatte, stehen jetzt wieder unter ihren alten Namen",
                                   0),
              0u)
        << ui.messages[0];
    EXPECT_FALSE(RenameJournalExists(Folder()));
    EXPECT_EQ(Names(), (std::vector<std::string>{"0012m0ebp.ani", "0012m1ebp.ani", "0012m2zbp.ani", "0020w0ebp.ani",
                                                 "0020w1zbp.ani"}));
    Befragung& term = Read("0012m2zbp.ani");
    // The same 12 months as without a stop, so the half-done first run did not distort the dates
    // or the numbering.
    EXPECT_EQ(term.Answers[TopicT][1], "12");
    EXPECT_EQ(term.Answers[TopicT][8], "1");
    EXPECT_EQ(Read("0012m1ebp.ani").ExtraFields[TopicVF][2][1], "1");
}

// The folder's files and their bytes; with `plain`, a case file with its
// scrambled lines (the header lines and the personal values before
// "Vortermine", scrambled anew at every write) in their plain form.
std::map<std::string, std::string> FolderBytes(const fs::path& folder, bool plain = false)
{
    // Keyed by bare file name, so that the content of a folder can be compared with what it held
    // at another time.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Binary mode keeps "\r\n" as it stands in the file; the search for line ends below
        // depends on it.
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes(std::istreambuf_iterator<char>(in), {});
        // A file without this marker, such as the journal, is taken as it is even with `plain`.
        // The position found is that of the line end before "Vortermine".
        if (const std::size_t at = bytes.find("\r\nVortermine: "); plain && at != std::string::npos) {
            std::string unscrambled;
            std::size_t from = 0;
            // Every line starting before `at` is handled, the last of them ending exactly there. A
            // line end is thus always found, and `from` stops at at + 2.
            for (int line = 0; from < at; ++line) {
                const std::size_t end = bytes.find("\r\n", from);
                const std::string text = bytes.substr(from, end - from);
                const std::size_t colon = line < 2 ? std::string::npos : text.find(": ");
                unscrambled += colon == std::string::npos
                                   ? UnscramblePersonalText(text)
                                   : text.substr(0, colon + 2) + UnscramblePersonalText(text.substr(colon + 2));
                unscrambled += "\r\n";
                from = end + 2;
            }
            // Goes on at at + 2, the start of "Vortermine", because the line end before it has
            // already been added by the loop.
            bytes = unscrambled + bytes.substr(at + 2);
        }
        files[entry.path().filename().string()] = std::move(bytes);
    }
    return files;
}

// Brings a folder into the states an unfinished conversion can leave, as often as a test needs.
// The files are written once and copied back for each case, so that every run starts from
// identical bytes.
class HalfConvertedTest : public TerminationTest {
protected:
    HalfConvertedTest()
    {
        fs::create_directories(StartFolder / "Essential");
        // A control client of three interviews, one at another setting,
        // and a client of single therapy.
        WriteFiles({{.Name = "0031m0kbp.ani", .Date = "10.01.2020"},
                    {.Name = "0031m1khs.ani", .Date = "10.07.2020"},
                    {.Name = "0031m2kbp.ani", .Date = "10.01.2021"},
                    {.Name = "0040w0ebp.ani", .Date = "10.01.2020"}});
        // The copy has to lie outside Folder(), which Restore deletes completely. Without options
        // fs::copy takes only the files directly in the folder, which is enough for these.
        fs::copy(Folder(), folder.Path() / "Kopie");
    }
    // Removing the whole folder also clears away a journal and any new file of the run before. The
    // messages go too, so the next run is judged by its own.
    void Restore()
    {
        fs::remove_all(Folder());
        fs::copy(folder.Path() / "Kopie", Folder());
        ui.Clear();
    }
    // The folder after one run that nothing stops.
    std::map<std::string, std::string> Uninterrupted()
    {
        // Restores before and after the run, so a caller can ask for the expected result first and
        // still find the starting state.
        Restore();
        ui.QueueYesNo(true);
        ConvertTerminations(4);
        EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
        // Taken before the second Restore, and in plain form, because two runs scramble the same
        // lines differently.
        auto files = FolderBytes(Folder(), true);
        Restore();
        return files;
    }
    // A run in which, right after the client's second rename, its third
    // rename's name and both old names are taken by another program: the
    // rename fails and so does the group's undo.  The other program's files
    // are removed afterwards, and the program starts anew.
    void FailAfterTheSecondRename()
    {
        // After change 2 the files 0 and 1 have been renamed. The foreign file at 0031m2ebp.ani
        // makes the third rename fail, and those at the two old names keep the undo from moving
        // the files back.
        BatchChangeHooks().AfterChange = [this](std::int32_t done) {
            if (done != 2) return;
            for (const char* name : {"0031m2ebp.ani", "0031m0kbp.ani", "0031m1khs.ani"})
                std::ofstream(Folder() / name, std::ios::binary) << "fremd";
        };
        ui.QueueYesNo(true);
        // Nothing is thrown here: the run meets the failure itself and reports in one message what
        // it could not undo.
        ConvertTerminations(4);
        BatchChangeHooks() = {};
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_NE(ui.messages[0].find("Nicht zurückgenommen werden konnten"), std::string::npos) << ui.messages[0];
        // With the foreign files gone only the run's own traces are left: two files under new
        // names, the third under its old one.
        for (const char* name : {"0031m2ebp.ani", "0031m0kbp.ani", "0031m1khs.ani"}) fs::remove(Folder() / name);
        StartAnew({"0031m0ebp.ani", "0031m1ehs.ani", "0031m2kbp.ani", "0040w0ebp.ani", RenameJournalName});
    }
    // The folder holds these files after the stop; then the program starts
    // anew.
    void StartAnew(const std::vector<std::string>& names)
    {
        // Checked before the start, so that a wrong state is blamed on the stop and not on the
        // start checks.
        EXPECT_EQ(Names(), names);
        ui.Clear();
        ASSERT_TRUE(RunStartChecks());
        // Set again after the start checks, as the conversion that follows works on this folder.
        // The second Clear drops the message of the start, so tests see only what the rerun says.
        CurrentFolder = Folder();
        ui.Clear();
    }
    // A run stopped once the control client's three files are renamed,
    // before any is rewritten: by a crash, or by a rewrite that fails (a
    // folder stands where the file goes) while the old names are taken, so
    // that the undo fails too.  Then the program starts anew.
    void StopOnceTheClientIsRenamed(bool crash, std::int32_t after = 3)
    {
        // With `after` = 3 the stop comes after the three renames, with 4 after the first rewrite
        // too. The names in the folder are the same in both cases; only the content of one file
        // differs.
        struct TStop {};
        const fs::path aside = folder.Path() / "beiseite.ani";
        const char* const oldNames[] = {"0031m0kbp.ani", "0031m1khs.ani", "0031m2kbp.ani"};
        // Captures local variables by reference, so the hook has to be reset before this function
        // returns.
        BatchChangeHooks().AfterChange = [&](std::int32_t done) {
            if (done != after) return;
            if (crash) throw TStop{};
            // The next change would rewrite this file. Moving it away and putting a folder in its
            // place makes that write fail, while the renamed file itself survives for later.
            fs::rename(Folder() / "0031m0ebp.ani", aside);
            fs::create_directory(Folder() / "0031m0ebp.ani");
            for (const char* name : oldNames) std::ofstream(Folder() / name, std::ios::binary) << "fremd";
        };
        ui.QueueYesNo(true);
        if (crash) {
            EXPECT_THROW(ConvertTerminations(4), TStop);
        } else {
            ConvertTerminations(4);
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_NE(ui.messages[0].find("Nicht zurückgenommen werden konnten"), std::string::npos) << ui.messages[0];
            for (const char* name : oldNames) fs::remove(Folder() / name);
            // The folder has to go before the file can take its name back.
            fs::remove(Folder() / "0031m0ebp.ani");
            fs::rename(aside, Folder() / "0031m0ebp.ani");
        }
        BatchChangeHooks() = {};
        StartAnew({"0031m0ebp.ani", "0031m1ehs.ani", "0031m2ebp.ani", "0040w0ebp.ani", RenameJournalName});
    }
    // Picks a client's files by the start of the name, so that a held client and a converted one
    // can be compared separately.
    static std::map<std::string, std::string> OfClient(const std::map<std::string, std::string>& files,
                                                       const std::string& client)
    {
        std::map<std::string, std::string> of;
        for (const auto& [name, bytes] : files)
            if (name.rfind(client, 0) == 0) of[name] = bytes;
        return of;
    }
};

// What the user reads before "Start!" when a client was put back.
constexpr const char* SetBackNotice =
    "Eine frühere Konvertierung wurde nicht zu Ende geführt. Die Dateien der Klienten 0031m, die sie schon "
    "umbenannt hatte, stehen jetzt wieder unter ihren alten Namen und werden wie in einem Lauf ohne Unterbrechung "
    "konvertiert.";

// Whatever the way a client was stopped, the rerun has to end in the same bytes as a run that
// nothing stopped. The cases differ in the way there: put back under the old names first, or
// finished from the new ones.
TEST_F(HalfConvertedTest, ARerunLeavesAClientStoppedAfterItsRenamesAsARunWithoutAStopWould)
{
    const auto expected = Uninterrupted();
    struct TCase {
        const char* What;
        std::function<void()> Stop;
        bool SetBack;   // else converted from its new names
    };
    // The last case is the only one with a rewritten file. From then on the old names no longer
    // fit the content, so the client is finished under its new names and no notice is given.
    const TCase cases[] = {
        {"half renamed, its undo failed", [this] { FailAfterTheSecondRename(); }, true},
        {"wholly renamed, then a crash", [this] { StopOnceTheClientIsRenamed(true); }, true},
        {"wholly renamed, its rewrite and its undo failed", [this] { StopOnceTheClientIsRenamed(false); }, true},
        {"wholly renamed, a crash after its first rewrite", [this] { StopOnceTheClientIsRenamed(true, 4); }, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        Restore();
        c.Stop();
        // An ASSERT that fails inside a helper leaves only that helper, so the test has to ask for
        // it and stop by itself.
        if (HasFatalFailure()) return;
        ui.QueueYesNo(true);
        ConvertTerminations(4);
        // Said before the question, which follows it.
        EXPECT_EQ(ui.messages, c.SetBack ? std::vector<std::string>{SetBackNotice} : std::vector<std::string>{});
        EXPECT_EQ(ui.questions, std::vector<std::string>{Model().Caption + "|Start!"});
        // Every file byte for byte, its header lines too; no journal left.
        EXPECT_EQ(FolderBytes(Folder(), true), expected);
        // The result text has the put-back line exactly in the cases where the files were moved
        // back.
        EXPECT_EQ(Model().Results.find("0031m: wieder unter den alten Namen") != std::string::npos, c.SetBack)
            << Model().Results;
    }
}

// A moved file that was saved since may hold the user's work, so the run neither moves nor
// converts that client. It names the files under both names, converts the others and keeps the
// client in the journal until its files stand right again.
TEST_F(HalfConvertedTest, AClientSavedSinceIsLeftOutAndNamedTheOthersAreConvertedAndTheJournalKeepsOnlyIt)
{
    const auto expected = Uninterrupted();
    FailAfterTheSecondRename();
    // The therapist saves one of the moved files.
    std::ofstream(Folder() / "0031m1ehs.ani", std::ios::binary | std::ios::app) << "Zeile\r\n";
    // Taken after the extra line was added: this is the state in which the held client has to
    // stay.
    const auto before = FolderBytes(Folder());
    ui.QueueYesNo(true);
    ConvertTerminations(4);
    ASSERT_EQ(ui.messages.size(), 1u);
    // A reference into ui.messages, valid only until the Clear further below.
    const std::string& said = ui.messages[0];
    for (const char* part : {"Nicht konvertiert wird der Klient 0031m:",
                             "\"0031m0kbp.ani\" / \"0031m0ebp.ani\", \"0031m1khs.ani\" / \"0031m1ehs.ani\", "
                             "\"0031m2kbp.ani\" / \"0031m2ebp.ani\"",
                             "Bitte stellen Sie alle Dateien dieses Klienten von Hand wieder unter ihre alten Namen",
                             "führen Sie danach die Konvertierung erneut aus",
                             "alle anderen Klienten werden konvertiert"})
        EXPECT_NE(said.find(part), std::string::npos) << part << "\n" << said;
    EXPECT_EQ(ui.questions, std::vector<std::string>{Model().Caption + "|Start!"});
    // The held client as it was, the other one as a run without a stop
    // leaves it.
    const auto after = FolderBytes(Folder(), true);
    // Raw bytes for the held client, whose files must not be written at all. The other client was
    // written anew by both runs, so it is compared in plain form.
    EXPECT_EQ(OfClient(FolderBytes(Folder()), "0031m"), OfClient(before, "0031m"));
    EXPECT_EQ(OfClient(after, "0040w"), OfClient(expected, "0040w"));
    // One client converted: 0040w0ebp.ani rewritten and 0040w1zbp.ani new.
    EXPECT_EQ(Control("Info_Anzeige").Text, "2 Dateien geändert!");
    // The journal holds the held client alone, and every start names it.
    TRenameJournal journal;
    ASSERT_EQ(ReadRenameJournal(Folder(), journal), TRenameJournalRead::Read);
    EXPECT_TRUE(journal.Ended);
    ASSERT_FALSE(journal.Renames.empty());
    // The journal was written with renames of 0031m; what counts is that the rerun added or kept
    // none of another client.
    for (const TJournalRename& r : journal.Renames) EXPECT_EQ(JournalClientOf(r.From), "0031m") << r.From;
    ui.Clear();
    ASSERT_TRUE(RunStartChecks());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("Die Dateien der Klienten 0031m stehen zum Teil unter den alten und zum Teil unter "
                                  "den neuen Namen"),
              std::string::npos)
        << ui.messages[0];
    EXPECT_NE(ui.messages[0].find("Die Datei bleibt, solange ein Klient darin noch richtigzustellen ist."),
              std::string::npos)
        << ui.messages[0];
    EXPECT_EQ(ui.messages[0].find("0040w"), std::string::npos) << ui.messages[0];

    // Once the therapist has put the client's files under their old names,
    // a rerun converts it and the journal goes.
    CurrentFolder = Folder();
    // Only files 0 and 1 are moved back by hand; file 2 never left its old name.
    fs::rename(Folder() / "0031m0ebp.ani", Folder() / "0031m0kbp.ani");
    fs::rename(Folder() / "0031m1ehs.ani", Folder() / "0031m1khs.ani");
    ui.Clear();
    ui.QueueYesNo(true);
    ConvertTerminations(4);
    // No notice this time: with all files under their old names there is nothing to put back, and
    // the saved line in file 1 does not hold the client up any more.
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
    EXPECT_FALSE(RenameJournalExists(Folder()));
    EXPECT_EQ(Names(), (std::vector<std::string>{"0031m0ebp.ani", "0031m1ehs.ani", "0031m2ebp.ani", "0031m3zbp.ani",
                                                 "0040w0ebp.ani", "0040w1zbp.ani"}));
}

// Tests the decision on its own, without a run: a folder and a journal are built by hand for each
// case and passed to JudgeLeftConversion.
TEST_F(ConversionTest, AClientLeftUnfinishedIsSetRightOnlyWhereThatIsSafe)
{
    // A control client of three files, each renamed k -> e by a run that
    // stopped; its journal group holds their stamps.
    struct TCase {
        const char* What;
        std::vector<int> Moved;      // the renames made (file 0, 1, 2)
        std::vector<int> Changed;    // files saved since, under the name they stand
        std::vector<int> Both;       // files under their old and their new name
        TLeftConversion Expected;
    };
    // Rewriting begins only when all of a client's renames are done. With all three moved, a
    // changed file therefore counts as rewritten by the run, and the client goes on from its new
    // names. With two moved, a changed one among them must have been saved by someone else, so the
    // client is held. A change to a file that was not moved does not matter, and a file under both
    // names leaves open which one is right.
    const TCase cases[] = {
        {"not begun", {}, {}, {}, TLeftConversion::AsItIs},
        {"not begun, a file saved since", {}, {1}, {}, TLeftConversion::AsItIs},
        {"half renamed", {0, 1}, {}, {}, TLeftConversion::SetBack},
        {"half renamed, a file not moved saved since", {0, 1}, {2}, {}, TLeftConversion::SetBack},
        {"wholly renamed", {0, 1, 2}, {}, {}, TLeftConversion::SetBack},
        {"wholly renamed, a file rewritten since", {0, 1, 2}, {0}, {}, TLeftConversion::FromNewNames},
        {"half renamed, a moved file saved since", {0, 1}, {1}, {}, TLeftConversion::Held},
        {"a file under both names", {0}, {}, {1}, TLeftConversion::Held},
    };
    const std::string from[] = {"0031m0kbp.ani", "0031m1kbp.ani", "0031m2kbp.ani"};
    const std::string to[] = {"0031m0ebp.ani", "0031m1ebp.ani", "0031m2ebp.ani"};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        for (const auto& entry : fs::directory_iterator(Folder())) fs::remove(entry.path());
        TRenameJournal journal;
        for (int k = 0; k < 3; ++k) {
            std::ofstream(Folder() / from[k], std::ios::binary) << "Befragung " << k << "\r\n";
            // The stamp is taken while the file still has its old name and first content. All
            // three entries share group 1, so the first journal group below is the whole client.
            journal.Renames.push_back({1, from[k], to[k], FileStampOf(Folder() / from[k])});
        }
        // A rename leaves the content alone, so a moved file still counts as unchanged.
        for (int k : c.Moved) fs::rename(Folder() / from[k], Folder() / to[k]);
        for (int k : c.Both) std::ofstream(Folder() / to[k], std::ios::binary) << "fremd";
        for (int k : c.Changed) {
            // The file is changed under the name it has at this point, new if it was moved and old
            // if not.
            const fs::path file = Folder() / (fs::exists(Folder() / to[k]) ? to[k] : from[k]);
            std::ofstream(file, std::ios::binary | std::ios::app) << "gespeichert\r\n";
        }
        // Listed only after all changes above, so that it shows the folder in its final state.
        const TListedFolder disk(Folder());
        EXPECT_EQ(JudgeLeftConversion(disk, JournalGroups(journal).front()), c.Expected);
    }
}

// Client 0078d needs no rename, so its state cannot be seen from file names; the start still has
// to name it as partly rewritten. 0012m is finished and 0090w not begun, which gives one client
// for each state.
TEST_F(TerminationTest, TheStartAfterACrashNamesAClientWithSomeOfItsFilesRewritten)
{
    struct TStop {};
    fs::create_directories(StartFolder / "Essential");
    WriteFiles({{.Name = "0012m0kbp.ani", .Date = "10.01.2020"},   // renamed: the run has a journal
                {.Name = "0012m1kbp.ani", .Date = "10.01.2021"},
                {.Name = "0078d0ebp.ani", .Date = "10.01.2020"},
                {.Name = "0078d1ebp.ani", .Date = "10.07.2020"},
                {.Name = "0078d2ebp.ani", .Date = "10.01.2021"},
                {.Name = "0090w0ebp.ani", .Date = "10.01.2020"}});
    // 0012m: two renames, two rewrites, a new file; then two of 0078d's
    // files rewritten when the program stops.
    BatchChangeHooks().AfterChange = [](std::int32_t done) {
        // Changes 1 to 5 belong to 0012m, 6 and 7 to 0078d, whose third file and termination are
        // still to come.
        if (done == 7) throw TStop{};
    };
    ui.QueueYesNo(true);
    EXPECT_THROW(ConvertTerminations(6), TStop);
    BatchChangeHooks() = {};
    ui.Clear();
    ASSERT_TRUE(RunStartChecks());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("Womöglich nur zum Teil umgeschrieben sind die Dateien der Klienten 0078d."),
              std::string::npos)
        << ui.messages[0];
    EXPECT_NE(ui.messages[0].find("Nicht umbenannt und nicht konvertiert wurden die Klienten 0090w."),
              std::string::npos)
        << ui.messages[0];
    // A finished client is not mentioned, although its renames were what gave the run a journal.
    EXPECT_EQ(ui.messages[0].find("0012m"), std::string::npos) << ui.messages[0];

    CurrentFolder = Folder();
    ui.Clear();
    ui.QueueYesNo(true);
    // Seven and not six: the stopped run had already added the termination of 0012m.
    ConvertTerminations(7);
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
    EXPECT_FALSE(RenameJournalExists(Folder()));
}

// Some journals are not for the conversion to act on: one belongs to a renaming, another cannot be
// read. The run then ends with one message and without the question, leaving case files and
// journal alone.
TEST_F(TerminationTest, AConversionLeavesAJournalItCannotActOnAsItIs)
{
    struct TCase {
        const char* What;
        std::string Journal;
        const char* Message;   // the start of the one message
    };
    // The first text is a complete journal of the other kind. The second differs in the "../"
    // before a file name and in having no "=Ende" line.
    const TCase cases[] = {
        {"a renaming's", "ZELVARION Umbenennung\r\nUmbenennen\r\n1$0012m0kbp.ani$k10m0kbp.ani\r\n=Ende\r\n",
         "Im Verzeichnis liegt die Datei \"ZV_Umbenennung.txt\" einer Umbenennung, die nicht zu Ende geführt wurde."},
        {"an unreadable one", "ZELVARION Umbenennung\r\nUmbenennen\r\n1$../0012m0kbp.ani$k10m0kbp.ani\r\n",
         "Die Datei \"ZV_Umbenennung.txt\" im Verzeichnis"},
    };
    WriteFiles({{.Name = "0012m0kbp.ani", .Date = "10.01.2020"}, {.Name = "0012m1kbp.ani", .Date = "10.01.2021"}});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        ui.Clear();
        // Opening the file this way empties it first, so the second case replaces the journal that
        // the first one left in place.
        std::ofstream(Folder() / RenameJournalName, std::ios::binary) << c.Journal;
        const auto before = FolderBytes(Folder());
        ui.QueueYesNo(true);
        ConvertTerminations(2);
        EXPECT_TRUE(ui.questions.empty());
        // The comparison includes the journal itself, which must be neither removed nor rewritten.
        EXPECT_EQ(FolderBytes(Folder()), before);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].rfind(c.Message, 0), 0u) << ui.messages[0];
    }
}

// Calls the plan and its application directly, without window or question, to look at the plan
// between the changes. New file contents are to exist only while their own client is being
// converted, so memory use does not grow with the folder.
TEST_F(TerminationTest, APlannedConversionHoldsTheNewBytesOfOneClientAtATime)
{
    WriteFiles({{.Name = "0012m0kbp.ani", .Date = "10.01.2020"},
                {.Name = "0012m1kbp.ani", .Date = "10.01.2021"},
                {.Name = "0020w0ebp.ani", .Date = "10.01.2020"},
                {.Name = "0031m0ebp.ani", .Date = "10.01.2020"}});
    TBatchPlan plan;
    PlanTerminations(plan);
    ASSERT_FALSE(plan.Refused());
    // The groups of which at least one change has its new bytes at this moment.
    const auto heldBy = [&plan] {
        std::set<std::int32_t> groups;
        for (const TPlannedChange& c : plan.Changes())
            if (!c.Content.empty()) groups.insert(c.Group);
        return groups;
    };
    // Planning alone keeps no contents; they appear while the plan is applied.
    EXPECT_TRUE(heldBy().empty());
    std::vector<std::set<std::int32_t>> held;
    BatchChangeHooks().AfterChange = [&](std::int32_t) { held.push_back(heldBy()); };
    ASSERT_TRUE(ApplyBatchPlan(plan, TRenameJournalKind::Conversion).Ok);
    BatchChangeHooks() = {};
    // One record per change, so held[k] belongs to Changes()[k] in the loop below.
    ASSERT_EQ(held.size(), plan.Changes().size());
    for (std::size_t k = 0; k < held.size(); ++k) {
        SCOPED_TRACE(plan.Changes()[k].Name);
        EXPECT_LE(held[k].size(), 1u);
        // Nothing held is allowed as well; but if something is held, it must be of the client
        // whose change has just been made.
        if (!held[k].empty()) {
            EXPECT_EQ(*held[k].begin(), plan.Changes()[k].Group);
        }
    }
    EXPECT_EQ(Read("0012m2zbp.ani").Answers[TopicT][1], "12");
    EXPECT_EQ(Read("0020w1zbp.ani").TherapyForm, "z");
}

// A client is converted whole or not at all: when its last step fails, the renames made before are
// taken back.
TEST_F(TerminationTest, AControlClientWhoseTerminationCannotBeWrittenKeepsItsFilesAsTheyWere)
{
    WriteFiles({{.Name = "0012m0kbp.ani", .Date = "10.01.2020"}, {.Name = "0012m1kbp.ani", .Date = "10.01.2021"}});
    std::map<std::string, std::string> before;
    for (const std::string& name : Names()) before[name] = CaseBytes(name);
    // After the first change another program puts a file where the new
    // termination interview goes.
    BatchChangeHooks().AfterChange = [this](std::int32_t done) {
        // Set after the first change, when the run is already under way, so the check before
        // "Start!" cannot have seen this file.
        if (done == 1) std::ofstream(Folder() / "0012m2zbp.ani", std::ios::binary) << "fremd";
    };
    ui.QueueYesNo(true);
    ConvertTerminations(2);
    BatchChangeHooks() = {};
    EXPECT_EQ(Names(), (std::vector<std::string>{"0012m0kbp.ani", "0012m1kbp.ani", "0012m2zbp.ani"}));
    // Raw bytes, scrambled lines included. An undo that merely wrote the interviews again would
    // not pass; the old bytes themselves have to be back.
    for (const auto& [name, bytes] : before) EXPECT_EQ(CaseBytes(name), bytes) << name;
    // The undo clears away only the run's own work; the file of the other program stays.
    EXPECT_EQ(CaseBytes("0012m2zbp.ani"), "fremd");
    // After a complete undo nothing is left to finish, so no journal may remain to be reported at
    // the next start.
    EXPECT_FALSE(RenameJournalExists(Folder()));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].rfind("0012m2zbp.ani: Die Änderung ist nicht möglich", 0), 0u) << ui.messages[0];
    for (const char* line : {"0012m0kbp.ani -> 0012m0ebp.ani - zurückgenommen", "0012m2zbp.ani: neu - fehlgeschlagen"})
        EXPECT_NE(Model().Results.find(line), std::string::npos) << Model().Results;
}

} // namespace batch_conversions_test
