/*
 * Subtracts one interview's scores from another's, or the therapist's view from the self report,
 * and derives trend classes over a whole history. Each public comparison first resets the record's
 * differences, then makes sure the base interview is in its slot, brings the record up to date and
 * finally fills the cells through StoreDifference, which skips missing values. That order matters,
 * because a skipped cell shows whatever the reset left there. The history comparison adds a second
 * stage that reads the finished difference tables of all interviews and writes classes into the
 * open one. The slots in Interviews, ClientFilePrefix and BaselineDiffsValidFlag are shared with
 * the rest of the program.
 */
#include "scoring/interview_comparison.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/derive/recompute.h"
#include "casedata/derive/test_completion.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "platform/ui_services.h"
#include "scoring/first_interview.h"
#include "scoring/numeric_routines.h"
#include "scoring/score_tables.h"

namespace {

// Counts the living TComparingJustReadRecords objects. A plain flag would be cleared by the end of
// an inner object while an outer one still lives.
int justReadRecords = 0;

// The four kLast bounds are inclusive and their loops run with <=, so a full item table has 31 *
// 61 * 9 cells.
constexpr int kLastTopic = 30;
constexpr int kLastItem = 60;
constexpr int kLastComponent = 8;
constexpr int kLastFactCheckTopic = 20;   // topics the therapist's view covers
constexpr int kGoodLivesRow = 14;         // synopsis row of the Good-Lives-Model scales 1..7 SB, 8..14 FB

// ---- the number forms ------------------------------------------------------

double Rounded(double d) { return std::nearbyint(d * 100.0) / 100.0; }

// Cuts toward zero, so 7.9 becomes 7 and -7.9 becomes -7. Callers rule out missing values first,
// because the marker would otherwise pass through as an ordinary number.
std::int32_t Truncated(double d) { return static_cast<std::int32_t>(std::trunc(d)); }

// ---- the cells of the compared tables ---------------------------------------

int LastTestRow(int test) { return std::clamp(TestSituationCounts[test] + 3, 0, 20); }
int LastTestColumn(int test) { return std::clamp(TestScaleCounts[test], 0, 20); }
// The clamp keeps catalogue counts inside the tables. With a count of 0 the loops that start at
// indicator 1 do nothing, while PrognosisCells still visits cell 0.
int LastIndicator(int scale) { return std::clamp(PrognosisIndicatorCounts[scale], 0, 60); }

// Visits tests 1 to 20 with row 0 and column 0 included. The last row is the situation count plus
// three, so a test with one situation is walked over rows 0 to 4. A row or column bound above 20
// is cut to 20.
template <class F>
void ForEachTestCell(F&& f)
{
    for (int t = 1; t <= 20; ++t)
        for (int r = 0; r <= LastTestRow(t); ++r)
            for (int c = 0; c <= LastTestColumn(t); ++c) f(t, r, c);
}

// The last topic is a parameter because the comparison with the therapist's view stops at topic
// 20, while the comparisons between interviews run to topic 30.
template <class F>
void ForEachItemCell(int lastTopic, F&& f)
{
    for (int t = 0; t <= lastTopic; ++t)
        for (int i = 0; i <= kLastItem; ++i)
            for (int j = 0; j <= kLastComponent; ++j) f(t, i, j);
}

// a - b where both are present; the target otherwise keeps its value.
template <class T, class U>
void StoreDifference(T& target, U a, U b, double (*form)(double))
{
    // Subtracting a missing marker would give a number that looks like a real change. Leaving the
    // target alone also lets CarryOverTests recognise the cells that are still open.
    if (AnyMissing(a, b)) return;
    target = static_cast<T>(form(static_cast<double>(a) - static_cast<double>(b)));
}

// The identity form, passed where the raw difference is wanted, so StoreDifference can call its
// form without a null check.
double Unrounded(double d) { return d; }

// Tableau values and RDQ (blocks 0 and 1) rounded, the SSV blocks as they are.
void StoreTestDifference(double& target, double a, double b, int block)
{
    // With the default rounding mode halves go to the even neighbour: 10.125 - 10 is 0.125, stored
    // as 0.12 in block 0, and 40.375 - 40 is 0.375, stored as 0.38 in block 1. In block 2 a
    // difference of 0.125 stays 0.125.
    StoreDifference(target, a, b, block <= 1 ? Rounded : Unrounded);
}

// ---- the comparison of two records ------------------------------------------

void CompareTests(Befragung& r, const Befragung& o)
{
    // Only blocks 0 to 3 hold differences. Blocks 4 to 6 of the same array belong to the trend
    // classes and must stay untouched here.
    for (int m = 0; m <= 3; ++m) {
        auto& target = r.TestScoreDifferences[m];
        const auto& a = r.TestScores[m];
        const auto& b = o.TestScores[m];
        ForEachTestCell(
            [&](int t, int row, int c) { StoreTestDifference(target[t][row][c], a[t][row][c], b[t][row][c], m); });
    }
}

void CompareItems(Befragung& r, const Befragung& o)
{
    ForEachItemCell(kLastTopic, [&](int t, int i, int j) {
        StoreDifference(r.ItemValueDiffs[t][i][j], r.ItemValuesSB[t][i][j], o.ItemValuesSB[t][i][j], Rounded);
        StoreDifference(r.ItemClassDiffs[t][i][j], r.ItemClassesSB[t][i][j], o.ItemClassesSB[t][i][j], Rounded);
        StoreDifference(r.ItemClassDiffsChecked[t][i][j], r.ItemClassesFB[t][i][j], o.ItemClassesFB[t][i][j],
                        Unrounded);
    });
}

void CompareCompleteness(Befragung& r, const Befragung& o, int topic)
{
    // The smaller share is taken because a comparison is only as complete as its weaker side: 70
    // and 90 give 70. The value is assigned outright and replaces what the reset left.
    r.ComparisonInfo.ComparedTopicCompleteness[topic] = std::min(r.TopicCompleteness[topic], o.TopicCompleteness[topic]);
    r.ComparisonInfo.ComparedCheckedCounts[topic] =
        std::min(r.FactCheckStats.FactCheckedCount[topic], o.FactCheckStats.FactCheckedCount[topic]);
}

// One side (SB or FB) of one prognosis scale: the share, class and indicator
// differences.  With truncateBase the other record's share is truncated
// before it is subtracted (the history against the first interview).
void ComparePrognosisSide(Befragung& r, const Befragung& o, int k, bool sb, bool truncateBase)
{
    // This is the same object as res below. Reading and writing do not collide, because the
    // function reads shares, classes and indicators and writes only difference fields.
    const TPrognosisResults& a = r.PrognosisResults;
    const TPrognosisResults& b = o.PrognosisResults;
    TPrognosisResults& res = r.PrognosisResults;
    auto& diffs = sb ? r.PrognosisDiffs.PrognosisDiffsSB[k] : r.PrognosisDiffs.PrognosisDiffsFB[k];
    const std::int32_t presentA = sb ? a.PrognosisPresentSB[k] : a.PrognosisPresentFB[k];
    const std::int32_t presentB = sb ? b.PrognosisPresentSB[k] : b.PrognosisPresentFB[k];
    const double shareA = sb ? a.PrognosisShareSB[k] : a.PrognosisShareFB[k];
    double shareB = sb ? b.PrognosisShareSB[k] : b.PrognosisShareFB[k];
    // The share difference needs the indicator counts as well as the shares. If one record has an
    // FB share but no FB count, cell 0 stays missing, although PrognosisDiffShareFB further down
    // is still filled from the two shares.
    if (!AnyMissing(presentA, presentB) && !AnyMissing(shareA, shareB)) {
        // Matches the truncated share that StoreBaseline puts into slot 0. From 47.9 to 50.0 the
        // history shows 50 - 47 = 3, whereas without this step 2.1 would be cut to 2.
        if (truncateBase) shareB = std::trunc(shareB);
        diffs[0] = Truncated(shareA - shareB);
    }
    if (sb) {
        StoreDifference(res.PrognosisClassDiffSB[k], a.PrognosisClassSB[k], b.PrognosisClassSB[k], Unrounded);
        StoreDifference(res.PrognosisDiffShareSB[k], a.PrognosisShareSB[k], b.PrognosisShareSB[k], Unrounded);
    } else {
        StoreDifference(res.PrognosisClassDiffFB[k], a.PrognosisClassFB[k], b.PrognosisClassFB[k], Unrounded);
        StoreDifference(res.PrognosisDiffShareFB[k], a.PrognosisShareFB[k], b.PrognosisShareFB[k], Unrounded);
    }
    const auto& indA = sb ? a.PrognosisIndicatorsSB[k] : a.PrognosisIndicatorsFB[k];
    const auto& indB = sb ? b.PrognosisIndicatorsSB[k] : b.PrognosisIndicatorsFB[k];
    // Cell 0 of the row is the share difference, so the indicators start at 1.
    for (int i = 1; i <= LastIndicator(k); ++i) StoreDifference(diffs[i], indA[i], indB[i], Unrounded);
}

void ComparePrognosisCompleteness(Befragung& r, const Befragung& o)
{
    for (int k = 1; k <= 11; ++k) {
        r.PrognosisDiffs.PrognosisComparedCompletenessSB[k] =
            std::min(r.PrognosisResults.PrognosisCompletenessSB[k], o.PrognosisResults.PrognosisCompletenessSB[k]);
        r.PrognosisDiffs.PrognosisComparedCompletenessFB[k] =
            std::min(r.PrognosisResults.PrognosisCompletenessFB[k], o.PrognosisResults.PrognosisCompletenessFB[k]);
    }
}

void ComparePrognosis(Befragung& r, const Befragung& o, bool truncateBase)
{
    for (int k = 1; k <= 11; ++k) {
        ComparePrognosisSide(r, o, k, true, truncateBase);
        ComparePrognosisSide(r, o, k, false, truncateBase);
    }
}

void CompareSynopsisValues(Befragung& r, const Befragung& o)
{
    for (int row = 1; row <= 20; ++row)
        for (int c = 1; c <= 30; ++c)
            StoreDifference(r.SynopsisDiffs[row][c], r.SynopsisValues[row][c], o.SynopsisValues[row][c], Unrounded);
}

// Takes the lower of the two codes in every cell. Unlike the value differences this includes row 0
// and column 0 and makes no test for missing values.
void CompareSynopsisCodes(Befragung& r, const Befragung& o)
{
    for (int row = 0; row <= 20; ++row)
        for (int c = 0; c <= 30; ++c)
            r.SynopsisCodesCompared[row][c] = std::min(r.SynopsisCodes[row][c], o.SynopsisCodes[row][c]);
}

// Expects that r has been reset and brought up to date. It subtracts full shares before
// truncating; the history uses StoreHistoryDifferences instead, which truncates the base and
// leaves the completeness fields to its caller.
void CompareRecords(Befragung& r, const Befragung& o)
{
    CompareTests(r, o);
    CompareItems(r, o);
    for (int t = 0; t <= kLastTopic; ++t) CompareCompleteness(r, o, t);
    ComparePrognosis(r, o, false);
    ComparePrognosisCompleteness(r, o);
    CompareSynopsisValues(r, o);
    CompareSynopsisCodes(r, o);
}

// A test cell still missing takes the change of `previous` against `first`.
void CarryOverTests(Befragung& r, const Befragung& previous, const Befragung& first)
{
    for (int m = 0; m <= 3; ++m) {
        auto& target = r.TestScoreDifferences[m];
        const auto& a = previous.TestScores[m];
        const auto& b = first.TestScores[m];
        ForEachTestCell([&](int t, int row, int c) {
            // Must run after CompareTests, since a cell counts as lacking only if that left it
            // missing. The change comes from the previous interview's scores, not from its
            // differences, so a gap in both interviews stays a gap. All four blocks are rounded
            // here, including those CompareTests stores raw.
            if (IsMissing(target[t][row][c])) StoreDifference(target[t][row][c], a[t][row][c], b[t][row][c], Rounded);
        });
    }
}

// ---- fetching interviews ------------------------------------------------------

// Reads the file, found in the case folder, into the record under its name
// in lower case; false when there is no file.
bool FetchFile(const std::filesystem::path& file, Befragung& into)
{
    if (file.empty()) return false;
    // A return of true means only that a file was found and handed to the reader. Whether the
    // record is usable shows in its Loaded field.
    ReadInterviewFile(LowerAscii(file.filename().string()), into);
    return true;
}

// Interview `number` of the client into its slot; false when no file of the
// client matches.  Without a client prefix no file is the client's.
bool FetchInterview(std::int32_t number)
{
    // The range check comes before the number is used as an index into Interviews.
    if (ClientFilePrefix.empty() || !TInterviewSlots::InRange(number)) return false;
    return FetchFile(FileOfInterview(ClientFilePrefix, number), Interviews[number]);
}

// A loaded record is recomputed; any other is read from its own file.
void BringUpToDate(Befragung& record)
{
    // The values in memory are the source for a loaded record, so it is not read again from disk.
    if (record.Loaded) {
        RecomputeInterviewScores(record);
        return;
    }
    if (ClientFilePrefix.empty() || record.InterviewNumberText.empty()) return;
    // The result is ignored on purpose of the rule that a record without a file keeps its values:
    // nothing is read, Loaded stays false and the callers go on to compare what the record holds.
    FetchFile(FindFirstClientFile(ClientFilePrefix, LiteralMask(record.InterviewNumberText) + "*.ani"), record);
}

void ReportMissingFirstInterview()
{
    zv::ShowMessage(ClientFilePrefix + ": Erstbefragung fehlt - keine Baseline vorhanden!");
}

// Slot 0 holding the first interview of the record's client, read from
// its file when the slot is empty; false (with the message) otherwise.  A
// slot holding another client's interview is left alone and is no baseline.
bool HaveFirstInterview(const Befragung& record)
{
    // The outcome of the fetch is not looked at, because the next check on client number and sex
    // decides for a slot just read and for one filled earlier alike.
    if (!Interviews[0].Loaded) FetchInterview(0);
    if (zv::scoring::FirstInterviewSlotHolds(record.ClientNumber, record.ClientSex)) return true;
    ReportMissingFirstInterview();
    return false;
}


// One of the slots that ResetAllDifferenceArrays covers.
bool IsResetSlot(const Befragung& record)
{
    // Compares addresses, not contents: a copy of a slot is not covered by the common reset and
    // needs its own.
    for (int k = 0; k <= 25; ++k)
        if (&record == &Interviews[k]) return true;
    return false;
}

bool IsTermination(const Befragung& record) { return record.TherapyForm == "z"; }

// ---- the whole history -----------------------------------------------------------

// Slot 0's own values in its difference fields.
void StoreBaseline(Befragung& b)
{
    // Slot 0 gets absolute values here instead of zeros. Its difference fields therefore mean
    // something else than those of later interviews, and StoreTrendTable leaves slot 0 out.
    for (int m = 0; m <= 3; ++m) b.TestScoreDifferences[m] = b.TestScores[m];
    ForEachItemCell(kLastTopic, [&b](int t, int i, int j) {
        b.ItemValueDiffs[t][i][j] = b.ItemValuesSB[t][i][j];
        b.ItemClassDiffs[t][i][j] = b.ItemClassesSB[t][i][j];
        b.ItemClassDiffsChecked[t][i][j] = b.ItemClassesFB[t][i][j];
    });
    TPrognosisResults& p = b.PrognosisResults;
    for (int k = 1; k <= 11; ++k) {
        // Keeps a missing share missing in the integer table; 47.9 becomes 47, the base that
        // ComparePrognosisSide subtracts.
        const auto share = [](double s) { return IsMissing(s) ? MissingValue : Truncated(s); };
        b.PrognosisDiffs.PrognosisDiffsSB[k][0] = share(p.PrognosisShareSB[k]);
        b.PrognosisDiffs.PrognosisDiffsFB[k][0] = share(p.PrognosisShareFB[k]);
        for (int i = 1; i <= LastIndicator(k); ++i) {
            b.PrognosisDiffs.PrognosisDiffsSB[k][i] = p.PrognosisIndicatorsSB[k][i];
            b.PrognosisDiffs.PrognosisDiffsFB[k][i] = p.PrognosisIndicatorsFB[k][i];
        }
        p.PrognosisClassDiffSB[k] = p.PrognosisClassSB[k];
        p.PrognosisClassDiffFB[k] = p.PrognosisClassFB[k];
        p.PrognosisDiffShareSB[k] = p.PrognosisShareSB[k];
        p.PrognosisDiffShareFB[k] = p.PrognosisShareFB[k];
    }
    b.SynopsisDiffs = b.SynopsisValues;
}

// Slot k's differences to the first interview.
void StoreHistoryDifferences(Befragung& r, const Befragung& previous, const Befragung& first)
{
    CompareTests(r, first);
    // A termination interview shows its own gaps, so nothing is carried into it.
    if (!IsTermination(r)) CarryOverTests(r, previous, first);
    CompareItems(r, first);
    ComparePrognosis(r, first, true);
    CompareSynopsisValues(r, first);
}

// One step of the trend rule: the class after interview k's difference dk,
// given the open interview's difference d.
std::int32_t TrendStep(std::int32_t cls, double d, double dk)
{
    // A missing starting class stays missing through the whole history, and an interview that
    // lacks the value leaves the class as it was.
    if (IsMissing(cls) || IsMissing(dk)) return cls;
    // These four classes are final; no later interview can change them.
    if (cls == 3 || cls == 2 || cls == -2 || cls == -3) return cls;
    // Here d is above 0. An interview higher than the open one lowers 5 to 4, and one below the
    // baseline gives 3. With d = 4, the differences 5 and 1 end at 4, while -1 and 2 end at 3.
    if (cls > 3) {
        if (dk > d) cls = 4;
        if (dk < 0) cls = 3;
    }
    if (cls == 0) {
        if (dk > 0) cls = 1;
        else if (dk < 0) cls = -1;
    }
    // A class just taken from 0 cannot move on in the same step, since both changes need opposite
    // signs of dk. Reaching 2 or -2 takes two interviews: 1 and then -1 goes from 0 to 1 to -2.
    if (cls == -1 && dk > 0) cls = 2;
    if (cls == 1 && dk < 0) cls = -2;
    // Mirrors the rising branch for a negative d: with d = -4, a difference of -6 gives -4, and a
    // difference above 0 gives -3.
    if (cls < -3) {
        if (dk < d) cls = -4;
        if (dk > 0) cls = -3;
    }
    return cls;
}

// Only the sign of the open interview's difference counts, so 2 starts at 5 and -0.5 at -5. With
// no interview in between this is already the result.
std::int32_t StartClass(double d)
{
    if (IsMissing(d)) return MissingValue;
    return d > 0 ? 5 : d < 0 ? -5 : 0;
}

// The trend classes of one table.  `cells(record, f)` calls f with every
// difference cell of the table in a fixed order, `classes(record, g)` calls
// g with every class cell in the same order.  The interviews are walked one
// after the other, each through its table in order.
template <class Cells, class Classes>
void StoreTrendTable(std::span<Befragung* const> history, Cells&& cells, Classes&& classes)
{
    // The history must hold at least the baseline and the open interview. For n = 1 the walk over
    // the interviews in between is empty.
    const std::size_t n = history.size() - 1;
    // Kept from call to call: the tables are large enough that fresh
    // buffers would be mapped and unmapped on every call.
    static std::vector<double> current;
    static std::vector<std::int32_t> cls;
    // The buffers outlive the call and still hold the previous table, so both must be emptied
    // before the push_back calls below.
    current.clear();
    cls.clear();
    cells(*history[n], [&](double d) {
        current.push_back(d);
        cls.push_back(StartClass(d));
    });
    for (std::size_t k = 1; k < n; ++k) {
        std::size_t at = 0;
        // Position at refers to the same cell in each record only because the generators take
        // their bounds from the catalogue and not from the record.
        cells(*history[k], [&](double dk) {
            cls[at] = TrendStep(cls[at], current[at], dk);
            ++at;
        });
    }
    std::size_t at = 0;
    classes(*history[n], [&](auto& target) {
        using Target = std::remove_reference_t<decltype(target)>;
        // Class tables may hold integers or doubles, so both the class and the missing marker are
        // converted to the cell's own type.
        target = IsMissing(cls[at]) ? static_cast<Target>(MissingValue) : static_cast<Target>(cls[at]);
        ++at;
    });
}

// The cells of one table of a record, in a fixed order.
template <class Table>
auto TestCells(int block, Table table)
{
    // Returns a walker that takes the record by auto&, so the same walker reads difference blocks
    // and writes class blocks in one fixed order.
    return [block, table](auto& record, auto&& f) {
        auto& scores = table(record)[block];
        for (int t = 1; t <= 20; ++t)
            for (int row = 0; row <= LastTestRow(t); ++row)
                for (int c = 0; c <= LastTestColumn(t); ++c) f(scores[t][row][c]);
    };
}

template <class Table>
auto ItemCells(Table table)
{
    return [table](auto& record, auto&& f) {
        auto& cells = table(record);
        ForEachItemCell(kLastTopic, [&](int t, int i, int j) { f(cells[t][i][j]); });
    };
}

template <class Table>
auto PrognosisCells(Table table)
{
    return [table](auto& record, auto&& f) {
        auto& cells = table(record);
        // Starts at cell 0, so the share difference gets a trend class like the indicators.
        for (int k = 1; k <= 11; ++k)
            for (int i = 0; i <= LastIndicator(k); ++i) f(cells[k][i]);
    };
}

template <class Table>
auto SynopsisCells(Table table)
{
    return [table](auto& record, auto&& f) {
        auto& cells = table(record);
        for (int row = 1; row <= 20; ++row)
            for (int c = 1; c <= 30; ++c) f(cells[row][c]);
    };
}

void StoreTrendClasses(std::span<Befragung* const> history)
{
    const auto tests = [](auto& b) -> auto& { return b.TestScoreDifferences; };
    // Source block and class block: 0 goes to 4, 1 to 5 and 3 to 6. Block 2 has differences but no
    // trend classes.
    constexpr int pairs[][2] = {{0, 4}, {1, 5}, {3, 6}};
    for (const auto& pair : pairs) StoreTrendTable(history, TestCells(pair[0], tests), TestCells(pair[1], tests));
    Befragung& record = *history.back();
    // Reads block 4, so it has to follow the loop above that fills it.
    for (int t = 1; t <= 20; ++t)
        record.ComparisonInfo.TestTrendFlags[t] = TestScoreTableHasValues(t, record.TestScoreDifferences[4]);

    StoreTrendTable(history, ItemCells([](auto& b) -> auto& { return b.ItemClassDiffs; }),
                    ItemCells([](auto& b) -> auto& { return b.ItemDiffCodesA; }));
    StoreTrendTable(history, ItemCells([](auto& b) -> auto& { return b.ItemClassDiffsChecked; }),
                    ItemCells([](auto& b) -> auto& { return b.ItemDiffCodesB; }));
}

void StoreLaterTrendClasses(std::span<Befragung* const> history)
{
    StoreTrendTable(history, PrognosisCells([](auto& b) -> auto& { return b.PrognosisDiffs.PrognosisDiffsSB; }),
                    PrognosisCells([](auto& b) -> auto& { return b.PrognosisDiffs.PrognosisTrendSB; }));
    StoreTrendTable(history, PrognosisCells([](auto& b) -> auto& { return b.PrognosisDiffs.PrognosisDiffsFB; }),
                    PrognosisCells([](auto& b) -> auto& { return b.PrognosisDiffs.PrognosisTrendFB; }));
    StoreTrendTable(history, SynopsisCells([](auto& b) -> auto& { return b.SynopsisDiffs; }),
                    SynopsisCells([](auto& b) -> auto& { return b.SynopsisDiffCodes; }));
}

} // namespace

