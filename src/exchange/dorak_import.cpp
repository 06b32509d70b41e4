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
    std::string H03LeftOut;   // the characters of the personal value 5 that are no option of H03
    std::vector<std::string> LeftOut;   // the log's notes on the other values left out, and why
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

// The log's note on values an item does not offer: " (A02: "0" ist keine
// Antwortmöglichkeit und wurde nicht übernommen)".
std::string NotOfferedNote(const std::string& key, const std::vector<std::string>& values)
{
    std::vector<std::string> quoted;
    for (const std::string& v : values) quoted.push_back("\"" + v + "\"");
    const char* what = values.size() == 1 ? " ist keine Antwortmöglichkeit und wurde"
                                          : " sind keine Antwortmöglichkeiten und wurden";
    return " (" + key + ": " + ListText(quoted) + what + " nicht übernommen)";
}

// The characters of the personal value 5 that H03 did not take.
std::string H03LeftOutNote(const std::string& leftOut)
{
    std::vector<std::string> chars;
    for (const char c : leftOut) chars.emplace_back(1, c);
    return NotOfferedNote("H03", chars);
}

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
    const std::pair<bool, const char*> words[] = {
        {w.Test, " Test"},
        {w.PA, " PA"},
        {w.Questionnaires[TItmQuestionnaire::Staxi], " Staxi"},
        {w.Questionnaires[TItmQuestionnaire::Pssi], " PSSI"},
        {w.Questionnaires[TItmQuestionnaire::Ipde], " IPDE"},
        {w.Questionnaires[TItmQuestionnaire::LieScales], " Lügen"},
        {w.Questionnaires[TItmQuestionnaire::Fkk], " FKK"},
        {w.Questionnaires[TItmQuestionnaire::Iq], " IQ"},
        {w.FreiFam, " Frei_Fam"},
    };
    for (const auto& [set, word] : words)
        if (set) line += word;
    if (!w.H03LeftOut.empty()) line += H03LeftOutNote(w.H03LeftOut);
    for (const std::string& note : w.LeftOut) line += note;
    if (written) return line + " importiert";
    return line + (w.NameTaken ? " - nicht gespeichert, Name belegt"
                               : " - nicht gespeichert, die Befragung ließ sich nicht schreiben");
}

bool NoSpaceLeft(const zv::WriteResult& result)
{
    return !result.Ok() && (result.error == ENOSPC || result.error == EDQUOT);
}

// Whether a write failed for the folder, not for the one file: the disk (or
// the user's share of it) is full, the disk or share is write-protected, or
// the folder may not be written.  Every later write of the run would fail
// the same way, so the run stops.
bool FolderFailed(const zv::WriteResult& result)
{
    return NoSpaceLeft(result) || (!result.Ok() && (result.error == EROFS || result.error == EACCES ||
                                                    result.error == EPERM));
}

