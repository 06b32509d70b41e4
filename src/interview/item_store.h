// Storing the shown item into the open interview and the checks that decide
// whether a step may move on.
#pragma once

#include <cstdint>
#include <string>

struct Befragung;

// Client answering: the shown answer and supplements into Answers and
// ExtraFields of the open interview.
void StoreClientAnswer(std::int32_t topic, std::int32_t item);
// Rating view: the verdict and the corrected answer into FactRatings,
// FactValues and FactExtraFields.
void StoreFactCheckAnswer(std::int32_t topic, std::int32_t item);

// The checks work on the item at CurrentTopic, CurrentItem; each returns
// true when the item is incomplete or implausible and marks the controls.
bool CheckItemCompleteness(Befragung& record);
bool CheckSupplementRules(Befragung& record);
bool CheckItemPlausibility(Befragung& record);

// The answer of a Good-Lives-Model item that "Weiter" lets pass: one box, or
// two neighbouring boxes (or none).
bool GlmAnswerPlausible(const std::string& answer);
