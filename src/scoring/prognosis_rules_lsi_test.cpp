// The LSI-R, PP and KE rule blocks on small records: each row of a table sets
// a few values, classes, answers or test codes and gives the indicators and
// flags both sides must show.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/casefile/casefile_test_fixture.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/derive/scoring_hooks.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casegen/case_generator.h"
#include "casedata/model/test_score_layout.h"
#include "scoring/prognosis_evaluation.h"
#include "scoring/prognosis_indicators.h"
#include "scoring/prognosis_rule_items.h"
#include "scoring/prognosis_rules.h"
#include "scoring/scoring_engine.h"

namespace prognosis_rules_lsi_test {

// Short form for the expectation tables, where an unknown indicator has to show this value and not
// 0.
constexpr std::int32_t M = MissingValue;

// One input of a row.
struct Set {
    // The kind selects the table Apply writes to and thereby which of the fields below are used;
    // the helper functions fill the others with 0 or empty.
    enum Kind { ValueSB, ValueFB, ClassSB, ClassFacts, AnswerSB, AnswerFB, Test, Tableau, SsvClass, Age, Number } kind;
    // The part after the dot is the component of the item; a key without a dot means component 0.
    std::string key;   // "KV08" or "KV08.1"; for tests "t s d i" in a..d
    int a = 0, b = 0, c = 0, d = 0;
    // Classes and test codes travel in this field too and are cast back to integers in Apply,
    // which loses nothing for such small whole numbers.
    double value = 0;
    std::string text;
};
Set VS(std::string key, double v) { return {Set::ValueSB, std::move(key), 0, 0, 0, 0, v, {}}; }
Set VF(std::string key, double v) { return {Set::ValueFB, std::move(key), 0, 0, 0, 0, v, {}}; }
// Both value tables.
std::vector<Set> V(const std::string& key, double v) { return {VS(key, v), VF(key, v)}; }
Set CS(std::string key, int c) { return {Set::ClassSB, std::move(key), 0, 0, 0, 0, static_cast<double>(c), {}}; }
Set CF(std::string key, int c) { return {Set::ClassFacts, std::move(key), 0, 0, 0, 0, static_cast<double>(c), {}}; }
std::vector<Set> C(const std::string& key, int c) { return {CS(key, c), CF(key, c)}; }
// Writes the answer text alone. A rule that also asks for the item's value, as indicator 10 does
// for KA02, needs a V entry beside it.
Set AS(std::string key, std::string text) { return {Set::AnswerSB, std::move(key), 0, 0, 0, 0, 0, std::move(text)}; }
Set AF(std::string key, std::string text) { return {Set::AnswerFB, std::move(key), 0, 0, 0, 0, 0, std::move(text)}; }
Set T(int t, int s, int d, int i, int code) { return {Set::Test, {}, t, s, d, i, static_cast<double>(code), {}}; }
// Here a, b and c hold test, row and column and d stays 0, unlike T, which uses all four.
Set S0(int t, int r, int c, double v) { return {Set::Tableau, {}, t, r, c, 0, v, {}}; }
Set S3(int t, int r, int c, double v) { return {Set::SsvClass, {}, t, r, c, 0, v, {}}; }
Set Age(int years) { return {Set::Age, {}, years, 0, 0, 0, 0, {}}; }
Set Number(std::string n) { return {Set::Number, {}, 0, 0, 0, 0, 0, std::move(n)}; }

// Expected indicator j of scale k: SB value, FB value and FB flag.
struct Expect {
    int k, j;
    std::int32_t sb, fb;
    // Flags exist for the therapist side alone: 1 means rated there, 0 that the value is missing,
    // copied, taken from the client or left unrated by its rule.
    int flag;
};

struct Row {
    const char* what;
    // Groups instead of a flat list, so that a row can mix the pairs from V and C with single
    // inputs in braces. They are applied in order, and a later entry for the same slot replaces an
    // earlier one.
    std::vector<std::vector<Set>> sets;
    std::vector<Expect> expect;
};

// Returns void because ASSERT_NE requires it. A failed key lookup leaves this function only: the
// test is marked as failed, but the remaining inputs and the rules still run.
void Apply(Befragung& r, const Set& s)
{
    zv::scoring::ItemRef x{};
    int component = 0;
    if (!s.key.empty()) {
        const auto dot = s.key.find('.');
        // Without a dot, find gives npos and substr takes the whole key.
        x = zv::scoring::ItemKey(std::string_view(s.key).substr(0, dot));
        if (dot != std::string::npos) component = std::stoi(s.key.substr(dot + 1));
        ASSERT_NE(x.topic, 0) << s.key;
    }
    switch (s.kind) {
    case Set::ValueSB: r.ItemValuesSB[x.topic][x.item][component] = s.value; break;
    case Set::ValueFB: r.ItemValuesFB[x.topic][x.item][component] = s.value; break;
    case Set::ClassSB: r.ItemClassesSB[x.topic][x.item][component] = static_cast<std::int32_t>(s.value); break;
    case Set::ClassFacts: r.ItemClassesFacts[x.topic][x.item][component] = static_cast<std::int32_t>(s.value); break;
    case Set::AnswerSB: r.Answers[x.topic][x.item] = s.text; break;
    case Set::AnswerFB: r.FactValues[x.topic][x.item] = s.text; break;
    case Set::Test: r.TestAnswers[s.a][s.b][s.c][s.d] = static_cast<std::int32_t>(s.value); break;
    case Set::Tableau: r.TestScores[TestTableau][s.a][s.b][s.c] = s.value; break;
    case Set::SsvClass: r.TestScores[TestSsvClass][s.a][s.b][s.c] = s.value; break;
    case Set::Age: r.AgeYears = static_cast<Word>(s.a); break;
    case Set::Number: r.InterviewNumberText = s.text; break;
    }
}

class LsiRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitCatalogue();
        record = std::make_unique<Befragung>();
    }
    // A cleared first interview of a 30-year-old with the row's inputs, both LSI-R blocks run.
    void Derive(const Row& row)
    {
        // One record serves all rows of a test, so it is cleared each time; otherwise inputs and
        // indicators of the previous row would show through.
        ClearCaseRecord(*record);
        record->InterviewNumberText = "0";
        // The defaults come before the row's inputs so that an Age or Number entry can replace
        // them.
        record->AgeYears = 30;
        for (const auto& group : row.sets)
            for (const Set& s : group) Apply(*record, s);
        // The self-report block goes first because the therapist block takes over some of its
        // indicators. Both also run the PP and KE blocks, which is how rows for scales 2 and 3 get
        // their results.
        DeriveLsiIndicatorsSB(*record);
        DeriveLsiIndicatorsFB(*record);
    }
    void Check(const Row& row)
    {
        // Together with the trace in the loop this names row, scale and indicator in a failure
        // message, which the loops would otherwise hide.
        SCOPED_TRACE(row.what);
        Derive(row);
        const TPrognosisResults& p = record->PrognosisResults;
        for (const Expect& e : row.expect) {
            SCOPED_TRACE("scale " + std::to_string(e.k) + " indicator " + std::to_string(e.j));
            EXPECT_EQ(p.PrognosisIndicatorsSB[e.k][e.j], e.sb);
            EXPECT_EQ(p.PrognosisIndicatorsFB[e.k][e.j], e.fb);
            EXPECT_EQ(p.PrognosisIndicatorFlags[e.k][e.j], e.flag);
        }
    }
    // Shows the results of the row checked last, as the next Check clears the record.
    TPrognosisResults& P() { return record->PrognosisResults; }
    std::unique_ptr<Befragung> record;
};

