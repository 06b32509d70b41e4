// One recompute of an interview gives its final values: reading a generated
// case file and recomputing it once more, or evaluating its items once more,
// leaves every field of the record as the reading left it, for first,
// middle, termination and follow-up interviews, read with and without the
// client's first interview in slot 0.  The hints of the help sought weigh
// the psychological problems of the same interview.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/casefile/casefile_test_fixture.h"
#include "casedata/casefile/casefile_writer.h"
#include "casedata/derive/recompute.h"
#include "casedata/derive/scoring_hooks.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casegen/case_generator.h"
#include "scoring/anamnesis_helpers.h"
#include "scoring/interview_comparison.h"
#include "scoring/scoring_engine.h"

namespace recompute_repeatable_test {

constexpr int TopicH = 1, TopicS = 5, TopicY = 7, TopicT = 24;

template <class T>
struct IsBounded : std::false_type {};
template <class T, int Lo, int Hi>
struct IsBounded<Bounded<T, Lo, Hi>> : std::true_type {};

// The cells in which two values differ, each with its index path.
class Differences {
public:
    template <class T>
    void Compare(const std::string& path, const T& a, const T& b)
    {
        if constexpr (IsBounded<T>::value) {
            for (int i = T::Low; i <= T::High; ++i) Compare(path + "[" + std::to_string(i) + "]", a[i], b[i]);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!(a == b) && !(std::isnan(a) && std::isnan(b))) Note(path, std::to_string(a), std::to_string(b));
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (a != b) Note(path, "\"" + a + "\"", "\"" + b + "\"");
        } else {
            if (a != b) Note(path, std::to_string(+a), std::to_string(+b));
        }
    }
    int Count() const { return count; }
    std::string Text() const { return text.str(); }

private:
    void Note(const std::string& path, const std::string& a, const std::string& b)
    {
        if (++count <= 20) text << "  " << path << ": " << a << " -> " << b << "\n";
    }
    int count = 0;
    std::ostringstream text;
};

// Every field of the record that a reading fills or derives.
Differences Compare(const Befragung& a, const Befragung& b)
{
    Differences d;
#define ZV_FIELD(x) d.Compare(#x, a.x, b.x)
    ZV_FIELD(CaseConferences); ZV_FIELD(CaseConferencesAttended);
    ZV_FIELD(Answers); ZV_FIELD(ExtraFields); ZV_FIELD(TestAnswers); ZV_FIELD(FactRatings); ZV_FIELD(FactValues);
    ZV_FIELD(FactExtraFields);
    ZV_FIELD(TopicCompleteness); ZV_FIELD(TopicAnswered); ZV_FIELD(TopicApplicable); ZV_FIELD(TestCompletionMean);
    ZV_FIELD(ClientCompleteness); ZV_FIELD(TherapistCompleteness); ZV_FIELD(SelfRatingCompleteness);
    ZV_FIELD(OtherRatingCompleteness); ZV_FIELD(TopicFactCheckedPercent);
    ZV_FIELD(FactCheckStats.FactCheckableCount); ZV_FIELD(FactCheckStats.FactCheckedCount);
    ZV_FIELD(FactCheckStats.FactConsistentCount); ZV_FIELD(FactCheckStats.FactInconsistentCount);
    ZV_FIELD(FactCheckStats.FactWithoutEvidenceCount); ZV_FIELD(FactCheckStats.FactCheckedPercent);
    ZV_FIELD(FactCheckStats.FactCheckedPercentCriminality); ZV_FIELD(FactCheckStats.FactCheckedPercentOther);
    ZV_FIELD(ItemHints); ZV_FIELD(ItemValuesSB); ZV_FIELD(ItemClassesSB); ZV_FIELD(ItemValuesFB);
    ZV_FIELD(ItemClassesFacts); ZV_FIELD(ItemClassesFB); ZV_FIELD(TestScores); ZV_FIELD(SexualPreferenceTable);
    ZV_FIELD(TestScoreDifferences);
    ZV_FIELD(ComparisonInfo.TestTrendFlags); ZV_FIELD(ComparisonInfo.ComparedTopicCompleteness);
    ZV_FIELD(ComparisonInfo.ComparedCheckedCounts); ZV_FIELD(ComparisonInfo.TopicFlags);
    ZV_FIELD(ItemValueDiffs); ZV_FIELD(ItemClassDiffs); ZV_FIELD(ItemClassDiffsChecked); ZV_FIELD(ItemDiffCodesA);
    ZV_FIELD(ItemDiffCodesB);
    ZV_FIELD(PrognosisDiffs.PrognosisComparedCompletenessSB); ZV_FIELD(PrognosisDiffs.PrognosisComparedCompletenessFB);
    ZV_FIELD(PrognosisDiffs.PrognosisDiffsSB); ZV_FIELD(PrognosisDiffs.PrognosisDiffsFB);
    ZV_FIELD(PrognosisDiffs.PrognosisTrendSB); ZV_FIELD(PrognosisDiffs.PrognosisTrendFB);
    ZV_FIELD(PrognosisResults.PrognosisPresentSB); ZV_FIELD(PrognosisResults.PrognosisPresentFB);
    ZV_FIELD(PrognosisResults.PrognosisShareSB); ZV_FIELD(PrognosisResults.PrognosisShareFB);
    ZV_FIELD(PrognosisResults.PrognosisClassSB); ZV_FIELD(PrognosisResults.PrognosisClassFB);
    ZV_FIELD(PrognosisResults.PrognosisClassDiffSB); ZV_FIELD(PrognosisResults.PrognosisClassDiffFB);
    ZV_FIELD(PrognosisResults.PrognosisDiffShareSB); ZV_FIELD(PrognosisResults.PrognosisDiffShareFB);
    ZV_FIELD(PrognosisResults.PrognosisMissingSB); ZV_FIELD(PrognosisResults.PrognosisMissingFB);
    ZV_FIELD(PrognosisResults.PrognosisFlaggedCount); ZV_FIELD(PrognosisResults.PrognosisClassWordSB);
    ZV_FIELD(PrognosisResults.PrognosisClassWordFB); ZV_FIELD(PrognosisResults.PrognosisIndicatorsSB);
    ZV_FIELD(PrognosisResults.PrognosisIndicatorsFB); ZV_FIELD(PrognosisResults.PrognosisIndicatorFlags);
    ZV_FIELD(PrognosisResults.PrognosisCarriedOverSB); ZV_FIELD(PrognosisResults.PrognosisCarriedOverFB);
    ZV_FIELD(PrognosisResults.PrognosisCarriedOverCountSB); ZV_FIELD(PrognosisResults.PrognosisCarriedOverCountFB);
    ZV_FIELD(PrognosisResults.PrognosisCompletenessSB); ZV_FIELD(PrognosisResults.PrognosisCompletenessFB);
    ZV_FIELD(SynopsisValues); ZV_FIELD(SynopsisDiffs); ZV_FIELD(SynopsisDiffCodes); ZV_FIELD(SynopsisTexts);
    ZV_FIELD(SynopsisFlags); ZV_FIELD(SynopsisCodes); ZV_FIELD(SynopsisCodesCompared);
#undef ZV_FIELD
    return d;
}

