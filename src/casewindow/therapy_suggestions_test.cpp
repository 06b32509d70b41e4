/*
 * Checks the weights and texts of the therapy suggestions by setting a few values in an otherwise
 * empty interview record and building the list. Most cases are table-driven: RunCases resets the
 * record, lets the case set its values, builds and looks up the weight of one text. The record is
 * the shared slot 3, and the list lives in global tables, so each build replaces the previous
 * result. Further tests cover the limit of 200, the comparison that is run for a later interview,
 * and the method hints, which need no record.
 */
#include "casewindow/therapy_suggestions.h"

#include <functional>
#include <utility>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/clearing.h"
#include "casewindow/case_window_test_fixture.h"

namespace therapy_suggestions_test {

using casewindowtest::CaseWindowTest;
using TList = std::vector<std::pair<std::string, std::int32_t>>;

struct TCase {
    const char* What;
    // Runs after the reset, so it sets just the values that the case is about.
    std::function<void(Befragung&)> Set;
    std::function<std::string()> Text;   // the suggestion looked for
    std::int32_t Weight;                 // -1: not in the list
};

// The record cleared with its comparison fields (the record clearing leaves
// those to the comparison).
void ClearWithDifferences(Befragung& x)
{
    // The record clearing comes first; the fills after it cover what it leaves alone.
    ClearCaseRecord(x);
    FillAll(x.ItemDiffCodesA, MissingValue);
    FillAll(x.ItemDiffCodesB, MissingValue);
    FillAll(x.ItemClassDiffsChecked, MissingValueD);
    // All seven difference tables, since the code reads different ones for the stored check, the
    // trend codes and the weights.
    for (int a = 0; a <= 6; ++a) FillAll(x.TestScoreDifferences[a], MissingValueD);
    x.ComparisonInfo = {};
    x.PrognosisDiffs = {};
    // Resetting the structure is not enough: a 0 counts as a present value, so the entries must
    // hold the missing value explicitly.
    for (auto* t : {&x.PrognosisDiffs.PrognosisComparedCompletenessSB, &x.PrognosisDiffs.PrognosisComparedCompletenessFB})
        FillAll(*t, MissingValue);
    for (auto* t : {&x.PrognosisDiffs.PrognosisDiffsSB, &x.PrognosisDiffs.PrognosisDiffsFB,
                    &x.PrognosisDiffs.PrognosisTrendSB, &x.PrognosisDiffs.PrognosisTrendFB})
        FillAll(*t, MissingValue);
}

class TherapySuggestions : public CaseWindowTest {
protected:
    TherapySuggestions()
    {
        ClearWithDifferences(r);
        r.InterviewNumberText = "0";
        r.Setting = "b";
        // Full completeness keeps the "A: " suggestions out unless a test lowers a topic.
        for (int t = 0; t <= 30; ++t) r.TopicCompleteness[t] = 100;
    }
    // The slot is global and outlives the test, so it is emptied for the next one.
    ~TherapySuggestions() override { ClearCaseRecord(r); }

    // Reads the result as the program's users of the list do, through the count and then entries 1
    // to n. It also keeps the returned flag for tests of the course.
    TList Build()
    {
        lastCourse = BuildTherapySuggestions(r);
        TList list;
        for (int i = 1; i <= TherapySuggestionCount(); ++i)
            list.emplace_back(TherapySuggestionTexts[i], TherapySuggestionWeights[i]);
        return list;
    }
    // The weight of the suggestion, -1 when the list does not hold it.
    static std::int32_t WeightOf(const TList& list, const std::string& text)
    {
        for (const auto& [t, w] : list)
            if (t == text) return w;
        // 0 cannot stand for absent, because a prognosis trend may be listed with weight 0.
        return -1;
    }

