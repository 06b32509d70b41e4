#include "evaluation/acute_chart_labels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Room kept between two labels, and around a label's own point.
constexpr double kLabelGap = 4;
constexpr double kPointRadius = 6;
// Overlaps of two places that differ by less than this (square pixels) are
// taken as the same, whatever the rounding of their sums.
constexpr double kSameOverlap = 1e-4;
// The width of a strip of the plot in which the placed labels are looked up.
constexpr double kStripWidth = 32;
// How many label heights keep the runs found for them.
constexpr std::size_t kKeptHeights = 4;

// The labels placed so far and the points, looked up for the places of the
// next label.  A label of one height can take the tops of `tops_` (the
// plot's top and a pixel at a time down) in the columns the label may stand
// in.  Each placed label overlaps it on one run of these tops, whichever
// the column, in an area that rises, stays and falls with the top in
// straight lines, scaled by how far the two meet sideways in that column;
// each point lies under it on one run of tops.  The runs go into
// difference arrays over the tops, so that a column costs its tops and the
// labels and points beside it, not their product.
class TLabelLayout {
public:
    TLabelLayout(const TChartRect& plot, const std::vector<TChartPoint>& points, double lowestTop)
        : plot_(plot), points_(points)
    {
        for (double top = plot.Top; top <= lowestTop; top += 1) tops_.push_back(top);
        for (std::size_t k = 0; k < points.size(); ++k)
            if (std::isfinite(points[k].X)) byX_.push_back(static_cast<std::uint32_t>(k));
        std::sort(byX_.begin(), byX_.end(),
                  [&points](std::uint32_t a, std::uint32_t b) { return points[a].X < points[b].X; });
        xs_.reserve(byX_.size());
        for (const std::uint32_t k : byX_) xs_.push_back(points[k].X);
        const double span = plot.Width + 2 * (kLabelGap + kStripWidth);
        strips_.resize(static_cast<std::size_t>(std::clamp(std::ceil(span / kStripWidth), 1.0, 4096.0)));
    }

    TChartRect Place(const TChartPoint& point, const TChartPoint& size)
    {
        const double width = std::min(size.X, plot_.Width);
        const double height = std::min(size.Y, plot_.Height);
        const double lowest = plot_.Bottom() - height;
        const double preferredLeft = point.X - width / 2;
        const double preferredTop = point.Y - EventLinkLength - height;
        // Within the area, and spanning the point's x where the area allows.
        const auto clampLeft = [&](double left) {
            left = std::clamp(left, point.X - width, point.X);
            return std::clamp(left, plot_.Left, plot_.Right() - width);
        };
        count_ = std::isfinite(lowest)
                     ? static_cast<std::size_t>(std::upper_bound(tops_.begin(), tops_.end(), lowest) - tops_.begin())
                     : 0;

        // Sideways in eighths of the label's width, up and down a pixel at a
        // time; the same column again (at the area's edge) offers nothing new.
        std::vector<double> lefts;
        for (int shift = 0; shift <= 8; ++shift)
            for (const int side : {1, -1}) {
                if (shift == 0 && side < 0) continue;
                const double left = clampLeft(preferredLeft + side * shift * width / 8);
                if (std::find(lefts.begin(), lefts.end(), left) == lefts.end()) lefts.push_back(left);
            }
        FindRuns(*std::min_element(lefts.begin(), lefts.end()), *std::max_element(lefts.begin(), lefts.end()) + width,
                 height);

        TCandidate best;
        for (const double left : lefts) {
            // No top of a column this far aside can be nearer than a free
            // place found already that hides nothing.
            if (best.Found && !best.Overlaps && best.Hidden == 0 && std::abs(left - preferredLeft) >= best.Cost)
                continue;
            ScanColumn(point, left, width, height, preferredLeft, preferredTop, best);
        }
        // No room that is free of the other labels and hides no point: the
        // label is left out rather than laid over what it would hide.
        if (!best.Found || best.Overlaps || best.Hidden > 0) return {point.X, point.Y, 0, 0};
        Remember(best.Place);
        return best.Place;
    }

private:
    struct TCandidate {
        bool Found = false;
        bool Overlaps = false;  // over another label by more than nothing
        double Overlap = 0;
        int Hidden = 0;
        double Cost = 0;
        TChartRect Place;
    };
    // A placed label's run of tops: rising up to `Level`, level up to
    // `Falling`, falling up to `Last`; its area there for each pixel it
    // meets the label sideways.
    struct TLabelRun {
        std::uint32_t Label;
        std::size_t First, Level, Falling, Last;
        double Rising, Held, Fall;
    };
    struct TPointRun {
        double X;
        std::size_t First, Last;
    };
    struct TTop {
        int Covering = 0;
        int Hiding = 0;
        double Constant = 0;
        double Slope = 0;
    };

