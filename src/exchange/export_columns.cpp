/*
 * Turns the ticked data boxes into a flat list of column descriptors and later uses each
 * descriptor to fetch one value from an interview record. Building the list reads the catalogue
 * tables and the topic choice but no record, so one list serves each record of a run. A descriptor
 * holds a source, four indices and two names; ExportValue maps source and indices to a field and
 * applies the completeness gates, and AppendCsvValue turns the result into text. The catalogue
 * and, for item columns, ExportTopicChoice must be filled before the list is built.
 */
#include "exchange/export_columns.h"

#include <cmath>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/item_types.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/interview_slots.h"
#include "exchange/export_dialog.h"
#include "scoring/numeric_routines.h"

namespace {

using Src = TExportSource;
using F = TExportFormat;

TExportColumn Column(Src source, F format, int a, int b, int c, int d, std::string rowName, std::string columnBase)
{
    return MakeExportColumn(source, format, a, b, c, d, std::move(rowName), std::move(columnBase));
}

// A column whose column-table name is its row-table name.
TExportColumn Same(Src source, F format, int a, int b, int c, int d, const std::string& name)
{
    return Column(source, format, a, b, c, d, name, name);
}

// The indices go unchanged into TestScores[table][test][row][col]. In table 0, row 0 belongs to
// the whole test, rows 1 to S to its S situations, and rows S+1 to S+3 to summaries behind them.
// The summary rows therefore move with the test: S+1 is row 7 for six situations but row 2 for
// one.
TExportColumn Score(int table, int test, int row, int col, std::string rowName, std::string columnBase)
{
    return Column(Src::TestScore, F::Real, table, test, row, col, std::move(rowName), std::move(columnBase));
}

// The bound is inclusive; the tests let 10 percent pass and 9 fail.
bool Reaches(std::int32_t percent) { return percent >= MinCompletenessForStatistics; }

// Share and class both pass through this gate, so a class is held back when its share is missing,
// even if the class itself is filled in.
bool GateSB(const Befragung& r, int s)
{
    const auto& p = r.PrognosisResults;
    return !IsMissing(p.PrognosisShareSB[s]) && Reaches(p.PrognosisCompletenessSB[s]);
}

// Unlike the self report, the percentage is worked out here, from the flagged count and the number
// of indicators of the scale. Both missing checks come first so that a missing marker never enters
// the division.
bool GateFB(const Befragung& r, int s)
{
    const auto& p = r.PrognosisResults;
    if (IsMissing(p.PrognosisShareFB[s]) || IsMissing(p.PrognosisFlaggedCount[s])) return false;
    // A scale without indicators fails the gate, which also keeps the division below from having a
    // zero divisor.
    const std::int32_t count = PrognosisIndicatorCounts[s];
    if (count <= 0) return false;
    // The percentage is rounded before it is compared: 2 of 21 is 9.52 and counts as 10, while 2
    // of 22 is 9.09 and counts as 9.
    return Reaches(static_cast<std::int32_t>(std::nearbyint(p.PrognosisFlaggedCount[s] * 100.0 / count)));
}

std::optional<double> Present(double v)
{
    if (IsMissing(v)) return std::nullopt;
    return v;
}

// The marker is tested on the integer, before the conversion to double, because the two types have
// markers of their own.
std::optional<double> Present(std::int32_t v)
{
    if (IsMissing(v)) return std::nullopt;
    return static_cast<double>(v);
}

// Rounds to the nearest whole number, halves away from zero, so a double such as 2.9999 is written
// as 3 and not cut to 2.
void AppendInteger(std::string& out, double v)
{
    out += std::to_string(static_cast<long long>(std::llround(v)));
}

// Each box has its own pass over the 20 tests, so one group is complete for all tests before the
// next begins. A test without a display code is skipped in each pass.
void AddTestGroups(std::vector<TExportColumn>& columns, const TExportData& data)
{
    for (int t = 1; t <= 20; ++t) {
        const std::string& c = TestDisplayCodes[t];
        if (c.empty()) continue;
        const int S = TestSituationCounts[t];
        if (!data.TestRdq) continue;
        columns.push_back(Score(0, t, 0, 0, "RDQ " + c, "RDQ " + c));
        // With a single situation the situation column is left out, and only the whole-test column
        // remains.
        if (S > 1)
            for (int s = 1; s <= S; ++s) {
                const std::string& letter = TestSituationLetters[t][s];
                columns.push_back(Score(1, t, s, 0, "RDQ " + c + " " + letter, "RDQ " + c + "_" + letter));
            }
        for (auto [col, label] : {std::pair{1, "_AN"}, {2, "_AD"}, {5, "_REA"}, {6, "_DEA"}})
            columns.push_back(Score(0, t, S + 1, col, c + label, c + label));
        // These two columns need at least three situations; a test with two gets the four above
        // but not these.
        if (S > 2)
            for (auto [col, label] : {std::pair{8, "_PK"}, {9, "_SIT"}})
                columns.push_back(Score(0, t, S + 1, col, c + label, c + label));
        if (TestStandardScoringFlags[t] != 0)
            for (int k = 1; k <= 9; ++k) {
                // Domain codes count from 1 but their score columns from 0, so code 1 reads column
                // 0 and code 9 reads column 8.
                const std::string name = c + "_" + Icd11DomainCodes[k];
                columns.push_back(Score(0, t, S + 2, k - 1, name, name));
            }
    }
    for (int t = 1; t <= 20 && data.SituationLoad; ++t) {
        const std::string& c = TestDisplayCodes[t];
        if (c.empty()) continue;
        const int S = TestSituationCounts[t];
        for (int d = 1; d <= TestScaleCounts[t]; ++d) {
            const std::string name = "DEA " + c + "_" + TestScaleCodes[t][d];
            columns.push_back(Score(0, t, S + 3, d, name, name));
        }
        for (int s = 1; s <= S; ++s) {
            const std::string name = "SBW " + c + "_" + TestSituationLetters[t][s];
            // Same row as the RDQ situation column but table 0 instead of table 1, so the two must
            // not be merged.
            columns.push_back(Score(0, t, s, 0, name, name));
        }
    }
    for (int t = 1; t <= 20 && data.Dimensions; ++t) {
        const std::string& c = TestDisplayCodes[t];
        if (c.empty()) continue;
        for (int d = 1; d <= TestScaleCounts[t]; ++d) {
            const std::string name = "DIM " + c + "_" + TestScaleCodes[t][d];
            columns.push_back(Score(0, t, 0, d, name, name));
        }
    }
    // This group repeats the situation, scale and domain layout in table 2, with the "SSW " prefix
    // keeping its names apart from the other groups.
    for (int t = 1; t <= 20 && data.StrengthsWeaknesses; ++t) {
        const std::string& c = TestDisplayCodes[t];
        if (c.empty()) continue;
        const int S = TestSituationCounts[t];
        if (S > 1)
            for (int s = 1; s <= S; ++s) {
                const std::string name = "SSW " + c + "_" + TestSituationLetters[t][s];
                columns.push_back(Score(2, t, s, 0, name, name));
            }
        for (int d = 1; d <= TestScaleCounts[t]; ++d) {
            const std::string name = "SSW " + c + "_" + TestScaleCodes[t][d];
            columns.push_back(Score(2, t, 0, d, name, name));
        }
        if (TestStandardScoringFlags[t] != 0)
            for (int k = 1; k <= 9; ++k) {
                const std::string name = "SSW " + c + "_" + Icd11DomainCodes[k];
                columns.push_back(Score(2, t, S + 2, k - 1, name, name));
            }
    }
}

// An open item that carries no weights gives no column of its own.
bool OpenItemWithoutWeights(std::int32_t topic, std::int32_t item)
{
    // Topic 0 is exempt, so its open items keep their own column.
    if (topic < 1) return false;
    // Only component 0, the item itself, is looked at, and all three weights must be missing; one
    // weight is enough to keep the column.
    return ItemTypes[topic][item] == ItemTypeOpen && IsMissing(ResourceAreaWeights[topic][item][0]) &&
           IsMissing(DeficitArea1Weights[topic][item][0]) && IsMissing(DeficitArea2Weights[topic][item][0]);
}

// Adds zero, one or two columns, the value always before its class. The facts flag switches both
// the source and the "F_" prefix, so names and values stay in step.
void AddPair(std::vector<TExportColumn>& columns, const TExportData& data, bool facts, std::int32_t topic,
             std::int32_t item, std::int32_t component, const std::string& label)
{
    const std::string prefix = facts ? "F_" : "";
    if (data.ItemValues)
        columns.push_back(Same(facts ? Src::ItemValueFB : Src::ItemValueSB, F::Real, 0, topic, item, component,
                               prefix + label));
    if (data.ItemClasses)
        columns.push_back(Same(facts ? Src::ItemClassFacts : Src::ItemClassSB, F::Real, 0, topic, item, component,
                               prefix + label + "_RD"));
}

} // namespace

