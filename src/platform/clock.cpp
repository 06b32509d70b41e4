/*
 * Keeps one process-wide function pointer, which Today() calls afresh each time.
 */
#include "platform/clock.h"

#include <ctime>

namespace zv {
namespace {

CalendarDate SystemToday()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, so 124 and 0 become January 2024.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

DateSource source = &SystemToday;

} // namespace

CalendarDate Today() { return source(); }

void SetDateSource(DateSource s) { source = s ? s : &SystemToday; }

} // namespace zv
