// The Good-Lives-Model block: the seven scales of each side in row 14 of
// the synopsis tables and item W31, and the GLM indicators of scale 9.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/casefile/casefile_test_fixture.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/derive/scoring_hooks.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"
#include "casegen/case_generator.h"
#include "scoring/prognosis_evaluation.h"
#include "scoring/prognosis_indicators.h"
#include "scoring/prognosis_rules.h"
#include "scoring/scoring_engine.h"

namespace prognosis_rules_glm_test {

using zv::scoring::ItemKey;
using zv::scoring::ItemRef;

constexpr std::int32_t M = MissingValue;
constexpr int kRow = 14;

// The need items in the order of their topics.
constexpr const char* kNeeds[] = {"H20", "F21", "F22", "B14", "Z14", "S09", "G12", "Y07",
                                  "KA08", "M08", "P20", "I12", "E49", "R08", "A08", "W31"};
// The "Handlungsbedarf" items behind them.
constexpr const char* kActionItems[] = {"W01", "W02", "W03", "W04", "W05", "W06", "W07", "W08", "W09", "W10",
                                        "W11", "W12", "W13", "W14", "W15", "W16", "W17", "W18", "W19", "W20",
                                        "W22", "W23", "W25", "W26", "W27", "W28", "W29"};

// Repeats the numbering of the block, whose enum is local to its source file. The numbers double
// as columns of the synopsis row and components of W31, so the two enums must stay equal.
enum Scale { kRdq = 1, kMm, kBl, kEx, kPr, kHh, kGm };

// Gives each test a cleared record and helpers that fill both sides alike, so that a difference
// between the sides comes from the rules or from a value the test sets itself.
class GoodLivesModel : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The catalogue comes first: ItemKey finds no topic codes without it, and the need names
        // are cut from its labels.
        InitCatalogue();
        record = std::make_unique<Befragung>();
        ClearCaseRecord(*record);
    }

    // Rates a need on both sides, with the class of the need item.
    void Rate(const char* key, double value, std::int32_t cls = 0)
    {
        const ItemRef x = ItemKey(key);
        record->ItemValuesSB[x.topic][x.item][0] = record->ItemValuesFB[x.topic][x.item][0] = value;
        // These are the classes the RDQ counts on each side. The therapist side's resource check
        // reads ItemClassesFB, which stays as cleared here.
        record->ItemClassesSB[x.topic][x.item][0] = record->ItemClassesFacts[x.topic][x.item][0] = cls;
    }
    void RateAll(double value)
    {
        // Class 1 makes every need a resource, so the RDQ is (16 - 0) * 100 / 16 + 100 = 200.
        for (const char* key : kNeeds) Rate(key, value, 1);
    }
    // Known topic RDQs (no need lacks resources) and known action items
    // without need for action.
    void ResourceSources()
    {
        // The resource check reads component 3 of item 0, after the fact check on the therapist
        // side. 120 is above the limit of 105.
        for (int t = 1; t <= 30; ++t) record->ItemClassesSB[t][0][3] = record->ItemClassesFB[t][0][3] = 120;
    }
    void ActionSources()
    {
        for (const char* key : kActionItems) {
            const ItemRef w = ItemKey(key);
            // A 0 is a known answer and not above 1, so the need gets an action source without a
            // need for action.
            record->ItemValuesSB[w.topic][w.item][0] = record->ItemValuesFB[w.topic][w.item][0] = 0;
        }
    }
    void Derive()
    {
        // Both runs work on the same record, so a test also notices if one side's run disturbs the
        // other's columns.
        DeriveGoodLivesIndicatorsSB(*record);
        DeriveGoodLivesIndicatorsFB(*record);
    }
    // Column of a scale on a side.
    static int Col(int scale, bool fb) { return scale + (fb ? 7 : 0); }
    double Value(int scale, bool fb) const { return record->SynopsisValues[kRow][Col(scale, fb)]; }
    const std::string& Text(int scale, bool fb) const { return record->SynopsisTexts[kRow][Col(scale, fb)]; }
    std::int32_t Code(int scale, bool fb) const { return record->SynopsisCodes[kRow][Col(scale, fb)]; }
    std::int32_t Indicator(int j, bool fb) const
    {
        // Index 9 is the scale of the GLM indicators.
        return (fb ? record->PrognosisResults.PrognosisIndicatorsFB : record->PrognosisResults.PrognosisIndicatorsSB)[9][j];
    }
    double W31(int scale, bool fb) const
    {
        // Looks at the second place where a scale value is stored, to be compared with the
        // synopsis row.
        const ItemRef w31 = ItemKey("W31");
        return (fb ? record->ItemValuesFB : record->ItemValuesSB)[w31.topic][w31.item][scale];
    }

    std::unique_ptr<Befragung> record;
};

