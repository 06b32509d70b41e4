#include "lists/batch_conversions.h"

#include <array>
#include <cmath>
#include <functional>

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_lines.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/casefile/casefile_writer.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/casefile/header_lines.h"
#include "casedata/casefile/rename_journal.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/derive/test_completion.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "forms/window_registry.h"
#include "lists/batch_tools.h"
#include "platform/ui_services.h"
#include "scoring/anamnesis_evaluation.h"
#include "scoring/numeric_routines.h"
#include "shell/form_links.h"
#include "shell/installation_settings.h"

namespace {

constexpr int TopicA = 18, TopicVF = 21, TopicT = 24;

std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string UnreadableMessage(const std::string& name)
{
    return name + ": Die Datei kann nicht als Zelvarion-Befragung gelesen werden. Damit sie nicht mit falschen "
                  "Daten überschrieben wird, wurde keine Datei geändert!";
}

// The window's set-up, common to the three conversions; false when the
// folder holds no case file.
bool SetUpConversion(const char* caption)
{
    // The run starts at once: in client mode only with the usage code.
    if (!Windows().MayOpen(TWindowId::BatchTool)) return false;
    InitCatalogue();
    FolderCaseFileCount = CountInterviewFiles();
    if (FolderCaseFileCount == 0) return false;
    // The run lists its changes in the memo before it asks: the window
    // shows it at full width whatever mode it was in before.
    ResetBatchToolLayout();
    StartBatchToolMode();
    VollstaendigkeitpruefenModel().Caption = caption;
    SetBatchInfo(FilesText(FolderCaseFileCount) + " zu konvertieren!");
    ShowOnlyStartButton("");
    ShowBatchTool();
    return true;
}

using TPlanner = void (*)(TBatchPlan&, TPlanProgress);

// Before a conversion that renames plans the folder: what an earlier run of
// it left unfinished is set right as rename_journal.h (TLeftConversion)
// says, into the plan's Earlier: a client whose moved files are still the
// ones that run moved goes back under its old names, so that the plan sees
// it as that run did; a client wholly under its new names is planned from
// them; a client that cannot be set right safely is left out and kept in
// the journal.  `notice` gets what the user reads before "Start!".  A
// journal that cannot be read, or one of a renaming, refuses the plan:
// nothing is changed, the journal stays.
void SetRightEarlierConversion(TBatchPlan& plan, std::string& notice)
{
    const std::filesystem::path folder = BatchCaseFolder();
    TRenameJournal journal;
    const TRenameJournalRead read = ReadRenameJournal(folder, journal);
    if (read == TRenameJournalRead::Missing) return;
    if (read != TRenameJournalRead::Read) {
        plan.Refuse(UnusableRenameJournalMessage(folder, read));
        return;
    }
    if (journal.Kind == TRenameJournalKind::Renaming) {
        plan.Refuse("Im Verzeichnis liegt die Datei \"" + std::string(RenameJournalName) +
                    "\" einer Umbenennung, die nicht zu Ende geführt wurde. Bitte schließen Sie sie zuerst mit dem "
                    "Werkzeug \"Umbenennen\" ab. Es wurde keine Datei geändert!");
        return;
    }
    TListedFolder disk(folder);
    std::vector<std::string> setBack;
    std::string held;
    const auto hold = [&](const TJournalGroup& group, const std::string& client, const std::string& why) {
        plan.Earlier.LeftOut.insert(client);
        std::vector<std::string> names;
        for (const TJournalRename* r : group.Renames) {
            plan.Earlier.Kept.push_back(*r);
            if (!IsRewriteLine(*r)) names.push_back("\"" + r->From + "\" / \"" + r->To + "\"");
        }
        held += " Nicht konvertiert wird der Klient " + client + ": " + why + ". Seine Dateien (alter / neuer Name): " +
                ShortListText(names) +
                ". Bitte stellen Sie alle Dateien dieses Klienten von Hand wieder unter ihre alten Namen (steht eine "
                "Datei unter beiden Namen, behalten Sie die gültige) und führen Sie danach die Konvertierung erneut "
                "aus.";
        plan.Remark(client + ": nicht konvertiert - die Dateien stehen zum Teil unter den alten, zum Teil unter den "
                             "neuen Namen");
    };
    for (const TJournalGroup& group : JournalGroups(journal)) {
        const auto end = journal.Ends.find(group.Group);
        if (end != journal.Ends.end() && end->second != TGroupEnd::Left) continue;
        const std::string client = JournalClientOf(group.Renames.front()->From);
        switch (JudgeLeftConversion(disk, group)) {
        case TLeftConversion::AsItIs: break;
        case TLeftConversion::FromNewNames:
            for (const TJournalRename* r : group.Renames)
                if (!IsRewriteLine(*r)) plan.Earlier.RenamedTo.insert(Lower(r->To));
            break;
        case TLeftConversion::Held:
            hold(group, client,
                 "eine frühere Konvertierung hat seine Dateien nur zum Teil umbenannt, und sie lassen sich nicht "
                 "sicher wieder unter die alten Namen stellen (sie wurden seitdem geändert, oder eine Datei steht "
                 "unter beiden Namen)");
            break;
        case TLeftConversion::SetBack: {
            std::string failed;
            for (auto r = group.Renames.rbegin(); failed.empty() && r != group.Renames.rend(); ++r) {
                std::string reason;
                if (IsRewriteLine(**r) || disk.File((*r)->To).empty() || disk.Move((*r)->To, (*r)->From, reason))
                    continue;
                failed = "\"" + (*r)->To + "\" kann nicht wieder \"" + (*r)->From + "\" heißen (" + reason + ")";
            }
            if (!failed.empty()) {
                hold(group, client, failed);
                break;
            }
            MarkRenameJournal(folder, RenameJournalMark(group.Group, TGroupEnd::Undone));
            setBack.push_back(client);
            plan.Remark(client + ": wieder unter den alten Namen, um wie in einem Lauf ohne Unterbrechung "
                                 "konvertiert zu werden");
            break;
        }
        }
    }
    if (!setBack.empty())
        notice += "Eine frühere Konvertierung wurde nicht zu Ende geführt. Die Dateien der Klienten " +
                  ShortListText(setBack) +
                  ", die sie schon umbenannt hatte, stehen jetzt wieder unter ihren alten Namen und werden wie in "
                  "einem Lauf ohne Unterbrechung konvertiert.";
    if (!held.empty())
        notice += (notice.empty() ? "Eine frühere Konvertierung wurde nicht zu Ende geführt." : "") + held +
                  " Bis dahin bleibt die Datei \"" + std::string(RenameJournalName) +
                  "\"; alle anderen Klienten werden konvertiert.";
}

// The frame of the three runs: plan (reading only), dry list, check, the
// question "Start!", apply.  `renames`: the conversion may rename files.
void RunConversion(std::int32_t n, TPlanner planner, bool renames = false)
{
    if (FindCaseFiles("*.ani").empty()) return;
    if (n > 0) SetBatchInfo(FilesText(n) + " zu prüfen!");
    TBatchPlan plan;
    std::string notice;
    if (renames) SetRightEarlierConversion(plan, notice);
    if (!plan.Refused()) {
        const CaseFolderSnapshot snapshot(CurrentFolder);
        planner(plan, &SetBatchProgress);
    }
    const std::string heading = "Geplante Änderungen:";
    ShowBatchPlan(plan, heading);
    // What was set right before the question, and who is left out: read
    // before the answer.
    if (!notice.empty()) zv::ShowMessage(notice);
    if (!plan.Refused() && plan.Empty()) {
        SetBatchInfo("Keine Datei muss geändert werden.");
        SetBatchResults("Keine Datei muss geändert werden.");
        if (renames && RenameJournalExists(BatchCaseFolder())) SettleJournal(plan, TRenameJournalKind::Conversion);
    } else if (CheckBatchPlan(plan) &&
               zv::Ui().AskYesNo(VollstaendigkeitpruefenModel().Caption, "Start!", zv::TAnswer::No)) {
        const TApplyResult result = ApplyBatchPlan(plan, TRenameJournalKind::Conversion, &SetBatchProgress);
        ShowBatchPlan(plan, heading);
        if (result.Ok) ShowBatchFilesDone(result.Files, "geändert");
        // A plan with renames has settled its own journal.
        if (result.Ok && renames && plan.RenameCount() == 0 && RenameJournalExists(BatchCaseFolder()))
            SettleJournal(plan, TRenameJournalKind::Conversion);
    }
    BatchControl("Abbrechen").Text = "Beenden";
    ShowBatchToolState();
}

// Reads the client of a case file: every interview of it that has a file
// into the slots, its prefix and the number of its last interview.  False
// and the name of the file when one cannot be read.
bool ReadClient(const std::string& name, std::string& prefix, std::int32_t& last, std::string& unreadable,
                const std::function<void()>& perFile = {})
{
    ClearAllCaseData();
    ParseCaseFileName(name);
    BuildClientFilePrefix();
    prefix = ClientFilePrefix;
    last = InterviewCount;
    for (std::int32_t i = 0; i <= last; ++i) {
        const auto file = FileOfInterview(prefix, i);
        if (file.empty()) continue;
        const std::string fileName = file.filename().string();
        if (!ReadInterviewFile(fileName, Interviews[i]) || NotACaseFileFlag) {
            unreadable = fileName;
            return false;
        }
        Interviews[i].FileName = fileName;
        if (perFile) perFile();
    }
    return true;
}

// The planning of one client, its interviews in the slots: into the plan,
// with the run's listing of the folder as planned (of the client's own
// files at least).
using TPlanClient = std::function<void(TBatchPlan&, TPlannedFolder&, const std::string& prefix, std::int32_t last)>;

// The clients of the folder, each once, at the first of its files in the
// listing; the slots hold every interview of the client that has a file.
// The plan is refused when one of them cannot be read.  Each client is a
// group whose bytes are built again when it is applied, from its files
// read anew.
void ForEachClient(TBatchPlan& plan, TPlanProgress progress, const TPlanClient& perClient)
{
    const auto files = FindCaseFiles("*.ani");
    const auto total = static_cast<std::int32_t>(files.size());
    std::int32_t read = 0;
    TPlannedFolder folder;
    std::string done;
    for (const auto& path : files) {
        const std::string name = path.filename().string();
        ParseClientNumberAndGender(Lower(name));
        const std::string key = CurrentClientNumber + CurrentClientSex;
        if (CurrentClientNumber.empty() || key == done || plan.Earlier.LeftOut.count(Lower(key))) continue;
        std::string prefix, unreadable;
        std::int32_t last = 0;
        const bool readable = ReadClient(name, prefix, last, unreadable, [&] {
            if (progress) progress(++read, total);
        });
        done = prefix;
        if (!readable) {
            plan.Refuse(UnreadableMessage(unreadable));
            return;
        }
        const std::size_t first = plan.Changes().size();
        plan.BeginGroup();
        perClient(plan, folder, prefix, last);
        if (plan.Refused()) return;
        plan.BuildWhenApplied(first, [name, perClient, renamedTo = plan.Earlier.RenamedTo](TBatchPlan& again) {
            again.Earlier.RenamedTo = renamedTo;
            std::string prefixAgain, unreadableAgain;
            std::int32_t lastAgain = 0;
            if (!ReadClient(name, prefixAgain, lastAgain, unreadableAgain)) {
                again.Refuse(UnreadableMessage(unreadableAgain));
                return;
            }
            TPlannedFolder own(LiteralMask(prefixAgain) + "*.ani");
            again.BeginGroup();
            perClient(again, own, prefixAgain, lastAgain);
        });
    }
}

void AddRewrite(TBatchPlan& plan, Befragung& record, const std::string& note = {})
{
    std::string fault;
    std::string content = BuildInterviewFileText(record, &fault);
    if (content.empty()) {
        plan.Refuse(record.FileName + ": " + fault + " - es wurde keine Datei geändert!");
        return;
    }
    // A file rewritten twice in one client keeps only its last contents.
    for (TPlannedChange& c : plan.Changes())
        if (c.Group == plan.CurrentGroup() && c.Kind == TChangeKind::Rewrite && c.Name == record.FileName) {
            c.Content = std::move(content);
            if (!note.empty()) c.Note = note;
            return;
        }
    plan.Rewrite(record.FileName, std::move(content), note);
}

// --- the default answers of topic 21 -----------------------------------------

// One row of the defaults: VF01, its supplement 1, VF02, its supplement 1
// ("n": the number of interviews of the form), VF03..VF16.
struct TCourseDefaults {
    const char* Row;
    const char* Vf01;
    const char* Vf01Supplement;
    const char* Vf02;
    const char* Vf02Supplement;
    std::array<const char*, 14> Vf03To16;
};

constexpr TCourseDefaults CourseDefaults[] = {
    {"K1", "2", "1", "1", "1", {"0", "3", "0", "3", "1", "1", "1", "1", "1", "1", "1", "1", "1", "0"}},
    {"E1", "3", "1", "1", "1", {"0", "3", "0", "3", "1", "1", "1", "1", "1", "1", "1", "1", "1", "0"}},
    {"G1", "3", "2", "2", "1", {"0", "3", "0", "3", "1", "1", "1", "1", "1", "1", "1", "1", "1", "0"}},
    {"K2", "2", "1", "1", "2", {"0", "2", "0", "3", "1", "1", "1", "1", "0", "1", "1", "1", "0", "0"}},
    {"E2", "3", "1", "1", "2", {"0", "3", "0", "2", "2", "2", "1", "2", "1", "1", "1", "1", "1", "0"}},
    {"G2", "4", "1", "2", "2", {"0", "3", "0", "2", "2", "1", "1", "2", "1", "2", "1", "2", "1", "0"}},
    {"K3", "2", "1", "1", "n", {"0", "2", "0", "2", "1", "2", "0", "1", "0", "1", "1", "1", "0", "0"}},
    {"E3", "3", "1", "1", "n", {"0", "3", "0", "1", "3", "3", "2", "2", "2", "2", "2", "1", "2", "0"}},
    {"G3", "3", "1", "12", "n", {"0", "3", "0", "1", "3", "2", "2", "2", "2", "2", "2", "2", "2", "0"}},
    {"ZK", "2", "1", "1", "n", {"0", "2", "0", "2", "1", "2", "0", "1", "0", "1", "1", "1", "0", "0"}},
    {"Z", "3", "1", "1", "n", {"0", "3", "0", "1", "2", "3", "2", "1", "2", "1", "2", "2", "1", "0"}},
};

const TCourseDefaults* DefaultsRow(const std::string& row)
{
    for (const TCourseDefaults& d : CourseDefaults)
        if (row == d.Row) return &d;
    return nullptr;
}

// The rows for an interview of this therapy form, in the order applied.
std::vector<std::string> DefaultRows(const std::string& form, std::int32_t nForm)
{
    const std::string step = nForm == 1 ? "1" : nForm == 2 ? "2" : nForm >= 3 ? "3" : "";
    if (form == "k" && !step.empty()) return {"K" + step};
    if ((form == "e" || form == "t") && !step.empty()) return {"E" + step};
    if (form == "g") {
        if (nForm == 1 || nForm == 2) return {"G" + step, "G3"};
        return {"G3"};
    }
    if (form == "a" && !step.empty()) return {"G" + step};
    if (form == "f") return {"G3"};
    return {};
}

void SetIfEmpty(std::string& field, const std::string& value)
{
    if (field.empty() && !value.empty()) field = value;
}

void ApplyCourseDefaults(Befragung& r, const TCourseDefaults& d, std::int32_t nForm)
{
    SetIfEmpty(r.Answers[TopicVF][1], d.Vf01);
    SetIfEmpty(r.ExtraFields[TopicVF][1][1], d.Vf01Supplement);
    SetIfEmpty(r.Answers[TopicVF][2], d.Vf02);
    const std::string supplement = d.Vf02Supplement;
    r.ExtraFields[TopicVF][2][1] = supplement == "n" ? std::to_string(nForm) : supplement;
    for (int i = 3; i <= 16; ++i) SetIfEmpty(r.Answers[TopicVF][i], d.Vf03To16[static_cast<std::size_t>(i - 3)]);
}

// --- the client's files as the run plans them --------------------------------

// The client's interviews 1..n of a therapy form (and any setting), counted
// from the run's own listing; n itself for n <= 1.
std::int32_t CountPlannedInterviews(const TPlannedFolder& folder, const std::string& prefix, const std::string& form,
                                    std::int32_t n)
{
    if (n <= 1) return n;
    std::int32_t count = 0;
    for (const std::string& name : folder.Matching(LiteralMask(prefix) + "?" + LiteralMask(form) + "*.ani")) {
        const std::int32_t k = InterviewNumberFromCode(Lower(name.substr(prefix.size(), 1)));
        if (k >= 1 && k <= n && k <= HighestValidInterviewNumber) ++count;
    }
    return count;
}

std::string CaseFileNameOf(const std::string& prefix, const std::string& code, const std::string& form,
                           const Befragung& r)
{
    return prefix + code + form + r.Setting + r.PlaceCode + ".ani";
}

std::string DropCharacters(const std::string& text, std::size_t count)
{
    std::size_t at = 0;
    for (std::size_t dropped = 0; at < text.size() && dropped < count; ++dropped) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return text.substr(at);
}

void CompleteTerminationAnswers(Befragung& term, bool existing, const std::string& prevForm, std::int32_t nForm,
                                std::int32_t last, const std::string& talks, const std::string& years)
{
    if (prevForm == "k") {
        if (const auto* d = DefaultsRow("ZK")) ApplyCourseDefaults(term, *d, nForm);
    } else if (nForm > 3) {
        if (const auto* d = DefaultsRow("Z")) ApplyCourseDefaults(term, *d, nForm);
    }
    auto& t = term.Answers[TopicT];
    // On a termination interview that exists already the therapist's
    // answers stand: only empty ones are filled.
    const auto set = [&](int item, const std::string& value) {
        if (existing) SetIfEmpty(t[item], value);
        else t[item] = value;
    };
    set(1, talks);
    set(2, years);
    set(7, "0");
    set(5, "3");
    std::string methods = "1", settings;
    bool therapyT = false;
    for (std::int32_t i = 0; i <= last; ++i) {
        const Befragung& r = Interviews[i];
        if (!r.Loaded) continue;
        if (r.TherapyForm == "g") methods += "2";
        if (r.TherapyForm == "a") methods += "3";
        if (r.TherapyForm == "f") methods += "4";
        if (r.Setting == "h") settings += "0";
        if (r.Setting == "b") settings += "2";
        therapyT = therapyT || r.TherapyForm == "t";
    }
    if (settings.find('0') != std::string::npos && settings.find('2') != std::string::npos) settings += "1";
    SetIfEmpty(t[3], methods);
    SetIfEmpty(t[4], settings);
    if (prevForm == "k") {
        set(6, "0");
        set(8, "4");
        set(9, "0");
        set(10, "1");
    } else {
        set(6, therapyT ? "1" : "0");
        set(7, "0");
        set(8, "1");
        set(9, "3");
        set(10, "2");
    }
}

void PlanClientTerminations(TBatchPlan& plan, TPlannedFolder& folder, const std::string& prefix, std::int32_t last)
{
    const TInstallationSettings& site = InstallationSettings();
    // 1. A control-group client with two or more control interviews (the
    //    first one counted too) becomes a client of single therapy, its
    //    files renamed.
    const std::int32_t kCount = CountPlannedInterviews(folder, prefix, "k", last);
    std::int32_t controlInterviews = 0;
    for (const std::string& name : folder.Matching(LiteralMask(prefix) + "?k*.ani")) {
        const std::int32_t k = InterviewNumberFromCode(Lower(name.substr(prefix.size(), 1)));
        if (k >= 0 && k <= last) ++controlInterviews;
    }
    if (Interviews[0].Loaded && Interviews[0].TherapyForm == "k" && controlInterviews >= 2) {
        for (std::int32_t i = 0; i <= last; ++i) {
            Befragung& r = Interviews[i];
            if (!r.Loaded) continue;
            if (i > 0 && folder.Matching(LiteralMask(prefix + InterviewCodeFromNumber(i) + "k") + "*.ani").empty())
                continue;
            r.TherapyForm = "e";
            const std::string renamed = CaseFileNameOf(prefix, r.InterviewNumberText, "e", r);
            plan.Rename(r.FileName, renamed);
            folder.Renamed(r.FileName, renamed);
            r.FileName = renamed;
            BuildRecordHeaderLines(r);
        }
    }
    // A file an earlier, unfinished run renamed and that is planned from its
    // new name gets the header lines of that name, as the renaming gives.
    for (std::int32_t i = 0; i <= last; ++i)
        if (Interviews[i].Loaded && plan.Earlier.RenamedTo.count(Lower(Interviews[i].FileName)))
            BuildRecordHeaderLines(Interviews[i]);
    // 2. The number of interviews of the client's own therapy form.
    std::int32_t nForm = kCount;
    const auto own = folder.Matching(LiteralMask(prefix) + "*.ani");
    if (!own.empty() && own.front().size() > prefix.size() + 1) {
        const std::string letter = Lower(own.front().substr(prefix.size() + 1, 1));
        if (letter == "k" || letter == "e" || letter == "g" || letter == "a" || letter == "f" || letter == "t")
            nForm = CountPlannedInterviews(folder, prefix, letter, last);
    }
    // The months and years of the therapy, from the interview dates.
    const double therapyYears = last >= 1 ? TherapyYearsToLastInterview() : 0.0;
    const std::string placeOfFirst = Interviews[0].Loaded ? Interviews[0].PlaceCode : std::string();
    // 3. Every interview read.
    for (std::int32_t i = 0; i <= last; ++i) {
        Befragung& r = Interviews[i];
        if (!r.Loaded) continue;
        if (const std::int32_t b = SiteBirthPlaceNumber(placeOfFirst); b > 0)
            SetIfEmpty(r.BirthPlace, site.SiteBirthPlaces[static_cast<std::size_t>(b - 1)]);
        SetIfEmpty(r.Therapist, site.SiteTherapist);
        if (const std::int32_t p = AddressPlaceNumber(r.PlaceCode); p > 0 && r.Address.empty()) {
            std::string address = Places[p];
            if (r.Setting == "b" && r.PlaceCode != "s" && r.PlaceCode != "x") address = DropCharacters(address, 4);
            SetIfEmpty(r.Address, address);
        }
        SetIfEmpty(r.Answers[TopicA][1], "0");
        SetIfEmpty(r.Answers[TopicA][2], "0");
        SetIfEmpty(r.Answers[TopicA][3], std::to_string(r.AgeYears));
        SetIfEmpty(r.Answers[TopicA][7], "3");
        const std::int32_t months = last >= 1 ? static_cast<std::int32_t>(std::nearbyint(therapyYears * 12))
                                              : (r.TherapyForm == "k" ? 3 : 5);
        r.PreliminaryTalks = months;
        r.PreliminaryTalksText = std::to_string(months);
        for (const std::string& row : DefaultRows(r.TherapyForm, nForm))
            if (const auto* d = DefaultsRow(row)) ApplyCourseDefaults(r, *d, nForm);
        AddRewrite(plan, r);
    }
    // 4. The termination interview after the last one.
    Befragung& lastRecord = Interviews[last];
    if (!lastRecord.Loaded || lastRecord.TherapyForm == "n") return;
    if (last == 0 && lastRecord.TherapyForm == "k") return;   // a control client's only interview
    std::string prevForm = lastRecord.TherapyForm;
    if (last > 0 && prevForm == "z") prevForm = Interviews[last - 1].Loaded ? Interviews[last - 1].TherapyForm : "";
    const std::string talks = lastRecord.PreliminaryTalksText;
    const std::string years = last >= 1 ? FormatRealWithComma(therapyYears)
                                        : (lastRecord.TherapyForm == "k" ? "0,25" : "0,5");
    if (lastRecord.TherapyForm == "z") {
        CompleteTerminationAnswers(lastRecord, true, prevForm, nForm, last, talks, years);
        AddRewrite(plan, lastRecord);
        return;
    }
    if (last + 1 > HighestValidInterviewNumber) {
        plan.Remark(prefix + ": keine Beendigung angelegt - die Befragungsnummer " + std::to_string(last + 1) +
                    " ist in Dateinamen nicht möglich.");
        return;
    }
    Befragung& term = Interviews[last + 1];
    CopyInterviewRecord(term, lastRecord);
    term.InterviewNumber = last + 1;
    term.InterviewNumberText = InterviewCodeFromNumber(last + 1);
    term.TherapyForm = "z";
    term.FileName = CaseFileNameOf(prefix, term.InterviewNumberText, "z", term);
    BuildRecordHeaderLines(term);
    CompleteTerminationAnswers(term, false, prevForm, nForm, last, talks, years);
    std::string fault;
    std::string content = BuildInterviewFileText(term, &fault);
    if (content.empty()) {
        plan.Refuse(term.FileName + ": " + fault + " - es wurde keine Datei geändert!");
        return;
    }
    plan.NewFile(term.FileName, std::move(content));
    folder.Added(term.FileName);
}

} // namespace