TEST_F(LsiRules, EveryItemKeyOfTheTablesNamesAnItem)
{
    // Looks at the key lists themselves, so a misspelt key is found even if no row below happens
    // to use its rule.
    EXPECT_TRUE(zv::scoring::UnresolvedLsiRuleKeys().empty());
    EXPECT_TRUE(zv::scoring::UnresolvedPsychCriminogenicRuleKeys().empty());
}

TEST_F(LsiRules, HistoryOffencesAndDetention)
{
    // Most rows put a value on or just past a limit: KA02.4 at 3 passes > 2 and at 2 does not, W26
    // at 2 passes > 1 and at 1 does not. For the violent offence the two sides get different
    // answer texts, "2 5" against "3", so indicator 10 is 1 for the client and 0 for the
    // therapist. Indicator 41 becomes missing only for the missing value itself, which is why that
    // row writes M into the test code instead of leaving the cleared one.
    const Row rows[] = {
        {"two prior convictions", {V("KV08", 2)}, {{1, 1, 1, 1, 1}, {1, 2, 1, 1, 1}, {1, 3, 0, 0, 1}}},
        {"prior convictions unknown", {}, {{1, 1, M, M, 0}, {1, 2, M, M, 0}, {1, 3, M, M, 0}}},
        {"therapist knows of none", {{VS("KV08", 3), VF("KV08", 0)}}, {{1, 1, 1, 0, 1}, {1, 3, 1, 0, 1}}},
        {"three current offences", {V("KA02.4", 3)}, {{1, 4, 1, 1, 1}}},
        {"two current offences", {V("KA02.4", 2)}, {{1, 4, 0, 0, 1}}},
        {"court before 18 needs the prior count known", {V("KV08.1", 1)}, {{1, 5, 0, 0, 1}}},
        {"court before 18", {V("KV08.1", 1), V("KV08", 1)}, {{1, 5, 1, 1, 1}}},
        {"juvenile convictions alone", {V("KV08.3", 2)}, {{1, 5, 1, 1, 1}}},
        {"escape thoughts", {V("KH08", 2), V("KH07", 0)}, {{1, 7, 1, 1, 1}, {1, 8, 0, 0, 1}}},
        {"escape thoughts once", {V("KH08", 1)}, {{1, 7, 0, 0, 1}, {1, 8, M, M, 0}}},
        {"probation failure from W26 alone", {V("W26", 2)}, {{1, 9, 1, 1, 1}}},
        {"W26 at 1 is none", {V("W26", 1)}, {{1, 9, 0, 0, 1}}},
        {"no probation source", {}, {{1, 9, M, M, 0}}},
        {"violent offence by answer",
         {V("KA02", 1), {AS("KA02", "2 5"), AF("KA02", "3")}},
         {{1, 10, 1, 0, 1}, {1, 41, 0, 1, 1}}},
        {"offence under drugs with a test answer",
         {V("KA02", 1), {AS("KA02", "3"), AF("KA02", "3"), T(9, 1, 3, 8, 1)}},
         {{1, 10, 0, 0, 1}, {1, 41, 1, 1, 1}}},
        {"offences under drugs unknown", {{T(9, 1, 3, 8, M)}}, {{1, 41, M, M, 0}}},
        {"the test's open code passes above 0", {{AS("KA02", "3")}}, {{1, 41, 1, 0, 1}}},
    };
    for (const Row& row : rows) Check(row);
}

