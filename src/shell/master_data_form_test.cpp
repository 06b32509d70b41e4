/*
 * Drives the master-data dialog through its own widgets and checks the outcome in the messages
 * gathered in ui, the case files in the folder Aktuell and the global flags and records. A new
 * client starts with the menu's trigger, which shows the dialog without blocking. An existing case
 * is first read into Interviews and then shown with ShowModal, where a modal hook plays the user
 * and returns the result. Answers to questions and modal hooks have to be set before the click
 * that needs them, because the click runs through to its end before the test goes on.
 */
#include "shell/master_data_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <sstream>
#include <vector>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/casefile/scrambler.h"
#include "casedata/model/interview_slots.h"
#include "platform/qt_services_qt.h"
#include "shell/main_menu_form.h"
#include "shell/main_menu_targets.h"
#include "shell/new_client_test_fixture.h"
#include "shell/record_search_form.h"
#include "shell/shell_windows_test_fixture.h"
#include "zvtest/real_ui.h"

namespace {

namespace fs = std::filesystem;

// The window is a member of this class, so it is built after the base fixture is ready and
// destroyed before the base is torn down.
class MasterDataFormTest : public newclienttest::NewClientTest {
protected:
    MasterDataFormTest()
    {
        // Emptied before the windows are created, so that no target of an earlier test is left.
        MainMenuTargets() = {};
        shelltest::CreateNewClientWindows(window);
        // Has to follow the creation of the windows: StammDataWindow returns nullptr until the
        // dialog is registered.
        dialog = StammDataWindow();
    }
    ~MasterDataFormTest() override
    {
        // This body runs before the member window is destroyed, so the targets are emptied while
        // the window still exists.
        MainMenuTargets() = {};
        // The hooks capture locals of a test body by reference. Clearing here keeps one from
        // reaching the next test even if its test ended early.
        zv::SetModalHook(nullptr);
    }

