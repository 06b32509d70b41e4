#include "interview/interview_flow.h"

#include <memory>
#include <string>
#include <type_traits>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/run_state.h"
#include "help/help_table.h"
#include "interview/answer_validators.h"
#include "interview/interview_model.h"
#include "interview/interview_services.h"
#include "interview/item_display.h"
#include "interview/item_store.h"
#include "interview/item_texts.h"
#include "interview/item_view_support.h"
#include "interview/topic_navigation.h"
#include "platform/ui_services.h"


namespace {

// Topics shown under the anamnesis caption; the others are the therapist's.
bool AnamnesisTopic(std::int32_t t) { return t < 21 || t == 23 || t == 26; }

std::string TopicCaption(const char* anamnesisPrefix, std::int32_t t)
{
    return (AnamnesisTopic(t) ? anamnesisPrefix : "ZELVARION Therapeutensicht: ") + TopicNames[t];
}

// The window caption at the item a step goes to, "Weiter" and "Zurück"
// alike: the topic's name after the prefix of the mode.  Left from the
// rating view, the item display sets it.
void SetStepCaption(bool leftRatingView, std::int32_t target)
{
    if (leftRatingView) return;
    Anam_EingabeModel().Caption =
        TopicCaption(InspectionModeFlag ? "ZELVARION Anamnese-Inspektion: " : "ZELVARION Anamnese: ", target);
}

// In a later interview topic 15 starts at item 5 and topic 18 at item 3.
[[maybe_unused]] std::int32_t FirstItemOfTopic(std::int32_t t)
{
    if (ClientIsOpen() && OpenRecord().InterviewNumber > 0) {
        if (t == 15) return 5;
        if (t == 18) return 3;
    }
    return 1;
}

// The first chosen topic from n on with a selected item.
[[maybe_unused]] bool FindFirstFrom(std::int32_t n, std::int32_t& topic, std::int32_t& item)
{
    for (std::int32_t t = n < 1 ? 1 : n; t <= 30; ++t) {
        if (!TopicSelected[t]) continue;
        for (std::int32_t i = FirstItemOfTopic(t); i <= TopicItemCounts[t] && i <= 60; ++i)
            if (ItemSelected[t][i]) {
                topic = t;
                item = i;
                return true;
            }
    }
    return false;
}

[[maybe_unused]] void ResetLanguageToGerman()
{
    Anam_EingabeModel().SprachauswahlIndex = 0;
    Anam_EingabeModel().L_Sprache.Caption = LanguageCodes[0];
}

// What a step may change of the open record before it is accepted: the
// answers, supplements and fact check of every item (the stores, the rules
// of the wording that derive or clear answers, the item rules of the
// checks), and the item selection the rules derive from them.  A step that
// ends on the same item puts them back, so that a refused step changes
// nothing of what the record held: neither the shown answer nor what the
// rules derived from it; "Abbrechen" after it leaves the record as the last
// accepted step left it, and no later step writes what was refused.
class TStepUndo {
public:
    explicit TStepUndo(Befragung& record) : target(record), kept(std::make_unique<Kept>())
    {
        kept->Answers = record.Answers;
        kept->ExtraFields = record.ExtraFields;
        kept->FactRatings = record.FactRatings;
        kept->FactValues = record.FactValues;
        kept->FactExtraFields = record.FactExtraFields;
        kept->Selected = ItemSelected;
    }
    TStepUndo(const TStepUndo&) = delete;
    TStepUndo& operator=(const TStepUndo&) = delete;
    ~TStepUndo()
    {
        if (!kept) return;
        target.Answers = kept->Answers;
        target.ExtraFields = kept->ExtraFields;
        target.FactRatings = kept->FactRatings;
        target.FactValues = kept->FactValues;
        target.FactExtraFields = kept->FactExtraFields;
        ItemSelected = kept->Selected;
    }
    // The step is accepted: what it changed stays.
    void Commit() { kept.reset(); }

private:
    struct Kept {
        TItemTexts Answers;
        TItemExtraTexts ExtraFields;
        TFactRating FactRatings;
        TItemTexts FactValues;
        TItemExtraTexts FactExtraFields;
        std::remove_cvref_t<decltype(ItemSelected)> Selected;
    };
    Befragung& target;
    std::unique_ptr<Kept> kept;   // about a megabyte: on the heap
};

// The store-and-check part of "Weiter" and "Zurück"; false when the step
// ends on the same item (a check failed or the case file was not written),
// and then the record is as it was before the step.
bool StoreAndCheckStep(std::int32_t t, std::int32_t i)
{
    // The inspection only shows the answers: a step stores and checks nothing.
    if (AnswersReadOnly()) return true;
    Befragung& record = OpenRecord();
    const bool rating = InRatingView(t);
    // A free text that the case file cannot hold is not stored at all; the
    // item stays for the correction.
    if (CheckFreeTextSupplements(t, i, rating)) return false;
    TStepUndo undo(record);
    if (rating) StoreFactCheckAnswer(t, i);
    else StoreClientAnswer(t, i);
    RebuildItemWording(rating);

    bool rejected = false;
    if (!rating) rejected = CheckItemCompleteness(record);
    if (!CompletenessCheckFlag) rejected = false;
    // The further rules mark their fields also where the item's own check
    // has refused the step already: one refusal shows every missing entry.
    if (CompletenessCheckFlag && CheckSupplementRules(record)) rejected = true;
    if (rejected) zv::ShowMessage("Bitte ergänzen Sie fehlende Angaben!");
    // An entry its field refused (no number) holds the step whatever the
    // options: nothing is written past it.
    if (!rejected) rejected = CheckRefusedNumberEntries(t, i);
    if (!rejected) rejected = CheckItemPlausibility(record);
    if (rejected) return false;

    if (rating && record.FactRatings[t][i] == 1) {
        // The confirmed answer is the client's; the supplements the wording
        // left out were neither shown nor confirmed and keep the client's.
        record.Answers[t][i] = record.FactValues[t][i];
        const TSupplementRange unshown = SupplementsKeptUnshown(t, i);
        for (std::int32_t k = 1; k <= SupplementSlots; ++k)
            if (!unshown.Holds(k)) record.ExtraFields[t][i][k] = record.FactExtraFields[t][i][k];
    }
    // A case file that could not be written keeps the client on the item;
    // the writer has told why.
    if (!CallWriteInterviewFile(record)) return false;
    undo.Commit();
    KeepChangesToShownItem();
    CallComputeRecordCompleteness(record);
    RebuildItemWording(rating);
    return true;
}

// The fact check leaves its start topic 28; returns the topic after which
// the search continues.
std::int32_t LeaveFactCheckStart()
{
    Befragung& record = OpenRecord();
    TopicSelected[28] = 0;
    CallSelectFactCheckItems();
    const std::int32_t restart = CallFactCheckCriminalityTicked() ? 7 : 0;
    if (Anam_EingabeModel().Entscheidung_1.Checked) {
        for (std::int32_t t = 1; t <= 19; ++t)
            for (std::int32_t i = 1; i <= 60; ++i) {
                if (!FactCheckable[t][i]) continue;
                ItemSelected[t][i] = 0;
                if (!GlmItem[t][i] && !record.Answers[t][i].empty() && record.FactValues[t][i].empty())
                    record.FactRatings[t][i] = 1;
            }
    }
    Anam_EingabeModel().Vorgabe_Entscheidung.Visible = false;
    return restart;
}

void FinishInterview()
{
    if (AnswersReadOnly()) {
        Anam_EingabeModel().CloseRequested = true;
        return;
    }
    Befragung& record = OpenRecord();
    CallComputeTestCompletionMeans(record);
    CallShowTestCompletionLabels(record);
    CallComputeRecordCompleteness(record);
    CallComputeFactCheckStats(record);
    // The client is thanked only once the answers are safely in the file.
    if (!CallWriteInterviewFile(record)) return;
    zv::ShowMessage("Vielen Dank für Ihre Angaben!");
    CallRefreshCaseStatus(record);
    Anam_EingabeModel().CloseRequested = true;
}

} // namespace

