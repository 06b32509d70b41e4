// What every benchmark of a pass over the case folder stands on: a generated
// folder of case files, the raw reading of the same files (every file's
// header block, every file whole, with no parsing at all), and a runner that
// measures the pass and the raw reading in turn in the same run, so that the
// pass is reported as a multiple of the reading on the same machine under
// the same load.
//
// The folder: clients of three interviews each (first interview, one
// interim review, one termination or follow-up), generated with a fixed
// seed into the Aktuell folder of a run folder of its own (run_folder.h);
// every hundredth client (numbers 50, 150, ...) bears the surname
// "Quastenberg", so a name search finds 3 interviews per 300 files.  The
// same seed gives the same first files at every size.
//
// Counters of a pass benchmark (medians over the iterations of one run,
// process CPU time, which counts the system's work of reading as well):
//   ms        the pass
//   hdr_ms    reading the header block of every file (listing included)
//   all_ms    reading every file whole (listing included)
//   x_hdr     ms / hdr_ms;  x_all  ms / all_ms
//   us_file   ms per file, in microseconds (linear growth: the same at
//             every size)
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "casedata/casefile/casefile_writer.h"
#include "casedata/casefile/header_lines.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/run_state.h"
#include "casegen/case_generator.h"
#include "run_folder.h"

namespace benchfolder {

namespace fs = std::filesystem;

inline constexpr int InterviewsPerClient = 3;
inline constexpr const char* FoundSurname = "Quastenberg";

inline bool NameCarrier(int client) { return client % 100 == 50; }

// The start folder of a generated folder of `files` case files (its case
// files in "Aktuell"); made once per size and run, removed at the end.
class GeneratedFolder {
public:
    explicit GeneratedFolder(int files) : count(files)
    {
        start = MakeRunFolder("zv-bench-folder-" + std::to_string(files));
        fs::create_directories(start / "Aktuell");
        fs::create_directories(start / "Essential");
        StartFolder = start;
        CurrentFolder = start / "Aktuell";
        InitCatalogue();
        casegen::Options options;
        options.Seed = 11;
        int written = 0;
        for (int client = 1; written < files; ++client) {
            options.Interviews = std::min(InterviewsPerClient, files - written);
            casegen::WriteClient(client, options);
            written += options.Interviews;
            if (!NameCarrier(client)) continue;
            for (int k = 0; k < options.Interviews; ++k) {
                Befragung& r = Interviews[k];
                r.Surname = FoundSurname;
                BuildRecordHeaderLines(r);
                WriteInterviewFile(r);
            }
        }
        ClearAllCaseData();
    }
    ~GeneratedFolder()
    {
        std::error_code ec;
        fs::remove_all(start, ec);
    }
    GeneratedFolder(const GeneratedFolder&) = delete;
    GeneratedFolder& operator=(const GeneratedFolder&) = delete;

    fs::path Start() const { return start; }
    fs::path Cases() const { return start / "Aktuell"; }
    int Files() const { return count; }
    // Makes this folder the program's start and current folder.
    void Use() const
    {
        StartFolder = start;
        CurrentFolder = start / "Aktuell";
    }

private:
    fs::path start;
    int count;
};

inline const GeneratedFolder& Folder(int files)
{
    static std::map<int, std::unique_ptr<GeneratedFolder>> folders;
    auto& folder = folders[files];
    if (!folder) folder = std::make_unique<GeneratedFolder>(files);
    folder->Use();
    return *folder;
}

// --- the raw reading ------------------------------------------------------------

inline double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// The names of the case files of the folder (one listing, as every pass
// makes one).
inline std::vector<fs::path> ListCaseFiles(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    return files;
}

// Reads every file up to the end of its header block, the first empty line
// (in pieces of 4 KiB, which hold the whole header of a case file); returns
// the bytes read, so that nothing is left out by the optimiser.
inline std::size_t ReadHeaderBlocks(const fs::path& folder)
{
    static std::vector<char> buffer(1 << 16);
    std::size_t total = 0;
    for (const fs::path& file : ListCaseFiles(folder)) {
        std::FILE* in = std::fopen(file.c_str(), "rb");
        if (!in) continue;
        std::setvbuf(in, nullptr, _IONBF, 0);
        std::size_t got = 0;
        for (;;) {
            if (got + 4096 > buffer.size()) break;
            const std::size_t n = std::fread(buffer.data() + got, 1, 4096, in);
            got += n;
            if (n == 0 || std::string_view(buffer.data(), got).find("\r\n\r\n") != std::string_view::npos) break;
        }
        std::fclose(in);
        total += got;
    }
    return total;
}

// Reads every file whole.
inline std::size_t ReadWholeFiles(const fs::path& folder)
{
    static std::vector<char> buffer(1 << 20);
    std::size_t total = 0;
    for (const fs::path& file : ListCaseFiles(folder)) {
        std::FILE* in = std::fopen(file.c_str(), "rb");
        if (!in) continue;
        std::setvbuf(in, nullptr, _IONBF, 0);
        std::size_t n = 0;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), in)) > 0) total += n;
        std::fclose(in);
    }
    return total;
}

inline double Median(std::vector<double> values)
{
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

// Runs the pass once per iteration; before each, outside the timed part,
// the two raw readings of the same folder.  Sets the counters above.
inline void RunBesideBaseline(benchmark::State& state, const GeneratedFolder& folder, const std::function<void()>& pass)
{
    std::vector<double> passTimes, headerTimes, wholeTimes;
    for (auto _ : state) {
        state.PauseTiming();
        double t0 = CpuSeconds();
        benchmark::DoNotOptimize(ReadHeaderBlocks(folder.Cases()));
        double t1 = CpuSeconds();
        benchmark::DoNotOptimize(ReadWholeFiles(folder.Cases()));
        double t2 = CpuSeconds();
        headerTimes.push_back(t1 - t0);
        wholeTimes.push_back(t2 - t1);
        folder.Use();
        state.ResumeTiming();
        t0 = CpuSeconds();
        pass();
        passTimes.push_back(CpuSeconds() - t0);
    }
    const double ms = Median(passTimes) * 1e3, header = Median(headerTimes) * 1e3, whole = Median(wholeTimes) * 1e3;
    state.counters["files"] = folder.Files();
    state.counters["ms"] = ms;
    state.counters["hdr_ms"] = header;
    state.counters["all_ms"] = whole;
    state.counters["x_hdr"] = header > 0 ? ms / header : 0.0;
    state.counters["x_all"] = whole > 0 ? ms / whole : 0.0;
    state.counters["us_file"] = ms * 1e3 / folder.Files();
}

} // namespace benchfolder
