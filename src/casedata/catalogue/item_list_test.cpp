/*
 * Checks the item list both as text and as a file on disk. The layout tests first swap the
 * anamnesis items for a small fixed set through InstallFixtureItems, then compare the document
 * with a golden file or row by row; another test uses the real catalogue. The writing tests run in
 * a temporary start folder and look at the file and at the messages shown. As the catalogue is
 * global, the test class sets it up anew around each test.
 */
#include "casedata/catalogue/item_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/model/run_state.h"
#include "casedata/catalogue/test_catalogue.h"
#include "zvtest/fixed_clock.h"
#include "zvtest/scripted_ui.h"
#include "zvtest/temp_start_folder.h"

namespace {

namespace fs = std::filesystem;

// Blank lines are kept as empty strings, since the tests use them as section ends. A final CR LF
// adds no empty entry: "a", CR LF, CR LF, "b" gives "a", "" and "b".
std::vector<std::string> SplitCrLf(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));   // an unterminated last line
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Returns the lines between a heading and the next blank line or the end. The heading must match
// the whole line, including the trailing space in "Testbezeichnungen: ". A heading that is not
// found gives an empty block, so callers check the size before they index.
std::vector<std::string> LinesAfter(const std::vector<std::string>& lines, const std::string& heading)
{
    const auto it = std::find(lines.begin(), lines.end(), heading);
    std::vector<std::string> block;
    if (it == lines.end()) return block;
    for (auto line = it + 1; line != lines.end() && !line->empty(); ++line) block.push_back(*line);
    return block;
}

// Replaces the anamnesis items by a few items that show every kind of cell:
// each response type, an option list with a gap and one with option 0 only,
// a multiple choice without scaling, linear and nonlinear keys, a key in the
// resource area only, weights with and without decimals, standard hints
// and derived variables.
void InstallFixtureItems()
{
    // Clearing the labels is enough to drop the real items, because the list skips unlabelled
    // ones. The signs are cleared so that only keys set below show up; old weights may stay, as
    // they are not printed without a sign.
    for (long t = 1; t <= 30; ++t) {
        FillAll(ItemLabels[t], std::string());
        FillAll(DerivedVariableLabels[t], std::string());
        FillAll(DeficitArea1Signs[t], MissingValue);
        FillAll(ResourceAreaSigns[t], MissingValue);
        FillAll(DeficitArea2Signs[t], MissingValue);
    }
    // The type and scaling numbers are the constants of item_types.h. Type 9 is none of them and
    // brings out the empty type and scaling cells. Each option pair is a digit and its text.
    struct Item {
        long t, i;
        const char* label;
        const char* question;
        std::int32_t type;
        std::int32_t gmScaling;
        Byte factCheck;
        const char* hint;
        std::vector<std::pair<long, const char*>> options;
    };
    const Item items[] = {
        {1, 1, "H01 Wohnform", "H01 Wie wohnen Sie?", 1, 0, 1, "[zur Zeit]",
         {{0, "allein"}, {1, "mit Partner"}, {3, "in einer WG"}}},
        {1, 2, "H02 Hobbys", "H02 Welche Hobbys haben Sie?", 2, 0, 0, "[Mehrfachantworten möglich]",
         {{0, "keine"}}},
        {1, 3, "H03 Erinnerungen", "H03 Was fällt Ihnen ein?", 4, 0, 1, "frei erzählt", {{1, "ignoriert"}}},
        {1, 5, "H05 Geschwister", "H05 Wie viele Geschwister haben Sie?", 5, 0, 0, "[wird automatisch berechnet]",
         {{1, "Brüder"}, {2, "Schwestern"}}},
        {2, 1, "F01 Alter", "F01 Wie alt sind Sie?", 3, 0, 0, "Jahre", {}},
        {2, 2, "F02 Sport", "F02 Welchen Sport treiben Sie?", 2, 3, 0, "[Wenn nicht vorhanden: \"überhaupt nicht\"]",
         {{4, "Fußball"}}},
        {2, 3, "F03 Sonstiges", "F03 Sonst noch etwas?", 9, 0, 0, "", {}},
    };
    for (const Item& item : items) {
        ItemLabels[item.t][item.i] = item.label;
        // Index 0 repeats the item's own label. The list reads derived labels from 1 on, so this
        // must not produce a row of its own.
        DerivedVariableLabels[item.t][item.i][0] = item.label;
        QuestionTexts[item.t][item.i] = item.question;
        ItemTypes[item.t][item.i] = item.type;
        GmScaling[item.t][item.i] = item.gmScaling;
        FactCheckable[item.t][item.i] = item.factCheck;
        ItemHintTexts[item.t][item.i] = item.hint;
        // Without this, texts of the real item would remain in the digits the fixture leaves out,
        // such as 2 in the first item.
        FillAll(OptionTexts[item.t][item.i], std::string());
        for (const auto& [k, text] : item.options) OptionTexts[item.t][item.i][k] = text;
    }
    // Takes sign and weight in column order: first deficit area, resource area, second deficit
    // area. With M as the sign, the weight beside it has no effect.
    auto key = [](long t, long i, long j, int d1, double w1, int r, double wr, int d2, double w2) {
        DeficitArea1Signs[t][i][j] = d1;
        DeficitArea1Weights[t][i][j] = w1;
        ResourceAreaSigns[t][i][j] = r;
        ResourceAreaWeights[t][i][j] = wr;
        DeficitArea2Signs[t][i][j] = d2;
        DeficitArea2Weights[t][i][j] = w2;
    };
    constexpr int M = MissingValue;
    key(1, 1, 0, -1, 2, 1, 2, M, 0);               // linear, "< 2" and "> 2"
    key(1, 2, 0, M, 0, 0, 0.12345, M, 0);           // resource area only
    key(1, 3, 0, -1, 1, 1, 3, M, 0);               // an open answer shows no keys
    key(1, 5, 0, -1, 1.5, M, 0, 1, 7);             // nonlinear
    // Five decimals show the rounding to three: 12.34567 becomes "12.346".
    key(2, 1, 0, 1, 12.34567, M, 0, M, 0);
    DerivedVariableLabels[1][2][1] = "H02_1 Zahl der Hobbys";
    key(1, 2, 1, -1, 0.5, M, 0, 1, 4);
    // Index 2 stays unlabelled and index 3 gets no key, so the list has to jump from "2-1" to
    // "2-3" and print the latter with empty linearity and area cells.
    DerivedVariableLabels[1][2][3] = "H02_3 Zeit für Hobbys";
    MarkCatalogueChanged();
}

