// The offence paragraph: the offence, the transition management and a
// suspected relapse, on records whose item values are set directly.
#include <gtest/gtest.h>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/open_case.h"
#include "casedata/catalogue/label_tables.h"
#include "documentation/report_test_fixture.h"
#include "scoring/case_summary.h"

namespace report_offence_test {

using reporttest::Contains;
using reporttest::ReportTest;

// Fills the table cells below that stand for an unanswered item. The writer tests values with
// IsMissing, so M is not the same as 0, which counts as a given answer.
constexpr double M = MissingValueD;

// Each test sets item values on the open record, runs the whole offence paragraph and compares its
// lines. The constructor leaves interview 0 as the only and open one, so the first interview and
// the open one are the same record until a test makes a second.
class OffenceParagraphTest : public ReportTest {
protected:
    OffenceParagraphTest()
    {
        MakeInterview(0, "0042w0ebp.ani");
        // The transition part measures the release date against today. The dates in the transition
        // test only work for March 2026, so a changed fixture date shows up here first.
        EXPECT_EQ(TodayYear, 2026);
        EXPECT_EQ(TodayMonth, 3);
    }
    // Looks up the open record at each call. Once a test has made a later interview, the same
    // calls write to that one and the first keeps its values.
    static double& SB(int t, int i, int c = 0) { return Open().ItemValuesSB[t][i][c]; }
    static double& FB(int t, int i, int c = 0) { return Open().ItemValuesFB[t][i][c]; }
    static std::vector<std::string> Paragraph() { return Lines(&WriteOffenceParagraph); }
};

// The four lines of the first expectation are the heading block (blank, heading, blank) and then
// the offence sentence; the convictions follow. For "o" and "n" the writer adds no lead naming the
// kind of offence and no victims, so the sentence starts with the state of the proceedings.
TEST_F(OffenceParagraphTest, OffenceStateAttitudeAndConvictions)
{
    Befragung& r = Open();
    FB(8, 6) = 1;   // victims, not named for this offence group
    // No therapist's state is set yet, so the client's 3 counts. An attitude is written only for a
    // state above 1.
    SB(8, 1) = 3;
    SB(8, 5) = 0;
    // The numeric value decides whether there is a convictions sentence, while the count printed
    // in it comes from the answer text, so both have to be set.
    SB(9, 8) = 2;
    r.Answers[9][8] = "2";
    r.ExtraFields[9][8][1] = "1";
    // An extra field of "0" counts as not set, just like an empty one, so the revoked probation
    // stays out.
    r.ExtraFields[9][8][2] = "0";
    for (const char* delict : {"o", "n"}) {
        r.Delict = delict;
        EXPECT_EQ(Paragraph(), (std::vector<std::string>{
                                   "", "--- Zum Anlaßdelikt ---", "",
                                   "Gegen das Urteil wurde Revision eingelegt. Erika Beispiel akzeptiert die Strafe. ",
                                   "Erika Beispiel ist 2x vorbestraft, erstmals bereits vor dem 18. Lebensjahr. "}))
            << delict;
    }

    // The therapist's values come first; a pending trial has no attitude.
    r.Delict = "g";
    FB(8, 1) = 1;
    // With a fact-checked count present, the number and both extras come from the fact fields
    // alone. The client's "1" for a conviction before 18 is still set but no longer read, so that
    // clause disappears; "ja" counts as set because it is neither empty nor "0".
    FB(9, 8) = 3;
    r.FactValues[9][8] = "3";
    r.FactExtraFields[9][8][2] = "ja";
    std::vector<std::string> lines = Paragraph();
    // Three lines of heading block, then one each for offence, victims and convictions.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3], "Der Anlaß für die Behandlung geht auf eine Gewaltstraftat zurück. Die Verhandlung steht noch aus. ");
    EXPECT_EQ(lines[4], "Die Opfer der Straftat waren weiblich. ");
    EXPECT_EQ(lines[5], "Erika Beispiel ist 3x vorbestraft und gewährte Bewährung mußte widerrufen werden. ");

    // A checked count of 0 leaves the client's count unsaid.
    FB(9, 8) = 0;
    FB(8, 1) = 5;
    SB(8, 5) = -1;
    r.Delict = "s";
    lines = Paragraph();
    // One line fewer than before: the convictions buffer stays empty, and an empty buffer adds no
    // line.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3], "Der Anlaß für die Behandlung geht auf eine Sexualstraftat zurück. Das Urteil wurde angenommen. "
                        "Erika Beispiel fällt es schwer, die Strafe zu akzeptieren. ");
}

