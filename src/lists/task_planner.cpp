#include "lists/task_planner.h"

#include <algorithm>

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/case_service.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/derive/scoring_hooks.h"
#include "casedata/model/clearing.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "casedata/model/types.h"
#include "forms/window_registry.h"
#include "lists/case_checks.h"
#include "lists/case_contacts.h"
#include "lists/case_headers.h"
#include "lists/case_table.h"
#include "lists/quiet_run.h"
#include "lists/statistics_collector.h"
#include "lists/statistics_documents.h"
#include "lists/statistics_state.h"
#include "lists/task_planner_risk.h"
#include "lists/task_planner_sort.h"
#include "platform/ui_services.h"
#include "scoring/prognosis_evaluation.h"
#include "shell/form_links.h"

namespace {

void Sync() { Windows().Sync(TWindowId::TaskPlanner); }

TControlState& Control(const std::string& name) { return TerminplanerModel().Controls[name]; }

void InitialState(TTaskPlannerModel& m)
{
    m = TTaskPlannerModel{};
    m.Controls.Add("Info", TControlKind::Label, "Die nächsten Aufgaben: ");
    m.Controls.Add("B_Hilfe", TControlKind::Button, "Hilfe");
    m.Controls.Add("Starten", TControlKind::Button, "Starten");
    m.Controls.Add("Beenden", TControlKind::Button, "Beenden");
    m.Controls["Beenden"].Visible = false;
    m.Caption = TaskPlannerInitialCaption;
    m.Grid.Name = "Termine";
    m.Grid.Width = 826;
    m.Grid.Height = 688;
    m.Grid.SetColCount(4);
    m.Grid.SetRowCount(26);
    for (int r = 0; r < 26; ++r) m.Grid.SetRowHeight(r, TaskPlannerRowHeight);
}

// A grid of one title row.
void ResetGrid(const std::vector<std::string>& titles)
{
    TerminplanerModel().ListRows = 0;
    TerminplanerModel().SortedColumn = -1;
    TGridModel& grid = TerminplanerModel().Grid;
    grid.ClearCells(grid.ColCount() - 1, grid.RowCount() - 1);
    grid.SetColCount(static_cast<int>(titles.size()));
    grid.SetRowCount(1);
    grid.SetRowHeight(0, TaskPlannerRowHeight);
    for (std::size_t c = 0; c < titles.size(); ++c) grid.SetCell(static_cast<int>(c), 0, titles[c]);
}

void SetRows(int count)
{
    TGridModel& grid = TerminplanerModel().Grid;
    grid.SetRowCount(count);
    for (int r = 0; r < count; ++r) grid.SetRowHeight(r, TaskPlannerRowHeight);
}

// The steps every opening routine shares: the bar at 0, only "Starten",
// the caption of the mode and the info text, the grid with its titles.
void PrepareMode(const char* list, const char* info, const std::vector<std::string>& titles)
{
    TTaskPlannerModel& m = TerminplanerModel();
    m.Progress = 0;
    m.ProgressVisible = true;
    Control("Beenden").Visible = false;
    Control("Starten").Visible = true;
    Control("Info").Text = info;
    m.Caption = std::string(ArchiveModeFlag ? "ZELVARION Archiv: " : "ZELVARION Aktuell: ") + list;
    ResetGrid(titles);
    Sync();
}

// The titles of the client list; the offence columns stay untitled (and
// empty) without the criminality option, as in the written list.
std::vector<std::string> ClientOverviewTitles()
{
    std::vector<std::string> titles;
    for (int c = 1; c <= 14; ++c) titles.push_back(ClientListColumnShown(c) ? ClientListTable[c][0] : std::string());
    return titles;
}

std::string DocumentTitle(const char* list)
{
    return std::string("ZELVARION ") + list + (ArchiveModeFlag ? " (Archiv)" : "") + " vom " + TodayText;
}

bool Write(const char* stem, const TListLines& lines)
{
    return WriteListDocument("Listen", ListDocumentName(stem), lines);
}

} // namespace

