// One program at a time over one set of cases: a second program started
// beside the first ends at its start checks, also where it may not write the
// lock file, where the lock file was deleted, where "Essential" is read-only,
// and where its "Aktuell" is the first one's through a link.
#include <filesystem>
#include <cerrno>
#include <functional>
#include <grp.h>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "casedata/model/run_state.h"
#include "platform/folder_lock.h"
#include "shell/shell_test_fixture.h"
#include "shell/startup.h"

namespace start_lock_test {

using shelltest::ShellTest;
namespace fs = std::filesystem;

constexpr uid_t Nobody = 65534;

// Runs `step` in a child process, under the account `Nobody` when `as`
// says so (only root may change it), and gives its exit code; -1 when the
// child could not run.  `whileRunning` runs in this process while the child
// still lives after it has signalled (so that the child can hold what it
// took), and the child ends after it.
int InChild(const std::function<int()>& step, bool asNobody, const std::function<void()>& whileRunning = {})
{
    int ready[2], release[2];
    if (::pipe(ready) != 0 || ::pipe(release) != 0) return -1;
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        ::close(ready[0]);
        ::close(release[1]);
        if (asNobody && (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)) ::_exit(100);
        const char code = static_cast<char>(step());
        if (::write(ready[1], &code, 1) != 1) ::_exit(101);
        char end = 0;
        while (::read(release[0], &end, 1) < 0 && errno == EINTR) {
        }
        ::_exit(code);
    }
    ::close(ready[1]);
    ::close(release[0]);
    char code = 0;
    const bool signalled = ::read(ready[0], &code, 1) == 1;
    if (signalled && whileRunning) whileRunning();
    ::close(release[1]);
    ::close(ready[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class StartLockTest : public ShellTest {
protected:
    // The start checks of a program over the start folder: 0 when it runs,
    // 1 when it ends.
    static int Start(const fs::path& start)
    {
        StartFolder = start;
        CurrentFolder = start;
        return RunStartChecks() ? 0 : 1;
    }
    static void OpenToAll(const fs::path& dir, fs::perms perms)
    {
        fs::permissions(dir, perms, fs::perm_options::replace);
    }
};

// The first program's lock file belongs to another user (0644): the second
// program, which may only read it, takes the lock for reading and ends
// before it touches a file of the first one's.
TEST_F(StartLockTest, AProgramOfAnotherUserEndsBesideTheFirst)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to start a program under another account";
    zvtest::TempStartFolder start(/*withEssential=*/true, /*withAktuell=*/true);
    const auto all = fs::perms::all;
    const auto readable = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                          fs::perms::others_read | fs::perms::others_exec;
    OpenToAll(start.Path(), readable);
    OpenToAll(start / "Essential", readable);
    OpenToAll(start / "Aktuell", all);
    start.WriteFile("Essential/ZV.lock", "");
    OpenToAll(start / "Essential" / "ZV.lock",
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    start.WriteFile("Aktuell/ZV.tmp", "des ersten Programms");
    int second = -1;
    const int first = InChild(
        [&] {
            // The first program's temporary file, made after its start.
            const int code = Start(start.Path());
            start.WriteFile("Aktuell/ZV.tmp", "des ersten Programms");
            OpenToAll(start / "Aktuell" / "ZV.tmp", fs::perms::all);
            return code;
        },
        false, [&] { second = InChild([&] { return Start(start.Path()); }, /*asNobody=*/true); });
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(fs::exists(start / "Aktuell" / "ZV.tmp"));
}

// "Essential" is read-only (no lock file can be made there) beside a
// writable "Aktuell": the second program ends all the same.
TEST_F(StartLockTest, ASecondProgramEndsWhereEssentialIsReadOnly)
{
    zvtest::TempStartFolder start(/*withEssential=*/true, /*withAktuell=*/true);
    const bool root = ::geteuid() == 0;
    const auto readable = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                          fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    OpenToAll(start.Path(), readable | fs::perms::owner_write);
    OpenToAll(start / "Essential", readable);
    OpenToAll(start / "Aktuell", fs::perms::all);
    int second = -1;
    const int first = InChild([&] { return Start(start.Path()); }, root,
                              [&] { second = InChild([&] { return Start(start.Path()); }, root); });
    OpenToAll(start / "Essential", fs::perms::owner_all);
    EXPECT_EQ(first, 0);
    EXPECT_FALSE(fs::exists(start / "Essential" / "ZV.lock"));
    EXPECT_EQ(second, 1);
}

// The lock file deleted while the first program runs, and a second start
// folder whose "Aktuell" is the first one's through a link: the second
// program ends.  A start folder of its own runs beside the first.
TEST_F(StartLockTest, ADeletedLockFileOrACaseFolderReachedThroughALinkKeepsTheSecondProgramOut)
{
    zvtest::TempStartFolder start(/*withEssential=*/true, /*withAktuell=*/true);
    zvtest::TempStartFolder linked(/*withEssential=*/true, /*withAktuell=*/false);
    zvtest::TempStartFolder own(/*withEssential=*/true, /*withAktuell=*/true);
    fs::create_directory_symlink(start / "Aktuell", linked / "Aktuell");
    int deleted = -1, throughLink = -1, ownFolder = -1;
    const int first = InChild([&] { return Start(start.Path()); }, false, [&] {
        fs::remove(start / "Essential" / "ZV.lock");
        deleted = InChild([&] { return Start(start.Path()); }, false);
        throughLink = InChild(
            [&] {
                ui.Clear();
                const int code = Start(linked.Path());
                const std::string expected =
                    "Der Fallordner \"" + (linked / "Aktuell").string() +
                    "\" wird bereits von einem anderen ZELVARION-Programm benutzt, womöglich über einen "
                    "anderen Startordner. Zwei Programme über denselben Fällen würden ihre Eingaben "
                    "gegenseitig überschreiben - bitte arbeiten Sie in dem Programm weiter, das schon läuft. "
                    "ZELVARION wird beendet.";
                return code == 1 && ui.messages == std::vector<std::string>{expected} ? 1 : 2;
            },
            false);
        ownFolder = InChild([&] { return Start(own.Path()); }, false);
    });
    EXPECT_EQ(first, 0);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(throughLink, 1);
    EXPECT_EQ(ownFolder, 0);
}

} // namespace start_lock_test
