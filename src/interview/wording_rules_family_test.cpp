// The German wording of partnership, intimacy, children, abroad and wishes:
// skips, the past tense of an ended partnership or a dead child, the
// child's name in its questions and the bounds of unused children.
#include "casedata/model/clearing.h"
#include "interview/wording_test_fixture.h"

namespace wordingtest {
namespace {

using FamilyWordingTest = WordingTest;

// Checks each item on its own and names it with its key, so a failure shows which item of the
// range is wrong. Both ends are included.
void ExpectSelected(std::int32_t topic, std::int32_t first, std::int32_t last, bool selected, const char* when)
{
    for (std::int32_t i = first; i <= last; ++i)
        EXPECT_EQ(ItemSelected[topic][i] != 0, selected) << when << ": " << ItemKey(topic, i);
}

TEST_F(FamilyWordingTest, NoPartnershipSkipsThePartnerItemsButTheirImportance)
{
    // P20 is filled like the others, so the test can show that it keeps its answer while P02 to
    // P19 lose theirs.
    for (std::int32_t i = 2; i <= 20; ++i) {
        Answer(kP, i) = "1";
        Extra(kP, i, 1) = "x";
    }
    Answer(kI, 9) = "2";
    Answer(kP, 1) = "0";
    Build();
    // The range stops at 19: P20, on how much a partnership would matter, is still asked.
    ExpectSelected(kP, 2, 19, false, "P01 0");
    for (std::int32_t i = 2; i <= 19; ++i) {
        EXPECT_EQ(Answer(kP, i), "") << i;
        EXPECT_EQ(Extra(kP, i, 1), "") << i;
    }
    EXPECT_TRUE(Selected(kP, 20));
    EXPECT_EQ(Answer(kP, 20), "1");
    EXPECT_FALSE(Selected(kI, 9));
    // I09 belongs to another topic, yet it depends on P01 as well and loses its answer with the
    // skip.
    EXPECT_EQ(Answer(kI, 9), "");

    // Changing P01 has to open the skipped items again, in both topics.
    Answer(kP, 1) = "2";
    Build();
    ExpectSelected(kP, 2, 20, true, "P01 2");
    EXPECT_TRUE(Selected(kI, 9));
}

// Runs the ended partnership first and the existing one second, so the second round also shows
// that the past texts do not survive a new build.
TEST_F(FamilyWordingTest, AnEndedPartnershipAsksInThePast)
{
    const struct {
        const char* partners;
        const char* living;
        const char* p17;
        const char* i09;
    } cases[] = {
        {"1", "0", "P17 Wie häufig dachten Sie über Trennung oder Scheidung nach?",
         "I09 Welche Erfüllung, glauben Sie, empfand Ihr Partner, wenn Sie Sex miteinander hatten?"},
        {"1", "1", "P17 Wie oft denken Sie über eine Trennung von Ihrem Partner nach?",
         "I09 Was meinen Sie: Wie erfüllt fühlt sich Ihr Partner beim Sex mit Ihnen?"},
    };
    for (const auto& c : cases) {
        Answer(kP, 1) = c.partners;
        Answer(kP, 2) = c.living;
        Build();
        EXPECT_EQ(QuestionTexts[kP][17], c.p17) << c.living;
        EXPECT_EQ(QuestionTexts[kI][9], c.i09) << c.living;
    }
    // The last round of the loop had P02 at "1", so P03 has to be in the present form here.
    EXPECT_EQ(QuestionTexts[kP][3], "P03 Wie lange besteht Ihre Partnerschaft bereits?");

    // On the form, the separated option words P02 at once.
    BuildShown(kP, 2, 0);
    EXPECT_EQ(Anam_EingabeModel().L_Frage.Caption, "P02 Ich bin von meinem Partner:");
    BuildShown(kP, 2, 1);
    EXPECT_EQ(Anam_EingabeModel().L_Frage.Caption, "P02 Ich lebe momentan mit meinem Partner:");
}

// No children: every child item is skipped and emptied whole, the further
// children's cause of death and "Lebend" (supplements 5 and 6 of E33) with
// the rest, so that no skipped item keeps supplements without its answer.
TEST_F(FamilyWordingTest, NoChildrenEmptiesEveryChildItemWhole)
{
    // Samples from the range E03 to E48: its first and last item, the start of the second child
    // block and the item for further children.
    for (const std::int32_t i : {3, 9, 33, 48}) {
        Answer(kE, i) = "1";
        // Fills all eight supplements, since an item emptied only in its first few would otherwise
        // go unnoticed.
        for (std::int32_t k = 1; k <= 8; ++k) Extra(kE, i, k) = "x";
    }
    Answer(kE, 1) = "0";
    Build();
    ExpectSelected(kE, 3, 48, false, "E01 0");
    for (const std::int32_t i : {3, 9, 33, 48}) {
        EXPECT_EQ(Answer(kE, i), "") << i;
        for (std::int32_t k = 1; k <= 8; ++k) EXPECT_EQ(Extra(kE, i, k), "") << i << " " << k;
    }
}

TEST_F(FamilyWordingTest, NamedLivingChildAndTheUnusedChildBlocks)
{
    Answer(kE, 1) = "2";
    Extra(kE, 3, 1) = "Lena";
    Extra(kE, 3, 4) = "1";
    Build();
    EXPECT_EQ(QuestionTexts[kE][4], "E04 Lena ist:");
    // The name takes the place of the child's number in the middle of the sentence as well as at
    // its start.
    EXPECT_EQ(QuestionTexts[kE][5], "E05 Wo lebt Lena?");
    EXPECT_EQ(QuestionTexts[kE][8], "E08 Wie lange besteht die Beziehung zum anderen Elternteil von Lena?");
    // Child 2 has no name: the numbered forms.
    EXPECT_EQ(QuestionTexts[kE][11], "E11 Angaben zum 2. Kind: Wo lebt es?");
    // Two children use the blocks E03 to E08 and E09 to E14; the first unused item is 3 + 6 * 2 =
    // 15.
    ExpectSelected(kE, 3, 14, true, "two children");
    ExpectSelected(kE, 15, 33, false, "two children");
    // Skipped items must also lose their limits, for the answer and for supplements 1 to 3.
    for (std::int32_t i = 15; i <= 33; ++i) {
        EXPECT_EQ(OpenMin[kE][i], kNoBound) << i;
        EXPECT_EQ(OpenMax[kE][i], kNoBound) << i;
        for (std::int32_t k = 1; k <= 3; ++k) {
            EXPECT_EQ(ExtraMin[kE][i][k], kNoBound) << i << "." << k;
            EXPECT_EQ(ExtraMax[kE][i][k], kNoBound) << i << "." << k;
        }
    }
    // One supplement field for each of the two children.
    EXPECT_EQ(ExtraFieldCounts[kE][35], 2);

    // Two separate causes are set together: the "0" in supplement 4 of E03 turns E04 to E07 into
    // the past, and the "0" at E07 does the same for the duration question E08.
    Extra(kE, 3, 4) = "0";
    Answer(kE, 7) = "0";
    Build();
    EXPECT_EQ(QuestionTexts[kE][4], "E04 Lena war:");
    EXPECT_EQ(QuestionTexts[kE][6], "E06 Welchen Kontakt hatten Sie zu Lena?");
    EXPECT_EQ(QuestionTexts[kE][8], "E08 Wie lange bestand die Beziehung zum anderen Elternteil von Lena?");
}

// Goes through three states of the same record (dead, living, no child), so each build also has to
// take back what the one before it set.
TEST_F(FamilyWordingTest, OneDeadChildSkipsTheParentingItems)
{
    Answer(kE, 1) = "1";
    Extra(kE, 3, 4) = "0";
    Build();
    ExpectSelected(kE, 38, 45, false, "dead child");
    EXPECT_EQ(QuestionTexts[kE][37], "E37 Die Geburt und die erste Zeit mit dem Kind empfanden Sie...");
    // A single child without a name is asked about without a number, unlike "Angaben zum 2. Kind"
    // in the case of two children.
    EXPECT_EQ(QuestionTexts[kE][4], "E04 Angaben zum Kind: Es war:");
    EXPECT_EQ(FollowUpQuestions[kE][35], "Wie verhielt es sich im einzelnen?");
    // With one child E37 has one supplement field.
    EXPECT_EQ(ExtraFieldCounts[kE][37], 1);

    // Correcting the mark to living has to bring back E38 to E45 and the usual wording of E37.
    Extra(kE, 3, 4) = "1";
    Build();
    ExpectSelected(kE, 38, 45, true, "living child");
    EXPECT_EQ(QuestionTexts[kE][37], "E37 Die Geburt und das erste Lebensjahr empfanden Sie...");
    EXPECT_EQ(QuestionTexts[kE][38], "E38 Wie wünschen Sie sich den Kontakt zu Ihrem Kind?");

    // The name is entered just before the build, so the empty supplement at the end proves that
    // the build removed it.
    Answer(kE, 1) = "0";
    Extra(kE, 3, 1) = "Lena";
    Build();
    ExpectSelected(kE, 3, 48, false, "no child");
    EXPECT_EQ(Extra(kE, 3, 1), "");
}

// Sets up a second interview in Interviews[1], while Interviews[0] serves as the first one. The
// rules compare the number of children between the two, which a single record cannot show.
class LaterChildTest : public WordingTest {
protected:
    LaterChildTest()
    {
        ClearCaseRecord(Interviews[1]);
        Interviews[1].Setting = "b";
        Interviews[1].InterviewNumber = 1;
        Interviews[1].InterviewNumberText = "1";
        Interviews[1].AgeYears = 40;
        Interviews[1].ClientSex = "m";
        // Makes the later interview the current one, so that Build works on it.
        CurrentInterviewIndex = 1;
    }
    ~LaterChildTest() override
    {
        // The index and the records are global, so both are put back; otherwise the following
        // tests would run on the later interview.
        CurrentInterviewIndex = 0;
        ClearCaseRecord(Interviews[1]);
    }
};

TEST_F(LaterChildTest, ANewChildIsNamedInThePregnancyHints)
{
    Befragung& later = Interviews[1];
    // One child before and two now: the new child is number 2, whose block starts at E09, and so
    // the name is set there.
    Interviews[0].Answers[kE][1] = "1";
    later.Answers[kE][1] = "2";
    later.ExtraFields[kE][9][1] = "Tom";
    Build();
    ExpectSelected(kE, 35, 37, true, "new child");
    EXPECT_EQ(ItemHintTexts[kE][35], "[in Bezug auf Tom]");
    EXPECT_EQ(ItemHintTexts[kE][37], "[in Bezug auf Tom]");

    // Without a name the hint has to fall back to the general words and must not keep "Tom" from
    // the previous build.
    later.ExtraFields[kE][9][1].clear();
    Build();
    EXPECT_EQ(ItemHintTexts[kE][35], "[in Bezug auf Ihr neues Kind]");

    // No child since, or no count in the first interview: nothing to ask.
    for (const char* before : {"2", ""}) {
        Interviews[0].Answers[kE][1] = before;
        Build();
        // The label is the earlier count itself: "2" equals the present number, and the empty text
        // stands for a count that was not given.
        ExpectSelected(kE, 35, 37, false, before);
    }
}

// The four cases cover the order of precedence: a tick for dead beats a stored "1", a stored "0"
// holds without a tick, a tick for alive beats a stored "0", and with nothing known the child
// counts as living.
TEST_F(FamilyWordingTest, TheShownChildBlockFollowsTheDecision)
{
    TAnamEingabeState& f = Anam_EingabeModel();
    Answer(kE, 1) = "3";
    const struct {
        bool deadTicked, aliveTicked;
        const char* stored;
        const char* alive;
        const char* question;
    } cases[] = {
        {true, false, "1", "0", "E09 Ihr zweites Kind war"},
        {false, false, "0", "0", "E09 Ihr zweites Kind war"},
        {false, true, "0", "1", "E09 Ihr zweites Kind ist"},
        {false, false, "", "1", "E09 Ihr zweites Kind ist"},
    };
    for (const auto& c : cases) {
        // The stored mark is set anew in each round, because the build writes its own result into
        // it.
        Extra(kE, 9, 4) = c.stored;
        f.Entscheidung_0.Checked = c.deadTicked;
        f.Entscheidung_1.Checked = c.aliveTicked;
        // Entered before every build, since a round with a living child empties the field; the
        // text must survive only for a dead child.
        f.Zusatz[3].Text = "Unfall";
        BuildShown(kE, 9);
        // The decision has to reach the stored supplement and not just the form.
        EXPECT_EQ(Extra(kE, 9, 4), c.alive) << c.question << c.stored;
        EXPECT_EQ(f.Zusatz[4].Text, c.alive);
        EXPECT_FALSE(f.Zusatz[4].Visible);
        EXPECT_EQ(f.L_Frage.Caption, c.question);
        const bool dead = *c.alive == '0';
        EXPECT_EQ(f.Zusatz[3].Visible, dead);
        EXPECT_EQ(f.Zusatz[3].Text, dead ? "Unfall" : "");
        EXPECT_EQ(f.L_Zusatzfrage.Caption, dead ? "Wie hieß Ihr Kind? Wie alt war es, als es starb? Woran ist es gestorben?"
                                                : "Wie heißt Ihr Kind? Wie alt ist es?");
    }
}

TEST_F(FamilyWordingTest, ChildOffenceItemsNeedAnEvaluatedChildOffence)
{
    Befragung& r = Record();
    // Each row pairs the client's answer with its value and the fact with its value. Rows four and
    // five differ only in the value of the fact, which shows that option 7 counts there only once
    // it is evaluated.
    const struct {
        const char* answer;
        double value;
        const char* fact;
        double factValue;
        bool asked;
    } cases[] = {
        {"6", 1, "", MissingValue, true},
        {"3;7", 1, "", MissingValue, true},
        {"6", MissingValue, "", MissingValue, false},   // not evaluated
        {"3", 1, "7", 1, true},
        {"3", 1, "7", MissingValue, false},
        {"", MissingValue, "", MissingValue, false},
    };
    // Tries both places where the rule looks: KA 2, and KV 15 as an item from within the range KV
    // 9 to 19.
    for (std::int32_t at : {2, 15}) {
        const std::int32_t topic = at == 2 ? kKA : kKV;
        for (const auto& c : cases) {
            r.Answers[topic][at] = c.answer;
            r.ItemValuesSB[topic][at][0] = c.value;
            r.FactValues[topic][at] = c.fact;
            r.ItemValuesFB[topic][at][0] = c.factValue;
            Build();
            ExpectSelected(kI, 13, 14, c.asked, c.answer);
            // Emptied after each case, so that an offence left at KA 2 cannot make the cases at KV
            // 15 pass.
            r.Answers[topic][at].clear();
            r.FactValues[topic][at].clear();
            r.ItemValuesSB[topic][at][0] = MissingValue;
            r.ItemValuesFB[topic][at][0] = MissingValue;
        }
    }
}

TEST_F(FamilyWordingTest, WishesAndAbroadBySettingAndAnswer)
{
    // Starts with setting "h" and then changes to "b" on the same record, so the second build has
    // to replace the texts of the first.
    SetState("h", 0);
    Build();
    EXPECT_EQ(ItemHintTexts[kW][5], "(im Falle von Lockerung)");
    // W26 changes its whole question with the setting, whereas W05 and W21 change just the hint.
    EXPECT_EQ(QuestionTexts[kW][26],
              "W26 Wieviel ist zu tun, damit die Zusammenarbeit mit den Fachdiensten zufriedenstellend verläuft?");
    SetState("b", 0);
    Build();
    EXPECT_EQ(ItemHintTexts[kW][5], "");
    EXPECT_EQ(ItemHintTexts[kW][21], "(Einkaufen, ÖPNV, Natur)");

    // The answer to A05 is set beforehand, so the check shows that the build empties it and does
    // not merely skip the item.
    Answer(kA, 4) = "0";
    Answer(kA, 5) = "2";
    Build();
    EXPECT_FALSE(Selected(kA, 5));
    EXPECT_EQ(Answer(kA, 5), "");
    Answer(kA, 4) = "1";
    Build();
    EXPECT_TRUE(Selected(kA, 5));
}

} // namespace
} // namespace wordingtest
