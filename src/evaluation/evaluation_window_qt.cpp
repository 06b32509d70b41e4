#include "evaluation/evaluation_window_qt.h"

#include <QApplication>
#include <QFrame>
#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "casedata/model/interview_slots.h"
#include "casedata/model/run_state.h"
#include "evaluation/acute_panel_qt.h"
#include "evaluation/evaluation_explanations_qt.h"
#include "evaluation/evaluation_grids_qt.h"
#include "evaluation/evaluation_window.h"
#include "evaluation/tests_table.h"
#include "forms/colours_qt.h"
#include "forms/form_model_qt.h"
#include "help/help_form.h"
#include "forms/caption_fit_qt.h"
#include "platform/printing_qt.h"
#include "platform/qt_services_qt.h"
#include "platform/ui_services.h"

namespace {

constexpr int AreaWidth = 1353;
constexpr int AreaHeight = 749;
constexpr int TimePointPanelWidth = 335;   // the design width of P_BZ
constexpr int GroupListTop = 462;
constexpr int GroupListDesignHeight = 30;  // the comparison-group list without rows
// The protocol's place down to the foot of the area, and the least number
// of whole lines it shows under a long comparison-group list.
constexpr QRect MemoPlace(890, 496, 455, 249);
constexpr int MemoLeastLines = 4;
constexpr int ControlGap = 4;
constexpr int WindowBgr = 0xBAE2E1;
constexpr int MaroonBgr = 0x000080;
constexpr int SilverBgr = 0xC0C0C0;
const char* const LabelFontName = "Zapf Humanist 601";
const char* const MemoFontName = "Consolas";

struct TPlace {
    const char* Name;
    const char* Parent;  // nullptr: the client area
    int Left, Top, Width, Height;
};

// Where each control stands; panels before their children.
const TPlace kPanels[] = {
    {"P_Tests", nullptr, 8, 18, 452, 22},      {"P_Anam", nullptr, 470, 18, 412, 22},
    {"P_Prognose", nullptr, 890, 18, 240, 22}, {"P_Testoptionen", nullptr, 890, 350, 110, 130},
    {"P_BZ", nullptr, 1010, 372, TimePointPanelWidth, 50},
};

const TPlace kLabels[] = {
    {"L_Tests", nullptr, 8, 0, 300, 18},           {"L_Testlegende", nullptr, 8, 708, 452, 18},
    {"L_Testhilfe", nullptr, 8, 726, 452, 20},     {"L_Anam", nullptr, 470, 0, 300, 18},
    {"L_Anamlegende", nullptr, 470, 612, 412, 18}, {"L_Anamhilfe", nullptr, 470, 632, 412, 110},
    {"Label_Prognose", nullptr, 890, 0, 240, 18},  {"L_Prognoselegende", nullptr, 890, 290, 455, 18},
    {"L_Prognosehilfe", nullptr, 890, 308, 455, 40}, {"L_BZ_Legende", nullptr, 1010, 352, 200, 18},
    // The group's legend wraps into a second line where its name is long.
    {"L_VG_Legende", nullptr, 1010, 424, 335, 36},
};

const TPlace kRadios[] = {
    {"RB_RDQ", "P_Tests", 0, 0, 56, 22},      {"RB_SBW", "P_Tests", 56, 0, 56, 22},
    {"RB_DIM", "P_Tests", 112, 0, 56, 22},    {"RB_SGB", "P_Tests", 168, 0, 56, 22},
    {"RB_BDE", "P_Tests", 224, 0, 56, 22},    {"RB_KOM", "P_Tests", 280, 0, 56, 22},
    {"RB_Tab", "P_Tests", 336, 0, 56, 22},    {"RB_SSV", "P_Tests", 392, 0, 56, 22},
    {"RB_Anam_SB", "P_Anam", 0, 0, 70, 22},   {"RB_Anam_FB", "P_Anam", 70, 0, 70, 22},
    {"RB_GLM_SB", "P_Anam", 140, 0, 70, 22},  {"RB_GLM_FB", "P_Anam", 210, 0, 70, 22},
    {"RB_MSI", "P_Anam", 280, 0, 60, 22},     {"RB_SPO", "P_Anam", 340, 0, 60, 22},
    {"RB_Prognose_SB", "P_Prognose", 0, 0, 115, 22}, {"RB_Prognose_FB", "P_Prognose", 120, 0, 115, 22},
};

const TPlace kTimePoints[] = {
    {"BZ_1", "P_BZ", 80, 2, 70, 22},  {"BZ_2", "P_BZ", 150, 2, 70, 22}, {"BZ_3", "P_BZ", 220, 2, 70, 22},
    {"BZ_4", "P_BZ", 80, 26, 70, 22}, {"BZ_5", "P_BZ", 150, 26, 70, 22}, {"BZ_6", "P_BZ", 220, 26, 60, 22},
    {"BZ_7", "P_BZ", 280, 26, 55, 22},
};

const TPlace kOptions[] = {
    {"CB_Diff", "P_Testoptionen", 6, 4, 100, 24},      {"CB_Diff_last", "P_Testoptionen", 6, 28, 100, 24},
    {"CB_Diff_SBFB", "P_Testoptionen", 6, 52, 100, 24}, {"CB_T_Werte", "P_Testoptionen", 6, 76, 100, 24},
    {"CB_AKUT", "P_Testoptionen", 6, 100, 100, 24},
};

// The buttons, left to right, in a row under the area at its right edge
// (from 890 on as designed), which stays in view however much of the area
// the window shows.
struct TButtonPlace {
    const char* Name;
    const char* Caption;
};
const TButtonPlace kButtons[] = {
    {"Beenden", "Beenden"}, {"B_Hilfe", "Hilfe"}, {"Speichern", "Protokollieren"}, {"Drucken", "Drucken"},
};
constexpr int ButtonWidth = 105;
constexpr int ButtonHeight = 30;
constexpr int ButtonGap = 8;
constexpr int ButtonsRight = 19;   // from the right edge of the area

QFont LabelFont()
{
    QFont font{QString::fromLatin1(LabelFontName)};
    font.setPixelSize(13);
    return font;
}

// Text colour by style sheet: the model's colour sync resets palettes.
void SetTextColour(QWidget& widget, int bgr)
{
    const QColor c = zv::ColorFromBgr(bgr);
    widget.setStyleSheet(QStringLiteral("color: %1;").arg(c.name()));
    widget.setProperty("zvTextColor", bgr);
}

// What of the protocol's height is not its lines: its frame, the margins
// of its text and its scroll bar below.
int MemoHeightBesideLines(const QPlainTextEdit& memo)
{
    return 2 * memo.frameWidth() + 2 * static_cast<int>(std::ceil(memo.document()->documentMargin())) +
           memo.horizontalScrollBar()->sizeHint().height();
}

int MemoLineHeight(const QPlainTextEdit& memo) { return std::max(1, QFontMetrics(memo.font()).lineSpacing()); }

// The height at which the protocol shows `lines` whole lines and no part of
// another, and the whole lines a height holds.
int MemoHeightForLines(const QPlainTextEdit& memo, int lines)
{
    return MemoHeightBesideLines(memo) + lines * MemoLineHeight(memo);
}

int LinesInHeight(const QPlainTextEdit& memo, int height)
{
    return (height - MemoHeightBesideLines(memo)) / MemoLineHeight(memo);
}

} // namespace

