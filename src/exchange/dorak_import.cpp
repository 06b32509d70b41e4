#include "exchange/dorak_import.h"

#include <algorithm>
#include <array>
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
#include "casedata/derive/test_completion.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "exchange/designed_controls.h"
#include "exchange/dorak_conversions.h"
#include "exchange/dorak_itm.h"
#include "forms/window_registry.h"
#include "interview/answer_validators.h"
#include "interview/german_wording.h"
#include "interview/item_view_support.h"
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

// Items of a list joined as German lists them ("a, b und c").
std::string ListText(const std::vector<std::string>& items)
{
    std::string text;
    for (std::size_t k = 0; k < items.size(); ++k)
        text += (k == 0 ? "" : k + 1 == items.size() ? " und " : ", ") + items[k];
    return text;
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
    if (!w.Candidates.empty()) {
        line += " (Name und Geburtsdatum wie in ";
        for (std::size_t k = 0; k < w.Candidates.size(); ++k)
            line += (k == 0 ? "" : k + 1 == w.Candidates.size() ? " und " : ", ") + w.Candidates[k];
        line += ": mehrere Klienten möglich)";
    }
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
    text += written.size() == 1 ? " Gespeichert wurde: " : " Gespeichert wurden: ";
    for (std::size_t k = 0; k < written.size(); ++k)
        text += (k == 0 ? "" : k + 1 == written.size() ? " und " : ", ") + written[k];
    return text + ".";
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

// One answer (Extra 0) or extra field (1 .. 8) of the current case's
// working tables.
struct TField {
    std::int32_t Topic, Item, Extra;
    friend auto operator<=>(const TField&, const TField&) = default;
};

std::string& FieldOf(const TField& f)
{
    return f.Extra == 0 ? WorkingAnswers[f.Topic][f.Item] : WorkingExtraFields[f.Topic][f.Item][f.Extra];
}

// The field's key as the case file names it ("P04", "P04_Zusatz_1").
std::string KeyOf(const TField& f)
{
    return ItemKey(f.Topic, f.Item) + (f.Extra == 0 ? std::string() : "_Zusatz_" + std::to_string(f.Extra));
}

// Every answer and extra field of the catalogue's items, in the order of the
// tables.
template <class F>
void ForEachField(F f)
{
    for (std::int32_t t = 1; t <= 30; ++t)
        for (std::int32_t i = 1; i <= std::min<std::int32_t>(TopicItemCounts[t], 60); ++i)
            for (std::int32_t k = 0; k <= 8; ++k) f(TField{t, i, k});
}

// The working tables of the current case (answers, extra fields, fact-check
// verdicts, corrected answers and corrected extra fields) kept by their
// filled entries, which are few beside the tables' empty texts.
class TTablesSnapshot {
public:
    TTablesSnapshot()
    {
        for (std::int32_t t = 1; t <= 30; ++t)
            for (std::int32_t i = 1; i <= 60; ++i) {
                if (WorkingFactRatings[t][i] != 0) ratings.push_back({t, i, WorkingFactRatings[t][i]});
                for (std::int32_t k = 0; k <= 8; ++k) {
                    const std::string& answer = k == 0 ? WorkingAnswers[t][i] : WorkingExtraFields[t][i][k];
                    if (!answer.empty()) texts.push_back({t, i, k, answer});
                    const std::string& fact = k == 0 ? WorkingFactValues[t][i] : WorkingFactExtraFields[t][i][k];
                    if (!fact.empty()) factTexts.push_back({t, i, k, fact});
                }
            }
    }

    // The current case's tables as they were when the snapshot was taken.
    void Restore() const
    {
        FillAll(WorkingAnswers, std::string());
        FillAll(WorkingExtraFields, std::string());
        FillAll(WorkingFactValues, std::string());
        FillAll(WorkingFactExtraFields, std::string());
        FillAll(WorkingFactRatings, std::int32_t{0});
        for (const TText& e : texts)
            (e.Extra == 0 ? WorkingAnswers[e.Topic][e.Item] : WorkingExtraFields[e.Topic][e.Item][e.Extra]) = e.Value;
        for (const TText& e : factTexts)
            (e.Extra == 0 ? WorkingFactValues[e.Topic][e.Item] : WorkingFactExtraFields[e.Topic][e.Item][e.Extra]) =
                e.Value;
        for (const TRating& r : ratings) WorkingFactRatings[r.Topic][r.Item] = r.Value;
    }

private:
    struct TText {
        std::int32_t Topic, Item, Extra;
        std::string Value;
    };
    struct TRating {
        std::int32_t Topic, Item, Value;
    };
    std::vector<TText> texts, factTexts;
    std::vector<TRating> ratings;
};

// Why the import left an addition out of its case.
enum class TLeftOutReason {
    NotOffered,      // no option the case's interview lets the client choose
    NumberRefused,   // a number the interview does not take
    Clash,           // the interview's rules would change what the case holds
    RulesEmptied,    // the interview's rules empty it
    RulesReplaced,   // the interview's rules replace it
    NoAnswer,        // an extra field whose item the case does not answer
};

// A value the import adds to an answer, as the interview stores it and
// holding only what the case's interview lets the client choose: a single
// choice one of its option digits, a multiple choice its option digits each
// once in the interview's encoding (" 0 1 7 8").  A value with anything
// else is left out whole (never split into its characters): false then.
bool KeepOfferedValue(const TField& f, std::string& value)
{
    const std::int32_t type = ItemTypes[f.Topic][f.Item];
    const auto offered = [&](char c) { return CaseOffersOption(f.Topic, f.Item, c); };
    if (type == ItemTypeSingleChoice) {
        if (value.size() == 1 && offered(value[0])) return true;
        value.clear();
        return false;
    }
    if (type == ItemTypeMultipleChoice) {
        std::array<bool, 10> ticked{};
        for (const char c : value) {
            if (c == ' ') continue;
            if (!offered(c)) {
                value.clear();
                return false;
            }
            ticked[static_cast<std::size_t>(c - '0')] = true;
        }
        value = MultipleChoiceText(ticked);
    }
    return true;
}

// Whether the field holds a number: the answer of a number item, an extra
// field with bounds.
bool IsNumberField(const TField& f)
{
    return f.Extra == 0 ? ItemTypes[f.Topic][f.Item] == ItemTypeNumber : ExtraFieldIsBounded(f.Topic, f.Item, f.Extra);
}

// Whether the interview takes the text for the number field: a number
// within the bounds in force, which its store keeps as that number (it
// writes fifteen digits, so a longer number would come out as another);
// or the "0" that an answer "0" puts into the numbers of its item.  A text
// with blanks beside its digits ("3  ") is no number as the import reads
// the file's values, for a number field as for a code.
bool NumberTheInterviewTakes(const TField& f, const std::string& text)
{
    if (f.Extra != 0 && text == "0" && ItemTypes[f.Topic][f.Item] != ItemTypeOpen &&
        ZeroFillsExtraFields[f.Topic][f.Item] && WorkingAnswers[f.Topic][f.Item] == "0")
        return true;
    if (text.find(' ') != std::string::npos) return false;
    const Single min = f.Extra == 0 ? OpenMin[f.Topic][f.Item] : ExtraMin[f.Topic][f.Item][f.Extra];
    const Single max = f.Extra == 0 ? OpenMax[f.Topic][f.Item] : ExtraMax[f.Topic][f.Item][f.Extra];
    double value = 0.0;
    if (!NumberWithinBounds(text, min, max, value)) return false;
    // Up to fifteen digits the store keeps every number.
    if (std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }) <= 15) return true;
    return ParseFloatOrMissing(GeneralNumberText(value)) == value;
}

