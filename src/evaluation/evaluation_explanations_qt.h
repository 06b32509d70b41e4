// The cell explanations and the context help of the evaluation window.
#pragma once

#include <functional>

class QWidget;
struct TEvaluationWindow;

// Connects the selection of a cell in the three grids to its explanation
// and the right click on the window's controls to their help.  The
// controls are found by their object names, so the form calls this once
// every control (the acute panel included) exists.  refillTests redraws the
// tests grid after a click in it chose a test.
void ConnectEvaluationExplanations(QWidget& form, TEvaluationWindow& window, std::function<void()> refillTests);
