// Attendance of the open client's appointment protocols.
#pragma once

// SessionsAttended, SessionsMissed and SessionsUnexcused := the numbers of
// protocol entries with participation "1", "0" and "-1"; all three are
// MissingValue when the client has no protocol entries.
void CountAppointmentAttendance();
