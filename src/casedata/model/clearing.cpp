/*
 * Resets the case data to their cleared values and moves one case between an interview record and
 * the Current... and Working... globals. The table clearings go through Reset and FillAll, which
 * write only what differs and, in checked builds, count each write. On that count rest the
 * shortcuts here: unmarked interview slots, readings into cleared data and the clearing after an
 * import skip work that the checked build runs anyway, aborting if it finds something to write.
 * The ...ForReading routines ask one shared flag, set by the TReadingsIntoClearedData scope,
 * whether their clearing may be left out. Copying a whole case takes two calls, one for the header
 * and one for the answers.
 */
#include "casedata/model/clearing.h"

#include <algorithm>
#include <utility>

#if defined(ZV_BOUNDS_CHECK)
#include <cstdio>
#include <cstdlib>
#endif

#include "casedata/model/case_tables.h"
#include "casedata/model/evaluation_tables.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/types.h"

namespace {

// Sets a field to its cleared value, writing only when it differs.
template <class T, class V>
void Reset(T& field, const V& value)
{
    // Only operator== is needed of the field's type. The comparison must stay: a write that
    // changes nothing would still raise the count and make the checks that compare it before and
    // after abort.
    if (!(field == value)) {
        field = value;
        zv::detail::NoteFillWrite();
    }
}

void Reset(std::string& text)
{
    if (!text.empty()) {
        text.clear();
        zv::detail::NoteFillWrite();
    }
}

void ResetCube(TTestAnswerCube& cube, std::int32_t test)
{
    // Test numbers outside 1..20 are passed over silently, so callers need no range check of their
    // own.
    if (test >= 1 && test <= 20) FillAll(cube[test], OpenTestCell);
}

// Shared by the records and the working tables, which have the same table types. FillAll sweeps
// the whole index range of each table, not just the topics 1..30 and items 1..60 that the copy
// routines move.
void ClearAnswerTables(TItemTexts& answers, TItemExtraTexts& extras, TFactRating& ratings, TItemTexts& factValues,
                       TItemExtraTexts& factExtras)
{
    FillAll(answers, std::string());
    FillAll(factValues, std::string());
    FillAll(ratings, 0);
    FillAll(extras, std::string());
    FillAll(factExtras, std::string());
}

} // namespace

void ClearScannedProtocolEntries(std::int32_t entries)
{
    // The first index is the column, the second the entry, so one entry is spread over 44 texts. A
    // count below 1 clears nothing; there is no upper check, and the calls here pass at most 1000.
    for (int c = 0; c <= 43; ++c)
        for (int e = 1; e <= entries; ++e) Reset(ScannedAppointmentProtocols[c][e]);
}

namespace {

// The second table set; with `entries` below 1000 of the appointment
// entries only those up to it, the others being clear.
void ClearSecondTableSet(std::int32_t entries = 1000)
{
    ScannedPlanRowCount = 0;
    FillAll(ScannedTherapyPlan, std::string());
    FillAll(ScannedPlanWeights, MissingValue);
    FillAll(ScannedPlanProgress, MissingValue);
    ScannedProtocolCount = 0;
    // The short way relies on the caller knowing that later entries are clear: with 13 entries it
    // looks at 44 * 13 = 572 texts instead of the whole table.
    if (entries >= 1000) FillAll(ScannedAppointmentProtocols, std::string());
    else ClearScannedProtocolEntries(entries);
    FillAll(ScannedReportCounters, 0);
}

} // namespace

void ResetRecordAnswers(std::int32_t test, Befragung& record) { ResetCube(record.TestAnswers, test); }

void ResetWorkingAnswers(std::int32_t test) { ResetCube(WorkingTestAnswers, test); }

