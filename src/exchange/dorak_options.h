// The DORAK options file "optio.dll": a text description of a test for
// DORAK (its situations, scales and items with their texts and their
// resource or deficit character), the labels of the extra values the itm
// files of the export carry, and fixed display settings.  Written beside
// the itm files; nothing reads it back.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The bytes of the file for the test with these extra-value labels
// (position k of the labels is "Frei" k), code page 1252, CR LF.
std::string DorakOptionsText(std::int32_t test, const std::vector<std::string>& extraLabels);

// Writes "optio.dll" into the folder (created when missing); a failure is
// shown with the file's name, false then.
bool WriteDorakOptionsFile(const std::filesystem::path& folder, std::int32_t test,
                           const std::vector<std::string>& extraLabels);
