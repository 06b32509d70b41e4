/*
 * Collects the lines of the statistics result, the client list, the appointment list and the error
 * protocol in memory and writes them as list documents when a run ends. A start function replaces
 * the whole set and marks the documents that are due; column heads, hints, appointment lines and
 * client tables are then appended to it. Finishing writes the marked documents and clears the
 * marks, while the statistics result is built from the result table and written just before that.
 * All functions share one static set, so a start must come before the appends: called later, it
 * discards the lines collected so far.
 */
#include "lists/statistics_documents.h"

#include "casedata/casefile/casefile_names.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "lists/case_table.h"
#include "lists/statistics_state.h"
#include "platform/ui_services.h"
#include "scoring/impression_indices.h"

namespace {

// The flags decide what FinishStatisticsDocuments writes, whether or not lines were added.
// Statistics has no flag because WriteCaseStatistics builds and writes it itself.
struct TDocumentSet {
    bool ClientListStarted = false;
    bool AppointmentListStarted = false;
    bool ErrorProtocolStarted = false;
    TListLines ClientList, AppointmentList, ErrorProtocol, Statistics;
};

TDocumentSet& Set()
{
    static TDocumentSet set;
    return set;
}

const char* Stem(TStatisticsDocument document)
{
    switch (document) {
    case TStatisticsDocument::Statistics: return "ZV_Fallstatistik";
    case TStatisticsDocument::ClientList: return "ZV_Klientenliste";
    case TStatisticsDocument::AppointmentList: return "ZV_Terminliste";
    case TStatisticsDocument::ErrorProtocol: return "ZV_Fehlerprotokoll";
    }
    return "";
}

// Changes ASCII letters alone, independent of the locale, so the bytes of umlauts pass through
// unchanged.
std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool Write(TStatisticsDocument document, const TListLines& lines)
{
    return WriteListDocument(StatisticsDocumentFolder(document), StatisticsDocumentName(document), lines);
}

// The words of an impression index by its class; none between 105 and 155.
const char* ImpressionClassWords(double index)
{
    // The first test that holds decides, so the limits belong to the lower class: 50 is still
    // "akut", 85 still "hoch", 105 still "latent".
    if (index <= 50) return "akut gefährdet: Sofortmaßnahmen ergreifen";
    if (index <= 85) return "hoch gefährdet: Krisenintervention";
    if (index <= 105) return "latent gefährdet: Hilfen organisieren";
    if (index >= 155 && index < 185) return "stabil";
    if (index >= 185 && index < 200) return "sehr stabil";
    // Exact comparison: 199.99 is still "sehr stabil", and a value above 200 gets no words.
    if (index == 200) return "realistische Einschätzung?";
    return "";
}

} // namespace

std::string StatisticsDocumentFolder(TStatisticsDocument document)
{
    return document == TStatisticsDocument::ClientList || document == TStatisticsDocument::AppointmentList
               ? "Listen"
               : "Statistiken";
}

std::string StatisticsDocumentName(TStatisticsDocument document) { return ListDocumentName(Stem(document)); }

std::filesystem::path StatisticsDocumentPath(TStatisticsDocument document)
{
    return ListDocumentPath(StatisticsDocumentFolder(document), StatisticsDocumentName(document));
}

void StartStatisticsDocuments()
{
    TDocumentSet& s = Set();
    // Assigning a fresh set drops lines and marks left from an earlier run. The client list stays
    // empty here because WriteClientList adds its own title for each column run.
    s = TDocumentSet{};
    s.ClientListStarted = s.AppointmentListStarted = s.ErrorProtocolStarted = true;
    s.AppointmentList = {"ZELVARION Terminliste vom " + TodayText, "", SettingLegendText, ""};
    s.ErrorProtocol = {"ZELVARION Jahresstatistik: Fehlerprotokoll vom " + TodayText, ""};
}

void StartClientOverviewDocuments()
{
    TDocumentSet& s = Set();
    s = TDocumentSet{};
    // The appointment list stays unmarked, so finishing this run does not write one.
    s.ClientListStarted = s.ErrorProtocolStarted = true;
}

