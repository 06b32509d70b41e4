// Small classifiers the anamnesis evaluation stores as item components: the
// offence class of an offence list and the substance-use category.
#pragma once

#include <cstdint>
#include <string>

struct Befragung;

// Offence class 0..7 of the option digits an offence list holds (higher is
// more severe); MissingValue for an empty answer or a single blank.
std::int32_t ClassifyAnswerCodes(const std::string& answer);

// Substance-use category: 1 "Genußmittel" (S04, S05), 2 medication (S06),
// 4 alcohol (S01..S03), 8 illegal drugs (S07), summed for the items whose
// yearly amount lies above the second deficit cut-off; MissingValue when S07
// has no value.  SB reads the self-report values, FB the therapist's.
std::int32_t SubstanceUseClassSB(const Befragung& record);
std::int32_t SubstanceUseClassFB(const Befragung& record);

// The same from the classes of S01..S07 on the working tables, each item
// evaluated again; MissingValue when more than two of the seven have no
// self-report class.  FB marks by the fact classes.
std::int32_t WorkingSubstanceUseClassSB();
std::int32_t WorkingSubstanceUseClassFB();

// The larger of the two stored substance-use categories (S08 component 2,
// self-report and therapist), each truncated to a whole number; MissingValue
// when neither is stored.  The working form reads the working tables.
std::int32_t SubstanceProblemRating(const Befragung& record);
std::int32_t WorkingSubstanceProblemRating();

// The substance-use category in words ("k.A." for MissingValue, the empty
// text outside 0..15).
std::string SubstanceWords(std::int32_t bits);
