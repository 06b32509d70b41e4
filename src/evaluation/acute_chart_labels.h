// Where the texts of the acute-mode chart stand: the labels of the event
// marks inside the plot area, none over another, and the labels of the bars
// under them, each whole.  Plain geometry in the chart's drawing units; the
// chart widget measures the texts and draws them where these rules say.
#pragma once

#include <cstddef>
#include <vector>

// A rectangle and a point (or a size) of the chart, x to the right, y down.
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
// and covers neither its point nor a label placed before it, nor any other
// point nor any of `barTops` (the ends of the bars); the labels are placed
// in their order, each as near as it can to where it stands without the
// others (centred, EventLinkLength above its point).  A label for which the
// area has no such room left is left out: its place is empty (no width and
// no height, at its point), and the chart says so.  The time grows about
// with the number of labels.
std::vector<TChartRect> PlaceEventLabels(const TChartRect& plot, const std::vector<TChartPoint>& points,
                                         const std::vector<TChartPoint>& sizes,
                                         const std::vector<TChartPoint>& barTops = {});

// Whether a place of PlaceEventLabels is a label's or the mark of one left out.
inline bool LeftOut(const TChartRect& place) { return !(place.Width > 0 && place.Height > 0); }

// Room kept between the labels of two neighbouring bars.
inline constexpr double BarLabelGap = 6;

// How the labels of the bars stand under them: upright where each fits the
// width of its bar, else turned to read upwards, and where a turned label
// does not fit its bar either, only every so many bars carry theirs (the
// first of each run), as many as a turned label needs for its width.
struct TBarLabelFit {
    bool Turned = false;
    std::size_t Every = 1;
};

// The one rule for every label text: a label fits a run of bars when its
// extent along the axis and the gap are no wider than the run.  `sizes`
// holds each label's width and height as it reads upright; an empty label
// needs no room.  A chart not laid out yet (no width) keeps them upright.
TBarLabelFit FitBarLabels(double barWidth, const std::vector<TChartPoint>& sizes);
