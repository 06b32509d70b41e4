// The rule blocks of the prognosis scales Static (4), RSP (5), ESF (6) and
// SIHB (7).
//
// Static reads the client's first interview (slot 0) beside the interview
// itself: a static fact counts when either shows it.  On the therapist side
// of these four scales a missing source only clears the rating flag; the
// scale evaluation then turns such an indicator into a missing one.
#include <array>

#include "casedata/model/interview_slots.h"
#include "scoring/prognosis_indicators.h"
#include "scoring/prognosis_rules.h"

namespace {

using zv::scoring::ItemKey;
using zv::scoring::ItemRef;
using zv::scoring::FirstInterviewFor;
using zv::scoring::Known;
using zv::scoring::RuleSide;

constexpr int kStatic = 4, kRsp = 5, kEsf = 6, kSihb = 7;

// What one rule makes of its sources: present, and whether its missing rule
// applies (the missing rule runs after the present rule and wins).
struct Outcome {
    bool present = false;
    bool missing = false;
};

// SB: 1 when present, 56789 when missing.  FB: the same value, and a
// missing source only clears the flag.
void Apply(const RuleSide& s, int k, int j, Outcome o)
{
    if (o.present) s.Indicator(k, j) = 1;
    if (!o.missing) return;
    if (s.TherapistView())
        s.RatedFlag(k, j) = 0;
    else
        s.Indicator(k, j) = MissingValue;
}

// The items of the Static rules, resolved against the catalogue once.  A
// key that does not resolve names topic 0, item 0, which holds nothing.
struct StaticItems {
    ItemRef p01, p03, ka02, ka06, kv08, kl15, msi02;
    std::array<ItemRef, 11> kv{};   // KV09 .. KV19, the single previous convictions
};

const StaticItems& StaticKeys()
{
    static StaticItems items;
    if (items.p01.topic == 0) {
        items.p01 = ItemKey("P01");
        items.p03 = ItemKey("P03");
        items.ka02 = ItemKey("KA02");
        items.ka06 = ItemKey("KA06");
        items.kv08 = ItemKey("KV08");
        items.kl15 = ItemKey("KL15");
        items.msi02 = ItemKey("MSI02");
        static constexpr const char* kConvictions[] = {"KV09", "KV10", "KV11", "KV12", "KV13", "KV14",
                                                       "KV15", "KV16", "KV17", "KV18", "KV19"};
        for (std::size_t i = 0; i < items.kv.size(); ++i) items.kv[i] = ItemKey(kConvictions[i]);
    }
    return items;
}

bool ViolentOffenceCode(double code) { return code == 3 || (Known(code) && code > 4); }
bool SexualOffenceCode(double code) { return code == 2 || code == 4 || code == 5 || code == 7; }

// Indicators 1 to 12 of Static as far as both sides share them.
Outcome Age(const RuleSide& s)
{
    const Word age = s.RuleAge();
    return {!IsMissing(age) && age < 25, IsMissing(age)};
}

Outcome NoLongRelationship(const RuleSide& s, const StaticItems& k)
{
    const double p01 = s.v(k.p01, 1), p03 = s.v(k.p03), fp01 = s.fv(k.p01, 1), fp03 = s.fv(k.p03);
    const auto longOne = [](double a, double b) { return (Known(a) && a >= 2) || (Known(b) && b >= 2); };
    bool present = p01 < 2;
    if (present && longOne(p01, p03)) present = false;
    if (present && longOne(fp01, fp03)) present = false;
    return {present, !Known(p01) && !Known(p03) && !Known(fp01) && !Known(fp03)};
}

Outcome ViolentOffenceNow(const RuleSide& s, const StaticItems& k)
{
    return {ViolentOffenceCode(s.v(k.ka02, 5)) || ViolentOffenceCode(s.fv(k.ka02, 5)),
            !Known(s.v(k.ka02)) && !Known(s.fv(k.ka02))};
}

Outcome ViolentPreviousConvictions(const RuleSide& s, const StaticItems& k)
{
    const double code = s.v(k.kv08, 4);
    return {code == 3 || code > 4, !Known(code)};
}

// The number of previous sexual-offence convictions, and whether all
// eleven conviction items are missing.
struct SexualConvictions {
    int count = 0;
    bool allMissing = true;
};

SexualConvictions CountSexualConvictions(const RuleSide& s, const StaticItems& k)
{
    SexualConvictions c;
    for (const ItemRef& kv : k.kv) {
        if (SexualOffenceCode(s.v(kv, 4))) ++c.count;
        if (Known(s.v(kv))) c.allMissing = false;
    }
    return c;
}

Outcome MoreThanThreePreviousConvictions(const RuleSide& s, const StaticItems& k)
{
    const double convictions = s.v(k.kv08);
    return {convictions > 3, !Known(convictions)};
}

Outcome NonContactOffence(const RuleSide& s, const StaticItems& k)
{
    bool present = s.a(k.ka02, '6') || s.fa(k.ka02, '6');
    bool missing = !Known(s.v(k.ka02)) && !Known(s.fv(k.ka02));
    for (const ItemRef& kv : k.kv) {
        present = present || s.a(kv, '6');
        missing = missing && !Known(s.v(kv));
    }
    return {present, missing};
}

// KL15, the victim's relation to the client: below `bound` on either interview.
Outcome VictimRelation(const RuleSide& s, const StaticItems& k, double bound)
{
    const double now = s.v(k.kl15), first = s.fv(k.kl15);
    return {now < bound || first < bound, !Known(now) && !Known(first)};
}

void StaticRules(const RuleSide& s)
{
    const StaticItems& k = StaticKeys();
    const bool fb = s.TherapistView();
    Apply(s, kStatic, 1, Age(s));
    Apply(s, kStatic, 2, NoLongRelationship(s, k));
    Apply(s, kStatic, 3, ViolentOffenceNow(s, k));
    Apply(s, kStatic, 4, ViolentPreviousConvictions(s, k));

    // 5 to 7: a missing KV08 passes "> 0" on the self-report side; the
    // therapist side asks for a known number of previous convictions.
    const double convictions = s.v(k.kv08);
    const bool anyConviction = fb ? Known(convictions) && convictions > 0 : convictions > 0;
    const SexualConvictions sexual = CountSexualConvictions(s, k);
    constexpr int kAbove[] = {0, 1, 3};
    for (int i = 0; i < 3; ++i) {
        const bool present = anyConviction && sexual.count > kAbove[i];
        const bool missing = fb ? sexual.allMissing : anyConviction && sexual.allMissing;
        Apply(s, kStatic, 5 + i, {present, missing});
    }

    Apply(s, kStatic, 8, MoreThanThreePreviousConvictions(s, k));
    Apply(s, kStatic, 9, NonContactOffence(s, k));
    Apply(s, kStatic, 10, VictimRelation(s, k, 3));
    Apply(s, kStatic, 11, VictimRelation(s, k, 2));

    // 12, male victims: KA06 of the side and the self-reported MSI02.7, on
    // either interview.
    const double ka06 = s.v(k.ka06), fka06 = s.fv(k.ka06);
    const double msi = fb ? s.vS(k.msi02, 7) : s.v(k.msi02, 7);
    const double fmsi = fb ? s.fvS(k.msi02, 7) : s.fv(k.msi02, 7);
    const auto maleVictims = [fb](double victims, double inventory) {
        if (fb) return (Known(victims) && victims > 1) || (Known(inventory) && inventory > 0);
        return (victims > 1 && victims < 4) || (inventory > 0 && inventory < 4);
    };
    Apply(s, kStatic, 12,
          {maleVictims(ka06, msi) || maleVictims(fka06, fmsi), !Known(ka06) && !Known(msi) && !Known(fka06) && !Known(fmsi)});
}

// RSP: indicator j reads column kRspColumns[j] of the sexual preference table.
constexpr int kRspColumns[] = {0, 1, 3, 4, 9, 10, 11, 12, 13};
constexpr int kAnamnesisRow = 1, kFactRow = 2, kSelfTestRow = 3, kOtherTestRow = 4, kInventoryRow = 5;

// ESF 9 to 15 on VS15..VS21 (SB) and VF09..VF15 (FB), SIHB on W02..W25.
struct EsfSihbItems {
    ItemRef vs04, vs07, vf07;
    std::array<ItemRef, 7> vs{}, vf{};
    std::array<ItemRef, 24> w{};
};

const EsfSihbItems& EsfSihbKeys()
{
    static EsfSihbItems items;
    if (items.vs04.topic == 0) {
        items.vs04 = ItemKey("VS04");
        items.vs07 = ItemKey("VS07");
        items.vf07 = ItemKey("VF07");
        static constexpr const char* kVs[] = {"VS15", "VS16", "VS17", "VS18", "VS19", "VS20", "VS21"};
        static constexpr const char* kVf[] = {"VF09", "VF10", "VF11", "VF12", "VF13", "VF14", "VF15"};
        static constexpr const char* kW[] = {"W02", "W03", "W04", "W05", "W06", "W07", "W08", "W09",
                                             "W10", "W11", "W12", "W13", "W14", "W15", "W16", "W17",
                                             "W18", "W19", "W20", "W21", "W22", "W23", "W24", "W25"};
        for (std::size_t i = 0; i < items.vs.size(); ++i) {
            items.vs[i] = ItemKey(kVs[i]);
            items.vf[i] = ItemKey(kVf[i]);
        }
        for (std::size_t i = 0; i < items.w.size(); ++i) items.w[i] = ItemKey(kW[i]);
    }
    return items;
}

constexpr int kPsySelf = 7, kPsyOther = 14;   // the tests "PSY (S)" and "PSY (F)"

} // namespace

