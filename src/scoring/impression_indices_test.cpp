/*
 * Checks the impression index and the life-event balance by writing code texts straight into the
 * appointment protocol tables and comparing the results with worked values. The tables are global
 * and indexed by column first, entry second, so the fixture empties them around each test.
 * ImpressionIndex follows one table and ImpressionIndexOfCase the scanned one, which the first
 * test shows by filling them one after the other. RelapseHintCodes[15] is shared state as well:
 * one life-event call can set it and thereby change what the next call returns.
 */
#include "scoring/impression_indices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/clearing.h"

namespace {

class ImpressionIndicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitCatalogue();
        ClearAllCaseData();
    }
    void TearDown() override
    {
        ClearAllCaseData();
        // Clearing the case data is not relied on for the catalogue flag: this call followed by
        // InitCatalogue brings RelapseHintCodes[15] back to 0, so a test that set it does not
        // shift the group sizes in the next one.
        MarkCatalogueChanged();
        InitCatalogue();
    }
    static void ClearEntry(TAppointmentProtocolTable& t, int e)
    {
        for (int c = 0; c <= 43; ++c) t[c][e].clear();
    }
};

// Pairs as (pair, code); pair 6 is the contact to potential victims.
using Marks = std::vector<std::pair<int, std::string>>;

TEST_F(ImpressionIndicesTest, ImpressionIndexCountsWholeCellsWithTheVictimPairWeighingMore)
{
    Marks allBoth, allFirst;
    for (int p = 1; p <= 22; ++p) {
        allBoth.emplace_back(p, "0");
        allFirst.emplace_back(p, "1");
    }
    struct Case {
        const char* name;
        Marks marks;
        double expected;
    };
    // The expected numbers fit 200 * first / (first + second), where a second pole at pair 6
    // counts 21 and any other pole 1. Pair 6 with both poles gives 200 * 1 / 22 = 9.09, and all
    // pairs with both give 200 * 22 / (22 + 42) = 68.75.
    const Case cases[] = {
        {"nothing marked", {}, MissingValueD},
        {"pair 6 at its second pole", {{6, "-1"}}, 0.0},
        {"pair 6 with both poles", {{6, "0"}}, 100.0 - 2000.0 / 22.0},
        {"one pole each", {{1, "1"}, {2, "-1"}}, 100.0},
        {"all pairs with both poles", allBoth, 68.75},
        {"only first poles", allFirst, 200.0},
        {"pattern pair 22 at its second pole", {{22, "-1"}}, 0.0},
        {"cells with more than the code count nothing", {{1, "1 "}, {2, "-10"}, {3, "00"}}, MissingValueD},
        {"other texts count nothing", {{4, "x"}, {5, "2"}}, MissingValueD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearEntry(AppointmentProtocols, 3);
        ClearEntry(ScannedAppointmentProtocols, 3);
        for (const auto& [pair, code] : c.marks) AppointmentProtocols[ImpressionPairColumn(pair)][3] = code;
        // The life-event and contact columns between the pairs never count.
        AppointmentProtocols[25][3] = "1";
        AppointmentProtocols[26][3] = "1";
        AppointmentProtocols[28][3] = "1";
        EXPECT_NEAR(ImpressionIndex(3), c.expected, 1e-9);
        // The scanned table is still empty here, so a result other than the missing value would
        // mean that this function looked at the unscanned entry.
        EXPECT_EQ(ImpressionIndexOfCase(3), MissingValueD);
        for (const auto& [pair, code] : c.marks) ScannedAppointmentProtocols[ImpressionPairColumn(pair)][3] = code;
        EXPECT_NEAR(ImpressionIndexOfCase(3), c.expected, 1e-9);
    }
}

TEST_F(ImpressionIndicesTest, EntryNumbersOutsideTheTableGiveTheMissingValue)
{
    for (int e : {-1, 0, 1001, 56789}) {
        SCOPED_TRACE(e);
        EXPECT_EQ(ImpressionIndex(e), MissingValueD);
        EXPECT_EQ(ImpressionIndexOfCase(e), MissingValueD);
        EXPECT_EQ(LifeEventBalanceIndex(e), MissingValueD);
    }
    // Entry 1000 is the last one accepted, directly below the refused 1001.
    AppointmentProtocols[18][1000] = "1";
    AppointmentProtocols[25][1000] = " 1";
    EXPECT_EQ(ImpressionIndex(1000), 200.0);
    EXPECT_EQ(LifeEventBalanceIndex(1000), 200.0);
}

TEST_F(ImpressionIndicesTest, LifeEventBalanceWeighsTheTickedShareOfEachGroup)
{
    struct Case {
        const char* name;
        const char* events;
        const char* valence;   // column 28
        double expected;
    };
    const Case cases[] = {
        {"nothing ticked", "", "", MissingValueD},
        {"only \"kein\"", "0", "", MissingValueD},
        {"the missing value", "56789", "", MissingValueD},
        {"event 1", " 1", "", 200.0},
        {"event 5", " 5", "", 0.0},
        {"events 1 and 5", " 1 5", "", 146.67},
        {"events 1, 2 and 3", " 1 2 3", "", 200.0},
        {"events 1, 2, 3, 5, 6 and 7", " 1 2 3 5 6 7", "", 141.18},
        {"a relapse event counts as critical", " a", "", 0.0},
        {"other event, positive", " f", "1", 200.0},
        {"other event, negative", " f", "0", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A positive event " f" sets this flag, which moves the group sizes from 4 and 11 to 5 and
        // 10. Without the reset the expectations would depend on the order of the cases. With the
        // flag at 0, events 1 and 5 weigh 1/4 against 1/11, which gives 200 * 11 / 15 = 146.67.
        RelapseHintCodes[15] = 0;
        AppointmentProtocols[25][2] = c.events;
        AppointmentProtocols[28][2] = c.valence;
        const double x = LifeEventBalanceIndex(2);
        // The table lists two decimals, so the result is rounded the same way before it is
        // compared.
        if (c.expected == MissingValueD) EXPECT_EQ(x, MissingValueD);
        else EXPECT_NEAR(std::round(x * 100) / 100, c.expected, 1e-9);
    }
}

TEST_F(ImpressionIndicesTest, TheOtherEventSetsItsFlagForTheNextEntry)
{
    ASSERT_EQ(RelapseHintCodes[15], 0);
    AppointmentProtocols[25][1] = " f";
    AppointmentProtocols[28][1] = "1";
    AppointmentProtocols[25][2] = " 1 5";
    // The groups of entry 1 are counted with flag 15 still 0 (P = 4, N = 11).
    EXPECT_EQ(LifeEventBalanceIndex(1), 200.0);
    EXPECT_EQ(RelapseHintCodes[15], 1);
    // Entry 2 sees five favourable and ten critical kinds: 1/5 against 1/10.
    EXPECT_NEAR(LifeEventBalanceIndex(2), 100.0 + 100.0 / 3.0, 1e-9);
    EXPECT_EQ(RelapseHintCodes[15], 1);
    // An entry without event 15 leaves the flag as it is.
    AppointmentProtocols[28][2] = "0";
    LifeEventBalanceIndex(2);
    EXPECT_EQ(RelapseHintCodes[15], 1);
    // The catalogue initialiser sets it back.
    MarkCatalogueChanged();
    InitCatalogue();
    EXPECT_EQ(RelapseHintCodes[15], 0);
}

} // namespace
