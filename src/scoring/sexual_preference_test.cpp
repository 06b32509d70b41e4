/*
 * Checks FillSexualPreferenceTable and HasSexualPreferenceData on records built by hand. Each test
 * starts from the cleared record of the fixture, writes answers, ratings or topic items into it,
 * refills the table and compares cells of single source rows: 1 and 2 for anamnesis and fact
 * check, 3 and 4 for tests 4 and 12, 5 for the sexual inventory. Within a test the steps share one
 * record, so a later step inherits what earlier ones set unless it clears it. The offender option
 * is a global that the fixture switches off and puts back afterwards.
 */
#include "scoring/sexual_preference.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"

namespace sexual_preference_test {

constexpr std::int32_t M = MissingValue;
constexpr int TopicI = 15, TopicMsi = 22;

class SexualPreference : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The flag is global to the program; without saving it here and restoring it in TearDown,
        // the inventory test would leave it switched on for whatever runs next.
        savedOption = CriminalityOptionFlag;
        CriminalityOptionFlag = false;
        record = std::make_unique<Befragung>();
        ClearCaseRecord(*record);
        record->ClientSex = "m";
    }
    void TearDown() override { CriminalityOptionFlag = savedOption; }
    std::int32_t Cell(int row, int col) const { return record->SexualPreferenceTable[row][col]; }
    // Columns from..to of a row.
    std::vector<std::int32_t> Cells(int row, int from, int to) const
    {
        std::vector<std::int32_t> cells;
        for (int c = from; c <= to; ++c) cells.push_back(Cell(row, c));
        return cells;
    }

    std::unique_ptr<Befragung> record;
    bool savedOption = false;
};

TEST_F(SexualPreference, OrientationFromTheSexualBehaviourTests)
{
    // An answer is placed by situation s, scale d and item i. In the scale 7 cases, item 3 stands
    // for the girl and item 4 for the boy, with situation 1 as the past and 2 as now.
    struct Answer {
        int s, d, i, code;
    };
    struct Case {
        const char* what;
        const char* sex;
        std::vector<Answer> answers;
        std::vector<std::int32_t> columns1to4;
    };
    // The same answers lead to different columns by sex: a girl alone gives column 2 for a man but
    // nothing for sex d, where it takes both a girl and a boy to reach column 4. For scale 1, six
    // answers of 1 give a 1 in column 1 and six of 2 give a 0; the exact threshold between them is
    // not pinned here.
    const Case cases[] = {
        {"a girl in the past, never now", "m", {{1, 7, 3, 2}, {2, 7, 3, 0}}, {M, 0, M, 0}},
        {"a girl, for a man", "m", {{2, 7, 3, 1}}, {M, 1, 0, 0}},
        {"a boy in the past and a girl now, for a woman", "w", {{1, 7, 4, 1}, {2, 7, 3, 1}}, {M, 0, 0, 1}},
        {"a boy and a girl, sex d", "d", {{1, 7, 3, 2}, {1, 7, 4, 2}}, {M, 0, 0, 1}},
        {"a girl, sex d", "d", {{1, 7, 3, 2}}, {M, M, M, M}},
        {"scale 1 low", "m", {{1, 1, 1, 1}, {1, 1, 2, 1}, {1, 1, 3, 1}, {1, 1, 4, 1}, {1, 1, 5, 1}, {1, 1, 6, 1}},
         {1, M, M, M}},
        {"scale 1 high", "m", {{1, 1, 1, 2}, {1, 1, 2, 2}, {1, 1, 3, 2}, {1, 1, 4, 2}, {1, 1, 5, 2}, {1, 1, 6, 2}},
         {0, M, M, M}},
        {"scale 1 without its first item", "m", {{1, 1, 2, 0}}, {M, M, M, M}},
    };
    for (int test : {4, 12}) {
        const int row = test == 4 ? 3 : 4;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(test) + ": " + c.what);
            // Answers of the previous case would otherwise mix into this one, and those given to
            // test 4 would still fill row 3 while test 12 is checked, which the last expectation
            // forbids.
            ClearRecordTests(*record);
            record->ClientSex = c.sex;
            for (const Answer& a : c.answers) record->TestAnswers[test][a.s][a.d][a.i] = a.code;
            FillSexualPreferenceTable(*record);
            EXPECT_EQ(Cells(row, 1, 4), c.columns1to4);
            EXPECT_EQ(Cells(7 - row, 1, 4), (std::vector<std::int32_t>{M, M, M, M}));   // the other test's row
        }
    }
}

