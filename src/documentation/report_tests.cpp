// The tests paragraph: participation in the tests, the client's self-ratings
// against the therapist's ratings, the trend since the first interview, the
// stressful situations, signs of a personality disorder by ICD-11 domain,
// the severity, the strengths and the situations without any problem.
#include <set>
#include <string>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/norm_tables.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/derive/test_completion.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/test_score_layout.h"
#include "documentation/report_text.h"
#include "documentation/report_texts/report_findings_texts.h"

namespace {

using report_texts::TestsTexts;

constexpr int kLastSituationTest = 11;   // the tests whose situations the lists name
constexpr int kLastTest = 20;
constexpr int kDomains = 8;

bool Present(double v) { return !IsMissing(v); }


// What the paragraph has written after its first sentences.
enum TState { Nothing = 0, StressList = 1, Summary = 2, DomainLine = 3 };

// The test with its situation count and the cells the signal rules read.
struct TTestCells {
    const Befragung& r;
    const TNormRecord& tv;
    int k;
    int S;

    double Tableau(int row, int col) const { return r.TestScores[TestTableau][k][row][col]; }
    // A cell signals a personality disorder by its SSV class, its own SSW
    // T-value, or, with a low answer level, its T-value or (without one) its
    // tableau value.
    bool Signals(int row, int col, double tThreshold, double scoreThreshold) const
    {
        const double ssv = r.TestScores[TestSsvClass][k][row][col];
        const double ssw = tv.Test_SSW[k][row][col];
        const double t = tv.Test_Res[k][row][col];
        const double score = Tableau(row, col);
        const double level = Tableau(S + 1, SummaryAN);
        if (Present(ssv) && ssv > 0) return true;
        if (Present(ssw) && ssw >= 60) return true;
        if (Present(t) && t >= tThreshold && level < 2) return true;
        return Present(score) && score >= scoreThreshold && !Present(t) && level < 2;
    }
};

// The situations of tests 1..11 whose RDQ lies in [low, high), one line per
// situation letter, labelled by the first test in which it qualifies; a
// situation of the same name under another letter is not named again.
std::vector<std::string> SituationLines(const Befragung& r, double low, double high)
{
    std::vector<std::string> lines;
    std::set<std::string> letters, labels;
    for (int k = 1; k <= kLastSituationTest; ++k)
        for (int j = 1; j <= TestSituationCounts[k] && j <= 20; ++j) {
            const double rdq = r.TestScores[TestRdq][k][j][0];
            if (!Present(rdq) || rdq < low || rdq >= high) continue;
            if (!letters.insert(TestSituationLetters[k][j]).second) continue;
            if (labels.insert(TestSituationLabels[k][j]).second) lines.push_back(TestsTexts.Item + TestSituationLabels[k][j]);
        }
    return lines;
}

void Participation(TReportContext& c)
{
    const auto& s = TestsTexts;
    const Befragung& r = c.Record;
    int sum = 0, count = 0;
    for (int k = 1; k <= kLastSituationTest; ++k) {
        if (k == 5 || k == 6 || (k == 4 && r.Delict != "s")) continue;
        sum += TestCompletionPercent(k, r);
        ++count;
    }
    const int average = sum / count;
    const std::int32_t min = MinCompletenessForResults;
    c.Out.Buffer = s.Lead + c.Name + (average > 60 ? s.Full : average > min ? s.Active : s.Little);
}

void SelfAgainstOther(TReportContext& c)
{
    const auto& s = TestsTexts;
    const Befragung& r = c.Record;
    const int pairs[3][2] = {{4, 12}, {6, 13}, {7, 14}};
    std::vector<std::string> up, down;
    for (int p = 0; p < 3; ++p) {
        const double self = r.TestScores[TestRdq][pairs[p][0]][0][0];
        const double other = r.TestScores[TestRdq][pairs[p][1]][0][0];
        if (!Present(self) || !Present(other)) continue;
        if (self - other > 5) up.emplace_back(s.AreaWords[p]);
        if (self - other < -5) down.emplace_back(s.AreaWords[p]);
    }
    if (up.empty() && down.empty()) return;
    std::string& b = c.Out.Buffer;
    b += s.Compared + c.T(s.Therapist) + s.Seemed + c.G(s.His) + s.Answers;
    if (!up.empty()) b += s.Regarding + JoinedList(up, s.And) + s.Desirable;
    if (!down.empty())
        b += (up.empty() ? s.Regarding : s.AlsoRegarding) + JoinedList(down, s.And) + (up.empty() ? "" : s.However) +
             s.SelfCritical;
    b += s.SentenceEnd;
}

void Trend(TReportContext& c)
{
    const auto& s = TestsTexts;
    const Befragung& r = c.Record;
    if (r.InterviewNumber <= 0) return;
    int all = 0, falls = 0, stays = 0, rises = 0;
    for (int k = 1; k <= kLastSituationTest; ++k) {
        const double v = r.TestScoreDifferences[4][k][0][0];
        if (!Present(v)) continue;
        ++all;
        if (v < -1) ++falls;
        if (v > -2 && v < 2) ++stays;
        if (v > 1) ++rises;
    }
    if (all == 0) return;
    c.Out.Buffer += s.Trend;
    if (falls + rises < stays) c.Out.Buffer += s.NoDevelopment;
    else if (rises < falls) c.Out.Buffer += s.MoreBurden;
    else if (falls < rises) c.Out.Buffer += s.MoreResources;
    else c.Out.Buffer += s.Both;
    c.Out.Buffer += s.Found;
}

} // namespace

