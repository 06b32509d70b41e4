/*
 * Checks how prognosis indicators are derived, how a later interview fills its missing indicators
 * from the client's first interview in slot 0, and how the scales are evaluated again afterwards.
 * The first group of tests sets up records in memory and calls the steps directly. The second
 * writes generated case files and reads a later interview, so that the installed hooks find and
 * read its first interview themselves. Both groups work on process-wide state: the interview
 * slots, the offender option, the scoring hooks and the header of the current case. The fixtures
 * therefore put back the option or the hooks, and the file tests clear the case data before a
 * reading, because a slot 0 still loaded would be used in place of the file.
 */
#include "scoring/prognosis_evaluation.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_test_fixture.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/norm_tables.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/derive/scoring_hooks.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "casegen/case_generator.h"
#include "scoring/prognosis_indicators.h"
#include "scoring/scoring_engine.h"

namespace prognosis_scales_test {

// Missing is not the same as 0: 0 is a rating of absent and stays as it is, while a missing
// indicator may be filled from the first interview.
constexpr std::int32_t M = MissingValue;

// Holds a later interview of client 0007, m, in a record outside the slots. Slot 0 is told from
// other records by its address, so this record is never taken for the first interview itself.
class PrognosisDerivation : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before a test can change it, since the flag is global and would otherwise carry
        // over into later tests.
        savedOption = CriminalityOptionFlag;
        InitCatalogue();   // the indicator rules name their items by key
        // Slot 0 must be empty here, or a first interview left by an earlier test could match
        // client 0007 and feed its indicators into this one.
        ClearAllCaseRecords();
        record = std::make_unique<Befragung>();
        ClearCaseRecord(*record);
        // Number and sex together identify the client, both when slot 0 is compared with the
        // record and when the folder is searched for the first interview.
        record->ClientNumber = "0007";
        record->ClientSex = "m";
        // Any text but "0" will do: with "0", EvaluatePrognosisScales returns before it derives a
        // record outside slot 0.
        record->InterviewNumberText = "2";
        record->Delict = "s";
        record->Setting = "b";
    }
    void TearDown() override
    {
        CriminalityOptionFlag = savedOption;
        ClearAllCaseRecords();
    }
    // Gives a reference into the live record, so a result bound to it changes with the next
    // derivation.
    TPrognosisResults& P() { return record->PrognosisResults; }
    std::unique_ptr<Befragung> record;
    bool savedOption = false;
};

// Fills the tables with 7, a value the checks accept nowhere in 1..n, so that an indicator left
// untouched shows up. The first half calls the start functions alone, the second the whole
// derivation.
TEST_F(PrognosisDerivation, EveryBlockStartsFromItsStartValues)
{
    for (int k = 1; k <= 11; ++k)
        for (int i = 1; i <= 60; ++i) {
            P().PrognosisIndicatorsSB[k][i] = P().PrognosisIndicatorsFB[k][i] = 7;
            P().PrognosisIndicatorFlags[k][i] = 7;
        }
    for (int k = 1; k <= 11; ++k) {
        zv::scoring::StartIndicatorsSB(*record, k);
        zv::scoring::StartIndicatorsFB(*record, k);
    }
    for (int k = 1; k <= 11; ++k) {
        SCOPED_TRACE(k);
        const int n = PrognosisIndicatorCounts[k];
        // Scale 9 starts as missing and the others as absent. An indicator of scale 9 that no rule
        // sets therefore stays open for the carry-over, whereas elsewhere it counts as a 0.
        const std::int32_t start = k == 9 ? M : 0;
        for (int i = 1; i <= n; ++i) {
            EXPECT_EQ(P().PrognosisIndicatorsSB[k][i], start) << i;
            EXPECT_EQ(P().PrognosisIndicatorsFB[k][i], start) << i;
            EXPECT_EQ(P().PrognosisIndicatorFlags[k][i], k == 1 ? 0 : 1) << i;
        }
        // The marker just behind the last indicator must survive. This needs a count below 60, as
        // the marker was written up to index 60.
        EXPECT_EQ(P().PrognosisIndicatorsSB[k][n + 1], 7);   // only indicators 1..n
    }

    // The derivation runs every block from its start values: nothing of
    // the earlier values stays.
    for (int k = 1; k <= 11; ++k)
        for (int i = 1; i <= 60; ++i) {
            // The start functions have overwritten the markers, so they are set again before the
            // full derivation is checked.
            P().PrognosisIndicatorsSB[k][i] = P().PrognosisIndicatorsFB[k][i] = 7;
            P().PrognosisIndicatorFlags[k][i] = 7;
        }
    DerivePrognosisIndicators(*record);
    const auto derived = [](std::int32_t v) { return v == 0 || v == 1 || v == M; };
    for (int k = 1; k <= 11; ++k) {
        SCOPED_TRACE(k);
        const int n = PrognosisIndicatorCounts[k];
        for (int i = 1; i <= n; ++i) {
            EXPECT_PRED1(derived, P().PrognosisIndicatorsSB[k][i]);
            // An upper bound is enough to catch a 7 that was left standing.
            EXPECT_LE(P().PrognosisIndicatorFlags[k][i], 1);
            EXPECT_PRED1(derived, P().PrognosisIndicatorsFB[k][i]);
        }
        EXPECT_EQ(P().PrognosisIndicatorsSB[k][n + 1], 7);
    }
}

