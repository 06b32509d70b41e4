#include "exchange/dorak_import.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>

#include "casedata/casefile/case_file_pass.h"
#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_lines.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/casefile/casefile_partial_readers.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/casefile/casefile_writer.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/casefile/header_lines.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/derive/test_completion.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "exchange/designed_controls.h"
#include "exchange/dorak_conversions.h"
#include "exchange/dorak_export.h"
#include "exchange/dorak_import_case.h"
#include "exchange/dorak_itm.h"
#include "forms/window_registry.h"
#include "interview/german_wording.h"
#include "platform/atomic_file.h"
#include "platform/ui_services.h"
#include "scoring/appointment_attendance.h"
#include "scoring/item_hints.h"
#include "shell/form_links.h"
#include "shell/master_data.h"

namespace fs = std::filesystem;

namespace {

constexpr TDesignedControl DesignControls[] = {
    {"Prozentwert_Anzeige", TControlKind::Label, "0%", ""},
    {"L_Entscheidung", TControlKind::Label, "Wählen Sie den passenden Test!", ""},
    {"Info_Anzeige", TControlKind::Label, "", ""},
    {"RB_0", TControlKind::RadioButton, "automatische Erkennung", "Test"},
    {"RB_2", TControlKind::RadioButton, "KV-SAS (F)", "Test"},
    {"RB_3", TControlKind::RadioButton, "EFA (F)", "Test"},
    {"RB_4", TControlKind::RadioButton, "PSY (F)", "Test"},
    {"OK", TControlKind::Button, "Start", ""},
    {"Abbrechen", TControlKind::Button, "Abbrechen", ""},
    {"Hilfe", TControlKind::Button, "Hilfe", ""},
};

TImportDialogModel BuildModel()
{
    TImportDialogModel model;
    for (const TDesignedControl& c : DesignControls) AddDesignedControl(model.Controls, c);
    model.Controls["RB_0"].Checked = true;
    return model;
}

std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::size_t LeadingDigits(const std::string& text)
{
    std::size_t n = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9') ++n;
    return n;
}

// The client prefix (number and sex letter) of a name of the scheme.
std::string PrefixOf(const std::string& lowerName) { return lowerName.substr(0, LeadingDigits(lowerName) + 1); }

// An itm name split by the case-file name scheme.
struct TItmName {
    bool Valid = false;
    std::string Base;     // the case file's name without ".ani"
    std::string Prefix;   // client number and sex letter
    std::string Rest;     // interview code, therapy form, setting, place
};

TItmName SplitItmName(const std::string& lower)
{
    TItmName n;
    if (lower.size() < 5 || lower.compare(lower.size() - 4, 4, ".itm") != 0) return n;
    n.Base = lower.substr(0, lower.size() - 4);
    if (!IsSchemeCaseFileName(n.Base + ".ani")) return n;
    n.Prefix = PrefixOf(n.Base);
    n.Rest = n.Base.substr(n.Prefix.size());
    n.Valid = true;
    return n;
}

bool Same(const std::string& a, const std::string& b) { return !a.empty() && a == b; }

// The headers of the case files of the folder, each read once per run and
// again after the import wrote the file, by name in listing order.  Only
// names of the scheme take part: any other name gives no client prefix.
class TCaseHeaderIndex {
public:
    struct TEntry {
        std::string Name;   // as on disk
        std::string Surname, FirstName, BirthDate, InterviewDate;
        double DateDecimal = 0;
        std::int32_t InterviewNumber = -1;
    };

    void Build()
    {
        const CaseFolderSnapshot snapshot(CurrentFolder);   // the run's, when it holds one
        for (const fs::path& file : FindCaseFiles("*.ani")) {
            const std::string name = file.filename().string();
            names.insert(Lower(name));
            if (IsSchemeCaseFileName(Lower(name))) Read(name);
        }
    }

    // After the import wrote the current case to the file: its header as
    // the header reader would take it from the file, without reading it.
    void Refresh(const std::string& name)
    {
        names.insert(Lower(name));
        if (!IsSchemeCaseFileName(Lower(name))) return;
        const TDateNumbers date = DateNumbersOrMissing(CurrentInterviewDate);
        Store(CurrentCaseEntry(name, static_cast<Single>(date.Year + (date.Month - 1) / 12.0 + date.Day / 365.0)));
    }

    // Whether a file of the name exists, in any case of its letters.
    bool Exists(const std::string& name) const { return names.count(Lower(name)) != 0; }

    const TEntry* First(const std::string& prefix) const
    {
        const auto it = entries.lower_bound(prefix);
        return it != entries.end() && it->first.compare(0, prefix.size(), prefix) == 0 ? &it->second : nullptr;
    }

    template <class F>
    const TEntry* FindWithPrefix(const std::string& prefix, F accept) const
    {
        for (auto it = entries.lower_bound(prefix); it != entries.end() && it->first.compare(0, prefix.size(), prefix) == 0;
             ++it)
            if (const TEntry* found = accept(it->second)) return found;
        return nullptr;
    }

