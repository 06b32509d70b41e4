// Attendance of the open client's appointment protocols.
#pragma once

#include <cstdint>

#include "casedata/model/types.h"

// The numbers of entries 1..count with participation "1", "0" and "-1";
// all three MissingValue when there are no entries.
struct TAttendance {
    std::int32_t Attended, Missed, Unexcused;
};
TAttendance CountAttendance(const TAppointmentProtocolTable& protocols, std::int32_t count);

// SessionsAttended, SessionsMissed and SessionsUnexcused := the numbers of
// protocol entries with participation "1", "0" and "-1"; all three are
// MissingValue when the client has no protocol entries.
void CountAppointmentAttendance();
