/*
 * Runs the case window: it keeps the window's controls as data, fills them from the open interview
 * and carries out its buttons and right clicks. The open interview is shared state, namely the
 * slot CurrentInterviewIndex in Interviews together with its code in OpenInterviewNumberText, and
 * both have to change together. A click enters through CaseWindowClick and ends either in a
 * handler here, which sets the global mode flags and shows the next window, or in a hook from
 * CaseWindowLinks, which may be unset. Commands that leave the case view first let go of the
 * therapy plan panel, and those closed to the client first leave client mode. Status and caption
 * are redrawn from the record after its scores have been recomputed.
 */
#include "casewindow/case_window.h"

#include <filesystem>

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/derive/completeness.h"
#include "casedata/derive/recompute.h"
#include "casedata/derive/test_completion.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "casewindow/therapy_plan.h"
#include "evaluation/evaluation_window.h"
#include "forms/window_registry.h"
#include "interview/interview_form_links.h"
#include "platform/ui_services.h"
#include "shell/access_control.h"
#include "shell/form_links.h"
#include "shell/master_data.h"
#include "shell/topic_choice.h"

namespace {

using K = TControlKind;

constexpr int TopicKE = 12, ItemKE01 = 1;   // release date ("Entlassungsdatum")
constexpr int TopicFS = 29, ItemFS10 = 10;  // the therapist's relapse-risk rating
constexpr int TopicFC = 28;                 // fact check: sources

// Describes the window in its design state. Handlers look controls up by these names, so a renamed
// control must also be changed in the command table, the help rows and the client-mode lock.
TFormModel BuildModel()
{
    TFormModel m;
    m.Add("P_Befragung", K::Panel);
    for (std::int32_t n = 0; n <= HighestInterviewButton; ++n)
        m.Add(InterviewButtonName(n), K::RadioButton, std::to_string(n), "Befragung");
    m.Add("L_Delikt", K::Label, "Delikt");
    m.Add("L_RBI", K::Label, "RBI");
    m.Add("L_DRP", K::Label, "DRP");
    m.Add("L_Methode", K::Label, "Methode");
    m.Add("L_Setting", K::Label, "Setting");
    m.Add("L_Bearbeiter", K::Label, "Zuständig: ");
    m.Add("Hinweise", K::Panel);
    m.Add("Farbampel_1", K::Panel);
    m.Add("Farbampel_2", K::Panel);
    m.Add("Stammdaten_bearbeiten", K::Button, "Stammdaten");
    m.Add("Themen_bearbeiten", K::Button, "Anamnese");
    m.Add("Tests_bearbeiten", K::Button, "Tests und Checks");
    m.Add("Therapeutensicht_bearbeiten", K::Button, "Therapeutensicht");
    m.Add("Auswertung_starten", K::Button, "Auswertung");
    m.Add("Synopse", K::Button, "Synopse");
    m.Add("Therapieplan", K::Button, "Therapieplan");
    m.Add("Berichte", K::Button, "Berichte");
    m.Add("Terminprotokoll_anlegen", K::Button, "Termine");
    m.Add("Protokoll_anlegen", K::Button, "Protokoll");
    m.Add("Fall_senden", K::Button, "Fall senden");
    m.Add("B_Hilfe", K::Button, "Hilfe");
    m.Add("Beenden", K::Button, "Beenden");
    m.Add("P_Therapieplan", K::Panel);
    for (const char* circle : {"Farbampel_1", "Farbampel_2"}) {
        m[circle].Enabled = false;   // clicks reach the panel Hinweise
        m[circle].Color = FormColorWhite;
    }
    // Hidden by design until something shows them: the lock target from InstallCaseWindowLock
    // turns the Synopse button on whenever client mode is off, while the plan panel stays hidden
    // until the plan is opened.
    m["Synopse"].Visible = false;
    m["P_Therapieplan"].Visible = false;
    return m;
}

TFormModel& Model()
{
    // Built on first use, so it does not matter which file asks for it first. ResetCaseWindowModel
    // assigns a new state into the same object, which keeps references to the model valid.
    static TFormModel model = BuildModel();
    return model;
}

TFormModel BuildEvaluationControls()
{
    // The radio buttons form three independent groups, Tests, Anam and Prognose, so one button of
    // each can be ticked at the same time.
    TFormModel m;
    for (const char* name : {"L_Tests", "P_Tests", "L_Anam", "P_Anam", "P_Akut"}) m.Add(name, K::Panel);
    for (const char* name : {"RB_RDQ", "RB_SBW", "RB_DIM", "RB_Tab", "RB_SSV", "RB_SGB", "RB_BDE", "RB_KOM"})
        m.Add(name, K::RadioButton, {}, "Tests");
    for (const char* name : {"RB_Anam_SB", "RB_Anam_FB", "RB_SPO", "RB_MSI"}) m.Add(name, K::RadioButton, {}, "Anam");
    for (const char* name : {"RB_Prognose_SB", "RB_Prognose_FB"}) m.Add(name, K::RadioButton, {}, "Prognose");
    for (const char* name : {"CB_T_Werte", "CB_Diff", "CB_Diff_last", "CB_AKUT"}) m.Add(name, K::CheckBox);
    return m;
}

// Records the reader's progress in the model and redraws the form, passing
// everything on to the services in force.
class ProgressToWindow final : public zv::ForwardingUiServices {
public:
    void SetProgress(int position, int maximum) override
    {
        // Kept as a whole percentage: position 3 of 12 gives 25. A maximum of 0 gives 0 instead of
        // a division by zero.
        CaseWindowProgress = maximum > 0 ? position * 100 / maximum : 0;
        Windows().Sync(TWindowId::CaseWindow);
        Outer().SetProgress(position, maximum);
    }
};

// The usage password while client mode is on; false when it stays on.
bool Guard()
{
    // Whether the password was accepted is read from the global flag afterwards, so the two lines
    // must stay in this order. Callers have to stop when the result is false.
    LeaveClientMode();
    return !ClientModeFlag;
}


// Points into the shared interview slots and owns nothing. It is null while no client is open,
// which the commands take as the signal to do nothing. Fetch it again after another interview was
// chosen, because the index behind it has then moved.
Befragung* Open() { return ClientIsOpen() ? &Interviews[CurrentInterviewIndex] : nullptr; }

void RefreshOpen()
{
    if (Befragung* r = Open()) RefreshCaseStatus(*r);
}

void Call(const std::function<void()>& hook)
{
    // Calling an empty std::function throws, so a command whose hook nobody has set is turned into
    // no action.
    if (hook) hook();
}

// True when the found file's name is one of the scheme for interview N of
// the open client; the parser has shown what is wrong with it otherwise.
bool NameIsInterview(const std::string& name, std::int32_t n)
{
    // The parser leaves its findings in the global CurrentClientNumberLength and
    // CurrentInterviewNumber, which the test below reads. The exact length matters because the
    // search mask ends in "*": with a prefix of 6 characters the name must have 6 + 1 + 3 + 4 =
    // 14, and anything longer is turned down.
    ParseCaseFileName(name);
    const std::size_t schemeLength = ClientFilePrefix.size() + 1 + 3 + 4;   // code, form, setting, place, ".ani"
    return (CurrentClientNumberLength == 3 || CurrentClientNumberLength == 4) && name.size() == schemeLength &&
           CurrentInterviewNumber == n;
}

void SetLight(const char* name, bool shown, int level, int highestLevel)
{
    // A level outside 0 to highestLevel, such as the -1 used for "no match", changes only the
    // visibility. It leaves the colour as it was and is kept from indexing the colour table.
    TControlState& light = Model()[name];
    light.Visible = shown;
    if (shown && level >= 0 && level <= highestLevel) light.Color = TrafficLightColours[level];
}

std::string ReleaseDate(const Bounded<std::string, 1, 8>& supplements, const char* closing)
{
    // The caller supplies the closing part with its bracket, because a date taken from the fact
    // check is marked with "*" just before it.
    return " (Entlassung am " + supplements[1] + "." + supplements[2] + "." + supplements[3] + closing;
}

// The fixed texts of the right clicks.
const char* const kLegendText =
    "– A = Anamnese erheben: das angeführte Thema fehlt noch in der Anamnese – prüfe, ob es noch erhoben werden "
    "sollte!\n"
    "– B = Bagatellisierung: die Antworten des Klienten erscheinen überaus positiv – prüfe, ob das betreffende Thema "
    "tatsächlich kein Problem darstellt oder ob der Klient sich selbst und/oder seiner Umwelt in dieser Hinsicht "
    "etwas vorgaukelt!\n"
    "– D = Defizitreduktion: diagnostisch erscheint hier ein Defizit – prüfe, auf welche Weise seine Behebung durch "
    "die Stärkung von Kompetenzen zur Lebenszufriedenheit beitragen kann!\n"
    "– FS = Fremd- vs. Selbstbild: die Außensicht des Therapeuten und die Selbstsicht des Klienten weichen in Bezug "
    "auf das angeführte Thema stark voneinander ab, die Kennzeichnung \"!!\" zeigt an, daß sich der Klient selbst "
    "beschönigt, die Kennzeichnung ?? markiert dagegen, daß er sich in der Anamnese selbstkritischer sieht, als er "
    "von außen gesehen wird – prüfe, wie es dem Klient gelingt, sich selbst oder den Therapeuten erfolgreich zu "
    "blenden und welches Thema darin verborgen ist!\n"
    "– P = Prognose: in Bezug auf dieses Thema fällt die gegenwärtige Prognose kritisch aus – was ist zu tun, damit "
    "der Klient in der Lage ist, seine Selbstkontrolle zu verbessern und aktiv mit Gefährdungen umzugehen?\n"
    "– R = Ressourcentransfer: bei dem betreffenden Thema hat der Klient bereits zuhandene Ressourcen angegeben – "
    "wie kann er diesen Erfahrungsschatz in anderen Lebensbereichen nutzen?\n"
    "– T = Therapieverlauf: aus dem Therapieverlauf ergeben sich Hinweise, insbesondere zur Beziehungsgestaltung "
    "zwischen Klient und Therapeut – wie kann gemeinsam eine Arbeitsgrundlage im Sinne von Akzeptanz, Einfühlung, "
    "aber auch Echtheit erarbeitet werden? Mit + kennzeichnet ZELVARION Hinweise auf eine positive Entwicklung, mit "
    "– dagegen Hinweise auf Verschlechterungen im Verlauf.";

// One right-click help. What selects the fields in use: Topic alone for a help topic, Topic with
// Entry for an entry, Text for a message. Guarded help is shown only after client mode has been
// left.
struct THelpRow {
    const char* Control;
    TCaseWindowHelp::Kind What;
    std::int32_t Topic;
    std::int32_t Entry;
    const char* Text;
    bool Guarded;
};

using HK = TCaseWindowHelp::Kind;

// The first row whose name equals the control wins. The row for Hinweise is the only guarded one,
// as it explains the risk lights that the client is not meant to see.
const THelpRow kHelpRows[] = {
    {"Stammdaten_bearbeiten", HK::Topic, 1, 0, "", false},
    {"Themen_bearbeiten", HK::Topic, 3, 0, "", false},
    {"Tests_bearbeiten", HK::Topic, 4, 0, "", false},
    {"Therapeutensicht_bearbeiten", HK::Topic, 6, 0, "", false},
    {"L_Themenvorschlaege", HK::Entry, 9, 1, "", false},
    {"Tabelle_2", HK::Entry, 9, 2, "", false},
    {"L_Therapieplan", HK::Entry, 9, 3, "", false},
    {"L_Delikt", HK::Message, 0, 0, "Bezeichnet die Deliktkategorie.", false},
    {"L_RBI", HK::Message, 0, 0, "Risikobelastungsindex (Selbst-/Fremdeinschätzung)", false},
    {"L_DRP", HK::Message, 0, 0, "Dynamischer Rückfallprädiktor (Selbst-/Fremdeinschätzung", false},
    {"Tabelle_1", HK::Message, 0, 0,
     "Tipp: Sortieren Sie die Vorschläge absteigend nach der von ZELVARION vorgeschlagenen Gewichtung, indem Sie im "
     "Tabellenkopf auf die Spalte \"Gewicht\" klicken.",
     false},
    {"Tabelle_3", HK::Message, 0, 0,
     "Grundsätzlich können Sie alle Einträge im Therapieplan per Hand ändern. Wenn Sie Beschreibung eines Themas "
     "komplett aus Spalte 2 löschen, so daß dort ein leeres Feld in der Tabelle stehen bleibt, löscht ZELVARION die "
     "gesamte Zeile aus dem THERAPIEPLAN, sobald Sie auf die Schaltfläche „Speichern“ klicken. Auf diese Weise "
     "können Sie versehentlich in den Therapieplan aufgenommene Themen wieder entfernen.",
     false},
    {"Hinweise", HK::Message, 0, 0,
     "linke Farbampel: Vorhandensein konkreter Rückfallhinweise; rechte Farbampel: Einschätzung der "
     "Rückfallgefährdung durch den Therapeuten/Beurteiler\n\nTipp: Wenn Sie auf die Farbampel klicken, wird Ihnen "
     "der ZELVARION Steckbrief mit den wesentlichen Informationen zum Klienten angezeigt.",
     true},
    {"L_Legende", HK::Message, 0, 0, kLegendText, false},
};

// The evaluation window's controls brought to their opening state.
void PresetEvaluationControls()
{
    // Works on the state shared with the evaluation window. It sets each control it names
    // explicitly, so that nothing ticked during an earlier evaluation carries over into this one.
    TFormModel& m = EvaluationOpening().Controls;
    for (const char* name : {"L_Tests", "P_Tests", "L_Anam", "P_Anam"}) m[name].Visible = true;
    m.SetChecked("RB_RDQ", true);
    m.SetChecked("RB_Anam_SB", true);
    m["RB_MSI"].Visible = CriminalityOptionFlag;
    m["CB_T_Werte"].Enabled = true;
    m.SetChecked("RB_Prognose_SB", true);
    for (const char* name : {"CB_Diff", "CB_Diff_last", "CB_T_Werte"}) m[name].Checked = false;
    EvaluationOpening().SelectedEvaluationTest = 0;
    // Interview "0" is the baseline itself and has nothing to be compared with, so both difference
    // boxes stay disabled for it.
    const bool later = OpenInterviewNumberText != "0";
    m["CB_Diff"].Enabled = later;
    m["CB_Diff_last"].Enabled = later;
    m["P_Akut"].Visible = false;
    m["CB_AKUT"].Checked = false;
}

} // namespace

