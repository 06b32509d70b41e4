/*
 * Writes small case files into the test folder, scans them and checks the globals the scan leaves.
 * The file names carry most of the input: in "0012m0ebp.ani", "0012m" is the client prefix, "0"
 * the interview code, "e" the therapy form and "b" the setting. As the results are global, a scan
 * has to run again after files are added or removed. The last tests cover master data copied into
 * later files and gender letters taken from slot fields.
 */
#include "casedata/casefile/client_scan.h"

#include "casedata/casefile/case_file_pass.h"
#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_partial_readers.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/casefile/casefile_test_fixture.h"
#include "casedata/casefile/casefile_writer.h"
#include "casedata/casefile/header_lines.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"

namespace {

class ClientScan : public CaseFileTest {
protected:
    void PutInterview(const std::string& name, const std::string& date = "01.06.2024")
    {
        PutCaseFile(name, "$Anamnese$" + name + "$Muster, Max$01.03.1980$" + date + "$\r\nAlter: 44;3\r\n");
    }
};

TEST_F(ClientScan, FindsFirstAndLastInterviewPerSetting)
{
    for (const char* name : {"0012m0ebp.ani", "0012m1ebp.ani", "0012m2ehs.ani", "0012m3nhs.ani", "0013m5ebp.ani"})
        PutInterview(name);
    ScanClientInterviews("0012m");
    // The highest interview number, not a count of files: 0012m has four, numbered 0 to 3.
    EXPECT_EQ(InterviewCount, 3);
    EXPECT_EQ(FirstAmbulantInterview, 0);
    EXPECT_EQ(LastAmbulantInterview, 1);
    EXPECT_EQ(FirstStationaryInterview, 2);
    // Number 3 has the form "n": a follow-up that still ends the stationary range but adds no
    // therapy form.
    EXPECT_EQ(LastStationaryInterview, 3);
    EXPECT_EQ(FollowUpInterviewCount, 1);
    EXPECT_EQ(TerminationInterview, MissingValue);
    EXPECT_EQ(TherapyFormsPresent[1], 1);
    EXPECT_EQ(TherapyFormsPresentCount, 1);
    EXPECT_EQ(TherapyControlCode, 2);
    EXPECT_EQ(LastControlInterview, MissingValue);
}

// Without a client key there is no client: nothing of the folder is found,
// not the files whose names begin with the interview code ("0012m0ebp.ani"
// begins with "0").
TEST_F(ClientScan, WithoutAClientKeyNothingIsFound)
{
    for (const char* name : {"0012m0ebp.ani", "0012m1ebp.ani", "1013w0ebp.ani"}) PutInterview(name);
    // Each number begins a file name here ("0012m0ebp.ani", "1013w0ebp.ani"), so matching on
    // prefix plus number alone would find a file for the empty prefix.
    for (std::int32_t n : {0, 1}) EXPECT_EQ(FileOfInterview("", n), std::filesystem::path()) << n;
    EXPECT_EQ(FileOfInterview("0012m", 1).filename(), "0012m1ebp.ani");
    ScanClientInterviews("");
    EXPECT_EQ(InterviewCount, 0);
    EXPECT_EQ(FirstAmbulantInterview, MissingValue);
    EXPECT_EQ(CountInterviewsOfClientUpTo("", "e", "b", 5), 0);
}

TEST_F(ClientScan, ControlGroupAndTerminationInterviews)
{
    for (const char* name : {"0020w0kbp.ani", "0020w1kbp.ani"}) PutInterview(name);
    ScanClientInterviews("0020w");
    // Control interviews ("k") without therapy give no last control interview and code 0; once the
    // "g" file is there, number 1 counts.
    EXPECT_EQ(LastControlInterview, MissingValue);
    EXPECT_EQ(TherapyControlCode, 0);

    for (const char* name : {"0020w2gbp.ani", "0020w3zbp.ani"}) PutInterview(name);
    ScanClientInterviews("0020w");
    EXPECT_EQ(LastControlInterview, 1);
    EXPECT_EQ(TherapyControlCode, 1);
    EXPECT_EQ(TerminationInterview, 3);
    EXPECT_EQ(TerminationInterviewCount, 1);
    EXPECT_EQ(TherapyFormsPresent[2], 1);
}

TEST_F(ClientScan, NamesOutsideTheSlotsAreReportedAndLeftOut)
{
    for (const char* name : {"0012m0ebp.ani", "0012m4ebp.ani", "0012mqebp.ani", "0012mxebp.ani"}) PutInterview(name);
    ScanClientInterviews("0012m");
    // Again the highest valid number, although 1 to 3 have no file.
    EXPECT_EQ(InterviewCount, 4);
    EXPECT_EQ(ui.messages.size(), 2u);
}

// Within a pass a second scan of the client may take what the first found:
// it leaves every result, every field of the name parser and every message
// as a scan without a pass does, whatever the fields held before it.
TEST_F(ClientScan, ASecondScanWithinAPassLeavesWhatARealScanLeaves)
{
    for (const char* name : {"0012m0ebp.ani", "0012m1ebs.ani", "0012m2zhs.ani", "0013w0obp.ani", "0013w1ehp.ani",
                             "0014m0ebp.ani", "0014mxebp.ani", "0014m1eb.ani"})
        PutInterview(name);
    struct TState {
        std::int32_t Count, LastStationary, LastAmbulant, LastControl, FirstStationary, FirstAmbulant, Termination,
            TerminationCount;
        std::string Number, Sex, Code, Form, Setting, PlaceCode, PlaceName, Delict;
        std::int32_t Interview;
        std::size_t NumberLength;
        std::vector<std::string> Messages;
        bool operator==(const TState&) const = default;
    };
    // Clears the messages after copying them, so that each snapshot holds those of one scan.
    const auto state = [&] {
        TState s{InterviewCount,        LastStationaryInterview,  LastAmbulantInterview, LastControlInterview,
                 FirstStationaryInterview, FirstAmbulantInterview, TerminationInterview, TerminationInterviewCount,
                 CurrentClientNumber,   CurrentClientSex,         CurrentInterviewNumberText, CurrentTherapyForm,
                 CurrentSetting,        CurrentPlaceCode,         CurrentPlaceName,      CurrentDelict,
                 CurrentInterviewNumber, static_cast<std::size_t>(CurrentClientNumberLength), ui.messages};
        ui.Clear();
        return s;
    };
    const struct {
        const char* prefix;
        const char* delict;       // what the fields hold before each scan
        const char* remembered;
    } cases[] = {
        {"0012m", "s", "0012m1ebs.ani"}, {"0012m", "", "0012m1ebs.ani"}, {"0012m", "", "0099m0ebp.ani"},
        {"0013w", "", ""},               {"0013w", "n", "0013w0obp.ani"}, {"0014m", "", "0014m0ebp.ani"},
        {"0015m", "g", "0012m0ebp.ani"},
    };
    // The fields are filled after the clearing so that they are in place when the scan starts. No
    // file here has the interview code "7", so a scan that leaves the old value standing can be
    // told from one that replaces it.
    const auto scan = [&](const auto& c) {
        ClearCurrentCaseData();
        CurrentDelict = c.delict;
        CurrentFileName = c.remembered;
        CurrentInterviewNumberText = "7";
        ScanClientInterviews(c.prefix);
        return state();
    };
    std::vector<TState> real;
    // These scans must run before the pass object exists, as they are the measure for those within
    // it.
    for (const auto& c : cases) real.push_back(scan(c));
    CaseFilePass pass;
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(std::string(cases[k].prefix) + " " + cases[k].delict + " " + cases[k].remembered);
        // 0012m comes up in three cases with different old values, so what a pass remembers must
        // not depend on the fields at its first scan.
        for (int time = 0; time < 3; ++time) EXPECT_TRUE(scan(cases[k]) == real[k]) << time;
    }
    EXPECT_EQ(real[5].Messages.size(), 2u);   // the faulty names of 0014m, at every scan
}

