/*
 * Turns the installed configuration file into the settings and access codes the program runs with.
 * Loading parses the text into a local structure, checks that the three codes are there, and only
 * then fills the one process-wide object and passes the codes on, so a failed step leaves the
 * earlier settings in force.
 */
#include "shell/installation_settings.h"

#include <cstdlib>
#include <map>

#include "casedata/model/helpers.h"
#include "platform/atomic_file.h"
#include "shell/shell_state.h"

namespace fs = std::filesystem;

TInstallationSettings& InstallationSettings()
{
    static TInstallationSettings settings;
    return settings;
}

fs::path InstallationSettingsPath(const fs::path& programFolder)
{
    // A variable that is set but empty counts as not set.
    if (const char* file = std::getenv("ZV_CONFIG_FILE"); file && *file) return fs::path(file);
    return programFolder / "zelvarion.conf";
}

namespace {

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

} // namespace

bool ReadInstallationSettings(const fs::path& file, TInstallationSettings& out, std::string& error)
{
    const std::optional<std::string> bytes = zv::ReadFileBytes(file);
    if (!bytes) {
        error = "Die Konfigurationsdatei \"" + file.string() +
                "\" fehlt oder kann nicht gelesen werden. ZELVARION kann ohne sie nicht gestartet werden. "
                "Bitte installieren Sie das Programm erneut.";
        return false;
    }
    std::map<std::string, std::string> values;
    // `rest` only looks into `bytes`, which must stay alive and unchanged during the loop.
    std::string_view rest = *bytes, line;
    while (TakeTextLine(rest, line)) {
        const std::string text = Trimmed(std::string(line));
        if (text.empty() || text[0] == '#') continue;
        const auto equals = text.find('=');
        if (equals == std::string::npos) continue;
        // Split at the first '=', so a value may hold more of them: "A = b=c" gives the key "A"
        // and the value "b=c". A key given twice keeps its last value.
        values[Trimmed(text.substr(0, equals))] = Trimmed(text.substr(equals + 1));
    }
    TInstallationSettings read;
    read.UsageCode = values["UsageCode"];
    read.AdminCode = values["AdminCode"];
    read.DeveloperCode = values["DeveloperCode"];
    read.SupportContact = values["SupportContact"];
    // The keys count from 1: index 0 reads SiteBirthPlace1, index 4 reads SiteBirthPlace5. A key
    // absent from the file yields an empty text here, as for the other fields.
    for (std::size_t k = 0; k < read.SiteBirthPlaces.size(); ++k)
        read.SiteBirthPlaces[k] = values["SiteBirthPlace" + std::to_string(k + 1)];
    read.SiteTherapist = values["SiteTherapist"];
    if (read.UsageCode.empty() || read.AdminCode.empty() || read.DeveloperCode.empty()) {
        error = "Die Konfigurationsdatei \"" + file.string() +
                "\" ist unvollständig: Es fehlen die Zugangscodes (UsageCode, AdminCode, DeveloperCode). "
                "ZELVARION kann ohne sie nicht gestartet werden. Bitte installieren Sie das Programm erneut.";
        return false;
    }
    out = read;
    return true;
}

bool LoadInstallationSettings(const fs::path& file, std::string& error)
{
    TInstallationSettings read;
    if (!ReadInstallationSettings(file, read, error)) return false;
    InstallationSettings() = read;
    SetFactoryAccessCodes(read.UsageCode, read.AdminCode, read.DeveloperCode);
    return true;
}
