// Client mode through the program's real windows: every client-mode box
// shows the flag wherever it changed, the record search beneath the case
// window shows no other client, and the program ends in client mode only
// with the usage code.
#include <algorithm>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/program_forms_test_fixture.h"
#include "casedata/casefile/case_service.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "platform/qt_services_qt.h"
#include "shell/access_codes.h"
#include "shell/access_control.h"
#include "shell/master_data_form.h"
#include "shell/record_search_form.h"
#include "shell/shell_state.h"
#include "shell/topic_choice_form.h"
#include "tests/test_choice_form.h"
#include "zvtest/temp_start_folder.h"

namespace programtest {
namespace {

const std::string UsagePrompt = "Passwort|Geben Sie das Passwort für die Benutzung von ZELVARION ein!";

class ClientModeForms : public TWindowsOverOwnFolder {
public:
    // Through the record search's own controls: every client listed and the
    // first one chosen.
    static void ChooseFirstClient(QDialog& search)
    {
        QLineEdit* edit = search.findChild<QLineEdit*>(QStringLiteral("Such_Name_Eingabe"));
        edit->clear();
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::mouseClick(search.findChild<QLabel*>(QStringLiteral("Name_Liste_1")), Qt::LeftButton);
    }
    // The first client chosen and opened (the case window shows from here).
    static void OpenFirstClient(QDialog& search)
    {
        ChooseFirstClient(search);
        search.findChild<QPushButton*>(QStringLiteral("Oeffnen"))->click();
    }
    // The client-mode box as the dialog shows it when it is next shown.
    template <class Dialog>
    static bool BoxTicked(Dialog& form)
    {
        bool ticked = false;
        zv::SetModalHook([&](QDialog& dialog) {
            ticked = dialog.findChild<QCheckBox*>(QStringLiteral("Einstellung_Klientenmodus"))->isChecked();
            return int(QDialog::Rejected);
        });
        form.ShowModal();
        zv::SetModalHook(nullptr);
        return ticked;
    }
    static bool TopicChoiceBoxTicked() { return BoxTicked(*ThemenauswahlWindow()); }
    // The names the record search's hit list shows (on shown rows).
    static std::vector<std::string> ShownNames(const QDialog& search)
    {
        std::vector<std::string> names;
        for (const QLabel* label : search.findChildren<QLabel*>())
            if (label->objectName().startsWith(QStringLiteral("Name_Liste_")) && label->isVisibleTo(&search) &&
                !label->text().isEmpty())
                names.push_back(zv::FromQt(label->text()));
        return names;
    }
};

TEST_F(ProgramFormsTest, TheTopicChoiceBoxShowsClientModeWhereverItChanges)
{
    ClientModeForms forms;
    ASSERT_NE(ThemenauswahlWindow(), nullptr);
    ASSERT_NE(Datensatz_suchenWindow(), nullptr);
    ASSERT_NE(TestauswahlWindow(), nullptr);
    EXPECT_FALSE(ClientModeForms::TopicChoiceBoxTicked());

    // Switched on in the test choice.
    TestauswahlWindow()->findChild<QCheckBox*>(QStringLiteral("Einstellung_Klientenmodus"))->click();
    ASSERT_TRUE(ClientModeFlag);
    EXPECT_TRUE(ClientModeForms::TopicChoiceBoxTicked());

    // Left with the code at the record search: its "Suchen" asks it.
    ui.QueuePassword("3917");
    Datensatz_suchenWindow()->findChild<QPushButton*>(QStringLiteral("Suchen"))->click();
    EXPECT_EQ(ui.questions, std::vector<std::string>{UsagePrompt});
    ASSERT_FALSE(ClientModeFlag);
    EXPECT_FALSE(ClientModeForms::TopicChoiceBoxTicked());
    EXPECT_FALSE(ClientModeForms::BoxTicked(*TestauswahlWindow()));
}

// The therapist opens a case through the record search, the topic choice
// switches client mode on, the client closes the case window: the search
// beneath shows no client until the usage code ends client mode.
TEST_F(ProgramFormsTest, InClientModeTheRecordSearchBeneathTheCaseWindowShowsNoClient)
{
    ClientModeForms forms;
    WriteFolderInterview("0051w0ebp.ani", "Ostner", "Olga");
    WriteFolderInterview("0052m0ebp.ani", "Brandt", "Bernd");
    TDatensatz_suchen* search = Datensatz_suchenWindow();
    ASSERT_NE(search, nullptr);
    std::vector<std::string> shown;
    std::vector<std::string> namesWhileLocked{"not looked at"};
    std::vector<std::string> namesAfterCode;
    zv::SetModalHook([&](QDialog& dialog) {
        const std::string name = dialog.objectName().toStdString();
        shown.push_back(name);
        dialog.show();
        if (&dialog == search) {
            QLineEdit* edit = search->findChild<QLineEdit*>(QStringLiteral("Such_Name_Eingabe"));
            edit->clear();
            QTest::keyClick(edit, Qt::Key_Return);   // every client
            EXPECT_EQ(ClientModeForms::ShownNames(*search), (std::vector<std::string>{"Ostner, Olga", "Brandt, Bernd"}));
            QTest::mouseClick(search->findChild<QLabel*>(QStringLiteral("Name_Liste_1")), Qt::LeftButton);
            search->findChild<QPushButton*>(QStringLiteral("Oeffnen"))->click();   // the case window
            // The client has closed the case window.
            QApplication::processEvents();
            namesWhileLocked = ClientModeForms::ShownNames(*search);
            EXPECT_FALSE(search->findChild<QWidget*>(QStringLiteral("Panel_Dateianzeige"))->isVisibleTo(search));
            // Nor does the bar show how far the therapist's opening came.
            EXPECT_EQ(search->findChild<QProgressBar*>(QStringLiteral("ProgressBar"))->value(), 0);
            // A wrong code keeps it so; the right one brings the list back.
            ui.QueuePassword("falsch");
            search->findChild<QPushButton*>(QStringLiteral("Suchen"))->click();
            EXPECT_TRUE(ClientModeFlag);
            EXPECT_EQ(ClientModeForms::ShownNames(*search), std::vector<std::string>{});
            ui.QueuePassword("3917");
            search->findChild<QPushButton*>(QStringLiteral("Suchen"))->click();
            EXPECT_FALSE(ClientModeFlag);
            namesAfterCode = ClientModeForms::ShownNames(*search);
            dialog.hide();
            return int(QDialog::Rejected);
        }
        if (name == "Anam_bearbeiten") {
            dialog.findChild<QPushButton*>(QStringLiteral("Themen_bearbeiten"))->click();   // the topic choice
            EXPECT_TRUE(ClientModeFlag);
            dialog.hide();   // closed by the client: no code needed
            return int(QDialog::Rejected);
        }
        if (name == "Themenauswahl") {
            dialog.findChild<QCheckBox*>(QStringLiteral("Einstellung_Klientenmodus"))->click();
            dialog.hide();
            return int(QDialog::Rejected);
        }
        dialog.hide();
        return int(QDialog::Rejected);
    });
    mainWindow->MenuAnamOffnen->trigger();
    zv::SetModalHook(nullptr);
    EXPECT_EQ(shown, (std::vector<std::string>{"Datensatz_suchen", "Anam_bearbeiten", "Themenauswahl"}));
    EXPECT_EQ(namesWhileLocked, std::vector<std::string>{});
    EXPECT_EQ(namesAfterCode, (std::vector<std::string>{"Ostner, Olga", "Brandt, Bernd"}));
}

// "Beenden" and the close box in client mode ask the usage code; a wrong
// code keeps the program running in client mode.
TEST_F(ProgramFormsTest, EndingTheProgramInClientModeAsksTheUsageCode)
{
    ClientModeForms forms;
    mainWindow->show();
    ClientModeFlag = true;
    ApplyClientModeLock();
    ui.QueuePassword("falsch");
    mainWindow->MenuAnamBeenden->trigger();
    EXPECT_EQ(ui.questions, std::vector<std::string>{UsagePrompt});
    EXPECT_TRUE(mainWindow->isVisible());
    EXPECT_TRUE(ClientModeFlag);
    ui.Clear();
    ui.QueuePassword("falsch");
    EXPECT_FALSE(mainWindow->close());
    EXPECT_EQ(ui.questions, std::vector<std::string>{UsagePrompt});
    EXPECT_TRUE(mainWindow->isVisible());
    EXPECT_TRUE(ClientModeFlag);
    ui.Clear();
    ui.QueuePassword("3917");
    EXPECT_TRUE(mainWindow->close());
    EXPECT_FALSE(ClientModeFlag);
}

// Behind the topic choice the case window hides the therapist's buttons as
// soon as client mode goes on there, as the locked case window does.
TEST_F(ProgramFormsTest, BehindTheTopicChoiceTheCaseWindowHidesTheTherapistsButtonsInClientMode)
{
    ClientModeForms forms;
    WriteFolderInterview("0051w0ebp.ani", "Ostner", "Olga");
    const char* const buttons[] = {"Therapeutensicht_bearbeiten", "Synopse",            "Terminprotokoll_anlegen",
                                   "Therapieplan",                "Protokoll_anlegen",  "Auswertung_starten",
                                   "Berichte",                    "B_Hilfe"};
    QDialog* caseWindow = nullptr;
    auto shownButtons = [&] {
        std::vector<std::string> names;
        for (const char* name : buttons)
            if (caseWindow->findChild<QWidget*>(QString::fromLatin1(name))->isVisibleTo(caseWindow))
                names.push_back(name);
        return names;
    };
    std::vector<std::string> before, behind;
    forms.OnModalWindows({
        {"Datensatz_suchen", &ClientModeForms::OpenFirstClient},
        {"Anam_bearbeiten",
         [&](QDialog& dialog) {
             caseWindow = &dialog;
             before = shownButtons();
             dialog.findChild<QPushButton*>(QStringLiteral("Themen_bearbeiten"))->click();
         }},
        {"Themenauswahl",
         [&](QDialog& dialog) {
             dialog.findChild<QCheckBox*>(QStringLiteral("Einstellung_Klientenmodus"))->click();
             EXPECT_TRUE(ClientModeFlag);
             behind = shownButtons();
         }},
    });
    mainWindow->MenuAnamOffnen->trigger();
    zv::SetModalHook(nullptr);
    EXPECT_EQ(forms.shown, (std::vector<std::string>{"Datensatz_suchen", "Anam_bearbeiten", "Themenauswahl"}));
    EXPECT_EQ(before, std::vector<std::string>(std::begin(buttons), std::end(buttons)));
    EXPECT_EQ(behind, std::vector<std::string>{});
}

// The therapist's other-rating run offers no client mode, and the therapist
// view's own "OK" asks the usage code while client mode is on.
TEST_F(ProgramFormsTest, TheOtherRatingRunOffersNoClientModeAndTheTherapistViewsOkAsksTheUsageCode)
{
    ClientModeForms forms;
    WriteFolderInterview("0051w0ebp.ani", "Ostner", "Olga");
    bool boxShown = true, boxTicked = true, boxShownAfterReset = true;
    std::vector<std::string> asked;
    forms.OnModalWindows({
        {"Datensatz_suchen", &ClientModeForms::OpenFirstClient},
        {"Anam_bearbeiten",
         [](QDialog& dialog) {
             dialog.findChild<QPushButton*>(QStringLiteral("Therapeutensicht_bearbeiten"))->click();
         }},
        {"Therapeut",
         [&](QDialog& dialog) {
             auto click = [&dialog](const char* name) {
                 dialog.findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
             };
             click("Zuruecksetzen");
             click("PSY_F");
             click("Button_OK");   // the test choice
             // Back in the therapist view with client mode on, however it
             // came on: a wrong code starts nothing.
             click("Zuruecksetzen");
             click("Thema_VF");
             ClientModeFlag = true;
             ApplyClientModeLock();
             ui.Clear();
             ui.QueuePassword("falsch");
             click("Button_OK");
             asked = ui.questions;
             EXPECT_TRUE(ClientModeFlag);
             EXPECT_EQ(TopicSelected[21], 0);
         }},
        {"testauswahl",
         [&](QDialog& dialog) {
             auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("Einstellung_Klientenmodus"));
             boxShown = box->isVisibleTo(&dialog);
             boxTicked = box->isChecked();
             dialog.findChild<QRadioButton*>(QStringLiteral("Bat_zurueck"))->click();
             boxShownAfterReset = box->isVisibleTo(&dialog);
         }},
    });
    for (int t = 1; t <= 30; ++t) TopicSelected[t] = 0;
    mainWindow->MenuAnamOffnen->trigger();
    zv::SetModalHook(nullptr);
    EXPECT_EQ(forms.shown,
              (std::vector<std::string>{"Datensatz_suchen", "Anam_bearbeiten", "Therapeut", "testauswahl"}));
    EXPECT_FALSE(boxShown);
    EXPECT_FALSE(boxTicked);
    EXPECT_FALSE(boxShownAfterReset);
    EXPECT_EQ(asked, std::vector<std::string>{UsagePrompt});
    OtherRatingRunFlag = false;
    TestsFirstFlag = false;
}

// The tools over the whole case folder that the main menu opens, each in
// its mode, and the options: opened by the therapist, closed when client
// mode goes on; in client mode opened again, through the menu or by any
// other way through the registry, only with the usage code.
TEST_F(ProgramFormsTest, InClientModeTheToolsOverTheCaseFolderAreClosedAndOpenOnlyWithTheUsageCode)
{
    ClientModeForms forms;
    WriteFolderInterview("0051w0ebp.ani", "Ostner", "Olga");
    const std::string AdminPrompt = "Passwort|Geben Sie das Passwort für Administratoren von ZELVARION ein!";
    struct Tool {
        const char* what;
        QAction* THauptM::* item;
        TWindowId id;
        bool modal;
        bool developer;
        // The codes the command asks in client mode, in order.
        std::vector<std::string> codes;
    };
    const std::vector<std::string> usage{"3917"};
    const Tool tools[] = {
        {"Klientenübersicht", &THauptM::Klientenlist, TWindowId::TaskPlanner, false, false, usage},
        {"Terminplaner", &THauptM::MenuTermine, TWindowId::TaskPlanner, false, false, usage},
        {"Risikobelastung", &THauptM::Risikolist, TWindowId::TaskPlanner, false, false, usage},
        {"Katamneseliste", &THauptM::Katamliste, TWindowId::BatchTool, true, false, usage},
        {"Fallzuordnung prüfen", &THauptM::Faelle_im_Verzeichnis, TWindowId::BatchTool, true, false, usage},
        {"Vollständigkeit prüfen", &THauptM::Vollstaendigkeit_im_Verzeichnis, TWindowId::BatchTool, true, false,
         usage},
        {"Anonymisieren", &THauptM::Anonymisieren, TWindowId::BatchTool, false, false, usage},
        {"Umbenennen", &THauptM::Umbenennen, TWindowId::BatchTool, false, true, usage},
        {"Fehlercheck_bestätigen", &THauptM::FC_bestaetigen, TWindowId::BatchTool, false, true, usage},
        {"Evaluation", &THauptM::Eva_Summen, TWindowId::Groupstat, false, false, {"qorvu", "3917"}},
        {"Differenzen und Effektstärken", &THauptM::Eva_Effekte, TWindowId::Groupstat, false, false,
         {"qorvu", "3917"}},
        {"Zusammenhänge", &THauptM::Korrelationen, TWindowId::Groupstat, false, false, {"qorvu", "3917"}},
        {"Normwertetabelle erstellen", &THauptM::T_Werte, TWindowId::Groupstat, false, true, usage},
        {"Fall- und Jahresstatistik", &THauptM::MenuJahresstat, TWindowId::CaseStatistics, true, false, usage},
        {"Export", &THauptM::MenuExport, TWindowId::DataExport, true, false, {"3917", "qorvu"}},
        {"Import", &THauptM::itm_to_ani, TWindowId::DorakImport, true, false, usage},
        // Not a tool over the case folder, but no window the client needs.
        {"Optionen", &THauptM::MenuOptionen, TWindowId::Options, true, false, {"qorvu", "3917"}},
    };
    auto clientModeOn = [] {
        ThemenauswahlWindow()->findChild<QCheckBox*>(QStringLiteral("Einstellung_Klientenmodus"))->click();
    };
    for (const Tool& tool : tools) {
        SCOPED_TRACE(tool.what);
        auto* window = dynamic_cast<QDialog*>(Windows().Find(tool.id));
        ASSERT_NE(window, nullptr);
        DeveloperModeFlag = tool.developer;
        ClientModeFlag = false;
        ApplyClientModeLock();
        int shown = 0;
        bool handOver = true;
        bool closedByClientMode = false;
        zv::SetModalHook([&](QDialog& dialog) {
            EXPECT_EQ(&dialog, window) << dialog.objectName().toStdString();
            ++shown;
            dialog.show();
            if (handOver) {
                clientModeOn();
                closedByClientMode = !dialog.isVisible();
            }
            dialog.hide();
            return int(QDialog::Rejected);
        });

        // The therapist opens the tool; client mode goes on.
        ui.Clear();
        for (const std::string& code : tool.codes)
            if (code != "3917" && !tool.developer) ui.QueuePassword(code);
        (mainWindow.get()->*tool.item)->trigger();
        if (tool.modal) {
            EXPECT_EQ(shown, 1);
            EXPECT_TRUE(closedByClientMode);
        } else {
            EXPECT_TRUE(window->isVisible());
            clientModeOn();
            EXPECT_FALSE(window->isVisible());
        }
        ASSERT_TRUE(ClientModeFlag);
        handOver = false;

        // In client mode, a wrong code keeps it shut, through the menu and
        // through the registry.
        ui.Clear();
        shown = 0;
        std::vector<std::string> prompts;
        for (const std::string& code : tool.codes) {
            prompts.push_back(code == "3917" ? UsagePrompt : AdminPrompt);
            ui.QueuePassword(code == "3917" ? "falsch" : code);
            if (code == "3917") break;
        }
        (mainWindow.get()->*tool.item)->trigger();
        EXPECT_EQ(ui.questions, prompts);
        ui.Clear();
        ui.QueuePassword("falsch");
        if (tool.modal) EXPECT_EQ(Windows().ShowModal(tool.id), 0);
        else Windows().Show(tool.id);
        EXPECT_EQ(ui.questions, std::vector<std::string>{UsagePrompt});
        EXPECT_EQ(shown, 0);
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(ClientModeFlag);

        // The right code opens it and ends client mode.
        for (const std::string& code : tool.codes) ui.QueuePassword(code);
        (mainWindow.get()->*tool.item)->trigger();
        EXPECT_FALSE(ClientModeFlag);
        EXPECT_TRUE(tool.modal ? shown == 1 : window->isVisible());
        Windows().Close(tool.id);
        zv::SetModalHook(nullptr);
    }
    DeveloperModeFlag = false;
}

// The master-data dialog of a new client that the therapist typed and left
// open, not saved, and the client whose case is opened meanwhile.
class MasterDataLeftOpen : public ClientModeForms {
public:
    MasterDataLeftOpen()
    {
        // Client 0005 with answers of its own in topic 1.
        EXPECT_TRUE(WriteMadeUpInterview("0005m0ebp.ani", [](Befragung& r) {
            r.Surname = "Ostner";
            r.FirstName = "Oskar";
            r.BirthDate = "15.03.1980";
            r.InterviewDate = "10.06.2020";
            r.Delict = "g";
            for (int i = 1; i <= 10; ++i) r.Answers[1][i] = "3";
        }));
        caseFile = folder.ReadFile("Aktuell/0005m0ebp.ani");
    }

