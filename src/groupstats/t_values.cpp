#include "groupstats/t_values.h"

#include <cmath>
#include <limits>

#include "groupstats/stat_arithmetic.h"
#include "groupstats/stat_record.h"

namespace {

// The interview's values and the reference record in the statistics layout.
LazyBlock<Bounded<TStatRecord, 1, 2>> tValueWork;

std::int32_t RiskLoadTValue(double x, double mean, double sd)
{
    if (IsMissing(x) || IsMissing(mean) || IsMissing(sd) || sd == 0.0) return MissingValue;
    double t = x - mean;
    t = t / sd;
    t = t * 10.0;
    t = t + 50.0;
    t = std::nearbyint(t);
    if (!(t >= std::numeric_limits<std::int32_t>::min() && t <= std::numeric_limits<std::int32_t>::max()))
        return MissingValue;   // not a number, or out of range
    return static_cast<std::int32_t>(t);
}

} // namespace

void ComputeTValueRecord(Byte group, Byte timePoint, const Befragung& interview, TNormRecord& result)
{
    TStatRecord& q = tValueWork[1];
    TStatRecord& reference = tValueWork[2];
    StatRecordFromInterview(interview, q);
    NormRecordToStatRecord(T_MEA[group][timePoint], reference);
    SubtractStatRecords(q, reference, q);
    NormRecordToStatRecord(T_DEV[group][timePoint], reference);
    DivideStatRecords(q, reference, q);
    MultiplyConstantStatRecord(q, 10.0, q);
    AddConstantStatRecord(q, 50.0, q);
    RoundStatRecord(q);
    StatRecordToNormRecord(q, result);
}

std::int32_t RiskLoadTValueSB(Byte group, Byte timePoint, double x)
{
    return RiskLoadTValue(x, T_MEA[group][timePoint].prognose_vergleich_s[10],
                          T_DEV[group][timePoint].prognose_vergleich_s[10]);
}

std::int32_t RiskLoadTValueFB(Byte group, Byte timePoint, double x)
{
    return RiskLoadTValue(x, T_MEA[group][timePoint].prognose_vergleich_f[10],
                          T_DEV[group][timePoint].prognose_vergleich_f[10]);
}

Byte ReferenceTimePointOfCurrentCase()
{
    const std::int32_t n = CurrentInterviewNumber;
    const bool stationary = CurrentSetting == "h";
    const bool ambulant = CurrentSetting == "b";
    Byte result = 0;
    if (stationary) {
        if (n == LastStationaryInterview) result = 3;
        if (FirstStationaryInterview < n && n < LastStationaryInterview) result = 2;
        if (n == FirstStationaryInterview) result = 1;
    }
    if (ambulant) {
        if (n == LastAmbulantInterview) result = 6;
        if (FirstAmbulantInterview < n && n < LastAmbulantInterview) result = 5;
        if (n == FirstAmbulantInterview) result = 4;
    }
    if (CurrentInterviewNumberText == "0") {
        if (stationary) result = 1;
        if (ambulant) result = 4;
    }
    if (CurrentTherapyForm == "z") {
        if (stationary) result = 3;
        if (ambulant) result = 6;
    }
    if (CurrentTherapyForm == "n") result = 7;
    // A stationary closing interview after an ambulant one ends the ambulant phase.
    if (n > 0 && CurrentTherapyForm == "z" && stationary && FirstAmbulantInterview < n) result = 6;
    return result;
}
