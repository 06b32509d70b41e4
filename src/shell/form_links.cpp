#include "shell/form_links.h"

#include <string>

#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/run_state.h"
#include "forms/window_registry.h"
#include "shell/shell_state.h"

TCaseWindowHooks& CaseWindowServices()
{
    static TCaseWindowHooks hooks;
    return hooks;
}

void OpenCaseWindow()
{
    if (!CaseIsInHand()) return;
    if (CaseWindowServices().PrepareCaseWindow) CaseWindowServices().PrepareCaseWindow();
    Windows().ShowModal(TWindowId::CaseWindow);
}

bool MayChangeCaseInHand(TWindowId by) { return Windows().MayChangeCaseInHand(by); }

bool CaseIsInHand() { return ClientIsOpen() && !ClientFilePrefix.empty(); }

namespace {

// The caption ShowCaseCaption gave the main window last.
std::string& CaseCaption()
{
    static std::string caption;
    return caption;
}

} // namespace

void ShowCaseCaption(const std::string& caption)
{
    CaseCaption() = caption;
    Windows().SetCaption(TWindowId::MainWindow, caption);
}

void NoteCaseInHand()
{
    static std::string notedClient;
    static std::int32_t notedInterview = MissingValue;
    const bool caseInHand = CaseIsInHand();
    const std::string client = caseInHand ? CurrentFolder.string() + "|" + ClientFilePrefix : "";
    const std::int32_t interview = caseInHand ? CurrentInterviewIndex : MissingValue;
    if (client == notedClient && interview == notedInterview) return;
    const bool otherClient = client != notedClient;
    notedClient = client;
    notedInterview = interview;
    // Another interview of the same client keeps the case window's plan,
    // which belongs to the whole case; another client starts it afresh.
    if (caseInHand && otherClient && Windows().IsShown(TWindowId::CaseWindow) && CaseWindowServices().PrepareCaseWindow)
        CaseWindowServices().PrepareCaseWindow();
    // A command that has given the main window a caption of its own since
    // keeps it.
    if (!caseInHand && !CaseCaption().empty() && Windows().ShownCaption(TWindowId::MainWindow) == CaseCaption())
        Windows().SetCaption(TWindowId::MainWindow, NoCaseOpenCaption());
    if (!caseInHand) CaseCaption().clear();
    Windows().CaseInHandChanged(caseInHand);
}

TCaseInHandClosedForRun::TCaseInHandClosedForRun() : granted(MayChangeCaseInHand()) {}

TCaseInHandClosedForRun::~TCaseInHandClosedForRun()
{
    if (!granted) return;
    ClearAllCaseData();
    NoteCaseInHand();
}

TTestChoiceHooks& TestChoiceServices()
{
    static TTestChoiceHooks hooks;
    return hooks;
}
