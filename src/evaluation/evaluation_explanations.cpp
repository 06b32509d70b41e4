/*
 * Turns a selected cell of the evaluation window's three grids into a caption on an explanation
 * label and, for two of them, into a longer text for the caller to show. Each selection function
 * first hides the labels, then matches the text written in the grid against the catalogue's codes,
 * so the grid must be filled before a selection is interpreted. The tests grid can also change
 * state: picking a row of the chooser list stores the test and refills the grid before the row is
 * explained. The long texts are built item by item from the record, with the client's own answers
 * beside the therapist's check. A separate constant table supplies the context help, looked up by
 * control name.
 */
#include "evaluation/evaluation_explanations.h"

#include <algorithm>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "evaluation/tests_table.h"
#include "help/help_table.h"

namespace {

constexpr const char* kCrLf = "\r\n";

// HideExplanationLabels walks this list, so a label that Explain may show has to be listed here,
// or it would stay visible after the next selection.
constexpr const char* kExplanationLabels[3] = {"L_Testhilfe", "L_Anamhilfe", "L_Prognosehilfe"};

// Writes the caption and shows the label. A second call within the same selection replaces the
// first caption, so the later match wins.
void Explain(TEvaluationWindow& w, const char* label, const std::string& caption)
{
    TControlState& c = w.Controls[label];
    c.Text = caption;
    c.Visible = true;
}

// A cell the filler wrote: inside the grid and not empty.
const std::string* WrittenCell(const TGridModel& g, int col, int row)
{
    // The range test comes first because the cell is read only with valid indices. Row 0 passes,
    // which lets callers read header cells too.
    if (col < 0 || row < 0 || col >= g.ColCount() || row >= g.RowCount()) return nullptr;
    const std::string& text = g.Cell(col, row);
    return text.empty() ? nullptr : &text;
}

// ---------------------------------------------------------------------------
// Tests grid
// ---------------------------------------------------------------------------

// The caption of a row of the RDQ and DEA overviews: a test's code or one
// of its situations; the last match stands.
bool OverviewCaption(const std::string& code, std::string& caption)
{
    bool found = false;
    for (int k = 1; k <= 20; ++k) {
        if (code == TestDisplayCodes[k]) {
            caption = TestTitles[k];
            found = true;
        }
        // The clamp keeps s within 1..20 whatever the catalogue holds; a count of 0 or less skips
        // the loop.
        const int situations = std::clamp<int>(TestSituationCounts[k], 0, 20);
        for (int s = 1; s <= situations; ++s) {
            // Situation rows carry a "> " prefix in front of the letter, which tells them apart
            // from a plain test code. The search does not stop at a hit, so a letter used by
            // several tests takes the label of the last one.
            if (code == "> " + TestSituationLetters[k][s]) {
                caption = TestSituationLabels[k][s];
                found = true;
            }
        }
    }
    return found;
}

// Builds the caption of the "AN" row from the recorded answer level. A level of 1 or less adds the
// lowscorer mark, 2 or more the highscorer mark; a level between them, such as 1.5, leaves the
// bare word.
std::string AnswerLevelCaption(const Befragung& record, int t)
{
    std::string caption = "Antwortniveau";
    // The level is read one place past the last situation: for a test with four situations the
    // index is 5.
    const double level = TestCell(record.TestScores[0], t, TestSituationCounts[t] + 1, 1);
    // Missing is tested before the comparisons, so that a missing value cannot be taken for a low
    // or high level.
    if (IsMissing(level)) return caption;
    if (level <= 1) caption += ": lowscorer!";
    else if (level >= 2) caption += ": highscorer!";
    return caption;
}

// The caption of a row of a single test t: a scale, and outside the
// comorbidity view a summary row.
bool SingleTestCaption(const Befragung& record, TTestsMode mode, int t, const std::string& code, std::string& caption)
{
    // Scales, summary rows and domain codes are tried in that order without stopping, so a later
    // group overrides an earlier one if the same code occurs in both.
    bool found = false;
    const int scales = std::clamp<int>(TestScaleCounts[t], 0, 20);
    for (int d = 1; d <= scales; ++d) {
        if (code == TestScaleCodes[t][d]) {
            caption = TestScaleNames[t][d];
            found = true;
        }
    }
    // In this mode only scale codes are explained; a summary or domain code gives no caption
    // unless it is also a scale code.
    if (mode == TTestsMode::KOM) return found;

    // A null caption marks a row whose text depends on the record; the loop below then calls
    // AnswerLevelCaption instead. Only "AN" uses this.
    static const struct {
        const char* code;
        const char* caption;
    } kSummaryRows[] = {
        {"RDQ", "Ressourcen-Defizite-Quotient"},
        {"REA", "Ressourcenanteil (%)"},
        {"DEA", "Defizitanteil (%)"},
        {"AN", nullptr},
        {"AD", "Antwortdifferenziertheit"},
        {"PK", "Persönlichkeitsanteil (%)"},
        {"SIT", "Situationsanteil (%)"},
    };
    for (const auto& row : kSummaryRows) {
        if (code != row.code) continue;
        caption = row.caption != nullptr ? std::string(row.caption) : AnswerLevelCaption(record, t);
        found = true;
    }
    // The two indices differ by one: the codes are read at 1..9, while PersonalityClassText
    // receives 0..8. A match on code 3, for example, asks for class 2.
    for (int j = 0; j <= 8; ++j) {
        if (code == Icd11DomainCodes[j + 1]) {
            caption = PersonalityClassText(record, t, j);
            found = true;
        }
    }
    return found;
}

// ---------------------------------------------------------------------------
// Anamnesis item text
// ---------------------------------------------------------------------------

bool IsSingleChoice(std::int32_t type) { return type == ItemTypeSingleChoice || type == ItemTypeChoiceNumber; }

// Skips empty parts without clearing first, so no separator is left over: "a", "" and "b" give "a,
// b". The caller starts with first set to true and passes the same flag on each call.
void AppendJoined(std::string& out, const std::string& part, bool& first)
{
    if (part.empty()) return;
    if (!first) out += ", ";
    out += part;
    first = false;
}

// The filled extra fields 1..8, separated by ", ".
std::string FilledFields(const Bounded<std::string, 1, 8>& fields)
{
    std::string out;
    bool first = true;
    for (int j = 1; j <= 8; ++j) AppendJoined(out, fields[j], first);
    return out;
}

// The texts of every option a multiple-choice answer holds.
std::string ChosenOptionsText(int t, int i, const std::string& answer)
{
    std::string out;
    bool first = true;
    // Walking the digits rather than the answer lists the texts in option order, whatever the
    // order inside the answer. An option with an empty text drops out in AppendJoined.
    for (int k = 0; k <= 9; ++k)
        if (AnswerHasOption(answer, static_cast<char>('0' + k))) AppendJoined(out, OptionTexts[t][i][k], first);
    return out;
}

// An answer (or a fact value) as the item text shows it, by response type;
// an open item shows its filled fields after a blank unless its first
// component has a value.
std::string AnswerText(int t, int i, std::int32_t type, const std::string& answer,
                       const Bounded<std::string, 1, 8>& fields, double firstComponent)
{
    // Single-choice types resolve one digit to its option text, a number is shown as typed, and a
    // type not handled here gives the empty text.
    if (IsSingleChoice(type)) return ChosenOptionText(t, i, answer);
    if (type == ItemTypeMultipleChoice) return ChosenOptionsText(t, i, answer);
    if (type == ItemTypeNumber) return answer;
    if (type == ItemTypeOpen && IsMissing(firstComponent)) return " " + FilledFields(fields);
    return {};
}

// Values other than 1 and -1 give an empty string, so callers can append the result without a test
// of their own.
const char* ClassSuffix(std::int32_t cls)
{
    if (cls == 1) return " = Ressource";
    if (cls == -1) return " = Defizit";
    return "";
}

// The word for -1 ends in a blank because AppendItem may put the therapist's value directly behind
// it.
const char* FactRatingWord(std::int32_t rating)
{
    switch (rating) {
    case 0: return "fehlt";
    case 2: return "keine Belege";
    case -1: return "plausibel erscheint ";
    case 1: return "OK";
    default: return "";
    }
}

// Appends one item in nine passes: j = 0 is the answer itself, 1..8 are its extra fields. Each
// pass writes the client's part, the fact check, the therapist's differing value and the hint, in
// that order. With "Ja" rated -1 and a plausible "Nein" rated 1, pass 0 gives "- Label: Ja =
// Defizit - Fehlercheck: plausibel erscheint Nein = Ressource".
void AppendItem(std::string& text, const Befragung& r, int t, int i)
{
    const std::int32_t type = ItemTypes[t][i];
    const bool open = type == ItemTypeOpen;
    const std::string& answer = r.Answers[t][i];
    const auto& fields = r.ExtraFields[t][i];
    const std::string& factValue = r.FactValues[t][i];
    const auto& factFields = r.FactExtraFields[t][i];
    const auto& sb = r.ItemValuesSB[t][i];
    const auto& fb = r.ItemValuesFB[t][i];
    const bool checkable = FactCheckable[t][i] != 0;
    // The therapist's own values count only for a checkable item whose fact rating is -1; with
    // another rating they are ignored in all passes below.
    const bool otherValue = checkable && r.FactRatings[t][i] == -1;

    for (int j = 0; j <= 8; ++j) {
        // The client's own answer or extra field.
        bool selfWritten = false;
        if (j == 0) {
            // The item is left out if its self-report value is missing, if it is open with value
            // 0, or if a single-choice answer names no option text. An empty answer does not
            // exclude it: the label then stands alone, without a colon.
            selfWritten = !IsMissing(sb[0]) && !(open && sb[0] == 0) &&
                          !(IsSingleChoice(type) && !answer.empty() && ChosenOptionText(t, i, answer).empty());
        } else {
            // An extra field needs a real answer ("0" counts as none) and its own content. From j
            // = 2 on it also needs a label; field 1 may lack one because the follow-up question
            // then takes the label's place.
            selfWritten = !answer.empty() && answer != "0" && !fields[j].empty() && !(open && IsMissing(sb[j])) &&
                          !(ExtraFieldLabels[t][i][j].empty() && j > 1);
        }
        if (selfWritten) {
            text += kCrLf;
            if (j == 0) {
                // The second line break puts a blank line before each new item; extra fields get
                // only the single break above.
                text += kCrLf;
                text += "- " + ItemLabelWithoutKey(ItemLabels[t][i]);
                if (!answer.empty()) {
                    const std::string shown = AnswerText(t, i, type, answer, fields, sb[1]);
                    // No colon for an open item, because AnswerText already starts its list of
                    // fields with a blank.
                    text += open ? shown : ": " + shown;
                }
            } else if (!open) {
                const std::string& label = ExtraFieldLabels[t][i][j];
                // With a label, each field gets its own entry. Without one, pass 1 writes the
                // follow-up question and joins all filled fields at once; later fields without a
                // label were already refused above, so they are not repeated.
                if (!label.empty()) text += " > " + label + " " + fields[j];
                else if (j == 1) text += " > " + FollowUpQuestions[t][i] + " " + FilledFields(fields);
            }
            text += ClassSuffix(r.ItemClassesSB[t][i][j]);
        }

        // The state of the therapist's fact check.
        if (j == 0 && checkable && r.FactCheckStats.FactCheckedCount[t] > 0 && !IsMissing(fb[0]))
            text += std::string(" - Fehlercheck: ") + FactRatingWord(r.FactRatings[t][i]);

        // The other value the therapist found plausible.
        bool factWritten = false;
        if (otherValue) {
            if (j == 0) {
                // The therapist's value is reported only where it differs from the client's answer
                // and can be shown, with the same limits for open and single-choice items as for
                // the client's part.
                factWritten = !factValue.empty() && factValue != answer && !(open && fb[0] == 0) &&
                              !(IsSingleChoice(type) && ChosenOptionText(t, i, factValue).empty());
                // A missing component 0 suppresses the value's text only; factWritten stays true,
                // so the class mark and the hint below can still follow.
                if (factWritten && !IsMissing(fb[0])) text += AnswerText(t, i, type, factValue, factFields, fb[1]);
            } else {
                // Mirrors the test for the client's field and also requires a different content,
                // so an unchanged field is not printed twice.
                factWritten = !factValue.empty() && factValue != "0" && !factFields[j].empty() &&
                              factFields[j] != fields[j] && !(open && IsMissing(fb[j]));
                if (factWritten) text += " - Fehlercheck: " + factFields[j];
            }
            // The class is added only where the therapist's value changes it. If both are a
            // deficit, the mark behind the client's value is enough.
            if (factWritten && r.ItemClassesFacts[t][i][j] != r.ItemClassesSB[t][i][j])
                text += ClassSuffix(r.ItemClassesFacts[t][i][j]);
        }

        // The hint follows each pass that wrote something, so an item with several written extra
        // fields shows it several times.
        if ((selfWritten || factWritten) && !r.ItemHints[t][i].empty()) text += std::string(kCrLf) + ">>> " + r.ItemHints[t][i];
    }
}

// The words for no and yes are padded to five characters, so a "(*)" behind them starts in the
// same place. With missingWord false, a missing rating gives an empty string instead of "fehlt".
const char* IndicatorWord(std::int32_t rating, bool missingWord)
{
    if (rating == 0) return "nein ";
    if (rating == 1) return "ja   ";
    if (IsMissing(rating) && missingWord) return "fehlt";
    return "";
}

// ---------------------------------------------------------------------------
// Context help
// ---------------------------------------------------------------------------

constexpr TContextHelp kContextHelp[] = {
    {"L_TestsContextPopup", "L_Tests", TContextHelpKind::HelpEntry, 4, nullptr},
    {"L_AnamContextPopup", "L_Anam", TContextHelpKind::HelpEntry, 5, nullptr},
    {"Label_PrognoseContextPopup", "Label_Prognose", TContextHelpKind::HelpEntry, 6, nullptr},
    {"CB_DiffContextPopup", "CB_Diff", TContextHelpKind::HelpEntry, 7, nullptr},
    {"CB_DiffContextPopup", "CB_Diff_last", TContextHelpKind::HelpEntry, 7, nullptr},
    {"CB_DiffContextPopup", "CB_Diff_SBFB", TContextHelpKind::HelpEntry, 7, nullptr},
    {"CB_T_WerteContextPopup", "CB_T_Werte", TContextHelpKind::HelpEntry, 8, nullptr},
    {"CB_AKUTContextPopup", "CB_AKUT", TContextHelpKind::HelpEntry, 9, nullptr},
    {"RB_RDQContextPopup", "RB_RDQ", TContextHelpKind::EntryMessage, 2, nullptr},
    {"L_AkutContextPopup", "L_Akut", TContextHelpKind::EntryMessage, 9, nullptr},
    {"SpeichernContextPopup", "Speichern", TContextHelpKind::EntryMessage, 10, nullptr},
    {"DruckenContextPopup", "Drucken", TContextHelpKind::EntryMessage, 11, nullptr},
    {"RB_Anam_SBContextPopup", "RB_Anam_SB", TContextHelpKind::Message, 0, "Ressourcen-Defizite-Quotienten (Selbstbild)"},
    {"RB_Anam_FBContextPopup", "RB_Anam_FB", TContextHelpKind::Message, 0, "Ressourcen-Defizite-Quotienten (Fremdbild)"},
    {"RB_GLM_SBContextPopup", "RB_GLM_SB", TContextHelpKind::Message, 0, "Auswertung der Primärmotive nach dem Good-Lives-Modell (Selbstbild)"},
    {"RB_GLM_FBContextPopup", "RB_GLM_FB", TContextHelpKind::Message, 0, "Auswertung der Primärmotive nach dem Good-Lives-Modell (Fremdbild)"},
    {"RB_MSIContextPopup", "RB_MSI", TContextHelpKind::Message, 0, "Multiphasic Sex Inventory"},
    {"RB_SPOContextPopup", "RB_SPO", TContextHelpKind::Message, 0, "Übersicht zur sexuellen Präverenz und Orientierung"},
    {"RB_SBWContextPopup", "RB_SBW", TContextHelpKind::Message, 0,
     "Defizitanteil (%), alternative Bezeichnung \"Situativer Belastungswert\" (SBW): Prozentwert der "
     "bejahenden Antworten auf die Defizititems eines Tests bzw. einer Testsituation, anhand des "
     "Profils ist erkennbar, in welchen Testsituationen der Klient Stress oder Belastung erlebt - "
     "beim KV-S, KV-SAS und KV-Fam entspricht der Wert der \"Schwere der Persönlichkeitsstörung\" nach "
     "ICD-11 (6D10) bzw. dem DSM-5 Alternativmodell (AM) "},
    {"RB_DIMContextPopup", "RB_DIM", TContextHelpKind::Message, 0,
     "Dimensionswerte: faßt die Antworten aller Items, die zu einer Testdimension gehören, zusammen "
     "(Ressourcen- und Defizititems), ist ebenfalls auf 0 … 100 geeicht; das DIM-Profil entspricht "
     "den klassischen „Persönlichkeitsprofilen“ in der psychologischen Testdiagnostik"},
    {"RB_TabContextPopup", "RB_Tab", TContextHelpKind::Message, 0,
     "Tableauwert: differenziert die Darstellung sowohl nach Testdimensionen als auch "
     "Situationsvorgabe (nur bei situativen Tests), bei den Checklisten entspricht TAB dem "
     "klassischen Test-„Rohwert“, sollte inspiziert werden, wenn RDQ, SBW und DIM keine besonderen "
     "Auffälligkeiten anzeigen "},
    {"RB_SSVContextPopup", "RB_SSV", TContextHelpKind::Message, 0,
     "Stärken-Schwächen-Verteilung: transformiert die Tableauwerte in ipsative Meßwerte, d.h. in die "
     "Differenzen zum Mittelwert über alle Antworten des Tests, und klassifiziert diese dann nach "
     "Vielfachen der Standardabweichung, d.h. 1 wird zugeordnet, wenn sie mindestens so groß ist wie "
     "die Standardabweichung ist, 2 wird zugeordnet, wenn sie mindestens so groß ist wie die "
     "zweifache Standardabweichung usw. – es resultiert eine auf den einzelnen Klienten bezogene und "
     "aufs Wesentliche reduzierte Darstellung der Stärken und Schwächen, die sich insbesondere dann "
     "robust erweist, wenn der Klient dazu neigt Auffälligkeiten im Test zu leugnen („lowscorer“) "
     "oder individuelle Besonderheiten zu dramatisieren („highscorer“), während klassische "
     "Normwertvergleiche in diesen Fällen versagen "},
    {"RB_SGBContextPopup", "RB_SGB", TContextHelpKind::Message, 0,
     "Situationsgebundene Besonderheiten: angezeigt wird, inwieweit sich die Situationendifferenzen "
     "im t-Test als signifikant erweisen, d.h. die Situationengebundenheit gibt an, in welchem Ausmaß "
     "die Reaktion in einer bestimmten Situation, verglichen mit allen übrigen, signifikant abweicht, "
     "wobei 1 einer Irrtumswahrscheinlichkeit von 10% entspricht, 2 einer Irrtumswahrscheinlichkeit "
     "von 5%, 3 einer Irrtumswahrscheinlichkeit von 1% und 4 einer Irrtumswahrscheinlichkeit von "
     "0.1%. "},
    {"RB_BDEContextPopup", "RB_BDE", TContextHelpKind::Message, 0,
     "Boden-Decken-Effekte: klassifiziert wird die überhöhte Ausschöpfung der oberen Antwortkategorie "
     "(„highscorer“) bzw. die bevorzugte Nutzung der unteren Antwortkategorie („lowscorer“), wobei "
     "Deckeneffekte durch eine ganze Zahl zwischen 1 und 3 dargestellt werden, während Bodeneffekte "
     "durch eine ganze Zahl zwischen –1 und –3 kategorisiert werden – Boden- oder Deckeneffekte "
     "wirken sich insbesondere auf Prä-Post-Vergleiche aus, denn Highscorer können sich aus "
     "psychometrischen Gründen kaum noch verbessern, Lowscorer kaum noch verschlechtern, bei beiden "
     "resultiert eine artifizielle Regression zur Mitte hin, hinter der kein therapeutischer Effekt "
     "steht"},
    {"RB_KOMContextPopup", "RB_KOM", TContextHelpKind::Message, 0,
     "Komorbidität: berechnet wird bei den situativen Tests die Signifikanz der Interkorrelationen "
     "der Dimensionswerte beim Test gegen Null, die Klassifikation erfolgt wie bei der "
     "Situationengebundenheit entsprechend des Signifikanzniveaus – erkennbar wird das gleichzeitige "
     "oder gegenläufige Bestehen diagnostischer Auffälligkeiten in einem Test"},
};

// Indexed by the distance below the value rows of the anamnesis grid, so the order here must match
// the order in which those five rows stand there.
constexpr const char* kFactCheckRows[5] = {
    "Fehlercheck",
    "maximale Anzahl prüfbarer Fakten",
    "Konsistente Fakten: Selbstbild = Fremdbild",
    "Inkonsistente Fakten: Selbstbild <> Fremdbild",
    "Fakten ohne Beleg",
};

constexpr const char* kIndicatorLegend =
    "(\"ja\" bedeutet, daß die Ausprägung des Merkmals als Risiko einzuschätzen ist, ! deutet auf ein höher "
    "bewertetes Risiko in der Fremdeinschätzung hin, während der Klient ein geringeres Risiko sieht; ? "
    "bedeutet umgekehrt, daß der Klient das Risiko höher einschätzt, der Therapeut/Beurteiler jedoch "
    "geringer.)";

// The Good-Lives-Model item whose derived values the scales are.
constexpr int kGoodLivesTopic = 19;
constexpr int kGoodLivesItem = 31;

} // namespace

