/*
 * Searches the case folder for interview files by name, number and ticked filters, shows the hits
 * page by page and opens, continues, deletes or moves the chosen case. The form is a TFormModel of
 * named controls that the handlers read and write. A search turns the controls into a request,
 * tests each file, copies the hits into the Hit lists and lets ShowHitPage put one page into the
 * row controls. The Current and Working globals serve as scratch space for the file being tested,
 * so a search first empties the open case. Client mode empties the rows but keeps the Hit lists,
 * from which the page is rebuilt. Handlers that need a chosen row have to leave client mode before
 * they read it.
 */
#include "shell/record_search.h"

#include <charconv>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string_view>
#include <system_error>
#include <vector>

#include "casedata/casefile/case_file_pass.h"
#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/casefile/casefile_partial_readers.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/derive/test_completion.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/clearing.h"
#include "casedata/model/evaluation_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "casedata/derive/test_completion.h"
#include "casedata/model/run_state.h"
#include "forms/window_registry.h"
#include "help/help_table.h"
#include "platform/file_moves.h"
#include "platform/ui_services.h"
#include "shell/access_control.h"
#include "shell/form_links.h"
#include "shell/master_data.h"
#include "shell/shell_state.h"

namespace fs = std::filesystem;

namespace {

// These index the topic dimension of the Working tables as well as the item reads, so an item has
// to be read and looked up under the same number.
constexpr int TopicKA = 8, TopicKH = 11, TopicKE = 12, TopicFS = 29;

// Where a letter filter looks in a case file name.
enum class TNamePart { None, Sex, TherapyForm, Setting };

// One row describes one check box. A letter other than 0 makes the box count twice, in the file
// mask and in the check of the letter's position; the boxes with 0 are tested after the header was
// read. An empty caption is filled in by ApplySearchFilterCaptions from the option names.
struct TFilterBox {
    const char* Name;
    const char* Caption;
    char Letter;          // kind L: the letter of the search mask; 0 otherwise
    TNamePart Part;
};

// The 38 filter boxes; the letter filters in the order of the search mask.
constexpr TFilterBox kFilters[] = {
    {"Auswahl_mann", "männlich", 'm', TNamePart::Sex},
    {"Auswahl_weib", "weiblich", 'w', TNamePart::Sex},
    {"Auswahl_div", "divers", 'd', TNamePart::Sex},
    {"Auswahl_Ende", "Beendigung", 'z', TNamePart::TherapyForm},
    {"Auswahl_Katam", "Katamnese", 'n', TNamePart::TherapyForm},
    {"Auswahl_KG", "KG", 'k', TNamePart::TherapyForm},
    {"Auswahl_Einzel", "", 'e', TNamePart::TherapyForm},
    {"Auswahl_Grund", "", 'g', TNamePart::TherapyForm},
    {"Auswahl_Aufbau", "", 'a', TNamePart::TherapyForm},
    {"Auswahl_Fam", "", 'f', TNamePart::TherapyForm},
    {"Auswahl_kunst", "", 't', TNamePart::TherapyForm},
    {"Auswahl_ambulant", "ambulant", 'b', TNamePart::Setting},
    {"Auswahl_intra", "stationär", 'h', TNamePart::Setting},
    {"Auswahl_aktiv", "Jahresstatistik", 0, TNamePart::None},
    {"Auswahl_erst", "Beginn", 0, TNamePart::None},
    {"Auswahl_letzte", "letzte Befr", 0, TNamePart::None},
    {"Auswahl_nach", "Nr.", 0, TNamePart::None},
    {"Auswahl_Gewalt", "", 0, TNamePart::None},
    {"Auswahl_Sexual", "", 0, TNamePart::None},
    {"Auswahl_Allgemein", "", 0, TNamePart::None},
    {"Auswahl_non", "ohne Tatvorwurf", 0, TNamePart::None},
    {"Auswahl_mitFK", "mit Fallbesprechung", 0, TNamePart::None},
    {"Auswahl_ohneFK", "ohne Fallbesprechung", 0, TNamePart::None},
    {"Auswahl_SV", "SV", 0, TNamePart::None},
    {"Auswahl_Rueckfall", "Rückfall", 0, TNamePart::None},
    {"Auswahl_AB", "AB fehlt", 0, TNamePart::None},
    {"Auswahl_TV", "TV fehlt", 0, TNamePart::None},
    {"Auswahl_Unterlagen", "Unterlagen", 0, TNamePart::None},
    {"Auswahl_gruen", "grün", 0, TNamePart::None},
    {"Auswahl_gelb", "gelb", 0, TNamePart::None},
    {"Auswahl_orange", "orange", 0, TNamePart::None},
    {"Auswahl_rot", "rot", 0, TNamePart::None},
    {"Auswahl_freiwillig", "freiwillig", 0, TNamePart::None},
    {"Auswahl_ohne_Auflage", "ohne Auflage", 0, TNamePart::None},
    {"Auswahl_BWH", "BWH", 0, TNamePart::None},
    {"Auswahl_FA", "FA", 0, TNamePart::None},
    {"Auswahl_Gefahr", "gefährlich", 0, TNamePart::None},
    {"Auswahl_Hochgefahr", "hochgefährlich", 0, TNamePart::None},
};

// PrepareSearchRequest stores each tick under the box's index in kFilters, so the request must
// have room for the whole table.
static_assert(std::size(kFilters) <= TSearchRequest::MaxBoxes);

// The place of a filter box among kFilters, found when compiling: a name
// that is not a filter box's does not compile.
consteval std::size_t Box(std::string_view name)
{
    for (std::size_t k = 0; k < std::size(kFilters); ++k)
        if (name == kFilters[k].Name) return k;
    // Reaching a throw during constant evaluation is a compile error, which turns a misspelled box
    // name into a failed build instead of a wrong index.
    throw "not a filter box";
}

const char* const kOffenderBoxes[] = {"Auswahl_SV",     "Auswahl_Gewalt", "Auswahl_Sexual",    "Auswahl_Allgemein",
                                      "Auswahl_non",    "Auswahl_Gefahr", "Auswahl_Hochgefahr"};

const char* const kActionButtons[] = {"Loeschen", "Archivieren", "Oeffnen", "Neu_Anlegen"};

// Row controls are numbered from 1: "Datei_" and 3 give "Datei_3". BuildModel and every later
// access must use the same stem.
std::string RowControl(const char* stem, std::int32_t k) { return stem + std::to_string(k); }

std::unique_ptr<TFormModel> BuildModel()
{
    auto model = std::make_unique<TFormModel>();
    TFormModel& m = *model;
    using K = TControlKind;
    m.Add("Label1", K::Label, "Name oder ZELVARION-Nr. des Klienten:");
    m.Add("Such_Name_Eingabe", K::Edit);
    m.Add("Label2", K::Label, "(Es genügen der Anfang oder Teile des Namens.)");
    m.Add("Suchen", K::Button, "Suche!");
    m.Add("CB_Filter", K::CheckBox, "Filter");
    m.Add("P_Filter", K::Panel);
    // The check boxes are created from the table, so a new filter row gets its control here; its
    // condition still has to be added in HeaderItemAndRiskFiltersPass if it has no letter.
    for (const TFilterBox& box : kFilters) m.Add(box.Name, K::CheckBox, box.Caption);
    m.Add("Auswahl_nach_num", K::Edit);
    m["Auswahl_nach_num"].Color = FormColorWhite;
    m.Add("Label4", K::Label, "fehlen");
    m.Add("Panel_Dateianzeige", K::Panel);
    m.Add("Label_Num", K::Label, "Nr.");
    m.Add("Label_Befragung1", K::Label, "G");
    m.Add("Label_Befragung", K::Label, "Code");
    m.Add("Label_Name", K::Label, "Name");
    m.Add("Label_geb", K::Label, "geb. am");
    m.Add("Label_Befragung2", K::Label, "A");
    m.Add("Label_Datum", K::Label, "Datum");
    m.Add("Label_Datum1", K::Label, "ZV, Ana,Tests / TZ, FS,   VF,   FC,   FB");
    for (std::int32_t k = 1; k <= HitsPerPage; ++k) {
        // All row buttons share the group "Dateien", because a page has one chosen interview at
        // most.
        m.Add(RowControl("Datei_", k), K::RadioButton, "", "Dateien");
        m.Add(RowControl("Panel_Liste_", k), K::Panel);
        for (const char* stem : {"Num_Liste_", "mw_liste_", "Kennzeichen_Liste_", "Name_Liste_", "Geb_Liste_"})
            m.Add(RowControl(stem, k), K::Label);
        m.Add(RowControl("Circle_", k), K::Panel);
        m[RowControl("Circle_", k)].Color = FormColorMenu;
        m.Add(RowControl("Datum_Liste_", k), K::Label);
        m.Add(RowControl("voll_Liste_", k), K::Label);
    }
    m.Add("Label_Zurueck", K::Label, "<<< Zurück");
    m.Add("Label_Seite", K::Label);
    m.Add("Label_Vor", K::Label, "Vor >>>");
    m["Label_Zurueck"].Visible = false;
    m["Label_Vor"].Visible = false;
    m.Add("Abbruch", K::Button, "Abbrechen");
    m.Add("B_Hilfe", K::Button, "Hilfe");
    m.Add("Loeschen", K::Button, "Löschen");
    m.Add("Archivieren", K::Button, "Fall archivieren");
    m.Add("Oeffnen", K::Button, "Öffnen");
    m.Add("Neu_Anlegen", K::Button, "Neue Befragung");
    // Enabled only while a hit list is shown.
    for (const char* name : kActionButtons) m[name].Enabled = false;
    m.Add("Panel_loeschen", K::Panel);
    m.Add("Label3", K::Label, "Befragung löschen?");
    m.Add("Button_loeschen_ja", K::Button, "Ja");
    m.Add("Button_loeschen_nein", K::Button, "Nein");
    m["Panel_loeschen"].Visible = false;
    m["Panel_Dateianzeige"].Visible = false;
    m["P_Filter"].Visible = false;
    return model;
}

// Declared ahead because ModelSlot registers it, while its definition needs the model and the page
// functions that follow.
void ApplyRecordSearchClientMode(bool clientMode);

// The model; the hit list follows client mode from the first use on.
std::unique_ptr<TFormModel>& ModelSlot()
{
    // The initialiser runs once, so the lock target is registered once. ResetRecordSearchModel
    // replaces the model inside the slot and does not register it again.
    static std::unique_ptr<TFormModel> model = [] {
        AddClientModeLockTarget(&ApplyRecordSearchClientMode);
        return BuildModel();
    }();
    return model;
}

TFormModel& M() { return Datensatz_suchenModel(); }
bool Ticked(const char* name) { return M()[name].Checked; }

// The whole text as a decimal integer (an optional sign, digits only).
bool ParseWholeInteger(const std::string& text, std::int64_t& value)
{
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // std::from_chars accepts a minus but no plus, so the plus is skipped by hand. "+12" gives 12,
    // while "", "+" and "12a" are refused, the last because the parse ends before the text does. A
    // number too large for 64 bits is refused through the error code. After a refusal value may
    // have changed, as "12a" leaves 12 in it.
    if (first != last && *first == '+') ++first;
    if (first == last) return false;
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last;
}

void SetActionButtons(bool enabled)
{
    for (const char* name : kActionButtons) M()[name].Enabled = enabled;
}

void UntickHitButtons()
{
    for (std::int32_t k = 1; k <= HitsPerPage; ++k) M()[RowControl("Datei_", k)].Checked = false;
}

void HideDeleteQuestion()
{
    // The panel and the form height belong together: LoeschenClick raises the height to 600 to
    // make room for the question, and this takes both back.
    M()["Panel_loeschen"].Visible = false;
    RecordSearchFormHeight = 580;
}

// The ticked letter filters, each on its own place in the name scheme
// (number of 3 or 4 digits, sex, interview code, therapy form, setting,
// place, ".ani"); a name off the scheme passes none of them.
bool LetterFiltersPass(const std::string& lowerName, const std::vector<std::size_t>& letterBoxes)
{
    // With no letter filter ticked the name scheme is not tested at all, so files with unusual
    // names stay in the search.
    if (letterBoxes.empty()) return true;
    ParseClientNumberAndGender(lowerName);
    const std::size_t sex = CurrentClientNumberLength;
    // The number's length is also the index of the sex letter. Five letters and the four
    // characters of ".ani" follow it, hence the 9: "0123m0zh1.ani" has 4 + 9 = 13 characters, and
    // its extension starts at index 4 + 5 = 9.
    if ((sex != 3 && sex != 4) || lowerName.size() != sex + 9 || lowerName.compare(sex + 5, 4, ".ani") != 0)
        return false;
    for (const std::size_t k : letterBoxes) {
        const TFilterBox& box = kFilters[k];
        // In "0123m0zh1.ani" the sex is at index 4, the therapy form "z" at 4 + 2 = 6 and the
        // setting "h" at 4 + 3 = 7. The boxes are joined by "and", so two boxes for the same
        // place, such as männlich and weiblich, let no file pass.
        const std::size_t at = box.Part == TNamePart::Sex ? sex : box.Part == TNamePart::TherapyForm ? sex + 2 : sex + 3;
        if (lowerName[at] != box.Letter) return false;
    }
    return true;
}

bool ValidCaseKey(const std::string& number, const std::string& sex)
{
    // The number must be three or four plain digits and the sex a lower-case letter. File masks
    // are built from a key that passed this test, so callers check it before they scan or move a
    // case.
    if ((number.size() != 3 && number.size() != 4) || (sex != "m" && sex != "w" && sex != "d")) return false;
    for (char c : number)
        if (c < '0' || c > '9') return false;
    return true;
}

// The key goes through LiteralMask and the rest is appended as it is, so wildcards belong in the
// second argument: key "0123m" with "0*.ani" asks for the first interview of that case.
std::string KeyMask(const std::string& key, const std::string& rest) { return LiteralMask(key) + rest; }

bool IsOption(const std::string& answer, std::initializer_list<const char*> values)
{
    // The whole answer has to equal one of the values: "5" matches {"5", "6"}, but "56" and an
    // empty answer do not. Answers that hold several options are tested with AnswerHasOption
    // instead.
    for (const char* v : values)
        if (answer == v) return true;
    return false;
}

// The test for a missing value comes first, so the marker for "missing" is not compared as if it
// were a real amount. ClassAbove works the same way.
bool PositiveKnown(double v) { return !IsMissing(v) && v > 0; }
bool ClassAbove(std::int32_t c, std::int32_t limit) { return !IsMissing(c) && c > limit; }

// The ticked filters of kinds H, I and R on the file whose header the
// current-case globals hold.  Every ticked filter is tested, the risk
// filters last and only while the others pass.
bool HeaderItemAndRiskFiltersPass(const std::string& file, std::int32_t highestInterview, const TSearchRequest& request,
                                  const std::string& caseKey)
{
    const std::string& wantedCode = request.WantedCode;
    const auto ticked = [&request](std::size_t box) { return request.TickedBoxes[box]; };
    bool pass = true;
    // A failed condition can lower the result but no later one can raise it, so the order of the
    // filters does not change the outcome. The SV and FA tests and the risk load use the order to
    // save reads.
    const auto require = [&](bool ok) {
        if (!ok) pass = false;
    };
    const bool first = CurrentInterviewNumberText == "0";
    if (ticked(Box("Auswahl_weib"))) require(CurrentClientSex == "w");
    if (ticked(Box("Auswahl_Ende"))) require(CurrentTherapyForm == "z");
    if (ticked(Box("Auswahl_kunst"))) require(CurrentTherapyForm == "t");
    if (ticked(Box("Auswahl_ambulant"))) require(CurrentSetting == "b");
    if (ticked(Box("Auswahl_intra"))) require(CurrentSetting == "h");
    if (ticked(Box("Auswahl_aktiv"))) require(first && CurrentInYearStatistics);
    if (ticked(Box("Auswahl_erst"))) require(first);
    // The caller passes the highest interview number of the case, or 0 if the file's key is not
    // valid.
    if (ticked(Box("Auswahl_letzte"))) require(CurrentInterviewNumber == highestInterview);
    // If the number field held no usable number the code is empty, and this filter then refuses
    // every file instead of being ignored.
    if (ticked(Box("Auswahl_nach"))) require(!wantedCode.empty() && CurrentInterviewNumberText == wantedCode);
    if (ticked(Box("Auswahl_Gewalt"))) require(CurrentDelict == "g");
    if (ticked(Box("Auswahl_Sexual"))) require(CurrentDelict == "s");
    if (ticked(Box("Auswahl_Allgemein"))) require(CurrentDelict == "o");
    if (ticked(Box("Auswahl_non"))) require(CurrentDelict == "n");
    // A missing count passes neither this filter nor the next one: unknown is kept apart from "no
    // conference".
    if (ticked(Box("Auswahl_mitFK"))) require(CurrentCaseConferences != 0 && !IsMissing(CurrentCaseConferences));
    if (ticked(Box("Auswahl_ohneFK"))) require(!IsMissing(CurrentCaseConferences) && CurrentCaseConferences <= 0);

    const auto answer = [](int t, int i) -> const std::string& { return WorkingAnswers[t][i]; };
    const auto fact = [](int t, int i) -> const std::string& { return WorkingFactValues[t][i]; };
    if (ticked(Box("Auswahl_SV"))) {
        // ReadItemFromFile puts the item into the Working tables, where answer and fact look it
        // up, so every lookup needs the matching read before it. Three items can each prove this
        // filter; the second and third are read if the ones before did not.
        ReadItemFromFile(file, TopicFS, 3);
        bool sv = answer(TopicFS, 3) == "3";
        if (!sv) {
            ReadItemFromFile(file, TopicKH, 4);
            sv = answer(TopicKH, 4) == "5" || fact(TopicKH, 4) == "5";
        }
        if (!sv) {
            ReadItemFromFile(file, TopicKA, 4);
            sv = IsOption(answer(TopicKA, 4), {"5", "6"}) || IsOption(fact(TopicKA, 4), {"5", "6"});
        }
        require(sv);
    }
    if (ticked(Box("Auswahl_Rueckfall"))) {
        bool relapse = false;
        // A first interview does not pass this filter, and its item is not even read. For a later
        // one a positive value in either table is enough.
        if (!first) {
            ReadItemFromFile(file, TopicKA, 1);
            relapse = PositiveKnown(WorkingItemValuesSB[TopicKA][1][0]) || PositiveKnown(WorkingItemValuesFB[TopicKA][1][0]);
        }
        require(relapse);
    }
    if (ticked(Box("Auswahl_AB")) || ticked(Box("Auswahl_TV")) || ticked(Box("Auswahl_Unterlagen"))) {
        // One read serves three filters. They look for what is absent: "AB fehlt" passes when
        // option 1 is not among the answers, and "Unterlagen" passes if none of the options 3 to 6
        // is.
        ReadItemFromFile(file, TopicFS, 6);
        const std::string& documents = answer(TopicFS, 6);
        if (ticked(Box("Auswahl_AB"))) require(!AnswerHasOption(documents, "1"));
        if (ticked(Box("Auswahl_TV"))) require(!AnswerHasOption(documents, "2"));
        if (ticked(Box("Auswahl_Unterlagen")))
            require(!AnswerHasOption(documents, "3") && !AnswerHasOption(documents, "4") &&
                    !AnswerHasOption(documents, "5") && !AnswerHasOption(documents, "6"));
    }
    if (ticked(Box("Auswahl_gruen")) || ticked(Box("Auswahl_gelb")) || ticked(Box("Auswahl_orange")) ||
        ticked(Box("Auswahl_rot"))) {
        // The item holds one colour, so ticking two of these boxes gives no hits. An answer other
        // than "0" to "3", such as an empty one, passes none of the four.
        ReadItemFromFile(file, TopicFS, 10);
        const std::string& colour = answer(TopicFS, 10);
        if (ticked(Box("Auswahl_gruen"))) require(colour == "0");
        if (ticked(Box("Auswahl_gelb"))) require(colour == "1");
        if (ticked(Box("Auswahl_orange"))) require(colour == "2");
        if (ticked(Box("Auswahl_rot"))) require(colour == "3");
    }
    if (ticked(Box("Auswahl_freiwillig"))) {
        ReadItemFromFile(file, TopicFS, 1);
        require(answer(TopicFS, 1) == "0");
    }
    if (ticked(Box("Auswahl_ohne_Auflage")) || ticked(Box("Auswahl_BWH")) || ticked(Box("Auswahl_FA"))) {
        ReadItemFromFile(file, TopicKE, 4);
        // Both values are copied, not referenced, because the test for "FA" may read another item
        // before it is finished. Either the answer or the checked fact is enough for each of the
        // three filters.
        const std::string duty = answer(TopicKE, 4);
        const std::string checkedDuty = fact(TopicKE, 4);
        if (ticked(Box("Auswahl_ohne_Auflage"))) require(checkedDuty == "0" || duty == "0");
        if (ticked(Box("Auswahl_BWH"))) require(checkedDuty == "1" || duty == "1");
        if (ticked(Box("Auswahl_FA"))) {
            bool supervised = IsOption(checkedDuty, {"2", "3"}) || IsOption(duty, {"2", "3"});
            if (!supervised) {
                ReadItemFromFile(file, TopicFS, 1);
                supervised = answer(TopicFS, 1) == "4";
            }
            require(supervised);
        }
    }
    // The risk load of a case reads two of its interviews whole: it is
    // computed only for a first interview that every other ticked filter
    // let pass.
    if (pass && (ticked(Box("Auswahl_Gefahr")) || ticked(Box("Auswahl_Hochgefahr")))) {
        // Both classes start as missing. If the service is not installed or leaves them alone,
        // ClassAbove is false for both and the file does not pass.
        std::int32_t classSB = MissingValue, classFB = MissingValue;
        if (first && RecordSearchServices().ComputeCaseRiskLoad)
            RecordSearchServices().ComputeCaseRiskLoad(caseKey, classSB, classFB);
        // One class above the limit is enough. Class 3 in either value passes "gefährlich" but not
        // "hochgefährlich", which needs at least 4.
        if (ticked(Box("Auswahl_Gefahr"))) require(first && (ClassAbove(classSB, 2) || ClassAbove(classFB, 2)));
        if (ticked(Box("Auswahl_Hochgefahr"))) require(first && (ClassAbove(classSB, 3) || ClassAbove(classFB, 3)));
    }
    return pass;
}

// While client mode is on the hit list shows nobody: its panel is hidden
// and its rows are emptied, and the progress bar no longer shows how far
// the therapist's last opening came.  Leaving client mode with the code
// shows the page again.
bool hitListHeldBack = false;
std::int32_t heldBackChoice = 0;   // the row that was ticked, 0 for none

void HoldBackHitList()
{
    TFormModel& m = M();
    // The chosen row is noted on the first call while the list is held back. A second call would
    // find all rows unticked already and would overwrite the choice with 0.
    if (!hitListHeldBack) {
        heldBackChoice = 0;
        for (std::int32_t k = 1; k <= HitsPerPage; ++k)
            if (m[RowControl("Datei_", k)].Checked) heldBackChoice = k;
    }
    // Once set, the flag survives further calls, although the panel is hidden by then. It is also
    // set when hits exist without a visible panel, so that leaving client mode knows there is a
    // page to rebuild.
    hitListHeldBack = hitListHeldBack || m["Panel_Dateianzeige"].Visible || SearchHitCount > 0;
    m["Panel_Dateianzeige"].Visible = false;
    for (std::int32_t k = 1; k <= HitsPerPage; ++k) {
        // Just the row controls are emptied. The Hit lists, the hit count and the page number
        // stay, and from them ApplyRecordSearchClientMode brings the page back without a new
        // search.
        for (const char* stem : {"Num_Liste_", "mw_liste_", "Kennzeichen_Liste_", "Name_Liste_", "Geb_Liste_",
                                 "Datum_Liste_", "voll_Liste_"})
            m[RowControl(stem, k)].Text.clear();
        m[RowControl("Circle_", k)].Color = FormColorMenu;
    }
    m["Label_Seite"].Text.clear();
    RecordSearchProgress = 0;
    m["Label_Zurueck"].Visible = false;
    m["Label_Vor"].Visible = false;
    UntickHitButtons();
    SetActionButtons(false);
    HideDeleteQuestion();
}

void ApplyRecordSearchClientMode(bool clientMode)
{
    if (clientMode) {
        HoldBackHitList();
    } else if (hitListHeldBack) {
        // The flag is lowered before the page is shown, because ShowHitPage may call
        // HoldBackHitList, which must then start afresh.
        hitListHeldBack = false;
        if (SearchHitCount > 0) {
            ShowHitPage(CurrentHitPage, SearchHitCount);
            // The choice is restored after the page, since ShowHitPage unticks every row.
            if (heldBackChoice > 0) M()[RowControl("Datei_", heldBackChoice)].Checked = true;
        }
        heldBackChoice = 0;
    }
    Windows().Sync(TWindowId::RecordSearch);
}

void ClearHitList()
{
    // The nine lists are read with the same hit number, so they have to be emptied together;
    // otherwise a row could mix texts of two searches. The slots remain and just their texts go.
    for (THitTexts* list : {&HitFileNames, &HitClientNumbers, &HitClientSexes, &HitCodes, &HitSurnames,
                            &HitBirthDates, &HitInterviewDates, &HitCompletenessTexts, &HitRiskColours})
        for (std::string& text : *list) text.clear();
}

std::string ZeroPad(std::int32_t width, double value)
{
    std::string text;
    return NumberToStrZeroPad(width, text, value);
}

// The checks before a case is opened or a new interview started; true when
// the case may be loaded.  Leaves the chosen file's number and code.
bool CaseMayBeLoaded(const std::string& file, bool opening, std::int32_t& number, std::string& code,
                     std::string& firstInterviewFile)
{
    // Opening reads the file's header, while a new interview takes what it needs from the file
    // name. Both fill the Current globals from which the key is built below.
    if (opening) LoadCaseHeader(file);
    else ParseCaseFileName(file);
    // Number and code are handed back as copies, because LoadChosenCase sets the globals to
    // interview 0 while it loads the first interview and needs the chosen values afterwards.
    number = CurrentInterviewNumber;
    code = CurrentInterviewNumberText;
    const std::string key = CurrentClientNumber + CurrentClientSex;
    // A case that is already loaded keeps its interviews in memory; a different key makes
    // LoadChosenCase drop them and start with the first interview.
    ReloadClientFlag = key != ClientFilePrefix;

    // This refusal returns at once, since the later checks build masks from the key and the number
    // will index Interviews. The refusals after it are collected, so that the user sees every
    // problem of the case in one attempt.
    if (!ValidCaseKey(CurrentClientNumber, CurrentClientSex) || number < 0 || number > HighestValidInterviewNumber) {
        zv::ShowMessage("Der Dateiname " + file +
                        " entspricht nicht dem Namensschema der Befragungen (ZELVARION-Nr., Geschlecht und "
                        "Befragungsnummer 0 bis 25), die Befragung kann daher nicht geöffnet werden - bitte "
                        "korrigieren Sie den Dateinamen!");
        return false;
    }
    bool refused = false;
    if (HasDuplicateInterviewNumbers(key)) {
        zv::ShowMessage("Bei diesem Fall wurden Befragungsnummern mehrfach vergeben, er kann daher nicht geöffnet "
                        "werden - bitte prüfen Sie, welche der Befragungen gültig ist und löschen Sie die veralteten "
                        "Datensätze! Oder ordnen Sie die Befragungen in der richtigen Reihenfolge mit je einer "
                        "Befragungsnummer!");
        refused = true;
    }
    // The folder looked at is the one not in use: the current cases while the archive is shown,
    // and the archive otherwise. One file of the same key there is enough to refuse the case.
    const fs::path otherFolder = StartFolder / (ArchiveModeFlag ? "Aktuell" : "Archiv");
    if (!FindMatchingFiles(otherFolder, KeyMask(key, "*.ani")).empty()) {
        zv::ShowMessage(ArchiveModeFlag
                            ? "Dieser Fall ist im Verzeichnis der aktuellen Fälle bereits vorhanden und kann nicht "
                              "geöffnet werden - bitte prüfen Sie, welche der Befragungen gültig ist und löschen Sie "
                              "die veralteten Datensätze, um Doppelungen zu vermeiden!"
                            : "Dieser Fall ist im Archiv bereits vorhanden und kann nicht geöffnet werden - bitte "
                              "prüfen Sie, welche der Befragungen gültig ist und löschen Sie die veralteten "
                              "Datensätze, um Doppelungen zu vermeiden!");
        refused = true;
    }
    // Every opening depends on the file of interview 0, because a reload reads it before the
    // chosen one. Its name is passed on so that it need not be searched for again.
    const fs::path first = FindFirstCaseFile(KeyMask(key, "0*.ani"));
    if (first.empty()) {
        zv::ShowMessage("Erstbefragung fehlt im Verzeichnis - bitte korrigieren!");
        refused = true;
    } else {
        firstInterviewFile = LowerAscii(first.filename().string());
    }
    return !refused;
}

// Loads the chosen client and interview after the checks; false when a file
// could not be read (the reader has said so; no client is then open).
bool LoadChosenCase(const std::string& file, bool opening, std::int32_t number, const std::string& code,
                    const std::string& firstInterviewFile)
{
    if (ReloadClientFlag) {
        ClearAllCaseData();
        // The globals have to name interview 0 while its file is read; the chosen number and code
        // are put back further down.
        CurrentInterviewNumberText = "0";
        CurrentInterviewNumber = 0;
        OpenInterviewNumberText = "0";
        CurrentInterviewIndex = 0;
        if (!ReadInterviewFile(firstInterviewFile, Interviews[0])) {
            ClearAllCaseData();
            return false;
        }
    }
    if (!opening) BuildClientFilePrefix();
    CurrentInterviewNumberText = code;
    OpenInterviewNumberText = code;
    CurrentInterviewNumber = number;
    CurrentInterviewIndex = number;
    // An interview marked as loaded is not read again, which also covers choosing the first
    // interview after a reload has read it. The index is in range because CaseMayBeLoaded checked
    // the number.
    if (!Interviews[number].Loaded && !ReadInterviewFile(file, Interviews[number])) {
        // A failed read drops the whole case, including a first interview that was read without
        // trouble, so that no case stays half loaded.
        ClearAllCaseData();
        return false;
    }
    if (opening) BuildClientFilePrefix();
    else PreviousInterviewIndex = CurrentInterviewIndex;
    // More than one final interview is reported but does not stop the case from loading.
    if (TerminationInterviewCount > 1)
        zv::ShowMessage("Für diesen Klienten wurden mehr als eine Beendigung angelegt - bitte korrigieren!");
    return true;
}

// The bar shows how far a case is loaded: once the case window has come
// and gone (or the case was refused), the search shows again without it.
void ShowLoadingDone()
{
    // With no bar on show there is nothing to take away, and the window is not refreshed
    // needlessly.
    if (RecordSearchProgress == 0) return;
    RecordSearchProgress = 0;
    Windows().Sync(TWindowId::RecordSearch);
}

TRecordOpenResult OpenOrStartNew(bool opening)
{
    // This comes first because client mode unticks the rows: the choice can be read once the page
    // is back. LeaveClientMode may leave the mode on, so the flag is tested afterwards.
    LeaveClientMode();
    if (ClientModeFlag) return TRecordOpenResult::NotStarted;
    HideDeleteQuestion();
    const std::string file = SelectedHitFile();
    if (file.empty()) {
        zv::ShowMessage("Wählen Sie eine Befragung aus!");
        return TRecordOpenResult::NotStarted;
    }
    // The case in hand is asked about before anything is read, since the checks below already
    // overwrite its header.
    if (!MayChangeCaseInHand(TWindowId::RecordSearch)) return TRecordOpenResult::NotStarted;
    if (opening) {
        RecordSearchProgress = 90;
        Windows().Sync(TWindowId::RecordSearch);
        // Loading runs without returning to the event loop, so pending events are processed here
        // to give the bar a chance to appear.
        zv::Ui().ProcessPendingEvents();
    }
    std::int32_t number = -1;
    std::string code, firstInterviewFile;
    // The second call runs if the checks passed, and it relies on them for a valid number and the
    // name of the first interview's file.
    const bool loaded = CaseMayBeLoaded(file, opening, number, code, firstInterviewFile) &&
                        LoadChosenCase(file, opening, number, code, firstInterviewFile);
    // The checks read the chosen file's header into the open case: a refused
    // case leaves no case in hand rather than one under another's header.
    if (!loaded) ClearAllCaseData();
    NoteCaseInHand();
    if (!loaded) {
        UntickHitButtons();
        return TRecordOpenResult::Refused;
    }
    return TRecordOpenResult::Opened;
}

std::string FolderName(bool archive) { return archive ? "Archiv" : "Aktuell"; }

} // namespace

