#include "lists/task_planner_form.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>

#include "forms/form_model_qt.h"
#include "help/help_form.h"
#include "lists/busy_cursor_qt.h"
#include "lists/grid_table_qt.h"
#include "lists/task_planner.h"
#include "platform/qt_services_qt.h"

namespace {

QString Q(const std::string& text) { return zv::ToQt(text); }

// The grid's place below the buttons, and the room kept right of it and
// below it; the least height it keeps on a low screen.
constexpr int GridLeft = 63, GridTop = 56, GridMargin = 16;
constexpr int LeastGridHeight = 200;

} // namespace

TTerminplaner* TerminplanerWindow() { return WindowAs<TTerminplaner>(TWindowId::TaskPlanner); }

TTerminplaner::TTerminplaner(QWidget* parent) : TZvDialog(parent)
{
    setObjectName(QStringLiteral("Terminplaner"));
    // The client area holds the whole grid below the buttons, and the window
    // the whole client area; it scrolls only on a screen too small for it.
    area = &AddDesignSizeContent(*this, TaskPlannerClientWidth, TaskPlannerClientHeight);

    auto* info = new QLabel(area);
    info->setObjectName(QStringLiteral("Info"));
    info->setGeometry(65, 20, 320, 21);
    progress = new QProgressBar(area);
    progress->setObjectName(QStringLiteral("ProgressBar"));
    progress->setGeometry(392, 20, 143, 21);
    progress->setRange(0, 100);
    progress->setTextVisible(false);
    progress->setCursor(Qt::WaitCursor);
    const auto button = [this](const char* name, const char* caption, int left) {
        auto* b = new QPushButton(QString::fromUtf8(caption), area);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(left, 16, 75, 25);
        return b;
    };
    button("B_Hilfe", "Hilfe", 640);
    button("Starten", "Starten", 814);
    button("Beenden", "Beenden", 814);

    grid = new QTableWidget(area);
    grid->setObjectName(QStringLiteral("Termine"));
    grid->setGeometry(GridLeft, GridTop, TerminplanerModel().Grid.Width, TerminplanerModel().Grid.Height);
    grid->horizontalHeader()->setDefaultSectionSize(TaskPlannerColumnWidth);
    // A title stands where its column's values begin, also over a column
    // wider than the grid.
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid->horizontalHeader()->setSectionsClickable(true);
    grid->verticalHeader()->setDefaultSectionSize(TaskPlannerRowHeight);
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    connect(grid, &QTableWidget::cellClicked, this, [this](int row, int column) {
        terminplaner::TermineSelection(column, row + 1);
        SyncFromModel();
    });
    connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        terminplaner::TitleClick(column);
        SyncFromModel();
    });

    TFormModelHandlers handlers;
    handlers.Clicked = [this](const std::string& c) { Clicked(c); };
    handlers.ContextHelp = [](const std::string& c) {
        if (c == "Info") ShowHelpEntry(terminplaner::InfoHelpEntry.first, terminplaner::InfoHelpEntry.second);
    };
    ConnectModelWidgets(*this, TerminplanerModel().Controls, handlers);
    SetEnterButton(nullptr);
    SyncFromModel();
}

TTerminplaner::~TTerminplaner() = default;

void TTerminplaner::SyncFromModel()
{
    const TTaskPlannerModel& m = TerminplanerModel();
    SyncWidgetsFromModel(*this, m.Controls);
    if (auto* info = findChild<QLabel*>(QStringLiteral("Info"))) info->adjustSize();
    setWindowTitle(Q(m.Caption));
    progress->setValue(m.Progress);
    progress->setVisible(m.ProgressVisible);
    SyncGrid();
    busy.Set(m.BusyCursor);
    if (isVisible()) {
        progress->repaint();
        findChild<QWidget*>(QStringLiteral("Info"))->repaint();
    }
}

void TTerminplaner::SyncGrid()
{
    SyncTableFromGrid(*grid, TerminplanerModel().Grid, sizedRequests);
    FitGridToColumns();
}

void TTerminplaner::FitGridToColumns()
{
    // A list in the grid shows all its columns side by side (never narrower
    // than the design) as far as the screen has room; beyond that the grid
    // scrolls them.  The titles alone keep the design.  The grid is as high
    // as the design, or as the free area of the screen leaves it below the
    // buttons, and scrolls its rows; so the client area holds the grid, and
    // the window, which follows the client area, fits its screen without
    // scroll bars of its own.
    const TGridModel& m = TerminplanerModel().Grid;
    const QSize free = FreeClientSize(*this);
    int height = m.Height;
    if (free.isValid()) height = std::max(LeastGridHeight, std::min(height, free.height() - GridTop - GridMargin));
    int width = m.Width;
    if (m.RowCount() > 1) {
        const int frame = 2 * grid->frameWidth();
        width = frame + grid->horizontalHeader()->length();
        if (grid->horizontalHeader()->sizeHint().height() + grid->verticalHeader()->length() + frame > height)
            width += grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
        if (free.isValid()) width = std::min(width, free.width() - GridLeft - GridMargin);
    }
    grid->resize(std::max(m.Width, width), height);
    area->setFixedSize(std::max(TaskPlannerClientWidth, grid->geometry().right() + 1 + GridMargin),
                       std::max(TaskPlannerClientHeight, grid->geometry().bottom() + 1 + GridMargin));
}

void TTerminplaner::resizeEvent(QResizeEvent* event)
{
    TZvDialog::resizeEvent(event);
    // The desktop's frame, known once the window shows, can leave less room
    // than was reckoned with: the grid follows it.
    if (grid != nullptr) FitGridToColumns();
}

void TTerminplaner::CancelClick() { terminplaner::BeendenClick(); }

void TTerminplaner::Clicked(const std::string& control)
{
    if (control == "Starten") {
        terminplaner::StartenClick();
    } else if (control == "Beenden") {
        CancelClick();
        return;
    } else if (control == "B_Hilfe") {
        const auto entry = terminplaner::HelpEntry();
        ShowHelpEntry(entry.first, entry.second);
    }
    SyncFromModel();
}
