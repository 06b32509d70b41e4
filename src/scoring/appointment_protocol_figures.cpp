/*
 * Condenses appointment protocols into figures for a period: impression statistics, life events
 * with relapse hints, contact-type counts and personality risk flags. Dates become year fractions
 * that are compared with the period of an interview slot. The results go into shared global tables
 * which each run resets and overwrites, so a caller has to copy or use them before the next run
 * for another slot. The risk flags depend on the pair shares of a fresh impression summary. Two
 * adapter functions at the end run the calculations and copy the globals into result structures.
 */
#include "scoring/appointment_protocol_figures.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "casedata/casefile/casefile_names.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "scoring/case_summary.h"
#include "scoring/impression_indices.h"
#include "scoring/numeric_routines.h"

namespace {

constexpr int kPairs = 22;
constexpr int kEvents = 15;
// Events 10 to 14 are the relapse hints and give the levels 1 to 5.
constexpr int kFirstRelapseEvent = 10;
constexpr int kLastRelapseEvent = 14;
constexpr int kLifeEventLabelGroup = 9;
constexpr Byte kNoData = 213;   // the low byte of the missing value

// The last entry of a table with the given count; 0 when it has none.
std::int32_t LastEntry(std::int32_t count)
{
    if (count == MissingValue || count <= 0) return 0;
    return std::min(count, ProtocolCapacity);
}

// The group 1..5 of impression pair p: pairs 1-5, 6-7, 8-12, 13-17, 18-22.
int PairGroup(int p)
{
    if (p <= 5) return 1;
    if (p <= 7) return 2;
    if (p <= 12) return 3;
    if (p <= 17) return 4;
    return 5;
}

// The sum of the first three entries a scan from the end of the table down
// meets that qualify; the scan ignores the period.
template <typename Qualifies>
double BackwardThree(std::int32_t last, Qualifies qualifies)
{
    // Returns less than three values' worth if fewer entries qualify. Because the period is
    // ignored, entries dated after it can be among the three.
    double sum = 0;
    int found = 0;
    for (std::int32_t e = last; e >= 1 && found < 3; --e) {
        const std::optional<double> x = qualifies(e);
        if (!x) continue;
        sum += *x;
        ++found;
    }
    return sum;
}

// The whole must not be zero. In the default rounding mode halves go to the even number, so 1 of
// 8, or 12.5, gives 12.
double Percent(int part, int whole) { return std::nearbyint(part * 100.0 / whole); }

} // namespace

// Reads the month at position 3 and the year at position 6 and ignores the day. Dividing by 13
// keeps December below the next year: "15.03.2024" gives about 2024.23 and a December date about
// 2024.92.
std::optional<Single> ProtocolDateValue(const std::string& date)
{
    // The length check comes first because substr throws when its start lies beyond the end of the
    // text.
    if (date.size() < 10) return std::nullopt;
    const std::int32_t month = ParseIntOrMissing(std::string_view(date).substr(3, 2));
    const std::int32_t year = ParseIntOrMissing(std::string_view(date).substr(6, 4));
    if (month == MissingValue || year == MissingValue) return std::nullopt;
    return static_cast<Single>(year) + static_cast<Single>(month) / 13.0f;
}

// Both ends belong to the period; a date that can't be read belongs to none.
bool TProtocolPeriod::Holds(const std::string& date) const
{
    const std::optional<Single> v = ProtocolDateValue(date);
    return v && Start <= *v && *v <= End;
}

TProtocolPeriod ProtocolPeriodOfSlot(std::int32_t k)
{
    if (!TInterviewSlots::InRange(k)) return {};
    // Slot 0 spans whole years, from its interview year to the end of the current one. With
    // TodayYear 2024 the end is 2025, which admits December 2024 but not January 2025. Other slots
    // cover the year before their interview.
    if (k == 0) return {static_cast<Single>(Interviews[0].InterviewYear), static_cast<Single>(TodayYear + 1)};
    const Single end = Interviews[k].InterviewDateDecimal;
    return {end - 1.0f, end};
}

