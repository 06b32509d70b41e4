/*
 * Checks mask matching, folder listings, name resolution and snapshots against files the fixture
 * puts into CurrentFolder. The snapshot tests take a listing without a snapshot as the expected
 * result, then ask the same masks again under one, so both ways of listing must agree in content
 * and order. A snapshot acts through its lifetime: the same free functions answer from it until
 * its scope ends. Files written in between show up after Add or once the snapshot is gone.
 */
#include "casedata/casefile/case_folder.h"

#include <filesystem>
#include <string>
#include <vector>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_partial_readers.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/casefile/casefile_test_fixture.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/run_state.h"

namespace {

using CaseFolder = CaseFileTest;

// The rows pair near misses: "a\*b.ani" takes a real star but not the "x" of "axb.ani", and
// "*.ani" must reach the end of the name, so "0012m0ebp.ani.bak" fails. A star may also stand for
// nothing, as the empty name shows.
TEST(Masks, MatchWithoutRegardToCase)
{
    const struct {
        const char* name;
        const char* mask;
        bool matches;
    } cases[] = {
        {"0012m0ebp.ani", "0012m*.ani", true},  {"0012M0EBP.ANI", "0012m0*.ani", true},
        {"0012m0ebp.ani", "0012m1*.ani", false}, {"0012m0ebp.ani", "0012m?eb*.ani", true},
        {"0012m0ebp.ani.bak", "*.ani", false},   {"x.ani", "*.ani", true},
        {"a*b.ani", "a\\*b.ani", true},          {"axb.ani", "a\\*b.ani", false},
        {"", "*", true},                         {"abc", "a*c*", true},
    };
    for (const auto& c : cases) EXPECT_EQ(MatchesMask(c.name, c.mask), c.matches) << c.name << " " << c.mask;
    EXPECT_EQ(LiteralMask("0*1?\\"), "0\\*1\\?\\\\");
}

TEST_F(CaseFolder, ListsRegularFilesInNameOrder)
{
    PutCaseFile("0012m1ebp.ani");
    PutCaseFile("0012M0EBP.ANI");
    PutCaseFile("0013w0ebp.ani");
    // A folder whose name fits the mask; the count of two below holds because listings leave it
    // out.
    std::filesystem::create_directory(CurrentFolder / "0012m2ebp.ani");
    const auto files = FindCaseFiles("0012m*.ani");
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].filename(), "0012M0EBP.ANI");   // the name as it is on disk
    EXPECT_EQ(files[1].filename(), "0012m1ebp.ani");
    EXPECT_EQ(FindFirstCaseFile("0099*.ani"), std::filesystem::path());
    EXPECT_EQ(ResolveCaseFilePath("0012m0ebp.ani").filename(), "0012M0EBP.ANI");
    // A name without a match still gives a path in CurrentFolder, so a file yet to be written can
    // be named this way.
    EXPECT_EQ(ResolveCaseFilePath("0014m0ebp.ani"), CurrentFolder / "0014m0ebp.ani");
}