void AppendErrorProtocol(const std::string& line) { Set().ErrorProtocol.push_back(line); }
void AppendAppointmentList(const std::string& line) { Set().AppointmentList.push_back(line); }

const TListLines& StatisticsDocumentLines(TStatisticsDocument document)
{
    // The result refers to the live set: a later append or start changes what the caller sees.
    const TDocumentSet& s = Set();
    switch (document) {
    case TStatisticsDocument::Statistics: return s.Statistics;
    case TStatisticsDocument::ClientList: return s.ClientList;
    case TStatisticsDocument::AppointmentList: return s.AppointmentList;
    case TStatisticsDocument::ErrorProtocol: return s.ErrorProtocol;
    }
    return s.Statistics;
}

bool FinishStatisticsDocuments()
{
    TDocumentSet& s = Set();
    bool all = true;
    // Write stands to the left of && so that it runs even after an earlier failure; with the
    // operands swapped, one failed document would keep the following ones from being written.
    if (s.ClientListStarted) all = Write(TStatisticsDocument::ClientList, s.ClientList) && all;
    if (s.AppointmentListStarted) all = Write(TStatisticsDocument::AppointmentList, s.AppointmentList) && all;
    if (s.ErrorProtocolStarted) all = Write(TStatisticsDocument::ErrorProtocol, s.ErrorProtocol) && all;
    // The marks are cleared after a failure too, so a second call writes nothing and returns true.
    // The lines themselves stay readable until the next start.
    s.ClientListStarted = s.AppointmentListStarted = s.ErrorProtocolStarted = false;
    return all;
}

void StartColumnRunDocuments(std::int32_t column, std::int32_t count)
{
    const std::string year = std::to_string(StatisticsYear);
    const std::string n = std::to_string(count);
    switch (column) {
    case 1:
        AppendErrorProtocol("Fehlerhinweise für alle Fälle:");
        AppendErrorProtocol("");
        AppendErrorProtocol("Fall$Fehlend$Anmerkung$Was ist zu tun?");
        AppendAppointmentList("Termine aller Fälle (N=" + n + ")");
        break;
    case 2:
        AppendErrorProtocol("Fehlerhinweise für die aktiven Fälle:");
        AppendErrorProtocol("");
        AppendErrorProtocol("Fall$Fehlend$Anmerkung$Maßnahme");
        AppendAppointmentList("Termine der aktive Fälle (N=" + n + ")");
        break;
    // Takes column 3 and any other number as the year column.
    default:
        AppendErrorProtocol("Fehlerhinweise für die Fälle im Jahr " + year + ":");
        AppendErrorProtocol("");
        AppendErrorProtocol("Fall$Fehlend$Anmerkung$Maßnahme");
        AppendAppointmentList("Termine der Fälle im Jahr " + year + " (N=" + n + ")");
        break;
    }
    // Caption, empty line and header make three lines per column run in the appointment list; the
    // tests count on that number.
    AppendAppointmentList("");
    AppendAppointmentList(AppointmentListHeader());
}

bool ClientListColumnShown(std::int32_t column)
{
    // The range test comes first because it guards the table index.
    if (column < 1 || column > 14 || ClientListTable[column][0].empty()) return false;
    return CriminalityOptionFlag || (column != 7 && column != 8);
}

void ClearClientListTable()
{
    // Row 0 is cleared in column 0 alone, since its other cells hold the titles. The loop below
    // starts at row 1 and covers the full table, not just the current cases, so no text of a
    // longer earlier list remains.
    ClientListTable[0][0].clear();
    for (int c = 0; c <= 14; ++c)
        for (int r = 1; r <= 12000; ++r) ClientListTable[c][r].clear();
}

