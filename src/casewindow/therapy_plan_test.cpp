/*
 * Drives the therapy plan from the rows being edited to the two places they end up: the first
 * interview's file and the exported document. Rows are checked, stored in the global table
 * TherapyPlan and then written; a refused or failed save has to leave the table as it was.
 * TherapyPlan is indexed by column, then row, and its row 0 holds the plan's date in column 1 and
 * the row count as text in column 2. The tests share this table, TherapyPlanRowCount and the
 * fixture's recorded messages and questions, so the order of storing, clearing and reopening
 * inside a test matters.
 */
#include "casewindow/therapy_plan.h"

#include <filesystem>

#include "casedata/catalogue/label_tables.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/open_case.h"
#include "casewindow/case_window_test_fixture.h"

namespace {

namespace fs = std::filesystem;

class TherapyPlanTest : public casewindowtest::CaseWindowTest {
protected:
    // The client 0123m with a first interview and a later one.
    void WriteClient(bool withFirst = true)
    {
        if (withFirst) WriteCase(kFirst);
        WriteCase(kLater);
    }
    // Returns the file's text with its line ends, so comparing two results shows whether a save
    // touched the file.
    std::string File(const std::string& name) const { return folder.ReadFile("Aktuell/" + name); }

    // The default weight 50 and progress 20 pass the check, so a test names just the value it is
    // about. The cells are start date, topic, weight, method, progress and end date, in the order
    // of the table's columns 1 to 6.
    static TPlanGridRow Row(const std::string& topic, const std::string& weight = "50",
                            const std::string& progress = "20")
    {
        return {"01.02.2026", topic, weight, "Gespräch", progress, ""};
    }

    static constexpr const char* kFirst = "0123m0ebp.ani";
    static constexpr const char* kLater = "0123m1ebp.ani";
};

// A weight must be 0 or 10 to 99 and a progress 10 to 99. Messages come row by row, the weight
// before the progress, and one bad value does not stop the check of the rest.
TEST_F(TherapyPlanTest, CheckGivesOneMessagePerFailingValueAndRowsWithoutTopicPass)
{
    // In the fourth case weight 5 and weight 100 lie just outside the range on either side, and
    // row 3 with 10 and 10 shows that the lower limits themselves pass.
    const struct {
        const char* What;
        TPlanGrid Grid;
        std::vector<std::string> Messages;
    } cases[] = {
        {"no number and progress too low",
         {Row("Thema", "abc", "5")},
         {"Gewicht in Zeile 1 zwischen 10 und 99 oder 0!", "Bearbeitungsstand in Zeile 1 zwischen 10 und 99"}},
        {"a row without topic", {Row("", "x", "y")}, {}},
        {"finished topic, highest progress", {Row("Thema", "0", "99")}, {}},
        {"weights 5 and 100, progress 0, every row checked",
         {Row("A", "5"), Row("B", "100", "0"), Row("C", "10", "10")},
         {"Gewicht in Zeile 1 zwischen 10 und 99 oder 0!", "Gewicht in Zeile 2 zwischen 10 und 99 oder 0!",
          "Bearbeitungsstand in Zeile 2 zwischen 10 und 99"}},
        {"an empty grid", {}, {}},
    };
    for (const auto& c : cases) {
        // The recorded messages pile up over calls, so each case starts with none.
        ui.Clear();
        EXPECT_EQ(ValidateTherapyPlanGrid(c.Grid), c.Messages.empty()) << c.What;
        EXPECT_EQ(ui.messages, c.Messages) << c.What;
    }
}

TEST_F(TherapyPlanTest, StoringClosesUpTheRowsKeepsCellsOnOneLineAndAt200Topics)
{
    // Lies beyond the rows stored below; storing has to empty such leftovers of a longer plan.
    TherapyPlan[2][7] = "alt";
    // The middle row has no topic, so the third row moves up to table row 2. Its line breaks come
    // in all three forms, and the pair \r\n must give one space, not two.
    TPlanGrid grid = {Row("Erstes"), Row(""), Row("Zweites\r\nmit Umbruch\nund\rnoch einem")};
    StoreTherapyPlanGrid(grid);
    EXPECT_EQ(TherapyPlan[2][0], "2");
    EXPECT_EQ(TherapyPlanRowCount, 2);
    EXPECT_EQ(TherapyPlan[2][1], "Erstes");
    EXPECT_EQ(TherapyPlan[2][2], "Zweites mit Umbruch und noch einem");
    EXPECT_EQ(TherapyPlan[4][2], "Gespräch");
    // Row 3 of the grid must not also remain at its old place after moving up.
    EXPECT_TRUE(TherapyPlan[2][3].empty());
    EXPECT_TRUE(TherapyPlan[2][7].empty());
    EXPECT_TRUE(ui.messages.empty());

    grid.clear();
    // Three rows more than the table takes: the first 200 stay in order, rows 201 to 203 are
    // dropped, and one message reports it instead of one per lost row.
    for (int i = 1; i <= 203; ++i) grid.push_back(Row("Thema " + std::to_string(i)));
    StoreTherapyPlanGrid(grid);
    EXPECT_EQ(TherapyPlan[2][0], "200");
    EXPECT_EQ(TherapyPlan[2][200], "Thema 200");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("200 Themen"), std::string::npos);
}