TExportColumn MakeExportColumn(TExportSource source, TExportFormat format, int a, int b, int c, int d,
                               std::string rowName, std::string columnBase)
{
    TExportColumn column;
    column.Source = source;
    column.Format = format;
    // The indices are narrowed to 16 bits without a check; the builders here stay far below that
    // limit, with 60 items as the highest loop bound.
    column.A = static_cast<std::int16_t>(a);
    column.B = static_cast<std::int16_t>(b);
    column.C = static_cast<std::int16_t>(c);
    column.D = static_cast<std::int16_t>(d);
    column.RowName = std::move(rowName);
    column.ColumnBase = std::move(columnBase);
    return column;
}

// The relapse block and the topic choice are not part of this test.
bool TExportData::Any() const
{
    return TestRdq || SituationLoad || Dimensions || StrengthsWeaknesses || AnamnesisRdqSB || AnamnesisRdqFB ||
           ItemValues || ItemClasses || Synopsis || PrognosisSB || PrognosisFB || IndicatorsSB || IndicatorsFB;
}

// The indices are used unchecked, so a column must come from the builders here or keep to the same
// table bounds.
std::optional<double> ExportValue(const TExportColumn& c, const Befragung& r)
{
    switch (c.Source) {
    case Src::TestScore: return Present(r.TestScores[c.A][c.B][c.C][c.D]);
    case Src::TopicRdqSB:
        // Completeness is judged before the value is read, so a score of 120 at 9 percent is left
        // out although it is present.
        if (!Reaches(r.TopicCompleteness[c.B])) return std::nullopt;
        return Present(r.ItemClassesSB[c.B][0][3]);
    case Src::TopicRdqFB:
        if (!Reaches(r.TopicFactCheckedPercent[c.B])) return std::nullopt;
        return Present(r.ItemClassesFB[c.B][0][3]);
    case Src::ItemValueSB: return Present(r.ItemValuesSB[c.B][c.C][c.D]);
    case Src::ItemClassSB: return Present(r.ItemClassesSB[c.B][c.C][c.D]);
    case Src::ItemValueFB: return Present(r.ItemValuesFB[c.B][c.C][c.D]);
    case Src::ItemClassFacts: return Present(r.ItemClassesFacts[c.B][c.C][c.D]);
    case Src::Synopsis: return Present(r.SynopsisValues[c.C][c.D]);
    case Src::ShareSB:
        if (!GateSB(r, c.B)) return std::nullopt;
        return Present(r.PrognosisResults.PrognosisShareSB[c.B]);
    case Src::ClassSB:
        if (!GateSB(r, c.B)) return std::nullopt;
        return Present(r.PrognosisResults.PrognosisClassSB[c.B]);
    case Src::ShareFB:
        if (!GateFB(r, c.B)) return std::nullopt;
        return Present(r.PrognosisResults.PrognosisShareFB[c.B]);
    case Src::ClassFB:
        if (!GateFB(r, c.B)) return std::nullopt;
        return Present(r.PrognosisResults.PrognosisClassFB[c.B]);
    case Src::IndicatorSB: return Present(r.PrognosisResults.PrognosisIndicatorsSB[c.B][c.C]);
    case Src::IndicatorFB: return Present(r.PrognosisResults.PrognosisIndicatorsFB[c.B][c.C]);
    case Src::Relapse: return Present(r.RelapseCriteria[c.B]);
    }
    // Reached only for a source value outside the enumeration, which then counts as missing.
    return std::nullopt;
}

