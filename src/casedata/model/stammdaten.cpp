/*
 * Binds the shared global table references to their heap blocks and gives a new interview record
 * its cleared values. Binding happens during static initialisation, so static initialisers in
 * other source files must not count on these references being ready. Tables whose cleared value is
 * not zero are filled in the same step that allocates them.
 */
#include "casedata/model/stammdaten.h"

#include <memory>

namespace {

// Allocates one block for the whole run.  The blocks are reached through
// global references and live until the process ends.
template <class T>
T& AllocateOnce()
{
    static_assert(sizeof(T) > 0);
    // The empty parentheses value-initialise the block, so plain numbers without an initialiser
    // start at zero instead of being indeterminate.
    return *new T();
}

template <class T, class V>
T& AllocateFilled(const V& value)
{
    T& table = AllocateOnce<T>();
    FillAll(table, value);
    return table;
}

} // namespace

// Fills only the fields whose cleared value differs from their member initialisers; Answers,
// FactRatings and the completeness counts stay empty or zero. A new table that starts as missing
// needs its own line here.
Befragung::Befragung()
{
    // The values after clearing; the derived tables start at the missing value
    // so that a fresh slot reads like a cleared one.
    FillAll(TestAnswers, 9);
    FillAll(ItemValuesSB, MissingValueD);
    FillAll(ItemClassesSB, MissingValue);
    FillAll(ItemValuesFB, MissingValueD);
    FillAll(ItemClassesFacts, MissingValue);
    FillAll(ItemClassesFB, MissingValue);
    FillAll(TestScores, MissingValueD);
    FillAll(SexualPreferenceTable, MissingValue);
    FillAll(TestScoreDifferences, MissingValueD);
    FillAll(ItemValueDiffs, MissingValueD);
    // Class differences are stored in value tables, so they take the floating-point missing value,
    // unlike the classes themselves.
    FillAll(ItemClassDiffs, MissingValueD);
    FillAll(ItemClassDiffsChecked, MissingValueD);
    FillAll(ItemDiffCodesA, MissingValue);
    FillAll(ItemDiffCodesB, MissingValue);
    FillAll(PrognosisDiffs.PrognosisDiffsSB, MissingValue);
    FillAll(PrognosisDiffs.PrognosisDiffsFB, MissingValue);
    FillAll(PrognosisDiffs.PrognosisTrendSB, MissingValue);
    FillAll(PrognosisDiffs.PrognosisTrendFB, MissingValue);

    auto& p = PrognosisResults;
    // The pointers in one list must share a type, hence a separate loop for the shares.
    // Completeness and carried-over counts are left out and stay 0.
    for (auto* t : {&p.PrognosisPresentSB, &p.PrognosisPresentFB, &p.PrognosisClassSB, &p.PrognosisClassFB,
                    &p.PrognosisClassDiffSB, &p.PrognosisClassDiffFB, &p.PrognosisMissingSB,
                    &p.PrognosisMissingFB, &p.PrognosisFlaggedCount})
        FillAll(*t, MissingValue);
    for (auto* t : {&p.PrognosisShareSB, &p.PrognosisShareFB, &p.PrognosisDiffShareSB, &p.PrognosisDiffShareFB})
        FillAll(*t, MissingValueD);
    FillAll(p.PrognosisIndicatorsSB, MissingValue);
    FillAll(p.PrognosisIndicatorsFB, MissingValue);

    FillAll(SynopsisValues, MissingValueD);
    FillAll(SynopsisDiffs, MissingValueD);
    FillAll(SynopsisDiffCodes, MissingValue);
}

// Runs the record constructor for all 27 slots; every slot starts marked.
TInterviewSlots& Interviews = AllocateOnce<TInterviewSlots>();

TItemTexts& WorkingAnswers = AllocateOnce<TItemTexts>();
TItemExtraTexts& WorkingExtraFields = AllocateOnce<TItemExtraTexts>();
TFactRating& WorkingFactRatings = AllocateOnce<TFactRating>();
TItemTexts& WorkingFactValues = AllocateOnce<TItemTexts>();
TItemExtraTexts& WorkingFactExtraFields = AllocateOnce<TItemExtraTexts>();
// 0 is a real answer in this cube, so untouched cells must hold 9, open.
TTestAnswerCube& WorkingTestAnswers = AllocateFilled<TTestAnswerCube>(9);

TItemValueTable& WorkingItemValuesSB = AllocateFilled<TItemValueTable>(MissingValueD);
TItemClassTable& WorkingItemClasses = AllocateFilled<TItemClassTable>(MissingValue);
TItemClassTable& WorkingItemClassesFacts = AllocateFilled<TItemClassTable>(MissingValue);
TItemClassTable& WorkingItemClassesChecked = AllocateFilled<TItemClassTable>(MissingValue);
TItemValueTableFrom1& WorkingItemValuesFB = AllocateFilled<TItemValueTableFrom1>(MissingValueD);
TItemHintTable& WorkingItemHints = AllocateOnce<TItemHintTable>();

TTherapyPlan& TherapyPlan = AllocateOnce<TTherapyPlan>();
TAppointmentProtocolTable& AppointmentProtocols = AllocateOnce<TAppointmentProtocolTable>();
TTherapyPlan& ScannedTherapyPlan = AllocateOnce<TTherapyPlan>();
TAppointmentProtocolTable& ScannedAppointmentProtocols = AllocateOnce<TAppointmentProtocolTable>();

void CopyInterviewRecord(Befragung& target, const Befragung& source)
{
    // The assignment also takes over Loaded, FileName and FileReading, so the target refers to the
    // source's case file afterwards.
    if (&target != &source) target = source;
}
