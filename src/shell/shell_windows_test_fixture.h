// The shell's windows of the form tests, created as the program creates
// them: children of the main window, registered under their ids together
// with the main window.
#pragma once

#include "forms/dialog_qt.h"
#include "shell/main_menu_form.h"
#include "shell/main_menu_targets.h"
#include "shell/master_data.h"
#include "shell/master_data_form.h"
#include "shell/record_search_form.h"
#include "shell/topic_choice_form.h"

namespace shelltest {

// The master-data dialog and the topic choice of a new client, with the
// main menu's "Neuer Klient".
inline void CreateNewClientWindows(THauptM& mainWindow)
{
    MainMenuTargets().StartNewClient = &OpenMasterDataForNewClient;
    Windows().Register(TWindowId::MainWindow, mainWindow);
    CreateRegisteredWindow<TStammData>(TWindowId::MasterData, &mainWindow);
    CreateRegisteredWindow<TThemenauswahl>(TWindowId::TopicChoice, &mainWindow);
}

inline void CreateRecordSearchWindow(THauptM& mainWindow)
{
    Windows().Register(TWindowId::MainWindow, mainWindow);
    CreateRegisteredWindow<TDatensatz_suchen>(TWindowId::RecordSearch, &mainWindow);
}

} // namespace shelltest