// --- model and links ------------------------------------------------------------

TFormModel& Anam_bearbeitenModel() { return Model(); }

void ResetCaseWindowModel()
{
    // Puts model, caption, progress, legend and evaluation state back to their start values. The
    // hooks in CaseWindowLinks and the registered client-mode lock are left alone. Visibility then
    // follows the design until the lock is applied again.
    Model() = BuildModel();
    CaseWindowCaption = CaseWindowDesignCaption;
    CaseWindowProgress = 0;
    CaseWindowLegendCaption.clear();
    EvaluationOpening() = TEvaluationOpening{BuildEvaluationControls()};
}

// CaseWindowClick recognises the interview buttons by this prefix; the two have to change
// together.
std::string InterviewButtonName(std::int32_t number) { return "Befrag_" + std::to_string(number); }

TCaseWindowLinks& CaseWindowLinks()
{
    // Hooks through which other parts of the program take over commands of this window. Each may
    // be empty, and the handlers test them before calling.
    static TCaseWindowLinks links;
    return links;
}

TEvaluationOpening& EvaluationOpening()
{
    static TEvaluationOpening opening{BuildEvaluationControls()};
    return opening;
}

// --- preparing, interview selection, caption ------------------------------------------

bool LeavePlanPanel()
{
    // A refusal leaves the panel open with its changes, and the false result tells the caller to
    // give up its own command too.
    if (!MayLeaveTherapyPlan()) return false;
    Model()["P_Therapieplan"].Visible = false;
    return true;
}

