// The rule blocks of DRP (8), RBI (10) and CPORT (11) on small hand-made
// records: every source missing unless a case sets it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "scoring/prognosis_evaluation.h"
#include "scoring/prognosis_indicators.h"
#include "scoring/prognosis_rules.h"

namespace prognosis_rules_risk_test {

using zv::scoring::ItemKey;
using zv::scoring::ItemRef;

constexpr std::int32_t M = MissingValue;
// The value tables hold doubles and take this code; class tables and expected indicators use the
// integer code M.
constexpr double MD = MissingValueD;

// Chooses the tables that the helpers write and read. The therapist's course items are entered
// under SB even in tests of the therapist view, because the rules read them there.
enum Side { SB, FB };

// Each test builds a nearly empty record, sets the few sources it is about, runs one scale on both
// sides and reads the results back through Ind and Flag. The interview slots are global, so the
// fixture clears them before and after every test.
class RiskRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitCatalogue();
        ClearAllCaseRecords();
        // Interview "2" makes the default record a later interview; tests that need a first one
        // build it with "0".
        record = Fresh("2");
    }
    void TearDown() override { ClearAllCaseRecords(); }

    static std::unique_ptr<Befragung> Fresh(const char* interview)
    {
        auto r = std::make_unique<Befragung>();
        // Clearing comes before the identity fields are set, as it would otherwise wipe them. It
        // is also what turns every source into a missing one.
        ClearCaseRecord(*r);
        r->ClientNumber = "0042";
        r->ClientSex = "m";
        r->InterviewNumberText = interview;
        return r;
    }
    // Slot 0 as the client's first interview.
    static Befragung& FirstInSlotZero()
    {
        Befragung& first = Interviews[0];
        ClearCaseRecord(first);
        first.Loaded = true;
        // Same client number as in Fresh, which is what ties this slot to the record under test.
        first.ClientNumber = "0042";
        first.ClientSex = "m";
        first.InterviewNumberText = "0";
        return first;
    }

    static void Value(Befragung& r, Side side, const char* key, int component, double v)
    {
        const ItemRef x = ItemKey(key);
        // Stops a mistyped key from writing into topic 0. A fatal assertion needs a void function
        // and ends this helper only, so the calling test runs on and is reported as failed.
        ASSERT_NE(x.topic, 0) << key;
        (side == SB ? r.ItemValuesSB : r.ItemValuesFB)[x.topic][x.item][component] = v;
    }
    // The class table a side's rules read: self-report or fact-checked.
    static void Class(Befragung& r, Side side, const char* key, int component, std::int32_t c)
    {
        // The therapist side has its classes in the fact-checked table, while its values come from
        // ItemValuesFB.
        const ItemRef x = ItemKey(key);
        ASSERT_NE(x.topic, 0) << key;
        (side == SB ? r.ItemClassesSB : r.ItemClassesFacts)[x.topic][x.item][component] = c;
    }
    static void Answer(Befragung& r, Side side, const char* key, const std::string& text)
    {
        // The therapist side keeps its answer texts in FactValues, apart from both of its number
        // tables.
        const ItemRef x = ItemKey(key);
        (side == SB ? r.Answers : r.FactValues)[x.topic][x.item] = text;
    }

    std::int32_t Ind(Side side, int k, int j) const
    {
        return (side == SB ? record->PrognosisResults.PrognosisIndicatorsSB
                           : record->PrognosisResults.PrognosisIndicatorsFB)[k][j];
    }
    // There is one flag per indicator and no side to choose, since the rating concerns the
    // therapist view alone.
    Byte Flag(int k, int j) const { return record->PrognosisResults.PrognosisIndicatorFlags[k][j]; }

    void Drp()
    {
        // Both sides run each time, so a case can compare them on the same input.
        DeriveDrpIndicatorsSB(*record);
        DeriveDrpIndicatorsFB(*record);
    }
    void Rbi()
    {
        DeriveRbiIndicatorsSB(*record);
        DeriveRbiIndicatorsFB(*record);
    }
    void Cport()
    {
        DeriveCportIndicatorsSB(*record);
        DeriveCportIndicatorsFB(*record);
    }

    // Replaced for each case in most tests, so that no value from one case reaches the next.
    std::unique_ptr<Befragung> record;
};

