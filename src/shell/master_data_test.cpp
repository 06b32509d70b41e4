/*
 * Drives the master data dialog through its controls and handlers and checks what the therapist
 * would see (colours, texts, messages) together with the shared case data and the files on disk.
 * The first tests call single field handlers; the later ones open the dialog, fill it, press OK
 * and then look at the result code, the record in its slot and the folder. Flags, counters and
 * record slots are globals, so a test sets the flags for a new client, a next interview or a
 * correction before it shows or saves a record, and clears the collected messages before it
 * expects new ones. Two derived fixtures start from cases that were really saved.
 */
#include "shell/master_data.h"

#include <filesystem>
#include <memory>
#include <gtest/gtest.h>

#include <sstream>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/casefile/casefile_writer.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/casefile/header_lines.h"
#include "casedata/casefile/scrambler.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "shell/new_client_test_fixture.h"

namespace {

using newclienttest::NewClientTest;
namespace fs = std::filesystem;

// Opens the empty form for a new client before each test, so the presets of that opening (today's
// date, interview number 0, year statistics ticked) are the starting point. Tests that need
// another purpose change the flags themselves.
class MasterDataChecks : public NewClientTest {
protected:
    MasterDataChecks() { OpenForNewClient(); }
};

TEST_F(MasterDataChecks, InterviewDateMustBeARealDateFrom1990)
{
    const std::pair<const char*, bool> cases[] = {
        {"31.02.2020", false}, {"01.01.1989", false}, {"1.1.2020", false}, {"heute", false},
        {"01.01.1990", true},  {"29.02.2024", true},  {"29.02.2023", false},
    };
    // With this birth date the accepted dates give an age of 20 or more (01.01.1990 gives exactly
    // 20), so a red date field can come only from the date itself and not from the age check.
    CurrentBirthDate = "01.01.1970";
    for (const auto& [text, valid] : cases) {
        // A known date is put back before every row, so that a refused text can be seen to leave
        // the stored date alone: the field turns red, but the global still holds 05.05.2005.
        CurrentInterviewDate = "05.05.2005";
        Type("Datum", text);
        DatumEditingDone();
        EXPECT_EQ(Control("Datum").Color == FormColorRed, !valid) << text;
        EXPECT_EQ(CurrentInterviewDate, valid ? text : "05.05.2005") << text;
    }
}

TEST_F(MasterDataChecks, BirthDateFrom1900AndTheAgeCheck)
{
    // The age check needs both dates. Emptying the interview date first lets the birth date be
    // judged by its own rule alone, with 01.01.1900 as the earliest accepted day.
    CurrentInterviewDate.clear();
    Type("Geburtstag", "01.01.1899");
    GeburtstagEditingDone();
    EXPECT_EQ(CurrentBirthDate, "");
    EXPECT_EQ(Control("Geburtstag").Color, FormColorRed);
    EXPECT_TRUE(ui.messages.empty());   // no interview date: no age check

    Type("Geburtstag", "01.01.1900");
    GeburtstagEditingDone();
    EXPECT_EQ(CurrentBirthDate, "01.01.1900");
    EXPECT_EQ(Control("Geburtstag").Color, FormColorDefault);

    // Eight years old at the interview.
    Type("Geburtstag", "01.06.2015");
    GeburtstagEditingDone();
    // The birth date was accepted while no interview date was set; the second date brings the pair
    // together. From 01.06.2015 to 01.01.2024 are 8 full years, so both fields turn red, since
    // either of them may be the wrong one, and one message covers both.
    Type("Datum", "01.01.2024");
    DatumEditingDone();
    EXPECT_EQ(Control("Geburtstag").Color, FormColorRed);
    EXPECT_EQ(Control("Datum").Color, FormColorRed);
    // An ASSERT, because the next line reads the first message and must not run on an empty list.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "Geburtsdatum und aktuelles Datum passen nicht zusammen!");

    // An invalid birth date with an interview date set fails the age check too.
    ui.Clear();
    // The messages were cleared just before, so the list compared below holds only what this one
    // entry causes: the age message alone, with no second one about the invalid date.
    Type("Geburtstag", "01.01.1899");
    GeburtstagEditingDone();
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Geburtsdatum und aktuelles Datum passen nicht zusammen!"});
}

TEST_F(MasterDataChecks, YearOfDeath)
{
    CurrentInterviewDate.clear();
    for (const char* text : {"1999", "zwei", "20x0"}) {
        // A valid text is put back before every row. Unlike a refused interview date, a refused
        // year of death empties the stored text, and without this line the later rows would find
        // it empty already.
        CurrentDeathText = "2010";
        Type("Todesjahr", text);
        TodesjahrEditingDone();
        EXPECT_EQ(CurrentDeathText, "") << text;
        EXPECT_EQ(Control("Todesjahr").Color, FormColorRed) << text;
    }
    // The earliest accepted year; 1999 above is one below it. The text and the number are stored
    // side by side and have to agree.
    Type("Todesjahr", "2000");
    TodesjahrEditingDone();
    EXPECT_EQ(CurrentDeathText, "2000");
    EXPECT_EQ(CurrentDeathYear, 2000);
    EXPECT_EQ(Control("Todesjahr").Color, FormColorDefault);
    // Emptying the field again means alive.
    Type("Todesjahr", "");
    TodesjahrEditingDone();
    EXPECT_EQ(CurrentDeathText, "");
    // Without a year of death the number is the missing value, not 0, so that no age is counted up
    // to a year 0.
    EXPECT_EQ(CurrentDeathYear, MissingValue);
    EXPECT_EQ(Control("Todesjahr").Color, FormColorDefault);

    // Died at the age of five, years before the interview.
    CurrentBirthDate = "01.06.2015";
    // The interview date lies far ahead on purpose: counted to 2040 the client would be 24 and
    // pass. Only an age counted to the year of death, 2020, is low enough to be refused.
    CurrentInterviewDate = "01.01.2040";
    Type("Todesjahr", "2020");
    TodesjahrEditingDone();
    EXPECT_EQ(Control("Todesjahr").Color, FormColorRed);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Geburtsdatum und Todesjahr passen nicht zusammen!"});
}

TEST_F(MasterDataChecks, ClientNumber)
{
    // Accepted are three or four digits with a value of at least 1. The rows miss that by length
    // (12, 98765), by value (0000) or by a character that is no digit. A blank, sign, slash or dot
    // is refused even where the length would fit, as in "+12" or "..1".
    for (const char* text : {"12", "98765", "0000", "12a", " 12", "+12", "1/2", "..1"}) {
        ui.Clear();
        Type("Proband_nr", text);
        Proband_nrEditingDone();
        EXPECT_EQ(CurrentClientNumber, "") << text;
        EXPECT_EQ(ui.messages, std::vector<std::string>{"Geben Sie eine Zahl zwischen 0001 und 9999 ein!"}) << text;
        // The refused text stays in the field for correction, while the stored number is empty.
        EXPECT_EQ(Control("Proband_nr").Text, text);
    }
    ui.Clear();
    Type("Proband_nr", "012");
    Proband_nrEditingDone();
    // The length is kept beside the number because leading zeros count: 012 and 0012 have the same
    // value but give different file names.
    EXPECT_EQ(CurrentClientNumberLength, 3);
    Type("Proband_nr", "0012");
    Proband_nrEditingDone();
    EXPECT_EQ(CurrentClientNumberLength, 4);
    EXPECT_EQ(CurrentClientNumber, "0012");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(MasterDataChecks, InterviewNumber)
{
    // With both flags off the dialog corrects an existing interview, so the first rows test the
    // range and the spelling alone. "012" is refused although 12 lies in the range.
    NewClientFlag = false;
    NewInterviewFlag = false;
    for (const char* text : {"26", "q", "012", "-1"}) {
        ui.Clear();
        Type("Num_Befr", text);
        Num_BefrEditingDone();
        // -1 marks a refused number, since 0 is a valid one, the first interview. The stored text
        // is emptied with it.
        EXPECT_EQ(CurrentInterviewNumber, -1) << text;
        EXPECT_EQ(CurrentInterviewNumberText, "") << text;
        EXPECT_EQ(ui.messages, std::vector<std::string>{"Geben Sie eine Zahl zwischen 0 und 25!"}) << text;
    }
    // Numbers from 10 on are stored as one letter, a for 10, so that the number takes a single
    // character in the file name. The letter in either case and the decimal number lead to the
    // same stored pair, 10 and "a".
    for (const char* text : {"a", "A", "10"}) {
        Type("Num_Befr", text);
        Num_BefrEditingDone();
        EXPECT_EQ(CurrentInterviewNumber, 10) << text;
        EXPECT_EQ(CurrentInterviewNumberText, "a") << text;
    }
    // A number the client already has.
    NewInterviewFlag = true;
    CurrentClientNumber = "0011";
    CurrentClientSex = "w";
    // The file is empty, so its name alone must be enough to show that interview 3 exists.
    folder.WriteFile("Aktuell/0011w3ebp.ani", "");
    ui.Clear();
    Type("Num_Befr", "3");
    Num_BefrEditingDone();
    EXPECT_EQ(CurrentInterviewNumber, -1);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Nummer der Befragung existiert für diesen Probanden bereits!"});
}

TEST_F(MasterDataChecks, SettingFiltersThePlaces)
{
    // Place 2 is stationary.
    Click("RB_stationaer");
    Click("RB_Ort_2");
    EXPECT_EQ(CurrentPlaceCode, "s");
    EXPECT_FALSE(Control("RB_Ort_1").Enabled);
    // A place that does not fit the new setting must not survive the change. Code, name and tick
    // are all cleared; a code left behind would still end up in the file name.
    Click("RB_ambulant");
    EXPECT_EQ(CurrentPlaceCode, "");
    EXPECT_EQ(CurrentPlaceName, "");
    EXPECT_FALSE(Control("RB_Ort_2").Enabled);
    EXPECT_FALSE(Control("RB_Ort_2").Checked);
    EXPECT_TRUE(Control("RB_Ort_1").Enabled);
}

TEST_F(MasterDataChecks, OffencePanelFollowsTheCriminalityOption)
{
    // The flag is set before the form is filled, as the layout follows its value at that time.
    // With the option off the offence panel is hidden, "RB_non" is ticked in it, and the therapy
    // form panel moves to its position without the offence panel.
    CriminalityOptionFlag = false;
    FillMasterDataForm();
    EXPECT_FALSE(Control("P_Delikt").Visible);
    EXPECT_TRUE(Control("RB_non").Checked);
    EXPECT_EQ(Control("P_Form").Top, TherapyFormPanelTopAlone);

    CriminalityOptionFlag = true;
    // After the flag has changed, this call has to bring the texts in line: the stationary button
    // now reads "intramural".
    ResetMasterDataColours();
    EXPECT_EQ(Control("RB_stationaer").Text, "intramural");
    Click("RB_stationaer");
    EXPECT_TRUE(Control("P_Delikt").Visible);
    EXPECT_EQ(Control("P_Form").Top, TherapyFormPanelTopWithDelict);
    // With the option on, a stationary client cannot be without an offence, so the click both
    // disables "RB_non" and takes its tick away.
    EXPECT_FALSE(Control("RB_non").Enabled);
    EXPECT_FALSE(Control("RB_non").Checked);
}

TEST_F(MasterDataChecks, SexAndQualifiers)
{
    // The two client qualifiers exclude each other, and one letter holds the choice: t or n.
    // Ticking one box unticks the other, but unticking a box that was not the chosen one must
    // leave the letter alone.
    Click("Prob_w");
    Click("Prob_trans");
    EXPECT_EQ(CurrentClientGenderQualifier, "t");
    Click("Prob_non", false);   // unticking "nonbinär" keeps "trans"
    EXPECT_EQ(CurrentClientGenderQualifier, "t");
    Click("Prob_non");
    EXPECT_FALSE(Control("Prob_trans").Checked);
    EXPECT_EQ(CurrentClientGenderQualifier, "n");
    // With the sex letter d the box "trans" is disabled; the therapist's boxes follow the same
    // rule below.
    Click("Prob_d");
    EXPECT_EQ(CurrentClientSex, "d");
    EXPECT_FALSE(Control("Prob_trans").Enabled);
    Click("Ther_d");
    EXPECT_FALSE(Control("Ther_t").Enabled);
    EXPECT_EQ(CurrentTherapistSex, "d");
}

TEST_F(MasterDataChecks, NewClientClicksKeepTheTypedDateAndYearStatistics)
{
    // The opening presets both.
    EXPECT_EQ(Control("Datum").Text, "07.03.2026");
    EXPECT_TRUE(Control("Fallstat_ja").Checked);

    // Both values differ from the presets of the opening. If a click on a setting, place or
    // therapy form ran the opening presets again, today's date and the tick on "ja" would come
    // back and the therapist's entry would be lost.
    Type("Datum", "01.01.2020");
    Click("Fallstat_nein");
    for (const char* button : {"RB_ambulant", "RB_Ort_1", "RB_Einzel", "RB_stationaer", "RB_Ort_2"}) {
        Click(button);
        EXPECT_EQ(Control("Datum").Text, "01.01.2020") << button;
        EXPECT_TRUE(Control("Fallstat_nein").Checked) << button;
        EXPECT_FALSE(Control("Fallstat_ja").Checked) << button;
    }
    EXPECT_EQ(CurrentInterviewDate, "01.01.2020");
    EXPECT_FALSE(CurrentInYearStatistics);
    // The first interview of a new client has the number 0, so the field shows it and is locked.
    EXPECT_FALSE(Control("Num_Befr").Enabled);
    EXPECT_EQ(Control("Num_Befr").Text, "0");
}

// Entering the date field offers today's date only when the field is empty:
// a set date, also a refused one, stays as it is until the therapist types
// another.
TEST_F(MasterDataChecks, EnteringTheDateFieldFillsOnlyAnEmptyField)
{
    // One row gives the field's text and colour before the cursor enters it and what has to be
    // there afterwards.
    struct Case {
        const char* text;
        std::int32_t color;
        const char* shown;   // after entering
        std::int32_t shownColor;
    };
    const Case cases[] = {
        {"", FormColorDefault, "07.03.2026", FormColorDefault},
        {"", FormColorRed, "07.03.2026", FormColorDefault},
        {"22.07.2019", FormColorDefault, "22.07.2019", FormColorDefault},
        {"31.02.2020", FormColorRed, "31.02.2020", FormColorRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The stored date is the same in every row and is compared at the end: entering the field
        // may change what it shows, but the stored date waits for the end of the editing.
        CurrentInterviewDate = "22.07.2019";
        Type("Datum", c.text);
        // The colour is set after the typing, so each row starts with exactly its own colour. In
        // the second row an empty red field gets today's date and must lose the red with it; a
        // refused date keeps both its text and its red.
        Control("Datum").Color = c.color;
        DatumEnter();
        EXPECT_EQ(Control("Datum").Text, c.shown);
        EXPECT_EQ(Control("Datum").Color, c.shownColor);
        EXPECT_EQ(CurrentInterviewDate, "22.07.2019");
    }
}

TEST_F(MasterDataChecks, FileNamePreviewShowsOnlyANameTheSaveCouldWrite)
{
    // The preview is built from the same parts as the saved name: 0011 number, w sex, 0 interview,
    // e therapy form, b setting, p place. As long as one part is absent or refused it stays empty
    // and shows no partial name.
    EXPECT_EQ(Control("L_Dateiname").Text, "");
    Type("Proband_nr", "12a");
    Proband_nrEditingDone();
    Click("RB_ambulant");
    Click("RB_Ort_1");
    Click("RB_Einzel");
    EXPECT_EQ(Control("L_Dateiname").Text, "");   // an invalid number

    Type("Proband_nr", "0011");
    Proband_nrEditingDone();
    EXPECT_EQ(Control("L_Dateiname").Text, "");   // no sex yet
    // The place is clicked a second time now that the number is valid: the name still lacks the
    // sex letter, so the label must stay empty.
    Click("RB_Ort_1");
    EXPECT_EQ(Control("L_Dateiname").Text, "");
    Click("Prob_w");
    EXPECT_EQ(Control("L_Dateiname").Text, "0011w0ebp.ani");

    // A later interview: the name follows the interview number, also when
    // the number is refused.
    NewClientFlag = false;
    NewInterviewFlag = true;
    Type("Num_Befr", "4");
    Num_BefrEditingDone();
    EXPECT_EQ(Control("L_Dateiname").Text, "0011w4ebp.ani");
    ui.Clear();
    Type("Num_Befr", "26");
    Num_BefrEditingDone();
    EXPECT_EQ(Control("L_Dateiname").Text, "");
    // Interview 5 exists now. Its number is in the range, but the save could not use it, so the
    // preview is emptied just as for 26.
    folder.WriteFile("Aktuell/0011w5ebp.ani", "x");
    Type("Num_Befr", "5");
    Num_BefrEditingDone();
    EXPECT_EQ(Control("L_Dateiname").Text, "");
    Type("Num_Befr", "6");
    Num_BefrEditingDone();
    EXPECT_EQ(Control("L_Dateiname").Text, "0011w6ebp.ani");
    // A client number that becomes invalid later empties the preview too, although all other parts
    // are still set.
    Type("Proband_nr", "98765");
    Proband_nrEditingDone();
    EXPECT_EQ(Control("L_Dateiname").Text, "");
}

TEST_F(NewClientTest, NextInterviewPreviewShowsTheNewName)
{
    // The reference is interview 1, a termination (z). Showing it for a new interview must not
    // repeat its own name: the number goes up from 1 to 2 and the form changes from z to n, while
    // setting and place are taken over, so 0011w1zbp.ani leads to 0011w2nbp.ani.
    InterviewCount = 1;
    NewInterviewFlag = true;
    Befragung& reference = Interviews[1];
    reference.FileName = "0011w1zbp.ani";
    reference.ClientNumber = "0011";
    reference.ClientSex = "w";
    reference.InterviewNumberText = "1";
    reference.TherapyForm = "z";
    reference.Setting = "b";
    reference.PlaceCode = "p";
    reference.PlaceName = Places[1];
    ShowMasterDataOfRecord(reference);
    EXPECT_EQ(Control("L_Dateiname").Text, "0011w2nbp.ani");
}

// Interview 1 as a termination whose answer to T01 or T02 (item 1 or 2 of
// topic 24) is empty.
Befragung& Termination(int item)
{
    Befragung& record = Interviews[1];
    // The slot is a global that keeps its content between the rows of a loop. The presets fill
    // only empty answers, so without the clearing every later row would see the result of the row
    // before.
    record.Answers[24][item].clear();
    record.TherapyForm = "z";
    record.Setting = "b";
    return record;
}

// A termination's sessions, which the save of the master data fills into an
// empty T01: the preliminary talks and the protocol entries less the missed
// and unexcused ones; without protocol entries those counts are missing and
// T01 stays empty (never a number below 0 that its check refuses).
TEST_F(NewClientTest, ATerminationsSessionsAreFilledOnlyFromCountedProtocols)
{
    struct Case {
        std::int32_t protocols, missed, unexcused;
        const char* sessions;
    };
    // With 4 preliminary talks the first row gives 4 + 10 - 2 - 1 = 11. In the second row the
    // protocol count is 0 but both absence counts are missing, which stops the calculation before
    // a marker value enters the sum.
    const Case cases[] = {
        {10, 2, 1, "11"},
        {0, MissingValue, MissingValue, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.protocols);
        Befragung& record = Termination(1);
        record.PreliminaryTalks = 4;
        AppointmentProtocolCount = c.protocols;
        SessionsMissed = c.missed;
        SessionsUnexcused = c.unexcused;
        PresetMasterDataAnswers(record);
        EXPECT_EQ(record.Answers[24][1], c.sessions);
    }
    // These counters do not belong to the record, so they are set back here and do not reach a
    // later test through the globals.
    AppointmentProtocolCount = 0;
    SessionsMissed = SessionsUnexcused = 0;
}

// A termination's duration of therapy, which the save fills into an empty
// T02: the months since the first interview in years, rounded to at most
// three decimals with a decimal comma, without trailing zeros (a termination
// in the month of the first interview has lasted "0" years).
TEST_F(NewClientTest, ATerminationsDurationIsItsYearsSinceTheFirstInterview)
{
    struct Case {
        std::int32_t year, month;
        const char* duration;
    };
    // Counted from June 2020 the rows are 0, 18, 7 and 24 months. Divided by 12 that is 0, 1.5,
    // 0.58333 and 2; only the third needs the rounding to three decimals.
    const Case cases[] = {
        {2020, 6, "0"}, {2021, 12, "1,5"}, {2021, 1, "0,583"}, {2022, 6, "2"},
    };
    // The start of the therapy is read from slot 0, the first interview, not from the record that
    // is being filled.
    Interviews[0].InterviewYear = 2020;
    Interviews[0].InterviewMonth = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        Befragung& record = Termination(2);
        record.InterviewYear = c.year;
        record.InterviewMonth = c.month;
        PresetMasterDataAnswers(record);
        EXPECT_EQ(record.Answers[24][2], c.duration);
    }
}

TEST_F(NewClientTest, ShowingARecordResetsQualifiersAndKeepsFurtherCaseData)
{
    OpenForNewClient();
    // These ticks come from another use of the dialog. The record shown below holds no qualifiers,
    // so they must disappear; otherwise the next save would store them with the wrong interview.
    Click("Prob_m");
    Click("Prob_non");
    Click("Ther_t");
    // The tick for further case data is the therapist's wish for what happens after the save and
    // no part of a record, so showing a record leaves it alone.
    StammDataModel().SetChecked("FS_Oeffnen", true);
    NewClientFlag = false;
    Befragung& record = Interviews[1];
    record.InterviewNumberText = "1";
    ShowMasterDataOfRecord(record);
    EXPECT_FALSE(Control("Prob_non").Checked);
    EXPECT_FALSE(Control("Ther_t").Checked);
    EXPECT_TRUE(Control("Prob_m").Checked);   // the record has no sex letter of its own
    EXPECT_TRUE(Control("FS_Oeffnen").Checked);
    EXPECT_TRUE(CompletenessCheckFlag);
    EXPECT_TRUE(ThemenauswahlModel()["Eingabe_Check"].Checked);
}

TEST_F(NewClientTest, OffenceOfTheFirstInterviewFollowsTheCharges)
{
    CriminalityOptionFlag = true;
    Befragung& record = Interviews[0];
    // Sets the record up anew for every call, because showing it may change the offence letter in
    // the record itself. Each call starts from "g", so a result of "g" means that the letter was
    // not turned into "o".
    const auto show = [&](const char* answer, const char* checked) {
        record.InterviewNumberText = "0";
        record.Delict = "g";
        record.Answers[8][2] = answer;
        record.FactValues[8][2] = checked;
        ShowMasterDataOfRecord(record);
        return record.Delict;
    };
    // The answer and its second value decide together: 13 gives "o" only while the second value is
    // empty, 46 only with the value 2. An empty answer changes nothing.
    EXPECT_EQ(show("13", ""), "o");
    EXPECT_EQ(show("13", "5"), "g");
    EXPECT_EQ(show("46", "2"), "o");
    EXPECT_EQ(show("46", ""), "g");
    EXPECT_EQ(show("", ""), "g");
    // With the option off the offence group and the charges are hidden: the
    // letter stays as the file holds it.
    CriminalityOptionFlag = false;
    EXPECT_EQ(show("13", ""), "g");
    EXPECT_EQ(show("46", "2"), "g");
}

// A new client and a new interview start with today's date; a correction
// shows the interview's own date.
TEST_F(NewClientTest, OnlyANewInterviewStartsWithTodaysDate)
{
    const std::pair<bool, const char*> cases[] = {{true, "07.03.2026"}, {false, "22.07.2019"}};
    // The same stored date is used for both rows, so only the flag can make the difference. A new
    // interview must not take over the date of its reference, and a correction must not be moved
    // to today.
    for (const auto& [newInterview, shown] : cases) {
        SCOPED_TRACE(newInterview ? "new interview" : "correction");
        Befragung& record = Interviews[1];
        record.InterviewNumberText = "1";
        record.InterviewDate = "22.07.2019";
        NewInterviewFlag = newInterview;
        ShowMasterDataOfRecord(record);
        EXPECT_EQ(Control("Datum").Text, shown);
        // Entering the field comes after the showing, because it could replace the date as well;
        // it must find the field filled and leave it.
        DatumEnter();
        EXPECT_EQ(Control("Datum").Text, shown);
    }
    OpenForNewClient();
    EXPECT_EQ(Control("Datum").Text, "07.03.2026");
}

TEST_F(NewClientTest, NextInterviewProposesTheNextNumber)
{
    // The reference is interview 11, stored as "b" (a is 10). The field proposes the next number
    // as a decimal, 12, and not as the letter c. The reference is a termination, so "RB_Katamnese"
    // is ticked for what follows it.
    InterviewCount = 11;
    NewInterviewFlag = true;
    Befragung& reference = Interviews[11];
    reference.InterviewNumberText = "b";
    reference.TherapyForm = "z";
    ShowMasterDataOfRecord(reference);
    EXPECT_EQ(Control("Num_Befr").Text, "12");
    EXPECT_TRUE(Control("Num_Befr").Enabled);
    EXPECT_TRUE(Control("RB_Katamnese").Checked);
}

TEST(CaseFileNameScheme, OnlyNamesOfTheSchemePass)
{
    // The accepted names cover the edges of the scheme: three and four digits, the sex letters w,
    // m and d, an interview letter up to p (a is 10, so p is 25) and a place code that may be a
    // digit or a capital letter.
    for (const char* name : {"0011w0ebp.ani", "011m3ebb.ani", "9999dagh7.ani", "0001mpkbZ.ani"})
        EXPECT_TRUE(IsSchemeCaseFileName(name)) << name;
    // Nearly every name here breaks one part: ending, sex letter, interview number (v would be 31,
    // above 25), therapy form, setting, place or client number. A slash or a dot in place of a
    // code is refused as well, so a name that passes holds no path.
    for (const char* name : {"0011w0ebp.txt", "0011x0ebp.ani", "0011wvebp.ani", "0011w0xbp.ani", "0011w0ecp.ani",
                             "0011w0eb/.ani", "0011w0eb..ani", "00/1w0ebp.ani", "0000w0ebp.ani", "w0ebp.ani",
                             "12345w0ebp.ani"})
        EXPECT_FALSE(IsSchemeCaseFileName(name)) << name;
}

// --- saving ---------------------------------------------------------------------

TEST_F(NewClientTest, NewClientIsWrittenUnderTheSchemeName)
{
    OpenForNewClient();
    // The fixture types a complete client, so that a test which expects a refusal can spoil one
    // field and knows that this field is the cause.
    FillNewClient();
    EXPECT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Saved);
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
    ASSERT_TRUE(InAktuell("0011w0ebp.ani"));
    std::istringstream file(AktuellFile("0011w0ebp.ani"));
    std::string header, ageLine;
    std::getline(file, header);
    std::getline(file, ageLine);
    // The lines end with a carriage return and a line feed. getline takes only the line feed, so
    // the last character is cut off before the text is decoded. The dollar signs separate the
    // fields of the header, which is why a typed text may not contain one.
    EXPECT_EQ(UnscramblePersonalText(header.substr(0, header.size() - 1)),
              "$Anamnese$0011w0ebp.ani$Muster, Erika$15.03.1980$10.06.2020$");
    EXPECT_EQ(UnscramblePersonalText(ageLine.substr(0, ageLine.size() - 1)), "Alter: 40;4");
    EXPECT_EQ(Interviews[0].AgeYears, 40);
    EXPECT_EQ(Interviews[0].InterviewNumberText, "0");
    EXPECT_EQ(Interviews[0].Answers[2][18], "7");    // ambulant: rented flat
    // Setting and therapy form each bring their own preset: ambulant the 7 above, therapy form e
    // this 1.
    EXPECT_EQ(Interviews[0].Answers[21][2], "1");    // individual talks
    EXPECT_EQ(CurrentInterviewIndex, 0);
    // The save ends the purpose of the opening. With both flags off and the index on slot 0, the
    // interview is now an open case like one that was read from its file.
    EXPECT_FALSE(NewClientFlag);
    EXPECT_FALSE(NewInterviewFlag);
    EXPECT_TRUE(MasterDataCloseRequested);
}

TEST_F(NewClientTest, ZvNumberOfAnotherCaseIsRefused)
{
    folder.WriteFile("Aktuell/0011w0ebp.ani", "x");
    folder.WriteFile("Aktuell/0012m0ebp.ani", "x");
    // The archive holds only a later interview of 0013w. Any file of the client has to block the
    // number, not just the one of the first interview.
    folder.WriteFile("Archiv/0013w1ebp.ani", "x");
    struct Case {
        const char* number;
        const char* sex;
        const char* message;   // nullptr: accepted
    };
    // The sex letter is part of the key: 0011w is taken, but 0011m is free and saved as a client
    // of its own.
    const Case cases[] = {
        {"0011", "w", "Diese ZV-Nr. wurde bereits für einen aktuellen Fall vergeben!"},
        {"0013", "w", "Diese ZV-Nr. wurde bereits für einen archivierten Fall vergeben!"},
        {"0011", "m", nullptr},   // number and sex letter together make the case
    };
    for (const Case& c : cases) {
        ui.Clear();
        OpenForNewClient();
        FillNewClient(c.number, c.sex);
        const TMasterDataSaveResult result = Stammdaten_OKClick();
        if (c.message) {
            EXPECT_EQ(result, TMasterDataSaveResult::Refused) << c.number << c.sex;
            EXPECT_EQ(ui.messages, std::vector<std::string>{c.message});
            EXPECT_EQ(Control("Label_Probandnr").Color, FormColorRed);
            // The refused number is also dropped from the shared data, so nothing can go on
            // working with the key of another client.
            EXPECT_EQ(CurrentClientNumber, "");
        } else {
            EXPECT_EQ(result, TMasterDataSaveResult::Saved);
            EXPECT_TRUE(InAktuell(std::string(c.number) + c.sex + "0ebp.ani"));
        }
    }
    EXPECT_EQ(folder.ReadFile("Aktuell/0011w0ebp.ani"), "x");
}

TEST_F(NewClientTest, CorrectionInCurrentFolderRefusedWhenTheClientIsArchived)
{
    folder.WriteFile("Archiv/0011w0ebp.ani", "x");
    OpenForNewClient();
    FillNewClient();
    // The flags are cleared after the filling, which turns the save into a correction. The archive
    // still has to be searched then, as the same client in both folders would be a double; the
    // message for this case asks for the outdated record to be deleted.
    NewClientFlag = false;
    NewInterviewFlag = false;
    EXPECT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Refused);
    EXPECT_EQ(ui.messages, std::vector<std::string>{
                               "Diese ZV-Nr. wurde bereits für einen archivierten Fall vergeben - bitte prüfen Sie, "
                               "welche der Befragungen gültig ist und löschen Sie den veralteten Datensatz, um "
                               "Doppelungen zu vermeiden!"});
}

