/*
 * Carries one appointment record between its row in the protocol table and the form, in both
 * directions, and judges whether the record is complete. Showing resets the form, fills the
 * captions from the catalogue and then the controls from the row; storing reads the controls back
 * into the row; the consistency rules in between change only the form. The check stores first,
 * then judges cells and ticks and colours what is wanting. Form and table are shared state reached
 * through small accessors, so each rule sees what an earlier step has just written, and the order
 * of the steps matters.
 */
#include "documentation/protocol_entry.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "casedata/casefile/casefile_names.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "documentation/protocol_model.h"
#include "evaluation/cell_colours.h"
#include "scoring/impression_indices.h"

namespace {

// Columns of an entry that the rules name (the others are in the table
// below or in impression_indices.h).
enum TColumn : int {
    ColNumber = 0,
    ColSetting = 2,
    ColPlace = 3,
    ColMethod = 4,
    ColClientCount = 5,
    ColClients = 7,
    ColProfessionalCount = 8,
    ColFunctions = 9,
    ColProfessionals = 10,
    // The three themes lie in columns 11 to 13 and their interventions in 14 to 16. Both are
    // addressed as first column plus 0 to 2, so a theme and its intervention are three columns
    // apart.
    ColFirstTheme = 11,
    ColFirstIntervention = 14,
    ColPlanFlag = 17,
};

// ProtocolValueLabels rows as the catalogue fills them.
constexpr int RowSetting = 1, RowPlace = 2, RowMethod = 3, RowParticipation = 5, RowFunctions = 8, RowEvents = 9;

// Pair p owns the boxes 2p - 1 and 2p, so this pair is boxes 11 and 12.
constexpr int kVictimContactPair = 6;
constexpr const char* kReportCaption = "Bericht, Nachricht";

TFormModel& M() { return TerminprotokollModel().Controls; }
TControlState& C(const std::string& name) { return M()[name]; }
bool Ticked(const std::string& name) { return M()[name].Checked; }
void Tick(const std::string& name, bool on = true) { M().SetChecked(name, on); }

// Gives a reference into the table itself, so an assignment changes the record at once. The index
// is not checked here; callers test InTable first, and entries count from 1.
std::string& Cell(int column, std::int32_t e) { return AppointmentProtocols[column][e]; }
bool InTable(std::int32_t e) { return e >= 1 && e <= ProtocolCapacity; }

// Caption from the label, or hidden while the label is empty: for this entry
// (the place buttons), or for the rest of the run (every other choice).
void CaptionOrHide(const std::string& control, const std::string& label, bool forTheRun = true)
{
    if (!label.empty()) {
        C(control).Text = label;
        return;
    }
    C(control).Visible = false;
    if (forTheRun) TerminprotokollModel().HiddenForTheRun.insert(control);
}

// The code of the last ticked button of a group; empty when none is ticked.
template <std::size_t N>
std::string CodeOfTicked(const TCodeControl (&buttons)[N])
{
    // The check reads the empty result as "no choice made", so no button may carry an empty code.
    std::string code;
    for (const TCodeControl& b : buttons)
        if (Ticked(b.Control)) code = b.Code;
    return code;
}

// Whether the entry's state on the form, as it would be stored, shows the
// acute-mode panel.
bool ImpressionsShownOnForm()
{
    // Works from the ticks rather than the stored cells, so the answer follows changes that are
    // not stored yet. CheckProtocolEntry asks the same question of the cells it has just stored.
    return ProtocolImpressionsShown(CodeOfTicked(ParticipationButtons), CodeOfTicked(ContactKindButtons));
}

// Sets ticks but clears none, so the group has to be unticked beforehand. A code that no button
// carries leaves the group as it is.
template <std::size_t N>
void TickByCode(const TCodeControl (&buttons)[N], const std::string& code)
{
    for (const TCodeControl& b : buttons)
        if (code == b.Code) Tick(b.Control);
}

template <std::size_t N>
void UntickAll(const TCodeControl (&buttons)[N])
{
    for (const TCodeControl& b : buttons) Tick(b.Control, false);
}

bool AnyTicked(std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [](const char* n) { return Ticked(n); });
}

std::string CountText(const char* edit) { return C(edit).Text; }

