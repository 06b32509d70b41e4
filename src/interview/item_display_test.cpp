/*
 * Checks what showing an item of topic 2 leaves in the form model and the record, and how the
 * controls are read back into the working tables. A test puts answers or run flags in place, shows
 * an item and compares captions, visibility, colours and check marks. The form model outlives a
 * single call to Show, so several tests show a second item to see that nothing of the first
 * remains. The tests of the coloured marks replace the scoring call with one that hands out preset
 * classes, so the colours do not depend on the real scoring.
 */
#include "interview/item_display.h"

#include "casedata/derive/scoring_hooks.h"
#include "casedata/model/evaluation_tables.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "interview/interview_test_fixture.h"
#include "interview/item_store.h"
#include "interview/item_view_support.h"

namespace interviewtest {
namespace {

class ItemDisplayTest : public InterviewTest {};

TEST_F(ItemDisplayTest, MissingValueAnswerIsShownUnanswered)
{
    Record0().Answers[2][1] = "56789";
    Show(2, 1);
    // Showing also writes: the missing-value text is emptied in the record itself, not merely left
    // off the form.
    EXPECT_EQ(Record0().Answers[2][1], "");
    for (const auto& option : Form().Einfach) EXPECT_FALSE(option.Checked);
}

TEST_F(ItemDisplayTest, ChoicePanelFollowsTheOfferedOptions)
{
    Show(2, 1);   // options 0..2
    EXPECT_TRUE(Form().Vorgabe_Einfach.Visible);
    EXPECT_FALSE(Form().Vorgabe_Mehrfach.Visible);
    EXPECT_EQ(Form().Vorgabe_Einfach.Height, 65);
    EXPECT_TRUE(Form().Einfach[2].Visible);
    EXPECT_FALSE(Form().Einfach[3].Visible);
    EXPECT_EQ(Form().Einfach[1].Caption, "ja");
    // The same form now needs the other panel, so this also proves that the single-choice panel is
    // hidden again.
    Show(2, 4);   // options 0..3
    EXPECT_TRUE(Form().Vorgabe_Mehrfach.Visible);
    EXPECT_FALSE(Form().Vorgabe_Einfach.Visible);
    EXPECT_EQ(Form().Vorgabe_Mehrfach.Height, 135);
}

TEST_F(ItemDisplayTest, StoredAnswersComeBack)
{
    // A multiple-choice answer lists the checked boxes, each index after a blank, so " 0 3" means
    // boxes 0 and 3. The "44" belongs to item 1 and is looked at last.
    Record0().Answers[2][4] = " 0 3";
    Record0().Answers[2][3] = "17";
    Record0().ExtraFields[2][1][1] = "44";
    Show(2, 4);
    EXPECT_TRUE(Form().Mehrfach[0].Checked);
    EXPECT_FALSE(Form().Mehrfach[1].Checked);
    EXPECT_TRUE(Form().Mehrfach[3].Checked);
    Show(2, 3);
    EXPECT_TRUE(Form().Vorgabe_offen.Visible);
    EXPECT_EQ(Form().Antwort_offen.Text, "17");
    Show(2, 1);
    EXPECT_TRUE(Form().Vorgabe_Zusatz.Visible);
    EXPECT_EQ(Form().L_Zusatzfrage.Caption, "Wie alt waren Sie?");
    EXPECT_EQ(Form().L_Zusatztext[1].Caption, "Alter: ");
    EXPECT_EQ(Form().Zusatz[1].Text, "44");
    EXPECT_EQ(Form().Zusatz[1].Left, 230);
    EXPECT_FALSE(Form().Zusatz[2].Visible);
}

TEST_F(ItemDisplayTest, RatingViewUnderlinesTheClientAnswerAndChecksTheCorrection)
{
    FactCheckModeFlag = true;
    Record0().Answers[2][6] = "2";
    Record0().ExtraFields[2][6][1] = "8";
    Record0().ExtraFields[2][6][2] = "3";
    // No verdict is stored yet, so the client's answer 2 is underlined but no option is checked,
    // which keeps it apart from a correction.
    Show(2, 6);
    EXPECT_TRUE(Form().Einfach[2].Underlined);
    for (const auto& option : Form().Einfach) EXPECT_FALSE(option.Checked);
    EXPECT_EQ(Form().L_Legende.Caption, "Die Antwort des Klienten ist unterstrichen!");
    EXPECT_EQ(Form().L_Faktencheck.Caption, "Erscheint die Antwort des Klienten plausibel?");
    EXPECT_EQ(Form().Caption, "ZELVARION Fehlercheck: " + TopicNames[2]);

    // A stored "nein" shows the client's two entries beside the correction.
    Record0().FactRatings[2][6] = -1;
    // The correction is answer 1 with first supplement 5, against the client's 2 with 8 and 3. The
    // item uses two supplement fields, so the client's entries move to fields 3 and 4, locked
    // against editing.
    Record0().FactValues[2][6] = "1";
    Record0().FactExtraFields[2][6][1] = "5";
    Show(2, 6);
    EXPECT_TRUE(Form().Einfach[1].Checked);
    EXPECT_TRUE(Form().Einfach[2].Underlined);
    EXPECT_TRUE(Form().Fakt_nein.Checked);
    EXPECT_EQ(Form().Zusatz[1].Text, "5");
    EXPECT_EQ(Form().L_Zusatztext[3].Caption, "Antwort des Klienten 1: ");
    EXPECT_EQ(Form().Zusatz[3].Text, "8");
    EXPECT_FALSE(Form().Zusatz[3].Enabled);
    EXPECT_EQ(Form().L_Zusatztext[4].Caption, "Antwort des Klienten 2: ");
    EXPECT_EQ(Form().Zusatz[4].Text, "3");

    // "ja" takes the client's answer over; the next item starts clean.
    Fakt_jaClick();
    EXPECT_TRUE(Form().Einfach[2].Checked);
    // The stored correction "1" is overwritten by the client's "2", in the record as well as on
    // the form.
    EXPECT_EQ(Record0().FactValues[2][6], "2");
    Show(2, 1);
    for (const auto& option : Form().Einfach) EXPECT_FALSE(option.Underlined);
    for (std::int32_t k = 1; k <= 8; ++k) EXPECT_TRUE(Form().Zusatz[k].Enabled);
}

class ItemMarksTest : public InterviewTest {
protected:
    // Static, so that the replaced scoring call can read the classes without capturing the test
    // object; a test sets them before it calls Show.
    static inline std::vector<std::int32_t> classes;
    ItemMarksTest()
    {
        ScoringServices().EvaluateWorkingItem = [](std::int32_t t, std::int32_t i) {
            // Fills all nine classes, with MissingValue beyond the preset list, so no class of an
            // earlier case is left over.
            for (std::int32_t c = 0; c <= 8; ++c)
                WorkingItemClasses[t][i][c] = c < static_cast<std::int32_t>(classes.size()) ? classes[c] : MissingValue;
        };
    }
    ~ItemMarksTest() override { ScoringServices() = savedScoring; }
    // Initialised before the constructor body runs, although it is declared below it, so it holds
    // the original hooks, which the destructor puts back for later tests.
    ScoringHooks savedScoring = ScoringServices();
};

TEST_F(ItemMarksTest, MarkColourFollowsTheSumOfTheClasses)
{
    struct Case {
        std::vector<std::int32_t> classes;
        int color;
    };
    // The sums are 2 for green, -1 for red and 0 for yellow. A missing class later in the list is
    // left out of the sum, but in the last case the first class is missing and the mark stays
    // neutral although the rest adds up to 1.
    const Case cases[] = {{{1, 0, 1}, ColorGreen},
                          {{-1, MissingValue, 0}, ColorRed},
                          {{1, -1}, ColorYellow},
                          {{MissingValue, 1}, ColorMenu}};
    InspectionModeFlag = true;
    for (const Case& c : cases) {
        classes = c.classes;
        Show(2, 1);
        EXPECT_TRUE(Form().Farbampel.Visible);
        EXPECT_EQ(Form().Farbampel.Color, c.color);
        EXPECT_FALSE(Form().Farbampel_0.Visible);   // first interview
    }
}

TEST_F(ItemMarksTest, OutsideInspectionMarksAreHiddenAndWorkingTablesKept)
{
    // The marker text would be replaced if showing the item read the answer into the working
    // tables while inspection is off.
    WorkingAnswers[2][1] = "kept";
    Show(2, 1);
    EXPECT_FALSE(Form().Farbampel.Visible);
    EXPECT_FALSE(Form().Farbampel_0.Visible);
    EXPECT_EQ(WorkingAnswers[2][1], "kept");
}

TEST_F(ItemMarksTest, ShownAnswerReadIntoTheWorkingTables)
{
    Show(2, 4);
    Form().Mehrfach[0].Checked = true;
    Form().Mehrfach[2].Checked = true;
    ReadShownAnswer(2, 4);
    EXPECT_EQ(WorkingAnswers[2][4], " 0 2");

    // A number item's answer is what its edit's check stored: the marks
    // read it as the step stores it, not from the text in the edit.
    Show(2, 3);
    WorkingAnswers[2][3] = "30";
    Form().Antwort_offen.Text = "abc";
    ReadShownAnswer(2, 3);
    EXPECT_EQ(WorkingAnswers[2][3], "30");
    Form().Antwort_offen.Text = "";
    ReadShownAnswer(2, 3);
    EXPECT_EQ(WorkingAnswers[2][3], "30");
    // The corrected number of the rating view comes from the edit; a text
    // that is no number gives no value.
    CheckFactRating(-1);
    ReadShownFactCheck(2, 3);
    EXPECT_EQ(WorkingFactValues[2][3], "");
    Form().Antwort_offen.Text = "42";
    // The same edit that was ignored for the client's answer is the source here, because the
    // verdict is now "nein".
    ReadShownFactCheck(2, 3);
    EXPECT_EQ(WorkingFactValues[2][3], "42");
    // "weiß nicht" takes no corrected value: the value stays as stored, as
    // the step leaves it.
    CheckFactRating(2);
    // The edit still holds "42", so a value of "7" afterwards proves that the edit was not read.
    WorkingFactValues[2][3] = "7";
    ReadShownFactCheck(2, 3);
    EXPECT_EQ(WorkingFactRatings[2][3], 2);
    EXPECT_EQ(WorkingFactValues[2][3], "7");

    // Zero fill: answer "0" fills the bounded fields whatever the edits hold.
    Show(2, 7);
    CheckSingleChoice(0);
    // Field 1 holds a conflicting "4" and field 2 is not set here, yet both must come out as "0".
    Form().Zusatz[1].Text = "4";
    ReadShownAnswer(2, 7);
    EXPECT_EQ(WorkingExtraFields[2][7][1], "0");
    EXPECT_EQ(WorkingExtraFields[2][7][2], "0");
}

TEST_F(ItemMarksTest, TopicBarShowsTwentyEightLabels)
{
    Show(2, 1);
    EXPECT_EQ(Form().Thema[2].FontColor, ColorGreen);
    EXPECT_EQ(Form().Thema[1].FontColor, ColorBlack);
    // Topic 28 is skipped in the bar, so label 28 carries the code of topic 29. Marking topic 28
    // by its plain number would therefore colour the wrong label; the green has to stay on label
    // 2.
    EXPECT_EQ(Form().Thema[28].Caption, TopicCodes[29]);
    EXPECT_FALSE(Form().Thema[21].Visible);
    InspectionModeFlag = true;
    Show(2, 1);
    EXPECT_TRUE(Form().Thema[21].Visible);
    MarkTopicLabel(28);   // topic 28 has no label
    for (std::int32_t k = 1; k <= 28; ++k) EXPECT_EQ(Form().Thema[k].FontColor, k == 2 ? ColorGreen : ColorBlack) << k;
}

} // namespace
} // namespace interviewtest