// Compares the later values with the mean of the first three, and the sum of the last three with
// the sum of the first three. For 50, 50, 50, 70, 70, 70 three values exceed 60, so up is 3 and
// moreUp is 1; the sums differ by 60, which gives 5.
std::int32_t ProtocolTrendCode(const double* values, std::size_t count, double lastThreeSum)
{
    if (count <= 3) return MissingValue;
    const double first = values[0] + values[1] + values[2];
    int up = 0, down = 0;
    for (std::size_t j = 3; j < count; ++j) {
        if (values[j] > first / 3 + 10) ++up;
        if (values[j] < first / 3 - 10) ++down;
    }
    // A difference of sums, not of means, so the threshold of 10 is about 3.3 per entry.
    const double d = lastThreeSum - first;
    const int moreUp = up > down + 2 ? 1 : (up < down + 2 ? -1 : 0);
    if (d > 10) return moreUp > 0 ? 5 : (moreUp < 0 ? 3 : 2);
    if (d < -10) return moreUp > 0 ? -3 : (moreUp < 0 ? -5 : -2);
    return moreUp;
}

// The number is the index in ProtocolPeriodSummary where the class is counted. The lower limits
// include their value and the upper two do not: 105 gives 6, but 155 gives 8.
int ImpressionClassSlot(double x)
{
    if (x <= 65) return 4;
    if (x <= 85) return 5;
    if (x <= 105) return 6;
    if (x < 155) return 7;
    if (x < 185) return 8;
    return 9;
}

void SummariseAppointmentProtocols(std::int32_t k)
{
    // The reset precedes both early returns, so without usable entries the summary reads as
    // missing and the shares as 0.
    ProtocolPeriodSummary.Fill(MissingValueD);
    ProtocolPairShares.Fill(0);
    const std::int32_t last = LastEntry(AppointmentProtocolCount);
    if (last == 0) return;

    const TProtocolPeriod period = ProtocolPeriodOfSlot(k);
    const auto& t = AppointmentProtocols;
    // The entries that met the client, as each shows: the impressions of
    // any other entry count nothing, whatever its cells hold.
    const auto attendedIndex = [&t](std::int32_t e) -> std::optional<double> {
        const double x = ShownImpressionIndex(t, e);
        if (x == MissingValueD) return std::nullopt;
        return x;
    };

    // Usable marks per pair, the divisor for the shares below. An entry may leave some pairs
    // unmarked, so the number of entries would not do.
    Bounded<int, 1, kPairs> marks{};
    Bounded<int, 1, 5> balance{};
    Bounded<int, 1, 6> classes{};
    std::vector<double> values;
    double sum = 0, minimum = 200.0, maximum = 0.0;
    for (std::int32_t e = 1; e <= last; ++e) {
        if (!period.Holds(t[ProtocolDateColumn][e])) continue;
        const std::optional<double> index = attendedIndex(e);
        if (!index) continue;
        const double x = *index;
        values.push_back(x);
        for (int p = 1; p <= kPairs; ++p) {
            // Two characters are enough to hold "-1"; longer cell contents are cut off before the
            // comparison.
            const std::string code = t[ImpressionPairColumn(p)][e].substr(0, 2);
            if (code == "1") {
                ++ProtocolPairShares[2 * p - 1];
                ++balance[PairGroup(p)];
            } else if (code == "-1") {
                ++ProtocolPairShares[2 * p];
                --balance[PairGroup(p)];
            } else if (code == "0") {
                // A neutral mark counts for both poles but only once in marks, so the two shares
                // can exceed 100 together: one "1" and one "0" give 100 and 50.
                ++ProtocolPairShares[2 * p - 1];
                ++ProtocolPairShares[2 * p];
            } else {
                continue;
            }
            ++marks[p];
        }
        sum += x;
        minimum = std::min(minimum, x);
        maximum = std::max(maximum, x);
        // Slots 4 to 9 become classes 1 to 6, and the shift is undone when they are stored.
        ++classes[ImpressionClassSlot(x) - 3];
    }
    const std::size_t n = values.size();
    if (n == 0) return;
    for (int p = 1; p <= kPairs; ++p) {
        // Avoids a division by zero and leaves both shares at 0, which PairEmpty later takes as no
        // observation.
        if (marks[p] == 0) continue;
        ProtocolPairShares[2 * p - 1] = static_cast<std::int32_t>(Percent(ProtocolPairShares[2 * p - 1], marks[p]));
        ProtocolPairShares[2 * p] = static_cast<std::int32_t>(Percent(ProtocolPairShares[2 * p], marks[p]));
    }
    const double count = static_cast<double>(n);
    const double lastThree = n > 3 ? BackwardThree(last, attendedIndex) : 0.0;
    auto& s = ProtocolPeriodSummary;
    s[0] = count;
    s[1] = sum / count;
    s[2] = minimum;
    s[3] = maximum;
    for (int c = 1; c <= 6; ++c) s[3 + c] = classes[c];
    s[10] = ProtocolTrendCode(values.data(), n, lastThree);
    // Divides by the number of pairs in the group, five here and two in the next line, and by the
    // entries, so the result lies between -100 and 100. A balance of 7 over two entries gives 70.
    s[11] = RoundTo3Decimals(balance[1] * 100.0 / 5 / count);
    s[12] = RoundTo3Decimals(balance[2] * 100.0 * 0.5 / count);
    for (int g = 3; g <= 5; ++g) s[10 + g] = RoundTo3Decimals(balance[g] * 100.0 / 5 / count);
    s[16] = period.Start;
    s[17] = period.End;
}