    template <class W>
    W* Find(const char* name) const
    {
        // Searches all descendants of the main window, the dialog's controls included. The name
        // must be the object name and W must fit the widget's class; otherwise the failure is
        // recorded with the name and nullptr is returned, which the callers do not check for.
        W* widget = window.findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // Types the text and leaves the field (Return would press "Übernehmen ").
    void Enter(const char* name, const char* text) const
    {
        // The keys go straight to the widget without moving the focus, so nothing reports the end
        // of editing by itself; the signal is emitted by hand to run the form's field rule. An
        // empty text clears the field and still counts as an edit.
        QLineEdit* edit = Find<QLineEdit>(name);
        edit->clear();
        QTest::keyClicks(edit, QString::fromUtf8(text));
        emit edit->editingFinished();
    }
    // click() does nothing on a disabled button and does not move the focus. Tests about leaving a
    // field therefore use a mouse click instead.
    void Press(const char* name) const { Find<QAbstractButton>(name)->click(); }

    // Fills in what a new client needs for a save. The sex is given as the object name of its
    // radio button, "Prob_w" or "Prob_m". With "0011" and "Prob_w" the file becomes 0011w0ebp.ani:
    // number, sex, interview 0, then the letters of therapy form (e), setting (b) and place (p).
    void EnterNewClient(const char* number, const char* sex) const
    {
        Enter("Name_Proband", "Muster");
        Enter("Vorname", "Erika");
        Enter("Geburtstag", "15.03.1980");
        Enter("Geburtsort", "Hamm");
        Press(sex);
        Enter("Proband_nr", number);
        Enter("Adresse_Proband", "Lindenweg 4, Hamm");
        Enter("Tel_Proband", "02381 12345");
        Enter("eMail_Proband", "erika@example.org");
        Enter("Num_Vorgespraeche", "2");
        Press("RB_ambulant");
        Press("RB_Ort_1");
        Press("RB_Einzel");
        Enter("Bearbeiter", "Dr. Brenner");
        Press("Ther_w");
        Enter("Datum", "10.06.2020");
    }

    THauptM window;
    // Points to the registered dialog; the fixture does not delete it.
    TStammData* dialog = nullptr;
};

TEST_F(MasterDataFormTest, NewClientNeverOverwritesAnotherClientsFirstInterview)
{
    // The constructor creates only the windows for a new client; this test also opens the record
    // search.
    shelltest::CreateRecordSearchWindow(window);
    window.MenuDateiNeu->trigger();
    EnterNewClient("0011", "Prob_w");
    Press("Stammdaten_OK");
    ASSERT_TRUE(InAktuell("0011w0ebp.ani"));
    // The whole content is kept, so that a later overwrite shows even if the file name stays the
    // same.
    const std::string first = AktuellFile("0011w0ebp.ani");

    // Another person with the same number and sex; the dialog stays open
    // while the record search is opened from the main menu and closed.
    window.MenuDateiNeu->trigger();
    EnterNewClient("0011", "Prob_w");
    Enter("Name_Proband", "Anders");
    Enter("Vorname", "Paula");
    int searches = 0;
    // The hook is called in place of the modal loop, and its return value becomes the result of
    // the showing. Returning 0 closes the search without a choice.
    zv::SetModalHook([&](QDialog& shown) {
        EXPECT_EQ(shown.objectName(), QStringLiteral("Datensatz_suchen"));
        ++searches;
        return 0;
    });
    window.MenuAnamOffnen->trigger();
    zv::SetModalHook(nullptr);
    EXPECT_EQ(searches, 1);
    // The search has reset the flag although the dialog is still open for a new client. The save
    // below must go by the purpose noted when the dialog was shown; going by the flag, it would
    // take the entry for a correction and rewrite the first client's file.
    EXPECT_FALSE(NewClientFlag);
    EXPECT_TRUE(dialog->isVisible());

    ui.Clear();
    Press("Stammdaten_OK");
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Diese ZV-Nr. wurde bereits für einen aktuellen Fall vergeben!"});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(AktuellFile("0011w0ebp.ani"), first);
    // Counts the entries of the folder: a save under any other name would make it two.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "Aktuell"), fs::directory_iterator()), 1);
    ui.QueueYesNo(true);   // "Eingaben verwerfen?": the typing goes
    Press("Abbrechen");

    // The case window's "Stammdaten" of that interview still rewrites it.
    ClearAllCaseData();
    // Sets up the state of an open case: its record in slot 0, the index on it and both "new"
    // flags off. Only then is the dialog filled from the record.
    ASSERT_TRUE(ReadInterviewFile("0011w0ebp.ani", Interviews[0]));
    CurrentInterviewIndex = 0;
    NewClientFlag = false;
    NewInterviewFlag = false;
    ShowMasterDataOfRecord(Interviews[0]);
    ui.Clear();
    // A successful save closes the dialog, so its visibility after the click tells success (1)
    // from refusal (0). It is read before hide(), which would make both look alike.
    zv::SetModalHook([&](QDialog& shown) {
        EXPECT_EQ(&shown, dialog);
        shown.show();
        Enter("Bearbeiter", "Dr. Lorenz");
        Press("Stammdaten_OK");
        const bool open = shown.isVisible();
        shown.hide();
        return open ? 0 : 1;
    });
    EXPECT_EQ(dialog->ShowModal(), 1);
    zv::SetModalHook(nullptr);
    // The text after << is evaluated only when the check fails, so front() is reached only if
    // there is a message.
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
    EXPECT_NE(AktuellFile("0011w0ebp.ani"), first);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "Aktuell"), fs::directory_iterator()), 1);
    // A slot apart from the case in slot 0, so the values compared below come from the file and
    // not from the record just edited.
    Befragung& reread = Interviews[26];
    ASSERT_TRUE(ReadInterviewFile("0011w0ebp.ani", reread));
    EXPECT_EQ(reread.Therapist, "Dr. Lorenz");
    EXPECT_EQ(reread.Surname, "Muster");
}

