// The appointment-protocol window as a window: opening it from the case
// window, moving between entries, a new entry, deleting, the date and count
// inputs, the acute-mode panel, the help popups and leaving the window.
// Every handler works on the form's model (TerminprotokollModel) and the
// rules of protocol_entry.h.
#pragma once

#include <cstdint>
#include <string>

// Set by "Therapieplan aktualisieren?" ja, cleared by nein; false at start.
inline bool UpdateTherapyPlanFlag = false;

// The case window's command "Termine": leaves client mode (and stops while
// it is still on), ends the fact-check mode, brings the first interview
// into slot 0 when its file is there, opens the last stored entry (or a new
// one) and shows the window modally.
void OpenAppointmentProtocols();

// The acute-mode panel's quick index from the 44 boxes (the click of every
// box): captions, the "! ! !" mark and the light.  Stores nothing.
void ComputeAcuteRdq();

// The fixed texts of three popups.
inline constexpr const char* AcutePanelHelpText =
    "Jede Kategorie wird durch zwei gegenpolige Items dargestellt. Sie stehen jeweils untereinander. Sind Sie "
    "unsicher, in welche Richtung der Klient während des Termins tendierte, können sie beide Items mit einem "
    "Häkchen versehen. Mindestens ein Häkchen pro Kategorie muß gesetzt werden.";

// The window's handlers, by their names; in a namespace of their own since
// other windows have handlers of the same names.
namespace terminprotokoll {
void WeiterClick();
void ZurueckClick();
void SpeichernClick();
// The closing steps, whichever way the window is left ("Beenden", the
// close box, Escape).  Plan rows taken from the entry that no save of the
// protocols wrote stay in the plan grid as a change of the plan, the plan
// table being the plan last stored.
void FormClose();
// Escape or the close box over typed input the user lets go: the shown
// entry stays as it was stored (a new entry is not counted), nothing is
// saved and nothing taken into the plan.
void DropTypedInput();
void ExportClick();
void LoeschClick();
void Loeschen_neinClick();
void Loeschen_jaClick();
void DatumEnter();
void DatumEditingDone();
void Klienten_wievieleEditingDone();
void profis_wievieleEditingDone();
void RB_Therapieplan_jaClick();
void RB_Therapieplan_neinClick();
void CB_Eindruck_1Click();
void L_Eindruck_vornClick();
void HilfeClick();
void L_DatumClick();
// The handlers that only run RefreshProtocolControls, and those that do
// nothing.
void RB_ambulantClick();
void RB_aufsuchendClick();
void RB_stationaerClick();
void RB_Ort_10Change();
void RB_EinzelClick();
void RB_GrundstufeClick();
void RB_AufbaustufeClick();
void RB_AufbaustufeChange();
void RB_AngehoerigeClick();
void CB_CotherapeutClick();
void CB_BWHClick();
void CB_FAClick();
void CB_JVAClick();
void CB_sonstigeClick();
void CB_BezugstherapeutClick();
void L_KontaktartClick();
void P_AkutmodusClick();
void RB_KunstChange();
} // namespace terminprotokoll

// Whether the shown entry holds what the user typed or ticked since it was
// shown or last saved.
bool ProtocolHoldsTypedInput();

// The events of the form by control name, as the window passes them on
// after it has written the user's input into the model: a click (the
// clicked box or button already ticked), a right click, an edit left or
// confirmed, an edit entered.  Names without a handler do nothing.
void ProtocolFormClick(const std::string& control);
void ProtocolFormContextPopup(const std::string& control);
void ProtocolFormEditingDone(const std::string& control);
void ProtocolFormEntered(const std::string& control);

// The text a right click on the control shows in a message box; empty for
// controls without one.
std::string ProtocolFormPopupText(const std::string& control);
