// The therapy plan panel P_Therapieplan of the case window: the suggestion
// list (Tabelle_1), the own suggestions (Tabelle_2) and the plan grid
// (Tabelle_3) with their buttons.  Row 0 of each grid is its header; the
// rules on the rows are those of therapy_plan.h.
#pragma once

#include <QWidget>
#include <string>

#include "casewindow/therapy_plan.h"

class QCheckBox;
class QLabel;
class QTableWidget;

class TTherapyPlanPanel : public QWidget {
    Q_OBJECT
public:
    // Builds the controls inside the panel frame.
    explicit TTherapyPlanPanel(QWidget& frame);

    // The handlers, by the names of the case window.
    void TherapieplanClick();
    void SetupTherapyPlanGrids();
    void FillSuggestionGrid();
    void Tabelle_1Selection(int column, int row);
    void B_UebernehmenClick();
    void B_Zeile_hinzuClick();
    void Tabelle_2SetEditText(int column, int row);
    void Tabelle_3SetEditText(int column, int row);
    void CB_VerlaufChange();
    void SpeichernClick();
    void ExportierenClick();

    // The data rows of the grids as plain rows.
    TPlanGrid PlanGrid() const;
    TOwnSuggestionGrid OwnSuggestionGrid() const;

    // After a reset of the plan model (the case window opened for a
    // client): every grid emptied.
    void SyncFromModel();
    // The keys to the first cell the plan grid's check refuses, when the
    // panel shows and its check refuses one; false otherwise.
    bool FocusFirstRefusedPlanCell();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the rows and makes them the rows being edited.
    void SetPlanGrid(const TPlanGrid& grid);
    // The rows on screen are the rows being edited, changed by the user.
    void PlanEdited();
    void SetOwnSuggestionGrid(const TOwnSuggestionGrid& grid);
    void SortByColumn(QTableWidget& table, int column, int numericColumn);
    void ContextPopup(const std::string& control);
    // After a refusal the keys are in the refused cell (the window's rule).
    void FocusRefusedCell(QTableWidget& grid, std::size_t row, std::size_t column);
    void RebuildSuggestions();

    QLabel* legend = nullptr;
    QCheckBox* course = nullptr;
    QTableWidget* suggestions = nullptr;
    QTableWidget* own = nullptr;
    QTableWidget* plan = nullptr;
    bool rebuilding = false;
    int lastSortColumn = -1;
    QTableWidget* lastSortTable = nullptr;
    bool lastSortDescending = false;
    std::uint32_t resetsSeen = 0;
};

// The panel inside the case window (nullptr before the window exists).
TTherapyPlanPanel* TherapyPlanPanel();
// Refills the panel's grids from the plan table and the open interview
// (after the plan table was changed elsewhere); nothing without the panel.
void SetupTherapyPlanGrids();
// Creates the panel inside the case window's frame P_Therapieplan (nullptr
// without the frame); the window's command Therapieplan opens it.
TTherapyPlanPanel* CreateTherapyPlanPanel(QWidget& caseWindow);