TFormModel& Datensatz_suchenModel() { return *ModelSlot(); }

void ResetRecordSearchModel()
{
    hitListHeldBack = false;
    heldBackChoice = 0;
    // The old model is destroyed here, so a reference taken from Datensatz_suchenModel earlier
    // must not be used after a reset. Installed services and the client mode registration remain.
    ModelSlot() = BuildModel();
    RecordSearchCaption = "ZELVARION Befragung suchen und öffnen";
    RecordSearchFormHeight = 580;
    RecordSearchCloseRequested = false;
    ClearHitList();
    SearchHitCount = 0;
    CurrentHitPage = 1;
    HitPageCount = 0;
}

TRecordSearchHooks& RecordSearchServices()
{
    // The services start out empty and are filled in from elsewhere, so each one has to be tested
    // before it is called, as the risk filter and OeffnenClick do.
    static TRecordSearchHooks hooks;
    return hooks;
}

void OpenRecordSearch()
{
    PrepareRecordSearch();
    Windows().ShowModal(TWindowId::RecordSearch);
}

void PrepareRecordSearch()
{
    // The search text and the ticked filters stay as they were; the hit panel is hidden and the
    // buttons are locked until the next search shows a page.
    RecordSearchCaption = "ZELVARION Befragung suchen und öffnen: " + CurrentFolder.string();
    M()["Archivieren"].Text = ArchiveModeFlag ? "Fall reaktivieren" : "Fall archivieren";
    RecordSearchProgress = 0;
    M()["Panel_loeschen"].Visible = false;
    M()["Panel_Dateianzeige"].Visible = false;
    SetActionButtons(false);   // the hit list is hidden, so nothing can be chosen
    RecordSearchCloseRequested = false;
    ApplySearchFilterCaptions();
}

