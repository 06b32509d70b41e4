// The ten documents of the differences and effect sizes run, in the folder
// "Statistiken": the means, deviations and counts of the statistics groups,
// then the longitudinal, the cross-sectional and the treatment-control
// comparisons as differences and as t-test levels, and Cohen's d of the
// therapy participants against the control cases.
//
// Each document is built whole in memory and then written at once;
// the comparison values of a family go into StatDerived just before its
// document is built, and their states (TSampleComparison) into StatScratch
// beside them.  The columns are passed to the row writer, so the
// statistics-group tables keep their catalogue values throughout.
#pragma once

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

// The comparisons of two samples A and B, element by element.  The means
// and deviations of the samples are figures by their counts (the cell rules
// of stat_arithmetic.h), and so is every comparison made of them: each
// writes its figure into r and its state into `has`, 1 where the comparison
// has a figure and 0 where it has none (a sample without a mean or a
// deviation there, or a divisor 0); r holds 56789 where it has none.
class TSampleComparison {
public:
    // mA - mB.
    static void Difference(const TStatSample& a, const TStatSample& b, TStatRecord& r, TStatRecord& has);
    // Cohen's d: (mA - mB) / sp, sp = sqrt(((nA - 1) sA^2 + (nB - 1) sB^2) / (nA + nB - 2)).
    static void EffectSize(const TStatSample& a, const TStatSample& b, TStatRecord& r, TStatRecord& has);
    // The signed level of t = d * sqrt(nA nB / (nA + nB)) with nA + nB - 2
    // degrees of freedom.
    static void Level(const TStatSample& a, const TStatSample& b, TStatRecord& r, TStatRecord& has);

private:
    // True, with nothing in r, when a sample has fewer interviews than that.
    static bool Skip(const TStatSample& a, const TStatSample& b, double fewest, TStatRecord& r, TStatRecord& has);
};

// The file name of a document: the base name, "_kurz" with "Kurzform"
// ticked, "_Archiv" in archive mode, ".doc".
std::string EffectDocumentName(const std::string& baseName);

// Writes the ten documents from StatMeans, StatDeviations and StatCounts.
// False when one could not be written: its message is shown, the documents
// before it stay written, the previous file of its name stays as it was and
// the writing ends.
bool WriteEffectReports();
