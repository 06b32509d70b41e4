/*
 * Defines the controls of the appointment-protocol form and keeps its one shared model. Build
 * fills a blank form with controls, colours and initial visibility; DesignForm does this once and
 * keeps the result as a constant template. TerminprotokollModel hands out the mutable form, which
 * begins as a copy of that template. ResetProtocolFormModel copies the whole template back, while
 * RestoreProtocolFormDesign takes over just the controls, the height and the panel's place. The
 * code tables pair control names with the codes stored in the protocol columns.
 */
#include "documentation/protocol_model.h"

// The order of this table and the next two counts: the export keeps parallel arrays that map each
// position to a label. Moving an entry here without changing those arrays would print the wrong
// name.
const TCodeControl SettingButtons[3] = {{"RB_ambulant", "b"}, {"RB_aufsuchend", "a"}, {"RB_stationaer", "h"}};
const TCodeControl MethodButtons[6] = {{"RB_Einzel", "e"},      {"RB_Grundstufe", "g"}, {"RB_Aufbaustufe", "a"},
                                       {"RB_Angehoerige", "f"}, {"RB_Kunst", "t"},      {"RB_Fallbesprechung", "i"}};
const TCodeControl ParticipationButtons[3] = {{"RB_Teilnahme_Klient_ja", "1"},
                                              {"RB_Teilnahme_Klient_entschuldigt", "0"},
                                              {"RB_Teilnahme_Klient_unentschuldigt", "-1"}};
const TCodeControl ContactKindButtons[5] = {
    {"RB_Art1", "1"}, {"RB_Art2", "2"}, {"RB_Art3", "3"}, {"RB_Art4", "4"}, {"RB_Art5", "5"}};
// The code of each box is the digit looked for in column 9, which can hold several at once: "01"
// stands for the first two boxes.
const TCodeControl FunctionBoxes[6] = {{"CB_Bezugstherapeut", "0"}, {"CB_Cotherapeut", "1"}, {"CB_BWH", "2"},
                                       {"CB_FA", "3"},              {"CB_JVA", "4"},         {"CB_sonstige", "5"}};
const TCodeControl OtherEventValenceButtons[2] = {{"sonst_positiv", "1"}, {"sonst_negativ", "0"}};

const char* const ProtocolEdits[11] = {"Klienten_wieviele", "Klienten_wer",    "profis_wieviele", "profis_wer",
                                       "Themen1",           "Themen2",         "Themen3",         "Interventionen1",
                                       "Interventionen2",   "Interventionen3", "sonstiges_Ereignis"};

std::string PlaceButton(int k) { return "RB_Ort_" + std::to_string(k); }
std::string EventBox(int k) { return "CB_Ereignis_" + std::to_string(k); }
std::string ImpressionBox(int k) { return "CB_Eindruck_" + std::to_string(k); }

