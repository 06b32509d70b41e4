/*
 * Checks the rules of the test choice on the model alone, without a window. A typical test stores
 * an interview through Prepare, which ends in PrepareTestChoice, then clicks controls and compares
 * ticks, visibility and enabling with the battery it expects. ReadTestSelection turns the ticks
 * into TestChosen, which holds 1 or 0 under each test number. The model, the run flags and the
 * values in stand are shared state, so tests that prepare more than once reset the model in
 * between.
 */
#include "tests/test_choice.h"

#include <map>

#include "tests/tests_test_fixture.h"

namespace {

using teststest::TestsTest;

// Slots count from 0. Slot 0 is the first interview; the tests that pass 1, 2 or 3 get the rules
// for a later one.
class TestChoiceTest : public TestsTest {
protected:
    // The interview in slot n of a client with the given offence letter and
    // E01 value, prepared as the topic choice prepares it.
    void Prepare(std::int32_t slot, const std::string& delict, double children)
    {
        CurrentInterviewIndex = slot;
        Befragung& r = Interviews[slot];
        r.Delict = delict;
        for (std::int32_t t = 1; t <= 20; ++t) ResetRecordAnswers(t, r);
        stand.children = children;
        // Runs last because the preset depends on the offence letter, the slot and the number of
        // children set above.
        PrepareTestChoice(slot);
    }
    // Keeps the order of the names passed in, so an expected list must name its boxes in that same
    // order.
    static std::vector<std::string> TickedOf(std::initializer_list<const char*> names)
    {
        std::vector<std::string> ticked;
        for (const char* name : names)
            if (Ticked(name)) ticked.emplace_back(name);
        return ticked;
    }
    // The three other-rating boxes must stay at the end, because the first test cuts them off by
    // position. Their order is not that of the test numbers: KV_SAS_F is test 12, PSY_F is 14 and
    // EFA_F is 13.
    static constexpr std::initializer_list<const char*> AllBoxes = {
        "KV_S",     "KV_S_1",   "KV_S_2", "KV_S_3", "KV_S_4",   "KV_S_5",   "KV_S_6",   "KV_S_Kind", "KV_S_Tat",
        "KV_SAS",   "KV_SAS_1", "KV_SAS_2", "KV_FAM", "KV_Fam_1", "KV_Fam_2", "KV_Fam_3", "KV_Fam_4", "KV_Fam_5",
        "EFA",      "PSY",      "SOC",    "SUCHT",  "SEM",      "STAXI",    "PID",      "KV_SAS_F",  "PSY_F",
        "EFA_F"};
};

TEST_F(TestChoiceTest, SexOffenderWithChildrenOpensWithTheFullBattery)
{
    Prepare(0, "s", 2);
    EXPECT_TRUE(Ticked("Bat_S_M"));
    EXPECT_FALSE(Ticked("Bat_S_O"));
    const std::vector<std::string> all(AllBoxes.begin(), AllBoxes.end() - 3);   // every self-rating box
    EXPECT_EQ(TickedOf(AllBoxes), all);
    EXPECT_FALSE(Box("P_Therapeut").Enabled);
    EXPECT_TRUE(Box("P_Klient").Enabled);
    // Tests 12 to 14 are the other ratings, which a client battery leaves out, so 15 follows 11
    // directly in the chosen list.
    for (std::int32_t t : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15}) EXPECT_EQ(TestChosen[t], 1) << t;
    for (std::int32_t t : {12, 13, 14, 16, 17, 18, 19, 20}) EXPECT_EQ(TestChosen[t], 0) << t;
}

