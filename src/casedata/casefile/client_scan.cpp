/*
 * Finds out from the names of a client's case files which interviews there are, and from their
 * contents how long the therapy lasted and which relapse criteria apply. The names are parsed into
 * the current-case fields, which serve as a work area; the scan, the durations and the relapse
 * criteria bring them back to a file afterwards. BuildClientFilePrefix sets the prefix and runs
 * the scan, whose results, InterviewCount above all, the durations and the relapse criteria rely
 * on. While a pass over the case files runs, the last scan is kept and used again for the same
 * client.
 */
#include "casedata/casefile/client_scan.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "casedata/casefile/case_file_pass.h"
#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/casefile/casefile_partial_readers.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/clearing.h"
#include "casedata/model/evaluation_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"

namespace {

constexpr int TopicKA = 8, TopicVF = 21, TopicT = 24, TopicN = 25;

bool Exists(const std::string& path) { return CaseFileExists(path); }

bool Known(double v) { return !IsMissing(v); }

// The later lines win over the earlier ones: qualifier "n" gives "d" for any sex, and "t" turns
// "m" into "w" but leaves "w" and "d" alone. An empty or unknown sex without a qualifier gives
// "m". The letter is written before the sex is read, so the two must not be the same string.
void GenderLetter(const std::string& sex, const std::string& qualifier, std::string& letter)
{
    letter = "m";
    if (sex == "w") letter = "w";
    if (sex == "d") letter = "d";
    if (qualifier == "n") letter = "d";
    if (sex == "m" && qualifier == "t") letter = "w";
}

} // namespace

// Form and setting are left open in the mask: with the prefix "0012m" and the code "1",
// "0012m1ebp.ani" fits. The path is empty when the number has no code or the client has no such
// file.
std::filesystem::path FileOfInterview(const std::string& prefix, std::int32_t n)
{
    const std::string code = InterviewCodeFromNumber(n);
    if (code.empty()) return {};
    return FindFirstClientFile(prefix, LiteralMask(code) + "*.ani");
}

// The record in slot 0 goes before the current case when it is loaded. Prefix and scan results
// belong together, so the scan follows at once.
void BuildClientFilePrefix()
{
    const Befragung& first = Interviews[0];
    ClientFilePrefix = first.Loaded ? first.ClientNumber + first.ClientSex : CurrentClientNumber + CurrentClientSex;
    ScanClientInterviews(ClientFilePrefix);
}

namespace {

// What a scan finds, beside what the parser of the names leaves.
struct TScanResults {
    std::int32_t Count, LastStationary, LastAmbulant, LastControl, FirstStationary, FirstAmbulant, Termination,
        TerminationCount, FollowUpCount;
    Bounded<Byte, 1, 5> FormsPresent;
    std::int32_t FormsPresentCount;
    Byte ControlCode;

