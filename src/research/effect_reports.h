// The ten documents of the differences and effect sizes run, in the folder
// "Statistiken": the means, deviations and counts of the statistics groups,
// then the longitudinal, the cross-sectional and the treatment-control
// comparisons as differences and as t-test levels, and Cohen's d of the
// therapy participants against the control cases.
//
// Each document is built whole in memory and then written at once;
// the comparison values of a family go into StatDerived just before its
// document is built.  The columns are passed to the row writer, so the
// statistics-group tables keep their catalogue values throughout.
#pragma once

#include <memory>
#include <string>

#include "casedata/catalogue/statistics_tables.h"

// One sample of a comparison: the count, mean and deviation records of a
// group at a time point.
struct TStatSample {
    const TStatRecord& Count;
    const TStatRecord& Mean;
    const TStatRecord& Deviation;
};
TStatSample GroupSample(int group, int timePoint);

// The comparisons of two samples A and B, element by element through the
// record operations; an element is missing as soon as an input is missing
// or a divisor is 0.
class TSampleComparison {
public:
    TSampleComparison();
    ~TSampleComparison();
    TSampleComparison(const TSampleComparison&) = delete;
    TSampleComparison& operator=(const TSampleComparison&) = delete;

    // mA - mB.
    void Difference(const TStatSample& a, const TStatSample& b, TStatRecord& r);
    // Cohen's d: (mA - mB) / sp, sp = sqrt(((nA - 1) sA^2 + (nB - 1) sB^2) / (nA + nB - 2)).
    void EffectSize(const TStatSample& a, const TStatSample& b, TStatRecord& r);
    // The signed level of t = d * sqrt(nA nB / (nA + nB)) with nA + nB - 2
    // degrees of freedom.
    void Level(const TStatSample& a, const TStatSample& b, TStatRecord& r);

private:
    // True, with r missing, when a sample has fewer interviews than that.
    static bool Skip(const TStatSample& a, const TStatSample& b, double fewest, TStatRecord& r);

    std::unique_ptr<TStatRecord> w1, w2;
};

// The file name of a document: the base name, "_kurz" with "Kurzform"
// ticked, "_Archiv" in archive mode, ".doc".
std::string EffectDocumentName(const std::string& baseName);

// Writes the ten documents from StatMeans, StatDeviations and StatCounts.
// False when one could not be written: its message is shown, the documents
// before it stay written, the previous file of its name stays as it was and
// the writing ends.
bool WriteEffectReports();