// The cleared value depends on the field: -1 for the interview numbers, MissingValue for the
// interview date and death year, 0 for birth year, ages and preliminary talks.
// ClearCurrentCaseHeader uses the same values for the matching globals, so a change here belongs
// there too.
void ClearCaseRecordHeader(Befragung& r)
{
    Reset(r.Loaded, false);
    // Compared with a default-constructed value, so a member added to TCaseFileReading is cleared
    // to its default, provided its operator== looks at it.
    Reset(r.FileReading, TCaseFileReading{});
    for (std::string* s : {&r.FileName, &r.Surname, &r.FirstName, &r.BirthDate, &r.DeathText, &r.BirthPlace,
                           &r.Address, &r.Phone, &r.EMail, &r.ClientSex, &r.ClientGenderQualifier,
                           &r.TherapistSex, &r.TherapistGenderQualifier, &r.ClientNumber, &r.InterviewNumberText,
                           &r.AmbulantNumberText, &r.StationaryNumberText, &r.TherapyForm, &r.Setting,
                           &r.InterviewDate, &r.Therapist, &r.Delict, &r.PlaceCode, &r.PlaceName,
                           &r.PreliminaryTalksText})
        Reset(*s);
    Reset(r.InterviewNumber, -1);
    Reset(r.AmbulantNumber, -1);
    Reset(r.StationaryNumber, -1);
    Reset(r.InterviewYear, MissingValue);
    Reset(r.InterviewMonth, MissingValue);
    Reset(r.InterviewDay, MissingValue);
    Reset(r.DeathYear, MissingValue);
    Reset(r.CaseConferences, MissingValue);
    Reset(r.CaseConferencesAttended, MissingValue);
    Reset(r.BirthYear, 0);
    Reset(r.AgeMonths, 0);
    Reset(r.AgeYears, 0);
    Reset(r.PreliminaryTalks, 0);
    Reset(r.HeaderLines[1]);
    Reset(r.HeaderLines[2]);
    Reset(r.InYearStatistics, false);
}

void ClearRecordAnswers(Befragung& r)
{
    ClearAnswerTables(r.Answers, r.ExtraFields, r.FactRatings, r.FactValues, r.FactExtraFields);
}

void ClearRecordTests(Befragung& r)
{
    for (int test = 1; test <= 20; ++test) ResetRecordAnswers(test, r);
}

namespace {

// The classes are cleared over their whole index range, the values only for topics 1..30 and items
// 1..60. FillRange treats the 60 neighbouring items of a topic as one block of numbers, which is
// cheaper than going through them singly.
void ClearRecordItemTables(Befragung& r)
{
    FillAll(r.ItemClassesSB, MissingValue);
    FillAll(r.ItemClassesFacts, MissingValue);
    FillAll(r.ItemClassesFB, MissingValue);
    for (int t = 1; t <= 30; ++t) {
        FillRange(r.ItemValuesSB[t], 1, 60, MissingValueD);
        FillRange(r.ItemValuesFB[t], 1, 60, MissingValueD);
    }
}

void ClearRecordTestScores(Befragung& r)
{
    for (int a = 0; a <= 7; ++a)
        for (int test = 1; test <= 20; ++test) FillAll(r.TestScores[a][test], MissingValueD);
}

// ClearRecordNumericData but for the item values and classes and the test
// scores.
void ClearRecordOtherNumericData(Befragung& r)
{
    FillAll(r.ItemHints, std::string());
    auto& p = r.PrognosisResults;
    for (int s = 1; s <= 11; ++s) {
        for (std::int32_t* v : {&p.PrognosisPresentSB[s], &p.PrognosisPresentFB[s], &p.PrognosisClassSB[s],
                                &p.PrognosisClassFB[s], &p.PrognosisMissingSB[s], &p.PrognosisMissingFB[s],
                                &p.PrognosisFlaggedCount[s]})
            Reset(*v, MissingValue);
        Reset(p.PrognosisShareSB[s], MissingValueD);
        Reset(p.PrognosisShareFB[s], MissingValueD);
        // Completeness clears to 0, while shares, counts and classes clear to a missing value, so
        // a test for MissingValue does not recognise a cleared completeness.
        Reset(p.PrognosisCompletenessSB[s], 0);
        Reset(p.PrognosisCompletenessFB[s], 0);
        Reset(p.PrognosisClassWordSB[s]);
        Reset(p.PrognosisClassWordFB[s]);
    }
    FillAll(r.SynopsisValues, MissingValueD);
    FillAll(r.SexualPreferenceTable, MissingValue);
}

} // namespace

