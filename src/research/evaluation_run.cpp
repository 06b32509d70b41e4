/*
 * Judges interviews against numbered outcome criteria and adds the results to two global count
 * tables indexed by statistics group, criterion and time point, after which the report is written.
 * A walk over the case files fills a small record in the client's slot: header fields from the
 * current case's globals, values from the pairing's readings or else from a reading of the file.
 * From that record come one time point, a bit mask of groups and the judgements of TJudge. Order
 * matters, since groups look back at slot 0 and at the previous slot: slots must be emptied when
 * the client changes and filled as the walk goes on.
 */
#include "research/evaluation_run.h"

#include <algorithm>
#include <memory>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_lines.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "research/evaluation_report.h"
#include "research/first_interview_groups.h"
#include "research/groupstat_window.h"
#include "research/paired_matching.h"
#include "research/run_walk.h"

namespace {

// First index into an interview's answer and item value tables; a changed number would still
// compile and read another topic's items.
constexpr int TopicF = 2, TopicB = 3, TopicG = 6, TopicY = 7, TopicKA = 8, TopicM = 13, TopicP = 14, TopicVS = 20,
              TopicVF = 21, TopicT = 24, TopicN = 25;

using V = TEvaluationValue;

// Coordinates into ItemValuesSB and ItemValuesFB: {TopicKA, 2, 5} is component 5 of item 2, the
// value KA02_5.
struct TValueRef {
    int Topic, Item, Component;
};

// Where each value lies, in the order of TEvaluationValue.
constexpr TValueRef ValueRefs[] = {
    {TopicVF, 16, 0}, {TopicKA, 1, 0}, {TopicKA, 2, 5}, {TopicT, 7, 0},  {TopicT, 8, 0},  {TopicF, 18, 0},
    {TopicB, 9, 0},   {TopicG, 2, 0},  {TopicG, 3, 0},  {TopicF, 4, 0},  {TopicF, 6, 0},  {TopicF, 7, 0},
    {TopicF, 9, 0},   {TopicF, 10, 0}, {TopicP, 2, 0},  {TopicY, 1, 0},  {TopicY, 2, 0},  {TopicY, 3, 0},
    {TopicY, 4, 0},   {TopicM, 1, 0},  {TopicVS, 7, 0},
    {TopicN, 1, 0},   {TopicN, 2, 0},  {TopicN, 3, 0},  {TopicN, 3, 1},  {TopicN, 4, 0},  {TopicN, 5, 0},
    {TopicN, 6, 0},   {TopicN, 8, 0},  {TopicN, 9, 0},  {TopicN, 11, 0}, {TopicN, 12, 0}, {TopicN, 13, 0},
    {TopicN, 14, 0},  {TopicN, 15, 0}, {TopicN, 16, 0}, {TopicN, 17, 0}, {TopicN, 18, 0}, {TopicN, 19, 0},
};
// Catches an enum value added without its place in the table, or the reverse. Two swapped rows
// pass this check and would read the wrong items.
static_assert(std::size(ValueRefs) == static_cast<std::size_t>(V::Count));

// A missing value is a marker kept in the double itself, so a rule has to ask for it before it
// trusts a comparison.
bool Known(double v) { return !IsMissing(v); }
bool KnownAbove(double v, double bound) { return Known(v) && v > bound; }

} // namespace

void ClearEvaluationCounts()
{
    // Groups and criteria count from 1, time points from 0, which gives 22 * 15 * 9 = 2970 cells
    // in each table.
    for (int g = 1; g <= EvaluationGroupCount; ++g)
        for (int c = 1; c <= EvaluationCriterionCount; ++c)
            for (int t = 0; t <= EvaluationTimePointCount; ++t) {
                CriterionApplicableCounts[g][c][t] = 0;
                CriterionFulfilledCounts[g][c][t] = 0.0;
            }
}

// --- the interview ---------------------------------------------------------------

