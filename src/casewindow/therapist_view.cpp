/*
 * Runs the therapist's dialog, from preparing its labels and boxes to starting the work that was
 * ticked. RunTherapistViewCommand computes the figures of the open interview and shows the dialog
 * modally; clicks come in by control name through TherapistViewClick. The OK handler turns the
 * ticks into the global topic and item selections and mode flags, then starts the inspection, the
 * other-rating tests or the interview. Ticks live in the form model and are read afresh on each
 * query. InstallTherapistView must run first, since other windows reach this code only through its
 * hooks.
 */
#include "casewindow/therapist_view.h"

#include <algorithm>

#include "casedata/catalogue/catalogue.h"
#include "casedata/derive/completeness.h"
#include "casedata/derive/fact_check_stats.h"
#include "casedata/derive/test_completion.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "casewindow/case_profile.h"
#include "casewindow/case_window.h"
#include "casewindow/plausibility_checks.h"
#include "forms/window_registry.h"
#include "help/help_table.h"
#include "interview/interview_form_links.h"
#include "interview/interview_services.h"
#include "interview/topic_navigation.h"
#include "platform/ui_services.h"
#include "shell/access_control.h"
#include "shell/form_links.h"
#include "shell/record_search.h"
#include "shell/topic_choice.h"

namespace {

constexpr int HelpTopicTherapistView = 6;
constexpr int TopicFactCheckSources = 28;

TFormModel& M() { return TherapeutModel(); }
bool Ticked(const char* name) { return M()[name].Checked; }
bool AnyTicked(std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [](const char* n) { return Ticked(n); });
}

// The interview form without waiting; shown above the modal dialog, it
// takes input there.
void ShowInterviewFormAbove() { Windows().Show(TWindowId::Interview); }

void StartOtherRatingRun(Befragung& record)
{
    // The flags come before the hooks and the window, because the test choice looks at
    // OtherRatingRunFlag to set itself up.
    TestsFirstFlag = true;
    OtherRatingRunFlag = true;
    const TTestChoiceHooks& choice = TestChoiceServices();
    // The choice's own switches are off in the therapist's run (the choice
    // hides its screening box itself while OtherRatingRunFlag is set).
    if (choice.SetScreeningTicked) choice.SetScreeningTicked(false);
    if (choice.SetClientModeTicked) choice.SetClientModeTicked(false);
    if (choice.PrepareTestSelection) choice.PrepareTestSelection(CurrentInterviewIndex);
    ShowTestCompletionLabels(record);
    if (choice.UpdateTestChoiceButtons) choice.UpdateTestChoiceButtons(CurrentInterviewIndex);
    Windows().ShowModal(TWindowId::TestChoice);
}

void StartInspection()
{
    // The catalogue's default selection is loaded first and then overwritten, so all 30 topics
    // with 60 items each are on, whatever the OK handler had chosen. Item 1.1 is set up before the
    // form is shown.
    InitCatalogue();
    for (int t = 1; t <= 30; ++t) {
        TopicSelected[t] = 1;
        for (int i = 1; i <= 60; ++i) ItemSelected[t][i] = 1;
    }
    AnswerInspectionFlag = true;
    InterviewFormFace.L_SpracheVisible = false;
    InterviewFormFace.SprachauswahlVisible = false;
    InterviewFormFace.SprachauswahlIndex = 0;
    CurrentTopic = 1;
    CurrentItem = 1;
    if (InterviewFormServices().ShowInterviewItem) InterviewFormServices().ShowInterviewItem(1, 1);
    ShowInterviewFormAbove();
}

// The caption a computation left for a control, when it left one.
void TakeCaption(const char* control, const std::string& caption)
{
    if (!caption.empty()) M()[control].Text = caption;
}

void TakeComputedCaptions()
{
    TakeCaption("FC_All", FactCheckAllCaption);
    TakeCaption("FC_Krim", FactCheckCriminalityCaption);
    for (const TestCompletionCaption& c : TestCompletionCaptions)
        if (std::string(c.Control) == "L_Therapeutensicht2") TakeCaption("L_Therapeutensicht2", c.Text);
}

void SetChoiceBoxesEnabled(bool enabled)
{
    for (const char* name : TherapistViewChoiceBoxes) M()[name].Enabled = enabled;
}

