// The comparisons of the evaluation and the effect-size documents: pairs of
// evaluation time points and pairs of statistics groups, as data.
#pragma once

#include <array>

struct TGroupPair {
    int First, Second;
};

// Later time point against earlier one, after the eight consecutive pairs.
struct TTimePointPair {
    int Later, Earlier;
};

inline constexpr std::array<TTimePointPair, 9> EvaluationLongitudinalPairs = {{
    {2, 0}, {3, 0}, {5, 0}, {6, 2}, {7, 2}, {8, 2}, {5, 3}, {7, 5}, {8, 5},
}};

// Subgroups against each other, first group first.
inline constexpr std::array<TGroupPair, 20> CrossSectionalPairs = {{
    {3, 4},   {5, 6},   {7, 8},   {7, 9},   {8, 9},   {10, 11}, {10, 12}, {10, 13}, {10, 14}, {11, 12},
    {11, 13}, {11, 14}, {12, 13}, {12, 14}, {13, 14}, {16, 17}, {18, 19}, {20, 21}, {20, 22}, {21, 22},
}};

// Each treatment group 2..9 against its control group g + 13.
inline constexpr std::array<TGroupPair, 8> TreatmentControlPairs = {{
    {2, 15}, {3, 16}, {4, 17}, {5, 18}, {6, 19}, {7, 20}, {8, 21}, {9, 22},
}};
