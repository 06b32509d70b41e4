// Desktop services the program uses beside its windows: the first-start
// marker, opening a document with its associated program, printing and the
// screen's metrics.  Core code sees only this interface; the program
// installs the Qt implementation.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace zv {

struct ScreenMetrics {
    int WidthPixels = 0;
    int HeightPixels = 0;
    int PixelsPerInch = 96;
};

// The metric to work with: a screen that reports 0 (or less) counts as a
// 96-pixels-per-inch screen.
std::int32_t EffectivePixelsPerInch(std::int32_t reported);

class Desktop {
public:
    virtual ~Desktop() = default;
    // The per-user marker of an earlier start.
    virtual bool FirstStartMarkerExists() = 0;
    virtual void CreateFirstStartMarker() = 0;
    // Opens a document with the program the desktop associates with it;
    // false when that failed.
    virtual bool OpenDocument(const std::filesystem::path& file) = 0;
    virtual ScreenMetrics PrimaryScreen() = 0;
};

Desktop& DesktopServices();
// Installs services; nullptr restores the inert default (no marker, no
// screen, documents not opened).
void SetDesktopServices(Desktop* services);

} // namespace zv