TEST_F(NewClientTest, TypedClientNumberNeverReachesTheFileName)
{
    // "../1" and "1/23" have four characters, so a check of the length alone would let them
    // through and the name would point to another folder. The save has to check the digits itself
    // and may not rely on the field handler having run.
    for (const char* number : {"../1", "1/23", " 12", "+123", "12345"}) {
        ui.Clear();
        OpenForNewClient();
        FillNewClient(number);
        EXPECT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Refused) << number;
        EXPECT_EQ(ui.messages, std::vector<std::string>{"Geben Sie eine Zahl zwischen 0001 und 9999 ein!"}) << number;
        EXPECT_EQ(Control("Label_Probandnr").Color, FormColorRed);
    }
    EXPECT_TRUE(fs::is_empty(folder / "Aktuell"));
    // With "../1" the file would land one level above "Aktuell", so that folder is looked at too.
    EXPECT_FALSE(fs::exists(folder.Path() / "1.ani"));
}

TEST_F(NewClientTest, MissingFieldsTurnTheirLabelsRed)
{
    OpenForNewClient();
    FillNewClient();
    Type("Adresse_Proband", "");
    EXPECT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Refused);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Bitte ergänzen Sie fehlende Angaben!"});
    for (const std::string& name : StammDataModel().Names()) {
        const TControlState& c = StammDataModel()[name];
        // Only the labels report missing entries, with one exception: the panel for the
        // therapist's sex has no label here and is coloured itself. All other controls are
        // skipped.
        if (c.Kind != TControlKind::Label && name != "P_Geschlecht_Therapeut") continue;
        // Compared for every label, not just the expected one, so that a label turning red without
        // a reason is noticed as well.
        EXPECT_EQ(c.Color == FormColorRed, name == "Label_Adresse") << name;
    }

    // Nothing entered at all.
    ui.Clear();
    OpenForNewClient();
    EXPECT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Refused);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Bitte ergänzen Sie fehlende Angaben!"});
    // The fields a new client has to fill. Interview number and date are preset by the opening, so
    // the labels of these two are checked for the plain colour below.
    for (const char* label : {"Label_Name", "Label_Vorname", "Label_Geb", "Label_Gebort", "Label_Probandnr", "L_Form", "L_Setting", "L_Ort", "Label_Bearbeiter", "Label_Adresse",
                              "Label_Telefon", "Label_eMail", "L_Vorgespraeche"})
        EXPECT_EQ(Control(label).Color, FormColorRed) << label;
    EXPECT_EQ(Control("Label_Anamnum").Color, FormColorMenu);
    EXPECT_EQ(Control("Label_Datum").Color, FormColorMenu);   // today's date is preset
    EXPECT_TRUE(fs::is_empty(folder / "Aktuell"));
    // A refused save must leave the slot without a file name; with one, the empty record would
    // look like an interview loaded from a file.
    EXPECT_EQ(Interviews[0].FileName, "");

    // Cancelling afterwards saves nothing and clears both flags.
    stammdata::AbbrechenClick();
    EXPECT_FALSE(NewClientFlag);
    EXPECT_FALSE(NewInterviewFlag);
    EXPECT_TRUE(fs::is_empty(folder / "Aktuell"));
}

