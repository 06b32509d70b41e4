// The rule blocks of the prognosis scales Static (4), RSP (5), ESF (6) and
// SIHB (7).
#include "casedata/model/interview_slots.h"
#include "scoring/prognosis_indicators.h"
#include "scoring/prognosis_rules.h"

using zv::scoring::StartIndicatorsFB;
using zv::scoring::StartIndicatorsSB;

void DeriveStaticIndicatorsSB(Befragung& r) { StartIndicatorsSB(r, 4); }
void DeriveStaticIndicatorsFB(Befragung& r) { StartIndicatorsFB(r, 4); }
void DeriveRspIndicators(Befragung& r)
{
    StartIndicatorsSB(r, 5);
    StartIndicatorsFB(r, 5);
}
void DeriveEsfIndicatorsSB(Befragung& r) { StartIndicatorsSB(r, 6); }
void DeriveEsfIndicatorsFB(Befragung& r) { StartIndicatorsFB(r, 6); }
void DeriveSihbIndicatorsSB(Befragung& r) { StartIndicatorsSB(r, 7); }
void DeriveSihbIndicatorsFB(Befragung& r) { StartIndicatorsFB(r, 7); }
