/*
 * Correlates each reference variable of the ticked criteria with the statistics record, per
 * comparison group and time point, and writes one document per ticked criterion. A first walk over
 * the interviews yields counts and means, a second the deviations, and only then can the cross
 * products for the correlations be collected. The reference values are gathered during the first
 * walk and later found by interview index, so later stages must meet the same interviews in the
 * same order. If the run cache holds a record for each counted interview, products for several
 * reference variables come from one replay; otherwise each collected variable takes a walk of its
 * own.
 */
#include "research/correlation_run.h"

#include <algorithm>
#include <memory>

#include "casedata/casefile/case_service.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "groupstats/stat_arithmetic.h"
#include "groupstats/stat_record.h"
#include "groupstats/t_values.h"
#include "research/correlation_products.h"
#include "research/correlation_reports.h"
#include "research/first_interview_groups.h"
#include "research/groupstat_window.h"
#include "research/means_run.h"
#include "research/run_walk.h"
#include "research/sparse_record.h"
#include "scoring/interview_comparison.h"

// One interview can belong to several groups, since group 7 is added to whatever
// OffenceAndSexGroupsOf gives. Group 7 is decided by Interviews[0], not by the interview just
// read.
std::uint32_t CorrelationGroupsOf()
{
    std::uint32_t groups = OffenceAndSexGroupsOf();
    if (FirstInterviewFactsOf(Interviews[0]).Delict == "o") groups |= GroupBit(7);
    return groups;
}

// The index is that of CorrelationCriteria, 0 to 4, and is not checked. The order of the returned
// variables becomes the order of the document's sections.
std::vector<TReferenceVariable> ReferenceVariablesOf(int criterion)
{
    using R = TStatRecord;
    const std::string text = CorrelationCriteria[criterion];
    std::vector<TReferenceVariable> variables;
    // With collected false the variable stays in the list and its mean and deviation are still
    // taken, but it gets no products and no section.
    const auto add = [&](TStatVariable v, std::string label, std::string progress, bool collected = true) {
        variables.push_back({criterion, v, std::move(label), std::move(progress) + " ...", collected});
    };
    const auto topic = [&](int v) { return TopicCodes[v] + " (" + TopicNames[v] + ")"; };
    switch (criterion) {
    case 0:
        for (int v = 0; v <= 18; ++v) add(TopicVariable(&R::Anam_RDQ, v), topic(v), text + " " + TopicCodes[v]);
        break;
    case 1:
        // The topics come from two fields: 0 to 18 from Anam_RDQ_korr, 19 to 25 from Anam_RDQ.
        for (int v = 0; v <= 25; ++v)
            add(TopicVariable(v <= 18 ? &R::Anam_RDQ_korr : &R::Anam_RDQ, v), topic(v), "Anam RDQ FB " + TopicCodes[v]);
        break;
    case 2:
        ForEachCodedTest([&](int t, const std::string& code) {
            add(TestVariable(&R::Test_RDQ, t, 0, 0), code + " (" + TestTitles[t] + ")", "Test RDQ " + code);
            // A test with a single situation has that situation listed but not collected: a count
            // of 1 gives two variables and one section, a count of 3 gives four variables and four
            // sections.
            for (int s = 1; s <= TestSituationCounts[t]; ++s)
                add(TestVariable(&R::Test_RDQ, t, s, 0), "SIT " + code + " " + TestSituationTexts[t][s],
                    "Test RDQ " + code + " " + TestSituationLabels[t][s], TestSituationCounts[t] > 1);
        });
        break;
    default: {
        // Criteria 3 and 4 share this branch and differ only in the field and the progress text.
        const bool self = criterion == 3;
        ForEachCodedPrognosisScale([&](int k, const std::string& code) {
            add(ScaleVariable(self ? &R::prognose_vergleich_s : &R::prognose_vergleich_f, k),
                code + " (" + PrognosisScaleAltNames[k] + ")", std::string(self ? "Prognose SB " : "Prognose FB ") + code);
        });
        break;
    }
    }
    return variables;
}

