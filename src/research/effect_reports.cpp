/*
 * Compares the effect samples cell by cell and writes the results as ten documents: three of plain
 * group figures, two longitudinal, two cross-sectional and three of treatment against control. A
 * comparison takes two samples, runs one formula over every slot and leaves its figures and states
 * in a cell of the table of derived figures. That table and the text being built are shared by the
 * documents, so each one is filled, printed and saved before the next begins. The first document
 * that cannot be saved ends the run.
 */
#include "research/effect_reports.h"

#include <cmath>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/model/open_case.h"
#include "groupstats/stat_arithmetic.h"
#include "groupstats/stat_record.h"
#include "research/comparison_pairs.h"
#include "research/effect_run.h"
#include "research/groupstat_window.h"
#include "research/statistics_files.h"
#include "research/statistics_rows.h"

// Samples made here all refer to EffectSamples(), which is what CompareElements relies on when it
// reads both sides through the first one.
TStatSample GroupSample(int group, int timePoint) { return {EffectSamples(), group, timePoint}; }

namespace {

// The interviews a sample holds (the count record's first element counts
// every interview added).
double InterviewsOf(const TStatSample& s) { return s.Samples.Interviews(s.Group, s.TimePoint); }

// Returns false and leaves value alone when either side has no mean, so the caller's missing value
// stays in place. The sign follows the order of the arguments: first minus second.
bool DifferenceOf(double na, double ma, double nb, double mb, double& value)
{
    if (!CellHasMean(na) || !CellHasMean(nb)) return false;
    value = ma - mb;
    return true;
}

// Cohen's d with a pooled deviation; false means no figure. For 10 values with mean 5 and
// deviation 2 against 10 with mean 4 and deviation 2, pooled is 36 + 36 = 72, df is 18, 72 / 18 =
// 4, sp is 2 and d is 0.5. The larger group weighs more in sp.
bool EffectSizeOf(double na, double ma, double sa, double nb, double mb, double sb, double& value)
{
    if (!CellHasMean(na) || !CellHasMean(nb) || !CellHasDeviation(na) || !CellHasDeviation(nb)) return false;
    // (nA - 1) sA sA + (nB - 1) sB sB, / (nA + nB - 2), the root: sp
    double pooled = (na - 1.0) * sa * sa + (nb - 1.0) * sb * sb;
    const double df = na + nb - 2.0;
    if (df == 0.0) return false;
    pooled = pooled / df;
    if (pooled < 0.0) return false;
    // Two groups without any spread have pooled 0 and so sp 0; they get no figure instead of a
    // division by zero.
    const double sp = std::sqrt(pooled);
    // (mA - mB) / sp
    if (sp == 0.0) return false;
    value = (ma - mb) / sp;
    return true;
}

// Builds t from the effect size, so whatever has no effect size has no level either. With the d of
// 0.5 from two groups of 10, the quotient is 100 / 20 = 5, t is 0.5 * 2.236 = 1.118, and it is
// judged with 18 degrees of freedom.
bool LevelOf(double na, double ma, double sa, double nb, double mb, double sb, double& value)
{
    double d = 0.0;
    if (!EffectSizeOf(na, ma, sa, nb, mb, sb, d)) return false;
    // t = d sqrt(nA nB / (nA + nB))
    const double sum = na + nb;
    if (sum == 0.0) return false;
    const double quotient = na * nb / sum;
    if (quotient < 0.0) return false;
    const double t = d * std::sqrt(quotient);
    value = static_cast<double>(TTestSignificanceLevelOfFigure(TruncatedDegreesOfFreedom(na + nb - 2.0), t));
    return true;
}

} // namespace