void ApplySearchFilterCaptions()
{
    TFormModel& m = M();
    m["P_Filter"].Visible = m["CB_Filter"].Checked;
    // The order must follow TherapyFormNames, which counts from 1, while this array counts from 0:
    // the name with index 1 goes to "Auswahl_Einzel".
    const char* const forms[5] = {"Auswahl_Einzel", "Auswahl_Grund", "Auswahl_Aufbau", "Auswahl_Fam", "Auswahl_kunst"};
    for (int k = 1; k <= 5; ++k) m[forms[k - 1]].Text = TherapyFormNames[k];
    for (const char* box : kOffenderBoxes) m[box].Visible = CriminalityOptionFlag;
    if (CriminalityOptionFlag) {
        m["Auswahl_Gewalt"].Text = DelictGroupNames[1];
        m["Auswahl_Sexual"].Text = DelictGroupNames[2];
        m["Auswahl_Allgemein"].Text = DelictGroupNames[3];
        m["Auswahl_BWH"].Text = "BWH";
        m["Auswahl_FA"].Text = "FA";
    } else {
        // Without the criminality option the two boxes keep their conditions and change just their
        // wording.
        m["Auswahl_BWH"].Text = "in Erprobung";
        m["Auswahl_FA"].Text = "unter Aufsicht";
    }
}