void EvaluationInterviewOf(const Befragung& record, TEvaluationInterview& out)
{
    // The header fields come from the record here and from globals in
    // EvaluationHeaderOfCurrentCase; a field added to one belongs in the other too, or the two
    // ways would group interviews differently.
    out.Loaded = record.Loaded;
    out.InterviewNumber = record.InterviewNumber;
    out.AmbulantNumber = record.AmbulantNumber;
    out.StationaryNumber = record.StationaryNumber;
    out.TherapyForm = record.TherapyForm;
    out.Setting = record.Setting;
    out.ClientSex = record.ClientSex;
    out.Delict = record.Delict;
    out.AgeYears = record.AgeYears;
    EvaluationValuesOf(record, out);
}

void EvaluationHeaderOfCurrentCase(TEvaluationInterview& out)
{
    // Reads the globals of the case header loaded last, so it has to run before the next file's
    // header replaces them.
    out.Loaded = true;
    out.InterviewNumber = CurrentInterviewNumber;
    out.AmbulantNumber = CurrentAmbulantNumber;
    out.StationaryNumber = CurrentStationaryNumber;
    out.TherapyForm = CurrentTherapyForm;
    out.Setting = CurrentSetting;
    out.ClientSex = CurrentClientSex;
    out.Delict = CurrentDelict;
    out.AgeYears = CurrentAgeYears;
}

void EvaluationValuesOf(const Befragung& record, TEvaluationInterview& out)
{
    out.MainTherapyForm = record.Answers[TopicVF][2];
    out.TherapyFormsSoFar = record.Answers[TopicT][3];
    for (int v = 0; v < static_cast<int>(V::Count); ++v) {
        // SB and FB of a value lie at the same coordinates, so one table fills both arrays and
        // index v means the same enum value in each.
        const TValueRef& at = ValueRefs[v];
        out.SB[v] = record.ItemValuesSB[at.Topic][at.Item][at.Component];
        out.FB[v] = record.ItemValuesFB[at.Topic][at.Item][at.Component];
    }
}

// --- the pairing's readings --------------------------------------------------------

struct TEvaluationPairingReadings::TKept {
    TEvaluationInterview Values;   // the answers and item values alone
};

// Defined here because TKept is complete only in this file; the header merely declares it, which
// is not enough to build or destroy the map.
TEvaluationPairingReadings::TEvaluationPairingReadings() = default;
TEvaluationPairingReadings::~TEvaluationPairingReadings() = default;

void TEvaluationPairingReadings::Read(const TPairingName& file, const Befragung& record)
{
    // A later termination or follow-up takes answers from its first
    // interview: the walk reads it itself.
    const bool ownValues = record.InterviewNumber <= 0 || (record.TherapyForm != "z" && record.TherapyForm != "n");
    if (!ownValues) return;
    // Creates the entry on the first reading of a file; a further reading under the same name
    // overwrites it.
    EvaluationValuesOf(record, kept[file.File].Values);
}

// Copies the answers and item values and leaves the header fields of out alone, so the header may
// be filled beforehand. When the name is not found, out stays unchanged.
bool TEvaluationPairingReadings::TakeValues(const std::string& name, TEvaluationInterview& out) const
{
    const auto found = kept.find(name);
    if (found == kept.end()) return false;
    const TEvaluationInterview& values = found->second.Values;
    out.MainTherapyForm = values.MainTherapyForm;
    out.TherapyFormsSoFar = values.TherapyFormsSoFar;
    out.SB = values.SB;
    out.FB = values.FB;
    return true;
}

// --- time points and groups -----------------------------------------------------

Byte EvaluationTimePointOf(const TEvaluationInterview& r)
{
    // Tested before the setting, so a follow-up gets its time point from N01 alone: 1.5 gives 6,
    // 2.5 gives 7, 2.6 gives 8, and a missing or zero value gives 0.
    if (r.TherapyForm == "n") {
        const double v = r.Sb(V::N01);
        if (!KnownAbove(v, 0.0)) return 0;
        if (v <= 1.5) return 6;
        if (v <= 2.5) return 7;
        return 8;
    }
    // The form "z" is tested before the number, so a termination numbered 0 still gives 2.
    // Otherwise stationary number 0 gives 0 and every other number 1.
    if (r.Setting == "h") {
        if (r.TherapyForm == "z") return 2;
        return r.StationaryNumber == 0 ? 0 : 1;
    }
    // Reached with every setting but "h", the empty one included.
    if (r.TherapyForm == "z") return 5;
    return r.AmbulantNumber == 0 ? 3 : 4;
}

