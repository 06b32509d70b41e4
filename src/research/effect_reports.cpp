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

TStatSample GroupSample(int group, int timePoint)
{
    return {StatCounts[group][timePoint], StatMeans[group][timePoint], StatDeviations[group][timePoint]};
}

namespace {

// The interviews a sample holds (the count record's first element counts
// every interview added).
double InterviewsOf(const TStatSample& s) { return s.Count.Anam_Items[0][0][0]; }

// The comparison of every element of the active part: f(nA, mA, sA, nB, mB,
// sB, value) gives whether the element has a figure, and the figure.
template <class F>
void CompareElements(const TStatSample& a, const TStatSample& b, TStatRecord& r, TStatRecord& has, F&& f)
{
    ForEachActiveRun(
        [&f](int n, const double* na, const double* ma, const double* sa, const double* nb, const double* mb,
             const double* sb, double* pr, double* ph) {
            for (int i = 0; i < n; ++i) {
                double value = 0.0;
                const bool figure = f(na[i], ma[i], sa[i], nb[i], mb[i], sb[i], value);
                pr[i] = figure ? value : MissingValueD;
                ph[i] = figure ? 1.0 : 0.0;
            }
        },
        a.Count, a.Mean, a.Deviation, b.Count, b.Mean, b.Deviation, r, has);
}

bool DifferenceOf(double na, double ma, double nb, double mb, double& value)
{
    if (!CellHasMean(na) || !CellHasMean(nb)) return false;
    value = ma - mb;
    return true;
}

bool EffectSizeOf(double na, double ma, double sa, double nb, double mb, double sb, double& value)
{
    if (!CellHasMean(na) || !CellHasMean(nb) || !CellHasDeviation(na) || !CellHasDeviation(nb)) return false;
    // (nA - 1) sA sA + (nB - 1) sB sB, / (nA + nB - 2), the root: sp
    double pooled = (na - 1.0) * sa * sa + (nb - 1.0) * sb * sb;
    const double df = na + nb - 2.0;
    if (df == 0.0) return false;
    pooled = pooled / df;
    if (pooled < 0.0) return false;
    const double sp = std::sqrt(pooled);
    // (mA - mB) / sp
    if (sp == 0.0) return false;
    value = (ma - mb) / sp;
    return true;
}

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

bool TSampleComparison::Skip(const TStatSample& a, const TStatSample& b, double fewest, TStatRecord& r,
                             TStatRecord& has)
{
    // With fewer interviews no element has a figure: without an interview
    // no mean, with one no deviation.
    if (InterviewsOf(a) >= fewest && InterviewsOf(b) >= fewest) return false;
    SetStatRecordMissing(r);
    ClearStatRecord(has);
    return true;
}

void TSampleComparison::Difference(const TStatSample& a, const TStatSample& b, TStatRecord& r, TStatRecord& has)
{
    if (Skip(a, b, 1, r, has)) return;
    CompareElements(a, b, r, has, [](double na, double ma, double, double nb, double mb, double, double& value) {
        return DifferenceOf(na, ma, nb, mb, value);
    });
}

void TSampleComparison::EffectSize(const TStatSample& a, const TStatSample& b, TStatRecord& r, TStatRecord& has)
{
    if (Skip(a, b, 2, r, has)) return;
    CompareElements(a, b, r, has, &EffectSizeOf);
}

void TSampleComparison::Level(const TStatSample& a, const TStatSample& b, TStatRecord& r, TStatRecord& has)
{
    if (Skip(a, b, 2, r, has)) return;
    CompareElements(a, b, r, has, &LevelOf);
}

std::string EffectDocumentName(const std::string& baseName)
{
    return StatisticsFileName(baseName + (GroupstatModel()["Kurzform"].Checked ? "_kurz" : ""), ".doc");
}

namespace {

constexpr const char* EzHeading = "Evaluationszeitpunkte (EZ):";
constexpr const char* EzLegend = "0 Beginn, 1 stationär, 2 Beendigung stationär, 3 Beginn ambulant, 4 ambulant, "
                                 "5 Beendigung ambulant, 6 Katamnese 1, 7 Katamnese 2, 8 Katamnese 3";
constexpr const char* GroupHeading = "Vergleichsgruppen:";
constexpr const char* TLegend = "t-Test: 0 - n.s., 1 - 10%, 2 - 5%, 3 - 1%, 4 - 0.1%";
constexpr const char* DLegend =
    "Effektstärke: >0.2 - schwacher Effekt, >0.5 - mittlerer Effekt, >0.8 - starker Effekt";

// The columns of one family: index k of StatDerived, its code and its name.
struct TColumn {
    int Index;
    std::string Code, Name;
};
using TColumns = std::vector<TColumn>;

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

std::vector<int> IndexesOf(const TColumns& columns)
{
    std::vector<int> indexes;
    for (const TColumn& c : columns) indexes.push_back(c.Index);
    return indexes;
}

void SetDerivedMissing()
{
    for (int k = 1; k <= StatisticsGroupCount; ++k)
        for (int ez = 0; ez <= 8; ++ez) {
            SetStatRecordMissing(StatDerived[k][ez]);
            ClearStatRecord(StatScratch[k][ez]);
        }
}

class TEffectDocuments {
public:
    bool Write()
    {
        LongitudinalModeFlag = false;
        const TColumns groups = GroupColumns();
        const std::vector<int> groupIndexes = IndexesOf(groups);

        // 1 to 3.
        const struct {
            const char* Base;
            const char* Title;
            const TStatTable& Table;
            TFigureKind Kind;
        } groupDocuments[] = {
            {"ZV_Effekte_Mittelwerte", "ZELVARION Mittelwerte vom ", StatMeans.get(), TFigureKind::Mean},
            {"ZV_Effekte_Streuungen", "ZELVARION Streuungen vom ", StatDeviations.get(), TFigureKind::Deviation},
            {"ZV_Effekte_NNN", "ZELVARION Häufigkeiten vom ", StatCounts.get(), TFigureKind::Count},
        };
        for (const auto& doc : groupDocuments) {
            Begin(doc.Title);
            Line("");
            TimePointLegend();
            Line("");
            GroupList(groups);
            Line("");
            Line(Header(" EZ $ Variable", groups, false));
            AppendStatisticsRows(text, doc.Table, groupIndexes, {doc.Kind, &StatCounts.get()});
            if (!Save(doc.Base)) return false;
        }

        // 4 and 5.
        if (!Longitudinal(groups)) return false;

        // 6 and 7.
        const TColumns cross = CrossSectionalColumns();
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
                                              StatDerived[c.Index][ez], StatScratch[c.Index][ez]);
        }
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
                                         StatDerived[c.Index][ez], StatScratch[c.Index][ez]);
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

