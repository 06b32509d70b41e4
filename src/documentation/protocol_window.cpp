#include "documentation/protocol_window.h"

#include <array>
#include <optional>
#include <string_view>

#include "casedata/model/case_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "casewindow/case_window.h"
#include "casewindow/first_interview.h"
#include "casewindow/therapy_plan.h"
#include "documentation/protocol_entry.h"
#include "documentation/protocol_export.h"
#include "documentation/protocol_model.h"
#include "documentation/protocol_plan_transfer.h"
#include "documentation/protocol_save.h"
#include "documentation/protocol_services.h"
#include "forms/window_registry.h"
#include "help/help_table.h"
#include "platform/clock.h"
#include "platform/ui_services.h"
#include "scoring/impression_indices.h"
#include "shell/access_control.h"

namespace {

constexpr const char* kComplete = "Zuerst den aktuellen Eintrag vervollständigen!";
constexpr const char* kDateRefused = "Geben Sie ein Datum ab dem 01.01.2000 in der Form TT.MM.JJJJ ein!";
constexpr const char* kLastEntry = "Letzter Eintrag erreicht: Es können höchstens 1000 Termine protokolliert werden!";
constexpr int kHelpTopic = 10;
constexpr int kVictimContactPair = 6;

TProtocolForm& F() { return TerminprotokollModel(); }
TControlState& C(const std::string& name) { return F().Controls[name]; }
bool InTable(std::int32_t e) { return e >= 1 && e <= ProtocolCapacity; }

// The entry the window has shown since "Beenden" was pressed; the closing
// that follows takes no second copy of it into the plan.
bool transferredBeforeClose = false;

// The plan table as it was stored before the closing took rows of the entry
// into it, held until a save of the protocols writes those rows with the
// first interview.
std::optional<TTherapyPlan> planBeforeTransfer;

// A new entry becomes counted once it is accepted.
bool CountNewEntry()
{
    if (CurrentProtocolEntry != AppointmentProtocolCount + 1) return false;
    ++AppointmentProtocolCount;
    return true;
}

// The shown entry into the plan when "Therapieplan aktualisieren?" was
// answered with ja and the entry still says so.
bool TransferShownEntry()
{
    if (!UpdateTherapyPlanFlag || !C("RB_Therapieplan_ja").Checked) return false;
    Anam_bearbeitenModel()["P_Therapieplan"].Visible = true;
    Windows().Sync(TWindowId::CaseWindow);
    const std::int32_t rowsBefore = PlanRowCountOf(TherapyPlan);
    std::optional<TTherapyPlan> before;
    if (!planBeforeTransfer) before = TherapyPlan;
    TransferEntryToTherapyPlan(CurrentProtocolEntry);
    if (before && PlanRowCountOf(TherapyPlan) != rowsBefore) planBeforeTransfer = std::move(before);
    return true;
}

// Rows the closing took into the plan that no save has written stay in the
// plan grid as a change of the plan, as typed rows do: the case window asks
// before they go, and "Nein" lets them go.  The plan table goes back to the
// plan last stored.
void KeepUnsavedTransferAsPlanChange()
{
    if (!planBeforeTransfer) return;
    TTherapyPlanEdit& edit = TherapyPlanModel();
    edit.Rows = TherapyPlanGridRows(PlanRowCountOf(TherapyPlan));
    edit.Modified = true;
    TherapyPlan = *planBeforeTransfer;
    planBeforeTransfer.reset();
}

// A stored entry left incomplete goes back to what was stored.
void RestoreShownEntry()
{
    const TProtocolForm& form = F();
    const std::int32_t n = CurrentProtocolEntry;
    if (form.ShownEntry != n || n < 1 || n > AppointmentProtocolCount) return;
    for (int c = 0; c <= 43; ++c) AppointmentProtocols[c][n] = form.ShownCells[static_cast<std::size_t>(c)];
}

// The shown entry has reached the file as the form shows it: nothing of it
// is unsaved now.
void NoteShownEntrySaved()
{
    TProtocolForm& form = F();
    const std::int32_t n = CurrentProtocolEntry;
    if (form.ShownEntry != n || n < 1 || n > AppointmentProtocolCount) return;
    for (int c = 0; c <= 43; ++c) form.ShownCells[static_cast<std::size_t>(c)] = AppointmentProtocols[c][n];
    form.ShownControls = form.Controls;
}

// The window closes with its entry saved, dropped or put back as it was
// stored: what its controls show then is nothing the user still holds.
void NothingHeldAfterClosing() { F().ShownControls = F().Controls; }

// Saves the protocols while the form goes on showing its entry.  The save
// may give that entry another place (the date sort, a first interview read
// in front of it); the form follows it there, so that what it stores,
// deletes or puts back later goes to that entry and to no other.
void SaveWhileShown()
{
    TProtocolForm& form = F();
    const bool followed = form.ShownEntry == CurrentProtocolEntry;
    bool firstWritten = false;
    SaveProtocols(nullptr, &firstWritten);
    // The plan rows taken from the entry went into the file with it.
    if (firstWritten) planBeforeTransfer.reset();
    if (followed) form.ShownEntry = CurrentProtocolEntry;
    ShowProtocolEntryPlace();
}

// One step back or forth after the shown entry was checked and saved.
void Move(std::int32_t step)
{
    if (!CheckProtocolEntry(CurrentProtocolEntry)) {
        zv::ShowMessage(kComplete);
        return;
    }
    CountNewEntry();
    // The step goes from the place the entry was shown at; the sort may have
    // moved the entry itself elsewhere.
    std::int32_t from = CurrentProtocolEntry;
    SaveProtocols(&from);
    if (from + step > ProtocolCapacity) {
        zv::ShowMessage(kLastEntry);
        ShowProtocolEntry();
        return;
    }
    CurrentProtocolEntry = from + step;
    ShowProtocolEntry();
}

void RefreshToday()
{
    const zv::CalendarDate today = zv::Today();
    TodayText = DateText(today.Day, today.Month, today.Year);
}

// A count edit left: a whole number is stored and the rules run again.
void CountEditingDone(const char* edit, int column)
{
    const std::string text = C(edit).Text;
    if (IsMissing(ParseIntOrMissing(text))) {
        C(edit).Color = FormColorRed;
        return;
    }
    C(edit).Color = ProtocolEntryColour;
    if (InTable(CurrentProtocolEntry)) AppointmentProtocols[column][CurrentProtocolEntry] = text;
    RefreshProtocolControls();
}

void ShowHelpEntryText(int entry) { zv::ShowMessage(HelpTable[kHelpTopic][entry]); }

using THandler = void (*)();

struct TClickRow {
    std::string_view Control;
    THandler Run;
};

} // namespace

