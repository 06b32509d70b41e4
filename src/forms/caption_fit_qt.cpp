#include "forms/caption_fit_qt.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTableView>
#include <QTextDocument>
#include <algorithm>

#include "platform/qt_services_qt.h"

namespace zv {
namespace {

// The room left between a caption that grew and the control after it.
constexpr int CaptionGap = 3;

// A message box wraps its text and sizes itself to it.
bool InMessageBox(const QWidget& widget) { return qobject_cast<const QMessageBox*>(widget.window()) != nullptr; }

// A label that shows a text, and as plain text.
bool HasPlainText(const QLabel& label)
{
    if (label.text().isEmpty() || !label.pixmap().isNull()) return false;
    const Qt::TextFormat format = label.textFormat();
    return format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(label.text()));
}

bool ShowsPlainText(const QLabel& label) { return !label.wordWrap() && HasPlainText(label); }

int PushButtonWidth(const QPushButton& button)
{
    if (button.text().isEmpty()) return 0;
    // The text inside the button's frame (the style's margins around short
    // texts, such as a button's minimum width, are no part of the caption).
    const QStyle* style = button.style();
    int width = QFontMetrics(button.font()).size(Qt::TextShowMnemonic, button.text()).width() +
                2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    if (!button.icon().isNull()) width += button.iconSize().width() + 4;
    return width;
}

// The indicator, the space after it and the text (the style's margins
// around the whole, as in the size hint, are no part of the caption).
int IndicatorButtonWidth(const QAbstractButton& button, QStyle::PixelMetric indicator, QStyle::PixelMetric spacing)
{
    if (button.text().isEmpty()) return 0;
    const QStyle* style = button.style();
    return style->pixelMetric(indicator, nullptr, &button) + style->pixelMetric(spacing, nullptr, &button) +
           QFontMetrics(button.font()).size(Qt::TextShowMnemonic, button.text()).width();
}

// What a mark before the caption of the button or label adds to its width
// where the caption does not carry it yet (measured with the caption, so
// that the marked width is the one the caption gets when the mark comes).
int MarkWidth(const QWidget& widget, const QString& mark)
{
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) text = button->text();
    else if (const auto* label = qobject_cast<const QLabel*>(&widget)) text = label->text();
    if (mark.isEmpty() || text.isEmpty() || text.startsWith(mark)) return 0;
    const QFontMetrics metrics(widget.font());
    return metrics.size(Qt::TextShowMnemonic, mark + text).width() - metrics.size(Qt::TextShowMnemonic, text).width();
}

// A control placed by a layout of its parent (and not by its position).
bool PlacedByLayout(const QWidget& widget)
{
    const QWidget* parent = widget.parentWidget();
    return parent != nullptr && parent->layout() != nullptr;
}

const char* const GrowsWithCaptionsProperty = "zvGrowsWithCaptions";

// The content that holds the control and grows with its captions, if any.
QWidget* GrowingContentOf(const QWidget& control)
{
    QWidget* parent = control.parentWidget();
    return parent != nullptr && parent->property(GrowsWithCaptionsProperty).toBool() ? parent : nullptr;
}

// The right edge of the shown controls in the widget (-1 for none).
int RightmostShownChild(const QWidget& parent)
{
    int right = -1;
    for (QObject* object : parent.children())
        if (object->isWidgetType() && !static_cast<QWidget*>(object)->isHidden())
            right = std::max(right, static_cast<QWidget*>(object)->geometry().right());
    return right;
}

// A content whose controls now reach further right than before widens so
// that they keep the room before its right edge they had.
void WidenToHoldControls(QWidget& content, int rightmostBefore)
{
    const int rightmost = RightmostShownChild(content);
    if (rightmost <= rightmostBefore) return;
    const int room = std::max(0, content.width() - 1 - rightmostBefore);
    const int width = rightmost + 1 + room;
    if (width > content.width()) content.setFixedWidth(width);
}

