/*
 * Decides which tests the next run asks, by ticking, hiding and disabling named controls in one
 * shared TFormModel. Tick changes go through SetTestChoiceBox, which calls TestChoiceChanged; that
 * handler may change further boxes the same way, so one battery button can set off a chain of
 * presets and subset boxes. ReadTestSelection turns the resulting ticks into TestChosen, which
 * steers the buttons and tells StartRun whether anything is chosen. PrepareTestChoice belongs
 * before the display, since it derives LaterInterviewFlag and the battery from the interview data,
 * and the presets read that flag.
 */
#include "tests/test_choice.h"

#include <memory>

#include "casedata/derive/recompute.h"
#include "casedata/derive/test_completion.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "help/help_table.h"
#include "platform/ui_services.h"
#include "scoring/anamnesis_helpers.h"
#include "shell/access_control.h"
#include "shell/form_links.h"
#include "tests/test_run.h"

namespace {

constexpr std::int32_t TopicE = 16;   // E01: the number of children in the family

// The position in TestBoxes fixes the test number: entry 0 is test 1, entry 8 (SUCHT) is test 9.
// Reordering the table would therefore shift the meaning of TestChosen.
struct TTestBox {
    const char* Control;
    const char* Caption;
};
// The fifteen test boxes in test order.
constexpr TTestBox TestBoxes[15] = {
    {"KV_S", "Konfliktverhalten im Alltag"},
    {"KV_S_Kind", "Umgang mit Kindern"},
    {"KV_S_Tat", "Tatverarbeitung"},
    {"KV_SAS", "Soziales Sexualverhalten"},
    {"KV_FAM", "Konflikte in der Familie"},
    {"EFA", "EFA: Ebenen familiärer Beziehungen"},
    {"PSY", "PSY: Psychische Probleme"},
    {"SOC", "SOC: Kohärenzsinn"},
    {"SUCHT", "SUCHT: Suchtprobleme (Alkohol, Drogen)"},
    {"SEM", "SEM: Stereotype Einstellungen und Mythen"},
    {"STAXI", "STAXI: Ärgerverarbeitung"},
    {"KV_SAS_F", "Sexualverhalten Fremdbild"},
    {"EFA_F", "EFA: Ebenen familiärer Beziehungen (Fremdbild)"},
    {"PSY_F", "PSY: Psychische Probleme (Fremdbild)"},
    {"PID", "PID-5 BF: Persönlichkeitsproblematik"},
};

// Together with OtherRatingBoxes this splits the fifteen test boxes into two sets without overlap.
// A new test box has to join one of them, or the other-rating branch of PrepareTestSelection
// passes over it.
constexpr const char* SelfRatingBoxes[12] = {"KV_S", "KV_S_Kind", "KV_S_Tat", "KV_SAS", "KV_FAM", "EFA",
                                             "PSY",  "SOC",       "SUCHT",    "SEM",    "STAXI",  "PID"};
constexpr const char* OtherRatingBoxes[3] = {"KV_SAS_F", "PSY_F", "EFA_F"};
constexpr const char* ClientBatteries[4] = {"Bat_A_O", "Bat_A_M", "Bat_S_O", "Bat_S_M"};
// The six battery buttons share this group name; SetTestChoiceBox finds the button that loses its
// tick by it.
constexpr const char* BatteryGroup = "Testbatterie";

std::string KvS(int n) { return "KV_S_" + std::to_string(n); }
// Mind the spelling: the subset boxes are KV_Fam_1 to KV_Fam_5, their test box is KV_FAM. The form
// asks for the same strings, so a change here must be made there too.
std::string KvFam(int n) { return "KV_Fam_" + std::to_string(n); }

std::unique_ptr<TFormModel>& ModelSlot()
{
    static std::unique_ptr<TFormModel> model;
    return model;
}

TControlState& C(const std::string& name) { return TestauswahlModel()[name]; }
bool Ticked(const std::string& name) { return C(name).Checked; }
// Tick and Untick run the box's change handler when the state really changes and can so move other
// boxes. Enable and Show write the state directly and run no handler.
void Tick(const std::string& name, bool checked = true) { SetTestChoiceBox(name, checked); }
void Untick(const std::string& name) { SetTestChoiceBox(name, false); }
void Enable(const std::string& name, bool enabled = true) { C(name).Enabled = enabled; }
void Show(const std::string& name, bool visible = true) { C(name).Visible = visible; }
// The client-mode box shows, except in the therapist's other-rating run:
// the therapist rates there and hands the computer to no client.
void ShowClientModeBox() { Show("Einstellung_Klientenmodus", !OtherRatingRunFlag); }

void BuildModel(TFormModel& m)
{
    using K = TControlKind;
    m.Add("Box_Testauswahl", K::Panel);
    m.Add("Label2", K::Label, "- Testbatterien:");
    m.Add("Bat_A_O", K::RadioButton, "Allgemein: Klient ohne Kinder", BatteryGroup);
    m.Add("Bat_A_M", K::RadioButton, "Klient mit Kind oder Kindern", BatteryGroup);
    m.Add("Bat_S_O", K::RadioButton, "Sexualtäter, Mißhandler ohne eigene Kinder", BatteryGroup);
    m.Add("Bat_S_M", K::RadioButton, "Sexualtäter, Mißhandler mit Kind oder Kindern", BatteryGroup);
    m.Add("Bat_Fremd", K::RadioButton, "Fremdeinschätzung", BatteryGroup);
    m.Add("Bat_zurueck", K::RadioButton, "Auswahl zurücksetzen", BatteryGroup);

    m.Add("P_Klient", K::Panel);
    m.Add("L_SB_Klient_1", K::Label, "- Selbsteinschätzung des Klienten: Situative Tests");
    m.Add("L_SB_Klient_2", K::Label, "Checklisten:");
    for (const TTestBox& box : TestBoxes) m.Add(box.Control, K::CheckBox, box.Caption);
    const char* letters[6] = {"A", "B", "C", "D", "E", "F"};
    // Number and letter run in step, 1 = A up to 6 = F; the KV_FAM subsets below stop at 5 = E.
    for (int n = 1; n <= 6; ++n) m.Add(KvS(n), K::CheckBox, letters[n - 1]);
    m.Add("KV_SAS_1", K::CheckBox, "V");
    m.Add("KV_SAS_2", K::CheckBox, "G");
    for (int n = 1; n <= 5; ++n) m.Add(KvFam(n), K::CheckBox, letters[n - 1]);

    m.Add("P_Therapeut", K::Panel);
    m.Add("L_FB_Therapeut", K::Label, "- Fremdbeurteilung (durch Therapeuten oder Angehörige):");
    m.Add("KV_SAS_F_1", K::CheckBox, "V");
    m.Add("KV_SAS_F_2", K::CheckBox, "G");

    m.Add("L_all", K::Label, "Bearbeitete Tests und Checklisten:");
    m.Add("Einstellung_Klientenmodus", K::CheckBox, "Klientenmodus");
    m.Add("Screening", K::CheckBox, "Screening");
    m.Add("Abbruch", K::Button, "Abbrechen");
    m.Add("Helfen", K::Button, "Hilfe");
    m.Add("Anzeigen", K::Button, "Anzeigen");
    m.Add("Fortsetzen", K::Button, "Fortsetzen");
    m.Add("Neu_Anlegen", K::Button, "Neu Anlegen");
}

void UpdateButtonsOfOpenInterview()
{
    if (ClientIsOpen()) UpdateTestChoiceButtons(Interviews[CurrentInterviewIndex]);
}

// The subset boxes follow their test box.
void FollowSubsets(const std::string& test)
{
    // Works in both directions: unticking KV_S clears its six subset boxes even if just some were
    // ticked. Nothing flows back, because TestChoiceChanged has no branch for a subset box, so
    // clearing the last subset leaves the test itself ticked.
    const bool on = Ticked(test);
    if (test == "KV_S") {
        for (int n = 1; n <= 6; ++n) Tick(KvS(n), on);
    } else if (test == "KV_FAM") {
        for (int n = 1; n <= 5; ++n) Tick(KvFam(n), on);
    } else if (test == "KV_SAS") {
        Tick("KV_SAS_1", on);
        Tick("KV_SAS_2", on);
    } else if (test == "KV_SAS_F") {
        Tick("KV_SAS_F_1", on);
        Tick("KV_SAS_F_2", on);
    }
}

// The four boxes that tell the client batteries apart, then the standard
// ticks.
void PresetClientBattery(bool children, bool sexual, bool family, bool efa, bool enableClientPanel)
{
    // These four come first because UpdateTestBatteryControls builds on them: it ticks the subsets
    // of a ticked KV_FAM or KV_SAS, and under screening takes KV_S_Kind, KV_FAM and EFA away
    // again. In the opposite order the screening would lose its effect on them.
    Tick("KV_S_Kind", children);
    Tick("KV_SAS", sexual);
    Tick("KV_FAM", family);
    Tick("EFA", efa);
    if (enableClientPanel) Enable("P_Klient");
    UpdateTestBatteryControls();
}

// Ticks a battery; one that was ticked already applies its preset all the
// same, since ticking it again changes nothing.
void ChooseBattery(const std::string& battery)
{
    const bool already = Ticked(battery);
    Tick(battery);
    if (already) TestChoiceChanged(battery);
}

bool OtherRatingTickedOnTherapistView(const char* box)
{
    // A service that was not supplied counts as an unticked box.
    const auto ticked = TestChoiceServices().TherapistViewBoxTicked;
    return ticked && ticked(box);
}

void StartRun(bool showAnswers)
{
    // The selection is read afresh, so the check below sees the present ticks and not those of an
    // earlier button update.
    ReadTestSelection();
    bool any = false;
    for (std::int32_t t = 1; t <= 20; ++t) any = any || TestChosen[t] == 1;
    if (!any) {
        zv::ShowMessage("Kein Test gewählt!");
        return;
    }
    if (ClientIsOpen()) StartTestRun(Interviews[CurrentInterviewIndex], showAnswers);
}

} // namespace

