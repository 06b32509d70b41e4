// Two indices of one appointment-protocol entry on the scale 0 to 200 (100
// balanced, above 100 favourable, below unfavourable); 56789 when the entry
// gives nothing to count or its number lies outside 1 to 1000.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "casedata/model/types.h"

// The impression index of entry e of the open case's protocols: over the 22
// impression and pattern pairs, a cell "1" counts once for the favourable
// side, "-1" once for the unfavourable side and "0" once for each; the
// unfavourable pole of pair 6 (contact to potential victims) weighs 21.
// Only whole cells count ("1 " or "-10" count nothing).
double ImpressionIndex(std::int32_t e);
// The same for entry e of the protocols of the case file scanned last.
double ImpressionIndexOfCase(std::int32_t e);
// The same on any protocol table.
double ImpressionIndexOf(const TAppointmentProtocolTable& table, std::int32_t e);
// The same count on the 22 pair codes themselves (element p - 1 holds the
// code of pair p), as a form derives them from its ticked boxes.
double ImpressionIndexOfPairs(const std::array<std::string_view, 22>& codes);

// The life-event balance of entry e of the open case's protocols: the share
// of ticked favourable events among the favourable kinds against the share of
// ticked critical events among the critical kinds, by `RelapseHintCodes`.
// The other life event (15) counts as favourable when column 28 is "1"; the
// call sets `RelapseHintCodes` [15] to that valence and leaves it so.
double LifeEventBalanceIndex(std::int32_t e);
// Sets `RelapseHintCodes` [15], the valence of the other life event, so that
// the next catalogue initialisation puts it back to 0.
void SetOtherLifeEventValence(Byte valence);

// The storage column of impression pair p (1..22): 18..24, then 29..43.
constexpr int ImpressionPairColumn(int p) { return p <= 7 ? 17 + p : 21 + p; }

// Protocol columns read by the figures.
inline constexpr int ProtocolDateColumn = 1;
inline constexpr int ProtocolParticipationColumn = 6;
inline constexpr int ProtocolLifeEventColumn = 25;
inline constexpr int ProtocolContactTypeColumn = 26;
inline constexpr int ProtocolOtherEventTextColumn = 27;
inline constexpr int ProtocolOtherEventValenceColumn = 28;
inline constexpr std::int32_t ProtocolCapacity = 1000;

// --- an entry as its state shows it ----------------------------------------------------------
//
// Every reader that shows, prints or counts the impressions, the impression
// index with its hint, or the other life event of an entry reads the entry
// through these: the form and its export, the case statistics' appointment
// list, the acute-mode figures of the evaluation and of the case summary.
// Cells its state hides (written by an earlier release or a tool, or a tick
// left on a panel that slid out) count as empty.

// The 44 cells of one entry, by column.
using TProtocolEntryCells = std::array<std::string, 44>;

// Whether an entry of this participation (column 6) and kind of contact
// (column 26) shows the acute-mode panel's impressions: only when the index
// client took part ("1") in person or by telephone or video ("2", "3").
// The form's width, the acute-mode finding and what is stored and exported
// all follow it.
bool ProtocolImpressionsShown(const std::string& participation, const std::string& contactKind);

// Entry e (1..1000) of the table with every part that the entry's own state
// does not show on the form emptied: the 22 impression pairs (above) and the
// other life event's text and valence unless that event is ticked.  This is
// what is stored from the form and what is exported: a tick on a panel the
// state has slid out stays on the form while the entry is edited, and never
// reaches the entry.
TProtocolEntryCells ProtocolEntryAsShown(const TAppointmentProtocolTable& table, std::int32_t e);
// The impression index of entry e as it shows: 56789 for an entry whose
// state does not show the impressions, whatever its cells hold.
double ShownImpressionIndex(const TAppointmentProtocolTable& table, std::int32_t e);