std::string BuildSearchMask()
{
    // Männlich and Beendigung give "*m**z*.ani", and no ticked letter gives "*.ani". The letters
    // must stand in kFilters in the order they have in a file name (sex, form, setting), or the
    // mask would miss valid files. It is a coarse choice, as a letter may match in the wrong
    // place; LetterFiltersPass checks the positions.
    std::string mask;
    for (const TFilterBox& box : kFilters)
        if (box.Letter != 0 && Ticked(box.Name)) mask += std::string("*") + box.Letter + "*";
    if (mask.empty()) mask = "*";
    return mask + ".ani";
}

TSearchRequest PrepareSearchRequest(const std::string& searchText)
{
    TSearchRequest request;
    request.Text = LowerAscii(searchText);
    std::int64_t number = 0;
    // A whole number below 10000 is looked for as a client number, so "0123" searches numbers,
    // while "12345" and "tom" are looked for in the names.
    request.NumberSearch = ParseWholeInteger(request.Text, number) && number < 10000;
    for (std::size_t k = 0; k < std::size(kFilters); ++k) {
        request.TickedBoxes[k] = Ticked(kFilters[k].Name);
        // The letter boxes are listed apart so that LetterFiltersPass walks through the ticked
        // ones instead of testing the whole table for every file.
        if (kFilters[k].Letter != 0 && request.TickedBoxes[k]) request.LetterBoxes.push_back(k);
    }
    if (request.TickedBoxes[Box("Auswahl_nach")]) {
        TControlState& field = M()["Auswahl_nach_num"];
        // The colour is set back first, so the red mark of an earlier wrong entry disappears once
        // the number is usable.
        field.Color = FormColorWhite;
        std::int64_t wanted = -1;
        if (ParseWholeInteger(field.Text, wanted) && wanted >= 0 && wanted <= 30)
            request.WantedCode = InterviewCodeFromNumber(static_cast<std::int32_t>(wanted));
        // The search still goes on after this message; with an empty code the filter "Nr." then
        // refuses every file.
        if (request.WantedCode.empty()) {
            field.Color = FormColorRed;
            zv::ShowMessage("Zahl zwischen 1 und " + std::to_string(HighestValidInterviewNumber) + " eingeben!");
        }
    }
    return request;
}

