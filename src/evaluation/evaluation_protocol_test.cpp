/*
 * Exercises the evaluation protocol, the text document built from one client's interview data, by
 * comparing its lines with expected strings and two runs with stored files. Cases fill global
 * tables with made-up results, set the controls of the test window, build the document afresh and
 * then look for whole lines or line beginnings. Since the builder reads global state such as the
 * interview slots, the current interview index, the appointment entries and the replaceable
 * services, the fixture resets part of it around each case. Data must be in place before the
 * document is built, because a document already built does not follow later changes.
 */
#include "evaluation/evaluation_protocol.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "casedata/catalogue/label_tables.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/open_case.h"
#include "evaluation/evaluation_test_fixture.h"
#include "scoring/score_tables.h"
#include "zvtest/fixed_clock.h"
#include "zvtest/temp_start_folder.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Gives the fixed column width that expected rows need: a title padded to 50 characters lines up
// with the table cells that follow it. The local buffer is handed over for the padded text, and
// the result leaves as a string of its own.
std::string Pad(const std::string& text, int width)
{
    std::string out;
    return PadRightText(text, width, out);
}

// Holds the sample client, the reference values and the search helpers. The data lives in globals,
// so what a case changes beyond the resets in SetUp and TearDown is not undone here.
class EvaluationProtocolTest : public zvtest::EvaluationFixture {
protected:
    void SetUp() override
    {
        // The base fixture must run first, since the lines below put this suite's own values on
        // top of it.
        EvaluationFixture::SetUp();
        // A fixed date keeps the title line, and with it the golden files, the same on whatever
        // day the tests run.
        TodayText = "16.12.2026";
        ClientFilePrefix = "0042m";
        AppointmentProtocolCount = 0;
        SessionsMissed = SessionsUnexcused = 0;
        // Assigning an empty value drops services that an earlier case replaced. TearDown does it
        // again so that no lambda of this case is called afterwards.
        EvaluationProtocolServices() = {};
    }
    void TearDown() override
    {
        EvaluationProtocolServices() = {};
        // Clears 44 fields for the entry numbers 0 to 12. A case that uses entries above 12 or
        // fields above 43 has to widen these bounds, or its texts reach the next case.
        for (int c = 0; c <= 43; ++c)
            for (int e = 0; e <= 12; ++e) AppointmentProtocols[c][e].clear();
        AppointmentProtocolCount = 0;
        EvaluationFixture::TearDown();
    }

