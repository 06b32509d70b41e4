// Cell colours of the evaluation grids: the palette, the colour scales that
// turn one value into a colour, the dispatchers that choose a scale for the
// checked view and options, the painting rules of the three grids and their
// colour bars.
#pragma once

#include <cstdint>
#include <string>

#include "evaluation/evaluation_model.h"

// The palette: seven steps from worst to best (fuchsia .. teal), white for
// a missing value and the few colours of labels and fonts.
enum class TCellColour : std::uint8_t {
    Fuchsia, Red, Orange, Silver, Yellow, Olive, Teal,
    White, Black, Grey, Maroon, LightGreen, MediumGrey,
};

struct TPaletteEntry {
    TCellColour Colour;
    const char* Name;
    std::uint8_t Red, Green, Blue;
    std::int32_t Bgr;  // the same bytes in blue-green-red order (red is 0000FF)
};

inline constexpr std::int32_t BgrOf(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return (std::int32_t{b} << 16) | (std::int32_t{g} << 8) | std::int32_t{r};
}

inline constexpr TPaletteEntry CellPalette[] = {
    {TCellColour::Fuchsia, "fuchsia", 0xFF, 0x00, 0xFF, BgrOf(0xFF, 0x00, 0xFF)},
    {TCellColour::Red, "red", 0xFF, 0x00, 0x00, BgrOf(0xFF, 0x00, 0x00)},
    {TCellColour::Orange, "orange", 0xFF, 0x80, 0x40, BgrOf(0xFF, 0x80, 0x40)},
    {TCellColour::Silver, "silver", 0xC0, 0xC0, 0xC0, BgrOf(0xC0, 0xC0, 0xC0)},
    {TCellColour::Yellow, "yellow", 0xD8, 0xD3, 0x27, BgrOf(0xD8, 0xD3, 0x27)},
    {TCellColour::Olive, "olive", 0x80, 0x80, 0x00, BgrOf(0x80, 0x80, 0x00)},
    {TCellColour::Teal, "teal", 0x00, 0x80, 0x80, BgrOf(0x00, 0x80, 0x80)},
    {TCellColour::White, "white", 0xFF, 0xFF, 0xFF, BgrOf(0xFF, 0xFF, 0xFF)},
    {TCellColour::Black, "black", 0x00, 0x00, 0x00, BgrOf(0x00, 0x00, 0x00)},
    {TCellColour::Grey, "grey", 0x80, 0x80, 0x80, BgrOf(0x80, 0x80, 0x80)},
    {TCellColour::Maroon, "maroon", 0x80, 0x00, 0x00, BgrOf(0x80, 0x00, 0x00)},
    {TCellColour::LightGreen, "light green", 0xC0, 0xDC, 0xC0, BgrOf(0xC0, 0xDC, 0xC0)},
    {TCellColour::MediumGrey, "medium grey", 0xA0, 0xA0, 0xA4, BgrOf(0xA0, 0xA0, 0xA4)},
};

constexpr const TPaletteEntry& PaletteEntry(TCellColour c) { return CellPalette[static_cast<int>(c)]; }
constexpr std::int32_t Bgr(TCellColour c) { return PaletteEntry(c).Bgr; }
const char* ColourName(TCellColour c);

// The colour scales; each gives white for the missing value.
TCellColour RdqColour(Single v);
TCellColour DifferenceColour(Single v);
TCellColour TValueColourHighBad(Single v);
TCellColour TValueFontColourHighBad(Single v);  // black in place of silver
TCellColour TValueColourHighGood(Single v);
TCellColour DoubledTColourHighBad(Single v);    // a T-value times 2
TCellColour DoubledTColourHighGood(Single v);

// The dispatchers, by the checked views and options.
TCellColour AnamnesisCellColour(const TEvalOptions& o, Single v);
TCellColour PrognosisCellColour(const TEvalOptions& o, Single v);
// Column 0 is the test's or scale's own value, c >= 1 the c-th detail
// column; s is the grid row (in the single-test modes the scale).  In DIM
// mode with T-values it clears the difference display flag.
TCellColour TestsCellColour(const TEvalOptions& o, Byte& differenceDisplayFlag, std::int32_t t,
                            std::int32_t c, std::int32_t s, Single v);
TCellColour TestsDetailFontColour(const TEvalOptions& o, Single v);

// A test is bipolar when its dimension values run both ways; a scale is a
// resource scale when it has at least as many resource items as deficit
// items.  Tests and scales outside the catalogue are neither bipolar nor
// deficit scales.
bool TestIsBipolar(std::int32_t t);
bool IsResourceScale(std::int32_t t, std::int32_t s);

// The value of a cell as the painting rules and bars read it: empty is
// missing, anything else goes through ParseFloatOrMissing.
double CellValue(const std::string& text);

struct TCellPaint {
    TCellColour Font = TCellColour::Black;
    TCellColour Background = TCellColour::White;
};

// The painting rules of the three grids: font and background of one cell.
// They read the window's state and change nothing.
TCellPaint Tabelle_TestsPrepareCanvas(const TEvaluationWindow& w, const TEvalOptions& o, int col, int row);
TCellPaint Tabelle_AnamPrepareCanvas(const TEvaluationWindow& w, const TEvalOptions& o, int col, int row);
TCellPaint Tabelle_PrognosePrepareCanvas(const TEvaluationWindow& w, const TEvalOptions& o, int col, int row);

// The colour bar of grid row k from the value in column 1 of that row; a
// row without a bar of its own is left alone.
void ShowTestRowBar(TEvaluationWindow& w, const TEvalOptions& o, int row, std::int32_t test, std::int32_t scale);
void ShowAnamnesisRowBar(TEvaluationWindow& w, const TEvalOptions& o, int row);
void ShowPrognosisRowBar(TEvaluationWindow& w, const TEvalOptions& o, int row);
void HideTestRowBars(TEvaluationWindow& w);
void HideAnamnesisRowBars(TEvaluationWindow& w);
void HidePrognosisRowBars(TEvaluationWindow& w);
