// The wording of the fact check from the therapist's values: the rating
// alone changes no item choice, the conviction items follow the checked
// number, the child blocks follow the checked number of children, the
// derived values of I10 and I11 and the sentence check of KV08.
#include "interview/fact_check_wording.h"

#include "casedata/model/run_state.h"
#include "interview/wording_test_fixture.h"

namespace wordingtest {
namespace {

class FactCheckWordingTest : public WordingTest {
protected:
    FactCheckWordingTest()
    {
        InstallFactCheckWording();
        FactCheckModeFlag = true;
        Record().ClientSex = "m";
    }
    ~FactCheckWordingTest() override
    {
        InterviewServices().FactCheckItemTexts = saved;
        FactCheckModeFlag = false;
        GlmRatingModeFlag = false;
    }
    static void Check(std::int32_t topic = 30, std::int32_t item = 60)
    {
        CurrentTopic = topic;
        CurrentItem = item;
        BuildGermanItemTextsFactCheck();
    }
    static std::string& Fact(std::int32_t t, std::int32_t i) { return Record().FactValues[t][i]; }
    static std::string& FactExtra(std::int32_t t, std::int32_t i, std::int32_t k)
    {
        return Record().FactExtraFields[t][i][k];
    }
    static std::int32_t& Rating(std::int32_t t, std::int32_t i) { return Record().FactRatings[t][i]; }

    void (*saved)() = InterviewServices().FactCheckItemTexts;
};

TEST_F(FactCheckWordingTest, TheRatingAloneChangesNoItemChoice)
{
    FactCheckModeFlag = false;
    GlmRatingModeFlag = true;
    Fact(kKA, 1) = "0";
    Fact(kE, 1) = "0";
    Fact(kKV, 8) = "";
    const auto before = ItemSelected;
    Check();
    for (std::int32_t t = 1; t <= 29; ++t)
        for (std::int32_t i = 1; i <= 60; ++i) EXPECT_EQ(ItemSelected[t][i], before[t][i]) << ItemKey(t, i);
}

TEST_F(FactCheckWordingTest, ConvictionItemsFollowTheCheckedNumber)
{
    const struct {
        const char* convictions;
        std::int32_t kept;   // KV09 .. KV(8 + kept) stay
    } cases[] = {{"", 0}, {"2", 2}, {"10", 10}, {"12", 11}};
    for (const auto& c : cases) {
        Enable({kKV, 8});
        Fact(kKV, 8) = c.convictions;
        for (std::int32_t i = 9; i <= 19; ++i) {
            Fact(kKV, i) = "1";
            FactExtra(kKV, i, 1) = "2010";
            FactExtra(kKV, i, 3) = "x";
            Rating(kKV, i) = 1;
        }
        Check();
        for (std::int32_t i = 9; i <= 19; ++i) {
            const bool kept = i < 9 + c.kept;
            EXPECT_EQ(Selected(kKV, i), kept) << c.convictions << " KV" << i;
            EXPECT_EQ(Fact(kKV, i), kept ? "1" : "") << c.convictions << " KV" << i;
            EXPECT_EQ(FactExtra(kKV, i, 1), kept ? "2010" : "") << c.convictions << " KV" << i;
            EXPECT_EQ(FactExtra(kKV, i, 3), kept ? "x" : "") << c.convictions << " KV" << i;
            EXPECT_EQ(Rating(kKV, i), kept ? 1 : 0) << c.convictions << " KV" << i;
        }
    }
}

TEST_F(FactCheckWordingTest, TheSentenceCheckNamesTheTypedConvictions)
{
    Enable({kKV, 8});
    Fact(kKH, 1) = "3";
    Fact(kKV, 8) = "";
    Anam_EingabeModel().Antwort_offen.Text = "1";
    ui.Clear();
    Check(kKV, 8);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "Es wurden 3 Haftstrafen, aber nur 1 Vorstrafen angegeben - bitte korrigieren!");
    // The routine went on: the conviction items follow the stored value.
    EXPECT_TRUE(Selected(kKV, 8));
    EXPECT_FALSE(Selected(kKV, 9));

