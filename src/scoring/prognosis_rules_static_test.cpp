// The rule blocks of Static (4), RSP (5), ESF (6) and SIHB (7): each row of
// a table sets a few sources on a later interview and its first interview
// (slot 0) and gives the self-report indicator and the therapist indicator
// with its rating flag.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/test_score_layout.h"
#include "scoring/prognosis_indicators.h"
#include "scoring/prognosis_rules.h"

namespace prognosis_rules_static_test {

using zv::scoring::ItemKey;
using zv::scoring::ItemRef;

// Runs the self-report and therapist rule blocks of the four scales on hand-made records and
// compares the stored indicators and rating flags with expected values. In the table tests Put
// writes a row's sources into a freshly cleared interview or into Interviews[0], and Check runs
// the self-report block, then the therapist block, and reads both outcomes from the same
// PrognosisResults. The preference table and the test scores are no catalogue items, so those
// cases write their cells directly. Interviews[0] is global state shared by the tests, so it is
// cleared before each table row and again after each test.
constexpr std::int32_t M = MissingValue;

// Where a source is set: the interview or its first interview, the
// self-report tables, the therapist tables or both.
enum class At { Both, Sb, Fb, FirstBoth, FirstSb, FirstFb };
// Value, Class and Answer each have a self-report table and a therapist table, and the side picks
// between them. ClassAfterCheck has one table, ItemClassesFB, the one that cF reads.
enum class What { Value, Class, ClassAfterCheck, Answer };

// One cell to fill before a row runs. Fresh clears both records first, so a source that a row
// leaves out counts as missing.
struct Source {
    At at;
    What what;
    const char* key;
    int component;
    double value;          // values and classes
    const char* text = ""; // answers
};

// Many rules look for a known item in component 0 but take the code from another component. A row
// that sets KA02 component 5 to 3 therefore also sets component 0; without it the missing rule
// would win and the self-report indicator would be M instead of 1.
Source Val(At at, const char* key, int component, double value) { return {at, What::Value, key, component, value}; }
// With At::Fb the class lands in ItemClassesFacts, which c reads on the therapist side. The ESF
// therapist rules read through cS, that is from ItemClassesSB, so their VF items have to be set
// with At::Sb.
Source Cls(At at, const char* key, double value) { return {at, What::Class, key, 0, value}; }
// For this kind Put uses the place only to choose the interview, so At::Fb means the current one
// here.
Source Checked(const char* key, double value) { return {At::Fb, What::ClassAfterCheck, key, 0, value}; }
// Sets the text in which the rules look for an option. It does not make the item known: that takes
// a Val on component 0 as well.
Source Ans(At at, const char* key, const char* text) { return {at, What::Answer, key, 0, 0, text}; }

// On the therapist side a missing source clears the flag and leaves the indicator as the present
// rule set it, so fb 1 with flag 0 is a valid pair. On the self-report side the missing value
// replaces the 1.
struct Expected {
    int j;
    std::int32_t sb, fb;
    int flag;
};

// Only the listed indicators are compared, so a row may leave others unmentioned. The default age
// is known and not below 25, which keeps indicator 1 at 0 unless a row gives its own age.
struct Row {
    const char* what;
    std::vector<Source> sources;
    std::vector<Expected> expected;
    Word age = 40;
};

class PrognosisRulesStatic : public ::testing::Test {
protected:
    // The catalogue has to be there before the first ItemKey call, because keys are resolved
    // against its topic codes.
    void SetUp() override
    {
        InitCatalogue();
        record = std::make_unique<Befragung>();
        Fresh();
    }
    // Slot 0 outlives the fixture, so what a test left there would otherwise reach whichever test
    // runs next.
    void TearDown() override { ClearCaseRecord(Interviews[0]); }

    // Clearing comes first because it would wipe the identity fields set below.
    void Fresh()
    {
        ClearCaseRecord(*record);
        ClearCaseRecord(Interviews[0]);
        // A later interview and the same client's first interview in slot 0.
        record->InterviewNumberText = "1";
        Interviews[0].InterviewNumberText = "0";
        // The Static blocks are not handed the first interview but fetch it through
        // FirstInterviewFor, so the two records have to look like interviews of one client.
        record->ClientNumber = Interviews[0].ClientNumber = "0042";
        record->ClientSex = Interviews[0].ClientSex = "m";
        Interviews[0].Loaded = true;
    }