TEST_F(TestChoiceTest, BatteryFollowsOffenceAndChildren)
{
    struct Case {
        const char* delict;
        double children;
        const char* battery;
    };
    // The letter "s" alone leads to a Bat_S battery; "g", "n" and an empty letter all lead to
    // Bat_A. A missing number of children counts like 0 and gives the battery ending in O.
    for (const Case& c : {Case{"s", 0, "Bat_S_O"}, Case{"s", MissingValue, "Bat_S_O"}, Case{"g", 1, "Bat_A_M"},
                          Case{"n", 0, "Bat_A_O"}, Case{"", MissingValue, "Bat_A_O"}}) {
        // Without the reset, ticks from the previous case could satisfy the checks of this one.
        ResetTestChoiceModel();
        Prepare(0, c.delict, c.children);
        EXPECT_TRUE(Ticked(c.battery)) << c.delict << " " << c.children;
        // The expectations are read from the battery's name. For "Bat_A_M" there is no "_S_" and
        // the last letter is M, so KV_SAS must be off while KV_FAM, EFA and KV_S_Kind are on.
        const bool sexual = std::string(c.battery).find("_S_") != std::string::npos;
        const bool children = std::string(c.battery).back() == 'M';
        EXPECT_EQ(Ticked("KV_SAS"), sexual) << c.battery;
        EXPECT_EQ(Ticked("KV_FAM"), children) << c.battery;
        EXPECT_EQ(Ticked("EFA"), children) << c.battery;
        EXPECT_EQ(Ticked("KV_S_Kind"), sexual || children) << c.battery;
    }
}

TEST_F(TestChoiceTest, PresetOfAnAlreadyTickedBatteryIsAppliedAgain)
{
    // Set directly, so no rule runs. The preparation then finds its radio button already ticked,
    // and a preset tied only to a change of that tick would leave the other boxes empty.
    Box("Bat_S_M").Checked = true;   // left from an earlier client, with nothing ticked
    Prepare(0, "s", 2);
    EXPECT_TRUE(Ticked("KV_SAS"));
    EXPECT_TRUE(Ticked("KV_Fam_5"));
}

TEST_F(TestChoiceTest, LaterInterviewAsksOnlyThePresentSexualityAndDropsSuchtByTheRating)
{
    struct Case {
        double rating;
        bool sucht;
    };
    // The limit lies at 4: 3.9 still drops SUCHT and 4 keeps it. A missing rating keeps it too, so
    // only a known low rating removes the test.
    for (const Case& c : {Case{2, false}, Case{3.9, false}, Case{4, true}, Case{MissingValue, true}}) {
        ResetTestChoiceModel();
        stand.substanceRating = c.rating;
        Prepare(3, "s", 2);
        EXPECT_TRUE(LaterInterviewFlag);
        EXPECT_TRUE(Ticked("KV_SAS"));
        EXPECT_FALSE(Ticked("KV_SAS_1"));
        EXPECT_TRUE(Ticked("KV_SAS_2"));
        EXPECT_EQ(Ticked("SUCHT"), c.sucht) << c.rating;
    }
    // The first interview keeps SUCHT whatever the rating.
    ResetTestChoiceModel();
    stand.substanceRating = 1;
    Prepare(0, "s", 2);
    EXPECT_TRUE(Ticked("SUCHT"));
    EXPECT_TRUE(Ticked("KV_SAS_1"));
}

TEST_F(TestChoiceTest, WithoutTheOffenderOptionItsBatteriesAndTestsAreHiddenAndNeverChosen)
{
    stand.criminalityOption = false;
    CriminalityOptionFlag = false;
    Prepare(0, "s", 2);
    for (const char* name : {"Bat_S_O", "Bat_S_M", "KV_S_Tat", "SEM"}) {
        EXPECT_FALSE(Box(name).Visible) << name;
        EXPECT_FALSE(Ticked(name)) << name;
    }
    // Writing Checked skips the click rules, so only ReadTestSelection is left to stop the hidden
    // test 3. Test 1 staying at 1 shows that the reading drops this one test and not the whole
    // selection.
    Box("KV_S_Tat").Checked = true;   // ticked behind the rules' back
    ReadTestSelection();
    EXPECT_EQ(TestChosen[3], 0);
    EXPECT_EQ(TestChosen[1], 1);

    // The flag alone changes no control; UpdateTestBatteryControls has to run before the four
    // boxes show again.
    CriminalityOptionFlag = true;
    UpdateTestBatteryControls();
    for (const char* name : {"Bat_S_O", "Bat_S_M", "KV_S_Tat", "SEM"}) EXPECT_TRUE(Box(name).Visible) << name;
}

