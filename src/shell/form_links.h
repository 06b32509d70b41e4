// The forms of later subsystems as the shell's new-client road uses them:
// the interview form, the case window and the test choice.  Their owners
// install the hooks; a hook left empty is skipped, so the road ends where
// the form it needs is missing.
#pragma once

#include <cstdint>
#include <string>

struct Befragung;

// What the master-data save and the topic choice set on the interview form
// before they show it.  The interview form applies it to its controls.
struct TInterviewFormFace {
    std::string Caption = "ZELVARION Anamnese: Fragen beantworten";
    std::string Label_Name_geb;
    std::string Label_aktuell;
    std::string Label_Kennzeichen;
    bool ZurueckEnabled = true;
    bool L_SpracheVisible = true;
    bool SprachauswahlVisible = true;
    std::int32_t SprachauswahlIndex = 0;   // 0 = German
    bool FarbampelVisible = true;
    bool Farbampel_0Visible = true;
};
inline TInterviewFormFace InterviewFormFace{};

struct TInterviewFormHooks {
    // Client-adapted German wording and the items enabled for this client.
    void (*BuildGermanItemTexts)() = nullptr;
    // The same for the fact check and the Good-Lives-Model rating.
    void (*BuildGermanItemTextsFactCheck)() = nullptr;
    // Fills the form with the item in the current mode and language.
    void (*ShowInterviewItem)(std::int32_t topic, std::int32_t item) = nullptr;
    // Shows the form modally, or without waiting (also when it is shown
    // already, to apply InterviewFormFace).
    void (*ShowModal)() = nullptr;
    void (*Show)() = nullptr;
};
TInterviewFormHooks& InterviewFormServices();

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
};
TTestChoiceHooks& TestChoiceServices();

// The scoring engine's evaluation of the anamnesis items of a record.
struct TTopicChoiceScoringHooks {
    void (*EvaluateAnamnesisItems)(Befragung& record) = nullptr;
};
TTopicChoiceScoringHooks& TopicChoiceScoringServices();
