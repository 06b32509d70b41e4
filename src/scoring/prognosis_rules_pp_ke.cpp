// The rule blocks of the PP scale (2, psychological and psychiatric signs)
// and the KE scale (3, criminogenic attitudes).  The LSI-R blocks run them for
// their indicators 50 and 51; each block also leaves its side's counts.
//
// On the therapist side the tests 1, 2, 5 and 11 are read as they are (they
// have no therapist version), test 12 replaces test 4 and test 14 test 7, and
// the therapist's VF items, read from the self-report classes, replace the
// client's VS items.
#include <cstdint>

#include "casedata/model/interview_slots.h"
#include "scoring/prognosis_indicators.h"
#include "scoring/prognosis_rule_items.h"
#include "scoring/prognosis_rules.h"

namespace {

using zv::scoring::FbCopy;
using zv::scoring::FbFromSb;
using zv::scoring::Known;
using zv::scoring::RuleSide;

// Scale numbers index the first dimension of the indicator arrays. The counts below must match the
// highest row number used in the rule blocks, because CountSide stops there: a new row 15 for PP
// would be derived but not counted until its count is raised.
constexpr int kPsych = 2, kCriminogenic = 3;
constexpr int kPsychCount = 14, kCriminogenicCount = 17;
constexpr std::int32_t kM = MissingValue;

// A rule can only name an item as it.X if X is listed here. The list is expanded into PpKeItems,
// which all four rule blocks share, so both sides read the same set of items.
#define PP_KE_ITEMS(X)                                                                                             \
    X(B01) X(B03) X(B04) X(B08) X(B10) X(VS18) X(VS19) X(VS20) X(VS21) X(VF12) X(VF13) X(VF14) X(VF15) X(MSI05)  \
    X(KA02) X(KA03) X(KV01) X(KV02) X(KV03) X(KV04) X(KV05) X(KV08) X(KL14) X(KL17) X(KE05) X(MSI01) X(F02)      \
    X(W27) X(W28) X(VF43) X(VF44)
ZV_RULE_ITEMS(PpKeItems, PP_KE_ITEMS)
#undef PP_KE_ITEMS

bool Strong(std::int32_t code) { return code == 2 || code == 3; }
// The missing code 56789 is also above 3, so an item without data counts as open just like a code
// of 4 or more. Codes below 2 are neither strong nor open: they are answered but do not make an
// indicator present.
bool Open(std::int32_t code) { return code > 3; }
// The check for Known is needed because the missing code is a large positive number, and a plain v
// > 0 would turn absent data into a present sign.
bool KnownAbove0(double v) { return Known(v) && v > 0; }

// The side's indicator j of scale k: present sets 1, missing 56789 over it.
struct Rules {
    // Held by reference, so the RuleSide must outlive this object. The rule blocks declare both as
    // locals, the side first.
    const RuleSide& s;
    int k;
    std::int32_t& operator[](int j) const { return s.Indicator(k, j); }
    // Writes only 1 or missing, never 0. When neither condition holds, the indicator keeps what
    // the StartIndicators call left there, so that call has to come before the first row.
    void Row(int j, bool present, bool missing) const
    {
        // The order of the two tests matters: missing is written last and wins. Some callers rely
        // on this and pass a present condition that is also true for the missing code.
        if (present) (*this)[j] = 1;
        if (missing) (*this)[j] = kM;
    }
    // A therapist row: without its own source the indicator is taken from the
    // self-report side with flag 0.
    void RowOrFromSb(Befragung& r, int j, bool present, bool sourceMissing) const
    {
        // The missing source is tested first, so a true present condition is dropped in that case
        // and the self-report result stands.
        if (sourceMissing) FbFromSb(r, k, j);
        else if (present) (*this)[j] = 1;
    }
    // A therapist row whose missing source leaves the indicator missing, unrated.
    void RowOrUnrated(int j, bool present, bool sourceMissing) const
    {
        // As in Row, missing overrides present. Here it also clears the rated flag, instead of
        // falling back on the self-report side.
        if (present) (*this)[j] = 1;
        if (sourceMissing) {
            (*this)[j] = kM;
            s.RatedFlag(k, j) = 0;
        }
    }
};

// Counts of a finished side: present and missing indicators (present
// 56789 when all are missing), rated flags on the therapist side; the class
// is formed later by the evaluation.
void CountSide(Befragung& r, int k, int n, bool fb)
{
    TPrognosisResults& p = r.PrognosisResults;
    const auto& indicators = fb ? p.PrognosisIndicatorsFB[k] : p.PrognosisIndicatorsSB[k];
    std::int32_t present = 0, missing = 0, rated = 0;
    for (int j = 1; j <= n; ++j) {
        if (indicators[j] == 1) ++present;
        else if (IsMissing(indicators[j])) ++missing;
        // The rated count depends on the flag alone and not on the indicator's value, so an
        // indicator that is not present can still count as rated.
        if (fb && p.PrognosisIndicatorFlags[k][j] != 0) ++rated;
    }
    // Without this, a side with no data at all would report 0 present signs and look like a side
    // where nothing was found.
    if (missing == n) present = kM;
    if (fb) {
        p.PrognosisPresentFB[k] = present;
        p.PrognosisMissingFB[k] = missing;
        p.PrognosisFlaggedCount[k] = rated;
        p.PrognosisClassFB[k] = kM;
    } else {
        p.PrognosisPresentSB[k] = present;
        p.PrognosisMissingSB[k] = missing;
        p.PrognosisClassSB[k] = kM;
    }
}

} // namespace

