// The weighted therapy suggestions of one interview: deficits, marked
// resources, missing anamnesis, answers that look too positive, critical
// prognoses, differences between the client's and the therapist's view and,
// for later interviews, the trends since the first interview.  Each is a
// kind prefix ("D: ", "A: ", "R: ", "B: ", "P: ", "FS: !! ", "FS: ?? ",
// "T+: ", "T-: ") and its subject, with a weight 0..99.
#pragma once

#include <cstdint>
#include <string>

#include "casedata/model/bounded.h"

struct Befragung;

inline constexpr std::int32_t MaxTherapySuggestions = 200;

// Entry 0 of the texts holds the count n as text; entries 1..n the
// suggestions in the order they were found; the weights above n are 56789.
inline Bounded<std::string, 0, 200> TherapySuggestionTexts{};
inline Bounded<std::int32_t, 0, 200> TherapySuggestionWeights{};

// Method hints per test and situation or scale (no catalogue fills them; a
// match gives the empty hint).
inline Bounded<Bounded<std::string, 1, 20>, 1, 20> SituationMethodSuggestions{};
inline Bounded<Bounded<std::string, 1, 20>, 1, 20> ScaleMethodSuggestions{};

// Rebuilds the list from the record.  Returns whether the course of therapy
// entered the list (a later interview), which the plan panel shows in its
// check box.  For a later interview without stored comparisons it runs the
// comparison with the first interview through the case window's link first.
// The first 200 suggestions are kept; later ones are dropped.
bool BuildTherapySuggestions(Befragung& record);

// The number of suggestions in the list (entry 0 as a number, 0..200).
std::int32_t TherapySuggestionCount();

// The method hint for a suggestion text taken into the plan.
std::string MethodHintForSuggestion(const std::string& text);