// A rating of 2 is important and moderate but neither blocked nor extreme, which leaves kBl and
// kEx at 200. Each kind of source that is absent takes one off n = 16, and this shows in the
// completeness and in kMm.
TEST_F(GoodLivesModel, AllNeedsRatedTwoWithAndWithoutEvaluableSources)
{
    struct Case {
        const char* what;
        bool resources, actions;
        double mm;
        std::int32_t completeness;
    };
    // The kMm values are 16 * 200 / n: 200 for n = 16, 213.33 for 15 and 228.57 for 14. The
    // completeness of the middle case is 93.75, rounded to 94.
    const Case cases[] = {
        {"resource and action sources", true, true, 200, 100},
        {"no resource source", false, true, 213, 94},        // n = 15
        {"neither source", false, false, 229, 88},          // n = 14, 87.5 to even
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one record, and sources left by the case before would hide their absence
        // in the next.
        ClearCaseRecord(*record);
        RateAll(2);
        if (c.resources) ResourceSources();
        if (c.actions) ActionSources();
        Derive();
        for (bool fb : {false, true}) {
            SCOPED_TRACE(fb ? "FB" : "SB");
            EXPECT_EQ(Value(kRdq, fb), 200);
            EXPECT_EQ(Text(kRdq, fb), "200");
            EXPECT_EQ(Value(kMm, fb), c.mm);
            EXPECT_EQ(W31(kMm, fb), c.mm);
            EXPECT_EQ(Value(kBl, fb), 200);
            EXPECT_EQ(Value(kEx, fb), 200);
            for (int scale = kRdq; scale <= kEx; ++scale) EXPECT_EQ(Code(scale, fb), c.completeness);
            for (int j = 1; j <= 12; ++j) EXPECT_EQ(Indicator(j, fb), 0) << j;
            EXPECT_EQ(Text(kBl, fb), "");
            // The names follow the order of the catalogue's topics, which is also the order of
            // kNeeds.
            EXPECT_EQ(Text(kMm, fb).rfind("Kindheitserinnerungen, Kontaktbedürfnis, Wohnen, ", 0), 0u);
            // The distance from the last ", Autonomie" to the end equals its own length, so the
            // list ends there without a trailing separator.
            EXPECT_EQ(Text(kMm, fb).size() - Text(kMm, fb).rfind(", Autonomie"), std::string(", Autonomie").size());
            // Every risk pattern rated 2: GM = 0, all four of its indicators.
            EXPECT_EQ(Value(kGm, fb), 0);
            for (int j = 21; j <= 24; ++j) EXPECT_EQ(Indicator(j, fb), 1) << j;
            // The second flag marks the therapist columns and stays 0 in the self-report.
            EXPECT_EQ(record->SynopsisFlags[2][kRow][Col(kMm, fb)], fb ? 1 : 0);
            for (int scale = kRdq; scale <= kEx; ++scale) EXPECT_EQ(record->SynopsisFlags[1][kRow][Col(scale, fb)], 0);
            if (c.resources) {
                // F21 and KA08 have no resource check and F22 has at most one known housing class,
                // which is too few; that leaves 13 of 16, or 81.25.
                EXPECT_EQ(Code(kPr, fb), 81);   // 13 topic RDQs for 16 important needs
                EXPECT_EQ(Value(kPr, fb), 200);
                for (int j = 13; j <= 16; ++j) EXPECT_EQ(Indicator(j, fb), 0) << j;
            } else {
                EXPECT_EQ(Code(kPr, fb), 0);
                // The 0 is the share without any source. It stays in the table, but with a
                // coverage of 0 its indicators are missing and the first flag remains 1.
                EXPECT_EQ(Value(kPr, fb), 0);
                for (int j = 13; j <= 16; ++j) EXPECT_EQ(Indicator(j, fb), M) << j;
                EXPECT_EQ(record->SynopsisFlags[1][kRow][Col(kPr, fb)], 1);
            }
        }
        // The notes of the two sides differ in one word, "in der" against "in die", so each is
        // searched in its own column.
        EXPECT_EQ(Text(kPr, false).find(" (zu wenige Angaben in der Anamnese eingetragen!)") != std::string::npos,
                  !c.resources);
        EXPECT_EQ(Text(kPr, true).find(" (zu wenige Angaben in die Anamnese eingetragen!)") != std::string::npos,
                  !c.resources);
        EXPECT_EQ(Text(kHh, false).find(" (zu wenige Angaben zum Handlungsbedarf eingetragen!)") != std::string::npos,
                  !c.actions);
    }
}

