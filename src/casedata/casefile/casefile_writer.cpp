#include "casedata/casefile/casefile_writer.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <system_error>

#include "casedata/casefile/case_folder.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/clearing.h"
#include "casedata/derive/completeness.h"
#include "casedata/derive/fact_check_stats.h"
#include "casedata/model/helpers.h"
#include "casedata/casefile/scrambler.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/derive/test_completion.h"
#include "casedata/model/types.h"
#include "platform/atomic_file.h"
#include "platform/ui_services.h"

namespace {

// Everything a writer takes from a record or from the current case.
struct Source {
    const Bounded<std::string, 1, 2>& headerLines;
    const std::string& birthPlace;
    const std::string& deathText;
    const std::string& address;
    const std::string& phone;
    const std::string& eMail;
    const std::string& delict;
    const std::string& preliminaryTalksText;
    const std::string& therapist;
    const std::string& therapistSex;
    const std::string& therapistQualifier;
    const std::string& clientQualifier;
    bool inYearStatistics;
    std::int32_t caseConferences;
    const std::string& interviewNumberText;

    // Statistics
    const TTopicCounts& topicCompleteness;
    std::int32_t answered;
    std::int32_t applicable;
    std::int32_t testCompletionMean;
    std::int32_t clientCompleteness;
    std::int32_t selfRatingCompleteness;
    std::int32_t therapistCompleteness;
    std::int32_t otherRatingCompleteness;
    const TTopicCounts& checkable;
    const TTopicCounts& checked;
    const TTopicCounts& consistent;
    const TTopicCounts& inconsistent;
    const TTopicCounts& withoutEvidence;
    std::int32_t checkedPercentCriminality;
    std::int32_t checkedPercentOther;

    // Answers
    const TItemTexts& answers;
    const TItemExtraTexts& extras;
    const TFactRating& ratings;
    const TItemTexts& factValues;
    const TItemExtraTexts& factExtras;
    const TTestAnswerCube& tests;

