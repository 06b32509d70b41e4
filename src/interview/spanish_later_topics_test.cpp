// The Spanish texts of partnership, intimacy, children, religion, migration,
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
class SpanishLaterTopicsTest : public ::testing::Test {
protected:
    zvtest::FixedClock clock{2024, 3, 7};
    zvtest::ScriptedUi ui;

    SpanishLaterTopicsTest()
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
    ~SpanishLaterTopicsTest() override
    {
        ClearCaseRecord(Interviews[0]);
        WorkingExtraFields[16][15][1].clear();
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
    static void ShowInSpanish(std::int32_t topic, std::int32_t item)
    {
        CurrentTopic = topic;
        CurrentItem = item;
        AnamEingabe.SprachauswahlIndex = 3;
        BuildGermanItemTexts();
    }
};

// Hints, follow-up questions and extra-field captions of these topics are
// all Spanish, but for the slots that keep their German text (I13, I14, the
// follow-up of W28, the numbered fields of W01 and W30, the parents'
// countries of A02).
TEST_F(SpanishLaterTopicsTest, NoGermanHintFollowUpOrCaptionIsLeft)
{
    const auto german = std::make_unique<TItemCatalogue>(ItemCatalogue);
    ShowInSpanish(14, 1);
    for (std::int32_t t : {14, 15, 16, 17, 18, 19, 20, 23})
        for (std::int32_t i = 1; i <= TopicItemCounts[t]; ++i) {
            const std::string key = ItemKey(t, i);
            if (key == "I13" || key == "I14") continue;
            const std::string& hint = german->ItemHintTexts[t][i];
            if (!hint.empty()) {
                EXPECT_NE(ItemHintTexts[t][i], hint) << key;
            }
            const std::string& followUp = german->FollowUpQuestions[t][i];
            if (!followUp.empty() && key != "W28") {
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
    EXPECT_EQ(FollowUpQuestions[19][28], german->FollowUpQuestions[19][28]);
    EXPECT_EQ(ExtraFieldLabels[23][30][2], "Quién me ayuda: ");
    // A02 offers no option 0, unlike A01.
    EXPECT_EQ(OptionTexts[18][1][0], "Alemania");
    EXPECT_EQ(OptionTexts[18][2][0], "");
    EXPECT_EQ(OptionTexts[18][2][8], "Oriente Próximo, Estados árabes, Norte de África");
}

// The wording that follows the client's answers, the setting and a later
// interview.
TEST_F(SpanishLaterTopicsTest, WordingFollowsPartnershipChildSettingAndLaterInterview)
{
    ShowInSpanish(14, 3);
    EXPECT_EQ(QuestionTexts[14][3], "P03 ¿Cuánto tiempo lleva ya su relación de pareja?");
    EXPECT_EQ(QuestionTexts[16][5], "E05 Sobre tu primer niño: ¿Dónde vive?");
    EXPECT_EQ(ItemHintTexts[19][5], "");
    EXPECT_EQ(ItemHintTexts[19][18], "(vivienda, alojamiento, piso compartido)");
    EXPECT_EQ(QuestionTexts[20][14],
              "VS14 ¿Qué tan satisfecho está su agente de libertad condicional con su evolución?");

    // Separated from the partner, in custody, the third child Mia has died.
    Record().Answers[14][2] = "0";
    Record().Setting = "h";
    Record().ExtraFields[16][15][1] = "Mia";
    Record().ExtraFields[16][15][4] = "0";
    WorkingExtraFields[16][15][1] = "Mia";
    ShowInSpanish(14, 3);
    EXPECT_EQ(QuestionTexts[14][3], "P03 ¿Cuánto tiempo duró su última relación de pareja?");
    EXPECT_EQ(QuestionTexts[14][13], "P13 Con qué frecuencia discutió con su pareja sobre:");
    EXPECT_EQ(QuestionTexts[15][9], "I09 ¿Qué cree usted? ¿Qué tan plena se sentía su pareja cuando tenían sexo?");
    EXPECT_EQ(ItemHintTexts[19][5], "(en caso de permisos de salida)");
    EXPECT_EQ(QuestionTexts[19][17], "W17 ¿Cuánto hay que hacer para que se las arregle con su dinero?");
    EXPECT_EQ(QuestionTexts[16][15], "E15 Mia era ...");
    EXPECT_EQ(QuestionTexts[16][18], "E18 Sobre Mia: ¿Cómo era su contacto con él o ella?");
    EXPECT_EQ(QuestionTexts[16][19], "E19 Sobre Mia: Su relación con el otro progenitor");
    EXPECT_EQ(ItemChoiceCaptions[16][15][0], "Mia ya ha fallecido");
    EXPECT_EQ(QuestionTexts[20][14], "VS14 ¿Qué tan satisfecho está el servicio especializado con su evolución?");

    // A later interview asks about the time since the last one.
    Record().InterviewNumber = 1;
    CurrentInterviewNumberText = "1";
    ShowInSpanish(16, 37);
    EXPECT_EQ(QuestionTexts[16][37], "E37 El nacimiento y el primer año de vida fueron / son para usted ...");
    EXPECT_EQ(QuestionTexts[14][1], "P01 ¿Cuántas parejas / relaciones / aventuras ha tenido últimamente?");
    EXPECT_EQ(TopicNames[8], "Nuevo delito");
}

} // namespace