// One need leaves the neutral rating of 2, so the value shows its weight directly: a half gives
// 15.5 * 200 / 16 = 193.75, a whole one 15 * 200 / 16 = 187.5.
TEST_F(GoodLivesModel, ExtremeAndBlockedNeedsOfEachSide)
{
    struct Case {
        double rating;   // of H20, the other needs rated 2
        int scale;
        double sb, fb;
        bool sbMark, fbMark;
    };
    // The ratings sit on the limits of the bands: 2.5 is not yet a full extreme, 0.5 is already a
    // full blockade, and 1.5 is no blockade at all.
    const Case cases[] = {
        {2.5, kEx, 194, 194, true, true},     // weight 0.5 on both sides
        {2.75, kEx, 188, 194, false, true},   // weight 1 only in the self-report
        {3, kEx, 188, 188, false, false},     // 187.5 to even
        {1, kBl, 194, 194, true, true},       // weight 0.5
        {0.5, kBl, 188, 188, false, false},   // weight 1
        {1.5, kBl, 200, 200, false, false},   // no blockade
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rating);
        ClearCaseRecord(*record);
        RateAll(2);
        Rate("H20", c.rating, 1);
        ResourceSources();
        ActionSources();
        Derive();
        const char* mark = c.scale == kEx ? "Kindheitserinnerungen**" : "Kindheitserinnerungen*";
        const char* note = c.scale == kEx ? " (mit ** gekennzeichnet: Reserve 2 = Zuviel des Guten, Bedeutung des "
                                            "Grundbedürfnisses wird teilweise übertrieben)"
                                          : " (mit * gekennzeichnet: Reserve 1 = Bedeutung des Grundbedürfnisses "
                                            "wird ansatzweise erkannt)";
        for (bool fb : {false, true}) {
            SCOPED_TRACE(fb ? "FB" : "SB");
            const bool marked = fb ? c.fbMark : c.sbMark;
            EXPECT_EQ(Value(c.scale, fb), fb ? c.fb : c.sb);
            // The mark and the note belong to half weights. A full weight leaves the bare name,
            // and a value of 200 means that no need was listed.
            EXPECT_EQ(Text(c.scale, fb), marked ? std::string(mark) + note
                                               : (Value(c.scale, fb) == 200 ? "" : "Kindheitserinnerungen"));
        }
    }
}

// Counts the rated needs across the limit, where the sides part: eight of sixteen are exactly 50,
// which passes for the therapist view and fails for the self-report.
TEST_F(GoodLivesModel, TheCompletenessGatesEachSide)
{
    struct Case {
        int rated;   // the first needs of the list
        std::int32_t completeness;
        bool sb, fb;   // scales 2 to 7 computed
    };
    // Seven, nine and ten needs give 43.75, 56.25 and 62.5; the last goes to the even 62.
    const Case cases[] = {{7, 44, false, false}, {8, 50, false, true}, {9, 56, true, true}, {10, 62, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rated);
        ClearCaseRecord(*record);
        // Needs that are not rated keep the cleared state and count as missing. From seven needs
        // on there are at least three sources of each kind, so no further need is taken off.
        for (int i = 0; i < c.rated; ++i) Rate(kNeeds[i], 2, 1);
        ResourceSources();
        ActionSources();
        Derive();
        for (bool fb : {false, true}) {
            SCOPED_TRACE(fb ? "FB" : "SB");
            const bool computed = fb ? c.fb : c.sb;
            EXPECT_EQ(Code(kRdq, fb), c.completeness);
            EXPECT_EQ(Code(kEx, fb), c.completeness);
            EXPECT_EQ(Value(kRdq, fb), 200);   // the RDQ does not depend on the completeness
            EXPECT_EQ(Value(kMm, fb) != MissingValueD, computed);
            // An uncomputed scale must read as missing on W31 too, not just in the synopsis row.
            EXPECT_EQ(W31(kBl, fb) != MissingValueD, computed);
            for (int j = 1; j <= 24; ++j) {
                if (!computed) {
                    EXPECT_EQ(Indicator(j, fb), M) << j;
                }
            }
            if (computed) {
                EXPECT_EQ(Indicator(1, fb), 0);
            }
        }
        const Byte flag = c.fb ? 1 : 0;
        // Columns 8 to 14 are the therapist side, so these flags follow the therapist view's gate
        // alone.
        for (int m = 8; m <= 14; ++m) EXPECT_EQ(record->SynopsisFlags[2][kRow][m], flag) << m;
        // The risk patterns (21 to 24) have too few rated items for indicators of their own.
        for (int j = 1; j <= 20; ++j) EXPECT_EQ(record->PrognosisResults.PrognosisIndicatorFlags[9][j], flag) << j;
        // Column 2 is kMm of the self-report, which has no second flag even when its scales are
        // computed.
        EXPECT_EQ(record->SynopsisFlags[2][kRow][2], 0);
    }
}