TFormModel& TestauswahlModel()
{
    if (!ModelSlot()) ResetTestChoiceModel();
    return *ModelSlot();
}

void ResetTestChoiceModel()
{
    // Replacing the model destroys the old one, so references taken from TestauswahlModel() before
    // this call must not be used afterwards. BuildModel fills the new model directly and runs no
    // change handlers.
    ModelSlot() = std::make_unique<TFormModel>();
    BuildModel(*ModelSlot());
    FillAll(TestChosen, Byte{0});
    LaterInterviewFlag = false;
    ScreeningFlag = false;
    TestChoiceCloseRequested = false;
}

const char* TestBoxOfTest(std::int32_t test) { return test >= 1 && test <= 15 ? TestBoxes[test - 1].Control : ""; }

void PrepareTestChoice(std::int32_t slot)
{
    // The slot is checked before it indexes Interviews; an invalid one leaves the dialog's state
    // as it was.
    if (!TInterviewSlots::InRange(slot)) return;
    Befragung& record = Interviews[slot];
    PrepareTestSelection(record);
    ShowTestChoiceCompletionLabels(record);
    // Has to come last: the handlers that ran during the preparation updated the buttons for the
    // interview at CurrentInterviewIndex, which need not be this slot.
    UpdateTestChoiceButtons(record);
}

