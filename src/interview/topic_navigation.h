// Starting the interview form at the first item to ask, and moving it to a
// topic.  Both work on the topic choice in force (TopicSelected,
// ItemSelected, ShortFormSelection, ShortFormFlag and the modes) and reach
// the form through its hooks (interview/interview_form_links.h).
#pragma once

#include <cstdint>

// In the short form, the short-form items become the chosen items of every
// chosen topic.
void SelectShortFormItems();
void StartInterviewAtFirstTopic();
void GoToTopic(std::int32_t topic);
