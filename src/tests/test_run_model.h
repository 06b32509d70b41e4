// The state of the test presentation form Ttestdarbietung as plain data.
//
// The run (test_run.h) and the text adaptation (test_item_texts.h) read and
// write this model only; the Qt form shows it.  Colours are numbers in
// blue-green-red order.
#pragma once

#include <cstdint>
#include <string>

#include "casedata/model/bounded.h"

inline constexpr std::int32_t RunColorBlack = 0;
inline constexpr std::int32_t RunColorOlive = 0x008080;
inline constexpr std::int32_t RunColorMaroon = 0x000080;

inline constexpr const char* RunFontName = "Zapf Humanist 601";

struct TRunControl {
    std::string Caption;
    bool Visible = true;
    bool Enabled = true;
    bool Underlined = false;
    bool RightToLeft = false;
    std::int32_t FontColor = RunColorBlack;
    std::string FontName;
    std::int32_t FontSize = 0;   // 0: the form's size
};

inline TRunControl RunControlWith(std::string caption)
{
    TRunControl c;
    c.Caption = std::move(caption);
    return c;
}

// The display languages of the tests, by the index of Sprachauswahl.
inline constexpr std::int32_t DisplayLanguageCount = 11;
inline constexpr const char* DisplayLanguageItems[DisplayLanguageCount] = {
    "Deutsch",  "Englisch", "Französisch", "Spanisch",       "Portugiesisch", "Russisch",
    "Polnisch", "Türkisch", "Arabisch",    "Persisch/Farsi", "Vietnamesisch"};
inline constexpr const char* DisplayLanguageCodes[DisplayLanguageCount] = {
    "DEU", "ENG", "FRZ", "SPA", "POR", "RUS", "POL", "TÜR", "ARA", "PER", "VIE"};

struct TTestdarbietungState {
    std::string Caption = "ZELVARION Tests und Checks";
    bool RightToLeft = false;
    bool KeyPreview = false;
    std::int32_t Height = 832;

    // The header panel Panel_Anam.
    TRunControl Label_Name, Label3 = RunControlWith("geb. am: "), Label_geb, Label4 = RunControlWith("Datum:"),
                Label_aktuell, Label5 = RunControlWith("Befragung: "), Label_Kennzeichen, Numm;
    TRunControl L_Sprache_SB = RunControlWith("DEU"), L_Sprache_DEU = RunControlWith("DEU"),
                L_Sprache_EN = RunControlWith("ENG");

    TRunControl Label_Situation, Label_Reaktion;
    Bounded<TRunControl, 0, 3> Antwort{};   // Antwort_0 .. Antwort_3
    bool Panel_ZahlenVisible = true;
    Bounded<TRunControl, 1, 4> Label_Zahl{};   // Label_1 .. Label_4

    TRunControl Zurueck = RunControlWith("Zurück"), Abbrechen = RunControlWith("Abbrechen"),
                Hilfe = RunControlWith("Hilfe"), Weiter = RunControlWith("Weiter");

    bool Sound_on_redVisible = false;
    bool Sound_on_grayVisible = true;

    bool SprachauswahlVisible = false;
    std::int32_t SprachauswahlIndex = -1;   // no item chosen until the user picks one

    // Set when the run closes the form; the form clears it when it is shown.
    bool CloseRequested = false;

    TTestdarbietungState();
};

// The one presentation form of the program; it lives as long as the program,
// so a chosen language stays chosen for later runs.
TTestdarbietungState& TestdarbietungModel();
// Back to the state of a newly created form (tests, and nothing else).
void ResetTestdarbietung();
