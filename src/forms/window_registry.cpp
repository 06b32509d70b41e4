/*
 * Passes calls by id to the window registered in that id's slot of a fixed array and steps over
 * empty slots. The registry does not own the windows, so each must be unregistered before it is
 * destroyed. A change of case takes two calls, MayChangeCaseInHand before it and CaseInHandChanged
 * after it; client mode likewise pairs CloseLockedWindows, which fills the put-aside list, with
 * ShowWindowsPutAside, which empties it.
 */
#include "forms/window_registry.h"

#include <algorithm>

void TWindowRegistry::Register(TWindowId id, TWindow& window) { windows[Index(id)] = &window; }

void TWindowRegistry::Unregister(const TWindow& window)
{
    for (TWindow*& slot : windows)
        if (slot == &window) slot = nullptr;
}

bool TWindowRegistry::LockedInClientMode(TWindowId id)
{
    switch (id) {
    case TWindowId::MainWindow:
    case TWindowId::RecordSearch:
    case TWindowId::CaseWindow:
    case TWindowId::TopicChoice:
    case TWindowId::Interview:
    case TWindowId::TestChoice:
    case TWindowId::TestRun:
        return false;
    default:
        return true;
    }
}

TWindowRegistry::TCaseBond TWindowRegistry::CaseBond(TWindowId id)
{
    switch (id) {
    case TWindowId::TopicChoice:
    case TWindowId::Interview:
    case TWindowId::TestChoice:
    case TWindowId::TestRun:
    case TWindowId::TherapistView:
    case TWindowId::Evaluation:
    case TWindowId::Report:
    case TWindowId::AppointmentProtocolWindow:
    case TWindowId::Synopsis:
        return TCaseBond::ShowsTheCase;
    case TWindowId::CaseWindow:
        return TCaseBond::FollowsTheCase;
    default:
        return TCaseBond::None;
    }
}

bool TWindowRegistry::MayChangeCaseInHand(TWindowId by)
{
    // Tests k before lowering it, so the unsigned index runs from Count - 1 down to 0 without
    // wrapping. The default `by`, Count, equals no index, and then every registered window is
    // asked, shown or not.
    for (std::size_t k = windows.size(); k-- > 0;) {
        const auto id = static_cast<TWindowId>(k);
        if (windows[k] == nullptr || id == by) continue;
        // Windows asked earlier have already let go and are not restored when a later one refuses.
        if (!windows[k]->LetGoOfCase(CaseBond(id))) return false;
    }
    return true;
}

void TWindowRegistry::CaseInHandChanged(bool caseInHand)
{
    for (std::size_t k = 0; k < windows.size(); ++k) {
        TWindow* window = windows[k];
        if (window == nullptr || !window->IsShown()) continue;
        switch (CaseBond(static_cast<TWindowId>(k))) {
        case TCaseBond::None: break;
        case TCaseBond::ShowsTheCase: window->Close(); break;
        case TCaseBond::FollowsTheCase:
            if (caseInHand) window->Sync();
            else window->Close();
            break;
        }
    }
}

bool TWindowRegistry::MayOpen(TWindowId id) const
{
    // The order of the tests keeps the gate from being asked for a window that is open to the
    // client.
    return !LockedInClientMode(id) || !clientModeGate || clientModeGate();
}

void TWindowRegistry::CloseLockedWindows()
{
    for (std::size_t k = 0; k < windows.size(); ++k) {
        const auto id = static_cast<TWindowId>(k);
        if (windows[k] == nullptr || !LockedInClientMode(id) || !windows[k]->IsShown()) continue;
        // An id already listed is not added again, or its window would be shown twice when client
        // mode ends.
        if (windows[k]->PutAsideForClientMode() && std::find(putAside.begin(), putAside.end(), id) == putAside.end())
            putAside.push_back(id);
    }
}

std::vector<TWindowId> TWindowRegistry::WindowsHoldingTypedInput() const
{
    std::vector<TWindowId> holding;
    for (std::size_t k = 0; k < windows.size(); ++k)
        if (windows[k] != nullptr && windows[k]->HoldsTypedInput()) holding.push_back(static_cast<TWindowId>(k));
    return holding;
}

void TWindowRegistry::ShowWindowsPutAside()
{
    // Taken off the list first: a window shown again may end in client mode
    // once more (it is put aside again then).
    const std::vector<TWindowId> again = std::exchange(putAside, {});
    // A window unregistered meanwhile is still listed by its id; Find then gives null and it is
    // passed over.
    for (TWindowId id : again)
        if (TWindow* window = Find(id)) window->ShowAgainAfterClientMode();
}

int TWindowRegistry::ShowModal(TWindowId id)
{
    TWindow* window = Find(id);
    // Looks for the window first, so the gate does not run for an id without one.
    return window && MayOpen(id) ? window->ShowModal() : 0;
}

void TWindowRegistry::Show(TWindowId id)
{
    TWindow* window = Find(id);
    if (window && MayOpen(id)) window->Show();
}

void TWindowRegistry::Close(TWindowId id)
{
    if (TWindow* window = Find(id)) window->Close();
}

void TWindowRegistry::Sync(TWindowId id)
{
    if (TWindow* window = Find(id)) window->Sync();
}

void TWindowRegistry::SetCaption(TWindowId id, const std::string& caption)
{
    if (TWindow* window = Find(id)) window->SetCaption(caption);
}

std::string TWindowRegistry::ShownCaption(TWindowId id) const
{
    const TWindow* window = Find(id);
    return window != nullptr ? window->ShownCaption() : std::string();
}

bool TWindowRegistry::IsShown(TWindowId id) const
{
    const TWindow* window = Find(id);
    return window != nullptr && window->IsShown();
}

TWindowRegistry& Windows()
{
    static TWindowRegistry registry;
    return registry;
}
