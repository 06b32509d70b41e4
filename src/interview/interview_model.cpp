/*
 * Assigns a default-built model, then clears the two flags kept outside it.
 */
#include "interview/interview_model.h"

void ResetInterviewFormState()
{
    Anam_EingabeModel() = TAnamEingabeState{};
    ExtraFieldsVisibleFlag = false;
    FirstChoiceFlag = false;
}
