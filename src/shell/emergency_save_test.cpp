#include "shell/emergency_save.h"

#include <exception>
#include <filesystem>
#include <sys/stat.h>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/model/interview_slots.h"
#include "shell/record_search_test_fixture.h"

namespace {

namespace fs = std::filesystem;

// A client whose first interview was written and is then answered further
// in memory, as the interview form leaves it between two steps.
class EmergencySaveDeathTest : public recordsearchtest::RecordSearchTest {
protected:
    EmergencySaveDeathTest()
    {
        recordsearchtest::TCaseSpec spec;
        spec.FileName = "0011w0ebp.ani";
        spec.Surname = "Brandt";
        spec.Items = {{1, 1, "1"}};
        WriteCase(spec);
        EXPECT_TRUE(ReadInterviewFile("0011w0ebp.ani", Interviews[0]));
        CurrentInterviewIndex = 0;
        Interviews[0].Answers[1][2] = "3";   // not yet in the file
        ui.Clear();
    }
};

TEST_F(EmergencySaveDeathTest, AFatalEndWritesTheOpenInterviewForTheNextStart)
{
    const fs::path saved = folder.Path() / "ZV_Notsicherung.ani";
    EXPECT_EQ(EmergencyFilePath(), saved);
    EXPECT_FALSE(ReportEmergencyFile());

    EXPECT_DEATH(
        {
            InstallEmergencyTerminateHandler();
            std::terminate();
        },
        "offene Befragung wurde in \".*ZV_Notsicherung.ani\" gesichert");

    ASSERT_TRUE(fs::is_regular_file(saved));
    EXPECT_FALSE(fs::exists(folder.Path() / "ZV_Notsicherung.tmp"));
    struct stat info {};
    ASSERT_EQ(::stat(saved.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_TRUE(ui.messages.empty());   // the dying program opened no dialog

    // The copy is a case file of that interview, with the answer that had
    // not yet been written: put in place of the interview, it reads back.
    fs::copy_file(saved, folder.Path() / "Aktuell" / "0011w0ebp.ani", fs::copy_options::overwrite_existing);
    ASSERT_TRUE(ReadInterviewFile("0011w0ebp.ani", Interviews[1]));
    EXPECT_EQ(Interviews[1].Surname, "Brandt");
    EXPECT_EQ(Interviews[1].Answers[1][1], "1");
    EXPECT_EQ(Interviews[1].Answers[1][2], "3");

    // The next start tells where the copy lies.
    ui.Clear();
    EXPECT_TRUE(ReportEmergencyFile());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("\"ZV_Notsicherung.ani\" im Ordner \"" + folder.Path().string() + "\""),
              std::string::npos)
        << ui.messages[0];
}

TEST_F(EmergencySaveDeathTest, WithoutAnOpenInterviewNothingIsWritten)
{
    CurrentInterviewIndex = MissingValue;
    EXPECT_DEATH(
        {
            InstallEmergencyTerminateHandler();
            std::terminate();
        },
        "unerwarteter Programmabbruch");
    EXPECT_FALSE(fs::exists(EmergencyFilePath()));
    EXPECT_FALSE(WriteEmergencyFile());
}

} // namespace
