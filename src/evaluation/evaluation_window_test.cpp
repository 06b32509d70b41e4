#include "evaluation/evaluation_window.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "casedata/casefile/casefile_names.h"
#include "casedata/casefile/casefile_test_fixture.h"
#include "casedata/catalogue/catalogue_hooks.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/open_case.h"
#include "evaluation/evaluation_test_fixture.h"
#include "reference/t_msn.h"
#include "zvtest/fixed_clock.h"
#include "zvtest/recording_window.h"
#include "zvtest/temp_start_folder.h"

namespace {

namespace fs = std::filesystem;
namespace ew = evaluation_window;

// Gives each test a temporary start folder, a fixed date and recording hooks, so expected texts
// and paths can be written out literally.
class EvaluationWindowTest : public zvtest::EvaluationFixture {
protected:
    // The base fixture goes first because `w` is used here. The hooks are reset before the
    // recording ones go in, so a hook not replaced here has its reset state and not one from an
    // earlier test.
    void SetUp() override
    {
        EvaluationFixture::SetUp();
        StartFolder = folder.Path();
        CurrentFolder = folder.Path() / "Aktuell";
        TodayText = "16.12.2026";
        ResetEvaluationWindowHooks();
        EvaluationWindowView() = TEvaluationWindowView{};
        AddEvaluationWindowControls(*w);
        TEvaluationWindowHooks& h = EvaluationWindowHooks();
        h.CompareWithFirst = [this](Befragung&) { calls.push_back("first"); };
        h.CompareWithPrevious = [this](Befragung&) { calls.push_back("previous"); };
        h.CompareSelfWithOther = [this](Befragung&) { calls.push_back("self"); };
        h.CompareAllWithBaseline = [this](Befragung&) { calls.push_back("all"); };
        // Runs at the moment the window would be showing. The file check has to happen here,
        // because the temporary protocol is gone again by the time `OpenWindow` returns.
        window.OnShowModal = [this] {
            calls.push_back("modal");
            tempFileWhileShown = fs::exists(CurrentFolder / "ZV.tmp");
        };
        window.OnClose = [this] { calls.push_back("close"); };
        h.AcuteModeChanged = [this](bool on) { calls.push_back(on ? "acute on" : "acute off"); };
        BaselineDiffsValidFlag = false;
    }
    // The hooks capture `this`, and the hook table outlives the test object, so they must be
    // dropped before the fixture goes.
    void TearDown() override
    {
        ResetEvaluationWindowHooks();
        EvaluationFixture::TearDown();
    }

    // Interview n of client 0011w in slot n, opened.
    Befragung& Interview(int n, const std::string& fileName)
    {
        // Clearing the slot first keeps fields of an earlier interview out. Slot index, interview
        // number, `CurrentInterviewIndex` and the open number text all have to agree; the length 4
        // marks "0011" as the client number within the file name.
        ResetSlot(Interviews[n]);
        Befragung& r = Interviews[n];
        r.FileName = fileName;
        r.ClientNumberLength = 4;
        r.InterviewNumber = n;
        r.InterviewNumberText = InterviewCodeFromNumber(n);
        r.Surname = "Muster";
        r.FirstName = "Erika";
        r.BirthDate = "15.03.1980";
        r.InterviewDate = "10.06.2020";
        CurrentInterviewIndex = n;
        OpenInterviewNumberText = r.InterviewNumberText;
        return r;
    }
    // Opens interview 2 and clears what the opening recorded.
    // The comparison groups of the edition: without the criminality option
    // the user's options leave the groups 4 to 9 without names.
    static void OfferGroupsOfTheEdition(bool criminality)
    {
        // `InitCatalogue` comes before the clearing so that all names are filled first. Without
        // the option groups 1 to 3 keep their names, which gives a list of 3 rows; with it groups
        // 1 to 9 give 9 rows.
        CriminalityOptionFlag = criminality;
        InitCatalogue();
        if (criminality) return;
        MarkCatalogueChanged();
        for (int k = 4; k <= 9; ++k) ComparisonGroupNames[k].clear();
    }
    // Clearing `calls` and the messages after opening leaves just the effects of later clicks to
    // assert. `tempFileWhileShown` keeps its value from the opening.
    void OpenSecond()
    {
        Interview(2, "0011w2ebp.ani");
        ew::OpenWindow(*w);
        calls.clear();
        ui.Clear();
    }
    // The state is set before the handler runs, as with a real check box, so the handler finds the
    // new state when it reads the control. Radio buttons are driven the same way.
    void Tick(const std::string& control, bool on)
    {
        w->SetChecked(control, on);
        ew::Click(*w, control);
    }
    // Joins the ticked options with "+" in the fixed order of the list, whatever the order of
    // clicks: T-values first and base second still gives "CB_Diff+CB_T_Werte".
    std::string Ticked() const
    {
        std::string s;
        for (const char* name : {"CB_Diff", "CB_Diff_last", "CB_Diff_SBFB", "CB_T_Werte"})
            if (w->Checked(name)) s += std::string(s.empty() ? "" : "+") + name;
        return s;
    }
    // The visibility of the one panel `P_BZ` stands for the whole set of comparison controls.
    bool ComparisonControlsShown() const { return w->Controls["P_BZ"].Visible; }

