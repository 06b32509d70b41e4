/*
 * Turns the header and items of one interview into counted and missing statistics rows,
 * client-list cells and error-protocol hints. The entry functions first have the file put the
 * needed items into the shared working tables; the helpers then read those tables, so they are
 * only right after such a read. Row marks gather in TCaseRows and reach the global totals with
 * Apply, while the risk load of row 19 is added to its total directly. ShareMissingCounts belongs
 * after the last Apply and before StatisticsResultText words the results.
 */
#include "lists/statistics_rows.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "casedata/catalogue/label_tables.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/evaluation_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "lists/case_table.h"
#include "lists/statistics_documents.h"
#include "lists/statistics_state.h"
#include "scoring/case_risk_load.h"

namespace {

// Each key is the topic followed by the item, used directly as table indexes: FS10 reads
// WorkingAnswers[29][10].
constexpr TItemKey FS01{29, 1}, FS02{29, 2}, FS03{29, 3}, FS06{29, 6}, FS07{29, 7}, FS08{29, 8}, FS10{29, 10},
    KA01{8, 1}, KA02{8, 2}, KA04{8, 4}, KH01{11, 1}, KH04{11, 4}, KH09{11, 9}, KE01{12, 1}, KE04{12, 4},
    VF16{21, 16}, T08{24, 8};
constexpr std::int32_t TopicN = 25;

// Client-list columns the rows fill.
enum TClientListColumn : int {
    // The values index the first dimension of ClientListTable through Cell, so renumbering one
    // moves its column.
    ColNumber = 0, ColKey = 1, ColActive = 2, ColClient = 3, ColAddress = 4, ColTherapist = 5, ColBegin = 6,
    ColOffenceGroup = 7, ColRiskLoad = 8, ColDanger = 9, ColStationaryPlace = 10, ColLastStay = 11,
    ColAmbulantPlace = 12, ColLegalStatus = 13, ColTermination = 14,
};

// Ans and Fact return references into the working tables, not copies: a later read of items can
// change the text behind a reference still held.
const std::string& Ans(TItemKey x) { return WorkingAnswers[x.Topic][x.Item]; }
const std::string& Fact(TItemKey x) { return WorkingFactValues[x.Topic][x.Item]; }
double SB(TItemKey x, int j = 0) { return WorkingItemValuesSB[x.Topic][x.Item][j]; }
double FB(TItemKey x, int j = 0) { return WorkingItemValuesFB[x.Topic][x.Item][j]; }
bool Absent(double v) { return IsMissing(v); }
// The missing test is needed because the missing number 56789 would otherwise exceed the
// thresholds used here.
bool Above(double v, double threshold) { return !IsMissing(v) && v > threshold; }
// The therapist's value, or the client's when it is missing.
double Checked(TItemKey x, int j = 0) { return Absent(FB(x, j)) ? SB(x, j) : FB(x, j); }

std::string Crim(const char* on, const char* off) { return CriminalityOptionFlag ? on : off; }
std::string& Cell(int column, std::int32_t k) { return ClientListTable[column][k]; }

// ---------------------------------------------------------------------------
// Rows decided by one answer of the last interview
// ---------------------------------------------------------------------------

enum class TAnswerTest { HasOption, Equals };

struct TRowValues {
    std::int32_t Row = 0;        // 0 ends the list
    const char* Values = "";     // each character one option or answer
};

// The rows to mark missing are listed apart from the rows to count because they can differ: FS06
// feeds rows 6, 7 and 8 but marks only 6, whose missing total ShareMissingCounts copies to the
// other two. Entries left out of either array are zero-filled and skipped.
struct TAnswerRowRule {
    TItemKey Item;
    TAnswerTest Test;
    std::array<TRowValues, 4> Rows;
    std::array<std::int32_t, 4> MissingRows;   // 0 ends the list
    const char* Hint;                          // data hint when the answer is empty
};

// Admission: internal transfers, region, documents received.
constexpr TAnswerRowRule kAdmissionRules[] = {
    {FS07, TAnswerTest::HasOption, {{{4, "1"}}}, {4}, "$FS07 fehlt in Befragung "},
    {FS02, TAnswerTest::Equals, {{{5, "1"}}}, {5}, "$FS02 fehlt in Befragung "},
    {FS06, TAnswerTest::HasOption, {{{6, "1"}, {7, "2"}, {8, "3456"}}}, {6}, "$FS06 fehlt in Befragung "},
};

// Danger, way of admission, earlier and parallel help.
constexpr TAnswerRowRule kCaseRules[] = {
    {FS10, TAnswerTest::Equals, {{{20, "3"}, {21, "2"}, {22, "1"}}}, {20, 21, 22}, "$FS10 fehlt in Befragung "},
    {FS01, TAnswerTest::Equals, {{{23, "0"}, {24, "123"}, {25, "4"}}}, {23, 24, 25}, "$FS01 fehlt in Befragung "},
    {FS07, TAnswerTest::HasOption, {{{26, "234"}}}, {26}, "$FS07 fehlt in Befragung "},
    {FS08, TAnswerTest::HasOption, {{{27, "1"}, {28, "235"}, {29, "4"}}}, {27, 28, 29}, "$FS08 fehlt in Befragung "},
};

// Former placements of ambulant clients.
constexpr TAnswerRowRule kFormerPlacementRules[] = {
    {FS03, TAnswerTest::Equals, {{{70, "2"}, {71, "3"}, {72, "4"}, {73, "5"}}}, {70, 71, 72, 73},
     "$FS03 fehlt in Befragung "},
};

// Client-list column 9 from FS10.
struct TDangerWord {
    char Answer;
    const char* Word;
};
// Answer 0 has a word here but no row in kCaseRules, so such a case gets its cell and is neither
// counted nor missing in rows 20 to 22.
constexpr TDangerWord kDangerWords[] = {{'3', "rot"}, {'2', "orange"}, {'1', "gelb"}, {'0', "grün"}};

// One matching character is enough, so "123" stands for three alternatives. Equals also demands an
// answer of exactly one character: for the values "1", the answer "1" matches but "12" does not.
bool Matches(const std::string& answer, TAnswerTest test, const char* values)
{
    for (const char* v = values; *v != '\0'; ++v) {
        if (test == TAnswerTest::HasOption ? AnswerHasOption(answer, *v) : answer.size() == 1 && answer[0] == *v)
            return true;
    }
    return false;
}

// An empty answer marks the rule's missing rows and writes one hint. A given answer marks the rows
// whose values match: FS01 = "2" counts row 24 through "123" but not rows 23 and 25. An answer
// that matches no row is still an answer, so nothing becomes missing.
void ApplyAnswerRules(TCaseRows& rows, std::span<const TAnswerRowRule> rules, const std::string& fileName)
{
    for (const TAnswerRowRule& rule : rules) {
        const std::string& answer = Ans(rule.Item);
        if (answer.empty()) {
            for (const std::int32_t r : rule.MissingRows)
                if (r != 0) rows.Miss(r);
            rows.Hint(rule.Hint, fileName, THintKind::Data);
            continue;
        }
        for (const TRowValues& v : rule.Rows)
            if (v.Row != 0 && Matches(answer, rule.Test, v.Values)) rows.Count(v.Row);
    }
}

// The items of the last interview that its rows read, in catalogue order.
std::vector<TItemKey> LastInterviewItems(const TInterviewHeader& l)
{
    // The conditions below mirror those by which CountLastInterviewRows chooses its helpers. A
    // helper that starts to read another item needs it listed here under the same condition, or it
    // would evaluate whatever the working tables still hold.
    std::vector<TItemKey> items = {FS01, FS02, FS06, FS07, FS08, FS10};
    if (l.TherapyForm == "n")
        for (std::int32_t i = 1; i <= 5; ++i) items.push_back({TopicN, i});
    if (l.Setting == "h") items.insert(items.end(), {FS03, KA01, KA04, KH04, KH09});
    if (l.Setting == "b") items.insert(items.end(), {FS03, KH01, KE01, KE04});
    if (l.InterviewNumber >= 1) items.insert(items.end(), {KA01, KA02, VF16});
    const auto order = [](TItemKey a, TItemKey b) { return a.Topic != b.Topic ? a.Topic < b.Topic : a.Item < b.Item; };
    const auto same = [](TItemKey a, TItemKey b) { return a.Topic == b.Topic && a.Item == b.Item; };
    std::sort(items.begin(), items.end(), order);
    // KA01 enters twice for a stationary interview with number 1 or more. std::unique drops only
    // neighbouring equals, so it relies on the sort above.
    items.erase(std::unique(items.begin(), items.end(), same), items.end());
    return items;
}

// ---------------------------------------------------------------------------
// Last interview
// ---------------------------------------------------------------------------

void CountFollowUpRow(TCaseRows& rows, const TInterviewHeader& l, bool readable)
{
    if (l.TherapyForm != "n") return;
    // The header alone makes the case a follow-up, so row 11 counts even without answers and can
    // be counted and missing together.
    rows.Count(11);
    bool anyAnswer = false;
    for (std::int32_t i = 1; i <= 5; ++i)
        if (!WorkingAnswers[TopicN][i].empty()) anyAnswer = true;
    // One answer among the five is enough. For an unreadable file the tables say nothing about
    // this interview, so `readable` overrides them, and the hint is left to HintUnreadable.
    if (readable && anyAnswer) return;
    rows.Miss(11);
    if (readable) rows.Hint("$N01-05 fehlt in Befragung ", l.FileName, THintKind::Data);
}

void CountSexRows(TCaseRows& rows, const TInterviewHeader& l)
{
    if (l.ClientSex == "m") rows.Count(13);
    if (l.ClientSex == "w") rows.Count(14);
}

void CheckSetting(TCaseRows& rows, const TInterviewHeader& l)
{
    if (l.Setting != "h" && l.Setting != "b")
        rows.Hint("$Therapie-Setting in den falsch codiert in Befragung ", l.FileName, THintKind::Data);
}

// Rows 31..46: stationary clients and their places.
void CountStationaryPlaces(TCaseRows& rows, const TInterviewHeader& l)
{
    const std::int32_t k = rows.Case;
    rows.Count(31);
    Cell(ColLastStay, k) = Crim("intramural", "stationär");
    for (int p = 1; p <= 15; ++p) {
        // Empty place slots have to be skipped, or an empty place name would match them. Place 1
        // lands in row 32, place 15 in row 46.
        if (Places[p].empty() || l.PlaceName != Places[p]) continue;
        rows.Count(31 + p);
        Cell(ColStationaryPlace, k) = Places[p];
    }
}

// Rows 47..49: social therapy, preventive detention, relaxations.
void CountStationaryItems(TCaseRows& rows, const TInterviewHeader& l)
{
    const bool followUp = l.TherapyForm == "n";
    const std::string& name = l.FileName;
    const std::string& fs03 = Ans(FS03);
    const bool noCheckKH04 = Absent(FB(KH04));

    if (fs03 == "2") {
        rows.Count(47);
    } else {
        // The client's KH04 answer is used only while the therapist's check is missing. Outside
        // follow-ups that gap also marks the row, so an answer of "3" without a check leaves row
        // 47 both counted and missing.
        if (Fact(KH04) == "3" || (noCheckKH04 && Ans(KH04) == "3")) rows.Count(47);
        if (noCheckKH04 && !followUp) {
            rows.Miss(47);
            rows.Hint("$Fehlercheck zu KH04 fehlt in Befragung ", name, THintKind::Check);
        }
    }

    // FS03, KH04 and KA04 are tried in turn, a later one only while the earlier ones have not
    // shown detention. This also limits the missing marks: with FS03 = "3" nothing here marks row
    // 48 missing.
    bool detention = fs03 == "3";
    if (!detention) {
        detention = Fact(KH04) == "5" || (noCheckKH04 && SB(KH04) == 5);
        if (noCheckKH04 && !followUp) rows.Miss(48);
    }
    if (!detention) {
        const std::string& fact = Fact(KA04);
        const std::string& answer = Ans(KA04);
        const bool noCheckKA04 = Absent(FB(KA04));
        detention = fact == "5" || fact == "6" || (noCheckKA04 && (answer == "5" || answer == "6"));
        // A missing KA04 check matters only when KA01 is above 1 on either side; with KA01 at 1 or
        // missing on both sides, this step leaves no mark.
        if (noCheckKA04 && (Above(FB(KA01), 1) || Above(SB(KA01), 1))) {
            rows.Miss(48);
            rows.Hint("$Fehlercheck zu KA04 fehlt in Befragung ", name, THintKind::Check);
        }
    }
    if (detention) rows.Count(48);

    const bool noCheckKH09 = Absent(FB(KH09));
    // A present check overrules the client: a checked 1 beside a client's 2 leaves row 49
    // uncounted.
    if (Above(FB(KH09), 1) || (noCheckKH09 && Above(SB(KH09), 1))) rows.Count(49);
    if (noCheckKH09 && !followUp) {
        rows.Miss(49);
        rows.Hint("$Fehlercheck zu KH09 fehlt in Befragung ", name, THintKind::Check);
    }
}

// Rows 51..66: ambulant clients and their places; row 50 may have set the
// last stay already.
void CountAmbulantPlaces(TCaseRows& rows, const TInterviewHeader& l, bool transition)
{
    const std::int32_t k = rows.Case;
    rows.Count(51);
    if (!transition) Cell(ColLastStay, k) = "ambulant";
    for (int p = 1; p <= 15; ++p) {
        // A place name also matches with "(Region) " in front, so both spellings fall into one row
        // and the cell shows the plain name.
        if (Places[p].empty() || (l.PlaceName != Places[p] && l.PlaceName != "(Region) " + Places[p])) continue;
        rows.Count(51 + p);
        Cell(ColAmbulantPlace, k) = Places[p];
    }
}

// Row 50: a release in the period followed by transition care.  True when
// it set the last stay.
bool CountRelease(TCaseRows& rows, const TInterviewHeader& l)
{
    // Column 3 accepts only StatisticsYear itself; the other columns accept the span from the
    // case's first year, both ends included. With StatisticsYear 2020 and FirstYear 2017, a
    // release in 2018 counts in columns 1 and 2 but not in 3. A missing FirstYear rules out the
    // span.
    const auto inPeriod = [&rows](double year) {
        if (IsMissing(year)) return false;
        if (rows.Column == 3) return year == StatisticsYear;
        return !IsMissing(rows.FirstYear) && year >= rows.FirstYear && year <= StatisticsYear;
    };
    // Only a checked "0" rules out a release; an empty fact passes.
    const bool released = Fact(KH01) != "0";
    const std::int32_t k = rows.Case;
    // A checked year decides alone: if it lies outside the period, the client's year is not
    // consulted.
    if (!Absent(FB(KE01, 3))) {
        if (!released || !inPeriod(FB(KE01, 3))) return false;
        rows.Count(50);
        Cell(ColLastStay, k) = "Übergangsbegleitung im Jahr " + WorkingFactExtraFields[KE01.Topic][KE01.Item][3];
        return true;
    }
    // Without a check, a client's year inside the period is accepted with no missing mark.
    // Otherwise a case that is not a follow-up is marked missing.
    const bool clientInPeriod = inPeriod(SB(KE01, 3));
    if (!clientInPeriod && l.TherapyForm != "n") {
        rows.Miss(50);
        rows.Hint("$Fehlercheck zu KE01 fehlt in Befragung ", l.FileName, THintKind::Check);
    }
    if (!released || !clientInPeriod) return false;
    rows.Count(50);
    Cell(ColLastStay, k) = "Übergangsbegleitung im Jahr " + WorkingExtraFields[KE01.Topic][KE01.Item][3];
    return true;
}

// Rows 67..73: no earlier detention, legal status, former placements.
void CountAmbulantItems(TCaseRows& rows, const TInterviewHeader& l)
{
    const std::int32_t k = rows.Case;
    const std::string& kh01 = Fact(KH01);
    // KH01's check has the first word, FS03 the second and the client's KH01 answer the last. A
    // check other than "0" ends the search without a count. If FS03 is empty too, a client's "0"
    // still counts the row, which is then marked missing as well.
    if (kh01 == "0") {
        rows.Count(67);
    } else if (kh01.empty()) {
        const std::string& fs03 = Ans(FS03);
        if (fs03 == "0") {
            rows.Count(67);
        } else if (fs03.empty()) {
            if (Ans(KH01) == "0") rows.Count(67);
            rows.Miss(67);
            rows.Hint("$FS03 fehlt in Befragung ", l.FileName, THintKind::Data);
        }
    }

    // The status may come from the client, while `noCheck` looks at the therapist's side alone.
    // Status 0 fills only the cell, 1 goes to row 68, and 2 and 3 share row 69. A status missing
    // on both sides equals none of these and leaves the cell as it was.
    const double status = Checked(KE04);
    const bool noCheck = Absent(FB(KE04));
    if (status == 0) Cell(ColLegalStatus, k) = "ohne Auflagen";
    if (status == 1) {
        rows.Count(68);
        Cell(ColLegalStatus, k) = Crim("Bewährung", "Erprobung");
    }
    if (noCheck && l.TherapyForm != "n") {
        rows.Miss(68);
        rows.Hint("$Fehlercheck zu KE04 fehlt in Befragung ", l.FileName, THintKind::Check);
    }
    if (status == 2 || status == 3) {
        rows.Count(69);
        Cell(ColLegalStatus, k) = Crim("Führungsaufsicht", "unter Aufsicht");
    }
    if (noCheck) rows.Miss(69);

    ApplyAnswerRules(rows, kFormerPlacementRules, l.FileName);
}

// Rows 74 and 75: relapses, from the first interview after admission on.
// VF16's options 2 to 4 name charges and placements for an offence only in
// the offender edition; in the general edition they name a danger, a crisis
// intervention and a placement, which are no relapses: there VF16 counts in
// neither row (its answer still tells that the course was looked at).
void CountRelapses(TCaseRows& rows, const TInterviewHeader& l)
{
    const double sbKA01 = SB(KA01), fbKA01 = FB(KA01), sbKind = SB(KA02, 5), fbKind = FB(KA02, 5),
                 sbVF16 = SB(VF16);
    // A missing value here makes both row tests on VF16 fail, while sbVF16 keeps the real value
    // for the missing test below.
    const double relapseOfVF16 = CriminalityOptionFlag ? sbVF16 : MissingValueD;
    const bool relapse = Above(sbKA01, 1) || Above(fbKA01, 1);
    // The upper limit also shuts out the missing number.
    const auto minor = [](double v) { return v > 0 && v <= 2; };
    // KA01 above 1 on either side opens both rows, and the kind then chooses: up to 2 for row 74,
    // above 2 for row 75. Both sides are tested separately, so a client's kind of 2 beside a
    // therapist's 4 marks both rows.
    if (relapse && (relapseOfVF16 == 2 || minor(sbKind) || minor(fbKind))) rows.Count(74);
    if (relapse && (Above(relapseOfVF16, 2) || Above(sbKind, 2) || Above(fbKind, 2))) rows.Count(75);
    // Any one of these three values is enough to keep both rows from being missing.
    if (Absent(fbKA01) && Absent(sbKind) && Absent(sbVF16)) {
        rows.Miss(74);
        rows.Miss(75);
    }
    const std::string& name = l.FileName;
    // The hints from here on are Plain: they write a line but raise neither MissingDataCount nor
    // MissingCheckCount.
    if (Absent(sbKA01)) rows.Hint("$Angabe zu KA01 zur eventuellen Rückfälligkeit fehlt in ", name, THintKind::Plain);
    if (Absent(fbKA01))
        rows.Hint("$Fehlercheck zu KA01 zur eventuellen Rückfälligkeit fehlt in ", name, THintKind::Plain);
    if (Above(sbKA01, 0) || Above(fbKA01, 0)) {
        if (Absent(sbKind)) rows.Hint("$Angabe zu KA02 (Art des Rückfalls) fehlt in ", name, THintKind::Plain);
        if (Absent(fbKind)) rows.Hint("$Fehlercheck zu KA02 (Art des Rückfalls) fehlt in ", name, THintKind::Plain);
    }
    if (Absent(sbVF16))
        rows.Hint("$Therapeutensicht zu VF16 zur eventuellen Rückfälligkeit fehlt in ", name, THintKind::Plain);
}

// The rows of a last interview whose items cannot be read: missing, apart
// from what its header decides.
void CountUnreadableLastInterview(TCaseRows& rows, const TInterviewHeader& l)
{
    // Rows 7 and 8 are left out because ShareMissingCounts gives them the missing total of row 6.
    for (const std::int32_t r : {4, 5, 6, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}) rows.Miss(r);
    CountFollowUpRow(rows, l, false);
    CountSexRows(rows, l);
    CheckSetting(rows, l);
    if (l.Setting == "h") {
        CountStationaryPlaces(rows, l);
        for (const std::int32_t r : {47, 48, 49}) rows.Miss(r);
    }
    if (l.Setting == "b") {
        // CountRelease needs item values and is not run here, so `false` lets the last stay read
        // "ambulant" while row 50 becomes missing.
        CountAmbulantPlaces(rows, l, false);
        for (const std::int32_t r : {50, 67, 68, 69, 70, 71, 72, 73}) rows.Miss(r);
    }
    if (l.InterviewNumber >= 1) {
        rows.Miss(74);
        rows.Miss(75);
    }
}

// ---------------------------------------------------------------------------
// First interview
// ---------------------------------------------------------------------------

// The offence group 1..4 of a value of KA02 component 5; 0 for none.
int OffenceGroupOfKind(double v)
{
    // The comparisons are exact, so the missing number falls through to 0 like any unlisted value.
    // A 6 gives group 1 and a 7 gives group 2.
    if (v == 3 || v == 6) return 1;
    if (v == 2 || v == 4 || v == 5 || v == 7) return 2;
    if (v == 1) return 3;
    if (v == 0) return 4;
    return 0;
}

void CountOffenceGroups(TCaseRows& rows, const TInterviewHeader& f, TStatisticsFile& file)
{
    static constexpr const char* kLetters = "gson";
    const std::int32_t k = rows.Case;
    if (f.Delict.size() == 1) {
        // Setting bit 0x20 turns an ASCII capital into its small letter: 'S' (0x53) becomes 's'
        // (0x73), the second letter, and counts row 16. A letter not in the list falls through to
        // the KA02 read below.
        const char letter = static_cast<char>(f.Delict[0] | 0x20);
        for (int g = 1; g <= 4; ++g) {
            if (kLetters[g - 1] != letter) continue;
            rows.Count(14 + g);
            Cell(ColOffenceGroup, k) = DelictGroupNames[g];
            return;
        }
    }
    const TItemKey items[] = {KA02};
    if (!file.ReadItems(items)) {
        rows.HintUnreadable(file);
        for (const std::int32_t r : {15, 16, 17, 18}) rows.Miss(r);
        return;
    }
    const int byTherapist = OffenceGroupOfKind(FB(KA02, 5));
    if (byTherapist != 0) {
        rows.Count(14 + byTherapist);
        Cell(ColOffenceGroup, k) = DelictGroupNames[byTherapist];
    }
    // The therapist's side settles the matter only when components 0 and 5 are both present;
    // otherwise the client's kind is looked at too.
    if (!Absent(FB(KA02, 5)) && !Absent(FB(KA02, 0))) return;
    const int byClient = OffenceGroupOfKind(SB(KA02, 5));
    if (byClient != 0) {
        rows.Count(14 + byClient);
        if (byTherapist == 0) Cell(ColOffenceGroup, k) = DelictGroupNames[byClient];
    }
    if (f.TherapyForm != "n") {
        for (const std::int32_t r : {15, 16, 17, 18}) rows.Miss(r);
        rows.Hint("$Fehlercheck zu KA02 fehlt in der Erstbefragung ", f.FileName, THintKind::Check);
    }
}

// Row 19 and client-list column 8: the risk load of the whole case.
void CountRiskLoad(TCaseRows& rows)
{
    // InterviewCount holds this case's last interview number while ComputeCaseRiskLoad runs and is
    // put back afterwards, so the caller finds its own value again.
    const std::int32_t remembered = InterviewCount;
    InterviewCount = LastInterviewNumbers[rows.Case];
    ComputeCaseRiskLoad(rows.Key);
    InterviewCount = remembered;
    const std::int32_t sb = RiskLoadSB[0], fb = RiskLoadFB[0];
    // Row 19 sums scores rather than cases, which a single Counted bit cannot carry, so the total
    // is raised at once. The therapist's score wins: 7 from the client and 9 from the therapist
    // add 9 and show "7/9"; without the 9, 7 is added and the cell shows "7/-".
    if (!IsMissing(fb)) CaseStatisticsCounts[19] += fb;
    else if (!IsMissing(sb)) CaseStatisticsCounts[19] += sb;
    else rows.Miss(19);
    const auto text = [](std::int32_t v) { return IsMissing(v) ? std::string("-") : std::to_string(v); };
    Cell(ColRiskLoad, rows.Case) = IsMissing(sb) && IsMissing(fb) ? "?" : text(sb) + "/" + text(fb);
}

} // namespace