void WriteClientList(const std::string& suffix)
{
    TDocumentSet& s = Set();
    TListLines& lines = s.ClientList;
    // Marks the list here as well, so it is written even if no start function marked it.
    s.ClientListStarted = true;
    if (PlannerClientListModeFlag) {
        lines.clear();
    } else {
        lines.emplace_back();
        lines.emplace_back();
    }
    // The count comes from the table's count cell, not from the rows written below, so it must be
    // filled before this call.
    lines.push_back(std::string("ZELVARION Klientenliste") + (ArchiveModeFlag ? " (Archiv)" : "") + suffix + " vom " +
                    TodayText + " (N=" + ClientListTable[0][0] + ")");
    lines.emplace_back();

    // Finds the last shown column so that a row ends without a separator even when the columns at
    // the end are hidden.
    int last = 0;
    for (int c = 1; c <= 14; ++c)
        if (ClientListColumnShown(c)) last = c;
    // Titles and case rows go through the same column filter, which keeps their cells aligned when
    // columns are hidden.
    const auto row = [&](std::string line, auto cell) {
        for (int c = 1; c <= 14; ++c) {
            if (!ClientListColumnShown(c)) continue;
            line += cell(c);
            if (c != last) line += "$";
        }
        return line;
    };
    lines.push_back(row("lfd. Nr.$", [](int c) { return ClientListTable[c][0]; }));
    std::int32_t n = 0;
    for (std::int32_t k = 1; k <= CaseCount; ++k) {
        // Numbers run over the included cases while the table is read by case index: if cases 1
        // and 3 are included, case 3 is printed as "2.".
        if (!CaseIncludedFlags[k]) continue;
        ++n;
        lines.push_back(row(std::to_string(n) + ".$", [k](int c) {
            const std::string& text = ClientListTable[c][k];
            return IsMissingText(text) ? std::string() : text;
        }));
    }
}

std::string AppointmentListHeader()
{
    std::string line;
    // Ten titles, two more, the topics cell and three fixed ones make 16 cells.
    // AppointmentListLine must give its cells in the same order.
    for (int t = 1; t <= 10; ++t) line += (t > 1 ? "$" : "") + AppointmentProtocolTitles[t];
    return line + "$" + AppointmentProtocolTitles[17] + "$" + AppointmentProtocolTitles[18] + "$" +
           AppointmentProtocolTitles[11] + " - Interventionen/Quintessenz$Eindruck$RDQ$Hinweis";
}