TEinzelfallauswertung* EinzelfallauswertungWindow()
{
    return WindowAs<TEinzelfallauswertung>(TWindowId::Evaluation);
}

TEinzelfallauswertung::TEinzelfallauswertung(QWidget* parent) : TZvDialog(parent), w(EvaluationWindowState())
{
    setObjectName(QStringLiteral("Einzelfallauswertung"));
    setWindowTitle(zv::ToQt(EvaluationWindowView().Caption));
    AddEvaluationWindowControls(w);
    SetShownMaximised(true);
    Build();
    SyncFromModel();
}

TEinzelfallauswertung::~TEinzelfallauswertung() = default;

void TEinzelfallauswertung::Build()
{
    setFont(LabelFont());
    scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("Einzelfallauswertung_Rollbereich"));
    scroll->setWidgetResizable(false);
    scroll->setFrameShape(QFrame::NoFrame);
    area = new QWidget();
    area->setObjectName(QStringLiteral("Einzelfallauswertung_Flaeche"));
    area->setFixedSize(AreaWidth, AreaHeight);
    zv::SetBackgroundBgr(*area, WindowBgr);
    scroll->setWidget(area);
    // The scrolled area is as large as the window lets it be, up to the
    // area's size; the buttons stand under it.
    scroll->setMaximumSize(AreaWidth, AreaHeight);
    scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("Einzelfallauswertung_Knoepfe"));
    buttons->setMaximumWidth(AreaWidth);
    zv::SetBackgroundBgr(*buttons, WindowBgr);
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 4, ButtonsRight, 6);
    buttonRow->setSpacing(ButtonGap);
    buttonRow->addStretch(1);
    for (const TButtonPlace& b : kButtons) {
        auto* button = new QPushButton(QString::fromUtf8(b.Caption), buttons);
        button->setObjectName(QString::fromLatin1(b.Name));
        button->setFixedSize(ButtonWidth, ButtonHeight);
        button->setAutoDefault(false);
        buttonRow->addWidget(button);
    }
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(scroll, 1);
    outer->addWidget(buttons);
    outer->addStretch(0);
    zv::SetBackgroundBgr(*this, WindowBgr);
    resize(AreaWidth, AreaHeight + buttons->sizeHint().height());

    auto parentOf = [this](const TPlace& p) -> QWidget* {
        if (p.Parent == nullptr) return area;
        return area->findChild<QWidget*>(QString::fromLatin1(p.Parent));
    };
    const TFormModel& m = w.Controls;
    for (const TPlace& p : kPanels) {
        auto* panel = new QFrame(parentOf(p));
        panel->setObjectName(QString::fromLatin1(p.Name));
        panel->setGeometry(p.Left, p.Top, p.Width, p.Height);
    }
    w.Controls["P_Testoptionen"].Color = SilverBgr;
    for (const TPlace& p : kLabels) {
        auto* label = new QLabel(zv::ToQt(m[p.Name].Text), parentOf(p));
        label->setObjectName(QString::fromLatin1(p.Name));
        label->setGeometry(p.Left, p.Top, p.Width, p.Height);
        label->setWordWrap(p.Height > 20);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        SetTextColour(*label, MaroonBgr);
    }
    for (const char* text : {"stationär:", "ambulant:"}) {
        auto* label = new QLabel(QString::fromUtf8(text), area->findChild<QWidget*>(QStringLiteral("P_BZ")));
        label->setObjectName(text[0] == 's' ? QStringLiteral("L_stationaer") : QStringLiteral("L_ambulant"));
        label->setGeometry(4, text[0] == 's' ? 2 : 26, 74, 22);
        SetTextColour(*label, MaroonBgr);
    }
    for (const TPlace& p : kRadios) {
        auto* radio = new QRadioButton(zv::ToQt(m[p.Name].Text), parentOf(p));
        radio->setObjectName(QString::fromLatin1(p.Name));
        radio->setGeometry(p.Left, p.Top, p.Width, p.Height);
        SetTextColour(*radio, 0);
    }
    QFont defaultFont = QApplication::font();
    defaultFont.setFamily(defaultFont.family());
    for (const TPlace& p : kTimePoints) {
        auto* radio = new QRadioButton(zv::ToQt(m[p.Name].Text), parentOf(p));
        radio->setObjectName(QString::fromLatin1(p.Name));
        radio->setGeometry(p.Left, p.Top, p.Width, p.Height);
        radio->setFont(defaultFont);
    }
    for (const TPlace& p : kOptions) {
        auto* box = new QCheckBox(zv::ToQt(m[p.Name].Text), parentOf(p));
        box->setObjectName(QString::fromLatin1(p.Name));
        box->setGeometry(p.Left, p.Top, p.Width, p.Height);
    }

    groupList = new QTableWidget(area);
    groupList->setObjectName(QStringLiteral("Tabelle_Vergleichsgruppen"));
    groupList->setGeometry(1010, GroupListTop, 335, GroupListDesignHeight);
    groupList->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    groupList->setColumnCount(1);
    groupList->setColumnWidth(0, 450);
    groupList->horizontalHeader()->hide();
    groupList->verticalHeader()->hide();
    groupList->verticalHeader()->setMinimumSectionSize(1);
    groupList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    groupList->setSelectionMode(QAbstractItemView::SingleSelection);
    groupList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    groupList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(groupList, &QTableWidget::currentCellChanged, this, [this](int row, int col, int, int) {
        if (syncing) return;
        evaluation_window::Tabelle_VergleichsgruppenSelection(w, col, row);
        SyncFromModel();
    });

    auto* memo = new QPlainTextEdit(area);
    memo->setObjectName(QStringLiteral("Auswertungshinweisfenster"));
    memo->setGeometry(MemoPlace);
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The protocol's tables keep their lines: its scroll bar below always
    // has its room, beneath the last whole line.
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont memoFont{QString::fromLatin1(MemoFontName)};
    memoFont.setStyleHint(QFont::Monospace);
    memoFont.setFixedPitch(true);
    memoFont.setPixelSize(12);
    memo->setFont(memoFont);
    memo->setPlainText(zv::ToQt(EvaluationWindowView().Memo));

    connect(findChild<QPushButton*>(QStringLiteral("Beenden")), &QPushButton::clicked, this,
            [this] { evaluation_window::BeendenClick(w); });
    connect(findChild<QPushButton*>(QStringLiteral("B_Hilfe")), &QPushButton::clicked, this,
            [this] { B_HilfeClick(); });
    connect(findChild<QPushButton*>(QStringLiteral("Speichern")), &QPushButton::clicked, this,
            [this] { SpeichernClick(); });
    connect(findChild<QPushButton*>(QStringLiteral("Drucken")), &QPushButton::clicked, this,
            [this] { DruckenClick(); });

    // The focus scrolls the area to show the control it goes to.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && area->isAncestorOf(now)) scroll->ensureWidgetVisible(now, 0, 0);
    });

    CreateEvaluationGrids(*area, w);
    // Over the tests and anamnesis areas, so created after them.
    if (QWidget* panel = CreateAcutePanel(*area)) panel->raise();
    // Tab takes each area whole (its choice, then its grid) from the left,
    // then the options, the comparison, the protocol and the buttons; the
    // acute panel after them.
    SetTabOrder({"P_Tests", "Tabelle_Tests", "P_Anam", "Tabelle_Anam", "P_Prognose", "Tabelle_Prognose",
                 "P_Testoptionen", "P_BZ", "Tabelle_Vergleichsgruppen", "Auswertungshinweisfenster", "Beenden",
                 "B_Hilfe", "Speichern", "Drucken"});

    TFormModelHandlers handlers;
    handlers.Clicked = [this](const std::string& c) { Clicked(c); };
    ConnectModelWidgets(*area, w.Controls, handlers);
    ConnectEvaluationExplanations(*area, w, [this] {
        if (const Befragung* r = OpenEvaluationRecord()) FillTestsTable(w, *r);
        SyncFromModel();
    });
}