// The classes alone decide here: all needs are rated, so the completeness passes in every case
// while the number of resources and deficits varies.
TEST_F(GoodLivesModel, TheRdqNeedsMoreThanTwoRatedClasses)
{
    struct Case {
        int resources, deficits;
        double rdq;
        const char* text;
    };
    // Two classes are too few and three are enough. Two resources and one deficit give 33.33,
    // rounded to 33, plus 100.
    const Case cases[] = {{2, 0, MissingValueD, ""}, {3, 0, 200, "200"}, {1, 3, 50, "50"}, {2, 1, 133, "133"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.resources) + " " + std::to_string(c.deficits));
        ClearCaseRecord(*record);
        RateAll(2);
        // Class 0 is neither a resource nor a deficit, so this takes the needs out of the RDQ
        // again while they stay rated.
        for (const char* key : kNeeds) Rate(key, 2, 0);
        for (int i = 0; i < c.resources + c.deficits; ++i) Rate(kNeeds[i], 2, i < c.resources ? 1 : -1);
        ResourceSources();
        ActionSources();
        Derive();
        for (bool fb : {false, true}) {
            EXPECT_EQ(Value(kRdq, fb), c.rdq);
            EXPECT_EQ(W31(kRdq, fb), c.rdq);
            EXPECT_EQ(Text(kRdq, fb), c.text);
            // The therapist side clears this flag as soon as the completeness passes, even without
            // an RDQ; the self-report clears it with the value.
            EXPECT_EQ(record->SynopsisFlags[1][kRow][Col(kRdq, fb)], fb || c.rdq != MissingValueD ? 0 : 1);
        }
        // Only the therapist run changes this flag: a missing RDQ sets it to 0.
        EXPECT_EQ(record->PrognosisResults.PrognosisIndicatorFlags[9][1], c.rdq == MissingValueD ? 0 : 1);
    }
}

TEST_F(GoodLivesModel, TooFewRatedRiskPatternsKeepTheValueWithoutIndicators)
{
    // W31, P20 and I12 open: 13 needs rated, two of the five risk patterns.
    for (const char* key : kNeeds) Rate(key, 2, 1);
    // The class stays 1, but without a rating the need is skipped before its class is counted.
    for (const char* key : {"W31", "P20", "I12"}) Rate(key, MissingValueD, 1);
    ResourceSources();
    ActionSources();
    Derive();
    const std::string note = " (zu wenige Angaben zum Gefährdungsmuster eingetragen!)";
    struct Side {
        bool fb;
        double gm;
    };
    // Both rated patterns are present. The self-report takes them out of five, (5 - 2) * 200 / 5 =
    // 120, the therapist view out of the two rated, which leaves 0.
    for (const Side side : {Side{false, 120}, Side{true, 0}}) {
        SCOPED_TRACE(side.fb ? "FB" : "SB");
        EXPECT_EQ(Code(kRdq, side.fb), 81);
        // Two of five patterns are 40, below the 50 that a group needs for its indicators.
        EXPECT_EQ(Code(kGm, side.fb), 40);
        EXPECT_EQ(Value(kGm, side.fb), side.gm);
        EXPECT_EQ(Text(kGm, side.fb), "Kontaktbedürfnis, Innere Ruhe" + note);
        for (int j = 21; j <= 24; ++j) EXPECT_EQ(Indicator(j, side.fb), M) << j;
        EXPECT_EQ(record->SynopsisFlags[1][kRow][Col(kGm, side.fb)], 1);
        EXPECT_EQ(Indicator(9, side.fb), 0);
    }
    for (int j = 21; j <= 24; ++j) EXPECT_EQ(record->PrognosisResults.PrognosisIndicatorFlags[9][j], 0) << j;
    // Indicator 20 is the last of the neighbouring kHh group; its flag shows that the loss stops
    // at the border of the group.
    EXPECT_EQ(record->PrognosisResults.PrognosisIndicatorFlags[9][20], 1);
}

