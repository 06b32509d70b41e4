// The walks of the group-statistics runs over the case files of the working
// folder, and the statistics walks that keep the records of the interviews
// they count for the run's later walks.
//
// A file walk takes every "*.ani" file of CurrentFolder (regular files, in
// name order, from one snapshot of the folder) and does for each: the
// running count and the progress (count / total * 100, rounded, at most
// 100) on the walk's bar, "count von total" in Info, the window repainted
// (and its pending events run when the walk lets input through); the
// header (as LoadCaseHeader, from the one reading of the file); when the client differs from ClientFilePrefix or
// ReloadClientFlag is set, the client loaded afresh (ClearAllCaseData, the
// header again, BuildClientFilePrefix, the flag cleared).  Then the run
// takes over.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "research/groupstat_window.h"
#include "research/run_cache.h"
#include "research/sparse_record.h"

class CaseTextFile;
struct Befragung;
struct TStatRecord;

struct TWalkDisplay {
    TRunBar Bar = TRunBar::MEA;
    bool ShowInfo = true;            // "count von total" in Info
    bool LetInput = true;            // pending window events run between files
};

struct TWalkFile {
    std::int32_t Position = 0;       // 1 for the first file of the walk
    std::string Name;                // the bare name as on disk
    bool Reloaded = false;           // the client was loaded afresh for this file
    CaseTextFile* Text = nullptr;    // the file as read for its header; nullptr when unreadable
};

// A case file's text read before the walk, which the walk takes into
// `text` instead of reading the file (true), or nothing (false: the walk
// reads the file).
using TKeptTexts = std::function<bool(const std::string& name, CaseTextFile& text)>;

// The progress of the walk at its position-th file.
void ShowWalkProgress(const TWalkDisplay& display, std::int32_t position, std::int32_t total);

// One walk over the case files; `visit` gets every file after the steps
// above.  Returns the number of files walked.
//
// With intoClearedData, from the first client loaded afresh on the walk
// holds a TReadingsIntoClearedData scope (casedata/model/clearing.h): each
// file is read into a slot of a client that ClearAllCaseData cleared, so
// the readers leave out clearing again what no step of the walk writes.  A
// visit that recomputes a record read already compares it through
// CompareWithFirstInterviewInWalk.  With `kept`, a file's text comes from
// there when it holds the file.
std::int32_t WalkCaseFiles(std::int32_t total, const TWalkDisplay& display,
                           const std::function<void(const TWalkFile&)>& visit, bool intoClearedData = false,
                           const TKeptTexts& kept = {});

// CompareWithFirstInterview on the interview just read, clearing as usual
// within the walk's scope: it recomputes the record, and what it fetches
// goes into slots as outside the scope.
void CompareWithFirstInterviewInWalk(Befragung& interview);

// The slot of the interview whose header is current: OpenInterviewNumberText
// and CurrentInterviewIndex are set from the header; -1 when the name gives
// no interview number 0 to 25 (such a file is never read into a slot).
std::int32_t TakeInterviewSlot();

// An interview a statistics walk counts: where it lies in the walk, its time
// point and its groups (bit g for group g).
struct TCountedInterview {
    std::int32_t Position = 0;
    std::int32_t TimePoint = 0;
    std::uint32_t Groups = 0;
};

inline bool InGroup(std::uint32_t groups, int g) { return (groups >> g) & 1u; }
inline std::uint32_t GroupBit(int g) { return std::uint32_t{1} << g; }

// Every walk after the first replays the kept records instead of walking
// the files; switched off, every walk walks the files (the tests compare
// both).
inline bool RunCacheEnabled = true;

// The walks of one run over the interviews it counts.
class TStatisticsWalks {
public:
    // select: for every file of a file walk; decides whether and where the
    // interview counts, and for one that counts builds its statistics
    // record into Record().
    using Select = std::function<bool(const TWalkFile&, TCountedInterview&)>;
    // use: every counted interview with its record, in walk order; its
    // number among the counted interviews of the walk (0, 1, ...).
    using Use = std::function<void(std::size_t, const TCountedInterview&, const TStatRecord&)>;
    // wanted: whether a replayed walk needs the counted interview at all
    // (a walk that replays skips the others without loading them).
    using Wanted = std::function<bool(std::size_t, const TCountedInterview&)>;
    // usePresent: the same with the record's present elements.
    using UsePresent = std::function<void(std::size_t, const TCountedInterview&, const TPresentFields&)>;

    explicit TStatisticsWalks(std::int32_t fileTotal);
    ~TStatisticsWalks();
    TStatisticsWalks(const TStatisticsWalks&) = delete;
    TStatisticsWalks& operator=(const TStatisticsWalks&) = delete;

    // One walk.  The first walks the files and keeps the counted records;
    // later ones replay them when the cache is on and complete, else they
    // walk the files as the first did.  Returns the number of files walked
    // (of the first walk, for a replay).
    std::int32_t Walk(const TWalkDisplay& display, const Select& select, const Use& use,
                      const Wanted& wanted = {});
    // The same walk handing on the present elements of each record (a
    // replay loads them without building the whole record).
    std::int32_t WalkPresent(const TWalkDisplay& display, const Select& select, const UsePresent& use,
                             const Wanted& wanted = {});

    // The walks over the files take the texts `kept` holds.
    void TakeKeptTexts(TKeptTexts texts) { kept = std::move(texts); }
    // The working record that select fills.
    TStatRecord& Record() { return *record; }
    // The counted interviews of the first walk.
    std::size_t CountedCount() const { return counted.size(); }
    const TRunCache& Cache() const { return cache; }
    const TActiveLayout& Layout() const { return layout; }

private:
    // Replays the kept records when the cache is on and complete: true when
    // it did (each wanted interview's index handed to `load`).
    template <class Load>
    bool Replay(const TWalkDisplay& display, const Wanted& wanted, Load&& load);
    // The walk over the files: each selected interview counted at the first
    // walk, then take(index, interview, keep, used), keep telling that the
    // run cache is to hold the record and used that `wanted` wants it.
    template <class Take>
    std::int32_t WalkFiles(const TWalkDisplay& display, const Select& select, const Wanted& wanted, Take&& take);

    std::int32_t total;
    TKeptTexts kept;
    bool first = true;
    std::int32_t filesWalked = 0;
    std::vector<TCountedInterview> counted;
    TRunCache cache;
    std::unique_ptr<TStatRecord> record;
    TActiveLayout layout;
    TPresentFields present;
};
