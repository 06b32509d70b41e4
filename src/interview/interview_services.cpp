/*
 * Passes the interview's calls on to function pointers held in one shared table, or to a fallback
 * where a pointer is null. The pointer is read anew at every call, so installing or clearing an
 * entry takes effect with the next call. Most wrappers fall back to a routine of the case data or
 * scoring; a few do nothing or return a fixed result.
 */
#include "interview/interview_services.h"

#include "casedata/casefile/casefile_writer.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/case_tables.h"
#include "casedata/derive/completeness.h"
#include "casedata/derive/scoring_hooks.h"
#include "casedata/derive/fact_check_stats.h"
#include "casedata/derive/recompute.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/run_state.h"
#include "help/help_table.h"
#include "platform/ui_services.h"
#include "scoring/anamnesis_evaluation.h"
#include "scoring/item_hints.h"

InterviewHooks& InterviewServices()
{
    // Built on the first call and returned by reference, so callers install entries by assigning
    // to it, and can save and restore the table by copying it.
    static InterviewHooks hooks;
    return hooks;
}

// Does no range check: CurrentInterviewIndex must name a slot, so callers test ClientIsOpen()
// first.
Befragung& OpenRecord() { return Interviews[CurrentInterviewIndex]; }

bool CallWriteInterviewFile(Befragung& record)
{
    if (auto f = InterviewServices().WriteInterviewFile) return f(record);
    return WriteInterviewFile(record);
}

void CallComputeRecordCompleteness(Befragung& record)
{
    if (auto f = InterviewServices().ComputeRecordCompleteness) f(record);
    else ComputeRecordCompleteness(record);
}

void CallComputeFactCheckStats(Befragung& record)
{
    if (auto f = InterviewServices().ComputeFactCheckStats) f(record);
    else ComputeFactCheckStats(record);
}

void CallDeriveDefaultAnswers(Befragung& record)
{
    if (auto f = InterviewServices().DeriveDefaultAnswers) f(record);
    else DeriveDefaultAnswers(record);
}

// Without the case window the record is still recomputed.
void CallRefreshCaseStatus(Befragung& record)
{
    if (auto f = InterviewServices().RefreshCaseStatus) f(record);
    else RecomputeInterviewScores(record);
}

void CallComputeTestCompletionMeans(Befragung& record)
{
    // There is no fallback here: with an empty entry the record stays untouched.
    if (auto f = InterviewServices().ComputeTestCompletionMeans) f(record);
}

void CallShowTestCompletionLabels(Befragung& record)
{
    if (auto f = InterviewServices().ShowTestCompletionLabels) f(record);
}

void CallBuildItemHints(Befragung& record)
{
    if (auto f = InterviewServices().BuildItemHints) f(record);
    else BuildItemHints(record);
}

void CallSelectFactCheckItems()
{
    if (auto f = InterviewServices().SelectFactCheckItems) f();
}

bool CallFactCheckCriminalityTicked()
{
    auto f = InterviewServices().FactCheckCriminalityTicked;
    // An empty entry counts as a box that is not ticked.
    return f ? f() : false;
}

void CallApplyShortFormSelection()
{
    if (auto f = InterviewServices().ApplyShortFormSelection) f();
    else ApplyShortFormSelectionDefault();
}

void CallCopyAnswersToWorkingTable(const Befragung& record)
{
    if (auto f = InterviewServices().CopyAnswersToWorkingTable) f(record);
    else CopyAnswersToWorkingTable(record);
}

void CallClientGenderLetter(std::int32_t slot, std::string& letter)
{
    if (auto f = InterviewServices().ClientGenderLetter) f(slot, letter);
    else ClientGenderLetter(slot, letter);
}

void CallEvaluateWorkingItem(std::int32_t topic, std::int32_t item)
{
    // The entry comes from the scoring table, so replacing InterviewServices() as a whole leaves
    // it as it was.
    if (auto f = ScoringServices().EvaluateWorkingItem) f(topic, item);
    else EvaluateWorkingItem(topic, item);
}

void CallShowHelpEntry(std::int32_t topic, std::int32_t entry)
{
    if (auto f = InterviewServices().ShowHelpEntry) f(topic, entry);
    else zv::ShowMessage(HelpTable[topic][entry]);
}

void CallCollectRelapseHints(std::int32_t slot)
{
    // The fallback ignores the slot and overwrites whatever hint text was there before.
    if (auto f = InterviewServices().CollectRelapseHints) f(slot);
    else RelapseHintText = "k.A.";
}

// Only narrows the selection: an item already at 0 is never switched on. If topic 2 is selected
// and ShortFormSelection[2][5] is 0, ItemSelected[2][5] becomes 0; if topic 2 is not selected, its
// items keep their values.
void ApplyShortFormSelectionDefault()
{
    if (!ShortFormFlag) return;
    for (std::int32_t t = 1; t <= 30; ++t) {
        if (!TopicSelected[t]) continue;
        for (std::int32_t i = 1; i <= 60; ++i)
            if (!ShortFormSelection[t][i]) ItemSelected[t][i] = 0;
    }
}
