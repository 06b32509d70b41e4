/*
 * Keeps the whole state of the statistics window in one static model and changes it through
 * preparation and button handlers. Preparation fills in labels, titles and defaults. "Auswerten"
 * checks the chosen data basis, has the columns counted, copies the results into the grid and then
 * writes the statistics. The viewer handlers load a document into a single shared text. Handlers
 * change the model first and then call Sync, which reaches the window through the registry.
 * Statistics rows without a label are left out, so grid rows are mapped through ShownRows.
 */
#include "lists/case_statistics_window.h"

#include <optional>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "forms/window_registry.h"
#include "help/help_table.h"
#include "lists/quiet_run.h"
#include "lists/statistics_documents.h"
#include "lists/statistics_run.h"
#include "lists/statistics_state.h"
#include "lists/task_planner.h"
#include "platform/atomic_file.h"
#include "platform/ui_services.h"
#include "shell/form_links.h"
#include "shell/shell_state.h"

// The blank at the end belongs to the text and is checked by the window's test, so it must not be
// trimmed.
const char* const BasisAlleContextText =
    "Es werden alle Fälle in der gewählten Datenbank ausgewertet – setzt voraus, daß in dem auszuwertenden Ordner "
    "nur die Befragungen enthalten sind, die Sie auswerten wollen, z.B. die Befragungen aller Klienten, die Sie "
    "bisher behandelt/begutachtet haben. ";
const char* const BasisAktivContextText =
    "Es werden in der gewählten Datenbank nur die Fälle ausgewertet, bei denen Sie in den Stammdaten der "
    "Erstbefragung die Frage „Aufnahme in die aktuelle Jahresstatistik“ bejaht haben – wenn Sie unsicher sind, bei "
    "welchen Klienten dies der Fall ist, können Sie nocheinmal zurückgehen in das Menü „Klienten“: markieren Sie "
    "dort im Filter der Suchmaske „Jahresstatistik“ und lassen sich alle Fälle anzeigen, bei denen die Aufnahme in "
    "die Jahresstatistik auf „aktiv“ gestellt ist. Wenn Sie die Einstellungen ändern wollen, öffnen Sie den "
    "betreffenden Fall und ändern den Eintrag zur Jahresstatisik in den Stammdaten.";
const char* const BasisJahrContextText =
    "Hier können Sie ein Referenzjahr eintragen – es werden dann nur die Fälle in der Auswertung berücksichtigt, in "
    "denen wenigstens eine Befragung im Referenzjahr stattgefunden hat (wird von ZELVARION regulär vorgeschlagen).";

