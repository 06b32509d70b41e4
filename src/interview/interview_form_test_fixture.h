// The interview form of the form tests, as the program has it: created and
// registered as TWindowId::Interview for as long as the object lives, and
// the wording and form entries that the app installs.
#pragma once

#include <memory>

#include "forms/window_registry.h"
#include "interview/fact_check_wording.h"
#include "interview/german_wording.h"
#include "interview/interview_form.h"
#include "interview/interview_form_links.h"
#include "interview/item_texts.h"

namespace interviewtest {

class InterviewFormWindow {
public:
    InterviewFormWindow() : form(std::make_unique<TAnam_Eingabe>()) { Windows().Register(TWindowId::Interview, *form); }
    TAnam_Eingabe& Form() { return *form; }

private:
    std::unique_ptr<TAnam_Eingabe> form;
};

inline void InstallInterviewFormEntries()
{
    InstallInterviewTextServices();
    InstallGermanWording();
    InstallFactCheckWording();
    TInterviewFormHooks& hooks = InterviewFormServices();
    hooks.BuildGermanItemTexts = &BuildGermanItemTexts;
    hooks.BuildGermanItemTextsFactCheck = &BuildGermanItemTextsFactCheck;
    hooks.ShowInterviewItem = &ShowInterviewItemForCaller;
}

} // namespace interviewtest