TInterviewHeader CurrentInterviewHeader()
{
    // The result owns copies of the texts, so it stays valid when the globals later take another
    // interview's header.
    TInterviewHeader h;
    h.FileName = CurrentFileName;
    h.NameField = CurrentSurname;
    h.DeathText = CurrentDeathText;
    h.Address = CurrentAddress;
    h.Phone = CurrentPhone;
    h.EMail = CurrentEMail;
    h.Therapist = CurrentTherapist;
    h.ClientSex = CurrentClientSex;
    h.TherapyForm = CurrentTherapyForm;
    h.Setting = CurrentSetting;
    h.Delict = CurrentDelict;
    h.PlaceName = CurrentPlaceName;
    h.InterviewDate = CurrentInterviewDate;
    h.InterviewNumber = CurrentInterviewNumber;
    h.InterviewYear = CurrentInterviewYear;
    h.PreliminaryTalks = CurrentPreliminaryTalks;
    h.InYearStatistics = CurrentInYearStatistics;
    return h;
}

void TCaseRows::Hint(const std::string& hint, const std::string& fileName, THintKind kind) const
{
    AppendErrorProtocol(Key + hint + fileName + "$$ ");
    if (kind == THintKind::Data) ++MissingDataCount;
    if (kind == THintKind::Check) ++MissingCheckCount;
}

