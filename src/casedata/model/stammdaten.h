// The data module: every table the whole system shares.
//
// The system keeps its state in fixed global tables that procedures address
// by index (interview slot, topic, item, test).  Nothing is allocated per
// case: clearing resets fields to their cleared values.  Large blocks are
// allocated once on the heap at start-up and reached through references, so
// a table never lives on the stack and is never copied by accident.
//
// Index ranges are part of the types (Bounded<T, Lo, Hi>): topics 1..30 (0 =
// the whole anamnesis or a summary), items 1..60 (0 = a topic's summary row),
// supplements 1..8, value components 0..8, tests, situations, scales and test
// items 1..20, prognosis scales 1..11, interview slots 0..26.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "casedata/model/bounded.h"
#include "casedata/model/types.h"

// ---------------------------------------------------------------------------
// Table types
// ---------------------------------------------------------------------------

using TTopicTexts = Bounded<std::string, 1, 30>;
using TItemTexts = Bounded<Bounded<std::string, 1, 60>, 1, 30>;                          // [topic][item]
using TItemExtraTexts = Bounded<Bounded<Bounded<std::string, 1, 8>, 1, 60>, 1, 30>;      // [topic][item][supplement]
using TFactRating = Bounded<Bounded<std::int32_t, 1, 60>, 1, 30>;                      // 0, 1, -1, 2
using TTestAnswerCube =
    Bounded<Bounded<Bounded<Bounded<std::int32_t, 1, 20>, 1, 20>, 1, 20>, 1, 20>;          // [test][situation][scale][item]
using TTopicCounts = Bounded<std::int32_t, 0, 30>;                                       // [topic], 0 = all
using TItemValueTable = Bounded<Bounded<Bounded<double, 0, 8>, 0, 60>, 0, 30>;           // [topic][item][component]
using TItemClassTable = Bounded<Bounded<Bounded<std::int32_t, 0, 8>, 0, 60>, 0, 30>;
using TItemValueTableFrom1 = Bounded<Bounded<Bounded<double, 0, 8>, 1, 60>, 1, 30>;
using TItemHintTable = Bounded<Bounded<std::string, 1, 60>, 1, 30>;
using TTestScoreArray = Bounded<Bounded<Bounded<double, 0, 20>, 0, 20>, 1, 20>;          // [test][row][column]
using TSynopsisValues = Bounded<Bounded<double, 1, 30>, 1, 20>;                           // [row][column]
using TSynopsisTexts = Bounded<Bounded<std::string, 1, 30>, 1, 20>;
using TSynopsisIntTable = Bounded<Bounded<std::int32_t, 1, 30>, 1, 20>;
using TSynopsisByteTable = Bounded<Bounded<Byte, 0, 30>, 1, 20>;
using TSynopsisCodeTable = Bounded<Bounded<std::int32_t, 0, 30>, 0, 20>;
using TPerScaleInt = Bounded<std::int32_t, 1, 11>;                                        // [prognosis scale]
using TPerScaleDouble = Bounded<double, 1, 11>;
using TPerScaleText = Bounded<std::string, 1, 11>;
using TPerIndicatorInt = Bounded<Bounded<std::int32_t, 0, 60>, 1, 11>;                   // [scale][indicator]
using TPerIndicatorInt1 = Bounded<Bounded<std::int32_t, 1, 60>, 1, 11>;
using TPerIndicatorByte = Bounded<Bounded<Byte, 1, 60>, 1, 11>;
using TTherapyPlan = Bounded<Bounded<std::string, 0, 200>, 1, 6>;                        // [column][row]
using TPlanNumbers = Bounded<std::int32_t, 0, 200>;
using TAppointmentProtocolTable = Bounded<Bounded<std::string, 0, 1000>, 0, 43>;         // [column][entry]
using TReportCounters = Bounded<std::int32_t, 0, 5>;

// Codes of a test cell: 0..3 the four answer steps, 8 excluded, 9 open.
inline constexpr std::int32_t OpenTestCell = 9;
inline constexpr std::int32_t ExcludedTestCell = 8;

inline bool IsAnsweredTestCell(std::int32_t code) { return code >= 0 && code <= 3; }

