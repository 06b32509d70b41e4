// The French texts of partnership, intimacy, children, religion, migration,
// wishes, the course of treatment and the transition, with a client open.
#include "interview/language_texts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "casedata/catalogue.h"
#include "casedata/clearing.h"
#include "casedata/stammdaten.h"
#include "interview/interview_input.h"
#include "interview/interview_model.h"
#include "interview/item_texts.h"
#include "zvtest/fixed_clock.h"
#include "zvtest/scripted_ui.h"

namespace {

// An open first interview in slot 0, ambulant, nothing answered.
class FrenchLaterTopicsTest : public ::testing::Test {
protected:
    zvtest::FixedClock clock{2024, 3, 7};
    zvtest::ScriptedUi ui;

    FrenchLaterTopicsTest()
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
    ~FrenchLaterTopicsTest() override
    {
        ClearCaseRecord(Interviews[0]);
        WorkingExtraFields[16][15][1].clear();
        CurrentInterviewIndex = -1;
        CurrentSetting.clear();
        ResetInterviewFormState();
        ShowInGerman();
    }
    static Befragung& Record() { return Interviews[0]; }
    static void ShowInGerman()
    {
        AnamEingabe.SprachauswahlIndex = 0;
        BuildGermanItemTexts();
    }
    static void ShowInFrench(std::int32_t topic, std::int32_t item)
    {
        CurrentTopic = topic;
        CurrentItem = item;
        AnamEingabe.SprachauswahlIndex = 2;
        BuildGermanItemTexts();
    }
};

// Hints, follow-up questions and extra-field captions of these topics are
// all French, but for the slots that keep their German text in every
// language (I13, I14 and the numbered fields of W01 and W30, the parents'
// countries of A02).
TEST_F(FrenchLaterTopicsTest, NoGermanHintFollowUpOrCaptionIsLeft)
{
    const auto german = std::make_unique<TItemCatalogue>(ItemCatalogue);
    ShowInFrench(14, 1);
    for (std::int32_t t : {14, 15, 16, 17, 18, 19, 20, 23})
        for (std::int32_t i = 1; i <= TopicItemCounts[t]; ++i) {
            const std::string key = ItemKey(t, i);
            if (key == "I13" || key == "I14") continue;
            const std::string& hint = german->ItemHintTexts[t][i];
            if (!hint.empty()) {
                EXPECT_NE(ItemHintTexts[t][i], hint) << key;
            }
            const std::string& followUp = german->FollowUpQuestions[t][i];
            if (!followUp.empty()) {
                EXPECT_NE(FollowUpQuestions[t][i], followUp) << key;
            }
            if (key == "W01" || key == "W30" || key == "A02") continue;
            for (int f = 1; f <= 8; ++f) {
                const std::string& caption = german->ExtraFieldLabels[t][i][f];
                if (!caption.empty()) {
                    EXPECT_NE(ExtraFieldLabels[t][i][f], caption) << key << " " << f;
                }
            }
        }
    EXPECT_EQ(ExtraFieldLabels[23][30][2], "Qui m’aide: ");
}

// The wording that follows the client's answers and setting.
TEST_F(FrenchLaterTopicsTest, WordingFollowsPartnershipChildAndSetting)
{
    ShowInFrench(14, 3);
    EXPECT_EQ(QuestionTexts[14][3], "P03 Depuis combien de temps dure votre relation de couple?");
    EXPECT_EQ(ItemHintTexts[19][18], "(appartement, hébergement, colocation)");
    EXPECT_EQ(ItemHintTexts[19][5], "");
    EXPECT_EQ(QuestionTexts[16][5], "E05 Concernant votre premier enfant: où vit cet enfant?");
    EXPECT_EQ(QuestionTexts[20][14].rfind("VS14 Dans quelle mesure votre conseiller de probation est-il", 0), 0u);

    // Separated from the partner, in custody, the third child Mia has died.
    Record().Answers[14][2] = "0";
    Record().Setting = "h";
    Record().ExtraFields[16][15][1] = "Mia";
    Record().ExtraFields[16][15][4] = "0";
    WorkingExtraFields[16][15][1] = "Mia";
    ShowInFrench(14, 3);
    EXPECT_EQ(QuestionTexts[14][3], "P03 Combien de temps a duré votre dernière relation de couple?");
    EXPECT_EQ(QuestionTexts[14][13].rfind("P13 À quelle fréquence vous êtes-vous disputé(e)", 0), 0u);
    EXPECT_EQ(QuestionTexts[15][9].rfind("I09 À votre avis, quel épanouissement", 0), 0u);
    EXPECT_EQ(ItemHintTexts[19][18], "(cellule, hébergement)");
    EXPECT_EQ(ItemHintTexts[19][5], "(en cas d’assouplissement du régime)");
    EXPECT_EQ(QuestionTexts[16][15], "E15 Mia était ...");
    EXPECT_EQ(QuestionTexts[16][17], "E17 Concernant Mia: où vivait cet enfant?");
    EXPECT_EQ(ItemChoiceCaptions[16][15][0], "Mia est déjà décédé(e)");
    EXPECT_EQ(QuestionTexts[20][14],
              "VS14 Dans quelle mesure le service spécialisé compétent est-il satisfait de votre évolution?");
}

} // namespace
