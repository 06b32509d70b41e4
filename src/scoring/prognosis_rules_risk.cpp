// The rule blocks of the prognosis scales DRP (8), RBI (10) and CPORT (11).
#include <array>
#include <initializer_list>
#include <cstdint>
#include <string>

#include "casedata/model/interview_slots.h"
#include "scoring/prognosis_indicators.h"
#include "scoring/prognosis_rules.h"

namespace {

using zv::scoring::ItemKey;
using zv::scoring::ItemRef;
using zv::scoring::FirstInterviewFor;
using zv::scoring::Known;
using zv::scoring::RuleSide;

constexpr std::int32_t M = MissingValue;
constexpr int kDrp = 8, kRbi = 10, kCport = 11;

// Sets an indicator by its present rule and then by its missing rule, which
// wins over the present one.
void Rule(std::int32_t& indicator, bool present, bool missing)
{
    if (present) indicator = 1;
    // Callers compare raw values, so the missing code itself can satisfy a bound such as "> 2".
    // This line has to come second to overwrite that false hit.
    if (missing) indicator = M;
}

// Used where several sources are joined with "or": a missing source must drop out on its own,
// because the missing rule there fires only when all sources are missing.
bool Above(double v, double bound) { return Known(v) && v > bound; }

// The item keys of a block, resolved on first use against the catalogue's
// topic codes and kept from then on.  While the catalogue is not built no
// key resolves: nothing is kept and the block keeps its start values.
template <class Refs>
const Refs* Resolved()
{
    // The statics exist once per Refs type, so each scale resolves its own keys independently of
    // the others.
    static Refs refs;
    static bool ready = false;
    // A failed attempt leaves ready at false, so the next call tries again. After a success the
    // keys are not looked up a second time.
    if (!ready) ready = refs.Resolve();
    return ready ? &refs : nullptr;
}

bool AllKnown(std::initializer_list<ItemRef> items)
{
    // Topic 0 marks a key that did not resolve, and one such entry is enough to reject the whole
    // list.
    for (const ItemRef& x : items)
        if (x.topic == 0) return false;
    return true;
}

// Every missing therapist-view indicator of the scale counts as not rated.
void FlagMissingAsUnrated(const RuleSide& side, int k, int count)
{
    // This reads the finished indicators, so it belongs after the last rule of a scale. It only
    // clears flags; the flag of a known indicator stays as it was.
    for (int j = 1; j <= count; ++j)
        if (IsMissing(side.Indicator(k, j))) side.RatedFlag(k, j) = 0;
}

// ---- DRP --------------------------------------------------------------

// Each DRP indicator reads one item or item component.  Indicators 50 to 56
// take their therapist view from an item of the therapy course (read on the
// self-report table); 53 to 56 lose their rating when that item is missing,
// 50 to 52 when their own item is.
struct DrpSource {
    const char* key;
    // Component 0 is the item itself; a higher number picks one of its parts, as F02 with 1 and 2
    // does for indicators 5 and 6.
    int component;
    const char* therapistKey;   // nullptr: the plain rule on the therapist side
};

constexpr int kDrpCount = 56;
// The position is the indicator number less one: KA02 component 4 stands at index 23 and feeds
// indicator 24. Inserting or moving a row renumbers what follows and also breaks the constants 52
// and 53 below. A row left out would end as a null key.
constexpr DrpSource kDrpSources[kDrpCount] = {
    {"H01", 0, nullptr},   {"H02", 0, nullptr},   {"H10", 0, nullptr},  {"H20", 0, nullptr},
    {"F02", 1, nullptr},   {"F02", 2, nullptr},   {"F06", 0, nullptr},  {"F17", 0, nullptr},
    {"F21", 0, nullptr},   {"F22", 0, nullptr},   {"B03", 0, nullptr},  {"B09", 0, nullptr},
    {"Z11", 0, nullptr},   {"Z14", 0, nullptr},   {"S03", 0, nullptr},  {"S06", 0, nullptr},
    {"S06", 1, nullptr},   {"S07", 1, nullptr},   {"S08", 1, nullptr},  {"G03", 0, nullptr},
    {"G10", 0, nullptr},   {"Y05", 1, nullptr},   {"Y06", 0, nullptr},  {"KA02", 4, nullptr},
    {"KA02", 5, nullptr},  {"KA03", 2, nullptr},  {"KA04", 0, nullptr}, {"KA08", 0, nullptr},
    {"KV02", 0, nullptr},  {"KV03", 0, nullptr},  {"KV07", 1, nullptr}, {"KV08", 0, nullptr},
    {"KV08", 2, nullptr},  {"KV08", 3, nullptr},  {"KL11", 0, nullptr}, {"KH02", 0, nullptr},
    {"KH09", 0, nullptr},  {"M03", 0, nullptr},   {"M08", 0, nullptr},  {"P01", 0, nullptr},
    {"P02", 0, nullptr},   {"I02", 0, nullptr},   {"I05", 0, nullptr},  {"I11", 0, nullptr},
    {"E01", 0, nullptr},   {"E44", 0, nullptr},   {"R01", 0, nullptr},  {"A07", 0, nullptr},
    {"A08", 0, nullptr},   {"W01", 0, "VF17"},    {"W12", 0, "VF28"},   {"W13", 0, "VF29"},
    {"VS07", 0, "VF02"},   {"VS09", 0, "VF08"},   {"VS19", 0, "VF13"},  {"VS13", 0, "VF16"},
};
constexpr int kDrpTherapyCourse = 53;   // from here on the rating follows the course item
// These name single indicators with a rule of their own for the therapy form. That kDrpTherapy
// equals kDrpTherapyCourse is because VS07 is also the first of the group 53 to 56.
constexpr int kDrpW13 = 52, kDrpTherapy = 53;

struct DrpRef {
    ItemRef item;
    int component = 0;
    ItemRef therapist;
    bool hasTherapist = false;
};

struct DrpRefs {
    // Slot 0 stays unused so that the index is the indicator number itself.
    std::array<DrpRef, kDrpCount + 1> at{};
    bool Resolve()
    {
        bool all = true;
        for (int j = 1; j <= kDrpCount; ++j) {
            const DrpSource& s = kDrpSources[j - 1];
            at[j].item = ItemKey(s.key);
            at[j].component = s.component;
            at[j].hasTherapist = s.therapistKey != nullptr;
            if (s.therapistKey) at[j].therapist = ItemKey(s.therapistKey);
            // One key that fails holds back all 56 indicators, since Resolved() hands out the
            // block as a whole or not at all.
            all = all && AllKnown({at[j].item}) && (!s.therapistKey || AllKnown({at[j].therapist}));
        }
        return all;
    }
};

bool ControlGroup(const RuleSide& side) { return side.TherapyForm() == "k"; }

// Presence is settled first and missing values second, so a missing item wins. In a control group
// with VS07 unanswered, indicator 53 is first set to 1 and then becomes missing.
void DeriveDrpSelfReport(const RuleSide& side, const DrpRefs& drp)
{
    const auto& refs = drp.at;
    for (int j = 1; j <= kDrpCount; ++j) {
        const DrpRef& x = refs[j];
        if (side.c(x.item, x.component) < 0 || (j == kDrpTherapy && ControlGroup(side))) side.Indicator(kDrp, j) = 1;
    }
    const std::string& form = side.TherapyForm();
    // Matters for W13 alone: with an empty form, "z" or "n" an unanswered W13 is missing, while
    // under any other form indicator 52 keeps its 0 or 1.
    const bool formWithoutCourse = form.empty() || form == "z" || form == "n";
    for (int j = 1; j <= kDrpCount; ++j) {
        const DrpRef& x = refs[j];
        if (!Known(side.v(x.item, x.component)) && (j != kDrpW13 || formWithoutCourse)) side.Indicator(kDrp, j) = M;
    }
}

// Unlike the self-report, a missing source does not make the indicator missing here; it clears the
// rating flag and leaves the 0 or 1 in place. An indicator can therefore be 1 and unrated at once.
void DeriveDrpTherapistView(const RuleSide& side, const DrpRefs& drp)
{
    const auto& refs = drp.at;
    for (int j = 1; j <= kDrpCount; ++j) {
        const DrpRef& x = refs[j];
        // Where a course item exists it decides alone, and the class of the indicator's own item
        // is not consulted.
        const bool present = x.hasTherapist ? side.cS(x.therapist) < 0 : side.c(x.item, x.component) < 0;
        if (present || (j == kDrpTherapy && ControlGroup(side))) side.Indicator(kDrp, j) = 1;
    }
    for (int j = 1; j <= kDrpCount; ++j) {
        const DrpRef& x = refs[j];
        // From 53 on the course item is read without checking hasTherapist, so each table row from
        // there needs a therapist key. Indicators 50 to 52 take presence from the course item but
        // their rating from their own item.
        const bool unrated = j >= kDrpTherapyCourse ? !Known(side.cS(x.therapist)) : !Known(side.v(x.item, x.component));
        if (unrated) side.RatedFlag(kDrp, j) = 0;
    }
}

// ---- RBI --------------------------------------------------------------

constexpr int kRbiCount = 15, kRbiHistory = 9;

struct RbiRefs {
    ItemRef ka01, ka02, kv01, kv02, kv08, w28, vs13, vf16, t07, n02, vf06, fs10;
    bool Resolve()
    {
        ka01 = ItemKey("KA01"), ka02 = ItemKey("KA02"), kv01 = ItemKey("KV01"), kv02 = ItemKey("KV02");
        kv08 = ItemKey("KV08"), w28 = ItemKey("W28"), vs13 = ItemKey("VS13"), vf16 = ItemKey("VF16");
        t07 = ItemKey("T07"), n02 = ItemKey("N02"), vf06 = ItemKey("VF06"), fs10 = ItemKey("FS10");
        return AllKnown({ka01, ka02, kv01, kv02, kv08, w28, vs13, vf16, t07, n02, vf06, fs10});
    }
};

// RBI 1 to 9, the offence history, on the value table `v` reads.
template <class Values>
void RbiHistoryRules(const RuleSide& side, const RbiRefs& x, Values v)
{
    // Returns a reference, so Rule writes straight into the results and a later rule can read back
    // what an earlier one decided.
    auto ind = [&](int j) -> std::int32_t& { return side.Indicator(kRbi, j); };
    const double k4 = v(x.ka02, 4), k5 = v(x.ka02, 5), kv02 = v(x.kv02, 0), kv01 = v(x.kv01, 0);
    const double kv08 = v(x.kv08, 0), kv084 = v(x.kv08, 4);
    Rule(ind(1), k4 == 1, !Known(k4));
    // Indicators 2 and 3 grade the same component: a 3 sets only the first, a 6 sets both.
    // Indicators 4 and 5 grade KV02 the same way with the bounds 1 and 3.
    Rule(ind(2), k5 > 2, !Known(k5));
    Rule(ind(3), k5 > 5, !Known(k5));
    Rule(ind(4), kv02 > 1, !Known(kv02));
    Rule(ind(5), kv02 > 3, !Known(kv02));
    Rule(ind(6), kv01 > 3, !Known(kv01));
    Rule(ind(7), kv08 > 1, !Known(kv08));
    // A missing component counts as above 0, as long as one of them is known.
    const double c1 = v(x.kv08, 1), c2 = v(x.kv08, 2), c3 = v(x.kv08, 3);
    const bool allMissing = !Known(c1) && !Known(c2) && !Known(c3);
    // Components 0, missing, 0 give 1; 0, 0, 0 give 0; three missing ones give missing.
    Rule(ind(8), !allMissing && (c1 > 0 || c2 > 0 || c3 > 0), allMissing);
    Rule(ind(9), kv084 > 2, !Known(kv084));
}

// RBI 13 to 15, the graded current risk, from one value or the larger of two.
void RbiRiskRules(const RuleSide& side, double a, double b)
{
    // Levels 0, 1 and 2 are the bounds for 13, 14 and 15: a value of 2 sets 13 and 14 and leaves
    // 15 alone. With two values the larger decides, and one missing value does no harm.
    for (int level = 0; level < 3; ++level)
        Rule(side.Indicator(kRbi, 13 + level), Above(a, level) || Above(b, level), !Known(a) && !Known(b));
}

void DeriveRbiSelfReport(const RuleSide& side, const RbiRefs& x)
{
    auto ind = [&](int j) -> std::int32_t& { return side.Indicator(kRbi, j); };
    RbiHistoryRules(side, x, [&](ItemRef item, int component) { return side.v(item, component); });
    const double w28 = side.v(x.w28), ka01 = side.v(x.ka01), k5 = side.v(x.ka02, 5), vs13 = side.v(x.vs13);
    const bool later = side.LaterInterview();
    Rule(ind(10), w28 > 1, !Known(w28));
    Rule(ind(11), later && ka01 > 0, !later || !Known(ka01));
    // Needs indicator 11 to be settled already. When 11 is 0 the component is irrelevant, so 12
    // stays 0 even if it is missing; when 11 is 1 a missing component makes 12 missing.
    Rule(ind(12), ind(11) == 1 && k5 > 2, (ind(11) == 1 && !Known(k5)) || !later || !Known(ka01));
    // The self-report has a single source, so the missing code fills the second place.
    RbiRiskRules(side, vs13, M);
    // The history of a later interview comes from the first interview.
    if (later)
        for (int j = 1; j <= kRbiHistory; ++j) ind(j) = M;
}

void DeriveRbiTherapistView(const RuleSide& side, const RbiRefs& x)
{
    auto ind = [&](int j) -> std::int32_t& { return side.Indicator(kRbi, j); };
    // The history always on the therapist values of the first interview.
    RbiHistoryRules(side, x, [&](ItemRef item, int component) { return side.fv(item, component); });
    const double w28 = side.v(x.w28), vf16 = side.vS(x.vf16), t07 = side.vS(x.t07), n02 = side.vS(x.n02);
    const bool later = side.LaterInterview();
    Rule(ind(10), Above(w28, 1) || vf16 == 1 || t07 == 1 || n02 == 1,
         !Known(w28) && !Known(vf16) && !Known(t07) && !Known(n02));

    // A known VF16 decides alone: 3 gives 1 and 1 gives 0, whatever T07 and N02 say. Without it
    // the remaining sources can yield 1 or missing but not 0, and they count in a later interview
    // only.
    if (Known(vf16))
        ind(11) = vf16 > 1 ? 1 : 0;
    else if (later && ((side.v(x.ka01) > 0 && Known(side.vS(x.ka01))) || Above(t07, 1) || Above(n02, 1)))
        ind(11) = 1;
    else
        ind(11) = M;

    const double k5 = side.v(x.ka02, 5);
    // The bounds lie one step above those of indicator 11. In a later interview T07 at 2 as the
    // sole source makes 11 present and leaves 12 at 0.
    Rule(ind(12),
         ind(11) == 1 && ((later && Above(k5, 2)) || Above(vf16, 2) || Above(t07, 2) || Above(n02, 2)),
         !Known(side.vS(x.ka02, 5)) && !Known(vf16) && !Known(t07) && !Known(n02));
    RbiRiskRules(side, side.vS(x.vf06), side.vS(x.fs10));
    // Has to stay last, since 11 and 12 can still turn missing until their rules have run.
    FlagMissingAsUnrated(side, kRbi, kRbiCount);
}

// ---- CPORT ------------------------------------------------------------

constexpr int kCportCount = 7;
constexpr int kFirstRecord = 9, kRecordCount = 11;   // KV09 .. KV19, one entry of the record each

struct CportRefs {
    ItemRef ka02, ka06, kv08, msi02, i10, i11, i13;
    std::array<ItemRef, kRecordCount> records{};
    bool Resolve()
    {
        ka02 = ItemKey("KA02"), ka06 = ItemKey("KA06"), kv08 = ItemKey("KV08"), msi02 = ItemKey("MSI02");
        i10 = ItemKey("I10"), i11 = ItemKey("I11"), i13 = ItemKey("I13");
        const ItemRef kv09 = ItemKey("KV09");
        // Only KV09 is looked up; the other entries are taken to be the items 10 to 19 of the same
        // topic. Index 0 is therefore KV09 itself, on which indicators 2 and 3 rely.
        for (int i = 0; i < kRecordCount; ++i) records[i] = {kv09.topic, kFirstRecord + i};
        return AllKnown({ka02, ka06, kv08, msi02, i10, i11, i13, kv09});
    }
};


// The side's sexual-preference row and test of the self-report or therapist view.
struct CportSources {
    int preferenceRow;   // SPT(row, 12) beside SPT(5, 12)
    int test;            // T(test, 1 and 2, 7, 4)
};

// Both views share these rules and differ in the side and in the sources passed. Most indicators
// ask a main item first and turn to substitutes when it gives no answer.
void DeriveCport(const RuleSide& side, const CportRefs& x, CportSources sources)
{
    auto ind = [&](int j) -> std::int32_t& { return side.Indicator(kCport, j); };

    // 1: age at the offence, else at an earlier offence, else today's age.
    const double ageAtOffence = side.v(x.ka02, 3);
    Rule(ind(1), ageAtOffence <= 35, false);
    if (!Known(ageAtOffence)) {
        // Discards whatever the comparison above made of the missing code before the fallbacks
        // run.
        ind(1) = 0;
        bool everyEntryMissing = true;
        for (const ItemRef& kv : x.records) {
            const double kind = side.v(kv), age = side.v(kv, 1);
            if (kind == 6 && age <= 35) ind(1) = 1;
            // One entry with both kind and age known blocks the fallback to today's age, even if
            // it is not of kind 6. Kind 4 at age 20 thus leaves the indicator at 0.
            if (Known(kind) && Known(age)) everyEntryMissing = false;
        }
        if (everyEntryMissing) {
            const Word age = side.RuleAge();
            // The bound here is 37 instead of 35: an age of 37 gives 1, 38 gives 0.
            ind(1) = IsMissing(age) ? M : (age <= 37 ? 1 : 0);
        }
    }

    const double kv08 = side.v(x.kv08), kv082 = side.v(x.kv08, 2), kv09 = side.v(x.records[0]);
    const bool kv09Note = !side.x(x.records[0], 3).empty();
    Rule(ind(2), kv08 > 0, !Known(kv08));
    // A note on KV09 is enough to set the indicator and also keeps it from becoming missing when
    // all three values are open.
    Rule(ind(3), kv08 > 0 || kv082 > 0 || kv09 > 0 || kv09Note,
         !Known(kv08) && !Known(kv082) && !Known(kv09) && !kv09Note);

    bool handsOn = false, noEntry = true;
    for (const ItemRef& kv : x.records) {
        // An entry without a known value is skipped whole, so an option 7 or 8 noted on it does
        // not count.
        if (!Known(side.v(kv))) continue;
        noEntry = false;
        if (side.a(kv, '7') || side.a(kv, '8')) handsOn = true;
    }
    Rule(ind(4), handsOn, noEntry);

    Rule(ind(5), side.a(x.i11, '7') || side.a(x.i11, '8'), !Known(side.v(x.i11)));
    // Anything but a 1 is decided anew by the preference table, including a 0 from a known I11. If
    // both table values are missing, the result is missing and not 0.
    if (ind(5) != 1) {
        const std::int32_t a = side.SPT(sources.preferenceRow, 12), b = side.SPT(5, 12);
        ind(5) = a == 1 || b == 1 ? 1 : 0;
        if (!Known(a) && !Known(b)) ind(5) = M;
    }

    auto boys = [](double ka06, double msi) { return (ka06 > 1 && ka06 < 4) || (msi > 0 && msi < 4); };
    const double ka06 = side.v(x.ka06), msi = side.v(x.msi02, 7), fka06 = side.fv(x.ka06), fmsi = side.fv(x.msi02, 7);
    // Either pair of values suffices, and the indicator is missing only if all four are. KA06 at 1
    // with the rest open gives 0, at 2 it gives 1.
    Rule(ind(6), boys(ka06, msi) || boys(fka06, fmsi), !Known(ka06) && !Known(msi) && !Known(fka06) && !Known(fmsi));

    const double i13 = side.v(x.i13);
    Rule(ind(7), Known(i13) && side.a(x.i13, '2'), !Known(i13));
    if (ind(7) != 1) {
        std::int32_t sum = 0;
        for (int situation = 1; situation <= 2; ++situation) {
            const std::int32_t code = side.T(sources.test, situation, 7, 4);
            // Only codes 0 to 3 are summed, so a missing code or a 9 cannot push the sum above 0.
            if (code >= 0 && code < 4) sum += code;
        }
        // A positive sum also overrides a missing I13; a sum of 0 leaves the earlier result, which
        // may still be missing.
        if (sum > 0) ind(7) = 1;
    }
    if (IsMissing(ind(7))) {
        // The last resort, reached when neither I13 nor the test decided. The answer to I10 must
        // be exactly "2", so "2 3" fails here.
        ind(7) = side.ClientSex() == "m" && side.Answer(x.i10) == "2" && side.a(x.i11, '4') ? 1 : 0;
        if (!Known(side.v(x.i10)) || !Known(side.v(x.i11))) ind(7) = M;
    }
}

} // namespace