Byte EvaluationTimePointOf(const Befragung& r)
{
    TEvaluationInterview e;
    EvaluationInterviewOf(r, e);
    return EvaluationTimePointOf(e);
}

namespace {

// A cleared slot has an empty form, so the first test keeps slots not yet filled from passing as
// therapy.
bool IsTherapyForm(const std::string& form) { return !form.empty() && form != "k" && form != "z" && form != "n"; }

// The accessor lets one rule serve both the run's small slots and the global Interviews. A form
// other than "z" and "n" decides by itself, "k" being the one that gives false.
template <typename FormOfSlot>
bool TreatmentCase(const std::string& form, FormOfSlot formOfSlot)
{
    if (form != "z" && form != "n") return form != "k";
    // Keeps the search within slots 0 to 26 even if InterviewCount is larger; with InterviewCount
    // 2 it looks at slots 0, 1 and 2.
    const std::int32_t last = std::min<std::int32_t>(InterviewCount, 26);
    for (std::int32_t s = 0; s <= last; ++s)
        if (IsTherapyForm(formOfSlot(s))) return true;
    return false;
}

} // namespace

bool IsTreatmentCase(const TEvaluationInterview& r, const TEvaluationSlots& slots)
{
    // The explicit return type hands back a reference; without it the lambda would copy a string
    // for every slot searched.
    return TreatmentCase(r.TherapyForm, [&slots](std::int32_t s) -> const std::string& { return slots[s].TherapyForm; });
}

bool IsTreatmentCase(const Befragung& r)
{
    return TreatmentCase(r.TherapyForm, [](std::int32_t s) -> const std::string& { return Interviews[s].TherapyForm; });
}

bool TherapyFormRuleHolds(const TTherapyFormAnswers& interview, const std::string* previousFormsSoFar,
                          const char* letter, const char* digit)
{
    return interview.TherapyForm == letter || interview.MainTherapyForm == digit ||
           AnswerHasOption(interview.TherapyFormsSoFar, digit) ||
           (previousFormsSoFar != nullptr && AnswerHasOption(*previousFormsSoFar, digit));
}

namespace {

bool TherapyFormRule(const TEvaluationInterview& r, const TEvaluationSlots& slots, const char* letter,
                     const char* digit)
{
    // Takes the slot of the previous interview to be its number: interview 0 gives -1 and has no
    // previous one, interview 27 still reaches slot 26.
    const std::int32_t previous = r.InterviewNumber - 1;
    const bool hasPrevious = previous >= 0 && previous <= 26;
    return TherapyFormRuleHolds({r.TherapyForm, r.MainTherapyForm, r.TherapyFormsSoFar},
                                hasPrevious ? &slots[previous].TherapyFormsSoFar : nullptr, letter, digit);
}

} // namespace

std::uint32_t EvaluationGroupsOf(const TEvaluationInterview& r, const TEvaluationSlots& slots)
{
    std::uint32_t groups = GroupBit(1);
    // Slot 0 must already be filled when a later interview is grouped; for the first interview it
    // is the record being grouped.
    const Word age = FirstInterviewFactsOf(slots[0]).AgeYears;
    const auto add = [&groups](int g, bool member) {
        if (member) groups |= GroupBit(g);
    };
    // The two branches exclude each other, so an interview is in groups 2 to 14 or in 15 to 22.
    // Exactly one age group always applies, while a sex or offence letter not listed adds no
    // group.
    if (IsTreatmentCase(r, slots)) {
        add(2, true);
        add(3, r.ClientSex == "m");
        add(4, r.ClientSex == "w");
        add(5, age >= 22);
        add(6, age < 22);
        add(7, r.Delict == "g");
        add(8, r.Delict == "s");
        add(9, r.Delict == "o");
        for (const TTherapyFormGroup& form : TherapyFormGroups)
            add(form.Group, TherapyFormRule(r, slots, form.Letter, form.Digit));
    } else {
        add(15, true);
        add(16, r.ClientSex == "m");
        add(17, r.ClientSex == "w");
        add(18, age >= 22);
        add(19, age < 22);
        add(20, r.Delict == "g");
        add(21, r.Delict == "s");
        add(22, r.Delict == "o");
    }
    return groups;
}

