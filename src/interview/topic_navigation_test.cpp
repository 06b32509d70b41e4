/*
 * Checks which item, caption, window mode and messages result from starting the interview or
 * jumping to a topic. The form is replaced by hooks and a window that record their calls in one
 * shared record. The fixture resets that record, the modes and the selections for each test, which
 * then chooses its topics and calls the navigation.
 */
#include "interview/topic_navigation.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/stammdaten.h"
#include "forms/window_registry.h"
#include "interview/interview_form_links.h"
#include "zvtest/scripted_ui.h"

namespace {

// What the interview form was asked to do.
struct TFormCalls {
    std::vector<std::pair<int, int>> shownItems;
    int modal = 0;
    int modeless = 0;
    int wording = 0;
};
// Shared by the hooks and the fake window; installing the fake form empties it.
TFormCalls Calls;
// Items the fake wording routine disables, as the client's earlier answers would.
std::vector<std::pair<int, int>> DisabledByWording;

// The interview form as the registry shows it: each show is counted.
class FakeInterviewWindow final : public TWindow {
public:
    int ShowModal() override
    {
        // Returns at once, so a test goes on to its checks after a modal start.
        ++Calls.modal;
        return 0;
    }
    void Show() override { ++Calls.modeless; }
    void Close() override {}
    void Sync() override {}
    void SetCaption(const std::string&) override {}
    bool IsShown() const override { return false; }
};
FakeInterviewWindow FakeWindow;

void InstallFakeInterviewForm()
{
    Calls = {};
    DisabledByWording.clear();
    TInterviewFormHooks hooks;
    hooks.BuildGermanItemTexts = [] {
        ++Calls.wording;
        // Clears the entries while the wording is built, before the navigation searches the table.
        for (const auto& [t, i] : DisabledByWording) ItemSelected[t][i] = 0;
    };
    // Counts the call but disables nothing.
    hooks.BuildGermanItemTextsFactCheck = [] { ++Calls.wording; };
    hooks.ShowInterviewItem = [](std::int32_t t, std::int32_t i) { Calls.shownItems.emplace_back(t, i); };
    InterviewFormServices() = hooks;
    Windows().Register(TWindowId::Interview, FakeWindow);
}

class TopicNavigationTest : public ::testing::Test {
protected:
    TopicNavigationTest()
    {
        InitCatalogue();
        InterviewFormFace = {};
        ShortFormFlag = false;
        FactCheckModeFlag = false;
        GlmRatingModeFlag = false;
        InstallFakeInterviewForm();
        // A catalogue with a few items in every topic.
        for (int t = 1; t <= 29; ++t) {
            // Topics without items get six, so that a search can find something in every topic
            // from 1 to 29.
            if (TopicItemCounts[t] == 0) TopicItemCounts[t] = 6;
        }
        MarkCatalogueChanged();
        FillAll(ItemSelected, Byte{1});
        // With "0" the start items of a later interview stay out of play unless a test sets
        // another number.
        CurrentInterviewNumberText = "0";
        // Both language flags together suppress the language hint, so message lists hold just what
        // a test provokes.
        MultilingualCountryFlag = true;
        LanguageItemFlag = true;
    }
    ~TopicNavigationTest() override
    {
        InterviewFormServices() = {};
        // Runs again because the constructor changed the item counts.
        InitCatalogue();
    }

    static void ChooseOnly(std::initializer_list<int> topics)
    {
        // Clears the whole choice first, so a second call within a test replaces the earlier one.
        for (int t = 1; t <= 30; ++t) TopicSelected[t] = 0;
        for (int t : topics) TopicSelected[t] = 1;
    }

