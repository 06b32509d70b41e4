#include "documentation/synopsis_window.h"

#include <cmath>

#include "casedata/derive/recompute.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "documentation/synopsis_document.h"
#include "documentation/synopsis_longitudinal.h"
#include "documentation/synopsis_views.h"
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
    for (const TSynopsisViewButton& b : SynopsisViewButtons) m.Add(b.Name, K::RadioButton, b.Caption, ViewGroup);
    m.Add("L_Synopse_Info", K::Label, "%");
    m["L_Synopse_Info"].Color = SynopsisInfoColour;
    m.Add("B_Hilfe", K::Button, "Hilfe");
    m.Add("Speichern", K::Button, "Speichern");
    m.Add("Beenden", K::Button, "Beenden");
    return m;
}

void Call(const std::function<void()>& hook)
{
    if (hook) hook();
}

} // namespace

// --- the grid -----------------------------------------------------------------------

void TSynopsisGrid::Reset(int colCount, int rowCount)
{
    cols = colCount < 0 ? 0 : colCount;
    rows.assign(static_cast<std::size_t>(rowCount < 0 ? 0 : rowCount),
                std::vector<std::string>(static_cast<std::size_t>(cols)));
}

int TSynopsisGrid::AddRow()
{
    rows.emplace_back(static_cast<std::size_t>(cols));
    return RowCount() - 1;
}

const std::string& TSynopsisGrid::Cell(int col, int row) const
{
    static const std::string none;
    if (col < 0 || col >= cols || row < 0 || row >= RowCount()) return none;
    return rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void TSynopsisGrid::SetCell(int col, int row, std::string text)
{
    if (col < 0 || col >= cols || row < 0 || row >= RowCount()) return;
    rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = std::move(text);
}

// --- the model ----------------------------------------------------------------------

TSynopsisWindow& SynopseModel()
{
    static TSynopsisWindow w = [] {
        TSynopsisWindow fresh;
        fresh.Controls = BuildControls();
        return fresh;
    }();
    return w;
}

void ResetSynopsisWindowModel()
{
    TSynopsisWindow& w = SynopseModel();
    w.Controls = BuildControls();
    // The grid as designed: the default five columns, the header row and
    // four empty rows.
    w.Syn_Tabelle.Reset(5, 5);
    w.ColumnSizingRequests = 0;
}

TSynopsisWindowHooks& SynopsisWindowHooks()
{
    static TSynopsisWindowHooks hooks;
    return hooks;
}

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
    SynopsisCompletenessPercent = 0;
    // 2.
    c["RB_MSI"].Visible = CriminalityOptionFlag;
    if (!CriminalityOptionFlag) c["RB_MSI"].Checked = false;
    // 3. Part of the opening: no rebuild of its own.
    if (SynopsisFromCaseWindowFlag) c.SetChecked("RB_Zusammenfassung", true);
    // 4.
    TSynopsisGrid& grid = w.Syn_Tabelle;
    struct TItemButton {
        const char* Name;
        TSynopsisItemView View;
    };
    static constexpr TItemButton itemButtons[] = {
        {"RB_Gesamtschau", TSynopsisItemView::Anamnesis}, {"RB_Uebergang", TSynopsisItemView::Transition},
        {"RB_Verlauf", TSynopsisItemView::Course},        {"RB_Ende", TSynopsisItemView::Ending},
        {"RB_MSI", TSynopsisItemView::Msi},               {"RB_FS", TSynopsisItemView::CaseData},
    };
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
    ++w.ColumnSizingRequests;
    // 6.
    c["L_Synopse_Info"].Text = "(" + FormatNumber(0, SynopsisCompletenessPercent) + "%)";
    Call(SynopsisWindowHooks().Sync);
    // 7.
    if (SynopsisFromCaseWindowFlag) Call(SynopsisWindowHooks().ShowModal);
}

void RunSynopsisCommand()
{
    LeaveClientMode();
    FactCheckModeFlag = false;
    if (ClientModeFlag) return;
    if (!ClientIsOpen()) return;
    Befragung& record = Interviews[CurrentInterviewIndex];
    RecomputeInterviewScores(record);
    if (record.InterviewNumberText != "0") CompareAllInterviewsWithBaseline(record);
    SynopsisFromCaseWindowFlag = true;
    BuildSynopsisGrid(record);
}

// --- handlers -----------------------------------------------------------------------

namespace synopse {

void RB_ZusammenfassungChange()
{
    SynopsisFromCaseWindowFlag = false;
    if (!ClientIsOpen()) return;
    BuildSynopsisGrid(Interviews[CurrentInterviewIndex]);
}

void SpeichernClick()
{
    if (!ClientIsOpen()) return;
    SaveSynopsisDocument(SynopseModel(), Interviews[CurrentInterviewIndex]);
}

void BeendenClick() { Call(SynopsisWindowHooks().Close); }

void B_HilfeClick()
{
    if (SynopsisWindowHooks().ShowHelpTopic) SynopsisWindowHooks().ShowHelpTopic(SynopsisHelpTopic);
}

void ViewButtonContextPopup(const std::string& control)
{
    for (const TSynopsisViewButton& b : SynopsisViewButtons) {
        if (control != b.Name) continue;
        if (control == "RB_MSI") {
            zv::ShowMessage(HelpTable[SynopsisHelpTopic][b.HelpEntry]);
        } else if (SynopsisWindowHooks().ShowHelpEntry) {
            SynopsisWindowHooks().ShowHelpEntry(SynopsisHelpTopic, b.HelpEntry);
        }
    }
}

} // namespace synopse