void PrepareTestSelection(Befragung& record)
{
    RecomputeInterviewScores(record);
    // Set before a battery is chosen, because the presets already read it to leave out KV_SAS_1
    // and KV_SAS_F_1.
    LaterInterviewFlag = CurrentInterviewIndex > 0;

    const bool sexual = record.Delict == "s";
    ChooseBattery(sexual ? "Bat_S_O" : "Bat_A_O");
    const double children = record.ItemValuesSB[TopicE][1][0];
    // Starts from the battery without children and moves on only for a real positive count. With
    // Delict "s" and 2 children, Bat_S_O is chosen first and then Bat_S_M; with 0 or a missing
    // value Bat_S_O stays.
    if (children > 0 && children != MissingValue) ChooseBattery(sexual ? "Bat_S_M" : "Bat_A_M");

    if (OtherRatingRunFlag) {
        Show("Screening", false);
        Untick("Screening");
        Show("Einstellung_Klientenmodus", false);
        Untick("Einstellung_Klientenmodus");
        for (const char* battery : ClientBatteries) Enable(battery, false);
        Enable("P_Klient", false);
        Enable("Bat_Fremd");
        // The client battery chosen above loses its tick here and its preset runs once more,
        // enabling the client panel. The other-rating preset follows it and disables the panel
        // again.
        ChooseBattery("Bat_Fremd");
        Enable("P_Therapeut");
        for (const char* box : SelfRatingBoxes) Untick(box);
        // The preset has ticked all three boxes; the therapist view now has the last word on which
        // of them stay.
        for (const char* box : OtherRatingBoxes) Tick(box, OtherRatingTickedOnTherapistView(box));
        if (Ticked("KV_SAS_F") && LaterInterviewFlag) Untick("KV_SAS_F_1");
        return;
    }

    for (int n = 1; n <= 6; ++n) Tick(KvS(n));
    for (const char* battery : ClientBatteries) Enable(battery);
    Enable("Bat_Fremd");
    Enable("P_Klient");
    Enable("P_Therapeut");
    UpdateTestBatteryControls();
    // Must follow UpdateTestBatteryControls, which ticks SUCHT by default. In a later interview a
    // rating of 3 removes the test and a rating of 4 keeps it; the first interview keeps it
    // whatever the rating.
    if (CurrentInterviewIndex > 0 && SubstanceProblemRating(record) < 4) Untick("SUCHT");
}

