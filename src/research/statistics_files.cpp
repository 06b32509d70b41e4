/*
 * Names the documents of the group statistics and writes them, WriteStatisticsDocument making the
 * folder first and leaving the writing and the failure message to WriteResultFile.
 */
#include "research/statistics_files.h"

#include <system_error>

#include "casedata/model/run_state.h"
#include "platform/atomic_file.h"
#include "platform/ui_services.h"

std::string StatisticsFileName(const std::string& baseName, const std::string& extension)
{
    return baseName + (ArchiveModeFlag ? "_Archiv" : "") + extension;
}

bool WriteResultFile(const std::filesystem::path& path, const std::string& text)
{
    const zv::WriteResult result = zv::WriteFileAtomically(path, text);
    // The user has seen the message by the time false is returned, so a caller need not report the
    // failure again.
    if (!result) zv::ShowMessage(zv::WriteFailureMessage(result));
    return result.Ok();
}

bool WriteStatisticsDocument(const std::string& fileName, const std::string& text)
{
    const std::filesystem::path folder = StartFolder / "Statistiken";
    std::error_code ignored;   // a folder that cannot be made shows up as a failed write
    std::filesystem::create_directories(folder, ignored);
    return WriteResultFile(folder / fileName, text);
}
