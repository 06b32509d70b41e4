// While a TQuietRun lives, the readers' progress calls and their requests to
// let pending events run are swallowed, so that no window event (a second
// command, a second click on a start button) runs in the middle of a run
// over the case folder.  The windows of the runs move and paint their own
// bars.
#pragma once

#include "forms/window_registry.h"
#include "platform/ui_services.h"

class TQuietRun : public zv::ForwardingUiServices {
public:
    void SetProgress(int, int) override {}
    void ProcessPendingEvents() override {}
};

// A quiet run of one window: its model's busy flag is set (the window shows
// the busy cursor) and the window is refreshed at the start and at the end.
class TWindowRun : public TQuietRun {
public:
    TWindowRun(bool& busy, TWindowId window) : busyFlag(busy), id(window)
    {
        busyFlag = true;
        Windows().Sync(id);
    }
    ~TWindowRun() override
    {
        busyFlag = false;
        Windows().Sync(id);
    }
    TWindowRun(const TWindowRun&) = delete;
    TWindowRun& operator=(const TWindowRun&) = delete;

private:
    bool& busyFlag;
    TWindowId id;
};
