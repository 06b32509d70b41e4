/*
 * Derives a record's computed values by running a fixed chain of steps on it, each reading what
 * the earlier ones left there. The heavier scoring goes through the hook table, where an empty
 * hook is skipped, and the requested end decides how far the chain runs. Beside the chain stand
 * table routines that fill cells from others: a follow-up questionnaire is copied into the regular
 * items and rated 1, and that same rating lets an answer pass into the corrected values. The
 * lookup of old KV-SAS cells stands alone and touches no record.
 */
#include "casedata/derive/recompute.h"

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/derive/completeness.h"
#include "casedata/derive/fact_check_stats.h"
#include "casedata/derive/scoring_hooks.h"
#include "casedata/model/interview_slots.h"
#include "casedata/derive/test_completion.h"

namespace {

constexpr int TopicF = 2, TopicB = 3, TopicG = 6, TopicY = 7, TopicKA = 8, TopicM = 13, TopicVF = 21, TopicN = 25;

// Old scale and item (0 = none) and the reversal of every new cell.
struct LegacyCell {
    std::int8_t scale;
    std::int8_t item;
    bool reversed;
};

// Row and column are the new scale and item minus 1, and the entry is the old place. {11, 1, true}
// in row 0, column 2 says that new scale 1, item 3 was old scale 11, item 1, reversed. No old
// place may occur twice, or the backward lookup would become ambiguous.
constexpr LegacyCell LegacySasMap[10][6] = {
    {{7, 8, false}, {1, 2, false}, {11, 1, true}, {1, 8, false}, {8, 6, false}, {8, 5, false}},
    {{2, 1, false}, {2, 2, false}, {2, 3, false}, {2, 4, false}, {2, 6, false}, {2, 7, false}},
    {{3, 1, false}, {3, 3, false}, {3, 4, false}, {3, 5, false}, {3, 6, false}, {3, 8, false}},
    {{4, 1, false}, {4, 3, false}, {4, 4, false}, {4, 5, false}, {4, 6, false}, {4, 8, false}},
    {{5, 1, false}, {5, 2, false}, {5, 3, false}, {5, 4, false}, {5, 5, false}, {5, 7, false}},
    {{6, 1, false}, {11, 2, false}, {6, 4, false}, {7, 4, false}, {6, 6, false}, {6, 8, false}},
    {{9, 3, true}, {9, 4, false}, {8, 3, false}, {8, 4, false}, {9, 8, false}, {9, 5, false}},
    {{10, 1, false}, {10, 2, false}, {10, 3, false}, {10, 5, false}, {10, 7, false}, {8, 2, false}},
    {{12, 1, false}, {12, 3, false}, {12, 4, false}, {12, 6, false}, {12, 7, false}, {12, 8, false}},
    {{13, 2, false}, {13, 3, false}, {13, 4, false}, {13, 6, false}, {13, 7, false}, {13, 8, false}},
};

// Answer, the first `supplements` supplements and rating 1 from one item to
// another.
void CarryItem(const TDerivedAnswerTables& r, int fromTopic, int fromItem, int toTopic, int toItem, int supplements)
{
    // An empty source overwrites too, so an earlier answer in the target does not survive.
    // Supplements above the given count keep what they held.
    r.Answers[toTopic][toItem] = r.Answers[fromTopic][fromItem];
    for (int k = 1; k <= supplements; ++k) r.Extras[toTopic][toItem][k] = r.Extras[fromTopic][fromItem][k];
    r.Ratings[toTopic][toItem] = 1;
}

// For any other delict, such as "o", the current answer comes back, so the caller's assignment
// changes nothing.
std::string OffenceAnswer(const std::string& delict, const std::string& current)
{
    if (delict == "n") return "23";
    if (delict == "g") return "45";
    if (delict == "s") return "678";
    return current;
}

} // namespace

void RecomputeInterviewScores(Befragung& record, TReadingEnd end)
{
    const ScoringHooks& scoring = ScoringServices();
    // False only for ItemValues, which then skips both the first interview and everything from the
    // test scores on.
    const bool scores = end != TReadingEnd::ItemValues;
    // 1. The prognosis step reads the first interview anyway; read before the
    // evaluation, it is the same for every step of the reading.
    if (scores && scoring.LoadFirstInterview && record.InterviewNumberText != "0") scoring.LoadFirstInterview(record);

    // 2. The answers the evaluation fills are filled before they are counted,
    // so that one run gives what every later run gives.
    if (scoring.CompleteDerivedAnswers) scoring.CompleteDerivedAnswers(record);
    // The flags tell the clearing which later steps will really run in this pass. With no test
    // scoring to come, the old test scores have to be cleared here, or they would stay in the
    // record.
    ClearRecordNumericDataForReading(record, {scoring.EvaluateAnamnesisItems != nullptr,
                                              scores && scoring.ScoreTests != nullptr});
    // Counted before the item evaluation, so that its hook already finds the fresh counts in the
    // record.
    ComputeRecordCompleteness(record);
    ComputeFactCheckStats(record);
    ComputeTestCompletionMeans(record);
    if (scoring.EvaluateAnamnesisItems) scoring.EvaluateAnamnesisItems(record);
    if (!scores) return;

    // 3. The hints of the help sought weigh the psychological problems that
    // the test scores and the prognosis give.
    if (scoring.ScoreTests) scoring.ScoreTests(record);
    if (scoring.EvaluatePrognosisScales) scoring.EvaluatePrognosisScales(record);
    // An empty hook counts as "nothing changed", so the prognosis is then not repeated.
    const bool helpSoughtChanged =
        scoring.EvaluateItemsWithProblemCount && scoring.EvaluateItemsWithProblemCount(record);
    if (end == TReadingEnd::ItemClasses) return;

    // 4. Where the weighing changed the classes, the prognosis reads them
    // again.
    if (helpSoughtChanged && scoring.EvaluatePrognosisScales) scoring.EvaluatePrognosisScales(record);
    if (scoring.CountAppointmentAttendance) scoring.CountAppointmentAttendance();
    if (scoring.BuildCaseSummaryTexts) scoring.BuildCaseSummaryTexts(record);
}

