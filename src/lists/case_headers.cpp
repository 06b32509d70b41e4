/*
 * Keeps the header fields of each case file read during a run, so that a later read of the same
 * file restores the globals from memory. TCaseListRun switches the cache on and off, and
 * ReadCaseHeaderOnce decides between cache and disk. On a miss the header is read and captured; on
 * a hit the stored fields are applied. The cache is one shared object, owned by the outermost run
 * and emptied when that run ends.
 */
#include "lists/case_headers.h"

#include <optional>
#include <unordered_map>

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/model/clearing.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"

namespace {

// Folds only A to Z; other bytes, such as those of umlauts, stay unchanged. "0012M0EBP.ANI" and
// "0012m0ebp.ani" thus share one cache entry.
std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Every current-case global the header reader writes, as it left them.
struct THeaderFields {
    // The reader's return value, kept so that a cache hit can report the same success or failure
    // as the first read.
    bool Readable = false;
    bool NotACaseFile = false;
    std::string FileName, Surname, FirstName, BirthDate, DeathText, BirthPlace, AgeText, Address, Phone, EMail,
        ClientSex, ClientGenderQualifier, TherapistSex, TherapistGenderQualifier, ClientNumber, InterviewNumberText,
        AmbulantNumberText, StationaryNumberText, TherapyForm, Setting, InterviewDate, Therapist, Delict, PlaceCode,
        PlaceName, PreliminaryTalksText, Today;
    std::int32_t InterviewNumber = -1, AmbulantNumber = -1, StationaryNumber = -1, PreliminaryTalks = 0,
                 CaseConferences = 0;
    // TodayYear and TodayMonth carry the names of globals and hide them inside this struct, hence
    // the "::" in Capture and Apply.
    Word InterviewYear = 0, InterviewMonth = 0, InterviewDay = 0, BirthYear = 0, AgeMonths = 0, DeathYear = 0,
         AgeYears = 0, TodayYear = 0, TodayMonth = 0;
    Single InterviewDateDecimal = 0, AgeDecimal = 0;
    Byte ClientNumberLength = 0;
    std::string HeaderLine1, HeaderLine2;
    bool InYearStatistics = false;

    // Must run straight after the header read, before a caller changes the globals. A field added
    // to the header needs a member, a line here and a line in Apply; if one is left out, a cached
    // read differs from a fresh one.
    void Capture(bool readable)
    {
        Readable = readable;
        NotACaseFile = NotACaseFileFlag;
        FileName = CurrentFileName;
        Surname = CurrentSurname;
        FirstName = CurrentFirstName;
        BirthDate = CurrentBirthDate;
        DeathText = CurrentDeathText;
        BirthPlace = CurrentBirthPlace;
        AgeText = CurrentAgeText;
        Address = CurrentAddress;
        Phone = CurrentPhone;
        EMail = CurrentEMail;
        ClientSex = CurrentClientSex;
        ClientGenderQualifier = CurrentClientGenderQualifier;
        TherapistSex = CurrentTherapistSex;
        TherapistGenderQualifier = CurrentTherapistGenderQualifier;
        ClientNumber = CurrentClientNumber;
        InterviewNumberText = CurrentInterviewNumberText;
        AmbulantNumberText = CurrentAmbulantNumberText;
        StationaryNumberText = CurrentStationaryNumberText;
        TherapyForm = CurrentTherapyForm;
        Setting = CurrentSetting;
        InterviewDate = CurrentInterviewDate;
        Therapist = CurrentTherapist;
        Delict = CurrentDelict;
        PlaceCode = CurrentPlaceCode;
        PlaceName = CurrentPlaceName;
        PreliminaryTalksText = CurrentPreliminaryTalksText;
        // The reader's today values are stored and restored along with the case fields.
        Today = TodayText;
        InterviewNumber = CurrentInterviewNumber;
        AmbulantNumber = CurrentAmbulantNumber;
        StationaryNumber = CurrentStationaryNumber;
        PreliminaryTalks = CurrentPreliminaryTalks;
        CaseConferences = CurrentCaseConferences;
        InterviewYear = CurrentInterviewYear;
        InterviewMonth = CurrentInterviewMonth;
        InterviewDay = CurrentInterviewDay;
        BirthYear = CurrentBirthYear;
        AgeMonths = CurrentAgeMonths;
        DeathYear = CurrentDeathYear;
        AgeYears = CurrentAgeYears;
        TodayYear = ::TodayYear;
        TodayMonth = ::TodayMonth;
        InterviewDateDecimal = CurrentInterviewDateDecimal;
        AgeDecimal = CurrentAgeDecimal;
        ClientNumberLength = CurrentClientNumberLength;
        HeaderLine1 = CurrentHeaderLines[1];
        HeaderLine2 = CurrentHeaderLines[2];
        InYearStatistics = CurrentInYearStatistics;
    }