    // Splits the place into a record (current or first interview) and one or both sides, then
    // writes to the table for that kind of source.
    void Put(const Source& s)
    {
        const ItemRef x = ItemKey(s.key);
        // A mistyped key would resolve to topic 0, item 0 and the row would quietly test nothing.
        // The assertion leaves Put before anything is written.
        ASSERT_NE(x.topic, 0) << s.key;
        const bool first = s.at == At::FirstBoth || s.at == At::FirstSb || s.at == At::FirstFb;
        const bool sb = s.at == At::Both || s.at == At::Sb || s.at == At::FirstBoth || s.at == At::FirstSb;
        const bool fb = s.at == At::Both || s.at == At::Fb || s.at == At::FirstBoth || s.at == At::FirstFb;
        Befragung& b = first ? Interviews[0] : *record;
        // Classes are whole numbers and are stored as such; values keep their fraction.
        const auto c = static_cast<std::int32_t>(s.value);
        switch (s.what) {
        case What::Value:
            if (sb) b.ItemValuesSB[x.topic][x.item][s.component] = s.value;
            if (fb) b.ItemValuesFB[x.topic][x.item][s.component] = s.value;
            break;
        case What::Class:
            if (sb) b.ItemClassesSB[x.topic][x.item][s.component] = c;
            if (fb) b.ItemClassesFacts[x.topic][x.item][s.component] = c;
            break;
        case What::ClassAfterCheck: b.ItemClassesFB[x.topic][x.item][s.component] = c; break;
        case What::Answer:
            if (sb) b.Answers[x.topic][x.item] = s.text;
            if (fb) b.FactValues[x.topic][x.item] = s.text;
            break;
        }
    }

    // Runs one row from a clean state through both blocks of scale k. The two blocks write to the
    // same record, so the comparison also shows that the therapist block leaves the self-report
    // indicators alone.
    void Check(int k, const Row& row, void (*sbBlock)(Befragung&), void (*fbBlock)(Befragung&))
    {
        SCOPED_TRACE(row.what);
        Fresh();
        // Has to follow Fresh, which clears the record and the age with it.
        record->AgeYears = row.age;
        for (const Source& s : row.sources) Put(s);
        sbBlock(*record);
        fbBlock(*record);
        const TPrognosisResults& p = record->PrognosisResults;
        for (const Expected& e : row.expected) {
            SCOPED_TRACE(e.j);
            EXPECT_EQ(p.PrognosisIndicatorsSB[k][e.j], e.sb);
            EXPECT_EQ(p.PrognosisIndicatorsFB[k][e.j], e.fb);
            EXPECT_EQ(p.PrognosisIndicatorFlags[k][e.j], e.flag);
        }
    }

    std::unique_ptr<Befragung> record;
};

// Four of the eleven previous convictions for a sexual offence.
std::vector<Source> Convictions(double kv08, std::vector<double> codes)
{
    static const char* kKeys[] = {"KV09", "KV10", "KV11", "KV12", "KV13", "KV14",
                                  "KV15", "KV16", "KV17", "KV18", "KV19"};
    std::vector<Source> sources;
    // Passing M leaves KV08 unset, so the number of convictions stays missing.
    if (kv08 != M) sources.push_back(Val(At::Both, "KV08", 0, kv08));
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // The codes start at KV12, so at most eight fit. Component 0 marks the conviction as known
        // and component 4 holds its offence code.
        sources.push_back(Val(At::Both, kKeys[i + 3], 0, 1));
        sources.push_back(Val(At::Both, kKeys[i + 3], 4, codes[i]));
    }
    return sources;
}