// Split into three parts so that ClearRecordNumericDataForReading can leave out the item tables or
// the test scores; a new derived table has to be added to one of them.
void ClearRecordNumericData(Befragung& r)
{
    ClearRecordItemTables(r);
    ClearRecordOtherNumericData(r);
    ClearRecordTestScores(r);
}

void ClearCaseRecord(Befragung& r)
{
    ClearCaseRecordHeader(r);
    ClearRecordAnswers(r);
    ClearRecordTests(r);
    ClearRecordNumericData(r);
}

// Clears only the slots marked as used since the last clearing. A reference to a slot must not be
// kept across this call: writing through it no longer marks the slot, so the data would outlive
// the next clearing in a release build.
void ClearAllCaseRecords()
{
    for (int k = TInterviewSlots::Low; k <= TInterviewSlots::High; ++k) {
        if (Interviews.Marked(k)) {
            // Unmarked gives access without marking the slot, and the mark is removed only once
            // the record is clear.
            ClearCaseRecord(Interviews.Unmarked(k));
            Interviews.Unmark(k);
            continue;
        }
#if defined(ZV_BOUNDS_CHECK)
        // A slot nobody indexed since the last clearing must be clear still.
        const std::size_t writes = zv::detail::FillWriteCount();
        // Release builds do not compile this block, so an unmarked slot costs them no more than
        // the test of its mark.
        ClearCaseRecord(Interviews.Unmarked(k));
        if (zv::detail::FillWriteCount() != writes) {
            std::fprintf(stderr, "Interview slot %d was written through a reference kept across the clearing.\n", k);
            std::abort();
        }
#endif
    }
}

// Assigns without comparing and without counting, unlike ClearCaseRecordHeader. The checks on the
// write count therefore say nothing about these header globals.
void ClearCurrentCaseHeader()
{
    for (std::string* s : {&CurrentFileName, &CurrentSurname, &CurrentFirstName, &CurrentBirthDate,
                           &CurrentDeathText, &CurrentBirthPlace, &CurrentAddress, &CurrentPhone, &CurrentEMail,
                           &CurrentClientSex, &CurrentClientGenderQualifier, &CurrentTherapistSex,
                           &CurrentTherapistGenderQualifier, &CurrentClientNumber, &CurrentInterviewNumberText,
                           &CurrentAmbulantNumberText, &CurrentStationaryNumberText, &CurrentTherapyForm,
                           &CurrentSetting, &CurrentInterviewDate, &CurrentTherapist, &CurrentDelict,
                           &CurrentPlaceCode, &CurrentPlaceName, &CurrentPreliminaryTalksText})
        s->clear();
    CurrentInterviewNumber = -1;
    CurrentAmbulantNumber = -1;
    CurrentStationaryNumber = -1;
    CurrentInterviewYear = MissingValue;
    CurrentInterviewMonth = MissingValue;
    CurrentInterviewDay = MissingValue;
    CurrentDeathYear = MissingValue;
    CurrentCaseConferences = MissingValue;
    CurrentBirthYear = 0;
    CurrentAgeMonths = 0;
    CurrentAgeYears = 0;
    CurrentPreliminaryTalks = 0;
    CurrentHeaderLines[1].clear();
    CurrentHeaderLines[2].clear();
    // MissingValue is 56789, well below 2^24, so it survives the conversion to single precision
    // exactly and can still be compared with.
    CurrentInterviewDateDecimal = static_cast<Single>(MissingValue);
    CurrentInYearStatistics = false;
}

namespace {

// The working tables of ClearCurrentCaseData.
void ClearWorkingTables()
{
    ClearCurrentAnswers();
    for (int test = 1; test <= 20; ++test) ResetWorkingAnswers(test);
    FillAll(WorkingItemClasses, MissingValue);
    FillAll(WorkingItemClassesFacts, MissingValue);
    FillAll(WorkingItemClassesChecked, MissingValue);
    for (int t = 1; t <= 30; ++t) {
        FillRange(WorkingItemValuesSB[t], 1, 60, MissingValueD);
        FillRange(WorkingItemValuesFB[t], 1, 60, MissingValueD);
    }
}

// A plain flag and not a depth count: the end of an inner TReadingsIntoClearedData scope would end
// the outer one as well, so these scopes must not be nested. It is also shared by all threads,
// whereas the write count is kept per thread.
bool readingsIntoClearedData = false;

// Within a TReadingsIntoClearedData scope: the clearing left out, or in the
// checked build run and required to find everything cleared already.
template <class Clear>
void ClearUnlessCleared(Clear clear, const char* what)
{
    if (!readingsIntoClearedData) {
        clear();
        return;
    }
#if defined(ZV_BOUNDS_CHECK)
    // The check sees only writes that are counted, so a clearing passed in here should work
    // through Reset and the Fill routines; a plain assignment goes unnoticed.
    const std::size_t writes = zv::detail::FillWriteCount();
    clear();
    if (zv::detail::FillWriteCount() != writes) {
        std::fprintf(stderr, "A reading into cleared data found %s not cleared.\n", what);
        std::abort();
    }
#else
    (void)what;
#endif
}

} // namespace

