/*
 * Keeps the single model of the synopsis window and refills its table from an interview record.
 * The case window's command prepares the open interview, raises SynopsisFromCaseWindowFlag and
 * starts a build that ends with the window on show; a changed view button lowers the flag and runs
 * the same build without showing the window again. The build hands the shared grid to one fill
 * function, then requests column sizing, updates the percentage label and syncs the form, in that
 * order. Handlers look up the current interview afresh on each call and stop when no client is
 * open.
 */
#include "documentation/synopsis_window.h"

#include <cmath>

#include "casedata/derive/recompute.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "casewindow/case_window.h"
#include "documentation/synopsis_document.h"
#include "documentation/synopsis_longitudinal.h"
#include "documentation/synopsis_views.h"
#include "forms/window_registry.h"
#include "help/help_table.h"
#include "platform/ui_services.h"
#include "scoring/interview_comparison.h"
#include "shell/access_control.h"

namespace {

using K = TControlKind;

constexpr const char* ViewGroup = "Ansicht";

TFormModel BuildControls()
{
    TFormModel m;
    // The shared group name makes these one radio group, so ticking a view through SetChecked
    // unticks the one before it.
    for (const TSynopsisViewButton& b : SynopsisViewButtons) m.Add(b.Name, K::RadioButton, b.Caption, ViewGroup);
    m.Add("L_Synopse_Info", K::Label, "%");
    m["L_Synopse_Info"].TextColor = SynopsisInfoColour;
    m.Add("B_Hilfe", K::Button, "Hilfe");
    m.Add("Speichern", K::Button, "Speichern");
    m.Add("Beenden", K::Button, "Beenden");
    return m;
}

} // namespace

// --- the grid -----------------------------------------------------------------------

void StartSynopsisGrid(TGridModel& grid, int colCount)
{
    grid.SetRowCount(0);
    grid.SetColCount(colCount);
    grid.SetRowCount(1);
}

// After StartSynopsisGrid only the header row exists, so the first call returns 1.
int AddSynopsisRow(TGridModel& grid)
{
    grid.SetRowCount(grid.RowCount() + 1);
    return grid.RowCount() - 1;
}

std::vector<std::string> SynopsisRow(const TGridModel& grid, int row)
{
    std::vector<std::string> cells;
    for (int col = 0; col < grid.ColCount(); ++col) cells.push_back(grid.Cell(col, row));
    return cells;
}

// --- the model ----------------------------------------------------------------------

namespace {

// The window as designed: no view ticked, and the grid with five empty
// columns, the header row and four empty rows.
TSynopsisWindow DesignModel()
{
    TSynopsisWindow w;
    w.Controls = BuildControls();
    w.Syn_Tabelle.Name = "Syn_Tabelle";
    w.Syn_Tabelle.Width = 960;
    w.Syn_Tabelle.Height = 616;
    w.Syn_Tabelle.SetColCount(5);
    w.Syn_Tabelle.SetRowCount(5);
    return w;
}

} // namespace

TSynopsisWindow& SynopseModel()
{
    // Built on first use and the same object from then on. A reset assigns into it, so references
    // already taken stay valid.
    static TSynopsisWindow w = DesignModel();
    return w;
}

void ResetSynopsisWindowModel() { SynopseModel() = DesignModel(); }

// Example: contents 100, 200, 600 and 700 give a share of 950 / 5 = 190. Only 100 is narrow, so
// the three others each get (950 - 100 - 15) / 3 = 278.3, rounded to 278. A column just over the
// share can thus grow, here from 200 to 278.
std::vector<int> SynopsisColumnWidths(const std::vector<int>& contentWidths)
{
    const double share = static_cast<double>(SynopsisGridShareWidth) / static_cast<double>(contentWidths.size() + 1);
    long narrowSum = 0;
    long wide = 0;
    for (int width : contentWidths) {
        if (width <= share) narrowSum += width;
        else ++wide;
    }
    std::vector<int> widths = contentWidths;
    // Also the way out for an empty list; past this point the count of wide columns is a divisor
    // and must not be zero.
    if (wide == 0) return widths;
    const double each = static_cast<double>(SynopsisGridShareWidth - narrowSum - 5 * wide) / static_cast<double>(wide);
    for (int& width : widths)
        if (width > share) width = static_cast<int>(std::nearbyint(each));
    return widths;
}

// --- building -----------------------------------------------------------------------