// Runs f over each slot with count, mean and deviation of a, then of b. The samples of b are not
// looked at, so both arguments must belong to the same ones. r keeps a pointer to these samples,
// not a copy; they must outlive every reading of r.
template <class F>
void TSampleComparison::CompareElements(const TStatSample& a, const TStatSample& b, TComparedFigures& r, F&& f)
{
    // Both samples are cells of the same samples, so one slot is one place
    // in both.
    const TGroupSamples& samples = a.Samples;
    const std::size_t slots = samples.Slots();
    r.samples = &samples;
    // Every slot starts as missing with state 0, and a slot f rejects keeps that. This also
    // removes what an earlier comparison left in r, since the cells are used again.
    r.values.assign(slots, MissingValueD);
    r.states.assign(slots, 0.0);
    for (std::uint32_t slot = 0; slot < slots; ++slot) {
        double value = 0.0;
        if (!f(samples.CountOfSlot(a.Group, a.TimePoint, slot), samples.MeanOfSlot(a.Group, a.TimePoint, slot),
               samples.DeviationOfSlot(a.Group, a.TimePoint, slot), samples.CountOfSlot(b.Group, b.TimePoint, slot),
               samples.MeanOfSlot(b.Group, b.TimePoint, slot), samples.DeviationOfSlot(b.Group, b.TimePoint, slot),
               value))
            continue;
        r.values[slot] = value;
        r.states[slot] = 1.0;
    }
}

// Spares the walk over the slots when it could not yield a figure. r must still be cleared, or the
// cell would go on showing the comparison it held before.
bool TSampleComparison::Skip(const TStatSample& a, const TStatSample& b, double fewest, TComparedFigures& r)
{
    // With fewer interviews no element has a figure: without an interview
    // no mean, with one no deviation.
    if (InterviewsOf(a) >= fewest && InterviewsOf(b) >= fewest) return false;
    r.Clear();
    return true;
}

// One interview on each side is enough, because the formula needs only means; the lambda drops
// both deviations.
void TSampleComparison::Difference(const TStatSample& a, const TStatSample& b, TComparedFigures& r)
{
    if (Skip(a, b, 1, r)) return;
    CompareElements(a, b, r, [](double na, double ma, double, double nb, double mb, double, double& value) {
        return DifferenceOf(na, ma, nb, mb, value);
    });
}

// A deviation needs two values, hence at least two interviews on each side.
void TSampleComparison::EffectSize(const TStatSample& a, const TStatSample& b, TComparedFigures& r)
{
    if (Skip(a, b, 2, r)) return;
    CompareElements(a, b, r, &EffectSizeOf);
}

void TSampleComparison::Level(const TStatSample& a, const TStatSample& b, TComparedFigures& r)
{
    if (Skip(a, b, 2, r)) return;
    CompareElements(a, b, r, &LevelOf);
}

// The short form gets its own name, so ZV_Effekte_NNN becomes ZV_Effekte_NNN_kurz and does not
// share a file name with the full form. The box is read at each save.
std::string EffectDocumentName(const std::string& baseName)
{
    return StatisticsFileName(baseName + (GroupstatModel()["Kurzform"].Checked ? "_kurz" : ""), ".doc");
}