TEST_F(RiskRules, DrpReadsEachSourceItemOrComponent)
{
    struct Case {
        int j;
        const char* key;
        int component;
        std::int32_t cls;   // on both sides' class tables
        double value;       // on both sides' value tables
        std::int32_t sb, fb;
        Byte flag;
    };
    // A08 with a class of -1 and no value separates the sides: the self-report is missing, the
    // therapist view is 1 but unrated. W12 and VS13 stay 0 for the therapist because their course
    // items are open; W12 keeps its rating through its own value, VS13 loses it.
    const Case cases[] = {
        {1, "H01", 0, -1, 1, 1, 1, 1},      {1, "H01", 0, 0, 1, 0, 0, 1},   {1, "H01", 0, 1, MD, M, 0, 0},
        {5, "F02", 1, -1, 2, 1, 1, 1},      {5, "F02", 0, -1, 2, M, 0, 0},   // the item itself is not the source
        {24, "KA02", 4, -1, 1, 1, 1, 1},    {34, "KV08", 3, -1, 0, 1, 1, 1}, {49, "A08", 0, -1, MD, M, 1, 0},
        {51, "W12", 0, -1, 1, 1, 0, 1},     {56, "VS13", 0, -1, 2, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.j) + " " + c.key + "." + std::to_string(c.component));
        record = Fresh("2");
        // Both sides get identical input, so a difference in the expected results comes from the
        // rules and not from the data.
        for (Side s : {SB, FB}) {
            Value(*record, s, c.key, c.component, c.value);
            Class(*record, s, c.key, c.component, c.cls);
        }
        Drp();
        EXPECT_EQ(Ind(SB, 8, c.j), c.sb);
        EXPECT_EQ(Ind(FB, 8, c.j), c.fb);
        EXPECT_EQ(Flag(8, c.j), c.flag);
    }
}

TEST_F(RiskRules, DrpTherapistViewOfTheTherapyCourse)
{
    // Indicators 50 to 56: the course item decides on the therapist side;
    // 50 to 52 keep their rating while their own item has a value, 53 to 56
    // while the course item has a class.
    struct Case {
        int j;
        const char* own;
        const char* course;
        bool ownAnswered;
        std::int32_t courseClass;
        std::int32_t fb;
        Byte flag;
    };
    // Each group is shown with and without its rating source. W01 unanswered leaves a present
    // indicator 50 unrated, whereas VS19 unanswered does not matter to 55, whose course item has a
    // class.
    const Case cases[] = {
        {50, "W01", "VF17", true, -1, 1, 1}, {50, "W01", "VF17", false, -1, 1, 0}, {51, "W12", "VF28", true, 0, 0, 1},
        {52, "W13", "VF29", true, -1, 1, 1}, {54, "VS09", "VF08", true, -1, 1, 1}, {54, "VS09", "VF08", true, M, 0, 0},
        {55, "VS19", "VF13", false, 1, 0, 1}, {56, "VS13", "VF16", true, -1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.j) + (c.ownAnswered ? " answered" : " open"));
        record = Fresh("2");
        if (c.ownAnswered) Value(*record, FB, c.own, 0, 1);
        // The course item goes into the self-report table although the therapist view is under
        // test; on the FB table the rule would not find it.
        Class(*record, SB, c.course, 0, c.courseClass);
        Class(*record, FB, c.own, 0, 1);   // the own item's class plays no part
        Drp();
        EXPECT_EQ(Ind(FB, 8, c.j), c.fb);
        EXPECT_EQ(Flag(8, c.j), c.flag);
    }
}

