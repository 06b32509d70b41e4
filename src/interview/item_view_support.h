// The topic bar, reading what the form shows into the working tables of the
// current case, and the two evaluation marks of the inspection.
#pragma once

#include <cstdint>
#include <string>

void ShowTopicLabels();
void MarkTopicLabel(std::int32_t topic);
// The shown client answer into WorkingAnswers and WorkingExtraFields.
void ReadShownAnswer(std::int32_t topic, std::int32_t item);
// The shown fact-check verdict and corrected values into the working fact
// tables.
void ReadShownFactCheck(std::int32_t topic, std::int32_t item);
// Rebuilds the working tables for the item, evaluates it and colours the
// marks (inspection mode only; otherwise both marks are hidden).
void RefreshItemMarks(std::int32_t topic, std::int32_t item);
// Colours the mark of the same item in the first interview.
void ShowBaselineMark(std::int32_t topic, std::int32_t item);

// The label index of a topic's label (topic 29 is on Thema_28); 0 for the
// topics without a label.
std::int32_t TopicLabelIndex(std::int32_t topic);
// The answer text of the shown choice controls: the digit of the last
// checked single-choice option, or " k" for every ticked box in order.
std::string ShownSingleChoiceText();
std::string ShownMultipleChoiceText();
