/*
 * Checks the file writer against a real temporary folder. Most tests put files, folders or links
 * in place, call one function, and then compare the result, the contents, the modes and the full
 * list of names in the folder, so that a forgotten temporary file shows up as an extra name.
 * Failures are provoked by what stands at the path, and the reported step, error number and German
 * text are compared exactly. The digest and the name pattern are tested without touching the disk.
 */
#include "platform/atomic_file.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "zvtest/temp_start_folder.h"

namespace {

namespace fs = std::filesystem;
using zv::WriteResult;

// Names in the folder, sorted.
std::vector<std::string> Names(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // The directory iterator gives names in no fixed order, so comparing with a written list needs
    // the sort.
    std::sort(names.begin(), names.end());
    return names;
}

mode_t ModeOf(const fs::path& file)
{
    struct stat st {};
    EXPECT_EQ(::stat(file.c_str(), &st), 0) << file;
    // Keeps the set-id and sticky bits beside the permissions, so that one of them set by mistake
    // would fail a comparison too.
    return st.st_mode & 07777;
}

// Sets the process's umask for the scope of the object.
class Umask {
public:
    // umask sets the new mask and returns the old one, which the destructor puts back. The mask
    // belongs to the whole process, so without that it would carry over into later tests.
    explicit Umask(mode_t mask) : previous(::umask(mask)) {}
    ~Umask() { ::umask(previous); }

private:
    mode_t previous;
};

class AtomicFile : public ::testing::Test {
protected:
    zvtest::TempStartFolder folder{/*withEssential=*/false, /*withAktuell=*/true};
    // Built from folder, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    const fs::path dir = folder / "Aktuell";
};

TEST_F(AtomicFile, WritesAndReplacesWholeAndLeavesNothingBeside)
{
    const fs::path target = dir / "0012m0ebp.ani";
    EXPECT_TRUE(zv::WriteFileAtomically(target, "alt\r\n"));
    const WriteResult second = zv::WriteFileAtomically(target, "neu\r\n");
    EXPECT_TRUE(second.Ok());
    EXPECT_EQ(second.path, target);
    EXPECT_EQ(zv::WriteFailureReason(second), "");
    EXPECT_EQ(zvtest::ReadWholeFile(target), "neu\r\n");
    // Empty content needs no write call at all, yet the temporary file is still created and
    // renamed, so an empty file must appear.
    EXPECT_TRUE(zv::WriteFileAtomically(dir / "leer.txt", ""));
    EXPECT_EQ(fs::file_size(dir / "leer.txt"), 0u);
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"0012m0ebp.ani", "leer.txt"}));
}

TEST_F(AtomicFile, NewFilesAreOwnerOnlyAndReplacedFilesKeepTheirMode)
{
    const Umask open(0);   // the most permissive umask must not widen a new file
    const fs::path fresh = dir / "0012m0ebp.ani";
    ASSERT_TRUE(zv::WriteFileAtomically(fresh, "x"));
    EXPECT_EQ(ModeOf(fresh), 0600u);
    ASSERT_TRUE(zv::WriteFileAtomically(fresh, "y"));
    EXPECT_EQ(ModeOf(fresh), 0600u);

    // The mode is copied to the temporary file before the rename. 0400 is replaced as well,
    // because a rename needs write access to the folder and not to the old file; refusing such a
    // target is left to WriteFileAtomicallyUnlessProtected.
    for (const mode_t mode : {0600u, 0640u, 0644u, 0400u, 0660u}) {
        const fs::path file = dir / "vorhanden.ani";
        folder.WriteFile("Aktuell/vorhanden.ani", "alt");
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        ASSERT_TRUE(zv::WriteFileAtomically(file, "neu")) << std::oct << mode;
        EXPECT_EQ(ModeOf(file), mode) << std::oct << mode;
        EXPECT_EQ(zvtest::ReadWholeFile(file), "neu");
    }
}

