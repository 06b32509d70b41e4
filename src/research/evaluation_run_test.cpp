// The evaluation of criteria fulfilment: time points, blocks and criteria
// of single interviews, the statistics groups, and runs over small folders
// of treatment and control clients (paired matching, failures, and the
// counts against those of reading every interview whole into its slot).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/case_service.h"
#include "casedata/model/interview_slots.h"
#include "casegen/case_generator.h"
#include "research/evaluation_run.h"
#include "research/paired_matching.h"
#include "research/research_test_fixture.h"

namespace evaluation_run_test {

namespace fs = std::filesystem;
using recordsearchtest::TCaseSpec;
using recordsearchtest::TItemAnswer;
using V = TEvaluationValue;

// As the default of TValue::Fb it leaves the fact check open: {V::KA01, 5} sets the self report
// alone, {V::KA01, M, 3} the fact check alone.
constexpr double M = MissingValueD;

struct TValue {
    V Value;
    double Sb;
    double Fb = M;
};

// Builds a record without any file. Values not listed keep the missing marker that the constructor
// of TEvaluationInterview puts in.
TEvaluationInterview Interview(const std::string& form, const std::string& setting, int number,
                               const std::vector<TValue>& values = {})
{
    TEvaluationInterview r;
    r.Loaded = true;
    r.TherapyForm = form;
    r.Setting = setting;
    r.InterviewNumber = number;
    // The number goes to the side the setting names and the other side stays at -1. An empty
    // setting counts as ambulant, as it does in EvaluationTimePointOf.
    r.AmbulantNumber = setting != "h" ? number : -1;
    r.StationaryNumber = setting == "h" ? number : -1;
    for (const TValue& v : values) {
        r.SB[static_cast<int>(v.Value)] = v.Sb;
        r.FB[static_cast<int>(v.Value)] = v.Fb;
    }
    return r;
}

// The judged criteria as text: "3+" fulfilled, "3-" applicable only, "3."
// not applicable.
std::string Judged(const TEvaluationInterview& r, std::int32_t firstAmbulant = 0)
{
    // Keeps the order in which JudgeCriteria delivers, so comparing the text checks the sequence
    // and the absence of criteria as well as their outcomes. With the default firstAmbulant of 0,
    // every interview numbered 0 or higher has an ambulant interview behind it.
    std::string text;
    for (const TCriterionJudgement& j : JudgeCriteria(r, firstAmbulant)) {
        if (!text.empty()) text += " ";
        // Fulfilled is asked first because a fulfilled criterion is applicable too and would
        // otherwise show as "-".
        text += std::to_string(j.Criterion) + (j.Fulfilled ? "+" : j.Applicable ? "-" : ".");
    }
    return text;
}

// The outcome of one criterion: '+', '-', '.', or ' ' when not judged.
char Outcome(const TEvaluationInterview& r, int criterion, std::int32_t firstAmbulant = 0)
{
    for (const TCriterionJudgement& j : JudgeCriteria(r, firstAmbulant))
        if (j.Criterion == criterion) return j.Fulfilled ? '+' : j.Applicable ? '-' : '.';
    // Tells a criterion whose block was not passed, or which its block left out, from one that was
    // judged inapplicable.
    return ' ';
}

TEST(EvaluationTimePoints, FollowUpsByYearsOthersBySettingAndForm)
{
    struct Case {
        const char* form;
        const char* setting;
        int number;
        double n01;
        int ez;
    };
    // The N01 rows sit on the bounds: 1.5 is still 6 and 2.5 still 7, while 2.6 is past both. The
    // "h" row among them shows that a follow-up ignores its setting, and the last row that an
    // empty setting with number 0 gives 3.
    const Case cases[] = {
        {"n", "b", 3, 1.5, 6}, {"n", "b", 3, 2.5, 7}, {"n", "h", 3, 2.6, 8}, {"n", "b", 3, M, 0},
        {"n", "b", 3, 0, 0},   {"z", "h", 2, M, 2},   {"z", "b", 2, M, 5},   {"e", "h", 0, M, 0},
        {"g", "h", 1, M, 1},   {"k", "b", 0, M, 3},   {"k", "b", 1, M, 4},   {"e", "", 0, M, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EvaluationTimePointOf(Interview(c.form, c.setting, c.number, {{V::N01, c.n01}})), c.ez)
            << c.form << c.setting << c.number << " " << c.n01;
}

// Which blocks each kind of interview passes, each in criterion order.
TEST(EvaluationCriteria, EachKindOfInterviewPassesItsBlocks)
{
    // Without any item value nothing in the block can be judged, so every criterion ends in a dot.
    const std::string blockC = "6. 7. 8. 9. 10. 11. 12. 13. 14. 15.";
    // A first interview: block C only.
    EXPECT_EQ(Judged(Interview("e", "h", 0)), blockC);
    // Number 0 keeps block A out, also for the form "k".
    EXPECT_EQ(Judged(Interview("k", "b", 0)), blockC);
    // Interim: A and C (criteria 1 and 2 only with KA01 above 1).
    EXPECT_EQ(Judged(Interview("g", "b", 2)), "3. 4. 5- " + blockC);
    // KA01 2 lies above 1 and so brings in criteria 1 and 2, but VF16 and KA02_5 are missing and
    // both stay inapplicable. It also makes criterion 3 applicable, without fulfilling it, since
    // that takes a 5.
    EXPECT_EQ(Judged(Interview("k", "b", 2, {{V::KA01, 2}})), "1. 2. 3- 4. 5- " + blockC);
    // Termination: B and C, at any number.
    EXPECT_EQ(Judged(Interview("z", "h", 3)), "1. 2. 3. 4. 5+ " + blockC);
    // Criterion 5 depends on the setting alone for being judged: "h" fulfils it at once, "b" would
    // need T08 to be 8.
    EXPECT_EQ(Judged(Interview("z", "b", 0)), "1. 2. 3. 4. 5- " + blockC);
    // Follow-up: D only.
    EXPECT_EQ(Judged(Interview("n", "b", 4)), "1. 2. 3. 4. 5- 6. 7. 8. 9. 10. 11. 12. 13. 14. 15.");
}

TEST(EvaluationCriteria, TheRulesOfTheFourBlocks)
{
    struct Case {
        const char* name;
        TEvaluationInterview interview;
        int criterion;
        char outcome;
        // Enters criterion 5 of blocks A and B alone; MissingValue stands for a client without an
        // ambulant interview.
        std::int32_t firstAmbulant = 0;
    };
    // Above 1, which block A requires before it judges criteria 1 and 2 at all.
    const TValue charged = {V::KA01, 2};
    // Rows often come in pairs around a bound, such as G02 1000 and 999 or F04 7 and 8. An example
    // of the two sources: with KA01 SB 5 and FB 3, criterion 4 falls back to the self report and
    // VF16 4 fulfils it, whereas criterion 3 prefers the FB value 3 and fails once VF16 is 3.
    const Case cases[] = {
        // Block A, criteria 1 and 2: VF16 2 is a relapse, but not a relevant one.
        {"VF16 2 / 1", Interview("g", "b", 1, {charged, {V::VF16, 2}}), 1, '+'},
        {"VF16 2 / 2", Interview("g", "b", 1, {charged, {V::VF16, 2}}), 2, '-'},
        {"KA02.5 FB 3 / 2", Interview("g", "b", 1, {{V::KA01, M, 3}, {V::KA02_5, M, 3}}), 2, '+'},
        {"KA02.5 2 / 1", Interview("g", "b", 1, {charged, {V::KA02_5, 2}}), 1, '+'},
        // Criteria 3 and 4: the fact check decides when it says 5, else the self report.
        {"KA01 FB 3, KA01 5, VF16 4 / 4", Interview("g", "b", 1, {{V::KA01, 5, 3}, {V::VF16, 4}}), 4, '+'},
        {"KA01 FB 3, KA01 5, VF16 3 / 3", Interview("g", "b", 1, {{V::KA01, 5, 3}, {V::VF16, 3}}), 3, '-'},
        {"KA01 5, no VF16 / 3", Interview("g", "b", 1, {{V::KA01, 5}}), 3, '+'},
        {"KA01 5, no VF16 / 4", Interview("g", "b", 1, {{V::KA01, 5}}), 4, '.'},
        {"KA01 FB 5, KA02.5 FB 3 / 4", Interview("g", "b", 1, {{V::KA01, 1, 5}, {V::VF16, 0}, {V::KA02_5, 1, 3}}), 4,
         '+'},
        {"KA01 FB 5, KA02.5 3 only / 4", Interview("g", "b", 1, {{V::KA01, 5, 5}, {V::VF16, 0}, {V::KA02_5, 3}}), 4,
         '-'},
        // Criterion 5 needs an ambulant interview up to this one.
        {"inpatient / 5", Interview("g", "h", 2), 5, '+', 1},
        {"VF16 4 / 5", Interview("g", "b", 2, {{V::VF16, 4}}), 5, '+', 2},
        {"no ambulant interview / 5", Interview("g", "h", 2), 5, '-', MissingValue},
        {"ambulant later / 5", Interview("g", "h", 2), 5, '-', 3},
        // Block B.
        {"T07 2 / 1", Interview("z", "b", 3, {{V::T07, 2}}), 1, '+'},
        {"T07 3 / 2", Interview("z", "b", 3, {{V::T07, 3}}), 2, '+'},
        {"T07 4, KA01 FB 5 / 4", Interview("z", "b", 3, {{V::T07, 4}, {V::KA01, 1, 5}}), 4, '+'},
        {"KA01 5 without T07 / 4", Interview("z", "b", 3, {{V::KA01, 5}}), 4, '.'},
        {"KA01 5 without T07 / 3", Interview("z", "b", 3, {{V::KA01, 5}}), 3, '+'},
        {"T08 8 / 5", Interview("z", "b", 3, {{V::T08, 8}}), 5, '+', 0},
        {"T08 8, no ambulant / 5", Interview("z", "b", 3, {{V::T08, 8}}), 5, '-', MissingValue},
        // Block C and its bounds.
        {"inpatient, own flat / 6", Interview("e", "h", 0, {{V::F18, 7}}), 6, '-'},
        {"ambulant, own flat / 6", Interview("e", "b", 0, {{V::F18, 6}}), 6, '+'},
        {"F18 FB 5 over SB 7 / 6", Interview("e", "b", 0, {{V::F18, 7, 5}}), 6, '-'},
        {"G02 1000 / 8", Interview("e", "b", 0, {{V::G02, 1000}}), 8, '+'},
        {"G02 FB 999 / 8", Interview("e", "b", 0, {{V::G02, 2000, 999}}), 8, '-'},
        {"G03 200 / 9", Interview("e", "b", 0, {{V::G03, 200}}), 9, '-'},
        {"G03 199 / 9", Interview("e", "b", 0, {{V::G03, 199}}), 9, '+'},
        {"F04 7 / 10", Interview("e", "b", 0, {{V::F04, 7}}), 10, '-'},
        {"F04 75 / 10", Interview("e", "b", 0, {{V::F04, 75}}), 10, '-'},
        {"F04 8 / 10", Interview("e", "b", 0, {{V::F04, 8}}), 10, '+'},
        {"F09 25 / 11", Interview("e", "b", 0, {{V::F09, 25}}), 11, '-'},
        {"F10 26 / 11", Interview("e", "b", 0, {{V::F10, 26}}), 11, '+'},
        {"F09 FB 0 over F10 30 / 11", Interview("e", "b", 0, {{V::F09, 30, 0}, {V::F10, 30}}), 11, '-'},
        {"P02 1 / 12", Interview("e", "b", 0, {{V::P02, 1}}), 12, '+'},
        {"F07 FB 26 / 13", Interview("e", "b", 0, {{V::F07, 0, 26}}), 13, '+'},
        {"Y03 4 / 14", Interview("e", "b", 0, {{V::Y03, 4}}), 14, '+'},
        {"Y03 4, Y01 FB 1 / 14", Interview("e", "b", 0, {{V::Y03, 4}, {V::Y01, 0, 1}}), 14, '-'},
        {"VS07 2 / 15", Interview("e", "b", 0, {{V::VS07, 2}}), 15, '+'},
        {"M01 2 / 15", Interview("e", "b", 0, {{V::M01, 2}}), 15, '-'},
        // Criterion 7: a permanent job; a temporary activity does not count.
        {"B09 3 / 7", Interview("e", "b", 0, {{V::B09, 3}}), 7, '+'},
        {"B09 2 / 7", Interview("e", "b", 0, {{V::B09, 2}}), 7, '-'},
        {"B09 FB 2 over SB 3 / 7", Interview("e", "b", 0, {{V::B09, 3, 2}}), 7, '-'},
        {"B09 FB 4 / 7", Interview("e", "b", 0, {{V::B09, 4, 4}}), 7, '-'},
        {"B09 4 / 7", Interview("e", "b", 0, {{V::B09, 4}}), 7, '+'},
        // Block D, self report only.
        {"N02 2 / 1", Interview("n", "b", 3, {{V::N02, 2}}), 1, '+'},
        {"N03.1 1 / 4", Interview("n", "b", 3, {{V::N03_1, 1}}), 4, '+'},
        {"inpatient follow-up / 5", Interview("n", "h", 3), 5, '+', MissingValue},
        {"N05 2 / 7", Interview("n", "b", 3, {{V::N05, 2}}), 7, '-'},
        {"N05 3 / 7", Interview("n", "b", 3, {{V::N05, 3}}), 7, '+'},
        {"N13 FB only / 8", Interview("n", "b", 3, {{V::N13, M, 5000}}), 8, '.'},
        {"N06 74 / 10", Interview("n", "b", 3, {{V::N06, 74}}), 10, '+'},
        {"N17 4 / 14", Interview("n", "b", 3, {{V::N17, 4}}), 14, '+'},
        {"N19 3 / 15", Interview("n", "b", 3, {{V::N19, 3}}), 15, '+'},
    };
    for (const Case& c : cases) EXPECT_EQ(Outcome(c.interview, c.criterion, c.firstAmbulant), c.outcome) << c.name;
}

// Turns the bit mask into an ascending list of group numbers, so that a failed comparison names
// the groups.
std::vector<int> Groups(std::uint32_t mask)
{
    std::vector<int> groups;
    for (int g = 1; g <= EvaluationGroupCount; ++g)
        if (InGroup(mask, g)) groups.push_back(g);
    return groups;
}

class EvaluationGroupsTest : public ::testing::Test {
protected:
    // InterviewCount is a global that IsTreatmentCase reads for terminations and follow-ups; 2
    // makes it search slots 0 to 2, the ones these tests use. The destructor sets it back to 0 for
    // the tests that follow.
    EvaluationGroupsTest() : slots(std::make_unique<TEvaluationSlots>()) { InterviewCount = 2; }
    ~EvaluationGroupsTest() override { InterviewCount = 0; }
    // Replaces the whole record in the slot and returns a reference to it, so a test can change
    // single fields afterwards.
    TEvaluationInterview& Slot(int k, const std::string& form, Word age = 30)
    {
        TEvaluationInterview& r = (*slots)[k];
        r = Interview(form, "b", k);
        r.ClientSex = "m";
        r.Delict = "g";
        r.AgeYears = age;
        return r;
    }
    std::vector<int> Of(int k) { return Groups(EvaluationGroupsOf((*slots)[k], *slots)); }
    std::unique_ptr<TEvaluationSlots> slots;
};

TEST_F(EvaluationGroupsTest, TerminationsAndFollowUpsBelongWhereTheClientsTherapyIs)
{
    Slot(0, "k");
    Slot(1, "k");
    Slot(2, "z");
    // No slot holds a therapy form, so the termination is a control case: 16 for "m", 18 for age
    // 30, 20 for offence "g".
    EXPECT_EQ(Of(2), (std::vector<int>{1, 15, 16, 18, 20}));
    Slot(1, "t");
    // Changing slot 1 alone moves the unchanged termination to the treatment groups. Group 14,
    // whose letter is "t", is not among them: the therapy-form rule looks at the termination's own
    // form "z" and at answers, which are empty here.
    EXPECT_EQ(Of(2), (std::vector<int>{1, 2, 3, 5, 7}));
}

TEST_F(EvaluationGroupsTest, OneInterviewCanBeInSeveralTherapyFormGroups)
{
    Slot(0, "e").TherapyFormsSoFar = "4";
    TEvaluationInterview& r = Slot(1, "e");
    r.MainTherapyForm = "2";
    r.TherapyFormsSoFar = "3";
    r.ClientSex = "w";
    r.Delict = "s";
    // Each therapy-form group has its own cause: 10 the form "e", 11 the main form "2", 12 the
    // interview's own answer "3", 13 the answer "4" of the interview in slot 0.
    EXPECT_EQ(Of(1), (std::vector<int>{1, 2, 4, 5, 8, 10, 11, 12, 13}));
    // A control interview is in none of them.
    r.TherapyForm = "k";
    // The answers that gave groups 11 to 13 are still there, but the control branch does not look
    // at them.
    EXPECT_EQ(Of(1), (std::vector<int>{1, 15, 17, 18, 21}));
}

// The age groups read the age of the first interview; without one in slot
// 0 the age is 0, whatever the interview's own.
TEST_F(EvaluationGroupsTest, TheAgeGroupsTakeTheFirstInterviewsAge)
{
    Slot(0, "e", 21);
    Slot(1, "e", 23);
    // The interview's own age is 23, yet it falls in group 6, under 22, because slot 0 says 21.
    // The next check swaps the ages and gets group 5.
    EXPECT_EQ(Of(1), (std::vector<int>{1, 2, 3, 6, 7, 10}));
    Slot(0, "e", 23);
    Slot(1, "e", 21);
    EXPECT_EQ(Of(1), (std::vector<int>{1, 2, 3, 5, 7, 10}));
    (*slots)[0] = {};
    EXPECT_EQ(Of(1), (std::vector<int>{1, 2, 3, 6, 7, 10}));
}

// --- runs over folders -----------------------------------------------------------

constexpr int TopicVF = 21, TopicKA = 8, TopicF = 2, TopicG = 6;

class EvaluationRunTest : public researchtest::ResearchTest {
protected:
    // PairingList is a global; it is emptied before and after every test so that no client list
    // carries over from one to the next.
    EvaluationRunTest() { PairingList.Clear(); }
    ~EvaluationRunTest() override { PairingList.Clear(); }

    // The file name carries the header: in 0001m0ehp.ani come the client 0001, the sex "m", the
    // interview number 0, the form "e" and the setting "h". The offence group is not in the name
    // and is passed separately.
    void Write(const std::string& name, const std::vector<TItemAnswer>& items = {}, const std::string& delict = "g")
    {
        TCaseSpec written;
        written.FileName = name;
        written.Delict = delict;
        written.Items = items;
        WriteCase(written);
    }
    bool Run() { return RunEvaluation(CountInterviewFiles()); }
    // Arguments run in the order group, criterion, time point, like the indexes of the tables.
    static std::int32_t N(int g, int c, int t) { return CriterionApplicableCounts[g][c][t]; }
    static double F(int g, int c, int t) { return CriterionFulfilledCounts[g][c][t]; }
};

TEST_F(EvaluationRunTest, AFolderOfTreatmentAndControlClientsIsCounted)
{
    Edition(true);
    // Income item G02 is varied over the five files around the bound of 1000, so that criterion 8
    // shows at each time point whether an interview was judged and whether it passed.
    Write("0001m0ehp.ani", {{TopicF, 18, "7"}, {TopicG, 2, "1200"}});
    Write("0001m1ehp.ani", {{TopicKA, 1, "5"}, {TopicVF, 16, "4"}, {TopicG, 2, "900"}});
    Write("0001m2zhp.ani", {{TopicG, 2, "1000"}});
    Write("0002w0kbp.ani", {{TopicF, 18, "7"}, {TopicG, 2, "1000"}});
    Write("0002w1zbp.ani", {{TopicG, 2, "50"}});
    ASSERT_TRUE(Run());
    // Income above 1000 (criterion 8): EZ 0, 1 and 2 of the inpatient
    // treatment client, EZ 3 and 5 of the control client.
    EXPECT_EQ(N(1, 8, 0), 1);
    // 1200 passes the bound; group 1 holds every interview counted.
    EXPECT_EQ(F(1, 8, 0), 1);
    EXPECT_EQ(N(2, 8, 1), 1);
    // The 900 of the interim interview is judged at time point 1 but stays below the bound.
    EXPECT_EQ(F(2, 8, 1), 0);
    // Exactly 1000 is enough, and the termination of an inpatient client belongs to time point 2.
    EXPECT_EQ(F(3, 8, 2), 1);
    EXPECT_EQ(N(15, 8, 3), 1);
    // Group 17 holds the control interviews with sex "w".
    EXPECT_EQ(F(17, 8, 3), 1);
    EXPECT_EQ(F(15, 8, 5), 0);
    // The termination counts as control because the client's earlier interview has the form "k";
    // its 50 is judged and fails.
    EXPECT_EQ(N(15, 8, 5), 1);
    // The control client's first interview must not show up among the treatment cases.
    EXPECT_EQ(N(2, 8, 3), 0);
    // Criterion 6 of the inpatient first interview: judged, not fulfilled.
    EXPECT_EQ(N(2, 6, 0), 1);
    // F18 is 7 and so above the bound of 5, but the criterion also asks for setting "b". The
    // control client with the same answer and that setting passes.
    EXPECT_EQ(F(2, 6, 0), 0);
    EXPECT_EQ(F(15, 6, 3), 1);
    // The interim interview: criteria 3 and 4 fulfilled; 1 and 2 judged.
    EXPECT_EQ(F(7, 3, 1), 1);
    // VF16 4 and KA01 5 together satisfy criterion 4; either of them would do for criterion 3.
    EXPECT_EQ(F(7, 4, 1), 1);
    // KA01 5 lies above 1, which is what makes block A judge criterion 1 here. Group 7 applies
    // because Write gives the offence "g" by default.
    EXPECT_EQ(N(7, 1, 1), 1);
    EXPECT_EQ(GroupstatModel()["Fortschritt_MEA"].Text, "Summen:");
    EXPECT_EQ(GroupstatModel()["Info"].Text, "5 von 5");
    EXPECT_EQ(GroupstatState().ProgressMEA, 100);
    EXPECT_TRUE(fs::exists(folder / "Statistiken/ZV_Evaluation.doc"));
}

// With paired matching only listed clients count, also for group 1.
TEST_F(EvaluationRunTest, PairedMatchingSkipsTheClientsOutsideTheList)
{
    // Two treatment clients face one control client, so one treatment client has no partner.
    Write("0001m0ebp.ani", {{TopicG, 2, "1200"}});
    Write("0002m0kbp.ani", {{TopicG, 2, "1200"}});
    Write("0003m0ebp.ani", {{TopicG, 2, "1200"}});   // no control client left
    PairedMatchingFlag = true;
    ASSERT_TRUE(Run());
    // Two instead of three, one from each side of the pair.
    EXPECT_EQ(N(1, 8, 3), 2);
    EXPECT_EQ(N(2, 8, 3), 1);
    EXPECT_EQ(N(15, 8, 3), 1);
    EXPECT_TRUE(fs::exists(folder / "Aktuell/pm_list.txt"));
    EXPECT_TRUE(fs::exists(folder / "Statistiken/ZV_Paired_Matching.doc"));

    // A stored list of one client.
    folder.WriteFile("Aktuell/pm_list.txt", "0003m\r\n");
    // Makes the run take the stored list instead of pairing anew, which the count below shows:
    // client 0003 was left without a partner before and is now the one that counts.
    UsePairedMatchingListFlag = true;
    ASSERT_TRUE(Run());
    // One and not three: the counts of the first run were cleared, not added to.
    EXPECT_EQ(N(1, 8, 3), 1);
    EXPECT_EQ(N(2, 8, 3), 1);

    // A stored list that cannot be read: the run stops and writes nothing.
    const fs::path failing = zvtest::FileWhoseReadFails();
    // Where the platform offers no file whose reading fails, the remaining part cannot be tested
    // and is left out.
    if (failing.empty()) return;
    fs::remove(folder / "Aktuell/pm_list.txt");
    // The earlier runs have written this report; it has to go first, or its existence would say
    // nothing about the failing run.
    fs::remove(folder / "Statistiken/ZV_Evaluation.doc");
    fs::create_symlink(failing, folder / "Aktuell/pm_list.txt");
    // Drops earlier messages so that the count of one below belongs to this run.
    ui.Clear();
    EXPECT_FALSE(Run());
    EXPECT_FALSE(fs::exists(folder / "Statistiken/ZV_Evaluation.doc"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("pm_list.txt\" kann nicht gelesen werden"), std::string::npos) << ui.messages[0];
}

TEST_F(EvaluationRunTest, AFailedWriteEndsTheRunWithItsMessage)
{
    Write("0001m0ebp.ani");
    // A directory under the report's name keeps the file from being written, without any change of
    // access rights.
    fs::create_directories(folder / "Statistiken/ZV_Evaluation.doc");
    EXPECT_FALSE(Run());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("ZV_Evaluation.doc"), std::string::npos);

    // The pairing's document fails: nothing is counted.
    ui.Clear();
    // The same obstacle for the pairing's document, which is written before the walk starts, so
    // the run ends in PreparePairs.
    fs::create_directories(folder / "Statistiken/ZV_Paired_Matching.doc");
    PairedMatchingFlag = true;
    EXPECT_FALSE(Run());
    EXPECT_EQ(N(1, 6, 3), 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("ZV_Paired_Matching.doc"), std::string::npos);
}

TEST_F(EvaluationRunTest, NoFileGivesNoDocument)
{
    // A count left from before shows that the tables are cleared even when there is no file to
    // walk.
    CriterionApplicableCounts[1][1][1] = 3;
    EXPECT_TRUE(RunEvaluation(0));
    EXPECT_EQ(N(1, 1, 1), 0);
    EXPECT_FALSE(fs::exists(folder / "Statistiken/ZV_Evaluation.doc"));
}

// Criterion 7 ("Erwerbsarbeit") counts a permanent job (B09 or, in a
// follow-up, N05 "3") and nothing else: a temporary activity ("2") is
// judged but not fulfilled, also with its duration (component 2) of a year
// or more.
TEST_F(EvaluationRunTest, CriterionSevenCountsOnlyAPermanentJob)
{
    constexpr int TopicB = 3, TopicN = 25;
    struct Case {
        const char* name;
        std::string file;
        TItemAnswer work;
        // A double because it is compared with a sum from CriterionFulfilledCounts.
        double fulfilled;
    };
    const Case cases[] = {
        {"B09 3", "0001m0ebp.ani", {TopicB, 9, "3"}, 1},
        {"B09 3, two years", "0001m0ebp.ani", {TopicB, 9, "3", "", {"2"}}, 1},
        {"B09 2", "0001m0ebp.ani", {TopicB, 9, "2"}, 0},
        {"B09 2, a year", "0001m0ebp.ani", {TopicB, 9, "2", "", {"1"}}, 0},
        {"B09 2, three years", "0001m0ebp.ani", {TopicB, 9, "2", "", {"3"}}, 0},
        {"B09 3, checked 2", "0001m0ebp.ani", {TopicB, 9, "3", "2"}, 0},
        {"N05 3", "0001m1nbp.ani", {TopicN, 5, "3"}, 1},
        {"N05 3, a year", "0001m1nbp.ani", {TopicN, 5, "3", "", {"", "1"}}, 1},
        {"N05 2", "0001m1nbp.ani", {TopicN, 5, "2"}, 0},
        {"N05 2, a year", "0001m1nbp.ani", {TopicN, 5, "2", "", {"1"}}, 0},
        {"N05 2, two years at work", "0001m1nbp.ani", {TopicN, 5, "2", "", {"", "2"}}, 0},
    };
    for (const Case& c : cases) {
        // Every case is a folder of exactly one file, so the file of the case before has to go;
        // FindCaseFiles returns the paths to remove.
        for (const fs::path& p : FindCaseFiles("*.ani")) fs::remove(p);
        Write(c.file, {c.work});
        // The cases reuse client 0001 with other contents, so the client is marked for loading
        // anew.
        ReloadClientFlag = true;
        ASSERT_TRUE(Run()) << c.name;
        std::int32_t judged = 0;
        double met = 0;
        // Summed over all time points because the files land on different ones: the ambulant first
        // interviews on 3, the follow-ups, which have no N01, on 0.
        for (int ez = 0; ez <= EvaluationTimePointCount; ++ez) {
            judged += N(1, 7, ez);
            met += F(1, 7, ez);
        }
        // Also holds for the cases that are not fulfilled: a temporary activity is still an answer
        // the criterion can judge.
        EXPECT_EQ(judged, 1) << c.name;
        EXPECT_EQ(met, c.fulfilled) << c.name;
    }
}

// The values the walk takes from the pairing's readings of a file are those
// of the walk's own reading of it (slot 0 empty, the reading ending at the
// item values), over every file the pairing read.
class TValuesOfEveryReading : public TEvaluationPairingReadings {
public:
    // Names of the files the pairing read, in reading order. It can list files for which nothing
    // was kept, since the base class passes over later terminations and follow-ups.
    std::vector<std::string> Files;

protected:
    void Read(const TPairingName& file, const Befragung& record) override
    {
        TEvaluationPairingReadings::Read(file, record);
        Files.push_back(file.File);
    }
};

// The counts of the run are those of reading every interview whole into
// its slot as the walk reaches it, over a generated folder of treatment
// and control clients, with and without the offender option, without
// pairing and with the pairings whose readings the walk takes over.
TEST_F(EvaluationRunTest, TheCountsAreThoseOfTheWholeReadingOfEveryInterview)
{
    casegen::Options options;
    // A fixed seed gives the generator the same starting point on each run of the test, which the
    // minimum counts further down rely on.
    options.Seed = 5;
    options.Interviews = 4;
    options.ControlShare = 1.0 / 3;
    {
        // The generator writes into the global CurrentFolder, so that is pointed at the case
        // folder for the call and then put back.
        const fs::path remembered = CurrentFolder;
        CurrentFolder = folder / "Aktuell";
        casegen::WriteClients(30, options);
        CurrentFolder = remembered;
    }
    const struct {
        const char* name;
        std::vector<int> criteria;   // none: no pairing
        bool paired;
    } pairings[] = {{"none", {}, false}, {"housing and motivation", {4, 8}, true}, {"therapy experience", {7}, true}};
    // Two editions times three pairings give six passes over the same generated files.
    for (bool forensic : {false, true}) {
        for (const auto& pairing : pairings) {
            SCOPED_TRACE(std::string(pairing.name) + (forensic ? " offender" : " general"));
            Edition(forensic);
            PairedMatchingFlag = pairing.paired;
            UsePairedMatchingListFlag = false;
            // The flags are globals and would otherwise keep the criteria of the previous pass,
            // adding them to those of this one.
            for (int k = 1; k <= 10; ++k) PairedMatchingCriterionFlags[k] = false;
            for (int k : pairing.criteria) PairedMatchingCriterionFlags[k] = true;
            ReloadClientFlag = true;
            ASSERT_TRUE(Run());
            // Copies are needed since the comparison run below clears and refills the same global
            // tables.
            const auto counted = std::make_unique<TEvaluationCounts<std::int32_t>>(CriterionApplicableCounts);
            const auto fulfilled = std::make_unique<TEvaluationCounts<double>>(CriterionFulfilledCounts);

            ClearEvaluationCounts();
            ReloadClientFlag = true;
            const auto slots = std::make_unique<TEvaluationSlots>();
            int files = 0;
            // Repeats the walk of RunEvaluation with its own slots, but reads every interview
            // whole and takes nothing from the pairing. The results must agree for the shortcuts
            // in the run to be sound.
            WalkCaseFiles(1, {}, [&](const TWalkFile& file) {
                if (file.Reloaded)
                    for (int s = 0; s <= 26; ++s) (*slots)[s] = {};
                // Uses the pairing list that the run above left behind, so both walks count the
                // same clients.
                if (pairing.paired && !PairIdUsed(ClientFilePrefix)) return;
                const std::int32_t k = TakeInterviewSlot();
                // A fatal assertion leaves the lambda and not the test, so the walk goes on with
                // the next file after a failure.
                ASSERT_GE(k, 0);
                // Fills the global interview slots, slot 0 included, which the run itself leaves
                // alone; a dependence of the values on a filled slot 0 would show up as a
                // difference in the counts.
                ASSERT_TRUE(ReadInterviewFile(file.Name, Interviews[k]));
                TEvaluationInterview& r = (*slots)[k];
                EvaluationInterviewOf(Interviews[k], r);
                ++files;
                const std::uint32_t groups = EvaluationGroupsOf(r, *slots);
                for (const TCriterionJudgement& j : JudgeCriteria(r, FirstAmbulantInterview)) {
                    if (j.Applicable) CountCriterionApplicable(j.Criterion, EvaluationTimePointOf(r), groups);
                    if (j.Fulfilled) CountCriterionFulfilled(j.Criterion, EvaluationTimePointOf(r), groups);
                }
            });
            // 30 clients with 4 interviews each make 120 files; with pairing the number depends on
            // how many partners are found.
            if (!pairing.paired) EXPECT_EQ(files, 120);
            else EXPECT_GT(files, 30);
            int judged = 0;
            for (int g = 1; g <= EvaluationGroupCount; ++g)
                for (int c = 1; c <= EvaluationCriterionCount; ++c)
                    for (int t = 0; t <= EvaluationTimePointCount; ++t) {
                        EXPECT_EQ((*counted)[g][c][t], CriterionApplicableCounts[g][c][t]) << g << " " << c << " " << t;
                        EXPECT_EQ((*fulfilled)[g][c][t], CriterionFulfilledCounts[g][c][t]) << g << " " << c << " " << t;
                        judged += CriterionApplicableCounts[g][c][t];
                    }
            // Keeps the comparison from passing on two empty tables.
            EXPECT_GT(judged, pairing.paired ? 100 : 500);
            EXPECT_GT(CriterionApplicableCounts[15][6][3], 0);   // control clients counted
            if (!pairing.paired) continue;

            // Every reading the walk took over gives the values of a fresh
            // reading of the file.
            TValuesOfEveryReading readings;
            // Runs the pairing again with an object that also notes the file names, as the one
            // inside RunEvaluation cannot be reached from here.
            ASSERT_TRUE(RunPairedMatching(CountInterviewFiles(), &readings));
            ASSERT_GT(PairingList.UsedCount(), 0);
            // Empties the interview slots so that the readings below start with nothing in slot 0,
            // as in the run's walk.
            ClearAllCaseData();
            const auto scratch = std::make_unique<Befragung>();
            int taken = 0;
            for (const std::string& name : readings.Files) {
                // Both records are new for every file and start out missing throughout, so a value
                // that one side fails to set differs from the other.
                TEvaluationInterview handed, fresh;
                // Files for which the pairing's readings kept nothing are passed over; the run
                // would read those itself.
                if (!readings.TakeValues(name, handed)) continue;
                ++taken;
                scratch->Loaded = false;
                ASSERT_TRUE(ReadInterviewFile(name, *scratch, TReadingEnd::ItemValues)) << name;
                EvaluationValuesOf(*scratch, fresh);
                EXPECT_EQ(handed.MainTherapyForm, fresh.MainTherapyForm) << name;
                EXPECT_EQ(handed.TherapyFormsSoFar, fresh.TherapyFormsSoFar) << name;
                // Compares the whole arrays exactly, missing markers included, for both sources
                // come from the same file.
                EXPECT_EQ(handed.SB, fresh.SB) << name;
                EXPECT_EQ(handed.FB, fresh.FB) << name;
            }
            // Shows that enough files got past the skip above for the comparison to mean
            // something.
            EXPECT_GT(taken, 20);
        }
    }
    // The pairing flags are globals and are reset for the tests that follow.
    PairedMatchingFlag = false;
    for (int k = 1; k <= 10; ++k) PairedMatchingCriterionFlags[k] = false;
}

} // namespace evaluation_run_test
