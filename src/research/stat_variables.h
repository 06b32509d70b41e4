// A variable of the statistics record: one element, named by its place in
// the record, so that a writer finds the same variable in every cell of a
// statistics table (the mean, the deviation and the count of one element
// lie at the same place of three records).
#pragma once

#include <cstddef>

#include "casedata/catalogue/statistics_tables.h"

struct TStatVariable {
    std::size_t Offset = 0;   // bytes from the start of the record
};

inline double ValueOf(const TStatRecord& record, TStatVariable v)
{
    return *reinterpret_cast<const double*>(reinterpret_cast<const char*>(&record) + v.Offset);
}
inline double& ValueOf(TStatRecord& record, TStatVariable v)
{
    return *reinterpret_cast<double*>(reinterpret_cast<char*>(&record) + v.Offset);
}

// The variables of the record's fields by their indexes.
TStatVariable TopicVariable(TTopicRdqValues TStatRecord::*field, int topic);
TStatVariable ScaleVariable(TPerScaleDouble TStatRecord::*field, int scale);
TStatVariable SynopsisVariable(TSynopsisValues TStatRecord::*field, int row, int column);
TStatVariable TestVariable(TTestScoreArray TStatRecord::*field, int test, int row, int column);
TStatVariable ItemVariable(TItemValueTable TStatRecord::*field, int topic, int item, int component);
