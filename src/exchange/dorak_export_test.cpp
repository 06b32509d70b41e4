// The DORAK format of the export: the extra criteria and their limit, the
// value lines of an interview, the itm and options files a run writes, the
// names by how far the reference test is answered, and runs that write
// nothing because the choice is too large or the folder cannot be made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/helpers.h"
#include "exchange/dorak_export.h"
#include "exchange/dorak_itm.h"
#include "exchange/exchange_test_fixture.h"
#include "exchange/export_run.h"

namespace dorak_export_test {

namespace fs = std::filesystem;
using exchangetest::ExchangeTest;
using exchangetest::LinesOf;

// Runs the DORAK export end to end on case files made by Client, and calls DorakExtraCriteria and
// DorakValueLines directly where only the choice or the number format matters. In a full run Tick,
// and Range where given, set up the dialog, RunExport writes below the current folder, and the
// test then compares ui.messages, the itm files and optio.dll. The dialog model, Interviews and
// ExportTopicChoice live outside the tests, so a test sets what it depends on before it runs the
// export or the walk.
constexpr const char* Saved = "Ausgewählte Daten als itm und optio.dll in Aktuell/Dorak_KV_S/ gespeichert!";

// Test 1 of the record answered to the share (of its 6 x 17 x 4 cells),
// every other test open.
void AnswerKvS(Befragung& r, double share)
{
    // Without this the other tests' answers would give values of their own and add "Z" lines
    // behind those of test 1.
    for (int t = 2; t <= 20; ++t) ResetRecordAnswers(t, r);
    int cell = 0;
    // The cast cuts off the fraction, and cells fill in loop order: of 408 cells, a share of 0.5
    // answers 204, which is situations 1 to 3 whole, and 0.05 answers 20 (from 20.4), all in
    // situation 1.
    const int answered = static_cast<int>(share * 6 * 17 * 4);
    for (int s = 1; s <= 6; ++s)
        for (int d = 1; d <= 17; ++d)
            for (int i = 1; i <= 4; ++i) r.TestAnswers[1][s][d][i] = cell++ < answered ? (s + d * i) % 4 : 9;
}

// Keeps the order of the walk, so the label at index k belongs to criterion k + 1.
std::vector<std::string> Labels(const TDorakCriteria& walk)
{
    std::vector<std::string> labels;
    for (const TDorakCriterion& c : walk.Criteria) labels.push_back(c.Column.RowName);
    return labels;
}

class DorakExportTest : public ExchangeTest {
protected:
    fs::path Dorak() const { return CurrentFolder / "Dorak_KV_S"; }
    // The names are sorted because a directory iterator promises no order. Case names start with
    // digits, so "optio.dll" comes last in the expected lists.
    std::vector<std::string> DorakFiles() const
    {
        std::vector<std::string> names;
        // A missing folder, or a plain file of that name, gives an empty list instead of an
        // exception.
        if (fs::is_directory(Dorak()))
            for (const auto& e : fs::directory_iterator(Dorak())) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(DorakExportTest, SituationLoadsOfTheConflictTestGoOutAsSixNumberedCriteria)
{
    const std::vector<std::string> names = Client(12, 1, 5, [](Befragung& r) { AnswerKvS(r, 1.0); });
    Tick({"RB_Dorak", "RB_1", "CB_SBW"});
    Range("0", "0");
    RunExport();
    EXPECT_EQ(ui.messages, std::vector<std::string>{Saved});

    // Cuts "ani" and keeps the dot. The test is answered in full, so neither "x" nor "y" follows
    // "itm".
    const std::string itm = names[0].substr(0, names[0].size() - 3) + "itm";
    EXPECT_EQ(DorakFiles(), (std::vector<std::string>{itm, "optio.dll"}));
    // The situations of every test in their order (26), the conflict test's
    // six first.
    const std::vector<std::string> options = LinesOf(Dorak() / "optio.dll");
    // The labels are read relative to the count line: free + k must be the line of criterion k.
    // The count covers the chosen criteria, with or without a value, hence 26 although only six
    // have one here.
    const auto free = std::find(options.begin(), options.end(), "Frei_Anzahl: 26");
    ASSERT_NE(free, options.end());
    const char* letters = "ABCDEF";
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(*(free + k), "Frei" + std::to_string(k) + ": SBW KV-S " + std::string(1, letters[k - 1]));

    const std::vector<std::string> lines = LinesOf(Dorak() / itm);
    const auto extras = std::find(lines.begin(), lines.end(), "Zusatzkriterien:");
    // Has to stop the test on failure, since the lines after it step on from this iterator.
    ASSERT_NE(extras, lines.end());
    for (int k = 1; k <= 6; ++k) {
        const std::string& line = *(extras + k);
        SCOPED_TRACE(line);
        const std::string prefix = "Z" + std::to_string(k) + " ";
        ASSERT_EQ(line.rfind(prefix, 0), 0u);
        const std::string value = line.substr(prefix.size());
        EXPECT_EQ(value.find(','), std::string::npos);
        // Counts the digits behind the decimal point, at most three: "1.235" has size 5 and its
        // point at 1, which gives 3. A whole number has no point and counts as 0.
        const std::size_t point = value.find('.');
        EXPECT_LE(point == std::string::npos ? 0 : value.size() - point - 1, 3u);
    }
    // One heading and six values end at extras + 7, so criteria 7 to 26 leave no line behind them.
    EXPECT_EQ(extras + 7, lines.end());   // the other tests are not answered: no value
    // The header and the answers of the reference test.
    EXPECT_EQ(lines[0].rfind("õ1õ" + itm + "õ", 0), 0u);
    // Feeds the raw bytes to the import's own splitter and recognition, so a change of the written
    // layout that the import no longer recognises as test 1 fails here.
    EXPECT_EQ(RecogniseItmTest(ItmRecognitionFigures(SplitItmLines(zvtest::ReadWholeFile(Dorak() / itm)))), 1);
}

// A name with a character the code page of the itm files does not hold
// reads "?" in the file; the end message names its client once, as the
// tables' message does, after the folder as this system writes it.
TEST_F(DorakExportTest, TheEndMessageNamesTheClientsWhoseNamesLostCharacters)
{
    // Two interviews of one client, both with the lost characters, show that the message lists the
    // client once and not once per file.
    const std::vector<std::string> twelve = Client(12, 2, 5, [](Befragung& r) {
        AnswerKvS(r, 1.0);
        r.Surname = "Yılmaz";
        r.FirstName = "Ayşe";
    });
    const std::vector<std::string> forty = Client(40, 1, 5, [](Befragung& r) {
        AnswerKvS(r, 1.0);
        r.Surname = "Dvořák";
        r.FirstName = "Jörg";
    });
    // The counterpart: "ü" exists in the code page, so this client must not appear in the message.
    Client(41, 1, 5, [](Befragung& r) {
        AnswerKvS(r, 1.0);
        r.Surname = "Müller";
    });
    Tick({"RB_Dorak", "RB_1", "CB_SBW"});
    RunExport();
    // The message keeps the names as entered; the "?" stands only in the file. The first five
    // characters of a case file name identify the client.
    EXPECT_EQ(ui.messages, std::vector<std::string>{std::string(Saved) +
                                                    "\n\nIn den Namen folgender Klienten stehen Zeichen, die der "
                                                    "Zeichensatz der Exportdatei nicht kennt; in der Datei steht an "
                                                    "ihrer Stelle ein \"?\":\n   - " +
                                                    twelve[0].substr(0, 5) + ": Yılmaz, Ayşe\n   - " +
                                                    forty[0].substr(0, 5) + ": Dvořák, Jörg"});
    const std::string itm = forty[0].substr(0, forty[0].size() - 3) + "itm";
    const std::vector<std::string> lines = LinesOf(Dorak() / itm);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("Dvo?ák, Jörg"), std::string::npos) << lines[0];
}

// The DORAK file of every interview of a client holds the values the row
// table gives the interview, also where they rest on the client's earlier
// interviews, which the run exported before.
TEST_F(DorakExportTest, EveryInterviewGoesOutWithTheValuesTheRowTableGivesIt)
{
    const std::vector<std::string> names = Client(2, 3, 102);
    Tick({"RB_Dorak", "RB_1", "CB_Risiko_SB"});
    RunExport();
    ASSERT_EQ(ui.messages, std::vector<std::string>{Saved});
    const std::vector<std::string> options = LinesOf(Dorak() / "optio.dll");
    // Returns the number of a label as text, or an empty string when no line carries it. For
    // "Frei12: Risiko SB DRP" the line has 21 characters and the label 13, so substr(4, 2) gives
    // "12". The size check comes first because the subtraction in compare would otherwise wrap
    // around on a short line.
    const auto frei = [&](const std::string& label) {
        for (const std::string& line : options)
            if (line.rfind("Frei", 0) == 0 && line.size() > label.size() + 2 &&
                line.compare(line.size() - label.size() - 2, std::string::npos, ": " + label) == 0)
                return line.substr(4, line.size() - label.size() - 6);
        return std::string();
    };
    const std::string position = frei("Risiko SB DRP");
    ASSERT_FALSE(position.empty());

    // The same interviews go out a second time as a row table to compare with. The two formats
    // label the value differently: "Risiko SB DRP" in the options file, "R_SB DRP" in the table's
    // header.
    ResetExportDialogModel();
    Tick({"RB_Zeilen", "CB_Risiko_SB"});
    ReloadClientFlag = true;
    RunExport();
    const std::vector<std::string> rows = LinesOf(Export("ZV_Export_Z.csv"));
    ASSERT_FALSE(rows.empty());
    const std::vector<std::string> header = exchangetest::SplitCsv(rows[0]);
    // A label that is not found gives header.size(), which the assertion below rejects before the
    // index is used.
    const std::size_t column =
        static_cast<std::size_t>(std::find(header.begin(), header.end(), "R_SB DRP") - header.begin());
    ASSERT_LT(column, header.size());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::string inRow = "(none)";
        for (const std::string& row : rows)
            if (row.rfind(name, 0) == 0) inRow = exchangetest::SplitCsv(row).at(column);
        // The row table writes a decimal comma, the itm file a point.
        std::replace(inRow.begin(), inRow.end(), ',', '.');
        std::string inItm = "(none)";
        const std::string base = name.substr(0, name.size() - 3) + "itm";
        // Matches by the start of the name, because the file may end in "itm", "itmx" or "itmy".
        // The blank after the position keeps "Z1 " from matching a line of criterion 12.
        for (const std::string& file : DorakFiles())
            if (file.rfind(base, 0) == 0)
                for (const std::string& line : LinesOf(Dorak() / file))
                    if (line.rfind("Z" + position + " ", 0) == 0) inItm = line.substr(position.size() + 2);
        EXPECT_EQ(inItm, inRow);
    }
}

TEST_F(DorakExportTest, AMissingValueKeepsItsPosition)
{
    TExportData data;
    data.SituationLoad = true;
    const TDorakCriteria walk = DorakExtraCriteria(data, true);
    // The nine relapse criteria come before the 26 situation loads, so load 1 is criterion 10 at
    // index 9 and load 3 is criterion 12 at index 11.
    ASSERT_EQ(walk.Criteria.size(), 9u + 26u);
    EXPECT_FALSE(walk.LimitHit);
    Befragung& r = Interviews[0];
    ClearCaseRecord(r);
    FillAll(r.RelapseCriteria, MissingValue);
    r.RelapseCriteria[2] = 3;
    r.TestScores[0][1][1][0] = 1.23471;
    r.TestScores[0][1][3][0] = 0.25;
    const std::vector<std::string> lines = DorakValueLines(walk.Criteria, r);
    ASSERT_EQ(lines.size(), walk.Criteria.size());
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "Z2 3");
    // Loads are rounded to three decimals, 1.23471 to 1.235, and lose a leading zero, 0.25 to
    // ".25"; relapse criteria are written whole.
    EXPECT_EQ(lines[9], "Z10 1.235");
    EXPECT_EQ(lines[10], "");
    EXPECT_EQ(lines[11], "Z12 .25");
    // Three of the 35 entries have a value, the other 32 stay empty instead of closing up, which
    // would move later values under the wrong label.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), ""), static_cast<long>(lines.size()) - 3);
    // Interviews outlives the test, so the record is emptied again.
    ClearCaseRecord(r);
}

