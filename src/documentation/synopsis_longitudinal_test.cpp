/*
 * Checks the longitudinal synopsis view, which sets the interviews of one client side by side. The
 * view tests write case files, open one interview into its slot and press the view's button, so
 * the open interview comes from its slot and the others from their files. They then compare the
 * grid, the completeness figure and the current-case globals, which the view overwrites for each
 * column and has to restore at the end. Two further tests set those globals by hand to check the
 * counting of a column and its heading, and the last compares the two ways of reading a file's
 * criteria.
 */
#include "documentation/synopsis_longitudinal.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_partial_readers.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/casefile/casefile_test_fixture.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/evaluation_tables.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casegen/case_generator.h"
#include "casewindow/case_window_test_fixture.h"
#include "documentation/synopsis_views.h"
#include "documentation/synopsis_window.h"
#include "scoring/anamnesis_evaluation.h"

namespace {

using Filler = std::function<void(Befragung&)>;

class LongitudinalView : public casewindowtest::CaseWindowTest {
protected:
    LongitudinalView()
    {
        InstallAnamnesisEvaluation();
        // A loaded slot is used in place of the interview's file, so interviews left over from an
        // earlier test would hide the files written here.
        ClearAllCaseData();
        ResetSynopsisWindowModel();
        SynopsisFromCaseWindowFlag = false;
    }
    ~LongitudinalView() override
    {
        // The window model, the interview slots and the catalogue are global; they are put back so
        // that a test can leave nothing to the next one.
        ResetSynopsisWindowModel();
        ClearAllCaseData();
        InitCatalogue();
    }

    // Writes one interview of the client with the system's writer.
    void WriteInterview(const std::string& name, const std::string& date, const Filler& fill = {})
    {
        // The filler runs after the common fields and can therefore replace them. A failed
        // assertion ends only this helper, not the test that called it, hence the file name in the
        // message.
        ASSERT_TRUE(WriteMadeUpInterview(name, [&](Befragung& r) {
            r.Surname = "Muster";
            r.FirstName = "Erika";
            r.BirthDate = "15.03.1980";
            r.InterviewDate = date;
            r.Therapist = "Dr. Brenner";
            if (fill) fill(r);
        })) << name;
    }

    // Reads the interview into its slot and makes it the open one with the
    // client's interviews listed, as the case window leaves it.
    void OpenInterview(const std::string& name)
    {
        // Only this interview gets into a slot. The scan then finds the client's other files, and
        // the last two calls fill the header and the working tables, the same two with which
        // FillLongitudinalView restores the open interview.
        CaseWindowTest::OpenInterview(name);
        ScanClientInterviews(ClientFilePrefix);
        LoadRecordIntoCurrentCase(Interviews[CurrentInterviewIndex]);
        CopyAnswersToWorkingTable(Interviews[CurrentInterviewIndex]);
    }

