/*
 * Fills the window registry at start-up and lets the catalogue refresh the main menu. WireProgram
 * hands CreateProgramWindows to the start-up form factories, so the function receives a main
 * window that already exists and builds the other windows under it. From then on callers reach a
 * window through Windows() and its id, without including its class header.
 */
#include "app/program_windows_qt.h"

#include "casedata/catalogue/catalogue_hooks.h"
#include "casewindow/case_window_form.h"
#include "casewindow/therapist_view_form.h"
#include "documentation/report_window_form.h"
#include "documentation/protocol_window_form.h"
#include "documentation/synopsis_window_form.h"
#include "evaluation/evaluation_window_qt.h"
#include "exchange/export_dialog_form.h"
#include "exchange/import_dialog_form.h"
#include "forms/dialog_qt.h"
#include "interview/interview_form.h"
#include "lists/batch_tool_form.h"
#include "lists/case_statistics_form.h"
#include "lists/task_planner_form.h"
#include "research/groupstat_form.h"
#include "shell/main_menu_form.h"
#include "shell/master_data_form.h"
#include "shell/options_form.h"
#include "shell/record_search_form.h"
#include "shell/topic_choice_form.h"
#include "tests/test_choice_form.h"
#include "tests/test_run_form.h"

void CreateProgramWindows(THauptM& mainWindow)
{
    // The main window is passed in ready-made, so it is only entered here, while the windows below
    // are created and entered in one step.
    Windows().Register(TWindowId::MainWindow, mainWindow);
    // Every run of the catalogue initialiser sets the main menu's visibility.
    CatalogueServices().UpdateMainMenu = [] {
        // The lambda captures nothing and looks the main window up on each run, so a run without
        // one does nothing.
        if (THauptM* window = HauptMWindow()) window->ApplyMenuVisibility();
    };

    // Class and id are separate arguments and must stay paired, since callers name both, as in
    // WindowAs<TOptionen>(TWindowId::Options).
    CreateRegisteredWindow<TOptionen>(TWindowId::Options, &mainWindow);
    CreateRegisteredWindow<TAnam_Eingabe>(TWindowId::Interview, &mainWindow);
    CreateRegisteredWindow<TStammData>(TWindowId::MasterData, &mainWindow);
    CreateRegisteredWindow<TThemenauswahl>(TWindowId::TopicChoice, &mainWindow);
    CreateRegisteredWindow<TDatensatz_suchen>(TWindowId::RecordSearch, &mainWindow);
    CreateRegisteredWindow<TAnam_bearbeiten>(TWindowId::CaseWindow, &mainWindow);
    CreateRegisteredWindow<Ttestauswahl>(TWindowId::TestChoice, &mainWindow);
    CreateRegisteredWindow<Ttestdarbietung>(TWindowId::TestRun, &mainWindow);
    CreateRegisteredWindow<TTherapeut>(TWindowId::TherapistView, &mainWindow);
    CreateRegisteredWindow<TEinzelfallauswertung>(TWindowId::Evaluation, &mainWindow);
    CreateRegisteredWindow<TBericht>(TWindowId::Report, &mainWindow);
    CreateRegisteredWindow<TTerminprotokoll>(TWindowId::AppointmentProtocolWindow, &mainWindow);
    CreateRegisteredWindow<TSynopse>(TWindowId::Synopsis, &mainWindow);
    CreateRegisteredWindow<TVollstaendigkeitpruefen>(TWindowId::BatchTool, &mainWindow);
    CreateRegisteredWindow<TGroupstat>(TWindowId::Groupstat, &mainWindow);
    CreateRegisteredWindow<TDatenexport>(TWindowId::DataExport, &mainWindow);
    CreateRegisteredWindow<TImport>(TWindowId::DorakImport, &mainWindow);
    CreateRegisteredWindow<TFallstat>(TWindowId::CaseStatistics, &mainWindow);
    // A further window needs its own id below TWindowId::Count to be reached by loops over the
    // ids, which skip an id whose Find gives null.
    CreateRegisteredWindow<TTerminplaner>(TWindowId::TaskPlanner, &mainWindow);
}
