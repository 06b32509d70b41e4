// The Russian table against the German catalogue it overwrites.
#include "interview/language_texts.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "interview/language_test_fixture.h"

namespace {

using namespace languagetest;

// The German catalogue kept, the Russian texts shown with B09 on screen.
class RussianItemTextsTest : public LanguageTest {
protected:
    std::unique_ptr<TItemCatalogue> german;

    RussianItemTextsTest()
    {
        ShowIn(kGerman, 3, 9);
        german = std::make_unique<TItemCatalogue>(ItemCatalogue);
        ShowIn(kRussian, 3, 9);
    }
    static std::vector<std::string> Options(const Bounded<std::string, 0, 9>& slots)
    {
        std::vector<std::string> out;
        for (int k = 0; k <= 9; ++k) out.push_back(slots[k]);
        return out;
    }
};

TEST_F(RussianItemTextsTest, LeisureConsumptionAndChargesInFirstAndLaterInterviews)
{
    ExpectTexts("first interview",
                {{QuestionTexts[4][7], "Z07 Чем вы занимаетесь в свободное время? В каких клубах или группах?"},
                 {FollowUpQuestions[4][10], "Занятие в свободное время 10:"}});
    SetState("b", 1);
    ShowIn(kRussian, 3, 9);
    ExpectTexts("later interview", {{QuestionTexts[5][1], "S01 Сколько пива вы пьёте в последнее время?"},
                                    {OptionTexts[5][1][0], "совсем нет"},
                                    {OptionTexts[8][1][0], "Против меня нет новых обвинений."}});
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
