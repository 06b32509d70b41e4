#include "documentation/synopsis_window_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHelpEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "casewindow/case_window_form.h"
#include "casewindow/case_window_form_test_fixture.h"
#include "casewindow/case_window_test_fixture.h"
#include "documentation/synopsis_window.h"
#include "forms/caption_fit_qt.h"
#include "help/help_table.h"
#include "platform/qt_services_qt.h"
#include "shell/main_menu_form.h"

namespace {

// The case window and the synopsis window as the program creates and links
// them, on a client with a first interview and one follow-up; the
// follow-up is open.
class SynopsisFormTest : public casewindowtest::CaseWindowTest {
protected:
    SynopsisFormTest()
    {
        casewindowtest::CreateLinkedCaseWindow(window);
        caseWindow = Anam_bearbeitenWindow();
        CreateRegisteredWindow<TSynopse>(TWindowId::Synopsis, &window);
        synopsis = SynopseWindow();
        CaseWindowLinks().SynopseClick = &RunSynopsisCommand;
        ResetSynopsisWindowModel();
        CaseWindowLinks().OpenHelpTopic = [this](std::int32_t topic) {
            calls.push_back("topic " + std::to_string(topic));
        };
        CaseWindowLinks().OpenHelpEntry = [this](std::int32_t topic, std::int32_t entry) {
            calls.push_back("entry " + std::to_string(topic) + "," + std::to_string(entry));
        };
        for (const char* name : {"0042w0ebp.ani", "0042w1ebp.ani"}) WriteCase(name, "Beispiel", "Erika");
        OpenInterview("0042w1ebp.ani");
        PrepareCaseWindow();
        caseWindow->SyncFromModel();
    }
    ~SynopsisFormTest() override
    {
        zv::SetModalHook(nullptr);
        ResetSynopsisWindowModel();
        SynopsisFromCaseWindowFlag = false;
    }

