/*
 * Feeds a few answers into a fresh interview record, runs the whole item evaluation and compares
 * the number cells that come out, so the derivation rules are tested through
 * EvaluateAnamnesisItems and not row by row. The fixture first declares the items and the
 * supplements that are read as numbers. Three tests then walk tables of cases, each with a lambda
 * that fills the record and a list of expected cells. The record is replaced for each case, while
 * the declared items stay for the whole test. The last test evaluates one record twice, because
 * derived values must not leak into the entered texts.
 */
#include "scoring/item_derivation_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/derive/completeness.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/types.h"
#include "scoring/anamnesis_evaluation.h"
#include "scoring/anamnesis_test_fixture.h"

namespace item_derivation_rules_test {

// Expected where a cell must have no value. Check compares it like a number, so the tests rely on
// the missing value being an ordinary number; a NaN would never compare equal.
constexpr double M = MissingValueD;
// The numbers are the first index into the record's tables. The enum is unscoped so that its names
// convert to int there and in Expect.
enum Topic { H = 1, F = 2, B = 3, Z = 4, S = 5, Y = 7, KA = 8, KV = 9, KL = 10, KE = 12, E = 16, W = 19,
             VF = 21, FS = 29 };

// One expected cell: facts chooses the therapist table (FB) over the self-report table (SB), and
// t, i and c are topic, item and component. Component 0 is the item's main value in the cases
// below.
struct Expect {
    bool facts;
    int t, i, c;
    double value;
};

class ItemDerivationRulesTest : public zvtest::AnamnesisFixture {
public:
    void SetUp() override
    {
        AnamnesisFixture::SetUp();
        // The item types the rules below read, with their numeric supplements.
        Item(H, 2, ItemTypeMultipleChoice, {}, GmScalingCount);
        Item(B, 9, ItemTypeSingleChoice, {1});
        for (int i = 4; i <= 10; ++i) Item(F, i, ItemTypeSingleChoice, {1});
        // Supplement 3 carries the hours: Z03 with "5" there is expected as 5 * 4 = 20.
        for (int i = 1; i <= 10; ++i) Item(Z, i, ItemTypeChoiceNumber, {3});
        // Number, first age and last age sit in supplements 1 to 3 here.
        for (int i = 1; i <= 5; ++i) Item(S, i, ItemTypeSingleChoice, {1, 2, 3});
        // The same three entries sit one place further on for these two items, so the S07 case
        // leaves supplement 1 empty and gives 1, 20 and 25 in supplements 2 to 4.
        for (int i = 6; i <= 7; ++i) Item(S, i, ItemTypeSingleChoice, {2, 3, 4});
        for (int i = 1; i <= 4; ++i) Item(Y, i, ItemTypeSingleChoice, {1, 2});
        Item(KA, 1, ItemTypeSingleChoice);
        Item(KA, 2, ItemTypeMultipleChoice, {}, GmScalingCount);
        Item(KA, 3, ItemTypeSingleChoice, {1});
        Item(KA, 4, ItemTypeSingleChoice, {1});
        Item(KA, 7, ItemTypeNumber, {1, 2});
        Item(KA, 8, ItemTypeNumber);
        Item(KL, 1, ItemTypeNumber);
        Item(KV, 2, ItemTypeSingleChoice, {1});
        Item(KV, 6, ItemTypeOpen, {1, 2});
        Item(KV, 8, ItemTypeNumber);
        Item(KV, 9, ItemTypeMultipleChoice, {1}, GmScalingCount);
        Item(KE, 1, ItemTypeOpen, {1, 2, 3});
        Item(E, 44, ItemTypeMultipleChoice, {}, GmScalingCount);
        Item(W, 1, ItemTypeSingleChoice);
        for (int i = 17; i <= 18; ++i) Item(VF, i, ItemTypeSingleChoice);
        Item(FS, 6, ItemTypeMultipleChoice, {}, GmScalingCount);
    }

    // Fills the self-report side only. Supplements count from 1, so the first list entry goes to
    // index 1, and an empty string keeps the place of one left out: {"", "16"} puts 16 into
    // supplement 2.
    void Answer(int t, int i, const char* answer, std::vector<const char*> supplements = {})
    {
        record->Answers[t][i] = answer;
        for (std::size_t k = 0; k < supplements.size(); ++k) record->ExtraFields[t][i][k + 1] = supplements[k];
    }
    // Sets only the therapist's answer; a case that needs a therapist supplement writes
    // FactExtraFields itself, as F06 does.
    void Fact(int t, int i, const char* value) { record->FactValues[t][i] = value; }

