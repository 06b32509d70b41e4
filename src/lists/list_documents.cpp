/*
 * Names, assembles and saves the text documents; WriteListDocument joins the steps and reports a
 * failure to the user.
 */
#include "lists/list_documents.h"

#include <system_error>

#include "casedata/model/run_state.h"
#include "platform/atomic_file.h"
#include "platform/ui_services.h"

std::string ListDocumentName(const std::string& stem) { return stem + (ArchiveModeFlag ? "_Archiv" : "") + ".doc"; }

std::filesystem::path ListDocumentPath(const std::string& folder, const std::string& name)
{
    return StartFolder / folder / name;
}

std::string ListDocumentText(const TListLines& lines)
{
    std::size_t size = 0;
    // The 2 is for CR LF, making the reservation exact: "ab" and an empty line need 4 + 2 = 6
    // bytes.
    for (const std::string& line : lines) size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

bool WriteListDocument(const std::string& folder, const std::string& name, const TListLines& lines)
{
    std::error_code ec;
    // With ec the call does not throw; a folder that could not be created shows up as a failed
    // write below.
    std::filesystem::create_directories(StartFolder / folder, ec);
    const zv::WriteResult result = zv::WriteFileAtomically(ListDocumentPath(folder, name), ListDocumentText(lines));
    if (result) return true;
    zv::ShowMessage(zv::WriteFailureMessage(result));
    return false;
}