namespace {

// Ticks the button of the open interview: 0 to 9 by its code, 10 to 25 by
// its slot (their codes are letters).
void TickOpenInterviewButton()
{
    TFormModel& m = Model();
    for (std::int32_t n = 0; n <= 9; ++n)
        if (OpenInterviewNumberText == std::to_string(n)) m.SetChecked(InterviewButtonName(n), true);
    for (std::int32_t n = 10; n <= HighestInterviewButton; ++n)
        if (CurrentInterviewIndex == n) m.SetChecked(InterviewButtonName(n), true);
}

} // namespace

void PrepareCaseWindow()
{
    // Expects the new client to be open already: the tick is taken from the global interview index
    // and code, and the list is scanned for ClientFilePrefix.
    TFormModel& m = Model();
    // The plan panel and its grids start empty for the client it opens.
    m["P_Therapieplan"].Visible = false;
    ResetTherapyPlanModel();
    TickOpenInterviewButton();
    RebuildInterviewList();
}

namespace {

// Steps 2 to 6 of the choice of an interview, once client mode is left.
void OpenTickedInterview()
{
    // 2. The ticked button, the last one winning.
    std::int32_t chosen = -1;
    for (std::int32_t n = 0; n <= HighestInterviewButton; ++n)
        if (Model()[InterviewButtonName(n)].Checked) chosen = n;

    // No ticked button, or the button of the interview already open, skips the change; the list
    // and the status are still refreshed below.
    if (chosen >= 0 && chosen != CurrentInterviewIndex) {
        // The windows of the interview in hand let go of it first.
        if (!MayChangeCaseInHand(TWindowId::CaseWindow)) return;
        const std::string code = InterviewCodeFromNumber(chosen);
        Befragung& slot = Interviews[chosen];
        if (slot.Loaded) {
            // 4. Read before in this case.
            CurrentInterviewIndex = chosen;
            // TickOpenInterviewButton reads the code for interviews 0 to 9 and the index from 10
            // on, so changing only one of them would tick the wrong button.
            OpenInterviewNumberText = code;
            ShowMasterDataOfRecordWithoutShowing(slot);
        } else {
            // 5. From its file, into its own slot only; a name that does not
            // parse to the number or a failed read leaves the open interview.
            const std::filesystem::path file = FindFirstClientFile(ClientFilePrefix, LiteralMask(code) + "*.ani");
            if (!file.empty()) {
                const std::string name = file.filename().string();
                // Checked before the read, so that a file with a wrong name does not get as far as
                // the slot.
                if (NameIsInterview(name, chosen)) {
                    CaseWindowProgress = 0;
                    bool read = false;
                    {
                        // The object is not handed to the read; it works through its lifetime
                        // alone, which is why it is created first and ends with this block.
                        const ProgressToWindow progress;
                        read = ReadInterviewFile(name, slot);
                    }
                    // Index and code move only after a successful read. Until then the earlier
                    // interview stays the open one, and a failure needs nothing undone.
                    if (read) {
                        CurrentInterviewIndex = chosen;
                        OpenInterviewNumberText = code;
                    }
                }
            }
        }
    }
    // 6.
    RebuildInterviewList();
    // Reached after a change and also when nothing changed or the read failed. Only a refusal by a
    // window holding the case returns earlier.
    NoteCaseInHand();
}

} // namespace

