/*
 * Shows the therapy plan panel and turns clicks and edits in its three tables into calls of the
 * plan rules. Handlers read a table into plain rows, let the rules change them and write them back
 * with the table's signals blocked, so that the panel's own writing does not count as an edit.
 * Suggestions from the open interview and the user's own ones flow into the plan table on screen,
 * which is mirrored in the shared edit model. Saving and exporting read that model and not the
 * widgets, so a change on screen has to reach it first.
 */
#include "casewindow/therapy_plan_form.h"

#include "forms/dialog_qt.h"

#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>

#include "casedata/model/case_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/run_state.h"
#include "casewindow/case_window.h"
#include "casewindow/therapy_suggestions.h"
#include "forms/caption_fit_qt.h"
#include "forms/colours_qt.h"
#include "forms/grid_columns_qt.h"
#include "platform/qt_services_qt.h"
#include "platform/ui_services.h"
#include "shell/access_control.h"

namespace {

// Hands out the pointer by reference, so that the constructor can enter a panel and its
// destruction can take it out again.
TTherapyPlanPanel*& PanelSlot()
{
    static TTherapyPlanPanel* panel = nullptr;
    return panel;
}

QString Q(const std::string& text) { return zv::ToQt(text); }

// The value is in blue-green-red order, where the low byte is red: 128 is half red with no green
// or blue.
constexpr int HeadingColour = 128;   // maroon

std::string CellText(const QTableWidget& table, int row, int column)
{
    const QTableWidgetItem* item = table.item(row, column);
    // A cell without an item reads as empty text.
    return item ? zv::FromQt(item->text()) : std::string();
}

// Changing the text of an existing item raises itemChanged, so callers block the table's signals
// first. A new item belongs to the table, which deletes it.
void SetCell(QTableWidget& table, int row, int column, const std::string& text)
{
    QTableWidgetItem* item = table.item(row, column);
    if (item == nullptr) table.setItem(row, column, new QTableWidgetItem(Q(text)));
    else item->setText(Q(text));
}

void SetCaptions(QTableWidget& table, std::initializer_list<const char*> captions)
{
    QStringList labels;
    for (const char* caption : captions) labels << QString::fromUtf8(caption);
    table.setHorizontalHeaderLabels(labels);
    zv::FitColumnTitles(table);
}

// Data rows: the grid's RowCount less the header row.
void SetDataRows(QTableWidget& table, int rows)
{
    // Rows beyond the new number are dropped with their texts; the rows that remain keep theirs.
    table.setRowCount(std::max(rows, 0));
    // Gives new cells an empty item, so the rows added are complete and existing items stay
    // untouched.
    for (int r = 0; r < table.rowCount(); ++r)
        for (int c = 0; c < table.columnCount(); ++c)
            if (table.item(r, c) == nullptr) table.setItem(r, c, new QTableWidgetItem());
}

QTableWidget* NewGrid(QWidget* parent, const char* name, int columns, int rows, int defaultWidth, QRect place)
{
    // The number passed in counts the caption row too: 26 gives 25 data rows.
    auto* table = new QTableWidget(rows - 1, columns, parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setGeometry(place);
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setDefaultSectionSize(20);
    table->horizontalHeader()->setDefaultSectionSize(defaultWidth);
    // The header reports clicks only when its sections are clickable, and sorting depends on those
    // clicks.
    table->horizontalHeader()->setSectionsClickable(true);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Without this policy Qt does not send the request signal that the constructor connects to the
    // help messages.
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    SetDataRows(*table, rows - 1);
    return table;
}

QLabel* NewLabel(QWidget* parent, const char* name, const char* text, QRect place)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setContextMenuPolicy(Qt::CustomContextMenu);
    return label;
}

QPushButton* NewButton(QWidget* parent, const char* name, const char* text, QRect place)
{
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    return button;
}

void MakeHeading(QLabel& label)
{
    QFont font = label.font();
    font.setBold(true);
    label.setFont(font);
    zv::SetTextColorBgr(label, HeadingColour);
}

// The right clicks whose messages belong to the panel itself.
struct TPanelPopup {
    const char* Control;
    const char* Text;
};
// Looked up by object name in ContextPopup; the names must match those given in the constructor.
// Controls not listed here get their message from the case window.
const TPanelPopup kPanelPopups[] = {
    {"B_Uebernehmen",
     "In den Therapieplan übernommen werden Ihre Vorschläge, indem Sie auf das Feld „Übernehmen“ klicken. Wenn Ihnen "
     "die Länge der Zeile nicht ausreicht, können Sie einfach auf der betreffenden Zeile weiterschreiben – der Cursor "
     "wandert automatisch nach rechts mit und es wird die gesamte Zeile in den Therapieplan übernommen."},
    {"B_Zeile_hinzu",
     "Sollten Ihnen die zur Verfügung gestellten Zeilen (pro Themenvorschlag eine Zeile) nicht ausreichen, können Sie "
     "durch Klick auf die Schaltfläche „Zeile hinzufügen“ beliebig viele Zeilen ergänzen."},
    {"CB_Verlauf",
     "Wenn Sie dieses Feld markieren, wird nicht nur die Ergebnisse der geöffneten Befragung für Vorschläge zur "
     "Therapieplanung berücksichtigt, sondern auch der bisherige Therapieverlauf, d.h. insbesondere die Differenzen "
     "zur Erstbefragung."},
};

} // namespace

