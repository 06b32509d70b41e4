// The import of DORAK files into a generated case folder: half of the itm
// files belong to interviews of clients the folder holds (found by name and
// date, their case files read and written again), half to new clients
// (written as new case files).  Beside it the baselines: the headers of
// every case file read once and the imported case files written once, and
// the same with the found interviews read whole as well.
//   build/release/bench/dorak_import --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// Arguments: itm files, case files.  Every run starts from a fresh copy of
// the folder (not timed).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/casefile/casefile_partial_readers.h"
#include "casedata/casefile/casefile_writer.h"
#include "casedata/casefile/header_lines.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "casegen/case_generator.h"
#include "exchange/dorak_import.h"
#include "platform/codepage.h"
#include "platform/ui_services.h"
#include "scoring/scoring_engine.h"
#include "run_folder.h"

namespace {

namespace fs = std::filesystem;

const std::string Sep = "\xC3\xB5";

std::string ItmText(const std::string& name, const std::string& surname, const std::string& birth,
                    const std::string& date, int seed)
{
    std::vector<std::string> lines = {Sep + "1" + Sep + name + Sep + surname + ", Vorname" + Sep + birth + Sep + date + Sep,
                                      "Alter: 40;2"};
    for (int s = 1; s <= 6; ++s) {
        std::string line = "$" + std::to_string(s) + " ";
        for (int d = 1; d <= 17; ++d)
            for (int i = 1; i <= 4; ++i) line += (i == 1 ? Sep : " ") + std::to_string((seed + s * d + i) % 4);
        lines.push_back(line + Sep);
    }
    lines.push_back("Pers\xE2\x80\x9Dnliche Angaben:");
    for (int k = 1; k <= 30; ++k) lines.push_back("$$" + std::to_string(k) + " " + std::to_string((seed + k) % 3));
    lines.push_back("");
    lines.push_back("Zusatzkriterien:");
    for (int k = 1; k <= 60; ++k) lines.push_back("Z" + std::to_string(k) + " " + std::to_string((seed * k) % 7));
    std::string bytes;
    for (const std::string& line : lines) bytes += zv::Utf8ToCp1252(line) + "\r\n";
    return bytes;
}

void WriteBytes(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

// A template folder of case files and itm files, and the folder each run
// works on.
class Folder {
public:
    Folder(int itmFiles, int caseFiles)
    {
        root = MakeRunFolder("zv-bench-import-" + std::to_string(itmFiles) + "-" + std::to_string(caseFiles));
        fs::create_directories(Template());
        StartFolder = root;
        CurrentFolder = Template();
        InstallScoringEngine();
        InitCatalogue();
        casegen::Options options;
        options.Seed = 33;
        int written = 0;
        for (int client = 1; written < caseFiles; ++client) {
            options.Interviews = std::min(3, caseFiles - written);
            casegen::WriteClient(client, options);
            written += options.Interviews;
        }
        ClearAllCaseData();
        // The second interview of the first clients, then new clients.
        const std::vector<fs::path> files = FindCaseFiles("*.ani");
        int known = 0;
        for (const fs::path& file : files) {
            if (known >= itmFiles / 2) break;
            const std::string name = file.filename().string();
            LoadCaseHeader(name);
            if (CurrentInterviewNumber != 1) continue;
            const std::string itm = name.substr(0, name.size() - 4) + ".itm";
            WriteBytes(Template() / itm, ItmText(itm, CurrentSurname, CurrentBirthDate, CurrentInterviewDate, known));
            targets.push_back(name);
            ++known;
        }
        for (int k = known; k < itmFiles; ++k) {
            const std::string base = std::to_string(9000 + k - known).substr(0, 4) + "w0ebp";
            WriteBytes(Template() / (base + ".itm"), ItmText(base + ".itm", "Neu" + std::to_string(k), "01.02.1980",
                                                              "03.04.2020", k));
            targets.push_back(base + ".ani");
        }
        ClearAllCaseData();
        found = known;
    }
    ~Folder()
    {
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // A fresh copy of the template as the case folder.
    void Fresh() const
    {
        fs::remove_all(Work());
        fs::copy(Template(), Work());
        StartFolder = root;
        CurrentFolder = Work();
    }

    std::vector<std::string> targets;   // the case files the import writes
    int found = 0;                      // the first `found` of them exist

private:
    fs::path Template() const { return root / "Vorlage"; }
    fs::path Work() const { return root / "Aktuell"; }
    fs::path root;
};

const Folder& FolderOf(int itmFiles, int caseFiles)
{
    static std::map<std::pair<int, int>, std::unique_ptr<Folder>> folders;
    auto& folder = folders[{itmFiles, caseFiles}];
    if (!folder) folder = std::make_unique<Folder>(itmFiles, caseFiles);
    return *folder;
}

class Quiet final : public zv::ForwardingUiServices {
public:
    void ShowMessage(const std::string&) override { ++messages; }
    int messages = 0;
};

void Counters(benchmark::State& state)
{
    state.counters["itm"] = static_cast<double>(state.range(0));
    state.counters["ani"] = static_cast<double>(state.range(1));
}

void DorakImport(benchmark::State& state)
{
    const Folder& folder = FolderOf(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Quiet quiet;
    for (auto _ : state) {
        state.PauseTiming();
        folder.Fresh();
        ResetImportDialogModel();
        PrepareImportDialog();
        state.ResumeTiming();
        RunDorakImport();
    }
    Counters(state);
    state.counters["messages"] = quiet.messages;
}

// Every header once (as the import's index reads them), then every case
// file the import writes, written once from its header.
void ReadHeaders(const Folder&)
{
    const CaseFolderSnapshot snapshot(CurrentFolder);
    for (const fs::path& file : FindCaseFiles("*.ani")) LoadCaseHeader(file.filename().string());
}

void WriteTargets(const Folder& folder, bool readFound)
{
    for (std::size_t k = 0; k < folder.targets.size(); ++k) {
        const std::string& name = folder.targets[k];
        ClearCurrentCase();
        if (static_cast<int>(k) < folder.found) {
            LoadCaseHeader(name);
            if (readFound) ReadInterviewFileForImport(name);
        } else {
            CurrentFileName = name;
            CurrentSurname = "Neu";
            CurrentBirthDate = "01.02.1980";
            CurrentInterviewDate = "03.04.2020";
            ParseCaseFileName(name);
            BuildCaseHeaderLines();
        }
        WriteCaseFile(name);
    }
}

// readFound: the found interviews read whole before they are written.
template <bool readFound>
void HeadersAndWrites(benchmark::State& state)
{
    const Folder& folder = FolderOf(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Quiet quiet;
    for (auto _ : state) {
        state.PauseTiming();
        folder.Fresh();
        state.ResumeTiming();
        ReadHeaders(folder);
        WriteTargets(folder, readFound);
    }
    Counters(state);
}

} // namespace

BENCHMARK_TEMPLATE(HeadersAndWrites, false)->Args({250, 1000})->Args({500, 2000})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_TEMPLATE(HeadersAndWrites, true)->Args({250, 1000})->Args({500, 2000})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(DorakImport)->Args({250, 1000})->Args({500, 2000})->Unit(benchmark::kMillisecond)->Iterations(1);
