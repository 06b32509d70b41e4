// The documents of the lists and batch tools: "$" tables of plain text with
// CR LF line ends, built in memory and written once, whole and atomically,
// into a fixed sub-folder of the start folder ("Listen", "Statistiken"),
// which is created when missing.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

using TListLines = std::vector<std::string>;

// The document's file name: the stem, "_Archiv" in archive mode, ".doc".
std::string ListDocumentName(const std::string& stem);
// StartFolder / folder / name.
std::filesystem::path ListDocumentPath(const std::string& folder, const std::string& name);
// The lines, each followed by CR LF.
std::string ListDocumentText(const TListLines& lines);
// Writes the document; a failed write shows a German message with the path
// and gives false (an older document of that name stays as it was).
bool WriteListDocument(const std::string& folder, const std::string& name, const TListLines& lines);
