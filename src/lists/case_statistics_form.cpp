/*
 * Builds the case statistics window from a table of controls and keeps its widgets in step with a
 * separate model. Clicks go by control name to the functions in fallstat, which work on the model;
 * afterwards SyncFromModel copies the model back into the widgets. The form itself holds no
 * results. Names must agree between the table, the model and the lookups here, because widgets are
 * found by object name.
 */
#include "lists/case_statistics_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

#include "forms/colours_qt.h"
#include "forms/form_model_qt.h"
#include "help/help_form.h"
#include "lists/busy_cursor_qt.h"
#include "lists/grid_table_qt.h"
#include "lists/case_statistics_window.h"
#include "platform/qt_services_qt.h"

namespace {

constexpr int Maroon = 128;   // blue-green-red

QString Q(const std::string& text) { return zv::ToQt(text); }

} // namespace

TFallstat* FallstatWindow() { return WindowAs<TFallstat>(TWindowId::CaseStatistics); }

TFallstat::TFallstat(QWidget* parent) : TZvDialog(parent)
{
    setObjectName(QStringLiteral("Fallstat"));
    setWindowTitle(QString::fromUtf8(CaseStatisticsCaption));

    grid = new QTableWidget(this);
    grid->setObjectName(QStringLiteral("StringGrid_Fallstat"));
    grid->setGeometry(CaseStatisticsGridLeft, CaseStatisticsGridTop, CaseStatisticsGridWidth, CaseStatisticsGridHeight);
    grid->setColumnCount(4);
    grid->horizontalHeader()->setDefaultSectionSize(CaseStatisticsColumnWidth);
    grid->verticalHeader()->hide();
    // The cells only show results; input goes through the other controls.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont titleFont = grid->horizontalHeader()->font();
    titleFont.setBold(true);
    grid->horizontalHeader()->setFont(titleFont);
    QPalette titlePalette = grid->horizontalHeader()->palette();
    titlePalette.setColor(QPalette::ButtonText, zv::ColorFromBgr(Maroon));
    titlePalette.setColor(QPalette::WindowText, zv::ColorFromBgr(Maroon));
    grid->horizontalHeader()->setPalette(titlePalette);

    viewer = new QPlainTextEdit(this);
    viewer->setObjectName(QStringLiteral("FS_Anzeige"));
    // Lies on the same rectangle as the grid and starts hidden; the model's ViewerVisible decides
    // later whether it covers the grid.
    viewer->setGeometry(grid->geometry());
    viewer->setReadOnly(true);
    viewer->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewer->hide();

    for (const TCaseStatisticsControl& c : CaseStatisticsControls()) {
        const QString name = QString::fromLatin1(c.Name);
        QWidget* parentWidget = this;
        // The parent is looked up among the widgets made so far, so a container must stand before
        // its children in the table.
        if (c.Parent != nullptr) parentWidget = findChild<QWidget*>(QString::fromLatin1(c.Parent));
        QWidget* widget = nullptr;
        // The two name tests come before the kind tests, so these controls get their special
        // widgets whatever kind the table gives them.
        if (name == QLatin1String("FS_Progress")) {
            progress = new QProgressBar(parentWidget);
            progress->setTextVisible(false);
            widget = progress;
        } else if (name == QLatin1String("Datenbasis")) {
            widget = new QGroupBox(Q(c.Caption), parentWidget);
        } else if (c.Kind == TControlKind::Panel) {
            auto* frame = new QFrame(parentWidget);
            frame->setFrameShape(QFrame::StyledPanel);
            widget = frame;
        } else if (c.Kind == TControlKind::CheckBox) {
            widget = new QCheckBox(Q(c.Caption), parentWidget);
        } else if (c.Kind == TControlKind::Edit) {
            auto* edit = new QLineEdit(parentWidget);
            zv::SetTextColorBgr(*edit, Maroon);
            widget = edit;
        } else if (c.Kind == TControlKind::Button) {
            widget = new QPushButton(Q(c.Caption), parentWidget);
        } else {
            widget = new QLabel(Q(c.Caption), parentWidget);
        }
        // The name has to be set inside the loop, since later entries and the lookups in
        // SyncFromModel search for it.
        widget->setObjectName(name);
        // The position is relative to the parent widget, so children of a panel or group count
        // from its corner.
        widget->setGeometry(c.Left, c.Top, c.Width, c.Height);
    }

    TFormModelHandlers handlers;
    handlers.Clicked = [this](const std::string& c) { Clicked(c); };
    handlers.ContextHelp = [](const std::string& c) { fallstat::ContextPopup(c); };
    // Comes after the loop, when the widgets to be connected exist.
    ConnectModelWidgets(*this, FallstatModel().Controls, handlers);
    SetEnterButton(nullptr);
    // The data basis comes first, then the grid beside it, then the column
    // of buttons.
    SetTabOrder({"Datenbasis", "StringGrid_Fallstat", "OK", "Fehler_Anzeigen", "KL_Anzeigen", "TL_Anzeigen",
                 "FS_Anzeige", "B_Hilfe", "Beenden"});

    resize(CaseStatisticsClientWidth, CaseStatisticsClientHeight);
    // Must stay last: it uses the grid, the viewer, the progress bar and the two labels.
    SyncFromModel();
}

TFallstat::~TFallstat() = default;

void TFallstat::SyncFromModel()
{
    const TCaseStatisticsWindow& m = FallstatModel();
    SyncWidgetsFromModel(*this, m.Controls);
    SyncGrid();
    const QString text = Q(m.Viewer);
    // Setting the text again would reset the cursor and scroll position, so unchanged text is left
    // alone.
    if (viewer->toPlainText() != text) viewer->setPlainText(text);
    viewer->setVisible(m.ViewerVisible);
    // The range goes first, because Qt ignores a value outside the current range. A maximum of 0
    // makes Qt show its busy bar.
    progress->setRange(0, m.ProgressMax);
    // Limits the value to the maximum: a progress of 12 with a maximum of 10 shows as 10.
    progress->setValue(std::min(m.Progress, m.ProgressMax));
    busy.Set(m.BusyCursor);
    // Repaints at once, so that progress shows during work that does not return to the event loop.
    // The call from the constructor skips this, as the window is not visible yet.
    if (isVisible()) {
        progress->repaint();
        findChild<QWidget*>(QStringLiteral("Label_Fehldat"))->repaint();
        findChild<QWidget*>(QStringLiteral("Label_Fehlchk"))->repaint();
    }
}

void TFallstat::SyncGrid() { SyncTableFromGrid(*grid, FallstatModel().Grid, sizedRequests); }

// Also serves the "Beenden" button, so both ways of leaving run the same code.
void TFallstat::CancelClick() { fallstat::BeendenClick(); }

void TFallstat::Clicked(const std::string& control)
{
    if (control == "OK") fallstat::OKClick();
    else if (control == "Fehler_Anzeigen") fallstat::Fehler_AnzeigenClick();
    else if (control == "KL_Anzeigen") fallstat::KL_AnzeigenClick();
    else if (control == "TL_Anzeigen") fallstat::TL_AnzeigenClick();
    else if (control == "B_Hilfe") ShowHelpTopic(CaseStatisticsHelpTopic);
    else if (control == "Beenden") {
        CancelClick();
        // Leaves without the sync that follows the other clicks.
        return;
    }
    // Shows whatever the handler changed in the model; a name not listed above leads to this
    // refresh alone.
    SyncFromModel();
}