// The controls in the row of one that grew to the right, which it now
// covers or comes too close to, move right (and so the ones they then
// cover).  Hidden ones move too: a control shown later does not land on a
// caption that grew while it was hidden.
void MakeRoomToTheRight(const QWidget& grown, int formerRight)
{
    const QWidget* parent = grown.parentWidget();
    if (parent == nullptr) return;
    const QRect place = grown.geometry();
    const int freeFrom = place.right() + 1 + CaptionGap;
    for (QObject* object : parent->children()) {
        if (!object->isWidgetType() || object == &grown) continue;
        auto* sibling = static_cast<QWidget*>(object);
        const QRect other = sibling->geometry();
        const bool sameRow = other.top() <= place.bottom() && other.bottom() >= place.top();
        if (!sameRow || other.left() <= formerRight || other.left() >= freeFrom) continue;
        const int formerSiblingRight = other.right();
        sibling->move(freeFrom, other.top());
        MakeRoomToTheRight(*sibling, formerSiblingRight);
    }
}

class CaptionFitter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::FontChange:
            if (watched->isWidgetType()) FitCaption(*static_cast<QWidget*>(watched));
            break;
        case QEvent::LayoutRequest:
            // A child's size wish changed: a new text, a control shown.
            if (watched->isWidgetType())
                for (QObject* child : watched->children())
                    if (child->isWidgetType()) FitCaption(*static_cast<QWidget*>(child));
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int CaptionWidth(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return ShowsPlainText(*label) ? label->sizeHint().width() : 0;
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) return PushButtonWidth(*button);
    if (const auto* box = qobject_cast<const QCheckBox*>(&widget))
        return IndicatorButtonWidth(*box, QStyle::PM_IndicatorWidth, QStyle::PM_CheckBoxLabelSpacing);
    if (const auto* radio = qobject_cast<const QRadioButton*>(&widget))
        return IndicatorButtonWidth(*radio, QStyle::PM_ExclusiveIndicatorWidth, QStyle::PM_RadioButtonLabelSpacing);
    return 0;
}

void FitCaption(QWidget& widget)
{
    if (widget.isWindow() || InMessageBox(widget)) return;
    const int needed = CaptionWidth(widget);
    if (needed <= widget.width()) return;
    if (widget.maximumWidth() < needed) widget.setMaximumWidth(needed);
    if (PlacedByLayout(widget)) {
        widget.setMinimumWidth(needed);
        return;
    }
    QRect place = widget.geometry();
    const int more = needed - place.width();
    Qt::Alignment alignment = Qt::AlignLeft;
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) alignment = label->alignment();
    if (alignment & Qt::AlignRight) place.setLeft(place.left() - more);
    else if (alignment & Qt::AlignHCenter) place.adjust(-more / 2, 0, more - more / 2, 0);
    else place.setWidth(needed);
    const QRect before = widget.geometry();
    QWidget* content = GrowingContentOf(widget);
    const int rightmostBefore = content != nullptr ? RightmostShownChild(*content) : 0;
    widget.setGeometry(place);
    if (place.right() > before.right()) MakeRoomToTheRight(widget, before.right());
    if (content != nullptr) WidenToHoldControls(*content, rightmostBefore);
}

void GrowWithCaptions(QWidget& content) { content.setProperty(GrowsWithCaptionsProperty, true); }

void FitCaptions(QWidget& root)
{
    FitCaption(root);
    for (QWidget* child : root.findChildren<QWidget*>()) FitCaption(*child);
}

namespace {
QPointer<CaptionFitter>& Fitter()
{
    static QPointer<CaptionFitter> fitter;
    return fitter;
}
} // namespace

void InstallCaptionFitting()
{
    if (!Fitter().isNull() || QCoreApplication::instance() == nullptr) return;
    Fitter() = new CaptionFitter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(Fitter());
}

void RemoveCaptionFitting()
{
    delete Fitter().data();
}

namespace {

// The box a column's title takes in a header that wraps its titles: lines
// as wide as the column leaves room for, broken between words.
QRect WrappedTitle(const QHeaderView& header, int section, const QString& title)
{
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    const int room = std::max(1, header.sectionSize(section) - 2 * margin);
    return QFontMetrics(header.font()).boundingRect(QRect(0, 0, room, 100000), Qt::TextWordWrap | Qt::AlignHCenter,
                                                    title);
}

bool WrapsTitles(const QHeaderView& header) { return (header.defaultAlignment().toInt() & Qt::TextWordWrap) != 0; }

// The header as tall as its tallest wrapped title needs.
void FitHeaderToWrappedTitles(QHeaderView& header)
{
    const QAbstractItemModel* model = header.model();
    if (model == nullptr) return;
    const int line = QFontMetrics(header.font()).height();
    int tallest = line;
    for (int c = 0; c < header.count(); ++c)
        if (!header.isSectionHidden(c))
            tallest = std::max(tallest, WrappedTitle(header, c, model->headerData(c, Qt::Horizontal).toString()).height());
    // What a header of one line adds around its line, around all lines.
    header.setMinimumHeight(0);
    const int oneLine = header.sizeHint().height();
    header.setMinimumHeight(std::max(oneLine, oneLine - line + tallest));
}

} // namespace