TEST_F(PrognosisRulesStatic, StaticFactsOfEitherInterview)
{
    // Where the sides differ, the missing value 56789 is often the cause. With no KV08 code, 56789
    // > 4 makes indicator 4 present: the self-report side then overwrites the 1 with M, while the
    // therapist side keeps 1 and clears the flag. With KV08 unknown and one code 2, 56789 > 0
    // passes for the self-report, so indicator 5 is 1 there, but the therapist side wants a known
    // number and gives 0. Codes 2, 5 and 7 count as three, which is above 1 but not above 3, so
    // indicator 6 is 1 and indicator 7 is 0.
    const Row rows[] = {
        {"aged 24", {}, {{1, 1, 1, 1}}, 24},
        {"aged 25", {}, {{1, 0, 0, 1}}, 25},
        {"age unknown", {}, {{1, M, 0, 0}}, M},
        {"age 0: dates that do not fit", {}, {{1, M, 0, 0}}, 0},
        {"no long relationship", {Val(At::Both, "P01", 1, 1), Val(At::Both, "P03", 0, 1)}, {{2, 1, 1, 1}}},
        {"the first interview knows a long one",
         {Val(At::Both, "P01", 1, 1), Val(At::Both, "P03", 0, 1), Val(At::FirstBoth, "P03", 0, 3)},
         {{2, 0, 0, 1}}},
        {"a long relationship now", {Val(At::Both, "P01", 1, 1), Val(At::Both, "P03", 0, 2)}, {{2, 0, 0, 1}}},
        {"no relationship item anywhere", {}, {{2, M, 0, 0}}},
        {"only the first interview's P03", {Val(At::FirstBoth, "P03", 0, 1)}, {{2, 0, 0, 1}}},
        {"violent offence now, code 3", {Val(At::Both, "KA02", 0, 1), Val(At::Both, "KA02", 5, 3)}, {{3, 1, 1, 1}}},
        {"offence code 4 is not violent", {Val(At::Both, "KA02", 0, 1), Val(At::Both, "KA02", 5, 4)},
         {{3, 0, 0, 1}}},
        {"violent offence of the first interview, code 6",
         {Val(At::FirstBoth, "KA02", 0, 1), Val(At::FirstBoth, "KA02", 5, 6)},
         {{3, 1, 1, 1}}},
        {"no offence item anywhere", {}, {{3, M, 0, 0}}},
        {"violent previous convictions", {Val(At::Both, "KV08", 4, 3)}, {{4, 1, 1, 1}}},
        {"previous convictions of code 4", {Val(At::Both, "KV08", 4, 4)}, {{4, 0, 0, 1}}},
        {"previous conviction codes missing: the test above is passed", {}, {{4, M, 1, 0}}},
        {"four sexual convictions", Convictions(5, {2, 4, 5, 7}), {{5, 1, 1, 1}, {6, 1, 1, 1}, {7, 1, 1, 1}}},
        {"one sexual conviction", Convictions(5, {4, 1, 3, 6}), {{5, 1, 1, 1}, {6, 0, 0, 1}, {7, 0, 0, 1}}},
        {"three sexual convictions", Convictions(5, {2, 5, 7}), {{6, 1, 1, 1}, {7, 0, 0, 1}}},
        {"number of convictions unknown: only the self-report counts", Convictions(M, {2}),
         {{5, 1, 0, 1}, {6, 0, 0, 1}}},
        {"no previous conviction", Convictions(0, {2, 4}), {{5, 0, 0, 1}, {7, 0, 0, 1}}},
        {"convictions without any single conviction", Convictions(5, {}), {{5, M, 0, 0}, {7, M, 0, 0}}},
        {"more than three previous convictions", {Val(At::Both, "KV08", 0, 4)}, {{8, 1, 1, 1}}},
        {"three previous convictions", {Val(At::Both, "KV08", 0, 3)}, {{8, 0, 0, 1}}},
        {"non-contact offence now, in the answers only",
         {Val(At::Both, "KA02", 0, 1), Ans(At::Sb, "KA02", "2 6"), Ans(At::Fb, "KA02", "2")},
         {{9, 1, 0, 1}}},
        {"non-contact offence of the first interview, in the fact values",
         {Val(At::FirstBoth, "KA02", 0, 1), Ans(At::FirstFb, "KA02", "6")},
         {{9, 0, 1, 1}}},
        {"non-contact previous conviction", {Val(At::Both, "KV15", 0, 1), Ans(At::Both, "KV15", "6")},
         {{9, 1, 1, 1}}},
        {"no offence or conviction item", {}, {{9, M, 0, 0}}},
        {"victim known from the first interview only", {Val(At::FirstBoth, "KL15", 0, 2)},
         {{10, 1, 1, 1}, {11, 0, 0, 1}}},
        {"a stranger as victim", {Val(At::Both, "KL15", 0, 1)}, {{10, 1, 1, 1}, {11, 1, 1, 1}}},
        {"a victim of the family", {Val(At::Both, "KL15", 0, 3)}, {{10, 0, 0, 1}, {11, 0, 0, 1}}},
        {"no victim item anywhere", {}, {{10, M, 0, 0}, {11, M, 0, 0}}},
        {"male victims", {Val(At::Both, "KA06", 0, 2)}, {{12, 1, 1, 1}}},
        {"victims of both sexes: only the therapist side has no upper bound", {Val(At::Both, "KA06", 0, 4)},
         {{12, 0, 1, 1}}},
        {"boys in the self-reported sexual inventory", {Val(At::Sb, "MSI02", 7, 1)}, {{12, 1, 1, 1}}},
        {"the therapist side reads the inventory of the self-report only", {Val(At::Fb, "MSI02", 7, 1)},
         {{12, M, 0, 0}}},
        {"male victims in the first interview's fact check", {Val(At::FirstFb, "KA06", 0, 2)}, {{12, M, 1, 1}}},
        {"boys in the first interview's inventory", {Val(At::FirstSb, "MSI02", 7, 2)}, {{12, 1, 1, 1}}},
    };
    for (const Row& row : rows) Check(4, row, &DeriveStaticIndicatorsSB, &DeriveStaticIndicatorsFB);
}

