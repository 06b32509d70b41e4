/*
 * Moves answers between the interview form and the working tables and colours the marks that show
 * how an item was evaluated. The read functions take the checked options and supplement edits,
 * apply the rules for the answer "0", restore fields the current wording hides and empty bad
 * numbers, in that order. RefreshItemMarks drives the whole path: it copies the open record to the
 * working tables, lays the form's content over it, has the item evaluated and colours the mark.
 * The form model, catalogue, mode flags and working tables are shared global state, so results
 * depend on which item is on screen.
 */
#include "interview/item_view_support.h"

#include <array>
#include <initializer_list>
#include <string>
#include <utility>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/evaluation_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "interview/interview_model.h"
#include "interview/interview_services.h"
#include "interview/item_display.h"
#include "interview/item_texts.h"

namespace {

std::int32_t CountFilled(const TSupplementTexts& fields)
{
    std::int32_t n = 0;
    for (const std::string& s : fields)
        if (!s.empty()) ++n;
    return n;
}

// The colour of a class vector: menu colour without a value in component 0,
// else by the sign of the sum of the present components.
int MarkColor(const Bounded<std::int32_t, 0, 8>& classes)
{
    // Component 0 decides whether there is a value at all, even if later components are present.
    // Otherwise classes 1 and -2 sum to -1 and give red, while 1 and -1 cancel out and give
    // yellow.
    if (IsMissing(classes[0])) return ColorMenu;
    std::int64_t sum = 0;
    for (std::int32_t c : classes)
        if (!IsMissing(c)) sum += c;
    if (sum < 0) return ColorRed;
    if (sum > 0) return ColorGreen;
    return ColorYellow;
}

} // namespace

// Label 28 carries topic 29, so topic 28 and anything else out of range yields 0, meaning no
// label. ShowTopicLabels uses the same mapping in reverse; the two must change together.
std::int32_t TopicLabelIndex(std::int32_t topic)
{
    if (topic >= 1 && topic <= 27) return topic;
    if (topic == 29) return 28;
    return 0;
}

// Gives the digit of the checked option, or an empty string if none is checked. Callers use the
// empty result to tell "nothing chosen" from option 0.
std::string ShownSingleChoiceText()
{
    std::string answer;
    for (std::int32_t k = 0; k <= 9; ++k)
        if (Anam_EingabeModel().Einfach[k].Checked) answer = std::string(1, static_cast<char>('0' + k));
    return answer;
}

// Every ticked digit gets a space in front, the first one included: ticks on 1 and 4 give " 1 4",
// and no ticks give an empty string.
std::string MultipleChoiceText(const std::array<bool, 10>& ticked)
{
    std::string answer;
    for (std::int32_t k = 0; k <= 9; ++k)
        if (ticked[static_cast<std::size_t>(k)]) answer += " " + std::string(1, static_cast<char>('0' + k));
    return answer;
}

std::string ShownMultipleChoiceText()
{
    std::array<bool, 10> ticked{};
    for (std::int32_t k = 0; k <= 9; ++k) ticked[static_cast<std::size_t>(k)] = Anam_EingabeModel().Mehrfach[k].Checked;
    return MultipleChoiceText(ticked);
}

void ShowTopicLabels()
{
    for (std::int32_t k = 1; k <= 28; ++k) {
        TLabelState& label = Anam_EingabeModel().Thema[k];
        label.Caption = TopicCodes[k == 28 ? 29 : k];
        label.FontColor = ColorBlack;
    }
    for (std::int32_t k : {21, 22, 24, 25, 27, 28}) Anam_EingabeModel().Thema[k].Visible = InspectionModeFlag;
}

void MarkTopicLabel(std::int32_t topic)
{
    const std::int32_t k = TopicLabelIndex(topic);
    if (k != 0) Anam_EingabeModel().Thema[k].FontColor = ColorGreen;
}