TEST_F(TestChoiceTest, ScreeningKeepsThreeConflictSituationsAndDropsTheLongTests)
{
    Prepare(0, "s", 2);
    Click("Screening");
    EXPECT_TRUE(ScreeningFlag);
    EXPECT_EQ(TickedOf({"KV_S_1", "KV_S_2", "KV_S_3", "KV_S_4", "KV_S_5", "KV_S_6"}),
              (std::vector<std::string>{"KV_S_2", "KV_S_5", "KV_S_6"}));
    for (const char* name : {"KV_S_Kind", "KV_S_Tat", "KV_FAM", "KV_Fam_1", "EFA"}) EXPECT_FALSE(Ticked(name)) << name;
    EXPECT_TRUE(Ticked("KV_SAS"));

    // Unticking brings the battery's full preset back, including boxes that the screening had
    // cleared.
    Click("Screening", false);
    EXPECT_FALSE(ScreeningFlag);
    EXPECT_TRUE(Ticked("KV_S_1"));
    EXPECT_TRUE(Ticked("KV_FAM"));
}

TEST_F(TestChoiceTest, StartButtonsFollowTheAnswersOfTheChosenTests)
{
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below cannot capture anything and reach the
        // interview through Record().
        void (*fill)();
        bool neu, anzeigen, fortsetzen;
    };
    const Case cases[] = {
        {"no answer", [] {}, true, false, false},
        {"some answers", [] { Record().TestAnswers[7][1][1][1] = 2; }, false, true, true},
        {"all complete",
         [] {
             for (std::int32_t t : {7, 8}) FillTest(t, 1);
         },
         false, true, false},
        {"answers only in a test not chosen", [] { FillTest(9, 0); }, true, false, false},
    };
    // Only answers in chosen tests count. With 7 and 8 chosen, a single answer in 7 turns
    // Neu_Anlegen off and the other two on; filling both tests turns Fortsetzen off again; a
    // filled test 9 counts as no answer at all.
    for (const Case& c : cases) {
        // The cases share one record, so the answers of the previous case have to go first.
        for (std::int32_t t = 1; t <= 20; ++t) ResetRecordAnswers(t, Record());
        c.fill();
        ChooseOnly({7, 8});
        UpdateTestChoiceButtons(Record());
        EXPECT_EQ(Box("Neu_Anlegen").Enabled, c.neu) << c.what;
        EXPECT_EQ(Box("Anzeigen").Enabled, c.anzeigen) << c.what;
        EXPECT_EQ(Box("Fortsetzen").Enabled, c.fortsetzen) << c.what;
    }
}

TEST_F(TestChoiceTest, StartingWithoutATestShowsTheMessageAndChangesNothing)
{
    Prepare(0, "s", 2);
    Click("Bat_zurueck");
    for (std::int32_t t = 1; t <= 15; ++t) EXPECT_FALSE(Ticked(TestBoxOfTest(t))) << t;
    // Records tick and enabling of every control after the reset, so that the comparison at the
    // end also catches side effects on controls the loop never names.
    std::map<std::string, std::pair<bool, bool>> before;
    for (const std::string& name : TestauswahlModel().Names()) before[name] = {Box(name).Checked, Box(name).Enabled};
    for (const char* button : {"Fortsetzen", "Neu_Anlegen", "Anzeigen"}) {
        // Emptied for each button, so the single message expected below must come from this very
        // click.
        ui.Clear();
        stand.calls.clear();
        TestChoiceClick(button);
        EXPECT_EQ(ui.messages, std::vector<std::string>{"Kein Test gewählt!"}) << button;
        EXPECT_TRUE(stand.calls.empty()) << button;
        EXPECT_FALSE(TestChoiceCloseRequested);
    }
    for (const std::string& name : TestauswahlModel().Names())
        EXPECT_EQ((std::pair{Box(name).Checked, Box(name).Enabled}), before[name]) << name;
}

