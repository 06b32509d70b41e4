// ZELVARION: the program's entry point.
#include "reference/t_msn.h"
#include "shell/main_program_qt.h"

int main(int argc, char** argv)
{
    InstallReferenceValues();   // the built-in reference values, loaded by every catalogue initialisation
    return MainProgram(argc, argv);
}
