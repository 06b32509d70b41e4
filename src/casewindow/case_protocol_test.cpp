/*
 * Checks the protocol document from single number formats up to whole files. Most tests fill one
 * global interview record and the catalogue tables directly, run one section function and look for
 * exact lines, so no scoring has to run first. The file tests go through the writing function and
 * the window command and read the result back from a temporary folder. The last group compares
 * complete documents with stored reference texts. Since record, plan, counters and catalogue are
 * globals, the fixture resets them before and after each test, and a test that alters other
 * globals has to restore them itself.
 */
#include "casewindow/case_protocol.h"

#include <gtest/gtest.h>

#include <memory>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/item_types.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/catalogue/norm_tables.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/clearing.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "casewindow/case_window_test_fixture.h"
#include "scoring/numeric_routines.h"
#include "zvtest/temp_start_folder.h"
#include "shell/access_control.h"

namespace case_protocol_test {

namespace fs = std::filesystem;
using casewindowtest::CaseWindowTest;

// The same constant also goes into tables of doubles: the unit check below passes the integer form
// to a double parameter and still expects it to count as missing.
constexpr std::int32_t M = MissingValue;
// Test 20 is unused by the catalogue; the tests shape it as they need.
constexpr int kTest = 20;

// A global, because the hook is a plain function pointer and cannot capture a value from the test
// that sets it.
double gAnswerLevelT = MissingValueD;

// Stands in for the scoring engine's hook. It returns a pointer to a static record, which matches
// the rule that the result stays valid until the next call. Each call first sets the whole table
// to missing and then places one value, so nothing from an earlier case survives.
const TNormRecord* TValuesOfTheTest(const Befragung&)
{
    static const std::unique_ptr<TNormRecord> record = std::make_unique<TNormRecord>();
    TNormRecord& result = *record;
    for (auto& block : result.Test_Res)
        for (auto& row : block)
            for (auto& cell : row) cell = MissingValueD;
    // The row after the last situation holds values of the test as a whole, and its column 1 is
    // the answer level. With one situation that is row 2, so the test must be shaped before the
    // hook runs.
    result.Test_Res[kTest][TestSituationCounts[kTest] + 1][1] = gAnswerLevelT;
    return record.get();
}

// Compares whole lines, so padding and trailing blanks in the expected text count as well.
bool Has(const TDocumentLines& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool AnyStartsWith(const TDocumentLines& lines, const std::string& start)
{
    // A reverse search limited to position 0 can match only at the start, which makes it a prefix
    // test without scanning the rest of the line.
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
}

std::string LineStartingWith(const TDocumentLines& lines, const std::string& start)
{
    // Returns the first match. The marker for no match lets a caller compare presence, absence and
    // content in a single expectation, and it shows up readably when a test fails.
    for (const auto& l : lines)
        if (l.rfind(start, 0) == 0) return l;
    return "<none>";
}

// Gives each section test a neutral record: a first interview with no examined facts, no plan rows
// and no prognosis indicators. Tests then set just the values that their lines depend on.
class CaseProtocolTest : public CaseWindowTest {
protected:
    CaseProtocolTest()
    {
        // A fixed date keeps the first line of the document, and with it the reference texts, the
        // same on whatever day the tests run.
        TodayText = "17.12.2026";
        ClientFilePrefix = "0123m";
        AppointmentProtocolCount = 0;
        SessionsMissed = SessionsUnexcused = M;
        // Row 0 is cleared too, since it holds the plan's date and the text of its row count,
        // while rows 1 to 200 hold the entries.
        for (int c = 1; c <= 6; ++c)
            for (int row = 0; row <= 200; ++row) TherapyPlan[c][row].clear();
        TherapyPlanRowCount = 0;
        ClearCaseRecord(Record());
        ResetAllDifferenceArrays();
        Record().FactCheckStats = {};
        // Counts and flags start at 0 but the indicators start as missing. An indicator of 0 means
        // "nein", so zeros here would read as answered criteria.
        auto& p = Record().PrognosisResults;
        for (int k = 1; k <= 11; ++k) {
            p.PrognosisCarriedOverCountSB[k] = p.PrognosisCarriedOverCountFB[k] = 0;
            for (int m = 1; m <= 60; ++m) {
                p.PrognosisIndicatorFlags[k][m] = p.PrognosisCarriedOverSB[k][m] = p.PrognosisCarriedOverFB[k][m] = 0;
                p.PrognosisIndicatorsSB[k][m] = p.PrognosisIndicatorsFB[k][m] = M;
            }
        }
        // Text and number are set after the record was cleared. Number 0 is what makes the header
        // say "Erstbefragung" and keeps the comparison lines out.
        Record().InterviewNumberText = "0";
        Record().InterviewNumber = 0;
        gAnswerLevelT = MissingValueD;
    }
    // Undoes what the tests change outside their own objects: the hook, the record, the plan, the
    // archive mode and the catalogue.
    ~CaseProtocolTest() override
    {
        CaseProtocolServices() = {};
        ClearCaseRecord(Record());
        for (int c = 1; c <= 6; ++c)
            for (int row = 0; row <= 200; ++row) TherapyPlan[c][row].clear();
        AppointmentProtocolCount = 0;
        ArchiveModeFlag = false;
        // Tests overwrite titles, scales and item texts in the shared catalogue tables, so these
        // are marked as changed and initialised again before another test reads them.
        MarkTestCatalogueChanged();
        InitCatalogue();
    }

    // Slot 24 is kept apart from slot 1, which the command test fills by opening an interview from
    // disk.
    static Befragung& Record() { return Interviews[24]; }

    // Gives test 20 a title, a display code, situations and scales.
    static void ShapeTest(int situations, std::vector<std::string> codes, int items = 1)
    {
        MarkTestCatalogueChanged();
        TestTitles[kTest] = "Prüftest";
        TestDisplayCodes[kTest] = "KV-S";
        TestSituationCounts[kTest] = situations;
        // The catalogue tables count from 1 while the vector counts from 0, hence the shift by one
        // when the codes are stored below. Passing {"vp", "zs"} fills scales 1 and 2.
        TestScaleCounts[kTest] = static_cast<int>(codes.size());
        TestItemCounts[kTest] = items;
        for (int s = 1; s <= situations; ++s) {
            // Situations get letters in order, so situation 1 is A and situation 4 is D. The hint
            // lines name a situation by this letter.
            TestSituationLetters[kTest][s] = std::string(1, static_cast<char>('A' + s - 1));
            TestSituationLabels[kTest][s] = "Situation " + TestSituationLetters[kTest][s];
        }
        for (std::size_t c = 0; c < codes.size(); ++c) {
            TestScaleCodes[kTest][static_cast<int>(c) + 1] = codes[c];
            TestScaleNames[kTest][static_cast<int>(c) + 1] = "Skala " + codes[c];
        }
    }
    // Answers every cell of test 20, leaving the given number open.
    static void AnswerTest(int open = 0)
    {
        // The loops run to the current catalogue counts, so the test must have been shaped first.
        // The counter falls with every cell visited: with 1, the first cell of situation A stays
        // open and all later ones get the answer 1.
        Befragung& r = Record();
        for (int s = 1; s <= TestSituationCounts[kTest]; ++s)
            for (int c = 1; c <= TestScaleCounts[kTest]; ++c)
                for (int i = 1; i <= TestItemCounts[kTest]; ++i)
                    r.TestAnswers[kTest][s][c][i] = open-- > 0 ? OpenTestCell : 1;
    }
    // Returns a reference so that tests can assign to it. In the tables used here row 0 is the
    // whole test, rows 1 up to the number of situations are the situations, and the next row holds
    // overall figures. Column 0 is the total over the scales.
    static double& TS(int n, int row, int column) { return Record().TestScores[n][kTest][row][column]; }
    static double& TD(int m, int row, int column) { return Record().TestScoreDifferences[m][kTest][row][column]; }
    // Text and number have to agree, so they are changed together. Any number above 0 turns the
    // record into a later interview.
    static void MakeFollowUp(int number = 2)
    {
        Record().InterviewNumberText = std::to_string(number);
        Record().InterviewNumber = number;
    }

    // Starts from an empty document on each call, so positions such as doc[0] refer to the section
    // itself and repeated calls do not add up.
    static TDocumentLines Section(void (*append)(TDocumentLines&, const Befragung&))
    {
        TDocumentLines doc;
        append(doc, Record());
        return doc;
    }
};

// --- writing conventions ------------------------------------------------------------------

TEST(CaseProtocolConventions, NumberFormsTrendWordsAndLabels)
{
    using namespace protocol;
    // The expected length is spelled out here instead of being taken from the code, so an
    // accidental change of the separator is noticed.
    EXPECT_EQ(SeparatorLine(), std::string(61, '-'));
    EXPECT_EQ(Short(2.5), "2,5");
    EXPECT_EQ(Short(40), "40");
    // Padding fills up to three characters and does not cut: 7 gets two blanks in front, while
    // 1234 stays four characters wide.
    EXPECT_EQ(Padded(7), "  7");
    EXPECT_EQ(Padded(1234), "1234");
    // This form drops the zero before the point and trailing zeros after it, so 0.25 gives ".25"
    // and 1.5 with two decimals stays "1.5". It also rounds: 39.6 without decimals becomes 40.
    EXPECT_EQ(Decimals(0.25, 2), ".25");
    EXPECT_EQ(Decimals(1.5, 2), "1.5");
    EXPECT_EQ(Decimals(39.6, 0), "40");
    // The label counts characters, so labels with umlauts line up.
    EXPECT_EQ(Label("Bär:", 7), "Bär:   ");
    // A missing value is "k.A.", and its unit goes with it.
    EXPECT_EQ(Whole(MissingValue), "k.A.");
    EXPECT_EQ(Short(MissingValueD), "k.A.");
    EXPECT_EQ(Padded(MissingValueD), "k.A.");
    EXPECT_EQ(Decimals(MissingValueD, 2), "k.A.");
    EXPECT_EQ(Whole(MissingValue) + Unit(MissingValue, "%"), "k.A.");
    EXPECT_EQ(Whole(80) + Unit(80, "%"), "80%");
    EXPECT_EQ(Label("längerer Text", 3), "längerer Text");

    // The word's index is the class cut toward zero plus 6. So 2.9 becomes 2 and gives entry 8,
    // and -0.7 becomes 0 and gives entry 6. The cut comes before the range check: -5.9 still
    // counts as -5, whereas 6 and -6 fall outside and give an empty text.
    const struct {
        double Class;
        std::int32_t Word;   // entry of TrendWords, 0 = no word
    } cases[] = {{-5, 1}, {0, 6}, {5, 11}, {2.9, 8}, {-0.7, 6}, {-5.9, 1}, {6, 0}, {-6, 0}, {56789, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(TrendText(c.Class), c.Word == 0 ? std::string() : TrendWords[c.Word]) << c.Class;
}

// --- header ----------------------------------------------------------------------------------

TEST_F(CaseProtocolTest, HeaderLinesWithTheirConditions)
{
    // Phone and mail are left unset on purpose. Their lines are expected all the same, with
    // nothing after the colon, unlike the optional lines that the next test checks.
    Befragung& r = Record();
    r.Surname = "Muster";
    r.FirstName = "Erika";
    r.BirthDate = "15.03.1980";
    r.BirthPlace = "Kiel";
    r.Address = "Hafenweg 3";
    r.Therapist = "Dr. Brenner";
    r.InYearStatistics = true;
    r.CaseConferences = 4;
    // These three are code letters: "s" must become the offence group, "a" the form of therapy and
    // "h" the inpatient setting in the lines expected below.
    r.Delict = "s";
    r.TherapyForm = "a";
    r.Setting = "h";
    r.InterviewDate = "10.06.2020";
    MakeFollowUp(3);
    // With one preliminary talk, two appointment protocols, one missed and one unexcused session,
    // the line must read 3 offered, 1 attended and 1 unexcused.
    r.PreliminaryTalks = 1;
    AppointmentProtocolCount = 2;
    SessionsMissed = 1;
    SessionsUnexcused = 1;
    // Index 0 of the topic arrays stands for the whole anamnesis, so 400 of 500 answered matches
    // the given 80 percent. The values are set by hand and need to fit together, because the
    // section prints them as they stand.
    r.TopicCompleteness[0] = 80, r.TopicAnswered[0] = 400, r.TopicApplicable[0] = 500;
    r.TestCompletionMean = 60, r.ClientCompleteness = 85, r.TherapistCompleteness = 70;
    r.SelfRatingCompleteness = 65, r.OtherRatingCompleteness = 50;
    // The three outcomes add up to the facts examined: 3 consistent, 2 inconsistent and 1 without
    // evidence make 6.
    r.FactCheckStats.FactCheckableCount[0] = 30, r.FactCheckStats.FactCheckedCount[0] = 6;
    r.FactCheckStats.FactConsistentCount[0] = 3, r.FactCheckStats.FactInconsistentCount[0] = 2;
    r.FactCheckStats.FactWithoutEvidenceCount[0] = 1;
    r.FactCheckStats.FactCheckedPercentCriminality = 25, r.FactCheckStats.FactCheckedPercentOther = 16;
    const TDocumentLines expected{
        "ZELVARION Protokoll vom 17.12.2026",
        "",
        "Name: Muster",
        "Vorname: Erika",
        "geb. am: 15.03.1980 in Kiel",
        "Anschrift: Hafenweg 3",
        "Tel.: ",
        "eMail: ",
        "",
        "Zelvarion-Nr.: 0123m",
        "Interview: Dr. Brenner",
        "Aufnahme in Fallstatistik: ja",
        "Fallbesprechungen: 4",
        "Sexualstraftäter",
        "Beratung / Therapie: Gruppe (Aufbaustufe)",
        "Betreuung: stationär",
        "Angebotene Termine: 3, wahrgenommen: 1, unentschuldigt gefehlt: 1",
        "",
        "Befragung vom 10.06.2020 - 3. Befragung",
        "",
        "Vollständigkeit Anamnese insgesamt: 80% (400 von 500),  Tests & Checks: 60%",
        "- SB: 85%, Tests & Checks: 65%",
        "- FB: 70%, Fremdbilder: 50%",
        "",
        "Fehlercheck: 6 von 30 Fakten geprüft (Fakten zur Kriminalität: 25%, sonstige Fakten:16%)",
        "- 3 Fakten konsistent",
        "- 2 Fakten inkonsistent",
        "- 1 Fakten ohne Beleg",
        "",
        std::string(61, '-'),
    };
    // Comparing the complete list fixes the order and the blank lines too, which a search for
    // single lines would miss.
    EXPECT_EQ(Section(&AppendProtocolHeader), expected);
}

TEST_F(CaseProtocolTest, HeaderLeavesOutWhatTheRecordDoesNotHave)
{
    Befragung& r = Record();
    r.InterviewDate = "01.02.2021";
    // The first case has a delict code without a line of its own, an unknown therapy form and no
    // conference count. The second has an unknown setting, a year of death and a count of 0.
    const struct {
        const char* Delict;
        const char* Form;
        const char* Setting;
        const char* Death;
        std::int32_t Protocols;
        std::int32_t Conferences;
    } cases[] = {{"n", "x", "", "", 0, M}, {"", "", "q", "2020", 0, 0}};
    for (const auto& c : cases) {
        r.Delict = c.Delict, r.TherapyForm = c.Form, r.Setting = c.Setting, r.DeathText = c.Death;
        r.CaseConferences = c.Conferences;
        AppointmentProtocolCount = c.Protocols;
        const TDocumentLines doc = Section(&AppendProtocolHeader);
        // Between "Aufnahme in Fallstatistik" and the date block only the lines
        // that the record asks for.
        const auto at = std::find(doc.begin(), doc.end(), "Aufnahme in Fallstatistik: nein");
        ASSERT_NE(at, doc.end());
        const std::string death = c.Death;
        EXPECT_EQ(Has(doc, "verstorben im Jahr: 2020"), !death.empty());
        // A missing number of conferences drops the line, so the blank line before the date block
        // follows at once. A count of 0 is a real value and is printed. In the first case this
        // also shows that the delict "n" and the form "x" add nothing.
        EXPECT_EQ(*(at + 1), c.Conferences == M ? "" : "Fallbesprechungen: 0");
        EXPECT_FALSE(AnyStartsWith(doc, "Angebotene Termine"));
        EXPECT_TRUE(Has(doc, "Befragung vom 01.02.2021 - Erstbefragung"));
        EXPECT_FALSE(AnyStartsWith(doc, "- 0 Fakten"));   // nothing examined
        EXPECT_EQ(doc.back(), std::string(61, '-'));
    }
}

// --- test summary --------------------------------------------------------------------------

TEST_F(CaseProtocolTest, AnswerLevelTValueGivesLowAndHighScorerAtTheBounds)
{
    ShapeTest(1, {"vp", "zs"});
    // Gives the test a value for the whole, so that the summary has a result to print for it.
    TS(0, 0, 0) = 90;
    CaseProtocolServices().ComputeTValues = &TValuesOfTheTest;
    // Both bounds belong to the extremes: 40 is still low and 60 already high, while 41 and 59
    // give no line. The missing value is a large number, so without a check for presence it would
    // pass as a high score.
    const struct {
        double T;
        const char* Line;
    } cases[] = {{40, "- KV-S - Lowscorer (T-Wert Antwortniveau: 40)"},
                 {60, "- KV-S - Highscorer (T-Wert Antwortniveau: 60)"},
                 {41, nullptr},
                 {59, nullptr},
                 {MissingValueD, nullptr}};
    for (const auto& c : cases) {
        gAnswerLevelT = c.T;
        const TDocumentLines doc = Section(&AppendTestSummary);
        EXPECT_EQ(AnyStartsWith(doc, "- KV-S - Lowscorer") || AnyStartsWith(doc, "- KV-S - Highscorer"),
                  c.Line != nullptr)
            << c.T;
        // The prefix check above proves that a line exists. This one adds that it is the right
        // word with the right T-value.
        if (c.Line) {
            EXPECT_TRUE(Has(doc, c.Line)) << c.T;
        }
    }
}

TEST_F(CaseProtocolTest, SituationHintsNeedACompleteTestAndTrendRowsAFollowUp)
{
    // Four situations, five scales and five items give 100 cells, so one open cell costs exactly
    // one percent of completeness.
    ShapeTest(4, {"vp", "zs", "ab", "cd", "ef"}, 5);   // 100 cells
    TS(0, 0, 0) = 80;
    TS(0, 0, 1) = 55;
    TS(1, 0, 1) = 120;
    // Row 5 is the one after the four situations. Its columns 8 and 9 are the shares of person and
    // situation, printed without decimals: 62.4 becomes 62 and 37.6 becomes 38.
    TS(0, 5, 8) = 62.4, TS(0, 5, 9) = 37.6;
    // Positive entries are peaks and negative ones are depths. Row 1 column 1 gives "A: vp", row 3
    // column 2 gives "C: zs", and the -1 in row 2 column 3 gives "B: ab" among the depths.
    TS(5, 1, 1) = 1, TS(5, 3, 2) = 2, TS(5, 2, 3) = -1;
    // Here the row is itself a scale: the entry in row 1 column 2 links vp with zs, and the
    // negative one in column 3 prints ab with a minus sign.
    TS(7, 1, 2) = 1, TS(7, 1, 3) = -1;
    // The trend values are present from the start, so their absence in the first check can only
    // come from the interview being the first one.
    TD(4, 0, 0) = 2, TD(4, 0, 1) = 1;
    AnswerTest();
    TDocumentLines doc = Section(&AppendTestSummary);
    EXPECT_TRUE(Has(doc, "- KV-S - Persönlichkeitsanteil:   62%"));
    EXPECT_TRUE(Has(doc, "- KV-S - Situationsanteil:        38%"));
    EXPECT_TRUE(Has(doc, "- KV-S - situationsabhängige Spitzen:  A: vp  C: zs"));
    EXPECT_TRUE(Has(doc, "- KV-S - situationsabhängige Tiefen:  B: ab"));
    EXPECT_TRUE(Has(doc, "- KV-S - Komorbidität:  vp: zs -ab"));
    EXPECT_TRUE(Has(doc, "          $  vp $  zs $  ab $  cd $  ef $  "));
    EXPECT_TRUE(Has(doc, "   > DIM  $  55 $ --- $ --- $ --- $ --- $ "));
    EXPECT_TRUE(Has(doc, "   > RDQ  $ 120 $ --- $ --- $ --- $ --- $ "));
    EXPECT_FALSE(AnyStartsWith(doc, "    Trend $ "));   // a first interview

    // Nothing but the interview number changes. The trend row now appears with its 1, and the
    // whole-test trend of 2 picks word 8, that is 2 plus 6.
    MakeFollowUp();
    doc = Section(&AppendTestSummary);
    EXPECT_TRUE(Has(doc, "    Trend $   1 $ --- $ --- $ --- $ --- $ "));
    EXPECT_EQ(LineStartingWith(doc, "  * Prüftest:"), protocol::Label("  * Prüftest:", 50) + " 80 (Trend: " +
                                                           TrendWords[8] + ")");

    // One open cell of 100: 99 percent, neither situation nor comorbidity lines.
    AnswerTest(1);
    doc = Section(&AppendTestSummary);
    EXPECT_FALSE(AnyStartsWith(doc, "- KV-S - situationsabhängige"));
    EXPECT_FALSE(AnyStartsWith(doc, "- KV-S - Komorbidität"));
    EXPECT_TRUE(AnyStartsWith(doc, "- KV-S - Persönlichkeitsanteil"));
}

TEST_F(CaseProtocolTest, IpsativePeaksAndDepthsSkipMissingCells)
{
    ShapeTest(4, {"vp", "zs", "ab"});
    TS(0, 0, 0) = 80;
    // A scale counts as a peak or a depth by its whole-test cell or by at least two of the four
    // situations. In the last case -1 and -2 make ab a depth, while the single 3 is not enough for
    // a peak. A missing cell holds a large positive number and must not be taken for a peak.
    const struct {
        double Whole[3];         // TS 3(0, c)
        double Situations[4];    // TS 3(1..4, 3)
        const char* Peaks;
        const char* Depths;
    } cases[] = {
        {{M, 2, -1}, {M, M, M, M}, " zs", " ab"},          // a missing whole-test cell is no peak
        {{M, M, M}, {1, 1, M, M}, " ab", nullptr},         // two of four situations suffice
        {{M, M, M}, {1, M, M, M}, nullptr, nullptr},       // one of four does not
        {{M, M, M}, {-1, -2, 3, M}, nullptr, " ab"},
    };
    for (const auto& c : cases) {
        for (int col = 1; col <= 3; ++col) TS(3, 0, col) = c.Whole[col - 1];
        // Only scale 3 gets situation values, so a hint for vp or zs could come only from the
        // whole-test row.
        for (int row = 1; row <= 4; ++row) TS(3, row, 3) = c.Situations[row - 1];
        const TDocumentLines doc = Section(&AppendTestSummary);
        // The full line is compared, so an additional scale after the expected one fails the test
        // as well. A null entry means that the line has to be absent.
        EXPECT_EQ(LineStartingWith(doc, "- KV-S - ipsative Spitzen:"),
                  c.Peaks ? std::string("- KV-S - ipsative Spitzen:") + c.Peaks : "<none>");
        EXPECT_EQ(LineStartingWith(doc, "- KV-S - ipsative Tiefen:"),
                  c.Depths ? std::string("- KV-S - ipsative Tiefen:") + c.Depths : "<none>");
    }
}

// --- anamnesis and prognosis summaries --------------------------------------------------------

TEST_F(CaseProtocolTest, WholeAnamnesisInOneFormByExaminedFactsAndTrivialisationByV)
{
    Befragung& r = Record();
    r.TopicCompleteness[0] = 75;
    // In these rows 0 is the number of evaluated items, 1 the deficits, 2 the resources and 3 the
    // quotient. The client reports 5 deficits and 8 resources, the corrected view 6 deficits.
    auto& sb = r.ItemClassesSB[0][0];
    auto& fb = r.ItemClassesFB[0][0];
    sb[0] = 20, sb[1] = 5, sb[2] = 8, sb[3] = 110;
    fb[0] = 20, fb[1] = 6, fb[2] = 8, fb[3] = 105;
    r.ItemClassesFacts[0][0][3] = 95;

    // No fact has been examined yet, so the short form with just the self-image is expected, even
    // though values for facts and effect are already filled in.
    TDocumentLines doc = Section(&AppendAnamnesisSummary);
    EXPECT_TRUE(Has(doc, "  * Selbstbild des Klienten: 110"));
    EXPECT_TRUE(Has(doc, " (Datenbasis: 75%)"));
    EXPECT_FALSE(AnyStartsWith(doc, "  * Klient:"));
    EXPECT_FALSE(AnyStartsWith(doc, "  * Effekt:"));
    EXPECT_FALSE(AnyStartsWith(doc, "    > Bagatellisierung"));

    // One examined fact or more switches to the long form with client, facts and effect. The
    // choice depends on this count and not on whether the other tables hold values.
    r.FactCheckStats.FactCheckedCount[0] = 3;
    // The number of items is the added deficits plus the lost resources. With 8 resources it is (6
    // - 5) + (8 - 8) = 1, with 9 it is 0 and no line appears. With 12 it is -3, which is reported
    // as self-critical with 3 items.
    const struct {
        std::int32_t FbResources;   // V = 3 - (FbResources - 6)
        const char* Line;
    } cases[] = {{8, "    > Bagatellisierung: bei 1 Item"},
                 {7, "    > Bagatellisierung: bei 2 Items"},
                 {9, nullptr},
                 {10, "    > Selbstkritische Darstellung: bei 1 Item"},
                 {12, "    > Selbstkritische Darstellung: bei 3 Items"}};
    for (const auto& c : cases) {
        fb[2] = c.FbResources;
        doc = Section(&AppendAnamnesisSummary);
        EXPECT_FALSE(AnyStartsWith(doc, "  * Selbstbild des Klienten"));
        EXPECT_TRUE(Has(doc, "  * Klient:  110"));
        EXPECT_TRUE(Has(doc, "  * Fakten:  95"));
        EXPECT_TRUE(Has(doc, "  * Effekt:  105"));
        EXPECT_TRUE(Has(doc, "  (Datenbasis: 75%)"));
        const bool any = AnyStartsWith(doc, "    > Bagatellisierung") || AnyStartsWith(doc, "    > Selbstkritische");
        EXPECT_EQ(any, c.Line != nullptr) << c.FbResources;
        if (c.Line) {
            EXPECT_TRUE(Has(doc, c.Line)) << c.FbResources;
        }
    }
}

TEST_F(CaseProtocolTest, TopicsOfTheSummaryWithAndWithoutValues)
{
    Befragung& r = Record();
    r.ItemClassesSB[2][0][3] = 90;
    r.ItemClassesFB[2][0][3] = 70;
    r.FactCheckStats.FactCheckedCount[2] = 1;
    // Topic 21 gets the same values as topic 2, so that the count below can show a difference in
    // treatment.
    r.ItemClassesSB[21][0][3] = 90;
    r.ItemClassesFB[21][0][3] = 70;
    r.FactCheckStats.FactCheckedCount[21] = 1;
    const TDocumentLines doc = Section(&AppendAnamnesisSummary);
    // Topic 1 has no values but is still listed with a remark, whereas topic 26 must not appear in
    // the list at all.
    EXPECT_TRUE(Has(doc, protocol::Label("  * " + TopicNames[1] + ": ", 48) + "keine Angaben"));
    EXPECT_TRUE(Has(doc, protocol::Label("  * " + TopicNames[2] + ": ", 48) + " 90"));
    // Exactly one such line is expected. Topic 2 prints its quotient after the fact check, and
    // topic 21 must not add a second one despite equal values.
    EXPECT_EQ(std::count(doc.begin(), doc.end(), protocol::Label("    > !! RDQ nach Fehlercheck: ", 48) + " 70"), 1);
    EXPECT_FALSE(AnyStartsWith(doc, "  * " + TopicNames[26] + ":"));
}

TEST_F(CaseProtocolTest, SummaryDifferenceLineNeedsABaseAboveHalfTheIndicators)
{
    // The bound in the cases below is half of this count, so a change of the catalogue should stop
    // the test here instead of failing in a puzzling way.
    ASSERT_EQ(PrognosisIndicatorCounts[1], 54);
    MakeFollowUp();
    Befragung& r = Record();
    r.PrognosisResults.PrognosisPresentSB[1] = 12;
    r.PrognosisResults.PrognosisMissingSB[1] = 0;
    r.PrognosisResults.PrognosisCompletenessSB[1] = 100;
    r.PrognosisDiffs.PrognosisDiffsSB[1][0] = -3;
    r.PrognosisDiffs.PrognosisTrendSB[1][0] = -1;
    // Half of 54 is 27, and the base has to lie above it: 28 prints the line and 27 does not. At
    // 100 the line is printed without naming the base.
    const struct {
        std::int32_t Base;
        bool Line;
    } cases[] = {{28, true}, {27, false}, {100, true}};
    for (const auto& c : cases) {
        r.PrognosisDiffs.PrognosisComparedCompletenessSB[1] = c.Base;
        const TDocumentLines doc = Section(&AppendAnamnesisSummary);
        EXPECT_TRUE(Has(doc, "  * Selbsteinschätzung: 12 von 54 Kriterien erfüllt"));
        // Trend -1 picks word 5. The base is part of the text only below 100, so the expected line
        // is put together the same way for each case.
        const std::string base = c.Base < 100 ? ", Datenbasis: " + std::to_string(c.Base) + "%" : "";
        EXPECT_EQ(Has(doc, "    > Differenz zur Erstbefragung: -3 (Trend: " + TrendWords[5] + base + ")"), c.Line)
            << c.Base;
    }
}

TEST_F(CaseProtocolTest, OrientationTableListsRowsWithAPresentCell)
{
    Befragung& r = Record();
    // All cells are set to missing first, because a 0 counts as an answer and would bring its row
    // into the table.
    for (int s = 1; s <= 5; ++s)
        for (int j = 1; j <= 18; ++j) r.SexualPreferenceTable[s][j] = M;
    EXPECT_FALSE(AnyStartsWith(Section(&AppendAnamnesisSummary), "Sexuelle Orientierung"));
    // A 1 prints "ja" and a 0 prints "nein". The 2 is neither and gets the same dashes as the
    // missing cell that follows it.
    r.SexualPreferenceTable[1][2] = 1;
    r.SexualPreferenceTable[2][2] = 0;
    r.SexualPreferenceTable[3][2] = 2;
    const TDocumentLines doc = Section(&AppendAnamnesisSummary);
    std::string header = std::string(19, ' ') + "$ ";
    for (int s = 1; s <= 5; ++s) header += ScoreSourceCodes[s] + "$ ";
    EXPECT_TRUE(Has(doc, header));
    EXPECT_TRUE(Has(doc, "- " + protocol::Label(SexualOrientationLabels[2], 16) + " $   ja  $  nein $  ---- $  ---- $ "));
    // Row 1 has no present cell and is left out, while the table itself is shown because of row 2.
    EXPECT_FALSE(AnyStartsWith(doc, "- " + protocol::Label(SexualOrientationLabels[1], 16) + " $"));
}

// --- therapy plan and topic details -------------------------------------------------------------

TEST_F(CaseProtocolTest, PlanListsItsRowsAlsoWhenTheCountIsNoNumber)
{
    // Row 0 carries the heading values: column 1 the plan's date and column 2 the number of topics
    // as typed. Text that is not a number is printed unchanged, as in "abc Therapiethemen:".
    TherapyPlan[1][0] = "01.03.2021";
    TherapyPlan[2][0] = "abc";
    for (int row = 1; row <= 2; ++row)
        for (int c = 1; c <= 6; ++c) TherapyPlan[c][row] = "z" + std::to_string(row) + std::to_string(c);
    // Row 200 is the last one of the table. Filling just one of its columns also shows that the
    // empty cells keep their separators.
    TherapyPlan[2][200] = "letzte Zeile";
    // A count of 1 limits the list to the first row. A missing or negative count sets no limit, so
    // every row with content is listed, right up to row 200.
    const struct {
        std::int32_t Count;
        std::vector<bool> Listed;   // rows 1, 2 and 200
    } cases[] = {{M, {true, true, true}}, {1, {true, false, false}}, {-4, {true, true, true}}};
    for (const auto& c : cases) {
        TherapyPlanRowCount = c.Count;
        const TDocumentLines doc = Section(&AppendTherapyPlanAndTopics);
        // Stops before the fixed positions below are read from a document that is too short.
        ASSERT_GE(doc.size(), 7u);
        EXPECT_EQ(doc[0], "Therapieplan vom 01.03.2021:");
        EXPECT_EQ(doc[2], "abc Therapiethemen:");
        EXPECT_EQ(doc[4], "Beginn $ Thema $ Gewichtung $ Methode, Kommentar $ Bearbeitungsstand $ Beendet $ ");
        EXPECT_EQ(Has(doc, "z11 $ z12 $ z13 $ z14 $ z15 $ z16 $ "), c.Listed[0]) << c.Count;
        EXPECT_EQ(Has(doc, "z21 $ z22 $ z23 $ z24 $ z25 $ z26 $ "), c.Listed[1]) << c.Count;
        EXPECT_EQ(Has(doc, " $ letzte Zeile $  $  $  $  $ "), c.Listed[2]) << c.Count;
        EXPECT_TRUE(Has(doc, "Abkürzungen: " + TherapyMethodLegend));
    }
}

TEST_F(CaseProtocolTest, ItemLinesWithAnswerTextsAndCriteria)
{
    // Topic 1's first items as the test needs them.
    MarkCatalogueChanged();
    Befragung& r = Record();
    DerivedVariableLabels[1][1][0] = "H01 Mehrfachwahl";
    ItemTypes[1][1] = ItemTypeMultipleChoice;
    for (int n = 0; n <= 9; ++n) OptionTexts[1][1][n] = "Option " + std::to_string(n);
    // Each digit of a multiple-choice answer names one option, so "135" lists options 1, 3 and 5
    // separated by commas.
    r.Answers[1][1] = "135";
    DerivedVariableLabels[1][2][0] = "H02 Zahl";
    ItemTypes[1][2] = ItemTypeNumber;
    // For a number item the hint text follows the answer as its unit, giving "1 Jahre".
    ItemHintTexts[1][2] = "Jahre";
    r.Answers[1][2] = "1";
    r.ItemValuesSB[1][2][0] = 1;
    r.ItemClassesSB[1][2][0] = -1;
    // A sign of -1 with weight 2 prints as "< 2" and a sign of 1 with weight 5 as "> 5". The value
    // 1 lies in the first area, which fits the deficit class set above.
    DeficitArea1Signs[1][2][0] = -1, DeficitArea1Weights[1][2][0] = 2;
    DeficitArea2Signs[1][2][0] = 1, DeficitArea2Weights[1][2][0] = 5;
    DerivedVariableLabels[1][3][0] = "H03 Wahl";
    ItemTypes[1][3] = ItemTypeSingleChoice;
    OptionTexts[1][3][2] = "zwei";
    // The answer is empty, but the negative rating comes with a corrected value. The item has to
    // be listed for the sake of the fact, whose code "2" is shown as the option text "zwei".
    r.Answers[1][3] = "";
    r.FactRatings[1][3] = -1;
    r.FactValues[1][3] = "2";
    DerivedVariableLabels[1][4][0] = "H04 Ressource";
    ItemTypes[1][4] = ItemTypeNumber;
    ItemHintTexts[1][4] = "";
    r.Answers[1][4] = "3";
    r.ItemValuesSB[1][4][0] = 3;
    r.ItemClassesSB[1][4][0] = 1;
    // Without a sign for the resource area there is no criterion to print, so the line ends after
    // "Kriterium: ".
    ResourceAreaSigns[1][4][0] = M;
    DerivedVariableLabels[1][5][0] = "H05 leer";
    // The missing value written as text counts as no answer, and the item is left out instead of
    // showing the number.
    r.Answers[1][5] = "56789";
    // Marking the items as not checkable keeps a remark about the fact check off the expected
    // lines.
    for (int i = 1; i <= 5; ++i) FactCheckable[1][i] = 0;

    const TDocumentLines doc = Section(&AppendTherapyPlanAndTopics);
    EXPECT_TRUE(Has(doc, "H01 Mehrfachwahl: Option 1, Option 3, Option 5"));
    EXPECT_TRUE(Has(doc, "H02 Zahl: 1 Jahre = Defizit (Basis: 1 Kriterium: < 2, > 5)"));
    EXPECT_TRUE(Has(doc, "H03 Wahl: "));
    EXPECT_TRUE(Has(doc, "  > Fakt: zwei"));
    EXPECT_TRUE(Has(doc, "H04 Ressource: 3 = Ressource (Basis: 3 Kriterium: "));
    EXPECT_FALSE(AnyStartsWith(doc, "H05 leer"));
}

TEST_F(CaseProtocolTest, TopicBlockFactCheckLinesAndComponents)
{
    MarkCatalogueChanged();
    Befragung& r = Record();
    auto& f = r.FactCheckStats;
    // Of four checkable facts two were examined, one consistent and one not. The third count is 0
    // and is still printed in the line of outcomes.
    f.FactCheckableCount[1] = 4, f.FactCheckedCount[1] = 2, f.FactConsistentCount[1] = 1;
    f.FactInconsistentCount[1] = 1, f.FactWithoutEvidenceCount[1] = 0;
    r.TopicCompleteness[1] = 50;
    auto& sb = r.ItemClassesSB[1][0];
    auto& fb = r.ItemClassesFB[1][0];
    // Deficits are shown with a minus sign, so these rows read "R: 2 D: -1" and "R: 2 D: -2". One
    // more deficit and equal resources give a difference of 1, reported as one item.
    sb[0] = 4, sb[1] = 1, sb[2] = 2, sb[3] = 120;
    fb[0] = 4, fb[1] = 2, fb[2] = 2, fb[3] = 100;
    DerivedVariableLabels[1][1][0] = "H01 Frage";
    ItemTypes[1][1] = ItemTypeNumber;
    ItemHintTexts[1][1] = "";
    // The item is checkable and rated 1, which together produce the ending "Fehlercheck: OK".
    FactCheckable[1][1] = 1;
    r.Answers[1][1] = "4";
    r.ItemValuesSB[1][1][0] = 4;
    r.FactRatings[1][1] = 1;
    // Index 1 and above in the last dimension are components of the item, and index 0 is the item
    // itself. A component gets its own line below the answer.
    DerivedVariableLabels[1][1][1] = "Teilwert";
    // The same number appears in two forms: ".5" as the value and "0,5" as the base. Class 0 is
    // the middle class, printed as "Reserve".
    r.ItemValuesSB[1][1][1] = 0.5;
    r.ItemClassesSB[1][1][1] = 0;
    r.ItemHints[1][1] = "Hinweis zum Item";

    const TDocumentLines doc = Section(&AppendTherapyPlanAndTopics);
    const std::string topic = "Thema " + TopicCodes[1] + ": " + TopicNames[1] + " (50%)";
    // The block is found by its title and compared from there on, so topics printed before it do
    // not matter.
    const auto at = std::find(doc.begin(), doc.end(), topic);
    ASSERT_NE(at, doc.end());
    const TDocumentLines expected{topic,
                                  "Fehlercheck: 2 von 4 Fakten geprüft:",
                                  "1 konsistent, 1 inkonsistent, 0 ohne Beleg",
                                  "* RDQ Klient: 120 (R: 2 D: -1 von 4 Items)",
                                  "* RDQ Effekt: 100 (R: 2 D: -2 von 4 Items)",
                                  "  > Bagatellisierung: bei 1 Item",
                                  "",
                                  "H01 Frage: 4 - Fehlercheck: OK",
                                  "Teilwert: .5 = Reserve (Basis: 0,5)",
                                  ">>> Hinweis zum Item"};
    // The ten lines are compared as one piece, which also fixes the blank line before the first
    // item and the item's hint after its component.
    EXPECT_EQ(TDocumentLines(at, at + static_cast<long>(expected.size())), expected);
    // Topic 13 has no fact-check line.
    const auto motivation = std::find(doc.begin(), doc.end(), "Thema " + TopicCodes[13] + ": " + TopicNames[13] + " (" +
                                                                  std::to_string(r.TopicCompleteness[13]) + "%)");
    ASSERT_NE(motivation, doc.end());
    EXPECT_NE((motivation + 1)->rfind("Fehlercheck:", 0), 0u);
}

// --- test tables and prognosis details --------------------------------------------------------------

TEST_F(CaseProtocolTest, TestTablesFollowTheComparisonFlag)
{
    ShapeTest(2, {"vp", "zs"});
    TS(0, 0, 0) = 80;
    // With two situations the overall figures stand in row 3. Column 1 is the answer level,
    // printed as "1,5".
    TS(0, 3, 1) = 1.5;
    TS(0, 3, 2) = 3;
    // A single filled cell is enough for the table of strengths and weaknesses to appear, while a
    // table without any values is dropped together with its title.
    TS(3, 0, 1) = 1;
    // The differences are filled before the flag is set, so the first pass proves that values
    // alone do not bring out the comparison tables. The trend of 1 beside the quotient is printed
    // even then.
    TD(0, 0, 0) = -4;
    TD(4, 0, 0) = 1;
    TD(4, 0, 1) = 1;
    TDocumentLines doc = Section(&AppendTestTablesAndPrognosis);
    EXPECT_TRUE(Has(doc, "Abkürzungen - Prüftest: "));
    EXPECT_TRUE(Has(doc, "A - Situation A"));
    EXPECT_TRUE(Has(doc, "zs - Skala zs"));
    EXPECT_TRUE(Has(doc, "Testwerte - Prüftest: "));
    EXPECT_TRUE(Has(doc, "Ressourcen-Defizite-Quotient $ 80 (Trend: " + TrendWords[7] + ")"));
    EXPECT_TRUE(Has(doc, "Antwortniveau $ 1,5"));
    EXPECT_TRUE(Has(doc, "Stärken-Schwächen-Verteilung - Prüftest: "));
    EXPECT_FALSE(AnyStartsWith(doc, "Boden-Decken-Effekte"));   // an empty table is left out
    EXPECT_FALSE(AnyStartsWith(doc, "Differenz "));
    EXPECT_FALSE(AnyStartsWith(doc, "Differenzen"));

    // The titles of the comparison tables take their number from this global index and not from
    // the record, whose own number is still 0.
    CurrentInterviewIndex = 2;
    Record().ComparisonInfo.TestTrendFlags[kTest] = true;
    doc = Section(&AppendTestTablesAndPrognosis);
    EXPECT_TRUE(Has(doc, "Differenzen der 2. Befragung zur Erstbefragung (Baseline) - Prüftest: "));
    EXPECT_TRUE(Has(doc, "Differenz Ressourcen-Defizite-Quotient $ -4"));
    EXPECT_TRUE(Has(doc, "Trend nach der Erstbefragung - Prüftest: "));
    // The legend follows both trend tables, also the empty SSV trend table.
    EXPECT_EQ(std::count(doc.begin(), doc.end(), TrendLegend[1]), 2);
    EXPECT_FALSE(AnyStartsWith(doc, "SSV-Trend nach der Erstbefragung"));
    // The fixture does not reset this index, so it is set back to missing here for the tests that
    // follow.
    CurrentInterviewIndex = M;
}

TEST_F(CaseProtocolTest, PrognosisDetailsPerIndicator)
{
    MakeFollowUp();
    Befragung& r = Record();
    auto& p = r.PrognosisResults;
    auto& d = r.PrognosisDiffs;
    const int k = 11;
    const std::int32_t n = PrognosisIndicatorCounts[k];
    // The cases below use indicators 1 and 2 and a base of up to 4, so the scale must have a few
    // indicators for them to make sense.
    ASSERT_GE(n, 3);
    p.PrognosisPresentSB[k] = 2, p.PrognosisMissingSB[k] = 2, p.PrognosisClassWordSB[k] = "gering";
    p.PrognosisCarriedOverCountSB[k] = 1;
    p.PrognosisPresentFB[k] = 3, p.PrognosisFlaggedCount[k] = 1, p.PrognosisMissingFB[k] = 0;
    for (int m = 1; m <= n; ++m) p.PrognosisIndicatorsSB[k][m] = 0;
    // Indicator 1 has no answer from the client but a flagged "ja" from the other side, so it
    // prints "fehlt" with a plain second line.
    p.PrognosisIndicatorsSB[k][1] = M;
    p.PrognosisIndicatorFlags[k][1] = 1;
    p.PrognosisIndicatorsFB[k][1] = 1;
    // Indicator 2 is answered "nein" with a value carried over from the first interview, which
    // adds the star. The flagged "ja" contradicts it, so the second line carries the exclamation
    // marks.
    p.PrognosisIndicatorsSB[k][2] = 0;
    p.PrognosisCarriedOverSB[k][2] = 1;
    p.PrognosisIndicatorFlags[k][2] = 1;
    p.PrognosisIndicatorsFB[k][2] = 1;
    // Both sides get the same trend, so that the check at the end can show it printed once, on the
    // client's line.
    d.PrognosisTrendSB[k][2] = 1;
    d.PrognosisTrendFB[k][2] = 1;
    d.PrognosisDiffsSB[k][0] = 2, d.PrognosisTrendSB[k][0] = 1;
    // The warning about too few answers depends on the share of missing indicators being above 20
    // percent. It is worked out from the catalogue count here, so the expectation holds if the
    // scale gets more or fewer indicators.
    const std::string sbLine = "  * Selbsteinschätzung: 2 von " + std::to_string(n) +
                               " Kriterien erfüllt (2 fehlende Angaben) - gering" +
                               (2 * 100.0 / n > 20 ? " (zuwenige Angaben für die Prognoseschätzung!)" : "") +
                               " (1 Angaben aus Erstbefragung (*)";
    // The base decides about the difference line: with 2 the line has the trend alone, with 3 the
    // number of missing answers is added, and with 4 the line is left out.
    const struct {
        std::int32_t Base;
        const char* Diff;
    } cases[] = {{3, " (Trend: {}, 3 fehlende Angaben)"}, {2, " (Trend: {})"}, {4, nullptr}};
    for (const auto& c : cases) {
        d.PrognosisComparedCompletenessSB[k] = c.Base;
        const TDocumentLines doc = Section(&AppendTestTablesAndPrognosis);
        EXPECT_TRUE(Has(doc, "- " + PrognosisScaleNames[k] + ": "));
        EXPECT_TRUE(Has(doc, sbLine)) << LineStartingWith(doc, "  * Selbst");
        if (c.Diff) {
            std::string diff = c.Diff;
            // The placeholder stands for the trend word, which comes from a table filled at run
            // time and so cannot be part of the literal.
            diff.replace(diff.find("{}"), 2, TrendWords[7]);
            EXPECT_TRUE(Has(doc, "    > Differenz zur Erstbefragung: 2" + diff)) << c.Base;
        } else {
            EXPECT_FALSE(AnyStartsWith(doc, "    > Differenz zur Erstbefragung")) << c.Base;
        }
        EXPECT_TRUE(Has(doc, "  * Fremdeinschätzung:  3 von " + std::to_string(n) +
                                 " Kriterien erfüllt (davon 1x Fakt/Fremdbild)"));
        // The labels are padded to 65 so that the answers line up in one column. The expected text
        // is built with the same helper, since the label texts come from the catalogue.
        EXPECT_TRUE(Has(doc, protocol::Label("  * " + PrognosisIndicatorLabels[k][1] + ": ", 65) + "fehlt   "));
        EXPECT_TRUE(Has(doc, protocol::Label("    >  Fremdbild: ", 65) + "ja      "));
        EXPECT_TRUE(Has(doc, protocol::Label("  * " + PrognosisIndicatorLabels[k][2] + ": ", 65) + "nein (*) (Trend: " +
                                 TrendWords[7] + ")"));
        // The same trend on the therapist's side is not repeated.
        EXPECT_TRUE(Has(doc, protocol::Label("    > !! Fremdbild: ", 65) + "ja      "));
    }
}

// --- the document file ----------------------------------------------------------------------------

class CaseProtocolFileTest : public CaseProtocolTest {
protected:
    std::string Protocol(const std::string& name) const { return folder.ReadFile("Auswertungen/" + name); }
    bool HasProtocol(const std::string& name) const { return fs::exists(folder / "Auswertungen" / name); }
};

TEST_F(CaseProtocolFileTest, NameFromTheCaseFileAndTheClosingMessage)
{
    // A client number of 4 digits takes the first 9 characters, so "0123m2ebp.ani" gives
    // "0123m2ebp". With 3 digits 8 characters are enough to give "123m2ebp". The third case
    // repeats the first name in archive mode with another surname, to show that the file is
    // replaced.
    const struct {
        const char* File;
        Byte Digits;
        bool Archive;
        const char* Name;
    } cases[] = {{"0123m2ebp.ani", 4, false, "ZV_0123m2ebp_Protokoll.doc"},
                 {"123m2ebp.ani", 3, false, "ZV_123m2ebp_Protokoll.doc"},
                 {"0123m2ebp.ani", 4, true, "ZV_0123m2ebp_Protokoll.doc"}};
    for (const auto& c : cases) {
        ArchiveModeFlag = c.Archive;
        Befragung& r = Record();
        r.ClientNumberLength = c.Digits;
        r.Surname = c.Archive ? "Zweiter" : "Erster";
        // Each round starts with an empty message list, because exactly one message is expected
        // per document.
        ui.Clear();
        EXPECT_TRUE(WriteCaseProtocol(c.File, r));
        EXPECT_EQ(ui.messages, std::vector<std::string>{std::string("Protokoll im Ordner \"Auswertungen\" unter \"") +
                                                        c.Name + "\" gespeichert!"});
        ASSERT_TRUE(HasProtocol(c.Name)) << c.Name;
        // The file holds the document of the record as it was written, whole.
        EXPECT_EQ(Protocol(c.Name), DocumentText(CaseProtocolLines(r))) << c.Name;
    }
    // A first interview is not compared with itself.
    EXPECT_TRUE(calls.empty());
    // The archive run replaced the first protocol of the same name.
    EXPECT_NE(Protocol("ZV_0123m2ebp_Protokoll.doc").find("Name: Zweiter\r\n"), std::string::npos);
    // Three writes under two names have to leave two files, so no temporary file may remain in the
    // folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "Auswertungen"), fs::directory_iterator()), 2);
}

TEST_F(CaseProtocolFileTest, AFailedWriteKeepsThePreviousProtocolAndSaysWhere)
{
    Befragung& r = Record();
    r.ClientNumberLength = 4;
    for (int t = 1; t <= 30; ++t) r.Answers[t][1] = "1";   // a long document
    ASSERT_TRUE(WriteCaseProtocol("0123m0ebp.ani", r));
    // The text is kept from a successful write, to be compared after the failed one.
    const std::string previous = Protocol("ZV_0123m0ebp_Protokoll.doc");
    // The folder is made read-only for the second write, so no new file can be created in it by an
    // ordinary user.
    const fs::path out = folder / "Auswertungen";
    ::chmod(out.c_str(), 0555);
    // Root ignores the permissions: a small file-size limit makes the write
    // fail for everyone.
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // Exceeding the file-size limit raises this signal, which by default ends the process.
    // Ignoring it turns the excess into an ordinary write error that the code can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the value
    // again afterwards.
    small.rlim_cur = 64;
    ::setrlimit(RLIMIT_FSIZE, &small);
    ui.Clear();
    // The changed surname makes the new document differ from the old one, so an accidental
    // overwrite would be noticed.
    r.Surname = "Neu";
    // The result is stored and checked later. The limit, the signal handler and the permissions
    // have to be restored before any check reports or the folder is cleaned up.
    const bool written = WriteCaseProtocol("0123m0ebp.ani", r);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    ::chmod(out.c_str(), 0755);
    EXPECT_FALSE(written);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find((out / "ZV_0123m0ebp_Protokoll.doc").string()), std::string::npos) << ui.messages[0];
    EXPECT_EQ(ui.messages[0].find("gespeichert!"), std::string::npos);
    EXPECT_EQ(Protocol("ZV_0123m0ebp_Protokoll.doc"), previous);
    // The old protocol must be the only entry, so a partly written file left behind would fail
    // here.
    for (const auto& e : fs::directory_iterator(out))
        EXPECT_EQ(e.path().filename(), "ZV_0123m0ebp_Protokoll.doc");
}

// --- the case window's command ------------------------------------------------------------------------

TEST_F(CaseProtocolFileTest, TheCommandWritesTheOpenInterviewsProtocolUnlessClientModeStays)
{
    // The first interview is written too, because the command compares a later interview with it.
    for (const char* name : {"0042w0ebp.ani", "0042w1ebp.ani"}) WriteCase(name, "Beispiel", "Erika");
    OpenInterview("0042w1ebp.ani");
    InstallCaseProtocolCommand();
    const std::string name = "ZV_0042w1ebp_Protokoll.doc";

    ClientModeFlag = true;
    ui.QueuePassword("falsch");
    // An open plan panel and the fact-check mode are set up so that the checks below can see them
    // closed. Both are expected to be off even though the password was refused and nothing was
    // written.
    Anam_bearbeitenModel()["P_Therapieplan"].Visible = true;
    FactCheckModeFlag = true;
    CaseWindowClick("Protokoll_anlegen");
    EXPECT_EQ(ui.messages, std::vector<std::string>({"Falsches Passwort!"}));
    EXPECT_FALSE(HasProtocol(name));
    EXPECT_FALSE(Anam_bearbeitenModel()["P_Therapieplan"].Visible);
    EXPECT_FALSE(FactCheckModeFlag);

    ui.Clear();
    ClientModeFlag = false;
    CaseWindowClick("Protokoll_anlegen");
    // The comparison is recorded by the fixture under the index of the open interview. At least
    // one call is asked for, since opening or preparing may add others.
    EXPECT_GE(std::count(calls.begin(), calls.end(), "compare 1"), 1);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Protokoll im Ordner \"Auswertungen\" unter \"" + name +
                                                    "\" gespeichert!"});
    ASSERT_TRUE(HasProtocol(name));
    // The document is built again from the open record after the command. Equal texts show that
    // the file holds the record as it was left by the recomputation.
    EXPECT_EQ(Protocol(name), DocumentText(CaseProtocolLines(Interviews[1])));
    EXPECT_NE(Protocol(name).find("Name: Beispiel\r\nVorname: Erika\r\n"), std::string::npos);
}

// --- whole documents -------------------------------------------------------------------------------

// A record with two tests, three prognosis scales, a plan of two rows and a
// few items in two topics; a follow-up adds the comparison with the first
// interview.
class CaseProtocolDocumentTest : public CaseProtocolTest {
protected:
    // Uses tests of the real catalogue, so situations and scales come from its counts. At most
    // four scales get scores, which leaves cells without values in larger tests and brings the
    // placeholders into the reference text.
    static void FillTest(int a, double base, bool followUp)
    {
        Befragung& r = Record();
        const int s = TestSituationCounts[a];
        const int k = std::min(TestScaleCounts[a], 4);
        auto& ts = r.TestScores;
        ts[0][a][0][0] = base;
        for (int c = 1; c <= k; ++c) {
            ts[0][a][0][c] = base + c;
            ts[1][a][0][c] = 100 + 5 * c;
            // Even scales become peaks and odd ones depths, so both ipsative lines have content.
            ts[3][a][0][c] = c % 2 == 0 ? 1 : -1;
            ts[4][a][0][c] = c == 1 ? 1 : 0;
        }
        for (int row = 1; row <= s; ++row) {
            ts[0][a][row][0] = 10 * row + 0.5;
            ts[1][a][row][0] = 90 + row;
            ts[0][a][row][1] = row;
            ts[5][a][row][1] = row % 2 == 0 ? 1 : -1;
        }
        // These overall figures stand in the row after the last situation, whose position differs
        // from test to test.
        ts[0][a][s + 1][1] = 1.25, ts[0][a][s + 1][2] = 0.75, ts[0][a][s + 1][3] = 12, ts[0][a][s + 1][4] = 9;
        ts[0][a][s + 1][6] = 42, ts[0][a][s + 1][8] = 55.5, ts[0][a][s + 1][9] = 44.5;
        if (k >= 2) ts[7][a][1][2] = 1;
        // Every cell is answered, because the lines for situations and comorbidity appear only for
        // a complete test.
        for (int row = 1; row <= s; ++row)
            for (int c = 1; c <= TestScaleCounts[a]; ++c)
                for (int i = 1; i <= TestItemCounts[a]; ++i) r.TestAnswers[a][row][c][i] = 2;
        // A first interview has nothing to compare with, so its differences stay as the fixture
        // reset them and its comparison flag is not set here.
        if (!followUp) return;
        auto& td = r.TestScoreDifferences;
        td[0][a][0][0] = -6, td[4][a][0][0] = -2, td[5][a][0][0] = 1;
        // The trend runs from -1 for the first scale to 2 for the fourth, which covers a fall, no
        // change and two degrees of rise.
        for (int c = 1; c <= k; ++c) td[4][a][0][c] = c - 2, td[5][a][0][c] = 1, td[3][a][0][c] = 1, td[6][a][0][c] = 0;
        td[4][a][s + 1][6] = 3;
        td[0][a][s + 1][1] = 0.25;
        r.ComparisonInfo.TestTrendFlags[a] = true;
    }

