// Scoring of the situational tests: from an interview's test answer cube to
// its eight score arrays (TestScores, layout in casedata/model/test_score_layout.h).
//
// Per test: the tableau sums of every situation and scale, resource and
// deficit shares, resource-deficit quotients (RDQ), scale values, the
// summary row with answer level and differentiation, the ICD-11 domain row;
// then the strengths-weaknesses distribution (SSV: deviations from the
// test's own mean in whole standard deviations), floor and ceiling classes,
// the personality share, and for tests with enough situations their
// situation-boundness and the intercorrelations of the scales.  Last, the
// summary values of all tests are compared with each other.
//
// The result depends on nothing but the record (its cube and the STAXI
// values of anamnesis topic X), the test catalogue and the offender option.
#pragma once

#include <cstdint>
#include <span>

struct Befragung;

// Rewrites all eight TestScores arrays of the record.  Never fails and shows
// nothing: a cell that holds no answer code 0..3 counts as unanswered, and
// a value that cannot be formed stays 56789.
void ScoreTests(Befragung& record);

// Installs ScoreTests into the recompute pipeline of the case data.
void InstallTestScoring();

namespace zv::scoring {

// The SSV class of x against mean m and deviation sd: sign * (k - 1) for
// the smallest k in 1..99 with |x - m| < k * sd (sign -1 below the mean),
// 0 when there is none (sd 0 included).
std::int32_t SsvClassOf(double x, double m, double sd);
std::int32_t SsvClassOf(float x, float m, float sd);

// Mean and deviation (divisor n - 1) of the values; false with fewer than 2.
bool MeanAndDeviation(std::span<const double> values, double& mean, double& sd);

// round((x - m) * 100) / 100, halves to even.
double SsvDeviationOf(double x, double m);

} // namespace zv::scoring
