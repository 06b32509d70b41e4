#include "shell/master_data.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/casefile/casefile_writer.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/clearing.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/casefile/header_lines.h"
#include "casedata/derive/recompute.h"
#include "casedata/model/clearing.h"
#include "casedata/model/current_case_header.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "forms/window_registry.h"
#include "interview/interview_form_links.h"
#include "interview/topic_navigation.h"
#include "platform/clock.h"
#include "platform/ui_services.h"
#include "shell/access_control.h"
#include "shell/case_let_go.h"
#include "shell/client_key_change.h"
#include "shell/form_links.h"
#include "shell/shell_state.h"
#include "shell/topic_choice.h"

namespace fs = std::filesystem;

namespace {

// Catalogue positions of the items the dialog reads or presets.
constexpr std::int32_t TopicKA = 8;

const char* const PlaceButtons[16] = {nullptr,     "RB_Ort_1",  "RB_Ort_2",  "RB_Ort_3",  "RB_Ort_4", "RB_Ort_5",
                                      "RB_Ort_6",  "RB_Ort_7",  "RB_Ort_8",  "RB_Ort_9",  "RB_Ort_10", "RB_Ort_11",
                                      "RB_Ort_12", "RB_Ort_13", "RB_Ort_14", "RB_Ort_15"};

struct TLetterButton {
    const char* Control;
    const char* Letter;
};
constexpr TLetterButton TherapyFormButtons[] = {
    {"RB_Einzel", "e"}, {"RB_Grundstufe", "g"}, {"RB_Aufbaustufe", "a"}, {"RB_Angehoerige", "f"},
    {"RB_Sonst", "t"},  {"RB_Ende", "z"},       {"RB_Katamnese", "n"},   {"RB_KG", "k"},
};
constexpr TLetterButton DelictButtons[] = {
    {"RB_Gewalt", "g"}, {"RB_Sex", "s"}, {"RB_sonstige", "o"}, {"RB_non", "n"},
};

// The offence group is shown only with the option "Kriminalität" on.  While
// it is hidden nothing the therapist cannot see changes the letter a case
// holds: no rule of the dialog ticks another one, and the charges (a topic
// that is not asked then either) do not classify it anew.
bool OffenceGroupShown() { return CriminalityOptionFlag; }

// The labels the colour rules reset to the menu colour.
const char* const MenuColouredLabels[] = {
    "Label_Name",      "Label_Vorname",   "Label_Geb",        "Label_Gebort",  "Label_Gestorben",
    "Label_Geschlecht", "P_Geschlecht_Therapeut", "Label_Adresse", "Label_Telefon", "Label_eMail",
    "L_Vorgespraeche", "Label_Anamnum",   "Label_Probandnr",  "Label_Datum",   "L_Setting",
    "L_Ort",           "L_Delikt",        "L_Form",           "Label_Bearbeiter", "Label_Fallstatistik",
};

// Every edit of the dialog.
const char* const MasterDataEdits[] = {"Name_Proband", "Vorname",     "Geburtstag", "Geburtsort",        "Todesjahr",
                                       "Adresse_Proband", "Tel_Proband", "eMail_Proband", "Proband_nr", "Datum",
                                       "Num_Vorgespraeche", "Num_Befr", "Bearbeiter"};

// Free-text edits that go into the case file as they are typed, with the
// names the messages give them.
struct TTextField {
    const char* Control;
    const char* Name;
};
constexpr TTextField FreeTextFields[] = {
    {"Name_Proband", "Name"},       {"Vorname", "Vorname"},         {"Geburtsort", "Geburtsort"},
    {"Adresse_Proband", "Adresse"}, {"Tel_Proband", "Telefon"},     {"eMail_Proband", "eMail"},
    {"Num_Vorgespraeche", "Zahl der Vorgespräche"}, {"Bearbeiter", "Zuständiger Therapeut, Bearbeiter"},
};

// Edit controls and the current-case texts they edit unchanged.
struct TEditField {
    const char* Control;
    std::string* Field;
};
const TEditField PlainEditFields[] = {
    {"Name_Proband", &CurrentSurname},   {"Vorname", &CurrentFirstName},  {"Geburtsort", &CurrentBirthPlace},
    {"Adresse_Proband", &CurrentAddress}, {"Tel_Proband", &CurrentPhone},  {"eMail_Proband", &CurrentEMail},
    {"Bearbeiter", &CurrentTherapist},
};

std::unique_ptr<TFormModel>& ModelSlot()
{
    static std::unique_ptr<TFormModel> model;
    return model;
}

void BuildModel(TFormModel& m)
{
    using K = TControlKind;
    // Panels
    for (const char* panel : {"P_Kerndaten", "Panel_Geschlecht", "P_Vorgespraeche", "P_Setting", "P_Ort", "P_Delikt",
                              "P_Form", "P_Geschlecht_Therapeut", "Panel_Fallstatistik"})
        m.Add(panel, K::Panel);
    m["P_Form"].Top = TherapyFormPanelTopWithDelict;
    // Labels
    const std::pair<const char*, const char*> labels[] = {
        {"Label_Name", "Name:"},
        {"Label_Vorname", "Vorname:"},
        {"Label_Geb", "Geburtsdatum:"},
        {"Label_Gebort", "Geburtsort:"},
        {"Label_Geschlecht", "Geschlecht:"},
        {"Label_Probandnr", "ZELVARION-Nummer des Klienten:"},
        {"Label_Probandnr_Hinweis", "0001 ... 9999"},
        {"Label_Adresse", "Adresse:"},
        {"Label_Telefon", "Telefon:"},
        {"Label_eMail", "eMail:"},
        {"Label_Gestorben", "Gestorben:"},
        {"L_Vorgespraeche", "Zahl der Vorgespräche:"},
        {"Label_Anamnum", "Nummer der Befragung:"},
        {"Label_Anamnum_Hinweis", "0 ... 25"},
        {"Label_Datum", "Datum des Interviews:"},
        {"L_Setting", "Setting:"},
        {"L_Ort", "Ort der Behandlung:"},
        {"L_Delikt", "Deliktgruppe:"},
        {"L_Form", "Therapieform:"},
        {"Label_Bearbeiter", "Zuständiger Therapeut, Bearbeiter: "},
        {"Label_Fallstatistik", "Jahresstatistik: "},
        {"Label17", "Befragung wird gespeichert unter:"},
        {"L_Dateiname", "Dateiname"},
    };
    for (const auto& [name, caption] : labels) m.Add(name, K::Label, caption);
    // Edits
    for (const char* edit : {"Name_Proband", "Vorname", "Geburtstag", "Geburtsort", "Proband_nr", "Adresse_Proband",
                             "Tel_Proband", "eMail_Proband", "Todesjahr", "Num_Vorgespraeche", "Num_Befr", "Datum",
                             "Bearbeiter"})
        m.Add(edit, K::Edit);
    // Radio buttons and check boxes
    m.Add("Prob_m", K::RadioButton, "m", "client sex");
    m.Add("Prob_w", K::RadioButton, "w", "client sex");
    m.Add("Prob_d", K::RadioButton, "d", "client sex");
    m.Add("Prob_non", K::CheckBox, "nonbinär");
    m.Add("Prob_trans", K::CheckBox, "trans");
    m.Add("RB_ambulant", K::RadioButton, "ambulant", "setting");
    m.Add("RB_stationaer", K::RadioButton, "stationär, intramural", "setting");
    for (int k = 1; k <= 15; ++k) m.Add(PlaceButtons[k], K::RadioButton, "Ort", "place");
    m.Add("RB_Gewalt", K::RadioButton, "Gewaltstraftäter", "delict");
    m.Add("RB_Sex", K::RadioButton, "Sexualstraftäter", "delict");
    m.Add("RB_sonstige", K::RadioButton, "sonstige Delikte", "delict");
    m.Add("RB_non", K::RadioButton, "ohne Tatvorwurf ", "delict");
    const char* formCaptions[] = {"Einzelgespräche", "Gruppe Grund", "Gruppe Aufbau", "Paar, Familie...",
                                  "Kunst",           "Beendigung",   "Nachbefragung ", "Keine Therapie (KG)"};
    for (int i = 0; i < 8; ++i) m.Add(TherapyFormButtons[i].Control, K::RadioButton, formCaptions[i], "therapy form");
    m.Add("Ther_m", K::RadioButton, "m", "therapist sex");
    m.Add("Ther_w", K::RadioButton, "w", "therapist sex");
    m.Add("Ther_d", K::RadioButton, "d", "therapist sex");
    m.Add("Ther_n", K::CheckBox, "n");
    m.Add("Ther_t", K::CheckBox, "t");
    m.Add("Fallstat_ja", K::RadioButton, "ja", "year statistics");
    m.Add("Fallstat_nein", K::RadioButton, "nein", "year statistics");
    m.Add("FS_Oeffnen", K::CheckBox, "Weitere Angaben zum Fall");
    // Buttons
    m.Add("Stammdaten_OK", K::Button, "Übernehmen ");
    m.Add("Abbrechen", K::Button, "Abbrechen");
    m.Add("B_Hilfe", K::Button, "Hilfe");
}

TControlState& C(const std::string& name) { return StammDataModel()[name]; }
bool Ticked(const std::string& name) { return StammDataModel()[name].Checked; }
void Tick(const std::string& name, bool on = true) { StammDataModel().SetChecked(name, on); }
void Enable(const std::string& name, bool on) { C(name).Enabled = on; }

std::string TodayDateText()
{
    const zv::CalendarDate today = zv::Today();
    return DateText(today.Day, today.Month, today.Year);
}

std::string LetterOfTickedButton(const TLetterButton* buttons, std::size_t count, const std::string& current)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (Ticked(buttons[i].Control)) return buttons[i].Letter;
    }
    return current;
}

