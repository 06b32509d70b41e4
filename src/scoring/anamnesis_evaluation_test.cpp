/*
 * Runs the anamnesis evaluation on a fixture record and checks the values, classes, tallies and
 * texts it leaves behind. A test defines items and scoring keys in the shared catalogue, writes
 * answers and fact values into the record, calls the evaluation and reads the result tables; two
 * tests call the engine's static class and quotient functions directly. Protocols, the therapy
 * plan and the catalogue are global state, so tests that fill them have to leave them clean for
 * the next one. In a class table, item 0 of a topic holds the tally: classed, deficits, resources
 * and quotient, in slots 0 to 3.
 */
#include "scoring/anamnesis_evaluation.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/types.h"
#include "scoring/anamnesis_engine.h"
#include "scoring/anamnesis_test_fixture.h"

namespace anamnesis_evaluation_test {

using zv::scoring::AnamnesisEvaluation;
using zvtest::AnamnesisFixture;

// The missing marker as a double, for exact comparison with item values; class tables are compared
// with the integer MissingValue instead.
constexpr double M = MissingValueD;
// Unscoped on purpose of use: the names serve directly as table indices, so their numbers must
// agree with the topic numbers of the catalogue.
enum Topic { H = 1, F = 2, B = 3, Z = 4, S = 5, KA = 8, KV = 9, KL = 10, KE = 12, W = 19, VS = 20, VF = 21,
             T = 24, N = 25, FS = 29 };

class EvaluateAnamnesisItemsTest : public AnamnesisFixture {};

// --- numbers and multiple choice --------------------------------------------

TEST_F(EvaluateAnamnesisItemsTest, ReadsNumbersWithCommaOrPointAndReportsOthers)
{
    Item(H, 5, ItemTypeNumber);
    // "12a" is refused as a whole, not read as 12. The marker "56789" and the empty text also give
    // a missing value, but count as unanswered and so raise no message.
    const struct {
        const char* answer;
        double value;
        bool message;
    } cases[] = {
        {"2,5", 2.5, false}, {"2.5", 2.5, false}, {"12a", M, true}, {"zwei", M, true},
        {"56789", M, false}, {"", M, false},      {" 7 ", 7, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Messages pile up in the fixture, so each case starts from an empty list; otherwise the
        // counts below would include earlier cases.
        ui.Clear();
        record->Answers[H][5] = c.answer;
        record->FactValues[H][5] = c.answer;
        EvaluateAnamnesisItems(*record);
        EXPECT_EQ(record->ItemValuesSB[H][5][0], c.value);
        EXPECT_EQ(record->ItemValuesFB[H][5][0], c.value);
        // Only the client's answer is reported, once.
        EXPECT_EQ(ui.messages.size(), c.message ? 1u : 0u);
    }
    record->Answers[H][5] = "12a";
    ui.Clear();
    EvaluateAnamnesisItems(*record);
    // An assertion rather than an expectation, because the next line reads messages[0] and must
    // not run on an empty list.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "0042m1: Angabe 1/5 ist keine Zahl (\"12a\") - bitte korrigieren Sie die Eingabe!");
}

TEST_F(EvaluateAnamnesisItemsTest, ScalesMultipleChoiceAnswers)
{
    // Worked through for "135": scaling 1 counts the choices (3), 2 adds the digits (9), 3 takes
    // the largest (5), 4 takes the mean (3). In "05" the 0 is left out of the count (1) but enters
    // the mean, 5 / 2 = 2.5. Without scaling an answered item gets 0, while an unanswered one
    // stays missing under every scaling.
    const struct {
        const char* answer;
        double byScaling[5];   // scaling 0 (none) .. 4
    } cases[] = {
        {"135", {0, 3, 9, 5, 3}},
        {"05", {0, 1, 5, 5, 2.5}},
        {"0", {0, 0, 0, 0, 0}},
        {"56789", {M, M, M, M, M}},
        {"", {M, M, M, M, M}},
    };
    for (int scaling = 0; scaling <= 4; ++scaling) {
        Item(H, 4, ItemTypeMultipleChoice, {}, scaling);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.answer) + " scaling " + std::to_string(scaling));
            record->Answers[H][4] = c.answer;
            record->FactValues[H][4] = c.answer;
            EvaluateAnamnesisItems(*record);
            EXPECT_EQ(record->ItemValuesSB[H][4][0], c.byScaling[scaling]);
            EXPECT_EQ(record->ItemValuesFB[H][4][0], c.byScaling[scaling]);
        }
    }
}

