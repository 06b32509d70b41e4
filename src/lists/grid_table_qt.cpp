/*
 * Brings a table widget up to date with a string grid, reusing existing items and rewriting only
 * changed texts, so it can be called repeatedly.
 */
#include "lists/grid_table_qt.h"

#include <QSignalBlocker>
#include <QStringList>
#include <QTableWidget>

#include "forms/caption_fit_qt.h"
#include "forms/grid_model.h"
#include "platform/qt_services_qt.h"

void SyncTableFromGrid(QTableWidget& table, const TGridModel& grid, int& sizedRequests)
{
    // Keeps handlers of the table's change signals from running during the copy; the destructor
    // restores the former state.
    const QSignalBlocker blocker(&table);
    table.setColumnCount(grid.ColCount());
    // A grid without rows gives 0, not -1.
    table.setRowCount(grid.RowCount() > 0 ? grid.RowCount() - 1 : 0);
    QStringList header;
    for (int c = 0; c < grid.ColCount(); ++c) header << zv::ToQt(grid.Cell(c, 0));
    table.setHorizontalHeaderLabels(header);
    for (int r = 1; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c) {
            const QString text = zv::ToQt(grid.Cell(c, r));
            QTableWidgetItem* item = table.item(r - 1, c);
            if (item == nullptr) {
                item = new QTableWidgetItem(text);
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                // The table takes ownership of the item.
                table.setItem(r - 1, c, item);
            } else if (item->text() != text) {
                item->setText(text);
            }
        }
    if (grid.ColumnSizingRequests != sizedRequests) {
        sizedRequests = grid.ColumnSizingRequests;
        // Measures the texts, so the cells must be filled first.
        table.resizeColumnsToContents();
    }
    zv::FitColumnTitles(table);
}