TEST_F(RiskRules, DrpW13AndTherapyParticipationFollowTheTherapyForm)
{
    struct Case {
        const char* form;
        bool w13Answered;
        std::int32_t sb52;
        bool vs07Answered;
        std::int32_t sb53, fb53;
    };
    // An unanswered W13 is 0 under "e" and "k" but missing under "z", "n" and the empty form.
    // Under "k" indicator 53 is 1 although the class of VS07 is 1, which by itself would give 0.
    const Case cases[] = {
        {"e", false, 0, true, 0, 0}, {"z", false, M, true, 0, 0}, {"n", false, M, true, 0, 0},
        {"", false, M, true, 0, 0},  {"e", true, 0, true, 0, 0},  {"k", false, 0, true, 1, 1},
        {"k", false, 0, false, M, 1},   // the open self-report item still makes it missing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("form '") + c.form + "'" + (c.vs07Answered ? "" : " VS07 open"));
        record = Fresh("2");
        record->TherapyForm = c.form;
        if (c.w13Answered) {
            Value(*record, SB, "W13", 0, 1);
            Class(*record, SB, "W13", 0, 0);
        }
        if (c.vs07Answered) {
            Value(*record, SB, "VS07", 0, 2);
            // A class of 1 is no deficit, so a 1 in indicator 53 can only stem from the control
            // group.
            Class(*record, SB, "VS07", 0, 1);
        }
        Class(*record, SB, "VF02", 0, 1);   // the therapist's course item rated, no deficit
        Drp();
        EXPECT_EQ(Ind(SB, 8, 52), c.sb52);
        EXPECT_EQ(Ind(SB, 8, 53), c.sb53);
        EXPECT_EQ(Ind(FB, 8, 53), c.fb53);
        // The flag stays set in every case because the course item VF02 has a class in all of
        // them, whether or not VS07 was answered.
        EXPECT_EQ(Flag(8, 53), 1);
    }
}

TEST_F(RiskRules, AControlGroupInterviewHasTherapyParticipationOnBothSidesAfterTheEvaluation)
{
    record->TherapyForm = "k";
    Value(*record, SB, "VS07", 0, 2);
    Class(*record, SB, "VS07", 0, 1);
    Class(*record, SB, "VF02", 0, 1);
    // Runs the complete derivation instead of the DRP block alone, so the 1 must also survive the
    // steps around that block.
    DerivePrognosisIndicators(*record);
    EXPECT_EQ(Ind(SB, 8, 53), 1);
    EXPECT_EQ(Ind(FB, 8, 53), 1);
}

TEST_F(RiskRules, RbiHistoryOfALaterInterviewComesFromTheFirstInterview)
{
    Befragung& first = FirstInSlotZero();
    // The three columns differ on purpose for most sources: a rule that read the wrong table would
    // produce a different indicator, as KV01 does with 1, 5 and 9.
    struct Source {
        const char* key;
        int component;
        double firstFB, ownSB, ownFB;
    };
    const Source sources[] = {
        {"KA02", 4, 1, 1, 0}, {"KA02", 5, 6, 3, 0}, {"KV02", 0, 2, 5, 0}, {"KV01", 0, 1, 5, 9},  {"KV08", 0, 2, 2, 0},
        {"KV08", 1, 0, 0, 0}, {"KV08", 2, 0, 0, 0}, {"KV08", 3, 0, 1, 0}, {"KV08", 4, MD, 3, 3},
    };
    for (const Source& s : sources) {
        Value(first, FB, s.key, s.component, s.firstFB);
        Value(*record, SB, s.key, s.component, s.ownSB);
        Value(*record, FB, s.key, s.component, s.ownFB);
    }
    // Worked out from the firstFB column, with index 0 unused. KA02 component 5 at 6 sets 2 and 3;
    // KV02 at 2 sets 4 but not 5; KV01 at 1 leaves 6 at 0; the open component 4 of KV08 makes 9
    // missing.
    const std::int32_t fromFirst[10] = {0, 1, 1, 1, 1, 0, 0, 1, 0, M};
    // The order matters: "0" runs last, so the checks after the loop see the results of a first
    // interview.
    for (const char* interview : {"2", "0"}) {
        SCOPED_TRACE(interview);
        record->InterviewNumberText = interview;
        Rbi();
        for (int j = 1; j <= 9; ++j) {
            SCOPED_TRACE(j);
            if (record->InterviewNumberText == "2") {
                EXPECT_EQ(Ind(SB, 10, j), M);
                EXPECT_EQ(Ind(FB, 10, j), fromFirst[j]);
            }
        }
    }
    // A first interview reads its own values on both sides.
    EXPECT_EQ(Ind(SB, 10, 2), 1);
    // The record's own 3 is above 2 but not above 5; the 6 in slot 0 would have given 1 here.
    EXPECT_EQ(Ind(SB, 10, 3), 0);
    EXPECT_EQ(Ind(SB, 10, 6), 1);
    EXPECT_EQ(Ind(FB, 10, 6), 1);
    // The record's own 0 counts here, where the 1 of slot 0 would have set the indicator.
    EXPECT_EQ(Ind(FB, 10, 1), 0);
}