void TCaseRows::HintUnreadable(TStatisticsFile& file) const
{
    // When several row functions share one file object, only the first of them writes the line and
    // raises MissingDataCount.
    if (file.NoteFailure()) Hint("$Angaben nicht lesbar in Befragung ", file.Name(), THintKind::Data);
}

void TCaseRows::Apply()
{
    // StatisticsRowCount has to stay below 118, the size of the bitsets, because std::bitset::test
    // throws std::out_of_range beyond it.
    for (std::int32_t r = 1; r <= StatisticsRowCount; ++r) {
        if (Counted.test(static_cast<std::size_t>(r))) ++CaseStatisticsCounts[r];
        if (Missing.test(static_cast<std::size_t>(r))) ++CaseStatisticsMissing[r];
    }
    // Clearing both sets lets the object take further marks without adding the old ones again.
    Counted.reset();
    Missing.reset();
}

void CountFirstInterviewRows(TCaseRows& rows, const TInterviewHeader& f, TStatisticsFile& file)
{
    const std::int32_t k = rows.Case;
    Cell(ColBegin, k) = f.InterviewDate;
    Cell(ColActive, k) = f.InYearStatistics ? "(*)" : " ";
    if (!IsMissing(f.InterviewYear) && f.InterviewYear == StatisticsYear) rows.Count(3);
    if (f.TherapyForm == "k") rows.Count(12);
    // Without the criminality option the KA02 read and the risk load are skipped, and client-list
    // columns 7 and 8 are not written here.
    if (!CriminalityOptionFlag) return;
    CountOffenceGroups(rows, f, file);
    CountRiskLoad(rows);
}

