// The Qt side of the evaluation grids: a table widget per grid that shows
// its model and paints every cell by the grid's painting rule, and the
// colour bars as flat buttons.
#pragma once

#include <QTableWidget>

#include "evaluation/cell_colours.h"
#include "evaluation/evaluation_model.h"

class QPushButton;

enum class TEvaluationGrid { Tests, Anam, Prognose };

// One grid of the evaluation window.  Row 0 is a cell row like the others
// (its background is the menu colour); there is no fixed row or column.
class TEvaluationGridWidget final : public QTableWidget {
    Q_OBJECT
public:
    TEvaluationGridWidget(TEvaluationWindow& window, TEvaluationGrid grid, QWidget* parent = nullptr);

    const TGridModel& Model() const;
    // Copies the model's cells, sizes and flags onto the widget.
    void SyncFromModel();
    // The font and background the painting rule gives a cell now.
    TCellPaint CellPaint(int col, int row) const;
    int FontBgr(int col, int row) const { return Bgr(CellPaint(col, row).Font); }
    int BackgroundBgr(int col, int row) const { return Bgr(CellPaint(col, row).Background); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class TEvaluationCellDelegate;
    TEvaluationWindow& w;
    TEvaluationGrid which;
    TEvalOptions paintOptions;  // taken once per paint of the grid
    int sizingSeen = -1;
    TCellPaint PaintWith(const TEvalOptions& o, int col, int row) const;
};

// Creates the three grids and their bars (CB_Test_1..30, CB_Anam_1..27,
// CB_Prognose_1..11) as children of the form, at their design places.
void CreateEvaluationGrids(QWidget& form, TEvaluationWindow& window);
// Copies the grids, the bars and the option and label controls of the
// model onto the form's widgets.
void SyncEvaluationGrids(QWidget& form, const TEvaluationWindow& window);