bool SearchFileIsHit(const fs::path& path, const TSearchRequest& request)
{
    // The path's last part, as filename() gives it, without taking the path apart.
    const std::string diskName = path.native().substr(path.native().rfind('/') + 1);
    // The lower-case name is used for comparing, while the name as it stands on disk is used for
    // reading the file.
    const std::string lowerName = LowerAscii(diskName);
    // This test needs nothing but the name, so it stands before the reads and spares them for
    // files that fail.
    if (!LetterFiltersPass(lowerName, request.LetterBoxes)) return false;
    // Emptied so that a surname left by the file before cannot be taken for this one's.
    CurrentSurname.clear();
    CurrentFileName = lowerName;

    const std::string& text = request.Text;
    if (request.NumberSearch) {
        // The text must equal the first three or the first four characters. "012" finds both
        // "012m..." and "0123m...", "0123" finds the longer number alone, and "12" finds nothing
        // because leading zeros count.
        if (lowerName.compare(0, 3, text) != 0 && lowerName.compare(0, 4, text) != 0) return false;
        ReadCaseHeader(diskName);
        if (NotACaseFileFlag) return false;
    } else if (!text.empty()) {
        ReadCaseHeader(diskName);
        // The typed text may stand anywhere in the surname field, and upper and lower case are
        // levelled on both sides: "tom" finds "Müller, Tomas".
        if (NotACaseFileFlag || LowerAscii(CurrentSurname).find(text) == std::string::npos) return false;
    }

    ReadCaseHeader(diskName);
    const std::string key = CurrentClientNumber + CurrentClientSex;
    // The count of a case is scanned if its key is valid. For other files it stays 0, and "letzte
    // Befr" compares against that.
    std::int32_t highest = 0;
    if (ValidCaseKey(CurrentClientNumber, CurrentClientSex)) {
        ScanClientInterviews(key);
        highest = InterviewCount;
    }
    return HeaderItemAndRiskFiltersPass(diskName, highest, request, key);
}

void SearchInterviews(const std::string& searchText)
{
    TFormModel& m = M();
    ClearAllCaseData();
    SearchHitCount = 0;
    m["Panel_Dateianzeige"].Visible = false;
    HideDeleteQuestion();
    SetActionButtons(false);
    ClearHitList();

    // The request is built once before the loop, so a wrong interview number is reported once and
    // the controls are not read again for every file.
    const TSearchRequest request = PrepareSearchRequest(searchText);
    // The search changes no file: one pass over the folder serves every
    // listing made on the way (client scans, first interviews) and reads
    // each file once for its header, its items and the risk load of its case.
    CaseFilePass pass(CurrentFolder);
    bool anyHit = false;
    bool tooMany = false;
    for (const fs::path& path : pass.Files(BuildSearchMask())) {
        pass.BeginFile();
        if (!SearchFileIsHit(path, request)) continue;
        anyHit = true;
        // The count goes up before the test, so exactly MaxSearchHits hits are still accepted and
        // the next one ends the search. Setting it to 0 keeps the rows filled so far from being
        // shown, and anyHit stays true so that the message about no hits does not follow.
        if (++SearchHitCount > MaxSearchHits) {
            zv::ShowMessage("Zuviele Datensätze! Bitte spezifizieren Sie die Suchvorgabe!");
            SearchHitCount = 0;
            tooMany = true;
            break;
        }
        if (request.NumberSearch) ReadCaseHeader(path.filename().string());
        FillHitRow(SearchHitCount);
    }

    if (!tooMany && SearchHitCount >= 1) {
        // The division rounds up: were a page to hold 10 rows, 21 hits would give (21 + 9) / 10 =
        // 3 pages. It has to be set before ShowHitPage, which decides from it whether "Vor" is
        // shown.
        HitPageCount = (SearchHitCount + HitsPerPage - 1) / HitsPerPage;
        ShowHitPage(1, SearchHitCount);
    }
    if (!anyHit) {
        zv::ShowMessage("Kein passender Datensatz im Verzeichnis! Ändern Sie die Suchmaske!");
        SetActionButtons(false);
    }
    // The delete question uses the same global for the file to be deleted, so the last file tested
    // must not remain in it.
    CurrentFileName.clear();
}