TEST_F(NewClientTest, LaterInterviewWithoutFirstInterviewDataAsksForThem)
{
    OpenForNewClient();
    FillNewClient();
    // The flags turn the filled form into a next interview. The name belongs to the data of the
    // first interview, so its absence brings an additional message that sends the therapist there,
    // and it comes before the general one.
    NewClientFlag = false;
    NewInterviewFlag = true;
    Type("Num_Befr", "2");
    Type("Name_Proband", "");
    EXPECT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Refused);
    EXPECT_EQ(ui.messages,
              (std::vector<std::string>{
                  "Bitte öffnen Sie die Stammdaten der Erstbefragung und ergänzen Sie fehlende Angaben!",
                  "Bitte ergänzen Sie fehlende Angaben!"}));
}

TEST_F(NewClientTest, SaveRefusesWhatItsFieldChecksRefuse)
{
    // One row spoils a single field of an otherwise complete form, names the fields that must turn
    // red and gives the one message expected. The name and address rows hold a dollar sign or a
    // line break, which would split a field or a line of the file.
    struct Case {
        const char* field;
        const char* text;
        std::vector<const char*> red;
        const char* message;
    };
    const char* const badBirthDate = "Das Geburtsdatum ist kein gültiges Datum (TT.MM.JJJJ, ab 1900)!";
    const Case cases[] = {
        {"Geburtstag", "31.02.1980", {"Geburtstag"}, badBirthDate},
        {"Geburtstag", "15.03.1899", {"Geburtstag"}, badBirthDate},
        {"Geburtstag", "15.3.1980", {"Geburtstag"}, badBirthDate},
        {"Geburtstag", "15.03.2014", {"Geburtstag", "Datum"}, "Geburtsdatum und aktuelles Datum passen nicht zusammen!"},
        {"Datum", "31.04.2020", {"Datum"}, "Das Datum des Interviews ist kein gültiges Datum (TT.MM.JJJJ, ab 1990)!"},
        {"Datum", "10.06.1989", {"Datum"}, "Das Datum des Interviews ist kein gültiges Datum (TT.MM.JJJJ, ab 1990)!"},
        {"Todesjahr", "1999", {"Todesjahr"}, "Das Todesjahr ist keine gültige Jahreszahl (JJJJ, ab 2000)!"},
        {"Todesjahr", "20x0", {"Todesjahr"}, "Das Todesjahr ist keine gültige Jahreszahl (JJJJ, ab 2000)!"},
        {"Name_Proband", "Mus$ter", {"Name_Proband"},
         "Die Angabe im Feld \"Name\" enthält ein Zeichen, das nicht gespeichert werden kann (\"$\" oder einen "
         "Zeilenumbruch). Bitte entfernen Sie es!"},
        {"Adresse_Proband", "Lindenweg 4\nHamm", {"Adresse_Proband"},
         "Die Angabe im Feld \"Adresse\" enthält ein Zeichen, das nicht gespeichert werden kann (\"$\" oder einen "
         "Zeilenumbruch). Bitte entfernen Sie es!"},
        {"Bearbeiter", "Dr. Brenner\r", {"Bearbeiter"},
         "Die Angabe im Feld \"Zuständiger Therapeut, Bearbeiter\" enthält ein Zeichen, das nicht gespeichert werden "
         "kann (\"$\" oder einen Zeilenumbruch). Bitte entfernen Sie es!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.text);
        ui.Clear();
        OpenForNewClient();
        FillNewClient();
        // The text is typed without calling the handler for the end of the editing, so the refusal
        // has to come from the checks that the save runs itself.
        Type(c.field, c.text);
        EXPECT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Refused);
        EXPECT_EQ(ui.messages, std::vector<std::string>{c.message});
        for (const char* field : c.red) EXPECT_EQ(Control(field).Color, FormColorRed) << field;
        // Nothing may be left half done: the slot has no file name, and the dialog stays open so
        // that the entry can be corrected.
        EXPECT_EQ(Interviews[0].FileName, "");
        EXPECT_FALSE(MasterDataCloseRequested);
    }
    EXPECT_TRUE(fs::is_empty(folder / "Aktuell"));

    // Died at five: the age is counted to the year of death.
    ui.Clear();
    OpenForNewClient();
    FillNewClient();
    // At the interview in 2020 this client would be 15, so the entry fails only because the age is
    // counted to the year of death, 2010.
    Type("Geburtstag", "15.03.2005");
    Type("Todesjahr", "2010");
    EXPECT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Refused);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Geburtsdatum und Todesjahr passen nicht zusammen!"});
    EXPECT_EQ(Control("Todesjahr").Color, FormColorRed);

    // Corrected, the same entry is saved and the fields are plain again.
    ui.Clear();
    // The dialog is not opened again here. The red of the refused attempt has to be cleared by the
    // save itself once the same entry is valid.
    Type("Todesjahr", "2021");
    EXPECT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Saved) << ui.messages.front();
    EXPECT_EQ(Control("Todesjahr").Color, FormColorDefault);
    EXPECT_TRUE(InAktuell("0011w0ebp.ani"));
}

