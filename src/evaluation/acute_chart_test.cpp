/*
 * Checks the acute-mode chart on two levels with GoogleTest. The chart tests fill the global
 * appointment tables through Add, have the impression service answer from the fixture's own map,
 * and compare the bars, lines, colours and texts BuildAcuteChart makes of them. The label tests
 * need no fixture: they hand plots, points and sizes straight to PlaceEventLabels and
 * FitBarLabels, and LabelFaults judges two of the layouts by geometric rules instead of fixed
 * coordinates. Since tables and services are global, SetUp empties them before a test adds its
 * entries and TearDown empties them again.
 */
#include "evaluation/acute_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "casedata/catalogue/catalogue_steps.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/open_case.h"
#include "evaluation/cell_colours.h"
#include "evaluation/evaluation_protocol.h"
#include "evaluation/evaluation_test_fixture.h"

namespace {

// An appointment is known by its number e, which is both the index of its table entry and the key
// of its rating in impressions. Add keeps the two in step, so a test that writes to the tables
// directly has to use the same number.
class AcuteChartTest : public zvtest::EvaluationFixture {
protected:
    void SetUp() override
    {
        EvaluationFixture::SetUp();
        ClearProtocols();
        // Assigning an empty value drops whatever services were set before, so a test sees just
        // the one installed next. The lambda captures this fixture and reads its map at the time
        // of the call, so ratings added later in the test are found too.
        EvaluationProtocolServices() = {};
        EvaluationProtocolServices().ImpressionIndex = [this](std::int32_t e) {
            const auto found = impressions.find(e);
            return found == impressions.end() ? MissingValueD : found->second;
        };
    }
    void TearDown() override
    {
        // The service holds a pointer to this fixture. Left in the global it would outlive the
        // impressions map it reads.
        EvaluationProtocolServices() = {};
        ClearProtocols();
        EvaluationFixture::TearDown();
    }
    static void ClearProtocols()
    {
        // Clears entries 0 to 40, so a test should not add more than 40 appointments at a time.
        // The impressions map is not touched here; a test that starts over halfway clears it as
        // well.
        for (int c = 0; c <= 43; ++c)
            for (int e = 0; e <= 40; ++e) AppointmentProtocols[c][e].clear();
        AppointmentProtocolCount = 0;
    }
    // Appends an entry; a missing impression is the missing value.
    void Add(const std::string& date, bool attended, double impression, const std::string& events = {},
             const std::string& freeEvent = {})
    {
        // Counting up before use gives the first appointment number 1; entry 0 stays empty.
        const std::int32_t e = ++AppointmentProtocolCount;
        AppointmentProtocols[1][e] = date;
        AppointmentProtocols[6][e] = attended ? "1" : "2";
        // The events are a string of one-character codes: "15ae" stands for four events.
        AppointmentProtocols[25][e] = events;
        AppointmentProtocols[27][e] = freeEvent;
        // A missing rating is not stored, so the lookup in the service fails and returns
        // MissingValueD.
        if (!IsMissing(impression)) impressions[e] = impression;
    }
    static std::vector<double> Ys(const std::vector<TAcutePoint>& points)
    {
        std::vector<double> ys;
        for (const TAcutePoint& p : points) ys.push_back(p.Y);
        return ys;
    }
    static void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected)
    {
        // A failed ASSERT leaves just this helper, which keeps the loop from reading past the
        // shorter list; the calling test goes on. The tolerance of 0.01 lets a table say 96.67 for
        // 290 / 3.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_NEAR(actual[k], expected[k], 0.01) << k;
    }
    // Ratings by appointment number; a number without an entry counts as not rated.
    std::map<std::int32_t, double> impressions;
};