TEST_F(OffenceParagraphTest, VictimsSentence)
{
    Befragung& r = Open();
    r.Delict = "s";
    // Under 14 is a minor and over 60 is older, so 14 and 60 themselves count as neither. The
    // client's ages are read only when the therapist's yield nothing: in the fourth row the
    // therapist's 10 keeps the client's 70 out, in the fifth 14 and 60 yield nothing and the
    // client's 61 is used. The joining word depends on the last letter so far: "und" after the g
    // of "minderjährig", otherwise "sowie".
    const struct {
        double FbSex, SbSex, FbYoung, FbYoung94, FbOld, FbOld95, SbYoung94, SbOld95;
        const char* Expected;
    } cases[] = {
        {M, M, 10, M, 70, M, M, M, "Die Opfer der Straftat waren minderjährig und höheren Alters. "},
        {1, 2, M, M, M, 65, M, M, "Die Opfer der Straftat waren weiblich sowie höheren Alters. "},
        {M, 2, M, M, M, M, 12, M, "Die Opfer der Straftat waren männlich sowie minderjährig. "},
        {M, 3, M, 10, M, M, M, 70, "Die Opfer der Straftaten waren sowohl männlich als auch weiblich sowie minderjährig. "},
        {M, M, 14, M, 60, M, M, 61, "Die Opfer der Straftat waren höheren Alters. "},
        {M, M, M, M, M, M, M, M, ""},
    };
    for (const auto& c : cases) {
        // Every column is written in each round, M included, so no value of one row carries over
        // into the next.
        FB(8, 6) = c.FbSex;
        SB(8, 6) = c.SbSex;
        FB(8, 7, 1) = c.FbYoung;
        FB(9, 4) = c.FbYoung94;
        FB(8, 7, 2) = c.FbOld;
        FB(9, 5) = c.FbOld95;
        SB(9, 4) = c.SbYoung94;
        SB(9, 5) = c.SbOld95;
        const std::vector<std::string> lines = Paragraph();
        ASSERT_GE(lines.size(), 4u);
        // The victims line is missing altogether when nothing is known, as in the last row, so
        // index 4 may not exist.
        const std::string victims = lines.size() > 4 ? lines[4] : "";
        EXPECT_EQ(victims, c.Expected) << c.Expected;
    }

    // COPINE value and hours from the case summary.
    FB(8, 6) = 2;
    // Rating and hours are entered directly here; the next test has the case summary build them.
    // They share the buffer with the victims sentence and so end up on the same line.
    r.SynopsisValues[11][7] = 4;
    r.SynopsisTexts[11][7] = "4";
    r.SynopsisValues[11][8] = 6;
    r.SynopsisTexts[11][8] = "6";
    EXPECT_EQ(Paragraph()[4], "Die Opfer der Straftat waren männlich. Zum Anlassdelikt oder zu den Vorstrafen gehörte der "
                              "Konsum kinderpornografischen Materials oder Sexueller Kindesmissbrauch; auf der "
                              "COPINE-Skale ist er mit dem Wert 4 einzustufen, durchschnittlich 6 Stunden pro Woche. ");
}

// The case summary gives the image rating and the hours of a client who
// never answered I13 or I14 the text "k.A."; the letter then says nothing
// of such material.
TEST_F(OffenceParagraphTest, TheImageRatingIsNamedOnlyWhenItsAnswerIsThere)
{
    Edition(true);
    Befragung& r = Open();
    FB(8, 6) = 1;
    const std::string victims = "Die Opfer der Straftat waren weiblich. ";
    const std::string rating = "Zum Anlassdelikt oder zu den Vorstrafen gehörte der Konsum kinderpornografischen "
                               "Materials oder Sexueller Kindesmissbrauch; auf der COPINE-Skale ist er mit dem Wert ";
    for (const char* delict : {"g", "s"}) {
        SCOPED_TRACE(delict);
        r.Delict = delict;
        // Clears the answers 3 and 104 that the round for the previous offence group left behind.
        SB(15, 13) = SB(15, 14) = M;
        BuildCaseSummaryTexts(r);
        // Makes sure that the summary text is not empty, so the missing sentence below comes from
        // the missing answer and not from an empty text.
        ASSERT_EQ(r.SynopsisTexts[11][7], "k.A.");
        EXPECT_EQ(Paragraph()[4], victims);

        // I13 answered, I14 not: the rating without the hours.
        SB(15, 13) = 3;
        BuildCaseSummaryTexts(r);
        ASSERT_EQ(r.SynopsisTexts[11][8], "k.A.");
        EXPECT_EQ(Paragraph()[4], victims + rating + ChildImageRatingLabels[4] + " einzustufen. ");

        // Both answered: 104 hours a year are 2 a week.
        SB(15, 14) = 104;
        BuildCaseSummaryTexts(r);
        EXPECT_EQ(Paragraph()[4],
                  victims + rating + ChildImageRatingLabels[4] + " einzustufen, durchschnittlich 2 Stunden pro Woche. ");
    }
}

