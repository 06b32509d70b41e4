/*
 * Compares the profile text with exact expected strings, separators and line ends included. The
 * fixture fills two cleared records, first and open, and replaces the global facet labels with
 * generated ones, so the expected texts do not depend on the real label table. Tests set a few
 * facets, build the text through Profile or OffencePart and compare the whole, a prefix or the
 * tail.
 */
#include "casewindow/case_profile.h"

#include <gtest/gtest.h>

#include "casedata/catalogue/label_tables.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/types.h"

namespace {

// Owns both records and a copy of the global labels. Each test gets a new fixture object, so
// values set in one test do not reach the next.
class CaseProfile : public ::testing::Test {
protected:
    CaseProfile()
    {
        savedLabels = SynopsisLabels;
        // The label names its own position, for example "L11.3", so an expected string shows which
        // cell was read.
        for (int row = 1; row <= 20; ++row)
            for (int f = 1; f <= 30; ++f) SynopsisLabels[row][f] = "L" + std::to_string(row) + "." + std::to_string(f);
        ClearCaseRecord(first);
        ClearCaseRecord(open);
        first.InterviewDate = "01.02.2024";
        open.InterviewDate = "03.04.2025";
        // Items 13 and 14 of topic 15 feed the COPINE text; marked missing here, they add nothing
        // until a test sets them.
        for (Befragung* r : {&first, &open})
            for (int i : {13, 14}) r->ItemValuesSB[15][i][0] = r->ItemValuesFB[15][i][0] = MissingValue;
    }
    // The labels are global, so later tests in the same process would otherwise see the generated
    // ones.
    ~CaseProfile() override { SynopsisLabels = savedLabels; }

    std::string Profile(bool openIsFirst, bool criminality) const
    {
        // For a first interview the same record is passed twice, as ShowCaseProfile does when slot
        // 0 is open.
        return CaseProfileText(first, openIsFirst ? first : open, openIsFirst, criminality);
    }
    // The offence part: the text between the title and the row-3 facets.
    std::string OffencePart() const
    {
        const std::string t = Profile(true, true);
        const std::string head = "ZELVARION Steckbrief zur Erstbefragung vom 01.02.2024\r\n\r\n";
        // rfind with position 0 can match only at the start, which makes it a prefix test.
        EXPECT_EQ(t.rfind(head, 0), 0u);
        // The search starts behind the title because the title itself ends in the same four
        // characters. The offence part must contain no empty line, or it would be cut there.
        const std::size_t end = t.find("\r\n\r\n", head.size());
        return t.substr(head.size(), end - head.size());
    }