    // The values go to the members by position. Nine of them in a row have the same type, so a
    // changed order would still compile and mix up the results.
    static TScanResults Now()
    {
        return {InterviewCount,           LastStationaryInterview,  LastAmbulantInterview, LastControlInterview,
                FirstStationaryInterview, FirstAmbulantInterview,   TerminationInterview,  TerminationInterviewCount,
                FollowUpInterviewCount,   TherapyFormsPresent,      TherapyFormsPresentCount, TherapyControlCode};
    }
    // Has to put back everything Now takes; a new result of the scan belongs in both.
    void Restore() const
    {
        InterviewCount = Count;
        LastStationaryInterview = LastStationary;
        LastAmbulantInterview = LastAmbulant;
        LastControlInterview = LastControl;
        FirstStationaryInterview = FirstStationary;
        FirstAmbulantInterview = FirstAmbulant;
        TerminationInterview = Termination;
        TerminationInterviewCount = TerminationCount;
        FollowUpInterviewCount = FollowUpCount;
        TherapyFormsPresent = FormsPresent;
        TherapyFormsPresentCount = FormsPresentCount;
        TherapyControlCode = ControlCode;
    }
};

// The last scan of a running pass whose names all parsed without a
// message: the files of one client come one after the other in a pass, and
// while the pass lives its listings stay as they are, so the next scan of
// the same client finds the same.  Its results then did not depend on what
// the current-case fields held before it.
struct TKeptScan {
    bool Valid = false;
    std::uint64_t Listing = 0;               // the version of the snapshot's listing
    std::filesystem::path::string_type Folder;
    std::string Prefix;
    TScanResults Results{};
};

// There is room for one scan. The next one that cannot be taken from here throws it out, whether
// or not it is kept itself.
TKeptScan& KeptScan()
{
    static TKeptScan kept;
    return kept;
}

// Takes the kept scan of the prefix when it is still true: the results, and
// the current-case fields as parsing the names again would leave them.
bool TakeKeptScan(const std::string& prefix, std::uint64_t listing)
{
    const TKeptScan& kept = KeptScan();
    // A listing of 0 means that no pass is running, and then nothing kept is used. Otherwise
    // listing, prefix and folder must all be the same.
    if (!kept.Valid || listing == 0 || kept.Listing != listing || kept.Prefix != prefix ||
        kept.Folder != CurrentFolder.native())
        return false;
    // Each clean name sets every field of the parser from itself alone, but
    // for an empty CurrentDelict, which the first name of the older scheme
    // sets: then every name is parsed as the scan did.
    // The names are those the scan parsed: the same listing of the client.
    const std::vector<std::string> names = ClientFileNames(prefix);
    if (CurrentDelict.empty()) {
        for (const std::string& name : names) ParseCaseFileName(name);
    } else if (!names.empty()) {
        ParseCaseFileName(names.back());
    }
    // Parsing changed only the current-case fields; the numbers of the scan come back here,
    // without the names being evaluated again.
    kept.Results.Restore();
    return true;
}

} // namespace

