// The order of a planner list by a click on a column title.
#pragma once

#include <cstdint>

#include "forms/grid_model.h"

// Rows 1..listRows of the grid (row 0 holds the titles) ordered by the cells
// of `column`, ascending or descending; the rows below the list (the risk
// load's figures) stay where they are.  A column whose filled cells are all
// numbers sorts by their values, one whose filled cells are all dates
// ("dd.mm.yyyy") by the day, any other column by its texts.  Empty cells
// (blanks only) stand below the filled ones in either direction; rows of
// equal cells keep their order.
void SortListRows(TGridModel& grid, std::int32_t listRows, std::int32_t column, bool descending);