TEST_F(RiskRules, RbiLaterInterviewOfAnotherClientReadsNoForeignHistory)
{
    Befragung& first = FirstInSlotZero();
    // With the number of another client, slot 0 no longer belongs to the record. Its 1 in KA02
    // component 4 must not set indicator 1, which stays missing and unrated.
    first.ClientNumber = "0043";
    Value(first, FB, "KA02", 4, 1);
    Rbi();
    EXPECT_EQ(Ind(FB, 10, 1), M);
    EXPECT_EQ(Flag(10, 1), 0);
}

TEST_F(RiskRules, RbiRenewedChargesOnlyInALaterInterview)
{
    struct Case {
        const char* interview;
        double ka01, ka025;
        std::int32_t sb11, sb12;
    };
    // In a first interview both indicators are missing whatever the values are. Later, KA01 at 1
    // with a component of 3 gives 1 and 1, with 2 gives 1 and 0, and with an open one gives 1 and
    // missing. KA01 at 0 settles both at 0.
    const Case cases[] = {
        {"0", 1, 3, M, M}, {"0", 0, 3, M, M}, {"1", 1, 3, 1, 1}, {"1", 1, 2, 1, 0},
        {"1", 1, MD, 1, M}, {"1", 0, 3, 0, 0}, {"1", MD, 3, M, M},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.interview) + " " + std::to_string(c.ka01) + " " + std::to_string(c.ka025));
        record = Fresh(c.interview);
        Value(*record, SB, "KA01", 0, c.ka01);
        Value(*record, SB, "KA02", 5, c.ka025);
        Rbi();
        EXPECT_EQ(Ind(SB, 10, 11), c.sb11);
        EXPECT_EQ(Ind(SB, 10, 12), c.sb12);
    }
}

TEST_F(RiskRules, RbiEarlyOffendingCountsAMissingComponentAsAboveZero)
{
    struct Case {
        double c1, c2, c3;
        std::int32_t sb8;
    };
    const Case cases[] = {{0, MD, 0, 1}, {0, 0, 0, 0}, {MD, MD, MD, M}, {0, 2, 0, 1}, {MD, 0, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.c1) + " " + std::to_string(c.c2) + " " + std::to_string(c.c3));
        // It has to be a first interview, because the self-report history of a later one is set to
        // missing and would hide the result.
        record = Fresh("0");
        for (Side s : {SB, FB}) {
            Value(*record, s, "KV08", 1, c.c1);
            Value(*record, s, "KV08", 2, c.c2);
            Value(*record, s, "KV08", 3, c.c3);
        }
        Rbi();
        EXPECT_EQ(Ind(SB, 10, 8), c.sb8);
        EXPECT_EQ(Ind(FB, 10, 8), c.sb8);   // a first interview is its own first interview
    }
}