// With the option off, scales 1, 3, 4, 8, 10 and 11 lose their counts, classes, class words and
// completeness; with it on, no scale is blank. The shares must not depend on the option.
TEST_F(PrognosisDerivation, WithoutTheOffenderOptionTheOffenderScalesAreBlank)
{
    TPerScaleDouble shares[2]{};
    // Off comes first, so the second pass also shows that blanked scales are filled again when the
    // same record is derived with the option on.
    for (bool option : {false, true}) {
        SCOPED_TRACE(option);
        CriminalityOptionFlag = option;
        DerivePrognosisIndicators(*record);
        // Copied out because the next pass overwrites the record; index 0 holds the shares without
        // the option, index 1 those with it.
        shares[option ? 1 : 0] = P().PrognosisShareSB;
        for (int k = 1; k <= 11; ++k) {
            SCOPED_TRACE(k);
            const bool blank = !option && (k == 1 || k == 3 || k == 4 || k == 8 || k == 10 || k == 11);
            const TPrognosisResults& p = P();
            for (std::int32_t v : {p.PrognosisPresentSB[k], p.PrognosisPresentFB[k], p.PrognosisClassSB[k],
                                   p.PrognosisClassFB[k], p.PrognosisMissingSB[k], p.PrognosisMissingFB[k],
                                   p.PrognosisFlaggedCount[k], p.PrognosisCompletenessSB[k],
                                   p.PrognosisCompletenessFB[k]}) {
                if (blank) {
                    EXPECT_EQ(v, M);
                }
            }
            if (blank) {
                EXPECT_EQ(p.PrognosisClassWordSB[k], "");
                EXPECT_EQ(p.PrognosisClassWordFB[k], "");
            } else {
                EXPECT_NE(p.PrognosisCompletenessSB[k], M);
                EXPECT_NE(p.PrognosisMissingSB[k], M);
            }
        }
    }
    EXPECT_EQ(shares[0], shares[1]);   // shares stay
}

// The second derivation starts from a record that already holds the results of the first, so a
// step that adds to old values instead of starting anew would show here.
TEST_F(PrognosisDerivation, DerivingTwiceGivesTheSameResult)
{
    // With the option off, six scales would be blank both times and the comparison would say
    // little about them.
    CriminalityOptionFlag = true;
    DerivePrognosisIndicators(*record);
    const TPrognosisResults& p = P();
    // These must be copies: p refers to the live record, so references would compare the second
    // result with itself.
    const auto indicatorsSB = p.PrognosisIndicatorsSB, indicatorsFB = p.PrognosisIndicatorsFB;
    const auto flags = p.PrognosisIndicatorFlags;
    const auto shareSB = p.PrognosisShareSB, shareFB = p.PrognosisShareFB;
    const auto classSB = p.PrognosisClassSB, classFB = p.PrognosisClassFB;
    const auto wordSB = p.PrognosisClassWordSB;
    const auto completenessFB = p.PrognosisCompletenessFB;
    DerivePrognosisIndicators(*record);
    EXPECT_EQ(p.PrognosisIndicatorsSB, indicatorsSB);
    EXPECT_EQ(p.PrognosisIndicatorsFB, indicatorsFB);
    EXPECT_EQ(p.PrognosisIndicatorFlags, flags);
    EXPECT_EQ(p.PrognosisShareSB, shareSB);
    EXPECT_EQ(p.PrognosisShareFB, shareFB);
    EXPECT_EQ(p.PrognosisClassSB, classSB);
    EXPECT_EQ(p.PrognosisClassFB, classFB);
    EXPECT_EQ(p.PrognosisClassWordSB, wordSB);
    EXPECT_EQ(p.PrognosisCompletenessFB, completenessFB);
}

