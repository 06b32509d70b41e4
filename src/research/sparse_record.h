// The present elements of a statistics record, and the record operations of
// the group tables done over them alone.
//
// An interview's record is mostly missing: of its 88,306 elements a few
// thousand hold a value.  Adding it into a group's count, sum, squared
// deviations or cross products changes only the elements where it holds
// one, so the walks of the runs add the present elements only; each
// operation below leaves the table record exactly as the whole-record
// operation of stat_arithmetic.h named beside it would.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "casedata/catalogue/statistics_tables.h"

// The places (in doubles from the start of the record) of the elements of
// the active part, in the order of ForEachActiveRun.  The active part
// follows the catalogue (the active test rows), so a run takes its layout
// once when it starts.
class TActiveLayout {
public:
    TActiveLayout();
    std::size_t Size() const { return places.size(); }
    std::uint32_t Place(std::size_t index) const { return places[index]; }

private:
    std::vector<std::uint32_t> places;
};

class TPresentFields {
public:
    // The present elements (not 56789) of the record's active part, each
    // with its position in the layout.
    void From(const TStatRecord& record);
    void Clear()
    {
        places.clear();
        values.clear();
        positions.clear();
    }
    // Appends one element (the cache loads its entries this way); with its
    // position in the layout when that is given.
    void Add(std::uint32_t place, double value)
    {
        places.push_back(place);
        values.push_back(value);
    }
    void Add(std::uint32_t position, std::uint32_t place, double value)
    {
        Add(place, value);
        positions.push_back(position);
    }

    std::size_t Size() const { return places.size(); }
    std::uint32_t Place(std::size_t i) const { return places[i]; }
    double Value(std::size_t i) const { return values[i]; }
    // The value at a place, 56789 when the element is not present.
    double At(std::uint32_t place) const;
    // Whether every element came with its position; then the positions
    // ascend.
    bool HasPositions() const { return positions.size() == places.size(); }
    std::uint32_t Position(std::size_t i) const { return positions[i]; }
    const double* Values() const { return values.data(); }

private:
    std::vector<std::uint32_t> places;   // ascending within each run of the walk
    std::vector<double> values;
    std::vector<std::uint32_t> positions;   // in the layout, ascending
};

// CountStatRecord(count, x, count).
void CountPresent(TStatRecord& count, const TPresentFields& x);
// AccumulateStatRecord(sum, x, sum): the sum takes every present value.
void AccumulatePresent(TStatRecord& sum, const TPresentFields& x);
// CountPresent(count, x) and AccumulatePresent(sum, x) in one pass.
void CountAndAccumulatePresent(TStatRecord& count, TStatRecord& sum, const TPresentFields& x);
// AccumulateCellSquaresStatRecord(deviations, mean, count, x, deviations).
void AccumulateSquaredDeviations(TStatRecord& deviations, const TStatRecord& mean, const TStatRecord& count,
                                 const TPresentFields& x);
// AccumulateCellProductsStatRecord(products, mean, count, x, d, products).
void AccumulateProducts(TStatRecord& products, const TStatRecord& mean, const TStatRecord& count,
                        const TPresentFields& x, double d);
