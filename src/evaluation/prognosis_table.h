// The prognosis grid of the evaluation window: one row per prognosis scale
// with a result, self-report or therapist view, plain or as differences,
// with values or T-values.
#pragma once

#include "evaluation/evaluation_model.h"

struct Befragung;

// Fills Tabelle_Prognose, L_Prognoselegende, the bars CB_Prognose_k and
// PrognosisRowCount.
void FillPrognosisTable(TEvaluationWindow& w, const Befragung& record);