    zvtest::TempStartFolder folder;
    // The same day as `TodayText`, so a date taken from either reads 16.12.2026.
    zvtest::FixedClock clock{2026, 12, 16};
    // Words pushed by the hooks and window callbacks, in the order they ran.
    std::vector<std::string> calls;
    bool tempFileWhileShown = false;
    // The window as the rules open and close it.
    zvtest::StandInWindow window{TWindowId::Evaluation};
};

// Opening must start from a clean set of options whatever was ticked before. Interview 2 can be
// compared with earlier ones, so its two difference boxes are enabled and all comparisons run
// before the window shows; interview 0 has nothing before it, so both boxes are disabled and no
// comparison is recorded.
TEST_F(EvaluationWindowTest, OpeningResetsTheOptionsAndComparesOnlyAFollowUp)
{
    struct Case {
        int n;
        const char* file;
        bool later;
    } cases[] = {{2, "0011w2ebp.ani", true}, {0, "0011w0ebp.ani", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        calls.clear();
        Interview(c.n, c.file);
        // What an earlier evaluation left ticked.
        w->SetChecked("CB_Diff", true);
        w->SetChecked("CB_Diff_SBFB", true);
        w->SetChecked("CB_T_Werte", true);
        w->SetChecked("CB_AKUT", true);
        w->SetChecked("RB_KOM", true);
        w->DifferenceDisplayFlag = 1;
        w->SelectedEvaluationTest = 5;
        BaselineDiffsValidFlag = true;
        ew::OpenWindow(*w);
        EXPECT_EQ(Ticked(), "");
        EXPECT_FALSE(w->Checked("CB_AKUT"));
        EXPECT_TRUE(w->Checked("RB_RDQ"));
        EXPECT_TRUE(w->Checked("RB_Anam_SB"));
        EXPECT_TRUE(w->Checked("RB_Prognose_SB"));
        EXPECT_EQ(w->DifferenceDisplayFlag, 0);
        EXPECT_EQ(w->SelectedEvaluationTest, 0);
        EXPECT_EQ(w->Controls["CB_Diff"].Enabled, c.later);
        EXPECT_EQ(w->Controls["CB_Diff_last"].Enabled, c.later);
        EXPECT_TRUE(w->Controls["CB_Diff_SBFB"].Enabled);
        EXPECT_TRUE(w->Controls["CB_T_Werte"].Enabled);
        EXPECT_TRUE(w->Controls["RB_MSI"].Visible);  // the fixture has the criminality option
        EXPECT_FALSE(ComparisonControlsShown());
        // The flag was set to true before opening. A follow-up must clear it, while interview 0
        // leaves it as it was.
        EXPECT_EQ(BaselineDiffsValidFlag, !c.later);
        const std::vector<std::string> expected =
            c.later ? std::vector<std::string>{"acute off", "all", "modal"} : std::vector<std::string>{"acute off", "modal"};
        EXPECT_EQ(calls, expected);
        // The protocol is written and shown while the window shows, and
        // goes with it; the grids are filled.
        EXPECT_TRUE(tempFileWhileShown);
        EXPECT_FALSE(fs::exists(CurrentFolder / "ZV.tmp"));
        // `rfind(text, 0)` looks at position 0 alone, so a result of 0 means "starts with". The
        // same idiom is used throughout these tests.
        EXPECT_EQ(EvaluationWindowView().Memo.rfind("ZELVARION Auswertungsprotokoll vom 16.12.2026\r\n", 0), 0u);
        EXPECT_EQ(w->Tabelle_Tests.Cell(1, 0), "RDQ");
        EXPECT_FALSE(w->Tabelle_Anam.Cell(0, 0).empty());
    }

    // Without the criminality option (as the user's options set it) the MSI
    // view is hidden.
    const auto loader = CatalogueServices().LoadUserOptions;
    // The option is switched off through the loader, since opening takes it from the user's
    // options. The service table is shared, so the old loader goes back as soon as the window has
    // opened.
    CatalogueServices().LoadUserOptions = [] { CriminalityOptionFlag = false; };
    Interview(2, "0011w2ebp.ani");
    ew::OpenWindow(*w);
    CatalogueServices().LoadUserOptions = loader;
    EXPECT_FALSE(w->Controls["RB_MSI"].Visible);
}

TEST_F(EvaluationWindowTest, ComparisonGroupIsPresetFromTheCaseFileName)
{
    struct Case {
        const char* file;
        int timePoint;
        int group;
    } cases[] = {
        {"0011w0ehp.ani", 1, 4},  // inpatient beginning
        {"0011w0ebp.ani", 4, 1},  // outpatient beginning
        {"0011w2nbp.ani", 7, 1},  // follow-up
        {"0011w0enp.ani", 0, 4},  // no time point
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Gives every case a known start. The last case depends on it: with no time point `BZ_2`
        // must still be ticked, and `BZ_7` from the case before must not be.
        w->SetChecked("BZ_2", true);
        ew::PresetComparisonGroup(*w, c.file);
        EXPECT_EQ(w->SelectedReferenceTimePoint, c.timePoint);
        EXPECT_EQ(w->SelectedComparisonGroup, c.group);
        // The button of the time point; without one the buttons stay.
        const int ticked = c.timePoint == 0 ? 2 : c.timePoint;
        for (int k = 1; k <= 7; ++k) EXPECT_EQ(w->Checked("BZ_" + std::to_string(k)), k == ticked) << k;
    }
}

// The row count follows from the named groups, the row height from the screen resolution: 20 at
// both 96 and 120 pixels per inch, 17 at 144 and 12 at 192.
TEST_F(EvaluationWindowTest, GroupListHoldsTheNamedGroupsInRowsScaledForTheScreen)
{
    struct Case {
        bool criminality;
        int ppi;
        int rows;
        int height;
    } cases[] = {{false, 96, 3, 20}, {true, 96, 9, 20}, {false, 144, 3, 17}, {false, 120, 3, 20}, {true, 192, 9, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ppi) + (c.criminality ? " criminality" : ""));
        OfferGroupsOfTheEdition(c.criminality);
        ScreenPixelsPerInch = c.ppi;
        ew::FillComparisonGroupList(*w);
        const TGridModel& list = EvaluationWindowView().Tabelle_Vergleichsgruppen;
        ASSERT_EQ(list.RowCount(), c.rows);
        EXPECT_EQ(list.ColCount(), 1);
        for (int r = 0; r < c.rows; ++r) {
            // Groups count from 1 and rows from 0, so row r shows group r + 1. `Cell` takes the
            // column first.
            EXPECT_EQ(list.Cell(0, r), ComparisonGroupNames[r + 1]) << r;
            EXPECT_EQ(list.RowHeight(r), c.height) << r;
        }
    }
    // Runs on the list left by the last case, where row 1 is group 2.
    EXPECT_EQ(EvaluationWindowView().Tabelle_Vergleichsgruppen.Cell(0, 1), "Männer allgemein");
}

// The list's selection is the group whose legend and values are shown; the
// preset group 4 has no row without the criminality option.
TEST_F(EvaluationWindowTest, TheListSelectsTheRowOfTheGroupShown)
{
    struct Case {
        bool criminality;
        Byte group;
        int row;
    } cases[] = {{false, 1, 0}, {false, 3, 2}, {false, 4, -1}, {true, 4, 3}, {true, 9, 8}, {true, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.group) + (c.criminality ? " criminality" : ""));
        OfferGroupsOfTheEdition(c.criminality);
        ew::FillComparisonGroupList(*w);
        w->SelectedComparisonGroup = c.group;
        // The row is the group number less one, as 9 gives 8, if the group has a row at all. Group
        // 0 and a group without a name give -1, meaning no selection.
        EXPECT_EQ(ew::ComparisonGroupRow(*w), c.row);
    }
}

