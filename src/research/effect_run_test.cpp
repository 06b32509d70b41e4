// The differences and effect sizes run: the groups of an interview, the
// counts, means and deviations over small folders, the comparisons, the ten
// documents, paired matching, the cache against the walks over the files,
// and the start button's closing texts.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>

#if defined(__linux__)
#include <sys/inotify.h>
#include <unistd.h>
#endif

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/casefile/casefile_lines.h"
#include "casedata/model/helpers.h"
#include "casedata/model/open_case.h"
#include "casegen/case_generator.h"
#include "groupstats/significance.h"
#include "groupstats/stat_record.h"
#include "research/effect_reports.h"
#include "research/effect_run.h"
#include "research/paired_matching.h"
#include "research/research_test_fixture.h"
#include "research/stat_variables.h"
#include "research/statistics_rows.h"

namespace effect_run_test {

namespace fs = std::filesystem;
using recordsearchtest::TCaseSpec;
using recordsearchtest::TItemAnswer;

constexpr int TopicG = 6, TopicVF = 21, TopicT = 24;

std::vector<int> GroupsOf(std::uint32_t mask)
{
    std::vector<int> groups;
    for (int g = 1; g <= StatisticsGroupCount; ++g)
        if (InGroup(mask, g)) groups.push_back(g);
    return groups;
}

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The cells of a line between its " $ " separators.
std::vector<std::string> CellsOf(const std::string& line)
{
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = line.find(" $ ", start);
        if (at == std::string::npos) {
            cells.push_back(line.substr(start));
            return cells;
        }
        cells.push_back(line.substr(start, at - start));
        start = at + 3;
    }
}

class EffectGroupsTest : public ::testing::Test {
protected:
    EffectGroupsTest() { ClearAllCaseData(); }
    ~EffectGroupsTest() override { ClearAllCaseData(); }

    static Befragung& Slot(int k, const std::string& form, const std::string& sex, Word age,
                           const std::string& delict = "n")
    {
        Befragung& r = Interviews[k];
        r.Loaded = true;
        r.InterviewNumber = k;
        r.TherapyForm = form;
        r.ClientSex = sex;
        r.AgeYears = age;
        r.Delict = delict;
        InterviewCount = std::max(InterviewCount, k);
        return r;
    }
    static std::vector<int> Of(int k) { return GroupsOf(EffectGroupsOf(Interviews[k])); }
};

// A woman in therapy whose first interview names no offence: not group 1,
// but the treatment side, her sex and age groups and the therapy forms her
// answers give; with an offence in the first interview group 1 as well.
TEST_F(EffectGroupsTest, ATreatmentInterviewEntersItsSideItsFirstInterviewsGroupsAndItsForms)
{
    Slot(0, "e", "w", 40);
    EXPECT_EQ(Of(0), (std::vector<int>{2, 4, 5, 10}));
    Slot(0, "e", "w", 21);
    EXPECT_EQ(Of(0), (std::vector<int>{2, 4, 6, 10}));
    Slot(0, "e", "w", 21, "g");
    EXPECT_EQ(Of(0), (std::vector<int>{1, 2, 4, 6, 7, 10}));
    Slot(0, "e", "w", 21, "n");

    // A later interview: its own offence letter, the first interview's sex
    // and age, VF02, its T03 and the previous interview's T03.
    Interviews[0].Answers[TopicT][3] = "4";
    Befragung& later = Slot(1, "g", "m", 50, "s");
    later.Answers[TopicVF][2] = "3";
    later.Answers[TopicT][3] = "5";
    EXPECT_EQ(Of(1), (std::vector<int>{2, 4, 6, 8, 11, 12, 13, 14}));

    // A termination is treatment because the client had a therapy; the
    // previous interview's T03 still names a form.
    Slot(2, "z", "w", 40);
    EXPECT_EQ(Of(2), (std::vector<int>{2, 4, 6, 14}));
}