    // Builds a new document on each call from the present state of the window and the globals, so
    // a case may change one value and call it again.
    Lines Doc() { return EvaluationProtocolLines(*w, Open()); }
    // Compares whole lines, so padding and trailing blanks in the expected text count.
    static bool Has(const Lines& doc, const std::string& line)
    {
        return std::find(doc.begin(), doc.end(), line) != doc.end();
    }
    // rfind with start position 0 can match at the very beginning alone, which makes it a "starts
    // with" test that does not search the rest of the line.
    static bool HasPrefix(const Lines& doc, const std::string& prefix)
    {
        return std::any_of(doc.begin(), doc.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    }
    // Returns the first line that itself begins with the prefix, complete and with the prefix.
    // Without a match it returns a marker text, so a failed comparison shows that the row was
    // absent.
    static std::string LineAfter(const Lines& doc, const std::string& prefix)
    {
        for (const std::string& l : doc)
            if (l.rfind(prefix, 0) == 0) return l;
        return "<none>";
    }

    // A client with the master data, two tests with results, a few topics and
    // prognosis scales; interview number n in slot n.
    Befragung& Client(int n)
    {
        // The most recent call decides which interview is current. A follow-up case therefore
        // calls Client(0) first and Client(2) or Client(1) after it. Fields not assigned below
        // keep what the slot held before.
        CurrentInterviewIndex = n;
        Befragung& r = Interviews[n];
        r.Surname = "Muster";
        r.FirstName = "Max";
        r.BirthDate = "01.02.1980";
        r.Address = "Hauptstraße 1, 12345 Musterstadt";
        r.Phone = "0123 456";
        r.EMail = "max@example.org";
        r.Therapist = "Dr. Beispiel";
        r.TherapistSex = "w";
        r.CaseConferences = 2;
        r.Delict = "g";
        r.TherapyForm = "e";
        r.Setting = "b";
        r.InterviewNumber = n;
        r.InterviewNumberText = std::to_string(n);
        r.InterviewDate = n == 0 ? "10.01.2021" : "15.03.2021";
        r.PreliminaryTalks = 1;
        FillTest(r, 1, 0);
        // The bump of 5 gives test 5 an overall RDQ of 105 against 100 for test 1, so mixing up
        // the two tests becomes visible.
        FillTest(r, 5, 5);
        // The three values agree with each other: 400 answered of 500 applicable are 80 percent.
        r.TopicCompleteness[0] = 80;
        r.TopicAnswered[0] = 400;
        r.TopicApplicable[0] = 500;
        r.TestCompletionMean = 70;
        r.ClientCompleteness = 75;
        r.TherapistCompleteness = 60;
        r.SelfRatingCompleteness = 65;
        r.OtherRatingCompleteness = 55;
        r.ItemClassesSB[0][0][3] = 110;
        // Topics 1 to 25 get 51 to 75, a different number for each, so a row showing the wrong
        // topic would differ from the golden file.
        for (int k = 1; k <= 25; ++k) r.TopicCompleteness[k] = 50 + k;
        r.ItemClassesSB[1][0][3] = 120;
        r.ItemClassesSB[2][0][3] = 95;
        // Scale 1 gets the self-rating side alone. PrognosisSidesAndTherapistNote relies on this
        // when it expects empty cells on the other side of that row.
        r.PrognosisResults.PrognosisPresentSB[1] = 3;
        r.PrognosisResults.PrognosisShareSB[1] = 0.25;
        r.PrognosisResults.PrognosisClassWordSB[1] = "gering";
        r.PrognosisResults.PrognosisCompletenessSB[1] = 90;
        return r;
    }
    // Test t with an overall RDQ, its shares and a value per scale.
    static void FillTest(Befragung& r, int t, int bump)
    {
        // Situations take the rows 1 to S and scales the columns 1 to D, with index 0 for the
        // overall value. Summary values start in row S + 1, so their position depends on the test.
        const int S = TestSituationCounts[t], D = TestScaleCounts[t];
        r.TestScores[0][t][0][0] = 100 + bump;
        r.TestScores[0][t][S + 1][1] = 2.5;
        r.TestScores[0][t][S + 1][2] = 1.25;
        r.TestScores[0][t][S + 1][5] = 60;
        r.TestScores[0][t][S + 1][6] = 40;
        r.TestScores[0][t][S + 1][8] = 70;
        r.TestScores[0][t][S + 1][9] = 30;
        for (int d = 1; d <= D; ++d) {
            r.TestScores[0][t][0][d] = 10 + d;
            r.TestScores[1][t][0][d] = 100 - d;
            // Scale 1 is marked 1, scale 2 is marked -1 and the others 0, so both directions and
            // the neutral state occur in a filled test.
            r.TestScores[3][t][0][d] = d == 1 ? 1 : d == 2 ? -1 : 0;
            r.TestScores[4][t][0][d] = 0;
        }
        for (int s = 1; s <= S; ++s) {
            r.TestScores[0][t][s][0] = 20 + s;
            r.TestScores[1][t][s][0] = 90 + s;
        }
    }
    // Compares the whole document with a stored file, so even a changed blank fails the case.
    void ExpectGolden(const Lines& doc, const std::string& name)
    {
        const fs::path path = zvtest::SourceDir() / "src/evaluation/testdata" / name;
        const std::string text = DocumentText(doc);
        // With the variable set the stored file is overwritten and nothing is compared, so such a
        // run proves nothing about the content. Binary mode keeps the line ends exactly as
        // DocumentText made them.
        if (std::getenv("ZV_UPDATE_GOLDEN")) {
            std::ofstream(path, std::ios::binary) << text;
            return;
        }
        // After a deliberate change of the document, rewrite the files with
        // ZV_UPDATE_GOLDEN=1 and review the difference.
        EXPECT_EQ(text, zvtest::ReadWholeFile(path)) << "compare with " << path;
    }
    // Reference values for group 4, outpatient begin, on a few cells.
    static void ReferenceValues()
    {
        // Mean, deviation and number of cases of the same cell belong together: a T-value is
        // (value - mean) / deviation * 10 + 50, so the deviation must not be 0. The numbers of
        // cases differ (42, 40, 38), which shows from which cell a printed N was taken.
        TNormRecord& mea = T_MEA[4][4];
        TNormRecord& dev = T_DEV[4][4];
        TNormRecord& nnn = T_NNN[4][4];
        mea.Anam_RDQ[0] = 100;
        dev.Anam_RDQ[0] = 10;
        nnn.Anam_RDQ[0] = 42;
        mea.Test_Res[1][0][0] = 90;
        dev.Test_Res[1][0][0] = 10;
        nnn.Test_Res[1][0][0] = 40;
        mea.Diff_Res[1][0][0] = 0;
        dev.Diff_Res[1][0][0] = 5;
        nnn.Diff_Res[1][0][0] = 38;
    }
};

// The checks after the golden comparison name the essential lines, so they still hold the document
// to account when the golden files are being rewritten.
TEST_F(EvaluationProtocolTest, FirstInterviewWithoutOptionsMatchesItsGoldenFile)
{
    Client(0);
    const Lines doc = Doc();
    ExpectGolden(doc, "protocol_first_interview.txt");
    EXPECT_EQ(doc[0], "ZELVARION Auswertungsprotokoll vom 16.12.2026");
    EXPECT_EQ(doc[1], "enthält Ressourcen-Defizite-Quotienten (RDQ), Defizitanteile (DEA) und "
                      "Situationsbelastungswerte (SBW), ");
    EXPECT_TRUE(Has(doc, "Befragung vom 10.01.2021 - Erstbefragung"));
    EXPECT_FALSE(HasPrefix(doc, "T-Werte-Vergleich zu "));
    EXPECT_FALSE(HasPrefix(doc, "- Testdimensionen"));
}

TEST_F(EvaluationProtocolTest, FollowUpWithDifferencesTValuesDimensionsAndAcuteCourseMatchesItsGoldenFile)
{
    Client(0);
    // Slot 2 becomes the current interview while slot 0 stays filled as the first one. Slot 1 is
    // not filled here, and the heading still says "2. Nachbefragung" because it goes by the
    // interview number.
    Befragung& r = Client(2);
    // These are the two tests that Client fills with results.
    for (int t : {1, 5}) {
        r.TestScoreDifferences[0][t][0][0] = -8;
        r.TestScoreDifferences[4][t][0][0] = 2;
        r.ComparisonInfo.TestTrendFlags[t] = true;
        r.TestScoreDifferences[4][t][1][0] = -1;
    }
    r.ItemClassDiffs[0][0][3] = 5;
    r.ItemDiffCodesA[0][0][3] = 1;
    r.ComparisonInfo.ComparedTopicCompleteness[0] = 70;
    ReferenceValues();
    // Both selections must point to the cell [4][4] that ReferenceValues fills, otherwise the
    // T-value columns would have no numbers from it.
    w->SelectedComparisonGroup = 4;
    w->SelectedReferenceTimePoint = 4;
    w->SetChecked("CB_T_Werte", true);
    w->SetChecked("CB_Diff", true);
    w->SetChecked("RB_DIM", true);
    w->SetChecked("CB_AKUT", true);
    w->Controls["Eingabe_Start"].Text = "2021";
    w->Controls["Eingabe_Ende"].Text = "2022";
    AppointmentProtocolCount = 2;
    AppointmentProtocols[1][1] = "05.02.2021";
    AppointmentProtocols[6][1] = "1";
    AppointmentProtocols[1][2] = "07.03.2021";
    AppointmentProtocols[6][2] = "1";
    // Replacing the service fixes the index at 90 and 110, so the course table does not depend on
    // the marks in the appointment entries.
    EvaluationProtocolServices().ImpressionIndex = [](std::int32_t n) { return n == 1 ? 90.0 : 110.0; };
    const Lines doc = Doc();
    ExpectGolden(doc, "protocol_follow_up.txt");
    EXPECT_TRUE(Has(doc, "Befragung vom 15.03.2021 - 2. Nachbefragung"));
    EXPECT_TRUE(Has(doc, "T-Werte-Vergleich zu " + ComparisonGroupNames[4] + ", Beginn ambulant (N=42)"));
    EXPECT_TRUE(Has(doc, "inkl. Differenzen zur Erstbefragung"));
    EXPECT_TRUE(Has(doc, "inkl. Dimensionswerte (DIM, SSV, SGB, BDE)"));
    EXPECT_TRUE(Has(doc, "Therapieverlauf: RDQ AKUT"));
    // The T-value of test 1 ((100 - 90) / 10 * 10 + 50) with its N.
    EXPECT_TRUE(HasPrefix(doc, Pad(TestTitles[1] + " $ ", 50) + "100 $  60 $  40 $ "));
}

TEST_F(EvaluationProtocolTest, OptionalColumnsFollowTheirThreeSwitches)
{
    Client(0);
    ReferenceValues();
    // A first interview gets no difference columns whatever box is ticked.
    for (const char* box : {"CB_Diff", "CB_Diff_last", "CB_Diff_SBFB"}) w->SetChecked(box, true);
    Lines doc = Doc();
    EXPECT_FALSE(HasPrefix(doc, "inkl. Differenzen"));
    EXPECT_EQ(LineAfter(doc, "Skale $ RDQ $ "), "Skale $ RDQ $ Kommentar");

    // T-values need a group and a time point besides the box.
    w->SetChecked("CB_T_Werte", true);
    // Each pair lacks the group, the time point or both, so the ticked box alone must not bring
    // T-values.
    for (auto [g, b] : {std::pair<int, int>{0, 4}, {4, 0}, {0, 0}}) {
        w->SelectedComparisonGroup = static_cast<Byte>(g);
        w->SelectedReferenceTimePoint = static_cast<Byte>(b);
        // The detail block appears with this button. Without it the check for "T-Werte - " would
        // pass for the wrong reason.
        w->SetChecked("RB_Tab", true);
        doc = Doc();
        EXPECT_FALSE(HasPrefix(doc, "T-Werte-Vergleich zu ")) << g << b;
        EXPECT_EQ(LineAfter(doc, "Skale $ RDQ $ "), "Skale $ RDQ $ Kommentar");
        EXPECT_FALSE(HasPrefix(doc, "T-Werte - ")) << g << b;
    }

    // A follow-up with trend and difference columns lists a label per box;
    // the single-label places show the last ticked box.
    Client(0);
    // Makes interview 1 the current one. The three difference boxes are still ticked from above,
    // so the columns appear now merely because this is a follow-up.
    Client(1);
    w->SetChecked("CB_T_Werte", false);
    doc = Doc();
    EXPECT_EQ(LineAfter(doc, "Skale $ RDQ $ "), "Skale $ RDQ $ Trend $ DIFF Base$ DIFF Last$ DIFF SB-FB$ Kommentar");
    EXPECT_TRUE(Has(doc, "inkl. Differenzen Selbstbild (SB) vs. Fremdbild (FB)"));
    for (const std::string line : {"DIFF Base - Differenz zur Erstbefragung", "DIFF Last - Differenz zur vorherigen Befragung",
                                   "DIFF SB-FB - Differenz Selbstbild (SB) vs. Fremdbild (FB)"})
        EXPECT_TRUE(Has(doc, line)) << line;
}

// Every domain row of the personality table carries its own code beside its
// own value and long name.
TEST_F(EvaluationProtocolTest, PersonalityRowsNameEachDomainByItsOwnCode)
{
    Befragung& r = Client(0);
    // Finds the first test with the standard scoring flag instead of fixing a number. If none has
    // it, t ends at 21 and the assertion stops the case before t is used as an index.
    int t = 1;
    while (t <= 20 && TestStandardScoringFlags[t] == 0) ++t;
    ASSERT_LE(t, 20);
    const int row = TestSituationCounts[t] + 2;
    // The values 1, 11, 21 up to 71 differ per column, so a code printed beside its neighbour's
    // value is noticed.
    for (int k = 0; k <= 7; ++k) r.TestScores[0][t][row][k] = 10 * k + 1;
    const Lines doc = Doc();
    const char* const codes[] = {"NEG", "DIS", "ANT", "ENT", "ANA", "PSY", "BOR"};
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE(codes[k - 1]);
        std::string value = std::to_string(10 * k + 1);
        // Right-aligns to three places, as in the table cell. The values 11 to 71 have two digits,
        // so one blank goes in front and the count cannot become negative.
        value.insert(0, 3 - value.size(), ' ');
        // The labels are shifted by one against the columns: column 1 with the code NEG belongs to
        // label 2, column 7 with BOR to label 8.
        EXPECT_TRUE(Has(doc, std::string("$ ") + codes[k - 1] + " $ " + value + " $  $ " + Icd11DomainLabels[k + 1]))
            << LineAfter(doc, std::string("$ ") + codes[k - 1]);
    }
    EXPECT_FALSE(HasPrefix(doc, "$ ICD-11 $ "));
}