TEST_F(ClientScan, CountsAndYearsOfTherapy)
{
    PutInterview("0012m0ebp.ani", "15.01.2020");
    PutInterview("0012m1ebp.ani", "15.07.2021");
    PutInterview("0012m2nbp.ani", "15.03.2023");
    PutInterview("0012m3gbp.ani", "15.03.2023");
    CurrentClientNumber = "0012";
    CurrentClientSex = "m";
    // Needs no scan beforehand: the client's number and sex letter are enough, and the prefix is
    // built from them. Files 0 and 1 are both "e" and "b", yet the result is 1, as interview 0 is
    // not counted.
    EXPECT_EQ(CountInterviewsUpTo("e", "b", 1), 1);
    EXPECT_EQ(CountInterviewsUpTo("e", "b", 5), 1);
    EXPECT_EQ(CountInterviewsUpTo("n", "b", 2), 1);
    EXPECT_EQ(ClientFilePrefix, "0012m");
    EXPECT_TRUE(InterviewExists(2));
    EXPECT_FALSE(InterviewExists(4));

    // Without the "g" file, number 1 is the last therapy interview, the "n" file being a
    // follow-up: 15.01.2020 to 15.07.2021 is 18 months, or 1.5 years.
    std::remove((CurrentFolder / "0012m3gbp.ani").c_str());
    ScanClientInterviews("0012m");
    EXPECT_DOUBLE_EQ(TherapyYearsToLastInterview(), 1.5);
    // 15.01.2020 to the follow-up on 15.03.2023 is 38 months; the quotient has no exact binary
    // form, hence the tolerance.
    EXPECT_NEAR(TherapyYearsToInterview(), 38.0 / 12.0, 1e-12);
}