TEST_F(AcuteChartTest, FiveRatingsGiveMeanTrendAndLegendInBothViews)
{
    // The sum is 520, so the mean of the five is 104. The dates run from 10.01.2021 to 14.05.2021,
    // one month apart, which gives the labels 1/21 to 5/21.
    const double values[] = {100, 120, 80, 90, 130};
    for (int k = 0; k < 5; ++k) Add("1" + std::to_string(k) + ".0" + std::to_string(k + 1) + ".2021", true, values[k]);
    Add("10.06.2022", true, 150);  // after the period

    // In the plain view the trend is the mean of a rating and up to two before it: 100, then (100
    // + 120) / 2 = 110, then 300 / 3 = 100, then (120 + 80 + 90) / 3 = 96.67. In the difference
    // view it follows the bars themselves, each rating less 104, and there is no baseline.
    struct Case {
        bool difference;
        double axisMin, axisMax;
        std::vector<double> bars, trend, baseline;
        std::int32_t trendColor;
        std::string legend;
    } const cases[] = {
        {false, 0, 200, {100, 120, 80, 90, 130}, {100, 110, 100, 96.67, 100}, {104, 104, 104, 104, 104}, 0x0000FF,
         "Ressourcen-Defizite-Quotienten (Mittelwert: 104, Min: 80, Max: 130 )"},
        {true, -100, 100, {-4, 16, -24, -14, 26}, {-4, 16, -24, -14, 26}, {}, 0xFF0000,
         "Differenz der Ressourcen-Defizite-Quotienten zum Mittelwert: 104 (Min: -24, Max: 26 )"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difference ? "difference view" : "plain view");
        const TAcuteChart chart = BuildAcuteChart(2021, 2022, c.difference);
        EXPECT_EQ(chart.AxisMinimum, c.axisMin);
        EXPECT_EQ(chart.AxisMaximum, c.axisMax);
        EXPECT_EQ(chart.RatedCount, 5);
        EXPECT_DOUBLE_EQ(chart.Mean, 104);
        ASSERT_EQ(chart.Bars.size(), 5u);
        std::vector<double> bars;
        for (std::size_t k = 0; k < chart.Bars.size(); ++k) {
            const TAcuteBar& bar = chart.Bars[k];
            bars.push_back(bar.Y);
            // Bars stand at 1, 2, 3 and so on in their order, not at their dates.
            EXPECT_EQ(bar.X, static_cast<double>(k + 1));
            // The colour comes from the difference to the mean in one view and from the rating
            // itself in the other, so both scales are checked against the same values.
            const std::int32_t colour = c.difference ? Bgr(DifferenceColour(static_cast<Single>(values[k] - 104)))
                                                     : Bgr(RdqColour(static_cast<Single>(values[k])));
            EXPECT_EQ(bar.Color, colour) << k;
            EXPECT_EQ(bar.Label, std::to_string(k + 1) + "/21");
        }
        ExpectNear(bars, c.bars);
        ExpectNear(Ys(chart.Trend), c.trend);
        ExpectNear(Ys(chart.Baseline), c.baseline);
        EXPECT_EQ(chart.TrendColor, c.trendColor);
        // An unset text turns into "unset" and fails as a plain mismatch, where dereferencing an
        // empty optional would be undefined.
        EXPECT_EQ(chart.Legend.value_or("unset"), c.legend);
        EXPECT_EQ(chart.CountText.value_or("unset"), "5 Termine");
        // Rated appointments without event still get their (empty) mark on the bar.
        ExpectNear(Ys(chart.Events), c.bars);
        for (const TAcutePoint& p : chart.Events) EXPECT_EQ(p.Text, "");
    }
}

