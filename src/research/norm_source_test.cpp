// The reference-value source: the golden modules of the small folder, the
// cells a module carries, and the modules' place and failures.
#include <gtest/gtest.h>

#include <filesystem>

#include "casedata/casefile/case_folder.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "groupstats/stat_record.h"
#include "research/means_run.h"
#include "research/norm_source.h"
#include "research/research_test_fixture.h"

namespace norm_source_test {

namespace fs = std::filesystem;

// Runs the means calculation in a prepared folder or fills the statistics arrays by hand, then
// checks the module text. Procedure cuts out one group and time point, so that an absent cell can
// be told from one that appears elsewhere in the module.
class NormSourceTest : public researchtest::ResearchTest {
protected:
    // Ticks the option for the source modules and then starts the run. The interview files are
    // counted first, because the run takes that number as its argument.
    void RunWithSource()
    {
        GroupstatModel()["ZV_Code"].Checked = true;
        FolderCaseFileCount = CountInterviewFiles();
        RunNormStatistics(FolderCaseFileCount);
    }
    // Reads from "Aktuell", the working folder of these tests.
    std::string Module(const std::string& name) { return folder.ReadFile("Aktuell/" + name); }

    // The body of procedure T_MSN_Werte_<g>_<k> in a module.
    static std::string Procedure(const std::string& module, int g, int k)
    {
        // Line ends are part of the search text, so the head matches the definition and not the
        // call in the loader.
        const std::string head = "void T_MSN_Werte_" + std::to_string(g) + "_" + std::to_string(k) + "()\r\n{\r\n";
        const std::size_t from = module.find(head);
        // A procedure that is not there gives an empty body. A check that something is absent
        // would then pass too, so such checks stand beside one that expects text.
        if (from == std::string::npos) return {};
        // The first brace at the start of a line closes the procedure. The match begins at the
        // blank line before it, so the body keeps the line end of its last entry.
        const std::size_t to = module.find("\r\n}\r\n", from);
        return module.substr(from + head.size(), to - from - head.size());
    }
};

TEST_F(NormSourceTest, TheSmallFolderGivesTheGoldenModules)
{
    WriteSmallFolder();
    RunWithSource();
    for (const char* name : {"t_msn.cpp", "t_msn_2.cpp", "t_msn_3.cpp"})
        ExpectGolden(Module(name), std::string("norm_source/") + name);
    // The small folder has three named groups, so a fourth module must not appear.
    EXPECT_FALSE(fs::exists(folder / "Aktuell/t_msn_4.cpp"));
    // The modules belong in the working folder, not beside the statistics tables.
    EXPECT_FALSE(fs::exists(folder / "Statistiken/t_msn.cpp"));

    const std::string first = Module("t_msn.cpp");
    EXPECT_NE(first.find("  T_MSN_Werte_1_7();\r\n  // Weitere Vergleichsgruppen\r\n  T_Werte_laden_2();\r\n"
                         "  T_Werte_laden_3();\r\n}\r\n"),
              std::string::npos);
    // Only the module of group 1 lists the other groups.
    EXPECT_EQ(Module("t_msn_2.cpp").find("Weitere"), std::string::npos);
    // Time point 1 has no interview: the 19 section comments alone.
    EXPECT_EQ(Procedure(first, 1, 1),
              "  // Anam RDQ\r\n  // Anam RDQ korr\r\n  // Anam DIFF RDQ\r\n  // Anam DIFF RDQ korr\r\n"
              "  // Tests RES\r\n  // Tests DIM RDQ\r\n  // Tests SIT RDQ\r\n  // Tests SSW\r\n"
              "  // Tests Diff RES\r\n  // Tests Diff DIM RDQ\r\n  // Tests Diff SIT RDQ\r\n  // Tests Diff SSW\r\n"
              "  // Prognosen SB\r\n  // Prognosen FB\r\n  // Prognosen Diff SB\r\n  // Prognosen Diff FB\r\n"
              "  // Synopse Var\r\n  // Synopse Diff\r\n  // MSI\r\n");
    // MSI item 1 was counted ten times, item 2 nine times.
    const std::string outpatient = Procedure(first, 1, 4);
    EXPECT_NE(outpatient.find("  T_MEA[1][4].MSI[1][0] = 2       ; T_DEV[1][4].MSI[1][0] = 1.491   ; "
                              "T_NNN[1][4].MSI[1][0] = 10      ; \r\n"),
              std::string::npos);
    // Nine is just below the limit, so the item has no line at all, not even one with a zero
    // count.
    EXPECT_EQ(outpatient.find(".MSI[2][0]"), std::string::npos);

    // A second run on the same day writes the same modules.
    RunWithSource();
    // The date in the module's head is the one part that depends on the day. The run must also
    // start from fresh sums, or the counts would grow.
    EXPECT_EQ(Module("t_msn.cpp"), first);
}

// Cells whose test has no display code, whose scale has no code or whose
// facet has no label never reach a module, whatever their counts.
TEST_F(NormSourceTest, UnnamedTestsScalesAndFacetsWriteNothing)
{
    // Works on the arrays directly, without interviews, so the counts can be placed in cells that
    // a run might not reach.
    Edition(false);
    ClearGroupStatistics();
    // Zero means "not found yet", which works because the catalogue slots are searched from 1.
    int scale = 0, facetRow = 0, facet = 0;
    for (int p = 1; p <= 11 && scale == 0; ++p)
        if (PrognosisScaleCodes[p].empty()) scale = p;
    for (int r = 1; r <= 20 && facet == 0; ++r)
        for (int c = 1; c <= 30 && facet == 0; ++c)
            if (SynopsisLabels[r][c].empty()) facetRow = r, facet = c;
    // The case depends on slot 16 having no display code; if the catalogue gave it one, the checks
    // below would test something else.
    ASSERT_TRUE(TestDisplayCodes[16].empty());
    ASSERT_GT(facet, 0);
    // The counts of group 2 at time point 3, the same pair that is later asked of Procedure.
    TStatRecord& n = StatCounts[2][3];
    // Fifty is well above the limit, so only the missing name can keep the cell out.
    n.Test_Res[16][0][0] = 50;
    // The catalogue may have a code for all eleven scales; this part is then left out.
    if (scale > 0) n.prognose_vergleich_s[scale] = 50;
    n.Syn_Var[facetRow][facet] = 50;
    // Two neighbouring topics on either side of the limit: ten is written, nine is not.
    n.Anam_RDQ[5] = 10;
    n.Anam_RDQ[6] = 9;
    // Four decimals show the rounding to three: 52.3456 is expected as 52.346.
    StatMeans[2][3].Anam_RDQ[5] = 52.3456;
    StatDeviations[2][3].Anam_RDQ[5] = 11.2;
    StatMeans[2][3].Anam_RDQ[6] = 40;
    const std::string body = Procedure(NormSourceText(2, 3), 2, 3);
    // The other counts were cleared, so one line of this field would already be wrong.
    EXPECT_EQ(body.find("Test_Res[16]"), std::string::npos);
    EXPECT_EQ(body.find("Syn_Var["), std::string::npos);
    EXPECT_EQ(body.find("prognose_vergleich_s["), std::string::npos);
    EXPECT_NE(body.find("  T_MEA[2][3].Anam_RDQ[5] = 52.346  ; T_DEV[2][3].Anam_RDQ[5] = 11.2    ; "
                        "T_NNN[2][3].Anam_RDQ[5] = 10      ; \r\n"),
              std::string::npos);
    EXPECT_EQ(body.find("Anam_RDQ[6]"), std::string::npos);
}

TEST_F(NormSourceTest, AMissingMeanAboveNineIsWrittenAsTheMissingValue)
{
    Edition(true);
    ClearGroupStatistics();
    StatCounts[4][1].Anam_RDQ[0] = 57;
    // The count of 57 admits the cell although its mean is missing. The marker must then appear as
    // the number 56789 and not be dropped or blanked.
    StatMeans[4][1].Anam_RDQ[0] = MissingValueD;
    // A negative value shows that the sign and the leading zero are kept and fit the width of
    // seven.
    StatDeviations[4][1].Anam_RDQ[0] = -0.25;
    // The group count of nine has no effect on group 4; it is used again below for group 1.
    const std::string module = NormSourceText(4, 9);
    EXPECT_NE(module.find("  T_MEA[4][1].Anam_RDQ[0] = 56789   ; T_DEV[4][1].Anam_RDQ[0] = -0.25   ; "
                          "T_NNN[4][1].Anam_RDQ[0] = 57      ; \r\n"),
              std::string::npos);
    // Searching backwards from position 0 can match only at the very start of the module.
    EXPECT_EQ(module.rfind("// T_MSN_4\r\n", 0), 0u);
    EXPECT_NE(module.find("void T_Werte_laden_4()\r\n{\r\n  T_MSN_Werte_4_1();"), std::string::npos);
    // With nine groups the master loader calls the loaders 2 to 9.
    const std::string master = NormSourceText(1, 9);
    EXPECT_NE(master.find("  // Weitere Vergleichsgruppen\r\n  T_Werte_laden_2();\r\n  T_Werte_laden_3();\r\n"
                          "  T_Werte_laden_4();\r\n  T_Werte_laden_5();\r\n  T_Werte_laden_6();\r\n"
                          "  T_Werte_laden_7();\r\n  T_Werte_laden_8();\r\n  T_Werte_laden_9();\r\n}\r\n"),
              std::string::npos);
}

TEST_F(NormSourceTest, AModuleThatCannotBeWrittenStopsTheWriting)
{
    WriteInterview("0012m0ebp.ani", "n");
    // A directory with the module's name makes writing the second file fail, while the first and
    // third names stay free.
    fs::create_directories(folder / "Aktuell/t_msn_2.cpp");
    RunWithSource();
    // Group 1 comes before the failure and keeps its module; group 3 comes after it and is not
    // reached.
    EXPECT_TRUE(fs::is_regular_file(folder / "Aktuell/t_msn.cpp"));
    EXPECT_FALSE(fs::exists(folder / "Aktuell/t_msn_3.cpp"));
    // Must stop the test here, because back() on an empty list is undefined.
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_NE(ui.messages.back().find("t_msn_2.cpp"), std::string::npos);
    // The closing text must not report success after a failed module, yet the button has to show
    // that the run is over.
    EXPECT_NE(GroupstatModel()["Info"].Text, "Ergebnisse im Ordner \"Statistiken\" gespeichert.");
    EXPECT_EQ(GroupstatModel()["Abbrechen"].Text, "Beenden");
}

} // namespace norm_source_test
