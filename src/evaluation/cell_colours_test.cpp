/*
 * Checks the palette, the band scales, the dispatchers and the row bars against fixed
 * expectations. The first two tests call the functions directly; the others use a window from the
 * fixture, tick buttons and boxes by name and pass the resulting options on. Ticks add up within a
 * test, so the table-driven tests reset the window before each case. The number 56789 stands for
 * the missing value throughout.
 */
#include "evaluation/cell_colours.h"

#include <gtest/gtest.h>

#include <functional>

#include "evaluation/evaluation_test_fixture.h"

namespace {

using C = TCellColour;
using zvtest::EvaluationFixture;

// PaletteEntry uses the colour's enum value as an index, so an entry out of order would silently
// give another colour's bytes. The loop pins that order.
TEST(CellPaletteTest, BytesAndBgrNumbersOfEveryColour)
{
    ASSERT_EQ(std::size(CellPalette), 13u);
    for (std::size_t k = 0; k < std::size(CellPalette); ++k) {
        const TPaletteEntry& e = CellPalette[k];
        EXPECT_EQ(static_cast<std::size_t>(e.Colour), k);
        EXPECT_EQ(e.Bgr, e.Blue * 65536 + e.Green * 256 + e.Red) << e.Name;
    }
    // Written-out numbers check the byte order independently of the formula above: orange has red
    // FF, green 80 and blue 40, which reads 4080FF with red in the lowest byte.
    EXPECT_EQ(Bgr(C::Red), 0x0000FF);
    EXPECT_EQ(Bgr(C::Fuchsia), 16711935);
    EXPECT_EQ(Bgr(C::Orange), 0x4080FF);
    EXPECT_EQ(Bgr(C::Yellow), 0x27D3D8);
    EXPECT_EQ(Bgr(C::Olive), 0x008080);
    EXPECT_EQ(Bgr(C::Teal), 0x808000);
    EXPECT_EQ(Bgr(C::MediumGrey), 0xA4A0A0);
}

TEST(ColourScalesTest, BandsAndTheirLimits)
{
    using Scale = TCellColour (*)(Single);
    // The values sit on limits or just beside them, because that is where inclusive and exclusive
    // limits differ: 55 is still fuchsia and 55.5 already red, while -5 is orange and -4.9 silver.
    const struct {
        const char* name;
        Scale scale;
        Single v;
        C expected;
    } cases[] = {
        {"Rdq", RdqColour, 55, C::Fuchsia},       {"Rdq", RdqColour, 55.5f, C::Red},
        {"Rdq", RdqColour, 85, C::Red},           {"Rdq", RdqColour, 105, C::Orange},
        {"Rdq", RdqColour, 106, C::Silver},       {"Rdq", RdqColour, 135, C::Yellow},
        {"Rdq", RdqColour, 155, C::Olive},        {"Rdq", RdqColour, 185, C::Teal},
        {"Diff", DifferenceColour, -25, C::Fuchsia}, {"Diff", DifferenceColour, -5, C::Orange},
        {"Diff", DifferenceColour, -4.9f, C::Silver}, {"Diff", DifferenceColour, 10, C::Yellow},
        {"Diff", DifferenceColour, 20, C::Olive},  {"Diff", DifferenceColour, 50, C::Teal},
        {"THighBad", TValueColourHighBad, 30, C::Teal}, {"THighBad", TValueColourHighBad, 40, C::Olive},
        {"THighBad", TValueColourHighBad, 50, C::Silver}, {"THighBad", TValueColourHighBad, 60, C::Red},
        {"THighBad", TValueColourHighBad, 70, C::Fuchsia},
        {"TFont", TValueFontColourHighBad, 50, C::Black}, {"TFont", TValueFontColourHighBad, 40, C::Olive},
        {"THighGood", TValueColourHighGood, 30, C::Fuchsia}, {"THighGood", TValueColourHighGood, 40.5f, C::Silver},
        {"THighGood", TValueColourHighGood, 60, C::Olive}, {"THighGood", TValueColourHighGood, 70, C::Teal},
        {"DHighGood", DoubledTColourHighGood, 60, C::Fuchsia}, {"DHighGood", DoubledTColourHighGood, 80, C::Red},
        {"DHighGood", DoubledTColourHighGood, 80.5f, C::Silver}, {"DHighGood", DoubledTColourHighGood, 120, C::Olive},
        {"DHighGood", DoubledTColourHighGood, 140, C::Teal},
        {"DHighBad", DoubledTColourHighBad, 60, C::Teal}, {"DHighBad", DoubledTColourHighBad, 119.5f, C::Silver},
        {"DHighBad", DoubledTColourHighBad, 120, C::Red}, {"DHighBad", DoubledTColourHighBad, 140, C::Fuchsia},
    };
    // Comparing names makes a failure readable, and the std::string forces a comparison of text
    // and not of pointers.
    for (const auto& c : cases)
        EXPECT_EQ(ColourName(c.scale(c.v)), std::string(ColourName(c.expected))) << c.name << " " << c.v;
    // Holds for the font scale too: it turns silver into black, but a missing value is still
    // white.
    for (Scale scale : {RdqColour, DifferenceColour, TValueColourHighBad, TValueFontColourHighBad,
                        TValueColourHighGood, DoubledTColourHighBad, DoubledTColourHighGood})
        EXPECT_EQ(scale(56789), C::White);
}

class DispatcherTest : public EvaluationFixture {
protected:
    // Only ticks and never clears, so an earlier choice stays in force until the window is reset.
    TEvalOptions Opt(const char* button, std::initializer_list<const char*> boxes = {})
    {
        w->SetChecked(button, true);
        for (const char* box : boxes) w->SetChecked(box, true);
        return w->Options();
    }
    // A resource and a deficit scale of a test that is not bipolar.
    void FindScales(int t, int& resource, int& deficit)
    {
        // Takes the first scale of each kind; 0 means none was found, which callers have to check
        // before using it as a scale number.
        resource = deficit = 0;
        for (int s = 1; s <= TestScaleCounts[t]; ++s) {
            if (IsResourceScale(t, s) && resource == 0) resource = s;
            if (!IsResourceScale(t, s) && deficit == 0) deficit = s;
        }
    }
};

TEST_F(DispatcherTest, TestsModesColourByScaleKindAndOption)
{
    const int t = 1;                      // six situations, not bipolar
    const int t5 = FindTest("STAXI");     // five items per scale: exact percents
    ASSERT_FALSE(TestIsBipolar(t));
    ASSERT_FALSE(TestIsBipolar(t5));
    ASSERT_EQ(TestItemCounts[t5], 5);
    int res = 0, def = 0, res5 = 0, def5 = 0;
    FindScales(t, res, def);
    FindScales(t5, res5, def5);
    // The product is 0 as soon as one of the four searches failed, so a single check covers them
    // all.
    ASSERT_NE(res * def * res5 * def5, 0);
    // A situation cell holds a raw score; the Tab rules read it as a
    // percent of 3 points per item.
    auto raw = [&](double percent) { return static_cast<Single>(percent * 3.0 * TestItemCounts[t5] / 100.0); };

    // The raw(...) entries undo the percent conversion of the Tab mode: with 5 items raw(75) is
    // 11.25, which TestsCellColour turns back into 75. That allows exact limit values such as
    // raw(-10), which stays silver because the rule there is strictly below -10. The RB_SBW
    // entries follow the DEA limits, where a difference of 39 is red and 40 fuchsia.
    const struct {
        const char* mode;
        bool difference;
        int t, c, s;
        Single v;
        C expected;
    } cases[] = {
        {"RB_SBW", true, t, 0, 1, 39, C::Red},      {"RB_SBW", true, t, 0, 1, 40, C::Fuchsia},
        {"RB_SBW", true, t, 0, 1, -40, C::Teal},    {"RB_SBW", false, t, 0, 1, 100, C::Fuchsia},
        {"RB_SBW", false, t, 0, 1, 60, C::Silver},  {"RB_SBW", false, t, 0, 1, 20, C::Teal},
        {"RB_Tab", true, t5, 1, def5, raw(-10), C::Silver},   {"RB_Tab", true, t5, 1, def5, raw(-10.5), C::Olive},
        {"RB_Tab", true, t5, 1, def5, raw(-40.5), C::Teal},   {"RB_Tab", true, t5, 1, def5, raw(5), C::Silver},
        {"RB_Tab", true, t5, 1, def5, raw(15.5), C::Fuchsia}, {"RB_Tab", true, t5, 1, res5, raw(-5), C::Red},
        {"RB_Tab", false, t5, 1, res5, raw(75), C::Teal},     {"RB_Tab", false, t5, 1, def5, raw(75), C::Fuchsia},
        {"RB_Tab", false, t, 0, res, 150, C::Teal},           {"RB_Tab", false, t, 0, def, 60, C::Olive},
        {"RB_KOM", false, t, def, def, 0, C::Fuchsia},        {"RB_KOM", false, t, def, def, 1, C::Red},
        {"RB_KOM", false, t, res, def, 1, C::Olive},          {"RB_KOM", false, t, def, res, 0.5f, C::Olive},
        {"RB_SSV", false, t, 0, res, -3, C::Fuchsia},         {"RB_SSV", false, t, 0, def, -2, C::Teal},
        {"RB_SSV", false, t, 0, def, 0, C::Silver},           {"RB_BDE", false, t, 0, def, 3, C::Fuchsia},
        {"RB_DIM", false, t, 0, res, 140, C::Teal},           {"RB_DIM", false, t, 0, def, 140, C::Fuchsia},
        {"RB_RDQ", false, t, 0, 0, 140, C::Yellow},           {"RB_RDQ", true, t, 0, 0, 10, C::Yellow},
    };
    for (const auto& c : cases) {
        // Without the reset, a difference box ticked for one case would still be ticked in the
        // next.
        w->Reset();
        const TEvalOptions o = c.difference ? Opt(c.mode, {"CB_Diff"}) : Opt(c.mode);
        // A fresh flag of 0 for each case lets the DIM and Tab entries reach the rules for a
        // scale's own value.
        Byte flag = 0;
        EXPECT_EQ(ColourName(TestsCellColour(o, flag, c.t, c.c, c.s, c.v)), std::string(ColourName(c.expected)))
            << c.mode << (c.difference ? " diff" : "") << " t=" << c.t << " c=" << c.c << " s=" << c.s << " v=" << c.v;
        // Repeats the call with the missing value, so white is checked under each mode and scale
        // in the table.
        EXPECT_EQ(TestsCellColour(o, flag, c.t, c.c, c.s, 56789), C::White) << c.mode;
    }
}

TEST_F(DispatcherTest, DimWithTValuesClearsTheDifferenceDisplayFlag)
{
    int res = 0, def = 0;
    FindScales(1, res, def);
    // The flag must be set, or DIM would leave the differences silver.
    Byte flag = 1;
    const TEvalOptions differences = Opt("RB_DIM", {"CB_Diff"});
    // The same 12 separates the two kinds of scale: at least 10 is olive for a resource, while at
    // least 5 but below 15 is red for a deficit.
    EXPECT_EQ(TestsCellColour(differences, flag, 1, 0, res, 12), C::Olive);
    EXPECT_EQ(TestsCellColour(differences, flag, 1, 0, def, 12), C::Red);
    EXPECT_EQ(flag, 1);
    // The difference box stays ticked, so this covers both options together. The options are read
    // again for the next call, because the copy taken earlier does not know the new tick.
    w->SetChecked("CB_T_Werte", true);
    // The value counts as a doubled T-value: 150 is above 140, hence fuchsia on a deficit scale.
    EXPECT_EQ(TestsCellColour(w->Options(), flag, 1, 0, def, 150), C::Fuchsia);
    EXPECT_EQ(flag, 0);
}

TEST_F(DispatcherTest, AnamnesisPrognosisAndDetailFontColours)
{
    // Wrapping each call in a function lets three dispatchers share one table. The entries include
    // the quiet zones: a prognosis of -1 matches no class and stays silver, and a detail value of
    // 30 lies between 20 and 40 and stays black. The SGB entry shows two passes: -5 first becomes
    // teal as a score below -1, then olive as a difference.
    const struct {
        std::function<C(const TEvalOptions&)> colour;
        const char* view;
        std::initializer_list<const char*> boxes;
        C expected;
    } cases[] = {
        {[](const TEvalOptions& o) { return PrognosisCellColour(o, -1); }, "RB_Prognose_SB", {}, C::Silver},
        {[](const TEvalOptions& o) { return PrognosisCellColour(o, 0); }, "RB_Prognose_SB", {}, C::Teal},
        {[](const TEvalOptions& o) { return PrognosisCellColour(o, 5); }, "RB_Prognose_FB", {}, C::Fuchsia},
        {[](const TEvalOptions& o) { return PrognosisCellColour(o, 0); }, "RB_Prognose_SB", {"CB_Diff_last"}, C::Yellow},
        {[](const TEvalOptions& o) { return PrognosisCellColour(o, 0.5f); }, "RB_Prognose_SB", {"CB_Diff"}, C::Orange},
        {[](const TEvalOptions& o) { return PrognosisCellColour(o, -3); }, "RB_Prognose_SB", {"CB_Diff"}, C::Teal},
        {[](const TEvalOptions& o) { return PrognosisCellColour(o, 120); }, "RB_Prognose_SB", {"CB_T_Werte"}, C::Red},
        {[](const TEvalOptions& o) { return PrognosisCellColour(o, 56789); }, "RB_Prognose_SB", {}, C::White},
        {[](const TEvalOptions& o) { return AnamnesisCellColour(o, 140); }, "RB_Anam_SB", {}, C::Yellow},
        {[](const TEvalOptions& o) { return AnamnesisCellColour(o, 20); }, "RB_GLM_FB", {"CB_Diff_SBFB"}, C::Olive},
        {[](const TEvalOptions& o) { return AnamnesisCellColour(o, 150); }, "RB_Anam_FB", {"CB_T_Werte"}, C::Teal},
        {[](const TEvalOptions& o) { return AnamnesisCellColour(o, -1); }, "RB_MSI", {}, C::Red},
        {[](const TEvalOptions& o) { return AnamnesisCellColour(o, 0); }, "RB_MSI", {}, C::Silver},
        {[](const TEvalOptions& o) { return AnamnesisCellColour(o, 65); }, "RB_MSI", {"CB_T_Werte"}, C::Red},
        {[](const TEvalOptions& o) { return AnamnesisCellColour(o, 56789); }, "RB_SPO", {}, C::White},
        {[](const TEvalOptions& o) { return TestsDetailFontColour(o, 30); }, "RB_DIM", {}, C::Black},
        {[](const TEvalOptions& o) { return TestsDetailFontColour(o, 50); }, "RB_DIM", {}, C::Fuchsia},
        {[](const TEvalOptions& o) { return TestsDetailFontColour(o, 1.5f); }, "RB_SSV", {}, C::Fuchsia},
        {[](const TEvalOptions& o) { return TestsDetailFontColour(o, -5); }, "RB_SGB", {"CB_Diff"}, C::Olive},
        {[](const TEvalOptions& o) { return TestsDetailFontColour(o, 50); }, "RB_Tab", {"CB_T_Werte"}, C::Black},
        {[](const TEvalOptions& o) { return TestsDetailFontColour(o, 56789); }, "RB_Tab", {}, C::Black},
    };
    for (const auto& c : cases) {
        w->Reset();
        const TEvalOptions o = Opt(c.view, c.boxes);
        EXPECT_EQ(ColourName(c.colour(o)), std::string(ColourName(c.expected))) << c.view;
    }
    // Sets the view by hand on a copy of the options. The value 5 would be fuchsia in a plain
    // prognosis view, so silver shows that the early return was taken.
    TEvalOptions none = w->Options();
    none.Prognosis = TPrognosisView::None;
    EXPECT_EQ(PrognosisCellColour(none, 5), C::Silver);
}

TEST_F(DispatcherTest, BarsTakeWidthPlaceAndColourOfTheirRowValue)
{
    TEvalOptions o = Opt("RB_Anam_SB");
    // Lies beyond both the top colour limit and the longest bar: 250 is teal from 185 on, and its
    // width stops at 210.
    w->Tabelle_Anam.SetCell(1, 3, "250");
    ShowAnamnesisRowBar(*w, o, 3);
    EXPECT_TRUE(w->CB_Anam[3].Visible);
    EXPECT_EQ(w->CB_Anam[3].Width, 210);
    EXPECT_EQ(w->CB_Anam[3].Left, 648);
    EXPECT_EQ(w->CB_Anam[3].Color, Bgr(C::Teal));

    o = Opt("RB_Anam_SB", {"CB_Diff"});
    // The set flag moves the zero line to 748. The -50 below then reaches back to 698 with width
    // 50, and as a difference under -25 it is fuchsia.
    w->DifferenceDisplayFlag = 1;
    w->Tabelle_Anam.SetCell(1, 4, "-50");
    ShowAnamnesisRowBar(*w, o, 4);
    EXPECT_EQ(w->CB_Anam[4].Width, 50);
    EXPECT_EQ(w->CB_Anam[4].Left, 698);
    EXPECT_EQ(w->CB_Anam[4].Color, Bgr(C::Fuchsia));

    w->Reset();
    o = Opt("RB_Prognose_SB");
    // The leading blanks check that padded text is read as a number. Class 3 gives 25 * 3 + 10 =
    // 85 pixels, and the left edge of 1100 also shows that the reset set the flag back to 0.
    w->Tabelle_Prognose.SetCell(1, 2, "  3");
    ShowPrognosisRowBar(*w, o, 2);
    EXPECT_EQ(w->CB_Prognose[2].Width, 85);
    EXPECT_EQ(w->CB_Prognose[2].Left, 1100);
    EXPECT_EQ(w->CB_Prognose[2].Color, Bgr(C::Orange));

    // An empty value cell counts as 0; a bipolar test in DIM mode grows
    // from the shifted base, to the left for a negative value.
    const int bipolar = FindTest("KV-SAS (S)");
    ASSERT_TRUE(TestIsBipolar(bipolar));
    o = Opt("RB_DIM");
    // A plain bipolar value is not doubled, so -30 keeps its size and the bar runs from 270 to the
    // zero line at 300, although the flag is 0.
    w->Tabelle_Tests.SetCell(1, 2, "-30");
    ShowTestRowBar(*w, o, 2, bipolar, 2);
    EXPECT_EQ(w->CB_Test[2].Left, 270);
    EXPECT_EQ(w->CB_Test[2].Width, 30);
    // Nothing was written to row 5, so this is the empty cell: a bar of width 0 standing on the
    // zero line.
    ShowTestRowBar(*w, o, 5, bipolar, 5);
    EXPECT_EQ(w->CB_Test[5].Left, 300);
    EXPECT_EQ(w->CB_Test[5].Width, 0);

    // Rows without a bar of their own are left alone.
    ShowTestRowBar(*w, o, 31, 1, 0);
    ShowAnamnesisRowBar(*w, o, 28);
    ShowPrognosisRowBar(*w, o, 12);
    HideTestRowBars(*w);
    HideAnamnesisRowBars(*w);
    HidePrognosisRowBars(*w);
    EXPECT_FALSE(w->CB_Test[2].Visible);
    EXPECT_FALSE(w->CB_Anam[3].Visible);
    EXPECT_EQ(w->CB_Anam[3].Width, 210);  // hiding keeps place and colour
    EXPECT_FALSE(w->CB_Prognose[2].Visible);
}

} // namespace
