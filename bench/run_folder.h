// A folder of its own for one benchmark run, made by mkdtemp below the
// system's temporary folder (or another base): two runs at once never share
// a folder, so neither deletes the other's files.  The caller removes it.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

inline std::filesystem::path MakeRunFolder(const std::string& name,
                                           const std::filesystem::path& base = std::filesystem::temp_directory_path())
{
    std::string pattern = (base / (name + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder " + pattern);
    return pattern;
}
