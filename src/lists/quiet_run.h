// While a TQuietRun lives, the readers' progress calls and their requests to
// let pending events run are swallowed, so that no window event (a second
// command, a second click on a start button) runs in the middle of a run
// over the case folder.  The windows of the runs move and paint their own
// bars.
#pragma once

#include "platform/ui_services.h"

class TQuietRun : public zv::ForwardingUiServices {
public:
    void SetProgress(int, int) override {}
    void ProcessPendingEvents() override {}
};
