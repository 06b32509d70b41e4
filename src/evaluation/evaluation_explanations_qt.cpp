/*
 * Connects the widgets of the evaluation form to explanation functions that work on the window
 * model. A cell change in the tests grid, or a cell change, click or Enter in the anamnesis and
 * prognosis grids, passes row and column to a selection function, which sets label states in the
 * model; ShowExplanationLabels then copies these onto the form. The latter two grids can also open
 * a text window. Right clicks take a separate path through event filters that are children of the
 * controls they watch. The form and the window model have to outlive the connections, which hold
 * plain pointers to both.
 */
#include "evaluation/evaluation_explanations_qt.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

#include "casedata/model/interview_slots.h"
#include "evaluation/evaluation_explanations.h"
#include "evaluation/evaluation_grids_qt.h"
#include "evaluation/tests_table.h"
#include "help/help_form.h"
#include "platform/qt_services_qt.h"
#include "platform/ui_services.h"

namespace {

// Looked up on every call, so a handler works on the record open at the time of the event and not
// on the one open at connect time.
const Befragung& OpenRecord() { return Interviews[OpenInterviewIndex()]; }

// Copies the three explanation labels of the model onto their widgets.
void ShowExplanationLabels(QWidget& form, const TEvaluationWindow& w)
{
    for (const char* name : {"L_Testhilfe", "L_Anamhilfe", "L_Prognosehilfe"}) {
        auto* label = form.findChild<QLabel*>(QLatin1String(name));
        // A form without this label is tolerated; the other labels are still updated.
        if (label == nullptr) continue;
        const TControlState& state = w.Controls[name];
        label->setText(zv::ToQt(state.Text));
        label->setVisible(state.Visible);
    }
}

// Shows the help of a control on a right click and leaves the event to the
// control (it is not marked as handled).
class TContextHelpFilter final : public QObject {
public:
    TContextHelpFilter(QObject* parent, const TContextHelp& help) : QObject(parent), h(help) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ContextMenu) ShowContextHelp(h);
        return QObject::eventFilter(watched, event);
    }

private:
    static void ShowContextHelp(const TContextHelp& help)
    {
        if (help.Kind == TContextHelpKind::HelpEntry) ShowHelpEntry(EvaluationHelpTopic, help.Entry);
        else zv::ShowMessage(ContextHelpMessage(help));
    }
    // Only a reference is kept, so the entry has to outlive the filter, which lives as long as its
    // control.
    const TContextHelp& h;
};

TEvaluationGridWidget* Grid(QWidget& form, const char* name)
{
    return form.findChild<TEvaluationGridWidget*>(QLatin1String(name));
}

// Runs the grid's explanation of a cell: the labels follow the current cell;
// the text window opens only on a click or Enter on a cell.
class TCellExplanation final : public QObject {
public:
    using TExplain = std::function<std::string(int row, int col)>;
    using TShow = void (*)(const std::string& text);
    TCellExplanation(QTableWidget& grid, TExplain explain, TShow show)
        : QObject(&grid), table(grid), explainCell(std::move(explain)), showText(show)
    {
        connect(&grid, &QTableWidget::currentCellChanged, this,
                [this](int row, int col, int, int) { Explain(row, col, false); });
        connect(&grid, &QTableWidget::cellClicked, this, [this](int row, int col) { Explain(row, col, true); });
        // Installed on the table itself, because key presses go to the widget with the focus;
        // mouse clicks arrive through cellClicked instead.
        grid.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &table && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                Explain(table.currentRow(), table.currentColumn(), true);
                // Consumes the key, so the table does not act on Enter a second time.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Explain(int row, int col, bool open)
    {
        // Qt reports -1 for row and column when no cell is current, for example after the table
        // was emptied.
        if (row < 0 || col < 0) return;
        // Runs even when nothing is to be opened, because the callback also updates the labels.
        const std::string text = explainCell(row, col);
        if (open && !text.empty()) showText(text);
    }
    QTableWidget& table;
    TExplain explainCell;
    TShow showText;
};

} // namespace

void ConnectEvaluationExplanations(QWidget& form, TEvaluationWindow& window, std::function<void()> refillTests)
{
    QWidget* f = &form;
    TEvaluationWindow* w = &window;

    if (auto* grid = Grid(form, "Tabelle_Tests")) {
        QObject::connect(grid, &QTableWidget::currentCellChanged, grid,
                         [f, w, refill = std::move(refillTests)](int row, int col, int, int) {
                             if (row < 0 || col < 0) return;
                             const Befragung& record = OpenRecord();
                             std::function<void()> fill = refill;
                             if (!fill) {
                                 // Used when the caller gave no refill function: fill the model
                                 // first, then bring the widgets in line with it.
                                 fill = [f, w, &record] {
                                     FillTestsTable(*w, record);
                                     SyncEvaluationGrids(*f, *w);
                                 };
                             }
                             // The selection functions take the column before the row, the reverse
                             // of Qt's signal.
                             Tabelle_TestsSelection(*w, record, col, row, fill);
                             // Has to follow the selection, which may refill the grid and sets the
                             // label states copied here.
                             ShowExplanationLabels(*f, *w);
                         });
    }
    if (auto* grid = Grid(form, "Tabelle_Anam")) {
        // No pointer is kept: the constructor makes the grid the parent, and the grid deletes the
        // object.
        new TCellExplanation(
            *grid,
            [f, w](int row, int col) {
                const std::string text = Tabelle_AnamSelection(*w, OpenRecord(), col, row);
                ShowExplanationLabels(*f, *w);
                return text;
            },
            &ShowTextWithDeficitResourceMarks);
    }
    if (auto* grid = Grid(form, "Tabelle_Prognose")) {
        new TCellExplanation(
            *grid,
            [f, w](int row, int col) {
                const std::string text = Tabelle_PrognoseSelection(*w, OpenRecord(), col, row);
                ShowExplanationLabels(*f, *w);
                return text;
            },
            &ShowTextWithNoMarks);
    }

    for (const TContextHelp& help : EvaluationContextHelp()) {
        QWidget* control = form.findChild<QWidget*>(QLatin1String(help.Control));
        if (control == nullptr) continue;
        control->installEventFilter(new TContextHelpFilter(control, help));
    }
}