    zvtest::ScriptedUi ui;
};

TEST_F(TopicNavigationTest, StartsAtTheFirstChosenTopicWithAnItemLeft)
{
    ChooseOnly({1, 2, 28});
    // Topic 1 loses all its items and topic 2 its first, so the search passes 1 and stops at topic
    // 2, item 2.
    for (int i = 1; i <= TopicItemCounts[1]; ++i) DisabledByWording.emplace_back(1, i);
    DisabledByWording.emplace_back(2, 1);
    StartInterviewAtFirstTopic();
    EXPECT_EQ(Calls.wording, 1);
    ASSERT_EQ(Calls.shownItems.size(), 1u);
    EXPECT_EQ(Calls.shownItems[0], std::make_pair(2, 2));
    EXPECT_EQ(CurrentTopic, 2);
    EXPECT_EQ(CurrentItem, 2);
    EXPECT_EQ(Calls.modal, 1);
    // Topic 28 was chosen above; the start has to take it out again.
    EXPECT_EQ(TopicSelected[28], 0);
    EXPECT_EQ(InterviewFormFace.Caption, "ZELVARION Anamnese: " + TopicNames[2]);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TopicNavigationTest, MessagesWhenNothingIsLeftToAsk)
{
    ChooseOnly({});
    // Brings up the language hint, which comes before the message about the missing topic.
    MultilingualCountryFlag = false;
    StartInterviewAtFirstTopic();
    EXPECT_EQ(ui.messages,
              (std::vector<std::string>{"ZELVARION beherrscht mehrere Sprachen - wählen Sie oben rechts durch Klick "
                                        "auf das Länderkürzel!",
                                        "Kein Thema gewählt!"}));
    ui.Clear();
    MultilingualCountryFlag = true;
    ChooseOnly({3});
    // Here a topic is chosen but the wording leaves it no item, so the same message comes from the
    // later check, after the search.
    for (int i = 1; i <= TopicItemCounts[3]; ++i) DisabledByWording.emplace_back(3, i);
    StartInterviewAtFirstTopic();
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Kein Thema gewählt!"});
    EXPECT_TRUE(Calls.shownItems.empty());

    // The short form ends after topic 26 without a message.
    ui.Clear();
    ShortFormFlag = true;
    ChooseOnly({27});
    StartInterviewAtFirstTopic();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(Calls.shownItems.empty());
    EXPECT_EQ(Calls.modal, 0);
}

TEST_F(TopicNavigationTest, LaterInterviewStartsLaterInIntimacyAndMigration)
{
    // Any text other than "0" counts as a later interview. The search finds item 1 of topic 15,
    // and the start item 5 replaces it.
    CurrentInterviewNumberText = "2";
    ChooseOnly({15});
    StartInterviewAtFirstTopic();
    ASSERT_EQ(Calls.shownItems.size(), 1u);
    EXPECT_EQ(Calls.shownItems[0], std::make_pair(15, 5));

    // The window counters are not reset here: the start above was modal, so the one modeless show
    // belongs to GoToTopic.
    Calls.shownItems.clear();
    ChooseOnly({18, 19});
    GoToTopic(18);
    ASSERT_EQ(Calls.shownItems.size(), 1u);
    EXPECT_EQ(Calls.shownItems[0], std::make_pair(18, 3));
    EXPECT_EQ(Calls.modeless, 1);
}

TEST_F(TopicNavigationTest, CaptionsOfAnamnesisAndTherapistTopics)
{
    // Topic 23 lies outside the range 1 to 20 and still takes the Anamnese caption.
    ChooseOnly({23});
    StartInterviewAtFirstTopic();
    EXPECT_EQ(InterviewFormFace.Caption, "ZELVARION Anamnese: Übergangsmanagement");
    ChooseOnly({29});
    StartInterviewAtFirstTopic();
    EXPECT_EQ(InterviewFormFace.Caption, "ZELVARION Therapeutensicht: Angaben zum Fall");
}

TEST_F(TopicNavigationTest, FactCheckStartsAtItsOwnTopic)
{
    FactCheckModeFlag = true;
    CompletenessCheckFlag = true;
    // Topic 28 is left unchosen to show that the fact check does not depend on the choice.
    ChooseOnly({1});
    StartInterviewAtFirstTopic();
    ASSERT_EQ(Calls.shownItems.size(), 1u);
    EXPECT_EQ(Calls.shownItems[0], std::make_pair(28, 1));
    EXPECT_EQ(Calls.modeless, 1);
    // It was set before the start, so false here proves that the start switched it off.
    EXPECT_FALSE(CompletenessCheckFlag);
    EXPECT_EQ(InterviewFormFace.Caption, "ZELVARION Fehlercheck: Quellen");
}

} // namespace
