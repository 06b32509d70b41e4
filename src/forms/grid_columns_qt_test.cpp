#include "forms/grid_columns_qt.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The shares of the view's width: narrow columns widen to an even width
// until the columns fill the view, wide ones give up down to an even width
// or to their titles, and the widths add up to the room unless the titles
// alone need more.
TEST(GridColumns, TheColumnsShareTheWidthOfTheirView)
{
    const struct {
        const char* Case;
        std::vector<int> Need, Least;
        int Room;
        std::vector<int> Widths;
    } cases[] = {
        {"just fits", {100, 200}, {50, 50}, 300, {100, 200}},
        {"the narrow ones widen", {75, 300, 60, 135, 45, 75}, {40, 50, 60, 130, 45, 60}, 776, {86, 300, 85, 135, 85, 85}},
        {"all widen evenly", {10, 10, 10}, {10, 10, 10}, 100, {34, 33, 33}},
        {"the widest give up", {75, 300, 60, 280, 45, 75}, {40, 50, 60, 130, 45, 60}, 776, {75, 261, 60, 260, 45, 75}},
        {"one wide text beside a weight", {400, 110}, {150, 110}, 364, {254, 110}},
        {"down to the titles", {400, 400}, {150, 250}, 420, {170, 250}},
        {"titles wider than the view", {200, 300}, {200, 300}, 400, {200, 300}},
        {"no columns", {}, {}, 300, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        EXPECT_EQ(zv::ColumnWidthsInView(c.Need, c.Least, c.Room), c.Widths);
    }
}

} // namespace
