#include "shell/record_search_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <functional>

#include "casedata/model/interview_slots.h"
#include "forms/caption_fit_qt.h"
#include "platform/qt_services_qt.h"
#include "shell/main_menu_form.h"
#include "shell/master_data_form.h"
#include "shell/record_search_test_fixture.h"
#include "shell/shell_windows_test_fixture.h"
#include "zvtest/recording_window.h"

namespace {

namespace fs = std::filesystem;

class RecordSearchFormTest : public recordsearchtest::RecordSearchTest {
protected:
    // Datensatz_suchenWindow returns nullptr until the dialog is registered, so the pointer is
    // fetched after the windows have been created.
    RecordSearchFormTest()
    {
        shelltest::CreateNewClientWindows(window);
        shelltest::CreateRecordSearchWindow(window);
        dialog = Datensatz_suchenWindow();
    }
    // The hook captures references to the fixture and a test's steps, so it must not outlive them,
    // even if RunFromMainMenu was left early.
    ~RecordSearchFormTest() override { zv::SetModalHook(nullptr); }

    // Searches everything below the main window, the dialog included. A missing widget is reported
    // by name, but null is still returned, and the helpers below dereference the result without a
    // check.
    template <class W>
    W* Find(const char* name) const
    {
        W* widget = window.findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString Text(const char* label) const { return Find<QLabel>(label)->text(); }
    // click() does nothing on a disabled button, so a press here has no more effect than a user's
    // would.
    void Press(const char* name) const { Find<QAbstractButton>(name)->click(); }
    // Labels and frames have no click(), so a real mouse press and release is sent, which reaches
    // the dialog's eventFilter.
    void ClickLabel(const char* name) const { QTest::mouseClick(Find<QWidget>(name), Qt::LeftButton); }
    // Types the text and ends with Return, so the search runs through the field's returnPressed
    // signal and not through the button. With an empty text only Return is sent.
    void SearchFor(const char* text) const
    {
        QLineEdit* edit = Find<QLineEdit>("Such_Name_Eingabe");
        edit->clear();
        QTest::keyClicks(edit, QString::fromUtf8(text));
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // Runs the record search from the main menu; `drive` works the dialog
    // while it is shown.
    void RunFromMainMenu(const std::function<void()>& drive)
    {
        // Stands in for the modal loop. The result is 1 if the steps left the dialog open and 0 if
        // they closed it; hiding it afterwards lets a second run start from a hidden dialog.
        zv::SetModalHook([&](QDialog& shown) {
            EXPECT_EQ(&shown, dialog);
            shown.show();
            drive();
            const bool open = shown.isVisible();
            shown.hide();
            return open ? 1 : 0;
        });
        window.MenuAnamOffnen->trigger();
        zv::SetModalHook(nullptr);
    }

    THauptM window;
    // Not owned here, only a shortcut to the registered dialog.
    TDatensatz_suchen* dialog = nullptr;
};

TEST_F(RecordSearchFormTest, SearchChooseAndOpenFromTheMainMenu)
{
    WriteCase("0011w0ebp.ani", "Müller", "Tomas");
    WriteCase("0011w1ebp.ani", "Müller", "Tomas");
    WriteCase("0012m0gbp.ani", "Schneider", "Tom");
    std::vector<std::int32_t> opened;
    int progressWhenOpened = -1;
    zvtest::StandInWindow caseWindow{TWindowId::CaseWindow};
    // Called at the moment the case window would show, the only time at which the progress value
    // of 90 can be seen; the bar is back at 0 once the press returns.
    caseWindow.OnShowModal = [&] {
        opened.push_back(CurrentInterviewIndex);
        progressWhenOpened = Find<QProgressBar>("ProgressBar")->value();
    };
    ASSERT_NE(dialog, nullptr);
    RunFromMainMenu([&] {
        EXPECT_EQ(dialog->windowTitle().toStdString(),
                  "ZELVARION Befragung suchen und öffnen: " + (folder / "Aktuell").string());
        EXPECT_EQ(Find<QPushButton>("Archivieren")->text(), QStringLiteral("Fall archivieren"));
        EXPECT_FALSE(Find<QWidget>("Panel_Dateianzeige")->isVisible());
        // The lower-case part of a name has to find "Tomas" twice and "Tom" once, hence three
        // hits.
        SearchFor("tom");
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_TRUE(Find<QWidget>("Panel_Dateianzeige")->isVisible());
        EXPECT_EQ(Text("Name_Liste_3"), QStringLiteral("Schneider, Tom"));
        // The hits are expected in the order of their file names, so row 2 is 0011w1ebp.ani, and
        // the cell shows the end of that name, "1ebp".
        EXPECT_EQ(Text("Kennzeichen_Liste_2"), QStringLiteral("1ebp"));
        EXPECT_EQ(Text("Label_Seite"), QStringLiteral("Seite 1 (3/3)"));
        EXPECT_TRUE(Find<QWidget>("Panel_Liste_3")->isVisible());
        EXPECT_FALSE(Find<QWidget>("Panel_Liste_4")->isVisible());
        EXPECT_FALSE(Find<QWidget>("Label_Vor")->isVisible());
        EXPECT_EQ(Find<QFrame>("Circle_1")->property("zvColor").toInt(), FormColorMenu);

        // The click lands on a cell, not on the radio button, and must find its way up to
        // Panel_Liste_2.
        ClickLabel("Name_Liste_2");   // a click on the row ticks its button
        EXPECT_TRUE(Find<QRadioButton>("Datei_2")->isChecked());
        Press("Oeffnen");
        // Indices count from 0: the second row is the client's second interview, index 1, as the
        // file name checked at the end confirms.
        EXPECT_EQ(opened, std::vector<std::int32_t>({1}));
        EXPECT_EQ(progressWhenOpened, 90);
        EXPECT_TRUE(dialog->isVisible());   // stays open beneath the case window
        // The case window gone, the search shows again with its bar empty.
        EXPECT_EQ(Find<QProgressBar>("ProgressBar")->value(), 0);
        EXPECT_EQ(RecordSearchProgress, 0);
        // Takes the closing route: the handler asks for it and AfterHandler then closes the
        // dialog.
        Press("Abbruch");
        EXPECT_FALSE(dialog->isVisible());
    });
    EXPECT_EQ(window.windowTitle(),
              QStringLiteral("ZELVARION Aktuell: Anamnese, Diagnostik, Prognose, Dokumentation und Therapieplanung"));
    EXPECT_EQ(Interviews[1].FileName, "0011w1ebp.ani");
}

// The second click of a double click on "Öffnen", arriving while the first
// one lets pending events run: the case opens once.
TEST_F(RecordSearchFormTest, ADoubleClickOnOeffnenOpensTheCaseOnce)
{
    WriteCase("0011w0ebp.ani", "Müller", "Tomas");
    int opened = 0;
    zvtest::StandInWindow caseWindow{TWindowId::CaseWindow};
    caseWindow.OnShowModal = [&] { ++opened; };
    // Plays the second click by pressing the button again from inside the first command, at the
    // point where that command lets pending events run.
    class SecondClick final : public zv::ForwardingUiServices {
    public:
        explicit SecondClick(QAbstractButton& button) : target(button) {}
        void ProcessPendingEvents() override
        {
            // The count goes up before the click is made, so a nested call finds 1 and does not
            // click again.
            if (clicks++ == 0) target.click();
            Outer().ProcessPendingEvents();
        }
        QAbstractButton& target;
        int clicks = 0;
    };
    RunFromMainMenu([&] {
        SearchFor("tomas");
        ClickLabel("Name_Liste_1");
        // Created after the search, so that its one extra click falls into the press below.
        SecondClick second(*Find<QAbstractButton>("Oeffnen"));
        Press("Oeffnen");
        // Shows that the second click really happened; without it, a count of 1 would prove
        // nothing.
        EXPECT_GT(second.clicks, 0);
        EXPECT_EQ(opened, 1);
        // Once the first has run its course, the button works again.
        Press("Oeffnen");
        // The running flag must be released after the first command, or this press would be
        // dropped too.
        EXPECT_EQ(opened, 2);
    });
}

TEST_F(RecordSearchFormTest, FiltersPagingDeleteAndArchiveThroughTheControls)
{
    // Writes one case and reads its bytes back, so the copies below need only new file names.
    const std::string text = [&] {
        WriteCase("1001w0ebp.ani", "Seiler", "Sina");
        return zvtest::ReadWholeFile(folder / "Aktuell" / "1001w0ebp.ani");
    }();
    // Adds 11 copies, 1002 to 1012. With 1001 and the two interviews of 1013 that makes 14 hits
    // for "seiler", enough for a second page.
    for (int k = 2; k <= 12; ++k) folder.WriteFile("Aktuell/" + std::to_string(1000 + k) + "w0ebp.ani", text);
    WriteCase("1013m0ebp.ani", "Seiler", "Sven");
    WriteCase("1013m1ebp.ani", "Seiler", "Sven");
    RunFromMainMenu([&] {
        EXPECT_FALSE(Find<QWidget>("P_Filter")->isVisible());
        Press("CB_Filter");
        EXPECT_TRUE(Find<QWidget>("P_Filter")->isVisible());
        Press("Auswahl_mann");
        // With no search text only the filter counts, which leaves the two files of client 1013
        // out of 14.
        SearchFor("");
        EXPECT_EQ(Text("Label_Seite"), QStringLiteral("Seite 1 (2/2)"));
        Press("CB_Filter");   // unticking clears the filters
        EXPECT_FALSE(Find<QWidget>("P_Filter")->isVisible());
        EXPECT_FALSE(Find<QCheckBox>("Auswahl_mann")->isChecked());

        SearchFor("seiler");
        // The first number is the last hit reached so far, the second the total: page 1 ends at
        // hit 10 of 14, page 2 at 14 of 14.
        EXPECT_EQ(Text("Label_Seite"), QStringLiteral("Seite 1 (10/14)"));
        ClickLabel("Label_Vor");
        EXPECT_EQ(Text("Label_Seite"), QStringLiteral("Seite 2 (14/14)"));
        EXPECT_TRUE(Find<QWidget>("Label_Zurueck")->isVisible());

        // Delete interview 1 of client 1013 (row 4 of page 2).
        EXPECT_EQ(Text("Kennzeichen_Liste_4"), QStringLiteral("1ebp"));
        Press("Datei_4");
        Press("Loeschen");
        EXPECT_TRUE(Find<QWidget>("Panel_loeschen")->isVisible());
        // Reads the property because the real height may be larger when the layout needs more
        // room.
        EXPECT_EQ(dialog->property("zvHeight").toInt(), 600);
        Press("Button_loeschen_ja");
        EXPECT_FALSE(InFolder("Aktuell", "1013m1ebp.ani"));
        // Only the chosen interview may go; the client's other one stays, and the list starts
        // again at page 1 with 13 hits.
        EXPECT_TRUE(InFolder("Aktuell", "1013m0ebp.ani"));
        EXPECT_EQ(Text("Label_Seite"), QStringLiteral("Seite 1 (10/13)"));

        // Archive client 1013.
        SearchFor("1013");
        Press("Datei_1");
        Press("Archivieren");
        EXPECT_TRUE(InFolder("Archiv", "1013m0ebp.ani"));
        EXPECT_FALSE(InFolder("Aktuell", "1013m0ebp.ani"));
        EXPECT_FALSE(Find<QWidget>("Panel_Dateianzeige")->isVisible());
        EXPECT_FALSE(Find<QPushButton>("Oeffnen")->isEnabled());
    });
    // The typed searches above all had hits, so this single message belongs to the archiving,
    // after which nothing in "Aktuell" matches "1013" any more.
    EXPECT_EQ(ui.messages, std::vector<std::string>({"Kein passender Datensatz im Verzeichnis! Ändern Sie die Suchmaske!"}));
}

TEST_F(RecordSearchFormTest, NewInterviewOpensTheMasterDataDialogBesideTheSearch)
{
    WriteCase("0051w0ebp.ani", "Ostner", "Olga");
    WriteCase("0051w1ebp.ani", "Ostner", "Olga");
    RunFromMainMenu([&] {
        SearchFor("ostner");
        Press("Datei_1");
        Press("Neu_Anlegen");
        TStammData* masterData = StammDataWindow();
        // A failed ASSERT leaves only this lambda; the hook still hides the dialog and the test
        // goes on after RunFromMainMenu.
        ASSERT_NE(masterData, nullptr);
        EXPECT_TRUE(masterData->isVisible());
        // Interview 0 is the chosen one, but numbers 0 and 1 are both taken, so the new interview
        // must get 2 and not simply the chosen number plus one.
        EXPECT_EQ(Find<QLineEdit>("Num_Befr")->text(), QStringLiteral("2"));
        EXPECT_EQ(PreviousInterviewIndex, 0);
        masterData->reject();
        // The dialog must stay non-modal after closing as well, since it stands beside the search
        // and must not block it.
        EXPECT_EQ(masterData->windowModality(), Qt::NonModal);
    });
}

TEST_F(RecordSearchFormTest, ActionsWaitForAHitListAndTheKeyboardDrivesTheSearch)
{
    WriteCase("0011w0ebp.ani", "Müller", "Tomas");
    WriteCase("0012m0gbp.ani", "Schneider", "Tom");
    std::vector<std::int32_t> opened;
    zvtest::StandInWindow caseWindow{TWindowId::CaseWindow};
    caseWindow.OnShowModal = [&] { opened.push_back(CurrentInterviewIndex); };
    const char* const actions[] = {"Loeschen", "Archivieren", "Oeffnen", "Neu_Anlegen"};
    // The four actions are expected to switch together, so one helper checks them all and names
    // the button that differs.
    const auto expectActions = [&](bool enabled) {
        for (const char* name : actions) EXPECT_EQ(Find<QPushButton>(name)->isEnabled(), enabled) << name;
    };
    QLineEdit* edit = Find<QLineEdit>("Such_Name_Eingabe");
    RunFromMainMenu([&] {
        expectActions(false);
        EXPECT_EQ(dialog->focusWidget(), edit);
        EXPECT_TRUE(Find<QPushButton>("Suchen")->isDefault());

        // Return in the search field searches once.
        QTest::keyClicks(dialog->focusWidget(), QStringLiteral("niemand"));
        QTest::keyClick(edit, Qt::Key_Return);
        // "Suchen" is the default button at this point, so a Return that went on past the field
        // would search again and leave a second message.
        EXPECT_EQ(ui.messages,
                  std::vector<std::string>({"Kein passender Datensatz im Verzeichnis! Ändern Sie die Suchmaske!"}));
        expectActions(false);

        // Selecting first makes the typing replace "niemand"; otherwise the two texts would be
        // joined.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("tom"));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(Text("Label_Seite"), QStringLiteral("Seite 1 (2/2)"));
        expectActions(true);
        EXPECT_TRUE(Find<QPushButton>("Oeffnen")->isDefault());

        // With a hit chosen, Return opens it.
        Press("Datei_2");
        QTest::keyClick(Find<QRadioButton>("Datei_2"), Qt::Key_Return);
        // The index counts within the chosen client's interviews, not within the hit list: row 2
        // is the only interview of client 0012 and therefore has index 0.
        EXPECT_EQ(opened, std::vector<std::int32_t>({0}));
        EXPECT_EQ(Interviews[0].FileName, "0012m0gbp.ani");

        // While the delete question is open, Return answers "Nein".
        Press("Datei_1");
        Press("Loeschen");
        ASSERT_TRUE(Find<QWidget>("Panel_loeschen")->isVisible());
        EXPECT_TRUE(Find<QPushButton>("Button_loeschen_nein")->isDefault());
        // The key goes to the radio button, so it is the default button that has to answer it. The
        // file must still be there afterwards.
        QTest::keyClick(Find<QRadioButton>("Datei_1"), Qt::Key_Return);
        EXPECT_FALSE(Find<QWidget>("Panel_loeschen")->isVisible());
        EXPECT_TRUE(InFolder("Aktuell", "0011w0ebp.ani"));
        Press("Abbruch");
    });

    // Shown again: the list is hidden, the actions wait for a search, and
    // the last search text is selected in the focused field.
    RunFromMainMenu([&] {
        // The same dialog object is used again, so this run checks that the list and buttons were
        // reset while the search text was kept.
        expectActions(false);
        EXPECT_EQ(dialog->focusWidget(), edit);
        EXPECT_EQ(edit->selectedText(), QStringLiteral("tom"));
        EXPECT_TRUE(Find<QPushButton>("Suchen")->isDefault());
    });
}

// However few hits the page holds, the column titles sit directly above the
// first hit and the page label directly below the last.
TEST_F(RecordSearchFormTest, TitlesAboveAndThePageLabelBelowTheHits)
{
    WriteCase("0011w0ebp.ani", "Kessler", "Tomas");
    WriteCase("0011w1ebp.ani", "Kessler", "Tomas");
    RunFromMainMenu([&] {
        SearchFor("Kessler");
        // Lets pending layout work finish, since the positions read below would otherwise be old
        // ones.
        QApplication::processEvents();
        const auto in = [&](const char* name) { return dialog->findChild<QWidget*>(QString::fromLatin1(name)); };
        QWidget* title = in("Label_Name");
        QWidget* first = in("Panel_Liste_1");
        QWidget* last = in("Panel_Liste_2");
        QWidget* page = in("Label_Seite");
        // This lookup reports nothing itself, so null pointers have to be caught here before they
        // are used.
        ASSERT_TRUE(title && first && last && page);
        ASSERT_TRUE(last->isVisible());
        EXPECT_FALSE(in("Panel_Liste_3")->isVisible());
        // The widgets have different parents, so their positions can be compared only in the
        // dialog's coordinates.
        const auto top = [&](QWidget* w) { return w->mapTo(dialog, QPoint(0, 0)).y(); };
        const auto bottom = [&](QWidget* w) { return top(w) + w->height(); };
        // The labels keep their own height (their text sits in the middle
        // of it) and touch the hits.
        EXPECT_LE(title->height(), title->sizeHint().height() + 4);
        EXPECT_LE(page->height(), page->sizeHint().height() + 4);
        // Together with the next check this allows a gap of 0 to 8 pixels: close to each other,
        // but never overlapping.
        EXPECT_LE(top(first) - bottom(title), 8);
        EXPECT_GE(top(first), bottom(title));
        EXPECT_LE(top(page) - bottom(last), 8);
        EXPECT_GE(top(page), bottom(last));
    });
}

// Each column title begins where its column's values begin, and is as
// wide as they need.
TEST_F(RecordSearchFormTest, EachTitleStandsOverItsValues)
{
    // The long double name makes the name column depend on its values, so a width taken from the
    // title alone would show up.
    WriteCase("0011w0ebp.ani", "Kessler-Brandtmeyer", "Tomas");
    WriteCase("0011w1ebp.ani", "Kessler-Brandtmeyer", "Tomas");
    RunFromMainMenu([&] {
        SearchFor("Kessler");
        QApplication::processEvents();
        const auto left = [&](const QString& name) {
            const QWidget* w = dialog->findChild<QWidget*>(name);
            // A missing title gives -1, which makes the comparison below fail instead of
            // dereferencing null.
            return w ? w->mapTo(dialog, QPoint(0, 0)).x() : -1;
        };
        const char* const titles[] = {"Label_Num",   "Label_Befragung1", "Label_Befragung", "Label_Name",
                                      "Label_geb",   "Label_Befragung2", "Label_Datum",     "Label_Datum1"};
        const char* const values[] = {"Num_Liste_",  "mw_liste_",     "Kennzeichen_Liste_", "Name_Liste_",
                                      "Geb_Liste_",  "Circle_",       "Datum_Liste_",       "voll_Liste_"};
        for (int c = 0; c < 8; ++c) {
            SCOPED_TRACE(titles[c]);
            for (int row = 1; row <= 2; ++row) {
                const QWidget* value = dialog->findChild<QWidget*>(QString::fromLatin1(values[c]) + QString::number(row));
                ASSERT_NE(value, nullptr);
                // The circle sits in the middle of its column.
                const QWidget* cell = c == 5 ? value->parentWidget() : value;
                EXPECT_EQ(cell->mapTo(dialog, QPoint(0, 0)).x(), left(QString::fromLatin1(titles[c])));
                // The circle is left out because its width is fixed and does not follow a caption.
                if (c != 5) {
                    EXPECT_GE(value->width(), zv::CaptionWidth(*value));
                }
            }
        }
        EXPECT_EQ(zv::CaptionsNotWhole(*dialog), std::vector<std::string>{});
    });
}

TEST_F(RecordSearchFormTest, RightClickShowsTheControlsText)
{
    QWidget* label = Find<QWidget>("Label_Befragung1");
    // Sends the signal directly, so neither a shown dialog nor a mouse event is needed.
    emit label->customContextMenuRequested(QPoint(1, 1));
    emit Find<QWidget>("Label_Name")->customContextMenuRequested(QPoint(1, 1));
    // Two right clicks but one message: the second label has no help text, and ContextHelp stays
    // silent for an empty one.
    EXPECT_EQ(ui.messages, std::vector<std::string>({"Geschlecht"}));
}

} // namespace
