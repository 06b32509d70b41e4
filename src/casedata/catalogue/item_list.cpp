/*
 * Turns the catalogue arrays into one text table and saves it in the export folder. WriteItemList
 * makes the folder, lets BuildItemListDocument assemble the whole text in memory, and only then
 * writes the file and reports the outcome to the user. The section writers append to one shared
 * Document in a fixed order and read the global catalogue, test and prognosis tables without
 * changing them. Those tables and TodayText must therefore be filled before a list is built.
 */
#include "casedata/catalogue/item_list.h"

#include <array>
#include <system_error>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/helpers.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "casedata/catalogue/test_catalogue.h"
#include "platform/atomic_file.h"
#include "platform/ui_services.h"

namespace {

// The last entry names the twelve columns. Its order and number must match the cells that
// WriteItemRows passes for an item and for a derived variable.
constexpr const char* kHeadLines[] = {
    "",
    "Itemtypen:",
    "OF - offene Frage (qualitativ)",
    "GE - geschlossene Frage mit einfacher Antwortvorgabe",
    "GM - geschlossene Frage mit Mehrfachwahlantworten",
    "DN - direkt numerische Eingabe",
    "",
    "Im Hovlinger Ressourcen-Inventar - Anamnesebogen (QMD-A) enthaltene Items und Variablen: ",
    "",
    "Nr.$Itembezeichnung$Fehlercheck$Itemformulierung$Antwortvorgaben$Itemtyp$Skalierung$Linearität$"
    "Defizitbereich_1$Ressourcenbereich$Defizitbereich_2$Legende",
};

// The leading empty entry also ends the item rows: a reader can take everything from the column
// heading to the first blank line as the table.
constexpr const char* kExportAbbreviations[] = {
    "",
    "",
    "Abkürzungen der Variablen beim Datenexport",
    "",
    "Abk$Erläuterung",
    "m_w_Kl$Geschlecht des Klienten (m/w)",
    "m_w_Th$Geschlecht des Therapeuten (m/w)",
    "gefehlt$Anzahl der unentschuldigten Fehltermine des Klienten",
    "",
    "RDQ$Ressourcen-Defizite-Quotient",
    "RD$Bewertung als Ressourcen, Reserve oder Defizit (Anamnese-Items)",
    "SBW$Situations-Belastungswert",
    "DIM$Dimensionswert",
    "SSW$Stärken-Schwächen-Wert",
    "PK-Anteil$Persönlichkeitsanteil",
    "SIT-Anteil$Situationsanteil",
    "SB$Selbstbeurteilung",
    "FB$Fremdbeurteilung",
    "F_$Anamneseitem nach Fehlercheck",
    "Risiko$Prozentualer Risikowert (Prognose)",
    "RK$Risikoklasse (Prognose)",
};

// Hints that every item of a kind carries; the list leaves them out.
constexpr const char* kStandardHints[] = {
    "[Mehrfachantworten möglich]",
    "[Wenn nicht vorhanden: \"überhaupt nicht\"]",
    "[Wenn nur in Deutschland, dann \"0\" eingeben!]",
    "[wird automatisch berechnet]",
};

// Collects the output. Every line gets its own CR LF, the last one too, so sections can be
// appended without caring what came before.
class Document {
public:
    void Line(const std::string& text)
    {
        bytes.append(text);
        bytes.append("\r\n");
    }
    std::string bytes;
};

// Joins cells with '$' and keeps empty ones, so twelve cells give eleven separators whatever they
// contain. The flag is needed because testing row for emptiness would lose the separator after an
// empty first cell. Texts are copied unescaped, so a cell must not contain '$' itself.
std::string Cells(std::initializer_list<std::string> cells)
{
    std::string row;
    bool first = true;
    for (const std::string& cell : cells) {
        if (!first) row += '$';
        row += cell;
        first = false;
    }
    return row;
}

const char* TypeName(std::int32_t type)
{
    switch (type) {
    case ItemTypeSingleChoice: return "GE";
    case ItemTypeMultipleChoice: return "GM";
    case ItemTypeNumber: return "DN";
    case ItemTypeOpen: return "OF";
    case ItemTypeChoiceNumber: return "GE x DN";
    default: return "";
    }
}

// gmScaling matters for multiple choice only. A multiple-choice item with a value outside the four
// scalings, such as 0, gets an empty cell.
const char* ScalingName(std::int32_t type, std::int32_t gmScaling)
{
    switch (type) {
    case ItemTypeSingleChoice: return "Rangzahl";
    case ItemTypeMultipleChoice:
        switch (gmScaling) {
        case GmScalingCount: return "Anzahl";
        case GmScalingRankSum: return "Rangsumme";
        case GmScalingMaximum: return "Maximum";
        case GmScalingMean: return "Durchschnitt";
        default: return "";
        }
    case ItemTypeNumber: return "Dezimalzahl";
    case ItemTypeOpen: return "---";
    case ItemTypeChoiceNumber: return "Produkt";
    default: return "";
    }
}

// Each text carries its own option digit, so gaps stay visible: options 0, 1 and 3 give
// "0=...;1=...;3=...", not a renumbered list.
std::string OptionList(long t, long i)
{
    std::string list;
    for (long k = 0; k <= 9; ++k) {
        const std::string& text = OptionTexts[t][i][k];
        if (text.empty()) continue;
        if (!list.empty()) list += ';';
        list += std::to_string(k) + "=" + text;
    }
    return list;
}

// "linear" when exactly one of the two deficit areas is used, "nonlinear"
// when both are; the resource area does not count.
std::string Linearity(long t, long i, long component)
{
    const bool first = !IsMissing(DeficitArea1Signs[t][i][component]);
    const bool second = !IsMissing(DeficitArea2Signs[t][i][component]);
    if (first && second) return "nonlinear";
    if (first || second) return "linear";
    return "";
}

// The sign decides whether there is a key at all; with a missing sign the weight is ignored,
// whatever it holds. Sign -1 with weight 2 gives "< 2", sign 1 with weight 7 gives "> 7".
std::string AreaCell(std::int32_t sign, double weight)
{
    if (IsMissing(sign)) return "";
    const char* relation = sign == -1 ? "< " : sign == 0 ? "= " : sign == 1 ? "> " : "";
    return relation + FormatNumber(3, weight);
}

// The order is that of the columns: first deficit area, resource area, second deficit area.
// Component 0 is the key of the item itself, 1 to 8 are those of its derived variables.
std::array<std::string, 3> AreaCells(long t, long i, long component)
{
    return {AreaCell(DeficitArea1Signs[t][i][component], DeficitArea1Weights[t][i][component]),
            AreaCell(ResourceAreaSigns[t][i][component], ResourceAreaWeights[t][i][component]),
            AreaCell(DeficitArea2Signs[t][i][component], DeficitArea2Weights[t][i][component])};
}

// Only an exact match is dropped; a standard hint with further words added is still printed.
std::string Legend(long t, long i)
{
    const std::string& hint = ItemHintTexts[t][i];
    for (const char* standard : kStandardHints)
        if (hint == standard) return "";
    return hint;
}

void WriteItemRows(Document& doc)
{
    // Counts labelled items across all topics, so the printed numbers have no gaps. With items 1,
    // 2, 3 and 5 of the first topic labelled, item 5 gets number 4.
    int n = 0;
    for (long t = 1; t <= 30; ++t) {
        for (long i = 1; i <= 60; ++i) {
            if (ItemLabels[t][i].empty()) continue;
            ++n;
            const std::int32_t type = ItemTypes[t][i];
            const bool open = type == ItemTypeOpen;
            // An open item gets three empty area cells even if keys are stored for it, to go with
            // the "---" in its scaling and linearity cells.
            const auto areas = open ? std::array<std::string, 3>{} : AreaCells(t, i, 0);
            doc.Line(Cells({std::to_string(n), ItemLabels[t][i], FactCheckable[t][i] ? "*" : "", QuestionTexts[t][i],
                            open ? "" : OptionList(t, i), TypeName(type), ScalingName(type, GmScaling[t][i]),
                            open ? "---" : Linearity(t, i, 0), areas[0], areas[1], areas[2], Legend(t, i)}));
            // Starts at 1 because component 0 is already in the item's row. The suffix is the
            // array index, not a running count: labels at 1 and 3 under item 2 give "2-1" and
            // "2-3".
            for (long j = 1; j <= 8; ++j) {
                const std::string& label = DerivedVariableLabels[t][i][j];
                if (label.empty()) continue;
                const auto derived = AreaCells(t, i, j);
                doc.Line(Cells({std::to_string(n) + "-" + std::to_string(j), label, "", "", "", "DN", "Dezimalzahl",
                                Linearity(t, i, j), derived[0], derived[1], derived[2], ""}));
            }
        }
    }
}

// Each test gives its title line, then its situations, then its scales. The separator tells the
// last two apart: a space before a situation letter, an underscore before a scale code.
void WriteTestLines(Document& doc)
{
    doc.Line("");
    doc.Line("Testbezeichnungen: ");
    for (long a = 1; a <= 20; ++a) {
        const std::string& code = TestDisplayCodes[a];
        if (code.empty()) continue;
        const std::string& name = TestTitles[a];
        doc.Line(code + "$" + name);
        // A test with a single situation is fully described by its title line. The upper limit of
        // 20 keeps the subscripts in range if a count is larger.
        if (TestSituationCounts[a] > 1) {
            for (long s = 1; s <= std::min(TestSituationCounts[a], 20); ++s)
                doc.Line(code + " " + TestSituationLetters[a][s] + "$" + name + " " + TestSituationLabels[a][s]);
        }
        for (long d = 1; d <= std::min(TestScaleCounts[a], 20); ++d)
            doc.Line(code + "_" + TestScaleCodes[a][d] + "$" + name + " " + TestScaleNames[a][d]);
    }
}

void WriteTopicAndPrognosisLines(Document& doc)
{
    doc.Line("");
    doc.Line("Anamnesebezeichnungen:");
    // Starts at 0, unlike the item rows, because entry 0 holds the code for the anamnesis as a
    // whole.
    for (long t = 0; t <= 30; ++t)
        if (!TopicCodes[t].empty()) doc.Line(TopicCodes[t] + "$" + TopicNames[t]);
    doc.Line("");
    doc.Line("Prognosebezeichnungen:");
    for (long k = 1; k <= 11; ++k)
        if (!PrognosisScaleCodes[k].empty()) doc.Line(PrognosisScaleCodes[k] + "$" + PrognosisScaleNames[k]);
}

} // namespace

