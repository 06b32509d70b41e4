#include "evaluation/acute_chart.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "casedata/casefile/casefile_names.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "evaluation/cell_colours.h"
#include "evaluation/evaluation_protocol.h"

namespace {

constexpr std::int32_t kColumnDate = 1;
constexpr std::int32_t kColumnAttendance = 6;
constexpr std::int32_t kColumnEvents = 25;
constexpr std::int32_t kColumnFreeEvent = 27;
constexpr std::int32_t kEventCount = 15;
constexpr std::int32_t kTrendRedBgr = 0x0000FF;
constexpr std::int32_t kTrendBlueBgr = 0xFF0000;
// From this many rated appointments on the bars are labelled by year alone.
constexpr std::int32_t kYearLabelsFrom = 26;

bool Present(double v) { return !IsMissing(v); }

double ImpressionOf(std::int32_t entry)
{
    const auto& index = EvaluationProtocolServices().ImpressionIndex;
    return index ? index(entry) : MissingValueD;
}

std::int32_t LastEntry() { return std::clamp<std::int32_t>(AppointmentProtocolCount, 0, 1000); }

bool InPeriod(double x, double start, double end) { return Present(x) && start <= x && x < end; }

// "3/21" for March 2021, "21" alone for the year labels.
std::string BarLabel(const std::string& date, bool yearOnly)
{
    const std::int32_t month = ParseIntOrMissing(std::string_view(date).substr(3, 2));
    const std::int32_t year = ParseIntOrMissing(std::string_view(date).substr(6, 4));
    const std::int32_t shortYear = std::abs(year % 100);
    std::string yy = (shortYear < 10 ? "0" : "") + std::to_string(shortYear);
    return yearOnly ? yy : std::to_string(month) + "/" + yy;
}

std::string Whole(double v) { return FormatNumber(0, v); }

} // namespace

double AppointmentTimePosition(const std::string& date)
{
    if (date.size() < 10) return MissingValueD;
    const std::int32_t month = ParseIntOrMissing(std::string_view(date).substr(3, 2));
    const std::int32_t year = ParseIntOrMissing(std::string_view(date).substr(6, 4));
    if (IsMissing(month) || IsMissing(year)) return MissingValueD;
    return year + month / 13.0;
}

std::string AppointmentEventText(std::int32_t entry)
{
    if (entry < 0 || entry > 1000) return {};
    const std::string& events = AppointmentProtocols[kColumnEvents][entry];
    std::string text;
    for (std::int32_t i = 1; i <= kEventCount; ++i) {
        if (!AnswerHasOption(events, InterviewCodeFromNumber(i))) continue;
        std::string label = ProtocolValueLabels[9][i];
        if (i == kEventCount && !AppointmentProtocols[kColumnFreeEvent][entry].empty())
            label = AppointmentProtocols[kColumnFreeEvent][entry];
        if (label.empty()) continue;
        if (!text.empty()) text += ", ";
        text += label;
    }
    return text;
}

TAcuteChart BuildAcuteChart(double start, double end, bool differenceView)
{
    TAcuteChart chart;
    chart.DifferenceView = differenceView;
    chart.AxisMinimum = differenceView ? -100 : 0;
    chart.AxisMaximum = differenceView ? 100 : 200;
    chart.TrendColor = differenceView ? kTrendBlueBgr : kTrendRedBgr;

    struct Entry {
        double x;
        double v;
        bool attended;
    };
    const std::int32_t last = LastEntry();
    std::vector<Entry> entries(static_cast<std::size_t>(last) + 1);
    double sum = 0;
    for (std::int32_t e = 1; e <= last; ++e) {
        Entry& en = entries[static_cast<std::size_t>(e)];
        en.x = AppointmentTimePosition(AppointmentProtocols[kColumnDate][e]);
        en.attended = AppointmentProtocols[kColumnAttendance][e] == "1";
        en.v = InPeriod(en.x, start, end) ? ImpressionOf(e) : MissingValueD;
        if (!InPeriod(en.x, start, end) || !en.attended || !Present(en.v)) continue;
        ++chart.RatedCount;
        sum += en.v;
        chart.Minimum = std::min(chart.Minimum, en.v);
        chart.Maximum = std::max(chart.Maximum, en.v);
    }
    const std::int32_t n = chart.RatedCount;
    if (n == 0) return chart;
    const double m = sum / n;
    chart.Mean = m;
    chart.Legend = differenceView ? "Differenz der Ressourcen-Defizite-Quotienten zum Mittelwert: " + Whole(m) +
                                        " (Min: " + Whole(chart.Minimum - m) + ", Max: " +
                                        Whole(chart.Maximum - m) + " )"
                                  : "Ressourcen-Defizite-Quotienten (Mittelwert: " + Whole(m) +
                                        ", Min: " + Whole(chart.Minimum) + ", Max: " + Whole(chart.Maximum) + " )";

    std::int32_t k = 0;
    std::vector<double> rated;  // the values drawn on the lines so far
    for (std::int32_t e = 1; e <= last; ++e) {
        const Entry& en = entries[static_cast<std::size_t>(e)];
        if (!InPeriod(en.x, start, end)) continue;
        const std::string events = AppointmentEventText(e);
        const bool hasValue = Present(en.v);
        if (!(en.attended || !events.empty()) || !(hasValue || !events.empty())) continue;
        ++k;
        chart.CountText = std::to_string(k) + (k == 1 ? " Termin" : " Termine");
        const double x = k;

        TAcuteBar bar;
        bar.X = x;
        bar.Label = BarLabel(AppointmentProtocols[kColumnDate][e], n >= kYearLabelsFrom);
        if (hasValue) {
            bar.Color = differenceView ? Bgr(DifferenceColour(static_cast<Single>(en.v - m)))
                                       : Bgr(RdqColour(static_cast<Single>(en.v)));
            bar.Y = differenceView ? en.v - m : en.v;
        } else {
            bar.Color = UnratedBarColor;
            bar.Y = 0;
        }
        chart.Bars.push_back(bar);

        const double markY = hasValue ? (differenceView ? en.v - m : en.v) : (differenceView ? 0 : m);
        chart.Events.push_back({x, markY, events});

        if (n < 2 || !hasValue) continue;
        rated.push_back(en.v);
        if (differenceView) {
            chart.Trend.push_back({x, en.v - m, {}});
            continue;
        }
        chart.Baseline.push_back({x, m, {}});
        const std::size_t r = rated.size();
        double t = en.v;
        if (r == 2) t = (rated[r - 2] + en.v) / 2;
        if (r >= 3) t = (rated[r - 3] + rated[r - 2] + en.v) / 3;
        chart.Trend.push_back({x, t, {}});
    }
    return chart;
}

