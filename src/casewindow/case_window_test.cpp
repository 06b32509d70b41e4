/*
 * Checks the rules of the case window on its model, without widgets. The tests write case files
 * into a temporary folder or fill an interview slot by hand, run a command or refresh, and then
 * read the controls by name, the caption and what the fixture recorded: messages and password
 * questions in ui, opened windows and called links in calls. Slots, mode flags, links and services
 * are globals shared by the code and the tests, so their state before a command is part of each
 * expectation. Where a test expects something to stay as it was, it first sets a value that the
 * unwanted step would change.
 */
#include "casewindow/case_window.h"

#include <filesystem>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/model/options_data.h"
#include "casewindow/case_window_test_fixture.h"
#include "interview/interview_form_links.h"
#include "shell/form_links.h"

namespace case_window_test {

using casewindowtest::CaseWindowTest;

// A missing class shows as "--" beside a present one; if both are missing the text is "k.A."
// without a bracket.
constexpr std::int32_t M = MissingValue;

// --- risk level wording -----------------------------------------------------------

TEST(RiskLevelText, WordFollowsTheLargerPresentClassAndMissingShowsDashes)
{
    struct Case {
        const char* Prefix;
        std::int32_t SB, FB;
        const char* Text;
    };
    // The larger present class picks the word and the bracket shows both as they are: 1 and 4 give
    // "akut (1/4)", 5 and 2 give "extrem (5/2)". A missing class does not take part, so 2 alone
    // gives "gefährdet". Zero and below read "o.B.", and -1 is still printed in the bracket.
    const Case cases[] = {
        {"RBI: ", 1, 4, "RBI: akut (1/4)"},
        {"DRP: ", M, M, "DRP: k.A."},
        {"DRP: ", 3, 3, "DRP: hoch (3/3)"},
        {"RBI: ", 0, 0, "RBI: o.B. (0/0)"},
        {"RBI: ", 2, M, "RBI: gefährdet (2/--)"},
        {"RBI: ", M, 3, "RBI: hoch (--/3)"},
        {"RBI: ", 5, 2, "RBI: extrem (5/2)"},
        {"DRP: ", 0, 5, "DRP: extrem (0/5)"},
        {"DRP: ", M, 1, "DRP: gering (--/1)"},
        {"DRP: ", -1, M, "DRP: o.B. (-1/--)"},
    };
    for (const Case& c : cases) EXPECT_EQ(RiskLevelText(c.Prefix, c.SB, c.FB), c.Text) << c.SB << "/" << c.FB;
}

// --- caption -----------------------------------------------------------------------------

TEST_F(CaseWindowTest, CaptionNamesClientAndInterviewKindOnMainCaseAndEvaluationWindow)
{
    struct Case {
        bool Archive;
        const char* Code;
        const char* Form;
        const char* Death;
        const char* Caption;
    };
    // The therapy form is looked at before the number: "n" gives Katamnese although the code is 5,
    // and "z" gives Beendigung although it is 0. With "e" or "g" the number counts, and letters go
    // on after 9, so "b" is the 11th. The two blanks after "Erstbefragung" belong to the text.
    const Case cases[] = {
        {true, "5", "n", "2023",
         "ZELVARION 2.68 Archiv: 0042w - Beispiel, Erika (geb. 03.04.1950 - verstorben 2023) - Katamnese vom "
         "01.02.2024"},
        {false, "0", "e", "", "ZELVARION 2.68 Aktuell: 0042w - Beispiel, Erika (geb. 03.04.1950) - Erstbefragung  vom 01.02.2024"},
        {false, "3", "e", "", "ZELVARION 2.68 Aktuell: 0042w - Beispiel, Erika (geb. 03.04.1950) - 3. Zwischenbilanz vom 01.02.2024"},
        {false, "b", "g", "", "ZELVARION 2.68 Aktuell: 0042w - Beispiel, Erika (geb. 03.04.1950) - 11. Zwischenbilanz vom 01.02.2024"},
        {false, "4", "k", "", "ZELVARION 2.68 Aktuell: 0042w - Beispiel, Erika (geb. 03.04.1950) - 4. KG-Befragung vom 01.02.2024"},
        {false, "0", "z", "", "ZELVARION 2.68 Aktuell: 0042w - Beispiel, Erika (geb. 03.04.1950) - Beendigung vom 01.02.2024"},
    };
    ClientFilePrefix = "0042w";
    // The record stays in slot 5 while its number text changes from row to row, which shows that
    // the caption takes the number from the record and not from the slot.
    Befragung& r = Interviews[5];
    r.Surname = "Beispiel";
    r.FirstName = "Erika";
    r.BirthDate = "03.04.1950";
    r.InterviewDate = "01.02.2024";
    for (const Case& c : cases) {
        ArchiveModeFlag = c.Archive;
        r.InterviewNumberText = c.Code;
        r.TherapyForm = c.Form;
        r.DeathText = c.Death;
        // Emptied for each row so that the comparison below also proves that one call sets each
        // window's caption exactly once.
        mainCaptions.clear();
        evaluationCaptions.clear();
        SetCaseWindowCaption(r);
        EXPECT_EQ(CaseWindowCaption, c.Caption);
        EXPECT_EQ(mainCaptions, std::vector<std::string>({c.Caption}));
        EXPECT_EQ(evaluationCaptions, std::vector<std::string>({c.Caption}));
    }
    ArchiveModeFlag = false;
}

// --- interview list --------------------------------------------------------------------------

TEST_F(CaseWindowTest, ButtonsShowTheClientsInterviewsAndDisableTheMissingOnes)
{
    ClientFilePrefix = "0042w";
    // Without a file the button of the first interview still shows, but disabled, so the row of
    // buttons is not empty.
    RebuildInterviewList();   // no file of the client
    EXPECT_TRUE(Control("Befrag_0").Visible);
    EXPECT_FALSE(Control("Befrag_0").Enabled);
    for (int n = 1; n <= 25; ++n) EXPECT_FALSE(Control(InterviewButtonName(n)).Visible) << n;

    // Number 2 is left out and number 4 belongs to another client. The highest number of this
    // client, 3, ends the visible row; the gap at 2 stays visible but disabled, and 0043w must not
    // lengthen the row.
    for (const char* name : {"0042w0ebp.ani", "0042w1ebp.ani", "0042w3ebp.ani", "0043w4ebp.ani"}) WriteCase(name);
    RebuildInterviewList();
    for (int n = 0; n <= 25; ++n) {
        EXPECT_EQ(Control(InterviewButtonName(n)).Visible, n <= 3) << n;
        EXPECT_EQ(Control(InterviewButtonName(n)).Enabled, n != 2 && n <= 3) << n;
    }
    // The caption is there although the button is hidden at this point.
    EXPECT_EQ(Control("Befrag_12").Text, "12");
}

// PrepareCaseWindow() only fills the model from the interview in hand; showing the window is left
// to its caller, which is why calls must stay empty.
TEST_F(CaseWindowTest, PrepareTicksTheOpenInterviewAndShowsItsCaptionAndStatus)
{
    for (const char* name : {"0042w0ebp.ani", "0042w1ebp.ani"}) WriteCase(name, "Beispiel", "Erika");
    OpenInterview("0042w1ebp.ani");
    PrepareCaseWindow();
    EXPECT_TRUE(Control("Befrag_1").Checked);
    EXPECT_FALSE(Control("Befrag_0").Checked);
    EXPECT_EQ(CaseWindowCaption,
              "ZELVARION 2.68 Aktuell: 0042w - Beispiel, Erika (geb. 15.03.1980) - 1. Zwischenbilanz vom 10.06.2020");
    EXPECT_EQ(Control("L_Bearbeiter").Text, "Zuständig: Dr. Brenner");
    EXPECT_EQ(Control("L_Methode").Text, TherapyFormNames[1]);
    EXPECT_EQ(Control("L_Setting").Text, "ambulant");
    EXPECT_TRUE(calls.empty());   // nothing shown

    // Numbers from 10 on are ticked by the slot.
    CurrentInterviewIndex = 12;
    // Interview numbers above 9 are written as letters, with "a" for 10, so "c" belongs to slot
    // 12.
    OpenInterviewNumberText = "c";
    // There is no file for number 12; the slot is marked as read by hand so that it can count as
    // the open interview.
    Interviews[12].Loaded = true;
    PrepareCaseWindow();
    EXPECT_TRUE(Control("Befrag_12").Checked);
    EXPECT_FALSE(Control("Befrag_1").Checked);
}

// --- status panel -------------------------------------------------------------------------------

TEST_F(CaseWindowTest, StatusOfAnInpatientForensicRecordWithAFactCheckedReleaseDate)
{
    // The record holds two release dates, one in the fact-check fields and one in the client's
    // own. The first one wins while its value is present, and a star marks it in the label.
    Befragung& r = Interviews[0];
    r.Setting = "h";
    r.Delict = "s";
    r.TherapyForm = "z";
    r.Therapist = "Dr. Brenner";
    r.FactExtraFields[12][1][1] = "15";
    r.FactExtraFields[12][1][2] = "03";
    r.FactExtraFields[12][1][3] = "2023";
    // The number decides whether the date counts as present; the text shown comes from the day,
    // month and year parts set above.
    r.ItemValuesFB[12][1][4] = 2023.2;
    r.ExtraFields[12][1][1] = "01";
    r.ExtraFields[12][1][2] = "01";
    r.ExtraFields[12][1][3] = "2022";
    r.ItemValuesSB[12][1][4] = 2022.0;
    r.SynopsisValues[12][5] = 4;
    r.Answers[29][10] = "";

    InitCatalogue();
    // Set after InitCatalogue(), because loading the catalogue sets this option itself and would
    // overwrite an earlier value.
    CriminalityOptionFlag = true;
    ShowCaseStatus(r);
    EXPECT_EQ(Control("L_Setting").Text, "intramural (Entlassung am 15.03.2023*)");
    // Without this check an empty group name would match an empty label and the next comparison
    // would prove nothing.
    ASSERT_FALSE(DelictGroupNames[2].empty());
    EXPECT_EQ(Control("L_Delikt").Text, DelictGroupNames[2]);
    // No prognosis class was set in this record, so both levels read as missing.
    EXPECT_EQ(Control("L_RBI").Text, "RBI: k.A.");
    EXPECT_EQ(Control("L_DRP").Text, "DRP: k.A.");
    EXPECT_TRUE(Control("Farbampel_1").Visible);
    EXPECT_EQ(Control("Farbampel_1").Color, 16711935);
    // The empty answer above hides the right light, while the left one is shown for its value of
    // 4.
    EXPECT_FALSE(Control("Farbampel_2").Visible);
    EXPECT_EQ(Control("L_Methode").Text, "Beendigung");
    EXPECT_EQ(Control("L_Bearbeiter").Text, "Zuständig: Dr. Brenner");

    // The option changes more than the forensic labels: the same setting "h" now reads "stationär"
    // instead of "intramural".
    CriminalityOptionFlag = false;
    ShowCaseStatus(r);
    EXPECT_EQ(Control("L_Setting").Text, "stationär (Entlassung am 15.03.2023*)");
    for (const char* name : {"L_Delikt", "L_RBI", "L_DRP"}) EXPECT_EQ(Control(name).Text, "") << name;

    // Without the fact-checked date the client's own date shows, closed by ")".
    r.ItemValuesFB[12][1][4] = MissingValueD;
    r.Setting = "b";
    ShowCaseStatus(r);
    EXPECT_EQ(Control("L_Setting").Text, "ambulant (Entlassung am 01.01.2022)");
    // With both dates missing there is no bracket, and an unknown setting letter adds no word, so
    // the label ends up empty and does not keep its last text.
    r.ItemValuesSB[12][1][4] = MissingValueD;
    r.Setting = "x";
    ShowCaseStatus(r);
    EXPECT_EQ(Control("L_Setting").Text, "");
}

TEST_F(CaseWindowTest, ForensicLabelsByOffenceAndPrognosisClasses)
{
    InitCatalogue();
    CriminalityOptionFlag = true;
    Befragung& r = Interviews[0];
    struct Case {
        const char* Delict;
        std::string Label;
    };
    // Three letters have a group name of their own; "n" and a letter with no group both fall back
    // to "Allgemein".
    const Case cases[] = {{"g", DelictGroupNames[1]}, {"s", DelictGroupNames[2]}, {"o", DelictGroupNames[3]},
                          {"n", "Allgemein"}, {"x", "Allgemein"}};
    for (const Case& c : cases) {
        r.Delict = c.Delict;
        ShowCaseStatus(r);
        EXPECT_EQ(Control("L_Delikt").Text, c.Label) << c.Delict;
    }
    // Class 10 feeds the RBI label and class 8 the DRP label. Class 8 gets only its second value,
    // so the missing first one must show as "--" and leave the word to the 2.
    r.PrognosisResults.PrognosisClassSB[10] = 1;
    r.PrognosisResults.PrognosisClassFB[10] = 4;
    r.PrognosisResults.PrognosisClassFB[8] = 2;
    ShowCaseStatus(r);
    EXPECT_EQ(Control("L_RBI").Text, "RBI: akut (1/4)");
    EXPECT_EQ(Control("L_DRP").Text, "DRP: gefährdet (--/2)");
    // The option is a global and outlasts this record, so it is switched off again.
    CriminalityOptionFlag = false;
}

TEST_F(CaseWindowTest, TrafficLightsFollowTheirLevelsAndKeepTheColourOnUnknownOnes)
{
    Befragung& r = Interviews[0];
    struct Case {
        double Hints;
        const char* Rating;
        bool LeftShown;
        std::int32_t LeftColour;
        bool RightShown;
        std::int32_t RightColour;
    };
    // Each row starts from the colours the row before left.
    const Case cases[] = {
        {0, "0", true, 65280, true, 65280},
        {1, "1", true, 65535, true, 65535},
        {2, "2", true, 4227327, true, 4227327},
        {3, "3", true, 255, true, 255},
        {4, "4", true, 16711935, true, 255},    // no magenta on the right
        {7, "x", true, 16711935, true, 255},    // unknown levels keep the colour
        {2.5, "", true, 16711935, false, 255},
        {MissingValueD, "1", false, 16711935, true, 65535},
    };
    // The rows depend on their order, since one record and one pair of lights run through them. At
    // "4" the right light still has the 255 from the row before, and a hidden light keeps its
    // colour too: the last row hides the left one with 16711935 unchanged.
    for (const Case& c : cases) {
        r.SynopsisValues[12][5] = c.Hints;
        r.Answers[29][10] = c.Rating;
        ShowCaseStatus(r);
        EXPECT_EQ(Control("Farbampel_1").Visible, c.LeftShown) << c.Hints;
        EXPECT_EQ(Control("Farbampel_1").Color, c.LeftColour) << c.Hints;
        EXPECT_EQ(Control("Farbampel_2").Visible, c.RightShown) << c.Rating;
        EXPECT_EQ(Control("Farbampel_2").Color, c.RightColour) << c.Rating;
    }
}

TEST_F(CaseWindowTest, MethodLabelByTherapyFormAndUnknownFormsLeaveIt)
{
    Befragung& r = Interviews[0];
    // "q" is no known form and leaves the label alone, so it expects the text that "k" wrote just
    // before it. Moving either row changes what is expected.
    const std::pair<const char*, std::string> cases[] = {
        {"e", TherapyFormNames[1]}, {"g", TherapyFormNames[2]}, {"a", TherapyFormNames[3]},
        {"f", TherapyFormNames[4]}, {"t", TherapyFormNames[5]}, {"z", "Beendigung"},
        {"n", "Katamnese"},         {"k", "Kontrollgruppe (keine Therapie)"}, {"q", "Kontrollgruppe (keine Therapie)"},
    };
    for (const auto& [form, label] : cases) {
        r.TherapyForm = form;
        ShowCaseStatus(r);
        EXPECT_EQ(Control("L_Methode").Text, label) << form;
    }
}

TEST_F(CaseWindowTest, RefreshRecomputesAndSetsCaptionStatusAndLegend)
{
    WriteCase("0042w0ebp.ani", "Beispiel", "Erika");
    OpenInterview("0042w0ebp.ani");
    Befragung& r = Interviews[0];
    r.TopicCompleteness[0] = -5;   // a derived value the recompute rebuilds
    // Set in memory only; the label shows that the refresh works on the record it is given and
    // does not read the file again.
    r.Therapist = "Frau Lenz";
    RefreshCaseStatus(r);
    EXPECT_NE(r.TopicCompleteness[0], -5);
    EXPECT_EQ(Control("L_Bearbeiter").Text, "Zuständig: Frau Lenz");
    // A single entry means that opening the interview set no main caption and that the refresh set
    // it once.
    EXPECT_EQ(mainCaptions.size(), 1u);
    EXPECT_EQ(CaseWindowLegendCaption, TherapyMethodLegend);
    // Guards the comparison above, which two empty texts would also pass.
    EXPECT_FALSE(CaseWindowLegendCaption.empty());
}

// --- interview selection ---------------------------------------------------------------------------

TEST_F(CaseWindowTest, ChoosingAnInterviewReadsItOnceAndSwitchingBackReadsNothing)
{
    // A slot is filled from its file the first time its interview is chosen and is used as it
    // stands after that. The test tells the two apart by texts that exist only in memory and by
    // the progress the reader reports.
    for (const char* name : {"0042w0ebp.ani", "0042w1ebp.ani", "0042w2ebp.ani"}) WriteCase(name, "Beispiel", "Erika");
    OpenInterview("0042w0ebp.ani");
    PrepareCaseWindow();

    // The open interview's own button reads nothing.
    Interviews[0].Therapist = "im Speicher";
    ClickInterview(0);
    // -1 means that the reader has reported no progress, so no file was read.
    EXPECT_EQ(ui.lastProgress, -1);
    EXPECT_EQ(Interviews[0].Therapist, "im Speicher");
    EXPECT_EQ(CurrentInterviewIndex, 0);

    // An interview not read yet comes from its file into its slot; the
    // window's progress bar follows the reader.
    ClickInterview(2);
    EXPECT_TRUE(Interviews[2].Loaded);
    EXPECT_EQ(Interviews[2].FileName, "0042w2ebp.ani");
    EXPECT_EQ(CurrentInterviewIndex, 2);
    // The slot and the number text must change together, since later commands use both to find the
    // open interview.
    EXPECT_EQ(OpenInterviewNumberText, "2");
    EXPECT_EQ(CaseWindowProgress, 100);
    EXPECT_GT(redraws, 0);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_NE(CaseWindowCaption.find("2. Zwischenbilanz vom 10.06.2020"), std::string::npos);

    // Back to the first one: no file, master data from the slot.
    ui.lastProgress = -1;
    // With the file gone a second read could not succeed, so the switch back can only be served
    // from the slot.
    std::filesystem::remove(folder / "Aktuell" / "0042w0ebp.ani");
    Interviews[0].Surname = "Nur im Speicher";
    ClickInterview(0);
    EXPECT_EQ(ui.lastProgress, -1);
    EXPECT_EQ(CurrentInterviewIndex, 0);
    EXPECT_EQ(OpenInterviewNumberText, "0");
    // Choosing an interview also fills the master-data form, here with the surname changed in
    // memory.
    EXPECT_EQ(StammDataModel()["Name_Proband"].Text, "Nur im Speicher");
    EXPECT_FALSE(Control("Befrag_0").Enabled);   // the rebuild sees the file gone
}

TEST_F(CaseWindowTest, ChoiceThatFindsNoFileOrAWrongPasswordChangesNothing)
{
    for (const char* name : {"0042w0ebp.ani", "0042w1ebp.ani", "0042w2ebp.ani"}) WriteCase(name);
    OpenInterview("0042w0ebp.ani");
    PrepareCaseWindow();

    // The file went away meanwhile: nothing read, the button now disabled;
    // the tick is back on the open interview.
    std::filesystem::remove(folder / "Aktuell" / "0042w1ebp.ani");
    ClickInterview(1);
    EXPECT_EQ(CurrentInterviewIndex, 0);
    EXPECT_FALSE(Interviews[1].Loaded);
    EXPECT_FALSE(Control("Befrag_1").Enabled);
    EXPECT_TRUE(Control("Befrag_0").Checked);

    // Client mode with a wrong usage password: nothing read, no rebuild,
    // the tick back on the open interview.
    ClientModeFlag = true;
    ui.QueuePassword("falsch");
    // This file is removed as a probe: a rebuild of the list would now disable button 0. That it
    // is still enabled at the end shows that the wrong password stopped the command before the
    // rebuild.
    std::filesystem::remove(folder / "Aktuell" / "0042w0ebp.ani");
    ClickInterview(2);
    EXPECT_TRUE(ClientModeFlag);
    // One question, not repeated after the wrong answer.
    EXPECT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.lastProgress, -1);
    EXPECT_FALSE(Interviews[2].Loaded);
    EXPECT_EQ(CurrentInterviewIndex, 0);
    EXPECT_TRUE(Control("Befrag_0").Checked);
    EXPECT_FALSE(Control("Befrag_2").Checked);
    EXPECT_TRUE(Control("Befrag_0").Enabled);   // not rebuilt
}

