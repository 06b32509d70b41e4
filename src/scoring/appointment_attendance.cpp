/*
 * Counts protocol entries by their participation text and publishes the three totals in global
 * session counters. No entries gives MissingValue, whereas entries without a matching code give
 * zeros.
 */
#include "scoring/appointment_attendance.h"

#include <algorithm>

#include "casedata/model/case_tables.h"

TAttendance CountAttendance(const TAppointmentProtocolTable& protocols, std::int32_t count)
{
    if (count <= 0) return {MissingValue, MissingValue, MissingValue};
    TAttendance a{0, 0, 0};
    constexpr int kParticipation = 6;
    constexpr int kLastEntry = 1000;
    // Entries start at 1, and the cap keeps a larger count from reading past entry 1000.
    const int last = std::min<int>(count, kLastEntry);
    for (int n = 1; n <= last; ++n) {
        const std::string& code = protocols[kParticipation][n];
        if (code == "1") ++a.Attended;
        else if (code == "0") ++a.Missed;
        else if (code == "-1") ++a.Unexcused;
    }
    return a;
}

void CountAppointmentAttendance()
{
    const TAttendance a = CountAttendance(AppointmentProtocols, AppointmentProtocolCount);
    SessionsAttended = a.Attended;
    SessionsMissed = a.Missed;
    SessionsUnexcused = a.Unexcused;
}