void DeriveStaticIndicatorsSB(Befragung& r)
{
    zv::scoring::StartIndicatorsSB(r, kStatic);
    StaticRules(RuleSide(r, FirstInterviewFor(r), false));
}

void DeriveStaticIndicatorsFB(Befragung& r)
{
    zv::scoring::StartIndicatorsFB(r, kStatic);
    StaticRules(RuleSide(r, FirstInterviewFor(r), true));
}

void DeriveRspIndicators(Befragung& r)
{
    zv::scoring::StartIndicatorsSB(r, kRsp);
    zv::scoring::StartIndicatorsFB(r, kRsp);
    const RuleSide sb(r, r, false), fb(r, r, true);
    for (int j = 1; j <= 8; ++j) {
        const int col = kRspColumns[j];
        const std::int32_t anamnesis = sb.SPT(kAnamnesisRow, col), selfTest = sb.SPT(kSelfTestRow, col),
                           inventory = sb.SPT(kInventoryRow, col);
        Apply(sb, kRsp, j,
              {anamnesis == 1 || selfTest == 1 || inventory == 1,
               !Known(anamnesis) && !Known(selfTest) && !Known(inventory)});
        const std::int32_t facts = fb.SPT(kFactRow, col), otherTest = fb.SPT(kOtherTestRow, col);
        Apply(fb, kRsp, j, {facts == 1 || otherTest == 1, !Known(facts) && !Known(otherTest)});
    }
}