    static const TGridModel& Grid() { return SynopseModel().Syn_Tabelle; }
    static void ShowLongitudinal()
    {
        SynopseModel().Controls.SetChecked("RB_Katamnese", true);
        synopse::RB_ZusammenfassungChange();
    }
    // The first row below the headings with that title, or -1 when there is none.
    static int RowOf(const std::string& title)
    {
        for (int r = 1; r < Grid().RowCount(); ++r)
            if (Grid().Cell(0, r) == title) return r;
        return -1;
    }
    static std::string Cell(const std::string& title, int col) { return Grid().Cell(col, RowOf(title)); }
    static std::string Info() { return SynopseModel().Controls["L_Synopse_Info"].Text; }
};

TEST_F(LongitudinalView, ClientWithAMissingInterview)
{
    WriteInterview("0042w0ebp.ani", "10.01.2024", [](Befragung& r) {
        r.Answers[2][4] = "2";          // F04 "im Monat", 3 times
        r.ExtraFields[2][4][1] = "3";
        r.Answers[2][5] = "4";          // F05 "täglich": no count
        r.ExtraFields[2][5][1] = "5";
        r.Answers[2][6] = "0";          // F06 "überhaupt nicht": no count
        r.ExtraFields[2][6][1] = "2";
        r.Answers[6][2] = "1500";       // G02 income
        r.Answers[7][1] = "1";          // Y01 once, for a year
        r.ExtraFields[7][1][2] = "1";
        r.Answers[7][2] = "2";          // Y02 yearly, for four years
        r.ExtraFields[7][2][2] = "4";
        r.Answers[7][3] = "0";          // Y03 never: no duration
        r.ExtraFields[7][3][2] = "2";
    });
    WriteInterview("0042w1ebp.ani", "10.03.2024", [](Befragung& r) {
        r.Answers[2][4] = "1";          // the therapist's value comes first
        r.FactRatings[2][4] = -1;
        r.FactValues[2][4] = "3";
        r.FactExtraFields[2][4][1] = "2";
        r.Answers[6][2] = "1800";
        r.Answers[1][1] = "4";          // no criterion
    });
    WriteInterview("0042w3nbp.ani", "05.06.2024", [](Befragung& r) { r.Answers[3][9] = "3"; });
    OpenInterview("0042w1ebp.ani");
    // This is the number of the last interview, not a count of files: a client with interviews 0,
    // 1 and 2 has 2. Here interview 2 is missing and still gets a column.
    ASSERT_EQ(InterviewCount, 3);

    ShowLongitudinal();

    EXPECT_EQ(SynopsisViewName, "Vergleich_Katamnese");
    // One column for the criteria and one each for interviews 0 to 3, InterviewCount + 2 = 5;
    // interview k stands in column k + 1.
    ASSERT_EQ(Grid().ColCount(), 5);
    ASSERT_EQ(Grid().RowCount(), 23);
    // Interview 3 is headed "1. Katamnese" because follow-ups are numbered among themselves, by a
    // counter that rises only for the therapy form "n". A missing interview keeps its own number.
    EXPECT_EQ(SynopsisRow(Grid(), 0), (std::vector<std::string>{"Kriterium", "Erstbefragung: ebp vom 10.01.2024",
                                                       "1. Zwischenbilanz: ebp vom 10.03.2024",
                                                       "2. Nachbefragung fehlt", "1. Katamnese: nbp vom 05.06.2024"}));
    // The missing interview is skipped after its heading, so nothing of interview 1, read just
    // before it, may show up in its column.
    for (int r = 1; r < Grid().RowCount(); ++r) EXPECT_EQ(Grid().Cell(3, r), "") << r;

    EXPECT_EQ(Cell("Kontakt zu Eltern", 1), "im Monat: 3x");
    // The fact-checked value is tried first and the client's answer only when that gives no text.
    // Value "3" with supplement "2" therefore wins over the client's own "1".
    EXPECT_EQ(Cell("Kontakt zu Eltern", 2), "in der Woche: 2x");
    // In topic 2 the first and the fifth option, index 0 and 4, take no count; the stored
    // supplements "5" and "2" of these two items stay out of the cells.
    EXPECT_EQ(Cell("Kontakt zu Geschwistern", 1), "täglich");
    EXPECT_EQ(Cell("Kontakt zum Partner", 1), "überhaupt nicht");
    EXPECT_EQ(Cell("Monatliches Einkommen (netto)", 1), "1500 Euro");
    EXPECT_EQ(Cell("Monatliches Einkommen (netto)", 2), "1800 Euro");
    // The duration comes from the second supplement, with "Jahr" for exactly "1" and "Jahre"
    // otherwise. The first option, "bisher nicht", drops it, although "2" years are stored for
    // that item.
    EXPECT_EQ(Cell("Inanspruchnahme psychologischer Beratung", 1), "einmalig: 1 Jahr");
    EXPECT_EQ(Cell("Inanspruchnahme ambulanter Therapie", 1), "pro Jahr: 4 Jahre");
    EXPECT_EQ(Cell("Inanspruchnahme Tagesklinik", 1), "bisher nicht");
    EXPECT_EQ(Cell("Momentane Berufstätigkeit", 4), "eine unbefristete Tätigkeit oder Selbständigkeit");
    const int course = RowOf("Rückfälligkeit im Abschnitt");
    const int ending = RowOf("Rückfälligkeit in Therapie insg.");
    ASSERT_GT(course, 0);
    EXPECT_EQ(Grid().Cell(0, course + 1), " > " + FollowUpQuestions[21][16]);
    // This is the last criterion, and its detail row below it is the last row of the grid.
    EXPECT_EQ(ending, Grid().RowCount() - 2);
    EXPECT_EQ(Grid().Cell(0, ending + 1), " > " + FollowUpQuestions[24][7]);

    // The open interview read whole has the housing default of an ambulant
    // setting, the ones read for the view alone have their stored answers.
    EXPECT_EQ(Cell("Wohnform", 2), OptionTexts[2][18][7]);
    EXPECT_EQ(Cell("Wohnform", 1), "");
    // Filled: 7 + 3 + 1 answered criteria and the end-of-therapy criterion of
    // the three interviews that are no termination, 14 of 4 x 21 cells.
    EXPECT_EQ(SynopsisCompletenessPercent, 17);
    // 14 of 4 x 21 = 84 cells are 16.67 percent, rounded to 17; the 21 is the row count of 23 less
    // 2.
    EXPECT_EQ(Info(), "(17%)");

    // The open interview is the current case again.
    const Befragung& open = Interviews[1];
    // The last file read for the view was that of interview 3, so these values hold only because
    // the view loads the open record again when its columns are done.
    EXPECT_EQ(CurrentFileName, "0042w1ebp.ani");
    EXPECT_EQ(CurrentInterviewDate, "10.03.2024");
    EXPECT_EQ(CurrentTherapyForm, "e");
    EXPECT_EQ(CurrentInterviewNumber, 1);
    EXPECT_EQ(WorkingAnswers[2][4], open.Answers[2][4]);
    EXPECT_EQ(WorkingFactValues[2][4], "3");
    EXPECT_EQ(WorkingAnswers[6][2], "1800");
    // No criterion, so the columns never load it; reading the other files clears it, and copying
    // the open record's answers brings it back.
    EXPECT_EQ(WorkingAnswers[1][1], "4");
    // The answer of interview 3, shown in column 4, must not stay behind in the working table.
    EXPECT_EQ(WorkingAnswers[3][9], "");
    EXPECT_TRUE(ui.messages.empty());
}

// The end-of-therapy criterion, topic 24, is read only from an interview of form "z"; for other
// forms the reading stops at topic 21. The first interview is the open one here, so the
// termination and the follow-up both come from their files.
TEST_F(LongitudinalView, EndOfTherapyCellsShowOnlyTheTerminationsOwnValues)
{
    WriteInterview("0043m0ebp.ani", "01.02.2023");
    WriteInterview("0043m1zbp.ani", "01.02.2024", [](Befragung& r) {
        r.Answers[24][7] = "1";
        r.ExtraFields[24][7][1] = "Weisung gebrochen";
    });
    WriteInterview("0043m2nbp.ani", "01.08.2024", [](Befragung& r) {
        r.Answers[24][7] = "3";      // not read for a follow-up
        r.Answers[21][16] = "0";
    });
    OpenInterview("0043m0ebp.ani");

    ShowLongitudinal();

    const int ending = RowOf("Rückfälligkeit in Therapie insg.");
    ASSERT_GT(ending, 0);
    EXPECT_EQ(SynopsisRow(Grid(), 0)[2], "Beendigung: zbp vom 01.02.2024");
    EXPECT_EQ(SynopsisRow(Grid(), 0)[3], "1. Katamnese: nbp vom 01.08.2024");
    EXPECT_EQ(Grid().Cell(1, ending), "");
    EXPECT_EQ(Grid().Cell(2, ending), OptionTexts[24][7][1]);
    // The detail row shows the first supplement of the criterion above it, the client's one here
    // because there is no fact-checked one.
    EXPECT_EQ(Grid().Cell(2, ending + 1), "Weisung gebrochen");
    // The follow-up's file does hold "3" for this item, so an empty cell shows that topic 24 was
    // left unread.
    EXPECT_EQ(Grid().Cell(3, ending), "");
    EXPECT_EQ(Grid().Cell(3, ending + 1), "");
    EXPECT_EQ(Cell("Rückfälligkeit im Abschnitt", 3), OptionTexts[21][16][0]);
    // Filled: the empty end-of-therapy cells of the two interviews that are
    // no termination, the termination's own value, the course answer and the
    // housing default of the open interview, 5 of 3 x 21 cells.
    EXPECT_EQ(Info(), "(8%)");
}

// A client whose only file is interview 1 still has a column for the first interview, and the
// heading preset there is replaced by the note that it is missing.
TEST_F(LongitudinalView, FirstInterviewMissing)
{
    WriteInterview("0044d1ghx.ani", "01.02.2024", [](Befragung& r) { r.Answers[6][3] = "0"; });
    OpenInterview("0044d1ghx.ani");

    ShowLongitudinal();

    EXPECT_EQ(SynopsisRow(Grid(), 0), (std::vector<std::string>{"Kriterium", "Erstbefragung fehlt",
                                                       "1. Zwischenbilanz: ghx vom 01.02.2024"}));
    EXPECT_EQ(Cell("Aktueller Schuldenstand", 1), "");
    // A stored "0" is an amount and gets its unit; only an empty answer leaves the cell empty.
    EXPECT_EQ(Cell("Aktueller Schuldenstand", 2), "0 Euro");
}

// Without any answer the single criterion of topic 24 is all that can count: an interview that is
// no termination cannot have a value there, so its empty cell is taken as filled and does not
// lower the completeness. A termination has to answer it.
TEST(LongitudinalFacet, EndOfTherapyCriteriaCountOutsideATermination)
{
    InitCatalogue();
    ClearCurrentCaseData();
    TGridModel grid;
    StartSynopsisGrid(grid, 3);
    struct Case {
        const char* Form;
        std::int32_t Filled;
    };
    for (const Case& c : {Case{"e", 1}, Case{"n", 1}, Case{"z", 0}}) {
        CurrentTherapyForm = c.Form;
        EXPECT_EQ(FormatSynopsisFacet(grid, 1), c.Filled) << c.Form;
    }
    // The termination's topic 24 cell is still empty and does not count, so the 1 comes from this
    // amount alone.
    WorkingAnswers[6][3] = "250";
    CurrentTherapyForm = "z";
    EXPECT_EQ(FormatSynopsisFacet(grid, 2), 1);
    ClearCurrentCaseData();
}

TEST(LongitudinalHeader, EveryKindOfInterview)
{
    ClearCurrentCaseData();
    CurrentSetting = "h";
    CurrentPlaceCode = "x";
    CurrentInterviewDate = "03.04.2025";
    struct Case {
        std::int32_t K;
        const char* Form;
        std::int32_t FollowUp;
        const char* Header;
    };
    // Interview 0 is the first interview whatever its form, as the second row shows. After that
    // "z" uses neither number, "n" takes the follow-up number instead of K, and other forms take
    // K.
    const Case cases[] = {
        {0, "e", 0, "Erstbefragung: ehx vom 03.04.2025"},
        {0, "n", 1, "Erstbefragung: nhx vom 03.04.2025"},
        {2, "g", 0, "2. Zwischenbilanz: ghx vom 03.04.2025"},
        {3, "z", 0, "Beendigung: zhx vom 03.04.2025"},
        {4, "n", 1, "1. Katamnese: nhx vom 03.04.2025"},
        {5, "n", 2, "2. Katamnese: nhx vom 03.04.2025"},
    };
    for (const Case& c : cases) {
        CurrentTherapyForm = c.Form;
        EXPECT_EQ(LongitudinalColumnHeader(c.K, c.FollowUp), c.Header);
    }
    ClearCurrentCaseData();
}

// The one reading of a file gives the working values of the item-by-item
// reading, for each kind of interview of a generated client.
TEST_F(LongitudinalView, OneReadingEqualsTheItemByItemReading)
{
    InitCatalogue();
    casegen::Options options;
    options.Seed = 7;
    options.Interviews = 4;
    const std::string first = casegen::WriteClient(17, options);
    // The prefix is the four-digit client number and the letter after it, as in "0042w";
    // FileOfInterview finds the interviews by it.
    const std::string prefix = first.substr(0, 5);
    ClientFilePrefix = prefix;
    for (std::int32_t k = 0; k < options.Interviews; ++k) {
        const std::string name = FileOfInterview(prefix, k).filename().string();
        ASSERT_FALSE(name.empty()) << k;
        SCOPED_TRACE(name);
        // Collects what the view needs from a reading: answers, fact-check data and supplements of
        // the flagged items, and the header fields.
        const auto snapshot = [] {
            std::vector<std::string> texts;
            for (int t = 1; t <= 24; ++t)
                for (int i = 1; i <= 60; ++i) {
                    if (!SynopsisItem[t][i]) continue;
                    // The bars keep neighbouring values apart; without them "1" and "23" would
                    // look the same as "12" and "3".
                    texts.push_back(WorkingAnswers[t][i] + "|" + WorkingFactValues[t][i] + "|" +
                                    std::to_string(WorkingFactRatings[t][i]) + "|" +
                                    std::to_string(WorkingItemValuesSB[t][i][0]) + "|" +
                                    std::to_string(WorkingItemValuesFB[t][i][0]));
                    for (int s = 1; s <= 8; ++s)
                        texts.push_back(WorkingExtraFields[t][i][s] + "|" + WorkingFactExtraFields[t][i][s]);
                }
            texts.push_back(CurrentFileName + CurrentTherapyForm + CurrentSetting + CurrentPlaceCode +
                            CurrentInterviewDate);
            return texts;
        };
        ClearCurrentCaseData();
        ReadCaseHeader(name);
        LoadFlaggedItemsOfInterview(name, k);
        const std::vector<std::string> itemByItem = snapshot();
        // Emptied again, so that a value the second reading misses cannot be supplied by the
        // first.
        ClearCurrentCaseData();
        // For a loaded slot this function itself makes the two calls above, so the comparison
        // tells something only while slot k is not loaded and the file is read in one opening.
        ASSERT_TRUE(LoadSynopsisItemsOfInterview(name, k));
        EXPECT_EQ(snapshot(), itemByItem);
    }
}

} // namespace
