/*
 * Drives a test run through its click and key handlers and checks the position, the stored answer
 * codes, the form model and the order of window and service calls. A typical case chooses tests
 * and subset boxes, calls StartTestRun, which prepares the answer cells and moves to the first
 * cell to show, and then clicks. Codes 0 to 3 are answers, 9 is a cell still to be asked and 8 a
 * cell excluded by an unticked box. Position and record are shared global state, so boxes and
 * answers must be set before the run starts.
 */
#include "tests/test_run.h"

#include <set>

#include "interview/interview_form_links.h"
#include "tests/test_item_texts.h"
#include "tests/tests_test_fixture.h"

namespace {

using namespace testrun;

using teststest::TestsTest;

class TestRunTest : public TestsTest {
protected:
    TestRunTest() { ChooseOnly({1}); }

    static std::int32_t& CellAt(const TRunPosition& p)
    {
        return Record().TestAnswers[p.Test][p.Situation][p.Scale][p.Item];
    }
    static bool Same(const TRunPosition& a, const TRunPosition& b)
    {
        return a.Test == b.Test && a.Situation == b.Situation && a.Scale == b.Scale && a.Item == b.Item;
    }
    // Answers every shown cell with k until the run ends; the positions shown.
    std::vector<TRunPosition> AnswerToTheEnd(std::int32_t k)
    {
        std::vector<TRunPosition> shown;
        // The guard stops a run that never reaches its end, so a failure shows as a wrong count
        // instead of a hang.
        for (int guard = 0; guard < 10000 && !RunEndReached; ++guard) {
            shown.push_back(RunPosition);
            AntwortClick(k);
        }
        return shown;
    }
    static void AnswerSituations(std::int32_t test, std::initializer_list<std::int32_t> situations, std::int32_t code)
    {
        for (std::int32_t s : situations)
            for (std::int32_t sc = 1; sc <= TestScaleCounts[test]; ++sc)
                for (std::int32_t i = 1; i <= TestItemCounts[test]; ++i) Record().TestAnswers[test][s][sc][i] = code;
    }
};

// Test 1 has 17 scales of 4 items, 68 cells in a situation. Situations 1 and 4 are full, situation
// 3 is unticked, and situation 2 is answered up to scale 8, so the run must open at 1.2.9.1.
TEST_F(TestRunTest, HalfAnsweredConflictTestSkipsAnsweredCellsAndTheUntickedSituation)
{
    AnswerSituations(1, {1, 4}, 2);
    for (std::int32_t sc = 1; sc <= 8; ++sc)
        for (std::int32_t i = 1; i <= 4; ++i) Record().TestAnswers[1][2][sc][i] = 1;
    Record().TestAnswers[1][5][3][2] = 0;   // one answer inside an open situation
    Box("KV_S_3").Checked = false;

    StartTestRun(Record(), false);
    EXPECT_EQ(Position(), "1.2.9.1");
    EXPECT_EQ(stand.calls, (std::vector<std::string>{"choice closed", "run shown"}));
    // Every click stores and moves on, so this collects 9 x 4 = 36 cells of situation 2 and 136 -
    // 1 = 135 of situations 5 and 6, 171 together.
    const std::vector<TRunPosition> shown = AnswerToTheEnd(3);

    // Open cells: situation 2 from scale 9, and situations 5 and 6 less one.
    EXPECT_EQ(shown.size(), static_cast<std::size_t>(9 * 4 + 2 * 68 - 1));
    for (const TRunPosition& p : shown) {
        EXPECT_NE(p.Situation, 3);
        EXPECT_NE(p.Situation, 1);
        EXPECT_NE(p.Situation, 4);
        EXPECT_FALSE(p.Situation == 5 && p.Scale == 3 && p.Item == 2);
    }
    // Preparation marks the unticked situation with 8 but leaves the earlier 0 as it was.
    EXPECT_EQ(Record().TestAnswers[1][3][1][1], 8);
    EXPECT_EQ(Record().TestAnswers[1][5][3][2], 0);
    EXPECT_EQ(Record().TestAnswers[1][6][17][4], 3);
    EXPECT_EQ(stand.writes, static_cast<int>(shown.size()));
    EXPECT_EQ(ui.messages.back(), "Sie haben das Ende der ausgewählten Tests erreicht - vielen Dank!");
    EXPECT_EQ(stand.calls.back(), "factcheck");
}

// Preparation changes only cells without an answer: 8 where the situation's box is unticked, 9
// where it is ticked. It can be repeated when the boxes change, since an old 8 turns back into 9
// and answers survive.
TEST_F(TestRunTest, AnswersInAnUntickedSituationStay)
{
    Record().TestAnswers[1][3][2][2] = 1;
    Box("KV_S_3").Checked = false;
    PrepareTestForContinuation(1, Record());
    EXPECT_EQ(Record().TestAnswers[1][3][2][2], 1);
    EXPECT_EQ(Record().TestAnswers[1][3][2][3], 8);
    EXPECT_EQ(Record().TestAnswers[1][2][2][3], 9);
    Record().TestAnswers[1][2][2][3] = 8;   // excluded in an earlier run, asked now
    PrepareTestForContinuation(1, Record());
    EXPECT_EQ(Record().TestAnswers[1][2][2][3], 9);
}

TEST_F(TestRunTest, ToneAtTheEndOfEverySituationTwiceAtTheEndOfTheTest)
{
    struct Case {
        bool toneFile;
        const char* played;
    };
    for (const Case& c : {Case{true, "ZV_Test_Tone.wav"}, Case{false, "Default"}}) {
        // The first pass leaves both tests fully answered, and without this reset the second would
        // end at once with no cell shown.
        for (std::int32_t t = 1; t <= 20; ++t) ResetRecordAnswers(t, Record());
        std::filesystem::remove(TestTonePath());
        if (c.toneFile) folder.WriteFile("Essential/ZV_Test_Tone.wav", "RIFF");
        ChooseOnly({6, 8});   // one situation each: 4 x 6 and 3 x 4 cells
        SoundFlag = true;
        sound.played.clear();
        StartTestRun(Record(), false);
        std::vector<std::size_t> tonesAfter;
        for (int answers = 1; !RunEndReached; ++answers) {
            AntwortClick(0);
            tonesAfter.push_back(sound.played.size());
        }
        // Index n holds the number of tones after answer n + 1. Answer 24 ends the only situation
        // of test 6 and with it the test, giving 1 + 1 tones; answer 36 does the same for test 8
        // and brings the total to 4.
        ASSERT_EQ(tonesAfter.size(), 24u + 12u);
        EXPECT_EQ(tonesAfter[22], 0u) << c.played;
        EXPECT_EQ(tonesAfter[23], 2u) << c.played;   // last item of test 6
        EXPECT_EQ(tonesAfter[34], 2u) << c.played;
        EXPECT_EQ(tonesAfter[35], 4u) << c.played;   // last item of test 8, the end of the run
        EXPECT_EQ(sound.Count(c.played), 4u);
    }

    // A situation inside a test: once.
    for (std::int32_t t = 1; t <= 20; ++t) ResetRecordAnswers(t, Record());
    ChooseOnly({5});
    sound.played.clear();
    StartTestRun(Record(), false);
    // Situation 1 of test 5 has 10 x 4 = 40 cells, so the fortieth answer ends that situation but
    // not the test and sounds once.
    for (int k = 0; k < 40; ++k) AntwortClick(1);
    EXPECT_EQ(sound.played.size(), 1u);
    EXPECT_EQ(Position(), "5.2.1.1");

    SoundFlag = false;
    AnswerToTheEnd(1);
    EXPECT_EQ(sound.played.size(), 1u);
}

// The case uses slot 1 instead of the fixture's slot 0, so it fills that record's answers itself;
// Record() would still return slot 0.
TEST_F(TestRunTest, LaterInterviewPresentsOnlyThePresentSexuality)
{
    CurrentInterviewIndex = 1;
    Befragung& r = Interviews[1];
    r.Delict = "s";
    for (std::int32_t t = 1; t <= 20; ++t) ResetRecordAnswers(t, r);
    ChooseOnly({4});
    // Situation 1 is unticked here and becomes 8, so only the 60 cells of situation 2 are asked.
    Box("KV_SAS_1").Checked = false;
    ASSERT_FALSE(Ticked("KV_SAS_1"));
    ASSERT_TRUE(Ticked("KV_SAS_2"));

    StartTestRun(r, false);
    std::set<std::int32_t> situations;
    int shown = 0;
    for (; !RunEndReached && shown < 1000; ++shown) {
        situations.insert(RunPosition.Situation);
        AntwortClick(2);
    }
    EXPECT_EQ(situations, std::set<std::int32_t>{2});
    EXPECT_EQ(shown, 60);
    EXPECT_EQ(r.TestAnswers[4][1][1][1], 8);
}

// Going back moves exactly one cell and, unlike answering forward, also stops on excluded cells.
// The case sets RunPosition by hand to reach each border without answering everything before it.
TEST_F(TestRunTest, BackStepsOneCellAcrossSituationsAndStopsAtTheStart)
{
    ChooseOnly({1, 5});
    Box("KV_Fam_1").Checked = false;
    StartTestRun(Record(), false);
    ASSERT_EQ(Position(), "1.1.1.1");
    EXPECT_FALSE(TestdarbietungModel().Zurueck.Enabled);

    // Into KV-FAM: its first situation is excluded, so the run starts at 2.
    RunPosition = TRunPosition{5, 2, 1, 1};
    ZurueckClick();
    EXPECT_EQ(Position(), "5.1.10.4");
    EXPECT_EQ(Record().TestAnswers[5][1][10][4], 8);
    EXPECT_FALSE(TestdarbietungModel().Weiter.Visible);
    // Back to the previous chosen test: its last cell.
    RunPosition = TRunPosition{5, 1, 1, 1};
    ZurueckClick();
    EXPECT_EQ(Position(), "1.6.17.4");
    // The first cell of the first chosen test.
    RunPosition = TRunPosition{1, 1, 1, 1};
    ui.Clear();
    ZurueckClick();
    EXPECT_EQ(Position(), "1.1.1.1");
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Anfang der ausgewählten Tests erreicht!"});
    EXPECT_FALSE(TestdarbietungModel().Zurueck.Enabled);
    // All three clicks wrote the file, including the last one, which had nowhere to go.
    EXPECT_EQ(stand.writes, 3);
}

TEST_F(TestRunTest, WeiterOnlyOnAnAnsweredCellAndOneStepOn)
{
    StartTestRun(Record(), false);
    EXPECT_FALSE(TestdarbietungModel().Weiter.Visible);
    AntwortClick(2);
    AntwortClick(1);
    ASSERT_EQ(Position(), "1.1.1.3");
    ZurueckClick();
    EXPECT_EQ(Position(), "1.1.1.2");
    EXPECT_TRUE(TestdarbietungModel().Weiter.Visible);
    EXPECT_TRUE(TestdarbietungModel().Antwort[1].Underlined);
    EXPECT_FALSE(TestdarbietungModel().Antwort[2].Underlined);
    WeiterClick();
    EXPECT_EQ(Position(), "1.1.1.3");
    EXPECT_FALSE(TestdarbietungModel().Weiter.Visible);
    for (int k = 0; k <= 3; ++k) EXPECT_FALSE(TestdarbietungModel().Antwort[k].Underlined);
}

// In show mode a click only moves on. The run opens at the first answered cell, and from there it
// stops at answers and at excluded cells but passes over open ones.
TEST_F(TestRunTest, ShowModeStoresNothingAndAlsoStopsAtExcludedCells)
{
    Record().TestAnswers[1][1][1][3] = 2;
    Record().TestAnswers[1][1][2][1] = 0;
    Record().TestAnswers[1][2][1][2] = 3;
    Box("KV_S_1").Checked = false;   // situation 1 excluded except its answers
    StartTestRun(Record(), true);
    EXPECT_EQ(Position(), "1.1.1.3");
    EXPECT_TRUE(TestdarbietungModel().Antwort[2].Underlined);
    EXPECT_FALSE(TestdarbietungModel().Panel_ZahlenVisible);
    EXPECT_FALSE(TestdarbietungModel().KeyPreview);

    AntwortClick(0);
    EXPECT_EQ(Position(), "1.1.1.4");   // excluded (8): shown too
    EXPECT_EQ(Record().TestAnswers[1][1][1][3], 2);
    EXPECT_EQ(Record().TestAnswers[1][1][1][4], 8);
    EXPECT_FALSE(TestdarbietungModel().Weiter.Visible);
    FormKeyPress('2');   // keys are not read in show mode
    EXPECT_EQ(Position(), "1.1.1.4");
    WeiterClick();
    EXPECT_EQ(Position(), "1.1.2.1");
    // Situation 1's other cells are excluded; then the answer in situation 2.
    for (int k = 0; k < 64; ++k) WeiterClick();
    EXPECT_EQ(Position(), "1.2.1.2");
    EXPECT_EQ(stand.writes, 0);
    // Only open cells follow, so this step ends the run, and they keep their 9.
    WeiterClick();
    EXPECT_TRUE(RunEndReached);
    EXPECT_EQ(Record().TestAnswers[1][2][1][3], 9);
}

// A key stores its digit less one, so '1' gives 0 and '4' gives 3. '5' and 'a' change nothing,
// which leaves the run on the fifth cell.
TEST_F(TestRunTest, KeysOneToFourAnswerInAnsweringMode)
{
    StartTestRun(Record(), false);
    EXPECT_TRUE(TestdarbietungModel().KeyPreview);
    for (char key : {'1', '2', '3', '4', '5', 'a'}) FormKeyPress(key);
    for (std::int32_t i = 1; i <= 4; ++i) EXPECT_EQ(Record().TestAnswers[1][1][1][i], i - 1) << i;
    EXPECT_EQ(Position(), "1.1.2.1");
}

// A failed write must hold the run where it is, whether the user answers, goes back or cancels, so
// that no answer is left behind unsaved.
TEST_F(TestRunTest, FailedWriteKeepsTheRunOnItsCell)
{
    // The last open cell: a saved answer would end the run.
    FillTest(1, 2);
    Record().TestAnswers[1][6][17][4] = 9;
    StartTestRun(Record(), false);
    ASSERT_EQ(Position(), "1.6.17.4");
    stand.writeSucceeds = false;
    ui.Clear();
    stand.calls.clear();
    AntwortClick(3);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Die Datei konnte nicht gespeichert werden."});
    EXPECT_EQ(Position(), "1.6.17.4");
    EXPECT_FALSE(RunEndReached);
    // The answer is already in the record although the write failed; only the move is held back.
    // That is also why Weiter shows.
    EXPECT_EQ(Record().TestAnswers[1][6][17][4], 3);
    EXPECT_TRUE(TestdarbietungModel().Weiter.Visible);
    EXPECT_TRUE(stand.calls.empty());

    ZurueckClick();
    EXPECT_EQ(Position(), "1.6.17.4");
    AbbrechenClick();
    EXPECT_FALSE(TestdarbietungModel().CloseRequested);
    EXPECT_TRUE(stand.calls.empty());

    stand.writeSucceeds = true;
    ui.Clear();
    AntwortClick(3);
    EXPECT_TRUE(RunEndReached);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Sie haben das Ende der ausgewählten Tests erreicht - vielen Dank!"});
}

// Cancelling writes once more, so one answer and one cancel make 2 writes. The form is closed
// without the completeness and fact-check steps that belong to a finished run.
TEST_F(TestRunTest, AbbrechenWritesAndCloses)
{
    StartTestRun(Record(), false);
    AntwortClick(1);
    stand.calls.clear();
    AbbrechenClick();
    EXPECT_TRUE(TestdarbietungModel().CloseRequested);
    EXPECT_EQ(stand.calls, std::vector<std::string>{"run closed"});
    EXPECT_EQ(stand.writes, 2);
    EXPECT_EQ(Record().TestAnswers[1][1][1][1], 1);
}

TEST_F(TestRunTest, EndOfTheRunHandsOverToTheAnamnesis)
{
    struct Case {
        bool otherRating;
        const char* message;
    };
    const Case cases[] = {
        {false, "Sie haben das Ende der ausgewählten Tests erreicht - weiter geht es mit Angaben zu Ihren "
                "Lebensumständen!"},
        {true, "Sie haben das Ende der ausgewählten Tests & Checks-Fremdbilder erreicht - weiter geht es mit "
               "Angaben zum Klienten!"},
    };
    for (const Case& c : cases) {
        // Every item is selected but only topic 3, so the first item to open is 3.1.
        FillAll(TopicSelected, Byte{0});
        FillAll(ItemSelected, Byte{1});
        TopicSelected[3] = 1;
        for (std::int32_t t = 1; t <= 20; ++t) ResetRecordAnswers(t, Record());
        ChooseOnly({7});
        AnamnesisAfterTestsFlag = true;
        OtherRatingRunFlag = c.otherRating;
        ui.Clear();
        stand.calls.clear();
        StartTestRun(Record(), false);
        AnswerToTheEnd(0);
        EXPECT_EQ(ui.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(stand.calls, (std::vector<std::string>{"choice closed", "run shown", "run closed", "completeness",
                                                         "factcheck", "item 3.1", "interview"}));
        EXPECT_EQ(Record().TestCompletionMean >= 0, true);
        EXPECT_EQ(TestCompletionPercent(7, Record()), 100);
    }
}

// With no open cell StartTestRun ends the run itself. The choice form therefore closes last, after
// the end steps, and "run shown" must be missing from the list.
TEST_F(TestRunTest, FullyAnsweredTestsEndAtOnceWithoutTheForm)
{
    FillTest(1, 1);
    ui.Clear();
    StartTestRun(Record(), false);
    EXPECT_TRUE(RunEndReached);
    EXPECT_EQ(stand.calls, (std::vector<std::string>{"run closed", "completeness", "factcheck", "choice closed"}));
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Sie haben das Ende der ausgewählten Tests erreicht - vielen Dank!"});
}

TEST_F(TestRunTest, FormIsSetUpForTheClientAndTheMode)
{
    MultilingualCountryFlag = false;
    SoundFlag = true;
    NewInterviewFlag = true;
    StartTestRun(Record(), false);
    const TTestdarbietungState& f = TestdarbietungModel();
    EXPECT_EQ(ui.messages, std::vector<std::string>{"ZELVARION beherrscht mehrere Sprachen - wählen Sie oben rechts "
                                                    "durch Klick auf das Länderkürzel!"});
    EXPECT_FALSE(NewInterviewFlag);
    EXPECT_EQ(f.Label_Name.Caption, "Muster, Max");
    EXPECT_EQ(f.Label_geb.Caption, "01.02.1980");
    EXPECT_EQ(f.Label_aktuell.Caption, "03.04.2025");
    EXPECT_EQ(f.Label_Kennzeichen.Caption, "0011m0bsa.ani");
    EXPECT_EQ(f.Numm.Caption, "KV-S");
    EXPECT_EQ(f.Caption, "ZELVARION Tests und Checks");
    EXPECT_EQ(f.Height, 832);
    // The red and grey symbols show the sound state: red while it is on, grey while it is off; a
    // click on red switches over.
    EXPECT_TRUE(f.Sound_on_redVisible);
    EXPECT_FALSE(f.Sound_on_grayVisible);
    EXPECT_EQ(f.Label_Situation.Caption, TestSituationTexts[1][1]);
    EXPECT_EQ(f.Label_Reaktion.Caption, TestItemTexts[1][1][1]);

    Sound_on_redClick();
    EXPECT_FALSE(SoundFlag);
    EXPECT_TRUE(f.Sound_on_grayVisible);
    EXPECT_FALSE(f.Sound_on_redVisible);
}

// Test 7 keeps the language chosen from all 11; test 14 offers just two, so index 5 has to fall
// back to 0, German.
TEST_F(TestRunTest, OtherRatingTestsOfferOnlyGermanAndEnglish)
{
    ChooseOnly({7, 14});
    TestdarbietungModel().SprachauswahlIndex = 5;
    StartTestRun(Record(), false);
    EXPECT_TRUE(TestdarbietungModel().L_Sprache_SB.Visible);
    EXPECT_FALSE(TestdarbietungModel().L_Sprache_EN.Visible);
    EXPECT_EQ(TestdarbietungModel().SprachauswahlIndex, 5);
    for (int k = 0; k < 14; ++k) AntwortClick(0);
    ASSERT_EQ(RunPosition.Test, 14);
    EXPECT_EQ(TestdarbietungModel().SprachauswahlIndex, 0);
    EXPECT_FALSE(TestdarbietungModel().L_Sprache_SB.Visible);
    EXPECT_TRUE(TestdarbietungModel().L_Sprache_DEU.Visible);
    EXPECT_TRUE(TestdarbietungModel().L_Sprache_EN.Visible);
    L_Sprache_ENClick();
    EXPECT_EQ(TestdarbietungModel().SprachauswahlIndex, 1);
    // Olive marks the language in use and maroon the other one.
    EXPECT_EQ(TestdarbietungModel().L_Sprache_EN.FontColor, 0x008080);
    EXPECT_EQ(TestdarbietungModel().L_Sprache_DEU.FontColor, 0x000080);
    L_Sprache_DEUClick();
    EXPECT_EQ(TestdarbietungModel().SprachauswahlIndex, 0);
    EXPECT_EQ(TestdarbietungModel().L_Sprache_DEU.FontColor, 0x008080);
}

// Index 7 is Türkisch in DisplayLanguageItems and "TÜR" at the same place in DisplayLanguageCodes;
// the two lists must stay in step.
TEST_F(TestRunTest, LanguageChoiceAndHelp)
{
    StartTestRun(Record(), false);
    L_Sprache_SBClick();
    EXPECT_TRUE(TestdarbietungModel().SprachauswahlVisible);
    SprachauswahlClick(7);
    EXPECT_FALSE(TestdarbietungModel().SprachauswahlVisible);
    EXPECT_EQ(TestdarbietungModel().L_Sprache_SB.Caption, "TÜR");
    EXPECT_EQ(TestdarbietungModel().SprachauswahlIndex, 7);

    ui.Clear();
    HilfeClick();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], HelpTable[4][6] + "\r\n\r\n" + HelpTable[4][7] + "\r\n\r\n" + HelpTable[4][8]);
    EXPECT_EQ(TestRunContextHelp("Label_3"), HelpTable[4][6]);
    EXPECT_EQ(TestRunContextHelp("Zurueck"), HelpTable[4][7]);
    EXPECT_EQ(TestRunContextHelp("L_Sprache_SB"), HelpTable[4][8]);
    EXPECT_EQ(TestRunContextHelp("L_Sprache_EN"),
              "Bei Fremdbildern können Sie zwischen Deutsch und Englisch wählen, indem Sie auf das Sprachkürzel "
              "klicken.");
}

} // namespace