TEST_F(EvaluateAnamnesisItemsTest, ReadsOnlyNumericSupplements)
{
    // Only supplement 2 is declared numeric, so the "3" in supplement 1 has no effect although it
    // would parse.
    Item(H, 6, ItemTypeNumber, {2});
    record->Answers[H][6] = "1";
    record->ExtraFields[H][6][1] = "3";       // a text field: no value
    record->ExtraFields[H][6][2] = "4,5";
    record->FactExtraFields[H][6][2] = "x";   // not a number: missing, no message
    EvaluateAnamnesisItems(*record);
    EXPECT_EQ(record->ItemValuesSB[H][6][1], M);
    EXPECT_EQ(record->ItemValuesSB[H][6][2], 4.5);
    EXPECT_EQ(record->ItemValuesFB[H][6][2], M);
    EXPECT_TRUE(ui.messages.empty());
}

// --- classes and quotients ----------------------------------------------------

TEST(AnamnesisQuotient, RoundsHalvesToEven)
{
    // The rounding comes before the 100 is added: 1 of 8 gives 12.5, rounded to 12, hence 112; 3
    // of 8 gives 37.5, rounded to 38, hence 138. Rounding halves upwards would turn the first into
    // 113. For 3 classed with 2 deficits and 1 resource, -33.3 becomes -33 and the quotient 67.
    // With nothing classed there is no division and the result is missing.
    const struct {
        int classed, deficits, resources, rdq;
    } cases[] = {
        {4, 1, 3, 150}, {3, 2, 1, 67}, {8, 0, 1, 112}, {8, 0, 3, 138}, {2, 1, 1, 100},
        {1, 1, 0, 0},   {1, 0, 1, 200}, {0, 0, 0, MissingValue},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnamnesisEvaluation::QuotientOf(c.classed, c.deficits, c.resources), c.rdq)
            << c.classed << " " << c.deficits << " " << c.resources;
}

