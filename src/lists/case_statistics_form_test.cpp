// The statistics window and the task planner as Qt windows: their controls,
// a run of "Auswerten" and of "Starten" through their buttons, the viewer,
// the right clicks, and a click into the planner's grid.
#include "lists/case_statistics_form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "lists/case_statistics_window.h"
#include "lists/statistics_test_fixture.h"
#include "lists/task_planner.h"
#include "lists/task_planner_form.h"
#include "platform/qt_services_qt.h"

namespace case_statistics_form_test {

using namespace statisticstest;

// Both windows are children of one plain widget and mirror models that outlive a single test. The
// statistics model is one static object, so the fixture resets the models before the windows are
// built and again when the test is over.
class StatisticsFormsTest : public StatisticsTest {
protected:
    StatisticsFormsTest()
    {
        ResetFallstatModel();
        ResetTerminplanerModel();
        fallstat = &CreateRegisteredWindow<TFallstat>(TWindowId::CaseStatistics, &parent);
        planner = &CreateRegisteredWindow<TTerminplaner>(TWindowId::TaskPlanner, &parent);
        CurrentFolder = Folder();
        // Two cases with one interview and one session each: 0501m lies wholly in 2024, 0502w in
        // 2025. A run over all cases therefore counts 2.
        WriteFiles({Interview("0501m0ebp.ani", "10.01.2024", {{FS, 10, "2"}}, {Session("11.02.2024")}),
                    Interview("0502w0ebp.ani", "10.01.2025", {{FS, 10, "3"}}, {Session("11.02.2025")})});
    }
    ~StatisticsFormsTest() override
    {
        // The hooks capture locals of the test body by reference, and those are gone by the time
        // this destructor runs, so no hook may stay installed.
        zv::SetModalHook(nullptr);
        PlannerRiskListModeFlag = false;
        ResetFallstatModel();
        ResetTerminplanerModel();
    }

