#include "scoring/scoring_engine.h"

#include "scoring/anamnesis_evaluation.h"
#include "scoring/case_summary.h"
#include "scoring/prognosis_evaluation.h"
#include "scoring/test_scoring.h"

void InstallScoringEngine()
{
    InstallAnamnesisEvaluation();
    InstallTestScoring();
    InstallPrognosisEvaluation();
    InstallCaseSummaryTexts();   // the synopsis grid, the last step of every recompute
}