void ScanClientInterviews(const std::string& prefix)
{
    // Parsing the names overwrites the current-case fields, so the file name is copied first and
    // parsed again at the end. If that file does not exist, the fields stay as the last name left
    // them.
    const std::string remembered = CurrentFileName;
    const std::uint64_t listing = CaseFilePassRunning() ? CaseFolderSnapshot::VersionListing(CurrentFolder) : 0;
    if (TakeKeptScan(prefix, listing)) {
        if (Exists(remembered)) ParseCaseFileName(remembered);
        return;
    }
    TKeptScan& kept = KeptScan();
    // Withdrawn before the results are reset, so a scan with a faulty name leaves nothing behind
    // that could be taken for valid.
    kept.Valid = false;
    bool clean = true;

    InterviewCount = 0;
    LastStationaryInterview = 0;
    LastAmbulantInterview = 0;
    LastControlInterview = 0;
    // The first numbers start as missing, the last ones at 0. A last stationary number of 0 can
    // thus mean none or only interview 0; the first stationary number tells the two apart.
    FirstStationaryInterview = MissingValue;
    FirstAmbulantInterview = MissingValue;
    TerminationInterview = MissingValue;
    TerminationInterviewCount = 0;
    FollowUpInterviewCount = 0;
    FillAll(TherapyFormsPresent, 0);
    TherapyFormsPresentCount = 0;
    TherapyControlCode = 0;
    int therapy = 0, control = 0;
    bool first = true, firstStationary = true, firstAmbulant = true;

    for (const std::string& name : ClientFileNames(prefix)) {
        // The call must stand on the left of the "and": the other way round, no name after the
        // first faulty one would be parsed.
        clean = ParseCaseFileName(name) && clean;
        const std::int32_t n = CurrentInterviewNumber;
        if (n < 0 || n > HighestValidInterviewNumber) continue;   // reported by the parser
        // This is the highest number and not the number of files: interviews 0, 1 and 3 give 3. No
        // file at all and interview 0 alone both give 0.
        InterviewCount = first ? n : std::max(InterviewCount, n);
        first = false;
        if (CurrentSetting == "h") {
            // The flag lets the first find replace the start value, so MissingValue never gets
            // into the comparison of numbers.
            LastStationaryInterview = firstStationary ? n : std::max(LastStationaryInterview, n);
            FirstStationaryInterview = firstStationary ? n : std::min(FirstStationaryInterview, n);
            firstStationary = false;
        } else if (CurrentSetting == "b") {
            LastAmbulantInterview = firstAmbulant ? n : std::max(LastAmbulantInterview, n);
            FirstAmbulantInterview = firstAmbulant ? n : std::min(FirstAmbulantInterview, n);
            firstAmbulant = false;
        }
        const std::string& form = CurrentTherapyForm;
        if (form == "k") {
            LastControlInterview = std::max(LastControlInterview, n);
            ++control;
        } else {
            // Control interviews ("k"), terminations ("z") and follow-ups ("n") do not count as
            // therapy; every other letter does, even one that is not in the list of five forms.
            if (form != "z" && form != "n") ++therapy;
            static const char* const forms[5] = {"e", "g", "a", "f", "t"};
            for (int k = 0; k < 5; ++k)
                if (form == forms[k]) TherapyFormsPresent[k + 1] = 1;
        }
        if (form == "z") {
            // With several terminations the one that comes last in the order of the names stays,
            // and the count tells that there were more.
            TerminationInterview = n;
            ++TerminationInterviewCount;
        }
        if (form == "n") ++FollowUpInterviewCount;
    }
    // The number of the last control interview stands only when there are therapy and control
    // interviews. With one kind alone it becomes missing, with neither it stays 0.
    if ((therapy > 0) != (control > 0)) LastControlInterview = MissingValue;
    // Gives 1 for therapy with control interviews, 2 for therapy without them and 0 when there is
    // no therapy interview, even if there are control interviews.
    TherapyControlCode = therapy > 0 ? (control > 0 ? 1 : 2) : 0;
    TherapyFormsPresentCount = 0;
    for (int k = 1; k <= 5; ++k) TherapyFormsPresentCount += TherapyFormsPresent[k];
    // A faulty name brings a message, which the next scan has to bring again; such a scan is
    // therefore not kept.
    if (listing != 0 && clean) {
        kept.Valid = true;
        kept.Listing = listing;
        kept.Folder = CurrentFolder.native();
        kept.Prefix = prefix;
        kept.Results = TScanResults::Now();
    }
    if (Exists(remembered)) ParseCaseFileName(remembered);
}

// Looks under the ClientFilePrefix set last, so BuildClientFilePrefix has to have run for the
// client in question.
bool InterviewExists(std::int32_t number) { return !FileOfInterview(ClientFilePrefix, number).empty(); }

// Up to 1 the number itself is the answer and no file is looked at. Above that, interviews 1 to
// number with this form and setting count, interview 0 does not: with 1, 2 and 4 present, number 3
// gives 2. The prefix and the scan results are renewed on the way, and the current-case fields are
// left on the last name parsed.
std::int32_t CountInterviewsUpTo(const std::string& therapyForm, const std::string& setting, std::int32_t number)
{
    if (number <= 1) return number;
    BuildClientFilePrefix();
    std::int32_t count = 0;
    for (const auto& file : FindClientFiles(ClientFilePrefix, "?" + LiteralMask(therapyForm + setting) + "*.ani")) {
        ParseCaseFileName(file.filename().string());
        if (CurrentInterviewNumber >= 1 && CurrentInterviewNumber <= number) ++count;
    }
    return count;
}

// Chooses the client as BuildClientFilePrefix does, but leaves ClientFilePrefix and the scan
// results untouched.
std::int32_t CountClientInterviewsUpTo(const std::string& therapyForm, const std::string& setting,
                                       std::int32_t number)
{
    const Befragung& first = Interviews[0];
    const std::string prefix =
        first.Loaded ? first.ClientNumber + first.ClientSex : CurrentClientNumber + CurrentClientSex;
    return CountInterviewsOfClientUpTo(prefix, therapyForm, setting, number);
}