TEST_F(TherapyPlanTest, SaveFromALaterInterviewWritesThePlanIntoTheFirstInterviewFile)
{
    WriteClient();
    // Taken before the save, to show below that the open interview's own file is not rewritten.
    const std::string later = File(kLater);
    OpenInterview(kLater);
    // The case depends on this: the first interview is not in memory, so the save has to load it
    // into slot 0 before it can write the plan into its file.
    ASSERT_FALSE(Interviews[0].Loaded);
    EXPECT_TRUE(SaveTherapyPlan({Row("Arbeit", "40", "10")}));
    EXPECT_EQ(ui.messages, std::vector<std::string>({"Therapieplan gespeichert!"}));
    EXPECT_TRUE(Interviews[0].Loaded);
    const std::string first = File(kFirst);
    // The keys are ZV, column, underscore, row, so ZV3_1 is the weight of row 1. An empty end date
    // still gets its line, and ZV_Datum is the day of saving, not the row's start date.
    const std::string section = "ZV_Datum: 07.03.2026\r\nZV_Zahl: 1\r\n\r\nZV1_1: 01.02.2026\r\nZV2_1: Arbeit\r\n"
                                "ZV3_1: 40\r\nZV4_1: Gespräch\r\nZV5_1: 10\r\nZV6_1: \r\n";
    EXPECT_NE(first.find(section), std::string::npos) << first;
    EXPECT_EQ(File(kLater), later);
    EXPECT_FALSE(PlanSaveQuietFlag);

    // Quiet: no confirmation, and the flag is cleared.
    ui.Clear();
    PlanSaveQuietFlag = true;
    // An empty plan is a valid plan: it is saved with the count 0 and replaces the one row written
    // before.
    EXPECT_TRUE(SaveTherapyPlan({}));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(PlanSaveQuietFlag);
    EXPECT_NE(File(kFirst).find("ZV_Zahl: 0\r\n"), std::string::npos);
}

