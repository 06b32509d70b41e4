/*
 * Builds the batch-tool window's widgets from the control table in batch_tools and keeps them
 * equal to the shared model. A button press reaches Clicked, which runs the matching batchtool
 * handler; the handler works on the model, and SyncFromModel carries the result back to captions,
 * visibility, size and progress. Widgets are looked up by object name, so these names must match
 * the table's.
 */
#include "lists/batch_tool_form.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QWindow>
#include <algorithm>

#include "forms/colours_qt.h"
#include "forms/form_model_qt.h"
#include "help/help_form.h"
#include "lists/batch_tools.h"
#include "platform/qt_services_qt.h"

namespace {

constexpr int Maroon = 128;   // blue-green-red
constexpr int ColumnGap = 8;  // between a row's caption and its result
constexpr int Margin = 32;    // right of the rightmost control, as at the left
constexpr int MaxExposeWait = 500;   // ms until a shown window is on the screen

QString Q(const std::string& text) { return zv::ToQt(text); }

} // namespace

TVollstaendigkeitpruefen* VollstaendigkeitpruefenWindow()
{
    return WindowAs<TVollstaendigkeitpruefen>(TWindowId::BatchTool);
}

TVollstaendigkeitpruefen::TVollstaendigkeitpruefen(QWidget* parent) : TZvDialog(parent)
{
    setObjectName(QStringLiteral("Vollstaendigkeitpruefen"));
    QFont font(QString::fromLatin1(BatchToolFont));
    font.setPixelSize(15);
    setFont(font);

    // The two names are tested before the kind: the table lists Ergebnisse as an Edit, so by kind
    // alone it would become a one-line field and `results` would stay null for SyncFromModel.
    for (const TBatchToolControl& c : BatchToolControls()) {
        const QString name = QString::fromLatin1(c.Name);
        QWidget* widget = nullptr;
        if (name == QLatin1String("ProgressBar")) {
            progress = new QProgressBar(this);
            progress->setRange(0, 100);
            progress->setTextVisible(false);
            progress->setCursor(Qt::WaitCursor);
            widget = progress;
        } else if (name == QLatin1String("Ergebnisse")) {
            results = new QPlainTextEdit(this);
            QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
            fixed.setFamilies({QStringLiteral("Consolas"), fixed.family()});
            fixed.setPixelSize(12);
            results->setFont(fixed);
            results->setLineWrapMode(QPlainTextEdit::NoWrap);
            widget = results;
        } else if (c.Kind == TControlKind::Edit) {
            widget = new QLineEdit(this);
        } else if (c.Kind == TControlKind::Button) {
            auto* button = new QPushButton(Q(c.Caption), this);
            widget = button;
        } else {
            auto* label = new QLabel(Q(c.Caption), this);
            if (name == QLatin1String("Info_Anzeige")) zv::SetTextColorBgr(*label, Maroon);
            widget = label;
        }
        widget->setObjectName(name);
        // A table width of 0 means as wide as the text, as for the row labels and B_Hilfe.
        const int width = c.Width > 0 ? c.Width : widget->sizeHint().width();
        widget->setGeometry(c.Left, c.Top, width, c.Height);
    }

    TFormModelHandlers handlers;
    handlers.Clicked = [this](const std::string& c) { Clicked(c); };
    ConnectModelWidgets(*this, VollstaendigkeitpruefenModel().Controls, handlers);
    SetEnterButton(nullptr);

    SyncFromModel();
}

// The override cursor belongs to the whole application, so a window destroyed while busy would
// leave the wait cursor behind.
TVollstaendigkeitpruefen::~TVollstaendigkeitpruefen() { SetBusy(false); }