// Control cases: the sex groups by the interview's own sex, the age groups
// by the first interview.  A client without a first interview in the
// folder has an empty first-interview slot: no delict (group 1), no sex (no
// sex group of the treatment side) and the age 0 (under 22), whatever its
// own interview says.
TEST_F(EffectGroupsTest, AControlInterviewAndAClientWithoutFirstInterview)
{
    Slot(0, "k", "w", 30, "g");
    Slot(1, "k", "m", 18, "o");
    EXPECT_EQ(Of(1), (std::vector<int>{1, 15, 16, 18, 22}));

    ClearAllCaseData();
    Slot(3, "e", "w", 40);
    EXPECT_EQ(Of(3), (std::vector<int>{1, 2, 6, 10}));
    ClearAllCaseData();
    Slot(2, "k", "m", 40, "n");
    EXPECT_EQ(Of(2), (std::vector<int>{1, 15, 16, 19}));
}

// The header of a document (up to its column header), its table lines with
// a cell other than "0" or empty, and the number of table lines.
std::string Digest(const std::string& text)
{
    std::string digest;
    std::size_t rows = 0;
    bool table = false;
    for (const std::string& line : LinesOf(text)) {
        if (!table) {
            digest += line + "\r\n";
            table = line.rfind(" EZ $ Variable", 0) == 0;
            continue;
        }
        ++rows;
        const std::vector<std::string> cells = CellsOf(line);
        for (std::size_t k = 2; k < cells.size(); ++k)
            if (!cells[k].empty() && cells[k] != "0") {
                digest += line + "\r\n";
                break;
            }
    }
    return digest + "table lines: " + std::to_string(rows) + "\r\n";
}

class EffectRunTest : public researchtest::ResearchTest {
protected:
    EffectRunTest() { PairingList.Clear(); }
    ~EffectRunTest() override
    {
        PairingList.Clear();
        LongitudinalModeFlag = false;
    }

    // Clients with an offence ("g"), so that every interview is in group 1.
    void Write(const std::string& name, std::vector<TItemAnswer> items = {}, const std::string& birth = "15.03.1980",
               const std::string& delict = "g")
    {
        TCaseSpec written;
        written.FileName = name;
        written.Delict = delict;
        written.BirthDate = birth;
        written.Items = std::move(items);
        WriteCase(written);
    }
    static TItemAnswer Income(int euro) { return {TopicG, 2, std::to_string(euro)}; }
    static TStatVariable IncomeVariable() { return ItemVariable(&TStatRecord::Anam_Items, TopicG, 2, 0); }
    static double Count(int g, int ez) { return ValueOf(StatCounts[g][ez], IncomeVariable()); }
    static double Mean(int g, int ez) { return ValueOf(StatMeans[g][ez], IncomeVariable()); }
    static double Deviation(int g, int ez) { return ValueOf(StatDeviations[g][ez], IncomeVariable()); }

    bool Run()
    {
        FolderCaseFileCount = CountInterviewFiles();
        return RunEffectStatistics(FolderCaseFileCount);
    }
    void Start()
    {
        FolderCaseFileCount = CountInterviewFiles();
        GroupstatStart_EffekteClick();
    }
    std::string Document(const std::string& base) const
    {
        return folder.ReadFile("Statistiken/" + EffectDocumentName(base));
    }
    // The line of the income at a time point in a document, "" when none.
    std::string IncomeLine(const std::string& base, const std::string& ez) const
    {
        const std::string label = " $ Anam VAR " + DerivedVariableLabels[TopicG][2][0] + " $ ";
        for (const std::string& line : LinesOf(Document(base)))
            if (line.rfind(ez + label, 0) == 0) return line;
        return "";
    }
};