    // The client of the surname and birth date whose first name agrees as
    // well (ASCII letters in any case, as the record search compares names),
    // or, when no client's does, whose first name or the given one is empty:
    // its first case.  A file that fits more than one client so is given to
    // none of them: `candidates` then names the first case of each.
    // `nearMatch`: the first case of the surname and birth date, when only
    // other first names stand in them.
    const TEntry* WithIdentity(const std::string& birthDate, const std::string& surname, const std::string& firstName,
                               const TEntry*& nearMatch, std::vector<const TEntry*>& candidates) const
    {
        nearMatch = nullptr;
        candidates.clear();
        if (birthDate.empty() || surname.empty()) return nullptr;
        const auto it = identities.find(IdentityKey(birthDate, surname));
        if (it == identities.end()) return nullptr;
        const std::string wanted = LowerAscii(firstName);
        std::vector<const TEntry*> same, open;   // the first case of each client
        std::set<std::string> sameClients, openClients;
        for (const std::string& key : it->second) {
            const TEntry& e = entries.at(key);
            if (!wanted.empty() && LowerAscii(e.FirstName) == wanted) {
                if (sameClients.insert(PrefixOf(key)).second) same.push_back(&e);
            } else if (wanted.empty() || e.FirstName.empty()) {
                if (openClients.insert(PrefixOf(key)).second) open.push_back(&e);
            } else if (!nearMatch) {
                nearMatch = &e;
            }
        }
        candidates = same.empty() ? std::move(open) : std::move(same);
        if (candidates.empty()) return nullptr;
        nearMatch = nullptr;
        if (candidates.size() > 1) return nullptr;
        const TEntry* client = candidates.front();
        candidates.clear();
        return client;
    }

private:
    static std::string IdentityKey(const std::string& birthDate, const std::string& surname)
    {
        return birthDate + '\n' + surname;
    }

    void Read(const std::string& name)
    {
        // The header only: every itm file starts from a cleared case anyway.
        ReadCaseHeader(name);
        SplitCurrentSurname();
        Store(CurrentCaseEntry(name, CurrentInterviewDateDecimal));
    }

    // The current case's header as the entry of the file.
    static TEntry CurrentCaseEntry(const std::string& name, double dateDecimal)
    {
        return TEntry{name, CurrentSurname, CurrentFirstName, CurrentBirthDate, CurrentInterviewDate, dateDecimal,
                      CurrentInterviewNumber};
    }

    void Store(TEntry e)
    {
        const std::string key = Lower(e.Name);
        if (const auto old = entries.find(key); old != entries.end())
            identities[IdentityKey(old->second.BirthDate, old->second.Surname)].erase(key);
        identities[IdentityKey(e.BirthDate, e.Surname)].insert(key);
        entries[key] = std::move(e);
    }

