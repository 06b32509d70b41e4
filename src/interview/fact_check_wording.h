// The wording of the fact check and of the Good-Lives-Model rating: the
// catalogue and the form fitted to the open interview from the therapist's
// corrected values, without rebuilding the catalogue.  In the fact check it
// also decides which checkable items the therapist is offered, derives the
// therapist's values of sexual orientation (I10) and preferences (I11) and
// compares prison sentences with previous convictions.
#pragma once

#include "interview/wording_support.h"

namespace zv::wording {

// The topic rules of the fact check, in their order.
void ApplyFactCheckRules(const TWordingCall& call);

// The therapist's value and rating of I10 and I11 derived from other
// findings (only while the rating is "not checked" or "without evidence").
void DeriveSexualOrientationFact(Befragung& record);
void DeriveSexualPreferenceFact(Befragung& record);

} // namespace zv::wording

// The entry the interview form calls in the fact check and the rating.
void BuildGermanItemTextsFactCheckAdapted();

// Installs it into the interview services.
void InstallFactCheckWording();