TEST_F(AcuteChartTest, AnUnratedAppointmentIsPlottedOnlyWithAnEvent)
{
    Add("05.02.2021", true, 90);
    Add("06.03.2021", false, MissingValueD, "5");  // missed, no rating, "Arbeit verloren"
    Add("07.04.2021", true, 110);
    Add("08.05.2021", false, MissingValueD);       // missed, nothing recorded: skipped
    Add("09.06.2021", true, MissingValueD);        // attended, not rated, no event: skipped
    Add("10.07.2021", false, 200, "2");            // rated but missed: plotted, not in the mean

    // Four of the six are plotted, but the mean takes just the attended and rated ones: (90 + 110)
    // / 2 = 100. The missed 200 would have raised it to 133.33.
    const TAcuteChart plain = BuildAcuteChart(2021, 2022, false);
    EXPECT_EQ(plain.RatedCount, 2);
    EXPECT_DOUBLE_EQ(plain.Mean, 100);
    EXPECT_EQ(plain.CountText.value_or("unset"), "4 Termine");
    ASSERT_EQ(plain.Bars.size(), 4u);
    // An unrated bar has no height and its own colour, so its event mark cannot stand on the bar's
    // end and goes to the mean line instead.
    EXPECT_EQ(plain.Bars[1].Y, 0);
    EXPECT_EQ(plain.Bars[1].Color, UnratedBarColor);
    EXPECT_EQ(plain.Bars[1].Label, "3/21");
    EXPECT_EQ(plain.Events[1].Text, "Arbeit verloren");
    EXPECT_DOUBLE_EQ(plain.Events[1].Y, 100);  // on the mean line
    EXPECT_EQ(plain.Bars[3].Y, 200);
    EXPECT_EQ(plain.Events[3].Text, "Arbeit gefunden");
    // The lines skip the unrated appointment and take the missed rated one.
    ASSERT_EQ(plain.Trend.size(), 3u);
    // The second trend point belongs to the third bar: the points keep the X of their bars, so
    // leaving out the unrated one does not shift the line. The last value is (90 + 110 + 200) / 3,
    // so the missed rating counts here although the mean ignores it.
    EXPECT_EQ(plain.Trend[1].X, 3);
    ExpectNear(Ys(plain.Trend), {90, 100, 400.0 / 3});

    const TAcuteChart difference = BuildAcuteChart(2021, 2022, true);
    EXPECT_EQ(difference.Bars[1].Y, 0);
    EXPECT_EQ(difference.Bars[1].Color, UnratedBarColor);
    // The mean line of the plain view lies at 0 in this one. The legend's range is again that of
    // the attended ratings, -10 to 10; the missed 200 would have made the maximum 100.
    EXPECT_EQ(difference.Events[1].Y, 0);
    EXPECT_EQ(difference.Legend.value_or("unset"),
              "Differenz der Ressourcen-Defizite-Quotienten zum Mittelwert: 100 (Min: -10, Max: 10 )");
}

// Dividing by thirteen keeps December inside its own year: 12/13 is still below 1, where 12/12
// would already be the start of the next.
TEST_F(AcuteChartTest, DatesArePlacedByYearAndThirteenthsOfMonths)
{
    struct Case {
        const char* date;
        double position;
    } const cases[] = {
        {"15.12.2020", 2020 + 12 / 13.0},
        {"10.01.2021", 2021 + 1 / 13.0},
        {"01.03.2021 10:00", 2021 + 3 / 13.0},
        {"1.3.2021", MissingValueD},    // shorter than ten characters
        {"15.12.20", MissingValueD},
        {"", MissingValueD},
        {"15.xx.2020", MissingValueD},
        {"15.12.20ab", MissingValueD},
    };
    // The day plays no part in the position, and text after the tenth character, such as a time,
    // is ignored.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(AppointmentTimePosition(c.date), c.position) << c.date;

    Add("15.12.2020", true, 100);
    Add("10.01.2021", true, 120);
    Add("1.3.2020", true, 140, "1");  // unreadable: never plotted, not even with an event
    const TAcuteChart chart = BuildAcuteChart(2020, 2021, false);
    // January 2021 lies at 2021 + 1/13, just past the end of the period at 2021, so December 2020
    // alone is left. With one bar the count text takes the singular.
    EXPECT_EQ(chart.RatedCount, 1);
    ASSERT_EQ(chart.Bars.size(), 1u);
    EXPECT_EQ(chart.Bars[0].Label, "12/20");
    EXPECT_EQ(chart.CountText.value_or("unset"), "1 Termin");
}

TEST_F(AcuteChartTest, BarLabelsShrinkToYearsFromTwentySixRatings)
{
    for (int count : {25, 26}) {
        ClearProtocols();
        impressions.clear();
        // The month runs from 1 to 9, so the single "0" before it keeps the date at ten
        // characters. The first entry falls in February, hence "2/05".
        for (int k = 1; k <= count; ++k) Add("01.0" + std::to_string(1 + k % 9) + ".2005", true, 100);
        const TAcuteChart chart = BuildAcuteChart(2005, 2006, false);
        ASSERT_EQ(chart.Bars.size(), static_cast<std::size_t>(count));
        EXPECT_EQ(chart.Bars[0].Label, count < 26 ? "2/05" : "05") << count;
    }
}