TEST_F(MasterDataFormTest, TypedEntriesSurviveClicksAndInvalidDatesAreNotSaved)
{
    window.MenuDateiNeu->trigger();
    EnterNewClient("0013", "Prob_m");
    // A date other than today's: the clicks that follow bring the widgets in line with the model
    // again, and a date lost on the way would show.
    Enter("Datum", "01.02.2021");
    Press("Fallstat_nein");
    Press("RB_stationaer");
    Press("RB_ambulant");
    Press("RB_Ort_1");
    EXPECT_EQ(Find<QLineEdit>("Datum")->text(), QStringLiteral("01.02.2021"));
    EXPECT_TRUE(Find<QRadioButton>("Fallstat_nein")->isChecked());
    EXPECT_FALSE(Find<QRadioButton>("Fallstat_ja")->isChecked());

    // February has no 31st. Leaving the field only colours it; the save is what has to refuse, and
    // it must leave the folder empty.
    Enter("Geburtstag", "31.02.1980");
    EXPECT_EQ(Find<QLineEdit>("Geburtstag")->property("zvColor").toInt(), FormColorRed);
    ui.Clear();
    Press("Stammdaten_OK");
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Das Geburtsdatum ist kein gültiges Datum (TT.MM.JJJJ, ab 1900)!"});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(fs::is_empty(folder / "Aktuell"));

    Enter("Geburtstag", "15.03.1980");
    // "$" separates the parts of a case file's first line, as in "$Anamnese$0011w0ebp.ani$Muster,
    // Erika$". A name with "$" in it would shift every part behind it.
    Enter("Name_Proband", "Mus$ter");
    ui.Clear();
    Press("Stammdaten_OK");
    EXPECT_EQ(ui.messages, std::vector<std::string>{
                               "Die Angabe im Feld \"Name\" enthält ein Zeichen, das nicht gespeichert werden kann "
                               "(\"$\" oder einen Zeilenumbruch). Bitte entfernen Sie es!"});
    EXPECT_EQ(Find<QLineEdit>("Name_Proband")->property("zvColor").toInt(), FormColorRed);
    EXPECT_TRUE(fs::is_empty(folder / "Aktuell"));

    // The next opening starts plain.
    ui.QueueYesNo(true);   // "Eingaben verwerfen?": the typing goes
    Press("Abbrechen");
    window.MenuDateiNeu->trigger();
    // The colours are kept as properties of the widgets, which live on after the cancel, so the
    // next opening has to set them back.
    for (const char* edit : {"Name_Proband", "Geburtstag", "Datum"})
        EXPECT_EQ(Find<QLineEdit>(edit)->property("zvColor").toInt(), FormColorDefault) << edit;
    EXPECT_EQ(Find<QLabel>("L_Dateiname")->text(), QString());
}

// The main window's caption names what is open: after a new client was
// cancelled, nothing (the caption of the record search's cancel), in the
// working folder in use.
TEST_F(MasterDataFormTest, ACancelledNewClientLeavesTheCaptionOfNoOpenCase)
{
    for (const bool archive : {false, true}) {
        SCOPED_TRACE(archive ? "Archiv" : "Aktuell");
        // A global flag that outlives the test, hence the reset after the loop.
        ArchiveModeFlag = archive;
        window.MenuDateiNeu->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(dialog->isVisible());
        EXPECT_EQ(window.windowTitle(), archive ? QStringLiteral("ZELVARION Archiv: Erstbefragung anlegen")
                                                : QStringLiteral("ZELVARION Aktuell: Erstbefragung anlegen"));
        // No answer is queued here: nothing was typed, so the cancel does not ask.
        Press("Abbrechen");
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(window.windowTitle(),
                  archive ? QStringLiteral("ZELVARION Archiv: Katamnese und Auswertung beendeter Fälle")
                          : QStringLiteral("ZELVARION Aktuell: Anamnese, Diagnostik, Prognose, Dokumentation und "
                                           "Therapieplanung"));
    }
    ArchiveModeFlag = false;
}

