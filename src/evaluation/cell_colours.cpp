/*
 * Turns the numbers in the evaluation grids into palette colours, and those into cell fonts,
 * backgrounds and coloured row bars. A value travels from the cell text through CellValue or
 * BarValue, is doubled where the chosen limits are doubled ones, and then reaches a dispatcher
 * that picks a band scale or a list of step rules from the options. The caller does the doubling,
 * so a change to a dispatcher's scale must be matched in both the painting rule and the bar
 * function. The painting rules only read the window, while ShowTestRowBar hands over the window's
 * own difference flag, which the DIM mode may clear.
 */
#include "evaluation/cell_colours.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/helpers.h"

namespace {

using C = TCellColour;

// The missing value is an ordinary number to the comparisons below, so it has to be caught before
// or after them; otherwise it would land in a band like any large value.
bool Missing(Single v) { return IsMissing(v); }

// A band scale of five or seven steps: the limits from low to high and
// whether each limit belongs to the band below it (<=) or above it (<).
struct TBandScale {
    // Limits must ascend, because Classify stops at the first limit that v does not pass. A scale
    // with Count limits needs Count + 1 bands; the four-limit scales leave the tails of the arrays
    // unused.
    int Count;            // number of limits
    float Limits[6];
    bool UpperInclusive[6]; // true: v <= limit stays in the lower band
    C Bands[7];
};

// Counts how many limits v has passed, and that count is the index of the band. On kRdq, 85 passes
// 55 but not the inclusive 85, giving band 1, red; 135 passes the exclusive 135 as well, giving
// band 4, yellow.
C Classify(const TBandScale& scale, Single v)
{
    if (Missing(v)) return C::White;
    int band = 0;
    while (band < scale.Count &&
           (scale.UpperInclusive[band] ? v > scale.Limits[band] : v >= scale.Limits[band]))
        ++band;
    return scale.Bands[band];
}

// The flags switch from inclusive to exclusive around the silver middle, so a limit value always
// takes the colour further from the centre: 105 is still orange and 135 is already yellow.
constexpr TBandScale kRdq{6, {55, 85, 105, 135, 155, 185}, {true, true, true, false, false, false},
                          {C::Fuchsia, C::Red, C::Orange, C::Silver, C::Yellow, C::Olive, C::Teal}};
// The neutral band is not symmetric: silver covers values above -5 and below 10, so a small fall
// is coloured sooner than a small rise.
constexpr TBandScale kDifference{6, {-25, -15, -5, 10, 20, 50}, {true, true, true, false, false, false},
                                 {C::Fuchsia, C::Red, C::Orange, C::Silver, C::Yellow, C::Olive, C::Teal}};
constexpr TBandScale kTHighBad{4, {30, 40, 60, 70}, {true, true, false, false},
                               {C::Teal, C::Olive, C::Silver, C::Red, C::Fuchsia}};
// Differs from kTHighBad only in the middle band, which is black so that an unremarkable value
// gets a normal font colour.
constexpr TBandScale kTFontHighBad{4, {30, 40, 60, 70}, {true, true, false, false},
                                   {C::Teal, C::Olive, C::Black, C::Red, C::Fuchsia}};
constexpr TBandScale kTHighGood{4, {30, 40, 60, 70}, {true, true, false, false},
                                {C::Fuchsia, C::Red, C::Silver, C::Olive, C::Teal}};
// The limits of kTHighBad times 2, for values the caller has already doubled: a T-value of 65
// arrives as 130 and is red, just as 65 is on kTHighBad. An undoubled value would come out too
// low.
constexpr TBandScale kDoubledHighBad{4, {60, 80, 120, 140}, {true, true, false, false},
                                     {C::Teal, C::Olive, C::Silver, C::Red, C::Fuchsia}};
constexpr TBandScale kDoubledHighGood{4, {60, 80, 120, 140}, {true, true, false, false},
                                      {C::Fuchsia, C::Red, C::Silver, C::Olive, C::Teal}};

// The four-step rules of the test modes, applied in order, the later
// winning: "<= a x, <= b y, >= c z, >= d w".
struct TStepRule {
    enum Op : std::uint8_t { Le, Lt, Ge, Gt } op;
    float limit;
    C colour;
};

// If no rule holds, colour keeps what the caller put in, so callers start from their neutral
// colour. Within one direction the milder rule must stand before the stronger: -20 meets both "<=
// -5 red" and "<= -15 fuchsia" and ends as fuchsia, but would end red in the reverse order. The
// missing value is not filtered here.
void ApplySteps(C& colour, Single v, std::initializer_list<TStepRule> rules)
{
    for (const TStepRule& r : rules) {
        const bool holds = r.op == TStepRule::Le ? v <= r.limit
                         : r.op == TStepRule::Lt ? v < r.limit
                         : r.op == TStepRule::Ge ? v >= r.limit
                                                 : v > r.limit;
        if (holds) colour = r.colour;
    }
}

constexpr auto Le = TStepRule::Le;
constexpr auto Lt = TStepRule::Lt;
constexpr auto Ge = TStepRule::Ge;
constexpr auto Gt = TStepRule::Gt;

// Differences of a resource scale (and of a bipolar test) and of a deficit
// scale in the DIM and Tab views.
void ResourceDifferenceSteps(C& colour, Single v)
{
    // Values above -5 and below 10 meet no rule and leave the colour alone.
    ApplySteps(colour, v, {{Le, -5, C::Red}, {Le, -15, C::Fuchsia}, {Ge, 10, C::Olive}, {Ge, 40, C::Teal}});
}
void DeficitDifferenceSteps(C& colour, Single v)
{
    // The resource rules with signs and colours mirrored: a difference of 12 is red here and olive
    // on a resource scale.
    ApplySteps(colour, v, {{Le, -10, C::Olive}, {Le, -40, C::Teal}, {Ge, 5, C::Red}, {Ge, 15, C::Fuchsia}});
}

} // namespace

