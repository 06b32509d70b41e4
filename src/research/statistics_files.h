// The documents of the group statistics: their names and their writing into
// the folder "Statistiken" below the start folder, each as one text that
// either replaces the file whole or leaves the previous file as it was.
#pragma once

#include <filesystem>
#include <string>

// The base name with "_Archiv" in archive mode and the extension
// (".doc" gives "ZV_Evaluation_Archiv.doc").
std::string StatisticsFileName(const std::string& baseName, const std::string& extension);

// Writes the text into the file of "Statistiken" (the folder made when
// missing); a failure shows a German message naming the file and gives
// false.
bool WriteStatisticsDocument(const std::string& fileName, const std::string& text);

// Writes the text into the file at the path (the same message on failure).
bool WriteResultFile(const std::filesystem::path& path, const std::string& text);

// Appends a line and its CR LF.
inline void AppendLine(std::string& text, const std::string& line)
{
    text += line;
    text += "\r\n";
}
