#include "shell/form_links.h"

#include "forms/window_registry.h"

TCaseWindowHooks& CaseWindowServices()
{
    static TCaseWindowHooks hooks;
    return hooks;
}

void OpenCaseWindow()
{
    if (CaseWindowServices().PrepareCaseWindow) CaseWindowServices().PrepareCaseWindow();
    Windows().ShowModal(TWindowId::CaseWindow);
}

TTestChoiceHooks& TestChoiceServices()
{
    static TTestChoiceHooks hooks;
    return hooks;
}
