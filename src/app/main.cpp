// ZELVARION: the program's entry point.
#include "app/program_wiring_qt.h"
#include "app/wiring.h"
#include "shell/main_program_qt.h"

int main(int argc, char** argv)
{
    WireProgram();
#ifdef ZV_BOUNDS_CHECK
    // The main window and the registered forms fill the last slots; the
    // checked build stops here when one the program needs stays empty.
    AddStartupFormFactory([](THauptM&) { VerifyWiring(); });
#endif
    return MainProgram(argc, argv);
}
