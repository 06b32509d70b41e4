// The test summary at the start of the case protocol and the full test
// tables with the prognosis details at its end.
#include <algorithm>
#include <memory>

#include "casedata/catalogue/norm_tables.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/derive/test_completion.h"
#include "casedata/model/interview_slots.h"
#include "casewindow/case_protocol.h"

using namespace protocol;

namespace {

// Tests are numbered from 1, and the loops here run up to and including this value, so tables
// indexed by test number need kTests + 1 entries.
constexpr int kTests = 20;

// The situations and scales of a test as far as its block holds them (row
// S+1 must stay inside the block).
int Situations(int a) { return std::clamp(TestSituationCounts[a], 0, 19); }
// The limit is one higher than for situations because no extra summary column follows the last
// scale. A negative count becomes 0, so loops over the scales simply do not run.
int Scales(int a) { return std::clamp(TestScaleCounts[a], 0, 20); }

// Index n picks the table: 0 test values, 1 quotients per scale and situation, 3 strengths and
// weaknesses, 4 floor and ceiling effects, 5 situation dependence, 7 intercorrelations. Outside
// table 7, row 0 stands for the whole test and rows 1 to S for the situations; in table 0, row S+1
// holds summary figures such as the answer level in column 1.
double TS(const Befragung& r, int n, int a, int row, int column) { return r.TestScores[n][a][row][column]; }
// The table numbers differ from those of TS: trends for score tables 0, 1 and 3 are in 4, 5 and 6,
// while the differences for 0 and 3 keep their number. The signature matches TS so that
// DimensionCells can take either function.
double TD(const Befragung& r, int m, int a, int row, int column) { return r.TestScoreDifferences[m][a][row][column]; }

// Presence is tested first, so a missing value never counts as a peak. Zero is neither positive
// nor negative and therefore never stands out.
bool Positive(double v) { return Present(v) && v > 0; }
bool Negative(double v) { return v < 0; }

// " (Trend: " + word + ")" in a later interview with the class present.
std::string TrendPart(const Befragung& r, double trendClass)
{
    // The empty result lets callers append the trend unconditionally, in a first interview too.
    if (!IsFollowUp(r) || !Present(trendClass)) return {};
    return " (Trend: " + TrendText(trendClass) + ")";
}

// " $ "-separated cells of one row of scales: padded value or "---".
std::string DimensionCells(double (*cell)(const Befragung&, int, int, int, int), const Befragung& r, int n, int a)
{
    // Reads row 0, the whole-test row, from column 1 on. A missing value still produces a cell,
    // otherwise the later values would slip under the wrong scale code of the header.
    std::string line;
    for (int c = 1; c <= Scales(a); ++c) {
        const double v = cell(r, n, a, 0, c);
        line += Present(v) ? Padded(v) + " $ " : "--- $ ";
    }
    return line;
}

// Goes by title rather than by results, so a titled test nobody has answered still appears with
// its percentage.
void CompletenessList(TDocumentLines& doc, const Befragung& r)
{
    for (int a = 1; a <= kTests; ++a) {
        if (TestTitles[a].empty()) continue;
        const int s = Situations(a);
        const std::int32_t p = TestCompletionPercent(a, r);
        std::string line = Label("- " + TestTitles[a] + ":", 49) + Padded(p) + "%";
        // R and D come from columns 3 and 4 of the summary row and are left out at 0 percent.
        if (p > 0) line += " (R: " + Short(TS(r, 0, a, s + 1, 3)) + " D: " + Short(TS(r, 0, a, s + 1, 4)) + ")";
        doc.push_back(line);
    }
}

// The quotient of the whole test comes from table 0, those of the situations from table 1; their
// trends therefore come from tables 4 and 5.
void RdqList(TDocumentLines& doc, const Befragung& r)
{
    for (int a = 1; a <= kTests; ++a) {
        // Without a whole-test quotient the situations are skipped as well, even if some of them
        // have values.
        if (!Present(TS(r, 0, a, 0, 0))) continue;
        doc.push_back(Label("  * " + TestTitles[a] + ":", 50) + Padded(TS(r, 0, a, 0, 0)) + TrendPart(r, TD(r, 4, a, 0, 0)));
        const int s = Situations(a);
        if (s <= 1) continue;
        for (int j = 1; j <= s; ++j) {
            if (!Present(TS(r, 1, a, j, 0))) continue;
            doc.push_back(Label("    > " + TestSituationLabels[a][j] + ": ", 50) + Padded(TS(r, 1, a, j, 0)) +
                          TrendPart(r, TD(r, 5, a, j, 0)));
        }
    }
}

// Shows the summary figure in column 6 of row S+1, then column 0 of each situation row. Both come
// from table 0, so both trends come from table 4, unlike in RdqList.
void DeficitShares(TDocumentLines& doc, const Befragung& r)
{
    for (int a = 1; a <= kTests; ++a) {
        const int s = Situations(a);
        if (!Present(TS(r, 0, a, s + 1, 6))) continue;
        doc.push_back(Label("  * " + TestTitles[a] + ":", 50) + Padded(TS(r, 0, a, s + 1, 6)) +
                      TrendPart(r, TD(r, 4, a, s + 1, 6)));
        if (s <= 1) continue;
        for (int j = 1; j <= s; ++j) {
            if (!Present(TS(r, 0, a, j, 0))) continue;
            doc.push_back(Label("    > " + TestSituationLabels[a][j] + ": ", 50) + Padded(TS(r, 0, a, j, 0)) +
                          TrendPart(r, TD(r, 4, a, j, 0)));
        }
    }
}

// Writes one small "$"-separated grid per test that has a quotient: scale codes, table 0 values,
// table 1 values, and in a follow-up a trend row under each.
void DimensionBlocks(TDocumentLines& doc, const Befragung& r)
{
    const bool followUp = IsFollowUp(r);
    for (int a = 1; a <= kTests; ++a) {
        if (!Present(TS(r, 0, a, 0, 0))) continue;
        doc.emplace_back();
        doc.push_back("  * " + TestDisplayCodes[a] + ":");
        // The empty first cell stands above the row names, so that each scale code heads its own
        // values.
        std::string header = "          $  ";
        for (int c = 1; c <= Scales(a); ++c) header += TestScaleCodes[a][c] + " $  ";
        doc.push_back(header);
        doc.push_back("   > DIM  $ " + DimensionCells(&TS, r, 0, a));
        // The whole-test trend decides whether the row appears at all; single scales without a
        // trend then show "---".
        if (followUp && Present(TD(r, 4, a, 0, 0))) doc.push_back("    Trend $ " + DimensionCells(&TD, r, 4, a));
        doc.push_back("   > RDQ  $ " + DimensionCells(&TS, r, 1, a));
        if (followUp && Present(TD(r, 5, a, 0, 0))) doc.push_back("    Trend $ " + DimensionCells(&TD, r, 5, a));
    }
}

// The scales of table 3 that stand out in one direction: in the whole test,
// or in at least half of the situations of a test with more than two.
std::string IpsativeScales(const Befragung& r, int a, bool (*outstanding)(double))
{
    // The predicate sets the direction, so one routine serves both peaks and depths.
    const int s = Situations(a);
    std::string codes;
    for (int c = 1; c <= Scales(a); ++c) {
        bool qualifies = outstanding(TS(r, 3, a, 0, c));
        if (!qualifies && s > 2) {
            int count = 0;
            for (int row = 1; row <= s; ++row)
                if (outstanding(TS(r, 3, a, row, c))) ++count;
            // With 5 situations the threshold is 2.5, so 3 must stand out; with 4 it is 2. Two
            // positive and two negative situations out of 4 thus put the same scale in both the
            // peak and the depth list.
            qualifies = count >= s * 0.5;
        }
        if (qualifies) codes += " " + TestScaleCodes[a][c];
    }
    return codes;
}

// Per situation the scales of table 5 that stand out in one direction.
std::string SituationScales(const Befragung& r, int a, bool (*outstanding)(double))
{
    // Situations with no outstanding scale are dropped, and a wholly empty result tells the caller
    // to omit the line.
    std::string text;
    for (int row = 1; row <= Situations(a); ++row) {
        std::string codes;
        for (int c = 1; c <= Scales(a); ++c)
            if (outstanding(TS(r, 5, a, row, c))) codes += " " + TestScaleCodes[a][c];
        if (!codes.empty()) text += "  " + TestSituationLetters[a][row] + ":" + codes;
    }
    return text;
}

// Reads only the cells above the diagonal of table 7, so each pair appears once, under its
// lower-numbered scale. A leading minus marks a negative correlation; zero and missing values are
// left out.
std::string ComorbidityPartners(const Befragung& r, int a)
{
    const int k = Scales(a);
    std::string text;
    for (int j = 1; j <= k; ++j) {
        std::string partners;
        for (int p = j + 1; p <= k; ++p) {
            const double v = TS(r, 7, a, j, p);
            if (Positive(v)) partners += " " + TestScaleCodes[a][p];
            else if (Negative(v)) partners += " -" + TestScaleCodes[a][p];
        }
        if (!partners.empty()) text += "  " + TestScaleCodes[a][j] + ":" + partners;
    }
    return text;
}

// Each hint has its own condition, so a test may yield several lines or none.
void InterpretationHints(TDocumentLines& doc, const Befragung& r)
{
    // The T-values of the record, when the scoring engine supplies them.
    const TNormRecord* tValues =
        CaseProtocolServices().ComputeTValues ? CaseProtocolServices().ComputeTValues(r) : nullptr;
    for (int a = 1; a <= kTests; ++a) {
        if (!Present(TS(r, 0, a, 0, 0))) continue;
        const int s = Situations(a);
        const std::string c = "- " + TestDisplayCodes[a];
        // The two shares are read from columns 8 and 9 of the summary row and need at least three
        // situations.
        if (s > 2) {
            doc.push_back(c + " - Persönlichkeitsanteil:   " + Decimals(TS(r, 0, a, s + 1, 8), 0) + "%");
            doc.push_back(c + " - Situationsanteil:        " + Decimals(TS(r, 0, a, s + 1, 9), 0) + "%");
        }
        // A null pointer, from an absent service or from the service itself, drops just the
        // T-value hints; the others still follow.
        if (tValues) {
            const double t = tValues->Test_Res[a][s + 1][1];
            // Both limits are inclusive and apply to the unrounded value: 40 is a low score, 60 a
            // high one, and 40.4 gives no line although it would round to 40.
            if (Present(t) && t <= 40) doc.push_back(c + " - Lowscorer (T-Wert Antwortniveau: " + Decimals(t, 0) + ")");
            if (Present(t) && t >= 60)
                doc.push_back(c + " - Highscorer (T-Wert Antwortniveau: " + Decimals(t, 0) + ")");
        }
        if (const std::string peaks = IpsativeScales(r, a, &Positive); !peaks.empty())
            doc.push_back(c + " - ipsative Spitzen:" + peaks);
        if (const std::string depths = IpsativeScales(r, a, &Negative); !depths.empty())
            doc.push_back(c + " - ipsative Tiefen:" + depths);
        // Only the hints per situation and the correlations depend on full completion; the
        // ipsative lists above do not. TestTables uses the same conditions for the matching
        // tables, so change both together.
        const bool complete = TestCompletionPercent(a, r) == 100;
        if (s > 2 && complete) {
            if (const std::string peaks = SituationScales(r, a, &Positive); !peaks.empty())
                doc.push_back(c + " - situationsabhängige Spitzen:" + peaks);
            if (const std::string depths = SituationScales(r, a, &Negative); !depths.empty())
                doc.push_back(c + " - situationsabhängige Tiefen:" + depths);
        }
        if (s > 3 && complete) {
            if (const std::string partners = ComorbidityPartners(r, a); !partners.empty())
                doc.push_back(c + " - Komorbidität:" + partners);
        }
    }
}

} // namespace

