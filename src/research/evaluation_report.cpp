/*
 * Turns the global counting tables into the text of one document, built line by line in a single
 * buffer. The tables have to be filled before the text is requested, because nothing here counts
 * cases and the writer builds the text afresh on each call. Three sections print shares, sums and
 * sample sizes through one shared table routine; the comparison sections pass pairs of cells from
 * the same tables to the chi-square function. Headers and rows skip unnamed groups by the same
 * test, which keeps their columns aligned.
 */
#include "research/evaluation_report.h"

#include <cmath>
#include <cstdint>

#include "casedata/catalogue/label_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/open_case.h"
#include "groupstats/significance.h"
#include "research/comparison_pairs.h"
#include "research/evaluation_run.h"
#include "research/statistics_files.h"

namespace {

constexpr const char* SignificanceLegend =
    " (Chi-Quadrat-Test, 0 - n.s., 1 - 10%, 2 - 5%, 3 - 1%, 4 - 0.1%):";

// Group numbers start at 1. An empty name takes the group out of the legend, the headers and the
// rows together, so a new section must apply this test in both its header and its rows.
bool Named(int g) { return !StatisticsGroupNames[g].empty(); }

std::int32_t N(int g, int c, int t) { return CriterionApplicableCounts[g][c][t]; }
double F(int g, int c, int t) { return CriterionFulfilledCounts[g][c][t]; }

class TReport {
public:
    std::string Text()
    {
        Line("ZELVARION Evaluation vom " + TodayText + ":");
        Line("");
        Line("Evaluationszeitpunkte (EZ):");
        Line("0 Beginn, 1 stationär, 2 Beendigung stationär, 3 Beginn ambulant, 4 ambulant, 5 Beendigung ambulant, "
             "6 Katamnese 1, 7 Katamnese 2, 8 Katamnese 3");
        Line("");
        Line("Vergleichsgruppen:");
        for (int g = 1; g <= EvaluationGroupCount; ++g)
            if (Named(g)) Line(StatisticsGroupCodes[g] + " = " + StatisticsGroupNames[g]);
        Line("");
        GroupSection("Prozentuale Verteilung:", [](int g, int c, int t) {
            // The minimum of 5 judged also keeps the division away from zero. With 1 of 6
            // fulfilled the cell is 16.7; with 2 of 4 it stays empty.
            return N(g, c, t) >= 5 ? FormatNumber(1, F(g, c, t) / N(g, c, t) * 100.0) : std::string();
        });
        Line("");
        GroupSection("Summenwerte:", [](int g, int c, int t) {
            return N(g, c, t) >= 5 ? FormatNumber(0, F(g, c, t)) : std::string();
        });
        Line("");
        // Sample sizes have no minimum, so a reader can see why a share or sum is blank: 4 judged
        // prints 4 here.
        GroupSection("Stichprobenumfang (N):", [](int g, int c, int t) { return FormatNumber(0, N(g, c, t)); });
        Line("");
        LongitudinalSection();
        Line("");
        CrossSectionalSection();
        Line("");
        TreatmentControlSection();
        Line("");
        // Moves the buffer out, so a report object is good for one call.
        return std::move(text);
    }

private:
    std::string text;

    void Line(const std::string& line) { AppendLine(text, line); }

    static std::string RowLabel(int c, int t)
    {
        // The criterion's name stands only in its row for time point 0; later rows begin with an
        // empty first field, as in " $ 1 $ ".
        return (t == 0 ? StatisticsRelapseCriteria[c] : std::string()) + " $ " + std::to_string(t) + " $ ";
    }

    void GroupHeader()
    {
        std::string header = "Kriterium $ EZ $ ";
        for (int g = 1; g <= EvaluationGroupCount; ++g)
            if (Named(g)) header += StatisticsGroupCodes[g] + " $ ";
        Line(header + "Bemerkung");
    }

    // The cell function returns an empty string for "no value"; this routine decides how that
    // looks in the row.
    template <typename Cell>
    void GroupSection(const char* title, Cell cell)
    {
        Line(title);
        GroupHeader();
        // Time points run from 0 up to and including the count constant, which gives each
        // criterion one row more than that constant.
        for (int c = 1; c <= EvaluationCriterionCount; ++c)
            for (int t = 0; t <= EvaluationTimePointCount; ++t) {
                std::string row = RowLabel(c, t);
                for (int g = 1; g <= EvaluationGroupCount; ++g) {
                    if (!Named(g)) continue;
                    const std::string value = cell(g, c, t);
                    // The separator depends on the group number, not on the last column printed.
                    // When the highest group is unnamed, the row therefore ends with the separator
                    // of the preceding named group.
                    if (g < EvaluationGroupCount) row += value + " $ ";
                    else row += value.empty() ? " " : value;
                }
                Line(row);
            }
    }