// --- opening --------------------------------------------------------------------------------

void OpenAppointmentProtocols()
{
    // 1.
    LeaveClientMode();
    FactCheckModeFlag = false;
    if (ClientModeFlag) return;
    // The stored entries are in memory before the form shows them.
    LoadFirstInterviewKeepingCaseTables();
    // 2.-4.
    CurrentProtocolEntry = AppointmentProtocolCount > 0 ? AppointmentProtocolCount : 1;
    transferredBeforeClose = false;
    ShowProtocolEntry();
    Windows().ShowModal(TWindowId::AppointmentProtocolWindow);
}

// --- acute mode -----------------------------------------------------------------------------

void ComputeAcuteRdq()
{
    C("L_Eindruck_3").Text.clear();
    C("L_Eindruck_4").Text.clear();
    std::array<std::string, 22> codes;
    std::array<std::string_view, 22> views;
    for (int p = 1; p <= 22; ++p) {
        codes[static_cast<std::size_t>(p - 1)] = PairCodeOfBoxes(p);
        views[static_cast<std::size_t>(p - 1)] = codes[static_cast<std::size_t>(p - 1)];
        if (p == kVictimContactPair) C("L_Achtung").Visible = C(ImpressionBox(12)).Checked;
    }
    ShowImpressionIndexOnPanel(ImpressionIndexOfPairs(views), "RDQ: ");
}

// --- handlers -------------------------------------------------------------------------------

