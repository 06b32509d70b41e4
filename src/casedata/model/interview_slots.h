// The interview slots: the record of one interview (Befragung) and the 27
// slots of the open client, with the slot bookkeeping.
//
// A record is several MB: records exist only inside `Interviews` and other
// heap blocks, allocated once at start-up.
#pragma once

#include <cstdint>
#include <string>

#include "casedata/model/bounded.h"
#include "casedata/model/types.h"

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

// Befragung: one interview of one client.
//
// A default-constructed record holds the values after clearing.  Records are
// several MB: they exist only inside `Interviews` and other heap blocks.
// The case file a record was last read from or written to, and a digest of
// the file's bytes at that moment (zv::ContentDigest): a save of the record
// compares the file with it before it writes over it (casefile_writer.h).
struct TCaseFileReading {
    std::string File;              // the file's path; empty: neither read nor written
    std::uint64_t Digest = 0;
    bool operator==(const TCaseFileReading&) const = default;
};

struct Befragung {
    Befragung();
    Befragung(const Befragung&) = delete;             // copies go through the transfer routines

    // Header and master data
    bool Loaded = false;
    std::string FileName;
    TCaseFileReading FileReading;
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
    // Of those, the ones the client took part in.
    std::int32_t CaseConferencesAttended = MissingValue;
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
//
// Each slot remembers whether anything may have been put into it since all
// records were last cleared: indexing a slot for writing marks it, and
// ClearAllCaseRecords clears only the marked slots (a record is several MB,
// and the slots of a closed client are clear already, so closing a client
// that was closed, as every record search does, costs nothing).  A reference
// to a slot must therefore not be kept across ClearAllCaseRecords and written
// through afterwards; checked builds (ZV_BOUNDS_CHECK) abort when a slot that
// was not marked is found holding data.
class TInterviewSlots {
public:
    static constexpr int Low = 0;
    static constexpr int High = 26;
    static constexpr bool InRange(long i) noexcept { return i >= Low && i <= High; }

    Befragung& operator[](long i) noexcept
    {
        marks[i] = true;
        return records[i];
    }
    const Befragung& operator[](long i) const noexcept { return records[i]; }

    // For the clearing: the slot without marking it, whether it is marked,
    // and the mark taken off after the slot was cleared.
    Befragung& Unmarked(long i) noexcept { return records[i]; }
    bool Marked(long i) const noexcept { return marks[i]; }
    void Unmark(long i) noexcept { marks[i] = false; }

private:
    Bounded<Befragung, 0, 26> records;   // not "slots": Qt reserves that word
    Bounded<bool, 0, 26> marks = AllMarked();   // default records hold the cleared values, but be safe

    static Bounded<bool, 0, 26> AllMarked()
    {
        Bounded<bool, 0, 26> all{};
        all.Fill(true);
        return all;
    }
};
extern TInterviewSlots& Interviews;

// Slot bookkeeping and the results of the client scan.
inline std::int32_t CurrentInterviewIndex = MissingValue;  // 56789 = no client open
inline std::int32_t InterviewCount = 0;
inline std::string ClientFilePrefix;                      // client number + sex letter
inline std::string OpenInterviewNumberText;
inline bool NewClientFlag = false;
inline bool NewInterviewFlag = false;
inline std::int32_t PreviousInterviewIndex = MissingValue;
// True while the difference fields of the open interview hold its
// differences to the first interview (the comparison with the first interview
// ran on it and no other comparison since).
inline bool BaselineDiffsValidFlag = false;
// Lowest and highest interview number of the open client with setting "h"
// (stationary) and "b" (ambulant); 56789 and 0 when there is none.
inline std::int32_t FirstStationaryInterview = MissingValue;
inline std::int32_t LastStationaryInterview = 0;
inline std::int32_t FirstAmbulantInterview = MissingValue;
inline std::int32_t LastAmbulantInterview = 0;

// True when a client is open, so `Interviews[CurrentInterviewIndex]` is valid.
inline bool ClientIsOpen() { return TInterviewSlots::InRange(CurrentInterviewIndex); }
