// Paired matching: the list read from outside, the index of the list, the
// keys and their matching, the pairing over small folders with its
// document and list, and a pairing that fills the list.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/case_service.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/model/types.h"
#include "casegen/case_generator.h"
#include "research/groupstat_window.h"
#include "research/paired_matching.h"
#include "research/research_test_fixture.h"
#include "research/run_walk.h"

namespace paired_matching_test {

namespace fs = std::filesystem;
using recordsearchtest::TCaseSpec;
using recordsearchtest::TItemAnswer;

constexpr int TopicF = 2, TopicKA = 8;

std::vector<std::string> ListEntries()
{
    std::vector<std::string> entries;
    for (std::int32_t k = 1; k <= TPairingList::Size; ++k)
        if (!PairingList[k].empty()) entries.push_back(PairingList[k]);
    return entries;
}

class PairedMatchingTest : public researchtest::ResearchTest {
protected:
    PairedMatchingTest() { PairingList.Clear(); }
    ~PairedMatchingTest() override { PairingList.Clear(); }

    void Write(const std::string& name, const std::string& birthDate = "15.03.1980",
               const std::vector<TItemAnswer>& items = {})
    {
        TCaseSpec written;
        written.FileName = name;
        written.BirthDate = birthDate;
        written.Items = items;
        WriteCase(written);
    }
    void RemoveCaseFiles()
    {
        for (const fs::path& p : FindCaseFiles("*.ani")) fs::remove(p);
    }
    static void TickOnly(std::initializer_list<int> criteria)
    {
        for (int k = 1; k <= 10; ++k) PairedMatchingCriterionFlags[k] = false;
        for (int k : criteria) PairedMatchingCriterionFlags[k] = true;
    }
    // The pairs of a pairing over the folder, as prefixes.
    std::vector<std::pair<std::string, std::string>> Pair()
    {
        EXPECT_TRUE(RunPairedMatching(CountInterviewFiles()));
        std::vector<std::pair<std::string, std::string>> pairs;
        for (std::int32_t k = 1; k + 1 <= TPairingList::Size && !PairingList[k].empty(); k += 2)
            pairs.emplace_back(PairingList[k], PairingList[k + 1]);
        return pairs;
    }
    std::string ListFile() const { return folder.ReadFile("Aktuell/pm_list.txt"); }
};

TEST_F(PairedMatchingTest, AListFromOutsideIsTakenByLineLength)
{
    const std::string head = "ZELVARION Paired-Matching-Liste vom 07.03.2026:\r\n\r\nKriterien: Alter und Geschlecht\r\n\r\n";
    std::string many;
    for (int n = 1; n <= TPairingList::Size + 5; ++n) many += std::to_string(n % 100000) + "\n";
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {"as written", head + "0815w\r\n0001m\r\n", {"0815w", "0001m"}},
        {"LF, last line without end", "0815w\n0001m", {"0815w", "0001m"}},
        {"longer and empty lines passed over", "0815wx\r\n\r\n123\r\n\n", {"123"}},
        {"characters, not bytes", "0815\xC3\xA4\r\n0815\xC3\xA4\xC3\xA4\r\n", {"0815\xC3\xA4"}},
        {"NUL bytes are characters", std::string("ab\0cd\r\n\0\0\0\0\0\0\r\n0815w\r\n", 22),
         {std::string("ab\0cd", 5), "0815w"}},
        {"an empty file empties the list", "", {}},
    };
    for (const Case& c : cases) {
        PairingList.Set(1, "9999m");
        folder.WriteFile("Aktuell/pm_list.txt", c.text);
        ReadPairedMatchingList();
        EXPECT_EQ(ListEntries(), c.entries) << c.name;
        EXPECT_TRUE(ui.messages.empty()) << c.name;
    }

    // More lines than entries: the list is filled and reading stops.
    folder.WriteFile("Aktuell/pm_list.txt", many);
    ReadPairedMatchingList();
    EXPECT_EQ(PairingList.UsedCount(), TPairingList::Size);
    EXPECT_EQ(PairingList[TPairingList::Size], std::to_string(TPairingList::Size));
    EXPECT_FALSE(PairIdUsed(""));
}

