#include "documentation/protocol_window_form.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "documentation/protocol_entry.h"
#include "documentation/protocol_model.h"
#include "documentation/protocol_window.h"
#include "forms/caption_fit_qt.h"
#include "forms/colour_light_qt.h"
#include "forms/form_model_qt.h"
#include "platform/qt_services_qt.h"

namespace {

// Room between the impressions' widest column and the acute panel's edge.
constexpr int AcutePanelPadding = 6;

// The impression boxes: where their first column and row stand, and the
// design width of a column and height of a row.
constexpr int ImpressionLeft = 6, ImpressionTop = 50, ImpressionColumnWidth = 197, ImpressionHeight = 22;
constexpr int MostImpressionColumns = 4, LeastImpressionColumns = 2;
constexpr int ImpressionPairs = 22;
constexpr int HiddenImpressionTop = 2000;

// The line below the boxes: where the index stands at its design place, and
// the places of its light and its advice after it.
constexpr int IndexLineDesignLeft = 204, LightOffset = 102, AdviceOffset = 140;

// The rows of pairs in the first column, and in each of the others, when
// `columns` columns hold `pairs` pairs: the first holds seven pairs, or more
// where fewer columns share them; the others share the rest evenly.
int FirstColumnPairs(int columns, int pairs) { return std::max(7, (pairs + columns - 1) / columns); }
int OtherColumnPairs(int columns, int pairs)
{
    const int rest = std::max(0, pairs - FirstColumnPairs(columns, pairs));
    return columns > 1 ? std::max(1, (rest + columns - 2) / (columns - 1)) : 1;
}

// The rows of boxes the tallest column holds.
int ImpressionRows(int columns, int pairs) { return 2 * FirstColumnPairs(columns, pairs); }

// Where the pole (0 or 1) of the pair at `index` (from 0) of the `pairs`
// pairs shown stands among `columns` columns: the two poles of a pair one
// under the other, the pairs in their order down the first column, then
// down the next.
struct TImpressionPlace {
    int Column, Row;
};
TImpressionPlace ImpressionPlace(int index, int pole, int columns, int pairs)
{
    const int first = FirstColumnPairs(columns, pairs);
    if (index < first) return {0, 2 * index + pole};
    const int other = OtherColumnPairs(columns, pairs);
    return {1 + (index - first) / other, 2 * ((index - first) % other) + pole};
}

// A control by its name, inside the panel named (nullptr: the form), at its
// place there.
struct TPlace {
    std::string Name;
    const char* Panel;
    int Left, Top, Width, Height;
};

// Captions of the design that no rule changes and that carry no model.
struct TStaticLabel {
    const char* Name;
    const char* Panel;
    const char* Caption;
    int Left, Top, Width, Height;
};

const TStaticLabel kStaticLabels[] = {
    {"L_Klienten_wieviele", nullptr, "Wieviele?", 100, 182, 70, 20},
    {"L_Indexklient", nullptr, "Indexklient:", 100, 210, 80, 20},
    {"L_profis_wieviele", nullptr, "Wieviele?", 100, 270, 70, 20},
    {"L_loeschen", "Panel_loeschen", "Wirklich löschen?", 8, 11, 160, 20},
};

// The labels whose left click runs a handler.
const char* const kClickableLabels[] = {"L_Datum", "L_Eindruck_vorn", "L_Kontaktart", "P_Akutmodus"};

// A row of buttons of the given widths, 6 pixels apart.
void AddRow(std::vector<TPlace>& places, const TCodeControl* controls, std::initializer_list<int> widths, int left,
            int top)
{
    int k = 0;
    for (const int width : widths) {
        places.push_back({controls[k++].Control, nullptr, left, top, width, 24});
        left += width + 6;
    }
}

// Top to bottom: plan and date, setting and places, method, clients,
// professionals, contact kind, life events, themes and interventions, the
// buttons and the delete confirmation; then the acute-mode panel (the
// window raises it above the entry, over which it can be slid).
std::vector<TPlace> Layout()
{
    std::vector<TPlace> p = {
        {"L_Therapieplan_aufrufen", nullptr, 24, 12, 180, 20},
        {"RB_Therapieplan_ja", nullptr, 206, 10, 50, 24},
        {"RB_Therapieplan_nein", nullptr, 258, 10, 64, 24},
        {"L_Datum", nullptr, 552, 12, 52, 20},
        {"Datum", nullptr, 606, 10, 100, 24},
        {"L_Setting", nullptr, 24, 46, 70, 20},
        {"P_Ort", nullptr, 100, 70, 676, 70},
        {"L_Ort", "P_Ort", 4, 4, 34, 20},
        {"L_Form", nullptr, 24, 152, 70, 20},
        {"L_Klienten", nullptr, 24, 182, 70, 20},
        {"Klienten_wieviele", nullptr, 172, 180, 40, 24},
        {"L_wer_klienten", nullptr, 224, 182, 36, 20},
        {"Klienten_wer", nullptr, 262, 180, 514, 24},
        {"L_Profis", nullptr, 24, 242, 70, 20},
        {"profis_wieviele", nullptr, 172, 268, 40, 24},
        {"L_wer_profis", nullptr, 224, 270, 36, 20},
        {"profis_wer", nullptr, 262, 268, 514, 24},
        {"L_Kontaktart", nullptr, 24, 302, 70, 20},
        {"P_Ereignis", nullptr, 8, 332, 784, 136},
        {"L_Ereignis", "P_Ereignis", 4, 2, 70, 18},
        {"L_Plus", "P_Ereignis", 752, 22, 20, 22},
        {"L_Minus", "P_Ereignis", 752, 46, 20, 22},
        {"L_Minus1", "P_Ereignis", 752, 70, 20, 22},
        {"CB_Ereignis_15", "P_Ereignis", 4, 100, 180, 24},
        {"P_sonstiges_Ereignis", "P_Ereignis", 188, 97, 460, 30},
        {"sonstiges_Ereignis", "P_sonstiges_Ereignis", 4, 3, 280, 24},
        {"sonst_positiv", "P_sonstiges_Ereignis", 292, 3, 76, 24},
        {"sonst_negativ", "P_sonstiges_Ereignis", 372, 3, 80, 24},
        {"L_Themen", nullptr, 24, 484, 100, 20},
        {"L_Interventionen", nullptr, 24, 516, 104, 20},
        {"Zurueck", nullptr, 24, 572, 110, 34},
        {"Loesch", nullptr, 146, 572, 120, 34},
        {"Export", nullptr, 278, 572, 110, 34},
        {"Hilfe", nullptr, 400, 572, 110, 34},
        {"Speichern", nullptr, 522, 572, 110, 34},
        {"Weiter", nullptr, 644, 572, 132, 34},
        {"Panel_loeschen", nullptr, 24, 620, 752, 42},
        {"Loeschen_ja", "Panel_loeschen", 180, 4, 100, 34},
        {"Loeschen_nein", "Panel_loeschen", 290, 4, 100, 34},
        {"P_Akutmodus", nullptr, AcutePanelRightLeft, AcutePanelTop, AcutePanelWidth, AcutePanelHeight},
        {"L_Eindruck_vorn", "P_Akutmodus", 6, 4, 34, 20},
        {"L_Eindruck_1", "P_Akutmodus", 44, 4, 300, 20},
        {"L_Eindruck_2", "P_Akutmodus", 44, 26, 700, 20},
        {"L_Achtung", "P_Akutmodus", 8, 360, 40, 20},
        {"L_Eindruck_3", "P_Akutmodus", IndexLineDesignLeft, 360, 100, 20},
        {"Farbampel", "P_Akutmodus", IndexLineDesignLeft + LightOffset, 356, 28, 28},
        {"L_Eindruck_4", "P_Akutmodus", IndexLineDesignLeft + AdviceOffset, 360, 300, 20},
    };
    AddRow(p, SettingButtons, {160, 160, 200}, 100, 44);
    for (int k = 1; k <= 15; ++k) {
        // Five columns of three.
        const int column = (k - 1) / 3, row = (k - 1) % 3;
        p.push_back({PlaceButton(k), "P_Ort", 40 + 127 * column, 2 + 22 * row, 124, 22});
    }
    AddRow(p, MethodButtons, {112, 90, 90, 128, 90, 124}, 100, 150);
    AddRow(p, ParticipationButtons, {176, 176, 176}, 184, 208);
    AddRow(p, FunctionBoxes, {128, 110, 110, 110, 110, 80}, 100, 240);
    AddRow(p, ContactKindButtons, {130, 130, 130, 130, 130}, 100, 300);
    // "kein" and events 1 to 14 in three lines of five, below the caption.
    const int eventLeft[5] = {4, 136, 292, 432, 576};
    const int eventWidth[5] = {128, 152, 136, 140, 170};
    for (int k = 0; k <= 14; ++k)
        p.push_back({EventBox(k), "P_Ereignis", eventLeft[k % 5], 22 + 24 * (k / 5), eventWidth[k % 5], 22});
    for (int k = 1; k <= 3; ++k) {
        p.push_back({"Themen" + std::to_string(k), nullptr, 130 + 216 * (k - 1), 482, 210, 24});
        p.push_back({"Interventionen" + std::to_string(k), nullptr, 130 + 216 * (k - 1), 514, 210, 24});
    }
    // The 44 impression boxes in four columns: 1 to 14, 15 to 24, 25 to 34
    // and 35 to 44 (fewer where the screen is narrow).
    for (int k = 1; k <= 44; ++k) {
        const TImpressionPlace place = ImpressionPlace((k - 1) / 2, (k - 1) % 2, MostImpressionColumns, ImpressionPairs);
        p.push_back({ImpressionBox(k), "P_Akutmodus", ImpressionLeft + ImpressionColumnWidth * place.Column,
                     ImpressionTop + ImpressionHeight * place.Row, ImpressionColumnWidth - 3, ImpressionHeight});
    }
    return p;
}

QWidget* NewWidget(const TFormModel& m, const std::string& name, QWidget* parent)
{
    if (!m.Has(name)) {
        auto* frame = new QFrame(parent);   // a panel of the layout alone
        frame->setFrameShape(QFrame::StyledPanel);
        return frame;
    }
    const TControlState& state = m[name];
    const QString text = zv::ToQt(state.Text);
    switch (state.Kind) {
    case TControlKind::Edit: return new QLineEdit(text, parent);
    case TControlKind::Label: return new QLabel(text, parent);
    case TControlKind::RadioButton: return new QRadioButton(text, parent);
    case TControlKind::CheckBox: return new QCheckBox(text, parent);
    case TControlKind::Button: return new QPushButton(text, parent);
    case TControlKind::Panel:
        if (name == "Farbampel") return new TColourLight(parent);
        auto* frame = new QFrame(parent);
        frame->setFrameShape(QFrame::StyledPanel);
        return frame;
    }
    return new QWidget(parent);
}

} // namespace

