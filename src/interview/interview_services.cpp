#include "interview/interview_services.h"

#include "casedata/catalogue.h"
#include "casedata/stammdaten.h"
#include "platform/ui_services.h"
#include "shell/help_table.h"

InterviewHooks& InterviewServices()
{
    static InterviewHooks hooks;
    return hooks;
}

Befragung& OpenRecord() { return Interviews[CurrentInterviewIndex]; }

bool CallWriteInterviewFile(Befragung& record)
{
    auto f = InterviewServices().WriteInterviewFile;
    return f ? f(record) : true;
}

#define ZV_FORWARD_RECORD(Name)                       \
    void Call##Name(Befragung& record)                \
    {                                                 \
        if (auto f = InterviewServices().Name) f(record); \
    }
ZV_FORWARD_RECORD(ComputeRecordCompleteness)
ZV_FORWARD_RECORD(ComputeFactCheckStats)
ZV_FORWARD_RECORD(ComputeTestCompletionMeans)
ZV_FORWARD_RECORD(ShowTestCompletionLabels)
ZV_FORWARD_RECORD(RefreshCaseStatus)
ZV_FORWARD_RECORD(DeriveDefaultAnswers)
ZV_FORWARD_RECORD(BuildItemHints)
#undef ZV_FORWARD_RECORD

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
    else CopyAnswersToWorkingTableDefault(record);
}

void CallClientGenderLetter(std::int32_t slot, std::string& letter)
{
    if (auto f = InterviewServices().ClientGenderLetter) f(slot, letter);
    else ClientGenderLetterDefault(slot, letter);
}

void CallEvaluateWorkingItem(std::int32_t topic, std::int32_t item)
{
    if (auto f = InterviewServices().EvaluateWorkingItem) f(topic, item);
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
