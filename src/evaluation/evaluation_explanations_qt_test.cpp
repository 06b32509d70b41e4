/*
 * Drives the connected evaluation form with synthetic right clicks, cell changes, mouse clicks and
 * keys, and checks which labels, messages and text windows result. The fixture builds a bare form
 * holding only the grids and named controls the tests need, then connects it. Messages are
 * collected in ui.messages, while the text of each dialog is caught by a modal hook and appended
 * to helpTexts, so the two kinds of help can be told apart. Tests first write values into the open
 * record, fill the model tables and sync the grids, and only then act on the widgets.
 */
#include "evaluation/evaluation_explanations_qt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

#include "casedata/catalogue/prognosis_catalogue.h"
#include "evaluation/anamnesis_table.h"
#include "evaluation/evaluation_explanations.h"
#include "evaluation/evaluation_grids_qt.h"
#include "evaluation/evaluation_test_fixture.h"
#include "evaluation/prognosis_table.h"
#include "evaluation/tests_table.h"
#include "help/help_table.h"
#include "platform/qt_services_qt.h"

namespace {

using zvtest::EvaluationFixture;

// Owns the form and the two records of what happened: helpTexts for opened text windows and
// refills for redraws of the tests grid. Everything else, including the window model w, comes from
// the base fixture.
class ExplanationsQtTest : public EvaluationFixture {
protected:
    void SetUp() override
    {
        EvaluationFixture::SetUp();
        FillHelpTexts();
        form = std::make_unique<QWidget>();
        form->resize(1400, 800);
        CreateEvaluationGrids(*form, *w);
        // The labels, boxes and buttons have to exist before the connection is made, since it
        // looks each name up once and skips those it does not find.
        for (const char* name : {"L_Testhilfe", "L_Anamhilfe", "L_Prognosehilfe", "L_Tests", "L_Akut"}) {
            auto* label = new QLabel(form.get());
            label->setObjectName(QLatin1String(name));
        }
        for (const char* name : {"CB_Diff_last", "CB_T_Werte"}) {
            auto* box = new QCheckBox(form.get());
            box->setObjectName(QLatin1String(name));
        }
        for (const char* name : {"RB_RDQ", "RB_SSV", "RB_Prognose_SB", "BZ_1"}) {
            auto* radio = new QRadioButton(form.get());
            radio->setObjectName(QLatin1String(name));
            // Radio buttons with a common parent would otherwise uncheck each other, and the
            // checked state would no longer come from the model alone.
            radio->setAutoExclusive(false);
        }
        for (const char* name : {"Drucken", "Beenden"}) {
            auto* button = new QPushButton(form.get());
            button->setObjectName(QLatin1String(name));
        }
        // Takes down the dialog's text where a user would read it. A dialog without the expected
        // memo still adds an entry, \"?\", so the counts in the tests notice it.
        zv::SetModalHook([this](QDialog& dialog) {
            auto* memo = dialog.findChild<QTextEdit*>(QStringLiteral("Hilfe_Anzeige"));
            helpTexts.push_back(memo != nullptr ? memo->toPlainText().toStdString() : std::string("?"));
            return 0;
        });
        // Does the same two steps as the built-in fallback, but counts them, so a test can tell a
        // redraw from a mere change of the label.
        ConnectEvaluationExplanations(*form, *w, [this] {
            ++refills;
            FillTestsTable(*w, Open());
            SyncEvaluationGrids(*form, *w);
        });
    }
    void TearDown() override
    {
        // The hook captures this fixture and is removed before any of it goes away.
        zv::SetModalHook(nullptr);
        // The handlers on the form point to w, so the form is destroyed before the base fixture
        // tears down.
        form.reset();
        EvaluationFixture::TearDown();
    }
    TEvaluationGridWidget& Grid(const char* name)
    {
        auto* grid = form->findChild<TEvaluationGridWidget*>(QLatin1String(name));
        EXPECT_NE(grid, nullptr) << name;
        return *grid;
    }
    QLabel& Label(const char* name) { return *form->findChild<QLabel*>(QLatin1String(name)); }
    void RightClick(const char* name)
    {
        QWidget* control = form->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(control, nullptr) << name;
        // Sent directly to the control, so the event filter has run by the time sendEvent returns
        // and the checks need no event loop.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(control, &event);
    }
    // Searches column 0 from row 1, as row 0 is the header. Cell takes the column first. A code
    // that is not in the grid gives -1.
    static int RowOf(const TGridModel& g, const std::string& code)
    {
        for (int r = 1; r < g.RowCount(); ++r)
            if (g.Cell(0, r) == code) return r;
        return -1;
    }

