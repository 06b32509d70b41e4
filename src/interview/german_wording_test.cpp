// The rules of the German wording: skips, derived and cleared answers, the
// live state of the form while the client answers, repeatability and the
// order of the steps.
#include "interview/german_wording.h"

#include <functional>
#include <string>
#include <vector>

#include "interview/item_display.h"
#include "interview/wording_test_fixture.h"

namespace wordingtest {
namespace {

using GermanWordingTest = WordingTest;

void ExpectSelected(std::int32_t topic, std::int32_t first, std::int32_t last, bool selected, const char* when)
{
    for (std::int32_t i = first; i <= last; ++i)
        EXPECT_EQ(ItemSelected[topic][i] != 0, selected) << when << ": " << ItemKey(topic, i);
}

void ExpectEmpty(std::int32_t topic, std::int32_t first, std::int32_t last, const char* when)
{
    const Befragung& r = Interviews[0];
    for (std::int32_t i = first; i <= last; ++i) {
        EXPECT_EQ(r.Answers[topic][i], "") << when << ": " << ItemKey(topic, i);
        for (std::int32_t k = 1; k <= 8; ++k)
            EXPECT_EQ(r.ExtraFields[topic][i][k], "") << when << ": " << ItemKey(topic, i) << "." << k;
    }
}

// Answers of the offence topics that the skip must clear.
void AnswerTheOffence()
{
    for (std::int32_t i = 2; i <= 8; ++i) {
        Interviews[0].Answers[kKA][i] = "2";
        Interviews[0].ExtraFields[kKA][i][1] = "7";
    }
    Interviews[0].Answers[kKH][1] = "2";
}

TEST_F(GermanWordingTest, NoChargeSkipsTheOffenceTopicsOutsideInspection)
{
    AnswerTheOffence();
    Answer(kKA, 1) = "0";
    Build();
    ExpectSelected(kKA, 2, 7, false, "no charge");
    ExpectEmpty(kKA, 2, 7, "no charge");
    ExpectSelected(kKA, 8, 8, true, "no charge");
    EXPECT_EQ(Answer(kKA, 8), "2");
    ExpectSelected(kKV, 1, TopicItemCounts[kKV], false, "no charge");
    ExpectSelected(kKL, 1, TopicItemCounts[kKL], false, "no charge");
    ExpectSelected(kKH, 1, 1, false, "no charge");
    ExpectSelected(kKH, 2, 2, true, "no charge");
    ExpectSelected(kKH, 3, TopicItemCounts[kKH], false, "no charge");
    EXPECT_EQ(Answer(kKH, 1), "0");
    ExpectSelected(kKE, 1, TopicItemCounts[kKE], false, "no charge");
}

TEST_F(GermanWordingTest, InspectionModeSkipsOnlyTheOffenceItems)
{
    InspectionModeFlag = true;
    AnswerTheOffence();
    Answer(kKA, 1) = "0";
    Build();
    ExpectSelected(kKA, 2, 7, false, "inspection");
    ExpectEmpty(kKA, 2, 7, "inspection");
    ExpectSelected(kKV, 1, TopicItemCounts[kKV], true, "inspection");
    ExpectSelected(kKL, 1, TopicItemCounts[kKL], true, "inspection");
    ExpectSelected(kKH, 1, 2, true, "inspection");
    ExpectSelected(kKH, 3, 3, false, "inspection");   // always derived from the setting
    ExpectSelected(kKH, 4, TopicItemCounts[kKH], true, "inspection");
    ExpectSelected(kKE, 1, TopicItemCounts[kKE], true, "inspection");
    EXPECT_EQ(Answer(kKH, 1), "2");
}

TEST_F(GermanWordingTest, ConvictionsKeepOneItemEach)
{
    const struct {
        const char* convictions;
        std::int32_t lastKept;   // 8: none of KV09 .. KV19
    } cases[] = {{"0", 8}, {"3", 11}, {"10", 18}, {"12", 19}, {"", 19}};
    for (const auto& c : cases) {
        for (std::int32_t i = 9; i <= 19; ++i) Answer(kKV, i) = "1";
        Answer(kKV, 8) = c.convictions;
        Build();
        ExpectSelected(kKV, 9, c.lastKept, true, c.convictions);
        ExpectSelected(kKV, c.lastKept + 1, 19, false, c.convictions);
        ExpectEmpty(kKV, c.lastKept + 1, 19, c.convictions);
    }
}

// Skips and derived answers of the first topics, each from a fresh record.
TEST_F(GermanWordingTest, EarlierAnswersSkipAndFillLaterItems)
{
    struct Case {
        const char* what;
        std::function<void()> given;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"parents married, a stepfather: the separation items stay",
         [] {
             Answer(kH, 1) = "4";
             Answer(kH, 2) = " 2";
         },
         [] {
             ExpectSelected(kH, 17, 19, true, "stepfather");
             EXPECT_EQ(Answer(kH, 16), "0");
         }},
        {"a parent died: H17 asks for the death, H18 is skipped",
         [] {
             Answer(kH, 1) = "2";
             Answer(kH, 18) = "3";
         },
         [] {
             EXPECT_EQ(QuestionTexts[kH][17], "H17 Wie alt waren Sie, als ein Elternteil von Ihnen gestorben ist?");
             EXPECT_FALSE(Selected(kH, 18));
             EXPECT_EQ(Answer(kH, 18), "");
             EXPECT_EQ(FollowUpQuestions[kH][19],
                       "Was wurde aus heutiger Sicht für Sie durch den Tod eines Elternteils anders?");
         }},
        {"parents living together: no separation items",
         [] {
             Answer(kH, 1) = "3";
             Answer(kH, 17) = "9";
             Extra(kH, 17, 1) = "x";
         },
         [] {
             ExpectSelected(kH, 17, 19, false, "together");
             EXPECT_EQ(Answer(kH, 17), "");
             EXPECT_EQ(Extra(kH, 17, 1), "");
         }},
        {"divorced: H16 is 1 and skipped", [] { Answer(kH, 1) = "1"; },
         [] {
             EXPECT_EQ(Answer(kH, 16), "1");
             EXPECT_FALSE(Selected(kH, 16));
         }},
        {"no siblings: F05 is 0 and skipped", [] { Answer(kH, 5) = "0"; },
         [] {
             EXPECT_EQ(Answer(kF, 5), "0");
             EXPECT_FALSE(Selected(kF, 5));
             EXPECT_EQ(Answer(kF, 12), "0");   // no contact, no support
             EXPECT_FALSE(Selected(kF, 12));
         }},
        {"no friends: F09 is 0 and skipped", [] { Answer(kF, 2) = "0"; },
         [] {
             EXPECT_EQ(Answer(kF, 9), "0");
             EXPECT_FALSE(Selected(kF, 9));
             EXPECT_TRUE(Selected(kF, 10));
         }},
        {"no debts: G04 and G05 get 4", [] { Answer(kG, 3) = "0"; },
         [] {
             EXPECT_EQ(Answer(kG, 4), "4");
             EXPECT_EQ(Answer(kG, 5), "4");
             ExpectSelected(kG, 4, 5, false, "no debts");
         }},
        {"no help ever: Y05 is skipped and cleared",
         [] {
             for (std::int32_t i = 1; i <= 4; ++i) Answer(kY, i) = "0";
             Answer(kY, 5) = "2";
         },
         [] {
             EXPECT_FALSE(Selected(kY, 5));
             EXPECT_EQ(Answer(kY, 5), "");
         }},
        {"no criminal friends: KL05 is skipped", [] { Answer(kKL, 4) = "0"; },
         [] { EXPECT_FALSE(Selected(kKL, 5)); }},
        {"never in custody: KH04 .. KH11 and KE01 .. KE03 skipped", [] { Answer(kKH, 1) = "0"; },
         [] {
             ExpectSelected(kKH, 4, 11, false, "never in custody");
             ExpectSelected(kKE, 1, 3, false, "never in custody");
         }},
        {"not yet convicted: no sentence", [] { Answer(kKA, 1) = "1"; },
         [] {
             ExpectSelected(kKA, 4, 5, false, "not convicted");
             EXPECT_EQ(QuestionTexts[kKA][3], "KA03 Welche Strafe erwarten Sie?");
         }},
    };
    for (const Case& c : cases) {
        ClearCaseRecord(Record());
        SetState("b", 0);
        c.given();
        Build();
        SCOPED_TRACE(c.what);
        c.check();
    }
}

TEST_F(GermanWordingTest, CustodyDerivesKH03AndLocksTheNoChargeOption)
{
    Record().ClientSex = "w";
    SetState("h", 0);
    Anam_EingabeModel().Einfach[0].Checked = true;
    BuildShown(kKA, 1, 0);
    EXPECT_FALSE(Anam_EingabeModel().Einfach[0].Enabled);
    EXPECT_FALSE(Anam_EingabeModel().Einfach[0].Checked);
    EXPECT_EQ(Answer(kKH, 3), "1");
    EXPECT_EQ(Record().FactValues[kKH][3], "1");
    EXPECT_EQ(Record().FactRatings[kKH][3], 1);
    EXPECT_FALSE(Selected(kKH, 3));
    EXPECT_EQ(QuestionTexts[kKE][6], "KE06 Was möchten Sie zum Thema \"Entlassungssituation\" ergänzen?");

    SetState("b", 0);
    BuildShown(kKA, 1, 0);
    EXPECT_TRUE(Anam_EingabeModel().Einfach[0].Enabled);
    EXPECT_EQ(OptionTexts[kKA][1][0], "Es lag noch nie eine Anklage gegen mich vor.");
    EXPECT_EQ(Answer(kKH, 3), "0");
}

// The live frequency rule of the contact items: "täglich" fills 12 and
// hides the supplement; another option empties it and names its period.
TEST_F(GermanWordingTest, ContactFrequencyFollowsTheTickedOption)
{
    const TAnamEingabeState& f = Anam_EingabeModel();
    BuildShown(kF, 4, 4);
    EXPECT_EQ(f.Zusatz[1].Text, "12");
    EXPECT_FALSE(f.Vorgabe_Zusatz.Visible);
    EXPECT_FALSE(ExtraFieldsVisibleFlag);
    EXPECT_EQ(f.L_Zusatztext[1].Caption, "Häufigkeit: ");

    BuildShown(kF, 4, 2);
    EXPECT_EQ(f.Zusatz[1].Text, "");
    EXPECT_TRUE(f.Vorgabe_Zusatz.Visible);
    EXPECT_TRUE(ExtraFieldsVisibleFlag);
    EXPECT_EQ(f.L_Zusatztext[1].Caption, "Häufigkeit pro Monat: ");
    EXPECT_EQ(ExtraFieldLabels[kF][4][1], "Häufigkeit pro Monat: ");

    BuildShown(kF, 4, 0);
    EXPECT_EQ(f.Zusatz[1].Text, "0");
    Anam_EingabeModel().Zusatz[1].Text = "5";
    BuildShown(kF, 4, 3);
    EXPECT_EQ(f.Zusatz[1].Text, "5");   // a count of the client's own stays
}

TEST_F(GermanWordingTest, IncompleteLeisureEntriesAreCleared)
{
    Answer(kZ, 3) = "1";
    Extra(kZ, 3, 1) = "Schach";
    Extra(kZ, 3, 2) = "3";
    Extra(kZ, 3, 3) = "0";
    Answer(kZ, 1) = "2";
    Extra(kZ, 1, 1) = "Fußball";
    Extra(kZ, 1, 3) = "4";
    Build();
    ExpectEmpty(kZ, 3, 3, "no hours");
    EXPECT_EQ(Answer(kZ, 1), "2");
    EXPECT_EQ(Extra(kZ, 1, 1), "Fußball");
    EXPECT_EQ(Extra(kZ, 1, 3), "4");
}

// The number of conditions typed into KE05 chooses how many edits are shown;
// only 1 to 8 count, anything else shows all eight.
TEST_F(GermanWordingTest, ConditionCountChoosesTheEditsShown)
{
    const struct {
        const char* typed;
        std::int32_t count;
        bool shown;
        const char* caption;
    } cases[] = {
        {"3", 3, true, "Welche Auflagen wurden Ihnen erteilt?"},
        {"1", 1, true, "Welche Auflage wurde Ihnen erteilt?"},
        {"12", 8, true, "Welche Auflagen wurden Ihnen erteilt?"},
        {"-2", 8, true, "Welche Auflagen wurden Ihnen erteilt?"},
        {"", 8, true, "Welche Auflagen wurden Ihnen erteilt?"},
        {"0", 8, false, nullptr},
    };
    for (const auto& c : cases) {
        Anam_EingabeModel().Antwort_offen.Text = c.typed;
        BuildShown(kKE, 5);
        EXPECT_EQ(ExtraFieldCounts[kKE][5], c.count) << c.typed;
        EXPECT_EQ(Anam_EingabeModel().Vorgabe_Zusatz.Visible, c.shown) << c.typed;
        if (!c.shown) continue;
        EXPECT_EQ(Anam_EingabeModel().L_Zusatzfrage.Caption, c.caption) << c.typed;
        for (std::int32_t k = 1; k <= 8; ++k) EXPECT_EQ(Anam_EingabeModel().Zusatz[k].Visible, k <= c.count) << c.typed << k;
    }
}

// The live rules of the penalty, the training and the relatives in custody.
TEST_F(GermanWordingTest, ShownItemsKeepTheFormConsistent)
{
    TAnamEingabeState& f = Anam_EingabeModel();
    f.Zusatz[1].Text = "-1";
    BuildShown(kKA, 3, 3);
    EXPECT_TRUE(f.Vorgabe_Zusatz.Visible);
    EXPECT_TRUE(f.Zusatz[1].Visible);
    EXPECT_EQ(f.Zusatz[1].Text, "");
    BuildShown(kKA, 4, 4);
    EXPECT_EQ(f.Zusatz[1].Text, "20");
    EXPECT_FALSE(f.Zusatz[1].Visible);
    EXPECT_TRUE(f.Vorgabe_Zusatz.Visible);
    EXPECT_EQ(f.L_Zusatzfrage.Caption, "Wieviele Jahre davon sind Bewährungswiderruf?");
    BuildShown(kKA, 4, 2);
    EXPECT_EQ(f.Zusatz[1].Text, "-1");
    EXPECT_EQ(f.Zusatz[2].Text, "-1");
    EXPECT_FALSE(f.Vorgabe_Zusatz.Visible);

    CurrentTopic = kB;
    CurrentItem = 8;
    for (std::int32_t k : {0, 3, 6}) f.Mehrfach[k].Checked = true;
    BuildGermanItemTexts();
    EXPECT_FALSE(f.Mehrfach[0].Checked);
    EXPECT_EQ(f.L_Zusatzfrage.Caption, "Welches Fach haben Sie studiert?");
    EXPECT_EQ(FollowUpQuestions[kB][8], "Welches Fach haben Sie studiert?");

    CurrentTopic = kKH;
    CurrentItem = 2;
    UntickBoxes(0, 9);
    for (std::int32_t k : {0, 2}) f.Mehrfach[k].Checked = true;
    BuildGermanItemTexts();
    EXPECT_FALSE(f.Mehrfach[2].Checked);
    EXPECT_FALSE(f.Vorgabe_Zusatz.Visible);
    EXPECT_EQ(ExtraFieldCounts[kKH][2], 3);
    EXPECT_EQ(ExtraFieldLabels[kKH][2][1], "");
}

// What the form shows of an item's supplements: the block, each edit and
// label, the follow-up question and the edits' texts.
std::vector<std::string> ShownSupplements()
{
    const TAnamEingabeState& f = Anam_EingabeModel();
    std::vector<std::string> shown{"block " + std::to_string(f.Vorgabe_Zusatz.Visible) +
                                       std::to_string(ExtraFieldsVisibleFlag),
                                   "question " + f.L_Zusatzfrage.Caption};
    for (std::int32_t k = 1; k <= 8; ++k)
        shown.push_back(std::to_string(k) + ": " + std::to_string(f.Zusatz[k].Visible) +
                        std::to_string(f.L_Zusatztext[k].Visible) + " " + f.L_Zusatztext[k].Caption);
    return shown;
}

// Whatever options the client clicks in turn, the supplements show as they
// show for the last one stored: the clicks run the rule the display runs.
TEST_F(GermanWordingTest, TheSupplementsOfAClickedOptionShowAsForTheStoredAnswer)
{
    const struct {
        std::int32_t Topic, Item;
    } items[] = {{kE, 48}, {kKA, 3}, {kKA, 4}, {kKE, 4}};
    for (const auto& x : items) {
        const std::string key = ItemKey(x.Topic, x.Item);
        std::vector<std::int32_t> options;
        for (std::int32_t k = 0; k <= 9; ++k)
            if (!OptionTexts[x.Topic][x.Item][k].empty()) options.push_back(k);
        ASSERT_GE(options.size(), 2u) << key;
        for (const std::int32_t first : options)
            for (const std::int32_t then : options) {
                CurrentTopic = x.Topic;
                CurrentItem = x.Item;
                Interviews[0].Answers[x.Topic][x.Item].clear();
                ShowInterviewItem(x.Topic, x.Item);
                for (const std::int32_t option : {first, then}) {
                    CheckSingleChoice(option);
                    Einfach_0Click();
                    Einfach_0Change();
                }
                const std::vector<std::string> clicked = ShownSupplements();
                Interviews[0].Answers[x.Topic][x.Item] = std::to_string(then);
                ShowInterviewItem(x.Topic, x.Item);
                EXPECT_EQ(clicked, ShownSupplements()) << key << ": " << first << " then " << then;
            }
    }
}

// Two calls with the same answers give the same catalogue and selection.
TEST_F(GermanWordingTest, CallsInGermanAreRepeatable)
{
    Record().ClientSex = "w";
    Record().TherapistSex = "d";
    SetState("h", 0);
    Answer(kH, 1) = "2";
    Answer(kH, 5) = "0";
    Answer(kKA, 1) = "1";
    Answer(kKV, 8) = "3";
    Answer(kG, 2) = "900";
    Extra(kE, 3, 2) = "9";
    CurrentTopic = kKA;
    CurrentItem = 4;
    Anam_EingabeModel().Einfach[4].Checked = true;
    BuildGermanItemTexts();
    const TItemCatalogue first = ItemCatalogue;
    const auto firstSelected = ItemSelected;
    BuildGermanItemTexts();
    EXPECT_TRUE(ItemCatalogue == first);
    EXPECT_TRUE(ItemSelected == firstSelected);
}

TEST_F(GermanWordingTest, LaterInterviewShowsTheFollowUpWording)
{
    SetState("b", 1);
    BuildShown(kS, 1, 1);
    EXPECT_EQ(QuestionTexts[kS][1], "S01 Wieviel Bier trinken Sie in letzter Zeit?");
    // Only the substance and its amount are asked again.
    EXPECT_FALSE(Anam_EingabeModel().Zusatz[2].Visible);
    EXPECT_FALSE(Anam_EingabeModel().Zusatz[3].Visible);
    // In setting "b" of a later interview the custody items are skipped.
    ExpectSelected(kKH, 4, 11, false, "later, ambulant");
}

// Another language overwrites what its table covers; the rest keeps the
// German wording of the rules.
TEST_F(GermanWordingTest, OtherLanguageKeepsTheRuleWordingItDoesNotCover)
{
    Record().ClientSex = "w";
    Record().TherapistSex = "w";
    ShowIn(languagetest::kEnglish, 30, 60);
    EXPECT_EQ(ItemLabels[kVF][7], "VF07 Nutzen der Therapie für die Klientin");
    EXPECT_EQ(QuestionTexts[kT][1], "T01 Wieviele Therapietermine hat die Klientin insgesamt wahrgenommen?");
    EXPECT_NE(QuestionTexts[kVS][9], "VS09 Wie verständnisvoll wirkte die Therapeutin auf Sie?");
}

} // namespace
} // namespace wordingtest
