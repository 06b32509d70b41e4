// The answer bounds derived from earlier answers, the client's age and
// today's year: a sibling position no higher than the number of siblings
// plus one, an age "to" no lower than the age "from", a child no older than
// the child before, and so on.  The answer validators read the bounds from
// the catalogue.
#pragma once

#include <cstdint>

#include "interview/wording_support.h"

namespace zv::wording {

// The bounds that hold on every call, whatever item is shown, and the hint
// on temporary work in custody (B09).
void ApplyPreludeBounds(const TWordingCall& call);

// The bounds of the fact check, from the values of the call (the
// therapist's corrected values).
void ApplyFactCheckBounds(const TWordingCall& call);

// The bounds of every call that fall on one item, again, for the shown item
// whose answer state has just changed.
void ApplyBoundsOf(const TWordingCall& call, ItemAt target);

// The upper bound of school classes (B02) for a school-leaving certificate
// option (B01); 0 when the option leaves the catalogue's bound.
Single SchoolClassesBound(std::int32_t option);

// A derived number as a bound: a number beyond the range of a bound (or
// none at all) is no bound.
Single ToBound(double value);

// The age bound of the client minus `years`: no bound when the age is
// unknown or the result would lie below 0.
Single AgeBound(const Befragung& record, std::int32_t years);

} // namespace zv::wording
