/*
 * Exercises the file moves on real files in a temporary folder. The fixture provides a source and
 * a target folder, and the tests check both the reported error and where the contents ended up,
 * because a refused move must leave both sides as they were.
 */
#include "platform/file_moves.h"

#include <gtest/gtest.h>

#include "zvtest/temp_start_folder.h"

namespace {

namespace fs = std::filesystem;

class FileMoves : public ::testing::Test {
protected:
    zvtest::TempStartFolder folder{false, false};
    // Both paths are built from folder, so it must stay declared above them: members are
    // initialised in declaration order.
    fs::path from = folder / "Aktuell";
    fs::path to = folder / "Archiv";

    FileMoves()
    {
        fs::create_directories(from);
        fs::create_directories(to);
    }
};

TEST_F(FileMoves, AMoveNeverReplacesAnExistingTarget)
{
    folder.WriteFile("Aktuell/a.ani", "neu");
    folder.WriteFile("Archiv/a.ani", "alt");
    std::error_code error;
    EXPECT_FALSE(zv::MoveFileNoReplace(from / "a.ani", to / "a.ani", error));
    EXPECT_EQ(error, std::errc::file_exists);
    EXPECT_EQ(folder.ReadFile("Aktuell/a.ani"), "neu");
    EXPECT_EQ(folder.ReadFile("Archiv/a.ani"), "alt");

    // A dangling link is a name as well.
    fs::create_symlink(folder / "nirgends", to / "b.ani");
    folder.WriteFile("Aktuell/b.ani", "b");
    // The link points nowhere, so a check that follows links would call the name free; the move
    // has to refuse it all the same.
    EXPECT_FALSE(zv::MoveFileNoReplace(from / "b.ani", to / "b.ani", error));
    EXPECT_EQ(folder.ReadFile("Aktuell/b.ani"), "b");

    folder.WriteFile("Aktuell/c.ani", "c");
    EXPECT_TRUE(zv::MoveFileNoReplace(from / "c.ani", to / "c.ani", error));
    // The same variable still held the previous failure, so this also shows that a successful move
    // clears it.
    EXPECT_FALSE(error);
    EXPECT_FALSE(fs::exists(from / "c.ani"));
    EXPECT_EQ(folder.ReadFile("Archiv/c.ani"), "c");
}

TEST_F(FileMoves, AllFilesMoveOrEveryFileStaysWhereItWas)
{
    // Each file contains its own name, so the later checks notice a file that ended up under
    // another's name.
    for (const char* name : {"1.ani", "2.ani", "3.ani"}) folder.WriteFile(std::string("Aktuell/") + name, name);
    const std::vector<fs::path> files{from / "1.ani", from / "2.ani", from / "3.ani"};

    // The second target is taken: the first file comes back, the third is
    // never touched, the taken target keeps its contents.
    folder.WriteFile("Archiv/2.ani", "fremd");
    // 1.ani moves, 2.ani fails with the name taken, 1.ani is moved back, and the loop ends before
    // 3.ani.
    zv::FileMoveResult result = zv::MoveFilesIntoFolder(files, to);
    EXPECT_FALSE(result.Moved);
    EXPECT_EQ(result.FailedFile, from / "2.ani");
    EXPECT_EQ(result.Error, std::errc::file_exists);
    EXPECT_TRUE(result.NotMovedBack.empty());
    for (const char* name : {"1.ani", "2.ani", "3.ani"})
        EXPECT_EQ(folder.ReadFile(std::string("Aktuell/") + name), name) << name;
    EXPECT_FALSE(fs::exists(to / "1.ani"));
    EXPECT_FALSE(fs::exists(to / "3.ani"));
    EXPECT_EQ(folder.ReadFile("Archiv/2.ani"), "fremd");

    // A source that is gone fails the same way.
    fs::remove(to / "2.ani");
    // The good file stands first on purpose: it has already moved when the missing one fails, so
    // it must be brought back.
    result = zv::MoveFilesIntoFolder({from / "1.ani", from / "fehlt.ani"}, to);
    EXPECT_FALSE(result.Moved);
    EXPECT_EQ(result.Error, std::errc::no_such_file_or_directory);
    EXPECT_EQ(folder.ReadFile("Aktuell/1.ani"), "1.ani");
    EXPECT_FALSE(fs::exists(to / "1.ani"));

    // The same list now succeeds, as the blocking target was removed and both earlier failures
    // left the sources in place.
    result = zv::MoveFilesIntoFolder(files, to);
    EXPECT_TRUE(result.Moved);
    for (const char* name : {"1.ani", "2.ani", "3.ani"}) {
        EXPECT_EQ(folder.ReadFile(std::string("Archiv/") + name), name) << name;
        EXPECT_FALSE(fs::exists(from / name)) << name;
    }
}

TEST_F(FileMoves, SyncingAMissingFolderFails)
{
    std::error_code error;
    // The existing folder comes first to show that syncing works here, so the failure below is due
    // to the missing name.
    EXPECT_TRUE(zv::SyncFolder(to, error));
    EXPECT_FALSE(zv::SyncFolder(folder / "fehlt", error));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
}

} // namespace