void OpenChosenInterview()
{
    // 1. Client mode.
    if (Guard()) OpenTickedInterview();
    // The radio shows the interview in hand whatever the click led to: a
    // wrong usage code, a window that keeps the interview in hand, a file
    // that is missing or cannot be read leave the open interview.
    TickOpenInterviewButton();
}

// Puts together mode, client and kind of interview. The kind comes from the interview code first:
// "0" is the first interview, any other code a numbered interim one. The therapy forms z, n and k
// then override it, so an interview with form "z" reads "Beendigung" whatever its number.
std::string CaseWindowCaptionText(const Befragung& r)
{
    std::string text = "ZELVARION 2.68 ";
    text += ArchiveModeFlag ? "Archiv: " : "Aktuell: ";
    text += ClientFilePrefix + " - " + r.Surname + ", " + r.FirstName + " (geb. " + r.BirthDate;
    if (!r.DeathText.empty()) text += " - verstorben " + r.DeathText;
    text += ") - ";
    const std::string number = InterviewNumberTextFromCode(r.InterviewNumberText);
    std::string kind = r.InterviewNumberText == "0" ? "Erstbefragung " : number + ". Zwischenbilanz";
    if (r.TherapyForm == "z") kind = "Beendigung";
    else if (r.TherapyForm == "n") kind = "Katamnese";
    else if (r.TherapyForm == "k") kind = number + ". KG-Befragung";
    return text + kind + " vom " + r.InterviewDate;
}

