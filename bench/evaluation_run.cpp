// The evaluation run over a generated folder in which a third of the
// clients are control-group clients (three interviews per client), beside
// the raw reading of the same files and a plain reading pass (every file
// read whole into a slot with ReadInterviewFile, as a walk over the folder
// reads it).  The argument is the number of files; the time per file
// (us_file) should stay the same at every size.
//   build/release/bench/evaluation_run --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/case_service.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/run_state.h"
#include "casegen/case_generator.h"
#include "research/evaluation_run.h"
#include "research/groupstat_window.h"
#include "research/paired_matching.h"
#include "scoring/scoring_engine.h"

namespace {

namespace fs = std::filesystem;

class ControlFolder {
public:
    explicit ControlFolder(int files)
    {
        start = fs::temp_directory_path() / ("zv-bench-evaluation-" + std::to_string(files));
        fs::remove_all(start);
        fs::create_directories(start / "Aktuell");
        fs::create_directories(start / "Essential");
        Use();
        InstallScoringEngine();
        InitCatalogue();
        casegen::Options options;
        options.Seed = 11;
        options.ControlShare = 1.0 / 3;
        int written = 0;
        for (int client = 1; written < files; ++client) {
            options.Interviews = std::min(3, files - written);
            casegen::WriteClient(client, options);
            written += options.Interviews;
        }
        ClearAllCaseData();
        for (const auto& entry : fs::directory_iterator(start / "Aktuell")) names.push_back(entry.path());
    }
    ~ControlFolder()
    {
        std::error_code ec;
        fs::remove_all(start, ec);
    }
    ControlFolder(const ControlFolder&) = delete;
    ControlFolder& operator=(const ControlFolder&) = delete;

    void Use() const
    {
        StartFolder = start;
        CurrentFolder = start / "Aktuell";
    }
    int Files() const { return static_cast<int>(names.size()); }
    const std::vector<fs::path>& Names() const { return names; }

private:
    fs::path start;
    std::vector<fs::path> names;
};

const ControlFolder& Folder(int files)
{
    static std::map<int, std::unique_ptr<ControlFolder>> folders;
    auto& folder = folders[files];
    if (!folder) folder = std::make_unique<ControlFolder>(files);
    folder->Use();
    return *folder;
}

void PerFile(benchmark::State& state, const ControlFolder& folder)
{
    state.counters["files"] = folder.Files();
    state.counters["us_file"] =
        benchmark::Counter(folder.Files(), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Every file whole, with no parsing.
void RawReading(benchmark::State& state)
{
    const ControlFolder& folder = Folder(static_cast<int>(state.range(0)));
    static std::vector<char> buffer(1 << 20);
    for (auto _ : state) {
        std::size_t total = 0;
        for (const fs::path& name : folder.Names()) {
            std::FILE* in = std::fopen(name.c_str(), "rb");
            if (!in) continue;
            std::size_t n = 0;
            while ((n = std::fread(buffer.data(), 1, buffer.size(), in)) > 0) total += n;
            std::fclose(in);
        }
        benchmark::DoNotOptimize(total);
    }
    PerFile(state, folder);
}

// Every file read whole and recomputed into a slot, in one snapshot of the
// folder.
void PlainReadingPass(benchmark::State& state)
{
    const ControlFolder& folder = Folder(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const CaseFolderSnapshot snapshot(CurrentFolder);
        for (const fs::path& name : folder.Names()) {
            Interviews[1].Loaded = false;
            ReadInterviewFile(name.filename().string(), Interviews[1]);
        }
    }
    ClearAllCaseData();
    PerFile(state, folder);
}

void EvaluationRun(benchmark::State& state)
{
    const ControlFolder& folder = Folder(static_cast<int>(state.range(0)));
    PairedMatchingFlag = state.range(1) != 0;
    UsePairedMatchingListFlag = false;
    for (int k = 1; k <= 10; ++k) PairedMatchingCriterionFlags[k] = state.range(1) == 2 && (k == 4 || k == 8);
    for (auto _ : state) {
        ReloadClientFlag = true;
        benchmark::DoNotOptimize(RunEvaluation(folder.Files()));
    }
    state.counters["pairs"] = PairingList.UsedCount() / 2;
    PairedMatchingFlag = false;
    ClearAllCaseData();
    PerFile(state, folder);
}

} // namespace

BENCHMARK(RawReading)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainReadingPass)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);
// Second argument: 0 without paired matching, 1 pairing by age and sex,
// 2 also by housing and therapy motivation.
BENCHMARK(EvaluationRun)
    ->Args({1000, 0})
    ->Args({2000, 0})
    ->Args({4000, 0})
    ->Args({2000, 1})
    ->Args({1000, 2})
    ->Args({2000, 2})
    ->Args({4000, 2})
    ->Unit(benchmark::kMillisecond);
