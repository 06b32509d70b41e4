// The task planner's rules through its model: the opening routines, the
// rows and figures of the risk-load list, the three lists over generated
// cases with their documents, and the opening of a case from the grid.
// Set ZV_UPDATE_GOLDEN=1 to write the golden files anew after a deliberate
// change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "casedata/model/evaluation_tables.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casegen/case_generator.h"
#include "lists/case_checks.h"
#include "lists/case_headers.h"
#include "lists/statistics_test_fixture.h"
#include "lists/task_planner.h"
#include "lists/task_planner_risk.h"
#include "scoring/scoring_engine.h"
#include "shell/form_links.h"
#include "zvtest/temp_start_folder.h"

namespace task_planner_test {

using namespace statisticstest;

// The case window's hooks as the planner calls them.
int preparedCaseWindows = 0;
// Only counts its calls, so that a test can tell whether opening a case got as far as the
// preparation hook: 1 after a click that opens one, 0 when the files cannot be read.
void PrepareCaseWindowStandIn() { ++preparedCaseWindows; }

// Puts two recording windows and a counting hook in the place of the real ones, so that a test
// sees a window being shown as a text in `calls` ("show" for the planner, "modal" for the case
// window). The planner's model, the mode flags and the hooks are global; the constructor and
// destructor therefore keep one test's state from reaching the next.
class TaskPlanner : public StatisticsTest {
protected:
    TaskPlanner()
    {
        ResetTerminplanerModel();
        Windows().Register(TWindowId::TaskPlanner, window);
        Windows().Register(TWindowId::CaseWindow, caseWindow);
        // Saved before the hook is replaced, as the destructor puts this copy back.
        savedCaseWindow = CaseWindowServices();
        CaseWindowServices().PrepareCaseWindow = &PrepareCaseWindowStandIn;
        preparedCaseWindows = 0;
    }
    ~TaskPlanner() override
    {
        CaseWindowServices() = savedCaseWindow;
        // The tests set these flags and mostly leave them set, also when an ASSERT ends them
        // early, so they are cleared here and not at the end of each test.
        PlannerTasksModeFlag = PlannerClientListModeFlag = PlannerRiskListModeFlag = false;
        ArchiveModeFlag = false;
        ResetTerminplanerModel();
    }

    static const TTaskPlannerModel& M() { return TerminplanerModel(); }
    static const TGridModel& Grid() { return TerminplanerModel().Grid; }
    // The cells of grid row r from left to right. They are copies, so they can be compared with
    // the grid after a sort has moved its rows.
    static std::vector<std::string> Row(int r)
    {
        std::vector<std::string> cells;
        for (int c = 0; c < Grid().ColCount(); ++c) cells.push_back(Grid().Cell(c, r));
        return cells;
    }
    // Compares a written document with its golden file as a whole. With ZV_UPDATE_GOLDEN set the
    // golden file is written first and then compared with the text it was made from, so such a run
    // says nothing about a change; the difference has to be read in the golden file itself.
    static void ExpectGolden(const fs::path& file, const std::string& goldenName)
    {
        const std::string text = zvtest::ReadWholeFile(file);
        const fs::path golden = zvtest::SourceDir() / "src/lists/testdata" / goldenName;
        if (std::getenv("ZV_UPDATE_GOLDEN") != nullptr) std::ofstream(golden, std::ios::binary) << text;
        EXPECT_EQ(text, zvtest::ReadWholeFile(golden)) << "golden file: " << golden;
    }
    fs::path List(const std::string& name) const { return Folder("Listen") / name; }

    // Prognosis results with every value missing.
    static std::unique_ptr<TPrognosisResults> Missing()
    {
        auto r = std::make_unique<TPrognosisResults>();
        // A 0 is an answer of its own ("no" to an indicator, "kein Risiko" as a sum), so a fresh
        // object does not count as empty and each value is set to MissingValue. The scales count
        // from 1 to 11 and the indicators from 1 to 60; index 0 is left alone.
        for (int s = 1; s <= 11; ++s) {
            r->PrognosisClassSB[s] = r->PrognosisClassFB[s] = MissingValue;
            for (int i = 1; i <= 60; ++i) r->PrognosisIndicatorsSB[s][i] = r->PrognosisIndicatorsFB[s][i] = MissingValue;
        }
        return r;
    }