void UpdateTestChoiceButtons(Befragung& record)
{
    Enable("Neu_Anlegen");
    Enable("Anzeigen");
    Enable("Fortsetzen");
    ReadTestSelection();

    bool answers = false;
    std::int32_t chosen = 0, percentSum = 0;
    for (std::int32_t t = 1; t <= 20; ++t) {
        if (TestChosen[t] != 1) continue;
        ++chosen;
        percentSum += TestCompletionPercent(t, record);
        answers = answers || RecordHasTestAnswers(t, record);
    }
    // Without stored answers there is nothing to continue or show, so a new run is the one choice
    // left. An empty selection also ends here and never reaches the percentage comparison, where 0
    // would equal 0.
    if (!answers) {
        Enable("Fortsetzen", false);
        Enable("Anzeigen", false);
        Enable("Neu_Anlegen");
        return;
    }
    Enable("Anzeigen");
    Enable("Fortsetzen");
    Enable("Neu_Anlegen", false);
    // The sum equals 100 per chosen test just when each one is complete, given that no test
    // exceeds 100 percent. Two tests at 100 and 50 give 150 against 200, so continuing stays
    // possible; at 200 it is disabled.
    if (percentSum == 100 * chosen) Enable("Fortsetzen", false);
}

void ReadTestSelection()
{
    // The lock runs first because it can untick boxes; read before it, TestChosen could still hold
    // tests that client mode rules out.
    ApplyClientModeLock();
    FillAll(TestChosen, Byte{0});
    // Fifteen tests have a box; entries 16 to 20 keep the 0 from the line above, though the loops
    // over TestChosen run to 20.
    for (std::int32_t t = 1; t <= 15; ++t) TestChosen[t] = Ticked(TestBoxes[t - 1].Control) ? 1 : 0;
    if (!CriminalityOptionFlag) TestChosen[3] = 0;
}

void TickDefaultTests()
{
    Show("Screening");
    ShowClientModeBox();
    Tick("KV_S");
    for (int n = 1; n <= 6; ++n) Tick(KvS(n));
    // KV_S_Kind, KV_SAS, KV_FAM and EFA are left out on purpose of the battery presets, which set
    // those four before this method runs.
    for (const char* box : {"KV_S_Tat", "SOC", "PSY", "SUCHT", "SEM", "STAXI", "PID"}) Tick(box);
    if (Ticked("KV_FAM"))
        for (int n = 1; n <= 5; ++n) Tick(KvFam(n));
    if (Ticked("KV_SAS")) {
        Tick("KV_SAS_1");
        Tick("KV_SAS_2");
    }
    for (const char* box : {"KV_SAS_F", "EFA_F", "PSY_F"}) Untick(box);
    Tick("KV_SAS_F_1");
    Tick("KV_SAS_F_2");
    Enable("P_Therapeut", false);
}

