// Resetting the reference tables, alone and with the built-in loader.
#include <benchmark/benchmark.h>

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

// The loader of one comparison group: the forensic sample, seven elements.
void BM_LoadReferenceValuesGroup7(benchmark::State& state)
{
    ResetNormTables();
    for (auto _ : state) {
        T_Werte_laden_7();
        benchmark::DoNotOptimize(T_NNN[7][7].MSI[8][1]);
    }
}
BENCHMARK(BM_LoadReferenceValuesGroup7)->Unit(benchmark::kMicrosecond);

} // namespace
