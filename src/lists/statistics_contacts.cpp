/*
 * Turns protocol entries into numbers of contacts and spreads them over AppointmentTypeCounts by
 * place, method, delict, therapy form and setting. CountAppointmentTypes handles one entry,
 * CheckContactSums compares the resulting sums after the entries of a case, and
 * TurnContactCountsIntoShares closes the column. The tables are shared and grow from case to case,
 * so the caller has to clear them before a column starts.
 */
#include "lists/statistics_contacts.h"

#include <algorithm>
#include <cmath>

#include "casedata/model/case_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/options_data.h"
#include "lists/statistics_documents.h"
#include "lists/statistics_state.h"

namespace {

std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool IsNumber(std::int32_t v) { return !IsMissing(v); }

std::int32_t Sum(std::int32_t from, std::int32_t to)
{
    std::int32_t sum = 0;
    for (std::int32_t j = from; j <= to; ++j) sum += AppointmentTypeCounts[j];
    return sum;
}

// An empty place matches nothing; otherwise an unused slot in Places would collect the entries
// without a place.
bool SamePlace(const std::string& text, const std::string& place)
{
    return !place.empty() && (text == place || text == "(Region) " + place);
}

// Protocol columns the types read.
constexpr int kSetting = 2, kPlace = 3, kMethod = 4, kClients = 5, kParticipation = 6, kProfessionals = 8,
              kFunctions = 9;

} // namespace

// For g, a and t the contacts are the professionals, provided someone took part. For e, f and i
// they are clients x professionals + professionals - 1: 2 clients and 3 professionals give 6 + 2 =
// 8. Other methods and missing numbers give 0.
std::int32_t ContactCountOfEntry(const std::string& method, const std::string& clients,
                                 const std::string& participation, const std::string& functions,
                                 const std::string& professionals)
{
    (void)functions;
    const std::string m = Lower(method);
    const std::int32_t c = ParseIntOrMissing(clients);
    const std::int32_t p = ParseIntOrMissing(participation);
    const std::int32_t n = ParseIntOrMissing(professionals);
    if ((m == "g" || m == "a" || m == "t") && p > 0 && IsNumber(n)) return n;
    // With 0 professionals the formula gives -1, which must not lower the counts.
    if ((m == "e" || m == "f" || m == "i") && IsNumber(c) && IsNumber(n)) return std::max(0, c * n + n - 1);
    return 0;
}

bool CountAppointmentTypes(std::int32_t e, const TCaseAppointments& c)
{
    const auto cell = [e](int column) -> const std::string& { return ScannedAppointmentProtocols[column][e]; };
    const std::int32_t contacts = ContactCountOfEntry(cell(kMethod), cell(kClients), cell(kParticipation),
                                                      cell(kFunctions), cell(kProfessionals));
    // The preliminary talks join the first entry's types once.
    const std::int32_t talks = e == 1 ? c.Talks : 0;
    auto& counts = AppointmentTypeCounts;

    // Place p has slot 1 + p, so the places fill 2 to 16. Contacts follow the place of the entry,
    // talks the place of the case.
    for (int p = 1; p <= 15; ++p) {
        if (SamePlace(cell(kPlace), Places[p])) counts[1 + p] += contacts;
        if (SamePlace(c.PlaceName, Places[p])) counts[1 + p] += talks;
    }
    // The position of the letter picks the slot: e is 17, g 18, a 19, f 20, t 21. Method i is
    // absent because its contacts go to 29 to 32 below.
    static constexpr const char* kMethods = "egaft";
    const std::string method = Lower(cell(kMethod));
    for (int j = 0; j < 5; ++j)
        if (method.size() == 1 && method[0] == kMethods[j]) counts[17 + j] += contacts;
    counts[17] += talks;
    // Same scheme from slot 22: g, s, o, n fill 22 to 25. The delict belongs to the case, so the
    // talks join the contacts here.
    static constexpr const char* kDelicts = "gson";
    const std::string delict = Lower(c.Delict);
    for (int j = 0; j < 4; ++j) {
        if (delict.size() != 1 || delict[0] != kDelicts[j]) continue;
        counts[22 + j] += contacts + talks;
    }
    if (c.TherapyForm == "k") counts[26] += contacts + talks;

    const std::string setting = Lower(cell(kSetting));
    if (setting == "a") counts[27] += contacts;
    // LastSetting may have to read a file, so it is asked last and only for setting b.
    if (setting == "b" && c.LastSetting && c.LastSetting() == "h") counts[28] += contacts;

    const std::int32_t participation = ParseIntOrMissing(cell(kParticipation));
    const bool conference = method == "i";
    if (conference) {
        ++CaseStatisticsCounts[30];
        const bool counted = IsNumber(ParseIntOrMissing(cell(kClients))) &&
                             IsNumber(ParseIntOrMissing(cell(kProfessionals)));
        const bool professionals = IsNumber(ParseIntOrMissing(cell(kProfessionals)));
        // Setting h uses slots 29 and 30, a and b use 31 and 32, others none. Setting a with
        // participation 0 therefore adds to 32.
        const int base = setting == "h" ? 29 : setting == "a" || setting == "b" ? 31 : 0;
        if (base != 0) {
            if (participation >= 1 && counted) counts[base] += contacts;
            if (participation < 1 && professionals) counts[base + 1] += contacts;
        }
    }
    // Adds one per entry, not its contacts.
    if (participation == -1) {
        if (setting == "h") counts[33] += 1;
        else counts[34] += 1;
    }
    return conference;
}