// Two outpatient therapy clients and two control clients: counts, means and
// deviations per group and time point; a value present once has no
// deviation, a group without the value shows the deviation 0.
TEST_F(EffectRunTest, CountsMeansAndDeviationsPerGroupAndTimePoint)
{
    Edition(false);
    Write("0001w0ebp.ani", {Income(1000)});
    Write("0002w0ebp.ani", {Income(1200)});
    Write("0002w1ebp.ani", {Income(1300)});
    Write("0003m0kbp.ani", {Income(2000)}, "15.03.2005");
    Write("0004m0kbp.ani", {Income(2600)}, "15.03.2005");
    ASSERT_TRUE(Run());
    EXPECT_EQ(Count(1, 3), 4);
    EXPECT_EQ(Mean(1, 3), 1700);
    EXPECT_EQ(Count(2, 3), 2);
    EXPECT_EQ(Mean(4, 3), 1100);
    EXPECT_NEAR(Deviation(2, 3), std::sqrt(20000.0), 1e-9);
    EXPECT_EQ(Count(3, 3), 0);
    EXPECT_EQ(Deviation(3, 3), 0);
    EXPECT_TRUE(IsMissing(Mean(3, 3)));
    // The follow-up interview of the second client: once at EZ 4.
    EXPECT_EQ(Count(2, 4), 1);
    EXPECT_EQ(Mean(2, 4), 1300);
    EXPECT_TRUE(IsMissing(Deviation(2, 4)));
    EXPECT_EQ(Count(15, 3), 2);
    EXPECT_EQ(Count(19, 3), 2);   // born 2005, interviewed 2020
    EXPECT_EQ(Count(18, 3), 0);
    EXPECT_EQ(Mean(16, 3), 2300);
    EXPECT_EQ(GroupstatModel()["Info"].Text, "5 von 5");
    EXPECT_EQ(GroupstatState().ProgressDEV, 100);

    // The documents: d of TG all against KG all at EZ 3 with its sign, the
    // follow-up's single value without level and d, the counts as whole
    // numbers, the empty cell of the deviation where there is one value.
    ASSERT_TRUE(WriteEffectReports());
    const double sp = std::sqrt((20000.0 + 180000.0) / 2.0);
    const std::vector<std::string> d = CellsOf(IncomeLine("ZV_Effekte_TG_KG_Effektstaerken", " 3"));
    ASSERT_GE(d.size(), 3u);
    EXPECT_EQ(d[2], FormatNumber(3, (1100.0 - 2300.0) / sp));
    EXPECT_EQ(d[2].front(), '-');
    // The follow-up's single value at EZ 4: differences to EZ 3 (all, TG
    // all), no level.
    const std::string label = " $ Anam VAR " + DerivedVariableLabels[TopicG][2][0] + " $ ";
    int found = 0;
    for (const std::string& line : LinesOf(Document("ZV_Effekte_Laengsschnitt_Differenzen")))
        if (line.rfind(label, 0) == 0) {
            const std::vector<std::string> cells = CellsOf(line);
            EXPECT_EQ(cells[2], "-400");
            EXPECT_EQ(cells[3], "200");
            ++found;
        }
    EXPECT_EQ(found, 1);
    EXPECT_EQ(Document("ZV_Effekte_Laengsschnitt_Signifikanz").find(label), std::string::npos);
    EXPECT_EQ(CellsOf(IncomeLine("ZV_Effekte_NNN", " 4"))[3], "1");
    EXPECT_EQ(CellsOf(IncomeLine("ZV_Effekte_Streuungen", " 4"))[2], "");
    EXPECT_EQ(CellsOf(IncomeLine("ZV_Effekte_Streuungen", " 3"))[4], "0");   // TG m has no value
}

// The run and its documents keep the figures in the run's samples; the
// whole tables (140 MB each) are made from them only where they are read,
// and another run's clearing drops what was not read yet.
TEST_F(EffectRunTest, TheWholeTablesAreFilledOnlyWhenRead)
{
    Edition(false);
    Write("0001w0ebp.ani", {Income(1000)});
    Write("0002w0ebp.ani", {Income(1200)});
    ASSERT_TRUE(Run());
    ASSERT_TRUE(WriteEffectReports());
    EXPECT_FALSE(StatCounts.Allocated());
    EXPECT_FALSE(StatMeans.Allocated());
    EXPECT_FALSE(StatDeviations.Allocated());
    EXPECT_EQ(Count(1, 3), 2);
    EXPECT_TRUE(StatCounts.Allocated());
    EXPECT_FALSE(StatMeans.Allocated());
    ClearGroupStatistics();
    EXPECT_EQ(Count(1, 3), 0);
    EXPECT_EQ(Mean(1, 3), 0);
    EXPECT_EQ(Deviation(1, 3), 0);
}

