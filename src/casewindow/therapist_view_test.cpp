#include "casewindow/therapist_view.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "casedata/catalogue/catalogue.h"
#include "casedata/derive/fact_check_stats.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "casewindow/case_window_test_fixture.h"
#include "help/help_table.h"
#include "interview/interview_flow.h"
#include "interview/interview_form_links.h"
#include "interview/interview_services.h"
#include "shell/form_links.h"
#include "shell/topic_choice.h"

namespace {

// What the stand-ins of the interview form and the test choice were asked.
std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

class TherapistView : public casewindowtest::CaseWindowTest {
protected:
    TherapistView()
    {
        Calls().clear();
        InstallTherapistView();
        dialog.OnShowModal = [] { Calls().push_back("Therapeut"); };
        dialog.OnClose = [] { Calls().push_back("close"); };
        TInterviewFormHooks& form = InterviewFormServices();
        form.ShowInterviewItem = [](std::int32_t t, std::int32_t i) {
            Calls().push_back("item " + std::to_string(t) + "," + std::to_string(i));
        };
        interview.OnShow = [] { Calls().push_back("show"); };
        interview.OnShowModal = [] { Calls().push_back("show modal"); };
        TTestChoiceHooks& tests = TestChoiceServices();
        tests.SetScreeningTicked = [](bool on) { Calls().push_back(std::string("screening ") + (on ? "on" : "off")); };
        tests.SetClientModeTicked = [](bool on) { Calls().push_back(std::string("client mode ") + (on ? "on" : "off")); };
        tests.PrepareTestSelection = [](std::int32_t) { Calls().push_back("prepare tests"); };
        tests.UpdateTestChoiceButtons = [](std::int32_t) { Calls().push_back("test buttons"); };
        testChoice.OnShowModal = [] { Calls().push_back("test choice"); };
        Untick();
        for (const char* name : {"0051w0ebp.ani", "0051w1ebp.ani"}) WriteCase(name, "Ostner", "Olga");
    }
    ~TherapistView() override
    {
        // Hooks and mode flags are global; left as they are, they would carry this test's state
        // into the next one.
        InterviewServices().SelectFactCheckItems = nullptr;
        InterviewServices().FactCheckCriminalityTicked = nullptr;
        ResetTopicChoiceModels();
        FactCheckModeFlag = GlmRatingModeFlag = InspectionModeFlag = false;
    }

    static TFormModel& M() { return TherapeutModel(); }
    // Every choice unticked; then the given boxes ticked.
    static void Untick()
    {
        // "Eingabe_Check" is not in this list and keeps its tick, so a test that depends on it
        // sets it itself.
        for (const char* name : TherapistViewChoiceBoxes) M()[name].Checked = false;
        M()["Anam_Inspekt"].Checked = false;
    }
    static void OnlyTick(std::initializer_list<const char*> names)
    {
        Untick();
        for (const char* name : names) M()[name].Checked = true;
    }
    static std::vector<int> SelectedTopics()
    {
        // Topics count from 1. The result is in ascending order, which the comparisons with
        // written-out lists rely on.
        std::vector<int> topics;
        for (int t = 1; t <= 30; ++t)
            if (TopicSelected[t]) topics.push_back(t);
        return topics;
    }
    static std::vector<int> TopicsHolding(const TItemBytes& flags, int last)
    {
        std::vector<int> topics;
        // Looks at no more than 60 items of a topic, whatever its item count says. The break
        // enters each topic once: flags on items 3 and 7 of a topic still give one entry.
        for (int t = 1; t <= last; ++t)
            for (int i = 1; i <= std::min<std::int32_t>(TopicItemCounts[t], 60); ++i)
                if (flags[t][i]) {
                    topics.push_back(t);
                    break;
                }
        return topics;
    }

