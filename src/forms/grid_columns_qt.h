// Grid columns that share the width of their grid's view.
#pragma once

#include <vector>

class QTableView;

namespace zv {

// The widths of columns that need `need` pixels each (never less than
// `least`, their titles' widths) in a view `room` pixels wide: where they
// need less than the room, the narrower ones widen to an even width until
// the columns fill it; where they need more, the widest give up the
// difference, down to an even width or to their titles.  The widths add up
// to the room unless the titles alone need more.
std::vector<int> ColumnWidthsInView(const std::vector<int>& need, const std::vector<int>& least, int room);

// Every cell of the grid shows its whole text as its tooltip (a text cut
// short in its column ends in "…").
void ShowCellTextsAsTooltips(QTableView& grid);

// The grid's columns share the width of its view, so that no scroll bar is
// needed to reach one: each as wide as its texts and its title need, the
// shares of ColumnWidthsInView (a text cut short ends in "…").  They are
// fitted now, and again whenever rows come or go, the titles change or the
// grid changes its size; an edit of a cell leaves them as they are, and the
// user may still size them.  Every cell shows its whole text as its
// tooltip.
void FitColumnsToView(QTableView& grid);

} // namespace zv