TEST_F(EvaluateAnamnesisItemsTest, LaterAreaWins)
{
    // The areas are tried in the order D1, R, D2 and a later hit replaces an earlier one. A value
    // that is keyed but falls into no area is neutral: with "D1<2 R>2" the 2 itself gives 0, since
    // both limits are exclusive.
    const struct {
        const char* keys;
        double value;
        std::int32_t cls;
    } cases[] = {
        {"D1=5 R>4", 5, 1},           // equal to the deficit cut-off, above the resource cut-off
        {"D1=5 R>4 D2>4.5", 5, -1},   // the second deficit area overrides both
        {"D1<2 R>2", 2, 0},
        {"D1<2 R>2", 1, -1},
        {"D1<2 R>2", 3, 1},
        {"R<49 D2>360", 400, -1},
        {"", 3, MissingValue},        // no key: not classed
        {"D1<2 R>2", M, MissingValue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // ClassOf reads the scoring keys as they stand, so each case needs only its keys set, with
        // no record evaluated in between.
        zvtest::SetKeys(H, 5, 0, c.keys);
        EXPECT_EQ(AnamnesisEvaluation::ClassOf(H, 5, 0, c.value), c.cls);
    }
    MarkCatalogueChanged();
}

// Topic tallies and quotients from a small set of numeric items keyed
// "D1<1 R>1": 0 is a deficit, 1 neutral, 2 a resource.
class TopicTalliesTest : public EvaluateAnamnesisItemsTest {
protected:
    // Answer k goes to item first + k, so first = 3 leaves items 1 and 2 alone. An empty answer
    // still gets its item defined and keyed, which lets a test show that an unanswered item is not
    // classed.
    void Numbers(int topic, std::vector<const char*> answers, int first = 1)
    {
        for (std::size_t k = 0; k < answers.size(); ++k) {
            const int item = static_cast<int>(k) + first;
            Item(topic, item, ItemTypeNumber, {}, 0, 0);
            Keys(topic, item, 0, "D1<1 R>1");
            record->Answers[topic][item] = answers[k];
        }
    }
    std::int32_t Tally(const TItemClassTable& c, int topic, int k) { return c[topic][0][k]; }
};

TEST_F(TopicTalliesTest, CountsTopicsAndTheWholeAnamnesis)
{
    Numbers(H, {"2", "2", "2", "0", ""});   // 4 classed, 3 resources, 1 deficit
    Numbers(F, {"2", "0", "0"});            // 3 classed, 1 resource, 2 deficits
    Numbers(KA, {"0", "0"}, 3);             // the offence topic stays out of the whole (KA01 is keyed by the case)
    Numbers(T, {"2"});                      // termination: counts only in its interview
    EvaluateAnamnesisItems(*record);
    const TItemClassTable& sb = record->ItemClassesSB;
    EXPECT_EQ(sb[H][0][0], 4);
    EXPECT_EQ(sb[H][0][1], 1);
    EXPECT_EQ(sb[H][0][2], 3);
    EXPECT_EQ(sb[H][0][3], 150);
    EXPECT_EQ(sb[H][5][0], MissingValue);   // unanswered
    EXPECT_EQ(sb[F][0][3], 67);
    // Two deficits out of two classed: -200 / 2 + 100 = 0, the lowest quotient, which is not the
    // same as a missing one.
    EXPECT_EQ(sb[KA][0][3], 0);
    EXPECT_EQ(sb[T][0][0], 0);
    EXPECT_EQ(sb[T][0][3], MissingValue);
    EXPECT_EQ(sb[T][1][0], 1);               // the item itself is classed
    EXPECT_EQ(sb[B][0][0], 0);
    EXPECT_EQ(sb[B][0][3], MissingValue);    // nothing classed
    // Whole anamnesis: H and F, 7 classed, 3 deficits, 4 resources.
    EXPECT_EQ(sb[0][0][0], 7);
    EXPECT_EQ(sb[0][0][1], 3);
    EXPECT_EQ(sb[0][0][2], 4);
    // (4 - 3) * 100 / 7 = 14.3, rounded to 14, plus 100. The whole quotient is formed from the
    // summed counts, not as a mean of the topic quotients 150 and 67.
    EXPECT_EQ(sb[0][0][3], 114);

    // With this therapy form the topic T enters the tallies: its single resource gives 100 + 100 =
    // 200, and the whole anamnesis grows from 7 classed items to 8.
    record->TherapyForm = "z";
    EvaluateAnamnesisItems(*record);
    EXPECT_EQ(record->ItemClassesSB[T][0][3], 200);
    EXPECT_EQ(record->ItemClassesSB[0][0][0], 8);
}

// Counts and quotient behave differently when empty: the number classed is a real 0, the quotient
// is missing. This holds for all three class tables.
TEST_F(TopicTalliesTest, NothingClassedGivesNoQuotient)
{
    EvaluateAnamnesisItems(*record);
    for (const TItemClassTable* c : {&record->ItemClassesSB, &record->ItemClassesFacts, &record->ItemClassesFB}) {
        EXPECT_EQ((*c)[0][0][0], 0);
        EXPECT_EQ((*c)[0][0][3], MissingValue);
        EXPECT_EQ((*c)[H][0][3], MissingValue);
    }
}

TEST_F(TopicTalliesTest, ConsistentFactsGiveTheSameClassesOnBothSides)
{
    Numbers(H, {"2", "0", "1"});
    Edit([] { FactCheckable[H][1] = FactCheckable[H][2] = FactCheckable[H][3] = 1; });
    for (int i = 1; i <= 3; ++i) record->FactRatings[H][i] = 1;
    // Rating 1 marks the fact as consistent, so the client's "0" replaces this "2" before the
    // values are computed. Without that order the fact side would class item 2 as a resource and
    // the client's side as a deficit.
    record->FactValues[H][2] = "2";   // overwritten by the take-over
    EvaluateAnamnesisItems(*record);
    EXPECT_EQ(record->FactValues[H][2], "0");
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(record->ItemClassesFacts[H][i][0], record->ItemClassesSB[H][i][0]);
        EXPECT_EQ(record->ItemClassesFB[H][i][0], record->ItemClassesSB[H][i][0]);
    }
    EXPECT_EQ(record->ItemClassesFB[H][0][3], record->ItemClassesSB[H][0][3]);
}

