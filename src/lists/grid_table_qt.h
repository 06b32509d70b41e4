// A string grid model shown in a table widget: row 0 of the model is the
// widget's column titles, rows 1.. its rows; the cells are read-only.
#pragma once

class QTableWidget;
struct TGridModel;

// Copies the cells onto the widget and sizes its columns to their contents
// when the model asks for it anew (sizedRequests remembers the last
// request seen); a column is never narrower than its title.
void SyncTableFromGrid(QTableWidget& table, const TGridModel& grid, int& sizedRequests);
