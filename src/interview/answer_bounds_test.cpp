// The answer bounds derived from earlier answers, the age and today's year.
#include <functional>

#include "casedata/model/open_case.h"
#include "interview/wording_test_fixture.h"

namespace wordingtest {
namespace {

using BoundsTest = WordingTest;

// One row of the table test: a set-up of the record, the bound to look at and the number it should
// hold. The bounds are globals that a build rewrites, so the row keeps a function to read one
// afterwards; a value stored here would be taken before the set-up had run.
struct BoundCase {
    const char* what;
    std::function<void()> given;
    std::function<Single()> bound;
    // Compared exactly, which suits a Single here because the rows expect whole numbers or
    // kNoBound.
    Single expected;
};

TEST_F(BoundsTest, BoundsFollowEarlierAnswersAndTheAge)
{
    // Rows with an empty set-up test the fallbacks against the default age of 40, such as 40 - 12
    // = 28 for a first child. Others test the arithmetic: KV08 "4" gives 4 * 3 + 0 = 12
    // revocations, H05 "3" gives 3 + 1 = 4. Results that cannot be a bound end as kNoBound: 1e300
    // exceeds the range of Single, and age 10 gives 10 - 12 = -2.
    const BoundCase cases[] = {
        {"H05 3: sibling position at most 4", [] { Answer(kH, 5) = "3"; }, [] { return OpenMax[kH][6]; }, 4},
        {"H05 empty: 21", [] {}, [] { return OpenMax[kH][6]; }, 21},
        {"F02 5: friends without offences at most 5", [] { Answer(kF, 2) = "5"; },
         [] { return ExtraMax[kF][2][1]; }, 5},
        {"F02 beyond the range of a bound: none", [] { Answer(kF, 2) = "1e300"; },
         [] { return ExtraMax[kF][2][1]; }, kNoBound},
        {"F02 supplement 3: at least 3 friends", [] { Extra(kF, 2, 1) = "3"; }, [] { return OpenMin[kF][2]; }, 3},
        {"F03 empty: 100 acquaintances without offences", [] {}, [] { return ExtraMax[kF][3][1]; }, 100},
        {"B01 1: at most 9 classes", [] { Answer(kB, 1) = "1"; }, [] { return OpenMax[kB][2]; }, 9},
        {"B01 4: at most 13 classes", [] { Answer(kB, 1) = "4"; }, [] { return OpenMax[kB][2]; }, 13},
        {"S01 since 16: until from 16", [] { Extra(kS, 1, 2) = "16"; }, [] { return ExtraMin[kS][1][3]; }, 16},
        {"S06 since 16: until from 17", [] { Extra(kS, 6, 3) = "16"; }, [] { return ExtraMin[kS][6][4]; }, 17},
        {"S07 since empty: until from 5", [] {}, [] { return ExtraMin[kS][7][4]; }, 5},
        {"KA07 youngest 12: oldest at least 12", [] { Extra(kKA, 7, 1) = "12"; },
         [] { return ExtraMin[kKA][7][2]; }, 12},
        {"KV10 no earlier than KV09", [] { Extra(kKV, 9, 1) = "19"; }, [] { return ExtraMin[kKV][10][1]; }, 19},
        {"KV08 4: at most 4 stays", [] { Answer(kKV, 8) = "4"; }, [] { return OpenMax[kKH][1]; }, 4},
        {"KV08 4: at most 12 revocations", [] { Answer(kKV, 8) = "4"; }, [] { return OpenMax[kKH][10]; }, 12},
        {"setting h: discharge up to today + 30", [] { Record().Setting = "h"; },
         [] { return ExtraMax[kKE][1][3]; }, static_cast<Single>(TodayYear + 30)},
        {"P01 longest 7 years: present at most 7", [] { Extra(kP, 1, 1) = "7"; }, [] { return OpenMax[kP][3]; }, 7},
        {"P01 0: the age - 14", [] { Extra(kP, 1, 1) = "0"; }, [] { return OpenMax[kP][3]; }, 26},
        {"age 0 and P01 empty: no bound", [] { Record().AgeYears = 0; }, [] { return OpenMax[kP][3]; }, kNoBound},
        {"age 40: child 1 at most 28", [] {}, [] { return ExtraMax[kE][3][2]; }, 28},
        {"child 1 aged 15, alive: child 2 at most 15",
         [] {
             // The age counts only while supplement 4 is not "0"; then 15 replaces the fallback of
             // 28.
             Extra(kE, 3, 2) = "15";
             Extra(kE, 3, 4) = "1";
         },
         [] { return ExtraMax[kE][9][2]; }, 15},
        {"child 1 aged 15, dead: child 2 at most 28",
         [] {
             // The age is filled in, yet "0" in supplement 4 makes the source count as not set, so
             // the bound falls back to 40 - 12 = 28.
             Extra(kE, 3, 2) = "15";
             Extra(kE, 3, 4) = "0";
         },
         [] { return ExtraMax[kE][9][2]; }, 28},
        {"age 10: no child 2 bound below 0", [] { Record().AgeYears = 10; }, [] { return ExtraMax[kE][9][2]; },
         kNoBound},
        {"N03 4: at most 4 relevant entries", [] { Answer(kN, 3) = "4"; }, [] { return ExtraMax[kN][3][1]; }, 4},
        {"N01 empty, age 40: 26 years in work", [] {}, [] { return ExtraMax[kN][5][1]; }, 26},
        {"N01 3: at most 3 years of help", [] { Answer(kN, 1) = "3"; }, [] { return ExtraMax[kN][17][2]; }, 3},
        {"age 13: no bound of the years of help", [] { Record().AgeYears = 13; }, [] { return ExtraMax[kN][15][2]; },
         kNoBound},
        {"G02 1500: G10 at most 1500", [] { Answer(kG, 2) = "1500"; }, [] { return OpenMax[kG][10]; }, 1500},
    };
    for (const BoundCase& c : cases) {
        // Rows share one record, so it is emptied first to keep an earlier row's answers out of
        // this one.
        ClearCaseRecord(Record());
        // The S rows expect derived minimums, which are guarded by the first interview; state 0
        // provides that.
        SetState("b", 0);
        Record().AgeYears = 40;
        // Runs after the default age is set so that a row can replace it, as those with ages 0, 10
        // and 13 do.
        c.given();
        Build();
        EXPECT_EQ(c.bound(), c.expected) << c.what;
    }
}

TEST_F(BoundsTest, IncomeBoundsEverySourceOfIncome)
{
    Answer(kG, 2) = "1500";
    Build();
    for (std::int32_t k = 1; k <= 8; ++k) {
        EXPECT_EQ(ExtraMin[kG][2][k], 0) << k;
        EXPECT_EQ(ExtraMax[kG][2][k], 1500) << k;
    }
    // Emptying the answer after a build with 1500 shows that the fallback overwrites the old
    // maximum instead of keeping it.
    Answer(kG, 2).clear();
    Build();
    for (std::int32_t k = 1; k <= 8; ++k) EXPECT_EQ(ExtraMax[kG][2][k], kNoBound) << k;
}

// The "Bis Lebensjahr" minimum of the substances is derived in the first
// interview only; a later interview keeps the catalogue's bound.
TEST_F(BoundsTest, LaterInterviewDerivesNoUntilMinimum)
{
    SetState("b", 2);
    Build();
    // Taken while both "since" supplements are empty, as the baseline for the second build.
    const Single s06 = ExtraMin[kS][6][4];
    const Single s01 = ExtraMin[kS][1][3];
    Extra(kS, 6, 3) = "16";
    Extra(kS, 1, 2) = "16";
    Build();
    EXPECT_EQ(ExtraMin[kS][6][4], s06);
    EXPECT_EQ(ExtraMin[kS][1][3], s01);
    // With the guard open, "16" would give 16 + 1 = 17; a baseline of 17 would hide that from the
    // comparison above.
    EXPECT_NE(s06, 17);
}

// The bounds the shown item sets from its controls: school classes by the
// ticked certificate, the victim's age by the victim, the age "until" of
// the first offence by its "from".
TEST_F(BoundsTest, ShownItemsBoundByTheirControls)
{
    // The stored "4" alone would allow 13 classes; the 9 and 10 expected below show that the
    // ticked option takes precedence.
    Answer(kB, 1) = "4";
    BuildShown(kB, 1, 1);
    EXPECT_EQ(OpenMax[kB][2], 9);
    BuildShown(kB, 1, 3);
    EXPECT_EQ(OpenMax[kB][2], 10);

    // The derived rows for KA07 cover only its supplements, so the open bounds checked here are
    // set by another step of the build.
    Answer(kKA, 1) = "5";
    Answer(kKA, 6) = "3";
    Build();
    EXPECT_FALSE(Selected(kKA, 7));
    EXPECT_EQ(OpenMin[kKA][7], kNoBound);
    EXPECT_EQ(OpenMax[kKA][7], kNoBound);
    Answer(kKA, 6) = "1";
    Build();
    EXPECT_TRUE(Selected(kKA, 7));
    EXPECT_EQ(OpenMin[kKA][7], 0);
    EXPECT_EQ(OpenMax[kKA][7], 100);

    // The "from" age is taken over as it stands, without the extra year that S06 adds.
    Extra(kKV, 1, 1) = "14";
    BuildShown(kKV, 1);
    EXPECT_EQ(ExtraMin[kKV][1][2], 14);
}

} // namespace
} // namespace wordingtest
