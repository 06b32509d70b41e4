// The case-wide tables: therapy plan, appointment protocols and report
// counters.  Set 1 belongs to the open client, set 2 is scanned from another
// case's first interview by lists, statistics and the import.
#pragma once

#include <cstdint>
#include <string>

#include "casedata/model/types.h"

extern TTherapyPlan& TherapyPlan;
inline std::int32_t TherapyPlanRowCount = 0;
inline TPlanNumbers TherapyPlanWeights{};
inline TPlanNumbers TherapyPlanProgress{};
extern TAppointmentProtocolTable& AppointmentProtocols;
inline std::int32_t AppointmentProtocolCount = 0;
inline TReportCounters ReportCounters{};
inline std::int32_t SessionsAttended = 0;
inline std::int32_t SessionsMissed = 0;
inline std::int32_t SessionsUnexcused = 0;
// The relapse hints of the protocols of the last collected period ("k.A."
// when no protocol of the period ticks an event).
inline std::string RelapseHintText = "k.A.";
// The psychological problem flags of the last count (1 present, 0 absent,
// 56789 unknown): 1..3 from the psychological screening test, 4..15 from the
// indicators 3..14 of the psychological prognosis scale.
inline Bounded<std::int32_t, 1, 15> MentalProblemFlags{};

extern TTherapyPlan& ScannedTherapyPlan;
inline std::int32_t ScannedPlanRowCount = 0;
inline TPlanNumbers ScannedPlanWeights{};
inline TPlanNumbers ScannedPlanProgress{};
extern TAppointmentProtocolTable& ScannedAppointmentProtocols;
inline std::int32_t ScannedProtocolCount = 0;
inline TReportCounters ScannedReportCounters{};
