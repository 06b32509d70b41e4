/*
 * Answers the program's question for today's date with one file-wide value, until the destructor
 * passes nullptr as the date source.
 */
#include "zvtest/fixed_clock.h"

namespace zvtest {
namespace {
zv::CalendarDate pinned;
zv::CalendarDate Pinned() { return pinned; }
} // namespace

FixedClock::FixedClock(int year, int month, int day)
{
    // The date is set before the source is installed, so the first query already gets it.
    Set(year, month, day);
    zv::SetDateSource(&Pinned);
}

FixedClock::~FixedClock() { zv::SetDateSource(nullptr); }

void FixedClock::Set(int year, int month, int day) { pinned = {year, month, day}; }

} // namespace zvtest