// The file named in besides counts once whether it exists or not: it is passed over in the loop
// and added at the end. With interviews 1 and 2 on disk and the third as besides, number 3 gives
// 3, before and after the third is saved. Its own number and form are not looked at.
std::int32_t CountInterviewsOfClientUpTo(const std::string& prefix, const std::string& therapyForm,
                                         const std::string& setting, std::int32_t number,
                                         const std::string& besides)
{
    if (number <= 1) return number;
    std::int32_t count = 0;
    const std::string other = LowerAscii(besides);
    for (const auto& file : FindClientFiles(prefix, "?" + LiteralMask(therapyForm + setting) + "*.ani")) {
        const std::string name = file.filename().string();
        if (name.size() <= prefix.size() || (!other.empty() && LowerAscii(name) == other)) continue;
        // The code is the one character after the prefix, "2" in "0012m2ebp.ani" for "0012m".
        // Nothing is parsed, so the current-case fields stay as they are.
        const std::int32_t n = InterviewNumberFromCode(name.substr(prefix.size(), 1));
        if (n >= 1 && n <= number && n <= HighestValidInterviewNumber) ++count;
    }
    return other.empty() ? count : count + 1;
}

namespace {

// Loads the header of interview 0 and that of the last interview that counts, and turns the months
// between them into years. The result is 0 when InterviewCount is below 1 or one of the two years
// is missing.
double YearsFromFirstInterview(bool skipFollowUps)
{
    const std::string remembered = CurrentFileName;
    double result = 0.0;
    if (InterviewCount < 1) return 0.0;
    std::int32_t firstYear = MissingValue, firstMonth = MissingValue;
    if (const auto file = FileOfInterview(ClientFilePrefix, 0); !file.empty()) {
        LoadCaseHeader(file.filename().string());
        firstYear = CurrentInterviewYear;
        firstMonth = CurrentInterviewMonth;
    }
    std::int32_t lastYear = MissingValue, lastMonth = MissingValue;
    for (std::int32_t k = std::min(InterviewCount, HighestValidInterviewNumber); k >= 0; --k) {
        const auto file = FileOfInterview(ClientFilePrefix, k);
        if (!file.empty()) {
            LoadCaseHeader(file.filename().string());
            lastYear = CurrentInterviewYear;
            lastMonth = CurrentInterviewMonth;
        }
        // Without skipFollowUps the highest number settles it. Otherwise the walk goes down past
        // follow-ups, at most to interview 0: with interview 0 in January 2020, 1 in January 2022
        // and a follow-up 2 in January 2024 the result is 2.0 and not 4.0. A number without a file
        // leaves the form loaded before it, so a gap below a follow-up is passed as well.
        if (!skipFollowUps || !(CurrentTherapyForm == "n" && k > 0)) break;
    }
    if (!IsMissing(firstYear) && !IsMissing(lastYear))
        result = MonthsBetween(lastYear, lastMonth, firstYear, firstMonth) / 12.0;
    // The headers came from the contents of other files, so the remembered one is loaded again;
    // parsing its name, as the scan does, would not bring back the dates.
    if (Exists(remembered)) LoadCaseHeader(remembered);
    return result;
}

} // namespace

double TherapyYearsToLastInterview() { return YearsFromFirstInterview(true); }

// Measures up to the highest number of the last scan, a follow-up included, and not up to the
// interview that happens to be open.
double TherapyYearsToInterview() { return YearsFromFirstInterview(false); }