// Null as long as no panel exists, and again after the registered one is destroyed.
TTherapyPlanPanel* TherapyPlanPanel() { return PanelSlot(); }

TTherapyPlanPanel::TTherapyPlanPanel(QWidget& frame) : QWidget(&frame)
{
    setObjectName(QStringLiteral("TherapyPlanPanelContent"));
    setGeometry(0, 0, 800, 616);

    QLabel* suggestionsHeading = NewLabel(this, "L_Themenvorschlaege", "Themenvorschläge", {8, 2, 117, 20});
    MakeHeading(*suggestionsHeading);
    course = new QCheckBox(QStringLiteral("Therapieverlauf berücksichtigt"), this);
    course->setObjectName(QStringLiteral("CB_Verlauf"));
    course->setGeometry(204, 1, 184, 21);
    // The box only displays whether the course was taken into account. Being disabled it takes no
    // clicks, but setting it from code still raises its toggled signal.
    course->setEnabled(false);
    course->setContextMenuPolicy(Qt::CustomContextMenu);

    suggestions = NewGrid(this, "Tabelle_1", 2, 26, 179, {9, 32, 380, 160});
    suggestions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    own = NewGrid(this, "Tabelle_2", 2, 7, 179, {408, 32, 380, 124});
    // The filter sees the key presses of this table before the table does, which lets it add a row
    // at the end in time.
    own->installEventFilter(this);
    QPushButton* addRow = NewButton(this, "B_Zeile_hinzu", "Zeile hinzufügen", {410, 168, 104, 25});
    QPushButton* take = NewButton(this, "B_Uebernehmen", "Übernehmen", {684, 168, 104, 25});
    QLabel* planHeading = NewLabel(this, "L_Therapieplan", "Therapieplan", {9, 213, 82, 20});
    MakeHeading(*planHeading);
    plan = NewGrid(this, "Tabelle_3", 6, 26, 126, {9, 248, 778, 282});
    legend = NewLabel(this, "L_Legende", "", {10, 528, 566, 15});
    QFont small = legend->font();
    small.setPixelSize(9);
    legend->setFont(small);
    QPushButton* help = NewButton(this, "B_Hilfe_Therapieplan", "Hilfe zum Therapieplan", {8, 568, 150, 36});
    QPushButton* exportButton = NewButton(this, "Exportieren", "Exportieren", {416, 568, 150, 36});
    QPushButton* save = NewButton(this, "Speichern", "Speichern", {638, 568, 150, 36});

    // The handlers take the column first and count data rows from 1, so a click in the first row,
    // index 0, arrives as row 1.
    connect(suggestions, &QTableWidget::cellClicked, this, [this](int row, int column) {
        Tabelle_1Selection(column, row + 1);
    });
    // Connected after the tables have been filled with empty items, so building them does not
    // count as an edit.
    connect(own, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { Tabelle_2SetEditText(item->column(), item->row() + 1); });
    connect(plan, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { Tabelle_3SetEditText(item->column(), item->row() + 1); });
    connect(course, &QCheckBox::toggled, this, [this] { CB_VerlaufChange(); });
    connect(addRow, &QPushButton::clicked, this, [this] { B_Zeile_hinzuClick(); });
    connect(take, &QPushButton::clicked, this, [this] { B_UebernehmenClick(); });
    connect(help, &QPushButton::clicked, this, [] { CaseWindowClick("B_Hilfe_Therapieplan"); });
    connect(exportButton, &QPushButton::clicked, this, [this] { ExportierenClick(); });
    connect(save, &QPushButton::clicked, this, [this] { SpeichernClick(); });

    // The last argument names the column compared as numbers: the weight, which is column 1 here
    // and in the own suggestions but column 2 in the plan.
    connect(suggestions->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { SortByColumn(*suggestions, column, 1); });
    connect(own->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { SortByColumn(*own, column, 1); });
    connect(plan->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { SortByColumn(*plan, column, PlanWeight); });

    for (QWidget* w : std::initializer_list<QWidget*>{suggestionsHeading, course, suggestions, own, addRow, take,
                                                      planHeading, plan, legend, help, exportButton, save}) {
        const std::string name = zv::FromQt(w->objectName());
        // The name is captured by value, because the loop variable is gone by the time a right
        // click comes.
        connect(w, &QWidget::customContextMenuRequested, this, [this, name] { ContextPopup(name); });
    }
    // The first panel stays the registered one; a further panel does not push it out.
    if (PanelSlot() == nullptr) PanelSlot() = this;
}