TEST_F(EvaluationProtocolTest, WithoutATestsViewButtonThereIsNoDetailBlock)
{
    Client(0);
    const Lines doc = Doc();
    for (const std::string& prefix : Lines{"- Testdimensionen", "  * " + TestDisplayCodes[1] + ": ", "Tableauwerte - ", "Abkürzungen"})
        EXPECT_FALSE(HasPrefix(doc, prefix)) << prefix;
    for (const char* button : {"RB_DIM", "RB_Tab", "RB_SSV", "RB_SGB", "RB_BDE", "RB_KOM"}) {
        w->SetChecked(button, true);
        const Lines detailed = Doc();
        EXPECT_TRUE(Has(detailed, "Abkürzungen")) << button;
        EXPECT_TRUE(Has(detailed, "  * " + TestDisplayCodes[1] + ": Überblick")) << button;
    }
}

TEST_F(EvaluationProtocolTest, InterviewLineByInterviewNumber)
{
    Befragung& r = Client(0);
    struct Case {
        // The number chooses the wording: 0 is the first interview, 2 a numbered follow-up, and
        // for -1 the line is left out altogether, which the empty expected text stands for.
        int number;
        std::string date, line;
    } cases[] = {
        {0, "10.01.2021", "Befragung vom 10.01.2021 - Erstbefragung"},
        {2, "15.03.2021", "Befragung vom 15.03.2021 - 2. Nachbefragung"},
        {-1, "15.03.2021", ""},
    };
    for (const Case& c : cases) {
        r.InterviewNumber = c.number;
        r.InterviewDate = c.date;
        const Lines doc = Doc();
        if (c.line.empty()) EXPECT_FALSE(HasPrefix(doc, "Befragung vom "));
        else EXPECT_TRUE(Has(doc, c.line)) << c.number;
    }
}