void DeriveDefaultAnswers(Befragung& r)
{
    // The braces bind references to the record's own tables, so the overload writes straight into
    // the record.
    DeriveDefaultAnswers(r.TherapyForm, r.Delict, {r.Answers, r.ExtraFields, r.FactRatings});
}

void DeriveDefaultAnswers(const std::string& therapyForm, const std::string& delict, const TDerivedAnswerTables& r)
{
    // Everything below overwrites regular items, so a record of another form must leave before the
    // first write.
    if (therapyForm != "n") return;
    auto& a = r.Answers;
    const std::string n02 = a[TopicN][2];

    a[TopicVF][16] = n02;
    r.Extras[TopicVF][16][1] = r.Extras[TopicN][2][1];

    if (n02 == "0") {
        a[TopicKA][1] = "0";
        // With code "0" item 2 is emptied and not kept, unlike in the cases that go through
        // OffenceAnswer.
        a[TopicKA][2].clear();
        a[TopicKA][4] = "0";
    } else if (n02 == "2") {
        // Only an explicit "0" gives "1"; an empty answer to item 3 gives "5" like any other.
        a[TopicKA][1] = a[TopicN][3] != "0" ? "5" : "1";
        a[TopicKA][2] = "23";
    } else if (n02 == "3") {
        // Here the first supplement of item 3 decides, not its answer, again with empty counting
        // as "5".
        a[TopicKA][1] = r.Extras[TopicN][3][1] != "0" ? "5" : "1";
        a[TopicKA][2] = OffenceAnswer(delict, a[TopicKA][2]);
    } else if (n02 == "4") {
        a[TopicKA][1] = "5";
        a[TopicKA][2] = OffenceAnswer(delict, a[TopicKA][2]);
        a[TopicKA][4] = "3";
    }
    // Also reached when no code matched: the three answers then stay as they were but are still
    // rated 1.
    for (int i : {1, 2, 4}) r.Ratings[TopicKA][i] = 1;

    CarryItem(r, TopicN, 4, TopicF, 18, 0);
    CarryItem(r, TopicN, 5, TopicB, 9, 2);
    // Items 6 to 12 of the questionnaire land on items 4 to 10, so i = 4 reads item 6.
    for (int i = 4; i <= 10; ++i) CarryItem(r, TopicN, i + 2, TopicF, i, 1);
    CarryItem(r, TopicN, 13, TopicG, 2, 0);
    CarryItem(r, TopicN, 14, TopicG, 3, 0);
    for (int i = 1; i <= 4; ++i) CarryItem(r, TopicN, i + 14, TopicY, i, 3);
    CarryItem(r, TopicN, 19, TopicM, 1, 2);
}

void TakeOverConsistentFact(std::int32_t t, std::int32_t i, const TItemTexts& answers, const TItemExtraTexts& extras,
                            const TFactRating& ratings, TItemTexts& factValues, TItemExtraTexts& factExtras)
{
    if (!FactCheckable[t][i] || ratings[t][i] != 1) return;
    factValues[t][i] = answers[t][i];
    // Empty supplements are copied as well, so older corrected ones do not remain beside the new
    // answer.
    for (int k = 1; k <= 8; ++k) factExtras[t][i][k] = extras[t][i][k];
}

void MapLegacySasCell(std::int32_t oldScale, std::int32_t oldItem, std::int32_t& newScale, std::int32_t& newItem,
                      bool& reversed)
{
    // Reset first, so that a cell without counterpart reports 0, 0 and false whatever the caller's
    // variables held.
    newScale = 0;
    newItem = 0;
    reversed = false;
    for (int s = 0; s < 10; ++s)
        for (int i = 0; i < 6; ++i) {
            const LegacyCell& c = LegacySasMap[s][i];
            if (c.scale == oldScale && c.item == oldItem) {
                // The scan runs on after a hit, which is harmless because an old place occurs
                // once. Old scale 9, item 3 is found at s = 6, i = 0 and becomes scale 7, item 1,
                // reversed.
                newScale = s + 1;
                newItem = i + 1;
                reversed = c.reversed;
            }
        }
}