TEST_F(LsiRules, EducationAndEmploymentByAge)
{
    // The rows at 21 and 22 fill the sources of both age branches with contradicting values, so
    // reading the wrong branch changes the result: at 21 B06 = 1 gives 1 despite B12 = 5. The
    // flags of 18 to 20 follow presence, hence 0 for an absent indicator with known sources. For
    // B10 the default age leaves 30 - 18 = 12 years: 11.5 gives a rest of 0.5 and presence, 11 a
    // rest of 1 and absence.
    const Row rows[] = {
        {"aged 21 on B03 to B06",
         {{Age(21)}, V("B03", 4), V("B06", 1), V("B09", 1), V("B11", 1), V("B12", 5)},
         {{1, 18, 1, 1, 1}, {1, 19, 1, 1, 1}, {1, 20, 1, 1, 1}}},
        {"aged 21 ignores B09 and B12",
         {{Age(21)}, V("B03", 3), V("B04", 2), V("B06", 2), V("B09", 0), V("B12", 1)},
         {{1, 18, 0, 0, 0}, {1, 19, 0, 0, 0}, {1, 20, 0, 0, 0}}},
        {"aged 21 without B03 to B06", {{Age(21)}, V("B09", 0), V("B12", 1)}, {{1, 18, M, M, 0}, {1, 19, M, M, 0}}},
        {"aged 22 on B09, B11 and B12",
         {{Age(22)}, V("B03", 4), V("B06", 1), V("B09", 0), V("B12", 1)},
         {{1, 18, 1, 1, 1}, {1, 19, 1, 1, 1}, {1, 20, 1, 1, 1}}},
        {"aged 22 on B11", {{Age(22)}, V("B11", 2), V("B12", 2)}, {{1, 18, 1, 1, 1}, {1, 19, 0, 0, 0}}},
        {"aged 22 ignores B03 to B06", {{Age(22)}, V("B03", 4), V("B06", 1)}, {{1, 18, M, M, 0}, {1, 19, M, M, 0}}},
        {"therapist side without its own source takes the client's",
         {{Age(22), VS("B09", 0), VS("B12", 0)}},
         {{1, 18, 1, 1, 0}, {1, 19, 1, 1, 0}, {1, 20, 1, 1, 0}}},
        {"unemployed often", {V("B09", 0), V("B10", 4)}, {{1, 11, 1, 1, 1}, {1, 12, 1, 1, 1}}},
        {"never a year employed at 30", {V("B10", 11.5)}, {{1, 12, 1, 1, 1}, {1, 13, 1, 1, 1}}},
        {"employed more than a year at 30", {V("B10", 11)}, {{1, 13, 0, 0, 1}}},
        {"dismissed: therapist value of B13 missing", {{VS("B13", 1)}}, {{1, 14, 1, 1, 0}}},
        {"dismissed: therapist disagrees", {{VS("B13", 1), VF("B13", 2)}}, {{1, 14, 1, 0, 1}}},
        {"school", {V("B01", 2), V("B07", 1)}, {{1, 15, 0, 0, 1}, {1, 16, 1, 1, 1}, {1, 17, 1, 1, 1}}},
        {"school expulsion from SB", {{VS("B07", 1)}}, {{1, 17, 1, 1, 0}}},
    };
    for (const Row& row : rows) Check(row);
}

TEST_F(LsiRules, AnUnknownAgeIsNeitherAChildNorAYoungAdult)
{
    // The header reader leaves 0 when birth and interview date do not fit:
    // the rules read it as the missing value, not as a child.
    for (int age : {0, M}) {
        SCOPED_TRACE(age);
        // Taken literally, an age of 0 would select B03 and B06 and make 18 and 19 present. As the
        // missing value it leads to B09 and B11, both unknown, and to B12 = 5, which is not below
        // 2. For indicator 13 a literal 0 would give -18, below 1 and so present.
        const Row rows[] = {
            {"adult branch", {{Age(age)}, V("B03", 4), V("B06", 1), V("B12", 5)}, {{1, 18, M, M, 0}, {1, 19, 0, 0, 0}}},
            {"not at school age", {{Age(age)}, V("B10", 0)}, {{1, 13, 0, 0, 1}}},
        };
        for (const Row& row : rows) Check(row);
    }
    // The counterpart with a real age: 18 - 18 - 0 = 0 is below 1, so the same B10 value now makes
    // the indicator present.
    const Row child = {"a known age of 18", {{Age(18)}, V("B10", 0)}, {{1, 13, 1, 1, 1}}};
    Check(child);
}