namespace {

// The working items and the appointment entries the relapse criteria were
// read from, cleared again: within readings into cleared data the working
// tables and the second table set stay as the scope takes them.
void ClearRelapseReadings()
{
    // These are the items CollectRelapseCriteria reads; one added there has to be added here, or
    // its value would stay in the working tables.
    constexpr int items[][2] = {{TopicKA, 1}, {TopicKA, 2}, {TopicVF, 16}, {TopicT, 7}, {TopicN, 2}, {TopicN, 3}};
    for (const auto& [t, i] : items) {
        ClearWorkingItemAndValues(t, i);
    }
    // The count says how many entries there are to clear, so it is set to 0 only afterwards. The
    // limit of 1000 is the one used when the entries are evaluated.
    ClearScannedProtocolEntries(IsMissing(ScannedProtocolCount) ? 0 : std::min(ScannedProtocolCount, 1000));
    ScannedProtocolCount = 0;
}

// Items of one case file, each read as ReadItemFromFile reads it, from one
// opening of the file; a file that cannot be opened is left to
// ReadItemFromFile, item by item, with its messages.  The catalogue is set
// up once for the file: reading and evaluating an item changes nothing the
// catalogue is set up from (the options, the client's age, the children's
// names), so setting it up again for the next item gives the same.
class TItemsOfFile {
public:
    explicit TItemsOfFile(const std::string& name) : path(name) {}

    // The file is opened at the first item only, so interview 0, from which CollectRelapseCriteria
    // takes no items unless its form is "z" or "n", is not opened for nothing.
    void Read(std::int32_t t, std::int32_t i)
    {
        if (!tried) {
            // Set before the attempt, so a file that cannot be opened is not tried again here for
            // each item.
            tried = true;
            const std::filesystem::path resolved = ResolveCaseFilePath(path);
            readable = !resolved.empty() && lease.OpenFound(resolved);
            if (readable) PrepareCatalogueForReading();
        }
        if (!readable) {
            ReadItemFromFile(path, t, i);
            return;
        }
        // The item before has moved the reading position, and the next one may stand further up in
        // the file.
        lease.File().Rewind();
        ReadItemFromText(lease.File(), t, i);
    }

private:
    std::string path;
    CaseFileLease lease;
    bool tried = false;
    bool readable = false;
};

} // namespace

