/*
 * Checks that the Qt grids and bars show what the table fillers wrote into the window model. Each
 * test changes the open interview's record, runs the fillers, calls SyncEvaluationGrids and reads
 * texts, colours and geometry back from the widgets. The form is built in SetUp on the fixture's
 * window model, and one test also compares drawn pixels.
 */
#include "evaluation/evaluation_grids_qt.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QWidget>

#include "evaluation/anamnesis_table.h"
#include "evaluation/evaluation_test_fixture.h"
#include "evaluation/prognosis_table.h"
#include "evaluation/tests_table.h"

namespace {

using zvtest::EvaluationFixture;

class EvaluationGridsQtTest : public EvaluationFixture {
protected:
    void SetUp() override
    {
        EvaluationFixture::SetUp();
        form = std::make_unique<QWidget>();
        form->resize(1400, 800);
        CreateEvaluationGrids(*form, *w);
    }
    void TearDown() override
    {
        // The grids refer to the window model, so the form is destroyed before the fixture's own
        // teardown runs.
        form.reset();
        EvaluationFixture::TearDown();
    }
    TEvaluationGridWidget& Grid(const char* name)
    {
        auto* grid = form->findChild<TEvaluationGridWidget*>(name);
        EXPECT_NE(grid, nullptr) << name;
        return *grid;
    }
    QPushButton& Bar(const char* name)
    {
        auto* bar = form->findChild<QPushButton*>(name);
        EXPECT_NE(bar, nullptr) << name;
        return *bar;
    }
    std::unique_ptr<QWidget> form;
};

TEST_F(EvaluationGridsQtTest, TestsGridShowsItsModelPaintedByItsRule)
{
    // The total of test 1 in score block 0; it is expected in row 1 of the grid and as a bar of
    // the same width in pixels.
    Open().TestScores[0][1][0][0] = 50;
    FillTestsTable(*w, Open());
    SyncEvaluationGrids(*form, *w);
    TEvaluationGridWidget& grid = Grid("Tabelle_Tests");
    EXPECT_EQ(grid.rowCount(), 33);
    EXPECT_EQ(grid.columnCount(), 3);
    ASSERT_NE(grid.item(1, 1), nullptr);
    EXPECT_EQ(grid.item(1, 1)->text(), QStringLiteral(" 50"));
    EXPECT_EQ(grid.item(0, 1)->text(), QStringLiteral("RDQ"));
    EXPECT_EQ(grid.FontBgr(1, 1), 16711935);
    EXPECT_EQ(grid.BackgroundBgr(1, 1), 0xFFFFFF);
    EXPECT_EQ(grid.height(), w->Tabelle_Tests.Height);
    EXPECT_EQ(grid.rowHeight(1), 20);

    QPushButton& bar = Bar("CB_Test_1");
    // isHidden tells the button's own state. isVisible would be false for every bar here, because
    // the form has not been shown yet.
    EXPECT_FALSE(bar.isHidden());
    // The unchanged design position also shows that the grid has not grown far enough to push the
    // bars.
    EXPECT_EQ(bar.x(), 200);
    EXPECT_EQ(bar.width(), 50);
    EXPECT_EQ(bar.height(), 18);
    EXPECT_EQ(bar.property("zvColor").toInt(), 16711935);
    EXPECT_TRUE(Bar("CB_Test_2").isHidden());

    // The cells are drawn by the rule: white behind the value, the menu
    // colour behind the header row.
    form->show();
    const QImage image = grid.viewport()->grab().toImage();
    const QRect cell = grid.visualItemRect(grid.item(1, 1));
    // Texts are drawn from the left edge, so a pixel near the right edge shows the background and
    // not a letter.
    EXPECT_EQ(image.pixelColor(cell.right() - 1, cell.center().y()), QColor(Qt::white));
    const QRect header = grid.visualItemRect(grid.item(0, 1));
    EXPECT_EQ(image.pixelColor(header.right() - 1, header.center().y()), grid.palette().color(QPalette::Button));
}

TEST_F(EvaluationGridsQtTest, PrognosisAndAnamnesisGridsWithTheirBars)
{
    Befragung& r = Open();
    auto& p = r.PrognosisResults;
    p.PrognosisPresentSB[3] = p.PrognosisPresentFB[3] = 2;
    p.PrognosisClassSB[3] = 0;
    p.PrognosisShareSB[3] = 10;
    p.PrognosisCompletenessSB[3] = 100;
    r.ItemClassesSB[0][0][3] = 150;
    r.ItemClassesFB[0][0][3] = 150;
    r.TopicCompleteness[0] = 60;
    // Set before the fillers run, because the written row height depends on it: 25 * 96 / 144 =
    // 16.67, rounded to 17.
    ScreenPixelsPerInch = 144;
    FillPrognosisTable(*w, r);
    FillAnamnesisTable(*w, r);
    SyncEvaluationGrids(*form, *w);

    TEvaluationGridWidget& prognose = Grid("Tabelle_Prognose");
    // The model's constructor sets four columns for this grid; after filling there are six, and
    // the widget has to follow.
    EXPECT_EQ(prognose.columnCount(), 6);
    EXPECT_EQ(prognose.item(1, 0)->text(), QStringLiteral("KE"));
    // 17 pixels at 144 dpi are 25.5 logical pixels of the design.
    EXPECT_EQ(w->Tabelle_Prognose.RowHeight(1), 17);
    // The tie at 25.5 is rounded to the even neighbour, 26.
    EXPECT_EQ(prognose.rowHeight(1), 26);
    QPushButton& bar = Bar("CB_Prognose_1");
    EXPECT_FALSE(bar.isHidden());
    EXPECT_EQ(bar.x(), 1100);
    // The width equals the share of 10 set above.
    EXPECT_EQ(bar.width(), 10);
    EXPECT_EQ(bar.property("zvColor").toInt(), Bgr(TCellColour::Teal));

    TEvaluationGridWidget& anam = Grid("Tabelle_Anam");
    EXPECT_EQ(anam.item(1, 0)->text(), QStringLiteral("SUM"));
    EXPECT_EQ(anam.item(1, 0)->toolTip(), QStringLiteral("SUM"));
    EXPECT_EQ(anam.BackgroundBgr(0, 1), Bgr(TCellColour::Silver));
    EXPECT_EQ(Bar("CB_Anam_1").x(), 648);
    // The width equals the 150 set above in both item class arrays.
    EXPECT_EQ(Bar("CB_Anam_1").width(), 150);
    EXPECT_TRUE(Bar("CB_Anam_2").isHidden());
}

} // namespace