TEST_F(ClientScan, PropagatesTheFirstInterviewsMasterData)
{
    Befragung& first = Interviews[0];
    first.FileName = "0012m0ebp.ani";
    first.InterviewNumberText = "0";
    first.Surname = "Neumann";
    first.FirstName = "Eva";
    first.BirthDate = "01.03.1980";
    first.InterviewDate = "01.06.2024";
    first.ClientSex = "w";
    first.Delict = "o";
    BuildRecordHeaderLines(first);
    ASSERT_TRUE(WriteInterviewFile(first));
    first.Loaded = true;
    PutInterview("0012m1ebp.ani");
    PutInterview("0012m3ebp.ani");
    // Set by hand in place of a scan. Number 2 has no file, so the run up to 3 must pass over the
    // gap and leave that slot unloaded.
    ClientFilePrefix = "0012m";
    InterviewCount = 3;
    EXPECT_TRUE(PropagateMasterData());
    for (const char* name : {"0012m1ebp.ani", "0012m3ebp.ani"}) {
        SCOPED_TRACE(name);
        // Reads the names back from disk, where both files held "Muster, Max" before.
        LoadCaseHeader(name);
        EXPECT_EQ(CurrentSurname, "Neumann");
        EXPECT_EQ(CurrentFirstName, "Eva");
        EXPECT_EQ(CurrentDelict, "o");
    }
    EXPECT_FALSE(Interviews[2].Loaded);
    EXPECT_EQ(ui.lastProgress, 0);
}

TEST_F(ClientScan, GenderLetters)
{
    const struct {
        const char* sex;
        const char* qualifier;
        const char* letter;
    } cases[] = {{"m", "", "m"}, {"w", "", "w"}, {"d", "", "d"}, {"w", "n", "d"}, {"m", "t", "w"}, {"", "", "m"}};
    // The qualifier can override the sex: "w" with "n" gives "d", "m" with "t" gives "w"; an empty
    // sex gives "m".
    for (const auto& c : cases) {
        Interviews[1].ClientSex = c.sex;
        Interviews[1].ClientGenderQualifier = c.qualifier;
        Interviews[1].TherapistSex = c.sex;
        Interviews[1].TherapistGenderQualifier = c.qualifier;
        std::string letter;
        ClientGenderLetter(1, letter);
        EXPECT_EQ(letter, c.letter);
        TherapistGenderLetter(1, letter);
        EXPECT_EQ(letter, c.letter);
    }
}

} // namespace
