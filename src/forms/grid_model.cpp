/*
 * Keeps every column's list of texts as long as rowHeights, whose length is the row count even
 * with no columns. Both resizing methods restore that, and writing a cell or a height below the
 * last row grows the grid through SetRowCount.
 */
#include "forms/grid_model.h"

void TGridModel::SetColCount(int count)
{
    if (count < 0) count = 0;
    cells.resize(static_cast<std::size_t>(count));
    for (auto& column : cells) column.resize(rowHeights.size());
}

void TGridModel::SetRowCount(int count)
{
    if (count < 0) count = 0;
    rowHeights.resize(static_cast<std::size_t>(count), DefaultRowHeight);
    for (auto& column : cells) column.resize(rowHeights.size());
}

const std::string& TGridModel::Cell(int col, int row) const
{
    // Static, because the caller gets a reference that must outlive this call.
    static const std::string empty;
    if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return empty;
    return cells[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
}

void TGridModel::SetCell(int col, int row, std::string text)
{
    // The column is tested before growing, so an ignored write adds no rows; with 3 rows, a valid
    // write to row 5 makes 6.
    if (col < 0 || col >= ColCount() || row < 0) return;
    if (row >= RowCount()) SetRowCount(row + 1);
    cells[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)] = std::move(text);
}

void TGridModel::ClearCells(int lastCol, int lastRow)
{
    for (int c = 0; c <= lastCol && c < ColCount(); ++c)
        for (int r = 0; r <= lastRow && r < RowCount(); ++r)
            cells[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)].clear();
}

int TGridModel::RowHeight(int row) const
{
    if (row < 0 || row >= RowCount()) return DefaultRowHeight;
    return rowHeights[static_cast<std::size_t>(row)];
}

void TGridModel::SetRowHeight(int row, int height)
{
    if (row < 0) return;
    if (row >= RowCount()) SetRowCount(row + 1);
    rowHeights[static_cast<std::size_t>(row)] = height;
}
