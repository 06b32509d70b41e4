/*
 * Drives the therapy plan panel inside the case window and checks what reaches the three grids,
 * the plan table in memory, the interview file and the exported document. The first fixture builds
 * the window and finds controls by object name; its helpers send clicks and cell changes straight
 * to the widgets and count rows from 1. An interview has to be written and opened before the panel
 * is opened, since the panel fills its grids from it. The second fixture opens the case window as
 * a modal dialog through a hook and covers leaving with unsaved rows. Messages, questions and
 * calls are recorded and compared as text.
 */
#include "casewindow/therapy_plan_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "casedata/catalogue/label_tables.h"
#include "casedata/model/case_tables.h"
#include "casewindow/case_window_form.h"
#include "casewindow/case_window_test_fixture.h"
#include "casewindow/therapy_suggestions.h"
#include "forms/caption_fit_qt.h"
#include "platform/qt_services_qt.h"
#include "shell/form_links.h"
#include "shell/main_menu_form.h"
#include "zvtest/real_ui.h"

namespace {

namespace fs = std::filesystem;

// Holds one case window per test. The constructor registers the window first and then looks up
// form and panel, because both pointers come from functions that find it only once it has been
// created.
class TherapyPlanPanelTest : public casewindowtest::CaseWindowTest {
protected:
    TherapyPlanPanelTest()
    {
        // The recording links of the fixture stay, beside the link to the
        // plan panel.
        CreateRegisteredWindow<TAnam_bearbeiten>(TWindowId::CaseWindow, &window);
        form = Anam_bearbeitenWindow();
        panel = TherapyPlanPanel();
    }
    // The links are global state, so they are emptied here; otherwise the next test would start
    // with the links of this one. This body runs before the member window is destroyed.
    ~TherapyPlanPanelTest() override { CaseWindowLinks() = {}; }

