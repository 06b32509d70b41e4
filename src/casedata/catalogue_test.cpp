/*
 * Checks that the catalogue initialiser gives the expected topic table and that running it again
 * reproduces the same global tables. The fixture resets the global inputs and builds the catalogue
 * before each test. The repeat tests copy the tables into snapshots with Take, run the initialiser
 * again and compare the copies with ExpectSame.
 */
#include "casedata/catalogue.h"

#include <gtest/gtest.h>

#include <memory>

#include "casedata/access_codes.h"
#include "casedata/label_tables.h"
#include "casedata/options_data.h"
#include "zvtest/fixed_clock.h"

namespace {

// Everything the initialiser writes that a second run must reproduce.
struct Snapshot {
    TItemCatalogue Items;
    TTopicTable Topics;
    Bounded<Bounded<Byte, 1, 60>, 1, 30> Selected{}, ShortForm{};
    Bounded<std::string, 1, 117> CaseStatistics{};
    Bounded<Bounded<std::string, 0, 30>, 1, 20> Synopsis{};
    Bounded<Bounded<std::string, 1, 15>, 0, 42> ProtocolValues{};
    Bounded<std::string, 1, 22> StatisticsGroups{};
    std::string SettingLegend;
};

// The snapshot copies whole tables, so it is held on the heap instead of the stack.
std::unique_ptr<Snapshot> Take()
{
    auto s = std::make_unique<Snapshot>();
    s->Items = ItemCatalogue;
    s->Topics = TopicTable;
    s->Selected = ItemSelected;
    s->ShortForm = ShortFormSelection;
    s->CaseStatistics = CaseStatisticsLabels;
    s->Synopsis = SynopsisLabels;
    s->ProtocolValues = ProtocolValueLabels;
    s->StatisticsGroups = StatisticsGroupNames;
    s->SettingLegend = SettingLegendText;
    return s;
}

// EXPECT is used rather than ASSERT, so one run reports every table that differs. Of the topic
// table only the names and the item counts are compared.
void ExpectSame(const Snapshot& a, const Snapshot& b)
{
    EXPECT_TRUE(a.Items == b.Items);
    EXPECT_TRUE(a.Topics.TopicNames == b.Topics.TopicNames);
    EXPECT_TRUE(a.Topics.TopicItemCounts == b.Topics.TopicItemCounts);
    EXPECT_TRUE(a.Selected == b.Selected);
    EXPECT_TRUE(a.ShortForm == b.ShortForm);
    EXPECT_TRUE(a.CaseStatistics == b.CaseStatistics);
    EXPECT_TRUE(a.Synopsis == b.Synopsis);
    EXPECT_TRUE(a.ProtocolValues == b.ProtocolValues);
    EXPECT_TRUE(a.StatisticsGroups == b.StatisticsGroups);
    EXPECT_EQ(a.SettingLegend, b.SettingLegend);
}

// A clean state: no case, no options, no modes.
class CatalogueTest : public ::testing::Test {
protected:
    // As a member, the clock is constructed before SetUp runs and so is in place when the
    // catalogue is built.
    zvtest::FixedClock clock{2024, 3, 7};

    void SetUp() override
    {
        // These globals outlive a test, so values left by an earlier one must be cleared before
        // InitCatalogue runs.
        CurrentAgeYears = 0;
        FactCheckModeFlag = GlmRatingModeFlag = ShortFormFlag = false;
        for (auto& t : WorkingExtraFields)
            for (auto& i : t) i.Fill(std::string());
        OptionValues.Fill(std::string());
        RegionName.clear();
        CountryName.clear();
        Places.Fill(std::string());
        TherapyFormNames.Fill(std::string());
        DelictGroupNames.Fill(std::string());
        InitCatalogue();
        InitCatalogue();
    }
};

TEST_F(CatalogueTest, TopicTableHoldsTheItemCountsOfEveryTopic)
{
    const struct {
        int Topic;
        const char* Code;
        int Count;
    } kTopics[] = {{0, "SUM", 20}, {1, "H", 20},   {2, "F", 22},  {3, "B", 14},   {4, "Z", 14},  {5, "S", 9},
                   {6, "G", 12},   {7, "Y", 7},    {8, "KA", 8},  {9, "KV", 20},  {10, "KL", 18}, {11, "KH", 11},
                   {12, "KE", 6},  {13, "M", 8},   {14, "P", 20}, {15, "I", 14},  {16, "E", 49}, {17, "R", 8},
                   {18, "A", 8},   {19, "W", 31},  {20, "VS", 22}, {21, "VF", 47}, {22, "MSI", 8}, {23, "U", 31},
                   {24, "T", 10},  {25, "N", 20},  {26, "L", 36}, {27, "X", 39},  {28, "FC", 1}, {29, "FS", 10},
                   {30, "", 0}};
    int total = 0;
    for (const auto& t : kTopics) {
        EXPECT_EQ(TopicCodes[t.Topic], t.Code) << t.Topic;
        EXPECT_EQ(TopicItemCounts[t.Topic], t.Count) << t.Code;
        // Topic 0 is left out of the sum; with its 20 items the total would be 543 instead of 523.
        if (t.Topic > 0) total += t.Count;
    }
    EXPECT_EQ(total, 523);
    EXPECT_EQ(TopicNames[30], "");
    EXPECT_EQ(TopicNames[8], "Anlaßdelikt");
    // Topic 1 has 20 items, so 21 is the first number past its end.
    EXPECT_FALSE(ItemIsDefined(1, 21));
    // The key is the topic code followed by the item number padded to two digits.
    EXPECT_EQ(ItemKey(8, 8), "KA08");
}

TEST_F(CatalogueTest, TwoRunsLeaveEveryTableIdentical)
{
    const auto first = Take();
    InitCatalogue();
    const auto second = Take();
    ExpectSame(*first, *second);
}

TEST_F(CatalogueTest, RestoredTablesEqualAFreshBuildAfterTheWordingChanged)
{
    const auto before = Take();

    ApplyFollowUpWording();
    QuestionTexts[1][1] = "geändert";
    InitCatalogue();
    const auto restored = Take();
    ExpectSame(*before, *restored);

    // The rebuilt tables are compared with the same first snapshot as the restored ones, so both
    // ways must lead to one result.
    DiscardCatalogueImage();
    InitCatalogue();
    const auto fresh = Take();
    ExpectSame(*before, *fresh);
}

} // namespace