// Each of the three selection functions calls this first, so an explanation left by another grid
// disappears even if the new cell has none.
void HideExplanationLabels(TEvaluationWindow& w)
{
    for (const char* label : kExplanationLabels) w.Controls[label].Visible = false;
}

// Works in two steps: a possible test choice, then the explanation of the row. The result reports
// only the first step; a shown caption does not make it true.
bool Tabelle_TestsSelection(TEvaluationWindow& w, const Befragung& record, int col, int row,
                            const std::function<void()>& fillTests)
{
    HideExplanationLabels(w);
    const TEvalOptions o = w.Options();
    const bool overview = o.Tests == TTestsMode::RDQ || o.Tests == TTestsMode::DEA;

    bool chosen = false;
    // A choice is possible only while no test is selected and the grid is not an overview; later
    // clicks in column 0 then merely explain the row.
    if (col == 0 && w.SelectedEvaluationTest == 0 && !overview) {
        if (const std::string* cell = WrittenCell(w.Tabelle_Tests, 0, row)) {
            for (int k = 1; k <= 20 && !chosen; ++k) {
                // Chooser rows are written as " - " plus the display code, so the comparison has
                // to build the same prefix; a bare code does not match.
                if (*cell != " - " + TestDisplayCodes[k]) continue;
                w.SelectedEvaluationTest = k;
                chosen = true;
            }
        }
        if (chosen) {
            // SelectedEvaluationTest is already set when the refill runs. An empty function object
            // is allowed and falls back to filling the table directly.
            if (fillTests) fillTests();
            else FillTestsTable(w, record);
        }
    }
    // The header row is never explained, but a choice made above is still reported.
    if (row <= 0) return chosen;

    // The row as the grid shows it now, after a test was chosen too.
    const std::string* code = WrittenCell(w.Tabelle_Tests, 0, row);
    // The refilled grid may have no text at this row, or no such row at all; the choice still
    // counts and the labels stay hidden.
    if (code == nullptr) return chosen;
    std::string caption;
    bool found = false;
    // An overview searches all tests and takes no notice of SelectedEvaluationTest; a single-test
    // mode needs a selected test in 1..20 to explain anything.
    if (overview) {
        found = OverviewCaption(*code, caption);
    } else if (w.SelectedEvaluationTest >= 1 && w.SelectedEvaluationTest <= 20) {
        found = SingleTestCaption(record, o.Tests, w.SelectedEvaluationTest, *code, caption);
    }
    if (found) Explain(w, "L_Testhilfe", caption);
    return chosen;
}

