// The options file: "KV-S" without extra values against a golden copy in
// code-page bytes, the line counts of its parts, and the "Frei" block with
// many extra values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/open_case.h"
#include "exchange/dorak_itm.h"
#include "exchange/dorak_options.h"
#include "zvtest/temp_start_folder.h"

namespace dorak_options_test {

// The second line of the text holds the date, so a fixed TodayText keeps the golden comparison the
// same on every day. It is emptied again for the tests that follow.
class DorakOptionsTest : public ::testing::Test {
protected:
    DorakOptionsTest()
    {
        InitCatalogue();
        TodayText = "15.05.2024";
    }
    ~DorakOptionsTest() override { TodayText.clear(); }

    static std::vector<std::string> Lines(const std::string& bytes)
    {
        std::vector<std::string> lines = SplitItmLines(bytes);
        // As many line feeds as lines means that the last line is ended too and that no text
        // brings in a line break of its own.
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), static_cast<long>(lines.size()));
        return lines;
    }
    static long Count(const std::vector<std::string>& lines, const std::string& prefix)
    {
        // A search limited to position 0 tests for the prefix without scanning the rest of the
        // line.
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    }
};

TEST_F(DorakOptionsTest, SituationalConflictTestWithoutExtraValues)
{
    const std::string bytes = DorakOptionsText(1, {});
    const auto golden = zvtest::SourceDir() / "src/exchange/testdata/dorak_kv_s_optio.dll";
    if (std::getenv("ZV_UPDATE_GOLDEN") != nullptr) std::ofstream(golden, std::ios::binary) << bytes;
    EXPECT_EQ(bytes, zvtest::ReadWholeFile(golden)) << "golden file: " << golden;

    const std::vector<std::string> lines = Lines(bytes);
    // 12 lines of head, two for each of 6 situations, 17 scales of 3 + 2 * 4 = 11 lines, the line
    // on free places and 12 colours. The stop here protects the fixed indices below.
    ASSERT_EQ(lines.size(), 12u + 12u + 187u + 1u + 12u);
    EXPECT_EQ(lines[2], "Situationenzahl: 6");
    EXPECT_EQ(lines[3], "Dimensionenzahl: 17");
    EXPECT_EQ(lines[4], "Itemanzahl: 4");
    EXPECT_EQ(lines[5], "Fehlzeichenzahl: 56789");
    EXPECT_EQ(lines[6], "Bipolar: n");
    EXPECT_EQ(lines[7], "Anamnese: n");
    EXPECT_EQ(lines[9], "St\x84rken-Schw\x84" "chen-Faktor: 1");
    // The prefix also matches "Situationenzahl: " and "Sit_kurz", hence 1 + 12.
    EXPECT_EQ(Count(lines, "Sit"), 1 + 12);   // "Situationenzahl: " and two lines per situation
    EXPECT_EQ(lines[12].rfind("Sit1: ", 0), 0u);
    EXPECT_EQ(lines[23].rfind("Sit_kurz6: ", 0), 0u);
    // Each scale: its three lines, then its eight item lines.
    for (int d = 0; d < 17; ++d) {
        // Scale blocks start after 12 + 12 = 24 lines and are 11 long, so scale 2 begins at index
        // 35.
        const std::size_t at = 24 + 11 * d;
        const std::string n = std::to_string(d + 1);
        EXPECT_EQ(lines[at].rfind("Dim" + n + ": ", 0), 0u) << lines[at];
        EXPECT_EQ(lines[at + 1].rfind("Dim_kurz" + n + ": ", 0), 0u);
        EXPECT_EQ(lines[at + 2].rfind("RD_Charakter" + n + ": ", 0), 0u);
        for (int i = 1; i <= 4; ++i) {
            // Item i takes offsets 2i + 1 and 2i + 2 in its block: 3 and 4 for the first item, 9
            // and 10 for the fourth.
            EXPECT_EQ(lines[at + 1 + 2 * i].rfind("Item[" + n + "," + std::to_string(i) + "]: ", 0), 0u);
            EXPECT_EQ(lines[at + 2 + 2 * i].rfind("RD_Item[" + n + "," + std::to_string(i) + "]: ", 0), 0u);
        }
    }
    EXPECT_EQ(lines[24 + 187], "freie Plaetze: n");
    EXPECT_EQ(Count(lines, "Frei_Anzahl: "), 0);
    EXPECT_EQ(lines.back(), "Menue_aktiv_farbe: 4");
}

TEST_F(DorakOptionsTest, EveryExtraValueGetsItsFreeLine)
{
    std::vector<std::string> labels;
    for (int k = 1; k <= 200; ++k) labels.push_back("Wert " + std::to_string(k));
    const std::vector<std::string> lines = Lines(DorakOptionsText(1, labels));
    EXPECT_EQ(lines[7], "Anamnese: j");
    const auto free = std::find(lines.begin(), lines.end(), "freie Plaetze: j");
    ASSERT_NE(free, lines.end());
    // Label k stands k + 1 lines after the switch, so label 200 is at offset 201 and the colours
    // follow at 202.
    EXPECT_EQ(*(free + 1), "Frei_Anzahl: 200");
    EXPECT_EQ(*(free + 2), "Frei1: Wert 1");
    EXPECT_EQ(*(free + 201), "Frei200: Wert 200");
    EXPECT_EQ(*(free + 202), "Textfarbe: 15");
    // 162 labels are the last count that keeps "n"; the 200 above lie beyond it.
    EXPECT_EQ(Lines(DorakOptionsText(1, std::vector<std::string>(162, "x")))[7], "Anamnese: n");
}

TEST_F(DorakOptionsTest, ScalesWithAsManyResourceAsDeficitItemsAreDeficitScales)
{
    // "PSY (S)": every scale has one resource and one deficit item.
    const std::vector<std::string> psy = Lines(DorakOptionsText(7, {}));
    // One resource and one deficit item cancel out to a sum of 0, which is not above 0, so all
    // seven scales must end in "d".
    EXPECT_EQ(Count(psy, "RD_Charakter"), 7);
    for (const std::string& line : psy) {
        if (line.rfind("RD_Charakter", 0) == 0) {
            EXPECT_EQ(line.back(), 'd') << line;
        }
    }
    // Seven scales of two items each.
    EXPECT_EQ(Count(psy, "RD_Item"), 14);
    EXPECT_EQ(psy[6], "Bipolar: j");
    // "KV-S": the resource scales (three resource items of four) are "r".
    const std::vector<std::string> kvs = Lines(DorakOptionsText(1, {}));
    // Whole lines are compared here, since the letter to check is at the end. Scale 11 is "r"
    // although its third item is "d", because three resource items outweigh one deficit item.
    EXPECT_EQ(std::count(kvs.begin(), kvs.end(), "RD_Charakter11: r"), 1);
    EXPECT_EQ(std::count(kvs.begin(), kvs.end(), "RD_Charakter1: d"), 1);
    EXPECT_EQ(std::count(kvs.begin(), kvs.end(), "RD_Item[11,1]: r"), 1);
    EXPECT_EQ(std::count(kvs.begin(), kvs.end(), "RD_Item[11,3]: d"), 1);
}

} // namespace dorak_options_test