TEST_F(LsiRules, FinanceFamilyHousingAndLeisure)
{
    // Keeps the client's side below its limit of six missing classes while G03 or G04 varies: with
    // two further classes set, seven of the nine are known.
    std::vector<Set> fiveOfG;   // G07 to G11 known neutral
    for (const char* k : {"G07", "G08", "G09", "G10", "G11"})
        for (const Set& s : C(k, 0)) fiveOfG.push_back(s);
    // Several rows separate the two sides. With G03 and G04 alone, seven of nine classes are open
    // and the client's side is missing, while the therapist side needs just these two. With both
    // of them open it is the other way round. The parents row has four known classes for the
    // client, which leaves four open, one below the limit of five; the therapist side reads H14
    // and needs its value as well as its class. Copied indicators show flag 0 even where the
    // therapist's class differs, as with F12.
    const Row rows[] = {
        {"two financial deficits, three known besides", {C("G03", -1), C("G04", -1), C("G05", 0), C("G06", 0)}, {{1, 21, 1, 1, 1}}},
        {"financial deficits with G05 to G11 open",
         {C("G03", -1), C("G04", -1)},
         {{1, 21, M, 1, 1}}},
        {"financial deficits outside the therapist's two",
         {C("G05", -1), C("G06", -1), fiveOfG},
         {{1, 21, 1, M, 0}}},
        {"one financial deficit", {C("G03", -1), C("G04", 0), fiveOfG}, {{1, 21, 0, 0, 1}}},
        {"state support", {V("G02.4", 1), V("G02.5", 0)}, {{1, 22, 1, 1, 1}}},
        {"state support half known", {V("G02.4", 0)}, {{1, 22, M, 1, 1}}},
        {"partnership copied", {C("P04", -1), C("P05", -1), C("P06", -1), C("P07", 0), C("P08", 0), C("P09", 0)},
         {{1, 23, 1, 1, 0}}},
        {"parents", {C("H03", -1), C("F11", -1), C("H10", 0), C("H11", 0), {CF("H14", -1), VF("H14", 1)}},
         {{1, 24, 1, 1, 1}}},
        {"parents on the therapist side from H14 alone", {{CF("H14", -1)}}, {{1, 24, M, M, 0}}},
        {"relatives copied with flag 0", {{CS("F12", -1), CF("F12", 0)}}, {{1, 25, 1, 1, 0}}},
        {"crime in the family", {C("KL04", -1)}, {{1, 26, 1, 1, 1}}},
        {"housing", {C("F18", -1), C("F19", -1), C("F20", -1)}, {{1, 27, 1, 1, 1}, {1, 28, 1, 1, 0}}},
        {"housing without deficit is unrated", {C("F18", 0)}, {{1, 27, 0, 0, 0}}},
        {"neighbourhood", {{CS("F03", -1)}}, {{1, 29, 1, 1, 0}}},
        {"leisure", {V("Z11", 1), V("Z12", 3), V("Z11.2", 4)}, {{1, 30, 1, 1, 1}, {1, 31, 0, 0, 0}}},
        {"leisure by the therapist's classes",
         {{VS("Z11.2", 3), CF("Z01", -1), CF("Z02", -1), CF("Z03", 0)}},
         {{1, 31, 1, 1, 1}}},
        {"acquaintances and friends",
         {V("F02.1", 0), V("F03.1", 1), {VS("F02.2", 0), VS("F03.2", 1), VF("F02.2", 1), VF("F03.2", 0)}},
         {{1, 32, 1, 1, 0}, {1, 33, 0, 0, 0}, {1, 34, 1, 1, 1}, {1, 35, 1, 1, 0}, {1, 36, 1, 1, 1}}},
    };
    for (const Row& row : rows) Check(row);
}

TEST_F(LsiRules, AlcoholAndDrugs)
{
    // Needed because a cleared test counts as open, not as answered 0. The loops cover the codes
    // that rows 41 to 45 read.
    std::vector<Set> suchtAnswered;   // test 9 answered 0 wherever it is read
    for (int d = 1; d <= 4; ++d)
        for (int i = 1; i <= 8; ++i) suchtAnswered.push_back(T(9, 1, d, i, 0));
    // In a later interview three known neutral classes give a missing indicator 37, while a single
    // deficit still gives 1. The answered test makes 43 present since one of its codes counts when
    // it is 0. Indicator 45 stays 0 on an open test, having no missing state; the therapist side
    // rates it as soon as one of its classes is known.
    const Row rows[] = {
        {"alcohol history in a first interview", {C("S01", 0), C("S02", 0), C("S03", 0)}, {{1, 37, 0, 0, 1}}},
        {"alcohol history in a later interview",
         {{Number("1")}, C("S01", 0), C("S02", 0), C("S03", 0)},
         {{1, 37, M, M, 0}}},
        {"alcohol problem in a later interview", {{Number("1")}, C("S02", -1)}, {{1, 37, 1, 1, 1}}},
        {"drug history in a later interview", {{Number("1")}, V("S07", 1), C("S07", 0)}, {{1, 38, M, M, 0}}},
        {"drug history", {V("S07", 1), C("S07", -1), V("S07.4", 31)}, {{1, 38, 1, 1, 1}, {1, 40, 1, 1, 1}}},
        {"drug problem not current", {V("S07", 1), C("S07", -1), V("S07.4", 31.5)}, {{1, 40, 0, 0, 1}}},
        {"current alcohol problem", {C("S01", -1), V("S01.3", 31)}, {{1, 39, 1, 1, 1}}},
        {"alcohol problem not current", {C("S01", -1), V("S01.3", 31.5)}, {{1, 39, 0, 0, 1}}},
        {"the whole test open", {}, {{1, 42, M, M, 0}, {1, 43, M, M, 0}, {1, 44, M, M, 0}, {1, 45, 0, 0, 0}}},
        {"the whole test answered 0",
         {suchtAnswered},
         {{1, 42, 0, 0, 0}, {1, 43, 1, 1, 0}, {1, 44, 0, 0, 0}, {1, 45, 0, 0, 0}}},
        {"other drug problem by a test code", {{T(9, 1, 4, 8, 2)}}, {{1, 45, 1, 1, 0}}},
        {"other drug problem by the therapist's class", {{CF("S07", -1)}}, {{1, 45, 0, 1, 1}}},
        {"therapist's VF45 known", {{CS("VF45", 0)}}, {{1, 45, 0, 0, 1}}},
        {"family problems by one code", {{T(9, 1, 3, 3, 1), T(9, 1, 3, 1, 9), T(9, 1, 3, 5, 9)}}, {{1, 42, 1, 1, 0}}},
    };
    for (const Row& row : rows) Check(row);
}