// Adds the field alone; the separator is left to the caller.
void AppendCsvValue(std::string& out, const TExportColumn& column, const Befragung& record)
{
    const std::optional<double> v = ExportValue(column, record);
    if (!v) {
        if (column.Format == F::Indicator) out += ' ';
        return;
    }
    if (column.Format == F::Real) out += FormatRealWithComma(*v);
    else AppendInteger(out, *v);
}

std::vector<TExportColumn> RelapseColumns()
{
    std::vector<TExportColumn> columns;
    // The criterion number goes into B, the index ExportValue uses for this source.
    for (int k = 1; k <= 9; ++k) columns.push_back(Same(Src::Relapse, F::Real, 0, k, 0, 0, RelapseCriteriaLabels[k]));
    return columns;
}

// For each item the self-report columns of the item and its components come first, then the same
// run again as "F_" columns. New columns go to the end of the list, so existing ones stay.
void AppendItemColumns(std::vector<TExportColumn>& columns, const TExportData& data, std::int32_t topic,
                       std::int32_t lastItem)
{
    for (std::int32_t i = 1; i <= lastItem && i <= 60; ++i) {
        const auto& labels = DerivedVariableLabels[topic][i];
        // The topic test comes first, so topic 0 gets no "F_" twins whatever the table holds.
        const bool checkable = topic >= 1 && FactCheckable[topic][i] != 0;
        for (const bool facts : {false, true}) {
            if (facts && !checkable) break;
            // Leaving out the item's own column does not affect its components, which follow
            // whenever they have a label.
            if (!OpenItemWithoutWeights(topic, i) && !labels[0].empty())
                AddPair(columns, data, facts, topic, i, 0, labels[0]);
            for (int k = 1; k <= 8; ++k)
                if (!labels[k].empty()) AddPair(columns, data, facts, topic, i, k, labels[k]);
        }
    }
}