struct TFactCheckStats {
    TTopicCounts FactCheckableCount{};
    TTopicCounts FactCheckedCount{};
    TTopicCounts FactConsistentCount{};
    TTopicCounts FactInconsistentCount{};
    TTopicCounts FactWithoutEvidenceCount{};
    std::int32_t FactCheckedPercent = 0;
    std::int32_t FactCheckedPercentCriminality = 0;
    std::int32_t FactCheckedPercentOther = 0;
};

// What a comparison of two interviews records beside the differences.
struct TComparisonInfo {
    Bounded<bool, 1, 20> TestTrendFlags{};            // [test] the test has a trend class
    TTopicCounts ComparedTopicCompleteness{};         // lower completeness of the two interviews
    TTopicCounts ComparedCheckedCounts{};             // lower fact-checked count of the two
    Bounded<Byte, 1, 30> TopicFlags{};                // [topic] mark of the comparison
};

struct TPrognosisDiffs {
    TPerScaleInt PrognosisComparedCompletenessSB{};
    TPerScaleInt PrognosisComparedCompletenessFB{};
    TPerIndicatorInt PrognosisDiffsSB{};
    TPerIndicatorInt PrognosisDiffsFB{};
    TPerIndicatorInt PrognosisTrendSB{};
    TPerIndicatorInt PrognosisTrendFB{};
};

// The 11 prognosis scales (scale 10 is RBI, scale 8 DRP), self report (SB)
// and therapist view (FB).
struct TPrognosisResults {
    TPerScaleInt PrognosisPresentSB{}, PrognosisPresentFB{};
    TPerScaleDouble PrognosisShareSB{}, PrognosisShareFB{};
    TPerScaleInt PrognosisClassSB{}, PrognosisClassFB{};
    TPerScaleInt PrognosisClassDiffSB{}, PrognosisClassDiffFB{};
    TPerScaleDouble PrognosisDiffShareSB{}, PrognosisDiffShareFB{};
    TPerScaleInt PrognosisMissingSB{}, PrognosisMissingFB{};
    TPerScaleInt PrognosisFlaggedCount{};
    TPerScaleText PrognosisClassWordSB{}, PrognosisClassWordFB{};
    TPerIndicatorInt1 PrognosisIndicatorsSB{}, PrognosisIndicatorsFB{};
    TPerIndicatorByte PrognosisIndicatorFlags{};
    TPerIndicatorByte PrognosisCarriedOverSB{}, PrognosisCarriedOverFB{};
    TPerScaleInt PrognosisCarriedOverCountSB{}, PrognosisCarriedOverCountFB{};
    TPerScaleInt PrognosisCompletenessSB{}, PrognosisCompletenessFB{};
};

// ---------------------------------------------------------------------------
// Befragung: one interview of one client
// ---------------------------------------------------------------------------
//
// A default-constructed record holds the values after clearing.  Records are
// several MB: they exist only inside `Interviews` and other heap blocks.
struct Befragung {
    Befragung();
    Befragung(const Befragung&) = delete;             // copies go through the transfer routines

    // Header and master data
    bool Loaded = false;
    std::string FileName;
    std::string Surname;
    std::string FirstName;
    std::string BirthDate;                 // dd.mm.yyyy
    std::string DeathText;
    std::string BirthPlace;
    std::string AgeText;                   // "years;months"
    std::string Address;
    std::string Phone;
    std::string EMail;
    std::string ClientSex;                 // "m", "w", "d"
    std::string ClientGenderQualifier;     // "n", "t" or empty
    std::string TherapistSex;
    std::string TherapistGenderQualifier;
    std::string ClientNumber;              // 3 or 4 digits
    std::string InterviewNumberText;       // interview code "0".."9", "a".."u"
    std::string AmbulantNumberText;
    std::string StationaryNumberText;
    std::int32_t InterviewNumber = -1;
    std::int32_t AmbulantNumber = -1;
    std::int32_t StationaryNumber = -1;
    std::string TherapyForm;
    std::string Setting;                   // "b" ambulant, "h" stationary
    std::string InterviewDate;             // dd.mm.yyyy
    std::string Therapist;
    Word InterviewYear = MissingValue;
    Word InterviewMonth = MissingValue;
    Word InterviewDay = MissingValue;
    Single InterviewDateDecimal = 0.0f;    // year + (month - 1)/12 + day/365
    Word BirthYear = 0;
    Word AgeMonths = 0;
    Word DeathYear = MissingValue;         // 56789 = alive
    Word AgeYears = 0;
    Single AgeDecimal = 0.0f;
    Byte ClientNumberLength = 0;           // 3 or 4; 0 = invalid
    Bounded<std::string, 1, 2> HeaderLines{};
    bool InYearStatistics = false;
    std::string Delict;
    std::string PlaceCode;
    std::string PlaceName;
    std::string PreliminaryTalksText;
    std::int32_t PreliminaryTalks = 0;
    std::int32_t CaseConferences = MissingValue;
    Bounded<std::int32_t, 1, 9> RelapseCriteria{};