    Befragung first{};
    Befragung open{};
    decltype(SynopsisLabels) savedLabels{};
};

TEST_F(CaseProfile, WithoutTheOffenderVersionTheTitleIsFollowedByFourLineEndsAndRowThree)
{
    first.SynopsisTexts[3][1] = "ledig";
    first.SynopsisTexts[3][3] = "arbeitslos";
    first.SynopsisTexts[11][1] = "Betrug";
    // Facet 3 keeps its trailing comma because the run goes up to facet 5. The four line ends are
    // the two pairs around the absent offence part.
    EXPECT_EQ(Profile(true, false).rfind(
                  "ZELVARION Steckbrief zur Erstbefragung vom 01.02.2024\r\n\r\n\r\n\r\nL3.1: ledig, L3.3: arbeitslos, \r\n", 0),
              0u);
    // The offence text is set in the record, so its absence shows that the flag alone suppresses
    // it.
    EXPECT_EQ(Profile(true, false).find("Betrug"), std::string::npos);
    EXPECT_EQ(Profile(false, false).rfind("ZELVARION Steckbrief zur Befragung vom 03.04.2025\r\n\r\n\r\n\r\n", 0), 0u);
}

TEST_F(CaseProfile, TheOffenceComesFromTheFirstInterview)
{
    first.SynopsisTexts[11][1] = "Betrug";
    first.ExtraFields[8][2][1] = "Warenkredit";
    first.ExtraFields[8][2][2] = "Schulden";
    // The fact-checked "Anzeige" must win over the client's own "selbst" set below.
    first.FactExtraFields[8][2][3] = "Anzeige";
    first.ExtraFields[8][2][3] = "selbst";
    first.SynopsisTexts[11][3] = "Schaden hoch";
    // Row 13 facet 2 is expected on the line of L11.3, while the empty facets 2, 4 and 6 of row 11
    // leave no line.
    first.SynopsisTexts[13][2] = "Opfer fremd";
    first.SynopsisTexts[11][5] = "Serie";
    EXPECT_EQ(OffencePart(), "Anlaßdelikt(e): Betrug\r\n- konkrete Tat: Warenkredit\r\n- Beweggründe: Schulden\r\n"
                             "- Aufdeckung: Anzeige\r\nL11.3: Schaden hoch, Opfer fremd\r\nL11.5: Serie");
    // A fact-checked act replaces the client's own.
    first.FactExtraFields[8][2][1] = "Kreditbetrug";
    EXPECT_NE(OffencePart().find("- konkrete Tat: Kreditbetrug\r\n"), std::string::npos);
}

TEST_F(CaseProfile, CopineRatingAndHours)
{
    struct Case {
        const char* name;
        // The values of items 13 (rating) and 14 (yearly amount) of topic 15, fact-checked and
        // self-reported.
        double fb13, fb14, sb13, sb14;
        std::string expected;
    };
    const double M = MissingValue;
    // 104 / 52 gives 2 and 130 / 52 gives 2.5, which the self-report prints as 2. A fact-checked
    // rating of 0 still counts as present and prints as 1, without borrowing the self-report's
    // 104. Hours without a rating print nothing.
    const Case cases[] = {
        {"fact-checked", 4, 104, 1, 1, ", COPINE-Wert (FB) = 5, Häufigkeit: 2 Stunden/Woche"},
        {"fact-checked, a half hour", 4, 130, M, M, ", COPINE-Wert (FB) = 5, Häufigkeit: 2.5 Stunden/Woche"},
        {"fact-checked without hours", 0, M, 3, 104, ", COPINE-Wert (FB) = 1"},
        {"self-report", M, 104, 4, 104, ", COPINE-Wert (SB) = 5, Häufigkeit: 2 Stunden/Woche"},
        {"self-report, whole hours", M, M, 8, 130, ", COPINE-Wert (SB) = 9, Häufigkeit: 2 Stunden/Woche"},
        {"none", M, 104, M, 104, ""},
    };
    // Gives the COPINE text a line to follow, since it brings no line break of its own.
    first.ExtraFields[8][2][1] = "Tat";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        first.ItemValuesFB[15][13][0] = c.fb13;
        first.ItemValuesFB[15][14][0] = c.fb14;
        first.ItemValuesSB[15][13][0] = c.sb13;
        first.ItemValuesSB[15][14][0] = c.sb14;
        EXPECT_EQ(OffencePart(), "\r\n- konkrete Tat: Tat" + c.expected);
    }
}

// Fills one or two facets per row, so that commas written by position show up beside empty
// neighbours.
TEST_F(CaseProfile, SituationRowsKeepTheirSeparators)
{
    open.SynopsisTexts[3][5] = "a";
    open.SynopsisTexts[7][2] = "b";
    open.SynopsisTexts[7][4] = "c";
    open.SynopsisTexts[9][1] = "d";
    open.SynopsisTexts[6][3] = "e";
    open.SynopsisTexts[4][3] = "f";
    open.SynopsisTexts[5][1] = "g";
    open.SynopsisTexts[10][1] = "h";
    open.SynopsisTexts[10][5] = "i";
    open.SynopsisTexts[10][2] = "not shown";
    const std::string t = Profile(false, false);
    // L7.4 closes its run without a comma, L9.1 is followed by one as the first of three, and the
    // empty L4.2 leaves its comma before L4.3. The final two line ends come from the coping part,
    // which writes them even without facets.
    EXPECT_EQ(t, "ZELVARION Steckbrief zur Befragung vom 03.04.2025\r\n\r\n\r\n\r\n"
                 "L3.5: a\r\nL7.2: b, L7.4: c\r\nL9.1: d, \r\nL6.3: e\r\n, L4.3: f, L5.1: g\r\n"
                 "\r\nL10.1: h\r\n- L10.5: i\r\n\r\n");
}