// Clears whether or not a scope of readings into cleared data is active, as it calls
// ClearWorkingTables directly.
void ClearCurrentCaseData()
{
    ClearCurrentCaseHeader();
    ClearWorkingTables();
}

// Whoever opens the scope promises that the data are cleared already. In release builds the
// ...ForReading routines then do nothing, and leftovers of an earlier case would mix with what is
// read.
TReadingsIntoClearedData::TReadingsIntoClearedData() { readingsIntoClearedData = true; }
TReadingsIntoClearedData::~TReadingsIntoClearedData() { readingsIntoClearedData = false; }
bool TReadingsIntoClearedData::Active() { return readingsIntoClearedData; }

// Suspends an active scope for work that needs real clearing and remembers whether there was one.
// Nesting works: an inner object finds the flag off and leaves it off, and the outer one turns it
// on again at its end.
TClearingAsUsual::TClearingAsUsual() : suspended(readingsIntoClearedData) { readingsIntoClearedData = false; }
TClearingAsUsual::~TClearingAsUsual()
{
    if (suspended) readingsIntoClearedData = true;
}

void ClearWorkingTablesForReading() { ClearUnlessCleared([] { ClearWorkingTables(); }, "the working tables"); }

void ClearRecordAnswersForReading(Befragung& r)
{
    ClearUnlessCleared([&r] { ClearRecordAnswers(r); }, "the answers of the record");
}

// Tables named in `later` keep their old contents, so the caller must afterwards set every cell of
// them. This applies only outside a scope of readings into cleared data; inside one, nothing is
// cleared in release builds.
void ClearRecordNumericDataForReading(Befragung& r, TSetWholeLater later)
{
    // Within a scope of readings into cleared data the checked build finds
    // every table cleared, those set later too.
    const bool all = readingsIntoClearedData;
    ClearUnlessCleared(
        [&r, later, all] {
            if (all || !later.ItemValuesAndClasses) ClearRecordItemTables(r);
            ClearRecordOtherNumericData(r);
            if (all || !later.TestScores) ClearRecordTestScores(r);
        },
        "the derived values of the record");
}

void ResetTestAnswersForReading(std::int32_t test, TTestAnswerCube& cube)
{
    ClearUnlessCleared([&] { ResetCube(cube, test); }, "the answers of a test");
}

void ClearScannedProtocolEntriesForReading()
{
    ClearUnlessCleared([] { ClearScannedProtocolEntries(1000); }, "the appointment entries of the second table set");
}

// Leaves the interview records and the first table set alone; ClearAllCaseData clears those too.
void ClearCurrentCase()
{
    ClearCurrentCaseData();
    ClearSecondTableSet();
}

// Clears only part of the second table set: the plan's weights and progress and
// ScannedProtocolCount keep their values. Inside a scope of readings into cleared data, release
// builds leave out the row count's reset as well.
void ClearImportTablesForReading()
{
    ClearUnlessCleared(
        [] {
            ClearCurrentAnswers();
            ScannedPlanRowCount = 0;
            FillAll(ScannedTherapyPlan, std::string());
            ClearScannedProtocolEntries(1000);
            FillAll(ScannedReportCounters, 0);
        },
        "the tables of the import's reading");
}

