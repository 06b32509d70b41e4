/*
 * Merges the self-report and the therapist's view of a case into fifteen flags and counts those
 * present, either from a stored record or from the global working tables. Both entry points go
 * through Count, which reads the screening answers from a cube and the indicators through two
 * callables, so one set of merging rules serves both. The working path has to derive its
 * indicators first, and that in turn needs the items evaluated. The flags stay in a global that
 * the next count overwrites.
 */
#include "scoring/mental_problem_flags.h"

#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/evaluation_tables.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/types.h"
#include "scoring/anamnesis_evaluation.h"

namespace {

enum Topic : int { B = 3, VS = 20, VF = 21, MSI = 22 };

constexpr int kScreeningTest = 7, kScreeningTestOther = 14;
constexpr int kSexualTest = 4, kSexualTestOther = 12;
constexpr int kPsychScale = 2;
// The scales of the screening test behind flags 1, 2 and 3.
constexpr int kScreeningScales[3] = {2, 3, 6};

using Flags = Bounded<std::int32_t, 1, 15>;
using Indicators = Bounded<std::int32_t, 1, 14>;

bool Often(std::int32_t code) { return code == 2 || code == 3; }
bool Rarely(std::int32_t code) { return code == 0 || code == 1; }
bool Unanswered(std::int32_t code) { return code > 3; }
// The missing check keeps the MissingValue marker from passing as a negative class, so an item
// without a class is not read as a deficit.
bool Deficit(std::int32_t cls) { return !IsMissing(cls) && cls < 0; }
bool PresentAbove0(double v) { return !IsMissing(v) && v > 0; }

// Item 1 of (test, situation, scale) of an answer cube.
std::int32_t Code(const TTestAnswerCube& cube, int test, int situation, int scale, int item = 1)
{
    return cube[test][situation][scale][item];
}

template <class IndicatorSB, class IndicatorFB>
std::int32_t Count(const TTestAnswerCube& answers, IndicatorSB sb, IndicatorFB fb)
{
    Flags flags{};
    flags.Fill(0);
    for (int n = 0; n < 3; ++n) {
        const std::int32_t a = Code(answers, kScreeningTest, 1, kScreeningScales[n]);
        const std::int32_t f = Code(answers, kScreeningTestOther, 1, kScreeningScales[n]);
        // One side is enough for present, but both must be unanswered for missing. Codes 9 and 2
        // give 1, codes 1 and 9 give 0, and codes 8 and 9 give MissingValue.
        if (Often(a) || Often(f)) flags[n + 1] = 1;
        else if (Unanswered(a) && Unanswered(f)) flags[n + 1] = MissingValue;
    }
    // Indicator k lands in flag k + 1, so 3 becomes flag 4 and 14 becomes flag 15. Indicators 1
    // and 2 are not read here and cannot affect the count.
    for (int k = 3; k <= 14; ++k) {
        const std::int32_t s = sb(k), t = fb(k);
        if ((!IsMissing(s) && s > 0) || (!IsMissing(t) && t > 0)) flags[k + 1] = 1;
        else if (IsMissing(s) && IsMissing(t)) flags[k + 1] = MissingValue;
    }
    MentalProblemFlags = flags;
    std::int32_t present = 0, missing = 0;
    for (int k = 1; k <= 15; ++k) {
        if (flags[k] == 1) ++present;
        if (IsMissing(flags[k])) ++missing;
    }
    return missing == 15 ? MissingValue : present;
}

std::int32_t Cls(int t, int i) { return WorkingItemClasses[t][i][0]; }
std::int32_t FactCls(int t, int i) { return WorkingItemClassesFacts[t][i][0]; }

} // namespace

std::int32_t CountMentalProblems(const Befragung& record)
{
    const TPrognosisResults& p = record.PrognosisResults;
    return Count(
        record.TestAnswers, [&](int k) { return p.PrognosisIndicatorsSB[kPsychScale][k]; },
        [&](int k) { return p.PrognosisIndicatorsFB[kPsychScale][k]; });
}

std::int32_t WorkingCountMentalProblems()
{
    // Must run before Count, because the lambdas read the global arrays it fills. Self-report
    // indicator 3 is always 0 there, so flag 4 is always known and this count never comes out as
    // MissingValue.
    DeriveWorkingPsychIndicators();
    return Count(
        WorkingTestAnswers, [](int k) { return WorkingPsychIndicatorsSB[k]; },
        [](int k) { return WorkingPsychIndicatorsFB[k]; });
}