    // Members of the fixture, since they are registered in the constructor and must outlast the
    // test's body.
    RecordingWindow window;
    RecordingWindow caseWindow;
    TCaseWindowHooks savedCaseWindow;
};

// Runs the three opening routines one after the other on the same model, so each has to replace
// what the one before left: the column count goes from 4 to 14 to 17.
TEST_F(TaskPlanner, TheOpeningRoutinesSetCaptionInfoTitlesAndButtonsOfTheirMode)
{
    struct TCase {
        void (*Open)();
        bool Archive;
        std::string Caption, Info;
        int Columns;
        std::string Title0, TitleLast;
    };
    const TCase cases[] = {
        {&OpenTaskPlanner, false, "ZELVARION Aktuell: Terminplaner", "Terminplan erstellen...", 4, "ZV-Nr.",
         "Was ist zu tun?"},
        {&OpenClientOverview, true, "ZELVARION Archiv: Klientenübersicht", "Klientenliste zusammenstellen...", 14,
         ClientListTable[1][0], ClientListTable[14][0]},
        {&OpenRiskLoadList, false, "ZELVARION Aktuell: Risikobelastung", "Risikobelastung ermitteln...", 17, "ZV-Nr.",
         "Beobachtete Rückfälligkeit"},
    };
    // The names in the folder before any opening; compared after each one to show that no file has
    // been added.
    const std::vector<std::string> before = Names("");
    for (const TCase& c : cases) {
        ArchiveModeFlag = c.Archive;
        // Leaves the model as a finished run would, with "Starten" hidden and the progress bar
        // halfway, so that the checks below fail if the opening does not reset them.
        TerminplanerModel().Controls["Starten"].Visible = false;
        TerminplanerModel().Progress = 50;
        window.calls.clear();
        c.Open();
        EXPECT_EQ(M().Caption, c.Caption);
        EXPECT_EQ(M().Controls["Info"].Text, c.Info);
        EXPECT_EQ(Grid().ColCount(), c.Columns) << c.Caption;
        EXPECT_EQ(Grid().RowCount(), 1);
        EXPECT_EQ(Grid().Cell(0, 0), c.Title0);
        EXPECT_EQ(Grid().Cell(c.Columns - 1, 0), c.TitleLast);
        EXPECT_TRUE(M().Controls["Starten"].Visible);
        EXPECT_FALSE(M().Controls["Beenden"].Visible);
        EXPECT_EQ(M().Progress, 0);
        EXPECT_EQ(window.calls, std::vector<std::string>{"show"});
        // Opening writes no document (the lists come with "Starten").
        EXPECT_EQ(Names(""), before) << c.Caption;
    }
}

// The 17 cells are key, name and "beendet", then SB, FB and KB for each of RBI, DRP and Subj (3 to
// 11), the risk in words (12) and the texts of the indicators (13 to 16). An indicator counts when
// one side says 1 and the other does not say 0; a "*" marks one that comes from FB alone.
TEST_F(TaskPlanner, RiskLoadCellsCombineTheSidesAndListTheCountingIndicators)
{
    auto r = Missing();
    r->PrognosisClassSB[RbiScale] = 4;                          // FB missing: KB 4
    r->PrognosisClassSB[DrpScale] = 2;
    r->PrognosisClassFB[DrpScale] = 3;                          // KB 3
    r->PrognosisIndicatorsSB[RbiScale][1] = 1;                  // FB missing: listed
    r->PrognosisIndicatorsFB[RbiScale][2] = 1;                  // listed with "*"
    r->PrognosisIndicatorsSB[RbiScale][3] = 1;
    r->PrognosisIndicatorsFB[RbiScale][3] = 0;                  // the therapist says no
    r->PrognosisIndicatorsSB[RbiScale][7] = 1;
    r->PrognosisIndicatorsSB[RbiScale][8] = 1;
    r->PrognosisIndicatorsFB[RbiScale][13] = 1;
    r->PrognosisIndicatorsFB[RbiScale][14] = 0;
    r->PrognosisIndicatorsFB[RbiScale][15] = 1;                 // Subj FB 2
    // Subj has no SB value here, so cell 9 is empty; FB has 1, 0 and 1 in indicators 13 to 15,
    // which gives 2 in cell 10. KB takes the side that is present, 2, and that reads "hohes
    // Risiko". Indicator 3 is in no text, because FB answers it with 0.
    const auto cells = RiskLoadCaseCells("0012m", "Muster, Erika", true, *r);
    EXPECT_EQ(cells, (std::vector<std::string>{"0012m", "Muster, Erika", "beendet", "4", "", "4", "2", "3", "3", "",
                                               "2", "2", "hohes Risiko", "monodeliktisch, Gewalt- oder Sexualdelikt*",
                                               "", "mehr als eine Vorstrafe, bereits vor dem 18. Lebensjahr straffällig "
                                                   "oder Bewährungswiderruf",
                                               ""}));
    // Building the cells also leaves the case's values in these global arrays; index 0 holds the
    // RBI class, 4 on the SB side.
    EXPECT_EQ(RiskLoadSB[0], 4);
    EXPECT_EQ(RiskLoadFB[3], 0);

    // Subj KB 0 reads "kein Risiko"; all three missing leave Subj empty.
    auto none = Missing();
    none->PrognosisIndicatorsSB[RbiScale][13] = 0;
    const auto quiet = RiskLoadCaseCells("0013w", "", false, *none);
    EXPECT_EQ(quiet[2], "");
    // A single answered indicator is enough for a sum: its 0 shows as "0", while the FB side
    // without answers stays empty.
    EXPECT_EQ(quiet[9], "0");
    EXPECT_EQ(quiet[10], "");
    EXPECT_EQ(quiet[12], "kein Risiko");
    EXPECT_EQ(RiskLoadCaseCells("0014w", "", false, *Missing())[12], "");
}

// Each Add is one case with its SB and FB values for RBI, DRP and Subj. The expected figures can
// be worked out by hand from the three lines below; a missing side is left out of the comparisons
// and averages and does not count as 0.
TEST_F(TaskPlanner, RiskLoadFiguresCountRanksAndComparisonsAndAverageWhatIsPresent)
{
    TRiskLoadFigures figures;
    // Hides the fixture's M() inside this test.
    const int M = MissingValue;
    figures.Add({TRiskSides{2, 3}, TRiskSides{5, M}, TRiskSides{M, M}});
    figures.Add({TRiskSides{4, M}, TRiskSides{4, 4}, TRiskSides{3, 1}});
    figures.Add({TRiskSides{5, 1}, TRiskSides{M, 2}, TRiskSides{0, 0}});
    const auto rows = figures.Rows();
    ASSERT_EQ(rows.size(), 10u);
    // The figures fill only the first five columns that are compared here; rows[0] is checked in
    // its full width, as the empty row between cases and figures.
    const auto cells = [&](std::size_t i) {
        return std::vector<std::string>{rows[i][0], rows[i][1], rows[i][2], rows[i][3], rows[i][4]};
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(rows[0], V(RiskLoadColumnCount));
    EXPECT_EQ(cells(1), (V{"Kennwerte:", "", "RBI", "DRP", "Subj"}));
    // The highest rank depends on the measure: 5 for RBI and DRP, but 3 for Subj, where the third
    // column's single hit comes from the case with 3 and 1.
    EXPECT_EQ(cells(2), (V{"", "akutes Risiko", "1", "1", "1"}));
    EXPECT_EQ(cells(3), (V{"", "hohes Risiko", "1", "1", "0"}));
    EXPECT_EQ(cells(4), (V{"", "SB = FB", "0", "1", "1"}));
    // For RBI only two cases have both sides: 2 against 3 is "SB < FB" and 5 against 1 is "SB >
    // FB". The case with 4 and no FB value is in none of the three rows.
    EXPECT_EQ(cells(5), (V{"", "SB > FB", "1", "0", "1"}));
    EXPECT_EQ(cells(6), (V{"", "SB < FB", "1", "0", "0"}));
    // RBI is (2 + 4 + 5) / 3 = 3.67 and DRP (5 + 4) / 2 = 4.5, as the missing value is not in the
    // divisor. Two decimals at most, with a point.
    EXPECT_EQ(cells(7), (V{"", "SB Durchschnitt", "3.67", "4.5", "1.5"}));
    // Subj is (1 + 0) / 2, written ".5" without a leading zero.
    EXPECT_EQ(cells(8), (V{"", "FB Durchschnitt", "2", "3", ".5"}));
    // Averages the higher side of each case: RBI has 3, 4 and 5, which gives 4; DRP has 5, 4 and
    // 2, which gives 3.67.
    EXPECT_EQ(cells(9), (V{"", "SB & FB kombiniert", "4", "3.67", "1.5"}));

    // Without cases an average has nothing to divide by and stays empty, while a count is "0".
    const auto empty = TRiskLoadFigures{}.Rows();
    EXPECT_EQ(empty[7][2], "");
    EXPECT_EQ(empty[2][2], "0");
}

// Goes from the files through "Starten" to the grid, then through the sorting, and last to the
// document. 0601m has two interviews but gets one row, and the later one ("1z") makes it
// "beendet".
TEST_F(TaskPlanner, TheRiskLoadListHasARowPerReadableLatestInterviewAndItsDocument)
{
    WriteFiles({Interview("0601m0ebp.ani", "10.01.2025"), Interview("0601m1zbp.ani", "10.06.2025"),
                Interview("0602w0ebp.ani", "10.02.2025")});
    PlannerRiskListModeFlag = true;
    OpenRiskLoadList();
    ui.Clear();
    terminplaner::StartenClick();
    // Two rows of cases, an empty row and nine figure rows.
    ASSERT_EQ(Grid().RowCount(), 1 + 2 + 10);
    EXPECT_EQ(Grid().Cell(0, 1), "0601m");
    EXPECT_EQ(Grid().Cell(2, 1), "beendet");
    EXPECT_EQ(Grid().Cell(0, 2), "0602w");
    EXPECT_EQ(Grid().Cell(2, 2), "");
    EXPECT_EQ(Row(3), std::vector<std::string>(17));
    EXPECT_EQ(Grid().Cell(0, 4), "Kennwerte:");
    EXPECT_EQ(M().Controls["Info"].Text, "Risikobelastung vom " + TodayText + " (N=2)");
    // A click on a title orders the two cases; the figures stay below them.
    EXPECT_EQ(M().ListRows, 2);
    // Copies of the ten rows below the cases, taken before the first sort to compare them with the
    // grid afterwards.
    std::vector<std::vector<std::string>> figureRows;
    for (int r = 3; r < Grid().RowCount(); ++r) figureRows.push_back(Row(r));
    terminplaner::SortByColumn(0, true);
    EXPECT_EQ(Grid().Cell(0, 1), "0602w");
    // "beendet" belongs to 0601m and has moved to row 2 with its key, so the row was moved whole
    // and not just the sorted column.
    EXPECT_EQ(Grid().Cell(2, 2), "beendet");
    for (int r = 3; r < Grid().RowCount(); ++r) EXPECT_EQ(Row(r), figureRows[static_cast<std::size_t>(r - 3)]) << r;
    // Clicks on a title: a further click on it reverses the order, and a
    // new list starts ascending again.
    terminplaner::TitleClick(0);
    EXPECT_EQ(Grid().Cell(0, 1), "0601m");
    terminplaner::TitleClick(0);
    EXPECT_EQ(Grid().Cell(0, 1), "0602w");
    // Column 0 was last sorted descending. After a click on another title the next click on it
    // starts ascending again, so 0601m is back on top.
    terminplaner::TitleClick(1);
    terminplaner::TitleClick(0);
    EXPECT_EQ(Grid().Cell(0, 1), "0601m");
    // The last click sorted column 0 ascending. If the direction outlived the new list, the next
    // click on that title would reverse it and put 0602w on top.
    OpenRiskLoadList();
    terminplaner::StartenClick();
    terminplaner::TitleClick(0);
    EXPECT_EQ(Grid().Cell(0, 1), "0601m");
    EXPECT_EQ(Grid().Cell(0, 4), "Kennwerte:");
    EXPECT_FALSE(M().Controls["Starten"].Visible);
    EXPECT_TRUE(M().Controls["Beenden"].Visible);
    EXPECT_FALSE(M().ProgressVisible);
    EXPECT_EQ(ui.messages.back(), "Im Ordner \"Listen\" unter \"ZV_Risikobelastung.doc\" gespeichert!");
    EXPECT_FALSE(ClientIsOpen());

    // The document from a grid of known values.
    auto r = Missing();
    r->PrognosisClassSB[RbiScale] = 2;
    r->PrognosisClassFB[RbiScale] = 3;
    r->PrognosisIndicatorsFB[RbiScale][2] = 1;
    TGridModel& grid = TerminplanerModel().Grid;
    // Cuts the run's rows off so that none of them reaches the document. The known case then goes
    // to row 1 and its ten figure rows to rows 2 to 11.
    grid.SetRowCount(1);
    const auto cells = RiskLoadCaseCells("0601m", "Muster, Erika", true, *r);
    TRiskLoadFigures figures;
    figures.Add(RiskLoadMeasures(*r));
    for (int c = 0; c < 17; ++c) grid.SetCell(c, 1, cells[static_cast<std::size_t>(c)]);
    const auto rows = figures.Rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (int c = 0; c < 17; ++c) grid.SetCell(c, 2 + static_cast<int>(i), rows[i][static_cast<std::size_t>(c)]);
    ASSERT_TRUE(WriteRiskLoadList());
    ExpectGolden(List("ZV_Risikobelastung.doc"), "planner_risk_load.golden");
}

// Builds the same list twice, once with the default clearing between cases and once with
// RiskLoadClearsEverySlot, and expects equal grids. A value left over from the case before would
// show up as a difference in a later row.
TEST_F(TaskPlanner, ClearingOnlyWhatACaseReadGivesTheListOfClearingEverySlot)
{
    InstallScoringEngine();
    CurrentFolder = Folder();
    casegen::Options options;
    // A fixed seed, so that a failure can be repeated with the same cases.
    options.Seed = 4;
    options.Interviews = 3;
    casegen::WriteClients(10, options);
    PlannerRiskListModeFlag = true;
    // Opens the list anew each time, so the second result cannot contain rows of the first, and
    // returns a copy of the whole grid including the titles.
    const auto run = [] {
        OpenRiskLoadList();
        BuildRiskLoadList();
        std::vector<std::vector<std::string>> rows;
        for (int r = 0; r < Grid().RowCount(); ++r) rows.push_back(Row(r));
        return rows;
    };
    const auto fast = run();
    RiskLoadClearsEverySlot = true;
    const auto slow = run();
    // Put back before the first check, since the flag is global and an ASSERT that fails would
    // leave the test without resetting it.
    RiskLoadClearsEverySlot = false;
    EXPECT_EQ(fast, slow);
    // One title row, ten cases and ten figure rows. An ASSERT, because the ranges below reach up
    // to begin() + 11 and need that many rows.
    ASSERT_EQ(fast.size(), 1u + 10u + 10u);
    // The folder gives subjective risks and offence histories to compare.
    EXPECT_TRUE(std::all_of(fast.begin() + 1, fast.begin() + 11, [](const auto& row) { return !row[11].empty(); }));
    EXPECT_TRUE(std::any_of(fast.begin() + 1, fast.begin() + 11, [](const auto& row) { return !row[13].empty(); }));
    EXPECT_FALSE(ClientIsOpen());
}

// Four cases, three with open tasks and one without. The list, the tables behind it and the
// document are checked against each other, with the case tables counting from 1 like the grid's
// rows below its titles.
TEST_F(TaskPlanner, DueTasksListEveryCaseWithItsTasksInTheGridAndTheDocument)
{
    // 0704w is complete: ended, and followed up this year with its intake
    // form and its appointments recorded.
    WriteFiles({Interview("0701m0ebp.ani", "10.01.2025"), Interview("0701m1ebp.ani", "10.01.2026"),
                Interview("0702w0ebp.ani", "10.02.2024"), Interview("0703m1ebp.ani", "10.02.2026"),
                Interview("0704w0ebp.ani", "10.02.2025", {}, {Session("12.02.2026")}),
                Interview("0704w1zbp.ani", "20.02.2026"), Interview("0704w2nbp.ani", "01.03.2026", {{FS, 6, "1"}})});
    PlannerTasksModeFlag = true;
    OpenTaskPlanner();
    terminplaner::StartenClick();
    EXPECT_EQ(M().Controls["Info"].Text, "Anstehende Aufgaben bei 4 Klienten:");
    ASSERT_EQ(Grid().RowCount(), 5);
    EXPECT_EQ(Grid().Cell(0, 1), "0701m");
    EXPECT_EQ(Grid().Cell(1, 1), "Muster, Erika");
    // rfind with position 0 only matches at the start, so this checks the beginning of the cell
    // and leaves the rest open.
    EXPECT_EQ(Grid().Cell(2, 1).rfind("1ebp vom 10.01.2026", 0), 0u) << Grid().Cell(2, 1);
    // 0703m has interview 1 but no interview 0.
    EXPECT_NE(Grid().Cell(3, 3).find("Erstbefragung fehlt!"), std::string::npos);
    for (int r = 1; r <= 3; ++r) EXPECT_NE(Grid().Cell(3, r), NoOpenTasksText) << r;
    EXPECT_EQ(Grid().Cell(0, 4), "0704w");
    EXPECT_EQ(Grid().Cell(3, 4), "Prima! Für diesen Fall ist die Dokumentation im Moment vollständig :-)");
    EXPECT_EQ(M().ListRows, 4);
    EXPECT_EQ(ui.messages.back(), "Terminplaner im Ordner \"Listen\" gespeichert!");
    const auto lines = Lines(List("ZV_Terminplaner.doc"));
    ASSERT_EQ(lines.size(), 3u + 4u);
    EXPECT_EQ(lines[0], "ZELVARION Terminplaner vom " + TodayText);
    EXPECT_EQ(lines[2], "ZELVARION-Nr.$Klient$Beginn$letzte Befragung$Zuständig$Was ist zu tun?$Anmerkungen");
    EXPECT_EQ(lines[3], "0701m$Muster, Erika$" + CaseFirstInterviewTexts[1] + "$" + CaseLastInterviewTexts[1] +
                            "$Dr. Brenner$" + CaseTaskTexts[1] + "$");
    ExpectGolden(List("ZV_Terminplaner.doc"), "planner_due_tasks.golden");

    // In archive mode both documents carry "_Archiv" and "(Archiv)".
    ArchiveModeFlag = true;
    ASSERT_TRUE(WriteTaskPlannerList());
    EXPECT_EQ(Lines(List("ZV_Terminplaner_Archiv.doc"))[0], "ZELVARION Terminplaner (Archiv) vom " + TodayText);
    // The grid still holds the planner's rows here, so only the heading and the file name of this
    // document are checked.
    ASSERT_TRUE(WriteRiskLoadList());
    EXPECT_EQ(Lines(List("ZV_Risikobelastung_Archiv.doc"))[0], "ZELVARION Risikobelastung (Archiv) vom " + TodayText);
}

TEST_F(TaskPlanner, TheClientOverviewFillsItsColumnsFromTheClientListAndWritesIt)
{
    WriteFiles({Interview("0801m0ebp.ani", "10.01.2025", {{FS, 10, "2"}}, {Session("11.02.2025")}),
                Interview("0802w0ebp.ani", "10.02.2026", {{FS, 10, "3"}})});
    PlannerClientListModeFlag = true;
    OpenClientOverview();
    ui.Clear();
    terminplaner::StartenClick();
    EXPECT_EQ(M().Controls["Info"].Text, "Klientenübersicht vom " + TodayText + " (N=2)");
    ASSERT_EQ(Grid().RowCount(), 3);
    // ClientListTable counts its columns from 1 and keeps the title at [c][0] and the first client
    // at [c][1]; the grid counts columns from 0 with the titles in row 0. Table column 9 is
    // therefore grid column 8 below.
    for (int c = 1; c <= 14; ++c) {
        EXPECT_EQ(Grid().Cell(c - 1, 0), ClientListTable[c][0]);
        EXPECT_EQ(Grid().Cell(c - 1, 1), ClientListTable[c][1]) << c;
    }
    EXPECT_EQ(Grid().Cell(8, 1), "orange");
    EXPECT_EQ(M().ListRows, 2);
    EXPECT_EQ(ui.messages.back(), "Klientenliste im Ordner \"Listen\" gespeichert!");
    const auto lines = Lines(List("ZV_Klientenliste.doc"));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "ZELVARION Klientenliste vom " + TodayText + " (N=2)");
    EXPECT_EQ(M().Progress, 100);
    // The run writes its error protocol beside the list.
    const auto protocol = Lines(Folder("Statistiken") / "ZV_Fehlerprotokoll.doc");
    ASSERT_FALSE(protocol.empty());
    EXPECT_EQ(protocol[0], "0801m$FS07 fehlt in Befragung 0801m0ebp.ani$$ ");
}

// A click opens a case only from column 0 and only with a key the case table knows. Interviews 0
// and 2 of 0901m and the single interview 1 of 0902w show which files are then loaded and which
// one becomes current.
TEST_F(TaskPlanner, AClickOnACaseKeyOpensTheCaseAndOtherCellsOpenNothing)
{
    WriteFiles({Interview("0901m0ebp.ani", "10.01.2025"), Interview("0901m2ebp.ani", "10.01.2026"),
                Interview("0902w1ebp.ani", "10.01.2026")});
    PlannerRiskListModeFlag = true;
    OpenRiskLoadList();
    terminplaner::StartenClick();
    ASSERT_EQ(Grid().Cell(0, 1), "0901m");

    // Not column 0, the title row, the empty row and "Kennwerte:" open nothing.
    const std::pair<int, int> others[] = {{1, 1}, {0, 0}, {0, 3}, {0, 4}};
    for (const auto& [column, row] : others) terminplaner::TermineSelection(column, row);
    EXPECT_TRUE(caseWindow.calls.empty());
    // A text that is no case key of the table opens nothing either.
    TerminplanerModel().Grid.SetCell(0, 3, "09*");
    terminplaner::TermineSelection(0, 3);
    EXPECT_TRUE(caseWindow.calls.empty());

    // Set so that the check after the click shows that opening a case clears them.
    ReloadClientFlag = NewClientFlag = NewInterviewFlag = true;
    terminplaner::TermineSelection(0, 1);
    EXPECT_EQ(caseWindow.calls, std::vector<std::string>{"modal"});
    EXPECT_EQ(preparedCaseWindows, 1);
    EXPECT_TRUE(Interviews[0].Loaded);
    EXPECT_TRUE(Interviews[2].Loaded);
    EXPECT_EQ(CurrentInterviewIndex, 2);
    EXPECT_EQ(CurrentInterviewNumberText, "2");
    EXPECT_FALSE(ReloadClientFlag || NewClientFlag || NewInterviewFlag);
    EXPECT_EQ(M().Controls["Info"].Text, "Fall 0901m wird geöffnet...");

    // Without a first interview the latest one is read all the same.
    caseWindow.calls.clear();
    terminplaner::TermineSelection(0, 2);
    EXPECT_EQ(caseWindow.calls, std::vector<std::string>{"modal"});
    // The case opened before had loaded this slot, so it also shows that nothing of that case is
    // left in it.
    EXPECT_FALSE(Interviews[0].Loaded);
    EXPECT_TRUE(Interviews[1].Loaded);
    EXPECT_EQ(CurrentInterviewIndex, 1);
}

TEST_F(TaskPlanner, ACaseWhoseFilesCannotBeReadShowsAMessageAndOpensNothing)
{
    WriteFiles({Interview("1001m0ebp.ani", "10.01.2025")});
    PlannerTasksModeFlag = true;
    OpenTaskPlanner();
    terminplaner::StartenClick();
    ASSERT_EQ(Grid().Cell(0, 1), "1001m");
    fs::remove(Folder() / "1001m0ebp.ani");
    // A directory of the same name keeps the entry in the folder but cannot be read as a case
    // file.
    fs::create_directory(Folder() / "1001m0ebp.ani");
    ui.Clear();
    terminplaner::TermineSelection(0, 1);
    EXPECT_TRUE(caseWindow.calls.empty());
    EXPECT_EQ(preparedCaseWindows, 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("1001m"), std::string::npos);
    EXPECT_FALSE(ClientIsOpen());

    // A first interview that can be read opens the case on it when the
    // latest cannot be read.
    WriteFiles({Interview("1002w0ebp.ani", "10.01.2025"), Interview("1002w1ebp.ani", "10.01.2026")});
    // The index was built before the files of 1002w existed and has to be renewed for the key to
    // be found.
    BuildCaseIndex();
    ui.Clear();
    {
        // The folder as listed before the file became unreadable.
        const TCaseListRun run;
        fs::remove(Folder() / "1002w1ebp.ani");
        fs::create_directory(Folder() / "1002w1ebp.ani");
        // Called directly instead of through a click, as the grid has no row for 1002w.
        EXPECT_TRUE(OpenPlannerCase("1002w"));
    }
    EXPECT_EQ(caseWindow.calls, std::vector<std::string>{"modal"});
    EXPECT_EQ(CurrentInterviewIndex, 0);
    EXPECT_EQ(CurrentInterviewNumberText, "0");
    EXPECT_TRUE(Interviews[0].Loaded);
    EXPECT_FALSE(Interviews[1].Loaded);
}

TEST_F(TaskPlanner, HelpFollowsTheModeAndAClickOnATitleSortsTheListAboveItsFigures)
{
    // Pointers to the mode flags, so that the loop can set one, ask for the help entry and clear
    // it again; with two set at once the entry would not show which mode it belongs to.
    const std::pair<bool*, int> modes[] = {
        {&PlannerClientListModeFlag, 2}, {&PlannerRiskListModeFlag, 4}, {&PlannerTasksModeFlag, 5}};
    for (const auto& [flag, entry] : modes) {
        *flag = true;
        EXPECT_EQ(terminplaner::HelpEntry(), std::make_pair(13, entry));
        *flag = false;
    }

    TGridModel& grid = TerminplanerModel().Grid;
    grid.SetColCount(2);
    grid.SetRowCount(5);
    const char* rows[][2] = {{"b", "1"}, {"a", "2"}, {"c", "3"}, {"", ""}, {"Kennwerte:", ""}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 2; ++c) grid.SetCell(c, r + 1, rows[r][c]);
    // The run sets this otherwise. It ends the sorting after row 3, so the empty row and
    // "Kennwerte:" in rows 4 and 5 keep their places.
    TerminplanerModel().ListRows = 3;
    terminplaner::SortByColumn(0, false);
    EXPECT_EQ(Row(1), (std::vector<std::string>{"a", "2"}));
    EXPECT_EQ(Row(3), (std::vector<std::string>{"c", "3"}));
    EXPECT_EQ(Row(5), (std::vector<std::string>{"Kennwerte:", ""}));
    terminplaner::SortByColumn(1, true);
    EXPECT_EQ(Row(1), (std::vector<std::string>{"c", "3"}));
}

} // namespace task_planner_test
