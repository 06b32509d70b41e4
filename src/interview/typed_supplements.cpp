#include "interview/typed_supplements.h"

#include <map>
#include <string>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/run_state.h"
#include "interview/interview_model.h"
#include "interview/interview_services.h"
#include "interview/item_display.h"
#include "interview/item_view_support.h"

namespace {

// The answer the choices of the form show, as a key of the memory: the
// option's digit or the ticked boxes; empty for the items answered in a
// number or in their supplements alone.
std::string ShownChoiceKey(std::int32_t t, std::int32_t i)
{
    switch (ItemTypes[t][i]) {
    case ItemTypeSingleChoice:
    case ItemTypeChoiceNumber:
        return ShownSingleChoiceText();
    case ItemTypeMultipleChoice:
        return ShownMultipleChoiceText();
    default:
        return {};
    }
}

TSupplementTexts EditTexts()
{
    TSupplementTexts texts;
    for (std::int32_t k = 1; k <= 8; ++k) texts[k] = Anam_EingabeModel().Zusatz[k].Text;
    return texts;
}

void PutOnEdits(const TSupplementTexts& texts)
{
    for (std::int32_t k = 1; k <= 8; ++k) Anam_EingabeModel().Zusatz[k].Text = texts[k];
}

struct TTypedSupplements {
    std::int32_t Topic = 0, Item = 0;
    std::string Answer;                          // the answer the edits belong to
    TSupplementTexts Start;                      // what the item showed when it was put on the form
    std::map<std::string, TSupplementTexts> Left;   // per answer: the edits when the client left it
};

TTypedSupplements& Typed()
{
    static TTypedSupplements typed;
    return typed;
}

} // namespace

void BeginTypedSupplements(std::int32_t t, std::int32_t i)
{
    TTypedSupplements& m = Typed();
    m.Topic = t;
    m.Item = i;
    m.Answer = ShownChoiceKey(t, i);
    m.Start = EditTexts();
    m.Left.clear();
}

void TakeSupplementsOfShownAnswer()
{
    const std::int32_t t = CurrentTopic, i = CurrentItem;
    if (t < 1 || t > 30 || i < 1 || i > 60) return;
    TTypedSupplements& m = Typed();
    if (m.Topic != t || m.Item != i) {
        BeginTypedSupplements(t, i);
        return;
    }
    std::string answer = ShownChoiceKey(t, i);
    if (answer == m.Answer) return;
    m.Left[m.Answer] = EditTexts();
    const auto back = m.Left.find(answer);
    PutOnEdits(back != m.Left.end() ? back->second : m.Start);
    m.Answer = std::move(answer);
}

void TakeClientSupplementsForVerdict()
{
    const std::int32_t t = CurrentTopic, i = CurrentItem;
    if (!ClientIsOpen() || t < 1 || t > 30 || i < 1 || i > 60) return;
    TTypedSupplements& m = Typed();
    if (m.Topic != t || m.Item != i) BeginTypedSupplements(t, i);
    m.Left[m.Answer] = EditTexts();
    // The client's supplements as the display shows them for a confirmed
    // answer: each of the item's own fields with the client's text, or its
    // default.
    const Befragung& record = OpenRecord();
    const std::int32_t count = ExtraFieldCounts[t][i];
    for (std::int32_t k = 1; k <= count && k <= 8; ++k) {
        const std::string& own = record.ExtraFields[t][i][k];
        Anam_EingabeModel().Zusatz[k].Text = !own.empty() ? own : ExtraFieldDefaults[t][i][k];
    }
    m.Answer = ShownChoiceKey(t, i);
}

void ShowSupplementsAsStored()
{
    const std::int32_t t = CurrentTopic, i = CurrentItem;
    if (!ClientIsOpen() || t < 1 || t > 30 || i < 1 || i > 60 || !ItemTakesExtraFields(t, i)) return;
    const bool rating = InRatingView(t);
    const Befragung& record = OpenRecord();
    std::string answer = ShownChoiceKey(t, i);
    // A single choice without a ticked option keeps the stored answer, as
    // the store does; a number is stored by its edit's check in client
    // answering and from the edit by the fact-check store.
    if (answer.empty() && ItemTypes[t][i] != ItemTypeMultipleChoice) {
        if (!rating) answer = record.Answers[t][i];
        else if (ItemTypes[t][i] == ItemTypeNumber) answer = Anam_EingabeModel().Antwort_offen.Text;
        else answer = record.FactValues[t][i];
    }
    TSupplementTexts texts = EditTexts();
    if (rating) ApplyFactZeroRules(t, i, answer, texts);
    else ApplyClientZeroRules(t, i, answer, texts);
    // The fields the wording leaves out are not on the form; the store
    // keeps what the record holds in them.  In the rating view the store
    // takes the item's own fields only: the edits after them show the
    // client's answers.
    const TSupplementRange unshown = SupplementsKeptUnshown(t, i);
    const std::int32_t last = rating ? ExtraFieldCounts[t][i] : 8;
    for (std::int32_t k = 1; k <= last && k <= 8; ++k)
        if (!unshown.Holds(k)) Anam_EingabeModel().Zusatz[k].Text = texts[k];
}
