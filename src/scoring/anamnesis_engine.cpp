/*
 * Turns an interview's answer texts into numbers and classes them as deficit (-1), neutral (0) or
 * resource (1), once for the client's own answers (SB) and once for the checked facts (FB). A full
 * run clears the tables, parses texts, applies the item rules, adapts the catalogue keys and only
 * then classes, because every step reads what the earlier ones left in the shared tables. The two
 * sides are then merged into a therapist view, and topic 0 receives figures describing the case.
 * Row 0 of a topic in a class table holds that topic's tally, and row 0 of topic 0 the tally of
 * the whole anamnesis. The evaluation kind is translated once into switches, which decide the
 * optional steps. A single item can be recomputed alone, without tallies or the merged view.
 */
#include "scoring/anamnesis_engine.h"

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"
#include "casedata/derive/recompute.h"
#include "casedata/model/types.h"
#include "platform/ui_services.h"
#include "scoring/anamnesis_helpers.h"
#include "scoring/appointment_attendance.h"
#include "scoring/item_derivation_rules.h"
#include "scoring/item_hints.h"
#include "scoring/numeric_routines.h"

namespace zv::scoring {
namespace {

constexpr int kVictimAgeTopic = 8, kVictimAgeItem = 7;   // KA07
constexpr int kWishesTopic = 19;                          // classed on the fact side throughout
constexpr int kOffenceTopic = 8;                          // not part of the whole-anamnesis tallies
constexpr int kTerminationTopic = 24, kFollowUpTopic = 25;
constexpr int kTherapistCourseTopic = 21;                 // VF02, VF05: methods of the period
// Component 0 is an item's main answer and components 1 to 8 are its supplements, so the last
// supplement and the last component coincide.
constexpr int kLastTopic = 30, kLastItem = 60, kLastComponent = 8, kLastSupplement = 8;

bool IsOneOf(const std::string& text, std::initializer_list<const char*> values)
{
    for (const char* v : values)
        if (text == v) return true;
    return false;
}

// One given bound is enough to make a supplement numeric; with neither bound its text is never
// parsed and its value stays missing.
bool NumericSupplement(int t, int i, int k) { return !IsMissing(ExtraMin[t][i][k]) || !IsMissing(ExtraMax[t][i][k]); }

// Value of a multiple-choice answer by the item's scaling.
double ScaledChoice(const std::string& answer, std::int32_t scaling)
{
    // Option 0 adds to held but not to chosen, so it counts in the mean only. An answer holding
    // options 0, 2 and 5 gives count 2, rank sum 7, maximum 5 and mean 7 / 3, about 2.33.
    int held = 0, chosen = 0, sum = 0, highest = 0;
    for (char d = '0'; d <= '9'; ++d) {
        if (!AnswerHasOption(answer, d)) continue;
        const int n = d - '0';
        ++held;
        sum += n;
        if (n >= 1) {
            ++chosen;
            highest = n;
        }
    }
    switch (scaling) {
    case GmScalingCount: return chosen;
    case GmScalingRankSum: return sum;
    case GmScalingMaximum: return highest;
    // The divisor includes option 0, which pulls the mean down; the check on held avoids dividing
    // by zero when no digit is chosen.
    case GmScalingMean: return held > 0 ? static_cast<double>(sum) / held : 0.0;
    default: return 0.0;
    }
}

// The sign gives the direction of the comparison: below, equal to or above the weight. Both
// inequalities are strict, so a value equal to the weight hits only with sign 0, and any other
// sign never hits.
bool Hit(std::int32_t sign, double weight, double value)
{
    switch (sign) {
    case -1: return value < weight;
    case 0: return value == weight;
    case 1: return value > weight;
    default: return false;
    }
}

using Tally = Bounded<std::int32_t, 0, 2>;   // classed, deficits, resources

// Stores a tally in item row 0 of the topic: classed, deficits and resources in columns 0 to 2,
// the quotient in column 3. Item loops start at 1, so this row is never mistaken for an item.
void WriteTally(TItemClassTable& classes, int topic, const Tally& tally)
{
    for (int k = 0; k <= 2; ++k) classes[topic][0][k] = tally[k];
    classes[topic][0][3] = AnamnesisEvaluation::QuotientOf(tally[0], tally[1], tally[2]);
}

// The whole anamnesis: the sum of the tallies of topics 1..last that
// WriteTally wrote, the offence topic only with `withOffenceTopic`.
void WriteWholeTally(TItemClassTable& classes, int lastTopic, bool withOffenceTopic)
{
    // Adds up stored rows instead of classing again, so every topic up to lastTopic must already
    // have its tally row. A row still at the missing marker would be added in as if it were a
    // count.
    Tally whole{};
    for (int t = 1; t <= lastTopic; ++t) {
        if (t == kOffenceTopic && !withOffenceTopic) continue;
        for (int k = 0; k <= 2; ++k) whole[k] += classes[t][0][k];
    }
    WriteTally(classes, 0, whole);
}

} // namespace

// Each case sets only what departs from the defaults of EvaluationSwitches; a switch not named in
// a case keeps its default.
EvaluationSwitches SwitchesFor(EvaluationKind kind)
{
    EvaluationSwitches s;
    switch (kind) {
    case EvaluationKind::Record:
        s.messageOnBadNumber = true;
        s.derivedAnswers = true;
        s.offenderBlanking = true;
        s.plan = PlanSource::Record;
        s.hints = HintSource::Record;
        s.fundsF02F03FactSide = true;
        s.recodeB01 = true;
        s.copyKv01ToC3 = true;
        s.dropWishRatingsAbove3 = true;
        s.dropTherapistRatingsAbove3 = true;
        s.blankMsiNotes = true;
        s.tallies = true;
        s.therapistView = true;
        s.caseDescriptors = true;
        // The record's texts are what was entered and what the completeness
        // counted; the victim-age rule gives the supplements the answer's age
        // as values all the same.
        s.victimAgeTexts = false;
        break;
    case EvaluationKind::WorkingAnamnesis:
        s.plan = PlanSource::Scanned;
        s.hints = HintSource::Working;
        s.workingSubstanceClass = true;
        s.recodeB01 = true;
        s.leisureHoursSum = true;
        s.offenceBlankingKeepsValue = true;
        s.releaseYearsInValue = true;
        s.tallies = true;
        s.factTalliesIncludeTopic8 = true;
        s.therapistView = true;
        s.caseDescriptors = true;
        break;
    case EvaluationKind::AllWorkingItems:
    case EvaluationKind::SingleWorkingItem:
        // These two kinds differ in the hints alone: a run over all working items adapts the
        // catalogue keys, while the single item is classed with the keys as they stand.
        s.hints = kind == EvaluationKind::AllWorkingItems ? HintSource::Working : HintSource::None;
        s.workingSubstanceClass = true;
        s.childrenWishedRule = true;
        s.leisureHoursSum = true;
        s.offenceBlankingKeepsValue = true;
        s.releaseYearsInValue = true;
        break;
    }
    return s;
}

// The switches are worked out here once, so the kind cannot change during the life of the object.
// The record may be null; the steps that write to it check for that.
AnamnesisEvaluation::AnamnesisEvaluation(EvaluationKind kind, const EvaluationTables& tables,
                                         EvaluationHeader header, Befragung* record)
    : kind_(kind), switches_(SwitchesFor(kind)), tables_(tables), header_(std::move(header)), record_(record)
{
}

// ---------------------------------------------------------------------------
// Runs
// ---------------------------------------------------------------------------

void AnamnesisEvaluation::Run()
{
    // Besides clearing, this takes over the facts rated consistent, so both sides have their texts
    // before any number is parsed.
    ResetAll();
    if (switches_.derivedAnswers && record_ != nullptr) {
        record_->CaseConferences = 0;
        record_->CaseConferencesAttended = 0;
        if (header_.therapyForm == "n") DeriveDefaultAnswers(*record_);
        CountCaseConferences();
    }
    // Has to precede the numeric step, which parses the supplements and would otherwise find them
    // empty.
    if (switches_.victimAgeTexts) FillVictimAgeSupplements();
    for (int t = 1; t <= kLastTopic; ++t)
        for (int i = 1; i <= TopicItemCounts[t]; ++i) ComputeNumericValues(t, i);
    for (int t = 1; t <= kLastTopic; ++t)
        for (int i = 1; i <= TopicItemCounts[t]; ++i) ComputeMultipleChoiceValue(t, i);
    // Topic 0 means all rules. They run after both value passes because they work on finished
    // values of single-choice, number and multiple-choice items alike.
    RunItemRules(0, 0);
    // Comes after the rules so that values a rule wrote into these topics are removed too, and
    // before classing so that they end up without classes.
    if (switches_.offenderBlanking && !CriminalityOptionFlag) BlankOffenderTopics();
    ReadTherapyPlanNumbers();
    // The attendance of the open client is counted before anything reads it,
    // so that no count left from another case enters the case descriptors.
    if (switches_.caseDescriptors) CountAppointmentAttendance();
    // The classing compares values with the catalogue's signs and weights, so keys changed any
    // later would have no effect on this run.
    AdaptKeysToCase();
    ClassifySelfReport();
    ClassifyFacts();
    if (switches_.therapistView) CombineTherapistView();
    if (switches_.caseDescriptors) SetCaseDescriptors();
}

// Completes only the answer texts: no values, rules or classes are computed here, and numbers
// already in the tables are left as they are.
void AnamnesisEvaluation::CompleteAnswers()
{
    // The follow-up answers first: the fact ratings they set decide which
    // facts are taken over.
    if (switches_.derivedAnswers && record_ != nullptr && header_.therapyForm == "n") DeriveDefaultAnswers(*record_);
    for (int t = 1; t <= kLastTopic; ++t)
        for (int i = 1; i <= kLastItem; ++i) TakeOverConsistentFacts(t, i);
    if (switches_.victimAgeTexts) FillVictimAgeSupplements();
}

// Repeats the steps of a full run for one item, in the same order. The topic must not be 0, which
// RunItemRules reads as a request for every rule. Null tallies are passed, so topic sums and the
// therapist view are not rebuilt, and the catalogue keys are used as they currently stand.
void AnamnesisEvaluation::RunSingle(int topic, int item)
{
    ResetItem(topic, item);
    TakeOverConsistentFacts(topic, item);
    if (switches_.victimAgeTexts && topic == kVictimAgeTopic && item == kVictimAgeItem) FillVictimAgeSupplements();
    ComputeNumericValues(topic, item);
    ComputeMultipleChoiceValue(topic, item);
    RunItemRules(topic, item);
    ClassifyItem(*tables_.classesSB, topic, item, false, nullptr);
    if (FactCheckable[topic][item] || topic == kWishesTopic)
        ClassifyItem(*tables_.classesFacts, topic, item, true, nullptr);
}

// ---------------------------------------------------------------------------
// Steps
// ---------------------------------------------------------------------------

void AnamnesisEvaluation::ResetItem(int topic, int item)
{
    // Clearing all nine components matters because the later steps write only where there is a
    // text; without it an emptied answer would keep its old number and class.
    for (int c = 0; c <= kLastComponent; ++c) {
        SB(topic, item, c) = MissingValueD;
        FB(topic, item, c) = MissingValueD;
        (*tables_.classesSB)[topic][item][c] = MissingValue;
        (*tables_.classesFacts)[topic][item][c] = MissingValue;
        (*tables_.classesFB)[topic][item][c] = MissingValue;
    }
}

// The self-report values and the three class tables are cleared whole, including topic 0 and the
// tally rows. The fact values are cleared for topics 1 to 30 and items 1 to 60 only.
void AnamnesisEvaluation::ResetAll()
{
    FillAll(*tables_.valuesSB, MissingValueD);
    FillAll(*tables_.classesSB, MissingValue);
    FillAll(*tables_.classesFacts, MissingValue);
    FillAll(*tables_.classesFB, MissingValue);
    for (int t = 1; t <= kLastTopic; ++t) {
        // The fact values live in one of two tables. If valuesFB is null, workingValuesFB must be
        // set, since it is used without a check.
        if (tables_.valuesFB) FillRange((*tables_.valuesFB)[t], 1, kLastItem, MissingValueD);
        else FillRange((*tables_.workingValuesFB)[t], 1, kLastItem, MissingValueD);
    }
    for (int t = 1; t <= kLastTopic; ++t)
        for (int i = 1; i <= kLastItem; ++i) TakeOverConsistentFacts(t, i);
}

// A fact-checkable item the therapist rated consistent carries the client's
// answer on both sides.
void AnamnesisEvaluation::TakeOverConsistentFacts(int topic, int item)
{
    TakeOverConsistentFact(topic, item, *tables_.answers, *tables_.extras, *tables_.ratings, *tables_.factValues,
                           *tables_.factExtras);
}

// Case conferences (method "i") in the interview's year, and those the
// client took part in (participation "1").
void AnamnesisEvaluation::CountCaseConferences()
{
    if (record_ == nullptr) return;
    // The shared protocol list is filtered by the interview's year, so the result depends on whose
    // protocols are loaded at the time.
    const TCaseConferenceCount count =
        ::CountCaseConferences(AppointmentProtocols, AppointmentProtocolCount, header_.interviewYear);
    record_->CaseConferences = count.Held;
    record_->CaseConferencesAttended = count.Attended;
}

// KA07: a victim-age supplement left empty takes the answer's age.
void AnamnesisEvaluation::FillVictimAgeSupplements()
{
    auto fill = [](const std::string& answer, TItemExtraTexts& extras) {
        for (int k = 1; k <= 2; ++k) {
            std::string& s = extras[kVictimAgeTopic][kVictimAgeItem][k];
            // A single blank counts as empty, and any other text is kept. With the answer "9" and
            // the supplements "" and "12", the result is "9" and "12".
            if (s.empty() || s == " ") s = answer;
        }
    };
    // Each side is filled from its own answer, so a differing fact age does not leak into the
    // client's supplements.
    fill((*tables_.answers)[kVictimAgeTopic][kVictimAgeItem], *tables_.extras);
    fill((*tables_.factValues)[kVictimAgeTopic][kVictimAgeItem], *tables_.factExtras);
}

// Reads the main value for the number-like item types and the supplements for every type, so a
// multiple-choice item gets its supplement numbers here as well. Empty texts are skipped and keep
// the missing marker set by the reset.
void AnamnesisEvaluation::ComputeNumericValues(int t, int i)
{
    const std::int32_t type = ItemTypes[t][i];
    if (type == ItemTypeSingleChoice || type == ItemTypeNumber || type == ItemTypeOpen ||
        type == ItemTypeChoiceNumber) {
        const std::string& answer = (*tables_.answers)[t][i];
        if (!answer.empty()) {
            const double v = ParseFloatOrMissing(answer);
            SB(t, i, 0) = v;
            // Reports only real typing errors: a text that stands for "missing" also parses to
            // missing but raises no message. The value stays missing either way and the run goes
            // on.
            if (IsMissing(v) && !IsMissingText(answer) && switches_.messageOnBadNumber) {
                ShowMessage(MessagePrefix() + ": Angabe " + std::to_string(t) + "/" + std::to_string(i) +
                            " ist keine Zahl (\"" + answer + "\") - bitte korrigieren Sie die Eingabe!");
            }
        }
        const std::string& fact = (*tables_.factValues)[t][i];
        if (!fact.empty()) FB(t, i, 0) = ParseFloatOrMissing(fact);
    }
    for (int k = 1; k <= kLastSupplement; ++k) {
        if (!NumericSupplement(t, i, k)) continue;
        const std::string& extra = (*tables_.extras)[t][i][k];
        if (!extra.empty()) SB(t, i, k) = ParseFloatOrMissing(extra);
        const std::string& factExtra = (*tables_.factExtras)[t][i][k];
        if (!factExtra.empty()) FB(t, i, k) = ParseFloatOrMissing(factExtra);
    }
}

void AnamnesisEvaluation::ComputeMultipleChoiceValue(int t, int i)
{
    if (ItemTypes[t][i] != ItemTypeMultipleChoice) return;
    const std::string& answer = (*tables_.answers)[t][i];
    // ScaledChoice returns 0 when no option is chosen, so without this check an unanswered item
    // would count as a real 0 instead of missing.
    if (IsAnswered(answer)) SB(t, i, 0) = ScaledChoice(answer, GmScaling[t][i]);
    const std::string& fact = (*tables_.factValues)[t][i];
    if (IsAnswered(fact)) FB(t, i, 0) = ScaledChoice(fact, GmScaling[t][i]);
}

namespace {

// The rules that the single-item evaluation of an item runs, in the order
// of the rule table: those not marked never, whose trigger is any item or
// takes in this one.  Worked out once, as the table never changes.
struct SingleItemRules {
    // Indices are stored in one byte, so the rule table may hold at most 256 rules. The offsets
    // below have 16 bits, which limits all lists together to 65535 entries; a rule without a
    // trigger topic takes one entry in every item's list.
    std::vector<std::uint8_t> rules;                // indices into ItemRules()
    Bounded<Bounded<std::uint16_t, 0, 61>, 0, 31> from{};   // rules[from[t][i] .. from[t][i + 1])
};

// Lays the lists of all topic and item pairs end to end in one vector. The local static is built
// on the first call and then shared by all evaluations.
const SingleItemRules& RulesOfSingleItems()
{
    static const SingleItemRules table = [] {
        SingleItemRules r;
        const std::span<const ItemRule> all = ItemRules();
        for (int t = 0; t <= 31; ++t)
            for (int i = 0; i <= 60; ++i) {
                // The start of a list is also the end of the one before it. An item without rules
                // gets two equal offsets and thus an empty list.
                r.from[t][i] = static_cast<std::uint16_t>(r.rules.size());
                for (std::size_t k = 0; k < all.size(); ++k) {
                    const ItemRule& rule = all[k];
                    if (rule.single == SingleScope::Never) continue;
                    // Trigger topic 0 stands for any item. A rule triggered by topic 8, items 3 to
                    // 5, is listed for 8/4 but not for 8/6 or 9/4.
                    if (rule.triggerTopic != 0 &&
                        (rule.triggerTopic != t || i < rule.triggerFirst || i > rule.triggerLast))
                        continue;
                    r.rules.push_back(static_cast<std::uint8_t>(k));
                }
                // Item 60 has no successor to mark its end, so an extra offset at 61 closes the
                // row; RunItemRules reads it as from[t][i + 1].
                if (i == 60) r.from[t][61] = static_cast<std::uint16_t>(r.rules.size());
            }
        return r;
    }();
    return table;
}

} // namespace

// Runs the rules in table order, so a later rule sees what an earlier one wrote. With topic 0
// every rule runs in full; otherwise only those triggered by the item do.
void AnamnesisEvaluation::RunItemRules(int onlyTopic, int onlyItem)
{
    const bool single = onlyTopic != 0;
    const std::span<const ItemRule> all = ItemRules();
    // Every rule, or those of the single item.
    const SingleItemRules& singles = RulesOfSingleItems();
    // Outside these bounds the prepared lists must not be indexed. Such an item walks the whole
    // rule table instead and is filtered in the loop by the same conditions that built the lists.
    const bool known = single && onlyTopic >= 0 && onlyTopic <= 31 && onlyItem >= 0 && onlyItem <= 60;
    const std::size_t count = known ? singles.from[onlyTopic][onlyItem + 1] - singles.from[onlyTopic][onlyItem]
                                    : all.size();
    for (std::size_t n = 0; n < count; ++n) {
        const ItemRule& rule = known ? all[singles.rules[singles.from[onlyTopic][onlyItem] + n]] : all[n];
        if (single && !known) {
            if (rule.single == SingleScope::Never) continue;
            if (rule.triggerTopic != 0 &&
                (rule.triggerTopic != onlyTopic || onlyItem < rule.triggerFirst || onlyItem > rule.triggerLast))
                continue;
        }
        // A rule finishes the self-report side before the fact side, and both sides before the
        // next rule begins.
        for (int side = 0; side <= 1; ++side) {
            if (side == 1 && rule.sides == RuleSides::SelfOnly) break;
            RuleCall call{*this, Side{this, side == 1}, single};
            // A WholeRow rule runs over its full range even for one item, because its result
            // depends on the other items of the row too.
            if (!single || rule.single == SingleScope::WholeRow) {
                if (rule.begin) rule.begin(call);
                if (rule.perItem)
                    for (int i = rule.first; i <= rule.last; ++i) rule.perItem(call, i);
                if (rule.end) rule.end(call);
            } else {
                // The triggering item need not belong to the row the rule works on. In that case
                // perItem is skipped, but singleEnd still runs, so a rule can react to an item
                // outside its own range. The begin and end steps are not called on this path.
                if (rule.perItem && onlyTopic == rule.topic && onlyItem >= rule.first && onlyItem <= rule.last)
                    rule.perItem(call, onlyItem);
                if (rule.singleEnd) rule.singleEnd(call, onlyItem);
            }
        }
    }
}

// Without the offender option the offence topics have no values.
void AnamnesisEvaluation::BlankOffenderTopics()
{
    // Only the values are blanked, the answer texts stay. ClassOf returns missing for a missing
    // value, so these topics add nothing to the tallies.
    for (int t : {8, 9, 10})
        for (int i = 1; i <= kLastItem; ++i)
            for (int c = 0; c <= kLastComponent; ++c) {
                SB(t, i, c) = MissingValueD;
                FB(t, i, c) = MissingValueD;
            }
}

// The first interview holds the therapy plan: its row count, weights and
// progress as numbers.
void AnamnesisEvaluation::ReadTherapyPlanNumbers()
{
    // Any interview other than number "0" leaves the plan numbers from the last reading untouched.
    if (switches_.plan == PlanSource::None || header_.interviewNumberText != "0") return;
    constexpr int kRows = 200, kCountColumn = 2, kWeightColumn = 3, kProgressColumn = 5;
    if (switches_.plan == PlanSource::Record) {
        const std::string& count = TherapyPlan[kCountColumn][0];
        // An empty count cell means a plan with no rows, so it becomes 0 and not missing.
        TherapyPlanRowCount = count.empty() ? 0 : ParseIntOrMissing(count);
        for (int r = 1; r <= kRows; ++r) {
            TherapyPlanWeights[r] = ParseIntOrMissing(TherapyPlan[kWeightColumn][r]);
            TherapyPlanProgress[r] = ParseIntOrMissing(TherapyPlan[kProgressColumn][r]);
        }
        return;
    }
    const std::string& count = ScannedTherapyPlan[kCountColumn][0];
    ScannedPlanRowCount = count.empty() ? 0 : ParseIntOrMissing(count);
    // An empty cell is silently missing, while a text that is neither a number nor a missing
    // marker is reported with its row. The record's plan above is parsed without such messages.
    auto read = [](int column, int row) {
        const std::string& cell = ScannedTherapyPlan[column][row];
        if (cell.empty()) return static_cast<std::int32_t>(MissingValue);
        const std::int32_t v = ParseIntOrMissing(cell);
        if (IsMissing(v) && !IsMissingText(cell)) {
            ShowMessage(ClientFilePrefix + ": " + TherapyPlanColumnTitles[column] + "Therapieplanthema " +
                        std::to_string(row) + " ist keine Zahl (\"" + cell + "\") - bitte korrigieren Sie die Eingabe!");
        }
        return v;
    };
    for (int r = 1; r <= kRows; ++r) {
        ScannedPlanWeights[r] = read(kWeightColumn, r);
        ScannedPlanProgress[r] = read(kProgressColumn, r);
    }
}

// The catalogue's keys are restored, then the hint rules adapt single keys
// to this case; the classing below uses the adapted keys.
void AnamnesisEvaluation::AdaptKeysToCase()
{
    // The keys are shared tables, not part of this object. Restoring them before the hints keeps
    // the adaptations made for one case from piling up on those of the previous one.
    switch (switches_.hints) {
    case HintSource::None: return;
    case HintSource::Record:
        InitCatalogue();
        if (record_ != nullptr) BuildItemHints(*record_);
        return;
    case HintSource::Working:
        InitCatalogue();
        BuildWorkingItemHints();
        return;
    }
}

// Returns missing when there is no value or no key, which keeps the component out of the tallies;
// 0 means it was judged and found neutral.
std::int32_t AnamnesisEvaluation::ClassOf(int t, int i, int c, double value)
{
    const std::int32_t d1 = DeficitArea1Signs[t][i][c];
    const std::int32_t r = ResourceAreaSigns[t][i][c];
    const std::int32_t d2 = DeficitArea2Signs[t][i][c];
    if (IsMissing(value) || (IsMissing(d1) && IsMissing(r) && IsMissing(d2))) return MissingValue;
    std::int32_t cls = 0;
    // The checks run in rising priority, the last hit winning. Suppose area 1 is below 3, the
    // resource above 5 and area 2 above 8: 2 gives -1, 4 gives 0, 6 gives 1, and 9 first hits the
    // resource but ends as -1.
    if (Hit(d1, DeficitArea1Weights[t][i][c], value)) cls = -1;
    if (Hit(r, ResourceAreaWeights[t][i][c], value)) cls = 1;
    if (Hit(d2, DeficitArea2Weights[t][i][c], value)) cls = -1;
    return cls;
}

// Maps the balance of resources and deficits to a scale of 0 to 200, with 100 as balanced. For 8
// classed, 1 deficit and 4 resources the share is 37.5, rounded to 38, giving 138. With nothing
// classed the result is missing, which also avoids dividing by zero.
std::int32_t AnamnesisEvaluation::QuotientOf(std::int32_t classed, std::int32_t deficits, std::int32_t resources)
{
    if (classed == 0) return MissingValue;
    const double share = static_cast<double>((resources - deficits) * 100) / classed;
    // In the default rounding mode nearbyint sends halves to the even neighbour: a share of 12.5
    // becomes 12 and so 112, where std::round would give 113.
    return static_cast<std::int32_t>(std::nearbyint(share)) + 100;
}

// Neutral components raise the classed count alone and so draw the quotient towards 100. A null
// tally classes the item without counting it.
void AnamnesisEvaluation::ClassifyItem(TItemClassTable& classes, int t, int i, bool facts, Tally* tally)
{
    for (int c = 0; c <= kLastComponent; ++c) {
        const std::int32_t cls = ClassOf(t, i, c, facts ? FB(t, i, c) : SB(t, i, c));
        classes[t][i][c] = cls;
        if (tally == nullptr || IsMissing(cls)) continue;
        ++(*tally)[0];
        if (cls == -1) ++(*tally)[1];
        if (cls == 1) ++(*tally)[2];
    }
}

void AnamnesisEvaluation::ClassifySelfReport(int onlyTopic)
{
    TItemClassTable& classes = *tables_.classesSB;
    for (int t = 1; t <= kLastTopic; ++t) {
        if (onlyTopic != 0 && t != onlyTopic) continue;
        // The tally starts afresh for each topic, so classing one topic again replaces its counts
        // and does not add to them.
        Tally tally{};
        for (int i = 1; i <= TopicItemCounts[t]; ++i) ClassifyItem(classes, t, i, false, &tally);
        // Without tallies only the item classes are written, and row 0 keeps the missing marker
        // from the reset.
        if (!switches_.tallies) continue;
        // Termination and follow-up topics count only in their interviews.
        if ((t == kTerminationTopic && !IsOneOf(header_.therapyForm, {"z", "n"})) ||
            (t == kFollowUpTopic && header_.therapyForm != "n"))
            tally = Tally{};
        // A topic that does not count still gets its row, with three zeros and a missing quotient,
        // so the whole tally can add it without harm.
        WriteTally(classes, t, tally);
    }
    // Even when one topic is classed again the whole is summed over all topics, so the other rows
    // must still be there from an earlier full pass.
    if (switches_.tallies) WriteWholeTally(classes, kLastTopic, false);
}

void AnamnesisEvaluation::ClassifyFacts(int onlyTopic)
{
    TItemClassTable& classes = *tables_.classesFacts;
    for (int t = 1; t <= kLastTopic; ++t) {
        if (onlyTopic != 0 && t != onlyTopic) continue;
        Tally tally{};
        // Items that cannot be checked are passed over and keep missing classes from the reset, so
        // they do not count on the fact side.
        for (int i = 1; i <= TopicItemCounts[t]; ++i)
            if (FactCheckable[t][i] || t == kWishesTopic) ClassifyItem(classes, t, i, true, &tally);
        if (switches_.tallies) WriteTally(classes, t, tally);
    }
    if (switches_.tallies) WriteWholeTally(classes, kLastTopic, switches_.factTalliesIncludeTopic8);
}

// The therapist view: the self-report classes, overridden by a differing
// fact class of a checked item.  From topic 20 on the therapist view has no
// classes of its own and shows the self-report tallies.
void AnamnesisEvaluation::CombineTherapistView(int onlyTopic)
{
    // Both inputs must be up to date: this step reads finished classes and never looks at values
    // or keys.
    const TItemClassTable& self = *tables_.classesSB;
    const TItemClassTable& facts = *tables_.classesFacts;
    TItemClassTable& combined = *tables_.classesFB;
    constexpr int kLastCombinedTopic = 19;
    for (int t = 1; t <= kLastCombinedTopic; ++t) {
        if (onlyTopic != 0 && t != onlyTopic) continue;
        Tally tally{};
        for (int i = 1; i <= TopicItemCounts[t]; ++i) {
            const bool checked = FactCheckable[t][i] || t == kWishesTopic;
            for (int c = 0; c <= kLastComponent; ++c) {
                std::int32_t cls = self[t][i][c];
                const std::int32_t fact = facts[t][i][c];
                // A missing fact never erases the client's class, but a fact class does fill in
                // for a missing one. Self -1 with fact 1 gives 1; self -1 with a missing fact
                // stays -1.
                if (checked && !IsMissing(fact) && fact != cls) cls = fact;
                combined[t][i][c] = cls;
                if (IsMissing(cls)) continue;
                ++tally[0];
                if (cls == -1) ++tally[1];
                if (cls == 1) ++tally[2];
            }
        }
        WriteTally(combined, t, tally);
    }
    for (int t = kLastCombinedTopic + 1; t <= kLastTopic; ++t) {
        if (onlyTopic != 0 && t != onlyTopic) continue;
        // The classed count is set to 0 while deficits, resources and quotient are copied, so
        // these rows do not fit together like ordinary tallies.
        combined[t][0][0] = 0;
        combined[t][0][1] = self[t][0][1];
        combined[t][0][2] = self[t][0][2];
        combined[t][0][3] = self[t][0][3];
    }
    // Stops at topic 19, so the copied rows from topic 20 on do not enter the therapist view's
    // total.
    WriteWholeTally(combined, kLastCombinedTopic, false);
}

// Classes one topic from the values already in the tables and renews the totals. The therapist
// view comes last because it merges the two results before it. Changed answer texts must be turned
// into values beforehand.
void AnamnesisEvaluation::ClassifyTopicAgain(int topic)
{
    ClassifySelfReport(topic);
    ClassifyFacts(topic);
    if (switches_.therapistView) CombineTherapistView(topic);
}

// Topic 0 of the self-report values describes the case.
void AnamnesisEvaluation::SetCaseDescriptors()
{
    // ResetAll has set these cells to missing, so an item whose condition below is not met stays
    // missing and does not become 0.
    auto set = [this](int item, double v) { SB(0, item, 0) = v; };
    auto sexCode = [](const std::string& sex) {
        if (sex == "m") return 1.0;
        if (sex == "w") return 0.0;
        if (sex == "d") return 2.0;
        return MissingValueD;
    };

    // Sessions: preliminary talks and protocol entries, less the sessions
    // missed; a client without protocols has missed none.
    const std::int32_t talks = header_.preliminaryTalks;
    // With neither talks nor protocols the number of sessions stays unknown. With 5 talks, 20
    // protocols, 3 missed and 1 unexcused the result is 5 + 20 - 3 - 1 = 21. The two absence
    // counts have to belong to this client, which is why attendance is counted earlier in the run.
    if (!IsMissing(talks) || AppointmentProtocolCount > 0) {
        const double missed = IsMissing(SessionsMissed) ? 0 : SessionsMissed;
        const double unexcused = IsMissing(SessionsUnexcused) ? 0 : SessionsUnexcused;
        set(1, (IsMissing(talks) ? 0 : talks) + AppointmentProtocolCount - missed - unexcused);
    }
    if (!IsMissing(header_.ageDecimal)) set(2, RoundTo3Decimals(header_.ageDecimal));
    set(3, sexCode(header_.clientSex));
    set(4, sexCode(header_.therapistSex));
    if (header_.setting == "h") {
        set(5, 1);
        set(6, 0);
    } else if (header_.setting == "b") {
        set(5, 0);
        set(6, 1);
    }
    const std::string& delict = header_.delict;
    // For a known code exactly one of the items 7 to 10 becomes 1 and the others 0; for any other
    // code all four stay missing.
    if (IsOneOf(delict, {"s", "g", "o", "n"})) {
        set(7, delict == "s");
        set(8, delict == "g");
        set(9, delict == "o");
        set(10, delict == "n");
    }
    const std::string& form = header_.therapyForm;
    if (IsOneOf(form, {"e", "g", "a", "f", "t", "k", "z", "n"})) {
        // All eight items are set to 0 first, so that the lines below only need to add ones and
        // several of them can hold together.
        for (int item = 11; item <= 18; ++item) set(item, 0);
        // Form "a" marks two items, 11 here and 13 below.
        if (form == "e" || form == "a") set(11, 1);
        if (form == "g") set(12, 1);
        if (form == "a") set(13, 1);
        if (form == "f") set(14, 1);
        if (form == "t") set(15, 1);
        if (form == "k") set(16, 1);
        if (form == "z") set(17, 1);
        if (form == "n") set(18, 1);
        const std::string& methods = (*tables_.answers)[kTherapistCourseTopic][2];
        // The methods the client named add to what the form has set and never clear it. Form "k"
        // with options 1 and 3 ends with items 11, 13 and 16 at 1.
        for (int option = 1; option <= 4; ++option)
            if (AnswerHasOption(methods, std::to_string(option))) set(10 + option, 1);
        if (AnswerHasOption((*tables_.answers)[kTherapistCourseTopic][5], "1")) set(15, 1);
    }
}

} // namespace zv::scoring
