// The ten documents of the differences and effect sizes run, in the folder
// "Statistiken": the means, deviations and counts of the statistics groups,
// then the longitudinal, the cross-sectional and the treatment-control
// comparisons as differences and as t-test levels, and Cohen's d of the
// therapy participants against the control cases.
//
// Each document is built whole in memory and then written at once; the
// comparison values of a family (TSampleComparison), with their states, are
// made per column and time point just before its document is built.  The
// columns are passed to the row writer, so the statistics-group tables keep
// their catalogue values throughout.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "casedata/catalogue/statistics_tables.h"
#include "research/group_samples.h"
#include "research/stat_variables.h"

// One sample of a comparison: the count, mean and deviation of a group at
// a time point, from the samples of the last run (EffectSamples).
struct TStatSample {
    const TGroupSamples& Samples;
    int Group;
    int TimePoint;
};
TStatSample GroupSample(int group, int timePoint);

// The figures of one comparison of two samples, each with its state: 1
// where the comparison has a figure and 0 where it has none; 56789 where
// it has none.  Only the places the samples keep can have a figure (an
// element no interview of the run held has a count of 0 in every sample),
// so the figures are kept by the samples' slots.
class TComparedFigures {
public:
    // No figure anywhere.
    void Clear()
    {
        values.clear();
        states.clear();
    }
    double Value(TStatVariable v) const
    {
        const std::uint32_t slot = SlotOf(v);
        return slot < values.size() ? values[slot] : MissingValueD;
    }
    double State(TStatVariable v) const
    {
        const std::uint32_t slot = SlotOf(v);
        return slot < states.size() ? states[slot] : 0.0;
    }

private:
    friend class TSampleComparison;
    const TGroupSamples* samples = nullptr;
    std::vector<double> values, states;   // by slot
    std::uint32_t SlotOf(TStatVariable v) const
    {
        return samples == nullptr ? TGroupSamples::NoSlot : samples->SlotAt(PlaceOf(v));
    }
};

// The comparisons of two samples A and B, element by element.  The means
// and deviations of the samples are figures by their counts (the cell rules
// of stat_arithmetic.h), and so is every comparison made of them.
class TSampleComparison {
public:
    // mA - mB.
    static void Difference(const TStatSample& a, const TStatSample& b, TComparedFigures& r);
    // Cohen's d: (mA - mB) / sp, sp = sqrt(((nA - 1) sA^2 + (nB - 1) sB^2) / (nA + nB - 2)).
    static void EffectSize(const TStatSample& a, const TStatSample& b, TComparedFigures& r);
    // The signed level of t = d * sqrt(nA nB / (nA + nB)) with nA + nB - 2
    // degrees of freedom.
    static void Level(const TStatSample& a, const TStatSample& b, TComparedFigures& r);

private:
    // True, with no figure in r, when a sample has fewer interviews than that.
    static bool Skip(const TStatSample& a, const TStatSample& b, double fewest, TComparedFigures& r);
    template <class F>
    static void CompareElements(const TStatSample& a, const TStatSample& b, TComparedFigures& r, F&& f);
};

// The file name of a document: the base name, "_kurz" with "Kurzform"
// ticked, "_Archiv" in archive mode, ".doc".
std::string EffectDocumentName(const std::string& baseName);

// Writes the ten documents from the samples of the last run (the figures
// StatMeans, StatDeviations and StatCounts are filled with).
// False when one could not be written: its message is shown, the documents
// before it stay written, the previous file of its name stays as it was and
// the writing ends.
bool WriteEffectReports();
