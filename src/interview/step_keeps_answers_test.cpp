// A step or a key press changes nothing the client did not choose: a step
// the checks refuse leaves the record as it was, an answer passed on the
// way through the options leaves nothing in the supplements, what was typed
// for an answer comes back with it, and the supplements on the form are
// what a step stores.
#include <string>
#include <vector>

#include "casedata/model/run_state.h"
#include "interview/interview_flow.h"
#include "interview/interview_form_links.h"
#include "interview/interview_services.h"
#include "interview/item_display.h"
#include "interview/wording_test_fixture.h"

namespace wordingtest {
namespace {

class StepKeepsAnswersTest : public WordingTest {
protected:
    StepKeepsAnswersTest()
    {
        saved = InterviewServices();
        InterviewHooks& h = InterviewServices();
        h.WriteInterviewFile = [](Befragung& r) {
            written.push_back(r.Answers[kH][2] + "|" + r.Answers[kH][17] + "|" + r.Answers[kH][18] + "|" +
                              r.Answers[kH][19]);
            return writeSucceeds;
        };
        h.ComputeRecordCompleteness = [](Befragung&) {};
        h.ComputeFactCheckStats = [](Befragung&) {};
        h.RefreshCaseStatus = [](Befragung&) {};
        written.clear();
        writeSucceeds = true;
        CompletenessCheckFlag = true;
    }
    ~StepKeepsAnswersTest() override
    {
        InterviewServices() = saved;
        CompletenessCheckFlag = false;
        FactCheckModeFlag = false;
        Anam_EingabeModel().CloseRequested = false;
    }

    static void ShowItem(std::int32_t t, std::int32_t i)
    {
        CurrentTopic = t;
        CurrentItem = i;
        ShowInterviewItem(t, i);
    }
    // The client moves the tick to option k, as a click or an arrow key
    // does on the form.
    static void Choose(std::int32_t k)
    {
        CheckSingleChoice(k);
        Einfach_0Click();
        Einfach_0Change();
    }
    static std::string Shown(std::int32_t k) { return Anam_EingabeModel().Zusatz[k].Text; }
    // KA03 as the client answered it (option 3, four years) and as the fact
    // check corrected it (rating "nein", option 5, six years), after KA01 "5".
    void StoreKA03WithACorrection()
    {
        Answer(kKA, 1) = "5";
        Answer(kKA, 3) = "3";
        Extra(kKA, 3, 1) = "4";
        Record().FactRatings[kKA][3] = -1;
        Record().FactValues[kKA][3] = "5";
        Record().FactExtraFields[kKA][3][1] = "6";
    }
    // The therapist's verdict in the rating view, as a click on the form
    // gives it (1 "ja", -1 "nein", 2 "weiß nicht").
    static void Verdict(std::int32_t rating)
    {
        CheckFactRating(rating);
        if (rating == -1) {
            Fakt_neinClick();
            return;
        }
        Einfach_0Change();
        Fakt_jaClick();
    }

    // The family of the client of the tests: the parents married, grown up
    // with the stepfather, the separation items answered.
    static void FamilyWithStepfather()
    {
        Answer(kH, 1) = "4";
        Answer(kH, 2) = " 2 4 8";
        Answer(kH, 17) = "7";
        Answer(kH, 18) = "2";
        Extra(kH, 18, 1) = "selten";
        Answer(kH, 19) = "0";
    }
    static void ExpectFamilyKept(const char* when)
    {
        EXPECT_EQ(Answer(kH, 2), " 2 4 8") << when;
        EXPECT_EQ(Answer(kH, 17), "7") << when;
        EXPECT_EQ(Answer(kH, 18), "2") << when;
        EXPECT_EQ(Extra(kH, 18, 1), "selten") << when;
        EXPECT_EQ(Answer(kH, 19), "0") << when;
        for (std::int32_t i = 17; i <= 19; ++i) EXPECT_TRUE(Selected(kH, i)) << when << ": H" << i;
    }