// The name is a string literal of the palette, so the pointer stays valid and needs no release.
const char* ColourName(TCellColour c) { return PaletteEntry(c).Name; }

TCellColour RdqColour(Single v) { return Classify(kRdq, v); }
TCellColour DifferenceColour(Single v) { return Classify(kDifference, v); }
TCellColour TValueColourHighBad(Single v) { return Classify(kTHighBad, v); }
TCellColour TValueFontColourHighBad(Single v) { return Classify(kTFontHighBad, v); }
TCellColour TValueColourHighGood(Single v) { return Classify(kTHighGood, v); }
TCellColour DoubledTColourHighBad(Single v) { return Classify(kDoubledHighBad, v); }
TCellColour DoubledTColourHighGood(Single v) { return Classify(kDoubledHighGood, v); }

bool TestIsBipolar(std::int32_t t)
{
    // The range test has to come first, since it guards the array access; a number out of range
    // simply gives false.
    return TPerTestByte::InRange(t) && TestNegateDeficitFlags[t] != 0;
}

bool IsResourceScale(std::int32_t t, std::int32_t s)
{
    // A sum of 0, with as many positive as negative signs, counts as a resource scale.
    return SumScaleItemSigns(t, s) >= 0;
}

// The assignments run in order of precedence: T-values override differences, and differences
// override the plain view. The RDQ views need T-values already doubled, whereas MSI and SPO
// compare them undoubled.
TCellColour AnamnesisCellColour(const TEvalOptions& o, Single v)
{
    if (Missing(v)) return C::White;
    C colour = C::Silver;
    if (o.AnamRdqView()) {
        colour = RdqColour(v);
        if (o.AnyDifference()) colour = DifferenceColour(v);
        if (o.TValues) colour = DoubledTColourHighGood(v);
    } else if (o.Anam == TAnamView::MSI || o.Anam == TAnamView::SPO) {
        // A value of 0 meets neither test and stays silver.
        if (v < 0) colour = C::Red;
        if (v > 0) colour = C::Olive;
        if (o.TValues) colour = TValueColourHighBad(v);
    }
    return colour;
}

