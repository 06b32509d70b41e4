/*
 * Goes through the case files of the current folder one by one, loads each header, clears the case
 * data when the client changes and hands the file to a callback. On top of that, the statistics
 * walks run several passes over the same interviews: the first pass reads the files, notes the
 * accepted interviews and fills the run cache, and later passes replay from the cache when it is
 * complete. If it is not, they go through the files again. Both ways report progress through the
 * same bar and call the caller's function with the interview's index among the accepted ones.
 */
#include "research/run_walk.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/casefile_lines.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "groupstats/stat_record.h"
#include "scoring/interview_comparison.h"

namespace {

// LoadCaseHeader on the text already read.
void LoadHeaderOf(const TWalkFile& file)
{
    if (file.Text != nullptr) {
        ReadCaseHeaderFromText(file.Name, *file.Text);   // clears the current case first
    } else {
        // Without a text the header of the previous file would stay in place, so it is cleared and
        // the case marked as no case file.
        ClearCurrentCaseData();
        NotACaseFileFlag = true;
    }
    SplitCurrentSurname();
}

} // namespace

void ShowWalkProgress(const TWalkDisplay& display, std::int32_t position, std::int32_t total)
{
    // An empty total counts as done. Halves round to the even number in the default rounding mode:
    // 1 of 8 is 12.5 and shows 12, 3 of 8 is 37.5 and shows 38.
    const double percent = total > 0 ? std::nearbyint(static_cast<double>(position) / total * 100.0) : 100.0;
    const auto bar = static_cast<std::int32_t>(std::clamp(percent, 0.0, 100.0));
    // A walk that shows only its bar repaints when the bar moves.
    const TGroupstatWindowState& state = GroupstatState();
    // With 1000 files this skips about nine of ten calls.
    if (!display.ShowInfo && !display.LetInput &&
        bar == (display.Bar == TRunBar::MEA ? state.ProgressMEA : state.ProgressDEV))
        return;
    SetRunBar(display.Bar, bar);
    if (display.ShowInfo) SetRunText("Info", std::to_string(position) + " von " + std::to_string(total));
    ShowRunProgress(display.LetInput);
}

// Returns the number of files found, including those that could not be opened: these are visited
// too, with a null Text, so the visitor has to check it.
std::int32_t WalkCaseFiles(std::int32_t total, const TWalkDisplay& display,
                           const std::function<void(const TWalkFile&)>& visit, bool intoClearedData,
                           const TKeptTexts& kept)
{
    const CaseFolderSnapshot snapshot(CurrentFolder);
    // Taken at the first reload, which clears whatever the slots and the
    // working tables held before the walk.
    std::optional<TReadingsIntoClearedData> clearedData;
    std::int32_t position = 0;
    for (const std::filesystem::path& path : FindCaseFiles("*.ani")) {
        TWalkFile file;
        file.Position = ++position;
        file.Name = path.filename().string();
        ShowWalkProgress(display, position, total);
        CaseTextFile text;
        // OpenCaseFile is asked only when `kept` is absent or declines. Text points to a local of
        // this pass, so a visitor must not hold on to it after returning.
        if ((kept && kept(file.Name, text)) || OpenCaseFile(file.Name, text)) file.Text = &text;
        LoadHeaderOf(file);
        if (CurrentClientNumber + CurrentClientSex != ClientFilePrefix) ReloadClientFlag = true;
        if (ReloadClientFlag) {
            // Clearing takes the header just read with it, so the header is loaded a second time
            // before the prefix is built from it.
            ClearAllCaseData();
            LoadHeaderOf(file);
            BuildClientFilePrefix();
            ReloadClientFlag = false;
            file.Reloaded = true;
            // Made once, after the clearing, and held until the walk returns.
            if (intoClearedData && !clearedData) clearedData.emplace();
        }
        visit(file);
    }
    return position;
}

void CompareWithFirstInterviewInWalk(Befragung& interview)
{
    // Both guards last until this function returns, so they cover just this one comparison.
    const TClearingAsUsual asUsual;
    const TComparingJustReadRecords justRead;
    CompareWithFirstInterview(interview);
}

