// The state of the interview form as plain data.
//
// The rules of the interview (display, store, checks, navigation, marks and
// validators) read and write this model only; the Qt form shows it and
// writes what the user enters back into it.  Colours are numbers in
// blue-green-red order (255 is red); ColorMenu stands for the system menu
// colour, which a control has when nothing marks it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "casedata/model/bounded.h"

inline constexpr int ColorMenu = -1;
inline constexpr int ColorRed = 255;
inline constexpr int ColorGreen = 65280;
inline constexpr int ColorYellow = 65535;
inline constexpr int ColorWhite = 16777215;
inline constexpr int ColorExtraField = 13172221;   // normal background of the supplement edits
inline constexpr int ColorOlive = 32896;           // normal colour of the fact-check bar
inline constexpr int ColorBlack = 0;

inline constexpr const char* FontInterview = "Zapf Humanist 601";
inline constexpr const char* FontCyrillic = "Arial Unicode MS";

struct TLabelState {
    std::string Caption;
    bool Visible = true;
    int Top = -1;                  // -1: where the layout puts it
    int Color = ColorMenu;
    int FontColor = ColorBlack;
    std::string FontName;
    int FontSize = 0;              // 0: the form's font size
};

struct TChoiceState {              // radio button or check box
    std::string Caption;
    bool Visible = true;
    bool Enabled = true;
    bool Checked = false;
    bool Underlined = false;
    int Color = ColorMenu;
    int FontColor = ColorBlack;
    std::string FontName;
    int FontSize = 0;
};

struct TEditState {
    std::string Text;
    bool Visible = true;
    bool Enabled = true;
    int Color = ColorWhite;
    int Left = 37;
    int Width = 613;
};

struct TPanelState {
    bool Visible = false;
    int Top = 0;
    int Height = 0;
    int Color = ColorMenu;
};

struct TButtonState {
    std::string Caption;
    bool Enabled = true;
    std::string FontName;
    int FontSize = 0;
};

inline TLabelState LabelWith(std::string caption, bool visible = true)
{
    TLabelState l;
    l.Caption = std::move(caption);
    l.Visible = visible;
    return l;
}
inline TChoiceState ChoiceWith(std::string caption)
{
    TChoiceState c;
    c.Caption = std::move(caption);
    return c;
}
inline TButtonState ButtonWith(std::string caption)
{
    TButtonState b;
    b.Caption = std::move(caption);
    return b;
}
inline TPanelState OlivePanel()
{
    TPanelState p;
    p.Color = ColorOlive;
    return p;
}

struct TMarkState {                // the round colour marks
    bool Visible = false;
    int Color = ColorMenu;
};

// The seven display languages of the interview, in the order of the choice.
inline constexpr int LanguageCount = 7;
inline constexpr const char* LanguageNames[LanguageCount] = {
    "Deutsch", "Englisch", "Französisch", "Spanisch", "Portugiesisch*", "Russisch", "Polnisch*"};
inline constexpr const char* LanguageCodes[LanguageCount] = {"DEU", "ENG", "FRZ", "SPA", "POR", "RUS", "POL"};

struct TAnamEingabeState {
    std::string Caption = "ZELVARION Anamnese: Fragen beantworten";
    bool RightToLeft = false;

    // Header strip.
    TLabelState Label_Name_geb, Label_aktuell, Label_Kennzeichen;
    Bounded<TLabelState, 1, 28> Thema{};      // Thema_28 shows topic 29

    // Display language.
    TLabelState L_Sprache = LabelWith("DEU");
    bool SprachauswahlVisible = false;
    int SprachauswahlIndex = 0;

    // The item.
    TLabelState L_Frage;
    TPanelState Vorgabe_Einfach, Vorgabe_Mehrfach, Vorgabe_offen, Vorgabe_Zusatz, Vorgabe_Entscheidung;
    Bounded<TChoiceState, 0, 9> Einfach{};
    Bounded<TChoiceState, 0, 9> Mehrfach{};
    TEditState Antwort_offen;
    TLabelState L_Zusatzfrage;
    Bounded<TLabelState, 1, 8> L_Zusatztext{};
    Bounded<TEditState, 1, 8> Zusatz{};
    TChoiceState Entscheidung_0, Entscheidung_1;

    // Fact-check bar.
    TPanelState Fakten_Bewertung = OlivePanel();
    TLabelState L_Faktencheck = LabelWith("Fehlercheck: Erscheint die Antwort plausibel?");
    TChoiceState Fakt_ja = ChoiceWith("ja"), Fakt_nein = ChoiceWith("nein"), Fakt_unsicher = ChoiceWith("weiß nicht");

    TLabelState L_Legende = LabelWith("Legende", false);
    TMarkState Farbampel, Farbampel_0;

    TButtonState OK = ButtonWith("Weiter"), Zurueck = ButtonWith("Zurück"), Abbrechen = ButtonWith("Abbrechen"),
                 B_Hilfe = ButtonWith("Hilfe");

    // Set by the end of the interview and by "Abbrechen": the form closes.
    bool CloseRequested = false;
};

// The state of the one interview form of the run.
inline TAnamEingabeState& Anam_EingabeModel()
{
    static TAnamEingabeState model;
    return model;
}

// The supplement block of the shown item is to be visible.
inline bool ExtraFieldsVisibleFlag = false;
// The first of the item's two alternatives was chosen when the item was
// last stored by the client store.
inline bool FirstChoiceFlag = false;

// Puts the form state back to the state of the freshly created form.
void ResetInterviewFormState();
