// The figures of a client's appointment protocols that the case summary, the
// item wording and the case statistics show: impression statistics, life
// events and relapse hints, contact types of a period, and the personality
// risk flags.  Every routine resets its own result globals first
// (`casedata/model/case_tables.h`), so they describe its last call.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "casedata/model/types.h"

struct Befragung;

// The date value year + month / 13 of a protocol date "dd.mm.yyyy" (the
// month from characters 4 and 5, the year from 7 to 10); nothing for a text
// shorter than ten characters or whose month or year is no number.
std::optional<Single> ProtocolDateValue(const std::string& date);

// The period an interview slot's figures cover, in date values: slot 0 from
// the first interview's year to the year after today, a later slot the year
// before its interview date.  A slot outside 0..26 has no period.
struct TProtocolPeriod {
    Single Start = 0.0f;
    Single End = -1.0f;   // End < Start: the period holds no date
    bool Holds(const std::string& date) const;
};
TProtocolPeriod ProtocolPeriodOfSlot(std::int32_t k);

// The trend code -5..5 of a series of index values in entry order, with the
// sum of the three values a backward scan of the whole table met first;
// 56789 for three values or fewer.
std::int32_t ProtocolTrendCode(const double* values, std::size_t count, double lastThreeSum);

// The element 4..9 of `ProtocolPeriodSummary` whose class count an impression
// index joins: up to 65, up to 85, up to 105, below 155, below 185, from 185.
int ImpressionClassSlot(double x);

// Impression statistics of the open case's attended protocols with an
// impression index in the period of slot k: `ProtocolPeriodSummary` (count,
// mean, minimum, maximum, six class counts, trend, five group balances, the
// period) and `ProtocolPairShares`.
void SummariseAppointmentProtocols(std::int32_t k);

// Life-event statistics of the open case's protocols with a life-event
// balance in the period of slot k: `LifeEventSummary`, `OtherEventText`, and
// the relapse hints `RelapseHintLevel` and `RelapseHintText` (the labels of
// the relapse events as the catalogue holds them at the call).
void CollectRelapseHints(std::int32_t k);

// Contact types of the protocols in a period into `ProtocolCountsInPeriod`:
// of the open case in the period of slot k, of the case scanned last in the
// given period.
void CountInterviewProtocolsInPeriod(std::int32_t k);
void CountCaseProtocolsInPeriod(Single start, Single end);

// The four personality risk flags of the record (`PersonalityRiskFlags`:
// narcissism, psychological problems, sadism, machiavellism; 1 raised, 0 not,
// 213 no data) from its personality indicators and the impression pairs of
// the open interview's period.  Returns the number of raised flags when no
// flag is without data, else 56789.
std::int32_t ComputePersonalityRiskFlags(const Befragung& record);

// Gives the case summary its protocol figures and relapse hints.
void InstallAppointmentProtocolFigures();