// Clears just what an import may have filled, so a table the import newly writes must be added
// here. ScannedProtocolCount bounds the appointment entries: 12 clears 1..13, 0 clears entry 1,
// and a missing count clears all. It is read as the argument, before ClearSecondTableSet sets it
// to 0.
void ClearImportedCase(std::uint32_t writtenTests)
{
    ClearCurrentCaseHeader();
    ClearCurrentAnswers();
    // Bit n of the mask stands for test n and bit 0 is unused: a mask of 6 (binary 110) resets
    // tests 1 and 2.
    for (int test = 1; test <= 20; ++test)
        if ((writtenTests >> test) & 1u) ResetWorkingAnswers(test);
    // Of the appointment entries those the last reading filled, and the
    // date cell after them, which the reader clears.
    ClearSecondTableSet(IsMissing(ScannedProtocolCount) ? 1000 : std::clamp(ScannedProtocolCount + 1, 1, 1000));
#if defined(ZV_BOUNDS_CHECK)
    // The full clearing follows as a proof: it may find nothing left to write, in the item values
    // and classes either, which the short way above does not touch.
    const std::size_t writes = zv::detail::FillWriteCount();
    ClearCurrentCase();
    if (zv::detail::FillWriteCount() != writes) {
        std::fprintf(stderr, "The clearing of an imported case left a table of the case not cleared.\n");
        std::abort();
    }
#endif
}

// Topic and item must lie within the index ranges of the tables; release builds do not check them.
// The extra fields count from 1 to 8.
void ClearWorkingItemAnswers(std::int32_t t, std::int32_t i)
{
    WorkingAnswers[t][i].clear();
    WorkingFactValues[t][i].clear();
    WorkingFactRatings[t][i] = 0;
    for (int k = 1; k <= 8; ++k) {
        WorkingExtraFields[t][i][k].clear();
        WorkingFactExtraFields[t][i][k].clear();
    }
}

void ClearWorkingItemAndValues(std::int32_t t, std::int32_t i)
{
    ClearWorkingItemAnswers(t, i);
    // Values and classes have nine cells per item, 0..8, one more than the extra fields, hence the
    // separate loop.
    for (int c = 0; c <= 8; ++c) {
        WorkingItemValuesSB[t][i][c] = MissingValueD;
        WorkingItemValuesFB[t][i][c] = MissingValueD;
        WorkingItemClasses[t][i][c] = MissingValue;
        WorkingItemClassesFacts[t][i][c] = MissingValue;
        WorkingItemClassesChecked[t][i][c] = MissingValue;
    }
}

void ClearCurrentAnswers()
{
    ClearAnswerTables(WorkingAnswers, WorkingExtraFields, WorkingFactRatings, WorkingFactValues,
                      WorkingFactExtraFields);
}

namespace {

// Everything ClearAllCaseData clears besides the interview records.
void ClearCaseDataBesideRecords()
{
    // Inside a scope of readings into cleared data, release builds skip only the working tables
    // and the second table set. The header, the counters and the first table set are cleared every
    // time.
    ClearCurrentCaseHeader();
    ClearWorkingTablesForReading();
    ClearUnlessCleared([] { ClearSecondTableSet(); }, "the second table set");
    ClientFilePrefix.clear();
    OpenInterviewNumberText.clear();
    NewClientFlag = false;
    NewInterviewFlag = false;
    // MissingValue and not 0, because slot 0 is a real one: it holds the first interview.
    CurrentInterviewIndex = MissingValue;
    InterviewCount = 0;
    LastStationaryInterview = 0;
    LastAmbulantInterview = 0;
    PreviousInterviewIndex = MissingValue;

    TherapyPlanRowCount = 0;
    FillAll(TherapyPlan, std::string());
    FillAll(TherapyPlanWeights, MissingValue);
    FillAll(TherapyPlanProgress, MissingValue);
    AppointmentProtocolCount = 0;
    SessionsAttended = SessionsMissed = SessionsUnexcused = 0;
    FillAll(AppointmentProtocols, std::string());
    FillAll(ReportCounters, 0);
}

} // namespace

void ClearAllCaseData()
{
    ClearCaseDataBesideRecords();
    ClearAllCaseRecords();
}

