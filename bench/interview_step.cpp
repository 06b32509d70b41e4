// One "Weiter" in the interview with a valid answer: a full first interview
// of a female client (every item and test answered, as the generator writes
// it), opened and started at its first topic as the topic choice starts it;
// each step stores the shown (valid) answer, checks it, writes the whole
// case file and shows the next item.
//   Core   the rules alone (OKClick on the form model), with the program's
//          services of the interview, the evaluation and the wording.
//   Form   the real interview form offscreen, wired as the program wires it:
//          a click on its "Weiter" button, the form shown again from the
//          model and the events of the window processed.
// Counters: median_ms and p90_ms of the steps (wall time, which counts the
// waits for the disk), cpu_ms (median process CPU time of a step), steps,
// rejected (steps the checks refused: the generator's answers do not keep
// every supplement and marking rule; not counted in the times, the next
// item is shown instead), written (steps after which the folder held a new
// case file: the writer puts a new file in place of the old one), file_kb.  ZV_BENCH_SHOW_MESSAGES=1 prints the
// messages of the refused steps.
//   build/release/bench/interview_step --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "app/program_wiring_qt.h"
#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/derive/test_completion.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "casegen/case_generator.h"
#include "forms/window_registry.h"
#include "interview/fact_check_wording.h"
#include "interview/german_wording.h"
#include "interview/interview_flow.h"
#include "interview/interview_form.h"
#include "interview/interview_form_links.h"
#include "interview/interview_model.h"
#include "interview/interview_services.h"
#include "interview/item_display.h"
#include "interview/item_texts.h"
#include "platform/qt_services_qt.h"
#include "platform/ui_services.h"
#include "reference/t_msn.h"
#include "scoring/anamnesis_evaluation.h"
#include "scoring/appointment_protocol_figures.h"
#include "scoring/item_hints.h"
#include "scoring/scoring_engine.h"
#include "shell/shell_services.h"
#include "shell/topic_choice.h"
#include "run_folder.h"

namespace {

namespace fs = std::filesystem;

// Messages are counted, never shown.
class CountingUi : public zv::ForwardingUiServices {
public:
    void ShowMessage(const std::string& text) override
    {
        ++messages;
        if (std::getenv("ZV_BENCH_SHOW_MESSAGES")) std::fprintf(stderr, "%d.%d: %s\n", CurrentTopic, CurrentItem, text.c_str());
    }
    bool AskYesNo(const std::string&, const std::string&, zv::TAnswer) override { return true; }
    int messages = 0;
};

// The start folder with the one client's first interview.
struct StepFolder {
    StepFolder()
    {
        start = MakeRunFolder("zv-bench-interview-step");
        fs::create_directories(start / "Aktuell");
        fs::create_directories(start / "Essential");
        StartFolder = start;
        CurrentFolder = start / "Aktuell";
        InitCatalogue();
        casegen::Options options;
        options.Seed = 3;
        options.Interviews = 1;
        options.AllAnswered = true;
        for (int client = 1; client < 100 && file.empty(); ++client) {
            const std::string name = casegen::WriteClient(client, options);
            ParseCaseFileName(name);
            if (CurrentClientSex == "w") file = name;
        }
        ClearAllCaseData();
    }
    ~StepFolder()
    {
        std::error_code ec;
        fs::remove_all(start, ec);
    }
    fs::path Path() const { return start / "Aktuell" / file; }
    fs::path start;
    std::string file;
};

const StepFolder& Folder()
{
    static StepFolder folder;
    StartFolder = folder.start;
    CurrentFolder = folder.start / "Aktuell";
    return folder;
}

// The program's wiring of the interview without the forms.
void WireCore()
{
    InstallReferenceValues();
    InstallShellServices();
    InstallScoringEngine();
    InstallAnamnesisEvaluation();
    InterviewServices().BuildItemHints = &BuildItemHints;
    InterviewServices().CollectRelapseHints = &CollectRelapseHints;
    InterviewServices().ComputeTestCompletionMeans = &ComputeTestCompletionMeans;
    InstallInterviewTextServices();
    InstallGermanWording();
    InstallFactCheckWording();
    TInterviewFormHooks& form = InterviewFormServices();
    form.BuildGermanItemTexts = &BuildGermanItemTexts;
    form.BuildGermanItemTextsFactCheck = &BuildGermanItemTextsFactCheck;
    form.ShowInterviewItem = [](std::int32_t topic, std::int32_t item) {
        Anam_EingabeModel().Caption = InterviewFormFace.Caption;
        ShowInterviewItem(topic, item);
    };
}

// Opens the client's first interview as the record search opens it and
// starts the interview through the topic choice, every topic chosen.
void OpenAndStart(const StepFolder& folder)
{
    ClearAllCaseData();
    InitCatalogue();
    ParseCaseFileName(folder.file);
    ReadInterviewFile(folder.file, Interviews[0]);
    CurrentInterviewIndex = 0;
    OpenInterviewNumberText = "0";
    ClientFilePrefix = Interviews[0].ClientNumber + Interviews[0].ClientSex;
    CurrentFileName = folder.file;
    LoadRecordIntoCurrentCase(Interviews[0]);
    FactCheckModeFlag = GlmRatingModeFlag = InspectionModeFlag = ShortFormFlag = false;
    ResetInterviewFormState();
    PrepareTopicChoice(Interviews[0]);
    ThemenauswahlModel()["Tests_und_Checks"].Checked = false;
    ThemenauswahlModel()["Eingabe_Check"].Checked = true;
    Button_OKClick();
}

// The file's inode number (0 when it is not there).
ino_t FileIdentity(const fs::path& path)
{
    struct stat s {};
    return ::stat(path.c_str(), &s) == 0 ? s.st_ino : 0;
}

double Percentile(std::vector<double> values, double share)
{
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5)];
}

