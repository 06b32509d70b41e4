/*
 * Holds the state of a form's controls by name and compares two such states. Controls are added
 * first: looking up a name that was never added ends the program, which is why the comparison asks
 * Has before it reads.
 */
#include "forms/form_model.h"

#include <cstdio>
#include <cstdlib>

void TFormModel::Add(const std::string& name, TControlKind kind, const std::string& text, const std::string& group)
{
    TControlState state;
    state.Kind = kind;
    state.Text = text;
    state.Group = group;
    // A name added twice keeps its first state and its one place in the order.
    if (controls.emplace(name, state).second) order.push_back(name);
}

TControlState& TFormModel::operator[](const std::string& name)
{
    auto it = controls.find(name);
    if (it == controls.end()) {
        std::fprintf(stderr, "form model: unknown control %s\n", name.c_str());
        std::abort();
    }
    return it->second;
}

const TControlState& TFormModel::operator[](const std::string& name) const
{
    return const_cast<TFormModel&>(*this)[name];
}

void TFormModel::SetChecked(const std::string& name, bool checked)
{
    TControlState& control = (*this)[name];
    if (checked && control.Kind == TControlKind::RadioButton && !control.Group.empty()) {
        // Checking one radio button clears every other control of its group, whatever its kind;
        // unchecking one leaves the rest alone.
        for (auto& [other, state] : controls) {
            if (other != name && state.Group == control.Group) state.Checked = false;
        }
    }
    control.Checked = checked;
}

// Goes by the names in `after`, so a control that only `before` has does not count as a
// difference.
bool InputDiffers(const TFormModel& before, const TFormModel& after)
{
    for (const std::string& name : after.Names()) {
        if (!before.Has(name)) return true;
        const TControlState& was = before[name];
        const TControlState& now = after[name];
        switch (now.Kind) {
        case TControlKind::Edit:
            if (was.Text != now.Text) return true;
            break;
        case TControlKind::RadioButton:
        case TControlKind::CheckBox:
            if (was.Checked != now.Checked) return true;
            break;
        default: break;
        }
    }
    return false;
}
