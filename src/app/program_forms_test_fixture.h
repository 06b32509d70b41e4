// The program as its start-up leaves it, for tests through its real
// windows: caption fitting, the wiring of main, the shell's services, the
// main window and the forms created once.  One suite for every test of
// these programs (the program is wired once).
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <memory>

#include "app/program_wiring_qt.h"
#include "forms/caption_fit_qt.h"
#include "shell/main_menu_form.h"
#include "shell/main_program_qt.h"
#include "shell/shell_services.h"
#include "zvtest/scripted_ui.h"

namespace programtest {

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

    static inline std::unique_ptr<THauptM> mainWindow;
    zvtest::ScriptedUi ui;
};

} // namespace programtest