namespace {

// Clears all fields first, so whatever is not read from an edit ends up empty. Callers that must
// keep hidden fields take a copy beforehand. The limit of 8 applies even if last is larger.
void TakeShownSupplements(std::int32_t t, std::int32_t i, std::int32_t last, TSupplementTexts& extras)
{
    for (std::string& s : extras) s.clear();
    if (!ItemTakesExtraFields(t, i)) return;
    for (std::int32_t k = 1; k <= last && k <= 8; ++k) extras[k] = Anam_EingabeModel().Zusatz[k].Text;
}

// The fields the wording leaves out get back what they held before the
// store: no edit showed them, so neither the edits nor the rules on what
// was typed (zeros, numbers) speak for them.
void PutBackUnshown(const TSupplementRange& unshown, const TSupplementTexts& before, TSupplementTexts& extras)
{
    for (std::int32_t k = unshown.First; k <= unshown.Last; ++k) extras[k] = before[k];
}

// Types 1, 5 and 2; the other types leave the answer to the caller.
void TakeShownChoice(std::int32_t type, std::string& answer)
{
    // With no option checked, a single-choice item keeps the answer passed in. A multiple-choice
    // item is always overwritten, because having no ticks is a valid state there.
    if (type == ItemTypeSingleChoice || type == ItemTypeChoiceNumber) {
        std::string shown = ShownSingleChoiceText();
        if (!shown.empty()) answer = std::move(shown);
    } else if (type == ItemTypeMultipleChoice) {
        answer = ShownMultipleChoiceText();
    }
}

// Answer "0" fills the bounded supplements with "0"; the listed items take
// their first two supplements from the edits again.
void FillZeroSupplements(std::int32_t t, std::int32_t i, TSupplementTexts& extras,
                         std::initializer_list<const char*> retyped)
{
    const TAnamEingabeState& f = Anam_EingabeModel();
    for (std::int32_t k = 1; k <= 8; ++k)
        if (ExtraFieldIsBounded(t, i, k)) extras[k] = "0";
    // For a listed item the edits win over the zeros just filled in, except that a "0" in the
    // first edit becomes empty. Edits "0" and "5" thus end as an empty field and "5".
    const std::string key = ItemKey(t, i);
    for (const char* k : retyped)
        if (key == k) {
            extras[1] = f.Zusatz[1].Text == "0" ? std::string() : f.Zusatz[1].Text;
            extras[2] = f.Zusatz[2].Text;
            return;
        }
}

// A bounded supplement holds a number or nothing; the fields left out
// keep what they hold.
void EmptyBadNumbers(std::int32_t t, std::int32_t i, const TSupplementRange& unshown, TSupplementTexts& extras,
                     TShownItemRead& read)
{
    for (std::int32_t k = 1; k <= 8; ++k) {
        if (unshown.Holds(k) || !ExtraFieldIsBounded(t, i, k) || !NumberMissingOrInvalid(extras[k])) continue;
        extras[k].clear();
        read.BadSupplement[k] = true;
    }
}

} // namespace

void ApplyClientZeroRules(std::int32_t t, std::int32_t i, const std::string& answer, TSupplementTexts& extras)
{
    const std::int32_t type = ItemTypes[t][i];
    if (type == ItemTypeOpen || !ZeroFillsExtraFields[t][i]) return;
    const std::string key = ItemKey(t, i);
    if (answer == "0") {
        FillZeroSupplements(t, i, extras, {"B09", "N05", "E03", "E09", "E15", "E21", "E27"});
        return;
    }
    // Once the answer is no longer "0", zeros from an earlier fill would be left in the bounded
    // fields, so they are removed: answer "2" with a bounded "0" empties that field. Number items
    // keep their zeros, as does the second field of KA04.
    if (type != ItemTypeNumber)
        for (std::int32_t k = 1; k <= 8; ++k)
            if (ExtraFieldIsBounded(t, i, k) && extras[k] == "0" && !(key == "KA04" && k == 2)) extras[k].clear();
    if (key == "P01" && extras[1] == "0") extras[1].clear();
}

void ApplyFactZeroRules(std::int32_t t, std::int32_t i, const std::string& value, TSupplementTexts& extras)
{
    if (ItemTypes[t][i] == ItemTypeOpen || !ZeroFillsExtraFields[t][i]) return;
    if (value == "0") FillZeroSupplements(t, i, extras, {"B09"});
    else if (ItemKey(t, i) == "P01" && extras[1] == "0") extras[1].clear();
}

std::string OpenItemAnswer(const TSupplementTexts& extras) { return std::to_string(CountFilled(extras)); }

bool InterviewEnablesOption(std::int32_t topic, std::int32_t item, std::int32_t option, bool firstInterview,
                            bool inCustody)
{
    constexpr std::int32_t kKA = 8;
    return !(topic == kKA && item == 1 && option == 0 && firstInterview && inCustody);
}

// Depends on the catalogue texts: an item that is not open takes supplements only while its
// follow-up question is non-empty. Emptying that text would also stop its edits from being read.
bool ItemTakesExtraFields(std::int32_t t, std::int32_t i)
{
    return !FollowUpQuestions[t][i].empty() || ItemTypes[t][i] == ItemTypeOpen;
}

// One limit is enough to make a field numeric; the zero rules and the number check rely on this.
bool ExtraFieldIsBounded(std::int32_t t, std::int32_t i, std::int32_t k)
{
    return !IsMissing(ExtraMin[t][i][k]) || !IsMissing(ExtraMax[t][i][k]);
}

TSupplementRange SupplementsKeptUnshown(std::int32_t t, std::int32_t i)
{
    if (!ClientIsOpen()) return {};
    // A later interview as each wording takes it: the fact-check wording by
    // the interview's number text, the client wording by it or the number.
    const Befragung& record = OpenRecord();
    // With number text "0" and interview number 2, the client wording counts as a later interview
    // but the rating view does not.
    const bool later = record.InterviewNumberText != "0" || (!InRatingView(t) && record.InterviewNumber > 0);
    return SupplementsLeftOutByWording(t, i, later);
}

