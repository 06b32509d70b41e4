// The case window TAnam_bearbeiten: one client's interviews as a row of
// numbered radio buttons, the status panel of the open interview (offence
// group, risk levels, two traffic lights, therapy form, setting, therapist)
// and the commands that start every further step on the open interview.
//
// The window's state lives in a plain model (by object name); the rules
// below work on it and the Qt form mirrors it.  The open interview is always
// the slot CurrentInterviewIndex of Interviews.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "forms/form_model.h"

struct Befragung;

// --- the window's state -------------------------------------------------------

inline constexpr const char* CaseWindowDesignCaption = "ZELVARION Befragung öffnen, ergänzen und auswerten";
inline constexpr std::int32_t CaseWindowColour = 12247777;      // RGB 225, 226, 186
inline constexpr std::int32_t CaseWindowLabelColour = 128;      // maroon
inline constexpr std::int32_t HighestInterviewButton = 25;

// Brush colours of the traffic lights by level 0..4 (4 only on the left one).
inline constexpr std::int32_t TrafficLightColours[5] = {65280, 65535, 4227327, 255, 16711935};

// The controls: Befrag_0 .. Befrag_25 (radio group "Befragung"), the status
// labels, the panel Hinweise with the circles Farbampel_1 and Farbampel_2
// (their brush colour in Color), the command buttons and the hidden panel
// P_Therapieplan.
TFormModel& Anam_bearbeitenModel();
// Rebuilds the model in its first state, with the captions of the design.
void ResetCaseWindowModel();

// The window's caption (the design caption until SetCaseWindowCaption runs).
inline std::string CaseWindowCaption = CaseWindowDesignCaption;
// Position 0..100 of ProgressBar, moved by the case-file reader.
inline std::int32_t CaseWindowProgress = 0;
// The caption of the plan panel's legend label L_Legende.
inline std::string CaseWindowLegendCaption;

// "Befrag_" + n.
std::string InterviewButtonName(std::int32_t number);

// --- what the window reaches of other windows ------------------------------------

// Filled where the windows are known (the app and the form); an empty entry
// is skipped.
struct TCaseWindowLinks {
    // The help window with a whole topic or one entry.
    std::function<void(std::int32_t topic)> OpenHelpTopic;
    std::function<void(std::int32_t topic, std::int32_t entry)> OpenHelpEntry;
    // The evaluation window: its whole opening sequence on the slot, up to
    // the modal show.  Empty: the case window runs its own steps and stops
    // before a window would show.
    std::function<void(std::int32_t slot)> OpenEvaluationWindow;
    // The comparison of the client's interviews up to the record's with the
    // first one.
    std::function<void(Befragung& record)> CompareAllInterviewsWithBaseline;
    // Commands whose windows are built elsewhere.
    std::function<void()> Therapeutensicht_bearbeitenClick;
    std::function<void()> SynopseClick;
    std::function<void()> BerichteClick;
    std::function<void()> Terminprotokoll_anlegenClick;
    std::function<void()> Protokoll_anlegenClick;
    std::function<void()> HinweiseClick;
};
TCaseWindowLinks& CaseWindowLinks();

// The evaluation window's controls as the case window presets them before
// the window opens, while the evaluation window does not run its own opening
// (TCaseWindowLinks::OpenEvaluationWindow empty).
struct TEvaluationOpening {
    TFormModel Controls;                      // L_Tests, P_Tests, ..., CB_AKUT
    std::int32_t SelectedEvaluationTest = 0;
    bool BaselineDiffsValidFlag = false;
    bool Ran = false;                         // the steps ran at least once
};
TEvaluationOpening& EvaluationOpening();

// --- preparing, interview selection, caption ---------------------------------------

// Ticks the button of the open interview, rebuilds the list and status and
// starts the plan panel hidden, without rows.  Does not show the window.
void PrepareCaseWindow();
// Before a command of the window hides the plan panel: asks about changed
// plan rows (MayLeaveTherapyPlan) and hides the panel; false when the rows
// stay and the command goes no further.
bool LeavePlanPanel();
// Makes the interview of the ticked button the open one, reading it from
// its file when its slot is empty, and rebuilds the list; the windows of the
// interview in hand let go of it first (shell/form_links.h).  Afterwards the
// ticked button is the open interview's, also when client mode stayed on or
// the chosen interview could not be opened.
void OpenChosenInterview();
// The caption that names client and interview.
std::string CaseWindowCaptionText(const Befragung& record);
// Sets that caption on the main window, the case window and the evaluation
// window, in this order.
void SetCaseWindowCaption(const Befragung& record);

// --- interview list and status panel -------------------------------------------------

// Rescans the client's files, updates the interview buttons and shows caption
// and status of the open slot from its stored values.
void RebuildInterviewList();
// Recomputes the record, then caption, status and the legend caption.
void RefreshCaseStatus(Befragung& record);
// The status labels and traffic lights from the record.
void ShowCaseStatus(const Befragung& record);
// "RBI: " / "DRP: " + the level word and the two classes (56789 missing).
std::string RiskLevelText(const std::string& prefix, std::int32_t sb, std::int32_t fb);

// --- commands ---------------------------------------------------------------------------

// The window's handlers; in a namespace of their own, since other windows
// have handlers of the same names.
namespace anam_bearbeiten {
// The click of any interview button (the clicked one already ticked).
void Befrag_0Click();
void Stammdaten_bearbeitenClick();
void Themen_bearbeitenClick();
void Tests_bearbeitenClick();
void Auswertung_startenClick();
void Fall_sendenClick();
void B_HilfeClick();
void B_Hilfe_TherapieplanClick();
void L_DRPClick();
void L_DeliktClick();
void L_RBIClick();
void Faktencheck_startenClick();
void Therapeutensicht_bearbeitenClick();
void SynopseClick();
void BerichteClick();
void Terminprotokoll_anlegenClick();
void Protokoll_anlegenClick();
void HinweiseClick();
void BeendenClick();
} // namespace anam_bearbeiten

// A click on a control of the model, by its name (interview buttons and
// command buttons); other names do nothing.
void CaseWindowClick(const std::string& control);

// --- help popups ---------------------------------------------------------------------------

// What a right click on a control of the window or its plan panel shows.
struct TCaseWindowHelp {
    enum class Kind { None, Topic, Entry, Message } What = Kind::None;
    std::int32_t Topic = 0;
    std::int32_t Entry = 0;
    std::string Text;       // the message
    bool Guarded = false;   // the usage password first while in client mode
};
TCaseWindowHelp CaseWindowHelpFor(const std::string& control);
// Runs the right click: the guard where the control has one, then the help
// window or a plain message box.
void CaseWindowContextPopup(const std::string& control);

// --- client mode --------------------------------------------------------------------------

// Registers the window's part of the client-mode lock (once).
void InstallCaseWindowLock();
