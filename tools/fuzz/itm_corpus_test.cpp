// Replays the itm inputs that once made the itm fuzz target fail, and its
// seeds, so the ordinary test run keeps them fixed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "itm_fuzz_entry.h"
#include "zvtest/temp_start_folder.h"

namespace {

TEST(ItmFuzzCorpus, EveryStoredInputReadsWithoutFault)
{
    const auto corpus = zvtest::SourceDir() / "tools/fuzz/itm_corpus";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(corpus))
        if (entry.is_regular_file()) files.push_back(entry.path());
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::string bytes = zvtest::ReadWholeFile(file);
        ExerciseItmReader(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        EXPECT_EQ(TopicCodes[27], "X");
    }
}

} // namespace
