/*
 * Runs StartShell on a temporary start folder and checks its result, the messages recorded in ui
 * and the folder it ends in. The fixture points ZV_SETTINGS_DIR at a second temporary folder
 * before a test builds its window, so a first-start marker written by one start is found by the
 * next one in the same test.
 */
#include "shell/main_program_qt.h"

#include <cstdlib>

#include "casedata/model/run_state.h"
#include "platform/qt_services_qt.h"
#include "shell/main_menu_form.h"
#include "shell/shell_test_fixture.h"

namespace {

namespace fs = std::filesystem;

// The start as the program runs it, with the real first-start marker kept in
// a temporary settings folder.
class MainProgramTest : public shelltest::ShellTest {
protected:
    MainProgramTest()
    {
        ::setenv("ZV_SETTINGS_DIR", settings.Path().c_str(), 1);
        zv::SetDesktopServices(&qtDesktop);
    }
    ~MainProgramTest() override
    {
        // Runs before the members are destroyed, so the service pointer is withdrawn while
        // qtDesktop still exists.
        zv::SetDesktopServices(nullptr);
        ::unsetenv("ZV_SETTINGS_DIR");
    }
    zvtest::TempStartFolder settings{false, false};
    zv::QtDesktop qtDesktop;
};

TEST_F(MainProgramTest, FirstStartGreetsOnceAndEndsInAktuell)
{
    // Removed first, so that the directory check below proves the start created it.
    fs::remove_all(folder / "Aktuell");
    THauptM window;
    ASSERT_TRUE(StartShell(window, folder.Path()));
    EXPECT_EQ(window.windowTitle(),
              QStringLiteral("ZELVARION 2.68 - Anamnese, Diagnostik, Prognose, Dokumentation und Therapieplanung"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].rfind("Herzlich willkommen bei ZELVARION!", 0), 0u);
    EXPECT_EQ(CurrentFolder, folder.Path() / "Aktuell");
    EXPECT_TRUE(fs::is_directory(folder / "Aktuell"));

    // The second start shares the settings folder, where the first has left its marker.
    ui.Clear();
    THauptM second;
    ASSERT_TRUE(StartShell(second, folder.Path()));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(MainProgramTest, AStartAfterAFatalEndNamesTheEmergencyCopy)
{
    qtDesktop.CreateFirstStartMarker();   // no greeting of a first start
    folder.WriteFile("ZV_Notsicherung.ani", "0011w0ebp.ani\r\n");
    THauptM window;
    ASSERT_TRUE(StartShell(window, folder.Path()));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].rfind("ZELVARION wurde zuletzt unerwartet beendet.", 0), 0u) << ui.messages[0];
    EXPECT_NE(ui.messages[0].find("\"ZV_Notsicherung.ani\" im Ordner \"" + folder.Path().string() + "\""),
              std::string::npos);
}

TEST_F(MainProgramTest, MissingEssentialEndsTheStart)
{
    fs::remove_all(folder / "Essential");
    THauptM window;
    EXPECT_FALSE(StartShell(window, folder.Path()));
    // Looks at the last message only: without a marker, a greeting may come before it.
    EXPECT_EQ(ui.messages.back(), "Verzeichnis \"Essential\" fehlt!");
}

} // namespace