TEST_F(CaseProfile, PatternGroupsLeaveOutEmptyAndUnknownEntries)
{
    open.SynopsisTexts[17][1] = "belastet";
    open.SynopsisTexts[17][2] = "k.A.";
    open.SynopsisTexts[17][4] = "isoliert";
    // 10 and 49.5 lie inside the range marked "(teilweise)", 50 and 9.9 just outside it.
    open.SynopsisValues[17][4] = 10;
    open.SynopsisValues[17][1] = 50;
    open.SynopsisTexts[17][7] = "k.A.";          // the only entry of its group
    open.SynopsisTexts[17][13] = "Rückzug";
    open.SynopsisValues[17][13] = 49.5;
    open.SynopsisTexts[17][22] = "Sport";
    open.SynopsisValues[17][22] = 9.9;
    const std::string t = Profile(false, false);
    // The closing empty line belongs to the coping part, so the match also shows that no further
    // group follows.
    const std::string patterns = "\r\n- Psychosoziale Verfassung: belastet, isoliert (teilweise)"
                                 "\r\n- Bewältigungsmuster: Rückzug (teilweise)\r\n- Kompensationsmuster: Sport\r\n\r\n";
    EXPECT_NE(t.find(patterns), std::string::npos) << t;
    EXPECT_EQ(t.find("Gefährdung"), std::string::npos);
    EXPECT_EQ(t.find("Frühe Muster"), std::string::npos);
}

TEST_F(CaseProfile, CopingFacetsAndSubjectiveDangerousness)
{
    // Facets 1 to 5 get the texts "a" to "e".
    for (int f = 1; f <= 5; ++f) open.SynopsisTexts[12][f] = std::string(1, static_cast<char>('a' + f - 1));
    open.Answers[29][10] = "2";
    open.ExtraFields[29][10][1] = "05.05.2025";
    open.ExtraFields[29][10][2] = "Kontakt zum Opfer";
    const std::string t = Profile(false, false);
    const std::string tail = "\r\n\r\nL12.1: a\r\nL12.2: b, L12.3: c, L12.4: d\r\nL12.5: e"
                             "\r\n\r\nSubjektive Gefährlichkeit: allgemein rückfallgefährdet"
                             "\r\n- festgelegt am 05.05.2025\r\n- Gründe: Kontakt zum Opfer";
    // Must stop the test here: with a shorter text the unsigned subtraction below would wrap
    // round.
    ASSERT_GE(t.size(), tail.size());
    EXPECT_EQ(t.substr(t.size() - tail.size()), tail);

    struct Case {
        const char* answer;
        const char* line;
    };
    // "7" is no valid step: the heading stays without a word, yet the extra fields still follow.
    const Case words[] = {{"0", "keine Gefahr"},
                          {"1", "latente Selbst- oder Fremdgefährdung"},
                          {"3", "akut (auch für Therapeuten)"},
                          {"7", ""}};
    // With fields 1 and 2 empty, the lines for 3 and 4 must follow the heading directly.
    open.ExtraFields[29][10][1].clear();
    open.ExtraFields[29][10][2].clear();
    open.ExtraFields[29][10][3] = "01.06.2025";
    open.ExtraFields[29][10][4] = "Therapie beendet";
    for (const Case& c : words) {
        SCOPED_TRACE(c.answer);
        open.Answers[29][10] = c.answer;
        const std::string end = std::string("Subjektive Gefährlichkeit: ") + c.line +
                                "\r\n- aufgehoben am 01.06.2025\r\n- Gründe: Therapie beendet";
        const std::string text = Profile(false, false);
        EXPECT_EQ(text.substr(text.size() - end.size()), end);
    }
    // Fields 3 and 4 are still filled here, so the answer alone decides whether the section
    // appears.
    open.Answers[29][10].clear();
    EXPECT_EQ(Profile(false, false).find("Subjektive"), std::string::npos);
}

} // namespace
