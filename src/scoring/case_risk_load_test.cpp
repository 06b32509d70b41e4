#include "scoring/case_risk_load.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/casefile/casefile_partial_readers.h"
#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_test_fixture.h"
#include "casedata/casefile/casefile_writer.h"
#include "casedata/casefile/header_lines.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/norm_tables.h"
#include "casedata/derive/scoring_hooks.h"
#include "casedata/model/clearing.h"
#include "casedata/model/evaluation_tables.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casegen/case_generator.h"
#include "scoring/anamnesis_evaluation.h"

namespace case_risk_load_test {

constexpr std::int32_t M = MissingValue;
using TSide = std::vector<std::int32_t>;   // indicators 1..15

// One item of a generated interview.  The stand-in evaluation below takes
// its values straight from the answer: "2;-;-;-;1;3" gives components 0 to 5
// (2, missing, missing, missing, 1, 3) and leaves the others missing.  The
// therapist's table takes the corrected value when there is one, else the
// same values.
struct TItem {
    std::string Key;       // "KA02"
    std::string Values;
    std::string Checked = {};
};

void TopicAndItem(const std::string& key, int& t, int& i)
{
    const std::string code = key.substr(0, key.size() - 2);
    i = std::stoi(key.substr(key.size() - 2));
    for (t = 1; t <= 30; ++t)
        if (TopicCodes[t] == code) return;
    ADD_FAILURE() << "no topic for " << key;
    t = 1;
}

void FillComponents(Bounded<double, 0, 8>& values, const std::string& text)
{
    for (int c = 0; c <= 8; ++c) values[c] = MissingValueD;
    std::istringstream in(text);
    std::string token;
    for (int c = 0; c <= 8 && std::getline(in, token, ';'); ++c)
        if (!token.empty() && token != "-") values[c] = std::stod(token);
}

void EvaluateFromAnswerText(std::int32_t t, std::int32_t i)
{
    FillComponents(WorkingItemValuesSB[t][i], WorkingAnswers[t][i]);
    FillComponents(WorkingItemValuesFB[t][i],
                   WorkingFactRatings[t][i] == -1 ? WorkingFactValues[t][i] : WorkingAnswers[t][i]);
}

class CaseRiskLoadTest : public CaseFileTest {
protected:
    CaseRiskLoadTest()
    {
        saved = ScoringServices();
        ScoringServices() = ScoringHooks{};
        ScoringServices().EvaluateWorkingItem = &EvaluateFromAnswerText;
    }
    ~CaseRiskLoadTest() override
    {
        ScoringServices() = saved;
        MarkNormTablesChanged();
        InitCatalogue();
    }

    // Writes one interview of the case; the name gives number, sex, code,
    // therapy form, setting and place ("0100m0ebp.ani").
    void Write(const std::string& name, const std::vector<TItem>& items, const std::string& delict = "g")
    {
        Befragung& r = Interviews[26];
        ClearCaseRecord(r);
        ClearCurrentCaseData();
        ParseCaseFileName(name);
        StoreCurrentClientIntoRecord(r);   // number, sex, interview, therapy form, setting, place
        r.FileName = name;
        r.Surname = "Muster";
        r.FirstName = "Erika";
        r.BirthDate = "15.03.1980";
        r.InterviewDate = "10.06.2020";
        r.Delict = delict;
        for (const TItem& item : items) {
            int t = 0, i = 0;
            TopicAndItem(item.Key, t, i);
            r.Answers[t][i] = item.Values;
            if (!item.Checked.empty()) {
                r.FactRatings[t][i] = -1;
                r.FactValues[t][i] = item.Checked;
            }
        }
        BuildRecordHeaderLines(r);
        ASSERT_TRUE(WriteInterviewFile(r)) << name;
        ClearCaseRecord(r);
        ClearCurrentCaseData();
    }

    // The risk load as the record search asks for it after reading the
    // header of the case's first interview and scanning its interviews.
    static void Compute(const std::string& key, std::int32_t latest, const std::string& delict = "g",
                        const std::string& sex = "m", const std::string& setting = "b")
    {
        CurrentDelict = delict;
        CurrentClientSex = sex;
        CurrentSetting = setting;
        CurrentInterviewNumberText = "0";
        InterviewCount = latest;
        ComputeCaseRiskLoad(key);
    }

    static TSide Indicators(const Bounded<std::int32_t, 0, 15>& side, int from = 1, int to = 15)
    {
        TSide out;
        for (int k = from; k <= to; ++k) out.push_back(side[k]);
        return out;
    }

