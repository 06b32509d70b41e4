#include "casedata/casefile/header_lines.h"

#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"

void BuildCaseHeaderLines()
{
    if (CurrentSurname.empty() && CurrentFirstName.empty()) {
        CurrentSurname = "XX";
        CurrentFirstName = "YY";
    }
    std::string line = "$Anamnese$" + CurrentFileName + "$" + CurrentSurname;
    if (!CurrentFirstName.empty()) line += ", " + CurrentFirstName;
    line += "$" + CurrentBirthDate + "$" + CurrentInterviewDate + "$";
    CurrentHeaderLines[1] = line;
    CurrentHeaderLines[2] = "Alter: " + CurrentAgeText;
}

void BuildRecordHeaderLines(Befragung& record)
{
    std::string surname = record.Surname;
    std::string firstName = record.FirstName;
    if (surname.empty() && firstName.empty()) {
        record.Surname = surname = "XX";
        record.FirstName = firstName = "YY";
    }
    // A lone surname "Muster" gives "Muster, " here.
    record.HeaderLines[1] = "$Anamnese$" + record.FileName + "$" + surname + ", " + firstName + "$" +
                            record.BirthDate + "$" + record.InterviewDate + "$";
    record.HeaderLines[2] = "Alter: " + record.AgeText;
}