TTerminprotokoll* TerminprotokollWindow() { return WindowAs<TTerminprotokoll>(TWindowId::AppointmentProtocolWindow); }

TTerminprotokoll::TTerminprotokoll(QWidget* parent) : TZvDialog(parent)
{
    setObjectName(QStringLiteral("Terminprotokoll"));
    QFont font = this->font();
    font.setPixelSize(12);
    setFont(font);
    const TFormModel& m = TerminprotokollModel().Controls;
    // The form grows and shrinks with the acute-mode panel and the delete
    // question; on a smaller screen its scroll bars show the rest.
    content = &AddDesignSizeContent(*this, ProtocolFormWidth, ProtocolFormHeight);
    const auto inPanel = [this](const char* panel) -> QWidget* {
        if (panel == nullptr) return content;
        return findChild<QWidget*>(QString::fromLatin1(panel));
    };
    for (const TPlace& place : Layout()) {
        QWidget* widget = NewWidget(m, place.Name, inPanel(place.Panel));
        widget->setObjectName(zv::ToQt(place.Name));
        widget->setGeometry(place.Left, place.Top, place.Width, place.Height);
    }
    // Beside the entry the acute panel gives up width where the screen is
    // too narrow for the two, and scrolls; the entry and its buttons stay.
    LetPanelScroll(*findChild<QWidget*>(QStringLiteral("P_Akutmodus")), QStringLiteral("P_Akutmodus_Tafel"));
    for (const TStaticLabel& label : kStaticLabels) {
        auto* widget = new QLabel(zv::ToQt(label.Caption), inPanel(label.Panel));
        widget->setObjectName(QString::fromLatin1(label.Name));
        widget->setGeometry(label.Left, label.Top, label.Width, label.Height);
    }
    for (const char* name : kClickableLabels) {
        QWidget* widget = findChild<QWidget*>(QString::fromLatin1(name));
        widget->installEventFilter(this);
        if (qobject_cast<QLabel*>(widget)) widget->setCursor(Qt::PointingHandCursor);
    }
    // The 44 boxes in a smaller type, so that four columns fit the panel.
    QWidget* acute = findChild<QWidget*>(QStringLiteral("P_Akutmodus"));
    // Laid over the entry, the panel hides every control of it below.
    acute->raise();
    QFont small = font;
    small.setPixelSize(11);
    acute->setFont(small);
    // The light takes no clicks of its own.
    findChild<QWidget*>(QStringLiteral("Farbampel"))->setAttribute(Qt::WA_TransparentForMouseEvents);

    TFormModelHandlers handlers;
    handlers.Clicked = [this](const std::string& c) { Clicked(c); };
    handlers.EditingDone = [this](const std::string& c) { EditingDone(c); };
    handlers.Entered = [this](const std::string& c) { Entered(c); };
    handlers.ContextHelp = [this](const std::string& c) { ContextPopup(c); };
    ConnectModelWidgets(*this, TerminprotokollModel().Controls, handlers);
    // The fields keep their own menu (cut, copy, paste); none has a help
    // popup.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) edit->setContextMenuPolicy(Qt::DefaultContextMenu);

    // Tab runs through the acute-mode panel after the entry: down a column,
    // each pair's two poles in turn, then down the next (the boxes stand in
    // their number's order down the columns).
    SetTabStopsLast(*findChild<QWidget*>(QStringLiteral("P_Akutmodus")));
    std::vector<std::string> impressions;
    for (int k = 1; k <= 44; ++k) impressions.push_back(ImpressionBox(k));
    SetTabOrder(impressions);
    // The entry's texts keep Enter: it presses a button only after Tab.
    KeepEnterInTexts();
    SetQuestion({"Loesch", "Loeschen_nein", "Loeschen_ja"});
    SyncFromModel();
}

