// The rule blocks of the prognosis scales DRP (8), RBI (10) and CPORT (11).
#include "casedata/model/interview_slots.h"
#include "scoring/prognosis_indicators.h"
#include "scoring/prognosis_rules.h"

using zv::scoring::StartIndicatorsFB;
using zv::scoring::StartIndicatorsSB;

void DeriveDrpIndicatorsSB(Befragung& r) { StartIndicatorsSB(r, 8); }
void DeriveDrpIndicatorsFB(Befragung& r) { StartIndicatorsFB(r, 8); }
void DeriveRbiIndicatorsSB(Befragung& r) { StartIndicatorsSB(r, 10); }
void DeriveRbiIndicatorsFB(Befragung& r) { StartIndicatorsFB(r, 10); }
void DeriveCportIndicatorsSB(Befragung& r) { StartIndicatorsSB(r, 11); }
void DeriveCportIndicatorsFB(Befragung& r) { StartIndicatorsFB(r, 11); }
