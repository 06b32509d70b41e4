// The rows and figures of the planner's risk-load list.
//
// Per case the latest interview gives three measures, each from the client's
// self report (SB) and the therapist's view (FB): the classes of the risk
// scales RBI (prognosis scale 10) and DRP (scale 8), and "Subj", the number
// of the three subjective RBI indicators 13..15 that are set.  KB combines
// the two sides: the larger, or the one that is present.  Missing values are
// 56789 and leave their cells empty.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TPrognosisResults;

inline constexpr std::int32_t RbiScale = 10;
inline constexpr std::int32_t DrpScale = 8;
inline constexpr std::int32_t RiskLoadColumnCount = 17;
inline constexpr std::int32_t RiskLoadFigureRows = 10;   // the empty row and the nine figure rows

struct TRiskSides {
    std::int32_t Sb;
    std::int32_t Fb;
};

// The larger of SB and FB, or the one that is present; missing when both are.
std::int32_t CombinedRiskValue(TRiskSides sides);

// The three measures of one interview's prognosis results, [0] RBI, [1] DRP,
// [2] Subj.  RBI's classes go into RiskLoadSB[0] and RiskLoadFB[0].
std::array<TRiskSides, 3> RiskLoadMeasures(const TPrognosisResults& results);

// The 17 cells of a case's row: key, client, "beendet", the nine values,
// the subjective assessment and the four offence-history lists (the RBI
// indicators of each group copied into RiskLoadSB and RiskLoadFB).
std::vector<std::string> RiskLoadCaseCells(const std::string& key, const std::string& client, bool terminated,
                                           const TPrognosisResults& results);

// The figures over the cases with a row, per measure.
struct TRiskMeasureFigures {
    std::int32_t CountSb = 0, CountFb = 0, CountKb = 0;
    std::int64_t SumSb = 0, SumFb = 0, SumKb = 0;
    std::int32_t Acute = 0, High = 0;
    std::int32_t Equal = 0, Greater = 0, Less = 0;   // SB = FB, SB > FB, SB < FB where both are present
};

class TRiskLoadFigures {
public:
    void Add(const std::array<TRiskSides, 3>& measures);
    const TRiskMeasureFigures& Measure(int m) const { return figures.at(static_cast<std::size_t>(m)); }
    // Rows N + 1 .. N + 10 of the grid, 17 cells each: an empty row, then
    // "Kennwerte:" and the nine figure rows.
    std::vector<std::vector<std::string>> Rows() const;

private:
    std::array<TRiskMeasureFigures, 3> figures{};
};
