/*
 * Runs the chosen tests by moving RunPosition through a cube of answer cells, with the item
 * turning fastest, then scale, situation and test. A cell holds 0 to 3 for an answer, 8 for
 * excluded and 9 for open. StartTestRun prepares the cells, searches the first one to show and
 * opens the form; the handlers then store or skip, step, and refill the form's model through
 * ShowTestItem. StepForward closes the run through EndOfRun, and RunEndReached tells its callers
 * to stop, so they test it before they read the cell or show anything.
 */
#include "tests/test_run.h"

#include <system_error>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/derive/test_completion.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "forms/window_registry.h"
#include "help/help_table.h"
#include "interview/interview_services.h"
#include "interview/topic_navigation.h"
#include "platform/sound.h"
#include "platform/ui_services.h"
#include "tests/test_choice.h"
#include "tests/test_item_texts.h"
#include "tests/test_run_model.h"

namespace {

TTestdarbietungState& Form() { return TestdarbietungModel(); }

// Returns a reference, so an assignment to the result writes straight into the record's cube.
std::int32_t& Cell(Befragung& record, const TRunPosition& p)
{
    return record.TestAnswers[p.Test][p.Situation][p.Scale][p.Item];
}
// Resolves the open interview and the position anew at each call. StartTestRun takes a record as
// well, so its caller has to pass the open interview, or preparing and stepping would work on
// different records.
std::int32_t& CurrentCell() { return Cell(Interviews[CurrentInterviewIndex], RunPosition); }

bool CurrentCellAnswered()
{
    const TRunPosition& p = RunPosition;
    return IsCellAnswered(p.Test, p.Situation, p.Scale, p.Item);
}

void ShowCurrentItem()
{
    const TRunPosition& p = RunPosition;
    ShowTestItem(p.Test, p.Situation, p.Scale, p.Item);
}

// Tests are numbered from 1, which leaves 0 free to mean that none is chosen.
std::int32_t FirstChosenTest()
{
    for (std::int32_t t = 1; t <= 20; ++t)
        if (TestChosen[t] == 1) return t;
    return 0;
}

// The subset box that asks a situation of a test; empty when the situation
// has none.
std::string SubsetBox(std::int32_t test, std::int32_t situation)
{
    const std::string n = std::to_string(situation);
    // The situation number becomes the end of the box name: test 5, situation 3 gives "KV_Fam_3".
    // Situations above the limit have no box and so cannot be deselected.
    if (test == 1 && situation <= 6) return "KV_S_" + n;
    if (test == 4 && situation <= 2) return "KV_SAS_" + n;
    if (test == 5 && situation <= 5) return "KV_Fam_" + n;
    if (test == 12 && situation <= 2) return "KV_SAS_F_" + n;
    return {};
}

// Sets the flag that the window's own handler reads after a rule has run, and closes through the
// registry as well, which also covers a call that did not come from that window.
void CloseRunForm()
{
    Form().CloseRequested = true;
    Windows().Close(TWindowId::TestRun);
}

void PlayTone(const std::filesystem::path& tone, bool toneExists)
{
    if (toneExists) zv::Sound().Play(tone);
    else zv::Sound().PlayDefault();
}

// Called by StepForward when no chosen test is left. The closing message appears at once if
// nothing follows; if the life circumstances come next, another message announces them after the
// figures are computed, and the interview starts before StepForward returns to its caller.
void EndOfRun()
{
    // Set before the messages and the closing, so that a handler reached in the meantime finds the
    // run ended and does nothing.
    RunEndReached = true;
    if (!AnamnesisAfterTestsFlag) zv::ShowMessage("Sie haben das Ende der ausgewählten Tests erreicht - vielen Dank!");
    CloseRunForm();
    Befragung& record = Interviews[CurrentInterviewIndex];
    ComputeTestCompletionMeans(record);
    ShowTestChoiceCompletionLabels(record);
    CallComputeRecordCompleteness(record);
    CallComputeFactCheckStats(record);
    if (!AnamnesisAfterTestsFlag) return;
    zv::ShowMessage(OtherRatingRunFlag
                        ? "Sie haben das Ende der ausgewählten Tests & Checks-Fremdbilder erreicht - weiter geht es "
                          "mit Angaben zum Klienten!"
                        : "Sie haben das Ende der ausgewählten Tests erreicht - weiter geht es mit Angaben zu Ihren "
                          "Lebensumständen!");
    StartInterviewAtFirstTopic();
}

// Writes the open interview; false when the write failed (the writer has
// shown its message).
bool WriteOpenInterview() { return CallWriteInterviewFile(Interviews[CurrentInterviewIndex]); }

} // namespace

