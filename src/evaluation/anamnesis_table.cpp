/*
 * Rebuilds the anamnesis grid for one interview record in whichever view the options select. Run
 * resets the grid, calls the one method that matches the view and sizes the columns at the end.
 * The RDQ and Good-Lives views collect each row in a TAnamRow and pass it to WriteRow, which
 * decides between plain values and T-values; the MSI and SPO views write their cells directly. The
 * RDQ, Good-Lives and MSI views switch their source between the interview's own figures and stored
 * differences, and missing values decide which rows appear. The window also receives the row
 * count, so it has to match the chosen view.
 */
#include "evaluation/anamnesis_table.h"

#include <cmath>
#include <string>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/catalogue/norm_tables.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"
#include "evaluation/cell_colours.h"
#include "platform/ui_services.h"

namespace {

// One row of the RDQ and Good-Lives-Model views.
struct TAnamRow {
    // Unset numbers stay at MissingValueD, so a row with only some of its figures can still go to
    // WriteRow.
    std::string label;
    double value = MissingValueD;
    double tValue = MissingValueD;
    double n = 0;                   // reference count of the T-value's field
    // Percentage that WriteRow compares with MinCompletenessForResults; it decides on the bar and,
    // in T-value mode, on whether the T-value is printed.
    double coverage = MissingValueD;
    double trend = MissingValueD;
    double markFirst = MissingValueD;   // the mark compares these two
    double markSecond = MissingValueD;
    // Set to false to suppress the mark even when both compared values are present.
    bool hasMark = true;
};

// Lives for one fill: the constructor binds the window, the record and Tabelle_Anam, and Run does
// the rest. The view methods rely on the reset at the top of Run and are not meant to be called
// without it.
class TAnamFill : TGridFillContext {
public:
    TAnamFill(TEvaluationWindow& window, const Befragung& record) : TGridFillContext(window, record, window.Tabelle_Anam) {}
    void Run();

private:

    void Legend(const std::string& text) { w.Controls["L_Anamlegende"].Text = text; }
    std::string TrendHeader() const { return n > 0 ? "Trend" : "--"; }
    void Height(int row)
    {
        if (WrittenRowsScaled()) g.SetRowHeight(row, WrittenRowHeight());
    }
    // The reference count N of a T-value field, read by `get` from the
    // reference counts; 0 while no group and time point are chosen.
    template <class Get>
    double Count(Get get) const
    {
        return counts ? get(*counts) : 0.0;
    }

