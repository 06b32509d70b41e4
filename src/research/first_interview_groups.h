// The client's first interview as the group rules of the four runs read it
// (the means, effect-size, correlation and evaluation runs): slot 0 of the
// client's interviews read so far.  When the folder does not hold the first
// interview the slot stays empty, and so its offence letter and its sex are
// empty and its age is 0; each run reads of it what its group rules name.
#pragma once

#include <string_view>

#include "casedata/model/types.h"

struct TFirstInterviewFacts {
    std::string_view Delict;
    std::string_view ClientSex;
    Word AgeYears = 0;
};

// Slot 0 of a run's slots (an interview record, or the evaluation's own
// small record of it).
template <class Slot>
TFirstInterviewFacts FirstInterviewFactsOf(const Slot& slot0)
{
    if (!slot0.Loaded) return {};
    return {slot0.Delict, slot0.ClientSex, slot0.AgeYears};
}