// An extra field whose answer the current case does not hold; an open item
// is answered in its extra fields alone.
bool LacksItsAnswer(const TField& f)
{
    return f.Extra != 0 && ItemTypes[f.Topic][f.Item] != ItemTypeOpen && FieldOf({f.Topic, f.Item, 0}).empty();
}

// What the import keeps of a case: the one rule for every itm file it takes
// into a case.  The import adds what the case lacks and never changes or
// removes an answer or extra field the case holds; what it adds is written
// as the interview writes it and holds only values the items offer and
// numbers the interview takes; and of what it adds it writes only what the
// interview can hold beside what the case holds, as the completion of a
// reading and the interview's rules leave it standing, so that a step of
// the interview saving the case, or the next import of the same file,
// changes nothing.  What it leaves out it keeps with the reason, for the log
// to name the values of the file that are not in the case; an answer left
// out takes the extra fields added to its item with it, and an extra field
// comes only with its item's answer (an open item, which is answered in its
// extra fields, is given the number of them filled, as the interview gives
// it).
//
// What a case holds is a found interview as its reading completes it; a
// new case holds nothing (not the defaults of its name either), so all its
// file brings goes in as the rules leave it.  The rules run once over the
// case with every addition, and only where they would change a held field
// do they run again, to find the additions that clash and leave out those
// alone: first each of the few additions of the changed fields' items and
// topics, one at a time beside the clashes found before it (a clash next to
// what it changes, as an answer that hides the items after it, is found in
// as many runs as its place, and so is one such clash in each of several
// topics), then, for the clashes left, by doubling and halving the run of
// additions left out from the front of those in question (one among a
// hundred in at most about fourteen runs).  A file without a clash runs the
// rules once.
// Then what the rules left of the additions is looked at: a number the
// interview would refuse under the bounds the rules give, an extra field
// whose answer the rules emptied, and an addition that the rules emptied or
// replaced, are kept with their reason; only when that leaves something out
// do the rules run once more.
class TKeptCase {
public:
    // Made over the case before the itm values go into it: `holds`, whether
    // what it holds is kept (a found interview; a new case holds nothing).
    // The case is written as `rules` (the completion of a reading with the
    // interview's rules after it) and then `complete` (that completion
    // again) leave it; the second completion changes no held field that
    // the rules left, so the search for clashes runs only the first.
    TKeptCase(bool holds, std::function<void()> rulesOverCase, std::function<void()> completeCase)
        : rules(std::move(rulesOverCase)), complete(std::move(completeCase))
    {
        if (!holds) return;
        ForEachField([&](const TField& f) {
            if (const std::string& v = FieldOf(f); !v.empty()) held.emplace_back(f, v);
        });
    }

