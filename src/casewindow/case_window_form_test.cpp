/*
 * Drives the case window through its real Qt widgets and checks that their places, captions and
 * states follow the model. The fixture builds a main window, creates the search and case windows
 * on it and keeps pointers to them; the tests press buttons by object name and read widgets, the
 * interview slots and the recorded messages. Modal dialogs go to a hook that plays the user: it
 * shows the dialog, presses its buttons, hides it and returns a result, and it is entered again
 * when a press opens a further dialog. Hook, links and services are global, so the fixture empties
 * them at the end.
 */
#include "casewindow/case_window_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>

#include "casewindow/case_window_form_test_fixture.h"
#include "casewindow/case_window_test_fixture.h"
#include "platform/qt_services_qt.h"
#include "shell/main_menu_form.h"
#include "shell/master_data_form.h"
#include "shell/record_search_form.h"
#include "shell/shell_windows_test_fixture.h"

namespace {

class CaseWindowFormTest : public casewindowtest::CaseWindowTest {
protected:
    // The pointers are fetched after the creating calls because Anam_bearbeitenWindow() gives
    // nullptr until the case window is registered.
    CaseWindowFormTest()
    {
        shelltest::CreateNewClientWindows(window);
        shelltest::CreateRecordSearchWindow(window);
        casewindowtest::CreateLinkedCaseWindow(window);
        search = Datensatz_suchenWindow();
        form = Anam_bearbeitenWindow();
    }
    // This body runs before the member window is destroyed, so the hook, links and services are
    // emptied while the widgets still exist and do not carry over into the next test.
    ~CaseWindowFormTest() override
    {
        zv::SetModalHook(nullptr);
        CaseWindowLinks() = {};
        CaseWindowServices() = {};
    }

    // A control of the case window, or of the given window.
    template <class W>
    W* Find(const char* name, QWidget* in = nullptr) const
    {
        // Without a second argument the search runs in the case window. A name or type that does
        // not match is reported with the name, but the test goes on and gets nullptr; a caller
        // that wants to stop there needs its own ASSERT_NE.
        W* widget = (in ? in : static_cast<QWidget*>(form))->findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // click() does nothing on a disabled button, so a press on one shows up only through the
    // missing effect.
    void Press(const char* name, QWidget* in = nullptr) const { Find<QAbstractButton>(name, in)->click(); }
    // Searches the record search for "Beispiel" and clicks the row of the
    // interview with the mark, among the first rows of the list.
    void ChooseInSearch(const char* mark, int rows) const
    {
        auto* edit = Find<QLineEdit>("Such_Name_Eingabe", search);
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("Beispiel"));
        QTest::keyClick(edit, Qt::Key_Return);
        // Rows count from 1, and the mark is the file name without client prefix and extension:
        // "0ebp" stands for 0042w0ebp.ani. If no row carries the mark nothing is clicked, so rows
        // must reach at least as far as the row wanted.
        for (int row = 1; row <= rows; ++row)
            if (Find<QLabel>(("Kennzeichen_Liste_" + std::to_string(row)).c_str(), search)->text() == mark)
                QTest::mouseClick(Find<QWidget>(("Name_Liste_" + std::to_string(row)).c_str(), search),
                                  Qt::LeftButton);
    }