TEST_F(AcuteChartTest, PeriodsWithoutRatingsOrWithMissingBoundsDrawNothingOrEverything)
{
    // The 2022 appointment has an event but no rating. Alone in a period it does not bring about a
    // chart, while beside rated ones it gets its bar.
    Add("05.02.2021", true, 90);
    Add("05.02.2030", true, 110);
    Add("05.02.2022", false, MissingValueD, "3");

    struct Case {
        const char* name;
        double start, end;
        std::size_t bars;
        bool labelsWritten;
    } const cases[] = {
        {"no rated appointment", 2022, 2023, 0, false},
        {"missing start", MissingValueD, 2040, 0, false},
        {"missing end", 2021, MissingValueD, 3, true},
        {"empty period", 2023, 2023, 0, false},
    };
    // A missing end sets no upper limit, so even 2030 is drawn, while a missing start draws
    // nothing. Without bars the legend and the count stay unset instead of empty, and the axis
    // still reaches 200.
    for (const Case& c : cases) {
        const TAcuteChart chart = BuildAcuteChart(c.start, c.end, false);
        EXPECT_EQ(chart.Bars.size(), c.bars) << c.name;
        EXPECT_EQ(chart.Legend.has_value(), c.labelsWritten) << c.name;
        EXPECT_EQ(chart.CountText.has_value(), c.labelsWritten) << c.name;
        EXPECT_EQ(chart.AxisMaximum, 200) << c.name;
    }
}

TEST_F(AcuteChartTest, EventTextsFollowTheOptionAndTheFreeText)
{
    // The free text shows only through the code "f": "Umzug" stays hidden behind "15ae", and an
    // "f" without free text reads "Sonstige". A repeated code, as in "99", gives its text once.
    // "56789" is expected to give no text at all, although 5 within "15ae" has one.
    Add("05.02.2021", true, 100, "15ae", "Umzug");
    Add("05.03.2021", true, 100, "f");
    Add("05.04.2021", true, 100, "99");
    Add("05.05.2021", true, 100, "56789");

    struct Case {
        bool criminality;
        std::vector<std::string> texts;
    } const cases[] = {
        {true, {"Entlassung, Arbeit verloren, Rückfallverdacht, Inhaftierung", "Sonstige", "Tod Nahestehender", ""}},
        {false, {"Entlassung, Arbeit verloren, Regelverstoß, stationäre Behandlung", "Sonstige", "Tod Nahestehender",
                 ""}},
    };
    for (const Case& c : cases) {
        CriminalityOptionFlag = c.criminality;
        // The wording of the codes "a" and "e" depends on the option, and the label tables hold
        // it, so they are filled anew after each change of the flag.
        zv::catalogue::FillLabelTablesOfOtherSubsystems();
        std::vector<std::string> texts;
        for (std::int32_t e = 1; e <= 4; ++e) texts.push_back(AppointmentEventText(e));
        EXPECT_EQ(texts, c.texts) << c.criminality;
    }
    CriminalityOptionFlag = true;
    zv::catalogue::FillLabelTablesOfOtherSubsystems();
    // With "f" among the codes the free text takes the place of "Sonstige" at the end of the list.
    AppointmentProtocols[25][1] += "f";
    EXPECT_EQ(AppointmentEventText(1), "Entlassung, Arbeit verloren, Rückfallverdacht, Inhaftierung, Umzug");
}

TEST_F(AcuteChartTest, TheOpeningPeriodFollowsTheOpenInterview)
{
    // A fixed year keeps the result independent of the clock. For the first interview the period
    // runs from its year to the year after today's, 2019 to 2027; for the later one it is the year
    // before that interview, 2020.5 to 2021.5.
    TodayYear = 2026;
    Interviews[0].InterviewYear = 2019;
    Interviews[1].InterviewDateDecimal = 2021.5f;
    CurrentInterviewIndex = 0;
    TAcutePeriod p = OpeningAcutePeriod();
    EXPECT_EQ(p.Start, 2019);
    EXPECT_EQ(p.End, 2027);
    CurrentInterviewIndex = 1;
    p = OpeningAcutePeriod();
    EXPECT_DOUBLE_EQ(p.Start, 2020.5);
    EXPECT_DOUBLE_EQ(p.End, 2021.5);
}