    static TStammData& Dialog() { return *StammDataWindow(); }
    template <class W>
    static W* Control(const char* name)
    {
        W* widget = Dialog().findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    static void Enter(const char* name, const char* text)
    {
        QLineEdit* edit = Control<QLineEdit>(name);
        edit->clear();
        QTest::keyClicks(edit, QString::fromUtf8(text));
        emit edit->editingFinished();
    }
    static void Press(const char* name) { Control<QAbstractButton>(name)->click(); }
    // "Klienten > Neuer Klient", the person typed, nothing saved.
    static void TypeNewClient(THauptM& menu)
    {
        menu.MenuDateiNeu->trigger();
        ASSERT_TRUE(Dialog().isVisible());
        Enter("Name_Proband", "Neumann");
        Enter("Vorname", "Lea");
        Enter("Geburtstag", "03.05.1990");
        Enter("Geburtsort", "Hamm");
        Press("Prob_w");
        Enter("Proband_nr", "0099");
        Enter("Adresse_Proband", "Rosenweg 7, Hamm");
        Enter("Tel_Proband", "02381 55501");
        Enter("eMail_Proband", "lea@example.org");
        Enter("Num_Vorgespraeche", "1");
        Press("RB_ambulant");
        Press("RB_Ort_1");   // "meine Praxis"
        Press("RB_Einzel");  // "Einzeltherapie"
        Enter("Bearbeiter", "Dr. Brenner");
        Press("Ther_w");
        Enter("Datum", "10.06.2020");
    }
    // "Neuer Klient", with the person typed or left as it opened.
    static void OpenNewClient(THauptM& menu, bool typed)
    {
        if (typed) {
            TypeNewClient(menu);
            return;
        }
        menu.MenuDateiNeu->trigger();
        ASSERT_TRUE(Dialog().isVisible());
    }
    // Client mode switched on as a "Klientenmodus" box does: the dialog
    // goes off the screen.
    static void ClientModeOn()
    {
        ClientModeFlag = true;
        ApplyClientModeLock();
        EXPECT_FALSE(Dialog().isVisible());
    }
    // What any window on screen shows of the typed person.
    static std::vector<std::string> TypedPersonOnScreen()
    {
        std::vector<std::string> found;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible()) continue;
            QStringList texts{window->windowTitle()};
            for (const QLineEdit* edit : window->findChildren<QLineEdit*>())
                if (edit->isVisibleTo(window)) texts << edit->text();
            for (const QLabel* label : window->findChildren<QLabel*>())
                if (label->isVisibleTo(window)) texts << label->text();
            for (const QString& text : texts)
                for (const char* typed : {"Neumann", "03.05.1990", "Rosenweg", "02381 55501"})
                    if (text.contains(QString::fromUtf8(typed)))
                        found.push_back(window->objectName().toStdString() + ": " + typed);
        }
        return found;
    }
    std::vector<std::string> CaseFiles() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "Aktuell"))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The saved new client: the typed person and none of client 0005's
    // answers; client 0005's file as it was.
    void ExpectOnlyTheTypedClientSaved() const
    {
        EXPECT_EQ(CaseFiles(), (std::vector<std::string>{"0005m0ebp.ani", "0099w0ebp.ani"}));
        EXPECT_EQ(folder.ReadFile("Aktuell/0005m0ebp.ani"), caseFile);
        auto saved = std::make_unique<Befragung>();
        ASSERT_TRUE(ReadInterviewFile("0099w0ebp.ani", *saved));
        EXPECT_EQ(saved->Surname, "Neumann");
        EXPECT_EQ(saved->FirstName, "Lea");
        EXPECT_EQ(saved->Phone, "02381 55501");
        for (int i = 1; i <= 10; ++i) EXPECT_EQ(saved->Answers[1][i], "") << i;
    }
    std::string caseFile;
};