// Reverses PairCodeOfBoxes. For pair 3, "1" ticks box 5, "-1" ticks box 6 and "0" ticks both; any
// other code, the empty one included, unticks both.
void ShowPair(int p, const std::string& code)
{
    Tick(ImpressionBox(2 * p - 1), code == "1" || code == "0");
    Tick(ImpressionBox(2 * p), code == "-1" || code == "0");
}

// The mark follows the second box of the pair, box 12, so it has to be refreshed after ShowPair
// has set that pair.
void ShowAttentionMark() { C("L_Achtung").Visible = Ticked(ImpressionBox(2 * kVictimContactPair)); }

// Sets the colour in both cases, so that a corrected field loses its red at the next check.
void ColourEditByFinding(const char* edit, bool failed)
{
    C(edit).Color = failed ? FormColorRed : ProtocolEntryColour;
}

void ColourLabelByFinding(const char* label, bool failed) { C(label).Color = failed ? FormColorRed : FormColorMenu; }

// Function digits of the boxes.  The boxes "2" to "4" stand hidden in the
// general edition; their digits stay as the entry held them.
std::string FunctionDigits(const std::string& stored)
{
    std::string digits;
    for (const TCodeControl& box : FunctionBoxes) {
        const std::string digit = box.Code;
        const bool hiddenByEdition = !CriminalityOptionFlag && (digit == "2" || digit == "3" || digit == "4");
        // If the stored digits hold "3" and its box is hidden, "3" is kept although nothing is
        // ticked. A digit whose box is on view follows the tick alone, so unticking removes it.
        const bool on = hiddenByEdition ? AnswerHasOption(stored, digit) : Ticked(box.Control);
        if (on) digits += digit;
    }
    return digits;
}

// Counts ticks on the form, not stored digits, so a digit that FunctionDigits keeps for a hidden
// box does not raise the number of professionals the check expects.
int TickedFunctionBoxes()
{
    int k = 0;
    for (const TCodeControl& box : FunctionBoxes)
        if (Ticked(box.Control)) ++k;
    return k;
}

} // namespace

bool ProtocolDateAccepted(const std::string& text) { return CalendarDateFromYear(text, 2000).has_value(); }

std::string ImpressionAdvice(double rdq)
{
    // The limits run downwards and each later match replaces the earlier one, so their order must
    // stay. An index of 90 passes "< 135" and "<= 105" and ends with ImpressionAdvices[2]; 60
    // passes all four and ends with [4]. Exactly 200 gives [0], while a value such as 150 matches
    // nothing and leaves the advice empty.
    std::string advice;
    if (rdq == 200.0) advice = ImpressionAdvices[0];
    if (rdq < 135.0) advice = ImpressionAdvices[1];
    if (rdq <= 105.0) advice = ImpressionAdvices[2];
    if (rdq <= 85.0) advice = ImpressionAdvices[3];
    if (rdq <= 65.0) advice = ImpressionAdvices[4];
    return advice;
}

void ShowImpressionIndexOnPanel(double rdq, const std::string& prefix)
{
    // Without an index only the coloured field is hidden; the two texts are left alone.
    // ShowProtocolEntry therefore empties them before it calls this, or those of the previous
    // entry would remain.
    if (rdq == MissingValueD) {
        C("Farbampel").Visible = false;
        return;
    }
    C("L_Eindruck_3").Text = prefix + FormatNumber(0, rdq);
    C("L_Eindruck_4").Text = ImpressionAdvice(rdq);
    C("Farbampel").Visible = true;
    C("Farbampel").Color = Bgr(RdqColour(static_cast<Single>(rdq)));
}

// Turns the two boxes of a pair into one code. Both ticked means "0", a real answer, whereas
// neither ticked gives the empty string, which the check treats as an open pair. Do not merge the
// two cases.
std::string PairCodeOfBoxes(int p)
{
    const bool first = Ticked(ImpressionBox(2 * p - 1));
    const bool second = Ticked(ImpressionBox(2 * p));
    if (first && second) return "0";
    if (first) return "1";
    if (second) return "-1";
    return {};
}

std::int32_t ProtocolFormWidthForInputs()
{
    // Both conditions are needed: the edition must have the acute modes, and the ticked
    // participation and contact kind must call for the impressions.
    const bool wide = AcuteModesFlag && ImpressionsShownOnForm();
    return wide ? ProtocolFormWideWidth : ProtocolFormWidth;
}

// --- show ----------------------------------------------------------------------------------

