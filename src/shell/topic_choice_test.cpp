/*
 * Tests the choice rules on the models alone, without a window: the tests write Checked as a click
 * would, call the handler and look at the models and globals. The interview form and the test
 * choice are replaced by hooks that count calls and note shown items. Because nearly all state is
 * global, the fixture sets the flags, records and catalogue it relies on before each test and
 * restores several of them afterwards.
 */
#include "shell/topic_choice.h"

#include "shell/access_control.h"

#include <gtest/gtest.h>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "interview/interview_form_links.h"
#include "interview/topic_navigation.h"
#include "shell/form_links.h"
#include "shell/shell_test_fixture.h"

namespace {


// What the interview form was asked to do.
struct TFormCalls {
    std::vector<std::pair<int, int>> shownItems;
    int modal = 0;
    int modeless = 0;
    int wording = 0;
    int testChoices = 0;
};
// Global, so that the hook lambdas can write to it without a capture.
TFormCalls Calls;
// Items the fake wording routine disables, as the client's earlier answers would.
std::vector<std::pair<int, int>> DisabledByWording;

// Also clears the counters and the list of disabled items, so a test starts from zero. The hooks
// are filled in a fresh object and then assigned as a whole, which leaves no hook from an earlier
// test in place.
void InstallFakeInterviewForm()
{
    Calls = {};
    DisabledByWording.clear();
    TInterviewFormHooks hooks;
    hooks.BuildGermanItemTexts = [] {
        ++Calls.wording;
        for (const auto& [t, i] : DisabledByWording) ItemSelected[t][i] = 0;
    };
    hooks.BuildGermanItemTextsFactCheck = [] { ++Calls.wording; };
    hooks.ShowInterviewItem = [](std::int32_t t, std::int32_t i) { Calls.shownItems.emplace_back(t, i); };
    InterviewFormServices() = hooks;
    TestChoiceServices().PrepareTestChoice = [](std::int32_t) { ++Calls.testChoices; };
}

// Gives each test a first interview in slot 0 with empty release dates, offence and therapy form,
// and a catalogue in which every selected topic has items to walk through.
class TopicChoiceTest : public shelltest::ShellTest {
protected:
    TopicChoiceTest()
    {
        CriminalityOptionFlag = false;
        // Comes before the item counts are changed below, so that the fixture works on a freshly
        // built catalogue.
        InitCatalogue();
        ResetTopicChoiceModels();
        InterviewFormFace = {};
        TestChoiceServices() = {};
        ShortFormFlag = false;
        FactCheckModeFlag = false;
        GlmRatingModeFlag = false;
        InspectionModeFlag = false;
        // Empties the fields that PrepareTopicChoice branches on, in every slot from 0 to 26,
        // because the tests use different slots.
        for (int k = 0; k <= 26; ++k) {
            Befragung& record = Interviews[k];
            record.InterviewNumberText.clear();
            record.TherapyForm.clear();
            record.Delict.clear();
            FillAll(record.ExtraFields, std::string());
            FillAll(record.FactExtraFields, std::string());
        }
        InstallFakeInterviewForm();
        // A catalogue with a few items in every topic.
        for (int t = 1; t <= 29; ++t) {
            // Topics that already have items keep their real count; only empty ones get 6.
            if (TopicItemCounts[t] == 0) TopicItemCounts[t] = 6;
        }
        // Needed because the counts above were written directly into the global array.
        MarkCatalogueChanged();
        FillAll(ItemSelected, Byte{1});
        CurrentInterviewIndex = 0;
        OpenInterviewNumberText = "0";
        CurrentInterviewNumberText = "0";
        MultilingualCountryFlag = true;
        LanguageItemFlag = true;
    }
    ~TopicChoiceTest() override
    {
        InterviewFormServices() = {};
        TestChoiceServices() = {};
        CurrentInterviewIndex = MissingValue;
        // Builds the catalogue again, since the constructor and the tests have changed its global
        // tables.
        InitCatalogue();
    }