    std::map<std::string, TEntry> entries;   // by the name in lower case
    std::unordered_map<std::string, std::set<std::string>> identities;
    std::set<std::string> names;   // every case file of the folder, lower case
};

// What the run knows of one itm file.
struct TItmWork {
    std::string Name;   // lower case
    TItmHeader Header;
    std::optional<std::int32_t> AgeYears;
    std::optional<double> TestDecimal;
    std::string Target;
    std::string Refusal;    // the status of a file nothing is taken from
    std::string NearMatch;  // the case of the surname and birth date, another first name
    std::vector<std::string> Candidates;   // the first cases of the clients the file fits, when several
    bool KnownClient = false, Found = false, Imported = false;
    bool NameTaken = false;   // the target names a file the matching did not assign
    bool Test = false, PA = false, FreiFam = false;
    TItmQuestionnaireFlags Questionnaires;
    std::vector<std::string> LeftOut;   // the log's notes on the values of the file left out, and why
};

void NameMessage(const std::string& name)
{
    zv::ShowMessage("Der Name der DORAK-Datei \"" + name +
                    "\" folgt nicht dem Namensschema der ZELVARION-Befragungen (Nummer, Geschlecht, Befragung, "
                    "Therapieform, Setting, Ort); aus dieser Datei wird nichts importiert.");
}

// The lines of the itm file, with the lines of its companion behind them
// after two empty lines; nothing on disk changes.  A file that cannot be
// read whole, the itm file or its companion, gives nothing: `refusal` then
// says which, for the log, and a message names it.
std::optional<std::vector<std::string>> ItmLines(const fs::path& file, const std::string& lowerName,
                                                 std::string& refusal)
{
    const auto bytes = zv::ReadFileBytes(file);
    if (!bytes) {
        zv::ShowMessage("Die DORAK-Datei \"" + file.filename().string() +
                        "\" konnte nicht gelesen werden; aus ihr wird nichts importiert.");
        refusal = "Datei nicht lesbar";
        return std::nullopt;
    }
    std::vector<std::string> lines = SplitItmLines(*bytes);
    const std::string companion = lowerName.substr(0, 4) + "pers.dat";
    const std::vector<fs::path> found = FindMatchingFiles(file.parent_path(), LiteralMask(companion));
    if (!found.empty()) {
        const auto more = zv::ReadFileBytes(found.front());
        if (!more) {
            // Without its companion the file would give a case short of the
            // personal values, which a later import could not tell apart.
            const std::string name = found.front().filename().string();
            zv::ShowMessage("Die Datei \"" + name + "\" zur DORAK-Datei \"" + file.filename().string() +
                            "\" konnte nicht gelesen werden; aus der DORAK-Datei wird nichts importiert.");
            refusal = name + " nicht lesbar";
            return std::nullopt;
        }
        lines.emplace_back();
        lines.emplace_back();
        for (std::string& line : SplitItmLines(*more)) lines.push_back(std::move(line));
    }
    return lines;
}

// The header's birth date and test date must be dates: a file without them
// would give a case whose dates are no dates.  Empty when both are; else
// the refusal for the log, after a message naming the file.
std::string DateRefusal(const std::string& itmName, const TItmHeader& h)
{
    // Days of the calendar, "dd.mm.yyyy".
    const bool birth = CalendarDateFromYear(h.BirthDate, 1).has_value();
    const bool test = CalendarDateFromYear(h.TestDate, 1).has_value();
    if (birth && test) return {};
    std::string what;
    if (!birth) what = "kein gültiges Geburtsdatum (\"" + h.BirthDate + "\")";
    if (!test) what += (what.empty() ? "" : " und ") + std::string("kein gültiges Testdatum (\"") + h.TestDate + "\")";
    zv::ShowMessage("Die DORAK-Datei \"" + itmName + "\" hat " + what + "; aus ihr wird nichts importiert.");
    return !birth && !test ? "Geburts- und Testdatum ungültig"
           : !birth        ? "Geburtsdatum ungültig"
                           : "Testdatum ungültig";
}

void ReadHeader(TItmWork& w, const std::vector<std::string>& lines)
{
    w.Header = ReadItmHeader(lines);
    const TItmHeader& h = w.Header;
    if (!IsMissing(h.TestYear) && !IsMissing(h.BirthYear) && h.TestYear >= h.BirthYear)
        w.AgeYears = h.TestYear - h.BirthYear;
    if (!IsMissing(h.TestYear) && !IsMissing(h.TestMonth))
        w.TestDecimal = std::nearbyint((h.TestMonth / 12.0 + h.TestYear) * 100) / 100;
}

// The client prefix, the interview and the target name.
void Match(TItmWork& w, const TItmName& n, const TCaseHeaderIndex& index)
{
    using TEntry = TCaseHeaderIndex::TEntry;
    const TItmHeader& h = w.Header;
    if (const TEntry* e = index.First(n.Prefix + n.Rest.substr(0, 1)))
        if (Same(e->BirthDate, h.BirthDate) || Same(e->Surname, h.Surname) || Same(e->InterviewDate, h.TestDate))
            ClientFilePrefix = PrefixOf(Lower(e->Name));
    if (ClientFilePrefix.empty()) {
        const TEntry* near = nullptr;
        std::vector<const TEntry*> candidates;
        if (const TEntry* e = index.WithIdentity(h.BirthDate, h.Surname, h.FirstName, near, candidates))
            ClientFilePrefix = PrefixOf(Lower(e->Name));
        else if (near)
            w.NearMatch = near->Name;
        for (const TEntry* c : candidates) w.Candidates.push_back(c->Name);
    }
    w.KnownClient = !ClientFilePrefix.empty();

    if (w.KnownClient && w.TestDecimal) {
        const double test = *w.TestDecimal;
        const TEntry* found = index.FindWithPrefix(ClientFilePrefix, [&](const TEntry& e) -> const TEntry* {
            if (std::fabs(test - e.DateDecimal) <= 0.1) return &e;
            if (test < e.DateDecimal) {
                const std::int32_t k = e.InterviewNumber > 0 ? e.InterviewNumber - 1 : 0;
                return index.First(ClientFilePrefix + InterviewCodeFromNumber(k));
            }
            return nullptr;
        });
        if (found) {
            w.Found = true;
            w.Target = found->Name;
            return;
        }
    }
    w.Target = (w.KnownClient ? ClientFilePrefix + n.Rest : n.Base) + ".ani";
    if (index.Exists(w.Target)) w.Target = "x" + w.Target;
    // An "x" name that exists is a case an earlier run or an earlier file of
    // this run made: never written over.
    w.NameTaken = index.Exists(w.Target);
}

// The current case of a file whose interview was not found.
void NewCaseFromHeader(const TItmWork& w)
{
    CurrentFileName = w.Target;
    CurrentSurname = w.Header.Surname;
    CurrentFirstName = w.Header.FirstName;
    CurrentBirthDate = w.Header.BirthDate;
    CurrentInterviewDate = w.Header.TestDate;
    CurrentAgeText = w.Header.AgeText;
    CurrentAgeDecimal = w.AgeYears ? static_cast<Single>(*w.AgeYears) : 0.0f;
    CurrentAgeYears = w.AgeYears ? static_cast<Word>(*w.AgeYears) : 0;
}

// The number and the duration of therapy of a termination (T01, T02), where
// they are empty, as the evaluation of a reading of its file fills them:
// from the client's first interview (its date and its appointment entries
// as the completion read them), when the folder holds it.
void FillTerminationAnswersAsRead(const TFirstInterviewProtocols& first, const TCaseHeaderIndex& index)
{
    if (CurrentTherapyForm != "z" || first.Protocols == nullptr) return;
    const std::int32_t talks = ParseIntOrMissing(CurrentPreliminaryTalksText);
    const TDateNumbers date = DateNumbersOrMissing(CurrentInterviewDate);
    // The current case's own date when it is the first interview.
    TTerminationCase c{CurrentTherapyForm, IsMissing(talks) ? 0 : talks,
                       date.Year,          date.Month,
                       date.Year,          date.Month,
                       CountAttendance(*first.Protocols, first.Count),
                       first.Count};
    if (!first.File.empty()) {
        const TCaseHeaderIndex::TEntry* entry = index.First(Lower(first.File.filename().string()));
        if (!entry) return;
        const TDateNumbers firstDate = DateNumbersOrMissing(entry->InterviewDate);
        c.FirstYear = firstDate.Year;
        c.FirstMonth = firstDate.Month;
    }
    FillTerminationAnswers(c, WorkingAnswers);
}

// The words of a log line that tell what the run read from the file, in
// their order: a later run over a case that holds what an earlier one read
// does not read it again.
constexpr const char* ReadWords[] = {" Test", " PA", " Staxi", " PSSI", " IPDE", " Lügen", " FKK", " IQ", " Frei_Fam"};

std::string LogLine(const TItmWork& w, bool written)
{
    std::string line = CurrentSurname;
    if (!CurrentFirstName.empty()) line += ", " + CurrentFirstName;
    line += " $ " + w.Target + " $ " + CurrentInterviewDate + " $ - $ " + w.Name + " $ " + w.Header.TestDate + " $ ";
    if (!w.Refusal.empty()) line += w.Refusal;
    else if (w.KnownClient) line += w.Found ? "OK, Befragung zugeordnet" : "XX, Befragung nicht zugeordnet";
    else line += "neuer Fall: " + w.Header.Surname + ", " + w.Header.FirstName;
    if (!w.NearMatch.empty())
        line += " (Name und Geburtsdatum wie in " + w.NearMatch + ", aber anderer Vorname)";
    if (!w.Candidates.empty())
        line += " (Name und Geburtsdatum wie in " + ListText(w.Candidates) + ": mehrere Klienten möglich)";
    if (!w.Imported) return line + " - nichts importiert";
    line += ":";
    const bool read[] = {w.Test,
                         w.PA,
                         w.Questionnaires[TItmQuestionnaire::Staxi],
                         w.Questionnaires[TItmQuestionnaire::Pssi],
                         w.Questionnaires[TItmQuestionnaire::Ipde],
                         w.Questionnaires[TItmQuestionnaire::LieScales],
                         w.Questionnaires[TItmQuestionnaire::Fkk],
                         w.Questionnaires[TItmQuestionnaire::Iq],
                         w.FreiFam};
    for (std::size_t k = 0; k < std::size(ReadWords); ++k)
        if (read[k]) line += ReadWords[k];
    for (const std::string& note : w.LeftOut) line += note;
    if (written) return line + " importiert";
    return line + (w.NameTaken ? " - nicht gespeichert, Name belegt"
                               : " - nicht gespeichert, die Befragung ließ sich nicht schreiben");
}

bool NoSpaceLeft(const zv::WriteResult& result)
{
    return !result.Ok() && (result.error == ENOSPC || result.error == EDQUOT);
}

// Whether the temporary file was written but may not take the place of
// the file: the file refuses to be replaced (write-protected), while the
// folder takes new files.
bool FileRefused(const zv::WriteResult& result)
{
    return result.failed == zv::WriteResult::Step::Rename && (result.error == EACCES || result.error == EPERM);
}

// Whether a write failed in a way that stops the run: the disk (or the
// user's share of it) is full, the disk or share is write-protected, the
// folder may not be written, or the file refuses to be replaced.
bool FolderFailed(const zv::WriteResult& result)
{
    return NoSpaceLeft(result) || (!result.Ok() && (result.error == EROFS || result.error == EACCES ||
                                                    result.error == EPERM));
}

// One itm file's line of a run: its text, and what the log of the run
// before may give instead of it.
struct TRunLine {
    std::string ItmName, Target;
    std::string Text;
    // The notes of the values of the file left out, one after the other.
    std::string Notes;
    // Whether the run found the file's case and left it as it was (or had
    // nothing to import into it): an earlier line of the file may stand.
    bool CaseAsItWas = false;
};

// The lines of a log after its three head lines, by the itm file each names
// (the first line of a name).
std::map<std::string, std::string> LinesByItmFile(std::string_view text, std::string& head)
{
    std::map<std::string, std::string> lines;
    std::size_t from = 0;
    for (int n = 0; from < text.size(); ++n) {
        const std::size_t end = std::min(text.find("\r\n", from), text.size());
        const std::string line(text.substr(from, end - from));
        from = end + 2;
        if (n < 3) {
            head += line + "\r\n";
            continue;
        }
        const std::size_t at = line.find(" $ - $ ");
        if (at == std::string::npos) continue;
        const std::size_t nameAt = at + 7, nameEnd = line.find(" $ ", nameAt);
        if (nameEnd != std::string::npos) lines.emplace(line.substr(nameAt, nameEnd - nameAt), line);
    }
    return lines;
}

// Whether an earlier line of the file tells what this run's line tells of
// its case: the same case file, and the same notes of what was left out,
// after the words of what that run read from the file ("…: Test PA", or
// " - nichts importiert" where it left nothing out).
bool TellsTheSame(const std::string& earlier, const TRunLine& now)
{
    const std::size_t target = earlier.find(" $ ");
    if (target == std::string::npos || earlier.compare(target, now.Target.size() + 6, " $ " + now.Target + " $ ") != 0)
        return false;
    std::string rest = earlier;
    if (now.Notes.empty() && rest.ends_with(" - nichts importiert")) return true;
    if (!rest.ends_with(now.Notes + " importiert")) return false;
    rest.erase(rest.size() - now.Notes.size() - std::string_view(" importiert").size());
    for (auto word = std::rbegin(ReadWords); word != std::rend(ReadWords); ++word)
        if (rest.ends_with(*word)) rest.erase(rest.size() - std::string_view(*word).size());
    return rest.ends_with(":");
}

// The log written whole, replacing the one of the run before only then; a
// failure is shown, unless it is the folder's, which the end of the run
// reports.  Each itm file gets its own line, but a file whose case the run
// found as it was and left so keeps the line the log before gives it when
// that line tells the same of the case (what an earlier run read into it
// stays true of it).  A log that would say the same byte for byte, its head
// included, is left as it is and keeps its time stamp.
zv::WriteResult WriteLog(const std::vector<TRunLine>& lines)
{
    const fs::path log = CurrentFolder / ImportLogName;
    const auto before = fs::exists(log) ? zv::ReadFileBytes(log) : std::nullopt;
    std::string headBefore;
    const std::map<std::string, std::string> earlier =
        before ? LinesByItmFile(*before, headBefore) : std::map<std::string, std::string>();
    std::string body;
    for (const TRunLine& l : lines) {
        const auto e = earlier.find(l.ItmName);
        const bool keep = l.CaseAsItWas && e != earlier.end() && TellsTheSame(e->second, l);
        body += (keep ? e->second : l.Text) + "\r\n";
    }
    if (before && headBefore + body == *before) return {};
    const std::string text = "ZELVARION Protokoll: Import aus DORAK vom " + TodayText + "\r\n\r\n" +
                             "Proband $ Zelvariondatei $ vom  $ - $ Dorakdatei $ vom $ Status\r\n" + body;
    const zv::WriteResult result = zv::WriteFileAtomically(log, text);
    if (!result && !FolderFailed(result)) zv::ShowMessage(zv::WriteFailureMessage(result));
    return result;
}

std::int32_t ChosenTest()
{
    const TFormModel& m = ImportModel().Controls;
    if (m["RB_2"].Checked) return 12;
    if (m["RB_3"].Checked) return 13;
    if (m["RB_4"].Checked) return 14;
    return 0;
}

// The files the export names after a test answered below 100 % ("….itmx"
// below 10 %, "….itmy" below 100 %), which the import leaves alone.
std::int32_t PartlyAnsweredFileCount()
{
    return static_cast<std::int32_t>(FindCaseFiles("*.itmx").size() + FindCaseFiles("*.itmy").size());
}

std::string DorakFiles(std::int32_t n) { return std::to_string(n) + (n == 1 ? " DORAK-Datei" : " DORAK-Dateien"); }

// The end of a run: what it left, or nothing when it left nothing.  The
// log is named only when it was saved.
std::string FilesLeftMessage(std::int32_t namesTaken, std::int32_t notWritten, std::int32_t partlyAnswered,
                             bool logSaved)
{
    const std::string see = logSaved ? std::string(" (siehe ") + ImportLogName + ")" : std::string();
    std::string text;
    if (namesTaken > 0)
        text = DorakFiles(namesTaken) + (namesTaken == 1 ? " wurde" : " wurden") +
               " nicht gespeichert, weil der Name der neuen Befragung schon belegt ist" + see + ".";
    if (notWritten > 0)
        text += (text.empty() ? "" : "\n\n") + DorakFiles(notWritten) + (notWritten == 1 ? " wurde" : " wurden") +
                " nicht gespeichert, weil sich die Befragung nicht schreiben ließ" + see + ".";
    if (partlyAnswered > 0)
        text += (text.empty() ? "" : "\n\n") + DorakFiles(partlyAnswered) +
                " unvollständig beantworteter Tests (*.itmx, *.itmy) " + (partlyAnswered == 1 ? "wurde" : "wurden") +
                " nicht importiert; importiert werden nur *.itm-Dateien.";
    return text;
}

// The one box of a run a failure of the folder stopped: which file could
// not be saved and why, how far the run came, and where the case files it
// wrote are named: in the log, or, when the log could not be saved (the
// log of the run before then left as it was), in the box.
std::string FolderFailureMessage(const zv::WriteResult& failed, std::int32_t done, std::int32_t files,
                                 bool logSaved, const std::vector<std::string>& written)
{
    const std::string reason = " (" + zv::WriteFailureReason(failed) + "): ";
    std::string text = NoSpaceLeft(failed)   ? std::string("Auf dem Datenträger ist kein Platz mehr: ")
                       : FileRefused(failed) ? "Die Datei kann nicht ersetzt werden" + reason
                                             : "In den Ordner kann nicht geschrieben werden" + reason;
    text += "\"" + failed.path.filename().string() + "\" konnte nicht gespeichert werden. Der Import wurde ";
    if (done < files)
        text += "nach " + std::to_string(done) + " von " + DorakFiles(files) +
                " abgebrochen; die übrigen wurden nicht importiert.";
    else
        text += "mit der letzten DORAK-Datei beendet.";
    if (logSaved) return text + " Die bearbeiteten Dateien nennt " + ImportLogName + ".";
    if (failed.path.filename() != ImportLogName)
        text += std::string(" ") + ImportLogName + " wurde nicht gespeichert.";
    if (written.empty()) return text;
    return text + (written.size() == 1 ? " Gespeichert wurde: " : " Gespeichert wurden: ") + ListText(written) + ".";
}

std::string FilesToConvert(std::int32_t n) { return std::to_string(n) + " itm-Dateien zu konvertieren!"; }

// Every test: what a found interview's test block may fill.
constexpr std::uint32_t AllTests = ~std::uint32_t{0};

// What one run carries from one itm file to the next.
struct TImportRun {
    TCaseHeaderIndex Index;
    // The tests the case of the file before holds answers of, to clear.
    std::uint32_t WrittenTests = 0;
    // The files with something to import not saved, their name being taken.
    std::int32_t NamesTaken = 0;
    // Those not saved because their case file could not be written.
    std::int32_t NotWritten = 0;
    // The record the interview's rules run over for each case (made once),
    // and whether it was cleared for the case in hand.
    std::unique_ptr<Befragung> Record;
    // The found interview as the export reads it, to tell its own export.
    std::unique_ptr<Befragung> Exported;
    bool RecordCleared = false;
    // The write that failed for the folder, which stops the run.
    zv::WriteResult FolderFailure;
    // The case files written, in the order of writing.
    std::vector<std::string> Written;
    // The itm files' lines, in the order of the files.
    std::vector<TRunLine> Lines;
};

// The interview's rules over the current case, as every step of the
// interview runs them before it saves, with the master data of the case
// alone: no other client's (an interview still in memory from a client
// opened before) and no other interview's reaches it.
void ApplyInterviewRulesToCurrentCase(TImportRun& run)
{
    if (!run.Record) run.Record = std::make_unique<Befragung>();
    Befragung& record = *run.Record;
    // Cleared once a case: every later run over the same case puts in again
    // all that the rules look at.
    if (!run.RecordCleared) ClearCaseRecord(record);
    run.RecordCleared = true;
    StoreCurrentCaseHeaderIntoRecord(record);
    CopyAnswersFromWorkingTable(record);
    const std::int32_t slot =
        std::clamp<std::int32_t>(CurrentInterviewNumber, TInterviewSlots::Low, TInterviewSlots::High);
    ApplyInterviewRulesToRecord(record, slot);
    CopyAnswersToWorkingTable(record);
}

// The numbers of the file's "Z" lines with a value that no conversion of
// the test reads, in order, each once: for "KV-S" and "KV-Kind" all but
// the four STAXI values, for the family tests all but the values their
// rules read, for every other test all of them.
std::vector<std::int32_t> UnreadExtraLines(const std::vector<std::string>& lines, std::int32_t test)
{
    static constexpr std::int32_t familyRead[] = {1,  2,  3,  4,  5,  6,  7,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                                                  19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 42, 43, 44, 45,
                                                  48, 52, 53, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67,
                                                  68, 69, 70, 71, 72};
    const auto read = [&](std::int32_t n) {
        if (n > 200) return false;
        if (test == 1 || test == 2) return n <= 4;
        if (test == 5 || test == 6) return std::find(std::begin(familyRead), std::end(familyRead), n) != std::end(familyRead);
        return false;
    };
    std::set<std::int32_t> numbers;
    for (const std::string& line : lines) {
        if (line.empty() || line[0] != 'Z') continue;
        const std::size_t blank = line.find(' ');
        if (blank == std::string::npos || blank + 1 >= line.size()) continue;
        const std::int32_t n = WholeNumberOr0(std::string_view(line).substr(1, blank - 1));
        if (n >= 1 && !read(n)) numbers.insert(n);
    }
    return {numbers.begin(), numbers.end()};
}

// Whether the file is the program's DORAK export of the found interview,
// which the current case holds as read, for the test: the name the export
// gives it, the header and the test's answers as the export writes them of
// the interview as it stands, and the export's layout after them: the
// personal heading and its lines, an empty line, the extra heading and the
// export's value lines ("Z" lines) alone, none of the lines only DORAK
// writes and no companion's.  The personal values are not compared: the
// export draws them from the interview read with the client's others, and a
// later save of the interview may change what they are drawn from.  Such a
// file holds nothing that is not drawn from the case; its value lines are
// the export's own criteria, whatever the rules of the test would read in
// them.
bool IsOwnExportOf(const std::vector<std::string>& lines, const std::string& shownName, const std::string& target,
                   std::int32_t test, TImportRun& run)
{
    if (test < 1 || test > 20 || TestSituationCounts[test] < 1 || target.size() < 4) return false;
    const std::int32_t percent = WorkingTestCompletionPercent(test);
    const std::string name =
        target.substr(0, target.size() - 3) + "itm" + (percent < 10 ? "x" : percent < 100 ? "y" : "");
    if (Lower(name) != Lower(shownName)) return false;
    // The interview as the export's writer takes it: header and answers.
    if (!run.Exported) run.Exported = std::make_unique<Befragung>();
    Befragung& r = *run.Exported;
    r.Surname = CurrentSurname;
    r.FirstName = CurrentFirstName;
    r.BirthDate = CurrentBirthDate;
    r.InterviewDate = CurrentInterviewDate;
    r.AgeText = CurrentAgeText;
    r.TestAnswers = WorkingTestAnswers;
    // Header, age and situation lines, then the personal heading.
    const std::vector<std::string> own = SplitItmLines(DorakItmText(r, shownName, test, {}, {}));
    const std::size_t head = 3 + static_cast<std::size_t>(TestSituationCounts[test]);
    if (own.size() < head || lines.size() < head || !std::equal(own.begin(), own.begin() + head, lines.begin()))
        return false;
    const auto valueLine = [](const std::string& l, std::size_t from) {
        const std::size_t blank = l.find(' ');
        return blank != std::string::npos && blank > from && LeadingDigits(l.substr(from)) == blank - from;
    };
    std::size_t k = head;
    while (k < lines.size() && lines[k].starts_with("$$") && !lines[k].starts_with("$$$") && valueLine(lines[k], 2)) ++k;
    if (k + 2 > lines.size() || !lines[k].empty() || lines[k + 1] != "Zusatzkriterien:") return false;
    return std::all_of(lines.begin() + static_cast<std::ptrdiff_t>(k + 2), lines.end(),
                       [&](const std::string& l) { return l.starts_with("Z") && valueLine(l, 1); });
}

// One itm file, steps 2 to 16; returns its log line.
TRunLine ImportFile(const fs::path& file, std::int32_t chosenTest, TImportRun& run)
{
    TCaseHeaderIndex& index = run.Index;
    std::uint32_t& writtenTests = run.WrittenTests;
    CurrentHeaderLines[1].clear();
    CurrentHeaderLines[2].clear();
    TItmWork w;
    w.Name = Lower(file.filename().string());
    run.RecordCleared = false;
    const std::string shownName = file.filename().string();
    const auto lines = ItmLines(file, w.Name, w.Refusal);
    if (lines) ReadHeader(w, *lines);

    ClientFilePrefix.clear();
    ClearImportedCase(writtenTests);
    writtenTests = 0;
    const TItmName name = SplitItmName(w.Name);
    if (lines && !name.Valid) {
        NameMessage(w.Name);
        w.Refusal = "Dateiname außerhalb des Namensschemas";
    }
    if (lines && name.Valid) w.Refusal = DateRefusal(shownName, w.Header);
    if (!w.Refusal.empty()) {
        CurrentSurname = w.Header.Surname;
        CurrentFirstName = w.Header.FirstName;
        return {w.Name, w.Target, LogLine(w, false), {}, false};
    }
    Match(w, name, index);   // changes nothing of the current case

    bool ageKnown = true;
    // The found interview's file as read: the case is written again only
    // when what it holds changes.
    CaseTextFile text;
    std::int32_t test = chosenTest;
    if (test == 0) test = RecogniseItmTest(ItmRecognitionFigures(*lines));
    bool ownExport = false;
    if (w.Found) {
        // LoadCaseHeader on the case cleared above (the header alone), then
        // the interview, both from one reading of the file.
        writtenTests = AllTests;
        if (!OpenCaseFile(w.Target, text)) {
            NotACaseFileFlag = true;
            w.Refusal = w.Target + " nicht lesbar";
            return {w.Name, w.Target, LogLine(w, false), {}, false};
        }
        ReadCaseHeaderFromText(w.Target, text);
        SplitCurrentSurname();
        ReadInterviewFileForImport(text);
        ownExport = IsOwnExportOf(*lines, shownName, w.Target, test, run);
    } else {
        NewCaseFromHeader(w);
        ageKnown = w.AgeYears.has_value();
        // The catalogue for the case's age, as the reading builds it for a
        // found interview: the bounds its numbers are checked against.
        InitCatalogue();
        // The interview of the target name.  It holds nothing, not even the
        // defaults of its setting: what the file brings goes in first.
        ParseCaseFileName(w.Target.front() == 'x' ? w.Target.substr(1) : w.Target);
    }
    // Completed as reading its file back completes it (the defaults of its
    // setting among that), with the interview's rules over it between two
    // such readings, so the file is what opening it and saving it unchanged
    // or as a step of the interview writes.
    // No file of the folder changes until the case is written, so its
    // completions read the first interview's entries once.
    TFirstInterviewEntriesRead firstEntries;
    const auto complete = [&] {
        FillTerminationAnswersAsRead(CompleteCurrentCaseForWriting(w.Target, &firstEntries), index);
    };
    // What a found interview holds is what its reading completes: that is
    // kept.  A new case holds nothing the therapist entered, and the
    // defaults of its name are no more than what the rules make of them.
    if (w.Found) {
        ParseCaseFileName(w.Target);
        complete();
    }
    TKeptCase kept(
        w.Found,
        [&] {
            CompleteCurrentCaseForWriting(w.Target, &firstEntries);
            ApplyInterviewRulesToCurrentCase(run);
        },
        complete);

    if (test == 0) zv::ShowMessage(shownName + ": Kein passender Test identifiziert!");
    if (test >= 1 && test <= 20) writtenTests |= std::uint32_t{1} << test;
    if (test != 0 && WorkingTestCompletionPercent(test) < 50 && ReadItmAnswers(*lines, test, WorkingTestAnswers))
        w.Test = w.Imported = true;

    TItmConversionNotes conversion;
    TDorakExtras extras{};
    std::vector<TItmValueNotKept> notKept;
    if (ReadItmExtras(*lines, extras, &notKept)) w.Imported = true;
    if (test == 1 || test == 2) {
        ConvertStaxiFromItm(extras, &conversion);
        w.Imported = true;
    }
    if (test == 5 || test == 6) {
        ConvertFamilyTestFromItm(extras, &conversion);
        w.FreiFam = w.Imported = true;
    }
    const std::vector<std::int32_t> unread = UnreadExtraLines(*lines, test);

    TDorakPersonal personal{};
    if (ReadItmPersonal(*lines, personal, &notKept)) w.PA = w.Imported = true;
    // A found interview takes no answer that only a rule's default gives;
    // a new case takes them, as it takes the defaults of its setting.
    conversion.KeepDefaultsOut = w.Found;
    ApplyPersonalDataFromItm(personal, ageKnown, &conversion);

    w.Questionnaires = ReadItmQuestionnaires(*lines, &conversion, &notKept);
    if (w.Questionnaires.Any()) w.Imported = true;
    // A new case takes the defaults of its setting where the file left a
    // field empty (step 13 among them: F18, KA01 and KH03 in custody), as
    // the reader of the file a second import finds gives them.
    if (!w.Found) ApplyImportDefaults();

    const bool x = !w.Found && w.Target.front() == 'x';
    ParseCaseFileName(x ? w.Target.substr(1) : w.Target);
    if (CurrentHeaderLines[1].empty()) {
        CurrentFileName = w.Target;
        BuildCaseHeaderLines();
    }
    if (w.Imported && w.NameTaken) ++run.NamesTaken;
    if (w.Imported && !w.NameTaken) {
        kept.Settle(conversion.Derivations);
        // The program's own export of the interview, read back into it,
        // adds nothing: what it would add was made from the case (the
        // export's criteria as answers of the test's rules among it).
        if (ownExport) kept.LeaveOutEveryAddition();
        w.LeftOut = NotesOnFileValues(conversion, personal, extras, notKept, kept, unread);
        // The log names a questionnaire only when the case took a value of it.
        for (bool& stored : w.Questionnaires.Stored) stored = false;
        for (const TItmIntent& i : conversion.Intents)
            if (i.From.Kind == 'X' && IntentInCase(i)) w.Questionnaires.Stored[i.From.Index / 100000] = true;
    }
    zv::WriteResult failedWrite;
    // The program's own export takes nothing into its interview, whose file
    // then stays as it is.
    bool unchanged = ownExport;
    const bool saved = w.Imported && !w.NameTaken &&
                       (ownExport || WriteCaseFileUnlessHeld(w.Target, text.Text(), unchanged, &failedWrite));
    if (FolderFailed(failedWrite)) run.FolderFailure = failedWrite;   // the end of the run says so
    else if (!failedWrite) zv::ShowMessage(zv::WriteFailureMessage(failedWrite));
    if (w.Imported && !w.NameTaken && !saved && !FolderFailed(failedWrite)) ++run.NotWritten;
    std::string notes;
    for (const std::string& note : w.LeftOut) notes += note;
    const TRunLine line{w.Name, w.Target, LogLine(w, saved), notes, w.Found && (!w.Imported || (saved && unchanged))};
    if (saved && !unchanged) {
        CaseFolderSnapshot::Add(ResolveCaseFilePath(w.Target));
        index.Refresh(w.Target);
        run.Written.push_back(w.Target);
    }
    return line;
}

} // namespace