TTaskPlannerModel& TerminplanerModel()
{
    static TTaskPlannerModel* model = [] {
        auto* m = new TTaskPlannerModel();
        InitialState(*m);
        return m;
    }();
    return *model;
}

void ResetTerminplanerModel() { InitialState(TerminplanerModel()); }

void SetPlannerProgress(std::int32_t percent)
{
    TerminplanerModel().Progress = std::clamp<std::int32_t>(percent, 0, 100);
    Sync();
}

const std::vector<std::string>& DueTaskTitles()
{
    static const std::vector<std::string> titles{"ZV-Nr.", "Klient", "Letzte Befragung", "Was ist zu tun?"};
    return titles;
}

std::vector<std::string> RiskLoadTitles()
{
    std::vector<std::string> titles{"ZV-Nr.", "Klient", "beendet", "RBI SB", "RBI FB", "RBI KB",
                                    "DRP SB", "DRP FB", "DRP KB", "Subj SB", "Subj FB", "Subj KB",
                                    "Subj. Einschätzung"};
    for (int i = 1; i <= 4; ++i) titles.push_back(OffenceHistoryLabels[i]);
    return titles;
}

void OpenTaskPlanner()
{
    InitCatalogue();
    PrepareMode("Terminplaner", "Terminplan erstellen...", DueTaskTitles());
    Windows().Show(TWindowId::TaskPlanner);
}

void OpenClientOverview()
{
    // The error protocol is begun by the run ("Starten"), which writes it
    // with the client list; opening the window writes nothing.
    PrepareMode("Klientenübersicht", "Klientenliste zusammenstellen...", ClientOverviewTitles());
    Windows().Show(TWindowId::TaskPlanner);
}

void OpenRiskLoadList()
{
    PrepareMode("Risikobelastung", "Risikobelastung ermitteln...", RiskLoadTitles());
    Windows().Show(TWindowId::TaskPlanner);
}

// ---- the three lists ------------------------------------------------------

void BuildDueTaskList()
{
    TTaskPlannerModel& m = TerminplanerModel();
    {
        const TCaseListRun run;
        BuildCaseIndex();
        CollectCaseContacts([](std::int32_t, std::int32_t) {});
        FindLastInterviewPerCase();
        MarkActiveCases();
        CheckCaseTasks(&SetPlannerProgress);
    }
    SetPlannerProgress(100);
    const std::int32_t n = ParseIntOrMissing(CaseTaskTexts[0]);
    Control("Info").Text = "Anstehende Aufgaben bei " + CaseTaskTexts[0] + " Klienten:";
    SetRows(IsMissing(n) ? 1 : n + 1);
    int row = 0;
    for (std::int32_t k = 1; k <= CaseCount; ++k) {
        if (CaseTaskTexts[k].empty()) continue;
        ++row;
        m.Grid.SetCell(0, row, CaseKeys[k]);
        m.Grid.SetCell(1, row, CaseClientNames[k]);
        m.Grid.SetCell(2, row, CaseLastInterviewTexts[k]);
        m.Grid.SetCell(3, row, CaseTaskTexts[k]);
    }
    m.ListRows = row;
    // The rows show whole while the message about the list is open.
    m.Grid.SizeColumnsToContents();
    Sync();
    WriteTaskPlannerList();
}

