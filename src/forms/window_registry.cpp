#include "forms/window_registry.h"

void TWindowRegistry::Register(TWindowId id, TWindow& window) { windows[Index(id)] = &window; }

void TWindowRegistry::Unregister(const TWindow& window)
{
    for (TWindow*& slot : windows)
        if (slot == &window) slot = nullptr;
}

bool TWindowRegistry::LockedInClientMode(TWindowId id)
{
    switch (id) {
    case TWindowId::BatchTool:
    case TWindowId::Groupstat:
    case TWindowId::DataExport:
    case TWindowId::DorakImport:
    case TWindowId::CaseStatistics:
    case TWindowId::TaskPlanner:
        return true;
    default:
        return false;
    }
}

bool TWindowRegistry::MayOpen(TWindowId id) const
{
    return !LockedInClientMode(id) || !clientModeGate || clientModeGate();
}

void TWindowRegistry::CloseLockedWindows()
{
    for (std::size_t k = 0; k < windows.size(); ++k)
        if (windows[k] != nullptr && LockedInClientMode(static_cast<TWindowId>(k)) && windows[k]->IsShown())
            windows[k]->Close();
}

int TWindowRegistry::ShowModal(TWindowId id)
{
    TWindow* window = Find(id);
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
