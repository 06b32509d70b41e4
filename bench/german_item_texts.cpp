// One run of the German item wording as the interview form runs it about
// five times per "Weiter" and on every change of an answer control: the
// catalogue restore and the client-adapted rewriting of a fully answered
// interview of a female client, with an item of the offence topic shown;
// then items of the children and the case data, VF02 counting the earlier
// interviews in a full case folder, and the fact-check variant.
//   build/release/bench/german_item_texts --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "casedata/casefile/casefile_names.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "interview/fact_check_wording.h"
#include "interview/german_wording.h"
#include "interview/interview_model.h"
#include "interview/item_texts.h"
#include "run_folder.h"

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
    Anam_EingabeModel().Einfach[3].Checked = true;
    Anam_EingabeModel().SprachauswahlIndex = 0;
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

// Items of the children and the case data shown.
void BM_GermanItemTextsChildrenAndCaseData(benchmark::State& state)
{
    PrepareInterview(0);
    Interviews[0].Answers[16][1] = "3";
    Interviews[0].ExtraFields[16][3][1] = "Lena";
    std::int32_t n = 0;
    for (auto _ : state) {
        const bool child = (n++ & 1) == 0;
        CurrentTopic = child ? 16 : 29;
        CurrentItem = child ? 9 : 4;
        BuildGermanItemTexts();
    }
}
BENCHMARK(BM_GermanItemTextsChildrenAndCaseData)->Unit(benchmark::kMicrosecond);

// VF02 shown in a later interview whose case folder holds 2,000 case files:
// the count of the earlier interviews with the ticked therapy form.
void BM_GermanItemTextsTherapyFormCount(benchmark::State& state)
{
    PrepareInterview(3);
    const std::filesystem::path folder = MakeRunFolder("zv-bench-vf02");
    for (std::int32_t client = 0; client < 400; ++client)
        for (std::int32_t k = 0; k < 5; ++k) {
            const std::string number = std::to_string(1000 + client);
            std::ofstream(folder / (number + "m" + InterviewCodeFromNumber(k) + "ebp.ani"));
        }
    CurrentFolder = folder;
    CurrentClientNumber = "1010";
    CurrentClientSex = "m";
    CurrentTopic = 21;
    CurrentItem = 2;
    Anam_EingabeModel().Einfach[3].Checked = false;
    Anam_EingabeModel().Einfach[1].Checked = true;
    for (auto _ : state) BuildGermanItemTexts();
    CurrentFolder.clear();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_GermanItemTextsTherapyFormCount)->Unit(benchmark::kMicrosecond);

// The fact-check variant, which restores no catalogue.
void BM_GermanItemTextsFactCheck(benchmark::State& state)
{
    PrepareInterview(0);
    InstallFactCheckWording();
    FactCheckModeFlag = true;
    CurrentTopic = 9;
    CurrentItem = 8;
    for (auto _ : state) BuildGermanItemTextsFactCheck();
    FactCheckModeFlag = false;
}
BENCHMARK(BM_GermanItemTextsFactCheck)->Unit(benchmark::kMicrosecond);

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
