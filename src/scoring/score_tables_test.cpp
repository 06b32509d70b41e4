/*
 * Checks the score table builders line by line against literal text, then the file forms byte by
 * byte. The fixture gives test 20 two situations and two scales and empties every cell, so each
 * test sets only the cells it is about. Expected lines therefore show dashes wherever nothing was
 * set. The shape sits in catalogue globals, which is why it is rebuilt around every test.
 */
#include "scoring/score_tables.h"

#include <gtest/gtest.h>

#include <memory>

#include "casedata/catalogue/test_catalogue.h"
#include "zvtest/temp_start_folder.h"

namespace {

// Test 20 is unused by the catalogue; each test gives it the situations and
// scales it needs and the catalogue's base state returns afterwards.
constexpr int kTest = 20;

class ScoreTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The catalogue is set up first, because Shape then overwrites its entries for test 20.
        InitTestCatalogue();
        Shape({"A", "B"}, {"vp", "zs"});
        // Only the missing mark makes a cell empty. Cells left at 0 would count as scores and
        // every table would have values.
        for (auto& block : *table)
            for (auto& row : block)
                for (auto& cell : row) cell = MissingValueD;
    }
    void TearDown() override
    {
        // The mark goes before the init call, which then restores the base state for whatever test
        // runs next.
        MarkTestCatalogueChanged();
        InitTestCatalogue();
    }

    // Entries are stored from index 1. Longer lists from an earlier call are not erased: after
    // Shape({"A"}, {}) the letter "B" and both codes are still there, and only the counts keep
    // them out of the tables.
    static void Shape(std::vector<std::string> letters, std::vector<std::string> codes)
    {
        MarkTestCatalogueChanged();
        TestSituationCounts[kTest] = static_cast<int>(letters.size());
        TestScaleCounts[kTest] = static_cast<int>(codes.size());
        for (std::size_t i = 0; i < letters.size(); ++i) TestSituationLetters[kTest][static_cast<long>(i) + 1] = letters[i];
        for (std::size_t i = 0; i < codes.size(); ++i) TestScaleCodes[kTest][static_cast<long>(i) + 1] = codes[i];
    }
    double& Cell(int row, int column) { return (*table)[kTest][row][column]; }

    std::unique_ptr<TTestScoreArray> table = std::make_unique<TTestScoreArray>();
};

TEST_F(ScoreTablesTest, ScoreTableWritesLabelsDeficitShareAndPaddedCells)
{
    Cell(3, 6) = 40;  // whole-test deficit share, in the row after situations A and B
    Cell(0, 1) = 55;
    Cell(1, 0) = 35, Cell(1, 1) = 50, Cell(1, 2) = 60;
    Cell(2, 1) = 7, Cell(2, 2) = 61;
    // At width 3 the code "vp" gets one blank in front and 7 gets two. B has no share of its own,
    // so its line starts with the dashes, while the 40 of row 3 appears in the DIM line.
    const TDocumentLines expected{"", "Titel", "    $ DEA $  vp $  zs", "DIM$40$ 55$---", " A $35$ 50$ 60",
                                  " B $---$  7$ 61"};
    EXPECT_EQ(TestScoreTableLines(kTest, "Titel", *table, 3), expected);
}

TEST_F(ScoreTablesTest, CellsByWidth)
{
    Cell(1, 0) = 2.5;       // the deficit share is never padded
    Cell(1, 1) = 123.25;    // wider than any width: written in full
    Cell(2, 2) = -1;
    // Dashes in the scale cells grow with the width, those of the share stay at three. -1 fills
    // width 2 exactly and gains a blank at width 3.
    const struct {
        int width;
        const char* header;
        const char* dim;
        const char* a;
        const char* b;
    } cases[] = {
        {1, "    $ DEA $ vp $ zs", "DIM$---$-$-", " A $2,5$123,25$-", " B $---$-$-1"},
        {2, "    $ DEA $ vp $ zs", "DIM$---$--$--", " A $2,5$123,25$--", " B $---$--$-1"},
        {3, "    $ DEA $  vp $  zs", "DIM$---$---$---", " A $2,5$123,25$---", " B $---$---$ -1"},
    };
    for (const auto& c : cases) {
        const TDocumentLines expected{"", "T", c.header, c.dim, c.a, c.b};
        EXPECT_EQ(TestScoreTableLines(kTest, "T", *table, c.width), expected) << "width " << c.width;
    }
}

TEST_F(ScoreTablesTest, ValuesCountOnlyInsideTheSituationAndScaleRows)
{
    EXPECT_FALSE(TestScoreTableHasValues(kTest, *table));
    const struct {
        int row, column;
        bool counts;
    } cases[] = {
        {3, 6, false},  // the summary row after the situations
        {3, 0, false},
        {0, 3, false},  // beyond the last scale
        {0, 0, true},
        {2, 2, true},
        {2, 0, true},
    };
    for (const auto& c : cases) {
        // The value is 0 on purpose: a zero score counts as a value, not as empty.
        Cell(c.row, c.column) = 0;
        EXPECT_EQ(TestScoreTableHasValues(kTest, *table), c.counts) << c.row << "," << c.column;
        EXPECT_EQ(TestScoreTableLines(kTest, "T", *table, 2).empty(), !c.counts) << c.row << "," << c.column;
        // Emptied again so that the next position is judged alone.
        Cell(c.row, c.column) = MissingValueD;
    }
    // A share without any score gives no table, so the document in memory keeps its one line.
    Cell(3, 6) = 12;
    TDocumentLines document{"davor"};
    AppendTestScoreTable(document, kTest, "T", *table, 2);
    EXPECT_EQ(document, TDocumentLines{"davor"});
}