void CountCriterionApplicable(int criterion, int ez, std::uint32_t groups)
{
    for (int g = 1; g <= EvaluationGroupCount; ++g)
        if (InGroup(groups, g)) ++CriterionApplicableCounts[g][criterion][ez];
}

// Belongs after CountCriterionApplicable for the same judgement, or a cell could show more
// fulfilled than judged interviews.
void CountCriterionFulfilled(int criterion, int ez, std::uint32_t groups)
{
    for (int g = 1; g <= EvaluationGroupCount; ++g)
        if (InGroup(groups, g)) CriterionFulfilledCounts[g][criterion][ez] += 1.0;
}

// --- the criteria ----------------------------------------------------------------

namespace {

// Judges one interview: it refers to the record, which must outlive it, and a second call of Judge
// would append to the same result.
class TJudge {
public:
    TJudge(const TEvaluationInterview& interview, std::int32_t firstAmbulantInterview)
        : r(interview), firstAmbulant(firstAmbulantInterview)
    {
    }

    TCriterionJudgements Judge()
    {
        // Blocks A and B share the numbers 1 to 5, C has 6 to 15 and D all of 1 to 15. The
        // conditions let through A or B with C, or D alone; were they to overlap further, the 15
        // places of the result would overflow.
        const std::string& form = r.TherapyForm;
        if (r.InterviewNumber > 0 && form != "z" && form != "n") BlockA();
        if (form == "z") BlockB();
        if (form != "n") BlockC();
        if (form == "n") BlockD();
        return result;
    }

private:
    const TEvaluationInterview& r;
    std::int32_t firstAmbulant;
    TCriterionJudgements result;

    double Sb(V v) const { return r.Sb(v); }
    double Fb(V v) const { return r.Fb(v); }
    bool EitherKnown(V v) const { return Known(Sb(v)) || Known(Fb(v)); }
    // FB when known, else SB.
    double FbSb(V v) const { return Known(Fb(v)) ? Fb(v) : Sb(v); }
    bool BothSettings() const { return r.Setting == "h" || r.Setting == "b"; }
    // With the first ambulant interview numbered 3, interview 2 gives false and interview 3 true;
    // the large number used for "none" gives false as well.
    bool AmbulantSoFar() const { return firstAmbulant <= r.InterviewNumber; }

    void Add(int criterion, bool applicable, bool fulfilled)
    {
        // Masking with applicable lets the rules compare missing markers without harm: whatever
        // they yield, a criterion that cannot be judged is not fulfilled.
        result.Items[result.Count++] = {criterion, applicable, applicable && fulfilled};
    }

    // Interim interviews.
    void BlockA()
    {
        const double vf16 = Sb(V::VF16), ka25 = Sb(V::KA02_5), ka25f = Fb(V::KA02_5);
        // Otherwise criteria 1 and 2 are absent from the result, not listed as inapplicable.
        if (KnownAbove(Sb(V::KA01), 1) || KnownAbove(Fb(V::KA01), 1)) {
            const bool applicable = Known(vf16) || Known(ka25) || Known(ka25f);
            // Any one source is enough here and in criterion 2, so a KA02_5 of 2 in SB and 3 in FB
            // fulfils both.
            Add(1, applicable, vf16 == 2 || (ka25 > 0 && ka25 <= 2) || (ka25f > 0 && ka25f <= 2));
            Add(2, applicable, KnownAbove(vf16, 2) || KnownAbove(ka25, 2) || KnownAbove(ka25f, 2));
        }
        Add(3, Known(vf16) || EitherKnown(V::KA01), vf16 == 4 || FbSb(V::KA01) == 5);
        // The fact check decides when it says 5, the self report otherwise.
        const bool fourFulfilled = Fb(V::KA01) == 5 ? vf16 == 4 || KnownAbove(ka25f, 2)
                                                    : Sb(V::KA01) == 5 && (vf16 == 4 || KnownAbove(ka25, 2));
        // VF16 has to be known even where KA01 and KA02_5 alone would satisfy the rule.
        Add(4, Known(vf16) && (EitherKnown(V::KA01) || EitherKnown(V::KA02_5)), fourFulfilled);
        Add(5, BothSettings(), (r.Setting == "h" || vf16 == 4) && AmbulantSoFar());
    }