std::string AppointmentListLine(std::int32_t e, const std::string& clientName, const std::string& therapist)
{
    // The entry as its state shows it: no impressions, index or hint for an
    // entry that did not meet the client, no other event that is not ticked.
    const TProtocolEntryCells cells = ProtocolEntryAsShown(ScannedAppointmentProtocols, e);
    const auto cell = [&cells](int column) -> const std::string& { return cells[static_cast<std::size_t>(column)]; };
    std::string line = cell(1);

    // Setting: a cell only for the three known letters.
    const std::string& setting = cell(2);
    if (setting == "b") line += "$" + ProtocolValueLabels[1][1];
    else if (setting == "a") line += "$" + ProtocolValueLabels[1][2];
    else if (setting == "h") line += "$" + ProtocolValueLabels[1][3];

    line += "$" + cell(3) + "$";
    // An entry with "0" clients keeps the method cell but leaves it empty.
    if (cell(5) != "0") {
        // The scan marks case conferences with an upper-case "I".
        static const std::string kMethods = "egaft";
        // The position in kMethods plus 1 is the index of the name: "a" stands at 2 and gives
        // TherapyFormNames[3]. Reordering the letters would therefore change the names printed.
        const std::string method = Lower(cell(4));
        if (method.size() == 1 && kMethods.find(method[0]) != std::string::npos)
            line += TherapyFormNames[static_cast<long>(kMethods.find(method[0])) + 1];
        else if (method == "i")
            line += "Fallbesprechung";
    }
    line += "$" + cell(5) + "$" + cell(6);
    line += "$" + clientName;
    if (!cell(7).empty()) line += " (sowie: " + cell(7) + ")";
    line += "$" + cell(8);

    bool firstFunction = true;
    // Digit d stands for label d + 1 and the order is that of the digits, not of the text: "03"
    // gives labels 1 and 4.
    for (char digit = '0'; digit <= '5'; ++digit) {
        if (cell(9).find(digit) == std::string::npos) continue;
        line += (firstFunction ? "$" : ", ") + ProtocolValueLabels[8][digit - '0' + 1];
        firstFunction = false;
    }
    // With participation "0" the case's own therapist is named instead of the one in the entry.
    line += "$" + (cell(6) == "0" ? therapist : cell(10));

    // The range test guards the index into the names; text that yields no number from 1 to 5
    // leaves the cell empty.
    const std::int32_t contact = ParseIntOrMissing(cell(26));
    line += "$" + (contact >= 1 && contact <= 5 ? ContactTypeNames[contact] : std::string());

    line += "$";
    bool anyEvent = false;
    for (int v = 1; v <= 14; ++v) {
        if (!AnswerHasOption(cell(25), InterviewCodeFromNumber(v))) continue;
        line += (anyEvent ? ", " : "") + ProtocolValueLabels[9][v];
        anyEvent = true;
    }
    // The free text joins the ticked events in one cell, with a comma only if an event precedes
    // it.
    if (!cell(27).empty()) line += (anyEvent ? ", " : "") + cell(27);
    if (cell(28) == "1") line += " (positiv)";
    else if (cell(28) == "0") line += " (negativ)";

    // Cells 11..13 form one group and 14..16 a second one after " - ". Cells 15 and 16 appear only
    // when 14 is filled.
    line += "$" + cell(11);
    for (int c : {12, 13})
        if (!cell(c).empty()) line += ", " + cell(c);
    if (!cell(14).empty()) {
        line += " - " + cell(14);
        for (int c : {15, 16})
            if (!cell(c).empty()) line += ", " + cell(c);
    }
    line += " $";

    bool firstPair = true;
    for (int pair = 1; pair <= 22; ++pair) {
        // Pair p owns labels 2p - 1 and 2p: "1" prints the first, "-1" the second, "0" both joined
        // by "&", and other codes skip the pair. For pair 22 these are labels 43 and 44.
        const std::string code = cell(ImpressionPairColumn(pair)).substr(0, 2);
        std::string words;
        if (code == "1") words = ImpressionLabels[2 * pair - 1];
        else if (code == "-1") words = ImpressionLabels[2 * pair];
        else if (code == "0") words = ImpressionLabels[2 * pair - 1] + " & " + ImpressionLabels[2 * pair];
        else continue;
        line += (firstPair ? "" : ", ") + words;
        firstPair = false;
    }
    line += " $";

    const double index = ShownImpressionIndex(ScannedAppointmentProtocols, e);
    // Without an index both the number and its class words stay empty, but the separator is kept.
    if (!IsMissing(index)) line += FormatNumber(2, index) + " $" + ImpressionClassWords(index);
    else line += " $";
    return line;
}

bool WriteCaseStatistics()
{
    TDocumentSet& s = Set();
    s.Statistics = {"ZELVARION Fall- und Jahresstatistik: Ergebnisse vom " + TodayText, "",
                    "$ Alle Fälle$Aktive Fälle$Jahr " + std::to_string(StatisticsYear)};
    for (std::int32_t r = 1; r <= StatisticsRowCount; ++r) {
        // Rows without a label are left out, so a line's place in the document does not give its
        // row number.
        if (CaseStatisticsLabels[r].empty()) continue;
        s.Statistics.push_back(CaseStatisticsLabels[r] + "$" + CaseStatisticsResults[1][r] + "$" +
                               CaseStatisticsResults[2][r] + "$" + CaseStatisticsResults[3][r]);
    }
    bool all = Write(TStatisticsDocument::Statistics, s.Statistics);
    // The call stands to the left of && so that the other documents are written even if the
    // statistics result failed.
    all = FinishStatisticsDocuments() && all;
    if (all)
        zv::ShowMessage("Die Fallstatistik wurde im Ordner \"Statistiken\", die Klientenliste und die Terminliste im "
                        "Ordner \"Listen\" gespeichert!");
    return all;
}
