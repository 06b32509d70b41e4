// The rule blocks of the LSI-R scale (1).  Its indicators 50 and 51 are
// formed from the counts of the PP (2) and KE (3) blocks of the same side,
// which run at that point (prognosis_rules_pp_ke.cpp).
//
// LsiRow holds the self-report rule of every indicator, read on the tables of
// the side it is given; the therapist block uses it for the rows that apply
// the self-report rule to the therapist's tables and adds its flag rules.
#include <cstdint>

#include "casedata/model/interview_slots.h"
#include "scoring/prognosis_indicators.h"
#include "scoring/prognosis_rule_items.h"
#include "scoring/prognosis_rules.h"

namespace {

using zv::scoring::ClassCount;
using zv::scoring::Known;
using zv::scoring::RuleSide;

// Scale numbers into the result tables. The last two pick the scales whose counts LsiRow reads for
// indicators 50 and 51.
constexpr int kLsi = 1, kPsych = 2, kCriminogenic = 3;
// The missing value is a large positive number: value > 2 holds for it, value < 2 does not. Rows
// that compare with > therefore need a Known test or a missing mark that overrides the result.
constexpr std::int32_t kM = MissingValue;

// A key read as a member of LsiItems has to be listed here. For a range only the two ends are
// needed: G05 to G10 count towards indicator 21 although they are not in the list.
#define LSI_ITEMS(X)                                                                                              \
    X(KA02) X(KA04) X(KA05) X(KV08) X(KH01) X(KH02) X(KH07) X(KH08) X(KH10) X(KL04) X(KL11) X(W26) X(B01) X(B03) \
    X(B04) X(B05) X(B06) X(B07) X(B09) X(B10) X(B11) X(B12) X(B13) X(G02) X(G03) X(G04) X(G11) X(P04) X(P18)      \
    X(H03) X(H10) X(H14) X(H15) X(F02) X(F03) X(F11) X(F12) X(F15) X(F18) X(F19) X(F20) X(Z01) X(Z03) X(Z11)      \
    X(Z12) X(Z13) X(S01) X(S02) X(S03) X(S07) X(Y02) X(Y03) X(Y04) X(R01) X(R04) X(R06) X(A05) X(A06) X(M01)      \
    X(M02) X(M05) X(MSI01) X(VF42) X(VF45)
ZV_RULE_ITEMS(LsiItems, LSI_ITEMS)
#undef LSI_ITEMS

struct Row {
    // Both marks can be set together, for instance when the missing value passes a > comparison.
    // Apply then lets missing win.
    bool present = false;
    bool missing = false;
};

// Used on test codes with bound 8: a 9 or the missing value counts as open, while 8 is still a
// known code.
bool Above(std::int32_t code, std::int32_t bound) { return code > bound; }
// Codes 0, 8, 9 and the missing value all fall outside, so an open code cannot make an indicator
// present through this test.
bool Answered1To3(std::int32_t code) { return code >= 1 && code <= 3; }

// Indicator 39: the alcohol items that count (deficit within the last year
// and a half of the client's age) and those whose class or onset is missing.
struct AlcoholItems {
    // The two counts need not add up to three, since an item that is known but does not meet the
    // condition enters neither.
    int counting = 0;
    int missing = 0;
};
AlcoholItems CurrentAlcohol(const RuleSide& s, const LsiItems& it)
{
    AlcoholItems n;
    for (zv::scoring::ItemRef x : {it.S01, it.S02, it.S03}) {
        const std::int32_t c = s.c(x);
        const double since = s.v(x, 3);
        if (!Known(c) || !Known(since)) ++n.missing;
        else if (c == -1 && since - s.RuleAge() < 1.5) ++n.counting;
    }
    return n;
}

// Indicator 48: earlier treatments (rated above 1, ended more than a year ago)
// and the items whose rating or date is missing.
struct EarlierTreatments {
    int counting = 0;
    int missing = 0;
};
EarlierTreatments Treatments(const RuleSide& s, const LsiItems& it)
{
    EarlierTreatments n;
    for (zv::scoring::ItemRef x : {it.Y02, it.Y03, it.Y04}) {
        // At age 30 a rating of 2 with date 28 counts, because 30 - 28 = 2; with date 29 the
        // difference is 1, which does not exceed the limit.
        const double v = s.v(x), when = s.v(x, 4);
        // Missing has to be tested first: an unknown rating is a large number and would pass v > 1
        // in the branch below.
        if (!Known(v) || !Known(when)) ++n.missing;
        else if (v > 1 && s.RuleAge() - when > 1) ++n.counting;
    }
    return n;
}

// Indicator 54: the four sources of an attitude against help, the last one
// being c(W26) on the self-report side and cS(VF42) on the therapist side;
// the therapist side reads all four from the self-report classes.
ClassCount AgainstHelp(const RuleSide& s, const LsiItems& it)
{
    // In the therapist view c() and CountClasses() read the therapist's classes, so the variants
    // ending in S are needed there to reach the self-report ones.
    const bool fb = s.TherapistView();
    ClassCount n;
    auto one = [&n](std::int32_t c) {
        if (!Known(c)) ++n.missing;
        else if (c == -1) ++n.deficits;
    };
    one(fb ? s.cS(it.M01) : s.c(it.M01));
    const ClassCount group = fb ? s.CountClassesS(it.M02, it.M05) : s.CountClasses(it.M02, it.M05);
    // M02 to M05 together are one source: open if all four are missing, a deficit if all four are
    // deficits. Three deficits and one neutral class make a known source without deficit.
    if (group.missing == 4) ++n.missing;
    else if (group.deficits == 4) ++n.deficits;
    one(fb ? s.cS(it.MSI01) : s.c(it.MSI01));
    one(fb ? s.cS(it.VF42) : s.c(it.W26));
    return n;
}

// The eight codes of test 9 of which one answered 1 to 3 gives indicator 45.
constexpr int kOtherDrugProblems[8][2] = {{1, 3}, {4, 8}, {2, 6}, {4, 3}, {1, 5}, {1, 6}, {1, 8}, {2, 1}};

// An entirely open test also gives false, so the caller cannot tell open from absent here; row 45
// for that reason has no missing state.
bool OtherDrugProblem(const RuleSide& s)
{
    for (const auto& code : kOtherDrugProblems)
        if (Answered1To3(s.T(9, 1, code[0], code[1]))) return true;
    return false;
}

// The self-report rule of indicator j on the tables of the side.
Row LsiRow(const RuleSide& s, const LsiItems& it, int j)
{
    // Needed for the test number of rows 46 and 47 and the count tables of rows 50 and 51.
    // Elsewhere the side makes itself felt through the tables that s reads.
    const bool fb = s.TherapistView();
    // An unknown age arrives as the missing value, which is large: rows 18 to 20 take the branch
    // from 22 on, and row 13 comes out absent.
    const double age = s.RuleAge();
    switch (j) {
    case 1:
    case 2:
    case 3: {
        const double priors = s.v(it.KV08);
        // One value serves three steps: two priors exceed 0 and 1 but not 2, so indicators 1 and 2
        // are present and 3 is absent.
        return {priors > j - 1, !Known(priors)};
    }
    case 4: return {s.v(it.KA02, 4) > 2, !Known(s.v(it.KA02, 4))};
    case 5: {
        const double before18 = s.v(it.KV08, 1), juvenile = s.v(it.KV08, 3);
        return {(before18 > 0 && Known(s.v(it.KV08))) || (juvenile > 0 && Known(juvenile)),
                !Known(before18) && !Known(juvenile)};
    }
    case 6: return {s.v(it.KH01) > 0, !Known(s.v(it.KH01))};
    case 7: return {s.v(it.KH08) > 1, !Known(s.v(it.KH08))};
    case 8: return {s.v(it.KH07) > 0, !Known(s.v(it.KH07))};
    case 9: {
        const double a = s.v(it.KV08, 2), b = s.v(it.KA04, 2), c = s.v(it.KH10), d = s.v(it.W26);
        // One known source is enough for a result. The Known tests keep an unknown source beside a
        // known one from passing its > comparison; W26 has the higher bound, so a 1 there does not
        // count.
        return {(Known(a) && a > 0) || (Known(b) && b > 0) || (Known(c) && c > 0) || (Known(d) && d > 1),
                !Known(a) && !Known(b) && !Known(c) && !Known(d)};
    }
    case 10: {
        const bool known = Known(s.v(it.KA02));
        bool violent = false;
        // Looks for the digits 4 to 9 among the answer's codes: "2 5" is a hit through the 5, "3"
        // is not. Without a known value of KA02 the text is not used.
        for (char d = '4'; d <= '9'; ++d) violent = violent || s.a(it.KA02, d);
        return {known && violent, !known};
    }
    case 11: return {s.v(it.B09) == 0, !Known(s.v(it.B09))};
    case 12: return {s.v(it.B10) > 3, !Known(s.v(it.B10))};
    // At age 30 there are 12 years since 18: 11.5 years in B10 leave 0.5 and the indicator is
    // present, 11 leave exactly 1 and it is absent.
    case 13: return {(age - 18) - s.v(it.B10) < 1, !Known(s.v(it.B10))};
    case 14: return {s.v(it.B13) < 2, !Known(s.v(it.B13))};
    case 15: return {s.v(it.B01) < 2, !Known(s.v(it.B01))};
    case 16: return {s.v(it.B01) < 3, !Known(s.v(it.B01))};
    case 17: return {s.v(it.B07) > 0, !Known(s.v(it.B07))};
    case 18:
        if (s.RuleAge() < 22) {
            const double b3 = s.v(it.B03), b4 = s.v(it.B04), b5 = s.v(it.B05);
            return {(Known(b3) && b3 > 3) || (Known(b4) && b4 > 3) || (Known(b5) && b5 > 3),
                    !Known(b3) && !Known(b4) && !Known(b5)};
        } else {
            const double b9 = s.v(it.B09), b11 = s.v(it.B11);
            // The comparison with 0 needs no Known test because the missing value is not 0; b11 >
            // 1 does need one.
            return {b9 == 0 || (b11 > 1 && Known(b11)), !Known(b9) && !Known(b11)};
        }
    case 19:
    case 20: {
        // The source changes with the same age limit as in row 18: B06 below 22, B12 from 22 on.
        const double used = s.RuleAge() < 22 ? s.v(it.B06) : s.v(it.B12);
        return {used < 2, !Known(used)};
    }
    case 21: {
        const ClassCount n = s.CountClasses(it.G03, it.G11);
        // Of the nine items G03 to G11 at least four must be known; with fewer the result is
        // missing however many deficits there are.
        return {n.deficits > 1 && n.missing < 6, n.missing >= 6};
    }
    case 22: {
        const double a = s.v(it.G02, 4), b = s.v(it.G02, 5);
        return {Known(a) && Known(b) && (a > 0 || b > 0), !Known(a) || !Known(b)};
    }
    case 23: {
        const ClassCount n = s.CountClasses(it.P04, it.P18);
        return {n.deficits > 2 && n.missing < 10, n.missing >= 10};
    }
    case 24: {
        // A range with the same item at both ends counts that single item. Adding the groups up
        // lets one limit for missing classes cover them together.
        ClassCount n = s.CountClasses(it.H03, it.H03);
        n += s.CountClasses(it.F11, it.F11);
        n += s.CountClasses(it.H10, it.H15);
        return {n.deficits > 1 && n.missing < 5, n.missing >= 5};
    }
    case 25: {
        ClassCount n = s.CountClasses(it.F12, it.F12);
        n += s.CountClasses(it.F15, it.F15);
        return {n.deficits > 0 && n.missing < 2, n.missing >= 2};
    }
    case 26: {
        ClassCount n = s.CountClasses(it.KL04, it.KL04);
        n += s.CountClasses(it.KH02, it.KH02);
        return {n.deficits > 0 && n.missing < 2, n.missing >= 2};
    }
    case 27: return {s.c(it.F18) == -1, !Known(s.c(it.F18))};
    case 28: return {s.c(it.F19) == -1 && s.c(it.F20) == -1, !Known(s.c(it.F19)) && !Known(s.c(it.F20))};
    case 29: {
        const std::int32_t a = s.c(it.F02), b = s.c(it.F03);
        return {(Known(a) || Known(b)) && (a == -1 || b == -1), !Known(a) && !Known(b)};
    }
    case 30: return {Known(s.v(it.Z11)) && s.v(it.Z11) < 2, !Known(s.v(it.Z11))};
    case 31: {
        const double organised = s.v(it.Z11, 2), z12 = s.v(it.Z12);
        if (!Known(organised) && !Known(z12)) return {false, true};
        // An unknown value fails its < comparison, so the known one of the two decides alone.
        return {organised < 4 || z12 < 2, false};
    }
    case 32: {
        const double acquaintances = s.v(it.F02, 1), friends = s.v(it.F03, 1);
        return {Known(acquaintances) && Known(friends) && acquaintances == 0 && friends < 2,
                !Known(acquaintances) || !Known(friends)};
    }
    case 33: return {s.v(it.F02, 2) > 0, !Known(s.v(it.F02, 2))};
    case 34: return {s.v(it.F03, 2) > 0, !Known(s.v(it.F03, 2))};
    case 35: return {s.v(it.F03, 1) < 3, !Known(s.v(it.F03, 1))};
    case 36: return {s.v(it.F02, 1) < 3, !Known(s.v(it.F02, 1))};
    case 37: {
        // A history fact: a later interview leaves an absent one to the first interview.
        const ClassCount n = s.CountClasses(it.S01, it.S03);
        const bool present = n.deficits > 0 && n.missing < 3;
        return {present, n.missing >= 3 || (s.LaterInterview() && !present)};
    }
    case 38: {
        const bool present = Known(s.v(it.S07)) && s.c(it.S07) == -1;
        return {present, !Known(s.v(it.S07)) || (s.LaterInterview() && !present)};
    }
    case 39: {
        const AlcoholItems n = CurrentAlcohol(s, it);
        return {n.counting > 0 && n.missing < 3, n.missing == 3};
    }
    case 40: {
        const std::int32_t c = s.c(it.S07);
        const double since = s.v(it.S07, 4);
        if (!Known(c) || !Known(since)) return {false, true};
        return {c == -1 && since - age < 1.5, false};
    }
    case 41: {
        const std::int32_t offences = s.T(9, 1, 3, 8);
        return {(s.a(it.KA02, '3') && offences > 0) || s.c(it.KL11) == -1,
                !Known(s.v(it.KA02)) && offences == kM && !Known(s.c(it.KL11))};
    }
    case 42: {
        const std::int32_t a = s.T(9, 1, 3, 1), b = s.T(9, 1, 3, 3), c = s.T(9, 1, 3, 5);
        return {a > 0 || b > 0 || c > 0, Above(a, 8) && Above(b, 8) && Above(c, 8)};
    }
    case 43:
        return {s.T(9, 1, 3, 6) > 0 || s.T(9, 1, 3, 7) < 1 || s.T(9, 1, 2, 8) > 0,
                Above(s.T(9, 1, 3, 6), 8) && Above(s.T(9, 1, 3, 8), 8) && Above(s.T(9, 1, 2, 8), 8)};
    case 44:
        return {s.T(9, 1, 2, 3) > 0 || s.T(9, 1, 2, 5) > 0, Above(s.T(9, 1, 2, 3), 8) && Above(s.T(9, 1, 2, 5), 8)};
    case 45: return {OtherDrugProblem(s), false};
    case 46:
    case 47: {
        // The therapist side reads the therapist's version of the psychological test.
        const int psy = fb ? 14 : 7;
        const double a = s.S0(1, 0, 0), b = s.S0(2, 0, 0), c = s.S0(psy, 0, 0);
        // No Known test is needed for present, as a missing score is not below the limits. The row
        // is missing when none of the three scores is known.
        if (j == 46) return {a < 130 || b < 130 || c < 150, !Known(a) && !Known(b) && !Known(c)};
        bool present = a < 100 || b < 100 || c < 130;
        // Eight sources are counted, three scores and five codes. Seven open ones still allow a
        // result; the row is missing at eight.
        int missing = !Known(a) + !Known(b) + !Known(c);
        for (int d = 2; d <= 6; ++d) {
            present = present || Answered1To3(s.T(psy, 1, d, 1));
            missing += Above(s.T(psy, 1, d, 1), 8);
        }
        return {present, missing > 7};
    }
    case 48: {
        const EarlierTreatments n = Treatments(s, it);
        return {n.counting > 0, n.missing == 3};
    }
    case 49: {
        bool present = false;
        bool allMissing = true;
        for (zv::scoring::ItemRef x : {it.Y02, it.Y03, it.Y04}) {
            // The date is not asked for, so a treatment rated 2 without a date counts here
            // although row 48 treats the item as missing.
            present = present || (Known(s.v(x)) && s.v(x) > 1);
            allMissing = allMissing && !Known(s.v(x));
        }
        return {present, allMissing};
    }
    case 50:
    case 51: {
        // The counts the PP or KE block of the side has just left.
        const int k = j == 50 ? kPsych : kCriminogenic;
        const std::int32_t bound = j == 50 ? 9 : 17;
        const TPrognosisResults& p = s.Results();
        const std::int32_t present = fb ? p.PrognosisPresentFB[k] : p.PrognosisPresentSB[k];
        const std::int32_t missing = fb ? p.PrognosisMissingFB[k] : p.PrognosisMissingSB[k];
        // Eight missing PP indicators still allow a result, nine do not. The missing test also
        // protects the other one: with nothing known the count of present indicators is itself the
        // missing value, which would pass > 1.
        return {missing < bound && present > 1, missing >= bound};
    }
    case 52: {
        ClassCount n = s.CountClasses(it.R01, it.R04);
        n += s.CountClasses(it.R06, it.R06);
        n += s.CountClasses(it.A05, it.A06);
        return {n.deficits > 1 && n.missing < 4, n.missing >= 4};
    }
    case 53: return {s.c(it.KA05) == -1, !Known(s.c(it.KA05))};
    case 54: {
        const ClassCount n = AgainstHelp(s, it);
        // The number of deficits needed depends on the open sources: two if at most one source is
        // open, one if two or three are open. With all four open the row is missing.
        return {(n.missing > 1 && n.deficits > 0) || (n.missing <= 1 && n.deficits > 1), n.missing > 3};
    }
    default: return {};
    }
}

// Applies a rule to the side's indicator: present sets 1, missing 56789 over it.
void Apply(const RuleSide& s, int j, Row row)
{
    // A row with neither mark writes nothing, so an absent indicator keeps what the
    // StartIndicators call left. That call has to come before the first row.
    if (row.present) s.Indicator(kLsi, j) = 1;
    if (row.missing) s.Indicator(kLsi, j) = kM;
}

} // namespace

