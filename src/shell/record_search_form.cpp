/*
 * Builds the record search dialog from a form model and keeps the two in step. The constructor
 * makes the widgets by their model names and hooks up their clicks. A button click goes through
 * Clicked and Return in the search field through Search, while clicks on hit rows and paging
 * labels arrive in eventFilter. Each route runs a handler and then SyncFromModel, which copies the
 * model back into the widgets, lines up the hit columns and picks the button Return presses.
 * Clicked and Search share the running flag, so a command that arrives during another one is
 * dropped.
 */
#include "shell/record_search_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>
#include <algorithm>

#include "forms/caption_fit_qt.h"
#include "forms/colours_qt.h"
#include "forms/form_model_qt.h"
#include "help/help_form.h"
#include "platform/qt_services_qt.h"
#include "platform/ui_services.h"
#include "shell/record_search.h"

namespace {

constexpr int DesignWidth = 782;
constexpr int HitColumnSpacing = 6;   // between the columns of the hit list
constexpr int HitCellMargin = 2;      // inside a hit's row
constexpr int CircleSize = 14;
// Colours are given with red in the lowest byte: 128 is 0x000080, so red 128 alone, and 32896 is
// 0x008080, so red and green 128 each.
constexpr int HeadingColour = 128;   // maroon
constexpr int SearchButtonColour = 32896;   // olive

QString Q(const std::string& text) { return zv::ToQt(text); }
std::string Row(const char* stem, int k) { return stem + std::to_string(k); }

// Creates the widget class that the model's Kind asks for. The model must know the name with one
// of the six kinds below, because widget is dereferenced after the switch.
QWidget* MakeWidget(const std::string& name, QWidget* parent)
{
    const TControlState& state = Datensatz_suchenModel()[name];
    QWidget* widget = nullptr;
    switch (state.Kind) {
    case TControlKind::Edit: widget = new QLineEdit(parent); break;
    case TControlKind::Label: widget = new QLabel(Q(state.Text), parent); break;
    case TControlKind::RadioButton: widget = new QRadioButton(Q(state.Text), parent); break;
    case TControlKind::CheckBox: widget = new QCheckBox(Q(state.Text), parent); break;
    case TControlKind::Button: widget = new QPushButton(Q(state.Text), parent); break;
    case TControlKind::Panel: {
        auto* frame = new QFrame(parent);
        frame->setFrameShape(QFrame::StyledPanel);
        widget = frame;
        break;
    }
    }
    // The object name ties widget and model together: findChild and eventFilter in this form look
    // widgets up by it.
    widget->setObjectName(Q(name));
    return widget;
}

// The cast is unchecked, so the model must list the name as a Label.
QLabel* Heading(const std::string& name, QWidget* parent)
{
    auto* label = static_cast<QLabel*>(MakeWidget(name, parent));
    zv::SetTextColorBgr(*label, HeadingColour);
    return label;
}

// The place in this table is the place in the filter grid, so moving a name moves its control. A
// nullptr leaves the cell empty, as in the last two places of the last row.
const char* const kFilterGrid[][6] = {
    {"Auswahl_mann", "Auswahl_weib", "Auswahl_div", "Auswahl_Ende", "Auswahl_Katam", "Auswahl_KG"},
    {"Auswahl_Einzel", "Auswahl_Grund", "Auswahl_Aufbau", "Auswahl_Fam", "Auswahl_kunst", "Auswahl_ambulant"},
    {"Auswahl_intra", "Auswahl_aktiv", "Auswahl_erst", "Auswahl_letzte", "Auswahl_nach", "Auswahl_nach_num"},
    {"Auswahl_Gewalt", "Auswahl_Sexual", "Auswahl_Allgemein", "Auswahl_non", "Auswahl_mitFK", "Auswahl_ohneFK"},
    {"Auswahl_gruen", "Auswahl_gelb", "Auswahl_orange", "Auswahl_rot", "Auswahl_SV", "Auswahl_Rueckfall"},
    {"Auswahl_freiwillig", "Auswahl_ohne_Auflage", "Auswahl_BWH", "Auswahl_FA", "Auswahl_Gefahr",
     "Auswahl_Hochgefahr"},
    {"Auswahl_AB", "Auswahl_TV", "Auswahl_Unterlagen", "Label4", nullptr, nullptr},
};

} // namespace

