// The prognosis paragraph and the paragraph on the course of the therapy,
// on records whose derived values are set directly.
#include <gtest/gtest.h>

#include <tuple>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_writer.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/casefile/header_lines.h"
#include "casedata/catalogue/norm_tables.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casegen/case_generator.h"
#include "documentation/report_test_fixture.h"
#include "scoring/anamnesis_helpers.h"
#include "scoring/t_value_classes.h"

namespace report_course_test {

using reporttest::Contains;
using reporttest::ReportTest;

// Short forms of the missing markers, M for integers and MD for doubles, keep the case tables
// compact. Missing is not the same as 0 here: several sentences below appear for a 0 and disappear
// for a missing value.
constexpr std::int32_t M = MissingValue;
constexpr double MD = MissingValueD;

// --- prognosis --------------------------------------------------------------------------------

class PrognosisParagraphTest : public ReportTest {
protected:
    // Puts one fresh interview into slot 0 before each test, so the settings of one test do not
    // carry over into the record of the next. The expected texts in the feminine rest on this
    // record.
    PrognosisParagraphTest() { MakeInterview(0, "0042w0ebp.ani"); }

    // The defaults describe a scale without data: counts and classes missing, completeness 0,
    // words empty. A test names just the fields that matter to it, and Scale({.K = 1}) alone wipes
    // scale 1.
    struct TScale {
        int K;
        std::int32_t PresentFB = M, Flagged = M, CompletenessFB = 0, ClassFB = M;
        const char* WordFB = "";
        std::int32_t PresentSB = M, CompletenessSB = 0, ClassSB = M;
        const char* WordSB = "";
    };
    // Writes both views of one scale into the open record. Since the fields left at their default
    // are written too, a second call for the same K replaces the first one completely instead of
    // adding to it.
    static void Scale(const TScale& s)
    {
        auto& p = Open().PrognosisResults;
        p.PrognosisPresentFB[s.K] = s.PresentFB;
        p.PrognosisFlaggedCount[s.K] = s.Flagged;
        p.PrognosisCompletenessFB[s.K] = s.CompletenessFB;
        p.PrognosisClassFB[s.K] = s.ClassFB;
        p.PrognosisClassWordFB[s.K] = s.WordFB;
        p.PrognosisPresentSB[s.K] = s.PresentSB;
        p.PrognosisCompletenessSB[s.K] = s.CompletenessSB;
        p.PrognosisClassSB[s.K] = s.ClassSB;
        p.PrognosisClassWordSB[s.K] = s.WordSB;
    }
    // Takes the scale's name from the catalogue, so that a renamed scale does not break the
    // expected lines; the indent and the colon are fixed here.
    static std::string Item(int k, const std::string& rest) { return "   - " + PrognosisScaleAltNames[k] + ": " + rest; }
    static std::vector<std::string> Paragraph() { return Lines(&WritePrognosisParagraph); }
};

TEST_F(PrognosisParagraphTest, NotEnoughData)
{
    // The heading is written even without a prognosis; one sentence then stands in place of the
    // list.
    const std::vector<std::string> none = {"", "--- Zur Prognose aus therapeutischer Sicht ---", "",
                                           "Die Befragung enthält nicht genügend Angaben, um Prognosen abgeben zu können. "};
    EXPECT_EQ(Paragraph(), none);
    // Both views have indicators but a completeness of 30, which is still too little. The next
    // test gets a line from 31, so the limit itself does not suffice.
    Scale({.K = 1, .PresentFB = 3, .Flagged = 1, .CompletenessFB = 30, .PresentSB = 2, .CompletenessSB = 30});
    EXPECT_EQ(Paragraph(), none);
    // Scales 4 and 5 count only where they are listed.
    Scale({.K = 1});
    // A completeness of 90 and a word are enough for a line, so the result below depends on the
    // Delict letter alone: with "g" scale 4 is passed over and the paragraph stays empty, with "s"
    // the same values give its line.
    Scale({.K = 4, .PresentFB = 3, .Flagged = 1, .CompletenessFB = 90, .WordFB = "hoch"});
    Open().Delict = "g";
    EXPECT_EQ(Paragraph(), none);
    Open().Delict = "s";
    EXPECT_EQ(Paragraph(), (std::vector<std::string>{"", "--- Zur Prognose aus therapeutischer Sicht ---", "",
                                                     "Aus therapeutischer Sicht können die Risiken momentan wie folgt "
                                                     "eingeschätzt werden: ",
                                                     Item(4, "hoch")}));
}

TEST_F(PrognosisParagraphTest, LinesByViewAndFootnotes)
{
    Open().Delict = "g";
    // One step above the limit: 31 with two flagged indicators is enough for the therapist's view,
    // and the line carries no note on its source.
    Scale({.K = 1, .PresentFB = 3, .Flagged = 2, .CompletenessFB = 31, .ClassFB = 0, .WordFB = "marginal"});
    // A therapist view without a rated indicator falls back to the self report.
    Scale({.K = 2, .PresentFB = 3, .Flagged = 0, .CompletenessFB = 90, .ClassFB = 1, .WordFB = "gering", .PresentSB = 4,
           .CompletenessSB = 40, .ClassSB = 5, .WordSB = "extrem hoch"});
    // Neither this scale nor scale 9 below shows up in the expected lines. Scale 5 has a word and
    // enough data but is not listed for "g"; scale 9 has a class but an empty word.
    Scale({.K = 5, .PresentSB = 4, .CompletenessSB = 40, .ClassSB = 3, .WordSB = "hoch"});
    Scale({.K = 9, .PresentSB = 4, .CompletenessSB = 90, .ClassSB = 2});
    // Left open at the end on purpose: alone it is closed with ".)", and before the other half it
    // is followed by a comma.
    const std::string marginal = "(Der Einstufung „marginal“ entspricht eine deutlich unterdurchschnittliche Ausprägung "
                                 "der prognoserelevanten Rückfallprädiktoren";
    // Brings its own closing bracket but no opening one, so when it stands alone "(Der Einstufung
    // " has to be put before it. Its quotation marks are the straight ones, unlike those of the
    // marginal half, and the comparison is exact.
    const std::string extreme = "\"extrem hoch\" entspricht einer Ausprägung im 95. Perzentil, d.h. nur 5% der Probanden "
                                "zeigen ein höheres Risiko.)";
    // Both halves of the footnote share one line, set off from the list by an empty line. Scale 2
    // shows the word of the self report, not "gering", because no indicator of the therapist's
    // view is flagged.
    EXPECT_EQ(Paragraph(),
              (std::vector<std::string>{"", "--- Zur Prognose aus therapeutischer Sicht ---", "",
                                        "Aus therapeutischer Sicht können die Risiken momentan wie folgt eingeschätzt "
                                        "werden: ",
                                        Item(1, "marginal"),
                                        Item(2, "extrem hoch (Einschätzung auf Grundlage der Selbstauskünfte der "
                                                "Klientin, da Therapeutensicht fehlt)"),
                                        "", marginal + ", " + extreme}));

    // The footnote by the classes in scale order.
    const struct {
        // First is the class of scale 1 in the therapist's view, Second that of scale 2 in the
        // self report. Class 0 calls for the marginal half and class 5 for the extreme one; {5, 0}
        // and {0, 5} expect the same text, so the marginal half leads whichever scale it comes
        // from.
        std::int32_t First, Second;
        // Empty where neither class 0 nor class 5 occurs, as with {3, 4}; the paragraph then ends
        // with the line of scale 2.
        std::string Footnote;
    } cases[] = {{0, 1, marginal + ".)"}, {5, 2, "(Der Einstufung " + extreme}, {5, 0, marginal + ", " + extreme},
                 {0, 5, marginal + ", " + extreme}, {3, 4, ""}};
    Scale({.K = 9});
    for (const auto& c : cases) {
        // The pointer from c_str() has to be used up within this one expression, because a string
        // returned by value ends with it. Scale puts the word into the record before that happens.
        Scale({.K = 1, .PresentFB = 3, .Flagged = 2, .CompletenessFB = 31, .ClassFB = c.First,
               .WordFB = TClassWord(c.First).c_str()});
        // Held in a variable because the word is needed twice, for the record and for the expected
        // line.
        const std::string second = TClassWord(c.Second);
        Scale({.K = 2, .PresentSB = 4, .CompletenessSB = 40, .ClassSB = c.Second, .WordSB = second.c_str()});
        const std::vector<std::string> lines = Paragraph();
        const std::string secondLine =
            Item(2, second + " (Einschätzung auf Grundlage der Selbstauskünfte der Klientin, da Therapeutensicht fehlt)");
        // Comparing the last line also shows that no stray empty line is left behind when there is
        // no footnote.
        EXPECT_EQ(lines.back(), c.Footnote.empty() ? secondLine : c.Footnote) << c.First << " " << c.Second;
    }
}

// A case whose therapist neither checked a fact nor answered a question of
// their own, and who took no test: the derivation of the therapist's view
// still rates a few indicators of the LSI-R (whose other indicators take
// the client's values), too few for a class.  The letter's line of the
// LSI-R then rests on the self report, as the lines of the scales without a
// rated indicator do.
TEST_F(ReportTest, AScaleWithoutATherapistClassTakesTheSelfReportsLine)
{
    Edition(true);
    casegen::Options options;
    // A fixed seed makes the generated case repeatable. The preconditions asserted near the end of
    // the test depend on the values this case happens to have, so another seed may need another
    // client.
    options.Seed = 1;
    options.Interviews = 2;
    options.TestShare = 0.0;
    casegen::WriteClient(32, options);
    // Takes the generated records as they stand in Interviews, strips the therapist's part and
    // writes them out again, so that the reading further down gets the stripped form. Both
    // interviews are treated alike, not just the one reported on.
    for (int n = 0; n < 2; ++n) {
        Befragung& r = Interviews[n];
        for (int t = 1; t <= 30; ++t)
            for (int i = 1; i <= 60; ++i) {
                r.FactRatings[t][i] = 0;
                r.FactValues[t][i].clear();
                FillAll(r.FactExtraFields[t][i], std::string());
                // Only in these two topics are the answers themselves removed. In the others just
                // the ratings and corrections of facts go, and the client's own answers stay,
                // since the self report must still yield a class.
                if (t == 21 || t == 29) {   // the therapist's own topics
                    r.Answers[t][i].clear();
                    FillAll(r.ExtraFields[t][i], std::string());
                }
            }
        BuildRecordHeaderLines(r);
        // Stops the test if writing fails; otherwise the file read below could still hold the
        // therapist's entries.
        ASSERT_TRUE(WriteInterviewFile(r));
    }
    // Has to be put together before ClearAllCaseData, since it is taken from the first record.
    const std::string prefix = Interviews[0].ClientNumber + Interviews[0].ClientSex;
    ClearAllCaseData();
    ClientFilePrefix = prefix;
    ScanClientInterviews(prefix);
    Befragung& record = Interviews[1];
    // Reads the second interview back from its file, so the derivation starts from stored data and
    // not from what the generator left in memory.
    ASSERT_TRUE(ReadInterviewFile(FileOfInterview(prefix, 1).filename().string(), record));
    // The test reads the file directly, so it sets the index and number of the open interview
    // itself. Both must point to the record just read.
    CurrentInterviewIndex = 1;
    OpenInterviewNumberText = "1";

    // Reference cells for the shares of every scale at the case's group and
    // time point, so that a share with a T-value has a class.
    const Byte group = AutomaticComparisonGroup(record.Delict, record.ClientSex);
    const Byte point = AutomaticReferenceTimePoint(record.Setting, record.InterviewNumberText);
    // References into the shared norm tables, not copies: what is written through them stays
    // visible to later tests until it is put back.
    TNormRecord& mean = T_MEA[group][point];
    TNormRecord& deviation = T_DEV[group][point];
    // make_tuple copies the four rows by value, so the copies keep the old contents while the
    // references above are written to.
    const auto kept = std::make_tuple(mean.prognose_vergleich_s, mean.prognose_vergleich_f, deviation.prognose_vergleich_s,
                                      deviation.prognose_vergleich_f);
    // The same mean of 50 and deviation of 10 for all eleven scales in both views, so that the
    // reference cells cannot be the reason why one view has a class and the other has none.
    for (int k = 1; k <= 11; ++k) {
        mean.prognose_vergleich_s[k] = mean.prognose_vergleich_f[k] = 50;
        deviation.prognose_vergleich_s[k] = deviation.prognose_vergleich_f[k] = 10;
    }
    // Must follow the filling of the reference cells, because the classes checked below are
    // derived from them.
    PrepareReportData(record);
    TReportSelection selection;
    selection.Blocks[BlockPrognosis] = true;
    const std::vector<std::string> lines = BuildReportLetter(record, selection).Lines();
    // The tables are put back as soon as the letter is built and before the next assertion. A
    // failing ASSERT leaves the function at once and would otherwise leave the changed cells to
    // the tests that follow.
    std::tie(mean.prognose_vergleich_s, mean.prognose_vergleich_f, deviation.prognose_vergleich_s,
             deviation.prognose_vergleich_f) = kept;

    const TPrognosisResults& p = record.PrognosisResults;
    // These four conditions make sure the case is the intended one: the therapist's view has a
    // flagged indicator and enough completeness, and yet no class word, while the self report has
    // one. The fallback thus cannot come from a flagged count of 0, which the test above covers.
    ASSERT_GE(p.PrognosisFlaggedCount[1], 1);
    ASSERT_GT(p.PrognosisCompletenessFB[1], MinCompletenessForResults);
    ASSERT_TRUE(p.PrognosisClassWordFB[1].empty());
    ASSERT_FALSE(p.PrognosisClassWordSB[1].empty());
    const std::string lsi = "   - " + PrognosisScaleAltNames[1] + ": ";
    EXPECT_TRUE(Contains(lines, lsi + p.PrognosisClassWordSB[1] +
                                    " (Einschätzung auf Grundlage der Selbstauskünfte der Klientin, da Therapeutensicht "
                                    "fehlt)"));
    // No list line may end after its colon, as "   - Name: " would without a word. The size check
    // comes first because size() - 2 is unsigned and would wrap around on a shorter line.
    for (const std::string& line : lines)
        EXPECT_FALSE(line.size() > 2 && line.rfind("   - ", 0) == 0 && line.substr(line.size() - 2) == ": ") << line;
}

// --- course of the therapy ------------------------------------------------------------------

class CourseParagraphTest : public ReportTest {
protected:
    CourseParagraphTest() { MakeInterview(0, "0042w0ebp.ani"); }
    // Returns a reference, so that tests can assign through it and chain assignments. It goes
    // through Open() on each call and therefore addresses whichever record is open at that time.
    static double& SV(int t, int f) { return Open().SynopsisValues[t][f]; }
    static std::string& ST(int t, int f) { return Open().SynopsisTexts[t][f]; }
    // Fixes the last index at 0, the entry the tests of this paragraph set for an item.
    static double& SB(int t, int i) { return Open().ItemValuesSB[t][i][0]; }
    static std::vector<std::string> Paragraph() { return Lines(&WriteCourseParagraph); }
    // The lines between the heading and the first empty line after it.
    static std::vector<std::string> Opening()
    {
        std::vector<std::string> lines = Paragraph();
        std::vector<std::string> opening;
        for (std::size_t k = 3; k < lines.size() && !lines[k].empty(); ++k) opening.push_back(lines[k]);
        return opening;
    }
};

TEST_F(CourseParagraphTest, GoalsTherapistClientAndExperience)
{
    const struct {
        // The pairs sit on both sides of each limit: from 75 the goals count as reached, from 50
        // as mostly, from 15 as partly reached, and 14 is not yet.
        double Reached;
        const char* Degree;
    } goals[] = {{75, ""}, {74, "überwiegend "}, {50, "überwiegend "}, {49, "bisher teilweise "}, {15, "bisher teilweise "},
                 {14, "noch nicht "}};
    // The text itself does not appear in the sentence, which is worded from the value alone.
    ST(15, 2) = "x";
    for (const auto& g : goals) {
        SV(15, 2) = g.Reached;
        EXPECT_EQ(Opening(), std::vector<std::string>{std::string("Die im Behandlungsplan formulierten Therapieziele "
                                                                  "wurden ") + g.Degree + "erreicht. "})
            << g.Reached;
    }
    // Without progress in the plan the case summary writes "k.A.": no goal is said to be reached.
    SV(15, 2) = MD;
    ST(15, 2) = "k.A.";
    EXPECT_TRUE(Opening().empty());
    // Clears the goal, so that the expected texts below start with the sentence on the therapist.
    ST(15, 2).clear();

    // Items 9 and 12 carry "verständnisvoll" and "humorvoll": when both are set to 0 further down,
    // these two words go and "ehrlich" stays, with items 10 and 11 unchanged.
    SB(20, 9) = 2;
    SB(20, 10) = 1;
    SB(20, 11) = 3;
    SB(20, 12) = 2;
    // Item 8 at 3 reads as "zugleich aber als belastend" next to the good effects. Once item 7 is
    // missing, the same 3 reads as "stark belastend".
    SB(21, 7) = 2;
    SB(21, 8) = 3;
    SV(2, 5) = 2;
    SV(2, 6) = 2;
    EXPECT_EQ(Opening(), std::vector<std::string>{
                             "In den Augen der Klientin wirkte die Therapeutin verständnisvoll, ehrlich und humorvoll. Aus "
                             "Sicht der Therapeutin profitiert die Klientin von der Therapie und erscheint "
                             "einlassungsbereit. Auch die Klientin erlebt die Therapie als anregend und hilfreich, "
                             "zugleich aber als belastend. "});

    Open().ClientSex = "m";
    Open().TherapistSex = "m";
    SB(20, 9) = SB(20, 12) = 0;
    SB(21, 7) = MD;
    // At 2 the therapist saw a benefit, at 1 the clause is dropped. The client's sentence then
    // also loses its "Auch", as there is nothing left to agree with.
    SV(2, 5) = 1;
    SV(2, 6) = 3;
    EXPECT_EQ(Opening(), std::vector<std::string>{
                             "In den Augen des Klienten wirkte der Therapeut ehrlich. Aus Sicht des Therapeuten erscheint "
                             "der Klient einlassungsbereit. Der Klient erlebt die Therapie als stark belastend. "});
}

TEST_F(CourseParagraphTest, WorkingRelationship)
{
    Befragung& r = Open();
    const std::string client = "Die Arbeitsbeziehung und die Wirkung der Behandlung haben sich aus Klientensicht im Laufe "
                               "der Zeit ";
    const struct {
        // A is the client's code of change, B the therapist's. Codes of 2 or more in size are a
        // change and 1 is none, in either direction. In {2, 3} both improve, so the therapist's
        // part shrinks to "ebenso" although the codes differ.
        std::int32_t A, B;
        std::string Expected;
    } cases[] = {
        {2, 3, client + "verbessert, aus Therapeutensicht ebenso. "},
        {-2, 1, client + "verschlechtert, aus Therapeutensicht dagegen nicht verändert. "},
        {-1, M, client + "nicht verändert. "},
        {M, 2, "Die Arbeitsbeziehung und die Wirkung der Behandlung haben sich aus Therapeutensicht im Laufe der Zeit "
               "dagegen verbessert. "},
    };
    for (const auto& c : cases) {
        // Both codes are set in each round, so that a missing one really is missing and not left
        // over from the round before.
        r.ItemDiffCodesA[20][0][3] = c.A;
        r.ItemDiffCodesA[21][0][3] = c.B;
        EXPECT_EQ(Opening(), std::vector<std::string>{c.Expected}) << c.A << " " << c.B;
    }
}

TEST_F(CourseParagraphTest, AcuteModeImpressions)
{
    // Only more than three relevant appointments count.
    SV(18, 1) = 3;
    // Three endangered appointments out of three would be a clear crisis, yet nothing is written
    // because the total is too small.
    SV(18, 5) = 3;
    EXPECT_TRUE(Opening().empty());

    const struct {
        // The counts are judged by their share of N. Without any crisis, 11 of 100 stable
        // appointments rule out acute crises, while 10 of 100 give the mixed wording. In the
        // rounding rows, rounding halves up would turn 10.5 into 11 and change the sentence. A
        // missing count adds nothing.
        double N, Acute, Endangered, Stable, VeryStable;
        const char* Phases;
    } phases[] = {
        {100, 21, 10, 20, 0, "waren überwiegend krisenhafte Phasen zu verzeichnen. "},
        {100, 20, 0, 15, 15, "waren sowohl krisenhafte als auch stabile Phasen zu verzeichnen. "},
        {100, 0, 0, 11, 0, "waren keine akuten Krisen zu verzeichnen. "},
        {100, 0, 0, 10, 0, "waren sowohl krisenhafte als auch stabile Phasen zu verzeichnen. "},
        {100, 5, 0, 20, 20, "waren überwiegend stabile Phasen zu verzeichnen. "},
        // Shares as whole numbers, halves to the even neighbour: 10.5 is 10, 11.5 is 12.
        {200, 0, 0, 21, MD, "waren sowohl krisenhafte als auch stabile Phasen zu verzeichnen. "},
        {200, 0, 0, 23, MD, "waren keine akuten Krisen zu verzeichnen. "},
    };
    for (const auto& p : phases) {
        SV(18, 1) = p.N;
        SV(18, 6) = p.Acute;
        SV(18, 5) = p.Endangered;
        SV(18, 9) = p.Stable;
        SV(18, 10) = p.VeryStable;
        EXPECT_EQ(Opening(), std::vector<std::string>{std::string("Im Beobachtungszeitraum ") + p.Phases}) << p.Phases;
    }

    // Impressions of the psychosocial state, of endangerment and compliance
    // and of the patterns.
    SV(18, 1) = 10;
    // With no crisis and no stable appointment among ten the wording is the mixed one, so the
    // phase sentence is a constant tail while the facets are tested.
    SV(18, 6) = SV(18, 5) = SV(18, 9) = SV(18, 10) = 0;
    const struct {
        // Facets 1 to 4 need a size of at least 10: 10 and -10 are shown, 9 ("offen") is not.
        // Facets 5 and 6 appear with 0 and 3 already. Facet 8 is shown at 70 and dropped at 69
        // below; facet 18 ("still") does not appear even at 80.
        int Facet;
        double Value;
        const char* Text;
    } facets[] = {{1, 10, "ausgeglichen"}, {2, -10, "gereizt"}, {3, -12, "müde"}, {4, 9, "offen"}, {5, 0, "kooperativ"},
                  {6, 3, "zuverlässig"}, {8, 70, "lebhaft"}, {18, 80, "still"}, {20, -20, "verschlossen"}};
    for (const auto& f : facets) {
        SV(17, f.Facet) = f.Value;
        ST(17, f.Facet) = f.Text;
    }
    const std::string phase = "Im Beobachtungszeitraum waren sowohl krisenhafte als auch stabile Phasen zu verzeichnen. ";
    EXPECT_EQ(Opening(), std::vector<std::string>{
                             "Einerseits wirkte die Klientin in den Gesprächen ausgeglichen, andererseits aber auch "
                             "gereizt sowie müde. Festzustellen waren kooperativ sowie zuverlässig. Affektiv ließen sich bei "
                             "Erika Beispiel im Kontakt zum einen lebhaft zum anderen aber auch verschlossen beobachten. " +
                             phase});
    // These changes go to the first interview and must come before the copying below. They leave
    // one word in each sentence, which switches the text to "mitunter", "war" and "ließ sich".
    SV(17, 1) = 5;
    SV(17, 3) = MD;
    SV(17, 6) = MD;
    SV(17, 8) = 69;
    Befragung& later = MakeInterview(1, "0042w1ebp.ani");
    // A different year in the later interview turns "Im Beobachtungszeitraum" into a span of
    // years, "Im Zeitraum 2024/2025".
    later.InterviewYear = 2025;
    for (const auto& f : facets) {
        // The values come from the first interview and not from the table, because four of them
        // have just been changed; the texts are still those of the table.
        later.SynopsisValues[17][f.Facet] = Interviews[0].SynopsisValues[17][f.Facet];
        later.SynopsisTexts[17][f.Facet] = f.Text;
    }
    for (int f : {1, 5, 6, 9, 10}) later.SynopsisValues[18][f] = Interviews[0].SynopsisValues[18][f];
    EXPECT_EQ(Opening(), std::vector<std::string>{
                             "In den Gesprächen wirkte die Klientin mitunter gereizt. Festzustellen war kooperativ. "
                             "Affektiv ließ sich bei Erika Beispiel im Kontakt verschlossen beobachten. Im Zeitraum "
                             "2024/2025 waren sowohl krisenhafte als auch stabile Phasen zu verzeichnen. "});
}

TEST_F(CourseParagraphTest, HintsSituationsSubstancesProblemsAndStrengths)
{
    // A first interview.
    SV(12, 5) = 0;
    // A 0 is a finding here: each of the three zeros gives a sentence saying that nothing was
    // found, in the wording for a first interview.
    SV(10, 6) = 0;
    SV(10, 4) = 0;
    std::vector<std::string> lines = Paragraph();
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "", "--- Zum Therapieverlauf ---", "", "",
                         "Im Rahmen der Eingangsdiagnostik wurden keine konkreten Hinweise, die auf eine "
                         "Rückfallgefährdung hindeuten können, bekannt. ",
                         "Biographisch kann der Genuß- und Suchtmittelkonsum der Klientin als " + SubstanceWords(0) +
                             " betrachtet werden. ",
                         "Zum Zeitpunkt der Erstbefragung lagen keine Anzeichen für psychische Probleme vor. ", ""}));

    // Notes on critical situations of the first interview, then a later one.
    Interviews[0].ExtraFields[20][13][1] = "Streit";
    Interviews[0].ExtraFields[20][13][2] = "Alkohol";
    Interviews[0].InterviewDate = "01.02.2024";
    // No interview is made for slot 1, so the list of situations has to go from the first
    // interview straight to this one.
    Befragung& later = MakeInterview(2, "0042w2ebp.ani");
    later.InterviewDate = "01.02.2025";
    later.ExtraFields[21][6][2] = "Kränkung";
    // The detail behind the general hints. It is printed only while the flag below is set;
    // otherwise the summary's own text is used.
    later.ExtraFields[21][16][1] = "Weisungsverstoß";
    later.SynopsisValues[12][5] = 2;
    later.SynopsisFlags[2][12][5] = 1;
    later.SynopsisValues[10][6] = 4;
    later.SynopsisValues[10][4] = 2;
    later.SynopsisTexts[10][4] = "Angst";
    later.ExtraFields[19][30][1] = "Kochen";
    // The second entry stays empty, and the list must pass over it without an empty item.
    later.ExtraFields[19][30][3] = "Sport";
    later.ExtraFields[21][46][2] = "Humor";
    lines = Paragraph();
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "", "--- Zum Therapieverlauf ---", "", "",
                         "Es sind allgemeine Hinweise, die auf Rückfälligkeit hindeuten können, bekannt: "
                         "Weisungsverstoß. ",
                         "Im Laufe der Behandlung wurden folgende Hinweise auf kritische Situationen festgestellt: ",
                         "  - Befragung vom 01.02.2024 (Klientenauskunft): Streit, Alkohol", "",
                         "  - Befragung vom 01.02.2025 (Therapeutensicht): Kränkung", "",
                         "Momentan kann bei der Klientin ein kritischer Konsum in Bezug auf " + SubstanceWords(4) +
                             " festgestellt werden. ",
                         "Es liegen vereinzelte Anzeichen für psychische Probleme vor (Angst). ", "",
                         "Als persönliche Fähigkeiten und Stärken benennt Erika Beispiel: ", "- Kochen", "- Sport",
                         "Als Stärken der Klientin sind aus therapeutischer Sicht erkennbar: ", "- Humor"}));

    // Without the flag the summary's own text; the detail by therapy form.
    later.SynopsisFlags[2][12][5] = 0;
    later.SynopsisTexts[12][5] = "Hinweise im Protokoll";
    // One step lower makes the consumption "gesundheitlich bedenklich" instead of "kritisch",
    // while one step up in the next value turns "vereinzelte" signs into "mehrere".
    later.SynopsisValues[10][6] = 3;
    later.SynopsisValues[10][4] = 3;
    lines = Paragraph();
    EXPECT_TRUE(Contains(lines, "Es sind folgende Hinweise, die auf eine Rückfallgefährdung hindeuten können, bekannt: "
                                "Hinweise im Protokoll. "));
    EXPECT_TRUE(Contains(lines, "Momentan kann bei der Klientin ein gesundheitlich bedenklicher Konsum in Bezug auf " +
                                    SubstanceWords(3) + " festgestellt werden. "));
    EXPECT_TRUE(Contains(lines, "Es liegen mehrere Anzeichen für psychische Probleme vor (Angst). "));
    later.SynopsisFlags[2][12][5] = 1;
    later.TherapyForm = "n";
    // For therapy form "n" the detail comes from this field. "Weisungsverstoß" is still stored in
    // the other one, so the expected text shows which of the two was read.
    later.ExtraFields[25][2][1] = "Rückfall";
    EXPECT_TRUE(Contains(Paragraph(), "Es sind allgemeine Hinweise, die auf Rückfälligkeit hindeuten können, bekannt: "
                                      "Rückfall. "));
    // The flag and the detail remain set; a value of 0 overrules both.
    later.SynopsisValues[12][5] = 0;
    EXPECT_TRUE(Contains(Paragraph(), "Es sind keine konkreten Hinweise, die auf Rückfälligkeit hindeuten können, bekannt. "));
    // The protocols' levels 4 and 5 read as the strongest word.
    for (double level : {4.0, 5.0}) {
        later.SynopsisValues[12][5] = level;
        EXPECT_TRUE(Contains(Paragraph(), "Es sind einschlägige Hinweise, die auf Rückfälligkeit hindeuten können, bekannt: "
                                          "Rückfall. "))
            << level;
    }
}

} // namespace report_course_test