// Unticking the inspection box by a rule runs its change handler, as a
// click would.
void UntickInspection()
{
    // Without this return the change handler would run although nothing changed. When it does run,
    // it enables the choice boxes again.
    if (!Ticked("Anam_Inspekt")) return;
    M()["Anam_Inspekt"].Checked = false;
    therapeut::Anam_InspektChange();
}

} // namespace


void ResetTherapistViewControls()
{
    ShortFormFlag = false;
    UntickInspection();
    // With the offender option off, the three boxes are unticked as well as hidden, since the OK
    // handler would still obey a hidden tick. With it on, earlier ticks stay.
    for (const char* name : {"FC_Krim", "FC_All", "MSI"}) {
        if (!CriminalityOptionFlag) M()[name].Checked = false;
        M()[name].Visible = CriminalityOptionFlag;
    }
}

void SelectFactCheckItems()
{
    // With both kinds ticked the selection is the union of their items. A topic is on only if at
    // least one of its items matches, so a topic without a match is switched off even if it was on
    // before.
    const bool glm = Ticked("FC_GLM");
    const bool facts = AnyTicked({"FC_All", "FC_Krim"});
    for (int t = 1; t <= 19; ++t) {
        TopicSelected[t] = 0;
        // The count is held to the 60 items a topic can have: 75 becomes 60, and a negative count
        // becomes 0 and leaves the topic off.
        const int count = std::clamp<std::int32_t>(TopicItemCounts[t], 0, 60);
        for (int i = 1; i <= count; ++i) {
            ItemSelected[t][i] = 0;
            if ((glm && GlmItem[t][i]) || (facts && FactCheckable[t][i])) {
                ItemSelected[t][i] = 1;
                TopicSelected[t] = 1;
            }
        }
    }
}

bool FactCheckCriminalityTicked() { return Ticked("FC_Krim"); }

bool TherapistViewBoxTicked(const char* box) { return box != nullptr && M().Has(box) && M()[box].Checked; }

namespace therapeut {

void Button_OKClick()
{
    // The therapist's own work: in client mode only after the usage code.
    if (!OutsideClientMode()) return;
    // 1.-2. The catalogue's default selections, every mode off.
    InitCatalogue();
    FactCheckModeFlag = false;
    GlmRatingModeFlag = false;
    AnswerInspectionFlag = false;
    TestsFirstFlag = false;
    OtherRatingRunFlag = false;
    AnamnesisAfterTestsFlag = true;
    for (int t = 1; t <= 30; ++t) TopicSelected[t] = 0;
    // 3.-4. Good-Lives-Model rating and fact check.
    if (Ticked("FC_GLM")) {
        GlmRatingModeFlag = true;
        SelectFactCheckItems();
    }
    if (AnyTicked({"FC_All", "FC_Krim"})) {
        FactCheckModeFlag = true;
        // Starts at 20 so that topics 1 to 19 keep what the rating above selected. The sources
        // topic lies in the cleared range and must be set after the loop.
        for (int t = 20; t <= 30; ++t) TopicSelected[t] = 0;
        TopicSelected[TopicFactCheckSources] = 1;
    }
    // 5.-7. Inspection mode, the therapist's topics, the completeness check.
    if (AnyTicked({"Anam_Inspekt", "Thema_VF", "Katam_T", "Katam_N", "Thema_FS", "FC_All", "FC_GLM", "FC_Krim"}))
        InspectionModeFlag = true;
    // Written after the fact check's clearing, so these ticks survive next to it; an unticked box
    // sets its topic to 0.
    TopicSelected[21] = Ticked("Thema_VF");
    TopicSelected[22] = Ticked("MSI");
    TopicSelected[24] = Ticked("Katam_T");
    TopicSelected[25] = Ticked("Katam_N");
    TopicSelected[29] = Ticked("Thema_FS");
    CompletenessCheckFlag = Ticked("Eingabe_Check");
    // 8. The head of the interview form.
    if (ClientIsOpen()) ShowInterviewInFormHead(Interviews[CurrentInterviewIndex]);
    InterviewFormFace.ZurueckEnabled = false;
    // 9.-10. The other-rating tests first, the interview, or the inspection.
    if (Ticked("Anam_Inspekt")) {
        StartInspection();
        return;
    }
    // Inspection wins over the tests, and the tests over the interview. Without an open client a
    // test tick ends here and nothing starts.
    if (AnyTicked({"KV_SAS_F", "PSY_F", "EFA_F"})) {
        if (ClientIsOpen()) StartOtherRatingRun(Interviews[CurrentInterviewIndex]);
        return;
    }
    StartInterviewAtFirstTopic();
}

void Anam_InspektChange()
{
    // Ticking clears and locks the other boxes; unticking only unlocks them and does not bring the
    // old ticks back.
    const bool inspect = Ticked("Anam_Inspekt");
    if (inspect) {
        M()["Eingabe_Check"].Checked = false;
        for (const char* name : TherapistViewChoiceBoxes) M()[name].Checked = false;
    }
    SetChoiceBoxesEnabled(!inspect);
}

void ZuruecksetzenClick()
{
    for (const char* name : TherapistViewChoiceBoxes) M()[name].Checked = false;
    UntickInspection();
}

void Katam_TChange() {}

void Button_AbbruchClick() { Windows().Close(TWindowId::TherapistView); }

void B_HilfeClick()
{
    if (CaseWindowLinks().OpenHelpTopic) CaseWindowLinks().OpenHelpTopic(HelpTopicTherapistView);
}

} // namespace therapeut

