#include "forms/grid_columns_qt.h"

#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>
#include <QToolTip>
#include <algorithm>
#include <functional>
#include <numeric>

namespace zv {
namespace {

// The largest level at which the columns' widths `width(level)` add up to no
// more than the room (0 when none does).
int LevelThatFits(int room, const std::function<int(int)>& width)
{
    int low = 0, high = std::max(room, 0);
    while (low < high) {
        const int mid = low + (high - low + 1) / 2;
        if (width(mid) <= room) low = mid;
        else high = mid - 1;
    }
    return low;
}

// The room the grid's view has for its columns: the view's width, less the
// scroll bar of its rows where they do not fit its height.
int ViewRoom(const QTableView& grid)
{
    const QSize view = grid.maximumViewportSize();
    const Qt::ScrollBarPolicy policy = grid.verticalScrollBarPolicy();
    const bool rowsScroll = policy == Qt::ScrollBarAlwaysOn ||
                            (policy == Qt::ScrollBarAsNeeded && grid.verticalHeader()->length() > view.height());
    return view.width() - (rowsScroll ? grid.verticalScrollBar()->sizeHint().width() : 0);
}

void FitColumns(QTableView& grid)
{
    QHeaderView& header = *grid.horizontalHeader();
    std::vector<int> sections, need, least;
    for (int c = 0; c < header.count(); ++c) {
        if (header.isSectionHidden(c)) continue;
        sections.push_back(c);
        least.push_back(header.sectionSizeHint(c));
        need.push_back(std::max(static_cast<const QAbstractItemView&>(grid).sizeHintForColumn(c), least.back()));
    }
    const std::vector<int> widths = ColumnWidthsInView(need, least, ViewRoom(grid));
    for (std::size_t k = 0; k < sections.size(); ++k) header.resizeSection(sections[k], widths[k]);
}

// Shows the whole text of the cell under the pointer as its tooltip.
class TCellTextTips final : public QObject {
public:
    explicit TCellTextTips(QTableView& watchedGrid) : QObject(&watchedGrid), grid(&watchedGrid)
    {
        grid->viewport()->installEventFilter(this);
    }

protected:
    // Only the viewport is watched: while the grid is destroyed, its
    // viewport's last events still come here, and the grid is then no
    // table view any more.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip && grid) {
            const auto* help = static_cast<QHelpEvent*>(event);
            const QModelIndex cell = grid->indexAt(help->pos());
            const QString text = cell.isValid() ? cell.data(Qt::DisplayRole).toString() : QString();
            if (text.isEmpty()) QToolTip::hideText();
            else QToolTip::showText(help->globalPos(), text, grid->viewport(), grid->visualRect(cell));
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QTableView> grid;
};

// Keeps the columns of a grid fitted to its view.
class TColumnsInView final : public QObject {
public:
    explicit TColumnsInView(QTableView& watchedGrid)
        : QObject(&watchedGrid), grid(&watchedGrid), gridObject(&watchedGrid)
    {
        grid->installEventFilter(this);
        QHeaderView* header = grid->horizontalHeader();
        connect(header, &QHeaderView::sectionCountChanged, this, [this] { QueueFit(); });
        if (QAbstractItemModel* model = grid->model()) {
            connect(model, &QAbstractItemModel::rowsInserted, this, [this] { QueueFit(); });
            connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { QueueFit(); });
            connect(model, &QAbstractItemModel::modelReset, this, [this] { QueueFit(); });
            connect(model, &QAbstractItemModel::headerDataChanged, this, [this] { QueueFit(); });
        }
    }

protected:
    // Only the grid is watched, and looked at for nothing but its resizing.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && watched == gridObject) QueueFit();
        return QObject::eventFilter(watched, event);
    }

private:
    // Once the changes in hand are made (rows are added before their
    // texts are set).
    void QueueFit()
    {
        if (queued) return;
        queued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                queued = false;
                if (grid) FitColumns(*grid);
            },
            Qt::QueuedConnection);
    }

    QPointer<QTableView> grid;
    const QObject* gridObject;   // compared with, never used
    bool queued = false;
};

const char* const CellTextTips = "zvCellTextTips";
const char* const ColumnsInView = "zvColumnsInView";

} // namespace

std::vector<int> ColumnWidthsInView(const std::vector<int>& need, const std::vector<int>& least, int room)
{
    const std::size_t n = need.size();
    const int total = std::accumulate(need.begin(), need.end(), 0);
    if (n == 0 || total == room) return need;
    // Narrower columns widen to the level, or wider ones narrow to it.
    const bool widen = total < room;
    const auto width = [&](std::size_t k, int level) {
        return widen ? std::max(need[k], level) : std::max(least[k], std::min(need[k], level));
    };
    const int level = LevelThatFits(room, [&](int l) {
        int sum = 0;
        for (std::size_t k = 0; k < n; ++k) sum += width(k, l);
        return sum;
    });
    std::vector<int> widths(n);
    for (std::size_t k = 0; k < n; ++k) widths[k] = width(k, level);
    // The pixels the level leaves go one each to the columns at the level,
    // from the left.
    int left = room - std::accumulate(widths.begin(), widths.end(), 0);
    for (std::size_t k = 0; k < n && left > 0; ++k)
        if (width(k, level + 1) > widths[k]) {
            ++widths[k];
            --left;
        }
    return widths;
}

void ShowCellTextsAsTooltips(QTableView& grid)
{
    if (grid.property(CellTextTips).toBool()) return;
    grid.setProperty(CellTextTips, true);
    new TCellTextTips(grid);
}

void FitColumnsToView(QTableView& grid)
{
    if (!grid.property(ColumnsInView).toBool()) {
        grid.setProperty(ColumnsInView, true);
        new TColumnsInView(grid);
    }
    ShowCellTextsAsTooltips(grid);
    FitColumns(grid);
}

} // namespace zv
