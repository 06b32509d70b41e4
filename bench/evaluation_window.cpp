// The evaluation window without its widgets: one option click on a full
// interview (the three grids refilled and the protocol built and written),
// and the whole opening of the last of 26 generated interviews (catalogue,
// recompute, the comparison of the whole history, protocol and grids).
// "ZV.tmp" goes to /dev/shm where there is one, so that the disk's sync is
// left out of the figures.
//   build/release/bench/evaluation_window --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "casegen/case_generator.h"
#include "generated_history.h"
#include "evaluation/evaluation_model.h"
#include "evaluation/evaluation_window.h"
#include "reference/t_msn.h"
#include "scoring/scoring_engine.h"
#include "run_folder.h"

namespace {

constexpr int kLast = 25;

struct Client {
    Client()
    {
        const std::filesystem::path shm = "/dev/shm";
        path = MakeRunFolder("zv-bench-evaluation-window",
                             std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path());
        CurrentFolder = path;
        StartFolder = path;
        Places[1] = "meine Praxis";
        PlaceCodes[1] = "p";
        PlaceAmbulantFlags[1] = true;
        InstallScoringEngine();
        InstallReferenceValues();
        InitCatalogue();
        ReadGeneratedHistory(kLast);
        CurrentInterviewIndex = kLast;
        OpenInterviewNumberText = Interviews[kLast].InterviewNumberText;
        ResetEvaluationWindowHooks();
    }
    ~Client()
    {
        ClearAllCaseData();
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

Client& TheClient()
{
    static Client client;
    return client;
}

void BM_OptionClick(benchmark::State& state)
{
    TheClient();
    TEvaluationWindow& w = EvaluationWindowState();
    evaluation_window::OpenWindow(w);
    bool on = false;
    for (auto _ : state) {
        on = !on;
        w.SetChecked("CB_Diff", on);
        evaluation_window::CB_DiffClick(w);
    }
    benchmark::DoNotOptimize(w.Tabelle_Tests.Cell(1, 1));
    state.counters["protocol_chars"] = static_cast<double>(EvaluationWindowView().Memo.size());
    state.counters["anam_rows"] = w.AnamnesisRowCount;
}
BENCHMARK(BM_OptionClick)->Unit(benchmark::kMillisecond);

void BM_Opening(benchmark::State& state)
{
    TheClient();
    TEvaluationWindow& w = EvaluationWindowState();
    for (auto _ : state) evaluation_window::OpenWindow(w);
    benchmark::DoNotOptimize(w.Tabelle_Anam.Cell(1, 1));
}
BENCHMARK(BM_Opening)->Unit(benchmark::kMillisecond);

} // namespace
