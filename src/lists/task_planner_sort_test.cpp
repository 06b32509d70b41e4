// The order of a planner list by a column: only the list's rows move, the
// figures below them stay; numbers sort by value, dates by the day, other
// columns by their texts; empty cells stand last either way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lists/task_planner_sort.h"

namespace task_planner_sort_test {

using TRows = std::vector<std::vector<std::string>>;

// A grid of a title row and the given rows.
TGridModel GridOf(const TRows& rows)
{
    TGridModel grid;
    grid.SetColCount(static_cast<int>(rows.front().size()));
    grid.SetRowCount(static_cast<int>(rows.size()) + 1);
    for (std::size_t c = 0; c < rows.front().size(); ++c) grid.SetCell(static_cast<int>(c), 0, "T" + std::to_string(c));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            grid.SetCell(static_cast<int>(c), static_cast<int>(r) + 1, rows[r][c]);
    return grid;
}

TRows RowsOf(const TGridModel& grid)
{
    TRows rows;
    for (int r = 1; r < grid.RowCount(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < grid.ColCount(); ++c) row.push_back(grid.Cell(c, r));
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> Column(const TGridModel& grid, int column, int rows)
{
    std::vector<std::string> cells;
    for (int r = 1; r <= rows; ++r) cells.push_back(grid.Cell(column, r));
    return cells;
}

// Three clients with a risk value and a mean, then the figures as the risk
// load writes them: an empty row, "Kennwerte:" and rows of counts and means.
const TRows RiskList{
    {"0095m", "Adler", "95", "2,5"},
    {"0105w", "Berg", "105", "10"},
    {"0007m", "Clausen", "", "1,25"},
    {"0012w", "Dorn", "7", ""},
    {"", "", "", ""},
    {"Kennwerte:", "", "RBI", "DRP"},
    {"", "akutes Risiko", "3", "12"},
    {"", "SB Durchschnitt", "1.5", "100"},
};
constexpr int RiskClients = 4;

TEST(SortListRows, OnlyTheClientRowsMoveAndNumbersSortByTheirValue)
{
    struct TCase {
        int Column;
        bool Descending;
        std::vector<std::string> Keys;   // column 0 of the client rows after the sort
    };
    const TCase cases[] = {
        // Numbers by value, not "105" before "95"; the empty cell last.
        {2, false, {"0012w", "0095m", "0105w", "0007m"}},
        {2, true, {"0105w", "0095m", "0012w", "0007m"}},
        // Decimal commas are numbers too.
        {3, false, {"0007m", "0095m", "0105w", "0012w"}},
        {3, true, {"0105w", "0095m", "0007m", "0012w"}},
        // Keys and names by their texts.
        {0, false, {"0007m", "0012w", "0095m", "0105w"}},
        {1, true, {"0012w", "0007m", "0105w", "0095m"}},
    };
    for (const TCase& c : cases) {
        TGridModel grid = GridOf(RiskList);
        SortListRows(grid, RiskClients, c.Column, c.Descending);
        EXPECT_EQ(Column(grid, 0, RiskClients), c.Keys) << "column " << c.Column << (c.Descending ? " down" : " up");
        const TRows rows = RowsOf(grid);
        // Each row moves whole, and the figures stay below where they were.
        for (const auto& row : rows)
            EXPECT_NE(std::find(RiskList.begin(), RiskList.end(), row), RiskList.end()) << row[0];
        EXPECT_EQ(TRows(rows.begin() + RiskClients, rows.end()), TRows(RiskList.begin() + RiskClients, RiskList.end()));
        EXPECT_EQ(grid.Cell(2, 0), "T2");
    }
}

TEST(SortListRows, DatesSortByTheDayAndMixedColumnsByTheirTexts)
{
    const TRows list{
        {"a", "15.12.2022", "Katamnese am 01.03.2024", "12"},
        {"b", "03.01.2024", "20.02.2020", "x"},
        {"c", "", "", "9"},
        {"d", "01.02.2023", "05.05.2021", "100"},
    };
    struct TCase {
        int Column;
        bool Descending;
        std::vector<std::string> Keys;
    };
    const TCase cases[] = {
        // The day counts, across the year's end, not the text "01." first.
        {1, false, {"a", "d", "b", "c"}},
        {1, true, {"b", "d", "a", "c"}},
        // A date column with another text in it sorts by the texts.
        {2, false, {"d", "b", "a", "c"}},
        // A text among numbers makes the column one of texts.
        {3, false, {"d", "a", "c", "b"}},
    };
    for (const TCase& c : cases) {
        TGridModel grid = GridOf(list);
        SortListRows(grid, 4, c.Column, c.Descending);
        EXPECT_EQ(Column(grid, 0, 4), c.Keys) << "column " << c.Column << (c.Descending ? " down" : " up");
    }
}

TEST(SortListRows, EqualCellsKeepTheirOrderAndAListOutOfTheGridIsCut)
{
    const TRows list{{"a", "2"}, {"b", "1"}, {"c", "2"}, {"d", " "}, {"e", "1"}};
    TGridModel grid = GridOf(list);
    SortListRows(grid, 5, 1, false);
    EXPECT_EQ(Column(grid, 0, 5), (std::vector<std::string>{"b", "e", "a", "c", "d"}));
    SortListRows(grid, 5, 1, true);
    EXPECT_EQ(Column(grid, 0, 5), (std::vector<std::string>{"a", "c", "b", "e", "d"}));

    // More list rows than the grid has, a column beyond it and an empty list.
    grid = GridOf(list);
    SortListRows(grid, 40, 0, true);
    EXPECT_EQ(Column(grid, 0, 5), (std::vector<std::string>{"e", "d", "c", "b", "a"}));
    EXPECT_EQ(grid.RowCount(), 6);
    grid = GridOf(list);
    SortListRows(grid, 5, 2, false);
    SortListRows(grid, 0, 0, true);
    EXPECT_EQ(RowsOf(grid), list);
}

} // namespace task_planner_sort_test
