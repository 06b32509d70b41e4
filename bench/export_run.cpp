// The export run over a generated folder: the row table with every data box
// ticked and three topics chosen, and the DORAK format with the test boxes
// ticked (one itm file per case file and the options file), beside one plain reading pass of the same
// files (every case file read into its slot by the case service, as the run
// reads it) and the raw reading of the files (bytes only).  The argument is
// the number of case files; clients of three interviews each.
//   build/release/bench/export_run --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// Counters: us_file (microseconds per file, the same at every size when the
// run is linear).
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
#include "casedata/casefile/casefile_partial_readers.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "casegen/case_generator.h"
#include "exchange/export_dialog.h"
#include "exchange/export_run.h"
#include "platform/ui_services.h"
#include "scoring/scoring_engine.h"
#include "run_folder.h"

namespace {

namespace fs = std::filesystem;

class Folder {
public:
    explicit Folder(int files)
    {
        start = MakeRunFolder("zv-bench-export-" + std::to_string(files));
        fs::create_directories(start / "Aktuell");
        fs::create_directories(start / "Essential");
        Use();
        Places[1] = "meine Praxis";
        PlaceCodes[1] = "p";
        PlaceAmbulantFlags[1] = true;
        Places[2] = "meine Station";
        PlaceCodes[2] = "s";
        PlaceAmbulantFlags[2] = false;
        InstallScoringEngine();
        InitCatalogue();
        casegen::Options options;
        options.Seed = 21;
        int written = 0;
        for (int client = 1; written < files; ++client) {
            options.Interviews = std::min(3, files - written);
            casegen::WriteClient(client, options);
            written += options.Interviews;
        }
        ClearAllCaseData();
        count = files;
    }
    ~Folder()
    {
        std::error_code ec;
        fs::remove_all(start, ec);
    }
    void Use() const
    {
        StartFolder = start;
        CurrentFolder = start / "Aktuell";
    }
    int Files() const { return count; }

private:
    fs::path start;
    int count = 0;
};

const Folder& FolderOf(int files)
{
    static std::map<int, std::unique_ptr<Folder>> folders;
    auto& folder = folders[files];
    if (!folder) folder = std::make_unique<Folder>(files);
    folder->Use();
    return *folder;
}

// The choice of the benchmark in the export dialog.
void ChooseEverything(const char* format)
{
    ResetExportDialogModel();
    TFormModel& m = DatenexportModel().Controls;
    for (const char* box : ExportDataBoxes) m.SetChecked(box, true);
    for (const char* topic : {"CB_1", "CB_5", "CB_16"}) m.SetChecked(topic, true);
    m.SetChecked(format, true);
}

// Messages of the run are counted, not shown.
class Quiet final : public zv::ForwardingUiServices {
public:
    void ShowMessage(const std::string&) override { ++messages; }
    int messages = 0;
};

void Counters(benchmark::State& state, int files)
{
    state.counters["files"] = files;
    state.counters["us_file"] =
        benchmark::Counter(files, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void ExportRowTable(benchmark::State& state)
{
    const Folder& folder = FolderOf(static_cast<int>(state.range(0)));
    Quiet quiet;
    for (auto _ : state) {
        ChooseEverything("RB_Zeilen");
        ReloadClientFlag = true;
        RunExport();
    }
    if (quiet.messages != static_cast<int>(state.iterations())) state.SkipWithError("the run reported a fault");
    Counters(state, folder.Files());
}

void ExportDorak(benchmark::State& state)
{
    const Folder& folder = FolderOf(static_cast<int>(state.range(0)));
    Quiet quiet;
    for (auto _ : state) {
        ResetExportDialogModel();
        TFormModel& m = DatenexportModel().Controls;
        // The test boxes: 321 extra criteria, within the limit.
        for (const char* box : {"CB_RDQ_Tests", "CB_SBW", "CB_DIM", "CB_SSW"})
            m.SetChecked(box, true);
        m.SetChecked("RB_Dorak", true);
        m.SetChecked("RB_1", true);
        ReloadClientFlag = true;
        RunExport();
    }
    if (quiet.messages != static_cast<int>(state.iterations())) state.SkipWithError("the run reported a fault");
    Counters(state, folder.Files());
}

// Every case file read into its slot as the run reads it, client by client
// (its prefix and interview scan at its first file, the interview read as
// the open one), with nothing exported; the folder listed once, as the run
// lists it.
void PlainReadingPass(benchmark::State& state)
{
    const Folder& folder = FolderOf(static_cast<int>(state.range(0)));
    Quiet quiet;
    int clients = 0;
    for (auto _ : state) {
        const CaseFolderSnapshot snapshot(CurrentFolder);
        std::string client;
        clients = 0;
        for (const fs::path& file : FindCaseFiles("*.ani")) {
            const std::string name = file.filename().string();
            LoadCaseHeader(name);
            if (CurrentClientNumber + CurrentClientSex != client) {
                // Taken before the clearing empties it: taken after, it
                // would be empty, every file would count as a new client's
                // and its first interview would be read again for each of
                // its later ones, which the run does not do.
                client = CurrentClientNumber + CurrentClientSex;
                ++clients;
                ClearAllCaseData();
                LoadCaseHeader(name);
                BuildClientFilePrefix();
            }
            OpenInterviewNumberText = CurrentInterviewNumberText;
            CurrentInterviewIndex = CurrentInterviewNumber;
            ReadInterviewFile(name, Interviews[CurrentInterviewNumber]);
        }
        ClearAllCaseData();
    }
    Counters(state, folder.Files());
    state.counters["clients"] = clients;   // a third of the files
}

// The bytes of every file, read whole, with one listing of the folder.
void RawReading(benchmark::State& state)
{
    const Folder& folder = FolderOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const fs::path& file : FindCaseFiles("*.ani")) {
            std::ifstream in(file, std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            bytes += text.size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    Counters(state, folder.Files());
}

} // namespace

BENCHMARK(RawReading)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PlainReadingPass)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ExportRowTable)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ExportDorak)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);