TEST_F(MasterDataFormTest, OpensWithTheFocusInTheFirstFieldAndEnterSaves)
{
    window.MenuDateiNeu->trigger();
    // The dialog's own focusWidget() names the child that has or would get the focus, so this
    // holds even if the window is not the active one.
    EXPECT_EQ(dialog->focusWidget(), Find<QLineEdit>("Name_Proband"));
    EnterNewClient("0014", "Prob_w");
    QLineEdit* last = Find<QLineEdit>("Bearbeiter");
    last->setFocus();
    // Return in a line edit both ends the editing and presses the dialog's default button, so this
    // one key has to save.
    QTest::keyClick(last, Qt::Key_Return);
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
    EXPECT_TRUE(InAktuell("0014w0ebp.ani"));
    EXPECT_FALSE(dialog->isVisible());

    // Opened again, the focus is back in the first field.
    window.MenuDateiNeu->trigger();
    EXPECT_EQ(dialog->focusWidget(), Find<QLineEdit>("Name_Proband"));
    QTest::keyClicks(dialog->focusWidget(), QStringLiteral("Neu"));
    EXPECT_EQ(Find<QLineEdit>("Name_Proband")->text(), QStringLiteral("Neu"));
}

// A new client typed by keys alone, as the dialog's table lists the
// fields: Tab from field to field, the arrow keys inside a radio group,
// Space to tick, Enter on "Übernehmen "; the case file holds what was typed.
TEST_F(MasterDataFormTest, ANewClientTypedByKeysAloneIsSaved)
{
    window.MenuDateiNeu->trigger();
    dialog->activateWindow();
    // QApplication::focusWidget() is null while no window of the program is active, so the walk
    // can start only after the activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    // Gives an empty name when nothing has the focus, so a lost focus fails the comparison instead
    // of crashing.
    const auto focus = [] {
        QWidget* widget = QApplication::focusWidget();
        return widget ? widget->objectName().toStdString() : std::string();
    };
    // At the control named: types the text (or presses the keys), then Tab.
    struct Step {
        const char* control;
        const char* text;
        std::vector<Qt::Key> keys;
    };
    // The order is the expected Tab order. A step without text and keys only checks that Tab stops
    // there. A radio group is one stop: Tab enters at "Prob_m", Right goes on to "w" and Space
    // ticks it, so "Prob_w" has no step. Num_Befr has none either, since it is disabled for a new
    // client and Tab passes over it.
    const Step steps[] = {
        {"Name_Proband", "Lange", {}},
        {"Vorname", "Sabine", {}},
        {"Geburtstag", "12.04.1985", {}},
        {"Geburtsort", "Bamberg", {}},
        {"Prob_m", nullptr, {Qt::Key_Right, Qt::Key_Space}},   // "w"
        {"Proband_nr", "0042", {}},
        {"Prob_non", nullptr, {}},
        {"Prob_trans", nullptr, {}},
        {"Adresse_Proband", "Hainstraße 3, Bamberg", {}},
        {"Tel_Proband", "0951 123456", {}},
        {"eMail_Proband", "s.lange@example.org", {}},
        {"Todesjahr", nullptr, {}},
        {"Num_Vorgespraeche", "2", {}},
        {"Datum", nullptr, {}},   // today's date, put in on entering
        {"RB_ambulant", nullptr, {Qt::Key_Space}},
        {"RB_Ort_1", nullptr, {Qt::Key_Space}},
        {"RB_Einzel", nullptr, {Qt::Key_Space}},
        {"Bearbeiter", "Dr. Jonas Weber", {}},
        {"Ther_m", nullptr, {Qt::Key_Right, Qt::Key_Space}},   // "w"
        {"Ther_n", nullptr, {}},
        {"Ther_t", nullptr, {}},
        {"Fallstat_ja", nullptr, {}},
        {"FS_Oeffnen", nullptr, {}},
    };
    for (const Step& step : steps) {
        // Stops at the first wrong field, as the rest of the texts would otherwise be typed into
        // the wrong ones.
        ASSERT_EQ(focus(), step.control);
        if (step.text) QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(step.text));
        // The focused widget is looked up again for each key, because Right moves the focus to
        // another button and Space must reach that one.
        for (const Qt::Key key : step.keys) QTest::keyClick(QApplication::focusWidget(), key);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    ASSERT_EQ(focus(), "Stammdaten_OK");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
    ASSERT_TRUE(InAktuell("0042w0ebp.ani"));

    Befragung& saved = Interviews[26];
    // Emptied first, so that a value missing in the file cannot be covered by one left in the
    // slot.
    ClearCaseRecord(saved);
    ASSERT_TRUE(ReadInterviewFile("0042w0ebp.ani", saved));
    EXPECT_EQ(saved.Surname, "Lange");
    EXPECT_EQ(saved.FirstName, "Sabine");
    EXPECT_EQ(saved.BirthDate, "12.04.1985");
    EXPECT_EQ(saved.BirthPlace, "Bamberg");
    EXPECT_EQ(saved.ClientSex, "w");
    EXPECT_EQ(saved.ClientNumber, "0042");
    EXPECT_EQ(saved.Address, "Hainstraße 3, Bamberg");
    EXPECT_EQ(saved.Phone, "0951 123456");
    EXPECT_EQ(saved.EMail, "s.lange@example.org");
    EXPECT_EQ(saved.PreliminaryTalksText, "2");
    EXPECT_EQ(saved.Setting, "b");
    EXPECT_EQ(saved.PlaceName, "meine Praxis");
    EXPECT_EQ(saved.TherapyForm, "e");
    EXPECT_EQ(saved.Therapist, "Dr. Jonas Weber");
    EXPECT_EQ(saved.TherapistSex, "w");
    // No key touched this choice: "yes" is what a new client starts with.
    EXPECT_TRUE(saved.InYearStatistics);
    ClearCaseRecord(saved);
}

