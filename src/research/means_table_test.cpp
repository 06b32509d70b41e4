// The means table of the means run: the golden file of the small folder,
// its lines and cell groups, archive mode and the fields that need quotes.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "casedata/casefile/case_folder.h"
#include "casedata/catalogue/test_catalogue.h"
#include "research/means_run.h"
#include "research/means_table.h"
#include "research/research_test_fixture.h"

namespace means_table_test {

namespace fs = std::filesystem;

class MeansTableTest : public researchtest::ResearchTest {
protected:
    std::string RunAndRead(const std::string& file = "ZV_Mittelwerte.csv")
    {
        FolderCaseFileCount = CountInterviewFiles();
        RunNormStatistics(FolderCaseFileCount);
        return zvtest::ReadWholeFile(folder / "Statistiken" / file);
    }
    static bool HasLine(const std::string& text, const std::string& line)
    {
        return text.find("\r\n" + line + "\r\n") != std::string::npos;
    }
    // The table in short for its golden file: the head as it is, then every
    // variable once by its label, each followed only by its rows with a
    // group of ten or more (the others read "x ; x ; 0" throughout).
    static std::string Digest(const std::string& table)
    {
        std::istringstream in(table);
        std::string digest, line, label;
        bool head = true;
        while (std::getline(in, line)) {
            if (head) {
                digest += line + "\n";
                head = line.rfind(" BZ ;", 0) != 0;
                continue;
            }
            const std::size_t from = line.find(" ; ") + 3;
            const std::size_t to = line.find(" ;", from);
            const std::string current = line.substr(from, to - from);
            if (current != label) digest += (label = current) + "\n";
            std::string cells = line.substr(to + 2);
            if (cells.front() == ' ') cells.erase(0, 1);
            bool filled = false;
            for (std::size_t at = 0; at + 11 <= cells.size(); at += 12)
                if (cells.compare(at, 11, "x ; x ; 0 ;") != 0) filled = true;
            if (filled) digest += line + "\n";
        }
        return digest;
    }
};

TEST_F(MeansTableTest, TheSmallFolderGivesTheGoldenTable)
{
    WriteSmallFolder();
    const std::string table = RunAndRead();
    ExpectGolden(Digest(table), "means_table/ZV_Mittelwerte_short.txt");

    EXPECT_EQ(table.rfind("ZELVARION Mittelwerte, Standardabweichungen, Häufigkeiten vom 07.03.2026:\r\n", 0), 0u);
    EXPECT_TRUE(HasLine(table, "1 Vergleichsgruppe allgemein, 2 Männer allgemein, 3 Frauen allgemein"));
    // Twelve incomes, six of 2 and six of 3, in group 1 at time point 4;
    // the six of each sex stay below ten.
    EXPECT_TRUE(HasLine(table, " 4 ; MSI 1_0 ; 2 ; 1.491 ; 10 ; x ; x ; 0 ; x ; x ; 0 ; "));
    EXPECT_TRUE(HasLine(table, " 4 ; MSI 2_0 ; x ; x ; 0 ; x ; x ; 0 ; x ; x ; 0 ; "));
    // Test 4 has two situations: the summary rows without PK and SIT.
    const std::string& code = TestDisplayCodes[4];
    for (const char* type : {"AN", "AD", "REA", "DEA"})
        EXPECT_TRUE(HasLine(table, " 1 ; " + std::string(type) + " " + code + " ; x ; x ; 0 ; x ; x ; 0 ; x ; x ; 0 ; "))
            << type;
    for (const char* type : {"PK", "SIT"}) EXPECT_FALSE(HasLine(table, " 1 ; " + std::string(type) + " " + code + " ; x ; x ; 0 ; x ; x ; 0 ; x ; x ; 0 ; ")) << type;
    // Block 11 has no blank after the label's semicolon.
    EXPECT_NE(table.find(" 1 ; DIFF Test RDQ DIM " + code + " " + TestScaleCodes[4][1] + " ;x ; x ; 0 ; "),
              std::string::npos);
}

TEST_F(MeansTableTest, AMeanOfTwoAndAHalfIsWrittenAsItIs)
{
    Edition(false);
    for (int c = 1; c <= 10; ++c) WriteInterview("00" + std::to_string(40 + c) + "m0ebp.ani", "n", {{TopicMsi, 1, c <= 5 ? "2" : "3"}});
    const std::string table = RunAndRead();
    EXPECT_TRUE(HasLine(table, " 4 ; MSI 1_0 ; 2.5 ; .527 ; 10 ; 2.5 ; .527 ; 10 ; x ; x ; 0 ; ")) << table.substr(0, 2000);
}

TEST_F(MeansTableTest, ArchiveModeWritesItsOwnTable)
{
    WriteInterview("0012m0ebp.ani", "n");
    folder.WriteFile("Statistiken/ZV_Mittelwerte.csv", "alt\r\n");
    ArchiveModeFlag = true;
    const std::string table = RunAndRead("ZV_Mittelwerte_Archiv.csv");
    ArchiveModeFlag = false;
    EXPECT_FALSE(table.empty());
    EXPECT_EQ(folder.ReadFile("Statistiken/ZV_Mittelwerte.csv"), "alt\r\n");
}

TEST(MeansTableFields, AFieldWithSemicolonOrQuoteIsQuoted)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Anam RDQ H", "Anam RDQ H"},
        {"SYN a;b", "\"SYN a;b\""},
        {"SYN \"x\"", "\"SYN \"\"x\"\"\""},
        {"", ""},
    };
    for (const auto& [field, written] : cases) EXPECT_EQ(CsvField(field), written) << field;
}

} // namespace means_table_test