namespace zv::scoring {

// The vector is a copy, but its views do not own their text.
std::vector<std::string_view> UnresolvedPsychCriminogenicRuleKeys() { return PpKeItems::Unresolved(); }

} // namespace zv::scoring

// Derives the self-report side in three steps: reset the indicators, apply the rows through a
// RuleSide opened with false, then count. The therapist block takes over values from this side, so
// this one has to run first.
void DerivePsychIndicatorsSB(Befragung& r)
{
    zv::scoring::StartIndicatorsSB(r, kPsych);
    const RuleSide s(r, r, false);
    const PpKeItems& it = PpKeItems::Get();
    const Rules pp{s, kPsych};
    auto S3 = [&s](int t, int row, int col) { return s.S3(t, row, col); };
    auto T = [&s](int t, int sit, int d, int i) { return s.T(t, sit, d, i); };

    // B01 is enough alone, while B03 and B04 must both be negative. Tests for a value below 0 need
    // no check for Known, since the missing code is positive. The row is missing only if all three
    // are unknown; one known item that is not negative gives a plain not present.
    pp.Row(1, s.c(it.B01) < 0 || (s.c(it.B03) < 0 && s.c(it.B04) < 0),
           !Known(s.c(it.B01)) && !Known(s.c(it.B03)) && !Known(s.c(it.B04)));
    // A negative B08 decides at once; otherwise the distance between the rule age and B10 does.
    // With age 30, a B10 of 27 gives 3 and is present, while 28 gives 2 and is not.
    if (s.c(it.B08) < 0) pp[2] = 1;
    else if (Known(s.v(it.B10)) && s.RuleAge() - s.v(it.B10) >= 3) pp[2] = 1;
    // Present is passed as false because the lines above have already set it; the call only adds
    // the missing case.
    pp.Row(2, false, !Known(s.c(it.B08)) && !Known(s.v(it.B10)));
    pp.Row(3, KnownAbove0(S3(1, 0, 7)) || KnownAbove0(S3(2, 0, 7)) || KnownAbove0(S3(5, 0, 2)),
           !Known(S3(1, 0, 7)) && !Known(S3(2, 0, 7)) && !Known(S3(5, 0, 2)));
    pp.Row(4, KnownAbove0(S3(1, 0, 15)) || KnownAbove0(S3(2, 0, 15)), !Known(S3(1, 0, 15)) && !Known(S3(2, 0, 15)));
    pp.Row(5,
           KnownAbove0(S3(1, 0, 3)) || KnownAbove0(S3(2, 0, 3)) || KnownAbove0(S3(5, 0, 4)) ||
               KnownAbove0(S3(11, 1, 2)) || KnownAbove0(S3(11, 1, 3)),
           !Known(S3(1, 0, 3)) && !Known(S3(2, 0, 3)) && !Known(S3(5, 0, 4)) && !Known(S3(11, 1, 2)) &&
               !Known(S3(11, 1, 3)));
    pp.Row(6,
           S3(1, 0, 17) < 0 || S3(2, 0, 17) < 0 || s.S0(4, 0, 3) < 11 || S3(5, 0, 1) < 0 || S3(11, 1, 4) < 0 ||
               s.c(it.VS19) < 0 || s.c(it.VS20) < 0,
           !Known(S3(1, 0, 17)) && !Known(S3(2, 0, 17)) && !Known(S3(4, 0, 3)) && !Known(S3(5, 0, 1)) &&
               !Known(S3(11, 0, 4)) && !Known(s.c(it.VS19)) && !Known(s.c(it.VS20)));
    pp.Row(7,
           KnownAbove0(S3(1, 0, 12)) || KnownAbove0(S3(2, 0, 12)) || Strong(T(7, 1, 4, 1)) || Strong(T(7, 1, 5, 1)) ||
               s.c(it.VS18) < 0,
           !Known(S3(1, 0, 12)) && !Known(S3(2, 0, 12)) && !Known(s.S0(7, 0, 0)) && !Known(s.c(it.VS18)) &&
               Open(T(7, 1, 4, 1)) && Open(T(7, 1, 5, 1)));
    pp.Row(8, S3(1, 0, 14) < 0 || S3(2, 0, 14) < 0 || s.c(it.VS21) < 0,
           !Known(S3(1, 0, 14)) && !Known(S3(2, 0, 14)) && !Known(s.S0(4, 0, 8)) && !Known(s.c(it.VS21)));
    // The item T(4, 2, 1, 6) counts in the opposite direction to the others: a low code, 0 or 1,
    // makes the sign present, 2 and 3 do not, and anything higher is open. One usable source among
    // the five keeps the row from being missing.
    pp.Row(9,
           Strong(T(7, 1, 7, 1)) || Strong(T(4, 2, 1, 5)) || T(4, 2, 1, 6) < 2 || KnownAbove0(s.v(it.MSI05, 4)) ||
               KnownAbove0(s.v(it.MSI05, 5)),
           Open(T(7, 1, 7, 1)) && Open(T(4, 2, 1, 5)) && Open(T(4, 2, 1, 6)) && !Known(s.v(it.MSI05, 4)) &&
               !Known(s.v(it.MSI05, 5)));
    pp.Row(10, KnownAbove0(S3(1, 0, 1)) || KnownAbove0(S3(2, 0, 1)), !Known(S3(1, 0, 1)) && !Known(S3(2, 0, 1)));
    pp.Row(11,
           (S3(1, 0, 6) > 0 && Known(S3(1, 0, 1))) || (S3(2, 0, 6) > 0 && Known(S3(2, 0, 1))) || S3(4, 0, 3) < 0,
           !Known(S3(1, 0, 6)) && !Known(S3(2, 0, 6)) && !Known(s.S0(4, 0, 3)));
    pp.Row(12, KnownAbove0(S3(1, 0, 2)) || KnownAbove0(S3(2, 0, 2)) || KnownAbove0(S3(5, 0, 6)),
           !Known(S3(1, 0, 2)) && !Known(S3(2, 0, 2)) && !Known(S3(4, 0, 3)));
    pp.Row(13, KnownAbove0(S3(1, 0, 4)) || KnownAbove0(S3(2, 0, 4)) || Strong(T(7, 1, 1, 1)),
           !Known(S3(1, 0, 4)) && !Known(S3(2, 0, 4)));
    pp.Row(14, KnownAbove0(S3(1, 0, 5)) || KnownAbove0(S3(2, 0, 5)), !Known(S3(1, 0, 5)) && !Known(S3(2, 0, 5)));

    CountSide(r, kPsych, kPsychCount, false);
}