TTerminprotokoll::~TTerminprotokoll() = default;

void TTerminprotokoll::SyncFromModel()
{
    const TProtocolForm& form = TerminprotokollModel();
    SyncWidgetsFromModel(*this, form.Controls);
    setWindowTitle(zv::ToQt(form.Caption));
    // Before the window shows, it learns how wide the panel beside the
    // entry makes it on this screen: it opens where it has the room for
    // that, so that the entry's controls stay under the pointer when the
    // panel comes.
    if (!isVisible()) {
        QSize widest;
        if (form.Controls["P_Akutmodus"].Visible) {
            const int after = ProtocolFormWideWidth - AcutePanelRightLeft - AcutePanelWidth;
            const int beside = LayImpressionColumns(AcutePanelRightLeft, after).width();
            widest = QSize(ContentWidth(ProtocolFormWideWidth, AcutePanelRightLeft, beside),
                           std::max(form.Height, ProtocolFormDeleteHeight));
        }
        KeepRoomToGrow(*this, widest);
    }
    // The acute panel is as wide as its columns of impressions need, and a
    // window that shows it beside or over the entry grows with it, as far
    // as its screen has room (the panel scrolls the rest).
    const int after = form.Width - form.AcutePanelLeft - AcutePanelWidth;
    const QRect panel(QPoint(form.AcutePanelLeft, AcutePanelTop), LayImpressionColumns(form.AcutePanelLeft, after));
    QWidget& area = *findChild<QWidget*>(QStringLiteral("P_Akutmodus"));
    PlaceScrolledPanel(*this, area, panel, after);
    FitDesignSizeContent(*this, *content, ContentWidth(form.Width, form.AcutePanelLeft, area.width()), form.Height);
}