// Uses the same StartClass and TrendStep as the tables, for a single cell. For a current
// difference of 4 and 5, 1 in between, the class goes from 5 to 4 and stays there.
std::int32_t TrendClass(double current, std::span<const double> between)
{
    std::int32_t cls = StartClass(current);
    for (double dk : between) cls = TrendStep(cls, current, dk);
    return cls;
}

void CompareWithFirstInterview(Befragung& record)
{
    // Comes before every early return, so a comparison that cannot take place leaves no
    // differences of an earlier one behind.
    ResetDifferenceArrays(record);
    const std::int32_t n = record.InterviewNumber;
    if (n <= 0 || n > HighestValidInterviewNumber) return;
    if (!HaveFirstInterview(record)) return;
    // Interview 1 has only the baseline before it, so there is no change in between to carry over.
    const bool carryOver = !IsTermination(record) && n > 1;
    if (carryOver && !Interviews[n - 1].Loaded) FetchInterview(n - 1);
    // Skips only a second recompute. A record that is not loaded is still read from its file, even
    // while a TComparingJustReadRecords lives.
    if (justReadRecords == 0 || !record.Loaded) BringUpToDate(record);
    CompareRecords(record, Interviews[0]);
    if (carryOver) CarryOverTests(record, Interviews[n - 1], Interviews[0]);
}