// Derives the therapist side with a RuleSide opened with true. Rows without a therapist source are
// filled from the self-report indicators, so those must already be derived for the same Befragung.
void DerivePsychIndicatorsFB(Befragung& r)
{
    zv::scoring::StartIndicatorsFB(r, kPsych);
    const RuleSide s(r, r, true);
    const PpKeItems& it = PpKeItems::Get();
    const Rules pp{s, kPsych};
    auto S3 = [&s](int t, int row, int col) { return s.S3(t, row, col); };
    auto T = [&s](int t, int sit, int d, int i) { return s.T(t, sit, d, i); };

    // Only B01 decides whether the therapist has a source. If it is unknown, the self-report
    // indicator is taken over even when B03 and B04 are both negative.
    pp.RowOrFromSb(r, 1, s.c(it.B01) < 0 || (s.cS(it.B03) < 0 && s.cS(it.B04) < 0), !Known(s.c(it.B01)));
    // Same rule as on the self-report side, but when both items are unknown the indicator becomes
    // missing and unrated.
    if (s.c(it.B08) < 0) pp[2] = 1;
    else if (Known(s.v(it.B10)) && s.RuleAge() - s.v(it.B10) >= 3) pp[2] = 1;
    pp.RowOrUnrated(2, false, !Known(s.c(it.B08)) && !Known(s.v(it.B10)));
    // The present conditions of these rows use only tests 1, 2, 5 and 11, which have no therapist
    // version, so there is nothing to derive anew.
    for (int j : {3, 4, 5, 10, 12, 14}) FbCopy(r, kPsych, j);
    pp.RowOrFromSb(r, 6,
                   S3(1, 0, 17) < 0 || S3(2, 0, 17) < 0 || S3(12, 0, 3) < 11 || S3(5, 0, 1) < 0 || S3(11, 0, 4) < 0 ||
                       s.cS(it.VF13) < 0 || s.cS(it.VF14) < 0,
                   !Known(S3(12, 0, 3)) && !Known(s.cS(it.VF13)) && !Known(s.cS(it.VF14)));
    pp.RowOrFromSb(r, 7,
                   KnownAbove0(S3(1, 0, 12)) || KnownAbove0(S3(2, 0, 12)) || Strong(T(14, 1, 4, 1)) ||
                       Strong(T(14, 1, 5, 1)) || s.cS(it.VF12) < 0,
                   !Known(S3(14, 0, 0)) && !Known(s.cS(it.VF12)) && Open(T(14, 1, 4, 1)) && Open(T(14, 1, 5, 1)));
    pp.RowOrFromSb(r, 8, S3(1, 0, 14) < 0 || S3(2, 0, 14) < 0 || s.cS(it.VF15) < 0,
                   !Known(s.S0(12, 0, 8)) && !Known(s.cS(it.VF15)));
    // The MSI05 values come from the self-report and can make the sign present, but they do not
    // count as a therapist source. If the three test items are all open, the indicator ends up
    // missing even with an MSI05 value above 0.
    pp.RowOrUnrated(9,
                    Strong(T(14, 1, 7, 1)) || Strong(T(12, 2, 1, 5)) || T(12, 2, 1, 6) < 2 ||
                        KnownAbove0(s.vS(it.MSI05, 4)) || KnownAbove0(s.vS(it.MSI05, 5)),
                    Open(T(14, 1, 7, 1)) && Open(T(12, 2, 1, 5)) && Open(T(12, 2, 1, 6)));
    pp.RowOrFromSb(r, 11,
                   (S3(1, 0, 6) > 0 && Known(S3(1, 0, 1))) || (S3(2, 0, 6) > 0 && Known(S3(2, 0, 1))) ||
                       S3(12, 0, 3) < 0,
                   !Known(s.S0(12, 0, 3)));
    // Tests 1 and 2 are shared by both sides, so the item of test 14 alone decides about the
    // source. If it is open, a positive value in test 1 has no effect here and the self-report
    // result is used.
    pp.RowOrFromSb(r, 13, KnownAbove0(S3(1, 0, 4)) || KnownAbove0(S3(2, 0, 4)) || Strong(T(14, 1, 1, 1)),
                   Open(T(14, 1, 1, 1)));

    CountSide(r, kPsych, kPsychCount, true);
}

