#include "interview/item_store.h"

#include "interview/answer_validators.h"
#include "interview/interview_test_fixture.h"

namespace interviewtest {
namespace {

class ItemStoreTest : public InterviewTest {};

TEST_F(ItemStoreTest, AnswerEncodingsOfTheResponseTypes)
{
    // Multiple choice: a blank before every ticked option, in option order.
    Show(2, 4);
    Form().Mehrfach[3].Checked = true;
    Form().Mehrfach[1].Checked = true;
    StoreClientAnswer(2, 4);
    EXPECT_EQ(Record0().Answers[2][4], " 1 3");
    Show(2, 4);
    for (auto& box : Form().Mehrfach) box.Checked = false;
    StoreClientAnswer(2, 4);
    EXPECT_EQ(Record0().Answers[2][4], "");

    // Single choice without a checked option keeps the earlier answer.
    Record0().Answers[2][1] = "2";
    Show(2, 1);
    CheckSingleChoice(-1);
    StoreClientAnswer(2, 1);
    EXPECT_EQ(Record0().Answers[2][1], "2");

    // Supplements only: the number of filled supplements.
    Show(2, 5);
    Form().Zusatz[1].Text = "Schule";
    Form().Zusatz[3].Text = "Freunde";
    StoreClientAnswer(2, 5);
    EXPECT_EQ(Record0().Answers[2][5], "2");
    EXPECT_EQ(Record0().ExtraFields[2][5][3], "Freunde");
}

TEST_F(ItemStoreTest, ZeroAnswerFillsBoundedSupplementsAndAnotherAnswerClearsThem)
{
    Show(2, 7);
    CheckSingleChoice(0);
    Form().Zusatz[3].Text = "keine";
    StoreClientAnswer(2, 7);
    const auto& extras = Record0().ExtraFields[2][7];
    EXPECT_EQ(extras[1], "0");
    EXPECT_EQ(extras[2], "0");
    EXPECT_EQ(extras[3], "keine");   // not bounded

    Show(2, 7);
    EXPECT_EQ(Form().Zusatz[1].Text, "0");
    CheckSingleChoice(1);
    StoreClientAnswer(2, 7);
    EXPECT_EQ(extras[1], "");
    EXPECT_EQ(extras[2], "");
    // A cleared bounded supplement holds no number: its edit turns red.
    EXPECT_EQ(Form().Zusatz[1].Color, ColorRed);

    // KA04 keeps its second supplement.
    TopicSelected[8] = 1;
    Record0().Answers[8][4] = "0";
    Show(8, 4);
    CheckSingleChoice(0);
    StoreClientAnswer(8, 4);
    EXPECT_EQ(Record0().ExtraFields[8][4][2], "0");
    Show(8, 4);
    CheckSingleChoice(1);
    StoreClientAnswer(8, 4);
    EXPECT_EQ(Record0().ExtraFields[8][4][1], "");
    EXPECT_EQ(Record0().ExtraFields[8][4][2], "0");
}

TEST_F(ItemStoreTest, BoundedSupplementThatIsNoNumberIsClearedAndBlocksTheStep)
{
    Show(2, 1);
    CheckSingleChoice(1);
    Form().Zusatz[1].Text = "abc";
    OKClick();
    EXPECT_EQ(Record0().Answers[2][1], "1");
    EXPECT_EQ(Record0().ExtraFields[2][1][1], "");
    EXPECT_EQ(Form().Zusatz[1].Color, ColorRed);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "Bitte ergänzen Sie fehlende Angaben!");
    EXPECT_EQ(recorder.writes, 0);
    EXPECT_EQ(CurrentItem, 1);
}

TEST_F(ItemStoreTest, IncomeSourcesMustReachTheTotal)
{
    struct Case {
        const char* total;
        const char* work;
        const char* other;
        bool completenessCheck;
        bool implausible;
    };
    const Case cases[] = {
        {"1500", "1000", "400", true, true},
        {"1500", "1000", "600", true, false},
        {"1500", "1000", "400", false, false},
        {"1500", "1000", "500", true, false},
    };
    TopicSelected[6] = 1;
    for (const Case& c : cases) {
        ui.Clear();
        CompletenessCheckFlag = c.completenessCheck;
        Record0().Answers[6][2] = c.total;
        Record0().ExtraFields[6][2][1] = c.work;
        Record0().ExtraFields[6][2][2] = c.other;
        CurrentTopic = 6;
        CurrentItem = 2;
        EXPECT_EQ(CheckItemPlausibility(Record0()), c.implausible) << c.other;
        if (c.implausible) {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0],
                      "Die Summe Ihrer Einkommensquellen beträgt nur 1400 Euro und ist geringer als Ihr "
                      "monatliches Gesamteinkommen von 1500! Bitte korrigieren Sie die Angaben!");
        } else {
            EXPECT_TRUE(ui.messages.empty());
        }
    }
}

