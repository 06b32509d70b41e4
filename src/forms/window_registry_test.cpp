#include "forms/window_registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A window that records what the registry asks of it.
class RecordingWindow final : public TWindow {
public:
    explicit RecordingWindow(std::vector<std::string>& log, std::string name) : calls(log), me(std::move(name)) {}
    int ShowModal() override
    {
        calls.push_back(me + " modal");
        shown = true;
        return 7;
    }
    void Show() override
    {
        calls.push_back(me + " show");
        shown = true;
    }
    void Close() override
    {
        calls.push_back(me + " close");
        shown = false;
    }
    void Sync() override { calls.push_back(me + " sync"); }
    void SetCaption(const std::string& caption) override { calls.push_back(me + " caption " + caption); }
    bool IsShown() const override { return shown; }

private:
    std::vector<std::string>& calls;
    std::string me;
    bool shown = false;
};

TEST(WindowRegistryTest, CallsReachTheWindowOfTheIdAndAnEmptyIdDoesNothing)
{
    TWindowRegistry registry;
    std::vector<std::string> calls;
    RecordingWindow caseWindow(calls, "case");
    registry.Register(TWindowId::CaseWindow, caseWindow);

    EXPECT_EQ(registry.ShowModal(TWindowId::CaseWindow), 7);
    EXPECT_TRUE(registry.IsShown(TWindowId::CaseWindow));
    registry.Sync(TWindowId::CaseWindow);
    registry.SetCaption(TWindowId::CaseWindow, "Fall");
    registry.Close(TWindowId::CaseWindow);
    EXPECT_FALSE(registry.IsShown(TWindowId::CaseWindow));

    // Nothing is registered as the test run: every call is skipped.
    EXPECT_EQ(registry.ShowModal(TWindowId::TestRun), 0);
    registry.Show(TWindowId::TestRun);
    registry.Close(TWindowId::TestRun);
    EXPECT_FALSE(registry.IsShown(TWindowId::TestRun));
    EXPECT_EQ(calls, (std::vector<std::string>{"case modal", "case sync", "case caption Fall", "case close"}));
}

TEST(WindowRegistryTest, ALaterRegistrationReplacesAndUnregisterEmptiesEveryIdOfTheWindow)
{
    TWindowRegistry registry;
    std::vector<std::string> calls;
    RecordingWindow first(calls, "first");
    RecordingWindow second(calls, "second");
    registry.Register(TWindowId::MasterData, first);
    registry.Register(TWindowId::TopicChoice, first);
    registry.Register(TWindowId::MasterData, second);
    EXPECT_EQ(registry.Find(TWindowId::MasterData), &second);

    registry.Unregister(first);
    EXPECT_FALSE(registry.Has(TWindowId::TopicChoice));
    EXPECT_EQ(registry.Find(TWindowId::MasterData), &second);
    registry.Clear();
    EXPECT_FALSE(registry.Has(TWindowId::MasterData));
}

} // namespace