namespace {

// The position here is also the criterion's index in CorrelationCriteria and in
// ReferenceVariablesOf, so the three must keep the same order.
constexpr const char* CriterionBoxes[] = {"Krit_1", "Krit_2", "Krit_3", "Krit_5", "Krit_6"};

bool Ticked(const char* box) { return GroupstatModel()[box].Checked; }
// A group with an empty name is left out when tables are finished and cells are printed.
bool Named(int g) { return !ComparisonGroupNames[g].empty(); }

std::uint32_t NamedGroups()
{
    std::uint32_t groups = 0;
    for (int g = 1; g <= 9; ++g)
        if (Named(g)) groups |= GroupBit(g);
    return groups;
}

// All bits set, the largest value of the type, so it cannot collide with a real index into the
// references.
constexpr std::size_t NoReference = ~std::size_t{0};

// The time point an interview enters at, 0 when it is not included.
Byte IncludedTimePoint(const std::string& fileName, std::int32_t slot)
{
    // Krit_10 takes the interview whatever the other boxes say. The file's own time point can
    // still be 0, which excludes it.
    if (Ticked("Krit_10")) return ReferenceTimePointOf(fileName);
    Byte p = 0;
    // The remaining boxes work as a union: one that applies is enough, and where several apply
    // they assign the same file's time point.
    if (Ticked("Krit_7") && slot == 0) p = ReferenceTimePointOf(fileName);
    if (Ticked("Krit_8") && CurrentTherapyForm == "z") p = ReferenceTimePointOf(fileName);
    if (Ticked("Krit_9") && CurrentTherapyForm == "n") p = ReferenceTimePointOf(fileName);
    return p;
}

bool AnyCriterionTicked()
{
    for (const char* box : CriterionBoxes)
        if (Ticked(box)) return true;
    return false;
}

// With none of these ticked, IncludedTimePoint would give 0 for every interview and nothing would
// be counted, so the run is refused beforehand.
bool AnySelectionTicked() { return Ticked("Krit_7") || Ticked("Krit_8") || Ticked("Krit_9") || Ticked("Krit_10"); }

// The count of a single element stands for the whole cell.
bool CellEntered(int g, int p) { return StatCounts[g][p].Anam_Items[0][0][0] > 0.0; }

// Interviews are entered in groups 1 to 7 only, although the tables and the finishing loops run to
// 9.
template <class F>
void ForEachEnteredGroup(const TCountedInterview& c, F&& f)
{
    for (int g = 1; g <= 7; ++g)
        if (InGroup(c.Groups, g)) f(g, c.TimePoint);
}

// Holds the state of one run. Means must come before Deviations, and both before any reference
// variable is taken up, because each stage reads the finished tables of the one before.
class TCorrelationRun {
public:
    explicit TCorrelationRun(std::int32_t files) : fileCount(files), walks(files)
    {
        // Adding the variables criterion by criterion keeps those of one criterion next to each
        // other, which Run needs to cut the list into ranges.
        for (int c = 0; c < static_cast<int>(std::size(CriterionBoxes)); ++c) {
            if (!Ticked(CriterionBoxes[c])) continue;
            for (TReferenceVariable& v : ReferenceVariablesOf(c)) references.push_back(std::move(v));
        }
    }

