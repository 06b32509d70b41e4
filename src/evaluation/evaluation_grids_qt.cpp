/*
 * Mirrors the evaluation window's grid models onto Qt tables and its colour bars onto flat
 * buttons. CreateEvaluationGrids has to run before SyncEvaluationGrids, because the sync looks up
 * existing widgets by type and object name. Data flows from the model to the widgets: a sync
 * copies texts, sizes and flags, while cell colours are not stored but asked from the painting
 * rules whenever a cell is drawn. Grids are synced before bars, since the bars move according to
 * the width the grids ended up with.
 */
#include "evaluation/evaluation_grids_qt.h"

#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "casedata/model/run_state.h"
#include "forms/colours_qt.h"
#include "forms/form_model_qt.h"
#include "platform/qt_services_qt.h"

// Draws a cell entirely from the painting rule and not through the style, so selection and focus
// leave no mark in the picture. It relies on the grid's paintOptions, which paintEvent refreshes
// before any cell is drawn.
class TEvaluationCellDelegate final : public QStyledItemDelegate {
public:
    explicit TEvaluationCellDelegate(TEvaluationGridWidget& grid) : QStyledItemDelegate(&grid), g(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const TCellPaint p = g.PaintWith(g.paintOptions, index.column(), index.row());
        QColor background = zv::ColorFromBgr(Bgr(p.Background));
        // The palette replaces the background for row 0 at this point only; CellPaint still
        // returns the rule's own background for that row.
        if (index.row() == 0) background = g.palette().color(QPalette::Button);  // the menu colour
        painter->save();
        painter->fillRect(option.rect, background);
        painter->setPen(zv::ColorFromBgr(Bgr(p.Font)));
        painter->drawText(option.rect.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
    }

private:
    TEvaluationGridWidget& g;
};

TEvaluationGridWidget::TEvaluationGridWidget(TEvaluationWindow& window, TEvaluationGrid grid, QWidget* parent)
    : QTableWidget(parent), w(window), which(grid)
{
    // The model's name becomes the object name by which BarShift finds the grid. Model() needs w
    // and which, both already set by the initialiser list.
    setObjectName(QString::fromStdString(Model().Name));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The tests grid lets a range of cells be marked; the
    // explanation follows the current cell in every grid.
    setSelectionMode(grid == TEvaluationGrid::Tests ? QAbstractItemView::ContiguousSelection
                                                    : QAbstractItemView::SingleSelection);
    // The grid is the delegate's parent and deletes it; setItemDelegate alone would not take
    // ownership.
    setItemDelegate(new TEvaluationCellDelegate(*this));
    horizontalHeader()->setDefaultSectionSize(TGridModel::DefaultColumnWidth);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(TGridModel::DefaultRowHeight);
    paintOptions = w.Options();
}

const TGridModel& TEvaluationGridWidget::Model() const
{
    switch (which) {
    case TEvaluationGrid::Tests: return w.Tabelle_Tests;
    case TEvaluationGrid::Anam: return w.Tabelle_Anam;
    case TEvaluationGrid::Prognose: break;
    }
    return w.Tabelle_Prognose;
}

TCellPaint TEvaluationGridWidget::PaintWith(const TEvalOptions& o, int col, int row) const
{
    switch (which) {
    case TEvaluationGrid::Tests: return Tabelle_TestsPrepareCanvas(w, o, col, row);
    case TEvaluationGrid::Anam: return Tabelle_AnamPrepareCanvas(w, o, col, row);
    case TEvaluationGrid::Prognose: break;
    }
    return Tabelle_PrognosePrepareCanvas(w, o, col, row);
}

// Reads the options afresh instead of using paintOptions, so the answer also holds between two
// paints.
TCellPaint TEvaluationGridWidget::CellPaint(int col, int row) const
{
    return PaintWith(w.Options(), col, row);
}

void TEvaluationGridWidget::paintEvent(QPaintEvent* event)
{
    // Must come before the base call, which draws the cells through the delegate and thus from
    // paintOptions.
    paintOptions = w.Options();
    QTableWidget::paintEvent(event);
}

// Order matters here: the counts first so that rows and cells exist, then texts, then column
// widths, and last the widget's size, which adds up those widths.
void TEvaluationGridWidget::SyncFromModel()
{
    const TGridModel& m = Model();
    // Holds back the table's own signals while counts and texts change, so listeners do not react
    // to a half-copied grid.
    const QSignalBlocker blocker(this);
    setColumnCount(m.ColCount());
    setRowCount(m.RowCount());
    // A resolution of zero or less is treated as 96. At 144 the factor is 1.5.
    const double scale = ScreenPixelsPerInch > 0 ? ScreenPixelsPerInch / 96.0 : 1.0;
    for (int r = 0; r < m.RowCount(); ++r) {
        // The model's heights are those of the screen's metric; the widget
        // works in the logical pixels of the 96-dpi design.
        setRowHeight(r, static_cast<int>(std::nearbyint(m.RowHeight(r) * scale)));
        for (int c = 0; c < m.ColCount(); ++c) {
            const QString text = zv::ToQt(m.Cell(c, r));
            QTableWidgetItem* it = item(r, c);
            if (it == nullptr) {
                // setItem hands the item over to the table, which deletes it. Later syncs reuse it
                // and only replace a changed text.
                it = new QTableWidgetItem(text);
                it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                setItem(r, c, it);
            } else if (it->text() != text) {
                it->setText(text);
            }
            if (which == TEvaluationGrid::Anam) it->setToolTip(text);  // cell hints
        }
    }
    // Columns are fitted to their texts only when the request count differs from the one last
    // seen. This has to follow the loop above, because the new texts are what is measured.
    // sizingSeen starts at -1, so a count of 0 already causes a first fitting.
    if (m.ColumnSizingRequests != sizingSeen) {
        resizeColumnsToContents();
        sizingSeen = m.ColumnSizingRequests;
    }
    setEnabled(m.Enabled);
    setHorizontalScrollBarPolicy(m.HorizontalScrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(m.VerticalScrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // Without a scroll bar to reach them, the columns sized to their texts
    // are shown whole: the grid grows beyond its design width (never
    // narrower).
    int width = m.Width;
    // With a design width of 160, columns and frame adding up to 200 make the grid 200 wide, while
    // a sum of 120 leaves it at 160.
    if (!m.HorizontalScrollBar) {
        int columns = 2 * frameWidth();
        for (int c = 0; c < columnCount(); ++c) columns += columnWidth(c);
        if (!verticalHeader()->isHidden()) columns += verticalHeader()->sizeHint().width();
        if (m.VerticalScrollBar) columns += verticalScrollBar()->sizeHint().width();
        width = std::max(width, columns);
    }
    resize(width, m.Height);
    // The options may have changed the colours while every text stayed the same, so a repaint is
    // requested in any case.
    viewport()->update();
}

namespace {

// Makes one button per bar, named by prefix and number such as CB_Test_1; SyncBars finds it again
// by that name. The loop limits come from the array type, so the number of buttons follows the
// model.
template <class Bars>
void CreateBars(QWidget& form, const Bars& bars, const char* prefix)
{
    for (long k = Bars::Low; k <= Bars::High; ++k) {
        auto* button = new QPushButton(&form);
        button->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(k));
        button->setFlat(true);
        button->setFocusPolicy(Qt::NoFocus);
        // An explicitly hidden child stays hidden when the form is shown; SyncBars later decides
        // which bars appear.
        button->hide();
        const TBarModel& bar = bars[k];
        button->setGeometry(bar.Left, bar.Top, bar.Width, bar.Height);
        zv::SetBackgroundBgr(*button, bar.Color);
    }
}

// The least room between a grid and the bars beside it.
constexpr int BarGap = 8;

// How far the bars that begin at `designLeft` beside the grid `gridName`
// move right: as far as the grid has grown past them (its columns sized to
// wider texts, the T-values), so that no bar covers its last column.
int BarShift(const QWidget& form, const char* gridName, int designLeft)
{
    // right() is the last pixel inside the grid, hence the + 1. Tabelle_Anam at 470 with width 160
    // ends at 629, and 629 + 1 + 8 - 648 = -10 gives no shift; at width 200 it ends at 669 and the
    // bars move by 30.
    const auto* grid = form.findChild<TEvaluationGridWidget*>(QString::fromLatin1(gridName));
    if (grid == nullptr) return 0;
    return std::max(0, grid->geometry().right() + 1 + BarGap - designLeft);
}

// Adds the shift to the model's Left, not to the button's present position, so repeated syncs do
// not push the bars further and further. A negative width is drawn as zero.
template <class Bars>
void SyncBars(QWidget& form, const Bars& bars, const char* prefix, int shift)
{
    for (long k = Bars::Low; k <= Bars::High; ++k) {
        auto* button = form.findChild<QPushButton*>(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(k));
        if (button == nullptr) continue;
        const TBarModel& bar = bars[k];
        button->setGeometry(bar.Left + shift, bar.Top, std::max(bar.Width, 0), bar.Height);
        // Restyles only on a change of colour. An unset property reads as 0, which would pass for
        // a black bar already coloured, so its validity is tested too.
        if (button->property("zvColor").toInt() != bar.Color || !button->property("zvColor").isValid())
            zv::SetBackgroundBgr(*button, bar.Color);
        button->setVisible(bar.Visible);
    }
}

} // namespace

void CreateEvaluationGrids(QWidget& form, TEvaluationWindow& window)
{
    // The form owns the grids as their parent. They keep a reference to the window model, which
    // therefore has to outlive them.
    auto* tests = new TEvaluationGridWidget(window, TEvaluationGrid::Tests, &form);
    tests->move(8, GridDesignTop);
    auto* anam = new TEvaluationGridWidget(window, TEvaluationGrid::Anam, &form);
    anam->move(470, GridDesignTop);
    anam->setMouseTracking(true);  // cell hints
    auto* prognose = new TEvaluationGridWidget(window, TEvaluationGrid::Prognose, &form);
    prognose->move(890, GridDesignTop);
    CreateBars(form, window.CB_Test, "CB_Test_");
    CreateBars(form, window.CB_Anam, "CB_Anam_");
    CreateBars(form, window.CB_Prognose, "CB_Prognose_");
    SyncEvaluationGrids(form, window);
}

void SyncEvaluationGrids(QWidget& form, const TEvaluationWindow& window)
{
    for (auto* grid : form.findChildren<TEvaluationGridWidget*>()) grid->SyncFromModel();
    // Where the bars begin as designed: 200, 648 and 1100 pixels from the left.
    SyncBars(form, window.CB_Test, "CB_Test_", BarShift(form, "Tabelle_Tests", 200));
    SyncBars(form, window.CB_Anam, "CB_Anam_", BarShift(form, "Tabelle_Anam", 648));
    SyncBars(form, window.CB_Prognose, "CB_Prognose_", BarShift(form, "Tabelle_Prognose", 1100));
    SyncWidgetsFromModel(form, window.Controls);
}