// Every read, write and delete goes through this resolution, so a name with
// folders or ".." can never reach a file outside the case folder.
TEST_F(CaseFolder, OnlyABareCaseFileNameIsResolved)
{
    PutCaseFile("0012m0ebp.ani", "x");
    folder.WriteFile("0012m1ebp.ani", "outside");
    const std::string absolute = (CurrentFolder / "0012m0ebp.ani").string();
    // The last row needs its explicit length of 18: 13 characters of name, a null and the four of
    // ".ani". Built from the literal alone, the string would stop at the null and be an accepted
    // name.
    const struct {
        std::string name;
        bool accepted;
    } cases[] = {
        {"0012m0ebp.ani", true},  {"0012M0EBP.ANI", true},      {"0099m0ebp.ani", true},
        {"x.ani", true},          {"", false},                  {".ani", false},
        {absolute, false},        {"../0012m1ebp.ani", false},  {"..\\0012m1ebp.ani", false},
        {"..", false},            {"Aktuell/0012m0ebp.ani", false}, {"./0012m0ebp.ani", false},
        {"c:0012m0ebp.ani", false}, {"0012m0ebp", false},        {"0012m0ebp.ani.bak", false},
        {std::string("0012m0ebp.ani\0.ani", 18), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsBareCaseFileName(c.name), c.accepted);
        const std::filesystem::path resolved = ResolveCaseFilePath(c.name);
        // Accepted says nothing about existence: "0099m0ebp.ani" is not on disk and still resolves
        // into CurrentFolder.
        if (c.accepted) EXPECT_EQ(resolved.parent_path(), CurrentFolder);
        else EXPECT_TRUE(resolved.empty()) << resolved;
    }
    // Resolving refuses silently; the message comes from the readers called below.
    EXPECT_TRUE(ui.messages.empty());

    // The readers say why and read nothing.
    for (const std::string& name : {absolute, std::string("../0012m1ebp.ani")}) {
        ui.Clear();
        EXPECT_FALSE(ReadInterviewFile(name, Interviews[1]));
        EXPECT_FALSE(Interviews[1].Loaded);
        EXPECT_FALSE(ReadItemFromFile(name, 1, 1));
        EXPECT_FALSE(ReadCaseHeader(name));
        const std::string refusal =
            name + ": Unzulässiger Dateiname! Erwartet wird der Name einer Befragungsdatei (\"*.ani\") ohne "
                   "Verzeichnisangabe.";
        // Three refused readings give three equal messages, one for each call. Clearing at the top
        // of the loop keeps the first name's messages out of the second comparison.
        EXPECT_EQ(ui.messages, (std::vector<std::string>{refusal, refusal, refusal}));
    }
}

TEST_F(CaseFolder, ASnapshotListsWhatTheFolderHeldWhenItWasTaken)
{
    // The names probe the edges of a prefix lookup: "012*.ani" must find both "0120m0ebp.ani" and
    // "012m0ebp.ani" but not "0012m1ebp.ani". Masks beginning with a wildcard have no literal
    // prefix, and "a\*b.ani" has an escaped star inside its prefix.
    for (const char* name : {"0012m1ebp.ani", "0012M0EBP.ANI", "0013w0ebp.ani", "0120m0ebp.ani", "012m0ebp.ani",
                             "a*b.ani", "notes.txt"})
        PutCaseFile(name);
    std::filesystem::create_directory(CurrentFolder / "0012m2ebp.ani");
    const char* const masks[] = {"*.ani", "0012m*.ani", "0012M0*.ani", "012*.ani", "0*3*.ani",
                                 "a\\*b.ani", "*", "?012*", "0099*.ani", ""};
    // The expected listings are taken before the snapshot exists, while the folder itself is read.
    std::vector<std::vector<std::filesystem::path>> live;
    for (const char* mask : masks) live.push_back(FindCaseFiles(mask));
    {
        const CaseFolderSnapshot snapshot(CurrentFolder);
        const CaseFolderSnapshot nested(folder / "Archiv");   // ignored while the first lives
        PutCaseFile("0012m3ebp.ani");                          // after the snapshot: not seen
        for (std::size_t k = 0; k < std::size(masks); ++k) EXPECT_EQ(FindCaseFiles(masks[k]), live[k]) << masks[k];
        EXPECT_EQ(FindFirstCaseFile("0012m*.ani").filename(), "0012M0EBP.ANI");
    }
    // The three are interviews 0, 1 and 3; the third was written during the snapshot, and the
    // folder named for interview 2 still does not count.
    EXPECT_EQ(FindCaseFiles("0012m*.ani").size(), 3u);   // live again
}