// Copying is deleted in the header, so each increment has exactly one matching decrement.
TComparingJustReadRecords::TComparingJustReadRecords() { ++justReadRecords; }
TComparingJustReadRecords::~TComparingJustReadRecords() { --justReadRecords; }

void CompareWithPreviousInterview(Befragung& record)
{
    ResetDifferenceArrays(record);
    BaselineDiffsValidFlag = false;
    const std::int32_t n = record.InterviewNumber;
    if (n <= 0) return;
    const bool valid = n <= HighestValidInterviewNumber;
    // The range is tested first, so neither the slot access nor the fetch runs for a number above
    // the limit. Such a number ends in the message, unlike in CompareWithFirstInterview, which
    // returns silently.
    if (!valid || (!Interviews[n - 1].Loaded && !FetchInterview(n - 1))) {
        zv::ShowMessage(ClientFilePrefix + std::to_string(n) +
                        ": vorangegangene Befragung fehlt - kein Vergleich möglich!");
        return;
    }
    // A file can be found and still not leave the slot loaded; then there is nothing to compare
    // with and no message is shown.
    if (!Interviews[n - 1].Loaded) return;
    BringUpToDate(record);
    CompareRecords(record, Interviews[n - 1]);
}

void CompareSelfWithOtherRating(Befragung& record)
{
    ResetDifferenceArrays(record);
    BaselineDiffsValidFlag = false;
    const std::int32_t n = record.InterviewNumber;
    // Interview 0 is let through, because both views lie within the record and no earlier
    // interview is needed.
    if (n < 0 || n > HighestValidInterviewNumber) return;
    BringUpToDate(record);
    Befragung& r = record;

    // Self-rating test first, therapist version second. The result is stored under the first
    // number, and its row and column limits serve for both.
    constexpr int testPairs[][2] = {{4, 12}, {6, 13}, {7, 14}};
    for (const auto& pair : testPairs) {
        const int self = pair[0];
        const int other = pair[1];
        // One unanswered side drops the whole pair, and its cells keep the reset value.
        if (TestCompletionPercent(self, r) <= 0 || TestCompletionPercent(other, r) <= 0) continue;
        for (int m = 0; m <= 3; ++m)
            for (int row = 0; row <= LastTestRow(self); ++row)
                for (int c = 0; c <= LastTestColumn(self); ++c)
                    StoreTestDifference(r.TestScoreDifferences[m][self][row][c], r.TestScores[m][self][row][c],
                                        r.TestScores[m][other][row][c], m);
    }

    ForEachItemCell(kLastFactCheckTopic, [&r](int t, int i, int j) {
        StoreDifference(r.ItemClassDiffs[t][i][j], r.ItemClassesSB[t][i][j], r.ItemClassesFB[t][i][j], Unrounded);
    });

    for (int t = 0; t <= kLastFactCheckTopic; ++t) {
        const std::int32_t checkable = r.FactCheckStats.FactCheckableCount[t];
        std::int32_t compared = 0;
        // Without checkable items the result is 0 and the division is avoided. With 3 of 7 checked
        // the share is 42.86, rounded to 43, and a topic completeness of 80 gives 43.
        if (checkable > 0) {
            const auto checkedPercent = static_cast<std::int32_t>(
                std::nearbyint(100.0 * r.FactCheckStats.FactCheckedCount[t] / static_cast<double>(checkable)));
            compared = std::min(r.TopicCompleteness[t], checkedPercent);
        }
        r.ComparisonInfo.ComparedTopicCompleteness[t] = compared;
    }

    TPrognosisResults& p = r.PrognosisResults;
    for (int k = 1; k <= 11; ++k) {
        // SB minus FB goes into the SB half only; the FB half keeps its reset values.
        auto& diffs = r.PrognosisDiffs.PrognosisDiffsSB[k];
        if (!AnyMissing(p.PrognosisPresentSB[k], p.PrognosisPresentFB[k]) &&
            !AnyMissing(p.PrognosisShareSB[k], p.PrognosisShareFB[k]))
            diffs[0] = Truncated(p.PrognosisShareSB[k] - p.PrognosisShareFB[k]);
        StoreDifference(p.PrognosisClassDiffSB[k], p.PrognosisClassSB[k], p.PrognosisClassFB[k], Unrounded);
        StoreDifference(p.PrognosisDiffShareSB[k], p.PrognosisShareSB[k], p.PrognosisShareFB[k], Unrounded);
        for (int i = 1; i <= LastIndicator(k); ++i)
            StoreDifference(diffs[i], p.PrognosisIndicatorsSB[k][i], p.PrognosisIndicatorsFB[k][i], Unrounded);
        r.PrognosisDiffs.PrognosisComparedCompletenessSB[k] =
            std::min(p.PrognosisCompletenessSB[k], p.PrognosisCompletenessFB[k]);
    }

    // Scale j of the self report faces column j + 7 of the same row, so values 4.0 and 1.5 give
    // 2.5 and codes 100 and 60 give 60.
    for (int j = 1; j <= 7; ++j) {
        StoreDifference(r.SynopsisDiffs[kGoodLivesRow][j], r.SynopsisValues[kGoodLivesRow][j],
                        r.SynopsisValues[kGoodLivesRow][j + 7], Unrounded);
        r.SynopsisCodesCompared[kGoodLivesRow][j] =
            std::min(r.SynopsisCodes[kGoodLivesRow][j], r.SynopsisCodes[kGoodLivesRow][j + 7]);
    }
}