TEST_F(TestChoiceTest, RadioButtonLosingItsTickReportsFirst)
{
    Prepare(0, "s", 2);
    ASSERT_TRUE(Ticked("Bat_S_M"));
    Click("Bat_A_O");   // Bat_S_M's preset runs first, then the general one
    EXPECT_TRUE(Ticked("Bat_A_O"));
    EXPECT_FALSE(Ticked("Bat_S_M"));
    // KV_SAS and KV_FAM belong to the preset of Bat_S_M. They can only be off here if the preset
    // of Bat_A_O ran second; the opposite order would leave them ticked.
    EXPECT_EQ(TickedOf({"KV_S_Kind", "KV_SAS", "KV_FAM", "EFA"}), std::vector<std::string>{});
    EXPECT_TRUE(Ticked("KV_S"));
    EXPECT_TRUE(Ticked("PID"));
}

TEST_F(TestChoiceTest, OtherRatingBatteryAndBackToAClientBattery)
{
    Prepare(1, "g", 1);
    Click("Bat_Fremd");
    EXPECT_FALSE(Box("Screening").Visible);
    EXPECT_FALSE(Box("P_Klient").Enabled);
    EXPECT_TRUE(Box("P_Therapeut").Enabled);
    EXPECT_EQ(TickedOf(AllBoxes), (std::vector<std::string>{"KV_SAS_F", "PSY_F", "EFA_F"}));
    EXPECT_FALSE(Ticked("KV_SAS_F_1"));   // a later interview
    EXPECT_TRUE(Ticked("KV_SAS_F_2"));

    // The battery with children gives the client panel back.
    Click("Bat_A_M");
    EXPECT_TRUE(Box("P_Klient").Enabled);
    EXPECT_FALSE(Box("P_Therapeut").Enabled);
    EXPECT_TRUE(Ticked("KV_FAM"));
    EXPECT_FALSE(Ticked("KV_SAS_F"));

    // The reset differs from choosing a battery: it clears tests 1 to 15 with their sub-boxes and
    // leaves both panels enabled, so either side can be ticked by hand.
    Click("Bat_zurueck");
    for (std::int32_t t = 1; t <= 15; ++t) EXPECT_FALSE(Ticked(TestBoxOfTest(t))) << t;
    EXPECT_FALSE(Ticked("KV_S_1"));
    EXPECT_FALSE(Ticked("KV_Fam_1"));
    EXPECT_TRUE(Box("P_Klient").Enabled);
    EXPECT_TRUE(Box("P_Therapeut").Enabled);
}

TEST_F(TestChoiceTest, TherapistsOtherRatingRunTicksWhatTheTherapistViewTicks)
{
    // Must be set before Prepare, because the preparation itself picks the other-rating battery
    // from it.
    OtherRatingRunFlag = true;
    stand.therapistKvSas = true;
    stand.therapistEfa = true;
    Prepare(2, "s", 2);
    EXPECT_TRUE(Ticked("Bat_Fremd"));
    EXPECT_FALSE(Box("Screening").Visible);
    EXPECT_FALSE(Ticked("Screening"));
    for (const char* battery : {"Bat_A_O", "Bat_A_M", "Bat_S_O", "Bat_S_M", "P_Klient"})
        EXPECT_FALSE(Box(battery).Enabled) << battery;
    EXPECT_TRUE(Box("P_Therapeut").Enabled);
    EXPECT_EQ(TickedOf(AllBoxes), (std::vector<std::string>{"KV_SAS_F", "EFA_F"}));
    EXPECT_FALSE(Ticked("KV_SAS_F_1"));
    EXPECT_TRUE(Ticked("KV_SAS_F_2"));
    // KV_SAS_F gives test 12 and EFA_F test 13; PSY_F, test 14, was not ticked in the therapist
    // view and stays 0.
    for (std::int32_t t = 1; t <= 20; ++t) EXPECT_EQ(TestChosen[t], t == 12 || t == 13 ? 1 : 0) << t;

    // Without a therapist view nothing is ticked.
    TestChoiceServices().TherapistViewBoxTicked = nullptr;
    // With the entry gone, ticks kept from the first half would hide whether the preparation copes
    // with its absence.
    ResetTestChoiceModel();
    Prepare(2, "s", 2);
    EXPECT_EQ(TickedOf(AllBoxes), std::vector<std::string>{});
}

