// Mirrors a plain dialog model (TFormModel) onto the widgets of a form that
// carry the same object names.
#pragma once

#include <QString>
#include <functional>

#include "forms/form_model.h"

class QWidget;

// Copies the model's state onto the widgets: texts and captions, ticks,
// enabled, visible, the background and the text colour (kept in the
// properties "zvColor" and "zvTextColor") and the top position (kept in
// "zvTop").  No handler runs meanwhile.  A radio group is one Tab stop: its
// ticked button (or, with none ticked or the ticked one hidden or disabled,
// its first one that can take the focus).
void SyncWidgetsFromModel(QWidget& form, const TFormModel& model);

// Puts the radio buttons of each model group (TControlState::Group) into one
// exclusive button group of the form: Tab stops once in the group and the
// arrow keys move and tick inside it.  ConnectModelWidgets does it.
void GroupModelRadioButtons(QWidget& form, const TFormModel& model);

// Connects every widget of the model: typed texts go into the model at once;
// a finished edit, a click and a right click call the given functions with
// the control's name (a click on a radio button always ticks it).
struct TFormModelHandlers {
    std::function<void(const std::string&)> EditingDone;
    std::function<void(const std::string&)> Entered;        // an edit gets the focus
    std::function<void(const std::string&)> Clicked;        // radio buttons, check boxes, buttons
    std::function<void(const std::string&)> ContextHelp;    // right click
};
void ConnectModelWidgets(QWidget& form, TFormModel& model, const TFormModelHandlers& handlers);
