/*
 * Fills the tests grid of the evaluation window: a table of tests and their situations, one test
 * scale by scale, or a list to choose a test from. A fill clears the grid, lets the mode write its
 * part, adds the summary rows of the selected test and sizes the grid from what was written, in
 * that order. SelectedEvaluationTest in the window steers this, with 0 for no test chosen. When a
 * mode cannot show the selected test, it reports that, resets the selection and runs a nested
 * fill.
 */
#include "evaluation/tests_table.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "casedata/catalogue/norm_tables.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "evaluation/cell_colours.h"
#include "platform/ui_services.h"

namespace {

constexpr const char* kChooserHeader = "Wählen Sie einen Test aus:";

using TBlockField = TTestScoreArray TNormRecord::*;

// A missing value gives an empty text, which the situation columns of SingleTest take as a sign to
// leave the cell alone.
std::string Unpadded(double value)
{
    if (IsMissing(value)) return {};
    std::string text;
    return NumberToStrSpacePad(0, text, value);
}

// Tests for missing before rounding, so the marker itself is not formatted. In the default
// rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
std::string Rounded(double value)
{
    return IsMissing(value) ? std::string{} : ValueCell(std::nearbyint(value));
}

// Returns a reference in both cases, so the fallback must outlive the use of the result.
const Befragung& OpenInterview(const Befragung& fallback)
{
    return ClientIsOpen() ? Interviews[CurrentInterviewIndex] : fallback;
}


// Holds the state of one fill. Methods write straight into the window's grid, and each picks its
// score blocks by mode and by plain or difference view. A nested fill creates its own object, so
// the outer one learns of it only through its restarted flag.
class TTestsFill : TGridFillContext {
public:
    TTestsFill(TEvaluationWindow& window, const Befragung& record) : TGridFillContext(window, record, window.Tabelle_Tests) {}

    void Run();

private:
    // Set once a nested fill has drawn the grid; Run then adds no summary rows for the test that
    // could not be shown.
    bool restarted = false;

    // Block 0 feeds DIM, Tab and the overview, 1 the RDQ situations, 3 SSV, 4 BDE, 5 SGB and 7
    // KOM.
    const TTestScoreArray& B(int k) const { return rec.TestScores[k]; }
    // Blocks 0, 1 and 3 hold the differences shown in place of the same plain blocks; 4, 5 and 6
    // supply the trend symbols.
    const TTestScoreArray& Dif(int k) const { return rec.TestScoreDifferences[k]; }
    // The baseline is the interview at index 0, whichever record is being shown.
    const TTestScoreArray& First(int k) const { return Interviews[0].TestScores[k]; }
    double TValue(TBlockField f, int t, int r, int c) const { return TestCell(CaseTValueRecord.*f, t, r, c); }
    // A null counts pointer yields 0, so N then reads as 0 and the caller needs no check of its
    // own.
    double Count(TBlockField f, int t, int r, int c) const
    {
        return counts ? TestCell(counts->*f, t, r, c) : 0.0;
    }
    std::string NHeader() const
    {
        return o.TValues ? "N" : (n > 0 ? "Trend" : "--");
    }
    std::string Trend(double trendClass) const { return n > 0 ? TrendSymbol(trendClass) : std::string{}; }
    void Legend(const std::string& text) { w.Controls["L_Testlegende"].Text = text; }
    void Height(int row)
    {
        if (WrittenRowsScaled()) g.SetRowHeight(row, WrittenRowHeight());
    }
    void Restart(const std::string& message);

