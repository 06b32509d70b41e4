// The start's recovery of an interrupted renaming run with a long journal:
// 300,000 journal lines (75,000 clients of four renames) over a case folder
// of 1,200 files (300 clients of four interviews), of which the first 100
// clients are renamed, the 101st half renamed and the rest not begun; the
// other lines name clients that are not in the folder.  Each recovery
// renames the half-renamed client back (the folder and the journal are put
// back between the runs, untimed).
//   - FolderListing: one listing of the case folder with each file's type,
//     the baseline the recovery is measured against.
//   - JournalParse: reading and parsing the journal alone.
//   - Recovery: RecoverInterruptedRenames as the start runs it; reported
//     also as a multiple of one listing (x_listing, from a listing timed in
//     the same run).
//   build/release/bench/rename_journal --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "casedata/casefile/rename_journal.h"
#include "platform/atomic_file.h"

namespace {

namespace fs = std::filesystem;

constexpr int FolderClients = 300;
constexpr int Interviews = 4;
constexpr int JournalClients = 75000;
constexpr int DoneClients = 100;
constexpr int HalfDoneClient = 101;

std::string Number(int client)
{
    std::string text = std::to_string(client);
    return std::string(4 - text.size(), '0') + text;
}

// The old and new name of interview i of a client; clients past the folder
// get client numbers of letters and digits that no file has ("x", "y" or
// "z" and three places of base 36).
std::string OldName(int client, int i)
{
    if (client <= FolderClients) return Number(client) + "m" + std::to_string(i) + "ebp.ani";
    const std::string digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string number(1, "xyz"[client / (36 * 36 * 36)]);
    for (int place = 36 * 36, rest = client % (36 * 36 * 36); place >= 1; rest %= place, place /= 36)
        number += digits[static_cast<std::size_t>(rest / place)];
    return number + "w" + std::to_string(i) + "ebp.ani";
}
std::string NewName(int client, int i) { return "k" + OldName(client, i).substr(1); }

class TJournalFolderBench {
public:
    TJournalFolderBench()
    {
        folder = fs::temp_directory_path() / ("zv-bench-rename-journal-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        const std::string bytes(4000, 'x');   // about a case file's size
        for (int c = 1; c <= FolderClients; ++c)
            for (int i = 0; i < Interviews; ++i) std::ofstream(folder / OldName(c, i), std::ios::binary) << bytes;
        TRenameJournal journal;
        journal.Kind = TRenameJournalKind::Renaming;
        const TListedFolder disk(folder);
        for (int c = 1; c <= JournalClients; ++c)
            for (int i = 0; i < Interviews; ++i) {
                TJournalRename& r = journal.Renames.emplace_back();
                r.Group = c;
                r.From = OldName(c, i);
                r.To = NewName(c, i);
                if (c <= FolderClients) disk.File(r.From, &r.Moved);
                else r.Moved = {true, 4000, 0};
            }
        text = RenameJournalText(journal);
        // Done clients renamed for good; the half-done one is put into its
        // state before every recovery.
        for (int c = 1; c <= DoneClients; ++c)
            for (int i = 0; i < Interviews; ++i) fs::rename(folder / OldName(c, i), folder / NewName(c, i));
    }
    ~TJournalFolderBench() { fs::remove_all(folder); }

    // The folder as the run left it when it stopped, with its journal.
    void PutBack() const
    {
        for (int i = 0; i < 2; ++i)
            if (fs::exists(folder / OldName(HalfDoneClient, i)))
                fs::rename(folder / OldName(HalfDoneClient, i), folder / NewName(HalfDoneClient, i));
        zv::WriteFileAtomically(folder / RenameJournalName, text);
    }

    const fs::path& Folder() const { return folder; }
    std::size_t JournalLines() const { return static_cast<std::size_t>(JournalClients) * Interviews + 2; }

private:
    fs::path folder;
    std::string text;
};

const TJournalFolderBench& TheFolder()
{
    static const TJournalFolderBench bench;
    return bench;
}

std::size_t ListFolder(const fs::path& folder)
{
    std::size_t regular = 0;
    for (const auto& entry : fs::directory_iterator(folder)) regular += entry.is_regular_file() ? 1 : 0;
    return regular;
}

double SecondsOf(const auto& run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void FolderListing(benchmark::State& state)
{
    const TJournalFolderBench& bench = TheFolder();
    for (auto _ : state) benchmark::DoNotOptimize(ListFolder(bench.Folder()));
}

void JournalParse(benchmark::State& state)
{
    const TJournalFolderBench& bench = TheFolder();
    bench.PutBack();
    for (auto _ : state) {
        TRenameJournal journal;
        benchmark::DoNotOptimize(ReadRenameJournal(bench.Folder(), journal));
    }
    state.counters["lines"] = static_cast<double>(bench.JournalLines());
}

void Recovery(benchmark::State& state)
{
    const TJournalFolderBench& bench = TheFolder();
    double recovery = 0, listing = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench.PutBack();
        listing += SecondsOf([&] { benchmark::DoNotOptimize(ListFolder(bench.Folder())); });
        state.ResumeTiming();
        recovery += SecondsOf([&] { RecoverInterruptedRenames(bench.Folder()); });
    }
    if (!fs::exists(bench.Folder() / OldName(HalfDoneClient, 0))) state.SkipWithError("not renamed back");
    state.counters["lines"] = static_cast<double>(bench.JournalLines());
    state.counters["x_listing"] = listing > 0 ? recovery / listing : 0;
}

} // namespace

BENCHMARK(FolderListing)->Unit(benchmark::kMillisecond);
BENCHMARK(JournalParse)->Unit(benchmark::kMillisecond);
BENCHMARK(Recovery)->Unit(benchmark::kMillisecond);