// Splits at the first comma and drops at most one space after it: "Abc, Def" has its comma at 3,
// the first name starts at 5, giving "Abc" and "Def". Without a comma, or with the comma as last
// character, both names stay as they are.
void SplitCurrentSurname()
{
    const std::string name = CurrentSurname;
    const std::size_t comma = name.find(',');
    if (comma != std::string::npos && comma + 1 < name.size()) {
        std::size_t first = comma + 1;
        if (name[first] == ' ') ++first;
        // For "Abc, " the start equals the length of the text; substr allows that and yields an
        // empty first name.
        CurrentFirstName = name.substr(first);
        CurrentSurname = name.substr(0, comma);
    }
}

// Empty answers are copied too, so the working table needs no clearing beforehand within topics
// 1..30 and items 1..60. Cells outside that range and the test answers are not touched.
void CopyAnswersToWorkingTable(const Befragung& r)
{
    for (int t = 1; t <= 30; ++t) {
        for (int i = 1; i <= 60; ++i) {
            WorkingAnswers[t][i] = r.Answers[t][i];
            WorkingFactRatings[t][i] = r.FactRatings[t][i];
            WorkingFactValues[t][i] = r.FactValues[t][i];
            WorkingExtraFields[t][i] = r.ExtraFields[t][i];
            WorkingFactExtraFields[t][i] = r.FactExtraFields[t][i];
        }
    }
}

// The mirror of CopyAnswersToWorkingTable; a table added to one has to be added to the other, or
// its answers are lost on the way.
void CopyAnswersFromWorkingTable(Befragung& r)
{
    for (int t = 1; t <= 30; ++t) {
        for (int i = 1; i <= 60; ++i) {
            r.Answers[t][i] = WorkingAnswers[t][i];
            r.FactRatings[t][i] = WorkingFactRatings[t][i];
            r.FactValues[t][i] = WorkingFactValues[t][i];
            r.ExtraFields[t][i] = WorkingExtraFields[t][i];
            r.FactExtraFields[t][i] = WorkingFactExtraFields[t][i];
        }
    }
}

// Takes over the header only; the answers need CopyAnswersToWorkingTable. A new header field needs
// a line here, in StoreCurrentCaseHeaderIntoRecord and in both header clearings.
void LoadRecordIntoCurrentCase(const Befragung& r)
{
    CurrentFileName = r.FileName;
    CurrentSurname = r.Surname;
    CurrentFirstName = r.FirstName;
    CurrentBirthDate = r.BirthDate;
    CurrentBirthPlace = r.BirthPlace;
    CurrentDeathText = r.DeathText;
    CurrentAgeText = r.AgeText;
    CurrentAddress = r.Address;
    CurrentPhone = r.Phone;
    CurrentEMail = r.EMail;
    CurrentClientSex = r.ClientSex;
    CurrentClientGenderQualifier = r.ClientGenderQualifier;
    CurrentTherapistSex = r.TherapistSex;
    CurrentTherapistGenderQualifier = r.TherapistGenderQualifier;
    CurrentClientNumber = r.ClientNumber;
    CurrentInterviewNumberText = r.InterviewNumberText;
    CurrentPreliminaryTalksText = r.PreliminaryTalksText;
    CurrentPreliminaryTalks = r.PreliminaryTalks;
    CurrentDelict = r.Delict;
    CurrentInterviewNumber = r.InterviewNumber;
    CurrentTherapyForm = r.TherapyForm;
    CurrentSetting = r.Setting;
    CurrentPlaceCode = r.PlaceCode;
    CurrentPlaceName = r.PlaceName;
    CurrentInterviewDate = r.InterviewDate;
    CurrentTherapist = r.Therapist;
    CurrentInterviewYear = r.InterviewYear;
    CurrentInterviewMonth = r.InterviewMonth;
    CurrentInterviewDay = r.InterviewDay;
    CurrentInterviewDateDecimal = r.InterviewDateDecimal;
    CurrentBirthYear = r.BirthYear;
    CurrentAgeYears = r.AgeYears;
    CurrentAgeMonths = r.AgeMonths;
    CurrentAgeDecimal = r.AgeDecimal;
    CurrentDeathYear = r.DeathYear;
    CurrentClientNumberLength = r.ClientNumberLength;
    CurrentHeaderLines = r.HeaderLines;
    CurrentInYearStatistics = r.InYearStatistics;
    CurrentCaseConferences = r.CaseConferences;
    CurrentRelapseCriteria = r.RelapseCriteria;
}