    // The counterpart of Capture: it sets the same globals, leaving out Readable, which the caller
    // returns itself.
    void Apply() const
    {
        // Clearing comes first, since it would otherwise wipe the fields restored below. It also
        // removes the working data of the case that was open before.
        ClearCurrentCaseData();
        NotACaseFileFlag = NotACaseFile;
        CurrentFileName = FileName;
        CurrentSurname = Surname;
        CurrentFirstName = FirstName;
        CurrentBirthDate = BirthDate;
        CurrentDeathText = DeathText;
        CurrentBirthPlace = BirthPlace;
        CurrentAgeText = AgeText;
        CurrentAddress = Address;
        CurrentPhone = Phone;
        CurrentEMail = EMail;
        CurrentClientSex = ClientSex;
        CurrentClientGenderQualifier = ClientGenderQualifier;
        CurrentTherapistSex = TherapistSex;
        CurrentTherapistGenderQualifier = TherapistGenderQualifier;
        CurrentClientNumber = ClientNumber;
        CurrentInterviewNumberText = InterviewNumberText;
        CurrentAmbulantNumberText = AmbulantNumberText;
        CurrentStationaryNumberText = StationaryNumberText;
        CurrentTherapyForm = TherapyForm;
        CurrentSetting = Setting;
        CurrentInterviewDate = InterviewDate;
        CurrentTherapist = Therapist;
        CurrentDelict = Delict;
        CurrentPlaceCode = PlaceCode;
        CurrentPlaceName = PlaceName;
        CurrentPreliminaryTalksText = PreliminaryTalksText;
        TodayText = Today;
        CurrentInterviewNumber = InterviewNumber;
        CurrentAmbulantNumber = AmbulantNumber;
        CurrentStationaryNumber = StationaryNumber;
        CurrentPreliminaryTalks = PreliminaryTalks;
        CurrentCaseConferences = CaseConferences;
        CurrentInterviewYear = InterviewYear;
        CurrentInterviewMonth = InterviewMonth;
        CurrentInterviewDay = InterviewDay;
        CurrentBirthYear = BirthYear;
        CurrentAgeMonths = AgeMonths;
        CurrentDeathYear = DeathYear;
        CurrentAgeYears = AgeYears;
        ::TodayYear = TodayYear;
        ::TodayMonth = TodayMonth;
        CurrentInterviewDateDecimal = InterviewDateDecimal;
        CurrentAgeDecimal = AgeDecimal;
        CurrentClientNumberLength = ClientNumberLength;
        CurrentHeaderLines[1] = HeaderLine1;
        CurrentHeaderLines[2] = HeaderLine2;
        CurrentInYearStatistics = InYearStatistics;
    }
};

struct THeaderCache {
    // Tells "no run" apart from a run that has not read a header yet, which an empty map alone
    // could not do.
    bool Active = false;
    std::unordered_map<std::string, THeaderFields> Headers;
};

THeaderCache& Cache()
{
    // Created on first use and shared by all runs and readers.
    static THeaderCache cache;
    return cache;
}

} // namespace

struct TCaseListRun::State {
    // Taken from CurrentFolder at construction, so the folder must be set before the run starts.
    CaseFolderSnapshot Snapshot{CurrentFolder};
    // True only for the run that switched the cache on; the destructor relies on it.
    bool OwnsCache = false;
};

TCaseListRun::TCaseListRun() : state(std::make_unique<State>())
{
    THeaderCache& cache = Cache();
    // An inner run leaves the outer run's cache and its entries alone. CollectCaseContacts, for
    // example, starts its own run inside RunFollowUpList and so shares the headers with the later
    // steps.
    if (cache.Active) return;
    cache.Active = true;
    cache.Headers.clear();
    state->OwnsCache = true;
}

TCaseListRun::~TCaseListRun()
{
    // Without this test the end of an inner run would empty the cache while the outer run still
    // uses it.
    if (!state->OwnsCache) return;
    THeaderCache& cache = Cache();
    cache.Active = false;
    cache.Headers.clear();
}

bool CaseHeaderCacheActive() { return Cache().Active; }

bool ReadCaseHeaderOnce(const std::string& name)
{
    THeaderCache& cache = Cache();
    // The header reader clears only the header; the working data are
    // cleared here as a cached header leaves them.
    if (!cache.Active) {
        ClearCurrentCaseData();
        return ReadCaseHeader(name);
    }
    const std::string key = Lower(name);
    // A file that could not be read is found here too: its failure is remembered and it is not
    // tried again during the run.
    if (const auto found = cache.Headers.find(key); found != cache.Headers.end()) {
        found->second.Apply();
        return found->second.Readable;
    }
    // Cleared before the first read as well, so that the first and the later reads of a file leave
    // the same state.
    ClearCurrentCaseData();
    const bool readable = ReadCaseHeader(name);
    // Stored before LoadCaseHeaderOnce splits the name, so the entry keeps the full "Name,
    // Vorname".
    cache.Headers[key].Capture(readable);
    return readable;
}

bool LoadCaseHeaderOnce(const std::string& name)
{
    const bool readable = ReadCaseHeaderOnce(name);
    // The split works on the globals and not on the cache entry. It is therefore repeated on each
    // call, and a later ReadCaseHeaderOnce of the same file gives the unsplit field again.
    SplitCurrentSurname();
    return readable;
}