    // The case window is a child of this main window and is deleted with it; the form pointer
    // below does not own it.
    THauptM window;
    TDatensatz_suchen* search = nullptr;
    TAnam_bearbeiten* form = nullptr;
};

TEST_F(CaseWindowFormTest, ControlsOfTheDesignWithTheirPlacesAndCaptions)
{
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ZELVARION Befragung öffnen, ergänzen und auswerten"));
    EXPECT_EQ(form->property("zvColor").toInt(), 12247777);
    struct Case {
        const char* Name;
        int Left, Top, Width, Height;
        const char* Caption;
    };
    // The samples sit at the ends of the two button runs. One-digit buttons are 32 apart, 8 + 9 *
    // 32 = 296 for number 9; the wider two-digit ones are 40 apart, 328 + 15 * 40 = 928 for number
    // 25.
    const Case cases[] = {
        {"Befrag_0", 8, 8, 27, 21, "0"},
        {"Befrag_9", 296, 8, 27, 21, "9"},
        {"Befrag_10", 328, 8, 34, 21, "10"},
        {"Befrag_25", 928, 8, 34, 21, "25"},
        {"Stammdaten_bearbeiten", 32, 162, 150, 26, "Stammdaten"},
        {"Tests_bearbeiten", 32, 224, 150, 26, "Tests und Checks"},
        {"Terminprotokoll_anlegen", 32, 416, 150, 26, "Termine"},
        {"Beenden", 32, 608, 150, 36, "Beenden"},
    };
    for (const Case& c : cases) {
        auto* button = Find<QAbstractButton>(c.Name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->geometry(), QRect(c.Left, c.Top, c.Width, c.Height)) << c.Name;
        EXPECT_EQ(button->text(), QString::fromUtf8(c.Caption)) << c.Name;
    }
    EXPECT_EQ(Find<QLabel>("L_Bearbeiter")->text(), QStringLiteral("Zuständig: "));
    EXPECT_EQ(Find<QLabel>("L_RBI")->property("zvTextColor").toInt(), 128);
    EXPECT_EQ(Find<QWidget>("P_Therapieplan")->geometry(), QRect(192, 40, 800, 616));
    // The form is not shown in this test, so isVisible() would be false for its children whatever
    // their state. isVisibleTo(form) tells whether the widget would appear once the form does.
    EXPECT_FALSE(Find<QWidget>("P_Therapieplan")->isVisibleTo(form));
    EXPECT_FALSE(Find<QWidget>("Synopse")->isVisibleTo(form));
    EXPECT_FALSE(Find<QWidget>("Farbampel_1")->isEnabled());
    EXPECT_EQ(Find<QWidget>("ProgressBar")->geometry(), QRect(32, 146, 150, 10));
}

// The two traffic lights stand side by side in their panel: each circle
// whole inside it, neither over the other.
TEST_F(CaseWindowFormTest, TheTwoLightsStandSideBySideInTheirPanel)
{
    const QWidget* panel = Find<QWidget>("Hinweise");
    // Where a light draws its circle: the square of its shorter side in its
    // middle, in the panel's coordinates.
    const auto circle = [](const QWidget* light) {
        // A light of 40 by 30 gives side 30 and a left offset of (40 - 30) / 2 = 5, so the square
        // stays centred whichever side is longer.
        const int side = std::min(light->width(), light->height());
        return QRect(light->x() + (light->width() - side) / 2, light->y() + (light->height() - side) / 2, side, side);
    };
    const QRect left = circle(Find<QWidget>("Farbampel_1"));
    const QRect right = circle(Find<QWidget>("Farbampel_2"));
    EXPECT_TRUE(panel->rect().contains(left)) << left.x() << "," << left.y() << " " << left.width();
    EXPECT_TRUE(panel->rect().contains(right)) << right.x() << "," << right.y() << " " << right.width();
    // QRect::right() is the last column inside the rectangle: a circle at 0 with side 30 ends at
    // 29, so the next may start at 30. Touching passes, sharing a column fails.
    EXPECT_LT(left.right(), right.left());
}

TEST_F(CaseWindowFormTest, RecordSearchOpensTheCaseWindowWhichReadsAnotherInterviewAndReturns)
{
    for (const char* name : {"0042w0ebp.ani", "0042w1ebp.ani", "0042w2ebp.ani"}) WriteCase(name, "Beispiel", "Erika");
    bool caseWindowShown = false;
    bool searchOpenAfter = false;
    // The hook runs nested here: pressing "Oeffnen" in the search opens the case window, which
    // enters the hook again with the form. Only when that inner call has returned is
    // searchOpenAfter read.
    zv::SetModalHook([&](QDialog& shown) {
        shown.show();
        if (&shown == search) {
            ChooseInSearch("0ebp", 3);
            Press("Oeffnen", search);
            searchOpenAfter = shown.isVisible();
        } else if (&shown == form) {
            caseWindowShown = true;
            EXPECT_TRUE(form->windowState() & Qt::WindowMaximized);
            EXPECT_TRUE(Find<QRadioButton>("Befrag_0")->isChecked());
            // The form is really shown at this point, so isVisible() can be used. Three files
            // numbered 0 to 2 exist, so the buttons from 3 on must be hidden.
            for (int n = 0; n <= 25; ++n)
                EXPECT_EQ(Find<QWidget>(InterviewButtonName(n).c_str())->isVisible(), n <= 2) << n;
            EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral("Erstbefragung  vom 10.06.2020")))
                << form->windowTitle().toStdString();
            EXPECT_EQ(window.windowTitle(), form->windowTitle());

            Press("Befrag_2");
            EXPECT_TRUE(Interviews[2].Loaded);
            EXPECT_EQ(Interviews[2].FileName, "0042w2ebp.ani");
            EXPECT_EQ(CurrentInterviewIndex, 2);
            EXPECT_EQ(Find<QProgressBar>("ProgressBar")->value(), 100);
            EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral("2. Zwischenbilanz vom 10.06.2020")))
                << form->windowTitle().toStdString();
            EXPECT_EQ(Find<QLabel>("L_Bearbeiter")->text(), QStringLiteral("Zuständig: Dr. Brenner"));

            Press("Beenden");
            EXPECT_FALSE(form->isVisible());
        }
        // The state is read before hide(), because hide() would make a dialog that is still open
        // look like one its own button had closed.
        const bool open = shown.isVisible();
        shown.hide();
        return open ? 1 : 0;
    });
    window.MenuAnamOffnen->trigger();
    EXPECT_TRUE(caseWindowShown);
    EXPECT_TRUE(searchOpenAfter);   // "Beenden" leads back to the search
    EXPECT_TRUE(ui.messages.empty());
}

