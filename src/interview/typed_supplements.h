// What the client typed into the supplements of the shown item, kept per
// answer while the item is on the form.
//
// The live rules of the wording fill supplements for an answer ("-1" years
// for a fine, "6" for an unlimited supervision, "0" for never) and empty
// some of their fills again for another answer.  An answer the client only
// passes on the way (the arrow keys run through the options) leaves nothing
// behind: each answer keeps the supplements it showed when the client left
// it and gets them back when the client returns to it, and an answer not
// chosen before starts from what the item showed when it was put on the
// form.  The rules then run over these texts as before.
#pragma once

#include <cstdint>

// The item is on the form with the supplements it shows now: what an answer
// not chosen yet starts from.  Run at the end of every display.
void BeginTypedSupplements(std::int32_t topic, std::int32_t item);
// A choice of the shown item changed: the supplement edits leave the answer
// before under it and take what the answer now chosen showed last (or what
// the item started from).  Run before the rules of the changed answer.
void TakeSupplementsOfShownAnswer();
// "ja" or "weiß nicht" in the rating view took the client's answer: the
// supplement edits leave the answer before under it and show the client's
// supplements, which the verdict takes as the checked ones.  Run after the
// tick has moved to the client's answer, before the rules of the answer.
void TakeClientSupplementsForVerdict();
// After the rules of a changed answer: the supplement edits hold what a
// step will store for the answer on the form (the zeros of the client store
// in client answering, those of the fact-check store in the rating view),
// so that the form shows what is stored.
void ShowSupplementsAsStored();
