/*
 * Checks the two stages of the program start against a temporary folder, judging them by the
 * messages, questions and sounds recorded and by the files left behind. The tests of
 * RunStartChecks call PrepareStart first, because it sets the StartFolder that the checks read.
 * They clear the scripted interface in between wherever messages are counted, so that a
 * first-start greeting is not taken for a message of the checks. The locks taken by RunStartChecks
 * are static and stay held after it returns, which some tests rely on.
 */
#include "shell/startup.h"

#include <filesystem>
#include <fstream>

#include "casedata/model/run_state.h"
#include "platform/folder_lock.h"
#include "shell/shell_test_fixture.h"
#include "shell/user_options.h"

namespace {

using shelltest::ShellTest;
namespace fs = std::filesystem;

class StartupTest : public ShellTest {
protected:
    // Stores a changed usage code as the options dialog does.
    void ChangeUsageCode(const std::string& code, bool withSound = false)
    {
        // Starts from the options in force, so only the code and the sound setting change.
        TOptionsEntry entry = OptionsEntryFromGlobals();
        entry.UserCode = code;
        entry.Sound = withSound;
        // A failed assertion leaves only this helper; the calling test is marked as failed but
        // runs on.
        ASSERT_TRUE(SaveOptionsEntry(entry));
        LoadUserOptions();
        // Drops whatever saving and loading recorded, so the test sees only what the start itself
        // does.
        ui.Clear();
        sound.played.clear();
    }
};

TEST_F(StartupTest, FirstStartGreetsAndLeavesTheMarkerSecondStartIsSilent)
{
    ASSERT_TRUE(PrepareStart(folder.Path()));
    EXPECT_TRUE(FirstStartFlag);
    EXPECT_TRUE(desktop.marker);
    ASSERT_EQ(ui.messages.size(), 1u);
    // rfind with position 0 looks at the beginning only, so this is a prefix test.
    EXPECT_EQ(ui.messages[0].rfind("Herzlich willkommen bei ZELVARION! - Erste Schritte\r\n\r\n", 0), 0u);
    EXPECT_NE(ui.messages[0].find("\"3917\""), std::string::npos);
    EXPECT_NE(ui.messages[0].find("service@zelvarion.example"), std::string::npos);
    EXPECT_TRUE(ui.questions.empty());   // factory usage code: no prompt

    ui.Clear();
    // There is still no options file, so the flag would be true again; the marker left by the
    // first start is what turns it off.
    ASSERT_TRUE(PrepareStart(folder.Path()));
    EXPECT_FALSE(FirstStartFlag);
    EXPECT_TRUE(ui.messages.empty());
}

// The greeting promises the manual only where it lies, and else tells where
// to put it.
TEST_F(StartupTest, TheGreetingPointsToTheManualOnlyWhereItIs)
{
    const std::string there = "Das Nutzerhandbuch finden Sie als PDF im Ordner \"Handbuch\"";
    const std::string where = "Legen Sie eines als \"ZELVARION Handbuch.pdf\" in den Ordner \"Handbuch\" des "
                              "Startordners";
    struct TRow {
        const char* Name;
        bool Manual;
    };
    for (const TRow row : {TRow{"no manual", false}, TRow{"manual in place", true}}) {
        SCOPED_TRACE(row.Name);
        // WelcomeText finds the manual through StartFolder alone, so PrepareStart is not needed
        // here.
        StartFolder = folder.Path();
        fs::remove_all(folder.Path() / "Handbuch");
        if (row.Manual) {
            fs::create_directories(folder.Path() / "Handbuch");
            // Only the presence of a regular file is tested, so the content does not matter.
            std::ofstream(folder.Path() / "Handbuch" / "ZELVARION Handbuch.pdf") << "%PDF-1.4";
        }
        const std::string text = WelcomeText();
        // Together the two checks demand exactly one of the two texts: with a manual the first,
        // without it the second.
        EXPECT_EQ(text.find(there) != std::string::npos, row.Manual);
        EXPECT_EQ(text.find(where) != std::string::npos, !row.Manual);
    }
}

TEST_F(StartupTest, AnOptionsFileAloneMeansNoFirstStart)
{
    // The options file alone makes FirstStartFlag false. The marker is still created, since that
    // step depends only on whether the marker exists.
    folder.WriteFile("Essential/useropt.zv", "x\r\n\r\n");
    ASSERT_TRUE(PrepareStart(folder.Path()));
    EXPECT_FALSE(FirstStartFlag);
    EXPECT_TRUE(desktop.marker);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(StartupTest, AChangedUsageCodeIsAskedAndComparedExactly)
{
    // Suppresses the greeting, which would otherwise join the messages compared below.
    desktop.marker = true;
    ChangeUsageCode("Tor 7", /*sound=*/true);
    struct Case {
        const char* answer;
        bool starts;
    };
    // Differences in case, a trailing blank and an empty answer are all refused, and so is the
    // factory code once it has been replaced.
    for (const Case& c : {Case{"Tor 7", true}, Case{"tor 7", false}, Case{"Tor 7 ", false}, Case{"", false},
                          Case{"3917", false}}) {
        ui.Clear();
        sound.played.clear();
        // One answer is enough for each start: PrepareStart asks once and gives up after a wrong
        // code.
        ui.QueuePassword(c.answer);
        EXPECT_EQ(PrepareStart(folder.Path()), c.starts) << c.answer;
        EXPECT_EQ(ui.questions, std::vector<std::string>{
                                    "Passwort|Geben Sie das Passwort für die Benutzung von ZELVARION ein!"});
        if (!c.starts) {
            EXPECT_EQ(ui.messages, std::vector<std::string>{"Falsches Passwort!"});
            EXPECT_EQ(sound.played, std::vector<std::string>{"ZV_Failed.wav"});
        }
    }
}

TEST_F(StartupTest, ACodeChangedBackToTheFactoryCodeAsksNothing)
{
    desktop.marker = true;
    ChangeUsageCode("3917");
    // The stored code is now a hash and not the plain "3917", so the silent start shows that the
    // factory code is matched against the hash.
    ASSERT_TRUE(IsAccessCodeHash(UserAccessCode));
    EXPECT_TRUE(PrepareStart(folder.Path()));
    EXPECT_TRUE(ui.questions.empty());
}

TEST_F(StartupTest, StartFolderIsTheFolderGiven)
{
    // A folder other than the fixture's, because StartFolder already names that one before the
    // call.
    zvtest::TempStartFolder other;
    ASSERT_TRUE(PrepareStart(other.Path()));
    EXPECT_EQ(StartFolder, other.Path());
    EXPECT_EQ(CurrentFolder, other.Path());
}

TEST_F(StartupTest, WithoutEssentialTheStartEnds)
{
    zvtest::TempStartFolder bare(/*withEssential=*/false, /*withAktuell=*/false);
    // PrepareStart does not require "Essential"; a missing folder just counts as a missing options
    // file.
    ASSERT_TRUE(PrepareStart(bare.Path()));
    ui.Clear();
    EXPECT_FALSE(RunStartChecks());
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Verzeichnis \"Essential\" fehlt!"});
    // The check for "Essential" returns before the step that would create "Aktuell".
    EXPECT_FALSE(fs::exists(bare / "Aktuell"));
}