void DeriveEsfIndicatorsSB(Befragung& r)
{
    zv::scoring::StartIndicatorsSB(r, kEsf);
    const RuleSide s(r, r, false);
    const EsfSihbItems& k = EsfSihbKeys();
    for (int j = 1; j <= 7; ++j) {
        const double scale = s.S0(kPsySelf, 0, j);
        Apply(s, kEsf, j, {scale < 0, !Known(scale)});
    }
    const std::int32_t vs04 = s.c(k.vs04), vs07 = s.c(k.vs07);
    Apply(s, kEsf, 8, {vs04 < 0 || vs07 < 0, !Known(vs04) && !Known(vs07)});
    for (int j = 9; j <= 15; ++j) {
        const std::int32_t c = s.c(k.vs[j - 9]);
        Apply(s, kEsf, j, {c < 0, !Known(c)});
    }
}

void DeriveEsfIndicatorsFB(Befragung& r)
{
    zv::scoring::StartIndicatorsFB(r, kEsf);
    const RuleSide s(r, r, true);
    const EsfSihbItems& k = EsfSihbKeys();
    for (int j = 1; j <= 7; ++j) {
        const double scale = s.S0(kPsyOther, 0, j);
        Apply(s, kEsf, j, {scale < 0, !Known(scale)});
    }
    const std::int32_t vf07 = s.cS(k.vf07);
    Apply(s, kEsf, 8, {vf07 < 0, !Known(vf07)});
    for (int j = 9; j <= 15; ++j) {
        const std::int32_t c = s.cS(k.vf[j - 9]);
        Apply(s, kEsf, j, {c < 0, !Known(c)});
    }
}

void DeriveSihbIndicatorsSB(Befragung& r)
{
    zv::scoring::StartIndicatorsSB(r, kSihb);
    const RuleSide s(r, r, false);
    const EsfSihbItems& k = EsfSihbKeys();
    for (int j = 1; j <= 24; ++j) Apply(s, kSihb, j, {s.c(k.w[j - 1]) < 0, !Known(s.v(k.w[j - 1]))});
}

void DeriveSihbIndicatorsFB(Befragung& r)
{
    zv::scoring::StartIndicatorsFB(r, kSihb);
    const RuleSide s(r, r, true);
    const EsfSihbItems& k = EsfSihbKeys();
    for (int j = 1; j <= 24; ++j) Apply(s, kSihb, j, {s.cF(k.w[j - 1]) < 0, !Known(s.v(k.w[j - 1]))});
}