std::int32_t SiteBirthPlaceNumber(const std::string& placeCode)
{
    if (placeCode == "b" || placeCode == "d" || placeCode == "z") return 1;
    if (placeCode == "c") return 2;
    if (placeCode == "l" || placeCode == "r" || placeCode == "t") return 3;
    if (placeCode == "w") return 4;
    if (placeCode == "u") return 5;
    return 0;
}

std::int32_t AddressPlaceNumber(const std::string& placeCode)
{
    static const std::array<std::pair<const char*, std::int32_t>, 11> places = {
        {{"b", 4}, {"c", 5}, {"d", 6}, {"l", 7}, {"r", 8}, {"t", 9}, {"w", 10}, {"z", 11}, {"u", 12}, {"s", 13},
         {"x", 14}}};
    for (const auto& [code, number] : places)
        if (placeCode == code) return number;
    return 0;
}

namespace {

// The fact check of one case file as its own group; false (and the plan
// refused) when the file cannot be read or written.
bool PlanFactCheckOf(TBatchPlan& plan, const std::string& name)
{
    CurrentFileName = name;
    ClearCurrentCaseData();   // before the full read, as LoadCaseHeader clears
    const bool readable = ReadCaseHeader(name);
    SplitCurrentSurname();
    if (!readable || NotACaseFileFlag || !ReadInterviewFileForImport(name)) {
        plan.Refuse(UnreadableMessage(name));
        return false;
    }
    EvaluateWorkingAnamnesis();
    std::int32_t set = 0;
    for (int t = 1; t <= 30; ++t)
        for (int i = 1; i <= 60; ++i)
            if (FactCheckable[t][i] && WorkingFactRatings[t][i] == 0) {
                WorkingFactRatings[t][i] = 1;
                ++set;
            }
    std::string fault;
    std::string content = BuildCaseFileText(&fault);
    if (content.empty()) {
        plan.Refuse(name + ": " + fault + " - es wurde keine Datei geändert!");
        return false;
    }
    plan.BeginGroup();
    plan.Rewrite(name, std::move(content), std::to_string(set) + (set == 1 ? " Bewertung" : " Bewertungen") +
                                               " bestätigt");
    return true;
}

} // namespace