    // The dialog, the interview form and the test choice as the rules open
    // them.
    zvtest::StandInWindow dialog{TWindowId::TherapistView};
    zvtest::StandInWindow interview{TWindowId::Interview};
    zvtest::StandInWindow testChoice{TWindowId::TestChoice};
};

TEST_F(TherapistView, TheModelHoldsTheDialogsControlsWithOnlyTheCompletenessCheckTicked)
{
    // The fixture has already unticked the choices. Without this reset the test would see that
    // state and not the one the model starts with.
    ResetTopicChoiceModels();
    struct Case {
        const char* name;
        const char* caption;
    };
    const Case cases[] = {
        {"L_Therapeutensicht1", "Einschätzungen des Therapeuten:"},
        {"Thema_VF", "VF Behandlungsverlauf (Zwischenbilanz)"},
        {"Katam_T", "TA Beurteilung zum Therapieabschluß"},
        {"Katam_N", "NB Katamnesebogen - Nachbefragung"},
        {"Thema_FS", "FS Angaben zum Fall"},
        {"FC_All", "Fehlercheck insgesamt"},
        {"FC_Krim", "Fehlercheck Kriminalität"},
        {"FC_GLM", "GLM Einschätzung Grundbedürfnisse"},
        {"L_Therapeutensicht2", "Fremdbilder - Tests und Checks:"},
        {"KV_SAS_F", "Soziales Sexualverhalten"},
        {"PSY_F", "Psychische Stabilität"},
        {"EFA_F", "Ebenen familiärer Beziehungen"},
        {"MSI", "MSI Ergebnisse Multiphasic Sex Inventory"},
        {"Anam_Inspekt", "Anamnese-Inspektion"},
        {"Eingabe_Check", "Vollständigkeitsprüfung"},
        {"Button_Abbruch", "Abbrechen"},
        {"B_Hilfe", "Hilfe"},
        {"Zuruecksetzen", "Zurücksetzen"},
        {"Button_OK", "OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(M()[c.name].Text, c.caption);
        EXPECT_EQ(M()[c.name].Checked, std::string(c.name) == "Eingabe_Check");
    }
}

TEST_F(TherapistView, OnlyTheGoodLivesRatingSelectsTheTopicsWithItsItems)
{
    OnlyTick({"FC_GLM"});
    therapeut::Button_OKClick();
    EXPECT_TRUE(GlmRatingModeFlag);
    EXPECT_FALSE(FactCheckModeFlag);
    EXPECT_TRUE(InspectionModeFlag);
    const std::vector<int> glmTopics = TopicsHolding(GlmItem, 19);
    // Must hold before the next steps: two empty lists would compare as equal, and front() needs
    // at least one element.
    ASSERT_FALSE(glmTopics.empty());
    EXPECT_EQ(SelectedTopics(), glmTopics);
    // Equal topics are not enough. Item by item, the selection has to follow the table, so that
    // neither an extra nor a missing item slips through.
    for (int t : glmTopics)
        for (int i = 1; i <= std::min<std::int32_t>(TopicItemCounts[t], 60); ++i)
            ASSERT_EQ(ItemSelected[t][i], GlmItem[t][i]) << t << "/" << i;
    EXPECT_EQ(CurrentTopic, glmTopics.front());
    // The start is at an item that belongs to the rating, which need not be item 1 of the topic.
    EXPECT_TRUE(GlmItem[CurrentTopic][CurrentItem]);
    // The rating opens the interview form modally, while the inspection of the anamnesis below
    // ends with a plain "show".
    EXPECT_EQ(Calls().back(), "show modal");
}

TEST_F(TherapistView, TheFactCheckSelectsOnlyItsSourcesAndTheFormRebuildsTheSelection)
{
    OpenInterview("0051w1ebp.ani");
    OnlyTick({"FC_All"});
    // Set to the opposite of what is expected, so that the check further down proves that "OK"
    // switched it off.
    InterviewFormFace.ZurueckEnabled = true;
    // The selection as OK leaves it, before the interview's start.
    static std::vector<int> atStart;
    InterviewFormServices().ShowInterviewItem = [](std::int32_t, std::int32_t) {
        atStart.clear();
        for (int t = 1; t <= 30; ++t)
            if (TopicSelected[t]) atStart.push_back(t);
    };
    atStart.clear();
    therapeut::Button_OKClick();
    EXPECT_TRUE(FactCheckModeFlag);
    EXPECT_FALSE(GlmRatingModeFlag);
    EXPECT_TRUE(InspectionModeFlag);
    EXPECT_EQ(atStart, std::vector<int>{28});
    EXPECT_EQ(CurrentTopic, 28);
    EXPECT_FALSE(InterviewFormFace.ZurueckEnabled);
    EXPECT_EQ(InterviewFormFace.Label_Name_geb, "Olga Ostner, geb. 15.03.1980");
    EXPECT_EQ(InterviewFormFace.Label_Kennzeichen, "0051w1ebp.ani");

    // The interview's steps rebuild the checkable items of topics 1..19.
    CallSelectFactCheckItems();
    // The expected list is computed from the table: the topics of 1..19 with a checkable item,
    // then 28. Topic 28 has to survive the rebuild, which only concerns 1..19.
    EXPECT_EQ(SelectedTopics(), [] {
        std::vector<int> topics = TopicsHolding(FactCheckable, 19);
        topics.push_back(28);
        return topics;
    }());
    // The answer follows the box "FC_Krim" at the time of the call: false while only "FC_All" is
    // ticked, true as soon as the box itself is.
    EXPECT_FALSE(CallFactCheckCriminalityTicked());
    M()["FC_Krim"].Checked = true;
    EXPECT_TRUE(CallFactCheckCriminalityTicked());
}

TEST_F(TherapistView, AnOtherRatingTestRunsFirstAndTheAnamnesisFollows)
{
    OpenInterview("0051w1ebp.ani");
    OnlyTick({"PSY_F", "Thema_VF"});
    // Leaves only what "OK" asks for in the list, since the whole list is compared below.
    Calls().clear();
    therapeut::Button_OKClick();
    // "PSY_F" leads to topic 21 alone, although "Thema_VF" is ticked too. That part is kept for
    // later through AnamnesisAfterTestsFlag.
    EXPECT_EQ(SelectedTopics(), std::vector<int>{21});
    EXPECT_TRUE(TestsFirstFlag);
    EXPECT_TRUE(OtherRatingRunFlag);
    EXPECT_TRUE(AnamnesisAfterTestsFlag);
    // The order counts: both ticks of the test choice are cleared before the tests are prepared,
    // and the window opens last.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"screening off", "client mode off", "prepare tests", "test buttons",
                                                  "test choice"}));
    // The choice asks which of the other-rating boxes are ticked.
    ASSERT_NE(TestChoiceServices().TherapistViewBoxTicked, nullptr);
    EXPECT_TRUE(TestChoiceServices().TherapistViewBoxTicked("PSY_F"));
    EXPECT_FALSE(TestChoiceServices().TherapistViewBoxTicked("EFA_F"));
    // A name without a control gives false.
    EXPECT_FALSE(TestChoiceServices().TherapistViewBoxTicked("nicht da"));
    // Until the test choice is there, the run stops before it would show.
    TestChoiceServices() = {};
    Windows().Unregister(testChoice);
    Calls().clear();
    therapeut::Button_OKClick();
    // With the test choice's hooks emptied, the interview form could still write to the list. An
    // empty list therefore shows that "OK" does not go on to the interview instead.
    EXPECT_TRUE(Calls().empty());
}