    // First-interview sections
    const TTherapyPlan& plan;
    const TAppointmentProtocolTable& protocols;
    std::int32_t protocolCount;
    const TReportCounters& reports;
};

// The lines of the file.  A value runs to the end of its line, so a line
// that holds a line break of its own cannot be written: it would end early
// and its rest would be read as a line of its own.  The first such line
// makes the whole text unwritable (`fault` names it).
class Lines {
public:
    void Add(const std::string& line)
    {
        if (fault.empty() && line.find_first_of("\r\n") != std::string::npos)
            fault = "Der Eintrag \"" + KeyOf(line) + "\" enthält einen Zeilenumbruch";
        text += line;
        text += "\r\n";
    }
    void Empty() { text += "\r\n"; }
    std::string text;
    std::string fault;

private:
    static std::string KeyOf(const std::string& line)
    {
        const std::size_t end = std::min(line.find_first_of(":\r\n"), std::size_t{40});
        return line.substr(0, end);
    }
};

// Header line 1 is "$Anamnese$" + file name + "$" + name + "$" + birth
// date + "$" + interview date + "$"; the reader splits it at every "$", so
// a "$" inside one of its values would shift the fields after it.  A
// shorter line (of an older file) shifts nothing and is kept as it stands.
constexpr std::ptrdiff_t HeaderLineDollars = 6;

bool HeaderLineSplitsCleanly(const std::string& line)
{
    if (line.rfind("$Anamnese$", 0) != 0) return true;
    return std::count(line.begin(), line.end(), '$') <= HeaderLineDollars;
}

bool Written(const std::string& value) { return !value.empty() && !IsMissingText(value); }

std::string N(std::int32_t n) { return std::to_string(n); }

char TestCellCode(std::int32_t code)
{
    // Cells hold single digits; anything else is written as open so the
    // positions of the following cells never shift.
    return (code >= 0 && code <= 9) ? static_cast<char>('0' + code) : '9';
}

std::string UpperAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

void WriteMasterData(Lines& out, const Source& s)
{
    if (!HeaderLineSplitsCleanly(s.headerLines[1]) && out.fault.empty())
        out.fault = "Name, Geburtsdatum oder Befragungsdatum enthalten das Zeichen \"$\"";
    out.Add(ScramblePersonalText(s.headerLines[1]));
    out.Add(ScramblePersonalText(s.headerLines[2]));
    out.Add("Geburtsort: " + ScramblePersonalText(s.birthPlace));
    if (!s.deathText.empty()) out.Add("Verstorben: " + ScramblePersonalText(s.deathText));
    out.Add("Anschrift: " + ScramblePersonalText(s.address));
    out.Add("Tel.: " + ScramblePersonalText(s.phone));
    out.Add("eMail: " + ScramblePersonalText(s.eMail));
    out.Add("Delikt: " + ScramblePersonalText(s.delict));
    out.Add("Vortermine: " + s.preliminaryTalksText);
    out.Add("Bearbeiter: " + s.therapist);
    out.Add("Gender: " + s.therapistSex);
    // A gender qualifier has its line only when one is given: a case without
    // one keeps the lines it always had.
    if (!s.therapistQualifier.empty()) out.Add("G_Ther: " + s.therapistQualifier);
    if (!s.clientQualifier.empty()) out.Add("G_Prob: " + s.clientQualifier);
    out.Add(s.inYearStatistics ? "Fallstatistik: ja" : "Fallstatistik: nein");
    if (!IsMissing(s.caseConferences)) out.Add("Fallbesprechungen: " + N(s.caseConferences));
    out.Empty();
}

void WriteSummary(Lines& out, const Source& s)
{
    out.Add("Vollständigkeit Anamnese insgesamt: " + N(s.topicCompleteness[0]) + "% (" + N(s.answered) + " von " +
            N(s.applicable) + "),  Tests & Checks: " + N(s.testCompletionMean) + "%");
    // Both writers write the same words, so that a file reads the same
    // whichever of them wrote it last.
    out.Add("- Klient: " + N(s.clientCompleteness) + "%, Tests & Checks: " + N(s.selfRatingCompleteness) + "%");
    out.Add("- Therapeut: " + N(s.therapistCompleteness) + "%, Fremdbilder: " + N(s.otherRatingCompleteness) + "%");
    out.Empty();
    out.Add("Fehlercheck: " + N(s.checked[0]) + " von " + N(s.checkable[0]) +
            " Fakten geprüft (Fakten zur Kriminalität: " + N(s.checkedPercentCriminality) +
            "%, sonstige Fakten:" + N(s.checkedPercentOther) + "%)");
    if (s.checked[0] > 0) {
        out.Add("- " + N(s.consistent[0]) + " Fakten konsistent");
        out.Add("- " + N(s.inconsistent[0]) + " Fakten inkonsistent");
        out.Add("- " + N(s.withoutEvidence[0]) + " Fakten ohne Beleg");
        out.Empty();
    }
}

void WriteTopics(Lines& out, const Source& s)
{
    for (int t = 1; t <= 30; ++t) {
        out.Empty();
        const int count = std::min<std::int32_t>(TopicItemCounts[t], 60);
        if (count <= 0) continue;
        out.Add(TopicNames[t] + " (" + N(s.topicCompleteness[t]) + "%)");
        if (t <= 20 && t != 13) {
            out.Add("Fehlercheck: " + N(s.checked[t]) + " von " + N(s.checkable[t]) + " Fakten geprüft");
            if (s.checked[t] > 0) {
                out.Add(N(s.consistent[t]) + " Fakten konsistent");
                out.Add(N(s.inconsistent[t]) + " Fakten inkonsistent");
                out.Add(N(s.withoutEvidence[t]) + " Fakten ohne Beleg");
            }
        }
        out.Empty();
        for (int i = 1; i <= count; ++i) {
            const std::string key = ItemKey(t, i);
            // Every supplement that holds a text, also beyond the fields the
            // wording shows: the file keeps what another wording wrote.
            constexpr int supplements = SupplementSlots;
            if (Written(s.answers[t][i])) out.Add(key + "_Variable: " + s.answers[t][i]);
            for (int k = 1; k <= supplements; ++k)
                if (Written(s.extras[t][i][k])) out.Add(key + "_Zusatz_" + N(k) + ": " + s.extras[t][i][k]);
            const std::int32_t rating = s.ratings[t][i];
            if (!FactCheckable[t][i] || rating == 0) continue;
            out.Add(key + "_Fakt_Bewertung: " + N(rating));
            if (rating != -1) continue;
            if (Written(s.factValues[t][i])) out.Add(key + "_Variable_Fakt: " + s.factValues[t][i]);
            for (int k = 1; k <= supplements; ++k)
                if (Written(s.factExtras[t][i][k]))
                    out.Add(key + "_Zusatz_" + N(k) + "_Fakt: " + s.factExtras[t][i][k]);
        }
    }
}

void WriteTests(Lines& out, const Source& s)
{
    out.Empty();
    out.Add("Tests und Checks:");
    for (int test = 1; test <= 20; ++test) {
        if (!CubeHasTestAnswers(s.tests, test)) continue;
        out.Empty();
        out.Add(TestTitles[test] + ": ");
        const int situations = std::min(TestSituationCounts[test], 20);
        const int scales = std::min(TestScaleCounts[test], 20);
        const int items = std::min(TestItemCounts[test], 20);
        for (int sit = 1; sit <= situations; ++sit) {
            std::string line = TestDisplayCodes[test] + "_" + N(sit) + ": ";
            for (int c = 1; c <= scales; ++c) {
                for (int i = 1; i <= items; ++i) {
                    line += i == 1 ? '.' : ' ';
                    line += TestCellCode(s.tests[test][sit][c][i]);
                }
            }
            line += '.';
            out.Add(line);
        }
    }
}

void WriteFirstInterviewSections(Lines& out, const Source& s)
{
    out.Empty();
    out.Add("Therapieplan:");
    out.Empty();
    out.Add("ZV_Datum: " + s.plan[1][0]);
    out.Add("ZV_Zahl: " + s.plan[2][0]);
    for (int r = 1; r <= 200; ++r) {
        if (s.plan[2][r].empty()) continue;
        out.Empty();
        for (int c = 1; c <= 6; ++c) out.Add("ZV" + N(c) + "_" + N(r) + ": " + s.plan[c][r]);
    }
    out.Empty();
    out.Add("Terminprotokolle:");
    const int entries = std::clamp<std::int32_t>(s.protocolCount, 0, 1000);
    for (int n = 1; n <= entries; ++n) {
        out.Empty();
        for (int f = 0; f <= 43; ++f) {
            std::string cell = s.protocols[f][n];
            if (cell.empty()) continue;
            if (f == 3) {
                // A place is stored by its number; a name that is no place
                // of the options is kept as it stands.
                const std::int32_t place = PlaceNameToIndex(cell);
                if (place >= 1 && place <= 15) cell = N(place);
            } else if (f == 4) {
                cell = UpperAscii(cell);
            }
            out.Add("TERM" + N(f) + "_" + N(n) + ": " + cell);
        }
    }
    out.Empty();
    out.Add("Berichte:");
    for (int i = 0; i <= 5; ++i)
        if (!IsMissing(s.reports[i])) out.Add("Bericht_" + N(i) + ": " + FormatNumber(0, s.reports[i]));
}

std::string Build(const Source& s, std::string* fault)
{
    Lines out;
    out.text.reserve(64 * 1024);
    WriteMasterData(out, s);
    WriteSummary(out, s);
    WriteTopics(out, s);
    WriteTests(out, s);
    if (s.interviewNumberText == "0") WriteFirstInterviewSections(out, s);
    if (fault) *fault = out.fault;
    if (!out.fault.empty()) return {};
    return std::move(out.text);
}

// Shows why the file was not written.
bool Refuse(const std::string& name, const std::string& reason)
{
    zv::ShowMessage(name + ": " + reason + " - die Befragung wurde nicht gespeichert!");
    return false;
}

Source RecordSource(const Befragung& r)
{
    const TFactCheckStats& f = r.FactCheckStats;
    return Source{r.HeaderLines, r.BirthPlace, r.DeathText, r.Address, r.Phone, r.EMail, r.Delict,
                  r.PreliminaryTalksText, r.Therapist, r.TherapistSex, r.TherapistGenderQualifier,
                  r.ClientGenderQualifier, r.InYearStatistics, r.CaseConferences,
                  r.InterviewNumberText, r.TopicCompleteness, r.TopicAnswered[0], r.TopicApplicable[0],
                  r.TestCompletionMean, r.ClientCompleteness, r.SelfRatingCompleteness, r.TherapistCompleteness,
                  r.OtherRatingCompleteness, f.FactCheckableCount, f.FactCheckedCount, f.FactConsistentCount,
                  f.FactInconsistentCount, f.FactWithoutEvidenceCount, f.FactCheckedPercentCriminality,
                  f.FactCheckedPercentOther, r.Answers, r.ExtraFields, r.FactRatings, r.FactValues,
                  r.FactExtraFields, r.TestAnswers, TherapyPlan, AppointmentProtocols, AppointmentProtocolCount,
                  ReportCounters};
}

Source CurrentCaseSource()
{
    return Source{CurrentHeaderLines, CurrentBirthPlace, CurrentDeathText, CurrentAddress, CurrentPhone,
                  CurrentEMail, CurrentDelict, CurrentPreliminaryTalksText, CurrentTherapist, CurrentTherapistSex,
                  CurrentTherapistGenderQualifier, CurrentClientGenderQualifier,
                  CurrentInYearStatistics, CurrentCaseConferences, CurrentInterviewNumberText,
                  WorkingTopicCompleteness, WorkingTopicAnswered[0], WorkingTopicApplicable[0],
                  WorkingTestCompletionMean, WorkingClientCompleteness, WorkingSelfRatingCompleteness,
                  WorkingTherapistCompleteness, WorkingOtherRatingCompleteness, WorkingFactCheckable,
                  WorkingFactChecked, WorkingFactConsistent, WorkingFactInconsistent, WorkingFactWithoutEvidence,
                  WorkingFactCheckedPercentCriminality, WorkingFactCheckedPercentOther, WorkingAnswers,
                  WorkingExtraFields, WorkingFactRatings, WorkingFactValues, WorkingFactExtraFields, WorkingTestAnswers,
                  ScannedTherapyPlan, ScannedAppointmentProtocols, ScannedProtocolCount, ScannedReportCounters};
}

} // namespace