    void Header(const char* label, const char* value);
    void WriteRow(int row, const TAnamRow& r);
    void RdqView();
    void FactCheckRows(int lastRow);
    void GoodLivesView();
    void MsiView();
    void SpoView();
};

// Bars, help texts, size and cells are reset first because the views write only the cells they
// need and would otherwise mix with the previous view. The starting size of 4 columns by 26 rows
// is what remains if a view returns without writing, as SpoView does with T-values.
void TAnamFill::Run()
{
    // WriteRow shows bars only for sufficiently covered rows, so those of the previous fill have
    // to be hidden first.
    HideAnamnesisRowBars(w);
    w.Controls["L_Anamhilfe"].Visible = false;
    w.Controls["L_Testhilfe"].Visible = false;
    g.Enabled = true;
    g.Width = 168;
    g.HorizontalScrollBar = g.VerticalScrollBar = false;
    w.AnamnesisRowCount = 0;
    g.SetColCount(4);
    g.SetRowCount(26);
    g.ClearCells(3, 25);
    switch (o.Anam) {
    case TAnamView::AnamSB:
    case TAnamView::AnamFB: RdqView(); break;
    case TAnamView::GlmSB:
    case TAnamView::GlmFB: GoodLivesView(); break;
    case TAnamView::MSI: MsiView(); break;
    case TAnamView::SPO: SpoView(); break;
    case TAnamView::None: break;
    }
    // Comes last because the widths depend on the texts the view has just written.
    g.SizeColumnsToContents();
}

// Makes room for a fifth column, which gets no heading and holds the "!" or "?" mark. With
// T-values the third column carries the reference count instead of the trend, and the percentage
// heading is left blank.
void TAnamFill::Header(const char* label, const char* value)
{
    g.SetColCount(5);
    g.SetCell(0, 0, label);
    g.SetCell(1, 0, value);
    g.SetCell(2, 0, o.TValues ? "N" : TrendHeader());
    g.SetCell(3, 0, o.TValues ? "" : "%");
}

// Writes one data row for the RDQ and Good-Lives views; Header must have set five columns before.
// In value mode the figure is printed whatever its coverage, while in T-value mode low coverage
// blanks the T-value but keeps its count.
void TAnamFill::WriteRow(int row, const TAnamRow& r)
{
    // The missing test stands first so that the marker for a missing percentage is never compared
    // as a number.
    const bool covered = !IsMissing(r.coverage) && r.coverage >= MinCompletenessForResults;
    g.SetCell(0, row, r.label);
    if (!o.TValues) {
        g.SetCell(1, row, ValueCell(r.value));
        if (n > 0) g.SetCell(2, row, TrendSymbol(r.trend));
        g.SetCell(3, row, ValueCell(r.coverage));
        if (r.hasMark && !IsMissing(r.markFirst) && !IsMissing(r.markSecond)) {
            // "!" means the first value is larger, "?" the second: 110 against 104 gives "!", 90
            // against 95 gives "?". Equal values leave the cell untouched.
            if (r.markFirst > r.markSecond) g.SetCell(4, row, "!");
            else if (r.markFirst < r.markSecond) g.SetCell(4, row, "?");
        }
    } else {
        g.SetCell(1, row, covered ? ValueCell(r.tValue) : std::string{});
        g.SetCell(2, row, CountCell(r.n));
        g.SetCell(3, row, {});
        g.SetCell(4, row, {});
    }
    Height(row);
    if (covered) ShowAnamnesisRowBar(w, o, row);
}

// Puts an optional GLM row on top and then one row per topic that has a value, so row numbers do
// not equal topic numbers. The view before the fact check also gets the fact-check block below its
// last row.
void TAnamFill::RdqView()
{
    const bool fb = o.Anam == TAnamView::AnamFB;
    const int k = fb ? 8 : 1;  // the Good-Lives-Model summary of the view's side
    // The view before the fact check ends at topic 20; topics 21 to 25 appear only after it.
    const int lastTopic = fb ? 25 : 20;
    if (!diff)
        Legend(fb ? "Ressourcen-Defizite-Quotient nach Fehlercheck" : "Ressourcen-Defizite-Quotient");
    else
        Legend(fb ? "Ressourcen-Defizite-Quotient nach Fehlercheck: Differenz zur Baseline"
                  : "Ressourcen-Defizite-Quotient: Differenzen");
    Header("Thema", "RDQ");
    const TNormRecord& tv = CaseTValueRecord;

    TAnamRow glm;
    glm.label = "GLM";
    glm.value = diff ? rec.SynopsisDiffs[14][k] : rec.SynopsisValues[14][k];
    glm.tValue = diff ? tv.Syn_Diff[14][k] : tv.Syn_Var[14][k];
    glm.n = diff ? Count([&](const TNormRecord& c) { return c.Syn_Diff[14][k]; }) : Count([&](const TNormRecord& c) { return c.Syn_Var[14][k]; });
    glm.coverage = diff ? rec.SynopsisCodesCompared[14][k] : rec.SynopsisCodes[14][k];
    glm.trend = rec.SynopsisDiffCodes[14][k];
    // Entries 1 and 8 are compared in both views, whichever of them supplies the row's own value.
    glm.markFirst = diff ? rec.SynopsisDiffs[14][1] : rec.SynopsisValues[14][1];
    glm.markSecond = diff ? rec.SynopsisDiffs[14][8] : rec.SynopsisValues[14][8];
    const bool glmPresent = !IsMissing(glm.value);
    w.AnamnesisSummaryPairFlag = glmPresent ? 1 : 0;

    // Single source for presence and value, used by the counting loop and the writing loop alike,
    // so both skip the same topics. Integer classes are converted to MissingValueD when missing,
    // because the callers test the resulting double.
    auto topicValue = [&](int t) -> double {
        if (diff) return fb ? rec.ItemClassDiffsChecked[t][0][3] : rec.ItemClassDiffs[t][0][3];
        const std::int32_t v = fb ? rec.ItemClassesFB[t][0][3] : rec.ItemClassesSB[t][0][3];
        return IsMissing(v) ? MissingValueD : v;
    };
    int present = 0;
    // Starts at 1 because the row of topic 0 is the fixed 1 in the sum below. With topics 0 and 2
    // present and no GLM value, present is 1 and the row count 2; the grid gets one row more for
    // the heading.
    for (int t = 1; t <= lastTopic; ++t)
        if (!IsMissing(topicValue(t))) ++present;
    w.AnamnesisRowCount = present + 1 + (glmPresent ? 1 : 0);
    g.SetRowCount(w.AnamnesisRowCount + 1);

    int row = 0;
    if (glmPresent) WriteRow(++row, glm);
    const TComparisonInfo& cmp = rec.ComparisonInfo;
    for (int t = 0; t <= lastTopic; ++t) {
        TAnamRow r;
        r.value = topicValue(t);
        if (IsMissing(r.value)) continue;
        r.label = TopicCodes[t];
        if (!diff) {
            r.tValue = fb ? tv.Anam_RDQ_korr[t] : tv.Anam_RDQ[t];
            r.n = fb ? Count([&](const TNormRecord& c) { return c.Anam_RDQ_korr[t]; }) : Count([&](const TNormRecord& c) { return c.Anam_RDQ[t]; });
            r.coverage = fb ? rec.TopicFactCheckedPercent[t] : rec.TopicCompleteness[t];
            const std::int32_t sb = rec.ItemClassesSB[t][0][3], fbv = rec.ItemClassesFB[t][0][3];
            r.markFirst = IsMissing(sb) ? MissingValueD : sb;
            r.markSecond = IsMissing(fbv) ? MissingValueD : fbv;
            // After the fact check, topics from 19 on carry no mark in the plain view, even if
            // their two values differ.
            r.hasMark = !(fb && t >= 19);
        } else {
            r.tValue = fb ? tv.Anam_Diff_RDQ_korr[t] : tv.Anam_Diff_RDQ[t];
            r.n = fb ? Count([&](const TNormRecord& c) { return c.Anam_Diff_RDQ_korr[t]; }) : Count([&](const TNormRecord& c) { return c.Anam_Diff_RDQ[t]; });
            if (!fb) {
                r.coverage = cmp.ComparedTopicCompleteness[t];
            } else {
                const std::int32_t checkable = rec.FactCheckStats.FactCheckableCount[t];
                // Guards the division. With 3 compared items out of 7 checkable ones, 100 * 3 / 7
                // = 42.86 is rounded to 43. Without checkable items, topics from 21 on fall back
                // to their compared completeness and the others get 0, which is a real percentage
                // and not a missing one.
                if (checkable > 0)
                    r.coverage = std::nearbyint(100.0 * cmp.ComparedCheckedCounts[t] / checkable);
                else
                    r.coverage = t >= 21 ? cmp.ComparedTopicCompleteness[t] : 0;
            }
            r.markFirst = rec.ItemClassDiffs[t][0][3];
            r.markSecond = rec.ItemClassDiffsChecked[t][0][3];
        }
        const std::int32_t trend = fb ? rec.ItemDiffCodesB[t][0][3] : rec.ItemDiffCodesA[t][0][3];
        r.trend = IsMissing(trend) ? MissingValueD : trend;
        WriteRow(++row, r);
    }
    // Runs after the topic loop because it appends below the last row and enlarges the grid again.
    // AnamnesisRowCount does not include these extra rows.
    if (!fb && row > 0) FactCheckRows(row);
    if (fb && !diff && row == 0) zv::ShowMessage("In dieser Befragung wurden keine Fakten überprüft!");
}

// Appends five rows below row r: a heading and four counts. The second column shows this
// interview, the third the interview it is compared with, if there is one.
void TAnamFill::FactCheckRows(int r)
{
    // Heading row 0, r rows above and five new ones: r = 2 gives 8 rows.
    g.SetRowCount(r + 6);
    for (int k = 1; k <= 5; ++k) Height(r + k);
    const TFactCheckStats& own = rec.FactCheckStats;
    // The baseline comparison uses interview 0, whereas the comparison with the previous interview
    // needs n >= 1 so that the index n - 1 below stays valid. Other difference modes show no
    // second interview.
    const bool compared = diff && (o.Diff || o.DiffLast) && (o.Diff || n >= 1);
    const TFactCheckStats* other = nullptr;
    g.SetCell(0, r + 1, "FC:");
    if (diff && (o.Diff || o.DiffLast)) {
        std::string text;
        g.SetCell(1, r + 1, "[" + FormatNumber(0, text, n) + "]");
        if (o.Diff) {
            g.SetCell(2, r + 1, "[0]");
        } else if (n >= 1) {
            g.SetCell(2, r + 1, "[" + FormatNumber(0, text, n - 1) + "]");
        }
    }
    if (compared) other = &Interviews[o.Diff ? 0 : n - 1].FactCheckStats;
    // Member pointers let one loop read the same count from both interviews; only element 0 of
    // each count is shown.
    const struct {
        const char* label;
        TTopicCounts TFactCheckStats::*count;
    } rows[] = {
        {"- max", &TFactCheckStats::FactCheckableCount},
        {"- kon", &TFactCheckStats::FactConsistentCount},
        {"- inkon", &TFactCheckStats::FactInconsistentCount},
        {"- ohne", &TFactCheckStats::FactWithoutEvidenceCount},
    };
    for (int k = 0; k < 4; ++k) {
        g.SetCell(0, r + 2 + k, rows[k].label);
        g.SetCell(1, r + 2 + k, std::to_string((own.*rows[k].count)[0]));
        if (other) g.SetCell(2, r + 2 + k, std::to_string((other->*rows[k].count)[0]));
    }
}

// Entries 1 to 7 hold the self view and 8 to 14 the outside view of the same seven scales, so k
// and k + 7 belong together. The row count is fixed at 7, and scales without a value leave blank
// rows at the end instead of gaps.
void TAnamFill::GoodLivesView()
{
    const bool fb = o.Anam == TAnamView::GlmFB;
    if (!diff)
        Legend(fb ? "Good-Lives-Model: Fremdbild" : "Good-Lives-Model: Selbstbild");
    else
        Legend(fb ? "Good-Lives-Model: Fremdbild-Differenzen zur Baseline" : "Good-Lives-Model: Selbstbild-Differenzen");
    Header("GLM", "good");
    w.AnamnesisRowCount = 7;
    g.SetRowCount(8);
    const TNormRecord& tv = CaseTValueRecord;
    const int first = fb ? 8 : 1;
    int row = 0;
    for (int k = first; k <= first + 6; ++k) {
        // Presence is judged by the plain value in the difference view too, so a scale whose
        // difference is missing still takes a row.
        if (IsMissing(rec.SynopsisValues[14][k])) continue;
        TAnamRow r;
        r.label = GoodLivesScaleLabels[fb ? k - 7 : k];
        r.value = diff ? rec.SynopsisDiffs[14][k] : rec.SynopsisValues[14][k];
        r.tValue = diff ? tv.Syn_Diff[14][k] : tv.Syn_Var[14][k];
        r.n = diff ? Count([&](const TNormRecord& c) { return c.Syn_Diff[14][k]; }) : Count([&](const TNormRecord& c) { return c.Syn_Var[14][k]; });
        r.coverage = diff ? rec.SynopsisCodesCompared[14][k] : rec.SynopsisCodes[14][k];
        r.trend = rec.SynopsisDiffCodes[14][k];
        // Both views compare self with outside in this order, so a scale has the same mark in
        // either: 110 against 100 is "!" in both.
        const int self = fb ? k - 7 : k;
        const auto& values = diff ? rec.SynopsisDiffs : rec.SynopsisValues;
        r.markFirst = values[14][self];
        r.markSecond = values[14][self + 7];
        WriteRow(++row, r);
    }
}

// Lists the present values of topic 22, items 1 to 8 with supplements 0 to 8, where supplement 0
// is the item itself. Cells are written here rather than through WriteRow because the columns
// differ and there are neither bars nor marks.
void TAnamFill::MsiView()
{
    Legend(diff ? "Multiphasic Sex Inventory: Differenz zur Baseline" : "Multiphasic Sex Inventory");
    g.SetColCount(4);
    g.SetRowCount(1);
    g.Width = 330;
    g.HorizontalScrollBar = !diff;
    g.VerticalScrollBar = true;
    const TNormRecord& tv = CaseTValueRecord;

    std::string header = "MSI";
    double rdq = MissingValueD;
    // The plain RDQ is an integer class with its own missing test; the other three sources are
    // handled as doubles. A missing RDQ leaves the bare heading "MSI".
    if (!diff && !o.TValues) {
        const std::int32_t v = rec.ItemClassesSB[22][0][3];
        if (!IsMissing(v)) header = "MSI (RDQ=" + std::to_string(v) + ")";
    } else {
        rdq = !diff ? tv.Anam_RDQ[22] : (o.TValues ? tv.Anam_Diff_RDQ[22] : rec.ItemClassDiffs[22][0][3]);
        if (!IsMissing(rdq)) header = "MSI (RDQ=" + GeneralNumberText(rdq) + ")";
    }
    g.SetCell(0, 0, header);
    g.SetCell(1, 0, "Wert");
    g.SetCell(2, 0, o.TValues ? "N" : "R/D");
    g.SetCell(3, 0, o.TValues ? "" : TrendHeader());

    // A difference needs the value in this interview and in interview 0. The counting and the
    // writing loop must share this test, or the grid size would not fit the rows written.
    auto shown = [&](int i, int j) {
        return !IsMissing(rec.ItemValuesSB[22][i][j]) &&
               (!diff || !IsMissing(Interviews[0].ItemValuesSB[22][i][j]));
    };
    int count = 0;
    for (int i = 1; i <= 8; ++i)
        for (int j = 0; j <= 8; ++j)
            if (shown(i, j)) ++count;
    w.AnamnesisRowCount = count;
    g.SetRowCount(count + 1);

    int row = 0;
    for (int i = 1; i <= 8; ++i) {
        for (int j = 0; j <= 8; ++j) {
            if (!shown(i, j)) continue;
            ++row;
            // Supplements of items 1 to 7 are set off with ">", those of item 8 get the prefix
            // "MSI ".
            std::string label = j == 0 ? ItemLabels[22][i]
                              : i < 8  ? "> " + ExtraFieldLabels[22][i][j]
                                       : "MSI " + ExtraFieldLabels[22][8][j];
            g.SetCell(0, row, std::move(label));
            if (!diff) {
                if (!o.TValues) {
                    g.SetCell(1, row, ValueCell(rec.ItemValuesSB[22][i][j]));
                    const std::int32_t cls = rec.ItemClassesSB[22][i][j];
                    if (!IsMissing(cls)) g.SetCell(2, row, cls > 0 ? "R" : cls < 0 ? "D" : "");
                } else {
                    g.SetCell(1, row, ValueCell(tv.MSI[i][j]));
                    g.SetCell(2, row, CountCell(Count([&](const TNormRecord& c) { return c.MSI[i][j]; })));
                }
            } else if (!o.TValues) {
                const double d = rec.ItemValueDiffs[22][i][j];
                g.SetCell(1, row, ValueCell(d));
                // Item 1, its first supplement and item 7 rise with resources,
                // the other MSI values with deficits.
                const bool rising = (i == 1 && j <= 1) || (i == 7 && j == 0);
                // The letter is R when the direction of change matches the direction of the scale.
                // A difference of 2 gives R for item 1 and D for item 2, while -2 on item 2 gives
                // R. No change gives no letter.
                if (!IsMissing(d) && d != 0) g.SetCell(2, row, (d > 0) == rising ? "R" : "D");
            } else {
                // With T-values of differences the value column stays empty and the count is a
                // fixed 0.
                g.SetCell(2, row, "0");
            }
            if (n > 0 && !o.TValues) {
                const std::int32_t trend = rec.ItemDiffCodesA[22][i][j];
                g.SetCell(3, row, IsMissing(trend) ? std::string{} : TrendSymbol(trend));
            }
        }
    }
    if (!diff && row == 0) zv::ShowMessage("In dieser Befragung wurden kein MSI erhoben!");
}

// Shows a table of features by source. With T-values it returns before touching the legend or the
// size, so the cleared grid from Run and the former legend remain.
void TAnamFill::SpoView()
{
    if (o.TValues) return;
    g.Width = 340;
    // Anything other than 1 or 0, a missing entry included, becomes an empty cell.
    const auto cellText = [](std::int32_t v) -> std::string {
        if (v == 1) return "x";
        if (v == 0) return "--";
        return {};
    };
    if (!diff) {
        Legend("Geschlechtsidentität, sexuelle Orientierung und Präferenzen");
        // The fifth source gets a column only while CriminalityOptionFlag is set; the baseline
        // table below has all five regardless.
        const int sources = CriminalityOptionFlag ? 5 : 4;
        // One heading row, three group headings and 18 features make 22.
        w.AnamnesisRowCount = 22;
        g.SetRowCount(22);
        g.SetColCount(sources + 1);
        g.SetCell(0, 0, "SPO");
        for (int c = 1; c <= sources; ++c) g.SetCell(c, 0, ScoreSourceCodes[c]);
        // Rows: heading, features 1..4; heading, 5..13; heading, 14..18.
        int row = 1;
        const struct {
            const char* heading;
            const char* prefix;
            int first, last;
        } groups[] = {
            {"Sexuelle Orientierung", "* ", 1, 4},
            {"Präferenzen", "- ", 5, 13},
            {"Geschlechtsidentität", "# ", 14, 18},
        };
        // The row counter runs on across the groups, so each heading pushes the features further
        // down: feature 2 is in row 3, feature 5 in row 7 and feature 18 in row 21.
        for (const auto& group : groups) {
            g.SetCell(0, row++, group.heading);
            for (int k = group.first; k <= group.last; ++k, ++row) {
                g.SetCell(0, row, group.prefix + SexualOrientationLabels[k]);
                for (int c = 1; c <= sources; ++c) g.SetCell(c, row, cellText(rec.SexualPreferenceTable[c][k]));
            }
        }
    } else {
        Legend("Sexuelle Orientierung und Präferenzen: Baseline");
        w.AnamnesisRowCount = 19;
        g.SetRowCount(19);
        g.SetColCount(6);
        g.SetCell(0, 0, "SPO");
        for (int c = 1; c <= 5; ++c) g.SetCell(c, 0, ScoreSourceCodes[c]);
        // The difference mode shows the answers of interview 0 themselves and computes no
        // difference. Without group headings, feature k sits in row k.
        const Befragung& first = Interviews[0];
        for (int k = 1; k <= 18; ++k) {
            g.SetCell(0, k, (k <= 4 ? "* " : "- ") + SexualOrientationLabels[k]);
            for (int c = 1; c <= 5; ++c) g.SetCell(c, k, cellText(first.SexualPreferenceTable[c][k]));
        }
    }
}

} // namespace

void FillAnamnesisTable(TEvaluationWindow& w, const Befragung& record)
{
    TAnamFill(w, record).Run();
}
