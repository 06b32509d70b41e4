#include "scoring/anamnesis_helpers.h"

#include <gtest/gtest.h>

#include "casedata/catalogue/catalogue.h"
#include "scoring/anamnesis_test_fixture.h"

namespace {

TEST(ClassifyAnswerCodes, ClassesByTheOffencesHeld)
{
    const struct {
        const char* answer;
        std::int32_t cls;
    } cases[] = {
        {"7", 4}, {"47", 5}, {"49", 6}, {"79", 7}, {"48", 3}, {"8", 4}, {"0", 0}, {"13", 1}, {"34", 3},
        {"6", 4}, {"", MissingValue}, {" ", MissingValue}, {"56789", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ClassifyAnswerCodes(c.answer), c.cls) << '"' << c.answer << '"';
}

class SubstanceUseClassTest : public zvtest::AnamnesisFixture {};

TEST_F(SubstanceUseClassTest, MarksAmountsAboveTheSecondDeficitCutOff)
{
    Edit([] {
        for (int i = 1; i <= 7; ++i) zvtest::SetKeys(5, i, 0, "D2>100");
    });
    for (int i = 1; i <= 7; ++i) record->ItemValuesSB[5][i][0] = 50;
    record->ItemValuesSB[5][1][0] = 365;   // beer
    record->ItemValuesSB[5][7][0] = 200;   // drugs
    record->ItemValuesSB[5][4][0] = MissingValueD;
    EXPECT_EQ(SubstanceUseClassSB(*record), 12);
    record->ItemValuesSB[5][5][0] = 101;
    record->ItemValuesSB[5][6][0] = 101;
    EXPECT_EQ(SubstanceUseClassSB(*record), 15);
    record->ItemValuesSB[5][7][0] = MissingValueD;
    EXPECT_EQ(SubstanceUseClassSB(*record), MissingValue);
    EXPECT_EQ(SubstanceUseClassFB(*record), MissingValue);
    record->ItemValuesFB[5][7][0] = 0;
    EXPECT_EQ(SubstanceUseClassFB(*record), 0);
}

} // namespace
