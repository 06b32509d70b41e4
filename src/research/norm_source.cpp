/*
 * Writes the results of the means run as C++ source text, one module per comparison group.
 * TModuleWriter produces a procedure for each time point and then the loader that calls them;
 * group 1's loader also calls those of the other groups. The section methods walk the catalogue
 * and pass index text and a TStatVariable to Cell, which alone decides whether a cell is written.
 * The figures are read from the global statistics arrays, so the means run must have filled them
 * first.
 */
#include "research/norm_source.h"

#include "casedata/catalogue/label_tables.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/helpers.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "research/stat_variables.h"
#include "research/statistics_files.h"

namespace {

// The topic index of the MSI items within Anam_Items.
constexpr int TopicMsi = 22;
// The last value of each MSI item that the reference values carry.
constexpr int MsiLastValue[] = {0, 8, 7, 5, 4, 4, 4, 1, 1};

// Writes the module of one group. The members g and k say which statistics record is being read,
// and the section methods rely on them instead of taking parameters.
class TModuleWriter {
public:
    // The group count matters for group 1 only, whose loader has to name the other groups.
    TModuleWriter(int group, int groupCount) : g(group), count(groupCount) {}

    // Builds the module from top to bottom and moves the text out at the end, so an object serves
    // for one call.
    std::string Text()
    {
        const std::string name = g == 1 ? "T_MSN" : "T_MSN_" + std::to_string(g);
        Line("// " + name);
        Line("");
        Line("#include \"casedata/catalogue/norm_tables.h\"");
        Line("#include \"reference/t_msn.h\"");
        Line("");
        Line("// ZELVARION Mittelwerte, Standardabweichungen, Häufigkeiten vom " + TodayText + ":");
        Line("// " + ComparisonGroupNames[g]);
        // The loop runs on the member k, because Procedure and Cell read the current time point
        // from there.
        for (k = 1; k <= 7; ++k) Procedure();
        Line("");
        // Group 1 has no number in its loader's name, as it is the entry point for the whole set.
        Line(g == 1 ? "void T_Werte_laden()" : "void T_Werte_laden_" + std::to_string(g) + "()");
        Line("{");
        for (int p = 1; p <= 7; ++p) Line("  T_MSN_Werte_" + std::to_string(g) + "_" + std::to_string(p) + "();");
        // With a count of 3 this adds calls of T_Werte_laden_2 and T_Werte_laden_3. With a single
        // group the section is left out together with its comment.
        if (g == 1 && count > 1) {
            Line("  // Weitere Vergleichsgruppen");
            for (int g2 = 2; g2 <= count; ++g2) Line("  T_Werte_laden_" + std::to_string(g2) + "();");
        }
        Line("}");
        Line("");
        return std::move(text);
    }

private:
    void Line(const std::string& line) { AppendLine(text, line); }

    // The 19 section comments are written even when no cell qualifies, so a time point without
    // interviews still gets a procedure that the loader can call.
    void Procedure()
    {
        Line("");
        Line("void T_MSN_Werte_" + std::to_string(g) + "_" + std::to_string(k) + "()");
        // Has to be set before the first section, since Cell puts it in front of each element:
        // group 2 at time point 3 gives "[2][3].".
        cellPrefix = Index(g) + Index(k) + ".";
        Line("{");
        Topics("Anam RDQ", "Anam_RDQ", &TStatRecord::Anam_RDQ);
        Topics("Anam RDQ korr", "Anam_RDQ_korr", &TStatRecord::Anam_RDQ_korr);
        Topics("Anam DIFF RDQ", "Anam_Diff_RDQ", &TStatRecord::Anam_Diff_RDQ);
        Topics("Anam DIFF RDQ korr", "Anam_Diff_RDQ_korr", &TStatRecord::Anam_Diff_RDQ_korr);
        TestRows("Tests RES", "Test_Res", &TStatRecord::Test_Res);
        // Test_RDQ is written in two sections, first the cells [t][0][d], then [t][s][0]. Cells
        // with both a situation and a dimension are not part of either.
        Dimensions("Tests DIM RDQ", "Test_RDQ", &TStatRecord::Test_RDQ);
        Situations("Tests SIT RDQ", "Test_RDQ", &TStatRecord::Test_RDQ);
        TestRows("Tests SSW", "Test_SSW", &TStatRecord::Test_SSW);
        TestRows("Tests Diff RES", "Diff_Res", &TStatRecord::Diff_Res);
        Dimensions("Tests Diff DIM RDQ", "Diff_RDQ", &TStatRecord::Diff_RDQ);
        Situations("Tests Diff SIT RDQ", "Diff_RDQ", &TStatRecord::Diff_RDQ);
        TestRows("Tests Diff SSW", "Diff_SSW", &TStatRecord::Diff_SSW);
        Scales("Prognosen SB", "prognose_vergleich_s", &TStatRecord::prognose_vergleich_s);
        Scales("Prognosen FB", "prognose_vergleich_f", &TStatRecord::prognose_vergleich_f);
        Scales("Prognosen Diff SB", "diff_prognose_vergleich_s", &TStatRecord::diff_prognose_vergleich_s);
        Scales("Prognosen Diff FB", "diff_prognose_vergleich_f", &TStatRecord::diff_prognose_vergleich_f);
        Synopsis("Synopse Var", "Syn_Var", &TStatRecord::Syn_Var);
        Synopsis("Synopse Diff", "Syn_Diff", &TStatRecord::Syn_Diff);
        Line("  // MSI");
        // The inner limit differs by item: item 1 runs to value 8, item 8 to value 1.
        for (int i = 1; i <= 8; ++i)
            for (int j = 0; j <= MsiLastValue[i]; ++j)
                Cell("MSI", Index(i) + Index(j), ItemVariable(&TStatRecord::Anam_Items, TopicMsi, i, j));
        Line("");
        Line("}");
    }