std::string BuildItemListDocument()
{
    Document doc;
    doc.Line("ZELVARION Itemliste vom " + TodayText);
    for (const char* line : kHeadLines) doc.Line(line);
    WriteItemRows(doc);
    for (const char* line : kExportAbbreviations) doc.Line(line);
    WriteTestLines(doc);
    WriteTopicAndPrognosisLines(doc);
    // The member of a local object is not moved implicitly on return, so without std::move the
    // whole text would be copied.
    return std::move(doc.bytes);
}

std::filesystem::path ItemListPath() { return StartFolder / "Export" / "ZV_Itemliste.doc"; }

bool WriteItemList()
{
    const std::filesystem::path file = ItemListPath();
    std::error_code error;
    // An existing folder is no error here. The error_code overload reports failure through error
    // instead of throwing, which lets the user get a message.
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        zv::ShowMessage("Der Ordner \"" + file.parent_path().string() + "\" konnte nicht angelegt werden!");
        return false;
    }
    const zv::WriteResult result = zv::WriteFileAtomically(file, BuildItemListDocument());
    if (!result) {
        zv::ShowMessage("Die Itemliste konnte nicht gespeichert werden: Die Datei \"" + file.string() +
                        "\" lässt sich nicht schreiben (" + zv::WriteFailureReason(result) +
                        "). Eine bisher gespeicherte Itemliste bleibt erhalten.");
        return false;
    }
    zv::ShowMessage("Itemliste im Ordner \"Export\" gespeichert!");
    return true;
}