// The list and the reader differ in strictness: the short name still gives number 3 an enabled
// button, and only reading the file rejects it. The failure must leave slot, number, caption and
// the open record as they were.
TEST_F(CaseWindowTest, MalformedFileNameForTheChosenNumberLeavesTheOpenInterview)
{
    for (const char* name : {"0042w0ebp.ani", "0042w4ebp.ani"}) WriteCase(name, "Beispiel", "Erika");
    OpenInterview("0042w0ebp.ani");
    // The content is a copy of a valid file, so the name is the only reason for a refusal.
    const std::string text = folder.ReadFile("Aktuell/0042w0ebp.ani");
    folder.WriteFile("Aktuell/0042w3eb.ani", text);   // one letter short
    PrepareCaseWindow();
    ASSERT_TRUE(Control("Befrag_3").Visible);
    ASSERT_TRUE(Control("Befrag_3").Enabled);
    const std::string captionBefore = CaseWindowCaption;
    // Drops messages from opening and preparing, so that the first one left comes from the click.
    ui.Clear();

    ClickInterview(3);
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_NE(ui.messages.front().find("Fehlerhafter Dateiname"), std::string::npos) << ui.messages.front();
    EXPECT_EQ(CurrentInterviewIndex, 0);
    EXPECT_EQ(OpenInterviewNumberText, "0");
    EXPECT_FALSE(Interviews[3].Loaded);
    // Goes through the remaining slots as well, in case the number was taken from the wrong place
    // in the short name and the case landed elsewhere.
    for (int slot = 1; slot <= 26; ++slot) EXPECT_FALSE(Interviews[slot].Loaded) << slot;
    EXPECT_EQ(CaseWindowCaption, captionBefore);
    EXPECT_EQ(Interviews[0].FileName, "0042w0ebp.ani");
}