void CompareAllInterviewsWithBaseline(Befragung& record)
{
    ResetAllDifferenceArrays();
    // The common reset covers slots 0 to 25. A record elsewhere needs this call, which leaves
    // trend classes from an earlier history in place.
    if (!IsResetSlot(record)) ResetDifferenceArrays(record);
    const std::int32_t n = record.InterviewNumber;
    // Stands before the number check, so a missing baseline is reported for interview 0 too.
    if (!HaveFirstInterview(record)) return;
    if (n <= 0 || n > HighestValidInterviewNumber) return;

    // Interviews 0 to n; the open interview is the record itself.
    std::array<Befragung*, 26> slots{};
    for (int k = 0; k < n; ++k) slots[static_cast<std::size_t>(k)] = &Interviews[k];
    // The caller's object takes place n even if it is not the slot itself, so the results land in
    // the record that was passed in.
    slots[static_cast<std::size_t>(n)] = &record;
    const std::span<Befragung* const> history(slots.data(), static_cast<std::size_t>(n) + 1);

    for (int k = 0; k <= n; ++k) {
        Befragung& slot = *history[static_cast<std::size_t>(k)];
        // The open record goes through BringUpToDate even when it is not loaded, since that reads
        // the file named by its own number text. Another interview without a file stays in the
        // history with the values its slot already has.
        if (slot.Loaded || k == n) BringUpToDate(slot);
        else FetchInterview(k);
    }

    Befragung& first = *history[0];
    StoreBaseline(first);
    // Runs after StoreBaseline and before the trend classes, which need the finished differences
    // of every interview from 1 to n.
    for (std::size_t k = 1; k < history.size(); ++k) StoreHistoryDifferences(*history[k], *history[k - 1], first);
    ComparePrognosisCompleteness(record, first);
    CompareSynopsisCodes(record, first);

    StoreTrendClasses(history);
    // Topics 20 and 21 are measured against interview 1. For n = 1 that is the record itself, so
    // its own completeness comes out unchanged.
    for (int t = 0; t <= kLastTopic; ++t) CompareCompleteness(record, t == 20 || t == 21 ? *history[1] : first, t);
    StoreLaterTrendClasses(history);
}