std::string BuildInterviewFileText(Befragung& record, std::string* fault)
{
    LoadRecordIntoCurrentCase(record);
    InitCatalogue();
    ComputeRecordCompleteness(record);
    ComputeFactCheckStats(record);
    ComputeTestCompletionMeans(record);
    return Build(RecordSource(record), fault);
}

std::string BuildCaseFileText(std::string* fault)
{
    InitCatalogue();
    WorkingTestCompletionMeansOfInterview();
    ComputeCurrentCompleteness();
    ComputeFactCheckStatsWorking();
    return Build(CurrentCaseSource(), fault);
}

namespace {

namespace fs = std::filesystem;

// Whether the case file still holds what was read from it (its digest), or
// else the user lets the save write over what another program changed or
// write again a file another program deleted.  The question names the file
// and starts on "Nein", which keeps both the file and the record in memory.
bool MayWriteOverChange(const fs::path& file, const std::string& name, std::uint64_t digest)
{
    std::error_code ec;
    const fs::file_type type = fs::status(file, ec).type();
    const bool gone = type == fs::file_type::not_found;
    // Something else in the file's place (a folder) makes the write fail
    // with its own message.
    if (!gone && type != fs::file_type::regular) return true;
    const std::optional<std::string> now = gone ? std::nullopt : zv::ReadFileBytes(file);
    if (now && zv::ContentDigest(*now) == digest) return true;
    const std::string question =
        gone ? "Die Datei \"" + name + "\" wurde seit dem Öffnen von einem anderen Programm gelöscht. Neu anlegen?"
             : "Die Datei \"" + name + "\" wurde seit dem Öffnen von einem anderen Programm geändert. Überschreiben?";
    return zv::Ui().AskYesNo("ZELVARION", question, zv::TAnswer::No);
}

// Puts the text in place of the case file.  A write-protected file is left
// as it is, and so is a file that changed since `readDigest` was taken of
// it (when given) unless the user lets the save write over it.
zv::WriteResult StoreCaseFile(const fs::path& file, const std::string& name, const std::string& text,
                              std::optional<std::uint64_t> readDigest)
{
    zv::WriteResult refused;
    refused.path = file;
    if (zv::IsWriteProtected(file)) {
        refused.failed = zv::WriteResult::Step::WriteProtected;
        return refused;
    }
    if (readDigest && !MayWriteOverChange(file, name, *readDigest)) {
        refused.failed = zv::WriteResult::Step::ChangedSinceRead;
        return refused;
    }
    return zv::WriteFileAtomicallyUnlessProtected(file, text);
}

// Shows why a save wrote nothing; the user's own "Nein" to writing over a
// changed file needs no second box.
bool Stored(const zv::WriteResult& result)
{
    if (!result && result.failed != zv::WriteResult::Step::ChangedSinceRead)
        zv::ShowMessage(zv::WriteFailureMessage(result));
    return result.Ok();
}

} // namespace