TEST_F(PairedMatchingTest, WithoutAListTheMessageShowsAndTheListStays)
{
    PairingList.Set(1, "0815w");
    PairingList.Set(2, "0001m");
    ReadPairedMatchingList();
    fs::create_directories(folder / "Aktuell/pm_list.txt");   // a folder is no list either
    ReadPairedMatchingList();
    EXPECT_EQ(ui.messages, (std::vector<std::string>{PairedMatchingListMissingText, PairedMatchingListMissingText}));
    EXPECT_EQ(ListEntries(), (std::vector<std::string>{"0815w", "0001m"}));
}

TEST_F(PairedMatchingTest, AListThatCannotBeReadIsAFailureAndTheListStays)
{
    const fs::path failing = zvtest::FileWhoseReadFails();
    if (failing.empty()) GTEST_SKIP() << "no file whose read fails on this system";
    PairingList.Set(1, "0815w");
    fs::create_symlink(failing, folder / "Aktuell/pm_list.txt");
    EXPECT_FALSE(ReadPairedMatchingList());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "Die Paired-Matching-Liste \"" + (folder / "Aktuell/pm_list.txt").string() +
                                  "\" kann nicht gelesen werden. Die Auswertung wurde nicht ausgeführt.");
    EXPECT_EQ(ListEntries(), std::vector<std::string>{"0815w"});
}

// The index answers as a search of the entries from 1 would, also for the
// empty prefix and after entries are overwritten.
TEST(PairingListIndex, AnswersAsTheSearchOfTheEntries)
{
    const auto searched = [](const std::string& prefix) {
        for (std::int32_t k = 1; k <= TPairingList::Size; ++k)
            if (PairingList[k] == prefix) return true;
        return false;
    };
    const std::vector<std::string> prefixes = {"", "001m", "001w", "0815w", "12"};
    std::mt19937 random(3);
    PairingList.Clear();
    for (int step = 0; step < 3000; ++step) {
        const auto k = static_cast<std::int32_t>(random() % 6 + 1);
        PairingList.Set(k, prefixes[random() % prefixes.size()]);
        for (const std::string& p : prefixes) ASSERT_EQ(PairIdUsed(p), searched(p)) << step << " " << p;
    }
    for (std::int32_t k = 1; k <= TPairingList::Size; ++k) PairingList.Set(k, "x");
    EXPECT_FALSE(PairIdUsed(""));
    EXPECT_TRUE(PairIdUsed("x"));
    PairingList.Set(7, "0815wlonger");
    EXPECT_EQ(PairingList[7], "0815w");
    PairingList.Clear();
    EXPECT_TRUE(PairIdUsed(""));
    EXPECT_FALSE(PairIdUsed("x"));
}

// Sex ("w" or not) and an age difference of at most 15 years.
TEST_F(PairedMatchingTest, WithoutCriteriaSexAndAgeDecide)
{
    struct Case {
        const char* treatment;
        const char* treatmentBirth;
        const char* control;
        const char* controlBirth;
        bool pairs;
    };
    const Case cases[] = {
        {"0001w0ebp.ani", "15.03.1980", "0002m0kbp.ani", "15.03.1980", false},
        {"0001w0ebp.ani", "15.03.1980", "0002w0kbp.ani", "15.03.1980", true},
        {"0001m0ebp.ani", "15.03.1990", "0002m1kbp.ani", "15.03.1975", true},    // 30 and 45
        {"0001m0ebp.ani", "15.03.1990", "0002m1kbp.ani", "15.03.1974", false},   // 30 and 46
        {"0001d0ebp.ani", "15.03.1980", "0002m0kbp.ani", "15.03.1980", true},    // "m" and "d" alike
    };
    for (const Case& c : cases) {
        RemoveCaseFiles();
        Write(c.treatment, c.treatmentBirth);
        Write(c.control, c.controlBirth);
        EXPECT_EQ(Pair().size(), c.pairs ? 1u : 0u) << c.treatment << " " << c.control << " " << c.controlBirth;
    }
}

