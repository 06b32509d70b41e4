// The contacts of the appointment protocols in the case and year
// statistics: the contact count of one entry, the appointment types 1..35
// (rows 82..116) and row 30 per entry of the period, the three control sums
// (row 76) after each case, and the shares of the contact types (rows
// 77..81).  The entries are those of ScannedAppointmentProtocols, read from
// the case's first interview.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Contacts of one entry: the professional count for a group ("g", "a", "t")
// the client attended; clients x professionals + professionals - 1 for a
// single, family or case-conference appointment ("e", "f", "i"), never below
// 0; 0 otherwise.  Counts are whole numbers or they count nothing; an empty
// participation counts as attended.  The functions are not used.
std::int32_t ContactCountOfEntry(const std::string& method, const std::string& clients,
                                 const std::string& participation, const std::string& functions,
                                 const std::string& professionals);

// What the appointment types of one case read besides its entries: the
// first interview's header values, the case's preliminary talks of the
// reference year (0 otherwise) and the setting of its last interview (asked
// only when an entry needs it).
struct TCaseAppointments {
    std::string Key;
    std::string Delict;
    std::string TherapyForm;
    std::string PlaceName;
    std::int32_t Talks = 0;
    std::function<std::string()> LastSetting;
};

// Adds entry e to AppointmentTypeCounts and to row 30; true when it is a
// case conference.
bool CountAppointmentTypes(std::int32_t e, const TCaseAppointments& c);
// After the entries of a case that had one in the period: the three control
// sums over the counters so far, their hints, row 76.  With the criminality
// option off the offence groups take no part.
void CheckContactSums(const TCaseAppointments& c, bool lastEntryWasConference);
// Rows 77..81 as percent shares of their sum (halves to even); 56789 each
// when the sum is below 1.
void TurnContactCountsIntoShares();
