/*
 * Builds the means table as one string in memory and hands it over to be written as a CSV
 * document. A head explains the time points and groups, then blocks of variables follow in a fixed
 * order. A block pairs a label with a TStatVariable, which picks the same cell out of a count,
 * mean or deviation record, and Rows turns that pair into seven lines. The figures come from the
 * global StatCounts, StatMeans and StatDeviations and the labels from the catalogue, so both must
 * be filled before the text is built.
 */
#include "research/means_table.h"

#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/helpers.h"
#include "casedata/model/open_case.h"
#include "groupstats/stat_arithmetic.h"
#include "research/stat_variables.h"
#include "research/statistics_files.h"

namespace {

// The topic index under which the MSI items are found in Anam_Items.
constexpr int TopicMsi = 22;

// Collects the group numbers themselves, so a gap in the names keeps its place: with names for 1
// and 3 the columns are M1 and M3, not M1 and M2.
std::vector<int> NamedGroups()
{
    std::vector<int> groups;
    for (int g = 1; g <= ComparisonGroupCount; ++g)
        if (!ComparisonGroupNames[g].empty()) groups.push_back(g);
    return groups;
}

// A mean or deviation, "x" where the cell's count gives it none.
std::string FigureText(TFigureKind kind, double v, double n) { return FigureHasValue(kind, n) ? FormatNumber(3, v) : "x"; }

// Holds the text while it grows. The group list is taken once at construction, so the column
// header and the data lines run over the same groups in the same order.
class TMeansTable {
public:
    TMeansTable() : groups(NamedGroups()) {}

    // The order of the calls is the order of the lines in the file. The finished text is moved out
    // of the object, so an object serves for one call.
    std::string Text()
    {
        Head();
        TopicBlock("Anam RDQ ", &TStatRecord::Anam_RDQ);
        TopicBlock("Anam RDQ korr ", &TStatRecord::Anam_RDQ_korr);
        TopicBlock("DIFF Anam RDQ ", &TStatRecord::Anam_Diff_RDQ);
        TopicBlock("DIFF Anam RDQ korr ", &TStatRecord::Anam_Diff_RDQ_korr);
        // Writes situations 0 to the test's count; the slots above them in Test_Res follow
        // separately through ScoreTypeBlock.
        TestCellBlock(&TStatRecord::Test_Res, ResLabels("Test "));
        ScoreTypeBlock();
        // Situation 0 stands for the whole test here, so these are the dimension values across
        // situations. The twenty scale slots are written without asking whether a scale has a
        // code.
        ForEachTest([&](int t, const std::string& code) {
            for (int k = 1; k <= 20; ++k)
                Rows("Test RDQ DIM " + code + " " + TestScaleCodes[t][k], TestVariable(&TStatRecord::Test_RDQ, t, 0, k));
        });
        // The counterpart to the dimension rows: scale 0 with a real situation gives the value of
        // that situation across its scales.
        ForEachTest([&](int t, const std::string& code) {
            for (int s = 1; s <= TestSituationCounts[t]; ++s)
                Rows("Test RDQ SIT " + code + " " + TestSituationLetters[t][s],
                     TestVariable(&TStatRecord::Test_RDQ, t, s, 0));
        });
        TestCellBlock(&TStatRecord::Test_SSW, SswLabels("Test RDQ ", "Test SSW "));
        TestCellBlock(&TStatRecord::Diff_Res, ResLabels("DIFF Test "));
        // These rows pass " ;" as the text after the label, so the first figure follows the
        // semicolon without a blank. A test expects exactly this form.
        ForEachTest([&](int t, const std::string& code) {
            for (int k = 1; k <= 20; ++k)
                Rows("DIFF Test RDQ DIM " + code + " " + TestScaleCodes[t][k],
                     TestVariable(&TStatRecord::Diff_RDQ, t, 0, k), " ;");
        });
        ForEachTest([&](int t, const std::string& code) {
            for (int s = 1; s <= TestSituationCounts[t]; ++s)
                Rows("DIFF Test RDQ SIT " + code + " " + TestSituationLetters[t][s],
                     TestVariable(&TStatRecord::Diff_RDQ, t, s, 0));
        });
        TestCellBlock(&TStatRecord::Diff_SSW, SswLabels("DIFF Test RDQ ", "DIFF Test SSW "));
        ScaleBlock("PROG SB ", &TStatRecord::prognose_vergleich_s);
        ScaleBlock("PROG FB ", &TStatRecord::prognose_vergleich_f);
        ScaleBlock("DIFF PROG SB ", &TStatRecord::diff_prognose_vergleich_s);
        ScaleBlock("DIFF PROG FB ", &TStatRecord::diff_prognose_vergleich_f);
        SynopsisBlock("SYN ", &TStatRecord::Syn_Var);
        SynopsisBlock("DIFF SYN ", &TStatRecord::Syn_Diff);
        // Nine values are written for each of the eight items whatever the item's own range is,
        // which makes 72 variables and 504 lines.
        for (int i = 1; i <= 8; ++i)
            for (int k = 0; k <= 8; ++k)
                Rows("MSI " + std::to_string(i) + "_" + std::to_string(k),
                     ItemVariable(&TStatRecord::Anam_Items, TopicMsi, i, k));
        return std::move(text);
    }

private:
    // The four labels of a test cell: the whole test, a dimension, a
    // situation, a situation and dimension.
    struct TCellLabels {
        std::string WholePrefix, WholeSuffix;   // around the code of the whole test
        std::string Prefix;                     // before the code of every other cell
    };
    // With the prefix "Test " the whole test reads "Test <code> RDQ", while the other cells begin
    // with "Test <code>" and go on with their own parts.
    static TCellLabels ResLabels(const std::string& prefix) { return {prefix, " RDQ", prefix}; }
    // Here the whole test differs in its prefix, not its suffix: "Test RDQ <code>" beside "Test
    // SSW <code> DIM <scale>".
    static TCellLabels SswLabels(const std::string& whole, const std::string& prefix) { return {whole, "", prefix}; }

