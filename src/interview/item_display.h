// Showing one anamnesis item on the interview form, the form's fonts, and
// the live handlers of the answer controls and the fact-check bar.
#pragma once

#include <cstdint>

struct Befragung;

// True when the step or display of an item of this topic runs in the
// therapist's rating view (fact check or Good-Lives-Model rating, topics
// 1..19).
bool InRatingView(std::int32_t topic);
// Rebuilds the wording for the rating view or for client answering.
void RebuildItemWording(bool ratingView);

// Fills every control of the form for the item (topic 1..30, item 1..60)
// from the catalogue and the open interview.  The callers set CurrentTopic
// and CurrentItem to the same position first.
void ShowInterviewItem(std::int32_t topic, std::int32_t item);
void SetInterviewFonts();

// Live handlers.  The form first writes the new control state into the
// model, then calls the handler.
void Einfach_0Change();    // a choice, an alternative, "ja" or "weiß nicht" changed
void Einfach_0Click();     // a single-choice option clicked
void Mehrfach_0Change();   // a multiple-choice box changed
void Fakt_jaClick();       // "ja" or "weiß nicht": the client's answer becomes the checked answer
void Fakt_neinClick();

// A number a field accepts and "ja" or "weiß nicht" in the fact check are
// written into the shown item's record before any step; NoteShownItem is
// called before each such change and notes, once per shown item, its
// answer, supplements and fact check.  An accepted step that stored the
// item keeps what was written; an item left without one (Abbrechen, the
// form closed, another item shown) gets back what the last accepted step
// left it.
void NoteShownItem(const Befragung& record, std::int32_t topic, std::int32_t item);
void KeepChangesToShownItem();
void PutBackShownItem();

// Model helpers for exclusive groups: checks one button of the group and
// unchecks the others.
void CheckSingleChoice(std::int32_t option);   // Einfach_0 .. Einfach_9
void CheckFactRating(std::int32_t rating);     // 1 ja, -1 nein, 2 weiß nicht, 0 none
void CheckAlternative(std::int32_t which);     // 0, 1, or -1 for none
