/*
 * Triggers the main menu's commands and checks that the windows of the lists subsystem open, run
 * and close, through the links LinkBatchTools fills. Both fixtures link the menu, create the
 * windows under their ids and write three small interview files of two clients, 0012m and 0020w,
 * from which the expected counts follow. Where a command shows its window modally, a modal hook
 * stands in for the user: it shows the dialog, presses its buttons and returns, so trigger() comes
 * back with the outcome ready to check.
 */
#include "app/lists_links_qt.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "lists/batch_tool_form.h"
#include "lists/case_statistics_form.h"
#include "lists/case_statistics_window.h"
#include "lists/statistics_documents.h"
#include "lists/task_planner.h"
#include "lists/task_planner_form.h"
#include "lists/lists_test_fixture.h"
#include "platform/qt_services_qt.h"
#include "shell/main_menu_form.h"
#include "shell/main_menu_targets.h"

namespace lists_links_qt_test {

// The main menu with the program's links to the batch-tool window.
class BatchToolMenuTest : public liststest::ListsTest {
protected:
    BatchToolMenuTest()
    {
        LinkBatchTools();
        form = &CreateRegisteredWindow<TVollstaendigkeitpruefen>(TWindowId::BatchTool, &menu);
        WriteFiles({{.Name = "0012m0ebp.ani", .Active = true},
                    {.Name = "0012m1ebp.ani", .Date = "10.12.2020"},
                    {.Name = "0020w0ebp.ani", .Surname = "Beispiel, Anna"}});
    }
    // Run's hook captures this, so it is taken out before the fixture goes.
    ~BatchToolMenuTest() override { zv::SetModalHook(nullptr); }

    // A missing label gives an empty string, so a comparison with the expected text fails without
    // touching a null pointer.
    QString Text(const char* name) const
    {
        auto* label = form->findChild<QLabel*>(QString::fromUtf8(name));
        return label ? label->text() : QString();
    }
    // The command shows the window modally; `start` is pressed there, then
    // the window is ended with its own button.
    void Run(QAction* command, const char* start)
    {
        // Reset for each command, since one test calls Run twice and each call must count exactly
        // one showing.
        shown = 0;
        zv::SetModalHook([this, start](QDialog& dialog) {
            EXPECT_EQ(&dialog, form);
            ++shown;
            dialog.show();
            QTest::mouseClick(form->findChild<QPushButton*>(QString::fromUtf8(start)), Qt::LeftButton);
            // Read before Abbrechen is pressed, so the text is what the run left in the window and
            // does not depend on what ending it does.
            results = form->findChild<QPlainTextEdit*>(QStringLiteral("Ergebnisse"))->toPlainText();
            QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Abbrechen")), Qt::LeftButton);
            // 0 tells that Abbrechen has hidden the dialog, 1 that it is still up; the check after
            // trigger() reports the latter as a failure.
            return dialog.isVisible() ? 1 : 0;
        });
        command->trigger();
        EXPECT_EQ(shown, 1);
        EXPECT_FALSE(form->isVisible());
    }