// What is wrong with the places of the labels: one outside the plot area,
// not over its point's x, over its own point or over another label.
std::vector<std::string> LabelFaults(const TChartRect& plot, const std::vector<TChartPoint>& points,
                                     const std::vector<TChartRect>& places)
{
    // Labels may touch one another, since the overlap test is strict, but a point on a label's
    // upper or lower edge already counts as covered. Each pair is compared once, and the faults
    // come back as texts so that a failed comparison names them.
    std::vector<std::string> faults;
    for (std::size_t k = 0; k < places.size(); ++k) {
        const TChartRect& r = places[k];
        const std::string name = "label " + std::to_string(k);
        if (r.Left < plot.Left || r.Top < plot.Top || r.Right() > plot.Right() || r.Bottom() > plot.Bottom())
            faults.push_back(name + " outside");
        if (points[k].X < r.Left || points[k].X > r.Right()) faults.push_back(name + " beside its point");
        if (points[k].Y >= r.Top && points[k].Y <= r.Bottom()) faults.push_back(name + " over its point");
        for (std::size_t j = k + 1; j < places.size(); ++j)
            if (r.Left < places[j].Right() && places[j].Left < r.Right() && r.Top < places[j].Bottom() &&
                places[j].Top < r.Bottom())
                faults.push_back(name + " over label " + std::to_string(j));
    }
    return faults;
}

TEST(AcuteEventLabels, EachLabelLiesInsideThePlotOverItsPointAndOverNoOther)
{
    const TChartRect plot{80, 37, 760, 500};
    struct TCase {
        const char* what;
        std::vector<TChartPoint> points;
        std::vector<TChartPoint> sizes;
    };
    // Each case rules out the centred place. Two labels 300 wide over points 26 apart would
    // overlap, one 400 wide at x 82 would begin at -118, and one above y 40 would begin at 40 - 36
    // - 28 = -24, so it has to go below its point.
    std::vector<TCase> cases = {
        {"two neighbours of the same height", {{400, 300}, {426, 300}}, {{300, 28}, {300, 28}}},
        {"a point at each edge", {{82, 300}, {838, 300}}, {{400, 28}, {400, 28}}},
        {"a point at the top, with no room above it", {{300, 40}}, {{200, 28}}},
        {"a label as wide as the plot", {{500, 200}, {510, 210}}, {{760, 48}, {500, 28}}},
    };
    // Eleven events over 29 bars, as wide as lists of events are.
    TCase many{"eleven wide labels", {}, {}};
    for (int k = 0; k < 11; ++k) {
        // Bars are 26 wide with the point in the middle. Steps of 5 modulo 29 spread the eleven
        // events over different bars, out of order.
        many.points.push_back({80 + 13 + 26.0 * (k * 5 % 29), 100 + 30.0 * (k % 4)});
        many.sizes.push_back({200 + 50.0 * (k % 5), k % 3 == 0 ? 48.0 : 28.0});
    }
    cases.push_back(many);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<TChartRect> places = PlaceEventLabels(plot, c.points, c.sizes);
        ASSERT_EQ(places.size(), c.points.size());
        // A label left out would show up here too: its empty place lies at its point, which counts
        // as covering it.
        EXPECT_EQ(LabelFaults(plot, c.points, places), std::vector<std::string>{});
        for (std::size_t k = 0; k < places.size(); ++k) {
            EXPECT_DOUBLE_EQ(places[k].Width, std::min(c.sizes[k].X, plot.Width));
            EXPECT_DOUBLE_EQ(places[k].Height, c.sizes[k].Y);
        }
    }
}