TEST_F(NewClientTest, EveryOpeningStartsWithPlainFieldsAndLabels)
{
    OpenForNewClient();
    Type("Geburtstag", "31.02.1980");
    GeburtstagEditingDone();
    Type("Datum", "1.1.2020");
    DatumEditingDone();
    // These three are ASSERTs because the test means something only if there is red to be cleared
    // when the dialog opens again.
    ASSERT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Refused);
    ASSERT_EQ(Control("Geburtstag").Color, FormColorRed);
    ASSERT_EQ(Control("Label_Name").Color, FormColorRed);

    // Goes through the whole form instead of a list of names, so a control added later is checked
    // as well. The field "Todesjahr" is left out of the colour check.
    const auto plain = [&] {
        for (const std::string& name : StammDataModel().Names()) {
            const TControlState& c = StammDataModel()[name];
            if (c.Kind == TControlKind::Label || name == "P_Geschlecht_Therapeut") {
                EXPECT_NE(c.Color, FormColorRed) << name;
            }
            if (c.Kind == TControlKind::Edit && name != "Todesjahr") {
                EXPECT_EQ(c.Color, FormColorDefault) << name;
            }
        }
    };
    OpenForNewClient();   // an empty new form
    plain();

    // "Neue Befragung" with a valid birth date after a red one.
    Type("Geburtstag", "31.02.1980");
    GeburtstagEditingDone();
    NewClientFlag = false;
    NewInterviewFlag = true;
    Befragung& reference = Interviews[0];
    reference.InterviewNumberText = "0";
    reference.BirthDate = "15.03.1980";
    ShowMasterDataOfRecord(reference);
    plain();
    EXPECT_EQ(Control("Geburtstag").Text, "15.03.1980");
}

