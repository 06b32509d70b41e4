/*
 * Checks the live test catalogue against expectations written out a second time here, so that a
 * slip in the definitions shows up as a difference. One test looks at the tables before any
 * initialiser call, while the fixture runs InitTestCatalogue before each of the others. The later
 * tests change live tables and run the initialiser again, covering its three cases: nothing
 * changed, a change was marked, and only a lent label changed. In the checked build, death tests
 * add the case of a write without the mark.
 */
#include "casedata/catalogue/test_catalogue.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/prognosis_catalogue.h"

namespace {

// Expected values of one test. The last two fields are compared with TestNegateDeficitFlags and
// TestStandardScoringFlags.
struct TestRow {
    int test;
    const char* title;
    const char* displayCode;
    const char* fileCode;
    const char* titlePrefix;
    int situations, scales, items;
    int bipolar, standard;
};

// Repeats the definitions on purpose instead of reading them from the catalogue source. A
// deliberate change to a title, code or count has to be made in both places.
const TestRow kTestRows[] = {
    {1, "Konfliktverhalten situativ", "KV-S", "KV_S", "Konflikte - ", 6, 17, 4, 0, 1},
    {2, "Umgang mit Kindern", "KV-Kind", "KV_Kind", "Umgang mit Kindern - ", 1, 17, 4, 0, 1},
    {3, "Tatverhalten retrospektiv", "KV-TAT", "KV_Tat", "Tatverarbeitung - ", 1, 17, 4, 0, 1},
    {4, "Soziales Sexualverhalten (Selbstbild)", "KV-SAS (S)", "KV_SAS_S", "Sex (S) - ", 2, 10, 6, 1, 1},
    {5, "Konflikte in der Familie", "KV-FAM", "KV_Fam", "Familie - ", 5, 10, 4, 0, 1},
    {6, "Ebenen familiärer Beziehungen (Selbstbild)", "EFA (S)", "EFA_S", "", 1, 4, 6, 1, 1},
    {7, "Psychische Stabilität (Selbstbild)", "PSY (S)", "PSY_S", "Psyche (S) - ", 1, 7, 2, 1, 1},
    {8, "Kohärenzsinn", "SOC", "SOC", "Kohärenz - ", 1, 3, 4, 1, 1},
    {9, "Suchtverhalten", "SUCHT", "SUCHT", "Sucht - ", 1, 4, 8, 1, 0},
    {10, "Stereotype Einstellungen und Mythen", "SEM", "SEM", "Stereotypen - ", 1, 3, 8, 1, 0},
    {11, "Ärgerverarbeitung", "STAXI", "STAXI", "Ärger - ", 1, 4, 5, 0, 1},
    {12, "Soziales Sexualverhalten (Fremdbild)", "KV-SAS (F)", "KV_SAS_F", "Sex (F) - ", 2, 10, 6, 1, 1},
    {13, "Ebenen familiärer Beziehungen (Fremdbild)", "EFA (F)", "EFA_F", "", 1, 4, 6, 1, 1},
    {14, "Psychische Stabilität (Fremdbild)", "PSY (F)", "PSY_F", "Psyche (F) - ", 1, 7, 2, 1, 1},
    {15, "Persönlichkeitsinventar für DSM-5/ICD-11", "PID5BF+M", "", "Persönlichkeitsproblematik - ", 1, 6, 6, 0, 1},
};

// Scale codes with their kind patterns (R resource, D deficit), as a text
// "code PATTERN, code PATTERN, ...".
const char* const kKv = "vp DRDD, zs DRDD, sa DRDD, el DRDD, ah DRDD, gz DRDD, bu DRDD, la DRDD, gs DRDD, em DRDD, "
                        "pw RRDR, er DRDD, ka DRDD, es RRDR, id DRDD, sk DRDD, ss RRDR";
// Used for tests 4 and 12: the two share their scale codes, and their item kinds must agree as
// well although the item texts differ.
const char* const kSas = "pm RDDRDR, ks RDRDDR, sz DDRRDR, av RRDDDR, vb RDRDDR, ee DDDRRR, km RRDDDR, vg DRRDDR, "
                         "sr DDRRRD, rt DDRRDR";
const char* const kEfa = "pb RDRDDR, qp DRDRDR, bk DRRRDD, ef RRDDRD";
const char* const kPsy = "SP DR, AS DR, SK DR, HS DR, SF DR, EV DR, ES DR";

// Pairs each test number with its patterns. The order of the scales in the text is their index in
// the tables, so the first pair describes scale 1.
const std::pair<int, const char*> kKindPatterns[] = {
    {1, kKv},
    {2, kKv},
    {3, kKv},
    {4, kSas},
    {5, "ss RRRD, bu DRDD, uv RDRR, aa RDDD, kd RRDR, zr DDDD, ua RRDR, ra DRDD, zo DRDR, ks DDDD"},
    {6, kEfa},
    {7, kPsy},
    {8, "HK RDDR, VO DRDR, SV DRRD"},
    {9, "KL DRDRDDRD, GE DRDRDDRD, VE DRDRDDRD, PE DRDRDDRD"},
    {10, "AlKri RDDDRRDD, KiSe DDRRDRDD, AlSe DRRDDDDR"},
    {11, "SA DDDDD, AI DDDDD, AO DDDDD, AC RRRRR"},
    {12, kSas},
    {13, kEfa},
    {14, kPsy},
    {15, "NEG DDDDDD, DIS DDDDDD, ANT DDDDDD, ENT DDDDDD, ANA DDDDDD, PSY DDDDDD"},
};

// Reads blank-separated pairs and drops the comma that ends each pattern but the last: "SP DR, AS
// DR" becomes {SP, DR} and {AS, DR}. Extraction with >> yields at least one character, so back()
// has something to read.
std::vector<std::pair<std::string, std::string>> ParsePatterns(const std::string& text)
{
    std::vector<std::pair<std::string, std::string>> scales;
    std::istringstream in(text);
    std::string code, pattern;
    while (in >> code >> pattern) {
        if (pattern.back() == ',') pattern.pop_back();
        scales.emplace_back(code, pattern);
    }
    return scales;
}

// Each test runs in a process of its own, so this one sees the tables as the
// program starts: the score and reference records take their shape from
// them before the first catalogue run.
TEST(TestCatalogueAtStart, TheTablesHoldTheBaseStateBeforeTheFirstRun)
{
    // One value for each of the 20 slots; the five zeros belong to the undefined tests 16 to 20.
    const int situations[] = {6, 1, 1, 2, 5, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 0, 0, 0, 0, 0};
    for (int a = 1; a <= 20; ++a) EXPECT_EQ(TestSituationCounts[a], situations[a - 1]) << a;
    // Indicator counts of the eleven prognosis scales, which must be present at program start just
    // like the situation counts.
    const int indicators[] = {54, 14, 17, 12, 8, 15, 24, 56, 24, 15, 7};
    for (int k = 1; k <= 11; ++k) EXPECT_EQ(PrognosisIndicatorCounts[k], indicators[k - 1]) << k;
    EXPECT_EQ(CorrelationMatrixMaxRow, 20);
    EXPECT_EQ(CorrelationMatrixMaxCol, 20);
    EXPECT_EQ(TestDisplayCodes[15], "PID5BF+M");
}

class TestCatalogueTest : public ::testing::Test {
protected:
    // Also clears the initial change mark, so a further InitTestCatalogue inside a test starts
    // from the unmarked state.
    void SetUp() override { InitTestCatalogue(); }
};

TEST_F(TestCatalogueTest, TheFifteenTestsHaveTheirTitlesCodesCountsAndFlags)
{
    for (const TestRow& row : kTestRows) {
        // Adds the test number to each failure message, since the expectations in the loop do not
        // name it themselves.
        SCOPED_TRACE(row.test);
        EXPECT_EQ(TestTitles[row.test], row.title);
        EXPECT_EQ(TestDisplayCodes[row.test], row.displayCode);
        EXPECT_EQ(TestFileCodes[row.test], row.fileCode);
        EXPECT_EQ(TestTitlePrefixes[row.test], row.titlePrefix);
        EXPECT_EQ(TestSituationCounts[row.test], row.situations);
        EXPECT_EQ(TestScaleCounts[row.test], row.scales);
        EXPECT_EQ(TestItemCounts[row.test], row.items);
        EXPECT_EQ(TestNegateDeficitFlags[row.test], row.bipolar);
        EXPECT_EQ(TestStandardScoringFlags[row.test], row.standard);
    }
    EXPECT_EQ(CorrelationMatrixMaxRow, 20);
    EXPECT_EQ(CorrelationMatrixMaxCol, 20);
}

TEST_F(TestCatalogueTest, ScaleCodesAndItemKindsFollowThePatterns)
{
    for (const auto& [test, text] : kKindPatterns) {
        const auto scales = ParsePatterns(text);
        // Has to stop the test on a mismatch, because scales is indexed below by the count from
        // the catalogue.
        ASSERT_EQ(static_cast<int>(scales.size()), TestScaleCounts[test]) << test;
        for (int d = 1; d <= 20; ++d) {
            SCOPED_TRACE(testing::Message() << "test " << test << " scale " << d);
            // Slots behind the last defined scale must hold no leftover code or name.
            if (d > TestScaleCounts[test]) {
                EXPECT_EQ(TestScaleCodes[test][d], "");
                EXPECT_EQ(TestScaleNames[test][d], "");
                continue;
            }
            const auto& [code, pattern] = scales[static_cast<std::size_t>(d - 1)];
            EXPECT_EQ(TestScaleCodes[test][d], code);
            // Ends the test if the lengths differ, because pattern is read below up to the item
            // count.
            ASSERT_EQ(static_cast<int>(pattern.size()), TestItemCounts[test]);
            for (int i = 1; i <= 20; ++i) {
                // All 20 item slots are checked, not just the defined ones. For the pattern DR
                // item 1 expects 0, item 2 expects 1, and items 3 to 20 expect kind 0 and an empty
                // text; the test of defined comes first so that pattern is not read past its end.
                const bool defined = i <= TestItemCounts[test];
                const int expectedKind = defined && pattern[static_cast<std::size_t>(i - 1)] == 'R' ? 1 : 0;
                EXPECT_EQ(TestItemKinds[test][d][i], expectedKind) << "item " << i;
                EXPECT_EQ(TestItemTexts[test][d][i].empty(), !defined) << "item " << i;
            }
            EXPECT_FALSE(TestScaleNames[test][d].empty());
            EXPECT_FALSE(TestScalePoles[test][d].empty());
            EXPECT_FALSE(TestScaleShortNames[test][d].empty());
        }
    }
}

TEST_F(TestCatalogueTest, SumScaleItemSignsCountsResourceMinusDeficitItems)
{
    // Scales 1 to 3 of test 11 consist of five deficit items each, giving -5, while scale 4 has
    // five resource items and gives 5.
    for (int d = 1; d <= 3; ++d) EXPECT_EQ(SumScaleItemSigns(11, d), -5) << d;
    EXPECT_EQ(SumScaleItemSigns(11, 4), 5);
    for (int d = 1; d <= 6; ++d) EXPECT_EQ(SumScaleItemSigns(15, d), -6) << d;
    // Each scale of tests 7 and 14 has one deficit and one resource item, which cancel out to 0.
    for (int d = 1; d <= 7; ++d) {
        EXPECT_EQ(SumScaleItemSigns(7, d), 0) << d;
        EXPECT_EQ(SumScaleItemSigns(14, d), 0) << d;
    }
    // Makes sure that scale 6 is the one with the pattern DDDD before its sum of -4 is expected,
    // so a changed scale order is reported as such.
    ASSERT_EQ(TestScaleCodes[5][6], "zr");
    EXPECT_EQ(SumScaleItemSigns(5, 6), -4);
    EXPECT_EQ(SumScaleItemSigns(1, 11), 2);   // pw RRDR
    // Test 16 is a valid index with an item count of 0, so the loop adds nothing; test 0 in the
    // next line is turned away by the range check instead.
    EXPECT_EQ(SumScaleItemSigns(16, 1), 0);   // a test without items
    EXPECT_EQ(SumScaleItemSigns(0, 1), 0);    // outside the tests
}

TEST_F(TestCatalogueTest, SlotsOutsideTheDefinedTestsStayEmpty)
{
    for (int a = 16; a <= 20; ++a) {
        EXPECT_EQ(TestDisplayCodes[a], "");
        EXPECT_EQ(TestTitles[a], "");
        EXPECT_EQ(TestSituationCounts[a] + TestScaleCounts[a] + TestItemCounts[a], 0);
        EXPECT_EQ(TestNegateDeficitFlags[a], 0);
        // The scoring flag is filled with 1 for all slots before tests 9 and 10 are cleared, so an
        // undefined test has 1 here, unlike the other flag.
        EXPECT_EQ(TestStandardScoringFlags[a], 1);
        EXPECT_EQ(TestSituationLetters[a][1], " ");
        EXPECT_EQ(TestItemTexts[a][1][1], "");
    }
    // The text tables of titles and codes have 30 slots, while the counts and flags end at 20.
    for (int a = 21; a <= 30; ++a) EXPECT_EQ(TestDisplayCodes[a], "");
}

TEST_F(TestCatalogueTest, SituationsCarryTheirLettersAndStems)
{
    EXPECT_EQ(TestSituationLetters[1][1], "A");
    EXPECT_EQ(TestSituationLetters[1][6], "F");
    EXPECT_EQ(TestSituationTexts[1][6], "Wenn ich falsch beurteilt werde");
    EXPECT_EQ(TestSituationLetters[2][1], "K");
    EXPECT_EQ(TestSituationLetters[3][1], "T");
    EXPECT_EQ(TestSituationLetters[5][5], "UK");
    EXPECT_EQ(TestSituationLabels[5][3], "Stress mit Kind");
    // The trailing blank belongs to the stem, which an item such as "ist mit dem gegenwärtigen
    // Leben sehr zufrieden." completes.
    EXPECT_EQ(TestSituationTexts[13][1], "Er ");
    EXPECT_EQ(TestSituationTexts[4][1], "In meiner Vergangenheit (vor der Anklage oder Verhaftung):");
    EXPECT_EQ(TestSituationTexts[12][1], "In der Vergangenheit (vor Haft oder Verurteilung):");
    // Tests that define no letter keep the single blank written before the tests are built, not an
    // empty string.
    for (int a : {6, 7, 8, 9, 10, 11, 13, 14, 15}) EXPECT_EQ(TestSituationLetters[a][1], " ") << a;
    for (const TestRow& row : kTestRows) {
        // Runs over all 20 slots, so both a missing text and one too many are found.
        for (int s = 1; s <= 20; ++s) {
            const bool defined = s <= row.situations;
            EXPECT_EQ(TestSituationTexts[row.test][s].empty(), !defined) << row.test << "/" << s;
            EXPECT_EQ(TestSituationLabels[row.test][s].empty(), !defined) << row.test << "/" << s;
        }
    }
}

TEST_F(TestCatalogueTest, SharedScalesAndItemsAreCopiedFromTheirTest)
{
    for (int d = 1; d <= 17; ++d) {
        // Tests 2 and 3 both take their scales from test 1. Their codes are not compared here
        // because the pattern test already expects the same list for all three.
        for (int a : {2, 3}) {
            EXPECT_EQ(TestScaleNames[a][d], TestScaleNames[1][d]);
            EXPECT_EQ(TestScalePoles[a][d], TestScalePoles[1][d]);
            EXPECT_EQ(TestScaleShortNames[a][d], TestScaleShortNames[1][d]);
        }
        for (int i = 1; i <= 4; ++i) {
            // Test 2 takes over the items of test 1 as well, while test 3 has its own wording for
            // the same scales.
            EXPECT_EQ(TestItemTexts[2][d][i], TestItemTexts[1][d][i]);
            EXPECT_NE(TestItemTexts[3][d][i], TestItemTexts[1][d][i]);
        }
    }
    // Each pair is the test with borrowed scales followed by its source. The scales must match,
    // but the first item of each scale must be worded differently.
    for (const auto& [other, self] : {std::pair{12, 4}, std::pair{13, 6}, std::pair{14, 7}}) {
        for (int d = 1; d <= TestScaleCounts[self]; ++d) {
            EXPECT_EQ(TestScaleNames[other][d], TestScaleNames[self][d]);
            EXPECT_EQ(TestScalePoles[other][d], TestScalePoles[self][d]);
            EXPECT_EQ(TestScaleShortNames[other][d], TestScaleShortNames[self][d]);
            EXPECT_EQ(TestScaleCodes[other][d], TestScaleCodes[self][d]);
            EXPECT_NE(TestItemTexts[other][d][1], TestItemTexts[self][d][1]);
        }
    }
    EXPECT_EQ(TestItemTexts[1][1][1], "bin ich gekränkt");
    EXPECT_EQ(TestItemTexts[3][1][3], "beharrte ich auf meinem Recht");
    EXPECT_EQ(TestItemTexts[3][11][2], "habe ich legale Lösungsvorschläge gemacht");
    EXPECT_EQ(TestItemTexts[12][2][1], "Er redet über seine sexuellen Wünsche.");
    EXPECT_EQ(TestItemTexts[13][1][1], "ist mit dem gegenwärtigen Leben sehr zufrieden.");
    EXPECT_EQ(TestItemTexts[14][1][2], "Der Klient kann sich selbst helfen, wenn er vor Problemen steht.");
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(TestItemTexts[11][1][i].starts_with("In der vergangenen Stunde")) << i;
    EXPECT_EQ(TestScaleNames[1][1], "F60.0 Vorsicht vs. Paranoides Mißtrauen, Narzißmus");
    EXPECT_EQ(TestScalePoles[15][4], "Selbstkontrolle");
    EXPECT_EQ(TestScaleShortNames[4][10], "sexuelle Traumatisierung");
}

// Changes every kind of table the way the test presentation, the gender
// adaptation and the readers of older case files do.
void ScribbleOverTheCatalogue()
{
    TestTitles[4] = "Social sexual behaviour";
    TestSituationTexts[1][1] = "When I am left alone";
    TestSituationLetters[6][1] = "X";
    TestSituationLabels[20][20] = "stray";
    TestScaleNames[7][3] = "Self-control";
    TestScalePoles[7][2] = "Acceptance";
    TestScaleShortNames[7][1] = "Problem load";
    TestScalePoles[16][1] = "stray pole";
    TestScaleShortNames[3][19] = "stray short name";
    TestScaleCodes[1][1] = "VP";
    TestItemTexts[5][3][1] = "mag ich ihn trotzdem";
    TestItemTexts[20][20][20] = "stray item";
    // Tests 4 and 12 get larger counts, as a reader of the older layout sets them.
    TestScaleCounts[4] = 14;
    TestItemCounts[4] = 8;
    TestScaleCounts[12] = 14;
    TestItemCounts[12] = 8;
    // Turns a resource item into a deficit item, and the next line sets a kind in an undefined
    // test, so both directions of change are covered.
    TestItemKinds[11][4][1] = 0;
    TestItemKinds[19][1][1] = 1;
    TestFileCodes[15] = "PID";
    TestStandardScoringFlags[9] = 1;
    CorrelationMatrixMaxRow = 3;
    // From here on the prognosis tables and evaluation labels are changed. They are not part of
    // TestCatalogue and are restored by the second half of InitTestCatalogue.
    PrognosisIndicatorLabels[1][1] = "changed";
    PrognosisIndicatorLabels[6][1] = "changed";
    PrognosisIndicatorLabels[2][60] = "stray";
    PrognosisIndicatorCounts[3] = 99;
    TrendWords[6] = "flat";
    TestScoreTypeLabels[3][20] = "stray";
    TopicMethodSuggestions[30] = "stray";
    ScoreSourceNames[3] = "changed";
}

TEST_F(TestCatalogueTest, ASecondRunRestoresEveryTableAlsoAfterChanges)
{
    // Copies of the state after the fixture's run, against which both later runs are compared.
    const auto tests = std::make_unique<TTestCatalogue>(TestCatalogue);
    const auto scales = std::make_unique<TPrognosisScaleCatalogue>(PrognosisScaleCatalogue);
    const auto labels = std::make_unique<TEvaluationLabels>(EvaluationLabels);

    // Nothing was marked since SetUp, so this run must leave the tables as they are.
    InitTestCatalogue();
    EXPECT_TRUE(TestCatalogue == *tests);
    EXPECT_TRUE(PrognosisScaleCatalogue == *scales);
    EXPECT_TRUE(EvaluationLabels == *labels);

    ScribbleOverTheCatalogue();
    // Proves that the writes took effect; otherwise the comparisons after the restore would pass
    // without showing anything.
    ASSERT_FALSE(TestCatalogue == *tests);
    MarkTestCatalogueChanged();
    InitTestCatalogue();
    EXPECT_TRUE(TestCatalogue == *tests);
    EXPECT_TRUE(PrognosisScaleCatalogue == *scales);
    EXPECT_TRUE(EvaluationLabels == *labels);
    EXPECT_EQ(TestItemCounts[4], 6);
    EXPECT_EQ(TestScaleShortNames[7][1], "Problembelastung");
}

TEST_F(TestCatalogueTest, TheGermanDeficitPolesBecomeIndicatorsEvenAfterALanguageSwitch)
{
    const char* const poles[] = {"Problembelastung", "Suizidneigung",   "Intrusionen", "Selbstentfremdung",
                                 "Fremdsteuerung",   "Selbstverletzung", "Sadismus"};
    // Overwrites the live deficit poles, as a switch to another language would. The indicators
    // must still be German because they are built from the image and not from these tables.
    for (int d = 1; d <= 7; ++d) TestScaleShortNames[7][d] = "foreign";
    MarkTestCatalogueChanged();
    InitTestCatalogue();
    for (int d = 1; d <= 7; ++d) EXPECT_EQ(PrognosisIndicatorLabels[6][d], poles[d - 1]) << d;
    // The seven poles fill the first slots of prognosis scale 6, and its other indicators follow
    // from slot 8.
    EXPECT_EQ(PrognosisIndicatorLabels[6][8], "Mangelhafte Compliance");
}

// The prognosis tables follow the labels they take from the item catalogue
// also when nothing marked a change.
TEST_F(TestCatalogueTest, TheIndicatorsFollowALentLabelWithoutAMark)
{
    InitCatalogue();
    // Saved so that the original label can be put back and the change followed in both directions.
    const std::string need = ItemLabels[19][2];
    // The indicator takes the part after the colon, so this label must yield "Wohlbefinden".
    ItemLabels[19][2] = "W02_1 Handlungsbedarf: Wohlbefinden";
    InitTestCatalogue();
    EXPECT_EQ(PrognosisIndicatorLabels[7][1], "Wohlbefinden");
    ItemLabels[19][2] = need;
    // The run before this one cleared any mark, so only the comparison with the stored lent texts
    // can trigger this rebuild.
    InitTestCatalogue();
    EXPECT_EQ(PrognosisIndicatorLabels[7][1], "Gesundheit");
}

#if defined(ZV_BOUNDS_CHECK)
// The restore is skipped while nothing marked a change; the checked build
// stops at a table written behind its back.
TEST_F(TestCatalogueTest, AWriteWithoutMarkIsCaughtInTheCheckedBuild)
{
    InitTestCatalogue();
    // The statement runs in a child process, so the wrong count never reaches this one and the
    // second check starts from unchanged tables. The name in the pattern appears in both abort
    // messages.
    EXPECT_DEATH(
        {
            TestItemCounts[4] = 99;
            InitTestCatalogue();
        },
        "MarkTestCatalogueChanged");
    // TrendWords is an evaluation label, so this write passes the comparison of the test tables
    // and is found by the one against freshly built labels.
    EXPECT_DEATH(
        {
            TrendWords[1] = "anders";
            InitTestCatalogue();
        },
        "MarkTestCatalogueChanged");
}
#endif

} // namespace
