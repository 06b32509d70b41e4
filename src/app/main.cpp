// ZELVARION: the program's entry point.
#include "interview/interview_form.h"
#include "reference/t_msn.h"
#include "shell/main_program_qt.h"

int main(int argc, char** argv)
{
    InstallReferenceValues();   // the built-in reference values, loaded by every catalogue initialisation
    InstallInterviewForm();     // the interview form, opened by the topic choice and the case window
    return MainProgram(argc, argv);
}
