// The acute-mode chart of the evaluation window as a plain model: one bar
// per plotted appointment of the open case in a period, coloured like an
// RDQ value, the mean line, the trend line of the moving average of the last
// three ratings, the event marks and the texts of the legend and count
// labels.  The widget draws this model; nothing here knows Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A bar over the list of plotted appointments: x counts the plotted
// appointments from 1, colour in blue-green-red order.
struct TAcuteBar {
    double X = 0;
    double Y = 0;
    std::string Label;
    std::int32_t Color = 0;
};

// A point of the trend line, the mean line or the event marks; only event
// marks carry a text (empty for an appointment without event).
struct TAcutePoint {
    double X = 0;
    double Y = 0;
    std::string Text;
};

struct TAcuteChart {
    bool DifferenceView = false;  // "ipsativ": each rating as its difference to the mean
    double AxisMinimum = 0;
    double AxisMaximum = 200;

    std::vector<TAcuteBar> Bars;
    std::vector<TAcutePoint> Trend;
    std::int32_t TrendColor = 0x0000FF;  // red in the plain view, blue in the difference view
    std::vector<TAcutePoint> Baseline;
    std::vector<TAcutePoint> Events;

    // The statistics of the rated, attended appointments of the period.
    std::int32_t RatedCount = 0;
    double Mean = 0;
    double Minimum = 200;
    double Maximum = 0;

    // The new texts of "L_Akutlegende" and "L_Terminzahl"; unset when the
    // period has no rated appointment and the labels keep their text.
    std::optional<std::string> Legend;
    std::optional<std::string> CountText;
};

// Colour of a bar of an appointment without rating (a light blue).
inline constexpr std::int32_t UnratedBarColor = 0xF0CAA6;

// The position of an appointment date "dd.mm.yyyy" in time: year + month / 13,
// so that December stays below the next year.  Missing (56789) for a date
// shorter than ten characters or whose month or year is not a number.
double AppointmentTimePosition(const std::string& date);

// The events recorded in appointment-protocol entry e of the open case, by
// their labels in the order of the events, joined by ", "; empty without
// event.  The free event takes the entry's own text.
std::string AppointmentEventText(std::int32_t entry);

// The chart of the open case's appointments with start <= position < end.
// Either bound may be the missing value: a missing start plots nothing, a
// missing end takes every appointment from start on.
TAcuteChart BuildAcuteChart(double start, double end, bool differenceView);

// The period the acute mode opens with: for the first interview from its
// year to the end of the current year, for a later one the year before the
// interview date.
struct TAcutePeriod {
    double Start = 0;
    double End = 0;
};
TAcutePeriod OpeningAcutePeriod();

// Where the labels of the event marks stand on the chart, in the chart's
// drawing units (x to the right, y down).
struct TChartRect {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    double Right() const { return Left + Width; }
    double Bottom() const { return Top + Height; }
};
struct TChartPoint {
    double X = 0;
    double Y = 0;
};

// How far above its point a label stands where it has room there.
inline constexpr double EventLinkLength = 36;

// The places of the labels of event marks inside the plot area: each label
// (of the size given, at most as wide as the area) lies inside the area,
// spans its point's x (its link line stands straight below or above it)
// and covers neither its point nor a label placed before it; the labels
// are placed in their order, each where it hides the fewest of the other
// points and, among those places, as near as it can to where it stands
// without the others (centred, EventLinkLength above its point).  A label
// for which the area has no such room left takes the place where it covers
// the least of the others.
std::vector<TChartRect> PlaceEventLabels(const TChartRect& plot, const std::vector<TChartPoint>& points,
                                         const std::vector<TChartPoint>& sizes);