// Here the record under test is slot 0 itself, so no later interview takes part. KL15 at 1 is
// below the bound 2 of indicator 11.
TEST_F(PrognosisRulesStatic, AFirstInterviewReadsItselfAsItsFirstInterview)
{
    Befragung& first = Interviews[0];
    const ItemRef kl15 = ItemKey("KL15");
    first.ItemValuesSB[kl15.topic][kl15.item][0] = 1;
    DeriveStaticIndicatorsSB(first);
    EXPECT_EQ(first.PrognosisResults.PrognosisIndicatorsSB[4][11], 1);
    EXPECT_EQ(first.PrognosisResults.PrognosisIndicatorsSB[4][1], M);   // a cleared record has age 0
}

TEST_F(PrognosisRulesStatic, RiskySexualPreferencesBySourceRow)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::int32_t>> rows;   // row, cell of column 12 (indicator 7)
        std::int32_t sb, fb;
        int flag;
    };
    // The self-report side reads rows 1, 3 and 5 and the therapist side rows 2 and 4. A fact check
    // alone therefore leaves the self-report at M, and a 0 in one row is enough to make its side
    // known.
    const Case cases[] = {
        {"nothing known", {}, M, 0, 0},
        {"the sexual inventory alone", {{5, 1}}, 1, 0, 0},
        {"the self-rating test alone", {{3, 1}}, 1, 0, 0},
        {"the anamnesis says no", {{1, 0}}, 0, 0, 0},
        {"the fact check alone", {{2, 1}}, M, 1, 1},
        {"the other-rating test alone", {{4, 1}}, M, 1, 1},
        {"the other-rating test says no", {{4, 0}, {1, 1}}, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every cell is reset for each case, because the record is not cleared between them.
        for (int row = 1; row <= 5; ++row)
            for (int col = 1; col <= 18; ++col) record->SexualPreferenceTable[row][col] = M;
        for (const auto& [row, cell] : c.rows) record->SexualPreferenceTable[row][12] = cell;
        DeriveRspIndicators(*record);
        const TPrognosisResults& p = record->PrognosisResults;
        EXPECT_EQ(p.PrognosisIndicatorsSB[5][7], c.sb);
        EXPECT_EQ(p.PrognosisIndicatorsFB[5][7], c.fb);
        EXPECT_EQ(p.PrognosisIndicatorFlags[5][7], c.flag);
    }

    // Each indicator reads its own column.
    const int columns[] = {0, 1, 3, 4, 9, 10, 11, 12, 13};
    // The indicator's own column holds 0 and all others 1, so reading a wrong column would turn
    // the expected 0 into 1.
    for (int j = 1; j <= 8; ++j) {
        SCOPED_TRACE(j);
        for (int row = 1; row <= 5; ++row)
            for (int col = 1; col <= 18; ++col) record->SexualPreferenceTable[row][col] = col == columns[j] ? 0 : 1;
        DeriveRspIndicators(*record);
        EXPECT_EQ(record->PrognosisResults.PrognosisIndicatorsSB[5][j], 0);
        EXPECT_EQ(record->PrognosisResults.PrognosisIndicatorsFB[5][j], 0);
    }
}

