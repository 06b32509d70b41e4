#include "app/interview_links_qt.h"

#include "interview/interview_services.h"
#include "shell/help_form.h"

void LinkInterviewToShell()
{
    InterviewServices().ShowHelpEntry = &ShowHelpEntry;
}
