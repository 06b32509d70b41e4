// The record walks of a statistics run: element-wise arithmetic on whole
// statistics records and the conversions between the norm and statistics
// layouts.
#include <benchmark/benchmark.h>

#include <memory>

#include "casedata/catalogue/norm_tables.h"
#include "groupstats/stat_arithmetic.h"
#include "groupstats/stat_record.h"

namespace {

// The records the benchmarks work on, built anew for each benchmark call and outside its timed
// loop.
struct Records {
    std::unique_ptr<TStatRecord> sum = std::make_unique<TStatRecord>();
    std::unique_ptr<TStatRecord> x = std::make_unique<TStatRecord>();
    std::unique_ptr<TNormRecord> norm = std::make_unique<TNormRecord>();

    Records()
    {
        ClearStatRecord(*sum);
        ClearStatRecord(*x);
        // Adds in place, x being both source and target, so x has to be cleared first.
        AddConstantStatRecord(*x, 1.5, *x);
        // The order matters: where both calls write the same cell, the value of the clear stands.
        SetNormRecordMissing(*norm);
        ClearNormRecord(*norm);
    }
};

void BM_AccumulateStatRecord(benchmark::State& state)
{
    Records r;
    for (auto _ : state) {
        // The sum is operand and target at once, so each pass builds on the total of the one
        // before.
        AccumulateStatRecord(*r.sum, *r.x, *r.sum);
        benchmark::DoNotOptimize(r.sum->Syn_Diff[20][30]);
    }
}
BENCHMARK(BM_AccumulateStatRecord)->Unit(benchmark::kMicrosecond);

void BM_SetStatRecordMissing(benchmark::State& state)
{
    Records r;
    for (auto _ : state) {
        SetStatRecordMissing(*r.x);
        benchmark::DoNotOptimize(r.x->Syn_Diff[20][30]);
    }
}
BENCHMARK(BM_SetStatRecordMissing)->Unit(benchmark::kMicrosecond);

void BM_NormRecordToStatRecordAndBack(benchmark::State& state)
{
    Records r;
    for (auto _ : state) {
        // The first conversion overwrites the constants that the constructor put into x. Each pass
        // then starts from the norm record the previous one wrote back.
        NormRecordToStatRecord(*r.norm, *r.x);
        StatRecordToNormRecord(*r.x, *r.norm);
        benchmark::DoNotOptimize(r.norm->Syn_Diff[20][30]);
    }
}
BENCHMARK(BM_NormRecordToStatRecordAndBack)->Unit(benchmark::kMicrosecond);

void BM_CopyNormRecord(benchmark::State& state)
{
    Records r;
    auto target = std::make_unique<TNormRecord>();
    for (auto _ : state) {
        // The target comes first here, whereas the two layout conversions above take the source
        // first.
        CopyNormRecord(*target, *r.norm);
        benchmark::DoNotOptimize(target->Syn_Diff[20][30]);
    }
}
BENCHMARK(BM_CopyNormRecord)->Unit(benchmark::kMicrosecond);

} // namespace