// Another program holds the start folder: the second start ends with a
// message before it touches a file of the first one's (its temporary files
// stay).  Once the first has ended, the start holds the folder itself, and
// a later program does not get it.
TEST_F(StartupTest, ASecondProgramOverTheSameStartFolderEndsBeforeItTouchesAFile)
{
    zvtest::TempStartFolder start(/*withEssential=*/true, /*withAktuell=*/true);
    start.WriteFile("Aktuell/ZV.tmp", "des anderen Programms");
    zv::FolderLock first;
    // Plays the other program from within this process; the lock must also conflict between two
    // FolderLock objects here.
    ASSERT_EQ(first.Take(start / "Essential" / "ZV.lock"), zv::FolderLock::Result::Taken);
    // Succeeds despite the foreign lock, since locks are taken only in RunStartChecks.
    ASSERT_TRUE(PrepareStart(start.Path()));
    EXPECT_EQ(StartFolderLockFile(), start / "Essential" / "ZV.lock");
    // With sound on, the empty list below shows that the refusal comes before the start sound.
    SoundFlag = true;
    ui.Clear();
    EXPECT_FALSE(RunStartChecks());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "ZELVARION ist mit dem Startordner \"" + start.Path().string() +
                                  "\" bereits geöffnet. Zwei Programme über denselben Fällen würden ihre Eingaben "
                                  "gegenseitig überschreiben - bitte arbeiten Sie in dem Programm weiter, das schon "
                                  "läuft. ZELVARION wird beendet.");
    EXPECT_TRUE(fs::exists(start / "Aktuell/ZV.tmp"));
    EXPECT_TRUE(sound.played.empty());

    first.Release();
    ui.Clear();
    ASSERT_TRUE(RunStartChecks());
    EXPECT_FALSE(fs::exists(start / "Aktuell/ZV.tmp"));
    zv::FolderLock later;
    // The lock taken by RunStartChecks outlives the call, so another taker is refused.
    EXPECT_EQ(later.Take(start / "Essential" / "ZV.lock"), zv::FolderLock::Result::HeldElsewhere);
}

