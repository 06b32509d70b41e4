#include "groupstats/t_values.h"

#include <cmath>
#include <limits>

#include "casedata/casefile/casefile_names.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "groupstats/stat_record.h"

namespace {

constexpr bool Present(double v) { return v != MissingValueD; }

// The interview's values in the norm layout, allocated once.
LazyBlock<TNormRecord> interviewValues;

// One element through the steps of the record computation: subtract the
// mean, divide by the deviation, times 10, plus 50, round; each step treats
// the missing value as the record operations do.
double TValueOf(double x, double mean, double sd)
{
    const double d = Present(x) && Present(mean) ? x - mean : MissingValueD;
    double q = Present(d) && Present(sd) && sd != 0.0 ? d / sd : MissingValueD;
    q = Present(q) ? q * 10.0 : MissingValueD;
    q = Present(q) ? q + 50.0 : MissingValueD;
    return std::nearbyint(q);
}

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

// The T-values are those of the statistics-record steps (interview record,
// minus the mean record, divided by the deviation record, times 10, plus 50,
// rounded, back to the norm layout), computed element by element on the
// norm layout alone: the item blocks of the statistics layout never reach
// the result, and one pass over the elements is many times faster.
void ComputeTValueRecord(Byte group, Byte timePoint, const Befragung& interview, TNormRecord& result)
{
    TNormRecord& x = interviewValues.get();
    NormRecordFromInterview(interview, x);
    SetNormRecordMissing(result);
    ForEachActiveNormRun(
        [](int n, const double* px, const double* pm, const double* ps, double* pr) {
            for (int i = 0; i < n; ++i) pr[i] = TValueOf(px[i], pm[i], ps[i]);
        },
        static_cast<const TNormRecord&>(x), static_cast<const TNormRecord&>(T_MEA[group][timePoint]),
        static_cast<const TNormRecord&>(T_DEV[group][timePoint]), result);
}

double PrognosisShareTValue(Byte group, Byte timePoint, const Befragung& interview, std::int32_t k,
                            bool therapistView)
{
    const TNormRecord& mean = T_MEA[group][timePoint];
    const TNormRecord& sd = T_DEV[group][timePoint];
    return TValueOf(PrognosisShareForStatistics(interview, k, therapistView),
                    therapistView ? mean.prognose_vergleich_f[k] : mean.prognose_vergleich_s[k],
                    therapistView ? sd.prognose_vergleich_f[k] : sd.prognose_vergleich_s[k]);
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

Byte ReferenceTimePointOf(const std::string& fileName)
{
    ParseCaseFileName(fileName);
    return ReferenceTimePointOfCurrentCase();
}