bool ItemEnabled(std::int32_t t, std::int32_t i)
{
    return t >= 1 && t <= 30 && i >= 1 && i <= 60 && TopicSelected[t] && ItemSelected[t][i] &&
           i <= TopicItemCounts[t];
}

void OKClick()
{
    if (Anam_EingabeModel().CloseRequested || !ClientIsOpen()) return;
    const std::int32_t t = CurrentTopic, i = CurrentItem;
    const bool rating = InRatingView(t);
    if (!StoreAndCheckStep(t, i)) return;

    std::int32_t targetTopic = 0, targetItem = 0;
    for (std::int32_t n = i + 1; n <= TopicItemCounts[t] && n <= 60; ++n)
        if (ItemEnabled(t, n)) {
            targetTopic = t;
            targetItem = n;
            break;
        }
    if (targetTopic == 0) {
        if (GlmRatingModeFlag) CallSelectFactCheckItems();
        std::int32_t next = t + 1;
        if (t == 28 && TopicSelected[28]) next = LeaveFactCheckStart() + 1;
        for (std::int32_t nt = next; nt <= 30 && targetTopic == 0; ++nt)
            for (std::int32_t n = 1; n <= TopicItemCounts[nt] && n <= 60; ++n)
                if (ItemEnabled(nt, n)) {
                    targetTopic = nt;
                    targetItem = n;
                    break;
                }
    }
    if (targetTopic == 0) {
        FinishInterview();
        return;
    }
    Anam_EingabeModel().Zurueck.Enabled = targetTopic > 1 || targetItem > 1;
    SetStepCaption(rating, targetTopic);
    CurrentTopic = targetTopic;
    CurrentItem = targetItem;
    ShowInterviewItem(targetTopic, targetItem);
}

