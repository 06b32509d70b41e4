// 1,000 consecutive runs of the catalogue initialiser, as the program runs
// it before nearly every command and inside every case-file read and write.
//   build/bench/init_catalogue --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <memory>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/interview_slots.h"
#include "scoring/item_hints.h"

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

// The item hints of a record that re-key and re-word a few dozen cells,
// followed by the run that restores them, as every recompute does.
void BM_ItemHintsThenInitCatalogue1000(benchmark::State& state)
{
    InitCatalogue();
    auto record = std::make_unique<Befragung>();
    record->InterviewNumberText = "0";
    record->Setting = "h";
    record->AgeYears = 35;
    record->Answers[8][1] = "0";
    record->Answers[8][2] = " 7";
    record->ExtraFields[2][2][1] = "0";
    record->Answers[2][9] = "2";
    record->Answers[12][5] = "3";
    record->ItemValuesSB[16][3][2] = 9;
    record->ItemValuesSB[2][7][0] = 3;
    record->ItemValuesSB[5][1][0] = 400;
    record->ItemValuesSB[5][8][2] = 12;
    for (auto _ : state)
        for (int n = 0; n < 1000; ++n) {
            BuildItemHints(*record);
            InitCatalogue();
        }
}
BENCHMARK(BM_ItemHintsThenInitCatalogue1000)->Unit(benchmark::kMillisecond);

} // namespace