// A man of 40 and a woman of 40 whose first interviews are not in the
// folder, both without offence in their own interviews: their first-interview
// slot is empty, so both count in "all", the man in no sex group of the
// treatment side, both in the groups under 22.
TEST_F(EffectRunTest, ClientsWithoutTheirFirstInterviewCountByTheEmptySlot)
{
    Edition(false);
    Write("0005m1ebp.ani", {Income(1000)}, "15.03.1980", "n");
    Write("0006w1kbp.ani", {Income(3000)}, "15.03.1980", "n");
    ASSERT_TRUE(Run());
    const auto total = [](int g) {
        double n = 0;
        for (int ez = 0; ez <= 8; ++ez) n += Count(g, ez);
        return n;
    };
    EXPECT_EQ(total(1), 2);
    EXPECT_EQ(total(2), 1);
    EXPECT_EQ(total(3), 0);
    EXPECT_EQ(total(4), 0);
    EXPECT_EQ(total(5), 0);
    EXPECT_EQ(total(6), 1);
    EXPECT_EQ(total(15), 1);
    EXPECT_EQ(total(17), 1);   // the control side's sex is the interview's own
    EXPECT_EQ(total(18), 0);
    EXPECT_EQ(total(19), 1);
}

// Two interviews in all: the difference, but no level and no d.
TEST_F(EffectRunTest, TwoInterviewsGiveTheDifferenceButNoLevelAndNoEffectSize)
{
    Edition(false);
    Write("0001m0ebp.ani", {Income(1000)});
    Write("0002m0kbp.ani", {Income(1500)});
    ASSERT_TRUE(Run());
    ASSERT_TRUE(WriteEffectReports());
    EXPECT_EQ(CellsOf(IncomeLine("ZV_Effekte_TG_KG_Differenzen", " 3"))[2], "-500");
    EXPECT_EQ(IncomeLine("ZV_Effekte_TG_KG_Signifikanz", " 3"), "");
    EXPECT_EQ(IncomeLine("ZV_Effekte_TG_KG_Effektstaerken", " 3"), "");
}

