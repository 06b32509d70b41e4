/*
 * Carries a dialog's state between its model and the widgets of the same object names, in both
 * directions. Radio buttons are grouped first and signals connected after that; from then on
 * typing and clicks write into the model, and a sync puts the model back on the widgets. A sync
 * makes no radio groups, it only uses those already made. Dynamic properties on the widgets
 * remember the colours applied last, so a repeated sync can skip them.
 */
#include "forms/form_model_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QWidget>
#include <map>
#include <vector>

#include "forms/colours_qt.h"
#include "forms/event_watch_qt.h"
#include "platform/qt_services_qt.h"

namespace {

const char* const ModelTextColourProperty = "zvModelTextColor";

// The background; true when the palette was set anew, so that a text colour
// of the model has to be put on again.
bool ApplyColour(QWidget& widget, std::int32_t colour)
{
    // The validity test matters because an unset property reads as 0, which would pass for colour
    // 0 being applied already.
    if (widget.property("zvColor").isValid() && widget.property("zvColor").toInt() == colour) return false;
    if (colour == FormColorMenu || colour == FormColorDefault) {
        // An empty palette drops the colours set on the widget itself, the text colour included,
        // hence the true returned below.
        widget.setPalette(QPalette());
        widget.setAutoFillBackground(colour == FormColorMenu && qobject_cast<QLabel*>(&widget) == nullptr);
        widget.setProperty("zvColor", colour);
        return true;
    }
    zv::SetBackgroundBgr(widget, colour);
    return false;
}

// The text colour.  The default leaves a colour the form gave the widget
// itself, unless the model had set one before: then the palette starts
// again from the background alone.
void ApplyTextColour(QWidget& widget, std::int32_t colour, std::int32_t background, bool paletteRenewed)
{
    const QVariant fromModel = widget.property(ModelTextColourProperty);
    if (colour == FormColorDefault) {
        if (!fromModel.isValid()) return;
        // Invalid values remove the properties. With zvColor left in place, ApplyColour would
        // return early on the same background and the fresh palette would lose it.
        widget.setProperty(ModelTextColourProperty, QVariant());
        widget.setProperty("zvTextColor", QVariant());
        widget.setProperty("zvColor", QVariant());
        widget.setPalette(QPalette());
        ApplyColour(widget, background);
        return;
    }
    // After a renewed palette the remembered number proves nothing: with 255 stored and 255
    // wanted, the colour went with the old palette and must be set again.
    if (!paletteRenewed && fromModel.isValid() && fromModel.toInt() == colour) return;
    zv::SetTextColorBgr(widget, colour);
    widget.setProperty(ModelTextColourProperty, colour);
}

const char* const GroupProperty = "zvRadioGroup";

// The form's button groups of the model's radio groups.
std::vector<QButtonGroup*> RadioGroups(QWidget& form)
{
    std::vector<QButtonGroup*> groups;
    for (QButtonGroup* group : form.findChildren<QButtonGroup*>(Qt::FindDirectChildrenOnly))
        if (group->property(GroupProperty).isValid()) groups.push_back(group);
    return groups;
}

// The ticked button, else (none ticked, or the ticked one hidden or closed)
// the first that can take the focus, keeps the group's Tab stop.
void OneTabStop(QButtonGroup& group)
{
    QAbstractButton* stop = group.checkedButton();
    // Tests isHidden, not isVisible: before the form is shown no button is visible, yet those not
    // hidden explicitly must still count.
    if (stop != nullptr && (!stop->isEnabled() || stop->isHidden())) stop = nullptr;
    if (stop == nullptr)
        for (QAbstractButton* button : group.buttons())
            if (button->isEnabled() && !button->isHidden()) {
                stop = button;
                break;
            }
    // Changes the Tab bit alone, so focus by click stays. With no usable button, stop is null and
    // all of them lose the bit.
    for (QAbstractButton* button : group.buttons()) {
        const Qt::FocusPolicy policy = button->focusPolicy();
        button->setFocusPolicy(button == stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                              : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

} // namespace

void GroupModelRadioButtons(QWidget& form, const TFormModel& model)
{
    std::map<std::string, QButtonGroup*> groups;
    for (QButtonGroup* group : RadioGroups(form)) groups[group->property(GroupProperty).toString().toStdString()] = group;
    for (const std::string& name : model.Names()) {
        const TControlState& state = model[name];
        if (state.Kind != TControlKind::RadioButton || state.Group.empty()) continue;
        auto* radio = form.findChild<QRadioButton*>(QString::fromStdString(name));
        // A button that already has a group keeps it, so a repeated call adds only new buttons,
        // into the groups collected above.
        if (radio == nullptr || radio->group() != nullptr) continue;
        QButtonGroup*& group = groups[state.Group];
        if (group == nullptr) {
            group = new QButtonGroup(&form);
            group->setProperty(GroupProperty, QString::fromStdString(state.Group));
        }
        radio->setAutoExclusive(false);
        group->addButton(radio);
    }
    for (auto& [name, group] : groups) OneTabStop(*group);
}

void SyncWidgetsFromModel(QWidget& form, const TFormModel& model)
{
    // While the model's ticks are put on, a group may be left without one.
    const std::vector<QButtonGroup*> groups = RadioGroups(form);
    // An exclusive group refuses to untick its ticked button, so a model with no tick in the group
    // would leave the old one on screen.
    for (QButtonGroup* group : groups) group->setExclusive(false);
    for (const std::string& name : model.Names()) {
        QWidget* widget = form.findChild<QWidget*>(QString::fromStdString(name));
        if (widget == nullptr) continue;
        const TControlState& state = model[name];
        const QSignalBlocker blocker(widget);
        const QString text = zv::ToQt(state.Text);
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            // Setting the same text again would still move the cursor to the end and drop the
            // selection while the user types.
            if (edit->text() != text) edit->setText(text);
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->setText(text);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            button->setText(text);
            if (button->isCheckable()) button->setChecked(state.Checked);
        }
        widget->setEnabled(state.Enabled);
        widget->setVisible(state.Visible);
        // ApplyColour runs first, as an argument, since it may replace the palette and with it the
        // text colour.
        ApplyTextColour(*widget, state.TextColor, state.Color, ApplyColour(*widget, state.Color));
        widget->setProperty("zvTop", state.Top);
    }
    // Tab stops wait until here because they depend on the ticks and the enabled and hidden states
    // just applied.
    for (QButtonGroup* group : groups) {
        group->setExclusive(true);
        OneTabStop(*group);
    }
}

// The connections keep a pointer to the model and their own copies of the handlers, so the model
// must live as long as the widgets can emit. Call it once per form: a second call would connect
// again, and each click would run Clicked twice.
void ConnectModelWidgets(QWidget& form, TFormModel& model, const TFormModelHandlers& handlers)
{
    GroupModelRadioButtons(form, model);
    for (const std::string& name : model.Names()) {
        QWidget* widget = form.findChild<QWidget*>(QString::fromStdString(name));
        if (widget == nullptr) continue;
        TFormModel* m = &model;
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            QObject::connect(edit, &QLineEdit::textEdited, edit,
                             [m, name](const QString& text) { (*m)[name].Text = zv::FromQt(text); });
            if (handlers.EditingDone) {
                // Reads the text once more, as textEdited reports typing but not a setText by the
                // program, so the handler finds the model up to date.
                QObject::connect(edit, &QLineEdit::editingFinished, edit, [m, name, edit, handlers] {
                    (*m)[name].Text = zv::FromQt(edit->text());
                    handlers.EditingDone(name);
                });
            }
            if (handlers.Entered) {
                edit->installEventFilter(new zv::TEventWatch(
                    [name, handlers](QObject*, QEvent* event) {
                        if (event->type() == QEvent::FocusIn) handlers.Entered(name);
                        return false;
                    },
                    edit));
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // A radio button outside a model group is a box of its own.
            if (auto* radio = qobject_cast<QRadioButton*>(button)) radio->setAutoExclusive(false);
            // Return in an edit finishes the edit; it never presses a button.
            if (auto* push = qobject_cast<QPushButton*>(button)) {
                push->setAutoDefault(false);
                push->setDefault(false);
            }
            QObject::connect(button, &QAbstractButton::clicked, button, [m, name, button, handlers](bool checked) {
                // A ticked radio button outside an exclusive group toggles off when clicked and
                // reports false; passing true keeps the model's tick. The model is written before
                // Clicked runs, so the rules see the new state.
                if (button->isCheckable()) {
                    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
                    m->SetChecked(name, radio ? true : checked);
                }
                if (handlers.Clicked) handlers.Clicked(name);
            });
        }
        if (handlers.ContextHelp) {
            widget->setContextMenuPolicy(Qt::CustomContextMenu);
            QObject::connect(widget, &QWidget::customContextMenuRequested, widget,
                             [name, handlers](const QPoint&) { handlers.ContextHelp(name); });
        }
    }
}