void TEinzelfallauswertung::SyncGroupList()
{
    const TGridModel& m = EvaluationWindowView().Tabelle_Vergleichsgruppen;
    const QSignalBlocker blocker(groupList);
    const double scale = ScreenPixelsPerInch > 0 ? ScreenPixelsPerInch / 96.0 : 1.0;
    groupList->setColumnCount(std::max(m.ColCount(), 1));
    groupList->setColumnWidth(0, 450);
    groupList->setRowCount(m.RowCount());
    for (int r = 0; r < m.RowCount(); ++r) {
        groupList->setRowHeight(r, static_cast<int>(std::nearbyint(m.RowHeight(r) * scale)));
        const QString text = zv::ToQt(m.Cell(0, r));
        QTableWidgetItem* it = groupList->item(r, 0);
        if (it == nullptr) {
            it = new QTableWidgetItem(text);
            it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            groupList->setItem(r, 0, it);
        } else if (it->text() != text) {
            it->setText(text);
        }
    }
    // The list shows its groups in whole rows, all of them as far as the
    // room above the protocol's least height goes; the scroll bar reaches
    // the others a row at a time.
    auto* memo = area->findChild<QPlainTextEdit*>(QStringLiteral("Auswertungshinweisfenster"));
    const int frame = 2 * groupList->frameWidth();
    const int row = m.RowCount() > 0 ? groupList->rowHeight(0) : 0;
    const int room = MemoPlace.bottom() + 1 - MemoHeightForLines(*memo, MemoLeastLines) - ControlGap - GroupListTop - frame;
    const int rows = row > 0 ? std::clamp(room / row, 1, m.RowCount()) : 0;
    groupList->setFixedHeight(row > 0 ? frame + rows * row : GroupListDesignHeight);
    // Its selection is the group whose legend and values are shown.
    const int selected = evaluation_window::ComparisonGroupRow(w);
    if (selected >= 0) {
        groupList->setCurrentCell(selected, 0);
        groupList->scrollToItem(groupList->item(selected, 0));
    } else {
        groupList->setCurrentCell(-1, -1);
        groupList->clearSelection();
    }
    // While the list shows, the protocol stands under it, in whole lines.
    QRect place = MemoPlace;
    if (groupList->isVisibleTo(area)) place.setTop(std::max(MemoPlace.top(), groupList->geometry().bottom() + 1 + ControlGap));
    const int lines = std::max(1, LinesInHeight(*memo, place.height()));
    place.setHeight(MemoHeightForLines(*memo, lines));
    if (memo->geometry() != place) memo->setGeometry(place);
    // Where the window shows only a part of the area (a small screen), the
    // comparison controls that come with the T-values are scrolled into
    // view with the protocol under them.
    const bool shown = groupList->isVisibleTo(area);
    if (shown && !groupListShown) {
        // (By their places: a text's own wish is to show its cursor only.)
        const auto showWhole = [this](const QWidget* control) {
            const QRect r = control->geometry();
            scroll->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 1, r.height() / 2 + 1);
        };
        showWhole(memo);
        showWhole(area->findChild<QWidget*>(QStringLiteral("P_BZ")));
        showWhole(groupList);
        // The keys stay where the user sees them: on "T-Werte", as after
        // its click, where the control that had them went out of view.
        QWidget* keys = focusWidget();
        const QRect view = scroll->viewport()->rect();
        if (keys != nullptr && area->isAncestorOf(keys) &&
            !view.contains(QRect(keys->mapTo(scroll->viewport(), QPoint(0, 0)), keys->size())))
            if (QWidget* box = area->findChild<QWidget*>(QStringLiteral("CB_T_Werte"))) box->setFocus(Qt::OtherFocusReason);
    }
    groupListShown = shown;
}