namespace {

using K = TControlKind;

// Serves labels and buttons alike; Name is the key under which the control is later found in the
// model.
struct TLabelRow {
    const char* Name;
    const char* Caption;
};

const TLabelRow kLabels[] = {
    {"L_Therapieplan_aufrufen", "Therapieplan aktualisieren?"},
    {"L_Datum", "Datum:"},
    {"L_Setting", "Setting:"},
    {"L_Ort", "Ort:"},
    {"L_Form", "Form:"},
    {"L_Klienten", "Klienten:"},
    {"L_wer_klienten", "Wer?"},
    {"L_Profis", "Profis:"},
    {"L_wer_profis", "Wer?"},
    {"L_Kontaktart", "Art:"},
    {"L_Ereignis", "Ereignis:"},
    {"L_Plus", "+"},
    {"L_Minus", "–"},
    {"L_Minus1", "R"},
    {"L_Themen", "Themen:"},
    {"L_Interventionen", "Interventionen:"},
    {"L_Eindruck_vorn", "<<<"},
    {"L_Eindruck_1", "Akutmodus am"},
    {"L_Eindruck_2", ""},
    {"L_Achtung", "! ! !"},
    {"L_Eindruck_3", "RDQ:"},
    {"L_Eindruck_4", "Handlungsbedarf"},
};

const TLabelRow kButtons[] = {
    {"Zurueck", "Zurück"}, {"Loesch", "Termin löschen"}, {"Export", "Exportieren"},   {"Hilfe", "Hilfe"},
    {"Speichern", "Beenden"}, {"Weiter", "Weiter"},       {"Loeschen_ja", "Ja"},       {"Loeschen_nein", "Nein"},
};

// The shared group name ties the buttons together as one choice. Captions start empty here.
void AddGroup(TFormModel& m, const TCodeControl* buttons, int count, const char* group)
{
    for (int k = 0; k < count; ++k) m.Add(buttons[k].Control, K::RadioButton, "", group);
}

void Build(TProtocolForm& f)
{
    TFormModel& m = f.Controls;
    m.Add("Datum", K::Edit);
    m["Datum"].Color = FormColorWhite;
    // Paints all eleven edits alike; the exception for the other-event edit must follow the loop,
    // or the loop would paint over it.
    for (const char* edit : ProtocolEdits) {
        m.Add(edit, K::Edit);
        m[edit].Color = ProtocolEntryColour;
    }
    m["sonstiges_Ereignis"].Color = FormColorWhite;
    for (const TLabelRow& label : kLabels) {
        m.Add(label.Name, K::Label, label.Caption);
        m[label.Name].Color = FormColorMenu;
    }
    // Has to come after the label loop, which gives this label the menu colour first.
    m["L_Eindruck_1"].Color = ProtocolEntryColour;

    m.Add("RB_Therapieplan_ja", K::RadioButton, "ja", "plan");
    m.Add("RB_Therapieplan_nein", K::RadioButton, "nein", "plan");
    AddGroup(m, SettingButtons, 3, "setting");
    for (int k = 1; k <= 15; ++k) m.Add(PlaceButton(k), K::RadioButton, "", "place");
    AddGroup(m, MethodButtons, 6, "method");
    AddGroup(m, ParticipationButtons, 3, "participation");
    AddGroup(m, ContactKindButtons, 5, "contact");
    m.Add("sonst_positiv", K::RadioButton, "positiv", "valence");
    m.Add("sonst_negativ", K::RadioButton, "negativ", "valence");
    for (const TCodeControl& box : FunctionBoxes) m.Add(box.Control, K::CheckBox);
    for (int k = 0; k <= 15; ++k) m.Add(EventBox(k), K::CheckBox);
    // Two boxes for each of the 22 impression pairs, 44 in all, numbered like the labels the
    // export reads.
    for (int k = 1; k <= 44; ++k) m.Add(ImpressionBox(k), K::CheckBox);

    for (const char* panel : {"P_Ereignis", "P_sonstiges_Ereignis", "P_Akutmodus", "Panel_loeschen"}) {
        m.Add(panel, K::Panel);
        m[panel].Color = FormColorMenu;
    }
    // These two panels start hidden, unlike the other two from the loop above, and each restore of
    // the design hides them again.
    m["P_sonstiges_Ereignis"].Visible = false;
    m["Panel_loeschen"].Visible = false;
    // The colour light: a circle whose fill colour is its Color.
    m.Add("Farbampel", K::Panel);
    m["Farbampel"].Color = FormColorWhite;
    m["Farbampel"].Visible = false;
    for (const TLabelRow& button : kButtons) m.Add(button.Name, K::Button, button.Caption);
}

const TProtocolForm& DesignForm()
{
    // Built on the first call and constant from then on, so later changes to the live form cannot
    // reach the template.
    static const TProtocolForm design = [] {
        TProtocolForm f;
        Build(f);
        // Must follow Build: the copy makes both sets of controls equal, so a fresh form shows no
        // unsaved input. Taken earlier, it would be empty.
        f.ShownControls = f.Controls;   // nothing typed
        return f;
    }();
    return design;
}

} // namespace

TProtocolForm& TerminprotokollModel()
{
    // A copy of the template, created on first use. Callers share this one object.
    static TProtocolForm form = DesignForm();
    return form;
}

// Assigns into the existing object, so references to the form stay valid. It also clears the
// choices hidden for the run and the remembered entry, which RestoreProtocolFormDesign keeps.
void ResetProtocolFormModel() { TerminprotokollModel() = DesignForm(); }

void RestoreProtocolFormDesign(TProtocolForm& form)
{
    const TProtocolForm& design = DesignForm();
    // Replaces the controls as a whole, including captions, input and visibility. ShownControls is
    // left as it was, so the two can differ until it is set again.
    form.Controls = design.Controls;
    form.Height = design.Height;
    form.AcutePanelLeft = design.AcutePanelLeft;
    // Comes after the copy, because the template knows nothing of these choices and would bring
    // them back into view.
    for (const std::string& control : form.HiddenForTheRun) form.Controls[control].Visible = false;
}
