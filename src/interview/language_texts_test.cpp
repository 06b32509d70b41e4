// The language tables over the whole catalogue: what each one replaces and
// what the switch back to German restores.
#include "interview/language_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "casedata/model/interview_slots.h"
#include "casedata/model/run_state.h"
#include "help/help_table.h"
#include "interview/language_test_fixture.h"

namespace {

using namespace languagetest;

// The slots that keep their German text, and why.  A slot listed here must
// still be German, so a row that is no longer needed shows up.
enum class Slot { Any, Question, Hint, Option, FollowUp, Field, Choice };

// A row excuses a text only when key, slot, index, language and both flags all fit. The two flags
// narrow a row: with both set, it holds only while the item is off screen and the interview is the
// first.
struct GermanSlot {
    std::vector<std::string> keys;
    Slot slot;
    int index;                    // the option or field; -1 every one
    std::vector<int> languages;   // empty: every language
    const char* reason;
    bool offScreenOnly = false;   // worded while the item is on screen
    bool firstInterviewOnly = false;
};

// A key may have several rows, as B09 has for its follow-up and for field 1, so each exception
// stays as narrow as its reason. None of the walk states puts KA01 on screen, so its English row
// applies in every first-interview state and drops out in the later ones, where option 0 must be
// replaced.
const GermanSlot kStaysGerman[] = {
    {{"H16", "KH03", "I13", "I14"}, Slot::Any, -1, {}, "the item keeps its German wording in every language"},
    {{"H07", "H08"}, Slot::FollowUp, -1, {}, "the follow-up stays German"},
    {{"B09"}, Slot::FollowUp, -1, {}, "worded from the answer, only while B09 is on screen", true},
    {{"B09"}, Slot::Field, 1, {}, "the years field stays German"},
    {{"F04", "F05", "F06", "F07", "F08", "F09", "F10"}, Slot::Field, 1, {kFrench, kSpanish, kRussian},
     "the frequency field: its caption on screen follows the answer"},
    {{"W01", "W30", "A02"}, Slot::Field, -1, {}, "numbered fields, the parents' countries of A02"},
    {{"KA04"}, Slot::FollowUp, -1, {kSpanish}, "the Spanish table keeps the German follow-up"},
    {{"W28"}, Slot::FollowUp, -1, {kSpanish, kRussian}, "the table keeps the German follow-up"},
    {{"KV03"}, Slot::Hint, -1, {kRussian}, "the Russian table keeps the German unit"},
    {{"KA01"}, Slot::Option, 0, {kEnglish}, "in a first interview worded only while KA01 is on screen", true,
     true},
    {{"G01", "G02", "G03", "KE02"}, Slot::Hint, -1, {kEnglish}, "\"Euro\" is the same word in English"},
};

// The row that lets (key, slot, index) stay German in `language`, or null.
const GermanSlot* StaysGerman(const std::string& key, Slot slot, int index, int language, bool onScreen,
                              bool firstInterview)
{
    // The first row that fits wins. A row that names the key but fails another condition is passed
    // over, and the search goes on to later rows for the same key.
    for (const GermanSlot& g : kStaysGerman) {
        if (std::find(g.keys.begin(), g.keys.end(), key) == g.keys.end()) continue;
        if ((g.slot != Slot::Any && g.slot != slot) || (g.index != -1 && g.index != index)) continue;
        // Example: the B09 follow-up row is skipped in the states that show B09, so the same text
        // that must stay German off screen must be replaced on screen.
        if ((g.offScreenOnly && onScreen) || (g.firstInterviewOnly && !firstInterview)) continue;
        if (g.languages.empty() || std::find(g.languages.begin(), g.languages.end(), language) != g.languages.end())
            return &g;
    }
    // Null puts the text under the strict rule: it has to differ from the German.
    return nullptr;
}

// One situation in which the whole catalogue is compared. The item on screen matters because some
// texts are worded only for the item being shown.
struct WalkState {
    const char* what;
    bool clientOpen;
    const char* setting;
    std::int32_t interview;
    std::int32_t topic, item;   // on screen
};

// The states vary one thing at a time where they can: the three ambulant first interviews differ
// only in the item shown, and the custody state differs from the P01 state before it only in the
// setting.
const WalkState kWalkStates[] = {
    {"no client open", false, "", 0, 1, 1},
    {"first interview, ambulant, H01 on screen", true, "b", 0, 1, 1},
    {"first interview, ambulant, B09 on screen", true, "b", 0, 3, 9},
    {"first interview, ambulant, P01 on screen", true, "b", 0, 14, 1},
    {"first interview, in custody, P01 on screen", true, "h", 0, 14, 1},
    {"later interview, B09 on screen", true, "b", 1, 3, 9},
    {"later interview, P01 on screen", true, "b", 1, 14, 1},
};

const std::int32_t kTopics[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 23};
const int kLanguages[] = {kEnglish, kFrench, kSpanish, kRussian};

// Every German text of every topic is replaced in every language, in each
// state, but for the slots above; an option the German item leaves out stays
// out and one it offers is offered, so the stored answer numbers keep their
// meaning.
using TranslatedTopicsTest = LanguageTest;

// Seven states times four languages give 28 passes, each over every item of the listed topics. The
// checks are EXPECTs, so one run reports all wrong slots, and the text built by where() tells them
// apart.
TEST_F(TranslatedTopicsTest, NoGermanTextIsLeft)
{
    for (const WalkState& s : kWalkStates)
        for (const int language : kLanguages) {
            // The record's answers steer some wordings, so each pass starts from a cleared record
            // before its own setting and interview number go in.
            ClearCaseRecord(Record());
            CurrentInterviewIndex = s.clientOpen ? 0 : -1;
            SetState(s.setting, s.interview);
            ShowIn(kGerman, s.topic, s.item);
            // The next ShowIn writes into the same global catalogue, so the German texts must be
            // copied first; without the copy the comparison would be of the catalogue with itself.
            // German is built in the same state with the same item on screen, which leaves the
            // language as the only difference.
            const auto german = std::make_unique<TItemCatalogue>(ItemCatalogue);
            ShowIn(language, s.topic, s.item);
            for (const std::int32_t t : kTopics)
                for (std::int32_t i = 1; i <= TopicItemCounts[t]; ++i) {
                    const std::string key = ItemKey(t, i);
                    const auto where = [&](const char* slot, int index) {
                        return std::string(s.what) + ", language " + std::to_string(language) + ": " + key + " " +
                               slot + (index < 0 ? "" : " " + std::to_string(index));
                    };
                    // Compares one slot before and after the switch. The exception table decides
                    // which way the check goes: equal for a listed slot, different for any other.
                    const auto differs = [&](const std::string& was, const std::string& now, Slot slot,
                                             const char* name, int index) {
                        // Where German has no text there is nothing to replace, so the slot is not
                        // judged here.
                        if (was.empty()) return;
                        if (const GermanSlot* g = StaysGerman(key, slot, index, language, t == s.topic && i == s.item,
                                                                   s.interview == 0)) {
                            // Equality is demanded, not just tolerated: once a table translates a
                            // listed slot, this fails and the row has to go.
                            EXPECT_EQ(now, was) << where(name, index) << " (" << g->reason << ")";
                        } else {
                            EXPECT_NE(now, was) << where(name, index);
                        }
                    };
                    const std::string& q = german->QuestionTexts[t][i];
                    differs(q, QuestionTexts[t][i], Slot::Question, "question", -1);
                    // For topic 23 the opening is cut from the German question up to and including
                    // the first blank, so "U1-1 " must open the translation too. Other topics use
                    // the item key plus a blank, such as "H01 ".
                    if (!q.empty()) {
                        // The question opens with the key as the German one has it
                        // (topic 23 numbers its items "U1-1" .. "U6").
                        const std::string opening = t == 23 ? q.substr(0, q.find(' ') + 1) : key + " ";
                        // Searching backwards from position 0 can match only at the very start, so
                        // a result of 0 means the question begins with the opening.
                        EXPECT_EQ(QuestionTexts[t][i].rfind(opening, 0), 0u) << where("question", -1);
                    }
                    differs(german->ItemHintTexts[t][i], ItemHintTexts[t][i], Slot::Hint, "hint", -1);
                    for (int k = 0; k <= 9; ++k) {
                        // This runs even when the German option is empty, a case differs() leaves
                        // at once, so an option added by a translation is caught as well as one
                        // dropped.
                        EXPECT_EQ(OptionTexts[t][i][k].empty(), german->OptionTexts[t][i][k].empty())
                            << where("option", k);
                        differs(german->OptionTexts[t][i][k], OptionTexts[t][i][k], Slot::Option, "option", k);
                    }
                    differs(german->FollowUpQuestions[t][i], FollowUpQuestions[t][i], Slot::FollowUp, "follow-up", -1);
                    // Extra fields count from 1, unlike the options and the alternative captions,
                    // which count from 0.
                    for (int f = 1; f <= 8; ++f)
                        differs(german->ExtraFieldLabels[t][i][f], ExtraFieldLabels[t][i][f], Slot::Field, "field", f);
                    for (int c = 0; c <= 1; ++c)
                        differs(german->ItemChoiceCaptions[t][i][c], ItemChoiceCaptions[t][i][c], Slot::Choice,
                                "caption", c);
                }
        }
}


// No client open: the tables run on the catalogue as built.
class LanguageTextsTest : public LanguageTest {
protected:
    LanguageTextsTest()
    {
        // An index of -1 stands for no open interview, as in the walk state without a client.
        CurrentInterviewIndex = -1;
        ResetInterviewFormState();
        // The second build sees the options the first one loaded.
        ShowInGerman();
        ShowInGerman();
    }
    // Despite its name, the build called here yields the texts of the chosen language: index 1
    // gives English, 0 gives German again. The index has to be set before the call for the build
    // to follow it.
    static void Choose(int index)
    {
        Anam_EingabeModel().SprachauswahlIndex = index;
        BuildGermanItemTexts();
    }
};

TEST_F(LanguageTextsTest, EnglishThenGermanRestoresEveryGermanText)
{
    const auto german = std::make_unique<TItemCatalogue>(ItemCatalogue);
    // The help entry lives outside the catalogue, so the catalogue copy does not cover it and it
    // needs its own.
    const std::string germanHelp = HelpTable[3][4];

    Choose(1);
    EXPECT_EQ(QuestionTexts[1][1], "H01 What was your parents´ marital status:");
    EXPECT_EQ(OptionTexts[1][10][3], "(almost) always");
    EXPECT_EQ(Anam_EingabeModel().OK.Caption, "Next");
    EXPECT_EQ(Anam_EingabeModel().B_Hilfe.Caption, "Help");
    EXPECT_EQ(HelpTable[3][4].rfind("Answering questionaire   \r\n\r\n", 0), 0u);
    // The item label belongs to the therapist's side. It is checked while English is in force, the
    // only moment at which a table that touched it would show.
    EXPECT_EQ(ItemLabels[1][1], german->ItemLabels[1][1]);

    Choose(0);
    // The client-facing parts are compared one by one, so a failure names the kind of text that
    // was not restored.
    EXPECT_TRUE(QuestionTexts == german->QuestionTexts);
    EXPECT_TRUE(ItemHintTexts == german->ItemHintTexts);
    EXPECT_TRUE(OptionTexts == german->OptionTexts);
    EXPECT_TRUE(FollowUpQuestions == german->FollowUpQuestions);
    EXPECT_TRUE(ExtraFieldLabels == german->ExtraFieldLabels);
    EXPECT_TRUE(ItemChoiceCaptions == german->ItemChoiceCaptions);
    EXPECT_EQ(HelpTable[3][4], germanHelp);
    EXPECT_EQ(Anam_EingabeModel().OK.Caption, "Weiter");
    EXPECT_EQ(Anam_EingabeModel().Abbrechen.Caption, "Abbrechen");
    EXPECT_EQ(Anam_EingabeModel().Zurueck.Caption, "Zurück");
    EXPECT_EQ(Anam_EingabeModel().B_Hilfe.Caption, "Hilfe");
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
    // Indexes 4 and 6 are left out because Portuguese and Polish have no texts; they have a test
    // of their own.
    const Row rows[] = {
        {1, "Next", "Back", "not at all", "(almost) always", "Answering questionaire"},
        {2, "Suivant", "Retour", "pas du tout", "(presque) toujours", "Répondre au questionnaire"},
        {3, "Siguiente", "Atrás", "no en absoluto", "(casi) siempre", "Responder el cuestionario"},
        {5, "Следующий", "Назад", "совсем нет", "(почти) всегда", "Ответьте на вопросник"},
    };
    // The languages follow one another without a return to German, so each pass also shows that
    // nothing of the previous language remains in the slots checked.
    for (const Row& r : rows) {
        Choose(r.index);
        EXPECT_EQ(Anam_EingabeModel().OK.Caption, r.ok);
        EXPECT_EQ(Anam_EingabeModel().Zurueck.Caption, r.back);
        EXPECT_EQ(OptionTexts[1][20][0], r.glm0) << r.index;       // H20 is a Good-Lives item
        EXPECT_EQ(OptionTexts[1][19][3], r.always) << r.index;
        EXPECT_EQ(HelpTable[3][4].rfind(std::string(r.helpHead) + "   \r\n", 0), 0u) << r.index;
        EXPECT_NE(HelpTable[3][4].find("ZELVARION"), std::string::npos);
        EXPECT_EQ(OptionTexts[1][16][0], "nein");   // H16 stays German
        EXPECT_EQ(OptionTexts[1][16][1], "ja");
    }
    Choose(5);
    EXPECT_EQ(Anam_EingabeModel().L_Legende.FontSize, 9);
    // Field 8 is the last extra field, so its size shows that the change reaches the end of the
    // row of captions.
    EXPECT_EQ(Anam_EingabeModel().L_Zusatztext[8].FontSize, 10);
}

TEST_F(LanguageTextsTest, PortugueseAndPolishSayNotYetAndKeepGerman)
{
    const auto german = std::make_unique<TItemCatalogue>(ItemCatalogue);
    for (int index : {4, 6}) {
        // Messages pile up across choices, so they are cleared to count those of this choice
        // alone. The size check is an ASSERT because the next line reads element 0.
        ui.messages.clear();
        Choose(index);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0], "Noch nicht implementiert!");
        // The whole catalogue is compared here, not just the client-facing parts, since a language
        // without texts must change nothing at all.
        EXPECT_TRUE(ItemCatalogue == *german);
        EXPECT_EQ(Anam_EingabeModel().OK.Caption, "Weiter");
    }
}

TEST_F(LanguageTextsTest, FrequencyItemNamesTheChosenTimeSpan)
{
    // Topic 2, item 4 is F04, one of the items whose first extra field is captioned by the chosen
    // option. The caption is written for the item on screen, so both numbers must be set before
    // the build.
    CurrentTopic = 2;
    CurrentItem = 4;
    Anam_EingabeModel().Einfach[2].Checked = true;
    Choose(1);
    EXPECT_EQ(Anam_EingabeModel().L_Zusatztext[1].Caption, "How often per month?");
    // Option 2 is cleared before option 4 is set, so only one choice is in force. Options 0 and 4
    // share the general caption, hence "Frequency: " instead of a time span.
    Anam_EingabeModel().Einfach[2].Checked = false;
    Anam_EingabeModel().Einfach[4].Checked = true;
    Choose(1);
    EXPECT_EQ(Anam_EingabeModel().L_Zusatztext[1].Caption, "Frequency: ");
    Anam_EingabeModel().Einfach[4].Checked = false;
}

} // namespace
