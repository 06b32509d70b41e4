/*
 * Exercises the summary build on the record in slot 0. A test fills self-reported or fact-checked
 * values and, where needed, shared tables such as the protocols or the therapy plan; it then
 * builds and reads back the value, text, marks and label of a facet by row and column. Catalogue,
 * slots and hooks are process-wide, so the fixture resets them around each test. Table-driven
 * tests reuse one fixture and must clear or overwrite what the previous case left. Missing numbers
 * are 56789 and show as "k.A." in labelled facets.
 */
#include "scoring/case_summary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/derive/recompute.h"
#include "casedata/derive/scoring_hooks.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"

namespace case_summary_test {

// Topic numbers of the items the tests fill.
constexpr int H = 1, F = 2, KA = 8, I = 15, M = 13, N = 25, T = 24, VS = 20, VF = 21;

// Holds no state of its own: the helpers read and write slot 0, so a value set through them is
// visible to the build without any copying.
class CaseSummaryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CriminalityOptionFlag = true;
        InitCatalogue();
        // Set again after the initialisation, so that the build finds the option on whatever the
        // initialisation leaves in the flag.
        CriminalityOptionFlag = true;
        ClearAllCaseData();
        // The clearing keeps the prognosis indicators that an earlier test
        // derived; the tests here set the few they read.
        CopyInterviewRecord(Interviews[0], *std::make_unique<Befragung>());
        OpenInterviewNumberText = "0";
        AppointmentProtocolCount = 0;
        SessionsMissed = SessionsUnexcused = 0;
        TherapyPlanRowCount = 0;
        // The hook outlives a test; without this a source installed earlier would feed protocol
        // hints into the next build.
        RelapseHintSource() = nullptr;
        Befragung& first = Interviews[0];
        first.InterviewYear = 2024;
        first.InterviewMonth = 3;
        // Number "0" makes the record a first interview, and the date above is what the first
        // facet of row 1 expects.
        first.InterviewNumberText = "0";
        first.InterviewNumber = 0;
    }
    void TearDown() override
    {
        RelapseHintSource() = nullptr;
        ClearAllCaseData();
        // Some tests assign option texts directly and the build may relabel facets, so the
        // catalogue is marked as changed before it is initialised again.
        MarkCatalogueChanged();
        InitCatalogue();
    }

    Befragung& Rec() { return Interviews[0]; }
    void Build() { BuildCaseSummaryTexts(Rec()); }
    double V(int r, int c) { return Rec().SynopsisValues[r][c]; }
    const std::string& Txt(int r, int c) { return Rec().SynopsisTexts[r][c]; }
    int Verified(int r, int c) { return Rec().SynopsisFlags[2][r][c]; }
    int MissingMark(int r, int c) { return Rec().SynopsisFlags[1][r][c]; }
    // The sub-value index comes last so that plain items can omit it: SB(F, 3, 4, 1) stores 4 in
    // sub-value 1 of F03, not 1 in sub-value 4.
    void SB(int t, int i, double v, int j = 0) { Rec().ItemValuesSB[t][i][j] = v; }
    void FB(int t, int i, double v, int j = 0) { Rec().ItemValuesFB[t][i][j] = v; }

    // Entries count from 1; column 1 takes the date and column 6 the participation, "1" meaning
    // that the client took part.
    void Protocol(int e, const std::string& date, const std::string& participation)
    {
        AppointmentProtocols[1][e] = date;
        AppointmentProtocols[6][e] = participation;
    }
};

