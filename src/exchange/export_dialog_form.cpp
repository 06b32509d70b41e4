/*
 * Builds the widgets of the export dialog at their design positions and keeps them in step with
 * DatenexportModel(). A click arrives in Clicked, which closes the form, shows help, runs the
 * export or applies the layout rule to the model; SyncFromModel then carries the model back into
 * the widgets. Each sync also runs ArrangeColumns, which fits the boxes and the window to the
 * captions. While an export runs, RunExport calls back into ShowProgressNow, which updates just
 * the bar and Info.
 */
#include "exchange/export_dialog_form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "exchange/export_dialog.h"
#include "exchange/export_run.h"
#include "forms/caption_fit_qt.h"
#include "forms/form_model_qt.h"
#include "help/help_form.h"
#include "platform/qt_services_qt.h"

namespace {

// Also the margin kept right of the boxes: 24 + 568 + 24 = 616, which fits in the design width of
// 618.
constexpr int BoxLeft = 24;
constexpr int BoxWidth = 568;
constexpr int DataBoxWidth = 336;
// Equals BoxLeft + DataBoxWidth + BoxGap (24 + 336 + 12), so the boxes stand here until the data
// box has to grow.
constexpr int BesideDataLeft = 372;   // the format and range boxes
constexpr int BoxGap = 12;            // between the data box and the boxes beside it
constexpr int BoxPadding = 10;        // right of a box's last column

// The check boxes of the data box's three columns, top to bottom.
constexpr const char* TestBoxes[] = {"CB_RDQ_Tests", "CB_SBW", "CB_DIM", "CB_SSW"};
// The tallest column: its fifth box ends at 40 + 22 * 4 + 21 = 149, just inside the data box's
// height of 150.
constexpr const char* AnamnesisBoxes[] = {"CB_RDQ_Anam_SB", "CB_RDQ_Anam_FB", "CB_Item", "CB_Item_RD", "CB_SYN"};
constexpr const char* PrognosisBoxes[] = {"CB_Risiko_SB", "CB_Risiko_FB", "CB_Risikoitems_SB", "CB_Risikoitems_FB"};

QString Q(const std::string& text) { return zv::ToQt(text); }

// The title is taken from the model while the box is built; the object name is the key under which
// Find gets the box back later.
QGroupBox* Group(QWidget& parent, const char* name, int x, int y, int w, int h)
{
    auto* box = new QGroupBox(Q(DatenexportModel().Controls[name].Text), &parent);
    box->setObjectName(QString::fromUtf8(name));
    box->setGeometry(x, y, w, h);
    return box;
}

template <class W>
W* Control(QWidget& parent, const std::string& name, int x, int y, int w, int h)
{
    // The Qt parent owns the widget and deletes it, so the plain pointer returned here needs no
    // cleanup.
    auto* widget = new W(&parent);
    widget->setObjectName(Q(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

} // namespace

TDatenexport* DatenexportWindow() { return WindowAs<TDatenexport>(TWindowId::DataExport); }

// The widgets have to exist before the last two calls: ConnectModelWidgets works on the finished
// form, and SyncFromModel uses progressBar without a null check.
TDatenexport::TDatenexport(QWidget* parent) : TZvDialog(parent)
{
    setObjectName(QStringLiteral("Datenexport"));
    setWindowTitle(QStringLiteral("ZELVARION Datenexport"));

    // Upper area: the data boxes in three columns, the format, the range,
    // the buttons and the progress.
    QGroupBox* dataBox = Group(*this, "P_Exportdaten", BoxLeft, 8, DataBoxWidth, 150);
    Control<QLabel>(*dataBox, "L_Tests", 10, 20, 90, 17);
    for (int k = 0; k < 4; ++k) Control<QCheckBox>(*dataBox, TestBoxes[k], 10, 40 + 22 * k, 100, 21);
    Control<QLabel>(*dataBox, "L_Anam", 112, 20, 100, 17);
    for (int k = 0; k < 5; ++k) Control<QCheckBox>(*dataBox, AnamnesisBoxes[k], 112, 40 + 22 * k, 104, 21);
    Control<QLabel>(*dataBox, "L_Prognose", 218, 20, 110, 17);
    for (int k = 0; k < 4; ++k) Control<QCheckBox>(*dataBox, PrognosisBoxes[k], 218, 40 + 22 * k, 114, 21);

    QGroupBox* formatBox = Group(*this, "P_Exportformat", 372, 8, 220, 92);
    const char* formats[] = {"RB_Dorak", "RB_Zeilen", "RB_Spalten"};
    for (int k = 0; k < 3; ++k) Control<QRadioButton>(*formatBox, formats[k], 10, 20 + 22 * k, 200, 21);

    QGroupBox* range = Group(*this, "P_Befrnum", 372, 104, 220, 54);
    Control<QLabel>(*range, "L_Befr_min", 10, 24, 28, 17);
    Control<QLineEdit>(*range, "Befr_min_str", 40, 20, 50, 23);
    Control<QLabel>(*range, "L_Befr_max", 112, 24, 28, 17);
    Control<QLineEdit>(*range, "Befr_max_str", 142, 20, 50, 23);

    Control<QPushButton>(*this, "Abbrechen", BoxLeft, 166, 90, 25);
    Control<QPushButton>(*this, "Hilfe", BoxLeft + 100, 166, 90, 25);
    Control<QPushButton>(*this, "OK", 502, 166, 90, 25);
    progressBar = Control<QProgressBar>(*this, "ProgressBar", BoxLeft, 198, 460, 16);
    progressBar->setRange(0, 100);
    progressBar->setTextVisible(false);
    Control<QLabel>(*this, "Info", 494, 198, 100, 17);

    // The detail boxes below.
    QGroupBox* reference = Group(*this, ReferenceTestBoxName, BoxLeft, 244, BoxWidth, 80);
    // Seven to a row, counted from 1: k = 8 gives column 0 of row 1, at x = 10 and y = 46. The
    // topic boxes below use the same grid with four rows.
    for (int k = 1; k <= ExportReferenceTestCount; ++k)
        Control<QRadioButton>(*reference, ReferenceTestButton(k), 10 + 79 * ((k - 1) % 7), 20 + 26 * ((k - 1) / 7), 78,
                              21);
    QGroupBox* topics = Group(*this, ExportTopicsBoxName, BoxLeft, 332, BoxWidth, 128);
    for (int k = 1; k <= ExportTopicBoxCount; ++k)
        Control<QCheckBox>(*topics, TopicBox(k), 10 + 79 * ((k - 1) % 7), 20 + 26 * ((k - 1) / 7), 78, 21);

    // Tab goes down each column of the data, then through the format, the
    // range and the two detail boxes; the buttons last.
    std::vector<std::string> order(std::begin(TestBoxes), std::end(TestBoxes));
    order.insert(order.end(), std::begin(AnamnesisBoxes), std::end(AnamnesisBoxes));
    order.insert(order.end(), std::begin(PrognosisBoxes), std::end(PrognosisBoxes));
    order.insert(order.end(), {"P_Exportformat", "P_Befrnum", ReferenceTestBoxName, ExportTopicsBoxName, "Abbrechen",
                               "Hilfe", "OK"});
    SetTabOrder(order);

    TFormModelHandlers handlers;
    handlers.Clicked = [this](const std::string& c) { Clicked(c); };
    ConnectModelWidgets(*this, DatenexportModel().Controls, handlers);
    SyncFromModel();
}

TDatenexport::~TDatenexport() = default;

// The one way from the model to the screen. The top of the topic box is moved separately because
// it depends on whether the reference tests stand above it.
void TDatenexport::SyncFromModel()
{
    const TExportDialogModel& model = DatenexportModel();
    // Captions go in first, since ArrangeColumns at the end lays out the columns for the texts the
    // widgets then hold.
    SyncWidgetsFromModel(*this, model.Controls);
    if (auto* topics = findChild<QWidget*>(QString::fromLatin1(ExportTopicsBoxName)))
        topics->move(topics->x(), model.Controls[ExportTopicsBoxName].Top);
    progressBar->setValue(model.Progress);
    // Remembered on each sync, so that the next click can tell whether RB_Dorak has changed since.
    dorakChosen = model.Controls["RB_Dorak"].Checked;
    setFixedSize(ArrangeColumns(), model.Height);
}

// Gives nullptr for an unknown name. ArrangeColumns dereferences the result unchecked, so the
// names there must match those given in the constructor.
QWidget* TDatenexport::Find(const std::string& name) const { return findChild<QWidget*>(Q(name)); }

// The boxes' columns move aside for longer captions; a box grows with its
// columns, the boxes beside the data move right, and the dialog is as wide
// as its boxes need.
int TDatenexport::ArrangeColumns()
{
    // The minimum is the design width and not the present one, so a box can shrink back when its
    // captions get shorter.
    const auto grow = [](QWidget& box, int designWidth, int right) {
        box.resize(std::max(designWidth, right + BoxPadding), box.height());
    };
    // The heading leads its column, so that it moves aside together with its check boxes.
    const auto dataColumn = [this](const char* heading, const auto& boxes) {
        std::vector<QWidget*> column{Find(heading)};
        for (const char* box : boxes) column.push_back(Find(box));
        return column;
    };

    QWidget& dataBox = *Find("P_Exportdaten");
    grow(dataBox, DataBoxWidth,
         zv::SpreadColumns({dataColumn("L_Tests", TestBoxes), dataColumn("L_Anam", AnamnesisBoxes),
                            dataColumn("L_Prognose", PrognosisBoxes)}));
    // Qt's right() is x + width - 1, hence the + 1. At design width this gives 359 + 1 + 12 = 372;
    // a data box grown to 360 moves the neighbours to 396.
    const int besideLeft = std::max(BesideDataLeft, dataBox.geometry().right() + 1 + BoxGap);
    for (const char* name : {"P_Exportformat", "P_Befrnum"}) Find(name)->move(besideLeft, Find(name)->y());
    QWidget& format = *Find("P_Exportformat");
    QWidget& ok = *Find("OK");
    // Keeps "OK" flush with the right edge of the format box: 592 - 90 = 502 in the design, as in
    // the constructor.
    ok.move(format.geometry().right() + 1 - ok.width(), ok.y());

    // Sorts the numbered controls into the seven columns of the grid; topic boxes 1, 8, 15 and 22
    // share the first.
    const auto gridColumns = [this](int count, std::string (*name)(int)) {
        std::vector<std::vector<QWidget*>> columns(7);
        for (int k = 1; k <= count; ++k) columns[static_cast<std::size_t>((k - 1) % 7)].push_back(Find(name(k)));
        return columns;
    };
    grow(*Find(ReferenceTestBoxName), BoxWidth,
         zv::SpreadColumns(gridColumns(ExportReferenceTestCount, &ReferenceTestButton)));
    grow(*Find(ExportTopicsBoxName), BoxWidth, zv::SpreadColumns(gridColumns(ExportTopicBoxCount, &TopicBox)));

    int width = ExportDialogWidth;
    // P_Befrnum can be left out: it has the left edge and the width of P_Exportformat.
    for (const char* name : {"P_Exportformat", ReferenceTestBoxName, ExportTopicsBoxName})
        width = std::max(width, Find(name)->geometry().right() + 1 + BoxLeft);
    return width;
}

void TDatenexport::CancelClick() { Close(); }

void TDatenexport::HilfeClick() { ShowHelpEntry(ExportHelpTopic, ExportHelpEntry); }

// Called from inside RunExport for each step of the progress, so it leaves out the full sync and
// its new layout.
void TDatenexport::ShowProgressNow()
{
    const TExportDialogModel& model = DatenexportModel();
    progressBar->setValue(model.Progress);
    if (auto* info = findChild<QLabel*>(QStringLiteral("Info"))) info->setText(Q(model.Controls["Info"].Text));
    // Painted at once; no event of the queue runs, so no input gets through.
    if (isVisible()) repaint();
}

void TDatenexport::OKClick()
{
    // The sync afterwards is needed even when a check failed, because the run has by then written
    // the normalised range back into the model's number edits.
    RunExport([this] { ShowProgressNow(); });
    SyncFromModel();
}

void TDatenexport::Clicked(const std::string& control)
{
    if (control == "Abbrechen") {
        CancelClick();
        return;
    }
    if (control == "Hilfe") {
        HilfeClick();
        return;
    }
    if (control == "OK") {
        OKClick();
        return;
    }
    // Compares the model with the last sync. Going from RB_Zeilen to RB_Spalten leaves RB_Dorak
    // unticked, so detail boxes hidden by a new opening stay hidden.
    const bool dorakChanged = DatenexportModel().Controls["RB_Dorak"].Checked != dorakChosen;
    if (control == "CB_Item" || control == "CB_Item_RD" || dorakChanged) ApplyExportLayout();
    SyncFromModel();
}