// An existing case's master data, passed through by keys (Tab from field to
// field, Enter on "Übernehmen ") or by clicks (into the date field, then on
// "Übernehmen "), and saved unchanged: every file keeps its master-data
// block, the interview date and the age above all.
TEST_F(MasterDataFormTest, PassingThroughAnExistingCasesMasterDataKeepsItsFiles)
{
    // The lines of a file's master-data block (up to its first empty line),
    // the personal texts unscrambled: the header with the interview date, the
    // age, the personal data.
    const auto headerBlock = [this](const std::string& name) {
        std::vector<std::string> lines;
        std::istringstream in(AktuellFile(name));
        // getline removes only "\n", so with "\r\n" line ends the empty line that closes the block
        // arrives as "\r".
        for (std::string line; std::getline(in, line) && !line.empty() && line != "\r";) {
            if (line.back() == '\r') line.pop_back();
            const std::size_t key = line.find(": ");
            // The bars around the key make only whole keys match: "Tel." is found as "|Tel.|",
            // while "Alter" or a part of a listed key is not.
            const bool personal = key != std::string::npos &&
                                  std::string("|Geburtsort|Verstorben|Anschrift|Tel.|eMail|Delikt|")
                                          .find("|" + line.substr(0, key) + "|") != std::string::npos;
            // The first two lines are scrambled as a whole. After them only the values of the
            // listed keys are, so the key and its ": " (two characters) are kept and the rest is
            // unscrambled.
            if (lines.size() < 2) line = UnscramblePersonalText(line);
            else if (personal) line = line.substr(0, key + 2) + UnscramblePersonalText(line.substr(key + 2));
            lines.push_back(line);
        }
        return lines;
    };
    // Interview 0 of 22.07.2019 and interview 1 of 14.01.2020.
    OpenForNewClient();
    FillNewClient();
    Type("Datum", "22.07.2019");
    ASSERT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Saved);
    ASSERT_EQ(SaveNextInterview("1", "14.01.2020"), TMasterDataSaveResult::Saved);
    const char* const names[] = {"0011w0ebp.ani", "0011w1ebp.ani"};
    std::vector<std::string> blocks[2];
    // The blocks as first saved; every pass below is compared with them.
    for (int k = 0; k < 2; ++k) blocks[k] = headerBlock(names[k]);
    ASSERT_GT(blocks[0].size(), 2u);
    ASSERT_GT(blocks[1].size(), 2u);
    EXPECT_EQ(blocks[0][0], "$Anamnese$0011w0ebp.ani$Muster, Erika$15.03.1980$22.07.2019$");
    // The age stands as years;months at the interview date. If today's date slipped into the
    // interview, both this line and the header above would change.
    EXPECT_EQ(blocks[0][1], "Alter: 39;5");
    EXPECT_EQ(blocks[1][0], "$Anamnese$0011w1ebp.ani$Muster, Erika$15.03.1980$14.01.2020$");
    EXPECT_EQ(blocks[1][1], "Alter: 39;11");

    const auto focus = [] {
        QWidget* widget = QApplication::focusWidget();
        return widget ? widget->objectName().toStdString() : std::string();
    };
    // Four passes: each way of going through the dialog with each of the two interviews. Both
    // files are read anew every time, so no pass builds on the records of the one before.
    for (const bool byKeys : {true, false}) {
        for (const int shown : {0, 1}) {
            SCOPED_TRACE(std::string(byKeys ? "Tab" : "clicks") + ", interview " + std::to_string(shown));
            // The case window's "Stammdaten" of the interview.
            ClearAllCaseData();
            for (int k = 0; k < 2; ++k) ASSERT_TRUE(ReadInterviewFile(names[k], Interviews[k]));
            ShowForCorrection(shown);
            ui.Clear();
            // Shows that the pass really went into the date field. Entering it can put in today's
            // date, and a route around it would prove nothing.
            bool passedTheDate = false;
            zv::SetModalHook([&](QDialog& on) {
                on.show();
                on.activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(&on));
                if (byKeys) {
                    // The limit ends the loop if the button is never reached; the check after it
                    // then reports where the focus stayed.
                    for (int presses = 0; presses < 60 && focus() != "Stammdaten_OK"; ++presses) {
                        passedTheDate = passedTheDate || focus() == "Datum";
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    }
                    EXPECT_EQ(focus(), "Stammdaten_OK");
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                } else {
                    // Real mouse clicks, since they move the focus into the date field and out of
                    // it again as a user would.
                    QTest::mouseClick(Find<QLineEdit>("Datum"), Qt::LeftButton);
                    passedTheDate = focus() == "Datum";
                    QTest::mouseClick(Find<QPushButton>("Stammdaten_OK"), Qt::LeftButton);
                }
                const bool open = on.isVisible();
                on.hide();
                return open ? 0 : 1;
            });
            EXPECT_EQ(dialog->ShowModal(), 1);
            zv::SetModalHook(nullptr);
            EXPECT_TRUE(passedTheDate);
            EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
            // Both files are compared, not only the one shown: saving one interview must leave the
            // master data of the other alone too.
            for (int k = 0; k < 2; ++k) EXPECT_EQ(headerBlock(names[k]), blocks[k]) << names[k];
        }
    }
}