TEST_F(TherapistView, TheInspectionUnticksAndLocksTheChoicesAndShowsTheFirstItem)
{
    OnlyTick({"Thema_VF", "FC_All", "PSY_F"});
    M()["Eingabe_Check"].Checked = true;
    // TherapistViewClick() does not toggle the box. The tick is set beforehand, as a real check
    // box would have done by the time its click arrives.
    M()["Anam_Inspekt"].Checked = true;
    TherapistViewClick("Anam_Inspekt");
    for (const char* name : TherapistViewChoiceBoxes) {
        EXPECT_FALSE(M()[name].Checked) << name;
        EXPECT_FALSE(M()[name].Enabled) << name;
    }
    EXPECT_FALSE(M()["Eingabe_Check"].Checked);
    // Unlike the choices, the completeness check is only unticked and not locked, so it can be
    // combined with the inspection again.
    EXPECT_TRUE(M()["Eingabe_Check"].Enabled);

    // Any value other than 0 would do; it makes the return to 0 visible.
    InterviewFormFace.SprachauswahlIndex = 3;
    Calls().clear();
    TherapistViewClick("Button_OK");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"item 1,1", "show"}));
    // The inspection selects all 30 topics with all 60 item places, 1800 flags, without regard to
    // how many items a topic really has.
    EXPECT_EQ(SelectedTopics().size(), 30u);
    for (int t = 1; t <= 30; ++t)
        for (int i = 1; i <= 60; ++i) ASSERT_EQ(ItemSelected[t][i], 1) << t << "/" << i;
    EXPECT_EQ(CurrentTopic, 1);
    EXPECT_EQ(CurrentItem, 1);
    EXPECT_FALSE(InterviewFormFace.L_SpracheVisible);
    EXPECT_FALSE(InterviewFormFace.SprachauswahlVisible);
    EXPECT_EQ(InterviewFormFace.SprachauswahlIndex, 0);
    EXPECT_TRUE(InspectionModeFlag);
    // The inspection had unticked "Eingabe_Check", and "OK" takes the flag from there.
    EXPECT_FALSE(CompletenessCheckFlag);

    // Unticked again: the boxes can be ticked again.
    M()["Anam_Inspekt"].Checked = false;
    TherapistViewClick("Anam_Inspekt");
    for (const char* name : TherapistViewChoiceBoxes) EXPECT_TRUE(M()[name].Enabled) << name;
}