// InitCatalogue runs before each test to give a known start, and after it so that the fixture
// items do not reach tests elsewhere in the same program.
class ItemListTest : public ::testing::Test {
protected:
    void SetUp() override { InitCatalogue(); }
    void TearDown() override { InitCatalogue(); }
    // Pins the day, since the title line of the document contains it and would otherwise differ
    // from run to run.
    zvtest::FixedClock clock{2026, 3, 14};
    zvtest::ScriptedUi ui;
};

// The whole document for the fixture items and the real test, topic and
// prognosis tables.  Set ZV_UPDATE_GOLDEN=1 to write the golden file anew
// after a deliberate change, and review the difference.
TEST_F(ItemListTest, TheDocumentMatchesTheGoldenFile)
{
    InstallFixtureItems();
    const std::string document = BuildItemListDocument();
    const fs::path golden = zvtest::SourceDir() / "src/casedata/catalogue/testdata/item_list.golden";
    // Only the presence of the variable counts, not its value. The file is written before the
    // comparison reads it back, so an updating run compares the document with itself.
    if (std::getenv("ZV_UPDATE_GOLDEN")) {
        // Binary mode keeps the CR LF ends as they are; text mode on Windows would add another CR.
        std::ofstream(golden, std::ios::binary) << document;
    }
    EXPECT_EQ(document, zvtest::ReadWholeFile(golden)) << "golden file: " << golden;
}