    static bool Box(const char* name) { return ThemenauswahlModel()[name].Checked; }
    // Looks at Checked only, so a hidden box that was still ticked would be listed too. The names
    // come in topic order.
    static std::vector<std::string> TickedBoxes()
    {
        std::vector<std::string> ticked;
        for (int t = 1; t <= 30; ++t) {
            const std::string box = TopicBoxOfTopic(t);
            if (!box.empty() && ThemenauswahlModel()[box].Checked) ticked.push_back(box);
        }
        return ticked;
    }
    // Sets the selection directly, for tests that start behind the dialog and do not go through
    // OK.
    static void ChooseOnly(std::initializer_list<int> topics)
    {
        for (int t = 1; t <= 30; ++t) TopicSelected[t] = 0;
        for (int t : topics) TopicSelected[t] = 1;
    }
};

TEST_F(TopicChoiceTest, FirstInterviewPresets)
{
    // Without this option the three criminality boxes would be unticked and the count below would
    // be 17.
    CriminalityOptionFlag = true;
    Befragung& record = Interviews[0];
    PrepareTopicChoice(record);
    // There are 22 topic boxes. Transition management and the résumé stay off, which leaves 20.
    EXPECT_EQ(TickedBoxes().size(), 20u);
    EXPECT_FALSE(Box("Thema_U"));
    EXPECT_FALSE(Box("Thema_L"));
    EXPECT_FALSE(ShortFormFlag);
    EXPECT_TRUE(TherapeutModel()["Thema_FS"].Checked);
    EXPECT_FALSE(TherapeutModel()["Katam_T"].Enabled);
    EXPECT_FALSE(InterviewFormFace.FarbampelVisible);

    // Released four months ago (today is 07.03.2026), then seven months ahead.
    const std::pair<const char*, const char*> releases[] = {{"2025", "11"}, {"2026", "10"}};
    // November 2025 is 4 months back and lies inside the limit of fewer than 7. October 2026 is
    // exactly 7 months ahead and just misses it.
    const bool expected[] = {true, false};
    for (int k = 0; k < 2; ++k) {
        // The fact fields are still empty here, so the preparation falls back to these client
        // fields.
        record.ExtraFields[12][1][3] = releases[k].first;
        record.ExtraFields[12][1][2] = releases[k].second;
        PrepareTopicChoice(record);
        EXPECT_EQ(Box("Thema_U"), expected[k]) << releases[k].first << "-" << releases[k].second;
    }
    // The therapist's checked date wins over the client's.
    record.FactExtraFields[12][1][3] = "2026";
    // The client fields still say October 2026, which alone would leave the box off. March 2026 is
    // 0 months away, so the tick shows that the fact fields were used.
    record.FactExtraFields[12][1][2] = "3";
    PrepareTopicChoice(record);
    EXPECT_TRUE(Box("Thema_U"));
}

// Uses one record for three preparations in a row, so it also checks that each therapy form
// overwrites what the one before has left in the models.
TEST_F(TopicChoiceTest, LaterInterviewsEndOfTherapyAndFollowUp)
{
    CriminalityOptionFlag = true;
    Befragung& record = Interviews[2];
    record.InterviewNumberText = "2";
    // This global text is what the preparation compares with "0"; the number stored in the record
    // does not decide the branch.
    OpenInterviewNumberText = "2";
    record.TherapyForm = "g";
    PrepareTopicChoice(record);
    EXPECT_FALSE(Box("Thema_KV"));
    EXPECT_FALSE(Box("Thema_L"));
    EXPECT_TRUE(Box("Thema_KA"));

    record.TherapyForm = "z";
    PrepareTopicChoice(record);
    // The interview number is still "2", so step 8 removes the prior convictions first and the end
    // of therapy ticks them again: 20 boxes once more.
    EXPECT_EQ(TickedBoxes().size(), 20u);
    EXPECT_TRUE(TherapeutModel()["Katam_T"].Checked);

    record.TherapyForm = "n";
    PrepareTopicChoice(record);
    // The ticks of the preceding "z" preparation must be gone as well.
    EXPECT_TRUE(TickedBoxes().empty());
    EXPECT_TRUE(TherapeutModel()["Katam_N"].Checked);
    EXPECT_FALSE(TherapeutModel()["FC_All"].Checked);
}

TEST_F(TopicChoiceTest, WithoutCriminalityOptionTheCriminalityTopicsGo)
{
    CriminalityOptionFlag = false;
    PrepareTopicChoice(Interviews[0]);
    for (const char* name : {"Thema_KA", "Thema_KV", "Thema_KL"}) {
        // Tick and visibility are checked separately, since OK goes by the tick and a hidden box
        // could still select its topic.
        EXPECT_FALSE(Box(name)) << name;
        EXPECT_FALSE(ThemenauswahlModel()[name].Visible) << name;
    }
    // Three rows of 24 are missing above, so 288 becomes 216; the next two boxes move by the same
    // 72.
    EXPECT_EQ(ThemenauswahlModel()["Thema_KH"].Top, 216);
    EXPECT_EQ(ThemenauswahlModel()["Thema_KE"].Top, 240);
    EXPECT_EQ(ThemenauswahlModel()["Thema_M"].Top, 264);
}

TEST_F(TopicChoiceTest, SexualOffenceAsksAllOfIntimacyInTheShortForm)
{
    Befragung& record = Interviews[0];
    record.Delict = "s";
    PrepareTopicChoice(record);
    // With another offence only items marked as fact-checkable, GLM or short form would get a 1,
    // so a full row shows that the offence rule applied.
    for (int i = 1; i <= TopicItemCounts[15]; ++i) EXPECT_EQ(ShortFormSelection[15][i], 1) << i;
    EXPECT_TRUE(TherapeutModel()["KV_SAS_F"].Checked);
    EXPECT_TRUE(TherapeutModel()["MSI"].Checked);
}

// Checks the reduction twice, once as part of starting the interview and once by calling it
// directly.
TEST_F(TopicChoiceTest, ShortFormAsksOnlyItsItems)
{
    ShortFormFlag = true;
    ChooseOnly({4});
    FillAll(ShortFormSelection, Byte{0});
    ShortFormSelection[4][3] = 1;
    StartInterviewAtFirstTopic();
    ASSERT_EQ(Calls.shownItems.size(), 1u);
    // Items 1 and 2 are dropped, so the walk through topic 4 opens at item 3.
    EXPECT_EQ(Calls.shownItems[0], std::make_pair(4, 3));
    EXPECT_EQ(ItemSelected[4][1], 0);
    EXPECT_EQ(ItemSelected[4][3], 1);
    EXPECT_EQ(ItemSelected[5][1], 1);   // topics not chosen keep their items

    // The first start has already cleared items, and the reduction does not restore them, so the
    // direct call needs a full table again.
    FillAll(ItemSelected, Byte{1});
    ChooseOnly({4});
    ApplyShortFormSelection();
    EXPECT_EQ(ItemSelected[4][2], 0);
    EXPECT_EQ(ItemSelected[4][3], 1);
}

TEST_F(TopicChoiceTest, OkStartsTheInterviewOrTheTests)
{
    PrepareTopicChoice(Interviews[0]);
    Interviews[0].FirstName = "Erika";
    Interviews[0].Surname = "Muster";
    Interviews[0].BirthDate = "15.03.1980";
    // Removes the presets, so that the one topic ticked next is the whole choice.
    ZuruecksetzenClick();
    // Written straight into the model, which is where the handlers read the ticks from.
    ThemenauswahlModel()["Thema_P"].Checked = true;
    ThemenauswahlModel()["Eingabe_Check"].Checked = false;
    Button_OKClick();
    EXPECT_EQ(TopicSelected[14], 1);
    EXPECT_EQ(TopicSelected[1], 0);
    EXPECT_FALSE(CompletenessCheckFlag);
    EXPECT_EQ(InterviewFormFace.Label_Name_geb, "Erika Muster, geb. 15.03.1980");
    EXPECT_FALSE(InterviewFormFace.ZurueckEnabled);
    ASSERT_EQ(Calls.shownItems.size(), 1u);
    // Only the topic is compared, because which item comes first depends on the catalogue.
    EXPECT_EQ(Calls.shownItems[0].first, 14);

    // Clears the record of the first OK, so the checks below see only the second one.
    Calls = {};
    ThemenauswahlModel()["Tests_und_Checks"].Checked = true;
    Button_OKClick();
    EXPECT_EQ(Calls.testChoices, 1);
    // Topic 14 is still ticked, yet no item is shown: the test branch does not start the interview
    // from here.
    EXPECT_TRUE(Calls.shownItems.empty());
}

TEST_F(TopicChoiceTest, ResetKeepsCompletenessAndClientMode)
{
    ThemenauswahlModel()["Eingabe_Check"].Checked = true;
    ThemenauswahlModel()["Einstellung_Klientenmodus"].Checked = true;
    // The box is set before the call, as the handler reads the new state from it.
    Einstellung_KlientenmodusClick();
    EXPECT_TRUE(ClientModeFlag);
    ThemenauswahlModel()["Kurzfassung_aktivieren"].Checked = true;
    Kurzfassung_aktivierenChange();
    EXPECT_TRUE(ShortFormFlag);
    ZuruecksetzenClick();
    EXPECT_TRUE(TickedBoxes().empty());
    EXPECT_FALSE(ShortFormFlag);
    EXPECT_TRUE(Box("Eingabe_Check"));
    EXPECT_TRUE(Box("Einstellung_Klientenmodus"));

    // Leaving client mode with a wrong code keeps it on.
    ui.QueuePassword("falsch");
    ThemenauswahlModel()["Einstellung_Klientenmodus"].Checked = false;
    Einstellung_KlientenmodusClick();
    EXPECT_TRUE(ClientModeFlag);
    EXPECT_TRUE(Box("Einstellung_Klientenmodus"));
    // Client mode was kept on by the refused attempt, so the global flag is cleared by hand for
    // the next test.
    ClientModeFlag = false;
}

// The box shows the flag whichever form changed it: the test choice
// switching client mode on, the record search or the main menu leaving it.
TEST_F(TopicChoiceTest, ClientModeBoxFollowsTheFlag)
{
    ASSERT_FALSE(Box("Einstellung_Klientenmodus"));
    ClientModeFlag = true;
    // Changing the flag alone leaves the box as it is; this call runs the registered targets,
    // among them the one that sets the box.
    ApplyClientModeLock();
    EXPECT_TRUE(Box("Einstellung_Klientenmodus"));
    ClientModeFlag = false;
    ApplyClientModeLock();
    EXPECT_FALSE(Box("Einstellung_Klientenmodus"));
    // The preparation of a new choice shows the flag too.
    ThemenauswahlModel()["Einstellung_Klientenmodus"].Checked = true;
    // The box was ticked by hand while the flag is off, so the preparation has to correct it from
    // the flag.
    PrepareTopicChoice(Interviews[0]);
    EXPECT_FALSE(Box("Einstellung_Klientenmodus"));
}

// The choice shows the record's completeness beside every topic and in its
// heading, and the therapist view beside its topics and in its heading.
TEST_F(TopicChoiceTest, CompletenessIsShownBesideTheTopics)
{
    Befragung& record = Interviews[0];
    // Zero is a real value and must appear as "(0%)" rather than leave the caption bare, which the
    // check on Thema_F relies on.
    FillAll(record.TopicCompleteness, 0);
    record.TopicCompleteness[1] = 40;
    record.TopicCompleteness[26] = 7;
    record.TopicCompleteness[21] = 55;
    record.TopicCompleteness[29] = 100;
    // The two headings use different figures: 12 goes to the topic choice and 61 to the therapist
    // view, so swapped values would be noticed.
    record.ClientCompleteness = 12;
    record.TherapistCompleteness = 61;
    PrepareTopicChoice(record);
    EXPECT_EQ(ThemenauswahlModel()["Thema_H"].Text, "H Kindheit und Herkunftsfamilie (40%)");
    EXPECT_EQ(ThemenauswahlModel()["Thema_L"].Text, "L Therapeutischer Lebenslauf (7%)");
    EXPECT_EQ(ThemenauswahlModel()["Thema_F"].Text, "F Freunde und soziales Umfeld (0%)");
    EXPECT_EQ(ThemenauswahlModel()["Label_Themenwahl"].Text, "Ausgewählte Themen für die Anamnese (12%):");
    // The caption has brackets of its own, and the percentage goes behind them in a second pair.
    EXPECT_EQ(TherapeutModel()["Thema_VF"].Text, "VF Behandlungsverlauf (Zwischenbilanz) (55%)");
    EXPECT_EQ(TherapeutModel()["Thema_FS"].Text, "FS Angaben zum Fall (100%)");
    EXPECT_EQ(TherapeutModel()["L_Therapeutensicht1"].Text, "Einschätzungen des Therapeuten (61%):");

    // After the next interview step the record has moved on: so do the captions.
    record.TopicCompleteness[1] = 45;
    record.ClientCompleteness = 13;
    PrepareTopicChoice(record);
    // Exact comparison also proves that the old "(40%)" was replaced and not left in front of the
    // new figure.
    EXPECT_EQ(ThemenauswahlModel()["Thema_H"].Text, "H Kindheit und Herkunftsfamilie (45%)");
    EXPECT_EQ(ThemenauswahlModel()["Label_Themenwahl"].Text, "Ausgewählte Themen für die Anamnese (13%):");
}

} // namespace