void FillHitRow(std::int32_t n)
{
    // Hits count from 1. A number outside the lists is ignored, so nothing is written past their
    // end.
    if (n < 1 || n > MaxSearchHits) return;
    // The name is copied because the reads below work on the same globals and must keep referring
    // to this file.
    const std::string file = CurrentFileName;
    HitFileNames[n] = file;
    HitClientNumbers[n] = CurrentClientNumber;
    if (CurrentClientNumberLength == 3 || CurrentClientNumberLength == 4) {
        const std::size_t sex = CurrentClientNumberLength;
        // For "0123m0zh1.ani" the sex is "m" and the code column shows the four letters after it,
        // "0zh1". The length tests come first because substr throws when its start lies behind the
        // end.
        HitClientSexes[n] = file.size() > sex ? file.substr(sex, 1) : std::string();
        HitCodes[n] = file.size() > sex + 1 ? file.substr(sex + 1, 4) : std::string();
    }
    HitSurnames[n] = CurrentSurname;
    HitBirthDates[n] = CurrentBirthDate;
    HitInterviewDates[n] = CurrentInterviewDate;

    ReadCompletenessFromFile(file);
    ReadTestAnswersFromFile(file);
    // The means are computed from the test answers just read, and the text below uses them, so
    // this has to stand between the two.
    WorkingTestCompletionMeans();
    // The prefix is the number with the sex letter: 3 + 1 or 4 + 1 characters.
    const std::size_t prefixLength = CurrentClientNumberLength == 3 ? 4 : 5;
    // Plan and appointments are counted in the case's first interview. For "0123m2zh1.ani" the
    // mask is therefore built from "0123m" and "0*.ani", while a first interview is read itself.
    ReadPlanAndAppointmentCounts(CurrentInterviewNumberText == "0"
                                     ? LiteralMask(file)
                                     : LiteralMask(file.substr(0, prefixLength)) + "0*.ani");
    // The order must follow the heading Label_Datum1: three values before the slash and five after
    // it. The widths are fixed at two places for counts and three for completeness, so that the
    // rows line up below each other.
    HitCompletenessTexts[n] = ZeroPad(2, ScannedProtocolCount) + ", " + ZeroPad(3, WorkingClientCompleteness) + ", " +
                              ZeroPad(3, WorkingSelfRatingCompleteness) + " / " + ZeroPad(2, ScannedPlanRowCount) +
                              ", " + ZeroPad(3, WorkingTopicCompleteness[29]) + ", " +
                              ZeroPad(3, WorkingTopicCompleteness[21]) + ", " +
                              ZeroPad(3, WorkingTopicCompleteness[28]) + ", " +
                              ZeroPad(3, WorkingOtherRatingCompleteness);
    ReadItemFromFile(file, TopicFS, 10);
    HitRiskColours[n] = WorkingAnswers[TopicFS][10];
}

void ShowHitPage(std::int32_t page, std::int32_t hitCount)
{
    TFormModel& m = M();
    SetActionButtons(true);
    // A short last page hides its unused rows, so they are made visible again before the next page
    // is filled. Row 1 is left out because a page with hits uses it.
    for (std::int32_t k = 2; k <= HitsPerPage; ++k) {
        m[RowControl("Panel_Liste_", k)].Visible = true;
        m[RowControl("Datei_", k)].Visible = true;
    }
    UntickHitButtons();
    CurrentHitPage = page;
    if (hitCount < 1) return;

    std::int32_t i = 0;
    for (std::int32_t k = 1; k <= HitsPerPage; ++k) {
        // Rows count from 1 on each page and hits run on across pages: with 10 rows to a page, row
        // 3 of page 2 would be hit 10 * 1 + 3 = 13.
        i = HitsPerPage * (page - 1) + k;
        if (i > MaxSearchHits) break;
        m["Panel_Dateianzeige"].Visible = true;
        m[RowControl("Num_Liste_", k)].Text = HitClientNumbers[i];
        m[RowControl("mw_liste_", k)].Text = HitClientSexes[i];
        m[RowControl("Kennzeichen_Liste_", k)].Text = HitCodes[i];
        m[RowControl("Name_Liste_", k)].Text = HitSurnames[i];
        m[RowControl("Geb_Liste_", k)].Text = HitBirthDates[i];
        m[RowControl("Datum_Liste_", k)].Text = HitInterviewDates[i];
        m[RowControl("voll_Liste_", k)].Text = HitCompletenessTexts[i];
        // The neutral colour remains for every value other than "0" to "3", for instance when no
        // estimate was entered.
        std::int32_t colour = FormColorMenu;
        const std::string& risk = HitRiskColours[i];
        if (risk == "0") colour = RiskColourGreen;
        else if (risk == "1") colour = RiskColourYellow;
        else if (risk == "2") colour = RiskColourOrange;
        else if (risk == "3") colour = RiskColourRed;
        m[RowControl("Circle_", k)].Color = colour;
        if (i >= hitCount) {
            // With 23 hits and 10 rows to a page, page 3 reaches hit 23 in row 3: rows becomes 23
            // - 20 = 3, and rows 4 to 10 are hidden. Their texts may still be those of the page
            // before, so hiding them is what keeps these off the screen.
            const std::int32_t rows = hitCount - HitsPerPage * (page - 1);
            for (std::int32_t r = 2; r <= HitsPerPage; ++r) {
                m[RowControl("Panel_Liste_", r)].Visible = r <= rows;
                m[RowControl("Datei_", r)].Visible = r <= rows;
            }
            break;
        }
    }
    // Here i is the last hit on the page, so the third page of that example reads "Seite 3
    // (23/23)".
    m["Label_Seite"].Text =
        "Seite " + std::to_string(page) + " (" + std::to_string(i) + "/" + std::to_string(hitCount) + ")";
    const bool paging = hitCount > HitsPerPage;
    m["Label_Zurueck"].Visible = paging && page > 1;
    m["Label_Vor"].Visible = paging && page < HitPageCount;
    // In client mode the page is first built as usual and then emptied, so the page number and the
    // held-back flag are right when the mode ends.
    if (ClientModeFlag) HoldBackHitList();
}

namespace {

// The hit of the ticked row on the page on show; 0 when none is ticked.
std::int32_t SelectedHit()
{
    for (std::int32_t k = 1; k <= HitsPerPage; ++k) {
        if (!M()[RowControl("Datei_", k)].Checked) continue;
        // The row is turned back into a hit number with the formula ShowHitPage uses, so
        // CurrentHitPage must be the page on show. The result 0 can stand for "none" because hits
        // start at 1.
        const std::int32_t i = HitsPerPage * (CurrentHitPage - 1) + k;
        return THitTexts::InRange(i) ? i : 0;
    }
    return 0;
}

// The question before hit i goes.  The therapy plan and the appointment
// protocols of a case stand in the file of its first interview and go with
// it: the question names those the file holds.
std::string DeleteQuestion(std::int32_t i)
{
    const std::string plain = "Befragung löschen?";
    // Searching backwards from position 0 tests just the first character: a code that starts with
    // "0" belongs to a first interview. Other interviews get the plain question without a read.
    if (!THitTexts::InRange(i) || HitCodes[i].rfind('0', 0) != 0) return plain;
    ReadPlanAndAppointmentCounts(LiteralMask(HitFileNames[i]));
    std::string with;
    if (ScannedPlanRowCount > 0) with = "dem Therapieplan";
    if (ScannedProtocolCount > 0) {
        if (!with.empty()) with += " und ";
        with += std::to_string(ScannedProtocolCount);
        with += ScannedProtocolCount == 1 ? " Terminprotokoll" : " Terminprotokollen";
    }
    // With a plan and two protocols the question reads "Erstbefragung mit dem Therapieplan und 2
    // Terminprotokollen löschen?"; with neither it stays plain.
    return with.empty() ? plain : "Erstbefragung mit " + with + " löschen?";
}

} // namespace