TEST_F(StartupTest, ChecksCreateAktuellAndRemoveTemporaryFiles)
{
    zvtest::TempStartFolder start(/*withEssential=*/true, /*withAktuell=*/false);
    start.WriteFile("Archiv/ZV.tmp", "alt");
    start.WriteFile("Archiv/Bericht.tmp", "alt");
    start.WriteFile("Archiv/1234m0eb.ani", "Fall");
    ASSERT_TRUE(PrepareStart(start.Path()));
    // Both modes are switched on after PrepareStart to show that the checks themselves turn them
    // off.
    DeveloperModeFlag = true;
    ArchiveModeFlag = true;
    SoundFlag = true;
    ASSERT_TRUE(RunStartChecks());
    EXPECT_FALSE(DeveloperModeFlag);
    EXPECT_FALSE(ArchiveModeFlag);
    EXPECT_EQ(CurrentFolder, start.Path() / "Aktuell");
    EXPECT_TRUE(fs::is_directory(start / "Aktuell"));
    EXPECT_FALSE(fs::exists(start / "Archiv/ZV.tmp"));
    EXPECT_FALSE(fs::exists(start / "Archiv/Bericht.tmp"));
    EXPECT_TRUE(fs::exists(start / "Archiv/1234m0eb.ani"));
    EXPECT_EQ(sound.played, std::vector<std::string>{"ZV_Open.wav"});

    start.WriteFile("Aktuell/ZV.tmp", "alt");
    start.WriteFile("Aktuell/Bericht.tmp", "alt");
    // A second run over the same folders finds its own locks still held, accepts them and goes on
    // to the clean-up.
    ASSERT_TRUE(RunStartChecks());
    EXPECT_FALSE(fs::exists(start / "Aktuell/ZV.tmp"));
    EXPECT_FALSE(fs::exists(start / "Aktuell/Bericht.tmp"));
}

TEST_F(StartupTest, ChecksRemoveWhatAnInterruptedSaveLeftInTheFoldersItWrites)
{
    // A leftover has a leading dot, the target's name, ".zvtmp-" and six characters.
    const char* const leftovers[] = {"Essential/.useropt.zv.zvtmp-a1B2c3", "Aktuell/.0012m0ebp.ani.zvtmp-ZZZZZZ",
                                     "Archiv/.0012m1ebp.ani.zvtmp-000000", "Export/.ZV_Itemliste.doc.zvtmp-xYz789"};
    // Near misses that must stay: a suffix of five characters ("ZZZZZ"), a name without the
    // leading dot, and a proper leftover name in "Handbuch", a folder the clean-up does not visit.
    const char* const kept[] = {"Essential/useropt.zv",   "Aktuell/0012m0ebp.ani",
                                "Aktuell/.0012m0ebp.ani.zvtmp-ZZZZZ", "Archiv/0012m1ebp.ani.zvtmp-000000",
                                "Export/ZV_Itemliste.doc", "Handbuch/.Handbuch.pdf.zvtmp-a1B2c3"};
    for (const char* name : leftovers) folder.WriteFile(name, "halb");
    for (const char* name : kept) folder.WriteFile(name, "bleibt");
    ASSERT_TRUE(PrepareStart(folder.Path()));
    ASSERT_TRUE(RunStartChecks());
    for (const char* name : leftovers) EXPECT_FALSE(fs::exists(folder / name)) << name;
    for (const char* name : kept) EXPECT_EQ(folder.ReadFile(name), "bleibt") << name;
}

TEST_F(StartupTest, AktuellThatCannotBeCreatedEndsTheStart)
{
    fs::remove_all(folder / "Aktuell");
    folder.WriteFile("Aktuell", "kein Ordner");   // a file in the way
    ASSERT_TRUE(PrepareStart(folder.Path()));
    ui.Clear();
    // Creating the folder fails through the error code without throwing; the second directory test
    // then ends the start with the message.
    EXPECT_FALSE(RunStartChecks());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("\"Aktuell\""), std::string::npos);
}

TEST_F(StartupTest, DisplayHintOnlyForWideLowDensityScreens)
{
    struct Case {
        int width, height, ppi;
        bool hint;
    };
    // Both limits are strict: 1900 wide gives no hint but 1901 does, and 100 pixels per inch gives
    // none but 99 does. A density of 0 is taken as 96, so 2560 wide gets the hint and 1280 does
    // not.
    const Case cases[] = {{1900, 1200, 96, false}, {1901, 1200, 96, true}, {2560, 1440, 100, false},
                          {2560, 1440, 99, true},  {2560, 1440, 0, true},  {1280, 1024, 0, false}};
    for (const Case& c : cases) {
        desktop.marker = true;
        desktop.screen = {c.width, c.height, c.ppi};
        ASSERT_TRUE(PrepareStart(folder.Path()));
        // Removes anything PrepareStart showed, so the count below is the hint alone.
        ui.Clear();
        ASSERT_TRUE(RunStartChecks());
        EXPECT_EQ(ScreenWidth, c.width);
        EXPECT_EQ(ScreenPixelsPerInch, c.ppi == 0 ? 96 : c.ppi);
        EXPECT_EQ(ui.messages.size(), c.hint ? 1u : 0u) << c.width << " " << c.ppi;
    }
    EXPECT_EQ(DisplayHintText(2560, 1440),
              "Die aktuelle Bildschirmauflösung beträgt 2560 x 1440 px, so daß die Darstellung eventuell zu klein "
              "wirkt. Um die Darstellung zu vergrößern, wählen Sie in den Anzeigeeinstellungen (Systemsteuerung von "
              "Windows) eine geringere Auflösung oder eine höhere Skalierung!");
}

} // namespace