std::filesystem::path TestTonePath() { return StartFolder / "Essential" / "ZV_Test_Tone.wav"; }

// Excluded cells count as answered, so the search for open cells passes over them; 9 and negative
// codes count as open.
bool IsCellAnswered(std::int32_t test, std::int32_t situation, std::int32_t scale, std::int32_t item)
{
    const std::int32_t code = Interviews[CurrentInterviewIndex].TestAnswers[test][situation][scale][item];
    return code >= 0 && code <= 8;
}

// Sets the cells of one test for a new pass. Given answers 0 to 3 stay, even in a situation whose
// box is no longer checked. Everything else is decided afresh: an 8 from an earlier run turns to 9
// when its box is now checked, and a 9 turns to 8 when it is not.
void PrepareTestForContinuation(std::int32_t test, Befragung& record)
{
    TFormModel& choice = TestauswahlModel();
    for (std::int32_t s = 1; s <= TestSituationCounts[test]; ++s) {
        const std::string box = SubsetBox(test, s);
        const bool excluded = !box.empty() && !choice[box].Checked;
        for (std::int32_t sc = 1; sc <= TestScaleCounts[test]; ++sc)
            for (std::int32_t i = 1; i <= TestItemCounts[test]; ++i) {
                std::int32_t& cell = record.TestAnswers[test][s][sc][i];
                if (cell >= 0 && cell <= 3) continue;
                // A scale excluded for other reasons than a box also returns to 9 here;
                // PrepareItemTexts marks it 8 again when an item is shown.
                cell = excluded ? 8 : 9;
            }
    }
}

void StartTestRun(Befragung& record, bool showAnswers)
{
    ShowAnswersMode = showAnswers;
    for (std::int32_t t = 1; t <= 20; ++t)
        if (TestChosen[t] == 1) PrepareTestForContinuation(t, record);
    if (!(MultilingualCountryFlag && LanguageItemFlag))
        zv::ShowMessage("ZELVARION beherrscht mehrere Sprachen - wählen Sie oben rechts durch Klick auf das "
                        "Länderkürzel!");
    const std::int32_t first = FirstChosenTest();
    // With no test chosen the test choice stays open and no run state is touched beyond the mode.
    if (first == 0) return;

    TTestdarbietungState& form = Form();
    form.CloseRequested = false;
    // Item 0 lies just before the first cell, so the first StepForward lands on item 1 and the
    // loop examines that cell too.
    RunPosition = TRunPosition{first, 1, 1, 0};
    // Show mode looks for a real answer, answering mode for an open cell. With the cells 2, 8, 9
    // the first stops at the 2 and the second at the 9.
    const auto toShow = [] { return ShowAnswersMode ? CurrentCell() <= 3 : CurrentCell() > 8; };
    do {
        StepForward();
    } while (!RunEndReached && !toShow());

    NewInterviewFlag = false;
    TestChoiceCloseRequested = true;
    Windows().Close(TWindowId::TestChoice);
    // If the search ran off the end, EndOfRun has already shown its message and done the closing
    // work, so the form must not open.
    if (RunEndReached) return;

    form.RightToLeft = false;
    form.Label_Situation.FontName = form.Label_Reaktion.FontName = RunFontName;
    form.Label_Situation.FontSize = form.Label_Reaktion.FontSize = 14;
    for (TRunControl* c : {&form.Antwort[0], &form.Antwort[1], &form.Antwort[2], &form.Antwort[3], &form.Weiter,
                           &form.Zurueck}) {
        c->FontName = RunFontName;
        c->FontSize = 11;
    }
    form.Abbrechen.FontName = RunFontName;
    form.Abbrechen.FontSize = 10;
    form.Height = 832;
    form.Label_Name.Caption = record.Surname + ", " + record.FirstName;
    form.Label_geb.Caption = record.BirthDate;
    form.Label_aktuell.Caption = record.InterviewDate;
    form.Label_Kennzeichen.Caption = record.FileName;
    form.Sound_on_redVisible = SoundFlag;
    form.Sound_on_grayVisible = !SoundFlag;
    // The search has enabled the button through StepForward. ShowTestItem below enables it again
    // when the first shown item is not item 1.
    form.Zurueck.Enabled = false;
    form.Panel_ZahlenVisible = !ShowAnswersMode;
    form.KeyPreview = !ShowAnswersMode;
    form.Caption = "ZELVARION Tests und Checks";
    form.Numm.Caption = TestDisplayCodes[RunPosition.Test];

    ShowCurrentItem();
    Windows().ShowModal(TWindowId::TestRun);
}