TEST_F(TherapistView, ResetUnticksTheChoicesButKeepsTheCompletenessCheck)
{
    // Set in the model without clicks, so the inspection's rule does not untick the choices before
    // the reset is tested.
    for (const char* name : TherapistViewChoiceBoxes) M()[name].Checked = true;
    M()["Anam_Inspekt"].Checked = true;
    M()["Eingabe_Check"].Checked = true;
    TherapistViewClick("Zuruecksetzen");
    for (const char* name : TherapistViewChoiceBoxes) EXPECT_FALSE(M()[name].Checked) << name;
    EXPECT_FALSE(M()["Anam_Inspekt"].Checked);
    EXPECT_TRUE(M()["Eingabe_Check"].Checked);
}

TEST_F(TherapistView, TheCriminalityBoxesFollowTheOffenderVersion)
{
    for (const bool option : {false, true}) {
        SCOPED_TRACE(option);
        // Ticked anew in each round, because the round without the option clears them.
        for (const char* name : {"FC_Krim", "FC_All", "MSI"}) M()[name].Checked = true;
        M()["Anam_Inspekt"].Checked = true;
        ShortFormFlag = true;
        CriminalityOptionFlag = option;
        ResetTherapistViewControls();
        EXPECT_FALSE(ShortFormFlag);
        EXPECT_FALSE(M()["Anam_Inspekt"].Checked);
        for (const char* name : {"FC_Krim", "FC_All", "MSI"}) {
            EXPECT_EQ(M()[name].Visible, option) << name;
            // The reset never sets a tick here: with the option on, the existing one stays; with
            // it off, the box is hidden and its tick goes too, so that no hidden choice remains
            // active.
            EXPECT_EQ(M()[name].Checked, option) << name;
        }
    }
    // The fixture's destructor does not reset this flag.
    CriminalityOptionFlag = false;
}

TEST_F(TherapistView, HelpButtonsAndPopups)
{
    // Each entry carries its own number, so a message tells which entry was looked up.
    for (int e = 1; e <= 10; ++e) HelpTable[6][e] = "Eintrag " + std::to_string(e);
    TherapistViewClick("B_Hilfe");
    TherapistViewContextPopup("FC_All");
    TherapistViewContextPopup("FC_Krim");
    // This is the base fixture's list of help calls, not Calls(). The two fact-check boxes share
    // entry 6 and open the help window; the controls in the table below get their entry as a
    // message.
    EXPECT_EQ(calls, (std::vector<std::string>{"topic 6", "entry 6,6", "entry 6,6"}));
    struct Case {
        const char* control;
        int entry;
    };
    const Case cases[] = {{"L_Therapeutensicht1", 1}, {"Thema_VF", 2},     {"Katam_T", 3},
                          {"Katam_N", 4},             {"Thema_FS", 5},     {"L_Therapeutensicht2", 7},
                          {"FC_GLM", 8},              {"Anam_Inspekt", 9}, {"MSI", 10}};
    for (const Case& c : cases) {
        ui.Clear();
        TherapistViewContextPopup(c.control);
        EXPECT_EQ(ui.messages, std::vector<std::string>{"Eintrag " + std::to_string(c.entry)}) << c.control;
    }
    ui.Clear();
    // Neither a right click on a control without an entry nor a plain click on "Katam_T" may bring
    // up a message.
    TherapistViewContextPopup("Button_OK");
    TherapistViewClick("Katam_T");
    EXPECT_TRUE(ui.messages.empty());
    TherapistViewClick("Button_Abbruch");
    EXPECT_EQ(Calls().back(), "close");
}