    // Builds one coherent interview by hand. The follow-up is the same record plus examined facts,
    // differences and trends, so the two reference documents differ mainly in the lines of the
    // comparison.
    static void FillRecord(bool followUp)
    {
        Befragung& r = Record();
        r.FileName = followUp ? "0123m1ebp.ani" : "0123m0ebp.ani";
        r.ClientNumberLength = 4;
        r.Surname = "Muster", r.FirstName = "Erika", r.BirthDate = "15.03.1980", r.BirthPlace = "Kiel";
        r.Address = "Hafenweg 3, 24103 Kiel", r.Phone = "0431 1234", r.EMail = "erika@example.org";
        r.Therapist = "Dr. Brenner", r.Delict = "g", r.TherapyForm = "e", r.Setting = "b";
        r.InterviewDate = followUp ? "10.12.2020" : "10.06.2020";
        // Interview number 1 is the first one after the initial interview, in line with the "1" in
        // the file name and with the index set at the end.
        if (followUp) MakeFollowUp(1);
        r.PreliminaryTalks = 2;
        AppointmentProtocolCount = 5, SessionsMissed = 1, SessionsUnexcused = 0;
        r.TopicCompleteness[0] = 70, r.TopicAnswered[0] = 350, r.TopicApplicable[0] = 500;
        r.TestCompletionMean = 40, r.ClientCompleteness = 72, r.TherapistCompleteness = 64;
        r.SelfRatingCompleteness = 45, r.OtherRatingCompleteness = 20;
        // Each topic gets its own percentage, from 61 for topic 1 to 90 for topic 30, so a mix-up
        // of topics would show in the titles.
        for (int t = 1; t <= 30; ++t) r.TopicCompleteness[t] = 60 + t;
        auto& f = r.FactCheckStats;
        f.FactCheckableCount[0] = 40, f.FactCheckableCount[1] = 4, f.FactCheckableCount[2] = 6;
        if (followUp) {
            f.FactCheckedCount[0] = 3, f.FactConsistentCount[0] = 1, f.FactInconsistentCount[0] = 1;
            f.FactWithoutEvidenceCount[0] = 1, f.FactCheckedCount[2] = 3, f.FactConsistentCount[2] = 1;
            f.FactInconsistentCount[2] = 1, f.FactWithoutEvidenceCount[2] = 1;
            f.FactCheckedPercentCriminality = 0, f.FactCheckedPercentOther = 10;
            r.ExtraFields[28][1][1] = "Akte vom 01.12.2020";
            r.ExtraFields[28][1][3] = "Gespräch mit der Bewährungshilfe";
        }
        // The anamnesis: the whole, topics 1 and 2.
        auto totals = [&](TItemClassTable& table, int t, std::int32_t evaluated, std::int32_t deficits,
                          std::int32_t resources, std::int32_t rdq) {
            table[t][0][0] = evaluated, table[t][0][1] = deficits, table[t][0][2] = resources, table[t][0][3] = rdq;
        };
        totals(r.ItemClassesSB, 0, 120, 30, 50, 125);
        totals(r.ItemClassesSB, 1, 4, 1, 2, 133);
        totals(r.ItemClassesSB, 2, 6, 3, 2, 80);
        // Topic 1 gets no corrected values, so the follow-up document holds one topic with a fact
        // check and one without.
        if (followUp) {
            totals(r.ItemClassesFB, 0, 120, 33, 49, 119);
            totals(r.ItemClassesFacts, 0, 3, 1, 1, 100);
            totals(r.ItemClassesFB, 2, 6, 4, 2, 67);
            totals(r.ItemClassesFacts, 2, 3, 1, 1, 100);
            r.ItemClassDiffs[0][0][3] = 5.5, r.ItemDiffCodesA[0][0][3] = 1;
            r.ItemClassDiffsChecked[0][0][3] = -2, r.ItemDiffCodesB[0][0][3] = -1;
            r.ItemClassDiffs[2][0][3] = -10, r.ItemDiffCodesA[2][0][3] = -2;
            r.ItemClassDiffsChecked[2][0][3] = -13, r.ItemDiffCodesB[2][0][3] = -3;
            r.ComparisonInfo.ComparedTopicCompleteness[0] = 65, r.ComparisonInfo.ComparedTopicCompleteness[2] = 50;
            r.ComparisonInfo.ComparedCheckedCounts[0] = 2, r.ComparisonInfo.ComparedCheckedCounts[2] = 2;
        }
        for (int t = 1; t <= 2; ++t)
            for (int i = 1; i <= 2; ++i) {
                // The answer has to suit the item's type in the catalogue: two digits for a
                // multiple choice, and empty for an open item, whose text goes into the extra
                // field instead.
                const std::int32_t type = ItemTypes[t][i];
                r.Answers[t][i] = type == ItemTypeMultipleChoice ? "13" : type == ItemTypeOpen ? "" : "1";
                r.ItemValuesSB[t][i][0] = 1;
                // The first item of each topic is a deficit and the second a resource, so both
                // words occur in the document.
                r.ItemClassesSB[t][i][0] = i == 1 ? -1 : 1;
                if (type == ItemTypeOpen) r.ExtraFields[t][i][1] = "Ergänzung " + std::to_string(i);
            }
        r.ItemHints[1][1] = "Nachfragen";
        if (followUp) {
            r.FactRatings[2][1] = -1, r.FactValues[2][1] = "2", r.ItemValuesFB[2][1][0] = 2;
            r.ItemClassesFacts[2][1][0] = -1;
            r.FactRatings[2][2] = 1;
            r.ItemClassDiffs[1][1][0] = 1, r.ItemDiffCodesA[1][1][0] = 2;
        }
        // Three prognosis scales.
        auto& p = r.PrognosisResults;
        auto& d = r.PrognosisDiffs;
        // Scale 1 is incomplete, scale 8 is complete without a class word for the client, and
        // scale 10 has one. The first k indicators are met, which agrees with the count stored for
        // the scale.
        for (int k : {1, 8, 10}) {
            const std::int32_t n = PrognosisIndicatorCounts[k];
            p.PrognosisPresentSB[k] = k, p.PrognosisMissingSB[k] = k == 1 ? 4 : 0;
            p.PrognosisCompletenessSB[k] = k == 1 ? 92 : 100, p.PrognosisClassWordSB[k] = k == 10 ? "hoch" : "";
            p.PrognosisPresentFB[k] = k + 1, p.PrognosisFlaggedCount[k] = 2, p.PrognosisMissingFB[k] = 0;
            p.PrognosisCompletenessFB[k] = 100, p.PrognosisClassWordFB[k] = "mittel";
            for (int m = 1; m <= n; ++m) p.PrognosisIndicatorsSB[k][m] = m <= k ? 1 : 0;
            // Scale 1 has 54 indicators. Leaving the last four open matches the stored 4 missing
            // answers, and 50 of 54 is 92 percent when cut to a whole number.
            if (k == 1)
                for (int m = 51; m <= 54; ++m) p.PrognosisIndicatorsSB[k][m] = M;
            p.PrognosisIndicatorFlags[k][2] = 1, p.PrognosisIndicatorsFB[k][2] = 0;
            p.PrognosisIndicatorFlags[k][3] = 1, p.PrognosisIndicatorsFB[k][3] = 1;
            if (followUp) {
                p.PrognosisCarriedOverSB[k][3] = 1, p.PrognosisCarriedOverCountSB[k] = 1;
                d.PrognosisDiffsSB[k][0] = -2, d.PrognosisTrendSB[k][0] = -1;
                d.PrognosisComparedCompletenessSB[k] = k == 10 ? 100 : 3;
                d.PrognosisDiffsFB[k][0] = 1, d.PrognosisTrendFB[k][0] = 1, d.PrognosisComparedCompletenessFB[k] = 0;
                d.PrognosisTrendSB[k][1] = 2, d.PrognosisTrendFB[k][2] = -2;
            }
        }
        r.SexualPreferenceTable[1][1] = 1, r.SexualPreferenceTable[2][1] = 0, r.SexualPreferenceTable[3][4] = 0;
        // The plan.
        TherapyPlan[1][0] = "01.07.2020", TherapyPlan[2][0] = "2";
        TherapyPlanRowCount = 2;
        const char* rows[2][6] = {{"01.07.2020", "Alkohol", "80", "D - Trinkprotokoll", "20", ""},
                                  {"01.07.2020", "Arbeit", "50", "R", "60", ""}};
        // The literal counts from 0 and has rows first, while the plan counts from 1 and has
        // columns first, so both the indexes and their order change.
        for (int row = 1; row <= 2; ++row)
            for (int c = 1; c <= 6; ++c) TherapyPlan[c][row] = rows[row - 1][c - 1];
        FillTest(1, 95, followUp);
        FillTest(2, 70, followUp);
        // The index has to be set while the document is built, because the comparison titles use
        // it. The comparison with the reference text resets it afterwards.
        CurrentInterviewIndex = followUp ? 1 : 0;
    }