TEST_F(EvaluationProtocolTest, ComplementaryHintsOfConflictAndFamilyTests)
{
    Befragung& r = Client(0);
    TestStandardScoringFlags[1] = 1;
    const int S1 = TestSituationCounts[1], S5 = TestSituationCounts[5];
    r.TestScores[0][1][S1 + 2][0] = 30;   // severity share of test 1
    r.TestScores[0][1][S1 + 1][1] = 1.5;  // low answer level
    r.TestScores[0][5][S5 + 1][1] = 1.5;
    // FillTest marked scales 1 and 2. Setting the marks to 0 removes them, so that later a
    // resource counts only where this case sets it.
    for (int d = 1; d <= TestScaleCounts[1]; ++d) r.TestScores[3][1][0][d] = 0;
    for (int d = 1; d <= TestScaleCounts[5]; ++d) r.TestScores[3][5][0][d] = 0;
    // Rebuilds the document and looks for the hint within the section of test t alone. The section
    // starts at the heading with the test's code and ends at the next line beginning with "- ". An
    // empty result means that no hint was printed.
    auto hints = [&](int t) {
        const Lines doc = Doc();
        std::string found;
        bool inTest = false;
        for (const std::string& l : doc) {
            if (l.rfind("- " + TestDisplayCodes[t] + " - ", 0) == 0) inTest = true;
            else if (l.rfind("- ", 0) == 0) inTest = false;
            if (inTest && l.rfind("   * ergänz", 0) == 0) found = l;
        }
        return found;
    };
    EXPECT_EQ(hints(1), "   * ergänzender Hinweis: keine kompensatorischen Ressourcen erkennbar");

    // Only the self-uncertainty: its deficit share at 40 or above, no own T-value.
    r.TestScores[0][1][S1 + 3][7] = 45;
    // The same feature sits in column 7 for test 1 and in column 2 for test 5. The joining words
    // of the two hints differ as well ("und keine" against "aber keine").
    r.TestScores[0][5][S5 + 3][2] = 45;
    EXPECT_EQ(hints(1), "   * ergänzende Hinweise: Selbstverunsicherung erkennbar und keine kompensatorischen Ressourcen");
    EXPECT_EQ(hints(5), "   * ergänzende Hinweise: Selbstverunsicherung erkennbar aber keine kompensatorischen Ressourcen");

    // With the first two resources (one by SSV, one by the own SSW T-value).
    r.TestScores[3][1][0][17] = 1;
    // The record is first set to missing throughout, so that the 65 is the single own T-value and
    // Empathie can come from nowhere else.
    EvaluationProtocolServices().OwnTValues = [](const Befragung&, TNormRecord& t) {
        SetNormRecordMissing(t);
        t.Test_SSW[1][0][14] = 65;
    };
    EXPECT_EQ(hints(1), "   * ergänzende Hinweise: Selbstverunsicherung erkennbar, aber auch Selbstkontrolle und Empathie");

    // The three resources alone; a single one takes the singular.
    r.TestScores[0][1][S1 + 3][7] = 10;
    // With 10 the self-uncertainty falls below the limit of 40 and leaves the hint, while the 85
    // in scale 11 adds Problemlösebereitschaft as third resource.
    r.TestScores[0][1][0][11] = 85;
    EXPECT_EQ(hints(1), "   * ergänzende Hinweise: Selbstkontrolle, Empathie und Problemlösebereitschaft sind erkennbar");
    // Without the service Empathie disappears, and the 10 below takes Problemlösebereitschaft
    // away. Selbstkontrolle remains through its mark in scale 17.
    EvaluationProtocolServices().OwnTValues = nullptr;
    r.TestScores[0][1][0][11] = 10;
    EXPECT_EQ(hints(1), "   * ergänzender Hinweis: Selbstkontrolle ist erkennbar");
}

