/*
 * Copies the three themes of one protocol entry, with their interventions, into the therapy plan
 * held in memory. The row count is settled first, since both the search for equal topics and the
 * place of a new row depend on it. Each theme is then reported as present, refused for lack of
 * room or appended. Two flags collect these outcomes and decide whether the closing confirmation
 * appears; an entry without themes sets neither and is confirmed too.
 */
#include "documentation/protocol_plan_transfer.h"

#include <string>

#include "casedata/model/case_tables.h"
#include "casedata/model/open_case.h"
#include "casewindow/therapy_plan.h"
#include "documentation/protocol_services.h"
#include "platform/ui_services.h"
#include "scoring/impression_indices.h"

namespace {

// Count and topic share column 2: row 0 holds the number of rows, the rows from 1 on hold topics.
constexpr int kPlanDate = 1, kPlanCount = 2, kPlanTopic = 2;
// Theme and intervention k sit three columns apart: theme 2 is in column 12, its intervention in
// column 15.
constexpr int kFirstTheme = 11, kFirstIntervention = 14;

} // namespace

void TransferEntryToTherapyPlan(std::int32_t n)
{
    if (n < 1 || n > ProtocolCapacity) return;
    // 1. A count that is no row number 0..200 is taken from the rows.
    TherapyPlanRowCount = PlanRowCountOf(TherapyPlan);
    bool duplicate = false;
    bool refused = false;

    // 2.
    for (int k = 1; k <= 3; ++k) {
        const std::string theme = AppointmentProtocols[kFirstTheme + k - 1][n];
        if (!theme.empty()) {
            bool found = false;
            for (std::int32_t r = 1; r <= TherapyPlanRowCount; ++r) {
                // The search runs on after a match, which gives one message per equal row.
                if (TherapyPlan[kPlanTopic][r] != theme) continue;
                zv::ShowMessage("Thema \"" + theme +
                                "\" bereits im Therapieplan vorhanden - bitte aktualisieren Sie Methoden, Gewichtung "
                                "und Bearbeitungsstand!");
                found = true;
                duplicate = true;
            }
            if (!found && TherapyPlanRowCount >= MaxTherapyPlanRows) {
                zv::ShowMessage("Thema \"" + theme +
                                "\" wurde nicht in den Therapieplan übernommen: Der Therapieplan ist mit 200 Themen "
                                "voll!");
                refused = true;
            } else if (!found) {
                // Raising the count before the next theme is searched makes the new row visible to
                // it, so a repeated theme in the same entry counts as a duplicate.
                const std::int32_t row = ++TherapyPlanRowCount;
                TherapyPlan[kPlanDate][0] = TodayText;
                TherapyPlan[kPlanCount][0] = std::to_string(row);
                const std::string cells[6] = {TodayText, theme, "50", AppointmentProtocols[kFirstIntervention + k - 1][n],
                                              "50", ""};
                for (int c = 1; c <= 6; ++c) TherapyPlan[c][row] = cells[c - 1];
            }
        }
        // Runs for empty themes as well, three times per call, provided the service is set.
        if (ProtocolServices().SetupTherapyPlanGrids) ProtocolServices().SetupTherapyPlanGrids();
    }

    // 3.
    if (!duplicate && !refused)
        zv::ShowMessage("Themen und Interventionen wurden in den Therapieplan übernommen - bitte aktualisieren Sie "
                        "Gewichtung und Bearbeitungsstand!");
}
