// The notes an item's wording leaves out only because of the options or
// because the interview is a later one: "Weiter" over the item, in client
// answering and in the fact check, keeps them in the interview and in the
// case file.  The notes a rule on the client's answers hides go as before.
#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_test_fixture.h"
#include "casedata/model/clearing.h"
#include "casedata/model/options_data.h"
#include "interview/fact_check_wording.h"
#include "interview/german_wording.h"
#include "interview/interview_test_fixture.h"
#include "interview/item_view_support.h"

namespace interviewtest {
namespace unshown_supplements_test {

constexpr std::int32_t kS = 5, kY = 7, kE = 16, kFS = 29;

// The criminality option the options file gives; FS06 may be made an item
// of supplements only.
bool OffenderVersion = true;
bool Fs06SupplementsOnly = false;
void LoadTestOptions()
{
    ApplyTestItems();
    CriminalityOptionFlag = OffenderVersion;
    if (Fs06SupplementsOnly) ItemTypes[kFS][6] = ItemTypeOpen;
    MarkCatalogueChanged();
}

std::string Note(std::int32_t k) { return std::to_string(10 + k); }

class UnshownSupplementsTest : public InterviewTest {
protected:
    UnshownSupplementsTest()
    {
        CatalogueServices().LoadUserOptions = &LoadTestOptions;
        InstallGermanWording();
        InstallFactCheckWording();
        Record0().Setting = "b";
        CurrentSetting = "b";
        for (std::int32_t t : {kS, kY, kE, kFS}) TopicSelected[t] = 1;
        InitCatalogue();
    }
    ~UnshownSupplementsTest() override
    {
        OffenderVersion = true;
        Fs06SupplementsOnly = false;
        Record0().Setting.clear();
        CurrentSetting.clear();
        SetInterview(0);
    }
    static void SetInterview(std::int32_t n)
    {
        Interviews[0].InterviewNumber = n;
        Interviews[0].InterviewNumberText = std::to_string(n);
        CurrentInterviewNumberText = Interviews[0].InterviewNumberText;
    }
    static void UseOption(bool offender)
    {
        OffenderVersion = offender;
        InitCatalogue();
    }
    // The item's answer and notes 1 .. notes (Note(k)), nothing else.
    void Answer(std::int32_t t, std::int32_t i, const std::string& answer, std::int32_t notes)
    {
        Record0().Answers[t][i] = answer;
        Record0().ExtraFields[t][i].Fill(std::string());
        for (std::int32_t k = 1; k <= notes; ++k) Record0().ExtraFields[t][i][k] = Note(k);
    }
};

// Every item and wording whose count the options or a later interview
// lower, and the notes they then leave out.
struct WordingRow {
    const char* key;
    std::int32_t topic, item;
    bool offender;
    std::int32_t interview;
    const char* answer;
    std::int32_t shown;
    TSupplementRange unshown;
};
const WordingRow kRows[] = {
    {"FS06", kFS, 6, false, 0, " 1 3", 1, {2, 3}},
    {"FS06", kFS, 6, false, 2, " 1 3", 1, {2, 3}},
    {"S01", kS, 1, true, 1, "2", 1, {2, 3}},
    {"S02", kS, 2, true, 1, "2", 1, {2, 3}},
    {"S03", kS, 3, false, 1, "2", 1, {2, 3}},
    {"S04", kS, 4, true, 1, "2", 1, {2, 3}},
    {"S05", kS, 5, true, 1, "2", 1, {2, 3}},
    {"S06", kS, 6, true, 1, "2", 2, {3, 4}},
    {"S07", kS, 7, false, 1, "2", 2, {3, 4}},
    {"Y01", kY, 1, true, 1, "2", 3, {4, 4}},
    {"Y02", kY, 2, true, 1, "2", 3, {4, 4}},
    {"Y03", kY, 3, false, 1, "2", 3, {4, 4}},
    {"Y04", kY, 4, true, 1, "2", 3, {4, 4}},
};

// The rows are every item whose notes a wording leaves out, and nothing
// that follows an answer (the conditions, the children) is among them.
TEST_F(UnshownSupplementsTest, TheWordingsLeaveOutTheNotesOfTheseItemsOnly)
{
    // FS06 follows the option in every interview, the others a later
    // interview with either option.
    std::set<std::tuple<std::string, bool, bool, std::int32_t, std::int32_t>> expected, found;
    for (const WordingRow& row : kRows)
        for (bool offender : {true, false})
            for (bool later : {false, true})
                if (row.topic == kFS ? !offender : later)
                    expected.insert({row.key, offender, later, row.unshown.First, row.unshown.Last});
    for (bool offender : {true, false}) {
        UseOption(offender);
        for (bool later : {false, true})
            for (std::int32_t t = 1; t <= 29; ++t)
                for (std::int32_t i = 1; i <= TopicItemCounts[t]; ++i) {
                    const TSupplementRange r = SupplementsLeftOutByWording(t, i, later);
                    if (r.First <= r.Last) found.insert({ItemKey(t, i), offender, later, r.First, r.Last});
                }
    }
    EXPECT_EQ(found, expected);
}

// "Weiter" over the item, without a change to the notes shown: the form
// shows as many fields as before, the shown ones are stored from the edits
// and the notes left out stay.
TEST_F(UnshownSupplementsTest, WeiterKeepsTheNotesTheWordingLeavesOut)
{
    const WordingRow offenderFs06{"FS06", kFS, 6, true, 0, " 1 3", 3, {}};
    const WordingRow firstS01{"S01", kS, 1, true, 0, "2", 3, {}};
    std::vector<WordingRow> rows(std::begin(kRows), std::end(kRows));
    rows.push_back(offenderFs06);
    rows.push_back(firstS01);
    for (const WordingRow& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.key << (row.offender ? " offender" : " general") << ", interview "
                                          << row.interview);
        const std::int32_t t = row.topic, i = row.item;
        SetInterview(row.interview);
        UseOption(row.offender);
        EXPECT_EQ(SupplementsKeptUnshown(t, i), row.unshown);
        const std::int32_t notes = std::max(row.shown, row.unshown.Last);
        Answer(t, i, row.answer, notes);
        Show(t, i);
        for (std::int32_t k = 1; k <= 8; ++k) {
            EXPECT_EQ(Form().Zusatz[k].Visible, k <= row.shown) << k;
            if (k <= row.shown) {
                EXPECT_EQ(Form().Zusatz[k].Text, Note(k)) << k;
            }
        }
        Form().Zusatz[1].Text = "21";
        recorder.writes = 0;
        OKClick();
        EXPECT_EQ(recorder.writes, 1);
        EXPECT_EQ(Record0().Answers[t][i], row.answer);
        EXPECT_EQ(Record0().ExtraFields[t][i][1], "21");
        for (std::int32_t k = 2; k <= notes; ++k) EXPECT_EQ(Record0().ExtraFields[t][i][k], Note(k)) << k;
        Answer(t, i, "", 0);
    }
}

// A file written with the option on (another installation, the import, the
// generator), opened with the option off: "Weiter" over FS06, in client
// answering and in the fact check (which asks FS06 as the client does),
// keeps notes 2 and 3, and the save writes them.
TEST_F(UnshownSupplementsTest, FS06NotesOfTheOffenderVersionReachTheFileWithTheOptionOff)
{
    const RealCaseFiles files;
    const std::string name = "0012m0ebp.ani";
    const char* const notes[] = {"", "Arztbrief", "Gutachten Dr. Berg", "Verein Freunde"};
    for (bool factCheck : {false, true}) {
        SCOPED_TRACE(factCheck ? "fact check" : "client answering");
        UseOption(true);
        ASSERT_TRUE(WriteMadeUpInterview(name, [&](Befragung& written) {
            written.Surname = "Muster";
            written.FirstName = "Max";
            written.BirthDate = "03.02.1980";
            written.InterviewDate = "16.12.2026";
            written.Answers[kFS][6] = " 1 3";
            for (std::int32_t k = 1; k <= 3; ++k) written.ExtraFields[kFS][6][k] = notes[k];
        }));

        Befragung& r = Record0();
        UseOption(false);
        ClearCaseRecord(r);
        ASSERT_TRUE(ReadInterviewFile(name, r));
        CurrentInterviewIndex = 0;
        FactCheckModeFlag = factCheck;
        Show(kFS, 6);
        EXPECT_TRUE(Form().Zusatz[1].Visible);
        EXPECT_FALSE(Form().Zusatz[2].Visible);
        EXPECT_EQ(Form().Zusatz[1].Text, notes[1]);
        OKClick();
        EXPECT_EQ(ui.messages, std::vector<std::string>{});
        for (std::int32_t k = 1; k <= 3; ++k) EXPECT_EQ(r.ExtraFields[kFS][6][k], notes[k]) << k;
        const std::string text = files.folder.ReadFile("Aktuell/" + name);
        for (std::int32_t k = 1; k <= 3; ++k)
            EXPECT_NE(text.find("FS06_Zusatz_" + std::to_string(k) + ": " + notes[k] + "\r\n"), std::string::npos)
                << k;
        FactCheckModeFlag = false;
        ClearCaseRecord(r);
    }
}

// The fact check of a later interview shows the item's own fields and, on a
// "nein", the client's notes in the edits after them: the corrected notes
// the wording leaves out stay, neither emptied nor taken from those edits,
// and a "ja" keeps the client's notes left out.
TEST_F(UnshownSupplementsTest, FactCheckKeepsTheNotesTheLaterWordingLeavesOut)
{
    SetInterview(1);
    FactCheckModeFlag = true;
    InitCatalogue();
    Befragung& r = Record0();

    // "nein" on S06: two fields shown, the client's two notes beside them.
    Answer(kS, 6, "2", 4);
    r.FactRatings[kS][6] = -1;
    r.FactValues[kS][6] = "3";
    for (std::int32_t k = 1; k <= 4; ++k) r.FactExtraFields[kS][6][k] = std::to_string(30 + k);
    Show(kS, 6);
    EXPECT_EQ(Form().Zusatz[2].Text, "32");
    EXPECT_EQ(Form().Zusatz[3].Text, Note(1));
    EXPECT_FALSE(Form().Zusatz[3].Enabled);
    OKClick();
    EXPECT_EQ(recorder.writes, 1);
    for (std::int32_t k = 1; k <= 4; ++k) {
        EXPECT_EQ(r.FactExtraFields[kS][6][k], std::to_string(30 + k)) << k;
        EXPECT_EQ(r.ExtraFields[kS][6][k], Note(k)) << k;
    }

    // "ja" on Y01: three fields shown; the confirmed answer is taken over.
    Answer(kY, 1, "2", 4);
    Show(kY, 1);
    CheckFactRating(1);
    Fakt_jaClick();
    Form().Zusatz[2].Text = "25";
    OKClick();
    EXPECT_EQ(recorder.writes, 2);
    EXPECT_EQ(r.FactRatings[kY][1], 1);
    EXPECT_EQ(r.Answers[kY][1], "2");
    for (std::int32_t k = 1; k <= 4; ++k) {
        const std::string expected = k == 2 ? "25" : Note(k);
        EXPECT_EQ(r.FactExtraFields[kY][1][k], expected) << k;
        EXPECT_EQ(r.ExtraFields[kY][1][k], expected) << k;
    }

    // A "ja" stored before, whose corrected note 4 is empty (the store before
    // this mend emptied it): taking the confirmed answer over keeps the
    // client's note 4.
    Answer(kY, 2, "2", 4);
    r.FactRatings[kY][2] = 1;
    r.FactValues[kY][2] = "2";
    for (std::int32_t k = 1; k <= 3; ++k) r.FactExtraFields[kY][2][k] = Note(k);
    Show(kY, 2);
    EXPECT_TRUE(Form().Fakt_ja.Checked);
    OKClick();
    EXPECT_EQ(recorder.writes, 3);
    EXPECT_EQ(r.FactExtraFields[kY][2][4], "");
    for (std::int32_t k = 1; k <= 4; ++k) EXPECT_EQ(r.ExtraFields[kY][2][k], Note(k)) << k;
}

// "noch nie" in a later interview hides the block and fills the fields with
// zeros: the note shown is cleared and stored as 0, the notes the later
// wording leaves out are not the answer's and stay.
TEST_F(UnshownSupplementsTest, ANeverAnswerLeavesTheNotesTheLaterWordingLeavesOut)
{
    SetInterview(1);
    InitCatalogue();
    Answer(kS, 1, "0", 3);
    Show(kS, 1);
    EXPECT_FALSE(Form().Vorgabe_Zusatz.Visible);
    OKClick();
    EXPECT_EQ(recorder.writes, 1);
    EXPECT_EQ(Record0().ExtraFields[kS][1][1], "0");
    EXPECT_EQ(Record0().ExtraFields[kS][1][2], Note(2));
    EXPECT_EQ(Record0().ExtraFields[kS][1][3], Note(3));
}

// An item of supplements only counts the notes the record then holds, the
// ones the wording leaves out included.
TEST_F(UnshownSupplementsTest, ASupplementsOnlyItemCountsTheNotesItKeeps)
{
    Fs06SupplementsOnly = true;
    UseOption(false);
    ASSERT_EQ(ItemTypes[kFS][6], ItemTypeOpen);
    Answer(kFS, 6, "3", 3);
    Show(kFS, 6);
    Form().Zusatz[1].Text.clear();
    OKClick();
    EXPECT_EQ(recorder.writes, 1);
    EXPECT_EQ(Record0().Answers[kFS][6], "2");
    EXPECT_EQ(Record0().ExtraFields[kFS][6][1], "");
    EXPECT_EQ(Record0().ExtraFields[kFS][6][3], Note(3));
}

// A count that follows the client's answer keeps its rule: two children
// show two notes of E37, and "Weiter" empties the two the answer hides.
TEST_F(UnshownSupplementsTest, ACountThatFollowsTheAnswerStillEmptiesTheNotesItHides)
{
    Record0().Answers[kE][1] = "2";
    Answer(kE, 37, "2", 4);
    Show(kE, 37);
    EXPECT_EQ(ExtraFieldCounts[kE][37], 2);
    EXPECT_EQ(SupplementsKeptUnshown(kE, 37), TSupplementRange{});
    EXPECT_FALSE(Form().Zusatz[3].Visible);
    OKClick();
    EXPECT_EQ(recorder.writes, 1);
    EXPECT_EQ(Record0().ExtraFields[kE][37][1], Note(1));
    EXPECT_EQ(Record0().ExtraFields[kE][37][2], Note(2));
    EXPECT_EQ(Record0().ExtraFields[kE][37][3], "");
    EXPECT_EQ(Record0().ExtraFields[kE][37][4], "");
}

} // namespace unshown_supplements_test
} // namespace interviewtest
