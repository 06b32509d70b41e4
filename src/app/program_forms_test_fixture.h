// The program as its start-up leaves it, for tests through its real
// windows: caption fitting, the wiring of main, the shell's services, the
// main window and the forms created once.  One suite for every test of
// these programs (the program is wired once).
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/program_wiring_qt.h"
#include "casedata/casefile/casefile_test_fixture.h"
#include "casedata/model/clearing.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "forms/caption_fit_qt.h"
#include "platform/qt_services_qt.h"
#include "shell/access_codes.h"
#include "shell/access_control.h"
#include "shell/main_menu_form.h"
#include "shell/main_program_qt.h"
#include "shell/shell_services.h"
#include "shell/shell_state.h"
#include "shell/user_options.h"
#include "zvtest/scripted_ui.h"
#include "zvtest/temp_start_folder.h"

namespace programtest {

// One interview of a client written into the working folder (the name
// gives the case, the interview and its kind), dated 10.06.2020.
inline void WriteFolderInterview(const std::string& name, const std::string& surname, const std::string& firstName,
                                 const std::string& therapist = {})
{
    EXPECT_TRUE(WriteMadeUpInterview(name, [&](Befragung& r) {
        r.Surname = surname;
        r.FirstName = firstName;
        r.BirthDate = "15.03.1980";
        r.InterviewDate = "10.06.2020";
        r.Therapist = therapist;
        r.Delict = "g";
    })) << name;
}

// An empty first interview of a man as the open one, whose items the
// interview form can show.
inline void OpenEmptyFirstInterview()
{
    ClearAllCaseData();
    CurrentInterviewIndex = 0;
    Befragung& record = Interviews[0];
    record.ClientSex = "m";
    record.InterviewNumber = 0;
    record.InterviewNumberText = "0";
}

// A start folder with a few clients (0012m with two interviews, 0020w with
// one) and the options of the offender version (or of the general one) with
// the acute modes, read in; the folder and the case are cleared again at its
// end.
class TKeyboardFolder {
public:
    explicit TKeyboardFolder(bool offenderEdition = true)
    {
        StartFolder = folder.Path();
        CurrentFolder = folder.Path() / "Aktuell";
        ArchiveModeFlag = false;
        ClientModeFlag = false;
        Bounded<std::string, 1, 100> values{};
        values[2] = offenderEdition ? "1" : "0";    // the offender version
        values[6] = "Praxis Nord";
        values[8] = "1";
        values[9] = "Klinik Süd";
        values[11] = "0";
        values[60] = "1";   // the acute modes
        EXPECT_TRUE(WriteUserOptions(values));
        InitCatalogue();
        WriteFolderInterview("0012m0ebp.ani", "Muster", "Erik");
        WriteFolderInterview("0012m1ebp.ani", "Muster", "Erik");
        WriteFolderInterview("0020w0ebp.ani", "Beispiel", "Anna");
        ClearAllCaseData();
    }
    ~TKeyboardFolder()
    {
        zv::SetModalHook(nullptr);
        ClearAllCaseData();
        CurrentFileName.clear();
        CurrentFolder.clear();
        StartFolder.clear();
        InitCatalogue();
    }
    TKeyboardFolder(const TKeyboardFolder&) = delete;
    TKeyboardFolder& operator=(const TKeyboardFolder&) = delete;

private:
    zvtest::TempStartFolder folder;
};

// The program's windows over a start folder of their own: the factory codes
// in force, client mode off, "Aktuell" the working folder, no client open;
// the windows' steps run through the modal hook.  All of it is put back at
// its end.
class TWindowsOverOwnFolder {
public:
    TWindowsOverOwnFolder()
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
    ~TWindowsOverOwnFolder()
    {
        zv::SetModalHook(nullptr);
        ClientModeFlag = false;
        ApplyClientModeLock();
        ClearAllCaseData();
        CurrentFileName.clear();
        CurrentFolder.clear();
        StartFolder.clear();
    }
    TWindowsOverOwnFolder(const TWindowsOverOwnFolder&) = delete;
    TWindowsOverOwnFolder& operator=(const TWindowsOverOwnFolder&) = delete;

    // Shows every modal window and runs the step given for it by its name
    // (none: nothing more), then closes it; records the names in order.  A
    // window waited for already is refused as the desktop's wait refuses
    // it (QDialog::exec: "Recursive call detected"), and its name recorded
    // in `recursive`.
    void OnModalWindows(std::map<std::string, std::function<void(QDialog&)>> steps)
    {
        zv::SetModalHook([this, steps = std::move(steps)](QDialog& dialog) {
            const std::string name = dialog.objectName().toStdString();
            if (std::find(waiting.begin(), waiting.end(), &dialog) != waiting.end()) {
                recursive.push_back(name);
                return -1;
            }
            waiting.push_back(&dialog);
            shown.push_back(name);
            dialog.show();
            if (const auto step = steps.find(name); step != steps.end()) step->second(dialog);
            dialog.hide();
            waiting.erase(std::find(waiting.begin(), waiting.end(), &dialog));
            return int(QDialog::Rejected);
        });
    }
    std::vector<std::string> shown;
    std::vector<std::string> recursive;
    std::vector<QDialog*> waiting;

    // Escape where the keys are in the dialog.
    static void Escape(QDialog& dialog)
    {
        QWidget* focus = dialog.focusWidget();
        QTest::keyClick(focus ? focus : &dialog, Qt::Key_Escape);
    }

    zvtest::TempStartFolder folder;
};

class ProgramFormsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        zv::InstallCaptionFitting();   // as the main program does
        WireProgram();
        InstallShellServices();
        mainWindow = std::make_unique<THauptM>();
        CreateStartupForms(*mainWindow);
    }
    static void TearDownTestSuite()
    {
        mainWindow.reset();
        zv::RemoveCaptionFitting();
    }

    // Runs the check over the main window and every window the start-up
    // created beside it: none of them has anything it names.
    static void ExpectNoneInAnyWindow(const std::function<std::vector<std::string>(QWidget&)>& check)
    {
        std::vector<QWidget*> windows{mainWindow.get()};
        for (QDialog* dialog : mainWindow->findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
            windows.push_back(dialog);
        ASSERT_GE(windows.size(), 8u);
        for (QWidget* window : windows) {
            SCOPED_TRACE(window->objectName().toStdString());
            EXPECT_EQ(check(*window), std::vector<std::string>{});
        }
    }

    static inline std::unique_ptr<THauptM> mainWindow;
    zvtest::ScriptedUi ui;
};

} // namespace programtest
