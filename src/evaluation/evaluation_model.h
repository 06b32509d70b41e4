// The state of the evaluation window as a plain model: its option controls,
// its module variables, the three grids and their colour bars.
//
// The table fillers and painting rules work on this model only; the Qt
// window mirrors it onto its widgets.  The protocol document and the window
// use the same model, so everything here is callable without Qt.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "casedata/model/bounded.h"
#include "casedata/model/types.h"
#include "forms/form_model.h"
#include "forms/grid_model.h"

// The top of the three grids on the window as designed.
inline constexpr int GridDesignTop = 40;

// One colour bar beside a grid row: a flat colour button 18 pixels high.
struct TBarModel {
    bool Visible = false;
    std::int32_t Color = 0xC0C0C0;  // blue-green-red; silver until shown
    int Left = 0;
    int Top = 0;
    int Width = 200;
    int Height = 18;
};

enum class TTestsMode : std::uint8_t { None, RDQ, DEA, DIM, Tab, SSV, SGB, BDE, KOM };
enum class TAnamView : std::uint8_t { None, AnamSB, AnamFB, GlmSB, GlmFB, MSI, SPO };
enum class TPrognosisView : std::uint8_t { None, SB, FB };

// The options as the rules read them, taken from the controls at once so
// that a painting pass does not look each control up by name per cell.
struct TEvalOptions {
    TTestsMode Tests = TTestsMode::None;
    TAnamView Anam = TAnamView::None;
    TPrognosisView Prognosis = TPrognosisView::None;
    bool Diff = false;       // CB_Diff "DIFFBase"
    bool DiffLast = false;   // CB_Diff_last "DIFFLast"
    bool DiffSbFb = false;   // CB_Diff_SBFB "SB - FB"
    bool TValues = false;    // CB_T_Werte
    bool Akut = false;       // CB_AKUT

    bool AnyDifference() const { return Diff || DiffLast || DiffSbFb; }
    bool SingleTestMode() const { return Tests >= TTestsMode::DIM; }
    bool AnamRdqView() const { return Anam >= TAnamView::AnamSB && Anam <= TAnamView::GlmFB; }
};

struct TEvaluationWindow {
    TEvaluationWindow();
    TEvaluationWindow(const TEvaluationWindow&) = delete;
    TEvaluationWindow& operator=(const TEvaluationWindow&) = delete;

    // Radio buttons, check boxes and the legend and explanation labels, by
    // their object names.
    TFormModel Controls;

    Byte SelectedComparisonGroup = 0;       // 0..9
    Byte SelectedReferenceTimePoint = 0;    // 0..7
    std::int32_t SelectedEvaluationTest = 0; // 0..20, 0 = none
    Byte DifferenceDisplayFlag = 0;

    std::int32_t AnamnesisRowCount = 0;
    Byte AnamnesisSummaryPairFlag = 0;
    std::int32_t PrognosisRowCount = 0;

    TGridModel Tabelle_Tests;
    TGridModel Tabelle_Anam;
    TGridModel Tabelle_Prognose;

    Bounded<TBarModel, 1, 30> CB_Test{};
    Bounded<TBarModel, 1, 27> CB_Anam{};
    Bounded<TBarModel, 1, 11> CB_Prognose{};

    // Ticks a radio button (and unticks the others of its panel) or a check
    // box.  Runs no rule.
    void SetChecked(const std::string& name, bool checked) { Controls.SetChecked(name, checked); }
    bool Checked(const std::string& name) const { return Controls[name].Checked; }
    TEvalOptions Options() const;
    // Back to the state of a newly opened window: RDQ, "RDQ SB" and
    // "Prognose SB" chosen, no option ticked, no test selected.
    void Reset();
};

// The names of the option controls, in the order of their panels.
extern const char* const TestsModeButtons[8];      // RB_RDQ .. RB_KOM, in TTestsMode order
extern const char* const AnamViewButtons[6];       // RB_Anam_SB .. RB_SPO
extern const char* const PrognosisViewButtons[2];  // RB_Prognose_SB, RB_Prognose_FB

// The height of a written row: 25 design pixels for the screen's pixels per
// inch, rounded, when the screen does not have 96 pixels per inch.
bool WrittenRowsScaled();
int WrittenRowHeight();

// A value cell: the value left-padded to three characters; empty when the
// value is missing.
std::string ValueCell(double value);
// The reference count N of a reference-table field at the chosen comparison
// group and time point, as a value cell; "  0" without reference cases.
std::string CountCell(double n);

// The label of the MSI row whose summary the MSI view paints silver:
// "MSI " and the first supplement label of the eighth MSI item.
std::string MsiSummaryRowLabel();

// A cell of test t in a score block, read safely: missing for a test, row
// or column outside the block.
double TestCell(const TTestScoreArray& block, std::int32_t t, std::int32_t row, std::int32_t col);

struct Befragung;
struct TNormRecord;
// The reference counts of the chosen comparison group and time point; null
// while none is chosen (every N then reads 0).
const TNormRecord* ReferenceCounts(const TEvaluationWindow& w);
// The index of the open interview (0 for a first interview or no client).
int OpenInterviewIndex();

// What a grid filler works with: the window, the interview, its grid, the
// options read once, whether a difference view is on, the open interview's
// index and the reference counts.
struct TGridFillContext {
    TGridFillContext(TEvaluationWindow& window, const Befragung& record, TGridModel& grid)
        : w(window), rec(record), g(grid), o(window.Options()), diff(o.AnyDifference()), n(OpenInterviewIndex()),
          counts(ReferenceCounts(window))
    {
    }
    TEvaluationWindow& w;
    const Befragung& rec;
    TGridModel& g;
    TEvalOptions o;
    bool diff;
    int n;
    const TNormRecord* counts;
};

// The one window state of the program, shared by the evaluation window and
// the evaluation protocol.
TEvaluationWindow& EvaluationWindowState();