void TickButtonOfLetter(const TLetterButton* buttons, std::size_t count, const std::string& letter)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (letter == buttons[i].Letter) Tick(buttons[i].Control);
    }
}

void SetMenuColourOnLabels()
{
    for (const char* label : MenuColouredLabels) C(label).Color = FormColorMenu;
}

// The name the save would write, or nothing while a part of it is missing.
void ShowFileNamePreview(const std::string& name)
{
    C("L_Dateiname").Text = IsSchemeCaseFileName(name) ? name : std::string();
}

void ShowTodayInDateField()
{
    TodayText = TodayDateText();
    C("Datum").Text = TodayText;
}

enum class TAgeCheck { NoInterviewDate, TooYoung, Passed };

// The age rule the three date handlers share.
TAgeCheck CheckAge(bool& countedToDeath)
{
    countedToDeath = false;
    if (CurrentInterviewDate.empty()) return TAgeCheck::NoInterviewDate;
    const TAgeResult age = RealAge(CurrentBirthDate, CurrentInterviewDate, CurrentDeathYear);
    countedToDeath = age.CountedToDeath;
    if (age.Years < 10) return TAgeCheck::TooYoung;
    CurrentAgeText = AgeText(age.Years, age.Months);
    CurrentAgeYears = static_cast<Word>(age.Years);
    return TAgeCheck::Passed;
}

const char* const MessageAgeDate = "Geburtsdatum und aktuelles Datum passen nicht zusammen!";
const char* const MessageAgeDeath = "Geburtsdatum und Todesjahr passen nicht zusammen!";
const char* const MessageClientNumber = "Geben Sie eine Zahl zwischen 0001 und 9999 ein!";
const char* const MessageInterviewExists = "Nummer der Befragung existiert für diesen Probanden bereits!";

std::string InterviewNumberRangeMessage()
{
    return "Geben Sie eine Zahl zwischen 0 und " + std::to_string(HighestValidInterviewNumber) + "!";
}

