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
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/program_wiring_qt.h"
#include "casedata/casefile/casefile_test_fixture.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "forms/caption_fit_qt.h"
#include "shell/main_menu_form.h"
#include "shell/main_program_qt.h"
#include "shell/shell_services.h"
#include "zvtest/scripted_ui.h"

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