    // The case with the itm values in it, settled, over the catalogue built
    // for the case's age; what it left out, and why, is kept for Reason.
    void Settle()
    {
        // One pass over the fields: a held field gets back what it held
        // (whatever a conversion wrote), an addition is stored as the
        // interview stores it; an answer left out takes its extra fields.
        // A number outside the catalogue's bounds is left out here; one
        // outside the bounds the rules derive from the answers, after them,
        // and so is an extra field whose item the rules leave unanswered.
        additions.clear();
        clashing.clear();
        reasons.clear();
        auto h = held.begin();
        TField answerLeftOut{0, 0, 0};
        ForEachField([&](const TField& f) {
            std::string& value = FieldOf(f);
            if (h != held.end() && h->first == f) {
                if (value != h->second) value = h->second;
                ++h;
                return;
            }
            if (value.empty()) return;
            if (f.Extra != 0 && f.Topic == answerLeftOut.Topic && f.Item == answerLeftOut.Item) {
                value.clear();
                reasons[f] = TLeftOutReason::NoAnswer;
                return;
            }
            if (f.Extra == 0 && !KeepOfferedValue(f, value)) reasons[f] = TLeftOutReason::NotOffered;
            if (!value.empty() && IsNumberField(f) && !NumberTheInterviewTakes(f, value)) {
                reasons[f] = TLeftOutReason::NumberRefused;
                value.clear();
            }
            if (value.empty() && f.Extra == 0) answerLeftOut = f;
            if (!value.empty()) additions.emplace_back(f, value);
        });
        AnswerOpenItems();
        if (held.empty()) {
            rules();
            complete();
        } else {
            const TTablesSnapshot candidate;
            rules();
            if (const std::vector<TField> changed = HeldChanged(); !changed.empty()) {
                // The additions the rules left standing: a clash is what makes
                // the rules change a held field, and the rules leave it standing.
                std::vector<bool> standing;
                for (const auto& [f, v] : additions) standing.push_back(FieldOf(f) == v);
                LeaveOutClashes(candidate, standing, changed);
            }
            complete();
            PutBackHeld();
        }
        if (LeaveOutWhatTheRulesDoNotTake()) {
            rules();
            complete();
            PutBackHeld();
        }
    }

    // What the case held before the itm values went into it; nullptr for a
    // field it did not hold (every field of a new case).
    const std::string* Held(const TField& f) const
    {
        const auto it = std::lower_bound(held.begin(), held.end(), f,
                                         [](const auto& h, const TField& key) { return h.first < key; });
        return it != held.end() && it->first == f ? &it->second : nullptr;
    }

    // Why the last Settle left an addition out, if it did.
    std::optional<TLeftOutReason> Reason(const TField& f) const
    {
        const auto it = reasons.find(f);
        if (it == reasons.end()) return std::nullopt;
        return it->second;
    }

private:
    // An open item to which extra fields were added takes the answer the
    // interview stores with them, the number of them filled; where the case
    // holds another number, the extra fields added would change it, and
    // they are left out.
    void AnswerOpenItems()
    {
        for (std::size_t k = 0; k < additions.size(); ++k) {
            const TField f = additions[k].first;
            if (f.Extra == 0 || ItemTypes[f.Topic][f.Item] != ItemTypeOpen) continue;
            const TField answer{f.Topic, f.Item, 0};
            const bool answerAdded = k > 0 && additions[k - 1].first == answer;
            const TField before = k > 0 ? additions[k - 1].first : TField{0, 0, 0};
            if (!answerAdded && before.Topic == f.Topic && before.Item == f.Item)
                continue;   // not the item's first extra field added
            const std::string count = OpenItemAnswer(WorkingExtraFields[f.Topic][f.Item]);
            if (const std::string* was = Held(answer)) {
                if (*was == count) continue;
                for (std::size_t e = k; e < additions.size() && additions[e].first.Topic == f.Topic &&
                                        additions[e].first.Item == f.Item;
                     ++e) {
                    FieldOf(additions[e].first).clear();
                    reasons[additions[e].first] = TLeftOutReason::Clash;
                }
                continue;
            }
            FieldOf(answer) = count;
            if (answerAdded) {
                additions[k - 1].second = count;
            } else {
                additions.insert(additions.begin() + static_cast<std::ptrdiff_t>(k), {answer, count});
                ++k;
            }
        }
        std::erase_if(additions, [&](const auto& a) { return reasons.count(a.first) != 0; });
    }