namespace zv::scoring {

std::vector<std::string_view> UnresolvedLsiRuleKeys() { return LsiItems::Unresolved(); }

} // namespace zv::scoring

void DeriveLsiIndicatorsSB(Befragung& r)
{
    zv::scoring::StartIndicatorsSB(r, kLsi);
    const RuleSide s(r, r, false);
    const LsiItems& it = LsiItems::Get();
    for (int j = 1; j <= 49; ++j) Apply(s, j, LsiRow(s, it, j));
    // Both calls must stay ahead of row 50, which reads their counts from the results; this is why
    // the loop over the rows is split after 49.
    DerivePsychIndicatorsSB(r);
    DeriveCriminogenicIndicatorsSB(r);
    for (int j = 50; j <= 54; ++j) Apply(s, j, LsiRow(s, it, j));
}

void DeriveLsiIndicatorsFB(Befragung& r)
{
    using zv::scoring::FbCopy;
    using zv::scoring::FbFromSb;
    // Expects DeriveLsiIndicatorsSB to have run on the same record, because FbCopy and FbFromSb
    // below take over its indicators.
    zv::scoring::StartIndicatorsFB(r, kLsi);
    const RuleSide s(r, r, true);
    const LsiItems& it = LsiItems::Get();
    auto indicator = [&s](int j) -> std::int32_t& { return s.Indicator(kLsi, j); };
    auto flag = [&s](int j) -> Byte& { return s.RatedFlag(kLsi, j); };
    // The self-report rule on the therapist's tables, rated when `rated`; a
    // missing result clears the flag.
    auto asSb = [&](int j, bool rated, Row row) {
        if (row.present) indicator(j) = 1;
        if (rated) flag(j) = 1;
        if (row.missing) {
            indicator(j) = kM;
            flag(j) = 0;
        }
    };
    // The `rated` conditions restate the sources whose absence makes the row missing. If a row's
    // sources change in LsiRow, the call here has to follow.
    auto sbRated = [&](int j, bool rated) { asSb(j, rated, LsiRow(s, it, j)); };
    // Without a source of its own the indicator is taken from the self-report side.
    auto orFromSb = [&](int j, bool sourceMissing, bool rated, bool present) {
        // Leaves the flag alone, so an indicator taken over from the client does not count as
        // rated by the therapist.
        if (sourceMissing) {
            FbFromSb(r, kLsi, j);
            return;
        }
        if (rated) flag(j) = 1;
        if (present) indicator(j) = 1;
    };

    for (int j = 1; j <= 3; ++j) sbRated(j, Known(s.v(it.KV08)));
    sbRated(4, Known(s.v(it.KA02, 4)));
    sbRated(5, Known(s.v(it.KV08, 1)) || Known(s.v(it.KV08, 3)));
    sbRated(6, Known(s.v(it.KH01)));
    sbRated(7, Known(s.v(it.KH08)));
    sbRated(8, Known(s.v(it.KH07)));
    sbRated(9, Known(s.v(it.KV08, 2)) || Known(s.v(it.KA04, 2)) || Known(s.v(it.KH10)) || Known(s.v(it.W26)));
    sbRated(10, Known(s.v(it.KA02)));
    sbRated(11, Known(s.v(it.B09)));
    sbRated(12, Known(s.v(it.B10)));
    sbRated(13, Known(s.v(it.B10)));
    {
        const Row row = LsiRow(s, it, 14);
        orFromSb(14, row.missing, true, row.present);
    }
    sbRated(15, Known(s.v(it.B01)));
    sbRated(16, Known(s.v(it.B01)));
    {
        const Row row = LsiRow(s, it, 17);
        orFromSb(17, row.missing, true, row.present);
    }
    for (int j = 18; j <= 20; ++j) {
        // Rated only when present; the sources of the age branch all missing: from SB.
        const Row row = LsiRow(s, it, j);
        orFromSb(j, row.missing, row.present, row.present);
    }
    {
        const ClassCount n = s.CountClasses(it.G03, it.G04);
        // The therapist side looks at two items: both must be deficits for present, and one known
        // class is enough for a rated 0.
        asSb(21, n.missing < 2, {n.deficits > 1, n.missing == 2});
    }
    {
        const double a = s.v(it.G02, 4), b = s.v(it.G02, 5);
        const bool rated = Known(a) || Known(b);
        asSb(22, rated, {rated && (a > 0 || b > 0), !rated});
    }
    for (int j : {23, 25, 28, 29, 32, 33, 35, 42, 43, 44, 52, 53}) FbCopy(r, kLsi, j);
    // The value decides whether H14 is known, the class whether it is a deficit. A class of -1
    // without a value ends as missing.
    asSb(24, Known(s.v(it.H14)), {s.c(it.H14) == -1, !Known(s.v(it.H14))});
    {
        ClassCount n = s.CountClasses(it.KL04, it.KL04);
        n += s.CountClasses(it.KH02, it.KH02);
        asSb(26, n.missing < 2, {n.deficits > 0, n.missing == 2});
    }
    // The flag follows the deficit, so a known F18 without deficit gives an unrated 0.
    asSb(27, s.c(it.F18) == -1, {s.c(it.F18) == -1, !Known(s.c(it.F18))});
    sbRated(30, Known(s.v(it.Z11)));
    {
        ClassCount n = s.CountClasses(it.Z01, it.Z03);
        n += s.CountClasses(it.Z12, it.Z13);
        // At least two of the five classes must be known, otherwise the client's result stands;
        // two deficits make the indicator present.
        orFromSb(31, n.missing >= 4, true, n.deficits > 1);
    }
    asSb(34, Known(s.v(it.F02, 2)), {s.v(it.F02, 2) > 0, !Known(s.v(it.F02, 2))});
    sbRated(36, Known(s.v(it.F02, 1)));
    sbRated(37, s.CountClasses(it.S01, it.S03).missing < 3);   // a later interview's 0 ends as missing, unrated
    sbRated(38, Known(s.v(it.S07)));
    sbRated(39, CurrentAlcohol(s, it).missing < 3);
    sbRated(40, Known(s.c(it.S07)) && Known(s.v(it.S07, 4)));
    {
        const Row row = LsiRow(s, it, 41);
        asSb(41, !row.missing, row);
    }
    {
        bool present = OtherDrugProblem(s) || s.cS(it.VF45) == -1;
        bool rated = Known(s.cS(it.VF45));
        for (zv::scoring::ItemRef x : {it.S01, it.S02, it.S03, it.S07}) {
            present = present || s.c(x) == -1;
            rated = rated || Known(s.c(x));
        }
        // One known class among VF45, S01 to S03 and S07 makes this the therapist's own result.
        // With test codes alone it comes from the client's side, which reads the same codes.
        orFromSb(45, !rated, true, present);
    }
    for (int j : {46, 47}) {
        // The score of test 14 alone decides whether the therapist has a result of his own, though
        // the row also reads tests 1 and 2.
        const bool known = Known(s.S0(14, 0, 0));
        orFromSb(j, !known, true, LsiRow(s, it, j).present);
    }
    sbRated(48, Treatments(s, it).missing < 3);
    {
        int missing = 0;
        for (zv::scoring::ItemRef x : {it.Y02, it.Y03, it.Y04}) missing += !Known(s.v(x));
        sbRated(49, missing < 3);
    }
    // A reference, so the limits for 50 and 51 see the counts written by the call just before
    // each. Reading them earlier would use those of a former run.
    const TPrognosisResults& p = r.PrognosisResults;
    DerivePsychIndicatorsFB(r);
    sbRated(50, p.PrognosisMissingFB[kPsych] < 9);
    DeriveCriminogenicIndicatorsFB(r);
    sbRated(51, p.PrognosisMissingFB[kCriminogenic] < 17);
    {
        const ClassCount n = AgainstHelp(s, it);
        orFromSb(54, n.missing >= 4, true, (n.missing > 1 && n.deficits > 0) || (n.missing <= 1 && n.deficits > 1));
    }
}
