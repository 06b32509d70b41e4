// The Spanish texts of the topics from the family of origin to the
// motivation for treatment, with a client open.
#include "interview/language_texts.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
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
class SpanishFirstTopicsTest : public ::testing::Test {
protected:
    zvtest::FixedClock clock{2024, 3, 7};
    zvtest::ScriptedUi ui;

    SpanishFirstTopicsTest()
    {
        InstallInterviewTextServices();
        ResetInterviewFormState();
        ClearCaseRecord(Interviews[0]);
        CurrentInterviewIndex = 0;
        Record().Setting = "b";
        Record().InterviewNumber = 0;
        CurrentSetting = "b";
        CurrentInterviewNumberText = "0";
        ShowInGerman();
    }
    ~SpanishFirstTopicsTest() override
    {
        ClearCaseRecord(Interviews[0]);
        CurrentInterviewIndex = -1;
        CurrentSetting.clear();
        CurrentInterviewNumberText.clear();
        ResetInterviewFormState();
        ShowInGerman();
    }
    static Befragung& Record() { return Interviews[0]; }
    static void ShowInGerman()
    {
        AnamEingabe.SprachauswahlIndex = 0;
        BuildGermanItemTexts();
    }
    static void ShowInSpanish(std::int32_t topic, std::int32_t item)
    {
        CurrentTopic = topic;
        CurrentItem = item;
        AnamEingabe.SprachauswahlIndex = 3;
        BuildGermanItemTexts();
    }
};

// Hints, follow-up questions and extra-field captions are all Spanish but
// for the slots that keep their German text (the follow-ups of H07, H08 and
// KA04, the first field of F04-F10 and of B09) and B09's follow-up, which
// is worded only while B09 is on screen.
TEST_F(SpanishFirstTopicsTest, NoGermanHintFollowUpOrCaptionIsLeft)
{
    const auto german = std::make_unique<TItemCatalogue>(ItemCatalogue);
    ShowInSpanish(1, 1);
    const std::set<std::string> germanFollowUp{"H07", "H08", "KA04", "B09"};
    const std::set<std::string> germanFirstField{"F04", "F05", "F06", "F07", "F08", "F09", "F10", "B09"};
    for (std::int32_t t = 1; t <= 13; ++t)
        for (std::int32_t i = 1; i <= TopicItemCounts[t]; ++i) {
            const std::string key = ItemKey(t, i);
            const std::string& hint = german->ItemHintTexts[t][i];
            if (!hint.empty()) {
                EXPECT_NE(ItemHintTexts[t][i], hint) << key;
            }
            const std::string& followUp = german->FollowUpQuestions[t][i];
            if (!followUp.empty() && !germanFollowUp.count(key)) {
                EXPECT_NE(FollowUpQuestions[t][i], followUp) << key;
            }
            for (int f = 1; f <= 8; ++f) {
                const std::string& caption = german->ExtraFieldLabels[t][i][f];
                if (caption.empty() || (f == 1 && germanFirstField.count(key))) continue;
                EXPECT_NE(ExtraFieldLabels[t][i][f], caption) << key << " " << f;
            }
            for (int k = 0; k <= 1; ++k) {
                const std::string& choice = german->ItemChoiceCaptions[t][i][k];
                if (!choice.empty()) {
                    EXPECT_NE(ItemChoiceCaptions[t][i][k], choice) << key << " " << k;
                }
            }
        }
    EXPECT_EQ(QuestionTexts[4][7], "Z07 ¿A qué se dedica usted en su tiempo libre? ¿En qué asociaciones o grupos? ");
    EXPECT_EQ(FollowUpQuestions[4][7], "Actividad de tiempo libre 7:");
    EXPECT_EQ(OptionTexts[9][19][9], "(Tentativa de) homicidio / asesinato");
}

// Every text the German wording of a later interview changes is also
// changed in Spanish, and stays a question about the same item.
TEST_F(SpanishFirstTopicsTest, FollowUpInterviewAsksAboutTheTimeSinceTheLastOne)
{
    ShowInSpanish(8, 1);
    const auto spanishFirst = std::make_unique<TItemCatalogue>(ItemCatalogue);
    ShowInGerman();
    const auto germanFirst = std::make_unique<TItemCatalogue>(ItemCatalogue);

    Record().InterviewNumber = 1;
    CurrentInterviewNumberText = "1";
    ShowInGerman();
    const auto germanLater = std::make_unique<TItemCatalogue>(ItemCatalogue);
    ShowInSpanish(8, 1);

    int changed = 0;
    for (std::int32_t t = 1; t <= 13; ++t)
        for (std::int32_t i = 1; i <= TopicItemCounts[t]; ++i) {
            const std::string key = ItemKey(t, i);
            if (germanLater->QuestionTexts[t][i] != germanFirst->QuestionTexts[t][i]) {
                ++changed;
                EXPECT_NE(QuestionTexts[t][i], spanishFirst->QuestionTexts[t][i]) << key;
                EXPECT_EQ(QuestionTexts[t][i].rfind(key + " ", 0), 0u) << key;
            }
            if (germanLater->OptionTexts[t][i][0] != germanFirst->OptionTexts[t][i][0]) {
                EXPECT_NE(OptionTexts[t][i][0], spanishFirst->OptionTexts[t][i][0]) << key;
            }
            if (germanLater->FollowUpQuestions[t][i] != germanFirst->FollowUpQuestions[t][i]) {
                EXPECT_NE(FollowUpQuestions[t][i], spanishFirst->FollowUpQuestions[t][i]) << key;
            }
        }
    EXPECT_GT(changed, 0);
    EXPECT_EQ(OptionTexts[8][1][0], "No hay nuevos cargos en mi contra.");
}

} // namespace
