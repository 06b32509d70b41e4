/*
 * Resolves item keys to catalogue positions and gives the indicator rules one side's answers, fact
 * values and test scores at those positions. Keys are resolved first, which needs the catalogue's
 * topic codes in place, and the resulting references then go to the queries of a side. The three
 * free functions at the end serve the therapist view and write nothing but the record's prognosis
 * results.
 */
#include "scoring/prognosis_rules.h"

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/helpers.h"
#include "casedata/model/test_score_layout.h"

namespace zv::scoring {

ItemRef ItemKey(std::string_view key)
{
    if (key.size() < 3) return {};
    // The split is from the end, since topic codes differ in length: "H01" gives "H" and 1,
    // "MSI05" gives "MSI" and 5.
    const std::string_view code = key.substr(0, key.size() - 2);
    const std::string_view digits = key.substr(key.size() - 2);
    if (digits[0] < '0' || digits[0] > '9' || digits[1] < '0' || digits[1] > '9') return {};
    const int item = (digits[0] - '0') * 10 + (digits[1] - '0');
    if (item < 1 || item > 60) return {};
    for (int t = 1; t <= 30; ++t)
        if (TopicCodes[t] == code) return {t, item};
    return {};
}

// A key that names no item (topic 0) has no answer text.
bool RuleSide::a(ItemRef item, char option) const
{
    if (item.topic < 1) return false;
    return AnswerHasOption((fb_ ? r_.FactValues : r_.Answers)[item.topic][item.item], option);
}

bool RuleSide::fa(ItemRef item, char option) const
{
    if (item.topic < 1) return false;
    return AnswerHasOption((fb_ ? first_.FactValues : first_.Answers)[item.topic][item.item], option);
}

double RuleSide::S0(int test, int row, int col) const { return r_.TestScores[TestTableau][test][row][col]; }
double RuleSide::S3(int test, int row, int col) const { return r_.TestScores[TestSsvClass][test][row][col]; }

void FbFromSb(Befragung& record, int k, int j)
{
    TPrognosisResults& p = record.PrognosisResults;
    p.PrognosisIndicatorsFB[k][j] = p.PrognosisIndicatorsSB[k][j];
    p.PrognosisIndicatorFlags[k][j] = 0;
}

void FbCopy(Befragung& record, int k, int j) { FbFromSb(record, k, j); }

void FbFlagZero(Befragung& record, int k, int j) { record.PrognosisResults.PrognosisIndicatorFlags[k][j] = 0; }

} // namespace zv::scoring