    template <class W>
    W* Find(const char* name) const
    {
        W* widget = synopsis->findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QRadioButton* View(const char* name) const { return Find<QRadioButton>(name); }
    std::vector<std::string> Header() const
    {
        std::vector<std::string> titles;
        QTableWidget& grid = synopsis->Grid();
        for (int c = 0; c < grid.columnCount(); ++c)
            titles.push_back(zv::FromQt(grid.horizontalHeaderItem(c)->text()));
        return titles;
    }
    std::string Cell(int row, int col) const
    {
        const QTableWidgetItem* item = synopsis->Grid().item(row, col);
        return item == nullptr ? std::string() : zv::FromQt(item->text());
    }

    // Presses "Synopse" in the case window; the hook acts on the synopsis
    // window while it is shown and the window is closed afterwards.
    void PressSynopse(const std::function<void(QDialog&)>& act)
    {
        int shown = 0;
        zv::SetModalHook([&](QDialog& dialog) {
            ++shown;
            EXPECT_EQ(&dialog, synopsis);
            dialog.show();
            act(dialog);
            synopsis->Close();
            return 0;
        });
        auto* button = caseWindow->findChild<QAbstractButton*>(QStringLiteral("Synopse"));
        ASSERT_NE(button, nullptr);
        button->click();
        EXPECT_EQ(shown, 1);
        EXPECT_FALSE(synopsis->isVisible());
    }

    THauptM window;
    TAnam_bearbeiten* caseWindow = nullptr;
    TSynopse* synopsis = nullptr;
};

TEST_F(SynopsisFormTest, SynopseOpensOnTheCompactViewAndEveryViewButtonRebuildsTheGridAtOnce)
{
    // The longitudinal view was the last one shown.
    SynopseModel().Controls.SetChecked("RB_Katamnese", true);
    PressSynopse([&](QDialog&) {
        EXPECT_EQ(synopsis->windowTitle(), QString::fromUtf8(SynopsisWindowCaption));
        EXPECT_TRUE(View("RB_Zusammenfassung")->isChecked());
        EXPECT_FALSE(View("RB_Katamnese")->isChecked());
        EXPECT_EQ(Header(), std::vector<std::string>({"Thema", "Facette", "aktueller Stand", "Quelle", "Trend"}));
        EXPECT_GT(synopsis->Grid().rowCount(), 0);
        EXPECT_TRUE(synopsis->Grid().verticalHeader()->isHidden());
        EXPECT_EQ(synopsis->Grid().editTriggers(), QAbstractItemView::NoEditTriggers);

        struct Case {
            const char* button;
            std::vector<std::string> header;
        };
        const Case cases[] = {
            {"RB_Gesamtschau", {"Thema", "Frage", "Selbstbild", "R/D", "Fremdbild", "R/D"}},
            {"RB_Lebenslauf", {"Lebensphase", "Beschreibung"}},
            {"RB_GLM", {"Thema", "Selbstbild", "Fremdbild", "Diff", "Anmerkungen"}},
            {"RB_Katamnese", {"Kriterium", "Erstbefragung: ebp vom 10.06.2020", "1. Zwischenbilanz: ebp vom 10.06.2020"}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.button);
            QTest::mouseClick(View(c.button), Qt::LeftButton);
            EXPECT_TRUE(View(c.button)->isChecked());
            EXPECT_FALSE(View("RB_Zusammenfassung")->isChecked());
            EXPECT_EQ(Header(), c.header);
            EXPECT_EQ(Find<QLabel>("L_Synopse_Info")->text().toStdString(), SynopseModel().Controls["L_Synopse_Info"].Text);
        }
        // The longitudinal view put the open follow-up back.
        EXPECT_EQ(CurrentInterviewIndex, 1);
        EXPECT_EQ(Interviews[1].FileName, "0042w1ebp.ani");
    });
}

// The view buttons stand apart as their captions need and the three buttons
// beside them move right: the window grows with its content and shows it
// whole on its screen, in every view.
TEST_F(SynopsisFormTest, TheWindowGrowsWithItsSpreadButtonsAndShowsEveryViewWhole)
{
    const zv::ScopedCaptionFitting fitting;   // as the program runs
    folder.WriteFile("Essential/useropt.zv", "x\r\n\r\n002: 1\r\n");   // "MSI" shown too
    PressSynopse([&](QDialog& dialog) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_GT(Find<QWidget>("ClientArea")->width(), SynopsisClientWidth);
        EXPECT_TRUE(dialog.screen()->availableGeometry().contains(dialog.frameGeometry()));
        for (const TSynopsisViewButton& b : SynopsisViewButtons) {
            SCOPED_TRACE(b.Name);
            ASSERT_TRUE(View(b.Name)->isVisible());
            QTest::mouseClick(View(b.Name), Qt::LeftButton);
            // The window's new size comes back from the platform, and its
            // scroll area hides its bars some events after that.
            (void)QTest::qWaitFor([&] { return zv::CaptionsNotWhole(dialog).empty(); }, 200);
            EXPECT_EQ(zv::CaptionsNotWhole(dialog), std::vector<std::string>{});
        }
        // "Beenden" is in sight, nothing in front of it.
        const QWidget* end = Find<QWidget>("Beenden");
        EXPECT_TRUE(dialog.rect().contains(QRect(end->mapTo(&dialog, QPoint(0, 0)), end->size())));
        EXPECT_EQ(dialog.childAt(end->mapTo(&dialog, end->rect().center())), end);
    });
}

TEST_F(SynopsisFormTest, InTheGeneralEditionTheMsiViewIsHiddenAndNotKept)
{
    // The edition is the user's option; every opening reads it afresh.
    folder.WriteFile("Essential/useropt.zv", "x\r\n\r\n002: 0\r\n");
    SynopseModel().Controls.SetChecked("RB_MSI", true);
    SynopseModel().Controls["RB_MSI"].Visible = true;
    PressSynopse([&](QDialog&) {
        EXPECT_FALSE(View("RB_MSI")->isVisible());
        EXPECT_FALSE(View("RB_MSI")->isChecked());
        EXPECT_TRUE(View("RB_Zusammenfassung")->isChecked());
        EXPECT_TRUE(View("RB_FS")->isVisible());
    });
    folder.WriteFile("Essential/useropt.zv", "x\r\n\r\n002: 1\r\n");
    PressSynopse([&](QDialog&) { EXPECT_TRUE(View("RB_MSI")->isVisible()); });
}

TEST_F(SynopsisFormTest, SpeichernWritesTheViewOnShowAndHelpReachesItsTopic)
{
    const std::filesystem::path written = folder.Path() / "Synopsen" / "ZV_0042w1ebp_Synopse_Lebenslauf.doc";
    PressSynopse([&](QDialog&) {
        QTest::mouseClick(View("RB_Lebenslauf"), Qt::LeftButton);
        ui.Clear();
        Find<QPushButton>("Speichern")->click();
        EXPECT_EQ(ui.messages, std::vector<std::string>(
                                   {"Im Ordner \"Synopsen\" unter \"ZV_0042w1ebp_Synopse_Lebenslauf.doc\" gespeichert!"}));
        EXPECT_TRUE(std::filesystem::exists(written));

        Find<QPushButton>("B_Hilfe")->click();
        emit View("RB_GLM")->customContextMenuRequested(QPoint(2, 2));
        emit View("RB_Katamnese")->customContextMenuRequested(QPoint(2, 2));
        EXPECT_EQ(calls, std::vector<std::string>({"topic 8", "entry 8,4", "entry 8,10"}));
        // The offender scale's help is a message of its own.
        ui.Clear();
        emit View("RB_MSI")->customContextMenuRequested(QPoint(2, 2));
        EXPECT_EQ(ui.messages, std::vector<std::string>({HelpTable[8][9]}));
        EXPECT_TRUE(synopsis->isVisible());
    });
}

TEST_F(SynopsisFormTest, EscapeTheCloseBoxAndBeendenCloseTheWindow)
{
    const std::vector<std::function<void(QDialog&)>> ways = {
        [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](QDialog& d) { d.close(); },
        [this](QDialog&) { Find<QPushButton>("Beenden")->click(); },
    };
    for (std::size_t k = 0; k < ways.size(); ++k) {
        SCOPED_TRACE(k);
        PressSynopse([&](QDialog& dialog) {
            ways[k](dialog);
            EXPECT_FALSE(dialog.isVisible());
        });
    }
    // Enter with the focus on a view button presses no push button.
    PressSynopse([&](QDialog& dialog) {
        View("RB_GLM")->setFocus();
        ui.Clear();
        QTest::keyClick(&dialog, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(ui.messages, std::vector<std::string>{});
        dialog.close();
    });
}

TEST_F(SynopsisFormTest, ColumnsWiderThanTheirShareSplitTheRestOfTheGridWidth)
{
    Interviews[1].ExtraFields[26][1][1] = std::string(400, 'x');
    PressSynopse([&](QDialog&) {
        QTableWidget& grid = synopsis->Grid();
        // The widths as shown, then the widths of the columns' texts.
        const auto widthsShownAndOfTexts = [&grid] {
            std::vector<int> shown;
            for (int c = 0; c < grid.columnCount(); ++c) shown.push_back(grid.columnWidth(c));
            grid.resizeColumnsToContents();
            std::vector<int> texts;
            for (int c = 0; c < grid.columnCount(); ++c) texts.push_back(grid.columnWidth(c));
            return std::pair{shown, texts};
        };
        QTest::mouseClick(View("RB_Lebenslauf"), Qt::LeftButton);
        ASSERT_EQ(Cell(0, 1), std::string(400, 'x'));
        const auto [shown, texts] = widthsShownAndOfTexts();
        EXPECT_LT(shown[1], texts[1]);
        int sum = 0, resized = 0;
        for (std::size_t c = 0; c < shown.size(); ++c) {
            sum += shown[c];
            if (shown[c] != texts[c]) ++resized;
        }
        EXPECT_EQ(sum, SynopsisGridShareWidth - 5 * resized);

        // A view whose columns all fit keeps their text widths.
        QTest::mouseClick(View("RB_GLM"), Qt::LeftButton);
        const auto [fitting, fittingTexts] = widthsShownAndOfTexts();
        EXPECT_EQ(fitting, fittingTexts);
    });
}

// Over many interviews the longitudinal view keeps every column within the
// grid's width, and its column titles show whole (in lines of their column's
// width) on a desktop's screen.
TEST_F(SynopsisFormTest, TheLongitudinalViewShowsEveryColumnTitleWholeOverManyInterviews)
{
    const zv::ScopedCaptionFitting fitting;   // as the program runs
    for (const char* name : {"0042w2ebp.ani", "0042w3ebp.ani", "0042w4ebp.ani", "0042w5ebp.ani"})
        WriteCase(name, "Beispiel", "Erika");
    OpenInterview("0042w5ebp.ani");
    PrepareCaseWindow();
    caseWindow->SyncFromModel();
    PressSynopse([&](QDialog& dialog) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(View("RB_Katamnese"), Qt::LeftButton);
        QTableWidget& grid = synopsis->Grid();
        ASSERT_EQ(grid.columnCount(), 7);
        const std::vector<std::string> titles = Header();
        EXPECT_EQ(titles[2], "1. Zwischenbilanz: ebp vom 10.06.2020");
        for (int c = 0; c < grid.columnCount(); ++c)
            EXPECT_EQ(titles[static_cast<std::size_t>(c)], SynopseModel().Syn_Tabelle.Cell(c, 0)) << c;
        (void)QTest::qWaitFor([&] { return zv::CaptionsNotWhole(dialog).empty(); }, 200);
        EXPECT_EQ(zv::CaptionsNotWhole(dialog), std::vector<std::string>{});
        EXPECT_LE(grid.horizontalHeader()->length(), SynopsisGridShareWidth);
    });
}

// The compact view's texts ("aktueller Stand" among them) cut short in
// their column: a cell shows its whole text as its tooltip.
TEST_F(SynopsisFormTest, ACellCutShortShowsItsWholeTextAsItsTooltip)
{
    PressSynopse([&](QDialog&) {
        QTableWidget& grid = synopsis->Grid();
        ASSERT_GT(grid.rowCount(), 0);
        // The cell of the longest text of the view.
        QTableWidgetItem* longest = nullptr;
        for (int r = 0; r < grid.rowCount(); ++r)
            for (int c = 0; c < grid.columnCount(); ++c)
                if (QTableWidgetItem* item = grid.item(r, c);
                    item != nullptr && (longest == nullptr || item->text().size() > longest->text().size()))
                    longest = item;
        ASSERT_NE(longest, nullptr);
        const QString text = longest->text();
        ASSERT_FALSE(text.isEmpty());
        grid.setColumnWidth(longest->column(), 40);   // cut short whatever the text
        grid.scrollToItem(longest);
        const QRect cell = grid.visualItemRect(longest);
        QHelpEvent help(QEvent::ToolTip, cell.center(), grid.viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(grid.viewport(), &help);
        EXPECT_EQ(QToolTip::text(), text);
        QToolTip::hideText();
    });
}

} // namespace