    // Reference values of the risk-load index in one cell.
    static void SetCell(Byte group, Byte timePoint, double meanSB, double sdSB, double meanFB, double sdFB)
    {
        T_MEA[group][timePoint].prognose_vergleich_s[10] = meanSB;
        T_DEV[group][timePoint].prognose_vergleich_s[10] = sdSB;
        T_MEA[group][timePoint].prognose_vergleich_f[10] = meanFB;
        T_DEV[group][timePoint].prognose_vergleich_f[10] = sdFB;
    }

    ScoringHooks saved;
};

TEST_F(CaseRiskLoadTest, OffenceHistoryComesFromTheFirstInterviewByTheSameRulesOnBothSides)
{
    const struct {
        const char* What;
        std::vector<TItem> Items;
        TSide SB, FB;   // indicators 1..9
    } cases[] = {
        {"nothing answered", {}, {M, M, M, M, M, M, M, M, M}, {M, M, M, M, M, M, M, M, M}},
        {"lowest values",
         {{"KA02", "0;-;-;-;0;2"}, {"KV01", "3"}, {"KV02", "1"}, {"KV08", "1;0;0;0;2"}},
         {0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"just above every bound",
         {{"KA02", "1;-;-;-;1;6"}, {"KV01", "4"}, {"KV02", "4"}, {"KV08", "2;0;1;0;3"}},
         {1, 1, 1, 1, 1, 1, 1, 1, 1},
         {1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"severity 3, two offences and a monodelict mark of 2: the lower steps only",
         {{"KA02", "1;-;-;-;2;3"}, {"KV02", "2"}},
         {0, 1, 0, 1, 0, M, M, M, M},
         {0, 1, 0, 1, 0, M, M, M, M}},
        {"a missing early-conviction component counts as above 0",
         {{"KV08", "0;-;0;0;0"}},
         {M, M, M, M, M, M, 0, 1, 0},
         {M, M, M, M, M, M, 0, 1, 0}},
        {"all three early-conviction components missing",
         {{"KV08", "0;-;-;-;0"}},
         {M, M, M, M, M, M, 0, M, 0},
         {M, M, M, M, M, M, 0, M, 0}},
        {"the therapist's corrections count on the therapist side only",
         {{"KA02", "0;-;-;-;0;2", "1;-;-;-;1;6"}, {"KV02", "1", "4"}, {"KV08", "0;0;0;0;0", "2;-;-;-;3"}},
         {0, 0, 0, 0, 0, M, 0, 0, 0},
         {1, 1, 1, 1, 1, M, 1, M, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Write("0100m0ebp.ani", c.Items);
        Compute("0100m", 0);
        EXPECT_EQ(Indicators(RiskLoadSB, 1, 9), c.SB);
        EXPECT_EQ(Indicators(RiskLoadFB, 1, 9), c.FB);
    }
}

TEST_F(CaseRiskLoadTest, CourseComesFromTheLatestInterviewWithTheFirstAsFallback)
{
    const struct {
        const char* What;
        std::vector<TItem> First, Latest;
        std::int32_t N;   // the highest interview number; no file when it is not written
        TSide SB, FB;     // indicators 10..15
    } cases[] = {
        {"only the first interview: 11 and 12 of the client side have no value",
         {{"KA01", "2"}, {"KA02", "0;-;-;-;-;5"}, {"W28", "2"}, {"VS13", "1"}},
         {},
         0,
         {1, M, M, 1, 0, 0},
         {1, M, 0, M, M, M}},
        {"only the first interview: VF16 decides therapist 11 and 12",
         {{"VF16", "3"}, {"KA02", "0;-;-;-;-;5"}},
         {},
         0,
         {M, M, M, M, M, M},
         {0, 1, 1, M, M, M}},
        {"later interview: renewed charge and a violent offence",
         {},
         {{"KA01", "1"}, {"KA02", "0;-;-;-;-;3"}, {"W28", "0"}, {"VS13", "3"}, {"VF06", "0"}, {"FS10", "2"}},
         2,
         {0, 1, 1, 1, 1, 1},
         {0, 1, 1, 1, 1, 0}},
        {"later interview: a therapist-side W28 of 2 is enough for 10",
         {},
         {{"W28", "2"}, {"VS13", "0"}, {"FS10", "0"}, {"KA01", "0"}},
         1,
         {1, 0, 0, 0, 0, 0},
         {1, M, M, 0, 0, 0}},
        {"later interview: T07 and N02 stand in for VF16",
         {},
         {{"KA01", "0"}, {"T07", "3"}, {"N02", "1"}, {"VS13", "0"}, {"VF06", "1"}},
         3,
         {M, 0, 0, 0, 0, 0},
         {1, 1, 1, 1, 0, 0}},
        {"later interview without ratings: the first interview's ratings",
         {{"W28", "3"}, {"VS13", "2"}, {"VF06", "3"}, {"VF16", "1"}},
         {{"KA01", "0"}},
         1,
         {1, 0, 0, 1, 1, 0},
         {1, 0, 0, 1, 1, 1}},
        {"no file of the latest interview: only the fallback",
         {{"W28", "0"}, {"VS13", "0"}, {"FS10", "1"}, {"VF16", "2"}},
         {},
         4,
         {0, M, M, 0, 0, 0},
         {0, 1, 0, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        for (const auto& file : FindCaseFiles("0200m*.ani")) std::filesystem::remove(file);
        Write("0200m0ebp.ani", c.First);
        if (c.N > 0 && !c.Latest.empty()) Write("0200m" + InterviewCodeFromNumber(c.N) + "ebp.ani", c.Latest);
        Compute("0200m", c.N);
        EXPECT_EQ(Indicators(RiskLoadSB, 10, 15), c.SB);
        EXPECT_EQ(Indicators(RiskLoadFB, 10, 15), c.FB);
    }
}

TEST_F(CaseRiskLoadTest, ClassesFollowTheShareOfPresentIndicatorsInTheCaseReferenceCell)
{
    // Group 5 (violent offences), outpatient beginning: a share of 20 gives
    // T 50 on both sides.
    SetCell(5, 4, 20, 10, 20, 10);
    // Group 3 (women, diverse), inpatient beginning: share 0 would give T 80.
    SetCell(3, 1, -30, 10, 20, 10);
    const std::vector<TItem> full = {{"KA02", "1;-;-;-;1;6"}, {"KV01", "4"}, {"KV02", "4"},
                                     {"KV08", "2;1;1;1;3"},  {"W28", "2"},  {"VS13", "3"},
                                     {"VF16", "3"},          {"FS10", "3"}};
    const struct {
        const char* What;
        std::vector<TItem> Items;
        const char* Delict;
        const char* Sex;
        const char* Setting;
        std::int32_t SB, FB;   // classes
        std::int32_t MissingSB;
    } cases[] = {
        // 13 of 13 known indicators present on the client side (100 %, T 130).
        {"everything present", full, "g", "m", "b", 5, 5, 2},
        // Indicators 4 and 6 present: 2 of 10 known ones on the client side
        // (20 %, T 50), 2 of 11 on the therapist side (18.2 %, T 48).
        {"two present",
         {{"KA02", "0;-;-;-;0;2"}, {"KV01", "4"}, {"KV02", "2"}, {"W28", "0"}, {"VS13", "0"}, {"FS10", "0"}},
         "g",
         "m",
         "b",
         3,
         2,
         5},
        // "n" and "d" is group 3, whose inpatient cell gives every share T 80 or more.
        {"offence letter n and sex d", full, "n", "d", "h", 5, 5, 2},
        // Client side: 11 missing, none present: share 0, class 0 for T 80.
        {"eleven missing and none present",
         {{"KV01", "0"}, {"KV02", "0"}, {"FS10", "0"}, {"W28", "0"}},
         "n",
         "d",
         "h",
         0,
         0,
         11},
        // Client side: 12 missing; the therapist side has VF16 and FS10 besides.
        {"twelve missing on the client side",
         {{"KV01", "0"}, {"KV02", "0"}, {"FS10", "3"}, {"VF16", "3"}},
         "g",
         "m",
         "b",
         M,
         5,
         12},
        // "n" and "m" is group 2, whose inpatient cell has no values: no T, no class.
        {"a reference cell without values", full, "n", "m", "h", M, M, 2},
        {"a reference cell without values and nothing present",
         {{"KV01", "0"}, {"KV02", "0"}, {"W28", "0"}, {"VS13", "0"}},
         "n",
         "m",
         "h",
         0,
         0,
         8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Write("0300w0ebp.ani", c.Items, c.Delict);
        Compute("0300w", 0, c.Delict, c.Sex, c.Setting);
        std::int32_t missing = 0;
        for (int k = 1; k <= 15; ++k) missing += RiskLoadSB[k] == M;
        EXPECT_EQ(missing, c.MissingSB);
        EXPECT_EQ(RiskLoadSB[0], c.SB);
        EXPECT_EQ(RiskLoadFB[0], c.FB);
    }
}

TEST_F(CaseRiskLoadTest, OnlyAClientNumberWithItsSexLetterFindsTheCaseFiles)
{
    Write("0400m0ebp.ani", {{"KV01", "4"}, {"W28", "2"}});
    Write("123m0ebp.ani", {{"KV01", "4"}, {"W28", "2"}});
    const struct {
        const char* Key;
        bool Found;
    } cases[] = {
        {"0400m", true}, {"123m", true},    {"0400M", true},  {"0400", false},   {"0400x", false},
        {"04*0m", false}, {"04?0m", false}, {"*m", false},    {"", false},       {"00400m", false},
        {"0400m0", false}, {"../0400m", false}, {"0400 m", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Key);
        Compute(c.Key, 0);
        EXPECT_EQ(RiskLoadSB[6], c.Found ? 1 : 0);
        if (!c.Found) {
            EXPECT_EQ(RiskLoadSB[0], M);
            EXPECT_EQ(RiskLoadFB[0], M);
            EXPECT_EQ(Indicators(RiskLoadSB), TSide(15, 0));
            EXPECT_EQ(Indicators(RiskLoadFB), TSide(15, 0));
        }
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CaseRiskLoadTest, ACaseWithoutALatestFileTakesNothingFromTheCaseReadBefore)
{
    // The first case's latest interview rates a high risk; the second case
    // has no file of its latest interview and no ratings in its first one,
    // whose offence severity would make every indicator 10 to 15 known if
    // the first case's ratings were still in the working tables.
    Write("0500m0ebp.ani", {});
    Write("0500m1ebp.ani",
          {{"W28", "3"}, {"VS13", "3"}, {"VF16", "3"}, {"FS10", "3"}, {"KA01", "1"}, {"KA02", "0;-;-;-;-;3"}});
    Write("0501m0ebp.ani", {{"KV01", "1"}, {"KA02", "0;-;-;-;-;3"}});
    Compute("0500m", 1);
    EXPECT_EQ(Indicators(RiskLoadSB, 10, 15), TSide({1, 1, 1, 1, 1, 1}));
    Compute("0501m", 1);
    EXPECT_EQ(Indicators(RiskLoadSB, 10, 15), TSide({M, M, M, M, M, M}));
    EXPECT_EQ(Indicators(RiskLoadFB, 10, 15), TSide({M, M, 0, M, M, M}));
    EXPECT_TRUE(WorkingAnswers[19][28].empty());
}

// Generated clients of three interviews, read with the real item evaluation.
class CaseRiskLoadOfGeneratedCases : public CaseFileTest {
protected:
    CaseRiskLoadOfGeneratedCases()
    {
        saved = ScoringServices();
        ScoringServices() = ScoringHooks{};
        InstallAnamnesisEvaluation();
        // The clients are generated by the suite's first test and copied
        // into the case folder of every later one.
        namespace fs = std::filesystem;
        if (!generated) {
            casegen::Options options;
            options.Seed = 25;
            options.Interviews = 3;
            options.ProtocolEntries = 0;
            options.PlanRows = 0;
            for (int client = 1; client <= 4; ++client) casegen::WriteClient(client, options);
            generated = std::make_unique<zvtest::TempStartFolder>(false, false);
            fs::copy(CurrentFolder, generated->Path(), fs::copy_options::recursive);
        } else {
            fs::copy(generated->Path(), CurrentFolder, fs::copy_options::recursive);
        }
        ClearAllCaseData();
    }
    ~CaseRiskLoadOfGeneratedCases() override { ScoringServices() = saved; }
    static void TearDownTestSuite() { generated.reset(); }

    // The working data of the items the risk load reads, as text.
    static std::string Listing()
    {
        std::ostringstream out;
        for (int t = 1; t <= 30; ++t)
            for (int i = 1; i <= 60; ++i) {
                if (!FlaggedItemsA[t][i] && !FlaggedItemsB[t][i]) continue;
                out << TopicCodes[t] << i << " \"" << WorkingAnswers[t][i] << "\" \"" << WorkingFactValues[t][i]
                    << "\" " << WorkingFactRatings[t][i];
                for (int k = 1; k <= 8; ++k)
                    out << " \"" << WorkingExtraFields[t][i][k] << "\"/\"" << WorkingFactExtraFields[t][i][k] << "\"";
                for (int c = 0; c <= 8; ++c) out << " " << WorkingItemValuesSB[t][i][c] << "/" << WorkingItemValuesFB[t][i][c];
                out << "\n";
            }
        return out.str();
    }

    ScoringHooks saved;
    static std::unique_ptr<zvtest::TempStartFolder> generated;
};

std::unique_ptr<zvtest::TempStartFolder> CaseRiskLoadOfGeneratedCases::generated;

TEST_F(CaseRiskLoadOfGeneratedCases, OneReadingOfAFileGivesTheValuesOfTheItemByItemReading)
{
    const auto files = FindCaseFiles("*.ani");
    ASSERT_EQ(files.size(), 12u);
    for (const auto& path : files) {
        const std::string name = path.filename().string();
        SCOPED_TRACE(name);
        ClearAllCaseData();
        LoadCaseHeader(name);
        for (const auto* marks : {&FlaggedItemsA, &FlaggedItemsB})
            for (int t = 1; t <= 30; ++t)
                for (int i = 1; i <= 60; ++i)
                    if ((*marks)[t][i]) {
                        ASSERT_TRUE(ReadItemFromFile(name, t, i));
                    }
        const std::string itemByItem = Listing();

        ClearAllCaseData();
        LoadCaseHeader(name);
        ASSERT_TRUE(ReadFlaggedItemsA(name));
        ASSERT_TRUE(ReadFlaggedItemsB(name));
        EXPECT_EQ(Listing(), itemByItem);
    }

    // A file that is not there: the items of the last file are emptied, and
    // the reader says so once, not once per item.
    ui.Clear();
    EXPECT_FALSE(ReadFlaggedItemsB("0099m0ebp.ani"));
    EXPECT_EQ(ui.messages.size(), 1u);
    for (int t = 1; t <= 30; ++t)
        for (int i = 1; i <= 60; ++i)
            if (FlaggedItemsB[t][i]) {
                EXPECT_TRUE(WorkingAnswers[t][i].empty()) << t << " " << i;
            }
}

TEST_F(CaseRiskLoadOfGeneratedCases, TheRiskLoadOfACaseDoesNotDependOnTheCaseReadBefore)
{
    const auto firstFile = [](int client) {
        char key[8];
        std::snprintf(key, sizeof key, "%04d", client);
        const auto first = FindFirstCaseFile(LiteralMask(key) + "?0*.ani");
        EXPECT_FALSE(first.empty());
        return first.filename().string();
    };
    // The classes and indicators, and the values of KV08, whose early
    // convictions and worst earlier offence class come from KV09 to KV19.
    const auto compute = [&](int client) {
        LoadCaseHeader(firstFile(client));
        InterviewCount = 2;
        ComputeCaseRiskLoad(CurrentClientNumber + CurrentClientSex);
        std::vector<double> out;
        for (int k = 0; k <= 15; ++k) out.push_back(RiskLoadSB[k]);
        for (int k = 0; k <= 15; ++k) out.push_back(RiskLoadFB[k]);
        for (int c = 0; c <= 8; ++c) out.push_back(WorkingItemValuesSB[9][8][c]);
        for (int c = 0; c <= 8; ++c) out.push_back(WorkingItemValuesFB[9][8][c]);
        return out;
    };
    std::vector<std::vector<double>> alone;
    for (int client = 1; client <= 4; ++client) {
        ClearAllCaseData();
        alone.push_back(compute(client));
        // KV08 as the evaluation of the whole interview gives it.
        ClearAllCaseData();
        ASSERT_TRUE(ReadInterviewFile(firstFile(client), Interviews[0]));
        for (int c = 0; c <= 8; ++c) {
            EXPECT_EQ(alone.back()[32 + c], Interviews[0].ItemValuesSB[9][8][c]) << client << " SB " << c;
            EXPECT_EQ(alone.back()[41 + c], Interviews[0].ItemValuesFB[9][8][c]) << client << " FB " << c;
        }
    }
    for (int before = 1; before <= 4; ++before)
        for (int client = 1; client <= 4; ++client) {
            SCOPED_TRACE(std::to_string(before) + " before " + std::to_string(client));
            ClearAllCaseData();
            compute(before);
            EXPECT_EQ(compute(client), alone[client - 1]);
        }
    EXPECT_TRUE(ui.messages.empty());
}

} // namespace case_risk_load_test
