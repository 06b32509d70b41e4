/*
 * Runs the edit handlers through the form as a user would: a case prepares the open record, shows
 * an item, types into an edit, calls the handler for leaving it and then reads the messages, the
 * colour, the edit text and the record. BoundsMessage and FreeTextAllowed are also called
 * directly. The form, the record and the list of messages are shared by the cases of a loop, so
 * each pass resets what it checks before Show, which fills the edits from the record.
 */
#include "interview/answer_validators.h"

#include "casedata/model/interview_slots.h"
#include "casedata/model/run_state.h"
#include "interview/interview_test_fixture.h"
#include "interview/item_display.h"

namespace interviewtest {
namespace {

class AnswerValidatorTest : public InterviewTest {};

TEST_F(AnswerValidatorTest, SupplementEntriesAgainstTheirBounds)
{
    struct Case {
        std::int32_t item, field;
        const char* typed;
        const char* message;   // nullptr: accepted
        const char* stored;    // what the record and the edit hold afterwards
    };
    // Item 1 has both bounds, 0 and 120, and both ends are accepted while 121 is not. Field 1 of
    // item 6 has only an upper bound and field 2 only a lower one, which brings out the two
    // one-sided messages. A decimal point is accepted and comes back as a comma.
    const Case cases[] = {
        {1, 1, "121", "Zahl zwischen 0 und 120!", ""},
        {1, 1, "120", nullptr, "120"},
        {1, 1, "0", nullptr, "0"},
        {1, 1, "5.5", nullptr, "5,5"},
        {1, 1, "56789", "Zahl zwischen 0 und 120!", ""},
        {1, 1, "zehn", "Zahl zwischen 0 und 120!", ""},
        {6, 1, "11", "Zahl kleiner 10!", ""},
        {6, 2, "0", "Zahl größer 1!", ""},
        {6, 2, "1", nullptr, "1"},
    };
    for (const Case& c : cases) {
        ui.Clear();
        // The cases share their fields, so what an accepted one stored must go first: the "5,5" of
        // the fourth case would otherwise still be in the record when "56789" is expected to leave
        // it empty.
        Record0().ExtraFields[2][c.item][c.field].clear();
        Show(2, c.item);
        Form().Zusatz[c.field].Text = c.typed;
        ZusatzEditingDone(c.field);
        const std::string& stored = Record0().ExtraFields[2][c.item][c.field];
        if (c.message) {
            ASSERT_EQ(ui.messages.size(), 1u) << c.typed;
            EXPECT_EQ(ui.messages[0], c.message);
            EXPECT_EQ(Form().Zusatz[c.field].Color, ColorRed);
            // A refused text stays in the edit for correction; only an accepted one is replaced by
            // its normalised form.
            EXPECT_EQ(Form().Zusatz[c.field].Text, c.typed);
        } else {
            EXPECT_TRUE(ui.messages.empty()) << c.typed;
            EXPECT_EQ(Form().Zusatz[c.field].Color, ColorExtraField);
            EXPECT_EQ(Form().Zusatz[c.field].Text, c.stored);
        }
        EXPECT_EQ(stored, c.stored) << c.typed;
    }
}

// A bound is held in single precision; the message shows it as the
// catalogue writes it, without the binary tail of the float.
TEST_F(AnswerValidatorTest, TheBoundsMessageShowsEachBoundAsTheCatalogueGivesIt)
{
    struct Case {
        float min, max;
        const char* message;
    };
    // The missing value is a whole number small enough to survive the cast to float, so a missing
    // bound is still recognised. One missing bound selects the "kleiner" or "größer" text, two
    // select the general text.
    const Case cases[] = {
        {0.1f, 41.0f, "Zahl zwischen 0,1 und 41!"},
        {0.3f, 2.7f, "Zahl zwischen 0,3 und 2,7!"},
        {-0.1f, 0.05f, "Zahl zwischen -0,1 und 0,05!"},
        {static_cast<float>(MissingValue), 99.9f, "Zahl kleiner 99,9!"},
        {0.2f, static_cast<float>(MissingValue), "Zahl größer 0,2!"},
        {0.0f, 120.0f, "Zahl zwischen 0 und 120!"},
        {static_cast<float>(MissingValue), static_cast<float>(MissingValue), "Falsche Eingabe!"},
    };
    for (const Case& c : cases) EXPECT_EQ(BoundsMessage(c.min, c.max), c.message);

    // E03 through the form: the first child's age starts at 0.1.
    Show(16, 3);
    // Drops anything reported while the item was being shown, so that the single message counted
    // below comes from the handler.
    ui.Clear();
    Form().Zusatz[2].Text = "0";
    EXPECT_FALSE(ZusatzEditingDone(2));
    ASSERT_EQ(ui.messages.size(), 1u);
    // Only the beginning is compared: rfind with position 0 finds the text at the start or not at
    // all, and the upper bound is left open.
    EXPECT_EQ(ui.messages[0].rfind("Zahl zwischen 0,1 und ", 0), 0u) << ui.messages[0];
}

TEST_F(AnswerValidatorTest, UnboundedSupplementIsNeitherCheckedNorStored)
{
    // Supplement 1 of this item has neither bound and so counts as free text. The handler looks
    // only for "$" and line breaks in it and leaves storing to the step, hence the empty record
    // below.
    Show(2, 5);
    Form().Zusatz[1].Text = "abc";
    ZusatzEditingDone(1);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(Record0().ExtraFields[2][5][1], "");
}

TEST_F(AnswerValidatorTest, NumericAnswerIsAlwaysChecked)
{
    struct Case {
        std::int32_t item;
        const char* typed;
        const char* message;
        const char* stored;
    };
    // Item 2 has no bounds, yet it still needs a number: letters, an empty edit and 56789, which
    // reads as the missing value, are refused with the general message. Item 3 adds the bounds 0
    // and 120.
    const Case cases[] = {
        {2, "abc", "Falsche Eingabe!", ""}, {2, "", "Falsche Eingabe!", ""},   {2, "56789", "Falsche Eingabe!", ""},
        {2, "7,25", nullptr, "7,25"},       {3, "121", "Zahl zwischen 0 und 120!", ""},
        {3, "120", nullptr, "120"},         {3, "0", nullptr, "0"},            {3, "5.5", nullptr, "5,5"},
    };
    for (const Case& c : cases) {
        ui.Clear();
        Record0().Answers[2][c.item].clear();
        Show(2, c.item);
        Form().Antwort_offen.Text = c.typed;
        Antwort_offenEditingDone();
        EXPECT_EQ(Record0().Answers[2][c.item], c.stored) << c.typed;
        if (c.message) {
            ASSERT_EQ(ui.messages.size(), 1u) << c.typed;
            EXPECT_EQ(ui.messages[0], c.message);
            EXPECT_EQ(Form().Antwort_offen.Color, ColorRed);
        } else {
            EXPECT_TRUE(ui.messages.empty()) << c.typed;
            EXPECT_EQ(Form().Antwort_offen.Color, ColorWhite);
            EXPECT_EQ(Form().Antwort_offen.Text, c.stored);
        }
    }
}

TEST_F(AnswerValidatorTest, FactCheckStoresTheCorrectedValue)
{
    // With the flag set and a topic up to 19 the entry goes to FactValues. The client's 40 must
    // stay as it is, since the legend quotes it next to the corrected 42.
    FactCheckModeFlag = true;
    Record0().Answers[2][3] = "40";
    Show(2, 3);
    Form().Antwort_offen.Text = "42";
    Antwort_offenEditingDone();
    EXPECT_EQ(Record0().FactValues[2][3], "42");
    EXPECT_EQ(Record0().Answers[2][3], "40");
    EXPECT_EQ(Form().L_Legende.Caption, "Die Antwort des Klienten lautet: 40");
}

TEST_F(AnswerValidatorTest, TopicsFromTwentyOnAreAnsweredAsClientAnswersInTheFactCheck)
{
    // The rating view covers topics 1..19; a later topic shows the client's
    // answer, so an entry there must be kept as that answer.
    FactCheckModeFlag = true;
    TopicSelected[24] = 1;
    Show(24, 1);
    ASSERT_FALSE(Form().Fakten_Bewertung.Visible);
    Form().Antwort_offen.Text = "50";
    Antwort_offenEditingDone();
    EXPECT_EQ(Record0().Answers[24][1], "50");
    EXPECT_EQ(Record0().FactValues[24][1], "");
    // Showing the item again proves that the form reads the entry back from the place where it was
    // stored.
    Show(24, 1);
    EXPECT_EQ(Form().Antwort_offen.Text, "50");
}

// "$" separates the fields of the case file's header and a line break ends
// one of its lines: a free-text answer that holds one is refused with a
// message, nothing of the item is stored and it stays for the correction.
TEST_F(AnswerValidatorTest, FreeTextWithSeparatorOrLineBreakIsRefused)
{
    struct Case {
        const char* text;
        bool refused;
    };
    const Case cases[] = {{"Schule $ Beruf", true}, {"Schule\nBeruf", true}, {"Schule\rBeruf", true},
                          {"Schule\r\n", true},     {"$", true},              {"Schule, Beruf 100 %", false}};
    // Both views run the same texts because they store to different fields, ExtraFields for the
    // client and FactExtraFields for the rating.
    for (const bool rating : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(rating ? "rating view: " : "client: ") + c.text);
            ui.Clear();
            recorder.writes = 0;
            FactCheckModeFlag = rating;
            Befragung& r = Record0();
            // Both sets of supplements are emptied, so the empty fields expected after a refusal
            // cannot be confused with leftovers of the previous pass.
            for (std::string& e : r.ExtraFields[2][5]) e.clear();
            for (std::string& e : r.FactExtraFields[2][5]) e.clear();
            r.Answers[2][5] = rating ? "1" : "";
            r.FactRatings[2][5] = 0;
            Show(2, 5);
            if (rating) CheckFactRating(-1);
            // A harmless text stands beside the tested one. When field 2 is refused, field 1 must
            // not be stored either, though its own colour stays normal: the step keeps the item
            // whole or not at all.
            Form().Zusatz[1].Text = "Freunde";
            Form().Zusatz[2].Text = c.text;

            // Leaving the edit tells at once; the step refuses it.
            EXPECT_EQ(ZusatzEditingDone(2), !c.refused);
            if (c.refused) {
                EXPECT_EQ(ui.messages, std::vector<std::string>{FreeTextRefusedMessage});
                EXPECT_EQ(Form().Zusatz[2].Color, ColorRed);
            }
            // The handler has already shown its message; clearing it lets the next check count
            // only what the step shows.
            ui.Clear();
            OKClick();
            const auto& stored = rating ? r.FactExtraFields[2][5] : r.ExtraFields[2][5];
            if (c.refused) {
                EXPECT_EQ(ui.messages, std::vector<std::string>{FreeTextRefusedMessage});
                EXPECT_EQ(Form().Zusatz[2].Color, ColorRed);
                EXPECT_EQ(Form().Zusatz[1].Color, ColorExtraField);
                EXPECT_EQ(recorder.writes, 0);
                EXPECT_EQ(CurrentItem, 5);
                EXPECT_EQ(stored[1], "");
                EXPECT_EQ(stored[2], "");
                EXPECT_EQ(Form().Zusatz[2].Text, c.text);   // kept for the correction
            } else {
                EXPECT_TRUE(ui.messages.empty());
                EXPECT_EQ(recorder.writes, 1);
                EXPECT_EQ(CurrentItem, 6);
                EXPECT_EQ(stored[2], c.text);
            }
        }
    }
    // An empty text is allowed, so a free-text supplement may be left blank, unlike a number edit.
    EXPECT_TRUE(FreeTextAllowed(""));
    EXPECT_TRUE(FreeTextAllowed("Straße 5, 1. OG; €"));
}

} // namespace
} // namespace interviewtest