    TCorrelationOutcome Run()
    {
        Means();
        Deviations();
        std::size_t next = 0;
        for (int c = 0; c < static_cast<int>(std::size(CriterionBoxes)); ++c) {
            if (!Ticked(CriterionBoxes[c])) continue;
            TCorrelationDocument document(CorrelationCriteria[c]);
            // The criterion's variables are the range from next to end. With the first and third
            // boxes ticked, criterion 0 fills indices 0 to 18 and criterion 2 begins at 19.
            std::size_t end = next;
            while (end < references.size() && references[end].Criterion == c) ++end;
            document.ExpectSections(static_cast<int>(
                std::count_if(references.begin() + static_cast<std::ptrdiff_t>(next),
                              references.begin() + static_cast<std::ptrdiff_t>(end),
                              [](const TReferenceVariable& r) { return r.Collected; })));
            for (; next < end; ++next) {
                const TReferenceVariable& reference = references[next];
                SetRunText("Info", reference.ProgressText);
                ShowRunProgress(true);
                // This comes before the test for Collected, so the reference means and deviations
                // also follow a variable that has no section.
                TakeReferenceStatistics(reference.Variable);
                if (!reference.Collected) continue;
                // Asked anew for each variable, so the run can fall back to walking the files if
                // the cache no longer serves.
                if (Replayable()) {
                    // A block covers several variables, so a new one is collected only when the
                    // current one lacks this variable. It stops at end and so never reaches into
                    // the next criterion.
                    if (!products.Holds(next)) CollectBlock(next, end);
                    PrintedCorrelations(next);
                    // The block fills only the printed cells, not StatDerived and StatScratch; the
                    // index is kept so that FinishTables can fill them later.
                    unfinished = next;
                    document.AppendSection(reference.Label, cells.SectionCells());
                } else {
                    Collect(next);
                    document.AppendSection(reference.Label);
                }
            }
            // The tables end as the collection of the last reference variable
            // leaves them, also when its document cannot be written.
            const bool last = next == references.size();
            if (last) FinishTables();
            if (!document.Save()) {
                // Does nothing if the tables were already finished above, since the first call
                // resets the index. The criteria after a failed document are not run.
                FinishTables();
                return TCorrelationOutcome::WriteFailed;
            }
        }
        return TCorrelationOutcome::Saved;
    }

private:
    std::int32_t fileCount;
    TStatisticsWalks walks;
    std::vector<TReferenceVariable> references;
    std::vector<double> referenceValues;   // [counted interview * references + r]
    TPresentFields present;
    std::int32_t filesWalked = 0;
    std::vector<TCountedInterview> included;   // the counted interviews of pass 1, in walk order
    TPrintedCells cells;
    TBlockProducts products;
    std::size_t unfinished = NoReference;      // collected by blocks, its tables not yet whole
    Bounded<Bounded<double, 1, 7>, 1, 9> referenceCounts{};   // the reference variable's count per cell

    // False leaves the interview out of the count and does not touch counted. The time point is
    // settled before the file's text is read, so an excluded interview is never parsed.
    bool Select(const TWalkFile& file, TCountedInterview& counted)
    {
        const std::int32_t k = TakeInterviewSlot();
        if (k < 0) return false;
        const Byte p = IncludedTimePoint(file.Name, k);
        if (p == 0) return false;
        Befragung& interview = Interviews[k];
        if (!ReadInterviewFile(file.Name, file.Text, interview)) return false;
        CompareWithFirstInterviewInWalk(interview);
        StatRecordFromInterview(interview, walks.Record());
        counted.TimePoint = p;
        counted.Groups = CorrelationGroupsOf();
        return true;
    }

    TStatisticsWalks::Select Selector()
    {
        // The walks share this one selection, so index i means the same interview in each of them;
        // ReferenceValue depends on that.
        return [this](const TWalkFile& file, TCountedInterview& c) { return Select(file, c); };
    }

    // Pass 1.
    void Means()
    {
        ClientFilePrefix.clear();
        filesWalked = walks.Walk({TRunBar::MEA, true, true}, Selector(),
                   [this](std::size_t i, const TCountedInterview& c, const TStatRecord& x) {
                       // An entry is added only when i is the next free position, so a repeated
                       // index adds nothing. With 40 reference variables, the values of interview
                       // 2 are added only when 80 are already there.
                       if (included.size() == i) included.push_back(c);
                       if (referenceValues.size() == i * references.size())
                           for (const TReferenceVariable& r : references) referenceValues.push_back(ValueOf(x, r.Variable));
                       present.From(x);
                       ForEachEnteredGroup(c, [this](int g, int p) {
                           CountPresent(StatCounts[g][p], present);
                           AccumulatePresent(StatMeans[g][p], present);
                       });
                   });
        for (int g = 1; g <= 9; ++g) {
            if (!Named(g)) continue;
            // Sums become means in place: until this loop has run, StatMeans holds sums and must
            // not be used as means.
            for (int p = 0; p <= 7; ++p) CellMeansStatRecord(StatMeans[g][p], StatCounts[g][p], StatMeans[g][p]);
        }
    }

