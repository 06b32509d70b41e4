// One run of the German item wording as the interview form runs it about
// five times per "Weiter" and on every change of an answer control: the
// catalogue restore and the client-adapted rewriting of a fully answered
// interview of a female client, with an item of the offence topic shown.
//   build/release/bench/german_item_texts --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/run_state.h"
#include "interview/german_wording.h"
#include "interview/interview_model.h"
#include "interview/item_texts.h"

namespace {

void PrepareInterview(std::int32_t interview)
{
    InstallInterviewTextServices();
    InstallGermanWording();
    InitCatalogue();
    ResetInterviewFormState();
    Befragung& r = Interviews[0];
    ClearCaseRecord(r);
    CurrentInterviewIndex = 0;
    r.ClientSex = "w";
    r.TherapistSex = "m";
    r.Setting = "b";
    r.AgeYears = 38;
    r.InterviewNumber = interview;
    r.InterviewNumberText = std::to_string(interview);
    for (std::int32_t t = 1; t <= 29; ++t) {
        TopicSelected[t] = t <= 19 ? 1 : 0;
        for (std::int32_t i = 1; i <= TopicItemCounts[t]; ++i) {
            r.Answers[t][i] = "1";
            for (std::int32_t k = 1; k <= ExtraFieldCounts[t][i]; ++k) r.ExtraFields[t][i][k] = "2";
        }
    }
    r.Answers[8][1] = "5";
    r.Answers[9][8] = "3";
    CurrentTopic = 8;
    CurrentItem = 4;
    AnamEingabe.Einfach[3].Checked = true;
    AnamEingabe.SprachauswahlIndex = 0;
}

void BM_GermanItemTextsFirstInterview(benchmark::State& state)
{
    PrepareInterview(0);
    for (auto _ : state) BuildGermanItemTexts();
}
BENCHMARK(BM_GermanItemTextsFirstInterview)->Unit(benchmark::kMicrosecond);

void BM_GermanItemTextsLaterInterview(benchmark::State& state)
{
    PrepareInterview(2);
    for (auto _ : state) BuildGermanItemTexts();
}
BENCHMARK(BM_GermanItemTextsLaterInterview)->Unit(benchmark::kMicrosecond);

// The catalogue restore alone, after a change of the wording, for
// comparison.
void BM_CatalogueRestoreAfterWording(benchmark::State& state)
{
    PrepareInterview(0);
    for (auto _ : state) {
        MarkCatalogueChanged();
        InitCatalogue();
    }
}
BENCHMARK(BM_CatalogueRestoreAfterWording)->Unit(benchmark::kMicrosecond);

} // namespace