// Chooses the rule by the current view: topic rows and fact-check rows by their first cell,
// Good-Lives rows by scale label, and the SPO view by column header. Only a topic row can fill the
// returned text.
std::string Tabelle_AnamSelection(TEvaluationWindow& w, const Befragung& record, int col, int row)
{
    HideExplanationLabels(w);
    const TEvalOptions o = w.Options();
    const TGridModel& g = w.Tabelle_Anam;
    const int rows = w.AnamnesisRowCount;
    std::string text;
    if (col < 0 || col >= g.ColCount() || row < 1 || row >= g.RowCount()) return text;
    const std::string* first = WrittenCell(g, 0, row);
    // Rows 1 to AnamnesisRowCount hold values; the rows after them are treated as the fact-check
    // block.
    const bool valueRow = row <= rows;

    if ((o.Anam == TAnamView::AnamSB || o.Anam == TAnamView::AnamFB) && valueRow && first != nullptr) {
        if (*first == "GLM") Explain(w, "L_Anamhilfe", "Good-Lives-Model");
        // Topic 0 gets a caption like the others but no item text, since TopicItemText covers only
        // 1..30.
        for (int t = 0; t <= 30; ++t) {
            if (*first != TopicCodes[t]) continue;
            Explain(w, "L_Anamhilfe", TopicNames[t]);
            if (col == 1 && t >= 1) text = TopicItemText(record, t);
        }
    }
    // With 12 value rows, row 13 takes entry 0 and row 17 entry 4. The limit of 5 keeps the index
    // inside kFactCheckRows.
    if (o.Anam == TAnamView::AnamSB && !valueRow && first != nullptr && row - rows <= 5)
        Explain(w, "L_Anamhilfe", kFactCheckRows[row - rows - 1]);
    if ((o.Anam == TAnamView::GlmSB || o.Anam == TAnamView::GlmFB) && valueRow && first != nullptr) {
        for (int k = 1; k <= 7; ++k)
            if (*first == GoodLivesScaleLabels[k])
                Explain(w, "L_Anamhilfe", DerivedVariableLabels[kGoodLivesTopic][kGoodLivesItem][k]);
    }
    // Here the meaning lies in the column, so the header cell is looked up and the selected row
    // may be empty. Column 0 is excluded.
    if (o.Anam == TAnamView::SPO && col > 0) {
        if (const std::string* header = WrittenCell(g, col, 0))
            for (int k = 1; k <= 5; ++k)
                if (*header == ScoreSourceCodes[k]) Explain(w, "L_Anamhilfe", ScoreSourceNames[k]);
    }
    return text;
}

