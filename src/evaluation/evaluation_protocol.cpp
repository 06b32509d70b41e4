/*
 * Builds the evaluation protocol as a list of text lines and writes it to a file.
 * EvaluationProtocolLines reads the window's options, prepares the T-values if they are wanted and
 * bundles everything in a Context; the block functions then append to its lines in document order.
 * Table cells are divided by "$", and headings and rows switch their optional columns by the same
 * Context flags, so both must be changed together. Missing scores are normal and become an empty
 * cell, a dash or no row. The T-value records are shared statics, so two protocols must not be
 * built at once.
 */
#include "evaluation/evaluation_protocol.h"

#include <cmath>
#include <memory>
#include <utility>

#include "casedata/catalogue/label_tables.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/derive/test_completion.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "evaluation/evaluation_protocol_parts.h"
#include "evaluation/tests_table.h"
#include "groupstats/t_values.h"
#include "platform/atomic_file.h"
#include "platform/ui_services.h"
#include "scoring/score_tables.h"

namespace protocol {

// Numbers the ticked difference boxes in ascending order: 0 against the first interview, 1 against
// the previous one, 2 self-image against outside view. The label arrays of three entries follow
// this order.
std::vector<int> Context::TickedBoxes() const
{
    std::vector<int> boxes;
    if (o.Diff) boxes.push_back(0);
    if (o.DiffLast) boxes.push_back(1);
    if (o.DiffSbFb) boxes.push_back(2);
    return boxes;
}

// If several boxes are ticked the highest number wins; -1 means none. It serves as an array index
// only where diff is true, and diff requires a ticked box.
int Context::LastBox() const { return o.DiffSbFb ? 2 : o.DiffLast ? 1 : o.Diff ? 0 : -1; }

std::string Context::BoxLabels(const char* base, const char* last, const char* sbfb) const
{
    const char* labels[3] = {base, last, sbfb};
    std::string text;
    for (int b : TickedBoxes()) text += labels[b];
    return text;
}

// The table is passed as a pointer to member, so one function serves every score block of the
// reference record. Without reference counts the result is 0, but a cell outside the block gives
// the missing value.
double Context::N(const TTestScoreArray TNormRecord::*field, std::int32_t t, std::int32_t row, std::int32_t col) const
{
    return n ? TestCell(n->*field, t, row, col) : 0.0;
}

// Unlike ValueCell, this prints a visible text for a missing value. Callers that want an empty
// cell or a dash test the value first.
std::string Nsp(std::int32_t width, double value)
{
    std::string text;
    return IsMissing(value) ? UnknownValueText : NumberToStrSpacePad(width, text, value);
}
std::string Fn(std::int32_t decimals, double value)
{
    return IsMissing(value) ? UnknownValueText : FormatNumber(decimals, value);
}
std::string PadRight(const std::string& text, std::int32_t width)
{
    std::string out;
    return PadRightText(text, width, out);
}
std::string Int(std::int32_t v) { return IsMissing(v) ? UnknownValueText : std::to_string(v); }
std::string IntUnit(std::int32_t v, const char* unit) { return IsMissing(v) ? UnknownValueText : std::to_string(v) + unit; }

// Cuts the class to its integer part and takes the word at index k + 6, so -5 is entry 1, 0 is
// entry 6 and 5 is entry 11; 2.9 counts as 2. Values from 6 upwards or -6 downwards give an empty
// text.
std::string TrendWord(double trendClass)
{
    // The limits are tested on the double, because converting a NaN or a value too large for int
    // is undefined.
    if (!std::isfinite(trendClass) || trendClass <= -6.0 || trendClass >= 6.0) return {};
    const int k = static_cast<int>(trendClass);  // the integer part
    if (k < -5 || k > 5) return {};
    return TrendWords[k + 6];
}

std::string CountText(double n) { return IsMissing(n) ? UnknownValueText : GeneralNumberText(n); }

// Either the total in cell (0, 0) or the value in cell (1, 0) of score block 0 is enough.
bool TestHasResults(const Befragung& r, std::int32_t t)
{
    return !IsMissing(TestCell(r.TestScores[0], t, 0, 0)) || !IsMissing(TestCell(r.TestScores[0], t, 1, 0));
}

// The share lies two rows below the last situation, so with 5 situations it is read from row 7.
// The catalogue tables are indexed without a check, so t has to be a valid test number.
bool HasSeverityShare(const Befragung& r, std::int32_t t)
{
    return TestStandardScoringFlags[t] != 0 &&
           !IsMissing(TestCell(r.TestScores[0], t, TestSituationCounts[t] + 2, 0));
}

bool AnySeverityShare(const Befragung& r)
{
    for (int t = 1; t <= 20; ++t)
        if (HasSeverityShare(r, t)) return true;
    return false;
}

} // namespace protocol

