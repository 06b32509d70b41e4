/*
 * Turns figures held per column, time point and variable into text lines whose cells are parted by
 * " $ ". Both AppendStatisticsRows overloads end in a TRowWriter, which sees the figures only
 * through TRowFigures; the overload for a table first wraps it in TTableFigures. Write fixes the
 * order of the blocks, each block walks the catalogue to pair a label with a variable, and Rows
 * decides from the states whether a line appears. The two switches are read when the writer is
 * built, so they must be set before the call.
 */
#include "research/statistics_rows.h"

#include <charconv>
#include <cmath>

#include "casedata/model/helpers.h"
#include "research/groupstat_window.h"
#include "research/stat_variables.h"

namespace {

// The figures of a statistics table, with the states of another table or
// its own.
class TTableFigures final : public TRowFigures {
public:
    // Without a table of states, both references name the same table. Nothing is copied, so the
    // tables must outlive this object.
    TTableFigures(const TStatTable& values, const TRowStates& rowStates)
        : table(values), states(rowStates.States != nullptr ? *rowStates.States : values)
    {
    }
    double Value(int k, int ez, TStatVariable v) const override { return ValueOf(table[k][ez], v); }
    double State(int k, int ez, TStatVariable v) const override { return ValueOf(states[k][ez], v); }

private:
    const TStatTable& table;
    const TStatTable& states;
};

class TRowWriter {
public:
    // The switches are copied here and hold for the whole run of Write, while text, figures and
    // columns stay references to the caller's objects.
    TRowWriter(std::string& out, const TRowFigures& values, TFigureKind figureKind, const std::vector<int>& cols)
        : text(out), figures(values), kind(figureKind), columns(cols), shortForm(GroupstatModel()["Kurzform"].Checked),
          longitudinal(LongitudinalModeFlag)
    {
    }

    // The order of the calls is the order of the lines in the document. The short form leaves out
    // whole blocks here, but CellBlock and SynopsisBlock thin out their own cells.
    void Write()
    {
        // 1 to 6: the anamnesis.
        if (!shortForm) ItemBlock("Anam VAR ", &TStatRecord::Anam_Items);
        TopicBlock("Anam RDQ SB ", &TStatRecord::Anam_RDQ);
        TopicBlock("Anam RDQ FB ", &TStatRecord::Anam_RDQ_korr);
        if (!longitudinal) {
            if (!shortForm) ItemBlock("DIFF Anam VAR ", &TStatRecord::Anam_Diff_Items);
            TopicBlock("DIFF Anam RDQ SB ", &TStatRecord::Anam_Diff_RDQ);
            TopicBlock("DIFF Anam RDQ FB ", &TStatRecord::Anam_Diff_RDQ_korr);
        }
        // 7 to 15: the tests.
        CellBlock(&TStatRecord::Test_Res, {"Test ", " RDQ", "Test "});
        if (!shortForm) ScoreTypeBlock();
        if (!shortForm) DimensionBlock("Test RDQ DIM ", &TStatRecord::Test_RDQ);
        SituationBlock("Test RDQ SIT ", &TStatRecord::Test_RDQ);
        CellBlock(&TStatRecord::Test_SSW, {"Test RDQ ", "", "Test SSW "});
        if (!longitudinal) {
            CellBlock(&TStatRecord::Diff_Res, {"DIFF Test ", " RDQ", "DIFF Test "});
            // The label cell of this block ends without the blank, so a value of 0.5 follows as "
            // $.5 $ ".
            if (!shortForm) DimensionBlock("DIFF Test RDQ DIM ", &TStatRecord::Diff_RDQ, " $");
            SituationBlock("DIFF Test RDQ SIT ", &TStatRecord::Diff_RDQ);
            CellBlock(&TStatRecord::Diff_SSW, {"DIFF Test RDQ ", "", "DIFF Test SSW "});
        }
        // 16 to 19: the prognoses.
        ScaleBlock("PROG SB ", &TStatRecord::prognose_vergleich_s);
        ScaleBlock("PROG FB ", &TStatRecord::prognose_vergleich_f, " $");
        if (!longitudinal) {
            ScaleBlock("DIFF PROG SB ", &TStatRecord::diff_prognose_vergleich_s);
            ScaleBlock("DIFF PROG FB ", &TStatRecord::diff_prognose_vergleich_f);
        }
        // 20 and 21: the synopsis.
        SynopsisBlock("SYN ", &TStatRecord::Syn_Var);
        if (!longitudinal) SynopsisBlock("DIFF SYN ", &TStatRecord::Syn_Diff);
    }

private:
    std::string& text;
    const TRowFigures& figures;
    TFigureKind kind;
    const std::vector<int>& columns;
    bool shortForm, longitudinal;
    // Buffers reused from row to row; Rows must clear line before it builds the next one.
    std::string line, number;

    // The lines of one variable at the time points 0..8.
    void Rows(const std::string& label, TStatVariable v, const char* afterLabel = " $ ",
              const char* emptyCell = " $ ")
    {
        for (int ez = 0; ez <= 8; ++ez) {
            // A first pass over the columns looks for any figure, so an empty column list writes
            // nothing.
            bool present = false;
            for (int k : columns)
                if (Has(k, ez, v)) {
                    present = true;
                    break;
                }
            if (!present) continue;
            line.clear();
            // In the longitudinal mode only the number goes; the separator after it stays, so the
            // cells keep their positions.
            if (!longitudinal) line += NumberToStrSpacePad(2, number, ez);
            line += " $ ";
            line += label;
            line += afterLabel;
            for (int k : columns) {
                // The state decides, not the value: a zero with a valid state is written, and
                // Value is not asked for a cell without a figure.
                if (!Has(k, ez, v)) {
                    line += emptyCell;
                    continue;
                }
                AppendValue(figures.Value(k, ez, v));
                line += " $ ";
            }
            AppendLine(line);
        }
    }