// The general edition offers no offender group, but an inpatient interview
// is still compared with group 4: the legend and the protocol name the
// group whose values they show, and no row of the list is selected.
TEST_F(EvaluationWindowTest, TheGeneralEditionNamesTheOffenderGroupItComparesAnInpatientInterviewWith)
{
    // The loader is kept before the test values are installed and goes back after opening. The
    // values read by then stay in use for the legend and protocol checked below.
    const auto loader = CatalogueServices().LoadReferenceValues;
    InstallReferenceValues();
    MarkNormTablesChanged();
    const TCriminalityOptionLoader generalEdition(false);
    MarkCatalogueChanged();
    // This file name presets time point 1 and group 4, the group that has no name in this edition.
    Interview(0, "0011w0ehp.ani");
    ew::OpenWindow(*w);
    CatalogueServices().LoadReferenceValues = loader;
    // Proves the premise: the list's name for group 4 is empty, so the name in the legend cannot
    // come from `ComparisonGroupNames`.
    ASSERT_EQ(ComparisonGroupNames[4], "");
    EXPECT_EQ(EvaluationWindowView().Tabelle_Vergleichsgruppen.RowCount(), 3);
    Tick("CB_T_Werte", true);
    EXPECT_EQ(w->SelectedComparisonGroup, 4);
    EXPECT_EQ(w->SelectedReferenceTimePoint, 1);
    EXPECT_EQ(w->Controls["L_VG_Legende"].Text, "Vergleichsgruppe: Gesamtstichprobe Straftäter (N=1859)");
    EXPECT_NE(EvaluationWindowView().Memo.find("T-Werte-Vergleich zu Gesamtstichprobe Straftäter, Beginn stationär (N=1859)"),
              std::string::npos);
    EXPECT_EQ(ew::ComparisonGroupRow(*w), -1);
    EXPECT_EQ(ComparisonGroupName(2), "Männer allgemein");
    EXPECT_EQ(ComparisonGroupName(0), "");
    // The norm tables are shared state as well, so the values used here must not reach a later
    // test.
    ResetNormTables();
    MarkNormTablesChanged();
}