TEST_F(RiskRules, RbiTherapistViewOfCurrentRisk)
{
    struct Case {
        const char* interview;
        // W28 is entered on the therapist table, VF16, T07 and N02 on the self-report table, and
        // KA01 on both, since the fallback for indicator 11 looks at both.
        double w28FB, vf16, t07, n02, ka01FB, ka01SB;
        std::int32_t fb10, fb11, fb12;
    };
    // VF16 at 3 sets 11 and 12 but leaves 10 at 0, as 10 asks for exactly 1 there; VF16 at 1 does
    // the reverse. T07 at 2 lifts 11 above its bound of 1 and falls short of the bound of 2 for
    // 12.
    const Case cases[] = {
        {"1", 2, MD, MD, MD, MD, MD, 1, M, M},   // W28 alone: 11 and 12 have no source
        {"1", MD, MD, MD, MD, MD, MD, M, M, M},
        {"1", 0, 3, MD, MD, MD, MD, 0, 1, 1},
        {"1", 0, 1, MD, MD, MD, MD, 1, 0, 0},
        {"1", MD, MD, 2, MD, MD, MD, 0, 1, 0},   // 11 from the later-interview rule
        {"0", MD, MD, 2, MD, MD, MD, 0, M, 0},   // ... which a first interview has not
        {"1", MD, MD, MD, MD, 1, 0, M, 1, M},
        {"1", MD, MD, MD, MD, 1, MD, M, M, M},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        record = Fresh(c.interview);
        Value(*record, FB, "W28", 0, c.w28FB);
        Value(*record, SB, "VF16", 0, c.vf16);
        Value(*record, SB, "T07", 0, c.t07);
        Value(*record, SB, "N02", 0, c.n02);
        Value(*record, FB, "KA01", 0, c.ka01FB);
        Value(*record, SB, "KA01", 0, c.ka01SB);
        Rbi();
        EXPECT_EQ(Ind(FB, 10, 10), c.fb10);
        EXPECT_EQ(Ind(FB, 10, 11), c.fb11);
        EXPECT_EQ(Ind(FB, 10, 12), c.fb12);
        // Checks the flags against the indicators themselves: an indicator is unrated exactly when
        // it came out missing.
        for (int j = 10; j <= 12; ++j) EXPECT_EQ(Flag(10, j), IsMissing(Ind(FB, 10, j)) ? 0 : 1) << j;
    }
}

TEST_F(RiskRules, CportAgeAtTheOffenceFallsBackToEarlierOffencesAndThenTheAge)
{
    struct Case {
        double ka023;
        double kv10, kv10age;   // one entry of the criminal record
        Word age;
        std::int32_t ind1;
    };
    // The rows go down the chain of sources. A known age of 36 stops it at once, so today's age of
    // 20 does not count. An entry of kind 6 at age 30 wins over today's 60, and one at 40 gives 0
    // despite today's 20.
    const Case cases[] = {
        {30, MD, MD, 50, 1}, {36, MD, MD, 20, 0}, {MD, MD, MD, 37, 1}, {MD, MD, MD, 38, 0},
        {MD, MD, MD, 0, M},  {MD, MD, MD, static_cast<Word>(M), M},    {MD, 6, 30, 60, 1},
        {MD, 6, 40, 20, 0},  {MD, 4, 20, 20, 0}, {MD, 6, MD, 20, 1},   // an entry without its age is not usable
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        record = Fresh("0");
        // Set on the record itself and not per side, so both views fall back to the same age.
        record->AgeYears = c.age;
        for (Side s : {SB, FB}) {
            Value(*record, s, "KA02", 3, c.ka023);
            Value(*record, s, "KV10", 0, c.kv10);
            Value(*record, s, "KV10", 1, c.kv10age);
        }
        Cport();
        EXPECT_EQ(Ind(SB, 11, 1), c.ind1);
        EXPECT_EQ(Ind(FB, 11, 1), c.ind1);
    }
}