// Appends to whatever the document already holds. The headings are written here and the helpers
// add only rows, so a heading stays even when its list is empty.
void AppendTestSummary(TDocumentLines& doc, const Befragung& r)
{
    doc.insert(doc.end(), {"Tests und Checks", "", "- Vollständigkeit:", ""});
    CompletenessList(doc, r);
    doc.insert(doc.end(), {"", "- Ressourcen-Defizite-Quotienten: ", ""});
    RdqList(doc, r);
    doc.insert(doc.end(), {"", "- Defizitanteile, Situations-Belastungswerte: ", ""});
    DeficitShares(doc, r);
    doc.insert(doc.end(), {"", "- Testdimensionen: "});
    DimensionBlocks(doc, r);
    doc.insert(doc.end(), {"", "- Hinweise zur Testinterpretation: ", ""});
    InterpretationHints(doc, r);
    doc.emplace_back();
    doc.push_back(SeparatorLine());
}

// --- the test tables and the prognosis details ------------------------------------------

namespace {

// " (Trend: " + word + ")" when the class is present.
std::string TableTrend(double trendClass)
{
    // Unlike TrendPart this does not check for a follow-up interview; the presence of the class
    // alone decides.
    return Present(trendClass) ? " (Trend: " + TrendText(trendClass) + ")" : std::string();
}

// Entries start at 1; index 0 is not printed. The legend follows each trend table.
void AppendLegend(TDocumentLines& doc)
{
    for (int i = 1; i <= 3; ++i) doc.push_back(TrendLegend[i]);
}

// Expects a test with a quotient, which the caller checks. The order is abbreviations, scores with
// their key figures, comparison, strengths and weaknesses with their comparison, then the tables
// that depend on the number of situations.
void TestTables(TDocumentLines& doc, const Befragung& r, int a)
{
    const int s = Situations(a);
    const std::string& title = TestTitles[a];
    // The number comes from CurrentInterviewIndex and not from the record, so the two must refer
    // to the same interview for the headings to be right.
    const std::string n = Whole(CurrentInterviewIndex);
    doc.insert(doc.end(), {"", "", "Abkürzungen - " + title + ": "});
    if (s > 1)
        for (int j = 1; j <= s; ++j) doc.push_back(TestSituationLetters[a][j] + " - " + TestSituationLabels[a][j]);
    for (int c = 1; c <= Scales(a); ++c) doc.push_back(TestScaleCodes[a][c] + " - " + TestScaleNames[a][c]);
    AppendTestScoreTable(doc, a, "Testwerte - " + title + ": ", r.TestScores[0], 3);
    doc.push_back("Ressourcen-Defizite-Quotient $ " + Short(TS(r, 0, a, 0, 0)) + TableTrend(TD(r, 4, a, 0, 0)));
    doc.push_back("Antwortniveau $ " + Short(TS(r, 0, a, s + 1, 1)) + TableTrend(TD(r, 4, a, s + 1, 1)));
    doc.push_back("Differenziertheit $ " + Short(TS(r, 0, a, s + 1, 2)) + TableTrend(TD(r, 4, a, s + 1, 2)));
    // One flag governs both comparison blocks, so the score and the strengths-weaknesses
    // comparisons appear or vanish together.
    const bool compared = r.ComparisonInfo.TestTrendFlags[a];
    if (compared) {
        AppendTestScoreTable(doc, a, "Differenzen der " + n + ". Befragung zur Erstbefragung (Baseline) - " + title + ": ",
                             r.TestScoreDifferences[0], 2);
        doc.push_back("Differenz Ressourcen-Defizite-Quotient $ " + Short(TD(r, 0, a, 0, 0)));
        doc.push_back("Differenz Antwortniveau $ " + Short(TD(r, 0, a, s + 1, 1)));
        doc.push_back("Differenz Differenziertheit $ " + Short(TD(r, 0, a, s + 1, 2)));
        AppendTestScoreTable(doc, a, "Trend nach der Erstbefragung - " + title + ": ", r.TestScoreDifferences[4], 2);
        AppendLegend(doc);
    }
    AppendTestScoreTable(doc, a, "Stärken-Schwächen-Verteilung - " + title + ": ", r.TestScores[3], 2);
    if (compared) {
        AppendTestScoreTable(doc, a,
                             "SSV-Differenzen der " + n + ". Befragung zur Erstbefragung (Baseline) - " + title + ": ",
                             r.TestScoreDifferences[3], 2);
        AppendTestScoreTable(doc, a, "SSV-Trend nach der Erstbefragung - " + title + ": ", r.TestScoreDifferences[6], 2);
        AppendLegend(doc);
    }
    AppendTestScoreTable(doc, a, "Boden-Decken-Effekte - " + title + ": ", r.TestScores[4], 2);
    const bool complete = TestCompletionPercent(a, r) == 100;
    if (s > 2 && complete)
        AppendTestScoreTable(doc, a, "Situationsgebundenheit - " + title + ": ", r.TestScores[5], 2);
    if (s > 3 && complete)
        AppendTestMatrixTable(doc, a, "Komorbidität (Interkorrelationen gegen Null) - " + title + ": ", r.TestScores[7],
                              2);
}

// The parts of a prognosis line after "Kriterien erfüllt" that both sides share.
std::string PrognosisParts(const Befragung& r, std::int32_t missing, const std::string& word, std::int32_t indicators,
                           std::int32_t carried, bool carriedMark)
{
    // The warning needs more than 20 percent missing: of 10 indicators, 2 missing give exactly 20
    // and no warning, 3 give 30 and trigger it. Testing indicators first avoids a division by
    // zero.
    std::string text;
    if (missing > 0) text += " (" + Whole(missing) + " fehlende Angaben)";
    if (!word.empty()) text += " - " + word;
    if (indicators > 0 && missing * 100.0 / indicators > 20) text += " (zuwenige Angaben für die Prognoseschätzung!)";
    if (r.InterviewNumber > 0 && carried > 0)
        text += " (" + Whole(carried) + (carriedMark ? " Angaben aus Erstbefragung (*)" : " Angaben aus Erstbefragung)");
    return text;
}

// The difference line of one side: only while the comparison base stays
// below half the indicator count.
void PrognosisDifference(TDocumentLines& doc, const Befragung& r, std::int32_t diff, std::int32_t trend,
                         std::int32_t base, std::int32_t missing, std::int32_t indicators)
{
    // With 10 indicators a base of 4 passes (8 < 10) and 5 does not. A scale without indicators
    // never passes unless the base is negative.
    if (!IsFollowUp(r) || !Present(diff) || !(base * 2 < indicators)) return;
    std::string line = "    > Differenz zur Erstbefragung: " + Whole(diff);
    if (Present(trend)) {
        line += " (Trend: " + TrendText(trend);
        // A base equal to the missing count is not repeated, since PrognosisParts has already
        // printed that number on the line above.
        if (base > 0 && base != missing) line += ", " + Whole(base) + " fehlende Angaben";
        line += ")";
    }
    doc.push_back(line);
}

// The three words are padded to five characters so that the carried-over mark after them stays in
// one column. Any other rating gives an empty text.
const char* RatingWord(std::int32_t rating)
{
    if (rating == 0) return "nein ";
    if (rating == 1) return "ja   ";
    if (rating == MissingValue) return "fehlt";
    return "";
}

// Prints the totals of both sides, then one line per indicator. If neither side has a result, only
// the closing blank line is added.
void PrognosisScale(TDocumentLines& doc, const Befragung& r, int k)
{
    const TPrognosisResults& p = r.PrognosisResults;
    const TPrognosisDiffs& d = r.PrognosisDiffs;
    const std::int32_t indicators = std::clamp(PrognosisIndicatorCounts[k], 0, 60);
    const bool sb = Present(p.PrognosisPresentSB[k]);
    // The external side also needs at least one flagged indicator; a present total alone is not
    // enough to show it.
    const bool fb = Present(p.PrognosisPresentFB[k]) && Present(p.PrognosisFlaggedCount[k]) && p.PrognosisFlaggedCount[k] > 0;
    if (sb || fb) {
        doc.push_back("- " + PrognosisScaleNames[k] + ": ");
        if (sb) {
            doc.push_back("  * Selbsteinschätzung: " + Whole(p.PrognosisPresentSB[k]) + " von " + Whole(indicators) +
                          " Kriterien erfüllt" +
                          PrognosisParts(r, p.PrognosisMissingSB[k], p.PrognosisClassWordSB[k], indicators,
                                         p.PrognosisCarriedOverCountSB[k], true));
            // Element 0 of the difference and trend arrays belongs to the scale total; elements
            // from 1 on belong to the single indicators.
            PrognosisDifference(doc, r, d.PrognosisDiffsSB[k][0], d.PrognosisTrendSB[k][0],
                                d.PrognosisComparedCompletenessSB[k], p.PrognosisMissingSB[k], indicators);
        }
        if (fb) {
            doc.push_back("  * Fremdeinschätzung:  " + Whole(p.PrognosisPresentFB[k]) + " von " + Whole(indicators) +
                          " Kriterien erfüllt (davon " + Whole(p.PrognosisFlaggedCount[k]) + "x Fakt/Fremdbild)" +
                          PrognosisParts(r, p.PrognosisMissingFB[k], p.PrognosisClassWordFB[k], indicators,
                                         p.PrognosisCarriedOverCountFB[k], false));
            PrognosisDifference(doc, r, d.PrognosisDiffsFB[k][0], d.PrognosisTrendFB[k][0],
                                d.PrognosisComparedCompletenessFB[k], p.PrognosisMissingFB[k], indicators);
        }
        doc.emplace_back();
        const bool followUp = IsFollowUp(r);
        for (int m = 1; m <= indicators; ++m) {
            const std::int32_t sbRating = p.PrognosisIndicatorsSB[k][m];
            const std::int32_t sbTrend = d.PrognosisTrendSB[k][m];
            std::string line = Label("  * " + PrognosisIndicatorLabels[k][m] + ": ", 65) + RatingWord(sbRating) +
                               (p.PrognosisCarriedOverSB[k][m] ? "(*)" : "   ");
            if (followUp && Present(sbTrend)) line += " (Trend: " + TrendText(sbTrend) + ")";
            doc.push_back(line);
            // Only flagged indicators get a second line with the external rating.
            if (p.PrognosisIndicatorFlags[k][m] == 0) continue;
            const std::int32_t fbRating = p.PrognosisIndicatorsFB[k][m];
            const std::int32_t fbTrend = d.PrognosisTrendFB[k][m];
            const char* mark = sbRating == 0 && fbRating == 1 ? "!!" : sbRating == 1 && fbRating == 0 ? "??" : "";
            std::string fbLine = Label(std::string("    > ") + mark + " Fremdbild: ", 65) +
                                 (fbRating == 0 ? "nein " : fbRating == 1 ? "ja   " : "") +
                                 (p.PrognosisCarriedOverFB[k][m] ? "(*)" : "   ");
            // The external trend is shown only when it differs from the self-rated one, which the
            // line above already carries if present.
            if (followUp && Present(fbTrend) && fbTrend != sbTrend) fbLine += " (Trend: " + TrendText(fbTrend) + ")";
            doc.push_back(fbLine);
        }
        doc.emplace_back();
    }
    doc.emplace_back();
}

} // namespace

// Tests without a whole-test quotient get no tables, and prognosis scales without a name are
// skipped. The headings are written in any case.
void AppendTestTablesAndPrognosis(TDocumentLines& doc, const Befragung& r)
{
    doc.insert(doc.end(), {"", SeparatorLine(), "", "", "Tests und Checks:"});
    for (int a = 1; a <= kTests; ++a)
        if (Present(TS(r, 0, a, 0, 0))) TestTables(doc, r, a);
    doc.insert(doc.end(), {"", "Prognosen ", "in Anlehnung an:", ""});
    for (int k = 1; k <= 11; ++k)
        if (!PrognosisScaleNames[k].empty()) PrognosisScale(doc, r, k);
    doc.emplace_back();
}
