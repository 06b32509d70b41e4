/*
 * Runs the checks of the case assignment over the folder and turns the case table they fill into a
 * document, which goes to disk and into the window's memo. The checks hand over their results
 * through global columns: element 0 holds a count as text, and elements 1 to CaseCount hold the
 * cases. One column table drives both the header row and the case rows, so the two stay aligned
 * when a column is left out. The lines may be built only after the checks have run, as they read
 * whatever the columns hold at that moment.
 */
#include "lists/case_assignment.h"

#include <array>
#include <string>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "lists/batch_tools.h"
#include "lists/case_checks.h"
#include "lists/case_contacts.h"
#include "lists/case_headers.h"
#include "lists/case_table.h"

namespace {

// A column of the list: its header, whether it is shown, its cell of row k.
struct TAssignmentColumn {
    // Shared by the header row and the case rows, so a new column needs just one entry in the
    // table. Cell is a plain function pointer, so its lambda cannot capture anything and has to
    // read the global columns.
    const char* Header;
    const TCaseTexts* Optional;   // shown only when element 0 is not "0"
    std::string (*Cell)(std::int32_t k);
};

std::string Text(const TCaseTexts& column, std::int32_t k) { return column[k]; }

const std::array<TAssignmentColumn, 14>& AssignmentColumns()
{
    // The order here is the order in the document. The two "davon mehrfach" columns each refer to
    // the column on their left, so they must stay behind it. A follow-up count of -1 gives an
    // empty cell, whereas 0 is printed as "0".
    static const std::array<TAssignmentColumn, 14> columns = {{
        {"ZV-Nr.", nullptr, [](std::int32_t k) { return CaseKeys[k] + (CaseActiveFlags[k] ? "(*)" : ""); }},
        {"davon mehrfach", &ClientNumberConflicts, [](std::int32_t k) { return Text(ClientNumberConflicts, k); }},
        {"Befragungen", nullptr, [](std::int32_t k) { return std::to_string(CaseFileCounts[k]); }},
        {"davon mehrfach", &DuplicateInterviewCodes, [](std::int32_t k) { return Text(DuplicateInterviewCodes, k); }},
        {"mehrfache Beendigungen", &MultipleTerminationTexts,
         [](std::int32_t k) { return Text(MultipleTerminationTexts, k); }},
        {"fehlende Befragungen", &MissingInterviewCodes, [](std::int32_t k) { return Text(MissingInterviewCodes, k); }},
        {"Beginn", nullptr, [](std::int32_t k) { return Text(CaseFirstInterviewTexts, k); }},
        {"letzte Befragung", nullptr, [](std::int32_t k) { return Text(CaseLastInterviewTexts, k); }},
        {"beendet", nullptr, [](std::int32_t k) { return Text(CaseTerminationTexts, k); }},
        {"Katamnesen", nullptr,
         [](std::int32_t k) { return CaseFollowUpCounts[k] == -1 ? std::string() : std::to_string(CaseFollowUpCounts[k]); }},
        {"zuständig", nullptr, [](std::int32_t k) { return Text(CaseLastTherapists, k); }},
        {"Klient", nullptr, [](std::int32_t k) { return Text(CaseClientNames, k); }},
        {"Geburtsdatum", nullptr, [](std::int32_t k) { return Text(CaseBirthDates, k); }},
        {"Geburtsort", nullptr, [](std::int32_t k) { return Text(CaseBirthPlaces, k); }},
    }};
    return columns;
}

// Compares text, not a number: an empty element 0, as before a check has run, would count as
// shown.
bool Shown(const TAssignmentColumn& column) { return column.Optional == nullptr || (*column.Optional)[0] != "0"; }

// The cells joined by "$", without a "$" after the last.
template <typename CellOf>
std::string Row(CellOf cellOf)
{
    std::string row;
    // A flag and not row.empty(), because the first cell may itself be empty: the cells "" and "a"
    // must give "$a", or all later cells would move one column to the left.
    bool first = true;
    for (const TAssignmentColumn& column : AssignmentColumns()) {
        if (!Shown(column)) continue;
        if (!first) row += '$';
        first = false;
        row += cellOf(column);
    }
    return row;
}

} // namespace

// Builds the counts, the hints and the header first, then one row per case. The hints show every
// count, even a "0" whose column is left out below.
TListLines CaseAssignmentListLines()
{
    TListLines lines = {
        "ZELVARION Fallzuordnung vom " + TodayText,
        "Im Verzeichnis insgesamt: " + std::to_string(CaseCount) + " Fälle",
        "(*) davon aktive Fälle: " + std::to_string(ActiveCaseCount),
        "",
        "Hinweise: ",
        "- Mehrere ZELVARION-Nummern für einen Klienten: " + ClientNumberConflicts[0],
        "- Mehrere Klienten mit derselben ZELVARION-Nummer: " + CaseClientNames[0],
        "- Mehrfach dieselbe Befragungs-Nummer: " + DuplicateInterviewCodes[0],
        "- Mehrfache Beendigungen: " + MultipleTerminationTexts[0],
        "- Fehlende Befragungen: " + MissingInterviewCodes[0],
        "",
        Row([](const TAssignmentColumn& column) { return std::string(column.Header); }),
    };
    // Starts at 1, since element 0 of the columns holds the count and not a case.
    for (std::int32_t k = 1; k <= CaseCount; ++k)
        lines.push_back(Row([k](const TAssignmentColumn& column) { return column.Cell(k); }));
    return lines;
}

bool WriteCaseAssignmentList(const TListLines& lines)
{
    return WriteListDocument("Listen", ListDocumentName("ZV_Fallzuordnung"), lines);
}

// Works in three steps: fill the case table, write the document, show the outcome. A document that
// could not be written does not stop the run; the flag goes on to ShowListRunResult, and the
// counts are shown all the same.
void RunCaseAssignmentCheck()
{
    const TCaseListRun run;
    {
        // Switches the planner mode off for this block alone; its previous value is back before
        // the document is built. The order inside matters: CheckInterviewNumbers goes up to the
        // last interview number of each case, so FindLastInterviewPerCase has to come before it.
        const TOutsidePlannerMode checks;
        InitCatalogue();
        BuildCaseIndex();
        CheckClientNumberConflicts();
        CollectCaseContacts();
        FindLastInterviewPerCase();
        CheckInterviewNumbers();
        MarkActiveCases();
        CheckCaseTasks();
    }
    const TListLines lines = CaseAssignmentListLines();
    const bool written = WriteCaseAssignmentList(lines);
    // The order decides which label gets which count: the first goes to L_Erg_1, the fifth to
    // L_Erg_5. It is also the order of the hints in the document.
    const std::array<const TCaseTexts*, 5> counts = {&ClientNumberConflicts, &CaseClientNames,
                                                     &DuplicateInterviewCodes, &MultipleTerminationTexts,
                                                     &MissingInterviewCodes};
    for (std::size_t i = 0; i < counts.size(); ++i)
        BatchControl("L_Erg_" + std::to_string(i + 1)).Text = (*counts[i])[0];
    ShowListRunResult(lines, written, CaseCount);
}