    // Looks only at the listed cells, so a side effect on another cell goes unnoticed unless the
    // case names it. A mismatch does not stop the loop, and its message names the cell, for
    // example "SB 2/4.c0".
    void Check(const std::vector<Expect>& expected)
    {
        for (const Expect& e : expected) {
            const TItemValueTable& values = e.facts ? record->ItemValuesFB : record->ItemValuesSB;
            // The comparison allows a few units of rounding, which the decimal dates of KE01 need
            // because they are sums of fractions.
            EXPECT_DOUBLE_EQ(values[e.t][e.i][e.c], e.value)
                << (e.facts ? "FB " : "SB ") << e.t << "/" << e.i << ".c" << e.c;
        }
    }
};

// Answer codes choose the factor and a supplement gives the number: F04 "3" with 2 is 2 * 52 =
// 104, and F06 "2" with 3 is 3 * 12 = 36. Daily nicotine gives 10 * 365 = 3650 but stays out of
// the total in S08, which therefore has no value when nicotine is the only substance answered.
TEST_F(ItemDerivationRulesTest, TurnsPeriodsIntoYearlyAmounts)
{
    const struct {
        const char* name;
        // The lambdas capture nothing and get the running test as their argument, which gives them
        // the helpers and the current record.
        std::function<void(ItemDerivationRulesTest&)> given;
        std::vector<Expect> expected;
    } cases[] = {
        {"F04 three times a week", [](auto& f) { f.Answer(F, 4, "3", {"2"}); }, {{false, F, 4, 0, 104}}},
        {"F04 daily ignores the number", [](auto& f) { f.Answer(F, 4, "4", {"2"}); }, {{false, F, 4, 0, 365}}},
        {"F04 never", [](auto& f) { f.Answer(F, 4, "0", {"2"}); }, {{false, F, 4, 0, 0}}},
        {"F05 a year, no number", [](auto& f) { f.Answer(F, 5, "1"); }, {{false, F, 5, 0, 1}, {false, F, 5, 1, 1}}},
        {"F06 on the therapist side", [](auto& f) { f.Fact(F, 6, "2"); f.record->FactExtraFields[F][6][1] = "3"; },
         {{true, F, 6, 0, 36}, {false, F, 6, 0, M}}},
        {"S01 beer monthly from 16 at 30",
         [](auto& f) { f.Answer(S, 1, "2", {"4", "16"}); },
         {{false, S, 1, 0, 48}, {false, S, 1, 1, 14}, {false, S, 1, 3, 30}, {false, S, 8, 1, 48}}},
        {"S01 never", [](auto& f) { f.Answer(S, 1, "0", {"", "16"}); },
         {{false, S, 1, 0, 0}, {false, S, 1, 1, 0}, {false, S, 8, 1, 0}}},
        {"S04 nicotine does not add to the total", [](auto& f) { f.Answer(S, 4, "4", {"10"}); },
         {{false, S, 4, 0, 3650}, {false, S, 8, 1, M}, {false, S, 4, 1, M}}},
        {"S04 beside S02 leaves the total to the wine",
         [](auto& f) { f.Answer(S, 4, "4", {"10"}); f.Answer(S, 2, "1", {"3"}); },
         {{false, S, 2, 0, 3}, {false, S, 8, 1, 3}}},
        {"S07 drugs weekly from 20 to 25",
         [](auto& f) { f.Answer(S, 7, "3", {"", "1", "20", "25"}); },
         {{false, S, 7, 0, 52}, {false, S, 7, 1, 5}, {false, S, 8, 1, 52}}},
        {"Z03 weekly 5 hours", [](auto& f) { f.Answer(Z, 3, "2", {"", "", "5"}); },
         {{false, Z, 3, 0, 20}, {false, Z, 11, 1, 1}, {false, Z, 11, 2, 20}}},
        {"Z01 none and Z02 no hours do not count",
         [](auto& f) { f.Answer(Z, 1, "0", {"", "", "3"}); f.Answer(Z, 2, "2", {"", "", "0"}); },
         {{false, Z, 1, 0, M}, {false, Z, 1, 3, M}, {false, Z, 2, 0, M}, {false, Z, 11, 1, 0}, {false, Z, 11, 2, 0}}},
        {"Y03 daily without amount", [](auto& f) { f.Answer(Y, 3, "1"); },
         {{false, Y, 3, 0, 365}, {false, Y, 5, 1, 365}}},
        {"Y01 monthly twice", [](auto& f) { f.Answer(Y, 1, "4", {"1", "2"}); },
         {{false, Y, 1, 0, 24}, {false, Y, 5, 1, 24}}},
    };
    for (const auto& c : cases) {
        // All cases fail at the same source lines, so the name is what tells them apart.
        SCOPED_TRACE(c.name);
        // Answers and values of the previous case would otherwise still stand in the tables.
        record = std::make_unique<Befragung>();
        // S01 gives a first age of 16 and no last age, so the current age closes the period: 30 -
        // 16 = 14 years.
        record->AgeYears = 30;
        c.given(*this);
        EvaluateAnamnesisItems(*record);
        Check(c.expected);
    }
}

// Several cases differ in one entry to show which source wins. KV06 multiplies 24 offences by 4 to
// get 96, but a stated total of 10 replaces the product. For KA03 and KA04 with equal answers, the
// age -4 counts as 0, so the difference is 0 - 2 = -2.
TEST_F(ItemDerivationRulesTest, DerivesOffenceAndCaseValues)
{
    const struct {
        const char* name;
        std::function<void(ItemDerivationRulesTest&)> given;
        std::vector<Expect> expected;
    } cases[] = {
        {"KA03 3 against KA04 4", [](auto& f) { f.Answer(KA, 3, "3"); f.Answer(KA, 4, "4"); },
         {{false, KA, 3, 2, -2}}},
        {"KA03 4 against KA04 3", [](auto& f) { f.Answer(KA, 3, "4"); f.Answer(KA, 4, "3"); },
         {{false, KA, 3, 2, 2}}},
        {"KA03 4 against KA04 5", [](auto& f) { f.Answer(KA, 3, "4"); f.Answer(KA, 4, "5"); },
         {{false, KA, 3, 2, 0}}},
        {"KA04 of the therapist first",
         [](auto& f) { f.Answer(KA, 3, "4"); f.Answer(KA, 4, "5"); f.Fact(KA, 4, "3"); },
         {{false, KA, 3, 2, 2}, {true, KA, 3, 2, M}}},
        {"KA03 3 equal to KA04: the ages decide",
         [](auto& f) { f.Answer(KA, 3, "3", {"-4"}); f.Answer(KA, 4, "3", {"2"}); },
         {{false, KA, 3, 1, 0}, {false, KA, 3, 2, -2}}},
        {"KA07 twelve fills both ages", [](auto& f) { f.Answer(KA, 7, "12"); },
         {{false, KA, 7, 0, 12}, {false, KA, 7, 1, 12}, {false, KA, 7, 2, 12}}},
        {"KA07 zero is no age", [](auto& f) { f.Answer(KA, 7, "0"); },
         {{false, KA, 7, 0, M}, {false, KA, 7, 1, M}, {false, KA, 7, 2, M}}},
        {"KA02 offence kinds and class", [](auto& f) { f.Answer(KA, 2, "47"); },
         {{false, KA, 2, 0, 2}, {false, KA, 2, 4, 2}, {false, KA, 2, 5, 5}}},
        {"KA01 no charge blanks the offence data but KA08",
         [](auto& f) {
             f.Answer(KA, 1, "0");
             f.Answer(KA, 2, "4");
             // Without the "0" in KA01 this age would also fill components 1 and 2, as the KA07
             // case with twelve shows; here component 1 must end up empty.
             f.Answer(KA, 7, "30");
             f.Answer(KA, 8, "2");
             f.Answer(KL, 1, "5");
             // The same number on both sides shows that the self-reported "0" blanks the
             // self-report value of KL01 and leaves the therapist's 5.
             f.Fact(KL, 1, "5");
         },
         {{false, KA, 2, 0, M}, {false, KA, 2, 5, M}, {false, KA, 7, 1, M}, {false, KA, 8, 0, 2},
          {false, KL, 1, 0, M}, {true, KL, 1, 0, 5}}},
        {"KV06 a total ignores the amount per offence",
         [](auto& f) { f.Answer(KV, 2, "3", {"2"}); f.Answer(KV, 6, "", {"4", "10"}); },
         {{false, KV, 2, 0, 24}, {false, KV, 6, 0, 10}}},
        {"KV06 from the amount per offence",
         [](auto& f) { f.Answer(KV, 2, "3", {"2"}); f.Answer(KV, 6, "", {"4"}); }, {{false, KV, 6, 0, 96}}},
        {"KV08 none leaves the classes of KV09",
         [](auto& f) { f.Answer(KV, 8, "0"); f.Answer(KV, 9, "9", {"17"}); },
         {{false, KV, 8, 4, 0}, {false, KV, 8, 3, 1}, {false, KV, 9, 4, M}, {false, KV, 9, 5, 1}}},
        {"KV08 the worst previous offence",
         [](auto& f) { f.Answer(KV, 8, "2"); f.Answer(KV, 9, "9", {"17"}); },
         {{false, KV, 8, 4, 6}, {false, KV, 9, 4, 6}}},
        {"KE01 release date",
         [](auto& f) { f.Answer(KE, 1, "", {"1", "7", "2020"}); },
         {{false, KE, 1, 4, 2020.5 + 1.0 / 365}, {false, KE, 1, 5, (2024 + 2.0 / 12 + 15.0 / 365) - (2020.5 + 1.0 / 365)},
          {false, KE, 1, 0, M}}},
        {"B09 none", [](auto& f) { f.Answer(B, 9, "0", {"3"}); }, {{false, B, 9, 1, 3}, {false, B, 9, 2, 0}}},
        {"B09 moves the number", [](auto& f) { f.Answer(B, 9, "1", {"3"}); },
         {{false, B, 9, 1, 0}, {false, B, 9, 2, 3}}},
        {"H02 with both step parents", [](auto& f) { f.Answer(H, 2, "23"); }, {{false, H, 2, 0, 7}}},
        {"H02 with the father", [](auto& f) { f.Answer(H, 2, "01"); }, {{false, H, 2, 0, 1}}},
        {"E44 nothing applies", [](auto& f) { f.Answer(E, 44, "17"); }, {{false, E, 44, 0, 0}}},
        {"FS06 inpatient", [](auto& f) { f.record->Setting = "h"; f.Answer(FS, 6, "12"); }, {{false, FS, 6, 0, 3}}},
        {"FS06 outpatient", [](auto& f) { f.Answer(FS, 6, "12"); }, {{false, FS, 6, 0, 2}}},
        {"FS06 outpatient with 6", [](auto& f) { f.Answer(FS, 6, "126"); }, {{false, FS, 6, 0, 3}}},
        {"FS06 unanswered", [](auto& f) { f.record->Setting = "h"; }, {{false, FS, 6, 0, M}}},
        {"VF17 rating goes to the therapist side of W01",
         [](auto& f) { f.Answer(VF, 17, "2"); f.Answer(VF, 18, "4"); f.Answer(W, 1, "3"); },
         {{true, W, 1, 0, 2}, {false, VF, 17, 0, M}, {true, W, 2, 0, M}, {false, VF, 18, 0, M},
          {false, W, 1, 0, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        record = std::make_unique<Befragung>();
        record->Setting = "b";
        // KE01 measures from the release date to this interview date. Both count completed months:
        // 15 March 2024 is 2024 + 2/12 + 15/365, and 1 July 2020 is 2020 + 6/12 + 1/365.
        record->InterviewYear = 2024;
        record->InterviewMonth = 3;
        record->InterviewDay = 15;
        // Runs after the defaults so that a case can replace them, as FS06 does with the setting
        // "h".
        c.given(*this);
        EvaluateAnamnesisItems(*record);
        Check(c.expected);
    }
}

// A sum or count over items has a value only when its side answered one of
// them: over nothing entered it is neither 0 nor classed.
TEST_F(ItemDerivationRulesTest, SumsOverItemsNobodyAnsweredHaveNoValue)
{
    // Each of these sums gets a key that the number 0 meets, such as R<500 for S08. A sum over
    // nothing that wrongly came out as 0 would then be classed and fail the class check below.
    Edit([] {
        zvtest::SetKeys(Z, 11, 1, "D1=0 R>1");
        zvtest::SetKeys(S, 8, 1, "R<500");
        zvtest::SetKeys(Y, 5, 1, "D1<1");
        zvtest::SetKeys(KV, 8, 3, "R<1");
    });
    // The side given here is only a start value; the loop below expects each of the five cells on
    // both sides, ten in all.
    const Expect sums[] = {{false, Z, 11, 1, M}, {false, Z, 11, 2, M}, {false, S, 8, 1, M}, {false, Y, 5, 1, M},
                           {false, KV, 8, 3, M}};
    const struct {
        const char* name;
        std::function<void(ItemDerivationRulesTest&)> given;
        // Names only the exceptions; a sum that is not listed must have no value.
        std::vector<Expect> expected;
    } cases[] = {
        {"nothing answered", [](auto&) {}, {}},
        {"no leisure activity is a count of 0", [](auto& f) { f.Answer(Z, 1, "0"); },
         {{false, Z, 11, 1, 0}, {false, Z, 11, 2, 0}, {true, Z, 11, 1, M}}},
        {"never drunk is a total of 0", [](auto& f) { f.Answer(S, 1, "0"); }, {{false, S, 8, 1, 0}, {true, S, 8, 1, M}}},
        {"help on the therapist side only", [](auto& f) { f.Fact(Y, 1, "0"); },
         {{true, Y, 5, 1, 0}, {false, Y, 5, 1, M}}},
        {"no previous conviction", [](auto& f) { f.Answer(KV, 8, "0"); }, {{false, KV, 8, 3, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        record = std::make_unique<Befragung>();
        record->Setting = "b";
        c.given(*this);
        EvaluateAnamnesisItems(*record);
        std::vector<Expect> expected;
        // Taken by copy because the side is overwritten for each pass.
        for (Expect e : sums) {
            for (bool facts : {false, true}) {
                e.facts = facts;
                // Compares the place and not the value, since the case's own value is meant to
                // replace the default.
                const bool named = std::any_of(c.expected.begin(), c.expected.end(), [&](const Expect& x) {
                    return x.facts == facts && x.t == e.t && x.i == e.i && x.c == e.c;
                });
                // Adding a named cell here too would demand both "no value" and the case's number
                // from it.
                if (!named) expected.push_back(e);
            }
        }
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        Check(expected);
        for (const Expect& e : expected) {
            const TItemClassTable& classes = e.facts ? record->ItemClassesFacts : record->ItemClassesSB;
            // A cell without a value must also have no class. Classes of cells with a value are
            // not judged here.
            if (IsMissing(e.value)) {
                EXPECT_EQ(classes[e.t][e.i][e.c], MissingValue) << e.t << "/" << e.i << "." << e.c;
            }
        }
    }
    // A record with master data only has no topic that rests on a sum.
    record = std::make_unique<Befragung>();
    record->Setting = "b";
    EvaluateAnamnesisItems(*record);
    // Index 0 in the item place addresses the topic itself, so this looks at the topics that
    // contain the five sums.
    for (int t : {Z, S, Y, KV}) {
        EXPECT_EQ(record->ItemClassesSB[t][0][0], 0) << t;
        EXPECT_EQ(record->ItemClassesSB[t][0][3], MissingValue) << t;
    }
}

// The victim-age rule gives KA07's empty supplements the answer's age as
// values and leaves the entered texts alone, so what the record's
// completeness counts is the same before and after every evaluation.
TEST_F(ItemDerivationRulesTest, VictimAgesLeaveTheEnteredSupplementsAlone)
{
    record = std::make_unique<Befragung>();
    Answer(KA, 7, "12");
    // Differs from the self-reported 12 so that an age taken from the wrong side shows up.
    record->FactValues[KA][7] = "14";
    ComputeRecordCompleteness(*record);
    // Copied before the first evaluation, because the next count overwrites the stored figure.
    const std::int32_t before = record->TopicCompleteness[KA];
    // The second run starts from the values the first one left behind, so an age written back as
    // an entered text would show here at the latest.
    for (int run = 1; run <= 2; ++run) {
        EvaluateAnamnesisItems(*record);
        Check({{false, KA, 7, 1, 12}, {false, KA, 7, 2, 12}, {true, KA, 7, 1, 14}, {true, KA, 7, 2, 14}});
        for (int k = 1; k <= 2; ++k) {
            EXPECT_EQ(record->ExtraFields[KA][7][k], "");
            EXPECT_EQ(record->FactExtraFields[KA][7][k], "");
        }
        // Counted afresh from the texts; without this the comparison would look at the figure
        // stored before the evaluation.
        ComputeRecordCompleteness(*record);
        EXPECT_EQ(record->TopicCompleteness[KA], before) << "run " << run;
    }
}

} // namespace item_derivation_rules_test
