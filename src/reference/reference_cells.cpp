/*
 * Copies one table of reference cells into the mean, deviation and count records.
 */
#include "reference/reference_cells.h"

#include "casedata/catalogue/norm_tables.h"

void ApplyReferenceCells(int group, int timePoint, std::span<const ReferenceCell> cells)
{
    TNormRecord& means = T_MEA[group][timePoint];
    TNormRecord& deviations = T_DEV[group][timePoint];
    TNormRecord& counts = T_NNN[group][timePoint];
    // An empty table leaves all three records unchanged; otherwise field and indexes pick the same
    // position in each.
    for (const ReferenceCell& cell : cells) {
        const int a = cell.at.a, b = cell.at.b, c = cell.at.c;
        NormElement(means, cell.field, a, b, c) = cell.mean;
        NormElement(deviations, cell.field, a, b, c) = cell.sd;
        NormElement(counts, cell.field, a, b, c) = static_cast<double>(cell.n);
    }
}