TEST_F(TestChoiceTest, ClientModeNeverChoosesTheOtherRatingTests)
{
    Prepare(0, "s", 2);
    Click("Bat_Fremd");
    ASSERT_TRUE(Ticked("KV_SAS_F"));
    Click("Einstellung_Klientenmodus");
    EXPECT_TRUE(ClientModeFlag);
    for (const char* name : {"KV_SAS_F", "PSY_F", "EFA_F", "KV_SAS_F_1", "KV_SAS_F_2", "Bat_Fremd", "Bat_zurueck"}) {
        EXPECT_FALSE(Ticked(name)) << name;
        EXPECT_FALSE(Box(name).Enabled) << name;
    }
    Box("PSY_F").Checked = true;   // ticked behind the rules' back
    // In client mode the reading also takes the tick off the box, besides leaving test 14
    // unchosen.
    ReadTestSelection();
    EXPECT_EQ(TestChosen[14], 0);
    EXPECT_FALSE(Ticked("PSY_F"));

    // Leaving needs the usage password; a wrong one keeps client mode.
    ui.QueuePassword("falsch");
    // The click has already taken the tick away when the password is refused, so the rule must put
    // it back along with keeping the flag and the lock.
    Click("Einstellung_Klientenmodus", false);
    EXPECT_TRUE(ClientModeFlag);
    EXPECT_TRUE(Ticked("Einstellung_Klientenmodus"));
    EXPECT_FALSE(Box("PSY_F").Enabled);
}

TEST_F(TestChoiceTest, CompletionCaptionsGoOntoTheControlsOfTheirNames)
{
    stand.children = 2;
    FillTest(7, 2);
    // The value 0 is a real answer. Test 8 has 12 items, so one answered item is 1/12, about 8.3,
    // shown as 8%.
    Record().TestAnswers[8][1][1][1] = 0;
    PrepareTestChoice(0);
    EXPECT_EQ(Box("PSY").Text, TestTitles[7] + " (100%)");
    EXPECT_EQ(Box("SOC").Text, TestTitles[8] + " (8%)");
    EXPECT_EQ(Box("KV_S").Text, "Konfliktverhalten im Alltag (0%)");
    // rfind with start position 0 matches only at the beginning, so this tests the prefix and
    // leaves the overall percentage open.
    EXPECT_EQ(Box("L_all").Text.rfind("Bearbeitete Tests und Checklisten (", 0), 0u);
    EXPECT_EQ(Box("L_FB_Therapeut").Text, "- Fremdbeurteilung (durch Therapeuten oder Angehörige) (0%):");
}

TEST_F(TestChoiceTest, RightClickHelpShowsTheEntriesOfTheTestsTopic)
{
    const std::pair<const char*, int> cases[] = {{"L_all", 1},          {"Label2", 2},        {"L_FB_Therapeut", 3},
                                                 {"L_SB_Klient_1", 3},  {"L_SB_Klient_2", 3}, {"Screening", 4},
                                                 {"Einstellung_Klientenmodus", 5}};
    for (const auto& [control, entry] : cases) {
        EXPECT_EQ(TestChoiceContextHelp(control), HelpTable[4][entry]) << control;
        // Keeps the comparison above from passing on two empty texts.
        EXPECT_FALSE(HelpTable[4][entry].empty());
    }
    EXPECT_EQ(TestChoiceContextHelp("KV_S"), "");
}

} // namespace
