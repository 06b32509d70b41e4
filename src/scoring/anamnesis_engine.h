// The engine behind the four anamnesis evaluations (anamnesis_evaluation.h).
//
// An evaluation reads the answer texts of one interview (a record or the
// working tables of the current case), writes values and classes into the
// matching output tables and runs its steps in a fixed order.  What the
// evaluations do differently is spelt out once, as the switches of
// EvaluationSwitches, chosen by the kind of evaluation.
#pragma once

#include <cstdint>
#include <string>

#include "casedata/model/types.h"

struct Befragung;

namespace zv::scoring {

enum class EvaluationKind {
    Record,             // an interview record, with tallies and quotients
    WorkingAnamnesis,   // the working tables, with tallies and quotients
    AllWorkingItems,    // the working tables, values and classes only
    SingleWorkingItem,  // one item of the working tables
};

enum class PlanSource { None, Record, Scanned };
enum class HintSource { None, Record, Working };

struct EvaluationSwitches {
    bool messageOnBadNumber = false;       // a non-numeric answer is reported
    bool derivedAnswers = false;           // follow-up answers and case conferences
    bool offenderBlanking = false;         // topics 8-10 dropped without the offender option
    PlanSource plan = PlanSource::None;    // therapy-plan numbers of a first interview
    HintSource hints = HintSource::None;   // catalogue reset and case-adapted keys
    bool workingSubstanceClass = false;    // S08.c2 from the classes of S01..S07
    bool fundsF02F03FactSide = false;      // F02/F03 c2 also on the therapist side
    bool recodeB01 = false;
    bool copyKv01ToC3 = false;
    bool dropWishRatingsAbove3 = false;    // W01..W29
    bool dropTherapistRatingsAbove3 = false;  // VF17..VF45
    bool blankMsiNotes = false;
    bool childrenWishedRule = false;       // E02 "ja": the number wished becomes the value
    bool leisureHoursSum = false;          // Z11.c2 sums the hours entered, not the hours a month
    bool offenceBlankingKeepsValue = false;   // KA01 "no charge" keeps c0 of the blanked items
    bool releaseYearsInValue = false;      // KE01: years since release in c0 instead of c5
    bool tallies = false;                  // topic tallies and quotients
    bool factTalliesIncludeTopic8 = false; // whole-anamnesis fact tallies
    bool therapistView = false;            // the combined therapist-view classes
    bool caseDescriptors = false;          // topic 0 items 1..18
    bool victimAgeTexts = true;            // KA07's empty age supplements take the answer's text
};

EvaluationSwitches SwitchesFor(EvaluationKind kind);

// The header fields an evaluation reads, taken from the record or from the
// current-case globals.
struct EvaluationHeader {
    std::string therapyForm, setting, delict, clientSex, therapistSex;
    std::string interviewNumberText;
    std::string messagePrefix;             // client number, sex letter and interview code
    Word ageYears = MissingValue;
    Single ageDecimal = static_cast<Single>(MissingValue);
    std::int32_t preliminaryTalks = MissingValue;
    Word interviewYear = MissingValue, interviewMonth = MissingValue, interviewDay = MissingValue;
};

struct EvaluationTables {
    TItemTexts* answers = nullptr;
    TItemExtraTexts* extras = nullptr;
    TFactRating* ratings = nullptr;
    TItemTexts* factValues = nullptr;
    TItemExtraTexts* factExtras = nullptr;
    TItemValueTable* valuesSB = nullptr;
    TItemValueTable* valuesFB = nullptr;            // a record's: topics and items from 0
    TItemValueTableFrom1* workingValuesFB = nullptr; // the working table: from 1
    TItemClassTable* classesSB = nullptr;
    TItemClassTable* classesFacts = nullptr;
    TItemClassTable* classesFB = nullptr;
};

class AnamnesisEvaluation;

// One side of an item's texts and values: the self-report (answers,
// supplements, SB values) or the therapist view (fact values, fact
// supplements, FB values).
struct Side {
    AnamnesisEvaluation* ev = nullptr;
    bool facts = false;

