// The anamnesis grid of the evaluation window: topic RDQ before and after
// the fact check, the Good-Lives-Model scales, the MSI values and the
// sexual orientation and preference table, each plain or as differences,
// with values or T-values.
#pragma once

#include "evaluation/evaluation_model.h"

struct Befragung;

// Fills Tabelle_Anam, L_Anamlegende, the bars CB_Anam_k, AnamnesisRowCount
// and AnamnesisSummaryPairFlag.  May show a message when a view has no row.
void FillAnamnesisTable(TEvaluationWindow& w, const Befragung& record);