TCellColour PrognosisCellColour(const TEvalOptions& o, Single v)
{
    // Stands before the test for missing, so without a prognosis view even a missing value gives
    // silver and not white.
    if (o.Prognosis == TPrognosisView::None) return C::Silver;
    if (Missing(v)) return C::White;
    C colour = C::Silver;
    if (o.AnyDifference()) {
        // Read outwards from 0: 0 itself and -0.5 are yellow, 0.5 is orange, 1 is red. The block
        // for falling values comes first, but no value can match both blocks.
        ApplySteps(colour, v, {{Le, 0, C::Yellow}, {Le, -1, C::Olive}, {Le, -3, C::Teal},
                               {Gt, 0, C::Orange}, {Ge, 1, C::Red}, {Ge, 3, C::Fuchsia}});
    } else {
        // Values between classes take the colour of the class below, so 2.5 is yellow like 2. A
        // negative value matches nothing and stays silver.
        ApplySteps(colour, v, {{Ge, 0, C::Teal}, {Ge, 1, C::Olive}, {Ge, 2, C::Yellow},
                               {Ge, 3, C::Orange}, {Ge, 4, C::Red}, {Ge, 5, C::Fuchsia}});
    }
    if (o.TValues) colour = DoubledTColourHighBad(v);
    return colour;
}