TImportDialogModel& ImportModel()
{
    static TImportDialogModel model = BuildModel();
    return model;
}

void ResetImportDialogModel() { ImportModel() = BuildModel(); }

std::int32_t CountItmFiles() { return static_cast<std::int32_t>(FindCaseFiles("*.itm").size()); }

void PrepareImportDialog()
{
    TImportDialogModel& model = ImportModel();
    model.ItmFileCount = CountItmFiles();
    TFormModel& m = model.Controls;
    m["Abbrechen"].Text = "Abbrechen";
    m["OK"].Enabled = model.ItmFileCount > 0;
    for (const TDesignedControl& c : DesignControls)
        if (c.Kind != TControlKind::Button) m[c.Name].Text = c.Text;
    m["RB_0"].Checked = true;
    for (const char* other : {"RB_2", "RB_3", "RB_4"}) m[other].Checked = false;
    m["Info_Anzeige"].Text = std::to_string(model.ItmFileCount) + " itm-Dateien in Zelvarion zu konvertieren!";
    model.Progress = 0;
}

void OpenImportDialog()
{
    PrepareImportDialog();
    Windows().ShowModal(TWindowId::DorakImport);
}

void ImportCancelled()
{
    CurrentFileName.clear();
    ImportModel().Controls["OK"].Enabled = true;
}

