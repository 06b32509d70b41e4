// The busy cursor of a window over the whole application while its model
// says that a run is going on; taken back at the latest when the holder
// ends.
#pragma once

#include <QApplication>

class TBusyCursor {
public:
    TBusyCursor() = default;
    ~TBusyCursor() { Set(false); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;

    void Set(bool on)
    {
        if (on == busy) return;
        busy = on;
        if (on) QApplication::setOverrideCursor(Qt::WaitCursor);
        else QApplication::restoreOverrideCursor();
    }

private:
    bool busy = false;
};
