/*
 * Builds the group-statistics window from a table of rectangles and keeps its widgets in step with
 * the model. The constructor makes one widget per table entry and names it after that entry, and
 * the later lookups depend on these names. Clicks and the named handlers meet in Clicked, which
 * lets the rules act first and then copies the model back to the widgets. Each such copy also lays
 * out the criteria row and the window size again, since captions and height differ between modes.
 */
#include "research/groupstat_form.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "forms/caption_fit_qt.h"
#include "forms/colours_qt.h"
#include "forms/form_model_qt.h"
#include "platform/qt_services_qt.h"
#include "research/groupstat_window.h"

namespace {

constexpr int ClientWidth = 701;
constexpr int RightMargin = 18;   // right of the criteria row
// The low byte is red in this order, so 128 means red 128 with green and blue 0.
constexpr std::int32_t Maroon = 128;   // blue-green-red

// Name is at once the key into the model, the object name of the widget and, for the bars and the
// memo, the choice of widget. Rectangles may overlap: the four Start buttons share 256, 168, and
// pm_list reaches to 212 while ZV_Code begins at 187 in the same row, so the visibility in the
// model decides which one is seen.
struct TPlace {
    const char* Name;
    int Left, Top, Width, Height;
};

// The designed positions and sizes.
constexpr TPlace Places[] = {
    {"Fortschritt_MEA", 30, 24, 72, 20},   {"ProgressBar_MEA", 191, 24, 169, 20},
    {"Fortschritt_DEV", 30, 56, 146, 20},  {"ProgressBar_DEV", 191, 56, 169, 20},
    {"Info", 30, 88, 24, 20},              {"Pairedmatch", 32, 112, 108, 21},
    {"Kurzform", 187, 112, 144, 21},       {"pm_list", 32, 136, 180, 21},
    {"ZV_Code", 187, 136, 173, 21},        {"Abbrechen", 30, 168, 92, 26},
    {"Hilfe", 144, 168, 92, 26},           {"Start", 256, 168, 104, 26},
    {"Start_Summen", 256, 168, 104, 26},   {"Start_Effekte", 256, 168, 104, 26},
    {"Start_Korrelationen", 256, 168, 104, 26},
    {"Ergebnisse", 376, 24, 307, 170},     {"L_BK", 30, 210, 97, 20},
    {"L_BZ", 420, 210, 134, 20},           {"Krit_1", 31, 237, 70, 21},
    {"Krit_2", 31, 262, 70, 21},           {"Krit_3", 160, 237, 117, 21},
    {"Krit_4", 160, 262, 117, 21},         {"Krit_5", 290, 237, 88, 21},
    {"Krit_6", 290, 262, 88, 21},          {"Krit_7", 421, 237, 58, 21},
    {"Krit_8", 421, 262, 47, 21},          {"Krit_9", 550, 237, 81, 21},
    {"Krit_10", 550, 262, 39, 21},
};

// An unknown name yields the first entry, so callers must pass a name from the table.
const TPlace& PlaceOf(const std::string& name)
{
    for (const TPlace& place : Places)
        if (name == place.Name) return place;
    return Places[0];
}

// Pixels instead of points keep the text in proportion to the fixed rectangles, whatever the
// screen's dots per inch.
QFont PixelFont(int pixels)
{
    QFont font(QStringLiteral("Zapf Humanist 601"));
    font.setPixelSize(pixels);
    return font;
}

QProgressBar* NewBar(QWidget& parent)
{
    auto* bar = new QProgressBar(&parent);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setCursor(Qt::WaitCursor);
    return bar;
}

} // namespace

TGroupstat* GroupstatWindow() { return WindowAs<TGroupstat>(TWindowId::Groupstat); }