    // Must run before the blocks, since it appends to the same text. Its column header has to
    // agree with the fields that Rows writes per group.
    void Head()
    {
        AppendLine(text, "ZELVARION Mittelwerte, Standardabweichungen, Häufigkeiten vom " + TodayText + ":");
        AppendLine(text, "");
        AppendLine(text, "Bezugszeitpunkte (BZ):");
        AppendLine(text, "1 - Erstbefragung stationär, 2 - mittlere stationäre Befragung, 3 - letzte stationäre "
                         "Befragung");
        AppendLine(text, "4 - erste ambulante Befragung, 5 - mittlere ambulante Befragung, 6 - letzte ambulante "
                         "Befragung");
        AppendLine(text, "7 - Katamnese");
        AppendLine(text, "");
        AppendLine(text, "Bezugsgruppen:");
        std::string list;
        for (int g : groups) list += std::to_string(g) + " " + ComparisonGroupNames[g] + ", ";
        // Takes off the last ", ". Without the check an empty list would make size() - 2 wrap
        // round to a huge length.
        if (!list.empty()) list.resize(list.size() - 2);
        // The list is quoted as a whole, so a semicolon in one group name puts the entire line in
        // quotes as a single field.
        AppendLine(text, CsvField(list));
        AppendLine(text, "");
        std::string header = " BZ ; Variable ; ";
        // Three columns per group, in the order mean, deviation, count; Rows appends its figures
        // in that order too.
        for (int g : groups) {
            const std::string n = std::to_string(g);
            header += "M" + n + " ; S" + n + " ; N" + n + " ; ";
        }
        AppendLine(text, header);
    }

    // Visits the test slots 1 to 20 that have a display code and passes the index with the code. A
    // return inside the callback ends the work for that test alone.
    template <class Each>
    static void ForEachTest(Each&& each)
    {
        for (int t = 1; t <= 20; ++t)
            if (!TestDisplayCodes[t].empty()) each(t, TestDisplayCodes[t]);
    }

    // Seven lines, t = 1..7, of one variable.
    void Rows(const std::string& label, TStatVariable v, const char* afterLabel = " ; ")
    {
        // Quoted once, because the seven lines share the label.
        const std::string field = CsvField(label);
        for (int t = 1; t <= 7; ++t) {
            // Pads the time point to two characters, so a line begins with " 4 ; ".
            NumberToStrSpacePad(2, scratch, t);
            text += scratch;
            text += " ; ";
            text += field;
            text += afterLabel;
            for (int g : groups) {
                const double n = ValueOf(StatCounts[g][t], v);
                // Figures appear from a count of ten on. A group of nine is written as "x ; x ;
                // 0", so the real small count does not show in the table.
                if (n > 9) {
                    text += FigureText(TFigureKind::Mean, ValueOf(StatMeans[g][t], v), n);
                    text += " ; ";
                    text += FigureText(TFigureKind::Deviation, ValueOf(StatDeviations[g][t], v), n);
                    text += " ; ";
                    text += FormatNumber(0, n);
                    text += " ; ";
                } else {
                    // Still three fields, which keeps the later groups under their own headings.
                    text += "x ; x ; 0 ; ";
                }
            }
            text += "\r\n";
        }
    }