    std::unique_ptr<QWidget> form;
    std::vector<std::string> helpTexts;
    int refills = 0;
};

// Each right click has to yield exactly one message or one text window, and must leave the options
// and the check marks as they were.
TEST_F(ExplanationsQtTest, RightClickShowsOneTextAndChangesNothing)
{
    w->SetChecked("RB_SSV", true);
    SyncEvaluationGrids(*form, *w);
    const TEvalOptions before = w->Options();

    RightClick("Drucken");
    // Drucken, RB_SSV and RB_RDQ answer with a message, so ui.messages grows by one each time and
    // helpTexts stays empty; the two controls after them open a window instead.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], HelpTable[EvaluationHelpTopic][11]);
    EXPECT_EQ(ui.messages[0].rfind("Drucken", 0), 0u);  // the heading included

    RightClick("RB_SSV");
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].rfind("Stärken-Schwächen-Verteilung: transformiert", 0), 0u);

    RightClick("RB_RDQ");
    ASSERT_EQ(ui.messages.size(), 3u);
    EXPECT_EQ(ui.messages[2], HelpTable[EvaluationHelpTopic][2]);
    EXPECT_TRUE(helpTexts.empty());

    RightClick("CB_Diff_last");
    RightClick("L_Tests");
    ASSERT_EQ(helpTexts.size(), 2u);
    EXPECT_NE(helpTexts[0].find("Optionen „DiffBase“, „DiffLast“ und „SB - FB“"), std::string::npos);
    EXPECT_NE(helpTexts[1].find("Auswertung der Tests und Checklisten"), std::string::npos);

    // Controls without help show nothing.
    for (const char* none : {"RB_Prognose_SB", "BZ_1", "Beenden", "L_Testhilfe", "Tabelle_Tests"}) RightClick(none);
    // Both counts are unchanged, so none of the five right clicks produced a message or a window.
    EXPECT_EQ(ui.messages.size(), 3u);
    EXPECT_EQ(helpTexts.size(), 2u);

    const TEvalOptions after = w->Options();
    EXPECT_EQ(after.Tests, before.Tests);
    EXPECT_EQ(after.DiffLast, before.DiffLast);
    EXPECT_EQ(after.TValues, before.TValues);
    EXPECT_TRUE(form->findChild<QRadioButton*>(QStringLiteral("RB_SSV"))->isChecked());
    EXPECT_FALSE(form->findChild<QCheckBox*>(QStringLiteral("CB_Diff_last"))->isChecked());
}

TEST_F(ExplanationsQtTest, ClickInTheChooserListChoosesTheTest)
{
    // Takes the first test with at least one scale, whatever its number in the catalogue.
    int t = 0;
    for (int k = 1; k <= 20 && t == 0; ++k)
        if (TestScaleCounts[k] > 0) t = k;
    Befragung& r = Open();
    r.TestScores[0][t][0][0] = 50;
    r.TestScores[0][t][0][1] = 40;
    w->SetChecked("RB_DIM", true);
    FillTestsTable(*w, r);
    SyncEvaluationGrids(*form, *w);

    TEvaluationGridWidget& grid = Grid("Tabelle_Tests");
    // Emits currentCellChanged just as a click on another cell does. Row 1, column 0 is the entry
    // of test t in the chooser list, so the test is chosen and the grid redrawn once.
    grid.setCurrentCell(1, 0);
    EXPECT_EQ(refills, 1);
    EXPECT_EQ(w->SelectedEvaluationTest, t);
    ASSERT_NE(grid.item(1, 0), nullptr);
    EXPECT_EQ(grid.item(1, 0)->text(), zv::ToQt(TestScaleCodes[t][1]));
    // The form is not shown in this test, so isVisible would be false for each label; isHidden
    // reads the label's own setting.
    EXPECT_FALSE(Label("L_Testhilfe").isHidden());
    EXPECT_EQ(Label("L_Testhilfe").text(), zv::ToQt(TestScaleNames[t][1]));

    // Row 0 passes the check for negative indices and reaches the selection, which hides the label
    // and chooses nothing.
    grid.setCurrentCell(0, 1);  // the header row
    EXPECT_TRUE(Label("L_Testhilfe").isHidden());
    EXPECT_EQ(refills, 1);
}