// Follows the same steps as the PP block: reset, rows, count. Most rows need a class of exactly -1
// in one component of an item, component 0 unless another is given.
void DeriveCriminogenicIndicatorsSB(Befragung& r)
{
    zv::scoring::StartIndicatorsSB(r, kCriminogenic);
    const RuleSide s(r, r, false);
    const PpKeItems& it = PpKeItems::Get();
    const Rules ke{s, kCriminogenic};
    auto deficit = [&s](zv::scoring::ItemRef x, int component = 0) { return s.c(x, component) == -1; };
    auto missingClass = [&s](zv::scoring::ItemRef x, int component = 0) { return !Known(s.c(x, component)); };

    // The missing code also passes the comparison with 2, but the same unknown value then makes
    // Row overwrite the 1 with missing. The limit in row 3 works the same way: 21 is not present,
    // 22 is.
    ke.Row(1, s.v(it.KA02, 4) > 2, !Known(s.v(it.KA02, 4)));
    ke.Row(2, deficit(it.KA03, 2), !Known(s.v(it.KA03, 2)));
    ke.Row(3, s.v(it.KV01, 2) > 21, !Known(s.v(it.KV01, 2)));
    ke.Row(4, deficit(it.KV02), missingClass(it.KV02));
    ke.Row(5, deficit(it.KV03), missingClass(it.KV03));
    ke.Row(6, deficit(it.KV04), missingClass(it.KV04));
    ke.Row(7, deficit(it.KV05), missingClass(it.KV05));
    ke.Row(8, deficit(it.KV08), missingClass(it.KV08));
    // Two independent sources, the class of component 1 and the value of component 3. Either can
    // make the sign present, and both must be unknown for it to be missing.
    ke.Row(9, deficit(it.KV08, 1) || KnownAbove0(s.v(it.KV08, 3)), missingClass(it.KV08, 1) && !Known(s.v(it.KV08, 3)));
    ke.Row(10, deficit(it.KL14), missingClass(it.KL14));
    ke.Row(11, deficit(it.KL17), missingClass(it.KL17));
    ke.Row(12, deficit(it.KE05), missingClass(it.KE05));
    // A negative S0 value of test 10 counts only if the S3 value of the same scale is known; row
    // 14 applies this to each of its two scales separately.
    ke.Row(13, deficit(it.MSI01, 7) || (s.S0(10, 1, 1) < 0 && Known(s.S3(10, 1, 1))),
           missingClass(it.MSI01, 7) && !Known(s.S3(10, 1, 1)));
    ke.Row(14,
           deficit(it.MSI01, 8) || (s.S0(10, 1, 2) < 0 && Known(s.S3(10, 1, 2))) ||
               (s.S0(10, 1, 3) < 0 && Known(s.S3(10, 1, 3))),
           missingClass(it.MSI01, 8) && !Known(s.S3(10, 1, 2)) && !Known(s.S3(10, 1, 3)));
    ke.Row(15, deficit(it.F02, 2) || deficit(it.W27), missingClass(it.F02, 2) && missingClass(it.W27));
    ke.Row(16, deficit(it.W28), missingClass(it.W28));
    {
        // N: the sum of the answered codes of the two abuse items.
        const std::int32_t a = s.T(4, 1, 6, 2), b = s.T(4, 2, 6, 2);
        // Codes from 4 up, including the missing code, add 0, as otherwise an unanswered item
        // would make n positive. With a = 2 and b missing, n is 2 and the sign is present; with
        // both at 0 it is not.
        const std::int32_t n = (a < 4 ? a : 0) + (b < 4 ? b : 0);
        // The limit excludes 11 itself, so 10 counts and 11 does not. The row is missing only if
        // both scale values are unknown and both items are open.
        ke.Row(17, s.S0(4, 0, 7) < 11 || s.S0(4, 0, 8) < 11 || n > 0,
               !Known(s.S0(4, 0, 7)) && !Known(s.S0(4, 0, 8)) && a >= 4 && b >= 4);
    }

    CountSide(r, kCriminogenic, kCriminogenicCount, false);
}

