// The differences and effect sizes run: every interview file of the working
// folder read whole, sorted into the statistics groups 1 to 22 and one
// evaluation time point (EZ 0 to 8), and per group and time point the
// count, mean and standard deviation of every element of the statistics
// record (StatCounts, StatMeans, StatDeviations); then the comparisons of
// the effect documents (effect_reports.h).
//
// The first walk reads, scores and compares each file once and keeps the
// interview's record; the second walk (the deviations) replays the kept
// records.  Both add only the present elements of a record.
#pragma once

#include <array>
#include <cstdint>

struct Befragung;

// The groups 1..22 of an interview read into its slot of Interviews (bit g
// for group g).  Group 1 takes an interview when the client's first
// interview (slot 0) names an offence (its delict is not "n"); the treatment
// side's sex and age groups and the control side's age groups read the
// first interview too.  Without it in the folder slot 0 is empty: no delict
// (group 1), no sex (no sex group of the treatment side) and the age 0 (the
// groups under 22).
std::uint32_t EffectGroupsOf(const Befragung& interview);

// The comparisons within a group between a later and an earlier time point.
struct TLongitudinalComparison {
    const char* Title;
    int Later;
    int Earlier;
};
inline constexpr std::array<TLongitudinalComparison, 13> LongitudinalComparisons = {{
    {"Nachbefragungen stationär vs. Beginn stationär", 1, 0},
    {"Ende stationär vs. Beginn stationär", 2, 0},
    {"Katamnese 1 vs. Ende stationär", 6, 2},
    {"Katamnese 2 vs. Ende stationär", 7, 2},
    {"Katamnese 3 vs. Ende stationär", 8, 2},
    {"Beginn ambulant vs. Beginn stationär", 3, 0},
    {"Nachbefragungen ambulant vs. Beginn ambulant", 4, 3},
    {"Ende ambulant vs. Beginn stationär", 5, 0},
    {"Ende ambulant vs. Ende stationär", 5, 2},
    {"Ende ambulant vs. Beginn ambulant", 5, 3},
    {"Katamnese 1 vs. Ende ambulant", 6, 5},
    {"Katamnese 2 vs. Ende ambulant", 7, 5},
    {"Katamnese 3 vs. Ende ambulant", 8, 5},
}};

// The run over fileCount counted files.  With paired matching only the
// clients of the pairing list (stored, or made anew) take part.  False when
// a new pairing could not be saved (its message shown; the tables stay
// cleared).
bool RunEffectStatistics(std::int32_t fileCount);
