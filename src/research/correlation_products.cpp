#include "research/correlation_products.h"

#include <algorithm>

#include "research/correlation_reports.h"
#include "research/sparse_record.h"

namespace {

constexpr bool Present(double v) { return v != MissingValueD; }
constexpr std::size_t RecordElements = sizeof(TStatRecord) / sizeof(double);

const double* Elements(const TStatRecord& r) { return reinterpret_cast<const double*>(&r); }

// The rule of AccumulateProducts for one element of the interview in every
// lane: a lane adds only when it is active and its product is present.
void AddLanes(double* sums, double e, const double* deltas, const unsigned char* active, std::size_t n)
{
    for (std::size_t b = 0; b < n; ++b) {
        const double product = e * deltas[b];
        const double at = sums[b];
        const double sum = Present(at) ? at + product : product;
        sums[b] = active[b] != 0 && Present(product) ? sum : at;
    }
}

} // namespace

void TPrintedCells::Build(std::uint32_t groups)
{
    rowOf.assign(RecordElements, -1);
    rowPlaces.clear();
    for (const TCorrelationRow& row : CorrelationRows()) {
        const auto place = static_cast<std::uint32_t>(row.Variable.Offset / sizeof(double));
        if (rowOf[place] >= 0) continue;
        rowOf[place] = static_cast<std::int32_t>(rowPlaces.size());
        rowPlaces.push_back(place);
    }
    const std::size_t rows = rowPlaces.size();
    slots.assign(CellCount * rows, -1);
    slotPlaces.clear();
    cellFirst.assign(CellCount + 1, 0);
    for (int g = 1; g <= 9; ++g)
        for (int p = 1; p <= 7; ++p) {
            const std::size_t cell = CellOf(g, p);
            cellFirst[cell] = slotPlaces.size();
            if (((groups >> g) & 1u) == 0) continue;
            const double* counts = Elements(StatCounts[g][p]);
            for (std::size_t d = 0; d < rows; ++d) {
                const double n = counts[rowPlaces[d]];
                if (!Present(n) || n <= 9) continue;
                slots[cell * rows + d] = static_cast<std::int32_t>(slotPlaces.size());
                slotPlaces.push_back(rowPlaces[d]);
            }
        }
    cellFirst[CellCount] = slotPlaces.size();
    built = true;
}

void TPrintedCells::PrintedElementsOf(const TPresentFields& x, std::vector<TElement>& out) const
{
    out.clear();
    for (std::size_t k = 0; k < x.Size(); ++k) {
        const std::uint32_t place = x.Place(k);
        const std::int32_t row = rowOf[place];
        if (row >= 0) out.push_back({static_cast<std::uint32_t>(row), place, x.Value(k)});
    }
}

void TBlockProducts::Start(const std::vector<std::size_t>& references, std::size_t slots)
{
    lanes = references;
    sums.assign(slots * lanes.size(), 0.0);
}

bool TBlockProducts::Holds(std::size_t reference) const
{
    return std::binary_search(lanes.begin(), lanes.end(), reference);
}

std::size_t TBlockProducts::LaneOf(std::size_t reference) const
{
    return static_cast<std::size_t>(std::lower_bound(lanes.begin(), lanes.end(), reference) - lanes.begin());
}

void TBlockProducts::Add(const TPrintedCells& cells, std::size_t cell, const TStatRecord& mean,
                         const std::vector<TPrintedCells::TElement>& elements, const double* deltas,
                         const unsigned char* active)
{
    const std::size_t n = lanes.size();
    const double* m = Elements(mean);
    for (const TPrintedCells::TElement& x : elements) {
        const std::int32_t slot = cells.SlotOf(cell, x.Row);
        if (slot < 0) continue;
        // The steps of AccumulateProducts up to the product.
        if (!Present(m[x.Place])) continue;
        const double e = x.Value - m[x.Place];
        if (!Present(e)) continue;
        AddLanes(sums.data() + static_cast<std::size_t>(slot) * n, e, deltas, active, n);
    }
}