TEST_F(NewClientTest, SaveNeverReplacesAFileTheDialogDidNotLoad)
{
    // Another command cleared the purpose of the opening: the files on disk
    // still decide.
    struct Case {
        const char* existing;
        const char* message;
    };
    // All three files belong to client 0011w: the very name the save would use, another form and
    // place of the first interview, and a later interview. The last two would not be overwritten,
    // but a second client under the same key must not arise either.
    const Case cases[] = {
        {"0011w0ebp.ani", "Diese ZV-Nr. wurde bereits für einen aktuellen Fall vergeben!"},
        {"0011w0kbs.ani", "Diese ZV-Nr. wurde bereits für einen aktuellen Fall vergeben!"},
        {"0011w2ebp.ani", "Diese ZV-Nr. wurde bereits für einen aktuellen Fall vergeben!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.existing);
        // Each round starts with an empty folder, so the count of exactly one file below proves
        // that the save added nothing beside the existing file.
        for (const auto& entry : fs::directory_iterator(folder / "Aktuell")) fs::remove(entry.path());
        folder.WriteFile(std::string("Aktuell/") + c.existing, "erste Klientin");
        ui.Clear();
        OpenForNewClient();
        FillNewClient();
        // With both flags off the save looks like a correction, although the dialog was opened for
        // a new client and loaded no file. The flags alone must not decide whether a file may be
        // replaced.
        NewClientFlag = false;
        NewInterviewFlag = false;
        EXPECT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Refused);
        EXPECT_EQ(ui.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(Control("Label_Probandnr").Color, FormColorRed);
        EXPECT_EQ(Control("L_Dateiname").Text, "");   // no name of the other client's file
        EXPECT_EQ(AktuellFile(c.existing), "erste Klientin");
        EXPECT_EQ(std::distance(fs::directory_iterator(folder / "Aktuell"), fs::directory_iterator()), 1);
        EXPECT_EQ(Interviews[0].FileName, "");
        EXPECT_FALSE(MasterDataCloseRequested);
    }

    // In the archive the message names the archived case.
    ArchiveModeFlag = true;
    CurrentFolder = folder / "Archiv";
    folder.WriteFile("Archiv/0012m0ebp.ani", "archiviert");
    ui.Clear();
    OpenForNewClient();
    FillNewClient("0012", "m");
    NewClientFlag = false;
    NewInterviewFlag = false;
    EXPECT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Refused);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Diese ZV-Nr. wurde bereits für einen archivierten Fall vergeben!"});
    EXPECT_EQ(folder.ReadFile("Archiv/0012m0ebp.ani"), "archiviert");
}

TEST_F(NewClientTest, AFileReadIntoTheOpenDialogDoesNotBecomeItsOwn)
{
    OpenForNewClient();
    FillNewClient();
    ASSERT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Saved);
    const std::string first = AktuellFile("0011w0ebp.ani");

    // A second new client is typed; meanwhile another command reads the first
    // client's file, which fills the dialog without showing it.
    OpenForNewClient();
    FillNewClient();
    Type("Vorname", "Paula");
    // Connects the reader with the dialog, so that a file read by another command also fills the
    // open form. That is how the typed "Paula" turns into the first client's name.
    InstallMasterDataServices();
    NewClientFlag = false;
    NewInterviewFlag = false;
    EXPECT_TRUE(ReadInterviewFile("0011w0ebp.ani", Interviews[0]));
    EXPECT_TRUE(ReadInterviewFile("0011w0ebp.ani", Interviews[0]));   // loaded: shown in the dialog
    EXPECT_EQ(Control("Vorname").Text, "Erika");
    // The connection is cut again, so that later reads do not touch the dialog.
    CaseReaderServices() = {};
    Type("Name_Proband", "Anders");
    ui.Clear();
    // The form now shows the data of an existing file, and the flags look like a correction. The
    // dialog was opened for a new client all the same, so the file it would write is not its own
    // and must stay as it was.
    EXPECT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Refused);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Diese ZV-Nr. wurde bereits für einen aktuellen Fall vergeben!"});
    EXPECT_EQ(AktuellFile("0011w0ebp.ani"), first);
}

// A copy of the record written as a file of another client, 0012m.
void WriteAsFileOfClient0012m(const Befragung& record, const std::string& fileName, const char* surname = nullptr)
{
    // Slot 26 lies beyond the highest interview number, 25, so it serves as a work area that no
    // interview of the open case uses.
    Befragung& copy = Interviews[26];
    CopyInterviewRecord(copy, record);
    copy.FileName = fileName;
    copy.ClientNumber = "0012";
    copy.ClientSex = "m";
    if (surname) copy.Surname = surname;
    // The header lines hold file name and surname, so they are built after these have been
    // changed; otherwise the copy would carry the header of the first client.
    BuildRecordHeaderLines(copy);
    EXPECT_TRUE(WriteInterviewFile(copy));
    // The slot is emptied again, as other tests use it to read files.
    ClearCaseRecord(copy);
}