TEST_F(MasterDataFormTest, EnterOnARefusedFieldShowsOneMessageAndSavesNothing)
{
    window.MenuDateiNeu->trigger();
    EnterNewClient("0015", "Prob_w");
    QLineEdit* number = Find<QLineEdit>("Proband_nr");
    number->setFocus();
    // Selected first, so that the typed keys replace "0015" instead of adding to it.
    number->selectAll();
    QTest::keyClicks(number, QStringLiteral("12a"));
    ui.Clear();
    QTest::keyClick(number, Qt::Key_Return);
    // The whole list is compared. Return ends the editing and also presses the save button, so a
    // second message from the save would fail here.
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Geben Sie eine Zahl zwischen 0001 und 9999 ein!"});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(fs::is_empty(folder / "Aktuell"));

    // Corrected, the same key saves.
    number->selectAll();
    QTest::keyClicks(number, QStringLiteral("0015"));
    ui.Clear();
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
    EXPECT_TRUE(InAktuell("0015w0ebp.ani"));
}

// The same with the program's own message box, shown in its own event loop
// while the Return is handled: one box, and the focus back in the field.
TEST_F(MasterDataFormTest, WithARealMessageBoxEnterOnARefusedFieldShowsOneBox)
{
    window.MenuDateiNeu->trigger();
    dialog->activateWindow();
    EnterNewClient("0016", "Prob_w");
    QLineEdit* number = Find<QLineEdit>("Proband_nr");
    number->setFocus();
    number->selectAll();
    QTest::keyClicks(number, QStringLiteral("12a"));
    {
        // Lives only in this block, so it is gone before the remaining checks run.
        zvtest::RealUi real;
        QTest::keyClick(number, Qt::Key_Return);
        EXPECT_EQ(real.boxes, std::vector<std::string>{"Geben Sie eine Zahl zwischen 0001 und 9999 ein!"});
    }
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(fs::is_empty(folder / "Aktuell"));
    EXPECT_EQ(dialog->focusWidget(), number);
}

