/*
 * Drives the batch-tool window through its model, with no Qt form: the set-ups, the handlers, the
 * help entry and the progress display. Most tests write case files into the fixture's folder, open
 * a mode through OpenMode, perhaps start a run, and then read the controls, the mode flags and the
 * doubles "ui" and "window". Since the model and the mode flags are global, leftovers of one mode
 * can show up in the next, and several tests plant such leftovers on purpose. The rounding test at
 * the end calls SetBatchProgress directly and needs no folder.
 */
#include "lists/batch_tools.h"

#include <gtest/gtest.h>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "lists/batch_conversions.h"
#include "lists/case_table.h"
#include "lists/lists_test_fixture.h"
#include "lists/rename_anonymise.h"

namespace batch_tools_test {

namespace fs = std::filesystem;
using liststest::ListsTest;

// Opens modes the way the program does, so that the tests meet the same sequence of reset and
// set-up. It builds on ListsTest, which supplies the folder and the helpers Model(), Control() and
// WriteFiles().
class BatchToolTest : public ListsTest {
protected:
    void TwoFiles() { WriteFiles({{.Name = "0012m0ebp.ani"}, {.Name = "0012m1ebp.ani"}}); }
    // The main menu's order: the layout reset, then the mode's set-up.
    static void OpenMode(void (*setup)())
    {
        // The reset has to come first: a set-up relies on the full layout being back, for example
        // after the follow-up list has narrowed the window to 396.
        ResetBatchToolLayout();
        setup();
    }
};

// Runs the three set-ups one after the other over the same two files, each on top of what the
// previous one left, and compares the controls with a table row per mode.
TEST_F(BatchToolTest, EachModeSetsUpItsOwnControls)
{
    TwoFiles();
    // The flags name whole groups of controls, but the checks sample them: L_Info_6 and L_Erg_8
    // stand for rows six to eight, L_Erg_1 for the results one to five.
    struct TCase {
        void (*Setup)();
        const char* Caption;
        const char* Start;
        const char* Progress;
        const char* Info;
        const char* Row1;
        bool RowsSixToEight, ResultsOneToFive, Memo;
        std::int32_t Width;
    };
    // The follow-up list differs most: no result labels, no memo and a window 396 wide. The "2" in
    // each info text is the number of files written above.
    const TCase cases[] = {
        {&SetupCompletenessMode, "Vollständigkeit der Befragungen prüfen", "Start_vollstaendig", "0%",
         "2 Zelvarion-Befragungen zu prüfen!", "Anamnese", true, true, true, 740},
        {&SetupCaseAssignmentMode, "Fallzuordnung prüfen", "Start_Fallzuordnung", "0 Fälle",
         "2 Zelvarion-Befragungen zu prüfen!", "Mehrere ZELVARION-Nr. für einen Klient", false, true, true, 740},
        {&SetupFollowUpListMode, "Katamneseliste erstellen", "Start_Katamliste", "%",
         "2 Zelvarion-Befragungen zu lesen!", "- ZV-Nr.", false, false, false, 396},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Caption);
        // A planted result text and a bar at 55 prove that the set-up itself clears both; in a
        // fresh model they would be empty and 0 anyway.
        VollstaendigkeitpruefenModel().Results = "aus dem Lauf davor";
        VollstaendigkeitpruefenModel().Progress = 55;
        StatisticsYear = 0;
        OpenMode(c.Setup);
        EXPECT_EQ(Model().Caption, c.Caption);
        EXPECT_EQ(FolderCaseFileCount, 2);
        // Exactly one of the five start buttons may be visible, so each is compared with the
        // expected name, which also catches a button left over from the mode before.
        for (const char* start :
             {"Start_vollstaendig", "Start_Fallzuordnung", "Start_Katamliste", "Start_Umbenennen", "Start_Anonymisieren"})
            EXPECT_EQ(Control(start).Visible, std::string(start) == c.Start) << start;
        EXPECT_TRUE(Control(c.Start).Enabled);
        EXPECT_EQ(Control("Fortschritt_Anzeige").Text, c.Progress);
        EXPECT_EQ(Control("Info_Anzeige").Text, c.Info);
        EXPECT_EQ(Control("L_Info_1").Text, c.Row1);
        EXPECT_EQ(Control("Abbrechen").Text, "Abbrechen");
        EXPECT_EQ(Control("L_Info_6").Visible, c.RowsSixToEight);
        EXPECT_EQ(Control("L_Erg_8").Visible, c.RowsSixToEight);
        EXPECT_EQ(Control("L_Erg_1").Visible, c.ResultsOneToFive);
        // The text of a result label matters only where the label is shown; the follow-up list
        // hides it.
        if (c.ResultsOneToFive) {
            EXPECT_EQ(Control("L_Erg_1").Text, "--");
        }
        EXPECT_EQ(Control("Ergebnisse").Visible, c.Memo);
        EXPECT_FALSE(Control("Startzeichen").Visible);
        EXPECT_EQ(Model().Width, c.Width);
        EXPECT_EQ(Model().Progress, 0);
        EXPECT_EQ(Model().Results, "");
        // StatisticsYear was set to 0 before the set-up, so a year here comes from the case
        // assignment mode, and the other two must leave the 0 alone.
        EXPECT_EQ(StatisticsYear, c.Setup == &SetupCaseAssignmentMode ? 2026 : 0);
    }
}