void RunDorakImport(const std::function<void()>& repaint)
{
    TImportDialogModel& model = ImportModel();
    TFormModel& m = model.Controls;
    const std::int32_t test = ChosenTest();
    const std::vector<fs::path> files = FindCaseFiles("*.itm");
    if (files.empty()) return;
    // The import builds its cases in the open case.
    const TCaseInHandClosedForRun closed;
    if (!closed.Granted()) return;
    const std::int32_t count = model.ItmFileCount;
    if (count > 0) m["Info_Anzeige"].Text = FilesToConvert(count);
    if (repaint) repaint();

    TImportRun run;
    std::int32_t done = 0;   // the files handled before the run stopped

    {
        // One listing of the folder for the whole run, which every case file
        // the run writes joins: the companion files, the client's interviews
        // and the names of the files to write are looked up in it instead of
        // listing the folder again for every itm file.
        const CaseFolderSnapshot snapshot(CurrentFolder);
        run.Index.Build();
        // Whatever the open case held goes once; after that every itm file's
        // case is cleared of what the one before it wrote, and the reader of
        // a found interview reads into that cleared case.
        ClearCurrentCase();
        const TReadingsIntoClearedData intoClearedCase;
        std::int32_t c = 0;
        for (const fs::path& file : files) {
            if (!run.FolderFailure.Ok()) break;
            ++c;
            if (count > 0) {
                m["Info_Anzeige"].Text = FilesToConvert(count - c);
                model.Progress = std::min(100, static_cast<std::int32_t>(std::nearbyint(c * 100.0 / count)));
                if (repaint) repaint();
            }
            run.Lines.push_back(ImportFile(file, test, run));
            if (run.FolderFailure.Ok()) done = c;
        }
    }
    // The log is written once, whole, after the files: a run that stops
    // leaves the log of the run before as it was, unless this one's is saved.
    const zv::WriteResult end = WriteLog(run.Lines);
    if (FolderFailed(end) && run.FolderFailure.Ok()) run.FolderFailure = end;
    const bool logSaved = end.Ok();
    if (!run.FolderFailure.Ok() && count > 0) m["Info_Anzeige"].Text = FilesToConvert(count - done);

    ClientFilePrefix.clear();
    m["Abbrechen"].Text = "Beenden";
    m["OK"].Enabled = false;
    if (repaint) repaint();
    std::string left = FilesLeftMessage(run.NamesTaken, run.NotWritten, PartlyAnsweredFileCount(), logSaved);
    if (!run.FolderFailure.Ok())
        left = FolderFailureMessage(run.FolderFailure, done, static_cast<std::int32_t>(files.size()), logSaved,
                                    run.Written) +
               (left.empty() ? "" : "\n\n" + left);
    if (!left.empty()) zv::ShowMessage(left);
}