std::string SelectedHitFile()
{
    const std::int32_t i = SelectedHit();
    return i == 0 ? std::string() : HitFileNames[i];
}

bool HasDuplicateInterviewNumbers(const std::string& caseKey)
{
    // The scan sets InterviewCount, which is the highest number and not an amount, so the loop
    // includes it. Two files for one number, such as "0123m2zh1.ani" and "0123m2eb1.ani", make the
    // case ambiguous.
    ScanClientInterviews(caseKey);
    for (std::int32_t n = 0; n <= InterviewCount; ++n)
        if (FindCaseFiles(KeyMask(caseKey + InterviewCodeFromNumber(n), "*.ani")).size() >= 2) return true;
    return false;
}

// --- handlers -------------------------------------------------------------------

void SuchenClick()
{
    LeaveClientMode();
    if (ClientModeFlag) return;
    // The object lives until the handler ends and so covers the whole search, which empties the
    // case globals. If it is not granted, the case in hand stays untouched.
    const TCaseInHandClosedForRun closed;
    if (!closed.Granted()) return;
    SearchInterviews(M()["Such_Name_Eingabe"].Text);
}

void CB_FilterChange()
{
    TFormModel& m = M();
    if (m["CB_Filter"].Checked) {
        m["P_Filter"].Visible = true;
        return;
    }
    m["P_Filter"].Visible = false;
    // The search reads the ticks and not the state of "Filter", so ticks left in the hidden panel
    // would go on narrowing the results unseen.
    for (const TFilterBox& box : kFilters) m[box.Name].Checked = false;
    m["Auswahl_nach_num"].Text.clear();
}

void Label_VorClick()
{
    // The bounds are tested here as well as through the visibility of the labels, so a call
    // outside them does nothing.
    if (CurrentHitPage < HitPageCount) ShowHitPage(CurrentHitPage + 1, SearchHitCount);
}

void Label_ZurueckClick()
{
    if (CurrentHitPage > 1) ShowHitPage(CurrentHitPage - 1, SearchHitCount);
}

void Panel_ListeClick(std::int32_t row)
{
    // A click anywhere on the row chooses it; row numbers outside the page are ignored.
    if (row >= 1 && row <= HitsPerPage) M().SetChecked(RowControl("Datei_", row), true);
}

TRecordOpenResult OeffnenClick()
{
    const TRecordOpenResult result = OpenOrStartNew(true);
    if (result != TRecordOpenResult::Opened) {
        // The bar was set to 90 before the checks, so it has to be taken back on this path too.
        ShowLoadingDone();
        return result;
    }
    // The interview has to be in the current case before the two checks below, which take their
    // data from there and not from the file.
    LoadRecordIntoCurrentCase(Interviews[CurrentInterviewIndex]);
    if (ShowContradictionsFlag) {
        const TRecordSearchHooks& hooks = RecordSearchServices();
        // Both checks are optional, and a missing one counts as "nothing found". Their texts are
        // joined into one message, so the user has one box to close.
        const std::string a = hooks.CheckCaseConsistency ? hooks.CheckCaseConsistency() : std::string();
        const std::string b = hooks.CheckFollowUpTotals ? hooks.CheckFollowUpTotals(CurrentInterviewIndex) : std::string();
        const std::string note = a.empty() ? b : a + " " + b;
        if (!note.empty()) zv::ShowMessage(note);
    }
    // The flags describe how the case was opened and are set before the case window appears, so
    // that it finds them right from the start.
    ReloadClientFlag = false;
    NewClientFlag = false;
    NewInterviewFlag = false;
    OpenCaseWindow();
    ShowLoadingDone();
    return result;
}

TRecordOpenResult Neu_AnlegenClick()
{
    const TRecordOpenResult result = OpenOrStartNew(false);
    if (result != TRecordOpenResult::Opened) return result;
    // The flags tell the master data window that a further interview of a known client is being
    // entered. They are set before it is shown, and its fields start from the chosen interview's
    // data.
    NewInterviewFlag = true;
    FixedMasterDataChangedFlag = false;
    NewClientFlag = false;
    ReloadClientFlag = false;
    ShowMasterDataOfRecord(Interviews[CurrentInterviewIndex]);
    MasterDataCloseRequested = false;
    Windows().Show(TWindowId::MasterData);
    return result;
}

void LoeschenClick()
{
    LeaveClientMode();
    if (ClientModeFlag) return;
    // The chosen file is remembered in this global until the question is answered. "Ja" deletes
    // that file even if another row was ticked in the meantime.
    CurrentFileName = SelectedHitFile();
    RecordSearchFormHeight = 600;
    if (!CurrentFileName.empty()) {
        M()["Label3"].Text = DeleteQuestion(SelectedHit());
        M()["Panel_loeschen"].Visible = true;
    } else {
        zv::ShowMessage("Wählen Sie eine Befragung aus!");
    }
}

void Button_loeschen_jaClick()
{
    // Copied first, because closing the case in hand may empty the global that carries the choice.
    const std::string file = CurrentFileName;
    const TCaseInHandClosedForRun closed;
    if (!closed.Granted()) return;
    HideDeleteQuestion();
    CurrentFileName.clear();
    if (!file.empty()) {
        // Only a bare file name of the list, resolved in the current folder.
        const fs::path target = ResolveCaseFilePath(file);
        std::error_code ec;
        // fs::remove returns false without an error code if the file is no longer there, so both
        // cases are reported; the reason in brackets appears when the system gave one.
        if (target.empty()) ReportInvalidCaseFileName(file);
        else if (!fs::remove(target, ec) || ec)
            zv::ShowMessage("Die Befragung " + file + " konnte nicht gelöscht werden!" +
                            (ec ? " (" + ec.message() + ")" : std::string()));
    }
    // The list is built anew even after a failure, so it shows what the folder really holds.
    SearchInterviews(M()["Such_Name_Eingabe"].Text);
}

void Button_loeschen_neinClick() { HideDeleteQuestion(); }

void ArchivierenClick()
{
    LeaveClientMode();
    if (ClientModeFlag) return;
    HideDeleteQuestion();
    const std::string file = SelectedHitFile();
    if (file.empty()) return;
    const TCaseInHandClosedForRun closed;
    if (!closed.Granted()) return;
    LoadCaseHeader(file);
    const std::string key = CurrentClientNumber + CurrentClientSex;
    // The button works in the direction away from the folder on show: from the current cases into
    // the archive, or back while the archive is open.
    const bool archive = !ArchiveModeFlag;
    if (!ValidCaseKey(CurrentClientNumber, CurrentClientSex)) {
        zv::ShowMessage("Der Dateiname " + file +
                        " entspricht nicht dem Namensschema der Befragungen, der Fall kann daher nicht " +
                        (archive ? "archiviert" : "reaktiviert") + " werden - bitte korrigieren Sie den Dateinamen!");
        return;
    }
    const fs::path target = StartFolder / FolderName(archive);
    std::error_code ec;
    fs::create_directories(target, ec);
    // create_directories also returns false when the folder already exists, so what counts is
    // whether a directory is there afterwards.
    if (!fs::is_directory(target, ec)) {
        zv::ShowMessage("Das Verzeichnis " + target.string() + " konnte nicht angelegt werden, der Fall wurde nicht " +
                        (archive ? "archiviert" : "reaktiviert") + "!");
        SearchInterviews(M()["Such_Name_Eingabe"].Text);
        return;
    }
    // Every file is checked before anything moves: a file whose interview is
    // in the target folder already stays where it is; the others move
    // together, each by a rename that never replaces a file, and when one
    // move fails the ones moved before it go back.
    std::vector<fs::path> moving;
    for (const fs::path& source : FindCaseFiles(KeyMask(key, "*.ani"))) {
        const std::string name = source.filename().string();
        // The one character after the key is the interview's number code: for "0123m2zh1.ani" the
        // key is "0123m" and the code "2".
        const std::string code = name.size() > key.size() ? name.substr(key.size(), 1) : std::string();
        const std::string entry = key + code;
        // The same interview counts as present even if its form, setting or place letters differ,
        // because the mask ends after the code: "0123m2*.ani" finds "0123m2eb1.ani" as well. The
        // second test covers a file of exactly this name.
        const bool present = !FindMatchingFiles(target, KeyMask(entry, "*.ani")).empty() ||
                             fs::exists(target / name, ec);
        if (present) {
            zv::ShowMessage(
                "Befragung " + entry +
                (archive ? " ist im Archiv bereits vorhanden und kann nicht archiviert werden - bitte prüfen Sie, "
                           "welche der Befragungen gültig ist und löschen Sie den veralteten Datensatz, um "
                           "Doppelungen zu vermeiden! Führen Sie die Archivierung danach noch einmal durch!"
                         : " ist im Verzeichnis der aktuellen Fälle bereits vorhanden und kann nicht reaktiviert "
                           "werden - bitte prüfen Sie, welche der Befragungen gültig ist und löschen Sie den "
                           "veralteten Datensatz, um Doppelungen zu vermeiden! Führen Sie die Reaktivierung danach "
                           "noch einmal durch!"));
            continue;
        }
        moving.push_back(source);
    }
    const zv::FileMoveResult moved = zv::MoveFilesIntoFolder(moving, target);
    if (!moved.Moved) {
        // An existing file gets its own wording, since the user can act on it; other errors show
        // the system's text.
        const std::string reason = moved.Error == std::errc::file_exists
                                       ? "dort ist eine Datei dieses Namens bereits vorhanden"
                                       : moved.Error.message();
        std::string text = "Die Befragung " + moved.FailedFile.filename().string() + " konnte nicht " +
                           (archive ? "ins Archiv" : "in das Verzeichnis der aktuellen Fälle") +
                           " verschoben werden (" + reason + ")! Der Fall wurde nicht " +
                           (archive ? "archiviert" : "reaktiviert") + ".";
        // Files that could not be returned leave the case split between the two folders, so they
        // are named for the user to sort out.
        if (!moved.NotMovedBack.empty()) {
            text += " Nicht zurückverschoben werden konnten:";
            for (const fs::path& notMoved : moved.NotMovedBack) text += " " + notMoved.filename().string();
            text += " - bitte prüfen Sie den Fall in beiden Verzeichnissen!";
        }
        zv::ShowMessage(text);
    }
    SearchInterviews(M()["Such_Name_Eingabe"].Text);
}