TEST_F(EvaluationProtocolTest, AbbreviationsListOnlyTheFirstConflictTestWithResults)
{
    Befragung& r = Client(0);
    // Together with Client this gives tests 1, 2 and 3 results, so the list has to choose among
    // them.
    FillTest(r, 2, 0);
    FillTest(r, 3, 0);
    w->SetChecked("RB_DIM", true);
    auto listed = [&](int t) { return Has(Doc(), TestTitles[t] + ": "); };
    EXPECT_TRUE(listed(1));
    EXPECT_FALSE(listed(2));
    EXPECT_FALSE(listed(3));
    r.TestScores[0][1][0][0] = MissingValueD;
    EXPECT_TRUE(listed(1)) << "the first situation's deficit share still counts";
    // Now both values that make a test count are missing for test 1, and the next test with
    // results takes its place.
    r.TestScores[0][1][1][0] = MissingValueD;
    EXPECT_TRUE(listed(2));
    EXPECT_FALSE(listed(3));

    // A test without overall RDQ but with a first-situation deficit share
    // counts as a test with results.
    r.TestScores[0][2][0][0] = MissingValueD;
    r.TestScores[0][2][1][0] = MissingValueD;
    // Test 3 loses its overall RDQ but keeps 21 as the share of its first situation, which is
    // enough for its rows and its overview.
    r.TestScores[0][3][0][0] = MissingValueD;
    EXPECT_FALSE(listed(2));
    EXPECT_TRUE(listed(3));
    const Lines doc = Doc();
    EXPECT_TRUE(HasPrefix(doc, TestDisplayCodes[3] + " $ "));  // answer-level row
    EXPECT_TRUE(HasPrefix(doc, "- " + TestDisplayCodes[3] + " - Ressourcenanteil (REA):  "));
    EXPECT_TRUE(Has(doc, "  * " + TestDisplayCodes[3] + ": Überblick"));
}