TEST_F(DorakExportTest, TheLimitOfExtraCriteriaAndItsMessages)
{
    struct Case {
        const char* what;
        // Pointers to the flags of TExportData, so a case can name its boxes as data. Their order
        // here has no effect: the walk follows its own.
        std::vector<bool TExportData::*> boxes;
        std::int32_t count;
        std::string message;   // empty: the choice fits
    };
    using D = TExportData;
    const std::string tail = ": Zuviele Zusatzangaben für das DORAK-itm-Format (max. 324) - bitte legen Sie die "
                             "Datenauswahl neu fest!";
    // The counts build on each other. The first four boxes give 321, which fits; the RDQ anamnesis
    // adds 21 and reaches 342. In the third case the synopsis still adds 164 to make 506, while
    // PrognosisSB adds nothing. In the fourth, 425 less those 164 leaves 261 before the synopsis,
    // so the synopsis itself crosses the limit and is named.
    const Case cases[] = {
        {"tests fit", {&D::TestRdq, &D::SituationLoad, &D::Dimensions, &D::StrengthsWeaknesses}, 321, ""},
        {"anamnesis RDQ over the limit: FB not begun",
         {&D::TestRdq, &D::SituationLoad, &D::Dimensions, &D::StrengthsWeaknesses, &D::AnamnesisRdqSB, &D::AnamnesisRdqFB},
         342, "342 Anam RDQ SB" + tail},
        {"the synopsis runs after the limit and says nothing",
         {&D::TestRdq, &D::SituationLoad, &D::Dimensions, &D::StrengthsWeaknesses, &D::AnamnesisRdqSB, &D::Synopsis,
          &D::PrognosisSB},
         506, "342 Anam RDQ SB" + tail},
        {"the synopsis is the first over the limit", {&D::Dimensions, &D::StrengthsWeaknesses, &D::Synopsis}, 425,
         "425 Syn kompakt" + tail},
        {"the risk items are", {&D::IndicatorsSB, &D::IndicatorsFB}, 492, "492 Risiko-Items FB" + tail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TExportData data;
        for (auto box : c.boxes) data.*box = true;
        const TDorakCriteria walk = DorakExtraCriteria(data, false);
        EXPECT_EQ(walk.Count, c.count);
        EXPECT_EQ(walk.LimitHit, !c.message.empty());
        EXPECT_EQ(walk.Messages, c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
        // Count goes on past the limit but the list does not: 342 counted leaves 324 criteria, 321
        // leaves 321.
        EXPECT_EQ(walk.Criteria.size(), static_cast<std::size_t>(std::min(c.count, DorakExtraLimit)));
    }
}

TEST_F(DorakExportTest, TheLastItemOfATopicIsNeverAnExtraCriterion)
{
    // The topic choice is global, so all topics are switched off before topic 1 is chosen.
    FillAll(ExportTopicChoice, Byte{0});
    ExportTopicChoice[1] = 1;
    TExportData data;
    data.ItemValues = data.ItemClasses = true;
    const std::vector<std::string> labels = Labels(DorakExtraCriteria(data, false));
    // Two reference lists, with and without the topic's last item. What the first has beyond the
    // second are the columns of that item.
    std::vector<TExportColumn> all, allButLast;
    AppendItemColumns(all, data, 1, TopicItemCounts[1]);
    AppendItemColumns(allButLast, data, 1, TopicItemCounts[1] - 1);
    // If the last item gave no columns, the loop below would check nothing and still pass.
    ASSERT_LT(allButLast.size(), all.size());
    EXPECT_EQ(labels.size(), allButLast.size());
    const std::set<std::string> exported(labels.begin(), labels.end());
    for (std::size_t k = allButLast.size(); k < all.size(); ++k) EXPECT_EQ(exported.count(all[k].RowName), 0u);
}

TEST_F(DorakExportTest, AChoiceOfTooManyItemsWritesNothingAndResetsTheProgress)
{
    Client(12, 2, 5);
    Tick({"RB_Dorak", "RB_1", "CB_Item", "CB_Item_RD"});
    // Ticks all 25 topics with values and classes, to push the choice past the limit.
    for (int k = 1; k <= 25; ++k) Dialog().SetChecked(TopicBox(k), true);
    Range("0", "1");
    RunExport();
    ASSERT_EQ(ui.messages.size(), 1u);
    const std::string& message = ui.messages[0];
    EXPECT_NE(message.find(" Anam Themen: Zuviele Zusatzangaben für das DORAK-itm-Format (max. 324) - bitte"),
              std::string::npos);
    // stoi reads the leading count and stops at the blank. 325 is the smallest count past the
    // limit of 324.
    EXPECT_GE(std::stoi(message), 325);
    EXPECT_TRUE(DorakFiles().empty());
    EXPECT_EQ(DatenexportModel().Progress, 0);
    EXPECT_EQ(Dialog()["Info"].Text, "0 von 2");
}

TEST_F(DorakExportTest, AFirstFileOutsideTheRangeStillLaysDownTheLabelsAndTheOptionsFile)
{
    const std::vector<std::string> names = Client(12, 2, 5, [](Befragung& r) { AnswerKvS(r, 1.0); });
    Tick({"RB_Dorak", "RB_1", "CB_DIM"});
    // Only the second interview is in the range, so the run passes over the first file before it
    // writes any itm file.
    Range("1", "1");
    RunExport();
    EXPECT_EQ(ui.messages, std::vector<std::string>{Saved});
    EXPECT_EQ(DorakFiles(), (std::vector<std::string>{names[1].substr(0, names[1].size() - 3) + "itm", "optio.dll"}));
    const std::vector<std::string> options = LinesOf(Dorak() / "optio.dll");
    EXPECT_NE(std::find(options.begin(), options.end(), "Frei_Anzahl: 123"), options.end());
}

TEST_F(DorakExportTest, TheItmNameTellsHowFarTheReferenceTestIsAnswered)
{
    // Indexed by InterviewNumber, which runs from 0. 408 answers are 100 %, 204 are 50 % and get
    // "y", 20 are just under 5 % and get "x".
    const double shares[] = {1.0, 0.5, 0.05};
    const std::vector<std::string> names = Client(12, 3, 5, [&](Befragung& r) { AnswerKvS(r, shares[r.InterviewNumber]); });
    Tick({"RB_Dorak", "RB_1", "CB_SBW"});
    Range("0", "2");
    RunExport();
    EXPECT_EQ(ui.messages, std::vector<std::string>{Saved});
    const auto base = [&](int k) { return names[k].substr(0, names[k].size() - 3); };
    EXPECT_EQ(DorakFiles(), (std::vector<std::string>{base(0) + "itm", base(1) + "itmy", base(2) + "itmx", "optio.dll"}));
}

TEST_F(DorakExportTest, AFolderThatCannotBeMadeIsToldOnceAndNeverAsSuccess)
{
    Client(12, 3, 5);
    // A plain file under the folder's name makes creating the folder fail.
    folder.WriteFile("Aktuell/Dorak_KV_S", "a file in the way");
    Tick({"RB_Dorak", "RB_1", "CB_SBW"});
    Range("0", "2");
    RunExport();
    // Three interviews are in the range, yet the failure is told once and not per file.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("optio.dll"), std::string::npos);
    // The success text also contains "optio.dll", so only this check tells a failure message from
    // it.
    EXPECT_NE(ui.messages[0].find("nicht gespeichert"), std::string::npos);
}

} // namespace dorak_export_test
