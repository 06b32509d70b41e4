/*
 * Routes desktop calls through one pointer that starts at a built-in object, so DesktopServices()
 * has something to return before anything is installed.
 */
#include "platform/desktop.h"

namespace zv {
namespace {
class InertDesktop final : public Desktop {
public:
    bool FirstStartMarkerExists() override { return marker; }
    void CreateFirstStartMarker() override { marker = true; }
    bool OpenDocument(const std::filesystem::path&) override { return false; }
    ScreenMetrics PrimaryScreen() override { return {}; }
private:
    // Remembered in memory alone, so it ends with the process.
    bool marker = false;
};
InertDesktop inert;
Desktop* current = &inert;
} // namespace

std::int32_t EffectivePixelsPerInch(std::int32_t reported) { return reported > 0 ? reported : 96; }

Desktop& DesktopServices() { return *current; }
// Keeps the bare pointer without owning it.
void SetDesktopServices(Desktop* services) { current = services ? services : &inert; }

} // namespace zv
