/*
 * Turns one interview's prognosis results into the text cells of a list row and keeps running
 * figures over many cases. RiskLoadMeasures reduces the results to three SB/FB pairs, which
 * RiskLoadCaseCells prints and TRiskLoadFigures::Add counts and sums; Rows then prints the totals
 * as further grid rows. The order RBI, DRP, Subj ties the pairs, the table of ranks and the
 * figures together by index. Besides their return values, the functions that read the results
 * leave copies of RBI values in the shared arrays RiskLoadSB and RiskLoadFB.
 */
#include "lists/task_planner_risk.h"

#include <algorithm>

#include "casedata/catalogue/label_tables.h"
#include "casedata/model/evaluation_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/types.h"

namespace {

std::string WholeOrEmpty(std::int32_t value) { return IsMissing(value) ? std::string() : std::to_string(value); }

// The number of the indicators 13..15 equal to 1; missing when all three are.
std::int32_t SubjectiveCount(const Bounded<std::int32_t, 1, 60>& indicators)
{
    std::int32_t count = 0;
    // Kept apart from the count so that answers without a 1 give 0 and no answer at all gives
    // missing: the values 0, missing, 0 yield 0.
    bool present = false;
    for (std::int32_t i = 13; i <= 15; ++i) {
        if (IsMissing(indicators[i])) continue;
        present = true;
        if (indicators[i] == 1) ++count;
    }
    return present ? count : MissingValue;
}

// The names of the counting indicators of group g (1..4): with the
// therapist's value missing those the client set, else those the therapist
// set, marked with "*".
std::string OffenceHistoryCell(const TPrognosisResults& results, std::int32_t g)
{
    std::string cell;
    // Group 1 covers indicators 1..3 and group 4 covers 10..12, so slot 0, which holds the RBI
    // class, is not overwritten here.
    for (std::int32_t j = 3 * g - 2; j <= 3 * g; ++j) {
        RiskLoadSB[j] = results.PrognosisIndicatorsSB[RbiScale][j];
        RiskLoadFB[j] = results.PrognosisIndicatorsFB[RbiScale][j];
        std::string name;
        // A therapist's value that is present decides alone: with SB 1 and FB 0 the indicator is
        // not listed.
        if (IsMissing(RiskLoadFB[j])) {
            if (RiskLoadSB[j] == 1) name = RiskLoadIndicatorNames[j];
        } else if (RiskLoadFB[j] == 1) {
            name = RiskLoadIndicatorNames[j] + "*";
        }
        if (name.empty()) continue;
        if (!cell.empty()) cell += ", ";
        cell += name;
    }
    return cell;
}

struct TMeasureRanks {
    std::int32_t Acute, High;
};
// Indexed like the measures. Add compares for equality, so a combined RBI value of 5 counts as
// acute and not as high too.
constexpr TMeasureRanks Ranks[3] = {{5, 4}, {5, 4}, {3, 2}};

std::string Mean(std::int64_t sum, std::int32_t count)
{
    // Without any value the cell stays empty, which also avoids a division by zero.
    return count == 0 ? std::string() : FormatNumber(2, static_cast<double>(sum) / count);
}

} // namespace

std::int32_t CombinedRiskValue(TRiskSides sides)
{
    // Both checks must come before the maximum, since the missing value is the large number 56789
    // and would win over a real class.
    if (IsMissing(sides.Sb)) return sides.Fb;
    if (IsMissing(sides.Fb)) return sides.Sb;
    return std::max(sides.Sb, sides.Fb);
}

std::array<TRiskSides, 3> RiskLoadMeasures(const TPrognosisResults& results)
{
    RiskLoadSB[0] = results.PrognosisClassSB[RbiScale];
    RiskLoadFB[0] = results.PrognosisClassFB[RbiScale];
    return {TRiskSides{RiskLoadSB[0], RiskLoadFB[0]},
            TRiskSides{results.PrognosisClassSB[DrpScale], results.PrognosisClassFB[DrpScale]},
            TRiskSides{SubjectiveCount(results.PrognosisIndicatorsSB[RbiScale]),
                       SubjectiveCount(results.PrognosisIndicatorsFB[RbiScale])}};
}