void ShowProtocolEntryPlace()
{
    const std::int32_t n = CurrentProtocolEntry;
    const std::int32_t count = AppointmentProtocolCount;
    TerminprotokollModel().Caption =
        "ZELVARION Protokoll vom " + std::to_string(n) + ". Termin (von " + std::to_string(count) + ")";
    // With 4 entries stored, entry 4 already offers "Neuer Eintrag". The new place is then number
    // 5, and the caption reads "5. Termin (von 4)" until the count grows.
    C("Zurueck").Enabled = n != 1;
    C("Weiter").Text = n < count ? "Weiter" : "Neuer Eintrag";
}

// Rebuilds the whole form for CurrentProtocolEntry in layers: design, captions, defaults of a new
// entry, then the cells of the entry, each layer overriding the one before. It also writes to the
// table: the place just past the last entry is emptied, and the method letter is put in lower
// case.
void ShowProtocolEntry()
{
    TProtocolForm& form = TerminprotokollModel();
    const std::int32_t n = CurrentProtocolEntry;
    const std::int32_t count = AppointmentProtocolCount;
    const auto& labels = ProtocolValueLabels;

    // A new entry starts empty: what an entry that was never accepted (left
    // with Escape, or refused) wrote into its place goes with it.
    if (n == count + 1 && InTable(n))
        for (int c = 0; c <= 43; ++c) Cell(c, n).clear();

    // 1. Nothing of the entry shown before (captions, colours, ticks,
    // texts, what is enabled or visible, the panels) carries over: the
    // design's colours, the delete question hidden, every place shown, no
    // box ticked and every edit empty.
    RestoreProtocolFormDesign(form);

    // 2.-3.
    ShowProtocolEntryPlace();
    C("Datum").Text = DatePlaceholder;

    // 4. Setting and places.
    for (int k = 1; k <= 3; ++k) CaptionOrHide(SettingButtons[k - 1].Control, labels[RowSetting][k]);
    for (int k = 1; k <= 15; ++k) CaptionOrHide(PlaceButton(k), labels[RowPlace][k], false);
    C("RB_stationaer").Text = CriminalityOptionFlag ? "stationär, intramural" : "stationär";

    // 5. Life events.
    bool anyEvent = false;
    // One label in the row is enough to show the panel; if the catalogue fills none, the whole
    // panel goes, together with the fixed captions of boxes 0 and 15.
    for (int k = 1; k <= 15; ++k) anyEvent = anyEvent || !labels[RowEvents][k].empty();
    C("P_Ereignis").Visible = anyEvent;
    C(EventBox(0)).Text = "kein";
    for (int k = 1; k <= 14; ++k) CaptionOrHide(EventBox(k), labels[RowEvents][k]);
    C(EventBox(15)).Text = "sonstiges Lebensereignis";

    // 6.-7.
    C("L_Eindruck_2").Text = CurrentClientSex == "m"
                                 ? "Klient wirkte heute (markieren Sie jeweils, was eher zutrifft):"
                                 : "Klientin wirkte heute (markieren Sie jeweils, was eher zutrifft):";
    // Boxes 11 to 14 are the pairs 6 and 7, the same two that CheckProtocolEntry skips when this
    // option is off. Both places have to change together, or the check would demand ticks in
    // hidden boxes.
    for (int k = 11; k <= 14; ++k) C(ImpressionBox(k)).Visible = CriminalityOptionFlag;

    // 8.-10. Captions of the other groups.
    for (int k = 1; k <= 6; ++k) CaptionOrHide(MethodButtons[k - 1].Control, labels[RowMethod][k]);
    for (int k = 1; k <= 3; ++k) CaptionOrHide(ParticipationButtons[k - 1].Control, labels[RowParticipation][k]);
    for (int k = 1; k <= 6; ++k) CaptionOrHide(FunctionBoxes[k - 1].Control, labels[RowFunctions][k]);
    for (int k = 1; k <= 5; ++k) CaptionOrHide(ContactKindButtons[k - 1].Control, ContactTypeNames[k]);
    for (int k = 1; k <= 44; ++k) {
        C(ImpressionBox(k)).Text = ImpressionLabels[k];
        C(ImpressionBox(k)).TextColor = FormColorDefault;
    }
    C(ImpressionBox(12)).Color = FormColorMenu;
    C("P_Akutmodus").Visible = AcuteModesFlag;

    // 11. The data controls of a new entry (unticked and empty from 1.).
    C("Datum").Text = TodayText;
    C("L_Eindruck_1").Text = "Akutmodus am " + TodayText;
    C("L_Eindruck_3").Text.clear();
    C("L_Eindruck_4").Text.clear();

    // 12. The entry's values.
    if (InTable(n)) {
        if (!Cell(ProtocolDateColumn, n).empty()) {
            C("Datum").Text = Cell(ProtocolDateColumn, n);
            C("L_Eindruck_1").Text = "Akutmodus am " + Cell(ProtocolDateColumn, n);
        }
        TickByCode(SettingButtons, Cell(ColSetting, n));
        // The place is stored as its label text, not as a code like the other groups, so it has to
        // be turned back into a button number. A result outside 1 to 15 ticks nothing.
        const std::int32_t place = PlaceNameToIndex(Cell(ColPlace, n));
        if (place >= 1 && place <= 15) Tick(PlaceButton(place));
        std::string& method = Cell(ColMethod, n);
        // The reference makes this change the stored letter itself, so that "E" and "e" find the
        // same button and later comparisons need only the small letter. The unsigned char
        // parameter matters because tolower is undefined for negative values.
        std::transform(method.begin(), method.end(), method.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        TickByCode(MethodButtons, method);
        // Method "i" goes by another caption for the contact kinds "4" and "5".
        // RefreshProtocolControls applies the same rule from the buttons RB_Art4 and RB_Art5.
        if (method == "i") {
            const std::string& kind = Cell(ProtocolContactTypeColumn, n);
            C("RB_Fallbesprechung").Text = kind == "4" || kind == "5" ? kReportCaption : labels[RowMethod][6];
        }
        C("Klienten_wieviele").Text = Cell(ColClientCount, n);
        TickByCode(ParticipationButtons, Cell(ProtocolParticipationColumn, n));
        C("Klienten_wer").Text = Cell(ColClients, n);
        C("profis_wieviele").Text = Cell(ColProfessionalCount, n);
        for (const TCodeControl& box : FunctionBoxes) Tick(box.Control, AnswerHasOption(Cell(ColFunctions, n), box.Code));
        // Has to follow the loop above, which may have ticked one of these boxes from the stored
        // digits. The tick is taken away from the hidden box, and FunctionDigits saves the digit
        // when the entry is stored.
        for (const char* box : {"CB_BWH", "CB_FA", "CB_JVA"}) {
            C(box).Visible = CriminalityOptionFlag;
            if (!CriminalityOptionFlag) Tick(box, false);
        }
        C("profis_wer").Text = Cell(ColProfessionals, n);
        TickByCode(ContactKindButtons, Cell(ProtocolContactTypeColumn, n));
        for (int k = 0; k < 3; ++k) {
            C("Themen" + std::to_string(k + 1)).Text = Cell(ColFirstTheme + k, n);
            C("Interventionen" + std::to_string(k + 1)).Text = Cell(ColFirstIntervention + k, n);
        }
        // An empty cell ticks neither button, so a new entry starts with the question open.
        const std::string& plan = Cell(ColPlanFlag, n);
        if (plan == "1") Tick("RB_Therapieplan_ja");
        if (plan == "0") Tick("RB_Therapieplan_nein");
        const std::string& events = Cell(ProtocolLifeEventColumn, n);
        Tick(EventBox(0), AnswerHasOption(events, "0"));
        for (int k = 1; k <= 15; ++k) Tick(EventBox(k), AnswerHasOption(events, InterviewCodeFromNumber(k)));
        if (Ticked(EventBox(15))) {
            C("P_sonstiges_Ereignis").Visible = true;
            C("sonstiges_Ereignis").Text = Cell(ProtocolOtherEventTextColumn, n);
            TickByCode(OtherEventValenceButtons, Cell(ProtocolOtherEventValenceColumn, n));
        }
    }

    // 13. Width.
    form.Width = ProtocolFormWidthForInputs();

    // 14. The pairs as the entry's state shows them; the mark for contact to
    // potential victims after pair 6.
    const TProtocolEntryCells shown = ProtocolEntryAsShown(AppointmentProtocols, n);
    for (int p = 1; p <= 22; ++p) {
        ShowPair(p, shown[static_cast<std::size_t>(ImpressionPairColumn(p))]);
        if (p == kVictimContactPair) ShowAttentionMark();
    }

    // 15. The acute-mode display of the stored entry.
    ShowImpressionIndexOnPanel(ShownImpressionIndex(AppointmentProtocols, n), "RDQ = ");

    // The snapshot comes last, when every control has its final value; a control set after this
    // point would be missing from ShownControls.
    form.ShownEntry = n;
    if (InTable(n))
        for (int c = 0; c <= 43; ++c) form.ShownCells[static_cast<std::size_t>(c)] = Cell(c, n);
    form.SeenOrt10 = Ticked("RB_Ort_10");
    form.SeenAufbaustufe = Ticked("RB_Aufbaustufe");
    form.ShownControls = form.Controls;
}

// --- store ---------------------------------------------------------------------------------

void StoreProtocolCheckBoxes(std::int32_t e)
{
    // Writes all 22 pairs as ticked, whether or not the panel is in view. StoreProtocolEntry
    // filters them afterwards.
    if (!InTable(e)) return;
    for (int p = 1; p <= 22; ++p) Cell(ImpressionPairColumn(p), e) = PairCodeOfBoxes(p);
}

// Rewrites the row from the form: empties it, copies each control, then reduces the result to what
// ProtocolEntryAsShown lets through. That filter reads the row, so participation, contact kind and
// the pairs must all be stored before it runs. An entry outside the table is ignored.
void StoreProtocolEntry(std::int32_t e)
{
    if (!InTable(e)) return;
    // Has to be copied before the loop below empties the cell, because FunctionDigits takes the
    // digits of hidden boxes from it.
    const std::string storedFunctions = Cell(ColFunctions, e);

    // 1.-2.
    for (int c = 0; c <= 43; ++c)
        if (c != ProtocolDateColumn && c != ColClientCount && c != ColProfessionalCount) Cell(c, e).clear();
    Cell(ColNumber, e) = std::to_string(e);
    Cell(ProtocolDateColumn, e) = C("Datum").Text;

    // 3.-4.
    Cell(ColSetting, e) = CodeOfTicked(SettingButtons);
    // Stores the label text, which ShowProtocolEntry hands to PlaceNameToIndex on the way back.
    for (int k = 1; k <= 15; ++k)
        if (Ticked(PlaceButton(k))) Cell(ColPlace, e) = ProtocolValueLabels[RowPlace][k];
    Cell(ColMethod, e) = CodeOfTicked(MethodButtons);
    Cell(ColClientCount, e) = C("Klienten_wieviele").Text;
    Cell(ProtocolParticipationColumn, e) = CodeOfTicked(ParticipationButtons);
    Cell(ColClients, e) = C("Klienten_wer").Text;
    Cell(ColProfessionalCount, e) = C("profis_wieviele").Text;
    Cell(ColFunctions, e) = FunctionDigits(storedFunctions);
    Cell(ColProfessionals, e) = C("profis_wer").Text;
    Cell(ProtocolContactTypeColumn, e) = CodeOfTicked(ContactKindButtons);

    // 5.-6. Life events.
    const bool otherEvent = Ticked(EventBox(15));
    // Without the tick at "sonstiges Lebensereignis" its text and valence are cleared on the form
    // too, so that old details do not reappear if the box is ticked again.
    if (!otherEvent) {
        C("sonstiges_Ereignis").Text.clear();
        UntickAll(OtherEventValenceButtons);
    }
    // Builds a list with a blank before each code from 1 upwards: boxes 1 and 2 give " 1", then a
    // blank and the code of 2. "kein" alone gives "0". With no box ticked the cell stays empty,
    // which the check reports.
    std::string& events = Cell(ProtocolLifeEventColumn, e);
    if (Ticked(EventBox(0))) events = "0";
    if (Ticked(EventBox(1))) events = " 1";
    for (int k = 2; k <= 15; ++k)
        if (Ticked(EventBox(k))) events += " " + InterviewCodeFromNumber(k);
    if (otherEvent) {
        Cell(ProtocolOtherEventTextColumn, e) = C("sonstiges_Ereignis").Text;
        Cell(ProtocolOtherEventValenceColumn, e) = CodeOfTicked(OtherEventValenceButtons);
    }

    // 7.
    for (int k = 0; k < 3; ++k) {
        Cell(ColFirstTheme + k, e) = C("Themen" + std::to_string(k + 1)).Text;
        Cell(ColFirstIntervention + k, e) = C("Interventionen" + std::to_string(k + 1)).Text;
    }
    // An unanswered question is stored as "0" as well, so the entry comes back with "nein" ticked.
    Cell(ColPlanFlag, e) = Ticked("RB_Therapieplan_ja") ? "1" : "0";

    // 8.
    StoreProtocolCheckBoxes(e);

    // Only what the entry's state shows is kept: the impressions ticked
    // before the state slid the acute-mode panel out stay on the form while
    // the entry is edited (they are back when the panel is), but the entry
    // holds none of them.
    const TProtocolEntryCells shown = ProtocolEntryAsShown(AppointmentProtocols, e);
    for (int c = 0; c <= 43; ++c) Cell(c, e) = shown[static_cast<std::size_t>(c)];
}

// --- consistency rules ---------------------------------------------------------------------

void RefreshProtocolControls()
{
    // Brings dependent controls into line with the present ticks and counts. The steps feed each
    // other: the counts set for a single session in steps 5 to 9 decide the case conference in 10
    // and the contact kind in 13, so those steps must come first.
    TProtocolForm& form = TerminprotokollModel();

    // 1.-4. Places and group methods by the setting.
    for (int k = 1; k <= 15; ++k) C(PlaceButton(k)).Enabled = true;
    // Everything is opened again before the setting closes its share; otherwise a choice closed
    // under one setting would stay closed after changing to another.
    C("RB_Grundstufe").Enabled = true;
    C("RB_Aufbaustufe").Enabled = true;
    const auto closePlaces = [](bool ambulant) {
        for (int k = 1; k <= 15; ++k) {
            // Closes the places whose flag equals the argument, so false closes the non-ambulant
            // ones. They are unticked as well as disabled, since StoreProtocolEntry would still
            // store a ticked place that is disabled.
            if (PlaceAmbulantFlags[k] != ambulant) continue;
            C(PlaceButton(k)).Enabled = false;
            Tick(PlaceButton(k), false);
        }
    };
    if (AnyTicked({"RB_ambulant", "RB_aufsuchend"})) closePlaces(false);
    if (Ticked("RB_stationaer")) closePlaces(true);
    if (Ticked("RB_aufsuchend")) {
        for (const char* group : {"RB_Grundstufe", "RB_Aufbaustufe"}) {
            Tick(group, false);
            C(group).Enabled = false;
        }
    }

    // 5.-7. Who else took part.
    const auto hideClientNames = [] {
        C("L_wer_klienten").Visible = false;
        C("Klienten_wer").Text.clear();
        C("Klienten_wer").Visible = false;
    };
    C("L_wer_klienten").Visible = true;
    C("Klienten_wer").Visible = true;
    // In a single session the count follows from the participation and overwrites what was typed:
    // "1" when the client took part, otherwise "0".
    if (Ticked("RB_Einzel")) {
        hideClientNames();
        C("Klienten_wieviele").Text = Ticked("RB_Teilnahme_Klient_ja") ? "1" : "0";
    }
    if (Ticked("RB_Fallbesprechung")) {
        const std::string clients = CountText("Klienten_wieviele");
        const bool present = Ticked("RB_Teilnahme_Klient_ja");
        const bool absent = AnyTicked({"RB_Teilnahme_Klient_entschuldigt", "RB_Teilnahme_Klient_unentschuldigt"});
        // Names are superfluous when the count covers nobody but the client: present with "1", or
        // absent with "0". With present and "3" two others took part, and the field stays.
        if ((present && clients == "1") || (absent && clients == "0")) hideClientNames();
        C("RB_Fallbesprechung").Text =
            AnyTicked({"RB_Art4", "RB_Art5"}) ? kReportCaption : ProtocolValueLabels[RowMethod][6];
    }

    // 8.-9. The professionals.
    C("profis_wer").Visible = true;
    C("L_wer_profis").Visible = true;
    const bool othersThanReference = AnyTicked({"CB_Cotherapeut", "CB_BWH", "CB_FA", "CB_JVA", "CB_sonstige"});
    // With the reference therapist alone there is no further name to give, so the field is emptied
    // and hidden. The count is set only for a single session; in other methods the typed number
    // stands.
    if (Ticked("CB_Bezugstherapeut") && !othersThanReference) {
        if (Ticked("RB_Einzel")) C("profis_wieviele").Text = "1";
        C("L_wer_profis").Visible = false;
        C("profis_wer").Visible = false;
        C("profis_wer").Text.clear();
    }

    // 10.-11. A case conference.
    const bool services = AnyTicked({"CB_BWH", "CB_FA", "CB_JVA", "CB_sonstige"});
    const bool noClients = CountText("Klienten_wieviele") == "0";
    // Other services make it a case conference, and so does a co-therapist when no client is
    // counted.
    if (services || (Ticked("CB_Cotherapeut") && noClients)) {
        Tick("RB_Fallbesprechung");
        C("L_Interventionen").Text = "Quintessenz:";
    }
    // Not the exact opposite of the condition above: with no clients, no services and no
    // co-therapist neither branch runs, and a conference ticked by hand stays ticked.
    if (!services && !noClients) {
        Tick("RB_Fallbesprechung", false);
        C("L_Interventionen").Text = "Interventionen:";
    }

    // 12. Width.  A state that does not show the impressions also takes the
    // panel back from over the entry, so that no tick is in view that the
    // entry does not keep.
    form.Width = ProtocolFormWidthForInputs();
    if (!ImpressionsShownOnForm() && form.AcutePanelLeft != AcutePanelRightLeft) {
        form.AcutePanelLeft = AcutePanelRightLeft;
        C("L_Eindruck_vorn").Text = "<<<";
    }

    // 13. "kein Kontakt" only when fewer than two people met.
    C("RB_Art1").Enabled = true;
    // Adding in 64 bits keeps two very large counts from overflowing.
    const std::int64_t people = std::int64_t{ParseIntOrMissing(CountText("Klienten_wieviele"))} +
                                ParseIntOrMissing(CountText("profis_wieviele"));
    // One client and one professional make 2, so "kein Kontakt" is unticked and closed. An absent
    // client, "0", with one professional makes 1, and it is ticked.
    if (people < 2) {
        Tick("RB_Art1");
    } else {
        Tick("RB_Art1", false);
        C("RB_Art1").Enabled = false;
    }

    // 14.-15. Life events.
    if (Ticked(EventBox(0)))
        for (int k = 1; k <= 15; ++k) Tick(EventBox(k), false);
    // Read after "kein" has cleared the other boxes, so that choice also closes the panel for the
    // other event.
    C("P_sonstiges_Ereignis").Visible = Ticked(EventBox(15));
}

// --- the entry check -----------------------------------------------------------------------

bool CheckProtocolEntry(std::int32_t n)
{
    // 1.
    StoreProtocolEntry(n);
    // One flag per rule, counted from 1; slot 0 stays unused and the final test skips it. Every
    // rule runs even after one has failed, so that all faulty fields are coloured in one pass, and
    // the entry passes only when no flag is set.
    std::array<bool, 19> finding{};   // 1..18
    // Outside the table this yields empty text, so the date rule alone already makes the check
    // fail there instead of reading past the table.
    const auto col = [n](int c) -> std::string { return InTable(n) ? AppointmentProtocols[c][n] : std::string(); };
    const std::string method = col(ColMethod);
    const std::string clientCount = col(ColClientCount);
    const std::string professionalCount = col(ColProfessionalCount);
    const std::string functions = col(ColFunctions);

    // 2. The date.
    const std::string dateText = C("Datum").Text;
    // The text was copied beforehand because a refused date is replaced on the form by the
    // placeholder.
    finding[1] = col(ProtocolDateColumn).empty() || !ProtocolDateAccepted(dateText);
    if (!finding[1]) {
        if (InTable(n)) Cell(ProtocolDateColumn, n) = dateText;
        C("Datum").Color = FormColorMenu;
    } else {
        C("Datum").Color = FormColorRed;
        C("Datum").Text = DatePlaceholder;
    }

    // 3.-7.
    finding[2] = col(ColSetting).empty() || col(ColPlace).empty();
    ColourLabelByFinding("L_Setting", finding[2]);
    finding[3] = method.empty();
    ColourLabelByFinding("L_Form", finding[3]);
    finding[4] = col(ProtocolParticipationColumn).empty();
    ColourLabelByFinding("L_Klienten", finding[4]);
    finding[5] = clientCount.empty();
    const bool present = Ticked("RB_Teilnahme_Klient_ja");
    // A client who took part has to be counted, so "0" contradicts the tick.
    finding[6] = clientCount == "0" && present;

    // 8. Who else took part.
    finding[7] = (method == "g" || method == "a") && clientCount == "1";
    ColourEditByFinding("Klienten_wieviele", finding[6]);
    // Names may be left out for "e" without condition; for "i" the next line still asks for them
    // when the client was not present and the count is not "0".
    if (col(ColClients).empty() && method != "e" && method != "i") finding[7] = true;
    if (col(ColClients).empty() && method == "i" && !present && C("Klienten_wieviele").Text != "0") finding[7] = true;
    ColourEditByFinding("Klienten_wer", finding[7]);

    // 9.-11. The professionals.
    const int ticked = TickedFunctionBoxes();
    // The count must cover every ticked function, so "2" with three boxes ticked fails. If "0" or
    // "1" is the only function digit, the count has to be exactly "1", and method "i" needs at
    // least two functions ticked.
    finding[8] = professionalCount.empty() || professionalCount == "0" ||
                 ParseIntOrMissing(professionalCount) < ticked ||
                 ((functions == "0" || functions == "1") && professionalCount != "1") || (method == "i" && ticked < 2);
    ColourEditByFinding("profis_wieviele", finding[8]);
    finding[9] = functions.empty();
    ColourLabelByFinding("L_Profis", finding[9]);
    finding[10] = col(ColProfessionals).empty() && AnyTicked({"CB_Cotherapeut", "CB_BWH", "CB_FA", "CB_JVA", "CB_sonstige"});
    ColourEditByFinding("profis_wer", finding[10]);

    // 12.-13. Contact kind and life events.
    finding[18] = col(ProtocolContactTypeColumn).empty();
    ColourLabelByFinding("L_Kontaktart", finding[18]);
    finding[17] = col(ProtocolLifeEventColumn).empty();
    ColourLabelByFinding("L_Ereignis", finding[17]);
    C("P_sonstiges_Ereignis").Color = FormColorMenu;
    // Overrides the finding set just before: the event cell is filled once this box is ticked, but
    // the entry is complete only with both text and valence.
    if (Ticked(EventBox(15)) &&
        (col(ProtocolOtherEventTextColumn).empty() || col(ProtocolOtherEventValenceColumn).empty())) {
        finding[17] = true;
        C("P_sonstiges_Ereignis").Color = FormColorRed;
    }

    // 14.-15. Themes, and their interventions when they go into the plan.
    finding[11] = col(ColFirstTheme).empty();
    ColourLabelByFinding("L_Themen", finding[11]);
    const bool intoPlan = Ticked("RB_Therapieplan_ja");
    for (int j = 1; j <= 3; ++j) {
        // Theme j and its intervention share finding 11 + j, so theme 2 reports in 13. A missing
        // intervention counts only if the theme is given and the entry goes into the plan.
        finding[static_cast<std::size_t>(11 + j)] =
            intoPlan && !col(ColFirstTheme + j - 1).empty() && col(ColFirstIntervention + j - 1).empty();
        ColourEditByFinding(("Interventionen" + std::to_string(j)).c_str(), finding[static_cast<std::size_t>(11 + j)]);
    }

    // 16. Acute mode: every pair needs a tick when the client took part in
    // person or by telephone or video.
    const std::string therapyForm = ClientIsOpen() ? Interviews[CurrentInterviewIndex].TherapyForm : std::string();
    // With no client open the therapy form is empty, which is neither "z" nor "n", so the pairs
    // are still checked.
    if (AcuteModesFlag && therapyForm != "z" && therapyForm != "n") {
        if (ProtocolImpressionsShown(col(ProtocolParticipationColumn), col(ProtocolContactTypeColumn))) {
            for (int p = 1; p <= 22; ++p) {
                if ((p == 6 || p == 7) && !CriminalityOptionFlag) continue;
                // Read from the boxes on the form. Caption and colour are written in both cases,
                // so a pair answered since the last check loses its mark and its red.
                const bool none = PairCodeOfBoxes(p).empty();
                for (int box : {2 * p - 1, 2 * p}) {
                    C(ImpressionBox(box)).Text = (none ? OpenPairMark : "") + ImpressionLabels[box];
                    C(ImpressionBox(box)).TextColor = none ? FormColorRed : FormColorDefault;
                }
                if (none) finding[16] = true;
            }
        } else {
            finding[16] = false;
        }
    }

    // 17.
    return std::none_of(finding.begin() + 1, finding.end(), [](bool f) { return f; });
}