    void PutBackHeld() const
    {
        for (const auto& [f, v] : held) FieldOf(f) = v;
    }

    // The held fields whose value the current case no longer holds.
    std::vector<TField> HeldChanged() const
    {
        std::vector<TField> changed;
        for (const auto& [f, v] : held)
            if (FieldOf(f) != v) changed.push_back(f);
        return changed;
    }

    static std::vector<TField> Without(std::vector<TField> fields, const std::vector<TField>& out)
    {
        std::erase_if(fields, [&](const TField& f) { return std::find(out.begin(), out.end(), f) != out.end(); });
        return fields;
    }

    static bool Holds(const std::vector<TField>& fields, const TField& f)
    {
        return std::find(fields.begin(), fields.end(), f) != fields.end();
    }

    // The additions of extra fields to the item of the answer (in the order
    // of the fields, as every addition).
    template <class F>
    void ForEachExtraAdded(const TField& answer, F f) const
    {
        auto it = std::lower_bound(additions.begin(), additions.end(), TField{answer.Topic, answer.Item, 1},
                                   [](const auto& a, const TField& key) { return a.first < key; });
        for (; it != additions.end() && it->first.Topic == answer.Topic && it->first.Item == answer.Item; ++it)
            f(it->first);
    }

    // Leaves the addition out of the current case; an answer takes the
    // extra fields added to its item with it.
    void LeaveOut(const TField& f) const
    {
        FieldOf(f).clear();
        if (f.Extra == 0) ForEachExtraAdded(f, [](const TField& extra) { FieldOf(extra).clear(); });
    }

    // Whether the addition is left out as a clash, itself or with its answer.
    bool Clashed(const TField& f) const
    {
        return Holds(clashing, f) || (f.Extra != 0 && Holds(clashing, TField{f.Topic, f.Item, 0}));
    }

    // The candidate without the fields `out`, under the rules: the held
    // fields they then change.
    std::vector<TField> ChangedWithout(const TTablesSnapshot& candidate, const std::vector<TField>& out) const
    {
        candidate.Restore();
        for (const TField& f : out) LeaveOut(f);
        rules();
        return HeldChanged();
    }

    std::vector<TField> FieldsOfAdditions() const
    {
        std::vector<TField> fields;
        for (const auto& a : additions) fields.push_back(a.first);
        return fields;
    }

    // The additions in the order the search takes them: first those the
    // rules left standing, of a changed field's item, then of its topic
    // (the answer that hides the items after it is the usual clash), then
    // the others; last those the rules changed themselves.  Within each,
    // answers before extra fields.  `near`: how many are of a changed
    // field's item or topic.
    std::vector<TField> InQuestion(const std::vector<bool>& standing, const std::vector<TField>& changed,
                                   std::size_t& near) const
    {
        const auto group = [&](std::size_t k) {
            const TField& f = additions[k].first;
            if (!standing[k]) return 6;
            const auto close = [&](bool item) {
                return std::any_of(changed.begin(), changed.end(), [&](const TField& c) {
                    return c.Topic == f.Topic && (!item || c.Item == f.Item);
                });
            };
            return (close(true) ? 0 : close(false) ? 2 : 4) + (f.Extra == 0 ? 0 : 1);
        };
        std::vector<TField> ordered;
        near = 0;
        for (const int g : {0, 1, 2, 3, 4, 5, 6})
            for (std::size_t k = 0; k < additions.size(); ++k)
                if (group(k) == g) {
                    ordered.push_back(additions[k].first);
                    if (g < 4) ++near;
                }
        return ordered;
    }

