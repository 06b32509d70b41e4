// The paragraphs on the anamnesis and on the tests, on records whose
// derived values are set directly.
#include <gtest/gtest.h>

#include <memory>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/norm_tables.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/test_score_layout.h"
#include "documentation/report_test_fixture.h"

namespace report_findings_test {

using reporttest::ReportTest;

// The same short missing markers as used for the case tables of the course paragraph, so that one
// case fits on one line.
constexpr std::int32_t M = MissingValue;
constexpr double MD = MissingValueD;

// --- the anamnesis ----------------------------------------------------------------------------

class AnamnesisParagraphTest : public ReportTest {
protected:
    // Each test starts from one new interview in slot 0; whatever a test does not set has no value
    // there, and the matching sentence stays out.
    AnamnesisParagraphTest() { MakeInterview(0, "0042w0ebp.ani"); }

    // By default nothing is known about participation or checking, and no fact has been judged
    // either way.
    struct TFacts {
        std::int32_t Completeness = M, Checked = M, Consistent = 0, Inconsistent = 0;
    };
    // Fills the entries at index 0, which stand for the whole anamnesis; single topics have the
    // indices from 1 on and are tested with the lists.
    static void Facts(const TFacts& f)
    {
        Befragung& r = Open();
        r.TopicCompleteness[0] = f.Completeness;
        r.TopicFactCheckedPercent[0] = f.Checked;
        r.FactCheckStats.FactConsistentCount[0] = f.Consistent;
        r.FactCheckStats.FactInconsistentCount[0] = f.Inconsistent;
    }
    // Deficits, resources and RDQ of the whole anamnesis.
    static void Classes(TItemClassTable& table, std::int32_t deficits, std::int32_t resources, std::int32_t rdq)
    {
        // Positions 1, 2 and 3 of the class entry. The same layout serves the self report, the
        // therapist's view and the facts, so one helper can write to each of these tables.
        table[0][0][1] = deficits;
        table[0][0][2] = resources;
        table[0][0][3] = rdq;
    }
    // Index 3 is the line after the empty line, the heading and the next empty line; all sentences
    // on participation, credibility and change are in this one line.
    static std::string Sentences() { return FirstLine(&WriteAnamnesisParagraph, 3); }
};

TEST_F(AnamnesisParagraphTest, ParticipationAndCredibility)
{
    // Has no verb particle and no full stop, because with a missing completeness the text ends
    // exactly here.
    const std::string lead = "An der therapeutischen Anamnese arbeitete Erika Beispiel";
    const std::string credible = " Dabei wirkten ihre Einlassungen aus therapeutischer Sicht ";
    const struct {
        // The participation changes between 30 and 31 and again by 61. Credibility needs more than
        // 30 percent checked facts and is also left out at a completeness of 30, though 80 percent
        // were checked there. Its word follows the inconsistent share: 3 of 12 is 25, 13 of 50 is
        // 26, 81 of 200 is 40.5. Rounding 40.5 to the even 40 would give the milder word, so this
        // row guards the exact comparison.
        TFacts Facts;
        std::string Expected;
    } cases[] = {
        {{M, 80, 1, 1}, lead},
        {{30, 80, 9, 1}, lead + " nur in geringem Umfang mit. "},
        {{31, 30, 9, 1}, lead + " aktiv mit. "},
        {{61, 31, 9, 1}, lead + " umfassend mit." + credible + "glaubhaft. "},
        {{50, 90, 9, 3}, lead + " aktiv mit." + credible + "weitgehend glaubhaft. "},   // share exactly 25
        {{50, 90, 37, 13}, lead + " aktiv mit." + credible + "nur teilweise glaubhaft. "},   // 26
        {{50, 90, 60, 40}, lead + " aktiv mit." + credible + "nur teilweise glaubhaft. "},   // 40
        {{50, 90, 119, 81}, lead + " aktiv mit." + credible + "wenig glaubhaft. "},   // 40.5
        // Every checked answer without evidence: no share, its own sentence.
        {{70, 90, 0, 0},
         lead + " umfassend mit. Dabei ließen sich ihre Einlassungen aus therapeutischer Sicht weder bestätigen noch "
                "widerlegen. "},
    };
    for (const auto& c : cases) {
        Facts(c.Facts);
        EXPECT_EQ(Sentences(), c.Expected) << c.Facts.Completeness << " " << c.Facts.Inconsistent;
    }
}

TEST_F(AnamnesisParagraphTest, DenialImpressionAndChange)
{
    Befragung& r = Open();
    // Ten consistent facts and no inconsistent one give a share of 0, so the beginning of the line
    // is the same in all cases and only the tested sentence varies.
    Facts({50, 90, 10, 0});
    const std::string start = "An der therapeutischen Anamnese arbeitete Erika Beispiel aktiv mit. Dabei wirkten ihre "
                              "Einlassungen aus therapeutischer Sicht glaubhaft. ";
    // d = (SB resources - FB resources) + (FB deficits - SB deficits).
    const struct {
        // The four rows give d = 6, 5, -5 and -6. For {2, 10, 2, 4} it is (10 - 4) + (2 - 2) = 6,
        // which reads as denial; for {8, 4, 2, 4} it is (4 - 4) + (2 - 8) = -6, which reads as
        // self-criticism. A distance of 5 either way says nothing.
        std::int32_t SbDeficits, SbResources, FbDeficits, FbResources;
        std::string Expected;
    } denial[] = {{2, 10, 2, 4, "Bei manchen Fragen neigte sie zur Problemverleugnung. "},
                  {2, 9, 2, 4, ""},
                  {7, 4, 2, 4, ""},
                  {8, 4, 2, 4, "Bei manchen Fragen neigte sie zu einer akzentuiert selbstkritischen Darstellung. "}};
    for (const auto& c : denial) {
        // The RDQ is the same in both views, so that only deficits and resources can make a
        // difference.
        Classes(r.ItemClassesSB, c.SbDeficits, c.SbResources, 100);
        Classes(r.ItemClassesFB, c.FbDeficits, c.FbResources, 100);
        EXPECT_EQ(Sentences(), start + c.Expected) << c.SbResources << " " << c.SbDeficits;
    }

    Classes(r.ItemClassesSB, 0, 0, 100);
    // Without a value here the impression is not written, which is why the cases above end without
    // it; further down it is set back to missing to silence the sentence again.
    r.ItemClassesFacts[0][0][3] = 120;
    r.InterviewDate = "04.05.2025";
    const std::string impression = "Insgesamt hinterließ Erika Beispiel in der Anamnese vom 04.05.2025 einen ";
    const struct {
        // Up to 105 in the therapist's view the impression is one in need of treatment, from 106
        // balanced, and at 155 marked by strengths. With 185 in the self report, 134 adds the
        // remark on denial and 135 no longer does. A missing self report still leaves the
        // impression itself.
        std::int32_t Sb, Fb;
        std::string Expected;
    } impressions[] = {{100, 105, impression + "behandlungswürdigen Eindruck. "},
                       {100, 106, impression + "im Wesentlichen ausgeglichenen Eindruck. "},
                       {100, 155, impression + "von persönlichen Stärken geprägten Eindruck. "},
                       {185, 134, impression + "im Wesentlichen ausgeglichenen Eindruck. Dabei mußte festgestellt "
                                               "werden, daß sie dazu neigt, vorhandene Probleme zu leugnen. "},
                       {185, 135, impression + "im Wesentlichen ausgeglichenen Eindruck. "},
                       {M, 100, impression + "behandlungswürdigen Eindruck. "}};
    for (const auto& c : impressions) {
        // Equal deficits and resources in both views make d zero, so the sentence on denial tested
        // above cannot mix with the impression.
        Classes(r.ItemClassesSB, 0, 0, c.Sb);
        Classes(r.ItemClassesFB, 0, 0, c.Fb);
        EXPECT_EQ(Sentences(), start + c.Expected) << c.Sb << " " << c.Fb;
    }

    // The change since the first interview, only for a later one.
    Classes(r.ItemClassesFB, 0, 0, 100);
    r.ItemClassesFacts[0][0][3] = M;
    // A code of change on the first interview has no effect, as there is nothing earlier to
    // compare it with.
    r.ItemDiffCodesB[0][0][3] = 2;
    EXPECT_EQ(Sentences(), start);
    Befragung& later = MakeInterview(1, "0042w1ebp.ani");
    // The new record needs its own completeness for "aktiv mit". It has no checked facts, so the
    // sentence on credibility is gone and the expected beginning is shorter than before.
    later.TopicCompleteness[0] = 50;
    const std::string lead = "An der therapeutischen Anamnese arbeitete Erika Beispiel aktiv mit. ";
    const struct {
        // Codes of 1 and -1 share one wording, "nicht wesentlich"; only 2 and -2 count as a
        // change, and a missing code drops the sentence.
        std::int32_t D;
        const char* FirstForm;
        std::string Expected;
    } changes[] = {
        {2, "e", "Im Vergleich zum Therapiebeginn konnte sie ihre psychosozialen Ressourcen positiv weiterentwickeln. "},
        {1, "e", "Im Vergleich zum Therapiebeginn konnte sie ihre psychosozialen Ressourcen nicht wesentlich "
                 "weiterentwickeln. "},
        {-1, "k", "Im Vergleich zum Beginn der Kontakte konnte sie ihre psychosozialen Ressourcen nicht wesentlich "
                  "weiterentwickeln. "},
        {-2, "e", "Im Vergleich zum Therapiebeginn ist bei ihr nun eine höhere psychosoziale Belastung festzustellen. "},
        {M, "e", ""},
    };
    for (const auto& c : changes) {
        later.ItemDiffCodesB[0][0][3] = c.D;
        // The form is set on the first interview, not on the later one: how the beginning is
        // named, "Therapiebeginn" or "Beginn der Kontakte", depends on how the contact started.
        Interviews[0].TherapyForm = c.FirstForm;
        EXPECT_EQ(Sentences(), lead + c.Expected) << c.D;
    }
}

TEST_F(AnamnesisParagraphTest, TopicLists)
{
    Befragung& r = Open();
    // The male form also tests the articles in the three headings, "des Klienten", "dem Klienten"
    // and "der Klient".
    r.ClientSex = "m";
    const struct {
        // Topics 1 and 2 (155, 184) are resources, while 185 is beyond that range. Topics 4 and 6
        // (104, 100) need more talk, 105 does not. Topic 6 is listed twice, also as vehement
        // denial with 190 against 100; topic 13 with 186 against 134 gets no such mark. Topics 7
        // and 14 lack one of the two views and topic 8 has just 20 in the therapist's view; none
        // of them is listed.
        int Topic;
        std::int32_t Sb, Fb;
    } values[] = {{1, 100, 155}, {2, 100, 184}, {3, 100, 185}, {4, 100, 104}, {5, 100, 105},
                  {6, 190, 100}, {7, 190, M},   {13, 186, 134}, {8, 190, 20}, {14, M, 130}};
    for (const auto& v : values) {
        r.ItemClassesSB[v.Topic][0][3] = v.Sb;
        r.ItemClassesFB[v.Topic][0][3] = v.Fb;
    }
    // No completeness is set, so the first sentence stays as the bare beginning and the lists
    // follow it after an empty line.
    const std::vector<std::string> lines = Lines(&WriteAnamnesisParagraph);
    const std::vector<std::string> expected = {
        "",
        "--- Zur Anamnese ---",
        "",
        "An der therapeutischen Anamnese arbeitete Erika Beispiel",
        "",
        "Folgende Bereiche stellen Ressourcen des Klienten dar:",
        "   - " + TopicNames[1],
        "   - " + TopicNames[2],
        "",
        "In folgenden Bereichen ist weiterer Gesprächsbedarf mit dem Klienten zu verzeichnen:",
        "   - " + TopicNames[4],
        "   - " + TopicNames[6],
        "",
        "Bei folgenden Themen leugnet der Klient vorhandene Probleme:",
        "   - " + TopicNames[6] + " (vehement)",
        "   - " + TopicNames[13],
    };
    EXPECT_EQ(lines, expected);
}

// --- the tests --------------------------------------------------------------------------------

class TestsParagraphTest : public ReportTest {
protected:
    // The record of T-values belongs to the fixture and is handed to the paragraph as an argument,
    // so no shared norm table has to be changed and restored.
    TestsParagraphTest() : tv(std::make_unique<TNormRecord>())
    {
        MakeInterview(0, "0042w0ebp.ani");
        // Starts with every T-value missing, so a domain can only be reported because of a cell
        // the test sets itself.
        FillAll(tv->Test_Res, MD);
        FillAll(tv->Test_SSW, MD);
    }

