/*
 * Tests that run the interview form through the InterviewTest fixture: Show puts an item on the
 * form, a test sets controls as a client or therapist would, then the store functions, the checks
 * or a whole OKClick run. Results are read from three places: the record, the messages caught by
 * ui, and the write count of the recorder. The checks take their item from the globals
 * CurrentTopic and CurrentItem and their mode from CompletenessCheckFlag and FactCheckModeFlag, so
 * the tests set these before the call. Tests that loop over a case table also clear the messages
 * or the item's stored state between cases.
 */
#include "interview/item_store.h"

#include <vector>

#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "interview/answer_validators.h"
#include "interview/interview_test_fixture.h"
#include "interview/item_view_support.h"

namespace interviewtest {
namespace {

// An empty subclass: it adds no set-up of its own and just gives these tests their own suite name.
class ItemStoreTest : public InterviewTest {};

TEST_F(ItemStoreTest, AnswerEncodingsOfTheResponseTypes)
{
    // Multiple choice: a blank before every ticked option, in option order.
    Show(2, 4);
    // Box 3 is ticked before box 1, so the expected " 1 3" shows that the order of the clicks does
    // not reach the stored text.
    Form().Mehrfach[3].Checked = true;
    Form().Mehrfach[1].Checked = true;
    StoreClientAnswer(2, 4);
    EXPECT_EQ(Record0().Answers[2][4], " 1 3");
    Show(2, 4);
    for (auto& box : Form().Mehrfach) box.Checked = false;
    StoreClientAnswer(2, 4);
    // With no box ticked the earlier " 1 3" is overwritten by an empty answer, whereas the single
    // choice below keeps its old one.
    EXPECT_EQ(Record0().Answers[2][4], "");

    // Single choice without a checked option keeps the earlier answer.
    Record0().Answers[2][1] = "2";
    Show(2, 1);
    // -1 stands for no option checked; option numbers start at 0.
    CheckSingleChoice(-1);
    StoreClientAnswer(2, 1);
    EXPECT_EQ(Record0().Answers[2][1], "2");

    // Supplements only: the number of filled supplements.
    Show(2, 5);
    // Slots 1 and 3 are filled and slot 2 is left out: the answer counts 2 filled slots, yet
    // "Freunde" stays at index 3 and does not move up.
    Form().Zusatz[1].Text = "Schule";
    Form().Zusatz[3].Text = "Freunde";
    StoreClientAnswer(2, 5);
    EXPECT_EQ(Record0().Answers[2][5], "2");
    EXPECT_EQ(Record0().ExtraFields[2][5][3], "Freunde");
}

// Runs the same item twice: option 0 writes "0" into the bounded supplements, then option 1 takes
// these zeros out again. Unbounded supplements keep their text.
TEST_F(ItemStoreTest, ZeroAnswerFillsBoundedSupplementsAndAnotherAnswerClearsThem)
{
    Show(2, 7);
    CheckSingleChoice(0);
    Form().Zusatz[3].Text = "keine";
    StoreClientAnswer(2, 7);
    // A reference into the record, not a copy, so the same name shows the new state after the
    // second store below.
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
    // The answer "0" is set directly in the record, so the item already holds it when it is first
    // shown.
    Record0().Answers[8][4] = "0";
    Show(8, 4);
    CheckSingleChoice(0);
    StoreClientAnswer(8, 4);
    EXPECT_EQ(Record0().ExtraFields[8][4][2], "0");
    Show(8, 4);
    CheckSingleChoice(1);
    StoreClientAnswer(8, 4);
    EXPECT_EQ(Record0().ExtraFields[8][4][1], "");
    // Of the two zeros just the first is removed by option 1, unlike the item above, where both
    // bounded supplements are emptied.
    EXPECT_EQ(Record0().ExtraFields[8][4][2], "0");
}

// Goes through OKClick, not the store function alone. The store by itself would leave the answer
// "1" with an empty supplement, as the table of the last test expects; the refused step has to
// undo that as well.
TEST_F(ItemStoreTest, BoundedSupplementThatIsNoNumberIsClearedAndBlocksTheStep)
{
    Show(2, 1);
    CheckSingleChoice(1);
    Form().Zusatz[1].Text = "abc";
    OKClick();
    // The refused step leaves the record as it was before it.
    EXPECT_EQ(Record0().Answers[2][1], "");
    EXPECT_EQ(Record0().ExtraFields[2][1][1], "");
    EXPECT_EQ(Form().Zusatz[1].Color, ColorRed);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "Bitte ergänzen Sie fehlende Angaben!");
    // Neither a write nor a move to the next item may follow a refused step.
    EXPECT_EQ(recorder.writes, 0);
    EXPECT_EQ(CurrentItem, 1);
}

TEST_F(ItemStoreTest, IncomeSourcesMustReachTheTotal)
{
    // One row sets the stated total and two income sources as texts, the form in which the record
    // holds them.
    struct Case {
        const char* total;
        const char* work;
        const char* other;
        bool completenessCheck;
        bool implausible;
    };
    // 1000 + 400 = 1400 is below 1500 and is refused, 1000 + 600 = 1600 passes, and the exact sum
    // 1000 + 500 = 1500 passes too, so the limit itself is allowed. The third row repeats the
    // failing sums with the completeness check off, where the rule does not apply.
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
        // The record is filled by hand without Show, so the item to be checked has to be named
        // through these globals.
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
    // The refused rows cover both ways to fail: " 0 2" and " 1 3" are two boxes with a gap, " 0 1
    // 2" is neighbouring but one box too many. The empty answer passes this check.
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
    // Unlike the income rule, the rule on neighbouring boxes must hold with this flag off.
    CompletenessCheckFlag = false;
    Show(2, 4);
    Form().Mehrfach[0].Checked = true;
    Form().Mehrfach[2].Checked = true;
    OKClick();
    EXPECT_EQ(CurrentItem, 4);
    EXPECT_EQ(recorder.writes, 0);
    // Box 0 is still ticked after the refusal. Moving the second tick from box 2 to box 1 turns
    // the gap into neighbours, and the same button now stores, writes once and moves on.
    Form().Mehrfach[2].Checked = false;
    Form().Mehrfach[1].Checked = true;
    OKClick();
    EXPECT_EQ(Record0().Answers[2][4], " 0 1");
    EXPECT_EQ(recorder.writes, 1);
    EXPECT_EQ(CurrentItem, 5);
}

// Follows the choice of no further activity through the store and then through both checks, which
// must accept the item although its first supplement is empty.
TEST_F(ItemStoreTest, LeisureItemWithoutFurtherActivitiesStoresZero)
{
    TopicSelected[4] = 1;
    Show(4, 1);
    EXPECT_TRUE(Form().Vorgabe_Entscheidung.Visible);
    CheckAlternative(0);
    StoreClientAnswer(4, 1);
    EXPECT_TRUE(FirstChoiceFlag);
    // Store functions get topic and item as arguments, the checks read them from here.
    CurrentTopic = 4;
    CurrentItem = 1;
    // Called before the record is read, so the expected values below describe the state after the
    // store and the completeness check together.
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
    // The first two cases must be refused even so: the verdict rules do not depend on the
    // completeness check.
    CompletenessCheckFlag = false;
    Record0().Answers[2][1] = "1";
    Record0().ExtraFields[2][1][1] = "30";
    struct Case {
        std::int32_t verdict;
        std::int32_t corrected;    // option checked, -1 none
        const char* age;
        const char* message;       // nullptr: plausible
    };
    // Verdict 0 means not yet rated and is refused. With -1 something has to differ from the
    // client's option 1 and age "30": the age "31" alone is enough, and so is option 2 alone.
    // Verdicts 2 and 1 pass without a difference.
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
        // Rating and value of the previous case would otherwise still be in the record when the
        // item is shown again.
        Record0().FactRatings[2][1] = 0;
        Record0().FactValues[2][1].clear();
        Show(2, 1);
        EXPECT_TRUE(Form().Fakten_Bewertung.Visible);
        // The client answered "1", so option 1 carries the underline that lets the therapist see
        // the original answer.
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

// The store of a step and the read-back behind the marks read the shown item
// alike: for every response type, in client answering and in the rating
// view, what a step stores is what the marks evaluate.
TEST_F(ItemStoreTest, StoredAndShownAnswerAgreeForEveryResponseType)
{
    // One row describes the stored state before the step, the input on the form and the result.
    // Supplements are listed from Zusatz1 on; slots not listed are left as shown and expected
    // empty.
    struct Case {
        const char* what;
        std::int32_t topic, item;
        std::int32_t verdict;                  // 0: client answering, else the rating view
        const char* earlier;                   // the item's answer (or value) before the step
        std::int32_t option;                   // checked single-choice option, -1 none
        std::vector<std::int32_t> boxes;       // ticked multiple-choice boxes
        const char* number;                    // the answer edit, nullptr: untouched
        std::vector<const char*> supplements;  // Zusatz1, Zusatz2, ...
        const char* answer;                    // what both hold afterwards
        std::vector<const char*> extras;
    };
    // Some rows differ just by mode: "abc" in the number edit leaves the client's "30" in place,
    // but in the rating view it empties the value "7". Verdict 2 ignores the edit altogether, so
    // "9" does not replace "7".
    const Case cases[] = {
        {"single choice", 2, 1, 0, "", 2, {}, nullptr, {"12,5"}, "2", {"12,5"}},
        {"single choice, none checked", 2, 1, 0, "1", -1, {}, nullptr, {"40"}, "1", {"40"}},
        {"bounded supplement no number", 2, 1, 0, "", 1, {}, nullptr, {"abc"}, "1", {""}},
        {"bounded supplements", 2, 6, 0, "", 1, {}, nullptr, {"x", "3"}, "1", {"", "3"}},
        {"number, as its check stored it", 2, 3, 0, "30", -1, {}, "30", {}, "30", {}},
        {"number refused by its check", 2, 3, 0, "30", -1, {}, "abc", {}, "30", {}},
        {"multiple choice", 2, 4, 0, "", -1, {1, 3}, nullptr, {}, " 1 3", {}},
        {"multiple choice, none", 2, 4, 0, " 2", -1, {}, nullptr, {}, "", {}},
        {"supplements only", 2, 5, 0, "", -1, {}, nullptr, {"Schule", "", "Freunde"}, "2",
         {"Schule", "", "Freunde"}},
        {"zero fills", 2, 7, 0, "", 0, {}, nullptr, {"4", "", "keine"}, "0", {"0", "0", "keine"}},
        {"zeros cleared", 2, 7, 0, "", 1, {}, nullptr, {"0", "0", "x"}, "1", {"", "", "x"}},
        {"KA04 keeps its second zero", 8, 4, 0, "", 1, {}, nullptr, {"0", "0"}, "1", {"", "0"}},
        {"rating: corrected choice", 2, 1, -1, "", 2, {}, nullptr, {"31"}, "2", {"31"}},
        {"rating: confirmed", 2, 1, 1, "", 1, {}, nullptr, {"30"}, "1", {"30"}},
        {"rating: corrected number", 2, 3, -1, "", -1, {}, "42", {}, "42", {}},
        {"rating: number that is none", 2, 3, -1, "7", -1, {}, "abc", {}, "", {}},
        {"rating: no evidence keeps the value", 2, 3, 2, "7", -1, {}, "9", {}, "7", {}},
        {"rating: multiple choice", 2, 4, -1, "", -1, {0, 1}, nullptr, {}, " 0 1", {}},
        {"rating: supplements only", 2, 5, -1, "", -1, {}, nullptr, {"a", "b", ""}, "2", {"a", "b", ""}},
        {"rating: zero fills", 2, 7, 1, "", 0, {}, nullptr, {"4", "5", "x"}, "0", {"0", "0", "x"}},
    };
    TopicSelected[8] = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::int32_t t = c.topic, i = c.item;
        const bool rating = c.verdict != 0;
        FactCheckModeFlag = rating;
        Befragung& r = Record0();
        // In the rating view the client's answer is fixed at "1" and the earlier text of the row
        // goes into FactValues instead.
        r.Answers[t][i] = rating ? "1" : c.earlier;
        r.FactValues[t][i] = rating ? c.earlier : "";
        r.FactRatings[t][i] = 0;
        for (std::string& e : r.ExtraFields[t][i]) e.clear();
        for (std::string& e : r.FactExtraFields[t][i]) e.clear();
        Show(t, i);
        if (rating) CheckFactRating(c.verdict);
        // A single-choice item gets the call even with -1, so that an option checked from the
        // earlier answer does not count as input.
        if (c.option >= 0 || ItemTypes[t][i] == ItemTypeSingleChoice) CheckSingleChoice(c.option);
        for (auto& box : Form().Mehrfach) box.Checked = false;
        for (std::int32_t b : c.boxes) Form().Mehrfach[b].Checked = true;
        if (c.number) Form().Antwort_offen.Text = c.number;
        for (std::size_t k = 0; k < c.supplements.size(); ++k)
            Form().Zusatz[static_cast<std::int32_t>(k) + 1].Text = c.supplements[k];

        // The marks read the item over the stored state, then the step stores.
        CopyAnswersToWorkingTable(r);
        // Reading comes before storing, so the working tables cannot take over a result the step
        // has already put into the record. The copy above is needed for rows that keep the earlier
        // answer, such as "1" with no option checked.
        if (rating) ReadShownFactCheck(t, i);
        else ReadShownAnswer(t, i);
        if (rating) StoreFactCheckAnswer(t, i);
        else StoreClientAnswer(t, i);

        const std::string& stored = rating ? r.FactValues[t][i] : r.Answers[t][i];
        const std::string& shown = rating ? WorkingFactValues[t][i] : WorkingAnswers[t][i];
        const auto& storedExtras = rating ? r.FactExtraFields[t][i] : r.ExtraFields[t][i];
        const auto& shownExtras = rating ? WorkingFactExtraFields[t][i] : WorkingExtraFields[t][i];
        EXPECT_EQ(stored, c.answer);
        EXPECT_EQ(shown, stored);
        // Runs over the slots 1 to 8 while the row's list counts from 0, hence k - 1. Past the end
        // of the list an empty text is expected, which also catches input landing in a wrong slot.
        for (std::int32_t k = 1; k <= 8; ++k) {
            const std::size_t n = static_cast<std::size_t>(k - 1);
            EXPECT_EQ(storedExtras[k], n < c.extras.size() ? c.extras[n] : "") << k;
            EXPECT_EQ(shownExtras[k], storedExtras[k]) << k;
        }
        EXPECT_EQ(WorkingFactRatings[t][i], r.FactRatings[t][i]);
    }
}

} // namespace
} // namespace interviewtest