    void Overview();
    void SingleTest();
    bool KomLayout(int t, const TTestScoreArray& block);
    void SummaryRows(int t);
    void FinalSizing();
};

// The selection must be 0 before the nested fill. Otherwise that fill would meet the same
// unsuitable test, show the message again and recurse without end.
void TTestsFill::Restart(const std::string& message)
{
    zv::ShowMessage(message);
    w.SelectedEvaluationTest = 0;
    FillTestsTable(w, OpenInterview(rec));
    restarted = true;
}

void TTestsFill::Run()
{
    // Bars are shown again only for rows that ask for one, so those of the previous fill are
    // hidden before anything is written.
    HideTestRowBars(w);
    g.Width = 160;
    g.Enabled = true;
    g.SetColCount(3);
    g.SetRowCount(33);
    g.ClearCells(2, 32);
    g.VerticalScrollBar = false;

    if (o.Tests == TTestsMode::RDQ || o.Tests == TTestsMode::DEA) Overview();
    else if (o.SingleTestMode()) SingleTest();

    // Read only after the mode has run, because Overview, the choosers and an out-of-range
    // selection all set it to 0.
    const int t = w.SelectedEvaluationTest;
    if (!restarted && TPerTestInt::InRange(t)) {
        const bool baselineMode =
            o.Tests == TTestsMode::SGB || o.Tests == TTestsMode::BDE || o.Tests == TTestsMode::KOM;
        // SGB, BDE and KOM with T-values in a difference view get no summary rows; every other
        // combination does.
        if (!diff || !baselineMode || !o.TValues) SummaryRows(t);
    }
    // Must come last, since it measures the columns and counts the labelled rows. It also runs
    // after a restart, on the grid the nested fill left behind.
    FinalSizing();

    // The first paint of a DIM cell with T-values clears the difference
    // display flag; doing it here keeps the state independent of repaints.
    if (o.Tests == TTestsMode::DIM && o.TValues && g.ColCount() > 1 && g.RowCount() > 1)
        w.DifferenceDisplayFlag = 0;
}

// Lists tests with a value, each followed by its situations. The RDQ view takes the situations
// from block 1, the DEA view takes tests and situations from block 0.
void TTestsFill::Overview()
{
    const bool rdq = o.Tests == TTestsMode::RDQ;
    w.SelectedEvaluationTest = 0;
    Legend(rdq ? (diff ? "Ressourcen-Defizite-Quotient: Differenzen" : "Ressourcen-Defizite-Quotient")
               : (diff ? "Defizitanteile (%): Differenzen" : "Defizitanteile, Situations-Belastungswerte"));
    const TTestScoreArray& b0 = diff ? Dif(0) : B(0);
    const TTestScoreArray& b1 = diff ? Dif(1) : B(1);
    const TBlockField resField = diff ? &TNormRecord::Diff_Res : &TNormRecord::Test_Res;
    const TBlockField rdqField = diff ? &TNormRecord::Diff_RDQ : &TNormRecord::Test_RDQ;

    // Only used to tell whether there is anything to list: at 0 the fill ends with the headers.
    // The row positions come from the second loop.
    int present = 0;
    for (int t = 1; t <= 20; ++t) {
        const int S = TestSituationCounts[t];
        const double testCount = rdq ? TestCell(b0, t, 0, 0) : (diff ? TestCell(b0, t, 0, 0) : TestCell(b0, t, 1, 0));
        if (!IsMissing(testCount)) ++present;
        if (S > 1)
            for (int s = 1; s <= S; ++s)
                if (!IsMissing(rdq ? TestCell(b1, t, s, 0) : TestCell(b0, t, s, 0))) ++present;
    }

    g.SetCell(0, 0, rdq ? "Test" : "SIT");
    g.SetCell(1, 0, rdq ? "RDQ" : "DEA");
    g.SetCell(2, 0, NHeader());
    if (present == 0) return;

    int row = 1;
    for (int t = 1; t <= 20; ++t) {
        const int S = TestSituationCounts[t];
        const double gate = rdq ? TestCell(b0, t, 0, 0) : TestCell(b0, t, S + 1, 6);
        if (!IsMissing(gate)) {
            // RDQ values sit in cell (0, 0). A DEA value sits in (S + 1, 6) for several situations
            // and in (1, 0) for one: S = 4 reads (5, 6). The presence gate of DEA uses column 6 in
            // both cases.
            int vr = 0, vc = 0;  // the value's cell
            if (!rdq) {
                vr = S > 1 ? S + 1 : 1;
                vc = S > 1 ? 6 : 0;
            }
            const double value = TestCell(b0, t, vr, vc);
            const double tv = TValue(resField, t, vr, vc);
            const double trend = TestCell(Dif(rdq && diff ? 5 : 4), t, vr, vc);
            g.SetCell(0, row, TestDisplayCodes[t]);
            g.SetCell(1, row, ValueCell(o.TValues ? tv : value));
            if (o.TValues) {
                // A DEA row of a multi-situation test gets no N when its T-value is missing; the
                // other rows write N regardless.
                if (rdq || S <= 1 || !IsMissing(tv)) g.SetCell(2, row, CountCell(Count(resField, t, vr, vc)));
            } else if (!rdq && diff && S > 1) {
                g.SetCell(2, row, TrendSymbol(trend));
            } else {
                g.SetCell(2, row, Trend(trend));
            }
            Height(row);
            ShowTestRowBar(w, o, row, t, 0);
            ++row;
        }
        // A test with a single situation has only its test row, as a situation row would add
        // nothing to choose between.
        if (S <= 1) continue;
        for (int s = 1; s <= S; ++s) {
            const double value = rdq ? TestCell(b1, t, s, 0) : TestCell(b0, t, s, 0);
            // Skipped before row is advanced, so missing situations leave no gap in the list.
            if (IsMissing(value)) continue;
            const TBlockField field = rdq ? rdqField : resField;
            g.SetCell(0, row, "> " + TestSituationLetters[t][s]);
            g.SetCell(1, row, ValueCell(o.TValues ? TValue(field, t, s, 0) : value));
            g.SetCell(2, row, o.TValues ? CountCell(Count(field, t, s, 0)) : Trend(TestCell(Dif(rdq ? 5 : 4), t, s, 0)));
            Height(row);
            ShowTestRowBar(w, o, row, t, 0);
            ++row;
        }
    }
}

// The scale-by-scale layout of the comorbidity classes; true when any cell
// of it (the diagonal included) is present.
bool TTestsFill::KomLayout(int t, const TTestScoreArray& block)
{
    const int D = TestScaleCounts[t];
    bool anyPresent = false;
    // One extra column and row hold the scale codes. The width grows by 16 pixels per scale: D = 5
    // gives 6 columns and 240 pixels.
    g.SetColCount(D + 1);
    g.Width = 16 * D + 160;
    g.SetCell(0, 0, TestDisplayCodes[t]);
    for (int c = 1; c <= D; ++c) g.SetCell(c, 0, TestScaleCodes[t][c]);
    for (int s = 1; s <= D; ++s) {
        g.SetCell(0, s, TestScaleCodes[t][s]);
        for (int c = 1; c <= D; ++c) {
            const double v = TestCell(block, t, s, c);
            // A 0 counts as present although it is not written below, so a grid without visible
            // values can still return true.
            if (!IsMissing(v)) anyPresent = true;
            if (c != s && !IsMissing(v) && v != 0) g.SetCell(c, s, ValueCell(v));
        }
    }
    return anyPresent;
}

// Sets the legend, offers a chooser if no test is selected, rejects tests the mode cannot handle,
// and then writes one row per scale. KOM leaves early with its own square layout. The other modes
// share a single loop, steered by the block pointers chosen beforehand.
void TTestsFill::SingleTest()
{
    const TTestsMode mode = o.Tests;
    const bool baselineMode = mode == TTestsMode::SGB || mode == TTestsMode::BDE || mode == TTestsMode::KOM;
    // With T-values these three modes show only the summary rows (plain
    // view) or nothing (difference view).
    if (baselineMode && o.TValues) return;

    switch (mode) {
    case TTestsMode::DIM: Legend(diff ? "Dimensionswerte: Differenzen" : "Dimensionswerte"); break;
    case TTestsMode::Tab: Legend(diff ? "Tableauwerte: Differenzen" : "Situative Tableauwerte"); break;
    case TTestsMode::SSV:
        Legend(diff ? "Stärken-Schwächen-Verteilung: Differenzen"
                    : (o.TValues ? "Stärken-Schwächen-Werte" : "Stärken-Schwächen-Verteilung"));
        break;
    case TTestsMode::SGB: Legend(diff ? "Situationengebundenheit: Baseline" : "Situationsgebundene Besonderheiten"); break;
    case TTestsMode::BDE: Legend(diff ? "Boden-Decken-Effekte: Baseline" : "Boden-Decken-Effekte"); break;
    case TTestsMode::KOM:
        Legend(diff ? "Komorbidität (signifikante Interkorrelationen): Baseline"
                    : "Komorbidität (signifikante Interkorrelationen)");
        break;
    default: return;
    }

    if (w.SelectedEvaluationTest == 0) {
        // SGB and KOM need several answered situations, so their chooser filters the tests more
        // strictly.
        if (mode == TTestsMode::SGB || mode == TTestsMode::KOM) ListSituationalTests(w, rec);
        else ListTestsWithValues(w, rec);
        return;
    }
    const int t = w.SelectedEvaluationTest;
    // Guards the per-test tables read below. The selection is reset without a message or a
    // chooser.
    if (!TPerTestInt::InRange(t)) {
        w.SelectedEvaluationTest = 0;
        return;
    }
    const int S = TestSituationCounts[t];
    const int D = TestScaleCounts[t];
    if (mode == TTestsMode::DIM && TestIsBipolar(t))
        Legend(diff ? "Dimensionswerte (bipolar): Differenzen" : "Dimensionswerte (bipolar)");
    if (mode == TTestsMode::SGB && S == 1) {
        Restart("Situationengebundenheit kann für Checklisten nicht berechnet werden, sondern für situative Tests!");
        return;
    }
    if (mode == TTestsMode::KOM && S < 4) {
        Restart("Interkorrelationen können nur für Tests ab 3 Situationsvorgaben berechnet werden!");
        return;
    }
    const std::string noBaseline = "Für " + TestDisplayCodes[t] + " ist keine Baseline vorhanden!";

    if (mode == TTestsMode::KOM) {
        // Only the difference view restarts on an empty matrix; the plain view keeps the labelled
        // grid without values.
        const bool any = KomLayout(t, diff ? First(7) : B(7));
        if (diff && !any) Restart(noBaseline);
        return;
    }

    // Columns and width.
    const bool situationColumns = mode == TTestsMode::Tab || mode == TTestsMode::SGB || S > 1;
    // Tab and SGB take situation columns for any S, SSV and BDE only for S > 1. They follow the
    // three fixed columns, so S = 4 gives 7 columns and a width of 20 * 4 + 160 = 240.
    if (mode != TTestsMode::DIM && situationColumns) {
        g.SetColCount(S + 3);
        g.Width = 20 * S + 160;
    } else {
        g.SetColCount(3);
        if (mode == TTestsMode::DIM) g.Width = 160;
    }
    // Header.
    g.SetCell(0, 0, TestDisplayCodes[t]);
    g.SetCell(1, 0, "DIM");
    // SGB and BDE have no trend block, hence the fixed "--".
    g.SetCell(2, 0, (mode == TTestsMode::SGB || mode == TTestsMode::BDE) ? std::string("--") : NHeader());
    if (mode != TTestsMode::DIM && situationColumns)
        for (int s = 1; s <= S; ++s) g.SetCell(s + 2, 0, TestSituationLetters[t][s]);

    // What each mode reads.
    const TTestScoreArray* gate = nullptr;   // the row's presence
    const TTestScoreArray* value = nullptr;  // column 1
    // Stays null for SGB and BDE, so the row loop has to test it before reading T-values.
    TBlockField tField = nullptr;            // T-values and N; none in SGB and BDE
    const TTestScoreArray* trend = nullptr;
    const TTestScoreArray* situations = nullptr;
    switch (mode) {
    case TTestsMode::DIM:
    case TTestsMode::Tab:
        gate = value = diff ? &Dif(0) : &B(0);
        tField = diff ? &TNormRecord::Diff_Res : &TNormRecord::Test_Res;
        trend = &Dif(4);
        situations = mode == TTestsMode::Tab ? value : nullptr;
        break;
    case TTestsMode::SSV:
        gate = value = diff ? &Dif(3) : &B(3);
        tField = diff ? &TNormRecord::Diff_SSW : &TNormRecord::Test_SSW;
        trend = &Dif(6);
        situations = S > 1 ? value : nullptr;
        break;
    case TTestsMode::SGB:
        gate = value = diff ? &First(5) : &B(5);
        situations = value;
        break;
    case TTestsMode::BDE:
        // The plain view takes presence from the scores, not from the effects: a scale with a
        // score keeps its row even if its effect value is missing.
        gate = diff ? &First(4) : &B(0);
        value = diff ? &First(4) : &B(4);
        situations = S > 1 ? value : nullptr;
        break;
    default: return;
    }

    int written = 0;
    // The scale number is also the row number, so a scale without a value leaves its row blank.
    // SummaryRows relies on this when it starts at D + 1.
    for (int c = 1; c <= D; ++c) {
        if (IsMissing(TestCell(*gate, t, 0, c))) continue;
        ++written;
        g.SetCell(0, c, TestScaleCodes[t][c]);
        if (tField && o.TValues) {
            g.SetCell(1, c, ValueCell(TValue(tField, t, 0, c)));
            g.SetCell(2, c, CountCell(Count(tField, t, 0, c)));
        } else {
            g.SetCell(1, c, ValueCell(TestCell(*value, t, 0, c)));
            if (trend) g.SetCell(2, c, Trend(TestCell(*trend, t, 0, c)));
        }
        if (situations) {
            for (int s = 1; s <= S; ++s) {
                const double v = TestCell(*situations, t, s, c);
                std::string text;
                if (mode == TTestsMode::Tab) {
                    if (!IsMissing(v)) text = o.TValues ? Unpadded(TValue(tField, t, s, c)) : ValueCell(v);
                } else if (mode == TTestsMode::SSV) {
                    // Zeros stay blank in this mode, and the raw value decides that even when the
                    // T-value is what gets shown. Tab, by contrast, writes zeros.
                    if (!IsMissing(v) && v != 0) {
                        if (!o.TValues) text = ValueCell(v);
                        else if (!diff) text = Unpadded(TValue(tField, t, s, c));
                        else if (!IsMissing(TValue(tField, t, s, c))) text = FormatNumber(0, TValue(tField, t, s, c));
                    }
                } else {
                    // SGB and BDE: plain classes only where the situation has a value.
                    const bool situationPresent = diff || !IsMissing(TestCell(B(0), t, s, c));
                    if (!IsMissing(v) && v != 0 && situationPresent) text = ValueCell(v);
                }
                if (!text.empty()) g.SetCell(s + 2, c, std::move(text));
            }
        }
        // Only DIM draws bars, one per scale row; the row index and the scale index passed here
        // are the same number.
        if (mode == TTestsMode::DIM) {
            Height(c);
            ShowTestRowBar(w, o, c, t, c);
        }
    }
    const bool baseline = mode == TTestsMode::SGB || mode == TTestsMode::BDE;
    // SGB and BDE restart in any difference view, because they always read the first interview.
    // DIM, Tab and SSV restart only under o.Diff; with another difference option the scale rows
    // just stay empty.
    if (written == 0 && ((o.Diff && !baseline) || (diff && baseline))) Restart(noBaseline);
}

// Builds a list of labels with their cells in the score block, then writes them below the scale
// rows. Presence, shown value, trend and N may come from different blocks, selected once by kind
// and mode before the loop.
void TTestsFill::SummaryRows(int t)
{
    const int S = TestSituationCounts[t];
    const int D = TestScaleCounts[t];
    const bool classes = o.Tests == TTestsMode::SSV || o.Tests == TTestsMode::SGB;
    const bool standard = TestStandardScoringFlags[t] != 0;
    struct TSummaryRow {
        std::string label;
        int r, c;
        bool rounded;
    };
    std::vector<TSummaryRow> rows = {
        {TestScoreTypeLabels[1][1], S + 1, 1, false}, {TestScoreTypeLabels[1][2], S + 1, 2, false},
        {TestScoreTypeLabels[1][0], 0, 0, false},     {TestScoreTypeLabels[1][5], S + 1, 5, false},
        {TestScoreTypeLabels[1][6], S + 1, 6, false},
    };
    // Both extra rows need more than two situations. Their rounded flag also serves as the mark
    // that identifies them in the loop.
    if (S > 2) {
        rows.push_back({TestScoreTypeLabels[1][8], S + 1, 8, true});
        rows.push_back({TestScoreTypeLabels[1][9], S + 1, 9, true});
    }
    // Domain k sits in column k - 1 of line S + 2, so the eight domains use columns 0 to 7. Column
    // 8 of that line is the class read by PersonalityClassText.
    if (standard)
        for (int k = 1; k <= 8; ++k) rows.push_back({Icd11DomainCodes[k], S + 2, k - 1, false});

    enum class Kind { Plain, Difference, Baseline } kind = Kind::Plain;
    // The three baseline modes show the first interview in place of differences.
    if (diff) kind = (o.Tests == TTestsMode::SGB || o.Tests == TTestsMode::BDE || o.Tests == TTestsMode::KOM)
                         ? Kind::Baseline : Kind::Difference;
    if (kind == Kind::Difference && o.Tests != TTestsMode::DIM && o.Tests != TTestsMode::Tab &&
        o.Tests != TTestsMode::SSV)
        return;

    // Presence stays with the score block even where another block is shown: plain SSV tests block
    // 0 and displays block 3.
    const TTestScoreArray& presence = kind == Kind::Plain ? B(0) : kind == Kind::Difference ? Dif(0) : First(0);
    const TTestScoreArray& shown = kind == Kind::Baseline ? First(0)
                                 : kind == Kind::Difference ? (o.Tests == TTestsMode::SSV ? Dif(3) : Dif(0))
                                                            : (classes ? B(3) : B(0));
    const TTestScoreArray& trendBlock = kind == Kind::Baseline ? Interviews[0].TestScoreDifferences[4] : Dif(4);
    const TBlockField tField = kind == Kind::Difference
                                   ? (o.Tests == TTestsMode::SSV ? &TNormRecord::Diff_SSW : &TNormRecord::Diff_Res)
                                   : (classes ? &TNormRecord::Test_SSW : &TNormRecord::Test_Res);
    const TBlockField nField = kind == Kind::Difference ? &TNormRecord::Diff_Res : &TNormRecord::Test_Res;
    const bool tValues = o.TValues && kind != Kind::Baseline;

    // In a difference view one cell decides for a whole group: column 8 for both rounded rows,
    // column 6 for all domain rows.
    const bool pkPresentDiff = !IsMissing(TestCell(Dif(0), t, S + 1, 8));
    const bool icdPresentDiff = !IsMissing(TestCell(Dif(0), t, S + 1, 6));
    int row = D + 1;
    // row advances on a skipped entry too, so entry k always sits at D + 1 + k: with D = 6, entry
    // 4 is in row 11.
    for (std::size_t k = 0; k < rows.size(); ++k, ++row) {
        const TSummaryRow& sr = rows[k];
        const bool pkSit = sr.rounded;
        // The domain rows start after the five fixed rows, or after seven when S > 2 added the two
        // rounded ones.
        const bool icd = k >= 5 + (S > 2 ? 2u : 0u);
        const bool present = !IsMissing(TestCell(presence, t, sr.r, sr.c));
        if (kind == Kind::Difference && ((pkSit && !pkPresentDiff) || (icd && !icdPresentDiff))) continue;
        if (kind == Kind::Plain && pkSit && !present) continue;
        // The label is written before the presence test below, so a row without a value can still
        // show its name.
        g.SetCell(0, row, sr.label);
        Height(row);
        // Plain rows 1 to 5 show whatever their cells hold (a missing value
        // stays empty); every other row needs its presence cell.
        const bool always = kind == Kind::Plain && k < 5;
        if (!present && !always) continue;
        const double value = tValues ? TValue(tField, t, sr.r, sr.c) : TestCell(shown, t, sr.r, sr.c);
        g.SetCell(1, row, pkSit ? Rounded(value) : ValueCell(value));
        if (tValues) {
            // With T-values, N appears in the domain rows only, and only where the field that
            // supplies N has a T-value itself.
            if (icd && !IsMissing(TValue(nField, t, sr.r, sr.c)))
                g.SetCell(2, row, CountCell(Count(nField, t, sr.r, sr.c)));
        } else {
            const double trend = TestCell(trendBlock, t, sr.r, sr.c);
            // Outside the domain rows, the baseline view writes the symbol without the n > 0
            // condition that Trend applies.
            g.SetCell(2, row, kind == Kind::Baseline && !icd ? TrendSymbol(trend) : Trend(trend));
        }
        // The DEA row of a multi-situation test: the situations' deficit shares.
        if (k == 4 && S > 1 && kind != Kind::Baseline &&
            (o.Tests == TTestsMode::Tab || o.Tests == TTestsMode::SSV)) {
            const bool ssv = o.Tests == TTestsMode::SSV;
            const TTestScoreArray& block = kind == Kind::Plain ? (ssv ? B(3) : B(0)) : (ssv ? Dif(3) : Dif(0));
            const TBlockField f = kind == Kind::Plain ? (ssv ? &TNormRecord::Test_SSW : &TNormRecord::Test_Res)
                                                      : (ssv ? &TNormRecord::Diff_SSW : &TNormRecord::Diff_Res);
            // Column 0 of each situation line holds its share; the cells start at column 3, under
            // the situation letters set by SingleTest.
            for (int s = 1; s <= S; ++s)
                g.SetCell(s + 2, row, ValueCell(o.TValues ? TValue(f, t, s, 0) : TestCell(block, t, s, 0)));
        }
    }
}

// Starts from the positions for a full grid of 33 rows and scales them down when fewer rows are
// labelled.
void TTestsFill::FinalSizing()
{
    g.SizeColumnsToContents();
    g.Height = 666;
    w.Controls["L_Testlegende"].Top = 720;
    w.Controls["L_Testhilfe"].Top = 736;
    const int last = g.RowCount() - 1;
    // Counts labelled rows up to the first empty label, or to the last row. With ten labels below
    // the header r ends at 11 and rows is 12, one blank row included. Starting at 1 keeps rows at
    // 2 or more, so the divisions below cannot hit zero.
    int r = 1;
    while (r < last && !g.Cell(0, r).empty()) ++r;
    const int rows = r + 1;
    if (rows < 33) {
        // Multiplying before the integer division keeps the precision: 12 rows give 7992 / 33 =
        // 242, plus 70 / 12 = 5, a height of 247. The second term shrinks as rows are added.
        g.Height = rows * 666 / 33 + 70 / rows;
        w.Controls["L_Testlegende"].Top = rows * 720 / 33 + 550 / rows;
        w.Controls["L_Testhilfe"].Top = rows * 736 / 33 + 650 / rows;
    }
    g.VerticalScrollBar = g.RowCount() > 33;
}

} // namespace