    // Pass 2.
    void Deviations()
    {
        SetRunText("Fortschritt_MEA", "Streuungen:");
        ClientFilePrefix.clear();
        // Squared deviations are taken from the finished means of the first walk, hence a second
        // walk; the loop below turns the sums into deviations in place.
        walks.WalkPresent({TRunBar::MEA, true, true}, Selector(),
                          [](std::size_t, const TCountedInterview& c, const TPresentFields& x) {
                              ForEachEnteredGroup(c, [&x](int g, int p) {
                                  AccumulateSquaredDeviations(StatDeviations[g][p], StatMeans[g][p], StatCounts[g][p], x);
                              });
                          });
        for (int g = 1; g <= 9; ++g) {
            if (!Named(g)) continue;
            for (int p = 1; p <= 7; ++p)
                CellDeviationsStatRecord(StatDeviations[g][p], StatCounts[g][p], StatDeviations[g][p]);
        }
    }

    // Whether the collection walks can replay the kept records.
    bool Replayable() const
    {
        const TRunCache& cache = walks.Cache();
        // The counts must agree because CollectBlock loads record i for included[i]; one record
        // too few or too many would pair values with the wrong interview.
        return RunCacheEnabled && !cache.Broken() && cache.Count() == included.size() &&
               walks.CountedCount() == included.size();
    }

    // The cross products of the printed cells for the collected reference
    // variables from `from` on (up to `end`, as many as the bound allows),
    // in one replay of the kept records.
    void CollectBlock(std::size_t from, std::size_t end)
    {
        // Built at the first block and kept for the following ones, across documents too.
        if (!cells.Built()) cells.Build(NamedGroups());
        std::vector<std::size_t> lanes;
        // The number of variables per block is limited by memory: with 1000 slots of 8 bytes, a
        // bound of 80000 bytes would allow 10. The inner maximum avoids a division by zero, the
        // outer one lets a single variable through even when it exceeds the bound.
        const std::size_t most = std::max<std::size_t>(
            1, CorrelationProductsBound / std::max<std::size_t>(1, cells.SlotCount() * sizeof(double)));
        // Variables without a section take no lane. The caller passes a collected variable as
        // from, so that one always gets the first lane.
        for (std::size_t r = from; r < end && lanes.size() < most; ++r)
            if (references[r].Collected) lanes.push_back(r);
        products.Start(lanes, cells.SlotCount());

        // The reference variable's mean in each cell, as the walks of the
        // single variables take it.
        const std::size_t n = lanes.size();
        // Both arrays are laid out by cell and then lane: with 3 lanes, lane 1 of cell 2 is at 2 *
        // 3 + 1 = 7.
        std::vector<double> laneMeans(TPrintedCells::CellCount * n, 0.0);
        std::vector<unsigned char> laneHasMean(TPrintedCells::CellCount * n, 0);
        for (int g = 1; g <= 9; ++g) {
            if (!Named(g)) continue;
            for (int p = 1; p <= 7; ++p)
                for (std::size_t b = 0; b < n; ++b) {
                    const std::size_t at = TPrintedCells::CellOf(g, p) * n + b;
                    laneMeans[at] = ValueOf(StatMeans[g][p], references[lanes[b]].Variable);
                    laneHasMean[at] = CellHasMean(ValueOf(StatCounts[g][p], references[lanes[b]].Variable)) ? 1 : 0;
                }
        }

        const TWalkDisplay display{TRunBar::DEV, false, false};
        std::vector<double> deltas(n);
        std::vector<unsigned char> active(n);
        std::vector<TPrintedCells::TElement> elements;
        for (std::size_t i = 0; i < included.size(); ++i) {
            const TCountedInterview& c = included[i];
            ShowWalkProgress(display, c.Position, fileCount);
            bool any = false;
            // An interview in which all the block's reference variables are missing adds nothing,
            // so its record is not even loaded.
            for (std::size_t b = 0; b < n && !any; ++b) any = !IsMissing(ReferenceValue(i, lanes[b]));
            if (!any) continue;
            walks.Cache().LoadPresent(i, walks.Layout(), present);
            // The elements are picked out once per interview and reused for each of its groups.
            cells.PrintedElementsOf(present, elements);
            for (int g = 1; g <= 7; ++g) {
                if (!InGroup(c.Groups, g) || !Named(g)) continue;
                const std::size_t cell = TPrintedCells::CellOf(g, c.TimePoint);
                bool anyLane = false;
                for (std::size_t b = 0; b < n; ++b) {
                    const double reference = ReferenceValue(i, lanes[b]);
                    // A lane takes part only if the interview has the reference value and the cell
                    // has a mean for it. The flag is needed beside the delta, since a delta of 0
                    // also arises when the value equals the mean.
                    active[b] = !IsMissing(reference) && laneHasMean[cell * n + b] != 0;
                    deltas[b] = active[b] ? reference - laneMeans[cell * n + b] : 0.0;
                    anyLane = anyLane || active[b];
                }
                if (anyLane)
                    products.Add(cells, cell, elements, deltas.data(), active.data());
            }
        }
        // Files after the last counted interview have no step in the loop, so the bar is brought
        // up to the files walked here.
        if (filesWalked > 0) ShowWalkProgress(display, filesWalked, fileCount);
    }

