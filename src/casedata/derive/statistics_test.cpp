// Completeness, fact-check statistics and test completion of an interview.
#include "casedata/derive/completeness.h"
#include "casedata/derive/fact_check_stats.h"
#include "casedata/derive/test_completion.h"

#include "casedata/casefile/casefile_test_fixture.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"

namespace statistics_test {

constexpr int H = 1, Z = 4, KA = 8, KV = 9, KL = 10, E = 16, FC = 28;

using Statistics = CaseFileTest;

// Gives the first `count` cells of one situation the code, item by item within each scale. It only
// adds: cells filled earlier stay, and a count above the size of the situation simply fills it.
void AnswerCells(Befragung& r, int test, int situation, int count, int code = 1)
{
    int n = 0;
    // n counts every cell passed, filled or not, so the limit runs across the scales and does not
    // start again with each one.
    for (int c = 1; c <= TestScaleCounts[test]; ++c)
        for (int i = 1; i <= TestItemCounts[test]; ++i)
            if (n++ < count) r.TestAnswers[test][situation][c][i] = code;
}

TEST_F(Statistics, TestCompletionTruncatesAndCountsOnlyAnswerCodes)
{
    Befragung& r = Interviews[1];
    r.InterviewNumberText = "0";
    EXPECT_EQ(TestCompletionPercent(8, r), 0);
    AnswerCells(r, 8, 1, 8);            // 8 of 12 cells
    // 8 * 100 / 12 = 66.67, cut to 66 and not rounded to 67.
    EXPECT_EQ(TestCompletionPercent(8, r), 66);
    r.TestAnswers[8][1][3][1] = 8;
    r.TestAnswers[8][1][3][2] = 7;      // neither answered
    // Had one of the two codes counted as an answer, 9 of 12 cells would give 75.
    EXPECT_EQ(TestCompletionPercent(8, r), 66);
    EXPECT_TRUE(RecordHasTestAnswers(8, r));
    EXPECT_FALSE(RecordHasTestAnswers(9, r));
    EXPECT_FALSE(RecordHasTestAnswers(16, r));
    EXPECT_EQ(TestCompletionPercent(20, r), 0);
}

TEST_F(Statistics, OneKvSasSituationCompletesALaterInterview)
{
    Befragung& r = Interviews[1];
    // Fills one of the two situations, 60 of 120 cells, so the plain share is 50 in every case
    // below.
    AnswerCells(r, 4, 1, 60);
    const struct {
        const char* number;
        const char* form;
        int percent;
    } cases[] = {{"0", "e", 50}, {"2", "z", 50}, {"2", "e", 100}};
    // Only number and form change. The first interview and form "z" keep the 50; any other later
    // interview is lifted to 100.
    for (const auto& c : cases) {
        r.InterviewNumberText = c.number;
        r.TherapyForm = c.form;
        EXPECT_EQ(TestCompletionPercent(4, r), c.percent) << c.number << c.form;
    }
    // Needed because AnswerCells never removes anything; the 60 cells from above would otherwise
    // still count.
    ResetRecordAnswers(4, r);
    AnswerCells(r, 4, 1, 58);           // 58 of 120 cells: 48 %
    // Number "2" and form "e" are still set from the last case, so the lift could apply, but 48
    // lies below its limit of 49.
    EXPECT_EQ(TestCompletionPercent(4, r), 48);
}

TEST_F(Statistics, CompletionCaptionsNameEachTest)
{
    Befragung& r = Interviews[1];
    r.InterviewNumberText = "0";
    AnswerCells(r, 7, 1, 7);
    ShowTestCompletionLabels(r);
    // A control missing from the list yields "?", which fails the comparison instead of passing
    // unnoticed.
    const auto caption = [](const char* control) {
        for (const auto& c : TestCompletionCaptions)
            if (std::string(c.Control) == control) return c.Text;
        return std::string("?");
    };
    EXPECT_EQ(caption("PSY"), "Psychische Stabilität (Selbstbild) (50%)");
    EXPECT_EQ(caption("KV_S"), "Konfliktverhalten im Alltag (0%)");
    // With no delict set, 12 of the tests 1 to 14 enter the mean: 50 / 12 = 4.2, so 4.
    EXPECT_EQ(caption("L_all"), "Bearbeitete Tests und Checklisten (4%):");
    EXPECT_EQ(caption("L_Therapeutensicht2"), "Fremdbilder - Tests und Checks (0%):");
}

TEST_F(Statistics, TheMeansFollowTheOffenceGroup)
{
    Befragung& r = Interviews[1];
    r.InterviewNumberText = "0";
    AnswerCells(r, 1, 1, 6 * 17 * 4);   // situation 1 of 6: 16 %
    // The inner call fills one situation at a time, so all six are needed to bring test 1 to 100.
    for (int s = 1; s <= 6; ++s) AnswerCells(r, 1, s, 68);
    AnswerCells(r, 2, 1, 68);
    AnswerCells(r, 14, 1, 14);
    r.Delict = "g";
    ComputeTestCompletionMeans(r);
    EXPECT_EQ(r.TestCompletionMean, 17);      // (100 + 100) / 12 = 16.7
    EXPECT_EQ(r.SelfRatingCompleteness, 11);  // 100 / 9
    EXPECT_EQ(r.OtherRatingCompleteness, 50); // (100 + 0) / 2
    r.Delict = "s";
    ComputeTestCompletionMeans(r);
    EXPECT_EQ(r.TestCompletionMean, 15);      // KV-Kind, KV-SAS (S) and (F) in, KV-S out: 200 / 13
    // Test 1 drops out while 2 and 4 come in, which leaves ten self ratings: 100 / 10.
    EXPECT_EQ(r.SelfRatingCompleteness, 10);
    // Test 12 now counts beside 13 and 14: 100 / 3 = 33.3.
    EXPECT_EQ(r.OtherRatingCompleteness, 33);
    r.Delict = "n";
    ComputeTestCompletionMeans(r);
    // Eight tests remain, none of them answered; the full tests 1 and 2 must not show through.
    EXPECT_EQ(r.SelfRatingCompleteness, 0);   // KV-S and KV-Kind both out
}

TEST_F(Statistics, FactCheckCountsApplicableItemsOnly)
{
    Befragung& r = Interviews[1];
    ComputeFactCheckStats(r);
    // A reference, so the later runs on the same record are seen through it without fetching it
    // again.
    const TFactCheckStats& f = r.FactCheckStats;
    const int all = f.FactCheckableCount[0];
    EXPECT_GT(all, 0);
    EXPECT_EQ(f.FactCheckedCount[0], 0);
    EXPECT_EQ(f.FactCheckableCount[KV], 8);          // empty KV08: KV09..KV19 do not apply
    // The catalogue flags are added up instead of a fixed number, so the expectation follows the
    // catalogue. With E item 1 empty just these five items can apply.
    EXPECT_EQ(f.FactCheckableCount[E], FactCheckable[E][1] + FactCheckable[E][44] + FactCheckable[E][47] +
                                           FactCheckable[E][48] + FactCheckable[E][49]);

    // Corrected values, not answers, decide here which items apply. This one brings three more KV
    // items in, from 8 to 11, and the next adds twelve to E.
    r.FactValues[KV][8] = "3";
    r.FactValues[E][1] = "2";
    r.FactValues[H][1] = "3";
    r.FactRatings[H][17] = 1;                        // does not apply: ignored
    r.FactRatings[KA][1] = 1;
    // The ratings -1 and 2 are each counted under a kind of their own, beside the consistent 1.
    r.FactRatings[KA][2] = -1;
    r.FactRatings[KA][3] = 2;
    r.FactRatings[13][3] = 5;                        // checked, no kind
    ComputeFactCheckStats(r);
    EXPECT_EQ(f.FactCheckableCount[KV], 11);
    EXPECT_EQ(f.FactCheckableCount[E] - (FactCheckable[E][1] + FactCheckable[E][44] + FactCheckable[E][47] +
                                          FactCheckable[E][48] + FactCheckable[E][49]),
              12);
    // Three ratings in KA and the one in topic 13; the rating of H item 17 is left out although it
    // is set.
    EXPECT_EQ(f.FactCheckedCount[0], 4);
    EXPECT_EQ(f.FactConsistentCount[0], 1);
    EXPECT_EQ(f.FactInconsistentCount[KA], 1);
    EXPECT_EQ(f.FactWithoutEvidenceCount[KA], 1);
    EXPECT_EQ(f.FactCheckedCount[H], 0);
    const int criminality = f.FactCheckableCount[8] + f.FactCheckableCount[9] + f.FactCheckableCount[10] +
                            f.FactCheckableCount[11] + f.FactCheckableCount[12];
    // Three of the four checked items lie in topics 8 to 12: 3 * 100 divided by the applicable
    // ones there, cut to a whole number.
    EXPECT_EQ(f.FactCheckedPercentCriminality, 300 / criminality);
    // One checked item is left for the other topics, the one rated 5.
    EXPECT_EQ(f.FactCheckedPercentOther, 100 / (f.FactCheckableCount[0] - criminality));
    EXPECT_EQ(FactCheckAllCaption, "Fehlercheck insgesamt (" + std::to_string(f.FactCheckedPercent) + "%)");

    // The working variant counts the working tables.
    WorkingFactRatings[KA][1] = 1;
    ComputeFactCheckStatsWorking();
    // The four ratings in the record must not leak into this count, which sees only the one
    // working rating.
    EXPECT_EQ(WorkingFactChecked[0], 1);
    // Eight and not eleven, since the "3" was put into the record's values and not into the
    // working ones.
    EXPECT_EQ(WorkingFactCheckable[KV], 8);
}

TEST_F(Statistics, CompletenessSkipsItemsThatCannotApply)
{
    Befragung& r = Interviews[1];
    r.InterviewNumberText = "0";
    r.Delict = "g";
    ComputeRecordCompleteness(r);
    EXPECT_EQ(r.TopicCompleteness[0], 0);
    EXPECT_EQ(r.TopicApplicable[27], 0);
    // A topic without applicable items has to give 0 and not divide by zero.
    EXPECT_EQ(r.TopicCompleteness[27], 0);
    const int applicableKL = r.TopicApplicable[KL];
    EXPECT_GT(applicableKL, 0);

    r.Answers[KA][1] = "0";
    ComputeRecordCompleteness(r);
    // The answer "0" to KA item 1 takes the whole of topic KL out, not just single items.
    EXPECT_EQ(r.TopicApplicable[KL], 0);
    r.Answers[KA][3] = "1";   // skipped like items 2..7: not counted
    ComputeRecordCompleteness(r);
    EXPECT_EQ(r.TopicAnswered[KA], 1);
    r.Answers[KA][3].clear();

    // Z01 answered: unanswered items 2..10 drop out.
    r.Answers[Z][1] = "1";
    r.Answers[Z][2] = "1";
    ComputeRecordCompleteness(r);
    // Taken while items 1 and 2 are both answered. Item 2 therefore still counts, and the
    // difference to the empty topic below comes from items 3 to 10 alone.
    const int zApplicable = r.TopicApplicable[Z];
    r.Answers[Z][1].clear();
    r.Answers[Z][2].clear();
    ComputeRecordCompleteness(r);
    int skipped = 0;   // items 3..10 with their bounded supplements
    for (int i = 3; i <= 10; ++i) {
        ++skipped;
        // A supplement counts as applicable once the catalogue gives it a lower or an upper bound;
        // one without either adds nothing.
        for (int k = 1; k <= 8; ++k)
            if (!IsMissing(ExtraMin[Z][i][k]) || !IsMissing(ExtraMax[Z][i][k])) ++skipped;
    }
    EXPECT_EQ(r.TopicApplicable[Z] - zApplicable, skipped);

    // Topic 28 measures the fact check.
    r.FactRatings[KA][1] = 1;
    ComputeRecordCompleteness(r);
    EXPECT_EQ(r.TopicAnswered[FC], 1);
    EXPECT_EQ(r.TopicApplicable[FC], r.FactCheckStats.FactCheckableCount[0]);
}

TEST_F(Statistics, ClientAndTherapistPartsRoundToEven)
{
    Befragung& r = Interviews[1];
    r.InterviewNumberText = "1";
    r.Delict = "g";
    r.TherapyForm = "e";
    ComputeRecordCompleteness(r);
    EXPECT_EQ(r.TherapistCompleteness, 0);
    // Only the answers are filled, no supplements, so the percentage is read back below instead of
    // being assumed to be 100.
    for (int i = 1; i <= TopicItemCounts[29]; ++i) r.Answers[29][i] = "1";
    ComputeRecordCompleteness(r);
    const int fs = r.TopicCompleteness[29];
    EXPECT_GT(fs, 0);
    // Topic 21 is empty and halves the value. A half goes to the even neighbour: 85 / 2 = 42.5
    // gives 42, 87 / 2 = 43.5 gives 44.
    EXPECT_EQ(r.TherapistCompleteness, static_cast<int>(std::nearbyint(fs / 2.0)));   // topics 21 and 29
    r.InterviewNumberText = "0";
    ComputeRecordCompleteness(r);
    EXPECT_EQ(r.TherapistCompleteness, fs);                                          // only topic 29
    // The captions are globals that the completeness run sets along with the record, so they show
    // the values of the last run.
    EXPECT_EQ(TherapistViewHeadingCaption, "Einschätzungen des Therapeuten (" + std::to_string(fs) + "%):");
    EXPECT_EQ(TopicCompletenessCaptions[29], "Angaben zum Fall (" + std::to_string(fs) + "%)");
}

} // namespace statistics_test