TEST_F(LsiRules, PsychologicalProblemsAndTreatment)
{
    // Despite its name the list holds known codes: 8 is not above 8, so these five do not count as
    // missing, and neither do they lie between 1 and 3.
    std::vector<Set> psyOpen;   // scales 2 to 6 of test 7 excluded (8), not open (9)
    for (int d = 2; d <= 6; ++d) psyOpen.push_back(T(7, 1, d, 1, 8));
    // Limits are hit from both sides: 129 against 130 for test 1, and 149 against 150 for tests 7
    // and 14. For indicator 47 the excluded codes leave three of eight sources open, a single
    // known score leaves seven, and both give 0; only the empty record reaches eight. A treatment
    // dated 28 lies two years back at age 30 and counts, one dated 29 lies exactly one year back
    // and does not. Without a date 48 is missing, but 49 still sees the rating.
    const Row rows[] = {
        {"moderate by test 1", {{S0(1, 0, 0, 129)}}, {{1, 46, 1, 1, 0}, {1, 47, 0, 0, 0}}},
        {"test 1 at 130", {{S0(1, 0, 0, 130)}}, {{1, 46, 0, 0, 0}}},
        {"moderate by the client's test 7 only", {{S0(7, 0, 0, 149), S0(14, 0, 0, 150)}}, {{1, 46, 1, 0, 1}}},
        {"serious by the therapist's test 14", {{S0(7, 0, 0, 150), S0(14, 0, 0, 129)}},
         {{1, 46, 0, 1, 1}, {1, 47, 0, 1, 1}}},
        {"serious by a code of test 7", {{T(7, 1, 4, 1, 1)}}, {{1, 47, 1, 1, 0}}},
        {"all eight sources of 47 open", {}, {{1, 46, M, M, 0}, {1, 47, M, M, 0}}},
        {"excluded codes are not open", {psyOpen}, {{1, 47, 0, 0, 0}}},
        {"seven of them open", {{S0(2, 0, 0, 140)}}, {{1, 47, 0, 0, 0}}},
        {"earlier treatment", {V("Y03", 2), V("Y03.4", 28)}, {{1, 48, 1, 1, 1}, {1, 49, 1, 1, 1}}},
        {"treatment ended a year ago", {V("Y03", 2), V("Y03.4", 29)}, {{1, 48, 0, 0, 1}}},
        {"treatment date unknown", {V("Y02", 2)}, {{1, 48, M, M, 0}, {1, 49, 1, 1, 1}}},
    };
    for (const Row& row : rows) Check(row);
}

TEST_F(LsiRules, AttitudesAgainstConventionsVerdictAndHelp)
{
    // Conventions draw on seven classes: four known ones leave three open and give a result, three
    // known ones leave four open and give missing. For help, one known class such as M02 = 0 is
    // enough to keep its group from counting as open. One deficit then decides only while two or
    // three sources are open. With W26 alone the therapist side has no source and takes the
    // client's 1, unrated; a neutral VF42 gives it a rated 0.
    const Row rows[] = {
        {"conventions", {C("R01", -1), C("A06", -1), C("R02", 0), C("R06", 0)}, {{1, 52, 1, 1, 0}}},
        {"conventions mostly open", {C("R01", -1), C("A06", -1), C("R02", 0)}, {{1, 52, M, M, 0}}},
        {"verdict", {C("KA05", -1)}, {{1, 53, 1, 1, 0}}},
        {"help: two deficits", {{CS("M01", -1), CS("MSI01", -1)}}, {{1, 54, 1, 1, 1}}},
        {"help: one deficit, two sources open", {{CS("M01", -1), CS("MSI01", 0)}}, {{1, 54, 1, 1, 1}}},
        {"help: one deficit, one source open",
         {{CS("M01", -1), CS("MSI01", 0), CS("M02", 0), CS("W26", 0), CS("VF42", 0)}},
         {{1, 54, 0, 0, 1}}},
        {"help: the group needs all four deficits",
         {{CS("M02", -1), CS("M03", -1), CS("M04", -1), CS("M05", 0), CS("M01", 0)}},
         {{1, 54, 0, 0, 1}}},
        {"help: the whole group", {{CS("M02", -1), CS("M03", -1), CS("M04", -1), CS("M05", -1)}},
         {{1, 54, 1, 1, 1}}},
        {"help: therapist's VF42 in place of W26", {{CS("W26", -1), CS("VF42", 0)}}, {{1, 54, 1, 0, 1}}},
        {"help: all four open", {}, {{1, 54, M, M, 0}}},
        {"help: only W26", {{CS("W26", -1)}}, {{1, 54, 1, 1, 0}}},
    };
    for (const Row& row : rows) Check(row);
}

