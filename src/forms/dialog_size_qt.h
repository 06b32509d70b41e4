// The dialog base's own step of placing a window (dialog_size_qt.cpp); the
// helpers for a window's size that the forms call are in dialog_qt.h.
#pragma once

class QWidget;

// The window at its place as it opens.
void PlaceForOpening(QWidget& window);
