#include "shell/form_links.h"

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