void WrapColumnTitles(QTableView& grid)
{
    QHeaderView& header = *grid.horizontalHeader();
    if (!WrapsTitles(header)) {
        header.setTextElideMode(Qt::ElideNone);
        // A text flag among the alignment flags: the style draws the titles
        // with it.
        header.setDefaultAlignment(Qt::Alignment::fromInt(header.defaultAlignment().toInt() | Qt::TextWordWrap));
        QHeaderView* watched = &header;
        QObject::connect(&header, &QHeaderView::sectionResized, &header,
                         [watched] { FitHeaderToWrappedTitles(*watched); });
        QObject::connect(&header, &QHeaderView::sectionCountChanged, &header,
                         [watched] { FitHeaderToWrappedTitles(*watched); });
        if (header.model() != nullptr)
            QObject::connect(header.model(), &QAbstractItemModel::headerDataChanged, &header,
                             [watched] { FitHeaderToWrappedTitles(*watched); });
    }
    FitHeaderToWrappedTitles(header);
}

void FitColumnTitles(QTableView& grid)
{
    QHeaderView& header = *grid.horizontalHeader();
    for (int c = 0; c < header.count(); ++c)
        if (header.sectionSize(c) < header.sectionSizeHint(c)) header.resizeSection(c, header.sectionSizeHint(c));
}

namespace {

int Spread(const std::vector<std::vector<QWidget*>>& columns, const std::vector<int>& designLefts, const QString& mark,
           int gap)
{
    int right = 0;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const std::vector<QWidget*>& column = columns[c];
        if (column.empty()) continue;
        const int design = c < designLefts.size() ? designLefts[c] : column.front()->x();
        const int left = right > 0 ? std::max(design, right + gap) : design;
        int width = 0;
        for (QWidget* widget : column) {
            widget->move(left, widget->y());
            if (!widget->isHidden()) width = std::max(width, CaptionWidth(*widget) + MarkWidth(*widget, mark));
        }
        right = left + width;
    }
    return right;
}

} // namespace

int SpreadColumns(const std::vector<std::vector<QWidget*>>& columns) { return SpreadColumns(columns, CaptionGap); }

int SpreadColumns(const std::vector<std::vector<QWidget*>>& columns, int gap)
{
    // A column's design place is where its first control stood the first
    // time it was spread.
    const char* const designLeft = "zvDesignLeft";
    std::vector<int> lefts;
    for (const std::vector<QWidget*>& column : columns) {
        if (column.empty()) {
            lefts.push_back(0);
            continue;
        }
        QWidget* first = column.front();
        if (!first->property(designLeft).isValid()) first->setProperty(designLeft, first->x());
        lefts.push_back(first->property(designLeft).toInt());
    }
    return Spread(columns, lefts, {}, gap);
}

int SpreadColumns(const std::vector<std::vector<QWidget*>>& columns, const std::vector<int>& designLefts,
                  const QString& mark)
{
    return Spread(columns, designLefts, mark, CaptionGap);
}

namespace {

std::string NameOf(const QWidget& widget)
{
    return widget.objectName().isEmpty() ? widget.metaObject()->className() : widget.objectName().toStdString();
}

std::string Describe(const QWidget& widget)
{
    std::string text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) text = FromQt(button->text());
    else if (const auto* label = qobject_cast<const QLabel*>(&widget)) text = FromQt(label->text());
    return NameOf(widget) + (text.empty() ? std::string() : ": " + text);
}