// Matches the row's first cell against the eleven scale codes. A match in any column shows the
// scale's name, while only column 2 also builds the indicator text.
std::string Tabelle_PrognoseSelection(TEvaluationWindow& w, const Befragung& record, int col, int row)
{
    HideExplanationLabels(w);
    const TEvalOptions o = w.Options();
    std::string text;
    // Other views leave here with an empty text, but only after the labels were hidden.
    if (o.Prognosis != TPrognosisView::SB && o.Prognosis != TPrognosisView::FB) return text;
    if (row < 1 || row > w.PrognosisRowCount || col < 0 || col >= w.Tabelle_Prognose.ColCount()) return text;
    const std::string* first = WrittenCell(w.Tabelle_Prognose, 0, row);
    if (first == nullptr) return text;
    for (int k = 1; k <= 11; ++k) {
        if (*first != PrognosisScaleCodes[k]) continue;
        Explain(w, "L_Prognosehilfe", PrognosisScaleNames[k]);
        if (col == 2) text = PrognosisIndicatorText(record, k);
    }
    return text;
}

// For "H01 Alter" the character at index 3 is a blank, so the text starts at 4 and gives "Alter";
// "KA01 Alter" has a digit there and starts at 5. The size test comes first so that a short label
// is not read past its end.
std::string ItemLabelWithoutKey(const std::string& label)
{
    const std::size_t from = label.size() >= 4 && label[3] == ' ' ? 4 : 5;
    return label.size() > from ? label.substr(from) : std::string{};
}

