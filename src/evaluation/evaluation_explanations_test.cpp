/*
 * Checks the explanation logic on the window model alone, without widgets. Most tests write scores
 * or classes into the open record, choose a view, let the filler write the table and then call the
 * selection function for a column and row; the caption is read from w->Controls and a longer text
 * from the return value. The order matters, because the rows found by their codes exist only after
 * filling. A second group builds a small catalogue topic and compares the item text character by
 * character, and the last test covers the table of context help.
 */
#include "evaluation/evaluation_explanations.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "casedata/catalogue/label_tables.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "evaluation/anamnesis_table.h"
#include "evaluation/evaluation_test_fixture.h"
#include "evaluation/prognosis_table.h"
#include "evaluation/tests_table.h"
#include "help/help_table.h"

namespace {

using zvtest::EvaluationFixture;

// Shared by the tests of the three grids and, through ItemTextTest, by those of the item texts.
class ExplanationsTest : public EvaluationFixture {
protected:
    // The state set by the selection function. The label's text is worth comparing only while it
    // is visible.
    const TControlState& Label(const char* name) const { return w->Controls[name]; }
    static int RowOf(const TGridModel& g, const std::string& code)
    {
        // Row 0 is the header and is left out, so a found row is at least 1. The tests rely on
        // this: ASSERT_GT(row, 0) rejects both a miss, which gives -1, and the header.
        for (int r = 1; r < g.RowCount(); ++r)
            if (g.Cell(0, r) == code) return r;
        return -1;
    }
    // A test whose ICD-11 summary rows are written.
    static int StandardTest()
    {
        // Tests are numbered from 1 to 20, which leaves 0 free to mean that none qualifies;
        // callers assert a result above 0 before using it as an index.
        for (int t = 1; t <= 20; ++t)
            if (TestStandardScoringFlags[t] != 0 && TestScaleCounts[t] > 0) return t;
        return 0;
    }
};

// Follows one test from the chooser list into its own view. The same click, column 0 of row 1,
// means two things: it chooses while SelectedEvaluationTest is 0, and it only explains once a test
// is chosen.
TEST_F(ExplanationsTest, ChooserRowChoosesTheTestAndExplainsTheRowAsRefilled)
{
    const int t = StandardTest();
    ASSERT_GT(t, 0);
    Befragung& r = Open();
    r.TestScores[0][t][0][0] = 50;
    r.TestScores[0][t][0][1] = 40;
    w->SetChecked("RB_DIM", true);
    FillTestsTable(*w, r);
    // In the chooser list the entry carries the prefix \" - \". This confirms that row 1 belongs
    // to test t before it is clicked.
    ASSERT_EQ(w->Tabelle_Tests.Cell(0, 1), " - " + TestDisplayCodes[t]);

    int fills = 0;
    // Stands in for the form's redraw and counts its calls, so the test can show that choosing
    // refills once and explaining does not refill.
    const std::function<void()> fill = [&] {
        ++fills;
        FillTestsTable(*w, r);
    };
    // Another column of the chooser list chooses nothing.
    EXPECT_FALSE(Tabelle_TestsSelection(*w, r, 1, 1, fill));
    // 0 means no test is chosen. Column 1 of the same row leaves it so, returns false and shows no
    // label.
    EXPECT_EQ(w->SelectedEvaluationTest, 0);
    EXPECT_FALSE(Label("L_Testhilfe").Visible);

    // The arguments are column 0, then row 1. True reports that this call chose a test.
    EXPECT_TRUE(Tabelle_TestsSelection(*w, r, 0, 1, fill));
    EXPECT_EQ(w->SelectedEvaluationTest, t);
    EXPECT_EQ(fills, 1);
    // The grid now shows the test; the row is explained as it reads now.
    EXPECT_EQ(w->Tabelle_Tests.Cell(0, 1), TestScaleCodes[t][1]);
    EXPECT_TRUE(Label("L_Testhilfe").Visible);
    // Row 1 was the entry of the test when it was clicked and is its first scale after the refill.
    // The caption names the scale, so it must be worked out after fill has run.
    EXPECT_EQ(Label("L_Testhilfe").Text, TestScaleNames[t][1]);

    // With a test chosen a click in column 0 only explains.
    EXPECT_FALSE(Tabelle_TestsSelection(*w, r, 0, 1, fill));
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(w->SelectedEvaluationTest, t);

    // The other explanation labels are hidden by every selection.
    w->Controls["L_Anamhilfe"].Visible = true;
    // Both labels are made visible by hand; otherwise the checks below would pass even if the
    // selection left them alone.
    w->Controls["L_Prognosehilfe"].Visible = true;
    // Column 2 of the header row has no explanation of its own, so all three labels end up hidden.
    Tabelle_TestsSelection(*w, r, 2, 0, fill);
    EXPECT_FALSE(Label("L_Anamhilfe").Visible);
    EXPECT_FALSE(Label("L_Prognosehilfe").Visible);
    EXPECT_FALSE(Label("L_Testhilfe").Visible);
}

// Covers the rows below the scales when one test is shown: the answer level with its marks, the
// quotients and the ICD-11 rows. At the end the same code AN is tried in the comorbidity view,
// where it has no explanation.
TEST_F(ExplanationsTest, SummaryRowsOfASingleTest)
{
    const int t = StandardTest();
    ASSERT_GT(t, 0);
    // The entries after the last situation hold summary values: S + 1 the answer level in field 1,
    // S + 2 the severity class in field 8. With two situations these would be entries 3 and 4.
    const int S = TestSituationCounts[t];
    Befragung& r = Open();
    r.TestScores[0][t][0][0] = 50;
    r.TestScores[0][t][0][1] = 40;
    r.TestScores[0][t][S + 2][8] = 3;  // the ICD-11 severity class
    w->SetChecked("RB_DIM", true);
    // Set directly, so the table shows this test at once and no chooser click is needed.
    w->SelectedEvaluationTest = t;
    FillTestsTable(*w, r);
    const int an = RowOf(w->Tabelle_Tests, "AN");
    ASSERT_GT(an, 0);

    // Both limits belong to their mark: 0.8 and 1.0 give lowscorer, 2.0 and 3.0 give highscorer,
    // and 1.5 between them gives the plain caption. A missing level must also stay plain and not
    // count as a high or low number.
    const struct {
        double level;
        const char* caption;
    } kLevels[] = {
        {0.8, "Antwortniveau: lowscorer!"}, {1.0, "Antwortniveau: lowscorer!"}, {1.5, "Antwortniveau"},
        {2.0, "Antwortniveau: highscorer!"}, {3.0, "Antwortniveau: highscorer!"}, {MissingValueD, "Antwortniveau"},
    };
    for (const auto& c : kLevels) {
        // The table is not refilled after this change, so a caption that follows the level has to
        // come from the record and not from the grid's cells.
        r.TestScores[0][t][S + 1][1] = c.level;
        // The empty fill function is fine because a test is already chosen; calling an empty
        // std::function would throw.
        Tabelle_TestsSelection(*w, r, 1, an, {});
        EXPECT_TRUE(Label("L_Testhilfe").Visible) << c.level;
        EXPECT_EQ(Label("L_Testhilfe").Text, c.caption) << c.level;
    }

    // The last two captions depend on the record: the first ICD-11 row turns class 3, set above,
    // into the text with 6D10.1, while the second has to agree with PersonalityClassText for index
    // 1.
    const struct {
        std::string code;
        std::string caption;
    } kRows[] = {
        {"RDQ", "Ressourcen-Defizite-Quotient"},
        {"REA", "Ressourcenanteil (%)"},
        {"DEA", "Defizitanteil (%)"},
        {"AD", "Antwortdifferenziertheit"},
        {Icd11DomainCodes[1], "mittelgradige Persönlichkeitsstörung (6D10.1)"},
        {Icd11DomainCodes[2], PersonalityClassText(r, t, 1)},
    };
    for (const auto& c : kRows) {
        // Looked up by code, since the position of a summary row shifts with the number of scales
        // the test has.
        const int row = RowOf(w->Tabelle_Tests, c.code);
        ASSERT_GT(row, 0) << c.code;
        Tabelle_TestsSelection(*w, r, 0, row, {});
        EXPECT_EQ(Label("L_Testhilfe").Text, c.caption) << c.code;
        EXPECT_TRUE(Label("L_Testhilfe").Visible) << c.code;
    }

    // The comorbidity view explains scale codes only.
    w->SetChecked("RB_KOM", true);
    // Written by hand, so the check does not depend on what the comorbidity filler would put
    // there. The selection reads the code from the cell.
    w->Tabelle_Tests.SetCell(0, 1, TestScaleCodes[t][1]);
    w->Tabelle_Tests.SetCell(0, 2, "AN");
    Tabelle_TestsSelection(*w, r, 0, 1, {});
    EXPECT_EQ(Label("L_Testhilfe").Text, TestScaleNames[t][1]);
    // AN was explained in the dimension view above; here the same code must leave the label
    // hidden.
    Tabelle_TestsSelection(*w, r, 0, 2, {});
    EXPECT_FALSE(Label("L_Testhilfe").Visible);
}

// Covers the overview, the view shown when no other is checked. A row there stands for a whole
// test or for one of its situations, and a click in column 0 explains it without choosing a test.
TEST_F(ExplanationsTest, OverviewRowsNameTheTestOrItsSituation)
{
    // The test needs a second situation, so the first one with more than one is taken.
    int t = 0;
    for (int k = 1; k <= 20 && t == 0; ++k)
        if (TestSituationCounts[k] > 1) t = k;
    ASSERT_GT(t, 0);
    Befragung& r = Open();
    r.TestScores[0][t][0][0] = 50;
    r.TestScores[1][t][2][0] = 120;  // the RDQ of situation 2
    FillTestsTable(*w, r);
    // The overview writes the bare display code, without the prefix used in the chooser list; a
    // situation appears as \"> \" and its letter.
    const int testRow = RowOf(w->Tabelle_Tests, TestDisplayCodes[t]);
    const int situationRow = RowOf(w->Tabelle_Tests, "> " + TestSituationLetters[t][2]);
    ASSERT_GT(testRow, 0);
    ASSERT_GT(situationRow, 0);

    EXPECT_FALSE(Tabelle_TestsSelection(*w, r, 0, testRow, {}));  // the overview chooses no test
    // Column 0 would choose a test in the chooser list; the overview must leave the choice at
    // none.
    EXPECT_EQ(w->SelectedEvaluationTest, 0);
    EXPECT_EQ(Label("L_Testhilfe").Text, TestTitles[t]);
    Tabelle_TestsSelection(*w, r, 1, situationRow, {});
    EXPECT_EQ(Label("L_Testhilfe").Text, TestSituationLabels[t][2]);
    // Rows the filler did not write stay unexplained.
    Tabelle_TestsSelection(*w, r, 0, 30, {});
    // Row 30 lies beyond the rows written for these two scores, so its code cell gives nothing to
    // explain.
    EXPECT_FALSE(Label("L_Testhilfe").Visible);
    Tabelle_TestsSelection(*w, r, 0, 0, {});
    EXPECT_FALSE(Label("L_Testhilfe").Visible);
}

// Covers the client and therapist views. Topic rows are explained by their code, whereas the
// fact-check rows have fixed places after the last topic row and are found by counting from
// AnamnesisRowCount.
TEST_F(ExplanationsTest, AnamnesisRowsOfTheRdqViews)
{
    Befragung& r = Open();
    // One value for index 0 and one for topic 1; the rows SUM and TopicCodes[1] looked up below
    // are filled from them.
    r.ItemClassesSB[0][0][3] = 100;
    r.ItemClassesSB[1][0][3] = 120;
    FillAnamnesisTable(*w, r);
    const int whole = RowOf(w->Tabelle_Anam, "SUM");
    const int topic = RowOf(w->Tabelle_Anam, TopicCodes[1]);
    ASSERT_GT(whole, 0);
    ASSERT_GT(topic, 0);
    // The fact-check rows follow directly: n + 1 is the heading Fehlercheck and n + 5 the facts
    // without evidence. Row n + 6 is the first with no meaning.
    const int n = w->AnamnesisRowCount;

    // The two entries for the topic row show the role of the column: column 0 gives only the
    // caption, column 1 also returns the item text.
    const struct {
        int col, row;
        std::string caption;  // empty: the label stays hidden
        bool opensText;
    } kCases[] = {
        {1, whole, "Anamnese insgesamt", false},
        {0, topic, TopicNames[1], false},
        {1, topic, TopicNames[1], true},
        {1, n + 1, "Fehlercheck", false},
        {1, n + 2, "maximale Anzahl prüfbarer Fakten", false},
        {0, n + 3, "Konsistente Fakten: Selbstbild = Fremdbild", false},
        {0, n + 4, "Inkonsistente Fakten: Selbstbild <> Fremdbild", false},
        {0, n + 5, "Fakten ohne Beleg", false},
        {0, n + 6, "", false},
        {0, 0, "", false},
    };
    for (const auto& c : kCases) {
        const std::string text = Tabelle_AnamSelection(*w, r, c.col, c.row);
        // Visibility is compared for every case, the caption only when one is expected, because a
        // hidden label may keep the text of an earlier row.
        EXPECT_EQ(Label("L_Anamhilfe").Visible, !c.caption.empty()) << c.row;
        if (!c.caption.empty()) {
            EXPECT_EQ(Label("L_Anamhilfe").Text, c.caption) << c.row;
        }
        // A topic whose items are all unanswered: its name alone.
        EXPECT_EQ(text, c.opensText ? "\r\n" + TopicNames[1] + ": \r\n" : std::string()) << c.row;
    }

    // The therapist view has no fact-check rows.
    r.ItemClassesFB[1][0][3] = 110;
    w->SetChecked("RB_Anam_FB", true);
    FillAnamnesisTable(*w, r);
    // The row count is read again after the refill. One row further was the heading Fehlercheck in
    // the client view and must be unexplained here.
    Tabelle_AnamSelection(*w, r, 0, w->AnamnesisRowCount + 1);
    EXPECT_FALSE(Label("L_Anamhilfe").Visible);
}

// Contrasts two ways to find a caption: the Good Lives view goes by the code in the row, the
// source view by the code at the head of the column.
TEST_F(ExplanationsTest, AnamnesisRowsOfTheGoodLivesAndSourceViews)
{
    Befragung& r = Open();
    r.SynopsisValues[14][1] = 110;
    r.SynopsisValues[14][2] = 60;
    w->SetChecked("RB_GLM_SB", true);
    FillAnamnesisTable(*w, r);
    // The blank after \"GLM RDQ\" is part of the caption, and the comparison is exact.
    const struct {
        std::string code, caption;
    } kScales[] = {{"RDQ", "GLM RDQ "}, {"MM", "GLM moderate Motive"}};
    for (const auto& c : kScales) {
        const int row = RowOf(w->Tabelle_Anam, c.code);
        ASSERT_GT(row, 0) << c.code;
        // Column 1 opens the item text for a topic in the other views; here it must return
        // nothing, and only the label explains the row.
        EXPECT_EQ(Tabelle_AnamSelection(*w, r, 1, row), "");
        EXPECT_EQ(Label("L_Anamhilfe").Text, c.caption);
        EXPECT_TRUE(Label("L_Anamhilfe").Visible);
    }

    w->SetChecked("RB_SPO", true);
    FillAnamnesisTable(*w, r);
    // Cell takes the column first, so this is the heading of column 2 and not a row code.
    ASSERT_EQ(w->Tabelle_Anam.Cell(2, 0), ScoreSourceCodes[2]);
    // Row 3 has no influence on the expected caption; the heading of column 2 decides. Column 0 of
    // the same row therefore stays unexplained.
    Tabelle_AnamSelection(*w, r, 2, 3);
    EXPECT_EQ(Label("L_Anamhilfe").Text, ScoreSourceNames[2]);
    EXPECT_TRUE(Label("L_Anamhilfe").Visible);
    Tabelle_AnamSelection(*w, r, 0, 3);
    EXPECT_FALSE(Label("L_Anamhilfe").Visible);
}

// Topic 1 with five items of known form.
class ItemTextTest : public ExplanationsTest {
protected:
    void SetUp() override
    {
        ExplanationsTest::SetUp();
        // The catalogue tables are global and are overwritten below, so the change is announced
        // before the first write.
        MarkCatalogueChanged();
        // Stops the set-up if the topic is too short, as items 1 to 5 are given fixed contents
        // below.
        ASSERT_GE(TopicItemCounts[1], 5);
        // Blanks every item of the topic first, so that real catalogue contents cannot add lines
        // or statuses to the expected texts.
        for (int i = 1; i <= TopicItemCounts[1]; ++i) {
            ItemTypes[1][i] = 0;
            FactCheckable[1][i] = 0;
            for (int j = 1; j <= 8; ++j) ExtraFieldLabels[1][i][j].clear();
        }
        // The key H01 and its blank are cut off in the output, where the item reads
        // \"Familienstand\".
        Item(1, ItemTypeSingleChoice, "H01 Familienstand");
        OptionTexts[1][1][1] = "ledig";
        OptionTexts[1][1][2] = "verheiratet";
        // Left empty for the case in which a client's answer points to an option that has no text.
        OptionTexts[1][1][7].clear();
        Item(2, ItemTypeMultipleChoice, "H02 Wohnform");
        OptionTexts[1][2][0] = "allein";
        // The answer \"013\" in the multiple choice case picks this option too, and it has to drop
        // out of the list.
        OptionTexts[1][2][1].clear();
        OptionTexts[1][2][3] = "mit Kindern";
        Item(3, ItemTypeNumber, "H03 Alter");
        Item(4, ItemTypeOpen, "H04 Hobbys");
        Item(5, ItemTypeSingleChoice, "H05 Arbeit");
        OptionTexts[1][5][1] = "ja";
        // Only field 1 has a label; field 2 stays without one, which the extra field case relies
        // on.
        ExtraFieldLabels[1][5][1] = "seit";
        FollowUpQuestions[1][5] = "Welche?";
    }
    // Sets type and label of an item in topic 1. It writes to the global catalogue and not to the
    // record, so clearing the record does not undo it.
    static void Item(int i, std::int32_t type, const char* label)
    {
        ItemTypes[1][i] = type;
        ItemLabels[1][i] = label;
    }
    // Cuts off the heading, which is expected to be there even when no item has a line. An
    // expected \"\" therefore means the heading alone.
    std::string Text() const { return TopicItemText(Interviews[CurrentInterviewIndex], 1).substr(Head().size()); }
    static std::string Head() { return "\r\n" + TopicNames[1] + ": \r\n"; }
};

// Runs one answer at a time through the item text. Each case sets the raw answer and the derived
// value separately, which shows that a line needs both a usable answer and a value.
TEST_F(ItemTextTest, SelfReportLinesByResponseType)
{
    const struct {
        const char* name;
        std::function<void(Befragung&)> setUp;
        std::string expected;
    } kCases[] = {
        {"single choice",
         [](Befragung& r) {
             // The answer \"2\" picks option 2, verheiratet, and class 1 adds \"= Ressource\".
             r.Answers[1][1] = "2";
             r.ItemValuesSB[1][1][0] = 2;
             r.ItemClassesSB[1][1][0] = 1;
         },
         "\r\n\r\n- Familienstand: verheiratet = Ressource"},
        {"option without text",
         [](Befragung& r) {
             // Option 7 exists but is blank, so the whole line is dropped and not written with an
             // empty answer.
             r.Answers[1][1] = "7";
             r.ItemValuesSB[1][1][0] = 7;
         },
         ""},
        {"answer of two digits",
         [](Befragung& r) {
             // A single choice is one digit. \"12\" must not be read as option 1 or 2.
             r.Answers[1][1] = "12";
             r.ItemValuesSB[1][1][0] = 12;
         },
         ""},
        {"answer that is no digit",
         [](Befragung& r) {
             // The value alone would allow a line; the answer is not a digit and decides against
             // it.
             r.Answers[1][1] = "x";
             r.ItemValuesSB[1][1][0] = 1;
         },
         ""},
        {"multiple choice",
         [](Befragung& r) {
             // Each character is an option: 0 is allein, 1 is blank and skipped, 3 is mit Kindern.
             // Class -1 adds \"= Defizit\".
             r.Answers[1][2] = "013";
             r.ItemValuesSB[1][2][0] = 2;
             r.ItemClassesSB[1][2][0] = -1;
         },
         "\r\n\r\n- Wohnform: allein, mit Kindern = Defizit"},
        {"number",
         [](Befragung& r) {
             // The number is copied as entered. No class is set, so no rating follows it.
             r.Answers[1][3] = "42";
             r.ItemValuesSB[1][3][0] = 42;
         },
         "\r\n\r\n- Alter: 42"},
        {"open item with two texts",
         [](Befragung& r) {
             // Fields 1 and 3 are joined by a comma and the empty field 2 leaves no gap. An open
             // item has no colon after its label.
             r.Answers[1][4] = "1";
             r.ExtraFields[1][4][1] = "Lesen am Abend";
             r.ExtraFields[1][4][3] = "Wandern";
             r.ItemValuesSB[1][4][0] = 2;
         },
         "\r\n\r\n- Hobbys Lesen am Abend, Wandern"},
        {"open item of value 0",
         [](Befragung& r) {
             // The text is there, but the value 0 suppresses the line; the case above differs in
             // having the value 2.
             r.Answers[1][4] = "1";
             r.ExtraFields[1][4][1] = "Lesen";
             r.ItemValuesSB[1][4][0] = 0;
         },
         ""},
        {"extra fields with and without label",
         [](Befragung& r) {
             // Field 1 has the label \"seit\" and gets its own line with its own class, -1 for
             // Defizit. Field 2 has no label and is left out. The hint is written after the item
             // and again after the field.
             r.Answers[1][5] = "1";
             r.ExtraFields[1][5][1] = "2019";
             r.ExtraFields[1][5][2] = "ohne Label";
             r.ItemValuesSB[1][5][0] = 1;
             r.ItemValuesSB[1][5][1] = 2019;
             r.ItemClassesSB[1][5][1] = -1;
             r.ItemHints[1][5] = "Nachfragen";
         },
         "\r\n\r\n- Arbeit: ja\r\n>>> Nachfragen\r\n > seit 2019 = Defizit\r\n>>> Nachfragen"},
        {"follow-up question for an unlabelled first field",
         [](Befragung& r) {
             // Without a label on field 1 the follow-up question heads the line, and the filled
             // fields 1 and 4 are joined behind it.
             ExtraFieldLabels[1][5][1].clear();
             r.Answers[1][5] = "1";
             r.ExtraFields[1][5][1] = "Schreiner";
             r.ExtraFields[1][5][4] = "Teilzeit";
             r.ItemValuesSB[1][5][0] = 1;
         },
         "\r\n\r\n- Arbeit: ja\r\n > Welche? Schreiner, Teilzeit"},
    };
    for (const auto& c : kCases) {
        // Clears the answers of the case before, so each case sees only what it sets itself.
        ResetSlot(Open());
        // The last case blanks this label in the global catalogue, which clearing the record does
        // not restore.
        ExtraFieldLabels[1][5][1] = "seit";
        c.setUp(Open());
        EXPECT_EQ(Text(), c.expected) << c.name;
    }
}

// The rating chooses the status: 1 gives OK, 0 gives fehlt, -1 names the value that seems
// plausible instead, and 2 gives keine Belege. Each case changes the same basic answer, option 2
// with class 1.
TEST_F(ItemTextTest, FactCheckStatusAndOtherValue)
{
    // Statuses are expected for items 1 and 5; the set-up had switched this off for the whole
    // topic.
    FactCheckable[1][1] = 1;
    FactCheckable[1][5] = 1;
    const struct {
        const char* name;
        std::function<void(Befragung&)> setUp;
        std::string expected;
    } kCases[] = {
        {"consistent",
         [](Befragung& r) { r.FactRatings[1][1] = 1; },
         "\r\n\r\n- Familienstand: verheiratet = Ressource - Fehlercheck: OK"},
        {"not checked",
         [](Befragung& r) { r.FactRatings[1][1] = 0; },
         "\r\n\r\n- Familienstand: verheiratet = Ressource - Fehlercheck: fehlt"},
        {"other plausible value with its class",
         [](Befragung& r) {
             // The value \"1\" is shown as its option text, ledig, with a rating of its own from
             // ItemClassesFacts. The client's answer keeps its class, so Ressource and Defizit
             // stand in one line.
             r.FactRatings[1][1] = -1;
             r.FactValues[1][1] = "1";
             r.ItemClassesFacts[1][1][0] = -1;
             r.ItemHints[1][1] = "Klären";
         },
         "\r\n\r\n- Familienstand: verheiratet = Ressource - Fehlercheck: plausibel erscheint ledig = Defizit"
         "\r\n>>> Klären"},
        {"other value that is no option",
         [](Befragung& r) {
             // \"17\" is not a single digit and names no option, so the sentence ends after
             // \"erscheint\" with its blank.
             r.FactRatings[1][1] = -1;
             r.FactValues[1][1] = "17";
         },
         "\r\n\r\n- Familienstand: verheiratet = Ressource - Fehlercheck: plausibel erscheint "},
        {"other extra field",
         [](Befragung& r) {
             // For item 5 the fact value repeats the answer \"1\", and no option follows
             // \"erscheint\". The difference lies in the extra field, 2019 against 2015, and is
             // reported on that field's line.
             r.FactRatings[1][1] = 2;
             r.FactRatings[1][5] = -1;
             r.Answers[1][5] = "1";
             r.FactValues[1][5] = "1";
             r.ExtraFields[1][5][1] = "2019";
             r.FactExtraFields[1][5][1] = "2015";
             r.ItemValuesSB[1][5][0] = 1;
             r.ItemValuesSB[1][5][1] = 2019;
             r.ItemValuesFB[1][5][0] = 1;
             r.ItemValuesFB[1][5][1] = 2015;
             r.ItemClassesSB[1][5][1] = 0;
             r.ItemClassesFacts[1][5][1] = 0;
         },
         "\r\n\r\n- Familienstand: verheiratet = Ressource - Fehlercheck: keine Belege"
         "\r\n\r\n- Arbeit: ja - Fehlercheck: plausibel erscheint \r\n > seit 2019 - Fehlercheck: 2015"},
    };
    for (const auto& c : kCases) {
        ResetSlot(Open());
        Befragung& r = Open();
        // Switches the statuses on for the topic. The check after the loop leaves it out and gets
        // none.
        r.FactCheckStats.FactCheckedCount[1] = 1;
        r.Answers[1][1] = "2";
        r.ItemValuesSB[1][1][0] = 2;
        r.ItemValuesFB[1][1][0] = 2;
        r.ItemClassesSB[1][1][0] = 1;
        // Comes last, so a case can add to or replace the common answer.
        c.setUp(r);
        EXPECT_EQ(Text(), c.expected) << c.name;
    }
    // Without a fact-checked item in the topic no status is written.
    ResetSlot(Open());
    // The same answer and rating as in the consistent case, but without the count for the topic,
    // so the status is missing. No class is set either, hence no \"= Ressource\".
    Open().Answers[1][1] = "2";
    Open().ItemValuesSB[1][1][0] = 2;
    Open().ItemValuesFB[1][1][0] = 2;
    Open().FactRatings[1][1] = 1;
    EXPECT_EQ(Text(), "\r\n\r\n- Familienstand: verheiratet");
}

// Calls the helper functions directly, without a fixture or window, and concentrates on input that
// must give an empty result.
TEST(ItemTextParts, LabelsWithoutKeyAndOptionsFromAnswers)
{
    // The key ends at the first blank: \"H01 Alter\" gives \"Alter\" and \"KA01 Beruf\" gives
    // \"Beruf\". A label that is only a key, or too short to hold one, gives an empty string.
    const struct {
        std::string label, expected;
    } kLabels[] = {
        {"H01 Alter", "Alter"}, {"KA01 Beruf", "Beruf"}, {"H01 ", ""}, {"KA01", ""}, {"H0", ""}, {"", ""},
    };
    for (const auto& c : kLabels) EXPECT_EQ(ItemLabelWithoutKey(c.label), c.expected) << c.label;

    // There is no fixture to load the catalogue here, and the option texts are read from it.
    InitCatalogue();
    // Taken from the catalogue and not spelled out, so a reworded option does not break the test.
    const std::string& first = OptionTexts[1][1][1];
    // A null pointer stands for an empty result. Only the single digit \"1\" finds an option;
    // \"-1\" fails like \"12\", as both have two characters.
    const struct {
        std::string answer;
        const std::string* expected;
    } kAnswers[] = {{"1", &first}, {"", nullptr}, {"12", nullptr}, {"a", nullptr}, {"-1", nullptr}, {"56789", nullptr}};
    for (const auto& c : kAnswers) {
        EXPECT_EQ(ChosenOptionText(1, 1, c.answer), c.expected ? *c.expected : std::string()) << c.answer;
    }
    // Topic or item numbers outside the catalogue must give an empty string. For TopicItemText
    // this means that even the heading is missing, unlike a topic without answers.
    EXPECT_EQ(ChosenOptionText(0, 1, "1"), "");
    EXPECT_EQ(ChosenOptionText(1, 61, "1"), "");
    EXPECT_EQ(TopicItemText(Interviews[0], 0), "");
    EXPECT_EQ(TopicItemText(Interviews[0], 31), "");
}

// Builds one scale whose first three indicators cover the possible pairings: both ratings present
// but different, the client's alone, and the therapist's alone. The text is then compared with its
// exact blanks.
TEST_F(ExplanationsTest, PrognosisRowsAndIndicatorText)
{
    // Three indicators are set below, so a scale with fewer would not do.
    int k = 0;
    for (int s = 1; s <= 11 && k == 0; ++s)
        if (PrognosisIndicatorCounts[s] >= 3) k = s;
    ASSERT_GT(k, 0);
    Befragung& r = Open();
    TPrognosisResults& p = r.PrognosisResults;
    // Clears the flags of all indicators, so that only 1 and 3, set below, get a line for the
    // therapist.
    for (int i = 1; i <= PrognosisIndicatorCounts[k]; ++i) p.PrognosisIndicatorFlags[k][i] = 0;
    // The only scale marked as present, which makes it row 1 and leaves the rows after it
    // unwritten.
    p.PrognosisPresentSB[k] = 1;
    p.PrognosisIndicatorsSB[k][1] = 0;  // the client says no, the therapist yes
    p.PrognosisIndicatorsFB[k][1] = 1;
    p.PrognosisIndicatorFlags[k][1] = 1;
    p.PrognosisIndicatorsSB[k][2] = 1;  // carried over from the first interview, no therapist rating
    p.PrognosisCarriedOverSB[k][2] = 1;
    // No rating by the client, 0 by the therapist: this gives \"fehlt\" followed by \"Fremdbild:
    // nein\". With nothing to compare, no exclamation or question mark is written, and (*) marks
    // the value as carried over.
    p.PrognosisIndicatorsSB[k][3] = MissingValue;
    p.PrognosisIndicatorsFB[k][3] = 0;
    p.PrognosisIndicatorFlags[k][3] = 1;
    p.PrognosisCarriedOverFB[k][3] = 1;
    FillPrognosisTable(*w, r);
    ASSERT_EQ(w->Tabelle_Prognose.Cell(0, 1), PrognosisScaleCodes[k]);

    // Column 1 sets only the caption; the long text is returned for column 2 of the same row.
    EXPECT_EQ(Tabelle_PrognoseSelection(*w, r, 1, 1), "");
    EXPECT_EQ(Label("L_Prognosehilfe").Text, PrognosisScaleNames[k]);
    EXPECT_TRUE(Label("L_Prognosehilfe").Visible);

    const std::string text = Tabelle_PrognoseSelection(*w, r, 2, 1);
    // Indicator 1 has 0 against 1, so the therapist sees more risk and the line gets \"!!\".
    // Indicator 2 has no flag and no therapist line, only (*) for the carried-over answer.
    const std::string expected =
        PrognosisScaleNames[k] + ": \r\n\r\n" +
        "(\"ja\" bedeutet, daß die Ausprägung des Merkmals als Risiko einzuschätzen ist, ! deutet auf ein höher "
        "bewertetes Risiko in der Fremdeinschätzung hin, während der Klient ein geringeres Risiko sieht; ? "
        "bedeutet umgekehrt, daß der Klient das Risiko höher einschätzt, der Therapeut/Beurteiler jedoch "
        "geringer.)\r\n" +
        "\r\n  * " + PrognosisIndicatorLabels[k][1] + ": nein \r\n    > !! Fremdbild: ja   " +
        "\r\n  * " + PrognosisIndicatorLabels[k][2] + ": ja   (*)" +
        "\r\n  * " + PrognosisIndicatorLabels[k][3] + ": fehlt\r\n    >  Fremdbild: nein (*)";
    // Only the beginning is compared, because the scale may have more than three indicators.
    EXPECT_EQ(text.substr(0, expected.size()), expected);
    // Either the text ends here or the next indicator starts on a new line; anything else would
    // mean extra characters after the third.
    EXPECT_TRUE(text.size() == expected.size() || text.compare(expected.size(), 2, "\r\n") == 0);

    // Rows the filler did not write, and the header row, explain nothing.
    for (int row : {0, 2, 5}) {
        // Row 0 is the header, and rows 2 and 5 are unwritten because one scale is present.
        EXPECT_EQ(Tabelle_PrognoseSelection(*w, r, 2, row), "") << row;
        EXPECT_FALSE(Label("L_Prognosehilfe").Visible) << row;
    }
}

// Checks the lookup by control name and the three kinds of help: an entry to be opened in a
// window, an entry shown as a message, and a fixed message.
TEST(ContextHelp, EveryControlWithHelpAndTheOnesWithout)
{
    // Fills HelpTable, with which the messages are compared below; no fixture does it here.
    FillHelpTexts();
    // Several controls may share an entry: the three CB_Diff boxes all lead to 7. Entry 9 is
    // reached in both ways, as a window from CB_AKUT and as a message from L_Akut.
    const struct {
        const char* control;
        TContextHelpKind kind;
        int entry;
    } kHelp[] = {
        {"L_Tests", TContextHelpKind::HelpEntry, 4},        {"L_Anam", TContextHelpKind::HelpEntry, 5},
        {"Label_Prognose", TContextHelpKind::HelpEntry, 6}, {"CB_Diff", TContextHelpKind::HelpEntry, 7},
        {"CB_Diff_last", TContextHelpKind::HelpEntry, 7},   {"CB_Diff_SBFB", TContextHelpKind::HelpEntry, 7},
        {"CB_T_Werte", TContextHelpKind::HelpEntry, 8},     {"CB_AKUT", TContextHelpKind::HelpEntry, 9},
        {"RB_RDQ", TContextHelpKind::EntryMessage, 2},      {"L_Akut", TContextHelpKind::EntryMessage, 9},
        {"Speichern", TContextHelpKind::EntryMessage, 10},  {"Drucken", TContextHelpKind::EntryMessage, 11},
    };
    for (const auto& c : kHelp) {
        const TContextHelp* help = FindContextHelp(c.control);
        ASSERT_NE(help, nullptr) << c.control;
        EXPECT_EQ(help->Kind, c.kind) << c.control;
        EXPECT_EQ(help->Entry, c.entry) << c.control;
        const std::string message = ContextHelpMessage(*help);
        // A control whose entry opens in a window has no message text, so the caller has to look
        // at the kind before showing one.
        if (c.kind == TContextHelpKind::EntryMessage) {
            EXPECT_EQ(message, HelpTable[EvaluationHelpTopic][c.entry]) << c.control;
        } else {
            EXPECT_EQ(message, "") << c.control;
        }
    }
    EXPECT_EQ(ContextHelpMessage(*FindContextHelp("Drucken")).rfind("Drucken", 0), 0u);

    // For these names the lookup returns a null pointer, which a caller must test before use.
    for (const char* none : {"RB_Prognose_SB", "RB_Prognose_FB", "BZ_1", "BZ_7", "Tabelle_Tests", "Tabelle_Anam",
                             "L_Testhilfe", "L_BZ_Legende", "Beenden", "B_Hilfe"})
        EXPECT_EQ(FindContextHelp(none), nullptr) << none;

    // The fixed messages keep their blanks and typographic characters.
    const struct {
        const char* control;
        const char* start;
        const char* part;
        // RB_SBW, RB_Tab, RB_SSV and RB_SGB end in a blank, so trimming the messages would fail
        // here.
        bool trailingBlank;
    } kMessages[] = {
        {"RB_Anam_SB", "Ressourcen-Defizite-Quotienten (Selbstbild)", "", false},
        {"RB_MSI", "Multiphasic Sex Inventory", "", false},
        {"RB_SBW", "Defizitanteil (%), alternative Bezeichnung \"Situativer", "(AM) ", true},
        {"RB_DIM", "Dimensionswerte: ", "auf 0 … 100 geeicht; das DIM-Profil entspricht den klassischen „Persönlichkeitsprofilen“", false},
        {"RB_Tab", "Tableauwert: ", "Test-„Rohwert“", true},
        {"RB_SSV", "Stärken-Schwächen-Verteilung: ", "usw. – es resultiert", true},
        {"RB_SGB", "Situationsgebundene Besonderheiten: ", "von 0.1%. ", true},
        {"RB_BDE", "Boden-Decken-Effekte: ", "zwischen –1 und –3 kategorisiert", false},
        {"RB_KOM", "Komorbidität: ", "Signifikanzniveaus – erkennbar", false},
    };
    for (const auto& c : kMessages) {
        const TContextHelp* help = FindContextHelp(c.control);
        ASSERT_NE(help, nullptr) << c.control;
        ASSERT_EQ(help->Kind, TContextHelpKind::Message) << c.control;
        const std::string message = ContextHelpMessage(*help);
        EXPECT_EQ(message.rfind(c.start, 0), 0u) << c.control;
        // An empty part is found in any string, so for RB_Anam_SB and RB_MSI only the start and
        // the last character are really checked.
        EXPECT_NE(message.find(c.part), std::string::npos) << c.control;
        EXPECT_EQ(message.back() == ' ', c.trailingBlank) << c.control;
    }
}

} // namespace
