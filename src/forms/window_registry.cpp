#include "forms/window_registry.h"

void TWindowRegistry::Register(TWindowId id, TWindow& window) { windows[Index(id)] = &window; }

void TWindowRegistry::Unregister(const TWindow& window)
{
    for (TWindow*& slot : windows)
        if (slot == &window) slot = nullptr;
}

int TWindowRegistry::ShowModal(TWindowId id)
{
    TWindow* window = Find(id);
    return window ? window->ShowModal() : 0;
}

void TWindowRegistry::Show(TWindowId id)
{
    if (TWindow* window = Find(id)) window->Show();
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