TEST_F(EvaluationProtocolTest, AcuteCourseTakesTheEntriesOfItsPeriod)
{
    Client(0);
    w->SetChecked("CB_AKUT", true);
    w->Controls["Eingabe_Start"].Text = "2019";
    w->Controls["Eingabe_Ende"].Text = "2020";
    // One date of four counts. The second lies in the end year, which shows that the period 2019
    // to 2020 stops before January 2020 is half over; the third lacks the leading zeros and the
    // fourth is no date.
    const char* dates[] = {"15.12.2019", "15.01.2020", "3.1.2019", "xx.yy.2019"};
    AppointmentProtocolCount = 4;
    for (int n = 1; n <= 4; ++n) {
        AppointmentProtocols[1][n] = dates[n - 1];
        AppointmentProtocols[6][n] = "1";
    }
    EvaluationProtocolServices().ImpressionIndex = [](std::int32_t n) { return 100.0 + n; };
    Lines doc = Doc();
    EXPECT_TRUE(Has(doc, "Anzahl der relevanten Termine: 1"));
    // The last column fits the distance from the mean of the listed entries: with a single entry
    // of 101 it is 101 - 101 = 0.
    EXPECT_TRUE(Has(doc, "1 $ 15.12.2019 $ 101 $ 0"));
    EXPECT_FALSE(HasPrefix(doc, "2 $ "));

    // A start that is not a year drops the whole section, heading included, instead of giving an
    // empty table.
    w->Controls["Eingabe_Start"].Text = "Anfang";
    doc = Doc();
    EXPECT_FALSE(Has(doc, "Therapieverlauf: RDQ AKUT"));
}

// No service is replaced here, so the index comes from the marks in the entries themselves. The
// listed values 200 and 0 have the mean 100, hence the distances 100 and -100. The third entry has
// a valid date but no index, so it is neither counted nor part of the mean.
TEST_F(EvaluationProtocolTest, AcuteCourseReadsTheImpressionIndexOfEachEntry)
{
    Client(0);
    w->SetChecked("CB_AKUT", true);
    w->Controls["Eingabe_Start"].Text = "2019";
    w->Controls["Eingabe_Ende"].Text = "2020";
    AppointmentProtocolCount = 3;
    for (int n = 1; n <= 3; ++n) {
        AppointmentProtocols[1][n] = "1" + std::to_string(n) + ".05.2019";
        AppointmentProtocols[6][n] = "1";
        AppointmentProtocols[26][n] = "2";   // met in person
    }
    AppointmentProtocols[18][1] = "1";    // pair 1 favourable: 200
    AppointmentProtocols[23][2] = "-1";   // contact to potential victims: 0
    const Lines doc = Doc();               // entry 3 has no mark and no index
    EXPECT_TRUE(Has(doc, "Anzahl der relevanten Termine: 2"));
    EXPECT_TRUE(Has(doc, "1 $ 11.05.2019 $ 200 $ 100"));
    EXPECT_TRUE(Has(doc, "2 $ 12.05.2019 $ 0 $ -100"));
}

