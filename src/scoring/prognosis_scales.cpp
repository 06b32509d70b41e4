#include <algorithm>
#include <filesystem>
#include <string>

#include "casedata/casefile/case_file_pass.h"
#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/case_service.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/derive/scoring_hooks.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "scoring/first_interview.h"
#include "scoring/prognosis_evaluation.h"
#include "scoring/prognosis_indicators.h"

namespace {

std::int32_t IndicatorCount(std::int32_t scale) { return std::clamp<std::int32_t>(PrognosisIndicatorCounts[scale], 0, 60); }

// The header globals of the current case that a read of a case file
// overwrites.
struct CurrentHeader {
    std::string fileName, surname, firstName, birthDate, deathText, birthPlace, ageText, address, phone, eMail;
    std::string clientSex, clientGenderQualifier, therapistSex, therapistGenderQualifier, clientNumber;
    std::string interviewNumberText, ambulantNumberText, stationaryNumberText, therapyForm, setting;
    std::string interviewDate, therapist, delict, placeCode, placeName, preliminaryTalksText;
    std::int32_t interviewNumber = 0, ambulantNumber = 0, stationaryNumber = 0, preliminaryTalks = 0,
                 caseConferences = 0;
    Word interviewYear = 0, interviewMonth = 0, interviewDay = 0, birthYear = 0, ageMonths = 0, deathYear = 0,
         ageYears = 0;
    Single interviewDateDecimal = 0, ageDecimal = 0;
    Byte clientNumberLength = 0;
    Bounded<std::string, 1, 2> headerLines{};
    bool inYearStatistics = false;
    Bounded<std::int32_t, 1, 9> relapseCriteria{};
    std::string clientFilePrefix;

    // Copies between the globals and the snapshot, in one list.
    template <class Copy>
    void Each(Copy copy)
    {
        copy(fileName, CurrentFileName), copy(surname, CurrentSurname), copy(firstName, CurrentFirstName);
        copy(birthDate, CurrentBirthDate), copy(deathText, CurrentDeathText), copy(birthPlace, CurrentBirthPlace);
        copy(ageText, CurrentAgeText), copy(address, CurrentAddress), copy(phone, CurrentPhone);
        copy(eMail, CurrentEMail), copy(clientSex, CurrentClientSex);
        copy(clientGenderQualifier, CurrentClientGenderQualifier), copy(therapistSex, CurrentTherapistSex);
        copy(therapistGenderQualifier, CurrentTherapistGenderQualifier), copy(clientNumber, CurrentClientNumber);
        copy(interviewNumberText, CurrentInterviewNumberText), copy(ambulantNumberText, CurrentAmbulantNumberText);
        copy(stationaryNumberText, CurrentStationaryNumberText), copy(therapyForm, CurrentTherapyForm);
        copy(setting, CurrentSetting), copy(interviewDate, CurrentInterviewDate), copy(therapist, CurrentTherapist);
        copy(delict, CurrentDelict), copy(placeCode, CurrentPlaceCode), copy(placeName, CurrentPlaceName);
        copy(preliminaryTalksText, CurrentPreliminaryTalksText), copy(interviewNumber, CurrentInterviewNumber);
        copy(ambulantNumber, CurrentAmbulantNumber), copy(stationaryNumber, CurrentStationaryNumber);
        copy(preliminaryTalks, CurrentPreliminaryTalks), copy(caseConferences, CurrentCaseConferences);
        copy(interviewYear, CurrentInterviewYear), copy(interviewMonth, CurrentInterviewMonth);
        copy(interviewDay, CurrentInterviewDay), copy(birthYear, CurrentBirthYear), copy(ageMonths, CurrentAgeMonths);
        copy(deathYear, CurrentDeathYear), copy(ageYears, CurrentAgeYears);
        copy(interviewDateDecimal, CurrentInterviewDateDecimal), copy(ageDecimal, CurrentAgeDecimal);
        copy(clientNumberLength, CurrentClientNumberLength), copy(headerLines, CurrentHeaderLines);
        copy(inYearStatistics, CurrentInYearStatistics), copy(relapseCriteria, CurrentRelapseCriteria);
        copy(clientFilePrefix, ClientFilePrefix);
    }
    void Save()
    {
        Each([](auto& mine, const auto& global) { mine = global; });
    }
    void Restore()
    {
        Each([](const auto& mine, auto& global) { global = mine; });
    }
};

bool firstInterviewsForCarryOverOnly = false;

// No indicator of the record counted as carried over.
void ClearCarriedOver(TPrognosisResults& p)
{
    for (std::int32_t k = 1; k <= 11; ++k) {
        p.PrognosisCarriedOverCountSB[k] = p.PrognosisCarriedOverCountFB[k] = 0;
        for (int i = 1; i <= IndicatorCount(k); ++i) p.PrognosisCarriedOverSB[k][i] = p.PrognosisCarriedOverFB[k][i] = 0;
    }
}

// What the carry-over takes of a first interview: the reading with its item
// values and its test scores, and its help sought weighed with its
// psychological problems, which its prognosis gives, as the full reading
// weighs them.  As a full reading leaves it, the record counts nothing as
// carried over (its prognosis is derived by the caller).
void ReadFirstInterviewForCarryOver(const std::string& name, Befragung& first)
{
    CaseFileLease lease;
    if (!lease.Open(name)) {
        ClearCaseRecord(first);
        return;
    }
    ReadInterviewItemValues(name, lease.File(), first);
    const ScoringHooks& scoring = ScoringServices();
    if (scoring.ScoreTests) scoring.ScoreTests(first);
    if (scoring.EvaluateItemsWithProblemCount) {
        DerivePrognosisIndicators(first);
        scoring.EvaluateItemsWithProblemCount(first);
    }
    ClearCarriedOver(first.PrognosisResults);
}

// Slot 0 as the record's first interview: used when it holds the record's
// client, read from the case folder when it is empty.  nullptr without one.
Befragung* FirstInterviewOf(const Befragung& record)
{
    Befragung& first = Interviews[0];
    if (&first == &record) return &first;
    if (!first.Loaded && !record.ClientNumber.empty()) {
        const std::filesystem::path file =
            FindFirstCaseFile(LiteralMask(record.ClientNumber + record.ClientSex) + "0*.ani");
        if (!file.empty()) {
            CurrentHeader header;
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
