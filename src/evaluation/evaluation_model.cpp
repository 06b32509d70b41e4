/*
 * Sets up the controls, grids and bars of the evaluation window and supplies the small rules that
 * fillers and painting share, such as row height, cell texts and access to scores and reference
 * counts. The constructor adds the controls first, and Reset then ticks the initial choices by
 * name. Options turns the ticked controls into enum values by their position in the name lists.
 * Lookups outside their range give a missing value or a null pointer instead of reading past a
 * table.
 */
#include "evaluation/evaluation_model.h"

#include <cmath>
#include <type_traits>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/norm_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/run_state.h"

// Position decides the meaning: entry k stands for enum value k + 1, as 0 is None. RB_SBW at
// position 1 therefore selects the mode DEA, and no name may move without its enumerator.
const char* const TestsModeButtons[8] = {"RB_RDQ", "RB_SBW", "RB_DIM", "RB_Tab",
                                         "RB_SSV", "RB_SGB", "RB_BDE", "RB_KOM"};
const char* const AnamViewButtons[6] = {"RB_Anam_SB", "RB_Anam_FB", "RB_GLM_SB", "RB_GLM_FB", "RB_MSI", "RB_SPO"};
const char* const PrognosisViewButtons[2] = {"RB_Prognose_SB", "RB_Prognose_FB"};

TEvaluationWindow::TEvaluationWindow()
{
    for (const char* name : TestsModeButtons) Controls.Add(name, TControlKind::RadioButton, {}, "P_Tests");
    Controls["RB_SBW"].Text = "DEA";
    for (const char* name : AnamViewButtons) Controls.Add(name, TControlKind::RadioButton, {}, "P_Anam");
    for (const char* name : PrognosisViewButtons) Controls.Add(name, TControlKind::RadioButton, {}, "P_Prognose");
    Controls.Add("CB_Diff", TControlKind::CheckBox, "DIFFBase");
    Controls.Add("CB_Diff_last", TControlKind::CheckBox, "DIFFLast");
    Controls.Add("CB_Diff_SBFB", TControlKind::CheckBox, "SB - FB");
    Controls.Add("CB_T_Werte", TControlKind::CheckBox, "T-Werte");
    Controls.Add("CB_AKUT", TControlKind::CheckBox, "AKUT");
    // The period of the acute course: years with decimals.
    Controls.Add("Eingabe_Start", TControlKind::Edit);
    Controls.Add("Eingabe_Ende", TControlKind::Edit);
    for (const char* name : {"L_Testlegende", "L_Testhilfe", "L_Anamlegende", "L_Anamhilfe",
                             "L_Prognoselegende", "L_Prognosehilfe"})
        Controls.Add(name, TControlKind::Label);

    Tabelle_Tests.Name = "Tabelle_Tests";
    Tabelle_Tests.SetColCount(3);
    Tabelle_Tests.SetRowCount(33);
    Tabelle_Anam.Name = "Tabelle_Anam";
    Tabelle_Anam.Width = 160;
    Tabelle_Anam.Height = 566;
    Tabelle_Anam.SetColCount(4);
    Tabelle_Anam.SetRowCount(28);
    Tabelle_Prognose.Name = "Tabelle_Prognose";
    Tabelle_Prognose.Width = 192;
    Tabelle_Prognose.Height = 242;
    Tabelle_Prognose.SetColCount(4);
    Tabelle_Prognose.SetRowCount(12);

    // Bars as designed: beside grid row k of grids whose top is at
    // GridDesignTop, 20 pixels apart.
    auto place = [](auto& bars, int left) {
        using Bars = std::remove_cvref_t<decltype(bars)>;
        // Bar k lies beside row k, and row 0 is left out, so bar 1 starts at 40 + 20 = 60 and bar
        // 30 at 640.
        for (long k = Bars::Low; k <= Bars::High; ++k) {
            bars[k].Left = left;
            bars[k].Top = GridDesignTop + static_cast<int>(k) * 20;
        }
    };
    place(CB_Test, 200);
    place(CB_Anam, 640);
    place(CB_Prognose, 1100);
    Reset();
}

