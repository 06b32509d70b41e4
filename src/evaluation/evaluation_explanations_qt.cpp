#include "evaluation/evaluation_explanations_qt.h"

#include <QEvent>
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

const Befragung& OpenRecord() { return Interviews[OpenInterviewIndex()]; }

// Copies the three explanation labels of the model onto their widgets.
void ShowExplanationLabels(QWidget& form, const TEvaluationWindow& w)
{
    for (const char* name : {"L_Testhilfe", "L_Anamhilfe", "L_Prognosehilfe"}) {
        auto* label = form.findChild<QLabel*>(QLatin1String(name));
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
    const TContextHelp& h;
};

TEvaluationGridWidget* Grid(QWidget& form, const char* name)
{
    return form.findChild<TEvaluationGridWidget*>(QLatin1String(name));
}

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
                                 fill = [f, w, &record] {
                                     FillTestsTable(*w, record);
                                     SyncEvaluationGrids(*f, *w);
                                 };
                             }
                             Tabelle_TestsSelection(*w, record, col, row, fill);
                             ShowExplanationLabels(*f, *w);
                         });
    }
    if (auto* grid = Grid(form, "Tabelle_Anam")) {
        QObject::connect(grid, &QTableWidget::currentCellChanged, grid, [f, w](int row, int col, int, int) {
            if (row < 0 || col < 0) return;
            const std::string text = Tabelle_AnamSelection(*w, OpenRecord(), col, row);
            ShowExplanationLabels(*f, *w);
            if (!text.empty()) ShowTextWithDeficitResourceMarks(text);
        });
    }
    if (auto* grid = Grid(form, "Tabelle_Prognose")) {
        QObject::connect(grid, &QTableWidget::currentCellChanged, grid, [f, w](int row, int col, int, int) {
            if (row < 0 || col < 0) return;
            const std::string text = Tabelle_PrognoseSelection(*w, OpenRecord(), col, row);
            ShowExplanationLabels(*f, *w);
            if (!text.empty()) ShowTextWithNoMarks(text);
        });
    }

    for (const TContextHelp& help : EvaluationContextHelp()) {
        QWidget* control = form.findChild<QWidget*>(QLatin1String(help.Control));
        if (control == nullptr) continue;
        control->installEventFilter(new TContextHelpFilter(control, help));
    }
}
