#include "shell/form_links.h"

#include <string>

#include "casedata/model/interview_slots.h"
#include "casedata/model/run_state.h"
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

void NoteCaseInHand()
{
    static std::string noted;
    const bool caseInHand = ClientIsOpen() && !ClientFilePrefix.empty();
    const std::string now =
        caseInHand ? CurrentFolder.string() + "|" + ClientFilePrefix + "|" + std::to_string(CurrentInterviewIndex) : "";
    if (now == noted) return;
    noted = now;
    if (caseInHand && Windows().IsShown(TWindowId::CaseWindow) && CaseWindowServices().PrepareCaseWindow)
        CaseWindowServices().PrepareCaseWindow();
    Windows().CaseInHandChanged(caseInHand);
}

TTestChoiceHooks& TestChoiceServices()
{
    static TTestChoiceHooks hooks;
    return hooks;
}