// Picks the rules by mode, then by the kind of test or scale, then by the options, with T-values
// assigned last where they apply. The flag is an in-out argument: DIM reads and may clear it, Tab
// only reads it, the other modes ignore it. Missing values are handled at the very end, so the
// flag is cleared for them too.
TCellColour TestsCellColour(const TEvalOptions& o, Byte& flag, std::int32_t t, std::int32_t c,
                            std::int32_t s, Single v)
{
    C colour = C::Silver;
    const bool bipolar = TestIsBipolar(t);
    const bool diff = o.AnyDifference();
    switch (o.Tests) {
    case TTestsMode::RDQ:
        colour = RdqColour(v);
        if (diff) colour = DifferenceColour(v);
        if (o.TValues) colour = DoubledTColourHighGood(v);
        break;
    case TTestsMode::DEA:
        ApplySteps(colour, v, {{Ge, 80, C::Red}, {Ge, 100, C::Fuchsia}, {Le, 40, C::Olive}, {Le, 20, C::Teal}});
        if (diff) {
            // The absolute limits above have already run on the same number. Without this reset a
            // difference of 5, which meets no difference rule, would keep the teal it got from "<=
            // 20".
            colour = C::Silver;
            ApplySteps(colour, v, {{Ge, 10, C::Red}, {Ge, 40, C::Fuchsia}, {Le, -10, C::Olive}, {Le, -40, C::Teal}});
        }
        if (o.TValues) colour = DoubledTColourHighBad(v);
        break;
    case TTestsMode::DIM: {
        const bool resource = IsResourceScale(t, s);
        // Clears the caller's flag as well as choosing the colour, so code after the call sees a
        // flag of 0.
        auto withTValues = [&] {
            flag = 0;
            colour = resource || bipolar ? DoubledTColourHighGood(v) : DoubledTColourHighBad(v);
        };
        if (!bipolar && flag == 0) colour = resource ? DoubledTColourHighGood(v) : DoubledTColourHighBad(v);
        // A bipolar value is compared with the undoubled limits, which is why callers leave it
        // undoubled in this mode.
        if (bipolar && flag == 0) colour = TValueColourHighGood(v);
        if (o.TValues) withTValues();
        // With T-values the call above has already cleared the flag, so the difference steps are
        // skipped and the second call puts back the colour that the reset to silver removed.
        // Without T-values and with a flag of 0, a difference stays silver.
        if (diff) {
            colour = C::Silver;
            if (flag != 0) {
                if (bipolar || resource) ResourceDifferenceSteps(colour, v);
                else DeficitDifferenceSteps(colour, v);
            }
            if (o.TValues) withTValues();
        }
        break;
    }
    case TTestsMode::Tab: {
        const bool resource = IsResourceScale(t, s);
        // Makes a raw detail score a percentage of 3 points per item: 7.5 with 5 items is 750 / 15
        // = 50. The item count is checked to avoid a division by zero, and the missing value is
        // left out because, once scaled, the final test would no longer recognise it.
        if (c >= 1 && !o.TValues && TPerTestInt::InRange(t) && TestItemCounts[t] != 0 && !Missing(v))
            v = static_cast<Single>(static_cast<double>(v) * 100.0 / (3.0 * TestItemCounts[t]));
        if (!diff && c == 0) {
            // With a flag other than 0 and no T-values, the own value stays silver.
            if (!bipolar && flag == 0) {
                if (resource)
                    ApplySteps(colour, v, {{Le, 80, C::Red}, {Le, 45, C::Fuchsia}, {Ge, 115, C::Olive}, {Ge, 150, C::Teal}});
                else
                    ApplySteps(colour, v, {{Le, 60, C::Olive}, {Le, 40, C::Teal}, {Ge, 90, C::Red}, {Ge, 110, C::Fuchsia}});
            }
            if (bipolar && flag == 0) colour = TValueColourHighGood(v);
            if (o.TValues) colour = resource || bipolar ? DoubledTColourHighGood(v) : DoubledTColourHighBad(v);
        } else if (!diff) {
            // Detail columns use percent limits here, and their T-values are undoubled, unlike
            // those of column 0, so the 30/40/60/70 scales apply.
            if (bipolar) {
                ApplySteps(colour, v, {{Le, 15, C::Red}, {Le, 5, C::Fuchsia}, {Ge, 25, C::Olive}, {Ge, 50, C::Teal}});
                if (o.TValues) colour = TValueColourHighGood(v);
            } else if (resource) {
                ApplySteps(colour, v, {{Le, 25, C::Red}, {Le, 15, C::Fuchsia}, {Ge, 50, C::Olive}, {Ge, 75, C::Teal}});
                if (o.TValues) colour = TValueColourHighGood(v);
            } else {
                ApplySteps(colour, v, {{Le, 25, C::Olive}, {Le, 15, C::Teal}, {Ge, 50, C::Red}, {Ge, 75, C::Fuchsia}});
                if (o.TValues) colour = TValueColourHighBad(v);
            }
        } else if (c == 0) {
            // The flag gates the difference steps for column 0 only; the detail columns below are
            // coloured whatever it holds.
            if (flag != 0) {
                if (bipolar || resource) ResourceDifferenceSteps(colour, v);
                else DeficitDifferenceSteps(colour, v);
            }
            if (o.TValues) colour = resource || bipolar ? DoubledTColourHighGood(v) : DoubledTColourHighBad(v);
        } else if (bipolar || resource) {
            ResourceDifferenceSteps(colour, v);
            if (o.TValues) colour = TValueColourHighGood(v);
        } else {
            // Strict comparisons here, unlike the scale's own value.
            ApplySteps(colour, v, {{Lt, -10, C::Olive}, {Lt, -40, C::Teal}, {Gt, 5, C::Red}, {Gt, 15, C::Fuchsia}});
            if (o.TValues) colour = TValueColourHighBad(v);
        }
        break;
    }
    case TTestsMode::SSV:
    case TTestsMode::SGB:
    case TTestsMode::BDE:
        if (IsResourceScale(t, s)) {
            // Teal includes its limit while fuchsia needs more than it: on a resource scale 2 is
            // teal but -2 still red, and on a deficit scale -2 is teal but 2 still red.
            ApplySteps(colour, v, {{Lt, 0, C::Red}, {Lt, -2, C::Fuchsia}, {Gt, 0, C::Olive}, {Ge, 2, C::Teal}});
            if (o.TValues && o.Tests == TTestsMode::SSV) colour = TValueColourHighGood(v);
        } else {
            ApplySteps(colour, v, {{Lt, 0, C::Olive}, {Le, -2, C::Teal}, {Gt, 0, C::Red}, {Gt, 2, C::Fuchsia}});
            if (o.TValues) colour = TValueColourHighBad(v);
        }
        break;
    case TTestsMode::KOM:
        if (!o.TValues) {
            // Row and column both name a scale here. Red needs two deficit scales; one resource
            // scale in the pair is enough for olive. Zero and below give fuchsia, and with
            // T-values the cell stays silver.
            if (v > 0) colour = !IsResourceScale(t, s) && !IsResourceScale(t, c) ? C::Red : C::Olive;
            else colour = C::Fuchsia;
        }
        break;
    case TTestsMode::None:
        break;
    }
    // Overrides whatever the comparisons made of the missing number, in every mode including None.
    return Missing(v) ? C::White : colour;
}

