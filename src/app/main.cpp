// ZELVARION: the program's entry point.
#include "app/program_wiring_qt.h"
#include "app/wiring.h"
#include "shell/main_program_qt.h"

int main(int argc, char** argv)
{
    WireProgram();
#ifdef ZV_BOUNDS_CHECK
    // Once the windows are created and registered (they fill the main
    // menu's slot), the checked build stops here when a slot the program
    // needs stays empty or a window is missing.
    AddStartupFormFactory([](THauptM&) { VerifyWiring(); });
#endif
    return MainProgram(argc, argv);
}
