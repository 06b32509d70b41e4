/*
 * Fills one result column by going through the included cases three times: first interviews with
 * their appointment protocols, then terminations, then last interviews. Each pass builds the rows
 * of a case, reads the header of one file into the current-interview globals and lets the row
 * counters add to the shared count tables. The first pass has to come first, because it stores the
 * year of the first interview that the two later passes put into their rows. The sums become
 * shares and result texts after the last pass.
 */
#include "lists/statistics_collector.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "casedata/casefile/case_folder.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "lists/case_headers.h"
#include "lists/case_table.h"
#include "lists/statistics_contacts.h"
#include "lists/statistics_documents.h"
#include "lists/statistics_rows.h"
#include "lists/statistics_state.h"
#include "lists/year_tests.h"
#include "scoring/appointment_protocol_figures.h"

namespace {

// Changes the letters A to Z and leaves all other bytes alone, so umlauts in a name stay as they
// are.
std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string LowerName(const std::filesystem::path& path) { return Lower(path.filename().string()); }

// The last interview a column reads of case k: for the year column the last
// one dated in the year, else (and when there is none) the case's last
// one.  The lower-case file name, or empty.
std::string LastInterviewName(std::int32_t k, std::int32_t column)
{
    const std::string& key = CaseKeys[k];
    const std::int32_t n = LastInterviewNumbers[k];
    if (column == 3) {
        const std::string mask = LastInterviewFileInYear(StatisticsYear, n, key);
        if (!mask.empty()) {
            const auto found = FindFirstCaseFile(mask);
            if (!found.empty()) return LowerName(found);
        }
    }
    return InterviewFileOfNumber(n, key);
}

struct TCollector {
    std::int32_t Column;
    bool Overview;
    // Indexed by case number. An entry stays MissingValue until FirstInterview has read the
    // header, and keeps it when that file is absent or unreadable.
    std::vector<std::int32_t> FirstYears;

    // Gives each pass fresh rows. During the first pass FirstYear is still missing here, so
    // FirstInterview sets it itself once the header is read.
    TCaseRows RowsOf(std::int32_t k) const
    {
        TCaseRows rows;
        rows.Column = Column;
        rows.Case = k;
        rows.Key = CaseKeys[k];
        rows.FirstYear = FirstYears[static_cast<std::size_t>(k)];
        return rows;
    }

