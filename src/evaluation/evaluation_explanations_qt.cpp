#include "evaluation/evaluation_explanations_qt.h"

#include <QWidget>

void ConnectEvaluationExplanations(QWidget&, TEvaluationWindow&, std::function<void()>) {}