    // Whether a place is better than the best so far: free of the other
    // labels before any overlap, then the least overlap, then the fewest
    // points hidden, then the nearest; the first of equals stays.
    static bool Better(const TCandidate& c, const TCandidate& best)
    {
        if (!best.Found) return true;
        if (c.Overlaps != best.Overlaps) return !c.Overlaps;
        if (c.Overlaps && std::abs(c.Overlap - best.Overlap) > kSameOverlap) return c.Overlap < best.Overlap;
        return c.Hidden < best.Hidden || (c.Hidden == best.Hidden && c.Cost < best.Cost);
    }

    // Near the first top above a value and the last top below it (the tops
    // stand a pixel apart from the plot's top).
    std::size_t FirstTopAbove(double value) const
    {
        const double i = std::ceil(value - plot_.Top);
        if (!(i > 0)) return 0;
        return static_cast<std::size_t>(std::min(i, static_cast<double>(tops_.size())));
    }
    std::size_t LastTopBelow(double value) const { return FirstTopAbove(value) > 0 ? FirstTopAbove(value) - 1 : 0; }

    // The run of the tops on which `inside` holds, near the guesses, checked
    // against that exact rule; false for a run that misses the tops.
    template <typename Inside>
    bool Run(std::size_t firstGuess, std::size_t lastGuess, Inside inside, std::size_t& first, std::size_t& last) const
    {
        if (count_ == 0) return false;
        std::size_t lo = firstGuess > 2 ? firstGuess - 2 : 0;
        const std::size_t end = std::min(count_ - 1, lastGuess + 2);
        while (lo <= end && !inside(lo)) ++lo;
        if (lo > end) return false;
        std::size_t hi = end;
        while (hi > lo && !inside(hi)) --hi;
        first = lo;
        last = hi;
        return true;
    }

    // The run of a placed label for a label of this height; false where
    // they meet at no top.
    bool LabelRun(std::uint32_t j, double height, TLabelRun& run) const
    {
        const TChartRect& b = placed_[j];
        const auto overlaps = [&](std::size_t i) {
            const double top = tops_[i];
            return std::min(top + height, b.Bottom()) - std::max(top, b.Top) + kLabelGap > 0;
        };
        run = {j, 0, 0, 0, 0, height - b.Top + kLabelGap, 0, b.Bottom() + kLabelGap};
        if (!Run(FirstTopAbove(b.Top - height - kLabelGap), LastTopBelow(b.Bottom() + kLabelGap), overlaps, run.First,
                 run.Last))
            return false;
        // Rising while the label's bottom enters the other, level while one
        // holds the other's height, falling while its top leaves it; where
        // the lines meet, a top may take either.
        const auto upTo = [&](std::size_t after, double value) {
            return std::clamp(FirstTopAbove(value), after, run.Last + 1);
        };
        run.Level = upTo(run.First, std::min(b.Bottom() - height, b.Top));
        run.Falling = upTo(run.Level, std::max(b.Bottom() - height, b.Top));
        run.Held = (b.Bottom() - height <= b.Top ? b.Height : height) + kLabelGap;
        return true;
    }
    bool PointRun(std::uint32_t k, double height, TPointRun& run) const
    {
        const TChartPoint& p = points_[k];
        const auto hides = [&](std::size_t i) {
            const double top = tops_[i];
            return p.Y > top - kPointRadius && p.Y < top + height + kPointRadius;
        };
        run = {p.X, 0, 0};
        return Run(FirstTopAbove(p.Y - kPointRadius - height), LastTopBelow(p.Y + kPointRadius), hides, run.First,
                   run.Last);
    }

