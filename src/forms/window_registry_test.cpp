#include "forms/window_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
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

// Client mode: the tools over the whole case folder close when it goes on
// and open only through the gate; every other window is left as it is.
TEST(WindowRegistryTest, TheToolsOverTheCaseFolderCloseInClientModeAndOpenOnlyThroughTheGate)
{
    const std::vector<TWindowId> locked{TWindowId::BatchTool,   TWindowId::Groupstat,      TWindowId::DataExport,
                                        TWindowId::DorakImport, TWindowId::CaseStatistics, TWindowId::TaskPlanner};
    const auto name = [](TWindowId id) { return std::to_string(static_cast<std::size_t>(id)); };
    TWindowRegistry registry;
    std::vector<std::string> calls;
    std::vector<std::unique_ptr<RecordingWindow>> windows;
    for (std::size_t k = 0; k < static_cast<std::size_t>(TWindowId::Count); ++k) {
        const auto id = static_cast<TWindowId>(k);
        EXPECT_EQ(TWindowRegistry::LockedInClientMode(id),
                  std::find(locked.begin(), locked.end(), id) != locked.end())
            << k;
        windows.push_back(std::make_unique<RecordingWindow>(calls, name(id)));
        registry.Register(id, *windows.back());
        registry.Show(id);
    }
    calls.clear();
    registry.CloseLockedWindows();
    std::vector<std::string> closed;
    for (TWindowId id : locked) closed.push_back(name(id) + " close");
    EXPECT_EQ(calls, closed);
    for (std::size_t k = 0; k < windows.size(); ++k) {
        const auto id = static_cast<TWindowId>(k);
        EXPECT_EQ(registry.IsShown(id), !TWindowRegistry::LockedInClientMode(id)) << k;
    }
    // Nothing to close a second time.
    calls.clear();
    registry.CloseLockedWindows();
    EXPECT_TRUE(calls.empty());

    // The gate is asked for the locked windows only; refused, they stay shut.
    int asked = 0;
    bool open = false;
    registry.SetClientModeGate([&] {
        ++asked;
        return open;
    });
    EXPECT_EQ(registry.ShowModal(TWindowId::DataExport), 0);
    registry.Show(TWindowId::TaskPlanner);
    registry.Show(TWindowId::Interview);
    EXPECT_EQ(registry.ShowModal(TWindowId::CaseWindow), 7);
    EXPECT_FALSE(registry.MayOpen(TWindowId::BatchTool));
    EXPECT_TRUE(registry.MayOpen(TWindowId::TestRun));
    EXPECT_EQ(asked, 3);
    const std::vector<std::string> others{name(TWindowId::Interview) + " show", name(TWindowId::CaseWindow) + " modal"};
    EXPECT_EQ(calls, others);
    open = true;
    EXPECT_EQ(registry.ShowModal(TWindowId::DataExport), 7);
    registry.Show(TWindowId::TaskPlanner);
    EXPECT_EQ(asked, 5);
    EXPECT_EQ(calls, (std::vector<std::string>{others[0], others[1], name(TWindowId::DataExport) + " modal",
                                               name(TWindowId::TaskPlanner) + " show"}));
}

} // namespace
