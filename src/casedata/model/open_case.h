// The open case: the header globals of the current case, today's date, the
// working answer tables the forms edit and their working statistics.  The
// case file of the current case is written from these.
#pragma once

#include <cstdint>
#include <string>

#include "casedata/model/bounded.h"
#include "casedata/model/types.h"

inline std::string CurrentFileName;
inline std::string CurrentSurname;
inline std::string CurrentFirstName;
inline std::string CurrentBirthDate;
inline std::string CurrentDeathText;
inline std::string CurrentBirthPlace;
inline std::string CurrentAgeText;
inline std::string CurrentAddress;
inline std::string CurrentPhone;
inline std::string CurrentEMail;
inline std::string CurrentClientSex;
inline std::string CurrentClientGenderQualifier;
inline std::string CurrentTherapistSex;
inline std::string CurrentTherapistGenderQualifier;
inline std::string CurrentClientNumber;
inline std::string CurrentInterviewNumberText;
inline std::string CurrentAmbulantNumberText;
inline std::string CurrentStationaryNumberText;
inline std::int32_t CurrentInterviewNumber = -1;
inline std::int32_t CurrentAmbulantNumber = -1;
inline std::int32_t CurrentStationaryNumber = -1;
inline std::string CurrentTherapyForm;
inline std::string CurrentSetting;
inline std::string CurrentInterviewDate;
inline std::string CurrentTherapist;
inline Word CurrentInterviewYear = MissingValue;
inline Word CurrentInterviewMonth = MissingValue;
inline Word CurrentInterviewDay = MissingValue;
inline Single CurrentInterviewDateDecimal = static_cast<Single>(MissingValue);
inline Word CurrentBirthYear = 0;
inline Word CurrentAgeMonths = 0;
inline Word CurrentDeathYear = MissingValue;
inline Word CurrentAgeYears = 0;
inline Single CurrentAgeDecimal = 0.0f;
inline Byte CurrentClientNumberLength = 0;
inline Bounded<std::string, 1, 2> CurrentHeaderLines{};
inline bool CurrentInYearStatistics = false;
inline std::string CurrentDelict;
inline std::string CurrentPlaceCode;
inline std::string CurrentPlaceName;
inline std::string CurrentPreliminaryTalksText;
inline std::int32_t CurrentPreliminaryTalks = 0;
inline std::int32_t CurrentCaseConferences = MissingValue;
inline Bounded<std::int32_t, 1, 9> CurrentRelapseCriteria{};

// Today's date, set by the catalogue initialiser from the clock.
inline std::string TodayText;        // dd.mm.yyyy
inline Word TodayMonth = 0;
inline Word TodayYear = 0;

// Working tables: the interview form and the test presentation edit these,
// and the case file of the current case is written from them.
extern TItemTexts& WorkingAnswers;
extern TItemExtraTexts& WorkingExtraFields;
extern TFactRating& WorkingFactRatings;
extern TItemTexts& WorkingFactValues;
extern TItemExtraTexts& WorkingFactExtraFields;
extern TTestAnswerCube& WorkingTestAnswers;

// Working statistics, with the meaning of the record fields.
inline TTopicCounts WorkingTopicCompleteness{};
inline TTopicCounts WorkingTopicAnswered{};
inline TTopicCounts WorkingTopicApplicable{};
inline std::int32_t WorkingClientCompleteness = 0;
inline std::int32_t WorkingTherapistCompleteness = 0;
inline std::int32_t WorkingTestCompletionMean = 0;
inline std::int32_t WorkingSelfRatingCompleteness = 0;
inline std::int32_t WorkingOtherRatingCompleteness = 0;
inline TTopicCounts WorkingFactCheckable{};
inline TTopicCounts WorkingFactChecked{};
inline TTopicCounts WorkingFactConsistent{};
inline TTopicCounts WorkingFactInconsistent{};
inline TTopicCounts WorkingFactWithoutEvidence{};
inline std::int32_t WorkingFactCheckedPercent = 0;
inline std::int32_t WorkingFactCheckedPercentCriminality = 0;
inline std::int32_t WorkingFactCheckedPercentOther = 0;