TCellColour TestsDetailFontColour(const TEvalOptions& o, Single v)
{
    // Black and not white, unlike the other dispatchers, because this colour is used as a font on
    // a white background.
    if (Missing(v)) return C::Black;
    C colour = C::Black;
    if (o.Tests != TTestsMode::SSV && o.Tests != TTestsMode::SGB)
        ApplySteps(colour, v, {{Ge, 40, C::Red}, {Ge, 50, C::Fuchsia}, {Le, 20, C::Olive}, {Le, 10, C::Teal}});
    else
        ApplySteps(colour, v, {{Gt, 0, C::Red}, {Gt, 1, C::Fuchsia}, {Lt, 0, C::Olive}, {Lt, -1, C::Teal}});
    if (o.AnyDifference())
        ApplySteps(colour, v, {{Ge, 5, C::Red}, {Ge, 20, C::Fuchsia}, {Le, -5, C::Olive}, {Le, -20, C::Teal}});
    if (o.TValues) colour = TValueFontColourHighBad(v);
    return colour;
}

double CellValue(const std::string& text)
{
    if (text.empty()) return MissingValueD;
    return ParseFloatOrMissing(text);
}

namespace {

// Used for fonts on white cells, where the darker grey reads better than silver.
C GreyForSilver(C c) { return c == C::Silver ? C::Grey : c; }

Single AsSingle(double v) { return static_cast<Single>(v); }

} // namespace

// Starts from black on white and lets later rules overwrite earlier ones, so the order of the
// blocks is the order of precedence. In the columns holding values, the row number serves as the
// scale number.
TCellPaint Tabelle_TestsPrepareCanvas(const TEvaluationWindow& w, const TEvalOptions& o, int col, int row)
{
    const std::int32_t t = w.SelectedEvaluationTest;
    const TGridModel& grid = w.Tabelle_Tests;
    const bool single = o.SingleTestMode();
    Byte flag = w.DifferenceDisplayFlag;  // painting leaves the window's flag alone
    TCellPaint p;
    if (single && col == 0 && row == 0) p.Font = C::Maroon;
    if (t >= 1 && t <= 3 && single && col == 0 && row >= 1 && row <= 8) p.Background = C::LightGreen;
    // The KOM mode is left out because column 1 is already part of its scale-by-scale matrix.
    if (o.Tests != TTestsMode::KOM && col == 1 && row >= 1) {
        double v = CellValue(grid.Cell(col, row));
        // The missing value must reach the dispatcher unchanged; doubled, it would be coloured as
        // a real one.
        if (!IsMissing(v)) {
            const bool plainDim = (o.Tests == TTestsMode::DIM || o.Tests == TTestsMode::Tab) && !TestIsBipolar(t) &&
                                  w.DifferenceDisplayFlag == 0;
            // Brings the cell onto the limits the dispatcher uses: a DEA value of 45 becomes 90
            // and is red from 80 on. T-values in SSV are left alone, since they are compared with
            // undoubled limits.
            if (o.TValues ? o.Tests != TTestsMode::SSV : (o.Tests == TTestsMode::DEA || plainDim)) v *= 2;
        }
        p.Font = GreyForSilver(TestsCellColour(o, flag, t, 0, row, AsSingle(v)));
        p.Background = C::White;
    }
    // Detail columns start at 1 in KOM and at 3 elsewhere, where col - 2 makes column 3 detail 1.
    const int first = o.Tests == TTestsMode::KOM ? 0 : 2;
    if (col > first && row >= 1) {
        double v = CellValue(grid.Cell(col, row));
        if (!IsMissing(v) && !o.TValues && o.Tests == TTestsMode::Tab && TestIsBipolar(t)) v *= 2;
        p.Background = o.Tests == TTestsMode::KOM ? TestsCellColour(o, flag, t, col, row, AsSingle(v))
                                                  : TestsCellColour(o, flag, t, col - 2, row, AsSingle(v));
        // A missing value yields a white background, so with the white font its cell looks empty.
        p.Font = C::White;
    }
    // Rows below the n scale rows are no scales, so this block replaces the colours worked out
    // above. With n = 10 and test 1, last is 18: rows 11 to 17 turn silver and rows 18 to 25 form
    // the block of eight detail rows.
    if (TPerTestInt::InRange(t)) {
        const int n = TestScaleCounts[t];
        const int last = (t == 1 || t == 5) ? n + 8 : n + 6;
        if (row >= n + 1 && row <= last - 1) {
            p.Font = C::Black;
            p.Background = C::Silver;
        }
        if (TestStandardScoringFlags[t] != 0 && row >= last && row <= last + 7) {
            p.Font = C::Black;
            p.Background = C::White;
            if (col == 0) p.Background = (t <= 3 || t == 15) ? C::LightGreen : C::MediumGrey;
            if (col == 1) p.Font = TestsDetailFontColour(o, AsSingle(CellValue(grid.Cell(col, row))));
        }
    }
    // Placed last so that it also wins over the row blocks and the white KOM font.
    if (o.TValues && col == 2 && row >= 1) p.Font = C::Grey;
    return p;
}

