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
    bool marker = false;
};
InertDesktop inert;
Desktop* current = &inert;
} // namespace

Desktop& DesktopServices() { return *current; }
void SetDesktopServices(Desktop* services) { current = services ? services : &inert; }

} // namespace zv
