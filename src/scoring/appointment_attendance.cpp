#include "scoring/appointment_attendance.h"

#include <algorithm>

#include "casedata/model/case_tables.h"

void CountAppointmentAttendance()
{
    SessionsAttended = MissingValue;
    SessionsMissed = MissingValue;
    SessionsUnexcused = MissingValue;
    if (AppointmentProtocolCount <= 0) return;
    SessionsAttended = 0;
    SessionsMissed = 0;
    SessionsUnexcused = 0;
    constexpr int kParticipation = 6;
    constexpr int kLastEntry = 1000;
    const int last = std::min<int>(AppointmentProtocolCount, kLastEntry);
    for (int n = 1; n <= last; ++n) {
        const std::string& code = AppointmentProtocols[kParticipation][n];
        if (code == "1") ++SessionsAttended;
        else if (code == "0") ++SessionsMissed;
        else if (code == "-1") ++SessionsUnexcused;
    }
}
