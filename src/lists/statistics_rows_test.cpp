// The rows of the case and year statistics: which interview decides them,
// what counts, what is missing, and the hints and client-list cells.
#include <gtest/gtest.h>

#include <algorithm>

#include "lists/statistics_rows.h"
#include "lists/statistics_test_fixture.h"

namespace statistics_rows_test {

using namespace statisticstest;

class StatisticsRows : public StatisticsTest {
protected:
    // Empties the case folder and the run's state for the next case of a table.
    void Fresh()
    {
        for (const auto& entry : fs::directory_iterator(Folder())) fs::remove_all(entry.path());
        ClearCaseTable();
        ClearClientListTable();
    }
    // Sum of the counts of rows from..to.
    static std::int32_t Sum(int from, int to)
    {
        std::int32_t sum = 0;
        for (int r = from; r <= to; ++r) sum += CaseStatisticsCounts[r];
        return sum;
    }
    static std::string Cell(int column, const std::string& key)
    {
        return ClientListTable[column][CaseRowOfKey(key)];
    }
};

TEST_F(StatisticsRows, TheLastInterviewsSettingDecidesBetweenStationaryAndAmbulantRows)
{
    WriteFiles({Interview("0011m0ebp.ani", "10.01.2025"),
                Interview("0011m1ehs.ani", "10.01.2026", {{FS, 3, "2"}, {KH, 9, "3", "3"}}),
                Interview("0022w0ebp.ani", "10.02.2026", {{FS, 3, "3"}, {KE, 4, "1", "2"}}),
                Interview("0033m0ehs.ani", "10.02.2026", {{FS, 3, "4"}})});
    Run(true);

    // Stationary: 31, its place (Klinik Nord is place 2), 47 (FS03 "2"), 49 (KH09 above 1).
    EXPECT_EQ(Row(31).first, 2);
    EXPECT_EQ(Row(33).first, 2);
    EXPECT_EQ(Row(47).first, 1);
    EXPECT_EQ(Row(49).first, 1);
    EXPECT_EQ(Sum(31, 49), 6);
    // Ambulant: 51, its place (Praxis Mitte is place 1), 71 (FS03 "3"), 69 (KE04 2 by the therapist).
    EXPECT_EQ(Row(51).first, 1);
    EXPECT_EQ(Row(52).first, 1);
    EXPECT_EQ(Row(71).first, 1);
    EXPECT_EQ(Row(69).first, 1);
    EXPECT_EQ(Sum(50, 73), 4);

    EXPECT_EQ(Cell(10, "0011m"), "Klinik Nord");
    EXPECT_EQ(Cell(11, "0011m"), "intramural");
    EXPECT_EQ(Cell(11, "0022w"), "ambulant");
    EXPECT_EQ(Cell(12, "0022w"), "Praxis Mitte");
    EXPECT_EQ(Cell(13, "0022w"), "Führungsaufsicht");
    EXPECT_EQ(Cell(12, "0011m"), "");
}

TEST_F(StatisticsRows, ATerminationOutsideTheReferenceYearCountsOnlyForAllAndActiveCases)
{
    const auto first = Interview("0033m0ebp.ani", "10.01.2024");
    liststest::TFile active = first;
    active.Active = true;
    WriteFiles({active, Interview("0033m1zbp.ani", "10.06.2025", {{T, 8, "2"}}),
                Interview("0033m2nbp.ani", "10.02.2026"), Interview("0044w0ebp.ani", "10.01.2024"),
                Interview("0044w1zbp.ani", "10.06.2026", {{T, 8, "5"}})});
    Run(true, true, true, 2026);
    EXPECT_EQ(CaseStatisticsResults[1][9], "1");
    EXPECT_EQ(CaseStatisticsResults[1][10], "1");
    EXPECT_EQ(CaseStatisticsResults[2][9], "1");
    EXPECT_EQ(CaseStatisticsResults[2][10], "0");
    EXPECT_EQ(CaseStatisticsResults[3][9], "0");   // 0033m ended in 2025
    EXPECT_EQ(CaseStatisticsResults[3][10], "1");
    EXPECT_EQ(CaseStatisticsResults[3][11], "1 (?)");   // its follow-up of 2026, without N01..N05
}

TEST_F(StatisticsRows, SexDCountsInNeitherTheMenNorTheWomen)
{
    WriteFiles({Interview("0041m0ebp.ani", "10.01.2026"), Interview("0042w0ebp.ani", "10.01.2026"),
                Interview("0043d0ebp.ani", "10.01.2026")});
    Run(true);
    EXPECT_EQ(Row(13), std::make_pair(1, 0));
    EXPECT_EQ(Row(14), std::make_pair(1, 0));
    EXPECT_EQ(Row(3).first, 3);   // all three came this year
}

TEST_F(StatisticsRows, AClientsOwnAnswerCountsAndTheMissingFactCheckIsRecorded)
{
    struct Case {
        const char* Name;
        TAnswer Answer;
        int Row;
        std::int32_t Count, Missing;
        const char* Hint;   // the row's check hint
        bool Hinted;
    };
    const char* kKH09 = "$Fehlercheck zu KH09 fehlt in Befragung ";
    const char* kKE04 = "$Fehlercheck zu KE04 fehlt in Befragung ";
    const char* kKH04 = "$Fehlercheck zu KH04 fehlt in Befragung ";
    const Case cases[] = {
        {"0051m1ehs.ani", {KH, 9, "3"}, 49, 1, 1, kKH09, true},
        {"0051m1ehs.ani", {KH, 9, "3", "1"}, 49, 0, 0, kKH09, false},
        {"0051m1nhs.ani", {KH, 9, "3"}, 49, 1, 0, kKH09, false},   // follow-up: no fact check expected
        {"0051m1ebp.ani", {KE, 4, "1"}, 68, 1, 1, kKE04, true},
        {"0051m1ebp.ani", {KE, 4, "0", "1"}, 68, 1, 0, kKE04, false},
        {"0051m1ehs.ani", {KH, 4, "3"}, 47, 1, 1, kKH04, true},
        {"0051m1ehs.ani", {KH, 4, "3", "2"}, 47, 0, 0, kKH04, false},
    };
    for (const Case& c : cases) {
        Fresh();
        WriteFiles({Interview("0051m0ebp.ani", "10.01.2025"), Interview(c.Name, "10.01.2026", {c.Answer})});
        Run(true);
        EXPECT_EQ(Row(c.Row), std::make_pair(c.Count, c.Missing)) << c.Name << " row " << c.Row;
        const auto hints = ErrorsOf(std::string("0051m") + c.Hint);
        const std::vector<std::string> expected = {std::string("0051m") + c.Hint + c.Name + "$$ "};
        EXPECT_EQ(hints, c.Hinted ? expected : std::vector<std::string>{}) << c.Name << " row " << c.Row;
    }
}

TEST_F(StatisticsRows, AReleaseInThePeriodCountsWithTheYearOfTheCheckedSupplement)
{
    WriteFiles({Interview("0061m0ebp.ani", "10.01.2024"),
                Interview("0061m1ebp.ani", "10.01.2026",
                          {{KH, 1, "1", "1"}, {KE, 1, "", "", {{3, "2019"}}, {{1, "1"}, {2, "5"}, {3, "2025"}}}}),
                Interview("0062w0ebp.ani", "10.01.2024"),
                Interview("0062w1ebp.ani", "10.01.2026", {{KH, 1, "1", "1"}, {KE, 1, "", "", {{3, "2023"}}}})});
    Run(true);
    // 0062w has no checked release, and its own 2023 lies before its first
    // interview: not counted, and the fact check is missing.
    EXPECT_EQ(Row(50), std::make_pair(1, 1));
    EXPECT_EQ(ErrorsOf("0062w$Fehlercheck zu KE01"),
              std::vector<std::string>{"0062w$Fehlercheck zu KE01 fehlt in Befragung 0062w1ebp.ani$$ "});
    EXPECT_EQ(Cell(11, "0061m"), "Übergangsbegleitung im Jahr 2025");
    EXPECT_EQ(Cell(11, "0062w"), "ambulant");
}

TEST_F(StatisticsRows, OffenceGroupsComeFromTheHeaderLetterElseFromKA02)
{
    WriteFiles({Interview("0071m0ebp.ani", "10.01.2026", {}, {}, "s"),
                Interview("0072m0ebp.ani", "10.01.2026", {{KA, 2, "47"}}, {}, "")});
    Run(true);
    EXPECT_EQ(Row(16), std::make_pair(2, 1));   // KA02 class 5 is a sexual offence; not checked
    EXPECT_EQ(Cell(7, "0071m"), DelictGroupNames[2]);
    EXPECT_EQ(Cell(7, "0072m"), DelictGroupNames[2]);
    EXPECT_EQ(ErrorsOf("0072m$Fehlercheck zu KA02"),
              std::vector<std::string>{"0072m$Fehlercheck zu KA02 fehlt in der Erstbefragung 0072m0ebp.ani$$ "});

    UseOptions(false);
    Run(true);
    EXPECT_EQ(Row(16).first, 0);
    EXPECT_EQ(Cell(7, "0071m"), "");
    EXPECT_TRUE(ErrorsOf("0072m$Fehlercheck zu KA02").empty());
}

TEST_F(StatisticsRows, RelapsesCountFromTheFirstInterviewAfterAdmissionOn)
{
    WriteFiles({Interview("0081m0ebp.ani", "10.01.2025", {{KA, 1, "2"}, {VF, 16, "2"}}),
                Interview("0081m1ebp.ani", "10.01.2026", {{KA, 1, "2"}, {VF, 16, "3"}}),
                Interview("0082m0ebp.ani", "10.01.2025", {{KA, 1, "2"}, {VF, 16, "2"}})});
    Run(true);
    EXPECT_EQ(Row(75).first, 1);   // 0081m, interview 1
    EXPECT_EQ(Row(74).first, 0);   // 0082m has only its first interview
    EXPECT_EQ(ErrorsOf("0081m$Fehlercheck zu KA01"),
              std::vector<std::string>{
                  "0081m$Fehlercheck zu KA01 zur eventuellen Rückfälligkeit fehlt in 0081m1ebp.ani$$ "});
    EXPECT_TRUE(ErrorsOf("0082m$Fehlercheck zu KA01").empty());
}

// In the general edition VF16's options 2 to 4 name a danger, a crisis
// intervention and a placement: no relapse.  The charge of KA02 still counts.
TEST_F(StatisticsRows, TheGeneralEditionCountsNoRelapseFromVF16)
{
    WriteFiles({Interview("0081m0ebp.ani", "10.01.2025", {{KA, 1, "2"}}),
                Interview("0081m1ebp.ani", "10.01.2026", {{KA, 1, "2"}, {VF, 16, "3"}}),
                Interview("0083m0ebp.ani", "10.01.2025", {{KA, 1, "2"}}),
                Interview("0083m1ebp.ani", "10.01.2026", {{KA, 1, "2"}, {VF, 16, "2"}}),
                Interview("0084m0ebp.ani", "10.01.2025", {{KA, 1, "2"}}),
                Interview("0084m1ebp.ani", "10.01.2026", {{KA, 1, "2"}, {KA, 2, "4"}, {VF, 16, "0"}})});
    Run(true);
    EXPECT_EQ(Row(74).first, 1);   // 0083m
    EXPECT_EQ(Row(75).first, 2);   // 0081m, and 0084m by its violent charge
    UseOptions(false);
    Run(true);
    EXPECT_EQ(Row(74).first, 0);
    EXPECT_EQ(Row(75).first, 1);   // 0084m
}

TEST_F(StatisticsRows, MissingAnswersOfTheCaseSheetAreDataHintsAndMarkTheirRowsUncertain)
{
    WriteFiles({Interview("0091m0ebp.ani", "10.01.2026", {{FS, 7, "12"}, {FS, 10, "3"}})});
    Run(true);
    EXPECT_EQ(Row(4), std::make_pair(1, 0));
    EXPECT_EQ(Row(26), std::make_pair(1, 0));
    EXPECT_EQ(Row(20), std::make_pair(1, 0));
    EXPECT_EQ(Row(6), std::make_pair(0, 1));
    EXPECT_EQ(CaseStatisticsResults[1][7], "0 (?)");   // rows 7 and 8 share row 6's missing count
    EXPECT_EQ(CaseStatisticsResults[1][20], "1");
    EXPECT_EQ(Cell(9, "0091m"), "rot");
    EXPECT_EQ(ErrorsOf("0091m$FS06"), std::vector<std::string>{"0091m$FS06 fehlt in Befragung 0091m0ebp.ani$$ "});
    EXPECT_GE(MissingDataCount, 4);   // FS01, FS02, FS06, FS08 and no protocols
}

// Each shown option of the earlier and the present helpers counts in the
// row its meaning names: colleagues of the own service as internal, a
// general practitioner or psychiatrist as medical help, a guardian as
// external help.
TEST_F(StatisticsRows, EachShownHelperCountsInTheRowOfItsMeaning)
{
    const struct {
        int item;
        const char* shown;
        int row;
    } cases[] = {
        {7, "Kollegen der eigenen Einrichtung", 4},
        {7, "Hausarzt, Psychiater oder Psychotherapeut", 26},
        {7, "Klinik", 26},
        {8, "Kollegen der eigenen Einrichtung", 27},
        {8, "Psychotherapeut oder Beratungsstelle", 28},
        {8, "Betreuer", 28},
        {8, "Hausarzt oder Psychiater", 29},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        Fresh();
        int digit = -1;
        for (int k = 0; k <= 9; ++k)
            if (OptionTexts[FS][c.item][k] == c.shown) digit = k;
        ASSERT_GE(digit, 0);
        WriteFiles({Interview("0095m0ebp.ani", "10.01.2026", {{FS, c.item, " " + std::to_string(digit)}})});
        Run(true);
        const std::vector<int> rows = c.item == 7 ? std::vector<int>{4, 26} : std::vector<int>{27, 28, 29};
        for (int row : rows) EXPECT_EQ(Row(row).first, row == c.row ? 1 : 0) << row;
    }
}

} // namespace statistics_rows_test
