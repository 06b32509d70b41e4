/*
 * Turns one interview record into a weighted list of therapy suggestions and finds the method hint
 * for a suggestion text. BuildTherapySuggestions creates a SuggestionList, which empties the
 * global text and weight tables, and passes it through the finders for topics, tests, prognoses,
 * differing views and, for later interviews, trends. The finders write straight into the global
 * tables, and Finish then stores the count that TherapySuggestionCount reads. The order of the
 * finders decides both the order shown and what is dropped once the list is full. The hint lookup
 * needs no list; it works from the text and the catalogue tables.
 */
#include "casewindow/therapy_suggestions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/interview_slots.h"
#include "casewindow/case_window.h"

namespace {

constexpr int LastPlanTopic = 23;
// Topics 21 to 23 can give suggestions of their own but are not compared between the two views.
constexpr int LastComparedTopic = 20;
constexpr int LastTest = 20;
constexpr int LastPrognosisScale = 11;
// Tests 12 to 20 give deficits and resources but no "B: " suggestions.
constexpr int LastTestWithTrivialisation = 11;
constexpr int InverseTest = 3;     // its situations and scales count the other way round
constexpr int ValueTest = 11;      // read also from its scale values

// The self-rating tests and the other-rating tests they are compared with.
constexpr int kTestPairs[][2] = {{4, 12}, {6, 13}, {7, 14}};

// The thresholds of the four scale values of the value test.
struct TValueScaleRule {
    // From this value up there is a deficit; its weight grows from 0 here to 100 at the value 100.
    int DeficitFrom;
    int ResourceUpTo;
    // With -1 no value from 0 up can match, which leaves the first scale without a trivialisation
    // from its value.
    int TrivialisationUpTo;
};
// Entry d - 1 belongs to scale d. For scale 1 the value 65 gives (65 - 30) * 100 / 70 = 50 as
// deficit weight.
constexpr TValueScaleRule kValueScaleRules[] = {{30, 10, -1}, {50, 20, 10}, {70, 30, 10}, {50, 40, 10}};

// Whole numbers and decimals have their own missing value, hence the two overloads; passing one
// type as the other would test against the wrong one.
bool Present(std::int32_t v) { return !IsMissing(v); }
bool Present(double v) { return !IsMissing(v); }
std::int32_t Trunc(double x) { return static_cast<std::int32_t>(std::trunc(x)); }

// Situations and scales of a test, limited to the table.
int Situations(int test) { return std::clamp(TestSituationCounts[test], 0, 20); }
int Scales(int test) { return std::clamp(TestScaleCounts[test], 0, 20); }

// Has no storage of its own but fills the global tables, so creating a second list erases the
// first. Finish must come last, because until then entry 0 still holds the count of the previous
// list.
class SuggestionList {
public:
    SuggestionList()
    {
        for (int i = 1; i <= MaxTherapySuggestions; ++i) {
            TherapySuggestionTexts[i].clear();
            TherapySuggestionWeights[i] = MissingValue;
        }
    }
    void Add(const std::string& text, std::int32_t weight)
    {
        // A full list drops further suggestions silently, whatever their weight; the ones found
        // earlier stay.
        if (n >= MaxTherapySuggestions) return;
        ++n;
        TherapySuggestionTexts[n] = text;
        TherapySuggestionWeights[n] = weight;
    }
    void AddAboveNine(const std::string& text, std::int32_t weight)
    {
        // The weight is already cut, so 10 is the smallest that enters. Negative weights are
        // dropped here too.
        if (weight > 9) Add(text, weight);
    }
    void Finish()
    {
        TherapySuggestionTexts[0] = std::to_string(n);
        // Weights may exceed the range until here: completeness 0 gives 100 and prognosis class 5
        // gives 125, and both become 99. There is no lower limit, so a weight of 0 stays.
        for (int i = 1; i <= n; ++i) TherapySuggestionWeights[i] = std::min(TherapySuggestionWeights[i], 99);
    }

private:
    int n = 0;
};

// Deficit, resource and trivialisation of one anamnesis topic.
void AddTopicSuggestions(const Befragung& r, SuggestionList& list)
{
    // The number is compared as text; it decides below which topics may be asked for.
    const bool first = r.InterviewNumberText == "0";
    for (int t = 1; t <= LastPlanTopic; ++t) {
        // f is the fact-checked value and s the one from the self-report; index 0 in the middle
        // stands for the topic as a whole.
        const std::int32_t f = r.ItemClassesFB[t][0][3];
        const std::int32_t s = r.ItemClassesSB[t][0][3];
        const std::int32_t c = r.TopicCompleteness[t];
        const std::string& name = TopicNames[t];

        // Returns whether a suggestion was added, so that the self-report gets its turn when f is
        // missing or its weight is too small. 76 gives 9 * 100 / 85 = 10 and is added; 77 gives 9
        // and is not.
        auto deficit = [&](std::int32_t x) {
            if (!Present(x) || c < 40 || x > 85) return false;
            const std::int32_t w = Trunc((85.0 - x) * 100.0 / 85.0);
            if (w <= 9) return false;
            list.Add("D: " + name, w);
            return true;
        };
        if (!deficit(f)) deficit(s);

        // Some topics are not asked for: 20 and 21 in a first interview, 1, 8, 9 and 10 in a later
        // one, and 11 when the setting is "a".
        const bool excluded = (first && (t == 20 || t == 21)) ||
                              (!first && (t == 1 || t == 8 || t == 9 || t == 10)) || (r.Setting == "a" && t == 11);
        // The smallest weight here is 61, at completeness 39, so no lower limit is needed. This
        // and the deficit exclude each other, since a deficit needs at least 40.
        if (c < 40 && !excluded) list.Add("A: " + name, 100 - c);

        // Unlike the deficit, this has no completeness condition. 170 gives 15 * 100 / 30 = 50,
        // 185 gives 100, and 157 gives 6 and is dropped.
        auto resource = [&](std::int32_t x) {
            if (!Present(x) || x < 155 || x > 185) return false;
            const std::int32_t w = Trunc((x - 155.0) * 100.0 / 30.0);
            if (w <= 9) return false;
            list.Add("R: " + name, w);
            return true;
        };
        if (!resource(f)) resource(s);

        // Chosen by presence and not by result: s counts here when f is missing. With f at 100 and
        // s at 195 nothing is added, where the deficit and resource rules would have gone on to s.
        std::int32_t x = MissingValue;
        if (Present(f) && c >= 40) x = f;
        else if (Present(s) && c >= 40) x = s;
        // 190 gives 4 * 100 / 20 = 20; the top value 200 gives 70.
        if (Present(x) && x > 185 && x <= 200) list.AddAboveNine("B: " + name, Trunc((x - 186.0) * 100.0 / 20.0));
    }
}

// The value that the deficit and resource rules of a test read.
double RuleValue(int test, double x)
{
    if (test != InverseTest) return x;
    const double v = 230.0 - x;
    // A mirrored value below 45 comes from an x above 185, the range of trivialisation. 120 lies
    // outside the deficit and resource ranges, so 190, mirrored to 40, does not appear as a
    // deficit as well.
    return v < 45.0 ? 120.0 : v;
}

// Scores are indexed by test, situation and scale, with 0 for the whole: [a][s][0] is a situation,
// [a][0][d] a scale and [a][0][0] the whole test.
void AddTestSuggestions(const Befragung& r, SuggestionList& list)
{
    const TTestScoreArray& rdq = r.TestScores[1];
    const TTestScoreArray& values = r.TestScores[0];
    for (int a = 1; a <= LastTest; ++a) {
        // A test without its overall value is skipped entirely, even when single situations or
        // scales have values.
        if (!Present(rdq[a][0][0])) continue;
        const bool trivialisation = a <= LastTestWithTrivialisation;
        for (int s = 1; s <= Situations(a); ++s) {
            const double x = rdq[a][s][0];
            if (!Present(x)) continue;
            const double v = RuleValue(a, x);
            const std::string& label = TestSituationLabels[a][s];
            if (v <= 85.0) list.AddAboveNine("D: " + label, Trunc((85.0 - v) * 100.0 / 85.0));
            if (v >= 155.0 && v <= 185.0) list.AddAboveNine("R: " + label, Trunc((v - 155.0) * 100.0 / 30.0));
            // Reads x and not the mirrored v, so the inverse test is judged for trivialisation
            // like the others.
            if (trivialisation && x > 185.0 && x <= 200.0)
                list.AddAboveNine("B: " + label, Trunc((x - 186.0) * 100.0 / 20.0));
        }
        const std::string& prefix = TestTitlePrefixes[a];
        for (int d = 1; d <= Scales(a); ++d) {
            const std::string& shortName = TestScaleShortNames[a][d];
            const std::string& pole = TestScalePoles[a][d];
            const double x = rdq[a][0][d];
            if (Present(x)) {
                const double v = RuleValue(a, x);
                if (v <= 105.0) list.AddAboveNine("D: " + prefix + shortName, Trunc((85.0 - v) * 100.0 / 85.0));
                // Scales use the divisor 20 where situations use 30, so 165 weighs 50 here and 33
                // there. From 175 up the weight reaches 100 or more, which Finish lowers to 99.
                if (v >= 155.0 && v <= 185.0)
                    list.AddAboveNine("R: " + prefix + pole, Trunc((v - 155.0) * 100.0 / 20.0));
                if (trivialisation && x > 185.0 && x <= 200.0)
                    list.AddAboveNine("B: " + prefix + shortName, Trunc((x - 186.0) * 100.0 / 20.0));
            }
            // Stands outside the block above on purpose of the data: the scale value is kept in
            // another table and is read even when the scale has no RDQ value.
            if (a != ValueTest || d > 4 || !Present(values[a][0][d])) continue;
            const TValueScaleRule& rule = kValueScaleRules[d - 1];
            // Scale 4 counts the other way round, so a stored 40 is read as 60 and weighs (60 -
            // 50) * 100 / 50 = 20 as a deficit.
            const double v = d == 4 ? 100.0 - values[a][0][d] : values[a][0][d];
            if (v >= rule.DeficitFrom)
                list.AddAboveNine("D: " + prefix + shortName,
                                  Trunc((v - rule.DeficitFrom) * 100.0 / (100.0 - rule.DeficitFrom)));
            if (v <= rule.ResourceUpTo)
                list.AddAboveNine("R: " + prefix + pole, Trunc((rule.ResourceUpTo - v) * 100.0 / rule.ResourceUpTo));
            // The three rules are independent, so a low value can give a resource and a
            // trivialisation together: 5 on scale 2 gives 75 and 38. The added 3 keeps the weight
            // at 76 for the value 0.
            if (v <= rule.TrivialisationUpTo)
                list.AddAboveNine("B: " + prefix + shortName,
                                  Trunc((rule.TrivialisationUpTo - v) * 100.0 / (rule.TrivialisationUpTo + 3.0)));
        }
    }
}

void AddPrognosisSuggestions(const Befragung& r, SuggestionList& list)
{
    const TPrognosisResults& p = r.PrognosisResults;
    for (int k = 1; k <= LastPrognosisScale; ++k) {
        // The missing value is a large number and would pass both comparisons, so presence is
        // tested first. Completeness must exceed 40; exactly 40 is not enough.
        auto critical = [](std::int32_t klass, std::int32_t completeness) {
            return Present(klass) && Present(completeness) && klass >= 2 && completeness > 40;
        };
        // The therapist's view goes first, and the self-report is read when that view is not
        // critical. A class counts 25, so class 2, the lowest that enters, weighs 50.
        if (critical(p.PrognosisClassFB[k], p.PrognosisCompletenessFB[k]))
            list.Add("P: " + PrognosisScaleNames[k], Trunc(p.PrognosisClassFB[k] * 100.0 * 0.25));
        else if (critical(p.PrognosisClassSB[k], p.PrognosisCompletenessSB[k]))
            list.Add("P: " + PrognosisScaleNames[k], Trunc(p.PrognosisClassSB[k] * 100.0 * 0.25));
    }
}

// A difference of the self-report to the therapist's view, by its sign.
void AddViewDifference(SuggestionList& list, double delta, const std::string& better, const std::string& worse)
{
    // Differences between -10 and 10 are ignored. The smallest weight is therefore 10, and Add
    // needs no further limit.
    if (delta >= 10.0) list.Add(better, Trunc(delta));
    else if (delta <= -10.0) list.Add(worse, Trunc(std::fabs(delta)));
}

void AddViewSuggestions(const Befragung& r, SuggestionList& list)
{
    // Topic 0 is the whole anamnesis and has texts of its own. Completeness plays no part here.
    for (int t = 0; t <= LastComparedTopic; ++t) {
        const std::int32_t s = r.ItemClassesSB[t][0][3];
        const std::int32_t f = r.ItemClassesFB[t][0][3];
        if (!Present(s) || !Present(f)) continue;
        if (t == 0)
            AddViewDifference(list, s - f, "FS: !! Selbstbeschönigung in Anamnese insgesamt",
                              "FS: ?? Täuschungen in Anamnese insgesamt");
        else AddViewDifference(list, s - f, "FS: !! " + TopicNames[t], "FS: ?? " + TopicNames[t]);
    }
    const TTestScoreArray& rdq = r.TestScores[1];
    for (const auto& pair : kTestPairs) {
        const int self = pair[0], other = pair[1];
        // Both tests are read at the same situation number, and count and label come from the
        // self-rating test. The overall values of the two tests are not required.
        for (int s = 1; s <= Situations(self); ++s) {
            if (!Present(rdq[self][s][0]) || !Present(rdq[other][s][0])) continue;
            const std::string& label = TestSituationLabels[self][s];
            AddViewDifference(list, rdq[self][s][0] - rdq[other][s][0], "FS: !! " + label, "FS: ?? " + label);
        }
    }
    const TPrognosisResults& p = r.PrognosisResults;
    for (int k = 1; k <= LastPrognosisScale; ++k) {
        const std::int32_t qs = p.PrognosisCompletenessSB[k], qf = p.PrognosisCompletenessFB[k];
        const std::int32_t ks = p.PrognosisClassSB[k], kf = p.PrognosisClassFB[k];
        if (!Present(qs) || !Present(qf) || !Present(ks) || !Present(kf) || qs < 80 || qf < 80) continue;
        // One class apart makes 25, so any difference of classes passes the limit of 10. Class 4
        // against class 1 gives 100 - 25 = 75.
        const std::int32_t delta = Trunc(ks * 25.0) - Trunc(kf * 25.0);
        AddViewDifference(list, delta, "FS: !! " + PrognosisScaleNames[k], "FS: ?? " + PrognosisScaleNames[k]);
    }
}

// One value suffices, either for the whole anamnesis or for one test as a whole. Prognosis
// differences are not consulted.
bool ComparisonStored(const Befragung& r)
{
    if (Present(r.ItemDiffCodesA[0][0][3])) return true;
    for (int a = 1; a <= LastTest; ++a)
        if (Present(r.TestScoreDifferences[4][a][0][0])) return true;
    return false;
}

// The weight of a trend: the absolute difference, 0 when it is missing.
std::int32_t TrendWeight(double difference) { return Present(difference) ? Trunc(std::fabs(difference)) : 0; }

// Callers have already left out codes from -3 to 3, so whatever is not above 3 here is a falling
// trend.
std::string TrendPrefix(double code) { return code > 3 ? "T+: " : "T-: "; }

// Takes the record as changeable because the comparison fills in the differences that the rest of
// this function reads.
void AddCourseSuggestions(Befragung& r, SuggestionList& list)
{
    // The link may be unset; then the trends are read from whatever the record holds.
    if (!ComparisonStored(r) && CaseWindowLinks().CompareAllInterviewsWithBaseline)
        CaseWindowLinks().CompareAllInterviewsWithBaseline(r);

    // Without a code for the whole anamnesis no topic gives a trend. A code of 0 is present and
    // opens the loop without being a trend itself.
    if (Present(r.ItemDiffCodesB[0][0][3])) {
        for (int t = 0; t <= LastPlanTopic; ++t) {
            const std::int32_t code = r.ItemDiffCodesB[t][0][3];
            const std::int32_t lower = r.ComparisonInfo.ComparedTopicCompleteness[t];
            if (!Present(code) || std::abs(code) <= 3 || !Present(lower) || lower < 40) continue;
            // A missing difference weighs 0 and is then dropped by AddAboveNine, although the code
            // shows a trend.
            const std::int32_t w = TrendWeight(r.ItemClassDiffsChecked[t][0][3]);
            if (t == 0)
                list.AddAboveNine(code > 3 ? "T+: positiver Trend in Anamnese insgesamt"
                                           : "T-: negativer Trend in Anamnese insgesamt",
                                  w);
            else list.AddAboveNine(TrendPrefix(code) + TopicNames[t], w);
        }
    }

    const TTestScoreArray& codes = r.TestScoreDifferences[5];
    const TTestScoreArray& diffs = r.TestScoreDifferences[1];
    for (int a = 1; a <= LastTest; ++a) {
        // Just the presence of the overall code matters here; its size is not looked at.
        if (!Present(codes[a][0][0])) continue;
        for (int s = 1; s <= Situations(a); ++s) {
            const double code = codes[a][s][0];
            if (!Present(code) || std::fabs(code) <= 3) continue;
            list.AddAboveNine(TrendPrefix(code) + TestSituationLabels[a][s], TrendWeight(diffs[a][s][0]));
        }
        for (int d = 1; d <= Scales(a); ++d) {
            const double code = codes[a][0][d];
            if (!Present(code) || std::fabs(code) <= 3) continue;
            list.AddAboveNine(TrendPrefix(code) + TestTitlePrefixes[a] + TestScaleShortNames[a][d],
                              TrendWeight(diffs[a][0][d]));
        }
    }

    // A rising risk is a negative trend.
    const TPrognosisDiffs& p = r.PrognosisDiffs;
    for (int k = 1; k <= LastPrognosisScale; ++k) {
        // Returns whether the scale was dealt with, so the self-report is used when the
        // therapist's view lacks a usable trend. It calls Add directly, so a trend without a share
        // difference stays in the list with weight 0.
        auto trend = [&](std::int32_t gate, std::int32_t code, std::int32_t share) {
            if (!Present(gate) || gate < 80 || !Present(code) || std::abs(code) <= 3) return false;
            const std::int32_t w = Present(share) ? std::abs(Trunc(share * 100.0 * 0.25)) : 0;
            list.Add((code > 3 ? "T-: " : "T+: ") + PrognosisScaleNames[k], w);
            return true;
        };
        if (!trend(p.PrognosisComparedCompletenessFB[k], p.PrognosisTrendFB[k][0], p.PrognosisDiffsFB[k][0]))
            trend(p.PrognosisComparedCompletenessSB[k], p.PrognosisTrendSB[k][0], p.PrognosisDiffsSB[k][0]);
    }
}

} // namespace

