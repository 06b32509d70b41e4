// A plain model of a dialog: the state of every control by its object name.
//
// Dialogs with many rules keep their controls' state here; the rules work on
// the model and the Qt form copies it to and from its widgets.  Tests drive
// the rules through the model alone.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

// Colour numbers in blue-green-red order, and the two system colours the
// dialogs use (the form resolves them through its palette).
inline constexpr std::int32_t FormColorRed = 255;
inline constexpr std::int32_t FormColorWhite = 16777215;
inline constexpr std::int32_t FormColorMenu = static_cast<std::int32_t>(0x80000004u);     // system colour "menu"
inline constexpr std::int32_t FormColorDefault = static_cast<std::int32_t>(0x20000000u);  // the control's own colour

enum class TControlKind { Edit, Label, RadioButton, CheckBox, Panel, Button };

struct TControlState {
    TControlKind Kind = TControlKind::Label;
    std::string Text;          // edits: the text; others: the caption
    bool Checked = false;
    bool Enabled = true;
    bool Visible = true;
    std::int32_t Color = FormColorDefault;       // the background
    std::int32_t TextColor = FormColorDefault;   // the colour of the text or caption
    std::int32_t Top = -1;     // vertical position where a rule moves the control; -1 = as laid out
    std::string Group;         // radio buttons: ticking one unticks the others of its group
};

class TFormModel {
public:
    void Add(const std::string& name, TControlKind kind, const std::string& text = {}, const std::string& group = {});
    // The control of that name; an unknown name is a programming error and
    // ends the program.
    TControlState& operator[](const std::string& name);
    const TControlState& operator[](const std::string& name) const;
    bool Has(const std::string& name) const { return controls.count(name) != 0; }
    // Ticks a radio button and unticks the rest of its group, or ticks and
    // unticks a check box.
    void SetChecked(const std::string& name, bool checked);
    const std::vector<std::string>& Names() const { return order; }

private:
    std::map<std::string, TControlState> controls;
    std::vector<std::string> order;
};

// Whether two states of one form differ in what the user enters: the text of
// an edit or the tick of a radio button or check box.  Captions, colours and
// what is enabled or shown are the form's own and do not count.
bool InputDiffers(const TFormModel& before, const TFormModel& after);