// A client with the first interview and interview 3 on disk, loaded.
class CorrectionTest : public NewClientTest {
protected:
    // The files are made by the dialog's own save and not by hand, so they hold what a real case
    // holds. EXPECT is used instead of ASSERT because ASSERT returns from the function, which a
    // constructor does not allow.
    CorrectionTest()
    {
        OpenForNewClient();
        FillNewClient();
        EXPECT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Saved);
        // Interview 3 with therapy form "e".
        NewInterviewFlag = true;
        // A next interview is shown from a reference, here the first interview: its data fill the
        // form, and number, form and date are then changed for interview 3.
        PreviousInterviewIndex = 0;
        ShowMasterDataOfRecord(Interviews[0]);
        Type("Num_Befr", "3");
        Num_BefrEditingDone();
        Click("RB_Einzel");
        Type("Datum", "10.09.2020");
        EXPECT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Saved);
        EXPECT_TRUE(InAktuell("0011w3ebp.ani"));
        ui.Clear();
        // The case window's "Stammdaten" for interview 3.
        NewClientFlag = false;
        NewInterviewFlag = false;
        CurrentInterviewIndex = 3;
        ShowMasterDataOfRecord(Interviews[3]);
    }
};

// The dialog shown for interview 3 of the client (its correction, or a next
// interview from it) saves only while interview 3 is still the one in
// memory: once another client has been opened meanwhile, the save stops
// with a message and writes nothing, whatever the flags say now.
TEST_F(CorrectionTest, TheDialogSavesOnlyWhileTheInterviewItWasShownForIsInMemory)
{
    // Another client's interview 3 beside it.
    WriteAsFileOfClient0012m(Interviews[3], "0012m3ebp.ani", "Anders");
    const auto filesInAktuell = [this] {
        return std::distance(fs::directory_iterator(folder / "Aktuell"), fs::directory_iterator());
    };
    // The first client's interviews 0 and 3 and the other client's interview 3; each refused save
    // must leave exactly these.
    ASSERT_EQ(filesInAktuell(), 3);

    for (const bool nextInterview : {false, true}) {
        for (const bool otherClientOpened : {false, true}) {
            SCOPED_TRACE(std::string(nextInterview ? "next interview" : "correction") +
                         (otherClientOpened ? ", another client opened" : ""));
            // The case as the record search opens it, and the dialog shown.
            ClearAllCaseData();
            ASSERT_TRUE(ReadInterviewFile("0011w0ebp.ani", Interviews[0]));
            ASSERT_TRUE(ReadInterviewFile("0011w3ebp.ani", Interviews[3]));
            BuildClientFilePrefix();
            CurrentInterviewIndex = 3;
            OpenInterviewNumberText = "3";
            NewClientFlag = false;
            NewInterviewFlag = nextInterview;
            PreviousInterviewIndex = nextInterview ? 3 : MissingValue;
            ShowMasterDataOfRecord(Interviews[3]);
            NoteMasterDataOpening();
            Type("Bearbeiter", "Dr. Lorenz");
            // Taken before the save, so that a refused round can show that the file was not
            // touched.
            const std::string before = AktuellFile("0011w3ebp.ani");
            if (otherClientOpened) {
                // The other client's record lies in the same slot and has the same interview
                // number, 3. Neither the index nor the number can tell the two apart, so the save
                // has to know for which interview the dialog was shown.
                ClearAllCaseData();   // flags off, the other client's interview 3 in its slot
                ASSERT_TRUE(ReadInterviewFile("0012m3ebp.ani", Interviews[3]));
                CurrentInterviewIndex = 3;
            }
            ui.Clear();
            const TMasterDataSaveResult result = Stammdaten_OKClick();
            if (otherClientOpened) {
                EXPECT_EQ(result, TMasterDataSaveResult::Refused);
                EXPECT_EQ(ui.messages, std::vector<std::string>{"Diese Stammdaten gehören zu einer Befragung, die "
                                                                "inzwischen nicht mehr geöffnet ist. Es wurde nichts "
                                                                "gespeichert - bitte öffnen Sie die Befragung erneut!"});
                EXPECT_EQ(filesInAktuell(), 3);
                EXPECT_EQ(AktuellFile("0011w3ebp.ani"), before);
                stammdata::AbbrechenClick();
            } else {
                EXPECT_EQ(result, TMasterDataSaveResult::Saved) << (ui.messages.empty() ? "" : ui.messages.front());
                const std::string written = nextInterview ? "0011w4ebp.ani" : "0011w3ebp.ani";
                EXPECT_TRUE(InAktuell(written));
                EXPECT_EQ(Interviews[nextInterview ? 4 : 3].Surname, "Muster");
                // The new interview 4 is removed again, because the round after it expects three
                // files and the number 4 to be free.
                if (nextInterview) fs::remove(folder / "Aktuell" / written);
            }
        }
    }
}

TEST_F(CorrectionTest, ChangedTherapyFormRenamesTheFile)
{
    EXPECT_EQ(Interviews[3].Answers[8][1], "");
    // The therapy form is part of the name, so the change from e to g moves interview 3 to a new
    // file. The old one has to go, or the same interview would exist twice; the first interview
    // keeps its own form and name.
    Click("RB_Grundstufe");
    EXPECT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Saved);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(InAktuell("0011w3gbp.ani"));
    EXPECT_FALSE(InAktuell("0011w3ebp.ani"));
    EXPECT_TRUE(InAktuell("0011w0ebp.ani"));
    EXPECT_EQ(Interviews[3].FileName, "0011w3gbp.ani");
}

// The dialog shows the interview it is opened for, whatever file was read
// before: the first interview keeps its therapy form after interview 3 of
// another form was read, and saved unchanged keeps its name.
TEST_F(CorrectionTest, TheDialogTicksTheShownInterviewsOwnLettersNotTheFileReadLast)
{
    Click("RB_Grundstufe");
    ASSERT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Saved);
    struct Case {
        int shown;
        const char* name;
        int readLast;
        const char* lastName;
    };
    // Both orders are tried, each with the other interview read last. The two differ in their
    // form, e and g, so a dialog that took its ticks from the last file would tick the wrong
    // button and rename the file on saving.
    const Case cases[] = {{0, "0011w0ebp.ani", 3, "0011w3gbp.ani"}, {3, "0011w3gbp.ani", 0, "0011w0ebp.ani"}};
    for (const auto& [shown, name, readLast, lastName] : cases) {
        SCOPED_TRACE(name);
        ClearAllCaseData();
        ASSERT_TRUE(ReadInterviewFile(name, Interviews[shown]));
        ASSERT_TRUE(ReadInterviewFile(lastName, Interviews[readLast]));
        ShowForCorrection(shown);
        EXPECT_EQ(Control("RB_Einzel").Checked, shown == 0);
        EXPECT_EQ(Control("RB_Grundstufe").Checked, shown == 3);
        EXPECT_EQ(Control("Fallstat_ja").Enabled, shown == 0);   // the first interview's data are open there only
        ui.Clear();
        EXPECT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Saved)
            << (ui.messages.empty() ? "" : ui.messages.front());
        EXPECT_TRUE(InAktuell("0011w0ebp.ani"));
        EXPECT_TRUE(InAktuell("0011w3gbp.ani"));
        // Still two files: a wrong letter would have left a file under another name.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder / "Aktuell"), fs::directory_iterator()), 2);
    }
}

TEST_F(CorrectionTest, UnchangedNameRewritesTheSameFile)
{
    // The therapist is not part of the file name. The save meets its own file under the unchanged
    // name and must replace it, not refuse it as taken.
    Type("Bearbeiter", "Dr. Lorenz");
    EXPECT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Saved);
    EXPECT_TRUE(InAktuell("0011w3ebp.ani"));
}

TEST_F(CorrectionTest, FailedWriteKeepsTheOldFile)
{
    const std::string before = AktuellFile("0011w3ebp.ani");
    // A folder of that name lets the write fail, but does not count as an existing interview: the
    // result is WriteFailed here and Refused in the next test, where a real file has the name.
    fs::create_directory(folder / "Aktuell" / "0011w3gbp.ani");   // the new name cannot be written
    Click("RB_Grundstufe");
    EXPECT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::WriteFailed);
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(AktuellFile("0011w3ebp.ani"), before);
    // The record in memory goes back with the file. If it kept the new name or form, the next save
    // would start from a file that does not exist.
    EXPECT_EQ(Interviews[3].FileName, "0011w3ebp.ani");
    EXPECT_EQ(Interviews[3].TherapyForm, "e");
}

TEST_F(CorrectionTest, RenamingNeverReplacesAnotherFile)
{
    // The name the renaming leads to is already taken. The check has to come before the write,
    // since afterwards the content of the other file would be lost.
    folder.WriteFile("Aktuell/0011w3gbp.ani", "andere Befragung");
    const std::string before = AktuellFile("0011w3ebp.ani");
    Click("RB_Grundstufe");
    EXPECT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Refused);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Befragung mit dieser Nummer existiert für diesen Klienten bereits!"});
    EXPECT_EQ(Control("Label_Anamnum").Color, FormColorRed);
    EXPECT_EQ(Control("L_Dateiname").Text, "");
    EXPECT_EQ(AktuellFile("0011w3gbp.ani"), "andere Befragung");
    EXPECT_EQ(AktuellFile("0011w3ebp.ani"), before);
    EXPECT_EQ(Interviews[3].FileName, "0011w3ebp.ani");
    EXPECT_EQ(Interviews[3].TherapyForm, "e");
    // The refused save leaves interview 3 open, so the therapist can go on with it.
    EXPECT_EQ(CurrentInterviewIndex, 3);
}

