// The Spanish texts of partnership, intimacy, children, religion, migration,
// wishes, the course of treatment and the transition, with a client open.
#include "casedata/model/open_case.h"
#include "interview/language_texts.h"

#include <gtest/gtest.h>

#include "interview/language_test_fixture.h"

namespace {

using namespace languagetest;
using SpanishLaterTopicsTest = LanguageTest;

// The wording that follows the client's answers, the setting and a later
// interview.
TEST_F(SpanishLaterTopicsTest, WordingFollowsPartnershipChildSettingAndLaterInterview)
{
    ShowIn(kSpanish, 14, 3);
    ExpectTexts("ambulant, together",
                {{QuestionTexts[14][3], "P03 ¿Cuánto tiempo lleva ya su relación de pareja?"},
                 {QuestionTexts[16][5], "E05 Sobre tu primer niño: ¿Dónde vive?"},
                 {ItemHintTexts[19][5], ""},
                 {ItemHintTexts[19][18], "(vivienda, alojamiento, piso compartido)"},
                 {QuestionTexts[20][14],
                  "VS14 ¿Qué tan satisfecho está su agente de libertad condicional con su evolución?"},
                 {ExtraFieldLabels[23][30][2], "Quién me ayuda: "},
                 // Option 0 of A01 and A02 is the country itself.
                 {OptionTexts[18][1][0], "Alemania"},
                 {OptionTexts[18][2][0], "Alemania"},
                 {OptionTexts[18][2][8], "Oriente Próximo, Estados árabes, Norte de África"}});

    SeparatedInCustodyMiaDied();
    ShowIn(kSpanish, 14, 3);
    ExpectTexts("in custody, separated, Mia died",
                {{QuestionTexts[14][3], "P03 ¿Cuánto tiempo duró su última relación de pareja?"},
                 {QuestionTexts[14][13], "P13 Con qué frecuencia discutió con su pareja sobre:"},
                 {QuestionTexts[15][9], "I09 ¿Qué cree usted? ¿Qué tan plena se sentía su pareja cuando tenían sexo?"},
                 {ItemHintTexts[19][5], "(en caso de permisos de salida)"},
                 {QuestionTexts[19][17], "W17 ¿Cuánto hay que hacer para que se las arregle con su dinero?"},
                 {QuestionTexts[16][15], "E15 Mia era ..."},
                 {QuestionTexts[16][18], "E18 Sobre Mia: ¿Cómo era su contacto con él o ella?"},
                 {QuestionTexts[16][19], "E19 Sobre Mia: Su relación con el otro progenitor"},
                 {ItemChoiceCaptions[16][15][0], "Mia ya ha fallecido"},
                 {QuestionTexts[20][14], "VS14 ¿Qué tan satisfecho está el servicio especializado con su evolución?"}});

    // A later interview asks about the time since the last one.
    Record().InterviewNumber = 1;
    CurrentInterviewNumberText = "1";
    ShowIn(kSpanish, 16, 37);
    ExpectTexts("later interview",
                {{QuestionTexts[16][37], "E37 El nacimiento y el primer año de vida fueron / son para usted ..."},
                 {QuestionTexts[14][1], "P01 ¿Cuántas parejas / relaciones / aventuras ha tenido últimamente?"},
                 {TopicNames[8], "Nuevo delito"}});
}

} // namespace