// The therapist opens client 0005 through the record search and closes
// its windows again; "Übernehmen" of the dialog left open saves the new
// client it was opened for, not 0005's answers under the typed person.
TEST_F(ProgramFormsTest, TheMasterDataDialogLeftOpenOverAnotherCaseSavesItsOwnNewClient)
{
    MasterDataLeftOpen forms;
    MasterDataLeftOpen::TypeNewClient(*mainWindow);
    forms.OnModalWindows({
        {"Datensatz_suchen",
         [](QDialog& search) {
             ClientModeForms::OpenFirstClient(search);
             MasterDataLeftOpen::Escape(search);
         }},
        {"Anam_bearbeiten", [](QDialog& caseWindow) { MasterDataLeftOpen::Escape(caseWindow); }},
    });
    mainWindow->MenuAnamOffnen->trigger();
    EXPECT_EQ(forms.shown, (std::vector<std::string>{"Datensatz_suchen", "Anam_bearbeiten"}));
    EXPECT_EQ(ClientFilePrefix, "0005m");   // the case opened meanwhile
    ASSERT_TRUE(MasterDataLeftOpen::Dialog().isVisible());

    forms.shown.clear();
    ui.Clear();
    MasterDataLeftOpen::Press("Stammdaten_OK");
    zv::SetModalHook(nullptr);
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
    EXPECT_EQ(forms.shown, std::vector<std::string>{"Anam_bearbeiten"});   // the new client's case window
    EXPECT_FALSE(MasterDataLeftOpen::Dialog().isVisible());
    forms.ExpectOnlyTheTypedClientSaved();
    EXPECT_EQ(ClientFilePrefix, "0099w");
}