void CountTerminationRows(TCaseRows& rows, const TInterviewHeader& z, TStatisticsFile& file)
{
    // In the year column a termination from another or an unknown year leaves before the file is
    // read, so it adds no missing mark.
    if (rows.Column == 3 && (IsMissing(z.InterviewYear) || z.InterviewYear != StatisticsYear)) return;
    if (z.TherapyForm != "z") return;
    const TItemKey items[] = {T08};
    if (!file.ReadItems(items)) {
        rows.HintUnreadable(file);
        // Only row 9 is marked, since row 10 takes its missing total through ShareMissingCounts.
        rows.Miss(9);
        return;
    }
    const double outcome = SB(T08);
    if (Absent(outcome)) {
        rows.Miss(9);
        rows.Hint("$T08 fehlt in Befragung ", z.FileName, THintKind::Data);
        return;
    }
    // For whole numbers the two tests do not overlap: 3 goes to row 9 and 4 to row 10.
    if (outcome < 4) rows.Count(9);
    if (outcome > 3) rows.Count(10);
}

void CountLastInterviewRows(TCaseRows& rows, const TInterviewHeader& l, TStatisticsFile& file)
{
    const std::int32_t k = rows.Case;
    // These cells need only the header and are filled before the items are read, so a case with an
    // unreadable file still gets its client-list row.
    Cell(ColNumber, k) = std::to_string(k) + ".";
    Cell(ColKey, k) = rows.Key;
    Cell(ColClient, k) = l.NameField;
    Cell(ColAddress, k) = !l.DeathText.empty() ? "Verstorben " + l.DeathText
                                               : l.Address + ", Tel.: " + l.Phone + ", eMail: " + l.EMail;
    Cell(ColTherapist, k) = l.Therapist;
    if (l.TherapyForm == "z") Cell(ColTermination, k) = l.InterviewDate;
    if (l.TherapyForm == "n") Cell(ColTermination, k) = "Katamnese am " + l.InterviewDate;

    const std::vector<TItemKey> items = LastInterviewItems(l);
    if (!file.ReadItems(items)) {
        rows.HintUnreadable(file);
        CountUnreadableLastInterview(rows, l);
        return;
    }
    const std::string& name = l.FileName;
    ApplyAnswerRules(rows, kAdmissionRules, name);
    CountFollowUpRow(rows, l, true);
    CountSexRows(rows, l);
    ApplyAnswerRules(rows, kCaseRules, name);
    for (const TDangerWord& d : kDangerWords)
        if (Ans(FS10).size() == 1 && Ans(FS10)[0] == d.Answer) Cell(ColDanger, k) = d.Word;
    CheckSetting(rows, l);
    if (l.Setting == "h") {
        CountStationaryPlaces(rows, l);
        CountStationaryItems(rows, l);
    }
    if (l.Setting == "b") {
        // CountRelease runs first because its result tells CountAmbulantPlaces whether to leave
        // the last-stay cell alone.
        const bool transition = CountRelease(rows, l);
        CountAmbulantPlaces(rows, l, transition);
        CountAmbulantItems(rows, l);
    }
    if (l.InterviewNumber >= 1) CountRelapses(rows, l);
}

std::string StatisticsResultText(std::int32_t row, std::int32_t n)
{
    const std::int32_t count = CaseStatisticsCounts[row];
    const bool share = row >= 77 && row <= 81;
    if (share && IsMissing(count)) return NotCountedText;
    std::string text = std::to_string(count);
    // Multiplying instead of dividing avoids rounding: for 40 cases, 4 missing give 400 >= 400 and
    // the mark, 3 give 300 and none. Without the test on n, zero cases would get the mark as well,
    // since 0 >= 0. A marked share of 12 reads "12 (?)%".
    if (n > 0 && static_cast<long>(CaseStatisticsMissing[row]) * 100 >= 10L * n) text += " (?)";
    if (share) text += "%";
    return text;
}

void ShareMissingCounts()
{
    // The totals are overwritten, not added to, so a repeated call does no harm. Apply calls made
    // afterwards would leave the copies out of date.
    CaseStatisticsMissing[7] = CaseStatisticsMissing[6];
    CaseStatisticsMissing[8] = CaseStatisticsMissing[6];
    CaseStatisticsMissing[10] = CaseStatisticsMissing[9];
}