TEST_F(CorrectionTest, FirstInterviewMovedToATakenKeyIsRefused)
{
    // Only interview 1 of 0011m exists, so the name 0011m0ebp.ani would be free. The change is
    // refused all the same, because the first interview would then belong to the files of another
    // client.
    folder.WriteFile("Aktuell/0011m1ebp.ani", "anderer Klient");
    CurrentInterviewIndex = 0;
    ShowMasterDataOfRecord(Interviews[0]);
    Click("Prob_m");
    EXPECT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Refused);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Diese ZV-Nr. wurde bereits für einen aktuellen Fall vergeben!"});
    EXPECT_EQ(AktuellFile("0011m1ebp.ani"), "anderer Klient");
    EXPECT_TRUE(InAktuell("0011w0ebp.ani"));
    EXPECT_FALSE(InAktuell("0011m0ebp.ani"));
}

TEST_F(CorrectionTest, OldFileThatCannotBeRemovedMakesTheSaveIncomplete)
{
    // The file the interview was loaded from is now a folder of that name.
    fs::remove(folder / "Aktuell" / "0011w3ebp.ani");
    // The folder gets a subfolder because removing an empty folder would succeed; only one with
    // content cannot be removed.
    fs::create_directories(folder / "Aktuell" / "0011w3ebp.ani" / "inhalt");
    Click("RB_Grundstufe");
    // The new file was written before the old one was to be deleted, so nothing is lost. The
    // result differs from a failed write: the record takes the new name and the dialog closes, but
    // the message names the file that is left over.
    EXPECT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::SavedIncomplete);
    EXPECT_EQ(ui.messages,
              std::vector<std::string>{
                  "Die Befragung wurde als \"0011w3gbp.ani\" gespeichert, aber nicht vollständig:\n\n"
                  "Die bisherige Datei \"0011w3ebp.ani\" konnte nicht gelöscht werden; die Befragung liegt jetzt in "
                  "zwei Dateien vor.\n\nBitte prüfen Sie diese Dateien im Ordner \"Aktuell\"."});
    EXPECT_TRUE(InAktuell("0011w3gbp.ani"));
    EXPECT_EQ(Interviews[3].FileName, "0011w3gbp.ani");
    EXPECT_TRUE(MasterDataCloseRequested);
}

// A client with the interviews 0, 1 and 2 on disk, all read in as the record
// search opens a client, and the first interview shown for correction.
class PropagationTest : public NewClientTest {
protected:
    PropagationTest()
    {
        OpenForNewClient();
        FillNewClient();
        EXPECT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Saved);
        for (const char* number : {"1", "2"}) EXPECT_EQ(SaveNextInterview(number), TMasterDataSaveResult::Saved);
        // Memory is emptied and filled from the files again, so the records are those of an opened
        // case and hold nothing left over from the saves above.
        ClearAllCaseData();
        for (int k = 0; k <= 2; ++k) EXPECT_TRUE(ReadInterviewFile(Name(k), Interviews[k]));
        ui.Clear();
        NewClientFlag = false;
        NewInterviewFlag = false;
        CurrentInterviewIndex = 0;
        ShowMasterDataOfRecord(Interviews[0]);
    }
    static std::string Name(int k) { return "0011w" + std::to_string(k) + "ebp.ani"; }
    // Reads the file anew into the work slot 26, so the tests see what is on disk and not what is
    // in memory. The reference points to this one slot: the next call overwrites it, so a value
    // needed longer has to be copied, as the two functions below do. The slot is cleared first so
    // that no old value can pass for one that was read.
    static const Befragung& Reread(int k)
    {
        Befragung& r = Interviews[26];
        ClearCaseRecord(r);
        EXPECT_TRUE(ReadInterviewFile(Name(k), r));
        return r;
    }
    std::string SurnameIn(int k) { return Reread(k).Surname; }
    std::string DelictIn(int k) { return Reread(k).Delict; }
};

TEST_F(PropagationTest, ChangedSurnameReachesTheLaterInterviews)
{
    // The surname is stored in every file of the client, so a correction at the first interview
    // has to be written to the later files as well.
    Type("Name_Proband", "Berger");
    EXPECT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Saved);
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
    for (int k = 0; k <= 2; ++k) EXPECT_EQ(SurnameIn(k), "Berger") << k;
}

TEST_F(PropagationTest, LaterInterviewThatCannotBeWrittenMakesTheSaveIncomplete)
{
    // Interview 1 can no longer be replaced: a folder holds its name.
    fs::remove(folder / "Aktuell" / Name(1));
    // As the folder is not empty, it can be neither replaced nor removed, and the write for
    // interview 1 fails.
    fs::create_directories(folder / "Aktuell" / Name(1) / "inhalt");
    Type("Name_Proband", "Berger");
    // One failed file must not stop the others: interview 0 and interview 2 get the new name, and
    // the message lists only interview 1.
    EXPECT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::SavedIncomplete);
    ASSERT_EQ(ui.messages.size(), 1u);
    const std::string& message = ui.messages[0];
    // rfind with the position 0 finds the text only at the very start, so only the beginning of
    // the message is compared.
    EXPECT_EQ(message.rfind("Die Befragung wurde als \"0011w0ebp.ani\" gespeichert, aber nicht vollständig:\n\n"
                            "Die geänderten Stammdaten konnten nicht in diese Befragungen übernommen werden:\n"
                            "    0011w1ebp.ani\n",
                            0),
              0u)
        << message;
    EXPECT_EQ(message.find("0011w2ebp.ani"), std::string::npos) << message;
    EXPECT_EQ(SurnameIn(0), "Berger");
    EXPECT_EQ(SurnameIn(2), "Berger");
    EXPECT_TRUE(MasterDataCloseRequested);
}

// With the option "Kriminalität" off the offence panel is hidden: a new
// client is "ohne Tatvorwurf", and a case whose files hold another letter
// (written with the option on, elsewhere or by the import) keeps it through
// a save of its first or a later interview, whatever its charges hold and
// also when another client's file was read last.  A case that holds no
// letter gets "n".
TEST_F(PropagationTest, TheHiddenOffencePanelKeepsEveryInterviewsLetter)
{
    ASSERT_FALSE(CriminalityOptionFlag);
    for (int k = 0; k <= 2; ++k) EXPECT_EQ(DelictIn(k), "n") << k;

    // Another client with "n", whose file is read last.
    WriteAsFileOfClient0012m(Interviews[0], "0012m0ebp.ani");

    // Each pair holds the letter in the files and the letter expected after the save. Only the
    // interview that is saved changes, or all of them if it is the first: with an empty letter,
    // saving interview 2 gives it "n" and leaves 0 and 1 empty, while saving interview 0 gives all
    // three "n".
    const std::pair<const char*, const char*> letters[] = {{"g", "g"}, {"s", "s"}, {"o", "o"}, {"", "n"}};
    for (const auto& [stored, kept] : letters) {
        for (const int shown : {0, 2}) {
            SCOPED_TRACE(std::string("Delikt: ") + stored + ", interview " + std::to_string(shown));
            ClearAllCaseData();
            for (int k = 0; k <= 2; ++k) {
                ASSERT_TRUE(ReadInterviewFile(Name(k), Interviews[k]));
                Interviews[k].Delict = stored;
                // With the option on, this answer would turn the first interview's letter into
                // "o". It is set in every round to show that the hidden panel does not draw this
                // conclusion.
                Interviews[k].Answers[8][2] = "13";   // charges without a violent offence
                ASSERT_TRUE(WriteInterviewFile(Interviews[k]));
            }
            // The prepared files are read back before the dialog is shown, and the other client's
            // file with its "n" comes last, so a letter taken from the last file would be noticed.
            ClearAllCaseData();
            for (int k = 0; k <= 2; ++k) ASSERT_TRUE(ReadInterviewFile(Name(k), Interviews[k]));
            ASSERT_TRUE(ReadInterviewFile("0012m0ebp.ani", Interviews[26]));
            ShowForCorrection(shown);
            ui.Clear();
            EXPECT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Saved)
                << (ui.messages.empty() ? "" : ui.messages.front());
            // A letter given to the first interview reaches the later ones.
            for (int k = 0; k <= 2; ++k)
                EXPECT_EQ(DelictIn(k), k == shown || shown == 0 ? kept : stored) << k;
        }
    }
}

TEST_F(NewClientTest, AnswerPresetsFillOnlyEmptyAnswers)
{
    OpenForNewClient();
    FillNewClient();
    ASSERT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Saved);
    // Differs from both presets of this answer (2 stationary, 7 ambulant), so its origin can be
    // recognised in interview 1.
    Interviews[0].Answers[2][18] = "8";
    // Interview 1, stationary, art therapy.
    NewInterviewFlag = true;
    PreviousInterviewIndex = 0;
    // Test answers belong to one interview. The 2 must not be carried over; the new interview
    // starts with 9 in its place.
    Interviews[0].TestAnswers[1][1][1][1] = 2;
    Interviews[0].Answers[8][1] = "3";
    ShowMasterDataOfRecord(Interviews[0]);
    Type("Num_Befr", "1");
    Num_BefrEditingDone();
    Click("RB_stationaer");
    Click("RB_Ort_2");
    Click("RB_Sonst");
    Type("Datum", "01.12.2020");
    ASSERT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Saved) << ui.messages.front();
    const Befragung& later = Interviews[1];
    EXPECT_EQ(later.FileName, "0011w1ths.ani");
    // The new interview is stationary, but the answers carried over are no longer empty, so the
    // presets 2 and 1 do not replace the 8 and the 0.
    EXPECT_EQ(later.Answers[2][18], "8");
    EXPECT_EQ(later.Answers[11][3], "0");   // carried over from the first interview
    // Therapy form t fills two answers of its own, here and in the next line.
    EXPECT_EQ(later.Answers[21][5], "1");
    EXPECT_EQ(later.Answers[24][6], "1");
    EXPECT_EQ(later.Answers[8][1], "5");   // not the reference "3": the stationary default its file reads back with
    EXPECT_EQ(later.TestAnswers[1][1][1][1], 9);
    EXPECT_EQ(later.ExtraFields[21][2][1], "1");
}

