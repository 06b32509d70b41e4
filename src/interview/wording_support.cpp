/*
 * Gives the wording rules their shared tools: reading and clearing stored answers, switching items
 * on and off, and working the supplement fields of the entry form. Which item is shown comes from
 * CurrentTopic and CurrentItem, which option is ticked from the form behind Anam_EingabeModel().
 * Changes go straight into that form or into shared tables such as ItemSelected and
 * ExtraFieldLabels, so they last until something overwrites them. Topic, item and field numbers
 * are used as indexes without a check, so callers must pass valid ones.
 */
#include "interview/wording_support.h"

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/helpers.h"
#include "casedata/model/run_state.h"
#include "interview/interview_model.h"

namespace zv::wording {

double TWordingValues::Number(ItemAt x) const { return ParseFloatOrMissing(Answer(x)); }

double TWordingValues::ExtraNumber(ItemAt x, std::int32_t k) const { return ParseFloatOrMissing(Extra(x, k)); }

bool TWordingValues::HasOption(ItemAt x, char option) const { return AnswerHasOption(Answer(x), option); }

// This is const although it erases texts, because the object only points to the answers and
// supplements. With lastExtra 0 the supplements stay.
void TWordingValues::Clear(ItemAt x, std::int32_t lastExtra) const
{
    (*answers_)[x.Topic][x.Item].clear();
    for (std::int32_t k = 1; k <= lastExtra; ++k) (*extras_)[x.Topic][x.Item][k].clear();
}

void ApplySettingTexts(const TWordingCall& call, std::span<const SettingText> table)
{
    for (const SettingText& row : table) {
        const ItemAt x = row.Item;
        std::string& slot = row.Question ? QuestionTexts[x.Topic][x.Item] : ItemHintTexts[x.Topic][x.Item];
        slot = call.InCustody() ? row.InCustody : row.Otherwise;
    }
}

bool TopicChosen(std::int32_t topic) { return TopicSelected[topic] != 0; }
bool IsEnabled(ItemAt x) { return ItemSelected[x.Topic][x.Item] != 0; }
void Enable(ItemAt x) { ItemSelected[x.Topic][x.Item] = 1; }
void Disable(ItemAt x) { ItemSelected[x.Topic][x.Item] = 0; }

// If the topic is not chosen the item keeps its state; it is not disabled.
void EnableIfChosen(ItemAt x)
{
    if (TopicChosen(x.Topic)) Enable(x);
}

void EnableRange(std::int32_t topic, std::int32_t first, std::int32_t last)
{
    for (std::int32_t i = first; i <= last; ++i) Enable({topic, i});
}

void DisableRange(std::int32_t topic, std::int32_t first, std::int32_t last)
{
    for (std::int32_t i = first; i <= last; ++i) Disable({topic, i});
}

void EnableRangeIfChosen(std::int32_t topic, std::int32_t first, std::int32_t last)
{
    if (TopicChosen(topic)) EnableRange(topic, first, last);
}

bool IsShown(ItemAt x) { return CurrentTopic == x.Topic && CurrentItem == x.Item; }

// The result 0 means not shown, so first must be at least 1 for the two cases to stay apart.
std::int32_t ShownItemIn(std::int32_t topic, std::int32_t first, std::int32_t last)
{
    if (CurrentTopic != topic || CurrentItem < first || CurrentItem > last) return 0;
    return CurrentItem;
}

bool OptionTicked(std::int32_t k) { return Anam_EingabeModel().Einfach[k].Checked; }
bool BoxTicked(std::int32_t k) { return Anam_EingabeModel().Mehrfach[k].Checked; }

// With several options ticked the lowest one counts. With none the result is -1, so callers must
// test it before using it as an index.
std::int32_t TickedOption()
{
    for (std::int32_t k = 0; k <= 9; ++k)
        if (Anam_EingabeModel().Einfach[k].Checked) return k;
    return -1;
}

bool GermanDisplay() { return Anam_EingabeModel().SprachauswahlIndex == 0; }

void HideExtras()
{
    Anam_EingabeModel().Vorgabe_Zusatz.Visible = false;
    ExtraFieldsVisibleFlag = false;
}

void ShowExtras()
{
    // Panel and flag change together here and in HideExtras. The single fields keep their own
    // visibility, which SetExtraVisible controls.
    Anam_EingabeModel().Vorgabe_Zusatz.Visible = true;
    ExtraFieldsVisibleFlag = true;
}

void SetExtraTexts(std::int32_t first, std::int32_t last, const char* text)
{
    for (std::int32_t k = first; k <= last; ++k) Anam_EingabeModel().Zusatz[k].Text = text;
}

void EmptyExtraIf(std::int32_t k, const char* text)
{
    if (Anam_EingabeModel().Zusatz[k].Text == text) Anam_EingabeModel().Zusatz[k].Text.clear();
}

void SetExtraVisible(std::int32_t first, std::int32_t last, bool visible)
{
    for (std::int32_t k = first; k <= last; ++k) {
        Anam_EingabeModel().Zusatz[k].Visible = visible;
        Anam_EingabeModel().L_Zusatztext[k].Visible = visible;
    }
}

void UntickBoxes(std::int32_t first, std::int32_t last)
{
    for (std::int32_t k = first; k <= last; ++k) Anam_EingabeModel().Mehrfach[k].Checked = false;
}

// Form and label table are set together, so the two do not disagree.
void SetFirstExtraCaption(ItemAt x, const char* caption)
{
    Anam_EingabeModel().L_Zusatztext[1].Caption = caption;
    ExtraFieldLabels[x.Topic][x.Item][1] = caption;
}

void SetFollowUp(ItemAt x, const char* text)
{
    FollowUpQuestions[x.Topic][x.Item] = text;
    Anam_EingabeModel().L_Zusatzfrage.Caption = text;
}

// With panel set the whole supplement panel is switched, otherwise only field 1 with its label and
// the follow-up question. Options 0 and 4 fix the frequency: ApplyFriendsRules passes "12", so
// option 4 fills in 12 and option 0 fills in 0.
void ApplyContactFrequency(ItemAt x, const char* daily, bool panel)
{
    TAnamEingabeState& f = Anam_EingabeModel();
    const auto show = [&](bool visible) {
        if (panel) {
            if (visible) ShowExtras();
            else HideExtras();
            return;
        }
        f.L_Zusatzfrage.Visible = visible;
        f.Zusatz[1].Visible = visible;
        f.L_Zusatztext[1].Visible = visible;
    };
    if (OptionTicked(0) || OptionTicked(4)) {
        show(false);
        SetFirstExtraCaption(x, "Häufigkeit: ");
        Anam_EingabeModel().Zusatz[1].Text = OptionTicked(0) ? "0" : daily;
    } else {
        show(true);
        // The fillers of the branch above are removed, so they do not look like a typed frequency;
        // any other text stays.
        EmptyExtraIf(1, "0");
        EmptyExtraIf(1, daily);
        if (OptionTicked(1)) SetFirstExtraCaption(x, "Häufigkeit pro Jahr: ");
        else if (OptionTicked(2)) SetFirstExtraCaption(x, "Häufigkeit pro Monat: ");
        else if (OptionTicked(3)) SetFirstExtraCaption(x, "Häufigkeit pro Woche: ");
    }
}

} // namespace zv::wording