namespace terminprotokoll {

void WeiterClick() { Move(+1); }

void ZurueckClick()
{
    if (CurrentProtocolEntry <= 1) {
        zv::ShowMessage("Erster Eintrag erreicht!");
        return;
    }
    Move(-1);
}

void SpeichernClick()
{
    // An incomplete entry keeps the window open, and the user is told why.
    if (!CheckProtocolEntry(CurrentProtocolEntry)) {
        zv::ShowMessage(kComplete);
        return;
    }
    if (CountNewEntry()) ShowProtocolEntry();
    transferredBeforeClose = TransferShownEntry();
    SaveWhileShown();
    // Leaving the window runs its closing steps; the close itself runs none.
    FormClose();
    Windows().Close(TWindowId::AppointmentProtocolWindow);
}

void FormClose()
{
    // Only an accepted entry goes into the plan, once per closing, and
    // before the save may sort another entry into its place.
    const bool complete = CheckProtocolEntry(CurrentProtocolEntry);
    if (complete) {
        if (CountNewEntry()) ShowProtocolEntry();
        if (!transferredBeforeClose) TransferShownEntry();
        SaveWhileShown();
    } else {
        zv::ShowMessage("Eintrag ist unvollständig und wurde nicht gespeichert!");
        RestoreShownEntry();
    }
    transferredBeforeClose = false;
    KeepUnsavedTransferAsPlanChange();
    NothingHeldAfterClosing();
}

void DropTypedInput()
{
    RestoreShownEntry();
    transferredBeforeClose = false;
    NothingHeldAfterClosing();
}

void ExportClick()
{
    if (!CheckProtocolEntry(CurrentProtocolEntry)) {
        zv::ShowMessage(kComplete);
        return;
    }
    SaveWhileShown();
    NoteShownEntrySaved();
    ExportProtocols();
}

void LoeschClick()
{
    F().Height = ProtocolFormDeleteHeight;
    C("Panel_loeschen").Visible = true;
}

void Loeschen_neinClick()
{
    C("Panel_loeschen").Visible = false;
    F().Height = ProtocolFormHeight;
}

void Loeschen_jaClick()
{
    const std::int32_t n = CurrentProtocolEntry;
    std::int32_t& count = AppointmentProtocolCount;
    if (n > count) {
        // The new entry is not stored yet: only its inputs go (a new entry
        // is shown empty).
        ShowProtocolEntry();
        F().Height = ProtocolFormHeight;
        return;
    }
    // 1.-2.
    for (std::int32_t k = n; k < count; ++k)
        for (int c = 0; c <= 43; ++c) AppointmentProtocols[c][k] = std::move(AppointmentProtocols[c][k + 1]);
    for (std::int32_t k = count; k <= ProtocolCapacity; ++k)
        for (int c = 0; c <= 43; ++c) AppointmentProtocols[c][k].clear();
    // 3. After the only entry the form shows the new entry 1.
    --count;
    NumberProtocolEntriesByPlace();
    if (n > count) CurrentProtocolEntry = count > 0 ? count : 1;
    // 4.
    ShowProtocolEntry();
    SaveWhileShown();
    F().Height = ProtocolFormHeight;
}

void DatumEnter()
{
    // A refused date the keys come back to keeps its text and its red for
    // the correction.
    if (C("Datum").Color == FormColorRed && C("Datum").Text != DatePlaceholder) return;
    C("Datum").Color = FormColorWhite;
    RefreshToday();
    // Today's date is offered to an entry without a date; a stored date
    // stays unless the user types another, and what the user has typed
    // stays when the keys come back to it (after a question, or when the
    // window is active again).
    const std::int32_t n = CurrentProtocolEntry;
    const bool typed = C("Datum").Text != F().ShownControls["Datum"].Text;
    if (!typed && (!InTable(n) || AppointmentProtocols[ProtocolDateColumn][n].empty())) C("Datum").Text = TodayText;
    C("L_Eindruck_1").Text = "Akutmodus am " + C("Datum").Text;
}

void DatumEditingDone()
{
    const std::string text = C("Datum").Text;
    const std::int32_t n = CurrentProtocolEntry;
    if (!ProtocolDateAccepted(text)) {
        // Refused as every other field is: the message, the field red, its
        // text kept for the correction; the entry holds no date.
        NotACaseFileFlag = true;
        C("Datum").Color = FormColorRed;
        if (InTable(n)) AppointmentProtocols[ProtocolDateColumn][n].clear();
        zv::ShowMessage(kDateRefused);
        return;
    }
    if (InTable(n)) AppointmentProtocols[ProtocolDateColumn][n] = text;
    NotACaseFileFlag = false;
    C("Datum").Color = FormColorWhite;
    C("L_Eindruck_1").Text = "Akutmodus am " + text;
}

void Klienten_wievieleEditingDone() { CountEditingDone("Klienten_wieviele", 5); }
void profis_wievieleEditingDone() { CountEditingDone("profis_wieviele", 8); }

void RB_Therapieplan_jaClick() { UpdateTherapyPlanFlag = true; }
void RB_Therapieplan_neinClick() { UpdateTherapyPlanFlag = false; }

void CB_Eindruck_1Click() { ComputeAcuteRdq(); }

void L_Eindruck_vornClick()
{
    TProtocolForm& form = F();
    if (C("L_Eindruck_vorn").Text == ">>>") {
        form.AcutePanelLeft = AcutePanelRightLeft;
        form.Width = ProtocolFormWideWidth;
    } else {
        form.AcutePanelLeft = AcutePanelOverLeft;
        form.Width = 840;
    }
    C("L_Eindruck_vorn").Text = form.AcutePanelLeft > 50 ? "<<<" : ">>>";
}

void HilfeClick()
{
    if (CaseWindowLinks().OpenHelpTopic) CaseWindowLinks().OpenHelpTopic(kHelpTopic);
}

void L_DatumClick() { ShowHelpEntryText(2); }

void RB_ambulantClick() { RefreshProtocolControls(); }
void RB_aufsuchendClick() { RefreshProtocolControls(); }
void RB_stationaerClick() { RefreshProtocolControls(); }
void RB_Ort_10Change() { RefreshProtocolControls(); }
void RB_EinzelClick() { RefreshProtocolControls(); }
void RB_GrundstufeClick() { RefreshProtocolControls(); }
void RB_AufbaustufeClick() { RefreshProtocolControls(); }
void RB_AufbaustufeChange() { RefreshProtocolControls(); }
void RB_AngehoerigeClick() { RefreshProtocolControls(); }
void CB_CotherapeutClick() { RefreshProtocolControls(); }
void CB_BWHClick() { RefreshProtocolControls(); }
void CB_FAClick() { RefreshProtocolControls(); }
void CB_JVAClick() { RefreshProtocolControls(); }
void CB_sonstigeClick() { RefreshProtocolControls(); }
void CB_BezugstherapeutClick() {}
void L_KontaktartClick() {}
void P_AkutmodusClick() {}
void RB_KunstChange() {}

} // namespace terminprotokoll

