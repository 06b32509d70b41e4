// What the appointment protocols need of higher layers, filled by the
// program at start-up (an empty slot is skipped).
#pragma once

#include <cstdint>

struct TProtocolServices {
    // The case window's plan panel reloads its grids from the plan table.
    void (*SetupTherapyPlanGrids)() = nullptr;
};
TProtocolServices& ProtocolServices();
