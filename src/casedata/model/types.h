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

// Table types of the shared state.  Index ranges are part of the types:
// topics 1..30 (0 = the whole anamnesis or a summary), items 1..60 (0 = a
// topic's summary row), supplements 1..8, value components 0..8, tests,
// situations, scales and test items 1..20, prognosis scales 1..11.
using TTopicTexts = Bounded<std::string, 1, 30>;
using TItemTexts = Bounded<Bounded<std::string, 1, 60>, 1, 30>;                          // [topic][item]
using TItemExtraTexts = Bounded<Bounded<Bounded<std::string, 1, 8>, 1, 60>, 1, 30>;      // [topic][item][supplement]
using TFactRating = Bounded<Bounded<std::int32_t, 1, 60>, 1, 30>;                      // 0, 1, -1, 2
using TTestAnswerCube =
    Bounded<Bounded<Bounded<Bounded<std::int32_t, 1, 20>, 1, 20>, 1, 20>, 1, 20>;          // [test][situation][scale][item]
using TTopicCounts = Bounded<std::int32_t, 0, 30>;                                       // [topic], 0 = all
using TItemValueTable = Bounded<Bounded<Bounded<double, 0, 8>, 0, 60>, 0, 30>;           // [topic][item][component]
using TItemClassTable = Bounded<Bounded<Bounded<std::int32_t, 0, 8>, 0, 60>, 0, 30>;
using TItemValueTableFrom1 = Bounded<Bounded<Bounded<double, 0, 8>, 1, 60>, 1, 30>;
using TItemHintTable = Bounded<Bounded<std::string, 1, 60>, 1, 30>;
using TTestScoreArray = Bounded<Bounded<Bounded<double, 0, 20>, 0, 20>, 1, 20>;          // [test][row][column]
using TSynopsisValues = Bounded<Bounded<double, 1, 30>, 1, 20>;                           // [row][column]
using TSynopsisTexts = Bounded<Bounded<std::string, 1, 30>, 1, 20>;
using TSynopsisIntTable = Bounded<Bounded<std::int32_t, 1, 30>, 1, 20>;
using TSynopsisByteTable = Bounded<Bounded<Byte, 0, 30>, 1, 20>;
using TSynopsisCodeTable = Bounded<Bounded<std::int32_t, 0, 30>, 0, 20>;
using TPerScaleInt = Bounded<std::int32_t, 1, 11>;                                        // [prognosis scale]
using TPerScaleDouble = Bounded<double, 1, 11>;
using TPerScaleText = Bounded<std::string, 1, 11>;
using TPerIndicatorInt = Bounded<Bounded<std::int32_t, 0, 60>, 1, 11>;                   // [scale][indicator]
using TPerIndicatorInt1 = Bounded<Bounded<std::int32_t, 1, 60>, 1, 11>;
using TPerIndicatorByte = Bounded<Bounded<Byte, 1, 60>, 1, 11>;
using TTherapyPlan = Bounded<Bounded<std::string, 0, 200>, 1, 6>;                        // [column][row]
using TPlanNumbers = Bounded<std::int32_t, 0, 200>;
using TAppointmentProtocolTable = Bounded<Bounded<std::string, 0, 1000>, 0, 43>;         // [column][entry]
using TReportCounters = Bounded<std::int32_t, 0, 5>;

// Codes of a test cell: 0..3 the four answer steps, 8 excluded, 9 open.
inline constexpr std::int32_t OpenTestCell = 9;
inline constexpr std::int32_t ExcludedTestCell = 8;

inline bool IsAnsweredTestCell(std::int32_t code) { return code >= 0 && code <= 3; }