void SetCaseWindowCaption(const Befragung& record)
{
    // The same text goes to the case caption, the stored caption of this window, the evaluation
    // window's view and the window registry, so that the windows do not show different clients or
    // interviews.
    const std::string text = CaseWindowCaptionText(record);
    ShowCaseCaption(text);
    CaseWindowCaption = text;
    EvaluationWindowView().Caption = text;
    Windows().SetCaption(TWindowId::Evaluation, text);
}

// --- interview list and status panel -----------------------------------------------------

void RebuildInterviewList()
{
    // Visibility and enabling say different things. A button is shown up to the highest interview
    // counted and enabled only if its interview exists: with a count of 3 and no interview 2,
    // buttons 1 to 3 are shown and 2 is greyed.
    TFormModel& m = Model();
    {
        // One listing of the folder serves the scan and the 26 look-ups.
        const CaseFolderSnapshot snapshot(CurrentFolder);
        ScanClientInterviews(ClientFilePrefix);
        // A count outside the range of buttons leaves their visibility as it was. Button 0 is not
        // part of this loop, because the first interview keeps its place in any case.
        if (InterviewCount >= 0 && InterviewCount <= HighestInterviewButton)
            for (std::int32_t n = 1; n <= HighestInterviewButton; ++n)
                m[InterviewButtonName(n)].Visible = n <= InterviewCount;
        for (std::int32_t n = 0; n <= HighestInterviewButton; ++n)
            m[InterviewButtonName(n)].Enabled = InterviewExists(n);
    }
    // Shows the record as it stands, without recomputing. Use RefreshCaseStatus when its answers
    // may have changed.
    if (const Befragung* r = Open()) {
        SetCaseWindowCaption(*r);
        ShowCaseStatus(*r);
    }
}

void RefreshCaseStatus(Befragung& record)
{
    // The scores come first, as the risk labels and the relapse-hint light are read from their
    // results. This writes to the record, which is why it is not passed as const.
    RecomputeInterviewScores(record);
    SetCaseWindowCaption(record);
    ShowCaseStatus(record);
    CaseWindowLegendCaption = TherapyMethodLegend;
}

void ShowCaseStatus(const Befragung& r)
{
    // Copies from the record into the model and computes no scores of its own; out-of-date results
    // in the record are shown as they are.
    TFormModel& m = Model();
    // 1. The forensic labels.
    if (CriminalityOptionFlag) {
        // Stays in place for a delict code other than g, s and o, including an empty one.
        std::string delict = "Allgemein";
        if (r.Delict == "g") delict = DelictGroupNames[1];
        else if (r.Delict == "s") delict = DelictGroupNames[2];
        else if (r.Delict == "o") delict = DelictGroupNames[3];
        m["L_Delikt"].Text = delict;
        const TPrognosisResults& p = r.PrognosisResults;
        // Class 10 of the prognosis results feeds the RBI label and class 8 the DRP label, each
        // with the client's and the outside view.
        m["L_RBI"].Text = RiskLevelText("RBI: ", p.PrognosisClassSB[10], p.PrognosisClassFB[10]);
        m["L_DRP"].Text = RiskLevelText("DRP: ", p.PrognosisClassSB[8], p.PrognosisClassFB[8]);
    } else {
        for (const char* name : {"L_Delikt", "L_RBI", "L_DRP"}) m[name].Text.clear();
    }

    // 2. Left light: the relapse-hint level.
    const double hints = r.SynopsisValues[12][5];
    // The value is a floating-point number, so it is matched against the whole levels 0 to 4.
    // Anything between them keeps -1, and SetLight then shows the light without touching its
    // colour.
    int hintLevel = -1;
    for (int level = 0; level <= 4; ++level)
        if (hints == level) hintLevel = level;
    SetLight("Farbampel_1", !IsMissing(hints), hintLevel, 4);

    // 3. Right light: the therapist's rating of the relapse risk.
    const std::string& rating = r.Answers[TopicFS][ItemFS10];
    // The rating is kept as text and compared as text: only "0" to "3" select a colour. An empty
    // rating hides the light altogether.
    int ratingLevel = -1;
    for (int level = 0; level <= 3; ++level)
        if (rating == std::to_string(level)) ratingLevel = level;
    SetLight("Farbampel_2", !rating.empty(), ratingLevel, 3);

    // 4. Therapy form or interview kind.
    static const char* const forms[5] = {"e", "g", "a", "f", "t"};
    // The name table counts from 1 while this list counts from 0, hence the + 1: form "e" takes
    // name 1 and form "t" name 5.
    for (int k = 0; k < 5; ++k)
        if (r.TherapyForm == forms[k]) m["L_Methode"].Text = TherapyFormNames[k + 1];
    if (r.TherapyForm == "z") m["L_Methode"].Text = "Beendigung";
    else if (r.TherapyForm == "n") m["L_Methode"].Text = "Katamnese";
    else if (r.TherapyForm == "k") m["L_Methode"].Text = "Kontrollgruppe (keine Therapie)";

    // 5. Setting and release date.
    std::string setting;
    // The same code h is worded differently in the forensic setting and in the general one.
    if (r.Setting == "h") setting = CriminalityOptionFlag ? "intramural" : "stationär";
    else if (r.Setting == "b") setting = "ambulant";
    // A release date corrected by the fact check takes precedence over the client's own and is
    // marked with "*". Component 4 of the item decides whether a date exists; its parts are taken
    // from the first three extra fields.
    if (!IsMissing(r.ItemValuesFB[TopicKE][ItemKE01][4]))
        setting += ReleaseDate(r.FactExtraFields[TopicKE][ItemKE01], "*)");
    else if (!IsMissing(r.ItemValuesSB[TopicKE][ItemKE01][4]))
        setting += ReleaseDate(r.ExtraFields[TopicKE][ItemKE01], ")");
    m["L_Setting"].Text = setting;

    // 6. The responsible therapist.
    m["L_Bearbeiter"].Text = "Zuständig: " + r.Therapist;
}