// A file nobody may write (0444, 0400, also for root) stays as it is, says
// why, and leaves nothing beside it; a file its owner may write is replaced
// as always, and a missing one is written.
TEST_F(AtomicFile, AWriteProtectedFileIsNotReplaced)
{
    const fs::path file = dir / "0012m0ebp.ani";
    // None of these modes has a write bit for anyone, which is the first check of IsWriteProtected
    // and holds whoever owns the file. 0555 shows that execute bits make no difference.
    for (const mode_t mode : {0444u, 0400u, 0555u}) {
        folder.WriteFile("Aktuell/0012m0ebp.ani", "alt");
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        EXPECT_TRUE(zv::IsWriteProtected(file)) << std::oct << mode;
        const WriteResult result = zv::WriteFileAtomicallyUnlessProtected(file, "neu");
        EXPECT_EQ(result.failed, WriteResult::Step::WriteProtected) << std::oct << mode;
        EXPECT_EQ(zvtest::ReadWholeFile(file), "alt");
        EXPECT_EQ(ModeOf(file), mode);
        EXPECT_EQ(zv::WriteFailureMessage(result),
                  file.string() + ": Die Datei konnte nicht gespeichert werden (die Datei ist schreibgeschützt). "
                                  "Der bisherige Stand der Datei bleibt erhalten.");
        EXPECT_EQ(Names(dir), std::vector<std::string>{"0012m0ebp.ani"});
        // The next round writes the file anew, which a mode without write bits could prevent when
        // the tests do not run as root.
        ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    }
    // 0200 lets the owner write but not read; that is enough, since the check looks at the mode
    // and never opens the file.
    for (const mode_t mode : {0600u, 0644u, 0200u}) {
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        EXPECT_FALSE(zv::IsWriteProtected(file)) << std::oct << mode;
        EXPECT_TRUE(zv::WriteFileAtomicallyUnlessProtected(file, "neu")) << std::oct << mode;
        EXPECT_EQ(ModeOf(file), mode);
    }
    // A missing file counts as unprotected, so the guarded writer goes on and creates it.
    EXPECT_FALSE(zv::IsWriteProtected(dir / "fehlt.ani"));
    EXPECT_TRUE(zv::WriteFileAtomicallyUnlessProtected(dir / "fehlt.ani", "neu"));
    EXPECT_FALSE(zv::IsWriteProtected(dir));
}

TEST(ContentDigest, TellsTextsApartThatDifferInOneByteOrTheirLength)
{
    const std::string text = "Kopfzeile\r\nH01: 1\r\nH02: 23\r\n";
    // The empty text and the single zero byte differ only in a length and a zero, so they show
    // that the length goes into the digest.
    std::vector<std::string> variants{text, text + "\r\n", text.substr(0, text.size() - 1), "", std::string(1, '\0')};
    // The text has 28 bytes: three words of eight and a rest of four. Changing each byte in turn
    // therefore reaches both loops of ContentDigest.
    for (std::size_t at = 0; at < text.size(); ++at) {
        std::string changed = text;
        // Flipping the lowest bit changes the byte whatever its value, so no variant can equal the
        // text.
        changed[at] = static_cast<char>(changed[at] ^ 0x01);
        variants.push_back(changed);
    }
    std::vector<std::uint64_t> digests;
    for (const std::string& v : variants) digests.push_back(zv::ContentDigest(v));
    EXPECT_EQ(zv::ContentDigest(text), zv::ContentDigest(std::string(text)));
    std::sort(digests.begin(), digests.end());
    // Equal digests would be neighbours after the sort, so finding no equal pair proves all of
    // them distinct.
    EXPECT_EQ(std::adjacent_find(digests.begin(), digests.end()), digests.end());
}

TEST_F(AtomicFile, ALinkAtTheTargetIsReplacedAndWhatItPointsToIsLeftAlone)
{
    folder.WriteFile("fremd.txt", "fremde Datei");
    ASSERT_EQ(::chmod((folder / "fremd.txt").c_str(), 0644), 0);
    const fs::path target = dir / "0012m0ebp.ani";
    // The writer looks at the target with lstat and sees a link, not a regular file, so no mode is
    // copied. The rename then replaces the link itself.
    fs::create_symlink(folder / "fremd.txt", target);
    ASSERT_TRUE(zv::WriteFileAtomically(target, "Fall"));
    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_EQ(ModeOf(target), 0600u);   // not the mode of the file the link named
    EXPECT_EQ(zvtest::ReadWholeFile(target), "Fall");
    EXPECT_EQ(zvtest::ReadWholeFile(folder / "fremd.txt"), "fremde Datei");
}