    static std::string Index(int i) { return "[" + std::to_string(i) + "]"; }

    // The line of a cell counted more than 9 times.
    void Cell(const char* field, const std::string& indexes, TStatVariable v)
    {
        const double n = ValueOf(StatCounts[g][k], v);
        // Written as a negated comparison so that a count that is not a number is left out as
        // well.
        if (!(n > 9)) return;
        // The three assignments differ only in the table name and the value, so the element text
        // is put together once.
        element.assign(cellPrefix).append(field).append(indexes).append(" = ");
        const auto assignment = [this](const char* table, double value, const char* end) {
            // Pads the value to seven characters, which lines up the columns: 52.3456 becomes
            // "52.346 " and 2 becomes "2" with six blanks.
            FormatNumberAligned(7, scratch, value);
            text.append(table).append(element).append(scratch).append(end);
        };
        // Mean, deviation and count share one line, and only the last ends it. The count alone
        // admits a cell, so a missing mean is written as its numeric marker.
        assignment("  T_MEA", ValueOf(StatMeans[g][k], v), " ; ");
        assignment("T_DEV", ValueOf(StatDeviations[g][k], v), " ; ");
        assignment("T_NNN", n, " ; \r\n");
    }

    void Topics(const char* comment, const char* field, TTopicRdqValues TStatRecord::*member)
    {
        Line(std::string("  // ") + comment);
        for (int i = 0; i <= 25; ++i) Cell(field, Index(i), TopicVariable(member, i));
    }

    // Test slots without a display code are skipped in each section that uses this walk, whatever
    // counts they hold.
    template <class Each>
    static void ForEachTest(Each&& each)
    {
        for (int t = 1; t <= 20; ++t)
            if (!TestDisplayCodes[t].empty()) each(t);
    }

    // Runs three slots past the last situation, where scores by type are kept. A test with two
    // situations covers slots 0 to 5, that is 126 cells.
    void TestRows(const char* comment, const char* field, TTestScoreArray TStatRecord::*member)
    {
        Line(std::string("  // ") + comment);
        ForEachTest([&](int t) {
            for (int s = 0; s <= TestSituationCounts[t] + 3; ++s)
                for (int d = 0; d <= 20; ++d)
                    Cell(field, Index(t) + Index(s) + Index(d), TestVariable(member, t, s, d));
        });
    }

    void Dimensions(const char* comment, const char* field, TTestScoreArray TStatRecord::*member)
    {
        Line(std::string("  // ") + comment);
        ForEachTest([&](int t) {
            for (int d = 1; d <= 20; ++d) Cell(field, Index(t) + Index(0) + Index(d), TestVariable(member, t, 0, d));
        });
    }

    void Situations(const char* comment, const char* field, TTestScoreArray TStatRecord::*member)
    {
        Line(std::string("  // ") + comment);
        ForEachTest([&](int t) {
            for (int s = 1; s <= TestSituationCounts[t]; ++s)
                Cell(field, Index(t) + Index(s) + Index(0), TestVariable(member, t, s, 0));
        });
    }

    // The index written is the slot number p, so skipping a scale without a code does not shift
    // those after it.
    void Scales(const char* comment, const char* field, TPerScaleDouble TStatRecord::*member)
    {
        Line(std::string("  // ") + comment);
        for (int p = 1; p <= 11; ++p)
            if (!PrognosisScaleCodes[p].empty()) Cell(field, Index(p), ScaleVariable(member, p));
    }

    // Visits 20 rows of 30 facets; a facet without a label is left out even if it was counted.
    void Synopsis(const char* comment, const char* field, TSynopsisValues TStatRecord::*member)
    {
        Line(std::string("  // ") + comment);
        for (int t = 1; t <= 20; ++t)
            for (int f = 1; f <= 30; ++f)
                if (!SynopsisLabels[t][f].empty()) Cell(field, Index(t) + Index(f), SynopsisVariable(member, t, f));
    }

    int g;
    int count;
    // Current time point, set by the loop in Text and valid while Procedure runs.
    int k = 1;
    std::string text;
    // Receives the padded number before it is appended.
    std::string scratch;
    // Left side of the assignment without its table name, for example "[1][4].MSI[1][0] = ".
    std::string element;
    std::string cellPrefix;   // "[g][k]." of the procedure being written
};

} // namespace

// Counts names rather than finding the highest group number. The result serves as the last group
// to write, which presumes that the named groups follow one another from 1.
int NamedComparisonGroupCount()
{
    int named = 0;
    for (int g = 1; g <= ComparisonGroupCount; ++g)
        if (!ComparisonGroupNames[g].empty()) ++named;
    return named;
}

std::string NormSourceFileName(int group) { return group == 1 ? "t_msn.cpp" : "t_msn_" + std::to_string(group) + ".cpp"; }

std::string NormSourceText(int group, int groupCount) { return TModuleWriter(group, groupCount).Text(); }

// Groups are written in ascending order, and the text of a module is complete before its file is
// touched. The first failure ends the loop, so later groups keep whatever file they had.
bool WriteNormTableSource()
{
    // Taken once, so the master loader in module 1 names exactly the groups this loop goes
    // through.
    const int count = NamedComparisonGroupCount();
    for (int g = 1; g <= count; ++g)
        if (!WriteResultFile(CurrentFolder / NormSourceFileName(g), NormSourceText(g, count))) return false;
    return true;
}
