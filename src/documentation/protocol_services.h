// What the appointment protocols need of higher layers, filled by the
// program at start-up (an empty slot is skipped).
#pragma once

#include <cstdint>
#include <functional>

struct TProtocolServices {
    // The case window's plan panel reloads its grids from the plan table.
    void (*SetupTherapyPlanGrids)() = nullptr;
    // The help window with a whole topic.
    void (*ShowHelpTopic)(std::int32_t topic) = nullptr;
};
TProtocolServices& ProtocolServices();

// The protocol window itself, filled when it is created: shown modally by
// the case window's command, closed by "Beenden" after its closing steps
// (terminprotokoll::FormClose) ran; the close itself runs no handler.
struct TProtocolWindowLinks {
    std::function<void()> ShowModal;
    std::function<void()> Close;
};
TProtocolWindowLinks& ProtocolWindowLinks();
