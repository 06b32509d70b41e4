// The client-adapted German wording: the bounds of every call, the
// follow-up wording of a later interview, the gender forms of the therapist
// and the client, and the rules of the topics in topic order.  It runs
// inside BuildGermanItemTexts on the freshly built catalogue (or, with
// another display language, over what the catalogue holds).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "interview/wording_support.h"

struct Befragung;

namespace zv::wording {

// The rules of one topic group, in the order they run.
using TopicRule = void (*)(const TWordingCall& call);
std::span<const TopicRule> TopicRules();

// Runs the rules over the given values of the record.  Returns the client's
// gender letter.
std::string AdaptWording(const TWordingCall& call);

} // namespace zv::wording

// The client's wording of the open interview (the entry the frame calls).
void AdaptGermanItemTexts(Befragung& record);

// The rules each step of the interview runs over the answers of the record
// of slot `slot`, over the whole record: the client-adapted wording with
// every topic chosen and no item shown, then the derived answers.  What the
// rules change in the answers is what a step's save writes; the item
// selection, the topic choice and the shown topic and item are left as they
// were (the catalogue wording is built again by the next InitCatalogue).
void ApplyInterviewRulesToRecord(Befragung& record, std::int32_t slot);

// Installs AdaptGermanItemTexts into the interview services.
void InstallGermanWording();
