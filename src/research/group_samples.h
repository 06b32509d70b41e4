// The samples of the differences and effect sizes run in compact form: per
// statistics group 1..22 and time point 0..8 the count, the sum (then the
// mean) and the squared deviations (then the standard deviation) of every
// element of the statistics record that some interview of the run held.
//
// An interview's record holds a few thousand of its 88,306 elements, and
// the run's interviews together a little more, so the 198 cells keep only
// those: each element met gets a slot the first time an interview holds it,
// the same slot in every cell.  Every other element of a cell reads as the
// whole-record tables would hold it after the run: count 0, sum and squares
// 0, and so the mean and deviation that the cell rules give for a count of
// 0.  The arithmetic is that of the whole-record walks (sparse_record.h),
// element by element in the same order, so every figure is the same to the
// bit.
//
// The run leaves its results here; StatCounts, StatMeans and
// StatDeviations are filled from them only when something reads those
// tables (FillTable), and the effect documents read the samples directly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "casedata/catalogue/statistics_tables.h"
#include "research/sparse_record.h"
#include "research/stat_variables.h"

class TGroupSamples {
public:
    TGroupSamples();

    // Every cell empty, no slot given, no group finished.
    void Clear();

    // The present elements of the interview that the calls below add.
    void Take(const TPresentFields& x);
    // CountAndAccumulatePresent of the taken interview into the cell.
    void CountAndAccumulate(int g, int ez);
    // AccumulateSquaredDeviations of the taken interview into the cell: the
    // square of (mean - value) where the cell's count is above 0.
    void AccumulateSquares(int g, int ez);
    // CellMeansStatRecord / CellDeviationsStatRecord on the cells of group
    // g at every time point.
    void FinishMeans(int g);
    void FinishDeviations(int g);

    // The element at `place` (in doubles from the start of the record) of
    // a cell as StatCounts, StatMeans and StatDeviations hold it.
    double CountAt(int g, int ez, std::uint32_t place) const { return CountOfSlot(g, ez, SlotAt(place)); }
    double MeanAt(int g, int ez, std::uint32_t place) const { return MeanOfSlot(g, ez, SlotAt(place)); }
    double DeviationAt(int g, int ez, std::uint32_t place) const { return DeviationOfSlot(g, ez, SlotAt(place)); }
    // The interviews added to the cell (the count record's first element).
    double Interviews(int g, int ez) const { return CountAt(g, ez, 0); }

    // The slots: one per place that an interview held, in the order the
    // places were met; NoSlot for every other place.
    static constexpr std::uint32_t NoSlot = 0xFFFFFFFFu;
    std::uint32_t SlotAt(std::uint32_t place) const { return place < slotOf.size() ? slotOf[place] : NoSlot; }
    std::size_t Slots() const { return placeOf.size(); }
    std::uint32_t PlaceOfSlot(std::uint32_t slot) const { return placeOf[slot]; }
    // The same as the place readers, by slot (NoSlot reads as a place
    // without one).
    double CountOfSlot(int g, int ez, std::uint32_t slot) const { return Read(CellOf(g, ez).Count, slot); }
    double MeanOfSlot(int g, int ez, std::uint32_t slot) const;
    double DeviationOfSlot(int g, int ez, std::uint32_t slot) const;

    // Sets one element of a cell as if the run had left it so (a sample
    // made by hand); the group counts as finished.
    void Set(int g, int ez, TStatVariable v, double count, double mean, double deviation);

    enum class TTable { Counts, Means, Deviations };
    // The element as the table of that kind holds it.
    double ValueAt(TTable which, int g, int ez, std::uint32_t place) const;
    // The table as the whole-record walks would have left it: every element
    // of the active part of every cell; the rest stays as it is.
    void FillTable(TTable which, TStatTable& table) const;

private:
    struct Cell {
        std::vector<double> Count, Value, Squares;   // by slot; Value: the sum, then the mean
    };
    TActiveLayout layout;                 // the active part when the run began
    std::vector<std::uint32_t> slotOf;    // per place of the record
    std::vector<std::uint32_t> placeOf;   // per slot
    std::vector<Cell> cells;              // [g - 1][ez]
    std::vector<bool> meansFinished, deviationsFinished;   // per group
    std::vector<std::uint32_t> takenSlots;
    const double* takenValues = nullptr;

    Cell& CellOf(int g, int ez) { return cells[static_cast<std::size_t>((g - 1) * 9 + ez)]; }
    const Cell& CellOf(int g, int ez) const { return cells[static_cast<std::size_t>((g - 1) * 9 + ez)]; }
    std::uint32_t GiveSlot(std::uint32_t place);
    static void Grow(Cell& cell, std::size_t size);
    static double Read(const std::vector<double>& v, std::uint32_t slot)
    {
        return slot < v.size() ? v[slot] : 0.0;
    }
};

// The samples of the last differences and effect sizes run.
TGroupSamples& EffectSamples();