TAcutePeriod OpeningAcutePeriod()
{
    if (!ClientIsOpen() || CurrentInterviewIndex == 0) {
        const double year = Interviews[0].InterviewYear;
        return {IsMissing(year) ? MissingValueD : year, TodayYear + 1.0};
    }
    const double date = Interviews[CurrentInterviewIndex].InterviewDateDecimal;
    return {date - 1, date};
}

namespace {

// Room kept between two labels, and around a label's own point.
constexpr double kLabelGap = 4;
constexpr double kPointRadius = 6;

double Overlap(const TChartRect& a, const TChartRect& b)
{
    const double w = std::min(a.Right(), b.Right()) - std::max(a.Left, b.Left) + kLabelGap;
    const double h = std::min(a.Bottom(), b.Bottom()) - std::max(a.Top, b.Top) + kLabelGap;
    return w > 0 && h > 0 ? w * h : 0;
}

bool CoversPoint(const TChartRect& r, const TChartPoint& p)
{
    return p.X > r.Left - kPointRadius && p.X < r.Right() + kPointRadius && p.Y > r.Top - kPointRadius &&
           p.Y < r.Bottom() + kPointRadius;
}

} // namespace

std::vector<TChartRect> PlaceEventLabels(const TChartRect& plot, const std::vector<TChartPoint>& points,
                                         const std::vector<TChartPoint>& sizes)
{
    std::vector<TChartRect> placed;
    const std::size_t count = std::min(points.size(), sizes.size());
    placed.reserve(count);
    // A chart not laid out yet has no area to place them in.
    if (!(plot.Width > 0 && plot.Height > 0)) {
        for (std::size_t k = 0; k < count; ++k)
            placed.push_back({points[k].X - sizes[k].X / 2, points[k].Y - EventLinkLength - sizes[k].Y, sizes[k].X,
                              sizes[k].Y});
        return placed;
    }
    for (std::size_t k = 0; k < count; ++k) {
        const TChartPoint& point = points[k];
        const double width = std::min(sizes[k].X, plot.Width);
        const double height = std::min(sizes[k].Y, plot.Height);
        const double lowest = plot.Bottom() - height;
        const double preferredLeft = point.X - width / 2;
        const double preferredTop = point.Y - EventLinkLength - height;
        // Within the area, and spanning the point's x where the area allows.
        const auto clampLeft = [&](double left) {
            left = std::clamp(left, point.X - width, point.X);
            return std::clamp(left, plot.Left, plot.Right() - width);
        };
        TChartRect best;
        double bestOverlap = -1;
        int bestHidden = 0;
        double bestCost = 0;
        // Sideways in eighths of the label's width, up and down a pixel at a time.
        for (int shift = 0; shift <= 8; ++shift) {
            for (const int side : {1, -1}) {
                if (shift == 0 && side < 0) continue;
                const double left = clampLeft(preferredLeft + side * shift * width / 8);
                for (double top = plot.Top; top <= lowest; top += 1) {
                    const TChartRect r{left, top, width, height};
                    if (CoversPoint(r, point)) continue;
                    double overlap = 0;
                    for (const TChartRect& other : placed) overlap += Overlap(r, other);
                    int hidden = 0;
                    for (const TChartPoint& other : points) hidden += CoversPoint(r, other) ? 1 : 0;
                    const double cost = std::abs(top - preferredTop) + std::abs(left - preferredLeft);
                    if (bestOverlap < 0 || overlap < bestOverlap ||
                        (overlap == bestOverlap && (hidden < bestHidden || (hidden == bestHidden && cost < bestCost)))) {
                        best = r;
                        bestOverlap = overlap;
                        bestHidden = hidden;
                        bestCost = cost;
                    }
                }
            }
        }
        // An area too low for the label beside its point: over the point.
        if (bestOverlap < 0) best = {clampLeft(preferredLeft), std::clamp(preferredTop, plot.Top, lowest), width, height};
        placed.push_back(best);
    }
    return placed;
}