TEST_F(LsiRules, AbsentHistoryInALaterInterviewIsTakenFromTheFirst)
{
    const Row later = {"later", {{Number("1")}, C("S01", 0), C("S02", 0), C("S03", 0)}, {{1, 37, M, M, 0}}};
    // Leaves indicator 37 missing in the record, the gap that the carry-over below has to fill.
    Check(later);
    // The first interview gets its indicators written directly, without running any rule on it, so
    // the test depends on the later interview's rules and the carry-over alone.
    auto first = std::make_unique<Befragung>();
    ClearCaseRecord(*first);
    first->PrognosisResults.PrognosisIndicatorsSB[1][37] = 1;
    first->PrognosisResults.PrognosisIndicatorsFB[1][37] = 1;
    first->PrognosisResults.PrognosisIndicatorFlags[1][37] = 1;
    for (int k = 1; k <= 11; ++k) EvaluatePrognosisScale(k, *record);
    CarryOverPrognosisIndicators(*record, *first);
    EXPECT_EQ(P().PrognosisIndicatorsSB[1][37], 1);
    EXPECT_EQ(P().PrognosisIndicatorsFB[1][37], 1);
    // The carried-over mark tells the filled value apart from one the later interview produced
    // itself.
    EXPECT_EQ(P().PrognosisCarriedOverSB[1][37], 1);
}

TEST_F(LsiRules, AnIndicatorTakenFromTheClientIsNotCountedAsRated)
{
    // The two rows differ in the therapist's value of B13 alone, so nothing but the flag of
    // indicator 14 can change the count.
    const Row own = {"therapist value", {V("B13", 1)}, {{1, 14, 1, 1, 1}}};
    const Row taken = {"client value only", {{VS("B13", 1)}}, {{1, 14, 1, 1, 0}}};
    Check(own);
    EvaluatePrognosisScale(1, *record);
    // Copied into a local before the next Check, which clears the record and with it the count.
    const std::int32_t rated = P().PrognosisFlaggedCount[1];
    Check(taken);
    EvaluatePrognosisScale(1, *record);
    // Both sides show the indicator as 1 in either row; the count drops by one because the
    // taken-over value has flag 0.
    EXPECT_EQ(P().PrognosisFlaggedCount[1], rated - 1);
}

TEST_F(LsiRules, PsychologicalSigns)
{
    // Expectations carry scale 2, filled by the PP block that the LSI-R blocks call. Neighbouring
    // rows change one input to show what decides: 37 against 38 years for integration, or the
    // class of test 4 added to its score for self-control. VF and VS classes are set through CS
    // although some serve the therapist side, as these are read from the self-report classes. A
    // result of M for the client beside a rated 1 shows a source that belongs to the therapist
    // alone.
    const Row rows[] = {
        {"integration aged 40, 37 years of it", {{Age(40)}, C("B08", 0), V("B10", 37)}, {{2, 2, 1, 1, 1}}},
        {"integration aged 40, 38 years of it", {{Age(40)}, C("B08", 0), V("B10", 38)}, {{2, 2, 0, 0, 1}}},
        {"integration deficit", {{Age(40)}, C("B08", -1), V("B10", 38)}, {{2, 2, 1, 1, 1}}},
        {"integration unknown", {}, {{2, 2, M, M, 0}}},
        {"intellect by B03 and B04, the therapist reading the client's",
         {C("B01", 0), {CS("B03", -1), CS("B04", -1)}},
         {{2, 1, 1, 1, 1}}},
        {"intellect: the therapist's B01 missing", {{CS("B01", -1)}}, {{2, 1, 1, 1, 0}}},
        {"anxiety copied", {{S3(1, 0, 7, 1)}}, {{2, 3, 1, 1, 0}}},
        {"anxiety absent", {{S3(5, 0, 2, 0)}}, {{2, 3, 0, 0, 0}}},
        {"anxiety unknown", {}, {{2, 3, M, M, 0}}},
        {"self-control by the therapist's test 12", {{S3(12, 0, 3, 10)}}, {{2, 6, M, 1, 1}}},
        {"self-control present by S0 of test 4, missing by its S3", {{S0(4, 0, 3, 10)}}, {{2, 6, M, M, 0}}},
        {"self-control by S0 of test 4", {{S0(4, 0, 3, 10), S3(4, 0, 3, 0)}}, {{2, 6, 1, 1, 0}}},
        {"self-control by the therapist's VF13", {{CS("VF13", -1), CS("VS19", 0)}}, {{2, 6, 0, 1, 1}}},
        {"loss of reality by a code of test 7", {{T(7, 1, 4, 1, 2)}}, {{2, 7, 1, 1, 0}}},
        {"loss of reality by the therapist's VF12", {{CS("VF12", -1)}}, {{2, 7, M, 1, 1}}},
        {"empathy by the client's VS21", {{CS("VS21", -1)}}, {{2, 8, 1, 1, 0}}},
        {"sadism by test 4", {{T(4, 2, 1, 6, 1)}}, {{2, 9, 1, M, 0}}},
        {"sadism on the therapist side by the client's MSI05",
         {{VS("MSI05.4", 1), T(14, 1, 7, 1, 0)}},
         {{2, 9, 1, 1, 1}}},
        {"compulsion needs scale 1 of the test known", {{S3(1, 0, 6, 1), S3(2, 0, 6, 0)}}, {{2, 11, 0, 0, 0}}},
        {"compulsion", {{S3(1, 0, 6, 1), S3(1, 0, 1, 0), S0(12, 0, 3, 100)}}, {{2, 11, 1, 1, 1}, {2, 10, 0, 0, 0}}},
        {"lability by test 7 with its scales unknown", {{T(7, 1, 1, 1, 3)}}, {{2, 13, M, M, 0}}},
        {"lability by test 7", {{T(7, 1, 1, 1, 3), S3(1, 0, 4, 0)}}, {{2, 13, 1, 1, 0}}},
        {"lability by the therapist's test 14", {{T(14, 1, 1, 1, 2), S3(1, 0, 4, 0)}}, {{2, 13, 0, 1, 1}}},
    };
    for (const Row& row : rows) Check(row);
}