// Overwrites without looking: an empty global empties the field of the record. The record's Loaded
// and FileReading are left as they are.
void StoreCurrentCaseHeaderIntoRecord(Befragung& r)
{
    r.FileName = CurrentFileName;
    r.Surname = CurrentSurname;
    r.FirstName = CurrentFirstName;
    r.BirthDate = CurrentBirthDate;
    r.BirthPlace = CurrentBirthPlace;
    r.DeathText = CurrentDeathText;
    r.AgeText = CurrentAgeText;
    r.Address = CurrentAddress;
    r.Phone = CurrentPhone;
    r.EMail = CurrentEMail;
    r.ClientSex = CurrentClientSex;
    r.ClientGenderQualifier = CurrentClientGenderQualifier;
    r.TherapistSex = CurrentTherapistSex;
    r.TherapistGenderQualifier = CurrentTherapistGenderQualifier;
    r.ClientNumber = CurrentClientNumber;
    r.InterviewNumberText = CurrentInterviewNumberText;
    r.PreliminaryTalksText = CurrentPreliminaryTalksText;
    r.PreliminaryTalks = CurrentPreliminaryTalks;
    r.Delict = CurrentDelict;
    r.InterviewNumber = CurrentInterviewNumber;
    r.TherapyForm = CurrentTherapyForm;
    r.Setting = CurrentSetting;
    r.PlaceCode = CurrentPlaceCode;
    r.PlaceName = CurrentPlaceName;
    r.InterviewDate = CurrentInterviewDate;
    r.Therapist = CurrentTherapist;
    r.InterviewYear = CurrentInterviewYear;
    r.InterviewMonth = CurrentInterviewMonth;
    r.InterviewDay = CurrentInterviewDay;
    r.InterviewDateDecimal = CurrentInterviewDateDecimal;
    r.BirthYear = CurrentBirthYear;
    r.AgeYears = CurrentAgeYears;
    r.AgeMonths = CurrentAgeMonths;
    r.AgeDecimal = CurrentAgeDecimal;
    r.DeathYear = CurrentDeathYear;
    r.ClientNumberLength = CurrentClientNumberLength;
    r.HeaderLines = CurrentHeaderLines;
    r.InYearStatistics = CurrentInYearStatistics;
    r.CaseConferences = CurrentCaseConferences;
    r.RelapseCriteria = CurrentRelapseCriteria;
    r.AmbulantNumberText = CurrentAmbulantNumberText;
    r.StationaryNumberText = CurrentStationaryNumberText;
    r.AmbulantNumber = CurrentAmbulantNumber;
    r.StationaryNumber = CurrentStationaryNumber;
}

void StoreCurrentClientIntoRecord(Befragung& r)
{
    // Has to come first, since it would otherwise overwrite the master data taken from the first
    // interview below.
    StoreCurrentCaseHeaderIntoRecord(r);
    // The master data of the first interview win.
    const Befragung& first = std::as_const(Interviews)[0];   // read only: leaves the slot unmarked
    // When the record is the first interview itself, the header just stored is the master data and
    // there is nothing to take over.
    if (&first == &r) return;
    // An empty text in the first interview does not win: with no birth place there, the one just
    // stored from the current case stays.
    for (auto [from, to] : {std::pair{&first.Surname, &r.Surname}, std::pair{&first.FirstName, &r.FirstName},
                            std::pair{&first.BirthDate, &r.BirthDate}, std::pair{&first.DeathText, &r.DeathText},
                            std::pair{&first.BirthPlace, &r.BirthPlace}, std::pair{&first.ClientSex, &r.ClientSex},
                            std::pair{&first.Delict, &r.Delict}})
        if (!from->empty()) *to = *from;
    // The text decides for both fields, because the number 0 is also the cleared value; copying
    // them together keeps text and number in step.
    if (!first.PreliminaryTalksText.empty()) {
        r.PreliminaryTalksText = first.PreliminaryTalksText;
        r.PreliminaryTalks = first.PreliminaryTalks;
    }
    // A flag has no empty state to test for, so the first interview's value is taken in every
    // case.
    r.InYearStatistics = first.InYearStatistics;
}