bool WriteInterviewFile(Befragung& record)
{
    if (record.FileName.empty()) {
        zv::ShowMessage("Die Befragung hat keinen Dateinamen und wurde nicht gespeichert!");
        return false;
    }
    if (!IsBareCaseFileName(record.FileName)) {
        ReportInvalidCaseFileName(record.FileName);
        return false;
    }
    std::string fault;
    const std::string text = BuildInterviewFileText(record, &fault);
    if (!fault.empty()) return Refuse(record.FileName, fault);
    // The file the record was read from (or last written to) is compared
    // with that reading; a record of a new name writes its file as it is.
    const std::string key = CaseFileReadingKey(record.FileName);
    std::optional<std::uint64_t> read;
    if (record.FileReading.File == key) read = record.FileReading.Digest;
    if (!Stored(StoreCaseFile(ResolveCaseFilePath(record.FileName), record.FileName, text, read))) return false;
    // What the program wrote itself is what the next save compares with.
    record.FileReading = {key, zv::ContentDigest(text)};
    return true;
}

bool WriteCaseFile(const std::string& path, zv::WriteResult* failedWrite)
{
    bool unchanged = false;
    return WriteCaseFileUnlessHeld(path, {}, unchanged, failedWrite);
}

bool WriteCaseFileUnlessHeld(const std::string& path, std::string_view held, bool& unchanged,
                             zv::WriteResult* failedWrite)
{
    unchanged = false;
    if (!IsBareCaseFileName(path)) {
        ReportInvalidCaseFileName(path);
        return false;
    }
    std::string fault;
    const std::string text = BuildCaseFileText(&fault);
    if (!fault.empty()) return Refuse(path, fault);
    if (!held.empty() && SameCaseFileText(held, text)) {
        unchanged = true;
        return true;
    }
    std::optional<std::uint64_t> read;
    if (!held.empty()) read = zv::ContentDigest(held);
    const zv::WriteResult result = StoreCaseFile(ResolveCaseFilePath(path), path, text, read);
    if (!failedWrite) return Stored(result);
    *failedWrite = result;
    return result.Ok();
}