// The worse of the two views decides the word, and both classes are shown behind it. With prefix
// "RBI: ", 2 and 4 give "RBI: akut (2/4)"; if the first view is missing, the brackets read
// "(--/4)". With neither view, only "k.A." follows the prefix.
std::string RiskLevelText(const std::string& prefix, std::int32_t sb, std::int32_t fb)
{
    const bool hasSB = sb < MissingValue;
    const bool hasFB = fb < MissingValue;
    if (!hasSB && !hasFB) return prefix + "k.A.";
    static const char* const words[] = {"o.B. ", "gering ", "gefährdet ", "hoch ", "akut ", "extrem "};
    std::string word = words[0];
    // The thresholds rise, so the last one exceeded sets the word. For 2 and 4 the word climbs to
    // "gering", "gefährdet", "hoch" and "akut" and stops there, since 4 is not above 4. Class 0
    // stays at "o.B.", and 5 or more gives "extrem".
    for (int threshold = 0; threshold <= 4; ++threshold)
        if ((hasSB && sb > threshold) || (hasFB && fb > threshold)) word = words[threshold + 1];
    std::string text = prefix + word;
    text += hasSB ? "(" + FormatNumber(0, sb) : "(--";
    text += hasFB ? "/" + FormatNumber(0, fb) + ")" : "/--)";
    return text;
}

// --- commands -----------------------------------------------------------------------------