// Tried as a user would: the new client typed and left open; client 0005's
// interview opened through the record search, "Anamnese", "Klientenmodus",
// "OK"; the client backs out with four Escapes and tries to reach the
// master-data dialog.  The client is shown nothing of the typed person and
// no file is written; the usage code brings the dialog back with what the
// therapist typed, and its save writes the new client alone.
TEST_F(ProgramFormsTest, InClientModeTheMasterDataDialogLeftOpenIsPutAsideAndComesBackWithTheUsageCode)
{
    MasterDataLeftOpen forms;
    MasterDataLeftOpen::TypeNewClient(*mainWindow);
    std::vector<std::string> seenDuringInterview{"not looked at"};
    bool dialogShownDuringInterview = true;
    forms.OnModalWindows({
        {"Datensatz_suchen",
         [](QDialog& search) {
             ClientModeForms::OpenFirstClient(search);
             MasterDataLeftOpen::Escape(search);
         }},
        {"Anam_bearbeiten",
         [](QDialog& caseWindow) {
             caseWindow.findChild<QPushButton*>(QStringLiteral("Themen_bearbeiten"))->click();
             MasterDataLeftOpen::Escape(caseWindow);
         }},
        {"Themenauswahl",
         [](QDialog& choice) {
             choice.findChild<QCheckBox*>(QStringLiteral("Einstellung_Klientenmodus"))->click();
             EXPECT_TRUE(ClientModeFlag);
             choice.findChild<QPushButton*>(QStringLiteral("Button_OK"))->click();   // the interview
             MasterDataLeftOpen::Escape(choice);
         }},
        {"Anam_Eingabe",
         [&](QDialog& interview) {
             dialogShownDuringInterview = MasterDataLeftOpen::Dialog().isVisible();
             seenDuringInterview = MasterDataLeftOpen::TypedPersonOnScreen();
             MasterDataLeftOpen::Escape(interview);
         }},
    });
    mainWindow->MenuAnamOffnen->trigger();
    EXPECT_EQ(forms.shown,
              (std::vector<std::string>{"Datensatz_suchen", "Anam_bearbeiten", "Themenauswahl", "Anam_Eingabe"}));
    EXPECT_FALSE(dialogShownDuringInterview);
    EXPECT_EQ(seenDuringInterview, std::vector<std::string>{});
    ASSERT_TRUE(ClientModeFlag);

    // The client after the Escapes: the dialog is not on screen, and every
    // way to it asks the usage code.
    EXPECT_FALSE(MasterDataLeftOpen::Dialog().isVisible());
    EXPECT_EQ(MasterDataLeftOpen::TypedPersonOnScreen(), std::vector<std::string>{});
    const std::vector<std::function<void()>> ways{
        [this] { mainWindow->MenuDateiNeu->trigger(); },
        [] { Windows().Show(TWindowId::MasterData); },
        [] { Windows().ShowModal(TWindowId::MasterData); },
    };
    for (std::size_t k = 0; k < ways.size(); ++k) {
        SCOPED_TRACE(k);
        ui.Clear();
        ui.QueuePassword("1111");
        ways[k]();
        EXPECT_EQ(ui.questions, std::vector<std::string>{UsagePrompt});
        EXPECT_TRUE(ClientModeFlag);
        EXPECT_FALSE(MasterDataLeftOpen::Dialog().isVisible());
        EXPECT_EQ(MasterDataLeftOpen::TypedPersonOnScreen(), std::vector<std::string>{});
    }
    EXPECT_EQ(forms.CaseFiles(), std::vector<std::string>{"0005m0ebp.ani"});

    // The therapist's code, at the next command: the dialog is back with what
    // was typed, and its save writes the new client it was opened for.
    forms.shown.clear();
    forms.OnModalWindows({{"Datensatz_suchen", &MasterDataLeftOpen::Escape},
                          {"Anam_bearbeiten", &MasterDataLeftOpen::Escape}});
    ui.Clear();
    ui.QueuePassword("3917");
    mainWindow->MenuAnamOffnen->trigger();   // the record search, closed at once
    EXPECT_FALSE(ClientModeFlag);
    ASSERT_TRUE(MasterDataLeftOpen::Dialog().isVisible());
    EXPECT_EQ(MasterDataLeftOpen::Control<QLineEdit>("Name_Proband")->text(), QStringLiteral("Neumann"));
    EXPECT_EQ(MasterDataLeftOpen::Control<QLineEdit>("Tel_Proband")->text(), QStringLiteral("02381 55501"));
    EXPECT_TRUE(MasterDataLeftOpen::Control<QRadioButton>("RB_Einzel")->isChecked());
    ui.Clear();
    MasterDataLeftOpen::Press("Stammdaten_OK");
    zv::SetModalHook(nullptr);
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
    EXPECT_EQ(forms.shown, (std::vector<std::string>{"Datensatz_suchen", "Anam_bearbeiten"}));
    forms.ExpectOnlyTheTypedClientSaved();
}

