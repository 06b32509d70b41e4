#include "scoring/case_risk_load.h"

#include <filesystem>

#include "casedata/casefile/case_file_pass.h"
#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/casefile_lines.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/casefile/casefile_partial_readers.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/derive/scoring_hooks.h"
#include "casedata/model/evaluation_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "groupstats/t_values.h"
#include "scoring/t_value_classes.h"

namespace {

constexpr std::int32_t Missing = MissingValue;

// Topics of the items the risk load reads.
constexpr int TopicKA = 8, TopicKV = 9, TopicW = 19, TopicVS = 20, TopicVF = 21, TopicT = 24, TopicN = 25,
              TopicFS = 29;

struct TItemRef {
    int Topic;
    int Item;
    int Component = 0;
};

constexpr TItemRef KA01{TopicKA, 1}, KA02_4{TopicKA, 2, 4}, KA02_5{TopicKA, 2, 5}, KV01{TopicKV, 1},
    KV02{TopicKV, 2}, KV08{TopicKV, 8}, KV08_1{TopicKV, 8, 1}, KV08_2{TopicKV, 8, 2}, KV08_3{TopicKV, 8, 3},
    KV08_4{TopicKV, 8, 4}, W28{TopicW, 28}, VS13{TopicVS, 13}, VF06{TopicVF, 6}, VF16{TopicVF, 16},
    T07{TopicT, 7}, N02{TopicN, 2}, FS10{TopicFS, 10};

// The values of the items as the client answered them and after the fact
// check.  Comparisons are made on the stored double: a missing value
// (56789) is greater than every threshold used here.
double SB(const TItemRef& x) { return WorkingItemValuesSB[x.Topic][x.Item][x.Component]; }
double FB(const TItemRef& x) { return WorkingItemValuesFB[x.Topic][x.Item][x.Component]; }

bool Absent(double v) { return IsMissing(v); }
bool Counts(double v) { return !IsMissing(v); }
// Greater than the threshold and not missing.
bool Above(double v, double threshold) { return Counts(v) && v > threshold; }

using TIndicators = Bounded<std::int32_t, 0, 15>;

// Empties the answers, fact-check data and values of the marked items, so
// that a file that is not there leaves them missing instead of holding what
// the last read (another client's) left.
void ForgetItems(const TItemBytes& marks)
{
    ClearMarkedItems(marks);
    ForEachMarkedItem(marks, [](int t, int i) {
        for (int c = 0; c <= 8; ++c) {
            WorkingItemValuesSB[t][i][c] = MissingValueD;
            WorkingItemValuesFB[t][i][c] = MissingValueD;
        }
    });
}

// Indicators 1 to 9 of one side from the first interview's values.
void OffenceHistory(TIndicators& r, double (*v)(const TItemRef&))
{
    const double mono = v(KA02_4);
    if (Absent(mono)) r[1] = Missing;
    else if (mono == 1) r[1] = 1;

    const double severity = v(KA02_5);
    if (Absent(severity)) r[2] = r[3] = Missing;
    else {
        if (severity > 2) r[2] = 1;
        if (severity > 5) r[3] = 1;
    }

    const double offences = v(KV02);
    if (Absent(offences)) r[4] = r[5] = Missing;
    else {
        if (offences > 1) r[4] = 1;
        if (offences > 3) r[5] = 1;
    }

    const double span = v(KV01);
    if (Absent(span)) r[6] = Missing;
    else if (span > 3) r[6] = 1;

    const double convictions = v(KV08);
    if (Absent(convictions)) r[7] = Missing;
    else if (convictions > 1) r[7] = 1;

    // A missing one of the three counts as above 0.
    const double early[] = {v(KV08_1), v(KV08_2), v(KV08_3)};
    if (Absent(early[0]) && Absent(early[1]) && Absent(early[2])) r[8] = Missing;
    else if (early[0] > 0 || early[1] > 0 || early[2] > 0) r[8] = 1;

    const double relevant = v(KV08_4);
    if (Absent(relevant)) r[9] = Missing;
    else if (relevant > 2) r[9] = 1;
}

void SelfReportFantasies(TIndicators& r)
{
    if (SB(W28) > 1) r[10] = 1;
    if (Absent(SB(W28))) r[10] = Missing;
}

void SelfReportRiskRating(TIndicators& r)
{
    const double rating = SB(VS13);
    if (Absent(rating)) {
        r[13] = r[14] = r[15] = Missing;
        return;
    }
    if (rating > 0) r[13] = 1;
    if (rating > 1) r[14] = 1;
    if (rating > 2) r[15] = 1;
}

// Self-report indicators 10 to 15 from the latest interview's values.
void SelfReportCourse(TIndicators& r, std::int32_t n)
{
    SelfReportFantasies(r);

    if (SB(KA01) > 0) r[11] = 1;
    if (n == 0 || Absent(SB(KA01))) r[11] = Missing;

    if (r[11] == 1) {
        if (SB(KA02_5) > 2) r[12] = 1;
        if (Absent(SB(KA02_5))) r[12] = Missing;
    }
    if (n == 0 || Absent(SB(KA01))) r[12] = Missing;

    SelfReportRiskRating(r);
}

void TherapistRiskRating(TIndicators& r)
{
    const double course = SB(VF06), rating = SB(FS10);
    if (Absent(course) && Absent(rating)) {
        r[13] = r[14] = r[15] = Missing;
        return;
    }
    if (Above(course, 0) || Above(rating, 0)) r[13] = 1;
    if (Above(course, 1) || Above(rating, 1)) r[14] = 1;
    if (Above(course, 2) || Above(rating, 2)) r[15] = 1;
}

// Therapist-view indicators 10 to 15 from the latest interview's values.
// VF06, VF16, T07, N02 and FS10 are the therapist's own items and are read
// from the client-side table.
void TherapistCourse(TIndicators& r, std::int32_t n)
{
    const double w28 = FB(W28), vf16 = SB(VF16), t07 = SB(T07), n02 = SB(N02);

    if (Above(w28, 1) || vf16 == 1 || t07 == 1 || n02 == 1) r[10] = 1;
    if (Absent(w28) && Absent(vf16) && Absent(t07) && Absent(n02)) r[10] = Missing;

    if (Above(vf16, 1)) r[11] = 1;
    if (Absent(vf16)) r[11] = Missing;
    if (r[11] == Missing && n > 0) {
        if ((FB(KA01) > 0 && Counts(SB(KA01))) || Above(t07, 1) || Above(n02, 1)) r[11] = 1;
    }

    if (r[11] == 1) {
        if ((Above(FB(KA02_5), 2) && n != 0) || Above(vf16, 2) || Above(t07, 2) || Above(n02, 2)) r[12] = 1;
    }
    if (Absent(SB(KA02_5)) && Absent(vf16) && Absent(t07) && Absent(n02)) r[12] = Missing;

    TherapistRiskRating(r);
}

bool AnyCourseIndicatorMissing(const TIndicators& sb, const TIndicators& fb)
{
    for (int i = 10; i <= 15; ++i)
        if (sb[i] == Missing || fb[i] == Missing) return true;
    return false;
}

// The indicators 10 to 15 still missing, from the first interview's values.
// Self-report 11 and 12 have no fallback.
void FirstInterviewFallback(TIndicators& sb, TIndicators& fb, std::int32_t n)
{
    if (sb[10] == Missing) {
        sb[10] = 0;
        SelfReportFantasies(sb);
    }
    if (sb[13] == Missing) {
        sb[13] = sb[14] = sb[15] = 0;
        SelfReportRiskRating(sb);
    }
    const double w28 = FB(W28), vf16 = SB(VF16);
    if (fb[10] == Missing) {
        fb[10] = 0;
        if (Above(w28, 1) || vf16 == 1) fb[10] = 1;
        if (Absent(w28) && Absent(vf16)) fb[10] = Missing;
    }
    if (fb[11] == Missing) {
        fb[11] = 0;
        if (Above(vf16, 1)) fb[11] = 1;
        if (Absent(vf16)) fb[11] = Missing;
    }
    if (fb[12] == Missing) {
        fb[12] = 0;
        if (fb[11] == 1 && ((Above(FB(KA02_5), 2) && n != 0) || Above(vf16, 2))) fb[12] = 1;
        if (Absent(SB(KA02_5)) && Absent(vf16)) fb[12] = Missing;
    }
    if (fb[13] == Missing) {
        fb[13] = fb[14] = fb[15] = 0;
        TherapistRiskRating(fb);
    }
}

// The class of one side: only with at most 11 of the 15 indicators missing;
// no indicator present gives class 0, and a T-value that cannot be formed
// (a reference cell without values) gives no class.
void ClassOfSide(TIndicators& r, Byte group, Byte timePoint, std::int32_t (*tValue)(Byte, Byte, double))
{
    std::int32_t missing = 0, present = 0;
    for (int i = 1; i <= 15; ++i) {
        if (r[i] == Missing) ++missing;
        else if (r[i] == 1) ++present;
    }
    if (missing >= 12) return;
    const double share = present * 100.0 / (15 - missing);
    r[0] = TValueClassOf(tValue(group, timePoint, share));
    if (share < 0.5) r[0] = 0;
}

// The first file of the case matching the mask's rest, opened; false when
// there is none or it cannot be read.
bool OpenFirstMatch(const std::string& caseKey, const std::string& code, CaseFileLease& file)
{
    if (code.empty()) return false;
    const std::filesystem::path found = FindFirstClientFile(caseKey, LiteralMask(code) + "*.ani");
    return !found.empty() && file.OpenFound(found);
}

} // namespace

