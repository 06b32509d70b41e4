// Synopsis row 15: the therapy plan, the working relationship from both
// sides and the need for action.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/model/case_tables.h"
#include "scoring/case_summary_rules.h"

namespace zv::summary {
namespace {

constexpr int kSihbScale = 7;
constexpr int kMaxPlanRows = 200;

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
    if (counted == 0) return;
    f.Value(15, 2) = sum / counted;
    f.Text(15, 2) = Num(0, sum / counted) + "%";
    f.MarkVerified(15, 2);
}

const char* DegreeWord(double v)
{
    if (v == 0) return "überhaupt nicht";
    if (v == 1) return "etwas";
    if (v == 2) return "sehr";
    if (v == 3) return "äußerst";
    return "";
}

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

} // namespace

void BuildTherapyCourseRows(Facets& f)
{
    const TPrognosisResults& p = f.rec.PrognosisResults;
    BuildPlanFacets(f);
    BuildWorkingRelationship(f);
    BuildNeedForAction(f, 5, p.PrognosisCompletenessSB[kSihbScale], p.PrognosisIndicatorsSB);
    BuildNeedForAction(f, 6, p.PrognosisCompletenessFB[kSihbScale], p.PrognosisIndicatorsFB);
}

} // namespace zv::summary