// The classes of the criteria, the offence-severity category of criterion
// 10; an item missing on both sides prevents the match.
TEST_F(PairedMatchingTest, TickedCriteriaCompareClassesAndTheSeverityCategory)
{
    Edition(true);
    struct Case {
        int criterion;
        std::vector<TItemAnswer> treatment, control;
        bool pairs;
    };
    const Case cases[] = {
        {4, {{TopicF, 18, "3"}}, {{TopicF, 18, "5"}}, true},     // both neutral
        {4, {{TopicF, 18, "3"}}, {{TopicF, 18, "7"}}, false},    // neutral and resource
        {1, {}, {}, false},                                      // H02 missing in both files
        {4, {}, {}, true},                                       // the reading's F18 "7" of an outpatient
        {10, {{TopicKA, 2, "1"}}, {{TopicKA, 2, "23"}}, true},   // category 1 and 1
        {10, {{TopicKA, 2, "6"}}, {{TopicKA, 2, "47"}}, false},  // categories 4 and 5, both deficits
        {10, {{TopicKA, 2, "4"}}, {{TopicKA, 2, "5"}}, true},    // category 3 and 3
    };
    for (const Case& c : cases) {
        RemoveCaseFiles();
        TickOnly({c.criterion});
        Write("0001m0ebp.ani", "15.03.1980", c.treatment);
        Write("0002m0kbp.ani", "15.03.1980", c.control);
        EXPECT_EQ(Pair().size(), c.pairs ? 1u : 0u) << c.criterion << " " << (c.treatment.empty() ? "" : c.treatment[0].Answer);
    }
}

// The first unused matching control file in folder order is taken; its
// client is then used up; a treatment client whose search finds no unused
// control client ends the pairing.
TEST_F(PairedMatchingTest, ThePairingTakesTheFirstUnusedMatchAndStopsWithoutCandidates)
{
    Write("0001m0ebp.ani", "15.03.1980");
    Write("0002m0kbp.ani", "15.03.1950");   // too old for every treatment client
    Write("0003m0kbp.ani", "15.03.1981");
    Write("0003m1kbp.ani", "15.03.1981");   // the same client again
    Write("0004w0ebp.ani", "15.03.1980");   // no match for a woman, the pairing goes on
    Write("0005m0ebp.ani", "15.03.1980");   // meets 0007 after the search passed 0002
    Write("0006m0ebp.ani", "15.03.1980");   // only 0002 left: a candidate, but no match
    Write("0007m0kbp.ani", "15.03.1980");
    EXPECT_EQ(Pair(), (std::vector<std::pair<std::string, std::string>>{{"0001m", "0003m"}, {"0005m", "0007m"}}));

    RemoveCaseFiles();
    Write("0001m0ebp.ani");
    Write("0002m0kbp.ani");
    Write("0003m0ebp.ani");   // no unused control client left: the pairing ends here
    Write("0004m0ebp.ani");
    EXPECT_EQ(Pair(), (std::vector<std::pair<std::string, std::string>>{{"0001m", "0002m"}}));
    EXPECT_NE(folder.ReadFile("Statistiken/ZV_Paired_Matching.doc").find("\r\n\r\n1 Paare gefunden.\r\n"),
              std::string::npos);
}

// A folder as the case-file generator's tool writes it (its share of
// control-group clients, three interviews each) gives pairs: a woman with a
// woman, each treatment client with a control-group client.
TEST_F(PairedMatchingTest, AGeneratedFolderGivesPairs)
{
    casegen::Options options;
    options.ControlShare = casegen::ToolControlShare;
    options.ProtocolEntries = 0;
    casegen::WriteClients(20, options);
    TickOnly({});
    const auto pairs = Pair();
    EXPECT_FALSE(pairs.empty());
    for (const auto& [treated, control] : pairs) {
        EXPECT_EQ(treated.back() == 'w', control.back() == 'w') << treated << " " << control;
        EXPECT_TRUE(casegen::IsControlClient(std::stoi(control.substr(0, 4)), options)) << control;
    }
}

// What a run's reading gives of every file of the folder: the prefix, the
// role in the pairing and the key entries of the criterion table, from the
// full reading of each interview into its slot, the client's files in turn
// (its first interview in slot 0).
struct TPlainFile {
    std::string Name, Prefix;
    bool Starts = false, Control = false;
    std::array<std::int32_t, 11> Key{};
};