// --- dispatch -------------------------------------------------------------------------------

namespace {

using namespace terminprotokoll;

const TClickRow kClicks[] = {
    {"Weiter", &WeiterClick},
    {"Zurueck", &ZurueckClick},
    {"Speichern", &SpeichernClick},
    {"Export", &ExportClick},
    {"Loesch", &LoeschClick},
    {"Loeschen_ja", &Loeschen_jaClick},
    {"Loeschen_nein", &Loeschen_neinClick},
    {"Hilfe", &HilfeClick},
    {"L_Datum", &L_DatumClick},
    {"L_Eindruck_vorn", &L_Eindruck_vornClick},
    {"L_Kontaktart", &L_KontaktartClick},
    {"P_Akutmodus", &P_AkutmodusClick},
    {"RB_Therapieplan_ja", &RB_Therapieplan_jaClick},
    {"RB_Therapieplan_nein", &RB_Therapieplan_neinClick},
    {"RB_ambulant", &RB_ambulantClick},
    {"RB_Art1", &RB_ambulantClick},
    {"RB_Art2", &RB_ambulantClick},
    {"RB_Art3", &RB_ambulantClick},
    {"RB_Art4", &RB_ambulantClick},
    {"RB_Art5", &RB_ambulantClick},
    {"RB_aufsuchend", &RB_aufsuchendClick},
    {"RB_stationaer", &RB_stationaerClick},
    {"RB_Einzel", &RB_EinzelClick},
    {"RB_Kunst", &RB_EinzelClick},
    {"RB_Grundstufe", &RB_GrundstufeClick},
    {"RB_Aufbaustufe", &RB_AufbaustufeClick},
    {"RB_Angehoerige", &RB_AngehoerigeClick},
    {"RB_Fallbesprechung", &RB_AngehoerigeClick},
    {"RB_Teilnahme_Klient_ja", &RB_AngehoerigeClick},
    {"RB_Teilnahme_Klient_entschuldigt", &RB_AngehoerigeClick},
    {"RB_Teilnahme_Klient_unentschuldigt", &RB_AngehoerigeClick},
    {"CB_Bezugstherapeut", &CB_BezugstherapeutClick},
    {"CB_Cotherapeut", &CB_CotherapeutClick},
    {"CB_BWH", &CB_BWHClick},
    {"CB_FA", &CB_FAClick},
    {"CB_Ereignis_2", &CB_FAClick},
    {"CB_JVA", &CB_JVAClick},
    {"CB_Ereignis_0", &CB_JVAClick},
    {"CB_Ereignis_1", &CB_JVAClick},
    {"CB_sonstige", &CB_sonstigeClick},
};

struct TPopupRow {
    std::string_view Control;
    int Entry;              // of help topic 10; 0: the text below
    const char* Text;
};

const TPopupRow kPopups[] = {
    {"L_Setting", 3, nullptr},
    {"L_Ort", 3, nullptr},
    {"L_Form", 4, nullptr},
    {"L_Klienten", 4, nullptr},
    {"L_Profis", 5, nullptr},
    {"L_Kontaktart", 6, nullptr},
    {"L_Ereignis", 7, nullptr},
    {"L_Eindruck_1", 8, nullptr},
    {"L_Themen", 9, nullptr},
    {"L_Interventionen", 9, nullptr},
    {"L_Therapieplan_aufrufen", 9, nullptr},
    {"L_Plus", 0, "positive Lebensereignisse"},
    {"L_Minus", 0, "kritische Lebensereignisse"},
    {"L_Minus1", 0, "Hinweise zur Rückfälligkeit"},
    {"P_Akutmodus", 0, AcutePanelHelpText},
};

bool IsImpressionBox(const std::string& control)
{
    for (int k = 1; k <= 44; ++k)
        if (control == ImpressionBox(k)) return true;
    return false;
}

} // namespace