using namespace protocol;

namespace {

// Indexed by the reference time point, where 0 means none chosen.
const char* const TimePointWords[8] = {"",  "Beginn stationär", "Mitte stationär", "Ende stationär", "Beginn ambulant",
                                       "Mitte ambulant", "Ende ambulant", "Katamnese"};

bool Present(double v) { return !IsMissing(v); }

// "unterdurchschnittlich" at 40 or below, "überdurchschnittlich" at 60 or
// above, nothing between or for a missing value.
std::string TWord(double t, const char* prefix = "")
{
    if (!Present(t)) return {};
    if (t <= 40) return std::string(prefix) + "unterdurchschnittlich";
    if (t >= 60) return std::string(prefix) + "überdurchschnittlich";
    return {};
}

void OpeningBlock(Context& c, const TEvaluationWindow& w)
{
    c.Add("ZELVARION Auswertungsprotokoll vom " + TodayText);
    c.Add("enthält Ressourcen-Defizite-Quotienten (RDQ), Defizitanteile (DEA) und Situationsbelastungswerte (SBW), ");
    c.Add("Anamnese, Good-lives-Modell (GLM) sowie Legal- und Sozialprognosen");
    if (w.Checked("RB_DIM")) c.Add("inkl. Dimensionswerte (DIM, SSV, SGB, BDE)");
    if (w.Checked("RB_Tab") || w.Checked("RB_SSV") || w.Checked("RB_SGB") || w.Checked("RB_BDE"))
        c.Add("inkl. Tableauwerte (TAB, SSV, SGB, BDE)");
    if (w.Checked("RB_KOM")) c.Add("inkl. Komorbiditäten (KOM)");
    if (w.Checked("RB_SPO") || w.Checked("RB_MSI"))
        c.Add(CriminalityOptionFlag ? "inkl. Sexualität und Sexualdelinquenz (SPO, MSI)" : "inkl. Sexualpräferenzen (SPO)");
    // One line is written even if several difference boxes are ticked; LastBox picks it.
    if (c.diff) {
        static const char* const lines[3] = {"inkl. Differenzen zur Erstbefragung",
                                             "inkl. Differenzen zur vorherigen Befragung",
                                             "inkl. Differenzen Selbstbild (SB) vs. Fremdbild (FB)"};
        c.Add(lines[c.LastBox()]);
    }
    // c.n is non-null exactly when tValues is true, which is why it can be dereferenced in this
    // branch. The time point has then passed the range test in ReferenceCounts as well.
    if (c.tValues)
        c.Add("T-Werte-Vergleich zu " + ComparisonGroupName(w.SelectedComparisonGroup) + ", " +
              TimePointWords[w.SelectedReferenceTimePoint] + " (N=" + CountText(c.n->Anam_RDQ[0]) + ")");
    c.Add("");
}

void CaseBlock(Context& c)
{
    const Befragung& r = c.r;
    c.Add("Name: " + r.Surname);
    c.Add("Vorname: " + r.FirstName);
    c.Add("geb. am: " + r.BirthDate);
    c.Add("Anschrift: " + r.Address);
    c.Add("Tel.: " + r.Phone);
    c.Add("eMail: " + r.EMail);
    c.Add("");
    c.Add("Zelvarion-Nr.: " + ClientFilePrefix);
    c.Add("Interview: " + r.Therapist);
    c.Add("Fallbesprechungen: " + Int(r.CaseConferences));
    if (r.Delict == "g") c.Add(DelictGroupNames[1]);
    else if (r.Delict == "s") c.Add(DelictGroupNames[2]);
    else if (r.Delict == "o") c.Add(DelictGroupNames[3]);
    // The letter's position picks the name: "a" is at position 2 and takes entry 3. The codes k, z
    // and n are not in this list and have fixed texts below; an unknown code adds no line.
    static const char* const formLetters = "egaft";
    for (int k = 0; k < 5; ++k)
        if (r.TherapyForm.size() == 1 && r.TherapyForm[0] == formLetters[k]) c.Add(TherapyFormNames[k + 1]);
    if (r.TherapyForm == "k") c.Add("Kontrollgruppe (keine Therapie)");
    else if (r.TherapyForm == "z") c.Add("Therapiebeendigung");
    else if (r.TherapyForm == "n") c.Add("Nachbefragung (Katamnese)");
    if (r.Setting == "b") c.Add("Betreuung: ambulant");
    else if (r.Setting == "h") c.Add("Betreuung: stationär");
    if (AppointmentProtocolCount > 0) {
        // Without a count of preliminary talks the protocols alone were offered.
        const std::int32_t offered = (IsMissing(r.PreliminaryTalks) ? 0 : r.PreliminaryTalks) + AppointmentProtocolCount;
        // Attended appointments are what remains after both kinds of absence: 2 talks and 10
        // protocols make 12 offered, and 1 missed and 2 unexcused sessions leave 9.
        c.Add("Angebotene Termine: " + Int(offered) + ", wahrgenommen: " +
              Int(offered - SessionsMissed - SessionsUnexcused) + ", unentschuldigt gefehlt: " + Int(SessionsUnexcused));
    }
    c.Add("");
    // Number 0 is the first interview. A negative number adds no line.
    if (r.InterviewNumber == 0) c.Add("Befragung vom " + r.InterviewDate + " - Erstbefragung");
    else if (r.InterviewNumber > 0)
        c.Add("Befragung vom " + r.InterviewDate + " - " + Int(r.InterviewNumber) + ". Nachbefragung");
    c.Add("");
    c.Add(Separator);
    c.Add("");
    c.Add("Hinweise zur Testinterpretation: ");
    c.Add("");
}

// The T part of tables 1 and 2: " $ " T " $ " N, or " $ $ ".
std::string TPart(double t, double n)
{
    // Both forms contain two separators, so later columns stay in place when the T-value is
    // missing. The count is then dropped together with the value.
    return Present(t) ? " $ " + Nsp(3, t) + " $ " + Nsp(3, n) : std::string(" $ $ ");
}

// Tables 1 and 2 share their row layout; the sources of one row.
struct RowSources {
    // The tables fill these by position, so the order must not change on its own. Fields are
    // filled whatever the options say; SharedRow decides which of them are printed.
    double value, t, tN, trend, diff, diffT, diffTN;
};

// Joins the cells in the order value, T and N, trend, difference, T and N of the difference,
// comment. The difference columns sit inside the trend branch, so they need both flags.
std::string SharedRow(const Context& c, const std::string& label, const RowSources& s, const char* diffPrefix)
{
    std::string line = label + Nsp(3, s.value);
    std::string comment;
    if (c.tValues) {
        line += TPart(s.t, s.tN);
        comment = TWord(s.t);
    }
    if (c.trend) {
        line += " $ " + TrendWord(s.trend);
        if (c.diff) {
            line += Present(s.diff) ? " $ " + Nsp(3, s.diff) : std::string(" $ ");
            if (c.tValues) line += TPart(s.diffT, s.diffTN);
        }
    }
    // The comment can hold two verdicts. In table 2 a T of 38 with a difference T of 63 gives
    // "unterdurchschnittlich, Differenz überdurchschnittlich"; the prefix tells the second from
    // the first.
    if (c.tValues && Present(s.diffT)) {
        if (!comment.empty()) comment += ", ";
        comment += TWord(s.diffT, diffPrefix);
    }
    return line + " $ " + comment;
}

// Tests the same flags in the same nesting as SharedRow, so a column added in one place needs its
// counterpart in the other.
std::string SharedHeader(const Context& c, const std::string& start, const char* b, const char* l, const char* f,
                         const char* diffT)
{
    std::string h = start;
    if (c.tValues) h += "T-Wert $ N $ ";
    if (c.trend) {
        h += "Trend $ ";
        if (c.diff) {
            h += c.BoxLabels(b, l, f);
            if (c.tValues) h += diffT;
        }
    }
    return h + "Kommentar";
}

// Writes a total row per test and below it a row per situation, marked ">". Totals take their
// value from score block 0, their trend from difference block 4 and their difference from block 0;
// situations use score block 1 with difference blocks 5 and 1. A row whose score is missing is
// left out.
void Table1(Context& c)
{
    const Befragung& r = c.r;
    c.Add("- Ressourcen-Defizite-Quotienten: ");
    c.Add("");
    c.Add(SharedHeader(c, "Skale $ RDQ $ ", "DIFF Base$ ", "DIFF Last$ ", "DIFF SB-FB$ ", "T-Wert $ N $"));
    for (int t = 1; t <= 20; ++t) {
        const int S = TestSituationCounts[t];
        const double rdq = TestCell(r.TestScores[0], t, 0, 0);
        if (Present(rdq))
            c.Add(SharedRow(c, PadRight(TestTitles[t] + " $ ", 50),
                            {rdq, TestCell(c.tv.Test_Res, t, 0, 0), c.N(&TNormRecord::Test_Res, t, 0, 0),
                             TestCell(r.TestScoreDifferences[4], t, 0, 0), TestCell(r.TestScoreDifferences[0], t, 0, 0),
                             TestCell(c.tv.Diff_Res, t, 0, 0), c.N(&TNormRecord::Diff_Res, t, 0, 0)},
                            ""));
        // A test with at most one situation gets no situation rows, only its total.
        if (S <= 1) continue;
        for (int s = 1; s <= S; ++s) {
            const double v = TestCell(r.TestScores[1], t, s, 0);
            if (!Present(v)) continue;
            c.Add(SharedRow(c, PadRight("> " + TestSituationLabels[t][s] + "$", 50),
                            {v, TestCell(c.tv.Test_RDQ, t, s, 0), c.N(&TNormRecord::Test_RDQ, t, s, 0),
                             TestCell(r.TestScoreDifferences[5], t, s, 0), TestCell(r.TestScoreDifferences[1], t, s, 0),
                             TestCell(c.tv.Diff_RDQ, t, s, 0), c.N(&TNormRecord::Diff_RDQ, t, s, 0)},
                            ""));
        }
    }
}

void Table2(Context& c)
{
    const Befragung& r = c.r;
    c.Add("");
    c.Add("- Defizitanteile, Situations-Belastungswerte: ");
    c.Add("");
    c.Add(SharedHeader(c, " Situation $ DEA, SBW $ ", "DIFF Base $ ", "DIFF Last$ ", "DIFF SB-FB$ ", "T-Wert $ N $ "));
    for (int t = 1; t <= 20; ++t) {
        const int S = TestSituationCounts[t];
        for (int s = 0; s <= S; ++s) {
            // Tests with at most one situation end after the pass s = 0, which writes the total
            // row.
            if (s > 0 && S <= 1) break;
            // The total is read from row S + 1, column 6, and a situation from its own row, column
            // 0. With 5 situations the total comes from (6, 6) and situation 3 from (3, 0).
            const int row = s == 0 ? S + 1 : s;
            const int col = s == 0 ? 6 : 0;
            const double v = TestCell(r.TestScores[0], t, row, col);
            if (!Present(v)) continue;
            const std::string label =
                s == 0 ? PadRight(TestTitles[t] + " $ ", 50) : PadRight("> " + TestSituationLabels[t][s] + "$", 50);
            c.Add(SharedRow(c, label,
                            {v, TestCell(c.tv.Test_Res, t, row, col), c.N(&TNormRecord::Test_Res, t, s, 0),
                             TestCell(r.TestScoreDifferences[4], t, row, col),
                             TestCell(r.TestScoreDifferences[0], t, row, col), TestCell(c.tv.Diff_Res, t, row, col),
                             c.N(&TNormRecord::Diff_Res, t, s, 0)},
                            "Differenz "));
        }
    }
}

void Table3(Context& c)
{
    const Befragung& r = c.r;
    c.Add("");
    c.Add("- Antwortniveau und Antwortdifferenziertheit: ");
    c.Add("");
    // The same optional columns follow both AN and AD, so their heading is built once and inserted
    // twice. The loop over columns 1 and 2 below has to produce the matching cells for each.
    std::string optional;
    if (c.tValues) optional += "T-Wert $ N $ ";
    if (c.trend) {
        optional += "Trend $ ";
        if (c.diff) {
            optional += c.BoxLabels("DIFF Base $ ", "DIFF Last $ ", "DIFF SB-FB $ ");
            if (c.tValues) optional += "T-Wert $ N $ ";
        }
    }
    c.Add("Test $ AN $ " + optional + "AD $ " + optional + "Kommentar");
    for (int t = 1; t <= 20; ++t) {
        if (!TestHasResults(r, t)) continue;
        // Both values lie in the row after the last situation, AN in column 1 and AD in column 2.
        const int row = TestSituationCounts[t] + 1;
        std::string line = TestDisplayCodes[t] + " $ ";
        for (int col : {1, 2}) {
            const double v = TestCell(r.TestScores[0], t, row, col);
            line += Present(v) ? Nsp(4, v) + "$" : std::string("$");
            auto tCells = [&](double tv, double n) {
                return Present(tv) ? Nsp(3, tv) + "$" + Nsp(3, n) + "$" : std::string("$$");
            };
            if (c.tValues) line += tCells(TestCell(c.tv.Test_Res, t, row, col), c.N(&TNormRecord::Test_Res, t, row, col));
            if (c.trend) {
                line += TrendWord(TestCell(r.TestScoreDifferences[4], t, row, col)) + (col == 1 ? " $ " : "$");
                if (c.diff) {
                    const double d = TestCell(r.TestScoreDifferences[0], t, row, col);
                    line += Present(d) ? Nsp(4, d) + "$" : std::string("$");
                    if (c.tValues)
                        line += tCells(TestCell(c.tv.Diff_Res, t, row, col), c.N(&TNormRecord::Diff_Res, t, row, col));
                }
            }
        }
        // Only the T-value of AN is judged, with 40 and 60 already belonging to the outer groups.
        // The word closes the line, because the comment is the last column.
        if (c.tValues) {
            const double an = TestCell(c.tv.Test_Res, t, row, 1);
            if (Present(an)) line += an <= 40 ? "Lowscorer" : an >= 60 ? "Highscorer" : "OK";
        }
        c.Add(line);
    }
}

void Table4(Context& c)
{
    const Befragung& r = c.r;
    // If no test has a severity share, the whole section is dropped together with its heading.
    if (!AnySeverityShare(r)) return;
    c.Add("");
    c.Add("- Merkmale einer Persönlichkeitsstörung nach ICD-11 oder DSM-5 AM: ");
    c.Add("");
    std::string h = "Test $ Skale $ DEA $ ";
    if (c.tValues) h += "T-Wert DIM $ ";
    h += "SSV $";
    if (c.tValues) h += "T-Wert SSW $ N $ ";
    if (c.trend) {
        h += "Trend $ ";
        if (c.diff) {
            h += c.BoxLabels("DIFF Base $ ", "DIFF Last $ ", "DIFF SB-FB $ ");
            if (c.tValues) h += "T-Wert $ N $ ";
        }
    }
    c.Add(h + "Kommentar");
    // A missing value becomes an empty text, while the separators added by the callers keep the
    // columns aligned.
    auto cell = [](double v, int width) { return Present(v) ? Nsp(width, v) : std::string(); };
    for (int t = 1; t <= 20; ++t) {
        if (!HasSeverityShare(r, t)) continue;
        const int row = TestSituationCounts[t] + 2;
        // Column 0 of this row is the severity and columns 1 to 7 are the domains. The test's code
        // is printed on the severity row only, so domain rows start with an empty first cell.
        for (int k = 0; k <= 7; ++k) {
            const double v = TestCell(r.TestScores[0], t, row, k);
            if (!Present(v)) continue;
            // Entry 1 of the codes heads the table ("ICD-11"); domain k is entry k + 1.
            std::string line = k == 0 ? TestDisplayCodes[t] + " $ Schwere $ " : "$ " + Icd11DomainCodes[k + 1] + " $ ";
            line += Nsp(3, v) + " $ ";
            const double tDim = TestCell(c.tv.Test_Res, t, row, k);
            const double tSsw = TestCell(c.tv.Test_SSW, t, row, k);
            if (c.tValues) line += cell(tDim, 3) + " $ ";
            line += cell(TestCell(r.TestScores[3], t, row, k), 3) + " $ ";
            if (c.tValues) {
                line += cell(tSsw, 3) + " $ ";
                // One count serves both T-values and appears when at least one of them is present.
                line += (Present(tDim) || Present(tSsw) ? Nsp(3, c.N(&TNormRecord::Test_Res, t, row, k)) : "") + " $ ";
            }
            if (c.trend) {
                line += TrendWord(TestCell(r.TestScoreDifferences[4], t, row, k)) + " $ ";
                if (c.diff) {
                    line += cell(TestCell(r.TestScoreDifferences[0], t, row, k), 4) + " $ ";
                    if (c.tValues) {
                        const double dt = TestCell(c.tv.Diff_Res, t, row, k);
                        line += Present(dt) ? Nsp(3, dt) + " $ " + Nsp(3, c.N(&TNormRecord::Diff_Res, t, row, k)) + " $ "
                                            : std::string(" $ $ ");
                    }
                }
            }
            c.Add(line + PersonalityClassText(r, t, k));
        }
        c.Add("");
    }
}

void TrendLegendLines(Context& c)
{
    for (int k = 1; k <= 3; ++k) c.Add(TrendLegend[k]);
}

// One overview row: the label and one cell per scale joined by "$".
template <class CellText>
void OverviewRow(Context& c, const std::string& label, int D, CellText cellText)
{
    // Separators stand between cells and not after the last one: three scales give two of them,
    // and without scales the line is the label alone.
    std::string line = label;
    for (int d = 1; d <= D; ++d) {
        if (d > 1) line += "$";
        line += cellText(d);
    }
    c.Add(line);
}

void Overview(Context& c, int t)
{
    const Befragung& r = c.r;
    const int S = TestSituationCounts[t], D = TestScaleCounts[t];
    auto value = [](double v, int width) { return Present(v) ? Nsp(width, v) : std::string("---"); };
    // Gives OverviewRow a function from scale number to cell text. The width is captured by copy,
    // because that function is still used after this call has returned; the array is only
    // referenced and lives on in the record it belongs to.
    auto block = [&](const TTestScoreArray& a, int width) {
        return [&a, t, width, value](int d) { return value(TestCell(a, t, 0, d), width); };
    };
    auto counts = [&](const TTestScoreArray TNormRecord::*field, int width) {
        // A count is shown only where the matching T-value exists, so the N line has a dash
        // wherever its T line has one.
        return [&c, field, t, width, value](int d) {
            return Present(TestCell(c.tv.*field, t, 0, d)) ? value(c.N(field, t, 0, d), width) : std::string("---");
        };
    };
    c.Add("");
    c.Add("  * " + TestDisplayCodes[t] + ": Überblick");
    OverviewRow(c, "   $ ", D, [&](int d) { return TestScaleCodes[t][d]; });
    OverviewRow(c, "DIM $ ", D, block(r.TestScores[0], 1));
    OverviewRow(c, "RDQ $ ", D, block(r.TestScores[1], 1));
    if (c.tValues) {
        OverviewRow(c, "T   $ ", D, block(c.tv.Test_Res, 1));
        OverviewRow(c, "> N  $ ", D, counts(&TNormRecord::Test_Res, 1));
    }
    OverviewRow(c, "SSV $ ", D, block(r.TestScores[3], 1));
    if (c.tValues) {
        OverviewRow(c, "T   $ ", D, block(c.tv.Test_SSW, 3));
        OverviewRow(c, "> N  $ ", D, counts(&TNormRecord::Test_SSW, 1));
    }
    // The limit of more than two situations is the same as for the SGB table in DetailTables.
    if (S > 2) OverviewRow(c, "SGB $ ", D, block(r.TestScores[5], 1));
    // The trend of the total in cell (0, 0) decides whether the line appears for the scales at
    // all.
    if (c.trend && Present(TestCell(r.TestScoreDifferences[4], t, 0, 0)))
        OverviewRow(c, "Trend$ ", D, [&](int d) { return TrendSymbol(TestCell(r.TestScoreDifferences[4], t, 0, d)); });
    OverviewRow(c, "BDE $ ", D, block(r.TestScores[4], 1));
    if (c.diff && Present(TestCell(r.TestScoreDifferences[0], t, 0, 0))) {
        static const char* const labels[3] = {"DIFF Base $ ", "DIFF Last $ ", "DIFF SB-FB $ "};
        OverviewRow(c, labels[c.LastBox()], D, block(r.TestScoreDifferences[0], 3));
        if (c.tValues) {
            OverviewRow(c, "T   $ ", D, block(c.tv.Diff_Res, 3));
            OverviewRow(c, "> N  $ ", D, counts(&TNormRecord::Diff_Res, 3));
        }
    }
}

// Appends the full tables of one test. TestScores holds the tableau values in block 0, SSV in 3,
// BDE in 4 and SGB in 5. In TestScoreDifferences blocks 0 and 3 are the differences of the tableau
// values and of SSV, and blocks 4 and 6 are their trends.
void DetailTables(Context& c, int t)
{
    const Befragung& r = c.r;
    const int S = TestSituationCounts[t];
    const std::string& T = TestTitles[t];
    const bool trendFlag = r.ComparisonInfo.TestTrendFlags[t];
    const int box = c.LastBox();
    auto table = [&](const std::string& title, int width, const TTestScoreArray& a) {
        AppendTestScoreTable(c.out, t, title, a, width);
    };
    // The N in a title is the count for the test's total, cell (0, 0), not for the single cells of
    // the table.
    auto withN = [&](const char* lead, const TTestScoreArray TNormRecord::*field) {
        return lead + T + " (N=" + CountText(c.N(field, t, 0, 0)) + ") : ";
    };
    if (S > 1) table("Tableauwerte - " + T + ": ", 2, r.TestScores[0]);
    if (S > 1 && c.tValues) table(withN("T-Werte - ", &TNormRecord::Test_Res), 1, c.tv.Test_Res);
    if (S > 1 && trendFlag) {
        table("Trend nach der Erstbefragung - " + T + ": ", 1, r.TestScoreDifferences[4]);
        TrendLegendLines(c);
    }
    if (c.diff) {
        static const char* const leads[3] = {"Differenzen zur Erstbefragung - ", "Differenzen zur vorherigen Befragung - ",
                                             "Differenzen Selbstbild (SB) vs. Fremdbild (FB) - "};
        table(leads[box] + T + ": ", 1, r.TestScoreDifferences[0]);
        if (c.tValues) table(withN("T-Werte der Differenzen - ", &TNormRecord::Diff_Res), 1, c.tv.Diff_Res);
    }
    if (S > 1) table("Stärken-Schwächen-Verteilung (SSV) - " + T + ": ", 1, r.TestScores[3]);
    if (S > 1 && c.tValues)
        table(withN("T-Werte der Stärken und Schwächen - ", &TNormRecord::Test_Res), 1, c.tv.Test_SSW);
    if (S > 1 && trendFlag) {
        table("SSV Trend nach der Erstbefragung - " + T + ": ", 1, r.TestScoreDifferences[6]);
        TrendLegendLines(c);
    }
    // The SSV differences need the test's trend flag as well, whereas the plain differences above
    // depend on diff alone.
    if (c.diff && trendFlag) {
        static const char* const leads[3] = {"SSV-Differenzen zur Erstbefragung - ",
                                             "SSV-Differenzen zur vorherigen Befragung - ",
                                             "SSV-Differenzen Selbstbild (SB) vs. Fremdbild (FB) - "};
        table(leads[box] + T + ": ", 1, r.TestScoreDifferences[3]);
        if (c.tValues) table(withN("T-Werte der Differenzen - ", &TNormRecord::Diff_Res), 1, c.tv.Diff_SSW);
    }
    if (S > 2) table("Situationsgebundenheit (SGB) - " + T + ": ", 1, r.TestScores[5]);
    if (S > 1) table("Boden-Decken-Effekte (BDE) - " + T + ": ", 1, r.TestScores[4]);
}

void DetailBlock(Context& c)
{
    const Befragung& r = c.r;
    c.Add("");
    c.Add("- Testdimensionen: ");
    c.Add("");
    c.Add("DIM - Dimensionswert");
    c.Add("RDQ - Ressourcen-Defizite-Quotient");
    c.Add("SSV - Stärken-Schwächen-Verteilung (ipsativ)");
    c.Add("SGB - Situationsgebundenheit");
    c.Add("BDE - Boden-Decken-Effekte");
    if (c.o.Diff) c.Add("DIFF Base - Differenz zur Erstbefragung");
    if (c.o.DiffLast) c.Add("DIFF Last - Differenz zur vorherigen Befragung");
    if (c.o.DiffSbFb) c.Add("DIFF SB-FB - Differenz Selbstbild (SB) vs. Fremdbild (FB)");
    if (c.trend) TrendLegendLines(c);

    // The overview needs results, while DetailTables is entered for every test and applies its own
    // conditions table by table.
    for (int t = 1; t <= 20; ++t) {
        if (TestHasResults(r, t)) Overview(c, t);
        DetailTables(c, t);
    }
    // A separate loop puts these matrices behind the details of all tests. A test needs at least 4
    // situations and more than half of it completed; exactly 50 percent is not enough.
    for (int t = 1; t <= 20; ++t)
        if (TestSituationCounts[t] > 3 && TestCompletionPercent(t, r) > 50)
            AppendTestMatrixTable(c.out, t,
                                  "Komorbidität (Test der Interkorrelationen gegen Null) - " + TestTitles[t] + ": ",
                                  r.TestScores[7], 1);

    c.Add("");
    c.Add("Abkürzungen");
    // Tests 1 to 3 count as one group, for which only the first with results is listed. If test 1
    // has none but 2 and 3 do, test 2 is written out and 3 is passed over.
    bool conflictTestListed = false;
    for (int t = 1; t <= 11; ++t) {
        if (!TestHasResults(r, t)) continue;
        if (t <= 3) {
            if (conflictTestListed) continue;
            conflictTestListed = true;
        }
        c.Add("");
        c.Add(TestTitles[t] + (t == 4 || t == 6 || t == 7 ? " / (Fremdbild): " : ": "));
        const int S = TestSituationCounts[t];
        if (S > 1)
            for (int s = 1; s <= S; ++s) c.Add(TestSituationLetters[t][s] + " - " + TestSituationLabels[t][s]);
        for (int d = 1; d <= TestScaleCounts[t]; ++d) c.Add(TestScaleCodes[t][d] + " - " + TestScaleNames[t][d]);
    }
}

// Hands out the same heap record at each call. It still holds what the previous protocol left
// there, so it has to be refilled or set to missing before use.
TNormRecord& OwnTRecord()
{
    static const std::unique_ptr<TNormRecord> record = std::make_unique<TNormRecord>();
    return *record;
}

} // namespace