// The legend has to follow both choices, the group from the list and the time point from the
// buttons, and both must be ignored while T-values are off.
TEST_F(EvaluationWindowTest, ChoosingAGroupWritesItsLegendWithTheSampleSize)
{
    const auto loader = CatalogueServices().LoadReferenceValues;
    InstallReferenceValues();
    MarkNormTablesChanged();
    OpenSecond();
    CatalogueServices().LoadReferenceValues = loader;
    Tick("CB_T_Werte", true);
    EXPECT_TRUE(ComparisonControlsShown());
    Tick("BZ_4", true);
    EXPECT_EQ(w->SelectedReferenceTimePoint, 4);
    // Compared up to "(N=" because the sample size depends on the cell chosen by group and time
    // point together.
    EXPECT_EQ(w->Controls["L_VG_Legende"].Text.rfind("Vergleichsgruppe: " + ComparisonGroupNames[w->SelectedComparisonGroup] + " (N=", 0), 0u);
    // Column 0, row 1 selects group 2.
    ew::Tabelle_VergleichsgruppenSelection(*w, 0, 1);
    EXPECT_EQ(w->SelectedComparisonGroup, 2);
    EXPECT_EQ(w->Controls["L_VG_Legende"].Text, "Vergleichsgruppe: Männer allgemein (N=793)");
    EXPECT_EQ(w->DifferenceDisplayFlag, 0);
    EXPECT_NE(EvaluationWindowView().Memo.find("Männer allgemein"), std::string::npos);
    // A time-point button chooses another cell of the same group.
    Tick("BZ_1", true);
    EXPECT_EQ(w->SelectedReferenceTimePoint, 1);
    EXPECT_EQ(w->Controls["L_VG_Legende"].Text.rfind("Vergleichsgruppe: Männer allgemein (N=", 0), 0u);
    // With T-values off neither a row nor a button changes the choice.
    Tick("CB_T_Werte", false);
    EXPECT_FALSE(ComparisonControlsShown());
    // Row 0 would mean group 1 and the button time point 4. With T-values off, the earlier choice
    // of group 2 and time point 1 has to survive both clicks.
    ew::Tabelle_VergleichsgruppenSelection(*w, 0, 0);
    Tick("BZ_4", true);
    EXPECT_EQ(w->SelectedComparisonGroup, 2);
    EXPECT_EQ(w->SelectedReferenceTimePoint, 1);
    ResetNormTables();
    MarkNormTablesChanged();
}