// Moves one cell on like a counter: when the item passes its count it returns to 1 and the scale
// moves, and so on up to the test. It does not look at the cell it reaches; skipping is left to
// the loops of the callers.
void StepForward()
{
    TRunPosition& p = RunPosition;
    if (p.Test >= 20) {   // the run has ended already
        RunEndReached = true;
        return;
    }
    const std::filesystem::path tone = TestTonePath();
    // The overload with an error code reports a failed lookup as false instead of throwing, and
    // the default sound is played.
    std::error_code error;
    const bool toneExists = std::filesystem::is_regular_file(tone, error);

    RunEndReached = false;
    Form().Zurueck.Enabled = true;

    // One tone for the end of a situation, two when the test ends with it. Boundaries crossed
    // while a caller skips cells sound as well.
    int tones = 0;
    bool testAdvanced = false;
    if (++p.Item > TestItemCounts[p.Test]) {
        p.Item = 1;
        if (++p.Scale > TestScaleCounts[p.Test]) {
            p.Scale = 1;
            ++p.Situation;
            ++tones;
            if (p.Situation > TestSituationCounts[p.Test]) {
                p.Situation = 1;
                ++tones;
                // With tests 1 and 5 chosen, the step out of test 1 passes 2 to 4 and stops at 5;
                // the step out of 5 runs on to 20, which marks the end when it is not chosen.
                std::int32_t next = p.Test + 1;
                while (next < 20 && TestChosen[next] != 1) ++next;
                p.Test = next;
                testAdvanced = true;
            }
        }
    }
    if (SoundFlag)
        for (int k = 0; k < tones; ++k) PlayTone(tone, toneExists);
    if (testAdvanced && p.Test == 20 && TestChosen[20] != 1) EndOfRun();
}

// The mirror of StepForward, but without tones and without skipping in its callers, so the client
// can return to answered cells and correct them.
void StepBack()
{
    TTestdarbietungState& form = Form();
    form.Zurueck.Enabled = true;
    TRunPosition& p = RunPosition;
    if (--p.Item >= 1) return;
    p.Item = TestItemCounts[p.Test];
    if (--p.Scale >= 1) return;
    p.Scale = TestScaleCounts[p.Test];
    if (--p.Situation >= 1) return;

    std::int32_t previous = p.Test - 1;
    while (previous >= 1 && TestChosen[previous] != 1) --previous;
    if (previous >= 1) {
        // The cell before the first one of a test is the last one of the previous chosen test,
        // hence all four counts.
        p = TRunPosition{previous, TestSituationCounts[previous], TestScaleCounts[previous], TestItemCounts[previous]};
        return;
    }
    const std::int32_t first = FirstChosenTest();
    p = TRunPosition{first ? first : p.Test, 1, 1, 1};
    zv::ShowMessage("Anfang der ausgewählten Tests erreicht!");
    // This lasts through the following display, because the position is item 1 and ShowTestItem
    // enables the button only from item 2 on.
    form.Zurueck.Enabled = false;
}

void ShowTestItem(std::int32_t test, std::int32_t situation, std::int32_t scale, std::int32_t item)
{
    TTestdarbietungState& form = Form();
    form.SprachauswahlVisible = false;
    form.Caption = "ZELVARION Tests und Checks";
    form.Numm.Caption = TestDisplayCodes[test];
    if (item > 1) form.Zurueck.Enabled = true;

    form.L_Sprache_SB.Visible = true;
    form.L_Sprache_DEU.Visible = false;
    form.L_Sprache_EN.Visible = false;
    if (test >= 12 && test <= 14) {
        // The other-rating tests have German and English texts only.
        if (form.SprachauswahlIndex != 0 && form.SprachauswahlIndex != 1) form.SprachauswahlIndex = 0;
        form.L_Sprache_SB.Visible = false;
        form.L_Sprache_DEU.Visible = true;
        form.L_Sprache_EN.Visible = true;
    }

    // Must come after the language index is corrected, as it applies that language, and before the
    // captions and the stored code are read, as it rebuilds the texts and may mark cells excluded.
    PrepareItemTexts();
    form.Label_Situation.Caption = TestSituationTexts[test][situation];
    form.Label_Reaktion.Caption = TestItemTexts[test][scale][item];

    Befragung& record = Interviews[CurrentInterviewIndex];
    const std::int32_t stored = record.TestAnswers[test][situation][scale][item];
    // An open cell offers no way on except an answer. With 8 or 9 stored no answer is underlined
    // either.
    form.Weiter.Visible = stored >= 0 && stored <= 3;
    for (std::int32_t k = 0; k <= 3; ++k) form.Antwort[k].Underlined = stored == k;
    ShowTestChoiceCompletionLabels(record);
}

