/*
 * Holds the rules behind the topic choice dialog and the check boxes of the therapist view, both
 * kept as form models without widgets. Preparing a choice takes a record's therapy form, offence,
 * release date and completeness and writes ticks, visibility and captions into the two models. The
 * click handlers then read the models back into global flags and topic selections, and OK hands
 * control to the interview or to the test choice window. The models live in function-local slots
 * that are built on first use and refilled in place. A box changed by code does not run its
 * handler, so code that changes a box with a global flag behind it must also update that flag.
 */
#include "shell/topic_choice.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "casedata/catalogue/catalogue.h"
#include "casedata/derive/completeness.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "forms/window_registry.h"
#include "help/help_table.h"
#include "interview/interview_form_links.h"
#include "interview/topic_navigation.h"
#include "platform/ui_services.h"
#include "shell/access_control.h"
#include "shell/form_links.h"
#include "shell/shell_state.h"

namespace {

// These numbers index the per-topic arrays such as Answers and TopicItemCounts, so they must agree
// with the Topic values in the table below.
constexpr std::int32_t TopicKE = 12, TopicI = 15, TopicE = 16;

struct TTopicBox {
    const char* Control;
    const char* Caption;
    std::int32_t Topic;
};
// The Topic value ties a box to its place in TopicSelected and TopicCompleteness. The numbers have
// gaps: 21, 22, 24, 25 and 27 to 30 have no box here. Captions are stored without a percentage,
// which is added on display.
constexpr TTopicBox TopicBoxes[] = {
    {"Thema_H", "H Kindheit und Herkunftsfamilie", 1},
    {"Thema_F", "F Freunde und soziales Umfeld", 2},
    {"Thema_B", "B Ausbildung und Beruf", 3},
    {"Thema_Z", "Z Freizeitgestaltung", 4},
    {"Thema_S", "S Genuß- und Suchtmittelkonsum", 5},
    {"Thema_G", "G Geld und Finanzen", 6},
    {"Thema_Y", "Y Psychische Probleme", 7},
    {"Thema_KA", "KA Straffälligkeit - Anlaßdelikt", 8},
    {"Thema_KV", "KV Straffälligkeit - Vorstrafen", 9},
    {"Thema_KL", "KL Straffälligkeit - Lebenssituation zur Tatzeit", 10},
    {"Thema_KH", "KH Straffälligkeit - Freiheitsentzug, Haft", 11},
    {"Thema_KE", "KE Straffälligkeit - Entlassungssituation", 12},
    {"Thema_M", "M Behandlungsmotivation", 13},
    {"Thema_P", "P Partnerschaft", 14},
    {"Thema_I", "I Intimität", 15},
    {"Thema_E", "E Elternschaft", 16},
    {"Thema_R", "R Religion, Spiritualität und Lebenssinn", 17},
    {"Thema_A", "A Auslandserfahrungen, Migration", 18},
    {"Thema_W", "W Ziele und Handlungsbedarf", 19},
    {"Thema_VS", "VS Behandlungsverlauf - Klientensicht", 20},
    {"Thema_U", "UM Übergangsmanagment", 23},
    {"Thema_L", "L Therapeutischer Lebenslauf", 26},
};

// These captions also stay bare, because they are the base to which a percentage is added again on
// each preparation.
const std::pair<const char*, const char*> ChooserBoxes[] = {
    {"MSI", "MSI Ergebnisse Multiphasic Sex Inventory"},
    {"Thema_VF", "VF Behandlungsverlauf (Zwischenbilanz)"},
    {"Katam_T", "TA Beurteilung zum Therapieabschluß"},
    {"Katam_N", "NB Katamnesebogen - Nachbefragung"},
    {"Thema_FS", "FS Angaben zum Fall"},
    {"FC_All", "Fehlercheck insgesamt"},
    {"FC_Krim", "Fehlercheck Kriminalität"},
    {"FC_GLM", "GLM Einschätzung Grundbedürfnisse"},
    {"KV_SAS_F", "Soziales Sexualverhalten"},
    {"PSY_F", "Psychische Stabilität"},
    {"EFA_F", "Ebenen familiärer Beziehungen"},
};

// The therapist-view boxes of topics that have a completeness.
struct TChooserTopic {
    const char* Control;
    std::int32_t Topic;
};
// The topic numbers here do not overlap with those of TopicBoxes, so one TopicCompleteness array
// serves both dialogs.
constexpr TChooserTopic ChooserTopics[] = {
    {"Thema_VF", 21}, {"MSI", 22}, {"Katam_T", 24}, {"Katam_N", 25}, {"Thema_FS", 29},
};

// A name that is not in the table gives an empty caption, so a control added to ChooserTopics
// needs an entry in ChooserBoxes as well.
std::string ChooserCaption(const std::string& control)
{
    for (const auto& [name, caption] : ChooserBoxes)
        if (control == name) return caption;
    return {};
}

// Returns the owning pointer itself by reference, so that the reset can create the model and the
// accessor can test whether it exists. The static inside the function is constructed at the first
// call, whatever the order of other globals.
std::unique_ptr<TFormModel>& ChoiceSlot()
{
    static std::unique_ptr<TFormModel> model;
    return model;
}
std::unique_ptr<TFormModel>& ChooserSlot()
{
    static std::unique_ptr<TFormModel> model;
    return model;
}

// Goes through the accessor rather than the slot, so even the first use finds a built model.
TControlState& T(const std::string& name) { return ThemenauswahlModel()[name]; }
TControlState& Ch(const std::string& name) { return TherapeutModel()[name]; }

void SetChooser(const std::string& name, bool ticked) { Ch(name).Checked = ticked; }

// Expects an empty model. The three moved boxes get their positions for the layout with the
// criminality topics; PrepareTopicChoice sets them again to suit the option.
void BuildChoiceModel(TFormModel& m)
{
    using K = TControlKind;
    for (const TTopicBox& box : TopicBoxes) m.Add(box.Control, K::CheckBox, box.Caption);
    m.Add("Kurzfassung_aktivieren", K::CheckBox, "Screening: Kurzform");
    m.Add("Einstellung_Klientenmodus", K::CheckBox, "Klientenmodus");
    m.Add("Panel1", K::Panel);
    m.Add("Tests_und_Checks", K::CheckBox, "Tests und Checks");
    m.Add("Eingabe_Check", K::CheckBox, "Vollständigkeitsprüfung");
    m.Add("Label_Themenwahl", K::Label, "Ausgewählte Themen für die Befragung");
    m.Add("Button_OK", K::Button, "OK");
    m.Add("Button_Abbruch", K::Button, "Abbrechen");
    m.Add("Zuruecksetzen", K::Button, "Zurücksetzen");
    m.Add("B_Hilfe", K::Button, "Hilfe");
    const char* moved[] = {"Thema_KH", "Thema_KE", "Thema_M"};
    for (int i = 0; i < 3; ++i) m[moved[i]].Top = TopicBoxTopsWithCriminality[i];
}

void BuildChooserModel(TFormModel& m)
{
    using K = TControlKind;
    for (const auto& [name, caption] : ChooserBoxes) m.Add(name, K::CheckBox, caption);
    // The rest of the therapist-view dialog.
    m.Add("L_Therapeutensicht1", K::Label, "Einschätzungen des Therapeuten:");
    m.Add("L_Therapeutensicht2", K::Label, "Fremdbilder - Tests und Checks:");
    m.Add("Anam_Inspekt", K::CheckBox, "Anamnese-Inspektion");
    m.Add("Eingabe_Check", K::CheckBox, "Vollständigkeitsprüfung");
    // This tick is a default of the build only. PrepareTopicChoice does not touch this box, so a
    // choice made in the therapist view lasts until the models are reset.
    m["Eingabe_Check"].Checked = true;
    m.Add("Button_Abbruch", K::Button, "Abbrechen");
    m.Add("B_Hilfe", K::Button, "Hilfe");
    m.Add("Zuruecksetzen", K::Button, "Zurücksetzen");
    m.Add("Button_OK", K::Button, "OK");
}

bool NonEmptyPair(const std::string& a, const std::string& b) { return !a.empty() && !b.empty(); }

// The record's completeness as last computed beside the topics and in the
// headings of both dialogs.
void ShowCompletenessOf(const Befragung& record)
{
    // Must run before the two heading captions are read below, so that they carry this record's
    // percentages and not those of the record shown before.
    BuildCompletenessCaptions(record);
    for (const TTopicBox& box : TopicBoxes)
        T(box.Control).Text = WithCompleteness(box.Caption, record.TopicCompleteness[box.Topic]);
    T("Label_Themenwahl").Text = TopicChoiceHeadingCaption;
    for (const TChooserTopic& c : ChooserTopics)
        Ch(c.Control).Text = WithCompleteness(ChooserCaption(c.Control), record.TopicCompleteness[c.Topic]);
    Ch("L_Therapeutensicht1").Text = TherapistViewHeadingCaption;
}

} // namespace

