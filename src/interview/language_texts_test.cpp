#include "interview/language_texts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "casedata/catalogue.h"
#include "casedata/stammdaten.h"
#include "interview/interview_input.h"
#include "interview/interview_model.h"
#include "interview/item_texts.h"
#include "shell/help_table.h"
#include "zvtest/fixed_clock.h"
#include "zvtest/scripted_ui.h"

namespace {

// No client open: the tables run on the catalogue as built.
class LanguageTextsTest : public ::testing::Test {
protected:
    zvtest::FixedClock clock{2024, 3, 7};
    zvtest::ScriptedUi ui;

    LanguageTextsTest()
    {
        CurrentInterviewIndex = -1;
        InstallInterviewTextServices();
        ResetInterviewFormState();
        AnamEingabe.SprachauswahlIndex = 0;
        // The second build sees the options the first one loaded.
        BuildGermanItemTexts();
        BuildGermanItemTexts();
    }
    ~LanguageTextsTest() override
    {
        AnamEingabe.SprachauswahlIndex = 0;
        BuildGermanItemTexts();
    }
    static void Choose(int index)
    {
        AnamEingabe.SprachauswahlIndex = index;
        BuildGermanItemTexts();
    }
};

TEST_F(LanguageTextsTest, EnglishThenGermanRestoresEveryGermanText)
{
    const auto german = std::make_unique<TItemCatalogue>(ItemCatalogue);
    const std::string germanHelp = HelpTable[3][4];

    Choose(1);
    EXPECT_EQ(QuestionTexts[1][1], "H01 What was your parents´ marital status:");
    EXPECT_EQ(OptionTexts[1][10][3], "(almost) always");
    EXPECT_EQ(AnamEingabe.OK.Caption, "Next");
    EXPECT_EQ(AnamEingabe.B_Hilfe.Caption, "Help");
    EXPECT_EQ(HelpTable[3][4].rfind("Answering questionaire   \r\n\r\n", 0), 0u);
    EXPECT_EQ(ItemLabels[1][1], german->ItemLabels[1][1]);

    Choose(0);
    EXPECT_TRUE(QuestionTexts == german->QuestionTexts);
    EXPECT_TRUE(ItemHintTexts == german->ItemHintTexts);
    EXPECT_TRUE(OptionTexts == german->OptionTexts);
    EXPECT_TRUE(FollowUpQuestions == german->FollowUpQuestions);
    EXPECT_TRUE(ExtraFieldLabels == german->ExtraFieldLabels);
    EXPECT_TRUE(ItemChoiceCaptions == german->ItemChoiceCaptions);
    EXPECT_EQ(HelpTable[3][4], germanHelp);
    EXPECT_EQ(AnamEingabe.OK.Caption, "Weiter");
    EXPECT_EQ(AnamEingabe.Abbrechen.Caption, "Abbrechen");
    EXPECT_EQ(AnamEingabe.Zurueck.Caption, "Zurück");
    EXPECT_EQ(AnamEingabe.B_Hilfe.Caption, "Hilfe");
}

// Every German question and option of the translated topics has its own
// text in the language; H16 stays German in every language.
TEST_F(LanguageTextsTest, TranslatedTopicsLeaveNoGermanQuestionOrOption)
{
    const auto german = std::make_unique<TItemCatalogue>(ItemCatalogue);
    struct Done {
        int language;
        std::vector<std::int32_t> topics;
    };
    // One entry per language and part of the topics; the list grows as the
    // translations are completed.
    const Done done[] = {
        {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 23}},   // English

        {2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},   // French, topics 1 to 13

        {2, {14, 15, 16, 17, 18, 19, 20, 23}},   // French, topics 14 to 20 and 23

        {3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},   // Spanish, topics 1 to 13

        {3, {14, 15, 16, 17, 18, 19, 20, 23}},   // Spanish, topics 14 to 20 and 23

        {5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},   // Russian, topics 1 to 13

        {5, {14, 15, 16, 17, 18, 19, 20, 23}},   // Russian, topics 14 to 20 and 23
    };
    for (const Done& d : done) {
        Choose(d.language);
        for (std::int32_t t : d.topics)
            for (std::int32_t i = 1; i <= TopicItemCounts[t]; ++i) {
                const std::string key = ItemKey(t, i);
                if (key == "H16" || key == "KH03" || key == "I13" || key == "I14") continue;
                const std::string& q = german->QuestionTexts[t][i];
                if (q.empty()) continue;
                EXPECT_NE(QuestionTexts[t][i], q) << d.language << " " << key;
                // The question opens with the key as the German one has it
                // (topic 23 numbers its items "U1-1" .. "U6").
                const std::string opening = t == 23 ? q.substr(0, q.find(' ') + 1) : key + " ";
                EXPECT_EQ(QuestionTexts[t][i].rfind(opening, 0), 0u) << d.language << " " << key;
                for (int k = 0; k <= 9; ++k) {
                    // An option the German item leaves out stays out: a longer
                    // list would shift the meaning of the stored answer numbers.
                    if (german->OptionTexts[t][i][k].empty()) {
                        EXPECT_TRUE(OptionTexts[t][i][k].empty()) << d.language << " " << key << " " << k;
                        continue;
                    }
                    // Option 0 of KA01 is worded by the interview number, and only
                    // while KA01 is on screen.
                    if (key == "KA01" && k == 0) continue;
                    EXPECT_FALSE(OptionTexts[t][i][k].empty()) << key << " " << k;
                    EXPECT_NE(OptionTexts[t][i][k], german->OptionTexts[t][i][k]) << key << " " << k;
                }
            }
        EXPECT_EQ(QuestionTexts[1][16], german->QuestionTexts[1][16]);
        EXPECT_EQ(OptionTexts[1][16][0], "nein");
        EXPECT_EQ(OptionTexts[1][16][1], "ja");
    }
}