TEST_F(EvaluationProtocolTest, PrognosisSidesAndTherapistNote)
{
    Befragung& r = Client(0);
    TPrognosisResults& p = r.PrognosisResults;
    // Scale 2 has the therapist's side alone and scale 1 the client's, so the two rows show that
    // either side may stay empty without moving the other's cells.
    p.PrognosisPresentFB[2] = 4;
    p.PrognosisFlaggedCount[2] = 3;
    p.PrognosisShareFB[2] = 0.5;
    p.PrognosisClassWordFB[2] = "hoch";
    p.PrognosisCompletenessFB[2] = 80;
    Lines doc = Doc();
    EXPECT_TRUE(Has(doc, PrognosisScaleNames[2] + " $  $ $ $ $ .5 $ hoch $  80% $ "));
    EXPECT_TRUE(Has(doc, PrognosisScaleNames[1] + " $ .25 $ gering $  90% $  $  $ $ $"));
    // A therapist view without a rated indicator is no row of its own.
    p.PrognosisFlaggedCount[2] = 0;
    EXPECT_FALSE(HasPrefix(Doc(), PrognosisScaleNames[2] + " $ "));

    // This still looks at the document built before the count was set to 0, since doc was not
    // assigned again.
    EXPECT_TRUE(HasPrefix(doc, "Hinweis: == Selbstbild (SB)"));
    EXPECT_EQ(doc.back(), "");
    EXPECT_TRUE(LineAfter(doc, "Hinweis: == ").ends_with("kritischer als Therapeutin"));
    r.TherapistSex = "m";
    EXPECT_TRUE(LineAfter(Doc(), "Hinweis: == ").ends_with("kritischer als Therapeut"));
}

TEST_F(EvaluationProtocolTest, TrendClassesOutsideTheScaleGiveAnEmptyCell)
{
    Client(0);
    Befragung& r = Client(1);
    // The stored number is cut towards zero and shifted by 6 to find the word: 5.7 gives 5 + 6 =
    // 11, -5.2 gives -5 + 6 = 1, 0.4 gives 6. Both 6 and -6.5 land outside 1 to 11. For 1e300 the
    // range has to be tested before a conversion to int, which is undefined for a value that does
    // not fit.
    for (auto [stored, word] : {std::pair<double, std::string>{5.7, TrendWords[11]}, {-5.2, TrendWords[1]},
                                {0.4, TrendWords[6]}, {6, ""}, {-6.5, ""}, {1e300, ""}, {MissingValueD, ""}}) {
        r.TestScoreDifferences[4][1][0][0] = stored;
        const std::string row = LineAfter(Doc(), Pad(TestTitles[1] + " $ ", 50));
        EXPECT_EQ(row, Pad(TestTitles[1] + " $ ", 50) + "100 $ " + word + " $ ") << stored;
    }
}

TEST_F(EvaluationProtocolTest, RatedFactsSplitTheOverallRdqAndWeighTheBalance)
{
    Befragung& r = Client(0);
    EXPECT_TRUE(Has(Doc(), "  * Selbstbild des Klienten: 110 (Datenbasis: 80%)"));
    // Once facts have been rated, the single line on the client's self-image gives way to separate
    // lines for client, facts and effect.
    r.FactCheckStats.FactCheckedCount[0] = 12;
    r.FactCheckStats.FactCheckableCount[0] = 20;
    r.ItemClassesFacts[0][0][3] = 105;
    r.ItemClassesFB[0][0][3] = 100;
    struct Case {
        // The difference of the two balances gives the line: (10 - 5) - (7 - 6) = 4 means
        // Bagatellisierung with 4 items, (7 - 6) - (10 - 5) = -4 means Selbstkritische Darstellung
        // with 4. Equal balances leave the line empty, and 1 takes the singular "Item".
        int resourcesSb, deficitsSb, resourcesFb, deficitsFb;
        std::string line;
    } cases[] = {
        {10, 5, 7, 6, "    > Bagatellisierung: bei 4 Items"},
        {10, 5, 9, 5, "    > Bagatellisierung: bei 1 Item"},
        {7, 6, 10, 5, "    > Selbstkritische Darstellung: bei 4 Items"},
        {9, 5, 10, 5, "    > Selbstkritische Darstellung: bei 1 Item"},
        {9, 5, 9, 5, ""},
    };
    for (const Case& c : cases) {
        r.ItemClassesSB[0][0][2] = c.resourcesSb;
        r.ItemClassesSB[0][0][1] = c.deficitsSb;
        r.ItemClassesFB[0][0][2] = c.resourcesFb;
        r.ItemClassesFB[0][0][1] = c.deficitsFb;
        const Lines doc = Doc();
        const auto effect = std::find(doc.begin(), doc.end(), "  * Effekt:  100  (Datenbasis: 80%)");
        // Must stop the case here, because the next check reads the line after the one found.
        ASSERT_NE(effect, doc.end());
        EXPECT_EQ(*(effect + 1), c.line);
        EXPECT_TRUE(Has(doc, "  * Klient:  110  (Datenbasis: 80%)"));
        EXPECT_TRUE(Has(doc, "  * Fakten:  105"));
        EXPECT_FALSE(HasPrefix(doc, "  * Selbstbild des Klienten: "));
        EXPECT_TRUE(Has(doc, "- 0 Fakten konsistent"));
    }
}