void CollectRelapseHints(std::int32_t k)
{
    // Missing defaults are set first, so they stand if there are no protocols or no entry of the
    // period has a balance index.
    LifeEventSummary.Fill(MissingValueD);
    OtherEventText.clear();
    RelapseHintLevel = MissingValue;
    RelapseHintText = "k.A.";
    const std::int32_t last = LastEntry(AppointmentProtocolCount);
    if (last == 0) return;

    const TProtocolPeriod period = ProtocolPeriodOfSlot(k);
    const auto& t = AppointmentProtocols;
    const auto balanceIndex = [](std::int32_t e) -> std::optional<double> {
        const double x = LifeEventBalanceIndex(e);
        if (x == MissingValueD) return std::nullopt;
        return x;
    };

    Bounded<int, 1, kEvents> counters{};
    std::vector<double> values;
    std::int32_t level = 0;
    std::string hints;
    double sum = 0;
    int totalPositive = 0, totalCritical = 0, both = 0, manyPositive = 0, manyCritical = 0, manyBoth = 0;
    for (std::int32_t e = 1; e <= last; ++e) {
        if (!period.Holds(t[ProtocolDateColumn][e])) continue;
        const std::optional<double> index = balanceIndex(e);
        if (!index) continue;
        const std::string& events = t[ProtocolLifeEventColumn][e];
        int positive = 0, critical = 0;
        for (int v = 1; v <= kEvents; ++v) {
            if (!AnswerHasOption(events, InterviewCodeFromNumber(v))) continue;
            if (v == kEvents) {
                // Event 15 has no fixed valence; this entry's own one is set before the code for
                // the event is looked up below.
                SetOtherLifeEventValence(t[ProtocolOtherEventValenceColumn][e] == "1" ? 1 : 0);
                // Texts are compared by containment, so one that is part of an earlier text is not
                // added again.
                const std::string& text = t[ProtocolOtherEventTextColumn][e];
                // An empty text is never contained, so it is appended as well.
                if (text.empty() || OtherEventText.find(text) == std::string::npos) {
                    if (!OtherEventText.empty()) OtherEventText += ", ";
                    OtherEventText += text;
                }
            }
            if (RelapseHintCodes[v] == 1) ++positive;
            else ++critical;
            ++counters[v];
            if (v >= kFirstRelapseEvent && v <= kLastRelapseEvent) {
                // The highest event in the period sets the level: event 10 gives 1 and event 14
                // gives 5.
                level = std::max(level, v - (kFirstRelapseEvent - 1));
                if (!hints.empty()) hints += ", ";
                hints += ProtocolValueLabels[kLifeEventLabelGroup][v] + " am " + t[ProtocolDateColumn][e];
            }
        }
        values.push_back(*index);
        sum += *index;
        totalPositive += positive;
        totalCritical += critical;
        // These four count entries, not events, and more than 2 means at least three in the same
        // entry.
        if (positive > 0 && critical > 0) ++both;
        if (positive > 2) ++manyPositive;
        if (critical > 2) ++manyCritical;
        if (positive > 2 && critical > 2) ++manyBoth;
    }
    const std::size_t n = values.size();
    if (n == 0) return;
    const double count = static_cast<double>(n);
    const double lastThree = n > 3 ? BackwardThree(last, balanceIndex) : 0.0;
    auto& s = LifeEventSummary;
    s[0] = count;
    s[1] = sum / count;
    s[2] = totalPositive;
    s[3] = totalCritical;
    s[4] = both;
    s[5] = manyPositive;
    s[6] = manyCritical;
    s[7] = manyBoth;
    s[8] = ProtocolTrendCode(values.data(), n, lastThree);
    for (int v = 1; v <= kEvents; ++v) s[8 + v] = counters[v];
    RelapseHintLevel = level;
    // Level 0 with this text means that entries were examined and held no hint, as opposed to the
    // "k.A." set at the start.
    RelapseHintText = hints.empty() ? "keine Rückfallhinweise" : hints;
}

