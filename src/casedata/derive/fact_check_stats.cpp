/*
 * Counts which fact-checkable items have been checked and with what result, per topic and in
 * total, and derives overall percentages, also split into criminality and other topics. The
 * recorded fact values first decide which items apply; the ratings of those items are then
 * tallied. The same computation serves a stored record and the working tables of the open case,
 * which differ only in the fields handed in.
 */
#include "casedata/derive/fact_check_stats.h"

#include <algorithm>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/types.h"

namespace {

constexpr int TopicH = 1, TopicKV = 9, TopicE = 16;

// The five tables share one type and are filled by position, so swapping two of them at a call
// would compile and mix up the results.
struct Counts {
    TTopicCounts* checkable;
    TTopicCounts* checked;
    TTopicCounts* consistent;
    TTopicCounts* inconsistent;
    TTopicCounts* withoutEvidence;
    std::int32_t* percent;
    std::int32_t* percentCriminality;
    std::int32_t* percentOther;
};

std::int32_t TruncatedPercent(long part, long whole)
{
    if (whole <= 0) return 0;
    return static_cast<std::int32_t>(100.0 * static_cast<double>(part) / static_cast<double>(whole));
}

// Which items apply, given the fact values that limit the question blocks.
void BuildApplicable(const TItemTexts& factValues, Bounded<Bounded<bool, 1, 60>, 1, 30>& applies)
{
    // Resets the whole table, which keeps the entries of the previous call.
    FillAll(applies, true);
    const std::string& h01 = factValues[TopicH][1];
    if (h01 == "3" || h01 == "4") applies[TopicH][17] = false;

    const std::string& kv08 = factValues[TopicKV][8];
    // An empty value counts as 0 and switches off items 9 to 19; "3" switches off 12 to 19.
    // Numbers outside 0 to 10 leave the block on.
    const std::int32_t n = kv08.empty() ? 0 : ParseIntOrMissing(kv08);
    if (n >= 0 && n <= 10)
        for (int i = n + 9; i <= 19; ++i) applies[TopicKV][i] = false;

    // These items start switched off and come back in blocks of six: 2 restores items 3 to 14, 5
    // restores 3 to 32, and more than 5 the whole range.
    for (int i = 3; i <= 33; ++i) applies[TopicE][i] = false;
    const std::string& e01 = factValues[TopicE][1];
    if (!e01.empty()) {
        const std::int32_t c = ParseIntOrMissing(e01);
        if (c >= 1 && c <= 5) {
            for (int i = 3; i <= 6 * c + 2; ++i) applies[TopicE][i] = true;
        } else if (c > 5 && !IsMissing(c)) {
            for (int i = 3; i <= 33; ++i) applies[TopicE][i] = true;
        }
    }
}

void Compute(const TItemTexts& factValues, const TFactRating& ratings, const Counts& out)
{
    // The item counts and FactCheckable come from the catalogue, so it has to be ready before the
    // loops.
    InitCatalogue();
    for (TTopicCounts* table : {out.checkable, out.checked, out.consistent, out.inconsistent, out.withoutEvidence})
        FillAll(*table, 0);
    *out.percent = *out.percentCriminality = *out.percentOther = 0;
    long crimCheckable = 0, crimChecked = 0, otherCheckable = 0, otherChecked = 0;

    static Bounded<Bounded<bool, 1, 60>, 1, 30> applies;
    BuildApplicable(factValues, applies);

    for (int t = 1; t <= 30; ++t) {
        const int count = std::min<std::int32_t>(TopicItemCounts[t], 60);
        const bool criminality = t >= 8 && t <= 12;
        for (int i = 1; i <= count; ++i) {
            if (!FactCheckable[t][i] || !applies[t][i]) continue;
            ++(*out.checkable)[0];
            ++(*out.checkable)[t];
            ++(criminality ? crimCheckable : otherCheckable);
            const std::int32_t r = ratings[t][i];
            // Any rating other than 0 counts as checked; 1, -1 and 2 are also tallied by result
            // below. Index 0 of each table holds the total over all topics.
            if (r != 0) {
                ++(*out.checked)[0];
                ++(*out.checked)[t];
                ++(criminality ? crimChecked : otherChecked);
            }
            if (r == 1) { ++(*out.consistent)[0]; ++(*out.consistent)[t]; }
            if (r == -1) { ++(*out.inconsistent)[0]; ++(*out.inconsistent)[t]; }
            if (r == 2) { ++(*out.withoutEvidence)[0]; ++(*out.withoutEvidence)[t]; }
        }
    }
    *out.percent = TruncatedPercent((*out.checked)[0], (*out.checkable)[0]);
    *out.percentCriminality = TruncatedPercent(crimChecked, crimCheckable);
    *out.percentOther = TruncatedPercent(otherChecked, otherCheckable);
}

} // namespace

void ComputeFactCheckStats(Befragung& record)
{
    TFactCheckStats& s = record.FactCheckStats;
    Compute(record.FactValues, record.FactRatings,
            {&s.FactCheckableCount, &s.FactCheckedCount, &s.FactConsistentCount, &s.FactInconsistentCount,
             &s.FactWithoutEvidenceCount, &s.FactCheckedPercent, &s.FactCheckedPercentCriminality,
             &s.FactCheckedPercentOther});
    // Only the record variant sets these captions, after Compute has written the percentages they
    // show.
    FactCheckCriminalityCaption =
        "Fehlercheck Kriminalität (" + std::to_string(s.FactCheckedPercentCriminality) + "%)";
    FactCheckAllCaption = "Fehlercheck insgesamt (" + std::to_string(s.FactCheckedPercent) + "%)";
}

void ComputeFactCheckStatsWorking()
{
    // Writes to the working globals and leaves the captions as they are.
    Compute(WorkingFactValues, WorkingFactRatings,
            {&WorkingFactCheckable, &WorkingFactChecked, &WorkingFactConsistent, &WorkingFactInconsistent,
             &WorkingFactWithoutEvidence, &WorkingFactCheckedPercent, &WorkingFactCheckedPercentCriminality,
             &WorkingFactCheckedPercentOther});
}