// The flag and the difference arrays after sequences of clicks.
TEST_F(EvaluationWindowTest, OptionStatesHoldAfterEverySequenceOfClicks)
{
    struct Step {
        const char* control;
        bool on;
    };
    // One sequence of clicks with the boxes left ticked, the difference flag, the comparisons run
    // in order and the messages shown. Across the table the flag is 1 when a difference box is
    // ticked and T-values are not. "Last" and T-values exclude each other, as do "SB - FB" and
    // T-values; base can stand beside T-values or "SB - FB". Ticking T-values over "last" or "SB -
    // FB" unticks that box with a message, while ticking "last" over T-values unticks them
    // silently.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        const char* ticked;
        int flag;
        std::vector<std::string> comparisons;
        std::vector<std::string> messages;
    } cases[] = {
        {"base", {{"CB_Diff", true}}, "CB_Diff", 1, {"first"}, {}},
        {"base twice", {{"CB_Diff", true}, {"CB_Diff", false}}, "", 0, {"first"}, {}},
        {"base, last, base", {{"CB_Diff", true}, {"CB_Diff_last", true}, {"CB_Diff", true}}, "CB_Diff", 1,
         {"first", "previous", "first"}, {}},
        {"base, sb-fb, base", {{"CB_Diff", true}, {"CB_Diff_SBFB", true}, {"CB_Diff", false}}, "", 0,
         {"first", "self", "first"}, {}},
        {"base and t-values", {{"CB_Diff", true}, {"CB_T_Werte", true}}, "CB_Diff+CB_T_Werte", 0, {"first"}, {}},
        {"t-values then base", {{"CB_T_Werte", true}, {"CB_Diff", true}}, "CB_Diff+CB_T_Werte", 0, {"first"}, {}},
        {"base, t-values on and off", {{"CB_Diff", true}, {"CB_T_Werte", true}, {"CB_T_Werte", false}}, "CB_Diff", 1,
         {"first"}, {}},
        {"last", {{"CB_Diff_last", true}}, "CB_Diff_last", 1, {"previous"}, {}},
        {"last unticked", {{"CB_Diff_last", true}, {"CB_Diff_last", false}}, "", 0, {"previous", "previous"}, {}},
        {"t-values then last", {{"CB_T_Werte", true}, {"CB_Diff_last", true}}, "CB_Diff_last", 1, {"previous"}, {}},
        {"sb-fb", {{"CB_Diff_SBFB", true}}, "CB_Diff_SBFB", 1, {"self"}, {}},
        {"sb-fb then t-values", {{"CB_Diff_SBFB", true}, {"CB_T_Werte", true}}, "CB_T_Werte", 0, {"self"},
         {NoNormValuesMessage}},
        {"last then t-values", {{"CB_Diff_last", true}, {"CB_T_Werte", true}}, "CB_T_Werte", 0, {"previous"},
         {NoNormValuesMessage}},
        {"base and sb-fb", {{"CB_Diff", true}, {"CB_Diff_SBFB", true}}, "CB_Diff+CB_Diff_SBFB", 1, {"first", "self"}, {}},
        {"base, sb-fb on and off", {{"CB_Diff", true}, {"CB_Diff_SBFB", true}, {"CB_Diff_SBFB", false}}, "CB_Diff", 1,
         {"first", "self", "self", "first"}, {}},
        {"t-values", {{"CB_T_Werte", true}}, "CB_T_Werte", 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reopening resets the options and empties the recordings, so no case inherits ticks from
        // the one before.
        OpenSecond();
        // In "base, sb-fb on and off" the clicks record "first", then "self", then "self" again on
        // unticking, and finally "first", because base is still ticked and the arrays must hold
        // its differences again.
        for (const Step& s : c.steps) Tick(s.control, s.on);
        EXPECT_EQ(Ticked(), c.ticked);
        EXPECT_EQ(w->DifferenceDisplayFlag, c.flag);
        EXPECT_EQ(calls, c.comparisons);
        EXPECT_EQ(ui.messages, c.messages);
        EXPECT_EQ(ComparisonControlsShown(), w->Checked("CB_T_Werte"));
        // "DIFFBase" alone means the arrays hold the differences to the first interview.
        if (std::string(c.ticked) == "CB_Diff") {
            EXPECT_TRUE(BaselineDiffsValidFlag);
        }
    }
}