TEST_F(TopicTalliesTest, TherapistViewTakesDifferingFactClasses)
{
    Numbers(H, {"2", "0", "1"});
    Edit([] { FactCheckable[H][1] = FactCheckable[H][2] = 1; FactCheckable[H][3] = 0; });
    // Rating -1 keeps the therapist's own value: the "2" set below is not replaced by the client's
    // "0".
    record->FactRatings[H][2] = -1;
    record->FactValues[H][2] = "2";   // the therapist sees a resource
    record->FactValues[H][3] = "2";   // not fact-checkable: no fact class
    Numbers(VS, {"2", "0"});          // from topic 20 the self-report tallies are shown
    EvaluateAnamnesisItems(*record);
    const TItemClassTable& fb = record->ItemClassesFB;
    EXPECT_EQ(record->ItemClassesFacts[H][2][0], 1);
    EXPECT_EQ(record->ItemClassesFacts[H][3][0], MissingValue);
    // Items 1 and 3 show the class of the self-report; only for item 2 does a differing fact class
    // take its place.
    EXPECT_EQ(fb[H][1][0], 1);
    EXPECT_EQ(fb[H][2][0], 1);
    EXPECT_EQ(fb[H][3][0], 0);
    EXPECT_EQ(fb[H][0][0], 3);
    // The combined classes are 1, 1 and 0, so 2 * 100 / 3 = 66.7, rounded to 67, plus 100. The
    // self-report has 1, -1 and 0, which balance to 100.
    EXPECT_EQ(fb[H][0][3], 167);
    EXPECT_EQ(record->ItemClassesSB[H][0][3], 100);
    // In this topic the therapist view carries over deficits, resources and quotient, while the
    // classed count stays 0 and the items themselves stay missing. Code that reads this tally
    // cannot take a 0 in slot 0 as a sign that there is no quotient.
    EXPECT_EQ(fb[VS][0][0], 0);
    EXPECT_EQ(fb[VS][0][1], 1);
    EXPECT_EQ(fb[VS][0][2], 1);
    EXPECT_EQ(fb[VS][0][3], 100);
    EXPECT_EQ(fb[VS][1][0], MissingValue);
    EXPECT_EQ(fb[0][0][0], 3);   // topics 1..19 only
}

TEST_F(TopicTalliesTest, WithoutTheOffenderOptionTopics8To10HaveNothing)
{
    for (int t : {KA, KV, KL}) {
        // Items 1 and 2 stay unanswered and item 3 carries the value, on the client's side and in
        // the fact value set below.
        Numbers(t, {"", "", "2"});
        record->FactValues[t][3] = "2";
    }
    Offender(false);
    EvaluateAnamnesisItems(*record);
    for (int t : {KA, KV, KL}) {
        EXPECT_EQ(record->ItemValuesSB[t][3][0], M);
        EXPECT_EQ(record->ItemValuesFB[t][3][0], M);
        EXPECT_EQ(record->ItemClassesSB[t][3][0], MissingValue);
        EXPECT_EQ(record->ItemClassesFacts[t][3][0], MissingValue);
        EXPECT_EQ(record->ItemClassesSB[t][0][0], 0);
    }
    // Blanking clears values and classes but leaves the answer texts alone, so switching the
    // option back on and evaluating again restores the 2 and its class.
    Offender(true);
    EvaluateAnamnesisItems(*record);
    EXPECT_EQ(record->ItemValuesSB[KV][3][0], 2);
    EXPECT_EQ(record->ItemClassesSB[KV][3][0], 1);
}

TEST_F(EvaluateAnamnesisItemsTest, SameResultOnEveryCall)
{
    Item(H, 5, ItemTypeNumber);
    Keys(H, 5, 0, "D1=0 R>1 D2>4");
    record->Answers[H][5] = "3";
    EvaluateAnamnesisItems(*record);
    // Whole tables are copied and compared, so a second run that shifts any value, class or tally
    // of these tables is noticed, not just a change in the item set above.
    const auto values = std::make_unique<TItemValueTable>(record->ItemValuesSB);
    const auto classes = std::make_unique<TItemClassTable>(record->ItemClassesFB);
    EvaluateAnamnesisItems(*record);
    EXPECT_TRUE(*values == record->ItemValuesSB);
    EXPECT_TRUE(*classes == record->ItemClassesFB);
    // The 3 lies above the resource limit 1 and below the second deficit limit 4.
    EXPECT_EQ(record->ItemClassesSB[H][5][0], 1);
}