TEST_F(RiskRules, CportPaedophileInterestFallsBackToTheSexualPreferenceTable)
{
    struct Case {
        const char* i11;
        std::int32_t spt3, spt4, spt5;
        std::int32_t sb5, fb5;
    };
    // Row 3 speaks for the self-report, row 4 for the therapist view and row 5 for both. Option 7
    // sets the indicator with the table empty. In the last row I11 has no value, so its options do
    // not count and the zeros of the table decide.
    const Case cases[] = {
        {"3", M, M, M, M, M}, {"3", 1, M, M, 1, M}, {"3", M, 1, M, M, 1}, {"3", 0, 0, 0, 0, 0},
        {"3", M, M, 1, 1, 1}, {"7", M, M, M, 1, 1}, {"56789", 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        record = Fresh("0");
        for (Side s : {SB, FB}) {
            Answer(*record, s, "I11", c.i11);
            // The text and the value are stored separately, and the rule needs both: the value
            // shows that the item is known, the text which options were chosen.
            Value(*record, s, "I11", 0, c.i11 == std::string("56789") ? MD : 1);
        }
        record->SexualPreferenceTable[3][12] = c.spt3;
        record->SexualPreferenceTable[4][12] = c.spt4;
        record->SexualPreferenceTable[5][12] = c.spt5;
        Cport();
        EXPECT_EQ(Ind(SB, 11, 5), c.sb5);
        EXPECT_EQ(Ind(FB, 11, 5), c.fb5);
        EXPECT_EQ(Flag(11, 5), IsMissing(c.fb5) ? 0 : 1);
    }
}

TEST_F(RiskRules, CportRecordAndBoysAndPictures)
{
    Befragung& first = FirstInSlotZero();
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; each receives
        // the record and the first interview and changes the one it needs.
        void (*set)(Befragung& own, Befragung& first);
        int j;
        std::int32_t sb;
    };
    // Only the self-report side is filled and checked. Each case names the single indicator it
    // aims at, and all other sources stay missing.
    const Case cases[] = {
        {"KV08 known", [](Befragung& r, Befragung&) { Value(r, SB, "KV08", 0, 0); }, 2, 0},
        {"KV08 above 0", [](Befragung& r, Befragung&) { Value(r, SB, "KV08", 0, 1); }, 3, 1},
        {"no record", [](Befragung&, Befragung&) {}, 3, M},
        {"KV09 note", [](Befragung& r, Befragung&) { r.ExtraFields[ItemKey("KV09").topic][9][3] = "x"; }, 3, 1},
        {"hands-on", [](Befragung& r, Befragung&) {
             Value(r, SB, "KV12", 0, 3);
             Answer(r, SB, "KV12", "2 8");
         }, 4, 1},
        {"hands-on of an open entry", [](Befragung& r, Befragung&) {
             // KV11 is known and so makes the record count as present, while the 8 on KV12 is
             // ignored because that entry has no value. The result is 0 and not missing.
             Value(r, SB, "KV11", 0, 1);
             Answer(r, SB, "KV12", "8");
         }, 4, 0},
        {"boys in the first interview", [](Befragung&, Befragung& f) { Value(f, SB, "MSI02", 7, 2); }, 6, 1},
        {"boys dominate", [](Befragung& r, Befragung&) { Value(r, SB, "KA06", 0, 2); }, 6, 1},
        {"girls dominate", [](Befragung& r, Befragung&) { Value(r, SB, "KA06", 0, 1); }, 6, 0},
        {"pictures", [](Befragung& r, Befragung&) {
             Value(r, SB, "I13", 0, 2);
             Answer(r, SB, "I13", "2");
         }, 7, 1},
        {"pictures by the test", [](Befragung& r, Befragung&) {
             Value(r, SB, "I13", 0, 1);
             Answer(r, SB, "I13", "1");
             // Test 4 is the one the self-report reads. The code 1 in situation 2 makes the sum
             // positive; the 9 in situation 1 lies outside 0 to 3 and is left out.
             r.TestAnswers[4][2][7][4] = 1;
             r.TestAnswers[4][1][7][4] = 9;
         }, 7, 1},
        {"by the boy's answers", [](Befragung& r, Befragung&) {
             // I13 and the test are left open here, so the rule reaches its last resort, which
             // also needs the client's sex "m" that Fresh sets.
             Value(r, SB, "I10", 0, 2);
             Answer(r, SB, "I10", "2");
             Value(r, SB, "I11", 0, 4);
             Answer(r, SB, "I11", "4");
         }, 7, 1},
        {"I10 with a second option", [](Befragung& r, Befragung&) {
             Value(r, SB, "I10", 0, 2);
             Answer(r, SB, "I10", "2 3");
             Value(r, SB, "I11", 0, 4);
             Answer(r, SB, "I11", "4");
         }, 7, 0},
        {"nothing on pictures", [](Befragung&, Befragung&) {}, 7, M},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The slot outlives the loop and one case writes into it, so it is cleared and given its
        // identity again for every case.
        ClearCaseRecord(first);
        first.Loaded = true;
        first.ClientNumber = "0042";
        first.ClientSex = "m";
        first.InterviewNumberText = "0";
        // Interview "1" is a later one, so slot 0 serves as its first interview and the case on
        // MSI02 can take effect.
        record = Fresh("1");
        c.set(*record, first);
        Cport();
        EXPECT_EQ(Ind(SB, 11, c.j), c.sb);
    }
}

} // namespace prognosis_rules_risk_test