// "Abbrechen" and "Hilfe" need no field's value: a click on them from a
// refused entry runs no check first, so no message swallows the click.
TEST_F(MasterDataFormTest, CancelAndHelpFromARefusedFieldActAtTheFirstClick)
{
    // Help comes first because it leaves the dialog open, while the cancel closes it.
    for (const char* button : {"B_Hilfe", "Abbrechen"}) {
        SCOPED_TRACE(button);
        window.MenuDateiNeu->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        // hasFocus() is true only in the active window, and the click below must take the focus
        // from a field that really has it.
        QApplication::setActiveWindow(dialog);
        QLineEdit* number = Find<QLineEdit>("Proband_nr");
        number->setFocus();
        ASSERT_TRUE(number->hasFocus());
        QTest::keyClicks(number, QStringLiteral("12a"));
        ui.Clear();
        int helpShown = 0;
        // Counts only dialogs with "Hilfe" in the title and returns at once, so the help does not
        // block the test.
        zv::SetModalHook([&helpShown](QDialog& shown) {
            helpShown += shown.windowTitle().contains(QStringLiteral("Hilfe")) ? 1 : 0;
            return QDialog::Rejected;
        });
        // Cancelling over the typed number asks first; "Ja" drops it.
        if (std::string(button) == "Abbrechen") ui.QueueYesNo(true);
        // A mouse click takes the focus from the number field before the button acts, which is the
        // moment a field check could get in the way. Press() would leave the focus where it is and
        // miss this.
        QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton);
        zv::SetModalHook(nullptr);
        EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
        if (std::string(button) == "Abbrechen") EXPECT_FALSE(dialog->isVisible());
        else EXPECT_EQ(helpShown, 1);
    }
    EXPECT_TRUE(fs::is_empty(folder / "Aktuell"));
}

