/*
 * Checks the helpers that the rule blocks are built on: key lookup, the two-sided reader RuleSide,
 * and the functions that fill therapist rows from the self-report. Cells are written straight into
 * a record and read back through the accessors, which pins down the table behind each accessor
 * name. The lookup needs the catalogue, so the fixture loads it before each test.
 */
#include "scoring/prognosis_rules.h"

#include <gtest/gtest.h>

#include <memory>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/test_score_layout.h"

namespace {

using zv::scoring::ItemKey;
using zv::scoring::ItemRef;
using zv::scoring::RuleSide;

// Item keys are resolved against the catalogue's topic codes.
class PrognosisRules : public ::testing::Test {
protected:
    void SetUp() override { InitCatalogue(); }
};

TEST_F(PrognosisRules, ItemKeysNameTopicAndItem)
{
    struct Case {
        const char* key;
        int topic, item;
    };
    // The KA keys mark the limits: KA02 resolves, while item 61, item 00 and the one-digit KA2 do
    // not. A failed lookup gives topic 0, item 0, never a topic without an item.
    const Case cases[] = {{"H01", 1, 1},   {"KA02", 8, 2}, {"MSI05", 22, 5}, {"W31", 19, 31}, {"FS10", 29, 10},
                          {"K02", 0, 0},   {"KA61", 0, 0}, {"KA00", 0, 0},   {"KA2", 0, 0},   {"", 0, 0}};
    for (const Case& c : cases) {
        const ItemRef r = ItemKey(c.key);
        EXPECT_EQ(r.topic, c.topic) << c.key;
        EXPECT_EQ(r.item, c.item) << c.key;
    }
}

// Each table gets a different content for the same item, so an accessor that reads the wrong one
// is caught. The class of S08, for instance, is -1 in the self-report, 1 in the facts and 0 after
// the check.
TEST_F(PrognosisRules, EachSideReadsItsOwnTablesAndTheFirstInterviewsBeside)
{
    auto record = std::make_unique<Befragung>();
    auto first = std::make_unique<Befragung>();
    ClearCaseRecord(*record);
    ClearCaseRecord(*first);
    const ItemRef s08 = ItemKey("S08");
    record->ItemValuesSB[s08.topic][s08.item][2] = 1;
    record->ItemValuesFB[s08.topic][s08.item][2] = 2;
    record->ItemClassesSB[s08.topic][s08.item][0] = -1;
    record->ItemClassesFacts[s08.topic][s08.item][0] = 1;
    record->ItemClassesFB[s08.topic][s08.item][0] = 0;
    record->Answers[s08.topic][s08.item] = " 1 3";
    // The missing value as text contains the digit 5, which must not be taken for option 5.
    record->FactValues[s08.topic][s08.item] = "56789";
    record->ExtraFields[s08.topic][s08.item][4] = "self";
    record->FactExtraFields[s08.topic][s08.item][4] = "fact";
    first->ItemValuesSB[s08.topic][s08.item][0] = 5;
    first->Answers[s08.topic][s08.item] = "2";
    record->TestScores[TestTableau][1][0][0] = 120;
    record->TestScores[TestSsvClass][1][0][3] = -2;
    record->TestAnswers[4][2][7][3] = 2;
    record->SexualPreferenceTable[2][14] = 1;
    record->InterviewNumberText = "1";

    const RuleSide sb(*record, *first, false), fb(*record, *first, true);
    EXPECT_EQ(sb.v(s08, 2), 1);
    EXPECT_EQ(fb.v(s08, 2), 2);
    EXPECT_EQ(fb.vS(s08, 2), 1);
    EXPECT_EQ(sb.c(s08), -1);
    EXPECT_EQ(fb.c(s08), 1);
    EXPECT_EQ(fb.cS(s08), -1);
    EXPECT_EQ(sb.cF(s08), 0);
    EXPECT_TRUE(sb.a(s08, '3'));
    EXPECT_FALSE(sb.a(s08, '2'));
    EXPECT_FALSE(fb.a(s08, '5'));   // the missing value holds no option
    EXPECT_EQ(sb.x(s08, 4), "self");
    EXPECT_EQ(fb.x(s08, 4), "fact");
    EXPECT_EQ(sb.fv(s08), 5);
    EXPECT_TRUE(sb.fa(s08, '2'));
    EXPECT_EQ(sb.S0(1, 0, 0), 120);
    EXPECT_EQ(sb.S3(1, 0, 3), -2);
    EXPECT_EQ(sb.T(4, 2, 7, 3), 2);
    EXPECT_EQ(sb.SPT(2, 14), 1);
    EXPECT_TRUE(sb.LaterInterview());
    EXPECT_TRUE(zv::scoring::Known(0.0));
    EXPECT_FALSE(zv::scoring::Known(MissingValue));
}

// An unresolved key and a default ItemRef both point at topic 0, item 0, where no option may be
// found on either side or in either interview.
TEST_F(PrognosisRules, AKeyThatNamesNoItemHasNoAnswer)
{
    auto record = std::make_unique<Befragung>();
    ClearCaseRecord(*record);
    for (bool fb : {false, true}) {
        const RuleSide side(*record, *record, fb);
        EXPECT_FALSE(side.a(ItemKey("K02"), '0'));
        EXPECT_FALSE(side.fa(ItemRef{}, '0'));
    }
}

// The start values are the opposite of what a change would leave, so each effect shows. FbFromSb
// and FbCopy bring the self-report 1 over, FbFlagZero keeps the therapist's 0, and all three clear
// the flag.
TEST_F(PrognosisRules, TherapistRowsWithoutASourceOfTheirOwn)
{
    auto record = std::make_unique<Befragung>();
    TPrognosisResults& p = record->PrognosisResults;
    struct Case {
        void (*apply)(Befragung&, int, int);
        std::int32_t fb;
    };
    const Case cases[] = {{&zv::scoring::FbFromSb, 1}, {&zv::scoring::FbCopy, 1}, {&zv::scoring::FbFlagZero, 0}};
    for (const Case& c : cases) {
        p.PrognosisIndicatorsSB[2][4] = 1;
        p.PrognosisIndicatorsFB[2][4] = 0;
        p.PrognosisIndicatorFlags[2][4] = 1;
        c.apply(*record, 2, 4);
        EXPECT_EQ(p.PrognosisIndicatorsFB[2][4], c.fb);
        EXPECT_EQ(p.PrognosisIndicatorFlags[2][4], 0);
    }
    // Indicator gives write access to the cell itself, which Apply relies on; on the therapist
    // side that is the FB table.
    const RuleSide fb(*record, *record, true);
    fb.Indicator(2, 5) = 1;
    EXPECT_EQ(p.PrognosisIndicatorsFB[2][5], 1);
}

} // namespace