namespace {

constexpr const char* EzHeading = "Evaluationszeitpunkte (EZ):";
// The numbers are the time point indexes themselves, the 0 to 8 that the loops over ez run
// through.
constexpr const char* EzLegend = "0 Beginn, 1 stationär, 2 Beendigung stationär, 3 Beginn ambulant, 4 ambulant, "
                                 "5 Beendigung ambulant, 6 Katamnese 1, 7 Katamnese 2, 8 Katamnese 3";
constexpr const char* GroupHeading = "Vergleichsgruppen:";
constexpr const char* TLegend = "t-Test: 0 - n.s., 1 - 10%, 2 - 5%, 3 - 1%, 4 - 0.1%";
constexpr const char* DLegend =
    "Effektstärke: >0.2 - schwacher Effekt, >0.5 - mittlerer Effekt, >0.8 - starker Effekt";

// The columns of one family: its index k, its code and its name.
struct TColumn {
    int Index;
    std::string Code, Name;
};
using TColumns = std::vector<TColumn>;

// Groups without a name get no column, but the others keep their group number as Index. If group 2
// has no name, the columns carry 1, 3 and so on; position and Index are therefore not
// interchangeable.
TColumns GroupColumns()
{
    TColumns columns;
    for (int g = 1; g <= StatisticsGroupCount; ++g)
        if (!StatisticsGroupNames[g].empty()) columns.push_back({g, StatisticsGroupCodes[g], StatisticsGroupNames[g]});
    return columns;
}

bool BothNamed(const TGroupPair& pair)
{
    return !StatisticsGroupNames[pair.First].empty() && !StatisticsGroupNames[pair.Second].empty();
}

// Index is the place of the pair counted from 1 and is kept when pairs before it are left out, so
// CrossSectionalPairs[Index - 1] finds the pair again. Code and name are the same here, as the
// table is headed by the group codes.
TColumns CrossSectionalColumns()
{
    TColumns columns;
    for (int k = 1; k <= static_cast<int>(CrossSectionalPairs.size()); ++k) {
        const TGroupPair& pair = CrossSectionalPairs[k - 1];
        if (!BothNamed(pair)) continue;
        const std::string name = StatisticsGroupCodes[pair.First] + " vs. " + StatisticsGroupCodes[pair.Second];
        columns.push_back({k, name, name});
    }
    return columns;
}

// Unlike the cross-sectional columns, these carry the full group names for the table header, while
// the codes appear in the list of groups above it.
TColumns TreatmentControlColumns()
{
    TColumns columns;
    for (int k = 1; k <= static_cast<int>(TreatmentControlPairs.size()); ++k) {
        const TGroupPair& pair = TreatmentControlPairs[k - 1];
        if (!BothNamed(pair)) continue;
        columns.push_back({k, StatisticsGroupCodes[pair.First] + " vs. " + StatisticsGroupCodes[pair.Second],
                           StatisticsGroupNames[pair.First] + " vs. " + StatisticsGroupNames[pair.Second]});
    }
    return columns;
}

// Header and rows take their columns from the same list in the same order; that keeps each figure
// under its own heading.
std::vector<int> IndexesOf(const TColumns& columns)
{
    std::vector<int> indexes;
    for (const TColumn& c : columns) indexes.push_back(c.Index);
    return indexes;
}

// The figures of one kind of the samples, by group and time point, each
// with the count as its state.
class TSampleFigures final : public TRowFigures {
public:
    // Holds the samples by reference, so it must not outlive them; the state is the count
    // whichever table the value comes from.
    TSampleFigures(const TGroupSamples& of, TGroupSamples::TTable kind) : samples(of), table(kind) {}
    double Value(int g, int ez, TStatVariable v) const override { return samples.ValueAt(table, g, ez, PlaceOf(v)); }
    double State(int g, int ez, TStatVariable v) const override { return samples.CountAt(g, ez, PlaceOf(v)); }

private:
    const TGroupSamples& samples;
    TGroupSamples::TTable table;
};

// The comparisons of a family, by column k and time point: the figures
// and states the documents print.
class TDerivedFigures final : public TRowFigures {
public:
    // Nine time points for each of StatisticsGroupCount columns. Groups and pairs both use these
    // columns, so a pair index must stay within that number as well.
    TDerivedFigures() : cells(static_cast<std::size_t>(StatisticsGroupCount) * 9) {}
    TComparedFigures& operator()(int k, int ez) { return cells[Index(k, ez)]; }
    void Clear()
    {
        for (TComparedFigures& cell : cells) cell.Clear();
    }
    double Value(int k, int ez, TStatVariable v) const override { return cells[Index(k, ez)].Value(v); }
    double State(int k, int ez, TStatVariable v) const override { return cells[Index(k, ez)].State(v); }

private:
    std::vector<TComparedFigures> cells;
    // k counts from 1 and ez from 0: k = 1, ez = 0 is cell 0, and k = 2, ez = 3 is cell 12.
    // Nothing is checked here.
    static std::size_t Index(int k, int ez) { return static_cast<std::size_t>((k - 1) * 9 + ez); }
};

class TEffectDocuments {
public:
    // Writes the documents in a fixed order and returns false at the first one that fails, without
    // trying those after it.
    bool Write()
    {
        LongitudinalModeFlag = false;
        const TColumns groups = GroupColumns();
        const std::vector<int> groupIndexes = IndexesOf(groups);

        // 1 to 3.
        const struct {
            const char* Base;
            const char* Title;
            TGroupSamples::TTable Table;
            TFigureKind Kind;
        } groupDocuments[] = {
            {"ZV_Effekte_Mittelwerte", "ZELVARION Mittelwerte vom ", TGroupSamples::TTable::Means, TFigureKind::Mean},
            {"ZV_Effekte_Streuungen", "ZELVARION Streuungen vom ", TGroupSamples::TTable::Deviations,
             TFigureKind::Deviation},
            {"ZV_Effekte_NNN", "ZELVARION Häufigkeiten vom ", TGroupSamples::TTable::Counts, TFigureKind::Count},
        };
        for (const auto& doc : groupDocuments) {
            Begin(doc.Title);
            Line("");
            TimePointLegend();
            Line("");
            GroupList(groups);
            Line("");
            // The codes suffice as headings because the group list above explains them.
            Line(Header(" EZ $ Variable", groups, false));
            AppendStatisticsRows(text, TSampleFigures(EffectSamples(), doc.Table), doc.Kind, groupIndexes);
            if (!Save(doc.Base)) return false;
        }

        // 4 and 5.
        if (!Longitudinal(groups)) return false;

        // 6 and 7.
        const TColumns cross = CrossSectionalColumns();
        // The longitudinal tables leave figures at time point 1 under the same column numbers the
        // pairs use now, so the table is emptied first.
        SetDerivedMissing();
        Begin("ZELVARION Querschnittvergleiche Differenzen vom ");
        Line("");
        TimePointLegend();
        Line("");
        GroupList(groups);
        Line("");
        Line(Header("EZ $ Kriterium ", cross, true));
        for (const TColumn& c : cross) {
            const TGroupPair& pair = CrossSectionalPairs[c.Index - 1];
            for (int ez = 0; ez <= 8; ++ez)
                TSampleComparison::Difference(GroupSample(pair.First, ez), GroupSample(pair.Second, ez),
                                              derived(c.Index, ez));
        }
        // A row spans all pairs, so the rows can be added only after every column is filled.
        AppendDerivedRows(text, IndexesOf(cross));
        if (!Save("ZV_Effekte_Querschnitt_Differenzen")) return false;

        SetDerivedMissing();
        Begin("ZELVARION Querschnittvergleiche Signifikanz vom ");
        Line("");
        Line(TLegend);
        Line("");
        TimePointLegend();
        Line("");
        Line(Header("EZ $ Kriterium ", cross, true));
        for (const TColumn& c : cross) {
            const TGroupPair& pair = CrossSectionalPairs[c.Index - 1];
            for (int ez = 0; ez <= 8; ++ez)
                TSampleComparison::Level(GroupSample(pair.First, ez), GroupSample(pair.Second, ez),
                                         derived(c.Index, ez));
        }
        AppendDerivedRows(text, IndexesOf(cross));
        if (!Save("ZV_Effekte_Querschnitt_Signifikanz")) return false;

        // 8 to 10.
        const TColumns treatment = TreatmentControlColumns();
        SetDerivedMissing();
        Begin("ZELVARION TG vs. KG Differenzen vom ");
        Line("");
        TimePointLegend();
        Line("");
        Line(GroupHeading);
        for (const TColumn& c : treatment) Line(c.Code + " = " + c.Name);
        Line("");
        // The three treatment and control documents differ only in heading, legend and the
        // comparison passed in here.
        TreatmentControlTable(treatment, &TSampleComparison::Difference);
        if (!Save("ZV_Effekte_TG_KG_Differenzen")) return false;

        Begin("ZELVARION TG vs. KG Signifikanz vom ");
        Line("");
        Line(TLegend);
        Line("");
        TimePointLegend();
        Line("");
        SetDerivedMissing();
        TreatmentControlTable(treatment, &TSampleComparison::Level);
        if (!Save("ZV_Effekte_TG_KG_Signifikanz")) return false;

        Begin("ZELVARION TG vs. KG Effektstärke nach Cohen vom ");
        Line("");
        Line(DLegend);
        Line("");
        TimePointLegend();
        Line("");
        SetDerivedMissing();
        TreatmentControlTable(treatment, &TSampleComparison::EffectSize);
        return Save("ZV_Effekte_TG_KG_Effektstaerken");
    }

private:
    std::string text;
    TDerivedFigures derived;

