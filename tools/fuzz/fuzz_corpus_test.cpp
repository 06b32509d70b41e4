// Replays the inputs that once made the reader fuzz target fail, and a few
// seeds, so the ordinary test run keeps them fixed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casefile_fuzz_entry.h"
#include "zvtest/temp_start_folder.h"

namespace {

TEST(FuzzCorpus, EveryStoredInputReadsWithoutFault)
{
    const auto corpus = zvtest::SourceDir() / "tools/fuzz/corpus";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(corpus))
        if (entry.is_regular_file()) files.push_back(entry.path());
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::string bytes = zvtest::ReadWholeFile(file);
        ExerciseCaseFileReaders(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        InitCatalogue();
        EXPECT_EQ(TestScaleCounts[4], 10);
        EXPECT_EQ(TestItemCounts[4], 6);
    }
}

} // namespace
