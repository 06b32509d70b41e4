/*
 * Checks the scaling rule on a tree of fake controls, without a screen. The controls of one tree
 * write their changes into a single log owned by the test, so the order across parents and
 * children can be compared as one list. The cases cover a metric of 96, a reported 0, and the
 * factors 0.8 and 2/3.
 */
#include "shell/screen_scaling.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "casedata/model/run_state.h"

namespace {

// A control that logs every change, so the order can be checked.
class FakeControl final : public ScalableControl {
public:
    // The log is held by reference and must outlive the control, so the tests declare it first.
    FakeControl(std::string controlName, std::vector<std::string>& changes) : name(std::move(controlName)), log(changes) {}
    int Left() const override { return left; }
    int Top() const override { return top; }
    int Width() const override { return width; }
    int Height() const override { return height; }
    void SetLeft(int v) override { left = v; Log("left", v); }
    void SetTop(int v) override { top = v; Log("top", v); }
    void SetWidth(int v) override { width = v; Log("width", v); }
    void SetHeight(int v) override { height = v; Log("height", v); }
    int FontSize() const override { return font; }
    void SetFontSize(int v) override { font = v; Log("font", v); }
    bool IsToolBar() const override { return toolBar; }
    int ButtonWidth() const override { return buttonWidth; }
    int ButtonHeight() const override { return buttonHeight; }
    void SetButtonWidth(int v) override { buttonWidth = v; Log("buttonWidth", v); }
    void SetButtonHeight(int v) override { buttonHeight = v; Log("buttonHeight", v); }
    int ChildCount() const override { return static_cast<int>(children.size()); }
    ScalableControl& Child(int index) override { return *children[static_cast<std::size_t>(index)]; }
    bool IsStringGrid() const override { return grid; }
    int ColumnCount() const override { return static_cast<int>(columns.size()); }
    void SetColumnWidth(int column, int v) override { columns[static_cast<std::size_t>(column)] = v; Log("column", v); }

    // Children share the parent's log. Each is allocated on its own, so the returned reference
    // stays valid when later calls make the vector grow.
    FakeControl& Add(const std::string& childName)
    {
        children.push_back(std::make_unique<FakeControl>(childName, log));
        return *children.back();
    }

    std::string name;
    std::vector<std::string>& log;
    // Starting sizes from which the expected numbers below are worked out.
    int left = 100, top = 50, width = 150, height = 26, font = 10;
    bool toolBar = false;
    int buttonWidth = 23, buttonHeight = 22;
    bool grid = false;
    std::vector<int> columns;
    std::vector<std::unique_ptr<FakeControl>> children;

private:
    void Log(const char* what, int v) { log.push_back(name + "." + what + "=" + std::to_string(v)); }
};

TEST(ScreenScaling, At96NothingChanges)
{
    std::vector<std::string> log;
    FakeControl form("form", log);
    FakeControl& grid = form.Add("grid");
    // A grid is the telling case: its font and columns are set from fixed numbers, so even a walk
    // with factor 1 would turn the widths of 64 into 25.
    grid.grid = true;
    grid.columns = {64, 64};
    ScaleControlForDpi(form, 96);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(ScreenPixelsPerInch, 96);
}

TEST(ScreenScaling, AScreenReportingZeroCountsAs96)
{
    std::vector<std::string> log;
    FakeControl form("form", log);
    // The 0 has to become 96 before the factor is computed, as it would otherwise be the divisor.
    ScaleControlForDpi(form, 0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(ScreenPixelsPerInch, 96);
    EXPECT_EQ(form.width, 150);
}

TEST(ScreenScaling, At120EverythingShrinksByFourFifthsRoundedHalfToEven)
{
    std::vector<std::string> log;
    FakeControl form("form", log);
    // Without this flag the button sizes would stay at 23 and 22.
    form.toolBar = true;
    ScaleControlForDpi(form, 120);
    EXPECT_EQ(ScreenPixelsPerInch, 120);
    // The factor is 96 / 120 = 0.8, so the height of 26 gives 20.8 and rounds to 21.
    EXPECT_EQ((std::vector<int>{form.left, form.top, form.width, form.height, form.font}),
              (std::vector<int>{80, 40, 120, 21, 8}));
    EXPECT_EQ(form.buttonWidth, 18);    // 18.4
    EXPECT_EQ(form.buttonHeight, 18);   // 17.6
    EXPECT_EQ(ScaleLength(5, 0.5), 2);  // 2.5 goes to the even neighbour
    EXPECT_EQ(ScaleLength(15, 0.5), 8); // 7.5 as well
}

TEST(ScreenScaling, ChildrenFollowTheParentAndAGridsFontAndColumnsComeLast)
{
    std::vector<std::string> log;
    FakeControl form("form", log);
    FakeControl& grid = form.Add("grid");
    grid.grid = true;
    grid.columns = {64, 80};
    // A child inside the grid shows that the grid's own font and columns are set after its
    // children.
    FakeControl& cell = grid.Add("cell");
    form.Add("button");
    // The factor is 96 / 144 = 2/3: 100 becomes 67, 26 becomes 17 and the font of 10 becomes 7.
    ScaleControlForDpi(form, 144);

    EXPECT_EQ(grid.font, 15);   // 23 * 2/3
    // Both columns end at 17, from 25 * 2/3 = 16.67; their former widths of 64 and 80 play no
    // part.
    EXPECT_EQ(grid.columns, (std::vector<int>{17, 17}));
    EXPECT_EQ(cell.width, 100);
    // The walk goes depth first: the grid's whole subtree and its closing font and column steps
    // come before the button, its next sibling.
    const std::vector<std::string> expected = {
        "form.left=67", "form.top=33", "form.width=100", "form.height=17", "form.font=7",
        "grid.left=67", "grid.top=33", "grid.width=100", "grid.height=17", "grid.font=7",
        "cell.left=67", "cell.top=33", "cell.width=100", "cell.height=17", "cell.font=7",
        "grid.font=15", "grid.column=17", "grid.column=17",
        "button.left=67", "button.top=33", "button.width=100", "button.height=17", "button.font=7"};
    EXPECT_EQ(log, expected);
}

} // namespace