void CollectRelapseCriteria(const std::string& prefix, const std::string& fileName)
{
    // Whether to clear is settled on entry; the clearing itself runs at the very end, when the
    // results already stand in CurrentRelapseCriteria.
    struct ClearAfter {
        bool active = TReadingsIntoClearedData::Active();
        ~ClearAfter()
        {
            if (active) ClearRelapseReadings();
        }
    } clearAfter;

    Bounded<bool, 1, 9> hasData{};
    FillAll(CurrentRelapseCriteria, 0);
    Bounded<std::int32_t, 1, 5> counters{};
    bool anyFile = false;
    auto& c = CurrentRelapseCriteria;
    const auto markSigns = [&] { for (int k = 1; k <= 4; ++k) hasData[k] = true; };

    // The upper end comes from the last scan, so the prefix must be that of the client scanned
    // last.
    for (std::int32_t k = 0; k <= std::min(InterviewCount, HighestValidInterviewNumber); ++k) {
        const auto file = FileOfInterview(prefix, k);
        if (file.empty()) continue;
        anyFile = true;
        const std::string path = file.filename().string();
        ParseCaseFileName(path);
        const std::string form = CurrentTherapyForm;
        TItemsOfFile items(path);
        if (k == 0) {
            ReadAppointmentLines(path);
            if (ScannedProtocolCount > 0 && !IsMissing(ScannedProtocolCount)) {
                for (int e = 1; e <= std::min(ScannedProtocolCount, 1000); ++e) {
                    const std::string& column = ScannedAppointmentProtocols[25][e];
                    if (column.empty()) continue;
                    for (int m = 5; m <= 9; ++m) hasData[m] = true;
                    // Options a to e of the column count for criteria 5 to 9. Two entries, one
                    // with a and one with a and c, give 2 for criterion 5, 1 for criterion 7 and 0
                    // for the others.
                    for (int letter = 0; letter < 5; ++letter)
                        if (AnswerHasOption(column, std::string(1, static_cast<char>('a' + letter))))
                            ++counters[letter + 1];
                }
                for (int m = 5; m <= 9; ++m) c[m] = counters[m - 4];
            }
        } else if (form != "z" && form != "n") {
            items.Read(TopicKA, 1);
            items.Read(TopicKA, 2);
            const double sb1 = WorkingItemValuesSB[TopicKA][1][0], sb2 = WorkingItemValuesSB[TopicKA][2][0];
            const double fb1 = WorkingItemValuesFB[TopicKA][1][0], fb2 = WorkingItemValuesFB[TopicKA][2][0];
            if ((Known(sb1) && Known(sb2)) || (Known(fb1) && Known(fb2))) markSigns();
            // The SB pair and the FB pair are judged separately, and one is enough for a sign.
            // Values 5 and 4 set criteria 2 and 3; values 2 and 3 set criterion 1. A first value
            // of 0 sets none, but the pair still counts as data, so the criteria are not missing.
            for (auto [v1, v2] : {std::pair{sb1, sb2}, std::pair{fb1, fb2}}) {
                if (Known(v1) && Known(v2) && v1 > 0 && v2 > 0) {
                    if (v2 < 4) c[1] = 2;
                    if (v2 > 3) c[2] = 2;
                }
                if (Known(v1) && Known(v2) && v1 == 5 && v2 > 3) c[3] = 2;
            }
            items.Read(TopicVF, 16);
            const double vf16 = WorkingItemValuesSB[TopicVF][16][0];
            if (Known(vf16)) {
                markSigns();
                // Answers 2, 3 and 4 go to criteria 1, 2 and 4; criterion 3 is not touched. Any
                // other known answer only shows that there are data.
                if (vf16 == 2) c[1] = 2;
                if (vf16 == 3) c[2] = 2;
                if (vf16 == 4) c[4] = 2;
            }
        }
        if (form == "z") {
            items.Read(TopicT, 7);
            const double t07 = WorkingItemValuesSB[TopicT][7][0];
            if (Known(t07)) {
                markSigns();
                if (t07 == 2) c[1] = 2;
                if (t07 == 3) c[2] = 2;
                if (t07 == 4) c[4] = 2;
            }
        }
        if (form == "n") {
            items.Read(TopicN, 2);
            items.Read(TopicN, 3);
            const double n02 = WorkingItemValuesSB[TopicN][2][0];
            const double n03 = WorkingItemValuesSB[TopicN][3][0];
            const double n03a = WorkingItemValuesSB[TopicN][3][1];
            if (Known(n02) || Known(n03)) markSigns();
            // A follow-up alone makes 1 out of 0, while a 2 from an earlier interview becomes 3.
            // This needs the loop to go upwards, so that the earlier signs already stand there.
            const auto followUpSign = [&](int m) { c[m] = c[m] == 0 ? 1 : 3; };
            if (n02 == 2) followUpSign(1);
            if (n02 == 3) followUpSign(2);
            if (Known(n03a) && n03a > 0) followUpSign(3);
            if (n02 == 4) followUpSign(4);
        }
    }
    // Keeps "no sign" and "nothing known" apart: 0 stays only where some file had data for the
    // criterion.
    for (int m = 1; m <= 9; ++m)
        if (!hasData[m]) c[m] = MissingValue;
    // Brings the current-case fields back to the caller's file. If no file was found, nothing was
    // parsed and they are still as they were.
    if (anyFile) ParseCaseFileName(fileName);
}

// A slot out of range gives "m", just as an empty sex does, so the caller always gets a letter.
void ClientGenderLetter(std::int32_t slot, std::string& letter)
{
    if (!TInterviewSlots::InRange(slot)) { letter = "m"; return; }
    GenderLetter(Interviews[slot].ClientSex, Interviews[slot].ClientGenderQualifier, letter);
}

void TherapistGenderLetter(std::int32_t slot, std::string& letter)
{
    if (!TInterviewSlots::InRange(slot)) { letter = "m"; return; }
    GenderLetter(Interviews[slot].TherapistSex, Interviews[slot].TherapistGenderQualifier, letter);
}