// Covers the rule of the carry-over for both ratings: a value is taken when the record's own is
// missing and the first interview's is not.
TEST_F(PrognosisDerivation, AMissingIndicatorIsTakenFromTheFirstInterview)
{
    auto first = std::make_unique<Befragung>();
    ClearCaseRecord(*first);
    CriminalityOptionFlag = true;   // scale 10 is an offender scale
    DerivePrognosisIndicators(*record);
    for (int i = 1; i <= 14; ++i) P().PrognosisIndicatorsFB[2][i] = 0;   // the other PP indicators rated absent
    // Gives the scale a present count. CarryOverPrognosisIndicators evaluates a scale again only
    // if one of its two present counts is not missing.
    EvaluatePrognosisScale(2, *record);
    // Scale 10 absent apart from the cases below, with a present count, so
    // that the carry-over evaluates it again.
    for (int i = 1; i <= PrognosisIndicatorCounts[10]; ++i) P().PrognosisIndicatorsSB[10][i] = 0;
    EvaluatePrognosisScale(10, *record);
    // One indicator: scale k, number i, the client's or the therapist's table, the values in both
    // records before the call, and the value and mark expected after it.
    struct Case {
        int k, i;
        bool fb;
        std::int32_t mine, firsts, after;
        bool carried;
    };
    // In 10/3 a missing value takes the 1; in 10/4 both are missing and nothing happens; in 10/5
    // the record's own 0 stands against a 1. In 2/5 a 0 is carried and marked just like the 1 in
    // 2/6, and in 4/2 the own 1 stands against a 0.
    const Case cases[] = {
        {10, 3, false, M, 1, 1, true}, {10, 4, false, M, M, M, false}, {10, 5, false, 0, 1, 0, false},
        {2, 5, true, M, 0, 0, true},   {2, 6, true, M, 1, 1, true},    {4, 2, true, 1, 0, 1, false},
    };
    // Set after the evaluations above, so the present counts do not know these values until the
    // carry-over evaluates the scales again.
    for (const Case& c : cases) {
        (c.fb ? P().PrognosisIndicatorsFB : P().PrognosisIndicatorsSB)[c.k][c.i] = c.mine;
        (c.fb ? first->PrognosisResults.PrognosisIndicatorsFB : first->PrognosisResults.PrognosisIndicatorsSB)[c.k][c.i] =
            c.firsts;
    }
    CarryOverPrognosisIndicators(*record, *first);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.k) + " " + std::to_string(c.i) + (c.fb ? " FB" : " SB"));
        EXPECT_EQ((c.fb ? P().PrognosisIndicatorsFB : P().PrognosisIndicatorsSB)[c.k][c.i], c.after);
        EXPECT_EQ((c.fb ? P().PrognosisCarriedOverFB : P().PrognosisCarriedOverSB)[c.k][c.i], c.carried ? 1 : 0);
    }
    // The carry-over only adds to these counts and does not reset them, so exact numbers need
    // counts of zero before the call; EvaluatePrognosisScales clears them for that reason.
    EXPECT_EQ(P().PrognosisCarriedOverCountSB[10], 1);
    EXPECT_EQ(P().PrognosisCarriedOverCountFB[2], 2);
    EXPECT_EQ(P().PrognosisCarriedOverCountSB[2], 0);
    EXPECT_EQ(P().PrognosisPresentSB[10], 1);   // evaluated again with the indicator taken over
    // Two indicators were carried, but 2/5 came as 0, so only 2/6 counts as present.
    EXPECT_EQ(P().PrognosisPresentFB[2], 1);
}