void PlanAddFactCheck(TBatchPlan& plan, TPlanProgress progress)
{
    const auto files = FindCaseFiles("*.ani");
    const auto total = static_cast<std::int32_t>(files.size());
    std::int32_t done = 0;
    for (const auto& path : files) {
        const std::string name = path.filename().string();
        const std::size_t first = plan.Changes().size();
        if (!PlanFactCheckOf(plan, name)) break;
        plan.BuildWhenApplied(first, [name](TBatchPlan& again) { PlanFactCheckOf(again, name); });
        if (progress) progress(++done, total);
    }
    InitCatalogue();
}

void PlanKvTransfer(TBatchPlan& plan, TPlanProgress progress)
{
    const std::filesystem::path alt = (CurrentFolder.empty() ? std::filesystem::path(".") : CurrentFolder) / "alt";
    ForEachClient(plan, progress, [alt](TBatchPlan& into, TPlannedFolder&, const std::string& prefix, std::int32_t last) {
        for (std::int32_t i = 0; i <= last; ++i) {
            Befragung& r = Interviews[i];
            if (!r.Loaded) continue;
            if (TestCompletionPercent(2, r) >= 90 && TestCompletionPercent(3, r) >= 90) continue;
            const auto copies = FindMatchingFiles(alt, LiteralMask(prefix + InterviewCodeFromNumber(i)) + "*.ani");
            if (copies.empty()) continue;
            // Nothing of another client may stay in the cube: it starts open,
            // and only a copy that could be read is looked at.
            for (int test = 1; test <= 20; ++test) ResetWorkingAnswers(test);
            CaseTextFile file;
            if (!file.Open(copies.front())) continue;
            ReadTestBlock(file, WorkingTestAnswers, LegacyTestKeys::AllReaders);
            std::string copied;
            for (int test : {2, 3}) {
                if (TestCompletionPercent(test, r) >= WorkingTestCompletionPercent(test)) continue;
                for (int scale = 1; scale <= TestScaleCounts[test]; ++scale)
                    for (int item = 1; item <= TestItemCounts[test]; ++item)
                        r.TestAnswers[test][1][scale][item] = WorkingTestAnswers[test][1][scale][item];
                copied += (copied.empty() ? "" : " und ") + TestDisplayCodes[test];
            }
            if (!copied.empty()) AddRewrite(into, r, copied + " aus \"alt\" übernommen");
        }
    });
}