    // The runs found for the labels of one height, kept for the later
    // labels of that height (a label's text takes one line or a few, so the
    // heights are few).
    struct TRunsOfHeight {
        double Height = 0;
        std::vector<signed char> LabelKnown, PointKnown;  // -1 not looked at, 0 no run, 1 run
        std::vector<TLabelRun> Labels;
        std::vector<TPointRun> Points;
    };
    TRunsOfHeight* RunsOf(double height)
    {
        for (TRunsOfHeight& runs : runsOfHeight_)
            if (runs.Height == height) return &runs;
        if (runsOfHeight_.size() >= kKeptHeights) return nullptr;
        TRunsOfHeight& runs = runsOfHeight_.emplace_back();
        runs.Height = height;
        runs.PointKnown.assign(points_.size(), -1);
        runs.Points.resize(points_.size());
        return &runs;
    }
    template <typename T, typename Find>
    static bool Kept(std::vector<signed char>& known, std::vector<T>& kept, std::uint32_t k, T& run, Find find)
    {
        if (known.size() <= k) {
            known.resize(k + 1, -1);
            kept.resize(k + 1);
        }
        if (known[k] < 0) known[k] = find(kept[k]) ? 1 : 0;
        run = kept[k];
        return known[k] > 0;
    }

    // The runs of the placed labels and the points that may reach into
    // [from, to], for a label of this height.
    void FindRuns(double from, double to, double height)
    {
        labelRuns_.clear();
        pointRuns_.clear();
        TRunsOfHeight* runs = RunsOf(height);
        for (const std::uint32_t j : PlacedBeside(from - kLabelGap, to + kLabelGap)) {
            TLabelRun run;
            const auto find = [&](TLabelRun& r) { return LabelRun(j, height, r); };
            if (runs ? Kept(runs->LabelKnown, runs->Labels, j, run, find) : find(run)) labelRuns_.push_back(run);
        }
        const auto begin = std::upper_bound(xs_.begin(), xs_.end(), from - kPointRadius) - xs_.begin();
        const auto end = std::lower_bound(xs_.begin(), xs_.end(), to + kPointRadius) - xs_.begin();
        for (auto n = begin; n < end; ++n) {
            const std::uint32_t k = byX_[static_cast<std::size_t>(n)];
            TPointRun run;
            const auto find = [&](TPointRun& r) { return PointRun(k, height, r); };
            if (runs ? Kept(runs->PointKnown, runs->Points, k, run, find) : find(run)) pointRuns_.push_back(run);
        }
    }

    void ScanColumn(const TChartPoint& point, double left, double width, double height, double preferredLeft,
                    double preferredTop, TCandidate& best)
    {
        if (count_ == 0) return;
        const double right = left + width;
        diff_.assign(count_ + 1, TTop{});
        const auto add = [this](std::size_t first, std::size_t end, double constant, double slope) {
            if (first >= end) return;
            diff_[first].Constant += constant;
            diff_[first].Slope += slope;
            diff_[end].Constant -= constant;
            diff_[end].Slope -= slope;
        };
        for (const TLabelRun& run : labelRuns_) {
            const TChartRect& b = placed_[run.Label];
            const double w = std::min(right, b.Right()) - std::max(left, b.Left) + kLabelGap;
            if (!(w > 0)) continue;
            ++diff_[run.First].Covering;
            --diff_[run.Last + 1].Covering;
            add(run.First, run.Level, w * run.Rising, w);
            add(run.Level, run.Falling, w * run.Held, 0);
            add(run.Falling, run.Last + 1, w * run.Fall, -w);
        }
        // The points' runs stand in the order of their x.
        const auto byX = [](const TPointRun& run, double x) { return run.X < x; };
        for (auto run = std::lower_bound(pointRuns_.begin(), pointRuns_.end(), left - kPointRadius, byX);
             run != pointRuns_.end() && run->X < right + kPointRadius; ++run) {
            if (!(run->X > left - kPointRadius)) continue;
            ++diff_[run->First].Hiding;
            --diff_[run->Last + 1].Hiding;
        }

        const bool besideOwnPoint = point.X > left - kPointRadius && point.X < right + kPointRadius;
        const double aside = std::abs(left - preferredLeft);
        TTop sum;
        TCandidate c;
        c.Found = true;
        for (std::size_t i = 0; i < count_; ++i) {
            sum.Covering += diff_[i].Covering;
            sum.Hiding += diff_[i].Hiding;
            sum.Constant += diff_[i].Constant;
            sum.Slope += diff_[i].Slope;
            const double top = tops_[i];
            if (besideOwnPoint && point.Y > top - kPointRadius && point.Y < top + height + kPointRadius) continue;
            c.Overlaps = sum.Covering > 0;
            c.Overlap = c.Overlaps ? sum.Constant + sum.Slope * top : 0;
            c.Hidden = sum.Hiding;
            c.Cost = std::abs(top - preferredTop) + aside;
            if (!Better(c, best)) continue;
            c.Place = {left, top, width, height};
            best = c;
        }
    }