TEST_F(ItemListTest, RowsOfEveryKindHaveTwelveCells)
{
    InstallFixtureItems();
    const auto lines = SplitCrLf(BuildItemListDocument());
    // Stops the test here if the document is too short, because the checks below index the lines
    // directly. Index 0 is the title, 1 to 10 are the head lines, and the first item row is 11.
    ASSERT_GT(lines.size(), 11u);
    EXPECT_EQ(lines[0], "ZELVARION Itemliste vom 14.03.2026");
    EXPECT_EQ(lines[10], "Nr.$Itembezeichnung$Fehlercheck$Itemformulierung$Antwortvorgaben$Itemtyp$Skalierung$"
                         "Linearität$Defizitbereich_1$Ressourcenbereich$Defizitbereich_2$Legende");
    // Nine rows for seven items, as the second item has two derived variables. Its own row shows
    // three empty cases at once: no scaling for GmScaling 0, no linearity because a resource area
    // alone does not count, and no deficit cells. Its weight 0.12345 with sign 0 appears as "=
    // .123".
    const std::vector<std::string> expected = {
        "1$H01 Wohnform$*$H01 Wie wohnen Sie?$0=allein;1=mit Partner;3=in einer WG$GE$Rangzahl$linear$< 2$> 2$$"
        "[zur Zeit]",
        "2$H02 Hobbys$$H02 Welche Hobbys haben Sie?$0=keine$GM$$$$= .123$$",
        "2-1$H02_1 Zahl der Hobbys$$$$DN$Dezimalzahl$nonlinear$< .5$$> 4$",
        "2-3$H02_3 Zeit für Hobbys$$$$DN$Dezimalzahl$$$$$",
        "3$H03 Erinnerungen$*$H03 Was fällt Ihnen ein?$$OF$---$---$$$$frei erzählt",
        "4$H05 Geschwister$$H05 Wie viele Geschwister haben Sie?$1=Brüder;2=Schwestern$GE x DN$Produkt$nonlinear$"
        "< 1.5$$> 7$",
        "5$F01 Alter$$F01 Wie alt sind Sie?$$DN$Dezimalzahl$linear$> 12.346$$$Jahre",
        "6$F02 Sport$$F02 Welchen Sport treiben Sie?$4=Fußball$GM$Maximum$$$$$",
        "7$F03 Sonstiges$$F03 Sonst noch etwas?$$$$$$$$",
    };
    // The extra 1 is the blank line after the rows, checked at the end: 11 + 9 + 1 makes at least
    // 21 lines.
    ASSERT_GE(lines.size(), 11 + expected.size() + 1);
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(lines[11 + k], expected[k]);
        // Twelve cells need eleven separators. This counts them apart from the text comparison, so
        // a slip in an expected row shows up as well.
        EXPECT_EQ(std::count(lines[11 + k].begin(), lines[11 + k].end(), '$'), 11) << lines[11 + k];
    }
    // A blank line directly after the expected rows proves that no further item row follows.
    EXPECT_EQ(lines[11 + expected.size()], "");
}