TCellPaint Tabelle_AnamPrepareCanvas(const TEvaluationWindow& w, const TEvalOptions& o, int col, int row)
{
    const TGridModel& grid = w.Tabelle_Anam;
    TCellPaint p;
    if (row <= w.AnamnesisRowCount && o.AnamRdqView()) {
        if (col == 1 && row >= 1) {
            double v = CellValue(grid.Cell(col, row));
            // AnamnesisCellColour uses the doubled T limits in the RDQ views; the MSI branch
            // further down therefore passes its T-values undoubled.
            if (!IsMissing(v) && o.TValues) v *= 2;
            p.Font = GreyForSilver(AnamnesisCellColour(o, AsSingle(v)));
            p.Background = C::White;
        }
        if (o.Anam == TAnamView::AnamSB || o.Anam == TAnamView::AnamFB) {
            // One or two leading rows turn silver, replacing the white background and value colour
            // that column 1 has just received.
            const int summaryRows = w.AnamnesisSummaryPairFlag != 0 ? 2 : 1;
            if (row >= 1 && row <= summaryRows) {
                p.Background = C::Silver;
                if (col == 1) p.Font = C::Black;
            }
        }
        if (row >= 1 && col == (o.TValues ? 2 : 3)) p.Font = C::Grey;
    }
    if (o.Anam == TAnamView::MSI && row >= 1) {
        if (!o.TValues && col == 2) {
            const std::string& text = grid.Cell(col, row);
            if (text == "R" || text == "D") {
                // The letters become a sign for the MSI rule: "R" passes 1 and gives olive, "D"
                // passes -1 and gives red. Other texts keep the default paint.
                p.Font = AnamnesisCellColour(o, text == "R" ? 1.0f : -1.0f);
                p.Background = C::White;
            }
        } else if (o.TValues && col == 1) {
            const double v = CellValue(grid.Cell(col, row));
            if (!IsMissing(v)) {
                p.Font = GreyForSilver(AnamnesisCellColour(o, AsSingle(v)));
                p.Background = C::White;
            }
        } else if (o.TValues && col == 2) {
            p.Font = C::Grey;
        }
    }
    if (o.Anam == TAnamView::SPO && !o.TValues && col >= 1 && row >= 1 && grid.Cell(col, row) == "x")
        p.Font = C::Red;
    if (o.Anam == TAnamView::AnamSB && row > w.AnamnesisRowCount) {
        p.Font = C::Black;
        p.Background = C::Silver;
    }
    // Recognised by its label and not by position alone, because the last counted row need not be
    // the summary. Only the background changes.
    if (o.Anam == TAnamView::MSI && row == w.AnamnesisRowCount && grid.Cell(0, row) == MsiSummaryRowLabel())
        p.Background = C::Silver;
    return p;
}