// A single answer code n marks column n + 1, so "2" gives column 3. Row 2 follows the rating: 1
// repeats the anamnesis answer, -1 takes the fact text instead, 0 and 2 leave the row missing. The
// code is compared as a whole: "12" marks neither column 2 nor column 3.
TEST_F(SexualPreference, AnamnesisAndFactCheckRows)
{
    struct Case {
        const char* answer;
        std::int32_t rating;
        const char* fact;
        std::vector<std::int32_t> row1, row2;
    };
    const Case cases[] = {
        {"2", 0, "", {0, 0, 1, 0}, {M, M, M, M}},
        {"2", 2, "", {0, 0, 1, 0}, {M, M, M, M}},   // no evidence either way
        {"2", 1, "", {0, 0, 1, 0}, {0, 0, 1, 0}},
        {"2", -1, "3", {0, 0, 1, 0}, {0, 0, 0, 1}},
        {"0", -1, "x", {1, 0, 0, 0}, {0, 0, 0, 0}},  // a text that names no column
        {"12", 0, "", {0, 0, 0, 0}, {M, M, M, M}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + " " + std::to_string(c.rating));
        record->ItemValuesSB[TopicI][10][0] = 1;
        record->Answers[TopicI][10] = c.answer;
        record->FactRatings[TopicI][10] = c.rating;
        record->FactValues[TopicI][10] = c.fact;
        FillSexualPreferenceTable(*record);
        EXPECT_EQ(Cells(1, 1, 4), c.row1);
        EXPECT_EQ(Cells(2, 1, 4), c.row2);
    }
    // The answer text "12" still stands in the record, so row 1 turns missing because of the item
    // value alone.
    record->ItemValuesSB[TopicI][10][0] = MissingValueD;
    record->FactRatings[TopicI][10] = 0;
    FillSexualPreferenceTable(*record);
    EXPECT_EQ(Cells(1, 1, 4), (std::vector<std::int32_t>{M, M, M, M}));

    // Item 11 holds a list in which code n marks column n + 4: " 1 4 6" gives columns 5, 8 and 10,
    // and the fact text " 9" gives column 13.
    record->ItemValuesSB[TopicI][11][0] = 1;
    record->Answers[TopicI][11] = " 1 4 6";
    record->FactRatings[TopicI][11] = -1;
    record->FactValues[TopicI][11] = " 9";
    FillSexualPreferenceTable(*record);
    EXPECT_EQ(Cells(1, 5, 13), (std::vector<std::int32_t>{1, 0, 0, 1, 0, 1, 0, 0, 0}));
    EXPECT_EQ(Cells(2, 5, 13), (std::vector<std::int32_t>{0, 0, 0, 0, 0, 0, 0, 0, 1}));
}

