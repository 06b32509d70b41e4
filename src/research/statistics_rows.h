// The rows of the tables of the effect-size documents: one line per
// variable of the statistics record and evaluation time point 0..8, with
// its EZ cell, its label and one value cell per column, each followed by
// " $ "; a line only where at least one column holds a value.
//
// Two switches shorten the rows: the short form (the tick of "Kurzform")
// and the longitudinal mode, in which the EZ cell is empty and no
// difference variable is written.
#pragma once

#include <string>
#include <vector>

#include "casedata/catalogue/statistics_tables.h"
#include "groupstats/stat_arithmetic.h"
#include "research/stat_variables.h"

// Set by the effect documents while they write their longitudinal blocks.
inline bool LongitudinalModeFlag = false;

// Which elements of a table have a figure: the element's state in
// States[k][ez] read by the rule of Kind (FigureHasValue); without a table
// of states each value is its own.
struct TRowStates {
    TFigureKind Kind = TFigureKind::Read;
    const TStatTable* States = nullptr;
};

// Appends the rows of the table to the text: the value of column k at time
// point ez is table[k][ez], for the columns in the order given, a cell
// empty where the element has no figure by its state.  Reads the tick of
// "Kurzform" and LongitudinalModeFlag.
void AppendStatisticsRows(std::string& text, const TStatTable& table, const std::vector<int>& columns,
                          const TRowStates& states = {});

// The same from figures kept elsewhere: the value of variable v of column k
// at time point ez, and its state read by the rule of the kind.
class TRowFigures {
public:
    virtual ~TRowFigures() = default;
    virtual double Value(int k, int ez, TStatVariable v) const = 0;
    virtual double State(int k, int ez, TStatVariable v) const = 0;
};
void AppendStatisticsRows(std::string& text, const TRowFigures& figures, TFigureKind kind,
                          const std::vector<int>& columns);