TCellPaint Tabelle_PrognosePrepareCanvas(const TEvaluationWindow& w, const TEvalOptions& o, int col, int row)
{
    const TGridModel& grid = w.Tabelle_Prognose;
    TCellPaint p;
    if (row > w.PrognosisRowCount || o.Prognosis == TPrognosisView::None) return p;
    if (col == 1 && row >= 1) {
        double v = CellValue(grid.Cell(col, row));
        if (!IsMissing(v) && o.TValues) v *= 2;
        p.Font = GreyForSilver(PrognosisCellColour(o, AsSingle(v)));
        p.Background = C::White;
    }
    if (!o.TValues && col == 4 && row >= 1) {
        p.Background = C::White;
        const std::int32_t n = ParseIntOrMissing(grid.Cell(col, row));
        // An entry of 60 is grey in the plain FB view, where 50 is enough, and red where 80 is
        // required.
        const std::int32_t limit = (o.Prognosis == TPrognosisView::FB && !o.Diff && !o.DiffLast) ? 50 : 80;
        p.Font = n >= limit ? C::Grey : C::Red;
    }
    if (o.TValues && col == 3 && row >= 1) p.Font = C::Grey;
    return p;
}

namespace {

// Two left edges in pixels: base for bars that only grow to the right, shiftedBase as the zero
// line for bars that grow both ways.
struct TBarPlace {
    double base, shiftedBase;
};

// Steps 6 to 9 of showing a bar: limits, rounding and placing.
void PlaceBar(TBarModel& bar, double v, double lo, double hi, bool shift, TBarPlace place)
{
    // Needs lo <= hi, as std::clamp is undefined otherwise.
    v = std::clamp(v, lo, hi);
    // The second clamp matters when the limits are open: without it a huge value could exceed the
    // range of int, and the casts below would be undefined.
    v = std::nearbyint(std::clamp(v, -1e6, 1e6));  // no value beyond a screen's width
    double left = place.base;
    if (shift) {
        left = place.shiftedBase;
        // A negative value grows leftwards from the zero line: -30 at 300 gives left 270 and width
        // 30. Without shift it has nowhere to go and gets width 0.
        if (v < 0) {
            v = -v;
            left = std::trunc(place.shiftedBase - v);
        }
    }
    bar.Left = static_cast<int>(left);
    bar.Width = v < 0 ? 0 : static_cast<int>(v);
}

constexpr double kNoLimit = 1e300;

// The limits of step 6 outside the DIM mode of the tests grid.
void StandardLimits(const TEvalOptions& o, double& lo, double& hi)
{
    // Three outcomes: 0 to 210 without differences, -105 to 105 for plain differences, and an open
    // lower end up to 210 for differences shown as T-values.
    hi = 210;
    lo = -kNoLimit;
    if (o.AnyDifference() && !o.TValues) lo = -105, hi = std::min(hi, 105.0);
    if (!o.AnyDifference()) lo = 0;
}

double BarValue(const TGridModel& grid, int row)
{
    const std::string& text = grid.Cell(1, row);
    // Unlike CellValue, an empty cell counts as 0 and not as missing, so its row gets a bar of
    // width 0.
    return text.empty() ? 0.0 : ParseFloatOrMissing(text);
}

} // namespace

