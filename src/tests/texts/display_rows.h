// The display-language tables of the tests as data: each language is a list
// of rows naming a slot of the test catalogue and its text, applied in order
// by one routine, so that a variant row written after its default row wins.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace zv::displaytexts {

enum class Slot : std::uint8_t {
    SituationText,    // TestSituationTexts[test][sub]
    SituationLabel,   // TestSituationLabels[test][sub]
    SituationLetter,  // TestSituationLetters[test][sub]
    ScaleName,        // TestScaleNames[test][sub]
    ScalePole,        // TestScalePoles[test][sub]
    ScaleShortName,   // TestScaleShortNames[test][sub]
    ScaleCode,        // TestScaleCodes[test][sub]
    ItemText,         // TestItemTexts[test][sub][item]
    HelpEntry,        // HelpTable[4][sub]: heading in text, body in body
    // Copies into test `test` from test `sub`, up to the counts of `test`:
    CopyItems,        // item texts and item kinds
    CopyScaleTexts,   // scale names, poles, short names and codes
    CopySituations,   // situation texts
};

// When a row is written; the conditions are those of the open client.
enum class When : std::uint8_t {
    Always,
    NotMale,          // ClientSex is not "m"
    MaleSameSex,      // ClientSex "m" with the orientation answer "homosexuell"
    CriminalityOff,   // the criminality option is off
};

struct Row {
    Slot slot;
    std::int8_t test;
    std::int8_t sub;    // situation, scale or help entry
    std::int8_t item;
    const char* text;
    When when = When::Always;
    const char* body = nullptr;   // help entries only
};

enum class FontSet : std::uint8_t {
    Reset,          // the font ApplyDisplayLanguage left
    Unicode,        // "Arial Unicode MS", sizes kept
    RightToLeft,    // right to left, larger sizes, "Times New Roman"
};

struct Language {
    std::array<const char*, 8> captions;   // Antwort_0..3, Weiter, Abbrechen, Zurueck, Hilfe
    FontSet font;
    std::span<const Row> rows;
};

// The facts of the open client that select variant rows.
struct Conditions {
    bool male = false;
    bool maleSameSex = false;
    bool criminality = true;
};

// Writes the rows whose condition holds, in order, into the test catalogue
// and the help table (after marking the catalogue changed).
void ApplyRows(std::span<const Row> rows, const Conditions& conditions);

// Short names the language tables use in their rows.
namespace rowkeys {
inline constexpr Slot St = Slot::SituationText, Sl = Slot::SituationLabel, Sx = Slot::SituationLetter,
                      Sn = Slot::ScaleName, Sp = Slot::ScalePole, Ss = Slot::ScaleShortName, Sc = Slot::ScaleCode,
                      It = Slot::ItemText;
inline constexpr When F = When::NotMale, H = When::MaleSameSex, C = When::CriminalityOff;
} // namespace rowkeys

// The rows of each language.
std::span<const Row> EnglishRows();
std::span<const Row> FrenchRows();
std::span<const Row> SpanishRows();
std::span<const Row> PortugueseRows();
std::span<const Row> RussianRows();
std::span<const Row> PolishRows();
std::span<const Row> TurkishRows();
std::span<const Row> ArabicRows();
std::span<const Row> PersianRows();
std::span<const Row> VietnameseRows();

} // namespace zv::displaytexts