TEST_F(EffectRunTest, TheComparisonsOfTwoSamples)
{
    InitCatalogue();
    TGroupSamples& samples = EffectSamples();
    samples.Clear();
    for (int g : {1, 2}) samples.Set(g, 0, TStatVariable{0}, 12, MissingValueD, MissingValueD);   // the interviews of the sample
    const TStatVariable v = TopicVariable(&TStatRecord::Anam_RDQ, 1);
    const auto set = [&](int g, double n, double m, double s) { samples.Set(g, 0, v, n, m, s); };
    set(1, 12, 10, 2);
    set(2, 10, 12, 3);
    TComparedFigures r;
    const double sp = std::sqrt((11 * 4.0 + 9 * 9.0) / 20.0);
    TSampleComparison::Difference(GroupSample(1, 0), GroupSample(2, 0), r);
    EXPECT_EQ(r.Value(v), -2);
    TSampleComparison::EffectSize(GroupSample(1, 0), GroupSample(2, 0), r);
    EXPECT_DOUBLE_EQ(r.Value(v), -2 / sp);
    TSampleComparison::Level(GroupSample(1, 0), GroupSample(2, 0), r);
    const double t = -2 / sp * std::sqrt(120.0 / 22.0);
    EXPECT_EQ(r.Value(v), TTestSignificanceLevel(20, t));
    EXPECT_LT(r.Value(v), 0);
    EXPECT_EQ(r.State(v), 1);
    // No figure where a sample's count gives no mean; the element next to
    // it has none.
    EXPECT_TRUE(IsMissing(r.Value(TopicVariable(&TStatRecord::Anam_RDQ, 2))));
    EXPECT_EQ(r.State(TopicVariable(&TStatRecord::Anam_RDQ, 2)), 0);
    // One value in a sample: a difference but no deviation, so no level.
    set(2, 1, 12, MissingValueD);
    TSampleComparison::Difference(GroupSample(1, 0), GroupSample(2, 0), r);
    EXPECT_EQ(r.Value(v), -2);
    TSampleComparison::Level(GroupSample(1, 0), GroupSample(2, 0), r);
    EXPECT_TRUE(IsMissing(r.Value(v)));
    EXPECT_EQ(r.State(v), 0);
    // Means and deviations of 56789 are figures, and so is what is made of
    // them: a difference of 56789 is one too.
    set(1, 12, 56789, 56789);
    set(2, 10, 0, 3);
    TSampleComparison::Difference(GroupSample(1, 0), GroupSample(2, 0), r);
    EXPECT_EQ(r.Value(v), 56789);
    EXPECT_EQ(r.State(v), 1);
    TSampleComparison::EffectSize(GroupSample(1, 0), GroupSample(2, 0), r);
    const double spLarge = std::sqrt((11 * 56789.0 * 56789.0 + 9 * 9.0) / 20.0);
    EXPECT_DOUBLE_EQ(r.Value(v), 56789 / spLarge);
    EXPECT_EQ(r.State(v), 1);
}

// The ten documents of a small folder, with their names and columns.
TEST_F(EffectRunTest, TheTenDocumentsOfASmallFolder)
{
    WriteSmallFolder();
    Write("0031m2ebp.ani", {Income(4)});
    Write("0040w0kbp.ani", {Income(3)}, "01.01.2004");
    Write("0041m0khp.ani", {Income(2)}, "01.01.2004");
    Write("0041m1zhp.ani", {Income(2)}, "01.01.2004");
    GroupstatModel()["Kurzform"].Checked = true;
    Start();
    EXPECT_EQ(GroupstatModel()["Info"].Text, "Ergebnisse im Ordner \"Statistiken\" gespeichert");
    EXPECT_EQ(GroupstatModel()["Abbrechen"].Text, "Beenden");
    const char* bases[] = {
        "ZV_Effekte_Mittelwerte",          "ZV_Effekte_Streuungen",
        "ZV_Effekte_NNN",                  "ZV_Effekte_Laengsschnitt_Differenzen",
        "ZV_Effekte_Laengsschnitt_Signifikanz", "ZV_Effekte_Querschnitt_Differenzen",
        "ZV_Effekte_Querschnitt_Signifikanz",   "ZV_Effekte_TG_KG_Differenzen",
        "ZV_Effekte_TG_KG_Signifikanz",    "ZV_Effekte_TG_KG_Effektstaerken",
    };
    for (const char* base : bases) {
        const std::string text = Document(base);
        // Counts and deviations have a line for every variable at every time
        // point: their golden files keep the header, the lines with a value
        // other than 0 and the number of lines.
        const bool whole = std::string(base) != "ZV_Effekte_NNN" && std::string(base) != "ZV_Effekte_Streuungen";
        ExpectGolden(whole ? text : Digest(text), std::string("effect/") + base + ".doc");
    }

    // Without the offender option: 16 groups, 14 cross-sectional columns, 5
    // treatment-control columns; the codes table keeps its values.
    const auto header = [&](const std::string& base, const std::string& start) {
        for (const std::string& line : LinesOf(Document(base)))
            if (line.rfind(start, 0) == 0) return line;
        return std::string();
    };
    const auto columns = [](const std::string& line) { return CellsOf(line.substr(0, line.find("$ Bemerkung"))).size() - 2; };
    EXPECT_EQ(columns(header("ZV_Effekte_Mittelwerte", " EZ $ Variable")), 16u);
    const std::string cross = header("ZV_Effekte_Querschnitt_Signifikanz", "EZ $ Kriterium");
    EXPECT_EQ(columns(cross), 14u);
    EXPECT_NE(cross.find(" $ TG m vs. TG w $ TG >=22 J. vs. TG <22 J. $ TG Einzel vs. TG Gruppe G"), std::string::npos);
    const std::string treatment = header("ZV_Effekte_TG_KG_Effektstaerken", "EZ $ Kriterium");
    EXPECT_EQ(columns(treatment), 5u);
    EXPECT_NE(treatment.find(StatisticsGroupNames[2] + " vs. " + StatisticsGroupNames[15]), std::string::npos);
    EXPECT_NE(Document("ZV_Effekte_TG_KG_Differenzen").find("\r\nTG all vs. KG all = " + StatisticsGroupNames[2]),
              std::string::npos);
    EXPECT_EQ(StatisticsGroupCodes[2], "TG all");
    EXPECT_TRUE(StatisticsGroupNames[7].empty());

    // Every longitudinal comparison writes its empty line and title row,
    // with rows or without.
    const std::string longitudinal = Document("ZV_Effekte_Laengsschnitt_Signifikanz");
    for (const TLongitudinalComparison& c : LongitudinalComparisons)
        EXPECT_NE(longitudinal.find("\r\n\r\n" + std::string(c.Title) + " $ Variable $ all $ "), std::string::npos)
            << c.Title;
    EXPECT_NE(longitudinal.find(std::string(LongitudinalComparisons[12].Title) + " $ Variable"), std::string::npos);
}

