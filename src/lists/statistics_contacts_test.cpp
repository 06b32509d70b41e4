// Contacts of the appointment protocols in the statistics: the count of one
// entry, the appointment types, the control sums and the contact shares.
#include <gtest/gtest.h>

#include "lists/statistics_contacts.h"
#include "lists/statistics_test_fixture.h"

namespace statistics_contacts_test {

using namespace statisticstest;

TEST(ContactCountOfEntry, GroupsCountTheirProfessionalsAndSingleAppointmentsTheirPairs)
{
    struct Case {
        const char *Method, *Clients, *Participation, *Professionals;
        std::int32_t Contacts;
    };
    // Worked rows: "i" with 2 clients and 2 professionals gives 2 x 2 + 2 - 1 = 5, "f" with 2 and
    // 1 gives 2 x 1 + 1 - 1 = 2. "e" with no professional would come to 1 x 0 + 0 - 1 = -1 and is
    // raised to 0. The "E" row pins that the letter's case does not matter, the "x" row that an
    // unknown method counts nothing.
    const Case cases[] = {
        {"g", "6", "1", "2", 2},  {"e", "1", "1", "1", 1},  {"f", "2", "1", "1", 2},
        {"i", "2", "1", "2", 5},  {"E", "1", "1", "1", 1},  {"g", "6", "0", "2", 0},
        {"g", "6", "", "2", 2},   // an empty participation counts as attended
        {"t", "1", "1", "", 0},   {"a", "1", "-1", "3", 0}, {"x", "1", "1", "1", 0},
        {"e", "1", "1", "0", 0},  // no professional: no contact, never below 0
        {"f", "", "1", "1", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContactCountOfEntry(c.Method, c.Clients, c.Participation, "01", c.Professionals), c.Contacts)
            << c.Method << " " << c.Clients << "/" << c.Participation << "/" << c.Professionals;
}

class StatisticsContacts : public StatisticsTest {
protected:
    static liststest::TFile WithTalks(liststest::TFile file, const std::string& talks)
    {
        // The old Fill is copied before it is replaced, so the new one can still run it. It runs
        // first, so the talks text set afterwards wins over whatever the interview filled in.
        auto inner = file.Fill;
        file.Fill = [inner, talks](Befragung& r) {
            inner(r);
            r.PreliminaryTalksText = talks;
        };
        return file;
    }
    // The hints about the protocols of the cases.
    static std::vector<std::string> ProtocolHints()
    {
        std::vector<std::string> lines;
        for (const std::string& line : Errors())
            if (line.find("$Prüfsumme") != std::string::npos || line.find("$keine Termin") != std::string::npos)
                lines.push_back(line);
        return lines;
    }
};

TEST_F(StatisticsContacts, EveryEntryOfThePeriodCountsInItsAppointmentTypes)
{
    // The all-cases column adds up as 3 talks, 1 contact for each plain single session, 2 for the
    // group and 1 x 2 + 2 - 1 = 3 for the conference. Row 83 is 3 + 4 + 2 = 9, row 84 holds the
    // conference's 3, and row 76 is 9 + 3 = 12. The session with participation -1 still counts 1,
    // because attendance matters for groups and not for single appointments.
    WriteFiles({WithTalks(Interview("0011m0ebp.ani", "05.01.2026", {},
                                    {Session("10.01.2026"), Session("11.01.2026", {{4, "g"}, {5, "6"}, {8, "2"}}),
                                     Session("12.01.2026", {{2, "h"}, {3, "Klinik Nord"}, {4, "i"}, {8, "2"}}),
                                     Session("13.01.2026", {{6, "-1"}}), Session("14.01.2026", {{2, "a"}}),
                                     Session("15.01.2025")}),
                          "3")});
    Run(true, false, true, 2026);
    const auto& all = CaseStatisticsResults[1];
    const auto& year = CaseStatisticsResults[3];
    // Types 1 and 2, 17 and 22 take the three preliminary talks at the first entry.
    const std::pair<int, const char*> expected[] = {
        {82, "3"},  {83, "9"}, {84, "3"},  {98, "7"},  {99, "2"}, {103, "12"}, {108, "1"},
        {110, "3"}, {115, "1"}, {30, "1"}, {76, "12"}, {78, "100%"}, {77, "0%"},
    };
    for (const auto& [row, text] : expected) EXPECT_EQ(all[row], text) << "row " << row;
    // The year column leaves out the entry of 2025.
    EXPECT_EQ(year[83], "8");
    // One less than the 12 of all cases, for the single contact of 2025.
    EXPECT_EQ(year[76], "11");
    // Four title lines, then per column run three head lines and its entries: six for all cases,
    // five for 2026.
    EXPECT_EQ(Appointments().size(), 4u + 3u + 6u + 3u + 5u);
}

TEST_F(StatisticsContacts, ControlSumHintsRepeatForEveryLaterCaseWithEntries)
{
    // The sums run on over the cases, so the place that is not counted in 0021 leaves the place
    // sum one behind for 0022 as well. The offence sum falls behind from 0022 on. 0023 has no
    // entries, so it gets the missing-protocol hint and no sum check.
    WriteFiles({Interview("0021m0ebp.ani", "05.01.2026", {}, {Session("10.01.2026", {{3, "Zuhause"}})}),
                Interview("0022m0ebp.ani", "05.01.2026", {}, {Session("10.01.2026")}, ""),
                Interview("0023m0ebp.ani", "05.01.2026")});
    Run(true);
    EXPECT_EQ(ProtocolHints(), (std::vector<std::string>{
                                   "0021m$Prüfsumme Kontakte (Orte) < Prüfsumme Kontakte (Methoden)$$ ",
                                   "0022m$Prüfsumme Kontakte (Orte) < Prüfsumme Kontakte (Methoden)$$ ",
                                   "0022m$Prüfsumme Kontakte (Deliktgruppe) < Prüfsumme Kontakte (Methoden) $$ ",
                                   "0023m$keine Terminprotokolle eingetragen$$ ",
                               }));
    EXPECT_EQ(CaseStatisticsResults[1][76], "2");

    // Without the criminality option the offence groups take no part.
    UseOptions(false);
    // Starting a run replaces the error protocol, so the hints compared below come from this
    // second run alone.
    Run(true);
    EXPECT_EQ(ProtocolHints(), (std::vector<std::string>{
                                   "0021m$Prüfsumme Kontakte (Orte) < Prüfsumme Kontakte (Methoden)$$ ",
                                   "0022m$Prüfsumme Kontakte (Orte) < Prüfsumme Kontakte (Methoden)$$ ",
                                   "0023m$keine Terminprotokolle eingetragen$$ ",
                               }));
}

TEST_F(StatisticsContacts, SharesAreNotCountedWhenNoContactLiesInThePeriod)
{
    // Cell 26 holds the contact type. With none given, rows 77..81 sum to 0 and show as "k.A.",
    // while the appointment still counts in row 83.
    WriteFiles({Interview("0031m0ebp.ani", "05.01.2026", {}, {Session("10.01.2026", {{26, ""}})})});
    Run(true);
    for (int row = 77; row <= 81; ++row) EXPECT_EQ(CaseStatisticsResults[1][row], "k.A.") << row;
    EXPECT_EQ(CaseStatisticsResults[1][83], "1");
}

} // namespace statistics_contacts_test
