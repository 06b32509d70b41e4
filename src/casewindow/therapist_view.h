// The therapist-view dialog TTherapeut ("Therapeutensicht"): what the
// therapist works on in the open interview from the therapist's side (the
// therapist's own topics, the fact check, the Good-Lives-Model rating, the
// other-rating tests, or an inspection of the whole anamnesis).  Its "OK"
// (in client mode only after the usage code) turns the ticks into the
// interview modes and selections and starts the interview form or the test
// choice; the dialog stays open until "Abbrechen".
//
// The dialog's model is the shell's TherapeutModel(), which the topic
// choice's preparation presets; the form mirrors it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "forms/form_model.h"

inline constexpr const char* TherapistViewCaption = "Therapeutensicht";
inline constexpr int TherapistViewWidth = 749;
inline constexpr int TherapistViewHeight = 361;

// The boxes that the inspection of the anamnesis unticks and disables.
inline constexpr const char* TherapistViewChoiceBoxes[] = {"Thema_VF", "MSI",     "Katam_T", "Katam_N",
                                                           "Thema_FS", "FC_All",  "FC_Krim", "FC_GLM",
                                                           "KV_SAS_F", "PSY_F",   "EFA_F"};

// Before the dialog shows: short form off, inspection off, and the
// criminality boxes only with the offender version.
void ResetTherapistViewControls();
// The selection of the anamnesis topics 1..19 from the dialog's ticks: the
// Good-Lives-Model items with "FC_GLM", the fact-checkable items with
// "FC_All" or "FC_Krim", each with its topic.
void SelectFactCheckItems();
bool FactCheckCriminalityTicked();
// Whether the dialog's box of that name is ticked (the test choice asks for
// the other-rating tests).
bool TherapistViewBoxTicked(const char* box);

namespace therapeut {
void Button_OKClick();
void Anam_InspektChange();
void ZuruecksetzenClick();
void Katam_TChange();
void Button_AbbruchClick();
void B_HilfeClick();
} // namespace therapeut

// A click on a control of the dialog by name (boxes already ticked or
// unticked by the caller); other names do nothing.
void TherapistViewClick(const std::string& control);
// The right click on a control: an entry of help topic 6 in the help window
// or as plain text in a message box.
void TherapistViewContextPopup(const std::string& control);

// The case window's command "Therapeutensicht": prepares the open interview
// and shows the dialog modally.
void RunTherapistViewCommand();

// Fills the case window's, the interview's and the record search's hooks
// with the therapist view, the case profile and the plausibility checks.
void InstallTherapistView();
