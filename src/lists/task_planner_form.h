// The task planner TTerminplaner.  Its rules and its model live in
// task_planner.h; the form mirrors the model and passes the buttons, the
// clicks on grid cells and those on column titles on to the handlers there.
#pragma once

#include <string>

#include "forms/dialog_qt.h"
#include "lists/busy_cursor_qt.h"

class QProgressBar;
class QTableWidget;

class TTerminplaner : public TZvDialog {
    Q_OBJECT
public:
    explicit TTerminplaner(QWidget* parent = nullptr);
    ~TTerminplaner() override;

    // Brings the widgets in line with the model; the bar is painted at
    // once, since a run lets no events through.
    void SyncFromModel() override;

    QTableWidget* Grid() const { return grid; }
    QProgressBar* Progress() const { return progress; }

protected:
    void CancelClick() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Clicked(const std::string& control);
    void SyncGrid();
    void FitGridToColumns();

    QWidget* area = nullptr;   // the client area
    QTableWidget* grid = nullptr;
    QProgressBar* progress = nullptr;
    int sizedRequests = 0;   // the columns keep their design width until a list sizes them
    TBusyCursor busy;
};

// The window registered as TWindowId::TaskPlanner (nullptr before).
TTerminplaner* TerminplanerWindow();