    bool Has(int k, int ez, TStatVariable v) const { return FigureHasValue(kind, figures.State(k, ez, v)); }

    // FormatNumber with 3 decimals; whole numbers (the counts, the levels)
    // written straight as FormatNumber writes them.
    void AppendValue(double value)
    {
        // The bound keeps the cast within long long and the digits within the buffer: at most 15
        // and a sign. NaN fails the first comparison and infinity the second, so both go to
        // FormatNumber. Thus 3 becomes "3" here, while 12.5 takes the other path.
        if (value == std::trunc(value) && std::fabs(value) < 1e15) {
            char digits[24];
            const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(value)).ptr;
            line.append(digits, end);
            return;
        }
        line += FormatNumber(3, number, value);
    }

    void AppendLine(const std::string& l)
    {
        text += l;
        text += "\r\n";
    }

    // The pointer to member lets one walk serve both the values and their differences.
    void ItemBlock(const std::string& prefix, TItemValueTable TStatRecord::*field)
    {
        ForEachLabelledItemValue([&](int t, int i, int v, const std::string& label) {
            Rows(prefix + label, ItemVariable(field, t, i, v));
        });
    }

    void TopicBlock(const std::string& prefix, TTopicRdqValues TStatRecord::*field)
    {
        for (int t = 1; t <= 25; ++t) Rows(prefix + TopicCodes[t], TopicVariable(field, t));
    }

    // Situations 0..S(t), scales 0..20; the short form keeps the whole
    // test, its dimensions and its situations.
    void CellBlock(TTestScoreArray TStatRecord::*field, const TTestCellLabels& labels)
    {
        ForEachCodedTest([&](int t, const std::string&) {
            for (int r = 0; r <= TestSituationCounts[t]; ++r)
                for (int c = 0; c <= 20; ++c) {
                    // Row 0 and column 0 stay, the crossings of situation and scale go. A test
                    // with 2 situations has 3 * 21 = 63 cells in the long form and 21 + 2 = 23 in
                    // the short.
                    if (shortForm && r > 0 && c > 0) continue;
                    Rows(labels.Of(t, r, c), TestVariable(field, t, r, c));
                }
        });
    }

    // The row after the situations (answer level, differentiation, ... )
    // and, for tests with standard scoring, the row of the domain codes.
    void ScoreTypeBlock()
    {
        ForEachCodedTest([&](int t, const std::string& code) {
            // The extra rows lie directly behind the situations, so their index depends on the
            // test: with 2 situations they are rows 3 and 4.
            const int s = TestSituationCounts[t];
            for (int c : {1, 2, 5, 6, 8, 9}) {
                // Columns 8 and 9 are written only for tests with more than two situations.
                if (c >= 8 && s <= 2) continue;
                Rows(TestScoreTypeLabels[1][c] + " " + code, TestVariable(&TStatRecord::Test_Res, t, s + 1, c));
            }
            // Leaves only the lambda; the walk goes on with the next test.
            if (TestStandardScoringFlags[t] == 0) return;
            for (int c = 0; c <= 8; ++c)
                Rows(TestScoreTypeLabels[2][c] + " " + code, TestVariable(&TStatRecord::Test_Res, t, s + 2, c));
        });
    }

    void DimensionBlock(const std::string& prefix, TTestScoreArray TStatRecord::*field, const char* afterLabel = " $ ")
    {
        ForEachCodedTest([&](int t, const std::string& code) {
            // Reads row 0 from column 1 on, while SituationBlock reads column 0 from row 1 on;
            // neither writes element [0][0].
            for (int c = 1; c <= 20; ++c)
                Rows(prefix + code + " " + TestScaleCodes[t][c], TestVariable(field, t, 0, c), afterLabel);
        });
    }

    void SituationBlock(const std::string& prefix, TTestScoreArray TStatRecord::*field)
    {
        ForEachCodedTest([&](int t, const std::string& code) {
            for (int r = 1; r <= TestSituationCounts[t]; ++r)
                Rows(prefix + code + " " + TestSituationLetters[t][r], TestVariable(field, t, r, 0));
        });
    }

    void ScaleBlock(const std::string& prefix, TPerScaleDouble TStatRecord::*field, const char* emptyCell = " $ ")
    {
        ForEachCodedPrognosisScale(
            [&](int p, const std::string& code) { Rows(prefix + code, ScaleVariable(field, p), " $ ", emptyCell); });
    }

    void SynopsisBlock(const std::string& prefix, TSynopsisValues TStatRecord::*field)
    {
        ForEachLabelledSynopsisCell([&](int r, int c, const std::string& label) {
            // Skips this one cell, not the rest of the synopsis.
            if (shortForm && r == 15 && c > 1) return;
            Rows(prefix + label, SynopsisVariable(field, r, c));
        });
    }
};

} // namespace

void AppendStatisticsRows(std::string& text, const TStatTable& table, const std::vector<int>& columns,
                          const TRowStates& states)
{
    // A named object, because the writer keeps a reference to it until Write has returned.
    const TTableFigures figures(table, states);
    TRowWriter(text, figures, states.Kind, columns).Write();
}

void AppendStatisticsRows(std::string& text, const TRowFigures& figures, TFigureKind kind,
                          const std::vector<int>& columns)
{
    // The figures are asked for a value only after their state has passed the rule of the kind.
    TRowWriter(text, figures, kind, columns).Write();
}
