// 1,000 consecutive runs of the catalogue initialiser, as the program runs
// it before nearly every command and inside every case-file read and write.
//   build/bench/init_catalogue --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include "casedata/catalogue/catalogue.h"

namespace {

void BM_InitCatalogue1000(benchmark::State& state)
{
    InitCatalogue();
    for (auto _ : state)
        for (int n = 0; n < 1000; ++n) InitCatalogue();
}
BENCHMARK(BM_InitCatalogue1000)->Unit(benchmark::kMillisecond);

// The same after every run changed the wording (the restore from the image
// runs each time).
void BM_InitCatalogueAfterWording1000(benchmark::State& state)
{
    InitCatalogue();
    for (auto _ : state)
        for (int n = 0; n < 1000; ++n) {
            ApplyFollowUpWording();
            InitCatalogue();
        }
}
BENCHMARK(BM_InitCatalogueAfterWording1000)->Unit(benchmark::kMillisecond);

} // namespace
