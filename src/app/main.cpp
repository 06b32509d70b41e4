// ZELVARION: the program's entry point.
#include "shell/main_program_qt.h"

int main(int argc, char** argv)
{
    return MainProgram(argc, argv);
}
