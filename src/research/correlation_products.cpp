#include "research/correlation_products.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#endif

#include "research/correlation_reports.h"
#include "research/sparse_record.h"

namespace {

constexpr std::size_t RecordElements = sizeof(TStatRecord) / sizeof(double);

const double* Elements(const TStatRecord& r) { return reinterpret_cast<const double*>(&r); }

// The rule of AccumulateProducts for one element of the interview in every
// lane: an active lane (its mask all ones) adds its product, whatever the
// product and the sum come to.  The vector forms do the same steps, two or
// four lanes at a time, without a fused multiply-add; an inactive lane adds
// +0, which leaves its sum as it is.
void AddLanesScalar(double* sums, double e, const double* deltas, const std::uint64_t* active, std::size_t from,
                    std::size_t n)
{
    for (std::size_t b = from; b < n; ++b)
        if (active[b] != 0) sums[b] += e * deltas[b];
}

#if defined(__SSE2__)
void AddLanesSse2(double* sums, double e, const double* deltas, const std::uint64_t* active, std::size_t n)
{
    const __m128d factor = _mm_set1_pd(e);
    std::size_t b = 0;
    for (; b + 2 <= n; b += 2) {
        const __m128d product = _mm_mul_pd(factor, _mm_loadu_pd(deltas + b));
        const __m128d adds = _mm_castsi128_pd(_mm_loadu_si128(reinterpret_cast<const __m128i*>(active + b)));
        _mm_storeu_pd(sums + b, _mm_add_pd(_mm_loadu_pd(sums + b), _mm_and_pd(adds, product)));
    }
    AddLanesScalar(sums, e, deltas, active, b, n);
}
#endif

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define ZV_PRODUCTS_AVX 1
__attribute__((target("avx"))) void AddLanesAvx(double* sums, double e, const double* deltas,
                                                const std::uint64_t* active, std::size_t n)
{
    const __m256d factor = _mm256_set1_pd(e);
    std::size_t b = 0;
    for (; b + 4 <= n; b += 4) {
        const __m256d product = _mm256_mul_pd(factor, _mm256_loadu_pd(deltas + b));
        const __m256d adds = _mm256_castsi256_pd(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(active + b)));
        _mm256_storeu_pd(sums + b, _mm256_add_pd(_mm256_loadu_pd(sums + b), _mm256_and_pd(adds, product)));
    }
    AddLanesScalar(sums, e, deltas, active, b, n);
}
#endif

using TAddLanes = void (*)(double*, double, const double*, const std::uint64_t*, std::size_t);

void AddLanesPlain(double* sums, double e, const double* deltas, const std::uint64_t* active, std::size_t n)
{
    AddLanesScalar(sums, e, deltas, active, 0, n);
}

TAddLanes ChooseAddLanes()
{
    const TLaneAdder adder = CorrelationLaneAdder;
#if defined(ZV_PRODUCTS_AVX)
    if (adder == TLaneAdder::Best && __builtin_cpu_supports("avx")) return &AddLanesAvx;
#endif
#if defined(__SSE2__)
    if (adder != TLaneAdder::Scalar) return &AddLanesSse2;
#endif
    return &AddLanesPlain;
}

} // namespace

