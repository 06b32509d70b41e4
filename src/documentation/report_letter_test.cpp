// The whole report of a generated case (a male client with three
// interviews, offence group "s", the forensic edition, protocols and a
// plan, every block ticked, the court as addressee) as the builder writes
// it, against a copy kept beside the test.
// Set ZV_UPDATE_GOLDEN=1 to write the copy anew after a deliberate change.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/client_scan.h"
#include "casegen/case_generator.h"
#include "casewindow/case_window.h"
#include "documentation/report_test_fixture.h"
#include "zvtest/temp_start_folder.h"

namespace {

namespace fs = std::filesystem;
using reporttest::ReportTest;

TEST_F(ReportTest, WholeLetterOfAGeneratedCase)
{
    Edition(true);
    casegen::Options options;
    options.Seed = 7;
    options.Interviews = 3;
    const std::string first = casegen::WriteClient(32, options);
    ASSERT_EQ(Interviews[0].ClientSex, "m");
    ASSERT_EQ(Interviews[0].Delict, "s");
    ASSERT_GT(AppointmentProtocolCount, 0);
    ASSERT_FALSE(TherapyPlan[2][0].empty());

    // The latest interview opened as the record search leaves it, the
    // earlier ones still on disk.
    ClearAllCaseData();
    ClientFilePrefix = first.substr(0, 5);
    ScanClientInterviews(ClientFilePrefix);
    ASSERT_EQ(InterviewCount, 2);
    const fs::path latest = FileOfInterview(ClientFilePrefix, 2);
    ASSERT_TRUE(ReadInterviewFile(latest.filename().string(), Interviews[2]));
    CurrentInterviewIndex = 2;
    OpenInterviewNumberText = "2";

    InstallReportsCommand();
    BerichtModel().SetChecked("RB_3", true);
    for (const char* box : ReportBlockBoxes) BerichtModel().SetChecked(box, true);
    CaseWindowClick("Berichte");
    ASSERT_EQ(calls, std::vector<std::string>{"Bericht"});

    // The letter as it lay on disk while the window showed it.
    const std::string letter = textWhileShown;
    const fs::path golden = zvtest::SourceDir() / "src/documentation/testdata/report_letter.golden";
    if (std::getenv("ZV_UPDATE_GOLDEN") != nullptr) std::ofstream(golden, std::ios::binary) << letter;
    EXPECT_EQ(letter, zvtest::ReadWholeFile(golden)) << "golden file: " << golden;
}

} // namespace
