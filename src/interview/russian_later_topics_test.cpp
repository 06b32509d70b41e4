// The Russian texts of partnership, intimacy, children, religion, migration,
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
class RussianLaterTopicsTest : public ::testing::Test {
protected:
    zvtest::FixedClock clock{2024, 3, 7};
    zvtest::ScriptedUi ui;

    RussianLaterTopicsTest()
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
    ~RussianLaterTopicsTest() override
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
    static void ShowInRussian(std::int32_t topic, std::int32_t item)
    {
        CurrentTopic = topic;
        CurrentItem = item;
        AnamEingabe.SprachauswahlIndex = 5;
        BuildGermanItemTexts();
    }
};

// Every client-facing German text of these topics is replaced, in a first
// interview outside and in custody and in a later interview, but for the
// slots that keep their German text (I13, I14, the numbered fields of W01
// and W30, the parents' countries of A02 and the follow-up question of W28).
TEST_F(RussianLaterTopicsTest, NoGermanTextIsLeft)
{
    const struct {
        const char* setting;
        std::int32_t interview;
    } states[] = {{"b", 0}, {"h", 0}, {"b", 1}};
    for (const auto& state : states) {
        Record().Setting = state.setting;
        CurrentSetting = state.setting;
        Record().InterviewNumber = state.interview;
        Record().InterviewNumberText = std::to_string(state.interview);
        CurrentInterviewNumberText = Record().InterviewNumberText;
        CurrentTopic = 14;
        CurrentItem = 1;
        ShowInGerman();
        const auto german = std::make_unique<TItemCatalogue>(ItemCatalogue);
        ShowInRussian(14, 1);
        const std::string where = std::string(state.setting) + std::to_string(state.interview);
        for (std::int32_t t : {14, 15, 16, 17, 18, 19, 20, 23})
            for (std::int32_t i = 1; i <= TopicItemCounts[t]; ++i) {
                const std::string key = ItemKey(t, i);
                if (key == "I13" || key == "I14") continue;
                const auto differs = [&](const std::string& was, const std::string& now, const char* slot) {
                    if (!was.empty()) {
                        EXPECT_NE(now, was) << where << " " << key << " " << slot;
                    }
                };
                differs(german->QuestionTexts[t][i], QuestionTexts[t][i], "question");
                differs(german->ItemHintTexts[t][i], ItemHintTexts[t][i], "hint");
                for (int k = 0; k <= 9; ++k) differs(german->OptionTexts[t][i][k], OptionTexts[t][i][k], "option");
                if (key != "W28") differs(german->FollowUpQuestions[t][i], FollowUpQuestions[t][i], "follow-up");
                if (key != "W01" && key != "W30" && key != "A02")
                    for (int f = 1; f <= 8; ++f)
                        differs(german->ExtraFieldLabels[t][i][f], ExtraFieldLabels[t][i][f], "field");
                for (int c = 0; c <= 1; ++c)
                    differs(german->ItemChoiceCaptions[t][i][c], ItemChoiceCaptions[t][i][c], "caption");
            }
        EXPECT_EQ(FollowUpQuestions[19][28], german->FollowUpQuestions[19][28]) << where;
    }
    EXPECT_EQ(ExtraFieldLabels[23][30][2], "Кто мне в этом поможет: ");
}

// The wording that follows the client's answers and setting: the child
// without a first name is named by its number, E08 turns to the past when
// there is no relationship to the other parent, and topic 19 follows the
// setting.
TEST_F(RussianLaterTopicsTest, WordingFollowsPartnershipChildAndSetting)
{
    ShowInRussian(14, 3);
    EXPECT_EQ(QuestionTexts[14][3], "P03 Как давно уже длятся ваши отношения?");
    EXPECT_EQ(QuestionTexts[16][3], "E03 Ваш 1. ребёнок — это ...");
    EXPECT_EQ(QuestionTexts[16][11], "E11 Ваш 2. ребёнок: где он(а) живёт?");
    EXPECT_EQ(QuestionTexts[16][14], "E14 Ваш 2. ребёнок: продолжительность ваших отношений с другим родителем");
    EXPECT_EQ(ItemChoiceCaptions[16][3][1], "жив(а)");
    EXPECT_EQ(ItemHintTexts[19][18], "(квартира, жильё, общая квартира)");
    EXPECT_EQ(ItemHintTexts[19][5], "");
    EXPECT_EQ(QuestionTexts[19][26].rfind("W26 Сколько нужно сделать, чтобы работа со службой пробации", 0), 0u);
    EXPECT_EQ(QuestionTexts[20][14], "VS14 Насколько ваш куратор из службы пробации доволен вашим развитием?");

    // Separated from the partner, in custody; the third child Mia has died;
    // no relationship to the other parent of the second child.
    Record().Answers[14][2] = "0";
    Record().Setting = "h";
    Record().ExtraFields[16][15][1] = "Mia";
    Record().ExtraFields[16][15][4] = "0";
    WorkingExtraFields[16][15][1] = "Mia";
    Record().Answers[16][13] = "0";
    ShowInRussian(14, 3);
    EXPECT_EQ(QuestionTexts[14][3], "P03 Сколько длились ваши последние отношения?");
    EXPECT_EQ(QuestionTexts[14][13], "P13 Как часто вы ссорились с вашим партнёром из-за:");
    EXPECT_EQ(QuestionTexts[15][9].rfind("I09 Как вы думаете: какое удовлетворение испытывал", 0), 0u);
    EXPECT_EQ(QuestionTexts[16][15], "E15 Mia — это был(а) ...");
    EXPECT_EQ(QuestionTexts[16][17], "E17 Mia: где он(а) жил(а)?");
    EXPECT_EQ(QuestionTexts[16][19], "E19 Mia: ваши отношения с другим родителем");
    EXPECT_EQ(QuestionTexts[16][14], "E14 Ваш 2. ребёнок: сколько длились ваши отношения с другим родителем?");
    EXPECT_EQ(QuestionTexts[16][8], "E08 Ваш 1. ребёнок: продолжительность ваших отношений с другим родителем");
    EXPECT_EQ(ItemChoiceCaptions[16][15][0], "Mia уже умер(ла)");
    EXPECT_EQ(ItemHintTexts[19][18], "(камера, место размещения)");
    EXPECT_EQ(ItemHintTexts[19][5], "(в случае послаблений режима)");
    EXPECT_EQ(QuestionTexts[19][26].rfind("W26 Сколько нужно сделать, чтобы сотрудничество", 0), 0u);
    EXPECT_EQ(QuestionTexts[20][14], "VS14 Насколько ответственная специальная служба довольна вашим развитием?");
}

TEST_F(RussianLaterTopicsTest, FollowUpInterviewAsksAboutTheTimeSince)
{
    Record().InterviewNumber = 1;
    Record().InterviewNumberText = "1";
    CurrentInterviewNumberText = "1";
    ShowInRussian(16, 37);
    EXPECT_EQ(QuestionTexts[16][37].rfind("E37 ", 0), 0u);
    EXPECT_NE(QuestionTexts[16][37].find("ощущаете"), std::string::npos);
    EXPECT_EQ(QuestionTexts[14][1].rfind("P01 ", 0), 0u);
    EXPECT_NE(QuestionTexts[14][1].find("за последнее время"), std::string::npos);
    EXPECT_EQ(TopicNames[8], "Новое нарушение");
}

} // namespace
