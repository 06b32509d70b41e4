// The catalogue of the eleven prognosis scales and the label tables of the
// evaluation (method suggestions, ICD-11 domains, score types and sources,
// trends, sexual orientation, offence history).  InitTestCatalogue
// (test_catalogue.h) restores them together with the test catalogue.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "casedata/model/bounded.h"

struct TTestCatalogue;

using TPrognosisTexts = Bounded<std::string, 1, 11>;                                // [scale]
using TPrognosisIndicatorTexts = Bounded<Bounded<std::string, 1, 60>, 1, 11>;       // [scale][indicator]

// Scale 10 is the risk-load index (RBI), scale 8 the dynamic relapse
// predictors (DRP).  A scale's result is the share of present indicators
// among its PrognosisIndicatorCounts indicators.
struct TPrognosisScaleCatalogue {
    TPrognosisTexts Names{};
    TPrognosisTexts AltNames{};                 // used in reports and statistics
    TPrognosisTexts Codes{};                    // grids and export keys
    Bounded<std::int32_t, 1, 11> IndicatorCounts{};
    TPrognosisIndicatorTexts IndicatorLabels{}; // empty above the count
    TPrognosisTexts InterventionSuggestions{};  // method hints of the therapy plan

    friend bool operator==(const TPrognosisScaleCatalogue&, const TPrognosisScaleCatalogue&) = default;
};

struct TEvaluationLabels {
    Bounded<std::string, 1, 9> Icd11DomainCodes{};
    Bounded<std::string, 1, 9> Icd11DomainLabels{};
    Bounded<Bounded<std::string, 0, 20>, 1, 3> TestScoreTypeLabels{};
    Bounded<std::string, 1, 5> ScoreSourceCodes{};     // padded with blanks to six characters
    Bounded<std::string, 1, 5> ScoreSourceNames{};
    Bounded<std::string, 1, 3> TrendLegend{};
    Bounded<std::string, 1, 11> TrendWords{};          // trend code -5..+5 at code + 6
    Bounded<std::string, 1, 18> SexualOrientationLabels{};
    Bounded<std::string, 1, 5> OffenceHistoryLabels{};
    Bounded<std::string, 1, 30> TopicMethodSuggestions{}; // [anamnesis topic]

    friend bool operator==(const TEvaluationLabels&, const TEvaluationLabels&) = default;
};

extern TPrognosisScaleCatalogue& PrognosisScaleCatalogue;
extern TEvaluationLabels& EvaluationLabels;

extern TPrognosisTexts& PrognosisScaleNames;
extern TPrognosisTexts& PrognosisScaleAltNames;
extern TPrognosisTexts& PrognosisScaleCodes;
extern Bounded<std::int32_t, 1, 11>& PrognosisIndicatorCounts;
extern TPrognosisIndicatorTexts& PrognosisIndicatorLabels;
extern TPrognosisTexts& ScaleInterventionSuggestions;

extern Bounded<std::string, 1, 9>& Icd11DomainCodes;
extern Bounded<std::string, 1, 9>& Icd11DomainLabels;
extern Bounded<Bounded<std::string, 0, 20>, 1, 3>& TestScoreTypeLabels;
extern Bounded<std::string, 1, 5>& ScoreSourceCodes;
extern Bounded<std::string, 1, 5>& ScoreSourceNames;
extern Bounded<std::string, 1, 3>& TrendLegend;
extern Bounded<std::string, 1, 11>& TrendWords;
extern Bounded<std::string, 1, 18>& SexualOrientationLabels;
extern Bounded<std::string, 1, 5>& OffenceHistoryLabels;
extern Bounded<std::string, 1, 30>& TopicMethodSuggestions;

// The word of a trend code -5..+5; empty for any other code.
const std::string& TrendWord(std::int32_t code);
// The short symbol of a trend class -5..+5 for grids and documents; empty
// for any other value (fractions and the missing value included).
const std::string& TrendSymbol(double trendClass);

namespace zv::detail {
// The German base state of both tables, built once.
const TPrognosisScaleCatalogue& BasePrognosisScales();
const TEvaluationLabels& BaseEvaluationLabels();
// Fills the fixed part of both tables; the test catalogue must be built
// already (scale names, titles).  Used once for the built image.
void BuildPrognosisTables(TPrognosisScaleCatalogue& scales, TEvaluationLabels& labels,
                          const TTestCatalogue& tests);
// Copies the labels that come from the anamnesis catalogue in its current
// state (indicators of scales 6, 7 and 8, the name of the MSI topic).
void CopyLabelsFromItemCatalogue(TPrognosisScaleCatalogue& scales, TEvaluationLabels& labels);
// The item-catalogue texts that CopyLabelsFromItemCatalogue takes, in a
// fixed order (a text that names no item is an empty text).
void CollectLentLabels(std::vector<const std::string*>& texts);
} // namespace zv::detail
