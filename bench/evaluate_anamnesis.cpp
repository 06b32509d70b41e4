// The anamnesis item evaluation runs in every recompute of a record, for
// every file of a batch run; the single-item evaluation for every item read
// from a case file.
#include <benchmark/benchmark.h>

#include <memory>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/evaluation_tables.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/types.h"
#include "scoring/anamnesis_evaluation.h"

namespace {

// Every defined item answered with its first option (multiple choice: two
// options) and its supplements with a small number.
void FillAnswers(TItemTexts& answers, TItemExtraTexts& extras)
{
    for (int t = 1; t <= 30; ++t)
        for (int i = 1; i <= TopicItemCounts[t]; ++i) {
            answers[t][i] = ItemTypes[t][i] == ItemTypeMultipleChoice ? "13" : "1";
            for (int k = 1; k <= 3; ++k) extras[t][i][k] = "2";
        }
}

void BM_EvaluateAnamnesisItems(benchmark::State& state)
{
    InitCatalogue();
    auto record = std::make_unique<Befragung>();
    record->TherapyForm = "e";
    record->Setting = "b";
    record->AgeYears = 35;
    record->InterviewYear = 2024;
    record->InterviewMonth = 5;
    record->InterviewDay = 2;
    FillAnswers(record->Answers, record->ExtraFields);
    for (auto _ : state) {
        EvaluateAnamnesisItems(*record);
        benchmark::DoNotOptimize(record->ItemClassesFB[0][0][3]);
    }
}
BENCHMARK(BM_EvaluateAnamnesisItems)->Unit(benchmark::kMicrosecond);

void BM_EvaluateWorkingItem(benchmark::State& state)
{
    InitCatalogue();
    FillAnswers(WorkingAnswers, WorkingExtraFields);
    for (auto _ : state) {
        EvaluateWorkingItem(5, 1);
        benchmark::DoNotOptimize(WorkingItemClasses[5][1][0]);
    }
}
BENCHMARK(BM_EvaluateWorkingItem)->Unit(benchmark::kMicrosecond);

void BM_EvaluateAllWorkingItems(benchmark::State& state)
{
    InitCatalogue();
    FillAnswers(WorkingAnswers, WorkingExtraFields);
    for (auto _ : state) {
        EvaluateAllWorkingItems();
        benchmark::DoNotOptimize(WorkingItemClasses[5][1][0]);
    }
}
BENCHMARK(BM_EvaluateAllWorkingItems)->Unit(benchmark::kMicrosecond);

} // namespace