    // Gives each item in every situation and scale of test k an answer, so the test counts as
    // fully worked through; the value 1 is of no interest to the tests that use it.
    static void AnswerTest(int k)
    {
        Befragung& r = Open();
        for (int s = 1; s <= TestSituationCounts[k]; ++s)
            for (int c = 1; c <= TestScaleCounts[k]; ++c)
                for (int i = 1; i <= TestItemCounts[k]; ++i) r.TestAnswers[k][s][c][i] = 1;
    }
    static double& Score(int block, int k, int row, int column) { return Open().TestScores[block][k][row][column]; }
    // Builds the report context by hand because WriteTestsParagraph takes the T-values as a second
    // argument.
    std::vector<std::string> Paragraph() const
    {
        TReportText out;
        TReportContext c(Open(), Interviews[0], Interviews[InterviewCount], out);
        WriteTestsParagraph(c, *tv);
        return out.Lines();
    }
    // The lines after the first sentences.
    std::vector<std::string> Rest() const
    {
        const std::vector<std::string> lines = Paragraph();
        // Skips the empty line, the heading, the empty line and the sentence on participation. It
        // relies on these four lines being there, since adding 4 to begin() is undefined for a
        // shorter vector. The vector is a named local so that both iterators belong to the same
        // object.
        return {lines.begin() + 4, lines.end()};
    }
    // A test with standard scoring and several situations.
    static int PersonalityTest()
    {
        // Returns the first fitting test, or 0 if the catalogue has none; callers must check for
        // 0. The tests also write to the rows S + 1 and S + 2, S being the number of situations,
        // and the last condition keeps these within 20.
        for (int k = 1; k <= 20; ++k)
            if (TestStandardScoringFlags[k] && TestSituationCounts[k] > 1 && TestSituationCounts[k] + 2 <= 20) return k;
        return 0;
    }

