/*
 * Checks that the shipped configuration file yields the expected codes, and that a missing or
 * incomplete file is refused with an explanation while a complete one is read.
 */
#include "shell/installation_settings.h"

#include <gtest/gtest.h>

#include "shell/shell_state.h"
#include "zvtest/temp_start_folder.h"

namespace {

TEST(InstallationSettings, TheInstalledFileHoldsTheFactoryCodes)
{
    std::string error;
    // Loading fills the process-wide settings and codes, so the checks below read them back from
    // there.
    ASSERT_TRUE(LoadInstallationSettings(zvtest::SourceDir() / "config" / "zelvarion.conf", error)) << error;
    EXPECT_EQ(FactoryAccessCodes().User, "3917");
    EXPECT_EQ(FactoryAccessCodes().Admin, "qorvu");
    EXPECT_EQ(FactoryAccessCodes().Developer, "brunexol");
    EXPECT_FALSE(InstallationSettings().SupportContact.empty());
}

TEST(InstallationSettings, MissingOrIncompleteFilesAreRefused)
{
    zvtest::TempStartFolder folder;
    TInstallationSettings settings{"a", "b", "c", "d"};
    std::string error;
    EXPECT_FALSE(ReadInstallationSettings(folder / "fehlt.conf", settings, error));
    EXPECT_NE(error.find("fehlt"), std::string::npos);
    // AdminCode is present but empty, which counts as missing.
    folder.WriteFile("halb.conf", "# Kommentar\nUsageCode = 1\nAdminCode=\nDeveloperCode = x\n");
    EXPECT_FALSE(ReadInstallationSettings(folder / "halb.conf", settings, error));
    EXPECT_NE(error.find("unvollständig"), std::string::npos);
    EXPECT_EQ(settings.UsageCode, "a");   // unchanged
    folder.WriteFile("ok.conf", "UsageCode = 1 2\r\nAdminCode=zwei\r\nDeveloperCode = drei\r\n");
    ASSERT_TRUE(ReadInstallationSettings(folder / "ok.conf", settings, error));
    EXPECT_EQ(settings.UsageCode, "1 2");
    EXPECT_EQ(settings.AdminCode, "zwei");
    // The structure held "d" here before: a successful read replaces every field and does not
    // merge with the old contents.
    EXPECT_EQ(settings.SupportContact, "");
}

} // namespace