// The flag has to travel with the value: the record's own flag is 0 and must become the first
// interview's 1, or the present count at the end would not rise from 0 to 1.
TEST_F(PrognosisDerivation, ATherapistIndicatorTakenOverKeepsTheFirstInterviewsRating)
{
    auto first = std::make_unique<Befragung>();
    ClearCaseRecord(*first);
    CriminalityOptionFlag = true;
    for (int i = 1; i <= PrognosisIndicatorCounts[10]; ++i) {
        P().PrognosisIndicatorsFB[10][i] = 0;
        P().PrognosisIndicatorFlags[10][i] = 1;
    }
    P().PrognosisIndicatorsFB[10][2] = M;   // the therapist rated nothing here
    P().PrognosisIndicatorFlags[10][2] = 0;
    // Without this the present counts of scale 10 might still be missing, and the carry-over would
    // then skip the evaluation that the last check relies on.
    EvaluatePrognosisScale(10, *record);
    first->PrognosisResults.PrognosisIndicatorsFB[10][2] = 1;
    first->PrognosisResults.PrognosisIndicatorFlags[10][2] = 1;

    CarryOverPrognosisIndicators(*record, *first);
    EXPECT_EQ(P().PrognosisIndicatorsFB[10][2], 1);
    EXPECT_EQ(P().PrognosisIndicatorFlags[10][2], 1);
    EXPECT_EQ(P().PrognosisCarriedOverFB[10][2], 1);
    EXPECT_EQ(P().PrognosisPresentFB[10], 1);
}

// The same number "0" leads to different results by place. In slot 2 the function returns before
// deriving the record; in slot 0 the record is its own first interview and is derived ahead of
// that return.
TEST_F(PrognosisDerivation, AFirstInterviewOutsideSlotZeroIsNotDerived)
{
    Befragung& slot2 = Interviews[2];
    slot2.ClientNumber = "0007";
    slot2.ClientSex = "m";
    slot2.InterviewNumberText = "0";
    slot2.PrognosisResults.PrognosisIndicatorsSB[5][1] = 7;
    EvaluatePrognosisScales(slot2);
    EXPECT_EQ(slot2.PrognosisResults.PrognosisIndicatorsSB[5][1], 7);

    Befragung& slot0 = Interviews[0];
    slot0.ClientNumber = "0007";
    slot0.ClientSex = "m";
    slot0.InterviewNumberText = "0";
    slot0.PrognosisResults.PrognosisIndicatorsSB[5][1] = 7;
    EvaluatePrognosisScales(slot0);
    EXPECT_EQ(slot0.PrognosisResults.PrognosisIndicatorsSB[5][1], M);   // derived: an empty record knows no preference
}

// Slot 0 counts as the first interview only if its client matches the record. For client 0009 it
// must neither give values to 0007 nor be derived itself.
TEST_F(PrognosisDerivation, ASlotZeroOfAnotherClientIsNotUsed)
{
    Befragung& slot0 = Interviews[0];
    // A loaded slot 0 keeps FirstInterviewOf from searching the case folder, so the comparison of
    // the clients alone decides.
    slot0.Loaded = true;
    slot0.ClientNumber = "0009";
    slot0.ClientSex = "m";
    slot0.InterviewNumberText = "0";
    // Scale 9 starts as missing in the record, so a wrongly used slot 0 would show at once as
    // carried values of 1.
    for (int i = 1; i <= 24; ++i) slot0.PrognosisResults.PrognosisIndicatorsSB[9][i] = 1;
    EvaluatePrognosisScales(*record);
    EXPECT_EQ(P().PrognosisIndicatorsSB[9][1], M);
    EXPECT_EQ(P().PrognosisCarriedOverCountSB[9], 0);
    EXPECT_EQ(slot0.PrognosisResults.PrognosisIndicatorsSB[9][1], 1);   // nor derived

    slot0.ClientNumber = "0007";   // the client's own first interview is derived
    EvaluatePrognosisScales(*record);
    EXPECT_EQ(slot0.PrognosisResults.PrognosisIndicatorsSB[9][1], M);
}

