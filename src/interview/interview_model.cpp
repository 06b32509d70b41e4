#include "interview/interview_model.h"

void ResetInterviewFormState()
{
    AnamEingabe = TAnamEingabeState{};
    ExtraFieldsVisibleFlag = false;
    FirstChoiceFlag = false;
}