void WriteTestsParagraph(TReportContext& c, const TNormRecord& tValues)
{
    const auto& s = TestsTexts;
    const Befragung& r = c.Record;
    TReportText& out = c.Out;
    out.Heading(s.Heading);

    Participation(c);
    SelfAgainstOther(c);
    Trend(c);
    out.WriteBuffer();
    TState state = Nothing;

    const std::vector<std::string> stress = SituationLines(r, -1e300, 105);
    if (!stress.empty()) {
        state = StressList;
        out.EmptyLine();
        out.Line(s.StressLead + c.Name + s.StressEnd);
        for (const std::string& line : stress) out.Line(line);
    }

    // The personality summary: one unit per test with a result, one more
    // per situation of a test with several.
    int units = 0, signalling = 0;
    for (int k = 1; k <= kLastTest; ++k) {
        const TTestCells cells{r, tValues, k, TestSituationCounts[k]};
        if (!TestStandardScoringFlags[k] || cells.S + 2 > 20 || !Present(cells.Tableau(Icd11Row(cells.S), 0))) continue;
        ++units;
        if (cells.Signals(SummaryRow(cells.S), SummaryDEA, 60, 40)) ++signalling;
        if (cells.S > 1)
            for (int j = 1; j <= cells.S; ++j) {
                ++units;
                if (cells.Signals(j, 0, 60, 40)) ++signalling;
            }
    }
    if (units > 0) {
        out.EmptyLine();
        state = Summary;
        const std::string L = std::to_string(units), P = std::to_string(signalling);
        if (signalling == 0) out.Buffer = units == 1 ? std::string(s.NoneInTheOne) : s.NoneOf + L + s.NoneOfEnd;
        else if (units == 1) out.Buffer = s.TheOne;
        else if (signalling < units) out.Buffer = s.In + P + s.Of + L + s.SomeEnd;
        else out.Buffer = s.All + L + s.SomeEnd;
    }

    // The ICD-11 domains: the summary sentence goes out with the first
    // domain line, so without a domain it is not written.
    int domainCount = 0;
    for (int d = 1; d <= kDomains; ++d) {
        int count = 0;
        for (int k = 1; k <= kLastTest; ++k) {
            const TTestCells cells{r, tValues, k, TestSituationCounts[k]};
            if (!TestStandardScoringFlags[k] || cells.S + 2 > 20 || !cells.Signals(Icd11Row(cells.S), d, 70, 50)) continue;
            if (count == 0) {
                if (state == Summary) {
                    out.Buffer += s.Features;
                    out.WriteBuffer();
                } else if (state != DomainLine) {
                    out.EmptyLine();
                    out.Line(s.FeaturesWithoutSummary);
                }
                state = DomainLine;
                out.Buffer = s.Item + Icd11DomainLabels[d + 1];
            }
            ++count;
        }
        if (count == 0) continue;
        out.Buffer += " (" + CountedNoun(count, s.Test, s.Tests) + ")";
        out.WriteBuffer();
        domainCount += count;
    }
    out.Buffer.clear();

    if (const std::string& severity = FacetTextWithValue(r, 10, 16); signalling + domainCount > 0 && !severity.empty()) {
        out.Buffer = s.Severity + severity + s.SentenceEnd;
        out.WriteBuffer();
    }

    const std::vector<std::string> strengths = SituationLines(r, 155, 185);
    if (!strengths.empty()) {
        out.EmptyLine();
        out.Buffer = s.StrengthLead + (state != Nothing ? c.G(s.HeHis) : c.Name + c.G(s.His2)) + s.Handling;
        state = Summary;
        out.WriteBuffer();
        for (const std::string& line : strengths) out.Line(line);
    }

    const std::vector<std::string> denied = SituationLines(r, 185, 1e300);
    if (!denied.empty()) {
        out.EmptyLine();
        out.Line(s.DeniedLead + c.G(s.Client) + s.DeniedEnd);
        for (const std::string& line : denied) out.Line(line);
    }
}