void TherapistViewClick(const std::string& control)
{
    struct Handler {
        const char* Control;
        void (*Run)();
    };
    // Controls not listed here do nothing on a click; most boxes need no handler because the OK
    // handler reads their state.
    static const Handler handlers[] = {
        {"Button_OK", &therapeut::Button_OKClick},
        {"Anam_Inspekt", &therapeut::Anam_InspektChange},
        {"Zuruecksetzen", &therapeut::ZuruecksetzenClick},
        {"Katam_T", &therapeut::Katam_TChange},
        {"Button_Abbruch", &therapeut::Button_AbbruchClick},
        {"B_Hilfe", &therapeut::B_HilfeClick},
    };
    for (const Handler& h : handlers)
        if (control == h.Control) h.Run();
}

void TherapistViewContextPopup(const std::string& control)
{
    if (control == "FC_All" || control == "FC_Krim") {
        if (CaseWindowLinks().OpenHelpEntry) CaseWindowLinks().OpenHelpEntry(HelpTopicTherapistView, 6);
        return;
    }
    // Entry 6 is absent because the two fact-check boxes above share it and open it through the
    // help link instead of a message.
    static const std::pair<const char*, int> entries[] = {
        {"L_Therapeutensicht1", 1}, {"Thema_VF", 2}, {"Katam_T", 3},      {"Katam_N", 4},  {"Thema_FS", 5},
        {"L_Therapeutensicht2", 7}, {"FC_GLM", 8},   {"Anam_Inspekt", 9}, {"MSI", 10},
    };
    for (const auto& [name, entry] : entries)
        if (control == name) zv::ShowMessage(HelpTable[HelpTopicTherapistView][entry]);
}

void RunTherapistViewCommand()
{
    // 1. The status of the open interview; the plan panel goes.
    if (!ClientIsOpen()) return;
    RefreshCaseStatus(Interviews[CurrentInterviewIndex]);
    if (!LeavePlanPanel()) return;
    // 2.-3.
    LeaveClientMode();
    // Leaving client mode can fail, so the flag is tested afterwards and the dialog stays closed
    // while it is set.
    if (ClientModeFlag) return;
    InspectionModeFlag = false;
    // 4. Completion, completeness, presets and fact-check shares.
    Befragung& r = Interviews[CurrentInterviewIndex];
    ComputeTestCompletionMeans(r);
    ShowTestCompletionLabels(r);
    ComputeRecordCompleteness(r);
    PrepareTopicChoice(r);
    ComputeFactCheckStats(r);
    // Must follow the computations: it copies the captions they leave in global variables, and an
    // empty one leaves the label as it is.
    TakeComputedCaptions();
    // 5.-6.
    ResetTherapistViewControls();
    Windows().ShowModal(TWindowId::TherapistView);
}

void InstallTherapistView()
{
    CaseWindowLinks().Therapeutensicht_bearbeitenClick = &RunTherapistViewCommand;
    CaseWindowLinks().HinweiseClick = &ShowCaseProfile;
    InterviewServices().SelectFactCheckItems = &SelectFactCheckItems;
    InterviewServices().FactCheckCriminalityTicked = &FactCheckCriminalityTicked;
    TestChoiceServices().TherapistViewBoxTicked = &TherapistViewBoxTicked;
    RecordSearchServices().CheckCaseConsistency = &CheckCaseConsistency;
    RecordSearchServices().CheckFollowUpTotals = &CheckFollowUpTotals;
}