namespace anam_bearbeiten {

// Serves all interview buttons, not just the first. Which one was chosen is read from the ticks in
// the model, so the tick must be set before the click is passed on.
void Befrag_0Click() { OpenChosenInterview(); }

void Stammdaten_bearbeitenClick()
{
    // The plan is asked about before the password, so unsaved plan rows can stop the command
    // before any change of mode.
    if (!LeavePlanPanel()) return;
    if (!Guard()) return;
    ApplyClientModeLock();
    FactCheckModeFlag = false;
    Befragung* r = Open();
    if (r == nullptr) return;
    // The master data form is filled before it is shown, because ShowModal keeps control until the
    // window closes.
    ShowMasterDataOfRecord(*r);
    RefreshCaseStatus(*r);
    Windows().ShowModal(TWindowId::MasterData);
}

// Has no guard, unlike the master data: collecting the anamnesis is open to the client, and its
// button stays visible in client mode.
void Themen_bearbeitenClick()
{
    Befragung* r = Open();
    if (r == nullptr) return;
    RefreshCaseStatus(*r);
    if (!LeavePlanPanel()) return;
    // These flags are global and may still be set from an earlier command. FactCheckModeFlag in
    // particular must be off before InitCatalogue, which Faktencheck_startenClick runs with the
    // flag on to get the catalogue for checking.
    FactCheckModeFlag = false;
    OtherRatingRunFlag = false;
    InspectionModeFlag = false;
    AnamnesisAfterTestsFlag = true;
    ApplyClientModeLock();
    InitCatalogue();
    // Computed after the catalogue is set up and before the topic choice is prepared from the same
    // record.
    ComputeRecordCompleteness(*r);
    PrepareTopicChoice(*r);
    Windows().ShowModal(TWindowId::TopicChoice);
}

// Also open to the client and therefore without a guard. It sets the opposite of
// Themen_bearbeitenClick: TestsFirstFlag on and AnamnesisAfterTestsFlag off.
void Tests_bearbeitenClick()
{
    InitCatalogue();
    Befragung* r = Open();
    if (r == nullptr) return;
    RefreshCaseStatus(*r);
    if (!LeavePlanPanel()) return;
    TestsFirstFlag = true;
    OtherRatingRunFlag = false;
    AnamnesisAfterTestsFlag = false;
    FactCheckModeFlag = false;
    const TTestChoiceHooks& choice = TestChoiceServices();
    if (choice.SetScreeningTicked) choice.SetScreeningTicked(false);
    // PrepareTestSelection takes precedence, and PrepareTestChoice serves only when the first is
    // not set. With neither, the window opens without this preparation.
    if (choice.PrepareTestSelection) choice.PrepareTestSelection(CurrentInterviewIndex);
    else if (choice.PrepareTestChoice) choice.PrepareTestChoice(CurrentInterviewIndex);
    ApplyClientModeLock();
    ShowTestCompletionLabels(*r);
    // Comes last before the window shows, after the test selection is prepared, the lock applied
    // and the completion labels written.
    if (choice.UpdateTestChoiceButtons) choice.UpdateTestChoiceButtons(CurrentInterviewIndex);
    Windows().ShowModal(TWindowId::TestChoice);
}

void Auswertung_startenClick()
{
    if (!ClientIsOpen()) return;
    // When the evaluation window has registered itself, it takes over the whole command, including
    // preset and scores; none of the steps below run as well.
    if (CaseWindowLinks().OpenEvaluationWindow) {
        CaseWindowLinks().OpenEvaluationWindow(CurrentInterviewIndex);
        return;
    }
    // Without the evaluation window: its preset and the case's own steps,
    // ending before the window would show.
    InitCatalogue();
    PresetEvaluationControls();
    Befragung& r = Interviews[CurrentInterviewIndex];
    RecomputeInterviewScores(r);
    // The first interview is the baseline, so only later ones are compared. The flag is cleared
    // before the comparison, so that differences of an earlier run do not count as valid.
    if (OpenInterviewNumberText != "0") {
        EvaluationOpening().BaselineDiffsValidFlag = false;
        if (CaseWindowLinks().CompareAllInterviewsWithBaseline) CaseWindowLinks().CompareAllInterviewsWithBaseline(r);
    }
    EvaluationOpening().Ran = true;
}

void Fall_sendenClick() { zv::ShowMessage("Noch nicht implementiert"); }

void B_HilfeClick()
{
    if (CaseWindowLinks().OpenHelpTopic) CaseWindowLinks().OpenHelpTopic(5);
}

void B_Hilfe_TherapieplanClick()
{
    if (CaseWindowLinks().OpenHelpTopic) CaseWindowLinks().OpenHelpTopic(9);
}

// A left click on these labels does nothing. Their explanations belong to the right click and come
// from kHelpRows.
void L_DRPClick() {}
void L_DeliktClick() {}
void L_RBIClick() {}

void Faktencheck_startenClick()
{
    // 1.-3.
    RefreshOpen();
    if (!LeavePlanPanel()) return;
    if (!Guard()) return;
    const Befragung* r = Open();
    if (r == nullptr) return;
    // 4. The catalogue in fact-check mode.
    FactCheckModeFlag = true;
    // InitCatalogue runs while FactCheckModeFlag is on, which gives the catalogue used for
    // checking. The selection below reads that catalogue, so it has to come afterwards.
    InitCatalogue();
    // 5. The criminality topics; the checkable items of topics 1 to 20.
    for (int t = 1; t <= 30; ++t) TopicSelected[t] = (t >= 8 && t <= 12) ? 1 : 0;
    // Copies the checkable mark of each item into the selection, so that only checkable items are
    // asked. The limit of 60 holds even if the catalogue names a larger count.
    for (int t = 1; t <= 20; ++t)
        for (int i = 1; i <= TopicItemCounts[t] && i <= 60; ++i) ItemSelected[t][i] = FactCheckable[t][i];
    // 6.
    CompletenessCheckFlag = false;
    // 7. The interview form's labels.
    ShowInterviewInFormHead(*r);
    // The run starts here with its first item, so there is nothing to go back to yet.
    InterviewFormFace.ZurueckEnabled = false;
    // 8. The sources of the fact check.
    TopicSelected[TopicFC] = 1;
    // Topic 28 is selected only now because the loop over all 30 topics has just cleared it. The
    // mode flag is needed for the preparation alone and goes off again before the form opens.
    FactCheckModeFlag = false;
    InterviewFormFace.Caption = TopicNames[TopicFC];
    // 9.
    CurrentTopic = TopicFC;
    // Topic and item are set before the form is asked to show them, so that the shared position
    // agrees with what is on the screen.
    CurrentItem = 1;
    if (InterviewFormServices().ShowInterviewItem) InterviewFormServices().ShowInterviewItem(TopicFC, 1);
    Windows().Show(TWindowId::Interview);
}

// These commands live outside this window and are only passed on; they have neither plan panel
// check nor guard here, so whoever sets the hook has to see to both.
void Therapeutensicht_bearbeitenClick() { Call(CaseWindowLinks().Therapeutensicht_bearbeitenClick); }
void SynopseClick() { Call(CaseWindowLinks().SynopseClick); }
void BerichteClick() { Call(CaseWindowLinks().BerichteClick); }
void Terminprotokoll_anlegenClick()
{
    // An entry taken into the plan redraws the plan panel from the plan last
    // stored, and the protocols' save writes that plan: changed rows of the
    // panel are saved or let go first, and the panel goes with them, as
    // before the other commands.  A panel without changes stays.
    if (TherapyPlanModel().Modified && !LeavePlanPanel()) return;
    Call(CaseWindowLinks().Terminprotokoll_anlegenClick);
}
void Protokoll_anlegenClick() { Call(CaseWindowLinks().Protokoll_anlegenClick); }
void HinweiseClick() { Call(CaseWindowLinks().HinweiseClick); }

void BeendenClick()
{
    // A refusal keeps the window open together with the unsaved plan rows.
    if (!LeavePlanPanel()) return;
    Windows().Close(TWindowId::CaseWindow);
}

} // namespace anam_bearbeiten