TShownItemRead ReadShownClientItem(std::int32_t t, std::int32_t i, std::string& answer, TSupplementTexts& extras)
{
    InitCatalogue();
    TShownItemRead read;
    const TSupplementRange unshown = SupplementsKeptUnshown(t, i);
    const TSupplementTexts before = extras;
    TakeShownSupplements(t, i, 8, extras);
    const std::int32_t type = ItemTypes[t][i];
    TakeShownChoice(type, answer);

    // The zero rules run before the hidden fields are put back, so they cannot alter stored
    // values. An open item's answer is counted after that, so hidden but filled fields are
    // included.
    ApplyClientZeroRules(t, i, answer, extras);
    PutBackUnshown(unshown, before, extras);
    if (type == ItemTypeOpen) answer = OpenItemAnswer(extras);
    EmptyBadNumbers(t, i, unshown, extras, read);
    return read;
}

TShownItemRead ReadShownFactItem(std::int32_t t, std::int32_t i, std::int32_t& rating, std::string& value,
                                 TSupplementTexts& extras)
{
    const TAnamEingabeState& f = Anam_EingabeModel();
    InitCatalogue();
    TShownItemRead read;
    if (f.Fakt_ja.Checked) rating = 1;
    else if (f.Fakt_nein.Checked) rating = -1;
    else if (f.Fakt_unsicher.Checked) rating = 2;

    const TSupplementRange unshown = SupplementsKeptUnshown(t, i);
    // Only a confirmed or denied answer carries values of its own. With any other rating, value is
    // left as passed in, and extras change only where a bad number is emptied.
    if (rating == 1 || rating == -1) {
        // The edits after the item's own supplements show the client's
        // answers; they are not the therapist's.
        const TSupplementTexts before = extras;
        TakeShownSupplements(t, i, ExtraFieldCounts[t][i], extras);
        const std::int32_t type = ItemTypes[t][i];
        TakeShownChoice(type, value);
        if (type == ItemTypeNumber) {
            read.BadNumber = NumberMissingOrInvalid(f.Antwort_offen.Text);
            read.NumberRead = true;
            value = read.BadNumber ? std::string() : f.Antwort_offen.Text;
        }
        ApplyFactZeroRules(t, i, value, extras);
        PutBackUnshown(unshown, before, extras);
        if (type == ItemTypeOpen) value = OpenItemAnswer(extras);
    }
    EmptyBadNumbers(t, i, unshown, extras, read);
    return read;
}

void ReadShownAnswer(std::int32_t t, std::int32_t i)
{
    ReadShownClientItem(t, i, WorkingAnswers[t][i], WorkingExtraFields[t][i]);
}

void ReadShownFactCheck(std::int32_t t, std::int32_t i)
{
    // A reference into the working table, so the test for 1 below sees the rating just read from
    // the form.
    std::int32_t& rating = WorkingFactRatings[t][i];
    ReadShownFactItem(t, i, rating, WorkingFactValues[t][i], WorkingFactExtraFields[t][i]);
    // A confirmed answer is also the client's answer as shown.
    if (rating == 1) ReadShownAnswer(t, i);
}

void ShowBaselineMark(std::int32_t t, std::int32_t i)
{
    TMarkState& mark = Anam_EingabeModel().Farbampel_0;
    if (!InspectionModeFlag) {
        mark.Visible = false;
        return;
    }
    // Set before the early return, so a baseline without classes shows the neutral colour and not
    // that of the item shown before.
    mark.Color = ColorMenu;
    const Befragung& first = Interviews[0];
    const auto& sb = first.ItemClassesSB[t][i];
    const auto& facts = first.ItemClassesFacts[t][i];
    if (IsMissing(sb[0]) && IsMissing(facts[0])) return;
    mark.Color = MarkColor(FactCheckModeFlag ? facts : sb);
}

void RefreshItemMarks(std::int32_t t, std::int32_t i)
{
    TAnamEingabeState& f = Anam_EingabeModel();
    if (!InspectionModeFlag || !ClientIsOpen()) {
        f.Farbampel.Visible = false;
        f.Farbampel_0.Visible = false;
        return;
    }
    const bool factMode = (FactCheckModeFlag || GlmRatingModeFlag) && t <= 19;
    if (CurrentInterviewNumberText == "0") {
        f.Farbampel_0.Visible = false;
    } else {
        f.Farbampel_0.Visible = true;
        ShowBaselineMark(t, i);
    }
    f.Farbampel.Visible = true;
    f.Farbampel.Color = ColorMenu;

    Befragung& record = OpenRecord();
    CallBuildItemHints(record);
    // The record must be copied before the form is read; in the other order the stored answers
    // would overwrite what is on screen.
    CallCopyAnswersToWorkingTable(record);
    if (factMode) ReadShownFactCheck(t, i);
    else ReadShownAnswer(t, i);

    // Old classes are wiped first, so an evaluation that sets nothing leaves the mark in menu
    // colour instead of repeating an earlier result.
    WorkingItemClasses[t][i].Fill(MissingValue);
    WorkingItemClassesFacts[t][i].Fill(MissingValue);
    CallEvaluateWorkingItem(t, i);

    const auto& answerClasses = WorkingItemClasses[t][i];
    const auto& factClasses = WorkingItemClassesFacts[t][i];
    if (IsMissing(answerClasses[0]) && IsMissing(factClasses[0])) return;
    f.Farbampel.Color = MarkColor(factMode ? factClasses : answerClasses);
}