// The answer string lists one digit per caregiver. "01" is the complete family, while "127" lacks
// the 0 and so starts with "ohne Vater". The value is that of the last indication: 7 for "127", 8
// for "0178", where 7 and 8 share one text. A separation counts at 10 but no longer at 19.
TEST_F(CaseSummaryTest, BrokenHomeNamesTheLastIndicationFound)
{
    struct Case {
        const char* name;
        double h16;           // SB value of H16 (56789: not answered)
        double h17;           // SB age at the separation
        const char* h02;      // SB answer of H02 (nullptr: not answered)
        double value;
        const char* text;
    };
    const Case cases[] = {
        {"no father, step-parents, home", MissingValueD, MissingValueD, "127", 7,
         "ohne Vater, Stiefeltern, Fremdunterbringung"},
        {"both parents only", MissingValueD, MissingValueD, "01", 0, "keine Hinweise (vollständige Familie)"},
        {"'nein' without an age", 0, MissingValueD, nullptr, MissingValueD, "k.A."},
        {"separation at 10", 1, 10, "01", 1, "Trennung der Eltern"},
        {"separation when grown up", 1, 19, "01", 0, "keine Hinweise (vollständige Familie)"},
        {"both kinds of home", MissingValueD, MissingValueD, "0178", 8, "Fremdunterbringung"},
        {"separation, then foster family", 1, 5, "015", 5, "Trennung der Eltern, Ersatzfamilie"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null h02 writes nothing, so without clearing the answer of the previous case would
        // still be read.
        ClearAllCaseData();
        SB(H, 16, c.h16);
        SB(H, 17, c.h17);
        if (c.h02 != nullptr) {
            SB(H, 2, 1);
            Rec().Answers[H][2] = c.h02;
        }
        Build();
        EXPECT_EQ(V(3, 2), c.value);
        EXPECT_EQ(Txt(3, 2), c.text);
        EXPECT_EQ(Verified(3, 2), 0);
    }
}

// The two sources disagree on purpose: the self-report "01" alone would give 0 and the complete
// family, the checked "1" gives 2 and a missing father, so the result shows which one was read.
TEST_F(CaseSummaryTest, TheFactCheckedCaregiversWinAndMarkTheFacet)
{
    SB(H, 2, 1);
    Rec().Answers[H][2] = "01";
    FB(H, 2, 1);
    Rec().FactValues[H][2] = "1";
    Build();
    EXPECT_EQ(V(3, 2), 2);
    EXPECT_EQ(Txt(3, 2), "ohne Vater");
    EXPECT_EQ(Verified(3, 2), 1);
}

TEST_F(CaseSummaryTest, AFirstInterviewCountsFromItsOwnMonth)
{
    Build();
    EXPECT_EQ(V(1, 1), 0);
    EXPECT_EQ(Txt(1, 1), "seit März 2024");
    EXPECT_EQ(Verified(1, 1), 1);
    EXPECT_EQ(SynopsisLabels[11][1], "Anlaßdelikt");
}

// Needs both conditions, the option switched off and an open interview other than "0". The
// catalogue is initialised again because SetUp built it with the option on.
TEST_F(CaseSummaryTest, ALaterInterviewNamesTheNewOffenceWithoutTheOption)
{
    CriminalityOptionFlag = false;
    InitCatalogue();
    OpenInterviewNumberText = "2";
    Build();
    EXPECT_EQ(SynopsisLabels[11][1], "Neues Delikt");
}

// The rate is entries per month over six months, rounded to two places: 3 / 6 = 0.5, and April to
// October gives 7 / 6 = 1.17. One entry alone gives no rate. The number text drops the leading
// zero, hence ".5".
TEST_F(CaseSummaryTest, AppointmentFiguresComeFromTheProtocols)
{
    struct Case {
        const char* name;
        int protocols;
        double frequency;
        const char* text;
    };
    // Protocols a month apart from January on, the client present at all.
    const Case cases[] = {
        {"one protocol", 1, MissingValueD, "k.A."},
        {"three within half a year", 3, 0.5, ".5"},
        {"ten, seven within six months", 10, 1.17, "1.17"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearAllCaseData();
        AppointmentProtocolCount = c.protocols;
        for (int e = 1; e <= c.protocols; ++e) {
            const int month = e;
            // Pads months below 10 to two digits, so that entry 9 gives "01.09.2024" and entry 10
            // gives "01.10.2024".
            Protocol(e, (month < 10 ? "01.0" : "01.") + std::to_string(month) + ".2024", "1");
        }
        Build();
        EXPECT_EQ(V(1, 4), c.frequency);
        EXPECT_EQ(Txt(1, 4), c.text);
        EXPECT_EQ(MissingMark(1, 4), Rec().SynopsisValues[1][4] == MissingValueD ? 1 : 0);
    }
}

// Missed and unexcused sessions both come off the protocols before the talks are added: 3 + (10 -
// 2 - 1) = 10.
TEST_F(CaseSummaryTest, SessionsCountPreliminaryTalksAndAttendedProtocols)
{
    Rec().PreliminaryTalksText = "3";
    // Text and number are separate fields, so both are set to keep the record consistent.
    Rec().PreliminaryTalks = 3;
    AppointmentProtocolCount = 10;
    SessionsMissed = 2;
    SessionsUnexcused = 1;
    Build();
    EXPECT_EQ(V(1, 2), 10);
    EXPECT_EQ(Txt(1, 2), "10");
    EXPECT_EQ(V(1, 3), 1);
    EXPECT_EQ(Verified(1, 3), 1);
}

// Row 2 of the table is the checked one, with the identity in columns 14 to 18. Nonbinary alone
// gives the value 2 with an empty text; the text is not "k.A." because the value is present.
TEST_F(CaseSummaryTest, SexualIdentityFromTheCheckedRow)
{
    struct Case {
        const char* name;
        // Zeros pad the list and are skipped when the columns are ticked.
        int columns[3];
        double value;
        const char* text;
    };
    const Case cases[] = {
        {"only nonbinary", {17, 0, 0}, 2, ""},
        {"male", {14, 0, 0}, 0, "männlich"},
        {"female and transsexual", {15, 18, 0}, 3, "weiblich transsexuell"},
        {"diverse and nonbinary", {16, 17, 0}, 2, "divers nonbinär"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearAllCaseData();
        for (int col : c.columns)
            if (col > 0) Rec().SexualPreferenceTable[2][col] = 1;
        Build();
        EXPECT_EQ(V(3, 6), c.value);
        EXPECT_EQ(Txt(3, 6), c.text);
        EXPECT_EQ(Verified(3, 6), 1);
    }
}

// The value is the last ticked column, not the number of ticks: columns 1 and 3 give 3.
TEST_F(CaseSummaryTest, OrientationListsTheSelfReportWhenTheCheckedRowIsEmpty)
{
    Rec().SexualPreferenceTable[1][1] = 1;
    Rec().SexualPreferenceTable[1][3] = 1;
    Build();
    EXPECT_EQ(V(3, 7), 3);
    EXPECT_EQ(Txt(3, 7), SexualOrientationLabels[1] + ", " + SexualOrientationLabels[3]);
    EXPECT_EQ(Verified(3, 7), 0);
    // The self-report ticks stay in row 1, so the second build shows that a filled checked row
    // replaces the list instead of adding to it.
    Rec().SexualPreferenceTable[2][2] = 1;
    Build();
    EXPECT_EQ(V(3, 7), 2);
    EXPECT_EQ(Txt(3, 7), SexualOrientationLabels[2]);
    EXPECT_EQ(Verified(3, 7), 1);
}

// A checked 0 for the partner adds no name to the list, yet it sets the verified mark of the whole
// facet.
TEST_F(CaseSummaryTest, SocialFacetsSumAndListTheirItems)
{
    SB(F, 3, 4, 1);           // only F03 sub-value 1
    SB(F, 4, 1);              // parents
    FB(F, 6, 0);              // partner checked: none
    SB(F, 9, 2);              // friends
    Build();
    EXPECT_EQ(V(6, 2), 4);
    EXPECT_EQ(Txt(6, 2), "4");
    EXPECT_EQ(Verified(6, 2), 0);
    EXPECT_EQ(V(6, 4), 2);
    EXPECT_EQ(Txt(6, 4), "Eltern, Freunde");
    EXPECT_EQ(Verified(6, 4), 1);
    EXPECT_EQ(V(6, 5), MissingValueD);
    EXPECT_EQ(Txt(6, 5), "k.A.");
}

TEST_F(CaseSummaryTest, OptionTextsOutsideTheOptionsAreEmpty)
{
    // A case file may hold any number; only 0..9 name an option.
    struct Case {
        double value;
        bool empty;
    };
    // 2.7 is cut to option 2. 1e12 has to be refused before the conversion to int, which would be
    // undefined for it.
    const Case cases[] = {{2, false}, {2.7, false}, {-1, true}, {10, true}, {1e12, true}};
    OptionTexts[F][18][2] = "eigene Wohnung";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        SB(F, 18, c.value);
        Build();
        // The value is kept even where no option text exists; only the text stays empty.
        EXPECT_EQ(V(6, 1), c.value);
        EXPECT_EQ(Txt(6, 1).empty(), c.empty);
    }
}

// A whole mean names one step, a fraction the two steps around it: (0 + 1) / 2 = 0.5 and (3 + 2 +
// 2) / 3 = 2.33. In the first case 3 and 2 are expected to give 2, not the plain mean 2.5.
TEST_F(CaseSummaryTest, MotivationMeanUsesTheScaleOfItsFirstItem)
{
    for (int k = 0; k <= 3; ++k) OptionTexts[VS][4][k] = "Stufe " + std::to_string(k);
    struct Case {
        double m01, vs04, vs05, vs07, value;
        const char* text;
    };
    const Case cases[] = {
        {3, 2, MissingValueD, MissingValueD, 2, "Stufe 2"},
        {0, 1, MissingValueD, MissingValueD, 0.5, "Stufe 0 bis Stufe 1"},
        {MissingValueD, 3, 2, 2, 7.0 / 3, "Stufe 2 bis Stufe 3"},
    };
    // All four items are written in each case, missing ones included, so no clearing is needed
    // between cases.
    for (const Case& c : cases) {
        SB(M, 1, c.m01);
        SB(VS, 4, c.vs04);
        SB(VS, 5, c.vs05);
        SB(VS, 7, c.vs07);
        Build();
        EXPECT_DOUBLE_EQ(V(2, 5), c.value);
        EXPECT_EQ(Txt(2, 5), c.text);
    }
}

// Without a unit, 24 comes out as a twelfth, 2. The build also writes the unit 1 into the record,
// so it changes answers as well as facets.
TEST_F(CaseSummaryTest, WishedFrequencyFillsAMissingUnit)
{
    SB(VS, 1, 24);
    Build();
    EXPECT_EQ(V(2, 7), 2);
    EXPECT_EQ(Rec().ItemValuesSB[VS][1][1], 1);
    EXPECT_EQ(Verified(2, 7), 0);
}

TEST_F(CaseSummaryTest, OffenceAndSentenceFacets)
{
    OptionTexts[KA][4][3] = "Freiheitsstrafe";
    SB(KA, 4, 3);
    SB(KA, 4, 2.5, 1);
    // The answer 0 is expected as rating 1, because the rating labels used here start at index 1.
    SB(I, 13, 0);
    Rec().Setting = "h";
    Build();
    EXPECT_EQ(V(11, 5), 2.5);
    EXPECT_EQ(Txt(11, 5), "Freiheitsstrafe: 2.5 Jahre");
    EXPECT_EQ(SynopsisLabels[11][5], "aktuelles Urteil");
    EXPECT_EQ(V(11, 7), 1);
    EXPECT_EQ(Txt(11, 7), ChildImageRatingLabels[1]);
    // Repeats the text literally, so that a changed label table is noticed; the comparison with
    // the table alone would still pass.
    EXPECT_EQ(Txt(11, 7), "1 - harmlos (gewöhnliche Kinderbilder)");
    EXPECT_EQ(Txt(11, 8), "k.A.");
}

// The higher of the item and the protocol level wins, with level 5 expected as 4. The label names
// the sources used: without a level the protocols are left out, and with VF16 missing it names
// VS13.
TEST_F(CaseSummaryTest, RelapseHintVariants)
{
    struct Case {
        const char* name;
        const char* form;
        int topic, item;
        double x;
        std::int32_t level;     // from the protocols; 56789 none in the period
        double value;
        const char* text;
        const char* label;
    };
    const Case cases[] = {
        {"follow-up without hint", "n", N, 2, 0, MissingValue, 0, "keine Hinweise", "Rückfallhinweise (N02)"},
        {"termination, protocols higher", "z", T, 7, 2, 5, 4, "im Protokoll",
         "Rückfallhinweise (T07, Terminprotokolle)"},
        {"therapy phase, nothing", "e", VF, 16, 0, 0, 0, "keine Hinweise",
         "Rückfallhinweise (VF16, Terminprotokolle)"},
        {"only protocols, hint once", "e", VF, 16, MissingValueD, 2, 2, "im Protokoll",
         "Rückfallhinweise (VS13, Terminprotokolle)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearAllCaseData();
        // The build relabels this facet, so the catalogue is initialised for each case to start
        // from its own label.
        InitCatalogue();
        Rec().TherapyForm = c.form;
        SB(c.topic, c.item, c.x);
        // Copied and captured by value because the hook outlives this iteration and must not refer
        // to the local table.
        const std::int32_t level = c.level;
        RelapseHintSource() = [level](std::int32_t) { return TRelapseHints{level, "im Protokoll"}; };
        Build();
        EXPECT_EQ(V(12, 5), c.value);
        EXPECT_EQ(Txt(12, 5), c.text);
        EXPECT_EQ(SynopsisLabels[12][5], c.label);
        EXPECT_EQ(Verified(12, 5), 1);
    }
}

// Indicators go in threes per aspect. Aspect 5 (13 to 15) names only the label of 14 although 13
// is set too, while aspect 1 lists all its labels and counts 3. Aspect 3 has no input and stays
// missing and unverified.
TEST_F(CaseSummaryTest, RiskLoadAspects)
{
    auto& p = Rec().PrognosisResults;
    p.PrognosisIndicatorsSB[10][13] = 1;
    p.PrognosisIndicatorsSB[10][14] = 1;
    p.PrognosisIndicatorsSB[10][15] = 0;
    for (int i = 1; i <= 3; ++i) {
        p.PrognosisIndicatorFlags[10][i] = 1;
        p.PrognosisIndicatorsFB[10][i] = 1;
    }
    p.PrognosisIndicatorsSB[10][6] = 1;   // aspect 2 through its third indicator alone
    Build();
    EXPECT_EQ(V(13, 5), 2);
    EXPECT_EQ(Txt(13, 5), PrognosisIndicatorLabels[10][14]);
    EXPECT_EQ(Txt(13, 5), "hohes Risiko");
    EXPECT_EQ(V(13, 1), 3);
    EXPECT_EQ(Verified(13, 1), 1);
    EXPECT_EQ(Txt(13, 1), PrognosisIndicatorLabels[10][1] + ", " + PrognosisIndicatorLabels[10][2] + ", " +
                              PrognosisIndicatorLabels[10][3]);
    EXPECT_EQ(V(13, 2), 1);
    EXPECT_EQ(V(13, 3), MissingValueD);
    EXPECT_EQ(Verified(13, 3), 0);
}

// The steps 1, 2 and 3 read "etwas", "sehr" and "äußerst". A missing item drops its half of the
// sentence, and sex "w" selects "Klientin".
TEST_F(CaseSummaryTest, WorkingRelationshipFromBothSides)
{
    struct Case {
        const char* name;
        const char* sex;
        double vs09, vs10, vf07, vf08;
        int column;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {"client, insight only", "w", MissingValueD, MissingValueD, MissingValueD, 1, 4, 0,
         "Klientin wirkt: etwas einlassungsbereit"},
        {"client, both", "m", MissingValueD, MissingValueD, 2, 3, 4, 1,
         "Klient wirkt: profitiert von der Therapie sehr und wirkt äußerst einlassungsbereit"},
        {"therapist", "m", 2, 3, MissingValueD, MissingValueD, 3, 0.5,
         "Therapeut wirkt: sehr verständnisvoll, äußerst provokant"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearAllCaseData();
        Rec().ClientSex = Rec().TherapistSex = c.sex;
        SB(VS, 9, c.vs09);
        SB(VS, 10, c.vs10);
        SB(VF, 7, c.vf07);
        SB(VF, 8, c.vf08);
        Build();
        EXPECT_EQ(V(15, c.column), c.value);
        EXPECT_EQ(Txt(15, c.column), c.text);
        // The client column is marked verified although its items are set as self-report values;
        // the therapist column is not.
        EXPECT_EQ(Verified(15, c.column), c.column == 4 ? 1 : 0);
    }
}

// "0" is a number and counts: (50 + 100 + 0 + 30) / 4 = 45. Empty cells and words leave the
// divisor too: (50 + 30) / 2 = 40.
TEST_F(CaseSummaryTest, PlanProgressLeavesOutCellsWithoutANumber)
{
    struct Case {
        const char* name;
        int rows;
        const char* cells[5];
        double value;
        const char* text;
    };
    const Case cases[] = {
        {"four numbers", 4, {"50", "100", "0", "30", ""}, 45, "45%"},
        {"an empty and a word", 4, {"50", "", "x", "30", ""}, 40, "40%"},
        {"no number", 2, {"", "-", "", "", ""}, MissingValueD, "k.A."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TherapyPlanRowCount = c.rows;
        TherapyPlan[2][0] = "Ziele";
        // Writes all five cells, so that no longer plan of an earlier case shows through.
        for (int r = 0; r < 5; ++r) TherapyPlan[5][r + 1] = c.cells[r];
        Build();
        EXPECT_EQ(V(15, 1), c.rows);
        EXPECT_EQ(Txt(15, 1), "Ziele");
        EXPECT_EQ(V(15, 2), c.value);
        EXPECT_EQ(Txt(15, 2), c.text);
    }
    // A row count beyond the plan reads only the plan's rows.
    TherapyPlanRowCount = 5000;
    Build();
    // The row count itself is reported unchanged; only the reading of cells is limited.
    EXPECT_EQ(V(15, 1), 5000);
}

// Code 0 stands for a missing facet and 100 for a filled one; column 0 holds the figure of the row
// and [0][0] that of the whole summary.
TEST_F(CaseSummaryTest, ClosingPassMarksEveryLabelledFacet)
{
    Build();
    // Row 9 has no value at all.
    EXPECT_EQ(Rec().SynopsisCodes[9][0], 0);
    for (int c = 1; c <= 30; ++c) {
        if (SynopsisLabels[9][c].empty()) {
            EXPECT_TRUE(Txt(9, c).empty()) << c;
            continue;
        }
        EXPECT_EQ(Txt(9, c), "k.A.") << c;
        EXPECT_EQ(MissingMark(9, c), 1);
        EXPECT_EQ(Rec().SynopsisCodes[9][c], 0);
    }
    // Row 8: the number of hobbies is never missing.
    EXPECT_EQ(V(8, 1), 0);
    EXPECT_EQ(MissingMark(8, 1), 0);
    EXPECT_EQ(Rec().SynopsisCodes[8][1], 100);
    EXPECT_EQ(Rec().SynopsisCodes[8][0], 50);
    EXPECT_GT(Rec().SynopsisCodes[0][0], 0);
}

// Row 14 passes through the build untouched, its code in column 0 included. In row 19 the stored 7
// is reset to missing and the text stays empty.
TEST_F(CaseSummaryTest, RowFourteenAndUnlabelledRowsKeepTheirState)
{
    Rec().SynopsisValues[14][1] = 3;
    Rec().SynopsisTexts[14][1] = "GLM";
    Rec().SynopsisCodes[14][0] = 100;
    Rec().SynopsisValues[19][1] = 7;
    Build();
    EXPECT_EQ(V(14, 1), 3);
    EXPECT_EQ(Txt(14, 1), "GLM");
    EXPECT_EQ(Rec().SynopsisCodes[14][0], 100);
    EXPECT_EQ(V(19, 1), MissingValueD);
    EXPECT_TRUE(Txt(19, 1).empty());
}

TEST_F(CaseSummaryTest, TheRecomputeEndsWithTheSummary)
{
    InstallCaseSummaryTexts();
    Rec().PreliminaryTalksText = "4";
    Rec().PreliminaryTalks = 4;
    RecomputeInterviewScores(Rec());
    EXPECT_EQ(Txt(1, 2), "4");
    EXPECT_EQ(Txt(9, 1), "k.A.");
    // TearDown does not reset this hook, so it is removed here. The checks above are EXPECT, not
    // ASSERT, so this line is reached even after a mismatch.
    ScoringServices().BuildCaseSummaryTexts = nullptr;
}

} // namespace case_summary_test