    // The comparisons of StatDerived, by their states in StatScratch.
    static void AppendDerivedRows(std::string& out, const std::vector<int>& columns)
    {
        AppendStatisticsRows(out, StatDerived.get(), columns, {TFigureKind::Flagged, &StatScratch.get()});
    }

    void Line(const std::string& line) { AppendLine(text, line); }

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
        std::string header = first;
        for (const TColumn& c : columns) {
            header += " $ ";
            header += byName ? c.Name : c.Code;
        }
        return header + "$ Bemerkung";
    }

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
        differences.swap(text);
        Line("ZELVARION Längsschnittvergleiche Signifikanz vom " + TodayText + ":");
        Line("");
        Line(TLegend);
        Line("");
        levels.swap(text);
        SetDerivedMissing();
        for (const TLongitudinalComparison& comparison : LongitudinalComparisons) {
            const std::string titleRow = Header(std::string(comparison.Title) + " $ Variable", groups, false);
            for (std::string* doc : {&differences, &levels}) {
                AppendLine(*doc, "");
                AppendLine(*doc, titleRow);
            }
            for (const TColumn& g : groups)
                TSampleComparison::Difference(GroupSample(g.Index, comparison.Later),
                                              GroupSample(g.Index, comparison.Earlier), StatDerived[g.Index][1],
                                              StatScratch[g.Index][1]);
            AppendDerivedRows(differences, indexes);
            for (const TColumn& g : groups)
                TSampleComparison::Level(GroupSample(g.Index, comparison.Later), GroupSample(g.Index, comparison.Earlier),
                                         StatDerived[g.Index][1], StatScratch[g.Index][1]);
            AppendDerivedRows(levels, indexes);
        }
        LongitudinalModeFlag = false;
        text.swap(differences);
        if (!Save("ZV_Effekte_Laengsschnitt_Differenzen")) return false;
        text.swap(levels);
        return Save("ZV_Effekte_Laengsschnitt_Signifikanz");
    }

    void TreatmentControlTable(const TColumns& columns,
                               void (*op)(const TStatSample&, const TStatSample&, TStatRecord&, TStatRecord&))
    {
        Line(Header("EZ $ Kriterium ", columns, true));
        for (const TColumn& c : columns) {
            const TGroupPair& pair = TreatmentControlPairs[c.Index - 1];
            for (int ez = 0; ez <= 8; ++ez)
                op(GroupSample(pair.First, ez), GroupSample(pair.Second, ez), StatDerived[c.Index][ez],
                   StatScratch[c.Index][ez]);
        }
        AppendDerivedRows(text, IndexesOf(columns));
    }
};

} // namespace

bool WriteEffectReports()
{
    const auto documents = std::make_unique<TEffectDocuments>();
    const bool written = documents->Write();
    LongitudinalModeFlag = false;
    InitCatalogue();
    return written;
}