namespace testrun {

// In answering mode the answer is stored and the file written before the position moves on to the
// next open cell. In show mode the click changes nothing and leads to the next cell that is not
// open.
void AntwortClick(std::int32_t k)
{
    if (k < 0 || k > 3 || RunEndReached) return;
    if (!ShowAnswersMode) {
        CurrentCell() = k;
        if (!WriteOpenInterview()) {
            // Not saved: the answer stays in memory and the client stays on
            // the cell, so nothing claims the run went on.
            ShowCurrentItem();
            return;
        }
        // The step comes before the test because the current cell has just been answered.
        do {
            StepForward();
        } while (!RunEndReached && CurrentCellAnswered());
    } else {
        do {
            StepForward();
        } while (!RunEndReached && !CurrentCellAnswered());
    }
    if (!RunEndReached) ShowCurrentItem();
}

void FormKeyPress(char key)
{
    if (ShowAnswersMode || key < '1' || key > '4') return;
    // The keys are one higher than the codes: "1" stores 0 and "4" stores 3.
    AntwortClick(key - '1');
}

void WeiterClick()
{
    if (RunEndReached) return;
    if (ShowAnswersMode) {
        do {
            StepForward();
        } while (!RunEndReached && !CurrentCellAnswered());
    } else {
        // A single step, without skipping answered cells, so that after going back the client can
        // walk through the earlier answers one by one.
        StepForward();
    }
    if (!RunEndReached) ShowCurrentItem();
}

void ZurueckClick()
{
    if (RunEndReached) return;
    // A failed write keeps the client on the current item.
    if (!WriteOpenInterview()) return;
    StepBack();
    ShowCurrentItem();
}

void AbbrechenClick()
{
    if (!WriteOpenInterview()) return;   // the form stays open, nothing is lost
    CloseRunForm();
}

void L_Sprache_SBClick() { Form().SprachauswahlVisible = true; }

void SprachauswahlClick(std::int32_t index)
{
    if (index < 0 || index >= DisplayLanguageCount) return;
    TTestdarbietungState& form = Form();
    form.SprachauswahlIndex = index;
    form.SprachauswahlVisible = false;
    form.L_Sprache_SB.Caption = DisplayLanguageCodes[index];
    // Showing the item again is what brings the new language to the screen, since the texts are
    // applied there.
    if (!RunEndReached) ShowCurrentItem();
}

void L_Sprache_DEUClick()
{
    TTestdarbietungState& form = Form();
    // Olive marks the chosen language, maroon the other one.
    form.L_Sprache_DEU.FontColor = RunColorOlive;
    form.L_Sprache_EN.FontColor = RunColorMaroon;
    form.SprachauswahlIndex = 0;
    if (!RunEndReached) ShowCurrentItem();
}

void L_Sprache_ENClick()
{
    TTestdarbietungState& form = Form();
    form.L_Sprache_DEU.FontColor = RunColorMaroon;
    form.L_Sprache_EN.FontColor = RunColorOlive;
    form.SprachauswahlIndex = 1;
    if (!RunEndReached) ShowCurrentItem();
}

void Sound_on_grayClick()
{
    SoundFlag = true;
    Form().Sound_on_redVisible = true;
    Form().Sound_on_grayVisible = false;
}

void Sound_on_redClick()
{
    SoundFlag = false;
    Form().Sound_on_redVisible = false;
    Form().Sound_on_grayVisible = true;
}

// The entries are read at the click, so they carry the language applied with the last shown item.
void HilfeClick() { zv::ShowMessage(HelpTable[4][6] + "\r\n\r\n" + HelpTable[4][7] + "\r\n\r\n" + HelpTable[4][8]); }

std::string TestRunContextHelp(const std::string& control)
{
    if (control == "Label_1" || control == "Label_2" || control == "Label_3" || control == "Label_4")
        return HelpTable[4][6];
    if (control == "Zurueck") return HelpTable[4][7];
    if (control == "L_Sprache_SB") return HelpTable[4][8];
    if (control == "L_Sprache_DEU" || control == "L_Sprache_EN")
        return "Bei Fremdbildern können Sie zwischen Deutsch und Englisch wählen, indem Sie auf das Sprachkürzel "
               "klicken.";
    return {};
}

} // namespace testrun
