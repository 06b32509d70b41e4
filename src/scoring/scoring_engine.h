// The one start-up step of the scoring engine: every step it fills into the
// recompute pipeline and the single-item reader of the case data.
#pragma once

// The anamnesis evaluation (InstallAnamnesisEvaluation), the test scoring
// (InstallTestScoring) and the prognosis scales (InstallPrognosisEvaluation).
void InstallScoringEngine();