void UpdateTestBatteryControls()
{
    // The defaults come first and the steps below mostly take ticks away from them. Run any
    // earlier, their changes would be overwritten by the defaults.
    TickDefaultTests();
    if (!Ticked("KV_FAM"))
        for (int n = 1; n <= 5; ++n) Untick(KvFam(n));
    if (LaterInterviewFlag) {
        // Later interviews ask only about the present sexuality.
        Untick("KV_SAS_1");
        Untick("KV_SAS_F_1");
    }
    if (!Ticked("KV_SAS")) {
        Untick("KV_SAS_1");
        Untick("KV_SAS_2");
    }
    // TickDefaultTests clears KV_SAS_F but ticks its two subset boxes, so they are cleared here to
    // match.
    if (!Ticked("KV_SAS_F")) {
        Untick("KV_SAS_F_1");
        Untick("KV_SAS_F_2");
    }
    ScreeningFlag = Ticked("Screening");
    if (ScreeningFlag) {
        // The screening keeps the situations B, E and F of KV-S.
        for (int n : {1, 3, 4}) Untick(KvS(n));
        for (const char* box : {"KV_S_Kind", "KV_S_Tat", "KV_FAM", "EFA"}) Untick(box);
    }
    // Without the criminality option these are hidden and also unticked, since ReadTestSelection
    // goes by the tick and not by visibility.
    for (const char* box : {"Bat_S_O", "Bat_S_M", "KV_S_Tat", "SEM"}) {
        Show(box, CriminalityOptionFlag);
        if (!CriminalityOptionFlag) Untick(box);
    }
}

void ReapplyBatteryPreset()
{
    // Running the preset again brings back the boxes that screening had removed, such as KV_FAM
    // and EFA in a battery with children.
    if (Ticked("Bat_A_O")) PresetBatteryGeneral();
    if (Ticked("Bat_S_O")) PresetBatterySexOffenderNoChildren();
    if (Ticked("Bat_A_M")) PresetBatteryWithChildren();
    if (Ticked("Bat_S_M")) PresetBatterySexOffenderWithChildren();
    UpdateTestBatteryControls();
    // Other rating comes after UpdateTestBatteryControls, which unticks the three other-rating
    // boxes and disables the therapist panel; the preset sets both up again.
    if (Ticked("Bat_Fremd")) PresetBatteryOtherRating();
}

void PresetBatteryGeneral() { PresetClientBattery(false, false, false, false, true); }
// Enables the client panel like the other client batteries, so that it
// comes back after the other-rating battery had disabled it.
void PresetBatteryWithChildren() { PresetClientBattery(true, false, true, true, true); }
void PresetBatterySexOffenderNoChildren() { PresetClientBattery(true, true, false, false, true); }
void PresetBatterySexOffenderWithChildren() { PresetClientBattery(true, true, true, true, true); }

void PresetBatteryOtherRating()
{
    Show("Screening", false);
    ShowClientModeBox();
    for (const char* box : SelfRatingBoxes) Untick(box);
    Enable("P_Klient", false);
    Tick("KV_SAS_F");
    // Ticking KV_SAS_F has ticked both its subsets through the handler, so the first can be
    // removed only afterwards.
    if (LaterInterviewFlag) Untick("KV_SAS_F_1");
    Tick("EFA_F");
    Tick("PSY_F");
    Enable("P_Therapeut");
}

void ResetTestChoice()
{
    Show("Screening");
    ShowClientModeBox();
    // Unticking a test box also clears its subset boxes through FollowSubsets.
    for (const TTestBox& box : TestBoxes) Untick(box.Control);
    Enable("KV_SAS_F_1");
    Enable("KV_SAS_F_2");
    if (LaterInterviewFlag) Untick("KV_SAS_F_1");
    Untick("EFA_F");
    Untick("PSY_F");
    Enable("P_Therapeut");
    Enable("P_Klient");
}

void ShowTestChoiceCompletionLabels(Befragung& record)
{
    ShowTestCompletionLabels(record);
    ApplyTestCompletionCaptions();
}

void ApplyTestCompletionCaptions()
{
    TFormModel& model = TestauswahlModel();
    // The captions may name controls this dialog does not have; those are skipped.
    for (const TestCompletionCaption& caption : TestCompletionCaptions)
        if (model.Has(caption.Control)) model[caption.Control].Text = caption.Text;
}