void FillTestsTable(TEvaluationWindow& w, const Befragung& record)
{
    TTestsFill(w, record).Run();
}

// Replaces the grid with a one-column chooser and clears the selection. The test is identified in
// its row only by the display code in the text.
void ListTestsWithValues(TEvaluationWindow& w, const Befragung& record)
{
    const bool diff = w.Options().AnyDifference();
    TGridModel& g = w.Tabelle_Tests;
    w.SelectedEvaluationTest = 0;
    g.Enabled = true;
    w.Controls["L_Anamhilfe"].Visible = false;
    w.Controls["L_Testhilfe"].Visible = false;
    std::vector<int> listed;
    for (int t = 1; t <= 20; ++t) {
        // A plain record also qualifies through cell (1, 0) alone, that is, without an overall
        // value in (0, 0).
        const bool present = diff ? !IsMissing(record.TestScoreDifferences[0][t][0][0])
                                  : !IsMissing(record.TestScores[0][t][0][0]) || !IsMissing(record.TestScores[0][t][1][0]);
        if (present) listed.push_back(t);
    }
    // Keeps one row under the header even if nothing is listed.
    const int n = std::max<int>(1, static_cast<int>(listed.size()));
    g.SetColCount(1);
    g.SetRowCount(n + 1);
    g.SetCell(0, 0, kChooserHeader);
    for (std::size_t k = 0; k < listed.size(); ++k)
        g.SetCell(0, static_cast<int>(k) + 1, " - " + TestDisplayCodes[listed[k]]);
    g.SizeColumnsToContents();
}