void PlanTerminations(TBatchPlan& plan, TPlanProgress progress)
{
    ForEachClient(plan, progress, &PlanClientTerminations);
}

void AddFactCheckToCaseFiles(std::int32_t n)
{
    RunConversion(n, &PlanAddFactCheck);
    // The readings of the run (its plan's and its groups' again) leave the
    // catalogue adapted to the last case file; it is built once after them.
    InitCatalogue();
}
void TransferKvQuestionnairesToCaseFiles(std::int32_t n) { RunConversion(n, &PlanKvTransfer); }
void ConvertTerminations(std::int32_t n) { RunConversion(n, &PlanTerminations, /*renames=*/true); }

void RunAddFactCheck()
{
    if (!SetUpConversion("ZELVARION Konvertierung: FC ergänzen")) return;
    const TBatchRun run;
    if (!run.Granted()) return;
    AddFactCheckToCaseFiles(FolderCaseFileCount);
}

void RunTransferKvQuestionnaires()
{
    if (!SetUpConversion("ZELVARION Konvertierung: Fragebögen KV-Kind und KV-Tat übertragen")) return;
    const TBatchRun run;
    if (!run.Granted()) return;
    TransferKvQuestionnairesToCaseFiles(FolderCaseFileCount);
}

void RunGeneralConversion()
{
    if (!SetUpConversion("ZELVARION Konvertierung")) return;
    const TBatchRun run;
    if (!run.Granted()) return;
    ConvertTerminations(FolderCaseFileCount);
}
