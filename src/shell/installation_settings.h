// The settings installed with the program (the file "zelvarion.conf" beside
// the executable): the factory access codes, the customer-service contact
// and the site data of the termination conversion.  They are read once at
// start-up; without the codes the program does not start.
#pragma once

#include <array>
#include <filesystem>
#include <string>

struct TInstallationSettings {
    std::string UsageCode;
    std::string AdminCode;
    std::string DeveloperCode;
    std::string SupportContact;
    // Site data of one installation for the conversion of old cases: the
    // birth places of the five groups of place codes and the therapist's
    // abbreviation; an empty value leaves its field as it is.
    std::array<std::string, 5> SiteBirthPlaces{};
    std::string SiteTherapist{};
};

// The settings in force (empty until LoadInstallationSettings succeeded).
TInstallationSettings& InstallationSettings();

// The settings file: ZV_CONFIG_FILE when that is set, otherwise
// "zelvarion.conf" in the given folder of the executable.
std::filesystem::path InstallationSettingsPath(const std::filesystem::path& programFolder);

// Reads "Key = Value" lines ("#" starts a comment line).  False, with a
// German explanation in `error`, when the file cannot be read or one of the
// three codes is missing or empty; `out` is then left unchanged.
bool ReadInstallationSettings(const std::filesystem::path& file, TInstallationSettings& out,
                              std::string& error);

// Reads the file into InstallationSettings() and hands the factory codes to
// the catalogue initialiser.  False (and the error text) when it failed.
bool LoadInstallationSettings(const std::filesystem::path& file, std::string& error);
