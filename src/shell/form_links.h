// The forms of later subsystems as the shell's new-client road uses them:
// the case window and the test choice (the interview form has its own
// contract in interview/interview_form_links.h).  Their owners install the
// hooks; a hook left empty is skipped, so the road ends where the form it
// needs is missing.
#pragma once

#include <cstdint>

struct Befragung;

struct TCaseWindowHooks {
    void (*PrepareCaseWindow)() = nullptr;
    void (*RefreshCaseStatusOfSlot)(std::int32_t slot) = nullptr;
    void (*SetCaseWindowCaption)(std::int32_t slot) = nullptr;
};
TCaseWindowHooks& CaseWindowServices();

// The case window of the open interview, prepared and shown modally.
void OpenCaseWindow();

// Where the case in hand may have changed (a case loaded into the open case
// or the open case closed): the case in hand is the open interview of the
// open client in the working folder.  When it is another than at the last
// call, the windows bound to a case follow it (TWindowRegistry::
// CaseInHandChanged): the case window on screen is prepared for the new
// case, the other windows of the old case close.
void NoteCaseInHand();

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