void BuildClientOverview()
{
    TTaskPlannerModel& m = TerminplanerModel();
    {
        const TCaseListRun run;
        SetPlannerProgress(2);
        BuildCaseIndex();
        SetPlannerProgress(4);
        CollectCaseContacts([](std::int32_t, std::int32_t) {});
        SetPlannerProgress(6);
        FindLastInterviewPerCase();
        SetPlannerProgress(8);

        StatisticsYear = TodayYear;
        ClearCaseIncludedFlags();
        ClearClientListTable();
        for (std::int32_t k = 1; k <= CaseCount; ++k) CaseIncludedFlags[k] = true;
        CaseStatisticsResults[1][1] = std::to_string(CaseCount);
        StartClientOverviewDocuments();
        if (CaseCount > 0) {
            TStatisticsProgress progress;
            progress.Planner = &SetPlannerProgress;
            CollectCaseStatistics(1, progress);
        }
    }
    SetPlannerProgress(100);
    Control("Info").Text = "Klientenübersicht vom " + TodayText + " (N=" + ClientListTable[0][0] + ")";

    const std::int32_t n = ParseIntOrMissing(ClientListTable[0][0]);
    const std::int32_t rows = IsMissing(n) ? 0 : std::clamp<std::int32_t>(n, 0, MaxCases);
    SetRows(rows + 1);
    for (std::int32_t r = 1; r <= rows; ++r) {
        if (ClientListTable[0][r].empty()) continue;
        for (int c = 1; c <= 14; ++c) {
            if (!ClientListColumnShown(c)) continue;
            const std::string& text = ClientListTable[c][r];
            m.Grid.SetCell(c - 1, r, IsMissingText(text) ? std::string() : text);
        }
    }
    m.ListRows = rows;
    m.Grid.SizeColumnsToContents();
    Sync();
    WriteClientList("");
    if (FinishStatisticsDocuments()) zv::ShowMessage("Klientenliste im Ordner \"Listen\" gespeichert!");
}

namespace {

// The risk load takes only the prognosis results of its readings.  The case
// summary texts come last in a reading, after the prognosis, and feed
// nothing the prognosis reads (of this interview or of the first one read
// for it); the slots are cleared after each case, so the readings of the
// list leave them out.
class TReadingsWithoutSummaryTexts {
public:
    TReadingsWithoutSummaryTexts() : saved(ScoringServices().BuildCaseSummaryTexts)
    {
        ScoringServices().BuildCaseSummaryTexts = nullptr;
    }
    ~TReadingsWithoutSummaryTexts() { ScoringServices().BuildCaseSummaryTexts = saved; }
    TReadingsWithoutSummaryTexts(const TReadingsWithoutSummaryTexts&) = delete;
    TReadingsWithoutSummaryTexts& operator=(const TReadingsWithoutSummaryTexts&) = delete;

private:
    void (*saved)(Befragung&);
};

} // namespace