TGroupstat::TGroupstat(QWidget* parent) : TZvDialog(parent)
{
    setObjectName(QStringLiteral("Groupstat"));
    setWindowTitle(QStringLiteral("ZELVARION Gruppenstatistik"));
    // Child widgets without a font of their own inherit these 13 pixels, among them the check
    // boxes, Abbrechen and Hilfe.
    setFont(PixelFont(13));
    const TFormModel& m = GroupstatModel();
    // Each widget is created as a child of the window, so Qt deletes it with the window and the
    // member pointers own nothing.
    for (const TPlace& place : Places) {
        const std::string name = place.Name;
        QWidget* widget = nullptr;
        if (name == "ProgressBar_MEA") widget = barMEA = NewBar(*this);
        else if (name == "ProgressBar_DEV") widget = barDEV = NewBar(*this);
        else if (name == "Ergebnisse") {
            memo = new QPlainTextEdit(this);
            memo->setReadOnly(true);
            QFont fixed(QStringLiteral("Consolas"));
            fixed.setStyleHint(QFont::Monospace);
            fixed.setFixedPitch(true);
            fixed.setPixelSize(12);
            memo->setFont(fixed);
            widget = memo;
        } else {
            const QString text = zv::ToQt(m[name].Text);
            switch (m[name].Kind) {
            case TControlKind::Label: {
                auto* label = new QLabel(text, this);
                label->setFont(PixelFont(15));
                zv::SetTextColorBgr(*label, Maroon);
                widget = label;
                break;
            }
            case TControlKind::CheckBox: widget = new QCheckBox(text, this); break;
            default: {
                auto* button = new QPushButton(text, this);
                // rfind with position 0 matches only a prefix, so Start and the three Start_
                // buttons get the larger font.
                if (name.rfind("Start", 0) == 0) button->setFont(PixelFont(15));
                widget = button;
                break;
            }
            }
        }
        widget->setObjectName(zv::ToQt(name));
        widget->setGeometry(place.Left, place.Top, place.Width, place.Height);
    }

    TFormModelHandlers handlers;
    handlers.Clicked = [this](const std::string& control) { Clicked(control); };
    ConnectModelWidgets(*this, GroupstatModel(), handlers);
    SetEnterButton(nullptr);
    // Tab in the order of the table: the criteria by their number, each
    // column's two before the next column.
    SetTabOrderOfTable(Places);
    // Has to come last, because it uses both bars and the memo without a null check.
    SyncFromModel();
}

TGroupstat::~TGroupstat() = default;

void TGroupstat::SyncFromModel()
{
    const TFormModel& m = GroupstatModel();
    const TGroupstatWindowState& state = GroupstatState();
    SyncWidgetsFromModel(*this, m);
    // The labels grow with their captions, as the designed labels do.
    for (const char* name : {"Fortschritt_MEA", "Fortschritt_DEV", "Info", "L_BK", "L_BZ"})
        if (auto* label = findChild<QLabel*>(QString::fromLatin1(name))) label->adjustSize();
    // The criteria stand in five columns of two that move aside for a
    // longer caption; the heading of the time points keeps above its
    // columns, and the window grows with the row.
    std::vector<std::vector<QWidget*>> columns;
    // k runs 1, 3, 5, 7, 9, which gives the pairs 1 and 2 up to 9 and 10.
    for (int k = 1; k <= 9; k += 2)
        columns.push_back({findChild<QWidget*>(QStringLiteral("Krit_%1").arg(k)),
                           findChild<QWidget*>(QStringLiteral("Krit_%1").arg(k + 1))});
    const int right = zv::SpreadColumns(columns);
    // Column index 3 holds Krit_7 and Krit_8. If Krit_7 has moved from 421 to 441, the shift is 20
    // and L_BZ goes from 420 to 440. Starting from the designed position keeps repeated syncs from
    // adding up.
    const int shift = columns[3][0]->x() - PlaceOf("Krit_7").Left;
    if (auto* times = findChild<QWidget*>(QStringLiteral("L_BZ"))) times->move(PlaceOf("L_BZ").Left + shift, times->y());
    // A row ending at 631 needs 649 and leaves the width at 701; one ending at 700 widens the
    // window to 718.
    const int width = std::max(ClientWidth, right + RightMargin);
    barMEA->setValue(state.ProgressMEA);
    barDEV->setValue(state.ProgressDEV);
    const QString results = zv::ToQt(m["Ergebnisse"].Text);
    // Setting the text again would reset the cursor and scroll position, so an unchanged text is
    // left alone.
    if (memo->toPlainText() != results) memo->setPlainText(results);
    setWindowTitle(zv::ToQt(state.Caption));
    if (height() != state.Height || this->width() != width) setFixedSize(width, state.Height);
    if (isVisible()) repaint();
}

void TGroupstat::CancelClick() { AbbrechenClick(); }

// The sync follows even when the rules refuse the click, so the widgets show again what the model
// holds.
void TGroupstat::Clicked(const std::string& control)
{
    GroupstatClick(control);
    SyncFromModel();
}

// These handlers take the same path as a mouse click, and the strings must match the control names
// in the model.
void TGroupstat::AbbrechenClick() { Clicked("Abbrechen"); }
void TGroupstat::HilfeClick() { Clicked("Hilfe"); }
void TGroupstat::StartClick() { Clicked("Start"); }
void TGroupstat::Start_SummenClick() { Clicked("Start_Summen"); }
void TGroupstat::Start_EffekteClick() { Clicked("Start_Effekte"); }
void TGroupstat::Start_KorrelationenClick() { Clicked("Start_Korrelationen"); }
void TGroupstat::PairedmatchChange() { Clicked("Pairedmatch"); }
void TGroupstat::pm_listChange() { Clicked("pm_list"); }
