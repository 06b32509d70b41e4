/*
 * Sorts the list rows below a grid's title row by one column and writes them back in place.
 * SortListRows copies the rows out, KindOf picks one way of comparing for the whole column, and a
 * sorted list of row indices decides which copy goes where. Rows past the given list length stay
 * untouched.
 */
#include "lists/task_planner_sort.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "casedata/model/helpers.h"
#include "casedata/model/types.h"

namespace {

// The result points into the text passed in, which must outlive it.
std::string_view Trimmed(const std::string& text)
{
    const auto b = text.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    const auto e = text.find_last_not_of(' ');
    return std::string_view(text).substr(b, e - b + 1);
}

enum class TSortKind { Number, Date, Text };

// Numbers when every filled cell is one, else dates when every filled cell
// is one, else texts.
TSortKind KindOf(const std::vector<std::string>& cells)
{
    bool any = false, numbers = true, dates = true;
    for (const std::string& cell : cells) {
        const std::string_view t = Trimmed(cell);
        // Empty cells have no say, but one stray word turns the whole column into text: 9, 10, x
        // then sorts as 10, 9, x.
        if (t.empty()) continue;
        any = true;
        if (numbers && IsMissing(ParseFloatOrMissing(t))) numbers = false;
        if (dates && !ParseDateText(t)) dates = false;
        if (!numbers && !dates) break;
    }
    if (!any) return TSortKind::Text;
    if (numbers) return TSortKind::Number;
    return dates ? TSortKind::Date : TSortKind::Text;
}

struct TSortKey {
    bool Empty = true;
    double Value = 0;
    // Points into the cells copied by SortListRows, which must stay unchanged while the keys are
    // in use.
    const std::string* Text = nullptr;
};

} // namespace

void SortListRows(TGridModel& grid, std::int32_t listRows, std::int32_t column, bool descending)
{
    if (column < 0 || column >= grid.ColCount()) return;
    const int last = std::min(listRows, grid.RowCount() - 1);
    if (last < 2) return;

    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> cells;
    for (int r = 1; r <= last; ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < grid.ColCount(); ++c) row.push_back(grid.Cell(c, r));
        cells.push_back(row[static_cast<std::size_t>(column)]);
        rows.push_back(std::move(row));
    }

    const TSortKind kind = KindOf(cells);
    std::vector<TSortKey> keys(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string_view t = Trimmed(cells[i]);
        TSortKey& key = keys[i];
        key.Empty = t.empty();
        key.Text = &cells[i];
        if (key.Empty) continue;
        if (kind == TSortKind::Number) key.Value = ParseFloatOrMissing(t);
        else if (kind == TSortKind::Date) key.Value = static_cast<double>(DayNumber(*ParseDateText(t)));
    }
    const auto less = [kind](const TSortKey& a, const TSortKey& b) {
        return kind == TSortKind::Text ? *a.Text < *b.Text : a.Value < b.Value;
    };

    std::vector<std::size_t> order(rows.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) {
        const TSortKey& a = keys[i];
        const TSortKey& b = keys[j];
        // Rows with an empty cell go last in both directions; two of them count as equal and keep
        // their order.
        if (a.Empty || b.Empty) return !a.Empty && b.Empty;
        // Swapping the arguments, rather than reversing the result, keeps rows with equal values
        // in their previous order when descending too.
        return descending ? less(b, a) : less(a, b);
    });

    for (int r = 1; r <= last; ++r) {
        // Taken from the copies, because the grid rows are overwritten one after another here.
        const auto& row = rows[order[static_cast<std::size_t>(r - 1)]];
        for (int c = 0; c < grid.ColCount(); ++c) grid.SetCell(c, r, row[static_cast<std::size_t>(c)]);
    }
}