    // Terminations.
    void BlockB()
    {
        const double t07 = Sb(V::T07);
        Add(1, Known(t07), t07 > 0 && t07 <= 2);
        Add(2, Known(t07), KnownAbove(t07, 2));
        Add(3, Known(t07) || EitherKnown(V::KA01), t07 == 4 || FbSb(V::KA01) == 5);
        // Criterion 3 is content with either sign, this one wants both: KA01 5 without T07 fulfils
        // 3 and leaves 4 inapplicable.
        Add(4, Known(t07) && EitherKnown(V::KA01), t07 == 4 && FbSb(V::KA01) == 5);
        Add(5, BothSettings(), (r.Setting == "h" || Sb(V::T08) == 8) && AmbulantSoFar());
    }

    // Every interview but follow-ups.
    void BlockC()
    {
        // Setting "h" is still judged when F18 is known, and so counts as applicable but not
        // fulfilled.
        Add(6, EitherKnown(V::F18), r.Setting == "b" && KnownAbove(FbSb(V::F18), 5));
        // B09 digit 3 is a permanent job or self-employment; a temporary
        // activity (2) does not count, however long it lasts.
        const bool work = Known(Fb(V::B09)) ? Fb(V::B09) == 3 : Known(Sb(V::B09)) && Sb(V::B09) >= 3;
        Add(7, EitherKnown(V::B09), work);
        Add(8, EitherKnown(V::G02), Known(FbSb(V::G02)) && FbSb(V::G02) >= 1000);
        Add(9, EitherKnown(V::G03), Known(FbSb(V::G03)) && FbSb(V::G03) < 200);
        Add(10, EitherKnown(V::F04), FbSb(V::F04) > 7 && FbSb(V::F04) < 75);
        // One known FB value switches the whole pair to FB: with F09 FB 0 and F10 SB 30 the 30 is
        // ignored and the rule fails.
        const auto eitherAbove = [this](V a, double boundA, V b, double boundB) {
            if (Known(Fb(a)) || Known(Fb(b))) return KnownAbove(Fb(a), boundA) || KnownAbove(Fb(b), boundB);
            return KnownAbove(Sb(a), boundA) || KnownAbove(Sb(b), boundB);
        };
        Add(11, EitherKnown(V::F09) || EitherKnown(V::F10), eitherAbove(V::F09, 25, V::F10, 25));
        Add(12, EitherKnown(V::F06) || EitherKnown(V::P02), eitherAbove(V::F06, 25, V::P02, 0));
        Add(13, EitherKnown(V::F07), KnownAbove(FbSb(V::F07), 25));
        const V help[] = {V::Y01, V::Y02, V::Y03, V::Y04};
        bool anyKnown = false, anyFbKnown = false, fbAbove = false, sbAbove = false;
        for (V y : help) {
            anyKnown = anyKnown || EitherKnown(y);
            anyFbKnown = anyFbKnown || Known(Fb(y));
            fbAbove = fbAbove || KnownAbove(Fb(y), 3);
            sbAbove = sbAbove || KnownAbove(Sb(y), 3);
        }
        // The same switch over four items: a single known FB value sets all self reports aside.
        Add(14, anyKnown, anyFbKnown ? fbAbove : sbAbove);
        Add(15, Known(Sb(V::M01)) || Known(Sb(V::VS07)), KnownAbove(Sb(V::M01), 2) || KnownAbove(Sb(V::VS07), 1));
    }