// Holds the OwnTValues hook, which can be empty; EvaluationProtocolLines then marks the record as
// missing instead.
TEvaluationProtocolServices& EvaluationProtocolServices()
{
    static TEvaluationProtocolServices services;
    return services;
}

std::vector<std::string> EvaluationProtocolLines(const TEvaluationWindow& w, const Befragung& record)
{
    Lines lines;
    const TEvalOptions o = w.Options();
    const Byte g = w.SelectedComparisonGroup, b = w.SelectedReferenceTimePoint;
    const TNormRecord* counts = ReferenceCounts(w);
    // Ticking the option is not enough: a group and a time point must be chosen and lie within the
    // reference table. Otherwise the protocol is written without T-values.
    const bool tValues = o.TValues && g > 0 && b > 0 && counts;
    // Without this call the shared record keeps the values of an earlier protocol. The tables here
    // therefore print T-values only under the tValues flag.
    if (tValues) ComputeTValueRecord(g, b, record, CaseTValueRecord);

    TNormRecord& own = OwnTRecord();
    if (EvaluationProtocolServices().OwnTValues) EvaluationProtocolServices().OwnTValues(record, own);
    else SetNormRecordMissing(own);

    // Filled by position, so the order has to match the members of Context. The trend flag asks
    // whether the open interview is a follow-up, the difference flag whether this record is one
    // and a box is ticked, so the two can differ. The counts pointer stays null without T-values,
    // which makes N return 0.
    Context c{record, o, tValues, OpenInterviewIndex() > 0, record.InterviewNumberText != "0" && o.AnyDifference(),
              CaseTValueRecord, tValues ? counts : nullptr, own, lines, &w};
    OpeningBlock(c, w);
    CaseBlock(c);
    WriteHints(c);
    c.Add("");
    c.Add(Separator);
    c.Add("");
    c.Add("Testergebnisse");
    c.Add("");
    Table1(c);
    Table2(c);
    Table3(c);
    Table4(c);
    // The six modes from DIM to KOM add the detail block; with RDQ or DEA the closing sections
    // follow directly after the four tables.
    if (o.Tests == TTestsMode::DIM || o.Tests == TTestsMode::Tab || o.Tests == TTestsMode::SSV ||
        o.Tests == TTestsMode::SGB || o.Tests == TTestsMode::BDE || o.Tests == TTestsMode::KOM)
        DetailBlock(c);
    WriteClosingSections(c);
    return lines;
}

// Takes the options from the shared window state, so what is ticked there decides the content of
// the file.
bool WriteEvaluationProtocol(const Befragung& record, const std::filesystem::path& fileName)
{
    return WriteEvaluationProtocol(EvaluationWindowState(), record, fileName, nullptr);
}

bool WriteEvaluationProtocol(const TEvaluationWindow& w, const Befragung& record,
                             const std::filesystem::path& fileName, std::string* text)
{
    std::string document = DocumentText(EvaluationProtocolLines(w, record));
    const zv::WriteResult result = zv::WriteFileAtomically(fileName, document);
    // A failed write is reported to the user here; the return value only passes the outcome on.
    if (!result) zv::ShowMessage(zv::WriteFailureMessage(result));
    // The move comes after the writing, which still needs the text. The caller receives the
    // document even if the file could not be written.
    if (text) *text = std::move(document);
    return result.Ok();
}