void BuildRiskLoadList()
{
    TTaskPlannerModel& m = TerminplanerModel();
    std::vector<std::vector<std::string>> rows;
    TRiskLoadFigures figures;
    {
        const TCaseListRun run;
        SetPlannerProgress(3);
        BuildCaseIndex();
        SetPlannerProgress(6);
        CollectCaseContacts([](std::int32_t, std::int32_t) {});
        SetPlannerProgress(9);
        // Each case reads its latest interview (and the scoring perhaps its
        // first) into a cleared set of slots and clears what it read.
        ClearAllCaseData();
        const TReadingsWithoutSummaryTexts withoutTexts;
        // Every reading goes into slots and working tables that the clearing
        // left clear, and of a first interview the list needs only what the
        // prognosis carries over from it.
        const TReadingsIntoClearedData intoClearedData;
        const TFirstInterviewsForCarryOverOnly firstForCarryOver;
        for (std::int32_t k = 1; k <= CaseCount; ++k) {
            const std::string key = CaseKeys[k];
            const std::string client = CaseClientNames[k];
            ScanClientInterviews(key);
            const std::int32_t last = InterviewCount;
            const auto file = FindFirstCaseFile(CaseInterviewMask(key, last));
            bool failed = false;
            if (!file.empty() && TInterviewSlots::InRange(last)) {
                SetPlannerProgress(static_cast<std::int32_t>(static_cast<std::int64_t>(k) * 90 / CaseCount + 10));
                const bool terminated = !IsMissing(TerminationInterview);
                // The slot is clear unless written since the last clearing.
                if (Interviews.Marked(last)) ClearCaseRecord(Interviews[last]);
                Befragung& record = Interviews[last];
                failed = !ReadInterviewFile(file.filename().string(), record);
                if (!failed) {
                    rows.push_back(RiskLoadCaseCells(key, client, terminated, record.PrognosisResults));
                    figures.Add(RiskLoadMeasures(record.PrognosisResults));
                }
            }
            // The clearing takes only the slots written since the last one,
            // a read that failed half way included.
            ClearAllCaseData();
            if (RiskLoadClearsEverySlot)
                for (int slot = TInterviewSlots::Low; slot <= TInterviewSlots::High; ++slot)
                    ClearCaseRecord(Interviews[slot]);
        }
    }
    const int n = static_cast<int>(rows.size());
    SetRows(n + 1 + RiskLoadFigureRows);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < RiskLoadColumnCount; ++c) m.Grid.SetCell(c, r + 1, rows[static_cast<std::size_t>(r)][c]);
    m.ListRows = n;
    const auto figureRows = figures.Rows();
    for (int i = 0; i < static_cast<int>(figureRows.size()); ++i)
        for (int c = 0; c < RiskLoadColumnCount; ++c)
            m.Grid.SetCell(c, n + 1 + i, figureRows[static_cast<std::size_t>(i)][c]);
    Control("Info").Text = "Risikobelastung vom " + TodayText + " (N=" + std::to_string(n) + ")";
    m.Grid.SizeColumnsToContents();
    Sync();
    WriteRiskLoadList();
}

// ---- opening a case -------------------------------------------------------

namespace {

// The first file of interview `number` of the key read into its slot, with
// the current interview set to it; false when there is none or it cannot
// be read.
bool ReadPlannerInterview(const std::string& key, std::int32_t number)
{
    const auto file = FindFirstCaseFile(CaseInterviewMask(key, number));
    if (file.empty() || !TInterviewSlots::InRange(number)) return false;
    CurrentInterviewNumberText = std::to_string(number);
    CurrentInterviewNumber = number;
    OpenInterviewNumberText = std::to_string(number);
    CurrentInterviewIndex = number;
    return ReadInterviewFile(file.filename().string(), Interviews[number]);
}

} // namespace

bool OpenPlannerCase(const std::string& key)
{
    // The windows of the case in hand let go of it first.
    if (!MayChangeCaseInHand(TWindowId::TaskPlanner)) return false;
    ClearAllCaseData();
    Control("Info").Text = "Fall " + key + " wird geöffnet...";
    TerminplanerModel().ProgressVisible = true;
    SetPlannerProgress(10);

    const bool first = ReadPlannerInterview(key, 0);
    // Without a first interview the client's files are found by the key
    // itself, not by the (empty) client number of the cleared case.
    if (Interviews[0].Loaded) {
        BuildClientFilePrefix();
    } else {
        ClientFilePrefix = key;
        ScanClientInterviews(key);
    }
    bool latest = false;
    if (InterviewCount > 0) {
        latest = ReadPlannerInterview(key, InterviewCount);
        if (!latest && first) {
            // The latest interview could not be read: the case opens on
            // its first interview.
            CurrentInterviewNumberText = OpenInterviewNumberText = "0";
            CurrentInterviewNumber = CurrentInterviewIndex = 0;
        }
    }
    if (!first && !latest) {
        ClearAllCaseData();
        NoteCaseInHand();
        zv::ShowMessage("Der Fall " + key + " kann nicht geöffnet werden: keine seiner Befragungen ließ sich lesen.");
        return false;
    }
    ReloadClientFlag = false;
    NewClientFlag = false;
    NewInterviewFlag = false;
    NoteCaseInHand();
    OpenCaseWindow();
    return true;
}

// ---- the documents --------------------------------------------------------