// One reset fills both slots, so whichever accessor is called first also creates the other
// dialog's model. The reference stays usable after later resets, but the control states behind it
// are new.
TFormModel& ThemenauswahlModel()
{
    if (!ChoiceSlot()) ResetTopicChoiceModels();
    return *ChoiceSlot();
}

TFormModel& TherapeutModel()
{
    if (!ChooserSlot()) ResetTopicChoiceModels();
    return *ChooserSlot();
}

// Restores both models to their built state and discards ticks, captions and visibility. The
// static makes the client-mode target register once, however often the reset runs.
void ResetTopicChoiceModels()
{
    // The client-mode box shows the flag, whichever form changed it.
    static const int lock = AddClientModeLockTarget([](bool clientMode) {
        // Looks the model up at the time of the call instead of capturing it. The model is changed
        // first, since the window copies its state from there.
        ThemenauswahlModel()["Einstellung_Klientenmodus"].Checked = clientMode;
        Windows().Sync(TWindowId::TopicChoice);
    });
    (void)lock;
    // Reset in place: the forms keep pointers to the models.
    if (!ChoiceSlot()) ChoiceSlot() = std::make_unique<TFormModel>();
    *ChoiceSlot() = TFormModel();
    // The assignment above has emptied the object without moving it, so the controls are added to
    // a clean model at the address the forms already hold.
    BuildChoiceModel(*ChoiceSlot());
    if (!ChooserSlot()) ChooserSlot() = std::make_unique<TFormModel>();
    *ChooserSlot() = TFormModel();
    BuildChooserModel(*ChooserSlot());
}

