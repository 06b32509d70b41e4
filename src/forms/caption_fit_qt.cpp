#include "forms/caption_fit_qt.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextDocument>

namespace zv {
namespace {

bool ShowsPlainText(const QLabel& label)
{
    if (label.wordWrap() || label.text().isEmpty() || !label.pixmap().isNull()) return false;
    const Qt::TextFormat format = label.textFormat();
    return format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(label.text()));
}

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

// A control placed by a layout of its parent (and not by its position).
bool PlacedByLayout(const QWidget& widget)
{
    const QWidget* parent = widget.parentWidget();
    return parent != nullptr && parent->layout() != nullptr;
}

// The controls in the row of one that grew to the right, which it now
// covers, move right as far as it grew (and so the ones they then cover).
void MakeRoomToTheRight(const QWidget& grown, int formerRight)
{
    const QWidget* parent = grown.parentWidget();
    if (parent == nullptr) return;
    const QRect place = grown.geometry();
    for (QObject* object : parent->children()) {
        if (!object->isWidgetType() || object == &grown) continue;
        auto* sibling = static_cast<QWidget*>(object);
        const QRect other = sibling->geometry();
        const bool sameRow = other.top() <= place.bottom() && other.bottom() >= place.top();
        if (sibling->isHidden() || !sameRow || other.left() <= formerRight || other.left() > place.right()) continue;
        const int formerSiblingRight = other.right();
        sibling->move(place.right() + 1, other.top());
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
    if (widget.isWindow()) return;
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
    widget.setGeometry(place);
    if (place.right() > before.right()) MakeRoomToTheRight(widget, before.right());
}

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

std::vector<std::string> NarrowCaptions(const QWidget& root)
{
    std::vector<std::string> narrow;
    for (const QWidget* w : root.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&root)) continue;
        const int needed = CaptionWidth(*w);
        if (needed <= w->width()) continue;
        const auto* button = qobject_cast<const QAbstractButton*>(w);
        const QString text = button ? button->text() : static_cast<const QLabel*>(w)->text();
        narrow.push_back(w->objectName().toStdString() + ": " + text.toStdString() + " (" +
                         std::to_string(w->width()) + " < " + std::to_string(needed) + ")");
    }
    return narrow;
}

} // namespace zv
