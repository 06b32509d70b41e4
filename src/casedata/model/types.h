// Basic value types and the missing-value convention shared by every table.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "casedata/model/bounded.h"

using Word = std::uint16_t;   // 16-bit unsigned field (years, months, days)
using Byte = std::uint8_t;
using Single = float;         // single-precision field

// Marks an unanswered or missing value in every numeric width and, as the
// text "56789", in answer texts.  It is an ordinary number in comparisons;
// code that must skip it asks IsMissing.
inline constexpr std::int32_t MissingValue = 56789;
inline constexpr double MissingValueD = 56789.0;
inline constexpr const char* MissingValueText = "56789";

constexpr bool IsMissing(std::int32_t v) noexcept { return v == MissingValue; }
constexpr bool IsMissing(std::int64_t v) noexcept { return v == MissingValue; }
constexpr bool IsMissing(Word v) noexcept { return v == MissingValue; }
constexpr bool IsMissing(double v) noexcept { return v == MissingValueD; }
constexpr bool IsMissing(float v) noexcept { return v == static_cast<float>(MissingValue); }
inline bool IsMissingText(const std::string& s) { return s == MissingValueText; }

template <class A, class B>
constexpr bool AnyMissing(A a, B b) noexcept { return IsMissing(a) || IsMissing(b); }
