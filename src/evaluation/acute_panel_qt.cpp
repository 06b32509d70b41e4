#include "evaluation/acute_panel_qt.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QScatterSeries>
#include <QSignalBlocker>
#include <QStackedBarSeries>
#include <QTextDocument>
#include <QValueAxis>
#include <QWidget>

#include "casedata/model/helpers.h"
#include "evaluation/acute_chart.h"
#include "evaluation/evaluation_model.h"
#include "forms/colours_qt.h"
#include "platform/qt_services_qt.h"
#include "platform/ui_services.h"

namespace {

// The areas the panel takes the place of, and those that come back when it
// goes (the explanation labels stay hidden until a cell is explained).
const char* const kHiddenByAcuteMode[] = {"P_Tests", "L_Tests", "L_Testlegende", "L_Testhilfe",
                                          "L_Anam", "P_Anam", "L_Anamlegende", "L_Anamhilfe"};
const char* const kBackAfterAcuteMode[] = {"L_Tests", "P_Tests", "L_Anam", "P_Anam", "L_Anamlegende",
                                           "L_Testlegende"};

constexpr const char* kPeriodMessage =
    "Bitte geben Sie das Jahr des Beginns und des Endes des Zeitraums als Zahl ein (Dezimalstellen sind möglich).";
constexpr int kMaroonBgr = 0x000080;
constexpr int kSkyBlueBgr = 0xF0CAA6;
// The bars' labels stand this far below the plot, with this margin around
// their text; the chart's bottom margin without them is kept under this
// property name.
constexpr double kBarLabelSpacing = 4;
constexpr double kBarLabelMargin = 0.5;
constexpr const char* kBaseBottomMargin = "zvBaseBottomMargin";
// What the chart draws itself besides its series carries a tag (data key
// 1): the links of the event marks and the labels of the bars.
constexpr QLatin1String kLinkTag("link");
constexpr QLatin1String kBarLabelTag("bar label");

TAcuteChart& ShownChart()
{
    static TAcuteChart chart;
    return chart;
}

QFont LabelFont(int pointSize = 0)
{
    QFont font(QStringLiteral("Zapf Humanist 601"));
    if (pointSize > 0) font.setPointSize(pointSize);
    return font;
}

template <typename T>
T* Find(QWidget& form, const char* name)
{
    return form.findChild<T*>(QString::fromLatin1(name));
}

// A control shown or hidden on the form and in the window model alike, so
// that a later mirroring of the model keeps the state.
void SetShown(QWidget& form, const char* name, bool visible)
{
    if (auto* widget = Find<QWidget>(form, name)) widget->setVisible(visible);
    TFormModel& controls = EvaluationWindowState().Controls;
    if (controls.Has(name)) controls[name].Visible = visible;
}

// The period edits keep their text in the window model, where the protocol
// reads it.
void KeepPeriodText(const char* name, const QString& text)
{
    TFormModel& controls = EvaluationWindowState().Controls;
    if (controls.Has(name)) controls[name].Text = zv::FromQt(text);
}

QLabel* AddLabel(QWidget& parent, const char* name, const char* text, int x, int y, int width, int height)
{
    auto* label = new QLabel(QString::fromUtf8(text), &parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(LabelFont());
    zv::SetTextColorBgr(*label, kMaroonBgr);
    label->setGeometry(x, y, width, height);
    return label;
}

QLineEdit* AddEdit(QWidget& parent, const char* name, int x, int y)
{
    auto* edit = new QLineEdit(QStringLiteral("JJJJ"), &parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setFont(LabelFont());
    edit->setGeometry(x, y, 70, 24);
    return edit;
}

// The category texts of the bottom axis must differ; equal labels of bars
// are told apart by trailing zero-width spaces, which draw nothing.
QStringList DistinctLabels(const std::vector<TAcuteBar>& bars)
{
    QStringList labels;
    std::map<std::string, int> seen;
    for (const TAcuteBar& bar : bars) {
        // A bar without its label (LayOutBarLabels) still needs a category.
        const int count = seen[bar.Label]++ + (bar.Label.empty() ? 1 : 0);
        labels << zv::ToQt(bar.Label) + QString(count, QChar(0x200B));
    }
    return labels;
}

// The mark of an event: its text on a rounded sky-blue label without frame,
// tied to its point by a dotted sky-blue line (a line item of its own below
// every label, so that no link runs over another label).  The marks of a
// chart are laid out together (LayOutEventMarks) whenever the plot area
// changes.
class TEventMark final : public QGraphicsItem {
public:
    TEventMark(QChart& chart, QAbstractSeries& series, QPointF value, const QString& text)
        : QGraphicsItem(&chart), chart_(chart), series_(series), value_(value), text_(text), font_(LabelFont(13)),
          link_(new QGraphicsLineItem(&chart))
    {
        setData(0, text);
        setZValue(21);
        QPen pen(zv::ColorFromBgr(kSkyBlueBgr));
        pen.setWidth(3);
        pen.setStyle(Qt::DotLine);
        link_->setPen(pen);
        link_->setZValue(20);
        link_->setData(1, QString(kLinkTag));
    }
    // Where its point is drawn now.
    QPointF Anchor() const { return chart_.mapToPosition(value_, &series_); }
    // The label's size with its text broken into lines at most `width` wide.
    QSizeF LabelSize(double width) const
    {
        const QSizeF text = TextRect(width - 2 * kHorizontalPadding).size();
        return {text.width() + 2 * kHorizontalPadding, text.height() + 2 * kVerticalPadding};
    }
    // Puts the label at its place; the link runs from the point to the
    // label's edge that faces it.
    // Shows the label at its place, or leaves it out with its link.
    void Show(bool shown)
    {
        setVisible(shown);
        link_->setVisible(shown);
    }
    QString Text() const { return text_; }
    void Place(const QRectF& label)
    {
        prepareGeometryChange();
        label_ = label;
        const QPointF anchor = Anchor();
        const double edge = anchor.y() < label.top() ? label.top() : label.bottom();
        link_->setLine(QLineF(anchor, QPointF(anchor.x(), edge)));
    }
    QRectF boundingRect() const override { return label_; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setPen(Qt::NoPen);
        painter->setBrush(zv::ColorFromBgr(kSkyBlueBgr));
        painter->drawRoundedRect(label_, 6, 6);
        painter->setPen(Qt::black);
        painter->setFont(font_);
        painter->drawText(label_.adjusted(kHorizontalPadding, kVerticalPadding, -kHorizontalPadding, -kVerticalPadding),
                          TextFlags(label_.width() - 2 * kHorizontalPadding), text_);
    }

private:
    static constexpr double kHorizontalPadding = 7, kVerticalPadding = 4;
    // Broken between words, or anywhere in a word longer than the line.
    int TextFlags(double width) const
    {
        const int words = Qt::AlignCenter | Qt::TextWordWrap;
        return QFontMetricsF(font_).boundingRect(QRectF(0, 0, width, 1e6), words, text_).width() <= width + 0.5
                   ? words
                   : Qt::AlignCenter | Qt::TextWrapAnywhere;
    }
    QRectF TextRect(double width) const
    {
        return QFontMetricsF(font_).boundingRect(QRectF(0, 0, std::max(1.0, width), 1e6), TextFlags(width), text_);
    }

    QChart& chart_;
    QAbstractSeries& series_;
    QPointF value_;
    QString text_;
    QFont font_;
    QGraphicsLineItem* link_;   // a child of the chart, removed with the mark's drawing
    QRectF label_;
};

std::vector<TEventMark*> EventMarks(QChart& chart)
{
    std::vector<TEventMark*> marks;
    for (QGraphicsItem* item : chart.childItems())
        if (auto* mark = dynamic_cast<TEventMark*>(item)) marks.push_back(mark);
    return marks;
}

// The labels of the events inside the plot area, none over another
// (PlaceEventLabels); a text wider than the area breaks into lines.
void LayOutEventMarks(QChart& chart)
{
    const std::vector<TEventMark*> marks = EventMarks(chart);
    const QRectF plot = chart.plotArea();
    std::vector<TChartPoint> points, sizes;
    for (const TEventMark* mark : marks) {
        const QPointF anchor = mark->Anchor();
        const QSizeF size = mark->LabelSize(plot.width());
        points.push_back({anchor.x(), anchor.y()});
        sizes.push_back({size.width(), size.height()});
    }
    // The ends of the bars, which no label covers.
    std::vector<TChartPoint> barTops;
    QAbstractSeries* bars = nullptr;
    for (QAbstractSeries* series : chart.series())
        if (series->objectName() == QLatin1String("RDQ_Bar")) bars = series;
    if (bars != nullptr)
        for (const TAcuteBar& bar : ShownChart().Bars) {
            const QPointF top = chart.mapToPosition(QPointF(bar.X - 1, bar.Y), bars);
            barTops.push_back({top.x(), top.y()});
        }
    const std::vector<TChartRect> places =
        PlaceEventLabels({plot.left(), plot.top(), plot.width(), plot.height()}, points, sizes, barTops);
    QStringList leftOut;
    for (std::size_t k = 0; k < marks.size() && k < places.size(); ++k) {
        const bool shown = !LeftOut(places[k]);
        marks[k]->Show(shown);
        if (shown) marks[k]->Place(QRectF(places[k].Left, places[k].Top, places[k].Width, places[k].Height));
        else leftOut << marks[k]->Text();
    }
    // The labels without room are counted under the chart, their texts in
    // the chart's tooltip.
    QWidget* view = nullptr;
    if (QGraphicsScene* scene = chart.scene(); scene != nullptr && !scene->views().isEmpty()) view = scene->views().front();
    if (view == nullptr) return;
    if (auto* note = view->parentWidget()->findChild<QLabel*>(QStringLiteral("L_Akut_ohne_Platz"))) {
        note->setText(leftOut.isEmpty() ? QString()
                      : leftOut.size() == 1
                          ? QStringLiteral("1 Ereignis ohne Beschriftung (kein Platz im Diagramm): sein Text steht im Hinweis des Diagramms.")
                          : QStringLiteral("%1 Ereignisse ohne Beschriftung (kein Platz im Diagramm): ihre Texte stehen im Hinweis des Diagramms.")
                                .arg(leftOut.size()));
        note->setVisible(!leftOut.isEmpty());
    }
    view->setToolTip(leftOut.isEmpty() ? QString()
                                       : QStringLiteral("Ereignisse ohne Beschriftung:\n") + leftOut.join(QStringLiteral("\n")));
}

// The removed drawing's marks, their links and the bars' labels.
void RemoveDrawnItems(QChart& chart)
{
    for (QGraphicsItem* item : chart.childItems())
        if (dynamic_cast<TEventMark*>(item) != nullptr || item->data(1).isValid()) delete item;
}

QBarCategoryAxis* BarAxis(QChart& chart)
{
    for (QAbstractAxis* a : chart.axes(Qt::Horizontal))
        if (auto* axis = qobject_cast<QBarCategoryAxis*>(a)) return axis;
    return nullptr;
}

// The labels of the bars, one text item for each (data key 2: the bar),
// in the axis's font and colour.  The chart draws them itself under the
// plot: its category axis shares its width out evenly among all its
// categories and cuts each label wider than its share to "...", however
// many of its neighbours are left empty, so that its own labels are off.
void AddBarLabels(QChart& chart, const QBarCategoryAxis& axis, const std::vector<TAcuteBar>& bars)
{
    for (std::size_t k = 0; k < bars.size(); ++k) {
        auto* label = new QGraphicsTextItem(zv::ToQt(bars[k].Label), &chart);
        label->document()->setDocumentMargin(kBarLabelMargin);
        label->setFont(axis.labelsFont());
        label->setDefaultTextColor(axis.labelsColor());
        label->setData(1, QString(kBarLabelTag));
        label->setData(2, static_cast<qulonglong>(k));
        label->hide();
    }
}

// The labels of the bars under them, each whole, by the one rule of
// FitBarLabels for the width each bar gets: upright, turned to read
// upwards, or turned on every so many bars (the first of each run); the
// axis holds the labels that show as its categories.  The chart keeps room
// for them below its plot.
void LayOutBarLabels(QChart& chart, const std::vector<TAcuteBar>& bars)
{
    QBarCategoryAxis* axis = BarAxis(chart);
    if (axis == nullptr || bars.empty()) return;
    std::vector<QGraphicsTextItem*> labels(bars.size(), nullptr);
    for (QGraphicsItem* item : chart.childItems())
        if (item->data(1).toString() == kBarLabelTag) {
            const auto k = static_cast<std::size_t>(item->data(2).toULongLong());
            if (k < labels.size()) labels[k] = static_cast<QGraphicsTextItem*>(item);
        }
    if (std::find(labels.begin(), labels.end(), nullptr) != labels.end()) return;

    const QRectF plot = chart.plotArea();
    const double barWidth = plot.width() / static_cast<double>(bars.size());
    std::vector<TChartPoint> sizes;
    for (std::size_t k = 0; k < bars.size(); ++k) {
        const QRectF r = labels[k]->boundingRect();
        sizes.push_back(bars[k].Label.empty() ? TChartPoint{} : TChartPoint{r.width(), r.height()});
    }
    const TBarLabelFit fit = FitBarLabels(barWidth, sizes);
    std::vector<TAcuteBar> shown = bars;
    for (std::size_t k = 0; k < shown.size(); ++k)
        if (k % fit.Every != 0) shown[k].Label.clear();
    const int angle = fit.Turned ? -90 : 0;
    const QStringList categories = DistinctLabels(shown);
    if (axis->labelsAngle() != angle) axis->setLabelsAngle(angle);
    if (axis->categories() != categories) axis->setCategories(categories);

    double depth = 0;  // how far the labels reach below the plot
    for (std::size_t k = 0; k < bars.size(); ++k) {
        QGraphicsTextItem& label = *labels[k];
        label.setVisible(!shown[k].Label.empty());
        if (!label.isVisible()) continue;
        const QRectF r = label.boundingRect();
        const double high = fit.Turned ? r.width() : r.height();
        depth = std::max(depth, high);
        label.setTransformOriginPoint(r.center());
        label.setRotation(angle);
        label.setPos(QPointF(plot.left() + (static_cast<double>(k) + 0.5) * barWidth,
                             plot.bottom() + kBarLabelSpacing + high / 2) -
                     r.center());
    }
    QMargins margins = chart.margins();
    const int bottom = chart.property(kBaseBottomMargin).toInt() + static_cast<int>(std::ceil(kBarLabelSpacing + depth));
    if (margins.bottom() != bottom) {
        margins.setBottom(bottom);
        chart.setMargins(margins);
    }
}

void Render(QChartView& view, const TAcuteChart& model)
{
    QChart* chart = view.chart();
    RemoveDrawnItems(*chart);
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }

    auto* axisX = new QBarCategoryAxis;
    axisX->setObjectName(QStringLiteral("Akut_Achse_Termine"));
    axisX->append(DistinctLabels(model.Bars));
    axisX->setGridLineVisible(false);
    axisX->setLabelsVisible(false);
    auto* axisY = new QValueAxis;
    axisY->setObjectName(QStringLiteral("Akut_Achse_RDQ"));
    axisY->setRange(model.AxisMinimum, model.AxisMaximum);
    axisY->setGridLineVisible(false);
    axisY->setTitleText(QStringLiteral("RDQ"));
    axisY->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    auto attach = [&](QAbstractSeries* series) {
        chart->addSeries(series);
        series->attachAxis(axisX);
        series->attachAxis(axisY);
    };

    // One bar set per colour, each holding its bars and zero elsewhere, so
    // every bar keeps its own colour.
    auto* bars = new QStackedBarSeries;
    bars->setObjectName(QStringLiteral("RDQ_Bar"));
    std::map<std::int32_t, QBarSet*> sets;
    const auto count = static_cast<qsizetype>(model.Bars.size());
    for (qsizetype k = 0; k < count; ++k) {
        const TAcuteBar& bar = model.Bars[static_cast<std::size_t>(k)];
        QBarSet*& set = sets[bar.Color];
        if (!set) {
            set = new QBarSet(QString::number(bar.Color, 16));
            QColor colour = zv::ColorFromBgr(bar.Color);
            colour.setAlpha(128);
            set->setColor(colour);
            set->setBorderColor(colour);
            set->setProperty("zvColor", bar.Color);
            for (qsizetype j = 0; j < count; ++j) set->append(0.0);
            bars->append(set);
        }
        set->replace(k, bar.Y);
    }
    attach(bars);

    auto* baseline = new QLineSeries;
    baseline->setObjectName(QStringLiteral("Baseline"));
    QPen dashed(zv::ColorFromBgr(0x0000FF));
    dashed.setStyle(Qt::DashLine);
    baseline->setPen(dashed);
    for (const TAcutePoint& p : model.Baseline) baseline->append(p.X - 1, p.Y);
    attach(baseline);

    auto* trend = new QLineSeries;
    trend->setObjectName(QStringLiteral("Trendlinie"));
    QPen trendPen(zv::ColorFromBgr(model.TrendColor));
    trendPen.setWidth(2);
    trend->setPen(trendPen);
    trend->setProperty("zvColor", model.TrendColor);
    for (const TAcutePoint& p : model.Trend) trend->append(p.X - 1, p.Y);
    attach(trend);

    // The event points without line; each point with an event carries its
    // text as a mark.
    auto* events = new QScatterSeries;
    events->setObjectName(QStringLiteral("Ereignispunkt"));
    events->setMarkerSize(10);
    events->setColor(zv::ColorFromBgr(kSkyBlueBgr));
    events->setBorderColor(zv::ColorFromBgr(kSkyBlueBgr));
    for (const TAcutePoint& p : model.Events)
        if (!p.Text.empty()) events->append(p.X - 1, p.Y);
    attach(events);
    for (const TAcutePoint& p : model.Events)
        if (!p.Text.empty()) new TEventMark(*chart, *events, QPointF(p.X - 1, p.Y), zv::ToQt(p.Text));
    AddBarLabels(*chart, *axisX, model.Bars);
    LayOutBarLabels(*chart, model.Bars);
    LayOutEventMarks(*chart);
}

// The period typed in the edits, drawn; the message about the years comes
// after the drawing.
void RedrawWithTypedPeriod(QWidget& form)
{
    auto* startEdit = Find<QLineEdit>(form, "Eingabe_Start");
    auto* endEdit = Find<QLineEdit>(form, "Eingabe_Ende");
    if (!startEdit || !endEdit) return;
    const double start = ParseFloatOrMissing(zv::FromQt(startEdit->text()));
    const double end = ParseFloatOrMissing(zv::FromQt(endEdit->text()));
    ShowAcuteMode(form, start, end);
    if (IsMissing(start) || IsMissing(end)) zv::ShowMessage(kPeriodMessage);
}

// A click on the label "ipsativ" works like a click on its box.
class TBaselineLabelClick final : public QObject {
public:
    TBaselineLabelClick(QWidget& form, QObject* parent) : QObject(parent), form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            L_BaselineClick();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void L_BaselineClick()
    {
        if (auto* box = Find<QCheckBox>(form_, "CB_Diff_AKUT")) {
            const QSignalBlocker blocker(box);
            box->setChecked(!box->isChecked());
        }
        RedrawWithTypedPeriod(form_);
    }
    QWidget& form_;
};

} // namespace

QWidget* CreateAcutePanel(QWidget& form)
{
    auto* panel = new QWidget(&form);
    panel->setObjectName(QStringLiteral("P_Akut"));
    panel->setGeometry(0, 0, 885, 700);
    panel->setAutoFillBackground(true);

    AddLabel(*panel, "L_Akut", "RDQ Akutmodus (persönlicher Eindruck): ", 8, 10, 300, 24);
    AddLabel(*panel, "L_Terminzahl", "Termine", 310, 10, 90, 24);
    AddLabel(*panel, "L_Startjahr", "von", 410, 10, 30, 24);
    auto* startEdit = AddEdit(*panel, "Eingabe_Start", 440, 10);
    AddLabel(*panel, "L_Endejahr", "bis ", 520, 10, 30, 24);
    auto* endEdit = AddEdit(*panel, "Eingabe_Ende", 550, 10);
    auto* box = new QCheckBox(panel);
    box->setObjectName(QStringLiteral("CB_Diff_AKUT"));
    box->setGeometry(640, 12, 20, 20);
    auto* baselineLabel = AddLabel(*panel, "L_Baseline", "ipsativ", 662, 10, 60, 24);
    baselineLabel->installEventFilter(new TBaselineLabelClick(form, baselineLabel));

    auto* chart = new QChart;
    chart->setBackgroundBrush(Qt::white);
    chart->legend()->hide();
    chart->setProperty(kBaseBottomMargin, chart->margins().bottom());
    QObject::connect(chart, &QChart::plotAreaChanged, chart, [chart] {
        LayOutBarLabels(*chart, ShownChart().Bars);
        LayOutEventMarks(*chart);
    });
    auto* view = new QChartView(chart, panel);
    view->setObjectName(QStringLiteral("Akut_Chart"));
    view->setGeometry(8, 40, 869, 610);
    AddLabel(*panel, "L_Akutlegende", "Ressourcen-Defizite-Quotienten", 8, 656, 869, 24);
    AddLabel(*panel, "L_Akut_ohne_Platz", "", 8, 678, 869, 20)->hide();

    // The edits keep the last period for the next opening of the window.
    for (QLineEdit* edit : {startEdit, endEdit}) {
        const QByteArray name = edit->objectName().toLatin1();
        const TFormModel& controls = EvaluationWindowState().Controls;
        if (controls.Has(name.constData()) && !controls[name.constData()].Text.empty())
            edit->setText(zv::ToQt(controls[name.constData()].Text));
        KeepPeriodText(name.constData(), edit->text());
        QObject::connect(edit, &QLineEdit::textChanged, edit,
                         [name](const QString& text) { KeepPeriodText(name.constData(), text); });
        // Eingabe_StartEditingDone, for both edits.
        QObject::connect(edit, &QLineEdit::editingFinished, edit, [&form] { RedrawWithTypedPeriod(form); });
    }
    // CB_Diff_AKUTClick.
    QObject::connect(box, &QCheckBox::clicked, box, [&form] { RedrawWithTypedPeriod(form); });

    panel->hide();
    return panel;
}

void AcuteModeChanged(QWidget& form, bool ticked)
{
    auto* panel = Find<QWidget>(form, "P_Akut");
    if (!ticked) {
        if (panel) panel->hide();
        for (const char* name : kBackAfterAcuteMode) SetShown(form, name, true);
        return;
    }
    if (panel) {
        panel->show();
        panel->raise();
    }
    for (const char* name : kHiddenByAcuteMode) SetShown(form, name, false);
    if (auto* box = Find<QCheckBox>(form, "CB_Diff_AKUT")) {
        const QSignalBlocker blocker(box);
        box->setChecked(false);
    }
    const TAcutePeriod period = OpeningAcutePeriod();
    for (auto [name, value] : {std::pair{"Eingabe_Start", period.Start}, std::pair{"Eingabe_Ende", period.End}})
        if (auto* edit = Find<QLineEdit>(form, name)) {
            const QSignalBlocker blocker(edit);
            edit->setText(zv::ToQt(FormatNumber(2, value)));
            KeepPeriodText(name, edit->text());
        }
    ShowAcuteMode(form, period.Start, period.End);
}

void ShowAcuteMode(QWidget& form, double start, double end)
{
    auto* box = Find<QCheckBox>(form, "CB_Diff_AKUT");
    TAcuteChart& shown = ShownChart();
    shown = BuildAcuteChart(start, end, box && box->isChecked());
    if (auto* view = Find<QChartView>(form, "Akut_Chart")) Render(*view, shown);
    if (shown.Legend)
        if (auto* legend = Find<QLabel>(form, "L_Akutlegende")) legend->setText(zv::ToQt(*shown.Legend));
    if (shown.CountText)
        if (auto* count = Find<QLabel>(form, "L_Terminzahl")) count->setText(zv::ToQt(*shown.CountText));
}

const TAcuteChart& ShownAcuteChart() { return ShownChart(); }
