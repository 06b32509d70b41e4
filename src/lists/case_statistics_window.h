// The case and year statistics window TFallstat as a plain model, its
// preparation and its handlers.
//
// "Auswerten" counts, over the case files of the working folder, up to three
// result columns side by side (all cases, the active cases, the cases of a
// reference year; lists/statistics_run.h) into the grid, and writes the
// statistics document with its three by-products (lists/statistics_documents.h).
// The memo FS_Anzeige over the grid shows one of the by-products at a time.
//
// A run works to its end before the next event is handled: the bar moves
// and is painted, but no pending window event runs (TQuietRun).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "forms/form_model.h"
#include "forms/grid_model.h"

struct TCaseStatisticsWindow {
    // Datenbasis (group box), Basis_Alle, Basis_aktiv, Basis_Jahr (check
    // boxes), Referenzjahr (edit), OK, FS_Progress, Panel_Fehldaten with
    // Label_Fehldaten and Label_Fehldat, Panel_Fehldaten1 with
    // Label_Fehlcheck and Label_Fehlchk, Fehler_Anzeigen, KL_Anzeigen,
    // TL_Anzeigen, B_Hilfe, Beenden.
    TFormModel Controls;
    TGridModel Grid;                      // StringGrid_Fallstat: [column 0..3][row]
    std::int32_t Progress = 0;            // FS_Progress
    std::int32_t ProgressMax = 100;
    std::string Viewer;                   // the text of FS_Anzeige, lines joined by "\n"
    bool ViewerVisible = false;
    bool BusyCursor = false;              // a run is going on
};

inline constexpr const char* CaseStatisticsCaption = "ZELVARION Fall- und Jahresstatistik";
inline constexpr std::int32_t CaseStatisticsColumnWidth = 180;
inline constexpr std::int32_t CaseStatisticsHelpTopic = 12;

// The model of the one window (created with its initial state).
TCaseStatisticsWindow& FallstatModel();
void ResetFallstatModel();

// Where each control stands when the window is created (the group box's
// children relative to it) and what it shows.
struct TCaseStatisticsControl {
    const char* Name;
    TControlKind Kind;
    const char* Parent;                   // nullptr: the client area
    std::int32_t Left, Top, Width, Height;
    const char* Caption;
};
const std::vector<TCaseStatisticsControl>& CaseStatisticsControls();
inline constexpr std::int32_t CaseStatisticsClientWidth = 1012;
inline constexpr std::int32_t CaseStatisticsClientHeight = 704;
inline constexpr std::int32_t CaseStatisticsGridLeft = 16, CaseStatisticsGridTop = 16;
inline constexpr std::int32_t CaseStatisticsGridWidth = 764, CaseStatisticsGridHeight = 672;

// The window made ready for a modal show: the catalogue fresh, the year of
// today in Referenzjahr, the bars at 0, the grid sized to the labels shown
// with its title cells, only Basis_Jahr ticked.  Results of earlier runs
// stay in their cells.
void PrepareCaseStatistics();
// PrepareCaseStatistics and the window shown modally.
void ShowCaseStatistics();

namespace fallstat {
// "Auswerten".
void OKClick();
// The three viewer buttons: the document of the current mode loaded into
// the memo, the memo hidden or shown with the pressed button's caption.  A
// document that is not there changes nothing (a message names it).
void Fehler_AnzeigenClick();
void KL_AnzeigenClick();
void TL_AnzeigenClick();
// CurrentFileName emptied, all case data cleared, the window closed.
void BeendenClick();
// The text a right click on the control shows as a message, if any.
std::optional<std::string> ContextPopupText(const std::string& control);
void ContextPopup(const std::string& control);
} // namespace fallstat

// The texts of the right clicks on the three data-basis boxes.
extern const char* const BasisAlleContextText;
extern const char* const BasisAktivContextText;
extern const char* const BasisJahrContextText;