TEST_F(BatchToolTest, AFolderWithoutCaseFilesLeavesStartDisabledAndCountsOnlyFiles)
{
    // A folder named like a case file and a file of another kind are no
    // case files.
    fs::create_directories(Folder() / "0099m0ebp.ani");
    // With the folder made above, this leaves two entries that must not be counted, one failing by
    // its type and one by its name.
    std::ofstream(Folder() / "notiz.txt") << "x";
    OpenMode(&SetupCompletenessMode);
    EXPECT_EQ(FolderCaseFileCount, 0);
    EXPECT_FALSE(Control("Start_vollstaendig").Enabled);
    EXPECT_EQ(Control("Info_Anzeige").Text, "0 Zelvarion-Befragungen zu prüfen!");

    // Start with the count 0 only says so.
    batchtool::Start_vollstaendigClick();
    // One message and no "Statistiken" folder: the handler returned before it wrote anything.
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Keine Zelvarion Befragungen im Verzeichnis!"});
    EXPECT_FALSE(fs::exists(folder.Path() / "Statistiken"));
}

// Goes from the narrow mode straight to a wide one. The ASSERT makes sure that the window really
// was narrow, since otherwise the width of 740 would prove nothing.
TEST_F(BatchToolTest, TheLayoutResetUndoesTheNarrowFollowUpLayout)
{
    TwoFiles();
    OpenMode(&SetupFollowUpListMode);
    ASSERT_EQ(Model().Width, 396);
    OpenMode(&SetupCompletenessMode);
    EXPECT_EQ(Model().Width, 740);
    EXPECT_TRUE(Control("Ergebnisse").Visible);
    EXPECT_TRUE(Control("L_Erg_1").Visible);
    EXPECT_FALSE(Control("Start_Katamliste").Visible);
}

// Sets the mode flags by hand, because the help entry depends on them and not on which set-up was
// called.
TEST_F(BatchToolTest, HelpFollowsTheModeAndClosingEndsBothModes)
{
    EXPECT_FALSE(BatchToolHelpEntry().has_value());
    FollowUpListModeFlag = true;
    EXPECT_EQ(BatchToolHelpEntry(), (std::pair<std::int32_t, std::int32_t>{13, 3}));
    FollowUpListModeFlag = false;
    AnonymiseModeFlag = true;
    EXPECT_EQ(BatchToolHelpEntry(), (std::pair<std::int32_t, std::int32_t>{15, 4}));

    // AnonymiseModeFlag is still true from above, so both flags are set when the window closes and
    // the handler has to clear both, along with the current file name.
    FollowUpListModeFlag = true;
    CurrentFileName = "0012m0ebp.ani";
    batchtool::AbbrechenClick();
    EXPECT_EQ(CurrentFileName, "");
    EXPECT_FALSE(FollowUpListModeFlag);
    EXPECT_FALSE(AnonymiseModeFlag);
    EXPECT_EQ(window.calls, std::vector<std::string>{"close"});
}

TEST_F(BatchToolTest, ARunKeepsItsModeShowsProgressAndLetsNoEventsThrough)
{
    TwoFiles();
    FollowUpListModeFlag = true;
    OpenMode(&SetupFollowUpListMode);
    // Drops the paints made by the set-up, so that the count below belongs to the run alone.
    window.syncs = 0;
    batchtool::Start_KatamlisteClick();   // its readers re-initialise the catalogue
    EXPECT_TRUE(FollowUpListModeFlag);
    EXPECT_FALSE(Model().BusyCursor);
    // The run must not have asked for pending events even once, while the paint count shows that
    // the window was still updated on the way, more than twice for two files.
    EXPECT_EQ(ui.pendingEventRuns, 0);
    EXPECT_EQ(Model().Progress, 100);
    EXPECT_GT(window.syncs, 2);
    EXPECT_EQ(Control("Abbrechen").Text, "Beenden");
}