TEST_F(LsiRules, CriminogenicAttitudes)
{
    // Scale 3 is filled by the KE block. The first two rows keep the scores 11 and 12 and change
    // only the answer from 0 to 2, so the answer alone turns 17 from absent to present; the third
    // gets there by a score of 10. Codes 8 and 9 leave it missing. A class without its value is
    // not enough for the sentence expectation, and age 21 is still outside the rule that 22 meets.
    const Row rows[] = {
        {"abuse items: one answered 0", {{T(4, 2, 6, 2, 0), S0(4, 0, 7, 11), S0(4, 0, 8, 12)}}, {{3, 17, 0, 0, 0}}},
        {"abuse items: one answered 2", {{T(4, 2, 6, 2, 2), S0(4, 0, 7, 11), S0(4, 0, 8, 12)}}, {{3, 17, 1, 1, 0}}},
        {"abuse items: a low scale value", {{S0(4, 0, 8, 10)}}, {{3, 17, 1, 1, 0}}},
        {"abuse items: nothing answered", {}, {{3, 17, M, M, 0}}},
        {"abuse items: excluded codes", {{T(4, 1, 6, 2, 8), T(4, 2, 6, 2, 9)}}, {{3, 17, M, M, 0}}},
        {"abuse items on the therapist's test 12",
         {{S0(12, 0, 0, 100), S0(12, 0, 7, 12), S0(12, 0, 8, 12), T(12, 1, 6, 2, 1)}},
         {{3, 17, M, 1, 1}}},
        {"many offences", {V("KA02.4", 3)}, {{3, 1, 1, 1, 1}}},
        {"sentence expectation needs the value", {{CS("KA03.2", -1), CF("KA03.2", -1)}}, {{3, 2, M, M, 0}}},
        {"sentence expectation", {C("KA03.2", -1), V("KA03.2", 1)}, {{3, 2, 1, 1, 1}}},
        {"offending after 21", {V("KV01.2", 22)}, {{3, 3, 1, 1, 1}}},
        {"offending until 21", {V("KV01.2", 21)}, {{3, 3, 0, 0, 1}}},
        {"frequent offending, the therapist's class missing", {{CS("KV02", -1)}}, {{3, 4, 1, 1, 0}}},
        {"juvenile convictions", {V("KV08.3", 1)}, {{3, 9, 1, 1, 1}}},
        {"justification copied", {{CS("MSI01.7", -1)}}, {{3, 13, 1, 1, 0}}},
        {"justification by test 10", {{S0(10, 1, 1, -1), S3(10, 1, 1, 0)}}, {{3, 13, 1, 1, 0}}},
        {"criminal contacts by the therapist's VF43", {{CS("VF43", -1)}}, {{3, 15, M, 1, 1}}},
        {"criminal fantasies from the client", {{CS("W28", -1)}}, {{3, 16, 1, 1, 0}}},
        {"criminal fantasies by the therapist's VF44", {{CS("VF44", -1)}}, {{3, 16, M, 1, 1}}},
    };
    for (const Row& row : rows) Check(row);
}