// Where a control draws its caption, in its own coordinates (a check box's
// or radio button's with its indicator; a wrapped label's whole inside);
// empty for a control that shows no plain caption.
QRect CaptionRect(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->wordWrap() && HasPlainText(*label)) return label->contentsRect();
        if (!ShowsPlainText(*label)) return {};
        const QSize text = label->sizeHint();
        const Qt::Alignment a = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        const int height = std::min(text.height(), label->height());
        const int x = (a & Qt::AlignRight)     ? label->width() - text.width()
                      : (a & Qt::AlignHCenter) ? (label->width() - text.width()) / 2
                                               : 0;
        const int y = (a & Qt::AlignTop)      ? 0
                      : (a & Qt::AlignBottom) ? label->height() - height
                                              : (label->height() - height) / 2;
        return {x, y, text.width(), height};
    }
    const int needed = CaptionWidth(widget);
    if (needed <= 0) return {};
    if (qobject_cast<const QPushButton*>(&widget)) return {(widget.width() - needed) / 2, 0, needed, widget.height()};
    // A check box or radio button: the indicator and the line of text,
    // centred in the control's height.
    const int indicator = widget.style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, &widget);
    const int height = std::min(widget.height(), std::max(indicator, QFontMetrics(widget.font()).height()));
    return {0, (widget.height() - height) / 2, needed, height};
}

// What a control stacked above a caption hides of it: its caption, or the
// whole control for one that shows no caption; nothing for a plain
// container that paints no background and for an empty label.
QRect InkRect(const QWidget& widget)
{
    const QRect caption = CaptionRect(widget);
    if (!caption.isEmpty()) return caption.translated(widget.pos());
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        if (label->text().isEmpty() && label->pixmap().isNull()) return {};
    const bool plainContainer = std::string(widget.metaObject()->className()) == "QWidget" ||
                                (qobject_cast<const QFrame*>(&widget) != nullptr &&
                                 static_cast<const QFrame&>(widget).frameShape() == QFrame::NoFrame &&
                                 std::string(widget.metaObject()->className()) == "QFrame");
    if (plainContainer && !widget.autoFillBackground()) return {};
    return widget.geometry();
}

bool IsScrolledViewport(const QWidget& widget)
{
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget.parentWidget());
    return area != nullptr && area->viewport() == &widget;
}

// A widget of root's window that shows when root does (not one of a box or
// a dialog that belongs to it).
bool ShownWith(const QWidget& widget, const QWidget& root)
{
    return widget.isVisibleTo(&root) && widget.window() == root.window();
}

// The control whose edge cuts the caption (rect in the control's
// coordinates) on its way up to root; none inside a scrolled area.
const QWidget* CuttingEdge(const QWidget& widget, QRect rect, const QWidget& root)
{
    if (&widget == &root) return nullptr;
    const QWidget* child = &widget;
    while (child != &root && child->parentWidget() != nullptr) {
        const QWidget* parent = child->parentWidget();
        if (IsScrolledViewport(*parent)) return nullptr;
        rect.translate(child->pos());
        if (!parent->rect().contains(rect)) return parent;
        child = parent;
    }
    return nullptr;
}

// A control stacked above the caption (later among its siblings) that
// covers it or touches its end.
const QWidget* CoveringSibling(const QWidget& widget, const QRect& caption, const QWidget& root)
{
    constexpr int Touch = 3;
    const QWidget* parent = widget.parentWidget();
    if (parent == nullptr || &widget == &root) return nullptr;
    const QRect place = caption.translated(widget.pos()).adjusted(0, 0, Touch, 0);
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(&widget)) + 1; i < siblings.size(); ++i) {
        if (!siblings[i]->isWidgetType()) continue;
        const auto* sibling = static_cast<const QWidget*>(siblings[i]);
        if (sibling->isWindow() || !sibling->isVisibleTo(&root)) continue;
        if (InkRect(*sibling).intersects(place)) return sibling;
    }
    return nullptr;
}