TListLines TaskPlannerListLines()
{
    TListLines lines{DocumentTitle("Terminplaner"), "",
                     "ZELVARION-Nr.$Klient$Beginn$letzte Befragung$Zuständig$Was ist zu tun?$Anmerkungen"};
    for (std::int32_t k = 1; k <= CaseCount; ++k) {
        if (CaseTaskTexts[k].empty()) continue;
        lines.push_back(CaseKeys[k] + "$" + CaseClientNames[k] + "$" + CaseFirstInterviewTexts[k] + "$" +
                        CaseLastInterviewTexts[k] + "$" + CaseLastTherapists[k] + "$" + CaseTaskTexts[k] + "$");
    }
    return lines;
}

bool WriteTaskPlannerList()
{
    if (!Write("ZV_Terminplaner", TaskPlannerListLines())) return false;
    zv::ShowMessage("Terminplaner im Ordner \"Listen\" gespeichert!");
    return true;
}

TListLines RiskLoadListLines()
{
    const TGridModel& grid = TerminplanerModel().Grid;
    TListLines lines{DocumentTitle("Risikobelastung"), ""};
    for (int r = 0; r < grid.RowCount(); ++r) {
        std::string line;
        bool any = false;
        for (int c = 0; c < grid.ColCount(); ++c) {
            if (c > 0) line += " $ ";
            line += grid.Cell(c, r);
            any = any || !grid.Cell(c, r).empty();
        }
        if (any) lines.push_back(line);
    }
    lines.emplace_back();
    lines.emplace_back("Mit * sind Erkenntnisse aus Therapeutensicht (FB) gekennzeichnet.");
    return lines;
}

bool WriteRiskLoadList()
{
    const std::string name = ListDocumentName("ZV_Risikobelastung");
    if (!Write("ZV_Risikobelastung", RiskLoadListLines())) return false;
    zv::ShowMessage("Im Ordner \"Listen\" unter \"" + name + "\" gespeichert!");
    return true;
}

// ---- the handlers ---------------------------------------------------------

namespace terminplaner {

void StartenClick()
{
    TTaskPlannerModel& m = TerminplanerModel();
    {
        const TCaseInHandClosedForRun closed;
        if (!closed.Granted()) return;
        const TWindowRun run(m.BusyCursor, TWindowId::TaskPlanner);
        if (PlannerTasksModeFlag) BuildDueTaskList();
        else if (PlannerClientListModeFlag) BuildClientOverview();
        else if (PlannerRiskListModeFlag) BuildRiskLoadList();
    }
    m.ProgressVisible = false;
    Control("Starten").Visible = false;
    Control("Beenden").Visible = true;
    Sync();
}

void TermineSelection(std::int32_t column, std::int32_t row)
{
    if (column != 0 || row < 1) return;
    const std::string text = TerminplanerModel().Grid.Cell(0, row);
    // Only a key of the case table opens a case (the figure rows' title and
    // empty cells are none).
    if (text.empty() || text == "Kennwerte:" || CaseRowOfKey(text) == 0) return;
    OpenPlannerCase(text);
    Sync();
}

void BeendenClick() { Windows().Close(TWindowId::TaskPlanner); }

void SortByColumn(std::int32_t column, bool descending)
{
    TTaskPlannerModel& m = TerminplanerModel();
    SortListRows(m.Grid, m.ListRows, column, descending);
    m.SortedColumn = column;
    m.SortedDescending = descending;
    Sync();
}

void TitleClick(std::int32_t column)
{
    const TTaskPlannerModel& m = TerminplanerModel();
    SortByColumn(column, column == m.SortedColumn && !m.SortedDescending);
}

std::pair<std::int32_t, std::int32_t> HelpEntry()
{
    if (PlannerClientListModeFlag) return {TaskPlannerHelpTopic, 2};
    if (PlannerRiskListModeFlag) return {TaskPlannerHelpTopic, 4};
    return {TaskPlannerHelpTopic, 5};
}

} // namespace terminplaner