TEST_F(LsiRules, TheCountsOfPpAndKeFormLsiIndicators50And51)
{
    // Therapist side: PP 1 and 2 present, 7, 8, 9 and 13 rated absent, the other eight missing.
    const std::vector<Set> twoPresentEightMissing = {CF("B01", -1), CF("B08", -1), T(14, 1, 1, 1, 0),
                                                     T(14, 1, 7, 1, 0), CS("VF15", 0), CS("VF12", 0)};
    // Eight missing is below the limit of nine and two present is above one, so the therapist's 50
    // is formed and rated although the scale's own class stays missing.
    const Row eight = {"8 missing, 2 present", {twoPresentEightMissing}, {{1, 50, M, 1, 1}}};
    Check(eight);
    EXPECT_EQ(P().PrognosisPresentFB[2], 2);
    EXPECT_EQ(P().PrognosisMissingFB[2], 8);
    // Rated absent indicators count as well: two present and four absent make six, which with the
    // eight missing add up to the 14 of the scale.
    EXPECT_EQ(P().PrognosisFlaggedCount[2], 6);
    EXPECT_EQ(P().PrognosisClassFB[2], M);

    std::vector<Set> nine = twoPresentEightMissing;
    nine.pop_back();   // PP 7 now from the client, missing
    // One indicator fewer reaches the limit of nine, and 50 turns missing although two are still
    // present.
    Check({"9 missing", {nine}, {{1, 50, M, M, 0}}});
    EXPECT_EQ(P().PrognosisMissingFB[2], 9);

    Check({"nothing known", {}, {{1, 50, M, M, 0}, {1, 51, M, M, 0}}});
    for (int k : {2, 3}) {
        SCOPED_TRACE(k);
        // With nothing known the present count is missing, not 0. Row 50 or 51 would read it as
        // more than one if it did not look at the missing count first.
        EXPECT_EQ(P().PrognosisPresentSB[k], M);
        EXPECT_EQ(P().PrognosisPresentFB[k], M);
        EXPECT_EQ(P().PrognosisMissingSB[k], k == 2 ? 14 : 17);
        EXPECT_EQ(P().PrognosisMissingFB[k], k == 2 ? 14 : 17);
        EXPECT_EQ(P().PrognosisFlaggedCount[k], 0);
        EXPECT_EQ(P().PrognosisClassSB[k], M);
    }

    Check({"a copied PP indicator is not rated", {{S3(1, 0, 7, 1)}}, {{2, 3, 1, 1, 0}}});
    EXPECT_EQ(P().PrognosisFlaggedCount[2], 0);
    // The copied indicator counts as present for the therapist although it is not rated, so the
    // two counts may differ.
    EXPECT_EQ(P().PrognosisPresentFB[2], 1);

    // Two known indicators leave 15 of 17 missing, below the KE limit of 17, and two present
    // exceed one. With the single indicator below, 16 are missing: still a result, but 0.
    Check({"two KE indicators", {V("KA02.4", 3), C("KV02", -1)}, {{1, 51, 1, 1, 1}}});
    EXPECT_EQ(P().PrognosisMissingSB[3], 15);
    Check({"one KE indicator", {V("KA02.4", 3)}, {{1, 51, 0, 0, 1}}});
}

// A generated client with every item and test answered, read with the scoring engine.
class LsiRulesOnAGeneratedClient : public CaseFileTest {
protected:
    void SetUp() override
    {
        // The hooks are shared by the whole program. They are kept before the engine replaces them
        // and put back in TearDown, so that later tests find the former ones.
        saved = ScoringServices();
        InstallScoringEngine();
    }
    void TearDown() override { ScoringServices() = saved; }
    ScoringHooks saved;
};

TEST_F(LsiRulesOnAGeneratedClient, DerivingTwiceGivesTheSameIndicatorsFlagsAndCounts)
{
    casegen::Options options;
    // A fixed seed gives the same client on each run, so a failure can be repeated.
    options.Seed = 11;
    options.Interviews = 2;
    options.AllAnswered = true;
    options.ProtocolEntries = 0;
    const std::string first = casegen::WriteClient(3, options);
    // The client's follow-up interview, by the prefix of its first interview.
    const std::string later = FileOfInterview(first.substr(0, 5), 1).filename().string();
    // Stops here if the follow-up was not found, as reading an empty file name would say nothing
    // about the rules.
    ASSERT_FALSE(later.empty());
    ClearAllCaseData();
    ASSERT_TRUE(ReadInterviewFile(later, Interviews[1]));
    Befragung& r = Interviews[1];

    DerivePrognosisIndicators(r);
    // A reference into the record, so after the second run the comparisons below read the new
    // results through it.
    const TPrognosisResults& p = r.PrognosisResults;
    int known = 0;
    for (int j = 1; j <= 54; ++j) known += !IsMissing(p.PrognosisIndicatorsSB[1][j]);
    // Guards the comparison: two runs that both left nearly everything missing would agree without
    // showing anything. At least 41 of the 54 indicators have to be known.
    EXPECT_GT(known, 40);   // an answered interview leaves few LSI-R indicators open
    const auto indicatorsSB = p.PrognosisIndicatorsSB, indicatorsFB = p.PrognosisIndicatorsFB;
    const auto flags = p.PrognosisIndicatorFlags;
    const auto presentSB = p.PrognosisPresentSB, presentFB = p.PrognosisPresentFB;
    const auto missingSB = p.PrognosisMissingSB, missingFB = p.PrognosisMissingFB;
    const auto rated = p.PrognosisFlaggedCount;
    // Runs on a record that already holds results. Since the rules write 1 or missing but no 0, a
    // block that did not reset its indicators, flags or counts first could show leftovers here.
    DerivePrognosisIndicators(r);
    EXPECT_EQ(p.PrognosisIndicatorsSB, indicatorsSB);
    EXPECT_EQ(p.PrognosisIndicatorsFB, indicatorsFB);
    EXPECT_EQ(p.PrognosisIndicatorFlags, flags);
    EXPECT_EQ(p.PrognosisPresentSB, presentSB);
    EXPECT_EQ(p.PrognosisPresentFB, presentFB);
    EXPECT_EQ(p.PrognosisMissingSB, missingSB);
    EXPECT_EQ(p.PrognosisMissingFB, missingFB);
    EXPECT_EQ(p.PrognosisFlaggedCount, rated);
}

} // namespace prognosis_rules_lsi_test