TEST_F(EffectRunTest, TheShortFormAndTheArchiveNameTheDocuments)
{
    GroupstatModel()["Kurzform"].Checked = true;
    ArchiveModeFlag = true;
    EXPECT_EQ(EffectDocumentName("ZV_Effekte_Querschnitt_Signifikanz"), "ZV_Effekte_Querschnitt_Signifikanz_kurz_Archiv.doc");
    ArchiveModeFlag = false;
    EXPECT_EQ(EffectDocumentName("ZV_Effekte_NNN"), "ZV_Effekte_NNN_kurz.doc");
    GroupstatModel()["Kurzform"].Checked = false;
    EXPECT_EQ(EffectDocumentName("ZV_Effekte_NNN"), "ZV_Effekte_NNN.doc");
}

// "Vorhandene PM-Liste nutzen": the criterion flags are cleared and the
// stored list decides who takes part.
TEST_F(EffectRunTest, AStoredPairingListDecidesWhoTakesPart)
{
    Edition(false);
    Write("0001m0ebp.ani", {Income(1000)});
    Write("0002m0kbp.ani", {Income(2000)});
    Write("0003m0ebp.ani", {Income(3000)});
    folder.WriteFile("Aktuell/pm_list.txt", "0003m\r\n0002m\r\n");
    OpenEffectSizeDialog();
    TFormModel& m = GroupstatModel();
    m["Pairedmatch"].Checked = true;
    m["pm_list"].Checked = true;
    m["Krit_1"].Checked = true;
    Start();
    EXPECT_TRUE(PairedMatchingFlag);
    EXPECT_TRUE(UsePairedMatchingListFlag);
    for (int k = 1; k <= 10; ++k) EXPECT_FALSE(PairedMatchingCriterionFlags[k]) << k;
    EXPECT_EQ(Count(1, 3), 2);
    EXPECT_EQ(Mean(2, 3), 3000);
    EXPECT_EQ(Mean(15, 3), 2000);
    EXPECT_EQ(folder.ReadFile("Aktuell/pm_list.txt"), "0003m\r\n0002m\r\n");
}