// The working tables hold no test scores, so the conditions of the record
// derivation that rest on them are left out: the indicators that rest on
// test scores alone stay 0 on the self-report side and are unknown on the
// therapist's.
void DeriveWorkingPsychIndicators()
{
    static constexpr struct {
        int topic, item;
    } kItems[] = {{B, 1},   {B, 3},   {B, 4},   {B, 8},   {VS, 19}, {VS, 20}, {VS, 18},
                  {VS, 21}, {MSI, 5}, {VF, 13}, {VF, 14}, {VF, 12}, {VF, 15}};
    // Evaluates items whose classes and values are read below, so it has to come first. Item 10 of
    // topic B is not in the list; its value is used as it stands.
    for (const auto& it : kItems) EvaluateWorkingItem(it.topic, it.item);

    const TTestAnswerCube& tests = WorkingTestAnswers;
    const double age = CurrentAgeYears;
    const double sbB10 = WorkingItemValuesSB[B][10][0];
    const double fbB10 = WorkingItemValuesFB[B][10][0];
    const bool sadisticPhantasies =
        PresentAbove0(WorkingItemValuesSB[MSI][5][4]) || PresentAbove0(WorkingItemValuesSB[MSI][5][5]);

    Indicators& sb = WorkingPsychIndicatorsSB;
    sb.Fill(0);
    if (Deficit(Cls(B, 1)) || (Deficit(Cls(B, 3)) && Deficit(Cls(B, 4)))) sb[1] = 1;
    // Cannot undo a 1 set above, since a deficit needs a known class. One known class without a
    // deficit leaves the 0.
    if (IsMissing(Cls(B, 1)) && IsMissing(Cls(B, 3)) && IsMissing(Cls(B, 4))) sb[1] = MissingValue;
    // The limit is inclusive: at age 30 a value of 27 gives 3 and sets the indicator, while 28
    // gives 2 and does not.
    if (Deficit(Cls(B, 8)) || (!IsMissing(sbB10) && age - sbB10 >= 3)) sb[2] = 1;
    if (IsMissing(Cls(B, 8)) && IsMissing(sbB10)) sb[2] = MissingValue;
    if (Deficit(Cls(VS, 19)) || Deficit(Cls(VS, 20))) sb[6] = 1;
    if (Often(Code(tests, kScreeningTest, 1, 4)) || Often(Code(tests, kScreeningTest, 1, 5)) || Deficit(Cls(VS, 18)))
        sb[7] = 1;
    if (Deficit(Cls(VS, 21))) sb[8] = 1;
    {
        const std::int32_t a = Code(tests, kScreeningTest, 1, 7);
        const std::int32_t b = Code(tests, kSexualTest, 2, 1, 5);
        const std::int32_t c = Code(tests, kSexualTest, 2, 1, 6);
        // The third answer counts the other way round: a low code, 0 or 1, sets the indicator,
        // while the first two need 2 or 3.
        if (Often(a) || Often(b) || Rarely(c) || sadisticPhantasies) sb[9] = 1;
        if (Unanswered(a) && Unanswered(b) && Unanswered(c) && IsMissing(WorkingItemValuesSB[MSI][5][4]) &&
            IsMissing(WorkingItemValuesSB[MSI][5][5]))
            sb[9] = MissingValue;
    }
    if (Often(Code(tests, kScreeningTest, 1, 1))) sb[13] = 1;

    Indicators& fb = WorkingPsychIndicatorsFB;
    fb.Fill(0);
    if (Deficit(FactCls(B, 1)) || (Deficit(Cls(B, 3)) && Deficit(Cls(B, 4)))) fb[1] = 1;
    if (IsMissing(FactCls(B, 1))) fb[1] = MissingValue;
    if (Deficit(FactCls(B, 8)) || (!IsMissing(fbB10) && age - fbB10 >= 3)) fb[2] = 1;
    if (IsMissing(FactCls(B, 8)) && IsMissing(fbB10)) fb[2] = MissingValue;
    // These six are unknown here but 0 on the self-report side, so Count still gives 0 for the
    // flags one place higher.
    for (int k : {3, 4, 5, 10, 12, 14}) fb[k] = MissingValue;
    if (Deficit(Cls(VF, 13)) || Deficit(Cls(VF, 14))) fb[6] = 1;
    if (Often(Code(tests, kScreeningTestOther, 1, 4)) || Often(Code(tests, kScreeningTestOther, 1, 5)) ||
        Deficit(Cls(VF, 12)))
        fb[7] = 1;
    if (Deficit(Cls(VF, 15))) fb[8] = 1;
    {
        const std::int32_t a = Code(tests, kScreeningTestOther, 1, 7);
        const std::int32_t b = Code(tests, kSexualTestOther, 2, 1, 5);
        const std::int32_t c = Code(tests, kSexualTestOther, 2, 1, 6);
        if (Often(a) || Often(b) || Rarely(c) || sadisticPhantasies) fb[9] = 1;
        if (Unanswered(a) && Unanswered(b) && Unanswered(c)) fb[9] = MissingValue;
    }
    {
        const std::int32_t a = Code(tests, kScreeningTestOther, 1, 1);
        if (Often(a)) fb[13] = 1;
        if (Unanswered(a)) fb[13] = MissingValue;
    }
}

std::string MentalProblemWord(std::int32_t k)
{
    if (k == 0) return "unbedenklich";
    if (IsMissing(k)) return "k.A.";
    if (k >= 1 && k <= 3) return TestScaleShortNames[kScreeningTest][kScreeningScales[k - 1]];
    // Undoes the shift made in Count: flag 15 reads the label of indicator 14.
    if (k >= 4 && k <= 15) return PrognosisIndicatorLabels[kPsychScale][k - 1];
    return {};
}