TEST_F(LanguageTextsTest, EachLanguageHasItsButtonsAndScales)
{
    struct Row {
        int index;
        const char* ok;
        const char* back;
        const char* glm0;
        const char* always;
        const char* helpHead;
    };
    const Row rows[] = {
        {1, "Next", "Back", "not at all", "(almost) always", "Answering questionaire"},
        {2, "Suivant", "Retour", "pas du tout", "(presque) toujours", "Répondre au questionnaire"},
        {3, "Siguiente", "Atrás", "no en absoluto", "(casi) siempre", "Responder el cuestionario"},
        {5, "Следующий", "Назад", "совсем нет", "(почти) всегда", "Ответьте на вопросник"},
    };
    for (const Row& r : rows) {
        Choose(r.index);
        EXPECT_EQ(AnamEingabe.OK.Caption, r.ok);
        EXPECT_EQ(AnamEingabe.Zurueck.Caption, r.back);
        EXPECT_EQ(OptionTexts[1][20][0], r.glm0) << r.index;       // H20 is a Good-Lives item
        EXPECT_EQ(OptionTexts[1][19][3], r.always) << r.index;
        EXPECT_EQ(HelpTable[3][4].rfind(std::string(r.helpHead) + "   \r\n", 0), 0u) << r.index;
        EXPECT_NE(HelpTable[3][4].find("ZELVARION"), std::string::npos);
        EXPECT_EQ(OptionTexts[1][16][1], "ja");
    }
    Choose(5);
    EXPECT_EQ(AnamEingabe.L_Legende.FontSize, 9);
    EXPECT_EQ(AnamEingabe.L_Zusatztext[8].FontSize, 10);
}

TEST_F(LanguageTextsTest, PortugueseAndPolishSayNotYetAndKeepGerman)
{
    const auto german = std::make_unique<TItemCatalogue>(ItemCatalogue);
    for (int index : {4, 6}) {
        ui.messages.clear();
        Choose(index);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0], "Noch nicht implementiert!");
        EXPECT_TRUE(ItemCatalogue == *german);
        EXPECT_EQ(AnamEingabe.OK.Caption, "Weiter");
    }
}

TEST_F(LanguageTextsTest, FrequencyItemNamesTheChosenTimeSpan)
{
    CurrentTopic = 2;
    CurrentItem = 4;
    AnamEingabe.Einfach[2].Checked = true;
    Choose(1);
    EXPECT_EQ(AnamEingabe.L_Zusatztext[1].Caption, "How often per month?");
    AnamEingabe.Einfach[2].Checked = false;
    AnamEingabe.Einfach[4].Checked = true;
    Choose(1);
    EXPECT_EQ(AnamEingabe.L_Zusatztext[1].Caption, "Frequency: ");
    AnamEingabe.Einfach[4].Checked = false;
}

} // namespace