// A document that cannot be written: its message, the documents before it
// written, the previous file kept, no closing texts.
TEST_F(EffectRunTest, AFailedDocumentEndsTheWritingWithItsMessage)
{
    Edition(false);
    Write("0001m0ebp.ani", {Income(1000)});
    folder.WriteFile("Statistiken/ZV_Effekte_Querschnitt_Differenzen.doc", "alt");
    fs::create_directories(folder / "Statistiken/ZV_Effekte_Querschnitt_Signifikanz.doc");
    fs::create_directories(folder / "Statistiken/ZV_Effekte_NNN.doc");
    Start();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("ZV_Effekte_NNN.doc"), std::string::npos);
    EXPECT_TRUE(fs::exists(folder / "Statistiken/ZV_Effekte_Streuungen.doc"));
    EXPECT_EQ(folder.ReadFile("Statistiken/ZV_Effekte_Querschnitt_Differenzen.doc"), "alt");
    EXPECT_EQ(GroupstatModel()["Info"].Text, "Ergebnisse speichern ...");
    EXPECT_EQ(GroupstatModel()["Abbrechen"].Text, "Abbrechen");
    EXPECT_EQ(StatisticsGroupCodes[2], "TG all");
    EXPECT_FALSE(LongitudinalModeFlag);
}

TEST_F(EffectRunTest, NoFileOnlyClearsTheTables)
{
    StatMeans[2][3].Anam_RDQ[0] = 7;
    EXPECT_TRUE(RunEffectStatistics(0));
    EXPECT_EQ(StatMeans[2][3].Anam_RDQ[0], 0);
    EXPECT_FALSE(fs::exists(folder / "Statistiken"));
}

// --- the run cache and the reading of the walk's text ----------------------------

std::vector<std::uint64_t> TablesBits()
{
    return researchtest::TableBits({&StatCounts.get(), &StatMeans.get(), &StatDeviations.get()},
                                   StatisticsGroupCount, 0, 8);
}

TEST_F(EffectRunTest, TheCacheGivesTheTablesOfTheWalksOverTheFiles)
{
    Edition(true);
    casegen::Options options;
    options.Interviews = 4;
    options.ControlShare = 0.4;
    casegen::WriteClients(6, options);
    ui.Clear();
    RunCacheEnabled = false;
    ASSERT_TRUE(Run());
    const std::vector<std::uint64_t> walked = TablesBits();
    ASSERT_GT(StatCounts[1][3].Anam_Items[0][0][0] + StatCounts[1][0].Anam_Items[0][0][0], 0);
    for (std::size_t bound : {std::size_t{256} << 20, std::size_t{0}}) {
        RunCacheEnabled = true;
        RunCacheMemoryBound = bound;
        ASSERT_TRUE(Run());
        EXPECT_TRUE(TablesBits() == walked) << "bound " << bound;
    }
}

// How often each case file of a folder is opened while the watch lives, as
// the system tells (nothing where it cannot watch the folder).
class TFileOpenings {
public:
    explicit TFileOpenings(const fs::path& folder)
    {
#if defined(__linux__)
        watch = inotify_init1(IN_NONBLOCK);
        if (watch >= 0 && inotify_add_watch(watch, folder.c_str(), IN_OPEN) < 0) {
            close(watch);
            watch = -1;
        }
#else
        (void)folder;
#endif
    }
    ~TFileOpenings()
    {
#if defined(__linux__)
        if (watch >= 0) close(watch);
#endif
    }
    TFileOpenings(const TFileOpenings&) = delete;
    TFileOpenings& operator=(const TFileOpenings&) = delete;

    bool Watching() const { return watch >= 0; }
    // The openings of each file since the last call.
    std::map<std::string, int> Take()
    {
        std::map<std::string, int> opened;
#if defined(__linux__)
        alignas(inotify_event) char buffer[1 << 16];
        for (;;) {
            const ssize_t got = read(watch, buffer, sizeof buffer);
            if (got <= 0) break;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && (event->mask & IN_ISDIR) == 0) ++opened[event->name];
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
#endif
        return opened;
    }

private:
    int watch = -1;
};

