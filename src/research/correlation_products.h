// The cells the correlation documents print, and the cross products of
// several reference variables in them, added up in one replay of the kept
// records.
//
// A section prints the correlation and level of a row's element in a cell
// (comparison group g, time point p) only where the cell counts more than 9
// values of it; those elements are the cell's slots.  The cross products of
// a block of reference variables lie slot by slot with the block's
// variables next to each other, so that one element of an interview adds
// into all of them at once.  Each sum takes its products in the order the
// collection walk of its single reference variable takes them (the
// interviews in walk order) and by the rule of AccumulateProducts, from 0 as
// ClearStatRecord leaves it, so it ends equal to the bit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "casedata/catalogue/statistics_tables.h"
#include "groupstats/stat_arithmetic.h"

class TPresentFields;

// The bound of the memory the sums of one block take (tests make it small).
inline std::size_t CorrelationProductsBound = std::size_t{64} << 20;

// How the lanes of a block add: the widest form the processor has (AVX,
// else SSE2), or, for the tests, SSE2 or one lane at a time.
enum class TLaneAdder : std::uint8_t { Best, Sse2, Scalar };
inline TLaneAdder CorrelationLaneAdder = TLaneAdder::Best;

class TPrintedCells {
public:
    static constexpr std::size_t CellCount = 9 * 7;
    // Cell of group g (1..9) and time point p (1..7).
    static std::size_t CellOf(int g, int p) { return static_cast<std::size_t>((g - 1) * 7 + (p - 1)); }

    // The slots of the groups in `groups` (bit g for group g) by the rows of
    // the documents and the counts of StatCounts, with the means of
    // StatMeans.
    void Build(std::uint32_t groups);
    bool Built() const { return built; }
    std::size_t SlotCount() const { return slotPlaces.size(); }

    // A present element of an interview that lies in a row: its row element
    // and its place in the record.
    struct TElement {
        std::uint32_t Row;
        std::uint32_t Place;
        double Value;
    };
    void PrintedElementsOf(const TPresentFields& x, std::vector<TElement>& out) const;
    // The slot of row element `row` in the cell, -1 when the cell does not
    // print it.
    std::int32_t SlotOf(std::size_t cell, std::uint32_t row) const { return slots[cell * rowPlaces.size() + row]; }
    double MeanOf(std::size_t slot) const { return slotMeans[slot]; }
    // The terms of the cell's count at each slot.
    const TCountTerms& CountTermsAt(std::size_t slot) const { return slotTerms[slot]; }
    // The cells of a section as SectionCellIndex places them: the counts of
    // StatCounts, and the correlation and level of each slot as last set.
    const std::vector<double>& SectionCells() const { return cells; }
    void SetCorrelation(std::size_t slot, double k, double s);
    // f(slot, place) for every slot of the cell.
    template <class F>
    void ForEachSlot(std::size_t cell, F&& f) const
    {
        for (std::size_t s = cellFirst[cell]; s < cellFirst[cell + 1]; ++s) f(s, slotPlaces[s]);
    }

private:
    bool built = false;
    std::vector<std::int32_t> rowOf;          // per element of the record: its row element, -1
    std::vector<std::uint32_t> rowPlaces;     // the places of the row elements
    std::vector<std::int32_t> slots;          // [cell * row elements + row]
    std::vector<std::uint32_t> slotPlaces;    // the place of each slot, cell after cell
    std::vector<double> slotMeans;            // the cell's mean at each slot
    std::vector<TCountTerms> slotTerms;       // the terms of the cell's count at each slot
    std::vector<std::size_t> cellFirst;       // the first slot of each cell, and the end
    std::vector<std::size_t> positionFirst;   // the first section cell of each slot, and the end
    std::vector<std::size_t> positions;       // the section cells of the slots
    std::vector<double> cells;                // the section cells
};

class TBlockProducts {
public:
    // A new block: the given reference variables (their indexes in the run)
    // with every sum 0.
    void Start(const std::vector<std::size_t>& references, std::size_t slots);
    bool Holds(std::size_t reference) const;
    std::size_t LaneOf(std::size_t reference) const;

    // One interview in one cell: for each active lane b, as
    // AccumulateProducts(products, the cell's mean, x, deltas[b]) over the
    // cell's slots.
    void Add(const TPrintedCells& cells, std::size_t cell, const std::vector<TPrintedCells::TElement>& elements,
             const double* deltas, const unsigned char* active);
    double Sum(std::size_t slot, std::size_t lane) const { return sums[slot * lanes.size() + lane]; }

private:
    std::vector<std::size_t> lanes;   // the reference variables, ascending
    std::vector<double> sums;         // [slot * lanes + lane]
    std::vector<std::uint64_t> masks; // the active lanes of Add, all ones
    std::vector<std::pair<std::size_t, double>> pending;   // Add: the first sum of each slot, its factor
};
