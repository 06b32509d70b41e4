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
// The entry the protocol form shows: 1..count for a stored entry, count + 1
// for the new entry, which is counted once it is accepted.  Clearing the
// case leaves it alone; the case window sets it before it opens the form.
inline std::int32_t CurrentProtocolEntry = 1;
inline TReportCounters ReportCounters{};
inline std::int32_t SessionsAttended = 0;
inline std::int32_t SessionsMissed = 0;
inline std::int32_t SessionsUnexcused = 0;
// The relapse hints of the protocols of the last collected period ("k.A."
// when no protocol of the period ticks an event).
inline std::string RelapseHintText = "k.A.";
// The figures of the appointment protocols of the last summarised period;
// each routine resets its own results first, so they describe its last call.
inline Bounded<double, 0, 17> ProtocolPeriodSummary{};      // impression statistics, [16]/[17] the period
inline Bounded<std::int32_t, 1, 44> ProtocolPairShares{};   // [2p - 1] positive, [2p] negative pole in percent
inline Bounded<double, 0, 23> LifeEventSummary{};           // life-event statistics, [9..23] events 1..15
inline std::string OtherEventText;                          // the texts of the other life event
inline std::int32_t RelapseHintLevel = MissingValue;        // 0 none, 1..5, 56789 no event in the period
inline Bounded<std::int32_t, 0, 5> ProtocolCountsInPeriod{};  // [0] with a contact type, [1..5] per type
inline Bounded<Byte, 1, 4> PersonalityRiskFlags{};          // 1 raised, 0 not, 213 no data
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