// Runs the steps; `step` presses "Weiter" once.
template <class Step>
void RunSteps(benchmark::State& state, const StepFolder& folder, Step step)
{
    CountingUi ui;
    OpenAndStart(folder);
    std::vector<double> times, cpuTimes;
    long rejected = 0, written = 0;
    for (auto _ : state) {
        if (Anam_EingabeModel().CloseRequested || !ClientIsOpen()) {
            state.PauseTiming();
            OpenAndStart(folder);
            state.ResumeTiming();
        }
        const std::int32_t topic = CurrentTopic, item = CurrentItem;
        const ino_t before = FileIdentity(folder.Path());
        const std::clock_t c0 = std::clock();
        const auto t0 = std::chrono::steady_clock::now();
        step();
        const auto t1 = std::chrono::steady_clock::now();
        const std::clock_t c1 = std::clock();
        state.PauseTiming();
        if (CurrentTopic == topic && CurrentItem == item && !Anam_EingabeModel().CloseRequested) {
            // Refused: on to the next item without a step.
            ++rejected;
            bool found = false;
            for (std::int32_t t = topic; t <= 30 && !found; ++t)
                for (std::int32_t i = t == topic ? item + 1 : 1; i <= 60 && !found; ++i)
                    if (ItemEnabled(t, i)) {
                        CurrentTopic = t;
                        CurrentItem = i;
                        found = true;
                    }
            if (found) InterviewFormServices().ShowInterviewItem(CurrentTopic, CurrentItem);
            else Anam_EingabeModel().CloseRequested = true;
        } else {
            times.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
            cpuTimes.push_back(1000.0 * static_cast<double>(c1 - c0) / CLOCKS_PER_SEC);
            if (FileIdentity(folder.Path()) != before) ++written;
        }
        state.ResumeTiming();
    }
    std::error_code ec;
    state.counters["median_ms"] = Percentile(times, 0.5);
    state.counters["p90_ms"] = Percentile(times, 0.9);
    state.counters["cpu_ms"] = Percentile(cpuTimes, 0.5);
    state.counters["steps"] = static_cast<double>(times.size());
    state.counters["rejected"] = static_cast<double>(rejected);
    state.counters["written"] = static_cast<double>(written);
    state.counters["file_kb"] = static_cast<double>(fs::file_size(folder.Path(), ec)) / 1024.0;
    state.counters["messages"] = ui.messages;
}

void CoreStep(benchmark::State& state)
{
    const StepFolder& folder = Folder();
    WireCore();
    RunSteps(state, folder, [] { OKClick(); });
}

void FormStep(benchmark::State& state)
{
    const StepFolder& folder = Folder();
    static int argc = 1;
    static char name[] = "interview_step";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
    WireProgram();
    // Shown without a modal loop of its own, so that the benchmark drives it.
    zv::SetModalHook([](QDialog& dialog) {
        dialog.show();
        return 0;
    });
    // The interview form registered as the program registers it.
    static TAnam_Eingabe form;
    Windows().Register(TWindowId::Interview, form);
    RunSteps(state, folder, [] {
        QPushButton* weiter = form.findChild<QPushButton*>("OK");
        weiter->click();
        QApplication::processEvents();
    });
    form.hide();
    zv::SetModalHook(nullptr);
}

} // namespace

BENCHMARK(CoreStep)->Iterations(120)->Unit(benchmark::kMillisecond);
BENCHMARK(FormStep)->Iterations(120)->Unit(benchmark::kMillisecond);