// A saved interview is the interview its file reads back as: the answers
// derived from the master data are the same, and so is everything computed
// from them (a topic's completeness, the weights of the plan suggestions).
TEST_F(NewClientTest, TheSavedRecordIsTheRecordItsFileReadsBackAs)
{
    for (const char* setting : {"RB_ambulant", "RB_stationaer"}) {
        SCOPED_TRACE(setting);
        OpenForNewClient();
        FillNewClient();
        Click(setting);
        // The place has to fit the setting, since a place of the other setting cannot be chosen.
        Click(std::string(setting) == "RB_ambulant" ? "RB_Ort_1" : "RB_Ort_2");
        ASSERT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Saved) << (ui.messages.empty() ? "" : ui.messages.front());
        const Befragung& saved = Interviews[0];
        // Read into a record of its own, so that the saved one in slot 0 stays for the comparison.
        // It lies on the heap because of its size: the loops below alone go through 30 x 60 x 8 =
        // 14400 extra fields.
        auto back = std::make_unique<Befragung>();
        ASSERT_TRUE(ReadInterviewFile(saved.FileName, *back));
        for (int t = 1; t <= 30; ++t)
            for (int i = 1; i <= 60; ++i) {
                EXPECT_EQ(saved.Answers[t][i], back->Answers[t][i]) << t << "/" << i;
                for (int k = 1; k <= 8; ++k)
                    EXPECT_EQ(saved.ExtraFields[t][i][k], back->ExtraFields[t][i][k]) << t << "/" << i << "." << k;
            }
        for (int t = 0; t <= 30; ++t) EXPECT_EQ(saved.TopicCompleteness[t], back->TopicCompleteness[t]) << t;
        // The age to the last digit: two interviews of one day compare equal
        // whether one of them was just saved or both were read.
        EXPECT_EQ(saved.AgeText, back->AgeText);
        EXPECT_EQ(saved.AgeYears, back->AgeYears);
        EXPECT_EQ(saved.AgeMonths, back->AgeMonths);
        // Compared without a tolerance on purpose, so the saved record must hold the very number
        // that the reader gets from the file.
        EXPECT_EQ(saved.AgeDecimal, back->AgeDecimal);
        // The second round saves a new client with the same number and sex, which would be refused
        // as taken if this file remained.
        std::filesystem::remove(folder / "Aktuell" / saved.FileName);
    }
}

// A case file's text with its scrambled fields decoded (the scrambler draws
// anew on every write).
std::string Unscrambled(const std::string& text)
{
    static const char* const keys[] = {"Geburtsort: ", "Verstorben: ", "Anschrift: ", "Tel.: ", "eMail: ", "Delikt: "};
    std::istringstream in(text);
    std::string line, out;
    for (int number = 1; std::getline(in, line); ++number) {
        // The carriage return is not part of the scrambled text, so it is taken off before the
        // decoding and put back afterwards.
        if (number <= 2) line = UnscramblePersonalText(line.substr(0, line.size() - 1)) + "\r";
        for (const char* key : keys)
            if (line.rfind(key, 0) == 0) {
                // The key stays readable in the file, so only the rest of the line goes through
                // the decoding.
                const std::string value = line.substr(std::string(key).size());
                line = key + UnscramblePersonalText(value.substr(0, value.size() - 1)) + "\r";
            }
        out += line + "\n";
    }
    return out;
}

// A gender qualifier ticked in the dialog is kept with the interview: its
// file holds it, and the dialog shows it ticked when the interview is shown
// again after a read (and the other boxes unticked, whatever was ticked
// before).  Saving it again unchanged keeps it.
TEST_F(NewClientTest, TickedGenderQualifiersAreSavedAndShownTickedAgain)
{
    struct Row {
        const char* clientBox;      // ticked for the client, or nullptr
        const char* therapistBox;   // ticked for the therapist, or nullptr
        const char* client;         // the qualifiers stored
        const char* therapist;
    };
    // Every box alone, both mixed pairs and no box at all. The two client boxes never appear
    // together because they exclude each other.
    const Row rows[] = {
        {nullptr, nullptr, "", ""},         {"Prob_non", nullptr, "n", ""},  {"Prob_trans", nullptr, "t", ""},
        {nullptr, "Ther_n", "", "n"},       {nullptr, "Ther_t", "", "t"},    {"Prob_trans", "Ther_n", "t", "n"},
        {"Prob_non", "Ther_t", "n", "t"},
    };
    const char* const boxes[] = {"Prob_non", "Prob_trans", "Ther_n", "Ther_t"};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.clientBox ? row.clientBox : "-") + " " + (row.therapistBox ? row.therapistBox : "-"));
        OpenForNewClient();
        FillNewClient();
        if (row.clientBox) Click(row.clientBox);
        if (row.therapistBox) Click(row.therapistBox);
        ASSERT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Saved) << (ui.messages.empty() ? "" : ui.messages.front());
        const std::string name = Interviews[0].FileName;
        const std::string written = folder.ReadFile("Aktuell/" + name);
        // The line for a qualifier is written only when there is one: the first character of an
        // empty text is 0, so the row without a tick expects no such line.
        EXPECT_EQ(written.find("G_Prob: ") != std::string::npos, *row.client != 0);
        EXPECT_EQ(written.find("G_Ther: ") != std::string::npos, *row.therapist != 0);

        // The case opened anew after another use of the dialog ticked every box.
        for (const char* box : boxes) StammDataModel().SetChecked(box, true);
        ClearAllCaseData();
        ASSERT_TRUE(ReadInterviewFile(name, Interviews[0]));
        EXPECT_EQ(Interviews[0].ClientGenderQualifier, row.client);
        EXPECT_EQ(Interviews[0].TherapistGenderQualifier, row.therapist);
        NewClientFlag = false;
        NewInterviewFlag = false;
        CurrentInterviewIndex = 0;
        ShowMasterDataOfRecord(Interviews[0]);
        // A row without a box gives an empty text here, which matches no name, so all boxes are
        // expected to be unticked.
        for (const char* box : boxes)
            EXPECT_EQ(Control(box).Checked, box == std::string(row.clientBox ? row.clientBox : "") ||
                                                box == std::string(row.therapistBox ? row.therapistBox : ""))
                << box;
        EXPECT_EQ(CurrentClientGenderQualifier, row.client);
        EXPECT_EQ(CurrentTherapistGenderQualifier, row.therapist);
        NoteMasterDataOpening();
        ASSERT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Saved);
        // The scrambled texts differ from write to write even for the same content, so the decoded
        // files are compared. No line may differ after saving the interview unchanged.
        EXPECT_EQ(zvtest::DifferingLines(Unscrambled(written), Unscrambled(folder.ReadFile("Aktuell/" + name))),
                  std::vector<std::string>{});
        // The next row saves the same client number again and needs it to be free.
        fs::remove(folder / "Aktuell" / name);
    }
}

// Collects topic and item of each call to show an interview item. It lies outside the test so that
// a callback without captures can reach it.
std::vector<std::pair<int, int>> ShownItems;

TEST_F(NewClientTest, FurtherCaseDataOpenTheInterviewAtTheCaseTopic)
{
    // Emptied first, so that the count below covers only the calls of this save.
    ShownItems.clear();
    InterviewFormServices().ShowInterviewItem = [](std::int32_t t, std::int32_t i) { ShownItems.emplace_back(t, i); };
    MultilingualCountryFlag = true;
    LanguageItemFlag = true;
    OpenForNewClient();
    FillNewClient();
    // The tick makes the save go on to the interview form. It is set after the opening and the
    // filling, so neither can take it away.
    StammDataModel().SetChecked("FS_Oeffnen", true);
    ASSERT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Saved);
    // Only the case topic, 29, is selected for the interview and not the whole catalogue, for
    // which topic 1 stands here.
    EXPECT_EQ(TopicSelected[29], 1);
    EXPECT_EQ(TopicSelected[1], 0);
    EXPECT_TRUE(InspectionModeFlag);
    // Exactly one item is opened, and the ASSERT protects the access to it in the next line.
    ASSERT_EQ(ShownItems.size(), 1u);
    EXPECT_EQ(ShownItems[0].first, 29);
    // The head of the interview form is built from the record just saved: its file name, and first
    // name, surname and birth date in reading order, unlike the header line of the file, which has
    // the surname first.
    EXPECT_EQ(InterviewFormFace.Label_Kennzeichen, "0011w0ebp.ani");
    EXPECT_EQ(InterviewFormFace.Label_Name_geb, "Erika Muster, geb. 15.03.1980");
    EXPECT_EQ(InterviewFormFace.Caption, "ZELVARION Therapeutensicht: Angaben zum Fall");
}

} // namespace
