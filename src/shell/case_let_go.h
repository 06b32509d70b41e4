// The case in hand that a new client's save lets go.
//
// A new client needs none of the case data, so its save starts from
// cleared data; but only a save that was written lets the case in hand go.
// The save notes that case before it clears the data, and takes it back
// from its files when it stops afterwards (a refusal, a failed write): its
// windows go on showing it, since the case in hand changes (NoteCaseInHand)
// only once the new client's file is written.
#pragma once

// Notes the case in hand (nothing when none is): its interview and the
// first interview beside it.
void NoteCaseLetGo();
// The save was written: what was noted goes.
void ForgetCaseLetGo();
// Reads the noted case back as the record search opens it; without a noted
// case nothing happens, and when its files cannot be read no case is in
// hand.
void TakeBackCaseLetGo();