namespace {

// Element 0 counts each entry that has a contact type, elements 1 to 5 only those codes, so the
// total can exceed their sum. An empty table leaves all six at 0; a table without a typed entry in
// the period turns 1 to 5 into MissingValue.
void CountContactTypes(const TAppointmentProtocolTable& table, std::int32_t count, const TProtocolPeriod& period)
{
    ProtocolCountsInPeriod.Fill(0);
    const std::int32_t last = LastEntry(count);
    if (last == 0) return;
    for (std::int32_t e = 1; e <= last; ++e) {
        if (!period.Holds(table[ProtocolDateColumn][e])) continue;
        const std::string& type = table[ProtocolContactTypeColumn][e];
        if (type.empty()) continue;
        ++ProtocolCountsInPeriod[0];
        const std::int32_t v = ParseIntOrMissing(type);
        if (v >= 1 && v <= 5) ++ProtocolCountsInPeriod[v];
    }
    if (ProtocolCountsInPeriod[0] == 0)
        for (int v = 1; v <= 5; ++v) ProtocolCountsInPeriod[v] = MissingValue;
}

// Pair p of the last summary leans to its unfavourable pole.
bool LeansNegative(int p)
{
    const std::int32_t positive = ProtocolPairShares[2 * p - 1], negative = ProtocolPairShares[2 * p];
    return negative > positive && (positive != 0 || negative != 0);
}

// Two zeros mean no usable mark: each mark counts for at least one pole, so with marks one share
// is at least 50.
bool PairEmpty(int p) { return ProtocolPairShares[2 * p - 1] == 0 && ProtocolPairShares[2 * p] == 0; }

} // namespace

void CountInterviewProtocolsInPeriod(std::int32_t k)
{
    CountContactTypes(AppointmentProtocols, AppointmentProtocolCount, ProtocolPeriodOfSlot(k));
}

// Works on the scanned protocols but writes the same ProtocolCountsInPeriod as the interview
// version, replacing its figures.
void CountCaseProtocolsInPeriod(Single start, Single end)
{
    CountContactTypes(ScannedAppointmentProtocols, ScannedProtocolCount, TProtocolPeriod{start, end});
}