TDatensatz_suchen* Datensatz_suchenWindow() { return WindowAs<TDatensatz_suchen>(TWindowId::RecordSearch); }

// The order matters at the end: SyncFromModel comes last because it uses the progress bar and
// every entry of hitColumns, which must all be set by then.
TDatensatz_suchen::TDatensatz_suchen(QWidget* parent) : TZvDialog(parent)
{
    setObjectName(QStringLiteral("Datensatz_suchen"));
    setWindowTitle(Q(RecordSearchCaption));
    QFont font(QStringLiteral("Zapf Humanist 601"));
    setFont(font);
    auto* top = new QVBoxLayout(this);

    // The search line.
    auto* searchRow = new QHBoxLayout();
    top->addLayout(searchRow);
    searchRow->addWidget(Heading("Label1", this));
    searchRow->addWidget(MakeWidget("Such_Name_Eingabe", this), 1);
    QWidget* search = MakeWidget("Suchen", this);
    zv::SetTextColorBgr(*search, HeadingColour);
    zv::SetBackgroundBgr(*search, SearchButtonColour);
    searchRow->addWidget(search);
    searchRow->addWidget(MakeWidget("CB_Filter", this));
    top->addWidget(MakeWidget("Label2", this));

    // The filters.
    QWidget* filters = MakeWidget("P_Filter", this);
    auto* filterGrid = new QGridLayout(filters);
    filterGrid->setContentsMargins(4, 2, 4, 2);
    for (int r = 0; r < static_cast<int>(std::size(kFilterGrid)); ++r)
        for (int c = 0; c < 6; ++c)
            if (kFilterGrid[r][c]) filterGrid->addWidget(MakeWidget(kFilterGrid[r][c], filters), r, c);
    top->addWidget(filters);

    // The hit list.
    QWidget* list = MakeWidget("Panel_Dateianzeige", this);
    auto* listGrid = new QGridLayout(list);
    listGrid->setContentsMargins(4, 2, 4, 2);
    listGrid->setVerticalSpacing(1);
    // The titles stand in a row of their own that lines up with the hits'
    // rows: the same margins and spacing, and each column as wide as its
    // widest entry (AlignHitColumns).
    const char* const headings[] = {"Label_Num",   "Label_Befragung1", "Label_Befragung", "Label_Name",
                                    "Label_geb",   "Label_Befragung2", "Label_Datum",     "Label_Datum1"};
    auto* titleRow = new QWidget(list);
    auto* titleCells = new QHBoxLayout(titleRow);
    titleCells->setSpacing(HitColumnSpacing);
    for (int c = 0; c < HitColumns; ++c) {
        QLabel* title = Heading(headings[c], titleRow);
        titleCells->addWidget(title, c == HitColumns - 1 ? 1 : 0);
        // Titles take row 0 of hitColumns, so hit row k is stored at index k, the same number its
        // widgets carry in their names.
        hitColumns[0][static_cast<std::size_t>(c)] = title;
    }
    listGrid->addWidget(titleRow, 0, 1, 1, 8);
    for (int k = 1; k <= HitsPerPage; ++k) {
        // The radio button stands outside the row's frame in grid column 0, and the frame spans
        // the columns from 1 on. That is why the title row starts at column 1 too.
        listGrid->addWidget(MakeWidget(Row("Datei_", k), list), k, 0);
        auto* row = static_cast<QFrame*>(MakeWidget(Row("Panel_Liste_", k), list));
        row->installEventFilter(this);
        auto* cells = new QHBoxLayout(row);
        cells->setContentsMargins(HitCellMargin, 0, HitCellMargin, 0);
        cells->setSpacing(HitColumnSpacing);
        std::array<QWidget*, HitColumns>& columns = hitColumns[static_cast<std::size_t>(k)];
        int column = 0;
        // Adds the next cell of the row and records it under the running column number. The calls
        // below must therefore keep the order of the headings array; the sixth call gets column 5,
        // which has to be CircleColumn.
        const auto cell = [&](QWidget* widget) {
            widget->installEventFilter(this);
            cells->addWidget(widget, column == HitColumns - 1 ? 1 : 0);
            columns[static_cast<std::size_t>(column++)] = widget;
        };
        cell(MakeWidget(Row("Num_Liste_", k), row));
        cell(MakeWidget(Row("mw_liste_", k), row));
        cell(MakeWidget(Row("Kennzeichen_Liste_", k), row));
        cell(MakeWidget(Row("Name_Liste_", k), row));
        cell(MakeWidget(Row("Geb_Liste_", k), row));
        // The circle in the middle of its column.
        auto* circleCell = new QWidget(row);
        // The column holds this wrapper rather than the circle itself. AlignHitColumns can then
        // widen the column while the circle keeps its fixed 14 pixels in the middle.
        auto* centre = new QHBoxLayout(circleCell);
        centre->setContentsMargins(0, 0, 0, 0);
        QWidget* circle = MakeWidget(Row("Circle_", k), circleCell);
        circle->setFixedSize(CircleSize, CircleSize);
        // The circle is not passed to cell(), which gives only its wrapper a filter, so it needs
        // its own for a click on it to tick the row.
        circle->installEventFilter(this);
        centre->addWidget(circle, 0, Qt::AlignCenter);
        cell(circleCell);
        cell(MakeWidget(Row("Datum_Liste_", k), row));
        cell(MakeWidget(Row("voll_Liste_", k), row));
        listGrid->addWidget(row, k, 1, 1, 8);
        // The title row has no frame, so its margin makes up for the frame and the inner margin of
        // a hit row. With a frame 1 pixel wide the inset is 1 + 2 = 3, and titles and values start
        // at the same x.
        const int inset = row->frameWidth() + HitCellMargin;
        titleCells->setContentsMargins(inset, 0, inset, 0);
    }
    auto* paging = new QHBoxLayout();
    for (const char* name : {"Label_Zurueck", "Label_Seite", "Label_Vor"}) {
        QLabel* label = Heading(name, list);
        // Comparing with a std::string compares the characters; two const char pointers would be
        // compared by address. Only the two outer labels react to clicks, and the stretches after
        // the first two keep the page label between them.
        if (name != std::string("Label_Seite")) {
            label->setCursor(Qt::PointingHandCursor);
            label->installEventFilter(this);
        }
        paging->addWidget(label);
        if (name != std::string("Label_Vor")) paging->addStretch();
    }
    listGrid->addLayout(paging, HitsPerPage + 1, 1, 1, 8);
    // The titles sit directly above the hits and the page label below them:
    // the height the rows do not need goes below the list.
    listGrid->setRowStretch(HitsPerPage + 2, 1);
    top->addWidget(list, 1);

    // The delete question, the progress bar and the buttons.
    QWidget* question = MakeWidget("Panel_loeschen", this);
    auto* questionRow = new QHBoxLayout(question);
    questionRow->addWidget(Heading("Label3", question));
    questionRow->addWidget(MakeWidget("Button_loeschen_ja", question));
    questionRow->addWidget(MakeWidget("Button_loeschen_nein", question));
    questionRow->addStretch();
    top->addWidget(question);
    // The bar is made by hand, since MakeWidget has no kind for it. SyncFromModel sets its value
    // separately for the same reason.
    progress = new QProgressBar(this);
    progress->setObjectName(QStringLiteral("ProgressBar"));
    progress->setRange(0, 100);
    progress->setTextVisible(false);
    top->addWidget(progress);
    auto* buttons = new QHBoxLayout();
    top->addLayout(buttons);
    for (const char* name : {"Abbruch", "B_Hilfe"}) buttons->addWidget(MakeWidget(name, this));
    buttons->addStretch();
    for (const char* name : {"Loeschen", "Archivieren", "Oeffnen", "Neu_Anlegen"})
        buttons->addWidget(MakeWidget(name, this));
    top->addStretch();

    TFormModelHandlers handlers;
    handlers.Clicked = [this](const std::string& c) { Clicked(c); };
    handlers.ContextHelp = [this](const std::string& c) { ContextHelp(c); };
    ConnectModelWidgets(*this, Datensatz_suchenModel(), handlers);
    // Return in the search field searches (once: the key goes no further).
    auto* searchField = findChild<QLineEdit*>(QStringLiteral("Such_Name_Eingabe"));
    connect(searchField, &QLineEdit::returnPressed, this, [this] { Search(); });
    KeepEnterInField(searchField);
    SetQuestion({"Loeschen", "Button_loeschen_nein", "Button_loeschen_ja"});

    resize(DesignWidth, RecordSearchFormHeight);
    SyncFromModel();
}

