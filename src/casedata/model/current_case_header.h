// The header globals of the current case held aside: a step that must put
// other values into them for a while (the read of another interview's file,
// a check of typed master data) takes them back afterwards as they were.
#pragma once

#include <cstdint>
#include <string>

#include "casedata/model/bounded.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/types.h"

// A snapshot by value: the texts and tables are copies, so later changes to the globals do not
// reach it. A new object holds empty texts and zeros, which are not the cleared values of the
// globals (a cleared death year is MissingValue, for instance). Save must therefore run before
// Restore, or the zeros land in the current case.
struct TCurrentCaseHeader {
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
    // Header lines and relapse criteria are copied as whole tables, so Each needs one entry for
    // each table and no loop.
    Bounded<std::string, 1, 2> headerLines{};
    bool inYearStatistics = false;
    Bounded<std::int32_t, 1, 9> relapseCriteria{};
    std::string clientFilePrefix;

    // Copies between the globals and the snapshot, in one list.
    template <class Copy>
    void Each(Copy copy)
    {
        // Each pair names the member first and its global second. Save and Restore both rely on
        // that order, and a swapped pair would still compile while copying the wrong way. A new
        // header global needs a member and a pair here; without the pair it is neither saved nor
        // put back.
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
    // A second Save overwrites the first, so one object holds one state; nested steps need an
    // object each.
    void Save()
    {
        Each([](auto& mine, const auto& global) { mine = global; });
    }
    // There is no destructor that does this: the caller has to reach Restore on every way out,
    // early returns included. The snapshot stays intact and can be restored again.
    void Restore()
    {
        Each([](const auto& mine, auto& global) { global = mine; });
    }
};
