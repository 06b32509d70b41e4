#include "interview/interview_form_links.h"

TInterviewFormHooks& InterviewFormServices()
{
    static TInterviewFormHooks hooks;
    return hooks;
}
