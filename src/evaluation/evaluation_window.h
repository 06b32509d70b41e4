// The rules of the evaluation window: the opening sequence, the option
// handlers, the comparison group and reference time point, the protocol
// refresh, and the names of the saved evaluation documents.
//
// Everything works on the window model (TEvaluationWindow) and the view
// state below; the Qt form mirrors both onto its widgets and reaches back
// only through the hooks.  Setting a control in the model never runs that
// control's handler.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "evaluation/evaluation_model.h"

struct Befragung;

inline constexpr const char* EvaluationWindowCaption = "ZELVARION Cockpit: Einzelauswertung";
inline constexpr const char* EvaluationMemoDesignText = "Auswertungshinweise";
inline constexpr const char* EvaluationTempFileName = "ZV.tmp";
inline constexpr const char* EvaluationDocumentFolder = "Auswertungen";
inline constexpr const char* NoNormValuesMessage = "Für diesen Vergleich sind keine Normwerte vorhanden!";

// The parts of the window that the grid model does not hold.
struct TEvaluationWindowView {
    // One row per offered comparison group; row r stands for group r + 1.
    TGridModel Tabelle_Vergleichsgruppen;
    // The memo Auswertungshinweisfenster: the protocol last built.
    std::string Memo = EvaluationMemoDesignText;
    std::string Caption = EvaluationWindowCaption;
};
TEvaluationWindowView& EvaluationWindowView();

// What the rules reach outside the model.  The comparisons default to the
// scoring engine's; the app fills the acute panel's switch.  An empty entry
// is skipped.  The window itself is TWindowId::Evaluation of the registry.
struct TEvaluationWindowHooks {
    std::function<void(Befragung&)> CompareWithFirst;
    std::function<void(Befragung&)> CompareWithPrevious;
    std::function<void(Befragung&)> CompareSelfWithOther;
    std::function<void(Befragung&)> CompareAllWithBaseline;
    // The acute-mode panel in place of the tests and anamnesis areas.
    std::function<void(bool ticked)> AcuteModeChanged;
};
TEvaluationWindowHooks& EvaluationWindowHooks();
// The hooks with only the scoring engine's comparisons filled.
void ResetEvaluationWindowHooks();

// Adds the controls of the window that the grid model does not list (the
// area labels and panels, the time-point buttons, the comparison legends);
// does nothing when they are there.
void AddEvaluationWindowControls(TEvaluationWindow& w);

// The open interview (Interviews[CurrentInterviewIndex]); null when no
// client is open.
Befragung* OpenEvaluationRecord();

namespace evaluation_window {

// The whole opening for the open interview, ending with the modal show.
void OpenWindow(TEvaluationWindow& w);

// The protocol of the open interview written to "ZV.tmp" in the current
// folder, and the memo set to the text just built (a failed write shows its
// message once; the memo still shows the new text).
void RefreshProtocol(TEvaluationWindow& w);
// FillTestsTable, FillAnamnesisTable, FillPrognosisTable on the open
// interview, in this order.
void RefillGrids(TEvaluationWindow& w);

void PresetComparisonGroup(TEvaluationWindow& w, const std::string& fileName);
void FillComparisonGroupList(TEvaluationWindow& w);
void ShowComparisonControls(TEvaluationWindow& w);
// "Vergleichsgruppe: " + name + " (N=" + count + ")".
std::string ComparisonGroupLegend(const TEvaluationWindow& w);
// The row of the comparison-group list that the list shows selected: the
// group whose legend and values are shown (SelectedComparisonGroup, preset
// at every opening); -1 where the list offers no row for it (the preset
// group 4 without the criminality option).
int ComparisonGroupRow(const TEvaluationWindow& w);

// The handlers, after the form has put the clicked control's new state into
// the model.
void CB_T_WerteChange(TEvaluationWindow& w);
void BZ_1Click(TEvaluationWindow& w);
void Tabelle_VergleichsgruppenSelection(TEvaluationWindow& w, int col, int row);
void CB_DiffClick(TEvaluationWindow& w);
void CB_Diff_lastClick(TEvaluationWindow& w);
void CB_Diff_SBFBClick(TEvaluationWindow& w);
void RB_RDQClick(TEvaluationWindow& w);
void RB_Anam_SBClick(TEvaluationWindow& w);
void RB_Prognose_SBClick(TEvaluationWindow& w);
void RB_BDEClick(TEvaluationWindow& w);
void CB_AKUTChange(TEvaluationWindow& w);
void BeendenClick(TEvaluationWindow& w);
// "Protokollieren": the protocol as a new document in "Auswertungen".  The
// path written; empty when the write failed (its message was shown).
std::filesystem::path SpeichernClick(TEvaluationWindow& w);

// Dispatches a click by the control's object name; false for a name that
// has no handler here.
bool Click(TEvaluationWindow& w, const std::string& control);

} // namespace evaluation_window

// "ZV_" + the case file name without ".ani" + "_Auswertung".
std::string EvaluationDocumentBaseName(const Befragung& record);
// The first free document name in the folder: base + ".doc", then base +
// "_002.doc", "_003.doc" and so on; a file or folder of the name counts as
// taken.  suffix receives the running part ("" or "_002" ...).
std::filesystem::path NextEvaluationDocumentPath(const std::filesystem::path& folder, const std::string& baseName,
                                                 std::string& suffix);

// The three header lines of the printed evaluation.
std::array<std::string, 3> EvaluationPrintHeader(const Befragung& record);
