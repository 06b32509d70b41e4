#include "scoring/scoring_engine.h"

#include "scoring/anamnesis_evaluation.h"
#include "scoring/appointment_protocol_figures.h"
#include "scoring/case_summary.h"
#include "scoring/test_scoring.h"

void InstallScoringEngine()
{
    InstallAnamnesisEvaluation();
    InstallTestScoring();
    InstallCaseSummaryTexts();   // the synopsis grid, the last step of every recompute
    InstallAppointmentProtocolFigures();   // the protocol figures and relapse hints of the synopsis grid
    // The prognosis scales join the recompute once their indicator rules are
    // in place: with the start values alone every interview would show a
    // share of 0 % and the low class of that share, which a therapist could
    // take for a real low risk.  Until then the scales stay missing and the
    // windows show "k.A.".  Tests and benchmarks install the step themselves.
}
