/*
 * Counts, topic by topic, how many applicable items and bounded supplements are answered, and
 * derives percentages for the topics, the whole interview, the client and the therapist. One
 * template does the counting for both a stored record and the open case; Sources and Results bind
 * it to the respective fields. The fact check runs in the middle of the count, through a callback
 * that delivers the numbers for its topic. The catalogue must be initialised beforehand, because
 * the item counts and supplement bounds are read from it.
 */
#include "casedata/derive/completeness.h"

#include <algorithm>
#include <cmath>

#include "casedata/catalogue/catalogue.h"
#include "casedata/derive/fact_check_stats.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/types.h"

namespace {

constexpr int TopicH = 1, TopicZ = 4, TopicKA = 8, TopicKV = 9, TopicKL = 10, TopicE = 16, TopicX = 27,
              TopicFC = 28;

struct Sources {
    const TItemTexts& answers;
    const TItemExtraTexts& extras;
    const std::string& interviewNumberText;
    const std::string& delict;
    const std::string& therapyForm;
};

struct Results {
    TTopicCounts& completeness;
    TTopicCounts& answered;
    TTopicCounts& applicable;
    std::int32_t& client;
    std::int32_t& therapist;
};

// True when item i of topic t must not count as applicable, judged from the answers given so far.
bool Skipped(const TItemTexts& a, int t, int i, int count)
{
    switch (t) {
    case TopicH:
        if ((a[1][1] == "3" || a[1][1] == "4") && i >= 17 && i <= 19) return true;
        return a[1][1] == "2" && (i == 17 || i == 18);
    case TopicZ:
        // Once the first item is answered, items 2 to 10 count only if they are filled in, so
        // blanks among them do not lower the percentage.
        return i >= 2 && i <= 10 && !a[TopicZ][1].empty() && a[TopicZ][i].empty();
    case TopicKA:
        // The first and the last item of the topic still count.
        return a[TopicKA][1] == "0" && i >= 2 && i <= count - 1;
    case TopicKL:
        return a[TopicKA][1] == "0";
    case TopicKV:
        // With "3" in item 8, items up to 11 count and those from 12 on are skipped.
        return !a[TopicKV][8].empty() && static_cast<long>(i) > 8L + ParseIntOrMissing(a[TopicKV][8]);
    case TopicE:
        // Two leading items plus six per unit of the first answer: "2" keeps items 1 to 14. An
        // empty first answer skips nothing.
        return !a[TopicE][1].empty() && static_cast<long>(i) > 2L + 6L * ParseIntOrMissing(a[TopicE][1]);
    case TopicX:
        return true;
    default:
        return false;
    }
}

std::int32_t TruncatedPercent(long n, long a) { return a == 0 ? 0 : static_cast<std::int32_t>(n * 100 / a); }

std::int32_t RoundedMean(long sum, long count)
{
    // nearbyint follows the current rounding mode, by default half to even, so 62.5 becomes 62.
    return count == 0 ? 0 : static_cast<std::int32_t>(std::nearbyint(static_cast<double>(sum) / count));
}

template <class FactCheck>
void Compute(const Sources& in, const Results& out, FactCheck runFactCheck)
{
    FillAll(out.completeness, 0);
    FillAll(out.answered, 0);
    FillAll(out.applicable, 0);
    out.client = out.therapist = 0;
    long totalApplicable = 0, totalAnswered = 0;
    for (int t = 1; t <= 30; ++t) {
        long a = 0, n = 0;
        const int count = std::min<std::int32_t>(TopicItemCounts[t], 60);
        for (int i = 1; i <= count; ++i) {
            if (Skipped(in.answers, t, i, count)) continue;
            ++a;
            if (!in.answers[t][i].empty()) ++n;
            for (int k = 1; k <= 8; ++k) {
                // A supplement counts if at least one of its bounds is set.
                if (IsMissing(ExtraMin[t][i][k]) && IsMissing(ExtraMax[t][i][k])) continue;
                ++a;
                if (!in.extras[t][i][k].empty()) ++n;
            }
        }
        // The callback replaces the item counts of this topic with the fact-check totals. It has
        // to run before the lines below store them and add them to the grand total.
        if (t == TopicFC) runFactCheck(n, a);
        out.applicable[t] = static_cast<std::int32_t>(a);
        out.answered[t] = static_cast<std::int32_t>(n);
        totalApplicable += a;
        totalAnswered += n;
        out.completeness[t] = TruncatedPercent(n, a);
    }
    out.applicable[0] = static_cast<std::int32_t>(totalApplicable);
    out.answered[0] = static_cast<std::int32_t>(totalAnswered);
    out.completeness[0] = TruncatedPercent(totalAnswered, totalApplicable);

    long clientSum = 0;
    for (int t : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 23, 26})
        clientSum += out.completeness[t];
    // The mean is taken over the 22 topic percentages listed above, so a short topic weighs as
    // much as a long one.
    out.client = RoundedMean(clientSum, 22);

