// The test texts of the open client are rebuilt before every shown test
// item: a female client with a female partner, in German, English and
// Arabic (the fullest table and a right-to-left one).
#include <benchmark/benchmark.h>

#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "help/help_table.h"
#include "tests/test_item_texts.h"
#include "tests/test_run_model.h"

static void BM_PrepareItemTexts(benchmark::State& state)
{
    FillHelpTexts();
    ClearAllCaseData();
    CurrentInterviewIndex = 0;
    Befragung& record = Interviews[0];
    record.ClientSex = "w";
    record.Delict = "g";
    record.Answers[15][10] = "2";
    const auto language = static_cast<std::int32_t>(state.range(0));
    TestdarbietungModel().SprachauswahlIndex = language;
    if (language != 0 && DisplayLanguageTable(language) == nullptr) {
        state.SkipWithError("no table for this display language yet");
        return;
    }
    for (auto _ : state) {
        PrepareItemTexts();
        benchmark::DoNotOptimize(TestItemTexts[12][1][1].data());
    }
}
BENCHMARK(BM_PrepareItemTexts)->Arg(0)->Arg(1)->Arg(8);