    // Answers and fact check
    TItemTexts Answers{};
    TItemExtraTexts ExtraFields{};
    TTestAnswerCube TestAnswers{};         // 0..3 answer, 8 excluded, 9 open (the cell codes below)
    TFactRating FactRatings{};             // 0 not checked, 1 consistent, -1 inconsistent, 2 no evidence
    TItemTexts FactValues{};
    TItemExtraTexts FactExtraFields{};

    // Completeness and fact-check counts
    TTopicCounts TopicCompleteness{};
    TTopicCounts TopicAnswered{};
    TTopicCounts TopicApplicable{};
    std::int32_t TestCompletionMean = 0;
    std::int32_t ClientCompleteness = 0;
    std::int32_t TherapistCompleteness = 0;
    std::int32_t SelfRatingCompleteness = 0;
    std::int32_t OtherRatingCompleteness = 0;
    TFactCheckStats FactCheckStats{};
    TTopicCounts TopicFactCheckedPercent{};

    // Evaluation results
    TItemHintTable ItemHints{};
    TItemValueTable ItemValuesSB{};
    TItemClassTable ItemClassesSB{};       // 1 resource, 0 neutral, -1 deficit, 56789 missing
    TItemValueTable ItemValuesFB{};
    TItemClassTable ItemClassesFacts{};
    TItemClassTable ItemClassesFB{};
    Bounded<TTestScoreArray, 0, 7> TestScores{};          // 0 Test_Res, 1 Test_RDQ, 2 Test_SSW
    Bounded<Bounded<std::int32_t, 1, 18>, 1, 5> SexualPreferenceTable{};
    Bounded<TTestScoreArray, 0, 6> TestScoreDifferences{};
    TComparisonInfo ComparisonInfo{};
    TItemValueTable ItemValueDiffs{};
    TItemValueTable ItemClassDiffs{};
    TItemValueTable ItemClassDiffsChecked{};
    TItemClassTable ItemDiffCodesA{};
    TItemClassTable ItemDiffCodesB{};
    TPrognosisDiffs PrognosisDiffs{};
    TPrognosisResults PrognosisResults{};
    TSynopsisValues SynopsisValues{};      // row 14, columns 1..14: the Good-Lives-Model scales
    TSynopsisValues SynopsisDiffs{};
    TSynopsisIntTable SynopsisDiffCodes{};
    TSynopsisTexts SynopsisTexts{};
    Bounded<TSynopsisByteTable, 1, 2> SynopsisFlags{};
    TSynopsisCodeTable SynopsisCodes{};
    TSynopsisCodeTable SynopsisCodesCompared{};

private:
    // Whole-record copies only through CopyInterviewRecord.
    Befragung& operator=(const Befragung&) = default;
    friend void CopyInterviewRecord(Befragung& target, const Befragung& source);
};

// Copies every field of one interview record into another (a new interview
// that starts from its reference interview).
void CopyInterviewRecord(Befragung& target, const Befragung& source);

// The 27 interview slots; slot k holds interview number k of the open client.
using TInterviewSlots = Bounded<Befragung, 0, 26>;
extern TInterviewSlots& Interviews;

// ---------------------------------------------------------------------------
// Slot bookkeeping and the results of the client scan
// ---------------------------------------------------------------------------

inline std::int32_t CurrentInterviewIndex = MissingValue;  // 56789 = no client open
inline std::int32_t InterviewCount = 0;
inline std::string ClientFilePrefix;                      // client number + sex letter
inline std::string OpenInterviewNumberText;
inline bool NewClientFlag = false;
inline bool NewInterviewFlag = false;
inline std::int32_t PreviousInterviewIndex = MissingValue;
// Lowest and highest interview number of the open client with setting "h"
// (stationary) and "b" (ambulant); 56789 and 0 when there is none.
inline std::int32_t FirstStationaryInterview = MissingValue;
inline std::int32_t LastStationaryInterview = 0;
inline std::int32_t FirstAmbulantInterview = MissingValue;
inline std::int32_t LastAmbulantInterview = 0;