void ShowTestRowBar(TEvaluationWindow& w, const TEvalOptions& o, int row, std::int32_t t, std::int32_t s)
{
    if (!std::remove_cvref_t<decltype(w.CB_Test)>::InRange(row)) return;
    const bool dim = o.Tests == TTestsMode::DIM;
    const bool bipolar = TestIsBipolar(t);
    double v = BarValue(w.Tabelle_Tests, row);
    if (!IsMissing(v) &&
        (o.TValues || o.Tests == TTestsMode::DEA || (dim && !bipolar && w.DifferenceDisplayFlag == 0)))
        v *= 2;
    // Passes the window's own flag, so DIM with T-values clears it for good. The limits and the
    // shift below read it afterwards and must stay after this call.
    const TCellColour colour = TestsCellColour(o, w.DifferenceDisplayFlag, t, 0, s, AsSingle(v));
    TBarModel& bar = w.CB_Test[row];
    bar.Visible = true;
    bar.Color = Bgr(colour);
    double lo = 0, hi = 210;
    // In DIM the limits follow the kind of value: differences and plain bipolar values run both
    // ways, doubled values only upwards, and bipolar T-values are left open.
    if (!dim) {
        StandardLimits(o, lo, hi);
    } else if (o.AnyDifference() || w.DifferenceDisplayFlag != 0) {
        if (o.TValues) lo = 0, hi = 210;
        else lo = -105, hi = 105;
    } else if (!bipolar) {
        lo = 0, hi = 210;
    } else if (!o.TValues) {
        lo = -105, hi = 105;
    } else {
        lo = -kNoLimit, hi = kNoLimit;
    }
    // A bipolar DIM value can be negative even when the flag is 0, so it needs the zero line in
    // any case.
    const bool shift = w.DifferenceDisplayFlag != 0 || (dim && bipolar && !o.TValues);
    PlaceBar(bar, v, lo, hi, shift, {200, 300});
}

void ShowAnamnesisRowBar(TEvaluationWindow& w, const TEvalOptions& o, int row)
{
    if (!std::remove_cvref_t<decltype(w.CB_Anam)>::InRange(row)) return;
    double v = BarValue(w.Tabelle_Anam, row);
    if (!IsMissing(v) && o.TValues) v *= 2;
    TBarModel& bar = w.CB_Anam[row];
    bar.Visible = true;
    // The colour comes from the value before the limits are applied, so 250 is coloured as 250
    // although its bar stops at 210.
    bar.Color = Bgr(AnamnesisCellColour(o, AsSingle(v)));
    double lo, hi;
    StandardLimits(o, lo, hi);
    PlaceBar(bar, v, lo, hi, w.DifferenceDisplayFlag != 0, {648, 748});
}

void ShowPrognosisRowBar(TEvaluationWindow& w, const TEvalOptions& o, int row)
{
    if (!std::remove_cvref_t<decltype(w.CB_Prognose)>::InRange(row)) return;
    double v = BarValue(w.Tabelle_Prognose, row);
    if (!IsMissing(v) && o.TValues) v *= 2;
    TBarModel& bar = w.CB_Prognose[row];
    // Must come before the conversion to pixels: class 3 is orange, but its width of 85 would be
    // read as a class above 5 and give fuchsia.
    const TCellColour colour = PrognosisCellColour(o, AsSingle(v));
    // A risk class 0..5 becomes 10..135 pixels, a class difference d 25 d.
    if (!o.TValues && !IsMissing(v)) v = o.AnyDifference() ? 25 * v : 25 * v + 10;
    bar.Visible = true;
    bar.Color = Bgr(colour);
    double lo, hi;
    StandardLimits(o, lo, hi);
    PlaceBar(bar, v, lo, hi, w.DifferenceDisplayFlag != 0, {1100, 1200});
}

namespace {
template <class Bars>
void HideAll(Bars& bars)
{
    // High is inclusive. Only Visible changes, so place, width and colour last until the row is
    // shown again.
    for (long k = Bars::Low; k <= Bars::High; ++k) bars[k].Visible = false;
}
} // namespace

void HideTestRowBars(TEvaluationWindow& w) { HideAll(w.CB_Test); }
void HideAnamnesisRowBars(TEvaluationWindow& w) { HideAll(w.CB_Anam); }
void HidePrognosisRowBars(TEvaluationWindow& w) { HideAll(w.CB_Prognose); }