TEST(AcuteEventLabels, ALabelWithRoomStandsCentredAboveItsPoint)
{
    const std::vector<TChartRect> places = PlaceEventLabels({80, 37, 760, 500}, {{400, 300}}, {{120, 28}});
    ASSERT_EQ(places.size(), 1u);
    // Half the width of 120 to the left of x 400 gives 340; the lower edge is at 300 - 36 = 264.
    EXPECT_DOUBLE_EQ(places[0].Left, 340);
    EXPECT_DOUBLE_EQ(places[0].Bottom(), 300 - EventLinkLength);
}

TEST(AcuteEventLabels, AChartNotLaidOutYetPutsTheLabelsAboveTheirPoints)
{
    const std::vector<TChartRect> places = PlaceEventLabels({0, 0, 0, 0}, {{50, 100}}, {{120, 28}});
    ASSERT_EQ(places.size(), 1u);
    // An area without size sets no limits, so the label is centred even at a negative x: 50 - 60 =
    // -10.
    EXPECT_DOUBLE_EQ(places[0].Left, -10);
    EXPECT_DOUBLE_EQ(places[0].Bottom(), 100 - EventLinkLength);
}

TEST(AcuteEventLabels, WithoutRoomForAllALabelStillLiesInsideThePlot)
{
    // At most one label can be shown: two of 280 do not fit side by side in 300, nor two of 40 one
    // above the other in 60. The empty places of the others pass the checks as well, since their
    // points lie inside the plot.
    const TChartRect plot{0, 0, 300, 60};
    const std::vector<TChartPoint> points = {{100, 55}, {150, 55}, {200, 55}};
    const std::vector<TChartRect> places = PlaceEventLabels(plot, points, {{280, 40}, {280, 40}, {280, 40}});
    ASSERT_EQ(places.size(), 3u);
    for (const TChartRect& r : places) {
        EXPECT_GE(r.Left, plot.Left);
        EXPECT_GE(r.Top, plot.Top);
        EXPECT_LE(r.Right(), plot.Right());
        EXPECT_LE(r.Bottom(), plot.Bottom());
    }
}

// The end of a bar is never under a label: a label whose place above its
// point would cover the top of the next bar moves aside or up, and where the
// plot leaves no such room it is left out.
TEST(AcuteEventLabels, NoLabelCoversTheTopOfABar)
{
    const TChartRect plot{0, 0, 300, 200};
    const std::vector<TChartPoint> points = {{100, 150}};
    // The first top is the point itself. The usual place would span x 60 to 140 and y 94 to 114
    // and so cover the top at (90, 95); the one at (110, 90) would be closer than the 6 units
    // asked for below.
    const std::vector<TChartPoint> tops = {{100, 150}, {110, 90}, {90, 95}};
    const std::vector<TChartRect> places = PlaceEventLabels(plot, points, {{80, 20}}, tops);
    ASSERT_EQ(places.size(), 1u);
    ASSERT_FALSE(LeftOut(places[0]));
    for (const TChartPoint& t : tops)
        EXPECT_FALSE(t.X > places[0].Left - 6 && t.X < places[0].Right() + 6 && t.Y > places[0].Top - 6 &&
                     t.Y < places[0].Bottom() + 6)
            << t.X << " " << t.Y;
    // A plot as low as the label, with a bar's top beside the point on
    // every side the label could take: no place is left.
    const std::vector<TChartRect> none =
        PlaceEventLabels({0, 0, 100, 24}, {{50, 20}}, {{90, 20}}, {{10, 12}, {30, 12}, {50, 4}, {70, 12}, {90, 12}});
    // In this plot the label can shift by 10 across and 4 down at most, so wherever it stood it
    // would span x 10 to 90 and y 4 to 20 and cover the top at (30, 12).
    ASSERT_EQ(none.size(), 1u);
    EXPECT_TRUE(LeftOut(none[0]));
}