    void SetDerivedMissing() { derived.Clear(); }

    // The comparisons, by their states.
    void AppendDerivedRows(std::string& out, const std::vector<int>& columns) const
    {
        // Flagged goes with the states CompareElements sets: 1 for a slot with a figure, 0 for one
        // without.
        AppendStatisticsRows(out, derived, TFigureKind::Flagged, columns);
    }

    void Line(const std::string& line) { AppendLine(text, line); }

    // Drops the text of the previous document, as Save leaves it standing; it has to come before
    // any Line of the new one.
    void Begin(const std::string& title)
    {
        text.clear();
        Line(title + TodayText + ":");
    }

    bool Save(const std::string& baseName) { return WriteStatisticsDocument(EffectDocumentName(baseName), text); }

    void TimePointLegend()
    {
        Line(EzHeading);
        Line(EzLegend);
    }

    void GroupList(const TColumns& groups)
    {
        Line(GroupHeading);
        for (const TColumn& g : groups) Line(g.Code + " = " + g.Name);
    }

    // The first cell, then " $ " and the code (or name) of each column,
    // then "$ Bemerkung".
    static std::string Header(const std::string& first, const TColumns& columns, bool byName)
    {
        // With the codes A and B and the first cell " EZ $ Variable" this gives " EZ $ Variable $
        // A $ B$ Bemerkung".
        std::string header = first;
        for (const TColumn& c : columns) {
            header += " $ ";
            header += byName ? c.Name : c.Code;
        }
        return header + "$ Bemerkung";
    }

