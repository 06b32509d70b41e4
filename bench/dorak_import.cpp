// The import of DORAK files into a generated case folder: half of the itm
// files belong to interviews of clients the folder holds (found by name and
// date, their case files read and written again), half to new clients
// (written as new case files).  Beside it the baselines: the headers of
// every case file read once and the imported case files written once (with
// the bytes the import gives them, which the baseline checks), and the same
// with the found interviews read whole as well.
//   build/rel/bench/dorak_import --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//       --benchmark_enable_random_interleaving=true
// (interleaved, so that the import and its baselines meet the same state of
// the file system and the machine; TMPDIR=/dev/shm leaves the disk out).
// ImportAgainstHeaderReadsAndWrites runs the import and the first baseline
// one after the other and reports the import's time by the baseline's as
// `ratio`.  Arguments: itm files, case files (547, 0: into an empty
// folder).  Every run starts from the same folder (not timed): the first
// from a copy of the template, each later one with only the files the run
// before changed put back and the files it added moved aside.  Deleting and copying the whole folder before every run would
// leave thousands of just-deleted inodes behind, and a file system without
// a journal (ext4 here) steps over each of them for every file it creates
// in the next minutes, so every write of the timed run (and more so of the
// later benchmarks) would pay for the size of the folder deleted before it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/casefile/casefile_partial_readers.h"
#include "casedata/casefile/casefile_reader.h"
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

