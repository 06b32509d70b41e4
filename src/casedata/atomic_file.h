// Writing a file with user data so that it is either wholly replaced or left
// as it was: the bytes go into a temporary file in the same folder, which is
// flushed, synced and renamed over the old file.
#pragma once

#include <filesystem>
#include <string>

// True on success.  On failure the previous file is intact, the temporary
// file is removed and a German message with the path is shown.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes);