// Tried as a user would: the new client typed and left open; client 0005,
// whose tests are answered, opened through the record search; "Tests und
// Checks"; "Klientenmodus" ticked and unticked with the usage code, which
// brings the dialog back above the test choice; "Übernehmen".  The test
// choice of client 0005 does not stay over the new client: it closes, the
// case window shows the new client, and its "Tests und Checks" shows the new
// client's own figures.  No run starts on a choice of
// another client.
TEST_F(ProgramFormsTest, TheTestChoiceLeftOpenAcrossTheSaveOfANewClientNeverShowsAnotherClientsFigures)
{
    MasterDataLeftOpen forms;
    EXPECT_TRUE(WriteMadeUpInterview("0005m0ebp.ani", [](Befragung& r) {
        r.Surname = "Ostner";
        r.FirstName = "Oskar";
        r.BirthDate = "15.03.1980";
        r.InterviewDate = "10.06.2020";
        r.Delict = "g";
        for (int s = 1; s <= 20; ++s)
            for (int d = 1; d <= 20; ++d)
                for (int i = 1; i <= 20; ++i) r.TestAnswers[8][s][d][i] = 2;   // SOC answered whole
    }));
    forms.caseFile = forms.folder.ReadFile("Aktuell/0005m0ebp.ani");
    MasterDataLeftOpen::TypeNewClient(*mainWindow);
    const auto socCaption = [](QDialog& choice) {
        return zv::FromQt(choice.findChild<QCheckBox*>(QStringLiteral("SOC"))->text());
    };
    std::vector<std::string> socSeen;
    std::vector<std::string> captionsSeen;
    bool choiceOpenAfterSave = true;
    bool caseWindowOfNewClientAfterSave = false;
    int caseWindows = 0;
    int choices = 0;
    QDialog* firstCaseWindow = nullptr;
    forms.OnModalWindows({
        {"Datensatz_suchen",
         [](QDialog& search) {
             ClientModeForms::OpenFirstClient(search);
             MasterDataLeftOpen::Escape(search);
         }},
        {"Anam_bearbeiten",
         [&](QDialog& caseWindow) {
             ++caseWindows;
             captionsSeen.push_back(zv::FromQt(caseWindow.windowTitle()));
             if (caseWindows == 1) firstCaseWindow = &caseWindow;
             caseWindow.findChild<QPushButton*>(QStringLiteral("Tests_bearbeiten"))->click();
             // Saved meanwhile: the same window shows the new client.
             if (caseWindow.isVisible()) {
                 captionsSeen.push_back(zv::FromQt(caseWindow.windowTitle()));
                 caseWindow.findChild<QPushButton*>(QStringLiteral("Tests_bearbeiten"))->click();
             }
             if (caseWindow.isVisible()) MasterDataLeftOpen::Escape(caseWindow);
         }},
        {"testauswahl",
         [&](QDialog& choice) {
             ++choices;
             socSeen.push_back(socCaption(choice));
             if (choices > 1) {
                 MasterDataLeftOpen::Escape(choice);
                 return;
             }
             QCheckBox* clientMode = choice.findChild<QCheckBox*>(QStringLiteral("Einstellung_Klientenmodus"));
             clientMode->click();
             EXPECT_TRUE(ClientModeFlag);
             EXPECT_FALSE(MasterDataLeftOpen::Dialog().isVisible());
             ui.QueuePassword("3917");
             clientMode->click();
             EXPECT_FALSE(ClientModeFlag);
             ASSERT_TRUE(MasterDataLeftOpen::Dialog().isVisible());
             MasterDataLeftOpen::Press("Stammdaten_OK");
             choiceOpenAfterSave = choice.isVisible();
             caseWindowOfNewClientAfterSave = firstCaseWindow != nullptr && caseWindows == 1 &&
                                              firstCaseWindow->isVisible() &&
                                              firstCaseWindow->windowTitle().contains(QStringLiteral("0099"));
             if (choice.isVisible()) choice.findChild<QPushButton*>(QStringLiteral("Fortsetzen"))->click();
         }},
        {"testdarbietung", [](QDialog& run) { MasterDataLeftOpen::Escape(run); }},
    });
    mainWindow->MenuAnamOffnen->trigger();
    zv::SetModalHook(nullptr);

    EXPECT_FALSE(choiceOpenAfterSave);
    EXPECT_TRUE(caseWindowOfNewClientAfterSave);
    EXPECT_EQ(forms.shown,
              (std::vector<std::string>{"Datensatz_suchen", "Anam_bearbeiten", "testauswahl", "testauswahl"}));
    EXPECT_EQ(forms.recursive, std::vector<std::string>{});
    ASSERT_EQ(socSeen.size(), 2u);
    EXPECT_EQ(socSeen[0], "Kohärenzsinn (100%)");   // client 0005's
    EXPECT_EQ(socSeen[1], "Kohärenzsinn (0%)");     // the new client's own
    ASSERT_EQ(captionsSeen.size(), 2u);
    EXPECT_NE(captionsSeen[1].find("0099"), std::string::npos) << captionsSeen[1];
    EXPECT_EQ(ClientFilePrefix, "0099w");
    forms.ExpectOnlyTheTypedClientSaved();
    auto saved = std::make_unique<Befragung>();
    ASSERT_TRUE(ReadInterviewFile("0099w0ebp.ani", *saved));
    EXPECT_EQ(saved->TestAnswers[8][1][1][1], 9);   // no answer of 0005's, no run on its choice
}