    void TopicBlock(const std::string& prefix, TTopicRdqValues TStatRecord::*field)
    {
        // Topic 0 counts as a variable too, so a block has 26 variables and 182 lines.
        for (int r = 0; r <= 25; ++r) Rows(prefix + TopicCodes[r], TopicVariable(field, r));
    }

    // Index 0 means "taken as a whole" for both the situation and the scale. A test with two
    // situations gives 3 times 21 cells, that is 63 variables and 441 lines.
    void TestCellBlock(TTestScoreArray TStatRecord::*field, const TCellLabels& labels)
    {
        ForEachTest([&](int t, const std::string& code) {
            for (int s = 0; s <= TestSituationCounts[t]; ++s)
                for (int k = 0; k <= 20; ++k) {
                    // The conditional yields a temporary string that the reference keeps alive to
                    // the end of the loop body; slot 0 of the code table is not read.
                    const std::string& scale = k > 0 ? TestScaleCodes[t][k] : std::string();
                    const std::string& letter = s > 0 ? TestSituationLetters[t][s] : std::string();
                    std::string label;
                    // The four cases are the whole test, one dimension ("DIM"), one situation
                    // ("SBW") and one situation with one dimension, which carries no keyword.
                    if (s == 0 && k == 0) label = labels.WholePrefix + code + labels.WholeSuffix;
                    else if (s == 0) label = labels.Prefix + code + " DIM " + scale;
                    else if (k == 0) label = labels.Prefix + code + " SBW " + letter;
                    else label = labels.Prefix + code + " " + letter + " " + scale;
                    Rows(label, TestVariable(field, t, s, k));
                }
        });
    }

    // Reads the two slots behind the last real situation: n + 1 for the summary scores, n + 2 for
    // the standard scores. With two situations these are slots 3 and 4, which TestCellBlock does
    // not reach.
    void ScoreTypeBlock()
    {
        ForEachTest([&](int t, const std::string& code) {
            const int n = TestSituationCounts[t];
            std::vector<int> summary = {1, 2, 5, 6};
            // Score types 8 and 9 need more than two situations, so a test with two gets four
            // summary rows.
            if (n > 2) summary.insert(summary.end(), {8, 9});
            for (int k : summary)
                Rows(TestScoreTypeLabels[1][k] + " " + code, TestVariable(&TStatRecord::Test_Res, t, n + 1, k));
            // Leaves the callback, not the block: the next test is still handled.
            if (TestStandardScoringFlags[t] == 0) return;
            for (int k = 1; k <= 8; ++k)
                Rows(TestScoreTypeLabels[2][k] + " " + code, TestVariable(&TStatRecord::Test_Res, t, n + 2, k));
        });
    }

    void ScaleBlock(const std::string& prefix, TPerScaleDouble TStatRecord::*field)
    {
        for (int i = 1; i <= 11; ++i)
            if (!PrognosisScaleCodes[i].empty()) Rows(prefix + PrognosisScaleCodes[i], ScaleVariable(field, i));
    }

    // Facets without a label are passed over. A label may hold a semicolon; Rows then quotes it
    // together with its prefix.
    void SynopsisBlock(const std::string& prefix, TSynopsisValues TStatRecord::*field)
    {
        for (int r = 1; r <= 20; ++r)
            for (int c = 1; c <= 30; ++c)
                if (!SynopsisLabels[r][c].empty()) Rows(prefix + SynopsisLabels[r][c], SynopsisVariable(field, r, c));
    }

    std::vector<int> groups;
    std::string text;
    // Buffer for the padded time point, kept as a member so that Rows can reuse its memory.
    std::string scratch;
};

} // namespace

std::string CsvField(const std::string& text)
{
    if (text.find_first_of(";\"") == std::string::npos) return text;
    // An inner quote is written twice and the whole is enclosed, so SYN "x" becomes "SYN ""x""".
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string MeansTableText() { return TMeansTable().Text(); }

bool WriteMeansCsv()
{
    // Stem and extension are passed apart because archive mode puts "_Archiv" between them.
    return WriteStatisticsDocument(StatisticsFileName("ZV_Mittelwerte", ".csv"), MeansTableText());
}