// Offers only tests with enough answered situations. Answers are counted in the plain scores even
// in a difference view, where only the presence test switches to the differences.
void ListSituationalTests(TEvaluationWindow& w, const Befragung& record)
{
    const TEvalOptions o = w.Options();
    const bool diff = o.AnyDifference();
    TGridModel& g = w.Tabelle_Tests;
    w.SelectedEvaluationTest = 0;
    g.Enabled = true;
    // The count must exceed this, so KOM asks for at least four answered situations and SGB for
    // three.
    const int m = o.Tests == TTestsMode::KOM ? 3 : 2;
    auto valuePresent = [&](int t) {
        return diff ? !IsMissing(record.TestScoreDifferences[0][t][0][0]) : !IsMissing(record.TestScores[0][t][0][0]);
    };
    int withValue = 0;
    for (int t = 1; t <= 20; ++t)
        if (valuePresent(t)) ++withValue;
    g.SetColCount(1);
    // Sized for all tests with a value, though not all of them need qualify: with eight of which
    // three qualify, the grid has nine rows and the names fill rows 1 to 3.
    g.SetRowCount(std::max(1, withValue) + 1);
    g.SetCell(0, 0, kChooserHeader);
    int row = 1;
    for (int t = 1; t <= 20; ++t) {
        if (!valuePresent(t)) continue;
        int answered = 0;
        for (int s = 1; s <= TestSituationCounts[t]; ++s)
            if (!IsMissing(TestCell(record.TestScores[0], t, s, 0))) ++answered;
        if (answered > m) g.SetCell(0, row++, " - " + TestDisplayCodes[t]);
    }
    g.SizeColumnsToContents();
    // row moves on only when a name is written, so 1 means that no test qualified.
    if (row == 1)
        zv::ShowMessage("In dieser Befragung wurden keine situativen Tests oder nicht genügend Situationen beantwortet!");
}

// Column 0 gives the severity text of the test's class, columns 1 to 8 a domain label that does
// not depend on the test. Any other column gives an empty text.
std::string PersonalityClassText(const Befragung& record, std::int32_t test, std::int32_t column)
{
    static const char* const kSeverity[5] = {
        "o.B. (Persönlichkeitsakzente)",
        "Persönlichkeitsproblematik (QE50.7)",
        "leichtgradige Persönlichkeitsstörung (6D10.0)",
        "mittelgradige Persönlichkeitsstörung (6D10.1)",
        "schwergradige Persönlichkeitsstörung (6D10.2)",
    };
    if (column == 0) {
        if (!TPerTestInt::InRange(test)) return {};
        const double cls = TestCell(record.TestScores[0], test, TestSituationCounts[test] + 2, 8);
        // Compares exactly, so a missing value, a fraction or a class outside 0 to 4 matches
        // nothing and ends in the empty text.
        for (int k = 0; k <= 4; ++k)
            if (cls == k) return kSeverity[k];
        return {};
    }
    // The label table is read with an offset of one: column 1 takes entry 2 and column 8 entry 9.
    if (column >= 1 && column <= 8) return Icd11DomainLabels[column + 1];
    return {};
}