    template <class W>
    W* Find(const char* name) const
    {
        // A name that matches no control of type W is recorded as a failure that shows the name,
        // and the null pointer is handed on to the caller.
        W* widget = form->findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QTableWidget* Grid(const char* name) const { return Find<QTableWidget>(name); }
    void Press(const char* name) const { Find<QPushButton>(name)->click(); }
    static std::string Cell(const QTableWidget* t, int row, int column)
    {
        // Rows are counted as in the panel's handlers, where row 0 is the header: row 1 here is
        // index 0 of the table widget. A cell without an item reads as an empty string.
        const QTableWidgetItem* item = t->item(row - 1, column);
        return item ? zv::FromQt(item->text()) : std::string();
    }
    // Types into a cell as the grid's editor leaves it.
    static void Type(QTableWidget* t, int row, int column, const std::string& text)
    {
        // setText makes the table report a changed cell, which is how the panel learns of the
        // edit. The item must already exist; no new one is created for an empty cell.
        t->item(row - 1, column)->setText(zv::ToQt(text));
    }
    // Emits the grid's click signal directly, so no mouse position is needed and the window need
    // not be shown.
    void Select(int row, int column) const { emit Grid("Tabelle_1")->cellClicked(row - 1, column); }
    std::vector<std::string> Row(int row) const
    {
        // The six cells in grid order: date, topic, weight, method, the column filled with 10 for
        // a new row, and the end date.
        std::vector<std::string> cells;
        for (int c = 0; c < 6; ++c) cells.push_back(Cell(Grid("Tabelle_3"), row, c));
        return cells;
    }
    void OpenPanel()
    {
        Press("Therapieplan");
        // Drops what was recorded up to here, so that a test compares just the messages of its own
        // steps.
        ui.Clear();
    }
    // The client 0123m: a first and a later interview.
    void WriteClient()
    {
        WriteCase(kFirst);
        WriteCase(kLater);
    }
    std::string Document() const { return folder.ReadFile("Plaene/ZV_0123m_Zelvarion.doc"); }

    // Both names begin with 0123m, the client, and differ in the digit after it: 0 for the first
    // interview, 1 for the later one.
    static constexpr const char* kFirst = "0123m0ebp.ani";
    static constexpr const char* kLater = "0123m1ebp.ani";

    THauptM window;
    TAnam_bearbeiten* form = nullptr;
    TTherapyPlanPanel* panel = nullptr;
};

// The panel as built, before an interview is open: places, captions and the row counts the grids
// start with. Filling replaces these counts; the next test finds 0 plan rows after opening where
// 25 stand here.
TEST_F(TherapyPlanPanelTest, ControlsWithTheirPlacesCaptionsAndSettings)
{
    ASSERT_NE(panel, nullptr);
    const struct {
        const char* Name;
        int Left, Top, Width, Height;
        const char* Text;
    } cases[] = {
        {"L_Themenvorschlaege", 8, 2, 117, 20, "Themenvorschläge"},
        {"CB_Verlauf", 204, 1, 184, 21, "Therapieverlauf berücksichtigt"},
        {"Tabelle_1", 9, 32, 380, 160, ""},
        {"Tabelle_2", 408, 32, 380, 124, ""},
        {"B_Zeile_hinzu", 410, 168, 104, 25, "Zeile hinzufügen"},
        {"B_Uebernehmen", 684, 168, 104, 25, "Übernehmen"},
        {"L_Therapieplan", 9, 213, 82, 20, "Therapieplan"},
        {"Tabelle_3", 9, 248, 778, 282, ""},
        {"L_Legende", 10, 528, 566, 15, ""},
        {"B_Hilfe_Therapieplan", 8, 568, 150, 36, "Hilfe zum Therapieplan"},
        {"Exportieren", 416, 568, 150, 36, "Exportieren"},
        {"Speichern", 638, 568, 150, 36, "Speichern"},
    };
    for (const auto& c : cases) {
        QWidget* w = Find<QWidget>(c.Name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), QRect(c.Left, c.Top, c.Width, c.Height)) << c.Name;
        QString text;
        // A check box is a button too, so this cast covers CB_Verlauf. For a grid both casts give
        // null and the text stays empty, which is what the table above expects. L_Legende is empty
        // as well, since its text comes with the opening.
        if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
        if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
        EXPECT_EQ(zv::FromQt(text), c.Text) << c.Name;
    }
    EXPECT_FALSE(Find<QCheckBox>("CB_Verlauf")->isEnabled());
    EXPECT_EQ(Grid("Tabelle_1")->columnCount(), 2);
    EXPECT_EQ(Grid("Tabelle_1")->rowCount(), 25);
    EXPECT_EQ(Grid("Tabelle_1")->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(Grid("Tabelle_2")->rowCount(), 6);
    EXPECT_EQ(Grid("Tabelle_3")->columnCount(), 6);
    EXPECT_EQ(Grid("Tabelle_3")->rowCount(), 25);
    // isVisibleTo asks whether the panel would show if the form did. The form itself is not shown
    // in this test, so isVisible would be false in either case and prove nothing.
    EXPECT_FALSE(Find<QWidget>("P_Therapieplan")->isVisibleTo(form));
}

// Follows rows on their two ways into the plan, by a click in Tabelle_1 and by B_Uebernehmen from
// Tabelle_2, and checks that a topic already in the plan is not added again.
TEST_F(TherapyPlanPanelTest, TakingSuggestionsOwnRowsAndTheEndDate)
{
    WriteClient();
    OpenInterview(kFirst);
    OpenPanel();
    EXPECT_TRUE(Find<QWidget>("P_Therapieplan")->isVisibleTo(form));
    EXPECT_EQ(zv::FromQt(Find<QLabel>("L_Legende")->text()), TherapyMethodLegend);
    const QCheckBox* course = Find<QCheckBox>("CB_Verlauf");
    EXPECT_FALSE(course->isChecked());
    EXPECT_FALSE(course->isEnabled());
    QTableWidget* suggestions = Grid("Tabelle_1");
    QTableWidget* plan = Grid("Tabelle_3");
    EXPECT_EQ(zv::FromQt(suggestions->horizontalHeaderItem(0)->text()), "Aus Anamnese & Tests");
    EXPECT_EQ(zv::FromQt(plan->horizontalHeaderItem(5)->text()), "Beendet");
    ASSERT_EQ(suggestions->rowCount(), TherapySuggestionCount());
    ASSERT_GT(suggestions->rowCount(), 0);
    EXPECT_EQ(plan->rowCount(), 0);

    // The same suggestion twice, then its weight cell.
    const std::string text = Cell(suggestions, 1, 0);
    // All three clicks fall on suggestion 1, so the plan must end with one row and the row counter
    // with 1.
    Select(1, 0);
    Select(1, 0);
    Select(1, 1);
    ASSERT_EQ(plan->rowCount(), 1);
    EXPECT_EQ(TherapyPlanRowCount, 1);
    // A taken row gets today's date, the suggestion's text and weight, the method hint looked up
    // by the text, a 10 and an empty end date. The literal date holds as long as the test's
    // current day is 07.03.2026.
    EXPECT_EQ(Row(1), (std::vector<std::string>{"07.03.2026", text, Cell(suggestions, 1, 1),
                                                MethodHintForSuggestion(text), "10", ""}));

    // "0" finishes the topic today, "50" opens it again.
    Type(plan, 1, 2, "0");
    EXPECT_EQ(Cell(plan, 1, 5), "07.03.2026");
    // An edit in another column must leave the end date alone; it follows the weight.
    Type(plan, 1, 3, "Kommentar");
    EXPECT_EQ(Cell(plan, 1, 5), "07.03.2026");
    Type(plan, 1, 2, "50");
    EXPECT_EQ(Cell(plan, 1, 5), "");

    // Own suggestions: weight 5 refused, the others taken; twice adds nothing.
    QTableWidget* own = Grid("Tabelle_2");
    // Three rows for three outcomes: weight 5 lies below 10 and is refused, 40 lies within 10 to
    // 99 and is taken, and 0 discards the row.
    Type(own, 1, 0, "Eigenes Thema");
    Type(own, 1, 1, "5");
    Type(own, 2, 0, "Zweites Thema");
    Type(own, 2, 1, "40");
    Type(own, 3, 0, "Verworfen");
    Type(own, 3, 1, "0");
    // The topic is gone as soon as the 0 is typed, before B_Uebernehmen is pressed.
    EXPECT_EQ(Cell(own, 3, 0), "");
    Press("B_Uebernehmen");
    Press("B_Uebernehmen");
    // The refused row stays in Tabelle_2, so the second press reports it again. The row with
    // weight 40 does not appear a second time, which leaves two plan rows: the clicked suggestion
    // and this one.
    EXPECT_EQ(ui.messages, std::vector<std::string>({"Gewicht in Zeile 1 zwischen 10 und 99",
                                                     "Gewicht in Zeile 1 zwischen 10 und 99"}));
    ASSERT_EQ(plan->rowCount(), 2);
    // An own topic carries no method hint here, so the method cell stays empty; date and 10 are
    // filled as for a clicked suggestion.
    EXPECT_EQ(Row(2), (std::vector<std::string>{"07.03.2026", "Zweites Thema", "40", "", "10", ""}));
    EXPECT_EQ(Cell(own, 1, 0), "Eigenes Thema");
    EXPECT_EQ(TherapyPlanRowCount, 2);
    Press("B_Zeile_hinzu");
    EXPECT_EQ(own->rowCount(), 7);
    // The cursor below the last row adds one more.
    own->setCurrentCell(6, 0);
    // Index 6 is the seventh and last row after the button added one to the six, so the Down key
    // has no row to move to and the grid grows to eight.
    QTest::keyClick(own, Qt::Key_Down);
    EXPECT_EQ(own->rowCount(), 8);
}

// Saving checks the rows, stores them and shows them again from the store. A refusal stops before
// the store, so the grid and the plan table then differ until a later save succeeds.
TEST_F(TherapyPlanPanelTest, SavingReloadsTheStoredPlanAndARefusedSaveKeepsTheEdit)
{
    WriteClient();
    OpenInterview(kFirst);
    OpenPanel();
    QTableWidget* plan = Grid("Tabelle_3");
    Select(1, 0);
    Select(2, 0);
    Type(plan, 1, 1, "");   // a row without topic is dropped
    Press("Speichern");
    EXPECT_EQ(ui.messages, std::vector<std::string>({"Therapieplan gespeichert!"}));
    // Of the two rows taken, the first lost its topic and is dropped, so the former second row is
    // now row 1.
    ASSERT_EQ(plan->rowCount(), 1);
    const std::vector<std::string> stored = Row(1);

    // Refilling the grid after the save writes cells too; those writes must not count as edits by
    // the user.
    EXPECT_FALSE(TherapyPlanModel().Modified);

    // Refused: the rows stay as typed and changed; the plan table keeps the
    // plan last stored.
    ui.Clear();
    Type(plan, 1, 2, "5");
    Press("Speichern");
    EXPECT_EQ(ui.messages, std::vector<std::string>({"Gewicht in Zeile 1 zwischen 10 und 99 oder 0!"}));
    std::vector<std::string> typed = stored;
    // The expected row is the stored one with just the weight replaced, which shows that the
    // refusal changed no other cell.
    typed[PlanWeight] = "5";
    EXPECT_EQ(Row(1), typed);
    EXPECT_TRUE(TherapyPlanModel().Modified);
    // The plan table is indexed by column first and counts columns from 1, while PlanWeight counts
    // from 0: column 3 here is cell 2 of the grid row.
    EXPECT_EQ(TherapyPlan[3][1], stored[PlanWeight]);

    // Sorting by the weight column: numbers from the highest; a row added
    // afterwards stays at the end.
    Select(3, 0);
    Select(4, 0);
    Type(plan, 1, 2, "45");
    Type(plan, 2, 2, "12");
    Type(plan, 3, 2, "70");
    // The weights 45, 12, 70 become 70, 45, 12. A second click on the same header turns the order
    // round to 12, 45, 70.
    emit plan->horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(Cell(plan, 1, 2), "70");
    EXPECT_EQ(Cell(plan, 2, 2), "45");
    EXPECT_EQ(Cell(plan, 3, 2), "12");
    emit plan->horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(Cell(plan, 1, 2), "12");
    Select(5, 0);
    // The new row lands at position 4 although the grid was sorted before; adding a row does not
    // sort again.
    EXPECT_EQ(Cell(plan, 4, 1), Cell(Grid("Tabelle_1"), 5, 0));
}

// Exporting first tries to save and then writes the document from the stored plan, so a refused
// edit costs a message but does not stop the export.
TEST_F(TherapyPlanPanelTest, ExportSavesQuietlyAndWritesThePlanAsLastStored)
{
    WriteClient();
    OpenInterview(kFirst);
    OpenPanel();
    QTableWidget* plan = Grid("Tabelle_3");
    Select(1, 0);
    const std::string topic = Cell(plan, 1, 1);
    Press("Exportieren");
    // The export message stands alone: the save that precedes it succeeds without reporting
    // "Therapieplan gespeichert!".
    EXPECT_EQ(ui.messages, std::vector<std::string>({"Im Ordner \"Plaene\" unter \"ZV_0123m_Zelvarion.doc\" exportiert!"}));
    EXPECT_NE(Document().find("1 Therapiethemen:\r\n"), std::string::npos);
    // The cells of a row are joined by " $ " in the document, so this text fixes the order date,
    // topic, weight.
    EXPECT_NE(Document().find("07.03.2026 $ " + topic + " $ " + Cell(plan, 1, 2) + " $ "), std::string::npos);

    // Refused: the grid keeps the edit, the document shows the stored plan.
    ui.Clear();
    Type(plan, 1, 2, "5");
    Press("Exportieren");
    EXPECT_EQ(ui.messages, std::vector<std::string>({"Gewicht in Zeile 1 zwischen 10 und 99 oder 0!",
                                                     "Im Ordner \"Plaene\" unter \"ZV_0123m_Zelvarion.doc\" exportiert!"}));
    EXPECT_EQ(Cell(plan, 1, 2), "5");
    // Searching with the separators finds 5 as a whole cell; a bare 5 could turn up in a date or
    // another number.
    EXPECT_EQ(Document().find(" $ 5 $ "), std::string::npos);
    EXPECT_NE(Document().find(topic), std::string::npos);
    // Two exports leave one entry in the folder: the second replaces the first under the same name
    // and leaves nothing else behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "Plaene"), fs::directory_iterator()), 1);
}

// The row count is stored as text in row 0 of the topic column, so it can be unreadable. Opening
// then has to go by the rows that are filled.
TEST_F(TherapyPlanPanelTest, AFollowUpTicksTheBoxAndADamagedCountOpensTheStoredRows)
{
    WriteClient();
    OpenInterview(kFirst);
    for (int r = 1; r <= 3; ++r) {
        TherapyPlan[2][r] = "Thema " + std::to_string(r);
        TherapyPlan[3][r] = "50";
        TherapyPlan[5][r] = "10";
    }
    TherapyPlan[2][0] = "abc";
    // Writing the file, clearing memory and opening again makes the damaged count come in by the
    // same way as a real file, not just from the table in memory.
    ASSERT_TRUE(WriteInterviewFile(Interviews[0]));
    ClearAllCaseData();
    OpenInterview(kFirst);
    OpenPanel();
    QTableWidget* plan = Grid("Tabelle_3");
    ASSERT_EQ(plan->rowCount(), 3);
    EXPECT_EQ(Cell(plan, 3, 1), "Thema 3");
    // The count is repaired from the rows: "abc" with three filled topics gives 3.
    EXPECT_EQ(TherapyPlanRowCount, 3);
    // A row added to the table elsewhere shows after a refill.
    TherapyPlan[2][4] = "Aus dem Termin";
    // The count has to rise with the new row, from 3 to 4. The call below is the free function,
    // which refills the grids of the open panel from the table.
    TherapyPlan[2][0] = "4";
    SetupTherapyPlanGrids();
    ASSERT_EQ(plan->rowCount(), 4);
    EXPECT_EQ(Cell(plan, 4, 1), "Aus dem Termin");

    OpenInterview(kLater);
    calls.clear();
    OpenPanel();
    // For a later interview the box is ticked by the program; it stays disabled, so it informs the
    // user and offers no choice.
    EXPECT_TRUE(Find<QCheckBox>("CB_Verlauf")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>("CB_Verlauf")->isEnabled());
    EXPECT_EQ(Grid("Tabelle_1")->rowCount(), TherapySuggestionCount());
}

// A write error must behave like a refusal for the user: the grid keeps the edit and stays marked
// as changed, while the plan table goes back to what was last stored.
TEST_F(TherapyPlanPanelTest, AfterAFailedWriteTheRowsStayAndTheExportShowsThePlanLastStored)
{
    WriteClient();
    OpenInterview(kFirst);
    OpenPanel();
    QTableWidget* plan = Grid("Tabelle_3");
    Select(1, 0);
    Press("Speichern");
    ASSERT_EQ(ui.messages, std::vector<std::string>({"Therapieplan gespeichert!"}));
    const std::vector<std::string> stored = Row(1);

    // A folder in place of the first interview: the next write fails.
    fs::remove(folder / "Aktuell" / kFirst);
    // A file cannot be written where a folder has its name. The folder inside keeps it from being
    // empty, so it cannot simply be removed or replaced either.
    fs::create_directories(folder / "Aktuell" / kFirst / "inhalt");
    ui.Clear();
    Type(plan, 1, 3, "Nicht gespeichert");
    Press("Speichern");
    ASSERT_FALSE(ui.messages.empty());
    // The message has to name the interview file that could not be written.
    EXPECT_NE(ui.messages.back().find(kFirst), std::string::npos) << ui.messages.back();
    EXPECT_EQ(Cell(plan, 1, 3), "Nicht gespeichert");
    EXPECT_TRUE(TherapyPlanModel().Modified);
    EXPECT_EQ(TherapyPlan[4][1], stored[PlanMethod]);

    ui.Clear();
    Press("Exportieren");
    // Just the last message is compared, because the export tries to save first and that attempt
    // can report its own failure before.
    EXPECT_EQ(ui.messages.back(), "Im Ordner \"Plaene\" unter \"ZV_0123m_Zelvarion.doc\" exportiert!");
    EXPECT_EQ(Document().find("Nicht gespeichert"), std::string::npos);
    EXPECT_NE(Document().find(stored[PlanTopic]), std::string::npos);
    EXPECT_EQ(Cell(plan, 1, 3), "Nicht gespeichert");
}

// The case window with its plan panel, opened for a client as the record
// search's "Öffnen" opens it; while it is up, the check runs.
class CaseWindowPlanTest : public TherapyPlanPanelTest {
protected:
    // Sets PrepareCaseWindow among the services for opening the window, so that each opening
    // starts from a prepared window as in the program.
    CaseWindowPlanTest() { CaseWindowServices().PrepareCaseWindow = &PrepareCaseWindow; }
    ~CaseWindowPlanTest() override
    {
        // The hook is global and holds references to local variables of OpenCaseWindowOf. Removing
        // it here as well covers a test that was left by an exception.
        zv::SetModalHook(nullptr);
        CaseWindowServices() = {};
    }
    // Loads the interview, then opens the window with a hook in place of the dialog's own event
    // loop. The hook shows the dialog, runs the check at once and returns, so the test is not
    // blocked.
    void OpenCaseWindowOf(const std::string& file, const std::function<void()>& whileShown)
    {
        ClearAllCaseData();
        OpenInterview(file);
        // Without this flag a hook that was not called would skip every check in whileShown and
        // the test would still pass.
        bool shown = false;
        zv::SetModalHook([&](QDialog& dialog) {
            EXPECT_EQ(&dialog, form);
            dialog.show();
            shown = true;
            whileShown();
            return 0;
        });
        OpenCaseWindow();
        EXPECT_TRUE(shown);
        zv::SetModalHook(nullptr);
    }
    // The plan panel open with one suggestion taken and a comment typed.
    void TypeComment(const std::string& comment)
    {
        // The suggestion becomes plan row 1, and the comment replaces the hint in its method
        // column. The model now counts as changed, so leaving has to ask.
        OpenPanel();
        Select(1, 0);
        Type(Grid("Tabelle_3"), 1, 3, comment);
    }
    static constexpr const char* kOther = "0456w0ebp.ani";
    // Title and text of the question box, joined by a bar as the recorder keeps them.
    static constexpr const char* kQuestion =
        "ZELVARION Therapieplan|Der Therapieplan wurde geändert. Änderungen speichern?";
};

// The same window object serves one client after the other, so rows left in the grid could be
// saved into the wrong file. Each way of leaving is followed by opening another client and saving
// there.
TEST_F(CaseWindowPlanTest, APlanTypedForOneClientNeverReachesTheNextClientsFile)
{
    WriteClient();
    WriteCase(kOther);
    struct Case {
        const char* How;
        std::function<void(TAnam_bearbeiten&)> Leave;
    };
    const Case cases[] = {
        {"Escape",
         [this](TAnam_bearbeiten& w) {
             // The answer is queued before the key is sent, because the question is asked while
             // the key press is being handled.
             ui.QueueYesNoCancel(zv::TAnswer::No);
             QTest::keyClick(&w, Qt::Key_Escape);
         }},
        {"the close box",
         [this](TAnam_bearbeiten& w) {
             ui.QueueYesNoCancel(zv::TAnswer::No);
             w.close();
         }},
        // The program's own close runs no cancel rule; the next opening
        // still starts the panel empty.
        {"a close of the program", [](TAnam_bearbeiten&) { Windows().Close(TWindowId::CaseWindow); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.How);
        OpenCaseWindowOf(kFirst, [&] {
            TypeComment("Nur für 0123m");
            c.Leave(*form);
            EXPECT_FALSE(form->isVisible());
        });
        OpenCaseWindowOf(kOther, [&] {
            // The check looks at the freshly opened window before the panel is opened, so it shows
            // that opening the window itself empties the grid and clears the changed mark.
            EXPECT_FALSE(Find<QWidget>("P_Therapieplan")->isVisibleTo(form));
            EXPECT_EQ(Grid("Tabelle_3")->rowCount(), 0);
            EXPECT_FALSE(TherapyPlanModel().Modified);
            OpenPanel();
            EXPECT_EQ(Grid("Tabelle_3")->rowCount(), 0);
            // Saving from the other client's panel is what would carry leftover rows into that
            // file. Beenden then closes with no answer queued, since nothing is unsaved.
            Press("Speichern");
            Press("Beenden");
            EXPECT_FALSE(form->isVisible());
        });
        // Both files are read from disk: the comment must not reach the other client, and the
        // first client's file lacks it too, as it was never saved.
        EXPECT_EQ(folder.ReadFile("Aktuell/" + std::string(kOther)).find("Nur für 0123m"), std::string::npos);
        EXPECT_EQ(folder.ReadFile("Aktuell/" + std::string(kFirst)).find("Nur für 0123m"), std::string::npos);
    }
}

// Runs four answers against four ways of leaving, 16 combinations, each from an empty stored plan.
TEST_F(CaseWindowPlanTest, LeavingChangedRowsAsksAndEachAnswerDoesItsPart)
{
    WriteClient();
    struct Case {
        const char* How;
        zv::TAnswer Answer;
        const char* Weight;   // of the typed row; "5" is refused by the check
        bool StaysOpen;
        bool Saved;
        std::vector<std::string> Messages;
    };
    const Case cases[] = {
        {"Abbrechen", zv::TAnswer::Cancel, "50", true, false, {}},
        {"Ja, refused", zv::TAnswer::Yes, "5", true, false, {"Gewicht in Zeile 1 zwischen 10 und 99 oder 0!"}},
        {"Ja", zv::TAnswer::Yes, "50", false, true, {"Therapieplan gespeichert!"}},
        {"Nein", zv::TAnswer::No, "50", false, false, {}},
    };
    // The order is shared with wayNames below, and index 3, the command for the client's data, is
    // singled out in the checks. A new way has to keep both in step.
    const std::function<void(TAnam_bearbeiten&)> ways[] = {
        [](TAnam_bearbeiten& w) { QTest::keyClick(&w, Qt::Key_Escape); },
        [](TAnam_bearbeiten& w) { w.close(); },
        [this](TAnam_bearbeiten&) { Press("Beenden"); },
        [this](TAnam_bearbeiten&) { Press("Stammdaten_bearbeiten"); },
    };
    const char* const wayNames[] = {"Escape", "close box", "Beenden", "Stammdaten"};
    for (const Case& c : cases) {
        for (std::size_t way = 0; way < std::size(ways); ++way) {
            SCOPED_TRACE(std::string(c.How) + " after " + wayNames[way]);
            ClearAllCaseData();
            WriteClient();   // the stored plan empty again
            calls.clear();
            OpenCaseWindowOf(kFirst, [&] {
                TypeComment("Kommentar");
                Type(Grid("Tabelle_3"), 1, 2, c.Weight);
                // Cleared after the typing, so that the question and messages compared below come
                // from the leaving alone.
                ui.Clear();
                ui.QueueYesNoCancel(c.Answer);
                ways[way](*form);
                EXPECT_EQ(ui.questions, std::vector<std::string>{kQuestion});
                EXPECT_EQ(ui.messages, c.Messages);
                const bool leftByCommand = way == 3;
                // The panel goes with every answer that lets it go; the
                // window closes unless the command was another one.
                EXPECT_EQ(Find<QWidget>("P_Therapieplan")->isVisibleTo(form), c.StaysOpen);
                EXPECT_EQ(form->isVisible(), c.StaysOpen || leftByCommand);
                // The other command may run just once, and not before the panel has let go: with
                // Abbrechen or a refused save it must not run at all.
                EXPECT_EQ(std::count(calls.begin(), calls.end(), "StammData"), !c.StaysOpen && leftByCommand ? 1 : 0);
                if (c.StaysOpen) {
                    EXPECT_EQ(Cell(Grid("Tabelle_3"), 1, 3), "Kommentar");
                    EXPECT_TRUE(TherapyPlanModel().Modified);
                }
                Windows().Close(TWindowId::CaseWindow);   // the program's close asks nothing
            });
            // Read after the window is gone. The comment is on disk for Ja with weight 50; with Ja
            // and weight 5 the check refuses the row, so nothing is written.
            const bool inFile = folder.ReadFile("Aktuell/" + std::string(kFirst)).find("Kommentar") != std::string::npos;
            EXPECT_EQ(inFile, c.Saved);
        }
    }
}

// The same question as the program shows it: real boxes in their own event
// loops, answered by their buttons, while the Escape that asked is still
// being handled.
TEST_F(CaseWindowPlanTest, WithRealBoxesEscapeAsksOnceAndEachAnswerDoesItsPart)
{
    WriteClient();
    OpenCaseWindowOf(kFirst, [&] {
        TypeComment("Kommentar");
        QTableWidget* plan = Grid("Tabelle_3");
        zvtest::RealUi real;
        // The order matters: the first two steps leave the window open for the next one, and Nein
        // closes it and so has to come last.
        struct Step {
            const char* Weight;
            const char* Button;
            std::vector<std::string> Boxes;
            bool StaysOpen;
        } steps[] = {
            {"50", "Abbrechen", {kQuestion}, true},
            {"5", "Ja", {kQuestion, "Gewicht in Zeile 1 zwischen 10 und 99 oder 0!"}, true},
            {"50", "Nein", {kQuestion}, false},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.Button);
            Type(plan, 1, 2, step.Weight);
            real.boxes.clear();
            real.QueueButton(step.Button);
            // The call returns after the boxes have been answered, so the button must be queued
            // before it and the results can be read right after.
            QTest::keyClick(form, Qt::Key_Escape);
            // Comparing the whole list also catches a question asked twice for one key press.
            EXPECT_EQ(real.boxes, step.Boxes);
            EXPECT_EQ(form->isVisible(), step.StaysOpen);
            if (step.StaysOpen) {
                EXPECT_EQ(Cell(plan, 1, 3), "Kommentar");
            }
        }
    });
    // None of the three steps saves: one cancels, one is refused by the check and one discards.
    EXPECT_EQ(folder.ReadFile("Aktuell/" + std::string(kFirst)).find("Kommentar"), std::string::npos);
}

// With the program's caption fitting, the open panel shows every caption,
// every column title and the legend whole, inside the panel.
TEST_F(TherapyPlanPanelTest, TheOpenPanelShowsItsCaptionsWhole)
{
    // The fitting lasts as long as this object, here to the end of the test, and must be on before
    // the panel is opened and shown.
    const zv::ScopedCaptionFitting fitting;
    WriteClient();
    OpenInterview(kLater);
    OpenPanel();
    form->show();
    // Widths are meaningful once the window is on screen and laid out, so the test waits for that
    // and then works off the pending events.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    QApplication::processEvents();
    EXPECT_EQ(zv::NarrowCaptions(*form), std::vector<std::string>{});
    for (const char* name : {"Tabelle_1", "Tabelle_2", "Tabelle_3"}) {
        const QTableWidget* grid = Grid(name);
        const QHeaderView* header = grid->horizontalHeader();
        const QFontMetrics metrics(header->font());
        // The header keeps a margin on both sides of a title, hence the factor 2; a column as wide
        // as the bare text would still cut it.
        const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int c = 0; c < grid->columnCount(); ++c) {
            const QString title = grid->horizontalHeaderItem(c)->text();
            EXPECT_GE(grid->columnWidth(c), metrics.horizontalAdvance(title) + margins) << name << " " << zv::FromQt(title);
        }
    }
    const QLabel* legend = Find<QLabel>("L_Legende");
    EXPECT_EQ(zv::FromQt(legend->text()), TherapyMethodLegend);
    EXPECT_LE(legend->geometry().right(), panel->width());
    form->hide();
}

// The three grids fit their columns to their views: no scroll bar to
// reach a column, a long topic or comment cut short and whole in its cell's
// tooltip; after a suggestion is taken into the plan the same.
TEST_F(TherapyPlanPanelTest, TheGridsFitTheirColumnsToTheirViewsAndShowEachCellWholeInItsTooltip)
{
    const zv::ScopedCaptionFitting fitting;
    WriteClient();
    OpenInterview(kFirst);
    const std::string topic = "D: Inanspruchnahme psychosozialer Hilfen und Beratungsangebote in der Region";
    const std::string method = "Notfallplan, Krisenintervention und Rückfallprävention mit dem Klienten besprechen";
    const std::string stored[6] = {"01.02.2026", topic, "52", method, "10", ""};
    // The array counts from 0 and the plan table from 1, so column 2 receives stored[1], the
    // topic. The count in row 0 is set by hand to match the one row.
    for (int c = 1; c <= 6; ++c) TherapyPlan[c][1] = stored[c - 1];
    TherapyPlan[2][0] = "1";
    ASSERT_TRUE(WriteInterviewFile(Interviews[0]));
    ClearAllCaseData();
    OpenInterview(kFirst);
    OpenPanel();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    QApplication::processEvents();
    QTableWidget* plan = Grid("Tabelle_3");
    ASSERT_EQ(Cell(plan, 1, 1), topic);

    // Returns a text for each grid that does not fit, with the sum of its columns and the width of
    // its view, so a failure shows the numbers. An empty list means all three fit.
    const auto fitted = [this] {
        std::vector<std::string> faults;
        for (const char* name : {"Tabelle_1", "Tabelle_2", "Tabelle_3"}) {
            const QTableWidget* grid = Grid(name);
            int sum = 0;
            for (int c = 0; c < grid->columnCount(); ++c) sum += grid->columnWidth(c);
            // The sum has to match the view exactly: a larger one would need a scroll bar, a
            // smaller one would leave a gap at the right edge.
            if (grid->horizontalScrollBar()->isVisible() || sum != grid->viewport()->width())
                faults.push_back(std::string(name) + ": " + std::to_string(sum) + " in " +
                                 std::to_string(grid->viewport()->width()));
        }
        return faults;
    };
    EXPECT_EQ(fitted(), std::vector<std::string>{});
    // The long texts are cut short; the dates and numbers show whole.
    const QFontMetrics metrics(plan->font());
    // Narrower than the text means it is cut short on screen, while the cell itself still holds
    // the whole topic, as checked above.
    EXPECT_LT(plan->columnWidth(1), metrics.horizontalAdvance(zv::ToQt(topic)));
    EXPECT_LT(plan->columnWidth(3), metrics.horizontalAdvance(zv::ToQt(method)));
    EXPECT_GT(plan->columnWidth(0), metrics.horizontalAdvance(QStringLiteral("01.02.2026")));
    const auto tooltip = [](QTableWidget* grid, int row, int column) {
        const QRect cell = grid->visualRect(grid->model()->index(row - 1, column));
        // The event is sent to the viewport because visualRect gives its result in viewport
        // coordinates. sendEvent handles it before returning, so the tooltip's text can be read on
        // the next line.
        QHelpEvent help(QEvent::ToolTip, cell.center(), grid->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(grid->viewport(), &help);
        return zv::FromQt(QToolTip::text());
    };
    EXPECT_EQ(tooltip(plan, 1, 1), topic);
    EXPECT_EQ(tooltip(plan, 1, 3), method);
    QTableWidget* suggestions = Grid("Tabelle_1");
    EXPECT_EQ(tooltip(suggestions, 1, 0), Cell(suggestions, 1, 0));

    Select(1, 0);
    QApplication::processEvents();
    // The stored row stays first and the taken suggestion becomes row 2; the columns must still
    // fit after the grid has been filled further.
    ASSERT_EQ(plan->rowCount(), 2);
    EXPECT_EQ(fitted(), std::vector<std::string>{});
    EXPECT_EQ(tooltip(plan, 2, 1), Cell(suggestions, 1, 0));
    // The tooltip belongs to the application and not to this form, so it is hidden here before it
    // can show up in a later test.
    QToolTip::hideText();
    form->hide();
}

// A right click leads either to a message or to a help entry. Each case fills one of the two
// fields and leaves the other null, which skips that comparison.
TEST_F(TherapyPlanPanelTest, RightClicksShowTheirMessagesAndHelpEntries)
{
    const struct {
        const char* Control;
        const char* Message;
        const char* Call;
    } cases[] = {
        {"B_Zeile_hinzu",
         "Sollten Ihnen die zur Verfügung gestellten Zeilen (pro Themenvorschlag eine Zeile) nicht ausreichen, können "
         "Sie durch Klick auf die Schaltfläche „Zeile hinzufügen“ beliebig viele Zeilen ergänzen.",
         nullptr},
        {"L_Themenvorschlaege", nullptr, "entry 9,1"},
        {"Tabelle_2", nullptr, "entry 9,2"},
        {"L_Therapieplan", nullptr, "entry 9,3"},
    };
    for (const auto& c : cases) {
        ui.Clear();
        calls.clear();
        // The signal is emitted directly, so the test needs neither a shown window nor a real
        // mouse event.
        emit Find<QWidget>(c.Control)->customContextMenuRequested(QPoint(1, 1));
        if (c.Message) {
            EXPECT_EQ(ui.messages, std::vector<std::string>({c.Message})) << c.Control;
        }
        if (c.Call) {
            EXPECT_EQ(calls, std::vector<std::string>({c.Call})) << c.Control;
        }
    }
    // For these controls just the number of messages is checked, one for each right click, and not
    // their wording.
    for (const char* control : {"B_Uebernehmen", "CB_Verlauf", "Tabelle_1", "Tabelle_3", "L_Legende"}) {
        ui.Clear();
        emit Find<QWidget>(control)->customContextMenuRequested(QPoint(1, 1));
        EXPECT_EQ(ui.messages.size(), 1u) << control;
    }
    calls.clear();
    Press("B_Hilfe_Therapieplan");
    // The help button opens the topic as a whole, while the right clicks above open single entries
    // within it.
    EXPECT_EQ(calls, std::vector<std::string>({"topic 9"}));
}

} // namespace
