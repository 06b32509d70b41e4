/*
 * Binds the one evaluation engine to its two sources of data: an interview record or the global
 * working tables of the current case. Each entry point gathers table pointers and a copied header,
 * builds a temporary engine of the fitting kind and runs a single operation on it, so results land
 * directly in the tables pointed to and nothing is kept between calls. The record entry points add
 * steps of their own around the engine. The installer hands part of these functions to the
 * recompute pipeline as hooks.
 */
#include "scoring/anamnesis_evaluation.h"

#include "casedata/derive/scoring_hooks.h"
#include "casedata/model/evaluation_tables.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "scoring/anamnesis_engine.h"
#include "scoring/appointment_attendance.h"
#include "scoring/item_hints.h"
#include "scoring/mental_problem_flags.h"
#include "scoring/prognosis_indicators.h"

namespace {

using zv::scoring::AnamnesisEvaluation;
using zv::scoring::EvaluationHeader;
using zv::scoring::EvaluationKind;
using zv::scoring::EvaluationTables;

// Collects pointers into the record, not copies, so the record must outlive the engine.
// workingValuesFB stays null; FB() then goes through valuesFB.
EvaluationTables RecordTables(Befragung& r)
{
    EvaluationTables t;
    t.answers = &r.Answers;
    t.extras = &r.ExtraFields;
    t.ratings = &r.FactRatings;
    t.factValues = &r.FactValues;
    t.factExtras = &r.FactExtraFields;
    t.valuesSB = &r.ItemValuesSB;
    t.valuesFB = &r.ItemValuesFB;
    t.classesSB = &r.ItemClassesSB;
    t.classesFacts = &r.ItemClassesFacts;
    t.classesFB = &r.ItemClassesFB;
    return t;
}

EvaluationHeader RecordHeader(const Befragung& r)
{
    EvaluationHeader h;
    h.therapyForm = r.TherapyForm;
    h.setting = r.Setting;
    h.delict = r.Delict;
    h.clientSex = r.ClientSex;
    h.therapistSex = r.TherapistSex;
    h.interviewNumberText = r.InterviewNumberText;
    // Joined without separators: number "0042", sex "m" and interview "1" give "0042m1".
    h.messagePrefix = r.ClientNumber + r.ClientSex + r.InterviewNumberText;
    h.ageYears = r.AgeYears;
    h.ageDecimal = r.AgeDecimal;
    h.preliminaryTalks = r.PreliminaryTalks;
    h.interviewYear = r.InterviewYear;
    h.interviewMonth = r.InterviewMonth;
    h.interviewDay = r.InterviewDay;
    return h;
}

// Counterpart of RecordTables: here valuesFB stays null, which makes FB() use the working table.
// That table starts at 1, so index 0 must not be passed to FB() for these kinds.
EvaluationTables WorkingTables()
{
    EvaluationTables t;
    t.answers = &WorkingAnswers;
    t.extras = &WorkingExtraFields;
    t.ratings = &WorkingFactRatings;
    t.factValues = &WorkingFactValues;
    t.factExtras = &WorkingFactExtraFields;
    t.valuesSB = &WorkingItemValuesSB;
    t.workingValuesFB = &WorkingItemValuesFB;
    t.classesSB = &WorkingItemClasses;
    t.classesFacts = &WorkingItemClassesFacts;
    t.classesFB = &WorkingItemClassesChecked;
    return t;
}

// A snapshot of the globals at the time of the call; a change to them during a run does not reach
// the header.
EvaluationHeader CurrentHeader()
{
    EvaluationHeader h;
    h.therapyForm = CurrentTherapyForm;
    h.setting = CurrentSetting;
    h.delict = CurrentDelict;
    h.clientSex = CurrentClientSex;
    h.therapistSex = CurrentTherapistSex;
    h.interviewNumberText = CurrentInterviewNumberText;
    h.messagePrefix = CurrentClientNumber + CurrentClientSex + CurrentInterviewNumberText;
    h.ageYears = CurrentAgeYears;
    h.ageDecimal = CurrentAgeDecimal;
    h.preliminaryTalks = CurrentPreliminaryTalks;
    h.interviewYear = CurrentInterviewYear;
    h.interviewMonth = CurrentInterviewMonth;
    h.interviewDay = CurrentInterviewDay;
    return h;
}

constexpr int kHelpSoughtTopic = 7;   // Y

} // namespace

// The Good-Lives-Model scales that the prognosis keeps in the values of W31
// are derived after the evaluation: they stay as they stand, and the
// evaluation runs without them as it does in a recompute.
void EvaluateAnamnesisItems(Befragung& record)
{
    AnamnesisEvaluation(EvaluationKind::Record, RecordTables(record), RecordHeader(record), &record).Run();
    zv::scoring::PutGoodLivesScalesBackOnW31(record);
}

// Of the evaluation only the hints and keys of the help sought depend on the
// count, and only its classes and the tallies on those keys.
bool EvaluateItemsWithProblemCount(Befragung& record)
{
    if (!WeighProblemCountInHelpSought(record, CountMentalProblems(record))) return false;
    // Works from the values as they stand, so the record must have been through
    // EvaluateAnamnesisItems before.
    AnamnesisEvaluation(EvaluationKind::Record, RecordTables(record), RecordHeader(record), &record)
        .ClassifyTopicAgain(kHelpSoughtTopic);
    return true;
}

void CompleteDerivedAnswers(Befragung& record)
{
    AnamnesisEvaluation(EvaluationKind::Record, RecordTables(record), RecordHeader(record), &record).CompleteAnswers();
    // The termination answers are filled outside the engine, after its own derived texts.
    FillTerminationAnswers(record);
}

void EvaluateWorkingAnamnesis()
{
    // Without a record, Record() returns null, and an engine step that uses it has to allow for
    // that in the working kinds.
    AnamnesisEvaluation(EvaluationKind::WorkingAnamnesis, WorkingTables(), CurrentHeader(), nullptr).Run();
}

void EvaluateWorkingItem(std::int32_t topic, std::int32_t item)
{
    // Keeps the indices inside the working tables: (0, 5) and (31, 1) return without touching
    // anything, (30, 60) is still evaluated.
    if (topic < 1 || topic > 30 || item < 1 || item > 60) return;
    AnamnesisEvaluation(EvaluationKind::SingleWorkingItem, WorkingTables(), CurrentHeader(), nullptr)
        .RunSingle(topic, item);
}

void EvaluateAllWorkingItems()
{
    AnamnesisEvaluation(EvaluationKind::AllWorkingItems, WorkingTables(), CurrentHeader(), nullptr).Run();
}

void InstallAnamnesisEvaluation()
{
    ScoringHooks& hooks = ScoringServices();
    // Until these assignments have run, the pipeline does not reach the functions here through the
    // hooks.
    hooks.EvaluateAnamnesisItems = &EvaluateAnamnesisItems;
    hooks.EvaluateItemsWithProblemCount = &EvaluateItemsWithProblemCount;
    hooks.CompleteDerivedAnswers = &CompleteDerivedAnswers;
    hooks.EvaluateWorkingItem = &EvaluateWorkingItem;
    hooks.CountAppointmentAttendance = &CountAppointmentAttendance;
}