// --- case descriptors, conferences, plan ---------------------------------------

void AddProtocol(const char* date, const char* method, const char* attendance)
{
    // Protocol rows start at 1, as the count is raised before it is used as the index. Column 1
    // takes the date, 4 the method and 6 the attendance.
    const int n = ++AppointmentProtocolCount;
    AppointmentProtocols[1][n] = date;
    AppointmentProtocols[4][n] = method;
    AppointmentProtocols[6][n] = attendance;
}

class CaseDataTest : public EvaluateAnamnesisItemsTest {
protected:
    // The rows are cleared before the count is reset, because the loop needs the count to find
    // them. The base class cleans up last.
    void TearDown() override
    {
        for (int n = 1; n <= AppointmentProtocolCount; ++n)
            for (int c : {1, 4, 6}) AppointmentProtocols[c][n].clear();
        AppointmentProtocolCount = 0;
        EvaluateAnamnesisItemsTest::TearDown();
    }
    double Descriptor(int item) { return record->ItemValuesSB[0][item][0]; }
};

TEST_F(CaseDataTest, NumberOfSessionsCountsTheRecordsOwnProtocols)
{
    // Counts left by another case must not enter; without protocols no
    // session was missed.
    SessionsMissed = MissingValue;
    // If these leftovers were used instead of a fresh count, the 7 would be taken off the 3 talks
    // below.
    SessionsUnexcused = 7;
    record->PreliminaryTalks = 3;
    EvaluateAnamnesisItems(*record);
    EXPECT_EQ(Descriptor(1), 3);

    AddProtocol("01.02.2024", "e", "1");
    AddProtocol("08.02.2024", "e", "1");
    AddProtocol("15.02.2024", "e", "0");
    AddProtocol("22.02.2024", "e", "-1");
    AddProtocol("29.02.2024", "e", "1");
    record->PreliminaryTalks = 2;
    EvaluateAnamnesisItems(*record);
    // 2 preliminary talks plus 5 protocols, less one for attendance "0" and one for "-1", makes 5.
    EXPECT_EQ(Descriptor(1), 2 + 5 - 1 - 1);
    EXPECT_EQ(SessionsAttended, 3);

    record->PreliminaryTalks = MissingValue;
    // The comma operator finishes the evaluation before the descriptor is read. Missing talks
    // count as none here, leaving the 3 sessions from the protocols.
    EXPECT_EQ((EvaluateAnamnesisItems(*record), Descriptor(1)), 3);
}

TEST_F(CaseDataTest, NoTalksAndNoProtocolsGiveNoNumberOfSessions)
{
    // With neither source present the number is missing, not 0; one source alone is enough for a
    // number, as the test above shows.
    record->PreliminaryTalks = MissingValue;
    EvaluateAnamnesisItems(*record);
    EXPECT_EQ(Descriptor(1), M);
}

TEST_F(CaseDataTest, DescribesTheCase)
{
    record->AgeDecimal = 34.25f;
    record->ClientSex = "w";
    record->TherapistSex = "d";
    record->Setting = "h";
    record->Delict = "g";
    record->TherapyForm = "a";
    record->Answers[VF][2] = "24";   // methods of the period
    record->Answers[VF][5] = "1";
    EvaluateAnamnesisItems(*record);
    // The index is the item number. Places 0 and 1 are fillers, since the loop below starts at 2
    // and the number of sessions has its own tests.
    const double expected[19] = {0, 0 /*talks*/, 34.25, 0, 2, 1, 0, 0, 1, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0};
    for (int item = 2; item <= 18; ++item) EXPECT_EQ(Descriptor(item), expected[item]) << item;

    // Unknown codes and empty texts must leave the descriptors that rest on them missing; a 0
    // would read as a definite answer.
    record->Delict = "x";
    record->TherapyForm = "x";
    record->Setting = "";
    record->ClientSex = "";
    EvaluateAnamnesisItems(*record);
    for (int item : {3, 5, 6, 7, 10, 11, 15, 18}) EXPECT_EQ(Descriptor(item), M) << item;
}

