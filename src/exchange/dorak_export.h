// The DORAK format of the export: one itm file per exported interview for
// the reference test, whose answers travel as they are, and every other
// chosen value as a numbered extra criterion ("Z" lines) whose label the
// options file lists under the same number.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/export_columns.h"

struct Befragung;

// No more extra criteria fit into the itm and options files.
inline constexpr std::int32_t DorakExtraLimit = 324;

struct TDorakCriterion {
    TExportColumn Column;   // RowName is the label
    bool Whole = false;     // written with 0 decimals (the relapse criteria)
};

// The extra criteria of the ticked boxes in their order.  Position k of
// Criteria is criterion k; the walk counts on past the limit, and once the
// limit is hit it begins only the synopsis step.  Messages names the step
// that first went past the limit, with the count it reached.
struct TDorakCriteria {
    std::vector<TDorakCriterion> Criteria;
    std::int32_t Count = 0;
    bool LimitHit = false;
    std::vector<std::string> Messages;
};
TDorakCriteria DorakExtraCriteria(const TExportData& data, bool relapse);


// The value lines of a record: "Z" + position + " " + value, an empty entry
// where the value is missing.
std::vector<std::string> DorakValueLines(const std::vector<TDorakCriterion>& criteria, const Befragung& record);

// The itm name of a record: its case file name with "itm" for "ani", and
// "x" below 10 %, "y" below 100 % of the test answered.
std::string DorakItmFileName(const Befragung& record, std::int32_t test);