    static void ExpectGolden(const std::string& name)
    {
        // The text is built before the index is reset, and the reset comes before either way out
        // of the function, so it also happens when the reference is being rewritten.
        const std::string actual = DocumentText(CaseProtocolLines(Record()));
        CurrentInterviewIndex = M;
        const fs::path path = zvtest::SourceDir() / "src/casewindow/testdata" / name;
        // Any value of the variable switches to rewriting, even an empty one. The function then
        // returns without comparing, so such a run says nothing about whether the document is
        // right.
        if (std::getenv("ZV_UPDATE_GOLDEN")) {
            fs::create_directories(path.parent_path());
            // Binary mode keeps the line ends of the document exactly as they were built.
            std::ofstream(path, std::ios::binary) << actual;
            return;
        }
        // After a deliberate change of the catalogue texts, rewrite the files
        // with ZV_UPDATE_GOLDEN=1 and review the difference.
        EXPECT_EQ(actual, zvtest::ReadWholeFile(path)) << "compare with " << path;
    }
};

TEST_F(CaseProtocolDocumentTest, FirstInterview)
{
    // Covers the forms without examined facts and without any comparison tables.
    FillRecord(false);
    ExpectGolden("protokoll_erstbefragung.doc");
}

TEST_F(CaseProtocolDocumentTest, FollowUpWithComparison)
{
    // Adds the fact check, the values carried over from the first interview and the trend tables
    // to the same base record.
    FillRecord(true);
    ExpectGolden("protokoll_folgebefragung.doc");
}

} // namespace case_protocol_test