// Sets four flags from the indicators of either side and the impression pairs, and returns how
// many are raised. The pairs come from the protocols of CurrentInterviewIndex, not from the
// record, so the two must belong together. The call also replaces the global period summary.
std::int32_t ComputePersonalityRiskFlags(const Befragung& record)
{
    constexpr int kPersonalityScale = 2;
    PersonalityRiskFlags.Fill(Byte{0});
    SummariseAppointmentProtocols(CurrentInterviewIndex);
    const auto& sb = record.PrognosisResults.PrognosisIndicatorsSB[kPersonalityScale];
    const auto& fb = record.PrognosisResults.PrognosisIndicatorsFB[kPersonalityScale];
    const auto raised = [&](int i) { return sb[i] == 1 || fb[i] == 1; };
    const auto unknown = [&](int i) { return sb[i] == MissingValue && fb[i] == MissingValue; };
    auto& flags = PersonalityRiskFlags;

    // Narcissism needs both poles of its pair observed.
    if (raised(10) || (ProtocolPairShares[36] > ProtocolPairShares[35] && ProtocolPairShares[35] != 0 &&
                       ProtocolPairShares[36] != 0))
        flags[1] = 1;
    // No data needs both sources empty: neither side has the indicator and the pair was never
    // marked. One known source is enough to leave the flag at 0 or 1.
    if (unknown(10) && PairEmpty(18)) flags[1] = kNoData;

    if (raised(7) || LeansNegative(21)) flags[2] = 1;
    if (unknown(7) && PairEmpty(21)) flags[2] = kNoData;

    if (raised(9) || LeansNegative(19)) flags[3] = 1;
    if (unknown(9) && PairEmpty(19)) flags[3] = kNoData;

    // This flag rests on two impression pairs alone, without an indicator.
    if (LeansNegative(20) || LeansNegative(22)) flags[4] = 1;
    if (PairEmpty(20) && PairEmpty(22)) flags[4] = kNoData;

    std::int32_t sum = 0;
    for (int f = 1; f <= 4; ++f) {
        // One flag without data makes the whole sum missing, but the single flags stay readable in
        // PersonalityRiskFlags.
        if (flags[f] > 1) return MissingValue;
        sum += flags[f];
    }
    return sum;
}

namespace {

// Runs the collection for the slot and returns copies, which also leaves the global hint values
// set to that slot.
TRelapseHints RelapseHintsOfSlot(std::int32_t k)
{
    CollectRelapseHints(k);
    return {RelapseHintLevel, RelapseHintText};
}

void ProtocolFiguresOfSlot(std::int32_t k, TProtocolFigures& figures)
{
    SummariseAppointmentProtocols(k);
    CountInterviewProtocolsInPeriod(k);
    for (int i = 0; i <= 5; ++i) figures.CountsInPeriod[i] = ProtocolCountsInPeriod[i];
    for (int i = 0; i <= 17; ++i) figures.AcuteValues[i] = ProtocolPeriodSummary[i];
    for (int i = 1; i <= 44; ++i) figures.PairShares[i] = ProtocolPairShares[i];
    // Stays MissingValueD when no attended entry lies in the period, because the summary stores
    // its bounds last.
    figures.PeriodStart = ProtocolPeriodSummary[16];
    figures.PeriodEnd = ProtocolPeriodSummary[17];
    CollectRelapseHints(k);
    for (int i = 0; i <= 23; ++i) figures.LifeEvents[i] = LifeEventSummary[i];
    figures.OtherEventText = OtherEventText;
}

} // namespace

// Assigns both adapters through the references the sources return, so a repeated call only sets
// the same pointers again.
void InstallAppointmentProtocolFigures()
{
    RelapseHintSource() = &RelapseHintsOfSlot;
    ProtocolFigureSource() = &ProtocolFiguresOfSlot;
}
