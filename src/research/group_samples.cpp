/*
 * Adds up interviews per group and time point and answers by slot or by record place. The order of
 * calls matters: Take and CountAndAccumulate for each interview, then FinishMeans, then a second
 * pass of Take and AccumulateSquares, and FinishDeviations last, because the squares are measured
 * from the finished mean. Slot numbers are common to the cells, but a cell's vectors grow on
 * demand and may be shorter than the slot list, so the readers fill the gap.
 */
#include "research/group_samples.h"

#include <algorithm>

#include "groupstats/stat_arithmetic.h"

namespace {

constexpr std::size_t RecordElements = sizeof(TStatRecord) / sizeof(double);
// CellOf multiplies by a literal 9, so the two numbers must change together. Group 22 at time
// point 8 is cell 21 * 9 + 8 = 197, the last of 198.
constexpr int TimePoints = 9;

double* Elements(TStatRecord& r) { return reinterpret_cast<double*>(&r); }

} // namespace

TGroupSamples::TGroupSamples() { Clear(); }

void TGroupSamples::Clear()
{
    layout = TActiveLayout();
    slotOf.assign(RecordElements, NoSlot);
    placeOf.clear();
    cells.assign(static_cast<std::size_t>(StatisticsGroupCount * TimePoints), Cell{});
    // Indexed by g itself, so entry 0 stays unused, whereas the cells start at g - 1.
    meansFinished.assign(StatisticsGroupCount + 1, false);
    deviationsFinished.assign(StatisticsGroupCount + 1, false);
    takenSlots.clear();
    takenValues = nullptr;
    // The first element counts the interviews besides its own values.
    GiveSlot(0);
}

// After Clear, places 500 and 1200 met in turn get slots 1 and 2, and 500 met again keeps 1. The
// place is not checked here and must be below RecordElements.
std::uint32_t TGroupSamples::GiveSlot(std::uint32_t place)
{
    std::uint32_t& slot = slotOf[place];
    if (slot == NoSlot) {
        slot = static_cast<std::uint32_t>(placeOf.size());
        placeOf.push_back(place);
    }
    return slot;
}

// Keeps the three vectors at one common length, so a slot tested against one is valid in the
// others.
void TGroupSamples::Grow(Cell& cell, std::size_t size)
{
    if (cell.Count.size() >= size) return;
    cell.Count.resize(size, 0.0);
    cell.Value.resize(size, 0.0);
    cell.Squares.resize(size, 0.0);
}

void TGroupSamples::Take(const TPresentFields& x)
{
    takenSlots.resize(x.Size());
    for (std::size_t i = 0; i < x.Size(); ++i) takenSlots[i] = GiveSlot(x.Place(i));
    // Only the pointer is kept, so the values must stay alive until the last accumulation of this
    // interview.
    takenValues = x.Values();
}

void TGroupSamples::CountAndAccumulate(int g, int ez)
{
    Cell& cell = CellOf(g, ez);
    Grow(cell, placeOf.size());
    cell.Count[0] += 1.0;
    for (std::size_t i = 0; i < takenSlots.size(); ++i) {
        const std::uint32_t slot = takenSlots[i];
        cell.Count[slot] += 1.0;
        cell.Value[slot] += takenValues[i];
    }
}

// With a finished mean of 15, the values 10 and 20 add 25 each. The cell is not grown here: a slot
// beyond its end reads as count 0 and is skipped.
void TGroupSamples::AccumulateSquares(int g, int ez)
{
    Cell& cell = CellOf(g, ez);
    for (std::size_t i = 0; i < takenSlots.size(); ++i) {
        const std::uint32_t slot = takenSlots[i];
        if (!CellHasMean(Read(cell.Count, slot))) continue;
        const double d = cell.Value[slot] - takenValues[i];
        cell.Squares[slot] += d * d;
    }
}

// Overwrites each sum with its mean, so a second call for the same group would take the means for
// sums.
void TGroupSamples::FinishMeans(int g)
{
    meansFinished[static_cast<std::size_t>(g)] = true;
    for (int ez = 0; ez < TimePoints; ++ez) {
        Cell& cell = CellOf(g, ez);
        for (std::size_t s = 0; s < cell.Count.size(); ++s) cell.Value[s] = CellMean(cell.Value[s], cell.Count[s]);
    }
}

void TGroupSamples::FinishDeviations(int g)
{
    deviationsFinished[static_cast<std::size_t>(g)] = true;
    for (int ez = 0; ez < TimePoints; ++ez) {
        Cell& cell = CellOf(g, ez);
        for (std::size_t s = 0; s < cell.Count.size(); ++s)
            cell.Squares[s] = CellDeviation(cell.Squares[s], cell.Count[s]);
    }
}

double TGroupSamples::MeanOfSlot(int g, int ez, std::uint32_t slot) const
{
    const Cell& cell = CellOf(g, ez);
    if (slot < cell.Value.size()) return cell.Value[slot];
    // An element the cell never took: its sum and count are 0.
    return meansFinished[static_cast<std::size_t>(g)] ? CellMean(0.0, 0.0) : 0.0;
}

double TGroupSamples::DeviationOfSlot(int g, int ez, std::uint32_t slot) const
{
    const Cell& cell = CellOf(g, ez);
    if (slot < cell.Squares.size()) return cell.Squares[slot];
    return deviationsFinished[static_cast<std::size_t>(g)] ? CellDeviation(0.0, 0.0) : 0.0;
}

void TGroupSamples::Set(int g, int ez, TStatVariable v, double count, double mean, double deviation)
{
    const std::uint32_t place = PlaceOf(v);
    // The marks cover the whole group, so elements absent at its other time points also read as
    // those of a finished cell.
    meansFinished[static_cast<std::size_t>(g)] = deviationsFinished[static_cast<std::size_t>(g)] = true;
    const std::uint32_t slot = GiveSlot(place);
    Cell& cell = CellOf(g, ez);
    const std::size_t before = cell.Count.size();
    Grow(cell, placeOf.size());
    // Elements the cell did not have yet read as a finished cell's empty ones.
    for (std::size_t s = before; s < cell.Count.size(); ++s) {
        cell.Value[s] = CellMean(0.0, 0.0);
        cell.Squares[s] = CellDeviation(0.0, 0.0);
    }
    // Slot 0 changes only if v lies at place 0, so Interviews does not follow this count.
    cell.Count[slot] = count;
    cell.Value[slot] = mean;
    cell.Squares[slot] = deviation;
}

void TGroupSamples::FillTable(TTable which, TStatTable& table) const
{
    for (int g = 1; g <= StatisticsGroupCount; ++g)
        for (int ez = 0; ez < TimePoints; ++ez) {
            double* to = Elements(table[g][ez]);
            for (std::size_t i = 0; i < layout.Size(); ++i) {
                const std::uint32_t place = layout.Place(i);
                to[place] = ValueAt(which, g, ez, place);
            }
        }
}

double TGroupSamples::ValueAt(TTable which, int g, int ez, std::uint32_t place) const
{
    switch (which) {
    case TTable::Counts: return CountAt(g, ez, place);
    case TTable::Means: return MeanAt(g, ez, place);
    case TTable::Deviations: return DeviationAt(g, ez, place);
    }
    return MissingValueD;
}

TGroupSamples& EffectSamples()
{
    static TGroupSamples samples;
    return samples;
}