// The tools that set only some controls, each opened after a case check
// (which left its rows, results and document): each starts from the
// window's design, and after its run the percent beside the full bar and
// the info line say what was done.
TEST_F(BatchToolTest, EachToolStartsFromItsOwnLayoutAndEndsShowingWhatItDid)
{
    // Run opens the tool and works through the files in one go. Checks on the freshly opened state
    // therefore sit inside the lambdas, before the run changes it.
    struct TCase {
        const char* Tool;
        void (*Run)();
        const char* Info;
    };
    // The rename tool reuses the first row for its own input, hence "Startzeichen:" there, while
    // row three must be back at its designed caption and "--".
    const TCase cases[] = {
        {"Umbenennen",
         [] {
             OpenRenameTool();
             EXPECT_EQ(Control("L_Info_1").Text, "Startzeichen:");
             EXPECT_EQ(Control("L_Info_3").Text, "Fallstatistiken");
             EXPECT_EQ(Control("L_Erg_3").Text, "--");
             EXPECT_EQ(Model().Results, "");
             EXPECT_EQ(Model().Progress, 0);
             EXPECT_EQ(Control("Fortschritt_Anzeige").Text, "0%");
             EXPECT_EQ(Control("Abbrechen").Text, "Abbrechen");
             Control("Startzeichen").Text = "k";
             Control("Startzahl").Text = "10";
             RenameCaseFiles(FolderCaseFileCount);
         },
         "2 Dateien umbenannt!"},
        {"Anonymisieren",
         [] {
             OpenAnonymiseTool();
             EXPECT_EQ(Model().Progress, 0);
             EXPECT_EQ(Model().Results, "");
             AnonymiseCaseFiles(FolderCaseFileCount);
         },
         "2 Dateien anonymisiert!"},
        {"FC ergänzen", [] { RunAddFactCheck(); }, "2 Dateien geändert!"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Tool);
        // The tools rename or change the files, so each starts with a new folder of two files;
        // otherwise the counts in the info line would depend on the tool before.
        fs::remove_all(Folder());
        TwoFiles();
        OpenMode(&SetupCaseAssignmentMode);
        batchtool::Start_FallzuordnungClick();
        // Confirms that the case check ran to its end and so left rows, results and a document for
        // the next tool to clear.
        ASSERT_EQ(Control("Abbrechen").Text, "Beenden");
        ResetBatchToolLayout();
        // Queued before the tool starts, because the run works to its end inside the call and a
        // question has to find its answer waiting.
        ui.QueueYesNo(true);
        c.Run();
        EXPECT_EQ(Model().Progress, 100);
        EXPECT_EQ(Control("Fortschritt_Anzeige").Text, "100%");
        EXPECT_EQ(Control("Info_Anzeige").Text, c.Info);
        // "Mehrfach" occurs in the hint lines of the case assignment document, so finding it would
        // mean that the old document is still in the memo.
        EXPECT_EQ(Model().Results.find("Mehrfach"), std::string::npos);
        EXPECT_EQ(Control("L_Erg_2").Text, "--");
    }
}

// Works through the rounding: 1 of 3 is 33.3 and gives 33, 2 of 3 is 66.7 and gives 67, and a
// total of 0 gives 0 without a division.
TEST(BatchToolProgress, RoundsToWholePercentAndThePercentBesideTheBarFollows)
{
    // A plain TEST has no fixture to prepare the model, so the reset stands here and again at the
    // end, to leave nothing behind for other tests.
    ResetVollstaendigkeitpruefenModel();
    TFormModel& c = VollstaendigkeitpruefenModel().Controls;
    c["Fortschritt_Anzeige"].Text = "0%";
    c["Info_Anzeige"].Text = "3 Dateien zu prüfen!";
    SetBatchProgress(1, 3);
    EXPECT_EQ(VollstaendigkeitpruefenModel().Progress, 33);
    EXPECT_EQ(c["Fortschritt_Anzeige"].Text, "33%");
    EXPECT_EQ(c["Info_Anzeige"].Text, "3 Dateien zu prüfen!");
    SetBatchProgress(2, 3);
    EXPECT_EQ(VollstaendigkeitpruefenModel().Progress, 67);
    SetBatchProgress(3, 3);
    EXPECT_EQ(c["Fortschritt_Anzeige"].Text, "100%");
    SetBatchProgress(5, 0);
    EXPECT_EQ(VollstaendigkeitpruefenModel().Progress, 0);
    // A progress text that counts cases stays.
    c["Fortschritt_Anzeige"].Text = "0 Fälle";
    // The bar moves to the half, but "0 Fälle" is no percentage and must not be overwritten with
    // "50%".
    SetBatchProgress(1, 2);
    EXPECT_EQ(c["Fortschritt_Anzeige"].Text, "0 Fälle");
    ResetVollstaendigkeitpruefenModel();
}

} // namespace batch_tools_test
