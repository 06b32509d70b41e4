/*
 * Checks the date sort of the protocol table and the save built on it. The sort tests build rows
 * numbered from 1, load them into the global table, set the shown entry and then sort, because the
 * sort reads that global and does nothing when it stands at or past the last entry. One test
 * compares random tables with a plain pairwise sort, two use fixed dates, and the last goes
 * through the case files on disk with scripted answers.
 */
#include "documentation/protocol_save.h"

#include <array>
#include <random>
#include <vector>

#include "casedata/model/helpers.h"
#include "documentation/protocol_test_fixture.h"

namespace {

using TEntryRow = std::array<std::string, 44>;

// The sort as the therapist's program has always done it: whole entries
// moved through the exchange slot 0, one comparison after the other.
void ReferenceSort(std::vector<TEntryRow>& t, int count)
{
    for (int i = 2; i <= count; ++i) {
        for (int j = 1; j <= i - 1; ++j) {
            if (t[static_cast<std::size_t>(i)][1].empty() || t[static_cast<std::size_t>(j)][1].empty()) continue;
            // A negative difference means entry i lies before entry j. Zero moves nothing, which
            // keeps equal dates in their stored order.
            if (DaysBetweenDateTexts(t[static_cast<std::size_t>(i)][1], t[static_cast<std::size_t>(j)][1]) >= 0)
                continue;
            // With the 5th, 7th and 6th of one month, i = 3 and j = 2: slot 0 takes the 6th, the
            // 7th shifts to place 3 and the 6th lands at place 2. Without the copy in slot 0 the
            // shift would overwrite entry i.
            t[0] = t[static_cast<std::size_t>(i)];
            for (int k = i; k > j; --k) t[static_cast<std::size_t>(k)] = t[static_cast<std::size_t>(k - 1)];
            t[static_cast<std::size_t>(j)] = t[0];
        }
    }
}

// Entries count from 1 in the table and in the row vectors alike, so a vector needs count + 1
// elements.
class ProtocolSortTest : public protocoltest::ProtocolTest {
protected:
    // Table entries above count keep what they held before. The shown entry is not set here; the
    // caller chooses it before sorting.
    static void Load(const std::vector<TEntryRow>& rows, int count)
    {
        for (int e = 1; e <= count; ++e)
            for (int c = 0; c < 44; ++c) AppointmentProtocols[c][e] = rows[static_cast<std::size_t>(e)][static_cast<std::size_t>(c)];
        AppointmentProtocolCount = count;
    }
    static std::vector<std::string> Column(int c, int count)
    {
        std::vector<std::string> cells;
        for (int e = 1; e <= count; ++e) cells.push_back(AppointmentProtocols[c][e]);
        return cells;
    }
};

TEST_F(ProtocolSortTest, GivesTheResultOfTheOneByOneSortForAnyMixOfDates)
{
    // The fixed seed gives the same tables on each run, so a failing round can be repeated.
    std::mt19937 random(7);
    const std::vector<std::string> odd = {"", "", "abc", "31.02.2024", "1.1.2021", "05.05.2024"};
    for (int round = 0; round < 60; ++round) {
        // Gives 2 to 81 entries. At least two are needed, since the shown entry is drawn modulo
        // count - 1.
        const int count = 2 + static_cast<int>(random() % 80);
        std::vector<TEntryRow> rows(static_cast<std::size_t>(count) + 1);
        for (int e = 1; e <= count; ++e) {
            TEntryRow& row = rows[static_cast<std::size_t>(e)];
            // The sort leaves column 0 alone, so the old place serves as the entry's identity
            // afterwards.
            row[0] = std::to_string(e);
            const unsigned kind = random() % 10;
            // Days stop at 28 so that the date exists in whichever month is drawn.
            if (kind < 6) row[1] = DateText(1 + static_cast<int>(random() % 28), 1 + static_cast<int>(random() % 12),
                                            2020 + static_cast<int>(random() % 3));
            else row[1] = odd[random() % odd.size()];
            row[11] = "Thema " + std::to_string(e);
            row[43] = std::to_string(random() % 3);
        }
        // The first round runs strictly backwards, from 2029 down to 2030 - count, so each entry
        // after the first must move to the front.
        if (round == 0)
            for (int e = 1; e <= count; ++e) rows[static_cast<std::size_t>(e)][1] = DateText(1, 1, 2030 - e);
        Load(rows, count);
        // The shown entry, any stored one but the last, is followed to its
        // new place (column 0 still holds its old one).
        const int showing = 1 + static_cast<int>(random() % static_cast<unsigned>(count - 1));
        CurrentProtocolEntry = showing;
        SortProtocolEntries();
        ReferenceSort(rows, count);
        // These are the columns filled above; comparing them shows that whole entries moved, not
        // just their dates.
        for (int c : {0, 1, 11, 43}) {
            std::vector<std::string> expected;
            for (int e = 1; e <= count; ++e) expected.push_back(rows[static_cast<std::size_t>(e)][static_cast<std::size_t>(c)]);
            ASSERT_EQ(Column(c, count), expected) << "round " << round << ", column " << c;
        }
        ASSERT_EQ(AppointmentProtocols[0][CurrentProtocolEntry], std::to_string(showing)) << "round " << round;
    }
}

TEST_F(ProtocolSortTest, SortsNothingWhileTheLastOrTheNewEntryIsShown)
{
    std::vector<TEntryRow> rows(4);
    rows[1][1] = "03.01.2024";
    rows[2][1] = "02.01.2024";
    rows[3][1] = "01.01.2024";
    // The guard needs more than one entry and a shown entry below count: 3 of 3, 4 of 3 and 1 of 1
    // stop it, 2 of 3 lets it sort.
    for (const auto& [showing, count, sorted] : {std::tuple{3, 3, false}, std::tuple{4, 3, false}, std::tuple{1, 1, false},
                                               std::tuple{2, 3, true}}) {
        Load(rows, count);
        CurrentProtocolEntry = showing;
        SortProtocolEntries();
        EXPECT_EQ(AppointmentProtocols[1][1], sorted ? "01.01.2024" : "03.01.2024") << showing << " of " << count;
    }
}

// The dates come in the order of the calendar across a year's end, a
// month's end and leap days; dates already in that order stay where they
// are, and an entry without a date keeps its place among the others.
TEST_F(ProtocolSortTest, DatesStandInTheOrderOfTheCalendar)
{
    struct Case {
        std::vector<std::string> Stored;
        std::vector<std::string> Sorted;
    };
    // In the last case 31.12. first goes in front of 05.01., then 01.01. goes between them. The
    // blank entry is never moved itself, but both moves push it back, from place 2 to place 4.
    const Case cases[] = {
        {{"28.12.2015", "31.12.2015", "05.01.2016", "01.01.2016"},
         {"28.12.2015", "31.12.2015", "01.01.2016", "05.01.2016"}},
        {{"20.12.2015", "31.12.2015", "05.01.2016", "10.01.2016"},
         {"20.12.2015", "31.12.2015", "05.01.2016", "10.01.2016"}},
        {{"02.01.2024", "31.12.2023", "30.11.2023", "01.12.2023"},
         {"30.11.2023", "01.12.2023", "31.12.2023", "02.01.2024"}},
        {{"01.03.2020", "29.02.2020", "28.02.2020", "31.01.2020"},
         {"31.01.2020", "28.02.2020", "29.02.2020", "01.03.2020"}},
        {{"01.03.2021", "28.02.2021", "01.02.2021", "31.01.2021"},
         {"31.01.2021", "01.02.2021", "28.02.2021", "01.03.2021"}},
        {{"05.01.2016", "", "31.12.2015", "01.01.2016"}, {"31.12.2015", "01.01.2016", "05.01.2016", ""}},
    };
    for (const Case& c : cases) {
        const int count = static_cast<int>(c.Stored.size());
        std::vector<TEntryRow> rows(static_cast<std::size_t>(count) + 1);
        for (int e = 1; e <= count; ++e) rows[static_cast<std::size_t>(e)][1] = c.Stored[static_cast<std::size_t>(e - 1)];
        Load(rows, count);
        // Each case has four entries, so showing the first one lets the sort run.
        CurrentProtocolEntry = 1;
        SortProtocolEntries();
        EXPECT_EQ(Column(1, count), c.Sorted) << c.Stored.front();
    }
}

TEST_F(ProtocolSortTest, SaveWritesTheLaterInterviewAndTheFirstOne)
{
    WriteClient({CompleteEntry("02.01.2024"), CompleteEntry("01.01.2024")}, true);
    OpenInterview(kLater);
    std::filesystem::remove(folder / "Aktuell" / kLater);
    CurrentProtocolEntry = 1;
    // A file deleted since it was read is written again only when the user says so.
    ui.QueueYesNo(true);
    EXPECT_TRUE(SaveProtocols());
    EXPECT_EQ(ui.questions, std::vector<std::string>{std::string("ZELVARION|Die Datei \"") + kLater +
                                                     "\" wurde seit dem Öffnen von einem anderen Programm "
                                                     "gelöscht. Neu anlegen?"});
    EXPECT_TRUE(std::filesystem::exists(folder / "Aktuell" / kLater));
    EXPECT_TRUE(Interviews[0].Loaded);
    // The new entry shown stays the new one behind the stored entries.
    EXPECT_EQ(AppointmentProtocolCount, 2);
    // Entry 3 is not below the count of 2, so this save does not sort: 01.01.2024 is still entry 2
    // in the file although it is the earlier date.
    EXPECT_EQ(CurrentProtocolEntry, 3);
    EXPECT_NE(FirstFile().find("TERM1_2: 01.01.2024\r\n"), std::string::npos);
    EXPECT_TRUE(ui.messages.empty());

    // A write that fails is no success.
    std::filesystem::remove(folder / "Aktuell" / kFirst);
    // A directory under the file's name makes writing the first interview fail.
    std::filesystem::create_directory(folder / "Aktuell" / kFirst);
    EXPECT_FALSE(SaveProtocols());
    EXPECT_FALSE(ui.messages.empty());
}

} // namespace