class RecomputeRepeatable : public CaseFileTest {
protected:
    void SetUp() override
    {
        saved = ScoringServices();
        InstallScoringEngine();
    }
    void TearDown() override { ScoringServices() = saved; }

    // Reads the file into its slot after clearing all case data; with
    // `firstLoaded` the client's first interview is read into slot 0 before.
    static Befragung& Read(const std::string& name, bool firstLoaded)
    {
        ClearAllCaseData();
        if (firstLoaded && name[5] != '0') {
            const std::string first = FindFirstCaseFile(LiteralMask(name.substr(0, 5)) + "0*.ani").filename().string();
            ParseCaseFileName(first);
            EXPECT_TRUE(ReadInterviewFile(first, Interviews[0]));
        }
        ParseCaseFileName(name);
        Befragung& r = Interviews[CurrentInterviewNumber];
        EXPECT_TRUE(ReadInterviewFile(name, r));
        return r;
    }

    ScoringHooks saved;
};

// Reading a file and recomputing it once more: the second run changes no
// field, whatever kind of interview and whether the first interview was in
// slot 0.  Half of the items answered leaves T01 and T02 of many
// terminations empty for the recompute to fill.
TEST_F(RecomputeRepeatable, ASecondRecomputeChangesNothing)
{
    struct Kind {
        const char* name;
        char code;        // interview code in the file name
        const char* forms;  // the therapy forms this kind may have
    };
    const Kind kinds[] = {
        {"first", '0', "egaf"}, {"middle", '1', "egaft"}, {"middle", '2', "egaft"},
        {"termination", '3', "z"}, {"follow-up", '3', "n"},
    };
    casegen::Options options;
    options.Interviews = 4;
    options.ProtocolEntries = 6;
    options.AnswerShare = 0.5;
    constexpr int clients = 10;
    casegen::WriteClients(clients, options);
    auto once = std::make_unique<Befragung>();
    for (const Kind& kind : kinds)
        for (bool firstLoaded : {false, true}) {
            int read = 0;
            for (int c = 1; c <= clients; ++c) {
                const std::string name = FileOf(c, kind.code);
                ASSERT_FALSE(name.empty());
                if (std::string(kind.forms).find(name[6]) == std::string::npos) continue;
                SCOPED_TRACE(std::string(kind.name) + " " + name + (firstLoaded ? ", first interview loaded" : ""));
                Befragung& r = Read(name, firstLoaded);
                CopyInterviewRecord(*once, r);
                RecomputeInterviewScores(r);
                const Differences d = Compare(*once, r);
                EXPECT_EQ(d.Count(), 0) << d.Text();
                ++read;
            }
            EXPECT_GT(read, 0) << kind.name << " " << kind.code;
        }
}