TEST_F(ItemStoreTest, GoodLivesItemTakesOneBoxOrTwoNeighbours)
{
    struct Case {
        const char* answer;
        bool implausible;
    };
    const Case cases[] = {{"", false}, {" 2", false}, {" 0 1", false}, {" 2 3", false},
                          {" 0 2", true}, {" 0 1 2", true}, {" 1 3", true}};
    CurrentTopic = 2;
    CurrentItem = 4;
    for (const Case& c : cases) {
        ui.Clear();
        Record0().Answers[2][4] = c.answer;
        EXPECT_EQ(CheckItemPlausibility(Record0()), c.implausible) << c.answer;
        EXPECT_EQ(ui.messages.size(), c.implausible ? 1u : 0u);
        if (c.implausible) {
            EXPECT_EQ(ui.messages[0],
                      "Bei dieser Frage können Sie 1 Antwortfeld oder 2 benachbarte Antwortfelder markieren!");
        }
    }
}

TEST_F(ItemStoreTest, GoodLivesRuleBlocksAlsoWithoutCompletenessCheck)
{
    CompletenessCheckFlag = false;
    Show(2, 4);
    Form().Mehrfach[0].Checked = true;
    Form().Mehrfach[2].Checked = true;
    OKClick();
    EXPECT_EQ(CurrentItem, 4);
    EXPECT_EQ(recorder.writes, 0);
    Form().Mehrfach[2].Checked = false;
    Form().Mehrfach[1].Checked = true;
    OKClick();
    EXPECT_EQ(Record0().Answers[2][4], " 0 1");
    EXPECT_EQ(recorder.writes, 1);
    EXPECT_EQ(CurrentItem, 5);
}

TEST_F(ItemStoreTest, LeisureItemWithoutFurtherActivitiesStoresZero)
{
    TopicSelected[4] = 1;
    Show(4, 1);
    EXPECT_TRUE(Form().Vorgabe_Entscheidung.Visible);
    CheckAlternative(0);
    StoreClientAnswer(4, 1);
    EXPECT_TRUE(FirstChoiceFlag);
    CurrentTopic = 4;
    CurrentItem = 1;
    EXPECT_FALSE(CheckItemCompleteness(Record0()));
    const auto& extras = Record0().ExtraFields[4][1];
    EXPECT_EQ(Record0().Answers[4][1], "0");
    EXPECT_EQ(extras[1], "");
    EXPECT_EQ(extras[2], "0");
    EXPECT_EQ(extras[3], "0");
    EXPECT_FALSE(CheckSupplementRules(Record0()));
}

TEST_F(ItemStoreTest, RatingViewVerdicts)
{
    FactCheckModeFlag = true;
    CompletenessCheckFlag = false;
    Record0().Answers[2][1] = "1";
    Record0().ExtraFields[2][1][1] = "30";
    struct Case {
        std::int32_t verdict;
        std::int32_t corrected;    // option checked, -1 none
        const char* age;
        const char* message;       // nullptr: plausible
    };
    const Case cases[] = {
        {0, -1, "30", "Bitte bewerten Sie die Plausibilität der Antwort!"},
        {-1, 1, "30", "Kein Unterschied zur Antwort des Klienten! Bitte tragen Sie die korrekte Antwort ein!"},
        {-1, 1, "31", nullptr},
        {-1, 2, "30", nullptr},
        {2, -1, "30", nullptr},
        {1, 1, "30", nullptr},
    };
    for (const Case& c : cases) {
        ui.Clear();
        Record0().FactRatings[2][1] = 0;
        Record0().FactValues[2][1].clear();
        Show(2, 1);
        EXPECT_TRUE(Form().Fakten_Bewertung.Visible);
        EXPECT_TRUE(Form().Einfach[1].Underlined);
        CheckFactRating(c.verdict);
        CheckSingleChoice(c.corrected);
        Form().Zusatz[1].Text = c.age;
        StoreFactCheckAnswer(2, 1);
        const bool implausible = CheckItemPlausibility(Record0());
        EXPECT_EQ(implausible, c.message != nullptr) << c.verdict << " " << c.age;
        if (c.message) {
            ASSERT_FALSE(ui.messages.empty());
            EXPECT_EQ(ui.messages.back(), c.message);
            EXPECT_EQ(Form().Fakten_Bewertung.Color, ColorRed);
        } else {
            EXPECT_EQ(Form().Fakten_Bewertung.Color, ColorOlive);
        }
    }
}

} // namespace
} // namespace interviewtest
