// The case window of the form tests, created and linked as the program
// does: a child of the main window, registered as TWindowId::CaseWindow,
// with the captions, dialogs and help windows it opens.
#pragma once

#include "casewindow/case_window.h"
#include "casewindow/case_window_form.h"
#include "forms/dialog_qt.h"
#include "help/help_form.h"
#include "platform/qt_services_qt.h"
#include "shell/form_links.h"

namespace casewindowtest {

inline TAnam_bearbeiten& CreateLinkedCaseWindow(QWidget& mainWindow)
{
    TAnam_bearbeiten& form = CreateRegisteredWindow<TAnam_bearbeiten>(TWindowId::CaseWindow, &mainWindow);
    TCaseWindowLinks& links = CaseWindowLinks();
    links.OpenHelpTopic = &ShowHelpTopic;
    links.OpenHelpEntry = &ShowHelpEntry;
    CaseWindowServices().PrepareCaseWindow = &PrepareCaseWindow;   // the search's "Öffnen"
    InstallCaseWindowLock();
    return form;
}

} // namespace casewindowtest