// Evaluating the items of a record read just before: the evaluation keeps
// what the steps after it derived (the Good-Lives-Model scales on W31) and
// weighs the same psychological problems, so the record stays as it was.
TEST_F(RecomputeRepeatable, ASecondEvaluationOfTheItemsChangesNothing)
{
    casegen::Options options;
    options.Interviews = 4;
    options.ProtocolEntries = 6;
    options.AnswerShare = 0.5;
    casegen::WriteClients(6, options);
    auto once = std::make_unique<Befragung>();
    int read = 0;
    for (const auto& file : FindCaseFiles("*.ani")) {
        const std::string name = file.filename().string();
        for (bool firstLoaded : {false, true}) {
            SCOPED_TRACE(name + (firstLoaded ? ", first interview loaded" : ""));
            Befragung& r = Read(name, firstLoaded);
            CopyInterviewRecord(*once, r);
            ScoringServices().EvaluateAnamnesisItems(r);
            const Differences d = Compare(*once, r);
            EXPECT_EQ(d.Count(), 0) << d.Text();
            ++read;
        }
    }
    EXPECT_GE(read, 6 * 4 * 2);
}

// The class of a value under the three areas of a key: deficit area 1 below
// its threshold, the resource area and deficit area 2 above theirs.
std::int32_t ClassUnder(double value, double belowDeficit, double aboveResource, double aboveDeficit)
{
    if (IsMissing(value)) return MissingValue;
    std::int32_t cls = 0;
    if (value < belowDeficit) cls = -1;
    if (value > aboveResource) cls = 1;
    if (!IsMissing(aboveDeficit) && value > aboveDeficit) cls = -1;
    return cls;
}

// A client whose screening test names three psychological problems: the
// reading gives Y06 the hint of the problems (with the substance use where
// that calls for treatment too) and classes the help sought by the keys
// adapted to it.  Every second interview has no substance use answered.  A
// non-numeric answer is reported once.
TEST_F(RecomputeRepeatable, TheHelpSoughtWeighsTheProblemsOfTheSameInterview)
{
    constexpr int kScreeningTest = 7;
    casegen::Options options;
    options.Interviews = 3;
    options.ProtocolEntries = 6;
    casegen::WriteClients(6, options);
    int k = 0, problemsOnly = 0, both = 0;
    for (const auto& file : FindCaseFiles("*.ani")) {
        const std::string name = file.filename().string();
        SCOPED_TRACE(name);
        {
            Befragung& r = Read(name, false);
            for (int scale : {2, 3, 6}) r.TestAnswers[kScreeningTest][1][scale][1] = 2;   // "oft"
            if (++k % 2 == 0)
                for (int i = 1; i <= 60; ++i) {
                    r.Answers[TopicS][i].clear();
                    r.FactValues[TopicS][i].clear();
                }
            if (k == 1) r.Answers[TopicH][1] = "x";
            ASSERT_TRUE(WriteInterviewFile(r));
        }
        ui.Clear();
        Befragung& r = Read(name, false);
        ASSERT_GE(r.SynopsisValues[10][4], 3);
        if (k == 1) {
            const std::string message =
                name.substr(0, 6) + ": Angabe 1/1 ist keine Zahl (\"x\") - bitte korrigieren Sie die Eingabe!";
            EXPECT_EQ(ui.messages, std::vector<std::string>{message});
        }
        const std::int32_t rating = SubstanceProblemRating(r);
        const bool substances = !IsMissing(rating) && rating >= 4;
        (substances ? both : problemsOnly) += 1;
        EXPECT_EQ(r.ItemHints[TopicY][6], substances
                                              ? "Suchtmittelkonsum und psychische Probleme --> Behandlungsbedarf! "
                                              : "Massive psychische Probleme --> Behandlungsbedarf! ");
        for (int i = 1; i <= 2; ++i) {
            EXPECT_EQ(r.ItemClassesSB[TopicY][i][0], ClassUnder(r.ItemValuesSB[TopicY][i][0], 7, 11, 55)) << i;
            EXPECT_EQ(r.ItemClassesFacts[TopicY][i][0], ClassUnder(r.ItemValuesFB[TopicY][i][0], 7, 11, 55)) << i;
        }
        for (int i = 3; i <= 4; ++i)
            EXPECT_EQ(r.ItemClassesSB[TopicY][i][0], ClassUnder(r.ItemValuesSB[TopicY][i][0], 31, 89, 365)) << i;
        EXPECT_EQ(r.ItemClassesSB[TopicY][5][1], ClassUnder(r.ItemValuesSB[TopicY][5][1], 28, 100, 420));
        EXPECT_EQ(r.ItemClassesSB[TopicY][6][0], ClassUnder(r.ItemValuesSB[TopicY][6][0], 1, 1, MissingValueD));
    }
    EXPECT_GT(problemsOnly, 0);
    EXPECT_GT(both, 0);
}