TEST_F(ScoreTablesTest, MatrixWritesScaleRowsWithoutRowAndColumnZero)
{
    Cell(0, 1) = 9, Cell(1, 0) = 9;  // never written
    // Row 1, column 2 is line "vp" under "zs"; the opposite cell is set separately, as the matrix
    // does not mirror values.
    Cell(1, 2) = 1;
    Cell(2, 1) = -1;
    const TDocumentLines wide{"", "Matrix", "    $ vp $ zs", " vp $ -- $  1", " zs $ -1 $ --"};
    EXPECT_EQ(TestMatrixTableLines(kTest, "Matrix", *table, 2), wide);
    const TDocumentLines narrow{"", "Matrix", "    $ vp $ zs", " vp $ - $ 1", " zs $ -1 $ -"};
    EXPECT_EQ(TestMatrixTableLines(kTest, "Matrix", *table, 1), narrow);
    // Unlike the score table, a matrix without values is still written.
    Cell(1, 2) = MissingValueD, Cell(2, 1) = MissingValueD;
    const TDocumentLines empty{"", "Matrix", "    $  vp $  zs", " vp $ --- $ ---", " zs $ --- $ ---"};
    EXPECT_EQ(TestMatrixTableLines(kTest, "Matrix", *table, 3), empty);
}

TEST_F(ScoreTablesTest, TestWithoutScalesOrSituations)
{
    // With one situation the whole-test share moves up to row 2, column 6, and without scales the
    // lines end after the share.
    Shape({"A"}, {});
    Cell(1, 0) = 3;
    Cell(2, 6) = 20;
    EXPECT_EQ(TestScoreTableLines(kTest, "T", *table, 2), (TDocumentLines{"", "T", "    $ DEA", "DIM$20", " A $3"}));
    EXPECT_EQ(TestMatrixTableLines(kTest, "M", *table, 2), (TDocumentLines{"", "M", "   "}));
    // Without situations only DIM remains and its share comes from row 1, column 6. The cells set
    // above lie outside the table now. The code "abcd" is longer than the width and is not cut.
    Shape({}, {"abcd"});
    Cell(0, 1) = 5;
    Cell(1, 6) = 7;
    EXPECT_EQ(TestScoreTableLines(kTest, "T", *table, 2), (TDocumentLines{"", "T", "    $ DEA $ abcd", "DIM$7$ 5"}));
}

TEST_F(ScoreTablesTest, TestsOutsideTheBlocksHaveNoTable)
{
    // The numbers just below and above the array and a negative one: the score table is empty, the
    // matrix keeps its head without codes.
    for (int test : {0, 21, -3}) {
        EXPECT_FALSE(TestScoreTableHasValues(test, *table)) << test;
        EXPECT_TRUE(TestScoreTableLines(test, "T", *table, 2).empty()) << test;
        EXPECT_EQ(TestMatrixTableLines(test, "M", *table, 2), (TDocumentLines{"", "M", "   "})) << test;
    }
}

TEST_F(ScoreTablesTest, FileFormsAppendCrLfLinesAndLeaveAnEmptyTestUntouched)
{
    zvtest::TempStartFolder folder;
    const auto file = folder / "Auswertungen/Protokoll.doc";
    folder.WriteFile("Auswertungen/Protokoll.doc", "Kopf\r\n");

    // Stays set for the second call, where it turns up as "DIM$40".
    Cell(3, 6) = 40;  // only the summary row: no table
    EXPECT_TRUE(AppendTestScoreTable(file, kTest, "Leer", *table, 1).Ok());
    EXPECT_EQ(zvtest::ReadWholeFile(file), "Kopf\r\n");

    Cell(1, 1) = 4;
    EXPECT_TRUE(AppendTestScoreTable(file, kTest, "Werte", *table, 1).Ok());
    EXPECT_TRUE(AppendTestMatrixTable(file, kTest, "Mätrix", *table, 1).Ok());
    // The first line survives both appends, and each table brings its own empty line in front. The
    // single value 4 is read as situation A by "vp" in the first table and as "vp" by "vp" in the
    // second.
    EXPECT_EQ(zvtest::ReadWholeFile(file), "Kopf\r\n"
                                           "\r\nWerte\r\n    $ DEA $ vp $ zs\r\nDIM$40$-$-\r\n A $---$4$-\r\n B $---$-$-\r\n"
                                           "\r\nMätrix\r\n    $ vp $ zs\r\n vp $ 4 $ -\r\n zs $ - $ -\r\n");

    // Appending never creates a document: the result names the path and no file appears.
    const auto missing = folder / "Auswertungen/fehlt.doc";
    const zv::WriteResult result = AppendTestMatrixTable(missing, kTest, "M", *table, 1);
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.path, missing);
    EXPECT_FALSE(std::filesystem::exists(missing));
}

} // namespace