void CheckHeader(const QHeaderView& header, std::vector<std::string>& faults)
{
    const QAbstractItemModel* model = header.model();
    if (model == nullptr || header.orientation() != Qt::Horizontal) return;
    const QFontMetrics metrics(header.font());
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    const int inSight = header.viewport()->width();
    const std::string grid = header.parentWidget() ? NameOf(*header.parentWidget()) : NameOf(header);
    for (int i = 0; i < header.count(); ++i) {
        if (header.isSectionHidden(i)) continue;
        const QString title = model->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        if (title.isEmpty()) continue;
        const int start = header.sectionViewportPosition(i);
        const int size = header.sectionSize(i);
        if (start >= inSight || start + size <= 0) continue;
        const std::string name = grid + " column " + std::to_string(i) + ": " + FromQt(title);
        int needed = metrics.size(Qt::TextSingleLine, title).width() + 2 * margin;
        if (WrapsTitles(header)) {
            // Whole when its widest line fits the column and all its lines
            // the header's height.
            const QRect wrapped = WrappedTitle(header, i, title);
            needed = wrapped.width() + 2 * margin;
            if (wrapped.height() > header.height()) {
                faults.push_back(name + " (" + std::to_string(wrapped.height()) + " lines high > " +
                                 std::to_string(header.height()) + ")");
                continue;
            }
        }
        if (size < needed) {
            faults.push_back(name + " (" + std::to_string(size) + " < " + std::to_string(needed) + ")");
            continue;
        }
        const QVariant aligned = model->headerData(i, Qt::Horizontal, Qt::TextAlignmentRole);
        const Qt::Alignment a = aligned.isValid() ? Qt::Alignment(aligned.toInt()) : header.defaultAlignment();
        const int end = (a & Qt::AlignLeft) ? start + needed : (a & Qt::AlignRight) ? start + size : start + (size + needed) / 2;
        if (start >= 0 && end > inSight) faults.push_back(name + " (out of sight)");
    }
}

// A content behind scroll bars whose window could grow on its screen to
// show more of it: the window is smaller than what it shows and than its
// screen allows.
void CheckScrolledContent(const QWidget& root, std::vector<std::string>& faults)
{
    const QWidget& window = *root.window();
    const QScreen* screen = window.screen();
    if (screen == nullptr) return;
    const QSize room = screen->availableGeometry().size();
    const QSize outer = window.frameGeometry().size();
    for (const QScrollArea* scroll : root.findChildren<QScrollArea*>()) {
        const QWidget* content = scroll->widget();
        if (content == nullptr || !ShownWith(*scroll, root) || !ShownWith(*content, root)) continue;
        const QSize shown = scroll->viewport()->size();
        const bool cutRight = content->width() > shown.width() && outer.width() < room.width();
        const bool cutBelow = content->height() > shown.height() && outer.height() < room.height();
        if (!cutRight && !cutBelow) continue;
        faults.push_back(NameOf(*content) + " (" + std::to_string(content->width()) + " x " +
                         std::to_string(content->height()) + " shown in " + std::to_string(shown.width()) + " x " +
                         std::to_string(shown.height()) + ", the window smaller than its screen)");
    }
}

} // namespace

std::vector<std::string> CaptionsNotWhole(const QWidget& root)
{
    std::vector<std::string> faults = NarrowCaptions(root);
    CheckScrolledContent(root, faults);
    if (qobject_cast<const QMessageBox*>(&root) != nullptr && root.width() < TitleBarWidth(root))
        faults.push_back("title: " + FromQt(root.windowTitle()) + " (" + std::to_string(root.width()) + " < " +
                         std::to_string(TitleBarWidth(root)) + ")");
    for (const QWidget* w : root.findChildren<QWidget*>()) {
        if (!ShownWith(*w, root)) continue;
        if (const auto* header = qobject_cast<const QHeaderView*>(w)) {
            CheckHeader(*header, faults);
            continue;
        }
        const QRect caption = CaptionRect(*w);
        if (caption.isEmpty()) continue;
        if (const auto* label = qobject_cast<const QLabel*>(w); label != nullptr && label->wordWrap() &&
                                                                label->heightForWidth(label->width()) > label->height())
            faults.push_back(Describe(*w) + " (wrapped, " + std::to_string(label->height()) + " < " +
                             std::to_string(label->heightForWidth(label->width())) + " high)");
        if (const QWidget* edge = CuttingEdge(*w, caption, root))
            faults.push_back(Describe(*w) + " (cut by " + edge->objectName().toStdString() + ")");
        if (const QWidget* cover = CoveringSibling(*w, caption, root))
            faults.push_back(Describe(*w) + " (under " + cover->objectName().toStdString() + ")");
    }
    return faults;
}

std::vector<std::string> NarrowCaptions(const QWidget& root)
{
    std::vector<std::string> narrow;
    for (const QWidget* w : root.findChildren<QWidget*>()) {
        if (!ShownWith(*w, root)) continue;
        const int needed = CaptionWidth(*w);
        if (needed <= w->width()) continue;
        narrow.push_back(Describe(*w) + " (" + std::to_string(w->width()) + " < " + std::to_string(needed) + ")");
    }
    return narrow;
}

} // namespace zv
