// Completeness of an interview: the share of applicable items and bounded
// supplements that hold an answer, per topic, for the whole anamnesis, and
// for the client's and the therapist's part.
#pragma once

#include <cstdint>
#include <string>

#include "casedata/model/bounded.h"

struct Befragung;

// Captions that the record computation builds for the topic choice (topics
// 1..20, 23 and 26) and the therapist view (21, 22, 24, 25 and 29): topic
// name + " (" + percent + "%)"; empty for the other topics.  The forms show
// them.
inline Bounded<std::string, 1, 30> TopicCompletenessCaptions{};
inline std::string TopicChoiceHeadingCaption;     // "Ausgewählte Themen für die Anamnese (n%):"
inline std::string TherapistViewHeadingCaption;   // "Einschätzungen des Therapeuten (n%):"

void ComputeRecordCompleteness(Befragung& record);
// The captions above from the record's computed percentages (the last step
// of ComputeRecordCompleteness).
void BuildCompletenessCaptions(const Befragung& record);
// A caption with a percent: caption + " (" + percent + "%)".
std::string WithCompleteness(const std::string& caption, std::int32_t percent);
void ComputeCurrentCompleteness();