std::vector<TPlainFile> PlainKeys()
{
    struct TEntry {
        int Topic, Item, Component;
    };
    constexpr TEntry entries[] = {{0, 0, 0},  {1, 2, 0}, {3, 8, 0}, {3, 9, 0}, {2, 18, 0}, {16, 1, 0},
                                  {5, 8, 1},  {7, 5, 1}, {7, 7, 0}, {9, 8, 0}, {8, 2, 5}};
    std::vector<TPlainFile> files;
    ClearAllCaseData();
    ClientFilePrefix.clear();
    ReloadClientFlag = true;
    WalkCaseFiles(CountInterviewFiles(), {TRunBar::MEA, false, false}, [&](const TWalkFile& file) {
        const std::int32_t k = TakeInterviewSlot();
        Befragung& r = Interviews[k];
        ASSERT_TRUE(ReadInterviewFile(file.Name, file.Text, r));
        TPlainFile f;
        f.Name = file.Name;
        f.Prefix = r.ClientNumber + r.ClientSex;
        f.Control = r.TherapyForm == "k";
        f.Starts = r.InterviewNumber == 0 && !f.Control;
        f.Key[0] = r.AgeYears + (r.ClientSex == "w" ? 1000 : 0);
        for (int c = 1; c <= 9; ++c) {
            const TEntry& e = entries[c];
            const std::int32_t checked = r.ItemClassesFacts[e.Topic][e.Item][e.Component];
            f.Key[c] = checked != MissingValue ? checked : r.ItemClassesSB[e.Topic][e.Item][e.Component];
        }
        double severity = r.ItemValuesFB[8][2][5];
        if (severity == MissingValueD) severity = r.ItemValuesSB[8][2][5];
        f.Key[10] = severity == MissingValueD ? MissingValue : static_cast<std::int32_t>(std::nearbyint(severity));
        files.push_back(f);
    });
    ClearAllCaseData();
    return files;
}

// The pairs as the pairing's walk over the plain keys makes them.
std::vector<std::pair<std::string, std::string>> PlainPairs(const std::vector<TPlainFile>& files,
                                                           const std::vector<int>& criteria)
{
    const auto match = [&](const TPlainFile& a, const TPlainFile& b) {
        if (std::abs(a.Key[0] - b.Key[0]) > 15) return false;
        for (int c : criteria)
            if (a.Key[c] == MissingValue || a.Key[c] != b.Key[c]) return false;
        return true;
    };
    std::vector<std::pair<std::string, std::string>> pairs;
    std::set<std::string> listed;
    for (const TPlainFile& a : files) {
        if (!a.Starts) continue;
        int candidates = 0;
        for (const TPlainFile& b : files) {
            if (!b.Control || listed.count(b.Prefix) != 0) continue;
            ++candidates;
            if (!match(a, b)) continue;
            pairs.emplace_back(a.Prefix, b.Prefix);
            listed.insert(a.Prefix);
            listed.insert(b.Prefix);
            break;
        }
        if (candidates == 0) break;
    }
    return pairs;
}

