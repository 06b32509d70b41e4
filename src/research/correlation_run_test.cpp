// The correlation run and its documents: the reference variables and their
// sections, the groups and time points, the filters and cells of the rows,
// the correlations themselves, the cache against the walks over the files,
// and what the start button says when nothing is saved.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "casedata/casefile/case_folder.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/helpers.h"
#include "casedata/model/open_case.h"
#include "casegen/case_generator.h"
#include "groupstats/stat_record.h"
#include "research/correlation_products.h"
#include "research/correlation_reports.h"
#include "research/correlation_run.h"
#include "research/research_test_fixture.h"
#include "research/stat_variables.h"

namespace correlation_run_test {

namespace fs = std::filesystem;
using recordsearchtest::TItemAnswer;

constexpr int TopicG = 6;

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

std::string LabelOf(const std::string& line)
{
    const auto start = line.find(" $ ") + 3;
    return line.substr(start, line.find(" $ ", start) - start);
}

int SectionsOf(const std::string& text)
{
    int sections = 0;
    for (const std::string& line : LinesOf(text))
        if (line.rfind(" $ Korrelation von ", 0) == 0) ++sections;
    return sections;
}

int TestWithSituations(int s)
{
    for (int t = 1; t <= 20; ++t)
        if (!TestDisplayCodes[t].empty() && TestSituationCounts[t] == s) return t;
    ADD_FAILURE() << "no test with " << s << " situations";
    return 1;
}

class CorrelationRunTest : public researchtest::ResearchTest {
protected:
    static void Tick(std::initializer_list<const char*> boxes)
    {
        for (const char* box : boxes) GroupstatModel()[box].Checked = true;
    }
    void Start()
    {
        FolderCaseFileCount = CountInterviewFiles();
        GroupstatStart_KorrelationenClick();
    }
    std::string Document(const std::string& criterion) const
    {
        return folder.ReadFile("Statistiken/" + CorrelationDocumentName(criterion));
    }
    // Generated first interviews, each its own client, without the offender
    // option.
    void WriteGeneratedFolder(int clients, bool forensic = false)
    {
        Edition(forensic);
        casegen::Options options;
        options.Interviews = 1;
        options.ProtocolEntries = 0;
        options.PlanRows = 0;
        casegen::WriteClients(clients, options);
        ui.Clear();
    }
};

// The reference variables: 19 topics of the self-report, 26 of the
// therapist's view of which 19 to 25 are the uncorrected topic RDQ; of the
// tests the whole test and, for tests with more than one situation, every
// situation.
TEST_F(CorrelationRunTest, TheReferenceVariablesOfTheCriteria)
{
    InitCatalogue();
    EXPECT_EQ(ReferenceVariablesOf(0).size(), 19u);
    const std::vector<TReferenceVariable> fb = ReferenceVariablesOf(1);
    ASSERT_EQ(fb.size(), 26u);
    EXPECT_EQ(fb[18].Variable.Offset, TopicVariable(&TStatRecord::Anam_RDQ_korr, 18).Offset);
    for (int v = 19; v <= 25; ++v) EXPECT_EQ(fb[v].Variable.Offset, TopicVariable(&TStatRecord::Anam_RDQ, v).Offset);
    EXPECT_EQ(fb[3].Label, TopicCodes[3] + " (" + TopicNames[3] + ")");
    EXPECT_EQ(fb[3].ProgressText, "Anam RDQ FB " + TopicCodes[3] + " ...");

    // The catalogue's test with the most situations, and one with a single situation.
    const int one = TestWithSituations(1);
    int many = 1;
    for (int t = 1; t <= 20; ++t)
        if (!TestDisplayCodes[t].empty() && TestSituationCounts[t] > TestSituationCounts[many]) many = t;
    ASSERT_GE(TestSituationCounts[many], 3);
    int collectedOfOne = 0, collectedOfMany = 0;
    for (const TReferenceVariable& r : ReferenceVariablesOf(2)) {
        if (r.Variable.Offset == TestVariable(&TStatRecord::Test_RDQ, one, 0, 0).Offset ||
            r.Variable.Offset == TestVariable(&TStatRecord::Test_RDQ, one, 1, 0).Offset)
            collectedOfOne += r.Collected ? 1 : 0;
        for (int s = 0; s <= TestSituationCounts[many]; ++s)
            if (r.Variable.Offset == TestVariable(&TStatRecord::Test_RDQ, many, s, 0).Offset)
                collectedOfMany += r.Collected ? 1 : 0;
    }
    EXPECT_EQ(collectedOfOne, 1);
    EXPECT_EQ(collectedOfMany, TestSituationCounts[many] + 1);
    for (const TReferenceVariable& r : ReferenceVariablesOf(3)) EXPECT_EQ(r.ProgressText.rfind("Prognose SB ", 0), 0u);
}

// Ten files, "alle": one section per reference variable, the header of the
// document, and every reference variable correlated with itself gives 1
// where it is present.
TEST_F(CorrelationRunTest, TenFilesGiveASectionPerReferenceVariable)
{
    WriteGeneratedFolder(10);
    OpenCorrelationDialog();
    Tick({"Krit_10", "Krit_1", "Krit_2", "Krit_3"});
    Start();
    EXPECT_EQ(GroupstatModel()["Info"].Text, "Ergebnisse im Ordner \"Statistiken\" gespeichert");
    EXPECT_EQ(GroupstatModel()["Abbrechen"].Text, "Beenden");
    const std::string sb = Document("Anam RDQ SB");
    EXPECT_EQ(SectionsOf(sb), 19);
    EXPECT_EQ(SectionsOf(Document("Anam RDQ FB")), 26);
    int testSections = 0;
    for (const TReferenceVariable& r : ReferenceVariablesOf(2)) testSections += r.Collected ? 1 : 0;
    EXPECT_EQ(SectionsOf(Document("Test RDQ")), testSections);
    EXPECT_FALSE(fs::exists(folder / "Statistiken" / CorrelationDocumentName("Prognose SB")));

    const std::vector<std::string> lines = LinesOf(sb);
    ASSERT_GT(lines.size(), 13u);
    EXPECT_EQ(lines[0], "ZELVARION Korrelationsanalysen zu Anamnesen RDQ Selbstbild  vom " + TodayText + ":");
    EXPECT_EQ(lines[8], "1 " + ComparisonGroupNames[1] + ", 2 " + ComparisonGroupNames[2] + ", 3 " +
                            ComparisonGroupNames[3]);
    EXPECT_EQ(lines[13], " $ Korrelation von Anam RDQ SB " + TopicCodes[0] + " (" + TopicNames[0] + ") mit: ");
    EXPECT_EQ(lines[14], " BZ $ Variable $ K1 $ S1 $ N1 $ K2 $ S2 $ N2 $ K3 $ S3 $ N3 $ ");
}

// A reference variable correlated with itself gives r = 1 wherever a group
// has more than 9 values of it.
TEST_F(CorrelationRunTest, AReferenceVariableCorrelatedWithItselfGivesOne)
{
    WriteGeneratedFolder(40, true);
    Tick({"Krit_10", "Krit_1"});
    Start();
    int ones = 0;
    std::string own;
    const std::string heading = " $ Korrelation von Anam RDQ SB ";
    for (const std::string& line : LinesOf(Document("Anam RDQ SB"))) {
        if (line.rfind(heading, 0) == 0) {
            own = "Anam RDQ SB " + line.substr(heading.size(), line.find(" (") - heading.size());
            continue;
        }
        if (own.empty() || line.rfind(" $ ", 0) == 0 || LabelOf(line) != own) continue;
        std::vector<std::string> cells;
        for (std::size_t start = 0, at; (at = line.find(" $ ", start)) != std::string::npos; start = at + 3)
            cells.push_back(line.substr(start, at - start));
        for (std::size_t k = 2; k + 2 < cells.size(); k += 3) {
            if (cells[k + 2] == "0" || cells[k].empty()) continue;
            EXPECT_EQ(cells[k], "1") << line;
            ++ones;
        }
    }
    EXPECT_GE(ones, 5);
}

// "Beginn" takes the first interviews, each at its own time point: the
// client's first outpatient interview at 4.
TEST_F(CorrelationRunTest, BeginningIncludesFirstInterviewsAtTheirTimePoints)
{
    WriteSmallFolder();
    Tick({"Krit_7", "Krit_5"});
    Start();
    EXPECT_EQ(StatCounts[1][4].Anam_Items[0][0][0], 12);
    EXPECT_EQ(StatCounts[1][1].Anam_Items[0][0][0], 0);
    EXPECT_EQ(StatCounts[1][6].Anam_Items[0][0][0], 0);   // the termination is not included
    EXPECT_EQ(StatCounts[2][4].Anam_Items[0][0][0], 6);
    EXPECT_EQ(StatCounts[3][4].Anam_Items[0][0][0], 6);
    EXPECT_EQ(StatCounts[4][4].Anam_Items[0][0][0], 0);
}

// Groups by the first interview's offence letter and sex; without a first
// interview slot 0 is empty, and its empty letter gives group 4 only.
TEST_F(CorrelationRunTest, TheGroupsOfAnIncludedInterview)
{
    struct Case {
        const char* delict;
        const char* sex;
        std::uint32_t groups;
    };
    const Case cases[] = {
        {"n", "w", GroupBit(1) | GroupBit(3)}, {"n", "m", GroupBit(1) | GroupBit(2)},
        {"g", "w", GroupBit(4) | GroupBit(5)}, {"s", "m", GroupBit(4) | GroupBit(6)},
        {"o", "m", GroupBit(4) | GroupBit(7)}, {"", "m", GroupBit(4)},
    };
    for (const Case& c : cases) {
        ClearAllCaseData();
        Interviews[0].Loaded = true;
        Interviews[0].Delict = c.delict;
        Interviews[0].ClientSex = c.sex;
        Interviews[2].Delict = "n";
        Interviews[2].ClientSex = "w";
        EXPECT_EQ(CorrelationGroupsOf(), c.groups) << c.delict << c.sex;
    }
    ClearAllCaseData();
    Interviews[2].Delict = "n";
    Interviews[2].ClientSex = "m";
    EXPECT_EQ(CorrelationGroupsOf(), GroupBit(4));
}

// A reference variable without a deviation in a cell (present in one
// interview there) gives no correlation in that cell, not r = 0.
TEST_F(CorrelationRunTest, AReferenceVariableWithoutDeviationGivesNoCorrelation)
{
    Edition(false);
    const int t = TestWithSituations(2);
    for (int c = 1; c <= 12; ++c)
        WriteInterview("00" + std::to_string(30 + c) + (c <= 6 ? "m" : "w") + "0ebp.ani", "n", {Income(c * 100)},
                       c == 1 ? std::vector<int>{t} : std::vector<int>{});
    Tick({"Krit_10", "Krit_3"});
    Start();
    const std::string label = "Anam VAR " + DerivedVariableLabels[TopicG][2][0];
    const std::string doc = Document("Test RDQ");
    const std::string head = " $ Korrelation von Test RDQ " + TestDisplayCodes[t] + " (";
    const auto section = doc.find(head);
    ASSERT_NE(section, std::string::npos);
    const auto row = doc.find(" 4 $ " + label + " $ ", section);
    ASSERT_NE(row, std::string::npos);
    EXPECT_EQ(doc.substr(row, doc.find("\r\n", row) - row),
              " 4 $ " + label + " $  $  $ 12 $  $ $ 0 $  $ $ 0 $ ");
}

class CorrelationSectionTest : public CorrelationRunTest {
protected:
    CorrelationSectionTest()
    {
        Edition(false);
        for (int g = 1; g <= 9; ++g)
            for (int p = 1; p <= 7; ++p) {
                Fill(StatCounts[g][p], 10);
                Fill(StatDerived[g][p], 0.5);
                Fill(StatScratch[g][p], 1);
            }
        rows = CorrelationRows();
        for (const TCorrelationRow& r : rows) families[r.Label].insert(r.Family);
    }
    static void Fill(TStatRecord& r, double value)
    {
        ForEachActiveRun(
            [value](int n, double* p) {
                for (int i = 0; i < n; ++i) p[i] = value;
            },
            r);
    }
    // The time points of the rows of each family in one section.
    std::map<int, std::set<int>> Section()
    {
        TCorrelationDocument document("Anam RDQ SB");
        document.AppendSection("H (Test)");
        std::map<int, std::set<int>> seen;
        const std::vector<std::string> lines = LinesOf(document.Text());
        for (std::size_t i = 15; i < lines.size(); ++i) {
            const std::set<int>& of = families.at(LabelOf(lines[i]));
            EXPECT_EQ(of.size(), 1u) << lines[i];
            seen[*of.begin()].insert(std::stoi(lines[i].substr(0, 2)));
        }
        return seen;
    }
    std::vector<TCorrelationRow> rows;
    std::map<std::string, std::set<int>> families;
};

TEST_F(CorrelationSectionTest, TheFiltersOfTheFamilies)
{
    const std::set<int> all = {1, 2, 3, 4, 5, 6, 7};
    std::map<int, std::set<int>> seen = Section();
    for (int f = 1; f <= 29; ++f) EXPECT_EQ(seen[f], all) << "family " << f;

    Tick({"Krit_7"});
    seen = Section();
    for (int f : {4, 5, 13, 14, 15, 16, 17, 21, 23, 25, 28, 29}) EXPECT_EQ(seen.count(f), 0u) << "family " << f;
    for (int f : {1, 2, 3, 18, 19, 20, 22, 24, 26, 27}) EXPECT_EQ(seen[f], (std::set<int>{1, 4})) << "family " << f;
    for (int f = 6; f <= 12; ++f) EXPECT_EQ(seen[f], all) << "family " << f;

    Tick({"Krit_8"});
    seen = Section();
    for (int f : {1, 2, 3, 4, 5, 18, 19, 20, 21, 22, 23}) EXPECT_EQ(seen.count(f), 0u) << "family " << f;

    GroupstatModel()["Krit_7"].Checked = false;
    GroupstatModel()["Krit_8"].Checked = false;
    Tick({"Kurzform"});
    seen = Section();
    for (int f : {7, 8, 9, 11, 12, 14, 15, 16, 17, 24, 25, 26, 27, 28, 29})
        EXPECT_EQ(seen.count(f), 0u) << "family " << f;
    for (int f : {1, 2, 3, 4, 5, 6, 10, 13, 18, 19, 20, 21, 22, 23}) EXPECT_EQ(seen[f], all) << "family " << f;
}

// Cells: K and S with two decimals (three in family 24), N whole; a group
// with 9 values gives the family's small-sample text; a row no group can
// fill is left out; missing cells have their text; numbers of any size.
TEST_F(CorrelationSectionTest, TheCellsOfARow)
{
    const TStatVariable h = TopicVariable(&TStatRecord::Anam_RDQ, 1);
    ValueOf(StatDerived[1][1], h) = 0.12345;
    ValueOf(StatCounts[2][1], h) = 9;
    ValueOf(StatScratch[3][1], h) = MissingValueD;
    ValueOf(StatDerived[3][1], h) = MissingValueD;
    ValueOf(StatDerived[1][4], h) = 123456789012.345;
    ValueOf(StatDerived[2][4], h) = -1e300;
    ValueOf(StatScratch[3][4], h) = 2.5e12;
    const int v = 6;
    int item = 1;
    while (DerivedVariableLabels[v][item][0].empty()) ++item;
    const TStatVariable a = ItemVariable(&TStatRecord::Anam_Items, v, item, 0);
    ValueOf(StatDerived[1][2], a) = 0.12345;
    ValueOf(StatDerived[2][2], a) = MissingValueD;
    const TStatVariable b = TopicVariable(&TStatRecord::Anam_RDQ, 2);
    for (int g = 1; g <= 3; ++g) ValueOf(StatCounts[g][3], b) = 9;

    TCorrelationDocument document("Anam RDQ SB");
    document.AppendSection("H (Test)");
    const std::string text = document.Text();
    const auto lineOf = [&](const std::string& start) {
        const auto at = text.find("\r\n" + start);
        return at == std::string::npos ? std::string() : text.substr(at + 2, text.find("\r\n", at + 2) - at - 2);
    };
    EXPECT_EQ(lineOf(" 1 $ Anam RDQ SB " + TopicCodes[1] + " $ "),
              " 1 $ Anam RDQ SB " + TopicCodes[1] + " $ .12 $ 1 $ 10 $  $  $  0 $  $   $  10 $ ");
    EXPECT_EQ(lineOf(" 2 $ Anam VAR " + DerivedVariableLabels[v][item][0] + " $ "),
              " 2 $ Anam VAR " + DerivedVariableLabels[v][item][0] + " $ .123 $ 1 $ 10 $  $ 1 $ 10 $ .5 $ 1 $ 10 $ ");
    // Values the short way of the numbers does not take, one longer than
    // the room it keeps for a number.
    EXPECT_EQ(lineOf(" 4 $ Anam RDQ SB " + TopicCodes[1] + " $ "),
              " 4 $ Anam RDQ SB " + TopicCodes[1] + " $ " + FormatNumber(2, 123456789012.345) + " $ 1 $ 10 $ " +
                  FormatNumber(2, -1e300) + " $ 1 $ 10 $ .5 $ " + FormatNumber(2, 2.5e12) + " $ 10 $ ");
    EXPECT_EQ(lineOf(" 3 $ Anam RDQ SB " + TopicCodes[2] + " $ "), "");
    EXPECT_NE(lineOf(" 4 $ Anam RDQ SB " + TopicCodes[2] + " $ "), "");
}

// The answer level, differentiation and shares of a test are those of its
// summary row after the situations.
TEST_F(CorrelationSectionTest, TheScoreTypeRowsReadTheSummaryRow)
{
    int t = 1;
    while (TestDisplayCodes[t].empty() || TestSituationCounts[t] <= 2) ++t;
    const int s = TestSituationCounts[t];
    const std::string& code = TestDisplayCodes[t];
    for (int c : {1, 2, 8, 9}) {
        ValueOf(StatDerived[1][1], TestVariable(&TStatRecord::Test_Res, t, s + 1, c)) = 0.01 * c;
        ValueOf(StatDerived[1][1], TestVariable(&TStatRecord::Test_Res, t, s, c)) = 0.99;
    }
    TCorrelationDocument document("Anam RDQ SB");
    document.AppendSection("H (Test)");
    const std::string& text = document.Text();
    for (const auto& [label, k] : {std::pair<std::string, std::string>{"Test AN ", ".01"}, {"Test AD ", ".02"},
                                   {"Test PK-Anteil ", ".08"}, {"Test SIT-Anteil ", ".09"}})
        EXPECT_NE(text.find(" 1 $ " + label + code + " $ " + k + " $ "), std::string::npos) << label;
}

// The header, each section's heading and table header, its first rows and
// the number of its rows.
std::string Digest(const std::string& text)
{
    constexpr int kept = 6;
    std::string digest;
    int rows = -1;   // in the header
    const auto close = [&] {
        if (rows > kept) digest += "(" + std::to_string(rows) + " rows)\r\n";
    };
    for (const std::string& line : LinesOf(text)) {
        if (line.rfind(" $ Korrelation von ", 0) == 0) {
            close();
            rows = 0;
            digest += line + "\r\n";
            continue;
        }
        if (rows < 0 || line.rfind(" BZ $ ", 0) == 0 || ++rows <= kept) digest += line + "\r\n";
    }
    close();
    return digest;
}

// One document per criterion of a small generated folder (short form).
TEST_F(CorrelationRunTest, TheDocumentsOfASmallFolder)
{
    WriteGeneratedFolder(30, true);
    Tick({"Krit_10", "Krit_1", "Krit_2", "Krit_3", "Krit_5", "Krit_6", "Kurzform"});
    Start();
    for (const char* criterion : CorrelationCriteria)
        ExpectGolden(Digest(Document(criterion)), std::string("correlation/") + CorrelationDocumentName(criterion));
    ArchiveModeFlag = true;
    EXPECT_EQ(CorrelationDocumentName("Test RDQ"), "ZV_Korrelationen_Test RDQ_Archiv.doc");
    ArchiveModeFlag = false;
}

std::vector<std::uint64_t> CorrelationTablesBits()
{
    return researchtest::TableBits(
        {&StatCounts.get(), &StatMeans.get(), &StatDeviations.get(), &StatDerived.get(), &StatScratch.get()}, 9, 1, 7);
}

TEST_F(CorrelationRunTest, TheCacheGivesTheTablesAndDocumentsOfTheWalksOverTheFiles)
{
    Edition(true);
    casegen::Options options;
    options.Interviews = 3;
    options.ProtocolEntries = 0;
    casegen::WriteClients(5, options);
    ui.Clear();
    Tick({"Krit_10", "Krit_6"});
    RunCacheEnabled = false;
    Start();
    const std::vector<std::uint64_t> walked = CorrelationTablesBits();
    const std::string walkedPrognosis = Document("Prognose FB");
    ASSERT_GT(StatCounts[4][1].Anam_Items[0][0][0], 0);
    for (std::size_t bound : {std::size_t{256} << 20, std::size_t{0}}) {
        RunCacheEnabled = true;
        RunCacheMemoryBound = bound;
        Start();
        EXPECT_TRUE(CorrelationTablesBits() == walked) << "bound " << bound;
        EXPECT_EQ(Document("Prognose FB"), walkedPrognosis);
    }
}

// The collection by blocks of reference variables, from the kept records,
// prints every document and leaves every table as the walks of the single
// variables over the files do, with one variable or with all of a
// criterion per block (the tests' situations without sections among them).
TEST_F(CorrelationRunTest, BlocksOfReferenceVariablesGiveTheDocumentsOfTheSingleWalks)
{
    WriteGeneratedFolder(40, true);
    Tick({"Krit_10", "Krit_3", "Krit_6"});
    RunCacheEnabled = false;
    Start();
    const std::vector<std::uint64_t> walked = CorrelationTablesBits();
    std::map<std::string, std::string> documents;
    for (const char* criterion : CorrelationCriteria) documents[criterion] = Document(criterion);
    // Groups with more than 9 values, so that the sections print correlations.
    ASSERT_GT(StatCounts[4][1].Anam_Items[0][0][0], 9);

    const std::size_t bound = CorrelationProductsBound;
    for (std::size_t blockBound : {bound, std::size_t{0}})
        for (TLaneAdder adder : {TLaneAdder::Best, TLaneAdder::Sse2, TLaneAdder::Scalar}) {
            RunCacheEnabled = true;
            CorrelationProductsBound = blockBound;
            CorrelationLaneAdder = adder;
            Start();
            const std::string setting =
                "bound " + std::to_string(blockBound) + ", adder " + std::to_string(static_cast<int>(adder));
            EXPECT_TRUE(CorrelationTablesBits() == walked) << setting;
            for (const char* criterion : CorrelationCriteria)
                EXPECT_TRUE(Document(criterion) == documents[criterion]) << criterion << ", " << setting;
        }
    CorrelationProductsBound = bound;
    CorrelationLaneAdder = TLaneAdder::Best;
}

// Nothing saved: too few files, no criterion, no interviews chosen; a
// document that cannot be written.
TEST_F(CorrelationRunTest, TheStartSaysWhyNothingWasSaved)
{
    WriteGeneratedFolder(9);
    Tick({"Krit_10", "Krit_1"});
    Start();
    EXPECT_EQ(GroupstatModel()["Info"].Text, TooFewFilesText);
    EXPECT_EQ(GroupstatModel()["Abbrechen"].Text, "Beenden");
    EXPECT_FALSE(fs::exists(folder / "Statistiken"));

    WriteGeneratedFolder(10);
    GroupstatModel()["Krit_1"].Checked = false;
    Start();
    EXPECT_EQ(GroupstatModel()["Info"].Text, NoCriterionText);
    Tick({"Krit_5"});
    GroupstatModel()["Krit_10"].Checked = false;
    Start();
    EXPECT_EQ(GroupstatModel()["Info"].Text, NoSelectionText);
    EXPECT_FALSE(fs::exists(folder / "Statistiken"));

    Tick({"Krit_9"});
    fs::create_directories(folder / "Statistiken" / CorrelationDocumentName("Prognose SB"));
    Start();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find(CorrelationDocumentName("Prognose SB")), std::string::npos);
    EXPECT_EQ(GroupstatModel()["Abbrechen"].Text, "Abbrechen");
    EXPECT_NE(GroupstatModel()["Info"].Text, "Ergebnisse im Ordner \"Statistiken\" gespeichert");
}

} // namespace correlation_run_test