    static inline std::vector<std::string> written;
    static inline bool writeSucceeds = true;
    InterviewHooks saved;
};

TEST_F(StepKeepsAnswersTest, ARefusedStepAndCancelLeaveTheRecordAsTheLastAcceptedStep)
{
    FamilyWithStepfather();
    ShowItem(kH, 2);
    for (std::int32_t k = 0; k <= 9; ++k) Anam_EingabeModel().Mehrfach[k].Checked = false;
    Mehrfach_0Change();
    OKClick();
    EXPECT_EQ(ui.messages, (std::vector<std::string>{"Bitte ergänzen Sie fehlende Angaben!"}));
    EXPECT_EQ(CurrentItem, 2);
    EXPECT_TRUE(written.empty());
    ExpectFamilyKept("after the refusal");

    AbbrechenClick();
    ExpectFamilyKept("after Abbrechen");

    // A later run: one accepted step on another topic writes the record.
    Anam_EingabeModel().CloseRequested = false;
    ShowItem(kF, 1);
    Anam_EingabeModel().Zusatz[1].Text = "Vertrauen";
    OKClick();
    EXPECT_EQ(written, (std::vector<std::string>{" 2 4 8|7|2|0"}));
    ExpectFamilyKept("after the next step");
}

TEST_F(StepKeepsAnswersTest, AStepWhoseFileWasNotWrittenLeavesTheRecordAsItWas)
{
    FamilyWithStepfather();
    writeSucceeds = false;
    ShowItem(kH, 2);
    Anam_EingabeModel().Mehrfach[2].Checked = false;   // no stepfather: H17 to H19 would go
    Mehrfach_0Change();
    OKClick();
    EXPECT_EQ(written.size(), 1u);
    EXPECT_EQ(CurrentItem, 2);
    ExpectFamilyKept("after the failed write");
}

// Each case: the stored answer and supplements, the options the client
// passes, what the form then shows in supplement 1 and what "Weiter"
// stores there (the other supplements stay as stored).
TEST_F(StepKeepsAnswersTest, OptionsPassedOnTheWayLeaveTheTypedSupplementsAlone)
{
    struct Case {
        const char* name;
        std::int32_t topic, item;
        const char* answer;
        std::vector<std::string> typed;   // supplements 1, 2, ...
        std::vector<std::int32_t> passed;
        const char* shown;
    };
    const Case cases[] = {
        // Fixed term of four years, down past life to preventive detention.
        {"KA03 down", kKA, 3, "3", {"4"}, {4, 5}, "4"},
        {"KA04 down", kKA, 4, "3", {"4", "1"}, {4, 5}, "4"},
        // Acquittal stores zero years, and the form shows them.
        {"KA03 up to acquittal", kKA, 3, "3", {"4"}, {2, 1, 0}, "0"},
        // Limited supervision of one year, down to unlimited and up again.
        {"KE04 down and up", kKE, 4, "2", {"1"}, {3, 2}, "1"},
        // Four times a year, past "once" and back.
        {"Y01 up and down", kY, 1, "2", {"4", "2", "Krise", "30"}, {1, 2}, "4"},
        // What the client typed for "per week" comes back after "never".
        {"S01 per week, never, per week", kS, 1, "3", {"6", "16", "30"}, {0, 3}, "6"},
    };
    Answer(kKA, 1) = "5";
    Answer(kKH, 1) = "2";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answer(c.topic, c.item) = c.answer;
        for (std::size_t k = 0; k < c.typed.size(); ++k) Extra(c.topic, c.item, static_cast<std::int32_t>(k + 1)) = c.typed[k];
        ShowItem(c.topic, c.item);
        ASSERT_EQ(Shown(1), c.typed[0]);
        for (std::int32_t k : c.passed) Choose(k);
        EXPECT_EQ(Shown(1), c.shown);
        ui.messages.clear();
        OKClick();
        EXPECT_EQ(ui.messages, std::vector<std::string>{});
        EXPECT_EQ(Extra(c.topic, c.item, 1), c.shown);
        for (std::size_t k = 1; k < c.typed.size(); ++k)
            EXPECT_EQ(Extra(c.topic, c.item, static_cast<std::int32_t>(k + 1)), c.typed[k]) << "supplement " << k + 1;
        Answer(c.topic, c.item).clear();
        for (std::int32_t k = 1; k <= 8; ++k) Extra(c.topic, c.item, k).clear();
    }
}

// "Never" fills the amounts with zeros; "per week" after it shows them
// empty, as a step stores them, and not the zeros of "never".
TEST_F(StepKeepsAnswersTest, TheZerosOfNeverDoNotStayForAnotherAnswer)
{
    ShowItem(kS, 1);
    const std::vector<std::string> start = {Shown(1), Shown(2), Shown(3)};
    EXPECT_EQ(start, (std::vector<std::string>{"", "", "777"}));   // "Bis" is open by default
    Choose(0);
    for (std::int32_t k = 1; k <= 3; ++k) EXPECT_EQ(Shown(k), "0") << k;
    Choose(3);
    EXPECT_EQ((std::vector<std::string>{Shown(1), Shown(2), Shown(3)}), start);

    // Stored "never": its zeros are what the item starts from, and another
    // answer shows them gone, as the step will store them.
    Answer(kS, 2) = "0";
    for (std::int32_t k = 1; k <= 3; ++k) Extra(kS, 2, k) = "0";
    ShowItem(kS, 2);
    Choose(3);
    for (std::int32_t k = 1; k <= 3; ++k) EXPECT_EQ(Shown(k), "") << k;
}

// The fact check of a sentence of four years, corrected before to six
// years of preventive detention: "ja" takes the client's answer with the
// client's four years, the correction comes back with its answer after
// "nein", and "Weiter" on "ja" leaves the client's years as they were.
TEST_F(StepKeepsAnswersTest, JaInTheFactCheckTakesTheClientsSupplementsAndKeepsTheCorrection)
{
    TAnamEingabeState& f = Anam_EingabeModel();
    FactCheckModeFlag = true;
    StoreKA03WithACorrection();
    ShowItem(kKA, 3);
    ASSERT_TRUE(f.Einfach[5].Checked);
    ASSERT_EQ(Shown(1), "6");

    Verdict(1);
    EXPECT_TRUE(f.Einfach[3].Checked);
    EXPECT_EQ(Shown(1), "4");
    Verdict(-1);
    Choose(5);
    EXPECT_EQ(Shown(1), "6");
    Choose(3);
    EXPECT_EQ(Shown(1), "4");
    Choose(4);   // life: no years on the form
    Verdict(2);
    EXPECT_TRUE(f.Einfach[3].Checked);
    EXPECT_EQ(Shown(1), "4");
    Verdict(1);
    ui.messages.clear();
    OKClick();
    EXPECT_EQ(ui.messages, std::vector<std::string>{});
    EXPECT_EQ(Record().FactRatings[kKA][3], 1);
    EXPECT_EQ(Record().FactValues[kKA][3], "3");
    EXPECT_EQ(Record().FactExtraFields[kKA][3][1], "4");
    EXPECT_EQ(Answer(kKA, 3), "3");
    EXPECT_EQ(Extra(kKA, 3, 1), "4");
}

// A topic jump of the fact check after "ja" leaves the item without a step:
// the correction it held before is what the record holds.
TEST_F(StepKeepsAnswersTest, ATopicJumpAfterJaKeepsTheCorrection)
{
    const TInterviewFormHooks savedForm = InterviewFormServices();
    InterviewFormServices().ShowInterviewItem = &ShowInterviewItem;
    FactCheckModeFlag = InspectionModeFlag = true;
    StoreKA03WithACorrection();
    ShowItem(kKA, 3);
    Verdict(1);
    EXPECT_EQ(Record().FactValues[kKA][3], "3");
    JumpToTopic(kKA + 2);
    EXPECT_NE(CurrentTopic, kKA);
    EXPECT_EQ(Record().FactRatings[kKA][3], -1);
    EXPECT_EQ(Record().FactValues[kKA][3], "5");
    EXPECT_EQ(Record().FactExtraFields[kKA][3][1], "6");
    InspectionModeFlag = false;
    InterviewFormServices() = savedForm;
}

// The fact check's "never" of a beer item: its store fills the amounts with
// zeros, and the form shows them before "Weiter"; the amounts the client
// gave come back with the client's answer.
TEST_F(StepKeepsAnswersTest, TheFactCheckFormShowsTheZerosItsStoreWrites)
{
    FactCheckModeFlag = true;
    Answer(kS, 1) = "3";
    Extra(kS, 1, 1) = "6";
    Extra(kS, 1, 2) = "16";
    Extra(kS, 1, 3) = "30";
    ShowItem(kS, 1);
    Verdict(-1);
    Choose(0);
    const std::vector<std::string> never = {Shown(1), Shown(2), Shown(3)};
    EXPECT_EQ(never, (std::vector<std::string>{"0", "0", "0"}));
    Choose(3);
    EXPECT_EQ((std::vector<std::string>{Shown(1), Shown(2), Shown(3)}), (std::vector<std::string>{"6", "16", "30"}));
    Choose(0);
    ui.messages.clear();
    OKClick();
    EXPECT_EQ(ui.messages, std::vector<std::string>{});
    EXPECT_EQ(Record().FactValues[kS][1], "0");
    for (std::int32_t k = 1; k <= 3; ++k)
        EXPECT_EQ(Record().FactExtraFields[kS][1][k], never[static_cast<std::size_t>(k - 1)]) << k;
}

// A leisure entry without its hours is let go before the check; the fields
// the client filled show their values and are not marked missing, only the
// empty hours are.
TEST_F(StepKeepsAnswersTest, AFieldThatShowsAValueIsNotCalledMissing)
{
    TAnamEingabeState& f = Anam_EingabeModel();
    ShowItem(kZ, 1);
    Choose(2);
    OKClick();   // nothing typed: every field is missing
    for (std::int32_t k = 1; k <= 3; ++k) EXPECT_EQ(f.Zusatz[k].Color, ColorRed) << k;

    f.Zusatz[1].Text = "Fußball";
    f.Zusatz[2].Text = "20";
    ui.messages.clear();
    OKClick();
    EXPECT_EQ(ui.messages, (std::vector<std::string>{"Bitte ergänzen Sie fehlende Angaben!"}));
    EXPECT_EQ(CurrentItem, 1);
    EXPECT_EQ(f.L_Frage.Color, ColorRed);
    EXPECT_EQ(f.Zusatz[1].Color, ColorExtraField);
    EXPECT_EQ(f.Zusatz[2].Color, ColorExtraField);
    EXPECT_EQ(f.Zusatz[3].Color, ColorRed);

    f.Zusatz[3].Text = "2";
    ui.messages.clear();
    OKClick();
    EXPECT_EQ(ui.messages, std::vector<std::string>{});
    EXPECT_EQ(Answer(kZ, 1), "2");
    EXPECT_EQ(Extra(kZ, 1, 1), "Fußball");
    EXPECT_EQ(Extra(kZ, 1, 3), "2");
}

} // namespace
} // namespace wordingtest
