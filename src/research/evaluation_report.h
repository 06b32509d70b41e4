// The document of the evaluation run, "ZV_Evaluation.doc" (in archive mode
// "ZV_Evaluation_Archiv.doc") in "Statistiken": per criterion, evaluation
// time point and named statistics group the share of interviews fulfilling
// the criterion, their number and the number judged, then chi-square
// comparisons between time points, between subgroups and between treatment
// and control groups.  Cells are separated by " $ ".
#pragma once

#include <string>

// The document's text from the counting tables.
std::string EvaluationReportText();
// Writes it; false when it could not be written (its message shown, the
// previous document kept).
bool WriteEvaluationReport();

// The significance cell of two samples, P (the earlier time point, the
// first group, the treatment group) and Q, each as fulfilled and judged:
// the level 0..4 of the chi-square, negative when the sample named first in
// the row or header (the later time point, the first group, the treatment
// group) has the lower share; a single blank when the chi-square is 0.
enum class TComparisonKind { Longitudinal, Groups };
std::string SignificanceCell(double fulfilledP, int judgedP, double fulfilledQ, int judgedQ, TComparisonKind kind);