// Topic 23 gives "Thema_U", while 21 gives the empty text. Callers that count from 1 to 30
// therefore get the boxes in topic order and must skip the empty results.
std::string TopicBoxOfTopic(std::int32_t topic)
{
    for (const TTopicBox& box : TopicBoxes) {
        if (box.Topic == topic) return box.Control;
    }
    return {};
}

// Works in layers: steps 4 to 6 set the presets of a first interview, and steps 8 to 10 overwrite
// parts of them, so a later step wins. A later interview with therapy form "z" passes through both
// step 8 and step 9. Moving a step changes the outcome.
void PrepareTopicChoice(Befragung& record)
{
    // 1. Short form off.
    T("Kurzfassung_aktivieren").Checked = false;
    // Setting Checked above changes only the model, so the handler is called by hand to bring
    // ShortFormFlag into line.
    Kurzfassung_aktivierenChange();

    // 2. The short-form row of intimacy: all of it for a sexual offence.
    const std::int32_t count = std::min<std::int32_t>(TopicItemCounts[TopicI], 60);
    for (std::int32_t i = 1; i <= count; ++i) {
        // The whole row is rewritten with 0 or 1 each time, so a record with another offence does
        // not inherit the full row of a preceding "s" record.
        ShortFormSelection[TopicI][i] =
            record.Delict == "s" ? 1 : ((FactCheckable[TopicI][i] || GlmItem[TopicI][i] || ShortFormItem[TopicI][i]) ? 1 : 0);
    }

    // 3. Switches; the interview form's traffic lights go.
    for (const char* name : {"Einstellung_Klientenmodus", "Tests_und_Checks", "Eingabe_Check"}) T(name).Enabled = true;
    // The tick is taken from the flag and not preset, because client mode may have been switched
    // by another form since the last preparation.
    T("Einstellung_Klientenmodus").Checked = ClientModeFlag;
    InterviewFormFace.FarbampelVisible = false;
    InterviewFormFace.Farbampel_0Visible = false;

    // 4. Every topic but transition management and the therapeutic résumé.
    for (const TTopicBox& box : TopicBoxes) T(box.Control).Checked = box.Topic != 23 && box.Topic != 26;

    // 5. Transition management when the release lies within six months.
    std::string year = record.FactExtraFields[TopicKE][1][3];
    std::string month = record.FactExtraFields[TopicKE][1][2];
    // Year and month count only as a pair. If the fact fields hold a year but no month, both
    // values are taken from the client's fields, so the two sources are not mixed.
    if (!NonEmptyPair(year, month)) {
        year = record.ExtraFields[TopicKE][1][3];
        month = record.ExtraFields[TopicKE][1][2];
    }
    if (NonEmptyPair(year, month)) {
        // Text that is not a number yields the missing value, and the test below then leaves the
        // box unticked.
        const std::int32_t y = ParseIntOrMissing(year);
        const std::int32_t mo = ParseIntOrMissing(month);
        // The distance counts in both directions. With today in March 2026, November 2025 is 4
        // months away and ticks the box, while October 2026 is 7 months away and does not.
        if (!IsMissing(y) && !IsMissing(mo) && std::abs(MonthsBetween(TodayYear, TodayMonth, y, mo)) < 7)
            T("Thema_U").Checked = true;
    }

    // 6. The therapist view of a first interview.
    const bool sexualOffence = record.Delict == "s";
    const auto familyAnswer = [&](const std::string& a) { return !a.empty() && a != "0"; };
    // In a first interview either the therapy form or item 1 of topic 16 is enough, whether the
    // answer is the client's or stands in the fact values. An empty text and "0" both count as no.
    const bool family = record.TherapyForm == "f" || familyAnswer(record.Answers[TopicE][1]) ||
                        familyAnswer(record.FactValues[TopicE][1]);
    SetChooser("MSI", sexualOffence);
    SetChooser("Thema_VF", true);
    SetChooser("Katam_T", false);
    SetChooser("Katam_N", false);
    // The models outlive a single choice, so these boxes are disabled explicitly; otherwise a "z"
    // or "n" record prepared earlier would leave them enabled.
    Ch("Katam_T").Enabled = false;
    Ch("Katam_N").Enabled = false;
    SetChooser("Thema_FS", true);
    SetChooser("FC_All", true);
    SetChooser("FC_Krim", false);
    SetChooser("FC_GLM", true);
    SetChooser("KV_SAS_F", sexualOffence);
    SetChooser("PSY_F", true);
    SetChooser("EFA_F", family);

    // 7. Modes.
    FactCheckModeFlag = false;
    GlmRatingModeFlag = false;
    InspectionModeFlag = false;

    // Narrower than family above: from the second interview on, only the therapy form "f" ticks
    // EFA_F and the answers in topic 16 no longer do.
    const bool onlyFamilyForm = record.TherapyForm == "f";
    // 8. A later interview.
    if (OpenInterviewNumberText != "0") {
        ApplyFollowUpWording();
        // The other topics keep their ticks from steps 4 and 5, so transition management can still
        // be on here.
        T("Thema_KV").Checked = false;
        T("Thema_L").Checked = false;
        SetChooser("MSI", false);
        SetChooser("Thema_VF", true);
        for (const char* name : {"Katam_T", "Katam_N", "Thema_FS", "FC_Krim"}) SetChooser(name, false);
        SetChooser("FC_GLM", true);
        SetChooser("FC_All", true);
        SetChooser("KV_SAS_F", sexualOffence);
        SetChooser("PSY_F", true);
        SetChooser("EFA_F", onlyFamilyForm);
    }
    // 9. End of therapy.
    if (record.TherapyForm == "z") {
        // Ticks are written afresh, which brings back the prior convictions removed in step 8 and
        // also drops a tick that step 5 gave to transition management.
        for (const TTopicBox& box : TopicBoxes) T(box.Control).Checked = box.Topic != 23 && box.Topic != 26;
        SetChooser("MSI", false);
        SetChooser("Thema_VF", true);
        Ch("Katam_T").Enabled = true;
        SetChooser("Katam_T", true);
        SetChooser("Katam_N", false);
        Ch("Katam_N").Enabled = false;
        SetChooser("Thema_FS", false);
        SetChooser("FC_Krim", false);
        SetChooser("FC_All", true);
        SetChooser("FC_GLM", true);
        SetChooser("KV_SAS_F", sexualOffence);
        SetChooser("PSY_F", true);
        SetChooser("EFA_F", onlyFamilyForm);
    }
    // 10. Follow-up after the end of therapy.
    if (record.TherapyForm == "n") {
        // No topic stays ticked, so an OK without a further tick selects no topic at all. The
        // preset of this case is the single therapist box Katam_N.
        for (const TTopicBox& box : TopicBoxes) T(box.Control).Checked = false;
        SetChooser("MSI", false);
        SetChooser("Thema_VF", false);
        SetChooser("Katam_T", false);
        // Enabled but not ticked, so it can still be chosen by hand.
        Ch("Katam_T").Enabled = true;
        Ch("Katam_N").Enabled = true;
        SetChooser("Katam_N", true);
        for (const char* name : {"Thema_FS", "FC_Krim", "FC_All", "FC_GLM", "KV_SAS_F", "PSY_F", "EFA_F"})
            SetChooser(name, false);
    }
    // 11. The criminality topics only with the offender version.
    const char* moved[] = {"Thema_KH", "Thema_KE", "Thema_M"};
    // Comes after the therapy form steps because step 9 ticks these boxes again. Hiding alone
    // would not do: OK reads Checked and pays no regard to Visible.
    for (const char* name : {"Thema_KA", "Thema_KV", "Thema_KL"}) {
        if (!CriminalityOptionFlag) T(name).Checked = false;
        T(name).Visible = CriminalityOptionFlag;
    }
    // Without the three criminality rows the boxes below move up by 72, for example KH from 288 to
    // 216.
    for (int i = 0; i < 3; ++i)
        T(moved[i]).Top = CriminalityOptionFlag ? TopicBoxTopsWithCriminality[i] : TopicBoxTopsWithoutCriminality[i];

    // 12. The record's completeness beside the topics and in the headings.
    ShowCompletenessOf(record);
}