// Rows 1 to 12 repeat the self-report conditions on the therapist's data. A row whose source is
// unknown takes the self-report indicator, so the self-report block for this scale has to run
// before.
void DeriveCriminogenicIndicatorsFB(Befragung& r)
{
    zv::scoring::StartIndicatorsFB(r, kCriminogenic);
    const RuleSide s(r, r, true);
    const PpKeItems& it = PpKeItems::Get();
    const Rules ke{s, kCriminogenic};
    auto deficit = [&s](zv::scoring::ItemRef x, int component = 0) { return s.c(x, component) == -1; };
    auto missingClass = [&s](zv::scoring::ItemRef x, int component = 0) { return !Known(s.c(x, component)); };

    // The comparison is true for the missing code too, but RowOrFromSb tests the missing source
    // first, so no false 1 is written.
    ke.RowOrFromSb(r, 1, s.v(it.KA02, 4) > 2, !Known(s.v(it.KA02, 4)));
    ke.RowOrFromSb(r, 2, deficit(it.KA03, 2), !Known(s.v(it.KA03, 2)));
    ke.RowOrFromSb(r, 3, s.v(it.KV01, 2) > 21, !Known(s.v(it.KV01, 2)));
    ke.RowOrFromSb(r, 4, deficit(it.KV02), missingClass(it.KV02));
    ke.RowOrFromSb(r, 5, deficit(it.KV03), missingClass(it.KV03));
    ke.RowOrFromSb(r, 6, deficit(it.KV04), missingClass(it.KV04));
    ke.RowOrFromSb(r, 7, deficit(it.KV05), missingClass(it.KV05));
    ke.RowOrFromSb(r, 8, deficit(it.KV08), missingClass(it.KV08));
    ke.RowOrFromSb(r, 9, deficit(it.KV08, 1) || KnownAbove0(s.v(it.KV08, 3)),
                   missingClass(it.KV08, 1) && !Known(s.v(it.KV08, 3)));
    ke.RowOrFromSb(r, 10, deficit(it.KL14), missingClass(it.KL14));
    ke.RowOrFromSb(r, 11, deficit(it.KL17), missingClass(it.KL17));
    ke.RowOrFromSb(r, 12, deficit(it.KE05), missingClass(it.KE05));
    // Rows 13 and 14 are not derived again from MSI01 and test 10 on this side.
    FbCopy(r, kCriminogenic, 13);
    FbCopy(r, kCriminogenic, 14);
    // VF43 takes the place of W27 here, and VF44 that of W28 in the next row. Both are read with
    // cS, while F02 is read with c from the therapist's side.
    ke.RowOrFromSb(r, 15, deficit(it.F02, 2) || s.cS(it.VF43) == -1, missingClass(it.F02, 2) && !Known(s.cS(it.VF43)));
    ke.RowOrFromSb(r, 16, s.cS(it.VF44) == -1, !Known(s.cS(it.VF44)));
    {
        const std::int32_t a = s.T(12, 1, 6, 2), b = s.T(12, 2, 6, 2);
        const std::int32_t n = (a < 4 ? a : 0) + (b < 4 ? b : 0);
        // Test 12 stands in for test 4. Its S0(12, 0, 0) value alone decides whether the therapist
        // has a source; if it is unknown, the self-report result is used whatever n is.
        ke.RowOrFromSb(r, 17, s.S0(12, 0, 7) < 11 || s.S0(12, 0, 8) < 11 || n > 0, !Known(s.S0(12, 0, 0)));
    }

    CountSide(r, kCriminogenic, kCriminogenicCount, true);
}
