/*
 * Drives the step functions of the interview directly against the form's state, the record and a
 * recorder of service calls, without clicking a widget. A test narrows the chosen items or sets
 * the mode flags, shows an item, enters an answer and then calls the handler of a button or label.
 * What counts afterwards is the position in CurrentTopic and CurrentItem, the stored answers, the
 * messages and the order of the recorded calls. The position, the flags and the selections are
 * shared state, so they have to be set before the step that reads them.
 */
#include "interview/interview_flow.h"

#include "casedata/model/run_state.h"
#include "interview/interview_test_fixture.h"
#include "interview/item_store.h"

namespace interviewtest {
namespace {

class InterviewFlowTest : public InterviewTest {
protected:
    // Answers items 2.1 and 2.4 and leaves 2.2, 2.3, 2.5 .. 2.7 out.
    void ChooseOnly(std::initializer_list<std::pair<std::int32_t, std::int32_t>> keep)
    {
        // Leaves out all test items first and then lets the kept ones back in, so the tests need
        // not know how many items the fixture has. InitCatalogue comes last, when the set is
        // final. With {2, 1} and {2, 4} kept, the step after 2.1 is 2.4.
        for (const TestItem& d : TestItems()) DisabledItems.insert({d.Topic, d.Item});
        for (const auto& k : keep) DisabledItems.erase(k);
        InitCatalogue();
    }
};

TEST_F(InterviewFlowTest, RejectedStepWritesNothingAndAcceptedStepMovesOn)
{
    ChooseOnly({{2, 1}, {2, 4}});
    Show(2, 1);
    OKClick();   // nothing chosen: incomplete
    EXPECT_EQ(recorder.writes, 0);
    EXPECT_EQ(CurrentItem, 1);
    EXPECT_EQ(Form().L_Frage.Color, ColorRed);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Bitte ergänzen Sie fehlende Angaben!"});

    // The index of the option is what gets stored, as text: option 1 becomes the answer "1". The
    // extra field is filled as well, because a choice without what belongs to it would not have to
    // pass.
    CheckSingleChoice(1);
    Form().Zusatz[1].Text = "12";
    OKClick();
    EXPECT_EQ(recorder.writes, 1);
    EXPECT_EQ(CurrentTopic, 2);
    EXPECT_EQ(CurrentItem, 4);
    EXPECT_EQ(Form().Caption, "ZELVARION Anamnese: " + TopicNames[2]);
    EXPECT_TRUE(Form().Zurueck.Enabled);
    EXPECT_EQ(Record0().Answers[2][1], "1");
    EXPECT_EQ(Record0().ExtraFields[2][1][1], "12");
}

TEST_F(InterviewFlowTest, EndOfTheInterviewRunsOnceAndWritesOnceMore)
{
    // With 2.4 as the one item left there is no next item, so a single accepted step reaches the
    // end of the interview.
    ChooseOnly({{2, 4}});
    Show(2, 4);
    Form().Mehrfach[2].Checked = true;
    // Drops what showing the item may have recorded, so that the list below starts with the step
    // itself.
    recorder.calls.clear();
    OKClick();
    // The order matters: the answer is written before anything is evaluated, completeness runs
    // before and after the test results, and the second write comes after all of these have run.
    // The refresh comes last.
    const std::vector<std::string> expected = {"write",      "completeness", "testmeans", "testlabels",
                                               "completeness", "factstats",  "write",     "refresh"};
    EXPECT_EQ(recorder.calls, expected);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Vielen Dank für Ihre Angaben!"});
    EXPECT_TRUE(Form().CloseRequested);
    // A second "Weiter" on the finished form must do nothing: the two writes are those of the
    // first click, and the thanks are not repeated.
    OKClick();
    EXPECT_EQ(recorder.writes, 2);
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(InterviewFlowTest, FailedWriteKeepsTheClientOnTheItem)
{
    ChooseOnly({{2, 1}, {2, 4}});
    recorder.writeSucceeds = false;
    Show(2, 1);
    // The entry is complete, so the failed write alone can hold the form on 2.1.
    CheckSingleChoice(0);
    Form().Zusatz[1].Text = "3";
    OKClick();
    EXPECT_EQ(CurrentItem, 1);
    EXPECT_FALSE(Form().CloseRequested);

    // At the end: no thanks and no close while the file is not written.
    Show(2, 4);
    Form().Mehrfach[1].Checked = true;
    OKClick();
    // Writing works again from here, but the two checks below still see the result of the failed
    // step, since no click lies between. The next OKClick finishes with the answer already given.
    recorder.writeSucceeds = true;
    EXPECT_FALSE(Form().CloseRequested);
    EXPECT_TRUE(ui.messages.empty());
    OKClick();
    EXPECT_TRUE(Form().CloseRequested);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Vielen Dank für Ihre Angaben!"});
}

TEST_F(InterviewFlowTest, BeginningReachedKeepsThePositionOnTheShownItem)
{
    // 2.3 is the first item left, so "Zurück" finds nothing before it.
    ChooseOnly({{2, 3}, {2, 4}});
    Show(2, 3);
    Form().Antwort_offen.Text = "20";
    Record0().Answers[2][3] = "20";
    ZurueckClick();
    EXPECT_EQ(ui.messages.back(), "Anfang erreicht, keine weiteren Themen gewählt!");
    EXPECT_EQ(CurrentTopic, 2);
    EXPECT_EQ(CurrentItem, 3);
    EXPECT_FALSE(Form().Zurueck.Enabled);
    // The next step stores into the shown item, not into item 0.
    Form().Antwort_offen.Text = "21";
    Record0().Answers[2][3] = "21";
    OKClick();
    EXPECT_EQ(CurrentItem, 4);
    EXPECT_EQ(Record0().Answers[2][3], "21");
}

// "Zurück" gives the caption the prefix "Weiter" gives it: the program's name
// and the mode stay in the caption whichever way the step goes.
TEST_F(InterviewFlowTest, CaptionAfterBackCarriesThePrefixAsAfterWeiter)
{
    for (const bool inspection : {false, true}) {
        SCOPED_TRACE(inspection ? "Inspektion" : "Befragung");
        InspectionModeFlag = inspection;
        ChooseOnly({{2, 1}, {2, 3}});
        Record0().Answers[2][3] = "5";
        Show(2, 3);
        Form().Antwort_offen.Text = "5";
        ZurueckClick();
        EXPECT_EQ(CurrentItem, 1);
        EXPECT_EQ(Form().Caption,
                  (inspection ? "ZELVARION Anamnese-Inspektion: " : "ZELVARION Anamnese: ") + TopicNames[2]);
    }
    // The last pass leaves the global flag true, so it is cleared after the loop.
    InspectionModeFlag = false;
}

TEST_F(InterviewFlowTest, CancelKeepsTheShownItemOut)
{
    Show(2, 1);
    CheckSingleChoice(2);
    AbbrechenClick();
    EXPECT_EQ(Record0().Answers[2][1], "");
    EXPECT_EQ(recorder.writes, 0);
    EXPECT_TRUE(Form().CloseRequested);
    // Cancelling still renews completeness, statistics and the caller's view, but unlike the end
    // of the interview it writes nothing and evaluates no tests.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"completeness", "factstats", "refresh"}));
}

TEST_F(InterviewFlowTest, TopicLabelsJumpOnlyInInspection)
{
    Show(2, 1);
    ThemaClick(6);
    EXPECT_EQ(CurrentTopic, 2);
    InspectionModeFlag = true;
    // The same click that was ignored above now jumps. It lands on item 2 of the topic, so a jump
    // must not assume that a topic starts at item 1.
    ThemaClick(6);
    EXPECT_EQ(CurrentTopic, 6);
    EXPECT_EQ(CurrentItem, 2);
    EXPECT_EQ(Form().Caption, "ZELVARION Anamnese: " + TopicNames[6]);

    // In the fact check a label outside its topics still jumps, but the message announces the
    // change of mode first.
    FactCheckModeFlag = true;
    ThemaClick(24);
    EXPECT_EQ(ui.messages.back(), "Bei diesen Themen sind Fehlercheck und GLM-Einschätzung nicht vorgesehen - Sie "
                                  "wechseln hiermit zur Anamneseinspektion!");
    EXPECT_EQ(CurrentTopic, 24);
}

TEST_F(InterviewFlowTest, LeavingTheFactCheckStartConfirmsOpenChecks)
{
    FactCheckModeFlag = true;
    TopicSelected[6] = 1;
    Record0().Answers[6][2] = "900";          // fact-checkable, answered, not checked
    Record0().Answers[2][7] = "1";            // fact-checkable and already corrected
    Record0().FactValues[2][7] = "2";
    CompletenessCheckFlag = false;
    TopicSelected[28] = 1;
    Show(28, 1);
    CheckSingleChoice(0);
    CheckAlternative(1);
    OKClick();
    // 6.2 has an answer but no verdict, so leaving the start item rates it 1. 2.7 already holds
    // the corrected value "2" beside the answer "1" and keeps the rating 0. The confirmed item is
    // also deselected, which is why the search passes it by.
    EXPECT_EQ(Record0().FactRatings[6][2], 1);
    EXPECT_EQ(Record0().FactRatings[2][7], 0);
    EXPECT_FALSE(Form().Vorgabe_Entscheidung.Visible);
    EXPECT_EQ(ItemSelected[6][2], 0);
    // The search goes on at topic 1 with the items that stay selected.
    EXPECT_EQ(CurrentTopic, 2);
    EXPECT_EQ(CurrentItem, 1);
}

TEST_F(InterviewFlowTest, FactCheckOfCriminalityGoesOnAtTopicEight)
{
    FactCheckModeFlag = true;
    CompletenessCheckFlag = false;
    InterviewServices().FactCheckCriminalityTicked = [] { return true; };
    TopicSelected[8] = 1;
    TopicSelected[28] = 1;
    Show(28, 1);
    CheckSingleChoice(0);
    CheckAlternative(0);
    OKClick();
    // With the criminality box ticked and alternative 0 chosen, the step goes to topic 8 instead
    // of starting again at topic 1 as in the test above.
    EXPECT_EQ(CurrentTopic, 8);
    EXPECT_EQ(CurrentItem, 4);

    // "ja" makes the checked answer the client's answer when the step is
    // written.
    Record0().Answers[8][4] = "1";
    Show(8, 4);
    CheckFactRating(1);
    CheckSingleChoice(0);
    OKClick();
    EXPECT_EQ(Record0().FactRatings[8][4], 1);
    EXPECT_EQ(Record0().FactValues[8][4], "0");
    EXPECT_EQ(Record0().Answers[8][4], "0");
    EXPECT_TRUE(Form().CloseRequested);
}

TEST_F(InterviewFlowTest, LanguagesNotYetAvailableSayItAndKeepGerman)
{
    Show(2, 1);
    L_SpracheClick();
    EXPECT_TRUE(Form().SprachauswahlVisible);
    SprachauswahlClick(4);
    EXPECT_FALSE(Form().SprachauswahlVisible);
    EXPECT_EQ(Form().L_Sprache.Caption, "POR");
    // An ASSERT and not an EXPECT, because back() on an empty vector is undefined.
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back(), "Noch nicht implementiert!");
    EXPECT_EQ(Form().OK.Caption, "Weiter");
    // Index 5 changes the font of the question and of the options. Going back to index 0 has to
    // restore the interview font as well as the code "DEU".
    SprachauswahlClick(5);
    EXPECT_EQ(Form().L_Frage.FontName, FontCyrillic);
    EXPECT_EQ(Form().Einfach[0].FontName, FontCyrillic);
    SprachauswahlClick(0);
    EXPECT_EQ(Form().L_Sprache.Caption, "DEU");
    EXPECT_EQ(Form().L_Frage.FontName, FontInterview);
}

} // namespace
} // namespace interviewtest
