// The layout of the event labels of the AKUT chart, which runs again on
// every change of the chart's plot area: 29, 100, 400 and 800 events, one
// on each bar, in the plot area the chart has on a laptop's screen, with
// labels as wide as the texts of one or two events.
//   build/bench/bench/acute_event_labels --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "evaluation/acute_chart.h"

namespace {

struct TLabels {
    TChartRect Plot{76, 37, 760, 523};
    std::vector<TChartPoint> Points;
    std::vector<TChartPoint> Sizes;
};

// The same events on every run: a rating of 20 to 180 on each bar, and a
// label of one of the widths of the event texts ("Entlassung" to "Arbeit
// verloren, Krankheit/Unfall").
TLabels Events(int count)
{
    static const double widths[] = {100, 140, 150, 160, 165, 175, 230, 280};
    TLabels labels;
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    const double bar = labels.Plot.Width / count;
    for (int k = 0; k < count; ++k) {
        const double rating = 20 + next() % 161;
        labels.Points.push_back({labels.Plot.Left + (k + 0.5) * bar,
                                 labels.Plot.Top + labels.Plot.Height * (1 - rating / 200)});
        labels.Sizes.push_back({widths[next() % 8], 28});
    }
    return labels;
}

void BM_PlaceEventLabels(benchmark::State& state)
{
    const TLabels labels = Events(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<TChartRect> places = PlaceEventLabels(labels.Plot, labels.Points, labels.Sizes);
        benchmark::DoNotOptimize(places.data());
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_PlaceEventLabels)->Arg(29)->Arg(100)->Arg(400)->Arg(800)->Unit(benchmark::kMillisecond);
