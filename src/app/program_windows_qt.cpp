#include "app/program_windows_qt.h"

#include "casewindow/case_window.h"
#include "casewindow/case_window_form.h"
#include "documentation/report_window_form.h"
#include "documentation/protocol_window_form.h"
#include "documentation/synopsis_window_form.h"
#include "forms/dialog_qt.h"
#include "lists/batch_tool_form.h"
#include "lists/case_statistics_form.h"
#include "lists/task_planner_form.h"
#include "platform/qt_services_qt.h"
#include "shell/main_menu_form.h"

void CreateProgramWindows(THauptM& mainWindow)
{
    CreateRegisteredWindow<TAnam_bearbeiten>(TWindowId::CaseWindow, &mainWindow);
    CreateRegisteredWindow<TBericht>(TWindowId::Report, &mainWindow);
    CreateRegisteredWindow<TTerminprotokoll>(TWindowId::AppointmentProtocolWindow, &mainWindow);
    CreateRegisteredWindow<TSynopse>(TWindowId::Synopsis, &mainWindow);
    CreateRegisteredWindow<TVollstaendigkeitpruefen>(TWindowId::BatchTool, &mainWindow);
    CreateRegisteredWindow<TFallstat>(TWindowId::CaseStatistics, &mainWindow);
    CreateRegisteredWindow<TTerminplaner>(TWindowId::TaskPlanner, &mainWindow);
    THauptM* window = &mainWindow;
    CaseWindowLinks().SetMainWindowCaption = [window](const std::string& caption) {
        window->setWindowTitle(zv::ToQt(caption));
    };
}