    void FirstInterview(std::int32_t k);
    void Protocols(TCaseRows& rows, const TInterviewHeader& f, std::int32_t talks, TStatisticsFile& file);
    void Termination(std::int32_t k);
    void LastInterview(std::int32_t k);
};

void TCollector::FirstInterview(std::int32_t k)
{
    TCaseRows rows = RowsOf(k);
    const auto found = FindFirstCaseFile(CaseInterviewMask(rows.Key, 0));
    if (found.empty()) {
        rows.Miss(3);
        rows.Hint("$Erstbefragung fehlt", "", THintKind::Data);
        rows.Apply();
        return;
    }
    const std::string name = LowerName(found);
    TStatisticsFile file(name);
    if (!ReadCaseHeaderOnce(name)) {
        // The reader has said why; the case's first-interview rows are missing.
        file.ReadItems({});
        rows.Hint("$Angaben nicht lesbar in Befragung ", name, THintKind::Data);
        rows.Miss(3);
        // Rows 15 to 19 take part only with the criminality option, so only then are they marked
        // missing.
        if (CriminalityOptionFlag)
            for (std::int32_t r = 15; r <= 19; ++r) rows.Miss(r);
        rows.Apply();
        return;
    }
    // A copy is needed: the LastSetting callback in Protocols may read another interview's header
    // while this one is still in use.
    const TInterviewHeader f = CurrentInterviewHeader();
    rows.FirstYear = DateTextYear(f.InterviewDate);
    FirstYears[static_cast<std::size_t>(k)] = rows.FirstYear;
    CountFirstInterviewRows(rows, f, file);

    std::int32_t talks = 0;
    // Talks count only when the first interview is dated in StatisticsYear, whatever the column.
    // For 2025, a first interview of 10.01.2025 with 3 talks adds 3 to entries 0 and 1; one of
    // 2024 leaves talks at 0. Protocols passes the number on to the type counts.
    if (!IsMissing(rows.FirstYear) && rows.FirstYear == StatisticsYear && !IsMissing(f.PreliminaryTalks)) {
        talks = f.PreliminaryTalks;
        AppointmentTypeCounts[0] += talks;
        AppointmentTypeCounts[1] += talks;
    }
    if (!Overview && !file.Unreadable()) Protocols(rows, f, talks, file);
    rows.Apply();
}

// Adds the case's protocol entries to the period counts, the appointment list and the type counts,
// then compares the sums. The type counts are not reset between cases, so that comparison covers
// everything counted in the column so far.
void TCollector::Protocols(TCaseRows& rows, const TInterviewHeader& f, std::int32_t talks, TStatisticsFile& file)
{
    if (!file.ReadProtocols()) {
        rows.HintUnreadable(file);
        return;
    }
    // With StatisticsYear 2025 the year column passes 2025 and 2026; the other columns start at
    // the year of the first interview.
    const std::int32_t from = Column == 3 ? StatisticsYear : rows.FirstYear;
    CountCaseProtocolsInPeriod(static_cast<Single>(from), static_cast<Single>(StatisticsYear + 1));
    // Periods 1 to 5 go to rows 77 to 81, which become percentages at the end of the run. Missing
    // values are left out so that the marker is not added as a number.
    for (std::int32_t j = 1; j <= 5; ++j)
        if (!IsMissing(ProtocolCountsInPeriod[j])) CaseStatisticsCounts[76 + j] += ProtocolCountsInPeriod[j];
    // Asks for scanned entries, not for entries of the year: a case whose entries all lie in other
    // years gets no hint.
    if (ScannedProtocolCount == 0) rows.Hint("$keine Terminprotokolle eingetragen", "", THintKind::Data);

    TCaseAppointments appointments;
    appointments.Key = rows.Key;
    appointments.Delict = f.Delict;
    appointments.TherapyForm = f.TherapyForm;
    appointments.PlaceName = f.PlaceName;
    appointments.Talks = talks;
    // Remembers the answer, also an empty one for an absent or unreadable interview, so the
    // callback looks for the file at most once per case.
    std::optional<std::string> lastSetting;
    const std::int32_t k = rows.Case;
    // Holds a reference to the local lastSetting, so it must not be called after Protocols has
    // returned.
    appointments.LastSetting = [&lastSetting, k, this]() {
        if (!lastSetting) {
            const std::string name = LastInterviewName(k, Column);
            lastSetting = !name.empty() && ReadCaseHeaderOnce(name) ? CurrentSetting : std::string();
        }
        return *lastSetting;
    };

    bool any = false, lastWasConference = false;
    for (std::int32_t e = 1; e <= ScannedProtocolCount; ++e) {
        if (Column == 3 && DateTextYear(ScannedAppointmentProtocols[1][e]) != StatisticsYear) continue;
        AppendAppointmentList(AppointmentListLine(e, f.NameField, f.Therapist));
        lastWasConference = CountAppointmentTypes(e, appointments);
        any = true;
    }
    if (any) CheckContactSums(appointments, lastWasConference);
}

// Having no termination file is no error: the case leaves without a hint and without a missing
// row.
void TCollector::Termination(std::int32_t k)
{
    TCaseRows rows = RowsOf(k);
    const auto found = FindFirstCaseFile(LiteralMask(rows.Key) + "?z*.ani");
    if (found.empty()) return;
    const std::string name = LowerName(found);
    TStatisticsFile file(name);
    if (!ReadCaseHeaderOnce(name)) {
        rows.Hint("$Angaben nicht lesbar in Befragung ", name, THintKind::Data);
        rows.Miss(9);
    } else {
        CountTerminationRows(rows, CurrentInterviewHeader(), file);
    }
    rows.Apply();
}

void TCollector::LastInterview(std::int32_t k)
{
    TCaseRows rows = RowsOf(k);
    const std::string name = LastInterviewName(k, Column);
    if (name.empty()) return;
    // The catalogue is set up afresh before the items are read
    // (TStatisticsFile); the header does not depend on it.
    if (!ReadCaseHeaderOnce(name)) {
        rows.Hint("$Angaben nicht lesbar in Befragung ", name, THintKind::Data);
        rows.Apply();
        return;
    }
    const TInterviewHeader l = CurrentInterviewHeader();
    // LastInterviewName falls back to an interview of another year when the year has none. Its
    // rows are still counted, and the hint tells the reader so.
    if (Column == 3 && (IsMissing(l.InterviewYear) || l.InterviewYear != StatisticsYear))
        rows.Hint("$letzte Befragung nicht im Jahr " + std::to_string(StatisticsYear), "", THintKind::Plain);
    TStatisticsFile file(name);
    CountLastInterviewRows(rows, l, file);
    rows.Apply();
}

} // namespace