namespace {

constexpr std::int32_t Maroon = 128;   // blue-green-red

std::vector<TCaseStatisticsControl> MakeControls()
{
    // The names are the keys the handlers use in Controls, so a renamed entry has to be renamed
    // there too. Parents stand before their children. Basis_Alle at 12, 24 inside Datenbasis at
    // 796, 16 ends up at 808, 40 in the client area.
    return {
        {"Datenbasis", TControlKind::Panel, nullptr, 796, 16, 200, 116, "Datenbasis"},
        {"Basis_Alle", TControlKind::CheckBox, "Datenbasis", 12, 24, 170, 22, "Alle Fälle"},
        {"Basis_aktiv", TControlKind::CheckBox, "Datenbasis", 12, 52, 170, 22, "Aktive Fälle"},
        {"Basis_Jahr", TControlKind::CheckBox, "Datenbasis", 12, 80, 70, 22, "Jahr: "},
        {"Referenzjahr", TControlKind::Edit, "Datenbasis", 86, 79, 64, 24, "JJJJ"},
        {"OK", TControlKind::Button, nullptr, 796, 146, 200, 30, "Auswerten"},
        {"FS_Progress", TControlKind::Panel, nullptr, 796, 186, 200, 18, ""},
        {"Panel_Fehldaten", TControlKind::Panel, nullptr, 796, 216, 200, 30, ""},
        {"Label_Fehldaten", TControlKind::Label, "Panel_Fehldaten", 8, 6, 130, 18, "Fehlende Daten:"},
        {"Label_Fehldat", TControlKind::Label, "Panel_Fehldaten", 142, 6, 50, 18, "0"},
        {"Panel_Fehldaten1", TControlKind::Panel, nullptr, 796, 252, 200, 30, ""},
        {"Label_Fehlcheck", TControlKind::Label, "Panel_Fehldaten1", 8, 6, 130, 18, "Datencheck fehlt:"},
        {"Label_Fehlchk", TControlKind::Label, "Panel_Fehldaten1", 142, 6, 50, 18, "0"},
        {"Fehler_Anzeigen", TControlKind::Button, nullptr, 796, 300, 200, 28, "Fehler anzeigen"},
        {"KL_Anzeigen", TControlKind::Button, nullptr, 796, 334, 200, 28, "Klienten anzeigen"},
        {"TL_Anzeigen", TControlKind::Button, nullptr, 796, 368, 200, 28, "Termine anzeigen"},
        {"B_Hilfe", TControlKind::Button, nullptr, 796, 660, 96, 28, "Hilfe"},
        {"Beenden", TControlKind::Button, nullptr, 900, 660, 96, 28, "Beenden"},
    };
}

void InitialState(TCaseStatisticsWindow& m)
{
    // Assigning in place drops texts, results and the viewer state but keeps the model object, so
    // references to the model itself stay valid.
    m = TCaseStatisticsWindow{};
    for (const TCaseStatisticsControl& c : CaseStatisticsControls()) m.Controls.Add(c.Name, c.Kind, c.Caption);
    // The control is reached through m and not through Control(): that helper calls FallstatModel,
    // whose static may still be under construction here, and re-entering its initialisation is
    // undefined behaviour.
    m.Controls["Referenzjahr"].Color = FormColorWhite;
    m.Grid.Name = "StringGrid_Fallstat";
    m.Grid.Width = CaseStatisticsGridWidth;
    m.Grid.Height = CaseStatisticsGridHeight;
    m.Grid.SetColCount(4);
    m.Grid.SetRowCount(2);
}

TControlState& Control(const std::string& name) { return FallstatModel().Controls[name]; }

void Sync() { Windows().Sync(TWindowId::CaseStatistics); }

// The rows shown: those with a label, in row order.
std::vector<std::int32_t> ShownRows()
{
    // Maps grid rows to statistics rows: entry i belongs to grid row i + 1. If rows 1 to 14 have
    // labels and 15 to 19 have none, statistics row 20 is entry 14 and stands in grid row 15.
    std::vector<std::int32_t> rows;
    for (std::int32_t r = 1; r <= StatisticsRowCount; ++r)
        if (!CaseStatisticsLabels[r].empty()) rows.push_back(r);
    return rows;
}

// The callbacks capture nothing and fetch the model on each call. Each one ends in Sync, because
// during a run no later event would bring the window up to date.
TStatisticsProgress WindowProgress()
{
    TStatisticsProgress progress;
    progress.Window = [](std::int32_t step, std::int32_t maximum) {
        TCaseStatisticsWindow& m = FallstatModel();
        // A maximum of 0 or less is replaced by 100, so the bar keeps a real range to move in.
        m.ProgressMax = maximum > 0 ? maximum : 100;
        m.Progress = step;
        Sync();
    };
    progress.HintCounters = [] {
        Control("Label_Fehldat").Text = std::to_string(MissingDataCount);
        Control("Label_Fehlchk").Text = std::to_string(MissingCheckCount);
        Sync();
    };
    return progress;
}

std::string WithoutCarriageReturns(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\r') out += c;
    // Just one final line break goes: "a\r\nb\r\n" becomes "a\nb", while a text ending in two
    // breaks keeps one.
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

// Showing is the button's caption while the viewer is open, Hidden the one while it is closed.
struct TViewerButton {
    const char* Name;
    TStatisticsDocument Document;
    const char* Showing;
    const char* Hidden;
};

// The text is replaced before the shared flag is toggled. Pressing a second button while the
// viewer is open therefore loads the new document but hides the viewer, and the first button keeps
// its "schließen" caption.
void ViewerClick(const TViewerButton& button)
{
    TCaseStatisticsWindow& m = FallstatModel();
    const auto path = StatisticsDocumentPath(button.Document);
    std::error_code ec;
    // A failed existence check counts as there, so the message then says "nicht lesbar" and does
    // not claim that the document is missing.
    const bool there = std::filesystem::exists(path, ec) || ec;
    const std::optional<std::string> text = there ? zv::ReadFileBytes(path) : std::nullopt;
    if (!text) {
        zv::ShowMessage("Das Dokument \"" + StatisticsDocumentName(button.Document) + "\" ist im Ordner \"" +
                        StatisticsDocumentFolder(button.Document) + "\" " +
                        (there ? "nicht lesbar." : "nicht vorhanden."));
        return;
    }
    m.Viewer = WithoutCarriageReturns(*text);
    m.ViewerVisible = !m.ViewerVisible;
    Control(button.Name).Text = m.ViewerVisible ? button.Showing : button.Hidden;
    Sync();
}

} // namespace

const std::vector<TCaseStatisticsControl>& CaseStatisticsControls()
{
    static const std::vector<TCaseStatisticsControl> controls = MakeControls();
    return controls;
}

TCaseStatisticsWindow& FallstatModel()
{
    // Created on first use and never deleted, so references to it hold until the process ends.
    static TCaseStatisticsWindow* model = [] {
        auto* m = new TCaseStatisticsWindow();
        InitialState(*m);
        return m;
    }();
    return *model;
}

// Changes the model only; the window is not synchronised here.
void ResetFallstatModel() { InitialState(FallstatModel()); }

void PrepareCaseStatistics()
{
    TCaseStatisticsWindow& m = FallstatModel();
    // 1.
    InitCatalogue();
    // 2.
    const std::string year = std::to_string(TodayYear);
    Control("Referenzjahr").Text = year;
    // 3.
    m.Progress = 0;
    if (PlannerClientListModeFlag) SetPlannerProgress(0);
    // 4.
    const std::vector<std::int32_t> rows = ShownRows();
    m.Grid.SetRowCount(1 + static_cast<int>(rows.size()));
    // 5.
    m.Grid.SetCell(1, 0, "Alle Fälle   ");
    m.Grid.SetCell(2, 0, "Aktive Fälle ");
    m.Grid.SetCell(3, 0, "Jahr " + year + "    ");
    // 6.
    Control("Basis_Alle").Checked = false;
    // All three boxes are set, so ticks from an earlier showing do not survive.
    Control("Basis_aktiv").Checked = false;
    Control("Basis_Jahr").Checked = true;
    // 7.
    for (std::size_t i = 0; i < rows.size(); ++i)
        m.Grid.SetCell(0, static_cast<int>(i) + 1, CaseStatisticsLabels[rows[i]]);
    // Sized only now, when the titles and labels are in their cells.
    m.Grid.SizeColumnsToContents();
    Sync();
}

void ShowCaseStatistics()
{
    // Preparation has to come first, because a modal show returns only after the window has been
    // closed.
    PrepareCaseStatistics();
    Windows().ShowModal(TWindowId::CaseStatistics);
}

namespace fallstat {

void OKClick()
{
    TCaseStatisticsWindow& m = FallstatModel();
    TControlState& yearEdit = Control("Referenzjahr");
    // 1.
    yearEdit.Color = FormColorWhite;
    // Refusals are collected so that the white or red edit is still synchronised before the
    // return. At most one message appears: the first needs Basis_Jahr unticked, the second needs
    // it ticked.
    bool refused = false;
    const bool all = Control("Basis_Alle").Checked;
    const bool active = Control("Basis_aktiv").Checked;
    const bool year = Control("Basis_Jahr").Checked;
    // 2.
    if (!all && !active && !year) {
        refused = true;
        zv::ShowMessage("Bitte wählen Sie die Datenbasis für die Fallstatistik!");
    }
    // 3.  A text that is no whole number is refused like a year out of range.
    if (year) {
        const std::int32_t entered = ParseIntOrMissing(yearEdit.Text);
        // Any whole number is stored, even if the range check then refuses it: "1999" is kept in
        // StatisticsYear, "20x5" leaves the previous year.
        if (!IsMissing(entered)) StatisticsYear = entered;
        if (IsMissing(entered) || entered < 2000 || entered > TodayYear) {
            refused = true;
            yearEdit.Color = FormColorRed;
            // Synchronised before the message, so the field is already red when the message
            // appears.
            Sync();
            zv::ShowMessage("Jahr zwischen 2000 und " + std::to_string(TodayYear) + " eingeben!");
        }
    }
    // 4.
    Sync();
    if (refused) return;
    // Reached only after the input checks, so a refused click leaves an open case alone. The
    // object lives until the handler returns, which includes writing the statistics. Without the
    // grant, titles and results stay as they were.
    const TCaseInHandClosedForRun closed;
    if (!closed.Granted()) return;
    // 5.
    m.Grid.SetCell(3, 0, "Jahr " + yearEdit.Text);

    // 6. to 10.
    {
        // The block ends this guard before the results are copied, so the final Sync no longer
        // falls within the run.
        const TWindowRun run(m.BusyCursor, TWindowId::CaseStatistics);
        TStatisticsColumns columns;
        columns.All = all;
        columns.Active = active;
        columns.Year = year;
        // With Basis_Jahr ticked the text has passed the check above, so it parses; otherwise the
        // year is 0.
        columns.ReferenceYear = year ? ParseIntOrMissing(yearEdit.Text) : 0;
        RunStatisticsColumns(columns, WindowProgress());
    }

    // 11.
    const std::vector<std::int32_t> rows = ShownRows();
    m.Grid.SetRowCount(1 + static_cast<int>(rows.size()));
    // All three columns are copied, ticked or not. Results are indexed by statistics row, cells by
    // position among the shown rows.
    for (int c = 1; c <= 3; ++c)
        for (std::size_t i = 0; i < rows.size(); ++i)
            m.Grid.SetCell(c, static_cast<int>(i) + 1, CaseStatisticsResults[c][rows[i]]);
    m.Grid.SizeColumnsToContents();
    Sync();
    // 12.
    WriteCaseStatistics();
}

void Fehler_AnzeigenClick()
{
    ViewerClick({"Fehler_Anzeigen", TStatisticsDocument::ErrorProtocol, "Fehler schließen", "Fehler anzeigen"});
}

void KL_AnzeigenClick()
{
    ViewerClick({"KL_Anzeigen", TStatisticsDocument::ClientList, "Klienten schließen", "Klienten anzeigen"});
}

void TL_AnzeigenClick()
{
    ViewerClick({"TL_Anzeigen", TStatisticsDocument::AppointmentList, "Termine schließen", "Termine anzeigen"});
}

void BeendenClick()
{
    // No case stays open, unless one of its windows keeps it.
    CloseOpenClient(TWindowId::CaseStatistics);
    Windows().Close(TWindowId::CaseStatistics);
}

// A control without a text gives nullopt, and ContextPopup then shows no message. The client and
// appointment buttons share one help entry.
std::optional<std::string> ContextPopupText(const std::string& control)
{
    if (control == "Basis_Alle") return BasisAlleContextText;
    if (control == "Basis_aktiv") return BasisAktivContextText;
    if (control == "Basis_Jahr") return BasisJahrContextText;
    const auto entry = [](std::int32_t e) { return HelpTable[CaseStatisticsHelpTopic][e]; };
    if (control == "Fehler_Anzeigen") return entry(2);
    if (control == "KL_Anzeigen" || control == "TL_Anzeigen") return entry(3);
    if (control == "OK") return entry(4);
    return std::nullopt;
}

void ContextPopup(const std::string& control)
{
    if (const auto text = ContextPopupText(control)) zv::ShowMessage(*text);
}

} // namespace fallstat
