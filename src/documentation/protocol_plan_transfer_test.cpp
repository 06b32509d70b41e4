/*
 * Checks how protocol themes reach the therapy plan, using the in-memory tables directly. The
 * helpers fill plan and entry 1, the transfer runs, and the tests compare messages, topics and row
 * count. A table of cases covers new, repeated and absent themes; a second test covers a damaged
 * count and a full plan. Message lists are compared as a whole, so an extra, missing or reordered
 * message fails too.
 */
#include "documentation/protocol_plan_transfer.h"

#include "documentation/protocol_test_fixture.h"

namespace {

// Spelled out in full rather than shared with the code under test, so a change of wording there
// shows up here.
constexpr const char* kTaken = "Themen und Interventionen wurden in den Therapieplan übernommen - bitte aktualisieren "
                               "Sie Gewichtung und Bearbeitungsstand!";

std::string Present(const std::string& theme)
{
    return "Thema \"" + theme +
           "\" bereits im Therapieplan vorhanden - bitte aktualisieren Sie Methoden, Gewichtung und "
           "Bearbeitungsstand!";
}

class PlanTransferTest : public protocoltest::ProtocolTest {
protected:
    // Topics go to the rows from 1 on, while the count is passed separately so that it can
    // contradict them.
    static void Plan(std::initializer_list<const char*> topics, const std::string& count)
    {
        int r = 0;
        for (const char* topic : topics) TherapyPlan[2][++r] = topic;
        TherapyPlan[2][0] = count;
    }
    // Fills columns 11 to 16 of entry 1, three themes and then three interventions. Omitted
    // arguments write empty cells and so wipe what an earlier call left.
    static void Entry(const std::string& t1, const std::string& t2 = "", const std::string& t3 = "",
                      const std::string& i1 = "", const std::string& i2 = "", const std::string& i3 = "")
    {
        const std::string cells[6] = {t1, t2, t3, i1, i2, i3};
        for (int c = 0; c < 6; ++c) AppointmentProtocols[11 + c][1] = cells[c];
    }
    // Columns 1 to 6 of one plan row, in the order in which the transfer writes them.
    static std::vector<std::string> Row(int r)
    {
        std::vector<std::string> row;
        for (int c = 1; c <= 6; ++c) row.push_back(TherapyPlan[c][r]);
        return row;
    }
};

TEST_F(PlanTransferTest, NewThemesBecomeRowsAndKnownOnesAreReported)
{
    const struct {
        const char* What;
        std::vector<const char*> Plan;
        std::vector<std::string> Themes;   // theme 1..3, intervention 1..3
        std::vector<std::string> Messages;
        std::vector<std::string> Topics;   // plan rows 1.. afterwards
    } cases[] = {
        {"a theme without intervention", {}, {"Schlaf", "", "", "", "", ""}, {kTaken}, {"Schlaf"}},
        {"themes 1 and 2 alike", {"Alt"}, {"Arbeit", "Arbeit", "", "Gespräch", "", ""}, {Present("Arbeit")},
         {"Alt", "Arbeit"}},
        {"only capitals differ", {"arbeit"}, {"Arbeit", "", "", "", "", ""}, {kTaken}, {"arbeit", "Arbeit"}},
        {"equal to two rows", {"Sucht", "Sucht"}, {"Sucht", "", "", "", "", ""},
         {Present("Sucht"), Present("Sucht")}, {"Sucht", "Sucht"}},
        {"no theme at all", {"Alt"}, {"", "", "", "", "", ""}, {kTaken}, {"Alt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // Rows left by the previous case would count as known themes, so each case starts from
        // cleared tables and an empty message list.
        ClearAllCaseData();
        ui.Clear();
        int r = 0;
        for (const char* topic : c.Plan) TherapyPlan[2][++r] = topic;
        TherapyPlan[2][0] = c.Plan.empty() ? "" : std::to_string(c.Plan.size());
        Entry(c.Themes[0], c.Themes[1], c.Themes[2], c.Themes[3], c.Themes[4], c.Themes[5]);
        // The counter belongs to the fixture's namespace and adds up over calls, hence the reset
        // right before the transfer.
        protocoltest::planReloads = 0;
        TransferEntryToTherapyPlan(1);
        EXPECT_EQ(ui.messages, c.Messages);
        std::vector<std::string> topics;
        for (int row = 1; row <= TherapyPlanRowCount; ++row) topics.push_back(TherapyPlan[2][row]);
        EXPECT_EQ(topics, c.Topics);
        // One reload per theme slot, even for cases with one theme or none.
        EXPECT_EQ(protocoltest::planReloads, 3);
    }
    // The first case's row: today, the theme, 50, no method, 50, no end.
    ClearAllCaseData();
    Entry("Schlaf");
    TransferEntryToTherapyPlan(1);
    EXPECT_EQ(Row(1), (std::vector<std::string>{"07.03.2026", "Schlaf", "50", "", "50", ""}));
    // Besides the row itself the transfer updates row 0, with the date in column 1 and the new
    // count in column 2.
    EXPECT_EQ(TherapyPlan[1][0], "07.03.2026");
    EXPECT_EQ(TherapyPlan[2][0], "1");

    // The same entry again: every theme is already there.
    ui.Clear();
    // The first transfer left "Schlaf" in row 1, so the repeat adds nothing and reports it
    // instead.
    TransferEntryToTherapyPlan(1);
    EXPECT_EQ(ui.messages, std::vector<std::string>{Present("Schlaf")});
}

TEST_F(PlanTransferTest, TheRowCountComesFromThePlanRuleAndStopsAt200)
{
    // A damaged count: the last row with a topic counts.
    Plan({"Eins", "Zwei", "Drei"}, "abc");
    // "abc" is no usable count, so the three filled rows decide: the new theme lands in row 4 and
    // the stored count becomes "4".
    Entry("Vier");
    TransferEntryToTherapyPlan(1);
    EXPECT_EQ(TherapyPlan[2][4], "Vier");
    EXPECT_EQ(TherapyPlan[2][0], "4");

    // A full plan takes no 201st row.
    ClearAllCaseData();
    ui.Clear();
    for (int r = 1; r <= 200; ++r) TherapyPlan[2][r] = "Thema " + std::to_string(r);
    TherapyPlan[2][0] = "200";
    // One new theme and one already in row 7 show that a full plan refuses the first and still
    // recognises the second. The messages follow the order of the themes, and neither the stored
    // nor the live count moves past 200.
    Entry("Neu", "Thema 7");
    TransferEntryToTherapyPlan(1);
    EXPECT_EQ(ui.messages, (std::vector<std::string>{
                               "Thema \"Neu\" wurde nicht in den Therapieplan übernommen: Der Therapieplan ist mit "
                               "200 Themen voll!",
                               Present("Thema 7")}));
    EXPECT_EQ(TherapyPlan[2][0], "200");
    EXPECT_EQ(TherapyPlanRowCount, 200);
}

} // namespace