// The tests run as root, so the failures are made by the structure of the
// folders, not by permissions.
TEST_F(AtomicFile, AFailedWriteSaysWhatFailedAndWhyAndKeepsThePreviousFile)
{
    folder.WriteFile("Aktuell/0012m0ebp.ani", "alter Stand");
    // Renaming a file onto a folder fails with EISDIR. By then the temporary file is already
    // written, so this case also tests its removal.
    fs::create_directories(dir / "ordner.ani" / "inhalt");
    folder.WriteFile("datei", "kein Ordner");
    // The numbers in the texts are Linux's error numbers. The name of 250 characters would itself
    // fit the usual limit of 255, but the temporary name adds a dot, the mark of seven and the
    // suffix of six, which makes 264. So the failure comes when the temporary file is created and
    // not at the rename.
    const struct {
        fs::path target;
        WriteResult::Step step;
        int error;
        const char* reason;
    } cases[] = {
        {folder / "Archiv" / "0012m0ebp.ani", WriteResult::Step::CreateTemporary, ENOENT,
         "der Ordner existiert nicht beim Anlegen der temporären Datei, Fehlernummer 2"},
        {folder / "datei" / "0012m0ebp.ani", WriteResult::Step::CreateTemporary, ENOTDIR,
         "der Ordner existiert nicht beim Anlegen der temporären Datei, Fehlernummer 20"},
        {dir / "ordner.ani", WriteResult::Step::Rename, EISDIR,
         "unter dem Namen steht ein Ordner oder eine andere Datei beim Ersetzen der bisherigen Datei, Fehlernummer 21"},
        {dir / std::string(250, 'n'), WriteResult::Step::CreateTemporary, ENAMETOOLONG,
         "der Dateiname ist zu lang beim Anlegen der temporären Datei, Fehlernummer 36"},
    };
    for (const auto& c : cases) {
        const WriteResult result = zv::WriteFileAtomically(c.target, "neu");
        EXPECT_FALSE(result) << c.target;
        EXPECT_EQ(result.failed, c.step) << c.target;
        EXPECT_EQ(result.error, c.error) << c.target;
        EXPECT_EQ(result.path, c.target);
        EXPECT_EQ(zv::WriteFailureReason(result), c.reason);
        EXPECT_EQ(zv::WriteFailureMessage(result), c.target.string() + ": Die Datei konnte nicht gespeichert werden (" +
                                                       c.reason + "). Der bisherige Stand der Datei bleibt erhalten.");
    }
    // Nothing was left beside the files, and nothing was changed.
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"0012m0ebp.ani", "ordner.ani"}));
    EXPECT_TRUE(fs::exists(dir / "ordner.ani" / "inhalt"));
    EXPECT_EQ(zvtest::ReadWholeFile(dir / "0012m0ebp.ani"), "alter Stand");
    EXPECT_EQ(zvtest::ReadWholeFile(folder / "datei"), "kein Ordner");
    // The writer does not create a missing folder on the way.
    EXPECT_FALSE(fs::exists(folder / "Archiv"));
}