// A termination interview without any answer of its topic T: the reading
// fills the duration of therapy (T02) from the first interview and counts it
// in the topic's completeness at once, as every later recompute does.
TEST_F(RecomputeRepeatable, ATerminationCountsTheDurationItFillsAtOnce)
{
    casegen::Options options;
    options.Interviews = 2;
    options.ProtocolEntries = 0;
    int client = 1;
    std::string name;
    for (; client <= 20 && name.empty(); ++client) {
        casegen::WriteClient(client, options);
        const std::string last = FileOf(client, '1');
        if (last.size() > 6 && last[6] == 'z') name = last;
    }
    ASSERT_FALSE(name.empty());
    {
        Befragung& r = Read(name, true);
        for (int i = 1; i <= 10; ++i) {
            r.Answers[TopicT][i].clear();
            for (int k = 1; k <= 8; ++k) r.ExtraFields[TopicT][i][k].clear();
        }
        // Interview dates of the generator are a year apart at least: T02 > 0.
        ASSERT_TRUE(WriteInterviewFile(r));
    }
    for (bool firstLoaded : {false, true}) {
        SCOPED_TRACE(firstLoaded ? "first interview loaded" : "first interview not loaded");
        Befragung& r = Read(name, firstLoaded);
        EXPECT_FALSE(r.Answers[TopicT][2].empty());
        int filled = 0;
        for (int i = 1; i <= 10; ++i) filled += r.Answers[TopicT][i].empty() ? 0 : 1;
        EXPECT_EQ(r.TopicAnswered[TopicT], filled);
        EXPECT_GE(r.TopicCompleteness[TopicT], MinCompletenessForStatistics);
        EXPECT_NE(r.ItemClassesSB[TopicT][0][3], MissingValue);
        const std::int32_t completeness = r.TopicCompleteness[TopicT], rdq = r.ItemClassesSB[TopicT][0][3];
        RecomputeInterviewScores(r);
        EXPECT_EQ(r.TopicCompleteness[TopicT], completeness);
        EXPECT_EQ(r.ItemClassesSB[TopicT][0][3], rdq);
    }
}

// The comparison with the first interview of a record read just before,
// with and without recomputing it again: the same record, for every
// interview of clients read in their order as the statistics walks read them.
TEST_F(RecomputeRepeatable, TheComparisonOfARecordJustReadNeedsNoSecondRecompute)
{
    casegen::Options options;
    options.Interviews = 4;
    options.ProtocolEntries = 6;
    options.AnswerShare = 0.5;
    constexpr int clients = 6;
    casegen::WriteClients(clients, options);
    auto read = std::make_unique<Befragung>();
    auto recomputed = std::make_unique<Befragung>();
    int compared = 0;
    for (int c = 1; c <= clients; ++c) {
        char number[16];
        std::snprintf(number, sizeof number, "%04d", c);
        ClearAllCaseData();
        for (const auto& file : FindCaseFiles(LiteralMask(number) + "*.ani")) {
            const std::string name = file.filename().string();
            SCOPED_TRACE(name);
            ParseCaseFileName(name);
            Befragung& r = Interviews[CurrentInterviewNumber];
            ASSERT_TRUE(ReadInterviewFile(name, r));
            CopyInterviewRecord(*read, r);
            CompareWithFirstInterview(r);
            CopyInterviewRecord(*recomputed, r);
            CopyInterviewRecord(r, *read);
            {
                const TComparingJustReadRecords justRead;
                CompareWithFirstInterview(r);
            }
            const Differences d = Compare(*recomputed, r);
            EXPECT_EQ(d.Count(), 0) << d.Text();
            ++compared;
        }
    }
    EXPECT_GE(compared, clients * 4);
}

} // namespace recompute_repeatable_test