void ApplyTestChoiceClientModeLock(bool clientMode)
{
    if (clientMode) {
        Tick("Einstellung_Klientenmodus");
        // Bat_zurueck has to stand before the KV_SAS_F subsets: losing its tick runs
        // ResetTestChoice, which enables them, and the later passes disable them again. Unticking
        // a test box can lead back here through ReadTestSelection, but boxes already cleared run
        // no handler, so the nesting ends.
        for (const char* box : {"Bat_zurueck", "Bat_Fremd", "KV_SAS_F", "PSY_F", "EFA_F", "KV_SAS_F_1", "KV_SAS_F_2"}) {
            Untick(box);
            Enable(box, false);
        }
    } else {
        Untick("Einstellung_Klientenmodus");
        for (const char* box : {"KV_SAS_F", "PSY_F", "EFA_F", "Bat_Fremd", "Bat_zurueck"}) Enable(box);
    }
}

void SetTestChoiceBox(const std::string& name, bool checked)
{
    TFormModel& model = TestauswahlModel();
    TControlState& control = model[name];
    // This check ends the chains of handlers: a rule that sets a box to the state it already has
    // triggers nothing.
    if (control.Checked == checked) return;
    std::string losing;
    if (checked && control.Kind == TControlKind::RadioButton && !control.Group.empty()) {
        // The button ticked so far must be noted before SetChecked changes the group.
        for (const std::string& other : model.Names())
            if (other != name && model[other].Group == control.Group && model[other].Checked) losing = other;
    }
    model.SetChecked(name, checked);
    // The order decides the result, as client presets run for a lost tick too. Going from Bat_A_M
    // to Bat_S_O, the first preset ticks KV_FAM and EFA, then the second unticks them and ticks
    // KV_SAS; reversed, the old battery would win.
    if (!losing.empty()) TestChoiceChanged(losing);
    TestChoiceChanged(name);
}

void TestChoiceChanged(const std::string& name)
{
    if (name == "KV_S" || name == "KV_FAM" || name == "KV_SAS" || name == "KV_SAS_F") {
        FollowSubsets(name);
        UpdateButtonsOfOpenInterview();
    } else if (name == "KV_S_Kind" || name == "KV_S_Tat" || name == "PSY" || name == "SOC" || name == "SUCHT" ||
               name == "SEM" || name == "STAXI" || name == "EFA" || name == "PID" || name == "EFA_F" ||
               name == "PSY_F") {
        UpdateButtonsOfOpenInterview();
    } else if (name == "Bat_A_O") {
        PresetBatteryGeneral();
    } else if (name == "Bat_A_M") {
        PresetBatteryWithChildren();
    } else if (name == "Bat_S_O") {
        PresetBatterySexOffenderNoChildren();
    } else if (name == "Bat_S_M") {
        PresetBatterySexOffenderWithChildren();
    } else if (name == "Bat_Fremd") {
        // Unlike the client batteries, this one asks for the tick. When client mode unticks the
        // button, the preset would otherwise clear the client's tests and disable their panel.
        if (Ticked("Bat_Fremd")) PresetBatteryOtherRating();
    } else if (name == "Bat_zurueck") {
        ResetTestChoice();
    }
}

void TestChoiceClick(const std::string& name)
{
    // Screening and client mode act here and not in TestChoiceChanged, so a rule that ticks or
    // unticks either box neither reapplies a preset nor switches the mode.
    if (name == "Screening") {
        ScreeningFlag = Ticked("Screening");
        ReapplyBatteryPreset();
    } else if (name == "Einstellung_Klientenmodus") {
        if (Ticked("Einstellung_Klientenmodus")) {
            ClientModeFlag = true;
            ApplyClientModeLock();
        } else {
            LeaveClientMode();
        }
    } else if (name == "Fortsetzen" || name == "Neu_Anlegen") {
        StartRun(false);
    } else if (name == "Anzeigen") {
        StartRun(true);
    }
}

std::string TestChoiceContextHelp(const std::string& control)
{
    // Entry 0 stands for "no help", which is why the used entries start at 1.
    std::int32_t entry = 0;
    if (control == "L_all") entry = 1;
    else if (control == "Label2") entry = 2;
    else if (control == "L_FB_Therapeut" || control == "L_SB_Klient_1" || control == "L_SB_Klient_2") entry = 3;
    else if (control == "Screening") entry = 4;
    else if (control == "Einstellung_Klientenmodus") entry = 5;
    return entry ? HelpTable[4][entry] : std::string();
}

void ShowTestChoiceBox(const std::string& name, bool checked)
{
    // Set directly, so the box appears even when its tick does not change and no handler runs.
    TestauswahlModel()[name].Visible = true;
    SetTestChoiceBox(name, checked);
}