QWidget& TTerminprotokoll::ImpressionBoxWidget(int k) const
{
    return *findChild<QWidget*>(zv::ToQt(ImpressionBox(k)));
}

int TTerminprotokoll::ShownImpressionPairs() const
{
    int pairs = 0;
    for (int pair = 0; pair < ImpressionPairs; ++pair)
        if (!ImpressionBoxWidget(2 * pair + 1).isHidden()) ++pairs;
    return pairs;
}

QSize TTerminprotokoll::LayImpressionColumns(int left, int after)
{
    const QSize free = FreeClientSize(*this);
    const int room = free.isValid() && after >= 0 ? free.width() - left - after : std::numeric_limits<int>::max();
    int columns = MostImpressionColumns;
    int width = std::max(AcutePanelWidth, SpreadImpressionColumns(columns) + AcutePanelPadding);
    while (width > room && columns > LeastImpressionColumns) {
        --columns;
        width = SpreadImpressionColumns(columns) + AcutePanelPadding;
    }
    // The index, its light and its advice in the line below the boxes; the
    // panel is as wide as that line and its headings need.
    const int below = ImpressionTop + ImpressionHeight * ImpressionRows(columns, ShownImpressionPairs()) + 2;
    width = std::max(width, LayIndexLine(below, width) + AcutePanelPadding);
    for (const char* name : {"L_Eindruck_1", "L_Eindruck_2"}) {
        const QWidget& heading = *findChild<QWidget*>(QString::fromLatin1(name));
        width = std::max(width, heading.x() + zv::CaptionWidth(heading) + AcutePanelPadding);
    }
    return {width, std::max(AcutePanelHeight, below + 28)};
}