    // Leaves out the additions that clash with the held fields `changed`
    // and keeps them with their reason; the current case is then the candidate
    // without them, under the rules.  The additions in question are searched for
    // the shortest run from their front whose leaving out ends the clash:
    // its last one clashes and goes, and the search goes on until the
    // clashing ones alone are left out and nothing clashes.  The held fields
    // the rules change over the held case alone are none of the additions'
    // doing: when leaving out every addition does not end the clash, those
    // are known and the search starts again without them.
    void LeaveOutClashes(const TTablesSnapshot& candidate, const std::vector<bool>& standing,
                         std::vector<TField> changed)
    {
        std::vector<TField> own;   // what the rules change over the held case alone
        bool ownKnown = false;
        std::size_t near = 0;
        std::vector<TField> inQuestion = InQuestion(standing, changed, near);
        std::vector<TField> lastOut;   // what the run whose result the current case holds left out
        const auto clashesWithout = [&](const std::vector<TField>& out) {
            lastOut = out;
            return !Without(ChangedWithout(candidate, out), own).empty();
        };
        const auto clashes = [&](std::size_t front) {
            std::vector<TField> out = clashing;
            out.insert(out.end(), inQuestion.begin(), inQuestion.begin() + static_cast<std::ptrdiff_t>(front));
            return clashesWithout(out);
        };
        // A clash close to what it changes is the common case: the first
        // few of those are left out one at a time, each beside the clashes
        // found before it.  One whose leaving out ends some of the changes
        // and starts none clashes, and stays out; so one close clash in
        // each of several topics is found in as many runs as their places.
        std::vector<TField> left = changed;   // the changes no clash found so far explains
        std::vector<std::size_t> found;
        for (std::size_t k = 0; k < near && k < 6 && !left.empty(); ++k) {
            std::vector<TField> out = clashing;
            out.push_back(inQuestion[k]);
            lastOut = out;
            const std::vector<TField> now = ChangedWithout(candidate, out);
            const bool fewer = now.size() < left.size() &&
                               std::all_of(now.begin(), now.end(), [&](const TField& f) { return Holds(left, f); });
            if (!fewer) continue;
            clashing = std::move(out);
            found.push_back(k);
            left = now;
        }
        if (left.empty()) inQuestion.clear();
        else
            for (auto k = found.rbegin(); k != found.rend(); ++k)
                inQuestion.erase(inQuestion.begin() + static_cast<std::ptrdiff_t>(*k));
        while (!inQuestion.empty()) {
            std::size_t low = 0, high = inQuestion.size(), step = 1;
            while (step < high && clashes(step)) {
                low = step;
                step *= 2;
            }
            if (step < high) {
                high = step;
            } else if (!ownKnown) {
                // Nothing short of leaving out every addition ends the clash
                // so far: what the rules change without any is their own.
                ownKnown = true;
                own = ChangedWithout(candidate, FieldsOfAdditions());
                lastOut = FieldsOfAdditions();
                if (!own.empty()) {
                    changed = Without(changed, own);
                    clashing.clear();
                    if (changed.empty()) break;
                    inQuestion = InQuestion(standing, changed, near);
                    continue;
                }
            }
            while (high - low > 1) {
                const std::size_t middle = low + (high - low) / 2;
                if (clashes(middle)) low = middle;
                else high = middle;
            }
            if (high == 0) break;   // nothing left in question
            clashing.push_back(inQuestion[high - 1]);
            inQuestion.erase(inQuestion.begin() + static_cast<std::ptrdiff_t>(high - 1));
            if (high == 1 && lastOut == clashing) break;   // the run just made left out these alone
            if (!clashes(0)) break;
        }
        if (lastOut != clashing) ChangedWithout(candidate, clashing);
        // An extra field that went with its answer lacks it.
        for (const auto& [f, v] : additions)
            if (Holds(clashing, f)) reasons[f] = TLeftOutReason::Clash;
            else if (f.Extra != 0 && Holds(clashing, TField{f.Topic, f.Item, 0})) reasons[f] = TLeftOutReason::NoAnswer;
    }

    // What the rules left of the additions that were not left out as
    // clashes: a number the interview refuses under the bounds the rules
    // gave is left out, and so is an extra field whose answer the case no
    // longer holds; an addition the rules emptied or replaced is not in the
    // case.  Each is kept with its reason.  True when that left anything out
    // of the case (the rules then run again).
    bool LeaveOutWhatTheRulesDoNotTake()
    {
        bool leftOut = false;
        for (const auto& [f, v] : additions) {
            if (Clashed(f)) continue;
            std::string& now = FieldOf(f);
            if (!now.empty() && LacksItsAnswer(f)) {
                now.clear();
                reasons[f] = TLeftOutReason::NoAnswer;
                leftOut = true;
            } else if (now == v) {
                if (!IsNumberField(f) || NumberTheInterviewTakes(f, v)) continue;
                reasons[f] = TLeftOutReason::NumberRefused;
                now.clear();
                leftOut = true;
            } else {
                reasons[f] = now.empty() ? TLeftOutReason::RulesEmptied : TLeftOutReason::RulesReplaced;
            }
        }
        return leftOut;
    }

