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

#include "evaluation/acute_chart_labels.h"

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
