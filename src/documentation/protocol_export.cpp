/*
 * Builds the text document of the open case's appointment protocols and writes it to disk.
 * ExportProtocols makes the target folder, hands the result of ProtocolExportText to the atomic
 * writer and reports the outcome in a message. The text is a client header, a title row and one
 * line from EntryLine per entry. Title row and entry lines must agree on 18 columns in the same
 * order, since only their position ties a value to its title. The data comes from the global
 * tables of the open case.
 */
#include "documentation/protocol_export.h"

#include <filesystem>
#include <system_error>

#include "casedata/casefile/casefile_names.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "documentation/protocol_entry.h"
#include "documentation/protocol_model.h"
#include "platform/atomic_file.h"
#include "platform/ui_services.h"
#include "scoring/impression_indices.h"

namespace {

// Rows of ProtocolValueLabels, which differ from the column numbers of the protocol table: a
// method code is read from column 4, its name from row 3.
constexpr int RowSetting = 1, RowMethod = 3, RowParticipation = 5, RowFunctions = 8, RowEvents = 9;

// Adds a part to a list joined by ", ".
void Join(std::string& list, const std::string& part)
{
    // An empty part leaves the list alone, so a missing label or text adds no stray separator.
    if (part.empty()) return;
    if (!list.empty()) list += ", ";
    list += part;
}

// The label of the code's place in the list of codes (empty for a code not
// in the list, as older files may hold).
template <std::size_t N>
std::string LabelOfCode(const TCodeControl (&codes)[N], const std::string& code, int row, const int* values)
{
    // The array values runs parallel to codes and gives the label's place in its row; 0 marks a
    // code without a name. Setting "b" is at index 0 and values[0] is 1, so the result is
    // ProtocolValueLabels[1][1].
    for (std::size_t k = 0; k < N; ++k)
        if (code == codes[k].Code) return values[k] == 0 ? std::string() : ProtocolValueLabels[row][values[k]];
    return {};
}

// One entry as the form shows it: what its state hides is not exported.
std::string EntryLine(std::int32_t e)
{
    const TProtocolEntryCells cells = ProtocolEntryAsShown(AppointmentProtocols, e);
    // Returns a reference into cells, which therefore has to live as long as the references taken
    // from it further down.
    const auto col = [&cells](int c) -> const std::string& { return cells[static_cast<std::size_t>(c)]; };
    std::string line;
    const auto cell = [&line](const std::string& text) { line += text + "$"; };

    cell(col(0));
    cell(col(ProtocolDateColumn));
    static const int kSettingValues[3] = {1, 2, 3};
    cell(LabelOfCode(SettingButtons, col(2), RowSetting, kSettingValues));
    cell(col(3));
    // The fifth therapy form ("t") has no name here.
    static const int kMethodValues[6] = {1, 2, 3, 4, 0, 6};
    cell(col(5) == "0" ? std::string() : LabelOfCode(MethodButtons, col(4), RowMethod, kMethodValues));
    cell(col(5));
    static const int kParticipationValues[3] = {1, 2, 3};
    cell(LabelOfCode(ParticipationButtons, col(ProtocolParticipationColumn), RowParticipation, kParticipationValues));

    std::string clients;
    // Participation "1" puts the client of the case in front; with "Mutter" in column 7 the cell
    // reads "surname, first name (sowie: Mutter)".
    if (col(ProtocolParticipationColumn) == "1") clients = CurrentSurname + ", " + CurrentFirstName;
    if (!col(7).empty()) clients += " (sowie: " + col(7) + ")";
    cell(clients);
    cell(col(8));

    std::string functions;
    // Digit d has its label at d + 1, so "01" in column 9 names labels 1 and 2 of the functions
    // row.
    for (int d = 0; d <= 5; ++d)
        if (AnswerHasOption(col(9), static_cast<char>('0' + d))) Join(functions, ProtocolValueLabels[RowFunctions][d + 1]);
    cell(functions);
    // A "0" here stands for the therapist of the case and is replaced by that name.
    cell(col(10) == "0" ? CurrentTherapist : col(10));

    const std::int32_t kind = ParseIntOrMissing(col(ProtocolContactTypeColumn));
    // The range check guards the index into ContactTypeNames; a stored "7" gives an empty cell.
    cell(col(ProtocolContactTypeColumn).empty() || kind < 1 || kind > 5 ? std::string() : ContactTypeNames[kind]);

    std::string events;
    for (int k = 1; k <= 14; ++k)
        if (AnswerHasOption(col(ProtocolLifeEventColumn), InterviewCodeFromNumber(k)))
            Join(events, ProtocolValueLabels[RowEvents][k]);
    // The free text joins after the 14 listed events, so that the valence appended next stands
    // directly behind it.
    Join(events, col(ProtocolOtherEventTextColumn));
    if (col(ProtocolOtherEventValenceColumn) == "1") events += " (positiv)";
    if (col(ProtocolOtherEventValenceColumn) == "0") events += " (negativ)";
    cell(events);

    for (int first : {11, 14}) {
        std::string list = col(first);
        for (int c = first + 1; c <= first + 2; ++c)
            if (!col(c).empty()) list += ", " + col(c);
        cell(list);
    }

    std::string impressions;
    for (int p = 1; p <= 22; ++p) {
        // Pair p owns the labels 2p - 1 and 2p: pair 3 uses 5 and 6, pair 22 uses 43 and 44. Code
        // "0" means both poles and prints them joined by " & "; a cell with another value adds
        // nothing.
        const std::string& code = col(ImpressionPairColumn(p));
        const std::string& favourable = ImpressionLabels[2 * p - 1];
        const std::string& unfavourable = ImpressionLabels[2 * p];
        if (code == "1") Join(impressions, favourable);
        if (code == "-1") Join(impressions, unfavourable);
        if (code == "0") Join(impressions, favourable + " & " + unfavourable);
    }
    cell(impressions);

    const double rdq = ShownImpressionIndex(AppointmentProtocols, e);
    // MissingValueD is a marker, not a score. Without this test it would be printed as a number
    // and run through the hint bands.
    const bool missing = rdq == MissingValueD;
    line += (missing ? std::string() : FormatNumber(2, rdq)) + " $";
    line += missing ? std::string() : ImpressionRiskHint(rdq);
    return line;
}

} // namespace

