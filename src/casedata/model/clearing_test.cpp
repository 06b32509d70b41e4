/*
 * Checks the clearing routines and the copies between a record and the current case by their
 * effect on the shared global tables. The tests write marker values into Interviews and the
 * Current and Working globals, call a routine and read the cells back, both those it must reset
 * and some it must leave. The scope tests also follow the state that TReadingsIntoClearedData and
 * TClearingAsUsual switch, which holds as long as the guard objects live. What they expect there
 * depends on ZV_BOUNDS_CHECK: the checked build must stop at a cell that is not clear, the other
 * build must leave it as it is.
 */
#include "casedata/model/clearing.h"

#include "casedata/casefile/casefile_test_fixture.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"

namespace {

using Clearing = CaseFileTest;

// The markers lie in header, answers, extra fields, fact ratings, test cells and derived values,
// so a part that ClearCaseRecord no longer reaches shows up by itself.
TEST_F(Clearing, ClearCaseRecordResetsAnswersTestsAndHeaderButKeepsTheAgeText)
{
    Befragung& r = Interviews[4];
    r.Loaded = true;
    r.AgeText = "44;4";
    r.Surname = "Müller";
    r.InterviewNumber = 4;
    r.DeathYear = 2020;
    r.Answers[3][5] = "2";
    r.ExtraFields[30][60][8] = "x";
    r.FactRatings[1][1] = -1;
    r.TestAnswers[7][1][1][1] = 2;
    r.ItemValuesSB[5][5][0] = 1.5;
    r.TestScores[3][2][1][1] = 7.0;
    ClearCaseRecord(r);
    EXPECT_FALSE(r.Loaded);
    EXPECT_EQ(r.AgeText, "44;4");
    EXPECT_EQ(r.Surname, "");
    // Cleared does not mean one value for all numbers: the interview number goes to -1, the death
    // year to MissingValue, the fact ratings to 0 and a test cell to 9, the mark for open.
    EXPECT_EQ(r.InterviewNumber, -1);
    EXPECT_EQ(r.DeathYear, MissingValue);
    EXPECT_EQ(r.Answers[3][5], "");
    EXPECT_EQ(r.ExtraFields[30][60][8], "");
    EXPECT_EQ(r.FactRatings[1][1], 0);
    EXPECT_EQ(r.TestAnswers[7][1][1][1], 9);
    EXPECT_EQ(r.ItemValuesSB[5][5][0], MissingValueD);
    EXPECT_EQ(r.TestScores[3][2][1][1], MissingValueD);
}

TEST_F(Clearing, AFollowUpRecordTakesTheMasterDataOfTheFirstInterview)
{
    Befragung& first = Interviews[0];
    first.Surname = "Müller";
    first.FirstName = "Jürgen";
    first.BirthDate = "01.02.1980";
    first.ClientSex = "m";
    first.Delict = "s";
    first.InYearStatistics = true;
    // These differ from what slot 0 holds in name, sex and delict, so each expectation below tells
    // which of the two sources won.
    CurrentSurname = "Anders";
    CurrentFirstName = "Karl";
    CurrentClientSex = "w";
    CurrentDelict = "g";
    CurrentTherapist = "Dr. B";
    CurrentAmbulantNumber = 2;
    StoreCurrentClientIntoRecord(Interviews[2]);
    const Befragung& r = Interviews[2];
    EXPECT_EQ(r.Surname, "Müller");
    EXPECT_EQ(r.FirstName, "Jürgen");
    EXPECT_EQ(r.BirthDate, "01.02.1980");
    EXPECT_EQ(r.ClientSex, "m");
    EXPECT_EQ(r.Delict, "s");
    EXPECT_TRUE(r.InYearStatistics);
    // Slot 0 was given no therapist and no ambulant number; the record must keep those of the
    // current case.
    EXPECT_EQ(r.Therapist, "Dr. B");
    EXPECT_EQ(r.AmbulantNumber, 2);

    // With slot 0 cleared, nothing is laid over the names of the current case. The flag behaves
    // differently: the record still holds true from the first store and the current case says true
    // as well, yet the record must end with false.
    ClearCaseRecord(Interviews[0]);
    CurrentInYearStatistics = true;
    StoreCurrentClientIntoRecord(Interviews[2]);
    EXPECT_EQ(Interviews[2].Surname, "Anders");
    EXPECT_FALSE(Interviews[2].InYearStatistics);
}

// A comma splits the name only when text follows it, with or without a blank between. "Müller,"
// therefore keeps its comma and gives no first name.
TEST_F(Clearing, LoadingAHeaderSplitsTheName)
{
    const struct {
        const char* stored;
        const char* surname;
        const char* firstName;
    } cases[] = {{"Müller, Jürgen", "Müller", "Jürgen"}, {"Müller,Jürgen", "Müller", "Jürgen"},
                 {"Müller,", "Müller,", ""}, {"Müller", "Müller", ""}};
    for (const auto& c : cases) {
        CurrentSurname = c.stored;
        // Without this the "Jürgen" of an earlier case would still be there for the two cases that
        // expect an empty first name.
        CurrentFirstName.clear();
        SplitCurrentSurname();
        EXPECT_EQ(CurrentSurname, c.surname) << c.stored;
        EXPECT_EQ(CurrentFirstName, c.firstName) << c.stored;
    }
}

TEST_F(Clearing, ClearAllCaseDataClosesTheClient)
{
    CurrentInterviewIndex = 3;
    InterviewCount = 5;
    ClientFilePrefix = "0012m";
    TherapyPlan[2][7] = "Thema";
    // Entry 1000 is the last one of the table, so clearing that stops one entry early is noticed.
    // The test cell 20, 20, 20 below serves the same purpose for the cube.
    AppointmentProtocols[0][1000] = "01.01.2024";
    ScannedAppointmentProtocols[43][1] = "x";
    AppointmentProtocolCount = 1000;
    ReportCounters[5] = 3;
    WorkingTestAnswers[20][20][20][20] = 1;
    ClearAllCaseData();
    // The closed state is MissingValue and not 0, because 0 is the slot of the first interview.
    EXPECT_EQ(CurrentInterviewIndex, MissingValue);
    EXPECT_FALSE(ClientIsOpen());
    EXPECT_EQ(InterviewCount, 0);
    EXPECT_EQ(ClientFilePrefix, "");
    EXPECT_EQ(TherapyPlan[2][7], "");
    EXPECT_EQ(AppointmentProtocols[0][1000], "");
    EXPECT_EQ(ScannedAppointmentProtocols[43][1], "");
    EXPECT_EQ(AppointmentProtocolCount, 0);
    EXPECT_EQ(ReportCounters[5], 0);
    EXPECT_EQ(TherapyPlanWeights[0], MissingValue);
    EXPECT_EQ(WorkingTestAnswers[20][20][20][20], 9);
}

TEST_F(Clearing, ReadingsIntoClearedDataLeaveOutWhatTheyTakeAsCleared)
{
    // Outside the scope the readings' clearing is the whole one.
    EXPECT_FALSE(TReadingsIntoClearedData::Active());
    WorkingAnswers[2][3] = "1";
    Interviews[2].ExtraFields[4][5][6] = "x";
    Interviews[2].ItemValuesSB[1][1][0] = 1.0;
    ClearWorkingTablesForReading();
    ClearRecordAnswersForReading(Interviews[2]);
    ClearRecordNumericDataForReading(Interviews[2]);
    EXPECT_EQ(WorkingAnswers[2][3], "");
    EXPECT_EQ(Interviews[2].ExtraFields[4][5][6], "");
    EXPECT_EQ(Interviews[2].ItemValuesSB[1][1][0], MissingValueD);
#if defined(ZV_BOUNDS_CHECK)
    // The checked build clears all the same and stops at what it had to clear.
    struct Case {
        // A plain function pointer is enough, as the lambdas in the table capture nothing and
        // write to globals.
        void (*write)();
        const char* found;
    };
    // One case for each group of tables, with the message that names the group, so that a stop for
    // another reason does not pass.
    const Case cases[] = {
        {[] { WorkingTestAnswers[1][1][1][1] = 1; }, "the working tables not cleared"},
        {[] { ScannedTherapyPlan[1][0] = "3"; }, "the second table set not cleared"},
    };
    for (const Case& c : cases) {
        // A death test runs its statement in a child process, so neither the written cell nor the
        // scope is left behind in the running test.
        EXPECT_DEATH(
            {
                const TReadingsIntoClearedData scope;
                c.write();
                ClearAllCaseData();
            },
            c.found);
    }
    EXPECT_DEATH(
        {
            const TReadingsIntoClearedData scope;
            Interviews[2].Answers[1][1] = "2";
            ClearRecordAnswersForReading(Interviews[2]);
        },
        "the answers of the record not cleared");
    EXPECT_DEATH(
        {
            const TReadingsIntoClearedData scope;
            Interviews[2].TestScores[1][1][1][1] = 2.0;
            ClearRecordNumericDataForReading(Interviews[2]);
        },
        "the derived values of the record not cleared");
#else
    {
        // The scope ends with the enclosing block, which is why the calls after the block clear in
        // full again.
        const TReadingsIntoClearedData scope;
        EXPECT_TRUE(TReadingsIntoClearedData::Active());
        WorkingAnswers[2][3] = "1";
        AppointmentProtocols[1][1] = "x";
        ClearAllCaseData();
        EXPECT_EQ(WorkingAnswers[2][3], "1");        // taken as cleared
        EXPECT_EQ(AppointmentProtocols[1][1], "");   // cleared as always
    }
    // The same call as in the block, now outside the scope: it removes the marker that was left
    // standing there.
    ClearAllCaseData();
    EXPECT_EQ(WorkingAnswers[2][3], "");
#endif
    EXPECT_FALSE(TReadingsIntoClearedData::Active());
}

TEST_F(Clearing, AStretchClearingAsUsualClearsWithinTheScopeAndGivesItBack)
{
    {
        const TReadingsIntoClearedData scope;
        // One marker for each of the three routines called in the inner block; the test cell is
        // set to 2 because 9 would already count as open.
        Interviews[3].ItemValuesSB[2][2][0] = 4.0;
        ScannedAppointmentProtocols[7][3] = "x";
        Interviews[3].TestAnswers[5][1][1][1] = 2;
        {
            const TClearingAsUsual asUsual;
            EXPECT_FALSE(TReadingsIntoClearedData::Active());
            ClearRecordNumericDataForReading(Interviews[3]);
            ClearScannedProtocolEntriesForReading();
            ResetTestAnswersForReading(5, Interviews[3].TestAnswers);
        }
        // The inner guard has ended, so the outer scope must be active again without being opened
        // anew.
        EXPECT_TRUE(TReadingsIntoClearedData::Active());
        EXPECT_EQ(Interviews[3].ItemValuesSB[2][2][0], MissingValueD);
        EXPECT_EQ(ScannedAppointmentProtocols[7][3], "");
        EXPECT_EQ(Interviews[3].TestAnswers[5][1][1][1], 9);
#if defined(ZV_BOUNDS_CHECK)
        // Within the scope a cube or an entry that is not clear stops the
        // checked build.
        EXPECT_DEATH(
            {
                Interviews[3].TestAnswers[5][2][2][2] = 1;
                ResetTestAnswersForReading(5, Interviews[3].TestAnswers);
            },
            "the answers of a test not cleared");
        EXPECT_DEATH(
            {
                ScannedAppointmentProtocols[0][1] = "01.02.2020";
                ClearScannedProtocolEntriesForReading();
            },
            "the appointment entries of the second table set not cleared");
#endif
    }
    {
        // Outside a scope it changes nothing.
        const TClearingAsUsual asUsual;
        // Nothing was active when this guard was made, so its end must not switch a scope on; the
        // check after the block covers that.
        EXPECT_FALSE(TReadingsIntoClearedData::Active());
    }
    EXPECT_FALSE(TReadingsIntoClearedData::Active());
}

TEST_F(Clearing, CopiesAnswersBetweenARecordAndTheWorkingTables)
{
    Befragung& r = Interviews[1];
    r.Answers[8][1] = "5";
    r.ExtraFields[8][2][3] = "19";
    r.FactRatings[8][1] = -1;
    r.FactValues[8][1] = "1";
    r.FactExtraFields[8][2][3] = "20";
    r.TestAnswers[1][1][1][1] = 3;
    CopyAnswersToWorkingTable(r);
    EXPECT_EQ(WorkingAnswers[8][1], "5");
    EXPECT_EQ(WorkingExtraFields[8][2][3], "19");
    EXPECT_EQ(WorkingFactRatings[8][1], -1);
    EXPECT_EQ(WorkingFactValues[8][1], "1");
    EXPECT_EQ(WorkingFactExtraFields[8][2][3], "20");
    EXPECT_EQ(WorkingTestAnswers[1][1][1][1], 9);   // tests are not part of the copy
    // With the record emptied first, the values found after the copy back can only come from the
    // working tables.
    ClearRecordAnswers(r);
    CopyAnswersFromWorkingTable(r);
    EXPECT_EQ(r.Answers[8][1], "5");
    EXPECT_EQ(r.FactExtraFields[8][2][3], "20");
}

} // namespace
