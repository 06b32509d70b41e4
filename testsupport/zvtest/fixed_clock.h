// Pins today's date for the lifetime of the object.
#pragma once

#include "platform/clock.h"

namespace zvtest {

class FixedClock {
public:
    explicit FixedClock(int year, int month, int day);
    ~FixedClock();
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;
    void Set(int year, int month, int day);
};

} // namespace zvtest