std::string ProtocolExportFileName() { return "ZV_" + ClientFilePrefix + "_Terminprotokolle.doc"; }

std::string ImpressionRiskHint(double rdq)
{
    // The bands overlap and a later match overwrites an earlier one, so the order of the tests
    // matters. An index of 60 passes the first three and ends with the "akut" hint; 200 passes the
    // last three and ends with the question.
    std::string hint;
    if (rdq <= 105.0) hint = "latent gefährdet: Hilfen organisieren";
    if (rdq <= 85.0) hint = "hoch gefährdet: Krisenintervention";
    if (rdq <= 65.0) hint = "akut gefährdet: Sofortmaßnahmen ergreifen";
    if (rdq >= 155.0) hint = "stabil";
    if (rdq >= 185.0) hint = "sehr stabil";
    if (rdq == 200.0) hint = "realistische Einschätzung?";
    return hint;
}

std::string ProtocolExportText()
{
    std::string text;
    const auto line = [&text](const std::string& l) { text += l + "\r\n"; };
    line("ZELVARION Terminprotokolle für " + CurrentSurname + ", " + CurrentFirstName + " vom " + TodayText);
    line("");
    line("geb.: " + CurrentBirthDate);
    line("ZELVARION-Nr.: " + CurrentClientNumber);
    line("");
    line(std::to_string(AppointmentProtocolCount) + " Terminprotokolle:");
    line("");
    std::string header;
    for (int t = 0; t <= 10; ++t) header += AppointmentProtocolTitles[t] + "$";
    // The title order follows the cells of EntryLine, not the column numbers of the data: title 17
    // heads the contact kind and 18 the events, followed by the themes. A cell added there needs
    // its title at the same position here.
    for (int t : {17, 18, 11}) header += AppointmentProtocolTitles[t] + "$";
    header += AppointmentProtocolTitles[14] + " $ Eindruck $ RDQ $ Hinweis";
    line(header);
    // Entries count from 1; the second bound keeps the index inside the table if the count exceeds
    // its capacity.
    for (std::int32_t e = 1; e <= AppointmentProtocolCount && e <= ProtocolCapacity; ++e) line(EntryLine(e));
    return text;
}

bool ExportProtocols()
{
    const std::filesystem::path folder = StartFolder / "Termine";
    const std::string name = ProtocolExportFileName();
    std::error_code error;
    // The overload with an error code reports a failure through error instead of throwing; a
    // folder that already exists is no error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        zv::ShowMessage((folder / name).string() +
                        ": Die Datei konnte nicht gespeichert werden (der Ordner \"Termine\" lässt sich nicht "
                        "anlegen).");
        return false;
    }
    const zv::WriteResult result = zv::WriteFileAtomically(folder / name, ProtocolExportText());
    if (!result) {
        zv::ShowMessage(zv::WriteFailureMessage(result));
        return false;
    }
    zv::ShowMessage("Im Ordner \"Termine\" unter \"" + name + "\" gespeichert!");
    return true;
}
