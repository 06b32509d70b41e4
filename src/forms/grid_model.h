// A plain model of a string grid: the cells, the row heights, the size and
// a few flags, which a grid widget mirrors.
#pragma once

#include <string>
#include <vector>

// A string grid: cells by [column][row], row heights, size and a few flags.
// Row 0 is a cell row like the others (drawn in the menu colour by the
// widget); there is no fixed column.
struct TGridModel {
    static constexpr int DefaultRowHeight = 20;
    static constexpr int DefaultColumnWidth = 58;

    std::string Name;
    int Width = 160;
    int Height = 666;
    bool Enabled = true;
    bool HorizontalScrollBar = false;
    bool VerticalScrollBar = false;
    // Counts the requests to size every column to its widest text; the
    // widget sizes its columns whenever it sees a new count.
    int ColumnSizingRequests = 0;

    int ColCount() const { return static_cast<int>(cells.size()); }
    int RowCount() const { return static_cast<int>(rowHeights.size()); }
    // New columns and rows are empty and new rows get the default height;
    // kept cells keep their text.
    void SetColCount(int count);
    void SetRowCount(int count);
    // The text of a cell; a cell outside the grid reads empty.
    const std::string& Cell(int col, int row) const;
    // Writes a cell; a row below the last one makes the grid grow, so a
    // written value is never lost.  A column outside the grid is ignored.
    void SetCell(int col, int row, std::string text);
    void ClearCells(int lastCol, int lastRow);
    int RowHeight(int row) const;
    void SetRowHeight(int row, int height);
    void SizeColumnsToContents() { ++ColumnSizingRequests; }

private:
    std::vector<std::vector<std::string>> cells;  // [column][row]
    std::vector<int> rowHeights;
};