TEST(AtomicTemporaryNames, OnlyTheWritersOwnPatternCounts)
{
    // The shortest name that counts has 15 characters, as ".a.zvtmp-zzzzzz" does: dot, one
    // character, mark of seven, suffix of six. The check works from the end: with five random
    // characters the last six include the hyphen, and with seven the mark is looked for one place
    // too late.
    const struct {
        const char* name;
        bool temporary;
    } cases[] = {
        {".0012m0ebp.ani.zvtmp-Ab3xY9", true},
        {".useropt.zv.zvtmp-000000", true},
        {".a.zvtmp-zzzzzz", true},
        {".zvtmp-Ab3xY9", false},                   // no target name
        {"0012m0ebp.ani.zvtmp-Ab3xY9", false},      // no leading dot
        {".0012m0ebp.ani.zvtmp-Ab3xY", false},      // five characters
        {".0012m0ebp.ani.zvtmp-Ab3xY90", false},    // seven characters
        {".0012m0ebp.ani.zvtmp-Ab3_Y9", false},
        {".0012m0ebp.ani.zvtmp-Ab3xY9.bak", false},
        {".0012m0ebp.ani.tmp-Ab3xY9", false},
        {"0012m0ebp.ani", false},
        {"ZV.tmp", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(zv::IsAtomicTemporaryName(c.name), c.temporary) << c.name;

    // The writer's own names are of the pattern, beside the target, and fresh each time.
    const fs::path target = fs::path("/start/Aktuell") / "0012m0ebp.ani";
    const fs::path first = zv::TemporaryPathFor(target);
    EXPECT_EQ(first.parent_path(), target.parent_path());
    EXPECT_TRUE(zv::IsAtomicTemporaryName(first.filename().string())) << first;
    EXPECT_EQ(first.filename().string().rfind(".0012m0ebp.ani.zvtmp-", 0), 0u) << first;
    // Two draws of six from 62 characters agree about once in 57 billion, so a chance failure is
    // not to be expected.
    EXPECT_NE(zv::TemporaryPathFor(target), first);
}

TEST_F(AtomicFile, LeftoverTemporariesAreRemovedAndNothingElse)
{
    folder.WriteFile("Aktuell/.0012m0ebp.ani.zvtmp-Ab3xY9", "halb geschrieben");
    folder.WriteFile("Aktuell/.useropt.zv.zvtmp-q1W2e3", "halb geschrieben");
    folder.WriteFile("Aktuell/0012m0ebp.ani", "Fall");
    folder.WriteFile("Aktuell/.0012m0ebp.ani.zvtmp-Ab3", "fremd");
    folder.WriteFile("Aktuell/0012m1ebp.ani.zvtmp-Ab3xY9", "fremd");
    folder.WriteFile("Aktuell/.unter.zvtmp-Ab3xY9/inhalt", "Ordner");   // a folder of that name stays
    folder.WriteFile("fremd.txt", "fremde Datei");
    // The name fits the pattern, but the entry is judged without following the link, so both the
    // link and its target must remain.
    fs::create_symlink(folder / "fremd.txt", dir / ".link.zvtmp-Ab3xY9");
    zv::RemoveLeftoverTemporaries(dir);
    EXPECT_EQ(Names(dir), (std::vector<std::string>{".0012m0ebp.ani.zvtmp-Ab3", ".link.zvtmp-Ab3xY9",
                                                    ".unter.zvtmp-Ab3xY9", "0012m0ebp.ani",
                                                    "0012m1ebp.ani.zvtmp-Ab3xY9"}));
    EXPECT_EQ(zvtest::ReadWholeFile(folder / "fremd.txt"), "fremde Datei");
    // The iterator takes an error code instead of throwing, so the loop simply does not start.
    zv::RemoveLeftoverTemporaries(folder / "fehlt");   // a missing folder is no error
}

TEST_F(AtomicFile, AReadThatFailsGivesNoBytesNeverThoseUpToTheFailure)
{
    // Larger than the 65536 bytes the reader starts with when a size says nothing; the marker at
    // the end would be missing from a read cut short.
    folder.WriteFile("Aktuell/0012m0ebp.ani", std::string(200000, 'a') + "Ende");
    EXPECT_EQ(zv::ReadFileBytes(dir / "0012m0ebp.ani"), std::string(200000, 'a') + "Ende");
    EXPECT_EQ(zv::ReadFileBytes(dir / "leer.ani"), std::nullopt);   // missing
    folder.WriteFile("Aktuell/leer.ani", "");
    // An empty file gives an empty string, which callers can tell from the missing result of a
    // failed read.
    EXPECT_EQ(zv::ReadFileBytes(dir / "leer.ani"), std::string());
    // A folder opens but cannot be read.
    fs::create_directories(dir / "0012m1ebp.ani");
    EXPECT_EQ(zv::ReadFileBytes(dir / "0012m1ebp.ani"), std::nullopt);
    // A file whose read fails after it was opened.
    const fs::path failing = zvtest::FileWhoseReadFails();
    // The checks above have already run, so only the last one is skipped.
    if (failing.empty()) GTEST_SKIP() << "no file whose read fails on this system";
    EXPECT_EQ(zv::ReadFileBytes(failing), std::nullopt);
}

TEST_F(AtomicFile, AnAppendAddsToTheFileAndNeverCreatesOneOrFollowsALink)
{
    folder.WriteFile("Aktuell/journal.txt", "a\r\n");
    EXPECT_TRUE(zv::AppendToFile(dir / "journal.txt", "b\r\n"));
    EXPECT_EQ(zvtest::ReadWholeFile(dir / "journal.txt"), "a\r\nb\r\n");
    // The file is opened without O_CREAT, so a missing one is an error.
    EXPECT_FALSE(zv::AppendToFile(dir / "fehlt.txt", "b"));
    EXPECT_FALSE(fs::exists(dir / "fehlt.txt"));
    folder.WriteFile("fremd.txt", "fremd");
    fs::create_symlink(folder / "fremd.txt", dir / "link.txt");
    // O_NOFOLLOW makes the open itself fail on a link, before a byte is written.
    EXPECT_FALSE(zv::AppendToFile(dir / "link.txt", "b"));
    EXPECT_EQ(zvtest::ReadWholeFile(folder / "fremd.txt"), "fremd");
}

} // namespace
