// The evaluation of criteria fulfilment: over every interview file of the
// current folder, 15 outcome criteria judged per interview and counted per
// statistics group (1 to 22) and evaluation time point (EZ 0 to 8), then
// the report (evaluation_report.h).  With paired matching only the clients
// of PairingList count.
//
// The walk reads each file from disk once and evaluates its items as the
// full reading of the interview does (TReadingEnd::ItemValues: the same
// values, without the test scores, prognoses and texts, which the criteria
// do not read); of the client's interviews read so far it keeps what the
// criteria and groups read, a small record per interview slot, and leaves
// the interview slots alone.
//
// The run reads each file once: a file that its pairing read for a key
// (paired_matching.h) is not read again, the walk takes its answers and
// item values from the pairing's reading (TEvaluationPairingReadings) and
// its header fields from the header the walk loads, as it does for every
// file.  What the walk takes is the same: the header fields are those its
// own reading would store, since slot 0 stays empty in the walk and puts no
// first interview's master data over them; the answers and item values of
// an interview depend on its file, the folder and the catalogue alone,
// whether the reading goes on to the classes or whether slot 0 holds the
// client's first interview, but for a termination (whose answers take the
// first interview's date) and a follow-up (whose answers take the first
// interview's offence letter), which are never taken from the pairing (it
// compares first interviews and control-group interviews).  The open
// client's protocols and plan, which the pairing's readings leave from
// other clients, enter only the case descriptors and the summary texts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "casedata/model/bounded.h"
#include "casedata/model/types.h"
#include "research/paired_matching.h"

struct Befragung;

inline constexpr int EvaluationGroupCount = 22;
inline constexpr int EvaluationCriterionCount = 15;
inline constexpr int EvaluationTimePointCount = 8;   // EZ 0..8

template <typename T>
using TEvaluationCounts = Bounded<Bounded<Bounded<T, 0, EvaluationTimePointCount>, 1, EvaluationCriterionCount>,
                                 1, EvaluationGroupCount>;

// N: interviews for which the criterion could be judged; F: those that
// fulfil it (always also counted in N).
inline TEvaluationCounts<std::int32_t> CriterionApplicableCounts{};
inline TEvaluationCounts<double> CriterionFulfilledCounts{};

void ClearEvaluationCounts();

// The values of an interview the evaluation reads, by name: an item key
// (component 0, or .n for component n).
enum class TEvaluationValue : std::uint8_t {
    VF16, KA01, KA02_5, T07, T08, F18, B09, G02, G03, F04, F06, F07, F09, F10, P02,
    Y01, Y02, Y03, Y04, M01, VS07,
    N01, N02, N03, N03_1, N04, N05, N06, N08, N09, N11, N12, N13, N14, N15, N16, N17, N18, N19,
    Count
};

// What the evaluation knows of one interview: header fields, the answers
// VF02 and T03, and the self-report (SB) and fact-checked (FB) values.
struct TEvaluationInterview {
    TEvaluationInterview()
    {
        FillAll(SB, MissingValueD);
        FillAll(FB, MissingValueD);
    }

    bool Loaded = false;
    std::int32_t InterviewNumber = -1;
    std::int32_t AmbulantNumber = -1;
    std::int32_t StationaryNumber = -1;
    std::string TherapyForm, Setting, ClientSex, Delict;
    Word AgeYears = 0;
    std::string MainTherapyForm;    // VF02
    std::string TherapyFormsSoFar;  // T03
    Bounded<double, 0, static_cast<int>(TEvaluationValue::Count) - 1> SB{}, FB{};

    double Sb(TEvaluationValue v) const { return SB[static_cast<int>(v)]; }
    double Fb(TEvaluationValue v) const { return FB[static_cast<int>(v)]; }
};

