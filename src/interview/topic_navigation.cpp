/*
 * Looks for the first item still to be asked and puts the interview form on it, either when the
 * interview starts or when a topic is jumped to. Both entry points work on the shared selection
 * tables and leave their result in CurrentTopic and CurrentItem. Where a wording hook is called,
 * it runs before the search, so items it switches off in ItemSelected are passed over. Then come
 * the start item of a later interview, the caption, the item display and finally the window.
 */
#include "interview/topic_navigation.h"

#include <algorithm>
#include <string>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/stammdaten.h"
#include "forms/window_registry.h"
#include "interview/interview_form_links.h"
#include "platform/ui_services.h"

namespace {

constexpr std::int32_t TopicI = 15, TopicA = 18, TopicFactCheck = 28;

// Topics 21, 22, 24, 25 and those from 27 up take the therapist caption: 23 gives "Anamnese", 29
// gives "Therapeutensicht".
bool IsAnamnesisCaptionTopic(std::int32_t topic) { return (topic >= 1 && topic <= 20) || topic == 23 || topic == 26; }

void SetInterviewCaptionForTopic(std::int32_t topic)
{
    InterviewFormFace.Caption = std::string(IsAnamnesisCaptionTopic(topic) ? "ZELVARION Anamnese: "
                                                                           : "ZELVARION Therapeutensicht: ") +
                                TopicNames[topic];
}

// The first chosen topic from `from` to `last` with an item set in the
// table; CurrentTopic and the item found.  0 when there is none.
template <class Table>
std::int32_t FindFirstItem(std::int32_t from, std::int32_t last, const Table& table, std::int32_t& item)
{
    for (std::int32_t t = from; t <= last; ++t) {
        if (!TopicSelected[t]) continue;
        // A count above 60 is cut to 60, and a topic with count 0 is passed over.
        const std::int32_t count = std::min<std::int32_t>(TopicItemCounts[t], 60);
        for (std::int32_t i = 1; i <= count; ++i) {
            if (table[t][i]) {
                // Written on a hit alone, so the caller's 0 stays when nothing is found.
                item = i;
                return t;
            }
        }
    }
    return 0;
}

// A later interview asks topic 15 from item 5 and topic 18 from item 3.
void ApplyLaterInterviewStartItems(std::int32_t& item)
{
    // Reads CurrentTopic, so callers set it to the found topic first; an item 1 found in topic 15
    // then becomes 5.
    if (CurrentInterviewNumberText == "0") return;
    if (CurrentTopic == TopicI) item = 5;
    if (CurrentTopic == TopicA) item = 3;
}

} // namespace

void SelectShortFormItems()
{
    if (!ShortFormFlag) return;
    for (std::int32_t t = 1; t <= 30; ++t) {
        if (!TopicSelected[t]) continue;
        // Copies zeros as well, so items outside the short form are switched off in chosen topics;
        // other topics keep their items.
        for (std::int32_t i = 1; i <= 60; ++i) ItemSelected[t][i] = ShortFormSelection[t][i];
    }
}

void StartInterviewAtFirstTopic()
{
    const TInterviewFormHooks& form = InterviewFormServices();
    // 1. The language choice starts hidden and German.
    InterviewFormFace.L_SpracheVisible = false;
    InterviewFormFace.SprachauswahlVisible = false;
    InterviewFormFace.SprachauswahlIndex = 0;

    // 2. The fact check always starts at its own topic.
    if (FactCheckModeFlag) {
        // Returns before the topic choice is read, so this start works whatever topics are chosen.
        InterviewFormFace.Caption = "ZELVARION " + TopicNames[TopicFactCheck];
        CompletenessCheckFlag = false;
        CurrentTopic = TopicFactCheck;
        CurrentItem = 1;
        if (form.ShowInterviewItem) form.ShowInterviewItem(CurrentTopic, CurrentItem);
        Windows().Show(TWindowId::Interview);
        return;
    }

    // 3. The fact-check topic is never part of the interview.
    InterviewFormFace.L_SpracheVisible = true;
    // The searches below run as far as topic 30 and pass over 28 because of this zero.
    TopicSelected[TopicFactCheck] = 0;
    if (!(MultilingualCountryFlag && LanguageItemFlag))
        zv::ShowMessage("ZELVARION beherrscht mehrere Sprachen - wählen Sie oben rechts durch Klick auf das "
                        "Länderkürzel!");

    // 4. The first chosen topic.
    std::int32_t first = 0;
    for (std::int32_t t = 1; t <= 30 && first == 0; ++t) {
        if (TopicSelected[t]) first = t;
    }
    if (first == 0) {
        zv::ShowMessage("Kein Thema gewählt!");
        return;
    }
    CurrentTopic = first;

    // 5.-6. The first chosen topic with an item to ask.
    std::int32_t item = 0;
    std::int32_t found = 0;
    if (!ShortFormFlag) {
        if (form.BuildGermanItemTexts) form.BuildGermanItemTexts();
        found = FindFirstItem(first, 30, ItemSelected, item);
    } else {
        SelectShortFormItems();
        // Stops at 26, so a short form with topic 27 alone finds nothing and ends silently.
        found = FindFirstItem(first, 26, ShortFormSelection, item);
    }
    if (found == 0) {
        if (!ShortFormFlag) zv::ShowMessage("Kein Thema gewählt!");
        return;
    }
    // The search may have moved past the first chosen topic when that one had no item left.
    CurrentTopic = found;

    // 7.-8. Show it.
    ApplyLaterInterviewStartItems(item);
    CurrentItem = item;
    SetInterviewCaptionForTopic(CurrentTopic);
    // The item is put on the form before the modal call, which holds up this function until the
    // window closes.
    if (form.ShowInterviewItem) form.ShowInterviewItem(CurrentTopic, CurrentItem);
    Windows().ShowModal(TWindowId::Interview);
}

void GoToTopic(std::int32_t topic)
{
    const TInterviewFormHooks& form = InterviewFormServices();
    TopicSelected[TopicFactCheck] = 0;
    InterviewFormFace.SprachauswahlIndex = 0;
    // The range is tested before the table is indexed. Topic 28 always returns here, as its choice
    // was just cleared.
    if (topic < 1 || topic > 30 || !TopicSelected[topic]) return;
    CurrentTopic = topic;
    if (FactCheckModeFlag || GlmRatingModeFlag) {
        if (form.BuildGermanItemTextsFactCheck) form.BuildGermanItemTextsFactCheck();
    } else if (form.BuildGermanItemTexts) {
        form.BuildGermanItemTexts();
    }
    std::int32_t item = 0;
    // Searches forward from the requested topic, so a later one may be shown, but never an earlier
    // one.
    const std::int32_t found = FindFirstItem(topic, 30, ItemSelected, item);
    if (found == 0) {
        zv::ShowMessage("Kein Thema gewählt!");
        return;
    }
    CurrentTopic = found;
    ApplyLaterInterviewStartItems(item);
    CurrentItem = item;
    SetInterviewCaptionForTopic(CurrentTopic);
    if (form.ShowInterviewItem) form.ShowInterviewItem(CurrentTopic, CurrentItem);
    Windows().Show(TWindowId::Interview);
}