    std::unique_ptr<TNormRecord> tv;
};

TEST_F(TestsParagraphTest, ParticipationCountsTestFourOnlyForSexualOffences)
{
    for (int k : {1, 2, 3, 7, 8, 5, 6}) AnswerTest(k);
    const std::string lead = "An der Testdiagnostik arbeitete Erika Beispiel";
    Open().Delict = "g";
    // 500 / 8 is 62.5 and reads as "umfassend". With "s" test 4 joins the divisor while still
    // unanswered, and 500 / 9 is about 55.6, only "aktiv". Once it is answered, 600 / 9 is about
    // 66.7 and the first word returns.
    EXPECT_EQ(Paragraph()[3], lead + " umfassend mit. ");   // 500 / 8
    Open().Delict = "s";
    EXPECT_EQ(Paragraph()[3], lead + " aktiv mit. ");   // 500 / 9
    AnswerTest(4);
    EXPECT_EQ(Paragraph()[3], lead + " umfassend mit. ");   // 600 / 9
    Open().Delict = "o";
    EXPECT_EQ(Paragraph()[3], lead + " umfassend mit. ");
    // Making the interview anew drops all answers, which gives the lowest level.
    MakeInterview(0, "0042w0ebp.ani");
    EXPECT_EQ(Paragraph()[3], lead + " nur in geringem Umfang mit. ");
}

TEST_F(TestsParagraphTest, SelfAgainstTherapistRatingAndTrend)
{
    const std::string lead = "An der Testdiagnostik arbeitete Erika Beispiel nur in geringem Umfang mit. Verglichen mit "
                             "den Einschätzungen der Therapeutin wirkten ihre Antworten ";
    const struct {
        // Each pair sets a self-rating against the therapist's rating: tests 4 and 12, 6 and 13, 7
        // and 14. A difference must be greater than 5 to count, so 105 against 100 is passed over
        // and 106 against 100 is not. A missing side drops the pair, as in the second row. Pairs
        // with the same direction are joined into one list.
        double S4, O12, S6, O13, S7, O14;
        std::string Expected;
    } cases[] = {
        {120, 110, 100, 95, 90, 100,
         "in Bezug auf das Sexualverhalten sozial erwünschter, in Bezug auf die psychische Stabilität dagegen "
         "selbstkritischer. "},
        {100, 100, 80, 90, MD, 100, "in Bezug auf familiäre Konflikte selbstkritischer. "},
        {120, 100, 120, 100, 120, 100,
         "in Bezug auf das Sexualverhalten, familiäre Konflikte und die psychische Stabilität sozial erwünschter. "},
        {105, 100, 95, 100, 106, 100, "in Bezug auf die psychische Stabilität sozial erwünschter. "},
    };
    for (const auto& c : cases) {
        Score(TestRdq, 4, 0, 0) = c.S4;
        Score(TestRdq, 12, 0, 0) = c.O12;
        Score(TestRdq, 6, 0, 0) = c.S6;
        Score(TestRdq, 13, 0, 0) = c.O13;
        Score(TestRdq, 7, 0, 0) = c.S7;
        Score(TestRdq, 14, 0, 0) = c.O14;
        EXPECT_EQ(Paragraph()[3], lead + c.Expected) << c.Expected;
    }
    // Now 95 against 100 is a difference of exactly 5. No pair is left, and the whole sentence
    // goes, not just its list.
    Score(TestRdq, 7, 0, 0) = 95;
    EXPECT_EQ(Paragraph()[3], "An der Testdiagnostik arbeitete Erika Beispiel nur in geringem Umfang mit. ");

    // The trend of a later interview; -1.5 falls and stays.
    Befragung& later = MakeInterview(1, "0042w1ebp.ani");
    const std::string trend = "An der Testdiagnostik arbeitete Erika Beispiel nur in geringem Umfang mit. Im "
                              "Behandlungsverlauf ließ sich anhand der Testergebnisse ";
    const struct {
        // The differences of tests 1, 2 and so on. Alone, -1.5 reads as a growing burden, but one
        // 0 beside it tips the sentence to no real change. A clear rise and a clear fall together
        // give the "sowohl ... als auch" wording.
        std::vector<double> Values;
        std::string Expected;
    } trends[] = {
        {{-1.5, 0}, "keine wesentliche Weiterentwicklung der Ressourcen feststellen. "},
        {{-1.5}, "überwiegend eine Zunahme der psychischen Belastungen feststellen. "},
        {{3}, "überwiegend eine Weiterentwicklung der psychischen Ressourcen feststellen. "},
        {{3, -3}, "sowohl eine Zunahme der psychischen Belastung als auch der Ressourcen feststellen. "},
    };
    for (const auto& c : trends) {
        // The cases differ in length, so the values of the previous one are wiped first. The index
        // k + 1 below is needed because tests are counted from 1.
        FillAll(later.TestScoreDifferences, MD);
        for (std::size_t k = 0; k < c.Values.size(); ++k) later.TestScoreDifferences[4][static_cast<int>(k) + 1][0][0] = c.Values[k];
        EXPECT_EQ(Paragraph()[3], trend + c.Expected);
    }
    later.TestScoreDifferences[4][12][0][0] = 3;   // beyond test 11
    // Leaves test 12 as the only one with a difference; the sentence must then be missing, since
    // just the tests up to 11 are looked at.
    FillRange(later.TestScoreDifferences[4], 1, 11, MD);
    EXPECT_EQ(Paragraph()[3], "An der Testdiagnostik arbeitete Erika Beispiel nur in geringem Umfang mit. ");
}

TEST_F(TestsParagraphTest, SituationListsByLetterAndRange)
{
    // Two tests of 1..11 that share a situation letter.
    int k1 = 0, j1 = 0, k2 = 0, j2 = 0;
    for (int a = 1; a <= 11 && k1 == 0; ++a)
        for (int b = a + 1; b <= 11 && k1 == 0; ++b)
            for (int i = 1; i <= TestSituationCounts[a] && k1 == 0; ++i)
                for (int j = 1; j <= TestSituationCounts[b]; ++j)
                    if (!TestSituationLetters[a][i].empty() && TestSituationLetters[a][i] == TestSituationLetters[b][j] &&
                        TestSituationLabels[a][i] != TestSituationLabels[b][j]) {
                        // The break leaves only the innermost loop; the others end because k1 is
                        // no longer 0. The labels have to differ as well, or the lists below could
                        // not show which of the two tests supplied the line.
                        k1 = a, j1 = i, k2 = b, j2 = j;
                        break;
                    }
    // Index 0 would address no real test, so the search must have found a pair before the scores
    // are set.
    ASSERT_NE(k1, 0) << "no shared situation letter";
    Score(TestRdq, k1, j1, 0) = 104;
    Score(TestRdq, k2, j2, 0) = 90;
    // Both scores are low enough for the list, but a letter is named only once, by the first test
    // that has it: 104 wins although 90 in the later test is worse. At 105 the first test falls
    // out of the range and the label of the second appears.
    EXPECT_EQ(Rest(), (std::vector<std::string>{"", "Als besonders belastend beschrieb Erika Beispiel folgende Situationen: ",
                                                "   - " + TestSituationLabels[k1][j1]}));
    Score(TestRdq, k1, j1, 0) = 105;
    EXPECT_EQ(Rest(), (std::vector<std::string>{"", "Als besonders belastend beschrieb Erika Beispiel folgende Situationen: ",
                                                "   - " + TestSituationLabels[k2][j2]}));

    // Strengths without anything before them name the client.
    Score(TestRdq, k2, j2, 0) = 155;
    EXPECT_EQ(Rest(), (std::vector<std::string>{"", "Als persönliche Stärke schilderte Erika Beispiel ihren Umgang mit: ",
                                                "   - " + TestSituationLabels[k2][j2]}));
    // 184 is still a strength, 185 is already the claim of having no problems at all. Both labels
    // appear although they share a letter, so a letter is held back only within one list.
    Score(TestRdq, k1, j1, 0) = 184;
    Score(TestRdq, k2, j2, 0) = 185;
    EXPECT_EQ(Rest(), (std::vector<std::string>{"", "Als persönliche Stärke schilderte Erika Beispiel ihren Umgang mit: ",
                                                "   - " + TestSituationLabels[k1][j1], "",
                                                "In folgender Hinsicht gab die Klientin an, keinerlei Probleme zu haben: ",
                                                "   - " + TestSituationLabels[k2][j2]}));
    // After the stress list the heading takes the pronoun.
    int k3 = 0, j3 = 0;
    // Looks for a situation with another letter, as one with the shared letter could not be told
    // apart from the pair above.
    for (int a = 1; a <= 11 && k3 == 0; ++a)
        for (int i = 1; i <= TestSituationCounts[a]; ++i)
            if (TestSituationLetters[a][i] != TestSituationLetters[k1][j1]) {
                k3 = a, j3 = i;
                break;
            }
    ASSERT_NE(k3, 0);
    // A score of 50 brings back the list of stress. The client has then been named already, and
    // the next heading says "er" instead of repeating the name.
    Score(TestRdq, k3, j3, 0) = 50;
    Open().ClientSex = "m";
    const std::vector<std::string> rest = Rest();
    EXPECT_TRUE(reporttest::Contains(rest, "Als persönliche Stärke schilderte er seinen Umgang mit: "));
    EXPECT_TRUE(reporttest::Contains(rest, "In folgender Hinsicht gab der Klient an, keinerlei Probleme zu haben: "));
}

TEST_F(TestsParagraphTest, PersonalitySummaryDomainsAndSeverity)
{
    const int k = PersonalityTest();
    ASSERT_NE(k, 0);
    const int S = TestSituationCounts[k];
    // The units are the S situations plus one for the test as a whole, hence S + 1.
    const std::string L = std::to_string(S + 1);
    // The severity is set from the start, so the first checks show that it stays unwritten until
    // there is both a result and a signal.
    Open().SynopsisValues[10][16] = 2;
    Open().SynopsisTexts[10][16] = "mittelgradige PKS";

    // No test with a result: nothing.
    EXPECT_TRUE(Rest().empty());
    // A result without any signal: only the empty line.
    Score(TestTableau, k, S + 2, 0) = 10;
    EXPECT_EQ(Rest(), std::vector<std::string>{""});
    // A signal but no domain: the summary stays unwritten, the severity follows.
    Score(TestSsvClass, k, S + 1, SummaryDEA) = 1;
    EXPECT_EQ(Rest(), (std::vector<std::string>{
                          "", "Der Schweregrad der Persönlichkeitsauffälligkeiten kann wie folgt eingeschätzt werden: "
                              "mittelgradige PKS. "}));

    // One domain by its SSW T-value: the summary with the first domain line.
    tv->Test_SSW[k][S + 2][1] = 60;
    // The count is 1 because only the row for the whole test signals. Column 1 belongs to label 2,
    // and the other columns used below are shifted by one in the same way.
    const std::string summary = "In 1 von " + L +
                                " Tests und Testsituationen deutet die Summe der Belastungen auf eine "
                                "Persönlichkeitsstörung nach ICD-11 / DSM-5 AM hin. Folgende qualifizierende Merkmale "
                                "wurden beobachtet: ";
    EXPECT_EQ(Rest(), (std::vector<std::string>{
                          "", summary, "   - " + Icd11DomainLabels[2] + " (1 Test)",
                          "Der Schweregrad der Persönlichkeitsauffälligkeiten kann wie folgt eingeschätzt werden: "
                          "mittelgradige PKS. "}));

    // The domain thresholds: T-value 70 and score 50 with a low answer level.
    Open().SynopsisTexts[10][16].clear();
    // All three values are now one below their limits of 60, 70 and 50. The signal is still set,
    // but without a domain and without a severity text only the empty line remains.
    tv->Test_SSW[k][S + 2][1] = 59;
    Score(TestTableau, k, S + 1, SummaryAN) = 1.5;
    tv->Test_Res[k][S + 2][2] = 69;
    Score(TestTableau, k, S + 2, 3) = 49;
    EXPECT_EQ(Rest(), std::vector<std::string>{""});
    tv->Test_Res[k][S + 2][2] = 70;
    Score(TestTableau, k, S + 2, 3) = 50;
    EXPECT_EQ(Rest(), (std::vector<std::string>{"", summary, "   - " + Icd11DomainLabels[3] + " (1 Test)",
                                                "   - " + Icd11DomainLabels[4] + " (1 Test)"}));
    // An answer level of 2 instead of 1.5 takes away both domains at once: a T-value of 70 and a
    // score of 50 count only with a low level.
    Score(TestTableau, k, S + 1, SummaryAN) = 2;
    EXPECT_EQ(Rest(), std::vector<std::string>{""});

    // Every unit signals.
    for (int j = 1; j <= S; ++j) Score(TestSsvClass, k, j, 0) = 2;
    // This way to a domain does not depend on the answer level, which is still 2. The situations
    // signalling now, together with the earlier signal of the whole test, make up all S + 1 units,
    // hence "sämtlichen".
    tv->Test_SSW[k][S + 2][5] = 61;
    EXPECT_EQ(Rest(), (std::vector<std::string>{
                          "", "In sämtlichen " + L + " Tests und Testsituationen deutet die Summe der Belastungen auf "
                              "eine Persönlichkeitsstörung nach ICD-11 / DSM-5 AM hin. Folgende qualifizierende "
                              "Merkmale wurden beobachtet: ",
                          "   - " + Icd11DomainLabels[6] + " (1 Test)"}));

    // A domain without any test result: a lead-in of its own.
    Score(TestTableau, k, S + 2, 0) = MD;
    // The signals are still set, but without a test result there are no units to count them
    // against, so the sentence with the numbers is replaced.
    EXPECT_EQ(Rest(), (std::vector<std::string>{"", "In den bearbeiteten Tests wurden folgende qualifizierende Merkmale "
                                                    "beobachtet: ",
                                                "   - " + Icd11DomainLabels[6] + " (1 Test)"}));
}

TEST_F(TestsParagraphTest, SummarySentenceByUnits)
{
    // Two tests with a result; the second counts twice in one domain.
    std::vector<int> tests;
    // With a single situation the row of the summary is 2 and the one after it 3, which explains
    // the fixed rows used below.
    for (int k = 1; k <= 20 && tests.size() < 2; ++k)
        if (TestStandardScoringFlags[k] && TestSituationCounts[k] == 1) tests.push_back(k);
    ASSERT_EQ(tests.size(), 2u) << "two standard tests with one situation";
    const int a = tests[0], b = tests[1];
    Score(TestTableau, a, 3, 0) = 10;
    Score(TestSsvClass, a, 2, SummaryDEA) = 1;
    // Column 7 of this row is a further way to report a domain and leads to label 8.
    Score(TestSsvClass, a, 3, 7) = 1;
    // A test with one situation counts as one unit, not as two, so the sentence is in the
    // singular.
    EXPECT_EQ(Rest(), (std::vector<std::string>{
                          "", "Im bearbeiteten Test deutet die Summe der Belastungen auf eine Persönlichkeitsstörung nach "
                              "ICD-11 / DSM-5 AM hin. Folgende qualifizierende Merkmale wurden beobachtet: ",
                          "   - " + Icd11DomainLabels[8] + " (1 Test)"}));
    Score(TestTableau, b, 3, 0) = 10;
    // The second test reports the domain but has no signal of its own: the domain line rises to 2
    // tests while the sentence stays at 1 of 2.
    Score(TestSsvClass, b, 3, 7) = 1;
    EXPECT_EQ(Rest(), (std::vector<std::string>{
                          "", "In 1 von 2 Tests und Testsituationen deutet die Summe der Belastungen auf eine "
                              "Persönlichkeitsstörung nach ICD-11 / DSM-5 AM hin. Folgende qualifizierende Merkmale "
                              "wurden beobachtet: ",
                          "   - " + Icd11DomainLabels[8] + " (2 Tests)"}));
    Score(TestSsvClass, a, 2, SummaryDEA) = 0;
    Score(TestSsvClass, a, 3, 7) = MD;
    Score(TestSsvClass, b, 3, 7) = MD;
    EXPECT_EQ(Rest(), std::vector<std::string>{""});   // "In keinem der bearbeiteten 2 Tests" stays unwritten

    // The one test with a result signals nothing, a domain counts.
    Score(TestTableau, b, 3, 0) = MD;
    Score(TestSsvClass, a, 3, 7) = 1;
    // The denied form is written here because a domain has to be introduced. With no signal and no
    // domain, as just before, the sentence is left out.
    EXPECT_EQ(Rest(), (std::vector<std::string>{
                          "", "Im bearbeiteten Test deutet die Summe der Belastungen nicht auf eine "
                              "Persönlichkeitsstörung nach ICD-11 / DSM-5 AM hin. Folgende qualifizierende Merkmale "
                              "wurden beobachtet: ",
                          "   - " + Icd11DomainLabels[8] + " (1 Test)"}));
}

} // namespace report_findings_test