// Every window of the program on screen while the case in hand changes, by
// the two roads that load another case into the open case: the save of a new
// client typed in the dialog left open, and the record search opening
// another client.  A window of one case closes; the case window shows the new
// case; a window that shows no one case stays.  Client 0005 is in hand
// before, the new client 0099 or client 0020 after.
TEST_F(ProgramFormsTest, EveryWindowOnScreenAcrossAChangeOfCaseClosesOrShowsTheNewCase)
{
    enum TAfter { Closes, ShowsTheNewCase, Stays };
    struct TRow {
        TWindowId id;
        const char* name;
        TAfter after;
    };
    const TRow rows[] = {
        {TWindowId::RecordSearch, "record search", Stays},
        {TWindowId::Options, "options", Stays},
        {TWindowId::TopicChoice, "topic choice", Closes},
        {TWindowId::Interview, "interview", Closes},
        {TWindowId::TestChoice, "test choice", Closes},
        {TWindowId::TestRun, "test run", Closes},
        {TWindowId::CaseWindow, "case window", ShowsTheNewCase},
        {TWindowId::TherapistView, "therapist view", Closes},
        {TWindowId::Evaluation, "evaluation", Closes},
        {TWindowId::Report, "report", Closes},
        {TWindowId::AppointmentProtocolWindow, "appointment protocols", Closes},
        {TWindowId::Synopsis, "synopsis", Closes},
        {TWindowId::BatchTool, "batch tool", Stays},
        {TWindowId::Groupstat, "group statistics", Stays},
        {TWindowId::DataExport, "export", Stays},
        {TWindowId::DorakImport, "import", Stays},
        {TWindowId::CaseStatistics, "case statistics", Stays},
        {TWindowId::TaskPlanner, "task planner", Stays},
    };
    // Every window but the main window and the master-data dialog, which
    // keeps to what it was opened for and is the one that saves here.
    std::set<TWindowId> listed;
    for (const TRow& row : rows) listed.insert(row.id);
    for (std::size_t k = 0; k < static_cast<std::size_t>(TWindowId::Count); ++k) {
        const auto id = static_cast<TWindowId>(k);
        if (id != TWindowId::MainWindow && id != TWindowId::MasterData) {
            EXPECT_TRUE(listed.count(id)) << k;
        }
    }

    enum TRoad { NewClientSaved, OtherClientOpened };
    for (const TRoad road : {NewClientSaved, OtherClientOpened}) {
        for (const TRow& row : rows) {
            // The record search is the window that opens the other client.
            if (road == OtherClientOpened && row.id == TWindowId::RecordSearch) continue;
            SCOPED_TRACE(std::string(road == NewClientSaved ? "new client saved: " : "other client opened: ") +
                         row.name);
            MasterDataLeftOpen forms;
            programtest::WriteFolderInterview("0020w0ebp.ani", "Beispiel", "Anna");
            if (road == NewClientSaved) MasterDataLeftOpen::TypeNewClient(*mainWindow);
            forms.OnModalWindows({
                {"Datensatz_suchen",
                 [](QDialog& search) {
                     ClientModeForms::OpenFirstClient(search);
                     MasterDataLeftOpen::Escape(search);
                 }},
                {"Anam_bearbeiten", &MasterDataLeftOpen::Escape},
            });
            mainWindow->MenuAnamOffnen->trigger();
            ASSERT_EQ(ClientFilePrefix, "0005m");

            // The window on screen over client 0005.
            Windows().Show(row.id);
            ASSERT_TRUE(Windows().IsShown(row.id));
            QWidget* window = dynamic_cast<QWidget*>(Windows().Find(row.id));
            ASSERT_NE(window, nullptr);

            std::vector<std::string> caseWindowCaptions;
            const auto seeCaseWindow = [&](QDialog& caseWindow) {
                caseWindowCaptions.push_back(zv::FromQt(caseWindow.windowTitle()));
                MasterDataLeftOpen::Escape(caseWindow);
            };
            std::string expectedPrefix;
            if (road == NewClientSaved) {
                forms.OnModalWindows({{"Anam_bearbeiten", seeCaseWindow}});
                MasterDataLeftOpen::Press("Stammdaten_OK");
                expectedPrefix = "0099w";
            } else {
                forms.OnModalWindows({
                    {"Datensatz_suchen",
                     [](QDialog& search) {
                         ClientModeForms::ChooseFirstClient(search);
                         for (QLabel* label : search.findChildren<QLabel*>())
                             if (label->objectName().startsWith(QStringLiteral("Name_Liste_")) &&
                                 label->text().contains(QStringLiteral("Beispiel")))
                                 QTest::mouseClick(label, Qt::LeftButton);
                         search.findChild<QPushButton*>(QStringLiteral("Oeffnen"))->click();
                         MasterDataLeftOpen::Escape(search);
                     }},
                    {"Anam_bearbeiten", seeCaseWindow},
                });
                mainWindow->MenuAnamOffnen->trigger();
                expectedPrefix = "0020w";
            }
            zv::SetModalHook(nullptr);
            EXPECT_EQ(ClientFilePrefix, expectedPrefix);
            // The new case's window opened for it, named after it.
            ASSERT_EQ(caseWindowCaptions.size(), 1u);
            EXPECT_NE(caseWindowCaptions[0].find(expectedPrefix), std::string::npos) << caseWindowCaptions[0];

            const bool shown = window->isVisible();
            switch (row.after) {
            case Closes: EXPECT_FALSE(shown); break;
            case ShowsTheNewCase:
                // Shown again for the new case, never again for 0005.
                EXPECT_EQ(zv::FromQt(window->windowTitle()).find("0005m"), std::string::npos);
                break;
            case Stays: EXPECT_TRUE(shown); break;
            }
            Windows().Close(row.id);
            if (MasterDataLeftOpen::Dialog().isVisible()) Windows().Close(TWindowId::MasterData);
            ui.Clear();
        }
    }
}