TEST_F(EvaluationWindowTest, EveryOptionRewritesTheProtocolAndTheMemoShowsTheTextJustBuilt)
{
    OpenSecond();
    const fs::path tmp = CurrentFolder / "ZV.tmp";
    ASSERT_TRUE(tempFileWhileShown);
    // A file that is no longer ours: the memo must never show it.
    fs::remove(tmp);
    // A folder under the file's name makes the write fail for every user. The memo must still
    // carry the new text, which shows that it is filled from the text in memory and not read back
    // from disk.
    fs::create_directory(tmp);
    Tick("CB_Diff", true);
    ASSERT_EQ(ui.messages.size(), 1u);  // the write error, once
    EXPECT_NE(ui.messages[0].find("ZV.tmp"), std::string::npos);
    EXPECT_EQ(EvaluationWindowView().Memo.rfind("ZELVARION Auswertungsprotokoll vom 16.12.2026", 0), 0u);
    EXPECT_NE(EvaluationWindowView().Memo.find("inkl. Differenzen zur Erstbefragung"), std::string::npos);
    fs::remove(tmp);

    // Each option ends with the protocol on disk as the memo shows it.
    for (const char* control : {"CB_Diff_SBFB", "CB_T_Werte", "RB_KOM", "RB_GLM_FB"}) {
        SCOPED_TRACE(control);
        // Removing the file first means that it can exist afterwards only if this very click wrote
        // it.
        fs::remove(tmp);
        Tick(control, true);
        EXPECT_EQ(zvtest::ReadWholeFile(tmp), EvaluationWindowView().Memo);
    }
    // The prognosis views refill only their grid.
    fs::remove(tmp);
    // With the file removed beforehand, a rewrite would show up as a new one.
    Tick("RB_Prognose_FB", true);
    EXPECT_FALSE(fs::exists(tmp));

    // "Beenden" removes the file; a missing one is no error.
    Tick("RB_RDQ", true);
    ew::BeendenClick(*w);
    EXPECT_FALSE(fs::exists(tmp));
    // The second call runs with the file already gone; both calls still close the window, hence
    // two "close" entries below.
    ew::BeendenClick(*w);
    // "T-Werte" unticked "SB - FB", so "DIFFBase" alone took the
    // differences to the first interview back.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "self", "first", "close", "close"}));
}

