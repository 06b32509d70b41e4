// The response types of an item and the scalings of a multiple-choice item.
#pragma once

#include <cstdint>

inline constexpr std::int32_t ItemTypeSingleChoice = 1;     // "GE": the option digit
inline constexpr std::int32_t ItemTypeMultipleChoice = 2;   // "GM": the digits of all chosen options
inline constexpr std::int32_t ItemTypeNumber = 3;           // "DN": a number within OpenMin..OpenMax
inline constexpr std::int32_t ItemTypeOpen = 4;             // "OF": only the extra fields
inline constexpr std::int32_t ItemTypeChoiceNumber = 5;     // "GE x DN": option digit and a number

inline constexpr std::int32_t GmScalingCount = 1;     // "Anzahl"
inline constexpr std::int32_t GmScalingRankSum = 2;   // "Rangsumme"
inline constexpr std::int32_t GmScalingMaximum = 3;   // "Maximum"
inline constexpr std::int32_t GmScalingMean = 4;      // "Durchschnitt"
