// CheckCaseTasks and the task rules of the planner's due-task mode.
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_lines.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/casefile/casefile_partial_readers.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/derive/test_completion.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/clearing.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "casewindow/plausibility_checks.h"
#include "lists/case_checks.h"
#include "lists/case_headers.h"
#include "lists/case_table.h"

namespace {

constexpr int TopicKA = 8, TopicKE = 12, TopicVF = 21, TopicU = 23, TopicT = 24, TopicFC = 28, TopicFS = 29;

// The tasks of one case: the first stands alone, every later one follows
// its joiner (", " unless a rule names another).
class TTaskList {
public:
    // The joiner is chosen by the later task and dropped while the list is empty, so a text never
    // starts with one.
    void Add(const std::string& task, const char* joiner = ", ")
    {
        if (!text.empty()) text += joiner;
        text += task;
    }
    const std::string& Text() const { return text; }

private:
    std::string text;
};

// Brings its own leading blank: FB PSY becomes FB PSY Erstbefragung for interview 0 and FB PSY 3
// for interview 3.
std::string Suffix(std::int32_t n) { return n == 0 ? " Erstbefragung" : " " + std::to_string(n); }

// Turns the missing marker of the parser into an empty optional, so that no caller can calculate
// with the marker by mistake.
std::optional<std::int32_t> Number(std::string_view text)
{
    const std::int32_t value = ParseIntOrMissing(text);
    if (IsMissing(value)) return std::nullopt;
    return value;
}

std::optional<std::int32_t> KnownWord(Word value)
{
    if (IsMissing(value)) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// Characters from..from+count-1 (1-based) of a date text as a number.
std::optional<std::int32_t> DatePart(const std::string& date, std::size_t from, std::size_t count)
{
    // A year needs positions 7 to 10: 15.03.2022 gives 2022, while 15.3.2022 has only nine
    // characters and gives nothing.
    if (date.size() < from - 1 + count) return std::nullopt;
    return Number(std::string_view(date).substr(from - 1, count));
}

// The examined interview: its header as read, the completeness and test
// values of its file, the items the rules look at, and what the rules
// before remembered.
struct TExamined {
    std::int32_t Row = 0, N = 0, Last = 0;
    std::string Name;
    std::string Form, Death;
    bool Terminated = false;
    // MonthsSince is set only when year and month are both known, so the rules that need it stay
    // silent on an incomplete interview date.
    std::optional<std::int32_t> Year, Month, MonthsSince;
    std::int32_t FollowUps = 0;
    std::int32_t ProtocolCount = 0, PlanRows = 0;
    std::string LastProtocolDate;
    TTopicCounts Topics{};
    std::int32_t Client = 0, SelfRating = 0;
    Bounded<std::int32_t, 1, 20> Tests{};
    std::string Ka01Answer, Ka01Fact, Fs06Answer, Consistency;
    std::string Ke01Month, Ke01Year, Ke01FactMonth, Ke01FactYear;
    // Indexed by rule number, not by position in TaskRules; a rule with a number above 28 needs a
    // larger range.
    Bounded<bool, 1, 28> Fired{};
    // Rules 17 and 18: compared once.
    bool Compared = false;
    bool CaseDataUnchanged = false;
    std::vector<std::string> TopicsToUpdate;
};

bool TherapyInterview(const TExamined& x) { return x.Form != "n" && x.Form != "z" && x.Form != "k"; }
bool Alive(const TExamined& x) { return x.Death.empty(); }

// Rules 17 and 18: interview n read in full into its slot, interview n - 1
// read as the import reads it into its slot, the topics compared; then the
// working answers of interview n back and both slots' answers emptied.
void CompareWithPreviousInterview(TExamined& x)
{
    // Rules 17 and 18 both call this, and reading two files in full is worth doing only once.
    // Callers must have ruled out interview 0, because N - 1 is used as a slot index below.
    if (x.Compared) return;
    x.Compared = true;
    const std::string key = CaseKeys[x.Row];
    Befragung& now = Interviews[x.N];
    Befragung& before = Interviews[x.N - 1];
    ReadInterviewFileForImport(x.Name);
    // Has to happen before the previous file is read, which overwrites the same working table.
    CopyAnswersFromWorkingTable(now);
    const auto previous = FindFirstCaseFile(CaseInterviewMask(key, x.N - 1));
    if (!previous.empty()) {
        const std::string name = previous.filename().string();
        LoadCaseHeaderOnce(name);
        ReadInterviewFileForImport(name);
        CopyAnswersFromWorkingTable(before);
    }
    // High agreement means the answers were hardly changed since the interview before, so it is
    // the topics above 97 percent that are listed for updating; exactly 97 is not.
    for (int t = 1; t <= 21; ++t) {
        if (t >= 8 && t <= 11) continue;
        if (AnswerAgreementPercent(x.N, t) > 97) x.TopicsToUpdate.push_back(TopicCodes[t]);
    }
    x.CaseDataUnchanged = AnswerAgreementPercent(x.N, TopicFS) > 99;
    LoadCaseHeaderOnce(x.Name);
    // Copy back first, then empty the slots: after ClearRecordAnswers there would be nothing left
    // to restore.
    CopyAnswersToWorkingTable(now);
    ClearRecordAnswers(now);
    ClearRecordAnswers(before);
}

// True when there is no protocol or the last one is too old. The limit is set before any return,
// so the text of rule 14 can use it. Once there are protocols, an unreadable date does not count
// as missing.
bool ProtocolsMissing(const TExamined& x, std::int32_t& limit)
{
    limit = x.Form == "z" || x.Form == "k" ? 10 : x.Form == "n" ? 3 : 6;
    if (x.ProtocolCount <= 0) return true;
    const auto year = DatePart(x.LastProtocolDate, 7, 4);
    const auto month = DatePart(x.LastProtocolDate, 4, 2);
    if (!year || !month) return false;
    std::optional<std::int32_t> fromYear = TodayYear, fromMonth = TodayMonth;
    // A follow-up is measured from its own date, not from today, so it does not become overdue
    // merely because time passes.
    if (x.Form == "n") {
        fromYear = x.Year;
        fromMonth = x.Month;
    }
    if (!fromYear || !fromMonth) return false;
    return MonthsBetween(*fromYear, *fromMonth, *year, *month) > limit;
}

// Month and year of the release (KE01 supplements 2 and 3, the fact-checked
// ones when both are filled); nothing when they do not convert.
std::optional<std::pair<std::int32_t, std::int32_t>> ReleaseMonth(const TExamined& x)
{
    std::string month = x.Ke01Month, year = x.Ke01Year;
    // The fact-checked pair counts only as a whole: with answers 5 and 2024 and a fact-checked
    // month 6 without a year, the result is May 2024.
    if (!x.Ke01FactMonth.empty() && !x.Ke01FactYear.empty()) {
        month = x.Ke01FactMonth;
        year = x.Ke01FactYear;
    } else if (month.empty() || year.empty()) {
        return std::nullopt;
    }
    const auto m = Number(month), y = Number(year);
    if (!m || !y) return std::nullopt;
    return std::pair{*m, *y};
}

// Looks for a protocol line of the current year whose method is i or I; one hit is enough. Forms k
// and n need none, nor does a case terminated in an earlier year, while an unknown interview year
// does not excuse it.
bool CaseConferenceMissing(const TExamined& x)
{
    if (x.Form == "k" || x.Form == "n") return false;
    if (x.Terminated && x.Year && *x.Year < TodayYear) return false;
    ReadAppointmentLines(x.Name);
    for (std::int32_t e = 1; e <= std::min(ScannedProtocolCount, 1000); ++e) {
        const std::string& method = ScannedAppointmentProtocols[4][e];
        const auto year = DatePart(ScannedAppointmentProtocols[1][e], 7, 4);
        if (year && *year == TodayYear && (method == "i" || method == "I")) return false;
    }
    return true;
}

// Applies runs first and may store results in the interview for Text, which is called only after
// it returned true. Both are plain function pointers, so a rule's lambda cannot capture anything
// and has to take its data from TExamined or the globals.
struct TTaskRule {
    std::int32_t Number;
    bool LastOnly;
    bool (*Applies)(TExamined&);
    std::string (*Text)(TExamined&);
    const char* (*Joiner)(const TExamined&) = nullptr;   // ", " when none
};

// The task rules in the order they are applied to an examined interview.
const TTaskRule TaskRules[] = {
    {1, false, [](TExamined& x) { return x.N == 0 && !DuplicateInterviewCodes[x.Row].empty(); },
     [](TExamined& x) { return "Befragungsnummern mehrfach: " + DuplicateInterviewCodes[x.Row] + " - korrigieren!"; }},
    {2, false, [](TExamined& x) { return x.N == 0 && !MultipleTerminationTexts[x.Row].empty(); },
     [](TExamined& x) { return "Beendigungen " + MultipleTerminationTexts[x.Row] + " angelegt - korrigieren!"; }},
    {3, true,
     [](TExamined& x) {
         // Set before the comparison and even when the rule does not fire, because the text of
         // rule 6 also works with this year.
         StatisticsYear = TodayYear;
         return (!x.Year || *x.Year != StatisticsYear) && Alive(x);
     },
     [](TExamined&) { return "Befragung für " + std::to_string(StatisticsYear) + " fehlt"; }},
    {4, true, [](TExamined& x) { return x.MonthsSince && *x.MonthsSince > 11 && !x.Terminated; },
     [](TExamined& x) { return std::to_string(x.Last + 1) + ". Zwischenbilanz"; },
     [](const TExamined& x) { return x.Fired[3] ? " = " : ", "; }},
    {5, true, [](TExamined& x) { return x.MonthsSince && *x.MonthsSince > 15 && !x.Terminated; },
     [](TExamined& x) {
         // Whenever this rule fires, rule 4 has fired too, since more than 15 months is also more
         // than 11. A last interview 2 from 2022, seen in late 2024 with six protocols, gives
         // "Befragung für 2024 fehlt = 3. Zwischenbilanz oder Beenden?".
         return std::string(x.ProtocolCount < 6 && x.Form != "k" ? "Beenden & Kontrollgruppe zuordnen?" : "Beenden?");
     },
     [](const TExamined& x) { return x.Fired[4] ? " oder " : ", "; }},
    {6, true, [](TExamined& x) { return x.Terminated && x.MonthsSince && *x.MonthsSince >= 10 && x.FollowUps < 3; },
     [](TExamined& x) {
         std::string text = std::to_string(x.FollowUps + 1) + ". Katamnese";
         const auto deathYear = Number(x.Death);
         // Only a death text that parses as a number counts: 2023 seen in 2024 is 1 year back and
         // adds the note, 2021 is 3 years back and does not.
         if (deathYear && StatisticsYear - *deathYear >= 0 && StatisticsYear - *deathYear <= 2)
             text += " (falls möglich bis zum Zeitpunkt des Versterbens " + x.Death + ")";
         return text;
     },
     [](const TExamined& x) { return x.Fired[3] ? " = " : ", "; }},
    {7, true, [](TExamined& x) { return x.N > 0 && x.Form != "n" && x.Ka01Answer.empty(); },
     [](TExamined&) { return std::string("Angabe zur Rückfälligkeit fehlt (KA01)"); }},
    {8, true, [](TExamined& x) { return x.N > 0 && x.Form != "n" && x.Ka01Fact.empty(); },
     [](TExamined&) { return std::string("Fehlercheck zur Rückfälligkeit fehlt (KA01)"); }},
    {9, true,
     [](TExamined& x) {
         if (x.N <= 0 || x.Form == "n") return false;
         // Run only after the cheap exclusions, and its result is kept so that the text shows
         // exactly what made the rule fire.
         x.Consistency = CheckCaseConsistency();
         return !x.Consistency.empty();
     },
     [](TExamined& x) { return x.Consistency; }},
    {10, true, [](TExamined& x) { return !AnswerHasOption(x.Fs06Answer, '1'); },
     [](TExamined&) { return std::string("Aufnahmebogen fehlt"); }},
    {11, true, [](TExamined& x) { return TherapyInterview(x) && !AnswerHasOption(x.Fs06Answer, '2'); },
     [](TExamined&) { return std::string("Therapievereinbarung"); }},
    {12, true,
     [](TExamined& x) {
         if (!TherapyInterview(x)) return false;
         // Any single one of the four options is enough to keep the rule quiet.
         for (char option : {'3', '4', '5', '6'})
             if (AnswerHasOption(x.Fs06Answer, option)) return false;
         return true;
     },
     [](TExamined&) { return std::string("Unterlagen anfordern"); }},
    {13, true, [](TExamined& x) { return TherapyInterview(x) && x.PlanRows < 1; },
     [](TExamined&) { return std::string("Therapieplan erstellen"); }},
    {14, true,
     [](TExamined& x) {
         std::int32_t limit = 0;
         return ProtocolsMissing(x, limit);
     },
     [](TExamined& x) {
         if (x.Form == "n") return std::string("Katamnese in Terminprotokoll eintragen");
         // Called again just for the limit, which the condition did not pass on. A limit of 6
         // gives "mindestens für die letzten 6 Monate"; with no protocol at all the period is left
         // out.
         std::int32_t limit = 0;
         ProtocolsMissing(x, limit);
         std::string text = "Terminprotokolle fehlen";
         if (x.ProtocolCount > 0) text += " mindestens für die letzten " + std::to_string(limit) + " Monate";
         return text;
     }},
    {15, true,
     [](TExamined& x) {
         if (x.Terminated || x.Form == "k" || !Alive(x)) return false;
         const auto release = ReleaseMonth(x);
         if (!release) return false;
         // The distance counts in both directions, so a release up to six months ahead or six
         // months past is reported.
         return std::abs(MonthsBetween(TodayYear, TodayMonth, release->second, release->first)) < 7;
     },
     [](TExamined& x) {
         const auto release = ReleaseMonth(x);
         std::string text =
             "Entlassung: " + std::to_string(release->first) + "/" + std::to_string(release->second);
         if (x.Topics[TopicU] < 60) text += " -> Übergangscheck";
         return text;
     }},
    {16, false, [](TExamined& x) { return x.Form != "n" && Alive(x) && x.Client < 33; },
     [](TExamined& x) { return std::string(x.Client > 5 ? "Anamnese vervollständigen" : "Anamnese") + Suffix(x.N); }},
    {17, false,
     [](TExamined& x) {
         // The check of N has to come before the comparison, which needs an interview N - 1.
         if (x.Form == "n" || !Alive(x) || x.N <= 0 || x.Form == "z") return false;
         CompareWithPreviousInterview(x);
         return x.CaseDataUnchanged;
     },
     [](TExamined&) { return std::string("Angaben zum Fall aktualisieren"); }},
    {18, false,
     [](TExamined& x) {
         if (x.Form == "n" || !Alive(x) || x.N <= 0 || x.Form == "z") return false;
         CompareWithPreviousInterview(x);
         return !x.TopicsToUpdate.empty();
     },
     [](TExamined& x) {
         if (x.TopicsToUpdate.size() == 1) return "Thema " + x.TopicsToUpdate.front() + " in der Anamnese aktualisieren";
         std::string codes;
         for (const std::string& code : x.TopicsToUpdate) codes += (codes.empty() ? "" : ", ") + code;
         return "Folgende Themen in der Anamnese aktualisieren: " + codes;
     }},
    {19, false, [](TExamined& x) { return x.Form != "n" && Alive(x) && x.Tests[14] < 90; },
     [](TExamined& x) { return "FB PSY" + Suffix(x.N); }},
    {20, false, [](TExamined& x) { return x.Form != "n" && Alive(x) && !x.Terminated && x.SelfRating < 33; },
     [](TExamined& x) {
         // Values up to 5 count as not started: 5 gives "Testdiagnostik", 20 gives "Testdiagnostik
         // vervollständigen".
         return std::string(x.SelfRating > 5 ? "Testdiagnostik vervollständigen" : "Testdiagnostik") + Suffix(x.N);
     }},
    {21, false, [](TExamined& x) { return x.Form != "n" && x.Topics[TopicVF] < 70; },
     [](TExamined& x) {
         if (x.N == 0) return std::string("Verlauf zur Erstbefragung einschätzen");
         if (!x.Terminated) return "Verlauf " + std::to_string(x.N) + " einschätzen";
         return std::string("Verlauf zur Beendigung einschätzen");
     }},
    {22, false, [](TExamined& x) { return x.Form != "n" && x.N == x.Last && x.Topics[TopicFS] < 100; },
     [](TExamined& x) { return "Angaben zum Fall" + Suffix(x.N); }},
    {23, false, [](TExamined& x) { return x.Form != "n" && x.Topics[TopicFC] < 33; },
     [](TExamined& x) { return "Fehlercheck" + Suffix(x.N); }},
    {24, false, [](TExamined& x) { return x.Form != "n" && x.Tests[4] > 80 && x.Tests[12] < 30; },
     [](TExamined& x) { return "FB KV-SAS" + Suffix(x.N); }},
    {25, false, [](TExamined& x) { return x.Form != "n" && x.Tests[6] > 80 && x.Tests[13] < 30; },
     [](TExamined& x) { return "FB EFA" + Suffix(x.N); }},
    {26, false, [](TExamined& x) { return x.Form != "n" && x.N == 0 && CaseConferenceMissing(x); },
     [](TExamined&) { return "Fallbesprechung " + std::to_string(TodayYear); }},
    {27, false, [](TExamined& x) { return x.Form == "z" && x.Topics[TopicT] == 0; },
     [](TExamined&) { return std::string("Angaben zur Beendigung eintragen"); }},
    {28, false, [](TExamined& x) { return x.Form == "z" && x.Topics[TopicT] > 0 && x.Topics[TopicT] < 100; },
     [](TExamined&) { return std::string("Angaben zur Beendigung vervollständigen"); }},
};

// Reads what the rules look at from one opening of the examined file.
void ReadExaminedFile(TExamined& x)
{
    InitCatalogue();
    CaseTextFile file;
    // If the file cannot be opened, the working tables may still hold another interview's values,
    // hence the resets in the else branch; the rules then see an empty interview.
    const bool readable = OpenCaseFile(x.Name, file);
    if (readable) {
        ReadCompletenessFromText(file);
        file.Rewind();
        ReadTestBlock(file, WorkingTestAnswers, LegacyTestKeys::AllReaders);
    } else {
        FillAll(WorkingTopicCompleteness, 0);
        for (int test = 1; test <= 20; ++test) ResetWorkingAnswers(test);
    }
    WorkingTestCompletionMeans();
    x.Topics = WorkingTopicCompleteness;
    x.Client = WorkingClientCompleteness;
    x.SelfRating = WorkingSelfRatingCompleteness;
    for (int test = 1; test <= 20; ++test) x.Tests[test] = WorkingTestCompletionPercent(test);
    const auto item = [&](int t, int i) {
        if (readable) {
            file.Rewind();
            ReadItemFromText(file, t, i);
            return;
        }
        WorkingAnswers[t][i].clear();
        WorkingFactValues[t][i].clear();
        for (int s = 1; s <= 8; ++s) {
            WorkingExtraFields[t][i][s].clear();
            WorkingFactExtraFields[t][i][s].clear();
        }
    };
    // Each value is copied into x at once, because the comparison for rules 17 and 18 later
    // overwrites the working tables.
    item(TopicKA, 1);
    x.Ka01Answer = WorkingAnswers[TopicKA][1];
    x.Ka01Fact = WorkingFactValues[TopicKA][1];
    item(TopicFS, 6);
    x.Fs06Answer = WorkingAnswers[TopicFS][6];
    item(TopicKE, 1);
    x.Ke01Month = WorkingExtraFields[TopicKE][1][2];
    x.Ke01Year = WorkingExtraFields[TopicKE][1][3];
    x.Ke01FactMonth = WorkingFactExtraFields[TopicKE][1][2];
    x.Ke01FactYear = WorkingFactExtraFields[TopicKE][1][3];
}

void ApplyTaskRules(TExamined& x, TTaskList& tasks)
{
    for (const TTaskRule& rule : TaskRules) {
        // Skipping happens before Applies, so the side effects of such a rule do not happen
        // either.
        if (rule.LastOnly && x.N != x.Last) continue;
        if (!rule.Applies(x)) continue;
        // The joiner sees only the rules before this one as fired, since the mark is set after
        // adding. Rules 4 to 6 rely on it, so their order matters.
        tasks.Add(rule.Text(x), rule.Joiner ? rule.Joiner(x) : ", ");
        x.Fired[rule.Number] = true;
    }
}

// Reads the current header globals, so the interview's header must be loaded: 2, n, b, p and the
// date give 2nbp vom 20.03.2023.
std::string Describe()
{
    return CurrentInterviewNumberText + CurrentTherapyForm + CurrentSetting + CurrentPlaceCode + " vom " +
           CurrentInterviewDate;
}

// "2024-03"; a part of an unreadable interview date reads "????" or "??".
std::string YearMonth(Word year, Word month, std::int32_t yearsBack = 0)
{
    std::string m = IsMissing(month) ? std::string("??") : std::to_string(month);
    if (m.size() < 2) m = "0" + m;
    const std::string y = IsMissing(year) ? std::string("????") : std::to_string(year - yearsBack);
    return y + "-" + m;
}

} // namespace

// Expects the index and the last interview numbers to be filled. Each case is walked from
// interview 0 to its last one: the text columns are filled in either mode, while the rules run in
// planner mode only and on selected interviews. Without planner mode a task text can hold just the
// two notes about an absent beginning or termination.
void CheckCaseTasks(const std::function<void(std::int32_t)>& plannerProgress)
{
    const TCaseListRun run;
    // 1.
    for (TCaseTexts* column : {&CaseTaskTexts, &CaseLastInterviewTexts, &CaseLastTherapists, &CaseFirstInterviewTexts,
                               &CaseTerminationTexts})
        for (std::string& row : *column) row.clear();
    // Fills the columns on doubled codes and terminations that rules 1 and 2 read, so it has to
    // run before the loop.
    CheckInterviewNumbers();
    const bool planner = PlannerTasksModeFlag;

    // 2.
    for (std::int32_t k = 1; k <= CaseCount; ++k) {
        const std::string key = CaseKeys[k];
        ClientFilePrefix = key;
        const std::int32_t last = LastInterviewNumbers[k];
        ScanClientInterviews(key);
        CaseFollowUpCounts[k] = FollowUpInterviewCount;
        const std::int32_t followUps = FollowUpInterviewCount;
        const std::int32_t terminations = TerminationInterviewCount;
        // Stays true once set, so the interviews after a termination count as terminated too.
        bool terminated = false;
        ClearCurrentCase();
        TTaskList tasks;
        for (std::int32_t n = 0; n <= last; ++n) {
            const auto file = FindFirstCaseFile(CaseInterviewMask(key, n));
            if (file.empty()) {
                if (n == 0) tasks.Add("Erstbefragung fehlt!");
                continue;
            }
            if (n > 0) ClearCurrentCaseData();
            const std::string name = file.filename().string();
            LoadCaseHeaderOnce(name);
            if (n == 0) {
                CaseFirstInterviewTexts[k] = Describe() + " (zuständig: " + CurrentTherapist + ")";
                // The plan and protocol counts feed only the task rules.
                if (planner) ReadPlanAndAppointmentCounts(LiteralMask(name));
            } else if (CaseFirstInterviewTexts[k].empty()) {
                // The earliest interview found stands in for the absent first one; the check for
                // an empty text keeps later ones from replacing it.
                CaseFirstInterviewTexts[k] = CurrentInterviewDate + " ??";
            }
            // A follow-up presupposes a termination, so it counts even without a z file, and so
            // does a recorded death.
            if (CurrentTherapyForm == "z" || CurrentTherapyForm == "n" || !CurrentDeathText.empty()) terminated = true;
            if (CurrentTherapyForm == "z") {
                std::string& row = CaseTerminationTexts[k];
                row += (row.empty() ? "" : "; ") + YearMonth(CurrentInterviewYear, CurrentInterviewMonth);
            }
            // The terminations were counted before the loop, so a z file under a higher number
            // prevents this too. The test for an empty text limits it to the first follow-up.
            if (CurrentTherapyForm == "n" && terminations == 0 && CaseTerminationTexts[k].empty()) {
                CaseTerminationTexts[k] = YearMonth(CurrentInterviewYear, CurrentInterviewMonth, 1) + " ??";
                tasks.Add("Beendigung fehlt");
            }
            if (n == last) {
                CaseLastTherapists[k] = CurrentTherapist;
                CaseLastInterviewTexts[k] = n == 0 ? std::string("Erstbefragung") : Describe();
                if (!planner && terminations > 1)
                    CaseLastInterviewTexts[k] +=
                        ", Beendigung " + std::to_string(terminations) + "x angelegt - korrigieren!";
            }
            // Examined are the last interview and, while the case has no follow-up, also the
            // first. If both are the same, the rules run once.
            if (!planner || !(n == last || (n == 0 && followUps == 0))) continue;
            // Case 1 of 3 reports 33 and case 2 reports 67; a case with two examined interviews
            // reports its number twice.
            if (plannerProgress && CaseCount > 0)
                plannerProgress(static_cast<std::int32_t>(std::nearbyint(100.0 * k / CaseCount)));
            TExamined x;
            x.Row = k;
            x.N = n;
            x.Last = last;
            x.Name = name;
            x.Form = CurrentTherapyForm;
            x.Death = CurrentDeathText;
            x.Terminated = terminated;
            x.Year = KnownWord(CurrentInterviewYear);
            x.Month = KnownWord(CurrentInterviewMonth);
            if (x.Year && x.Month) x.MonthsSince = MonthsBetween(TodayYear, TodayMonth, *x.Year, *x.Month);
            x.FollowUps = followUps;
            x.ProtocolCount = ScannedProtocolCount;
            x.PlanRows = ScannedPlanRowCount;
            // The last protocol's date stays empty outside this range, and rule 14 then treats the
            // date as unreadable.
            if (ScannedProtocolCount >= 1 && ScannedProtocolCount <= 1000)
                x.LastProtocolDate = ScannedAppointmentProtocols[1][ScannedProtocolCount];
            ReadExaminedFile(x);
            ApplyTaskRules(x, tasks);
        }
        CaseTaskTexts[k] = tasks.Text();
    }

    // 3.
    if (planner) {
        // Only the planner gets a text for cases without tasks; elsewhere an empty cell means the
        // same.
        for (std::int32_t k = 1; k <= CaseCount; ++k)
            if (CaseTaskTexts[k].empty()) CaseTaskTexts[k] = NoOpenTasksText;
        CaseTaskTexts[0] = std::to_string(CaseCount);
    }
    // 4.
    ClearAllCaseData();
}
