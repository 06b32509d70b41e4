// The rules of the language tables that adapt the texts to the client's
// answers, the setting and the options, shown with the English table.
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "interview/language_texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "interview/language_test_fixture.h"

namespace {

using namespace languagetest;

// The offender-related wording on.
class LanguageRulesTest : public LanguageTest {
protected:
    // The base class has saved the flag before this body runs, so its destructor can put the old
    // value back after each test. The German texts are built a second time because the base built
    // them before the flag was set here.
    LanguageRulesTest()
    {
        CriminalityOptionFlag = true;
        ShowInGerman();
    }
    // Everything a rule reads has to be in place before this call, because the texts are worked
    // out once, during it. A record or setting changed afterwards shows only after another call.
    static void ShowInEnglish(std::int32_t topic, std::int32_t item, int option = -1)
    {
        ShowIn(kEnglish, topic, item, option);
    }
};

// The child blocks of topic 16 start at items 3, 9, 15, 21 and 27 and hold six items each, so item
// 10 is the second question on child 2 and item 15 the first on child 3. The first half has no
// names on record and expects the ordinals; the second half gives child 3 a name and a death.
TEST_F(LanguageRulesTest, ChildBlocksNameTheChildAndFollowItsLife)
{
    ShowInEnglish(16, 3);
    EXPECT_EQ(QuestionTexts[16][3], "E03 your first child is ...");
    EXPECT_EQ(QuestionTexts[16][10], "E10 On your second child: It is");
    EXPECT_EQ(ItemChoiceCaptions[16][3][0], "has already died");
    EXPECT_EQ(ItemChoiceCaptions[16][3][1], "lives");
    // Item 33 lies behind the fifth block, which ends at item 32, and takes the bare words without
    // a child's name.
    EXPECT_EQ(ItemChoiceCaptions[16][33][0], "has already died");
    EXPECT_EQ(OptionTexts[16][9][1], "a son");
    EXPECT_EQ(ItemHintTexts[16][12], "[multiple answers possible]");
    EXPECT_EQ(ItemHintTexts[16][14], "years");

    // The third child, Mia, has died.
    Record().ExtraFields[16][15][1] = "Mia";
    // Field 4 holding "0" is what the rules take as a death. While it is empty the block stays in
    // the present, as for the second child at the end of this test.
    Record().ExtraFields[16][15][4] = "0";
    // The questions take the name from the record but the two choice captions take it from the
    // working table, so the checks below need it in both.
    WorkingExtraFields[16][15][1] = "Mia";
    ShowInEnglish(16, 15);
    EXPECT_EQ(QuestionTexts[16][15], "E15 Mia was ...");
    EXPECT_EQ(QuestionTexts[16][16], "E16 On Mia: It was");
    EXPECT_EQ(QuestionTexts[16][17], "E17 On Mia: Where did it live?");
    EXPECT_EQ(QuestionTexts[16][18], "E18 On Mia: How your contact to him has been?");
    // A death changes the stems of a block's first four items only. This is the fifth, and it
    // keeps its wording.
    EXPECT_EQ(QuestionTexts[16][19], "E19 On Mia: Your relationship to the other parent");
    EXPECT_EQ(FollowUpQuestions[16][15],
              "What is the name of the child? How old was it when it died? What did it die of?");
    EXPECT_EQ(ItemChoiceCaptions[16][15][0], "Mia has already died");
    EXPECT_EQ(ItemChoiceCaptions[16][15][1], "Mia lives");
    // The other blocks stay in the present.
    EXPECT_EQ(QuestionTexts[16][9], "E09 your second child is ...");
}

// Captions and texts that follow the answer on screen or an earlier answer.
TEST_F(LanguageRulesTest, TextsFollowTheAnswers)
{
    // The state and the slot are functions because both have to run inside the loop: the state is
    // set after the reset, and the slot is read after the texts are rebuilt. A string taken while
    // the table is filled would hold the text from before the case.
    struct Case {
        const char* what;
        std::function<void()> given;
        std::int32_t topic, item;
        int option;
        std::function<std::string()> slot;
        const char* expected;
    };
    auto& f = Anam_EingabeModel();
    // Each case puts its state where the rule in question looks: a checked option for captions
    // that follow the screen, CurrentSetting for the B09 hint and KE01, the record's setting for
    // W18 and VS14. Y02 joins two slots with "|", so that one check covers both the "1" put into
    // the edit and the caption of the age.
    const Case cases[] = {
        {"B09 without work", [] {}, 3, 9, 0, [&] { return f.L_Zusatzfrage.Caption; },
         "How many years have you been unemployed or retired?"},
        {"B09 in a job", [] {}, 3, 9, 3, [] { return FollowUpQuestions[3][9]; },
         "How many years are you busy in this job?"},
        {"B09 ambulant hint", [] {}, 3, 9, -1, [] { return ItemHintTexts[3][9]; }, ""},
        {"B09 stationary hint", [] { CurrentSetting = "h"; }, 3, 9, -1, [] { return ItemHintTexts[3][9]; },
         "[work in prison or in the clinic counts as a temporary job]"},
        {"B11 without work", [] { Record().Answers[3][9] = "0"; }, 3, 11, -1, [&] { return f.L_Frage.Caption; },
         "B11 How often have you found your work boring?"},
        {"Z03 numbered", [] {}, 4, 3, -1, [] { return QuestionTexts[4][3] + "|" + FollowUpQuestions[4][3]; },
         "Z03 What do you do in your free time? In which clubs or groups? |Leisure time activity 3:"},
        {"Y02 once", [] {}, 7, 2, 1, [&] { return f.Zusatz[1].Text + "|" + f.L_Zusatztext[4].Caption; },
         "1|Your age: "},
        {"KA01 first interview", [] {}, 8, 1, -1, [] { return OptionTexts[8][1][0]; },
         "There are never charges against me."},
        {"KA02 pending", [] { Record().Answers[8][1] = "1"; }, 8, 2, -1, [] { return QuestionTexts[8][2]; },
         "KA02 Which offense is you accused of?"},
        {"KA02 sentenced", [] { Record().Answers[8][1] = "2"; }, 8, 2, -1, [] { return QuestionTexts[8][2]; },
         "KA02 Which offense were you accused of?"},
        {"KA04 life", [] {}, 8, 4, 4, [&] { return f.L_Zusatzfrage.Caption; },
         "How many years of that is parole revocation?"},
        {"KE01 stationary", [] { CurrentSetting = "h"; TopicSelected[12] = 1; }, 12, 1, -1,
         [] { return QuestionTexts[12][1]; }, "KE01 When will you be released from detention?"},
        {"KE01 general clientele", [] { CurrentSetting = "h"; TopicSelected[12] = 1; CriminalityOptionFlag = false; },
         12, 1, -1, [] { return QuestionTexts[12][1]; }, "KE01 When will you be released from stationary stay?"},
        {"KE01 ambulant after detention", [] { WorkingAnswers[11][1] = "1"; }, 12, 1, -1,
         [] { return QuestionTexts[12][1]; }, "KE01 When were you released from last detention?"},
        {"KE04 probation", [] {}, 12, 4, 1, [&] { return f.L_Zusatzfrage.Caption; },
         "How long does your probation last?"},
        {"KE04 trial period", [] { CriminalityOptionFlag = false; }, 12, 4, 1, [&] { return f.L_Zusatzfrage.Caption; },
         "How long is your trial period?"},
        {"KE05 several fields", [] {}, 12, 5, -1, [&] { return f.L_Zusatzfrage.Caption; },
         "What requirements have you been given?"},
        {"P02 separated on screen", [] {}, 14, 2, 0, [&] { return f.L_Frage.Caption; }, "P02 I am from my partner:"},
        {"P02 together on screen", [] {}, 14, 2, 2, [&] { return f.L_Frage.Caption; },
         "P02 I am currently living with my partner:"},
        {"W18 stationary", [] { Record().Setting = "h"; }, 19, 18, -1, [] { return ItemHintTexts[19][18]; },
         "(detention room, accommodation)"},
        {"W18 ambulant", [] {}, 19, 18, -1, [] { return ItemHintTexts[19][18]; },
         "(apartment, accommodation, shared flat)"},
        {"VS01 per quarter", [] {}, 20, 1, 2, [&] { return f.L_Zusatztext[1].Caption; }, "How often per quarter?"},
        {"VS14 ambulant", [] {}, 20, 14, -1, [] { return QuestionTexts[20][14]; },
         "VS14 How satisfied is your probation officer with your development?"},
        {"VS14 special service", [] { Record().Setting = "h"; Record().Answers[11][3] = "1"; }, 20, 14, -1,
         [] { return QuestionTexts[20][14]; }, "VS14 How satisfied is your special service with your development?"},
        {"KA01 follow-up interview", [] { Record().InterviewNumber = 1; CurrentInterviewNumberText = "1"; }, 8, 1, -1,
         [] { return OptionTexts[8][1][0]; }, "There are no new charges against me."},
    };
    for (const Case& c : cases) {
        // The reset comes before the case's own state and the rebuild after it, so no case depends
        // on what the one before it left behind.
        ClearCaseRecord(Record());
        Record().Setting = "b";
        CurrentSetting = "b";
        CurrentInterviewNumberText = "0";
        CriminalityOptionFlag = true;
        TopicSelected[12] = 0;
        // This has to be "0" and not empty: with setting "b" KE01 takes every other text, even an
        // empty one, for a past detention. The case that wants that wording sets "1".
        WorkingAnswers[11][1] = "0";
        c.given();
        ShowInEnglish(c.topic, c.item, c.option);
        EXPECT_EQ(c.slot(), c.expected) << c.what;
    }
}

// A follow-up interview ends with the follow-up wording, after the KA01 rule.
TEST_F(LanguageRulesTest, FollowUpInterviewWordingComesLast)
{
    // The number is needed in two forms: the follow-up rows go by the record's number, while the
    // KA01 rule compares the text.
    Record().InterviewNumber = 2;
    CurrentInterviewNumberText = "2";
    ShowInEnglish(8, 1);
    EXPECT_EQ(FollowUpQuestions[3][11], "What is your job now?");
    // The KA01 rule fills this slot first because the item is on screen, and the follow-up step
    // comes after it, so the check sees what is left at the end.
    EXPECT_EQ(OptionTexts[8][1][0], "There are no new charges against me.");
}

// A table that names children by number, puts the relationship duration in
// the past and repeats the offence groups of KA02 in KV09-KV19.
TEST_F(LanguageRulesTest, NumberedChildrenAndCopiedOptions)
{
    static const TLanguageOptionCopy copies[] = {
        {.fromTopic = 8, .fromItem = 2, .toTopic = 9, .toFirstItem = 9, .toLastItem = 19},
    };
    static const TLanguageItemText rows[] = {
        {.topic = 8, .item = 2, .options = {"o0", "o1", "o2", "o3", "o4", "o5", "o6", "o7", "o8", "o9"}},
    };
    TLanguageTable table;
    table.items = rows;
    table.optionCopies = copies;
    // The prefix starts with a blank that the child rule drops, since it sets its own after the
    // key: "E03", a blank, "N 1. child", then ": is".
    table.dynamic.childNumberPrefix = " N ";
    table.dynamic.childNumberSuffix = ". child";
    table.dynamic.childStem = {": is", ": kind", ": home", ": contact", ": relation", ": duration"};
    // Only the sixth stem has a past form, so the other five would keep the present wording even
    // for a child that had died.
    table.dynamic.childStemPast = {nullptr, nullptr, nullptr, nullptr, nullptr, ": duration was"};
    // The block of child 2 starts at item 9, so its fifth item is 13, and "0" there puts question
    // 14 into the past. Item 7, the same question for child 1, is unanswered, and question 8 stays
    // in the present.
    Record().Answers[16][13] = "0";   // no relation to the other parent of child 2

    ApplyLanguageTable(table);
    EXPECT_EQ(QuestionTexts[16][3], "E03 N 1. child: is");
    EXPECT_EQ(QuestionTexts[16][8], "E08 N 1. child: duration");
    EXPECT_EQ(QuestionTexts[16][14], "E14 N 2. child: duration was");
    // The first, a middle and the last item of the copied range, each with its first and last
    // option, so that a range cut short at either end would show.
    for (std::int32_t i : {9, 14, 19}) {
        EXPECT_EQ(OptionTexts[9][i][0], "o0") << i;
        EXPECT_EQ(OptionTexts[9][i][9], "o9") << i;
    }
}

// The client's origin (A01) and the parents' origin (A02) offer the
// country as option 0 in every language, before the same regions.
TEST_F(LanguageRulesTest, BothOriginsOfferTheCountryAsOptionZero)
{
    const struct {
        int language;
        const char* country;
    } languages[] = {{kEnglish, "Germany"}, {kFrench, "Allemagne"}, {kSpanish, "Alemania"}, {kRussian, "Германия"}};
    for (const auto& l : languages) {
        SCOPED_TRACE(l.country);
        ShowIn(l.language, 18, 2);
        EXPECT_EQ(OptionTexts[18][1][0], l.country);
        EXPECT_EQ(OptionTexts[18][2][0], l.country);
        for (int k = 1; k <= 8; ++k) EXPECT_EQ(OptionTexts[18][2][k], OptionTexts[18][1][k]) << k;
        // The loop above would also pass if both items were empty or had both stayed German. These
        // two checks rule that out for option 1.
        EXPECT_FALSE(OptionTexts[18][2][1].empty());
        EXPECT_NE(OptionTexts[18][2][1], "Europäische Union");   // translated, as A01's
    }
}

} // namespace