void CheckContactSums(const TCaseAppointments& c, bool lastEntryWasConference)
{
    const std::int32_t places = Sum(2, 16);
    const std::int32_t methods = Sum(17, 21) + (c.TherapyForm == "k" ? AppointmentTypeCounts[26] : 0) +
                                 (lastEntryWasConference ? Sum(29, 32) : 0);
    const std::int32_t groups = Sum(22, 25);
    const bool groupsTakePart = CriminalityOptionFlag;
    const auto hint = [&c](const char* text) { AppendErrorProtocol(c.Key + text + "$$ "); };
    // Raised to the larger sum as the checks go on. Places 5, methods 7 and groups 9 end at 9 with
    // two hints; places 8, methods 6 and groups 8 stay at 8 with none.
    std::int32_t total = places;
    if (places < methods) {
        total = methods;
        hint("$Prüfsumme Kontakte (Orte) < Prüfsumme Kontakte (Methoden)");
        if (groupsTakePart) {
            if (methods < groups) {
                total = groups;
                hint("$Prüfsumme Kontakte (Methoden) < Prüfsumme Kontakte (Deliktgruppen)");
            }
            if (groups < methods) hint("$Prüfsumme Kontakte (Deliktgruppe) < Prüfsumme Kontakte (Methoden) ");
        }
    } else if (groupsTakePart) {
        if (places < groups) {
            total = groups;
            hint("$Prüfsumme Kontakte (Orte) < Prüfsumme Kontakte (Deliktgruppen)");
        } else if (groups < places) {
            hint("$Prüfsumme Kontakte (Deliktgruppe) < Prüfsumme Kontakte (Orte)");
        }
    }
    // Set, not added: the sums already cover the earlier cases, so the last case checked leaves
    // the total of the column.
    CaseStatisticsCounts[76] = total;
}

// Replaces the counts by percentages in place, so it may run only once per column.
void TurnContactCountsIntoShares()
{
    // Summed before any row is overwritten. Each row is rounded on its own, so counts of 1, 1 and
    // 1 give 33 each and 99 together. A sum of 0 makes all five rows missing and avoids the
    // division.
    std::int32_t sum = 0;
    for (std::int32_t r = 77; r <= 81; ++r) sum += CaseStatisticsCounts[r];
    for (std::int32_t r = 77; r <= 81; ++r)
        CaseStatisticsCounts[r] =
            sum < 1 ? MissingValue
                    : static_cast<std::int32_t>(std::nearbyint(CaseStatisticsCounts[r] * 100.0 / sum));
}
