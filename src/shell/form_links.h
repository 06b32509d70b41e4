// The forms of later subsystems as the shell's new-client road uses them:
// the case window and the test choice (the interview form has its own
// contract in interview/interview_form_links.h).  Their owners install the
// hooks; a hook left empty is skipped, so the road ends where the form it
// needs is missing.
#pragma once

#include <cstdint>

#include "forms/window_registry.h"

struct Befragung;

struct TCaseWindowHooks {
    void (*PrepareCaseWindow)() = nullptr;
    void (*RefreshCaseStatusOfSlot)(std::int32_t slot) = nullptr;
    void (*SetCaseWindowCaption)(std::int32_t slot) = nullptr;
};
TCaseWindowHooks& CaseWindowServices();

// The case window of the case in hand, prepared and shown modally; without
// a case in hand it does not open (it would show no client, and its
// commands would act on no client's files).
void OpenCaseWindow();

// The case in hand is the open interview of the open client in the working
// folder: an interview slot is open and the client's key (number and sex
// letter, ClientFilePrefix) is known.  It changes through one door, which every command and run uses:
// one that loads another case or interview into the open case, closes the
// open case, or reads other clients into it, renames, moves or deletes case
// files.
//
// Before the change: MayChangeCaseInHand.  Every window that holds
// something of the case in hand lets go of it by its own way out, with the
// questions it asks there (TWindowRegistry::MayChangeCaseInHand): a window
// that shows the case closes as the user closes it, the case window asks
// about its changed plan, the master-data dialog over a typed correction or
// next interview of the case asks before that input goes.  False when one
// of them keeps what it holds: the change must not happen (nothing is
// loaded, cleared or renamed).  `by` is the window whose own command makes
// the change; it is not asked.
bool MayChangeCaseInHand(TWindowId by = TWindowId::Count);

// Whether a case is in hand.
bool CaseIsInHand();

// After the change (or where it may have happened): when the case in hand
// is another than at the last call, the windows bound to a case follow it
// (TWindowRegistry::CaseInHandChanged): the case window on screen is
// prepared for another client, or shows the other interview of its client,
// the other windows of the old case close.  With no case in hand any more,
// a main caption that still names the old case (ShowCaseCaption) gives way
// to the caption of no open case.
void NoteCaseInHand();

// The main window's caption for the case in hand (the case window sets it).
void ShowCaseCaption(const std::string& caption);

// A run over the case folder that reads other clients into the open case,
// or changes, renames, moves or deletes case files (a list, the statistics,
// a batch change, the renaming and the anonymising, the import and the
// export, a group statistics run, the record search's search, deleting and
// archiving): the case in hand is closed for it, since what the program
// held of that case is no longer its file afterwards.  Made before the run
// starts: the windows of the case let go of it first (MayChangeCaseInHand),
// and when one keeps what it holds, Granted() is false and the run must not
// start.  Its end clears whatever the run left in the open case and tells
// the windows (NoteCaseInHand), so that no window and no later command acts
// on a case under a number or with data that are no longer its own; the
// user opens the case again.
class TCaseInHandClosedForRun {
public:
    TCaseInHandClosedForRun();
    ~TCaseInHandClosedForRun();
    TCaseInHandClosedForRun(const TCaseInHandClosedForRun&) = delete;
    TCaseInHandClosedForRun& operator=(const TCaseInHandClosedForRun&) = delete;

    bool Granted() const { return granted; }

private:
    bool granted;
};

struct TTestChoiceHooks {
    // Prepares the test choice for the slot (selection, completion labels,
    // buttons).
    void (*PrepareTestChoice)(std::int32_t slot) = nullptr;
    // The steps of that preparation one by one, for the windows that run
    // the client-mode lock between them (the case window's "Tests und
    // Checks"), and the choice's box "Screening".
    void (*PrepareTestSelection)(std::int32_t slot) = nullptr;
    void (*UpdateTestChoiceButtons)(std::int32_t slot) = nullptr;
    void (*SetScreeningTicked)(bool ticked) = nullptr;
    // The choice's box "Einstellung_Klientenmodus", ticked or unticked and
    // shown, for the therapist view.
    void (*SetClientModeTicked)(bool ticked) = nullptr;
    // True when the therapist view's box of that name (KV_SAS_F, PSY_F,
    // EFA_F) is ticked; the therapist view installs it.  Empty: none is.
    bool (*TherapistViewBoxTicked)(const char* box) = nullptr;
};
TTestChoiceHooks& TestChoiceServices();

