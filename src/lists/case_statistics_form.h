// The case and year statistics window TFallstat.  Its rules and its model
// live in case_statistics_window.h; the form mirrors the model and passes
// every button and right click on to the handlers there.
#pragma once

#include <string>

#include "forms/dialog_qt.h"
#include "lists/busy_cursor_qt.h"

class QPlainTextEdit;
class QProgressBar;
class QTableWidget;

// Escape and the close box run "Beenden"; Enter presses only the focused
// button.
class TFallstat : public TZvDialog {
    Q_OBJECT
public:
    explicit TFallstat(QWidget* parent = nullptr);
    ~TFallstat() override;

    // Brings the widgets in line with the model; the bar and the hint
    // counters are painted at once, since a run lets no events through.
    void SyncFromModel() override;

    QTableWidget* Grid() const { return grid; }
    QPlainTextEdit* Viewer() const { return viewer; }
    QProgressBar* Progress() const { return progress; }

protected:
    void CancelClick() override;

private:
    void Clicked(const std::string& control);
    void SyncGrid();

    QTableWidget* grid = nullptr;
    QPlainTextEdit* viewer = nullptr;
    QProgressBar* progress = nullptr;
    int sizedRequests = -1;
    TBusyCursor busy;
};

// The window registered as TWindowId::CaseStatistics (nullptr before).
TFallstat* FallstatWindow();
