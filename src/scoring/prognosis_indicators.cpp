/*
 * Derives the indicators of all prognosis scales for one interview and has each scale evaluated.
 * Old results are blanked first, then the rule blocks write the indicators into the record, and
 * only then are counts, shares and classes formed from them. The start-value helpers give a block
 * a defined state before its rules run. Without the offender option, some scales are blanked again
 * at the end.
 */
#include "scoring/prognosis_indicators.h"

#include <algorithm>

#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"
#include "scoring/prognosis_evaluation.h"
#include "scoring/sexual_preference.h"

namespace zv::scoring {
namespace {

constexpr std::int32_t kLsi = 1, kCriminogenic = 3, kStatic = 4, kDrp = 8, kGoodLives = 9, kRbi = 10, kCport = 11;
constexpr std::int32_t kOffenderScales[] = {kLsi, kCriminogenic, kStatic, kDrp, kRbi, kCport};

// Limits the count to 0 to 60, the same upper limit as the evaluation uses; a count of 0 or less
// makes the start loops do nothing.
std::int32_t IndicatorCount(std::int32_t scale) { return std::clamp<std::int32_t>(PrognosisIndicatorCounts[scale], 0, 60); }

// A 0 counts as an answered, absent indicator and keeps completeness at 100. A missing start
// lowers completeness until a rule writes a value.
std::int32_t StartValue(std::int32_t scale) { return scale == kGoodLives ? MissingValue : 0; }

// Counts, classes, missing counts, rated count and completeness of both
// sides missing, the class words empty; shares and indicators stay.
void ResetResults(TPrognosisResults& p, std::int32_t k)
{
    p.PrognosisPresentSB[k] = p.PrognosisPresentFB[k] = MissingValue;
    p.PrognosisClassSB[k] = p.PrognosisClassFB[k] = MissingValue;
    p.PrognosisMissingSB[k] = p.PrognosisMissingFB[k] = MissingValue;
    p.PrognosisFlaggedCount[k] = MissingValue;
    p.PrognosisCompletenessSB[k] = p.PrognosisCompletenessFB[k] = MissingValue;
    p.PrognosisClassWordSB[k].clear();
    p.PrognosisClassWordFB[k].clear();
}

} // namespace

void StartIndicatorsSB(Befragung& record, std::int32_t scale)
{
    for (int i = 1; i <= IndicatorCount(scale); ++i) record.PrognosisResults.PrognosisIndicatorsSB[scale][i] = StartValue(scale);
}

void StartIndicatorsFB(Befragung& record, std::int32_t scale)
{
    TPrognosisResults& p = record.PrognosisResults;
    for (int i = 1; i <= IndicatorCount(scale); ++i) {
        p.PrognosisIndicatorsFB[scale][i] = StartValue(scale);
        // A flag of 0 does not remove scale 1 indicators from the count, as the evaluation drops
        // unrated ones only from scale 3 on.
        p.PrognosisIndicatorFlags[scale][i] = scale == kLsi ? 0 : 1;
    }
}

} // namespace zv::scoring

void DerivePrognosisIndicators(Befragung& record)
{
    using namespace zv::scoring;
    TPrognosisResults& p = record.PrognosisResults;
    // Needed before the evaluation, which keeps the old class and word when it skips a scale or
    // finds too much missing.
    for (std::int32_t k = 1; k <= 11; ++k) ResetResults(p, k);

    DeriveLsiIndicatorsSB(record);
    DeriveLsiIndicatorsFB(record);
    DeriveStaticIndicatorsSB(record);
    DeriveStaticIndicatorsFB(record);
    FillSexualPreferenceTable(record);
    DeriveRspIndicators(record);
    DeriveEsfIndicatorsSB(record);
    DeriveEsfIndicatorsFB(record);
    DeriveSihbIndicatorsSB(record);
    DeriveSihbIndicatorsFB(record);
    DeriveDrpIndicatorsSB(record);
    DeriveDrpIndicatorsFB(record);
    DeriveGoodLivesIndicatorsSB(record);
    DeriveGoodLivesIndicatorsFB(record);
    DeriveRbiIndicatorsSB(record);
    DeriveRbiIndicatorsFB(record);
    DeriveCportIndicatorsSB(record);
    DeriveCportIndicatorsFB(record);

    for (std::int32_t k = 1; k <= 11; ++k) EvaluatePrognosisScale(k, record);
    // Must follow the evaluation, which would otherwise fill these results again.
    if (!CriminalityOptionFlag)
        for (std::int32_t k : kOffenderScales) ResetResults(p, k);
}