// The log written whole, replacing the one of the run before only then; a
// failure is shown, unless it is the folder's, which the end of the run
// reports.  A run that changed no case, has no itm file to tell of that it
// refused or did not save, and finds a line for each of its itm files in
// the log of the run before leaves that log as it is: it still tells what
// each case took from which file and what it left out.  So does a run whose
// log would say the same byte for byte.  The log keeps its time stamp then.
zv::WriteResult WriteLog(const std::string& text, bool somethingToTell, const std::vector<std::string>& itmNames)
{
    const fs::path log = CurrentFolder / ImportLogName;
    if (const auto before = fs::exists(log) ? zv::ReadFileBytes(log) : std::nullopt) {
        const bool linesForAll = std::all_of(itmNames.begin(), itmNames.end(), [&](const std::string& name) {
            return before->find(" $ - $ " + name + " $ ") != std::string::npos;
        });
        if ((!somethingToTell && linesForAll) || *before == text) return {};
    }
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
    std::string text = NoSpaceLeft(failed) ? std::string("Auf dem Datenträger ist kein Platz mehr: ")
                                           : "In den Ordner kann nicht geschrieben werden (" +
                                                 zv::WriteFailureReason(failed) + "): ";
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
    // Whether the run has more to tell than the log of the run before may
    // hold: a case file written, or an itm file refused or not saved.
    bool SomethingToTell = false;
    // The itm files of the run by the names their log lines give them.
    std::vector<std::string> ItmNames;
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

// A value the import adds to an answer, as the interview stores it and
// holding only what the item offers: a single choice one of its option
// digits, a multiple choice its offered option digits each once in the
// interview's encoding (" 0 1 7 8").  A value with anything the item does
// not offer is left out whole (never split into its characters) and named
// in `notes` as it stands.
void KeepOfferedValue(const TField& f, std::string& value, std::vector<std::string>& notes)
{
    const std::int32_t type = ItemTypes[f.Topic][f.Item];
    const auto offered = [&](char c) { return ItemOffersOption(f.Topic, f.Item, c); };
    const auto leaveOut = [&] {
        notes.push_back(NotOfferedNote(KeyOf(f), {value}));
        value.clear();
    };
    if (type == ItemTypeSingleChoice) {
        if (value.size() != 1 || !offered(value[0])) leaveOut();
    } else if (type == ItemTypeMultipleChoice) {
        std::array<bool, 10> ticked{};
        for (const char c : value) {
            if (c == ' ') continue;
            if (!offered(c)) return leaveOut();
            ticked[static_cast<std::size_t>(c - '0')] = true;
        }
        value = MultipleChoiceText(ticked);
    }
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
// or the "0" that an answer "0" puts into the numbers of its item.
bool NumberTheInterviewTakes(const TField& f, const std::string& text)
{
    if (f.Extra != 0 && text == "0" && ItemTypes[f.Topic][f.Item] != ItemTypeOpen &&
        ZeroFillsExtraFields[f.Topic][f.Item] && WorkingAnswers[f.Topic][f.Item] == "0")
        return true;
    const Single min = f.Extra == 0 ? OpenMin[f.Topic][f.Item] : ExtraMin[f.Topic][f.Item][f.Extra];
    const Single max = f.Extra == 0 ? OpenMax[f.Topic][f.Item] : ExtraMax[f.Topic][f.Item][f.Extra];
    double value = 0.0;
    if (!NumberWithinBounds(text, min, max, value)) return false;
    // Up to fifteen digits the store keeps every number.
    if (std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }) <= 15) return true;
    return ParseFloatOrMissing(GeneralNumberText(value)) == value;
}

// The log's note on values left out, in the one form of every such note
// but the values no option offers: " (P01: "0" wurde nicht übernommen,
// weil es vorhandene Angaben der Befragung ändern würde)"; `one` and
// `several` give the reason for one value and for more.
std::string LeftOutNote(const std::vector<std::string>& values, const std::string& one, const std::string& several)
{
    return " (" + ListText(values) +
           (values.size() == 1 ? " wurde nicht übernommen, weil " + one : " wurden nicht übernommen, weil " + several) +
           ")";
}

// A field and its value as the notes name them: P01: "0".
std::string Named(const TField& f, const std::string& value) { return KeyOf(f) + ": \"" + value + "\""; }

