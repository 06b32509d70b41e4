/*
 * Turns the appointment protocol of the open case into the model of the acute chart.
 * BuildAcuteChart goes through the entries twice: the first pass gathers the statistics, the
 * second needs the finished mean to place bars, event marks and lines. Dates become decimal years
 * by AppointmentTimePosition, and periods are compared on that scale. Ratings come from the
 * ImpressionIndex service, so without it no entry is rated and the chart stays empty.
 */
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

// Columns of AppointmentProtocols, whose first index is the column and whose second is the entry.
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

// Entries run from 1, and the clamp keeps a negative or too large count within the 0 to 1000 that
// AppointmentEventText accepts too.
std::int32_t LastEntry() { return std::clamp<std::int32_t>(AppointmentProtocolCount, 0, 1000); }

// The start belongs to the period, the end does not, so adjoining periods share no appointment. A
// missing bound needs no case of its own: as a number it lies far above any real year.
bool InPeriod(double x, double start, double end) { return Present(x) && start <= x && x < end; }

// "3/21" for March 2021, "21" alone for the year labels.
std::string BarLabel(const std::string& date, bool yearOnly)
{
    // Needs a date that AppointmentTimePosition has accepted, because substr throws on a text
    // shorter than its start. BuildAcuteChart filters by position first.
    const std::int32_t month = ParseIntOrMissing(std::string_view(date).substr(3, 2));
    const std::int32_t year = ParseIntOrMissing(std::string_view(date).substr(6, 4));
    // 2005 gives 5 and then "05".
    const std::int32_t shortYear = std::abs(year % 100);
    std::string yy = (shortYear < 10 ? "0" : "") + std::to_string(shortYear);
    return yearOnly ? yy : std::to_string(month) + "/" + yy;
}

std::string Whole(double v) { return FormatNumber(0, v); }

} // namespace

// The day is ignored, so appointments of one month share a position: any date in March 2021 gives
// 2021 + 3/13, about 2021.23.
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
        // The last event is the free one: its own text replaces the table's label, which stays
        // when no text was entered.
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
    // One slot more than entries, so that the entry number is the index; slot 0 stays unused.
    std::vector<Entry> entries(static_cast<std::size_t>(last) + 1);
    double sum = 0;
    for (std::int32_t e = 1; e <= last; ++e) {
        Entry& en = entries[static_cast<std::size_t>(e)];
        en.x = AppointmentTimePosition(AppointmentProtocols[kColumnDate][e]);
        en.attended = AppointmentProtocols[kColumnAttendance][e] == "1";
        en.v = InPeriod(en.x, start, end) ? ImpressionOf(e) : MissingValueD;
        // Mean, minimum and maximum take attended and rated appointments, a narrower choice than
        // that of the bars below.
        if (!InPeriod(en.x, start, end) || !en.attended || !Present(en.v)) continue;
        ++chart.RatedCount;
        sum += en.v;
        // The start values 200 and 0 are the ends of the scale the wrong way round, so the first
        // rating within it sets both.
        chart.Minimum = std::min(chart.Minimum, en.v);
        chart.Maximum = std::max(chart.Maximum, en.v);
    }
    const std::int32_t n = chart.RatedCount;
    // Avoids dividing by zero. Appointments that have just an event are not drawn either in this
    // case.
    if (n == 0) return chart;
    const double m = sum / n;
    chart.Mean = m;
    // With ratings 80, 100 and 120 the difference view shows mean 100, Min -20 and Max 20; the
    // plain view shows 80 and 120.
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
        // Amounts to: an event, or attended with a rating. An attended appointment with neither is
        // left out and takes no place on the x axis.
        if (!(en.attended || !events.empty()) || !(hasValue || !events.empty())) continue;
        ++k;
        chart.CountText = std::to_string(k) + (k == 1 ? " Termin" : " Termine");
        const double x = k;

        TAcuteBar bar;
        bar.X = x;
        // The switch to year labels depends on the rated appointments, not on the number of bars.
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

        // An unrated appointment has a bar of no height, so its mark sits on the mean: m in the
        // plain view, 0 in the difference view.
        const double markY = hasValue ? (differenceView ? en.v - m : en.v) : (differenceView ? 0 : m);
        // Added for each bar even when the text is empty, which keeps Events and Bars equal in
        // length and order.
        chart.Events.push_back({x, markY, events});

        // A line needs two ratings. Unrated bars add no point, so the lines run straight across
        // them.
        if (n < 2 || !hasValue) continue;
        rated.push_back(en.v);
        if (differenceView) {
            chart.Trend.push_back({x, en.v - m, {}});
            continue;
        }
        chart.Baseline.push_back({x, m, {}});
        const std::size_t r = rated.size();
        double t = en.v;
        // The average covers the last ratings, not the last bars. Ratings 90, 120, 150, 60 give
        // trend values 90, 105, 120, 110.
        if (r == 2) t = (rated[r - 2] + en.v) / 2;
        if (r >= 3) t = (rated[r - 3] + rated[r - 2] + en.v) / 3;
        chart.Trend.push_back({x, t, {}});
    }
    return chart;
}

TAcutePeriod OpeningAcutePeriod()
{
    if (!ClientIsOpen() || CurrentInterviewIndex == 0) {
        // The end is exclusive, so the first day of next year still takes in this December, at
        // year + 12/13. A missing interview year is passed on as a missing start, which plots
        // nothing.
        const double year = Interviews[0].InterviewYear;
        return {IsMissing(year) ? MissingValueD : year, TodayYear + 1.0};
    }
    // A date of 2022.5 gives the period from 2021.5 up to but not including 2022.5.
    const double date = Interviews[CurrentInterviewIndex].InterviewDateDecimal;
    return {date - 1, date};
}