std::vector<TExportColumn> ExportColumnGroups(const TExportData& data)
{
    std::vector<TExportColumn> columns;
    AddTestGroups(columns, data);
    if (data.AnamnesisRdqSB)
        for (int t = 0; t <= 20; ++t)
            if (!TopicCodes[t].empty())
                columns.push_back(Same(Src::TopicRdqSB, F::Integer, 0, t, 0, 0, "RDQ SB " + TopicCodes[t]));
    // Fact-checked topics run to 25, beyond the 20 of the self report, with four numbers left out
    // by hand.
    if (data.AnamnesisRdqFB)
        for (int t = 0; t <= 25; ++t)
            if (t != 13 && t != 19 && t != 20 && t != 22 && !TopicCodes[t].empty())
                columns.push_back(Same(Src::TopicRdqFB, F::Integer, 0, t, 0, 0, "RDQ FB " + TopicCodes[t]));
    // Either item box opens this group, and AddPair then decides which of the two columns appear.
    // Topics without a mark in ExportTopicChoice add nothing.
    if (data.ItemValues || data.ItemClasses)
        for (int t = 0; t <= 30; ++t)
            if (ExportTopicChoice[t] != 0) AppendItemColumns(columns, data, t, TopicItemCounts[t]);
    if (data.Synopsis)
        for (int r = 1; r <= 20; ++r)
            for (int f = 1; f <= 30; ++f)
                if (!SynopsisLabels[r][f].empty())
                    columns.push_back(Same(Src::Synopsis, F::Real, 0, 0, r, f, SynopsisLabels[r][f]));
    // Share and class of a scale stand side by side, giving two columns for each scale that has a
    // code.
    for (int s = 1; s <= 11 && data.PrognosisSB; ++s) {
        const std::string& p = PrognosisScaleCodes[s];
        if (p.empty()) continue;
        columns.push_back(Column(Src::ShareSB, F::Real, 0, s, 0, 0, "R_SB " + p, "R_SB_" + p));
        columns.push_back(Same(Src::ClassSB, F::Integer, 0, s, 0, 0, "RK_SB_" + p));
    }
    for (int s = 1; s <= 11 && data.PrognosisFB; ++s) {
        const std::string& p = PrognosisScaleCodes[s];
        if (p.empty()) continue;
        columns.push_back(Column(Src::ShareFB, F::Real, 0, s, 0, 0, "R_FB " + p, "R_FB_" + p));
        columns.push_back(Same(Src::ClassFB, F::Integer, 0, s, 0, 0, "RK_FB_" + p));
    }
    for (int s = 1; s <= 11 && data.IndicatorsSB; ++s) {
        const std::string& p = PrognosisScaleCodes[s];
        if (p.empty()) continue;
        for (int k = 1; k <= PrognosisIndicatorCounts[s]; ++k) {
            const std::string& label = PrognosisIndicatorLabels[s][k];
            columns.push_back(Column(Src::IndicatorSB, F::Indicator, 0, s, k, 0, "SB_" + p + " " + label,
                                     "SB_" + p + "_" + label));
        }
    }
    for (int s = 1; s <= 11 && data.IndicatorsFB; ++s) {
        const std::string& p = PrognosisScaleCodes[s];
        if (p.empty()) continue;
        for (int k = 1; k <= PrognosisIndicatorCounts[s]; ++k)
            columns.push_back(Same(Src::IndicatorFB, F::Indicator, 0, s, k, 0, "FB_" + p + "_" + PrognosisIndicatorLabels[s][k]));
    }
    return columns;
}
