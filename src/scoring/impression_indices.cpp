/*
 * Turns one protocol entry into balance figures: cells are counted for and against, and the
 * difference over the sum is stretched to 0 to 200, with 100 as the balance. A separate path
 * copies an entry and empties what its own state hides; the shown index applies the same
 * participation rule before it counts. The life-event balance also writes the shared code of event
 * 15, so it is not a pure read and its calls affect each other.
 */
#include "scoring/impression_indices.h"

#include "casedata/casefile/casefile_names.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/helpers.h"

namespace {

constexpr int kVictimContactPair = 6;
constexpr int kVictimContactExtra = 20;
constexpr int kOtherEvent = 15;

bool InTable(std::int32_t e) { return e >= 1 && e <= ProtocolCapacity; }

} // namespace

double ImpressionIndexOfPairs(const std::array<std::string_view, 22>& codes)
{
    int pos = 0, neg = 0;
    for (int p = 1; p <= 22; ++p) {
        const std::string_view cell = codes[static_cast<std::size_t>(p - 1)];
        // 20 on top of the usual 1 gives pair 6 its weight of 21: "1" in pair 1 and "-1" in pair 6
        // give (1 - 21) / 22 * 100 + 100, about 9.1.
        const int extra = p == kVictimContactPair ? kVictimContactExtra : 0;
        if (cell == "1") ++pos;
        if (cell == "-1") neg += 1 + extra;
        if (cell == "0") {
            ++pos;
            neg += 1 + extra;
        }
    }
    if (pos + neg <= 0) return MissingValueD;
    return static_cast<double>(pos - neg) / (pos + neg) * 100.0 + 100.0;
}

double ImpressionIndexOf(const TAppointmentProtocolTable& table, std::int32_t e)
{
    if (!InTable(e)) return MissingValueD;
    std::array<std::string_view, 22> codes;
    for (int p = 1; p <= 22; ++p) codes[static_cast<std::size_t>(p - 1)] = table[ImpressionPairColumn(p)][e];
    return ImpressionIndexOfPairs(codes);
}

double ImpressionIndex(std::int32_t e) { return ImpressionIndexOf(AppointmentProtocols, e); }

double ImpressionIndexOfCase(std::int32_t e) { return ImpressionIndexOf(ScannedAppointmentProtocols, e); }

void SetOtherLifeEventValence(Byte valence)
{
    SetLabelCell(RelapseHintCodes[kOtherEvent], valence);
}

double LifeEventBalanceIndex(std::int32_t e)
{
    if (!InTable(e)) return MissingValueD;
    const std::string& events = AppointmentProtocols[ProtocolLifeEventColumn][e];
    int kindsPositive = 0, kindsCritical = 0, positive = 0, critical = 0;
    for (int k = 1; k <= kOtherEvent; ++k) {
        // The kinds count the flag as it stands before this entry is looked at.
        if (RelapseHintCodes[k] == 1) ++kindsPositive;
        else ++kindsCritical;
        if (!AnswerHasOption(events, InterviewCodeFromNumber(k))) continue;
        // Must come before the next check, which assigns the tick to a side by this very code.
        if (k == kOtherEvent)
            SetOtherLifeEventValence(AppointmentProtocols[ProtocolOtherEventValenceColumn][e] == "1" ? 1 : 0);
        if (RelapseHintCodes[k] == 1) ++positive;
        else ++critical;
    }
    // More than two ticks add one to both the ticks and the kinds: 3 of 5 becomes 4 of 6, and a
    // full list still gives 1.
    if (positive > 2) {
        ++positive;
        ++kindsPositive;
    }
    if (critical > 2) {
        ++critical;
        ++kindsCritical;
    }
    if (kindsPositive == 0 || kindsCritical == 0) return MissingValueD;
    const double p = static_cast<double>(positive) / kindsPositive;
    const double c = static_cast<double>(critical) / kindsCritical;
    const double s = p + c;
    // Without any tick both shares are 0, and the division below would have no result.
    if (!(s > 0)) return MissingValueD;
    return (p - c) / s * 100.0 + 100.0;
}

bool ProtocolImpressionsShown(const std::string& participation, const std::string& contactKind)
{
    return participation == "1" && (contactKind == "2" || contactKind == "3");
}

TProtocolEntryCells ProtocolEntryAsShown(const TAppointmentProtocolTable& table, std::int32_t e)
{
    TProtocolEntryCells cells{};
    // An entry number out of range yields 44 empty cells, not an error.
    if (!InTable(e)) return cells;
    for (int c = 0; c <= 43; ++c) cells[static_cast<std::size_t>(c)] = table[c][e];
    const auto drop = [&cells](int column) { cells[static_cast<std::size_t>(column)].clear(); };
    // The acute-mode panel: slid out unless the client was met.
    if (!ProtocolImpressionsShown(cells[ProtocolParticipationColumn], cells[ProtocolContactTypeColumn]))
        for (int p = 1; p <= 22; ++p) drop(ImpressionPairColumn(p));
    // The other life event's panel: hidden unless the event is ticked.
    if (!AnswerHasOption(cells[ProtocolLifeEventColumn], InterviewCodeFromNumber(kOtherEvent))) {
        drop(ProtocolOtherEventTextColumn);
        drop(ProtocolOtherEventValenceColumn);
    }
    return cells;
}

double ShownImpressionIndex(const TAppointmentProtocolTable& table, std::int32_t e)
{
    // The range check stands first because the other operands already index the table with e.
    if (!InTable(e) || !ProtocolImpressionsShown(table[ProtocolParticipationColumn][e], table[ProtocolContactTypeColumn][e]))
        return MissingValueD;
    return ImpressionIndexOf(table, e);
}