TEST_F(EvaluationProtocolTest, SexualitySectionsFollowTheCriminalityOption)
{
    Befragung& r = Client(0);
    // In orientation 14 the second column becomes "ja" and the fifth "nein". The columns left
    // untouched print dashes, so "no" stays distinct from "not answered".
    r.SexualPreferenceTable[2][14] = 1;
    r.SexualPreferenceTable[5][14] = 0;
    r.ItemClassesSB[22][0][3] = 100;
    r.ItemValuesSB[22][1][0] = 7;
    r.ItemClassesSB[22][1][0] = -1;
    EXPECT_FALSE(HasPrefix(Doc(), "- Sexuelle Orientierung"));
    w->SetChecked("RB_SPO", true);
    Lines doc = Doc();
    const std::string row = "- " + Pad(SexualOrientationLabels[14], 16) + " $ ";
    EXPECT_TRUE(Has(doc, row + " ---- $   ja  $  ---- $  ---- $  nein $ "));
    EXPECT_TRUE(Has(doc, ItemLabels[22][1] + " $   7 $ D $"));
    EXPECT_TRUE(Has(doc, "RD-Bewertung: R = Ressource, D = Defizit"));

    // Without the option the fifth column and the MSI part disappear, while the section itself and
    // the first four columns stay.
    CriminalityOptionFlag = false;
    doc = Doc();
    EXPECT_TRUE(Has(doc, "inkl. Sexualpräferenzen (SPO)"));
    EXPECT_TRUE(Has(doc, row + " ---- $   ja  $  ---- $  ---- $ "));
    EXPECT_FALSE(HasPrefix(doc, "- Multiphasic Sex Inventory (MSI): "));
}

TEST_F(EvaluationProtocolTest, AFailedWriteKeepsTheEarlierFileAndReportsFalse)
{
    Client(0);
    // Two ways to make the write fail: a folder without write right (which
    // does not bind root) and a name that leaves no room for the temporary
    // file beside it.
    struct Case {
        // The long name has 250 + 4 = 254 characters. With the usual limit of 255 bytes for a file
        // name it can exist itself, but a longer name derived from it cannot.
        std::string name;
        bool readOnlyFolder;
    } cases[] = {{"ZV.tmp", true}, {std::string(250, 'a') + ".txt", false}};
    for (const Case& c : cases) {
        if (c.readOnlyFolder && ::geteuid() == 0) continue;
        zvtest::TempStartFolder folder;
        const fs::path file = folder / ("Auswertungen/" + c.name);
        folder.WriteFile("Auswertungen/" + c.name, "earlier\r\n");
        // Read and execute rights still let the earlier file be opened, but no new file can be
        // created in the folder.
        if (c.readOnlyFolder) fs::permissions(folder / "Auswertungen", fs::perms::owner_read | fs::perms::owner_exec);
        // Emptied per case, so that the count of 1 below means one message for this write.
        ui.messages.clear();
        const bool written = WriteEvaluationProtocol(Interviews[0], file);
        // Given back right after the write and before the checks, so that the temporary folder can
        // be removed even if an expectation fails.
        fs::permissions(folder / "Auswertungen", fs::perms::owner_all);
        EXPECT_FALSE(written) << c.name;
        EXPECT_EQ(ui.messages.size(), 1u) << c.name;
        EXPECT_EQ(zvtest::ReadWholeFile(file), "earlier\r\n") << c.name;
    }

    zvtest::TempStartFolder folder;
    const fs::path file = folder / "ZV.tmp";
    // The counterpart: with a writable folder the same call succeeds, and the file starts with the
    // title line ended by carriage return and line feed.
    EXPECT_TRUE(WriteEvaluationProtocol(Interviews[0], file));
    EXPECT_EQ(zvtest::ReadWholeFile(file).rfind("ZELVARION Auswertungsprotokoll vom 16.12.2026\r\n", 0), 0u);
}

} // namespace
