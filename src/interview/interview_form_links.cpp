/*
 * Holds the single hook table shared by whoever installs and whoever calls the hooks, and copies
 * an interview's identifying data into the form head.
 */
#include "interview/interview_form_links.h"

#include "casedata/model/interview_slots.h"

TInterviewFormHooks& InterviewFormServices()
{
    static TInterviewFormHooks hooks;
    return hooks;
}

void ShowInterviewInFormHead(const Befragung& record)
{
    InterviewFormFace.Label_Name_geb = record.FirstName + " " + record.Surname + ", geb. " + record.BirthDate;
    InterviewFormFace.Label_aktuell = record.InterviewDate;
    InterviewFormFace.Label_Kennzeichen = record.FileName;
}