void TEinzelfallauswertung::SyncFromModel()
{
    syncing = true;
    setWindowTitle(zv::ToQt(EvaluationWindowView().Caption));
    // The period edits belong to the acute panel, which may set them
    // itself: what they show is kept.
    for (const char* name : {"Eingabe_Start", "Eingabe_Ende"})
        if (auto* edit = area->findChild<QLineEdit*>(QString::fromLatin1(name)))
            w.Controls[name].Text = zv::FromQt(edit->text());
    SyncEvaluationGrids(*area, w);
    // While the acute panel is up, the tests and anamnesis areas stay hidden
    // beneath it whatever their bars say.
    if (w.Checked("CB_AKUT")) {
        for (QWidget* child : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QString name = child->objectName();
            if (name == QStringLiteral("Tabelle_Tests") || name == QStringLiteral("Tabelle_Anam") ||
                name.startsWith(QStringLiteral("CB_Test_")) || name.startsWith(QStringLiteral("CB_Anam_")))
                child->hide();
        }
    } else {
        for (const char* name : {"Tabelle_Tests", "Tabelle_Anam"})
            if (QWidget* grid = area->findChild<QWidget*>(QString::fromLatin1(name))) grid->show();
    }
    SyncGroupList();
    FitTimePoints();
    if (auto* memo = area->findChild<QPlainTextEdit*>(QStringLiteral("Auswertungshinweisfenster"))) {
        QString text = zv::ToQt(EvaluationWindowView().Memo);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (memo->toPlainText() != text) memo->setPlainText(text);
    }
    syncing = false;
}