// Follows the two prose grids through moves, Enter and clicks. helpTexts may grow only on the last
// two, while the labels have to follow each move.
TEST_F(ExplanationsQtTest, TopicAndScaleTextsOpenOnAClickOrEnterAndAMoveOnlyUpdatesTheLabels)
{
    Befragung& r = Open();
    r.ItemClassesSB[0][0][3] = 100;
    r.ItemClassesSB[1][0][3] = 120;
    FillAnamnesisTable(*w, r);
    int k = 0;
    for (int s = 1; s <= 11 && k == 0; ++s)
        if (PrognosisIndicatorCounts[s] >= 1) k = s;
    TPrognosisResults& p = r.PrognosisResults;
    // Makes scale k the first row of the prognosis table. The client's 0 against the therapist's 1
    // on indicator 1 gives the line \"!! Fremdbild: ja\" looked for at the end.
    p.PrognosisPresentSB[k] = 1;
    p.PrognosisIndicatorsSB[k][1] = 0;
    p.PrognosisIndicatorsFB[k][1] = 1;
    p.PrognosisIndicatorFlags[k][1] = 1;
    FillPrognosisTable(*w, r);
    SyncEvaluationGrids(*form, *w);
    // The mouse click further down needs a laid-out, exposed window for its cell position.
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));

    TEvaluationGridWidget& anam = Grid("Tabelle_Anam");
    anam.setCurrentCell(RowOf(w->Tabelle_Anam, "SUM"), 1);
    EXPECT_TRUE(helpTexts.empty());
    EXPECT_EQ(Label("L_Anamhilfe").text(), QStringLiteral("Anamnese insgesamt"));
    EXPECT_FALSE(Label("L_Anamhilfe").isHidden());

    // Moving onto a topic's item cell explains it in the label; the text
    // window waits for a click or Enter.
    const int topicRow = RowOf(w->Tabelle_Anam, TopicCodes[1]);
    anam.setCurrentCell(topicRow, 1);
    EXPECT_TRUE(helpTexts.empty());
    EXPECT_EQ(Label("L_Anamhilfe").text(), zv::ToQt(TopicNames[1]));
    QTest::keyClick(&anam, Qt::Key_Return);
    ASSERT_EQ(helpTexts.size(), 1u);
    EXPECT_NE(helpTexts[0].find(TopicNames[1] + ": "), std::string::npos);
    // Same cell as the Enter before it: the click opens the text again although the current cell
    // has not changed, so the count goes from 1 to 2.
    emit anam.cellClicked(topicRow, 1);
    EXPECT_EQ(helpTexts.size(), 2u);

    TEvaluationGridWidget& prognose = Grid("Tabelle_Prognose");
    prognose.setCurrentCell(1, 1);
    EXPECT_EQ(helpTexts.size(), 2u);
    // A selection in one grid hides the explanation label of the others.
    EXPECT_TRUE(Label("L_Anamhilfe").isHidden());
    EXPECT_EQ(Label("L_Prognosehilfe").text(), zv::ToQt(PrognosisScaleNames[k]));
    // Makes the cell current beforehand, so the click that follows only adds the window and is not
    // mixed with a move.
    prognose.setCurrentCell(1, 2);
    EXPECT_EQ(helpTexts.size(), 2u);
    // Item views receive mouse events on their viewport, and visualItemRect gives the position in
    // the viewport's coordinates.
    QTest::mouseClick(prognose.viewport(), Qt::LeftButton, {}, prognose.visualItemRect(prognose.item(1, 2)).center());
    ASSERT_EQ(helpTexts.size(), 3u);
    EXPECT_NE(helpTexts[2].find("    > !! Fremdbild: ja"), std::string::npos);

}

// Holding an arrow key must not pop up a window at each cell, even in columns whose cells do have
// a text.
TEST_F(ExplanationsQtTest, FiveArrowKeysInAGridOpenNoWindow)
{
    Befragung& r = Open();
    // Gives the anamnesis grid enough topic rows for five steps down; the eleven prognosis scales
    // below do the same for the other grid.
    for (int t = 1; t <= 6; ++t) r.ItemClassesSB[t][0][3] = 100;
    FillAnamnesisTable(*w, r);
    for (int s = 1; s <= 11; ++s) r.PrognosisResults.PrognosisPresentSB[s] = 1;
    FillPrognosisTable(*w, r);
    SyncEvaluationGrids(*form, *w);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    TEvaluationGridWidget& anam = Grid("Tabelle_Anam");
    TEvaluationGridWidget& prognose = Grid("Tabelle_Prognose");
    // Down the columns whose cells have a text.
    for (auto [grid, column] : {std::pair{&anam, 1}, std::pair{&prognose, 2}}) {
        grid->setFocus();
        grid->setCurrentCell(1, column);
        // Cleared after the starting cell is set, so only the key presses count.
        helpTexts.clear();
        for (int step = 0; step < 5; ++step) QTest::keyClick(grid, Qt::Key_Down);
        // Starting at row 1, five steps down end at row 6, which proves the keys did move the
        // cell.
        EXPECT_EQ(grid->currentRow(), 6) << grid->objectName().toStdString();
        EXPECT_TRUE(helpTexts.empty()) << grid->objectName().toStdString();
    }
    // Enter on the cell reached opens its window.
    QTest::keyClick(&prognose, Qt::Key_Return);
    // The loop ended on the prognosis grid with an empty list, so the single entry can come only
    // from this Enter.
    EXPECT_EQ(helpTexts.size(), 1u);
}

} // namespace