// What the import keeps of a case: the one rule for every itm file it takes
// into a case.  The import adds what the case lacks and never changes or
// removes an answer or extra field the case holds; what it adds is written
// as the interview writes it and holds only values the items offer and
// numbers the interview takes; and of what it adds it writes only what the
// interview can hold beside what the case holds, as the completion of a
// reading and the interview's rules leave it standing, so that a step of
// the interview saving the case, or the next import of the same file,
// changes nothing.  Whatever of the file it leaves out is named in the log
// as the file gave it, with the reason; an answer left out takes the extra
// fields added to its item with it.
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
// interview would refuse under the bounds the rules give, and a value of
// the file that the rules emptied or replaced, are named; only when that
// leaves something out do the rules run once more.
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
    // for the case's age.  `notes` gets the log's notes on what was left out
    // and why; `conversion` tells which fields the conversions filled from
    // the file.
    void Settle(std::vector<std::string>& notes, const TItmConversionNotes& conversion)
    {
        // One pass over the fields: a held field gets back what it held
        // (whatever a conversion wrote), an addition is stored as the
        // interview stores it; an answer left out takes its extra fields.
        // A number outside the catalogue's bounds is left out here; one
        // outside the bounds the rules derive from the answers, after them.
        additions.clear();
        clashing.clear();
        refused.clear();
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
                return;
            }
            if (f.Extra == 0) KeepOfferedValue(f, value, notes);
            if (!value.empty() && IsNumberField(f) && !NumberTheInterviewTakes(f, value)) {
                refused.push_back(Named(f, value));
                value.clear();
            }
            if (value.empty() && f.Extra == 0) answerLeftOut = f;
            if (!value.empty()) additions.emplace_back(f, value);
        });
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
                LeaveOutClashes(candidate, standing, changed, notes);
            }
            complete();
            PutBackHeld();
        }
        if (LeaveOutWhatTheRulesDoNotTake(notes, conversion)) {
            rules();
            complete();
            PutBackHeld();
        }
    }

private:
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
    // and names them in `notes`; the current case is then the candidate
    // without them, under the rules.  The additions in question are searched for
    // the shortest run from their front whose leaving out ends the clash:
    // its last one clashes and goes, and the search goes on until the
    // clashing ones alone are left out and nothing clashes.  The held fields
    // the rules change over the held case alone are none of the additions'
    // doing: when leaving out every addition does not end the clash, those
    // are known and the search starts again without them.
    void LeaveOutClashes(const TTablesSnapshot& candidate, const std::vector<bool>& standing,
                         std::vector<TField> changed, std::vector<std::string>& notes)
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
        if (clashing.empty()) return;

        // The note names what was left out; which held fields it would
        // change depends on what the case holds by then, so a second import
        // of the file, over what the first added, logs the same.  An extra
        // field that went with its answer is not named of its own.
        std::vector<std::string> values;
        for (const auto& [f, v] : additions)
            if (Holds(clashing, f) && !(f.Extra != 0 && Holds(clashing, TField{f.Topic, f.Item, 0})))
                values.push_back(Named(f, v));
        notes.push_back(LeftOutNote(values, "es vorhandene Angaben der Befragung ändern würde",
                                    "sie vorhandene Angaben der Befragung ändern würden"));
    }

    // What the rules left of the additions that were not left out as
    // clashes: a number the interview refuses under the bounds the rules
    // gave is left out, and a value of the file that the rules emptied or
    // replaced is not in the case; both are named in `notes`, and an answer
    // gone so takes the extra fields added to its item with it.  True when
    // that left anything out of the case (the rules then run again).
    bool LeaveOutWhatTheRulesDoNotTake(std::vector<std::string>& notes, const TItmConversionNotes& conversion)
    {
        std::vector<std::string> emptied, replaced;
        TField answerGone{0, 0, 0};
        bool leftOut = false;
        for (const auto& [f, v] : additions) {
            if (Clashed(f)) continue;
            std::string& now = FieldOf(f);
            if (f.Extra != 0 && f.Topic == answerGone.Topic && f.Item == answerGone.Item) {
                leftOut = leftOut || !now.empty();
                now.clear();
                continue;
            }
            if (now == v) {
                if (!IsNumberField(f) || NumberTheInterviewTakes(f, v)) continue;
                refused.push_back(Named(f, v));
                now.clear();
                leftOut = true;
            } else if (conversion.FromFile(f.Topic, f.Item, f.Extra)) {
                (now.empty() ? emptied : replaced).push_back(Named(f, v));
            } else {
                continue;
            }
            if (f.Extra == 0 && now.empty()) answerGone = f;
        }
        if (!refused.empty())
            notes.push_back(LeftOutNote(refused, "die Befragung diese Zahl nicht annimmt",
                                        "die Befragung diese Zahlen nicht annimmt"));
        if (!emptied.empty())
            notes.push_back(LeftOutNote(emptied, "die Regeln der Befragung es leeren", "die Regeln der Befragung sie leeren"));
        if (!replaced.empty())
            notes.push_back(
                LeftOutNote(replaced, "die Regeln der Befragung es ersetzen", "die Regeln der Befragung sie ersetzen"));
        return leftOut;
    }

    std::function<void()> rules, complete;
    std::vector<std::pair<TField, std::string>> held;        // in the order of ForEachField
    std::vector<std::pair<TField, std::string>> additions;   // the same
    std::vector<TField> clashing;                            // the additions left out as clashes
    std::vector<std::string> refused;                        // the numbers left out, as the notes name them
};