void BuildSynopsisGrid(Befragung& record)
{
    TSynopsisWindow& w = SynopseModel();
    TFormModel& c = w.Controls;
    // 1.
    SynopsisViewName.clear();
    // Cleared before the fill, so that with no view ticked the label doesn't carry over the
    // percentage of an earlier view.
    SynopsisCompletenessPercent = 0;
    // 2.
    c["RB_MSI"].Visible = CriminalityOptionFlag;
    // A hidden button that kept its tick would still be picked by the search below.
    if (!CriminalityOptionFlag) c["RB_MSI"].Checked = false;
    // 3. Part of the opening: no rebuild of its own.
    if (SynopsisFromCaseWindowFlag) c.SetChecked("RB_Zusammenfassung", true);
    // 4.
    TGridModel& grid = w.Syn_Tabelle;
    struct TItemButton {
        const char* Name;
        TSynopsisItemView View;
    };
    static constexpr TItemButton itemButtons[] = {
        {"RB_Gesamtschau", TSynopsisItemView::Anamnesis}, {"RB_Uebergang", TSynopsisItemView::Transition},
        {"RB_Verlauf", TSynopsisItemView::Course},        {"RB_Ende", TSynopsisItemView::Ending},
        {"RB_MSI", TSynopsisItemView::Msi},               {"RB_FS", TSynopsisItemView::CaseData},
    };
    // Ends the search at the first ticked view, so at most one fill function writes to the grid.
    bool built = false;
    if (c["RB_Zusammenfassung"].Checked) {
        FillCompactView(record, grid);
        built = true;
    }
    for (const TItemButton& b : itemButtons)
        if (!built && c[b.Name].Checked) {
            FillItemView(b.View, record, grid);
            built = true;
        }
    if (!built && c["RB_Lebenslauf"].Checked) {
        FillLifeCourseView(record, grid);
        built = true;
    }
    if (!built && c["RB_GLM"].Checked) {
        FillGoodLivesView(record, grid);
        built = true;
    }
    if (!built && c["RB_Katamnese"].Checked) FillLongitudinalView(record, grid);
    // 5.
    grid.SizeColumnsToContents();
    // 6.
    c["L_Synopse_Info"].Text = "(" + FormatNumber(0, SynopsisCompletenessPercent) + "%)";
    // The form has to take over the finished grid and label before the modal call below.
    Windows().Sync(TWindowId::Synopsis);
    // 7.
    if (SynopsisFromCaseWindowFlag) Windows().ShowModal(TWindowId::Synopsis);
}

void RunSynopsisCommand()
{
    LeaveClientMode();
    FactCheckModeFlag = false;
    // Leaving client mode can fail to take effect, so the flag is read again; fact check mode is
    // already off by then even if the command stops here.
    if (ClientModeFlag) return;
    if (!ClientIsOpen()) return;
    Befragung& record = Interviews[CurrentInterviewIndex];
    RecomputeInterviewScores(record);
    // The comparison follows the recomputation of this record and is skipped for interview number
    // "0".
    if (record.InterviewNumberText != "0") CompareAllInterviewsWithBaseline(record);
    SynopsisFromCaseWindowFlag = true;
    BuildSynopsisGrid(record);
}

// --- handlers -----------------------------------------------------------------------

namespace synopse {

void RB_ZusammenfassungChange()
{
    // With the flag still set, the build would tick the compact view over the user's choice and
    // open the window modally a second time.
    SynopsisFromCaseWindowFlag = false;
    if (!ClientIsOpen()) return;
    BuildSynopsisGrid(Interviews[CurrentInterviewIndex]);
}

void SpeichernClick()
{
    if (!ClientIsOpen()) return;
    SaveSynopsisDocument(SynopseModel(), Interviews[CurrentInterviewIndex]);
}

void BeendenClick() { Windows().Close(TWindowId::Synopsis); }

void B_HilfeClick()
{
    // While no help link is set, the click has no effect.
    if (CaseWindowLinks().OpenHelpTopic) CaseWindowLinks().OpenHelpTopic(SynopsisHelpTopic);
}

void ViewButtonContextPopup(const std::string& control)
{
    for (const TSynopsisViewButton& b : SynopsisViewButtons) {
        if (control != b.Name) continue;
        if (control == "RB_MSI") {
            // Shown directly from the help table, so this entry works even without a help link.
            zv::ShowMessage(HelpTable[SynopsisHelpTopic][b.HelpEntry]);
        } else if (CaseWindowLinks().OpenHelpEntry) {
            CaseWindowLinks().OpenHelpEntry(SynopsisHelpTopic, b.HelpEntry);
        }
    }
}

} // namespace synopse
