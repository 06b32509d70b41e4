// The program's run: the Qt application, the forms created once, the start
// checks and the event loop.
#pragma once

#include <filesystem>
#include <functional>

class THauptM;

// The program's windows are created at start-up, in registration order,
// right after the main window (which is passed as their parent); the app
// registers the one factory that creates and registers them.
void AddStartupFormFactory(std::function<void(THauptM& mainWindow)> create);
// Runs the registered factories, in registration order.
void CreateStartupForms(THauptM& mainWindow);

// Steps after the forms exist: start folder, catalogue, caption, first-start
// greeting, usage code, folder checks and the display hint.  True when the
// event loop is to run.
bool StartShell(THauptM& mainWindow, const std::filesystem::path& startFolder);

// The program's entry: reads the installation settings beside the executable
// (ends with a message when they are missing), creates the forms, runs the
// start and then the event loop until the main window closes.
int MainProgram(int argc, char** argv);
