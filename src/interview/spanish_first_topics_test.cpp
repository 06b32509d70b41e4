// The Spanish texts of the topics from the family of origin to the
// motivation for treatment, with a client open.
#include "casedata/model/open_case.h"
#include "interview/language_texts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "interview/language_test_fixture.h"

namespace {

using namespace languagetest;
using SpanishFirstTopicsTest = LanguageTest;

TEST_F(SpanishFirstTopicsTest, LeisureAndPreviousConvictions)
{
    ShowIn(kSpanish, 1, 1);
    ExpectTexts("first interview",
                {{QuestionTexts[4][7], "Z07 ¿A qué se dedica usted en su tiempo libre? ¿En qué asociaciones o grupos? "},
                 {FollowUpQuestions[4][7], "Actividad de tiempo libre 7:"},
                 {OptionTexts[9][19][9], "(Tentativa de) homicidio / asesinato"}});
}

// Every text the German wording of a later interview changes is also
// changed in Spanish, and stays a question about the same item.
TEST_F(SpanishFirstTopicsTest, FollowUpInterviewAsksAboutTheTimeSinceTheLastOne)
{
    ShowIn(kSpanish, 8, 1);
    const auto spanishFirst = std::make_unique<TItemCatalogue>(ItemCatalogue);
    ShowInGerman();
    const auto germanFirst = std::make_unique<TItemCatalogue>(ItemCatalogue);

    Record().InterviewNumber = 1;
    CurrentInterviewNumberText = "1";
    ShowInGerman();
    const auto germanLater = std::make_unique<TItemCatalogue>(ItemCatalogue);
    ShowIn(kSpanish, 8, 1);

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