void TPrintedCells::Build(std::uint32_t groups)
{
    // The row elements in the order of the record, so that the elements of
    // an interview meet their slots one after the other.
    const std::vector<TCorrelationRow> rows = CorrelationRows();
    rowOf.assign(RecordElements, -1);
    rowPlaces.clear();
    for (const TCorrelationRow& row : rows) {
        const std::uint32_t place = PlaceOf(row.Variable);
        if (rowOf[place] >= 0) continue;
        rowOf[place] = 0;
        rowPlaces.push_back(place);
    }
    std::sort(rowPlaces.begin(), rowPlaces.end());
    for (std::size_t d = 0; d < rowPlaces.size(); ++d) rowOf[rowPlaces[d]] = static_cast<std::int32_t>(d);
    // The rows of each row element (a variable may stand in more than one row).
    std::vector<std::vector<std::size_t>> rowsOf(rowPlaces.size());
    for (std::size_t r = 0; r < rows.size(); ++r)
        rowsOf[static_cast<std::size_t>(rowOf[PlaceOf(rows[r].Variable)])].push_back(r);

    std::size_t columns = 0;
    for (int g = 1; g <= 9; ++g) columns += (groups >> g) & 1u;
    const std::size_t elements = rowPlaces.size();
    slots.assign(CellCount * elements, -1);
    slotPlaces.clear();
    slotMeans.clear();
    slotTerms.clear();
    cellFirst.assign(CellCount + 1, 0);
    positionFirst.assign(1, 0);
    positions.clear();
    cells.assign(rows.size() * 7 * columns * 3, MissingValueD);
    std::size_t column = 0;
    for (int g = 1; g <= 9; ++g) {
        const bool named = ((groups >> g) & 1u) != 0;
        for (int p = 1; p <= 7; ++p) {
            const std::size_t cell = CellOf(g, p);
            cellFirst[cell] = slotPlaces.size();
            if (!named) continue;
            const double* counts = Elements(StatCounts[g][p]);
            const double* means = Elements(StatMeans[g][p]);
            for (std::size_t r = 0; r < rows.size(); ++r)
                cells[SectionCellIndex(r, p, column, columns)] = counts[PlaceOf(rows[r].Variable)];
            for (std::size_t d = 0; d < elements; ++d) {
                const double n = counts[rowPlaces[d]];
                if (n <= 9) continue;
                slots[cell * elements + d] = static_cast<std::int32_t>(slotPlaces.size());
                slotPlaces.push_back(rowPlaces[d]);
                slotMeans.push_back(means[rowPlaces[d]]);
                slotTerms.push_back(CountTermsOf(n));
                for (std::size_t r : rowsOf[d]) positions.push_back(SectionCellIndex(r, p, column, columns));
                positionFirst.push_back(positions.size());
            }
        }
        if (named) ++column;
    }
    cellFirst[CellCount] = slotPlaces.size();
    built = true;
}

void TPrintedCells::SetCorrelation(std::size_t slot, double k, double s)
{
    for (std::size_t i = positionFirst[slot]; i < positionFirst[slot + 1]; ++i) {
        cells[positions[i] + 1] = k;
        cells[positions[i] + 2] = s;
    }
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

void TBlockProducts::Add(const TPrintedCells& cells, std::size_t cell,
                         const std::vector<TPrintedCells::TElement>& elements, const double* deltas,
                         const unsigned char* active)
{
    const std::size_t n = lanes.size();
    const TAddLanes addLanes = ChooseAddLanes();
    masks.resize(n);
    for (std::size_t b = 0; b < n; ++b) masks[b] = active[b] != 0 ? ~std::uint64_t{0} : 0;
    // The slots the interview adds into first, so that the sums of the
    // slots a few steps ahead can be fetched while the others add (each
    // slot takes one product per lane, so the order among them is free).
    pending.clear();
    for (const TPrintedCells::TElement& x : elements) {
        const std::int32_t slot = cells.SlotOf(cell, x.Row);
        if (slot < 0) continue;
        // The steps of AccumulateProducts up to the product: a slot counts
        // more than 9 values, so its mean is a figure.
        const double e = x.Value - cells.MeanOf(static_cast<std::size_t>(slot));
        pending.push_back({static_cast<std::size_t>(slot) * n, e});
    }
    constexpr std::size_t Ahead = 6;
    const std::size_t rowBytes = n * sizeof(double);
    for (std::size_t k = 0; k < pending.size(); ++k) {
#if defined(__GNUC__)
        if (k + Ahead < pending.size() && rowBytes > 0) {
            const char* ahead = reinterpret_cast<const char*>(sums.data() + pending[k + Ahead].first);
            for (std::size_t b = 0; b < rowBytes; b += 64) __builtin_prefetch(ahead + b, 1);
            __builtin_prefetch(ahead + rowBytes - 1, 1);
        }
#endif
        addLanes(sums.data() + pending[k].first, pending[k].second, deltas, masks.data(), n);
    }
}
