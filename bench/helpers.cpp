// The number helpers run for every value written into case files and
// documents.
#include <benchmark/benchmark.h>

#include "casedata/model/helpers.h"

static void BM_FormatNumber(benchmark::State& state)
{
    std::string text;
    double v = 0.125;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatNumber(3, text, v));
        v += 0.001;
    }
}
BENCHMARK(BM_FormatNumber);

static void BM_ParseFloatOrMissing(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseFloatOrMissing("  1234,5678 "));
        benchmark::DoNotOptimize(ParseFloatOrMissing("abc"));
    }
}
BENCHMARK(BM_ParseFloatOrMissing);
