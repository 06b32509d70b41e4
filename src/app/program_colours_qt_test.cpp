// Every landed window, as the program creates it, draws its captions in a
// colour that differs from what lies behind them: no label, box, button or
// field shows its text in its own background colour.
#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/program_forms_test_fixture.h"

namespace programtest {
namespace {

QPalette::ColorGroup GroupOf(const QWidget& widget)
{
    return widget.isEnabled() ? QPalette::Active : QPalette::Disabled;
}

// The colour painted behind the widget's text: a push button and a field
// fill their own face, anything else shows the nearest widget that fills
// its background (the window at the latest).
QColor BackgroundBehind(const QWidget& widget)
{
    const QPalette::ColorGroup group = GroupOf(widget);
    if (qobject_cast<const QPushButton*>(&widget) != nullptr) return widget.palette().color(group, QPalette::Button);
    if (qobject_cast<const QLineEdit*>(&widget) != nullptr) return widget.palette().color(group, QPalette::Base);
    for (const QWidget* w = &widget; w != nullptr; w = w->parentWidget()) {
        const bool fills = w->autoFillBackground() && w->backgroundRole() != QPalette::NoRole;
        if (fills || w->isWindow()) return w->palette().color(group, w->isWindow() && !fills ? QPalette::Window : w->backgroundRole());
    }
    return {};
}

QColor TextColour(const QWidget& widget)
{
    const QPalette::ColorRole role = qobject_cast<const QLineEdit*>(&widget) != nullptr ? QPalette::Text
                                     : qobject_cast<const QPushButton*>(&widget) != nullptr ? QPalette::ButtonText
                                                                                             : QPalette::WindowText;
    return widget.palette().color(GroupOf(widget), role);
}

QString CaptionOf(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) return box->title();
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) return edit->text();
    return {};
}

// Two colours a reader cannot tell apart.
bool Alike(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 48;
}

// The captioned widgets of the window whose text vanishes in their
// background, with both colours.
std::vector<std::string> CaptionsInTheirBackground(QWidget& window)
{
    std::vector<std::string> found;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // The main window's dialogs are looked at as windows of their own.
        if (widget->window() != &window || CaptionOf(*widget).trimmed().isEmpty()) continue;
        const QColor text = TextColour(*widget);
        const QColor background = BackgroundBehind(*widget);
        if (Alike(text, background))
            found.push_back(widget->objectName().toStdString() + " " + text.name().toStdString() + " on " +
                            background.name().toStdString());
    }
    return found;
}

TEST_F(ProgramFormsTest, NoWindowDrawsACaptionInItsBackgroundColour)
{
    ExpectNoneInAnyWindow(&CaptionsInTheirBackground);
}

} // namespace
} // namespace programtest
