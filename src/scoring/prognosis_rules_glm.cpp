// The Good-Lives-Model block: the scale values of row 14 of the synopsis
// and the GLM indicators (scale 9).
#include "casedata/model/interview_slots.h"
#include "scoring/prognosis_indicators.h"
#include "scoring/prognosis_rules.h"

using zv::scoring::StartIndicatorsFB;
using zv::scoring::StartIndicatorsSB;

void DeriveGoodLivesIndicatorsSB(Befragung& r) { StartIndicatorsSB(r, 9); }
void DeriveGoodLivesIndicatorsFB(Befragung& r) { StartIndicatorsFB(r, 9); }
