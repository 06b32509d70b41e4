#include "forms/window_registry.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// A window that records what the registry asks of it; one that keeps what
// was typed in it puts itself aside when client mode goes on.
class RecordingWindow final : public TWindow {
public:
    enum TKeeping { KeepsNothing, KeepsTyping };
    explicit RecordingWindow(std::vector<std::string>& log, std::string name, TKeeping keeping = KeepsNothing)
        : calls(log), me(std::move(name)), keeps(keeping == KeepsTyping)
    {
    }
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
    bool PutAsideForClientMode() override
    {
        if (!keeps) return TWindow::PutAsideForClientMode();
        calls.push_back(me + " aside");
        shown = false;
        return true;
    }
    void ShowAgainAfterClientMode() override
    {
        if (!keeps) return TWindow::ShowAgainAfterClientMode();
        calls.push_back(me + " again");
        shown = true;
    }
    bool LetGoOfCase(TCaseBond bond) override
    {
        static const char* const bonds[] = {"none", "shows", "follows"};
        calls.push_back(me + " lets go (" + bonds[static_cast<int>(bond)] + ")");
        return !keepsCase;
    }

    // The window keeps what it holds of the case in hand (the user said so).
    bool keepsCase = false;

private:
    std::vector<std::string>& calls;
    std::string me;
    bool keeps;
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

// Client mode locks every window but those the client needs for the
// interview and the tests of the case in hand, and those the client backs
// out through: a window added to the ids is locked until it is named.  The
// locked ones close when it goes on and open only through the gate; every
// other window is left as it is.
TEST(WindowRegistryTest, ClientModeLocksEveryWindowButTheClientsAndOpensTheLockedOnesOnlyThroughTheGate)
{
    struct Row {
        TWindowId id;
        bool locked;
    };
    const Row rows[] = {
        {TWindowId::MainWindow, false},     {TWindowId::MasterData, true},
        {TWindowId::TopicChoice, false},    {TWindowId::RecordSearch, false},
        {TWindowId::Options, true},         {TWindowId::Interview, false},
        {TWindowId::TestChoice, false},     {TWindowId::TestRun, false},
        {TWindowId::CaseWindow, false},     {TWindowId::TherapistView, true},
        {TWindowId::Evaluation, true},      {TWindowId::Report, true},
        {TWindowId::AppointmentProtocolWindow, true}, {TWindowId::Synopsis, true},
        {TWindowId::BatchTool, true},       {TWindowId::Groupstat, true},
        {TWindowId::DataExport, true},      {TWindowId::DorakImport, true},
        {TWindowId::CaseStatistics, true},  {TWindowId::TaskPlanner, true},
    };
    // Every id has its row, in the order of the ids.
    ASSERT_EQ(std::size(rows), static_cast<std::size_t>(TWindowId::Count));
    const auto name = [](TWindowId id) { return std::to_string(static_cast<std::size_t>(id)); };
    TWindowRegistry registry;
    std::vector<std::string> calls;
    std::vector<std::unique_ptr<RecordingWindow>> windows;
    std::vector<std::string> closed, others;
    for (std::size_t k = 0; k < std::size(rows); ++k) {
        const Row& row = rows[k];
        ASSERT_EQ(static_cast<std::size_t>(row.id), k);
        EXPECT_EQ(TWindowRegistry::LockedInClientMode(row.id), row.locked) << k;
        windows.push_back(std::make_unique<RecordingWindow>(calls, name(row.id)));
        registry.Register(row.id, *windows.back());
        registry.Show(row.id);
        if (row.locked) closed.push_back(name(row.id) + " close");
    }
    calls.clear();
    registry.CloseLockedWindows();
    EXPECT_EQ(calls, closed);
    for (const Row& row : rows) EXPECT_EQ(registry.IsShown(row.id), !row.locked) << name(row.id);
    // Nothing to close a second time, and nothing to show again.
    calls.clear();
    registry.CloseLockedWindows();
    registry.ShowWindowsPutAside();
    EXPECT_TRUE(calls.empty());

    // The gate is asked for the locked windows only; refused, they stay shut.
    int asked = 0;
    bool open = false;
    registry.SetClientModeGate([&] {
        ++asked;
        return open;
    });
    for (const Row& row : rows) {
        calls.clear();
        const int before = asked;
        EXPECT_EQ(registry.ShowModal(row.id), row.locked ? 0 : 7) << name(row.id);
        registry.Show(row.id);
        EXPECT_EQ(registry.MayOpen(row.id), !row.locked) << name(row.id);
        EXPECT_EQ(asked - before, row.locked ? 3 : 0) << name(row.id);
        const std::vector<std::string> opened{name(row.id) + " modal", name(row.id) + " show"};
        EXPECT_EQ(calls, row.locked ? std::vector<std::string>{} : opened) << name(row.id);
    }
    // Let through, a locked window opens.
    open = true;
    calls.clear();
    EXPECT_EQ(registry.ShowModal(TWindowId::DataExport), 7);
    registry.Show(TWindowId::MasterData);
    EXPECT_EQ(calls, (std::vector<std::string>{name(TWindowId::DataExport) + " modal",
                                               name(TWindowId::MasterData) + " show"}));
}

// A locked window that keeps what was typed in it is put aside when client
// mode goes on and shown again, once, when it ends.
TEST(WindowRegistryTest, AWindowPutAsideInClientModeIsShownAgainOnceWhenItEnds)
{
    TWindowRegistry registry;
    std::vector<std::string> calls;
    RecordingWindow masterData(calls, "master", RecordingWindow::KeepsTyping);
    RecordingWindow planner(calls, "planner");
    registry.Register(TWindowId::MasterData, masterData);
    registry.Register(TWindowId::TaskPlanner, planner);

    // Not shown: nothing is put aside.
    registry.CloseLockedWindows();
    registry.ShowWindowsPutAside();
    EXPECT_TRUE(calls.empty());

    registry.Show(TWindowId::MasterData);
    registry.Show(TWindowId::TaskPlanner);
    calls.clear();
    registry.CloseLockedWindows();
    registry.CloseLockedWindows();   // client mode applied again: nothing more
    EXPECT_EQ(calls, (std::vector<std::string>{"master aside", "planner close"}));
    EXPECT_FALSE(registry.IsShown(TWindowId::MasterData));

    calls.clear();
    registry.ShowWindowsPutAside();
    registry.ShowWindowsPutAside();
    EXPECT_EQ(calls, std::vector<std::string>{"master again"});   // the closed tool stays closed
    EXPECT_TRUE(registry.IsShown(TWindowId::MasterData));
    EXPECT_FALSE(registry.IsShown(TWindowId::TaskPlanner));

    // A window that went away before client mode ended is not asked.
    calls.clear();
    registry.CloseLockedWindows();
    registry.Unregister(masterData);
    registry.ShowWindowsPutAside();
    EXPECT_EQ(calls, std::vector<std::string>{"master aside"});
}

// Before the case in hand changes every window is asked, each with its bond
// to the case, from the last id to the first (the windows opened from the
// case window before it), except the one whose command makes the change; the
// first that keeps what it holds stops the asking, and the change waits.
TEST(WindowRegistryTest, BeforeTheCaseInHandChangesEveryWindowLetsGoOfItOrTheChangeWaits)
{
    TWindowRegistry registry;
    std::vector<std::string> calls;
    RecordingWindow masterData(calls, "master");
    RecordingWindow caseWindow(calls, "case");
    RecordingWindow report(calls, "report");
    RecordingWindow synopsis(calls, "synopsis");
    RecordingWindow planner(calls, "planner");
    registry.Register(TWindowId::MasterData, masterData);
    registry.Register(TWindowId::CaseWindow, caseWindow);
    registry.Register(TWindowId::Report, report);
    registry.Register(TWindowId::Synopsis, synopsis);
    registry.Register(TWindowId::TaskPlanner, planner);

    EXPECT_TRUE(registry.MayChangeCaseInHand());
    EXPECT_EQ(calls, (std::vector<std::string>{"planner lets go (none)", "synopsis lets go (shows)",
                                               "report lets go (shows)", "case lets go (follows)",
                                               "master lets go (none)"}));

    calls.clear();
    EXPECT_TRUE(registry.MayChangeCaseInHand(TWindowId::CaseWindow));
    EXPECT_EQ(calls, (std::vector<std::string>{"planner lets go (none)", "synopsis lets go (shows)",
                                               "report lets go (shows)", "master lets go (none)"}));

    calls.clear();
    report.keepsCase = true;
    EXPECT_FALSE(registry.MayChangeCaseInHand(TWindowId::TaskPlanner));
    EXPECT_EQ(calls, (std::vector<std::string>{"synopsis lets go (shows)", "report lets go (shows)"}));
}

} // namespace