// The file's bytes; empty for a file that is not there.
std::string ReadBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Two case files alike once their personal fields are decoded.
bool SameCaseText(const std::string& a, const std::string& b)
{
    return !a.empty() && casegen::WithPersonalFieldsDecoded(a) == casegen::WithPersonalFieldsDecoded(b);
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

        // What the import makes of them, for the baseline to write; after
        // the initialiser has run again, as the main menu's command runs it
        // (the first run gives the catalogue the country the options name).
        fs::copy(Template(), Result());
        CurrentFolder = Result();
        InitCatalogue();
        ResetImportDialogModel();
        PrepareImportDialog();
        RunDorakImport();
        ClearAllCaseData();
    }
    ~Folder()
    {
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // The template's files as the case folder, and no other file.
    void Fresh() const
    {
        StartFolder = root;
        CurrentFolder = Work();
        if (!fs::exists(Work())) {
            fs::copy(Template(), Work());
            return;
        }
        std::set<fs::path> names;
        for (const fs::directory_entry& file : fs::directory_iterator(Template())) {
            const fs::path name = file.path().filename();
            names.insert(name);
            if (ReadBytes(Work() / name) != ReadBytes(file.path()))
                fs::copy_file(file.path(), Work() / name, fs::copy_options::overwrite_existing);
        }
        std::vector<fs::path> added;
        for (const fs::directory_entry& file : fs::directory_iterator(Work()))
            if (names.count(file.path().filename()) == 0) added.push_back(file.path());
        // Moved aside, not deleted, for the reason above; removed at the end.
        fs::create_directories(Aside());
        for (const fs::path& file : added)
            fs::rename(file, Aside() / (std::to_string(++asideCount) + "-" + file.filename().string()));
    }

    // Loads the case the import writes under this name into the current
    // case, from the import's result, as the import holds it before it
    // writes it; the case folder stays as it was.
    void LoadImported(const std::string& name) const
    {
        const fs::path work = CurrentFolder;
        CurrentFolder = Result();
        ClearCurrentCase();
        LoadCaseHeader(name);
        ReadInterviewFileForImport(name);
        CurrentFolder = work;
    }

    // True when every case file written in the case folder holds what the
    // import wrote into it at the first run: the same lines, the personal
    // ones (scrambled with a key drawn afresh at every write) the same once
    // unscrambled.
    bool SameAsImport() const
    {
        for (const std::string& name : targets)
            if (!SameCaseText(ReadBytes(Work() / name), ReadBytes(Result() / name))) return false;
        return true;
    }

    // True when the case files written in the case folder are as large as
    // the import's within 2 %.  A case read back from the import's result
    // and written again is not quite the import's file: the reader puts in
    // the defaults of the setting, counts the client's interviews into its
    // field anew and the summary lines follow.
    bool AsLargeAsImport() const
    {
        std::uintmax_t written = 0, imported = 0;
        for (const std::string& name : targets) {
            written += ReadBytes(Work() / name).size();
            imported += ReadBytes(Result() / name).size();
        }
        return written <= imported + imported / 50 && imported <= written + written / 50;
    }

    std::vector<std::string> targets;   // the case files the import writes
    int found = 0;                      // the first `found` of them exist

private:
    fs::path Template() const { return root / "Vorlage"; }
    fs::path Work() const { return root / "Aktuell"; }
    fs::path Result() const { return root / "Ergebnis"; }
    fs::path Aside() const { return root / "Beiseite"; }
    mutable int asideCount = 0;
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

// The arguments, and the size of the case files the run wrote (so that the
// baseline can be seen to write as much as the import).
void Counters(benchmark::State& state, const Folder& folder)
{
    state.counters["itm"] = static_cast<double>(state.range(0));
    state.counters["ani"] = static_cast<double>(state.range(1));
    std::uintmax_t bytes = 0;
    for (const std::string& name : folder.targets) {
        std::error_code ec;
        const std::uintmax_t size = fs::file_size(CurrentFolder / name, ec);
        if (!ec) bytes += size;
    }
    state.counters["written_kB"] = static_cast<double>(bytes / 1024);
}

void DorakImport(benchmark::State& state)
{
    Quiet quiet;
    const Folder& folder = FolderOf(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        folder.Fresh();
        ResetImportDialogModel();
        PrepareImportDialog();
        state.ResumeTiming();
        RunDorakImport();
    }
    Counters(state, folder);
    state.counters["messages"] = quiet.messages;
    if (!folder.SameAsImport()) state.SkipWithError("the import wrote other bytes than at its first run");
}

// Every header once (as the import's index reads them), then every case
// file the import writes, written once with the content the import gives
// it (loaded from the import's result, not timed).  Both under one snapshot
// of the folder that the written files join, as in the import.
void ReadHeaders(const Folder&)
{
    for (const fs::path& file : FindCaseFiles("*.ani")) {
        ReadCaseHeader(file.filename().string());
        SplitCurrentSurname();
    }
}

void WriteTargets(benchmark::State& state, const Folder& folder, bool readFound)
{
    for (std::size_t k = 0; k < folder.targets.size(); ++k) {
        const std::string& name = folder.targets[k];
        if (readFound && static_cast<int>(k) < folder.found) {
            ClearCurrentCase();
            LoadCaseHeader(name);
            ReadInterviewFileForImport(name);
        }
        state.PauseTiming();
        folder.LoadImported(name);
        state.ResumeTiming();
        if (WriteCaseFile(name)) CaseFolderSnapshot::Add(ResolveCaseFilePath(name));
    }
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// HeadersAndWrites<false> timed by hand: the header reads and the writes,
// without the loading of each case before its write.
double HeaderReadsAndWrites(const Folder& folder)
{
    const CaseFolderSnapshot snapshot(CurrentFolder);
    Clock::time_point start = Clock::now();
    ReadHeaders(folder);
    Clock::duration spent = Clock::now() - start;
    for (const std::string& name : folder.targets) {
        folder.LoadImported(name);
        start = Clock::now();
        if (WriteCaseFile(name)) CaseFolderSnapshot::Add(ResolveCaseFilePath(name));
        spent += Clock::now() - start;
    }
    return Seconds(spent);
}

// The import and its own header reads and writes, one after the other in
// every iteration: the time is the import's, `ratio` the import's time by
// that of the reads and writes.
void ImportAgainstHeaderReadsAndWrites(benchmark::State& state)
{
    Quiet quiet;
    const Folder& folder = FolderOf(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    double imports = 0, baselines = 0;
    for (auto _ : state) {
        folder.Fresh();
        const double baseline = HeaderReadsAndWrites(folder);
        folder.Fresh();
        ResetImportDialogModel();
        PrepareImportDialog();
        const Clock::time_point start = Clock::now();
        RunDorakImport();
        const double import = Seconds(Clock::now() - start);
        state.SetIterationTime(import);
        imports += import;
        baselines += baseline;
    }
    Counters(state, folder);
    state.counters["reads_and_writes_ms"] = baselines * 1000 / static_cast<double>(state.iterations());
    state.counters["ratio"] = baselines > 0 ? imports / baselines : 0;
    if (!folder.SameAsImport()) state.SkipWithError("the import wrote other bytes than at its first run");
}

// readFound: the found interviews read whole before they are written.
template <bool readFound>
void HeadersAndWrites(benchmark::State& state)
{
    Quiet quiet;
    const Folder& folder = FolderOf(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        folder.Fresh();
        state.ResumeTiming();
        const CaseFolderSnapshot snapshot(CurrentFolder);
        ReadHeaders(folder);
        WriteTargets(state, folder, readFound);
    }
    Counters(state, folder);
    if (!folder.AsLargeAsImport()) state.SkipWithError("the baseline wrote other case files than the import");
}

} // namespace

BENCHMARK_TEMPLATE(HeadersAndWrites, false)->Args({250, 1000})->Args({500, 2000})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_TEMPLATE(HeadersAndWrites, true)->Args({250, 1000})->Args({500, 2000})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(DorakImport)->Args({250, 1000})->Args({500, 2000})->Args({547, 0})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ImportAgainstHeaderReadsAndWrites)
    ->Args({500, 2000})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