// Returns a reference, so the empty result is a static string that outlives the call. Topic and
// item are checked before the option table is read.
const std::string& ChosenOptionText(std::int32_t topic, std::int32_t item, const std::string& answer)
{
    static const std::string none;
    if (topic < 1 || topic > 30 || item < 1 || item > 60) return none;
    // An empty answer and one like "10" are both refused, which leaves a single digit that
    // converts to an index of 0..9.
    if (answer.size() != 1 || answer[0] < '0' || answer[0] > '9') return none;
    return OptionTexts[topic][item][answer[0] - '0'];
}

std::string TopicItemText(const Befragung& record, std::int32_t topic)
{
    if (topic < 1 || topic > 30) return {};
    std::string text = std::string(kCrLf) + TopicNames[topic] + ": " + kCrLf;
    // Limits a catalogue count to the 60 items the loop may index; 0 or less leaves just the topic
    // heading.
    const int items = std::clamp<int>(TopicItemCounts[topic], 0, 60);
    for (int i = 1; i <= items; ++i) AppendItem(text, record, topic, i);
    return text;
}

// Writes the scale name, the legend and one line per indicator with the self-report. Flagged
// indicators get a second line with the therapist's rating.
std::string PrognosisIndicatorText(const Befragung& record, std::int32_t scale)
{
    if (scale < 1 || scale > 11) return {};
    const TPrognosisResults& p = record.PrognosisResults;
    std::string text = PrognosisScaleNames[scale] + ": " + kCrLf + kCrLf + kIndicatorLegend + kCrLf;
    const int indicators = std::clamp<int>(PrognosisIndicatorCounts[scale], 0, 60);
    for (int i = 1; i <= indicators; ++i) {
        const std::int32_t self = p.PrognosisIndicatorsSB[scale][i];
        text += std::string(kCrLf) + "  * " + PrognosisIndicatorLabels[scale][i] + ": " + IndicatorWord(self, true);
        if (p.PrognosisCarriedOverSB[scale][i] != 0) text += "(*)";
        // Without the flag the therapist's line is skipped, even if a rating is stored.
        if (p.PrognosisIndicatorFlags[scale][i] == 0) continue;
        const std::int32_t other = p.PrognosisIndicatorsFB[scale][i];
        text += std::string(kCrLf) + "    > ";
        if (self == 0 && other == 1) text += "!!";
        else if (self == 1 && other == 0) text += "??";
        text += std::string(" Fremdbild: ") + IndicatorWord(other, false);
        if (p.PrognosisCarriedOverFB[scale][i] != 0) text += "(*)";
    }
    return text;
}

// The span refers to a constant array that lives as long as the program, so callers may keep it
// and pointers to its entries.
std::span<const TContextHelp> EvaluationContextHelp() { return kContextHelp; }

// Compares the whole control name, case included. Several controls may share a handler name, so
// the handler cannot serve as the key.
const TContextHelp* FindContextHelp(std::string_view control)
{
    for (const TContextHelp& help : kContextHelp)
        if (control == help.Control) return &help;
    return nullptr;
}

// The kind decides which member is read: EntryMessage uses Entry and leaves Text null, so Text may
// be turned into a string only for Message, where it must be set.
std::string ContextHelpMessage(const TContextHelp& help)
{
    switch (help.Kind) {
    case TContextHelpKind::EntryMessage: return HelpTable[EvaluationHelpTopic][help.Entry];
    case TContextHelpKind::Message: return help.Text;
    case TContextHelpKind::HelpEntry: break;
    }
    return {};
}