// The temporary protocol holds the client's personal data: while the
// window shows it is the owner's alone, also over a file left under its name
// with a wider mode, and it is gone when the window has closed.
TEST_F(EvaluationWindowTest, TheTemporaryProtocolIsOwnerOnlyWhileShownAndGoneAfterwards)
{
    const fs::path tmp = CurrentFolder / "ZV.tmp";
    fs::create_directories(CurrentFolder);
    folder.WriteFile("Aktuell/ZV.tmp", "alt");
    fs::permissions(tmp, fs::perms::all, fs::perm_options::replace);
    // With a mask of 0 nothing is taken off the mode a file is created with, so owner-only rights
    // must come from the window's own code. The mask belongs to the whole process and is restored
    // right after opening, before any check.
    const mode_t mask = ::umask(0);
    // Starts as "none", so the check below fails if the callback never ran.
    fs::perms whileShown = fs::perms::none;
    // Replaces the fixture's callback, so this opening records no "modal" and leaves
    // `tempFileWhileShown` alone. It refers to locals of this test and must not run after the test
    // ends.
    window.OnShowModal = [&] { whileShown = fs::status(tmp).permissions(); };
    OpenSecond();
    ::umask(mask);
    EXPECT_EQ(whileShown, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(tmp));
}

TEST_F(EvaluationWindowTest, AcuteModeHidesTheAreasAndLeavesTheOptions)
{
    OpenSecond();
    Tick("CB_Diff", true);
    // Drops the "first" from ticking base, so the next check shows that switching to acute mode
    // starts no comparison.
    calls.clear();
    Tick("CB_AKUT", true);
    EXPECT_EQ(calls, std::vector<std::string>{"acute on"});
    for (const char* name : {"L_Tests", "P_Tests", "L_Anam", "P_Anam", "L_Testlegende", "L_Anamlegende"})
        EXPECT_FALSE(w->Controls[name].Visible) << name;
    EXPECT_TRUE(w->Checked("CB_Diff"));
    Tick("CB_AKUT", false);
    for (const char* name : {"L_Tests", "P_Tests", "L_Anam", "P_Anam"}) EXPECT_TRUE(w->Controls[name].Visible) << name;
    EXPECT_EQ(calls, (std::vector<std::string>{"acute on", "acute off"}));
}

TEST_F(EvaluationWindowTest, DocumentNamesNeverReplaceAnEarlierEvaluation)
{
    struct Case {
        const char* file;
        int length;
        const char* base;
    } cases[] = {{"5082m0ebx.ani", 4, "ZV_5082m0ebx_Auswertung"},
                 {"508m0ebx.ani", 3, "ZV_508m0ebx_Auswertung"},
                 {"50", 3, "ZV_50_Auswertung"}};
    for (const Case& c : cases) {
        Befragung& r = Interviews[3];
        r.FileName = c.file;
        r.ClientNumberLength = static_cast<Byte>(c.length);
        // The expected names keep the client number and the five characters after it: 4 + 5 = 9
        // for "5082m0ebx", 3 + 5 = 8 for "508m0ebx". "50" is shorter than its client number length
        // and is used whole.
        EXPECT_EQ(EvaluationDocumentBaseName(r), c.base);
    }

    const fs::path docs = folder.Path() / "docs";
    fs::create_directories(docs);
    std::string suffix;
    // The first document carries no number and an empty suffix; numbering starts at "_002" once
    // the plain name is taken.
    EXPECT_EQ(NextEvaluationDocumentPath(docs, "ZV_x", suffix), docs / "ZV_x.doc");
    EXPECT_EQ(suffix, "");
    folder.WriteFile("docs/ZV_x.doc", "a");
    fs::create_directory(docs / "ZV_x_002.doc");  // a folder takes the name as well
    // `fs::exists` follows links and reports false for this one, so a check by that call alone
    // would take the name for free. With the plain name, 002 and 003 taken, the next is 004.
    fs::create_symlink(docs / "nowhere", docs / "ZV_x_003.doc");  // so does a dangling link
    EXPECT_EQ(NextEvaluationDocumentPath(docs, "ZV_x", suffix), docs / "ZV_x_004.doc");
    EXPECT_EQ(suffix, "_004");
    // Fills 004 to 1000. The number is padded to at least three digits but not limited to them, so
    // the search must go on to 1001.
    for (int n = 4; n <= 1000; ++n) {
        std::string digits;
        folder.WriteFile("docs/ZV_x_" + NumberToStrZeroPad(3, digits, n) + ".doc", "");
    }
    EXPECT_EQ(NextEvaluationDocumentPath(docs, "ZV_x", suffix), docs / "ZV_x_1001.doc");
}