    // Follow-ups, self report only.
    void BlockD()
    {
        const double n02 = Sb(V::N02);
        Add(1, Known(n02), n02 > 0 && n02 <= 2);
        Add(2, Known(n02), KnownAbove(n02, 2));
        Add(3, Known(Sb(V::N03)), KnownAbove(Sb(V::N03), 0));
        Add(4, Known(Sb(V::N03_1)), KnownAbove(Sb(V::N03_1), 0));
        // Does not ask for an earlier ambulant interview, unlike criterion 5 in blocks A and B.
        Add(5, BothSettings(), r.Setting == "h");
        Add(6, Known(Sb(V::N04)), KnownAbove(Sb(V::N04), 5));
        Add(7, Known(Sb(V::N05)), Sb(V::N05) == 3);
        Add(8, Known(Sb(V::N13)), Known(Sb(V::N13)) && Sb(V::N13) >= 1000);
        Add(9, Known(Sb(V::N14)), Known(Sb(V::N14)) && Sb(V::N14) < 200);
        Add(10, Known(Sb(V::N06)), Sb(V::N06) > 7 && Sb(V::N06) < 75);
        Add(11, Known(Sb(V::N11)) || Known(Sb(V::N12)), KnownAbove(Sb(V::N11), 25) || KnownAbove(Sb(V::N12), 25));
        Add(12, Known(Sb(V::N08)), KnownAbove(Sb(V::N08), 25));
        Add(13, Known(Sb(V::N09)), KnownAbove(Sb(V::N09), 25));
        const V help[] = {V::N15, V::N16, V::N17, V::N18};
        bool anyKnown = false, above = false;
        for (V n : help) {
            anyKnown = anyKnown || Known(Sb(n));
            above = above || KnownAbove(Sb(n), 3);
        }
        Add(14, anyKnown, above);
        Add(15, Known(Sb(V::N19)), KnownAbove(Sb(V::N19), 2));
    }
};

} // namespace

TCriterionJudgements JudgeCriteria(const TEvaluationInterview& r, std::int32_t firstAmbulant)
{
    return TJudge(r, firstAmbulant).Judge();
}

// --- the run ---------------------------------------------------------------------

bool RunEvaluation(std::int32_t fileCount)
{
    // 1.
    SetRunText("Abbrechen", "Abbrechen");
    SetRunText("Fortschritt_MEA", "Summen:");
    ShowRunProgress(true);
    SetRunBar(TRunBar::MEA, 0);
    SetRunBar(TRunBar::DEV, 0);
    // Comes before the test for an empty folder, so that a run without files also removes the
    // counts of the run before.
    ClearEvaluationCounts();

    // 2.
    if (fileCount <= 0) return true;

    // 3.
    TEvaluationPairingReadings pairingReadings;
    // Has to precede the walk, which asks PairIdUsed for the clients to count and takes over the
    // readings collected here.
    if (!PreparePairs(fileCount, &pairingReadings)) return false;

    // 4.
    const auto slots = std::make_unique<TEvaluationSlots>();
    std::unique_ptr<Befragung> scratch;   // made at the walk's first reading
    WalkCaseFiles(fileCount, {TRunBar::MEA, true, true}, [&](const TWalkFile& file) {
        // Without this the therapy forms and first-interview age of the previous client would
        // enter the groups of the next one.
        if (file.Reloaded)
            for (int s = 0; s <= 26; ++s) (*slots)[s] = {};
        if (PairedMatchingFlag && !PairIdUsed(ClientFilePrefix)) return;
        const std::int32_t k = TakeInterviewSlot();
        // The slot is taken before the text is tested; a file without text leaves the record in
        // its slot as it was.
        if (k < 0 || file.Text == nullptr) return;
        TEvaluationInterview& r = (*slots)[k];
        // Fills the header first, as neither source of the values below touches it.
        EvaluationHeaderOfCurrentCase(r);
        if (!pairingReadings.TakeValues(file.Name, r)) {
            if (!scratch) scratch = std::make_unique<Befragung>();
            scratch->Loaded = false;
            ReadInterviewFile(file.Name, file.Text, *scratch, TReadingEnd::ItemValues);
            EvaluationValuesOf(*scratch, r);
        }
        const int ez = EvaluationTimePointOf(r);
        // r lies inside slots, so the group rules also see the interview just read.
        const std::uint32_t groups = EvaluationGroupsOf(r, *slots);
        for (const TCriterionJudgement& j : JudgeCriteria(r, FirstAmbulantInterview)) {
            if (!j.Applicable) continue;
            CountCriterionApplicable(j.Criterion, ez, groups);
            if (j.Fulfilled) CountCriterionFulfilled(j.Criterion, ez, groups);
        }
    });

    // 5.
    return WriteEvaluationReport();
}