// Many labels: where the plot has room for them all, none lies over another
// (small labels, and labels of more heights than the layout keeps its
// findings for); where it has not (400 labels as wide as event texts, one
// on each bar), those that have room are placed, inside the plot over their
// point's x, off every point and over no other label, and the others are
// left out.
TEST(AcuteEventLabels, ManyLabelsStayInsideThePlotAndOverNoOtherWhereThereIsRoom)
{
    const TChartRect plot{76, 37, 760, 523};
    struct TCase {
        const char* what;
        int count;
        bool room;
        double Width(int k) const { return room ? 36 + 6.0 * (k % 4) : 100 + 30.0 * (k % 7); }
        double Height(int k) const { return room ? 14 + 2.0 * (k % 6) : 28; }
    };
    for (const TCase& c : {TCase{"60 small labels of six heights", 60, true}, TCase{"400 event labels", 400, false}}) {
        SCOPED_TRACE(c.what);
        std::vector<TChartPoint> points, sizes;
        for (int k = 0; k < c.count; ++k) {
            // The points are spread evenly across the plot, while 37 modulo 400 makes their
            // heights jump, so neighbouring labels do not simply form a row.
            points.push_back({plot.Left + (k + 0.5) * plot.Width / c.count, plot.Top + 60 + (k * 37 % 400)});
            sizes.push_back({c.Width(k), c.Height(k)});
        }
        const std::vector<TChartRect> places = PlaceEventLabels(plot, points, sizes);
        ASSERT_EQ(places.size(), points.size());
        std::vector<TChartPoint> shownPoints;
        std::vector<TChartRect> shown;
        for (std::size_t k = 0; k < places.size(); ++k)
            if (!LeftOut(places[k])) {
                shownPoints.push_back(points[k]);
                shown.push_back(places[k]);
            }
        // The 400 labels together need over 2.1 million square units and the plot has under 0.4
        // million, so some must be left out.
        EXPECT_EQ(shown.size() == places.size(), c.room);
        EXPECT_GT(shown.size(), 10u);
        // Points and places are filtered together to keep their indices matched; a number in a
        // fault therefore counts the labels shown, not all of them.
        EXPECT_EQ(LabelFaults(plot, shownPoints, shown), std::vector<std::string>{});
        // No label shown hides a point of one left out either.
        for (std::size_t k = 0; k < places.size(); ++k) {
            if (!LeftOut(places[k])) continue;
            for (const TChartRect& r : shown)
                EXPECT_FALSE(points[k].X > r.Left && points[k].X < r.Right() && points[k].Y > r.Top &&
                             points[k].Y < r.Bottom())
                    << k;
        }
    }
}

// One rule for every label text, from the width a bar gets: upright while
// the widest label and the gap fit a bar, else turned, on every so many bars
// as a turned label and the gap need.
TEST(AcuteBarLabels, TheWidthOfABarDecidesWhetherALabelStandsTurnsOrSkipsBars)
{
    struct TCase {
        const char* what;
        double barWidth;
        std::vector<TChartPoint> sizes;
        bool turned;
        std::size_t every;
    };
    // With the gap of 6 a month label needs 32 + 6 = 38 upright and a year label 21; turned,
    // either needs its height, 17 + 6 = 23. On bars of 6.3 that takes four bars, as 23 / 6.3 is
    // 3.65. On bars of 1 it would take 23, but the step ends at the number of labels, 2.
    const TChartPoint month{32, 17}, year{15, 17};
    const std::vector<TCase> cases = {
        {"month labels on wide bars", 76, {month, month}, false, 1},
        {"month labels on bars of 30", 30, {month, month}, true, 1},
        {"year labels on 32 bars of a plot of 760", 23.75, {year, year}, false, 1},
        {"year labels on bars just too narrow for them", 20.9, {year, year}, true, 2},
        {"year labels on 60 bars", 12.7, {year, year, year}, true, 2},
        {"year labels on 120 bars", 6.3, {year, year, year, year, year}, true, 4},
        {"an empty label needs no room", 23.75, {year, {0, 17}, {0, 0}}, false, 1},
        {"one wide label among short ones", 23.75, {year, month, year}, true, 1},
        {"a chart not laid out yet", 0, {month}, false, 1},
        {"bars too narrow for even one in all", 1, {year, year}, true, 2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TBarLabelFit fit = FitBarLabels(c.barWidth, c.sizes);
        EXPECT_EQ(fit.Turned, c.turned);
        EXPECT_EQ(fit.Every, c.every);
    }
}

} // namespace
