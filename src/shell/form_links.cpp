#include "shell/form_links.h"

TInterviewFormHooks& InterviewFormServices()
{
    static TInterviewFormHooks hooks;
    return hooks;
}

TCaseWindowHooks& CaseWindowServices()
{
    static TCaseWindowHooks hooks;
    return hooks;
}

TTestChoiceHooks& TestChoiceServices()
{
    static TTestChoiceHooks hooks;
    return hooks;
}

TTopicChoiceScoringHooks& TopicChoiceScoringServices()
{
    static TTopicChoiceScoringHooks hooks;
    return hooks;
}
