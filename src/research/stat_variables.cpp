/*
 * Turns a field of the statistics record and its indexes into a byte offset that ValueOf can apply
 * to any such record. Each function picks the element in one shared probe record, and At measures
 * its distance from the probe's start. Callers must keep the indexes within the field's bounds.
 */
#include "research/stat_variables.h"

#include "casedata/model/heap_block.h"

namespace {

// A record that only lends its layout.
const TStatRecord& Probe()
{
    // Made at the first call and kept from then on.
    static const TStatRecord& probe = AllocateZeroedBlock<TStatRecord>();
    return probe;
}

// The element must be passed by reference from within Probe(); a copy would have an unrelated
// address.
TStatVariable At(const double& element)
{
    return {static_cast<std::size_t>(reinterpret_cast<const char*>(&element) -
                                     reinterpret_cast<const char*>(&Probe()))};
}

} // namespace

TStatVariable TopicVariable(TTopicRdqValues TStatRecord::*field, int topic) { return At((Probe().*field)[topic]); }
TStatVariable ScaleVariable(TPerScaleDouble TStatRecord::*field, int scale) { return At((Probe().*field)[scale]); }
TStatVariable SynopsisVariable(TSynopsisValues TStatRecord::*field, int row, int column)
{
    return At((Probe().*field)[row][column]);
}
TStatVariable TestVariable(TTestScoreArray TStatRecord::*field, int test, int row, int column)
{
    return At((Probe().*field)[test][row][column]);
}
TStatVariable ItemVariable(TItemValueTable TStatRecord::*field, int topic, int item, int component)
{
    return At((Probe().*field)[topic][item][component]);
}