// The commands that fill the master-data dialog, in and out of client mode
// (client mode goes on where the client would switch it on, and the
// command gets the usage code).  A dialog holding the typed new client
// keeps it: every command shows the typed person again, and "Übernehmen"
// saves that client alone.  A dialog nobody typed in is filled as before.
TEST_F(ProgramFormsTest, ACommandThatFillsTheMasterDataDialogKeepsWhatWasTypedInIt)
{
    enum TCommand { NewClient, NextInterview, CaseWindowMasterData };
    struct TRow {
        const char* name;
        TCommand command;
        bool clientMode;
        bool typed;
    };
    const TRow rows[] = {
        {"Neuer Klient", NewClient, false, true},
        {"Neuer Klient, client mode", NewClient, true, true},
        {"Neue Befragung", NextInterview, false, true},
        {"Neue Befragung, client mode", NextInterview, true, true},
        {"Stammdaten", CaseWindowMasterData, false, true},
        {"Stammdaten, client mode", CaseWindowMasterData, true, true},
        {"Neuer Klient, nothing typed", NewClient, false, false},
        {"Neuer Klient, client mode, nothing typed", NewClient, true, false},
        {"Neue Befragung, nothing typed", NextInterview, false, false},
        {"Neue Befragung, client mode, nothing typed", NextInterview, true, false},
        {"Stammdaten, nothing typed", CaseWindowMasterData, false, false},
        {"Stammdaten, client mode, nothing typed", CaseWindowMasterData, true, false},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.name);
        MasterDataLeftOpen forms;
        MasterDataLeftOpen::OpenNewClient(*mainWindow, row.typed);
        ui.Clear();
        const auto clientModeOn = [&] {
            if (!row.clientMode) return;
            MasterDataLeftOpen::ClientModeOn();
            ui.QueuePassword("3917");
        };
        // What the dialog shows when the command has shown it; the typed
        // client is saved, a dialog nobody typed in is cancelled.
        std::string seen = "not shown";
        const auto atDialog = [&] {
            seen = zv::FromQt(MasterDataLeftOpen::Control<QLineEdit>("Name_Proband")->text());
            MasterDataLeftOpen::Press(row.typed ? "Stammdaten_OK" : "Abbrechen");
        };
        forms.OnModalWindows({
            {"Datensatz_suchen",
             [&](QDialog& search) {
                 if (row.command == NextInterview) {
                     clientModeOn();   // the search asks the code
                     ClientModeForms::ChooseFirstClient(search);
                     search.findChild<QPushButton*>(QStringLiteral("Neu_Anlegen"))->click();
                 } else {
                     ClientModeForms::OpenFirstClient(search);
                 }
                 if (search.isVisible()) MasterDataLeftOpen::Escape(search);
             }},
            {"Anam_bearbeiten",
             [&](QDialog& caseWindow) {
                 if (row.command == CaseWindowMasterData && seen == "not shown") {
                     clientModeOn();
                     caseWindow.findChild<QPushButton*>(QStringLiteral("Stammdaten_bearbeiten"))->click();
                 }
                 if (caseWindow.isVisible()) MasterDataLeftOpen::Escape(caseWindow);
             }},
            {"StammData", [&](QDialog&) { atDialog(); }},
        });
        if (row.command == NewClient) {
            clientModeOn();
            mainWindow->MenuDateiNeu->trigger();
        } else {
            mainWindow->MenuAnamOffnen->trigger();
        }
        if (seen == "not shown" && MasterDataLeftOpen::Dialog().isVisible()) atDialog();
        zv::SetModalHook(nullptr);

        EXPECT_FALSE(ClientModeFlag);
        EXPECT_EQ(ui.questions, row.clientMode ? std::vector<std::string>{UsagePrompt} : std::vector<std::string>{});
        EXPECT_FALSE(MasterDataLeftOpen::Dialog().isVisible());
        if (row.typed) {
            EXPECT_EQ(seen, "Neumann");
            forms.ExpectOnlyTheTypedClientSaved();
        } else {
            EXPECT_EQ(seen, row.command == NewClient ? "" : "Ostner");
            EXPECT_EQ(forms.CaseFiles(), std::vector<std::string>{"0005m0ebp.ani"});
        }
    }
}