bool IsCaseRiskLoadKey(const std::string& caseKey)
{
    if (caseKey.size() != 4 && caseKey.size() != 5) return false;
    const std::size_t digits = caseKey.size() - 1;
    for (std::size_t k = 0; k < digits; ++k)
        if (caseKey[k] < '0' || caseKey[k] > '9') return false;
    const char sex = caseKey[digits];
    return sex == 'm' || sex == 'w' || sex == 'd' || sex == 'M' || sex == 'W' || sex == 'D';
}

void ComputeCaseRiskLoad(const std::string& caseKey)
{
    TIndicators& sb = RiskLoadSB;
    TIndicators& fb = RiskLoadFB;
    for (TIndicators* side : {&sb, &fb}) {
        (*side)[0] = Missing;
        for (int i = 1; i <= 15; ++i) (*side)[i] = 0;
    }
    if (!IsCaseRiskLoadKey(caseKey)) return;

    // The catalogue is set up once for all reads (within a pass over the
    // folder once for the pass).
    PrepareCatalogueForReading();

    // Indicators 1 to 9 from the first interview.
    CaseFileLease firstFile;
    const bool haveFirst = OpenFirstMatch(caseKey, "0", firstFile);
    if (haveFirst) {
        // The first interview's file is read for both sets of items (the
        // second as the fallback of the course indicators): their lines
        // are collected at once.
        TItemBytes both = FlaggedItemsA;
        ForEachMarkedItem(FlaggedItemsB, [&both](int t, int i) { both[t][i] = 1; });
        CollectMarkedItemLines(firstFile.File(), both);
        ReadMarkedItemsFromText(firstFile.File(), FlaggedItemsA);
        // KV08 counts its early convictions and takes its worst earlier
        // offence class from KV09 to KV19, which are read after it: once
        // they hold this file's answers it is evaluated again, so that
        // indicators 8 and 9 do not come from the case read before.
        if (auto evaluate = ScoringServices().EvaluateWorkingItem) evaluate(KV08.Topic, KV08.Item);
        OffenceHistory(sb, &SB);
        OffenceHistory(fb, &FB);
    }

    // Indicators 10 to 15 from the latest interview; the first interview's
    // file when the case has no other.
    const std::int32_t n = InterviewCount;
    ForgetItems(FlaggedItemsB);
    if (n == 0) {
        if (haveFirst) ReadMarkedItemsFromText(firstFile.File(), FlaggedItemsB);
    } else {
        CaseFileLease latest;
        if (OpenFirstMatch(caseKey, InterviewCodeFromNumber(n), latest))
            ReadMarkedItemsFromText(latest.File(), FlaggedItemsB);
    }
    SelfReportCourse(sb, n);
    TherapistCourse(fb, n);

    if (haveFirst && AnyCourseIndicatorMissing(sb, fb)) {
        ForgetItems(FlaggedItemsB);
        ReadMarkedItemsFromText(firstFile.File(), FlaggedItemsB);
        FirstInterviewFallback(sb, fb, n);
    }

    const Byte group = AutomaticComparisonGroup(CurrentDelict, CurrentClientSex);
    const Byte timePoint = AutomaticReferenceTimePoint(CurrentSetting, CurrentInterviewNumberText);
    ClassOfSide(sb, group, timePoint, &RiskLoadTValueSB);
    ClassOfSide(fb, group, timePoint, &RiskLoadTValueFB);
}