bool IsDigits(const std::string& text)
{
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

bool IsAsciiAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A file of the client (number and sex letter) with the given continuation
// in the folder.
bool ClientFileExists(const fs::path& folder, const std::string& afterKey)
{
    const std::string mask = LiteralMask(CurrentClientNumber + CurrentClientSex + afterKey) + "*.ani";
    return !FindMatchingFiles(folder, mask).empty();
}

double RoundTo(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

// --- checks and steps of the save ---------------------------------------------

const char* const MessageNumberTakenCurrent = "Diese ZV-Nr. wurde bereits für einen aktuellen Fall vergeben!";
const char* const MessageNumberTakenArchived = "Diese ZV-Nr. wurde bereits für einen archivierten Fall vergeben!";
const char* const MessageInterviewNumberTaken = "Befragung mit dieser Nummer existiert für diesen Klienten bereits!";

bool SameFileName(const std::string& a, const std::string& b) { return LowerAscii(a) == LowerAscii(b); }

// The bare name of the file the dialog holds, empty when it holds none.
std::string SourceFileName() { return fs::path(MasterDataSourceFile).filename().string(); }

// Names of the files in the case folder that match the mask, without the
// file the dialog holds.
std::vector<std::string> OtherCaseFiles(const std::string& mask)
{
    const std::string source = SourceFileName();
    std::vector<std::string> names;
    for (const fs::path& file : FindMatchingFiles(CurrentFolder, mask)) {
        const std::string name = file.filename().string();
        if (source.empty() || !SameFileName(name, source)) names.push_back(name);
    }
    return names;
}

enum class TFileConflict { None, NumberTaken, InterviewExists };

// Decided from the files on disk just before the write: the interview must
// not replace or duplicate a file that the dialog did not load.  A first
// interview that is created, or moved to another number or sex letter, needs
// a client key that no other file uses; an interview that is created or
// moved to another number needs that number to be free for the client; the
// dialog's own interview may be rewritten, under a new name only when no
// other file has it.
TFileConflict FindFileConflict(const std::string& newFileName)
{
    const std::string key = LowerAscii(CurrentClientNumber + CurrentClientSex);
    const std::string code = OpenInterviewNumberText;
    const TFileConflict taken = code == "0" ? TFileConflict::NumberTaken : TFileConflict::InterviewExists;
    const std::string source = LowerAscii(SourceFileName());
    const bool sourceIsScheme = IsSchemeCaseFileName(source);
    const std::string sourceKey = sourceIsScheme ? source.substr(0, source.size() - 8) : std::string();
    const std::string sourcePrefix = sourceIsScheme ? source.substr(0, source.size() - 7) : std::string();
    if (code == "0" && sourceKey != key && !OtherCaseFiles(LiteralMask(key) + "*.ani").empty())
        return TFileConflict::NumberTaken;
    if (sourcePrefix != key + code && !OtherCaseFiles(LiteralMask(key + code) + "*.ani").empty()) return taken;
    if (!OtherCaseFiles(LiteralMask(newFileName)).empty()) return taken;
    return TFileConflict::None;
}

bool HoldsSeparator(const std::string& text) { return text.find_first_of("$\r\n") != std::string::npos; }

// The field checks of the dialog once more on what the save would write:
// dates and the year of death, the age, and characters the case file uses as
// separators.  Each failure colours its field red and shows its message.
bool FieldsPassTheirChecks(bool firstInterview)
{
    bool passed = true;
    const auto fail = [&](std::initializer_list<const char*> fields, const std::string& message) {
        for (const char* field : fields) C(field).Color = FormColorRed;
        zv::ShowMessage(message);
        passed = false;
    };

    for (const TTextField& field : FreeTextFields) {
        if (HoldsSeparator(C(field.Control).Text))
            fail({field.Control}, std::string("Die Angabe im Feld \"") + field.Name +
                                      "\" enthält ein Zeichen, das nicht gespeichert werden kann (\"$\" oder einen "
                                      "Zeilenumbruch). Bitte entfernen Sie es!");
    }

    const bool birthValid = CalendarDateFromYear(CurrentBirthDate, 1900).has_value();
    if (!birthValid) {
        std::string message = "Das Geburtsdatum ist kein gültiges Datum (TT.MM.JJJJ, ab 1900)!";
        if (!firstInterview) message += " Bitte korrigieren Sie es in den Stammdaten der Erstbefragung.";
        fail({"Geburtstag"}, message);
    }
    const bool interviewValid = CalendarDateFromYear(CurrentInterviewDate, 1990).has_value();
    if (!interviewValid) fail({"Datum"}, "Das Datum des Interviews ist kein gültiges Datum (TT.MM.JJJJ, ab 1990)!");
    Word deathYear = MissingValue;
    if (!CurrentDeathText.empty()) {
        const std::int32_t year = ParseIntOrMissing(CurrentDeathText);
        if (IsMissing(year) || year < 2000 || year > 9999)
            fail({"Todesjahr"}, "Das Todesjahr ist keine gültige Jahreszahl (JJJJ, ab 2000)!");
        else
            deathYear = static_cast<Word>(year);
    }
    if (birthValid && interviewValid) {
        const TAgeResult age = RealAge(CurrentBirthDate, CurrentInterviewDate, deathYear);
        if (age.Years < 10) {
            if (age.CountedToDeath)
                fail({"Todesjahr"}, MessageAgeDeath);
            else
                fail({"Geburtstag", "Datum"}, MessageAgeDate);
        }
    }
    if (passed) {
        for (const char* field : {"Geburtstag", "Datum"}) C(field).Color = FormColorDefault;
        if (!CurrentDeathText.empty()) C("Todesjahr").Color = FormColorDefault;
    }
    return passed;
}

// Shows nothing while it lives and keeps every message; questions, prompts
// and progress go on to the services it replaced.
class MessageCollector final : public zv::ForwardingUiServices {
public:
    void ShowMessage(const std::string& text) override { messages.push_back(text); }

    std::vector<std::string> messages;
};

// Removes the file a renamed interview was loaded from.  False when
// something of that name is still there.
bool RemoveRenamedSource(const std::string& source)
{
    std::error_code ec;
    for (const fs::path& file : FindMatchingFiles(CurrentFolder, LiteralMask(source))) {
        fs::remove(file, ec);
        if (ec) return false;
    }
    // Anything else under that name (a folder) is not this program's to delete.
    return !fs::exists(fs::symlink_status(CurrentFolder / source, ec));
}

std::string CaseFolderName() { return CurrentFolder.filename().string(); }

// What the dialog was shown for, noted at every showing: the purpose, and
// the interview slot whose data the save goes on from (the interview that is
// corrected, or the reference of a new interview) with the file it held.
struct TMasterDataOpening {
    bool NewClient = false;
    bool NewInterview = false;
    std::int32_t Slot = MissingValue;
    std::string SlotFile;
    std::string SourceFile;   // MasterDataSourceFile
    fs::path Folder;          // CurrentFolder: the save writes there or nowhere
    TFormModel Shown;         // the controls as the showing put them
};

std::optional<TMasterDataOpening>& Opening()
{
    static std::optional<TMasterDataOpening> opening;
    return opening;
}

// The dialog off the screen while client mode is on: the typed input and
// what the dialog was shown for.
struct TMasterDataAside {
    TFormModel Model;
    std::optional<TMasterDataOpening> Opening;
};

std::optional<TMasterDataAside>& Aside()
{
    static std::optional<TMasterDataAside> aside;
    return aside;
}

const char* const MessageCaseNoLongerOpen =
    "Diese Stammdaten gehören zu einer Befragung, die inzwischen nicht mehr geöffnet ist. Es wurde nichts "
    "gespeichert - bitte öffnen Sie die Befragung erneut!";

bool SameFolder(const fs::path& a, const fs::path& b)
{
    std::error_code ec;
    return a.lexically_normal() == b.lexically_normal() || fs::equivalent(a, b, ec);
}

// How a message names a case folder: "Aktuell" or "Archiv" for the two of
// the start folder, any other by its whole path.
std::string FolderShownName(const fs::path& folder)
{
    for (const char* name : {"Aktuell", "Archiv"})
        if (SameFolder(folder, StartFolder / name)) return name;
    return folder.string();
}

bool TakeNewClientIntoHand();



// The save keeps to what the dialog was shown for, whatever command ran
// since (another case opened, the flags of another command set).  A new
// client needs nothing of the case data and starts from none, so that no
// answer, plan or header value of a case opened meanwhile goes into its
// file; an interview that is corrected, or started from its reference, is
// saved only while that interview is still the one in its slot.  False when
// the save must stop.
bool EnterOpeningForSave()
{
    const std::optional<TMasterDataOpening>& opening = Opening();
    if (!opening) return true;   // filled and saved without being shown
    // The archive switch may have run meanwhile (it needs no code in client
    // mode): what was typed for one folder is never written into the other.
    if (!SameFolder(opening->Folder, CurrentFolder)) {
        const std::string folder = FolderShownName(opening->Folder);
        zv::ShowMessage("Diese Stammdaten wurden im Ordner \"" + folder + "\" eingegeben, geöffnet ist inzwischen der "
                        "Ordner \"" + FolderShownName(CurrentFolder) + "\". Es wurde nichts gespeichert - bitte "
                        "wechseln Sie zurück in den Ordner \"" + folder + "\" und speichern Sie dann!");
        return false;
    }
    if (opening->NewClient) {
        // The checks of the new client's data see the flags of the save.
        NewClientFlag = true;
        NewInterviewFlag = opening->NewInterview;
        if (!TakeNewClientIntoHand()) return false;
    } else if (TInterviewSlots::InRange(opening->Slot) &&
               !SameFileName(std::as_const(Interviews)[opening->Slot].FileName, opening->SlotFile)) {
        zv::ShowMessage(MessageCaseNoLongerOpen);
        return false;
    }
    NewClientFlag = opening->NewClient;
    NewInterviewFlag = opening->NewInterview;
    if (opening->NewInterview && !opening->NewClient) PreviousInterviewIndex = opening->Slot;
    MasterDataSourceFile = opening->SourceFile;
    return true;
}

} // namespace

// ---------------------------------------------------------------------------
// The model
// ---------------------------------------------------------------------------

TFormModel& StammDataModel()
{
    if (!ModelSlot()) ResetStammDataModel();
    return *ModelSlot();
}

void ResetStammDataModel()
{
    // Reset in place: the form keeps a pointer to the model.
    if (!ModelSlot()) ModelSlot() = std::make_unique<TFormModel>();
    *ModelSlot() = TFormModel();
    BuildModel(*ModelSlot());
}

// ---------------------------------------------------------------------------
// Procedures of the dialog
// ---------------------------------------------------------------------------

void ResetMasterDataColours()
{
    SetMenuColourOnLabels();
    // A field marked by a failed check of an earlier use starts plain again.
    for (const char* edit : MasterDataEdits) C(edit).Color = FormColorDefault;
    C("Todesjahr").Color = CurrentDeathText.empty() ? FormColorMenu : FormColorWhite;

    for (const char* name : {"RB_ambulant", "RB_stationaer", "Fallstat_ja", "Fallstat_nein", "Prob_non", "Prob_trans",
                             "Ther_n", "Ther_t", "Ther_d"})
        C(name).Checked = false;
    for (int k = 1; k <= 15; ++k) C(PlaceButtons[k]).Checked = false;
    for (const auto& b : TherapyFormButtons) C(b.Control).Checked = false;
    for (const auto& b : DelictButtons) C(b.Control).Checked = false;

    for (const char* edit : MasterDataEdits) C(edit).Text.clear();

    for (int k = 1; k <= 15; ++k) {
        C(PlaceButtons[k]).Visible = true;
        C(PlaceButtons[k]).Text = Places[k];
        if (Places[k].empty()) C(PlaceButtons[k]).Visible = false;
    }
    const char* delictControls[] = {"RB_Gewalt", "RB_Sex", "RB_sonstige"};
    for (int g = 1; g <= 3; ++g) {
        C(delictControls[g - 1]).Text = DelictGroupNames[g];
        C(delictControls[g - 1]).Visible = !DelictGroupNames[g].empty();
    }
    C("RB_non").Text = "ohne Tatvorwurf ";
    for (int f = 1; f <= 5; ++f) {
        C(TherapyFormButtons[f - 1].Control).Text = TherapyFormNames[f];
        C(TherapyFormButtons[f - 1].Control).Visible = !TherapyFormNames[f].empty();
    }
    C("RB_ambulant").Text = "ambulant";
    C("RB_stationaer").Text = CriminalityOptionFlag ? "intramural" : "stationär";
}

void FillMasterDataForm()
{
    SetMenuColourOnLabels();
    C("RB_ambulant").Checked = CurrentSetting == "b";
    C("RB_stationaer").Checked = CurrentSetting == "h";
    for (int k = 1; k <= 15; ++k) {
        if (!Places[k].empty() && Places[k] == CurrentPlaceName) Tick(PlaceButtons[k]);
    }
    TickButtonOfLetter(TherapyFormButtons, std::size(TherapyFormButtons), CurrentTherapyForm);
    TickButtonOfLetter(DelictButtons, std::size(DelictButtons), CurrentDelict);

    Enable("RB_non", true);
    if (!OffenceGroupShown()) {
        C("P_Delikt").Visible = false;
        C("P_Form").Top = TherapyFormPanelTopAlone;
        // The hidden group keeps the letter the record ticked (a case written
        // with the option on, by another installation or by the import); a
        // new client, and a case that holds none, is "ohne Tatvorwurf".
        if (NewClientFlag || LetterOfTickedButton(DelictButtons, std::size(DelictButtons), "").empty())
            Tick("RB_non");
    } else {
        C("P_Form").Top = TherapyFormPanelTopWithDelict;
        C("P_Delikt").Visible = true;
    }

    for (int k = 1; k <= 15; ++k) Enable(PlaceButtons[k], true);
    const bool ambulant = Ticked("RB_ambulant");
    const bool stationary = Ticked("RB_stationaer");
    if (ambulant || stationary) {
        // The places of the other setting are not offered; a ticked one is dropped.
        const bool dropAmbulantPlaces = stationary;
        for (int k = 1; k <= 15; ++k) {
            const bool placeAmbulant = PlaceAmbulantFlags[k];
            if (placeAmbulant != dropAmbulantPlaces) continue;
            if (Ticked(PlaceButtons[k])) {
                CurrentPlaceCode.clear();
                CurrentPlaceName.clear();
            }
        }
        for (int k = 1; k <= 15; ++k) {
            if (static_cast<bool>(PlaceAmbulantFlags[k]) == dropAmbulantPlaces) {
                Enable(PlaceButtons[k], false);
                C(PlaceButtons[k]).Checked = false;
            }
        }
        if (stationary && CriminalityOptionFlag) {
            Enable("RB_non", false);
            C("RB_non").Checked = false;
        }
    }

    if (NewClientFlag) {
        Enable("P_Kerndaten", true);
        Enable("Proband_nr", true);
        C("Num_Befr").Text = "0";
        Enable("Num_Befr", false);
        CurrentInterviewNumberText = "0";
        OpenInterviewNumberText = "0";
        // The year-statistics switch and the interview date are preset when
        // the dialog is opened (ShowMasterDataOfRecord); a refill after a
        // click keeps what the therapist set since.
        for (const char* name : {"P_Vorgespraeche", "Num_Vorgespraeche", "Label_Fallstatistik", "Fallstat_ja",
                                 "Fallstat_nein", "Label_Gestorben", "Todesjahr"})
            Enable(name, true);
        return;
    }
    Enable("Proband_nr", false);
    Enable("P_Delikt", false);
    // The first interview is being corrected only when the open slot and the
    // current case are both interview "0".  A new interview of a known client
    // is always a later one, also while its reference interview "0" is still
    // the current case (the dialog is filled before the new number is).
    const bool slotIsFirst = ClientIsOpen() && Interviews[CurrentInterviewIndex].InterviewNumberText == "0";
    if (!NewInterviewFlag && CurrentInterviewNumberText == "0" && slotIsFirst) {
        Enable("RB_Einzel", true);
        Enable("RB_KG", true);
        for (const char* name :
             {"RB_Grundstufe", "RB_Aufbaustufe", "RB_Angehoerige", "RB_Sonst", "RB_Ende", "RB_Katamnese"})
            Enable(name, false);
        for (const char* name : {"P_Delikt", "Num_Vorgespraeche", "Label_Fallstatistik", "Fallstat_ja",
                                 "Fallstat_nein", "Label_Gestorben", "Todesjahr"})
            Enable(name, true);
    } else {
        for (const auto& b : TherapyFormButtons) Enable(b.Control, true);
        for (const char* name : {"P_Delikt", "Num_Vorgespraeche", "Label_Fallstatistik", "Fallstat_ja",
                                 "Fallstat_nein", "Todesjahr", "Label_Gestorben"})
            Enable(name, false);
        Enable("Prob_trans", CurrentClientSex != "d");
    }
}

void UpdateFileNamePreview()
{
    ShowFileNamePreview(CurrentClientNumber + CurrentClientSex + CurrentInterviewNumberText + CurrentTherapyForm +
                        CurrentSetting + CurrentPlaceCode + ".ani");
}

void ReadMasterDataForm()
{
    CurrentSurname = C("Name_Proband").Text;
    CurrentFirstName = C("Vorname").Text;
    CurrentBirthDate = C("Geburtstag").Text;
    CurrentDeathText = C("Todesjahr").Text;
    CurrentBirthPlace = C("Geburtsort").Text;
    CurrentAddress = C("Adresse_Proband").Text;
    CurrentPhone = C("Tel_Proband").Text;
    CurrentEMail = C("eMail_Proband").Text;
    CurrentClientNumber = C("Proband_nr").Text;
    CurrentPreliminaryTalksText = C("Num_Vorgespraeche").Text;

    CurrentInterviewNumber = ParseIntOrMissing(InterviewNumberTextFromCode(C("Num_Befr").Text));
    CurrentInterviewNumberText = InterviewCodeFromNumber(CurrentInterviewNumber);
    CurrentTherapist = C("Bearbeiter").Text;

    if (Ticked("Prob_m")) CurrentClientSex = "m";
    if (Ticked("Prob_w")) CurrentClientSex = "w";
    if (Ticked("Prob_d")) CurrentClientSex = "d";
    if (Ticked("Prob_non")) CurrentClientGenderQualifier = "n";
    if (Ticked("Prob_trans")) CurrentClientGenderQualifier = "t";
    if (Ticked("Ther_m")) CurrentTherapistSex = "m";
    if (Ticked("Ther_w")) CurrentTherapistSex = "w";
    if (Ticked("Ther_d")) CurrentTherapistSex = "d";
    if (Ticked("Ther_n")) CurrentTherapistGenderQualifier = "n";
    if (Ticked("Ther_t")) CurrentTherapistGenderQualifier = "t";

    CurrentInterviewDate = C("Datum").Text;
    if (Ticked("RB_ambulant")) CurrentSetting = "b";
    if (Ticked("RB_stationaer")) CurrentSetting = "h";
    for (int k = 1; k <= 15; ++k) {
        if (!Places[k].empty() && Ticked(PlaceButtons[k])) {
            CurrentPlaceCode = PlaceCodes[k];
            CurrentPlaceName = Places[k];
        }
    }
    CurrentTherapyForm = LetterOfTickedButton(TherapyFormButtons, std::size(TherapyFormButtons), CurrentTherapyForm);
    CurrentDelict = LetterOfTickedButton(DelictButtons, std::size(DelictButtons), CurrentDelict);
    CurrentInYearStatistics = Ticked("Fallstat_ja");

    FillMasterDataForm();
    UpdateFileNamePreview();
}

void UpdateMasterDataLocks()
{
    const bool first = C("Num_Befr").Text == "0";
    for (const char* panel : {"P_Kerndaten", "P_Vorgespraeche", "P_Delikt"}) Enable(panel, first);
    for (const char* name : {"RB_Grundstufe", "RB_Aufbaustufe", "RB_Angehoerige", "RB_Sonst", "RB_Ende", "RB_Katamnese"})
        Enable(name, !first);
}

void TakeOffenceGroupFromCharges(Befragung& record)
{
    if (OffenceGroupShown() && !NewClientFlag && record.InterviewNumberText == "0" && record.Delict == "g") {
        // Charges that hold no violent offence make the case "other offences".
        const auto holdsViolence = [](const std::string& answer) {
            return answer.find_first_of("456789") != std::string::npos;
        };
        const std::string& answer = record.Answers[TopicKA][2];
        if (!answer.empty() && !holdsViolence(answer)) record.Delict = "o";
        const std::string& checked = record.FactValues[TopicKA][2];
        if (!checked.empty()) record.Delict = holdsViolence(checked) ? "g" : "o";
    }
}


namespace {

// The record's header into the dialog and the current case.
void FillDialogFromRecord(Befragung& record)
{
    ResetMasterDataColours();
    TakeOffenceGroupFromCharges(record);

    C("Name_Proband").Text = record.Surname;
    C("Vorname").Text = record.FirstName;
    C("Geburtstag").Text = record.BirthDate;
    C("Geburtsort").Text = record.BirthPlace;
    C("Todesjahr").Text = record.DeathText;
    C("Adresse_Proband").Text = record.Address;
    C("Tel_Proband").Text = record.Phone;
    C("eMail_Proband").Text = record.EMail;
    C("Proband_nr").Text = record.ClientNumber;
    C("Num_Befr").Text = InterviewNumberTextFromCode(record.InterviewNumberText);
    C("Num_Vorgespraeche").Text = record.PreliminaryTalksText;
    C("Bearbeiter").Text = record.Therapist;
    C("Datum").Text = record.InterviewDate;
    C("L_Dateiname").Text = record.FileName;

    for (const char* sex : {"m", "w", "d"}) {
        if (record.ClientSex == sex) Tick(std::string("Prob_") + sex);
        if (record.TherapistSex == sex) Tick(std::string("Ther_") + sex);
    }
    // The qualifiers the interview holds (its file keeps them), the others
    // left unticked by the reset.
    if (record.ClientGenderQualifier == "n") Tick("Prob_non");
    if (record.ClientGenderQualifier == "t") Tick("Prob_trans");
    if (record.TherapistGenderQualifier == "n") Tick("Ther_n");
    if (record.TherapistGenderQualifier == "t") Tick("Ther_t");
    if (record.Setting == "b") Tick("RB_ambulant");
    if (record.Setting == "h") Tick("RB_stationaer");
    for (int k = 1; k <= 15; ++k) {
        if (!Places[k].empty() && Places[k] == record.PlaceName) Tick(PlaceButtons[k]);
    }
    TickButtonOfLetter(TherapyFormButtons, std::size(TherapyFormButtons), record.TherapyForm);
    TickButtonOfLetter(DelictButtons, std::size(DelictButtons), record.Delict);
    Tick(record.InYearStatistics ? "Fallstat_ja" : "Fallstat_nein");

    ThemenauswahlModel()["Eingabe_Check"].Checked = true;
    CompletenessCheckFlag = true;

    // The controls are brought in line with this record, not with the file
    // read last (a header of another interview or client): no therapy form,
    // offence or interview number of another file is ticked or taken for
    // this one's.
    LoadRecordIntoCurrentCase(record);
    FillMasterDataForm();

    if (NewClientFlag) {
        Enable("P_Kerndaten", true);
        Enable("Proband_nr", true);
        C("Num_Befr").Text = "0";
        Enable("Num_Befr", false);
        record.InterviewNumberText = "0";
        OpenInterviewNumberText = "0";
        Tick("Fallstat_ja");
        ShowTodayInDateField();
        for (const char* name :
             {"P_Vorgespraeche", "Num_Vorgespraeche", "Label_Fallstatistik", "Fallstat_ja", "Fallstat_nein"})
            Enable(name, true);
    } else {
        Enable("Proband_nr", false);
        Enable("Num_Befr", true);
    }
    if (NewInterviewFlag && !NewClientFlag) {
        C("Num_Befr").Text = std::to_string(InterviewCount + 1);
        if (record.TherapyForm == "z" || TerminationInterviewCount > 0) Tick("RB_Katamnese");
        Enable("Num_Befr", true);
        ShowTodayInDateField();
    } else {
        Enable("Num_Befr", false);
    }

    UpdateMasterDataLocks();
    LoadRecordIntoCurrentCase(record);

    MasterDataSourceFile = NewClientFlag || NewInterviewFlag ? std::string() : record.FileName;
    if (NewInterviewFlag && !NewClientFlag) {
        // A new interview gets the proposed number and therapy form, not the
        // reference interview's name.
        const std::string code =
            InterviewCodeFromNumber(ParseIntOrMissing(InterviewNumberTextFromCode(C("Num_Befr").Text)));
        const std::string form =
            LetterOfTickedButton(TherapyFormButtons, std::size(TherapyFormButtons), CurrentTherapyForm);
        ShowFileNamePreview(CurrentClientNumber + CurrentClientSex + code + form + CurrentSetting + CurrentPlaceCode +
                            ".ani");
    } else {
        ShowFileNamePreview(record.FileName);
    }
}

} // namespace

void ShowMasterDataOfRecord(Befragung& record)
{
    // A command does not fill a dialog that holds what the therapist typed
    // and has not saved: it shows again as it is, for what it was opened
    // for (NoteMasterDataOpening keeps that).
    if (MasterDataHoldsTypedInput()) return;
    FillDialogFromRecord(record);
    // What it was shown for before ends with what it showed; its next
    // showing notes anew.
    Opening().reset();
}

void InstallMasterDataServices()
{
    CaseReaderServices().ShowMasterDataOfRecord = &ShowMasterDataOfRecordWithoutShowing;
}

// ---------------------------------------------------------------------------
// Field checks and handlers
// ---------------------------------------------------------------------------

void CopyEditIntoCurrentCase(const std::string& control)
{
    for (const TEditField& field : PlainEditFields) {
        if (control == field.Control) *field.Field = C(control).Text;
    }
}

void DatumEnter()
{
    TodayText = TodayDateText();
    // Only an empty field gets today's date: a date that is set stays until
    // the therapist types another, so passing through the field by Tab or a
    // click changes no stored date (and a refused date keeps its red).
    if (!C("Datum").Text.empty()) return;
    C("Datum").Color = FormColorDefault;
    C("Datum").Text = TodayText;
}

void DatumEditingDone()
{
    const std::string text = C("Datum").Text;
    const std::optional<TDateNumbers> date = CalendarDateFromYear(text, 1990);
    if (!date) {
        C("Datum").Color = FormColorRed;
        return;
    }
    CurrentInterviewDate = text;
    C("Datum").Color = FormColorDefault;
    CurrentInterviewDay = static_cast<Word>(date->Day);
    CurrentInterviewMonth = static_cast<Word>(date->Month);
    CurrentInterviewYear = static_cast<Word>(date->Year);
    bool toDeath = false;
    if (CheckAge(toDeath) == TAgeCheck::TooYoung) {
        C("Geburtstag").Color = FormColorRed;
        C("Datum").Color = FormColorRed;
        zv::ShowMessage(MessageAgeDate);
    }
}

void GeburtstagEditingDone()
{
    const std::string text = C("Geburtstag").Text;
    if (!CalendarDateFromYear(text, 1900)) {
        CurrentBirthDate.clear();
        C("Geburtstag").Color = FormColorRed;
    } else {
        CurrentBirthDate = text;
        C("Geburtstag").Color = FormColorDefault;
    }
    bool toDeath = false;
    if (CheckAge(toDeath) == TAgeCheck::TooYoung) {
        C("Geburtstag").Color = FormColorRed;
        C("Datum").Color = FormColorRed;
        zv::ShowMessage(MessageAgeDate);
    }
}

void TodesjahrEditingDone()
{
    TControlState& field = C("Todesjahr");
    field.Color = FormColorWhite;
    if (field.Text.empty()) {
        // An emptied field means the client is alive.
        CurrentDeathText.clear();
        CurrentDeathYear = MissingValue;
        field.Color = FormColorDefault;
    } else {
        const std::int32_t year = ParseIntOrMissing(field.Text);
        if (IsMissing(year) || year < 2000 || year > 9999) {
            CurrentDeathText.clear();
            field.Color = FormColorRed;
        } else {
            CurrentDeathText = field.Text;
            CurrentDeathYear = static_cast<Word>(year);
            field.Color = FormColorDefault;
        }
    }
    bool toDeath = false;
    if (CheckAge(toDeath) == TAgeCheck::TooYoung) {
        field.Color = FormColorRed;
        if (toDeath) {
            zv::ShowMessage(MessageAgeDeath);
        } else {
            C("Datum").Color = FormColorRed;
            zv::ShowMessage(MessageAgeDate);
        }
    }
}

void Proband_nrEditingDone()
{
    CurrentClientNumber = C("Proband_nr").Text;
    if (!IsValidClientNumber(CurrentClientNumber)) {
        CurrentClientNumber.clear();
        UpdateFileNamePreview();
        zv::ShowMessage(MessageClientNumber);
        return;
    }
    CurrentClientNumberLength = static_cast<Byte>(CurrentClientNumber.size());
    UpdateFileNamePreview();
}

void Num_BefrEditingDone()
{
    const std::string text = LowerAscii(C("Num_Befr").Text);
    const std::int32_t number = ParseIntOrMissing(InterviewNumberTextFromCode(text));
    if (number < 0 || number > HighestValidInterviewNumber) {
        CurrentInterviewNumberText.clear();
        CurrentInterviewNumber = -1;
        UpdateFileNamePreview();
        zv::ShowMessage(InterviewNumberRangeMessage());
        return;
    }
    const std::string code = InterviewCodeFromNumber(number);
    if (NewInterviewFlag && IsValidClientNumber(CurrentClientNumber) && !CurrentClientSex.empty() &&
        ClientFileExists(CurrentFolder, code)) {
        CurrentInterviewNumberText.clear();
        CurrentInterviewNumber = -1;
        UpdateFileNamePreview();
        zv::ShowMessage(MessageInterviewExists);
        return;
    }
    CurrentInterviewNumber = number;
    CurrentInterviewNumberText = code;
    UpdateFileNamePreview();
    UpdateMasterDataLocks();
}

void MasterDataClick(const std::string& control)
{
    if (control == "Prob_m" || control == "Prob_w") {
        CurrentClientSex = control == "Prob_m" ? "m" : "w";
        Enable("Prob_trans", true);
        UpdateFileNamePreview();
    } else if (control == "Prob_d") {
        CurrentClientSex = "d";
        C("Prob_trans").Checked = false;
        Enable("Prob_trans", false);
        UpdateFileNamePreview();
    } else if (control == "Prob_non" || control == "Prob_trans" || control == "Ther_n" || control == "Ther_t") {
        const bool client = control.rfind("Prob_", 0) == 0;
        const bool nonBinary = control == "Prob_non" || control == "Ther_n";
        std::string& qualifier = client ? CurrentClientGenderQualifier : CurrentTherapistGenderQualifier;
        const std::string other = client ? (nonBinary ? "Prob_trans" : "Prob_non") : (nonBinary ? "Ther_t" : "Ther_n");
        const std::string mine = nonBinary ? "n" : "t";
        const std::string theirs = nonBinary ? "t" : "n";
        if (Ticked(control)) {
            C(other).Checked = false;
            qualifier = mine;
        } else if (qualifier != theirs) {
            qualifier.clear();
        }
    } else if (control == "Ther_m" || control == "Ther_w") {
        CurrentTherapistSex = control == "Ther_m" ? "m" : "w";
        Enable("Ther_t", true);
    } else if (control == "Ther_d") {
        CurrentTherapistSex = "d";
        C("Ther_t").Checked = false;
        Enable("Ther_t", false);
    } else if (control == "Fallstat_ja" || control == "Fallstat_nein") {
        CurrentInYearStatistics = control == "Fallstat_ja";
    } else if (StammDataModel().Has(control) && StammDataModel()[control].Kind == TControlKind::RadioButton) {
        const std::string& group = StammDataModel()[control].Group;
        if (group == "setting" || group == "place" || group == "delict" || group == "therapy form")
            ReadMasterDataForm();
    }
}

// ---------------------------------------------------------------------------
// Saving
// ---------------------------------------------------------------------------

bool IsValidClientNumber(const std::string& text)
{
    if ((text.size() != 3 && text.size() != 4) || !IsDigits(text)) return false;
    const std::int32_t number = ParseIntOrMissing(text);
    return number > 0 && number < 10000;
}

bool IsSchemeCaseFileName(const std::string& name)
{
    const std::string ext = ".ani";
    if (name.size() < 10 || name.compare(name.size() - ext.size(), ext.size(), ext) != 0) return false;
    const std::string stem = name.substr(0, name.size() - ext.size());
    const std::size_t digits = stem.size() - 5;   // number, then five letters
    if (digits != 3 && digits != 4) return false;
    if (!IsValidClientNumber(stem.substr(0, digits))) return false;
    const std::string sex = stem.substr(digits, 1);
    const std::string code = stem.substr(digits + 1, 1);
    const char form = stem[digits + 2];
    const char setting = stem[digits + 3];
    const char place = stem[digits + 4];
    const std::int32_t number = InterviewNumberFromCode(code);
    return (sex == "m" || sex == "w" || sex == "d") && number >= 0 && number <= HighestValidInterviewNumber &&
           std::string("egaftznk").find(form) != std::string::npos && (setting == 'b' || setting == 'h') &&
           IsAsciiAlnum(place);
}

namespace {

// Steps 1 to 7 of the save: every control read again into the current case
// and checked, the fields that fail marked red with their messages.  True
// when the save may go on.
bool MasterDataFieldsPass()
{
    // 1. Every control again into the current case.
    ReadMasterDataForm();

    bool missing = false;
    bool firstInterviewDataMissing = false;
    const auto require = [&](bool isMissing, const char* label, bool firstInterviewField) {
        C(label).Color = isMissing ? FormColorRed : FormColorMenu;
        if (!isMissing) return;
        missing = true;
        if (firstInterviewField) firstInterviewDataMissing = true;
    };
    bool numberTaken = false;
    bool interviewExists = false;
    bool numberRefused = false;

    // 2. Personal data.
    require(CurrentSurname.empty(), "Label_Name", true);
    require(CurrentFirstName.empty(), "Label_Vorname", true);
    require(CurrentBirthDate.empty(), "Label_Geb", true);
    require(CurrentBirthPlace.empty(), "Label_Gebort", true);

    // The number goes into the file name: only 3 or 4 digits pass.
    if (!CurrentClientNumber.empty() && !IsValidClientNumber(CurrentClientNumber)) {
        CurrentClientNumber.clear();
        numberRefused = true;
        zv::ShowMessage(MessageClientNumber);
    }
    if (CurrentClientSex != "m" && CurrentClientSex != "w" && CurrentClientSex != "d") CurrentClientSex.clear();

    // 3. The ZV number must not belong to another case.
    if (!CurrentClientNumber.empty() && !CurrentClientSex.empty()) {
        const fs::path current = StartFolder / "Aktuell";
        const fs::path archive = StartFolder / "Archiv";
        const auto refuse = [&](const char* message) {
            CurrentClientNumber.clear();
            numberTaken = true;
            zv::ShowMessage(message);
        };
        if (NewClientFlag) {
            if (ClientFileExists(current, ""))
                refuse("Diese ZV-Nr. wurde bereits für einen aktuellen Fall vergeben!");
            else if (ClientFileExists(archive, ""))
                refuse("Diese ZV-Nr. wurde bereits für einen archivierten Fall vergeben!");
        } else if (ArchiveModeFlag) {
            if (ClientFileExists(current, ""))
                refuse("Diese ZV-Nr. wurde bereits für einen aktuellen Fall vergeben - bitte prüfen Sie, welche der "
                       "Befragungen gültig ist und löschen Sie den veralteten Datensatz, um Doppelungen zu "
                       "vermeiden!");
        } else if (ClientFileExists(archive, "")) {
            refuse("Diese ZV-Nr. wurde bereits für einen archivierten Fall vergeben - bitte prüfen Sie, welche der "
                   "Befragungen gültig ist und löschen Sie den veralteten Datensatz, um Doppelungen zu vermeiden!");
        }
    }

    // 4. Number, sex, therapist sex.
    require(CurrentClientNumber.empty(), "Label_Probandnr", true);
    require(CurrentClientSex.empty(), "Label_Geschlecht", false);
    require(CurrentTherapistSex.empty(), "P_Geschlecht_Therapeut", false);

    // 5. The client must not have this interview number yet.
    if (NewClientFlag) {
        CurrentInterviewNumberText = "0";
        CurrentInterviewNumber = 0;
    }
    if (CurrentInterviewNumber < 0 || CurrentInterviewNumber > HighestValidInterviewNumber)
        CurrentInterviewNumberText.clear();
    if (NewInterviewFlag && !CurrentInterviewNumberText.empty() && !CurrentClientNumber.empty() &&
        !CurrentClientSex.empty() && ClientFileExists(CurrentFolder, CurrentInterviewNumberText)) {
        CurrentInterviewNumberText.clear();
        interviewExists = true;
    }
    // The preview keeps no name built from a number refused above (another
    // client's file, or one that exists already).
    UpdateFileNamePreview();

    // 6. The remaining fields.
    require(CurrentInterviewNumberText.empty(), "Label_Anamnum", false);
    require(CurrentTherapyForm.empty(), "L_Form", false);
    require(CurrentSetting.empty(), "L_Setting", false);
    require(CurrentPlaceCode.empty(), "L_Ort", false);
    require(CurrentTherapist.empty(), "Label_Bearbeiter", false);
    require(CurrentAddress.empty(), "Label_Adresse", false);
    require(CurrentPhone.empty(), "Label_Telefon", false);
    require(CurrentEMail.empty(), "Label_eMail", false);
    require(!Ticked("Fallstat_ja") && !Ticked("Fallstat_nein"), "Label_Fallstatistik", false);
    require(CurrentPreliminaryTalksText.empty(), "L_Vorgespraeche", true);
    require(CurrentDelict.empty(), "L_Delikt", true);
    require(CurrentInterviewDate.empty(), "Label_Datum", false);

    // 7. Messages.
    if (missing) {
        if (CurrentInterviewNumberText != "0" && firstInterviewDataMissing)
            zv::ShowMessage("Bitte öffnen Sie die Stammdaten der Erstbefragung und ergänzen Sie fehlende Angaben!");
        if (!numberTaken && !interviewExists && !numberRefused) zv::ShowMessage("Bitte ergänzen Sie fehlende Angaben!");
        if (interviewExists) zv::ShowMessage(MessageInterviewNumberTaken);
        return false;
    }
    // A red field is not saved: the dates, the age and the texts pass their
    // checks again.
    if (!FieldsPassTheirChecks(CurrentInterviewNumberText == "0")) return false;

    // The name the save gives the interview.
    const std::string newFileName = CurrentClientNumber + CurrentClientSex + CurrentInterviewNumberText +
                                    CurrentTherapyForm + CurrentSetting + CurrentPlaceCode + ".ani";
    if (!IsSchemeCaseFileName(newFileName)) {
        C("L_Ort").Color = FormColorRed;
        zv::ShowMessage("Aus diesen Angaben lässt sich kein gültiger Dateiname bilden (" + newFileName +
                        ") - bitte prüfen Sie den Ort und seine Abkürzung in den Optionen!");
        return false;
    }
    return true;
}

// A new client comes into hand only with a save that passes its checks:
// over another case in hand, the checks run first on the typed data alone
// (the header of the case in hand held aside and given back), so that a
// refused save leaves that case, its windows and the caption as they were.
// Then the windows of the case in hand let go of it, and the new client
// starts from no case data.  False when the save must stop.
bool TakeNewClientIntoHand()
{
    ForgetCaseLetGo();
    if (CaseIsInHand()) {
        TCurrentCaseHeader inHand;
        inHand.Save();
        ClearCurrentCaseHeader();
        const bool passes = MasterDataFieldsPass();
        inHand.Restore();
        if (!passes) return false;
    }
    if (!MayChangeCaseInHand(TWindowId::MasterData)) return false;
    // The windows keep showing the case in hand until the new client's file
    // is written: only then does the case in hand change (NoteCaseInHand),
    // and the case window on screen goes on with the new client.
    NoteCaseLetGo();
    ClearAllCaseData();
    return true;
}


} // namespace

TMasterDataSaveResult Stammdaten_OKClick()
{
    if (!EnterOpeningForSave()) return TMasterDataSaveResult::Refused;
    if (!MasterDataFieldsPass()) {
        TakeBackCaseLetGo();
        return TMasterDataSaveResult::Refused;
    }

    // 8. Today and the derived header values.
    TodayText = TodayDateText();
    const TDateNumbers today = DateNumbersOrMissing(TodayText);
    TodayYear = static_cast<Word>(today.Year);
    TodayMonth = static_cast<Word>(today.Month);
    CurrentBirthYear = static_cast<Word>(DateNumbersOrMissing(CurrentBirthDate).Year);
    CurrentDeathYear = static_cast<Word>(ParseIntOrMissing(CurrentDeathText));
    const TDateNumbers interview = DateNumbersOrMissing(CurrentInterviewDate);
    CurrentInterviewDay = static_cast<Word>(interview.Day);
    CurrentInterviewMonth = static_cast<Word>(interview.Month);
    CurrentInterviewYear = static_cast<Word>(interview.Year);
    CurrentInterviewDateDecimal =
        static_cast<Single>(RoundTo(CurrentInterviewYear + (CurrentInterviewMonth - 1) / 12.0, 2));
    CurrentPreliminaryTalks = ParseIntOrMissing(CurrentPreliminaryTalksText);
    const TAgeResult age = RealAge(CurrentBirthDate, CurrentInterviewDate, CurrentDeathYear);
    if (age.Years >= 0) {
        CurrentAgeYears = static_cast<Word>(age.Years);
        CurrentAgeMonths = static_cast<Word>(age.Months);
        CurrentAgeDecimal = DecimalAge(age.Years, age.Months);
        CurrentAgeText = AgeText(age.Years, age.Months);
    }

    // 9. The slot of the interview is its number.
    const std::int32_t indexBefore = CurrentInterviewIndex;
    const std::string openNumberBefore = OpenInterviewNumberText;
    CurrentInterviewIndex = CurrentInterviewNumber;
    OpenInterviewNumberText = CurrentInterviewNumberText;
    Befragung& slot = Interviews[CurrentInterviewIndex];

    // The slot as it was, so that a failed write changes nothing.
    const auto before = std::make_unique<Befragung>();
    CopyInterviewRecord(*before, slot);
    // Everything the save changed so far goes back when it is refused.
    const std::string fileNameBefore = CurrentFileName;
    const std::string prefixBefore = ClientFilePrefix;
    const auto restore = [&] {
        CopyInterviewRecord(slot, *before);
        CurrentInterviewIndex = indexBefore;
        OpenInterviewNumberText = openNumberBefore;
        // The header names no file that the save did not write.
        CurrentFileName = fileNameBefore;
        if (ClientFilePrefix != prefixBefore) {
            if (ClientIsOpen()) BuildClientFilePrefix();
            else ClientFilePrefix = prefixBefore;
        }
        TakeBackCaseLetGo();
    };
    const auto refuse = [&] {
        restore();
        return TMasterDataSaveResult::Refused;
    };

    // 10. A next interview starts from its reference interview.
    if (NewInterviewFlag && !NewClientFlag) {
        if (TInterviewSlots::InRange(PreviousInterviewIndex) && PreviousInterviewIndex != CurrentInterviewIndex)
            CopyInterviewRecord(slot, Interviews[PreviousInterviewIndex]);
        ClearRecordTests(slot);
        slot.Answers[TopicKA][1].clear();
        slot.FactValues[TopicKA][1].clear();
    }

    // 11. Master data of the first interview that the later ones share.
    FixedMasterDataChangedFlag = false;
    if (!NewClientFlag && CurrentInterviewNumberText == "0") {
        Befragung& first = Interviews[0];
        if (first.DeathText != CurrentDeathText) {
            first.DeathText = CurrentDeathText;
            first.DeathYear = CurrentDeathYear;
            FixedMasterDataChangedFlag = true;
        }
        if (first.Surname != CurrentSurname || first.FirstName != CurrentFirstName ||
            first.BirthDate != CurrentBirthDate || first.BirthPlace != CurrentBirthPlace ||
            first.ClientSex != CurrentClientSex || first.Delict != CurrentDelict ||
            first.PreliminaryTalksText != CurrentPreliminaryTalksText ||
            first.InYearStatistics != CurrentInYearStatistics)
            FixedMasterDataChangedFlag = true;
    }

    // 13. The new name (its scheme passed with the fields).
    const std::string newFileName = CurrentClientNumber + CurrentClientSex + OpenInterviewNumberText +
                                    CurrentTherapyForm + CurrentSetting + CurrentPlaceCode + ".ani";
    // The files on disk decide, not the purpose the dialog was opened for:
    // another command may have changed that meanwhile.
    switch (FindFileConflict(newFileName)) {
    case TFileConflict::None: break;
    case TFileConflict::NumberTaken:
        // The preview shows no name of another client's file.
        CurrentClientNumber.clear();
        UpdateFileNamePreview();
        C("Label_Probandnr").Color = FormColorRed;
        zv::ShowMessage(ArchiveModeFlag ? MessageNumberTakenArchived : MessageNumberTakenCurrent);
        return refuse();
    case TFileConflict::InterviewExists:
        CurrentInterviewNumberText.clear();
        UpdateFileNamePreview();
        C("Label_Anamnum").Color = FormColorRed;
        zv::ShowMessage(MessageInterviewNumberTaken);
        return refuse();
    }
    // The client's key (number and sex letter) is the first interview's: a
    // later interview keeps it, and a change in the first interview moves
    // every file of the client to the new key.
    const std::string keptKey = KeyTheSaveGoesOnFrom(SourceFileName());
    const std::string newKey = LowerAscii(CurrentClientNumber + CurrentClientSex);
    std::vector<TClientFileMove> moves;
    if (!keptKey.empty() && keptKey != newKey) {
        if (OpenInterviewNumberText != "0") {
            C(keptKey.substr(0, keptKey.size() - 1) != CurrentClientNumber ? "Label_Probandnr" : "Label_Geschlecht")
                .Color = FormColorRed;
            zv::ShowMessage(KeyOfFirstInterviewMessage);
            return refuse();
        }
        moves = ClientKeyMoves(CurrentFolder, keptKey, newKey, SourceFileName(), newFileName);
    }
    // The interview comes into hand under its new name: the windows of the
    // one in hand let go of it first.
    if (!MayChangeCaseInHand(TWindowId::MasterData)) return refuse();
    const std::string sourceBefore = MasterDataSourceFile;
    if (!moves.empty()) {
        std::string error;
        if (!MoveClientFiles(CurrentFolder, moves, error)) {
            zv::ShowMessage(error);
            return refuse();
        }
        RenameLoadedSlots(moves);
        const bool ownMoved = SameFileName(moves.front().From, SourceFileName());
        if (ownMoved) MasterDataSourceFile = moves.front().To;
        // The later interviews take the new key into their headers.
        if (moves.size() > (ownMoved ? 1u : 0u)) FixedMasterDataChangedFlag = true;
    }
    CurrentFileName = newFileName;
    C("L_Dateiname").Text = CurrentFileName;
    slot.FileName = CurrentFileName;

    // 14. Header lines and the record.
    BuildCaseHeaderLines();
    StoreCurrentClientIntoRecord(slot);
    BuildClientFilePrefix();

    // 15. Answers that follow from the master data.
    PresetMasterDataAnswers(slot);

    // 16. The file: the new one first; a corrected interview's old file goes
    // only after the new one is safely written, and only when its name changed.
    if (!WriteInterviewFile(slot)) {
        // The client's files go back under the key they had.
        if (!moves.empty()) {
            const std::vector<TClientFileMove> back = ReversedMoves(moves);
            std::string error;
            if (!MoveClientFiles(CurrentFolder, back, error)) zv::ShowMessage(error);
            else RenameLoadedSlots(back);
            MasterDataSourceFile = sourceBefore;
        }
        restore();
        return TMasterDataSaveResult::WriteFailed;
    }
    // What could not be completed after the write, for one message at the end.
    std::vector<std::string> incomplete;
    const std::string source = SourceFileName();
    if (!source.empty() && !SameFileName(source, slot.FileName) && !RemoveRenamedSource(source))
        incomplete.push_back("Die bisherige Datei \"" + source +
                             "\" konnte nicht gelöscht werden; die Befragung liegt jetzt in zwei Dateien vor.");
    MasterDataSourceFile = slot.FileName;

    // 17.-18. Derived values and the client scan.
    if (!NewClientFlag) RecomputeInterviewScores(slot);
    if (NewInterviewFlag) BuildClientFilePrefix();

    // 19. Case window and client mode; the windows of another case follow.
    ForgetCaseLetGo();
    NoteCaseInHand();
    if (CaseWindowServices().PrepareCaseWindow) CaseWindowServices().PrepareCaseWindow();
    if (CaseWindowServices().RefreshCaseStatusOfSlot) CaseWindowServices().RefreshCaseStatusOfSlot(CurrentInterviewIndex);
    ApplyClientModeLock();

    // 20. The later interviews follow a corrected first interview.
    if (!NewClientFlag && OpenInterviewNumberText == "0" && FixedMasterDataChangedFlag) {
        std::vector<std::string> failed;
        std::vector<std::string> messages;
        {
            const MessageCollector collector;
            PropagateMasterData(&failed);
            messages = collector.messages;
        }
        if (failed.empty()) {
            for (const std::string& message : messages) zv::ShowMessage(message);
        } else {
            std::string line = "Die geänderten Stammdaten konnten nicht in diese Befragungen übernommen werden:";
            for (const std::string& name : failed) line += "\n    " + name;
            for (const std::string& message : messages) line += "\n" + message;
            incomplete.push_back(line);
        }
    }
    FixedMasterDataChangedFlag = false;
    if (!incomplete.empty()) {
        std::string text = "Die Befragung wurde als \"" + slot.FileName + "\" gespeichert, aber nicht vollständig:";
        for (const std::string& line : incomplete) text += "\n\n" + line;
        text += "\n\nBitte prüfen Sie diese Dateien im Ordner \"" + CaseFolderName() + "\".";
        zv::ShowMessage(text);
    }

    // 21. Caption; the dialog closes.
    if (CaseWindowServices().SetCaseWindowCaption) CaseWindowServices().SetCaseWindowCaption(CurrentInterviewIndex);
    NewClientFlag = false;
    MasterDataCloseRequested = true;
    Opening().reset();
    Windows().Close(TWindowId::MasterData);

    // 22. Further case data first.
    if (Ticked("FS_Oeffnen")) {
        for (int t = 1; t <= 30; ++t) TopicSelected[t] = 0;
        TopicSelected[29] = 1;
        ShowInterviewInFormHead(Interviews[CurrentInterviewIndex]);
        InspectionModeFlag = true;
        StartInterviewAtFirstTopic();
    }

    // 23. A new interview opens the case window.
    if (NewInterviewFlag) {
        NewInterviewFlag = false;
        OpenCaseWindow();
    }
    return incomplete.empty() ? TMasterDataSaveResult::Saved : TMasterDataSaveResult::SavedIncomplete;
}

void stammdata::AbbrechenClick()
{
    // A new client that was not saved leaves no case open.
    if (NewClientFlag) Windows().SetCaption(TWindowId::MainWindow, NoCaseOpenCaption());
    NewClientFlag = false;
    NewInterviewFlag = false;
    MasterDataCloseRequested = true;
    Opening().reset();
    Windows().Close(TWindowId::MasterData);
}

void OpenMasterDataForNewClient()
{
    MasterDataCloseRequested = false;
    ShowMasterDataOfRecord(Interviews[0]);
    Windows().Show(TWindowId::MasterData);
}

void NoteMasterDataOpening()
{
    // Shown again over typed input: the opening it was typed for holds.
    if (MasterDataHoldsTypedInput()) return;
    TMasterDataOpening opening;
    opening.NewClient = NewClientFlag;
    opening.NewInterview = NewInterviewFlag;
    if (!NewClientFlag) {
        opening.Slot = NewInterviewFlag ? PreviousInterviewIndex : CurrentInterviewIndex;
        if (TInterviewSlots::InRange(opening.Slot)) opening.SlotFile = std::as_const(Interviews)[opening.Slot].FileName;
        else opening.Slot = MissingValue;
    }
    opening.SourceFile = MasterDataSourceFile;
    opening.Folder = CurrentFolder;
    opening.Shown = StammDataModel();
    Opening() = std::move(opening);
}

bool MasterDataHoldsTypedInput()
{
    if (Aside()) return Aside()->Opening && InputDiffers(Aside()->Opening->Shown, Aside()->Model);
    return Opening() && Windows().IsShown(TWindowId::MasterData) && InputDiffers(Opening()->Shown, StammDataModel());
}

bool MasterDataInputOfCaseInHand()
{
    const std::optional<TMasterDataOpening>& opening = Aside() ? Aside()->Opening : Opening();
    return MasterDataHoldsTypedInput() && opening && !opening->NewClient;
}

std::string MasterDataCaption()
{
    const std::optional<TMasterDataOpening>& opening = Aside() ? Aside()->Opening : Opening();
    if (!opening || !opening->NewClient) return MasterDataDesignCaption;
    const bool archive = SameFolder(opening->Folder, StartFolder / "Archiv");
    return std::string("ZELVARION ") + (archive ? "Archiv: " : "Aktuell: ") + "Erstbefragung anlegen";
}

void ShowMasterDataOfRecordWithoutShowing(Befragung& record)
{
    // A dialog on screen keeps what the therapist sees and types in it.
    std::optional<TFormModel> onScreen;
    if (Windows().IsShown(TWindowId::MasterData)) onScreen = StammDataModel();
    const std::string source = MasterDataSourceFile;
    FillDialogFromRecord(record);
    MasterDataSourceFile = source;
    if (onScreen) StammDataModel() = *onScreen;
}

void PutMasterDataAside() { Aside() = TMasterDataAside{StammDataModel(), Opening()}; }

bool TakeBackMasterDataPutAside()
{
    if (!Aside()) return false;
    StammDataModel() = Aside()->Model;
    Opening() = Aside()->Opening;
    Aside().reset();
    return true;
}