    long therapistSum = 0, therapistCount = 0;
    const auto add = [&](int t) { therapistSum += out.completeness[t]; ++therapistCount; };
    // The divisor grows with each topic added. Topic 29 is added in every case, so it is at least
    // 1.
    if (in.interviewNumberText != "0") add(21);
    if (in.delict == "s" || in.delict.empty()) add(22);
    if (in.therapyForm == "z") add(24);
    if (in.therapyForm == "n") add(25);
    add(29);
    out.therapist = RoundedMean(therapistSum, therapistCount);
}

} // namespace

void ComputeRecordCompleteness(Befragung& r)
{
    Compute({r.Answers, r.ExtraFields, r.InterviewNumberText, r.Delict, r.TherapyForm},
            {r.TopicCompleteness, r.TopicAnswered, r.TopicApplicable, r.ClientCompleteness, r.TherapistCompleteness},
            [&](long& n, long& a) {
                ComputeFactCheckStats(r);
                n = r.FactCheckStats.FactCheckedCount[0];
                a = r.FactCheckStats.FactCheckableCount[0];
            });

    // Compute has already filled these statistics and the topic percentages used below, so this
    // block must stay after it.
    const TFactCheckStats& f = r.FactCheckStats;
    FillAll(r.TopicFactCheckedPercent, 0);
    for (int t = 0; t <= 25; ++t) {
        if (f.FactCheckableCount[t] > 0)
            r.TopicFactCheckedPercent[t] = RoundedMean(100L * f.FactCheckedCount[t], f.FactCheckableCount[t]);
        else if (t > 20)
            r.TopicFactCheckedPercent[t] = r.TopicCompleteness[t];
    }

    BuildCompletenessCaptions(r);
}

std::string WithCompleteness(const std::string& caption, std::int32_t percent)
{
    return caption + " (" + std::to_string(percent) + "%)";
}

void BuildCompletenessCaptions(const Befragung& r)
{
    // Cleared first, because the list below leaves out topics 27, 28 and 30.
    for (int t = 1; t <= 30; ++t) TopicCompletenessCaptions[t].clear();
    for (int t : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 23, 26, 21, 22, 24, 25, 29})
        TopicCompletenessCaptions[t] = WithCompleteness(TopicNames[t], r.TopicCompleteness[t]);
    TopicChoiceHeadingCaption = WithCompleteness("Ausgewählte Themen für die Anamnese", r.ClientCompleteness) + ":";
    TherapistViewHeadingCaption = WithCompleteness("Einschätzungen des Therapeuten", r.TherapistCompleteness) + ":";
}

void ComputeCurrentCompleteness()
{
    // Leaves the shared captions untouched; only the record variant rebuilds them.
    Compute({WorkingAnswers, WorkingExtraFields, CurrentInterviewNumberText, CurrentDelict, CurrentTherapyForm},
            {WorkingTopicCompleteness, WorkingTopicAnswered, WorkingTopicApplicable, WorkingClientCompleteness,
             WorkingTherapistCompleteness},
            [](long& n, long& a) {
                ComputeFactCheckStatsWorking();
                n = WorkingFactChecked[0];
                a = WorkingFactCheckable[0];
            });
}