    // Builds both documents in one pass over the comparisons, and saves them only when both are
    // complete.
    bool Longitudinal(const TColumns& groups)
    {
        LongitudinalModeFlag = true;
        const std::vector<int> indexes = IndexesOf(groups);
        std::string differences, levels;
        text.clear();
        Line("ZELVARION Längsschnittvergleiche Differenzen vom " + TodayText + ":");
        Line("");
        GroupList(groups);
        Line("");
        // The swap stores the finished heading and hands back an empty string, so the heading of
        // the second document starts clean in text.
        differences.swap(text);
        Line("ZELVARION Längsschnittvergleiche Signifikanz vom " + TodayText + ":");
        Line("");
        Line(TLegend);
        Line("");
        levels.swap(text);
        // Once is enough: only time point 1 is filled below, and each comparison overwrites or
        // clears its cells completely. The other time points stay missing.
        SetDerivedMissing();
        for (const TLongitudinalComparison& comparison : LongitudinalComparisons) {
            const std::string titleRow = Header(std::string(comparison.Title) + " $ Variable", groups, false);
            for (std::string* doc : {&differences, &levels}) {
                AppendLine(*doc, "");
                AppendLine(*doc, titleRow);
            }
            // Later minus earlier, so a rise is positive: a mean of 3 that becomes 5 gives 2.
            for (const TColumn& g : groups)
                TSampleComparison::Difference(GroupSample(g.Index, comparison.Later),
                                              GroupSample(g.Index, comparison.Earlier), derived(g.Index, 1));
            AppendDerivedRows(differences, indexes);
            // The levels go into the cells that held the differences, which is why the rows of the
            // differences are added before this loop.
            for (const TColumn& g : groups)
                TSampleComparison::Level(GroupSample(g.Index, comparison.Later), GroupSample(g.Index, comparison.Earlier),
                                         derived(g.Index, 1));
            AppendDerivedRows(levels, indexes);
        }
        // Reset before the saves, so that a failed one does not leave the flag set.
        LongitudinalModeFlag = false;
        // Save writes what is in text, so each finished document is swapped in before its own
        // save.
        text.swap(differences);
        if (!Save("ZV_Effekte_Laengsschnitt_Differenzen")) return false;
        text.swap(levels);
        return Save("ZV_Effekte_Laengsschnitt_Signifikanz");
    }

    // Expects text to hold the heading already and the derived figures to be cleared; op decides
    // which figure fills the cells.
    void TreatmentControlTable(const TColumns& columns,
                               void (*op)(const TStatSample&, const TStatSample&, TComparedFigures&))
    {
        Line(Header("EZ $ Kriterium ", columns, true));
        for (const TColumn& c : columns) {
            const TGroupPair& pair = TreatmentControlPairs[c.Index - 1];
            for (int ez = 0; ez <= 8; ++ez)
                op(GroupSample(pair.First, ez), GroupSample(pair.Second, ez), derived(c.Index, ez));
        }
        AppendDerivedRows(text, IndexesOf(columns));
    }
};

} // namespace

bool WriteEffectReports()
{
    const auto documents = std::make_unique<TEffectDocuments>();
    // The result is kept rather than returned at once, because the flag and the catalogue are set
    // again after a failed save too.
    const bool written = documents->Write();
    LongitudinalModeFlag = false;
    InitCatalogue();
    return written;
}