void CaseWindowClick(const std::string& control)
{
    using namespace anam_bearbeiten;
    // A test for the start of the name, so "Befrag_0" and "Befrag_17" both lead to the same
    // handler. It comes before the table, which has no rows for these buttons.
    if (control.rfind("Befrag_", 0) == 0) {
        Befrag_0Click();
        return;
    }
    struct Command {
        const char* Control;
        void (*Run)();
    };
    static const Command commands[] = {
        {"Stammdaten_bearbeiten", &Stammdaten_bearbeitenClick},
        {"Themen_bearbeiten", &Themen_bearbeitenClick},
        {"Tests_bearbeiten", &Tests_bearbeitenClick},
        {"Therapeutensicht_bearbeiten", &Therapeutensicht_bearbeitenClick},
        {"Auswertung_starten", &Auswertung_startenClick},
        {"Synopse", &SynopseClick},
        {"Berichte", &BerichteClick},
        {"Terminprotokoll_anlegen", &Terminprotokoll_anlegenClick},
        {"Protokoll_anlegen", &Protokoll_anlegenClick},
        {"Fall_senden", &Fall_sendenClick},
        {"B_Hilfe", &B_HilfeClick},
        {"B_Hilfe_Therapieplan", &B_Hilfe_TherapieplanClick},
        {"Beenden", &BeendenClick},
        {"Hinweise", &HinweiseClick},
        {"L_DRP", &L_DRPClick},
    };
    // Each name stands in the table once, so at most one handler runs. A control without a row is
    // ignored without a message.
    for (const Command& command : commands)
        if (control == command.Control) command.Run();
}

// --- help popups ------------------------------------------------------------------------------

TCaseWindowHelp CaseWindowHelpFor(const std::string& control)
{
    for (const THelpRow& row : kHelpRows) {
        if (control != row.Control) continue;
        TCaseWindowHelp help;
        help.What = row.What;
        help.Topic = row.Topic;
        help.Entry = row.Entry;
        help.Text = row.Text;
        help.Guarded = row.Guarded;
        return help;
    }
    // A control without a row gets a value-initialised help instead of an error; the popup leaves
    // again when the kind is None.
    return {};
}

void CaseWindowContextPopup(const std::string& control)
{
    const TCaseWindowHelp help = CaseWindowHelpFor(control);
    if (help.What == TCaseWindowHelp::Kind::None) return;
    // For guarded help the password comes before anything is shown. If client mode stays on, the
    // popup ends without its text.
    if (help.Guarded && !Guard()) return;
    const TCaseWindowLinks& links = CaseWindowLinks();
    switch (help.What) {
    case TCaseWindowHelp::Kind::Topic:
        if (links.OpenHelpTopic) links.OpenHelpTopic(help.Topic);
        break;
    case TCaseWindowHelp::Kind::Entry:
        if (links.OpenHelpEntry) links.OpenHelpEntry(help.Topic, help.Entry);
        break;
    case TCaseWindowHelp::Kind::Message:
        zv::ShowMessage(help.Text);
        break;
    case TCaseWindowHelp::Kind::None:
        break;
    }
}

// --- client mode ----------------------------------------------------------------------------

void InstallCaseWindowLock()
{
    static bool installed = false;
    // Targets are added to a list, so a second call would run the same lock twice on each change;
    // the flag makes repeated calls harmless.
    if (installed) return;
    installed = true;
    // The lambda captures nothing and fetches the model on each call, so it goes on working after
    // ResetCaseWindowModel.
    AddClientModeLockTarget([](bool clientMode) {
        TFormModel& m = Model();
        // The therapist's commands disappear while client mode is on. Master data, anamnesis,
        // tests and the exit are not listed and stay visible; the master data command asks for the
        // password itself.
        for (const char* name : {"Therapeutensicht_bearbeiten", "Synopse", "Terminprotokoll_anlegen", "Therapieplan",
                                 "Protokoll_anlegen", "Auswertung_starten", "Berichte", "B_Hilfe"})
            m[name].Visible = !clientMode;
        // Hidden in both modes, as its command has nothing to offer beyond a notice.
        m["Fall_senden"].Visible = false;
        // The status panel is the therapist's view of the client's risk:
        // the client sees neither the risk levels nor the lights.  (Their
        // texts and colours are still kept up to date beneath.)
        for (const char* name : {"L_RBI", "L_DRP", "Hinweise"}) m[name].Visible = !clientMode;
        // Shown beneath the topic choice, the window shows it at once.
        if (Windows().IsShown(TWindowId::CaseWindow)) Windows().Sync(TWindowId::CaseWindow);
    });
}