void TVollstaendigkeitpruefen::SyncFromModel()
{
    const TBatchToolModel& m = VollstaendigkeitpruefenModel();
    SyncWidgetsFromModel(*this, m.Controls);
    // Labels sized to their text follow a new caption; the results stand
    // right of the widest row caption shown.
    int resultsLeft = 0;
    for (const TBatchToolControl& c : BatchToolControls()) {
        QWidget* widget = findChild<QWidget*>(QString::fromLatin1(c.Name));
        if (c.Width == 0) widget->resize(widget->sizeHint().width(), c.Height);
        const std::string name = c.Name;
        // isHidden tells the widget's own setting, while isVisible would be false for each child
        // until the window is shown. A caption at 44 that is 320 wide ends at 363, so the results
        // move to 363 + 1 + 8 = 372; captions up to 288 wide leave them at 340.
        if (name.rfind("L_Info_", 0) == 0 && !widget->isHidden())
            resultsLeft = std::max(resultsLeft, widget->geometry().right() + 1 + ColumnGap);
        if (name.rfind("L_Erg_", 0) == 0) widget->move(std::max(c.Left, resultsLeft), c.Top);
    }
    setWindowTitle(Q(m.Caption));
    // As wide as the mode's width, or as its shown controls need.
    int width = m.Width;
    // Runs after the rows have moved, since a shifted result can be the rightmost control.
    // Ergebnisse ends at 703 and asks for 736, so a mode width of 740 stands.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden()) width = std::max(width, child->geometry().right() + 1 + Margin);
    if (this->width() != width || height() != m.Height) setFixedSize(width, m.Height);
    const QString text = Q(m.Results);
    // Setting the same text again would throw away the reader's scroll position and selection at
    // each sync.
    if (results->toPlainText() != text) results->setPlainText(text);
    progress->setValue(m.Progress);
    SetBusy(m.BusyCursor);
    if (isVisible()) {
        progress->repaint();
        findChild<QWidget*>(QStringLiteral("Info_Anzeige"))->repaint();
        findChild<QWidget*>(QStringLiteral("Fortschritt_Anzeige"))->repaint();
    }
}

void TVollstaendigkeitpruefen::Show()
{
    TZvDialog::Show();
    // A tool may start its run as soon as the window is shown without
    // waiting (the conversions), and a run lets no events through: the
    // window is put on the screen and painted whole before.
    QElapsedTimer waited;
    waited.start();
    // User input stays queued, so no click can start a run before the caller goes on; the time
    // limit ends the wait where the platform never reports the window as exposed.
    while (windowHandle() != nullptr && !windowHandle()->isExposed() && waited.elapsed() < MaxExposeWait)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}

void TVollstaendigkeitpruefen::SetBusy(bool on)
{
    // Override cursors form a stack. A run can sync many times with BusyCursor set, so only a
    // change may push or pop, or the single restore would leave wait cursors behind.
    if (on == busy) return;
    busy = on;
    if (on) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

void TVollstaendigkeitpruefen::CancelClick() { Clicked("Abbrechen"); }

void TVollstaendigkeitpruefen::Clicked(const std::string& control)
{
    // This handler closes the window, so no sync follows.
    if (control == "Abbrechen") {
        batchtool::AbbrechenClick();
        return;
    }
    if (control == "B_Hilfe") {
        if (const auto entry = BatchToolHelpEntry()) ShowHelpEntry(entry->first, entry->second);
        return;
    }
    using THandler = void (*)();
    static const std::pair<const char*, THandler> starts[] = {
        {"Start_vollstaendig", &batchtool::Start_vollstaendigClick},   {"Start_Fallzuordnung", &batchtool::Start_FallzuordnungClick},
        {"Start_Katamliste", &batchtool::Start_KatamlisteClick},       {"Start_Umbenennen", &batchtool::Start_UmbenennenClick},
        {"Start_Anonymisieren", &batchtool::Start_AnonymisierenClick},
    };
    for (const auto& [name, handler] : starts) {
        if (control != name) continue;
        handler();
        SyncFromModel();
        // An input the run refused takes the keys for its correction.
        std::string& refused = VollstaendigkeitpruefenModel().RefusedInput;
        auto* field = refused.empty() ? nullptr : findChild<QLineEdit*>(Q(refused));
        if (field != nullptr && isVisible()) FocusRefusedField(*field);
        refused.clear();
        return;
    }
}