void TDatensatz_suchen::SyncFromModel()
{
    // This has to come before AlignHitColumns, which measures the captions and checks which rows
    // are hidden.
    SyncWidgetsFromModel(*this, Datensatz_suchenModel());
    AlignHitColumns();
    setWindowTitle(Q(RecordSearchCaption));
    progress->setValue(RecordSearchProgress);
    // Keeps the height the rules ask for, even where the window itself ends up taller through its
    // minimum size.
    setProperty("zvHeight", RecordSearchFormHeight);
    // The window never gets shorter than its layout allows: if the rules ask for 600 and the
    // contents need 620, it becomes 620.
    if (height() != RecordSearchFormHeight) resize(width(), std::max(RecordSearchFormHeight, minimumSizeHint().height()));
    ChooseDefaultButton();
}

void TDatensatz_suchen::AlignHitColumns()
{
    // Every column but the last as wide as its title or its widest shown
    // value (the circle's column at least the circle); the last takes the
    // rest of the row.  Title and values then begin at the same place.
    for (int c = 0; c < HitColumns - 1; ++c) {
        int width = c == CircleColumn ? CircleSize : 0;
        for (std::size_t r = 0; r < hitColumns.size(); ++r) {
            const QWidget* w = hitColumns[r][static_cast<std::size_t>(c)];
            // Hidden rows may still hold old texts and must not widen a column: with a title of
            // 40, shown values of 55 and 30 and a hidden one of 90, the width is 55. isHidden asks
            // about the row alone, so this also works before the dialog is on screen, when
            // isVisible would be false for every row.
            if (r == 0 || (!w->parentWidget()->isHidden() && c != CircleColumn))
                width = std::max(width, zv::CaptionWidth(*w));
        }
        for (const auto& row : hitColumns) row[static_cast<std::size_t>(c)]->setFixedWidth(width);
    }
    for (const auto& row : hitColumns) {
        QWidget* last = row[HitColumns - 1];
        // Only a minimum here, so the last column shows its whole caption and can still stretch.
        last->setMinimumWidth(zv::CaptionWidth(*last));
    }
}

