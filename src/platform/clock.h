// Today's date from one replaceable source, so documents and tests repeat.
#pragma once

namespace zv {

struct CalendarDate {
    int Year = 0;
    int Month = 0;  // 1..12
    int Day = 0;    // 1..31
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

using DateSource = CalendarDate (*)();

// Today's local date (from the installed source; the system clock by default).
CalendarDate Today();
// Replaces the source; nullptr restores the system clock.
void SetDateSource(DateSource source);

} // namespace zv