// Touches the option ticks, the selected test and the difference flag. The comparison group, the
// reference time point and the table contents keep their values.
void TEvaluationWindow::Reset()
{
    SetChecked("RB_RDQ", true);
    SetChecked("RB_Anam_SB", true);
    SetChecked("RB_Prognose_SB", true);
    for (const char* name : {"CB_Diff", "CB_Diff_last", "CB_Diff_SBFB", "CB_T_Werte", "CB_AKUT"})
        SetChecked(name, false);
    SelectedEvaluationTest = 0;
    DifferenceDisplayFlag = 0;
}

TEvalOptions TEvaluationWindow::Options() const
{
    // A panel without a ticked button leaves its field at None. RB_DIM is entry 2 of its list and
    // so yields value 3, which is DIM.
    TEvalOptions o;
    for (int k = 0; k < 8; ++k)
        if (Controls[TestsModeButtons[k]].Checked) o.Tests = static_cast<TTestsMode>(k + 1);
    for (int k = 0; k < 6; ++k)
        if (Controls[AnamViewButtons[k]].Checked) o.Anam = static_cast<TAnamView>(k + 1);
    for (int k = 0; k < 2; ++k)
        if (Controls[PrognosisViewButtons[k]].Checked) o.Prognosis = static_cast<TPrognosisView>(k + 1);
    o.Diff = Controls["CB_Diff"].Checked;
    o.DiffLast = Controls["CB_Diff_last"].Checked;
    o.DiffSbFb = Controls["CB_Diff_SBFB"].Checked;
    o.TValues = Controls["CB_T_Werte"].Checked;
    o.Akut = Controls["CB_AKUT"].Checked;
    return o;
}

bool WrittenRowsScaled()
{
    return ScreenPixelsPerInch != 96 && ScreenPixelsPerInch > 0;
}

// At 144 pixels per inch this gives 17, at 120 it gives 20. At 96, or when the resolution is not
// above zero, the grid's default height applies, which also keeps a zero out of the division.
int WrittenRowHeight()
{
    if (!WrittenRowsScaled()) return TGridModel::DefaultRowHeight;
    return static_cast<int>(std::nearbyint(25.0 * 96.0 / ScreenPixelsPerInch));
}

std::string ValueCell(double value)
{
    if (IsMissing(value)) return {};
    std::string text;
    return NumberToStrSpacePad(3, text, value);
}

std::string CountCell(double n)
{
    std::string text;
    return NumberToStrSpacePad(3, text, IsMissing(n) ? 0.0 : n);
}

std::string MsiSummaryRowLabel()
{
    return "MSI " + ExtraFieldLabels[22][8][1];
}

// The limits are tested before the block is indexed, so callers can pass computed rows such as the
// situation count plus 2 without a check of their own.
double TestCell(const TTestScoreArray& block, std::int32_t t, std::int32_t row, std::int32_t col)
{
    if (!TTestScoreArray::InRange(t) || row < 0 || row > 20 || col < 0 || col > 20) return MissingValueD;
    return block[t][row][col];
}

// Both choices count from 1, and 0 means none chosen. The pointer leads into the shared table
// T_NNN, so the caller does not own it.
const TNormRecord* ReferenceCounts(const TEvaluationWindow& w)
{
    if (w.SelectedComparisonGroup < 1 || w.SelectedComparisonGroup > ComparisonGroupCount ||
        w.SelectedReferenceTimePoint < 1 || w.SelectedReferenceTimePoint > ReferenceTimePointCount)
        return nullptr;
    return &T_NNN[w.SelectedComparisonGroup][w.SelectedReferenceTimePoint];
}

int OpenInterviewIndex() { return ClientIsOpen() ? CurrentInterviewIndex : 0; }

TEvaluationWindow& EvaluationWindowState()
{
    // Created at the first call and kept until the program ends, so references to it stay valid
    // meanwhile.
    static TEvaluationWindow state;
    return state;
}
