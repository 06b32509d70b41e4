// A save of a case file never writes over what another program put into the
// file since it was read, and never replaces a write-protected file.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/casefile/casefile_test_fixture.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "platform/atomic_file.h"

namespace casefile_save_test {

namespace fs = std::filesystem;

constexpr const char* Name = "0012m0ebp.ani";

std::string ChangedQuestion()
{
    return std::string("ZELVARION|Die Datei \"") + Name +
           "\" wurde seit dem Öffnen von einem anderen Programm geändert. Überschreiben?";
}

class CaseFileSave : public CaseFileTest {
public:
    // The case written by the program, then read into slot 0 as opening it
    // reads it; the slot holds the read record.
    Befragung& OpenedCase()
    {
        EXPECT_TRUE(WriteMadeUpInterview(Name, [](Befragung& r) {
            r.Surname = "Müller";
            r.FirstName = "Jürgen";
            r.BirthDate = "03.02.1980";
            r.InterviewDate = "15.05.2024";
            r.Answers[1][1] = "2";
        }));
        Befragung& r = Interviews[0];
        ClearCaseRecord(r);
        EXPECT_TRUE(ReadInterviewFile(Name, r));
        ui.Clear();
        return r;
    }
    fs::path File() const { return CurrentFolder / Name; }
    std::string OnDisk() const { return CaseFileText(Name); }
    void PutOnDisk(const std::string& text) const { PutCaseFile(Name, text); }
};

// Another program appends a line, changes a value, or deletes the file
// while the case is open: the save asks, naming the file, and "Nein" keeps
// the file as the other program left it and the record as it is, with no
// second box; "Ja" writes the record, and the saves after it ask nothing.
TEST_F(CaseFileSave, AFileChangedSinceItWasReadIsWrittenOverOnlyAfterTheQuestion)
{
    const struct {
        const char* what;
        std::function<void(const std::string& text, CaseFileSave& test)> change;
        std::string question;
    } cases[] = {
        {"a line appended", [](const std::string& text, CaseFileSave& t) { t.PutOnDisk(text + "H02_Variable: 1\r\n"); },
         ChangedQuestion()},
        {"a value changed",
         [](const std::string& text, CaseFileSave& t) {
             std::string changed = text;
             const std::size_t at = changed.find("H01_Variable: 2");
             ASSERT_NE(at, std::string::npos);
             changed[at + 14] = '4';
             t.PutOnDisk(changed);
         },
         ChangedQuestion()},
        {"the file deleted", [](const std::string&, CaseFileSave& t) { fs::remove(t.File()); },
         std::string("ZELVARION|Die Datei \"") + Name +
             "\" wurde seit dem Öffnen von einem anderen Programm gelöscht. Neu anlegen?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Befragung& r = OpenedCase();
        c.change(OnDisk(), *this);
        const bool there = fs::exists(File());
        const std::string other = there ? OnDisk() : std::string();
        r.Answers[1][1] = "3";

        ui.QueueYesNo(false);
        EXPECT_FALSE(WriteInterviewFile(r));
        EXPECT_EQ(ui.questions, std::vector<std::string>{c.question});
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(fs::exists(File()), there);
        if (there) {
            EXPECT_EQ(OnDisk(), other);
        }
        EXPECT_EQ(r.Answers[1][1], "3");

        ui.Clear();
        ui.QueueYesNo(true);
        EXPECT_TRUE(WriteInterviewFile(r));
        EXPECT_EQ(ui.questions, std::vector<std::string>{c.question});
        Befragung& back = Interviews[1];
        ClearCaseRecord(back);
        ASSERT_TRUE(ReadInterviewFile(Name, back));
        EXPECT_EQ(back.Answers[1][1], "3");

        ui.Clear();
        r.Answers[1][1] = "1";
        EXPECT_TRUE(WriteInterviewFile(r));
        EXPECT_TRUE(WriteInterviewFile(r));
        EXPECT_TRUE(ui.questions.empty());
        ClearCaseRecord(back);
    }
}

// The program's own saves in a row ask nothing, and neither does a file
// whose time alone changed (the same bytes); a record saved under a name it
// was not read from writes its file as before.
TEST_F(CaseFileSave, OwnSavesInARowAndAFileOnlyTouchedAskNothing)
{
    Befragung& r = OpenedCase();
    for (const char* answer : {"3", "1", "1"}) {
        r.Answers[1][1] = answer;
        EXPECT_TRUE(WriteInterviewFile(r));
    }
    fs::last_write_time(File(), fs::last_write_time(File()) - std::chrono::hours(30));
    PutOnDisk(OnDisk());
    EXPECT_TRUE(WriteInterviewFile(r));
    EXPECT_TRUE(ui.questions.empty());

    PutCaseFile("0012m1ebp.ani", "fremder Stand\r\n");
    r.FileName = "0012m1ebp.ani";
    EXPECT_TRUE(WriteInterviewFile(r));
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_NE(CaseFileText("0012m1ebp.ani"), "fremder Stand\r\n");
}

// The writer of the current case (the import) compares the file with the
// text it read of it in the same way.
TEST_F(CaseFileSave, TheCurrentCaseWriterAsksAboutAFileChangedSinceItsTextWasRead)
{
    OpenedCase();
    const std::string held = OnDisk();
    LoadRecordIntoCurrentCase(Interviews[0]);
    WorkingAnswers[1][1] = "3";
    PutOnDisk(held + "H02_Variable: 1\r\n");
    const std::string other = OnDisk();

    zv::WriteResult failed;
    bool unchanged = true;
    ui.QueueYesNo(false);
    EXPECT_FALSE(WriteCaseFileUnlessHeld(Name, held, unchanged, &failed));
    EXPECT_FALSE(unchanged);
    EXPECT_EQ(failed.failed, zv::WriteResult::Step::ChangedSinceRead);
    EXPECT_EQ(ui.questions, std::vector<std::string>{ChangedQuestion()});
    EXPECT_EQ(OnDisk(), other);

    ui.Clear();
    ui.QueueYesNo(true);
    EXPECT_TRUE(WriteCaseFileUnlessHeld(Name, held, unchanged, &failed));
    EXPECT_NE(OnDisk(), other);
    EXPECT_EQ(ui.questions.size(), 1u);
}

// A case file the user made read-only stays as it is, whichever writer
// saves it, and the save says that it is write-protected.
TEST_F(CaseFileSave, AWriteProtectedCaseFileIsLeftAsItIsAndTheSaveSaysSo)
{
    Befragung& r = OpenedCase();
    const std::string before = OnDisk();
    ASSERT_EQ(::chmod(File().c_str(), 0444), 0);
    const std::string message = File().string() +
                                ": Die Datei konnte nicht gespeichert werden (die Datei ist schreibgeschützt). Der "
                                "bisherige Stand der Datei bleibt erhalten.";
    r.Answers[1][1] = "3";
    EXPECT_FALSE(WriteInterviewFile(r));
    EXPECT_EQ(ui.messages, std::vector<std::string>{message});

    ui.Clear();
    LoadRecordIntoCurrentCase(r);
    EXPECT_FALSE(WriteCaseFile(Name));
    EXPECT_EQ(ui.messages, std::vector<std::string>{message});
    zv::WriteResult failed;
    EXPECT_FALSE(WriteCaseFile(Name, &failed));
    EXPECT_EQ(failed.failed, zv::WriteResult::Step::WriteProtected);

    EXPECT_TRUE(ui.questions.empty());
    EXPECT_EQ(OnDisk(), before);
    struct stat st {};
    ASSERT_EQ(::stat(File().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
    ::chmod(File().c_str(), 0600);
}

} // namespace casefile_save_test