TEST_F(OffenceParagraphTest, Circumstances)
{
    const std::string heading = "Folgende Aspekte der Lebenssituation spielten für die Tatbegehung eine Rolle und sollten "
                                "im Selbstkontrollplan bzw. Rückfallvermeidungsplan berücksichtigt werden:";
    // 2 is the lowest value that counts for this item. The blank fourth line of the expectation
    // comes from the list itself, which sets one before its heading.
    SB(10, 15) = 2;
    EXPECT_EQ(Paragraph(), (std::vector<std::string>{"", "--- Zum Anlaßdelikt ---", "", "", heading,
                                                     "   - Vertrautheit mit dem Opfer"}));
    SB(10, 15) = M;
    FB(10, 15) = 1;
    EXPECT_TRUE(Paragraph().empty());   // a missing 10/7 never counts; no heading over nothing
    SB(10, 2) = 2;
    SB(10, 13) = 3;
    // 1 is below the threshold of 2, so this circumstance must not appear in the list.
    SB(10, 5) = 1;
    // This item counts the other way round: a present value below 2 names the dissatisfaction with
    // work.
    SB(10, 7) = 0;
    FB(10, 9) = 2;
    SB(10, 10) = 2;
    // For the last four items either side is enough. The therapist's 3 names the substances here
    // although the client said 0, and in the two lines above one side alone does it.
    FB(10, 11) = 3;
    SB(10, 11) = 0;
    EXPECT_EQ(Paragraph(), (std::vector<std::string>{"", "--- Zum Anlaßdelikt ---", "", "", heading,
                                                     "   - Partnerkonflikte",
                                                     "   - Zwischenmenschliche Konflikte mit anderen",
                                                     "   - Unzufriedenheit mit der beruflichen Situation",
                                                     "   - finanzielle Probleme",
                                                     "   - gesundheitliche oder psychische Probleme",
                                                     "   - Suchtmittelkonsum"}));
}

TEST_F(OffenceParagraphTest, TransitionWhenTheReleaseIsNear)
{
    Befragung& r = Open();
    r.Setting = "b";
    // 1 puts a question under the clarified ones, 2 under the open ones, and 0 under neither. Each
    // list needs at least two questions, hence two of each; they come out in item order, not in
    // the order set here.
    SB(23, 1) = 1;
    SB(23, 7) = 1;
    SB(23, 2) = 2;
    SB(23, 14) = 2;
    SB(23, 3) = 0;
    const std::vector<std::string> transition = {"",
                                                 "--- Zum Übergangsmanagement ---",
                                                 "",
                                                 "Im Rahmen der Übergangsbegleitung bei Haftentlassung wurden folgende "
                                                 "Fragen geklärt:",
                                                 "   - Eigene Wohnung suchen",
                                                 "   - Kontakt zum Arbeitsamt, Jobcenter, ARGE",
                                                 "",
                                                 "Für die Zeit nach der Haft sollten folgende Fragen noch geklärt werden:",
                                                 "   - WG suchen",
                                                 "   - Einwohnermeldeamt"};
    // The release must be less than 12 months from March 2026 in either direction: 2027/2 and
    // 2025/4 are 11 months away and written, 2027/3 and 2025/3 are exactly 12 and not. Without a
    // year the month alone is not used.
    const struct {
        double Year, Month;
        bool Written;
    } cases[] = {{2027, 2, true}, {2025, 4, true}, {2027, 3, false}, {2025, 3, false}, {M, 1, false}};
    for (const auto& c : cases) {
        FB(12, 1, 3) = c.Year;
        FB(12, 1, 2) = c.Month;
        // Nothing is known of the offence: its heading stays out.
        EXPECT_EQ(Paragraph(), c.Written ? transition : std::vector<std::string>{}) << c.Year << "/" << c.Month;
    }
    // The client's release date when the therapist gave none; the heading by
    // the latest setting; one clarified question is no list.
    FB(12, 1, 3) = M;
    // The year decides whose date is taken, and the month comes from the same side. The
    // therapist's month is still 1 from the last row but is ignored; the client's 2026/9 is six
    // months away.
    SB(12, 1, 3) = 2026;
    SB(12, 1, 2) = 9;
    r.Setting = "h";
    SB(23, 7) = 0;
    std::vector<std::string> lines = Paragraph();
    EXPECT_EQ(lines, (std::vector<std::string>{"", "Für die Zeit nach der Haft sollten folgende Fragen noch geklärt werden:",
                                               "   - WG suchen", "   - Einwohnermeldeamt"}));
    SB(23, 7) = 1;
    lines = Paragraph();
    EXPECT_TRUE(Contains(lines, "Für das Übergangsmanagement bei Haftentlassung sind folgende Fragen bereits geklärt:"));
}