bool ProtocolHoldsTypedInput() { return InputDiffers(F().ShownControls, F().Controls); }

void ProtocolFormClick(const std::string& control)
{
    TProtocolForm& form = F();
    // The two buttons whose change runs a handler, whatever changed them.
    const bool ort10Changed = C("RB_Ort_10").Checked != form.SeenOrt10;
    const bool aufbauChanged = C("RB_Aufbaustufe").Checked != form.SeenAufbaustufe;

    for (const TClickRow& row : kClicks)
        if (control == row.Control) row.Run();
    for (int k = 3; k <= 15; ++k)
        if (control == EventBox(k)) CB_sonstigeClick();
    if (IsImpressionBox(control)) CB_Eindruck_1Click();
    if (ort10Changed) RB_Ort_10Change();
    if (aufbauChanged) RB_AufbaustufeChange();

    form.SeenOrt10 = C("RB_Ort_10").Checked;
    form.SeenAufbaustufe = C("RB_Aufbaustufe").Checked;
}

std::string ProtocolFormPopupText(const std::string& control)
{
    for (const TPopupRow& row : kPopups) {
        if (control != row.Control) continue;
        return row.Text != nullptr ? row.Text : HelpTable[kHelpTopic][row.Entry];
    }
    return {};
}

void ProtocolFormContextPopup(const std::string& control)
{
    const std::string text = ProtocolFormPopupText(control);
    if (!text.empty()) zv::ShowMessage(text);
}

void ProtocolFormEditingDone(const std::string& control)
{
    if (control == "Datum") DatumEditingDone();
    if (control == "Klienten_wieviele") Klienten_wievieleEditingDone();
    if (control == "profis_wieviele") profis_wievieleEditingDone();
}

void ProtocolFormEntered(const std::string& control)
{
    if (control == "Datum") DatumEnter();
}
