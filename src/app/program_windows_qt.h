// The program's windows: each is created once at start-up, as a child of the
// main window, and registered in the window registry under its id
// (forms/window_registry.h).  Every layer opens a window by its id; this is
// the one place that knows the window classes.
#pragma once

class THauptM;

void CreateProgramWindows(THauptM& mainWindow);