// Every criterion's key is what the full reading of the interview gives:
// the class of Y05 component 1 (therapy experience) and of S08 component 1
// (substance use) as the reading weighs them, the classes of the other
// items, the offence severity; the pairs are those the keys admit.  A file
// compared without a value for a ticked criterion is counted in the
// document.
TEST_F(PairedMatchingTest, EveryCriterionPairsByTheClassOfTheFullReading)
{
    Edition(true);
    casegen::Options options;
    options.Seed = 92;
    options.Interviews = 3;
    options.ProtocolEntries = 0;
    options.PlanRows = 0;
    options.ControlShare = casegen::ToolControlShare;
    options.Criminality = true;
    casegen::WriteClients(30, options);
    InitCatalogue();
    const std::vector<TPlainFile> plain = PlainKeys();
    ui.Clear();

    // Every file's key, with every criterion ticked.
    TickOnly({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    for (const TPlainFile& f : plain) {
        TPairingKey key;
        PairingKeyOf(f.Name, key);
        for (int c = 0; c <= 10; ++c) EXPECT_EQ(key[c], f.Key[static_cast<std::size_t>(c)]) << f.Name << " " << c;
    }
    // The therapy motivation (Y07), read only up to the item values without
    // the therapy experience, has the class of the full reading too.
    TickOnly({4, 8});
    for (const TPlainFile& f : plain) {
        TPairingKey key;
        PairingKeyOf(f.Name, key);
        for (int c : {0, 4, 8}) EXPECT_EQ(key[c], f.Key[static_cast<std::size_t>(c)]) << f.Name << " " << c;
    }

    const std::vector<std::vector<int>> ticked = {{7}, {6, 7}, {1}, {2}, {3}, {4}, {5}, {6}, {8}, {4, 8}, {9}, {10}};
    for (const std::vector<int>& criteria : ticked) {
        std::string name;
        for (int c : criteria) name += " " + std::to_string(c);
        int withoutValue = 0, withValue = 0;
        for (const TPlainFile& f : plain) {
            if (!f.Starts && !f.Control) continue;
            bool complete = true;
            for (int c : criteria) complete = complete && f.Key[c] != MissingValue;
            ++(complete ? withValue : withoutValue);
        }
        TickOnly(std::initializer_list<int>());
        for (int c : criteria) PairedMatchingCriterionFlags[c] = true;
        const auto expected = PlainPairs(plain, criteria);
        EXPECT_EQ(Pair(), expected) << name;
        if (criteria.size() == 1 && criteria[0] == 7) {
            EXPECT_GE(expected.size(), 3u);
            EXPECT_GT(withValue, 20);
        }
        // Only files without a value are told, and only when there are some.
        const std::string document = folder.ReadFile("Statistiken/ZV_Paired_Matching.doc");
        const std::size_t told = document.find("ohne Wert in einem gewählten Kriterium");
        if (withoutValue == 0) EXPECT_EQ(told, std::string::npos) << name;
        else if (told != std::string::npos) {
            const std::size_t line = document.rfind("\r\n", told) + 2;
            EXPECT_LE(std::stoi(document.substr(line)), withoutValue) << name;
        }
        EXPECT_TRUE(ui.messages.empty()) << name;
    }
}

// A client with treatment and control-group interviews meets its own
// control interview, since only the control side is checked against the
// list.
TEST_F(PairedMatchingTest, AClientCanBePairedWithItsOwnControlInterview)
{
    Write("0005m0ebp.ani");
    Write("0005m1kbp.ani");
    EXPECT_EQ(Pair(), (std::vector<std::pair<std::string, std::string>>{{"0005m", "0005m"}}));
}

TEST_F(PairedMatchingTest, TheDocumentAndTheListHaveTheirLines)
{
    TickOnly({1, 4});
    Write("0001d0ebp.ani", "15.03.1990", {{TopicF, 18, "3"}});
    Write("0002w0ebp.ani", "15.03.1980", {{TopicF, 18, "3"}});
    Write("0003m0kbp.ani", "15.03.1995", {{TopicF, 18, "5"}});
    Write("0004w2kbp.ani", "15.03.1985", {{TopicF, 18, "3"}});
    Write("0005m0ebp.ani", "15.03.1990", {{TopicF, 18, "3"}});   // no control client left
    folder.WriteFile("Aktuell/pm_list.txt", "alt\r\n");
    ASSERT_TRUE(RunPairedMatching(5));
    // Criterion 1 (H02) is missing everywhere: nothing matches, and the
    // three treatment clients compared say so.
    EXPECT_EQ(folder.ReadFile("Statistiken/ZV_Paired_Matching.doc"),
              "ZELVARION Paired Matching vom 07.03.2026:\r\n\r\n"
              "Kriterien: Alter und Geschlecht / Herkunftsfamilie / Wohnform\r\n\r\nTG - KG\r\n\r\n"
              "0 Paare gefunden.\r\n"
              "3 verglichene Dateien ohne Wert in einem gewählten Kriterium konnten nicht gepaart werden.\r\n");

    TickOnly({4});
    ASSERT_TRUE(RunPairedMatching(5));
    const std::string criteria = "Kriterien: Alter und Geschlecht / Wohnform";
    // " w" for a woman, " m" for every other sex ("d" too), as the key gives
    // it; the age without the 1000 of "w".
    EXPECT_EQ(folder.ReadFile("Statistiken/ZV_Paired_Matching.doc"),
              "ZELVARION Paired Matching vom 07.03.2026:\r\n\r\n" + criteria + "\r\n\r\nTG - KG\r\n"
              "0001d0ebp.ani: 30 m - 0003m0kbp.ani: 25 m / \r\n"
              "0002w0ebp.ani: 40 w - 0004w2kbp.ani: 35 w / \r\n"
              "\r\n2 Paare gefunden.\r\n");
    EXPECT_EQ(ListFile(), "ZELVARION Paired-Matching-Liste vom 07.03.2026:\r\n\r\n" + criteria +
                              "\r\n\r\n0001d\r\n0003m\r\n0002w\r\n0004w\r\n");
    EXPECT_EQ(GroupstatModel()["Fortschritt_MEA"].Text, "Pairing:");
    EXPECT_EQ(GroupstatState().ProgressMEA, 100);

    // The list read back gives the pairs; read after a pairing of more,
    // exactly its own entries.
    PairingList.Clear();
    ReadPairedMatchingList();
    EXPECT_EQ(ListEntries(), (std::vector<std::string>{"0001d", "0003m", "0002w", "0004w"}));

    ArchiveModeFlag = true;
    ASSERT_TRUE(RunPairedMatching(5));
    ArchiveModeFlag = false;
    EXPECT_TRUE(fs::exists(folder / "Statistiken/ZV_Paired_Matching_Archiv.doc"));
}

TEST_F(PairedMatchingTest, AListOfTenReadAfterAPairingOfFortyLeavesTheTen)
{
    for (int c = 1; c <= 20; ++c) {
        const std::string number = (c < 10 ? "000" : "00") + std::to_string(c);
        Write(number + "m0ebp.ani");
        Write(number + "m1kbp.ani");
    }
    ASSERT_EQ(Pair().size(), 20u);
    std::string list = "ZELVARION Paired-Matching-Liste vom 01.01.2026:\r\n\r\nKriterien: Alter und Geschlecht\r\n\r\n";
    for (int c = 1; c <= 10; ++c) list += "09" + std::to_string(10 + c) + "w\r\n";
    folder.WriteFile("Aktuell/pm_list.txt", list);
    ReadPairedMatchingList();
    EXPECT_EQ(PairingList.UsedCount(), 10);
    EXPECT_EQ(PairingList[1], "0911w");
    EXPECT_EQ(PairingList[10], "0920w");
    EXPECT_TRUE(PairingList[11].empty());
}

// When every entry is taken the pairing ends; the document still closes
// with its count and the list holds 6000 pairs.
TEST_F(PairedMatchingTest, AFullListEndsThePairing)
{
    Write("0001m0ebp.ani");
    Write("0001m0kbp.ani");
    const fs::path cases = folder / "Aktuell";
    const int clients = TPairingList::Size / 2 + 2;
    for (int c = 2; c <= clients; ++c) {
        std::string number = std::to_string(c);
        number.insert(0, 4 - number.size(), '0');
        fs::copy_file(cases / "0001m0ebp.ani", cases / (number + "m0ebp.ani"));
        fs::copy_file(cases / "0001m0kbp.ani", cases / (number + "m0kbp.ani"));
    }
    const std::vector<std::pair<std::string, std::string>> pairs = Pair();
    ASSERT_EQ(pairs.size(), static_cast<std::size_t>(TPairingList::Size / 2));
    EXPECT_EQ(pairs.back(), std::make_pair(std::string("6000m"), std::string("6000m")));
    const std::string document = folder.ReadFile("Statistiken/ZV_Paired_Matching.doc");
    EXPECT_NE(document.find("6000m0ebp.ani: 40 m - 6000m0kbp.ani: 40 m / \r\n\r\n6000 Paare gefunden.\r\n"),
              std::string::npos);
    EXPECT_EQ(document.find("6001m0ebp.ani"), std::string::npos);
}

TEST_F(PairedMatchingTest, AFailedWriteKeepsThePreviousFileAndSaysSo)
{
    Write("0001m0ebp.ani");
    Write("0002m0kbp.ani");
    folder.WriteFile("Aktuell/pm_list.txt", "alt\r\n");
    fs::create_directories(folder / "Statistiken/ZV_Paired_Matching.doc");   // a folder in place of the file
    EXPECT_FALSE(RunPairedMatching(2));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("ZV_Paired_Matching.doc"), std::string::npos);
    EXPECT_EQ(ListFile(), "alt\r\n");

    fs::remove(folder / "Statistiken/ZV_Paired_Matching.doc");
    fs::remove(folder / "Aktuell/pm_list.txt");
    fs::create_directories(folder / "Aktuell/pm_list.txt");
    ui.Clear();
    EXPECT_FALSE(RunPairedMatching(2));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("pm_list.txt"), std::string::npos);
}

} // namespace paired_matching_test