int TTerminprotokoll::LayIndexLine(int top, int width)
{
    QWidget& attention = *findChild<QWidget*>(QStringLiteral("L_Achtung"));
    QWidget& index = *findChild<QWidget*>(QStringLiteral("L_Eindruck_3"));
    QWidget& light = *findChild<QWidget*>(QStringLiteral("Farbampel"));
    auto& advice = *findChild<QLabel*>(QStringLiteral("L_Eindruck_4"));
    // The longest advice any index gives, or the caption it has.
    const QFontMetrics metrics(advice.font());
    int longest = zv::CaptionWidth(advice);
    for (const char* text : ImpressionAdvices)
        longest = std::max(longest, metrics.size(0, QString::fromUtf8(text)).width());
    // The index and what follows it at their design places, or right after
    // "! ! !" where the panel is too narrow for the longest advice there.
    int left = IndexLineDesignLeft;
    if (left + AdviceOffset + longest + AcutePanelPadding > width) left = attention.x() + attention.width() + 8;
    attention.move(attention.x(), top);
    index.move(left, top);
    light.move(left + LightOffset, top - 4);
    advice.setGeometry(left + AdviceOffset, top, longest, advice.height());
    return advice.geometry().right() + 1;
}

int TTerminprotokoll::ContentWidth(int formWidth, int panelLeft, int panelWidth)
{
    const int growth = panelWidth - AcutePanelWidth;
    return formWidth + (panelLeft + AcutePanelWidth <= formWidth ? growth : 0);
}