// Return presses "Nein" while the delete question is open, "Öffnen" while a
// hit list is shown, and else "Suche!".
void TDatensatz_suchen::ChooseDefaultButton()
{
    const TFormModel& m = Datensatz_suchenModel();
    const char* name = "Suchen";
    // The question is tested first, so it wins even when a hit list is shown and "Oeffnen" is
    // enabled.
    if (m["Panel_loeschen"].Visible) name = "Button_loeschen_nein";
    else if (m["Panel_Dateianzeige"].Visible && m["Oeffnen"].Enabled) name = "Oeffnen";
    SetEnterButton(findChild<QPushButton*>(QString::fromLatin1(name)));
}

void TDatensatz_suchen::BeforeShow(bool)
{
    // Typing goes into the search field; a text left from the last search
    // is selected, so it is replaced by what is typed.
    auto* edit = findChild<QLineEdit*>(QStringLiteral("Such_Name_Eingabe"));
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

// Goes through Clicked like the button does, so the running check and the closing in AfterHandler
// apply here as well.
void TDatensatz_suchen::CancelClick() { Clicked("Abbruch"); }

// Gives labels, frames and cells the click they lack of their own. The event type is tested before
// the cast to QMouseEvent, which is valid only for mouse events.
bool TDatensatz_suchen::eventFilter(QObject* watched, QEvent* event)
{
    // The window's buttons click themselves.
    if (event->type() == QEvent::MouseButtonRelease && qobject_cast<QPushButton*>(watched) == nullptr &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const std::string name = watched->objectName().toStdString();
        if (name == "Label_Vor") {
            Label_VorClick();
        } else if (name == "Label_Zurueck") {
            Label_ZurueckClick();
        } else {
            // A click on a row or on one of its cells ticks the row's button.
            QObject* row = watched;
            while (row && !row->objectName().startsWith(QStringLiteral("Panel_Liste_"))) row = row->parent();
            // The search upwards found no hit row, so the click belongs to something else and the
            // base class decides.
            if (row == nullptr) return TZvDialog::eventFilter(watched, event);
            // "Panel_Liste_" has 12 characters, so the rest of the name is the row number:
            // "Panel_Liste_10" gives 10.
            Panel_ListeClick(row->objectName().mid(12).toInt());
        }
        SyncFromModel();
        return true;
    }
    return TZvDialog::eventFilter(watched, event);
}

// Reached from Return in the field and from the "Suchen" button. The rollback resets running on
// leaving, after the widgets have been brought up to date.
void TDatensatz_suchen::Search()
{
    if (running) return;
    const QScopedValueRollback<bool> busy(running, true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SuchenClick();
    QApplication::restoreOverrideCursor();
    SyncFromModel();
}

void TDatensatz_suchen::Clicked(const std::string& control)
{
    // Must come before running is set, because Search does its own check and would return at once
    // if the flag were already true.
    if (control == "Suchen") {
        Search();
        return;
    }
    if (running) return;
    {
        // The inner block ends the running state before AfterHandler, which may close the dialog.
        // A name without a branch runs no handler but still gets the update that follows.
        const QScopedValueRollback<bool> busy(running, true);
        if (control == "CB_Filter") CB_FilterChange();
        else if (control == "Oeffnen") OeffnenClick();
        else if (control == "Neu_Anlegen") Neu_AnlegenClick();
        else if (control == "Loeschen") LoeschenClick();
        else if (control == "Button_loeschen_ja") Button_loeschen_jaClick();
        else if (control == "Button_loeschen_nein") Button_loeschen_neinClick();
        else if (control == "Archivieren") ArchivierenClick();
        else if (control == "Abbruch") AbbruchClick();
        else if (control == "B_Hilfe") ShowHelpTopic(2);
    }
    AfterHandler();
    KeysFollowQuestion(control);
}

void TDatensatz_suchen::AfterHandler()
{
    SyncFromModel();
    if (RecordSearchCloseRequested) {
        // The flag lives outside the dialog, so it is cleared before closing; left set, it would
        // close the dialog after the first command of its next showing.
        RecordSearchCloseRequested = false;
        Close();
    }
}

void TDatensatz_suchen::ContextHelp(const std::string& control)
{
    // An empty text means the control has no help, and the right click then shows nothing.
    const std::string text = RecordSearchContextHelp(control);
    if (!text.empty()) zv::ShowMessage(text);
}
