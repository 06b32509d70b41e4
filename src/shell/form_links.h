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
    void (*RefreshCaseStatus)(std::int32_t slot) = nullptr;
    void (*SetCaseWindowCaption)(std::int32_t slot) = nullptr;
    void (*ShowModal)() = nullptr;
};
TCaseWindowHooks& CaseWindowServices();

struct TTestChoiceHooks {
    // Prepares the test choice for the slot (selection, completion labels,
    // buttons).
    void (*PrepareTestChoice)(std::int32_t slot) = nullptr;
    // Shows it modally; the anamnesis follows the end of the test run.
    void (*ShowModal)() = nullptr;
    // The steps of the preparation on their own, for the windows that set
    // boxes in between.
    void (*PrepareTestSelection)(std::int32_t slot) = nullptr;
    void (*UpdateTestChoiceButtons)(std::int32_t slot) = nullptr;
    // Ticks or unticks the test choice's box "Screening" or
    // "Einstellung_Klientenmodus" and shows it.
    void (*SetChoiceBox)(const char* box, bool ticked) = nullptr;
    // True when the therapist view's box of that name (KV_SAS_F, PSY_F,
    // EFA_F) is ticked; the therapist view installs it.  Empty: none is.
    bool (*TherapistViewBoxTicked)(const char* box) = nullptr;
};
TTestChoiceHooks& TestChoiceServices();

// The scoring engine's evaluation of the anamnesis items of a record.
struct TTopicChoiceScoringHooks {
    void (*EvaluateAnamnesisItems)(Befragung& record) = nullptr;
};
TTopicChoiceScoringHooks& TopicChoiceScoringServices();