    void RunCases(const std::vector<TCase>& cases, const std::function<void()>& reset)
    {
        // The reset before each case keeps values of an earlier case from adding suggestions or
        // closing off a rule.
        for (const TCase& c : cases) {
            reset();
            c.Set(r);
            EXPECT_EQ(WeightOf(Build(), c.Text()), c.Weight) << c.What << ": " << c.Text();
        }
    }

    // Slot 3 is also the number expected in the recorded comparison call.
    Befragung& r = Interviews[3];
    bool lastCourse = false;
};


std::string Topic(const char* prefix, int t) { return prefix + TopicNames[t]; }

TEST_F(TherapySuggestions, AnamnesisTopicsGiveDeficitsResourcesMissingTopicsAndTrivialisation)
{
    // Returns a setter that holds copies of the numbers, because it runs after this lambda has
    // returned.
    auto topic = [](int t, std::int32_t f, std::int32_t s, std::int32_t c) {
        return [=](Befragung& x) {
            x.ItemClassesFB[t][0][3] = f;
            x.ItemClassesSB[t][0][3] = s;
            x.TopicCompleteness[t] = c;
        };
    };
    constexpr std::int32_t M = MissingValue;
    // The first two cases sit on either side of the limit: 77 gives 9, so the self-report's 70 is
    // used with 15 * 100 / 85 = 17, while 76 gives 10 and is used itself. 185 as a resource and a
    // completeness of 0 both reach 100 and are shown as 99.
    const std::vector<TCase> cases = {
        {"deficit from the self-report when the fact-checked one is too small", topic(4, 77, 70, 50),
         [] { return Topic("D: ", 4); }, 17},
        {"deficit from the fact-checked RDQ, cut toward zero", topic(4, 76, 70, 50), [] { return Topic("D: ", 4); }, 10},
        {"no deficit below 40 percent completeness", topic(4, 20, 20, 39), [] { return Topic("D: ", 4); }, -1},
        {"resource without a completeness condition", topic(5, 170, M, 10), [] { return Topic("R: ", 5); }, 50},
        {"resource from the self-report", topic(5, 150, 185, 100), [] { return Topic("R: ", 5); }, 99},
        {"trivialisation", topic(6, 190, M, 50), [] { return Topic("B: ", 6); }, 20},
        {"no trivialisation from S when F is present outside the range", topic(6, 100, 195, 50),
         [] { return Topic("B: ", 6); }, -1},
        {"low completeness asks for the anamnesis", topic(6, 190, M, 30), [] { return Topic("A: ", 6); }, 70},
        {"and gives no trivialisation", topic(6, 190, M, 30), [] { return Topic("B: ", 6); }, -1},
        {"first interview: topic 20 is not asked for", topic(20, M, M, 0), [] { return Topic("A: ", 20); }, -1},
        {"first interview: topic 22 with weight 100 shown as 99", topic(22, M, M, 0), [] { return Topic("A: ", 22); },
         99},
    };
    // Repeats the constructor's state, setting included, as clearing the record takes it away.
    RunCases(cases, [this] {
        ClearWithDifferences(r);
        r.InterviewNumberText = "0";
        r.Setting = "b";
        for (int t = 0; t <= 30; ++t) r.TopicCompleteness[t] = 100;
    });

    // A follow-up leaves topic 1 out and asks for topic 2.
    ClearWithDifferences(r);
    r.InterviewNumberText = "3";
    for (int t = 0; t <= 30; ++t) r.TopicCompleteness[t] = 100;
    // Completeness 0 would weigh 100 in a first interview, so the absence of topic 1 comes from
    // its exclusion and not from a weak value.
    r.TopicCompleteness[1] = 0;
    // The weight is the missing part, 100 - 10 = 90.
    r.TopicCompleteness[2] = 10;
    // 0 is a present value and marks the comparison as stored.
    r.ItemDiffCodesA[0][0][3] = 0;   // a comparison is stored
    const TList later = Build();
    EXPECT_EQ(WeightOf(later, Topic("A: ", 1)), -1);
    EXPECT_EQ(WeightOf(later, Topic("A: ", 2)), 90);
    EXPECT_TRUE(lastCourse);
    // With a stored comparison the case window's link must not be called.
    EXPECT_TRUE(calls.empty());
}

TEST_F(TherapySuggestions, TestsPrognosisAndTheTwoViews)
{
    // The resets here give topics full completeness, and each case fills one area of the record,
    // so the expected text can come from one rule alone.
    const std::vector<TCase> cases = {
        {"test 3 turned round: 190 gives only the trivialisation",
         [](Befragung& x) {
             // The overall value is needed, or the whole test would be skipped. 190 weighs (190 -
             // 186) * 100 / 20 = 20.
             x.TestScores[1][3][0][0] = 100;
             x.TestScores[1][3][1][0] = 190;
         },
         [] { return "B: " + TestSituationLabels[3][1]; }, 20},
        {"test 3 situation 190: no deficit",
         [](Befragung& x) {
             // Mirrored, 190 would be 40 and a clear deficit; the replacement value 120 prevents
             // it.
             x.TestScores[1][3][0][0] = 100;
             x.TestScores[1][3][1][0] = 190;
         },
         [] { return "D: " + TestSituationLabels[3][1]; }, -1},
        {"test 3 situation 190: no resource",
         [](Befragung& x) {
             // The replacement value 120 also stays below 155, where resources begin.
             x.TestScores[1][3][0][0] = 100;
             x.TestScores[1][3][1][0] = 190;
         },
         [] { return "R: " + TestSituationLabels[3][1]; }, -1},
        {"a test without its whole RDQ gives nothing", [](Befragung& x) { x.TestScores[1][1][1][0] = 10; },
         [] { return "D: " + TestSituationLabels[1][1]; }, -1},
        {"scale resource with the divisor 20",
         [](Befragung& x) {
             // (165 - 155) * 100 / 20 = 50; the divisor 30 used for situations would give 33.
             x.TestScores[1][1][0][0] = 100;
             x.TestScores[1][1][0][1] = 165;
         },
         [] { return "R: " + TestTitlePrefixes[1] + TestScalePoles[1][1]; }, 50},
        {"value scale 1 of test 11 above its deficit mark",
         [](Befragung& x) {
             // The overall value in table 1 opens the test, and the scale value itself is in table
             // 0: (65 - 30) * 100 / 70 = 50. The scale has no RDQ value here and does not need
             // one.
             x.TestScores[1][11][0][0] = 100;
             x.TestScores[0][11][0][1] = 65;
         },
         [] { return "D: " + TestTitlePrefixes[11] + TestScaleShortNames[11][1]; }, 50},
        {"self-rating 120 against other-rating 100",
         [](Befragung& x) {
             // Neither test has an overall value; the comparison of the pair works without it,
             // while the deficit and resource rules skip both tests.
             x.TestScores[1][4][1][0] = 120;
             x.TestScores[1][12][1][0] = 100;
         },
         [] { return "FS: !! " + TestSituationLabels[4][1]; }, 20},
        {"prognosis class 5 of the therapist view",
         [](Befragung& x) {
             // 5 * 25 = 125, limited to 99 at the end of the build.
             x.PrognosisResults.PrognosisClassFB[2] = 5;
             x.PrognosisResults.PrognosisCompletenessFB[2] = 50;
         },
         [] { return "P: " + PrognosisScaleNames[2]; }, 99},
        {"prognosis class 1 gives nothing",
         [](Befragung& x) {
             // Class 1 is one below the lowest critical class; the completeness would be enough.
             x.PrognosisResults.PrognosisClassFB[2] = 1;
             x.PrognosisResults.PrognosisCompletenessFB[2] = 50;
         },
         [] { return "P: " + PrognosisScaleNames[2]; }, -1},
        {"prognosis from the self-report when the therapist view has none",
         [](Befragung& x) {
             // Both values are the lowest that pass: class 2 and a completeness just above 40. The
             // weight is 2 * 25 = 50.
             x.PrognosisResults.PrognosisClassSB[3] = 2;
             x.PrognosisResults.PrognosisCompletenessSB[3] = 41;
         },
         [] { return "P: " + PrognosisScaleNames[3]; }, 50},
        {"prognosis self-report above the therapist view",
         [](Befragung& x) {
             // 80 is the lowest completeness allowed for a comparison of the views. The weight is
             // 4 * 25 - 1 * 25 = 75.
             auto& p = x.PrognosisResults;
             p.PrognosisClassSB[4] = 4;
             p.PrognosisClassFB[4] = 1;
             p.PrognosisCompletenessSB[4] = 80;
             p.PrognosisCompletenessFB[4] = 90;
         },
         [] { return "FS: !! " + PrognosisScaleNames[4]; }, 75},
        {"whole anamnesis self-report better than the fact check",
         [](Befragung& x) {
             // Topic 0 is the whole anamnesis and has a fixed text instead of a topic name.
             x.ItemClassesSB[0][0][3] = 140;
             x.ItemClassesFB[0][0][3] = 120;
         },
         [] { return std::string("FS: !! Selbstbeschönigung in Anamnese insgesamt"); }, 20},
        {"topic self-report worse than the fact check",
         [](Befragung& x) {
             x.ItemClassesSB[7][0][3] = 100;
             x.ItemClassesFB[7][0][3] = 130;
         },
         [] { return Topic("FS: ?? ", 7); }, 30},
    };
    RunCases(cases, [this] {
        ClearWithDifferences(r);
        r.InterviewNumberText = "0";
        for (int t = 0; t <= 30; ++t) r.TopicCompleteness[t] = 100;
    });
}

TEST_F(TherapySuggestions, TrendsOfALaterInterviewAndNoneInTheFirst)
{
    // Makes a later interview with a stored comparison. The zeros count as present, so no
    // comparison is run and the topic trends are open, yet 0 is too small to be a trend itself.
    auto later = [](Befragung& x) {
        x.InterviewNumberText = "3";
        x.ItemDiffCodesA[0][0][3] = 0;
        x.ItemDiffCodesB[0][0][3] = 0;
    };
    const std::vector<TCase> cases = {
        {"negative topic trend",
         [later](Befragung& x) {
             // The code -5 lies beyond the limit of 3 and sets the sign; the weight comes from the
             // difference, with -12.7 cut to 12.
             later(x);
             x.ItemDiffCodesB[5][0][3] = -5;
             x.ItemClassDiffsChecked[5][0][3] = -12.7;
             x.ComparisonInfo.ComparedTopicCompleteness[5] = 50;
         },
         [] { return Topic("T-: ", 5); }, 12},
        {"a trend under 40 percent compared completeness counts not",
         [later](Befragung& x) {
             // Differs from the case before in the completeness alone, 39 instead of 50.
             later(x);
             x.ItemDiffCodesB[5][0][3] = -5;
             x.ItemClassDiffsChecked[5][0][3] = -12.7;
             x.ComparisonInfo.ComparedTopicCompleteness[5] = 39;
         },
         [] { return Topic("T-: ", 5); }, -1},
        {"positive trend of the whole anamnesis",
         [later](Befragung& x) {
             // Code 4 and completeness 40 are the lowest that count; 30.2 is cut to 30.
             later(x);
             x.ItemDiffCodesB[0][0][3] = 4;
             x.ItemClassDiffsChecked[0][0][3] = 30.2;
             x.ComparisonInfo.ComparedTopicCompleteness[0] = 40;
         },
         [] { return std::string("T+: positiver Trend in Anamnese insgesamt"); }, 30},
        {"situation trend of a test",
         [later](Befragung& x) {
             // The overall code 1 is no trend but must be present for the test to be read. Codes
             // are in table 5 and differences in table 1.
             later(x);
             x.TestScoreDifferences[5][2][0][0] = 1;
             x.TestScoreDifferences[5][2][1][0] = 5;
             x.TestScoreDifferences[1][2][1][0] = 25.5;
         },
         [] { return "T+: " + TestSituationLabels[2][1]; }, 25},
        {"rising risk of a prognosis scale is a negative trend",
         [later](Befragung& x) {
             // A share difference of 1 weighs 25, and the positive code gives "T-: ", as a
             // prognosis scale measures risk.
             later(x);
             auto& p = x.PrognosisDiffs;
             p.PrognosisComparedCompletenessFB[1] = 80;
             p.PrognosisTrendFB[1][0] = 5;
             p.PrognosisDiffsFB[1][0] = 1;
         },
         [] { return "T-: " + PrognosisScaleNames[1]; }, 25},
        {"a prognosis trend without its share difference weighs 0",
         [later](Befragung& x) {
             // The therapist's view is left missing, so the self-report is used. The falling code
             // gives "T+: ", and the missing share gives the weight 0 without removing the entry.
             later(x);
             auto& p = x.PrognosisDiffs;
             p.PrognosisComparedCompletenessSB[1] = 90;
             p.PrognosisTrendSB[1][0] = -4;
         },
         [] { return "T+: " + PrognosisScaleNames[1]; }, 0},
        {"the first interview has no course",
         [](Befragung& x) {
             // The values of the first case again, now with the interview number "0", so the
             // number alone keeps the trend out.
             x.ItemDiffCodesB[0][0][3] = 0;
             x.ItemDiffCodesB[5][0][3] = -5;
             x.ItemClassDiffsChecked[5][0][3] = -12.7;
             x.ComparisonInfo.ComparedTopicCompleteness[5] = 50;
         },
         [] { return Topic("T-: ", 5); }, -1},
    };
    RunCases(cases, [this] {
        ClearWithDifferences(r);
        r.InterviewNumberText = "0";
        for (int t = 0; t <= 30; ++t) r.TopicCompleteness[t] = 100;
    });

    // The box follows the interview; a later interview without stored
    // comparisons has them made first.
    ClearWithDifferences(r);
    for (int t = 0; t <= 30; ++t) r.TopicCompleteness[t] = 100;
    r.InterviewNumberText = "0";
    // A first interview must not ask for a comparison, although none is stored.
    Build();
    EXPECT_FALSE(lastCourse);
    r.InterviewNumberText = "3";
    Build();
    EXPECT_TRUE(lastCourse);
    // One entry for two builds: the call comes from the later interview.
    EXPECT_EQ(calls, std::vector<std::string>({"compare 3"}));
}

TEST_F(TherapySuggestions, TheListHoldsTheFirst200AndThenTheCount)
{
    // Per topic a deficit, a resource and (topics up to 20) a difference of the views.
    int candidates = 0;
    // 20 gives the deficit weight 76. As 20 is no resource, the self-report's 170 gives one with
    // weight 50, and the two views lie 150 apart.
    for (int t = 1; t <= 23; ++t) {
        r.ItemClassesFB[t][0][3] = 20;
        r.ItemClassesSB[t][0][3] = 170;
        candidates += t <= 20 ? 3 : 2;
    }
    for (int a = 1; a <= 20; ++a) {
        if (TestSituationCounts[a] == 0 && TestScaleCounts[a] == 0) continue;
        // Without the overall value none of the test's values would become candidates.
        r.TestScores[1][a][0][0] = 100;
        // Each value must give one suggestion. 20 is a deficit in most tests, but test 3 would
        // mirror it to 210 and give nothing, so 200 is used there for a trivialisation.
        for (int s = 1; s <= TestSituationCounts[a]; ++s, ++candidates) r.TestScores[1][a][s][0] = a == 3 ? 200 : 20;
        for (int d = 1; d <= TestScaleCounts[a]; ++d, ++candidates) r.TestScores[1][a][0][d] = a == 3 ? 200 : 20;
    }
    // The number of situations and scales comes from the catalogue; with too few of them the limit
    // would not be tested at all.
    ASSERT_GT(candidates, 200);
    const TList list = Build();
    ASSERT_EQ(list.size(), 200u);
    EXPECT_EQ(TherapySuggestionTexts[0], "200");
    // The order of finding is kept: topic 1 leads with its deficit, followed by its resource.
    EXPECT_EQ(list.front(), std::make_pair("D: " + TopicNames[1], 76));
    EXPECT_EQ(list[1], std::make_pair("R: " + TopicNames[1], 50));
    for (const auto& [text, weight] : list) {
        EXPECT_FALSE(text.empty());
        // Some candidates weigh more than 99 before the build ends.
        EXPECT_LE(weight, 99);
    }
    // A smaller list leaves the rest empty with the missing weight.
    ClearWithDifferences(r);
    for (int t = 0; t <= 30; ++t) r.TopicCompleteness[t] = 100;
    // The self-report stays missing, so there is a deficit but no difference of the views, and one
    // suggestion remains.
    r.ItemClassesFB[4][0][3] = 20;
    EXPECT_EQ(Build().size(), 1u);
    // Entry 2 was filled by the build before, so this shows that a new list empties the old one.
    EXPECT_TRUE(TherapySuggestionTexts[2].empty());
    EXPECT_EQ(TherapySuggestionWeights[2], MissingValue);
}

// Uses the plain fixture, as a hint depends on the text and the catalogue tables and not on a
// record.
TEST_F(CaseWindowTest, MethodHintsFromTheSubjectThenTheFixedTextsOfTheKind)
{
    // Topic 22 is expected to give the method text of topic 15. The situation label gives an empty
    // hint because no catalogue fills those tables, and the texts without a known kind or subject
    // end up empty too.
    const struct {
        std::string Text;
        std::string Hint;
    } cases[] = {
        {"D: " + TopicNames[1], TopicMethodSuggestions[1]},
        {"D: " + TopicNames[22], TopicMethodSuggestions[15]},
        {"A: " + TopicNames[1], "Anamnese erheben"},
        {"P: " + PrognosisScaleNames[1], ScaleInterventionSuggestions[1]},
        {"FS: !! " + TopicNames[1], "beschönigt sich selbst -> kognitive Verzerrungen abbauen, Sokratischer Dialog, "
                                    "Konfrontation mit Tatfolgen, TOA"},
        {"FS: ?? " + TopicNames[3], "erfolgreicher Blender -> Täuschungen beim Therapeuten abbauen"},
        {"B: " + TopicNames[2], "Kritisch hinterfragen und mit dem Klienten reflektieren, Sokratischer Dialog"},
        {"R: " + TopicNames[2],
         "Wie gelingt dem Klienten dies? Was macht er hier anders? Wer bemerkt das Gelingen und erkennt es an?"},
        {"T+: irgendwas", "Wie gelingt dem Klienten die positive Entwicklung? Was macht er jetzt anders? Wer bemerkt die "
                          "Fortschritte und erkennt sie an?"},
        {"T-: irgendwas", "Wodurch gefährdet sich der Klient? Was wirkt destabilisierend oder verlockend? Wer bemerkt "
                          "die Gefährdungen und spricht sie an?"},
        {"D: " + TestSituationLabels[1][1], ""},
        {"nichts", ""},
        {"", ""},
    };
    // Makes the first case meaningful, and shows with the "A: " case that a fixed text wins over a
    // topic's own method.
    EXPECT_FALSE(TopicMethodSuggestions[1].empty());
    for (const auto& c : cases) EXPECT_EQ(MethodHintForSuggestion(c.Text), c.Hint) << c.Text;
}

} // namespace therapy_suggestions_test
