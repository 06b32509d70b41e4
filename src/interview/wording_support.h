// What the rules of the client-adapted German wording share: item
// addresses, the value source the rules read earlier answers from, the
// item selection and the live state of the interview form.
//
// Every rule reads and writes earlier answers through a TWordingValues, so
// that the same rule serves the client's answers and the therapist's
// corrected values of the fact check.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "casedata/model/interview_slots.h"
#include "casedata/model/types.h"

namespace zv::wording {

// The topics by their number in the catalogue.
inline constexpr std::int32_t kH = 1, kF = 2, kB = 3, kZ = 4, kS = 5, kG = 6, kY = 7, kKA = 8, kKV = 9, kKL = 10,
                              kKH = 11, kKE = 12, kM = 13, kP = 14, kI = 15, kE = 16, kR = 17, kA = 18, kW = 19,
                              kVS = 20, kVF = 21, kMSI = 22, kT = 24, kN = 25, kFS = 29;

inline constexpr Single kNoBound = static_cast<Single>(MissingValue);

struct ItemAt {
    std::int32_t Topic = 0;
    std::int32_t Item = 0;
    friend bool operator==(const ItemAt&, const ItemAt&) = default;
};

// The earlier answers a call reads and writes: the client's answers and
// supplements, or the therapist's corrected values.
class TWordingValues {
public:
    TWordingValues(TItemTexts& answers, TItemExtraTexts& extras) : answers_(&answers), extras_(&extras) {}

    const std::string& Answer(ItemAt x) const { return (*answers_)[x.Topic][x.Item]; }
    const std::string& Extra(ItemAt x, std::int32_t k) const { return (*extras_)[x.Topic][x.Item][k]; }
    bool AnswerIs(ItemAt x, const char* text) const { return Answer(x) == text; }
    bool Set(ItemAt x) const { return !Answer(x).empty(); }
    bool ExtraSet(ItemAt x, std::int32_t k) const { return !Extra(x, k).empty(); }
    // The answer or supplement as a number; 56789 when it is none.
    double Number(ItemAt x) const;
    double ExtraNumber(ItemAt x, std::int32_t k) const;
    bool HasOption(ItemAt x, char option) const;

    void SetAnswer(ItemAt x, const char* text) const { (*answers_)[x.Topic][x.Item] = text; }
    void SetExtra(ItemAt x, std::int32_t k, const std::string& text) const { (*extras_)[x.Topic][x.Item][k] = text; }
    // Empties the answer and the supplements 1 .. lastExtra.
    void Clear(ItemAt x, std::int32_t lastExtra) const;

private:
    TItemTexts* answers_;
    TItemExtraTexts* extras_;
};

inline TWordingValues ClientValues(Befragung& record) { return {record.Answers, record.ExtraFields}; }
inline TWordingValues TherapistValues(Befragung& record) { return {record.FactValues, record.FactExtraFields}; }

// What one run of the rules works on.
struct TWordingCall {
    Befragung& Record;
    TWordingValues Values;

    bool FirstInterview() const { return Record.InterviewNumberText == "0"; }
    bool InCustody() const { return Record.Setting == "h"; }
    bool Ambulant() const { return Record.Setting == "b"; }
};

// A hint or question worded by the setting: in custody or inpatient care
// ("h") against any other setting.
struct SettingText {
    bool Question;   // the question, else the hint
    ItemAt Item;
    const char* InCustody;
    const char* Otherwise;
};
void ApplySettingTexts(const TWordingCall& call, std::span<const SettingText> table);

// --- Item selection -------------------------------------------------------

bool TopicChosen(std::int32_t topic);
bool IsEnabled(ItemAt x);
void Enable(ItemAt x);
void Disable(ItemAt x);
// Enables the item when its topic is chosen; leaves it otherwise.
void EnableIfChosen(ItemAt x);
// The same for items first .. last of one topic.
void EnableRange(std::int32_t topic, std::int32_t first, std::int32_t last);
void DisableRange(std::int32_t topic, std::int32_t first, std::int32_t last);
void EnableRangeIfChosen(std::int32_t topic, std::int32_t first, std::int32_t last);

// --- The shown item and its controls ---------------------------------------

bool IsShown(ItemAt x);
// The number of the shown item when it lies in first .. last of the topic,
// else 0.
std::int32_t ShownItemIn(std::int32_t topic, std::int32_t first, std::int32_t last);
bool OptionTicked(std::int32_t k);
bool BoxTicked(std::int32_t k);
// The ticked single-choice option, -1 for none.
std::int32_t TickedOption();
bool GermanDisplay();

void HideExtras();
void ShowExtras();
// Sets the text of supplement edits first .. last.
void SetExtraTexts(std::int32_t first, std::int32_t last, const char* text);
// Empties the supplement edit k when it holds the text.
void EmptyExtraIf(std::int32_t k, const char* text);
void SetExtraVisible(std::int32_t first, std::int32_t last, bool visible);
void UntickBoxes(std::int32_t first, std::int32_t last);

// The caption of supplement 1 on the form and in the catalogue.
void SetFirstExtraCaption(ItemAt x, const char* caption);
// The follow-up question in the catalogue and on the form.
void SetFollowUp(ItemAt x, const char* text);

// A shown contact-frequency item (never, per year, per month, per week,
// daily): never and daily fill supplement 1 ("0" and `daily`) and hide the
// supplements; the others caption it by their period.  Without `panel` the
// follow-up question, supplement 1 and its caption are hidden or shown in
// place of the supplement panel.
void ApplyContactFrequency(ItemAt x, const char* daily, bool panel = true);

} // namespace zv::wording
