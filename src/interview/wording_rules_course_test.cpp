// The German wording of the course of treatment, the sexual-offence scale,
// the end of therapy, the follow-up and the case data: totals, the count of
// earlier interviews, the protocol hints and the missing follow-up answers.
#include <fstream>

#include "casedata/catalogue/catalogue_hooks.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/open_case.h"
#include "interview/answer_validators.h"
#include "interview/interview_flow.h"
#include "interview/item_display.h"
#include "interview/wording_rules.h"
#include "interview/wording_test_fixture.h"
#include "scoring/appointment_protocol_figures.h"
#include "zvtest/temp_start_folder.h"

namespace wordingtest {
namespace {

using CourseWordingTest = WordingTest;

// A catalogue in which the totals of the sexual-offence scale ask for their
// parts, so that the form shows them; the options loader of the test puts
// the follow-up questions in after each build of the catalogue.
void AskForTheScaleParts()
{
    // A follow-up question is what makes these totals take supplements, and StoreSum does nothing
    // without them. The change must be announced to the catalogue afterwards.
    for (std::int32_t i = 2; i <= 6; ++i) FollowUpQuestions[kMSI][i] = "Teilwerte:";
    MarkCatalogueChanged();
}

// Installs the loader for the life of the object and puts the former one back at the end, also
// when a test leaves early.
class ScaleWithPartsShown {
public:
    ScaleWithPartsShown() { CatalogueServices().LoadUserOptions = &AskForTheScaleParts; }
    ~ScaleWithPartsShown() { CatalogueServices().LoadUserOptions = saved; }
    // A copy would put the loader back as soon as the first of the two objects ended, while the
    // other was still in use.
    ScaleWithPartsShown(const ScaleWithPartsShown&) = delete;
    ScaleWithPartsShown& operator=(const ScaleWithPartsShown&) = delete;

private:
    // This initializer runs before the constructor body, so it holds the loader from before the
    // exchange.
    void (*saved)() = CatalogueServices().LoadUserOptions;
};

// Each row gives five parts and the total expected of them. The last row also checks that a
// decimal comma is read and written: 0,5 + 1 + 2 is "3,5".
TEST_F(CourseWordingTest, ScaleTotalsSkipEmptyAndNonNumericParts)
{
    const ScaleWithPartsShown parts;
    const struct {
        const char* parts[5];
        const char* total;
    } cases[] = {
        {{"1", "2", "", "3", ""}, "6"},
        {{"1", "2", "", "x", ""}, "3"},   // not a number: not added as 56789
        {{"", "", "", "", ""}, "0"},
        {{"0,5", "1", "", "", "2"}, "3,5"},
    };
    for (const auto& c : cases) {
        for (std::int32_t k = 1; k <= 5; ++k) Extra(kMSI, 2, k) = c.parts[k - 1];
        BuildShown(kMSI, 2);
        // The record and the open edit are compared separately, because StoreSum writes each of
        // them.
        EXPECT_EQ(Answer(kMSI, 2), c.total) << c.parts[3];
        EXPECT_EQ(Anam_EingabeModel().Antwort_offen.Text, c.total);
    }
    // MSI04 and MSI06 add only their first four parts.
    for (std::int32_t item : {4, 6}) {
        // All five parts are "1", so a total of "5" would show that the fifth was wrongly added.
        for (std::int32_t k = 1; k <= 5; ++k) Extra(kMSI, item, k) = "1";
        BuildShown(kMSI, item);
        EXPECT_EQ(Answer(kMSI, item), "4") << item;
    }
}

// The totals of the catalogue show no parts: "Weiter" over a total keeps
// what the client holds or types, and adds no parts.
TEST_F(CourseWordingTest, AStepOverAScaleTotalWithoutItsPartsKeepsWhatTheClientGives)
{
    // The whole set of hooks is kept and put back at the end. The stub reports success without
    // writing, so the step can go on without a file.
    const InterviewHooks saved = InterviewServices();
    InterviewServices().WriteInterviewFile = [](Befragung&) { return true; };
    TopicSelected[kMSI] = 1;
    CompletenessCheckFlag = true;
    // One step over an item as the client makes it. A null `typed` means that nothing is entered;
    // otherwise the text is put in the edit and the end of editing is reported by hand, since
    // setting the text does not do so here.
    const auto step = [](std::int32_t item, const char* typed) {
        // Topic and item are set anew for each step, so it does not depend on where the step
        // before left the interview.
        CurrentTopic = kMSI;
        CurrentItem = item;
        ShowInterviewItem(kMSI, item);
        if (typed != nullptr) {
            Anam_EingabeModel().Antwort_offen.Text = typed;
            Antwort_offenEditingDone();
        }
        OKClick();
    };
    for (std::int32_t item = 2; item <= 6; ++item) {
        // The parts are empty, so a sum would turn "9" into "0". Keeping "9", and then the typed
        // "12", shows that the total is left alone.
        Answer(kMSI, item) = "9";
        step(item, nullptr);
        EXPECT_EQ(Answer(kMSI, item), "9") << item;
        step(item, "12");
        EXPECT_EQ(Answer(kMSI, item), "12") << item;
        for (std::int32_t k = 1; k <= 8; ++k) EXPECT_EQ(Extra(kMSI, item, k), "") << item << "." << k;
    }
    // The message text is evaluated only if the expectation fails, and then the list is not empty,
    // so front() is valid.
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
    CompletenessCheckFlag = false;
    TopicSelected[kMSI] = 0;
    InterviewServices() = saved;
}

// The copy from MSI03 must happen even with no item shown, while the lock on the fifth edit
// depends on MSI05 being on the form. Both are checked in turn.
TEST_F(CourseWordingTest, TheFifthPartOfMsi05ComesFromMsi03)
{
    const ScaleWithPartsShown parts;
    Extra(kMSI, 3, 5) = "2";
    Build();
    EXPECT_EQ(Extra(kMSI, 5, 5), "2");
    EXPECT_EQ(ExtraFieldDefaults[kMSI][5][5], "2");
    EXPECT_TRUE(Anam_EingabeModel().Zusatz[5].Enabled);

    // The own first part 1 and the copied fifth part 2 make 3, which also proves that the copy
    // comes before the sum.
    Extra(kMSI, 5, 1) = "1";
    BuildShown(kMSI, 5);
    EXPECT_FALSE(Anam_EingabeModel().Zusatz[5].Enabled);
    EXPECT_EQ(Answer(kMSI, 5), "3");
    // Moving on to MSI06 must release the shared edit again.
    BuildShown(kMSI, 6);
    EXPECT_TRUE(Anam_EingabeModel().Zusatz[5].Enabled);
}

// Every control is filled or coloured beforehand, so that each expectation below can fail if the
// rule leaves something untouched.
TEST_F(CourseWordingTest, AFollowUpAnswerNotFoundOutIsMissingAndEmpty)
{
    TAnamEingabeState& f = Anam_EingabeModel();
    f.Entscheidung_0.Checked = true;
    f.Antwort_offen.Text = "4";
    for (std::int32_t k = 1; k <= 8; ++k) {
        f.Zusatz[k].Text = "x";
        f.Zusatz[k].Color = ColorWhite;
    }
    for (std::int32_t k = 0; k <= 9; ++k) f.Mehrfach[k].Checked = true;
    f.L_Frage.Color = ColorRed;
    // Option 2 is ticked on the shown N08, so the single-choice boxes have something to lose as
    // well.
    BuildShown(kN, 8, 2);
    EXPECT_EQ(Answer(kN, 8), "56789");
    EXPECT_EQ(f.Antwort_offen.Text, "");
    for (std::int32_t k = 1; k <= 8; ++k) {
        EXPECT_EQ(f.Zusatz[k].Text, "") << k;
        EXPECT_EQ(f.Zusatz[k].Color, ColorExtraField) << k;
    }
    for (std::int32_t k = 0; k <= 9; ++k) {
        EXPECT_FALSE(f.Einfach[k].Checked) << k;
        EXPECT_FALSE(f.Mehrfach[k].Checked) << k;
    }
    EXPECT_EQ(f.L_Frage.Color, ColorMenu);

    // Found out: the shown item takes its bound again.
    f.Entscheidung_0.Checked = false;
    // The answer to N01 limits the first supplement of N05: "3" there gives a maximum of 3.
    Answer(kN, 1) = "3";
    BuildShown(kN, 5);
    EXPECT_EQ(ExtraMax[kN][5][1], 3);
}

TEST_F(CourseWordingTest, FollowUpContactsCountDailyAsThirteen)
{
    // Option 4 enters the count itself and hides the block. Option 2 leaves the number to the
    // client, under a caption per month.
    BuildShown(kN, 7, 4);
    EXPECT_EQ(Anam_EingabeModel().Zusatz[1].Text, "13");
    EXPECT_FALSE(Anam_EingabeModel().Vorgabe_Zusatz.Visible);
    BuildShown(kN, 7, 2);
    EXPECT_EQ(Anam_EingabeModel().Zusatz[1].Text, "");
    EXPECT_EQ(ExtraFieldLabels[kN][7][1], "Häufigkeit pro Monat: ");
}

TEST_F(CourseWordingTest, RelapseHintsComeFromTheProtocolsOfTheirSlot)
{
    // With no collector the hint falls back to the text that RelapseHintText holds by default.
    InterviewServices().CollectRelapseHints = nullptr;
    BuildShown(kVF, 16);
    EXPECT_EQ(ItemHintTexts[kVF][16], "Lt. Terminprotokoll: k.A.");

    // Static, so that the lambda can use it without a capture and still convert to a plain
    // function pointer. It starts at -1, because 0 is the slot expected and must differ from "not
    // called".
    static std::int32_t slotAsked;
    slotAsked = -1;
    InterviewServices().CollectRelapseHints = [](std::int32_t slot) {
        slotAsked = slot;
        RelapseHintText = "Rückfallverdacht am 12.03.2024";
    };
    BuildShown(kT, 7, 1);
    EXPECT_EQ(slotAsked, 0);
    EXPECT_EQ(ItemHintTexts[kT][7], "Lt. Terminprotokoll: Rückfallverdacht am 12.03.2024");
    EXPECT_TRUE(Anam_EingabeModel().Vorgabe_Zusatz.Visible);
    InterviewServices().CollectRelapseHints = nullptr;
    // The text is global and would otherwise show up in the hints of later tests.
    RelapseHintText = "k.A.";
}

// Runs the real collector in place of a stub. Column 1 holds the date and column 25 the marks of
// an entry, with the entry as the second index.
TEST_F(CourseWordingTest, RelapseHintsOfTheRealProtocolFigures)
{
    InterviewServices().CollectRelapseHints = &CollectRelapseHints;
    const Word year = Interviews[0].InterviewYear;
    Interviews[0].InterviewYear = 2020;
    AppointmentProtocolCount = 2;
    AppointmentProtocols[1][1] = "02.02.2024";
    // This mark yields the conviction with the date of its entry, while the " 1" of the second
    // entry adds nothing to the hint.
    AppointmentProtocols[25][1] = " 5 d";
    AppointmentProtocols[1][2] = "03.03.2024";
    AppointmentProtocols[25][2] = " 1";
    BuildShown(kT, 7, 1);
    EXPECT_EQ(ItemHintTexts[kT][7], "Lt. Terminprotokoll: Verurteilung am 02.02.2024");
    // The same entry without the "d" gives no hint at all, so the fixed text for none is expected.
    AppointmentProtocols[25][1] = " 5";
    BuildShown(kT, 7, 1);
    EXPECT_EQ(ItemHintTexts[kT][7], "Lt. Terminprotokoll: keine Rückfallhinweise");

    InterviewServices().CollectRelapseHints = nullptr;
    for (int e = 1; e <= 2; ++e)
        for (int c : {1, 25}) AppointmentProtocols[c][e].clear();
    // Protocols, count, year and hook are global and are put back for the tests that follow.
    AppointmentProtocolCount = 0;
    Interviews[0].InterviewYear = year;
    RelapseHintText = "k.A.";
}

TEST_F(CourseWordingTest, CaseDataQuestionsBySettingGenderAndVersion)
{
    // The rows cross setting, letter and option, so that the present tense for "w" outside custody
    // and the past tense for "m" are both covered.
    const struct {
        const char* setting;
        const char* sex;
        bool offender;
        const char* fs03;
        const char* fs04;
    } cases[] = {
        {"b", "w", true, "FS03 In welcher Einrichtungsform ist die Klientin untergebracht?",
         "FS04 Welche JVA war für die Klientin zuletzt zuständig?"},
        {"b", "m", false, "FS03 In welcher Einrichtung war der Klient zuletzt untergebracht?",
         "FS04 Welche stationäre Einrichtung war für den Klienten zuletzt zuständig?"},
        {"h", "m", true, "FS03 In welcher Einrichtungsform ist der Klient untergebracht?",
         "FS04 Welche JVA ist für den Klienten momentan zuständig?"},
        {"h", "d", false, "FS03 In welcher Einrichtungsform ist der Klient/die Klientin untergebracht?",
         "FS04 Welche stationäre Einrichtung ist für den Klienten/die Klientin momentan zuständig?"},
    };
    for (const auto& c : cases) {
        SetState(c.setting, 0);
        Record().ClientSex = c.sex;
        Build();
        // The catalogue's build sets the option; the rule reads it as the
        // user's options leave it.
        CriminalityOptionFlag = c.offender;
        // Called directly, because another build would set the option again.
        ApplyCaseDataRules(TWordingCall{Record(), ClientValues(Record())});
        EXPECT_EQ(QuestionTexts[kFS][3], c.fs03);
        EXPECT_EQ(QuestionTexts[kFS][4], c.fs04);
    }

    // Year and count come from the record, not from the protocols, so setting these two fields is
    // enough.
    Record().InterviewYear = 2025;
    Record().CaseConferencesAttended = 2;
    BuildShown(kFS, 9);
    EXPECT_EQ(ItemHintTexts[kFS][9], "im Jahr 2025 lt. Terminprotokoll: 2");
}

// The files are empty: the count rests on their names. Besides the files that match there are ones
// for another form, a later interview, another setting, another client and a name without an
// interview number.
class TherapyFormCountTest : public WordingTest {
protected:
    TherapyFormCountTest()
    {
        CurrentFolder = folder / "Aktuell";
        CurrentClientNumber = "0012";
        CurrentClientSex = "m";
        for (const char* name : {"0012m0ebp.ani", "0012m1ebp.ani", "0012m2gbp.ani", "0012m3ebp.ani", "0012m4ebp.ani",
                                 "0012m2ehp.ani", "0013m2ebp.ani", "0012mxebp.ani"})
            folder.WriteFile(std::string("Aktuell/") + name, "");
    }
    ~TherapyFormCountTest() override
    {
        // The body of the destructor runs before the folder member is destroyed, so CurrentFolder
        // no longer points there when the folder goes.
        CurrentFolder.clear();
        CurrentClientNumber.clear();
        CurrentClientSex.clear();
        CurrentFileName.clear();
        CurrentTherapyForm.clear();
    }
    zvtest::TempStartFolder folder;
};

TEST_F(TherapyFormCountTest, LaterInterviewCountsItsFormWithoutTouchingTheOpenCase)
{
    SetState("b", 3);
    CurrentFileName = "0012m3ebp.ani";
    CurrentTherapyForm = "e";
    ClientFilePrefix = "0012m";
    ui.Clear();
    BuildShown(kVF, 2, 1);
    EXPECT_EQ(Extra(kVF, 2, 1), "2");   // interviews 1 and 3 with form "e", setting "b"
    EXPECT_EQ(Anam_EingabeModel().Zusatz[1].Text, "2");
    EXPECT_FALSE(ExtraFieldsVisibleFlag);
    // Scanning the other files must not change the state of the open case, so each global that
    // describes it is compared with its value from before.
    EXPECT_EQ(CurrentInterviewNumberText, "3");
    EXPECT_EQ(CurrentSetting, "b");
    EXPECT_EQ(CurrentFileName, "0012m3ebp.ani");
    EXPECT_EQ(CurrentTherapyForm, "e");
    EXPECT_EQ(CurrentClientNumber, "0012");
    EXPECT_TRUE(ui.messages.empty());

    // Option 2 stands for "g", which just the file of interview 2 has.
    BuildShown(kVF, 2, 2);
    EXPECT_EQ(Extra(kVF, 2, 1), "1");   // form "g"

    // In the first interview the files are not counted at all; the rule puts "0" straight into the
    // edit, and so the edit is what is checked.
    SetState("b", 0);
    Extra(kVF, 2, 1).clear();
    BuildShown(kVF, 2, 1);
    EXPECT_EQ(Anam_EingabeModel().Zusatz[1].Text, "0");
}

} // namespace
} // namespace wordingtest
