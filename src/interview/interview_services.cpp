#include "interview/interview_services.h"

#include "casedata/catalogue.h"
#include "casedata/stammdaten.h"
#include "platform/ui_services.h"
#include "shell/help_table.h"

// The case-file writer, the statistics and the recompute pipeline of the
// case data; while a build lacks them the fallbacks below stand in.
#if __has_include("casedata/casefile_writer.h")
#define ZV_HAVE_CASE_FILES 1
#include "casedata/casefile_writer.h"
#include "casedata/clearing.h"
#include "casedata/client_scan.h"
#include "casedata/completeness.h"
#include "casedata/fact_check_stats.h"
#include "casedata/recompute.h"
#include "casedata/scoring_hooks.h"
#else
#define ZV_HAVE_CASE_FILES 0
#endif
#if __has_include("scoring/item_hints.h") && __has_include("scoring/anamnesis_evaluation.h")
#define ZV_HAVE_ITEM_EVALUATION 1
#include "scoring/anamnesis_evaluation.h"
#include "scoring/item_hints.h"
#else
#define ZV_HAVE_ITEM_EVALUATION 0
#endif

InterviewHooks& InterviewServices()
{
    static InterviewHooks hooks;
    return hooks;
}

Befragung& OpenRecord() { return Interviews[CurrentInterviewIndex]; }

bool CallWriteInterviewFile(Befragung& record)
{
    if (auto f = InterviewServices().WriteInterviewFile) return f(record);
#if ZV_HAVE_CASE_FILES
    return WriteInterviewFile(record);
#else
    return true;
#endif
}

void CallComputeRecordCompleteness(Befragung& record)
{
    if (auto f = InterviewServices().ComputeRecordCompleteness) f(record);
#if ZV_HAVE_CASE_FILES
    else ComputeRecordCompleteness(record);
#endif
}

void CallComputeFactCheckStats(Befragung& record)
{
    if (auto f = InterviewServices().ComputeFactCheckStats) f(record);
#if ZV_HAVE_CASE_FILES
    else ComputeFactCheckStats(record);
#endif
}

void CallDeriveDefaultAnswers(Befragung& record)
{
    if (auto f = InterviewServices().DeriveDefaultAnswers) f(record);
#if ZV_HAVE_CASE_FILES
    else DeriveDefaultAnswers(record);
#endif
}

// Without the case window the record is still recomputed.
void CallRefreshCaseStatus(Befragung& record)
{
    if (auto f = InterviewServices().RefreshCaseStatus) f(record);
#if ZV_HAVE_CASE_FILES
    else RecomputeInterviewScores(record);
#endif
}

#define ZV_FORWARD_RECORD(Name)                           \
    void Call##Name(Befragung& record)                    \
    {                                                     \
        if (auto f = InterviewServices().Name) f(record); \
    }
ZV_FORWARD_RECORD(ComputeTestCompletionMeans)
ZV_FORWARD_RECORD(ShowTestCompletionLabels)
#undef ZV_FORWARD_RECORD

void CallBuildItemHints(Befragung& record)
{
    if (auto f = InterviewServices().BuildItemHints) f(record);
#if ZV_HAVE_ITEM_EVALUATION
    else BuildItemHints(record);
#endif
}

void CallSelectFactCheckItems()
{
    if (auto f = InterviewServices().SelectFactCheckItems) f();
}

bool CallFactCheckCriminalityTicked()
{
    auto f = InterviewServices().FactCheckCriminalityTicked;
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
#if ZV_HAVE_CASE_FILES
    else CopyAnswersToWorkingTable(record);
#else
    else CopyAnswersToWorkingTableDefault(record);
#endif
}

void CallClientGenderLetter(std::int32_t slot, std::string& letter)
{
    if (auto f = InterviewServices().ClientGenderLetter) f(slot, letter);
#if ZV_HAVE_CASE_FILES
    else ClientGenderLetter(slot, letter);
#else
    else ClientGenderLetterDefault(slot, letter);
#endif
}

void CallEvaluateWorkingItem(std::int32_t topic, std::int32_t item)
{
    if (auto f = InterviewServices().EvaluateWorkingItem) f(topic, item);
#if ZV_HAVE_ITEM_EVALUATION
    else EvaluateWorkingItem(topic, item);
#elif ZV_HAVE_CASE_FILES
    else if (auto g = ScoringServices().EvaluateWorkingItem) g(topic, item);
#endif
}

void CallShowHelpEntry(std::int32_t topic, std::int32_t entry)
{
    if (auto f = InterviewServices().ShowHelpEntry) f(topic, entry);
    else zv::ShowMessage(HelpTable[topic][entry]);
}

void ApplyShortFormSelectionDefault()
{
    if (!ShortFormFlag) return;
    for (std::int32_t t = 1; t <= 30; ++t) {
        if (!TopicSelected[t]) continue;
        for (std::int32_t i = 1; i <= 60; ++i)
            if (!ShortFormSelection[t][i]) ItemSelected[t][i] = 0;
    }
}

void CopyAnswersToWorkingTableDefault(const Befragung& record)
{
    WorkingAnswers = record.Answers;
    WorkingExtraFields = record.ExtraFields;
    WorkingFactRatings = record.FactRatings;
    WorkingFactValues = record.FactValues;
    WorkingFactExtraFields = record.FactExtraFields;
}

void ClientGenderLetterDefault(std::int32_t slot, std::string& letter)
{
    const Befragung& r = Interviews[slot];
    letter = "m";
    if (r.ClientSex == "w") letter = "w";
    if (r.ClientSex == "d") letter = "d";
    if (r.ClientGenderQualifier == "n") letter = "d";
    if (r.ClientSex == "m" && r.ClientGenderQualifier == "t") letter = "w";
}