// One itm file, steps 2 to 16; returns its log line.
std::string ImportFile(const fs::path& file, std::int32_t chosenTest, TImportRun& run)
{
    TCaseHeaderIndex& index = run.Index;
    std::uint32_t& writtenTests = run.WrittenTests;
    CurrentHeaderLines[1].clear();
    CurrentHeaderLines[2].clear();
    TItmWork w;
    w.Name = Lower(file.filename().string());
    run.ItmNames.push_back(w.Name);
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
        run.SomethingToTell = true;
        return LogLine(w, false);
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
            run.SomethingToTell = true;
            return LogLine(w, false);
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
        // The interview of the target name, with the defaults the reader of
        // a found interview gives it: the file a second import finds is
        // then the file this one writes.
        ParseCaseFileName(w.Target.front() == 'x' ? w.Target.substr(1) : w.Target);
        ApplyImportDefaults();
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
    // The case's own H03 stays: nothing of the itm value is taken into it.
    const bool heldH03 = !WorkingAnswer("H03").empty();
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
    if (ReadItmPersonal(*lines, personal)) w.PA = w.Imported = true;
    w.H03LeftOut = ApplyPersonalDataFromItm(personal, ageKnown, &conversion);
    if (heldH03) w.H03LeftOut.clear();   // nothing of the value was taken
    for (const auto& [key, value] : conversion.Unmapped) w.LeftOut.push_back(NotOfferedNote(key, {value}));

    w.Questionnaires = ReadItmQuestionnaires(*lines);
    if (w.Questionnaires.Any()) w.Imported = true;

    const bool x = !w.Found && w.Target.front() == 'x';
    ParseCaseFileName(x ? w.Target.substr(1) : w.Target);
    if (CurrentHeaderLines[1].empty()) {
        CurrentFileName = w.Target;
        BuildCaseHeaderLines();
    }
    if (w.Imported && w.NameTaken) ++run.NamesTaken;
    if (w.Imported && !w.NameTaken) kept.Settle(w.LeftOut, conversion);
    zv::WriteResult failedWrite;
    bool unchanged = false;
    const bool saved =
        w.Imported && !w.NameTaken && WriteCaseFileUnlessHeld(w.Target, text.Text(), unchanged, &failedWrite);
    if (FolderFailed(failedWrite)) run.FolderFailure = failedWrite;   // the end of the run says so
    else if (!failedWrite) zv::ShowMessage(zv::WriteFailureMessage(failedWrite));
    if (w.Imported && !w.NameTaken && !saved && !FolderFailed(failedWrite)) ++run.NotWritten;
    if (w.Imported && !unchanged) run.SomethingToTell = true;
    std::string line = LogLine(w, saved);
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

    std::string log = "ZELVARION Protokoll: Import aus DORAK vom " + TodayText + "\r\n\r\n" +
                      "Proband $ Zelvariondatei $ vom  $ - $ Dorakdatei $ vom $ Status\r\n";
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
            log += ImportFile(file, test, run) + "\r\n";
            if (run.FolderFailure.Ok()) done = c;
        }
    }
    // The log is written once, whole, after the files: a run that stops
    // leaves the log of the run before as it was, unless this one's is saved.
    const zv::WriteResult end = WriteLog(log, run.SomethingToTell, run.ItmNames);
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
