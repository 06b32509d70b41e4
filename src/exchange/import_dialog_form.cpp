/*
 * Lays out the DORAK import window and keeps its widgets in step with the plain model from
 * ImportModel(). Clicks arrive in Clicked, which passes them to the method of the button; after a
 * run or a cancel, SyncFromModel copies the model back to the widgets. While a run is going, its
 * callback updates just the bar, the percentage and the info line.
 */
#include "exchange/import_dialog_form.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "exchange/dorak_import.h"
#include "forms/form_model_qt.h"
#include "help/help_form.h"
#include "platform/qt_services_qt.h"

namespace {

constexpr int FormWidth = 430;
constexpr int FormHeight = 236;

template <class W>
W* Control(QWidget& parent, const char* name, int x, int y, int w, int h)
{
    // The parent owns the control. The object name is what findChild and Clicked go by, so
    // renaming one means changing those places too.
    auto* widget = new W(&parent);
    widget->setObjectName(QString::fromUtf8(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

} // namespace

TImport* ImportWindow() { return WindowAs<TImport>(TWindowId::DorakImport); }

TImport::TImport(QWidget* parent) : TZvDialog(parent)
{
    setObjectName(QStringLiteral("Import"));
    setWindowTitle(QStringLiteral("ZELVARION Import aus DORAK"));

    Control<QLabel>(*this, "L_Entscheidung", 16, 12, 300, 17);
    auto* tests = new QGroupBox(this);
    tests->setObjectName(QStringLiteral("P_Test"));
    tests->setGeometry(16, 32, 398, 76);
    // Being children of the group box, the radio buttons are placed relative to it and exclude one
    // another.
    Control<QRadioButton>(*tests, "RB_0", 10, 14, 190, 21);
    Control<QRadioButton>(*tests, "RB_2", 10, 44, 120, 21);
    Control<QRadioButton>(*tests, "RB_3", 140, 44, 120, 21);
    Control<QRadioButton>(*tests, "RB_4", 270, 44, 120, 21);
    Control<QLabel>(*this, "Info_Anzeige", 16, 118, 398, 17);
    progressBar = Control<QProgressBar>(*this, "ProgressBar", 16, 142, 350, 16);
    progressBar->setRange(0, 100);
    progressBar->setTextVisible(false);
    Control<QLabel>(*this, "Prozentwert_Anzeige", 374, 142, 40, 17);
    Control<QPushButton>(*this, "Abbrechen", 16, 190, 90, 25);
    Control<QPushButton>(*this, "Hilfe", 116, 190, 90, 25);
    Control<QPushButton>(*this, "OK", 324, 190, 90, 25);

    TFormModelHandlers handlers;
    handlers.Clicked = [this](const std::string& c) { Clicked(c); };
    ConnectModelWidgets(*this, ImportModel().Controls, handlers);
    // The test, then "Start" before "Abbrechen" and "Hilfe".
    SetTabOrder({"P_Test", "OK", "Abbrechen", "Hilfe"});
    setFixedSize(FormWidth, FormHeight);
    // The labels and buttons were created without captions; this fills them from the model.
    SyncFromModel();
}

TImport::~TImport() = default;

void TImport::SyncFromModel()
{
    SyncWidgetsFromModel(*this, ImportModel().Controls);
    ShowProgress();
}

void TImport::ShowProgress()
{
    // The figure beside the bar is the bar's own: "0%" before a run, the
    // share of the files converted while it runs and after it.
    progressBar->setValue(ImportModel().Progress);
    if (auto* percent = findChild<QLabel*>(QStringLiteral("Prozentwert_Anzeige")))
        percent->setText(QString::number(ImportModel().Progress) + QLatin1Char('%'));
}

void TImport::CancelClick()
{
    ImportCancelled();
    // Comes after ImportCancelled has changed the model, so the form already shows "Start" enabled
    // when it is next looked at.
    SyncFromModel();
    Close();
}

void TImport::HilfeClick() { ShowHelpEntry(ImportHelpTopic, ImportHelpEntry); }

void TImport::ShowProgressNow()
{
    ShowProgress();
    if (auto* info = findChild<QLabel*>(QStringLiteral("Info_Anzeige")))
        info->setText(zv::ToQt(ImportModel().Controls["Info_Anzeige"].Text));
    // Painted at once; no event of the queue runs, so no input gets through.
    if (isVisible()) repaint();
}

void TImport::OKClick()
{
    // The callback captures this form, which therefore has to exist until the run returns. The
    // sync afterwards brings in the captions and enabled states that the callback leaves alone.
    RunDorakImport([this] { ShowProgressNow(); });
    SyncFromModel();
}

void TImport::Clicked(const std::string& control)
{
    if (control == "Abbrechen") CancelClick();
    else if (control == "Hilfe") HilfeClick();
    else if (control == "OK") OKClick();
    else SyncFromModel();
}
