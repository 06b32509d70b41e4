/*
 * Turns the stored components of questionnaire items into derived amounts, counts, differences and
 * classes, driven by one table of rules. An entry ties a topic and item range to a per-item
 * function or a begin function, and says which sides it covers and what a single-item evaluation
 * triggers. The functions read the answer text and change components in place through the
 * references that V returns, so a row sees what earlier rows left behind. Order therefore matters:
 * begin functions start sums that item functions add to, and some rows build on amounts another
 * row has converted. Several rows overwrite their own input and expect values that have not passed
 * through them before.
 */
#include "scoring/item_derivation_rules.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <initializer_list>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/helpers.h"
#include "scoring/anamnesis_helpers.h"

namespace zv::scoring {
namespace {

// Topic numbers of the items the rules name.
enum Topic : int {
    // Unscoped on purpose of use: the values pass as plain int topic arguments, and Row28 also
    // indexes TopicItemCounts with them.
    H = 1, F = 2, B = 3, Z = 4, S = 5, Y = 7, KA = 8, KV = 9, KL = 10, KE = 12, I = 15, E = 16, W = 19,
    VS = 20, VF = 21, MSI = 22, N = 25, FS = 29,
};

// Marks a component that has no value. Sums and products are guarded by Present, so the marker
// does not enter them as if it were an amount.
constexpr double M = MissingValueD;

bool Present(double v) { return !IsMissing(v); }

bool Holds(const std::string& answer, char digit) { return AnswerHasOption(answer, digit); }

// A sum or count over items starts at 0 only when the side answered at least
// one of them; over items nobody answered it has no value, so it is not
// classed as if the client had reported nothing.
bool AnyAnswered(const Side& s, int t, std::initializer_list<int> items)
{
    for (int i : items)
        if (IsAnswered(s.Answer(t, i))) return true;
    return false;
}

// Code that adds to a sum started here tests it with Present first, so a sum that never started
// stays missing instead of becoming a number.
double SumStart(const Side& s, int t, std::initializer_list<int> items) { return AnyAnswered(s, t, items) ? 0 : M; }

int DigitsHeld(const std::string& answer, char from, char to)
{
    // Sets the bits from..to inclusive: '1' to '9' gives 1024 - 2 = 1022, bits 1 to 9, and '1' to
    // '3' gives 16 - 2 = 14, bits 1 to 3. One bit stands for one digit, so a repeated digit counts
    // once.
    const std::uint32_t range = (2u << (to - '0')) - (1u << (from - '0'));
    return std::popcount(AnswerOptionDigits(answer) & range);
}

// An answer option that stands for a period: the value becomes factor times
// the multiplier component, or the factor alone.
struct Period {
    // Compared with the whole answer text, so an answer holding two digits, such as "12", matches
    // no one-digit period.
    const char* answer;
    double factor;
    bool timesMultiplier;
};

// When c0 is present: the multiplier defaults to 1, then the answer's period
// turns c0 into a yearly (or monthly) amount.
void ApplyPeriods(const Side& s, int t, int i, int multiplier, std::initializer_list<Period> periods)
{
    double& c0 = s.V(t, i, 0);
    // The old c0 only decides whether the rule applies; on a match its value is replaced, not
    // multiplied.
    if (!Present(c0)) return;
    double& m = s.V(t, i, multiplier);
    // The default is written back to the component and stays there even if no period matches
    // below.
    if (!Present(m)) m = 1;
    const std::string& answer = s.Answer(t, i);
    for (const Period& p : periods) {
        if (answer == p.answer) {
            // With kPerYear, answer "3" and a multiplier of 2 give 52 * 2 = 104. An answer without
            // an entry leaves c0 as it was.
            c0 = p.timesMultiplier ? p.factor * m : p.factor;
            return;
        }
    }
}

constexpr std::initializer_list<Period> kPerYear = {
    {"1", 1, true}, {"2", 12, true}, {"3", 52, true}, {"4", 365, true}};

// Row 6 and row 37: "0" clears c2, any other answer moves c1 into c2.
void MoveSupplementOneToTwo(RuleCall& call, int topic, int item)
{
    // A missing answer changes neither supplement. The move must run once per set of values: a
    // second pass would copy the 0 left in c1 over the amount in c2.
    const std::string& answer = call.side.Answer(topic, item);
    if (answer == "0") {
        call.side.V(topic, item, 2) = 0;
    } else if (IsAnswered(answer)) {
        call.side.V(topic, item, 2) = call.side.V(topic, item, 1);
        call.side.V(topic, item, 1) = 0;
    }
}

// Row 12 and row 39: frequency times amount for Y01, Y02 (and N15, N16),
// daily amount for Y03, Y04 (and N17, N18).  Returns the value to add to the
// sum, or MissingValue.
double ApplyHelpFrequency(const Side& s, int t, int i, bool daily)
{
    double& c0 = s.V(t, i, 0);
    // Without a value nothing is defaulted and c4 is not touched either; the caller gets the
    // marker and adds nothing.
    if (!Present(c0)) return M;
    double& c1 = s.V(t, i, 1);
    double& c2 = s.V(t, i, 2);
    if (!Present(c1)) c1 = 1;
    if (!Present(c2)) c2 = 1;
    if (daily) {
        // The daily form ignores the answer and c1; c2 = 10 gives 3650.
        c0 = 365 * c2;
    } else {
        const std::string& answer = s.Answer(t, i);
        // Answer "3" with c1 = 2 and c2 = 5 gives 4 * 2 * 5 = 40. An answer outside "2" to "5"
        // keeps the stored c0, which is still multiplied by c2.
        if (answer == "2") c0 = c1;
        else if (answer == "3") c0 = 4 * c1;
        else if (answer == "4") c0 = 12 * c1;
        else if (answer == "5") c0 = 52 * c1;
        c0 = c0 * c2;
    }
    // A zero in c4 is turned into missing, but only for items that have a value.
    double& c4 = s.V(t, i, 4);
    if (c4 == 0) c4 = M;
    return c0;
}

// --- the rows ---------------------------------------------------------------

void Row1(RuleCall& call, int i)
{
    double& c0 = call.side.V(H, i, 0);
    if (!Present(c0)) return;
    const std::string& answer = call.side.Answer(H, i);
    // The second test overrides the first: an answer holding both '2' and '3' ends as 7 whether or
    // not it also holds '0'. With '0' and not both of the others, c0 keeps its value.
    if (!Holds(answer, '0')) c0 = 6;
    if (Holds(answer, '2') && Holds(answer, '3')) c0 = 7;
}

// "nichts davon zutreffend" (option 7) does not count as a chosen option.
void DropNoneApplies(RuleCall& call, int t, int i)
{
    const std::string& answer = call.side.Answer(t, i);
    double& c0 = call.side.V(t, i, 0);
    // The missing marker is ruled out first, so its text is not searched for a '7'. With a count
    // of 2 and option 7 among the choices, c0 becomes 1.
    if (answer != MissingValueText && Holds(answer, '7') && Present(c0)) c0 -= 1;
}

void Row2(RuleCall& call, int i) { DropNoneApplies(call, H, i); }

void Row3(RuleCall& call, int i)
{
    // The fact side takes part only when its switch is on; otherwise its c2 stays as stored.
    if (call.side.facts && !call.ev.Switches().fundsF02F03FactSide) return;
    const Side& s = call.side;
    const double c0 = s.V(F, i, 0), c1 = s.V(F, i, 1);
    // Both operands are needed. If one is missing, c2 is set to missing too, replacing whatever it
    // held.
    s.V(F, i, 2) = Present(c0) && Present(c1) ? c0 - c1 : M;
}

void Row4(RuleCall& call, int i)
{
    // Answer "4" takes the flat 365 and ignores the multiplier: c1 = 3 still gives 365, while
    // answer "3" would give 156.
    ApplyPeriods(call.side, F, i, 1, {{"1", 1, true}, {"2", 12, true}, {"3", 52, true}, {"4", 365, false}});
}

void Row5(RuleCall& call, int i)
{
    if (!call.ev.Switches().recodeB01) return;
    double& c0 = call.side.V(B, i, 0);
    if (c0 == 10) c0 = 3;
    else if (c0 == 12) c0 = 4;
}

void Row6(RuleCall& call, int i) { MoveSupplementOneToTwo(call, B, i); }

// Leisure: Z11.c1 counts the activities, Z11.c2 sums their hours a month
// (on the working tables the hours as entered).
constexpr std::initializer_list<int> kLeisureItems = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// Has to run before the items of the row, since Row7 adds to these two components. Both share one
// start, so they are either both 0 or both missing.
void Row7Begin(RuleCall& call)
{
    const double start = SumStart(call.side, Z, kLeisureItems);
    call.side.V(Z, 11, 1) = start;
    call.side.V(Z, 11, 2) = start;
}

void Row7(RuleCall& call, int i)
{
    const Side& s = call.side;
    double& c0 = s.V(Z, i, 0);
    double& c2 = s.V(Z, i, 2);
    double& c3 = s.V(Z, i, 3);
    // A zero in either the value or the hours empties the item, which then adds to neither sum. If
    // only such items were answered, both sums stay at 0 rather than missing.
    if (c0 == 0 || c3 == 0) {
        c0 = M;
        c2 = M;
        c3 = M;
    }
    if (!Present(c0)) return;
    // A present value comes from an answer, so the sums have started.
    double& count = s.V(Z, 11, 1);
    double& hours = s.V(Z, 11, 2);
    if (Present(count)) count += 1;
    // Must precede the conversion below, which multiplies by c3, and the hours sum, which may add
    // it directly.
    if (!Present(c3)) c3 = 1;
    const std::string& answer = s.Answer(Z, i);
    if (answer == "1") c0 = c3;
    else if (answer == "2") c0 = 4 * c3;
    else if (answer == "3") c0 = 30 * c3;
    // With answer "2" and c3 = 3, c0 is 12; the sum grows by 3 when leisureHoursSum is on and by
    // 12 otherwise.
    if (Present(hours)) hours += call.ev.Switches().leisureHoursSum ? c3 : c0;
}

// S08.c1 sums the alcohol (S01..S03) and the drugs (S07).
void Row8Begin(RuleCall& call) { call.side.V(S, 8, 1) = SumStart(call.side, S, {1, 2, 3, 7}); }

// The age now stands in for a missing end age, held in c3 for items 1 to 5 and in c4 for items 6
// and 7. These are the components rows 9 and 10 pass as toAge. Item 8 falls through unchanged.
void Row8(RuleCall& call, int i)
{
    const double age = IsMissing(call.ev.Header().ageYears) ? M : call.ev.Header().ageYears;
    if (i <= 5) {
        double& c3 = call.side.V(S, i, 3);
        if (!Present(c3)) c3 = age;
    } else if (i <= 7) {
        double& c4 = call.side.V(S, i, 4);
        if (!Present(c4)) c4 = age;
    }
}

// Rows 9 and 10: yearly amount, added to S08.c1 for alcohol and drugs, and
// the duration of use from the starting age to the end age.
void Consumption(RuleCall& call, int i, int multiplier, int fromAge, int toAge, bool addsToTotal)
{
    const Side& s = call.side;
    // Has to come before the duration is stored: in row 9 the multiplier is c1, the same component
    // that receives the duration below. Answer "3" with c1 = 2, c2 = 20 and c3 = 35 gives c0 = 104
    // and then c1 = 15.
    ApplyPeriods(s, S, i, multiplier, kPerYear);
    double& c0 = s.V(S, i, 0);
    // A single evaluation leaves the total in S08.c1 alone; here it is built only in a pass over
    // the items, on top of the start set by Row8Begin.
    if (Present(c0) && addsToTotal && !call.single) {
        double& total = s.V(S, 8, 1);
        if (Present(total)) total += c0;
    }
    double& c1 = s.V(S, i, 1);
    if (Present(s.V(S, i, fromAge))) {
        double& end = s.V(S, i, toAge);
        if (!Present(end)) end = IsMissing(call.ev.Header().ageYears) ? M : call.ev.Header().ageYears;
        c1 = Present(end) ? end - s.V(S, i, fromAge) : M;
    } else {
        c1 = M;
    }
    // No consumption means a duration of 0, even when the ages are missing or would give a
    // positive span.
    if (c0 == 0) c1 = 0;
}

void Row9(RuleCall& call, int i) { Consumption(call, i, 1, 2, 3, i <= 3); }
void Row10(RuleCall& call, int i) { Consumption(call, i, 2, 3, 4, i == 7); }

void Row11(RuleCall& call, int)
{
    AnamnesisEvaluation& ev = call.ev;
    // Stays missing when the working class is switched off and there is no record to classify.
    std::int32_t category = MissingValue;
    if (ev.Switches().workingSubstanceClass) {
        category = call.side.facts ? WorkingSubstanceUseClassFB() : WorkingSubstanceUseClassSB();
    } else if (ev.Record() != nullptr) {
        category = call.side.facts ? SubstanceUseClassFB(*ev.Record()) : SubstanceUseClassSB(*ev.Record());
    }
    // The category is an integer with its own missing marker, so it is translated into the marker
    // the double components use.
    call.side.V(S, 8, 2) = IsMissing(category) ? M : category;
}

constexpr std::initializer_list<int> kHelpItems = {1, 2, 3, 4};

void Row12Begin(RuleCall& call) { call.side.V(Y, 5, 1) = SumStart(call.side, Y, kHelpItems); }

void Row12(RuleCall& call, int i)
{
    // Items 3 and 4 use the daily form. The call converts c0 in place even when the result is not
    // added, which Row12SingleEnd relies on when it sums the stored values.
    const double add = ApplyHelpFrequency(call.side, Y, i, i >= 3);
    if (Present(add) && !call.single) {
        double& total = call.side.V(Y, 5, 1);
        if (Present(total)) total += add;
    }
}

// A single evaluation of Y04 recomputes the sum over Y01..Y04 as they stand.
void Row12SingleEnd(RuleCall& call, int i)
{
    // Items 1 to 3 return here, so the sum is rebuilt only at the last item of the group.
    if (i != 4) return;
    double sum = SumStart(call.side, Y, kHelpItems);
    for (int k = 1; k <= 4; ++k)
        if (Present(call.side.V(Y, k, 0)) && Present(sum)) sum += call.side.V(Y, k, 0);
    call.side.V(Y, 5, 1) = sum;
}

// Offence lists: the number of offence kinds chosen and the offence class.
void Row13(RuleCall& call, int i)
{
    const std::string& answer = call.side.Answer(KA, i);
    // A missing answer leaves c4 as it was, whereas c5 is written either way. Digit '0' is outside
    // the counted range.
    if (IsAnswered(answer)) call.side.V(KA, i, 4) = DigitsHeld(answer, '1', '9');
    const std::int32_t cls = ClassifyAnswerCodes(answer);
    call.side.V(KA, i, 5) = IsMissing(cls) ? M : cls;
}

void Row14(RuleCall& call, int i)
{
    double& c1 = call.side.V(KA, i, 1);
    if (c1 < 0) c1 = 0;
}

// KA03 against KA04 (the therapist's KA04 first): how the client's view of
// the offence differs from the charge.
void Row15(RuleCall& call, int)
{
    AnamnesisEvaluation& ev = call.ev;
    double& c2 = ev.SB(KA, 3, 2);
    // Cleared first, so an earlier result does not survive when one of the two values turns out to
    // be missing.
    c2 = M;
    const double ka03 = ev.SB(KA, 3, 0);
    const double ka04 = Present(ev.FB(KA, 4, 0)) ? ev.FB(KA, 4, 0) : ev.SB(KA, 4, 0);
    if (!Present(ka03) || !Present(ka04)) return;
    c2 = ka03 - ka04;
    // The step between 3 and 4 counts double in both directions: 3 against 4 gives -2, and 4
    // against 3 gives 2.
    if (ka03 == 3 && c2 == -1) c2 = -2;
    if (ka03 == 4 && c2 == 1) c2 = 2;
    // Above 3 a negative difference is dropped, so 4 against 5 gives 0 instead of -1.
    if (ka03 > 3 && c2 < 0) c2 = 0;
    const double ka03c1 = ev.SB(KA, 3, 1);
    const double ka04c1 = Present(ev.FB(KA, 4, 1)) ? ev.FB(KA, 4, 1) : ev.SB(KA, 4, 1);
    // Only when both values are 3 does the supplement decide: c1 of 5 against 2 gives 3. If a
    // supplement is missing, the result stays 0.
    if (ka03 == 3 && c2 == 0 && Present(ka03c1) && Present(ka04c1)) c2 = ka03c1 - ka04c1;
}

void Row16(RuleCall& call, int i)
{
    double& c0 = call.side.V(KA, i, 0);
    if (c0 == 2) c0 = -1;
}

void Row17(RuleCall& call, int i)
{
    const std::string& answer = call.side.Answer(KA, i);
    double& c0 = call.side.V(KA, i, 0);
    // Derived from the answer text and not from c0, so repeating the rule gives the same result.
    // Other answers keep their value.
    if (answer == "0") c0 = 1;
    else if (answer == "1") c0 = 2;
    else if (answer == "2") c0 = 3;
    else if (answer == "3") c0 = 0;
}

// Victim ages: no age is missing, a missing supplement takes the answer's age.
void Row18(RuleCall& call, int i)
{
    const Side& s = call.side;
    // Counts upwards so that c0 is already cleaned when the supplements copy it. Values 14, 0, 16
    // become 14, 14, 16; with c0 missing, empty supplements stay missing.
    for (int c = 0; c <= 2; ++c) {
        double& v = s.V(KA, i, c);
        if (v <= 0) v = M;
        if (c > 0 && !Present(v)) v = s.V(KA, i, 0);
    }
}

void Row19(RuleCall& call, int i)
{
    const Side& s = call.side;
    const double c1 = s.V(KV, i, 1), c2 = s.V(KV, i, 2);
    double& c0 = s.V(KV, i, 0);
    c0 = Present(c1) && Present(c2) ? c2 - c1 : M;
    if (call.ev.Switches().copyKv01ToC3) s.V(KV, i, 3) = c0;
}

void Row20(RuleCall& call, int i)
{
    // Answer "1" has no period here: its c0 stays as stored, though a missing c1 still becomes 1.
    ApplyPeriods(call.side, KV, i, 1, {{"2", 1, true}, {"3", 12, true}, {"4", 52, true}, {"5", 365, true}});
}

void Row21(RuleCall& call, int i)
{
    const Side& s = call.side;
    double& c0 = s.V(KV, i, 0);
    c0 = M;
    // Uses KV02 after Row20 has converted it, so that row must have run first.
    const double c1 = s.V(KV, i, 1), c2 = s.V(KV, i, 2), perOffence = s.V(KV, 2, 0);
    // A stated c2 wins over the calculation. Without it, 24 from KV02 and c1 = 3 give 72; if
    // either is missing, so is the result.
    if (Present(c2)) c0 = c2;
    else if (Present(perOffence) && Present(c1)) c0 = perOffence * c1;
}

void Row22(RuleCall& call, int i)
{
    const Side& s = call.side;
    const double c1 = s.V(KV, i, 1), c2 = s.V(KV, i, 2);
    double sum = M;
    if (Present(c1)) sum = c1;
    // One present part is enough: 4 and missing give 4, and only two missing parts give missing.
    if (Present(c2)) sum = Present(sum) ? sum + c2 : c2;
    s.V(KV, i, 0) = sum;
}

// KV08: previous convictions before 18 and the worst offence class of them.
void Row23(RuleCall& call)
{
    const Side& s = call.side;
    double young = SumStart(s, KV, {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
    for (int k = 9; k <= 18; ++k)
        if (Present(s.V(KV, k, 0)) && s.V(KV, k, 1) < 18 && Present(young)) ++young;
    // Stored before the check on KV08 itself, so this count does not depend on that item having a
    // value.
    s.V(KV, 8, 3) = young;
    const double kv08 = s.V(KV, 8, 0);
    if (!Present(kv08)) return;
    double& worst = s.V(KV, 8, 4);
    // A present KV08 gives at least class 0, also when it reports none or when no entry can be
    // classed.
    worst = 0;
    if (kv08 <= 0) return;
    // Runs to item 19, one further than the count above, and keeps the class of each entry with a
    // value in its c4.
    for (int k = 9; k <= 19; ++k) {
        if (!Present(s.V(KV, k, 0))) continue;
        const std::int32_t cls = ClassifyAnswerCodes(s.Answer(KV, k));
        s.V(KV, k, 4) = IsMissing(cls) ? M : cls;
        if (!IsMissing(cls) && cls > worst) worst = cls;
    }
}

void Row24(RuleCall& call, int i)
{
    const std::string& answer = call.side.Answer(KV, i);
    if (IsAnswered(answer)) call.side.V(KV, i, 5) = DigitsHeld(answer, '1', '9');
}

void Row25(RuleCall& call, int i)
{
    const double c1 = call.side.V(KL, i, 1);
    // Both conditions are needed: a missing supplement must not wipe out the value already in c0.
    if (call.side.Answer(KL, i) == "1" && Present(c1)) call.side.V(KL, i, 0) = c1;
}

void Row26(RuleCall& call, int i) { ApplyPeriods(call.side, KL, i, 1, kPerYear); }

void Row27(RuleCall& call, int i)
{
    const Side& s = call.side;
    const std::string& answer = s.Answer(KL, i);
    double& c0 = s.V(KL, i, 0);
    if (answer == MissingValueText || !Present(c0)) return;
    // The two corrections can cancel out: a count of 2 with option 7 chosen and extra text filled
    // in ends at 2.
    if (Holds(answer, '7')) c0 -= 1;
    if (!s.Extra(KL, i, 1).empty()) c0 += 1;
}

// KA01 "Es liegt keine Anklage gegen mich vor.": no offence data apply.
void Row28(RuleCall& call, int i)
{
    const Side& s = call.side;
    if (s.V(KA, i, 0) != 0) return;
    // With the switch on, c0 of the blanked items survives and only components 1 to 8 are cleared.
    const int firstComponent = call.ev.Switches().offenceBlankingKeepsValue ? 1 : 0;
    auto blank = [&](int t, int item) {
        for (int c = firstComponent; c <= 8; ++c) s.V(t, item, c) = M;
    };
    // Starts after KA01, whose own value is the condition, and stops before the last KA item,
    // which keeps its data. The KL items are all blanked.
    for (int k = 2; k <= TopicItemCounts[KA] - 1; ++k) blank(KA, k);
    for (int k = 1; k <= TopicItemCounts[KL]; ++k) blank(KL, k);
}

// KE01: the release date as a decimal year and the years since the release.
void Row29(RuleCall& call, int i)
{
    const Side& s = call.side;
    const double year = s.V(KE, i, 3);
    // Only the year is required; a missing month or day adds nothing to the decimal year.
    if (!Present(year)) return;
    double released = year;
    if (Present(s.V(KE, i, 2))) released += (s.V(KE, i, 2) - 1) / 12;
    // Year 2010, month 7 and day 73 give 2010 + 6/12 + 73/365 = 2010.7.
    if (Present(s.V(KE, i, 1))) released += s.V(KE, i, 1) / 365;
    s.V(KE, i, 4) = released;
    const EvaluationHeader& h = call.ev.Header();
    double since = M;
    // The interview date needs all three parts. The decimal divisors keep the fractions even if
    // the header fields are integers. Month 1, day 73 of 2012 is 2012.2, so 1.5 years after
    // 2010.7.
    if (!IsMissing(h.interviewYear) && !IsMissing(h.interviewMonth) && !IsMissing(h.interviewDay))
        since = (h.interviewYear + (h.interviewMonth - 1) / 12.0 + h.interviewDay / 365.0) - released;
    s.V(KE, i, call.ev.Switches().releaseYearsInValue ? 0 : 5) = since;
}

void Row30(RuleCall& call, int i)
{
    const Side& s = call.side;
    // Must come before c0 is read, because the product with I13 is meant to use the yearly amount.
    ApplyPeriods(s, I, i, 1, kPerYear);
    const double c0 = s.V(I, i, 0), i13 = s.V(I, 13, 0);
    if (Present(c0) && Present(i13)) s.V(I, i, 2) = c0 * i13;
}

// E02 "ja": the number of children wished is the value.
void ChildrenWished(RuleCall& call, int i)
{
    if (!call.ev.Switches().childrenWishedRule) return;
    // Unlike Row25, this copies c1 even when it is missing, so the value becomes missing as well.
    if (call.side.Answer(E, i) == "1") call.side.V(E, i, 0) = call.side.V(E, i, 1);
}

void Row31(RuleCall& call, int i)
{
    const std::string& answer = call.side.Answer(E, i);
    if (answer != MissingValueText && Holds(answer, '7')) call.side.V(E, i, 0) = 0;
}

void Row32(RuleCall& call, int i)
{
    if (!call.ev.Switches().dropWishRatingsAbove3) return;
    double& c0 = call.side.V(W, i, 0);
    if (c0 > 3 && Present(c0)) c0 = M;
}

void Row33VS(RuleCall& call, int i)
{
    ApplyPeriods(call.side, VS, i, 1, {{"1", 1, true}, {"2", 4, true}, {"3", 12, true}, {"4", 52, true}});
}

void Row33VF(RuleCall& call, int i)
{
    ApplyPeriods(call.side, VF, i, 1, {{"1", 1, true}, {"2", 4, true}, {"3", 12, true}, {"4", 52, true}});
}

void Row34(RuleCall& call, int i)
{
    if (call.side.Answer(VF, i) == "0") call.side.V(VF, i, 0) = 0;
}

// The therapist's ratings of the wishes and goals (VF17..VF45) are the
// therapist side of W01..W29.
void Row35(RuleCall& call)
{
    AnamnesisEvaluation& ev = call.ev;
    for (int k = 1; k <= 29; ++k) {
        // The offset of 16 maps VF17 to W01 and VF45 to W29.
        double& rating = ev.SB(VF, k + 16, 0);
        if (ev.Switches().dropTherapistRatingsAbove3 && rating > 3 && Present(rating)) rating = M;
        ev.FB(W, k, 0) = rating;
        // This completes a move, not a copy. A second run would carry the marker into the W items
        // and lose the ratings.
        rating = M;
    }
}

void Row36(RuleCall& call, int i)
{
    if (call.ev.Switches().blankMsiNotes) call.side.V(MSI, i, 0) = M;
}

void Row37(RuleCall& call, int i) { MoveSupplementOneToTwo(call, N, i); }

void Row38(RuleCall& call, int i)
{
    // Answers "0" and "4" are flat amounts of 0 and 365; only the periods between them use the
    // multiplier in c1.
    ApplyPeriods(call.side, N, i, 1,
                 {{"0", 0, false}, {"1", 1, true}, {"2", 12, true}, {"3", 52, true}, {"4", 365, false}});
}

// The returned amount is dropped because this row keeps no sum; the work is the change to c0 made
// inside the call.
void Row39(RuleCall& call, int i) { ApplyHelpFrequency(call.side, N, i, i >= 17); }

// FS06: the care provided, plus one for an inpatient setting.
void Row40(RuleCall& call, int i)
{
    const std::string& answer = call.side.Answer(FS, i);
    if (!IsAnswered(answer)) return;
    const std::string& setting = call.ev.Header().setting;
    // Counts only options 1 to 3; option 6 matters solely for the setting test. Answer "126" in
    // setting "b" gives 2 + 1 = 3, while "12" there gives 2.
    double v = DigitsHeld(answer, '1', '3');
    if (setting == "h" || (Holds(answer, '6') && setting == "b")) v += 1;
    call.side.V(FS, i, 0) = v;
}

using enum RuleSides;
using enum SingleScope;

// clang-format off
constexpr ItemRule kRules[] = {
    // row topic first last sides perItem begin end | single trigger singleEnd
    { 1, H,   2,  2, Both,     Row1,  nullptr,    nullptr, ThatItem, H,   2,  2, nullptr},
    { 2, H,   3,  3, SelfOnly, Row2,  nullptr,    nullptr, ThatItem, H,   3,  3, nullptr},
    { 3, F,   2,  3, Both,     Row3,  nullptr,    nullptr, ThatItem, F,   2,  3, nullptr},
    { 4, F,   4, 10, Both,     Row4,  nullptr,    nullptr, ThatItem, F,   4, 10, nullptr},
    { 5, B,   1,  1, Both,     Row5,  nullptr,    nullptr, Never,    0,   0,  0, nullptr},
    { 6, B,   9,  9, Both,     Row6,  nullptr,    nullptr, ThatItem, B,   9,  9, nullptr},
    { 7, Z,   1, 10, Both,     Row7,  Row7Begin,  nullptr, WholeRow, 0,   0,  0, nullptr},
    { 8, S,   1,  8, Both,     Row8,  Row8Begin,  nullptr, ThatItem, S,   1,  7, nullptr},
    { 9, S,   1,  5, Both,     Row9,  nullptr,    nullptr, ThatItem, S,   1,  5, nullptr},
    {10, S,   6,  7, Both,     Row10, nullptr,    nullptr, ThatItem, S,   6,  7, nullptr},
    {11, S,   8,  8, Both,     Row11, nullptr,    nullptr, Never,    0,   0,  0, nullptr},
    {12, Y,   1,  4, Both,     Row12, Row12Begin, nullptr, ThatItem, Y,   1,  4, Row12SingleEnd},
    {13, KA,  2,  2, Both,     Row13, nullptr,    nullptr, ThatItem, KA,  2,  2, nullptr},
    {14, KA,  3,  4, Both,     Row14, nullptr,    nullptr, ThatItem, KA,  3,  4, nullptr},
    {15, KA,  3,  3, SelfOnly, Row15, nullptr,    nullptr, WholeRow, KA,  3,  4, nullptr},
    {16, KA,  5,  5, SelfOnly, Row16, nullptr,    nullptr, ThatItem, KA,  5,  5, nullptr},
    {17, KA,  6,  6, Both,     Row17, nullptr,    nullptr, ThatItem, KA,  6,  6, nullptr},
    {18, KA,  7,  7, Both,     Row18, nullptr,    nullptr, ThatItem, KA,  7,  7, nullptr},
    {19, KV,  1,  1, Both,     Row19, nullptr,    nullptr, ThatItem, KV,  1,  1, nullptr},
    {20, KV,  2,  2, Both,     Row20, nullptr,    nullptr, ThatItem, KV,  2,  2, nullptr},
    {21, KV,  6,  6, Both,     Row21, nullptr,    nullptr, ThatItem, KV,  6,  6, nullptr},
    {22, KV,  7,  7, Both,     Row22, nullptr,    nullptr, ThatItem, KV,  7,  7, nullptr},
    {23, KV,  8,  8, Both,     nullptr, Row23,    nullptr, WholeRow, KV,  8,  8, nullptr},
    {24, KV,  9, 19, Both,     Row24, nullptr,    nullptr, ThatItem, KV,  9, 19, nullptr},
    {25, KL,  1,  1, Both,     Row25, nullptr,    nullptr, ThatItem, KL,  1,  1, nullptr},
    {25, KL,  6,  6, Both,     Row25, nullptr,    nullptr, ThatItem, KL,  6,  6, nullptr},
    {26, KL,  5,  5, Both,     Row26, nullptr,    nullptr, ThatItem, KL,  5,  5, nullptr},
    {27, KL, 12, 12, SelfOnly, Row27, nullptr,    nullptr, ThatItem, KL, 12, 12, nullptr},
    {28, KA,  1,  1, Both,     Row28, nullptr,    nullptr, Never,    0,   0,  0, nullptr},
    {29, KE,  1,  1, Both,     Row29, nullptr,    nullptr, ThatItem, KE,  1,  1, nullptr},
    {30, I,  14, 14, Both,     Row30, nullptr,    nullptr, ThatItem, I,  14, 14, nullptr},
    // Not a row of its own in the record evaluation; switched on for the item evaluations.
    {30, E,   2,  2, Both,     ChildrenWished, nullptr, nullptr, ThatItem, E, 2, 2, nullptr},
    {31, E,  44, 45, SelfOnly, Row31, nullptr,    nullptr, WholeRow, E,  44, 45, nullptr},
    {32, W,   1, 29, SelfOnly, Row32, nullptr,    nullptr, Never,    0,   0,  0, nullptr},
    {33, VS,  1,  1, SelfOnly, Row33VS, nullptr,  nullptr, ThatItem, VS,  1,  1, nullptr},
    {33, VF,  1,  1, SelfOnly, Row33VF, nullptr,  nullptr, ThatItem, VF,  1,  1, nullptr},
    {34, VF,  5,  5, SelfOnly, Row34, nullptr,    nullptr, ThatItem, VF,  5,  5, nullptr},
    {35, VF, 17, 45, SelfOnly, nullptr, Row35,    nullptr, Never,    0,   0,  0, nullptr},
    {36, MSI, 8,  8, SelfOnly, Row36, nullptr,    nullptr, Never,    0,   0,  0, nullptr},
    {37, N,   5,  5, SelfOnly, Row37, nullptr,    nullptr, ThatItem, N,   5,  5, nullptr},
    {38, N,   6, 12, SelfOnly, Row38, nullptr,    nullptr, ThatItem, N,   6, 12, nullptr},
    {39, N,  15, 18, SelfOnly, Row39, nullptr,    nullptr, ThatItem, N,  15, 18, nullptr},
    {40, FS,  6,  6, SelfOnly, Row40, nullptr,    nullptr, ThatItem, FS,  6,  6, nullptr},
};
// clang-format on

} // namespace

// The span refers to a table with static storage, so it stays valid for the whole run. Entries
// keep their table order, in which rows come before those that use their results, such as 8 before
// 9 and 10, and 20 before 21.
std::span<const ItemRule> ItemRules() { return kRules; }

} // namespace zv::scoring
