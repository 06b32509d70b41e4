// The generated case folders of the group-statistics benchmarks, and the
// passes measured beside each run: the raw reading of the same files, a
// plain reading pass (every file read whole into a slot with
// ReadInterviewFile, in one snapshot of the folder, as a walk reads it) and
// the same pass with each client's first interview in slot 0 and the
// comparison with it (PlainPassWithFirstInterview).
//
// A folder has three interviews per client and a third of the clients in
// the control group; it is written once per size and edition and program
// run into a folder of its own below the system's temporary folder.  ZV_BENCH_FILES sets the sizes of the runs
// (default 2000; "10000" by hand, or "1000,2000,4000" to see the growth).
#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/case_service.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/run_state.h"
#include "casegen/case_generator.h"
#include "folder_pass_fixture.h"
#include "research/groupstat_window.h"
#include "research/run_walk.h"
#include "run_folder.h"
#include "scoring/interview_comparison.h"
#include "scoring/scoring_engine.h"

namespace researchbench {

namespace fs = std::filesystem;

class ControlFolder {
public:
    ControlFolder(int files, bool forensic)
    {
        start = MakeRunFolder("zv-bench-research-" + std::to_string(files) + (forensic ? "-forensic" : ""));
        fs::create_directories(start / "Aktuell");
        fs::create_directories(start / "Essential");
        Use();
        if (forensic) {
            std::FILE* options = std::fopen((start / "Essential/useropt.zv").c_str(), "wb");
            if (options) {
                std::fputs("x\r\n\r\n002: 1\r\n", options);
                std::fclose(options);
            }
        }
        InstallScoringEngine();
        InitCatalogue();
        casegen::Options generation;
        generation.Seed = 11;
        generation.ControlShare = 1.0 / 3;
        int written = 0;
        for (int client = 1; written < files; ++client) {
            generation.Interviews = std::min(3, files - written);
            casegen::WriteClient(client, generation);
            written += generation.Interviews;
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

// The folder of that size; with the offender option every group is named.
inline const ControlFolder& Folder(int files, bool forensic = false)
{
    static std::map<std::pair<int, bool>, std::unique_ptr<ControlFolder>> folders;
    auto& folder = folders[{files, forensic}];
    if (!folder) folder = std::make_unique<ControlFolder>(files, forensic);
    folder->Use();
    InitCatalogue();
    return *folder;
}

inline void PerFile(benchmark::State& state, const ControlFolder& folder)
{
    state.counters["files"] = folder.Files();
    state.counters["us_file"] =
        benchmark::Counter(folder.Files(), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The sizes of ZV_BENCH_FILES, each with the further arguments given.
inline void FileCounts(benchmark::internal::Benchmark* b, long second, std::optional<long> third = std::nullopt)
{
    const char* text = std::getenv("ZV_BENCH_FILES");
    std::istringstream in(text != nullptr && *text != '\0' ? text : "2000");
    for (std::string size; std::getline(in, size, ',');) {
        const long n = std::strtol(size.c_str(), nullptr, 10);
        if (n <= 0) continue;
        if (third) b->Args({n, second, *third});
        else b->Args({n, second});
    }
}

// The paired matching of a run: 0 none, 1 by age and sex, 2 also by
// housing and therapy motivation (criteria 4 and 8).
inline void ChoosePairing(long choice)
{
    PairedMatchingFlag = choice != 0;
    UsePairedMatchingListFlag = false;
    for (int k = 1; k <= 10; ++k) PairedMatchingCriterionFlags[k] = choice == 2 && (k == 4 || k == 8);
}

inline const ControlFolder& FolderOf(const benchmark::State& state)
{
    return Folder(static_cast<int>(state.range(0)), state.range(1) != 0);
}

namespace detail {

// Every file of the folder read whole, with no parsing; the bytes read.
inline std::size_t ReadRaw(const ControlFolder& folder)
{
    static std::vector<char> buffer(1 << 20);
    std::size_t total = 0;
    for (const fs::path& name : folder.Names()) {
        std::FILE* in = std::fopen(name.c_str(), "rb");
        if (!in) continue;
        std::size_t n = 0;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), in)) > 0) total += n;
        std::fclose(in);
    }
    return total;
}

// The process's peak resident memory so far in MB (getrusage's ru_maxrss).
inline double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

} // namespace detail

// The peak memory of a case, made before its first iteration: the folder
// made and read raw once, and the peak of the process then taken as the
// reading's.  Report sets peak_MB (the process's peak after the case) and
// added_MB (what the case added to the reading's peak).  The peak of a
// process never falls and the statistics tables, once used, stay, so a
// case's own figures are those of a process that runs it alone
// (--benchmark_filter='EffectRun/2000/1$'); in a process that ran other
// cases first, added_MB tells only what this case added beyond them.
class PeakMemory {
public:
    explicit PeakMemory(const ControlFolder& folder)
    {
        benchmark::DoNotOptimize(detail::ReadRaw(folder));
        reading = detail::PeakMegabytes();
    }
    void Report(benchmark::State& state) const
    {
        const double peak = detail::PeakMegabytes();
        state.counters["peak_MB"] = peak;
        state.counters["added_MB"] = peak - reading;
    }

private:
    double reading = 0;
};

// Every file whole, with no parsing.  Arguments: files, offender option.
inline void RawReading(benchmark::State& state)
{
    const ControlFolder& folder = FolderOf(state);
    const PeakMemory memory(folder);
    for (auto _ : state) benchmark::DoNotOptimize(detail::ReadRaw(folder));
    PerFile(state, folder);
    memory.Report(state);
}

// Every file read whole and recomputed into a slot, in one snapshot of the
// folder.
inline void PlainReadingPass(benchmark::State& state)
{
    const ControlFolder& folder = FolderOf(state);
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

namespace detail {

using benchfolder::CpuSeconds;
using benchfolder::Median;

inline void PlainPass(const ControlFolder& folder)
{
    const CaseFolderSnapshot snapshot(CurrentFolder);
    for (const fs::path& name : folder.Names()) {
        Interviews[1].Loaded = false;
        if (ReadInterviewFile(name.filename().string(), Interviews[1])) CompareWithFirstInterview(Interviews[1]);
    }
    ClearAllCaseData();
}

inline void PassWithFirstInterview(const ControlFolder& folder)
{
    ReloadClientFlag = true;
    WalkCaseFiles(folder.Files(), {TRunBar::MEA, false, false}, [](const TWalkFile& file) {
        const std::int32_t slot = TakeInterviewSlot();
        if (slot < 0) return;
        Befragung& interview = Interviews[slot];
        if (ReadInterviewFile(file.Name, file.Text, interview)) CompareWithFirstInterview(interview);
    });
    ClearAllCaseData();
}

} // namespace detail

// The plain pass as a run meets it: every file read whole into the slot of
// its interview number (ReadInterviewFile) and compared with the client's
// first interview (CompareWithFirstInterview), in the walk of the runs
// (run_walk.h: one snapshot, each file's header, the client's slots cleared
// when a new client begins).  Unlike PlainReadingPass, slot 0 holds the
// client's first interview when a later interview is compared, so the
// comparison recomputes the interview and compares it, as in every run.
inline void PlainPassWithFirstInterview(benchmark::State& state)
{
    const ControlFolder& folder = FolderOf(state);
    for (auto _ : state) detail::PassWithFirstInterview(folder);
    PerFile(state, folder);
}

// Runs `run` once per iteration and before it, outside the timed part, the
// plain pass (every file read into slot 1 and compared, slot 0 never loaded)
// and PlainPassWithFirstInterview's pass, so that the run is reported as a
// multiple of both under the same load.  Counters (medians over the
// iterations, process CPU time): ms, plain_ms, first_ms, x_plain = ms /
// plain_ms, x_first = ms / first_ms, us_file.
inline void RunBesidePlainPasses(benchmark::State& state, const ControlFolder& folder, const std::function<void()>& run)
{
    std::vector<double> runs, plains, firsts;
    for (auto _ : state) {
        state.PauseTiming();
        double t0 = detail::CpuSeconds();
        detail::PlainPass(folder);
        double t1 = detail::CpuSeconds();
        detail::PassWithFirstInterview(folder);
        double t2 = detail::CpuSeconds();
        plains.push_back(t1 - t0);
        firsts.push_back(t2 - t1);
        state.ResumeTiming();
        t0 = detail::CpuSeconds();
        run();
        runs.push_back(detail::CpuSeconds() - t0);
    }
    ClearAllCaseData();
    const double ms = detail::Median(runs) * 1e3, plain = detail::Median(plains) * 1e3,
                 first = detail::Median(firsts) * 1e3;
    state.counters["files"] = folder.Files();
    state.counters["ms"] = ms;
    state.counters["plain_ms"] = plain;
    state.counters["first_ms"] = first;
    state.counters["x_plain"] = plain > 0 ? ms / plain : 0.0;
    state.counters["x_first"] = first > 0 ? ms / first : 0.0;
    state.counters["us_file"] = ms * 1e3 / folder.Files();
}

} // namespace researchbench