// --- grids as plain rows ------------------------------------------------------------------------

TPlanGrid TTherapyPlanPanel::PlanGrid() const
{
    // Empty rows are kept, so an index into the result is also the row on screen. Placing the
    // cursor on a refused cell relies on that.
    TPlanGrid grid(static_cast<std::size_t>(plan->rowCount()));
    for (int r = 0; r < plan->rowCount(); ++r)
        for (int c = 0; c < 6; ++c) grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = CellText(*plan, r, c);
    return grid;
}

TOwnSuggestionGrid TTherapyPlanPanel::OwnSuggestionGrid() const
{
    TOwnSuggestionGrid grid(static_cast<std::size_t>(own->rowCount()));
    for (int r = 0; r < own->rowCount(); ++r)
        for (int c = 0; c < 2; ++c) grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = CellText(*own, r, c);
    return grid;
}

void TTherapyPlanPanel::SetPlanGrid(const TPlanGrid& grid)
{
    // Unblocked, each cell written would run the edit handler, which marks the plan as changed and
    // replaces the model's rows, possibly the very rows being shown.
    const QSignalBlocker blocker(plan);
    SetDataRows(*plan, static_cast<int>(grid.size()));
    for (int r = 0; r < plan->rowCount(); ++r)
        for (int c = 0; c < 6; ++c) SetCell(*plan, r, c, grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    TherapyPlanRowCount = plan->rowCount();
    // Modified is left as it is: after a load the rows are unchanged, and callers that added a row
    // follow up with PlanEdited.
    TherapyPlanModel().Rows = grid;
    zv::FitColumnsToView(*plan);
}

void TTherapyPlanPanel::PlanEdited()
{
    TTherapyPlanEdit& m = TherapyPlanModel();
    // Reads the whole table back, so the widget must already show the change when this is called.
    m.Rows = PlanGrid();
    m.Modified = true;
}

void TTherapyPlanPanel::SyncFromModel()
{
    const TTherapyPlanEdit& m = TherapyPlanModel();
    // Compares the counters, so a reset is carried out once: seen 2 against a count of 3 empties
    // the tables, and the next call returns here.
    if (m.Resets == resetsSeen) return;
    resetsSeen = m.Resets;
    {
        const QSignalBlocker blocker(suggestions);
        SetDataRows(*suggestions, 0);
    }
    // As many empty rows as the table has now, so rows the user added stay available.
    SetOwnSuggestionGrid(TOwnSuggestionGrid(static_cast<std::size_t>(own->rowCount())));
    SetPlanGrid(m.Rows);
}

void TTherapyPlanPanel::SetOwnSuggestionGrid(const TOwnSuggestionGrid& grid)
{
    // Keeps the edit handler of this table from running for each cell written.
    const QSignalBlocker blocker(own);
    SetDataRows(*own, static_cast<int>(grid.size()));
    for (int r = 0; r < own->rowCount(); ++r)
        for (int c = 0; c < 2; ++c) SetCell(*own, r, c, grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    zv::FitColumnsToView(*own);
}

// --- handlers --------------------------------------------------------------------------------------

void TTherapyPlanPanel::TherapieplanClick()
{
    // 1. Client mode.
    LeaveClientMode();
    FactCheckModeFlag = false;
    // The mode can still be on after the attempt to leave it; then the panel is neither shown nor
    // filled.
    if (ClientModeFlag) return;
    // 2. The status of the open interview, with the legend.
    if (ClientIsOpen()) RefreshCaseStatus(Interviews[CurrentInterviewIndex]);
    legend->setText(Q(CaseWindowLegendCaption));
    // 3. Shown, and filled anew.
    Anam_bearbeitenModel()["P_Therapieplan"].Visible = true;
    if (parentWidget()) parentWidget()->setVisible(true);
    // Cleared here so that a save from the newly opened panel shows its confirmation.
    PlanSaveQuietFlag = false;
    SetupTherapyPlanGrids();
}

void TTherapyPlanPanel::RebuildSuggestions()
{
    bool ticked = false;
    // The return value tells whether the box belongs ticked; the list itself is left in shared
    // tables, from which FillSuggestionGrid reads.
    if (ClientIsOpen()) ticked = BuildTherapySuggestions(Interviews[CurrentInterviewIndex]);
    else TherapySuggestionTexts[0] = "0";
    if (course->isChecked() != ticked) {
        // The change of the box rebuilds the list once more; the guard keeps
        // that from going round.
        rebuilding = true;
        // Runs CB_VerlaufChange before it returns. With the guard set, that handler skips the
        // build and only fills the table from the list just made.
        course->setChecked(ticked);
        rebuilding = false;
    }
}

// Starts the panel afresh from the stored plan and the open interview. Rows edited but not saved
// are replaced, so they must have been saved or given up before this is called.
void TTherapyPlanPanel::SetupTherapyPlanGrids()
{
    // 1.
    TherapyPlanRowCount = PlanRowCountOf(TherapyPlan);
    // 2.
    SetCaptions(*suggestions, {"Aus Anamnese & Tests", "Gewicht (10..99)"});
    SetCaptions(*own, {"Weitere Themenvorschläge", "Gewicht (10..99)"});
    SetCaptions(*plan, {"Seit", "Thema", "Gewicht", "Methode, Kommentar", "Stand", "Beendet"});
    // Forgets the last sorting, so the next click on a caption begins with that column's usual
    // direction and does not reverse an older one.
    lastSortTable = nullptr;
    // 3. and 4.
    RebuildSuggestions();
    // Needed even though a changed box has already filled the table: when the box stays as it was,
    // nothing else shows the new list.
    FillSuggestionGrid();
    // 5. The own suggestions emptied, their rows kept.
    SetOwnSuggestionGrid(TOwnSuggestionGrid(static_cast<std::size_t>(own->rowCount())));
    // 6. The plan last stored, unmodified.
    LoadTherapyPlanModel();
    // Has to follow the load, and passes the model's own rows; the load leaves them unmodified and
    // showing them keeps that.
    SetPlanGrid(TherapyPlanModel().Rows);
}

void TTherapyPlanPanel::FillSuggestionGrid()
{
    const QSignalBlocker blocker(suggestions);
    const int n = TherapySuggestionCount();
    SetDataRows(*suggestions, n);
    // The suggestion lists count from 1, the table from 0, hence the step back by one for each
    // cell.
    for (int i = 1; i <= n; ++i) {
        SetCell(*suggestions, i - 1, 0, TherapySuggestionTexts[i]);
        const std::int32_t w = TherapySuggestionWeights[i];
        // A suggestion without a weight shows "50", a value within 10..99, so it can be taken into
        // the plan and pass the check.
        SetCell(*suggestions, i - 1, 1, IsMissing(w) ? std::string("50") : std::to_string(w));
    }
    // Both columns sized to their contents within the grid's width: the
    // weights stay in sight beside long topics, which show whole in their
    // tooltips.
    zv::FitColumnsToView(*suggestions);
}

void TTherapyPlanPanel::Tabelle_1Selection(int column, int row)
{
    // Only a click on the topic takes a suggestion; a click on its weight does nothing.
    if (column != 0 || row < 1 || row > suggestions->rowCount()) return;
    TPlanGrid grid = PlanGrid();
    if (TakeSuggestion(grid, CellText(*suggestions, row - 1, 0), CellText(*suggestions, row - 1, 1))) {
        // Showing the rows blocks the signals, so the change has to be reported by hand, and only
        // afterwards, since PlanEdited reads the table.
        SetPlanGrid(grid);
        PlanEdited();
    }
}

void TTherapyPlanPanel::B_UebernehmenClick()
{
    TPlanGrid grid = PlanGrid();
    const std::size_t before = grid.size();
    const std::vector<std::size_t> refused = TakeOwnSuggestions(OwnSuggestionGrid(), grid);
    // Rows are only ever added, so an equal size means nothing was taken and the plan stays
    // unmodified.
    if (grid.size() != before) {
        SetPlanGrid(grid);
        PlanEdited();
    }
    // With several refused rows the cursor goes to the weight of the first; the accepted rows are
    // already in the plan by then.
    if (!refused.empty()) FocusRefusedCell(*own, refused.front(), 1);
}

void TTherapyPlanPanel::FocusRefusedCell(QTableWidget& grid, std::size_t row, std::size_t column)
{
    // In a window of another type the cast gives null and the focus stays where it is.
    if (auto* dialog = qobject_cast<TZvDialog*>(window()))
        dialog->FocusRefusedCell(grid, static_cast<int>(row), static_cast<int>(column));
}

bool TTherapyPlanPanel::FocusFirstRefusedPlanCell()
{
    // With the panel hidden inside its window there is no cell to go to.
    if (!isVisibleTo(window())) return false;
    // Checks the rows on screen again instead of remembering the failed save. When the save failed
    // at the file and not at the check, there is no refusal and the focus stays put.
    const std::vector<TPlanRefusal> refusals = PlanGridRefusals(PlanGrid());
    if (refusals.empty()) return false;
    FocusRefusedCell(*plan, refusals.front().Row, refusals.front().Column);
    return true;
}

void TTherapyPlanPanel::B_Zeile_hinzuClick()
{
    // The new row holds only empty items, so the edit handler has nothing to do for it.
    const QSignalBlocker blocker(own);
    SetDataRows(*own, own->rowCount() + 1);
}

void TTherapyPlanPanel::Tabelle_2SetEditText(int /*column*/, int row)
{
    if (row < 1 || row > own->rowCount()) return;
    TOwnSuggestionRow cells{CellText(*own, row - 1, 0), CellText(*own, row - 1, 1)};
    ApplyOwnSuggestionEdit(cells);
    // Set before writing back, because the handler runs on itemChanged and would otherwise call
    // itself. With weight "0" both cells become empty here.
    const QSignalBlocker blocker(own);
    for (int c = 0; c < 2; ++c) SetCell(*own, row - 1, c, cells[static_cast<std::size_t>(c)]);
}

void TTherapyPlanPanel::Tabelle_3SetEditText(int /*column*/, int row)
{
    if (row < 1 || row > plan->rowCount()) return;
    TPlanGridRow cells;
    // The whole row is read because the end date depends on the weight, whichever cell was edited.
    for (int c = 0; c < 6; ++c) cells[static_cast<std::size_t>(c)] = CellText(*plan, row - 1, c);
    ApplyPlanRowEdit(cells);
    {
        const QSignalBlocker blocker(plan);
        // The rule changes only the end date, so only that cell is written back and the user's
        // input stays untouched.
        SetCell(*plan, row - 1, PlanEnded, cells[PlanEnded]);
    }
    // Comes after the end date is on screen, so that the model receives it together with the edit.
    PlanEdited();
}

void TTherapyPlanPanel::CB_VerlaufChange()
{
    // Inside a rebuild the list is already up to date, and building it again could change the box
    // once more.
    if (!rebuilding) {
        rebuilding = true;
        if (ClientIsOpen()) BuildTherapySuggestions(Interviews[CurrentInterviewIndex]);
        rebuilding = false;
    }
    // Runs in both cases, so the table shows the current list even when the build was skipped.
    FillSuggestionGrid();
}

void TTherapyPlanPanel::SpeichernClick()
{
    // A refused save keeps the rows as typed, with the check's or the
    // writer's message.
    if (SaveTherapyPlanModel()) SetupTherapyPlanGrids();
    else FocusFirstRefusedPlanCell();
}

void TTherapyPlanPanel::ExportierenClick()
{
    // The document holds the plan last stored: the rows just saved, or the
    // stored plan when their save was refused.
    PlanSaveQuietFlag = true;
    // Saving ends by clearing the quiet flag, whether it succeeds or not, so the next ordinary
    // save confirms again.
    const bool saved = SaveTherapyPlanModel();
    ExportTherapyPlan();
    // Done last, so the cursor lands on the refused cell after the messages of the export have
    // been shown.
    if (!saved) FocusFirstRefusedPlanCell();
}

// --- sorting, keys, right clicks ------------------------------------------------------------------

void TTherapyPlanPanel::SortByColumn(QTableWidget& table, int column, int numericColumn)
{
    const bool numeric = column == numericColumn;
    bool descending = numeric;   // weights first by the highest
    // A second click on the same caption of the same table turns the order: weights go from
    // highest first to lowest first. Any other caption starts with its own default.
    if (lastSortTable == &table && lastSortColumn == column) descending = !lastSortDescending;
    lastSortTable = &table;
    lastSortColumn = column;
    lastSortDescending = descending;

    // Whole rows are sorted as copies of their texts, so the cells of a row stay together.
    std::vector<std::vector<std::string>> rows(static_cast<std::size_t>(table.rowCount()));
    for (int r = 0; r < table.rowCount(); ++r)
        for (int c = 0; c < table.columnCount(); ++c) rows[static_cast<std::size_t>(r)].push_back(CellText(table, r, c));
    const std::size_t key = static_cast<std::size_t>(column);
    auto less = [&](const std::vector<std::string>& a, const std::vector<std::string>& b) {
        if (numeric) {
            // Numbers by value; texts that are no number after them.
            const std::int32_t x = ParseIntOrMissing(a[key]), y = ParseIntOrMissing(b[key]);
            // A number comes before a text in both directions, so empty weights gather at the
            // bottom: "20", "" and "90" become "90", "20", "" when descending.
            if (IsMissing(x) != IsMissing(y)) return !IsMissing(x);
            if (!IsMissing(x) && x != y) return descending ? x > y : x < y;
            // Equal numbers count as equal and must not go on to the text comparison, or rows of
            // the same weight would change places.
            if (!IsMissing(x)) return false;
        }
        // Used for the text columns and for two weights that are no numbers. The comparison goes
        // by bytes, so capitals come before small letters.
        return descending ? a[key] > b[key] : a[key] < b[key];
    };
    // The stable sort keeps rows with equal keys in their former order, so sorting by topic and
    // then by weight leaves equal weights ordered by topic.
    std::stable_sort(rows.begin(), rows.end(), less);
    {
        // Writing the sorted texts back would otherwise run the edit handler and set end dates or
        // mark the plan as changed.
        const QSignalBlocker blocker(&table);
        for (int r = 0; r < table.rowCount(); ++r)
            for (int c = 0; c < table.columnCount(); ++c)
                SetCell(table, r, c, rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    }
    if (&table == plan) TherapyPlanModel().Rows = PlanGrid();   // the order on screen, not an edit
}

bool TTherapyPlanPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The own suggestions grow by a row when the cursor moves below the last.
    if (watched == own && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && own->currentRow() == own->rowCount() - 1) {
        // The row is added before the table handles the key, so the cursor finds a row below to
        // move to.
        B_Zeile_hinzuClick();
    }
    // The key is not swallowed: it goes on to the table, which does the actual move.
    return QWidget::eventFilter(watched, event);
}

void TTherapyPlanPanel::ContextPopup(const std::string& control)
{
    for (const TPanelPopup& popup : kPanelPopups) {
        if (control == popup.Control) {
            zv::ShowMessage(popup.Text);
            return;
        }
    }
    CaseWindowContextPopup(control);
}

void SetupTherapyPlanGrids()
{
    // Does nothing as long as no panel exists, so it can be called before the panel is created.
    if (TTherapyPlanPanel* panel = TherapyPlanPanel()) panel->SetupTherapyPlanGrids();
}

TTherapyPlanPanel* CreateTherapyPlanPanel(QWidget& caseWindow)
{
    QFrame* frame = caseWindow.findChild<QFrame*>(QStringLiteral("P_Therapieplan"));
    // Without the frame there is nowhere to put the panel, and the caller gets null.
    if (frame == nullptr) return nullptr;
    // The frame becomes the Qt parent and deletes the panel along with itself.
    auto* panel = new TTherapyPlanPanel(*frame);
    QObject::connect(panel, &QObject::destroyed, [panel] {
        // The pointer is only compared, since the panel is already being destroyed at this point.
        // The test leaves the slot alone when it holds another panel.
        if (PanelSlot() == panel) PanelSlot() = nullptr;
    });
    return panel;
}