// The same codes go into both tests, so cases where self and other differ show the rows' separate
// thresholds: one answer of 1 for column 7 is too little for row 3 but enough for row 4. Reversed
// items count 3 minus the code.
TEST_F(SexualPreference, PreferencesFromTheTestsAgainstEachRowsThreshold)
{
    struct Answer {
        int s, d, i, code;
    };
    struct Case {
        std::vector<Answer> answers;
        int column;
        std::int32_t self, other;   // row 3 from test 4, row 4 from test 12
    };
    const Case cases[] = {
        {{{1, 5, 4, 1}}, 5, 0, 0},
        {{{1, 5, 4, 1}, {2, 5, 4, 1}}, 5, 1, 1},
        {{{1, 4, 5, 1}}, 7, 0, 1},
        {{{1, 5, 1, 3}, {2, 5, 1, 3}}, 9, 0, 0},   // reversed: 0 + 0
        {{{1, 5, 1, 0}}, 9, 1, 1},                  // reversed: 3
        {{{1, 1, 5, 1}, {1, 1, 6, 3}}, 10, 0, 0},  // 1 + 0
        {{{1, 7, 1, 3}, {1, 9, 1, 1}}, 12, 0, 1},
        {{{1, 9, 1, 9}}, 12, M, M},                  // no answer counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        ClearRecordTests(*record);
        for (int test : {4, 12})
            for (const Answer& a : c.answers) record->TestAnswers[test][a.s][a.d][a.i] = a.code;
        FillSexualPreferenceTable(*record);
        EXPECT_EQ(Cell(3, c.column), c.self);
        EXPECT_EQ(Cell(4, c.column), c.other);
        // None of these answers may reach columns 6, 11 and 13 of the self-rating row.
        for (int never : {6, 11, 13}) EXPECT_EQ(Cell(3, never), M);
    }
}

// The items are set before the option is switched on, so the first fill shows that they alone
// leave row 5 missing, and the second needs no further input.
TEST_F(SexualPreference, TheSexualInventoryRowOnlyWithTheOffenderOption)
{
    record->ItemClassesSB[TopicMsi][1][1] = -1;
    record->ExtraFields[TopicMsi][2][6] = "2";
    record->ExtraFields[TopicMsi][2][7] = "0";
    record->ItemValuesSB[TopicMsi][5][1] = 1;
    record->ItemValuesSB[TopicMsi][5][2] = 0;
    record->ItemValuesSB[TopicMsi][4][0] = MissingValueD;
    record->ItemValuesSB[TopicMsi][2][0] = 2;
    // Rounding to the nearest whole number would make this 1, so the expected 0 tells truncation
    // from rounding.
    record->ItemValuesSB[TopicMsi][5][4] = 0.6;   // truncated to 0
    record->ItemValuesSB[TopicMsi][5][5] = MissingValueD;
    FillSexualPreferenceTable(*record);
    for (int c = 1; c <= 18; ++c) EXPECT_EQ(Cell(5, c), M) << c;

    CriminalityOptionFlag = true;
    FillSexualPreferenceTable(*record);
    EXPECT_EQ(Cells(5, 1, 4), (std::vector<std::int32_t>{1, 1, 0, 0}));
    EXPECT_EQ(Cells(5, 5, 12), (std::vector<std::int32_t>{1, M, M, 0, M, 0, M, 1}));

    record->ClientSex = "w";   // the fields change places
    // Both fields are now nonzero, which gives column 4, where the man with a "0" in field 7 got
    // column 2.
    record->ExtraFields[TopicMsi][2][7] = "1";
    FillSexualPreferenceTable(*record);
    EXPECT_EQ(Cells(5, 1, 4), (std::vector<std::int32_t>{1, 0, 0, 1}));
}

// The first check runs on a record that was cleared but never filled. After the table is reset by
// hand, a single cell with a value is enough to turn the answer to true.
TEST_F(SexualPreference, GenderIdentityAndWhetherTheTableHoldsAnything)
{
    EXPECT_FALSE(HasSexualPreferenceData(*record));
    record->ClientSex = "d";
    record->ClientGenderQualifier = "n";
    FillSexualPreferenceTable(*record);
    EXPECT_EQ(Cells(2, 14, 18), (std::vector<std::int32_t>{M, M, 1, 1, M}));

    FillAll(record->SexualPreferenceTable, MissingValue);
    EXPECT_FALSE(HasSexualPreferenceData(*record));
    record->SexualPreferenceTable[2][14] = 1;
    EXPECT_TRUE(HasSexualPreferenceData(*record));
}

} // namespace sexual_preference_test
