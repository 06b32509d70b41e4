// Stand-in windows for tests of the rules, registered under their id for as
// long as they live.
//
// RecordingWindow records what the program asks of it into a log, in order:
// the name alone for a modal show, then "<name> show", "<name> close",
// "<name> sync" and "<name> caption <text>".  A test may give it the work
// the user does while it is shown modally.
//
// StandInWindow runs the test's own function for each call (a call without
// one does nothing).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "forms/window_registry.h"

namespace zvtest {

class RecordingWindow final : public TWindow {
public:
    RecordingWindow(TWindowId id, std::string name, std::vector<std::string>& log)
        : me(std::move(name)), calls(log)
    {
        Windows().Register(id, *this);
    }
    ~RecordingWindow() override { Windows().Unregister(*this); }
    RecordingWindow(const RecordingWindow&) = delete;
    RecordingWindow& operator=(const RecordingWindow&) = delete;

    int ShowModal() override
    {
        calls.push_back(me);
        shown = true;
        const int result = WhileShown ? WhileShown() : 0;
        shown = false;
        return result;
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
    void Sync() override
    {
        if (LogsSync) calls.push_back(me + " sync");
    }
    void SetCaption(const std::string& caption) override
    {
        calls.push_back(me + " caption " + caption);
        Caption = caption;
    }
    std::string ShownCaption() const override { return Caption; }
    bool IsShown() const override { return shown; }

    // What happens while the window is shown modally; its result is the
    // result of the show.
    std::function<int()> WhileShown;
    std::string Caption;
    // Off for a window whose syncs follow state that the test is not about.
    bool LogsSync = true;

private:
    std::string me;
    std::vector<std::string>& calls;
    bool shown = false;
};

class StandInWindow final : public TWindow {
public:
    explicit StandInWindow(TWindowId id) { Windows().Register(id, *this); }
    ~StandInWindow() override { Windows().Unregister(*this); }
    StandInWindow(const StandInWindow&) = delete;
    StandInWindow& operator=(const StandInWindow&) = delete;

    int ShowModal() override
    {
        if (OnShowModal) OnShowModal();
        return 0;
    }
    void Show() override
    {
        if (OnShow) OnShow();
    }
    void Close() override
    {
        if (OnClose) OnClose();
    }
    void Sync() override
    {
        if (OnSync) OnSync();
    }
    void SetCaption(const std::string& caption) override
    {
        if (OnCaption) OnCaption(caption);
    }
    bool IsShown() const override { return false; }

    std::function<void()> OnShowModal, OnShow, OnClose, OnSync;
    std::function<void(const std::string&)> OnCaption;
};

} // namespace zvtest
