/*
 * Treats a statistics record as one flat array of doubles, so that a place counted from its start
 * names the same element in every record. From walks the active runs of an interview's record and
 * keeps the elements that are not missing. The Count and Accumulate functions then touch only
 * those places in the group's tables. The squared deviations and the products read the group's
 * mean and count, so those two tables have to be finished before either is added up.
 */
#include "research/sparse_record.h"

#include <algorithm>
#include <memory>

#include "groupstats/stat_arithmetic.h"
#include "groupstats/stat_record.h"

namespace {

// The comparison is exact: zeros of both signs and values right beside the marker, such as
// 56788.5, count as present.
constexpr bool Present(double v) { return v != MissingValueD; }

double* Elements(TStatRecord& r) { return reinterpret_cast<double*>(&r); }
const double* Elements(const TStatRecord& r) { return reinterpret_cast<const double*>(&r); }

static_assert(sizeof(TStatRecord) % sizeof(double) == 0, "the statistics record is an array of doubles");

} // namespace

TActiveLayout::TActiveLayout()
{
    // Only the addresses of the probe's elements matter here. It lives on the heap because 88,306
    // doubles take about 700 KB.
    const auto probe = std::make_unique<TStatRecord>();
    const double* base = Elements(*probe);
    ForEachActiveRun(
        [&](int n, const double* p) {
            const auto first = static_cast<std::uint32_t>(p - base);
            for (int i = 0; i < n; ++i) places.push_back(first + static_cast<std::uint32_t>(i));
        },
        *probe);
}

void TPresentFields::From(const TStatRecord& record)
{
    Clear();
    const double* base = Elements(record);
    std::uint32_t position = 0;
    ForEachActiveRun(
        [&](int n, const double* p) {
            const auto first = static_cast<std::uint32_t>(p - base);
            for (int i = 0; i < n; ++i)
                if (Present(p[i])) Add(position + static_cast<std::uint32_t>(i), first + static_cast<std::uint32_t>(i), p[i]);
            // The position moves on by the whole run, missing elements included, which keeps it in
            // step with TActiveLayout. If the first run has 4 elements from place 10 and only its
            // third is present, that one gets position 2 and place 12, and the next run starts at
            // position 4.
            position += static_cast<std::uint32_t>(n);
        },
        record);
}

double TPresentFields::At(std::uint32_t place) const
{
    // Places ascend within a run of the walk but not across runs, so search
    // plainly; the callers ask for a handful of places per record.
    const auto it = std::find(places.begin(), places.end(), place);
    return it == places.end() ? MissingValueD : values[static_cast<std::size_t>(it - places.begin())];
}

void CountPresent(TStatRecord& count, const TPresentFields& x)
{
    // CountStatRecord counts every call in the first element besides the
    // present values.
    double* c = Elements(count);
    // Raised even when x has no present element; if x holds this very element, the loop raises it
    // once more.
    count.Anam_Items[0][0][0] += 1.0;
    for (std::size_t i = 0; i < x.Size(); ++i) c[x.Place(i)] += 1.0;
}

void AccumulatePresent(TStatRecord& sum, const TPresentFields& x)
{
    double* s = Elements(sum);
    // The sum is not tested for the missing marker, so its elements must start as figures: 56789
    // plus 2.5 would simply become 56791.5.
    for (std::size_t i = 0; i < x.Size(); ++i) s[x.Place(i)] += x.Value(i);
}

void CountAndAccumulatePresent(TStatRecord& count, TStatRecord& sum, const TPresentFields& x)
{
    double* c = Elements(count);
    double* s = Elements(sum);
    count.Anam_Items[0][0][0] += 1.0;
    for (std::size_t i = 0; i < x.Size(); ++i) {
        const std::uint32_t place = x.Place(i);
        c[place] += 1.0;
        s[place] += x.Value(i);
    }
}

void AccumulateSquaredDeviations(TStatRecord& deviations, const TStatRecord& mean, const TStatRecord& count,
                                 const TPresentFields& x)
{
    double* s = Elements(deviations);
    const double* m = Elements(mean);
    const double* n = Elements(count);
    for (std::size_t i = 0; i < x.Size(); ++i) {
        const std::uint32_t place = x.Place(i);
        // A cell without a mean is left as it was; otherwise whatever the mean record holds there
        // would enter the sum. With mean 3 and value 5, d is -2 and the cell grows by 4.
        if (!CellHasMean(n[place])) continue;
        const double d = m[place] - x.Value(i);
        s[place] += d * d;
    }
}

void AccumulateProducts(TStatRecord& products, const TStatRecord& mean, const TStatRecord& count,
                        const TPresentFields& x, double d)
{
    double* s = Elements(products);
    const double* m = Elements(mean);
    const double* n = Elements(count);
    for (std::size_t i = 0; i < x.Size(); ++i) {
        const std::uint32_t place = x.Place(i);
        if (!CellHasMean(n[place])) continue;
        // The factor d is the same for the whole record: value 5, mean 3 and d 1.5 add 3.
        s[place] += (x.Value(i) - m[place]) * d;
    }
}