    std::function<void()> rules, complete;
    std::vector<std::pair<TField, std::string>> held;        // in the order of ForEachField
    std::vector<std::pair<TField, std::string>> additions;   // the same
    std::vector<TField> clashing;                            // the additions left out as clashes
    std::map<TField, TLeftOutReason> reasons;                // the additions left out, and why
};
// --- the values of the file that the case does not take -----------------------------------


// Why the log names a value of the file, in the order its notes stand.
enum class TNoteKind {
    NotOffered,      // no option offers it, or no code of its rule maps it
    Unknown,         // a personal value of no index the programs share
    Repeated,        // a later line of its index gives another value
    Clash,
    NumberRefused,
    RulesEmptied,
    RulesReplaced,
    NoAnswer,        // an extra field without its item's answer
    Holds,           // the case holds another value there
};

TNoteKind NoteKindOf(TLeftOutReason r)
{
    switch (r) {
    case TLeftOutReason::NotOffered: return TNoteKind::NotOffered;
    case TLeftOutReason::NumberRefused: return TNoteKind::NumberRefused;
    case TLeftOutReason::Clash: return TNoteKind::Clash;
    case TLeftOutReason::RulesEmptied: return TNoteKind::RulesEmptied;
    case TLeftOutReason::RulesReplaced: return TNoteKind::RulesReplaced;
    case TLeftOutReason::NoAnswer: break;
    }
    return TNoteKind::NoAnswer;
}

// A value as the notes show it: a multiple choice by its option digits.
std::string Shown(const TField& f, std::string value)
{
    if (f.Extra == 0 && ItemTypes[f.Topic][f.Item] == ItemTypeMultipleChoice) std::erase(value, ' ');
    return value;
}

std::string Quoted(const std::string& value) { return "\"" + value + "\""; }

// The option digits of a multiple choice, each once, in order.
std::string OptionDigits(const std::string& text)
{
    std::string digits;
    for (char c = '0'; c <= '9'; ++c)
        if (text.find(c) != std::string::npos) digits += c;
    return digits;
}

// Whether the case holds what the rule makes of the value for the field:
// the options it is to hold, the same choice, the same number, the same text.
bool InCase(const TItmIntent& intent)
{
    const TField f{intent.Topic, intent.Item, intent.Field};
    const std::string& now = FieldOf(f);
    if (intent.Options)
        return std::all_of(intent.Value.begin(), intent.Value.end(),
                           [&](char c) { return c == ' ' || now.find(c) != std::string::npos; });
    if (f.Extra == 0 && ItemTypes[f.Topic][f.Item] == ItemTypeMultipleChoice)
        return !now.empty() && OptionDigits(now) == OptionDigits(intent.Value);
    if (IsNumberField(f)) {
        const double a = ParseFloatOrMissing(now), b = ParseFloatOrMissing(intent.Value);
        if (!IsMissing(a) && !IsMissing(b)) return a == b;
    }
    return now == intent.Value;
}

// Why what the rule makes of the value is not in the case, as the case
// stands: an extra field without its answer, a value the item refuses, the
// reason the import left the addition out, another value the case holds.
TNoteKind WhyNotInCase(const TItmIntent& intent, const TKeptCase& kept)
{
    const TField f{intent.Topic, intent.Item, intent.Field};
    const std::int32_t type = ItemTypes[f.Topic][f.Item];
    if (LacksItsAnswer(f)) return TNoteKind::NoAnswer;
    if (f.Extra == 0 && (type == ItemTypeSingleChoice || type == ItemTypeMultipleChoice)) {
        std::string value = intent.Value;
        if (!KeepOfferedValue(f, value)) return TNoteKind::NotOffered;
    }
    if (IsNumberField(f) && !NumberTheInterviewTakes(f, intent.Value)) return TNoteKind::NumberRefused;
    if (const auto reason = kept.Reason(f); reason && *reason != TLeftOutReason::NoAnswer) return NoteKindOf(*reason);
    if (!FieldOf(f).empty()) return TNoteKind::Holds;
    return TNoteKind::RulesEmptied;
}

// Keys of fields as a list: three or more answers of one topic in a row as
// "Z01 bis Z10".
std::vector<std::string> KeysOf(const std::vector<TField>& fields)
{
    std::vector<std::string> keys;
    for (std::size_t k = 0; k < fields.size();) {
        std::size_t end = k + 1;
        while (end < fields.size() && fields[end].Extra == 0 && fields[k].Extra == 0 &&
               fields[end].Topic == fields[k].Topic && fields[end].Item == fields[end - 1].Item + 1)
            ++end;
        if (end - k >= 3) {
            keys.push_back(KeyOf(fields[k]) + " bis " + KeyOf(fields[end - 1]));
            k = end;
        } else {
            keys.push_back(KeyOf(fields[k]));
            ++k;
        }
    }
    return keys;
}