TEST_F(CaseDataTest, FollowUpTakesTheAnswersOfItsQuestionnaire)
{
    Item(KA, 1, ItemTypeSingleChoice);
    record->TherapyForm = "n";
    // The follow-up's answer is copied into KA01 before values are computed, so one run yields
    // both the text and its value 0.
    record->Answers[N][2] = "0";   // no new charge
    EvaluateAnamnesisItems(*record);
    EXPECT_EQ(record->Answers[KA][1], "0");
    EXPECT_EQ(record->ItemValuesSB[KA][1][0], 0);
    EXPECT_EQ(Descriptor(18), 1);
}

TEST_F(CaseDataTest, CountsCaseConferencesOfTheInterviewYear)
{
    AddProtocol("10.01.2024", "i", "1");
    AddProtocol("10.05.2024", "i", "1");
    AddProtocol("10.05.2023", "i", "1");   // another year
    AddProtocol("10.06.2024", "e", "1");   // not a conference
    AddProtocol("", "i", "1");             // no date
    EvaluateAnamnesisItems(*record);
    EXPECT_EQ(record->CaseConferences, 2);
    // Without an interview year no protocol can match, and the count becomes 0 rather than missing
    // or keeping the 2 of the run before.
    record->InterviewYear = MissingValue;
    EvaluateAnamnesisItems(*record);
    EXPECT_EQ(record->CaseConferences, 0);
}

TEST_F(CaseDataTest, CountsTheAttendedCaseConferencesInTheSamePass)
{
    AddProtocol("10.01.2024", "i", "1");
    AddProtocol("11.02.2024", "i", "0");   // held without the client
    AddProtocol("12.03.2024", "i", "");    // participation not noted
    AddProtocol("13.04.2023", "i", "1");   // another year
    AddProtocol("14.05.2024", "e", "1");   // not a conference
    AddProtocol("15.06.2024", "i", "1");
    EvaluateAnamnesisItems(*record);
    // Conferences are counted by method and year alone: January, February, March and June make 4.
    // Attendance matters only for the second count, where just January and June carry "1".
    EXPECT_EQ(record->CaseConferences, 4);
    EXPECT_EQ(record->CaseConferencesAttended, 2);
    record->InterviewYear = MissingValue;
    EvaluateAnamnesisItems(*record);
    EXPECT_EQ(record->CaseConferencesAttended, 0);
}

TEST_F(CaseDataTest, AProtocolWithoutADateTextCountsForNoYear)
{
    // Only the last of the four dates has two-digit day and month and a four-digit year.
    // "10.5.2024" and "xx.xx.2024" do not count although they end in the right year.
    AddProtocol("7.3", "i", "1");
    AddProtocol("10.5.2024", "i", "1");
    AddProtocol("xx.xx.2024", "i", "1");
    AddProtocol("10.05.2024", "i", "1");
    EvaluateAnamnesisItems(*record);
    EXPECT_EQ(record->CaseConferences, 1);
}

TEST_F(CaseDataTest, FirstInterviewReadsThePlanNumbers)
{
    // Row 0 of column 2 holds the number of plan rows; columns 3 and 5 hold weight and progress of
    // each row from 1.
    TherapyPlan[2][0] = "2";
    TherapyPlan[3][1] = "40";
    TherapyPlan[5][1] = "10";
    TherapyPlan[3][2] = "viel";
    record->InterviewNumberText = "0";
    EvaluateAnamnesisItems(*record);
    EXPECT_EQ(TherapyPlanRowCount, 2);
    EXPECT_EQ(TherapyPlanWeights[1], 40);
    EXPECT_EQ(TherapyPlanProgress[1], 10);
    // "viel" is not a number and becomes missing without a message, unlike a non-numeric answer of
    // the client.
    EXPECT_EQ(TherapyPlanWeights[2], MissingValue);
    EXPECT_EQ(TherapyPlanProgress[3], MissingValue);
    EXPECT_TRUE(ui.messages.empty());
    // The plan is global and TearDown does not clear it. The checks above are all expectations,
    // which do not end the test, so this is reached even when one fails.
    for (int c : {2, 3, 5})
        for (int r = 0; r <= 2; ++r) TherapyPlan[c][r].clear();
}

} // namespace anamnesis_evaluation_test