// A pairing made anew on criteria hands the files it read to the walk: the
// tables are those of the run whose walk reads every file itself (the same
// pairs from the stored list), each file of a paired client is read from
// disk once, and a file of a client without a pair, which the pairing
// looked at and let go, is read once more by the walk for its header.
TEST_F(EffectRunTest, APairingOnCriteriaHandsTheFilesItReadToTheWalk)
{
    Edition(true);
    casegen::Options options;
    options.Interviews = 3;
    options.ControlShare = 0.4;
    casegen::WriteClients(15, options);
    TFileOpenings openings(folder / "Aktuell");
    if (!openings.Watching()) GTEST_SKIP() << "the system tells no openings of files";
    const std::vector<std::vector<int>> criteriaSets = {{}, {4}, {2, 4, 9}};
    for (const std::vector<int>& criteria : criteriaSets) {
        std::string label = "criteria";
        for (int k : criteria) label += " " + std::to_string(k);
        PairedMatchingFlag = true;
        UsePairedMatchingListFlag = false;
        for (int k = 1; k <= 10; ++k) PairedMatchingCriterionFlags[k] = false;
        for (int k : criteria) PairedMatchingCriterionFlags[k] = true;
        ReloadClientFlag = true;
        openings.Take();
        ASSERT_TRUE(Run()) << label;
        const std::map<std::string, int> opened = openings.Take();
        ASSERT_GT(PairingList.UsedCount(), 0) << label;
        const std::vector<std::uint64_t> paired = TablesBits();
        int pairedFiles = 0;
        for (const fs::path& path : FindCaseFiles("*.ani")) {
            const std::string name = path.filename().string();
            const auto found = opened.find(name);
            const int times = found == opened.end() ? 0 : found->second;
            if (PairIdUsed(name.substr(0, 5))) {
                EXPECT_EQ(times, 1) << label << ": " << name;
                ++pairedFiles;
            } else {
                EXPECT_GE(times, 1) << label << ": " << name;
                EXPECT_LE(times, 2) << label << ": " << name;
            }
        }
        EXPECT_GT(pairedFiles, 0) << label;

        UsePairedMatchingListFlag = true;
        ReloadClientFlag = true;
        ASSERT_TRUE(Run()) << label;
        EXPECT_TRUE(TablesBits() == paired) << label;
    }
}

// Reading an interview from the text its walk already read gives the record
// of reading the file by its name.
TEST_F(EffectRunTest, TheWalksTextGivesTheRecordOfTheFile)
{
    Edition(true);
    casegen::Options options;
    options.Interviews = 3;
    casegen::WriteClients(3, options);
    const auto byName = std::make_unique<TStatRecord>();
    const auto byText = std::make_unique<TStatRecord>();
    int compared = 0;
    for (const fs::path& path : FindCaseFiles("*.ani")) {
        const std::string name = path.filename().string();
        ClearAllCaseData();
        ParseCaseFileName(name);
        ASSERT_TRUE(ReadInterviewFile(name, Interviews[CurrentInterviewNumber]));
        StatRecordFromInterview(Interviews[CurrentInterviewNumber], *byName);
        ClearAllCaseData();
        ParseCaseFileName(name);
        CaseTextFile text;
        ASSERT_TRUE(OpenCaseFile(name, text));
        ReadCaseHeaderFromText(name, text);
        ASSERT_TRUE(ReadInterviewFile(name, &text, Interviews[CurrentInterviewNumber]));
        StatRecordFromInterview(Interviews[CurrentInterviewNumber], *byText);
        std::vector<std::uint64_t> a, b;
        ForEachActiveRun(
            [&](int n, const double* x, const double* y) {
                for (int i = 0; i < n; ++i) {
                    a.push_back(std::bit_cast<std::uint64_t>(x[i]));
                    b.push_back(std::bit_cast<std::uint64_t>(y[i]));
                }
            },
            std::as_const(*byName), std::as_const(*byText));
        EXPECT_TRUE(a == b) << name;
        ++compared;
    }
    EXPECT_GE(compared, 9);
}

} // namespace effect_run_test