int TTerminprotokoll::SpreadImpressionColumns(int count)
{
    // The pairs the edition shows take the places in their order; the
    // boxes of a hidden pair wait below the panel's edge, where they push
    // no caption aside.  Every box at its column's design place first: the
    // columns spread from there.
    const int pairs = ShownImpressionPairs();
    std::vector<std::vector<QWidget*>> columns(static_cast<std::size_t>(count));
    int index = 0;
    for (int pair = 0; pair < ImpressionPairs; ++pair) {
        const bool shown = !ImpressionBoxWidget(2 * pair + 1).isHidden();
        for (int pole = 0; pole < 2; ++pole) {
            QWidget& box = ImpressionBoxWidget(2 * pair + 1 + pole);
            if (!shown) {
                box.move(ImpressionLeft, HiddenImpressionTop);
                continue;
            }
            const TImpressionPlace place = ImpressionPlace(index, pole, count, pairs);
            box.move(ImpressionLeft + ImpressionColumnWidth * place.Column,
                     ImpressionTop + ImpressionHeight * place.Row);
            columns[static_cast<std::size_t>(place.Column)].push_back(&box);
        }
        if (shown) ++index;
    }
    std::erase_if(columns, [](const std::vector<QWidget*>& column) { return column.empty(); });
    if (columns.empty()) return ImpressionLeft;
    // Each column spreads from its own design place in this number of
    // columns, whichever pair heads it now.
    std::vector<int> designLefts;
    for (std::size_t c = 0; c < columns.size(); ++c)
        designLefts.push_back(ImpressionLeft + ImpressionColumnWidth * static_cast<int>(c));
    // The columns keep room for the "? " that the entry check puts before
    // the boxes of an open pair, so a box never runs into the next column
    // when it comes, and the panel keeps its width when it comes or goes.
    const int right = zv::SpreadColumns(columns, designLefts, QString::fromUtf8(OpenPairMark));
    // A box reaches as far as its column, never into the next one or past
    // the panel's edge.
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const int end = c + 1 < columns.size() ? columns[c + 1].front()->x() - 1 : right;
        for (QWidget* box : columns[c])
            box->resize(box->isHidden() ? end - box->x() : std::max(zv::CaptionWidth(*box), end - box->x()),
                        box->height());
    }
    return right;
}

namespace {

// The inputs a mark of the entry check stands for, in groups (a group of
// buttons of which one is to be ticked, or a field), from the top of the
// form.
struct TRefusalMark {
    std::string Mark;
    std::vector<std::vector<std::string>> Inputs;
};

std::vector<std::string> Names(const TCodeControl* controls, std::size_t count)
{
    std::vector<std::string> names;
    for (std::size_t k = 0; k < count; ++k) names.emplace_back(controls[k].Control);
    return names;
}

template <std::size_t N>
std::vector<std::string> Names(const TCodeControl (&controls)[N])
{
    return Names(controls, N);
}

const std::vector<TRefusalMark>& RefusalMarks()
{
    static const std::vector<TRefusalMark> marks = [] {
        std::vector<std::string> places, events;
        for (int k = 1; k <= 15; ++k) places.push_back(PlaceButton(k));
        for (int k = 0; k <= 15; ++k) events.push_back(EventBox(k));
        std::vector<TRefusalMark> m = {
            {"Datum", {{"Datum"}}},
            {"L_Setting", {Names(SettingButtons), places}},
            {"L_Form", {Names(MethodButtons)}},
            {"L_Klienten", {Names(ParticipationButtons)}},
            {"Klienten_wieviele", {{"Klienten_wieviele"}}},
            {"Klienten_wer", {{"Klienten_wer"}}},
            {"L_Profis", {Names(FunctionBoxes)}},
            {"profis_wieviele", {{"profis_wieviele"}}},
            {"profis_wer", {{"profis_wer"}}},
            {"L_Kontaktart", {Names(ContactKindButtons)}},
            {"L_Ereignis", {events}},
            {"P_sonstiges_Ereignis", {{"sonstiges_Ereignis"}, Names(OtherEventValenceButtons)}},
            {"L_Themen", {{"Themen1"}}},
        };
        for (int k = 1; k <= 3; ++k) {
            const std::string name = "Interventionen" + std::to_string(k);
            m.push_back({name, {{name}}});
        }
        return m;
    }();
    return marks;
}

} // namespace

