// The Russian table against the German catalogue it overwrites.
#include "interview/language_texts.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "casedata/catalogue.h"
#include "casedata/clearing.h"
#include "casedata/stammdaten.h"
#include "interview/interview_input.h"
#include "interview/interview_model.h"
#include "interview/item_texts.h"
#include "zvtest/fixed_clock.h"
#include "zvtest/scripted_ui.h"

namespace {

// An open interview in slot 0, ambulant, nothing answered.
class RussianItemTextsTest : public ::testing::Test {
protected:
    zvtest::FixedClock clock{2024, 3, 7};
    zvtest::ScriptedUi ui;
    std::unique_ptr<TItemCatalogue> german;

    RussianItemTextsTest()
    {
        InstallInterviewTextServices();
        ResetInterviewFormState();
        ClearCaseRecord(Interviews[0]);
        CurrentInterviewIndex = 0;
        Interviews[0].Setting = "b";
        CurrentSetting = "b";
        CurrentInterviewNumberText = "0";
        Show(0, 3, 9);
        german = std::make_unique<TItemCatalogue>(ItemCatalogue);
        Show(5, 3, 9);
    }
    ~RussianItemTextsTest() override
    {
        ClearCaseRecord(Interviews[0]);
        CurrentInterviewIndex = -1;
        CurrentSetting.clear();
        CurrentInterviewNumberText = "0";
        ResetInterviewFormState();
        AnamEingabe.SprachauswahlIndex = 0;
        BuildGermanItemTexts();
    }
    // The texts in `language` with (topic, item) on screen.
    static void Show(int language, std::int32_t topic, std::int32_t item)
    {
        CurrentTopic = topic;
        CurrentItem = item;
        AnamEingabe.SprachauswahlIndex = language;
        BuildGermanItemTexts();
    }
    // A later interview, in German and then in Russian.
    void StartFollowUpInterview()
    {
        Interviews[0].InterviewNumber = 1;
        Interviews[0].InterviewNumberText = "1";
        CurrentInterviewNumberText = "1";
        Show(0, 3, 9);
        german = std::make_unique<TItemCatalogue>(ItemCatalogue);
        Show(5, 3, 9);
    }
    static std::vector<std::string> Options(const Bounded<std::string, 0, 9>& slots)
    {
        std::vector<std::string> out;
        for (int k = 0; k <= 9; ++k) out.push_back(slots[k]);
        return out;
    }
    // Every client-facing German text of topics 1 to 13 is replaced, but for
    // the slots that stay German: H16 and KH03, the follow-ups of H07 and
    // H08, the first field of B09, the frequency field of F04-F10 (its
    // caption on screen follows the answer) and the hint of KV03.
    void ExpectNoGermanLeft() const
    {
        for (std::int32_t t = 1; t <= 13; ++t)
            for (std::int32_t i = 1; i <= TopicItemCounts[t]; ++i) {
                const std::string key = ItemKey(t, i);
                if (key == "H16" || key == "KH03") continue;
                const auto differs = [&](const std::string& was, const std::string& now, const char* slot) {
                    if (!was.empty()) {
                        EXPECT_NE(now, was) << key << " " << slot;
                    }
                };
                differs(german->QuestionTexts[t][i], QuestionTexts[t][i], "question");
                if (key != "KV03") differs(german->ItemHintTexts[t][i], ItemHintTexts[t][i], "hint");
                for (int k = 0; k <= 9; ++k) differs(german->OptionTexts[t][i][k], OptionTexts[t][i][k], "option");
                if (key != "H07" && key != "H08")
                    differs(german->FollowUpQuestions[t][i], FollowUpQuestions[t][i], "follow-up");
                for (int f = 1; f <= 8; ++f) {
                    if (f == 1 && (key == "B09" || (t == 2 && i >= 4 && i <= 10))) continue;
                    differs(german->ExtraFieldLabels[t][i][f], ExtraFieldLabels[t][i][f], "field");
                }
                for (int c = 0; c <= 1; ++c)
                    differs(german->ItemChoiceCaptions[t][i][c], ItemChoiceCaptions[t][i][c], "caption");
            }
    }
};

TEST_F(RussianItemTextsTest, NoGermanTextIsLeftInFirstAndLaterInterviews)
{
    ExpectNoGermanLeft();
    EXPECT_EQ(QuestionTexts[4][7], "Z07 Чем вы занимаетесь в свободное время? В каких клубах или группах?");
    EXPECT_EQ(FollowUpQuestions[4][10], "Занятие в свободное время 10:");

    StartFollowUpInterview();
    ExpectNoGermanLeft();
    EXPECT_EQ(QuestionTexts[5][1], "S01 Сколько пива вы пьёте в последнее время?");
    EXPECT_EQ(OptionTexts[5][1][0], "совсем нет");
    EXPECT_EQ(OptionTexts[8][1][0], "Против меня нет новых обвинений.");
}

// Items that offer the same German answers offer the same Russian ones, so
// an answer keeps its meaning from item to item and no option is shifted.
TEST_F(RussianItemTextsTest, SameGermanOptionsGiveSameRussianOptions)
{
    struct Seen {
        std::string key;
        std::vector<std::string> russian;
    };
    std::map<std::vector<std::string>, Seen> byGerman;
    for (std::int32_t t : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 23})
        for (std::int32_t i = 1; i <= TopicItemCounts[t]; ++i) {
            const std::string key = ItemKey(t, i);
            if (key == "H16" || key == "KH03" || key == "I13" || key == "I14") continue;   // left German
            // Option 0 of A01 names the country of residence, which the German
            // catalogue takes from the settings (empty here) and the table names.
            if (key == "A01") continue;
            const auto germanOptions = Options(german->OptionTexts[t][i]);
            if (germanOptions[0].empty() && germanOptions[1].empty()) continue;
            const auto russian = Options(OptionTexts[t][i]);
            for (int k = 0; k <= 9; ++k)
                EXPECT_EQ(germanOptions[k].empty(), russian[k].empty()) << key << " option " << k;
            const auto [it, first] = byGerman.try_emplace(germanOptions, Seen{key, russian});
            if (!first) {
                EXPECT_EQ(russian, it->second.russian) << key << " against " << it->second.key;
            }
        }
}

TEST_F(RussianItemTextsTest, ScalesOfTheFrequencyAndSatisfactionItems)
{
    const std::string very = OptionTexts[1][20][2];   // H20 takes the importance scale
    EXPECT_EQ(very, "очень");
    const struct {
        std::int32_t topic, item;
    } satisfied[] = {{2, 19}, {2, 20}, {4, 12}, {10, 7}, {10, 8}};
    for (const auto& s : satisfied) {
        EXPECT_EQ(OptionTexts[s.topic][s.item][3], very + " доволен(-льна)") << ItemKey(s.topic, s.item);
        EXPECT_EQ(OptionTexts[s.topic][s.item][2], "в основном") << ItemKey(s.topic, s.item);
    }
    for (std::int32_t i : {10, 11, 12, 13, 14, 15, 19}) {
        EXPECT_EQ(OptionTexts[1][i][0], "никогда") << i;
        EXPECT_EQ(OptionTexts[1][i][3], "(почти) всегда") << i;
    }
    EXPECT_EQ(QuestionTexts[1][16], german->QuestionTexts[1][16]);
    EXPECT_EQ(OptionTexts[1][16][0], "nein");
}

} // namespace
