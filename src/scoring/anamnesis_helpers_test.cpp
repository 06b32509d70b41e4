/*
 * Checks the classifiers against tables of inputs and expected results. The category test takes
 * its cut-offs from the fixture's catalogue edits, whereas the rating test fills a record and the
 * global working tables with the same pairs and expects the same answer from both.
 */
#include "scoring/anamnesis_helpers.h"

#include <gtest/gtest.h>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/evaluation_tables.h"
#include "casedata/model/helpers.h"
#include "scoring/anamnesis_test_fixture.h"

namespace anamnesis_helpers_test {

TEST(ClassifyAnswerCodes, ClassesByTheOffencesHeld)
{
    // The pairs show the overriding order: "48" stays at 3 because the 4 blocks the later rule for
    // 8, while "8" alone reaches 4. The rules would give 7 if all the digits of "56789" were held,
    // so the expected 0 rests on what AnswerOptionDigits returns for that text.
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
    // Gives S01 to S07 the same cut-off of 100 in component 0, the component the classifier
    // compares.
    Edit([] {
        for (int i = 1; i <= 7; ++i) zvtest::SetKeys(5, i, 0, "D2>100");
    });
    // A base amount below the cut-off, so only the items raised afterwards can set bits.
    for (int i = 1; i <= 7; ++i) record->ItemValuesSB[5][i][0] = 50;
    record->ItemValuesSB[5][1][0] = 365;   // beer
    record->ItemValuesSB[5][7][0] = 200;   // drugs
    // A gap in S04 must not spoil the category: S01 gives 4 and S07 gives 8, together 12.
    record->ItemValuesSB[5][4][0] = MissingValueD;
    EXPECT_EQ(SubstanceUseClassSB(*record), 12);
    // S05 adds 1 and S06 adds 2 to the 12 before, which makes 15.
    record->ItemValuesSB[5][5][0] = 101;
    record->ItemValuesSB[5][6][0] = 101;
    EXPECT_EQ(SubstanceUseClassSB(*record), 15);
    record->ItemValuesSB[5][7][0] = MissingValueD;
    EXPECT_EQ(SubstanceUseClassSB(*record), MissingValue);
    EXPECT_EQ(SubstanceUseClassFB(*record), MissingValue);
    // Zero is a value, unlike a gap, so the category is 0 and not MissingValue.
    record->ItemValuesFB[5][7][0] = 0;
    EXPECT_EQ(SubstanceUseClassFB(*record), 0);
}

TEST(SubstanceProblemRating, TakesTheLargerTruncatedCategory)
{
    constexpr double M = MissingValueD;
    const struct {
        double sb, fb;
        std::int32_t rating;
    } cases[] = {
        {M, M, MissingValue}, {3, 4, 4}, {M, 8, 8}, {12, 4, 12}, {7.9, M, 7}, {M, 4.6, 4}, {4.9, 4.2, 4},
        {3.5, 4.7, 4}, {0, 0, 0},
    };
    auto record = std::make_unique<Befragung>();
    for (const auto& c : cases) {
        record->ItemValuesSB[5][8][2] = c.sb;
        record->ItemValuesFB[5][8][2] = c.fb;
        EXPECT_EQ(SubstanceProblemRating(*record), c.rating) << c.sb << " / " << c.fb;
        // Clears the global tables so that component 2 of S08 is the only value the working form
        // can find.
        FillAll(WorkingItemValuesSB, MissingValueD);
        FillAll(WorkingItemValuesFB, MissingValueD);
        WorkingItemValuesSB[5][8][2] = c.sb;
        WorkingItemValuesFB[5][8][2] = c.fb;
        EXPECT_EQ(WorkingSubstanceProblemRating(), c.rating) << "working " << c.sb << " / " << c.fb;
    }
    // Only component 2 of S08 counts.
    record->ItemValuesSB[5][8][2] = record->ItemValuesFB[5][8][2] = MissingValueD;
    record->ItemValuesSB[5][8][0] = record->ItemValuesFB[5][8][1] = 9;
    EXPECT_EQ(SubstanceProblemRating(*record), MissingValue);
}

TEST(SubstanceWords, NamesEveryCategory)
{
    const struct {
        std::int32_t bits;
        const char* words;
    } cases[] = {
        {0, "unbedenklich"},
        {1, "Genußmittel"},
        {2, "Medikamente"},
        {3, "Genußmittel- und Medikamente"},
        {4, "Alkohol"},
        {5, "Alkohol und Genußmittel"},
        {6, "Alkohol und Medikamente"},
        {7, "Alkohol, Genußmittel und Medikamente"},
        {8, "illegale Drogen"},
        {9, "illegale Drogen und Genußmittel"},
        {10, "illegale Drogen und Medikamente"},
        {11, "illegale Drogen, Genußmittel und Medikamente`"},
        {12, "Alkohol und illegale Drogen"},
        {13, "Alkohol, illegale Drogen und Genußmittel"},
        {14, "Alkohol, illegale Drogen und Medikamente"},
        {15, "Alkohol, illegale Drogen, Genußmittel und Medikamente"},
        {MissingValue, "k.A."},
        {16, ""},
        {-1, ""},
    };
    // The rows 16 and -1 lie just outside the valid range on either side.
    for (const auto& c : cases) EXPECT_EQ(SubstanceWords(c.bits), c.words) << c.bits;
}

} // namespace anamnesis_helpers_test