void ZurueckClick()
{
    if (Anam_EingabeModel().CloseRequested || !ClientIsOpen()) return;
    const std::int32_t t = CurrentTopic, i = CurrentItem;
    const bool rating = InRatingView(t);
    if (!StoreAndCheckStep(t, i)) return;

    if (GlmRatingModeFlag) CallSelectFactCheckItems();
    if (t == 1 && i == 1) {
        Anam_EingabeModel().Zurueck.Enabled = false;
        return;
    }
    std::int32_t targetTopic = 0, targetItem = 0;
    for (std::int32_t n = i - 1; n >= 1; --n)
        if (ItemEnabled(t, n)) {
            targetTopic = t;
            targetItem = n;
            break;
        }
    for (std::int32_t nt = t - 1; nt >= 1 && targetTopic == 0; --nt)
        for (std::int32_t n = TopicItemCounts[nt] < 60 ? TopicItemCounts[nt] : 60; n >= 1; --n)
            if (ItemEnabled(nt, n)) {
                targetTopic = nt;
                targetItem = n;
                break;
            }
    if (targetTopic == 0) {
        // The shown item stays the position that later steps store into.
        Anam_EingabeModel().Zurueck.Enabled = false;
        zv::ShowMessage("Anfang erreicht, keine weiteren Themen gewählt!");
        Befragung& record = OpenRecord();
        CallComputeTestCompletionMeans(record);
        CallShowTestCompletionLabels(record);
        CallComputeRecordCompleteness(record);
        CallComputeFactCheckStats(record);
        return;
    }
    CurrentTopic = targetTopic;
    CurrentItem = targetItem;
    SetStepCaption(rating, targetTopic);
    ShowInterviewItem(targetTopic, targetItem);
}

void AbbrechenClick()
{
    // The shown item is not stored: it stays as the last accepted step left
    // it.
    PutBackShownItem();
    if (ClientIsOpen()) {
        Befragung& record = OpenRecord();
        CallComputeRecordCompleteness(record);
        CallComputeFactCheckStats(record);
        CallRefreshCaseStatus(record);
    }
    Anam_EingabeModel().CloseRequested = true;
}

void ThemaClick(std::int32_t label) { JumpToTopic(label == 28 ? 29 : label); }

void JumpToTopic(std::int32_t n)
{
    if (!InspectionModeFlag) return;
    if ((FactCheckModeFlag || GlmRatingModeFlag) && n < 20) {
        for (std::int32_t t = 1; t <= 19; ++t) {
            TopicSelected[t] = 1;
            for (std::int32_t i = 1; i <= 60; ++i)
                ItemSelected[t][i] = FactCheckModeFlag ? FactCheckable[t][i] : GlmItem[t][i];
        }
    } else {
        for (std::int32_t t = 1; t <= 30; ++t) {
            TopicSelected[t] = 1;
            for (std::int32_t i = 1; i <= 60; ++i) ItemSelected[t][i] = 1;
        }
    }
    if (n >= 20) {
        if (FactCheckModeFlag)
            zv::ShowMessage("Bei diesen Themen sind Fehlercheck und GLM-Einschätzung nicht vorgesehen - Sie "
                            "wechseln hiermit zur Anamneseinspektion!");
        else if (GlmRatingModeFlag)
            zv::ShowMessage("Bei diesen Themen ist keine GLM-Einschätzung vorgesehen - Sie wechseln hiermit zur "
                            "Anamneseinspektion!");
    }
    GoToTopicFromForm(n);
}

void GoToTopicFromForm(std::int32_t n)
{
    GoToTopic(n);
}

void L_SpracheClick() { Anam_EingabeModel().SprachauswahlVisible = true; }

void SprachauswahlClick(int index)
{
    if (index < 0 || index >= LanguageCount) return;
    Anam_EingabeModel().SprachauswahlVisible = false;
    Anam_EingabeModel().SprachauswahlIndex = index;
    RearmLanguageNotice();
    Anam_EingabeModel().L_Sprache.Caption = LanguageCodes[index];
    if (ClientIsOpen()) ShowInterviewItem(CurrentTopic, CurrentItem);
}

void L_SpracheContextPopup() { zv::ShowMessage(HelpTable[4][8]); }

void B_HilfeClick() { CallShowHelpEntry(3, 4); }

void L_LegendeClick()
{
    if (Anam_EingabeModel().L_Legende.Caption.size() > 44) zv::ShowMessage(Anam_EingabeModel().L_Legende.Caption);
}