bool TTerminprotokoll::FocusRefusal()
{
    const TFormModel& m = TerminprotokollModel().Controls;
    const auto input = [this](const std::string& name) -> QWidget* {
        QWidget* w = findChild<QWidget*>(zv::ToQt(name));
        return w != nullptr && w->isVisibleTo(this) && w->isEnabled() ? w : nullptr;
    };
    const auto ticked = [&m](const std::string& name) { return m.Has(name) && m[name].Checked; };
    for (const TRefusalMark& mark : RefusalMarks()) {
        if (!m.Has(mark.Mark) || m[mark.Mark].Color != FormColorRed) continue;
        // The first group that is still open (a field, or buttons none of
        // which is ticked), else the first group.
        QWidget* first = nullptr;
        for (const std::vector<std::string>& group : mark.Inputs) {
            QWidget* shown = nullptr;
            bool done = false;
            for (const std::string& name : group) {
                QWidget* w = input(name);
                if (w == nullptr) continue;
                if (shown == nullptr) shown = w;
                if (group.size() > 1 && ticked(name)) done = true;
            }
            if (first == nullptr) first = shown;
            if (shown != nullptr && !done) {
                FocusRefusedControl(*shown);
                return true;
            }
        }
        if (first != nullptr) {
            FocusRefusedControl(*first);
            return true;
        }
    }
    // An impression pair without a tick.
    for (int k = 1; k <= 44; ++k)
        if (m.Has(ImpressionBox(k)) && m[ImpressionBox(k)].Text.rfind(OpenPairMark, 0) == 0)
            if (QWidget* box = input(ImpressionBox(k))) {
                FocusRefusedControl(*box);
                return true;
            }
    return false;
}

bool TTerminprotokoll::HoldsTypedInput() const { return isVisible() && ProtocolHoldsTypedInput(); }

void TTerminprotokoll::CancelClick()
{
    // Over typed input the user has just let it go.
    if (HoldsTypedInput()) terminprotokoll::DropTypedInput();
    else terminprotokoll::FormClose();
    SyncFromModel();
    Close();
}

void TTerminprotokoll::Clicked(const std::string& control)
{
    ProtocolFormClick(control);
    SyncFromModel();
    // The delete question; after a delete the keys are in the first field of
    // the entry shown now.
    KeysFollowQuestion(control);
}

void TTerminprotokoll::EditingDone(const std::string& control)
{
    // A field that loses the focus while the window closes ends nothing:
    // the closing steps have stored and saved the entry already.
    if (!isVisible()) return;
    ProtocolFormEditingDone(control);
    SyncFromModel();
}

void TTerminprotokoll::Entered(const std::string& control)
{
    ProtocolFormEntered(control);
    SyncFromModel();
}

void TTerminprotokoll::ContextPopup(const std::string& control) { ProtocolFormContextPopup(control); }

bool TTerminprotokoll::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (const char* name : kClickableLabels) {
            if (watched->objectName() != QLatin1String(name)) continue;
            Clicked(name);
            return true;
        }
    }
    return TZvDialog::eventFilter(watched, event);
}