    // The correlations and levels of reference variable r in the printed
    // cells, from its block's products.
    void PrintedCorrelations(std::size_t r)
    {
        const std::size_t lane = products.LaneOf(r);
        for (int g = 1; g <= 9; ++g) {
            if (!Named(g)) continue;
            for (int p = 1; p <= 7; ++p) {
                const std::size_t cell = TPrintedCells::CellOf(g, p);
                const double sd = ReferenceVariableDeviations[g][p];
                const bool none = !ReferenceHasDeviation(g, p);
                // The record is read as a flat row of doubles and place is an index into it, so
                // this relies on TStatRecord consisting of doubles alone.
                const double* deviations = reinterpret_cast<const double*>(&StatDeviations[g][p]);
                cells.ForEachSlot(cell, [&](std::size_t slot, std::uint32_t place) {
                    if (none) {
                        cells.SetCorrelation(slot, MissingValueD, MissingValueD);
                        return;
                    }
                    double level = MissingValueD;
                    const double k =
                        CorrelationOfProducts(products.Sum(slot, lane), cells.CountTermsAt(slot), sd, deviations[place], level);
                    cells.SetCorrelation(slot, k, level);
                });
            }
        }
    }

    // The tables of the last reference variable collected by blocks, whole:
    // its walk as the files would give it.
    void FinishTables()
    {
        // Nothing is pending if no variable was collected by blocks, or if the tables were
        // finished before.
        if (unfinished == NoReference) return;
        const std::size_t r = unfinished;
        unfinished = NoReference;
        // The last variable in the list may have no section, for example the only situation of a
        // test. The reference tables then belong to it while the products belong to r, so they are
        // saved, replaced for the walk and put back.
        const Bounded<Bounded<double, 1, 7>, 1, 9> means = ReferenceVariableMeans;
        const Bounded<Bounded<double, 1, 7>, 1, 9> deviations = ReferenceVariableDeviations;
        const Bounded<Bounded<double, 1, 7>, 1, 9> counts = referenceCounts;
        TakeReferenceStatistics(references[r].Variable);
        Collect(r);
        ReferenceVariableMeans = means;
        ReferenceVariableDeviations = deviations;
        referenceCounts = counts;
    }

    // Copies from the finished tables, so both passes must be over. Groups without a name are not
    // written.
    void TakeReferenceStatistics(TStatVariable v)
    {
        for (int g = 1; g <= 9; ++g) {
            if (!Named(g)) continue;
            for (int p = 1; p <= 7; ++p) {
                ReferenceVariableMeans[g][p] = ValueOf(StatMeans[g][p], v);
                ReferenceVariableDeviations[g][p] = ValueOf(StatDeviations[g][p], v);
                referenceCounts[g][p] = ValueOf(StatCounts[g][p], v);
            }
        }
    }