bool BuildTherapySuggestions(Befragung& record)
{
    SuggestionList list;
    AddTopicSuggestions(record, list);
    AddTestSuggestions(record, list);
    AddPrognosisSuggestions(record, list);
    AddViewSuggestions(record, list);
    // Any number text other than "0" counts as a later interview.
    const bool course = record.InterviewNumberText != "0";
    // Trends come last, so they are the first to be lost when the list is full.
    if (course) AddCourseSuggestions(record, list);
    list.Finish();
    return course;
}

std::int32_t TherapySuggestionCount()
{
    const std::string& count = TherapySuggestionTexts[0];
    std::int32_t n = 0;
    for (char ch : count) {
        // The size is tested before each further digit, so n stays below 2010 and cannot overflow.
        // "5000" gives 0 at its last digit, while "201" gets through and is limited to 200.
        if (ch < '0' || ch > '9' || n > MaxTherapySuggestions) return 0;
        n = n * 10 + (ch - '0');
    }
    return std::clamp(n, 0, MaxTherapySuggestions);
}

std::string MethodHintForSuggestion(const std::string& text)
{
    // Removes a three-character prefix such as "D: ". Longer prefixes leave a remainder in front
    // of the subject, and those kinds get their hint from the fixed texts below.
    const std::string body = text.size() > 3 ? text.substr(3) : std::string();
    std::string hint;
    // The loops do not stop at a match, so the last one wins, and prognosis scales go before tests
    // and tests before topics.
    for (int t = 1; t <= LastPlanTopic; ++t)
        if (body == TopicNames[t]) hint = TopicMethodSuggestions[t];
    for (int a = 1; a <= LastTest; ++a) {
        for (int s = 1; s <= Situations(a); ++s)
            if (body == TestSituationLabels[a][s]) hint = SituationMethodSuggestions[a][s];
        for (int d = 1; d <= Scales(a); ++d)
            if (body == TestTitlePrefixes[a] + TestScaleShortNames[a][d]) hint = ScaleMethodSuggestions[a][d];
    }
    for (int k = 1; k <= LastPrognosisScale; ++k)
        if (body == PrognosisScaleNames[k]) hint = ScaleInterventionSuggestions[k];

    struct TFixedHint {
        const char* Start;
        const char* Hint;
    };
    // No start is the beginning of another, so the order of the entries does not matter. "D" and
    // "P" are absent because these kinds keep the hint of their subject.
    static const TFixedHint fixed[] = {
        {"A", "Anamnese erheben"},
        {"B", "Kritisch hinterfragen und mit dem Klienten reflektieren, Sokratischer Dialog"},
        {"R", "Wie gelingt dem Klienten dies? Was macht er hier anders? Wer bemerkt das Gelingen und erkennt es an?"},
        {"FS: ??", "erfolgreicher Blender -> Täuschungen beim Therapeuten abbauen"},
        {"FS: !!", "beschönigt sich selbst -> kognitive Verzerrungen abbauen, Sokratischer Dialog, Konfrontation mit "
                   "Tatfolgen, TOA"},
        {"T+", "Wie gelingt dem Klienten die positive Entwicklung? Was macht er jetzt anders? Wer bemerkt die "
               "Fortschritte und erkennt sie an?"},
        {"T-", "Wodurch gefährdet sich der Klient? Was wirkt destabilisierend oder verlockend? Wer bemerkt die "
               "Gefährdungen und spricht sie an?"},
    };
    // A fixed text replaces a hint found by subject: "A: " with a topic gives "Anamnese erheben"
    // even if the topic has a method.
    for (const TFixedHint& f : fixed)
        if (text.rfind(f.Start, 0) == 0) hint = f.Hint;
    return hint;
}