namespace {

// The line of the text from `from` on, with its line end; `from` moves past it.
std::string_view NextLine(std::string_view text, std::size_t& from)
{
    const std::size_t end = std::min(text.find('\n', from), text.size() - 1) + 1;
    const std::string_view line = text.substr(from, end - from);
    from = end;
    return line;
}

// The line's end ("\r\n", "\n" or none at the end of the text).
std::size_t LineEndLength(std::string_view line)
{
    if (!line.ends_with('\n')) return 0;
    return line.ends_with("\r\n") ? 2 : 1;
}

// The length of the key of a line whose value the writer scrambles; 0 for
// any other line.
std::size_t ScrambledKeyLength(std::string_view line)
{
    for (const char* key : ScrambledLineKeys)
        if (line.starts_with(key)) return std::string_view(key).size();
    return 0;
}

} // namespace

bool SameCaseFileText(std::string_view a, std::string_view b)
{
    std::size_t atA = 0, atB = 0;
    for (int line = 0; atA < a.size() && atB < b.size(); ++line) {
        const std::string_view x = NextLine(a, atA), y = NextLine(b, atB);
        if (x == y) continue;
        // Lines that differ are alike only as the same value scrambled anew.
        const std::size_t key = line < 2 ? 0 : ScrambledKeyLength(x);
        if (line >= 2 && key == 0) return false;
        const std::size_t endX = LineEndLength(x), endY = LineEndLength(y);
        if (x.substr(0, key) != y.substr(0, key) || x.substr(x.size() - endX) != y.substr(y.size() - endY)) return false;
        if (UnscramblePersonalText(std::string(x.substr(key, x.size() - key - endX))) !=
            UnscramblePersonalText(std::string(y.substr(key, y.size() - key - endY))))
            return false;
    }
    return atA >= a.size() && atB >= b.size();
}