// Generated clients in the case folder, read with the whole scoring engine.
class PrognosisFirstInterviewFile : public CaseFileTest {
protected:
    void SetUp() override
    {
        // Must come before the installs, which overwrite entries of the global hook table.
        saved = ScoringServices();
        InstallScoringEngine();
        // Installed after the engine, so that these two hooks are the ones in force during the
        // tests.
        InstallPrognosisEvaluation();
    }
    void TearDown() override { ScoringServices() = saved; }

    ScoringHooks saved;
};

// The first interview is read in the middle of reading the later one, which changes the current
// case header. The checks on the header hold because FirstInterviewOf saves it before that reading
// and restores it after.
TEST_F(PrognosisFirstInterviewFile, ALaterInterviewLoadsItsFirstInterviewAndKeepsItsOwnHeader)
{
    casegen::Options options;
    // Two interviews give each client the file codes 0 and 1, a first and a later one.
    options.Interviews = 2;
    options.ProtocolEntries = 0;
    casegen::WriteClient(7, options);
    casegen::WriteClient(8, options);
    const std::string later = FileOf(7, '1');
    ASSERT_FALSE(later.empty());
    // With slot 0 still loaded, the first interview would not be read from its file.
    ClearAllCaseData();

    ASSERT_TRUE(ReadInterviewFile(later, Interviews[1]));
    EXPECT_TRUE(Interviews[0].Loaded);
    EXPECT_EQ(Interviews[0].ClientNumber, "0007");
    EXPECT_EQ(Interviews[0].InterviewNumberText, "0");
    EXPECT_EQ(CurrentInterviewNumberText, "1");
    EXPECT_EQ(CurrentFileName, Interviews[1].FileName);
    EXPECT_NE(Interviews[1].PrognosisResults.PrognosisShareSB[2], MissingValueD);
}

// Counts the anamnesis evaluations of slot 0, one for every read of a
// first interview into it, around the engine's own step.
int g_slotZeroEvaluations = 0;
// Holds the step that the counter replaces. It must be set before the counter is installed,
// because the counter calls it without testing for null.
void (*g_evaluateAnamnesis)(Befragung&) = nullptr;
void CountingAnamnesisEvaluation(Befragung& record)
{
    if (&record == &Interviews[0]) ++g_slotZeroEvaluations;
    g_evaluateAnamnesis(record);
}