void CollectCaseStatistics(std::int32_t column, const TStatisticsProgress& progress)
{
    const TCaseListRun run;
    const std::int32_t n = ParseIntOrMissing(CaseStatisticsResults[column][1]);
    // The passes only add to these tables, so they start from zero for every column.
    CaseStatisticsCounts.Fill(0);
    CaseStatisticsMissing.Fill(0);
    AppointmentTypeCounts.Fill(0);
    ClientListTable[0][0] = std::to_string(IncludedCaseCount());

    std::int32_t before = 0;
    for (std::int32_t k = 1; k <= CaseCount; ++k)
        if (CaseIncludedFlags[k] && CaseHasInterviewBeforeYear(StatisticsYear, CaseKeys[k])) ++before;
    CaseStatisticsResults[column][2] = std::to_string(before);

    // One element more than there are cases, because cases are numbered from 1 and index the
    // vector directly.
    TCollector collector{column, PlannerClientListModeFlag,
                         std::vector<std::int32_t>(static_cast<std::size_t>(CaseCount) + 1, MissingValue)};
    if (collector.Overview && progress.Planner) progress.Planner(15);
    // The termination pass does not move the bar. Excluded cases do, so it reaches the maximum: 3
    // cases give 6 steps.
    const std::int32_t maximum = 2 * CaseCount;
    std::int32_t step = 0;
    const auto advance = [&] {
        ++step;
        if (progress.Window) progress.Window(step, maximum);
    };

    for (std::int32_t k = 1; k <= CaseCount; ++k) {
        if (CaseIncludedFlags[k]) collector.FirstInterview(k);
        advance();
    }
    for (std::int32_t k = 1; k <= CaseCount; ++k)
        if (CaseIncludedFlags[k]) collector.Termination(k);
    for (std::int32_t k = 1; k <= CaseCount; ++k) {
        if (CaseIncludedFlags[k]) collector.LastInterview(k);
        advance();
        // Step runs from CaseCount + 1 to 2 x CaseCount here. With 3 cases the values are 48, 81
        // and 115, the last cut to 100. With no cases the loop does not run, so there is no
        // division by zero.
        if (collector.Overview && progress.Planner)
            progress.Planner(std::clamp<std::int32_t>(step * 100 / CaseCount - 85, 0, 100));
    }

    std::string suffix;
    if (column == 2) suffix = " (aktive Klienten)";
    if (column == 3) suffix = " (für das Jahr " + std::to_string(StatisticsYear) + ")";
    WriteClientList(suffix);
    // Has to run before the result texts are made, which read rows 77 to 81 as percentages.
    TurnContactCountsIntoShares();
    if (progress.HintCounters) progress.HintCounters();
    ShareMissingCounts();
    for (std::int32_t r = 3; r <= 81; ++r) CaseStatisticsResults[column][r] = StatisticsResultText(r, n);
    // Type 1 lands in row 82, directly after the counted rows; entry 0 gets no row.
    for (std::int32_t j = 1; j <= AppointmentTypeCount; ++j)
        CaseStatisticsResults[column][81 + j] = std::to_string(AppointmentTypeCounts[j]);
    AppendErrorProtocol(" ");
    AppendErrorProtocol("--------------------------------------- ");
    AppendErrorProtocol(" ");
}
