// Reading a full first interview: every topic answered, every test
// answered, a therapy plan and appointment protocols, including the
// recompute and every catalogue initialisation inside the read.
//   build/bench/read_case_file --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/derive/recompute.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "casegen/case_generator.h"
#include "scoring/prognosis_evaluation.h"
#include "scoring/scoring_engine.h"
#include "run_folder.h"

namespace {

// Writes one generated client file and sets the global places, services and catalogue that reading
// it depends on. Building it before a timing loop keeps the generation out of the measurement. The
// globals outlive the object; only the folder goes with it.
struct Folder {
    explicit Folder(int protocols)
    {
        path = MakeRunFolder("zv-bench-read-" + std::to_string(protocols));
        CurrentFolder = path;
        Places[1] = "meine Praxis";
        PlaceCodes[1] = "p";
        PlaceAmbulantFlags[1] = true;
        Places[2] = "meine Station";
        PlaceCodes[2] = "s";
        InstallScoringEngine();         // the recompute inside the read evaluates the anamnesis and scores the tests
        InstallPrognosisEvaluation();   // and evaluates the prognosis scales
        InitCatalogue();
        casegen::Options options;
        options.Seed = 7;
        options.Interviews = 1;
        options.AllAnswered = true;
        options.ProtocolEntries = protocols;
        options.PlanRows = 20;
        name = casegen::WriteClient(1, options);
        // Taken once after writing, as the benchmarks only read the file; the throughput is
        // computed from it.
        size = std::filesystem::file_size(path / name);
    }
    ~Folder()
    {
        // With the error code a failed removal is ignored; the throwing overload would end the
        // process from a destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
    std::string name;
    std::uintmax_t size = 0;
};

void ReadFullFirstInterview(benchmark::State& state)
{
    Folder folder(static_cast<int>(state.range(0)));
    Befragung& slot = Interviews[0];
    for (auto _ : state) {
        // Every iteration starts with the flag down, whatever the one before left in it.
        slot.Loaded = false;
        ReadInterviewFile(folder.name, slot);
        benchmark::DoNotOptimize(slot.TopicCompleteness[0]);
    }
    state.counters["file_kB"] = static_cast<double>(folder.size) / 1024.0;
    // Bytes of all iterations together, from which the library derives the rate per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * folder.size));
    ClearAllCaseData();
}

} // namespace

// The argument is the number of protocol entries; doubling it shows how the time grows with them.
BENCHMARK(ReadFullFirstInterview)->Arg(200)->Arg(400)->Arg(800)->Unit(benchmark::kMillisecond);

#include "casedata/casefile/casefile_lines.h"

namespace {

void OpenAndIndexOnly(benchmark::State& state)
{
    Folder folder(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A new object per iteration, so no line index is carried over; its destruction is timed
        // too.
        CaseTextFile file;
        file.Open(folder.path / folder.name);
        benchmark::DoNotOptimize(file.LineCount());
    }
    ClearAllCaseData();
}

void ClearAndRecomputeOnly(benchmark::State& state)
{
    // The loop reads no file: the folder is needed for the services and catalogue its constructor
    // sets up.
    Folder folder(200);
    Befragung& slot = Interviews[0];
    // The record is cleared before each recompute, so this times an empty interview, not an
    // answered one.
    for (auto _ : state) {
        ClearCaseRecord(slot);
        ClearCurrentCaseData();
        RecomputeInterviewScores(slot);
    }
    ClearAllCaseData();
}

} // namespace

// Same count as the smallest full read, so the two times compare directly.
BENCHMARK(OpenAndIndexOnly)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(ClearAndRecomputeOnly)->Unit(benchmark::kMillisecond);