// A run that writes while it holds a snapshot tells it of each file written:
// the listings, the name resolution and the client scan then see the folder
// as it is, as without a snapshot.
TEST_F(CaseFolder, AFileAddedToTheSnapshotIsListedAsOnDisk)
{
    for (const char* name : {"0012m0ebp.ani", "0012M2EBP.ANI", "0013w0ebp.ani"}) PutCaseFile(name);
    const CaseFolderSnapshot snapshot(CurrentFolder);
    for (const char* name : {"0012m1ebp.ani", "0012m3ebp.ani"}) {
        PutCaseFile(name);
        // The snapshot does not hold the new name yet, so resolving it gives CurrentFolder / name,
        // which is the spelling just written.
        CaseFolderSnapshot::Add(ResolveCaseFilePath(name));
    }
    CaseFolderSnapshot::Add(CurrentFolder / "0012m1ebp.ani");   // held already: once only
    CaseFolderSnapshot::Add(CurrentFolder / "0012M2EBP.ANI");
    CaseFolderSnapshot::Add(folder.Path() / "0012m4ebp.ani");   // another folder: not listed here
    std::vector<std::string> names;
    for (const auto& file : FindCaseFiles("0012m*.ani")) names.push_back(file.filename().string());
    // The order goes by character code, where "M" comes before "m": "0012M2EBP.ANI" leads although
    // its interview number is higher than that of the next two.
    EXPECT_EQ(names, (std::vector<std::string>{"0012M2EBP.ANI", "0012m0ebp.ani", "0012m1ebp.ani", "0012m3ebp.ani"}));
    EXPECT_EQ(FindCaseFiles("0012m*.ani").front().parent_path(), CurrentFolder);
    EXPECT_EQ(FindFirstCaseFile("0012m3*.ani").filename(), "0012m3ebp.ani");
    EXPECT_TRUE(CaseFileExists("0012m3ebp.ani"));
    EXPECT_EQ(ResolveCaseFilePath("0012M1EBP.ani"), CurrentFolder / "0012m1ebp.ani");
    ScanClientInterviews("0012m");
    // Four files numbered 0 to 3 give 3, so the count leaves the first interview out.
    EXPECT_EQ(InterviewCount, 3);
}

// The listings of a snapshot whose names are all lower case come in the
// order of the names on disk, and so they do after names in capitals have
// joined it.
TEST_F(CaseFolder, ASnapshotKeepsTheOrderByNameWhenANameInCapitalsJoinsIt)
{
    const char* const masks[] = {"0012m*.ani", "0012M*", "*2*", "0012m1*.ani", "0012m9*"};
    // Collects the full listing and the first match for each mask, by folder and by client, so one
    // comparison covers four functions. A mask without a match, such as "0012m9*", adds an empty
    // listing and an empty path.
    const auto listings = [&] {
        std::vector<std::vector<std::filesystem::path>> all;
        for (const char* mask : masks) {
            all.push_back(FindCaseFiles(mask));
            all.push_back({FindFirstCaseFile(mask)});
        }
        for (const char* rest : {"*.ani", "1*", "*2*", "9*"}) {
            all.push_back(FindClientFiles("0012m", rest));
            all.push_back({FindFirstClientFile("0012m", rest)});
        }
        return all;
    };
    for (const char* name : {"0012m0ebp.ani", "0012m2ebp.ani", "0012mz.ani"}) PutCaseFile(name);
    const auto lower = listings();
    // The two names with "M" sort before the lower case ones, while "0012m1aaa.ani" falls between
    // interviews 0 and 2. Joining them in this mixed order makes the snapshot insert at different
    // places.
    const char* const joining[] = {"0012M1EBP.ANI", "0012m1aaa.ani", "0012M2.ani"};
    for (const char* name : joining) PutCaseFile(name);
    const auto all = listings();
    // The files must be gone before the snapshot is taken, so that it starts with lower case names
    // and the others reach it through Add.
    for (const char* name : joining) std::filesystem::remove(CurrentFolder / name);

    const CaseFolderSnapshot snapshot(CurrentFolder);
    EXPECT_EQ(listings(), lower);
    for (const char* name : joining) {
        PutCaseFile(name);
        CaseFolderSnapshot::Add(CurrentFolder / name);
    }
    EXPECT_EQ(listings(), all);
}

} // namespace