    // ASSERT_NE cannot be used in a function that returns a value. A wrong name is therefore
    // recorded as a failure carrying that name, and null is returned.
    template <class W>
    static W* Find(QWidget* form, const char* name)
    {
        W* widget = form->findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void Click(QWidget* form, const char* button) { QTest::mouseClick(Find<QPushButton>(form, button), Qt::LeftButton); }

    QWidget parent;
    TFallstat* fallstat = nullptr;
    TTerminplaner* planner = nullptr;
};

// ShowCaseStatistics shows the window modally, so the checks on the open window sit inside the
// modal hook; the counter proves afterwards that the hook ran exactly once.
TEST_F(StatisticsFormsTest, TheStatisticsWindowShowsItsControlsAndRunsAuswertenFromItsButtons)
{
    ASSERT_EQ(FallstatWindow(), fallstat);
    EXPECT_EQ(fallstat->windowTitle(), QStringLiteral("ZELVARION Fall- und Jahresstatistik"));
    EXPECT_EQ(Find<QGroupBox>(fallstat, "Datenbasis")->title(), QStringLiteral("Datenbasis"));
    // Before PrepareCaseStatistics has run, the edit still shows the caption from the control
    // table. Inside the hook it holds today's year.
    EXPECT_EQ(Find<QLineEdit>(fallstat, "Referenzjahr")->text(), QStringLiteral("JJJJ"));
    EXPECT_EQ(Find<QLabel>(fallstat, "Label_Fehldaten")->text(), QStringLiteral("Fehlende Daten:"));
    // isVisible would be false for any child of a window not yet shown; isVisibleTo asks whether
    // the viewer would appear along with the window.
    EXPECT_FALSE(fallstat->Viewer()->isVisibleTo(fallstat));
    EXPECT_EQ(fallstat->Grid()->columnCount(), 4);

    int shown = 0;
    zv::SetModalHook([&](QDialog& dialog) {
        EXPECT_EQ(&dialog, fallstat);
        ++shown;
        // The later isVisible checks on the viewer can only hold while the window itself is shown.
        dialog.show();
        EXPECT_EQ(Find<QLineEdit>(fallstat, "Referenzjahr")->text(), QString::number(TodayYear));
        EXPECT_TRUE(Find<QCheckBox>(fallstat, "Basis_Jahr")->isChecked());
        // A year that is no number: the message, nothing run.
        QTest::keyClicks(Find<QLineEdit>(fallstat, "Referenzjahr"), "x");
        Click(fallstat, "OK");
        EXPECT_EQ(ui.messages.back(), "Jahr zwischen 2000 und " + std::to_string(TodayYear) + " eingeben!");
        EXPECT_EQ(FallstatModel().Controls["Referenzjahr"].Color, FormColorRed);

        // The refused text still stands in the edit. Unticking Basis_Jahr makes OKClick skip the
        // year check, so the next click is accepted without correcting it.
        Find<QCheckBox>(fallstat, "Basis_Jahr")->click();
        Find<QCheckBox>(fallstat, "Basis_Alle")->click();
        Click(fallstat, "OK");
        QTableWidget* grid = fallstat->Grid();
        // Row 0 of the model grid holds the titles and becomes the header here, so item row 0 is
        // model row 1. Column 1 counts both files; column 2 was not ticked and shows "k.A.".
        EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Alle Fälle   "));
        EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("2"));
        EXPECT_EQ(grid->item(0, 2)->text(), QStringLiteral("k.A."));
        EXPECT_EQ(fallstat->Progress()->value(), fallstat->Progress()->maximum());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        for (const auto document : {TStatisticsDocument::Statistics, TStatisticsDocument::ClientList,
                                    TStatisticsDocument::AppointmentList, TStatisticsDocument::ErrorProtocol})
            EXPECT_TRUE(fs::exists(StatisticsDocumentPath(document))) << StatisticsDocumentName(document);

        Click(fallstat, "Fehler_Anzeigen");
        EXPECT_TRUE(fallstat->Viewer()->isVisible());
        EXPECT_TRUE(fallstat->Viewer()->toPlainText().startsWith(QStringLiteral("ZELVARION Jahresstatistik")));
        EXPECT_EQ(Find<QPushButton>(fallstat, "Fehler_Anzeigen")->text(), QStringLiteral("Fehler schließen"));
        // The buttons share one visibility flag. Fehler_Anzeigen turned it on, so this click turns
        // it off, and KL_Anzeigen gets the caption for a hidden viewer, which is the one it had
        // before.
        Click(fallstat, "KL_Anzeigen");
        EXPECT_FALSE(fallstat->Viewer()->isVisible());
        EXPECT_EQ(Find<QPushButton>(fallstat, "KL_Anzeigen")->text(), QStringLiteral("Klienten anzeigen"));

        ui.Clear();
        Find<QCheckBox>(fallstat, "Basis_aktiv")->customContextMenuRequested(QPoint(2, 2));
        EXPECT_EQ(ui.messages, std::vector<std::string>{BasisAktivContextText});
        // A file name is set so that its emptying by Escape, which runs the same handler as
        // "Beenden", can be seen after the window has closed.
        CurrentFileName = "0501m0ebp.ani";
        QTest::keyClick(fallstat, Qt::Key_Escape);
        return dialog.isVisible() ? 1 : 0;
    });
    ShowCaseStatistics();
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(fallstat->isVisible());
    EXPECT_EQ(CurrentFileName, "");
}

TEST_F(StatisticsFormsTest, ThePlannerRunsItsListFromStartenAndSortsByAClickOnATitle)
{
    ASSERT_EQ(TerminplanerWindow(), planner);
    EXPECT_EQ(planner->windowTitle(), QStringLiteral("ZELVARION Terminplaner"));
    EXPECT_EQ(planner->Grid()->columnCount(), 4);
    EXPECT_EQ(planner->Grid()->rowCount(), 25);
    EXPECT_EQ(Find<QLabel>(planner, "Info")->text(), QStringLiteral("Die nächsten Aufgaben: "));
    EXPECT_EQ(planner->Progress()->cursor().shape(), Qt::WaitCursor);

    PlannerRiskListModeFlag = true;
    // Unlike ShowCaseStatistics, this call returns with the window still open, so the steps follow
    // one another without a modal hook.
    OpenRiskLoadList();
    EXPECT_TRUE(planner->isVisible());
    EXPECT_EQ(planner->windowTitle(), QStringLiteral("ZELVARION Aktuell: Risikobelastung"));
    EXPECT_TRUE(Find<QPushButton>(planner, "Starten")->isVisible());
    EXPECT_FALSE(Find<QPushButton>(planner, "Beenden")->isVisible());
    Click(planner, "Starten");
    QTableWidget* grid = planner->Grid();
    EXPECT_EQ(grid->columnCount(), 17);
    // Rows 0 and 1 are the two cases; ten further rows follow them, "Kennwerte:" at row 3 among
    // them.
    EXPECT_EQ(grid->rowCount(), 2 + 10);
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("0501m"));
    EXPECT_EQ(grid->item(3, 0)->text(), QStringLiteral("Kennwerte:"));
    EXPECT_FALSE(planner->Progress()->isVisible());
    EXPECT_FALSE(Find<QPushButton>(planner, "Starten")->isVisible());
    EXPECT_TRUE(Find<QPushButton>(planner, "Beenden")->isVisible());
    EXPECT_TRUE(Find<QLabel>(planner, "Info")->text().startsWith(QStringLiteral("Risikobelastung vom ")));

    // Two clicks on the title of column 0: descending.
    for (int i = 0; i < 2; ++i) grid->horizontalHeader()->sectionClicked(0);
    // Only the order of the case rows has changed: 0502w now leads, while "Kennwerte:" has kept
    // its row.
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("0502w"));
    EXPECT_EQ(grid->item(3, 0)->text(), QStringLiteral("Kennwerte:"));

    // "Kennwerte:" opens nothing.
    int modal = 0;
    // The comma expression counts the call and still returns 0 as the dialog's result.
    zv::SetModalHook([&](QDialog&) { return ++modal, 0; });
    grid->cellClicked(3, 0);
    EXPECT_EQ(modal, 0);
    Click(planner, "Beenden");
    EXPECT_FALSE(planner->isVisible());
}

} // namespace case_statistics_form_test