std::vector<std::string> RiskLoadCaseCells(const std::string& key, const std::string& client, bool terminated,
                                           const TPrognosisResults& results)
{
    const std::array<TRiskSides, 3> measures = RiskLoadMeasures(results);
    std::vector<std::string> cells{key, client, terminated ? "beendet" : ""};
    for (const TRiskSides& m : measures) {
        cells.push_back(WholeOrEmpty(m.Sb));
        cells.push_back(WholeOrEmpty(m.Fb));
        cells.push_back(WholeOrEmpty(CombinedRiskValue(m)));
    }
    const std::int32_t subjective = CombinedRiskValue(measures[2]);
    // A missing value passes both range tests and adds an empty cell, so the row keeps its 17
    // cells: 3 + 9 + 1 + 4.
    if (subjective == 0) cells.emplace_back("kein Risiko");
    else if (subjective >= 1 && subjective <= 3) cells.push_back(SubjectiveRiskWords[subjective]);
    else cells.emplace_back();
    for (std::int32_t g = 1; g <= 4; ++g) cells.push_back(OffenceHistoryCell(results, g));
    return cells;
}

void TRiskLoadFigures::Add(const std::array<TRiskSides, 3>& measures)
{
    for (std::size_t m = 0; m < measures.size(); ++m) {
        TRiskMeasureFigures& f = figures[m];
        const TRiskSides s = measures[m];
        const std::int32_t kb = CombinedRiskValue(s);
        if (!IsMissing(s.Sb)) ++f.CountSb, f.SumSb += s.Sb;
        if (!IsMissing(s.Fb)) ++f.CountFb, f.SumFb += s.Fb;
        if (!IsMissing(kb)) ++f.CountKb, f.SumKb += kb;
        // A missing kb needs no check here, as 56789 equals none of the ranks. For RBI, SB 4 and
        // FB 5 give kb 5, which raises Acute and, below, Less.
        if (kb == Ranks[m].Acute) ++f.Acute;
        if (kb == Ranks[m].High) ++f.High;
        if (!IsMissing(s.Sb) && !IsMissing(s.Fb)) {
            if (s.Sb == s.Fb) ++f.Equal;
            else if (s.Sb > s.Fb) ++f.Greater;
            else ++f.Less;
        }
    }
}

std::vector<std::vector<std::string>> TRiskLoadFigures::Rows() const
{
    const auto row = [this](const std::string& title, auto value) {
        std::vector<std::string> cells(RiskLoadColumnCount);
        cells[1] = title;
        // The measures fill columns 2 to 4, under the titles RBI, DRP and Subj set below.
        for (std::size_t m = 0; m < figures.size(); ++m) cells[2 + m] = value(figures[m]);
        return cells;
    };
    const auto count = [](std::int32_t TRiskMeasureFigures::*field) {
        return [field](const TRiskMeasureFigures& f) { return std::to_string(f.*field); };
    };
    std::vector<std::vector<std::string>> rows;
    rows.emplace_back(RiskLoadColumnCount);
    std::vector<std::string> titles(RiskLoadColumnCount);
    titles[0] = "Kennwerte:";
    titles[2] = "RBI";
    titles[3] = "DRP";
    titles[4] = "Subj";
    rows.push_back(titles);
    rows.push_back(row("akutes Risiko", count(&TRiskMeasureFigures::Acute)));
    rows.push_back(row("hohes Risiko", count(&TRiskMeasureFigures::High)));
    rows.push_back(row("SB = FB", count(&TRiskMeasureFigures::Equal)));
    rows.push_back(row("SB > FB", count(&TRiskMeasureFigures::Greater)));
    rows.push_back(row("SB < FB", count(&TRiskMeasureFigures::Less)));
    rows.push_back(row("SB Durchschnitt", [](const TRiskMeasureFigures& f) { return Mean(f.SumSb, f.CountSb); }));
    rows.push_back(row("FB Durchschnitt", [](const TRiskMeasureFigures& f) { return Mean(f.SumFb, f.CountFb); }));
    // The mean of each case's combined value, not of the two means above: the pairs 2/4 and
    // 3/missing combine to 4 and 3, mean 3.5.
    rows.push_back(row("SB & FB kombiniert", [](const TRiskMeasureFigures& f) { return Mean(f.SumKb, f.CountKb); }));
    return rows;
}