// "Beenden" and the close box, in and out of client mode: over a dialog
// holding typed input the program asks; "Nein" keeps it running with the
// dialog and what was typed, "Ja" ends it.  Over a dialog nobody typed in
// it ends without a question.
TEST_F(ProgramFormsTest, TheProgramEndsOverTypedMasterDataOnlyAfterAQuestion)
{
    const std::string endQuestion = "ZELVARION|Ihre Eingaben sind noch nicht gespeichert und gehen beim Beenden "
                                    "verloren. Wollen Sie ZELVARION trotzdem beenden?";
    struct TRow {
        const char* name;
        bool byMenu;   // "Beenden", else the close box
        bool clientMode;
        bool typed;
        bool answer;   // to the question
    };
    const TRow rows[] = {
        {"Beenden, Nein", true, false, true, false},
        {"Beenden, Ja", true, false, true, true},
        {"Beenden, client mode, Nein", true, true, true, false},
        {"Beenden, client mode, Ja", true, true, true, true},
        {"close box, Nein", false, false, true, false},
        {"close box, Ja", false, false, true, true},
        {"close box, client mode, Nein", false, true, true, false},
        {"close box, client mode, Ja", false, true, true, true},
        {"Beenden, nothing typed", true, false, false, false},
        {"Beenden, client mode, nothing typed", true, true, false, false},
        {"close box, nothing typed", false, false, false, false},
        {"close box, client mode, nothing typed", false, true, false, false},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.name);
        MasterDataLeftOpen forms;
        mainWindow->show();
        MasterDataLeftOpen::OpenNewClient(*mainWindow, row.typed);
        ui.Clear();
        std::vector<std::string> asked;
        if (row.clientMode) {
            MasterDataLeftOpen::ClientModeOn();
            ui.QueuePassword("3917");
            asked.push_back(UsagePrompt);
        }
        if (row.typed) {
            ui.QueueYesNo(row.answer);
            asked.push_back(endQuestion);
        }
        if (row.byMenu) mainWindow->MenuAnamBeenden->trigger();
        else mainWindow->close();

        EXPECT_EQ(ui.questions, asked);
        EXPECT_FALSE(ClientModeFlag);
        const bool ends = !row.typed || row.answer;
        EXPECT_EQ(mainWindow->isVisible(), !ends);
        if (!ends) {
            ASSERT_TRUE(MasterDataLeftOpen::Dialog().isVisible());
            EXPECT_EQ(MasterDataLeftOpen::Control<QLineEdit>("Name_Proband")->text(), QStringLiteral("Neumann"));
            EXPECT_EQ(MasterDataLeftOpen::Control<QLineEdit>("Tel_Proband")->text(), QStringLiteral("02381 55501"));
            EXPECT_EQ(forms.CaseFiles(), std::vector<std::string>{"0005m0ebp.ani"});
            forms.OnModalWindows({{"Anam_bearbeiten", &MasterDataLeftOpen::Escape}});
            MasterDataLeftOpen::Press("Stammdaten_OK");
            zv::SetModalHook(nullptr);
            forms.ExpectOnlyTheTypedClientSaved();
        } else if (MasterDataLeftOpen::Dialog().isVisible()) {
            // The program would be gone: the typed person goes with it.
            if (MasterDataLeftOpen::Dialog().HoldsTypedInput()) ui.QueueYesNo(true);
            MasterDataLeftOpen::Press("Abbrechen");
        }
    }
}

// The archive switch needs no code: while the typed new client is put aside
// for client mode, or while it is on screen, the working folder may change
// under it.  "Übernehmen" then writes nothing and names the folder it was
// typed for; back in that folder it saves there.
TEST_F(ProgramFormsTest, TheMasterDataDialogSavesOnlyIntoTheFolderItWasOpenedIn)
{
    struct TRow {
        const char* name;
        bool openedInArchive;
        bool clientMode;
    };
    const TRow rows[] = {
        {"Aktuell", false, false},
        {"Aktuell, client mode", false, true},
        {"Archiv", true, false},
        {"Archiv, client mode", true, true},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.name);
        MasterDataLeftOpen forms;
        const auto filesIn = [&](const char* name) {
            std::vector<std::string> names;
            if (!std::filesystem::exists(forms.folder.Path() / name)) return names;
            for (const auto& entry : std::filesystem::directory_iterator(forms.folder.Path() / name))
                names.push_back(entry.path().filename().string());
            std::sort(names.begin(), names.end());
            return names;
        };
        const std::string opened = row.openedInArchive ? "Archiv" : "Aktuell";
        const std::string other = row.openedInArchive ? "Aktuell" : "Archiv";
        const std::vector<std::string> aktuellBefore{"0005m0ebp.ani"};
        if (row.openedInArchive) mainWindow->Verzeichniswechsel->trigger();
        MasterDataLeftOpen::TypeNewClient(*mainWindow);
        ui.Clear();
        if (row.clientMode) MasterDataLeftOpen::ClientModeOn();
        mainWindow->Verzeichniswechsel->trigger();   // no code asked
        EXPECT_EQ(ArchiveModeFlag, !row.openedInArchive);
        if (row.clientMode) {
            // The code at the next command; the dialog is back as it was typed.
            ui.QueuePassword("3917");
            mainWindow->MenuDateiNeu->trigger();
            EXPECT_EQ(ui.questions, std::vector<std::string>{UsagePrompt});
            EXPECT_FALSE(ClientModeFlag);
        }
        ASSERT_TRUE(MasterDataLeftOpen::Dialog().isVisible());
        EXPECT_EQ(MasterDataLeftOpen::Control<QLineEdit>("Name_Proband")->text(), QStringLiteral("Neumann"));

        forms.OnModalWindows({{"Anam_bearbeiten", &MasterDataLeftOpen::Escape}});
        ui.Clear();
        MasterDataLeftOpen::Press("Stammdaten_OK");
        EXPECT_EQ(ui.messages, std::vector<std::string>{"Diese Stammdaten wurden im Ordner \"" + opened +
                                                        "\" eingegeben, geöffnet ist inzwischen der Ordner \"" + other +
                                                        "\". Es wurde nichts gespeichert - bitte wechseln Sie zurück "
                                                        "in den Ordner \"" + opened + "\" und speichern Sie dann!"});
        EXPECT_EQ(forms.shown, std::vector<std::string>{});
        EXPECT_EQ(filesIn("Aktuell"), aktuellBefore);
        EXPECT_EQ(filesIn("Archiv"), std::vector<std::string>{});
        ASSERT_TRUE(MasterDataLeftOpen::Dialog().isVisible());
        EXPECT_EQ(MasterDataLeftOpen::Control<QLineEdit>("Name_Proband")->text(), QStringLiteral("Neumann"));

        // Back in its folder, the same dialog saves there.
        mainWindow->Verzeichniswechsel->trigger();
        ui.Clear();
        MasterDataLeftOpen::Press("Stammdaten_OK");
        zv::SetModalHook(nullptr);
        EXPECT_EQ(ui.messages, std::vector<std::string>{});
        EXPECT_FALSE(MasterDataLeftOpen::Dialog().isVisible());
        std::vector<std::string> expectedOpened{"0099w0ebp.ani"};
        if (!row.openedInArchive) expectedOpened.insert(expectedOpened.begin(), "0005m0ebp.ani");
        EXPECT_EQ(filesIn(opened.c_str()), expectedOpened);
        EXPECT_EQ(filesIn(other.c_str()), row.openedInArchive ? aktuellBefore : std::vector<std::string>{});
        if (ArchiveModeFlag) mainWindow->Verzeichniswechsel->trigger();   // the next test starts in "Aktuell"
    }
}

} // namespace
} // namespace programtest