// The two sides get opposite findings for H20 and F22, so a side that read the other's table would
// list the wrong name.
TEST_F(GoodLivesModel, ImportantNeedsWithoutResourcesOrWithNeedForAction)
{
    RateAll(2);
    ResourceSources();
    ActionSources();
    const ItemRef h = ItemKey("H20"), w08 = ItemKey("W08"), w19 = ItemKey("W19");
    // One below the limit of 105; the therapist side keeps its 120.
    record->ItemClassesSB[h.topic][0][3] = 104;   // H lacks resources on the self-report side only
    record->ItemValuesFB[w08.topic][w08.item][0] = 2;   // need for action of H20 on the therapist side
    // F22 has three action items, and one above 1 is enough although W18 and W20 stay at 0.
    record->ItemValuesSB[w19.topic][w19.item][0] = 3;   // and of F22 in the self-report
    // The housing classes of F22: resources in the self-report, deficits after the fact check.
    for (const char* key : {"F18", "F19", "F20"}) {
        const ItemRef f = ItemKey(key);
        // With the class 1 that F22 itself has from RateAll, the self-report sums to 4 of 4. The
        // therapist side knows these three classes and sums to -3.
        record->ItemClassesSB[f.topic][f.item][0] = 1;
        record->ItemClassesFB[f.topic][f.item][0] = -1;
    }
    Derive();
    // 14 resource sources (13 topic RDQs and the housing classes) for 16 needs.
    EXPECT_EQ(Code(kPr, false), 88);
    EXPECT_EQ(Text(kPr, false), "Kindheitserinnerungen");
    EXPECT_EQ(Value(kPr, false), 186);   // 13 of 14 with resources: 185.71
    EXPECT_EQ(Text(kPr, true), "Wohnen");
    EXPECT_EQ(Text(kHh, false), "Wohnen");
    EXPECT_EQ(Text(kHh, true), "Kindheitserinnerungen");
    EXPECT_EQ(Value(kHh, true), 188);    // 15 of 16 without need for action: 187.5
    // The value 186 is 14 below 200, and the first indicator needs more than 20.
    EXPECT_EQ(Indicator(13, false), 0);   // d = 14
}

// Both key lengths are tried, since the name starts one character later after a four-character
// key. A rating of 1 puts the two needs on the kBl list with a star, which stays visible when the
// name is empty.
TEST_F(GoodLivesModel, ALabelTooShortGivesAnEmptyName)
{
    const ItemRef h = ItemKey("H20"), ka = ItemKey("KA08");
    // The labels are a table shared with other tests, so the two entries are saved here and put
    // back at the end.
    const std::string savedH = ItemLabels[h.topic][h.item], savedKa = ItemLabels[ka.topic][ka.item];
    struct Case {
        const char* h20;
        const char* ka08;
        const char* text;
    };
    // The third case ends at the opening quote: 19 and 20 characters, exactly where a name would
    // start. The last has labels too short even to look for the blank after the key.
    const Case cases[] = {
        {"H20 kurz", "KA08 kurz", "*, *"},
        {"H20 Bedeutung von \"A\"", "KA08 Bedeutung von \"B\"", "A*, B*"},
        {"H20 Bedeutung von \"", "KA08 Bedeutung von \"", "*, *"},
        {"", "KA0", "*, *"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h20);
        ClearCaseRecord(*record);
        RateAll(2);
        Rate("H20", 1, 1);
        Rate("KA08", 1, 1);
        ResourceSources();
        ActionSources();
        ItemLabels[h.topic][h.item] = c.h20;
        ItemLabels[ka.topic][ka.item] = c.ka08;
        Derive();
        // The explaining note starts with " (", so the text before it is the bare list.
        EXPECT_EQ(Text(kBl, false).substr(0, Text(kBl, false).find(" (")), c.text);
    }
    ItemLabels[h.topic][h.item] = savedH;
    ItemLabels[ka.topic][ka.item] = savedKa;
}