// --- commands ---------------------------------------------------------------------------------------

TEST_F(CaseWindowTest, CaseSendingOnlyTellsItIsNotThere)
{
    WriteCase("0042w0ebp.ani");
    OpenInterview("0042w0ebp.ani");
    PrepareCaseWindow();
    // Other commands of the window hide this panel. It is shown here so that the check below can
    // tell that this one leaves it alone.
    Anam_bearbeitenModel()["P_Therapieplan"].Visible = true;
    const std::string caption = CaseWindowCaption;
    CaseWindowClick("Fall_senden");
    EXPECT_EQ(ui.messages, std::vector<std::string>({"Noch nicht implementiert"}));
    EXPECT_TRUE(Control("P_Therapieplan").Visible);
    EXPECT_EQ(CaseWindowCaption, caption);
    EXPECT_EQ(CurrentInterviewIndex, 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(CaseWindowTest, EvaluationOpensInItsDefaultViewsAndComparesOnlyLaterInterviews)
{
    for (const char* name : {"0042w0ebp.ani", "0042w1ebp.ani"}) WriteCase(name);
    OpenInterview("0042w0ebp.ani");
    // The settings from here to SelectedEvaluationTest are the opposite of the defaults, so each
    // check after the click proves a reset and not just an untouched start value.
    TFormModel& e = EvaluationOpening().Controls;
    e.SetChecked("RB_KOM", true);
    e.SetChecked("RB_SPO", true);
    e.SetChecked("RB_Prognose_FB", true);
    e["CB_Diff"].Checked = true;
    e["CB_AKUT"].Checked = true;
    e["P_Akut"].Visible = true;
    e["CB_T_Werte"].Enabled = false;
    EvaluationOpening().SelectedEvaluationTest = 4;

    CaseWindowClick("Auswertung_starten");
    EXPECT_TRUE(EvaluationOpening().Ran);
    EXPECT_TRUE(calls.empty());   // no comparison for the first interview
    // The first interview has nothing earlier to be compared with, so both difference boxes are
    // disabled and no comparison runs.
    EXPECT_FALSE(e["CB_Diff"].Enabled);
    EXPECT_FALSE(e["CB_Diff_last"].Enabled);
    for (const char* ticked : {"RB_RDQ", "RB_Anam_SB", "RB_Prognose_SB"}) EXPECT_TRUE(e[ticked].Checked) << ticked;
    for (const char* unticked : {"RB_KOM", "RB_SPO", "RB_Prognose_FB", "CB_Diff", "CB_AKUT", "CB_T_Werte"})
        EXPECT_FALSE(e[unticked].Checked) << unticked;
    EXPECT_FALSE(e["P_Akut"].Visible);
    // The visibility is compared with the option and not with a fixed value, because the option
    // comes from the loaded catalogue.
    EXPECT_EQ(e["RB_MSI"].Visible, CriminalityOptionFlag);
    EXPECT_TRUE(e["CB_T_Werte"].Enabled);
    EXPECT_EQ(EvaluationOpening().SelectedEvaluationTest, 0);

    OpenInterview("0042w1ebp.ani");
    // Set so that the click has something to clear; differences worked out for another interview
    // must not count for this one.
    EvaluationOpening().BaselineDiffsValidFlag = true;
    CaseWindowClick("Auswertung_starten");
    EXPECT_EQ(calls, std::vector<std::string>({"compare 1"}));
    EXPECT_FALSE(EvaluationOpening().BaselineDiffsValidFlag);
    EXPECT_TRUE(e["CB_Diff"].Enabled);
    EXPECT_TRUE(e["CB_Diff_last"].Enabled);
    EXPECT_EQ(e["RB_MSI"].Visible, CriminalityOptionFlag);   // the option as the catalogue loaded it

    // Once the evaluation window runs its own opening, the case window hands over.
    calls.clear();
    // With this link set, the expected calls hold neither "compare 1" nor anything else: the slot
    // is handed over and the case window's own preparation is left out.
    CaseWindowLinks().OpenEvaluationWindow = [this](std::int32_t slot) { calls.push_back("evaluation " + std::to_string(slot)); };
    CaseWindowClick("Auswertung_starten");
    EXPECT_EQ(calls, std::vector<std::string>({"evaluation 1"}));
}

TEST_F(CaseWindowTest, InClientModeAnamnesisAndTestsAskNoPasswordWhileMasterDataDoes)
{
    WriteCase("0042w0ebp.ani");
    OpenInterview("0042w0ebp.ani");
    PrepareCaseWindow();
    // The handlers below capture nothing and reach the record through this static pointer. It is
    // set on each run because calls belongs to the fixture object of this test alone.
    static std::vector<std::string>* testCalls = nullptr;
    testCalls = &calls;
    TestChoiceServices().SetScreeningTicked = [](bool ticked) { testCalls->push_back(ticked ? "screening on" : "screening off"); };
    TestChoiceServices().PrepareTestSelection = [](std::int32_t slot) { testCalls->push_back("prepare " + std::to_string(slot)); };
    TestChoiceServices().UpdateTestChoiceButtons = [](std::int32_t) { testCalls->push_back("buttons"); };
    zvtest::StandInWindow testChoice{TWindowId::TestChoice};
    testChoice.OnShowModal = [] { testCalls->push_back("testauswahl"); };
    ClientModeFlag = true;
    ApplyClientModeLock();

    Anam_bearbeitenModel()["P_Therapieplan"].Visible = true;
    CaseWindowClick("Themen_bearbeiten");
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_EQ(calls, std::vector<std::string>({"Themenauswahl"}));
    // The two commands set opposite flags: choosing topics sets this one, and choosing tests below
    // clears it and sets TestsFirstFlag.
    EXPECT_TRUE(AnamnesisAfterTestsFlag);
    EXPECT_FALSE(Control("P_Therapieplan").Visible);

    calls.clear();
    CaseWindowClick("Tests_bearbeiten");
    EXPECT_TRUE(ui.questions.empty());
    // The order matters: the screening tick, the selection for the slot and the buttons are ready
    // before the window is shown modally.
    EXPECT_EQ(calls, std::vector<std::string>({"screening off", "prepare 0", "buttons", "testauswahl"}));
    EXPECT_TRUE(TestsFirstFlag);
    EXPECT_FALSE(AnamnesisAfterTestsFlag);
    EXPECT_TRUE(ClientModeFlag);

    // The master data ask the usage password; a wrong one ends the command
    // after the plan panel is hidden.
    calls.clear();
    Anam_bearbeitenModel()["P_Therapieplan"].Visible = true;
    ui.QueuePassword("falsch");
    CaseWindowClick("Stammdaten_bearbeiten");
    // The question was asked and answered wrongly, so no window was opened; the panel is hidden
    // all the same because that step comes before the question.
    EXPECT_EQ(ui.questions.size(), 1u);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(Control("P_Therapieplan").Visible);

    ui.Clear();
    // The right code ends client mode for good, not just for this command. Fact-check mode is
    // switched on first to show that opening the master data ends it too.
    ui.QueuePassword(UserAccessCode);
    FactCheckModeFlag = true;
    CaseWindowClick("Stammdaten_bearbeiten");
    EXPECT_FALSE(ClientModeFlag);
    EXPECT_FALSE(FactCheckModeFlag);
    EXPECT_EQ(calls, std::vector<std::string>({"StammData"}));
    EXPECT_EQ(StammDataModel()["Name_Proband"].Text, Interviews[0].Surname);
    // The services are global and their handlers write into this test's calls, so they are emptied
    // before the fixture goes.
    TestChoiceServices() = {};
}

TEST_F(CaseWindowTest, ClientModeLockHidesTheTherapistsCommandsAndCaseSendingAlways)
{
    InstallCaseWindowLock();
    const char* const locked[] = {"Therapeutensicht_bearbeiten", "Synopse", "Terminprotokoll_anlegen", "Therapieplan",
                                  "Protokoll_anlegen", "Auswertung_starten", "Berichte", "B_Hilfe"};
    EXPECT_FALSE(Control("Synopse").Visible);   // hidden at design
    ClientModeFlag = true;
    ApplyClientModeLock();
    for (const char* name : locked) EXPECT_FALSE(Control(name).Visible) << name;
    EXPECT_FALSE(Control("Fall_senden").Visible);
    for (const char* name : {"Stammdaten_bearbeiten", "Themen_bearbeiten", "Tests_bearbeiten", "Beenden"})
        EXPECT_TRUE(Control(name).Visible) << name;
    // Leaving client mode makes the eight commands visible without regard to their earlier state:
    // "Synopse", hidden at design, is shown afterwards. "Fall_senden" stays hidden in both modes.
    ClientModeFlag = false;
    ApplyClientModeLock();
    for (const char* name : locked) EXPECT_TRUE(Control(name).Visible) << name;
    EXPECT_FALSE(Control("Fall_senden").Visible);
}

// The status panel is the therapist's view of the client's risk: in client
// mode the client sees neither the risk levels nor the lights, while the
// offence group, the therapy form, the setting and the therapist stay; a
// refresh in client mode keeps them hidden, and the usage code shows them
// again with what the refresh wrote.
TEST_F(CaseWindowTest, InClientModeTheStatusPanelShowsNoneOfTheTherapistsRatings)
{
    InstallCaseWindowLock();
    InitCatalogue();
    CriminalityOptionFlag = true;
    Befragung& r = Interviews[0];
    r.Delict = "s";
    r.TherapyForm = "e";
    r.Setting = "b";
    // Each pair has its 5 on a different side, so the texts at the end show both that the larger
    // class picks the word and that the two sides are not swapped.
    r.PrognosisResults.PrognosisClassSB[10] = 0;
    r.PrognosisResults.PrognosisClassFB[10] = 5;
    r.PrognosisResults.PrognosisClassSB[8] = 5;
    r.PrognosisResults.PrognosisClassFB[8] = 2;
    r.SynopsisValues[12][5] = 3;
    r.Answers[29][10] = "2";
    const char* const ratings[] = {"L_RBI", "L_DRP", "Hinweise"};
    const char* const kept[] = {"L_Delikt", "L_Methode", "L_Setting", "L_Bearbeiter"};
    ClientModeFlag = true;
    ApplyClientModeLock();
    // Called after the lock on purpose: a refresh writes texts and light states, and must not
    // bring the hidden labels back with them.
    ShowCaseStatus(r);
    for (const char* name : ratings) EXPECT_FALSE(Control(name).Visible) << name;
    for (const char* name : kept) EXPECT_TRUE(Control(name).Visible) << name;
    ClientModeFlag = false;
    ApplyClientModeLock();
    for (const char* name : ratings) EXPECT_TRUE(Control(name).Visible) << name;
    EXPECT_EQ(Control("L_RBI").Text, "RBI: extrem (0/5)");
    EXPECT_EQ(Control("L_DRP").Text, "DRP: extrem (5/2)");
    // In client mode it is the panel "Hinweise" around the lights that is hidden. The lights' own
    // states were set by the refresh meanwhile and need no second one to appear.
    EXPECT_TRUE(Control("Farbampel_1").Visible);
    EXPECT_TRUE(Control("Farbampel_2").Visible);
    CriminalityOptionFlag = false;
}

TEST_F(CaseWindowTest, FactCheckStartsTheInterviewFormAtTheSourcesTopic)
{
    WriteCase("0042w0ebp.ani", "Beispiel", "Erika");
    OpenInterview("0042w0ebp.ani");
    // As with the test services, the handler captures nothing, so it needs a static pointer to
    // this test's calls.
    static std::vector<std::string>* formCalls = nullptr;
    formCalls = &calls;
    InterviewFormServices().ShowInterviewItem = [](std::int32_t t, std::int32_t i) {
        formCalls->push_back("item " + std::to_string(t) + "," + std::to_string(i));
    };
    zvtest::StandInWindow interview{TWindowId::Interview};
    interview.OnShow = [] { formCalls->push_back("show"); };
    Anam_bearbeitenModel()["P_Therapieplan"].Visible = true;
    // Set beforehand so that the check below shows that a fact check ends a running completeness
    // check.
    CompletenessCheckFlag = true;

    anam_bearbeiten::Faktencheck_startenClick();
    // The item is chosen before the window is shown, so the form appears at topic 28 and not where
    // it stood last.
    EXPECT_EQ(calls, std::vector<std::string>({"item 28,1", "show"}));
    EXPECT_FALSE(Control("P_Therapieplan").Visible);
    // Topics 8 to 12 and topic 28 are selected; the others must be 0, so that an earlier selection
    // does not mix into the fact check.
    for (int t = 1; t <= 30; ++t) EXPECT_EQ(TopicSelected[t], (t >= 8 && t <= 12) || t == 28 ? 1 : 0) << t;
    // Within a topic the selection is a copy of the FactCheckable table, item by item, up to the
    // count of items that topic has.
    for (int t = 1; t <= 20; ++t)
        for (int i = 1; i <= TopicItemCounts[t]; ++i) ASSERT_EQ(ItemSelected[t][i], FactCheckable[t][i]) << t << "/" << i;
    EXPECT_FALSE(CompletenessCheckFlag);
    EXPECT_FALSE(FactCheckModeFlag);
    EXPECT_EQ(InterviewFormFace.Label_Name_geb, "Erika Beispiel, geb. 15.03.1980");
    EXPECT_EQ(InterviewFormFace.Label_aktuell, "10.06.2020");
    EXPECT_EQ(InterviewFormFace.Label_Kennzeichen, "0042w0ebp.ani");
    // The form starts at its first item, so there is nothing to go back to.
    EXPECT_FALSE(InterviewFormFace.ZurueckEnabled);
    EXPECT_EQ(InterviewFormFace.Caption, TopicNames[28]);
    EXPECT_EQ(CurrentTopic, 28);
    EXPECT_EQ(CurrentItem, 1);
}

TEST_F(CaseWindowTest, CommandsOfOtherWindowsCallTheirLinksAndEmptyLinksDoNothing)
{
    const char* const buttons[] = {"Therapeutensicht_bearbeiten", "Synopse", "Berichte", "Terminprotokoll_anlegen",
                                   "Protokoll_anlegen", "Therapieplan", "Hinweise", "L_DRP", "Beenden"};
    // Shown first, so that the commands below have a panel to hide even though their links are
    // empty.
    Anam_bearbeitenModel()["P_Therapieplan"].Visible = true;
    for (const char* name : buttons) CaseWindowClick(name);
    // Of the nine names only "Beenden" leaves a trace, because closing does not go through a link.
    // A label without a click command such as "L_DRP" is passed over in silence.
    EXPECT_EQ(calls, std::vector<std::string>({"close"}));
    EXPECT_FALSE(Control("P_Therapieplan").Visible);
    EXPECT_TRUE(ui.messages.empty());

    calls.clear();
    TCaseWindowLinks& links = CaseWindowLinks();
    links.SynopseClick = [this] { calls.push_back("synopsis"); };
    links.HinweiseClick = [this] { calls.push_back("profile"); };
    CaseWindowClick("Synopse");
    CaseWindowClick("Hinweise");
    CaseWindowClick("B_Hilfe");
    // Called directly; it opens topic 9, while the window's general help button opens topic 5.
    anam_bearbeiten::B_Hilfe_TherapieplanClick();
    EXPECT_EQ(calls, std::vector<std::string>({"synopsis", "profile", "topic 5", "topic 9"}));
}

// --- help popups ------------------------------------------------------------------------------------

TEST_F(CaseWindowTest, RightClicksShowTheirTopicEntryOrFixedText)
{
    struct Case {
        const char* Control;
        const char* Call;      // help window call, or "" for a message
        const char* Message;   // the start of the message
    };
    // Hinweise stands last but one for a reason: the right password can end client mode, so the
    // twelve rows before it are checked while the mode is surely on.
    const Case cases[] = {
        {"Stammdaten_bearbeiten", "topic 1", ""},
        {"Themen_bearbeiten", "topic 3", ""},
        {"Tests_bearbeiten", "topic 4", ""},
        {"Therapeutensicht_bearbeiten", "topic 6", ""},
        {"L_Themenvorschlaege", "entry 9,1", ""},
        {"Tabelle_2", "entry 9,2", ""},
        {"L_Therapieplan", "entry 9,3", ""},
        {"L_Delikt", "", "Bezeichnet die Deliktkategorie."},
        {"L_RBI", "", "Risikobelastungsindex (Selbst-/Fremdeinschätzung)"},
        {"L_DRP", "", "Dynamischer Rückfallprädiktor (Selbst-/Fremdeinschätzung"},
        {"Tabelle_1", "", "Tipp: Sortieren Sie die Vorschläge absteigend"},
        {"Tabelle_3", "", "Grundsätzlich können Sie alle Einträge im Therapieplan per Hand ändern."},
        {"Hinweise", "", "linke Farbampel: Vorhandensein konkreter Rückfallhinweise;"},
        {"L_Legende", "", "– A = Anamnese erheben:"},
    };
    ClientModeFlag = true;   // only the traffic lights ask the password
    for (const Case& c : cases) {
        calls.clear();
        ui.Clear();
        // Queued for this row alone. If another control asked for the password, its count of
        // questions below would no longer be 0.
        if (std::string(c.Control) == "Hinweise") ui.QueuePassword(UserAccessCode);
        CaseWindowContextPopup(c.Control);
        if (*c.Call) {
            EXPECT_EQ(calls, std::vector<std::string>({c.Call})) << c.Control;
            EXPECT_TRUE(ui.messages.empty()) << c.Control;
        } else {
            ASSERT_EQ(ui.messages.size(), 1u) << c.Control;
            // rfind with start 0 can match only at the very beginning, so this compares the start
            // of the message and leaves the rest open.
            EXPECT_EQ(ui.messages[0].rfind(c.Message, 0), 0u) << ui.messages[0];
        }
        EXPECT_EQ(ui.questions.size(), std::string(c.Control) == "Hinweise" ? 1u : 0u) << c.Control;
    }
    EXPECT_EQ(CaseWindowHelpFor("L_DRP").Text, "Dynamischer Rückfallprädiktor (Selbst-/Fremdeinschätzung");
    const std::string hints = CaseWindowHelpFor("Hinweise").Text;
    EXPECT_NE(hints.find("Beurteiler\n\nTipp: Wenn Sie auf die Farbampel klicken"), std::string::npos);
    const std::string legend = CaseWindowHelpFor("L_Legende").Text;
    // Counting starts at 1 because a text with six line breaks has seven lines. A break at the
    // very end would fail as well, since no dash follows it.
    int lines = 1;
    for (std::size_t at = legend.find('\n'); at != std::string::npos; at = legend.find('\n', at + 1)) {
        ++lines;
        // Four bytes: the dash takes three in UTF-8 and the blank one. The first line has no break
        // before it; its dash is covered by the table row above.
        EXPECT_EQ(legend.compare(at + 1, 4, "– "), 0);
    }
    EXPECT_EQ(lines, 7);
    // A control without help gives Kind::None, so a right click on it has nothing to show.
    EXPECT_EQ(CaseWindowHelpFor("Beenden").What, TCaseWindowHelp::Kind::None);
}

TEST_F(CaseWindowTest, RightClickOnTheLightsInClientModeWithAWrongPasswordShowsNoText)
{
    ClientModeFlag = true;
    ui.QueuePassword("falsch");
    CaseWindowContextPopup("Hinweise");
    // The refusal is the only message, so the help text was held back, and client mode stays on.
    EXPECT_EQ(ui.messages, std::vector<std::string>({"Falsches Passwort!"}));
    EXPECT_TRUE(ClientModeFlag);
}

} // namespace case_window_test
