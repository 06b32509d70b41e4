// The rule blocks of the LSI-R scale (1) with the PP (2) and KE (3) blocks
// that feed its indicators 50 and 51.
#include "casedata/model/interview_slots.h"
#include "scoring/prognosis_indicators.h"
#include "scoring/prognosis_rules.h"

using zv::scoring::StartIndicatorsFB;
using zv::scoring::StartIndicatorsSB;

void DeriveLsiIndicatorsSB(Befragung& r)
{
    StartIndicatorsSB(r, 1);
    DerivePsychIndicatorsSB(r);          // behind indicator 50
    DeriveCriminogenicIndicatorsSB(r);   // behind indicator 51
}
void DeriveLsiIndicatorsFB(Befragung& r)
{
    StartIndicatorsFB(r, 1);
    DerivePsychIndicatorsFB(r);
    DeriveCriminogenicIndicatorsFB(r);
}
void DerivePsychIndicatorsSB(Befragung& r) { StartIndicatorsSB(r, 2); }
void DerivePsychIndicatorsFB(Befragung& r) { StartIndicatorsFB(r, 2); }
void DeriveCriminogenicIndicatorsSB(Befragung& r) { StartIndicatorsSB(r, 3); }
void DeriveCriminogenicIndicatorsFB(Befragung& r) { StartIndicatorsFB(r, 3); }