void TEinzelfallauswertung::FitTimePoints()
{
    // The time points stand at their design places while their captions fit
    // them; else the columns of the two rows follow each other from the row
    // labels on, each as wide as its captions, and the panel grows with them
    // up to the edge of the area (which the window and its print show whole).
    auto* panel = area->findChild<QWidget*>(QStringLiteral("P_BZ"));
    const auto control = [panel](const char* name) { return panel->findChild<QWidget*>(QString::fromLatin1(name)); };
    bool fits = true;
    for (const TPlace& p : kTimePoints) fits = fits && zv::CaptionWidth(*control(p.Name)) <= p.Width;
    if (fits) return;
    const std::vector<std::vector<const char*>> columns = {
        {"L_stationaer", "L_ambulant"}, {"BZ_1", "BZ_4"}, {"BZ_2", "BZ_5"}, {"BZ_3", "BZ_6"}, {"BZ_7"}};
    int left = 4;
    for (const std::vector<const char*>& column : columns) {
        int width = 0;
        for (const char* name : column) width = std::max(width, zv::CaptionWidth(*control(name)));
        for (const char* name : column) control(name)->setGeometry(left, control(name)->y(), width, control(name)->height());
        left += width + 4;
    }
    panel->resize(std::max(TimePointPanelWidth, std::min(left, area->width() - panel->x())), panel->height());
}

