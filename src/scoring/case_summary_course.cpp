// Synopsis row 15: the therapy plan, the working relationship from both
// sides and the need for action.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/model/case_tables.h"
#include "scoring/case_summary.h"
#include "scoring/case_summary_rules.h"

namespace zv::summary {
namespace {

// Fills rows 15 to 18 of the synopsis grid, writing a value, a text and a verified mark per facet
// through the shared Facets object. BuildTherapyCourseRows drives it: the plan, relationship and
// need-for-action builders work from the therapy plan and the record alone. The later builders
// share one TProtocolFigures, filled by an installed source, and are skipped when there is none.
// Facets whose input is missing mostly stay untouched, so a stored 0 is a result and not a gap.
constexpr int kSihbScale = 7;
// Bounds the row index into the plan table. Rows past 200 stay out of the mean, while facet 1
// still shows the full row count.
constexpr int kMaxPlanRows = 200;

// Facet 1 holds the row count with the text of cell [2][0], facet 2 the mean progress. Three rows
// with 40, no number and 80 give 120 / 2, shown as "60%".
void BuildPlanFacets(Facets& f)
{
    const std::int32_t rows = TherapyPlanRowCount;
    if (rows == MissingValue || rows == 0) return;
    f.Value(15, 1) = rows;
    f.Text(15, 1) = TherapyPlan[2][0];
    f.MarkVerified(15, 1);

    // Rows without a number in their progress cell take no part in the mean.
    double sum = 0;
    int counted = 0;
    for (int row = 1; row <= std::min(rows, kMaxPlanRows); ++row) {
        const double progress = ParseFloatOrMissing(TherapyPlan[5][row]);
        if (!Present(progress)) continue;
        sum += progress;
        ++counted;
    }
    // Without a usable number the mean stays unset; this also prevents a division by zero.
    if (counted == 0) return;
    f.Value(15, 2) = sum / counted;
    f.Text(15, 2) = Num(0, sum / counted) + "%";
    f.MarkVerified(15, 2);
}

// Matches whole steps exactly. Anything else, a missing value included, gives an empty word and
// not a null pointer, so callers can build a std::string from it.
const char* DegreeWord(double v)
{
    if (v == 0) return "überhaupt nicht";
    if (v == 1) return "etwas";
    if (v == 2) return "sehr";
    if (v == 3) return "äußerst";
    return "";
}

// One rating of the therapist. Word begins with a blank because it is joined straight to the
// degree word. For "provokant" the middle steps 1 and 2 are favourable and both ends, 0 and 3, are
// not.
struct TherapistQuality {
    int Item;
    const char* Word;
    bool (*Favourable)(double);
};

const std::array<TherapistQuality, 4> kTherapistQualities = {{
    {9, " verständnisvoll", [](double v) { return v > 1; }},
    {10, " provokant", [](double v) { return v > 0 && v < 3; }},
    {11, " ehrlich", [](double v) { return v > 1; }},
    {12, " humorvoll", [](double v) { return v > 1; }},
}};

// Each value is the favourable share of the answered ratings. Ratings 2, 3 and 1 for items 9 to 11
// with item 12 missing give 1 / 3: only "sehr verständnisvoll" counts.
void BuildWorkingRelationship(Facets& f)
{
    const Befragung& rec = f.rec;
    {
        std::string text = rec.TherapistSex == "m" ? "Therapeut wirkt: " : "Therapeutin wirkt: ";
        int n = 0, favourable = 0;
        for (const TherapistQuality& q : kTherapistQualities) {
            const double v = f.SB(VS, q.Item);
            if (!Present(v)) continue;
            if (n > 0) text += ", ";
            ++n;
            text += std::string(DegreeWord(v)) + q.Word;
            if (q.Favourable(v)) ++favourable;
        }
        if (n > 0) f.Value(15, 3) = static_cast<double>(favourable) / n;
        f.Text(15, 3) = text;
    }
    {
        std::string text = rec.ClientSex == "m" ? "Klient wirkt: " : "Klientin wirkt: ";
        int n = 0, favourable = 0;
        const double benefit = f.SB(VF, 7);
        if (Present(benefit)) {
            ++n;
            text += std::string("profitiert von der Therapie ") + DegreeWord(benefit);
            if (benefit > 1) ++favourable;
        }
        if (const double insight = f.SB(VF, 8); Present(insight)) {
            ++n;
            // The link is needed only when the benefit phrase stands before it; otherwise the
            // insight follows the heading directly.
            if (Present(benefit)) text += " und wirkt ";
            text += std::string(DegreeWord(insight)) + " einlassungsbereit";
            if (insight > 1) ++favourable;
        }
        if (n > 0) {
            f.Value(15, 4) = static_cast<double>(favourable) / n;
            f.MarkVerified(15, 4);
        }
        f.Text(15, 4) = text;
    }
}

// The number of indicators of the need-for-action scale that apply in one
// view, with their labels.
void BuildNeedForAction(Facets& f, int column, std::int32_t completeness, const TPerIndicatorInt1& indicators)
{
    // An insufficiently answered scale gets no count, so that a 0 in the facet means that no
    // indicator applies.
    if (completeness < MinCompletenessForResults) return;
    int count = 0;
    std::vector<std::string> words;
    for (int i = 1; i <= 24; ++i) {
        if (indicators[kSihbScale][i] != 1) continue;
        ++count;
        words.push_back(PrognosisIndicatorLabels[kSihbScale][i]);
    }
    f.Value(15, column) = count;
    f.Text(15, column) = JoinList(words);
}

// Rejects missing and 0 in one test. Callers pass element 0 of an array to decide whether the rest
// of it is shown.
bool Counted(double n) { return Present(n) && n > 0; }

// " (Zeitraum: start - end)" of the interview's period; empty when its
// bounds are not known, so no missing value reaches a text.
std::string PeriodText(const TProtocolFigures& p)
{
    if (!Present(p.PeriodStart) || !Present(p.PeriodEnd)) return {};
    return " (Zeitraum: " + Num(2, p.PeriodStart) + " - " + Num(2, p.PeriodEnd) + ")";
}

std::string TrendText(double code)
{
    // The code becomes an array index, hence the tests for range and whole numbers: -5 reads
    // TrendWords[1], 0 reads [6] and 5 reads [11].
    if (!Present(code) || code < -5 || code > 5 || code != std::trunc(code)) return {};
    return TrendSymbol(code) + " (" + TrendWords[static_cast<int>(code) + 6] + ")";
}

// Element 0 is the total and the base of the percentages. Facets 8 to 12 store the plain count but
// show its share: 5 of 20 is stored as 5 and shown as "25%". The early return on 0 protects that
// division.
void BuildContactFacets(Facets& f, const TProtocolFigures& p)
{
    const std::int32_t all = p.CountsInPeriod[0];
    if (all == MissingValue || all <= 0) return;
    f.Value(15, 7) = all;
    f.Text(15, 7) = Num(0, all) + PeriodText(p);
    f.MarkVerified(15, 7);
    for (int k = 1; k <= 5; ++k) {
        const std::int32_t n = p.CountsInPeriod[k];
        if (n == MissingValue) continue;
        f.Value(15, 7 + k) = n;
        f.Text(15, 7 + k) = Num(0, n * 100.0 / all) + "%";
        f.MarkVerified(15, 7 + k);
    }
}

// Element k goes to column k + 1. A missing element still writes its value but gets neither text
// nor mark. Element 8 is a trend code, element 23 shows the free text, and only element 0 carries
// the period.
void BuildLifeEventRow(Facets& f, const TProtocolFigures& p)
{
    if (!Counted(p.LifeEvents[0])) return;
    for (int k = 0; k <= 23; ++k) {
        const double v = p.LifeEvents[k];
        f.Value(16, k + 1) = v;
        if (!Present(v)) continue;
        f.MarkVerified(16, k + 1);
        if (k == 23) f.Text(16, k + 1) = p.OtherEventText;
        else if (k == 8) f.Text(16, k + 1) = TrendText(v);
        else f.Text(16, k + 1) = Num(2, v) + (k == 0 ? PeriodText(p) : std::string{});
    }
}

constexpr const char* kPartial = " (teilweise)";

void MarkPartial(int pair)
{
    const std::string& label = SynopsisLabels[17][pair];
    const std::size_t n = std::char_traits<char>::length(kPartial);
    // Leaves a label alone that already ends in the suffix, so repeated calls do not pile it up.
    // The size test comes first because the unsigned subtraction would wrap for a shorter label.
    if (label.size() >= n && label.compare(label.size() - n, n, kPartial) == 0) return;
    SetFacetLabel(17, pair, label + kPartial);
}

// Pair k compares shares 2k - 1 and 2k. For k = 3, shares 30 and 10 give 20: the text is the label
// of element 5 and, as 20 is below 50, the facet label is marked as partial.
void BuildImpressionRow(Facets& f, const TProtocolFigures& p)
{
    for (int k = 1; k <= 22; ++k) {
        const double positive = p.PairShares[2 * k - 1], negative = p.PairShares[2 * k];
        if (!Present(positive) || !Present(negative)) continue;
        if (positive == 0 && negative == 0) continue;
        const double v = positive - negative;
        f.Value(17, k) = v;
        std::string& text = f.Text(17, k);
        const bool patternPair = k >= 8 && k <= 17;
        if (!patternPair && v > -10 && v < 10)
            text = "sowohl " + BehaviourPatternLabels[2 * k - 1] + " als auch " + BehaviourPatternLabels[2 * k];
        if (v >= 10) text = BehaviourPatternLabels[2 * k - 1];
        if (v <= -10) text = k == 6 ? "ACHTUNG! " + BehaviourPatternLabels[12] : BehaviourPatternLabels[2 * k];
        // Has to follow the assignments above, because it replaces their text whenever pair 6 has
        // shares on both sides, whichever side prevails.
        if (k == 6 && positive > 0 && negative > 0)
            text = "ACHTUNG! teilweise Kontaktsuche und teilweise Abstandhalten zu potentiellen Opfern";
        if (std::fabs(v) >= 10 && std::fabs(v) < 50 && !SynopsisLabels[17][k].empty()) MarkPartial(k);
        f.MarkVerified(17, k);
    }
}

void BuildAcuteRow(Facets& f, const TProtocolFigures& p)
{
    for (int k = 0; k <= 17; ++k) {
        const double v = p.AcuteValues[k];
        f.Value(18, k + 1) = v;
        if (!Present(v)) continue;
        f.MarkVerified(18, k + 1);
        f.Text(18, k + 1) = k == 10 ? TrendText(v) : Num(2, v);
    }
    // Appended after the loop, which assigns the text of column 1 and would otherwise overwrite
    // the period.
    f.Text(18, 1) += PeriodText(p);
}

} // namespace

void BuildTherapyCourseRows(Facets& f)
{
    const TPrognosisResults& p = f.rec.PrognosisResults;
    BuildPlanFacets(f);
    BuildWorkingRelationship(f);
    BuildNeedForAction(f, 5, p.PrognosisCompletenessSB[kSihbScale], p.PrognosisIndicatorsSB);
    BuildNeedForAction(f, 6, p.PrognosisCompletenessFB[kSihbScale], p.PrognosisIndicatorsFB);

    // The protocol figures always describe the open interview's period.
    if (!ProtocolFigureSource()) return;
    TProtocolFigures figures;
    ProtocolFigureSource()(CurrentInterviewIndex, figures);
    BuildContactFacets(f, figures);
    BuildLifeEventRow(f, figures);
    // Stands after the life events so that it holds back rows 17 and 18 only.
    if (!Counted(figures.AcuteValues[0])) return;
    BuildImpressionRow(f, figures);
    BuildAcuteRow(f, figures);
}

} // namespace zv::summary
