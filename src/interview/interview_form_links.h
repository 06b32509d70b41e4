// The interview form as the windows that open it see it: what they set on
// the form before they show it, and the hooks through which they fill and
// show it.  The interview form installs the hooks (InstallInterviewForm); a
// hook left empty is skipped.
#pragma once

#include <cstdint>
#include <string>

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

struct Befragung;

// Name with birth date, interview date and case file of the interview into
// the head of the interview form.
void ShowInterviewInFormHead(const Befragung& record);

struct TInterviewFormHooks {
    // Client-adapted German wording and the items enabled for this client.
    void (*BuildGermanItemTexts)() = nullptr;
    // The same for the fact check and the Good-Lives-Model rating.
    void (*BuildGermanItemTextsFactCheck)() = nullptr;
    // Fills the form with the item in the current mode and language.
    void (*ShowInterviewItem)(std::int32_t topic, std::int32_t item) = nullptr;
};
TInterviewFormHooks& InterviewFormServices();