// A generated client whose interviews answer every item and every test.
class PrognosisOfAGeneratedInterview : public CaseFileTest {
protected:
    void SetUp() override
    {
        // Installing the engine and the evaluation changes hooks that the whole process shares;
        // they are saved together with the option flag and restored in TearDown.
        saved = ScoringServices();
        savedOption = CriminalityOptionFlag;
        CriminalityOptionFlag = true;
        InstallScoringEngine();
        InstallPrognosisEvaluation();
    }
    void TearDown() override
    {
        ScoringServices() = saved;
        CriminalityOptionFlag = savedOption;
    }
    ScoringHooks saved;
    bool savedOption = false;
};

// A second derivation on the same record must not add to the first. The texts are the sensitive
// part, since the pass appends names to them and relies on their being emptied at the start.
TEST_F(PrognosisOfAGeneratedInterview, DerivingTwiceGivesTheSameIndicatorsAndTexts)
{
    casegen::Options options;
    // A fixed seed keeps the generated answers the same from run to run.
    options.Seed = 11;
    options.Interviews = 2;
    options.AllAnswered = true;
    options.ProtocolEntries = 0;
    const std::string first = casegen::WriteClient(3, options);
    // The client's follow-up interview, by the prefix of its first interview.
    const std::string later = FileOfInterview(first.substr(0, 5), 1).filename().string();
    ASSERT_FALSE(later.empty());
    ClearAllCaseData();
    ASSERT_TRUE(ReadInterviewFile(later, Interviews[1]));
    // The follow-up needs its first interview in slot 0, because the rules of a later interview
    // can refer to it.
    ASSERT_TRUE(Interviews[0].Loaded);

    Befragung& r = Interviews[1];
    const TPrognosisResults& p = r.PrognosisResults;
    DerivePrognosisIndicators(r);
    // p and r refer to the live record, so the results of the first run are set aside before the
    // second run writes over them.
    const auto indicatorsSB = p.PrognosisIndicatorsSB, indicatorsFB = p.PrognosisIndicatorsFB;
    const auto flags = p.PrognosisIndicatorFlags;
    const auto presentSB = p.PrognosisPresentSB, presentFB = p.PrognosisPresentFB;
    const auto missingSB = p.PrognosisMissingSB, missingFB = p.PrognosisMissingFB;
    const auto flagged = p.PrognosisFlaggedCount;
    const auto texts = r.SynopsisTexts[kRow];
    const auto values = r.SynopsisValues[kRow];
    const auto codes = r.SynopsisCodes[kRow];
    DerivePrognosisIndicators(r);
    EXPECT_EQ(p.PrognosisIndicatorsSB, indicatorsSB);
    EXPECT_EQ(p.PrognosisIndicatorsFB, indicatorsFB);
    EXPECT_EQ(p.PrognosisIndicatorFlags, flags);
    EXPECT_EQ(p.PrognosisPresentSB, presentSB);
    EXPECT_EQ(p.PrognosisPresentFB, presentFB);
    EXPECT_EQ(p.PrognosisMissingSB, missingSB);
    EXPECT_EQ(p.PrognosisMissingFB, missingFB);
    EXPECT_EQ(p.PrognosisFlaggedCount, flagged);
    EXPECT_EQ(r.SynopsisTexts[kRow], texts);
    EXPECT_EQ(r.SynopsisValues[kRow], values);
    EXPECT_EQ(r.SynopsisCodes[kRow], codes);

    // The blocks did run on the answers: every need rated, every self-report scale valued.
    for (int m = kMm; m <= kGm; ++m) EXPECT_NE(r.SynopsisValues[kRow][m], MissingValueD) << m;
    // Fewer missing indicators than the scale has means that at least one was decided; otherwise
    // two empty runs would also compare as equal.
    for (int k : {4, 5, 6, 7, 9}) EXPECT_LT(p.PrognosisMissingSB[k], PrognosisIndicatorCounts[k]) << k;
}

} // namespace prognosis_rules_glm_test
