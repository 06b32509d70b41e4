#include "scoring/scoring_engine.h"

#include "scoring/anamnesis_evaluation.h"
#include "scoring/appointment_protocol_figures.h"
#include "scoring/case_summary.h"
#include "scoring/prognosis_evaluation.h"
#include "scoring/test_scoring.h"

void InstallScoringEngine()
{
    InstallAnamnesisEvaluation();
    InstallTestScoring();
    InstallPrognosisEvaluation();
    InstallCaseSummaryTexts();   // the synopsis grid, the last step of every recompute
    InstallAppointmentProtocolFigures();   // the protocol figures and relapse hints of the synopsis grid
}