// Only clears entries of ItemSelected and sets none, so switching the short form off later does
// not bring items back; they must be selected anew. TopicSelected has to be set beforehand, as
// topics that are not chosen are skipped and keep their items. With items 1 to 6 selected and only
// item 3 in the short form, item 3 alone remains.
void ApplyShortFormSelection()
{
    if (!ShortFormFlag) return;
    for (std::int32_t t = 1; t <= 30; ++t) {
        if (!TopicSelected[t]) continue;
        for (std::int32_t i = 1; i <= 60; ++i) {
            if (ItemSelected[t][i] && !ShortFormSelection[t][i]) ItemSelected[t][i] = 0;
        }
    }
}

// Turns the ticks into the global choice and then starts the run. The globals must be complete
// before either branch, since the interview and the tests work from them. The completeness at the
// end is shown only if the current index is a valid slot.
void Button_OKClick()
{
    // Clears all 30 topics and not just those with a box, so that a topic without one, such as 21,
    // does not stay selected from an earlier choice.
    for (std::int32_t t = 1; t <= 30; ++t) TopicSelected[t] = 0;
    for (const TTopicBox& box : TopicBoxes) {
        if (T(box.Control).Checked) TopicSelected[box.Topic] = 1;
    }
    CompletenessCheckFlag = T("Eingabe_Check").Checked;

    if (ClientIsOpen()) ShowInterviewInFormHead(Interviews[CurrentInterviewIndex]);
    InterviewFormFace.ZurueckEnabled = false;

    if (T("Tests_und_Checks").Checked) {
        const TTestChoiceHooks& tests = TestChoiceServices();
        // The hook may be unset. The window is then shown without this preparation.
        if (tests.PrepareTestChoice) tests.PrepareTestChoice(CurrentInterviewIndex);
        // Has to come before the modal call, which returns only when the test choice is closed.
        ApplyClientModeLock();
        Windows().ShowModal(TWindowId::TestChoice);
    } else {
        StartInterviewAtFirstTopic();
    }
    // The dialog shows again over what the interview and the tests have
    // answered: the percentages the open interview has now.
    if (TInterviewSlots::InRange(CurrentInterviewIndex)) ShowCompletenessOf(Interviews[CurrentInterviewIndex]);
}