TEST_F(TherapyPlanTest, RefusedSavesChangeNoFile)
{
    WriteClient();
    OpenInterview(kFirst);
    const std::string before = File(kFirst);
    // Marks the table, so that a save which stored the rows before checking them would show up as
    // a lost mark.
    TherapyPlan[2][1] = "gespeichert";
    EXPECT_FALSE(SaveTherapyPlan({Row("Thema", "abc", "5")}));
    EXPECT_EQ(ui.messages, std::vector<std::string>({"Gewicht in Zeile 1 zwischen 10 und 99 oder 0!",
                                                     "Bearbeitungsstand in Zeile 1 zwischen 10 und 99"}));
    EXPECT_EQ(TherapyPlan[2][1], "gespeichert");
    EXPECT_EQ(File(kFirst), before);

    // No first interview in the folder.
    fs::remove(folder / "Aktuell" / kFirst);
    // Empties the memory as well; with the file alone removed, the first interview opened above
    // would still be loaded.
    ClearAllCaseData();
    WriteCase(kLater);
    const std::string later = File(kLater);
    OpenInterview(kLater);
    EXPECT_FALSE(SaveTherapyPlan({Row("Thema")}));
    EXPECT_EQ(ui.messages, std::vector<std::string>(
                               {"Erstbefragung fehlt: Therapieplan kann nicht gespeichert werden -> Kopieren Sie "
                                "zunächst die Erstbefragung ins Verzeichnis oder legen Sie die Erstbefragung neu an!"}));
    EXPECT_EQ(File(kLater), later);
    // The refusal must not create the missing first interview as a side effect.
    EXPECT_FALSE(fs::exists(folder / "Aktuell" / kFirst));
}

TEST_F(TherapyPlanTest, AFailedWriteShowsTheWritersMessageAndLeavesThePlanAsLastStored)
{
    WriteClient();
    OpenInterview(kFirst);
    // An earlier day than that of the second save, so that a plan date changed by the failed save
    // can be told from the restored one.
    TodayText = "01.03.2026";
    ASSERT_TRUE(SaveTherapyPlan({Row("Altes Thema")}));
    // A copy of the whole table, since the failed save has to bring back every cell and not just
    // the topic.
    const TTherapyPlan stored = TherapyPlan;
    const std::int32_t storedRows = TherapyPlanRowCount;
    // A folder in place of the file: the new file cannot be put there.
    fs::remove(folder / "Aktuell" / kFirst);
    // The inner folder keeps the outer one from being empty, so it can neither be replaced by a
    // file nor removed by a plain delete.
    fs::create_directories(folder / "Aktuell" / kFirst / "inhalt");
    ui.Clear();
    TodayText = "07.03.2026";
    // Two rows against the one stored, so a row count left over from the failed save would differ
    // as well.
    EXPECT_FALSE(SaveTherapyPlan({Row("Neues Thema"), Row("Zweites Thema")}));
    ASSERT_FALSE(ui.messages.empty());
    for (const std::string& m : ui.messages) EXPECT_NE(m, "Therapieplan gespeichert!");
    // The last message names the file that could not be written, which tells the user where to
    // look.
    EXPECT_NE(ui.messages.back().find(kFirst), std::string::npos) << ui.messages.back();
    EXPECT_TRUE(fs::is_directory(folder / "Aktuell" / kFirst / "inhalt"));
    // The plan table, its date and its row count are still those of the
    // plan last stored; the document exported now shows that plan.
    EXPECT_TRUE(TherapyPlan == stored);
    EXPECT_EQ(TherapyPlan[1][0], "01.03.2026");
    EXPECT_EQ(TherapyPlanRowCount, storedRows);
    EXPECT_EQ(TherapyPlanGridRows(TherapyPlanRowCount).at(0)[PlanTopic], "Altes Thema");
    ASSERT_TRUE(ExportTherapyPlan());
    const std::string document = folder.ReadFile("Plaene/" + TherapyPlanExportFileName());
    EXPECT_NE(document.find("Altes Thema"), std::string::npos);
    EXPECT_EQ(document.find("Neues Thema"), std::string::npos);
    EXPECT_NE(document.find(" vom 01.03.2026\r\n"), std::string::npos);
}