    ui.Clear();
    Anam_EingabeModel().Antwort_offen.Text = "3";
    Check(kKV, 8);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FactCheckWordingTest, ChildBlocksFollowTheCheckedNumberOfChildren)
{
    const struct {
        const char* children;
        std::int32_t firstBlock, lastBlock;   // enabled E(first) .. E(last) besides E03 .. E08
    } cases[] = {{"3", 15, 20}, {"2", 9, 14}, {"7", 33, 33}};
    for (const auto& c : cases) {
        Enable({kE, 1});
        Fact(kE, 1) = c.children;
        Check();
        for (std::int32_t i = 3; i <= 33; ++i) {
            const bool on = i <= 8 || (i >= c.firstBlock && i <= c.lastBlock);
            EXPECT_EQ(Selected(kE, i), on) << c.children << " E" << i;
        }
    }
    // A child without a "Lebend" value counts as alive; a named child is
    // asked about by name.
    FactExtra(kE, 9, 1) = "Tom";
    FactExtra(kE, 9, 4) = "";
    Check();
    EXPECT_EQ(FactExtra(kE, 9, 4), "1");
    EXPECT_EQ(QuestionTexts[kE][10], "E10 Tom ist:");
    EXPECT_EQ(QuestionTexts[kE][5], "E05 Angaben zum 1. Kind: Wo lebt es?");
}

TEST_F(FactCheckWordingTest, SexualOrientationFromTheAbuseCounts)
{
    Record().ExtraFields[kMSI][2][6] = "2";
    const struct {
        const char* own;
        std::int32_t rating;
    } cases[] = {{"1", 1}, {"2", -1}};
    for (const auto& c : cases) {
        Rating(kI, 10) = 0;
        Answer(kI, 10) = c.own;
        Check();
        EXPECT_EQ(Fact(kI, 10), "1") << c.own;
        EXPECT_EQ(Rating(kI, 10), c.rating) << c.own;
    }
    // A rating the therapist gave stays.
    Rating(kI, 10) = -1;
    Fact(kI, 10) = "3";
    Check();
    EXPECT_EQ(Fact(kI, 10), "3");
}

TEST_F(FactCheckWordingTest, SexualPreferencesWithoutAnyEvidence)
{
    Record().ItemValuesSB[kMSI][2][0] = 2;   // would derive paedophilia
    Answer(kI, 11) = " 8";
    Check();
    EXPECT_EQ(Fact(kI, 11), " 8");
    EXPECT_EQ(Rating(kI, 11), 2);   // no parts of MSI05 and no answer in the test

    Record().ExtraFields[kMSI][5][1] = "1";
    Rating(kI, 11) = 0;
    Check();
    EXPECT_EQ(Rating(kI, 11), 1);
}

TEST_F(FactCheckWordingTest, BoundsComeFromTheTherapistsValues)
{
    GlmRatingModeFlag = true;
    FactCheckModeFlag = false;
    SetState("h", 0);
    Fact(kH, 5) = "3";
    Answer(kH, 5) = "7";
    FactExtra(kS, 7, 3) = "16";
    FactExtra(kS, 6, 3) = "16";
    Fact(kKH, 3) = "0";
    ExtraMax[kKE][1][3] = 1;
    ExtraMin[kS][6][4] = 1;
    Check();
    EXPECT_EQ(OpenMax[kH][6], 4);            // the checked number of siblings
    EXPECT_EQ(ExtraMin[kS][7][4], 16);       // "Bis" from "Seit", no year added
    EXPECT_EQ(ExtraMin[kS][6][4], 1);        // S06 keeps its bound
    EXPECT_EQ(OpenMax[kP][3], 28);           // age 40 less 12
    EXPECT_EQ(ExtraMax[kKE][1][3], 1);       // custody by KH03 alone, not the setting
    Fact(kKH, 3) = "1";
    Check();
    EXPECT_EQ(ExtraMax[kKE][1][3], 2024 + 30);
}

} // namespace
} // namespace wordingtest
