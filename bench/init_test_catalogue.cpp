// The test catalogue is restored inside every catalogue initialisation and
// before every test item.
#include <benchmark/benchmark.h>

#include "casedata/catalogue/test_catalogue.h"

static void BM_InitTestCatalogue(benchmark::State& state)
{
    InitTestCatalogue();
    for (auto _ : state) {
        TestItemTexts[1][1][1] = "changed";   // as a display language would
        InitTestCatalogue();
        benchmark::DoNotOptimize(TestItemTexts[1][1][1].data());
    }
}
BENCHMARK(BM_InitTestCatalogue);