TEST_F(EvaluationWindowTest, SavingWritesNewDocumentsAndReportsAFailedWrite)
{
    OpenSecond();
    // The folder is not there before the first save, so saving has to create it.
    EXPECT_FALSE(fs::exists(StartFolder / "Auswertungen"));
    const fs::path first = ew::SpeichernClick(*w);
    const fs::path second = ew::SpeichernClick(*w);
    EXPECT_EQ(first, StartFolder / "Auswertungen" / "ZV_0011w2ebp_Auswertung.doc");
    EXPECT_EQ(second, StartFolder / "Auswertungen" / "ZV_0011w2ebp_Auswertung_002.doc");
    EXPECT_EQ(ui.messages, (std::vector<std::string>{
                               "Im Ordner \"Auswertungen\" unter \"ZV_0011w2ebp_Auswertung.doc\" gespeichert!",
                               "Im Ordner \"Auswertungen\" unter \"ZV_0011w2ebp_Auswertung_002.doc\" gespeichert!"}));
    EXPECT_EQ(zvtest::ReadWholeFile(first).rfind("ZELVARION Auswertungsprotokoll vom 16.12.2026\r\n", 0), 0u);

    // A folder that cannot be written: the error, no confirmation, no file,
    // and the earlier documents as they were.
    const std::string before = zvtest::ReadWholeFile(first);
    // Root may write despite the permission bits, so this part would prove nothing there. Mode
    // 0500 still lets the folder be listed and searched, but no entry can be created in it.
    if (geteuid() != 0) {
        ::chmod((StartFolder / "Auswertungen").c_str(), 0500);
        ui.Clear();
        EXPECT_TRUE(ew::SpeichernClick(*w).empty());
        ::chmod((StartFolder / "Auswertungen").c_str(), 0700);
        // The mode is back to 0700 by now, since a failing ASSERT leaves the test at once and the
        // folder must be writable again to be emptied below.
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].find("gespeichert!"), std::string::npos);
        EXPECT_NE(ui.messages[0].find("ZV_0011w2ebp_Auswertung_003.doc"), std::string::npos) << ui.messages[0];
        EXPECT_FALSE(fs::exists(StartFolder / "Auswertungen" / "ZV_0011w2ebp_Auswertung_003.doc"));
        EXPECT_EQ(zvtest::ReadWholeFile(first), before);
        // Two entries are the two saved documents; a third would be a remnant of the failed write.
        int files = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(StartFolder / "Auswertungen")) ++files;
        EXPECT_EQ(files, 2);
    }
    // A file where the folder should be (fails for every user).
    fs::remove_all(StartFolder / "Auswertungen");
    folder.WriteFile("Auswertungen", "kein Ordner");
    ui.Clear();
    EXPECT_TRUE(ew::SpeichernClick(*w).empty());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].find("gespeichert!"), std::string::npos);
    // The plain name is tried again, because the earlier documents went with the folder.
    EXPECT_NE(ui.messages[0].find("ZV_0011w2ebp_Auswertung.doc"), std::string::npos) << ui.messages[0];
    EXPECT_EQ(folder.ReadFile("Auswertungen"), "kein Ordner");
}

TEST_F(EvaluationWindowTest, PrintHeaderNamesClientAndInterview)
{
    Befragung& r = Interview(2, "0011w2ebp.ani");
    const std::array<std::string, 3> expected = {"ZELVARION Auswertung vom 16.12.2026",
                                                 "Erika Muster, geb. am 15.03.1980",
                                                 "Befragung: 0011w2ebp vom 10.06.2020"};
    EXPECT_EQ(EvaluationPrintHeader(r), expected);
    // Two characters are fewer than the client number length of 4, so the interview code is left
    // empty and two spaces stand in a row. The document name differs here: it uses a short file
    // name whole.
    r.FileName = "ab";
    EXPECT_EQ(EvaluationPrintHeader(r)[2], "Befragung:  vom 10.06.2020");
}

} // namespace
