// Client mode through the program's real windows: every client-mode box
// shows the flag wherever it changed, the record search beneath the case
// window shows no other client, and the program ends in client mode only
// with the usage code.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/program_forms_test_fixture.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/casefile/casefile_writer.h"
#include "casedata/casefile/header_lines.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "platform/qt_services_qt.h"
#include "shell/access_codes.h"
#include "shell/access_control.h"
#include "shell/record_search_form.h"
#include "shell/shell_state.h"
#include "shell/topic_choice_form.h"
#include "tests/test_choice_form.h"
#include "zvtest/temp_start_folder.h"

namespace programtest {
namespace {

const std::string UsagePrompt = "Passwort|Geben Sie das Passwort für die Benutzung von ZELVARION ein!";

class ClientModeForms {
public:
    ClientModeForms()
    {
        SetAccessCodeHashStrength(AccessCodeHashStrength::Minimum);
        // The catalogue's set-up puts the factory codes in force.
        SetFactoryAccessCodes("3917", "qorvu", "brunexol");
        UserAccessCode = "3917";
        ClientModeFlag = false;
        ApplyClientModeLock();
        StartFolder = folder.Path();
        CurrentFolder = folder.Path() / "Aktuell";
        ArchiveModeFlag = false;
        InitCatalogue();
        ClearAllCaseData();
    }
    ~ClientModeForms()
    {
        zv::SetModalHook(nullptr);
        ClientModeFlag = false;
        ApplyClientModeLock();
        ClearAllCaseData();
        CurrentFileName.clear();
        CurrentFolder.clear();
        StartFolder.clear();
    }

    // One interview of a client in the working folder.
    static void WriteInterview(const std::string& name, const std::string& surname, const std::string& first)
    {
        Befragung& r = Interviews[26];
        ClearCaseRecord(r);
        ClearCurrentCaseData();
        ParseCaseFileName(name);
        StoreCurrentClientIntoRecord(r);
        r.FileName = name;
        r.Surname = surname;
        r.FirstName = first;
        r.BirthDate = "15.03.1980";
        r.InterviewDate = "10.06.2020";
        r.Delict = "g";
        BuildRecordHeaderLines(r);
        EXPECT_TRUE(WriteInterviewFile(r)) << name;
        ClearCaseRecord(r);
        ClearCurrentCaseData();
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

    zvtest::TempStartFolder folder;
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
    ClientModeForms::WriteInterview("0051w0ebp.ani", "Ostner", "Olga");
    ClientModeForms::WriteInterview("0052m0ebp.ani", "Brandt", "Bernd");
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

} // namespace
} // namespace programtest
