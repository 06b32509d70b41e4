// The program's wiring: every subsystem installs its entries into the hook
// tables of the others and registers the forms it creates at start-up.  The
// program calls it once before MainProgram; the app's tests call it to check
// that it fills every slot the program needs.
#pragma once

void WireProgram();
