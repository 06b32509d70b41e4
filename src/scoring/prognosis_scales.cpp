#include <algorithm>
#include <filesystem>
#include <string>

#include "casedata/casefile/case_file_pass.h"
#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/case_service.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/derive/scoring_hooks.h"
#include "casedata/model/clearing.h"
#include "casedata/model/current_case_header.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "scoring/first_interview.h"
#include "scoring/prognosis_evaluation.h"
#include "scoring/prognosis_indicators.h"

namespace {

std::int32_t IndicatorCount(std::int32_t scale) { return std::clamp<std::int32_t>(PrognosisIndicatorCounts[scale], 0, 60); }

bool firstInterviewsForCarryOverOnly = false;

// No indicator of the record counted as carried over.
void ClearCarriedOver(TPrognosisResults& p)
{
    for (std::int32_t k = 1; k <= 11; ++k) {
        p.PrognosisCarriedOverCountSB[k] = p.PrognosisCarriedOverCountFB[k] = 0;
        for (int i = 1; i <= IndicatorCount(k); ++i) p.PrognosisCarriedOverSB[k][i] = p.PrognosisCarriedOverFB[k][i] = 0;
    }
}

// What the carry-over takes of a first interview: the reading up to its
// item classes (casedata/derive/recompute.h), with its test scores and its
// help sought weighed with its psychological problems, which its prognosis
// gives, as the full reading weighs them.  As a full reading leaves it, the
// record counts nothing as carried over (its prognosis is derived by the
// caller).
void ReadFirstInterviewForCarryOver(const std::string& name, Befragung& first)
{
    CaseFileLease lease;
    if (!lease.Open(name)) {
        ClearCaseRecord(first);
        return;
    }
    ReadInterviewFile(name, &lease.File(), first, TReadingEnd::ItemClasses);
}

// Slot 0 as the record's first interview: used when it holds the record's
// client, read from the case folder when it is empty.  nullptr without one.
Befragung* FirstInterviewOf(const Befragung& record)
{
    Befragung& first = Interviews[0];
    if (&first == &record) return &first;
    if (!first.Loaded && !record.ClientNumber.empty()) {
        const std::filesystem::path file =
            FindFirstClientFile(record.ClientNumber + record.ClientSex, "0*.ani");
        if (!file.empty()) {
            TCurrentCaseHeader header;
            header.Save();
            if (firstInterviewsForCarryOverOnly) ReadFirstInterviewForCarryOver(file.filename().string(), first);
            else ReadInterviewFile(file.filename().string(), first);
            header.Restore();
        }
    }
    return zv::scoring::FirstInterviewSlotHolds(record.ClientNumber, record.ClientSex) ? &first : nullptr;
}

} // namespace

void CarryOverPrognosisIndicators(Befragung& record, const Befragung& first)
{
    TPrognosisResults& p = record.PrognosisResults;
    const TPrognosisResults& f = first.PrognosisResults;
    for (std::int32_t k = 1; k <= 11; ++k) {
        for (int i = 1; i <= IndicatorCount(k); ++i) {
            if (IsMissing(p.PrognosisIndicatorsSB[k][i]) && !IsMissing(f.PrognosisIndicatorsSB[k][i])) {
                p.PrognosisIndicatorsSB[k][i] = f.PrognosisIndicatorsSB[k][i];
                ++p.PrognosisCarriedOverCountSB[k];
                p.PrognosisCarriedOverSB[k][i] = 1;
            }
            if (IsMissing(p.PrognosisIndicatorsFB[k][i]) && !IsMissing(f.PrognosisIndicatorsFB[k][i])) {
                // The therapist's rating comes along: without it the evaluation
                // below would take a carried indicator for unrated and drop it.
                p.PrognosisIndicatorsFB[k][i] = f.PrognosisIndicatorsFB[k][i];
                p.PrognosisIndicatorFlags[k][i] = f.PrognosisIndicatorFlags[k][i];
                ++p.PrognosisCarriedOverCountFB[k];
                p.PrognosisCarriedOverFB[k][i] = 1;
            }
        }
        if (!IsMissing(p.PrognosisPresentSB[k]) || !IsMissing(p.PrognosisPresentFB[k]))
            EvaluatePrognosisScale(k, record);
    }
}

TFirstInterviewsForCarryOverOnly::TFirstInterviewsForCarryOverOnly() { firstInterviewsForCarryOverOnly = true; }
TFirstInterviewsForCarryOverOnly::~TFirstInterviewsForCarryOverOnly() { firstInterviewsForCarryOverOnly = false; }

void EvaluatePrognosisScales(Befragung& record)
{
    ClearCarriedOver(record.PrognosisResults);
    Befragung* first = FirstInterviewOf(record);
    if (first) DerivePrognosisIndicators(*first);
    if (record.InterviewNumberText == "0") return;   // a first interview only as slot 0
    DerivePrognosisIndicators(record);
    if (first && first != &record) CarryOverPrognosisIndicators(record, *first);
}

void LoadFirstInterviewOf(const Befragung& record) { FirstInterviewOf(record); }

void InstallPrognosisEvaluation()
{
    ScoringServices().EvaluatePrognosisScales = &EvaluatePrognosisScales;
    ScoringServices().LoadFirstInterview = &LoadFirstInterviewOf;
}
