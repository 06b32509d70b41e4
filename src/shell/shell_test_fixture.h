// Fixture of the shell's tests: a temporary start folder as StartFolder, the
// scripted user interface, a recording sound player and desktop, the
// installation settings with the factory codes, fast code hashes.
#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "casedata/model/run_state.h"
#include "platform/desktop.h"
#include "platform/sound.h"
#include "shell/access_control.h"
#include "shell/installation_settings.h"
#include "shell/shell_services.h"
#include "shell/shell_state.h"
#include "zvtest/fixed_clock.h"
#include "zvtest/scripted_ui.h"
#include "zvtest/temp_start_folder.h"

namespace shelltest {

// Registers itself for the whole process on construction and withdraws on destruction, so no
// pointer to a dead recorder remains after a test.
class RecordingSound final : public zv::SoundPlayer {
public:
    RecordingSound() { zv::SetSoundPlayer(this); }
    ~RecordingSound() override { zv::SetSoundPlayer(nullptr); }
    // Keeps the bare file name, so tests compare with "ZV_Open.wav" without knowing the temporary
    // folder.
    void Play(const std::filesystem::path& wavFile) override { played.push_back(wavFile.filename().string()); }
    std::vector<std::string> played;
};

class FakeDesktop final : public zv::Desktop {
public:
    FakeDesktop() { zv::SetDesktopServices(this); }
    ~FakeDesktop() override { zv::SetDesktopServices(nullptr); }
    bool FirstStartMarkerExists() override { return marker; }
    // The marker lives in memory: a second start in the same test finds it, while the next test
    // begins without one.
    void CreateFirstStartMarker() override { marker = true; }
    bool OpenDocument(const std::filesystem::path& file) override
    {
        opened.push_back(file);
        return false;
    }
    zv::ScreenMetrics PrimaryScreen() override { return screen; }
    bool marker = false;
    // A width of 1280 is below the display hint's limit of 1900, so by default no hint mixes into
    // the messages.
    zv::ScreenMetrics screen{1280, 1024, 96};
    std::vector<std::filesystem::path> opened;
};

class ShellTest : public ::testing::Test {
protected:
    ShellTest()
    {
        // Must run before InitCatalogue below, which relies on these services.
        InstallShellServices();
        SetAccessCodeHashStrength(AccessCodeHashStrength::Minimum);
        InstallationSettings() = {"3917", "qorvu", "brunexol", "service@zelvarion.example"};
        SetFactoryAccessCodes("3917", "qorvu", "brunexol");
        UserAccessCode = "3917";
        AdminAccessCode = "qorvu";
        DeveloperAccessCode = "brunexol";
        StartFolder = folder.Path();
        CurrentFolder = folder.Path() / "Aktuell";
        // These flags are globals of the process, so a value left by an earlier test is reset
        // here.
        ClientModeFlag = false;
        AdminRightFlag = false;
        DeveloperModeFlag = false;
        ArchiveModeFlag = false;
        SoundFlag = false;
        FillAll(OptionValues, std::string());
        InitCatalogue();
    }

    // Members are built before the constructor body runs, so folder.Path() is valid there; the
    // folder is destroyed last, after the services.
    zvtest::TempStartFolder folder;
    zvtest::ScriptedUi ui;
    zvtest::FixedClock clock{2026, 3, 7};
    RecordingSound sound;
    FakeDesktop desktop;
};

} // namespace shelltest