// Switching on takes effect at once, but leaving can be refused, for example after a wrong code.
// The flag, not the click, therefore decides what the box shows in the end.
void Einstellung_KlientenmodusClick()
{
    if (T("Einstellung_Klientenmodus").Checked) {
        ClientModeFlag = true;
        ApplyClientModeLock();
    } else {
        LeaveClientMode();
    }
    // Puts the tick back when client mode is still on.
    T("Einstellung_Klientenmodus").Checked = ClientModeFlag;
}

void Kurzfassung_aktivierenChange() { ShortFormFlag = T("Kurzfassung_aktivieren").Checked; }

// Clears what is to be asked but leaves the completeness check and client mode as they are.
// ShortFormFlag is updated through the handler, as in the preparation.
void ZuruecksetzenClick()
{
    for (const TTopicBox& box : TopicBoxes) T(box.Control).Checked = false;
    T("Tests_und_Checks").Checked = false;
    T("Kurzfassung_aktivieren").Checked = false;
    Kurzfassung_aktivierenChange();
}

// Names are compared exactly. The topic boxes and the buttons match none of them and give the
// empty text, for which the form opens no message.
std::string TopicChoiceContextHelp(const std::string& control)
{
    if (control == "Eingabe_Check")
        return "Ist diese Option aktiviert, prüft ZELVARION bei jeder Frage, ob tatsächlich eine verwertbare Antwort "
               "gegeben wurde – damit wird verhindert, daß Klienten weite Teile der Anamnese einfach übergehen. Zum "
               "Durchblättern der ausgefüllten Anamnese durch den Therapeuten empfiehlt es sich, diese Option zu "
               "deaktivieren, um bei Auslassungen des Klienten die Aufforderung zum Antworten zu umgehen.";
    if (control == "Kurzfassung_aktivieren")
        return "In der Kurzform der Anamnese werden dagegen etwa zwei Drittel der Anamnesefragen ausgelassen; übrig "
               "bleibt ein Kern von Fragen, die es erlauben, den Fehlercheck, den LSI-R und die GLM auszuwerten; die "
               "Kurzform empfiehlt sich bei Klienten, denen der verbale Ausdruck äußerst schwer fällt bzw. wenn die "
               "Zeit oder Motivation für eine umfassende Ressourcen-Anamnese fehlen. In der Kurzform stehen Ihnen "
               "mehrere Sprachversionen zur Auswahl (u.a. sind in Planung Englisch, Französisch, Spanisch, "
               "Portugiesisch, Russisch, Polnisch, Türkisch, Arabisch, Farsi und Vietnamensisch).";
    if (control == "Tests_und_Checks")
        return "Ist dieses Feld aktiviert, so fügt ZELVARION die diagnostische Testung und die Anamnesebefragung zu "
               "einer Sitzung zusammen; dabei werden zuerst die Tests und Checklisten abgefragt, daran schließt sich "
               "die Anamnese an – diese Option empfiehlt sich für computeraffine Klienten, die kognitiv gut "
               "orientiert sind.";
    if (control == "Einstellung_Klientenmodus") return HelpTable[4][5];
    if (control == "Label_Themenwahl") return HelpTable[3][1];
    if (control == "Panel1") return HelpTable[3][2];
    return {};
}