TEST_F(PrognosisRulesStatic, InsightAndSelfControl)
{
    // Writes the cell that S0 reads. The inner lambda copies its arguments, since it is called
    // after psy has returned.
    const auto psy = [](int test, int scale, double value) {
        return [=](Befragung& b) { b.TestScores[TestTableau][test][0][scale] = value; };
    };
    struct Case {
        const char* what;
        std::function<void(Befragung&)> set;
        int j;
        std::int32_t sb, fb;
        int flag;
    };
    // Tests 7 and 14 feed one side each, so the other side stays missing. The limit is strictly
    // below 0: a score of 0 gives 0, and -0.5 gives 1, which would be lost if the score were cut
    // to a whole number.
    const Case cases[] = {
        {"scale 3 of the self-rating at 0", psy(7, 3, 0), 3, 0, 0, 0},
        {"scale 3 of the self-rating at -1", psy(7, 3, -1), 3, 1, 0, 0},
        {"scale 3 of the other-rating at -1", psy(14, 3, -1), 3, M, 1, 1},
        {"scale 7 of the other-rating at 2", psy(14, 7, 2), 7, M, 0, 1},
        {"scale 1 of the self-rating at -0.5", psy(7, 1, -0.5), 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        c.set(*record);
        DeriveEsfIndicatorsSB(*record);
        DeriveEsfIndicatorsFB(*record);
        const TPrognosisResults& p = record->PrognosisResults;
        EXPECT_EQ(p.PrognosisIndicatorsSB[6][c.j], c.sb);
        EXPECT_EQ(p.PrognosisIndicatorsFB[6][c.j], c.fb);
        EXPECT_EQ(p.PrognosisIndicatorFlags[6][c.j], c.flag);
    }

    // Indicator 8 needs just one of VS04 and VS07 below 0, and is missing only when both are.
    // Indicators 9 to 15 map to VS15 to VS21 and VF09 to VF15, so the rows check both ends of the
    // range and the items just before it.
    const Row rows[] = {
        {"poor compliance in the self-report", {Cls(At::Sb, "VS07", -1), Cls(At::Sb, "VS04", 0)}, {{8, 1, 0, 0}}},
        {"compliance without deficit", {Cls(At::Sb, "VS04", 0)}, {{8, 0, 0, 0}}},
        {"poor compliance seen by the therapist", {Cls(At::Sb, "VF07", -1)}, {{8, M, 1, 1}}},
        {"the therapist's item in the fact-checked classes does not count", {Cls(At::Fb, "VF07", -1)},
         {{8, M, 0, 0}}},
        {"first of the self-report items", {Cls(At::Sb, "VS15", -1), Cls(At::Sb, "VF09", 0)}, {{9, 1, 0, 1}}},
        {"last of the therapist items", {Cls(At::Sb, "VF15", -1), Cls(At::Sb, "VS21", 1)}, {{15, 0, 1, 1}}},
        {"VS14 and VF08 lie outside", {Cls(At::Sb, "VS14", -1), Cls(At::Sb, "VF08", -1)}, {{9, M, 0, 0}}},
    };
    for (const Row& row : rows) Check(6, row, &DeriveEsfIndicatorsSB, &DeriveEsfIndicatorsFB);
}

TEST_F(PrognosisRulesStatic, SocialIntegrationNeedForAction)
{
    // Indicator j reads item W(j+1), so W02 is 1 and W25 is 24. The class decides presence but the
    // value decides missing: W10 with class -1 and no value ends as M for the self-report and as 1
    // with flag 0 for the therapist. The W25 row has class 0 in the fact table and -1 after the
    // check, which shows that the therapist side goes by the latter.
    const Row rows[] = {
        {"W02, deficit on both sides",
         {Val(At::Both, "W02", 0, 2), Cls(At::Sb, "W02", -1), Checked("W02", -1)},
         {{1, 1, 1, 1}}},
        {"W05 without deficit", {Val(At::Both, "W05", 0, 0), Cls(At::Sb, "W05", 0), Checked("W05", 1)},
         {{4, 0, 0, 1}}},
        {"W25, deficit after the fact check only",
         {Val(At::Both, "W25", 0, 2), Cls(At::Both, "W25", 0), Checked("W25", -1)},
         {{24, 0, 1, 1}}},
        {"W10 unanswered", {Cls(At::Sb, "W10", -1), Checked("W10", -1)}, {{9, M, 1, 0}}},
        {"W10 answered in the self-report only", {Val(At::Sb, "W10", 0, 1)}, {{9, 0, 0, 0}}},
    };
    for (const Row& row : rows) Check(7, row, &DeriveSihbIndicatorsSB, &DeriveSihbIndicatorsFB);
}

} // namespace prognosis_rules_static_test