TEST_F(TherapyPlanTest, TheRowsBeingEditedStayUntilTheySaveOrTheUserDiscardsThem)
{
    WriteClient();
    OpenInterview(kFirst);
    // A reference to the shared model, so what loading, saving and discarding do to it is visible
    // through this name.
    TTherapyPlanEdit& edit = TherapyPlanModel();
    LoadTherapyPlanModel();
    EXPECT_FALSE(edit.Modified);
    EXPECT_TRUE(MayLeaveTherapyPlan());   // unchanged: no question
    EXPECT_TRUE(ui.questions.empty());

    const std::string question = "ZELVARION Therapieplan|Der Therapieplan wurde geändert. Änderungen speichern?";
    edit.Rows = {Row("Thema", "5")};   // refused by the check
    edit.Modified = true;
    // "Abbrechen" keeps them; "Ja" with a refused save keeps them too.
    ui.QueueYesNoCancel(zv::TAnswer::Cancel);
    EXPECT_FALSE(MayLeaveTherapyPlan());
    // Agreeing to save is not enough to leave: the weight 5 fails the check, so the answer is no
    // and the rows stay open for correction.
    ui.QueueYesNoCancel(zv::TAnswer::Yes);
    EXPECT_FALSE(MayLeaveTherapyPlan());
    EXPECT_EQ(ui.questions, std::vector<std::string>(2, question));
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Gewicht in Zeile 1 zwischen 10 und 99 oder 0!"});
    EXPECT_TRUE(edit.Modified);
    EXPECT_EQ(edit.Rows, TPlanGrid{Row("Thema", "5")});
    // The refused rows have not reached the stored plan either.
    EXPECT_TRUE(TherapyPlan[2][1].empty());

    // "Ja" with a plan that passes: saved, unmodified.
    ui.Clear();
    edit.Rows[0][PlanWeight] = "50";
    ui.QueueYesNoCancel(zv::TAnswer::Yes);
    EXPECT_TRUE(MayLeaveTherapyPlan());
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Therapieplan gespeichert!"});
    EXPECT_FALSE(edit.Modified);
    EXPECT_EQ(TherapyPlan[2][1], "Thema");

    // "Nein": the edit goes, the stored plan comes back.
    edit.Rows = {Row("Verworfen")};
    edit.Modified = true;
    ui.QueueYesNoCancel(zv::TAnswer::No);
    EXPECT_TRUE(MayLeaveTherapyPlan());
    EXPECT_FALSE(edit.Modified);
    ASSERT_EQ(edit.Rows.size(), 1u);
    EXPECT_EQ(edit.Rows[0][PlanTopic], "Thema");
    EXPECT_EQ(TherapyPlan[2][1], "Thema");

    // A new client: no rows.
    const std::uint32_t resets = edit.Resets;
    ResetTherapyPlanModel();
    EXPECT_TRUE(edit.Rows.empty());
    EXPECT_EQ(edit.Resets, resets + 1);
}

TEST_F(TherapyPlanTest, ARowCountThatIsNoCountFallsBackToTheLastRowWithATopic)
{
    // Rows 1 and 3 have a topic and row 2 has none, so the fallback must give 3, the last row with
    // a topic, and not 2, the number of topics.
    TherapyPlan[2][1] = "eins";
    TherapyPlan[2][3] = "drei";
    // A whole number from 0 to 200 is taken as it stands, even 2 or 0 while row 3 has a topic.
    // Text, a negative number and anything above 200 lead to the fallback, whereas an empty cell
    // means 0.
    const struct {
        const char* Cell;
        std::int32_t Count;
    } cases[] = {{"", 0}, {"2", 2}, {"0", 0}, {"200", 200}, {"abc", 3}, {"56789", 3}, {"201", 3}, {"-1", 3}};
    for (const auto& c : cases) {
        TherapyPlan[2][0] = c.Cell;
        EXPECT_EQ(PlanRowCountOf(TherapyPlan), c.Count) << c.Cell;
    }
    // Rows without a topic stay empty in the grid.
    const TPlanGrid grid = TherapyPlanGridRows(56789);
    ASSERT_EQ(grid.size(), 3u);
    EXPECT_EQ(grid[0][PlanTopic], "eins");
    EXPECT_TRUE(grid[1][PlanTopic].empty());
    EXPECT_EQ(grid[2][PlanTopic], "drei");

    // Read from a file whose count is no number.
    WriteClient();
    OpenInterview(kFirst);
    for (int r = 1; r <= 3; ++r) {
        TherapyPlan[2][r] = "Thema " + std::to_string(r);
        TherapyPlan[3][r] = "50";
    }
    TherapyPlan[2][0] = "abc";
    // Written directly and not through SaveTherapyPlan, which would replace the bad count by the
    // real one.
    ASSERT_TRUE(WriteInterviewFile(Interviews[0]));
    ClearAllCaseData();
    OpenInterview(kFirst);
    // Reading keeps the bad text as it was in the file; the fallback happens when the count is
    // asked for.
    EXPECT_EQ(TherapyPlan[2][0], "abc");
    EXPECT_EQ(PlanRowCountOf(TherapyPlan), 3);
    EXPECT_EQ(TherapyPlanGridRows(PlanRowCountOf(TherapyPlan)).size(), 3u);
}

