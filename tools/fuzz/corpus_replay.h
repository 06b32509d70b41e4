// The replay of a fuzz target's corpus in the ordinary test run.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "zvtest/temp_start_folder.h"

namespace fuzztest {

// Every file of the corpus folder (relative to the source tree), in its
// bytes, handed to `exercise`.
template <class F>
void ReplayCorpus(const char* folder, F exercise)
{
    const auto corpus = zvtest::SourceDir() / folder;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(corpus))
        if (entry.is_regular_file()) files.push_back(entry.path());
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::string bytes = zvtest::ReadWholeFile(file);
        exercise(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
}

} // namespace fuzztest
