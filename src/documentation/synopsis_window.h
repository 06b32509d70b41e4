// The synopsis window TSynopse ("ZELVARION Synopse"): one interview of a case
// condensed into a single table, in one of ten views chosen by radio
// buttons, and saved as a document.
//
// The window's state lives here as a plain model: the controls by object
// name and the grid Syn_Tabelle as a table of texts (row 0 the header).  The
// views fill the grid, the document writes it and the Qt form shows it.
// Setting a control in the model never runs that control's handler.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "forms/form_model.h"
#include "forms/grid_model.h"

struct Befragung;

inline constexpr const char* SynopsisWindowCaption = "ZELVARION Synopse";
inline constexpr int SynopsisClientWidth = 1000;
inline constexpr int SynopsisClientHeight = 538;
inline constexpr std::int32_t SynopsisHelpTopic = 8;
inline constexpr std::int32_t SynopsisInfoColour = 128;   // maroon
inline constexpr int SynopsisInfoFontSize = 13;
inline constexpr int SynopsisDefaultColumnWidth = 190;
inline constexpr int SynopsisRowHeight = 20;
// The width the column rule shares out.
inline constexpr int SynopsisGridShareWidth = 950;

// The ten view buttons in the order of the window, with their design place
// and the entry of help topic 8 their right click shows.
struct TSynopsisViewButton {
    const char* Name;
    const char* Caption;
    int Left;
    std::int32_t HelpEntry;
};
inline constexpr TSynopsisViewButton SynopsisViewButtons[10] = {
    {"RB_Zusammenfassung", "Kompakt", 40, 1},   {"RB_Gesamtschau", "Komplett", 116, 2},
    {"RB_Lebenslauf", "Lebenslauf", 196, 3},    {"RB_GLM", "GLM", 284, 4},
    {"RB_FS", "FS", 341, 5},                    {"RB_Uebergang", "Übergang", 381, 6},
    {"RB_Verlauf", "Verlauf", 464, 7},          {"RB_Ende", "Beendigung", 532, 8},
    {"RB_MSI", "MSI", 627, 9},                  {"RB_Katamnese", "Längsschnitt", 680, 10},
};

// The grid Syn_Tabelle holds texts by column and row; row 0 is the header
// row.  A view starts it with its header and adds its rows one by one.
void StartSynopsisGrid(TGridModel& grid, int colCount);
// Appends an empty row; returns its index.
int AddSynopsisRow(TGridModel& grid);
// The texts of one row, columns 0 to the last.
std::vector<std::string> SynopsisRow(const TGridModel& grid, int row);

struct TSynopsisWindow {
    // The view buttons (one radio group), L_Synopse_Info, B_Hilfe, Speichern
    // and Beenden.
    TFormModel Controls;
    // Its ColumnSizingRequests asks the form to size the columns by the
    // width rule (SynopsisColumnWidths of the measured contents).
    TGridModel Syn_Tabelle;

    bool Checked(const std::string& name) const { return Controls[name].Checked; }
};
TSynopsisWindow& SynopseModel();
// The model as the window is created: the grid with its design header, no
// view button ticked.
void ResetSynopsisWindowModel();

// The name of the view last built ("kompakt", "Anamnese", ...); part of the
// document's title and name.
inline std::string SynopsisViewName;
// The completeness of the view last built, in percent.
inline std::int32_t SynopsisCompletenessPercent = 0;
// Set by the case window's command: the build ends by showing the window.
inline bool SynopsisFromCaseWindowFlag = false;

// The window itself is TWindowId::Synopsis; its help goes through the case
// window's links (CaseWindowLinks().OpenHelpTopic / OpenHelpEntry).

// The widths of the columns from the widths of their contents: with
// w = 950 / (columns + 1), columns not wider than w keep their width (their
// sum S), the n wider ones each get (950 - S - 5n) / n, rounded half to even.
std::vector<int> SynopsisColumnWidths(const std::vector<int>& contentWidths);

// Builds the first ticked view of the record into the grid, sets the view
// name, the percent and L_Synopse_Info, and shows the window modally when
// SynopsisFromCaseWindowFlag is set.  With no view ticked the grid keeps
// its content.
void BuildSynopsisGrid(Befragung& record);

// The case window's "Synopse" on the open interview: leaves client mode
// (and stops while it is still on), recomputes the interview, compares a
// later one with the first, and opens the window on the compact view.
void RunSynopsisCommand();

namespace synopse {

// A change of any view button (the new state already in the model).
void RB_ZusammenfassungChange();
// "Speichern": the document of the grid as it stands.
void SpeichernClick();
void BeendenClick();
void B_HilfeClick();
// The right click on a view button: its entry of help topic 8 in the help
// window, the "MSI" entry in a plain message box.  Other names do nothing.
void ViewButtonContextPopup(const std::string& control);

} // namespace synopse
