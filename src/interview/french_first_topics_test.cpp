// The French texts of family, friends, work, leisure, consumption, money,
// psychological help, the offence, previous convictions, custody, release
// and motivation, with a client open.
#include "interview/language_texts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "casedata/catalogue.h"
#include "casedata/clearing.h"
#include "casedata/options_data.h"
#include "casedata/stammdaten.h"
#include "interview/interview_input.h"
#include "interview/interview_model.h"
#include "interview/item_texts.h"
#include "zvtest/fixed_clock.h"
#include "zvtest/scripted_ui.h"

namespace {

// An open first interview in slot 0, ambulant, nothing answered.
class FrenchFirstTopicsTest : public ::testing::Test {
protected:
    zvtest::FixedClock clock{2024, 3, 7};
    zvtest::ScriptedUi ui;
    bool criminality = CriminalityOptionFlag;

    FrenchFirstTopicsTest()
    {
        InstallInterviewTextServices();
        ResetInterviewFormState();
        ClearCaseRecord(Interviews[0]);
        CurrentInterviewIndex = 0;
        Record().Setting = "b";
        CurrentSetting = "b";
        CurrentInterviewNumberText = "0";
        ShowInGerman();
    }
    ~FrenchFirstTopicsTest() override
    {
        ClearCaseRecord(Interviews[0]);
        CriminalityOptionFlag = criminality;
        CurrentInterviewIndex = -1;
        CurrentSetting.clear();
        CurrentInterviewNumberText = "0";
        ResetInterviewFormState();
        ShowInGerman();
    }
    static Befragung& Record() { return Interviews[0]; }
    static void ShowInGerman()
    {
        AnamEingabe.SprachauswahlIndex = 0;
        BuildGermanItemTexts();
    }
    static void ShowInFrench(std::int32_t topic, std::int32_t item, int chosen = -1)
    {
        CurrentTopic = topic;
        CurrentItem = item;
        for (int k = 0; k <= 4; ++k) AnamEingabe.Einfach[k].Checked = k == chosen;
        AnamEingabe.SprachauswahlIndex = 2;
        BuildGermanItemTexts();
    }
};

// Hints, follow-up questions and extra-field captions of these topics are
// French, but for the slots that keep their German text in every language:
// KH03, the follow-ups of H07 and H08, the first field of B09 and the
// frequency field of F04-F10 (its caption on screen follows the answer).
TEST_F(FrenchFirstTopicsTest, NoGermanHintFollowUpOrCaptionIsLeft)
{
    const auto german = std::make_unique<TItemCatalogue>(ItemCatalogue);
    ShowInFrench(3, 9);   // B09 on screen: its follow-up follows the answer
    for (std::int32_t t = 1; t <= 13; ++t)
        for (std::int32_t i = 1; i <= TopicItemCounts[t]; ++i) {
            const std::string key = ItemKey(t, i);
            if (key == "H16" || key == "KH03") continue;
            const std::string& hint = german->ItemHintTexts[t][i];
            if (!hint.empty()) {
                EXPECT_NE(ItemHintTexts[t][i], hint) << key;
            }
            const std::string& followUp = german->FollowUpQuestions[t][i];
            if (!followUp.empty() && key != "H07" && key != "H08") {
                EXPECT_NE(FollowUpQuestions[t][i], followUp) << key;
            }
            for (int f = 1; f <= 8; ++f) {
                if (f == 1 && (key == "B09" || (t == 2 && i >= 4 && i <= 10))) continue;
                const std::string& caption = german->ExtraFieldLabels[t][i][f];
                if (!caption.empty()) {
                    EXPECT_NE(ExtraFieldLabels[t][i][f], caption) << key << " " << f;
                }
            }
        }
    EXPECT_EQ(OptionTexts[9][19][9], OptionTexts[8][2][9]);   // previous convictions take the offence groups
    EXPECT_EQ(QuestionTexts[4][7],
              "Z07 Que faites-vous pendant votre temps libre? Dans quelles associations ou quels groupes?");
    EXPECT_EQ(FollowUpQuestions[4][10], "Activité de loisir 10:");
}

// The wording that follows the answers, the options and a later interview.
TEST_F(FrenchFirstTopicsTest, WordingFollowsChargeReleaseAndFollowUpInterview)
{
    CriminalityOptionFlag = true;
    ShowInFrench(12, 4, 1);
    EXPECT_EQ(AnamEingabe.L_Zusatzfrage.Caption, "Combien de temps dure votre probation?");
    CriminalityOptionFlag = false;
    ShowInFrench(12, 4, 1);
    EXPECT_EQ(AnamEingabe.L_Zusatzfrage.Caption, "Quelle est la durée de votre probation?");

    // Not yet sentenced: the charge is asked about in the present.
    EXPECT_EQ(QuestionTexts[8][2], "KA02 Quelle infraction vous a été reprochée?");
    Record().Answers[8][1] = "1";
    ShowInFrench(8, 1);
    EXPECT_EQ(QuestionTexts[8][2], "KA02 Quelle infraction vous est reprochée?");
    EXPECT_EQ(OptionTexts[8][1][0], "Il n’y a jamais eu de charges contre moi.");

    // A later interview asks about new charges and recent use.
    Record().InterviewNumber = 1;
    Record().InterviewNumberText = "1";
    CurrentInterviewNumberText = "1";
    ShowInFrench(8, 1);
    EXPECT_EQ(OptionTexts[8][1][0], "Il n’y a pas de nouvelles charges contre moi.");
    EXPECT_EQ(QuestionTexts[8][1].rfind("KA01 Y a-t-il une nouvelle accusation", 0), 0u);
    EXPECT_EQ(QuestionTexts[5][1], "S01 Quelle quantité de bière buvez-vous ces derniers temps?");
    EXPECT_EQ(OptionTexts[5][1][0], "pas du tout");
    EXPECT_EQ(FollowUpQuestions[3][11], "Quel métier exercez-vous maintenant?");
}

} // namespace