// One value of the file the log names, with the reason of its note.
struct TNamedValue {
    TNoteKind Kind;
    TItmValueId From;                 // none for a line the reader did not keep
    std::vector<std::string> Items;   // the value as the note names it, one item or one per field
    std::string Besides;              // what the case holds there, or the answers it lacks
    bool SeveralBesides = false;
};

// The value as the note names it: under its field where the field takes it
// as the file wrote it ("B01: "12""), else by its line, with what its rule
// makes of it in the fields that do not take it ("$$2: "2" (als H01: "3")").
std::vector<std::string> ItemsOf(const TItmValueId& from, const std::string& raw,
                                 const std::vector<const TItmIntent*>& intents)
{
    const bool asWritten = std::all_of(intents.begin(), intents.end(), [&](const TItmIntent* i) {
        return !i->Turned && !i->Options && i->Value == raw;
    });
    std::vector<std::string> items;
    if (asWritten) {
        for (const TItmIntent* i : intents)
            items.push_back(KeyOf(TField{i->Topic, i->Item, i->Field}) + ": " + Quoted(raw));
        return items;
    }
    // The fields by what they would have taken, in their order.
    std::vector<std::pair<std::string, std::vector<TField>>> byValue;
    for (const TItmIntent* i : intents) {
        const TField f{i->Topic, i->Item, i->Field};
        const std::string value = i->Options ? i->Value : Shown(f, i->Value);
        if (byValue.empty() || byValue.back().first != value) byValue.push_back({value, {}});
        byValue.back().second.push_back(f);
    }
    std::vector<std::string> parts;
    for (const auto& [value, fields] : byValue) parts.push_back(ListText(KeysOf(fields)) + ": " + Quoted(value));
    std::string joined;
    for (std::size_t k = 0; k < parts.size(); ++k) joined += (k == 0 ? "" : ", ") + parts[k];
    return {ItmValueLabel(from) + ": " + Quoted(raw) + " (als " + joined + ")"};
}