void AbbruchClick()
{
    HideDeleteQuestion();
    Windows().SetCaption(TWindowId::MainWindow, NoCaseOpenCaption());
    // The window is not closed here; the flag asks for it, and PrepareRecordSearch lowers it again
    // before the next showing.
    RecordSearchCloseRequested = true;
}

std::string RecordSearchContextHelp(const std::string& control)
{
    // A row has either a help entry above 0 or a text of its own. The lookup takes the text
    // whenever the entry is 0, so a row with neither would build a string from a null pointer.
    static const struct {
        const char* Control;
        std::int32_t Entry;   // entry of help topic 2, or 0
        const char* Text;
    } kTexts[] = {
        {"Label1", 1, nullptr},
        {"Label2", 0,
         "Es genügt, wenn Sie in die Suchmaske Teile des Namens, z.B. die ersten drei Buchstaben eingeben. Wahlweise "
         "können Sie auch die ZELVARION-Nummer des gesuchten Klienten für die Suche verwenden. Angezeigt werden alle "
         "im Ordner vorhandenen Befragungen, die dem Suchbegriff entsprechen. Wird beispielsweise \"tom\" als "
         "Suchwort eingegeben, so findet ZELVARION z.B. „Müller, Tomas“, „Schneider, Tom“ oder „Toman, Andrew“."},
        {"Label_Num", 0, "ZELVARION-Nr."},
        {"Label_Befragung1", 0, "Geschlecht"},
        {"Label_Befragung", 0, "Datensatzkennzeichen"},
        {"Label_Befragung2", 0,
         "Farbampel zur Einschätzung der Rückfallgefährdung des Klienten durch den Therapeuten/Gutachter"},
        {"Label_Datum1", 2, nullptr},
        {"CB_Filter", 3, nullptr},
        {"Label3", 4, nullptr},
        {"Loeschen", 4, nullptr},
        {"Archivieren", 5, nullptr},
        {"Oeffnen", 6, nullptr},
        {"Neu_Anlegen", 7, nullptr},
        {"Auswahl_aktiv", 0, "Einbeziehung als \"aktiv\" in die aktuelle Jahresstatistik"},
        {"Auswahl_erst", 0, "Erstbefragung"},
        {"Auswahl_letzte", 0, "Zeigt die aktuell letzte Befragung der gesuchten Klienten an"},
        {"Auswahl_nach", 0,
         "Geben Sie hier die Nummer der gesuchten Befragung ein (0 = Erstbefragung, 1 = erste Zwischenbilanz, 2 = "
         "zweite Zwischenbilanz usw.)"},
        {"Auswahl_KG", 0, "Kontrollgruppenteilnehmer"},
        {"Auswahl_Einzel", 0, "Klienten, die an Einzelgesprächen teilnehmen"},
        {"Auswahl_Grund", 0, "Klienten, die an Gruppen in der Grundstufe teilnehmen"},
        {"Auswahl_Aufbau", 0, "Klienten, die an Gruppen in der Aufbaustufe teilnehmen"},
        {"Auswahl_Fam", 0, "Klienten, die an Angehörigen-, Paar- oder Familiengesprächen teilnehmen"},
        {"Auswahl_kunst", 0, "Klienten, die an Kunsttherapie teilnehmen"},
        {"Auswahl_freiwillig", 0, "Klienten, die freiwillig an der Therapie teilnehmen"},
        {"Auswahl_ohne_Auflage", 0, "Klienten, die unter keinen Auflagen stehen"},
        {"Auswahl_BWH", 0, "Klienten, die unter Bewährung stehen"},
        {"Auswahl_FA", 0, "Klienten, die unter Führungsaufsicht stehen"},
        {"Auswahl_Gefahr", 0, "Klienten mit einem Risikobelastungsindex (RBI) > 2"},
        {"Auswahl_Hochgefahr", 0, "Klienten mit einem Risikobelastungsindex (RBI) > 3"},
        {"Auswahl_Rueckfall", 0, "Klienten, bei denen Hinweise auf Rückfälle bekannt sind"},
        {"Auswahl_gruen", 0, "nach Einschätzung des Therapeuten/Beurteilers nicht rückfallgefährdet"},
        {"Auswahl_gelb", 0, "nach Einschätzung des Therapeuten/Beurteilers latent rückfallgefährdet"},
        {"Auswahl_orange", 0, "nach Einschätzung des Therapeuten/Beurteilers Dritten gegenüber rückfallgefährdet"},
        {"Auswahl_rot", 0,
         "nach Einschätzung des Therapeuten/Beurteilers akut rückfallgefährdet, auch unmittelbar gegenüber dem "
         "Therapeuten/Beurteiler"},
        {"Auswahl_mitFK", 0, "Klienten, die an einer Fallbesprechung (Runder Tisch) teilgenommen haben"},
        {"Auswahl_ohneFK", 0, "Klienten, die nicht an einer Fallbesprechung (Runder Tisch) teilgenommen haben"},
        {"Auswahl_AB", 0,
         "Klienten, bei denen der Aufnahmebogen fehlt oder nicht in den \"Angaben zum Fall\" eingetragen wurde"},
        {"Auswahl_TV", 0,
         "Klienten, bei denen die Therapie-/Teilnahmevereinbarung fehlt oder nicht in den \"Angaben zum Fall\" "
         "eingetragen wurde"},
        {"Auswahl_Unterlagen", 0,
         "Klienten, bei denen Unterlagen wie Urteil, Gutachten, Beschlüsse, Epikrisen u.ä. fehlen oder nicht in den "
         "\"Angaben zum Fall\" eingetragen wurden"},
        {"Auswahl_Gewalt", 0, "Klienten, denen eine Gewaltstraftat vorgeworfen wurde"},
        {"Auswahl_Sexual", 0, "Klienten, denen eine Sexualstraftat vorgeworfen wurde"},
        {"Auswahl_Allgemein", 0, "Klienten, denen sonstige Delikte vorgeworfen wurde"},
        {"Auswahl_non", 0, "nichtdelinquente Klienten"},
        {"Auswahl_SV", 0,
         "Klienten, die für die Sicherungsverwahrung vorgesehen sind (aSV) oder die sich Sicherungsverwahrung "
         "befinden oder befunden haben"},
    };
    for (const auto& entry : kTexts)
        if (control == entry.Control) return entry.Entry > 0 ? HelpTable[2][entry.Entry] : std::string(entry.Text);
    // A control without a row in the table gets an empty text.
    return {};
}
