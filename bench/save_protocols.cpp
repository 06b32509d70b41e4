// Saving the appointment protocols of a first interview with 1,000 entries,
// as every move between entries does: the date sort alone (entries in date
// order and in reverse order), the write of the interview file alone, and
// the whole save.
//   build/bench/save_protocols --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_writer.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/clearing.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "casegen/case_generator.h"
#include "documentation/protocol_save.h"
#include "scoring/prognosis_evaluation.h"
#include "scoring/scoring_engine.h"
#include "run_folder.h"

namespace {

constexpr int kEntries = 1000;

struct Client {
    Client()
    {
        path = MakeRunFolder("zv-bench-save-protocols");
        CurrentFolder = path;
        StartFolder = path;
        Places[1] = "meine Praxis";
        PlaceCodes[1] = "p";
        PlaceAmbulantFlags[1] = true;
        Places[2] = "meine Station";
        PlaceCodes[2] = "s";
        InstallScoringEngine();
        InstallPrognosisEvaluation();
        InitCatalogue();
        casegen::Options options;
        options.Seed = 11;
        options.Interviews = 1;
        options.AllAnswered = true;
        options.ProtocolEntries = kEntries;
        options.PlanRows = 20;
        const std::string name = casegen::WriteClient(1, options);
        ClearAllCaseData();
        ReadInterviewFile(name, Interviews[0]);
        CurrentInterviewIndex = 0;
        ClientFilePrefix = Interviews[0].ClientNumber + Interviews[0].ClientSex;
    }
    ~Client()
    {
        ClearAllCaseData();
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

// Dates one to three days apart over several years, rising with the entry
// number or falling; the sort then has nothing to move, or everything.
void DateTheEntries(bool reverse)
{
    for (int e = 1; e <= kEntries; ++e) {
        const int k = reverse ? kEntries - e : e - 1;
        const int days = k * 2 + k % 3;
        AppointmentProtocols[1][e] = DateText(1 + days % 28, 1 + (days / 28) % 12, 2020 + days / (28 * 12));
    }
    AppointmentProtocolCount = kEntries;
    CurrentProtocolEntry = 1;   // an earlier entry shown: the save sorts
}

// Entries in date order stay in order, so they are dated once; entries in
// reverse order are dated anew before each sort (not timed).
void SortOnly(benchmark::State& state)
{
    Client client;
    const bool reverse = state.range(0) != 0;
    DateTheEntries(reverse);
    for (auto _ : state) {
        if (reverse) {
            state.PauseTiming();
            DateTheEntries(reverse);
            state.ResumeTiming();
        }
        SortProtocolEntries();
        benchmark::DoNotOptimize(AppointmentProtocols[1][1]);
    }
}

void WriteOnly(benchmark::State& state)
{
    Client client;
    DateTheEntries(false);
    for (auto _ : state) benchmark::DoNotOptimize(WriteInterviewFile(Interviews[0]));
}

void WholeSave(benchmark::State& state)
{
    Client client;
    const bool reverse = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        DateTheEntries(reverse);
        state.ResumeTiming();
        benchmark::DoNotOptimize(SaveProtocols());
    }
}

} // namespace

BENCHMARK(SortOnly)->ArgName("reverse")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeSave)->ArgName("reverse")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
