// The Russian table against the German catalogue it overwrites.
#include "interview/language_texts.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "casedata/catalogue.h"
#include "casedata/stammdaten.h"
#include "interview/interview_input.h"
#include "interview/interview_model.h"
#include "interview/item_texts.h"
#include "zvtest/fixed_clock.h"
#include "zvtest/scripted_ui.h"

namespace {

// No client open: the table runs on the catalogue as built.
class RussianItemTextsTest : public ::testing::Test {
protected:
    zvtest::FixedClock clock{2024, 3, 7};
    zvtest::ScriptedUi ui;
    std::unique_ptr<TItemCatalogue> german;

    RussianItemTextsTest()
    {
        CurrentInterviewIndex = -1;
        InstallInterviewTextServices();
        ResetInterviewFormState();
        AnamEingabe.SprachauswahlIndex = 0;
        BuildGermanItemTexts();
        german = std::make_unique<TItemCatalogue>(ItemCatalogue);
        AnamEingabe.SprachauswahlIndex = 5;
        BuildGermanItemTexts();
    }
    ~RussianItemTextsTest() override
    {
        AnamEingabe.SprachauswahlIndex = 0;
        BuildGermanItemTexts();
    }
    static std::vector<std::string> Options(const Bounded<std::string, 0, 9>& slots)
    {
        std::vector<std::string> out;
        for (int k = 0; k <= 9; ++k) out.push_back(slots[k]);
        return out;
    }
};

// Items that offer the same German answers offer the same Russian ones, so
// an answer keeps its meaning from item to item and no option is shifted.
TEST_F(RussianItemTextsTest, SameGermanOptionsGiveSameRussianOptions)
{
    struct Seen {
        std::string key;
        std::vector<std::string> russian;
    };
    std::map<std::vector<std::string>, Seen> byGerman;
    for (std::int32_t t = 1; t <= 13; ++t)
        for (std::int32_t i = 1; i <= TopicItemCounts[t]; ++i) {
            const std::string key = ItemKey(t, i);
            if (key == "H16" || key == "KH03") continue;   // left German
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