void TEinzelfallauswertung::CancelClick() { evaluation_window::BeendenClick(w); }

void TEinzelfallauswertung::Clicked(const std::string& control)
{
    evaluation_window::Click(w, control);
    SyncFromModel();
}

void TEinzelfallauswertung::B_HilfeClick() { ShowHelpTopic(7); }

void TEinzelfallauswertung::SpeichernClick() { evaluation_window::SpeichernClick(w); }

// The whole content area, whatever part of it the window shows.
QImage TEinzelfallauswertung::WindowImage() { return area->grab().toImage(); }

void TEinzelfallauswertung::DruckenClick()
{
    const Befragung* r = OpenEvaluationRecord();
    if (r == nullptr) return;
    // 1.
    std::unique_ptr<QPrinter> printer = zv::ChoosePrinter(this, QPageLayout::Landscape);
    if (!printer) return;
    // 2.
    printer->setPageOrientation(QPageLayout::Landscape);
    const QImage image = WindowImage();
    QPainter painter;
    if (!painter.begin(printer.get())) {
        zv::ShowMessage("Der Druck konnte nicht begonnen werden: der Drucker ist nicht bereit.");
        return;
    }
    // 3.-5.
    PrintEvaluationPage(painter, printer->width(), printer->height(), EvaluationPrintHeader(*r), image);
    // 6.
    painter.end();
}

void PrintEvaluationPage(QPainter& painter, int pageWidth, int pageHeight, const std::array<std::string, 3>& header,
                         const QImage& image)
{
    QFont font{QString::fromLatin1(LabelFontName)};
    font.setPointSize(10);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The design places the lines 125 pixels apart and the image at 700; a
    // printer of a finer resolution gives each line at least its own height,
    // and the image starts below the last line.
    const int lineHeight = painter.fontMetrics().height();
    int top = 200;
    for (int k = 0; k < 3; ++k) {
        painter.drawText(QRect(200, top, std::max(pageWidth - 400, 1), lineHeight),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, zv::ToQt(header[static_cast<std::size_t>(k)]));
        top += std::max(125, lineHeight);
    }
    if (image.isNull()) return;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const int imageTop = std::max(700, top + lineHeight);
    const QRect target(QPoint(200, imageTop), QPoint(pageWidth - 200 - 1, pageHeight - 1));
    if (target.isValid()) painter.drawImage(target, image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}
