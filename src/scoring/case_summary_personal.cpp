// Synopsis rows 1 to 9: appointments, motivation, biography, partnership,
// family, social surroundings, schooling and work, leisure, money.
#include <array>
#include <string>
#include <vector>

#include "casedata/catalogue/label_tables.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/options_data.h"
#include "scoring/case_summary_rules.h"
#include "scoring/numeric_routines.h"

namespace zv::summary {
namespace {

// Builds the facets of rows 1 to 9, partly from a table of simple item lookups and partly with
// special builders for sums, lists and combined judgements. BuildRowsOneToNine runs rows 1 to 3
// first, then the table, then a label change that depends on a table result, and the remaining
// lists last. A checked answer usually goes before the self-report and marks the facet as
// verified. Besides the Facets object the code reads the appointment tables and the first
// interview, and the motivation builder also writes one value back into the record.
const std::array<const char*, 12> kMonthWords = {
    "seit Januar ", "seit Februar ", "seit März ", "seit April ", "seit Mai ", "seit Juni ",
    "seit Juli ", "seit August ", "seit September ", "seit Oktober ", "seit November ", "seit Dezember "};

// How a simple facet turns its value into text.
enum class TextRule { Number, Option, SinceYears, Years };

// A facet with one checked-first item source.
struct SimpleFacet {
    // Row and Column name the target facet; Topic, Item and Sub name the value that CheckedFirst
    // looks up.
    int Row, Column, Topic, Item, Sub;
    TextRule Rule;
    // Only the Number rule reads Decimals and Suffix; the year rules bring their own format and
    // words.
    int Decimals;
    const char* Suffix;
};

// One line per facet: {9, 1, G, 2, ...} shows item 2 of topic G in row 9, column 1, with " Euro"
// behind the number. The entries do not depend on each other's order.
const SimpleFacet kSimpleFacets[] = {
    {3, 3, H, 5, 0, TextRule::Number, 2, ""},
    {3, 4, H, 6, 0, TextRule::Number, 2, ""},
    {4, 1, P, 1, 0, TextRule::Number, 2, ""},
    {4, 2, P, 2, 0, TextRule::Option, 0, ""},
    {4, 3, P, 3, 0, TextRule::Number, 2, " Jahre"},
    {5, 1, E, 1, 0, TextRule::Number, 2, ""},
    {5, 2, E, 47, 0, TextRule::Option, 0, ""},
    {5, 3, E, 48, 0, TextRule::Option, 0, ""},
    {6, 1, F, 18, 0, TextRule::Option, 0, ""},
    {7, 3, B, 9, 2, TextRule::SinceYears, 2, ""},
    {7, 4, B, 10, 0, TextRule::Years, 2, ""},
    {8, 2, Z, 11, 0, TextRule::Option, 0, ""},
    {9, 1, G, 2, 0, TextRule::Number, 2, " Euro"},
    {9, 2, G, 3, 0, TextRule::Number, 2, " Euro"},
    {9, 3, G, 4, 0, TextRule::Option, 0, ""},
};

void BuildSimpleFacet(Facets& f, const SimpleFacet& s)
{
    const double v = f.CheckedFirst(s.Row, s.Column, s.Topic, s.Item, s.Sub);
    // Without an answer the facet gets no text, so no unit stands there alone.
    if (!Present(v)) return;
    std::string& text = f.Text(s.Row, s.Column);
    switch (s.Rule) {
    case TextRule::Number: text = Num(s.Decimals, v) + s.Suffix; break;
    case TextRule::Option: text = OptionText(s.Topic, s.Item, v); break;
    // The singular is for exactly 1; 0 and 1.5 take the plural.
    case TextRule::SinceYears: text = "seit " + Num(2, v) + (v == 1 ? " Jahr" : " Jahren"); break;
    case TextRule::Years: text = Num(2, v) + (v == 1 ? " Jahr" : " Jahre"); break;
    }
}

// Protocols within six months of the last one at which the client took
// part, per month; missing with fewer than two protocols.
double CurrentAppointmentFrequency()
{
    const std::int32_t count = AppointmentProtocolCount;
    // A rate needs at least two entries. The upper limit bounds the column index used in the loop.
    if (count < 2 || count > 1000) return MissingValueD;
    // The reference date is that of the entry at the end of the table, by position and not by
    // comparing dates. If it cannot be parsed there is no frequency.
    const std::string& lastText = AppointmentProtocols[1][count];
    if (lastText.empty()) return MissingValueD;
    const auto last = ParseDateText(lastText);
    if (!last) return MissingValueD;
    int n = 0;
    for (std::int32_t e = 1; e <= count; ++e) {
        const auto date = ParseDateText(AppointmentProtocols[1][e]);
        if (!date) continue;
        // Entries whose code is empty or "0" are not counted, though the last entry still supplies
        // the reference date.
        const std::string& code = AppointmentProtocols[6][e];
        if (code.empty() || code == "0") continue;
        // Compares year and month only; the day within the month plays no part.
        if (MonthsBetween(last->Year, last->Month, date->Year, date->Month) <= 6) ++n;
    }
    // Six months are the fixed divisor, and the result is rounded to two decimals: 13 entries give
    // 216.67, then 217, then 2.17.
    return std::nearbyint(n * 100.0 / 6) / 100;
}

void BuildAppointmentRow(Facets& f)
{
    Befragung& rec = f.rec;
    f.Value(1, 1) = YearsBetween(rec);
    const Befragung& first = Interviews[0];
    // The month is used as an index from 0, so a month outside 1 to 12 leaves the text empty
    // instead of reading past the array.
    if (first.InterviewMonth >= 1 && first.InterviewMonth <= 12)
        f.Text(1, 1) = std::string(kMonthWords[static_cast<std::size_t>(first.InterviewMonth - 1)]) +
                       std::to_string(first.InterviewYear);
    f.MarkVerified(1, 1);

    double talks = MissingValueD;
    if (!rec.PreliminaryTalksText.empty()) talks = rec.PreliminaryTalks;
    // Preliminary talks and protocols add up, less the sessions that did not take place: 3 talks
    // and 20 protocols with 2 missed and 1 unexcused give 20. Missing talks count as 0 once there
    // are protocols.
    if (AppointmentProtocolCount > 0)
        talks = (Present(talks) ? talks : 0.0) + AppointmentProtocolCount - SessionsMissed - SessionsUnexcused;
    f.Value(1, 2) = talks;
    if (SessionsUnexcused != MissingValue) f.Value(1, 3) = SessionsUnexcused;
    f.Value(1, 4) = CurrentAppointmentFrequency();
    for (int c = 2; c <= 4; ++c) {
        if (!Present(f.Value(1, c))) continue;
        f.Text(1, c) = Num(2, f.Value(1, c));
        f.MarkVerified(1, c);
    }
}

// The text of a mean on the four-step option scale of an item: a step's
// option, or "A bis B" between two steps.
std::string ScaleText(int t, int i, double v)
{
    // 2 gives the text of option 2, and 1.5 gives options 1 and 2 joined by "bis". The test k < 3
    // keeps k + 1 within the four options; a value outside 0 to 3 gives an empty text.
    for (int k = 0; k <= 3; ++k) {
        if (v == k) return OptionTexts[t][i][k];
        if (k < 3 && v > k && v < k + 1) return OptionTexts[t][i][k] + " bis " + OptionTexts[t][i][k + 1];
    }
    return {};
}

void BuildMotivationRow(Facets& f)
{
    Befragung& rec = f.rec;
    for (int k = 1; k <= 4; ++k) {
        const double v = f.SelfReport(2, k, M, k + 1);
        const std::string& answer = rec.Answers[M][k + 1];
        // The digit becomes an option index, so only a single character from 0 to 3 is accepted.
        // Other answers keep their value but get no text.
        if (Present(v) && answer.size() == 1 && answer[0] >= '0' && answer[0] <= '3')
            f.Text(2, k) = OptionTexts[M][k + 1][answer[0] - '0'];
    }

    double sum = 0;
    int n = 0;
    // Item M 1 is moved down by one, with 0 staying 0, before it joins the mean. M 1 = 3 counts as
    // 2; with 1 and 3 from VS 4 and 5 and VS 7 missing, the mean is 6 / 3 = 2.
    if (const double m01 = f.SB(M, 1); Present(m01)) {
        sum += m01 > 0 ? m01 - 1 : 0;
        ++n;
    }
    for (int item : {4, 5, 7}) {
        if (const double v = f.SB(VS, item); Present(v)) {
            sum += v;
            ++n;
        }
    }
    if (n > 0) {
        f.Value(2, 5) = sum / n;
        f.Text(2, 5) = ScaleText(VS, 4, sum / n);
    }

    if (const double v = f.SelfReport(2, 6, VS, 8); Present(v)) f.Text(2, 6) = OptionText(VS, 8, v);

    if (const double v = f.SB(VS, 1); Present(v)) {
        // Divides by twelve, so 18 is shown as 1.5.
        f.Value(2, 7) = v / 12;
        f.Text(2, 7) = Num(2, v / 12);
        // Changes the record itself: a missing sub-value 1 is set to 1 as soon as the main value
        // is present.
        if (!Present(rec.ItemValuesSB[VS][1][1])) rec.ItemValuesSB[VS][1][1] = 1;
    }
}

// Two parts feed one facet. The text lists every fragment, while the value is the code of the last
// one added. An answer with options 1 and 3 gives "ohne Vater, Stiefeltern" and the value 4.
void BuildBrokenHome(Facets& f)
{
    Befragung& rec = f.rec;
    int parts = 0, fragments = 0;
    double value = 0;
    std::string text;

    // Separation of the parents: any recorded answer counts; the age at the
    // separation decides.
    bool separated = false;
    if (Present(f.FB(H, 16)) || f.FB(H, 1) < 3) {
        separated = true;
        f.MarkVerified(3, 2);
    } else {
        separated = Present(f.SB(H, 16)) || f.SB(H, 1) < 3;
    }
    const bool verified = f.Verified(3, 2);
    const double ageFB = f.FB(H, 17), ageSB = f.SB(H, 17);
    // The separation counts only with a known age of at most 17. A checked separation needs a
    // checked age, an unchecked one the self-reported age, and a checked age above 17 rules it out
    // in both cases.
    if (Present(ageFB) && ageFB > 17) separated = false;
    if (verified && !Present(ageFB)) separated = false;
    if (!verified && (!Present(ageSB) || ageSB > 17)) separated = false;
    if (separated) {
        ++parts;
        ++fragments;
        value = 1;
        text = "Trennung der Eltern";
    }

    // Who brought the client up.
    const std::string* answer = nullptr;
    if (Present(f.FB(H, 2))) {
        answer = &rec.FactValues[H][2];
        f.MarkVerified(3, 2);
    } else if (Present(f.SB(H, 2))) {
        answer = &rec.Answers[H][2];
    }
    if (answer != nullptr) {
        // parts counts the sources that had an answer, fragments the findings. An answer without
        // findings therefore leaves value 0 and yields the text for a complete family, while no
        // answer at all leaves the facet unset.
        ++parts;
        const auto add = [&](const char* fragment, double v) {
            ++fragments;
            text = fragments > 1 ? text + ", " + fragment : std::string(fragment);
            value = v;
        };
        const auto has = [&](char o) { return AnswerHasOption(*answer, o); };
        if (!has('0')) add("ohne Vater", 2);
        if (!has('1')) add("ohne Mutter", 3);
        if (has('2') || has('3')) add("Stiefeltern", 4);
        if (has('4') || has('5') || has('6') || has('9')) add("Ersatzfamilie", 5);
        // Option 7 alone gives 7, option 8 alone gives 6, and both together give 8.
        if (has('7') || has('8')) add("Fremdunterbringung", has('7') && has('8') ? 8 : has('8') ? 6 : 7);
    }

    if (parts == 0) return;
    f.Value(3, 2) = value;
    f.Text(3, 2) = value == 0 ? "keine Hinweise (vollständige Familie)" : text;
}

void BuildTraumaHints(Facets& f)
{
    int sources = 0;
    double value = 0;
    std::vector<std::string> words;
    // Reading has side effects: it counts the answered sources and marks the facet as verified as
    // soon as one of the three items has a checked value.
    const auto read = [&](int t, int i) {
        double v = f.FB(t, i);
        if (Present(v)) f.MarkVerified(3, 5);
        else v = f.SB(t, i);
        if (Present(v)) ++sources;
        return v;
    };
    if (const double v = read(H, 10); Present(v) && v > 1) {
        value += 1;
        words.emplace_back("Vernachlässigung");
    }
    if (const double v = read(H, 14); Present(v) && v > 0) {
        value += 1;
        words.emplace_back("Mißhandlung oder Mißbrauch");
    }
    if (const double v = read(I, 1); Present(v) && v <= 16 && f.SB(I, 2) < 2) {
        value += 1;
        words.emplace_back("sexuelle Übergriffe");
    }
    // Keeps "not answered" apart from "answered without a hint", which gives the value 0 and an
    // empty text.
    if (sources == 0) return;
    f.Value(3, 5) = value;
    f.Text(3, 5) = JoinList(words);
}

// The words of the columns from..to of the fact-checked identity row when
// any applies (verified), else of the self-report row.
void BuildIdentityList(Facets& f, int column, int from, int to)
{
    const auto& table = f.rec.SexualPreferenceTable;
    for (int row : {2, 1}) {
        std::vector<std::string> words;
        int last = 0;
        for (int c = from; c <= to; ++c) {
            if (table[row][c] != 1) continue;
            words.push_back(SexualOrientationLabels[c]);
            last = c;
        }
        // Only an empty checked row passes on to the self-report. Row 1 is accepted even without a
        // word and then gives the value 0.
        if (words.empty() && row == 2) continue;
        if (row == 2) f.MarkVerified(3, column);
        // The value is the number of the last column that applies, not a count: columns 2 and 4
        // give 4.
        f.Value(3, column) = last;
        f.Text(3, column) = JoinList(words);
        return;
    }
}

// Uses the checked row alone for facet 6. Later columns override the value, while columns 17 and
// 18 extend a word that is already there: 15 and 18 together give 3 and "weiblich transsexuell".
void BuildSexualIdentity(Facets& f)
{
    const auto& checked = f.rec.SexualPreferenceTable[2];
    double value = 0;
    std::string t;
    if (checked[14] == 1) t = "männlich";
    if (checked[15] == 1) t = "weiblich";
    if (checked[16] == 1) {
        value = 1;
        t = "divers";
    }
    if (checked[17] == 1) {
        value = 2;
        if (!t.empty()) t += " nonbinär";
    }
    if (checked[18] == 1) {
        value = 3;
        if (!t.empty()) t += " transsexuell";
    }
    f.Value(3, 6) = value;
    f.Text(3, 6) = t;
    f.MarkVerified(3, 6);
    BuildIdentityList(f, 7, 1, 4);
    BuildIdentityList(f, 8, 5, 13);
}

void BuildBiographyRow(Facets& f)
{
    const Befragung& rec = f.rec;
    const double age = rec.AgeDecimal;
    if (Present(age)) {
        f.Value(3, 1) = age;
        f.Text(3, 1) = Num(2, age) + " Jahre";
        if (!rec.DeathText.empty()) f.Text(3, 1) += " (Verstorben " + rec.DeathText + ")";
    }
    f.MarkVerified(3, 1);
    BuildBrokenHome(f);
    BuildTraumaHints(f);
    BuildSexualIdentity(f);
}

// The sum of the present sub-values j of two items, each checked first.
void BuildFriendsSum(Facets& f, int column, int j)
{
    double sum = 0;
    bool any = false;
    for (int item : {2, 3}) {
        double v = f.FB(F, item, j);
        // One checked item is enough to mark the sum, even if the other item comes from the
        // self-report.
        if (Present(v)) f.MarkVerified(6, column);
        else v = f.SB(F, item, j);
        if (!Present(v)) continue;
        sum += v;
        any = true;
    }
    if (!any) return;
    f.Value(6, column) = sum;
    f.Text(6, column) = Num(2, sum);
}

// The order follows the item numbers from firstItem on: with 4 as the first item, item 6 is
// "Partner".
const std::array<const char*, 7> kContactWords = {"Eltern", "Geschwister", "Partner", "Kinder",
                                                  "Verwandte", "Freunde", "Bekannte"};

// The number of the seven contact items from the first one on that are above
// 0, with their words.
void BuildContactList(Facets& f, int column, int firstItem)
{
    int present = 0, count = 0;
    std::vector<std::string> words;
    for (int k = 0; k < 7; ++k) {
        double v = f.FB(F, firstItem + k);
        if (Present(v)) f.MarkVerified(6, column);
        else v = f.SB(F, firstItem + k);
        if (!Present(v)) continue;
        ++present;
        if (v > 0) {
            ++count;
            words.emplace_back(kContactWords[static_cast<std::size_t>(k)]);
        }
    }
    // Answers that are all 0 give a count of 0; the facet stays unset only when none of the seven
    // items was answered.
    if (present == 0) return;
    f.Value(6, column) = count;
    f.Text(6, column) = JoinList(words);
}

void BuildWorkAndLeisure(Facets& f)
{
    const Befragung& rec = f.rec;
    if (const double v = f.CheckedFirst(7, 1, B, 1); Present(v)) {
        f.Text(7, 1) = OptionText(B, 1, v);
        // The school grade is taken from the self-report, whichever view supplied the facet's
        // value.
        if (const double grade = f.SB(B, 2); Present(grade)) f.Text(7, 1) += " (" + Num(0, grade) + ". Klasse)";
    }
    if (const double v = f.CheckedFirst(7, 2, B, 8); Present(v)) {
        f.Text(7, 2) = OptionText(B, 8, v);
        // The checked job text goes first and the client's own text only fills in for it,
        // independently of the view behind the value.
        const std::string& checked = rec.FactExtraFields[B][8][1];
        const std::string& own = rec.ExtraFields[B][8][1];
        if (!checked.empty()) f.Text(7, 2) += " als " + checked;
        else if (!own.empty()) f.Text(7, 2) += " als " + own;
    }
    double hobbies = f.FB(Z, 11, 1);
    if (Present(hobbies)) f.MarkVerified(8, 1);
    else hobbies = f.SB(Z, 11, 1);
    // Unlike the facets around it, a missing number of hobbies counts as 0, so this one has a
    // value in every case.
    if (!Present(hobbies)) hobbies = 0;
    f.Value(8, 1) = hobbies;
    f.Text(8, 1) = Num(0, hobbies);
}

} // namespace

void BuildRowsOneToNine(Facets& f)
{
    BuildAppointmentRow(f);
    BuildMotivationRow(f);
    BuildBiographyRow(f);
    for (const SimpleFacet& s : kSimpleFacets) BuildSimpleFacet(f, s);
    // Reads the facet that the table loop has just filled, so it has to stay behind that loop.
    // Only a status of 0 or below keeps the existing label; a missing status changes it too.
    const double status = f.Value(4, 2);
    if (!Present(status) || status > 0) SetFacetLabel(4, 3, "Dauer der gegenwärtigen Partnerschaft");
    BuildFriendsSum(f, 2, 1);
    if (CriminalityOptionFlag) BuildFriendsSum(f, 3, 2);
    // Items 4 to 10 feed column 4 and items 11 to 17 column 5, both with the same seven words.
    BuildContactList(f, 4, 4);
    BuildContactList(f, 5, 11);
    BuildWorkAndLeisure(f);
}

} // namespace zv::summary