TEST_F(TherapyPlanTest, PanelRulesOnPlainRows)
{
    TPlanGrid plan;
    EXPECT_TRUE(TakeSuggestion(plan, "A: Thema", "99"));
    // The same topic a second time is refused and adds no row.
    EXPECT_FALSE(TakeSuggestion(plan, "A: Thema", "99"));
    ASSERT_EQ(plan.size(), 1u);
    // A taken suggestion starts today with progress 10, the lowest valid one, and gets its method
    // from the kind of suggestion.
    EXPECT_EQ(plan[0], (TPlanGridRow{"07.03.2026", "A: Thema", "99", "Anamnese erheben", "10", ""}));
    EXPECT_TRUE(TakeSuggestion(plan, "a: Thema", "99"));   // case-sensitive

    // Four outcomes in one call: weight 5 is refused with a message, a row without topic is passed
    // over silently, one row is added, and a topic already in the plan is skipped although its
    // weight differs.
    TakeOwnSuggestions({{"Eigenes", "5"}, {"", "x"}, {"Zweites", "40"}, {"A: Thema", "12"}}, plan);
    EXPECT_EQ(ui.messages, std::vector<std::string>({"Gewicht in Zeile 1 zwischen 10 und 99"}));
    ASSERT_EQ(plan.size(), 3u);
    EXPECT_EQ(plan[2], (TPlanGridRow{"07.03.2026", "Zweites", "40", "", "10", ""}));
    TakeOwnSuggestions({{"Zweites", "40"}}, plan);
    EXPECT_EQ(plan.size(), 3u);

    // The weight typed as exactly 0 empties the whole row; the comparison is by text, so 00 below
    // leaves it alone.
    TOwnSuggestionRow own{"Thema", "0"};
    ApplyOwnSuggestionEdit(own);
    EXPECT_EQ(own, (TOwnSuggestionRow{"", ""}));
    own = {"Thema", "00"};
    ApplyOwnSuggestionEdit(own);
    EXPECT_EQ(own[0], "Thema");

    const struct {
        const char* Weight;
        const char* Ended;
    } edits[] = {{"0", "07.03.2026"}, {"50", ""}, {"00", ""}, {" 0", ""}};
    for (const auto& e : edits) {
        TPlanGridRow row = Row("Thema", e.Weight);
        // An old end date shows both effects: weight 0 overwrites it with today, and any other
        // text, 00 and a leading blank included, removes it.
        row[PlanEnded] = "01.01.2020";
        ApplyPlanRowEdit(row);
        EXPECT_EQ(row[PlanEnded], e.Ended) << e.Weight;
    }
}

