/*
 * Puts the help window's ShowHelpEntry into the interview's hook table.
 */
#include "app/interview_links_qt.h"

#include "help/help_form.h"
#include "interview/interview_services.h"

void LinkInterviewToShell()
{
    InterviewServices().ShowHelpEntry = &ShowHelpEntry;
}
