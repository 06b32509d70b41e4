/*
 * Fills the prognosis grid from one interview record in two passes: the first counts the scales
 * that have a result in the chosen view, the second writes a row for each of them. The view
 * options select the record fields behind class, share and completeness, and a pointer to member
 * picks the matching T-value and count field. Bars and help labels of an earlier fill are hidden
 * first, and the columns are fitted once the cells are written.
 */
#include "evaluation/prognosis_table.h"

#include <string>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/norm_tables.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "evaluation/cell_colours.h"

namespace {

// Pads to four characters but does not cut: 50 becomes "  50", while 33.333 becomes "33.33". A
// missing share gives an empty cell.
std::string ShareCell(double share)
{
    if (IsMissing(share)) return {};
    std::string number, padded;
    return PadLeftText(FormatNumber(2, number, share), 4, padded);
}

// Maps the integer missing marker to the double one, so that converted counts and classes can be
// tested with IsMissing just like the shares.
double AsDouble(std::int32_t v) { return IsMissing(v) ? MissingValueD : v; }

// The mark of a difference view from the share differences of both sides.
std::string DifferenceMark(double S, double F)
{
    if (IsMissing(S) || IsMissing(F) || S == 0 || F == S) return {};
    if (S > 0) return F < 0 ? "??" : F < S ? "?" : "!";
    return F > 0 ? "!!" : F > S ? "!" : "?";
}

} // namespace

void FillPrognosisTable(TEvaluationWindow& w, const Befragung& record)
{
    const TEvalOptions o = w.Options();
    TGridModel& g = w.Tabelle_Prognose;
    // Rows below the completeness limit do not touch their bar later, so bars of the previous fill
    // have to go first.
    HidePrognosisRowBars(w);
    for (const char* label : {"L_Anamhilfe", "L_Testhilfe", "L_Prognosehilfe"}) w.Controls[label].Visible = false;
    g.Enabled = true;
    g.Width = 200;
    g.HorizontalScrollBar = g.VerticalScrollBar = false;
    w.PrognosisRowCount = 0;
    g.SetColCount(6);
    g.SetRowCount(12);
    g.ClearCells(5, 11);

    if (o.Prognosis != TPrognosisView::None) {
        const bool diff = o.AnyDifference();
        const bool fb = o.Prognosis == TPrognosisView::FB;
        const int n = OpenInterviewIndex();
        const TPrognosisResults& p = record.PrognosisResults;
        const TPrognosisDiffs& d = record.PrognosisDiffs;
        const TNormRecord& tv = CaseTValueRecord;
        const TNormRecord* counts = ReferenceCounts(w);

        if (!diff) w.Controls["L_Prognoselegende"].Text = fb ? "Prognose Fremdeinschätzung" : "Prognose Selbsteinschätzung";
        else
            w.Controls["L_Prognoselegende"].Text = fb ? "Prognose Fremdeinschätzung: Differenz zur Baseline"
                                                      : "Prognose Selbsteinschätzung: Differenz zur Baseline";
        g.SetCell(0, 0, "Skale");
        g.SetCell(1, 0, "Risk");
        g.SetCell(2, 0, "PBW");
        const bool plainSb = !diff && !fb;
        // With T-values these two headers survive only if no scale has a result; otherwise the row
        // loop replaces them with "N" and an empty text.
        if (!o.TValues || plainSb) {
            g.SetCell(3, 0, n > 0 ? "Trend" : "--");
            g.SetCell(4, 0, "%");
        }

        // Decides whether a scale gets a row. Both loops must ask the same question, or the row
        // count no longer fits the rows written. A share difference of 0 still counts as present.
        auto presence = [&](int k) -> double {
            if (diff) return fb ? p.PrognosisDiffShareFB[k] : p.PrognosisDiffShareSB[k];
            return AsDouble(fb ? p.PrognosisPresentFB[k] : p.PrognosisPresentSB[k]);
        };
        int present = 0;
        for (int k = 1; k <= 11; ++k)
            if (!IsMissing(presence(k))) ++present;
        w.PrognosisRowCount = present;
        g.SetRowCount(present + 1);

        int row = 0;
        for (int k = 1; k <= 11; ++k) {
            if (IsMissing(presence(k))) continue;
            ++row;
            if (WrittenRowsScaled()) g.SetRowHeight(row, WrittenRowHeight());
            const double cls = AsDouble(diff ? (fb ? p.PrognosisClassDiffFB[k] : p.PrognosisClassDiffSB[k])
                                             : (fb ? p.PrognosisClassFB[k] : p.PrognosisClassSB[k]));
            const double share = diff ? (fb ? p.PrognosisDiffShareFB[k] : p.PrognosisDiffShareSB[k])
                                      : (fb ? p.PrognosisShareFB[k] : p.PrognosisShareSB[k]);
            const double completeness =
                AsDouble(diff ? (fb ? d.PrognosisComparedCompletenessFB[k] : d.PrognosisComparedCompletenessSB[k])
                              : (fb ? p.PrognosisCompletenessFB[k] : p.PrognosisCompletenessSB[k]));
            const double trend = AsDouble(fb ? d.PrognosisTrendFB[k][0] : d.PrognosisTrendSB[k][0]);
            // One member pointer serves both the case's T-values and the reference counts, which
            // keeps columns 1 and 3 on the same field.
            const auto tField = diff ? (fb ? &TNormRecord::diff_prognose_vergleich_f : &TNormRecord::diff_prognose_vergleich_s)
                                     : (fb ? &TNormRecord::prognose_vergleich_f : &TNormRecord::prognose_vergleich_s);
            const bool covered = !IsMissing(completeness) && completeness >= MinCompletenessForResults;

            g.SetCell(0, row, PrognosisScaleCodes[k]);
            if (!o.TValues) {
                g.SetCell(1, row, ValueCell(cls));
            } else {
                g.SetCell(3, 0, "N");
                g.SetCell(4, 0, "");
                // Plain T-values need enough completeness; difference T-values skip that test,
                // though the bar below still requires it.
                g.SetCell(1, row, (diff || covered) ? ValueCell((tv.*tField)[k]) : std::string{});
            }
            g.SetCell(2, row, ShareCell(share));
            if (!o.TValues) {
                if (n > 0) g.SetCell(3, row, TrendSymbol(trend));
                g.SetCell(4, row, ValueCell(completeness));
                if (!diff) {
                    const std::int32_t sb = p.PrognosisPresentSB[k], fbCount = p.PrognosisPresentFB[k];
                    if (!IsMissing(sb) && !IsMissing(fbCount))
                        g.SetCell(5, row, sb > fbCount ? "?" : sb < fbCount ? "!" : "");
                } else {
                    g.SetCell(5, row, DifferenceMark(p.PrognosisDiffShareSB[k], p.PrognosisDiffShareFB[k]));
                }
            } else {
                // Without reference counts N is written as 0, not left blank.
                g.SetCell(3, row, CountCell(counts ? (counts->*tField)[k] : 0.0));
            }
            if (covered) ShowPrognosisRowBar(w, o, row);
        }
    }
    g.SizeColumnsToContents();
}
