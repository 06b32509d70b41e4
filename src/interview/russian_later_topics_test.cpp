// The Russian texts of partnership, intimacy, children, religion, migration,
// wishes, the course of treatment and the transition, with a client open.
#include "interview/language_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "interview/language_test_fixture.h"

namespace {

using namespace languagetest;
using RussianLaterTopicsTest = LanguageTest;

// The wording that follows the client's answers and setting: the child
// without a first name is named by its number, E08 turns to the past when
// there is no relationship to the other parent, and topic 19 follows the
// setting.
TEST_F(RussianLaterTopicsTest, WordingFollowsPartnershipChildAndSetting)
{
    ShowIn(kRussian, 14, 3);
    ExpectTexts("ambulant, together",
                {{QuestionTexts[14][3], "P03 Как давно уже длятся ваши отношения?"},
                 {QuestionTexts[16][3], "E03 Ваш 1. ребёнок — это ..."},
                 {QuestionTexts[16][11], "E11 Ваш 2. ребёнок: где он(а) живёт?"},
                 {QuestionTexts[16][14], "E14 Ваш 2. ребёнок: продолжительность ваших отношений с другим родителем"},
                 {ItemChoiceCaptions[16][3][1], "жив(а)"},
                 {ItemHintTexts[19][18], "(квартира, жильё, общая квартира)"},
                 {ItemHintTexts[19][5], ""},
                 {QuestionTexts[19][26], "W26 Сколько нужно сделать, чтобы работа со службой пробации", true},
                 {QuestionTexts[20][14], "VS14 Насколько ваш куратор из службы пробации доволен вашим развитием?"},
                 {ExtraFieldLabels[23][30][2], "Кто мне в этом поможет: "}});

    // Also no relationship to the other parent of the second child.
    SeparatedInCustodyMiaDied();
    Record().Answers[16][13] = "0";
    ShowIn(kRussian, 14, 3);
    ExpectTexts("in custody, separated, Mia died",
                {{QuestionTexts[14][3], "P03 Сколько длились ваши последние отношения?"},
                 {QuestionTexts[14][13], "P13 Как часто вы ссорились с вашим партнёром из-за:"},
                 {QuestionTexts[15][9], "I09 Как вы думаете: какое удовлетворение испытывал", true},
                 {QuestionTexts[16][15], "E15 Mia — это был(а) ..."},
                 {QuestionTexts[16][17], "E17 Mia: где он(а) жил(а)?"},
                 {QuestionTexts[16][19], "E19 Mia: ваши отношения с другим родителем"},
                 {QuestionTexts[16][14], "E14 Ваш 2. ребёнок: сколько длились ваши отношения с другим родителем?"},
                 {QuestionTexts[16][8], "E08 Ваш 1. ребёнок: продолжительность ваших отношений с другим родителем"},
                 {ItemChoiceCaptions[16][15][0], "Mia уже умер(ла)"},
                 {ItemHintTexts[19][18], "(камера, место размещения)"},
                 {ItemHintTexts[19][5], "(в случае послаблений режима)"},
                 {QuestionTexts[19][26], "W26 Сколько нужно сделать, чтобы сотрудничество", true},
                 {QuestionTexts[20][14], "VS14 Насколько ответственная специальная служба довольна вашим развитием?"}});
}

TEST_F(RussianLaterTopicsTest, FollowUpInterviewAsksAboutTheTimeSince)
{
    SetState("b", 1);
    ShowIn(kRussian, 16, 37);
    EXPECT_EQ(QuestionTexts[16][37].rfind("E37 ", 0), 0u);
    EXPECT_NE(QuestionTexts[16][37].find("ощущаете"), std::string::npos);
    EXPECT_EQ(QuestionTexts[14][1].rfind("P01 ", 0), 0u);
    EXPECT_NE(QuestionTexts[14][1].find("за последнее время"), std::string::npos);
    EXPECT_EQ(TopicNames[8], "Новое нарушение");
}

} // namespace