// The open interview's number and index are set even when the result is -1, which stands for a
// number outside 0 to HighestValidInterviewNumber.
std::int32_t TakeInterviewSlot()
{
    OpenInterviewNumberText = CurrentInterviewNumberText;
    CurrentInterviewIndex = CurrentInterviewNumber;
    const std::int32_t slot = CurrentInterviewNumber;
    return slot >= 0 && slot <= HighestValidInterviewNumber ? slot : -1;
}

TStatisticsWalks::TStatisticsWalks(std::int32_t fileTotal) : total(fileTotal), record(std::make_unique<TStatRecord>()) {}
TStatisticsWalks::~TStatisticsWalks() = default;

template <class Load>
bool TStatisticsWalks::Replay(const TWalkDisplay& display, const Wanted& wanted, Load&& load)
{
    // The cache must hold one entry for each counted interview. If it was off during a first pass
    // that counted 12, then 0 differs from 12 and the files are walked again.
    if (first || !RunCacheEnabled || cache.Broken() || cache.Count() != counted.size()) return false;
    for (std::size_t i = 0; i < counted.size(); ++i) {
        const TCountedInterview& c = counted[i];
        ShowWalkProgress(display, c.Position, total);
        // Asked before loading, so an unwanted entry is not decoded.
        if (wanted && !wanted(i, c)) continue;
        load(i, c);
    }
    // The last counted interview need not be the last file: with 10 files and the last one counted
    // at 8, this brings the bar to the end.
    if (filesWalked > 0) ShowWalkProgress(display, filesWalked, total);
    return true;
}

template <class Take>
std::int32_t TStatisticsWalks::WalkFiles(const TWalkDisplay& display, const Select& select, const Wanted& wanted,
                                         Take&& take)
{
    const bool count = first;
    const bool keep = first && RunCacheEnabled;
    std::size_t n = 0;
    const std::int32_t walked = WalkCaseFiles(total, display, [&](const TWalkFile& file) {
        TCountedInterview c;
        c.Position = file.Position;
        if (!select(file, c)) return;
        if (count) counted.push_back(c);
        // The index counts accepted files only. It matches the entries of `counted` in a repeated
        // file walk only if `select` accepts the same files again.
        const std::size_t index = n++;
        take(index, c, keep, !wanted || wanted(index, c));
    }, true, kept);
    if (first) filesWalked = walked;
    first = false;
    return walked;
}

// On a file walk nothing here fills `record`, so it must hold the interview's values once `select`
// has accepted the file; on a replay it is overwritten from the cache.
std::int32_t TStatisticsWalks::Walk(const TWalkDisplay& display, const Select& select, const Use& use,
                                    const Wanted& wanted)
{
    if (Replay(display, wanted, [&](std::size_t i, const TCountedInterview& c) {
            cache.Load(i, *record);
            use(i, c, *record);
        }))
        return filesWalked;
    return WalkFiles(display, select, wanted, [&](std::size_t i, const TCountedInterview& c, bool keep, bool used) {
        // Kept even when this pass does not want it, since a later one may. A failed Add needs no
        // handling here: the cache is then broken and Replay declines.
        if (keep) cache.Add(*record);
        if (used) use(i, c, *record);
    });
}

std::int32_t TStatisticsWalks::WalkPresent(const TWalkDisplay& display, const Select& select,
                                           const UsePresent& use, const Wanted& wanted)
{
    if (Replay(display, wanted, [&](std::size_t i, const TCountedInterview& c) {
            cache.LoadPresent(i, layout, present);
            use(i, c, present);
        }))
        return filesWalked;
    // Each record's present elements are taken once, for the cache and for
    // `use`.
    return WalkFiles(display, select, wanted, [&](std::size_t i, const TCountedInterview& c, bool keep, bool used) {
        if (!keep && !used) return;
        // From also supplies the positions, without which Add throws.
        present.From(*record);
        if (keep) cache.Add(present);
        if (used) use(i, c, present);
    });
}
