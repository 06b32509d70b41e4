// Derivation of the yes/no risk indicators of the eleven prognosis scales
// of one evaluated interview, self-report (SB) and therapist view (FB), and
// the evaluation of every scale.
//
// Each scale's indicators come from a rule block of their own; a block first
// sets its start values (every indicator absent, 0; on the therapist side
// the rating flags 0 for scale 1 and 1 for the others; the Good-Lives-Model
// indicators of scale 9 missing, 56789) and then runs its rules.
#pragma once

#include <cstdint>

struct Befragung;

// Rewrites every indicator of the record, evaluates scales 1..11 and,
// without the offender option, blanks the results of the offender scales
// 1, 3, 4, 8, 10 and 11 (indicators and shares stay).
void DerivePrognosisIndicators(Befragung& record);

// The rule blocks, in the order the derivation runs them.  The LSI-R blocks
// run the PP (scale 2) and KE (scale 3) blocks of their side.
void DeriveLsiIndicatorsSB(Befragung& record);
void DeriveLsiIndicatorsFB(Befragung& record);
void DerivePsychIndicatorsSB(Befragung& record);
void DerivePsychIndicatorsFB(Befragung& record);
void DeriveCriminogenicIndicatorsSB(Befragung& record);
void DeriveCriminogenicIndicatorsFB(Befragung& record);
void DeriveStaticIndicatorsSB(Befragung& record);
void DeriveStaticIndicatorsFB(Befragung& record);
void DeriveRspIndicators(Befragung& record);   // both sides
void DeriveEsfIndicatorsSB(Befragung& record);
void DeriveEsfIndicatorsFB(Befragung& record);
void DeriveSihbIndicatorsSB(Befragung& record);
void DeriveSihbIndicatorsFB(Befragung& record);
void DeriveDrpIndicatorsSB(Befragung& record);
void DeriveDrpIndicatorsFB(Befragung& record);
void DeriveGoodLivesIndicatorsSB(Befragung& record);
void DeriveGoodLivesIndicatorsFB(Befragung& record);
void DeriveRbiIndicatorsSB(Befragung& record);
void DeriveRbiIndicatorsFB(Befragung& record);
void DeriveCportIndicatorsSB(Befragung& record);
void DeriveCportIndicatorsFB(Befragung& record);

namespace zv::scoring {

// The start values of a block: the scale's indicators of the side absent
// (scale 9: missing); on the therapist side the rating flags 0 for scale 1
// and 1 for every other scale.
void StartIndicatorsSB(Befragung& record, std::int32_t scale);
void StartIndicatorsFB(Befragung& record, std::int32_t scale);

// The seven Good-Lives-Model scales of each side, which the block keeps both
// in the values of W31 (components 1 to 7) and in row 14 of the synopsis
// values, put back into the values of W31 from the synopsis row after a
// step that resets the item values.
void PutGoodLivesScalesBackOnW31(Befragung& record);

} // namespace zv::scoring