TEST_F(ItemListTest, TheRealCatalogueGivesTheH01RowAndTheCodeBlocks)
{
    const auto lines = SplitCrLf(BuildItemListDocument());
    // "1$" fits the first item alone: a derived row would start with "1-" and the tenth item with
    // "10$".
    const auto h01 = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("1$"); });
    ASSERT_NE(h01, lines.end());
    EXPECT_EQ(*h01, "1$H01 Familienstand der Eltern$*$H01 Wie war der Familienstand Ihrer Eltern:$"
                    "0=waren nie als Paar zusammen;1=geschieden / getrennt;2=verwitwet;3=eine Lebensgemeinschaft;"
                    "4=verheiratet$GE$Rangzahl$linear$< 2$> 2$$[während Ihrer Kindheit und Jugend]");
    // Applies the separator count to every row of the real catalogue, up to the blank line, which
    // would catch a '$' inside a label or a question.
    for (auto row = lines.begin() + 11; row != lines.end() && !row->empty(); ++row)
        EXPECT_EQ(std::count(row->begin(), row->end(), '$'), 11) << *row;

    const auto topics = LinesAfter(lines, "Anamnesebezeichnungen:");
    ASSERT_GE(topics.size(), 2u);
    EXPECT_EQ(topics[0], "SUM$Anamnese insgesamt");
    EXPECT_EQ(topics[1], "H$Herkunftsfamilie und Kindheit");
    EXPECT_EQ(topics.size(), 30u);   // SUM and topics 1..29; topic 30 has no code

    const auto scales = LinesAfter(lines, "Prognosebezeichnungen:");
    ASSERT_EQ(scales.size(), 11u);
    EXPECT_EQ(scales[0], "LSI-R$Level of Service Inventory\xE2\x80\x93Revised: Allgemeines Rückfallrisiko");

    const auto tests = LinesAfter(lines, "Testbezeichnungen: ");
    ASSERT_FALSE(tests.empty());
    EXPECT_EQ(tests[0], "KV-S$Konfliktverhalten situativ");
    // A situation line follows the title line directly, because situations are written before
    // scales.
    EXPECT_EQ(tests[1], "KV-S A$Konfliktverhalten situativ Allein gelassen werden");
    EXPECT_EQ(tests[7], "KV-S_vp$Konfliktverhalten situativ F60.0 Vorsicht vs. Paranoides Mißtrauen, Narzißmus");
    EXPECT_EQ(std::count(tests.begin(), tests.end(), "KV-Kind$Umgang mit Kindern"), 1);
    // The trailing space restricts the match to situation lines; the title line continues with '$'
    // and scale lines with '_'.
    EXPECT_EQ(std::count_if(tests.begin(), tests.end(), [](const std::string& l) { return l.starts_with("KV-Kind "); }),
              0);   // one situation: no situation line
    EXPECT_EQ(tests.back(), "PID5BF+M_PSY$Persönlichkeitsinventar für DSM-5/ICD-11 6A22 Psychotizismus/Schizotypie");
}

TEST_F(ItemListTest, WritingReplacesTheListInTheExportFolder)
{
    zvtest::TempStartFolder start;
    StartFolder = start.Path();
    ASSERT_TRUE(WriteItemList());
    const fs::path file = start.Path() / "Export" / "ZV_Itemliste.doc";
    const std::string first = zvtest::ReadWholeFile(file);
    EXPECT_EQ(first, BuildItemListDocument());
    // The second run meets an existing folder and an existing list, and both must count as normal.
    ASSERT_TRUE(WriteItemList());
    EXPECT_EQ(zvtest::ReadWholeFile(file), first);   // replaced, not appended
    EXPECT_EQ(ui.messages, (std::vector<std::string>{"Itemliste im Ordner \"Export\" gespeichert!",
                                                      "Itemliste im Ordner \"Export\" gespeichert!"}));
}

TEST_F(ItemListTest, AFailedWriteIsReportedAndNotShownAsSuccess)
{
    zvtest::TempStartFolder start;
    StartFolder = start.Path();

    // The folder cannot be created: a file has its name.
    start.WriteFile("Export", "a file where the folder belongs");
    EXPECT_FALSE(WriteItemList());
    ASSERT_EQ(ui.messages.size(), 1u);
    // The exclamation mark matters: "gespeichert!" is the end of the success message, while the
    // message for a failed write contains "gespeichert werden".
    EXPECT_EQ(ui.messages[0].find("gespeichert!"), std::string::npos);
    EXPECT_NE(ui.messages[0].find("Export"), std::string::npos);
    EXPECT_EQ(zvtest::ReadWholeFile(start.Path() / "Export"), "a file where the folder belongs");

    // The list cannot replace what has its name: nothing else is left behind.
    fs::remove(start.Path() / "Export");
    // A directory with the list's name lets the folder step succeed and makes the write itself
    // fail, so this half reaches the second message of WriteItemList.
    fs::create_directories(start.Path() / "Export" / "ZV_Itemliste.doc");
    // Drops the message of the first half, so that the count of one below refers to this call
    // alone.
    ui.Clear();
    EXPECT_FALSE(WriteItemList());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("ZV_Itemliste.doc"), std::string::npos);
    EXPECT_NE(ui.messages[0].find("nicht gespeichert"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(start.Path() / "Export" / "ZV_Itemliste.doc"));
    // The single entry is the blocking directory, so a temporary file left by the failed write
    // would raise the count to two.
    EXPECT_EQ(std::distance(fs::directory_iterator(start.Path() / "Export"), fs::directory_iterator()), 1);
}

} // namespace