    THauptM menu;
    // Points to the registered window; the fixture does not delete it itself.
    TVollstaendigkeitpruefen* form = nullptr;
    int shown = 0;
    QString results;
};

TEST_F(BatchToolMenuTest, TheCompletenessCommandWritesTheProtocolFromTheWindow)
{
    Run(menu.Vollstaendigkeit_im_Verzeichnis, "Start_vollstaendig");
    EXPECT_TRUE(results.startsWith(QStringLiteral("ZELVARION Vollständigkeitsprüfung - Protokoll vom ")));
    // This check counts interviews, not clients: 0012m has two files and 0020w one, which makes 3.
    EXPECT_TRUE(results.contains(QStringLiteral("Im Verzeichnis geprüfte Zelvarion-Befragungen: 3")));
    EXPECT_TRUE(std::filesystem::exists(StartFolder / "Statistiken" / "ZV_Vollstaendigkeit.doc"));
    EXPECT_EQ(CurrentFileName, "");
}

TEST_F(BatchToolMenuTest, TheAssignmentCommandShowsItsCountsAndTheFollowUpListItsCases)
{
    Run(menu.Faelle_im_Verzeichnis, "Start_Fallzuordnung");
    EXPECT_EQ(Text("L_Info_1"), QStringLiteral("Mehrere ZELVARION-Nr. für einen Klient"));
    EXPECT_EQ(Text("L_Erg_1"), QStringLiteral("0"));
    EXPECT_EQ(Text("L_Erg_5"), QStringLiteral("0"));
    // Here clients are counted: the two files of 0012m fall together as one case and 0020w is the
    // other, so three files give 2.
    EXPECT_EQ(Text("Fortschritt_Anzeige"), QStringLiteral("2 Fälle"));
    EXPECT_TRUE(results.contains(QStringLiteral("\n0012m(*)$2$")));

    // This is the second mode run in the same window, so it also shows that the assignment check
    // left nothing behind that hinders the follow-up list.
    Run(menu.Katamliste, "Start_Katamliste");
    EXPECT_FALSE(FollowUpListModeFlag);   // ended with the window
    EXPECT_EQ(Text("Fortschritt_Anzeige"), QStringLiteral("2 Fälle"));
    EXPECT_TRUE(std::filesystem::exists(StartFolder / "Listen" / "ZV_Katamneseliste.doc"));
}

// The anonymise tool stays on screen without waiting; a command whose
// window is shown modally, chosen meanwhile, ends that showing and waits
// for its own mode of the window, its start and help buttons its own.
TEST_F(BatchToolMenuTest, AModalCommandOverTheAnonymiseToolOnScreenWaitsInItsOwnMode)
{
    struct Case {
        const char* what;
        // A pointer to member lets the table name a menu action without a menu; it is resolved on
        // the fixture's own menu when the command is triggered.
        QAction* THauptM::* command;
        const char* caption;
        const char* start;
    };
    const Case cases[] = {
        {"Katamneseliste", &THauptM::Katamliste, "Katamneseliste erstellen", "Start_Katamliste"},
        {"Vollständigkeit prüfen", &THauptM::Vollstaendigkeit_im_Verzeichnis,
         "Vollständigkeit der Befragungen prüfen", "Start_vollstaendig"},
        {"Fallzuordnung prüfen", &THauptM::Faelle_im_Verzeichnis, "Fallzuordnung prüfen", "Start_Fallzuordnung"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The anonymise tool has to come up as an ordinary window, so no hook may stand in for a
        // showing until it is on screen.
        zv::SetModalHook(nullptr);
        menu.Anonymisieren->trigger();
        ASSERT_TRUE(form->isVisible());
        ASSERT_EQ(form->windowTitle(), QStringLiteral("ZELVARION Anonymisieren"));
        int waits = 0;
        bool freshShowing = false;
        QString caption;
        // Starts as false, like freshShowing, so both checks fail if the hook is never called.
        bool ownStartOnly = false;
        zv::SetModalHook([&](QDialog& dialog) {
            EXPECT_EQ(&dialog, form);
            ++waits;
            // Must be read before show(), after which the dialog is visible in either case. Hidden
            // at this point means that the anonymise tool's showing was ended first.
            freshShowing = !dialog.isVisible();
            dialog.show();
            caption = dialog.windowTitle();
            ownStartOnly = true;
            // Each button's visibility must equal whether it is the case's own. For the follow-up
            // list, Start_Katamliste has to be visible and the other four hidden; one button that
            // differs turns the result false for good. isVisibleTo(form) asks about the button
            // within its form, whether or not the form itself is on screen.
            for (const char* start : {"Start_vollstaendig", "Start_Fallzuordnung", "Start_Katamliste",
                                      "Start_Umbenennen", "Start_Anonymisieren"})
                ownStartOnly = ownStartOnly &&
                               form->findChild<QPushButton*>(QString::fromUtf8(start))->isVisibleTo(form) ==
                                   (std::string(start) == c.start);
            QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Abbrechen")), Qt::LeftButton);
            return 0;
        });
        (menu.*c.command)->trigger();
        // The hook refers to locals of this pass of the loop, so it is removed before they go out
        // of scope.
        zv::SetModalHook(nullptr);
        EXPECT_EQ(waits, 1);
        EXPECT_TRUE(freshShowing);
        EXPECT_EQ(caption, QString::fromUtf8(c.caption));
        EXPECT_TRUE(ownStartOnly);
        EXPECT_FALSE(form->isVisible());
        // The flag belongs to the mode that was interrupted; if it stayed set, the window would
        // have ended with the anonymise mode still on.
        EXPECT_FALSE(AnonymiseModeFlag);
    }
}

// The main menu with the statistics window and the task planner.
class StatisticsMenuTest : public liststest::ListsTest {
protected:
    StatisticsMenuTest()
    {
        LinkBatchTools();
        // The models are reached through free functions and outlive a fixture. They are reset
        // before the windows are created, and again in the destructor so that no later test starts
        // from this one's settings.
        ResetFallstatModel();
        ResetTerminplanerModel();
        fallstat = &CreateRegisteredWindow<TFallstat>(TWindowId::CaseStatistics, &menu);
        planner = &CreateRegisteredWindow<TTerminplaner>(TWindowId::TaskPlanner, &menu);
        WriteFiles({{.Name = "0012m0ebp.ani", .Date = "10.06.2025", .Active = true},
                    {.Name = "0012m1ebp.ani", .Date = "10.12.2025"},
                    {.Name = "0020w0ebp.ani", .Surname = "Beispiel, Anna"}});
    }
    ~StatisticsMenuTest() override
    {
        zv::SetModalHook(nullptr);
        ResetFallstatModel();
        ResetTerminplanerModel();
    }
    template <class W>
    static W* Find(QWidget* form, const char* name)
    {
        // Reports a missing widget by its name, which tells more than a failed click would.
        W* widget = form->findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    THauptM menu;
    TFallstat* fallstat = nullptr;
    TTerminplaner* planner = nullptr;
};

TEST_F(StatisticsMenuTest, TheStatisticsCommandOpensTheWindowModallyAndAllCasesFillTheGrid)
{
    EXPECT_EQ(menu.MenuJahresstat->text(), QStringLiteral("&Fall- und Jahresstatistik: Klienten, Kontakte"));
    int shown = 0;
    zv::SetModalHook([&](QDialog& dialog) {
        EXPECT_EQ(&dialog, fallstat);
        ++shown;
        dialog.show();
        // click() toggles a check box, so what these two clicks choose depends on the state the
        // boxes have after the reset in the constructor.
        Find<QCheckBox>(fallstat, "Basis_Jahr")->click();
        Find<QCheckBox>(fallstat, "Basis_Alle")->click();
        QTest::mouseClick(Find<QPushButton>(fallstat, "OK"), Qt::LeftButton);
        QTest::mouseClick(Find<QPushButton>(fallstat, "Beenden"), Qt::LeftButton);
        return dialog.isVisible() ? 1 : 0;
    });
    menu.MenuJahresstat->trigger();
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(fallstat->isVisible());
    EXPECT_EQ(fallstat->Grid()->item(0, 1)->text(), QStringLiteral("2"));
    // One press of OK has to write all four documents; a missing one is reported by its name.
    for (const auto document : {TStatisticsDocument::Statistics, TStatisticsDocument::ClientList,
                                TStatisticsDocument::AppointmentList, TStatisticsDocument::ErrorProtocol})
        EXPECT_TRUE(std::filesystem::exists(StatisticsDocumentPath(document))) << StatisticsDocumentName(document);
}

TEST_F(StatisticsMenuTest, TheClientOverviewCommandShowsThePlannerThatFillsItsFourteenColumns)
{
    menu.Klientenlist->trigger();
    // No hook is set in this test: the planner is shown without waiting, so trigger() returns
    // while it is still on screen and the test can press its buttons directly.
    ASSERT_TRUE(planner->isVisible());
    EXPECT_EQ(planner->windowTitle(), QStringLiteral("ZELVARION Aktuell: Klientenübersicht"));
    QTest::mouseClick(Find<QPushButton>(planner, "Starten"), Qt::LeftButton);
    EXPECT_EQ(planner->Grid()->columnCount(), 14);
    // One row for each client, not for each file: the two interviews of 0012m share a row.
    EXPECT_EQ(planner->Grid()->rowCount(), 2);
    // The right number of rows and columns could still be an empty grid, so one cell is checked
    // for text.
    EXPECT_EQ(planner->Grid()->item(0, 0)->text().isEmpty(), false);
    EXPECT_TRUE(std::filesystem::exists(StartFolder / "Listen" / "ZV_Klientenliste.doc"));
    QTest::mouseClick(Find<QPushButton>(planner, "Beenden"), Qt::LeftButton);
    EXPECT_FALSE(planner->isVisible());
}

} // namespace lists_links_qt_test