using zv::scoring::StartIndicatorsFB;
using zv::scoring::StartIndicatorsSB;

void DeriveDrpIndicatorsSB(Befragung& r)
{
    // The start values are set before the keys are asked for, so a block whose keys do not resolve
    // still ends with defined indicators.
    StartIndicatorsSB(r, kDrp);
    if (const DrpRefs* refs = Resolved<DrpRefs>()) DeriveDrpSelfReport(RuleSide(r, FirstInterviewFor(r), false), *refs);
}

void DeriveDrpIndicatorsFB(Befragung& r)
{
    StartIndicatorsFB(r, kDrp);
    if (const DrpRefs* refs = Resolved<DrpRefs>()) DeriveDrpTherapistView(RuleSide(r, FirstInterviewFor(r), true), *refs);
}

void DeriveRbiIndicatorsSB(Befragung& r)
{
    StartIndicatorsSB(r, kRbi);
    if (const RbiRefs* refs = Resolved<RbiRefs>()) DeriveRbiSelfReport(RuleSide(r, FirstInterviewFor(r), false), *refs);
}

void DeriveRbiIndicatorsFB(Befragung& r)
{
    StartIndicatorsFB(r, kRbi);
    if (const RbiRefs* refs = Resolved<RbiRefs>()) DeriveRbiTherapistView(RuleSide(r, FirstInterviewFor(r), true), *refs);
}

void DeriveCportIndicatorsSB(Befragung& r)
{
    StartIndicatorsSB(r, kCport);
    // The self-report reads preference row 3 and test 4; the therapist view below reads row 4 and
    // test 12.
    if (const CportRefs* refs = Resolved<CportRefs>())
        DeriveCport(RuleSide(r, FirstInterviewFor(r), false), *refs, {3, 4});
}

void DeriveCportIndicatorsFB(Befragung& r)
{
    StartIndicatorsFB(r, kCport);
    const CportRefs* refs = Resolved<CportRefs>();
    // Leaving here also skips the flag step, so without resolved keys the flags stay as the start
    // call left them.
    if (!refs) return;
    const RuleSide side(r, FirstInterviewFor(r), true);
    DeriveCport(side, *refs, {4, 12});
    FlagMissingAsUnrated(side, kCport, kCportCount);
}