    std::size_t Strip(double x) const
    {
        const double origin = plot_.Left - kLabelGap - kStripWidth;
        const double k = std::floor((x - origin) / kStripWidth);
        if (!(k > 0)) return 0;
        return std::min(strips_.size() - 1, static_cast<std::size_t>(std::min(k, 1e9)));
    }

    // The placed labels that may reach into [from, to], each once.
    const std::vector<std::uint32_t>& PlacedBeside(double from, double to)
    {
        beside_.clear();
        ++stampNow_;
        for (std::size_t s = Strip(from), last = Strip(to); s <= last; ++s)
            for (const std::uint32_t j : strips_[s])
                if (stamps_[j] != stampNow_) {
                    stamps_[j] = stampNow_;
                    beside_.push_back(j);
                }
        return beside_;
    }

    void Remember(const TChartRect& place)
    {
        const auto j = static_cast<std::uint32_t>(placed_.size());
        placed_.push_back(place);
        stamps_.push_back(0);
        for (std::size_t s = Strip(place.Left), last = Strip(place.Right()); s <= last; ++s) strips_[s].push_back(j);
    }

    const TChartRect plot_;
    const std::vector<TChartPoint>& points_;
    std::vector<double> tops_;        // every top a label can take, as the scan steps them
    std::size_t count_ = 0;           // how many of them the label in hand can take
    std::vector<std::uint32_t> byX_;  // the points by their x
    std::vector<double> xs_;          // and their x
    std::vector<TChartRect> placed_;
    std::vector<std::vector<std::uint32_t>> strips_;  // the placed labels in each strip they reach
    std::vector<std::uint32_t> stamps_;
    std::uint32_t stampNow_ = 0;
    std::vector<std::uint32_t> beside_;
    std::vector<TRunsOfHeight> runsOfHeight_;
    std::vector<TLabelRun> labelRuns_;
    std::vector<TPointRun> pointRuns_;
    std::vector<TTop> diff_;  // the difference array of a column, over its tops
};

} // namespace

std::vector<TChartRect> PlaceEventLabels(const TChartRect& plot, const std::vector<TChartPoint>& points,
                                         const std::vector<TChartPoint>& sizes, const std::vector<TChartPoint>& barTops)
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
    double lowestTop = plot.Top;
    for (std::size_t k = 0; k < count; ++k)
        lowestTop = std::max(lowestTop, plot.Bottom() - std::min(sizes[k].Y, plot.Height));
    // What no label may hide: the points and the ends of the bars.
    std::vector<TChartPoint> hidden(points.begin(), points.end());
    hidden.insert(hidden.end(), barTops.begin(), barTops.end());
    TLabelLayout layout(plot, hidden, std::min(lowestTop, plot.Bottom() + plot.Height));
    for (std::size_t k = 0; k < count; ++k) placed.push_back(layout.Place(points[k], sizes[k]));
    return placed;
}

TBarLabelFit FitBarLabels(double barWidth, const std::vector<TChartPoint>& sizes)
{
    TBarLabelFit fit;
    if (!(barWidth > 0) || sizes.empty()) return fit;
    double widest = 0;
    double highest = 0;
    for (const TChartPoint& size : sizes) {
        if (!(size.X > 0)) continue;
        widest = std::max(widest, size.X);
        highest = std::max(highest, size.Y);
    }
    const auto fits = [barWidth](double extent, std::size_t bars) {
        return extent + BarLabelGap <= static_cast<double>(bars) * barWidth;
    };
    if (fits(widest, 1)) return fit;
    fit.Turned = true;
    // One label at least, however narrow the bars are.
    while (fit.Every < sizes.size() && !fits(highest, fit.Every)) ++fit.Every;
    return fit;
}