// The notes on the values of the file that the case does not take, as the
// case stands after it was settled: every value its conversions read is in
// the case as its rules make it, or named here once, as the file wrote it,
// with the reason.  `notKept`: the personal lines the reader kept no value of.
std::vector<std::string> NotesOnFileValues(const TItmConversionNotes& conversion, const TDorakPersonal& personal,
                                           const TDorakExtras& extras, const std::vector<TItmValueNotKept>& notKept,
                                           const TKeptCase& kept)
{
    const auto raw = [&](const TItmValueId& id) -> const std::string& {
        return id.Kind == 'P' ? personal[id.Index] : extras[id.Index];
    };
    std::vector<TNamedValue> named;
    for (const auto& u : conversion.Unmapped) {
        const std::string about = u.About.empty() ? ItmValueLabel(u.From) : u.About;
        named.push_back({TNoteKind::NotOffered, u.From, {about + ": " + Quoted(raw(u.From))}, {}, false});
    }
    for (const TItmValueNotKept& n : notKept) {
        const TNoteKind kind = n.Repeated ? TNoteKind::Repeated : TNoteKind::Unknown;
        named.push_back({kind, {}, {n.Label + ": " + Quoted(n.Value)}, {}, false});
    }

    // What the rules make of each value that the case does not hold, each
    // field once; an extra field whose answer goes as well is named with it.
    std::map<TItmValueId, std::vector<std::pair<const TItmIntent*, TNoteKind>>> missing;
    std::set<std::pair<TItmValueId, TField>> seen;
    for (const TItmIntent& i : conversion.Intents) {
        const TField f{i.Topic, i.Item, i.Field};
        if (!seen.insert({i.From, f}).second || InCase(i)) continue;
        missing[i.From].push_back({&i, WhyNotInCase(i, kept)});
    }
    for (auto& [from, intents] : missing) {
        std::erase_if(intents, [&](const auto& e) {
            const TItmIntent& i = *e.first;
            return i.Field != 0 && std::any_of(intents.begin(), intents.end(), [&](const auto& other) {
                       return other.first->Topic == i.Topic && other.first->Item == i.Item && other.first->Field == 0;
                   });
        });
        std::map<TNoteKind, std::vector<const TItmIntent*>> byKind;
        for (const auto& [i, kind] : intents) byKind[kind].push_back(i);
        for (const auto& [kind, list] : byKind) {
            TNamedValue value{kind, from, ItemsOf(from, raw(from), list), {}, false};
            std::vector<std::string> besides;
            std::vector<TField> answers;
            for (const TItmIntent* i : list) {
                const TField f{i->Topic, i->Item, i->Field};
                besides.push_back((list.size() == 1 ? std::string() : KeyOf(f) + ": ") + Quoted(Shown(f, FieldOf(f))));
                const TField answer{f.Topic, f.Item, 0};
                if (std::find(answers.begin(), answers.end(), answer) == answers.end()) answers.push_back(answer);
            }
            if (kind == TNoteKind::Holds) value.Besides = ListText(besides);
            if (kind == TNoteKind::NoAnswer) {
                value.Besides = ListText(KeysOf(answers));
                value.SeveralBesides = answers.size() > 1;
            }
            named.push_back(std::move(value));
        }
    }
    std::stable_sort(named.begin(), named.end(), [](const TNamedValue& a, const TNamedValue& b) {
        return std::pair{a.Kind, a.From} < std::pair{b.Kind, b.From};
    });

    // One note for each reason; for the value beside which the case holds
    // another, and for extra fields without their answer, one for each value.
    const auto reason = [](const TNamedValue& v, bool several) -> std::string {
        const std::string taken = several ? " wurden nicht übernommen, weil " : " wurde nicht übernommen, weil ";
        switch (v.Kind) {
        case TNoteKind::NotOffered:
            return several ? " sind keine Antwortmöglichkeiten und wurden nicht übernommen"
                           : " ist keine Antwortmöglichkeit und wurde nicht übernommen";
        case TNoteKind::Unknown:
            return taken + (several ? "die Befragung keine solchen Angaben kennt"
                                    : "die Befragung keine solche Angabe kennt");
        case TNoteKind::Repeated:
            return taken + (several ? "spätere Zeilen der Datei sie ersetzen"
                                    : "eine spätere Zeile der Datei es ersetzt");
        case TNoteKind::Clash:
            return taken + (several ? "sie vorhandene Angaben der Befragung ändern würden"
                                    : "es vorhandene Angaben der Befragung ändern würde");
        case TNoteKind::NumberRefused:
            return taken + (several ? "die Befragung diese Zahlen nicht annimmt"
                                    : "die Befragung diese Zahl nicht annimmt");
        case TNoteKind::RulesEmptied:
            return taken + "die Regeln der Befragung " + (several ? "sie" : "es") + " leeren";
        case TNoteKind::RulesReplaced:
            return taken + "die Regeln der Befragung " + (several ? "sie" : "es") + " ersetzen";
        case TNoteKind::NoAnswer:
            return taken + v.Besides + (v.SeveralBesides ? " keine Antwort haben" : " keine Antwort hat");
        case TNoteKind::Holds: return taken + "die Befragung dort schon " + v.Besides + " enthält";
        }
        return taken;
    };
    std::vector<std::string> notes;
    for (std::size_t k = 0; k < named.size();) {
        const bool each = named[k].Kind == TNoteKind::Holds || named[k].Kind == TNoteKind::NoAnswer;
        std::size_t end = k + 1;
        while (!each && end < named.size() && named[end].Kind == named[k].Kind) ++end;
        std::vector<std::string> items;
        for (std::size_t n = k; n < end; ++n) items.insert(items.end(), named[n].Items.begin(), named[n].Items.end());
        notes.push_back(" (" + ListText(items) + reason(named[k], items.size() > 1) + ")");
        k = end;
    }
    return notes;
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

    std::int32_t test = chosenTest;
    if (test == 0) test = RecogniseItmTest(ItmRecognitionFigures(*lines));
    if (test == 0) zv::ShowMessage(shownName + ": Kein passender Test identifiziert!");
    if (test >= 1 && test <= 20) writtenTests |= std::uint32_t{1} << test;
    if (test != 0 && WorkingTestCompletionPercent(test) < 50 && ReadItmAnswers(*lines, test, WorkingTestAnswers))
        w.Test = w.Imported = true;

    TItmConversionNotes conversion;
    TDorakExtras extras{};
    if (ReadItmExtras(*lines, extras)) w.Imported = true;
    if (test == 1 || test == 2) {
        ConvertStaxiFromItm(extras, &conversion);
        w.Imported = true;
    }
    if (test == 5 || test == 6) {
        ConvertFamilyTestFromItm(extras, &conversion);
        w.FreiFam = w.Imported = true;
    }

    TDorakPersonal personal{};
    std::vector<TItmValueNotKept> notKept;
    if (ReadItmPersonal(*lines, personal, &notKept)) w.PA = w.Imported = true;
    ApplyPersonalDataFromItm(personal, ageKnown, &conversion);

    w.Questionnaires = ReadItmQuestionnaires(*lines);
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
        kept.Settle();
        w.LeftOut = NotesOnFileValues(conversion, personal, extras, notKept, kept);
    }
    zv::WriteResult failedWrite;
    bool unchanged = false;
    const bool saved =
        w.Imported && !w.NameTaken && WriteCaseFileUnlessHeld(w.Target, text.Text(), unchanged, &failedWrite);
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