// True when a client is open, so `Interviews[CurrentInterviewIndex]` is valid.
inline bool ClientIsOpen() { return TInterviewSlots::InRange(CurrentInterviewIndex); }

// ---------------------------------------------------------------------------
// The current case: header globals, today's date, working tables
// ---------------------------------------------------------------------------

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

// Working evaluation arrays.
extern TItemValueTable& WorkingItemValuesSB;
extern TItemClassTable& WorkingItemClasses;
extern TItemClassTable& WorkingItemClassesFacts;
extern TItemClassTable& WorkingItemClassesChecked;   // classes after the fact check
extern TItemValueTableFrom1& WorkingItemValuesFB;
extern TItemHintTable& WorkingItemHints;

// ---------------------------------------------------------------------------
// Interview-form state and modes
// ---------------------------------------------------------------------------

inline Bounded<Byte, 1, 30> TopicSelected{};
inline Bounded<Bounded<Byte, 1, 60>, 1, 30> ItemSelected{};
inline Bounded<Bounded<Byte, 1, 60>, 1, 30> ShortFormSelection{};
inline bool ShortFormFlag = false;
inline bool CompletenessCheckFlag = false;
inline bool ClientModeFlag = false;
inline bool FactCheckModeFlag = false;
inline bool GlmRatingModeFlag = false;
inline bool InspectionModeFlag = false;
inline std::int32_t CurrentTopic = 1;
inline std::int32_t CurrentItem = 1;

inline bool ArchiveModeFlag = false;
// The start folder of the run and the case folder in use ("Aktuell", or
// "Archiv" in archive mode); every case file path is built from these.
inline std::filesystem::path StartFolder;
inline std::filesystem::path CurrentFolder;
// Result of the last case-header read: the file was no case file.
inline bool NotACaseFileFlag = false;
inline bool DeveloperModeFlag = false;
inline bool AdminRightFlag = false;

// The screen as read at start-up and by the form scaling.
inline std::int32_t ScreenPixelsPerInch = 96;
inline std::int32_t ScreenWidth = 0;
inline std::int32_t ScreenHeight = 0;

// Set by the main-menu commands: the next opening of a case starts by
// clearing all case data; the planner form's mode.
inline bool ReloadClientFlag = false;
inline bool PlannerTasksModeFlag = false;
inline bool PlannerClientListModeFlag = false;
inline bool PlannerRiskListModeFlag = false;

// ---------------------------------------------------------------------------
// Case-wide tables: set 1 belongs to the open client, set 2 is scanned from
// another case's first interview by lists, statistics and the import.
// ---------------------------------------------------------------------------

extern TTherapyPlan& TherapyPlan;
inline std::int32_t TherapyPlanRowCount = 0;
inline TPlanNumbers TherapyPlanWeights{};
inline TPlanNumbers TherapyPlanProgress{};
extern TAppointmentProtocolTable& AppointmentProtocols;
inline std::int32_t AppointmentProtocolCount = 0;
inline TReportCounters ReportCounters{};
inline std::int32_t SessionsAttended = 0;
inline std::int32_t SessionsMissed = 0;
inline std::int32_t SessionsUnexcused = 0;

extern TTherapyPlan& ScannedTherapyPlan;
inline std::int32_t ScannedPlanRowCount = 0;
inline TPlanNumbers ScannedPlanWeights{};
inline TPlanNumbers ScannedPlanProgress{};
extern TAppointmentProtocolTable& ScannedAppointmentProtocols;
inline std::int32_t ScannedProtocolCount = 0;
inline TReportCounters ScannedReportCounters{};

// ---------------------------------------------------------------------------
// Options the helpers read (filled from the options file)
// ---------------------------------------------------------------------------

inline Bounded<std::string, 1, 15> Places{};          // names of the places of treatment
inline Bounded<std::string, 1, 15> PlaceCodes{};      // one-character code of each place
inline Bounded<bool, 1, 15> PlaceAmbulantFlags{};     // true: ambulant, false: stationary