// The same from an interview read whole.
void EvaluationInterviewOf(const Befragung& record, TEvaluationInterview& out);
// Its two parts: the header fields, from the current case's header (the
// header the walk loaded), and the answers and item values, from the
// reading of the interview.
void EvaluationHeaderOfCurrentCase(TEvaluationInterview& out);
void EvaluationValuesOf(const Befragung& record, TEvaluationInterview& out);

// The pairing's readings within the evaluation run: its own readings, each
// keeping the answers and item values the walk takes of the file, which the
// walk then takes instead of reading the file again (see above).
class TEvaluationPairingReadings : public TPairingOwnReadings {
public:
    TEvaluationPairingReadings();
    ~TEvaluationPairingReadings() override;
    // The answers and item values of the file the pairing read (true), or
    // nothing (false: the walk reads the file).
    bool TakeValues(const std::string& name, TEvaluationInterview& out) const;

protected:
    void Read(const TPairingName& file, const Befragung& record) override;

private:
    struct TKept;
    std::unordered_map<std::string, TKept> kept;   // by file name
};

// The interviews of the current client read so far, by slot 0..26.
using TEvaluationSlots = Bounded<TEvaluationInterview, 0, 26>;

Byte EvaluationTimePointOf(const TEvaluationInterview& r);
Byte EvaluationTimePointOf(const Befragung& r);
// TG (true) or KG; a termination or follow-up interview is TG when one of
// the slots 0..InterviewCount read so far holds a therapy interview.
bool IsTreatmentCase(const TEvaluationInterview& r, const TEvaluationSlots& slots);
bool IsTreatmentCase(const Befragung& r);   // over Interviews

// The groups 1..22 of an interview (bit g for group g).  Sex and offence
// group are the interview's own; the age groups take the age of the
// client's first interview in slot 0 (first_interview_groups.h), which is 0
// (the groups under 22) when the folder does not hold it.
std::uint32_t EvaluationGroupsOf(const TEvaluationInterview& r, const TEvaluationSlots& slots);

// The therapy-form rule of the treatment groups 10 to 14 with letter L and
// digit D: the interview's therapy form is L, its answer to VF02 is D, its
// answer to T03 or (previousFormsSoFar, when the interview has a previous
// slot) that of the previous interview holds the option D.
struct TTherapyFormAnswers {
    const std::string& TherapyForm;
    const std::string& MainTherapyForm;    // VF02
    const std::string& TherapyFormsSoFar;  // T03
};
bool TherapyFormRuleHolds(const TTherapyFormAnswers& interview, const std::string* previousFormsSoFar,
                          const char* letter, const char* digit);
// The letters and digits of the groups 10 to 14.
struct TTherapyFormGroup {
    int Group;
    const char* Letter;
    const char* Digit;
};
inline constexpr TTherapyFormGroup TherapyFormGroups[] = {
    {10, "e", "1"}, {11, "g", "2"}, {12, "a", "3"}, {13, "f", "4"}, {14, "t", "5"},
};

void CountCriterionApplicable(int criterion, int ez, std::uint32_t groups);
void CountCriterionFulfilled(int criterion, int ez, std::uint32_t groups);

// The judgement of one criterion of an interview.
struct TCriterionJudgement {
    int Criterion = 0;
    bool Applicable = false;
    bool Fulfilled = false;   // only when applicable
};
// Every criterion of the blocks the interview passes (A, B, C, D, each in
// criterion order), applicable or not; `firstAmbulant` is the client's
// first ambulant interview number (56789 without one).  An interview passes
// at most 15 criteria.
struct TCriterionJudgements {
    std::array<TCriterionJudgement, EvaluationCriterionCount> Items{};
    std::size_t Count = 0;
    const TCriterionJudgement* begin() const { return Items.data(); }
    const TCriterionJudgement* end() const { return Items.data() + Count; }
};
TCriterionJudgements JudgeCriteria(const TEvaluationInterview& r, std::int32_t firstAmbulant);

// The whole run; false when a document could not be written (its message
// shown, nothing counted further, no report).
bool RunEvaluation(std::int32_t fileCount);