    void LongitudinalSection()
    {
        Line(std::string("Signifikanz Längsschnittvergleiche") + SignificanceLegend);
        GroupHeader();
        // The label names the later time point first, yet the earlier one is passed as sample P.
        // The sign rule for longitudinal comparisons relies on this order, so swapping the
        // arguments would reverse every sign.
        const auto row = [this](const std::string& label, int c, int later, int earlier) {
            std::string line = label + " $ " + std::to_string(later) + " vs. " + std::to_string(earlier) + " $ ";
            for (int g = 1; g <= EvaluationGroupCount; ++g)
                if (Named(g))
                    line += SignificanceCell(F(g, c, earlier), N(g, c, earlier), F(g, c, later), N(g, c, later),
                                             TComparisonKind::Longitudinal) +
                            " $ ";
            Line(line);
        };
        for (int c = 1; c <= EvaluationCriterionCount; ++c) {
            // Neighbouring time points come first (1 vs. 0, 2 vs. 1 and so on), hence the upper
            // bound one below the last; the wider spans from the pair table follow.
            for (int t = 0; t <= EvaluationTimePointCount - 1; ++t)
                row(t == 0 ? StatisticsRelapseCriteria[c] : std::string(), c, t + 1, t);
            for (const TTimePointPair& p : EvaluationLongitudinalPairs) row(std::string(), c, p.Later, p.Earlier);
        }
    }

    static bool BothNamed(const TGroupPair& p) { return Named(p.First) && Named(p.Second); }

    void PairSection(const char* title, const TGroupPair* pairs, std::size_t count, bool lastWithoutSeparator)
    {
        Line(title);
        std::string header = "Kriterium $ EZ $ ";
        for (std::size_t i = 0; i < count; ++i)
            if (BothNamed(pairs[i]))
                header += StatisticsGroupCodes[pairs[i].First] + " vs. " + StatisticsGroupCodes[pairs[i].Second] + " $ ";
        Line(header + "Bemerkung");
        for (int c = 1; c <= EvaluationCriterionCount; ++c)
            for (int t = 0; t <= EvaluationTimePointCount; ++t) {
                std::string line = RowLabel(c, t);
                for (std::size_t i = 0; i < count; ++i) {
                    const TGroupPair& p = pairs[i];
                    if (!BothNamed(p)) continue;
                    line += SignificanceCell(F(p.First, c, t), N(p.First, c, t), F(p.Second, c, t), N(p.Second, c, t),
                                             TComparisonKind::Groups);
                    // Refers to the last entry of the pair array. If that pair is skipped for an
                    // unnamed group, the line keeps the separator of the pair before it.
                    if (!(lastWithoutSeparator && i + 1 == count)) line += " $ ";
                }
                Line(line);
            }
    }

    void CrossSectionalSection()
    {
        PairSection((std::string("Signifikanz Querschnittvergleiche") + SignificanceLegend).c_str(),
                    CrossSectionalPairs.data(), CrossSectionalPairs.size(), false);
    }

    void TreatmentControlSection()
    {
        PairSection((std::string("Signifikanz TG vs. KG") + SignificanceLegend).c_str(), TreatmentControlPairs.data(),
                    TreatmentControlPairs.size(), true);
    }
};

} // namespace

std::string SignificanceCell(double fulfilledP, int judgedP, double fulfilledQ, int judgedQ, TComparisonKind kind)
{
    // Fulfilled counts can be fractional and are rounded before the test: 25.4 and 24.6 of 50 both
    // become 25, which yields a blank cell.
    const auto a = static_cast<std::int32_t>(std::nearbyint(fulfilledP));
    const auto b = static_cast<std::int32_t>(std::nearbyint(fulfilledQ));
    const std::int32_t c = judgedP - a;
    const std::int32_t d = judgedQ - b;
    // Argument order is fulfilled P, fulfilled Q, then not fulfilled P, not fulfilled Q.
    const Single x = ChiSquare2x2(a, b, c, d);
    if (x == 0) return " ";
    int level = ChiSquareSignificanceLevel(1, x);
    // a + c and b + d are the judged totals again; an empty sample has no share, and the level
    // then stays unsigned.
    if (a + c > 0 && b + d > 0) {
        const double pP = static_cast<double>(a) / (a + c);
        const double pQ = static_cast<double>(b) / (b + d);
        // Shares of 30/50 for P and 10/50 for Q give -4 longitudinally, since the later share
        // fell, but 4 between groups, since the first group is higher. Level 0 has no sign.
        const bool negative = kind == TComparisonKind::Longitudinal ? pP > pQ : pP < pQ;
        if (negative) level = -level;
    }
    return FormatNumber(0, level);
}

std::string EvaluationReportText() { return TReport().Text(); }

bool WriteEvaluationReport()
{
    return WriteStatisticsDocument(StatisticsFileName("ZV_Evaluation", ".doc"), EvaluationReportText());
}