// The death year, the year statistics and the preliminary talks belong to
// the first interview: the master-data dialog offers them for no later one,
// whichever way it is reached, and still for the first.
TEST_F(CaseWindowFormTest, ALaterInterviewsMasterDataLeaveTheFirstInterviewsFieldsDisabled)
{
    for (const char* name : {"0042w0ebp.ani", "0042w1ebp.ani"}) WriteCase(name, "Beispiel", "Erika");
    TStammData* masterData = StammDataWindow();
    ASSERT_NE(masterData, nullptr);
    const char* const firstInterviewFields[] = {"Label_Gestorben", "Todesjahr", "Label_Fallstatistik",
                                                "Fallstat_ja", "Fallstat_nein", "Num_Vorgespraeche"};
    // The names of those fields whose state differs from `enabled`.
    const auto otherwise = [&](bool enabled) {
        // Returning the names instead of a bool makes a failed comparison print which fields are
        // in the wrong state.
        std::vector<std::string> names;
        for (const char* name : firstInterviewFields)
            if (Find<QWidget>(name, masterData)->isEnabled() != enabled) names.emplace_back(name);
        return names;
    };
    struct TCase {
        const char* Way;
        const char* Chosen;      // the row of the record search
        const char* Action;      // "Neu_Anlegen", or "Oeffnen" and the case window's "Stammdaten"
        const char* ClickFirst;  // a control of the dialog clicked before the check
        bool FirstInterview;
    };
    const TCase cases[] = {
        {"new interview from the first", "0ebp", "Neu_Anlegen", nullptr, false},
        {"new interview from the first, a therapy form clicked", "0ebp", "Neu_Anlegen", "RB_Einzel", false},
        {"new interview from a later one", "1ebp", "Neu_Anlegen", nullptr, false},
        {"a later interview corrected in the case window", "1ebp", "Oeffnen", nullptr, false},
        {"the first interview corrected in the case window", "0ebp", "Oeffnen", nullptr, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Way);
        // Each way starts without a case in the slots and without a client prefix, so nothing read
        // for the row before can decide which fields are enabled.
        ClearAllCaseData();
        ClientFilePrefix.clear();
        bool checked = false;
        // ASSERT_TRUE leaves only this lambda, not the test. If the dialog is not visible, checked
        // stays false and the expectation after the menu command reports it.
        const auto check = [&] {
            ASSERT_TRUE(masterData->isVisible());
            if (c.ClickFirst != nullptr) Press(c.ClickFirst, masterData);
            EXPECT_EQ(otherwise(c.FirstInterview), std::vector<std::string>{});
            checked = true;
            Press("Abbrechen", masterData);
        };
        zv::SetModalHook([&](QDialog& shown) {
            shown.show();
            if (&shown == search) {
                ChooseInSearch(c.Chosen, 2);
                Press(c.Action, search);
                // A new interview's dialog is shown beside the search.
                if (std::string(c.Action) == "Neu_Anlegen") check();
                Press("Abbruch", search);
            } else if (&shown == form) {
                Press("Stammdaten_bearbeiten");
                Press("Beenden");
            } else if (&shown == masterData) {
                // Reached from the case window, the master data run modally and arrive here
                // through the hook; for a new interview the search branch calls check() itself.
                check();
            }
            const bool open = shown.isVisible();
            shown.hide();
            return open ? 1 : 0;
        });
        window.MenuAnamOffnen->trigger();
        // The hook holds references to check and checked, which end with this pass of the loop, so
        // it is removed before they go.
        zv::SetModalHook(nullptr);
        EXPECT_TRUE(checked);
        EXPECT_FALSE(masterData->isVisible());
    }
    // The streamed front() is evaluated only when the expectation fails, that is when there is at
    // least one message.
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
}

// ShowCaseStatus() writes to the model alone; the widgets change with SyncFromModel(), so both
// calls are needed before a light is read. The two values differ, 2 and 3, so that swapped lights
// would be noticed.
TEST_F(CaseWindowFormTest, LightsAndRightClickGoThroughTheModel)
{
    Befragung& r = Interviews[0];
    r.SynopsisValues[12][5] = 2;
    r.Answers[29][10] = "3";
    ShowCaseStatus(r);
    form->SyncFromModel();
    EXPECT_EQ(Find<QWidget>("Farbampel_1")->property("zvColor").toInt(), 4227327);
    EXPECT_EQ(Find<QWidget>("Farbampel_2")->property("zvColor").toInt(), 255);
    EXPECT_TRUE(Find<QWidget>("Farbampel_1")->isVisibleTo(form));

    QWidget* label = Find<QWidget>("L_DRP");
    // Emitting the signal by hand stands for the right click and checks that the form has
    // connected the label to the model's help popup.
    emit label->customContextMenuRequested(QPoint(1, 1));
    EXPECT_EQ(ui.messages, std::vector<std::string>({"Dynamischer Rückfallprädiktor (Selbst-/Fremdeinschätzung"}));

    ui.Clear();
    Press("Fall_senden");
    EXPECT_EQ(ui.messages, std::vector<std::string>({"Noch nicht implementiert"}));
}

} // namespace