    const std::string& Answer(int topic, int item) const;
    const std::string& Extra(int topic, int item, int k) const;
    double& V(int topic, int item, int component) const;
};

class AnamnesisEvaluation {
public:
    AnamnesisEvaluation(EvaluationKind kind, const EvaluationTables& tables, EvaluationHeader header,
                        Befragung* record);

    // Every step of the evaluation kind, in order.
    void Run();
    // The single-item evaluation of (topic, item).
    void RunSingle(int topic, int item);
    // Only the texts that Run fills from other texts, as a run leaves them:
    // the derived follow-up answers, the fact values of consistent items, the
    // victim-age supplements.  A run that follows changes none of them.
    void CompleteAnswers();

    // After a run, when the keys of one topic changed: the classes of its
    // items on every side and the tallies again, from the values as they
    // stand.
    void ClassifyTopicAgain(int topic);

    EvaluationKind Kind() const { return kind_; }
    const EvaluationSwitches& Switches() const { return switches_; }
    const EvaluationHeader& Header() const { return header_; }
    Befragung* Record() const { return record_; }
    bool SingleItem() const { return kind_ == EvaluationKind::SingleWorkingItem; }

    Side SelfSide() { return Side{this, false}; }
    Side FactSide() { return Side{this, true}; }

    double& SB(int t, int i, int c) { return (*tables_.valuesSB)[t][i][c]; }
    double& FB(int t, int i, int c)
    {
        return tables_.valuesFB ? (*tables_.valuesFB)[t][i][c] : (*tables_.workingValuesFB)[t][i][c];
    }
    const EvaluationTables& Tables() const { return tables_; }

    // The steps, public so that tests can run them on their own keys.
    void ResetItem(int topic, int item);          // values and classes of one item
    void ResetAll();
    void TakeOverConsistentFacts(int topic, int item);
    void CountCaseConferences();
    void FillVictimAgeSupplements();
    void ComputeNumericValues(int topic, int item);
    void ComputeMultipleChoiceValue(int topic, int item);
    void RunItemRules(int onlyTopic, int onlyItem);   // 0, 0: every rule
    void BlankOffenderTopics();
    void ReadTherapyPlanNumbers();
    void AdaptKeysToCase();
    // The class steps (the SB classes with tallies when switched on, the
    // fact classes, the therapist view); with a topic, only its items and
    // tally, and the whole anamnesis's tally.
    void ClassifySelfReport(int onlyTopic = 0);
    void ClassifyFacts(int onlyTopic = 0);
    void CombineTherapistView(int onlyTopic = 0);
    void SetCaseDescriptors();

    // Class of one value against the current scoring keys; MissingValue when
    // the value is missing or the component has no key.
    static std::int32_t ClassOf(int topic, int item, int component, double value);
    // round((resources - deficits) * 100 / classed) + 100; MissingValue for 0 classed.
    static std::int32_t QuotientOf(std::int32_t classed, std::int32_t deficits, std::int32_t resources);

private:
    void ClassifyItem(TItemClassTable& classes, int topic, int item, bool facts, Bounded<std::int32_t, 0, 2>* tally);
    const std::string& MessagePrefix() const { return header_.messagePrefix; }

    EvaluationKind kind_;
    EvaluationSwitches switches_;
    EvaluationTables tables_;
    EvaluationHeader header_;
    Befragung* record_;
};

// The rules read and write the sides item by item: inline, so that a rule
// compiles to the table access itself.
inline const std::string& Side::Answer(int topic, int item) const
{
    const EvaluationTables& t = ev->Tables();
    return facts ? (*t.factValues)[topic][item] : (*t.answers)[topic][item];
}

inline const std::string& Side::Extra(int topic, int item, int k) const
{
    const EvaluationTables& t = ev->Tables();
    return facts ? (*t.factExtras)[topic][item][k] : (*t.extras)[topic][item][k];
}

inline double& Side::V(int topic, int item, int component) const
{
    return facts ? ev->FB(topic, item, component) : ev->SB(topic, item, component);
}

// Answered: the text is neither empty nor "56789".
inline bool IsAnswered(const std::string& text) { return !text.empty() && text != MissingValueText; }

} // namespace zv::scoring