TEST_F(OffenceParagraphTest, RelapseOfALaterInterview)
{
    // The first interview open: no relapse part.
    SB(8, 1) = 2;
    EXPECT_FALSE(Contains(Paragraph(), "--- Vermuteter Rückfall und erneutes Strafverfahren ---"));

    // From here on SB and FB write to the later interview. The offence part still reads state,
    // victims and convictions from the first one, but takes the offence group from the open
    // record, so the group set below also shapes the first sentence.
    Befragung& later = MakeInterview(1, "0042w1ebp.ani");
    later.Delict = "s";
    SB(8, 1) = 2;
    SB(8, 5) = 1;
    SB(8, 2, 5) = 4;   // the offence class of the new charge
    FB(8, 6) = 1;
    FB(9, 4) = 9;
    SB(10, 11) = 2;
    const std::vector<std::string> lines = Paragraph();
    // Skips the three lines of the first heading block.
    const std::vector<std::string> relapse(lines.begin() + 3, lines.end());
    EXPECT_EQ(relapse, (std::vector<std::string>{
                           "Der Anlaß für die Behandlung geht auf eine Sexualstraftat zurück. Gegen das Urteil wurde "
                           "Berufung eingelegt. ",
                           "",
                           "--- Vermuteter Rückfall und erneutes Strafverfahren ---", "",
                           "Momentan befindet sich Erika Beispiel erneut in einem Strafverfahren. Gegen das Urteil wurde "
                           "Berufung eingelegt. Erika Beispiel empfindet die Strafe als zu milde. ",
                           "Gegenstand des erneuten Tatvorwurfs ist eine Sexualstraftat. ",
                           "Die Opfer der Straftat waren weiblich sowie minderjährig. ", "",
                           "Folgende Aspekte der Lebenssituation spielten für die erneute Tatbegegung eine Rolle und "
                           "sollten den Selbstkontrollplan bzw. Rückfallvermeidungsplan ergänzen:",
                           "   - Suchtmittelkonsum"}));

    // In the first row the therapist's state 1 wins over the client's 3, and the attitude is left
    // out although it is still set, since it needs a state above 1. In the other rows M leaves the
    // state to the client. Victims are described only for classes above 2.
    const struct {
        double Fb, Sb, Kind;
        std::string State, Offence;
    } cases[] = {
        {1, 3, 1, ". Die Verhandlung steht noch aus. ", "kein Gewalt- oder Sexualdelikt. "},
        {M, 4, 2, ". Es wurde ein Wiederaufnahmeverfahren eröffnet. Erika Beispiel empfindet die Strafe als zu milde. ",
         "eine kontaktlose Sexualstraftat. "},
        {M, 5, 7, ". Das Urteil wurde angenommen. Erika Beispiel empfindet die Strafe als zu milde. ",
         "ein Sexual- und Tötungsdelikt. "},
    };
    for (const auto& c : cases) {
        FB(8, 1) = c.Fb;
        SB(8, 1) = c.Sb;
        SB(8, 2, 5) = c.Kind;
        const std::vector<std::string> l = Paragraph();
        EXPECT_TRUE(Contains(l, "Momentan befindet sich Erika Beispiel erneut in einem Strafverfahren" + c.State)) << c.Sb;
        EXPECT_TRUE(Contains(l, "Gegenstand des erneuten Tatvorwurfs ist " + c.Offence)) << c.Kind;
    }
    // The charge is named by its class, not by the highest option digit of
    // the answer (8, rape, gives class 4).
    SB(8, 2) = 8;
    SB(8, 2, 5) = 4;
    const std::vector<std::string> byClass = Paragraph();
    EXPECT_TRUE(Contains(byClass, "Gegenstand des erneuten Tatvorwurfs ist eine Sexualstraftat. "));
    EXPECT_TRUE(Contains(byClass, "Die Opfer der Straftat waren weiblich sowie minderjährig. "));

    // The therapist's state 0 ends the part, whatever the client said.
    FB(8, 1) = 0;
    EXPECT_FALSE(Contains(Paragraph(), "--- Vermuteter Rückfall und erneutes Strafverfahren ---"));
}

} // namespace report_offence_test
