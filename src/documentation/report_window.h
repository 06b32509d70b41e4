// The report window TBericht: an addressee (RB_1..RB_5) and eight text
// blocks chosen by check boxes; every change builds the whole report text
// anew into "Bericht.tmp" and shows it in the memo Bericht_Anzeige.
//
// The window's state lives in a plain model (by object name); the rules
// below work on it and the Qt form mirrors it.  The form lives for the whole
// run, so ticks and the addressee stay from one opening to the next.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "documentation/report_text.h"
#include "forms/form_model.h"

inline constexpr const char* ReportWindowDesignCaption = "Bericht";
inline constexpr std::int32_t ReportWindowLabelColour = 128;   // maroon
inline constexpr std::int32_t ReportHelpTopic = 11;
inline constexpr const char* ReportTemporaryFileName = "Bericht.tmp";

// The block boxes in the order of the letter.
inline constexpr const char* ReportBlockBoxes[ReportBlockCount] = {
    "CB_Setting", "CB_Anam", "CB_Tests", "CB_Deli", "CB_Prognose", "CB_Verlauf", "CB_ZV", "CB_Ende"};

// The controls: the memo Bericht_Anzeige (its text in Text), the labels
// L_Adressat and L_Bausteine, the radios RB_1..RB_5 (group "Adressat"), the
// eight block boxes and the buttons B_Hilfe, Speichern and Beenden, each
// with its design top.
TFormModel& BerichtModel();
// Rebuilds the model in its first state (nothing ticked, no addressee).
void ResetReportWindowModel();

// The window's caption ("Bericht" until the first build).
inline std::string ReportWindowCaption = ReportWindowDesignCaption;

// The addressee and the ticked blocks as the model holds them.
TReportSelection ReportSelectionOfWindow();

// "Bericht.tmp" in the case folder.
std::filesystem::path ReportTemporaryPath();

// --- opening ---------------------------------------------------------------------------------

// The captions of the addressees by edition, and the block column with or
// without "Delinquenz".
void SetupReportAddressees();

// The case window's "Berichte": leaves client mode (stops while it is still
// on), then prepares the window, builds the text of the open interview and
// shows the window (TWindowId::Report) modally; "Bericht.tmp" is removed
// once the window has closed, whichever way.
void RunReportsCommand();
// Puts RunReportsCommand behind the case window's "Berichte".
void InstallReportsCommand();

// --- handlers -----------------------------------------------------------------------------

namespace bericht {
// Bound to the change of every block box and the click of every addressee.
void CB_SettingChange();
void SpeichernClick();
void BeendenClick();
void B_HilfeClick();
void Bericht_AnzeigeContextPopup();
void L_AdressatContextPopup();
void L_BausteineContextPopup();
} // namespace bericht

// A click on a control of the model by its name (the radios and boxes
// already set in the model); other names do nothing.
void ReportWindowClick(const std::string& control);
// A right click on a control by its name; others show nothing.
void ReportWindowContextPopup(const std::string& control);