// Runs the same reading twice, with the client's first interview in the folder and then without
// it, and checks that marks, counts and values of the carry-over agree.
TEST_F(PrognosisFirstInterviewFile, ALaterInterviewCarriesDerivedIndicatorsOnlyFromItsOwnFirstInterview)
{
    casegen::Options options;
    options.Interviews = 2;
    options.ProtocolEntries = 0;
    casegen::WriteClient(7, options);
    casegen::WriteClient(8, options);
    const std::string later = FileOf(7, '1');
    ASSERT_FALSE(later.empty());
    g_evaluateAnamnesis = ScoringServices().EvaluateAnamnesisItems;
    // Not undone here: TearDown puts the whole saved hook table back.
    ScoringServices().EvaluateAnamnesisItems = &CountingAnamnesisEvaluation;

    struct Case {
        const char* name;
        bool ownFirstInFolder;
    };
    // The order matters, as the second case deletes the file that the first one needs. After that,
    // the folder's remaining first interview belongs to client 8.
    for (const Case c : {Case{"own first interview", true}, Case{"only another client's", false}}) {
        SCOPED_TRACE(c.name);
        if (!c.ownFirstInFolder) std::filesystem::remove(CurrentFolder / FileOf(7, '0'));
        ClearAllCaseData();
        g_slotZeroEvaluations = 0;

        ASSERT_TRUE(ReadInterviewFile(later, Interviews[1]));
        const TPrognosisResults& mine = Interviews[1].PrognosisResults;
        const TPrognosisResults& first = Interviews[0].PrognosisResults;
        EXPECT_EQ(CurrentInterviewNumberText, "1");
        EXPECT_EQ(CurrentClientNumber, "0007");
        EXPECT_EQ(CurrentFileName, Interviews[1].FileName);
        // More than 1 would mean that the first interview was read or evaluated again for the same
        // later interview; the later one sits in slot 1 and is not counted.
        EXPECT_EQ(g_slotZeroEvaluations, c.ownFirstInFolder ? 1 : 0);
        EXPECT_EQ(Interviews[0].Loaded, c.ownFirstInFolder);
        if (c.ownFirstInFolder) {
            EXPECT_EQ(Interviews[0].ClientNumber, "0007");
            EXPECT_GT(mine.PrognosisCarriedOverCountSB[8] + mine.PrognosisCarriedOverCountFB[8], 0);
            EXPECT_GT(mine.PrognosisCarriedOverCountSB[10], 0);   // the offence history
        }
        for (int k : {8, 10}) {
            // Recounts the marks to compare them with the stored counts. The client's and the
            // therapist's tables are counted apart, so one indicator can add 2.
            int carried = 0;
            for (int i = 1; i <= PrognosisIndicatorCounts[k]; ++i) {
                SCOPED_TRACE(std::to_string(k) + " " + std::to_string(i));
                if (mine.PrognosisCarriedOverSB[k][i]) {
                    ++carried;
                    EXPECT_EQ(mine.PrognosisIndicatorsSB[k][i], first.PrognosisIndicatorsSB[k][i]);
                }
                if (mine.PrognosisCarriedOverFB[k][i]) {
                    ++carried;
                    EXPECT_EQ(mine.PrognosisIndicatorsFB[k][i], first.PrognosisIndicatorsFB[k][i]);
                }
                // These nine have no value of their own in the later interview, so without a first
                // interview they must stay missing rather than become 0.
                if (k == 10 && i <= 9 && !c.ownFirstInFolder) {
                    EXPECT_EQ(mine.PrognosisIndicatorsSB[k][i], M);
                }
            }
            EXPECT_EQ(carried, mine.PrognosisCarriedOverCountSB[k] + mine.PrognosisCarriedOverCountFB[k]);
            if (!c.ownFirstInFolder) {
                EXPECT_EQ(carried, 0);
            }
        }
    }
}

TEST_F(PrognosisFirstInterviewFile, AnotherClientsFirstInterviewIsNeverRead)
{
    casegen::Options options;
    options.Interviews = 2;
    options.ProtocolEntries = 0;
    casegen::WriteClient(7, options);
    casegen::WriteClient(8, options);
    const std::string later = FileOf(7, '1');
    // Client 8's first interview stays in the folder as the wrong candidate; the search asks for
    // number and sex, so it must not match.
    std::filesystem::remove(CurrentFolder / FileOf(7, '0'));
    ClearAllCaseData();

    ASSERT_TRUE(ReadInterviewFile(later, Interviews[1]));
    EXPECT_FALSE(Interviews[0].Loaded);
    EXPECT_EQ(CurrentInterviewNumberText, "1");
}

// Every field of two prognosis results, each compared on its own so that a
// failure names it.
void ExpectSamePrognosis(const TPrognosisResults& a, const TPrognosisResults& b)
{
#define ZV_SAME(field) EXPECT_TRUE(a.field == b.field) << #field
    // The list is kept by hand: a field added to TPrognosisResults is not compared until it is
    // named here.
    ZV_SAME(PrognosisPresentSB); ZV_SAME(PrognosisPresentFB); ZV_SAME(PrognosisShareSB);
    ZV_SAME(PrognosisShareFB); ZV_SAME(PrognosisClassSB); ZV_SAME(PrognosisClassFB);
    ZV_SAME(PrognosisClassDiffSB); ZV_SAME(PrognosisClassDiffFB); ZV_SAME(PrognosisDiffShareSB);
    ZV_SAME(PrognosisDiffShareFB); ZV_SAME(PrognosisMissingSB); ZV_SAME(PrognosisMissingFB);
    ZV_SAME(PrognosisFlaggedCount); ZV_SAME(PrognosisClassWordSB); ZV_SAME(PrognosisClassWordFB);
    ZV_SAME(PrognosisIndicatorsSB); ZV_SAME(PrognosisIndicatorsFB); ZV_SAME(PrognosisIndicatorFlags);
    ZV_SAME(PrognosisCarriedOverSB); ZV_SAME(PrognosisCarriedOverFB); ZV_SAME(PrognosisCarriedOverCountSB);
    ZV_SAME(PrognosisCarriedOverCountFB); ZV_SAME(PrognosisCompletenessSB); ZV_SAME(PrognosisCompletenessFB);
#undef ZV_SAME
}