TEST_F(MasterDataFormTest, NewClientFromTheMainMenuIsSaved)
{
    ASSERT_NE(dialog, nullptr);
    window.MenuDateiNeu->trigger();
    EXPECT_TRUE(dialog->isVisible());
    // Not modal, so the main menu stays usable while the dialog is open.
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("ZELVARION Aktuell: Erstbefragung anlegen"));
    EXPECT_EQ(Find<QLineEdit>("Num_Befr")->text(), QStringLiteral("0"));
    EXPECT_FALSE(Find<QLineEdit>("Num_Befr")->isEnabled());
    EXPECT_EQ(Find<QPushButton>("Stammdaten_OK")->text(), QStringLiteral("Übernehmen "));
    EXPECT_EQ(Find<QRadioButton>("RB_Ort_1")->text(), QStringLiteral("meine Praxis"));
    // isVisibleTo asks whether the button would show within the dialog, regardless of whether the
    // dialog itself is on the screen.
    EXPECT_TRUE(Find<QRadioButton>("RB_Ort_1")->isVisibleTo(dialog));
    EXPECT_FALSE(Find<QRadioButton>("RB_Ort_3")->isVisibleTo(dialog));

    EnterNewClient("0011", "Prob_w");
    EXPECT_EQ(Find<QLabel>("L_Dateiname")->text(), QStringLiteral("0011w0ebp.ani"));
    Press("Stammdaten_OK");
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
    EXPECT_TRUE(InAktuell("0011w0ebp.ani"));
    EXPECT_FALSE(dialog->isVisible());

    // The same number and sex again: refused, nothing written.
    window.MenuDateiNeu->trigger();
    EnterNewClient("0011", "Prob_w");
    // The preview is built from the entries alone; that the name is taken comes out only at the
    // save, which then empties it.
    EXPECT_EQ(Find<QLabel>("L_Dateiname")->text(), QStringLiteral("0011w0ebp.ani"));
    Press("Stammdaten_OK");
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Diese ZV-Nr. wurde bereits für einen aktuellen Fall vergeben!"});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Find<QLabel>("Label_Probandnr")->property("zvColor").toInt(), FormColorRed);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "Aktuell"), fs::directory_iterator()), 1);
    // The preview shows no name of the other client's file.
    EXPECT_EQ(Find<QLabel>("L_Dateiname")->text(), QString());

    // The other sex letter makes another case.
    ui.Clear();
    // The sex letter is part of the file name, so 0011m0ebp.ani does not collide with
    // 0011w0ebp.ani although the number is the same.
    Press("Prob_m");
    Enter("Proband_nr", "0011");
    Press("Stammdaten_OK");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(InAktuell("0011m0ebp.ani"));
}

TEST_F(MasterDataFormTest, MissingFieldIsShownByItsRedLabel)
{
    window.MenuDateiNeu->trigger();
    EnterNewClient("0012", "Prob_m");
    Enter("Tel_Proband", "");
    Press("Stammdaten_OK");
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Bitte ergänzen Sie fehlende Angaben!"});
    EXPECT_EQ(Find<QLabel>("Label_Telefon")->property("zvColor").toInt(), FormColorRed);
    // A filled field's label keeps its normal colour, so the red points to the missing entry
    // alone.
    EXPECT_EQ(Find<QLabel>("Label_Adresse")->property("zvColor").toInt(), FormColorMenu);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(fs::is_empty(folder / "Aktuell"));

    ui.QueueYesNo(true);   // "Eingaben verwerfen?": the typing goes
    Press("Abbrechen");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(NewClientFlag);
    EXPECT_TRUE(fs::is_empty(folder / "Aktuell"));
}

TEST_F(MasterDataFormTest, FieldChecksAndContextHelp)
{
    window.MenuDateiNeu->trigger();
    Enter("Proband_nr", "12a");
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Geben Sie eine Zahl zwischen 0001 und 9999 ein!"});
    Enter("Todesjahr", "1999");
    EXPECT_EQ(Find<QLineEdit>("Todesjahr")->property("zvColor").toInt(), FormColorRed);
    // "divers" excludes "transsexuell", as the help text for Label_Geschlecht explains, so the box
    // is locked.
    Press("Prob_d");
    EXPECT_FALSE(Find<QCheckBox>("Prob_trans")->isEnabled());

    ui.Clear();
    // The signal a right click would send, emitted directly. The expected text is the entry for
    // Label_Datum in MasterDataContextHelp; a change there has to be made here too.
    emit Find<QLabel>("Label_Datum")->customContextMenuRequested(QPoint());
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Wird bei Klick automatisch auf das aktuelle Datum gesetzt, kann "
                                                    "aber manuell geändert werden."});
}

} // namespace
