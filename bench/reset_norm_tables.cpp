// Resetting the reference tables, alone and with the built-in loader.
#include <benchmark/benchmark.h>

#include <array>

#include "casedata/catalogue/norm_tables.h"
#include "reference/t_msn.h"

namespace {

void BM_ResetNormTables(benchmark::State& state)
{
    for (auto _ : state) {
        ResetNormTables();
        benchmark::DoNotOptimize(T_MEA[9][7].Syn_Diff[20][30]);
    }
}
BENCHMARK(BM_ResetNormTables)->Unit(benchmark::kMillisecond);

void BM_ResetAndLoadReferenceValues(benchmark::State& state)
{
    for (auto _ : state) {
        ResetNormTables();
        T_Werte_laden();
        benchmark::DoNotOptimize(T_NNN[1][4].Anam_RDQ[0]);
    }
}
BENCHMARK(BM_ResetAndLoadReferenceValues)->Unit(benchmark::kMillisecond);

// The built-in loader alone: it writes the same cells again, over tables
// that one reset emptied before the runs.
void BM_LoadReferenceValues(benchmark::State& state)
{
    ResetNormTables();
    for (auto _ : state) {
        T_Werte_laden();
        benchmark::DoNotOptimize(T_NNN[4][7].MSI[8][1]);
    }
}
BENCHMARK(BM_LoadReferenceValues)->Unit(benchmark::kMicrosecond);

// One group loader alone (the argument is the group), in the same way.
void BM_LoadGroupReferenceValues(benchmark::State& state)
{
    using Loader = void (*)();
    const std::array<Loader, 10> loaders = {nullptr,          nullptr,          &T_Werte_laden_2, &T_Werte_laden_3,
                                            &T_Werte_laden_4, &T_Werte_laden_5, &T_Werte_laden_6, &T_Werte_laden_7,
                                            &T_Werte_laden_8, &T_Werte_laden_9};
    const auto group = static_cast<std::size_t>(state.range(0));
    ResetNormTables();
    for (auto _ : state) {
        loaders[group]();
        benchmark::DoNotOptimize(T_NNN[group][7].Anam_RDQ[0]);
    }
}
BENCHMARK(BM_LoadGroupReferenceValues)->DenseRange(2, 9)->Unit(benchmark::kMicrosecond);

} // namespace