TEST_F(TherapyPlanTest, ExportWritesTheWholeDocumentInUtf8AndReplacesIt)
{
    ClientFilePrefix = "0123m";
    CurrentSurname = "Muster";
    CurrentFirstName = "Jörg";
    CurrentBirthDate = "15.03.1980";
    CurrentBirthPlace = "Köln";
    TherapyPlan[1][0] = "07.03.2026";
    TherapyPlan[2][0] = "2";
    // The method of the first row contains the separator itself; it goes into the document
    // unchanged.
    const TPlanGridRow rows[] = {{"01.02.2026", "D: Arbeit", "40", "Netzwerk $ Agentur", "10", ""},
                                 {"02.02.2026", "Eigenes", "0", "", "50", "07.03.2026"}};
    // The table counts rows and columns from 1, the literal rows from 0.
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 6; ++c) TherapyPlan[c][r] = rows[r - 1][static_cast<std::size_t>(c - 1)];
    TherapyPlanRowCount = 2;
    // Each cell is followed by the separator, the last one too, so an empty cell shows as two
    // blanks between two $ signs.
    const std::string golden = "ZELVARION Therapieplan für Muster, Jörg vom 07.03.2026\r\n"
                               "\r\n"
                               "geb.: 15.03.1980 in Köln\r\n"
                               "ZELVARION-Nr.: 0123m\r\n"
                               "\r\n"
                               "2 Therapiethemen:\r\n"
                               "\r\n"
                               "Beginn $ Thema $ Gewichtung $ Methode, Kommentar $ Bearbeitungsstand $ Beendet $ \r\n"
                               "01.02.2026 $ D: Arbeit $ 40 $ Netzwerk $ Agentur $ 10 $  $ \r\n"
                               "02.02.2026 $ Eigenes $ 0 $  $ 50 $ 07.03.2026 $ \r\n"
                               "\r\n"
                               "Abkürzungen: " +
                               TherapyMethodLegend + "\r\n\r\n";
    // Without this, an empty legend would satisfy the expected text unnoticed.
    EXPECT_FALSE(TherapyMethodLegend.empty());
    // The export has to create the folder itself.
    ASSERT_FALSE(fs::exists(folder / "Plaene"));
    EXPECT_TRUE(ExportTherapyPlan());
    EXPECT_EQ(folder.ReadFile("Plaene/ZV_0123m_Zelvarion.doc"), golden);
    EXPECT_EQ(ui.messages, std::vector<std::string>({"Im Ordner \"Plaene\" unter \"ZV_0123m_Zelvarion.doc\" exportiert!"}));

    // Twice: the same file, replaced.
    TherapyPlan[2][2].clear();
    TherapyPlan[2][0] = "1";
    EXPECT_TRUE(ExportTherapyPlan());
    const std::string again = folder.ReadFile("Plaene/ZV_0123m_Zelvarion.doc");
    EXPECT_NE(again.find("1 Therapiethemen:"), std::string::npos);
    EXPECT_EQ(again.find("Eigenes"), std::string::npos);
    // One entry in the folder: the second export leaves neither a second document nor a temporary
    // file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "Plaene"), fs::directory_iterator()), 1);

    // A plan that never had a count, and a failed write that keeps the document.
    ClearAllCaseData();
    // Clearing took the prefix away, and the document's name is built from it.
    ClientFilePrefix = "0123m";
    EXPECT_NE(TherapyPlanExportText().find("\r\n Therapiethemen:\r\n"), std::string::npos);
    fs::remove(folder / "Plaene" / "ZV_0123m_Zelvarion.doc");
    fs::create_directories(folder / "Plaene" / "ZV_0123m_Zelvarion.doc" / "inhalt");
    ui.Clear();
    EXPECT_FALSE(ExportTherapyPlan());
    // The failure gives a single message that names the document but does not claim an export.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("ZV_0123m_Zelvarion.doc"), std::string::npos);
    EXPECT_EQ(ui.messages[0].find("exportiert!"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(folder / "Plaene" / "ZV_0123m_Zelvarion.doc" / "inhalt"));
}

} // namespace