    // The reference variable's mean and deviation in a cell are figures by
    // its count there; a deviation of 0 gives no correlation either.
    bool ReferenceHasMean(int g, int p) const { return CellHasMean(referenceCounts[g][p]); }
    bool ReferenceHasDeviation(int g, int p) const
    {
        return CellEntered(g, p) && CellHasDeviation(referenceCounts[g][p]) && ReferenceVariableDeviations[g][p] != 0.0;
    }

    double ReferenceValue(std::size_t interview, std::size_t r) const
    {
        // An interview beyond those of the first pass has no stored value and counts as missing.
        const std::size_t at = interview * references.size() + r;
        return at < referenceValues.size() ? referenceValues[at] : MissingValueD;
    }

    // The collection walk of reference variable r and its finishing.
    void Collect(std::size_t r)
    {
        // StatDerived first gathers the products and then holds the correlations in the same
        // place, so what the previous reference variable left must be cleared or it would be added
        // in.
        for (int g = 1; g <= 9; ++g) {
            if (!Named(g)) continue;
            // StatScratch is written whole by the finishing below.
            for (int p = 1; p <= 7; ++p) ClearStatRecord(StatDerived[g][p]);
        }
        ClientFilePrefix.clear();
        walks.WalkPresent(
            {TRunBar::DEV, false, false}, Selector(),
            [this, r](std::size_t i, const TCountedInterview& c, const TPresentFields& x) {
                const double reference = ReferenceValue(i, r);
                ForEachEnteredGroup(c, [&](int g, int p) {
                    if (!Named(g) || !ReferenceHasMean(g, p)) return;
                    // Each present element adds its distance from the cell mean times the
                    // reference value's distance from its own mean.
                    AccumulateProducts(StatDerived[g][p], StatMeans[g][p], StatCounts[g][p], x,
                                       reference - ReferenceVariableMeans[g][p]);
                });
            },
            [this, r](std::size_t i, const TCountedInterview&) { return !IsMissing(ReferenceValue(i, r)); });

        for (int g = 1; g <= 9; ++g) {
            if (!Named(g)) continue;
            for (int p = 1; p <= 7; ++p) {
                TStatRecord& derived = StatDerived[g][p];
                const double sd = ReferenceVariableDeviations[g][p];
                if (!ReferenceHasDeviation(g, p)) {
                    // Without the reference variable's deviation no element
                    // of the cell has a correlation.
                    SetStatRecordMissing(derived);
                    // The levels need this too: StatScratch is not cleared before the walk and
                    // would otherwise keep those of an earlier variable.
                    SetStatRecordMissing(StatScratch[g][p]);
                    continue;
                }
                // Turns the products into correlations in place and puts their levels into
                // StatScratch.
                CorrelationsFromProducts(derived, StatCounts[g][p], sd, StatDeviations[g][p], StatScratch[g][p]);
            }
        }
    }
};

} // namespace

TCorrelationOutcome RunCorrelations(std::int32_t fileCount)
{
    // Pass 1, steps 1 and 2.
    SetRunText("Abbrechen", "Abbrechen");
    SetRunText("Fortschritt_MEA", "Mittelwerte:");
    SetRunBar(TRunBar::MEA, 0);
    SetRunBar(TRunBar::DEV, 0);
    ShowRunProgress(true);
    // The walks add to these tables, so they must start empty.
    ClearGroupStatistics();
    // The first reason that applies is the one shown. Nine files are still too few, ten are
    // enough.
    const char* reason = fileCount <= 9             ? TooFewFilesText
                         : !AnyCriterionTicked()    ? NoCriterionText
                         : !AnySelectionTicked()    ? NoSelectionText
                                                    : nullptr;
    TCorrelationOutcome outcome = TCorrelationOutcome::NothingToDo;
    if (reason != nullptr) {
        SetRunText("Info", reason);
    } else {
        const auto run = std::make_unique<TCorrelationRun>(fileCount);
        outcome = run->Run();
        if (outcome == TCorrelationOutcome::WriteFailed) return outcome;
    }
    SetRunText("Abbrechen", "Beenden");
    ShowRunProgress(false);
    return outcome;
}