TEST_F(TherapistView, TheCommandPreparesTheOpenInterviewAndShowsTheDialog)
{
    OpenInterview("0051w1ebp.ani");
    Befragung& r = Interviews[CurrentInterviewIndex];
    // The panel and the inspection flag start opposite to what is expected, so the checks below
    // prove that the command resets both.
    Anam_bearbeitenModel()["P_Therapieplan"].Visible = true;
    InspectionModeFlag = true;
    // The number of offences (KV08) limits the applicable items of its block:
    // it is chosen so that the criminality topics hold a multiple of three;
    // then items are checked one by one until a third of them are.
    long applicable = 0;
    // A third has to be reachable in whole items: 4 of 12 give 33%, whereas with 10 items the
    // share jumps from 30% to 40%. The statistics are computed again after each change, as they do
    // not follow the values by themselves.
    for (int n = 0; n <= 11; ++n) {
        r.FactValues[9][8] = std::to_string(n);
        ComputeFactCheckStats(r);
        applicable = 0;
        for (int t = 8; t <= 12; ++t) applicable += r.FactCheckStats.FactCheckableCount[t];
        if (applicable % 3 == 0) break;
    }
    // Stops the test here if none of the twelve numbers from 0 to 11 gave a multiple of three, as
    // the steps below build on it.
    ASSERT_EQ(applicable % 3, 0);
    // The inner break leaves only the item loop; the condition here then ends the topic loop as
    // well, so no further item is rated once 33% is reached.
    for (int t = 8; t <= 12 && r.FactCheckStats.FactCheckedPercentCriminality != 33; ++t)
        for (int i = 1; i <= std::min<std::int32_t>(TopicItemCounts[t], 60); ++i) {
            if (!FactCheckable[t][i]) continue;
            r.FactRatings[t][i] = 1;
            ComputeFactCheckStats(r);
            if (r.FactCheckStats.FactCheckedPercentCriminality == 33) break;
        }
    ASSERT_EQ(r.FactCheckStats.FactCheckedPercentCriminality, 33);
    // Emptied, so that the "(33%)" expected below must come from the command and cannot be left
    // over from earlier.
    FactCheckCriminalityCaption.clear();
    CaseWindowClick("Therapeutensicht_bearbeiten");
    EXPECT_EQ(Calls().back(), "Therapeut");
    EXPECT_FALSE(Anam_bearbeitenModel()["P_Therapieplan"].Visible);
    EXPECT_FALSE(InspectionModeFlag);
    EXPECT_EQ(M()["FC_Krim"].Text, "Fehlercheck Kriminalität (33%)");
    EXPECT_EQ(M()["FC_All"].Text, FactCheckAllCaption);
    // Only the beginning is compared, since the percentage after the bracket depends on the case
    // data. rfind with position 0 matches at the start of the text alone.
    EXPECT_EQ(M()["L_Therapeutensicht2"].Text.rfind("Fremdbilder - Tests und Checks (", 0), 0u);

    // In client mode without the usage password the command stops.
    Calls().clear();
    ClientModeFlag = true;
    ui.QueuePassword("");
    CaseWindowClick("Therapeutensicht_bearbeiten");
    // Even the dialog's own entry "Therapeut" is missing, so the command ended before showing it.
    EXPECT_TRUE(Calls().empty());
    ClientModeFlag = false;
}

} // namespace

namespace {

TEST_F(TherapistView, TheProfileOfTheOpenInterviewIsShownInAMessage)
{
    OpenInterview("0051w1ebp.ani");
    CaseWindowClick("Hinweise");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].rfind("ZELVARION Steckbrief zur Befragung vom 10.06.2020\r\n\r\n", 0), 0u) << ui.messages[0];

    // Client mode stays on without the usage password: no profile.
    ClientModeFlag = true;
    // The first profile is still among the messages and contains the word searched for below, so
    // it has to go.
    ui.Clear();
    ui.QueuePassword("falsch");
    CaseWindowClick("Hinweise");
    // Other messages may appear when the password is refused. Each one is searched for the
    // profile's title instead of expecting none at all.
    for (const std::string& m : ui.messages) EXPECT_EQ(m.find("Steckbrief"), std::string::npos);
    ClientModeFlag = false;
}

} // namespace