// What a reading of a later interview gives, for the comparison of the two
// ways of reading its first interview.
struct LaterReading {
    // The tables are copied because the slot is cleared and filled again by the second reading.
    std::unique_ptr<TPrognosisResults> prognosis;
    std::unique_ptr<TItemValueTable> valuesSB, valuesFB;
    std::unique_ptr<TItemClassTable> classesSB;
    std::string fileName, interviewNumberText;

    // File name and interview number come from the global header, not from r, so this must be
    // built right after the reading and before the next clearing.
    explicit LaterReading(const Befragung& r)
        : prognosis(std::make_unique<TPrognosisResults>(r.PrognosisResults)),
          valuesSB(std::make_unique<TItemValueTable>(r.ItemValuesSB)),
          valuesFB(std::make_unique<TItemValueTable>(r.ItemValuesFB)),
          classesSB(std::make_unique<TItemClassTable>(r.ItemClassesSB)), fileName(CurrentFileName),
          interviewNumberText(CurrentInterviewNumberText)
    {
    }
};

// Reads each later interview twice, once with a full reading of its first interview and once with
// the shortened one, and expects the same prognosis, item values and classes, and header.
TEST_F(PrognosisFirstInterviewFile, ReadingTheFirstInterviewForTheCarryOverOnlyGivesTheSamePrognosis)
{
    // Clients of three interviews with their appointment protocols, which
    // feed the first interview's case descriptors; with the offender option
    // every scale is evaluated.
    struct OffenderOption {
        // This initializer runs before the constructor body, so it keeps the old flag; the
        // destructor restores it even when an ASSERT leaves the test early.
        bool saved = CriminalityOptionFlag;
        OffenderOption() { CriminalityOptionFlag = true; }
        ~OffenderOption() { CriminalityOptionFlag = saved; }
    } offenderOption;
    casegen::Options options;
    options.Seed = 11;
    options.Interviews = 3;
    casegen::WriteClients(8, options);
    int carried = 0;
    for (int client = 1; client <= 8; ++client) {
        for (const char code : {'1', '2'}) {
            const std::string later = FileOf(client, code);
            SCOPED_TRACE(later);
            ASSERT_FALSE(later.empty());
            // The code in the file name is also the slot, so '2' gives slot 2 and slot 0 stays
            // free for the first interview.
            const int slot = code - '0';
            ClearAllCaseData();
            ASSERT_TRUE(ReadInterviewFile(later, Interviews[slot]));
            const LaterReading full(Interviews[slot]);
            // Empties slot 0 as well. Otherwise the fully read first interview would be used again
            // and the shortened reading would not run.
            ClearAllCaseData();
            {
                const TReadingsIntoClearedData intoClearedData;
                // Switches the shortened reading on for this block only; the destructor switches
                // it off, so the next round starts with a full reading again.
                const TFirstInterviewsForCarryOverOnly forCarryOver;
                ASSERT_TRUE(ReadInterviewFile(later, Interviews[slot]));
            }
            const LaterReading partial(Interviews[slot]);
            EXPECT_TRUE(Interviews[0].Loaded);
            ExpectSamePrognosis(*full.prognosis, *partial.prognosis);
            EXPECT_TRUE(*full.valuesSB == *partial.valuesSB);
            EXPECT_TRUE(*full.valuesFB == *partial.valuesFB);
            EXPECT_TRUE(*full.classesSB == *partial.classesSB);
            EXPECT_EQ(full.fileName, partial.fileName);
            EXPECT_EQ(full.interviewNumberText, partial.interviewNumberText);
            // Summed over all clients, since a comparison in which nothing was carried over would
            // pass without testing the carry-over.
            for (int k = 1; k <= 11; ++k)
                carried += partial.prognosis->PrognosisCarriedOverCountSB[k] +
                           partial.prognosis->PrognosisCarriedOverCountFB[k];
        }
    }
    EXPECT_GT(carried, 0);   // the first interviews gave something to carry over
    ClearAllCaseData();
}

} // namespace prognosis_scales_test
